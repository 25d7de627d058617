// Column pull-out forces: B, L, the wall differences A1 / Pw1 with the
// brace-end corrections, N, To and their snow twins.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <utility>

#include "calc/chain.h"
#include "hikinuki_fixture.h"

namespace vk::test {
namespace {

constexpr double kHikinukiEps = 1e-9;

// ---- B and L ---------------------------------------------------------------

struct BLCase {
  const char* name;
  int top;       // TopStorey of the plan
  int storey;    // storey of the column
  int code;      // its NodeGrid value
  int code2F;    // NodeGrid value of the same node on the second storey
  double b, l;   // expected B and L
  double snowL;  // expected snow L with a snow load of 0.39 (1.5 m of snow)
};

class BAndL : public HikinukiFixture, public ::testing::WithParamInterface<BLCase> {};

TEST_P(BAndL, FollowCornerFloorAndStoreys) {
  const BLCase& c = GetParam();
  d.model.TopStorey[0] = c.top;
  d.settings.SnowLoad = 0.26 * 1.5;  // 0.39
  const int i = Column(c.storey, 10, 10, c.code);
  if (c.storey == 0 && c.top >= 1) r.NodeGrid[0][1][10][10] = c.code2F;
  Extents();
  CalcHashiraHikinuki(d);

  const HashiraResultRec& h = Col(c.storey, i);
  EXPECT_DOUBLE_EQ(h.BCoef1, c.b);
  EXPECT_DOUBLE_EQ(h.LCoef, c.l);
  // No walls and nothing above: N = -L, To = -L × 1.96 × 2.7.
  EXPECT_NEAR(h.NchiX, -c.l, kHikinukiEps);
  EXPECT_NEAR(h.NchiY, -c.l, kHikinukiEps);
  EXPECT_NEAR(h.ToX, -c.l * 5.292, kHikinukiEps);
  EXPECT_NEAR(h.ToY, -c.l * 5.292, kHikinukiEps);
  const HashiraResultSnowRec& s = Snow(c.storey, i);
  EXPECT_NEAR(s.LCoef, c.snowL, kHikinukiEps);
  EXPECT_NEAR(s.NchiX, -c.snowL, kHikinukiEps);
  EXPECT_NEAR(s.ToY, -c.snowL * 5.292, kHikinukiEps);
}

// Snow L: general 0.39 × 3.8462 = 1.500018 plus 0.6 / 1.6 / 2.6;
// corner 0.39 × 2.1539 = 0.840021 plus 0.4 / 1.0 / 1.6.
INSTANTIATE_TEST_SUITE_P(
    Columns, BAndL,
    ::testing::Values(
        BLCase{"GeneralNoFloor", 0, 0, 1, 0, 0.5, 0.6, 2.100018},
        BLCase{"CornerNoFloor", 0, 0, -1, 0, 0.8, 0.4, 1.240021},
        BLCase{"GeneralFloorOneStorey", 0, 0, 257, 0, 0.5, 1.6, 3.100018},
        BLCase{"CornerFloor", 1, 0, -257, 0, 0.8, 1.0, 1.840021},
        BLCase{"HardwareNeverChangesL", 1, 0, 1 + 4 * 9, 0, 0.5, 0.6, 2.100018},
        BLCase{"ThreeStoreysBothFloors", 2, 0, 257, 256, 0.5, 2.6, 4.100018},
        BLCase{"ThreeStoreysCornerBothFloors", 2, 0, -257, 257, 0.8, 1.6, 2.440021},
        BLCase{"ThreeStoreysNoFloorOn2F", 2, 0, 257, 1, 0.5, 1.6, 3.100018},
        BLCase{"TwoStoreysNoRaise", 1, 0, 257, 257, 0.5, 1.6, 3.100018},
        BLCase{"SecondStoreyOfThreeNoRaise", 2, 1, 257, 0, 0.5, 1.6, 3.100018}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HikinukiFixture, SnowLWithoutSnowEqualsL) {
  // Without snow the snow twins follow the normal L, whatever an earlier
  // house left behind.
  const int i = Column(0, 4, 4, -1);
  Extents();
  Snow(0, i).LCoef = 7.0;
  CalcHashiraHikinuki(d);
  EXPECT_DOUBLE_EQ(Snow(0, i).LCoef, 0.4);
  EXPECT_NEAR(Snow(0, i).NchiX, -0.4, kHikinukiEps);
}

// ---- Wall differences --------------------------------------------------------

class WallTerms : public HikinukiFixture {
 protected:
  void SetUp() override {
    HikinukiFixture::SetUp();
    SpecTables& t = d.tables;
    t.SujiTable[4].tairyoku = 1.96;  // 90x30, ends fixed
    t.SujiTable[4].bairitsu = 1.5;
    t.SujiTable[5].tairyoku = 0.98;  // 90x30, nailed
    t.SujiTable[5].bairitsu = 1.0;
    t.SujiTable[8].tairyoku = 5.88;  // 90x90
    t.SujiTable[8].bairitsu = 3.0;
    t.SujiTable[1].tairyoku = 9.8;   // 不明: adds nothing here
    t.TsuchiTable[2].tairyoku = 0.98;
    t.TsuchiTable[2].bairitsu = 0.5;
    t.MenzaiTable[3].tairyoku = 3.92;
    t.MenzaiTable[3].bairitsu = 2.5;
    t.MenzaiTable[4].tairyoku = 1.96;
    t.MenzaiTable[4].bairitsu = 0.9;
  }
};

TEST_F(WallTerms, AlongXTheLowerEndAddsAndTheHigherSubtracts) {
  const int c2 = Column(0, 2, 5), c5 = Column(0, 5, 5), c8 = Column(0, 8, 5);
  // Drawn from x = 5 to x = 2: the column at 2 still takes +S.
  KabeRec& left = Wall(0, 5, 5, 2, 5, 3.0);
  left.braceKind = 4;
  left.braceEnd = 1;
  Wall(0, 5, 5, 8, 5, 2.0).facingRowA = 3;
  Extents();
  CalcHashiraHikinuki(d);
  // Column 2: +3; M = 1.96 / 1.96 = 1.
  EXPECT_NEAR(Col(0, c2).Pw1X, 3.0, kHikinukiEps);
  EXPECT_NEAR(Col(0, c2).A1X, 1.0, kHikinukiEps);
  // Column 5: -3 from the left wall, +2 from the right: |-1| = 1;
  // A: -1 + 3.92 / 1.96 = -1 + 2 = 1.
  EXPECT_NEAR(Col(0, c5).Pw1X, 1.0, kHikinukiEps);
  EXPECT_NEAR(Col(0, c5).A1X, 1.0, kHikinukiEps);
  // Column 8: -2 -> 2; A 2.
  EXPECT_NEAR(Col(0, c8).Pw1X, 2.0, kHikinukiEps);
  EXPECT_NEAR(Col(0, c8).A1X, 2.0, kHikinukiEps);
  EXPECT_EQ(Col(0, c5).Pw1Y, 0.0);
  // General columns without floor: N = A × 0.5 - 0.6.
  EXPECT_NEAR(Col(0, c8).NchiX, 2.0 * 0.5 - 0.6, kHikinukiEps);  // 0.4
  // To = (Pw × 0.5 - 0.6 × 1.96) × 2.7 = (1.0 - 1.176) × 2.7 = -0.4752
  EXPECT_NEAR(Col(0, c8).ToX, -0.4752, kHikinukiEps);
}

TEST_F(WallTerms, EqualWallsOnBothSidesCancel) {
  Column(0, 2, 5);
  const int mid = Column(0, 5, 5);
  Column(0, 8, 5);
  Wall(0, 2, 5, 5, 5, 2.5).facingRowA = 3;
  Wall(0, 8, 5, 5, 5, 2.5).facingRowA = 3;
  Extents();
  CalcHashiraHikinuki(d);
  EXPECT_NEAR(Col(0, mid).Pw1X, 0.0, kHikinukiEps);
  EXPECT_NEAR(Col(0, mid).A1X, 0.0, kHikinukiEps);
}

TEST_F(WallTerms, AlongYTheSmallerYEndAdds) {
  const int top = Column(0, 5, 2), mid = Column(0, 5, 5), low = Column(0, 5, 9);
  Wall(0, 5, 5, 5, 2, 3.0).facingRowA = 3;  // M = 2
  Wall(0, 5, 5, 5, 9, 1.0).facingRowB = 4;  // M = 1
  Extents();
  CalcHashiraHikinuki(d);
  EXPECT_NEAR(Col(0, top).Pw1Y, 3.0, kHikinukiEps);
  // Column at y = 5: -3 (higher end of the first) + 1 (lower end of the
  // second) = -2 -> 2; A: -2 + 1 = -1 -> 1.
  EXPECT_NEAR(Col(0, mid).Pw1Y, 2.0, kHikinukiEps);
  EXPECT_NEAR(Col(0, mid).A1Y, 1.0, kHikinukiEps);
  EXPECT_NEAR(Col(0, low).Pw1Y, 1.0, kHikinukiEps);
  EXPECT_EQ(Col(0, mid).Pw1X, 0.0);
}

TEST_F(WallTerms, SlopingWallAddsBothDirectionsAtBothEnds) {
  const int a = Column(0, 5, 5), b = Column(0, 8, 8), c = Column(0, 2, 5);
  Wall(0, 8, 8, 5, 5, 2.0).facingRowA = 3;  // M = 2
  Wall(0, 2, 5, 5, 5, 3.0).facingRowA = 3;  // along X: column 5 subtracts
  Extents();
  CalcHashiraHikinuki(d);
  // Column (5,5): X: +2 (slope) - 3 = -1 -> 1; Y: +2.
  EXPECT_NEAR(Col(0, a).Pw1X, 1.0, kHikinukiEps);
  EXPECT_NEAR(Col(0, a).Pw1Y, 2.0, kHikinukiEps);
  EXPECT_NEAR(Col(0, b).Pw1X, 2.0, kHikinukiEps);
  EXPECT_NEAR(Col(0, b).Pw1Y, 2.0, kHikinukiEps);
  EXPECT_NEAR(Col(0, b).A1Y, 2.0, kHikinukiEps);
  EXPECT_NEAR(Col(0, c).Pw1X, 3.0, kHikinukiEps);
}

TEST_F(WallTerms, WallThatDoesNotCountChangesNothing) {
  const int a = Column(0, 2, 5), b = Column(0, 5, 5);
  Wall(0, 2, 5, 5, 5, 3.0, 1.0, /*nagasaEff=*/0.0).facingRowA = 3;
  Extents();
  CalcHashiraHikinuki(d);
  EXPECT_EQ(Col(0, a).Pw1X, 0.0);
  EXPECT_EQ(Col(0, a).A1X, 0.0);
  EXPECT_EQ(Col(0, b).A1X, 0.0);
}

TEST_F(WallTerms, TwoColumnsOnOneNodeBothTakeTheTerms) {
  const int a = Column(0, 2, 5), a2 = Column(0, 2, 5), b = Column(0, 5, 5);
  Wall(0, 2, 5, 5, 5, 3.0).facingRowA = 3;
  Extents();
  CalcHashiraHikinuki(d);
  EXPECT_NEAR(Col(0, a).Pw1X, 3.0, kHikinukiEps);
  EXPECT_NEAR(Col(0, a2).Pw1X, 3.0, kHikinukiEps);
  EXPECT_NEAR(Col(0, b).Pw1X, 3.0, kHikinukiEps);
}

struct MultiplierCase {
  const char* name;
  int bairitsuMode;
  int braceKind, braceEnd, braceCross, mudRow, facingA, facingB;
  double kaikou;
  double expectedA;
};

class Multiplier : public WallTerms, public ::testing::WithParamInterface<MultiplierCase> {};

TEST_P(Multiplier, OfOneWall) {
  const MultiplierCase& c = GetParam();
  d.settings.KabeBairitsuMode = c.bairitsuMode;
  const int a = Column(0, 2, 5);
  Column(0, 5, 5);
  KabeRec& w = Wall(0, 2, 5, 5, 5, 1.0, c.kaikou);
  w.braceKind = c.braceKind;
  w.braceEnd = c.braceEnd;
  w.braceCross = c.braceCross;
  w.mudRow = c.mudRow;
  w.facingRowA = c.facingA;
  w.facingRowB = c.facingB;
  Extents();
  CalcHashiraHikinuki(d);
  EXPECT_NEAR(Col(0, a).A1X, c.expectedA, kHikinukiEps);
  // S is the final strength whatever the multipliers.
  EXPECT_NEAR(Col(0, a).Pw1X, 1.0, kHikinukiEps);
}

INSTANTIATE_TEST_SUITE_P(
    Walls, Multiplier,
    ::testing::Values(
        // 90x30 with fixed ends: row 4, 1.96 / 1.96 = 1.
        MultiplierCase{"Brace9030Fixed", 0, 4, 1, 0, 0, 0, 0, 1.0, 1.0},
        // Nailed ends take row 5: 0.98 / 1.96 = 0.5.
        MultiplierCase{"Brace9030Nailed", 0, 4, 0, 0, 0, 0, 0, 1.0, 0.5},
        // Cross-braced: twice row 4: 2 × 1.96 / 1.96 = 2.
        MultiplierCase{"Brace9030Cross", 0, 4, 1, 1, 0, 0, 0, 1.0, 2.0},
        // 90x90 (kind 6) is row 8 whatever the end: 5.88 / 1.96 = 3.
        MultiplierCase{"Brace9090", 0, 6, 0, 0, 0, 0, 0, 1.0, 3.0},
        // 不明 adds nothing.
        MultiplierCase{"BraceUnknown", 0, 1, 0, 0, 0, 0, 0, 1.0, 0.0},
        // Everything, with the opening factor 0.5:
        // (2 × 0.98 + 0.98 + 3.92 + 1.96) / 1.96 × 0.5 = 8.82 / 1.96 × 0.5 = 2.25.
        MultiplierCase{"AllElementsMode0", 0, 4, 0, 1, 2, 3, 4, 0.5, 2.25},
        // Defined multipliers, no opening factor: 2 × 1.0 + 0.5 + 2.5 + 0.9 = 5.9.
        MultiplierCase{"AllElementsMode1", 1, 4, 0, 1, 2, 3, 4, 0.5, 5.9},
        // Rows out of the tables add nothing.
        MultiplierCase{"RowsOutOfRange", 0, 12, 0, 0, 99, -1, 45, 1.0, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Brace-end corrections -------------------------------------------------

struct HoseiCase {
  const char* name;
  int minusX, plusX, minusY, plusY;  // marks at the column's node
  double sumMX, sumMY;               // wall multipliers at the node
  double a1x, a1y;                   // final A1X, A1Y
};

class BraceEnds : public WallTerms, public ::testing::WithParamInterface<HoseiCase> {};

TEST_P(BraceEnds, CorrectA1) {
  const HoseiCase& c = GetParam();
  const int a = Column(0, 5, 5);
  Column(0, 8, 5);
  Column(0, 5, 8);
  // Walls from the column towards +x and +y, with multipliers sumMX and
  // sumMY through facings of strength 1.96 × M.
  d.tables.MenzaiTable[10].tairyoku = 1.96 * c.sumMX;
  d.tables.MenzaiTable[11].tairyoku = 1.96 * c.sumMY;
  Wall(0, 5, 5, 8, 5, 1.0).facingRowA = 10;
  Wall(0, 5, 5, 5, 8, 1.0).facingRowA = 11;
  r.NodeSujiGrid[0][0][0][5][5] = c.minusX;
  r.NodeSujiGrid[1][0][0][5][5] = c.plusX;
  r.NodeSujiGrid[2][0][0][5][5] = c.minusY;
  r.NodeSujiGrid[3][0][0][5][5] = c.plusY;
  Extents();
  CalcHashiraHikinuki(d);
  EXPECT_NEAR(Col(0, a).A1X, c.a1x, kHikinukiEps);
  EXPECT_NEAR(Col(0, a).A1Y, c.a1y, kHikinukiEps);
  // N = |A1| × 0.5 - 0.6
  EXPECT_NEAR(Col(0, a).NchiX, c.a1x * 0.5 - 0.6, kHikinukiEps);
}

INSTANTIATE_TEST_SUITE_P(
    Marks, BraceEnds,
    ::testing::Values(
        HoseiCase{"None", 0, 0, 0, 0, 3.0, 1.0, 3.0, 1.0},
        // Table[0][13] = -2: 3 - 2 = 1.
        HoseiCase{"Mark13Plus", 0, 13, 0, 0, 3.0, 1.0, 1.0, 1.0},
        // 0.5 - 2 = -1.5, taken as its magnitude.
        HoseiCase{"Mark13PlusNegative", 0, 13, 0, 0, 0.5, 1.0, 1.5, 1.0},
        // Table[14][14] = 4: 3 + 4 = 7.
        HoseiCase{"Mark14Both", 14, 14, 0, 0, 3.0, 1.0, 7.0, 1.0},
        // The table is not symmetric: Table[5][1] = 0, Table[1][5] = 0.5.
        HoseiCase{"LowerFiveHigherOne", 0, 0, 5, 1, 3.0, 1.0, 3.0, 1.0},
        HoseiCase{"LowerOneHigherFive", 0, 0, 1, 5, 3.0, 1.0, 3.0, 1.5},
        // Table[6][13] = 2.5 on X and Table[13][0] = -2 on Y: |1 - 2| = 1.
        HoseiCase{"BothDirections", 6, 13, 13, 0, 3.0, 1.0, 5.5, 1.0},
        // Marks outside 0..15 count as none.
        HoseiCase{"MarkOutOfRange", 0, 16, -3, 0, 3.0, 1.0, 3.0, 1.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SujiHoseiTable, RowsAsGiven) {
  // Rows with equal contents are given once in the table of the method.
  const double r0[16] = {0, 0, 0, 0, 0, -0.5, 0.5, 0, 0, -0.5, 0.5, 0, 0, -2, 2, 0};
  const double r1[16] = {0, 0, 0, 0, 0, 0.5, 0.5, 0.5, 0, 0.5, 0.5, 0.5, 0, 2, 2, 2};
  const double r3[16] = {0, 0, 0, 0, 0, 0.5, 0.5, 0, 0, 0.5, 0.5, 0, 0, 2, 2, 0};
  const double r5[16] = {-0.5, 0, 0.5, 0.5, -0.5, 0, 1, 0.5, -0.5, 0, 1, 0.5, -0.5, 0, 2.5, 2};
  const double r6[16] = {0.5, 0.5, 0.5, 0.5, 0.5, 1, 1, 0.5, 0.5, 1, 1, 0.5, 0.5, 2.5, 2.5, 2};
  const double r7[16] = {};
  const double r11[16] = {0, 0.5, 0.5, 0, 0, 0.5, 0.5, 0, 0, 0, 0, 0, 0, 2, 2, 0};
  const double r13[16] = {-2, 2, 2, 2, 0, 0, 2.5, 2, 0, 0, 2.5, 2, 0, 0, 4, 2};
  const double r14[16] = {2, 2, 2, 2, 0, 2.5, 2.5, 2, 0, 2.5, 2.5, 2, 0, 4, 4, 2};
  const double* rows[16] = {r0, r1, r1, r3, r0, r5, r6, r7, r0, r5, r6, r11, r0, r13, r14, r3};
  for (int i = 0; i < 16; ++i)
    for (int j = 0; j < 16; ++j)
      EXPECT_EQ(SujiHoseiTable[i][j], rows[i][j]) << "row " << i << " column " << j;
}

TEST(HikinukiSujiRow, ByKindAndEnd) {
  const int expected[11][2] = {{-1, -1}, {-1, -1}, {2, 2}, {3, 3}, {5, 4}, {7, 6},
                               {8, 8},   {9, 9},   {10, 10}, {11, 11}, {12, 12}};
  for (int k = 0; k <= 10; ++k) {
    EXPECT_EQ(HikinukiSujiRow(k, 0), expected[k][0]) << k;
    EXPECT_EQ(HikinukiSujiRow(k, 3), expected[k][1]) << k;
  }
  EXPECT_EQ(HikinukiSujiRow(11, 1), -1);
  EXPECT_EQ(HikinukiSujiRow(-1, 1), -1);
}

// ---- Whole step over two storeys ---------------------------------------------

TEST_F(WallTerms, TwoStoreysStackedGiveNAndTo) {
  d.model.TopStorey[0] = 1;
  d.settings.SnowLoad = 0.26;  // 1 m of snow
  // First storey: corner under a floor (B 0.8, L 1.0) and general under a
  // floor (B 0.5, L 1.6); wall S 2, M 3.92 / 1.96 = 2.
  const int c0 = Column(0, 2, 5, -257), c1 = Column(0, 5, 5, 257);
  Wall(0, 2, 5, 5, 5, 2.0).facingRowA = 3;
  // Second storey over them: corner (0.8, 0.4) and general (0.5, 0.6);
  // wall S 3, M 1 (90x30 fixed).
  const int u0 = Column(1, 2, 5, -1), u1 = Column(1, 5, 5, 1);
  KabeRec& w = Wall(1, 2, 5, 5, 5, 3.0);
  w.braceKind = 4;
  w.braceEnd = 1;
  Extents();
  CalcHashiraHikinuki(d);

  // Each upper column hands its values whole to the column below it.
  ASSERT_EQ(Col(0, c0).UeCount2, 1);
  const HashiraUeEntryRec& e0 = Entry2(0, c0, 0);
  EXPECT_EQ(e0.UeNo, 1);  // first in HashiraOrder of the second storey
  EXPECT_NEAR(e0.UePwX, 3.0, kHikinukiEps);
  EXPECT_NEAR(e0.PwX, 3.0, kHikinukiEps);
  EXPECT_NEAR(e0.UeAX, 1.0, kHikinukiEps);
  EXPECT_NEAR(e0.AX, 1.0, kHikinukiEps);
  EXPECT_EQ(e0.KyoriA, 0.0);
  EXPECT_EQ(e0.KyoriB, 0.0);
  EXPECT_DOUBLE_EQ(e0.BCoef, 0.8);
  ASSERT_EQ(Col(0, c1).UeCount2, 1);
  EXPECT_EQ(Entry2(0, c1, 0).UeNo, 2);
  EXPECT_DOUBLE_EQ(Entry2(0, c1, 0).BCoef, 0.5);
  // The upper column's own values are handed down as magnitudes: at the
  // higher end of its wall it subtracted 3.
  EXPECT_NEAR(Entry2(0, c1, 0).UePwX, 3.0, kHikinukiEps);

  // c0: PX = 2 × 0.8 + 3 × 0.8 = 4.0; To = (4.0 - 1.0 × 1.96) × 2.7 = 5.508
  EXPECT_NEAR(Col(0, c0).ToX, 5.508, kHikinukiEps);
  // AX = 2 × 0.8 + 1 × 0.8 = 2.4; N = 2.4 - 1.0 = 1.4
  EXPECT_NEAR(Col(0, c0).NchiX, 1.4, kHikinukiEps);
  EXPECT_NEAR(Col(0, c0).ToY, -5.292, kHikinukiEps);
  // c1: PX = 2 × 0.5 + 3 × 0.5 = 2.5; To = (2.5 - 3.136) × 2.7 = -1.7172
  EXPECT_NEAR(Col(0, c1).ToX, -1.7172, kHikinukiEps);
  // AX = 1.0 + 0.5 = 1.5; N = 1.5 - 1.6 = -0.1
  EXPECT_NEAR(Col(0, c1).NchiX, -0.1, kHikinukiEps);
  // u0: To = (3 × 0.8 - 0.4 × 1.96) × 2.7 = 1.616 × 2.7 = 4.3632; N = 0.8 - 0.4
  EXPECT_NEAR(Col(1, u0).ToX, 4.3632, kHikinukiEps);
  EXPECT_NEAR(Col(1, u0).NchiX, 0.4, kHikinukiEps);
  // u1: To = (1.5 - 1.176) × 2.7 = 0.8748; N = 0.5 - 0.6 = -0.1
  EXPECT_NEAR(Col(1, u1).ToX, 0.8748, kHikinukiEps);
  EXPECT_NEAR(Col(1, u1).NchiX, -0.1, kHikinukiEps);
  // Snow, c0: L = 0.26 × 2.1539 + 1.0 = 1.560014;
  // To = (4.0 - 1.560014 × 1.96) × 2.7 = (4.0 - 3.05762744) × 2.7 = 2.544405912
  EXPECT_NEAR(Snow(0, c0).LCoef, 1.560014, kHikinukiEps);
  EXPECT_NEAR(Snow(0, c0).ToX, 2.544405912, 1e-9);
  EXPECT_NEAR(Snow(0, c0).NchiX, 2.4 - 1.560014, kHikinukiEps);

  EXPECT_EQ(ComputeLnflag(d, 0).caption, "OK");
  EXPECT_EQ(ComputeLnflag(d, 0).color, 0x000000u);
}

TEST_F(HikinukiFixture, OtherPlansAndStoreysAboveTheTopAreUntouched) {
  d.view.PlanMode = 1;
  d.model.TopStorey[1] = 0;
  Column(0, 3, 3);
  AddHashira(d, 1, 1, 3, 3);  // above the top storey
  r.HashiraResult[1][1][0].LCoef = 42.0;
  r.HashiraResult[0][0][0].LCoef = 43.0;
  Extents();
  CalcHashiraHikinuki(d);
  EXPECT_DOUBLE_EQ(r.HashiraResult[1][0][0].LCoef, 0.6);
  EXPECT_DOUBLE_EQ(r.HashiraResult[1][1][0].LCoef, 42.0);
  EXPECT_DOUBLE_EQ(r.HashiraResult[0][0][0].LCoef, 43.0);
}

// ---- Column orders -----------------------------------------------------------

TEST_F(HikinukiFixture, ColumnOrdersByXThenYAndByYThenX) {
  // Table order: (5,4) (3,9) (5,9) (3,4) (1,4)
  Column(0, 5, 4);
  Column(0, 3, 9);
  Column(0, 5, 9);
  Column(0, 3, 4);
  Column(0, 1, 4);
  SortHashiraOrders(d);
  // x ascending, y descending within one x: (1,4) (3,9) (3,4) (5,9) (5,4)
  const int byX[5] = {4, 1, 3, 2, 0};
  // y descending, x ascending within one y: (3,9) (5,9) (1,4) (3,4) (5,4)
  const int byY[5] = {1, 2, 4, 3, 0};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(r.HashiraOrder[0][0][i], byX[i]) << i;
    EXPECT_EQ(r.HashiraOrderY[0][0][i], byY[i]) << i;
  }
}

TEST_F(HikinukiFixture, ColumnsSharingANodeKeepTheExchangeOrder) {
  // Two columns on (1,1), then one on (0,5), in table order 0..2.
  Column(0, 1, 1);
  Column(0, 1, 1);
  Column(0, 0, 5);
  SortHashiraOrders(d);
  // Exchange pass by x on [0 1 2] (x = 1 1 0): i=0: 0 vs 1 no; 0 vs 2
  // swap -> [2 1 0]; i=1: 1 vs 0 equal, no. The pass by y changes nothing.
  // The two columns on (1,1) end up in reverse table order.
  const int expected[3] = {2, 1, 0};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(r.HashiraOrder[0][0][i], expected[i]) << i;
  }
  // By y descending: [0 1 2] (y = 1 1 5): i=0: 1 < 1 no; 1 < 5 swap ->
  // [2 1 0]; i=1: equal y, x equal: no.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(r.HashiraOrderY[0][0][i], expected[i]) << i;
}

// The two exchange passes as the column order is defined, for comparison.
void ExchangeOrder(const HashiraRec* h, int n, int* order, bool byY) {
  for (int i = 0; i < n; ++i) order[i] = i;
  for (int i = 0; i + 1 < n; ++i)
    for (int j = i + 1; j < n; ++j)
      if (byY ? h[order[i]].y < h[order[j]].y : h[order[i]].x > h[order[j]].x)
        std::swap(order[i], order[j]);
  for (int i = 0; i + 1 < n; ++i)
    for (int j = i + 1; j < n; ++j) {
      const HashiraRec& a = h[order[i]];
      const HashiraRec& b = h[order[j]];
      if (byY ? (a.y == b.y && b.x < a.x) : (a.x == b.x && a.y < b.y))
        std::swap(order[i], order[j]);
    }
}

TEST_F(HikinukiFixture, OrdersMatchTheExchangePassesOnGeneratedStoreys) {
  std::mt19937 rng(12345);
  for (int round = 0; round < 60; ++round) {
    d.model.Hashira.count[0][0] = 0;
    const int n = 1 + static_cast<int>(rng() % HashiraMax);
    // Narrow boxes make shared nodes likely in some rounds; a few rounds
    // put columns off the grid.
    const int span = round % 3 == 0 ? 12 : 200;
    for (int i = 0; i < n; ++i) {
      int x = static_cast<int>(rng() % span), y = static_cast<int>(rng() % span);
      if (round % 10 == 7 && i == 0) x = 230;
      AddHashira(d, 0, 0, x, y);
    }
    SortHashiraOrders(d);
    int expected[HashiraMax];
    for (bool byY : {false, true}) {
      ExchangeOrder(d.model.Hashira.rec[0][0], n, expected, byY);
      const int32_t* got = byY ? r.HashiraOrderY[0][0] : r.HashiraOrder[0][0];
      for (int i = 0; i < n; ++i)
        ASSERT_EQ(got[i], expected[i]) << "round " << round << " byY " << byY << " at " << i;
    }
  }
}

}  // namespace
}  // namespace vk::test
