// The result dump of the load step: array names, plan slices, counted and
// sparse arrays. The tool's sources are not a library, so the dump unit is
// compiled into this test.
#include <gtest/gtest.h>

#include "../../tools/vkcalc/dump_loads.cpp"  // NOLINT(build/include)
#include "calc/chain.h"
#include "support/calc_house.h"
#include "support/recording_ui.h"

namespace vk {
namespace {

class DumpLoadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::UseGrid(*d);
    // Plan 1: two columns on one storey, a wall, a floor and a triangle.
    test::AddHashira(*d, 1, 0, 3, 4);
    test::AddHashira(*d, 1, 0, 3, 9);
    test::AddKabe(*d, 1, 0, 3, 4, 3, 9);
    test::AddYukaRect(*d, 1, 0, 2, 2, 6, 9, 3);
    test::AddYukaTri(*d, 1, 1, 2, 2, 6, 2, 2, 5, 0);
    test::AddYukaRect(*d, 0, 0, 0, 0, 1, 1, 0);
    d->view.PlanMode = 1;
    RunSheetPaintCalculation(*d, ui);
    vkcalc::DumpLoads(*d, 1, out);
  }
  std::unique_ptr<Document> d = test::MakeDocument();
  test::RecordingUi ui;
  nlohmann::json out = nlohmann::json::object();
};

TEST_F(DumpLoadsTest, ArraysGoOutUnderTheirOwnNamesSlicedToThePlan) {
  const Results& r = d->results;
  for (const char* key :
       {"HitsuyouTairyoku", "JushinX", "YonbunLineX", "NodeGrid", "HashiraOrder", "KabeListX",
        "StoreyRange", "ToorishinnOriginX", "ToorishinnOriginY", "YukaElemCalc", "TanpenFactor",
        "RfFactors", "SoilTc", "YukaAxisSum", "ShindanYukamenRegion", "KaiJuuryou"})
    EXPECT_TRUE(out.contains(key)) << key;
  // [region][plan][storey] -> [region][storey].
  ASSERT_EQ(out["HitsuyouTairyoku"].size(), 5u);
  ASSERT_EQ(out["HitsuyouTairyoku"][0].size(), 3u);
  EXPECT_EQ(out["HitsuyouTairyoku"][0][0].get<double>(), r.HitsuyouTairyoku[0][1][0]);
  EXPECT_GT(out["HitsuyouTairyoku"][0][0].get<double>(), 0.0);
  // [plan][storey] -> [storey].
  ASSERT_EQ(out["JushinX"].size(), 3u);
  EXPECT_EQ(out["JushinX"][0].get<double>(), r.JushinX[1][0]);
  // Per-plan scalars.
  EXPECT_EQ(out["TateHeight"].get<double>(), r.TateHeight[1]);
  // [line][plan][storey]: X lines 2, 3, 5, 6 of the 4 m wide floor.
  EXPECT_EQ(out["YonbunLineX"][1][0].get<double>(), 3.0);
  EXPECT_EQ(out["StoreyRange"][0][0].get<int>(), 2);
  EXPECT_EQ(out["StoreyRange"][4][0].get<int>(), 3);
  EXPECT_EQ(out["ToorishinnOriginY"].get<int>(), 9);
}

TEST_F(DumpLoadsTest, CountedAndSparseArrays) {
  // Columns (3, 4) and (3, 9): 9 first. Storeys 2F and 3F have none.
  EXPECT_EQ(out["HashiraOrder"], nlohmann::json::parse("[[1, 0], [], []]"));
  EXPECT_EQ(out["KabeListY"], nlohmann::json::parse("[[0], [], []]"));
  EXPECT_EQ(out["KabeListLineY"], nlohmann::json::parse("[[3], [], []]"));
  EXPECT_EQ(out["KabeListX"], nlohmann::json::parse("[[], [], []]"));
  // Node grid: the two columns, both corners (code 1, negated); the roof
  // sets no floor flag. The 2F triangle is a floor of that storey: nodes
  // with (x - 2) / 4 + (y - 2) / 3 <= 1 in its box 2..6 x 2..5.
  const auto& grid = out["NodeGrid"];
  EXPECT_EQ(grid[0], nlohmann::json::parse("[[3, 4, -1], [3, 9, -1]]"));
  int flagged = 0;
  for (const auto& node : grid[1]) {
    EXPECT_EQ(node[2].get<int>(), 256);
    ++flagged;
  }
  // y = 2: x 2..6 (5 nodes); y = 3: x <= 4.67 (3); y = 4: x <= 3.33 (2);
  // y = 5: x = 2 (1).
  EXPECT_EQ(flagged, 11);
  EXPECT_EQ(out["YukaElemCalc"]["Rect"][0].size(), 1u);
  EXPECT_EQ(out["YukaElemCalc"]["Tri"][1].size(), 1u);
  // 4 x 7 = 28 ㎡ of 屋根 軽い.
  EXPECT_EQ(out["YukaElemCalc"]["Rect"][0][0]["Area"].get<double>(), 28.0);
  EXPECT_EQ(out["YukaElemCalc"]["Rect"][0][0]["Weight"].get<double>(), 28.0 * 700);
}

TEST_F(DumpLoadsTest, GridNamesAndTheClosePair) {
  // The extent over all plans is X 0..6, Y 0..9: X lines named from the
  // left, Y lines from the bottom (line 9); lines outside have no name.
  const auto& x = out["ToorishinnNameX"];
  const auto& y = out["ToorishinnNameY"];
  ASSERT_EQ(x.size(), 200u);
  ASSERT_EQ(y.size(), 200u);
  EXPECT_EQ(x[0], "X 0");
  EXPECT_EQ(x[6], "X 6");
  EXPECT_EQ(x[7], "");
  EXPECT_EQ(y[9], "Y 0");
  EXPECT_EQ(y[0], "Y 9");
  EXPECT_EQ(y[10], "");
  EXPECT_EQ(out["ClosePairIndex"], 0);
  // Y lines 4 and 5 only 0.05 m apart: the pair's index is 200 + 4.
  d->model.ToorishinnY[5] = 4.05;
  RunSheetPaintCalculation(*d, ui);
  nlohmann::json again = nlohmann::json::object();
  vkcalc::DumpLoads(*d, 1, again);
  EXPECT_EQ(again["ClosePairIndex"], 204);
}

TEST(DumpUtil, SlicesKeepTheArraysOwnIndexOrder) {
  double a[2][3][2] = {{{1, 2}, {3, 4}, {5, 6}}, {{7, 8}, {9, 10}, {11, 12}}};
  EXPECT_EQ(vkcalc::BlockPlanSlice(a, 2), nlohmann::json::parse("[[5, 6], [11, 12]]"));
  EXPECT_EQ(vkcalc::PlanSlice(a[1], 0), nlohmann::json::parse("[7, 8]"));
  int32_t g[3][1][2][2] = {};
  g[2][0][1][0] = 7;
  EXPECT_EQ(vkcalc::SparseGridSlice(g, 2), nlohmann::json::parse("[[[1, 0, 7]]]"));
  EXPECT_EQ(vkcalc::SparseGridSlice(g, 0), nlohmann::json::parse("[[]]"));
}

}  // namespace
}  // namespace vk
