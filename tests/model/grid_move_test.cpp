// Turning the building and moving it to the middle of the grid.
#include <gtest/gtest.h>

#include "calc/grid.h"
#include "model/datafile.h"
#include "model/grid_move.h"
#include "model/undo.h"
#include "support/full_house.h"
#include "support/house.h"
#include "support/recording_ui.h"
#include "support/sample_houses.h"

namespace vk {
namespace {

using test::RecordingUi;

// A house with every element kind, some line kinds set, a column of
// unequal sections, a wall along Y with a partial 左上 facing, and free
// lines with offsets.
std::unique_ptr<Document> TurnableHouse() {
  auto d = NewDocument();
  test::FillFullHouse(*d, 2);
  Model& m = d->model;
  // Line 0 at 0 m in both directions, as every house opened or re-centred
  // has it: the positions then come back exactly.
  const double x0 = m.ToorishinnX[0], y0 = m.ToorishinnY[0];
  for (int i = 0; i < ToorishinnCountX; ++i) {
    m.ToorishinnX[i] -= x0;
    m.ToorishinnY[i] -= y0;
  }
  m.ToorishinnKindX[3] = 1;
  m.ToorishinnKindY[7] = 2;
  m.ToorishinnX[150] += 0.3;  // an uneven spacing
  auto c = test::ZeroRecord<HashiraRec>();
  c.x = 10, c.y = 12, c.kind = 1, c.sectionX = 2, c.sectionY = 5;  // ≧135 × ≧180
  test::AppendBytes(m.Hashira, 0, 0, c);
  auto w = test::ZeroRecord<KabeRec>();
  w.x1 = 10, w.y1 = 12, w.x2 = 10, w.y2 = 15;  // along Y
  w.facingRowA = 7, w.furringA = 2, w.facingHeightA = 1.2, w.deterioration = 2 | (1 << 4);
  test::AppendBytes(m.Kabe, 0, 0, w);
  auto l = test::ZeroRecord<SenRec>();
  l.x1 = 20, l.y1 = 20, l.x2 = 25, l.y2 = 30;
  l.dx1 = 0.25, l.dy1 = -0.5, l.dx2 = 0, l.dy2 = 1.125;
  test::AppendBytes(m.Sen, 0, 0, l);
  return d;
}

TEST(RotateBuilding, FourTurnsGiveTheSameFile) {
  auto d = TurnableHouse();
  const std::vector<uint8_t> before = SaveDataFile(*d);
  for (int i = 0; i < 4; ++i) {
    RotateBuildingLeft(*d);
    if (i < 3) {
      EXPECT_FALSE(SaveDataFile(*d) == before) << i;
    }
  }
  EXPECT_TRUE(SaveDataFile(*d) == before);
}

TEST(RotateBuilding, OneTurnMovesLinesPointsSectionsSidesAndOffsets) {
  auto d = TurnableHouse();
  const auto kept = std::make_unique<Model>(d->model);  // large: on the heap
  const Model& old = *kept;
  RotateBuildingLeft(*d);
  const Model& m = d->model;
  // New X lines are the old Y lines; new Y lines the old X lines from the
  // far end, line 0 at 0.
  EXPECT_EQ(m.ToorishinnX[7], old.ToorishinnY[7]);
  EXPECT_EQ(m.ToorishinnKindX[7], 2);
  EXPECT_EQ(m.ToorishinnKindY[199 - 3], 1);
  EXPECT_DOUBLE_EQ(m.ToorishinnY[0], 0.0);
  EXPECT_DOUBLE_EQ(m.ToorishinnY[199 - 150], old.ToorishinnX[199] - old.ToorishinnX[150]);
  EXPECT_DOUBLE_EQ(m.ToorishinnY[199], old.ToorishinnX[199]);

  const int nc = m.Hashira.count[0][0] - 1;
  const HashiraRec& c = m.Hashira.rec[0][0][nc];
  EXPECT_EQ(c.x, 12);
  EXPECT_EQ(c.y, 199 - 10);
  EXPECT_EQ(c.sectionX, 4);  // ≧180
  EXPECT_EQ(c.sectionY, 3);  // ≧135 (X code 2 + 1)

  const int nw = m.Kabe.count[0][0] - 1;
  const KabeRec& w = m.Kabe.rec[0][0][nw];
  EXPECT_EQ(w.x1, 12);
  EXPECT_EQ(w.y1, 189);
  EXPECT_EQ(w.x2, 15);
  EXPECT_EQ(w.y2, 189);
  EXPECT_EQ(w.facingRowA, 0);
  EXPECT_EQ(w.facingRowB, 7);
  EXPECT_EQ(w.furringB, 2);
  EXPECT_EQ(w.facingHeightB, 1.2);
  EXPECT_EQ(w.facingHeightA, 0.0);
  EXPECT_EQ(KabeRekkaMenzaiB(w.deterioration), 1);
  EXPECT_EQ(KabeRekkaMenzaiA(w.deterioration), 0);
  EXPECT_EQ(KabeRekkaJikugumi(w.deterioration), 2);  // the frame's own bits stay

  const int nl = m.Sen.count[0][0] - 1;
  const SenRec& l = m.Sen.rec[0][0][nl];
  EXPECT_EQ(l.dx1, -0.5);
  EXPECT_EQ(l.dy1, -0.25);
  EXPECT_EQ(l.dx2, 1.125);
  EXPECT_EQ(l.dy2, 0.0);

  // The same wall, now along X, keeps its sides on the next turn.
  RotateBuildingLeft(*d);
  EXPECT_EQ(d->model.Kabe.rec[0][0][nw].facingRowB, 7);
}

TEST(RotateBuilding, ASquareColumnStaysSquare) {
  auto d = NewDocument();
  auto c = test::ZeroRecord<HashiraRec>();
  c.x = 5, c.y = 6, c.sectionX = 3, c.sectionY = 0;  // 150 × 150
  test::AppendBytes(d->model.Hashira, 1, 2, c);
  RotateBuildingLeft(*d);
  EXPECT_EQ(d->model.Hashira.rec[1][2][0].sectionX, 3);
  EXPECT_EQ(d->model.Hashira.rec[1][2][0].sectionY, 0);
}

// 戻る after a turn gives the state before the last edit, turned: every
// element where it was drawn, on every storey of the plan, whichever plan
// the ring served; 進む gives the turned state after the edit.
TEST(RotateBuilding, UndoAndRedoAcrossATurnKeepElementsWhereDrawn) {
  for (int plan = 0; plan < PlanCount; ++plan) {
    SCOPED_TRACE(plan);
    auto expected = TurnableHouse();
    expected->view.PlanMode = plan;  // the file holds the plan shown
    RotateBuildingLeft(*expected);
    auto d = TurnableHouse();
    d->view.PlanMode = plan;
    UndoCheckpoint(*d);
    // The edit: a wall of the second storey erased, a column added on the
    // third, a free line moved on the first.
    Model& m = d->model;
    ASSERT_GT(m.Kabe.count[plan][1], 0);
    m.Kabe.count[plan][1] -= 1;
    test::AddHashira(*d, plan, 2, 40, 150);
    ASSERT_GT(m.Sen.count[plan][0], 0);
    m.Sen.rec[plan][0][0].x2 += 3;
    RotateBuildingLeft(*d);
    const auto turnedAfterEdit = SaveDataFile(*d);
    ASSERT_TRUE(UndoBack(*d));
    EXPECT_TRUE(SaveDataFile(*d) == SaveDataFile(*expected));
    ASSERT_TRUE(UndoForward(*d));
    EXPECT_TRUE(SaveDataFile(*d) == turnedAfterEdit);
  }
}

// Four turns give every snapshot back as well.
TEST(RotateBuilding, FourTurnsGiveTheSnapshotsBack) {
  auto d = TurnableHouse();
  for (int plan = 0; plan < PlanCount; ++plan) {
    d->view.PlanMode = plan;
    UndoCheckpoint(*d);
  }
  Model& m = d->model;
  const std::vector<double> x(m.ToorishinnX, m.ToorishinnX + 200);
  const std::vector<double> y(m.ToorishinnY, m.ToorishinnY + 200);
  const auto before = test::HouseBytes(*d);
  for (int i = 0; i < 4; ++i) RotateBuildingLeft(*d);
  // The positions come back to rounding; everything else exactly.
  for (int i = 0; i < 200; ++i) {
    EXPECT_NEAR(m.ToorishinnX[i], x[i], 1e-9);
    EXPECT_NEAR(m.ToorishinnY[i], y[i], 1e-9);
    m.ToorishinnX[i] = x[i];
    m.ToorishinnY[i] = y[i];
  }
  EXPECT_EQ(test::HouseBytes(*d), before);
}

// ---- Re-centring --------------------------------------------------------------

// A house of walls from line (x0, y0) to (x1, y1) in plan 0, storey 0.
std::unique_ptr<Document> HouseOn(int x0, int y0, int x1, int y1) {
  auto d = NewDocument();
  auto w = test::ZeroRecord<KabeRec>();
  w.x1 = x0, w.y1 = y0, w.x2 = x1, w.y2 = y0;
  test::AppendBytes(d->model.Kabe, 0, 0, w);
  w.x1 = x1, w.y1 = y0, w.x2 = x1, w.y2 = y1;
  test::AppendBytes(d->model.Kabe, 0, 0, w);
  CheckToorishinn(*d);
  return d;
}

TEST(CenterBuilding, AHouseNearLine20IsAskedAboutAndShifted) {
  // Lines 20..28 at 0.91 m: centre 21.84 m; the grid's middle 90.545 m;
  // 68.705 m to go, and line 76 (69.16 m) is the first beyond it.
  auto d = HouseOn(20, 22, 28, 30);
  RecordingUi ui;
  int repaints = 0;
  ASSERT_TRUE(CenterToorishinn(*d, ui, [&] { ++repaints; }));
  EXPECT_EQ(repaints, 1);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "データ位置の問い合わせ");
  EXPECT_EQ(ui.messages[0].icon, MsgIcon::Question);
  EXPECT_EQ(ui.messages[0].buttons, MsgButtons::YesNo);
  // Y: lines 22..30, centre 23.66 m, 66.885 m to go: line 74 (67.34 m).
  const KabeRec& w = d->model.Kabe.rec[0][0][0];
  EXPECT_EQ(w.x1, 20 + 76);
  EXPECT_EQ(w.y1, 22 + 74);
  EXPECT_EQ(d->model.Kabe.rec[0][0][1].y2, 30 + 74);
  // Line 0 at 0, and the spacing of the 0.91 m grid is kept.
  EXPECT_DOUBLE_EQ(d->model.ToorishinnX[0], 0.0);
  EXPECT_DOUBLE_EQ(d->model.ToorishinnY[0], 0.0);
  EXPECT_NEAR(d->model.ToorishinnX[150] - d->model.ToorishinnX[149], 0.91, 1e-9);
  // Now in the middle: no further question.
  CheckToorishinn(*d);
  RecordingUi again;
  EXPECT_FALSE(CenterToorishinn(*d, again));
  EXPECT_TRUE(again.messages.empty());
}

TEST(CenterBuilding, TheLinesFreedAtTheEdgeContinueAtTheModule) {
  auto d = HouseOn(20, 22, 28, 30);
  Model& m = d->model;
  m.ToorishinnKindX[120] = 1;
  const double spacing = m.ToorishinnX[125] - m.ToorishinnX[124];
  m.ModuleSize = 1.0;  // freed lines use the module, not the old spacing
  ShiftBuilding(*d, -3, 5);
  EXPECT_EQ(m.ToorishinnKindX[117], 1);
  EXPECT_NEAR(m.ToorishinnX[199] - m.ToorishinnX[196], 3.0, 1e-9);
  EXPECT_EQ(m.ToorishinnKindX[199], 0);
  EXPECT_NEAR(m.ToorishinnY[5], 5.0, 1e-9);
  EXPECT_NEAR(m.ToorishinnY[6] - m.ToorishinnY[5], spacing, 1e-9);
}

TEST(CenterBuilding, AnswerNoOrATooLargeHouseChangesNothing) {
  auto d = HouseOn(20, 22, 28, 30);
  const std::vector<uint8_t> before = SaveDataFile(*d);
  RecordingUi no;
  no.answers.push_back(MsgAnswer::No);
  EXPECT_FALSE(CenterToorishinn(*d, no));
  EXPECT_TRUE(SaveDataFile(*d) == before);

  // Across the whole grid in X, off in Y: the X shift of at least one
  // line does not fit.
  auto big = HouseOn(0, 1, 199, 2);
  const std::vector<uint8_t> bigBefore = SaveDataFile(*big);
  RecordingUi ui;
  EXPECT_FALSE(CenterToorishinn(*big, ui));
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[1].caption, "データ移動不可");
  EXPECT_EQ(ui.messages[1].icon, MsgIcon::Error);
  EXPECT_TRUE(SaveDataFile(*big) == bigBefore);
}

