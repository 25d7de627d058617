// Palettes: shown only for their mode, docked once near the sheet's top
// right, then left where the user put them.
#include <QApplication>
#include <QMainWindow>
#include <QScrollArea>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "elements/palette.h"

namespace vk {
namespace {

struct Palettes : ::testing::Test {
  QMainWindow main;
  QScrollArea* gamen = new QScrollArea;
  PaletteSet set{&main, gamen};
  ElementPalette* kabe = nullptr;
  ElementPalette* kiso = nullptr;

  void SetUp() override {
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 40, 0, 0);
    layout->addWidget(gamen);
    main.setCentralWidget(central);
    main.setGeometry(100, 50, 1200, 800);
    main.show();
    QApplication::processEvents();
    kabe = new ElementPalette(PI_Kabe, "DkabeDlg", "壁の設定", QSize(600, 161), &main);
    kiso = new ElementPalette(PI_Kiso, "DkisoDlg", "基礎の設定", QSize(198, 55), &main);
    set.Add(kabe);
    set.Add(kiso);
  }
};

TEST_F(Palettes, OnlyTheModesPaletteIsShown) {
  set.ShowInputDialog(2);
  EXPECT_TRUE(kabe->isVisible());
  EXPECT_FALSE(kiso->isVisible());
  set.ShowInputDialog(6);
  EXPECT_FALSE(kabe->isVisible());
  EXPECT_TRUE(kiso->isVisible());
  set.ShowInputDialog(8);  // 梁等 has no palette
  EXPECT_FALSE(kabe->isVisible());
  EXPECT_FALSE(kiso->isVisible());
  EXPECT_EQ(kabe->windowTitle().toStdString(), "壁の設定");
}

TEST_F(Palettes, DockedOnceAtTheTopRightOfTheSheet) {
  set.ShowInputDialog(2);
  const int gamenTop = gamen->mapTo(&main, QPoint(0, 0)).y();
  EXPECT_EQ(kabe->frameGeometry().top(), main.frameGeometry().top() + gamenTop + 30);
  EXPECT_EQ(kabe->frameGeometry().left(),
            main.frameGeometry().left() + gamen->width() - kabe->frameGeometry().width() - 15);
  EXPECT_EQ(set.PaletteDocked[PI_Kabe], 1);
  EXPECT_EQ(set.PaletteDocked[PI_Kiso], 0);
  // Moved by the user, hidden by another mode and shown again: stays.
  kabe->move(20, 30);
  set.ShowInputDialog(6);
  set.ShowInputDialog(2);
  EXPECT_EQ(kabe->pos(), QPoint(20, 30));
}

TEST_F(Palettes, EachDocksAtItsOwnFirstShowingAgainstTheWindowThen) {
  set.ShowInputDialog(2);
  main.move(300, 200);
  QApplication::processEvents();
  set.ShowInputDialog(6);
  const int gamenTop = gamen->mapTo(&main, QPoint(0, 0)).y();
  EXPECT_EQ(kiso->frameGeometry().top(), main.frameGeometry().top() + gamenTop + 30);
  EXPECT_EQ(kiso->frameGeometry().left(),
            main.frameGeometry().left() + gamen->width() - kiso->frameGeometry().width() - 15);
}

TEST(PaletteOfMode, EveryModeButBeamsHasOne) {
  const int expected[] = {PI_Toorishinn, PI_Hashira, PI_Kabe, PI_Yuka, PI_YukaShiyou,
                          PI_Moji,       PI_Kiso,    PI_Sen,  -1,      PI_Yagiri};
  for (int mode = 0; mode <= 9; ++mode) EXPECT_EQ(PaletteOfMode(mode), expected[mode]) << mode;
  EXPECT_EQ(PaletteOfMode(-1), -1);
}

}  // namespace
}  // namespace vk
