// Roof and floor areas, weights, grid-band areas and the centre of gravity.
#include "calc/loads.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/chain.h"
#include "support/calc_house.h"
#include "support/recording_ui.h"

namespace vk {
namespace {

using test::AddYukaRect;
using test::AddYukaTri;

constexpr double kLoadsTol = 1e-9;

class LoadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::UseGrid(*d);
    // Distinct part loads so every kind shows which entry it took.
    const double loads[4][3] = {{610, 620, 630}, {640, 650, 660}, {710, 720, 730}, {740, 750, 760}};
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 3; ++j) d->settings.UnitLoadTable[i][j] = loads[i][j];
  }
  void Run() {
    test::PrepareGrid(*d);
    CalcHitsuyouTairyoku(*d, ui);
  }
  const YukaElemCalcRec& Rect(int p, int s, int i) { return d->results.YukaElemCalc.Rect[p][s][i]; }
  const YukaElemCalcRec& Tri(int p, int s, int i) { return d->results.YukaElemCalc.Tri[p][s][i]; }

  std::unique_ptr<Document> d = test::MakeDocument();
  test::RecordingUi ui;
};

TEST(YukaUnitLoad, EveryKindTakesItsPartLoad) {
  Settings s;
  const double loads[4][3] = {{610, 620, 630}, {640, 650, 660}, {710, 720, 730}, {740, 750, 760}};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 3; ++j) s.UnitLoadTable[i][j] = loads[i][j];
  // Code: expected unit load with an individual dead load of 500.
  const double expected[20] = {610, 0,   640, 710, 720, 0,   0,   0,   730, 500,
                               740, 750, 760, 500, 620, 630, 500, 650, 660, 500};
  for (int code = 0; code < 20; ++code) EXPECT_EQ(YukaUnitLoad(s, code, 500.0), expected[code]);
  EXPECT_EQ(YukaUnitLoad(s, 20, 500.0), 1.0);
  EXPECT_EQ(YukaUnitLoad(s, 99, 500.0), 1.0);
  EXPECT_EQ(YukaUnitLoad(s, -1, 500.0), 1.0);
  EXPECT_EQ(MaxDouble(2.0, 3.0), 3.0);
  EXPECT_EQ(MaxDouble(-1.0, -2.0), -1.0);
  EXPECT_EQ(MinDouble(2.0, 3.0), 2.0);
}

// Per kind, from the effective table of kinds: counted as 診断 area,
// 算定用 factor for methods 0-2 and for method 3, wall-quantity factor,
// weight ratio, unit load (with the dead load 500 of the 個別 kinds), snow
// on the weight, and which weight bases of the 簡易重量表 it enters.
struct KindRow {
  int code;
  double shindan, santei, santei3, kaberyou, ratio, unit;
  bool snow, yane, kabe, yuka;
};
const KindRow kKinds[] = {
    {0, 1, 1, 1, 1, 2.15, 610, false, false, true, true},
    {1, 1, 1, 1, 0, 1, 0, false, false, true, false},
    {2, 1, 0.4, 0.4, 0, 0.86, 640, true, false, false, true},
    {3, 1, 1, 1, 1, 1.43, 710, true, true, true, false},
    {4, 1, 1, 1, 1, 2, 720, true, true, true, false},
    {5, 0, 0.67, 0, 0.67, 1.44, 0, false, false, false, true},
    {6, 0, 0, 0, 0, 0, 0, false, false, false, false},
    {7, 0, 0, 0, 0, 1, 0, false, false, false, false},
    {8, 1, 1, 1, 1, 3.23, 730, true, true, true, false},
    {9, 1, 1, 1, 1, 3.23, 500, true, true, true, false},
    {10, 0, 0, 0, 0, 1.43, 740, true, false, false, false},
    {11, 0, 0, 0, 0, 2, 750, true, false, false, false},
    {12, 0, 0, 0, 0, 3.23, 760, true, false, false, false},
    {13, 0, 0, 0, 0, 3.23, 500, true, false, false, false},
    {14, 1, 1, 1, 1, 2.6, 620, false, false, true, true},
    {15, 1, 1, 1, 1, 2.85, 630, false, false, true, true},
    {16, 1, 1, 1, 1, 2.85, 500, false, false, true, true},
    {17, 1, 0.4, 1, 0.4, 1.04, 650, true, false, false, false},
    {18, 1, 0.4, 1, 0.4, 1.14, 660, true, false, false, false},
    {19, 1, 0.4, 1, 0.4, 1.14, 500, true, false, false, false},
};

