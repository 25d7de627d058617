// Walls entered with the mouse on the real main window: a floor, the
// corner columns and a closed box of faced walls. After every wall the
// result panel shows what the calculation computed for the document and
// what it computes for the same house built directly; 戻る and 進む bring
// back earlier models and panels; a wall drawn again opens its dialog.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QStatusBar>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "calc/chain.h"
#include "main/sheet.h"
#include "model/document.h"
#include "support/house.h"
#include "support/qt/user_session.h"

namespace {

using vk::Document;
using vk::KabeRec;
using vk::MsgAnswer;
using vk::test::PanelOf;
using vk::test::UserSession;

using WallsPanelText = std::map<std::string, std::string>;

// The box: corners 96..104 in both directions (8 modules of 0.91 m).
constexpr int kWallsLo = 96, kWallsHi = 104;
struct Wall {
  int x1, y1, x2, y2;
};
constexpr Wall kWallsBox[4] = {
    {kWallsLo, kWallsLo, kWallsHi, kWallsLo}, {kWallsHi, kWallsLo, kWallsHi, kWallsHi}, {kWallsHi, kWallsHi, kWallsLo, kWallsHi}, {kWallsLo, kWallsHi, kWallsLo, kWallsLo}};
constexpr int kWallsPlywood = 3;  // 構造用合板大壁四周N50, MenzaiTable row 3
constexpr int kLath = 2;     // 木ずり釘打ち, for diagnosis only

// The same house built without the window: the floor, the four corner
// columns and the first `walls` walls of the box, faced with plywood on
// the 左上 side, as the palettes' settings make them.
WallsPanelText WallsCorePanel(int walls) {
  auto d = vk::test::MakeDocument();
  vk::test::AddYukaRect(*d, 0, 0, kWallsLo, kWallsLo, kWallsHi, kWallsHi, 0);
  for (int c = 0; c < 4; ++c) vk::test::AddHashira(*d, 0, 0, kWallsBox[c].x1, kWallsBox[c].y1);
  for (int k = 0; k < walls; ++k) {
    KabeRec& w = vk::test::AddKabe(*d, 0, 0, kWallsBox[k].x1, kWallsBox[k].y1, kWallsBox[k].x2, kWallsBox[k].y2);
    w.facingRowA = kWallsPlywood;
  }
  vk::SilentUserInterface ui;
  vk::RunSheetPaintCalculation(*d, ui);
  return PanelOf(*d);
}

std::string Fixed3(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%6.3f", v);
  return buf;
}

std::vector<KabeRec> WallsOf(const Document& d, int plan = 0, int storey = 0) {
  const int n = d.model.Kabe.Count(plan, storey);
  return {d.model.Kabe.Row(plan, storey), d.model.Kabe.Row(plan, storey) + n};
}

bool SameWalls(const std::vector<KabeRec>& a, const std::vector<KabeRec>& b) {
  return a.size() == b.size() &&
         (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(KabeRec)) == 0);
}

class UserWalls : public ::testing::Test {
 protected:
  // The floor and the corner columns, then the wall palette in its wide
  // form with plywood on the 左上 side.
  void FloorAndColumns() {
    s.Press("Ryaneyuka");
    s.DrawRect(kWallsLo, kWallsLo, kWallsHi, kWallsHi);
    ASSERT_EQ(Doc().model.YukaRect.Count(0, 0), 1);
    s.Press("Rhashira");
    for (const Wall& w : kWallsBox) s.ClickNode(w.x1, w.y1);
    ASSERT_EQ(Doc().model.Hashira.Count(0, 0), 4);
    EXPECT_TRUE(s.Recalculated());
    s.Press("Rkabe");
    auto& palette = s.Window("DkabeDlg");
    ASSERT_TRUE(palette.isVisible());
    UserSession::PressIn(palette, "Bdisp");
    UserSession::Choose(UserSession::Find<QComboBox>(palette, "Cmenzai1"), kWallsPlywood);
  }
  Document& Doc() { return s.Doc(); }

