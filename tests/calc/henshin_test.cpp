// Storey sums, centre of rigidity, torsional stiffness, elastic radii,
// eccentricity ratios and four-division side sums. Every expected value is
// worked by hand from the wall positions (x = i, y = 10 − j) and the
// stiffnesses set on the walls.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "calc/rigidity.h"
#include "rigidity_fixture.h"

namespace vk {
namespace {

using test::RigidityFixture;
using test::WallSpec;

constexpr double kHenshinTol = 1e-9;

struct EccentricityCase {
  std::string name;
  int options;
  std::vector<WallSpec> walls;
  double jx, jy;
  double xs, ys, ex, ey, ix, iy, kr, rex, rey, ratioX, ratioY;
};

// Walls: along X at y = 0 (Kx 4) and y = 4 (Kx 2); along Y at x = 0 (Ky 3)
// and x = 4 (Ky 1).
const std::vector<WallSpec> kLayoutA = {
    {0, 10, 4, 10, 4, 0}, {0, 6, 4, 6, 2, 0}, {0, 10, 0, 6, 0, 3}, {4, 10, 4, 6, 0, 1}};
const std::vector<WallSpec> kLayoutAXOnly = {{0, 10, 4, 10, 4, 0}, {0, 6, 4, 6, 2, 0}};
const std::vector<WallSpec> kLayoutAYOnly = {{0, 10, 0, 6, 0, 3}, {4, 10, 4, 6, 0, 1}};
// Walls: along X at y = 0 (Kx 6, 6 m) and y = 3 (Kx 2); along Y at x = 0
// (Ky 3) and x = 6 (Ky 1).
const std::vector<WallSpec> kLayoutB = {
    {0, 10, 6, 10, 6, 0}, {0, 7, 2, 7, 2, 0}, {0, 10, 0, 7, 0, 3}, {6, 10, 6, 8, 0, 1}};

void PrintTo(const EccentricityCase& c, std::ostream* os) { *os << c.name; }

const EccentricityCase kEccentricityCases[] = {
    // Layout A, centre of gravity (2, 2):
    //   ΣKx = 6, ΣKx·y = 4·0 + 2·4 = 8 → Ys = 4/3; ΣKy = 4, ΣKy·x = 1·4 → Xs = 1
    //   ex = |2 − 1| = 1, ey = |2 − 4/3| = 2/3
    //   Ix = 3·(0 − 1)² + 1·(4 − 1)² = 12
    //   Iy = 4·(4/3)² + 2·(8/3)² = 64/9 + 128/9 = 64/3, K_R = 100/3
    //   rex = √(100/3 / 6) = 10/√18, rey = √(100/3 / 4) = 5/√3
    //   Rex = (2/3)/(10/√18) = √2/5, Rey = 1/(5/√3) = √3/5
    {"AsymmetricA", 1, kLayoutA, 2, 2, 1.0, 4.0 / 3, 1.0, 2.0 / 3, 12, 64.0 / 3, 100.0 / 3,
     10 / std::sqrt(18.0), 5 / std::sqrt(3.0), std::sqrt(2.0) / 5, std::sqrt(3.0) / 5},
    // Layout B, centre of gravity (3, 1):
    //   ΣKx = 8, ΣKx·y = 2·3 = 6 → Ys = 0.75; ΣKy = 4, ΣKy·x = 1·6 → Xs = 1.5
    //   ex = 1.5, ey = 0.25
    //   Ix = 3·1.5² + 1·4.5² = 6.75 + 20.25 = 27; Iy = 6·0.75² + 2·2.25² = 3.375 + 10.125
    //   = 13.5; K_R = 40.5; rex = √(40.5/8) = 2.25; rey = √(40.5/4) = √10.125
    //   Rex = 0.25/2.25 = 1/9; Rey = 1.5/√10.125
    {"AsymmetricB", 1, kLayoutB, 3, 1, 1.5, 0.75, 1.5, 0.25, 27, 13.5, 40.5, 2.25,
     std::sqrt(10.125), 1.0 / 9, 1.5 / std::sqrt(10.125)},
    // Layout A's X walls only, centre of gravity (2, 2): ΣKy = 0, so Xs = 0 and
    // ex = |2 − 0| = 2; Ys = 4/3, ey = 2/3; Ix = 0, Iy = 64/3 = K_R;
    // rex = √(64/3 / 6) = 8/√18, Rex = (2/3)/(8/√18) = √18/12; rey = 0, so Rey
    // follows the option bit: 99.99 when set, 0.0 when clear.
    {"XOnlyInfinite", 1, kLayoutAXOnly, 2, 2, 0, 4.0 / 3, 2, 2.0 / 3, 0, 64.0 / 3, 64.0 / 3,
     8 / std::sqrt(18.0), 0, std::sqrt(18.0) / 12, 99.99},
    {"XOnlyZero", 0, kLayoutAXOnly, 2, 2, 0, 4.0 / 3, 2, 2.0 / 3, 0, 64.0 / 3, 64.0 / 3,
     8 / std::sqrt(18.0), 0, std::sqrt(18.0) / 12, 0.0},
    {"XOnlyTorsionOptionZero", 4, kLayoutAXOnly, 2, 2, 0, 4.0 / 3, 2, 2.0 / 3, 0, 64.0 / 3,
     64.0 / 3, 8 / std::sqrt(18.0), 0, std::sqrt(18.0) / 12, 0.0},
    {"XOnlyTorsionOptionInfinite", 5, kLayoutAXOnly, 2, 2, 0, 4.0 / 3, 2, 2.0 / 3, 0, 64.0 / 3,
     64.0 / 3, 8 / std::sqrt(18.0), 0, std::sqrt(18.0) / 12, 99.99},
    // Layout A's Y walls only, centre of gravity (2, 2): ΣKx = 0, so Ys = 0
    // and ey = 2; Xs = 1, ex = 1; Ix = 12 = K_R, Iy = 0; rey = √(12/4) = √3,
    // Rey = 1/√3; rex = 0, Rex 99.99 or 0.0.
    {"YOnlyInfinite", 1, kLayoutAYOnly, 2, 2, 1, 0, 1, 2, 12, 0, 12, 0, std::sqrt(3.0), 99.99,
     1 / std::sqrt(3.0)},
    {"YOnlyZero", 48, kLayoutAYOnly, 2, 2, 1, 0, 1, 2, 12, 0, 12, 0, std::sqrt(3.0), 0.0,
     1 / std::sqrt(3.0)},
};

class Eccentricity : public RigidityFixture,
                     public ::testing::WithParamInterface<EccentricityCase> {};

TEST_P(Eccentricity, CentreTorsionRadiiAndRatios) {
  const EccentricityCase& k = GetParam();
  d->settings.HenshinOptions = k.options;
  for (const WallSpec& w : k.walls) Wall(0, w);
  Jushin(0, k.jx, k.jy);
  Range(0, 0, 6, 6, 10);
  CalcStoreyRigidity(*d);
  // The walls carry the same values in every wall case, so every storey
  // case gives the same figures.
  for (int c = 0; c < StoreyCaseCount; ++c) {
    SCOPED_TRACE(c);
    EXPECT_NEAR(R().GoushinX[p][0][c], k.xs, kHenshinTol);
    EXPECT_NEAR(R().GoushinY[p][0][c], k.ys, kHenshinTol);
    EXPECT_NEAR(R().HenshinX[p][0][c], k.ex, kHenshinTol);
    EXPECT_NEAR(R().HenshinY[p][0][c], k.ey, kHenshinTol);
    EXPECT_NEAR(R().NejiriIx[p][0][c], k.ix, kHenshinTol);
    EXPECT_NEAR(R().NejiriIy[p][0][c], k.iy, kHenshinTol);
    EXPECT_NEAR(R().NejiriGousei[p][0][c], k.kr, kHenshinTol);
    EXPECT_NEAR(R().DanryokuHankeiX[p][0][c], k.rex, kHenshinTol);
    EXPECT_NEAR(R().DanryokuHankeiY[p][0][c], k.rey, kHenshinTol);
    EXPECT_NEAR(R().HenshinRitsuX[p][0][c], k.ratioX, kHenshinTol);
    EXPECT_NEAR(R().HenshinRitsuY[p][0][c], k.ratioY, kHenshinTol);
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, Eccentricity, ::testing::ValuesIn(kEccentricityCases),
                         [](const auto& info) { return info.param.name; });

using StoreySums = RigidityFixture;

// Storey case c takes X values from wall case {0,1,2,1,2}[c] and Y values
// from wall case {0,3,3,4,4}[c].
// An X wall on Y line 10 and a Y wall on X line 0, each wall case with
// values of its own: X wall Kx = k + 1, Qx = 10(k + 1), Lx = 0.5(k + 1);
// Y wall Ky = 10(k + 1), Qy = 100(k + 1), Ly = 2(k + 1).
void TwoWallsWithCaseValues(RigidityFixture& f) {
  const int wx = f.Wall(0, {0, 10, 4, 10, 0, 0});
  const int wy = f.Wall(0, {0, 10, 0, 6, 0, 0});
  for (int k = 0; k < WallCaseCount; ++k) {
    f.SetCase(0, wx, k, k + 1, 0, 10.0 * (k + 1), 0, 0.5 * (k + 1), 0);
    f.SetCase(0, wy, k, 0, 10.0 * (k + 1), 0, 100.0 * (k + 1), 0, 2.0 * (k + 1));
  }
  f.Range(0, 0, 4, 6, 10);
}

TEST_F(StoreySums, EachStoreyCaseTakesItsWallCases) {
  TwoWallsWithCaseValues(*this);
  CalcStoreyRigidity(*d);
  struct Row {
    int c;
    double kx, qx, lx, ky, qy, ly;
  };
  const Row rows[] = {
      {0, 1, 10, 0.5, 10, 100, 2},  // wall cases 0 / 0
      {1, 2, 20, 1.0, 40, 400, 8},  // 1 / 3
      {2, 3, 30, 1.5, 40, 400, 8},  // 2 / 3
      {3, 2, 20, 1.0, 50, 500, 10},  // 1 / 4
      {4, 3, 30, 1.5, 50, 500, 10},  // 2 / 4
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.c);
    EXPECT_DOUBLE_EQ(R().GouseiSumX[p][0][row.c], row.kx);
    EXPECT_DOUBLE_EQ(R().TairyokuSumX[p][0][row.c], row.qx);
    EXPECT_DOUBLE_EQ(R().SonzaiKaberyouX[p][0][row.c], row.lx);
    EXPECT_DOUBLE_EQ(R().GouseiSumY[p][0][row.c], row.ky);
    EXPECT_DOUBLE_EQ(R().TairyokuSumY[p][0][row.c], row.qy);
    EXPECT_DOUBLE_EQ(R().SonzaiKaberyouY[p][0][row.c], row.ly);
    // Line stiffness: the X wall on Y line 10, the Y wall on X line 0.
    EXPECT_DOUBLE_EQ(R().LineForce[LF_StiffnessX][p][0][10][row.c], row.kx);
    EXPECT_DOUBLE_EQ(R().LineForce[LF_StiffnessY][p][0][0][row.c], row.ky);
  }
}

// Storey cases that share a wall case but start from different sums (or
// line stiffness) stay apart: each takes its own start plus the walls.
TEST_F(StoreySums, CasesStartingApartAreSummedApart) {
  TwoWallsWithCaseValues(*this);
  for (const bool lineApart : {false, true}) {
    SCOPED_TRACE(lineApart);
    ClearRigidityResults(*d);
    if (lineApart) {
      R().LineForce[LF_StiffnessY][p][0][0][2] = 1000;
      R().ResultsUsed[p][0].lineForce.Add(0, 0);
    } else {
      R().GouseiSumX[p][0][3] = 100;
    }
    CalcStoreySums(*d, 0);
    // Kx of wall case 1 is 2 (storey cases 1 and 3); Ky of wall case 3 is
    // 40 (storey cases 1 and 2).
    EXPECT_EQ(R().GouseiSumX[p][0][1], 2);
    EXPECT_EQ(R().GouseiSumX[p][0][3], lineApart ? 2 : 102);
    EXPECT_EQ(R().LineForce[LF_StiffnessY][p][0][0][1], 40);
    EXPECT_EQ(R().LineForce[LF_StiffnessY][p][0][0][2], lineApart ? 1040 : 40);
    EXPECT_EQ(R().GouseiSumY[p][0][2], 40);
  }
}

// The products Ky·x1 sit in the record of the storey case's X wall case;
// storey cases 1 and 3 share wall case 1, and the later one stays.
TEST_F(StoreySums, LaterStoreyCaseLeavesItsProducts) {
  const int w = Wall(0, {3, 10, 3, 6, 0, 0});  // along Y at x = 3
  const double ky[WallCaseCount] = {5, 7, 9, 1, 2};
  for (int k = 0; k < WallCaseCount; ++k) SetCase(0, w, k, 0, ky[k]);
  Range(0, 0, 4, 6, 10);
  CalcStoreyRigidity(*d);
  EXPECT_DOUBLE_EQ(Prop(0, w, 0).GouseiMomX1, 15);  // case 0: Ky 5 × 3
  EXPECT_DOUBLE_EQ(Prop(0, w, 1).GouseiMomX1, 6);   // case 1 then case 3: Ky(4) 2 × 3
  EXPECT_DOUBLE_EQ(Prop(0, w, 2).GouseiMomX1, 6);   // case 2 then case 4: Ky(4) 2 × 3
  EXPECT_DOUBLE_EQ(Prop(0, w, 3).GouseiMomX1, 0);   // no storey case writes it
  EXPECT_DOUBLE_EQ(Prop(0, w, 4).GouseiMomX1, 0);
  // End coordinates land in record c of every storey case.
  for (int c = 0; c < StoreyCaseCount; ++c) {
    EXPECT_DOUBLE_EQ(Prop(0, w, c).KabeX1, 3);
    EXPECT_DOUBLE_EQ(Prop(0, w, c).KabeY1, 0);
    EXPECT_DOUBLE_EQ(Prop(0, w, c).KabeX2, 3);
    EXPECT_DOUBLE_EQ(Prop(0, w, c).KabeY2, 4);
  }
}

// The torsion takes Kx and Ky from the wall's own record of the storey
// case, while the sums take them through the case map.
TEST_F(StoreySums, TorsionTakesTheWallsOwnRecord) {
  const int a = Wall(0, {0, 10, 0, 6, 0, 1});  // x = 0, Ky 1 in every case
  const int b = Wall(0, {4, 10, 4, 6, 0, 1});  // x = 4
  SetCase(0, b, 3, 0, 3);                       // Ky 3 in wall case 3 only
  Jushin(0, 2, 2);
  Range(0, 0, 4, 6, 10);
  CalcStoreyRigidity(*d);
  // Storey case 3 takes its Y values from wall case 4: ΣKy = 1 + 1,
  // Xs = 4/2 = 2.
  EXPECT_DOUBLE_EQ(R().GoushinX[p][0][3], 2);
  // Torsion from record 3: 1·(0 − 2)² + 3·(4 − 2)² = 4 + 12 = 16.
  EXPECT_DOUBLE_EQ(R().NejiriIx[p][0][3], 16);
  EXPECT_DOUBLE_EQ(Prop(0, b, 3).NejiriX1, 12);
  EXPECT_DOUBLE_EQ(Prop(0, a, 3).KyoriX1, -2);
  EXPECT_DOUBLE_EQ(Prop(0, b, 3).KyoriX1, 2);
  EXPECT_DOUBLE_EQ(Prop(0, b, 3).KyoriY2, 4);  // y2 = 4 − Ys 0
  // Storey case 1 takes Y from wall case 3: ΣKy = 1 + 3, Xs = 12/4 = 3;
  // torsion from record 1: 1·3² + 1·1² = 10.
  EXPECT_DOUBLE_EQ(R().GoushinX[p][0][1], 3);
  EXPECT_DOUBLE_EQ(R().NejiriIx[p][0][1], 10);
  // Storey case 0: Xs = 2, 1·4 + 1·4 = 8.
  EXPECT_DOUBLE_EQ(R().NejiriIx[p][0][0], 8);
}

// A sloping wall from (0, 0) to (2, 2) with Kx = Ky = 2 counts half on each
// of its two lines in each direction.
TEST_F(StoreySums, SlopingWallCountsOnBothLines) {
  const int w = Wall(0, {0, 10, 2, 8, 2, 2});
  Jushin(0, 2, 1);
  Range(0, 0, 2, 8, 10);
  CalcStoreyRigidity(*d);
  for (int c = 0; c < StoreyCaseCount; ++c) {
    SCOPED_TRACE(c);
    EXPECT_DOUBLE_EQ(R().LineForce[LF_StiffnessX][p][0][10][c], 1);  // y = 0
    EXPECT_DOUBLE_EQ(R().LineForce[LF_StiffnessX][p][0][8][c], 1);   // y = 2
    EXPECT_DOUBLE_EQ(R().LineForce[LF_StiffnessX][p][0][9][c], 0);
    EXPECT_DOUBLE_EQ(R().LineForce[LF_StiffnessY][p][0][0][c], 1);   // x = 0
    EXPECT_DOUBLE_EQ(R().LineForce[LF_StiffnessY][p][0][2][c], 1);   // x = 2
    // ΣKy·x = 2·0/2 + 2·2/2 = 2, ΣKy = 2 → Xs = 1; likewise Ys = 1.
    EXPECT_DOUBLE_EQ(R().GouseiMomentY[p][0][c], 2);
    EXPECT_DOUBLE_EQ(R().GouseiMomentX[p][0][c], 2);
    EXPECT_DOUBLE_EQ(R().GoushinX[p][0][c], 1);
    EXPECT_DOUBLE_EQ(R().GoushinY[p][0][c], 1);
    // Ends at distance ±1 from the centre, each end half:
    // Ix = 2·1/2 + 2·1/2 = 2, Iy = 2, K_R = 4; rex = rey = √(4/2) = √2.
    EXPECT_DOUBLE_EQ(R().NejiriIx[p][0][c], 2);
    EXPECT_DOUBLE_EQ(R().NejiriIy[p][0][c], 2);
    EXPECT_DOUBLE_EQ(R().NejiriGousei[p][0][c], 4);
    EXPECT_NEAR(R().DanryokuHankeiX[p][0][c], std::sqrt(2.0), kHenshinTol);
    // ex = |2 − 1| = 1, ey = 0: Rex = 0, Rey = 1/√2.
    EXPECT_DOUBLE_EQ(R().HenshinRitsuX[p][0][c], 0);
    EXPECT_NEAR(R().HenshinRitsuY[p][0][c], 1 / std::sqrt(2.0), kHenshinTol);
    const KabePropRec& a = Prop(0, w, c);
    EXPECT_DOUBLE_EQ(a.KyoriX1, -1);
    EXPECT_DOUBLE_EQ(a.KyoriY1, -1);
    EXPECT_DOUBLE_EQ(a.KyoriX2, 1);
    EXPECT_DOUBLE_EQ(a.KyoriY2, 1);
    EXPECT_DOUBLE_EQ(a.NejiriX1, 1);
    EXPECT_DOUBLE_EQ(a.NejiriY1, 1);
    EXPECT_DOUBLE_EQ(a.NejiriX2, 1);
    EXPECT_DOUBLE_EQ(a.NejiriY2, 1);
  }
  // Ky·x1/2 = 0 and Ky·x2/2 = 2 in the X wall case's record, Kx·y1/2 = 0 and
  // Kx·y2/2 = 2 in the Y wall case's record.
  EXPECT_DOUBLE_EQ(Prop(0, w, 0).GouseiMomX1, 0);
  EXPECT_DOUBLE_EQ(Prop(0, w, 0).GouseiMomX2, 2);
  EXPECT_DOUBLE_EQ(Prop(0, w, 0).GouseiMomY2, 2);
  EXPECT_DOUBLE_EQ(Prop(0, w, 2).GouseiMomX2, 2);
  EXPECT_DOUBLE_EQ(Prop(0, w, 4).GouseiMomY2, 2);
}

// Side sums: walls without opening at or beyond the quarter lines.
TEST_F(StoreySums, FourDivisionSideSums) {
  d->settings.SnowLoad = 0.26;
  // Quarter lines in grid metres: Y 7 and 9, X 1 and 3.
  R().YonbunLineY[1][p][0] = 7;
  R().YonbunLineY[2][p][0] = 9;
  R().YonbunLineX[1][p][0] = 1;
  R().YonbunLineX[2][p][0] = 3;
  const int w1 = Wall(0, {0, 10, 4, 10, 1, 0, 5, 0, 2.0, 0});  // Y 10: band b
  const int w2 = Wall(0, {0, 6, 4, 6, 1, 0, 3, 0, 1.5, 0});    // Y 6: band a
  const int w3 = Wall(0, {0, 10, 0, 6, 0, 1, 0, 4, 0, 1.0});   // X 0: band 1
  const int w4 = Wall(0, {4, 10, 4, 6, 0, 1, 0, 2, 0, 0.5});   // X 4: band 2
  const int w5 = Wall(0, {1, 10, 3, 10, 1, 0, 7, 0, 9.0, 0});  // window on Y 10
  d->model.Kabe.rec[p][0][w5].opening = 1;
  const int w6 = Wall(0, {1, 10, 3, 8, 1, 1, 2, 4, 0.2, 0.4});  // sloping, from (1, 10)
  // The wall lists as the wall order leaves them; the sloping wall stands
  // twice in each.
  const int listX[][2] = {{w1, 10}, {w5, 10}, {w6, 10}, {w6, 8}, {w2, 6}};
  const int listY[][2] = {{w3, 0}, {w6, 1}, {w6, 3}, {w4, 4}};
  R().KabeListCountX[p][0] = 5;
  for (int i = 0; i < 5; ++i) {
    R().KabeListX[p][0][i] = listX[i][0];
    R().KabeListLineX[p][0][i] = listX[i][1];
  }
  R().KabeListCountY[p][0] = 4;
  for (int i = 0; i < 4; ++i) {
    R().KabeListY[p][0][i] = listY[i][0];
    R().KabeListLineY[p][0][i] = listY[i][1];
  }
  Range(0, 0, 4, 6, 10);
  CalcStoreyRigidity(*d);
  // Band a: w2 (3 kN, 1.5 m). Band b: w1 5 + w6 two halves of 2 = 7 kN,
  // 2.0 + 0.1 + 0.1 = 2.2 m; the window wall is left out.
  EXPECT_DOUBLE_EQ(R().YonbunTairyoku[YB_XBandA][p][0], 3);
  EXPECT_DOUBLE_EQ(R().YonbunTairyoku[YB_XBandB][p][0], 7);
  EXPECT_DOUBLE_EQ(R().SonzaiKaberyouRegion[0][p][0], 1.5);
  EXPECT_DOUBLE_EQ(R().SonzaiKaberyouRegion[1][p][0], 2.2);
  // Band 1: w3 4 + w6 (first end x = 1) two halves of 4 = 8 kN, 1.0 + 0.4 m.
  // Band 2: w4 2 kN, 0.5 m.
  EXPECT_DOUBLE_EQ(R().YonbunTairyoku[YB_YBand1][p][0], 8);
  EXPECT_DOUBLE_EQ(R().YonbunTairyoku[YB_YBand2][p][0], 2);
  EXPECT_DOUBLE_EQ(R().SonzaiKaberyouRegion[2][p][0], 1.4);
  EXPECT_DOUBLE_EQ(R().SonzaiKaberyouRegion[3][p][0], 0.5);
  // The snow set carries the same strengths here.
  EXPECT_DOUBLE_EQ(R().YonbunTairyoku[YB_SnowXBandA][p][0], 3);
  EXPECT_DOUBLE_EQ(R().YonbunTairyoku[YB_SnowXBandB][p][0], 7);
  EXPECT_DOUBLE_EQ(R().YonbunTairyoku[YB_SnowYBand1][p][0], 8);
  EXPECT_DOUBLE_EQ(R().YonbunTairyoku[YB_SnowYBand2][p][0], 2);
  // The window wall still counts in the storey sums: 5 + 3 + 7 + 2 = 17 kN.
  EXPECT_DOUBLE_EQ(R().TairyokuSumX[p][0][0], 17);
}

TEST_F(StoreySums, SnowSetUsesSnowStiffnessAndNormalCentreOfGravity) {
  d->settings.SnowLoad = 0.52;
  for (const WallSpec& w : kLayoutB) Wall(0, w);
  // Snow stiffness doubled on the X wall at y = 3: ΣKx = 6 + 4 = 10,
  // ΣKx·y = 12 → Ys = 1.2.
  for (int c = 0; c < WallCaseCount; ++c) Snow(0, 1, c)[6] = 4;
  Jushin(0, 3, 1);
  R().JushinSnowX[p][0] = 100;  // not used by the eccentricity
  R().JushinSnowY[p][0] = 100;
  Range(0, 0, 6, 6, 10);
  CalcStoreyRigidity(*d);
  EXPECT_DOUBLE_EQ(R().GouseiSumSnowX[p][0][0], 10);
  EXPECT_DOUBLE_EQ(R().GoushinSnowY[p][0][0], 1.2);
  EXPECT_DOUBLE_EQ(R().GoushinSnowX[p][0][0], 1.5);
  // ex = |3 − 1.5| = 1.5, ey = |1 − 1.2| = 0.2.
  EXPECT_DOUBLE_EQ(R().HenshinSnowX[p][0][0], 1.5);
  EXPECT_NEAR(R().HenshinSnowY[p][0][0], 0.2, kHenshinTol);
  // Iy = 6·1.2² + 4·1.8² = 8.64 + 12.96 = 21.6; Ix = 27 as in the normal set.
  EXPECT_NEAR(R().NejiriIySnow[p][0][0], 21.6, kHenshinTol);
  EXPECT_NEAR(R().NejiriGouseiSnow[p][0][0], 48.6, kHenshinTol);
  // rex = √(48.6/10), Rex = 0.2/rex.
  EXPECT_NEAR(R().HenshinRitsuSnowX[p][0][0], 0.2 / std::sqrt(4.86), kHenshinTol);
  EXPECT_NEAR(Snow(0, 1, 0)[KPS_NejiriY1], 4 * 1.8 * 1.8, kHenshinTol);
  // The normal set is untouched by the snow stiffness.
  EXPECT_DOUBLE_EQ(R().GoushinY[p][0][0], 0.75);
}

TEST_F(StoreySums, WithoutSnowEverySnowResultIsZero) {
  for (const WallSpec& w : kLayoutB) Wall(0, w);
  Jushin(0, 3, 1);
  Range(0, 0, 6, 6, 10);
  // Left by a run with snow.
  d->settings.SnowLoad = 0.26;
  CalcStoreyRigidity(*d);
  ASSERT_NE(R().GouseiSumSnowX[p][0][0], 0);
  d->settings.SnowLoad = 0;
  CalcStoreyRigidity(*d);
  for (int c = 0; c < StoreyCaseCount; ++c) {
    EXPECT_EQ(R().TairyokuSumSnowX[p][0][c], 0);
    EXPECT_EQ(R().GouseiSumSnowY[p][0][c], 0);
    EXPECT_EQ(R().GoushinSnowY[p][0][c], 0);
    EXPECT_EQ(R().HenshinRitsuSnowX[p][0][c], 0);
    EXPECT_EQ(R().NejiriGouseiSnow[p][0][c], 0);
    EXPECT_EQ(R().LineForce[LF_StiffnessSnowX][p][0][10][c], 0);
    EXPECT_EQ(R().LineForce[LF_DemandSnowX][p][0][10][c], 0);
    EXPECT_EQ(Snow(0, 0, c)[KPS_KabeX2], 0);
  }
  for (int b = YB_SnowXBandA; b <= YB_SnowYBand2; ++b) EXPECT_EQ(R().YonbunTairyoku[b][p][0], 0);
}

// Storeys without walls keep zero centres; storeys above the top are
// cleared; other plans keep their slices.
TEST_F(StoreySums, OnlyThePlanShownAndItsStoreysAreWritten) {
  UsePlan(1);
  d->model.TopStorey[1] = 1;
  for (const WallSpec& w : kLayoutA) Wall(0, w);
  Jushin(0, 2, 2);
  Jushin(1, 5, 5);
  Range(0, 0, 4, 6, 10);
  R().GoushinX[0][0][0] = 42;  // plan 0's slice
  R().GoushinX[1][1][0] = 42;  // storey 1 has no walls
  R().GoushinX[1][2][0] = 42;  // storey 2 is above the top storey
  R().HenshinRitsuY[1][1][3] = 42;
  CalcStoreyRigidity(*d);
  EXPECT_DOUBLE_EQ(R().GoushinX[0][0][0], 42);
  EXPECT_DOUBLE_EQ(R().GoushinX[1][0][0], 1);
  EXPECT_DOUBLE_EQ(R().GoushinX[1][1][0], 0);
  EXPECT_DOUBLE_EQ(R().GoushinX[1][2][0], 0);
  EXPECT_DOUBLE_EQ(R().HenshinRitsuY[1][1][3], 0);  // not 99.99: no walls, no ratio
}

// A wall whose grid index lies outside the grid adds nothing and reads no
// array out of range.
TEST_F(StoreySums, WallOffTheGridIsSkipped) {
  Wall(0, {0, 10, 4, 10, 4, 0, 5});
  Wall(0, {0, 10, 250, 10, 9, 9, 9});
  Range(0, 0, 4, 10, 10);
  CalcStoreyRigidity(*d);
  EXPECT_DOUBLE_EQ(R().GouseiSumX[p][0][0], 4);
  EXPECT_DOUBLE_EQ(R().TairyokuSumX[p][0][0], 5);
}

// Snapshot of every result the storey step writes for plan p.
std::vector<unsigned char> Snapshot(const Document& d, int p) {
  std::vector<unsigned char> out;
  auto put = [&](const auto& a) {
    const auto* b = reinterpret_cast<const unsigned char*>(&a);
    out.insert(out.end(), b, b + sizeof a);
  };
  const Results& r = d.results;
  put(r.TairyokuSumX[p]), put(r.TairyokuSumY[p]), put(r.TairyokuSumSnowX[p]);
  put(r.TairyokuSumSnowY[p]), put(r.GouseiSumX[p]), put(r.GouseiSumY[p]);
  put(r.GouseiSumSnowX[p]), put(r.GouseiSumSnowY[p]), put(r.GouseiMomentX[p]);
  put(r.GouseiMomentY[p]), put(r.GouseiMomentSnowX[p]), put(r.GouseiMomentSnowY[p]);
  put(r.GoushinX[p]), put(r.GoushinY[p]), put(r.GoushinSnowX[p]), put(r.GoushinSnowY[p]);
  put(r.NejiriIx[p]), put(r.NejiriIy[p]), put(r.NejiriGousei[p]), put(r.NejiriIxSnow[p]);
  put(r.NejiriIySnow[p]), put(r.NejiriGouseiSnow[p]), put(r.DanryokuHankeiX[p]);
  put(r.DanryokuHankeiY[p]), put(r.DanryokuHankeiSnowX[p]), put(r.DanryokuHankeiSnowY[p]);
  put(r.HenshinX[p]), put(r.HenshinY[p]), put(r.HenshinSnowX[p]), put(r.HenshinSnowY[p]);
  put(r.HenshinRitsuX[p]), put(r.HenshinRitsuY[p]), put(r.HenshinRitsuSnowX[p]);
  put(r.HenshinRitsuSnowY[p]), put(r.SonzaiKaberyouX[p]), put(r.SonzaiKaberyouY[p]);
  for (int k = 0; k < 4; ++k) put(r.SonzaiKaberyouRegion[k][p]);
  for (int k = 0; k < 8; ++k) put(r.YonbunTairyoku[k][p]), put(r.LineForce[k][p]);
  put(r.InvDriftX[p]), put(r.InvDriftY[p]), put(r.InvDriftSnowX[p]), put(r.InvDriftSnowY[p]);
  put(r.InvDriftAvgX[p]), put(r.InvDriftAvgY[p]), put(r.InvDriftAvgSnowX[p]);
  put(r.InvDriftAvgSnowY[p]), put(r.GouseiRitsuX[p]), put(r.GouseiRitsuY[p]);
  put(r.GouseiRitsuSnowX[p]), put(r.GouseiRitsuSnowY[p]), put(r.FsFactorX[p]);
  put(r.FsFactorY[p]), put(r.FsFactorSnowX[p]), put(r.FsFactorSnowY[p]);
  const int top = d.model.TopStorey[p];
  for (int s = 0; s <= top; ++s) {
    for (int w = 0; w < d.model.Kabe.count[p][s]; ++w) {
      for (int c = 0; c < WallCaseCount; ++c) {
        const KabePropRec& a = r.KabeProp[p][s][w][c];
        for (double v : {a.KabeX1, a.KabeY1, a.KabeX2, a.KabeY2, a.GouseiMomX1, a.GouseiMomY1,
                         a.GouseiMomX2, a.GouseiMomY2, a.KyoriX1, a.KyoriY1, a.KyoriX2,
                         a.KyoriY2, a.NejiriX1, a.NejiriY1, a.NejiriX2, a.NejiriY2})
          put(v);
        for (int i = KPS_KabeX1; i <= KPS_NejiriY2; ++i) put(r.KabePropSnow[p][s][w][c][i]);
      }
    }
    for (int i = 0; i < HashiraMax; ++i) {
      const HashiraResultRec& h = r.HashiraResult[p][s][i];
      for (double v : {h.ToHalfLenX, h.ToHalfLenY, h.ToKijunX, h.ToKijunY, h.MadoHalfLenX,
                       h.MadoHalfLenY, h.MadoKijunX, h.MadoKijunY, h.ToTairyokuX,
                       h.ToTairyokuY, h.ToGouseiX, h.ToGouseiY, h.MadoTairyokuX,
                       h.MadoTairyokuY, h.MadoGouseiX, h.MadoGouseiY, h.HashiraTairyokuX,
                       h.HashiraTairyokuY, h.HashiraGouseiX, h.HashiraGouseiY, h.HashiraX,
                       h.HashiraY, h.HashiraMomentY, h.HashiraMomentX, h.HashiraDx,
                       h.HashiraDy, h.HashiraNejiriX, h.HashiraNejiriY})
        put(v);
      put(h.HashiraMinusFlag), put(h.KabeTanFlagX), put(h.KabeTanFlagY);
      const HashiraResultSnowRec& sn = r.HashiraResultSnow[p][s][i];
      put(sn.HashiraDx), put(sn.HashiraDy), put(sn.HashiraNejiriX), put(sn.HashiraNejiriY);
    }
  }
  return out;
}

// Fills every result the storey step writes for plan p with a pattern, as
// if an earlier house had left it.
void Scribble(Document& d, int p) {
  Results& r = d.results;
  auto fill = [](auto& a) { std::memset(&a, 0x41, sizeof a); };
  fill(r.TairyokuSumX[p]), fill(r.TairyokuSumY[p]), fill(r.TairyokuSumSnowX[p]);
  fill(r.TairyokuSumSnowY[p]), fill(r.GouseiSumX[p]), fill(r.GouseiSumY[p]);
  fill(r.GouseiSumSnowX[p]), fill(r.GouseiSumSnowY[p]), fill(r.GouseiMomentX[p]);
  fill(r.GouseiMomentY[p]), fill(r.GouseiMomentSnowX[p]), fill(r.GouseiMomentSnowY[p]);
  fill(r.GoushinX[p]), fill(r.GoushinY[p]), fill(r.GoushinSnowX[p]), fill(r.GoushinSnowY[p]);
  fill(r.NejiriIx[p]), fill(r.NejiriIy[p]), fill(r.NejiriGousei[p]), fill(r.NejiriIxSnow[p]);
  fill(r.NejiriIySnow[p]), fill(r.NejiriGouseiSnow[p]), fill(r.DanryokuHankeiX[p]);
  fill(r.DanryokuHankeiY[p]), fill(r.DanryokuHankeiSnowX[p]), fill(r.DanryokuHankeiSnowY[p]);
  fill(r.HenshinX[p]), fill(r.HenshinY[p]), fill(r.HenshinSnowX[p]), fill(r.HenshinSnowY[p]);
  fill(r.HenshinRitsuX[p]), fill(r.HenshinRitsuY[p]), fill(r.HenshinRitsuSnowX[p]);
  fill(r.HenshinRitsuSnowY[p]), fill(r.SonzaiKaberyouX[p]), fill(r.SonzaiKaberyouY[p]);
  for (int k = 0; k < 4; ++k) fill(r.SonzaiKaberyouRegion[k][p]);
  for (int k = 0; k < 8; ++k) fill(r.YonbunTairyoku[k][p]), fill(r.LineForce[k][p]);
  fill(r.InvDriftX[p]), fill(r.InvDriftY[p]), fill(r.InvDriftSnowX[p]), fill(r.InvDriftSnowY[p]);
  fill(r.InvDriftAvgX[p]), fill(r.InvDriftAvgY[p]), fill(r.InvDriftAvgSnowX[p]);
  fill(r.InvDriftAvgSnowY[p]), fill(r.GouseiRitsuX[p]), fill(r.GouseiRitsuY[p]);
  fill(r.GouseiRitsuSnowX[p]), fill(r.GouseiRitsuSnowY[p]), fill(r.FsFactorX[p]);
  fill(r.FsFactorY[p]), fill(r.FsFactorSnowX[p]), fill(r.FsFactorSnowY[p]);
  for (int s = 0; s < StoreyCount; ++s) {
    // An earlier run that wrote line and column results everywhere says so.
    r.ResultsUsed[p][s].lineForce = {0, LineCount};
    r.ResultsUsed[p][s].columns = {0, HashiraMax};
    for (int w = 0; w < KabeMax; ++w) {
      for (int c = 0; c < WallCaseCount; ++c) {
        KabePropRec& a = r.KabeProp[p][s][w][c];
        for (double* v : {&a.KabeX1, &a.KabeY1, &a.KabeX2, &a.KabeY2, &a.GouseiMomX1,
                          &a.GouseiMomY1, &a.GouseiMomX2, &a.GouseiMomY2, &a.KyoriX1,
                          &a.KyoriY1, &a.KyoriX2, &a.KyoriY2, &a.NejiriX1, &a.NejiriY1,
                          &a.NejiriX2, &a.NejiriY2})
          *v = 13.5;
        for (int i = KPS_KabeX1; i <= KPS_NejiriY2; ++i) r.KabePropSnow[p][s][w][c][i] = 13.5;
      }
    }
    for (int i = 0; i < HashiraMax; ++i) {
      HashiraResultRec& h = r.HashiraResult[p][s][i];
      for (double* v : {&h.ToHalfLenX, &h.ToKijunY, &h.MadoHalfLenY, &h.ToTairyokuX,
                        &h.HashiraGouseiY, &h.HashiraX, &h.HashiraMomentX, &h.HashiraDy,
                        &h.HashiraNejiriX})
        *v = 13.5;
      h.HashiraMinusFlag = h.KabeTanFlagX = h.KabeTanFlagY = 1;
      r.HashiraResultSnow[p][s][i].HashiraNejiriY = 13.5;
    }
  }
}

// Builds the same two-storey house with snow, a sloping wall, a storey
// without walls above and traditional-method columns.
void BuildHouse(RigidityFixture& f, Document& d, int p) {
  d.model.TopStorey[p] = 2;
  d.settings.SnowLoad = 0.39;
  d.settings.Kouhou = 1;
  d.settings.ShindanHou = 2;
  d.tables.TsuchiTable[0].tairyoku = 0;
  d.tables.MenzaiTable[0].tairyoku = 0;
  d.tables.MenzaiTable[2].tairyoku = 5.5;
  for (int j = 0; j < ToorishinnCountY; ++j) d.model.ToorishinnY[j] = 0.91 * j;
  test::AddHashira(d, p, 0, 1, 10).sectionX = 1;
  test::AddHashira(d, p, 0, 2, 10).sectionX = 2;
  KabeRec& door = test::AddKabe(d, p, 0, 1, 10, 2, 10);
  door.opening = 2;
  door.facingRowA = 2;
  for (const WallSpec& w : kLayoutB) f.Wall(0, w);
  f.Wall(0, {0, 10, 2, 8, 2, 2});
  f.Wall(1, {0, 10, 4, 10, 3, 0, 4});
  d.results.KabeProp[p][0][0][0].KabeDx2 = 0.91;
  f.Jushin(0, 3, 1);
  f.Jushin(1, 2, 0.5);
  for (int s = 0; s < 3; ++s) {
    d.results.HitsuyouTairyoku[0][p][s] = 10.0 * (s + 1);
    d.results.HitsuyouTairyokuSnow[0][p][s] = 12.0 * (s + 1);
    d.grid.StoreyRange[0][p][s] = 0;
    d.grid.StoreyRange[1][p][s] = 6;
    d.grid.StoreyRange[2][p][s] = 6;
    d.grid.StoreyRange[3][p][s] = 10;
  }
}

// Results do not depend on what an earlier run or house left: a second run
// changes nothing, and a run over scribbled arrays gives the same bytes.
TEST_F(StoreySums, EveryResultIsWrittenOnEveryRun) {
  BuildHouse(*this, *d, p);
  CalcStoreyRigidity(*d);
  const std::vector<unsigned char> once = Snapshot(*d, p);
  ASSERT_NE(R().HashiraResult[p][0][0].HashiraTairyokuX, 0);  // the door column took terms
  CalcStoreyRigidity(*d);
  EXPECT_TRUE(Snapshot(*d, p) == once) << "second run changed a result";

  auto other = test::MakeDocument();
  other->view.PlanMode = p;
  for (int i = 0; i < ToorishinnCountX; ++i) other->model.ToorishinnX[i] = i;
  other->grid.ToorishinnOriginY = 10;
  other->settings.HenshinOptions = 1;
  Scribble(*other, p);
  std::swap(d, other);
  BuildHouse(*this, *d, p);
  CalcStoreyRigidity(*d);
  EXPECT_TRUE(Snapshot(*d, p) == once) << "a result kept a value from before the run";
}

// Line results are cleared where an earlier run wrote them, also on a line
// outside the storey's lines (a wall there adds its stiffness to its line):
// once the wall is gone, the run leaves what a fresh document computes.
TEST_F(StoreySums, LineResultsOfAWallGoneAreCleared) {
  Range(0, 0, 6, 6, 10);
  Jushin(0, 3, 1);
  R().HitsuyouTairyoku[0][p][0] = 10.0;
  for (const WallSpec& w : kLayoutB) Wall(0, w);
  auto fresh = test::MakeDocument();
  fresh->model = d->model;
  fresh->grid = d->grid;
  fresh->settings = d->settings;
  fresh->view = d->view;
  fresh->results = d->results;
  CalcStoreyRigidity(*fresh);

  Wall(0, {150, 10, 150, 8, 0, 2});
  CalcStoreyRigidity(*d);
  ASSERT_EQ(R().LineForce[LF_StiffnessY][p][0][150][0], 2);
  d->model.Kabe.count[p][0] -= 1;
  CalcStoreyRigidity(*d);
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE("block " + std::to_string(k));
    EXPECT_EQ(std::memcmp(R().LineForce[k][p][0], fresh->results.LineForce[k][p][0],
                          sizeof R().LineForce[k][p][0]),
              0);
  }
}

}  // namespace
}  // namespace vk
