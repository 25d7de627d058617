// The pointer over the real sheet of the main window: the highlight and
// the rubber band drawn over the painted sheet and gone without a trace,
// the status line, the element a right click re-enters; the help item; the
// handlers that change what the sheet shows recompute before it draws.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

#include "main/sheet.h"
#include "main/vorkelan_form.h"
#include "model/document.h"
#include "platform/instance_lock.h"
#include "support/calc_house.h"
#include "support/house.h"
#include "support/recording_ui.h"

namespace {

using vk::test::AddKabe;

// A window on a grid of lines one metre apart at 1/75: line i lies at
// pixel 53 i, and the hover radius r is 53 / 5 = 10 pixels.
class SheetHover : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TvorkelanForm>(ui, lock, QStringList{"vorkelan"});
    ASSERT_TRUE(form->Started());
    vk::test::UseGrid(*form->Doc(), 1.0);
    form->UpdateSheetSize();
    // Walls on storey 1 of the current state: (2,3)-(6,3) at y = 159 and
    // (2,5)-(6,5) at y = 265.
    AddKabe(*form->Doc(), 0, 0, 2, 3, 6, 3);
    AddKabe(*form->Doc(), 0, 0, 2, 5, 6, 5);
    form->ModeRadios[2]->setChecked(true);
    base = Shot();
  }

  PlanSheet& Sheet() { return *form->Sheet; }

  // The top-left corner of the sheet as a paint draws it now.
  QImage Shot() {
    QImage img(400, 320, QImage::Format_RGB32);
    Sheet().Render(img, QRect(0, 0, 400, 320));
    return img;
  }

  QString Status() const { return form->StatusBar->currentMessage(); }

  QTemporaryDir dir;
  vk::platform::InstanceLock lock{dir.path().toStdString(), "Vorkelan2025"};
  vk::test::RecordingUi ui;
  std::unique_ptr<TvorkelanForm> form;
  QImage base;
};