TEST(CenterBuilding, TheQuestionComesAtTwoMetres) {
  // A 1 m grid: the middle lies at 99.5 m.
  auto grid1m = [](Document& d) {
    for (int i = 0; i < 200; ++i) d.model.ToorishinnX[i] = d.model.ToorishinnY[i] = i;
  };
  struct Case {
    const char* name;
    int x0, x1, y0, y1;
    double moveX97;  // position of X line 97
    bool asked;
  } cases[] = {
      {"1.9 m off in both", 97, 98, 97, 98, 97.2, false},  // centre 97.6 in X, 97.7 in Y
      {"exactly 2.0 m off in X", 97, 98, 99, 100, 97.0, true},
      {"centred", 99, 100, 99, 100, 97.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto d = NewDocument();
    grid1m(*d);
    d->model.ToorishinnX[97] = c.moveX97;
    if (c.moveX97 != 97.0) d->model.ToorishinnY[97] = 97.4;  // Y centre 97.7
    auto w = test::ZeroRecord<KabeRec>();
    w.x1 = c.x0, w.y1 = c.y0, w.x2 = c.x1, w.y2 = c.y1;
    test::AppendBytes(d->model.Kabe, 0, 0, w);
    CheckToorishinn(*d);
    RecordingUi ui;
    ui.answers.push_back(MsgAnswer::No);
    CenterToorishinn(*d, ui);
    EXPECT_EQ(ui.messages.size(), c.asked ? 1u : 0u);
  }
  // An empty house has the middle as its centre.
  auto empty = NewDocument();
  CheckToorishinn(*empty);
  RecordingUi ui;
  EXPECT_FALSE(CenterToorishinn(*empty, ui));
  EXPECT_TRUE(ui.messages.empty());
}

TEST(CenterBuilding, ACentredXStillShiftsByALine) {
  // Centred in X (lines 99..100 of a 1 m grid), 5 m off in Y.
  auto d = NewDocument();
  for (int i = 0; i < 200; ++i) d->model.ToorishinnX[i] = d->model.ToorishinnY[i] = i;
  auto w = test::ZeroRecord<KabeRec>();
  w.x1 = 99, w.y1 = 94, w.x2 = 100, w.y2 = 95;
  test::AppendBytes(d->model.Kabe, 0, 0, w);
  CheckToorishinn(*d);
  const CentreCheck c = CheckCentre(*d);
  ASSERT_TRUE(c.offCentre);
  EXPECT_EQ(c.shiftX, 1);  // the first line beyond 0 m
  EXPECT_EQ(c.shiftY, 6);  // 5 m to go: line 6
}

}  // namespace
}  // namespace vk