  UserSession s;
};

TEST_F(UserWalls, EachWallShowsTheCoreResultsAndUndoRedoBringThemBack) {
  FloorAndColumns();
  // Nothing built yet but the floor and columns: the panel already is the
  // core's.
  WallsPanelText before = s.Panel();
  EXPECT_EQ(before, WallsCorePanel(0));

  std::vector<WallsPanelText> panels{before};
  std::vector<std::vector<KabeRec>> models{WallsOf(Doc())};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE("wall " + std::to_string(k + 1));
    s.DrawWall(kWallsBox[k].x1, kWallsBox[k].y1, kWallsBox[k].x2, kWallsBox[k].y2);
    ASSERT_EQ(Doc().model.Kabe.Count(0, 0), k + 1);
    EXPECT_TRUE(s.Recalculated());
    const KabeRec& w = Doc().model.Kabe.rec[0][0][k];
    EXPECT_EQ(w.facingRowA, kWallsPlywood);
    EXPECT_EQ(w.deterioration, 2);  // 軸組 なし, the rest なし
    const WallsPanelText shown = s.Panel();
    EXPECT_EQ(shown, PanelOf(Doc()));
    EXPECT_EQ(shown, WallsCorePanel(k + 1));
    // Wall quantity by hand: each 7.28 m plywood wall (壁倍率 2.5) gives
    // 18.2 m; the ground floor of a light two-storey house needs 0.29 m
    // per ㎡ of its 7.28 m x 7.28 m floor, 15.37 m: 1.184 per wall.
    const int alongX = (k + 2) / 2, alongY = (k + 1) / 2;
    EXPECT_EQ(shown.at("Ljuusokux1"), Fixed3(alongX * 7.28 * 2.5 / (7.28 * 7.28 * 0.29)));
    EXPECT_EQ(shown.at("Ljuusokuy1"), Fixed3(alongY * 7.28 * 2.5 / (7.28 * 7.28 * 0.29)));
    // A wall along X (the first and third) changes the X score, one along
    // Y the Y score.
    const char* score = k % 2 == 0 ? "L1hyox" : "L1hyoy";
    EXPECT_NE(shown.at(score), panels.back().at(score));
    panels.push_back(shown);
    models.push_back(WallsOf(Doc()));
  }
  // Both ends of every wall stand on columns: nothing was asked.
  EXPECT_TRUE(s.ui.messages.empty());

  // 戻る twice: the two-wall house; 進む once: three walls.
  s.Press("Bmodoru");
  s.Press("Bmodoru");
  EXPECT_TRUE(SameWalls(WallsOf(Doc()), models[2]));
  EXPECT_EQ(s.Panel(), panels[2]);
  EXPECT_TRUE(s.Form().Bsusumu->isEnabled());
  s.Press("Bsusumu");
  EXPECT_TRUE(SameWalls(WallsOf(Doc()), models[3]));
  EXPECT_EQ(s.Panel(), panels[3]);
  EXPECT_EQ(s.Panel(), WallsCorePanel(3));
}