int HoverDiffering(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

TEST_F(SheetHover, WallHighlightAppearsWithinNinePixelsAndLeavesNoTrace) {
  Sheet().SheetMouseMove(200, 159 + 9);
  EXPECT_EQ(Sheet().Hover().state, vk::HoverShown);
  EXPECT_EQ(Sheet().Input().HoverState, 1);
  EXPECT_EQ(Sheet().Input().HoverIndex, 0);
  EXPECT_TRUE(Status().startsWith(QStringLiteral("壁　("))) << Status().toStdString();
  const QImage lit = Shot();
  // A 15-pixel wide XOR line along the wall: pixels change on the line and
  // 7 rows off it, none 9 rows off.
  EXPECT_NE(lit.pixel(200, 159), base.pixel(200, 159));
  EXPECT_NE(lit.pixel(200, 159 + 7), base.pixel(200, 159 + 7));
  EXPECT_EQ(lit.pixel(200, 159 + 9), base.pixel(200, 159 + 9));

  // Ten pixels off is out of reach: the highlight goes and the line clears.
  Sheet().SheetMouseMove(200, 159 + 10);
  EXPECT_EQ(Sheet().Hover().state, vk::HoverNone);
  EXPECT_TRUE(Status().isEmpty());
  EXPECT_EQ(HoverDiffering(Shot(), base), 0);

  // From one wall to the other: only the second is drawn, and it is the
  // one a right click re-enters.
  Sheet().SheetMouseMove(200, 159 - 3);
  Sheet().SheetMouseMove(200, 265 + 3);
  EXPECT_EQ(Sheet().Input().HoverIndex, 1);
  const QImage second = Shot();
  EXPECT_EQ(second.pixel(200, 159), base.pixel(200, 159));
  EXPECT_NE(second.pixel(200, 265), base.pixel(200, 265));

  // Leaving the sheet takes the highlight and keeps the status text.
  const QString text = Status();
  Sheet().SheetMouseLeave();
  EXPECT_EQ(Sheet().Input().HoverState, 0);
  EXPECT_EQ(Status(), text);
  EXPECT_EQ(HoverDiffering(Shot(), base), 0);
}

TEST_F(SheetHover, FirstMoveAfterAClickOnlyEndsTheClickState) {
  Sheet().SheetMouseMove(200, 162);
  const QString text = Status();
  ASSERT_FALSE(text.isEmpty());
  // A completed click (its routine repainted the sheet) leaves state 2.
  Sheet().Input().HoverState = vk::HoverAfterClick;
  Sheet().SheetMouseMove(200, 265);
  EXPECT_EQ(Sheet().Input().HoverState, vk::HoverNone);
  EXPECT_EQ(Status(), text);
  Sheet().SheetMouseMove(200, 265);
  EXPECT_EQ(Sheet().Input().HoverState, vk::HoverShown);
  EXPECT_NE(Status(), text);
}

TEST_F(SheetHover, RubberBandFollowsThePointerFromThePickedPoint) {
  // First point of a wall at node (2, 8), pixel (106, 424): off the shot.
  // Pick it at (3, 4) instead: pixel (159, 212).
  Sheet().SheetMouseUp(vk::MouseButton::Left, 159, 212);
  ASSERT_EQ(Sheet().Input().ClickCount, 1);
  Sheet().SheetMouseMove(200, 200);  // the click's own repaint: state 2 ends
  Sheet().SheetMouseMove(320, 215);  // snaps to node (6, 4): pixel (318, 212)
  EXPECT_TRUE(Status().isEmpty());
  EXPECT_EQ(Sheet().Input().ClickPixels[2], 318);
  EXPECT_EQ(Sheet().Input().ClickPixels[3], 212);
  const QImage band = Shot();
  // A one-pixel XOR line from (159, 212) towards (318, 212).
  EXPECT_NE(band.pixel(240, 212), base.pixel(240, 212));
  EXPECT_EQ(band.pixel(240, 214), base.pixel(240, 214));
  // Back to the first point: the band is empty and nothing is left.
  Sheet().SheetMouseMove(160, 213);
  EXPECT_EQ(HoverDiffering(Shot(), base), 0);
}

TEST_F(SheetHover, RealPointerMovesDriveTheHighlight) {
  form->resize(1280, 800);
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  form->Gamen->horizontalScrollBar()->setValue(0);
  form->Gamen->verticalScrollBar()->setValue(0);
  QTest::mouseMove(&Sheet(), QPoint(200, 161));
  QCoreApplication::processEvents();
  EXPECT_EQ(Sheet().Input().HoverState, vk::HoverShown);
  EXPECT_TRUE(Status().startsWith(QStringLiteral("壁　(")));
}

TEST_F(SheetHover, EveryViewChangeRecomputesBeforeTheSheetDraws) {
  const struct {
    const char* what;
    std::function<void(TvorkelanForm&)> act;
  } cases[] = {
      {"display switch", [](TvorkelanForm& f) { f.Ccnchi->toggle(); }},
      {"plan", [](TvorkelanForm& f) { f.Rkaishu1->setChecked(true); }},
      {"storey", [](TvorkelanForm& f) { f.R2kai->setChecked(true); }},
      {"snow", [](TvorkelanForm& f) {
         f.Rseki1->setEnabled(true);
         f.Rseki1->setChecked(true);
       }},
      {"a dialog's OK", [](TvorkelanForm& f) { f.InvalidateSheet(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Shot();
    const int runs = Sheet().ChainRuns();
    c.act(*form);
    Shot();
    EXPECT_EQ(Sheet().ChainRuns(), runs + 1);
  }
}

TEST_F(SheetHover, HelpOpensTheHelpFile) {
  ASSERT_NE(form->H2, nullptr);
  EXPECT_EQ(form->H2->text(), QStringLiteral("ヘルプ(&H)..."));
  EXPECT_EQ(form->H2->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
  // No help file ships: the one a test puts in place stands for it (the
  // file missing beside the program is the main window's message).
  QTemporaryDir dir;
  const QString help = dir.filePath(QStringLiteral("Vorkelan2012.chm"));
  QFile f(help);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  form->HelpFile = help;
  QString opened;
  form->OpenHelpFile = [&](const QString& path) { opened = path; };
  form->H2->trigger();
  EXPECT_EQ(opened, help);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(SheetHover, GridRunningBackwardsStillGivesASheetThatPaints) {
  vk::Model& m = form->Doc()->model;
  for (int i = 0; i < vk::ToorishinnCountY; ++i) m.ToorishinnY[i] = -i;
  form->UpdateSheetSize();
  EXPECT_GE(Sheet().height(), 1);
  Sheet().ApplySheetScale();
  EXPECT_GE(Sheet().height(), 1);
  form->resize(800, 600);
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  QTRY_VERIFY(Sheet().DrawnPaints() > 0);
}

}  // namespace