TEST_F(LoadsTest, EveryKindCountsItsAreasWeightsAndBases) {
  for (int method : {2, 3}) {
    for (const KindRow& k : kKinds) {
      auto e = test::MakeDocument();
      test::UseGrid(*e);
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j)
          e->settings.UnitLoadTable[i][j] = d->settings.UnitLoadTable[i][j];
      e->settings.HitsuyouHouhou = method;
      e->settings.JushinMode = 1;
      e->settings.SnowLoad = 0.52;  // 2.0 m of snow
      // 2 m x 3 m = 6 ㎡, live load 100 N/㎡, own dead load 500 N/㎡.
      YukaRectRec& r = AddYukaRect(*e, 0, 0, 0, 0, 2, 3, k.code);
      r.liveLoad = 100;
      r.deadLoad = 500;
      test::PrepareGrid(*e);
      CalcHitsuyouTairyoku(*e, ui);
      const YukaElemCalcRec& c = e->results.YukaElemCalc.Rect[0][0][0];
      const double santei = method == 3 ? k.santei3 : k.santei;
      SCOPED_TRACE(testing::Message() << "method " << method << " code " << k.code);
      EXPECT_NEAR(c.Area, 6.0, kLoadsTol);
      EXPECT_NEAR(c.ShindanArea, 6.0 * k.shindan, kLoadsTol);
      EXPECT_NEAR(c.SanteiArea, 6.0 * santei, kLoadsTol);
      EXPECT_NEAR(c.KaberyouArea, 6.0 * k.kaberyou, kLoadsTol);
      EXPECT_NEAR(c.JushinArea, 6.0 * k.ratio, kLoadsTol);
      // (unit load + live load) x area.
      EXPECT_NEAR(c.Weight, (k.unit + 100) * 6.0, kLoadsTol);
      // + area x 0.52 kN/㎡ x 5.0 x 1000 = 6 x 2600 = 15600 N on snow kinds.
      EXPECT_NEAR(c.WeightSnow, (k.unit + 100) * 6.0 + (k.snow ? 15600.0 : 0.0), 1e-6);
      // Centroid (1, 1.5): origin X line 0, origin Y line 3 (the bottom).
      EXPECT_NEAR(c.CentroidX, 1.0, kLoadsTol);
      EXPECT_NEAR(c.CentroidY, 1.5, kLoadsTol);
      EXPECT_NEAR(c.SanteiMomentX, 6.0 * santei * 1.0, kLoadsTol);
      EXPECT_NEAR(c.SanteiMomentY, 6.0 * santei * 1.5, kLoadsTol);
      EXPECT_NEAR(c.JushinMomentY, 6.0 * k.ratio * 1.5, kLoadsTol);
      EXPECT_NEAR(c.WeightMomentX, c.Weight * 1.0, 1e-6);
      EXPECT_NEAR(c.WeightMomentSnowY, c.WeightSnow * 1.5, 1e-6);

      const Results& res = e->results;
      EXPECT_NEAR(res.ShindanYukamen[0][0], 6.0 * k.shindan, kLoadsTol);
      EXPECT_NEAR(res.HitsuyouYukamen[0][0], 6.0 * santei, kLoadsTol);
      EXPECT_NEAR(res.YukamenAuto[0][0], 6.0 * k.kaberyou, kLoadsTol);
      EXPECT_NEAR(res.JushinMenseki[0][0], 6.0 * k.ratio, kLoadsTol);
      EXPECT_NEAR(res.YukaJuuryou[0][0], c.Weight, 1e-6);
      EXPECT_NEAR(res.YukaJuuryouSnow[0][0], c.WeightSnow, 1e-6);
      EXPECT_NEAR(res.YukaJuuryouMomentY[0][0], c.Weight * 1.5, 1e-6);
      EXPECT_NEAR(res.JuuryouYaneMenseki[0][0], k.yane ? 6.0 * k.shindan : 0.0, kLoadsTol);
      EXPECT_NEAR(res.JuuryouKabeMenseki[0][0], k.kabe ? 6.0 * k.shindan : 0.0, kLoadsTol);
      EXPECT_NEAR(res.JuuryouYukaMenseki[0][0], k.yuka ? 6.0 * santei : 0.0, kLoadsTol);
    }
  }
}

