// Palettes: shown only for their mode, each in a dock of the main window
// in a strip above the sheet at its right, beside the control panel; the
// strip is as tall as the tallest palette whichever is shown, so the sheet
// never moves; closed with ×, a palette stays hidden until its mode is
// chosen again; a palette keeps sizing itself, widening to the left;
// floated, it takes its own size near the top right of the sheet.
#include <QApplication>
#include <QDockWidget>
#include <QMainWindow>
#include <QScrollArea>

#include <gtest/gtest.h>

#include "elements/palette.h"

namespace vk {
namespace {

struct Palettes : ::testing::Test {
  QMainWindow main;
  QScrollArea* sheet = new QScrollArea;
  QDockWidget* panel = new QDockWidget;
  PaletteSet* set = nullptr;
  ElementPalette* kabe = nullptr;
  ElementPalette* kiso = nullptr;

  void SetUp() override {
    main.setCentralWidget(sheet);
    auto* content = new QWidget;
    content->setFixedSize(300, 600);
    panel->setWidget(content);
    panel->setFeatures(QDockWidget::NoDockWidgetFeatures);
    main.addDockWidget(Qt::RightDockWidgetArea, panel);
    main.setGeometry(100, 50, 1400, 800);
    set = new PaletteSet(&main);
    set->SetSheetBox(sheet);
    kabe = new ElementPalette(PI_Kabe, "DkabeDlg", "壁の設定", QSize(600, 161), &main);
    kiso = new ElementPalette(PI_Kiso, "DkisoDlg", "基礎の設定", QSize(198, 55), &main);
    set->Add(kabe);
    set->Add(kiso);
    main.show();
    QApplication::processEvents();
  }
  void TearDown() override { delete set; }
  static QRect InMain(QWidget* w, QMainWindow& m) {
    return QRect(w->mapTo(&m, QPoint(0, 0)), w->size());
  }
};

TEST_F(Palettes, OnlyTheModesPaletteIsShown) {
  set->ShowInputDialog(2);
  EXPECT_TRUE(kabe->isVisible());
  EXPECT_FALSE(kiso->isVisible());
  set->ShowInputDialog(6);
  EXPECT_FALSE(kabe->isVisible());
  EXPECT_TRUE(kiso->isVisible());
  set->ShowInputDialog(8);  // 梁等 has no palette
  EXPECT_FALSE(kabe->isVisible());
  EXPECT_FALSE(kiso->isVisible());
  EXPECT_EQ(kabe->Dock()->windowTitle().toStdString(), "壁の設定");
}

TEST_F(Palettes, DockedAboveTheSheetAtItsRightCoveringNeitherSheetNorPanel) {
  const QRect before = InMain(sheet, main);
  set->ShowInputDialog(2);
  QApplication::processEvents();
  ASSERT_FALSE(kabe->Dock()->isFloating());
  const QRect palette = InMain(kabe, main);
  const QRect view = InMain(sheet, main);
  const QRect controls = InMain(panel, main);
  EXPECT_FALSE(palette.intersects(view));
  EXPECT_FALSE(palette.intersects(controls));
  EXPECT_LT(palette.bottom(), view.top());
  EXPECT_EQ(palette.right(), view.right());
  EXPECT_LT(palette.right(), controls.left());
  // The panel keeps its place from the window's top; the strip's room was
  // there before the palette showed, and stays after it is hidden.
  EXPECT_LE(controls.top(), palette.top());
  EXPECT_EQ(view, before);
  set->ShowInputDialog(-1);
  QApplication::processEvents();
  EXPECT_EQ(InMain(sheet, main), before);
}

TEST_F(Palettes, TheStripIsAsTallAsTheTallestPaletteWhicheverIsShown) {
  const QRect before = InMain(sheet, main);
  EXPECT_GE(before.top(), kabe->height());
  for (int mode : {6, 2, 8, 6, -1, 2}) {
    SCOPED_TRACE(mode);
    set->ShowInputDialog(mode);
    QApplication::processEvents();
    EXPECT_EQ(InMain(sheet, main), before);
  }
  set->ShowInputDialog(6);
  QApplication::processEvents();
  EXPECT_EQ(InMain(kiso, main).right(), before.right());
  EXPECT_LT(InMain(kiso, main).bottom(), before.top());
}

TEST_F(Palettes, ClosedWithItsCrossItComesBackWithItsMode) {
  set->ShowInputDialog(2);
  EXPECT_TRUE(kabe->Dock()->features() & QDockWidget::DockWidgetClosable);
  EXPECT_TRUE(kabe->Dock()->features() & QDockWidget::DockWidgetFloatable);
  kabe->Dock()->close();
  EXPECT_FALSE(kabe->isVisible());
  set->ShowInputDialog(2);
  EXPECT_TRUE(kabe->isVisible());
}

TEST_F(Palettes, ThePaletteWidensToTheLeftAndTheSheetStaysPut) {
  set->ShowInputDialog(2);
  QApplication::processEvents();
  const QRect narrow = InMain(kabe, main);
  const QRect view = InMain(sheet, main);
  kabe->resize(narrow.width() + 200, narrow.height());
  kabe->move(kabe->x() - 200, 0);  // as a palette widening to the left does
  QApplication::processEvents();
  const QRect wide = InMain(kabe, main);
  EXPECT_EQ(wide.right(), narrow.right());
  EXPECT_EQ(wide.left(), narrow.left() - 200);
  EXPECT_EQ(InMain(sheet, main), view);
  EXPECT_FALSE(wide.intersects(InMain(sheet, main)));
}

TEST_F(Palettes, FloatedAPaletteTakesItsOwnSizeNearTheTopRightOfTheSheet) {
  set->ShowInputDialog(2);
  QApplication::processEvents();
  const QRect view = InMain(sheet, main);
  QDockWidget* dock = kabe->Dock();
  dock->setFloating(true);
  QApplication::processEvents();
  ASSERT_TRUE(dock->isFloating());
  // Its own size, not the strip's.
  EXPECT_EQ(dock->widget()->size(), kabe->size());
  EXPECT_EQ(kabe->visibleRegion().boundingRect(), kabe->rect());
  // Its caption across its top; down the side docked.
  EXPECT_FALSE(dock->features() & QDockWidget::DockWidgetVerticalTitleBar);
  // Top: the window's top + the sheet box's top + 30; right edge: 15
  // pixels left of the window's left + the sheet box's width.
  const QRect frame = dock->frameGeometry();
  EXPECT_EQ(frame.top(), main.frameGeometry().top() + view.top() + 30);
  EXPECT_EQ(frame.right() + 1, main.frameGeometry().left() + view.width() - 15);
  // Widened, it keeps its right edge and takes the new size.
  kabe->resize(kabe->width() + 100, kabe->height());
  QApplication::processEvents();
  EXPECT_EQ(dock->widget()->size(), kabe->size());
  EXPECT_EQ(dock->frameGeometry().right(), frame.right());
  // The strip stays while another palette is docked in it.
  EXPECT_EQ(InMain(sheet, main), view);
  // Docked again: the strip's height and the palette at its right.
  dock->setFloating(false);
  QApplication::processEvents();
  EXPECT_EQ(InMain(sheet, main), view);
  EXPECT_EQ(InMain(kabe, main).right(), view.right());
  EXPECT_TRUE(dock->features() & QDockWidget::DockWidgetVerticalTitleBar);
}

TEST(PaletteOfMode, EveryModeButBeamsHasOne) {
  const int expected[] = {PI_Toorishinn, PI_Hashira, PI_Kabe, PI_Yuka, PI_YukaShiyou,
                          PI_Moji,       PI_Kiso,    PI_Sen,  -1,      PI_Yagiri};
  for (int mode = 0; mode <= 9; ++mode) EXPECT_EQ(PaletteOfMode(mode), expected[mode]) << mode;
  EXPECT_EQ(PaletteOfMode(-1), -1);
}

}  // namespace
}  // namespace vk
