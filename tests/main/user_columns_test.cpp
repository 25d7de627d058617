// Columns entered with the mouse on the real main window: the 柱軸力 flag
// of the result panel follows an upstairs column with nothing beneath it,
// and a through column stands on both storeys and goes with one 戻る.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTest>

#include <string>

#include "calc/chain.h"
#include "model/document.h"
#include "support/house.h"
#include "support/qt/user_session.h"

namespace {

using vk::Document;
using vk::test::PanelOf;
using vk::test::UserSession;

constexpr int kColumnsLo = 96, kColumnsHi = 104;
constexpr int kColumnsPlywood = 3;  // 構造用合板大壁四周N50

// Upstairs: two columns and the plywood wall between them; downstairs the
// first `beneath` of those columns. The 柱軸力 caption the core gives.
std::string CoreLnflag(int beneath) {
  auto d = vk::test::MakeDocument();
  vk::test::AddHashira(*d, 0, 1, kColumnsLo, kColumnsLo);
  vk::test::AddHashira(*d, 0, 1, kColumnsHi, kColumnsLo);
  vk::test::AddKabe(*d, 0, 1, kColumnsLo, kColumnsLo, kColumnsHi, kColumnsLo).facingRowA = kColumnsPlywood;
  if (beneath >= 1) vk::test::AddHashira(*d, 0, 0, kColumnsLo, kColumnsLo);
  if (beneath >= 2) vk::test::AddHashira(*d, 0, 0, kColumnsHi, kColumnsLo);
  vk::SilentUserInterface ui;
  vk::RunSheetPaintCalculation(*d, ui);
  return PanelOf(*d).at("Lnflag");
}

QColor Ink(const QLabel& l) { return l.palette().color(QPalette::WindowText); }

TEST(UserColumns, AnUpstairsColumnWithNothingBeneathTurnsTheAxialFlagToNg) {
  UserSession s;
  EXPECT_EQ(s.Label("Lnflag"), QStringLiteral("OK"));

  s.Press("R2kai");
  ASSERT_EQ(s.Doc().view.EditStorey, 1);
  s.Press("Rhashira");
  s.ClickNode(kColumnsLo, kColumnsLo);
  s.ClickNode(kColumnsHi, kColumnsLo);
  ASSERT_EQ(s.Doc().model.Hashira.Count(0, 1), 2);
  s.Press("Rkabe");
  auto& palette = s.Window("DkabeDlg");
  UserSession::PressIn(palette, "Bdisp");
  UserSession::Choose(UserSession::Find<QComboBox>(palette, "Cmenzai1"), kColumnsPlywood);
  s.DrawWall(kColumnsLo, kColumnsLo, kColumnsHi, kColumnsLo);
  ASSERT_EQ(s.Doc().model.Kabe.Count(0, 1), 1);
  ASSERT_TRUE(s.Recalculated());

  // The wall's columns stand on nothing: NG in red, naming a node.
  const std::string ng = CoreLnflag(0);
  ASSERT_EQ(ng.rfind("NG [", 0), 0u) << ng;
  EXPECT_EQ(s.Label("Lnflag").toStdString(), ng);
  EXPECT_EQ(s.Panel(), PanelOf(s.Doc()));
  EXPECT_EQ(Ink(*s.Form().Lnflag), QColor(Qt::red));

  // The same columns downstairs: OK in black again.
  s.Press("R1kai");
  ASSERT_EQ(s.Doc().view.EditStorey, 0);
  s.Press("Rhashira");
  s.ClickNode(kColumnsLo, kColumnsLo);
  EXPECT_EQ(s.Label("Lnflag").toStdString(), CoreLnflag(1));
  s.ClickNode(kColumnsHi, kColumnsLo);
  ASSERT_EQ(s.Doc().model.Hashira.Count(0, 0), 2);
  EXPECT_EQ(CoreLnflag(2), "OK");
  EXPECT_EQ(s.Label("Lnflag"), QStringLiteral("OK"));
  EXPECT_EQ(Ink(*s.Form().Lnflag), QColor(Qt::black));
  EXPECT_EQ(s.Panel(), PanelOf(s.Doc()));

  // 戻る twice takes both away: NG again, in red.
  s.Press("Bmodoru");
  EXPECT_EQ(s.Doc().model.Hashira.Count(0, 0), 1);
  EXPECT_EQ(s.Label("Lnflag").toStdString(), CoreLnflag(1));
  s.Press("Bmodoru");
  EXPECT_EQ(s.Doc().model.Hashira.Count(0, 0), 0);
  EXPECT_EQ(s.Label("Lnflag").toStdString(), ng);
  EXPECT_EQ(Ink(*s.Form().Lnflag), QColor(Qt::red));
}

TEST(UserColumns, AThroughColumnStandsOnBothStoreysAndGoesWithOneStepBack) {
  UserSession s;
  s.Press("Rhashira");
  auto& palette = s.Window("DhashiraDlg");
  ASSERT_TRUE(palette.isVisible());
  UserSession::PressIn(palette, "Rtoushi");  // 通し柱(1-2)
  s.ClickNode(kColumnsLo, kColumnsLo);
  const Document& d = s.Doc();
  ASSERT_EQ(d.model.Hashira.Count(0, 0), 1);
  ASSERT_EQ(d.model.Hashira.Count(0, 1), 1);
  EXPECT_EQ(d.model.Hashira.rec[0][0][0].kind, 2);
  EXPECT_EQ(d.model.Hashira.rec[0][1][0].kind, 2);
  EXPECT_EQ(d.model.Hashira.rec[0][1][0].x, kColumnsLo);
  EXPECT_EQ(d.model.Hashira.rec[0][1][0].y, kColumnsLo);

  // One 戻る: gone from both storeys; 進む: back on both.
  s.Press("Bmodoru");
  EXPECT_EQ(d.model.Hashira.Count(0, 0), 0);
  EXPECT_EQ(d.model.Hashira.Count(0, 1), 0);
  s.Press("Bsusumu");
  EXPECT_EQ(d.model.Hashira.Count(0, 0), 1);
  EXPECT_EQ(d.model.Hashira.Count(0, 1), 1);

  // Erased downstairs through its dialog, the upstairs half stays as a
  // 管柱. Esc first changes nothing.
  s.WhenDialog("hashiraChangeDlg", [](QWidget& dlg) { QTest::keyClick(&dlg, Qt::Key_Escape); });
  s.ClickNode(kColumnsLo, kColumnsLo);
  ASSERT_TRUE(s.AllDialogsAnswered());
  EXPECT_EQ(d.model.Hashira.Count(0, 0), 1);
  EXPECT_EQ(d.model.Hashira.rec[0][1][0].kind, 2);
  s.WhenDialog("hashiraChangeDlg", [](QWidget& dlg) { UserSession::PressIn(dlg, "Bshoukyo"); });
  s.ClickNode(kColumnsLo, kColumnsLo);
  ASSERT_TRUE(s.AllDialogsAnswered());
  EXPECT_EQ(d.model.Hashira.Count(0, 0), 0);
  ASSERT_EQ(d.model.Hashira.Count(0, 1), 1);
  EXPECT_EQ(d.model.Hashira.rec[0][1][0].kind, 1);
  // Every column mode choice starts again with 管柱.
  s.Press("Rkabe");
  s.Press("Rhashira");
  s.ClickNode(kColumnsHi, kColumnsLo);
  EXPECT_EQ(d.model.Hashira.Count(0, 1), 1);
  EXPECT_EQ(d.model.Hashira.rec[0][0][0].kind, 1);
}

}  // namespace