TEST_F(LoadsTest, TriangleAreaAndCentroid) {
  d->settings.JushinMode = 1;
  AddYukaTri(*d, 0, 0, 0, 0, 4, 0, 0, 3, 3).liveLoad = 0;
  Run();
  const YukaElemCalcRec& c = Tri(0, 0, 0);
  // |(0 - 3)(4 - 0) - (0 - 3)(0 - 0)| / 2 = 6.
  EXPECT_NEAR(c.Area, 6.0, kLoadsTol);
  // Mean of the vertices (4/3, 1); origin Y line 3, so y = 3 - 1 = 2.
  EXPECT_NEAR(c.CentroidX, 4.0 / 3.0, kLoadsTol);
  EXPECT_NEAR(c.CentroidY, 2.0, kLoadsTol);
  EXPECT_NEAR(c.JushinArea, 6.0 * 1.43, kLoadsTol);
  EXPECT_NEAR(c.Weight, 710.0 * 6.0, kLoadsTol);
  EXPECT_NEAR(d->results.ShindanYukamen[0][0], 6.0, kLoadsTol);
}

TEST_F(LoadsTest, AddedLoadEntersAreaAndWeight) {
  d->model.Omosa[0] = 1;  // divisor 3.9 kN/㎡
  // Rectangle 6 ㎡ of 床 軽い (610 N/㎡) with 390 N/㎡ added:
  // 算定用 6 + 6 x 390 / 1000 / 3.9 = 6.6; weight 610 x 6 + 6 x 390 = 6000.
  AddYukaRect(*d, 0, 0, 0, 0, 2, 3, 0).addedLoad = 390;
  // The same with -390: 6 - 0.6 = 5.4; 3660 - 2340 = 1320.
  AddYukaRect(*d, 0, 1, 0, 0, 2, 3, 0).addedLoad = -390;
  // Triangle of 3 ㎡: a negative added load is ignored, a positive one
  // counts: 3 + 3 x 0.1 = 3.3; 610 x 3 + 3 x 390 = 3000.
  AddYukaTri(*d, 0, 2, 0, 0, 2, 0, 0, 3, 0).addedLoad = -390;
  AddYukaTri(*d, 0, 2, 0, 0, 2, 0, 0, 3, 0).addedLoad = 390;
  // 独立荷重 counts nothing but its added load: 6 x 390 / 1000 / 3.9 = 0.6;
  // weight 0 + 6 x 390 = 2340 and the same with snow (no snow on it).
  AddYukaRect(*d, 1, 0, 0, 0, 2, 3, 7).addedLoad = 390;
  d->model.Omosa[1] = 1;
  d->settings.SnowLoad = 0.26;
  Run();
  EXPECT_NEAR(Rect(0, 0, 0).SanteiArea, 6.6, kLoadsTol);
  EXPECT_NEAR(Rect(0, 0, 0).Weight, 6000.0, 1e-9);
  EXPECT_NEAR(Rect(0, 0, 0).WeightSnow, 6000.0, 1e-9);
  EXPECT_NEAR(Rect(0, 1, 0).SanteiArea, 5.4, kLoadsTol);
  EXPECT_NEAR(Rect(0, 1, 0).Weight, 1320.0, 1e-9);
  EXPECT_NEAR(Tri(0, 2, 0).SanteiArea, 3.0, kLoadsTol);
  EXPECT_NEAR(Tri(0, 2, 0).Weight, 1830.0, 1e-9);
  EXPECT_NEAR(Tri(0, 2, 1).SanteiArea, 3.3, kLoadsTol);
  EXPECT_NEAR(Tri(0, 2, 1).Weight, 3000.0, 1e-9);
  EXPECT_NEAR(Rect(1, 0, 0).SanteiArea, 0.6, kLoadsTol);
  EXPECT_NEAR(Rect(1, 0, 0).ShindanArea, 0.0, kLoadsTol);
  EXPECT_NEAR(Rect(1, 0, 0).Weight, 2340.0, 1e-9);
  EXPECT_NEAR(Rect(1, 0, 0).WeightSnow, 2340.0, 1e-9);
  EXPECT_NEAR(d->results.HitsuyouYukamen[0][2], 6.3, kLoadsTol);
  EXPECT_NEAR(d->results.HitsuyouYukamen[1][0], 0.6, kLoadsTol);
}

