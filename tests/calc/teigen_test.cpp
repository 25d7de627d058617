#include <gtest/gtest.h>

#include <ostream>

#include "calc/chain.h"
#include "calc/evaluation.h"
#include "eval_fixture.h"

namespace vk {
namespace {

using test::AddFloorSpecRect;
using test::AddFloorSpecTri;
using test::ExpectAllVariants;
using test::MakeEvalDocument;

// ---- E by the eccentricity table -------------------------------------------

struct EccCase {
  double re;
  double mean;
  double expected;
};

void PrintTo(const EccCase& c, std::ostream* os) { *os << "Re " << c.re << " m " << c.mean; }

class EccentricityTable : public ::testing::TestWithParam<EccCase> {};

TEST_P(EccentricityTable, GivesTheTableValue) {
  const EccCase& c = GetParam();
  EXPECT_NEAR(HaichiFactorByEccentricity(c.re, c.mean), c.expected, 1e-12)
      << "Re " << c.re << " m " << c.mean;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, EccentricityTable,
    ::testing::Values(
        // Re < 0.15: no reduction in any column.
        EccCase{0.0, 1.2, 1.0}, EccCase{0.1499, 0.7, 1.0}, EccCase{0.14, 0.0, 1.0},
        // Re = 0.15 falls into the second row: k = 3.33 x 0.15 + 0.5 = 0.9995, 1/k.
        EccCase{0.15, 1.2, 1.0 / 0.9995}, EccCase{0.15, 0.0, 1.0 / 0.9995},
        // Re = 0.2: k = 1.166, 1/k in every column.
        EccCase{0.2, 1.0, 1.0 / 1.166}, EccCase{0.2, 0.3, 1.0 / 1.166},
        // Re = 0.4: k = 1.832; (3.3 − 0.4)/(3k) = 2.9/5.496, (2.3 − 0.4)/(2k) = 1.9/3.664,
        // (3.6 − 0.8)/(3k) = 2.8/5.496. m exactly 1.0 and 0.5 take the better column.
        EccCase{0.4, 1.0, 2.9 / 5.496}, EccCase{0.4, 0.9999, 1.9 / 3.664},
        EccCase{0.4, 0.5, 1.9 / 3.664}, EccCase{0.4, 0.4999, 2.8 / 5.496},
        // Re = 0.3 starts the third row; the table is continuous there:
        // k = 1.499, 3/(3k) = 2/(2k) = 3/(3k) = 1/1.499.
        EccCase{0.3, 1.5, 3.0 / 4.497}, EccCase{0.3, 0.6, 2.0 / 2.998},
        EccCase{0.3, 0.2, 3.0 / 4.497},
        // Re = 0.45 falls into the fourth row: (3.3 − 0.45)/6 = 0.475, (2.3 − 0.45)/4 = 0.4625,
        // (3.6 − 0.9)/6 = 0.45 (the third row would give 2.85/5.9955 = 0.47536).
        EccCase{0.45, 1.0, 0.475}, EccCase{0.45, 0.5, 0.4625}, EccCase{0.45, 0.1, 0.45},
        // Re = 0.5: 2.8/6, 1.8/4, 2.6/6.
        EccCase{0.5, 2.0, 2.8 / 6.0}, EccCase{0.5, 0.75, 0.45}, EccCase{0.5, 0.0, 2.6 / 6.0},
        // Re ≥ 0.6: 0.45, 0.425, 0.4 (continuous with the fourth row at 0.6).
        EccCase{0.6, 1.0, 0.45}, EccCase{0.6, 0.5, 0.425}, EccCase{0.6, 0.49, 0.4},
        EccCase{99.99, 1.0, 0.45}, EccCase{99.99, 0.5, 0.425}, EccCase{99.99, 0.0, 0.4}));

// ---- E by the four-division method -------------------------------------------

struct QuarterCase {
  double a, b;
  int floorClass;
  double expected;
};

void PrintTo(const QuarterCase& c, std::ostream* os) {
  *os << c.a << " " << c.b << " class " << c.floorClass;
}

class QuarterFactor : public ::testing::TestWithParam<QuarterCase> {};

TEST_P(QuarterFactor, CombinesEOneAndEThreeByFloorClass) {
  const QuarterCase& c = GetParam();
  EXPECT_NEAR(HaichiFactorByQuarters(c.a, c.b, c.floorClass), c.expected, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Ratios, QuarterFactor,
    ::testing::Values(
        // s = 0.4, l = 1.0: EⅠ = 1.4/1/2 = 0.7, EⅢ = 1.4/2.5 = 0.56, class Ⅱ (0.7 + 0.56)/2.
        QuarterCase{0.4, 1.0, 0, 0.7}, QuarterCase{1.0, 0.4, 1, 0.63},
        QuarterCase{0.4, 1.0, 2, 0.56},
        // Both sides satisfied: no reduction whatever the class.
        QuarterCase{1.0, 1.0, 2, 1.0}, QuarterCase{3.0, 1.2, 1, 1.0},
        // No strength on either side: EⅠ = 1.0, EⅢ = 0.8.
        QuarterCase{0.0, 0.0, 0, 1.0}, QuarterCase{0.0, 0.0, 1, 0.9}, QuarterCase{0.0, 0.0, 2, 0.8},
        // s/l exactly 0.5: EⅠ = 1.0; EⅢ = 1.2/0.8/2.5 = 0.6.
        QuarterCase{0.4, 0.8, 0, 1.0}, QuarterCase{0.8, 0.4, 2, 0.6}, QuarterCase{0.4, 0.8, 1, 0.8},
        // s = 0.1, l = 2.0: EⅠ = 2.1/2/2 = 0.525, EⅢ = 2.1/2/2.5 = 0.42.
        QuarterCase{0.1, 2.0, 0, 0.525}, QuarterCase{2.0, 0.1, 2, 0.42}));

// ---- Floor class ---------------------------------------------------------------

struct FloorClassCase {
  int kobetsu, zai, hiuchi, fukinuke;
  double mean;
  bool voidFlag;
  int expected;
};

void PrintTo(const FloorClassCase& c, std::ostream* os) {
  *os << "kobetsu " << c.kobetsu << " zai " << c.zai << " hiuchi " << c.hiuchi << " fukinuke "
      << c.fukinuke << " mean " << c.mean << " void " << c.voidFlag;
}

class FloorClass : public ::testing::TestWithParam<FloorClassCase> {};

TEST_P(FloorClass, FollowsTheFloorSettings) {
  const FloorClassCase& c = GetParam();
  Settings st;
  st.YukaKobetsu = c.kobetsu;
  st.YukaZai = c.zai;
  st.YukaHiuchi = c.hiuchi;
  st.Fukinuke = c.fukinuke;
  EXPECT_EQ(FloorClassOf(st, c.mean, c.voidFlag), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, FloorClass,
    ::testing::Values(
        // Individual input: by the mean 床倍率, then +1 for a void.
        FloorClassCase{0, 1, 0, 0, 1.0, false, 0}, FloorClassCase{0, 1, 0, 0, 0.99, false, 1},
        FloorClassCase{0, 1, 0, 0, 0.63, false, 1}, FloorClassCase{0, 1, 0, 0, 0.6299, false, 2},
        FloorClassCase{0, 1, 0, 0, 0.0, false, 2}, FloorClassCase{0, 1, 0, 0, 1.0, true, 1},
        FloorClassCase{0, 1, 0, 1, 1.0, false, 1}, FloorClassCase{0, 1, 0, 1, 0.7, true, 2},
        FloorClassCase{0, 1, 0, 1, 0.0, true, 2},
        // Overall input: 全て合板 Ⅰ, otherwise Ⅱ, Ⅲ without 火打ち; +1 for 吹抜け.
        FloorClassCase{1, 0, 0, 0, 0.0, false, 0}, FloorClassCase{1, 0, 0, 1, 0.0, false, 1},
        FloorClassCase{1, 1, 1, 0, 0.0, false, 1}, FloorClassCase{1, 1, 0, 0, 0.0, false, 2},
        FloorClassCase{1, 2, 2, 0, 0.0, false, 2}, FloorClassCase{1, 1, 1, 1, 0.0, false, 2},
        FloorClassCase{1, 1, 0, 1, 0.0, true, 2},
        // The void flag does not count with overall input.
        FloorClassCase{1, 0, 0, 0, 0.0, true, 0}));

// ---- D -------------------------------------------------------------------------

TEST(KaikouFactor, FromTheOuterWallsOfEachDirection) {
  auto d = MakeEvalDocument();
  Results& r = d->results;
  d->settings.KaikouMode = 1;
  // Sides y-min, y-max, x-min, x-max.
  const double len[4] = {10, 8, 6, 5};
  const double mukaikou[4] = {6, 2, 3, 5};
  for (int k = 0; k < 4; ++k) {
    r.GaishuKabeLength[k][0][0] = len[k];
    r.GaishuMukaikouLength[k][0][0] = mukaikou[k];
  }
  CalcTeigenKeisuu(*d);
  // X from the x-min and x-max sides: 0.25 − 0.2 × min(3/6, 5/5) = 0.15.
  EXPECT_NEAR(r.KaikouFactorX[0][0], 0.15, 1e-12);
  // Y from the y-min and y-max sides: 0.25 − 0.2 × min(6/10, 2/8) = 0.2.
  EXPECT_NEAR(r.KaikouFactorY[0][0], 0.2, 1e-12);

  // An outer side without walls: D is 0, not the value of the run before.
  r.GaishuKabeLength[3][0][0] = 0.0;
  CalcTeigenKeisuu(*d);
  EXPECT_EQ(r.KaikouFactorX[0][0], 0.0);
  EXPECT_NEAR(r.KaikouFactorY[0][0], 0.2, 1e-12);

  // 有開口壁長による算定: D = 0.
  d->settings.KaikouMode = 0;
  CalcTeigenKeisuu(*d);
  EXPECT_EQ(r.KaikouFactorY[0][0], 0.0);
}

// ---- Floor capacity ---------------------------------------------------------------

TEST(FloorCapacity, RectangleFillsTheBandsItSpans) {
  auto d = MakeEvalDocument();
  Results& r = d->results;
  // Spec row 3 (1.0) with horizontal brace row 2 (+0.5): f = 1.5; corners
  // given in reverse order.
  AddFloorSpecRect(*d, 0, 0, 5, 3, 2, 1, 2 * 32 + 3);
  CalcTeigenKeisuu(*d);
  // a = 3, b = 2: area 6, capacity 9, mean 1.5.
  EXPECT_DOUBLE_EQ(r.YukaShiyouElemCalc[0][0][0][0], 6.0);
  EXPECT_DOUBLE_EQ(r.YukaShiyouElemCalc[1][0][0][0], 9.0);
  EXPECT_DOUBLE_EQ(r.YukaShiyouAreaSum[0][0], 6.0);
  EXPECT_DOUBLE_EQ(r.YukaShiyouCapSum[0][0], 9.0);
  EXPECT_DOUBLE_EQ(r.YukaBairitsuAvg[0][0], 1.5);
  // X bands 2, 3, 4 get b × f = 3 at both ends; band 5 and band 1 nothing.
  for (int i : {2, 3, 4}) {
    EXPECT_DOUBLE_EQ(r.YukaAxisSum[4][0][0][i], 3.0) << i;
    EXPECT_DOUBLE_EQ(r.YukaAxisSum[5][0][0][i], 3.0) << i;
  }
  EXPECT_EQ(r.YukaAxisSum[4][0][0][5], 0.0);
  EXPECT_EQ(r.YukaAxisSum[4][0][0][1], 0.0);
  // Y bands 1 and 2 get a × f = 4.5.
  for (int j : {1, 2}) {
    EXPECT_DOUBLE_EQ(r.YukaAxisSum[2][0][0][j], 4.5) << j;
    EXPECT_DOUBLE_EQ(r.YukaAxisSum[3][0][0][j], 4.5) << j;
  }
  EXPECT_EQ(r.YukaAxisSum[2][0][0][3], 0.0);

  // A second run gives the same sums, not twice them.
  CalcTeigenKeisuu(*d);
  EXPECT_DOUBLE_EQ(r.YukaAxisSum[4][0][0][3], 3.0);
}

TEST(FloorCapacity, ARunLeavesNoBandOfTheFloorsBefore) {
  auto d = MakeEvalDocument();
  Results& r = d->results;
  // A rectangle over X bands 2..7 and Y bands 1..5 and a triangle beside it.
  AddFloorSpecRect(*d, 0, 0, 2, 1, 8, 6, 3);
  AddFloorSpecTri(*d, 0, 0, 10, 0, 10, 4, 14, 0, 1);
  CalcTeigenKeisuu(*d);
  ASSERT_GT(r.YukaAxisSum[4][0][0][12], 0.0);
  // Then only a small rectangle on other lines: every band of the floors
  // before reads 0 again, with no load step in between.
  d->model.YukaShiyouRect.count[0][0] = 0;
  d->model.YukaShiyouTri.count[0][0] = 0;
  AddFloorSpecRect(*d, 0, 0, 20, 20, 21, 22, 3);
  CalcTeigenKeisuu(*d);
  for (int b = 2; b < 6; ++b)
    for (int k = 0; k < LineCount; ++k) {
      const bool now = (b >= 4 && k == 20) || (b < 4 && (k == 20 || k == 21));
      if (now)
        EXPECT_DOUBLE_EQ(r.YukaAxisSum[b][0][0][k], b >= 4 ? 2.0 : 1.0) << b << " " << k;
      else
        EXPECT_EQ(r.YukaAxisSum[b][0][0][k], 0.0) << b << " " << k;
    }
}

TEST(FloorCapacity, TriangleCutsAtEachGridLine) {
  auto d = MakeEvalDocument();
  Results& r = d->results;
  // Corners (2,0), (2,4), (6,0): a side along X line 2 and one along Y line 0.
  AddFloorSpecTri(*d, 0, 0, 2, 0, 2, 4, 6, 0, 1);  // f = 0.5
  CalcTeigenKeisuu(*d);
  EXPECT_DOUBLE_EQ(r.YukaShiyouElemCalc[2][0][0][0], 8.0);  // 4 × 4 / 2
  EXPECT_DOUBLE_EQ(r.YukaShiyouElemCalc[3][0][0][0], 4.0);
  EXPECT_DOUBLE_EQ(r.YukaBairitsuAvg[0][0], 0.5);
  // Cuts across X lines 2..6 are 4, 3, 2, 1, 0 (hypotenuse y = 6 − x):
  // start of band i gets cut(i) × f, end of band i gets cut(i + 1) × f.
  const double start4[] = {2.0, 1.5, 1.0, 0.5};
  const double end5[] = {1.5, 1.0, 0.5, 0.0};
  for (int i = 2; i <= 5; ++i) {
    EXPECT_DOUBLE_EQ(r.YukaAxisSum[4][0][0][i], start4[i - 2]) << i;
    EXPECT_DOUBLE_EQ(r.YukaAxisSum[5][0][0][i], end5[i - 2]) << i;
  }
  // The side along line 2 gives nothing to the band that ends there.
  EXPECT_EQ(r.YukaAxisSum[5][0][0][1], 0.0);
  EXPECT_EQ(r.YukaAxisSum[4][0][0][6], 0.0);
  // Cuts across Y lines 0..4 are 4, 3, 2, 1, 0 (x from 2 to 6 − y).
  const double start2[] = {2.0, 1.5, 1.0, 0.5};
  const double end3[] = {1.5, 1.0, 0.5, 0.0};
  for (int j = 0; j <= 3; ++j) {
    EXPECT_DOUBLE_EQ(r.YukaAxisSum[2][0][0][j], start2[j]) << j;
    EXPECT_DOUBLE_EQ(r.YukaAxisSum[3][0][0][j], end3[j]) << j;
  }
}

TEST(FloorCapacity, PointedTriangleCutsInTheMiddle) {
  auto d = MakeEvalDocument();
  Results& r = d->results;
  // Corners (0,0), (4,2), (2,4) with f = 1.0. Sorted by X index: P1 (0,0),
  // P2 (2,4), P3 (4,2). Lines 0..2 cut between P1P3 (y = x/2) and P1P2
  // (y = 2x): 0, 1.5, 3; lines 2..4 between P3P1 (y = x/2) and P3P2
  // (y = 6 − x): 3, 1.5, 0.
  AddFloorSpecTri(*d, 0, 0, 0, 0, 4, 2, 2, 4, 3);
  CalcTeigenKeisuu(*d);
  // Area = |(4 − 2)(0 − 4) − (0 − 2)(2 − 4)| / 2 = |−8 − 4| / 2 = 6.
  EXPECT_DOUBLE_EQ(r.YukaShiyouElemCalc[2][0][0][0], 6.0);
  const double cuts[] = {0.0, 1.5, 3.0, 1.5, 0.0};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(r.YukaAxisSum[4][0][0][i], cuts[i]) << i;
    EXPECT_DOUBLE_EQ(r.YukaAxisSum[5][0][0][i], cuts[i + 1]) << i;
  }
}

TEST(FloorCapacity, CodesOutsideTheTablesCountNothing) {
  SpecTables t{};
  t.YukaShiyouBai[3] = 1.0;
  t.HiuchiBai[14] = 0.25;
  EXPECT_DOUBLE_EQ(FloorSpecFactor(t, 14 * 32 + 3), 1.25);
  EXPECT_DOUBLE_EQ(FloorSpecFactor(t, 15 * 32 + 3), 1.0);  // brace row 15 does not exist
  EXPECT_DOUBLE_EQ(FloorSpecFactor(t, 22), 0.0);           // spec row 22 does not exist
  EXPECT_DOUBLE_EQ(FloorSpecFactor(t, -1), 0.0);
}

TEST(FloorCapacity, ElementsOffTheGridAreSkipped) {
  auto d = MakeEvalDocument();
  AddFloorSpecRect(*d, 0, 0, 0, 0, 250, 2, 3);
  AddFloorSpecTri(*d, 0, 0, -1, 0, 2, 2, 0, 2, 3);
  CalcTeigenKeisuu(*d);
  EXPECT_EQ(d->results.YukaShiyouAreaSum[0][0], 0.0);
}

// ---- E of a storey, by each path ---------------------------------------------------

TEST(HaichiFactor, EccentricityPathTakesTheCaseOfEachVariant) {
  auto d = MakeEvalDocument();
  Results& r = d->results;
  AddFloorSpecRect(*d, 0, 0, 0, 0, 4, 4, 2);  // mean 0.3: last column
  const double re[5] = {0.1, 0.2, 0.4, 0.5, 0.7};
  for (int c = 0; c < 5; ++c) {
    r.HenshinRitsuX[0][0][c] = re[c];
    r.HenshinRitsuY[0][0][c] = re[4 - c];
    r.HenshinRitsuSnowX[0][0][c] = 0.45;
    r.HenshinRitsuSnowY[0][0][c] = 0.0;
  }
  CalcTeigenKeisuu(*d);
  // Column m < 0.5: 1.0, 1/1.166, 2.8/5.496, 2.6/6, 0.4.
  const double byCase[5] = {1.0, 1.0 / 1.166, 2.8 / 5.496, 2.6 / 6.0, 0.4};
  for (int v = 0; v < VariantCount; ++v) {
    const int c = VariantCaseList[v];
    EXPECT_NEAR(r.HaichiFactorX[0][0][v], byCase[c], 1e-12) << v;
    EXPECT_NEAR(r.HaichiFactorY[0][0][v], byCase[4 - c], 1e-12) << v;
    EXPECT_NEAR(r.HaichiFactorSnowX[0][0][v], 2.7 / 6.0, 1e-12) << v;  // (3.6 − 0.9)/6
    EXPECT_EQ(r.HaichiFactorSnowY[0][0][v], 1.0) << v;
  }
  // Variants 1 to 4 share their case.
  EXPECT_EQ(r.HaichiFactorX[0][0][1], r.HaichiFactorX[0][0][4]);
}

TEST(HaichiFactor, FourDivisionPathUsesTheRegionRatiosAndTheFloorClass) {
  auto d = MakeEvalDocument();
  Results& r = d->results;
  d->settings.ShindanHou = 2;
  d->settings.BalanceMode = 1;
  d->settings.YukaKobetsu = 0;
  AddFloorSpecRect(*d, 0, 0, 0, 0, 4, 4, 3);  // mean 1.0: class Ⅰ, Ⅱ with a void
  for (int k = 1; k <= 4; ++k) {
    r.HitsuyouTairyoku[k][0][0] = 10.0;
    r.HitsuyouTairyokuSnow[k][0][0] = 20.0;
  }
  const double strength[8] = {4, 10, 10, 10, 2, 20, 20, 20};
  for (int b = 0; b < 8; ++b) r.YonbunTairyoku[b][0][0] = strength[b];
  r.HenshinRitsuX[0][0][0] = 0.7;  // not read on this path
  CalcTeigenKeisuu(*d);
  // X: 0.4 and 1.0, class Ⅰ: EⅠ = 0.7. Y: 1.0 and 1.0: 1.0.
  ExpectAllVariants(r.HaichiFactorX, 0, 0, 0.7);
  ExpectAllVariants(r.HaichiFactorY, 0, 0, 1.0);
  // Snow X: 0.1 and 1.0: EⅠ = 1.1/1/2 = 0.55.
  ExpectAllVariants(r.HaichiFactorSnowX, 0, 0, 0.55);
  ExpectAllVariants(r.HaichiFactorSnowY, 0, 0, 1.0);

  // 新耐震木造住宅検証法 takes the same path; 吹抜け raises the class to Ⅱ:
  // X (0.7 + 0.56)/2 = 0.63, snow X (0.55 + 1.1/2.5)/2 = (0.55 + 0.44)/2.
  d->settings.ShindanHou = 3;
  d->settings.Fukinuke = 1;
  CalcTeigenKeisuu(*d);
  ExpectAllVariants(r.HaichiFactorX, 0, 0, 0.63);
  ExpectAllVariants(r.HaichiFactorSnowX, 0, 0, 0.495);

  // 精密診断法 always takes the eccentricity path.
  d->settings.ShindanHou = 1;
  CalcTeigenKeisuu(*d);
  ExpectAllVariants(r.HaichiFactorY, 0, 0, 1.0);
  EXPECT_NEAR(r.HaichiFactorX[0][0][0], 0.45, 1e-12);
}

TEST(HaichiFactor, FourDivisionRegionWithoutRequirementIsNotReduced) {
  auto d = MakeEvalDocument();
  Results& r = d->results;
  d->settings.ShindanHou = 2;
  d->settings.BalanceMode = 1;
  for (int k = 1; k <= 4; ++k) r.HitsuyouTairyoku[k][0][0] = 10.0;
  r.HitsuyouTairyoku[3][0][0] = 0.0;
  for (int b = 0; b < 8; ++b) r.YonbunTairyoku[b][0][0] = 1.0;
  // Whatever an earlier run left, the storey gets a fresh E.
  for (int v = 0; v < VariantCount; ++v) r.HaichiFactorX[0][0][v] = 0.3;
  CalcTeigenKeisuu(*d);
  ExpectAllVariants(r.HaichiFactorX, 0, 0, 1.0);
  ExpectAllVariants(r.HaichiFactorSnowY, 0, 0, 1.0);
}

TEST(HaichiFactor, VoidOnTheUpperStoreyLowersTheFloorClassBelow) {
  for (double voidLength : {4.0, 3.99}) {
    auto d = MakeEvalDocument();
    Results& r = d->results;
    d->model.TopStorey[0] = 1;
    d->settings.ShindanHou = 2;
    d->settings.BalanceMode = 1;
    d->model.ToorishinnX[4] = voidLength;
    AddFloorSpecRect(*d, 0, 1, 0, 0, 4, 1, 0);  // 吹抜 without brace, voidLength × 1 m
    AddFloorSpecRect(*d, 0, 0, 0, 0, 8, 8, 3);  // 1F mean 1.0
    for (int s = 0; s < 2; ++s) {
      for (int k = 1; k <= 4; ++k)
        r.HitsuyouTairyoku[k][0][s] = r.HitsuyouTairyokuSnow[k][0][s] = 10.0;
      const double strength[4] = {4, 10, 10, 10};
      for (int b = 0; b < 4; ++b)
        r.YonbunTairyoku[b][0][s] = r.YonbunTairyoku[b + 4][0][s] = strength[b];
    }
    CalcTeigenKeisuu(*d);
    // 1F: class Ⅰ gives 0.7; raised to Ⅱ by a 4 m void: 0.63.
    const double expected1F = voidLength >= 4.0 ? 0.63 : 0.7;
    ExpectAllVariants(r.HaichiFactorX, 0, 0, expected1F);
    // 2F: mean 0 gives class Ⅲ either way: EⅢ = 0.56.
    ExpectAllVariants(r.HaichiFactorX, 0, 1, 0.56);
  }
}

TEST(HaichiFactor, StoreysAboveTheTopAndOtherPlansAreNotLeftStale) {
  auto d = MakeEvalDocument();
  Results& r = d->results;
  d->view.PlanMode = 1;
  d->model.TopStorey[1] = 0;
  r.HaichiFactorX[1][2][5] = 0.5;   // left by an earlier three-storey house
  r.HaichiFactorX[0][0][0] = 0.77;  // another plan
  CalcTeigenKeisuu(*d);
  EXPECT_EQ(r.HaichiFactorX[1][2][5], 0.0);
  EXPECT_EQ(r.HaichiFactorX[1][0][5], 1.0);
  EXPECT_EQ(r.HaichiFactorX[0][0][0], 0.77);
}

}  // namespace
}  // namespace vk