TEST_F(UserWalls, AWallDrawnAgainIsEditedOrErasedThroughItsDialog) {
  FloorAndColumns();
  for (const Wall& w : kWallsBox) s.DrawWall(w.x1, w.y1, w.x2, w.y2);
  ASSERT_EQ(Doc().model.Kabe.Count(0, 0), 4);
  const auto box = WallsOf(Doc());
  const WallsPanelText boxPanel = s.Panel();

  // Drawn again from its end to its start: the dialog shows the wall; a
  // gypsum board facing on OK changes it and turns it round.
  constexpr int kGypsum = 12;  // 石膏ﾎﾞｰﾄﾞ12大壁四周GN40
  int facingShown = -1;
  s.WhenDialog("DkabeChangeDlg", [&](QWidget& dlg) {
    auto& facing = UserSession::Find<QComboBox>(dlg, "Cmenzai1");
    facingShown = facing.currentIndex();
    UserSession::Choose(facing, kGypsum);
    UserSession::PressIn(dlg, "OKBtn");
  });
  s.DrawWall(kWallsBox[0].x2, kWallsBox[0].y2, kWallsBox[0].x1, kWallsBox[0].y1);
  ASSERT_TRUE(s.AllDialogsAnswered());
  EXPECT_EQ(facingShown, kWallsPlywood);
  ASSERT_EQ(Doc().model.Kabe.Count(0, 0), 4);
  const KabeRec& edited = Doc().model.Kabe.rec[0][0][0];
  EXPECT_EQ(edited.facingRowA, kGypsum);
  EXPECT_EQ(edited.x1, kWallsHi);
  EXPECT_EQ(edited.x2, kWallsLo);
  EXPECT_TRUE(s.Recalculated());
  EXPECT_EQ(s.Panel(), PanelOf(Doc()));
  // Gypsum board is weaker than plywood: the X score drops.
  EXPECT_LT(std::stod(s.Panel().at("L1hyox")), std::stod(boxPanel.at("L1hyox")));

  // One 戻る: the wall as it was.
  s.Press("Bmodoru");
  EXPECT_TRUE(SameWalls(WallsOf(Doc()), box));
  EXPECT_EQ(s.Panel(), boxPanel);

  // キャンセル changes nothing and takes no undo step.
  s.WhenDialog("DkabeChangeDlg", [](QWidget& dlg) { UserSession::PressIn(dlg, "CancelBtn"); });
  s.DrawWall(kWallsBox[1].x1, kWallsBox[1].y1, kWallsBox[1].x2, kWallsBox[1].y2);
  ASSERT_TRUE(s.AllDialogsAnswered());
  EXPECT_TRUE(SameWalls(WallsOf(Doc()), box));
  EXPECT_TRUE(s.Form().Bsusumu->isEnabled());  // the redo of the edit is still there

  // 消去: the wall goes, the others keep their order; 戻る brings it back.
  s.WhenDialog("DkabeChangeDlg", [](QWidget& dlg) { UserSession::PressIn(dlg, "Bshoukyo"); });
  s.DrawWall(kWallsBox[1].x1, kWallsBox[1].y1, kWallsBox[1].x2, kWallsBox[1].y2);
  ASSERT_TRUE(s.AllDialogsAnswered());
  const auto erased = WallsOf(Doc());
  ASSERT_EQ(erased.size(), 3u);
  EXPECT_TRUE(SameWalls({erased[0]}, {box[0]}));
  EXPECT_TRUE(SameWalls({erased[1], erased[2]}, {box[2], box[3]}));
  EXPECT_EQ(s.Panel(), PanelOf(Doc()));
  EXPECT_NE(s.Panel().at("L1hyoy"), boxPanel.at("L1hyoy"));
  EXPECT_FALSE(s.Form().Bsusumu->isEnabled());  // a new step cut the redo
  s.Press("Bmodoru");
  EXPECT_TRUE(SameWalls(WallsOf(Doc()), box));
  EXPECT_EQ(s.Panel(), boxPanel);
}

