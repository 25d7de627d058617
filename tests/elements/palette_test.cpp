// Palettes: shown only for their mode, each in a dock of the main window
// above the sheet at its right, beside the control panel; closed with ×, a
// palette stays hidden until its mode is chosen again; a palette keeps
// sizing itself, widening to the left.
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
    main.setDockOptions(main.dockOptions() | QMainWindow::AllowNestedDocks);
    main.addDockWidget(Qt::RightDockWidgetArea, panel);
    main.setGeometry(100, 50, 1400, 800);
    set = new PaletteSet(&main);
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
  // The panel keeps its place from the window's top; the sheet gave the
  // palette its room, and gets it back.
  EXPECT_LE(controls.top(), palette.top());
  EXPECT_LE(view.height(), before.height() - kabe->height());
  set->ShowInputDialog(-1);
  QApplication::processEvents();
  EXPECT_EQ(InMain(sheet, main), before);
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

TEST_F(Palettes, ThePaletteWidensToTheLeftAndTheDockFollowsItsHeight) {
  set->ShowInputDialog(2);
  QApplication::processEvents();
  const QRect narrow = InMain(kabe, main);
  const QRect view = InMain(sheet, main);
  kabe->resize(narrow.width() + 200, narrow.height() + 40);
  kabe->move(kabe->x() - 200, 0);  // as a palette widening to the left does
  QApplication::processEvents();
  const QRect wide = InMain(kabe, main);
  EXPECT_EQ(wide.right(), narrow.right());
  EXPECT_EQ(wide.left(), narrow.left() - 200);
  EXPECT_EQ(InMain(sheet, main).top(), view.top() + 40);
  EXPECT_FALSE(wide.intersects(InMain(sheet, main)));
}

TEST(PaletteOfMode, EveryModeButBeamsHasOne) {
  const int expected[] = {PI_Toorishinn, PI_Hashira, PI_Kabe, PI_Yuka, PI_YukaShiyou,
                          PI_Moji,       PI_Kiso,    PI_Sen,  -1,      PI_Yagiri};
  for (int mode = 0; mode <= 9; ++mode) EXPECT_EQ(PaletteOfMode(mode), expected[mode]) << mode;
  EXPECT_EQ(PaletteOfMode(-1), -1);
}

}  // namespace
}  // namespace vk
