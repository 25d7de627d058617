#include <gtest/gtest.h>

#include <vector>

#include "calc/evaluation.h"
#include "eval_fixture.h"
#include "support/house.h"

namespace vk {
namespace {

using test::AddHashira;
using test::AddKabe;
using test::MakeEvalDocument;

struct Wall {
  int x1, y1, x2, y2;
};

// Plan 0 with two storeys, 2F shown; grid lines one metre apart.
std::unique_ptr<Document> TwoStoreys(const std::vector<Wall>& below,
                                     const std::vector<Wall>& above) {
  auto d = MakeEvalDocument();
  d->model.TopStorey[0] = 1;
  d->view.EditStorey = 1;
  for (const Wall& w : below) AddKabe(*d, 0, 0, w.x1, w.y1, w.x2, w.y2);
  for (const Wall& w : above) AddKabe(*d, 0, 1, w.x1, w.y1, w.x2, w.y2);
  return d;
}

double WallRatio(const std::vector<Wall>& below, const std::vector<Wall>& above) {
  auto d = TwoStoreys(below, above);
  CalcChokkaRitsu(*d);
  return d->results.Chokka[0].KabeChokka;
}

TEST(HashiraChokka, ColumnsStandingOnColumns) {
  auto d = MakeEvalDocument();
  d->model.TopStorey[0] = 1;
  d->view.EditStorey = 1;
  for (int x = 1; x <= 4; ++x) AddHashira(*d, 0, 1, x, 1);
  // Below: a column, a column with hardware, an external-corner column with a
  // floor above, and a node that only lies under a floor.
  d->results.NodeGrid[0][0][1][1] = 1;
  d->results.NodeGrid[0][0][2][1] = 1 + 4 * 5;
  d->results.NodeGrid[0][0][3][1] = -(2 + 256);
  d->results.NodeGrid[0][0][4][1] = 256;
  CalcChokkaRitsu(*d);
  EXPECT_DOUBLE_EQ(d->results.Chokka[0].HashiraChokka, 75.0);  // 3 of 4
  // No walls on 2F: the wall ratio stays 100.
  EXPECT_DOUBLE_EQ(d->results.Chokka[0].KabeChokka, 100.0);
}

TEST(HashiraChokka, FirstStoreyAndEmptyStoreyRead100) {
  auto d = MakeEvalDocument();
  d->model.TopStorey[0] = 1;
  AddHashira(*d, 0, 0, 1, 1);
  AddKabe(*d, 0, 0, 0, 0, 4, 0);
  CalcChokkaRitsu(*d);  // 1F shown
  EXPECT_DOUBLE_EQ(d->results.Chokka[0].HashiraChokka, 100.0);
  EXPECT_DOUBLE_EQ(d->results.Chokka[0].KabeChokka, 100.0);
  d->view.EditStorey = 1;  // 2F without columns or walls
  CalcChokkaRitsu(*d);
  EXPECT_DOUBLE_EQ(d->results.Chokka[0].HashiraChokka, 100.0);
  EXPECT_DOUBLE_EQ(d->results.Chokka[0].KabeChokka, 100.0);
}

TEST(KabeChokka, WallsOverWallsBelow) {
  struct Case {
    const char* name;
    std::vector<Wall> below, above;
    double expected;
  };
  const Case cases[] = {
      // Two lower walls 2–4 and 4–6 on one Y line join: the upper wall 2–6 counts in full.
      {"JoinedAlongY", {{2, 2, 2, 4}, {2, 4, 2, 6}}, {{2, 2, 2, 6}}, 100.0},
      {"JoinedAlongX", {{4, 3, 6, 3}, {2, 3, 4, 3}}, {{2, 3, 6, 3}}, 100.0},
      // The lower wall drawn the other way round still carries.
      {"ReversedBelow", {{2, 6, 2, 2}}, {{2, 3, 2, 5}}, 100.0},
      // A lower wall 2–5 does not carry 2–6.
      {"TooShort", {{2, 2, 2, 5}}, {{2, 2, 2, 6}}, 0.0},
      // Two identical lower walls remove each other.
      {"IdenticalCancel", {{2, 2, 2, 6}, {2, 6, 2, 2}}, {{2, 2, 2, 6}}, 0.0},
      // Overlapping lower walls keep their outer pieces 2–3 and 5–6: of the
      // upper walls 2–3 (1 m) and 3–5 (2 m) only the first is carried.
      {"OverlapDropsOut", {{2, 2, 2, 5}, {2, 3, 2, 6}}, {{2, 2, 2, 3}, {2, 3, 2, 5}}, 100.0 / 3.0},
      // A lower wall starting on grid line 0 counts like any other.
      {"OnGridLineZero", {{0, 2, 0, 6}}, {{0, 2, 0, 6}}, 100.0},
      {"OnGridOrigin", {{0, 0, 4, 0}}, {{0, 0, 2, 0}}, 100.0},
      // Carried 4 m of 4 + 2 m: 66.67 %.
      {"Partly", {{0, 0, 4, 0}}, {{0, 0, 4, 0}, {0, 1, 2, 1}}, 400.0 / 6.0},
      // Sloping walls on one line: the lower ones stay apart, a piece within
      // one of them is carried, one across both is not.
      {"SlopeWithin", {{0, 0, 2, 2}, {2, 2, 4, 4}}, {{1, 1, 2, 2}}, 100.0},
      {"SlopeAcross", {{0, 0, 2, 2}, {2, 2, 4, 4}}, {{1, 1, 3, 3}}, 0.0},
      {"SlopeOffLine", {{0, 0, 4, 4}}, {{1, 0, 3, 2}}, 0.0},
      // Walls that stand on nothing: 0 %.
      {"Nothing", {{0, 0, 4, 0}}, {{0, 2, 4, 2}}, 0.0},
  };
  for (const Case& c : cases) EXPECT_NEAR(WallRatio(c.below, c.above), c.expected, 1e-9) << c.name;
}

TEST(KabeChokka, TheListOfTheStoreyBelowIsKept) {
  auto d = TwoStoreys({{2, 2, 2, 4}, {2, 4, 2, 6}, {0, 0, 3, 0}}, {{2, 2, 2, 6}});
  CalcChokkaRitsu(*d);
  const Results& r = d->results;
  ASSERT_EQ(r.KabeBelowCount[0][0], 2);
  EXPECT_EQ(r.KabeBelowList[0][0][0][0], 2);
  EXPECT_EQ(r.KabeBelowList[0][0][0][1], 2);
  EXPECT_EQ(r.KabeBelowList[0][0][0][3], 6);
  EXPECT_EQ(r.KabeBelowList[0][0][1][2], 3);
}

TEST(KabeWariai, PartitionOverExteriorLength) {
  auto d = MakeEvalDocument();
  AddKabe(*d, 0, 0, 0, 0, 4, 0);
  AddKabe(*d, 0, 0, 0, 0, 0, 3).opening = 3;
  CalcChokkaRitsu(*d);
  // Every wall of the editors is exterior: 0 / 7.
  EXPECT_DOUBLE_EQ(d->results.Chokka[0].KabeWariai, 0.0);
  // A field of 7 or more counts as a partition, 14 is left out.
  AddKabe(*d, 0, 0, 1, 1, 1, 4).opening = 7;
  AddKabe(*d, 0, 0, 2, 1, 2, 9).opening = 14;
  CalcChokkaRitsu(*d);
  EXPECT_DOUBLE_EQ(d->results.Chokka[0].KabeWariai, 300.0 / 7.0);
  d->settings.ChokkaOption = 1;  // 14 counts too: 3 + 8 over 7
  CalcChokkaRitsu(*d);
  EXPECT_DOUBLE_EQ(d->results.Chokka[0].KabeWariai, 1100.0 / 7.0);
}

TEST(KabeWariai, StoreyWithoutWallsReads100) {
  auto d = MakeEvalDocument();
  d->results.Chokka[0] = {1, 2, 3};
  CalcChokkaRitsu(*d);
  EXPECT_DOUBLE_EQ(d->results.Chokka[0].KabeWariai, 100.0);
  EXPECT_DOUBLE_EQ(d->results.Chokka[0].HashiraChokka, 100.0);
}

}  // namespace
}  // namespace vk
