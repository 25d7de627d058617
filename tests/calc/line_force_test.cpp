// Line demands with the eccentricity factor Ce or the torsion factor α,
// and the stiffness ratio Rs with its factor G. Expected values are worked
// by hand in the comments.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "calc/rigidity.h"
#include "rigidity_fixture.h"

namespace vk {
namespace {

using test::RigidityFixture;
using test::WallSpec;

constexpr double kLineForceTol = 1e-9;

// ---- Ce ------------------------------------------------------------------

struct CeCase {
  double re;
  int options;
  double ce;
};

class Ce : public ::testing::TestWithParam<CeCase> {};

TEST_P(Ce, FactorUnderEachLimitChoice) {
  EXPECT_NEAR(CeFactor(GetParam().re, GetParam().options), GetParam().ce, kLineForceTol);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, Ce,
    ::testing::Values(
        CeCase{0.12, 0, 1.0},   // 0.4 + 0.5 = 0.9, raised to 1.0
        CeCase{0.36, 0, 1.5},   // 1.2 + 0.5 = 1.7, lowered to 1.5
        CeCase{0.24, 0, 1.3},   // 0.8 + 0.5, inside the limits
        CeCase{0.12, 16, 1.0},  // lower limit only
        CeCase{0.36, 16, 1.7},
        CeCase{0.12, 32, 0.9},  // upper limit only
        CeCase{0.36, 32, 1.5},
        CeCase{0.12, 48, 0.9},  // no limit
        CeCase{0.36, 48, 1.7},
        CeCase{0.15, 0, 1.0},   // 0.5 + 0.5 exactly, whatever the limits
        CeCase{0.15, 16, 1.0}, CeCase{0.15, 32, 1.0}, CeCase{0.15, 48, 1.0},
        CeCase{0.36, 49, 1.7},  // the other option bits do not matter
        CeCase{0.12, 5, 1.0}));

// ---- Line demands ----------------------------------------------------------

// Layout A: along X at y = 0 (j 10, Kx 4) and y = 4 (j 6, Kx 2); along Y at
// x = 0 (Ky 3) and x = 4 (Ky 1); centre of gravity (2, 2). From the storey
// sums: Xs = 1, Ys = 4/3, K_R = 100/3, Rex = √2/5, Rey = √3/5.
const std::vector<WallSpec> kLineLayoutA = {
    {0, 10, 4, 10, 4, 0}, {0, 6, 4, 6, 2, 0}, {0, 10, 0, 6, 0, 3}, {4, 10, 4, 6, 0, 1}};
// Layout B: along X at y = 0 (j 10, Kx 6) and y = 3 (j 7, Kx 2); along Y at
// x = 0 (Ky 3) and x = 6 (Ky 1); centre of gravity (3, 1). Xs = 1.5,
// Ys = 0.75, ΣKx = 8, ΣKy = 4, K_R = 40.5, Rex = 1/9, Rey = 1.5/√10.125.
const std::vector<WallSpec> kLineLayoutB = {
    {0, 10, 6, 10, 6, 0}, {0, 7, 2, 7, 2, 0}, {0, 10, 0, 7, 0, 3}, {6, 10, 6, 8, 0, 1}};
// Symmetric: X walls Kx 4 at y = 0 and 4, Y walls Ky 2 at x = 0 and 4,
// centre of gravity (2, 2): no eccentricity, Re = 0.
const std::vector<WallSpec> kSymmetric = {
    {0, 10, 4, 10, 4, 0}, {0, 6, 4, 6, 4, 0}, {0, 10, 0, 6, 0, 2}, {4, 10, 4, 6, 0, 2}};
// One X wall on y = 0 and one Y wall on x = 0: both stand on the centre of
// rigidity, so the torsional stiffness is 0.
const std::vector<WallSpec> kNoTorsion = {{0, 10, 4, 10, 4, 0}, {0, 10, 0, 6, 0, 3}};

struct Demand {
  int block, line;
  double value;
};

struct DemandCase {
  std::string name;
  std::vector<WallSpec> walls;
  double jx, jy;
  int options;
  std::vector<Demand> demands;  // every other line of blocks 0 and 1 stays 0
};

void PrintTo(const DemandCase& c, std::ostream* os) { *os << c.name; }

const DemandCase kDemandCases[] = {
    // CeX = √2/5 × 10/3 + 0.5 = 1.4428090; CeY = √3/5 × 10/3 + 0.5 = 1.6547005,
    // lowered to 1.5. Qr = 10.
    {"CeBothLimits", kLineLayoutA, 2, 2, 1,
     {{0, 10, 4.0 / 6 * 1.4428090415820634 * 10},   // 9.6187
      {0, 6, 2.0 / 6 * 1.4428090415820634 * 10},    // 4.8094
      {1, 0, 3.0 / 4 * 1.5 * 10},                   // 11.25
      {1, 4, 1.0 / 4 * 1.5 * 10}}},                 // 3.75
    // No limits: CeY stays 1.6547005.
    {"CeNoLimit", kLineLayoutA, 2, 2, 49,
     {{0, 10, 4.0 / 6 * 1.4428090415820634 * 10},
      {0, 6, 2.0 / 6 * 1.4428090415820634 * 10},
      {1, 0, 3.0 / 4 * 1.6547005383792515 * 10},    // 12.4103
      {1, 4, 1.0 / 4 * 1.6547005383792515 * 10}}},  // 4.1368
    // Layout B: CeX = 1/9 × 10/3 + 0.5 = 0.8703704, raised to 1.0 under the
    // lower limit; CeY = 2.0713, lowered to 1.5 under the upper limit.
    {"CeLowerLimitOnly", kLineLayoutB, 3, 1, 17,
     {{0, 10, 6.0 / 8 * 1.0 * 10},
      {0, 7, 2.0 / 8 * 1.0 * 10},
      {1, 0, 3.0 / 4 * (1.5 / std::sqrt(10.125) * 10 / 3 + 0.5) * 10},
      {1, 6, 1.0 / 4 * (1.5 / std::sqrt(10.125) * 10 / 3 + 0.5) * 10}}},
    {"CeUpperLimitOnly", kLineLayoutB, 3, 1, 33,
     {{0, 10, 6.0 / 8 * (10.0 / 27 + 0.5) * 10},  // 6.5278
      {0, 7, 2.0 / 8 * (10.0 / 27 + 0.5) * 10},   // 2.1759
      {1, 0, 3.0 / 4 * 1.5 * 10},
      {1, 6, 1.0 / 4 * 1.5 * 10}}},
    // Torsion factor, layout A: tX = (2 − 4/3) × 6 / (100/3) = 0.12,
    // tY = (2 − 1) × 4 / (100/3) = 0.12.
    //   y = 0: (0 − 4/3) × 0.12 + 1 = 0.84 → 1.0;  y = 4: (8/3) × 0.12 + 1 = 1.32
    //   x = 0: (0 − 1) × 0.12 + 1 = 0.88 → 1.0;    x = 4: 3 × 0.12 + 1 = 1.36
    {"TorsionFactor", kLineLayoutA, 2, 2, 5,
     {{0, 10, 4.0 / 6 * 1.0 * 10},     // 6.6667
      {0, 6, 2.0 / 6 * 1.32 * 10},     // 4.4
      {1, 0, 3.0 / 4 * 1.0 * 10},      // 7.5
      {1, 4, 1.0 / 4 * 1.36 * 10}}},   // 3.4
    // Torsion factor, layout B, both limits: Rex = 1/9 < 0.15, so tX = 0 and
    // every Y line takes 1.0. tY = (3 − 1.5) × 4 / 40.5 = 0.148148:
    //   x = 0: 1 − 1.5 × 0.148148 = 0.7778 → 1.0;  x = 6: 1 + 4.5 × 0.148148 = 1.6667
    {"TorsionSmallRatioBothLimits", kLineLayoutB, 3, 1, 5,
     {{0, 10, 6.0 / 8 * 10},
      {0, 7, 2.0 / 8 * 10},
      {1, 0, 3.0 / 4 * 10},
      {1, 6, 1.0 / 4 * (1 + 4.5 * 6 / 40.5) * 10}}},
    // The same without limits: tX = (1 − 0.75) × 8 / 40.5 = 0.0493827.
    //   y = 0: 1 − 0.75 × 0.0493827 = 0.963 → 1.0;  y = 3: 1 + 2.25 × 0.0493827 = 1.1111
    {"TorsionSmallRatioNoLimit", kLineLayoutB, 3, 1, 53,
     {{0, 10, 6.0 / 8 * 10},
      {0, 7, 2.0 / 8 * (1 + 2.25 * 2 / 40.5) * 10},  // 2.7778
      {1, 0, 3.0 / 4 * 10},
      {1, 6, 1.0 / 4 * (1 + 4.5 * 6 / 40.5) * 10}}},
    // Upper limit only: the small ratio does not zero tX either.
    {"TorsionSmallRatioUpperLimitOnly", kLineLayoutB, 3, 1, 37,
     {{0, 10, 6.0 / 8 * 10},
      {0, 7, 2.0 / 8 * (1 + 2.25 * 2 / 40.5) * 10},
      {1, 0, 3.0 / 4 * 10},
      {1, 6, 1.0 / 4 * (1 + 4.5 * 6 / 40.5) * 10}}},
    // Torsion option with K_R = 0 and nonzero storey stiffness: α = 1 on every
    // line, whole Qr on the only line of each direction.
    {"TorsionWithoutTorsionalStiffness", kNoTorsion, 2, 2, 5, {{0, 10, 10}, {1, 0, 10}}},
    {"TorsionWithoutTorsionalStiffnessNoLimit", kNoTorsion, 2, 2, 53, {{0, 10, 10}, {1, 0, 10}}},
};

class LineDemand : public RigidityFixture, public ::testing::WithParamInterface<DemandCase> {};

TEST_P(LineDemand, SharesQrByLineStiffnessTimesFactor) {
  const DemandCase& k = GetParam();
  d->settings.HenshinOptions = k.options;
  for (const WallSpec& w : k.walls) Wall(0, w);
  Jushin(0, k.jx, k.jy);
  R().HitsuyouTairyoku[0][p][0] = 10;
  Range(0, 0, 6, 6, 10);
  CalcStoreyRigidity(*d);
  for (int c = 0; c < StoreyCaseCount; ++c) {
    for (int block : {LF_DemandX, LF_DemandY}) {
      for (int line = 0; line < LineCount; ++line) {
        double expected = 0;
        for (const Demand& e : k.demands)
          if (e.block == block && e.line == line) expected = e.value;
        ASSERT_NEAR(R().LineForce[block][p][0][line][c], expected, kLineForceTol)
            << "case " << c << " block " << block << " line " << line;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Options, LineDemand, ::testing::ValuesIn(kDemandCases),
                         [](const auto& info) { return info.param.name; });

using LineDemandRange = RigidityFixture;

// Only the lines inside the storey's extent get a demand; a direction
// without stiffness gets none.
TEST_F(LineDemandRange, LinesOutsideTheStoreyAndEmptyDirectionsStayZero) {
  for (const WallSpec& w : {WallSpec{0, 10, 4, 10, 4, 0}, WallSpec{0, 6, 4, 6, 2, 0}}) Wall(0, w);
  Jushin(0, 2, 4.0 / 3);  // on the centre of rigidity: Rex = 0, CeX = 1.0
  R().HitsuyouTairyoku[0][p][0] = 12;
  Range(0, 0, 4, 7, 10);  // Y lines 7..10: line 6 lies outside
  CalcStoreyRigidity(*d);
  EXPECT_NEAR(R().LineForce[LF_DemandX][p][0][10][0], 4.0 / 6 * 12, kLineForceTol);  // 8
  EXPECT_EQ(R().LineForce[LF_DemandX][p][0][6][0], 0);
  EXPECT_EQ(R().LineForce[LF_StiffnessX][p][0][6][0], 2);
  for (int i = 0; i < LineCount; ++i) EXPECT_EQ(R().LineForce[LF_DemandY][p][0][i][0], 0);
}

// The snow demands take Ce clamped to [1.0, 1.5] whatever the options.
TEST_F(LineDemandRange, SnowDemandsClampCe) {
  d->settings.SnowLoad = 0.26;
  R().HitsuyouTairyoku[0][p][0] = 10;
  R().HitsuyouTairyokuSnow[0][p][0] = 20;
  Range(0, 0, 6, 6, 10);

  // No eccentricity, no limits: the normal CeX is 0.5, the snow one 1.0.
  d->settings.HenshinOptions = 49;
  for (const WallSpec& w : kSymmetric) Wall(0, w);
  Jushin(0, 2, 2);
  CalcStoreyRigidity(*d);
  EXPECT_NEAR(R().LineForce[LF_DemandX][p][0][10][0], 4.0 / 8 * 0.5 * 10, kLineForceTol);   // 2.5
  EXPECT_NEAR(R().LineForce[LF_DemandSnowX][p][0][10][0], 4.0 / 8 * 1.0 * 20, kLineForceTol);  // 10
  EXPECT_NEAR(R().LineForce[LF_DemandSnowY][p][0][4][0], 2.0 / 4 * 1.0 * 20, kLineForceTol);   // 10

  // Layout A with the torsion option and no limits: the snow set still uses
  // Ce, with CeY = 1.6547 lowered to 1.5.
  d->model.Kabe.count[p][0] = 0;
  d->settings.HenshinOptions = 53;
  for (const WallSpec& w : kLineLayoutA) Wall(0, w);
  CalcStoreyRigidity(*d);
  EXPECT_NEAR(R().LineForce[LF_DemandSnowX][p][0][10][3], 4.0 / 6 * 1.4428090415820634 * 20,
              kLineForceTol);                                                                  // 19.2375
  EXPECT_NEAR(R().LineForce[LF_DemandSnowY][p][0][0][3], 3.0 / 4 * 1.5 * 20, kLineForceTol);  // 22.5
  EXPECT_NEAR(R().LineForce[LF_DemandSnowY][p][0][4][3], 1.0 / 4 * 1.5 * 20, kLineForceTol);  // 7.5
  // The normal set took the torsion factor: x = 4 gets 1.36.
  EXPECT_NEAR(R().LineForce[LF_DemandY][p][0][4][3], 1.0 / 4 * 1.36 * 10, kLineForceTol);

  // Repaints give the same snow demands: the snow line stiffness does not
  // pile up from run to run.
  CalcStoreyRigidity(*d);
  EXPECT_NEAR(R().LineForce[LF_StiffnessSnowX][p][0][10][3], 4, kLineForceTol);
  EXPECT_NEAR(R().LineForce[LF_DemandSnowX][p][0][10][3], 4.0 / 6 * 1.4428090415820634 * 20,
              kLineForceTol);
}

// ---- Stiffness ratio ------------------------------------------------------

struct RatioCase {
  std::string name;
  int top;
  double qr[3];
  double rs[3][StoreyCaseCount];  // rs = ΣK / Qr to set up, per storey and case
  int variant;
  double mean;
  double ratio[3];
  double factor[3];
};

void PrintTo(const RatioCase& c, std::ostream* os) { *os << c.name; }

const RatioCase kRatioCases[] = {
    // One storey: the mean is rs itself, Rs = 1, G = 1.
    {"OneStorey", 0, {10, 0, 0}, {{0.5, 0.5, 0.5, 0.5, 0.5}}, 0, 0.5, {1, 0, 0}, {1, 1, 1}},
    // rs 2 and 1: mean 1.5, Rs = 4/3 and 2/3, both at least 0.6 → G = 1.
    {"TwoStoreys", 1, {10, 5, 0}, {{2, 2, 2, 2, 2}, {1, 1, 1, 1, 1}}, 0, 1.5,
     {4.0 / 3, 2.0 / 3, 0}, {1, 1, 1}},
    // rs 0.3 and 1.7: mean 1, Rs = 0.3 → G = 1 / (2 − 0.3/0.6) = 2/3.
    {"SoftStorey", 1, {10, 10, 0}, {{0.3, 0.3, 0.3, 0.3, 0.3}, {1.7, 1.7, 1.7, 1.7, 1.7}}, 0,
     1.0, {0.3, 1.7, 0}, {2.0 / 3, 1, 1}},
    // Variant 3 puts storey 0 in case 1 and storey 1 in case 2: mean =
    // (rs0[1] 2 + rs1[2] 3) / 2 = 2.5; storey 1's own rs takes case 1 (the
    // first row's case): Rs = 1 / 2.5 = 0.4 → G = 1 / (2 − 0.4/0.6) = 0.75;
    // storey 0: 2 / 2.5 = 0.8 → G = 1.
    {"VariantMixesCases", 1, {10, 10, 0}, {{9, 2, 7, 7, 7}, {9, 1, 3, 7, 7}}, 3, 2.5,
     {0.8, 0.4, 0}, {1, 0.75, 1}},
    // Three storeys, variant 16 (case 4 everywhere): rs 1, 2, 3 → mean 2.
    {"ThreeStoreys", 2, {10, 10, 10}, {{0, 0, 0, 0, 1}, {0, 0, 0, 0, 2}, {0, 0, 0, 0, 3}}, 16,
     2.0, {0.5, 1.0, 1.5}, {1 / (2 - 0.5 / 0.6), 1, 1}},
    // Qr = 0 on storey 0 leaves its rs at 0: mean (0 + 1) / 2 = 0.5, Rs 0 →
    // G = 1/2; storey 1: Rs 2 → G 1.
    {"NoRequiredStrength", 1, {0, 10, 0}, {{0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}}, 0, 0.5, {0, 2, 0},
     {0.5, 1, 1}},
    // No stiffness anywhere: the mean is 0; Rs is 0 and G is 1.
    {"NoStiffness", 1, {10, 10, 0}, {}, 0, 0, {0, 0, 0}, {1, 1, 1}},
};

class StiffnessRatio : public RigidityFixture, public ::testing::WithParamInterface<RatioCase> {};

TEST_P(StiffnessRatio, RsAndG) {
  const RatioCase& k = GetParam();
  d->model.TopStorey[p] = k.top;
  for (int s = 0; s < 3; ++s) {
    R().HitsuyouTairyoku[0][p][s] = k.qr[s];
    for (int c = 0; c < StoreyCaseCount; ++c) {
      // A sum that gives the wanted rs; with Qr = 0 any sum gives rs 0.
      const double sum = k.qr[s] != 0 ? k.rs[s][c] * k.qr[s] : 5.0;
      R().GouseiSumX[p][s][c] = sum;
      R().GouseiSumY[p][s][c] = 2 * sum;
    }
  }
  // Values an earlier run left.
  for (int s = 0; s < 3; ++s)
    for (int v = 0; v < VariantCount; ++v) {
      R().GouseiRitsuX[p][s][v] = 0.123;
      R().FsFactorX[p][s][v] = 0.123;
    }
  CalcGouseiRitsu(*d);
  const int v = k.variant;
  EXPECT_NEAR(R().InvDriftAvgX[p][v], k.mean, kLineForceTol);
  EXPECT_NEAR(R().InvDriftAvgY[p][v], 2 * k.mean, kLineForceTol);
  for (int s = 0; s < 3; ++s) {
    SCOPED_TRACE(s);
    EXPECT_NEAR(R().GouseiRitsuX[p][s][v], k.ratio[s], kLineForceTol);
    EXPECT_NEAR(R().FsFactorX[p][s][v], k.factor[s], kLineForceTol);
    // Y sums are twice the X sums: the same ratios.
    EXPECT_NEAR(R().GouseiRitsuY[p][s][v], k.ratio[s], kLineForceTol);
    EXPECT_NEAR(R().FsFactorY[p][s][v], k.factor[s], kLineForceTol);
  }
}

INSTANTIATE_TEST_SUITE_P(Storeys, StiffnessRatio, ::testing::ValuesIn(kRatioCases),
                         [](const auto& info) { return info.param.name; });

using StiffnessRatioSnow = RigidityFixture;

TEST_F(StiffnessRatioSnow, SnowSetUsesSnowSumsAndSnowQr) {
  d->model.TopStorey[p] = 1;
  R().HitsuyouTairyokuSnow[0][p][0] = 10;
  R().HitsuyouTairyokuSnow[0][p][1] = 20;
  for (int c = 0; c < StoreyCaseCount; ++c) {
    R().GouseiSumSnowX[p][0][c] = 3;   // rs 0.3
    R().GouseiSumSnowX[p][1][c] = 34;  // rs 1.7
  }
  CalcGouseiRitsu(*d);
  EXPECT_NEAR(R().InvDriftSnowX[p][1][2], 1.7, kLineForceTol);
  EXPECT_NEAR(R().InvDriftAvgSnowX[p][5], 1.0, kLineForceTol);
  EXPECT_NEAR(R().GouseiRitsuSnowX[p][0][5], 0.3, kLineForceTol);
  EXPECT_NEAR(R().FsFactorSnowX[p][0][5], 2.0 / 3, kLineForceTol);
}

// Without snow the snow ratios are written too: no value of an earlier
// house survives into the snow scores.
TEST_F(StiffnessRatioSnow, WithoutSnowTheSnowFactorIsOne) {
  d->model.TopStorey[p] = 1;
  for (int s = 0; s < 3; ++s)
    for (int v = 0; v < VariantCount; ++v) {
      R().FsFactorSnowX[p][s][v] = 0.5;
      R().FsFactorSnowY[p][s][v] = 0.5;
      R().GouseiRitsuSnowY[p][s][v] = 0.1;
    }
  R().InvDriftSnowX[p][0][0] = 7;
  R().HitsuyouTairyokuSnow[0][p][0] = 10;
  for (const WallSpec& w : kLineLayoutA) Wall(0, w);
  Range(0, 0, 4, 6, 10);
  CalcStoreyRigidity(*d);  // SnowLoad is 0
  EXPECT_EQ(R().InvDriftSnowX[p][0][0], 0);
  for (int s = 0; s < 3; ++s)
    for (int v = 0; v < VariantCount; ++v) {
      EXPECT_EQ(R().FsFactorSnowX[p][s][v], 1.0);
      EXPECT_EQ(R().FsFactorSnowY[p][s][v], 1.0);
      EXPECT_EQ(R().GouseiRitsuSnowY[p][s][v], 0.0);
    }
}

TEST(FsFactorOf, Formula) {
  EXPECT_DOUBLE_EQ(FsFactor(0.6), 1.0);
  EXPECT_DOUBLE_EQ(FsFactor(1.4), 1.0);
  EXPECT_NEAR(FsFactor(0.3), 1 / 1.5, kLineForceTol);  // 1 / (2 − 0.5)
  EXPECT_NEAR(FsFactor(0.0), 0.5, kLineForceTol);      // 1 / 2
  EXPECT_NEAR(FsFactor(0.45), 1 / 1.25, kLineForceTol);  // 1 / (2 − 0.75)
}

}  // namespace
}  // namespace vk
