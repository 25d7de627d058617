// Carrying column forces down the storeys: whole entries, lever-rule
// splits, the search order along the row and the column line, forces that
// find no column (the verdict label), and lists that never drop a force.
#include <gtest/gtest.h>

#include "calc/chain.h"
#include "hikinuki_fixture.h"

namespace vk::test {
namespace {

constexpr double kEps = 1e-9;

class Carry : public HikinukiFixture {
 protected:
  void SetUp() override {
    HikinukiFixture::SetUp();
    d.model.TopStorey[0] = 1;
  }
  // An upper column with its own differences and B.
  int Upper(int storey, int x, int y, double pwX, double pwY, double aX, double aY,
            double b = 0.5) {
    const int i = Column(storey, x, y);
    HashiraResultRec& c = Col(storey, i);
    c.Pw1X = pwX;
    c.Pw1Y = pwY;
    c.A1X = aX;
    c.A1Y = aY;
    c.BCoef1 = b;
    return i;
  }
  void Run() {
    Extents();
    SortHashiraOrders(d);
    CarryHashiraForceDown(d);
  }
};

TEST_F(Carry, ColumnDirectlyBelowTakesOneWholeEntry) {
  const int low = Column(0, 4, 4);
  Upper(1, 4, 4, -2.0, 3.0, 1.5, 0.0, 0.8);
  Run();
  ASSERT_EQ(Col(0, low).UeCount2, 1);
  const HashiraUeEntryRec& e = Entry2(0, low, 0);
  EXPECT_EQ(e.UeNo, 1);
  // Values as the upper column holds them, before and after the share.
  EXPECT_EQ(e.UePwX, -2.0);
  EXPECT_EQ(e.PwX, -2.0);
  EXPECT_EQ(e.UePwY, 3.0);
  EXPECT_EQ(e.PwY, 3.0);
  EXPECT_EQ(e.UeAX, 1.5);
  EXPECT_EQ(e.AX, 1.5);
  EXPECT_EQ(e.AY, 0.0);
  EXPECT_EQ(e.KyoriA, 0.0);
  EXPECT_EQ(e.KyoriB, 0.0);
  EXPECT_EQ(e.BCoef, 0.8);
  EXPECT_EQ(r.HikinukiNG[0][1], 0);
}

TEST_F(Carry, ColumnDirectlyBelowTakesEvenZeroForces) {
  const int low = Column(0, 4, 4);
  Upper(1, 4, 4, 0.0, 0.0, 0.7, 0.0);
  Run();
  ASSERT_EQ(Col(0, low).UeCount2, 1);
  EXPECT_EQ(Entry2(0, low, 0).AX, 0.7);
}

TEST_F(Carry, SplitAlongTheRowByTheLeverRule) {
  // Grid positions 2.73, 4.55, 8.19 m for indexes 3, 5, 9.
  const int left = Column(0, 3, 7), right = Column(0, 9, 7);
  Upper(1, 5, 7, 6.0, 0.0, 3.0, 0.0);
  Run();
  ASSERT_EQ(Col(0, left).UeCount2, 1);
  ASSERT_EQ(Col(0, right).UeCount2, 1);
  const HashiraUeEntryRec& l = Entry2(0, left, 0);
  const HashiraUeEntryRec& rr = Entry2(0, right, 0);
  // Left: a = 1.82, b = 3.64, share 3.64 / 5.46 = 2/3: 6 → 4, 3 → 2.
  EXPECT_NEAR(l.KyoriA, 1.82, kEps);
  EXPECT_NEAR(l.KyoriB, 3.64, kEps);
  EXPECT_NEAR(l.PwX, 4.0, kEps);
  EXPECT_NEAR(l.AX, 2.0, kEps);
  EXPECT_EQ(l.UePwX, 6.0);
  EXPECT_EQ(l.UeAX, 3.0);
  // Right: a = 3.64, b = 1.82, share 1/3: 6 → 2, 3 → 1.
  EXPECT_NEAR(rr.KyoriA, 3.64, kEps);
  EXPECT_NEAR(rr.KyoriB, 1.82, kEps);
  EXPECT_NEAR(rr.PwX, 2.0, kEps);
  EXPECT_NEAR(rr.AX, 1.0, kEps);
  // An X entry carries nothing along Y.
  EXPECT_EQ(l.UePwY, 0.0);
  EXPECT_EQ(l.PwY, 0.0);
}

TEST_F(Carry, SplitAlongTheColumnLineWhenTheRowHasNone) {
  // Y positions 3.64, 6.37, 8.19 m for indexes 4, 7, 9.
  const int upper = Column(0, 5, 4), lower = Column(0, 5, 9);
  Upper(1, 5, 7, 5.0, 0.0, 0.0, 0.0);
  Run();
  // dl = 2.73, dr = 1.82, D = 4.55: (5,4) takes 1.82 / 4.55 = 0.4 → 2.0,
  // (5,9) takes 0.6 → 3.0.
  ASSERT_EQ(Col(0, upper).UeCount2, 1);
  ASSERT_EQ(Col(0, lower).UeCount2, 1);
  EXPECT_NEAR(Entry2(0, upper, 0).PwX, 2.0, kEps);
  EXPECT_NEAR(Entry2(0, upper, 0).KyoriA, 2.73, kEps);
  EXPECT_NEAR(Entry2(0, upper, 0).KyoriB, 1.82, kEps);
  EXPECT_NEAR(Entry2(0, lower, 0).PwX, 3.0, kEps);
  EXPECT_NEAR(Entry2(0, lower, 0).KyoriA, 1.82, kEps);
}

TEST_F(Carry, OnlyAColumnToTheRightTakesTheWholeForce) {
  const int right = Column(0, 8, 7);
  Upper(1, 5, 7, 5.0, 0.0, 2.0, 0.0);
  Run();
  ASSERT_EQ(Col(0, right).UeCount2, 1);
  const HashiraUeEntryRec& e = Entry2(0, right, 0);
  EXPECT_EQ(e.PwX, 5.0);
  EXPECT_EQ(e.AX, 2.0);
  EXPECT_EQ(e.KyoriA, 0.0);
  EXPECT_EQ(e.KyoriB, 0.0);
}

TEST_F(Carry, ColumnLineSplitBeatsASingleColumnOnTheRow) {
  const int onRow = Column(0, 2, 7), up = Column(0, 5, 4), down = Column(0, 5, 9);
  Upper(1, 5, 7, 5.0, 0.0, 0.0, 0.0);
  Run();
  EXPECT_EQ(Col(0, onRow).UeCount2, 0);
  EXPECT_EQ(Col(0, up).UeCount2, 1);
  EXPECT_EQ(Col(0, down).UeCount2, 1);
}

TEST_F(Carry, YForceLooksAlongTheColumnLineFirst) {
  // One column at a smaller y on the column line, one to the left on the
  // row, none on the other sides.
  const int onLine = Column(0, 5, 4), onRow = Column(0, 2, 7);
  Upper(1, 5, 7, 4.0, 6.0, 1.0, 2.0);
  Run();
  // X: the first found of xl, xr, yl, yr is the row's left column.
  // Y: the first found of yl, yr, xl, xr is the column line's.
  ASSERT_EQ(Col(0, onRow).UeCount2, 1);
  ASSERT_EQ(Col(0, onLine).UeCount2, 1);
  EXPECT_EQ(Entry2(0, onRow, 0).PwX, 4.0);
  EXPECT_EQ(Entry2(0, onRow, 0).PwY, 0.0);
  EXPECT_EQ(Entry2(0, onLine, 0).PwY, 6.0);
  EXPECT_EQ(Entry2(0, onLine, 0).AY, 2.0);
  EXPECT_EQ(Entry2(0, onLine, 0).PwX, 0.0);
}

TEST_F(Carry, XAndYEntriesOfOneSenderTakeSeparateSlots) {
  const int right = Column(0, 8, 7);
  Upper(1, 5, 7, 4.0, 6.0, 1.0, 2.0);
  Run();
  ASSERT_EQ(Col(0, right).UeCount2, 2);
  EXPECT_EQ(Entry2(0, right, 0).PwX, 4.0);
  EXPECT_EQ(Entry2(0, right, 0).PwY, 0.0);
  EXPECT_EQ(Entry2(0, right, 1).PwY, 6.0);
  EXPECT_EQ(Entry2(0, right, 1).PwX, 0.0);
}

TEST_F(Carry, ZeroPwIsNotHandedDownAndRaisesNoVerdict) {
  Column(0, 1, 1);
  Upper(1, 5, 7, 0.0, 0.0, 2.5, 1.0);  // A ≠ 0 but Pw = 0
  Run();
  EXPECT_EQ(Col(0, 0).UeCount2, 0);
  EXPECT_EQ(r.HikinukiNG[0][1], 0);
  EXPECT_EQ(ComputeLnflag(d, 0).caption, "OK");
}

TEST_F(Carry, NoReceivingColumnNamesTheNode) {
  Column(0, 1, 1);
  Upper(1, 5, 7, 1.0, 0.0, 0.0, 0.0);
  Run();
  EXPECT_EQ(Col(0, 0).UeCount2, 0);
  EXPECT_EQ(r.HikinukiNG[0][1], 1);
  EXPECT_EQ(r.HikinukiNGX[0][1], 5);
  EXPECT_EQ(r.HikinukiNGY[0][1], 7);
  const LnflagLabel label = ComputeLnflag(d, 0);
  EXPECT_EQ(label.caption, "NG [X5]-[Y7]");
  EXPECT_EQ(label.color, 0x0000ffu);  // red
}

TEST_F(Carry, FailureAtTheFirstNodeIsReported) {
  Column(0, 3, 3);
  Upper(1, 0, 0, 0.0, 2.0, 0.0, 0.0);
  Run();
  EXPECT_EQ(r.HikinukiNG[0][1], 1);
  EXPECT_EQ(r.HikinukiNGX[0][1], 0);
  EXPECT_EQ(r.HikinukiNGY[0][1], 0);
  EXPECT_EQ(ComputeLnflag(d, 0).caption, "NG [X0]-[Y0]");
}

TEST_F(Carry, FailureAtAHighIndexKeepsBothIndexes) {
  // x × 128 + y could not tell (1, 130) from (2, 2).
  Column(0, 3, 20);
  Upper(1, 1, 130, 1.0, 0.0, 0.0, 0.0);
  CopyText(d.grid.ToorishinnNameX[1], u"通り１２３４５６");
  CopyText(d.grid.ToorishinnNameY[130], u"Y130");
  Run();
  EXPECT_EQ(r.HikinukiNGX[0][1], 1);
  EXPECT_EQ(r.HikinukiNGY[0][1], 130);
  // The names are cut to their first five characters.
  EXPECT_EQ(ComputeLnflag(d, 0).caption, "NG [通り１２３]-[Y130]");
}

TEST_F(Carry, SplitBetweenLinesAtOnePositionSharesEqually) {
  // Grid lines 3 to 9 all at one position: no lever, no division by zero.
  for (int i = 3; i <= 9; ++i) d.model.ToorishinnX[i] = 2.73;
  const int left = Column(0, 3, 7), right = Column(0, 9, 7);
  Upper(1, 5, 7, 6.0, 0.0, 3.0, 0.0);
  Run();
  EXPECT_DOUBLE_EQ(Entry2(0, left, 0).PwX, 3.0);
  EXPECT_DOUBLE_EQ(Entry2(0, right, 0).PwX, 3.0);
  EXPECT_EQ(Entry2(0, left, 0).KyoriA, 0.0);
}

TEST_F(Carry, NineUpperColumnsToOneLowerColumnAllCount) {
  const int low = Column(0, 10, 10);
  for (int x = 1; x <= 9; ++x) Upper(1, x, 10, x, 0.0, 0.1 * x, 0.0);
  Run();
  ASSERT_EQ(Col(0, low).UeCount2, 9);
  for (int k = 0; k < 9; ++k) {
    EXPECT_EQ(Entry2(0, low, k).UeNo, k + 1);
    EXPECT_EQ(Entry2(0, low, k).PwX, k + 1.0);
  }
  // Sums over all nine: PX = 0.5 × (1 + ... + 9) = 22.5 with the lower
  // column's own Pw 0, B 0.5, L 0.6: To = (22.5 - 1.176) × 2.7 = 57.5748;
  // AX = 0.5 × 0.1 × 45 = 2.25, N = 2.25 - 0.6 = 1.65.
  Col(0, low).BCoef1 = 0.5;
  Col(0, low).LCoef = 0.6;
  SumHashiraForces(d);
  EXPECT_NEAR(Col(0, low).ToX, 57.5748, 1e-9);
  EXPECT_NEAR(Col(0, low).NchiX, 1.65, 1e-9);
}

TEST_F(Carry, OneStoreyPlanCarriesNothing) {
  d.model.TopStorey[0] = 0;
  const int low = Column(0, 4, 4);
  Upper(1, 4, 4, 3.0, 0.0, 0.0, 0.0);
  Run();
  EXPECT_EQ(Col(0, low).UeCount2, 0);
  EXPECT_EQ(r.HashiraUeCount2[0][0], 0);
}

class CarryThree : public Carry {
 protected:
  void SetUp() override {
    Carry::SetUp();
    d.model.TopStorey[0] = 2;
  }
};

TEST_F(CarryThree, ThirdStoreyReachesTheFirstThroughTheSecond) {
  const int g = Upper(0, 5, 5, 1.0, 0.0, 0.2, 0.0, 0.5);
  const int m = Upper(1, 5, 5, 2.0, 0.0, 0.4, 0.0, 0.5);
  Upper(2, 5, 5, 4.0, 0.0, 2.0, 0.0, 0.8);
  Run();
  ASSERT_EQ(Col(1, m).UeCount2, 1);
  ASSERT_EQ(Col(0, g).UeCount2, 1);
  ASSERT_EQ(Col(0, g).UeCount3, 1);
  const HashiraUeEntryRec& e = Entry3(g, 0);
  EXPECT_EQ(e.UeNo, 1);  // the second-storey column it came through
  EXPECT_EQ(e.UePwX, 4.0);
  EXPECT_EQ(e.PwX, 4.0);
  EXPECT_EQ(e.AX, 2.0);
  EXPECT_EQ(e.BCoef, 0.8);  // the third-storey column's B
  // PX = 1 × 0.5 + 2 × 0.5 + 4 × 0.8 = 4.7; with L 2.6:
  // To = (4.7 - 5.096) × 2.7 = -1.0692; AX = 0.1 + 0.2 + 1.6 = 1.9, N = -0.7.
  Col(0, g).LCoef = 2.6;
  SumHashiraForces(d);
  EXPECT_NEAR(Col(0, g).ToX, -1.0692, 1e-9);
  EXPECT_NEAR(Col(0, g).NchiX, -0.7, 1e-9);
}

TEST_F(CarryThree, EveryEntryOfTheSecondStoreyGoesOn) {
  const int g = Column(0, 10, 10);
  const int m = Column(1, 10, 10);
  for (int x = 1; x <= 9; ++x) Upper(2, x, 10, 1.0, 0.0, 0.0, 0.0, 0.8);
  Run();
  ASSERT_EQ(Col(1, m).UeCount2, 9);
  ASSERT_EQ(Col(0, g).UeCount3, 9);
  // The first storey also takes the second-storey column's own values.
  EXPECT_EQ(Col(0, g).UeCount2, 1);
  double sum = 0;
  for (int k = 0; k < 9; ++k) sum += Entry3(g, k).PwX * Entry3(g, k).BCoef;
  EXPECT_NEAR(sum, 9 * 0.8, kEps);
}

TEST_F(CarryThree, ThirdStoreyEntrySplitsAcrossTheFirstStorey) {
  const int l = Column(0, 3, 7), rr = Column(0, 9, 7);
  const int m = Upper(1, 5, 7, 0.0, 0.0, 0.0, 0.0);  // no column below it
  Upper(2, 5, 7, 6.0, 0.0, 0.0, 0.0, 0.8);
  Run();
  // Pass 1 from the second storey: its own Pw is 0, nothing goes down.
  EXPECT_EQ(Col(0, l).UeCount2, 0);
  ASSERT_EQ(Col(1, m).UeCount2, 1);
  // Pass 2: the entry of 6 splits 2/3 to the left and 1/3 to the right.
  ASSERT_EQ(Col(0, l).UeCount3, 1);
  ASSERT_EQ(Col(0, rr).UeCount3, 1);
  EXPECT_NEAR(Entry3(l, 0).PwX, 4.0, kEps);
  EXPECT_NEAR(Entry3(rr, 0).PwX, 2.0, kEps);
  EXPECT_EQ(Entry3(l, 0).UePwX, 6.0);
}

TEST_F(CarryThree, LabelNamesTheHighestFailingSlot) {
  // Storey 2 → 1 fails at (6,6); storey 1 → 0 fails at (2,2).
  Column(0, 9, 9);
  Upper(1, 2, 2, 1.0, 0.0, 0.0, 0.0);
  Column(1, 9, 9);
  Upper(2, 6, 6, 1.0, 0.0, 0.0, 0.0);
  Run();
  EXPECT_EQ(r.HikinukiNG[0][1], 1);
  EXPECT_EQ(r.HikinukiNG[0][2], 1);
  EXPECT_EQ(ComputeLnflag(d, 0).caption, "NG [X6]-[Y6]");
}

TEST_F(CarryThree, ThirdStoreyEntryWithoutAFirstStoreyColumn) {
  Column(0, 1, 1);
  Upper(1, 5, 5, 0.0, 0.0, 0.0, 0.0);
  Upper(2, 5, 5, 4.0, 0.0, 0.0, 0.0);
  Run();
  EXPECT_EQ(r.HikinukiNG[0][0], 1);
  EXPECT_EQ(r.HikinukiNG[0][1], 0);
  EXPECT_EQ(r.HikinukiNG[0][2], 0);
  EXPECT_EQ(r.HikinukiNGX[0][0], 5);
  EXPECT_EQ(ComputeLnflag(d, 0).caption, "NG [X5]-[Y5]");
}

}  // namespace
}  // namespace vk::test
