// The About box's report options and the menu items that follow them.
#include "settings/about_box.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <memory>

#include "main/vorkelan_form.h"
#include "model/document.h"
#include "platform/instance_lock.h"
#include "support/recording_ui.h"

namespace {

// A window holding stand-ins for the report menu's 壁量計算(&E) and
// 検証法表紙(&I).
// Clicks a check box on its box, where a user clicks it (the widget may be
// wider than its box and text).
void ClickBox(QCheckBox* c) { QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2)); }

struct MenuWindow {
  QWidget window;
  QAction* e1 = new QAction(QStringLiteral("壁量計算(&E)"), &window);
  QAction* b1 = new QAction(QStringLiteral("検証法表紙(&I)"), &window);
  MenuWindow() {
    e1->setObjectName(QStringLiteral("E1"));
    b1->setObjectName(QStringLiteral("B1"));
  }
};

TEST(ReportOptionMenus, FollowTheOptions) {
  vk::Settings s;
  MenuWindow w;
  const struct {
    int kaberyou, kenshouhou;
  } cases[] = {{0, 1}, {1, 0}, {0, 0}, {1, 1}};
  for (const auto& c : cases) {
    s.OptionKaberyou = c.kaberyou;
    s.OptionKenshouhou = c.kenshouhou;
    ShowReportOptionMenus(s, &w.window);
    EXPECT_EQ(w.e1->isVisible(), c.kaberyou == 1);
    EXPECT_EQ(w.b1->isVisible(), c.kenshouhou == 1);
  }
  // By pointer; a missing item is skipped.
  s.OptionKaberyou = 0;
  ShowReportOptionMenus(s, w.e1, nullptr);
  EXPECT_FALSE(w.e1->isVisible());
  QWidget bare;
  ShowReportOptionMenus(s, &bare);
  ShowReportOptionMenus(s, static_cast<const QObject*>(nullptr));
}

class AboutBoxTest : public ::testing::Test {
 protected:
  vk::Settings settings;
  MenuWindow menus;
  TAboutBox box{settings, nullptr, &menus.window};
};

TEST_F(AboutBoxTest, ShowingSetsTheCheckBoxesFromTheOptions) {
  EXPECT_EQ(box.Ckaberyou->text(), QStringLiteral("壁量計算"));
  EXPECT_EQ(box.Ckenshouhou->text(), QStringLiteral("新耐震検証法"));
  EXPECT_EQ(box.Button1->text(), QStringLiteral("OK"));
  EXPECT_TRUE(box.Button1->isDefault());
  settings.OptionKaberyou = 0;
  settings.OptionKenshouhou = 1;
  box.show();
  EXPECT_FALSE(box.Ckaberyou->isChecked());
  EXPECT_TRUE(box.Ckenshouhou->isChecked());
}

TEST_F(AboutBoxTest, OkStoresTheOptionsAndShowsOrHidesTheItems) {
  box.show();
  ClickBox(box.Ckaberyou);
  ASSERT_FALSE(box.Ckaberyou->isChecked());
  QTest::mouseClick(box.Button1, Qt::LeftButton);
  EXPECT_EQ(box.result(), QDialog::Accepted);
  EXPECT_EQ(settings.OptionKaberyou, 0);
  EXPECT_EQ(settings.OptionKenshouhou, 1);
  EXPECT_FALSE(menus.e1->isVisible());
  EXPECT_TRUE(menus.b1->isVisible());

  box.show();
  ClickBox(box.Ckaberyou);
  ClickBox(box.Ckenshouhou);
  QTest::keyClick(&box, Qt::Key_Return);  // OK is the default button
  EXPECT_EQ(settings.OptionKaberyou, 1);
  EXPECT_EQ(settings.OptionKenshouhou, 0);
  EXPECT_TRUE(menus.e1->isVisible());
  EXPECT_FALSE(menus.b1->isVisible());
}

TEST_F(AboutBoxTest, ClosingWithoutOkStoresNothing) {
  box.show();
  ClickBox(box.Ckaberyou);
  ClickBox(box.Ckenshouhou);
  QTest::keyClick(&box, Qt::Key_Escape);
  EXPECT_FALSE(box.isVisible());
  EXPECT_EQ(settings.OptionKaberyou, 1);
  EXPECT_EQ(settings.OptionKenshouhou, 1);
  EXPECT_TRUE(menus.e1->isVisible());
  EXPECT_TRUE(menus.b1->isVisible());
  // The next showing shows the options, not the abandoned clicks.
  box.show();
  EXPECT_TRUE(box.Ckaberyou->isChecked());
  EXPECT_TRUE(box.Ckenshouhou->isChecked());
}

// The main window: バージョン情報 opens the box, and a reset brings the items
// in line with the options it leaves.
class FormAboutTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  vk::platform::InstanceLock lock{dir.path().toStdString(), "Vorkelan2025"};
  vk::test::RecordingUi ui;
  std::unique_ptr<TvorkelanForm> form =
      std::make_unique<TvorkelanForm>(ui, lock, QStringList{"vorkelan"});
};

TEST_F(FormAboutTest, VersionItemOpensTheBoxAndResetRealignsTheItems) {
  ASSERT_TRUE(form->Started());
  ASSERT_NE(form->AboutBox, nullptr);
  ASSERT_NE(form->SetsuDlg, nullptr);
  // Stand-ins for the report menu's items, as the menu will hold them.
  QMenu* report = form->menuBar()->addMenu(QStringLiteral("報告書"));
  QAction* e1 = report->addAction(QStringLiteral("壁量計算(&E)"));
  e1->setObjectName(QStringLiteral("E1"));
  QAction* b1 = report->addAction(QStringLiteral("検証法表紙(&I)"));
  b1->setObjectName(QStringLiteral("B1"));

  ASSERT_TRUE(form->HelpAbout1->isEnabled());
  QTimer::singleShot(0, form->AboutBox, [&] {
    EXPECT_TRUE(form->AboutBox->isVisible());
    form->AboutBox->Ckaberyou->setChecked(false);
    form->AboutBox->Ckenshouhou->setChecked(false);
    form->AboutBox->Button1->click();
  });
  form->HelpAbout1->trigger();
  const vk::Settings& s = form->Doc()->settings;
  EXPECT_EQ(s.OptionKaberyou, 0);
  EXPECT_EQ(s.OptionKenshouhou, 0);
  EXPECT_FALSE(e1->isVisible());
  EXPECT_FALSE(b1->isVisible());

  // 新規作成 turns 壁量計算 back on and keeps 新耐震検証法; the items follow.
  form->ResetDocument(vk::ResetNew);
  EXPECT_EQ(s.OptionKaberyou, 1);
  EXPECT_EQ(s.OptionKenshouhou, 0);
  EXPECT_TRUE(e1->isVisible());
  EXPECT_FALSE(b1->isVisible());
}

}  // namespace