TEST_F(LoadsTest, SnowWeightOnRoofsWithAddedLoad) {
  d->settings.SnowLoad = 0.26;  // 1.0 m of snow
  // 屋根 軽い 4 m x 2 m: 710 x 8 = 5680 N; snow 8 x 0.26 x 5000 = 10400 N;
  // added 8 x 50 = 400 N on both.
  AddYukaRect(*d, 0, 0, 0, 0, 4, 2, 3).addedLoad = 50;
  Run();
  EXPECT_NEAR(Rect(0, 0, 0).Weight, 6080.0, 1e-9);
  EXPECT_NEAR(Rect(0, 0, 0).WeightSnow, 16480.0, 1e-9);
  // With no snow the snow weight equals the weight.
  d->settings.SnowLoad = 0.0;
  Run();
  EXPECT_NEAR(Rect(0, 0, 0).WeightSnow, Rect(0, 0, 0).Weight, 1e-9);
}

TEST_F(LoadsTest, GridBandAreasOfRectanglesAndTriangles) {
  // Rectangle 1..4 x 2..5 of 床 (factor 1): 3 ㎡ in each band.
  AddYukaRect(*d, 0, 0, 1, 2, 4, 5, 0);
  // 独立荷重 counts with its stored factor 1 here, 小屋裏収納 with 0.67.
  AddYukaRect(*d, 0, 1, 0, 0, 1, 2, 7);
  AddYukaRect(*d, 0, 1, 0, 0, 1, 2, 5);
  // Triangle (0,0), (3,0), (0,3): x + y <= 3; the band 0..1 holds the
  // integral of 3 - x from 0 to 1 = 2.5, then 1.5 and 0.5; the same in Y.
  AddYukaTri(*d, 0, 2, 0, 0, 3, 0, 0, 3, 14);
  // Triangle (0,0), (4,0), (2,2) with its apex inside the x range: height
  // x up to 2 and 4 - x after, so X bands 0.5, 1.5, 1.5, 0.5; its width at
  // y is 4 - 2y, so Y bands 3 and 1.
  AddYukaTri(*d, 1, 0, 0, 0, 4, 0, 2, 2, 0);
  Run();
  const auto& a = d->results.YukaAxisSum;
  for (int j : {2, 3, 4}) EXPECT_NEAR(a[0][0][0][j], 3.0, kLoadsTol);
  for (int j : {1, 2, 3}) EXPECT_NEAR(a[1][0][0][j], 3.0, kLoadsTol);
  EXPECT_EQ(a[0][0][0][5], 0.0);
  EXPECT_EQ(a[1][0][0][0], 0.0);
  // Storey 1: 1 x 1 x (1 + 0.67) in both Y bands, 2 x 1 x 1.67 in X band 0.
  EXPECT_NEAR(a[0][0][1][0], 1.67, kLoadsTol);
  EXPECT_NEAR(a[0][0][1][1], 1.67, kLoadsTol);
  EXPECT_NEAR(a[1][0][1][0], 3.34, kLoadsTol);
  const double tri[3] = {2.5, 1.5, 0.5};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(a[1][0][2][i], tri[i], kLoadsTol);
    EXPECT_NEAR(a[0][0][2][i], tri[i], kLoadsTol);
  }
  const double apexX[4] = {0.5, 1.5, 1.5, 0.5};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(a[1][1][0][i], apexX[i], kLoadsTol);
  EXPECT_NEAR(a[0][1][0][0], 3.0, kLoadsTol);
  EXPECT_NEAR(a[0][1][0][1], 1.0, kLoadsTol);
}

