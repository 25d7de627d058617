// A scripted overview dialog: a house, the dialog on it, and the clicks
// and reads the tests make by the controls' names.
#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>
#include <string>

#include "model/document.h"
#include "model/text.h"
#include "settings/gaiyou.h"
#include "support/recording_ui.h"

namespace vk::test {

class GaiyouTest : public ::testing::Test {
 protected:
  TgaiyouDlg& Dlg() {
    if (!dlg) dlg = std::make_unique<TgaiyouDlg>(*doc, ui, window);
    return *dlg;
  }
  // Shows the dialog as `kind` does, without a nested event loop.
  void Open(TgaiyouDlg::Showing kind = TgaiyouDlg::Showing::Free) {
    Dlg().BeginShowing(kind);
    Dlg().show();
  }
  void Ok() { QTest::mouseClick(Dlg().OKBtn, Qt::LeftButton); }
  void Cancel() { QTest::mouseClick(Dlg().CancelBtn, Qt::LeftButton); }

  QRadioButton* R(const char* name) {
    QRadioButton* r = Dlg().Control<QRadioButton>(name);
    EXPECT_NE(r, nullptr) << name;
    return r;
  }
  // A user's click: nothing on a disabled radio, no handler on a checked one.
  void Click(const char* name) { R(name)->click(); }
  bool On(const char* name) { return R(name)->isChecked(); }
  bool Enabled(const char* name) { return R(name)->isEnabled(); }
  QLineEdit* E(const char* name) { return Dlg().Control<QLineEdit>(name); }
  QCheckBox* C(const char* name) { return Dlg().Control<QCheckBox>(name); }
  QComboBox* Combo(const char* name) { return Dlg().Control<QComboBox>(name); }
  QString LabelText(const char* name) { return Dlg().Control<QLabel>(name)->text(); }
  bool Shown(const char* name) { return !Dlg().Control<QWidget>(name)->isHidden(); }

  std::unique_ptr<Document> doc = NewDocument();
  RecordingUi ui;
  QWidget* window = nullptr;
  std::unique_ptr<TgaiyouDlg> dlg;
};

}  // namespace vk::test
