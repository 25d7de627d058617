// 建物回転 with 戻る and 進む, as the user meets them: walls drawn on both
// storeys, the building turned from the grid palette, then undone and
// redone. Every element stays where it was drawn on the turned grid.
#include <gtest/gtest.h>

#include <QPushButton>

#include <vector>

#include "main/vorkelan_form.h"
#include "model/document.h"
#include "support/qt/user_session.h"

namespace {

using vk::test::UserSession;

// The walls of plan 0, storey s, as their end points in metres.
std::vector<std::vector<double>> TurnWallsAt(const vk::Document& d, int s) {
  std::vector<std::vector<double>> walls;
  const vk::Model& m = d.model;
  for (int i = 0; i < m.Kabe.count[0][s]; ++i) {
    const vk::KabeRec& w = m.Kabe.rec[0][s][i];
    walls.push_back({m.ToorishinnX[w.x1], m.ToorishinnY[w.y1], m.ToorishinnX[w.x2],
                     m.ToorishinnY[w.y2]});
  }
  return walls;
}

TEST(UserTurn, UndoAndRedoAfterATurnKeepEveryElementWhereItWasDrawn) {
  UserSession s;
  s.Press("Rkabe");
  s.DrawWall(96, 96, 104, 96);
  s.Press("R2kai");
  s.DrawWall(96, 96, 96, 100);
  s.Press("R1kai");
  s.DrawWall(104, 96, 104, 104);  // the edit 戻る takes back
  ASSERT_EQ(s.Doc().model.Kabe.count[0][0], 2);
  ASSERT_EQ(s.Doc().model.Kabe.count[0][1], 1);

  s.Press("Rtoorishin");
  s.Press(s.Window("DtoorishinnDlg"), "Bkaiten");
  // Turned to the left: (x, y) becomes (y, 199 − x).
  const vk::KabeRec& first = s.Doc().model.Kabe.rec[0][0][0];
  EXPECT_EQ(first.x1, 96);
  EXPECT_EQ(first.y1, 103);
  EXPECT_EQ(first.x2, 96);
  EXPECT_EQ(first.y2, 95);
  const auto turned1 = TurnWallsAt(s.Doc(), 0), turned2 = TurnWallsAt(s.Doc(), 1);
  EXPECT_EQ(s.Doc().view.DataModified, 1);

  s.Press("Bmodoru");
  // The last wall is gone; the others lie where the turn put them.
  EXPECT_EQ(TurnWallsAt(s.Doc(), 0), std::vector<std::vector<double>>{turned1[0]});
  EXPECT_EQ(TurnWallsAt(s.Doc(), 1), turned2);
  s.Press("Bsusumu");
  EXPECT_EQ(TurnWallsAt(s.Doc(), 0), turned1);
  EXPECT_EQ(TurnWallsAt(s.Doc(), 1), turned2);
}

}  // namespace