TEST_F(LoadsTest, TriangleBandsOnAnUnevenGridAddUpToTheArea) {
  d->model.ToorishinnX[1] = 0.5;
  // Vertices (0,0), (2,0), (0,2) m: height 2 - x. Band 0..0.5:
  // 2 x 0.5 - 0.125 = 0.875; band 0.5..2: (4 - 2) - (1 - 0.125) = 1.125.
  AddYukaTri(*d, 0, 0, 0, 0, 2, 0, 0, 2, 0);
  Run();
  EXPECT_NEAR(d->results.YukaAxisSum[1][0][0][0], 0.875, kLoadsTol);
  EXPECT_NEAR(d->results.YukaAxisSum[1][0][0][1], 1.125, kLoadsTol);
  EXPECT_NEAR(Tri(0, 0, 0).Area, 2.0, kLoadsTol);
}

TEST_F(LoadsTest, CoincidentLinesAndDegenerateShapesGiveFiniteZeros) {
  // Lines 2 and 3 at the same place.
  d->model.ToorishinnX[3] = 2.0;
  // Vertices (0,0), (2,0), (2,2) m through indexes 0, 3, 2: area 2. X bands
  // from vertex (0,0): t² / 2, so 0.5 and 1.5, and 0 in the empty band 2.
  // Y bands from the apex (2,2): (2 - t)² / 2, so 1.5 and 0.5.
  AddYukaTri(*d, 0, 0, 0, 0, 3, 0, 2, 2, 0);
  // A collinear triangle and a flat rectangle.
  AddYukaTri(*d, 0, 1, 0, 0, 2, 2, 4, 4, 0);
  AddYukaRect(*d, 0, 1, 2, 0, 3, 4, 0);
  Run();
  const auto& a = d->results.YukaAxisSum;
  EXPECT_NEAR(a[1][0][0][0], 0.5, kLoadsTol);
  EXPECT_NEAR(a[1][0][0][1], 1.5, kLoadsTol);
  EXPECT_EQ(a[1][0][0][2], 0.0);
  EXPECT_NEAR(a[0][0][0][0], 1.5, kLoadsTol);
  EXPECT_NEAR(a[0][0][0][1], 0.5, kLoadsTol);
  EXPECT_NEAR(Tri(0, 0, 0).Area, 2.0, kLoadsTol);
  EXPECT_EQ(Tri(0, 1, 0).Area, 0.0);
  EXPECT_EQ(Rect(0, 1, 0).Area, 0.0);
  for (int i = 0; i < LineCount; ++i) {
    ASSERT_TRUE(std::isfinite(a[0][0][1][i]));
    ASSERT_TRUE(std::isfinite(a[1][0][1][i]));
  }
}

