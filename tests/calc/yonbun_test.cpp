// Four-division lines, region floor areas and the short side.
#include <gtest/gtest.h>

#include "calc/chain.h"
#include "calc/loads.h"
#include "support/calc_house.h"
#include "support/recording_ui.h"

namespace vk {
namespace {

using test::AddYukaRect;
using test::AddYukaTri;

constexpr double kTol = 1e-9;

class YonbunTest : public ::testing::Test {
 protected:
  void SetUp() override { test::UseGrid(*d); }
  void Run() {
    test::PrepareGrid(*d);
    CalcHitsuyouTairyoku(*d, ui);
  }
  double LineX(int k, int s = 0) { return d->results.YonbunLineX[k][0][s]; }
  double LineY(int k, int s = 0) { return d->results.YonbunLineY[k][0][s]; }
  double Shindan(int region, int s = 0) { return d->results.ShindanYukamenRegion[region][0][s]; }
  double Auto(int region, int s = 0) { return d->results.YukamenRegionAuto[region][0][s]; }

  std::unique_ptr<Document> d = test::MakeDocument();
  test::RecordingUi ui;
};

TEST_F(YonbunTest, LinesAndRegionsOfTwoRectangles) {
  // 8 m x 6 m floor and a 3 m x 4 m floor in its corner.
  AddYukaRect(*d, 0, 0, 0, 0, 8, 6, 0);
  AddYukaRect(*d, 0, 0, 0, 0, 3, 4, 0);
  Run();
  // X: 0, 0 + 8/4, 8 - 8/4, 8; Y: 0, 1.5, 4.5, 6.
  const double x[4] = {0, 2, 6, 8}, y[4] = {0, 1.5, 4.5, 6};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(LineX(k), x[k], kTol);
    EXPECT_NEAR(LineY(k), y[k], kTol);
  }
  EXPECT_NEAR(d->results.TanpenLength[0][0], 6.0, kTol);
  // Region 1 (y <= 1.5): 1.5 x 8 + 1.5 x 3 = 16.5. Region 2 (y >= 4.5):
  // 1.5 x 8, the small floor ends at 4. Region 3 (x <= 2): 2 x 6 + 2 x 4
  // = 20. Region 4 (x >= 6): 2 x 6.
  const double expected[4] = {16.5, 12.0, 20.0, 12.0};
  for (int r = 0; r < 4; ++r) {
    EXPECT_NEAR(Shindan(r), expected[r], kTol) << r;
    EXPECT_NEAR(Auto(r), expected[r], kTol) << r;
  }
}

TEST_F(YonbunTest, KindsCountedInEachUse) {
  AddYukaRect(*d, 0, 0, 0, 0, 8, 6, 0);
  // Heavy balcony beside it (x 8..10, y 0..2): outside the extent, whole
  // in region 4 (x >= 6) and 1.5 x 2 = 3 in region 1, in both arrays.
  AddYukaRect(*d, 0, 0, 8, 0, 10, 2, 17);
  // Light balcony (x 10..12, y 0..1): only the 診断 regions: 2 in region 1
  // and in region 4.
  AddYukaRect(*d, 0, 0, 10, 0, 12, 1, 2);
  // Roof, attic storage, eaves: none of the region areas.
  AddYukaRect(*d, 0, 0, 0, 0, 2, 2, 5);
  AddYukaRect(*d, 0, 0, 0, 0, 2, 2, 10);
  AddYukaRect(*d, 0, 0, 0, 0, 2, 2, 7);
  Run();
  EXPECT_NEAR(LineX(3), 8.0, kTol);  // the balconies do not widen the extent
  EXPECT_NEAR(Shindan(0), 12.0 + 3.0 + 2.0, kTol);
  EXPECT_NEAR(Auto(0), 12.0 + 3.0, kTol);
  EXPECT_NEAR(Shindan(3), 12.0 + 4.0 + 2.0, kTol);
  EXPECT_NEAR(Auto(3), 12.0 + 4.0, kTol);
  EXPECT_NEAR(Shindan(2), 12.0, kTol);
}

TEST_F(YonbunTest, TrianglesCutAtTheQuarterLines) {
  // An open well over the whole 8 x 6 storey sets the lines (0, 2, 6, 8)
  // and counts only in the 診断 regions.
  AddYukaRect(*d, 0, 0, 0, 0, 8, 6, 1);
  // Vertex (2, 1) on the line x = 2, (0, 3) inside region 3, (4, 5)
  // outside: the edge (0,3)-(4,5) crosses x = 2 at (2, 4), leaving the
  // triangle (2,1), (0,3), (2,4) with base 3 and height 2: 3.
  AddYukaTri(*d, 0, 0, 2, 1, 0, 3, 4, 5, 0);
  // One vertex (0, 2) inside, two at x = 4: the cuts at x = 2 are (2, 1)
  // and (2, 3), a triangle of base 2 and height 2: 2.
  AddYukaTri(*d, 0, 1, 0, 2, 4, 0, 4, 4, 0);
  AddYukaRect(*d, 0, 1, 0, 0, 8, 6, 1);
  Run();
  EXPECT_NEAR(Auto(2), 3.0, kTol);
  EXPECT_NEAR(Shindan(2), 12.0 + 3.0, kTol);
  EXPECT_NEAR(Auto(3), 0.0, kTol);
  EXPECT_NEAR(Auto(2, 1), 2.0, kTol);
  // Region 1 of the second (y <= 1.5): cut at y = 1.5 near vertex (4, 0):
  // edges to (0, 2) and (4, 4) cross at (1, 1.5) and (4, 1.5): 3 x 1.5 / 2.
  EXPECT_NEAR(Auto(0, 1), 2.25, kTol);
  // A triangle wholly inside a region counts whole: region 4 (x >= 6).
  auto e = test::MakeDocument();
  test::UseGrid(*e);
  AddYukaRect(*e, 0, 0, 0, 0, 8, 6, 1);
  AddYukaTri(*e, 0, 0, 6, 0, 8, 0, 8, 3, 0);
  test::PrepareGrid(*e);
  CalcHitsuyouTairyoku(*e, ui);
  EXPECT_NEAR(e->results.YukamenRegionAuto[3][0][0], 3.0, kTol);
}

TEST_F(YonbunTest, MaximumRectangleSetsTheShortSideOnly) {
  // Lines 0 and 1 at 0 and 3.64 m in X, 0 and 10 m in Y.
  d->model.ToorishinnX[1] = 3.64;
  for (int i = 2; i < ToorishinnCountX; ++i) d->model.ToorishinnX[i] = 10.0 + i;
  d->model.ToorishinnY[1] = 10.0;
  for (int i = 2; i < ToorishinnCountY; ++i) d->model.ToorishinnY[i] = 10.0 + i;
  AddYukaRect(*d, 0, 0, 0, 0, 5, 5, 0);  // 15 m x 15 m floor
  AddYukaRect(*d, 0, 0, 0, 0, 1, 1, 6);
  Run();
  EXPECT_EQ(d->results.SaidaiKukeiFlag[0][0], 1);
  EXPECT_NEAR(d->results.TanpenLength[0][0], 3.64, kTol);
  // The lines come from the floor alone: X 0 .. 15.
  EXPECT_NEAR(LineX(0), 0.0, kTol);
  EXPECT_NEAR(LineX(3), 15.0, kTol);
  EXPECT_EQ(d->results.SaidaiKukeiFlag[0][1], 0);
}

TEST_F(YonbunTest, EmptyStoreyRunsBackwardsAndStoreysAboveTheTopKeepTheirValues) {
  AddYukaRect(*d, 0, 0, 0, 0, 8, 6, 0);
  d->model.TopStorey[0] = 1;
  d->results.YonbunLineX[0][0][2] = 42;
  d->results.TanpenLength[0][2] = 42;
  Run();
  // 2F without elements: extent 199 .. 0, Lx = 0 - 199.
  EXPECT_NEAR(LineX(0, 1), 199.0, kTol);
  EXPECT_NEAR(LineX(1, 1), 199.0 - 199.0 / 4, kTol);
  EXPECT_NEAR(LineX(3, 1), 0.0, kTol);
  EXPECT_NEAR(d->results.TanpenLength[0][1], -199.0, kTol);
  EXPECT_EQ(Shindan(0, 1), 0.0);
  EXPECT_EQ(d->results.YonbunLineX[0][0][2], 42.0);
  EXPECT_EQ(d->results.TanpenLength[0][2], 42.0);
}

}  // namespace
}  // namespace vk
