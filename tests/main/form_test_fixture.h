// The main window started as the program starts it, with a scripted user
// interface and a lock folder of the test's own, shown at 1280 × 800 and
// driven as a user drives it: radio buttons, buttons and clicks on the plan
// sheet at the pixels of grid lines and nodes.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>
#include <memory>

#include "main/vorkelan_form.h"
#include "model/document.h"
#include "platform/instance_lock.h"
#include "support/recording_ui.h"

namespace vk::test {

class FormSession : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TvorkelanForm>(ui, lock, QStringList{"vorkelan"});
    ASSERT_TRUE(form->Started());
    form->resize(1280, 800);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    Settle();
  }

  Document& Doc() { return *form->Doc(); }

  // Lets the window handle what is pending and paints the sheet's visible
  // part, as the next screen refresh would.
  void Settle() {
    QApplication::processEvents();
    form->Sheet->repaint();
    QApplication::processEvents();
  }

  // A click on a radio button or check box where a user clicks it: on its
  // indicator.
  static void ClickBox(QAbstractButton* b) {
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isVisible()) << b->objectName().toStdString();
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
  }
  void Click(QAbstractButton* b) {
    ASSERT_NE(b, nullptr);
    QTest::mouseClick(b, Qt::LeftButton);
    Settle();
  }

  // Pixels on the sheet of a position in metres at the current scale.
  int Px(double metres) const {
    return static_cast<int>(std::trunc(metres * form->Doc()->view.SheetScale));
  }
  int LineX(int i) const { return Px(form->Doc()->model.ToorishinnX[i]); }
  int LineY(int j) const { return Px(form->Doc()->model.ToorishinnY[j]); }
  // The middle of the strip between lines c − 1 and c.
  int GapX(int c) const {
    const double* x = form->Doc()->model.ToorishinnX;
    return Px((x[c - 1] + x[c]) / 2);
  }
  int GapY(int c) const {
    const double* y = form->Doc()->model.ToorishinnY;
    return Px((y[c - 1] + y[c]) / 2);
  }

  // Scrolls the pixel into view and clicks it on the sheet.
  void ClickSheet(int px, int py, Qt::MouseButton button = Qt::LeftButton) {
    form->Gamen->ensureVisible(px, py, 80, 80);
    QApplication::processEvents();
    QTest::mouseClick(form->Sheet, button, {}, QPoint(px, py));
    Settle();
  }

  // Answers the next modal dialog from inside its own loop, once it is
  // open; `answered` tells afterwards whether one opened. A dialog that does
  // not open within a few seconds is not waited for.
  // A new answer replaces one still waiting.
  void AnswerModal(std::function<void(QWidget*)> answer) {
    answered = false;
    if (poll_) poll_->deleteLater();
    auto* poll = new QTimer(form.get());
    poll_ = poll;
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, form.get(), [this, answer, poll, tries] {
      QWidget* w = QApplication::activeModalWidget();
      if (!w && ++*tries < 500) return;
      poll->stop();
      poll->deleteLater();
      poll_ = nullptr;
      if (w) {
        answered = true;
        answer(w);
      }
    });
    poll->start(10);
  }

  QTemporaryDir dir;
  vk::platform::InstanceLock lock{dir.path().toStdString(), "Vorkelan2025"};
  RecordingUi ui;
  std::unique_ptr<TvorkelanForm> form;
  bool answered = false;

 private:
  QPointer<QTimer> poll_;
};

}  // namespace vk::test