TEST_F(LoadsTest, CentreOfGravityInEachMode) {
  // 1F: 床 軽い (0,0)-(4,2), 8 ㎡, centroid (2, 1) (origin Y line 2).
  // 2F: 小屋裏収納 (0,1)-(2,2), 2 ㎡, centroid (1, 0.5).
  AddYukaRect(*d, 0, 0, 0, 0, 4, 2, 0);
  AddYukaRect(*d, 0, 1, 0, 1, 2, 2, 5);
  struct Case {
    int jushinMode, omosa, top;
    double x0, y0, x1, y1;
  };
  const Case cases[] = {
      // Weight ratios 2.15 and 1.44: 1F 17.2 ㎡ (moments 34.4, 17.2), 2F
      // 2.88 ㎡ (2.88, 1.44): x0 = 37.28 / 20.08, y0 = 18.64 / 20.08.
      {1, 0, 1, 37.28 / 20.08, 18.64 / 20.08, 1.0, 0.5},
      {2, 0, 1, 37.28 / 20.08, 18.64 / 20.08, 1.0, 0.5},
      // Mode 1 counts a storey above the top storey too.
      {1, 0, 0, 37.28 / 20.08, 18.64 / 20.08, 1.0, 0.5},
      // Storey factors 2.15, 1.43 on the 算定用 areas 8 and 1.34 (moments
      // 16, 8 and 1.34, 0.67): x0 = (34.4 + 1.9162) / (17.2 + 1.9162),
      // y0 = (17.2 + 0.9581) / (17.2 + 1.9162).
      {0, 0, 1, 36.3162 / 19.1162, 18.1581 / 19.1162, 1.0, 0.5},
      // One storey, 重い: factor 2.0 on the 1F, 0 above: x0 = 32 / 16.
      {0, 1, 0, 2.0, 1.0, 0.0, 0.0},
      // A mode outside 0..2 weighs nothing.
      {7, 0, 1, 0.0, 0.0, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    d->settings.JushinMode = c.jushinMode;
    d->model.Omosa[0] = c.omosa;
    d->model.TopStorey[0] = c.top;
    d->results.JushinX[0][0] = 99;  // not kept from an earlier run
    Run();
    SCOPED_TRACE(testing::Message() << "mode " << c.jushinMode << " top " << c.top);
    const Results& r = d->results;
    EXPECT_NEAR(r.JushinX[0][0], c.x0, 1e-12);
    EXPECT_NEAR(r.JushinY[0][0], c.y0, 1e-12);
    EXPECT_NEAR(r.JushinX[0][1], c.x1, 1e-12);
    EXPECT_NEAR(r.JushinY[0][1], c.y1, 1e-12);
    EXPECT_EQ(r.JushinSnowX[0][0], r.JushinX[0][0]);
    EXPECT_EQ(r.JushinSnowY[0][1], r.JushinY[0][1]);
    // Nothing from the 3F up: (0, 0).
    EXPECT_EQ(r.JushinX[0][2], 0.0);
    EXPECT_EQ(r.JushinY[0][2], 0.0);
  }
}

TEST_F(LoadsTest, SumsStartFromZeroOnEveryRunForEveryPlan) {
  AddYukaRect(*d, 2, 1, 0, 0, 2, 3, 0);
  // Values earlier runs of the later steps left, each with the span of
  // lines that step widens where it writes.
  Results& r = d->results;
  r.YukaAxisLoad[3][1][0][5][2] = 7;
  r.ResultsUsed[1][0].lines.Add(5, 5);
  r.LineForce[0][0][0][1][1] = 7;
  r.LineForce[2][0][0][1][1] = 7;  // a snow block: not this step's
  r.ResultsUsed[0][0].lineForce.Add(1, 1);
  r.LineForce[5][2][2][1][1] = 7;
  r.ResultsUsed[2][2].lineForce.Add(1, 1);
  r.YukaAxisSum[4][1][0][3] = 7;
  r.ResultsUsed[1][0].bands.Add(3, 4);
  Run();
  // Every plan is computed, whatever the plan shown.
  EXPECT_NEAR(d->results.ShindanYukamen[2][1], 6.0, kLoadsTol);
  const double first = d->results.YukaJuuryou[2][1];
  Run();
  EXPECT_EQ(d->results.YukaJuuryou[2][1], first);
  EXPECT_EQ(d->results.YukaAxisLoad[3][1][0][5][2], 0.0);
  EXPECT_EQ(d->results.LineForce[0][0][0][1][1], 0.0);
  EXPECT_EQ(d->results.LineForce[5][2][2][1][1], 0.0);
  EXPECT_EQ(d->results.LineForce[2][0][0][1][1], 7.0);
  EXPECT_EQ(d->results.YukaAxisSum[4][1][0][3], 0.0);

  d->model.YukaRect.count[2][1] = 0;
  Run();
  EXPECT_EQ(d->results.ShindanYukamen[2][1], 0.0);
  EXPECT_EQ(d->results.YukaJuuryou[2][1], 0.0);
  EXPECT_EQ(d->results.YukaAxisSum[0][2][1][0], 0.0);
  // Every band the floor covered before is empty again.
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(d->results.YukaAxisSum[0][2][1][k], 0.0) << k;
    EXPECT_EQ(d->results.YukaAxisSum[1][2][1][k], 0.0) << k;
  }
}

TEST_F(LoadsTest, ElementsOffTheGridCountNothing) {
  AddYukaRect(*d, 0, 0, 0, 0, 250, 3, 0);
  AddYukaTri(*d, 0, 0, 0, 0, 2, -1, 0, 3, 0);
  d->results.YukaElemCalc.Rect[0][0][0].Area = 5;
  Run();
  EXPECT_EQ(Rect(0, 0, 0).Area, 0.0);
  EXPECT_EQ(Tri(0, 0, 0).Weight, 0.0);
  EXPECT_EQ(d->results.ShindanYukamen[0][0], 0.0);
}

}  // namespace
}  // namespace vk