TEST_F(UserWalls, ARightClickReentersTheWallUnderThePointer) {
  FloorAndColumns();
  for (const Wall& w : kWallsBox) s.DrawWall(w.x1, w.y1, w.x2, w.y2);
  ASSERT_EQ(Doc().model.Kabe.Count(0, 0), 4);
  // The pointer 5 pixels below the middle of the third wall (y = 104): it
  // is highlighted and described; the first move only ends the click's
  // own state.
  const QPoint a = s.NodePixel(kWallsBox[2].x1, kWallsBox[2].y1), b = s.NodePixel(kWallsBox[2].x2, kWallsBox[2].y2);
  const QPoint near((a.x() + b.x()) / 2, a.y() + 5);
  s.PointAt(near);
  s.PointAt(near + QPoint(1, 0));
  EXPECT_EQ(s.Form().Sheet->Input().HoverState, 1);
  EXPECT_EQ(s.Form().Sheet->Input().HoverIndex, 2);
  EXPECT_TRUE(s.Form().StatusBar->currentMessage().startsWith(QStringLiteral("壁　(")));

  // A right click anywhere re-enters that wall: its dialog, and 消去.
  s.WhenDialog("DkabeChangeDlg", [](QWidget& dlg) { UserSession::PressIn(dlg, "Bshoukyo"); });
  s.ClickNode(kWallsLo + 1, kWallsLo + 1, Qt::RightButton);
  ASSERT_TRUE(s.AllDialogsAnswered());
  const auto left = WallsOf(Doc());
  ASSERT_EQ(left.size(), 3u);
  for (const KabeRec& w : left) EXPECT_FALSE(w.y1 == kWallsHi && w.y2 == kWallsHi);
  EXPECT_TRUE(s.Recalculated());
  EXPECT_EQ(s.Panel(), PanelOf(Doc()));
}

TEST_F(UserWalls, ADiagnosisOnlyFacingIsRefusedInARetrofitPlanAndLeavesNothingToRedo) {
  s.Press("Rkaishu1");
  ASSERT_EQ(Doc().view.PlanMode, 1);
  s.Press("Rkabe");
  auto& palette = s.Window("DkabeDlg");
  UserSession::PressIn(palette, "Bdisp");
  UserSession::Choose(UserSession::Find<QComboBox>(palette, "Cmenzai1"), kWallsPlywood);
  // No columns: the question whether to enter a wall without strength.
  s.ui.answers = {MsgAnswer::Yes};
  s.DrawWall(kWallsLo, kWallsLo, kWallsHi, kWallsLo);
  ASSERT_EQ(Doc().model.Kabe.Count(1, 0), 1);
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].caption, "壁入力問い合わせ");
  const auto plan = WallsOf(Doc(), 1);
  const WallsPanelText panel = s.Panel();
  const bool couldRedo = s.Form().Bsusumu->isEnabled();
  EXPECT_FALSE(couldRedo);

  // The wall drawn again, its dialog given lath (for diagnosis only, and a
  // facing 現況 does not have), the question answered with `answer`.
  const auto lathAnswered = [&](MsgAnswer answer) {
    s.ui.answers = {answer};
    s.WhenDialog("DkabeChangeDlg", [](QWidget& dlg) {
      UserSession::Choose(UserSession::Find<QComboBox>(dlg, "Cmenzai1"), kLath);
      UserSession::PressIn(dlg, "OKBtn");
    });
    s.DrawWall(kWallsLo, kWallsLo, kWallsHi, kWallsLo);
    return s.AllDialogsAnswered();
  };
  // いいえ leaves the plan, the panel and the undo buttons as they were.
  ASSERT_TRUE(lathAnswered(MsgAnswer::No));
  ASSERT_EQ(s.ui.messages.size(), 2u);
  EXPECT_EQ(s.ui.messages[1].caption, "診断専用壁要素");
  EXPECT_TRUE(SameWalls(WallsOf(Doc(), 1), plan));
  EXPECT_EQ(s.Panel(), panel);
  EXPECT_FALSE(s.Form().Bsusumu->isEnabled());
  // 戻る goes back past the wall itself, not to a refused edit.
  s.Press("Bmodoru");
  EXPECT_EQ(Doc().model.Kabe.Count(1, 0), 0);
  s.Press("Bsusumu");
  EXPECT_TRUE(SameWalls(WallsOf(Doc(), 1), plan));
  EXPECT_FALSE(s.Form().Bsusumu->isEnabled());

  // はい enters it.
  ASSERT_TRUE(lathAnswered(MsgAnswer::Yes));
  EXPECT_EQ(Doc().model.Kabe.rec[1][0][0].facingRowA, kLath);
  // 現況 is untouched by all of it.
  EXPECT_EQ(Doc().model.Kabe.Count(0, 0), 0);
}

}  // namespace
