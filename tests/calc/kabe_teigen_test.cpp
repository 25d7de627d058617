// Joint and foundation reduction tables and formulas of both editions, the
// frame-deterioration factor and the strength bands, against the tables
// and formulas worked by hand.
#include "calc/kabe_teigen.h"

#include <gtest/gtest.h>

#include "model/spec_tables.h"
#include "support/wall_tables.h"

namespace vk {
namespace {

constexpr int I = 0, II = 1, III = 2, IV = 3;  // joint classes
constexpr int K1 = 0, K2 = 1, K3 = 2;          // foundation classes

struct TableCase {
  int table;
  double Qw;
  int setsu, kiso;
  double expected;
};

// Every table at each strength point, between two points, below the first
// and beyond the last.
TEST(SetsuReduceTables, PointsMidpointsAndEnds) {
  const TableCase cases[] = {
      // T0
      {0, 2.0, III, K3, 0.7}, {0, 3.0, II, K2, 0.8}, {0, 5.0, I, K3, 1.0}, {0, 7.0, IV, K1, 0.2},
      {0, 4.0, II, K2, (0.8 + 0.65) / 2}, {0, 12.0, II, K3, 0.5}, {0, 1.0, II, K1, 1.0},
      // T0, 接合部Ⅲ, 基礎Ⅰ, Qw 4: 0.6 + (0.45 − 0.6) / 2 = 0.525.
      {0, 4.0, III, K1, 0.525},
      // T1
      {1, 2.0, III, K3, 1.0}, {1, 3.0, II, K2, 0.9}, {1, 5.0, I, K3, 0.7}, {1, 7.0, IV, K1, 0.6},
      {1, 4.0, II, K2, (0.9 + 0.8) / 2}, {1, 12.0, II, K3, 0.6}, {1, 1.0, II, K1, 1.0},
      {1, 6.0, I, K2, 0.825},
      // T2
      {2, 2.0, III, K3, 0.7}, {2, 3.0, II, K2, 0.75}, {2, 5.0, I, K3, 0.7}, {2, 7.0, IV, K1, 0.3},
      {2, 4.0, II, K2, (0.75 + 0.7) / 2}, {2, 12.0, II, K3, 0.6}, {2, 1.0, II, K1, 1.0},
      {2, 2.5, II, K2, 0.8},
      // T3
      {3, 2.0, III, K3, 1.0}, {3, 3.0, II, K2, 0.9}, {3, 5.0, I, K3, 1.0}, {3, 7.0, IV, K1, 0.5},
      {3, 4.0, II, K2, (0.9 + 0.85) / 2}, {3, 12.0, II, K3, 0.75}, {3, 1.0, II, K1, 1.0},
      {3, 5.0, IV, K2, 0.6},
      // T4
      {4, 2.0, III, K3, 1.0}, {4, 3.0, II, K2, 1.0}, {4, 5.0, I, K3, 0.85}, {4, 7.0, IV, K1, 0.75},
      {4, 4.0, II, K2, (1.0 + 0.9) / 2}, {4, 12.0, II, K3, 0.75}, {4, 1.0, II, K1, 1.0},
      {4, 7.0, II, K1, 0.95},
      // T5
      {5, 2.0, III, K3, 1.0}, {5, 3.0, II, K2, 0.8}, {5, 5.0, I, K3, 0.7}, {5, 7.0, IV, K1, 0.35},
      {5, 4.0, II, K2, (0.8 + 0.7) / 2}, {5, 12.0, II, K3, 0.6}, {5, 1.0, II, K1, 1.0},
      // T6
      {6, 2.0, III, K3, 1.0}, {6, 3.0, II, K2, 0.95}, {6, 5.0, I, K3, 1.0}, {6, 7.0, IV, K1, 0.7},
      {6, 4.0, II, K2, (0.95 + 0.85) / 2}, {6, 12.0, II, K3, 0.8}, {6, 1.0, II, K1, 1.0},
      // T7
      {7, 2.0, III, K3, 1.0}, {7, 3.0, II, K2, 1.0}, {7, 5.0, I, K3, 0.95}, {7, 7.0, IV, K1, 0.9},
      {7, 4.0, II, K2, (1.0 + 0.95) / 2}, {7, 12.0, II, K3, 0.9}, {7, 1.0, II, K1, 1.0},
      // T8
      {8, 2.0, III, K3, 1.0}, {8, 3.0, II, K2, 0.9}, {8, 5.0, I, K3, 0.75}, {8, 7.0, IV, K1, 0.5},
      {8, 4.0, II, K2, (0.9 + 0.8) / 2}, {8, 12.0, II, K3, 0.7}, {8, 1.0, II, K1, 1.0},
      {8, 5.0, III, K3, 0.75}, {8, 5.0, IV, K2, 0.8},
      // T9, with 0.55 at 7.0, 接合部Ⅱ, 基礎Ⅰ
      {9, 2.0, III, K3, 1.0}, {9, 3.0, II, K2, 0.95}, {9, 5.0, I, K3, 1.0}, {9, 7.0, IV, K1, 0.75},
      {9, 4.0, II, K2, (0.95 + 0.9) / 2}, {9, 12.0, II, K3, 0.85}, {9, 1.0, II, K1, 1.0},
      {9, 7.0, II, K1, 0.55}, {9, 6.0, II, K1, (0.9 + 0.55) / 2},
      // T10
      {10, 2.0, III, K3, 1.0}, {10, 3.0, II, K2, 1.0}, {10, 5.0, I, K3, 0.95},
      {10, 7.0, IV, K1, 0.9}, {10, 4.0, II, K2, (1.0 + 0.95) / 2}, {10, 12.0, II, K3, 0.9},
      {10, 1.0, II, K1, 1.0},
      // T11
      {11, 2.0, III, K3, 1.0}, {11, 3.0, II, K2, 1.0}, {11, 5.0, I, K3, 0.95},
      {11, 7.0, IV, K1, 0.6}, {11, 4.0, II, K2, (1.0 + 0.95) / 2}, {11, 12.0, II, K3, 0.7},
      {11, 1.0, II, K1, 1.0},
  };
  for (const TableCase& c : cases)
    EXPECT_NEAR(SetsuTableValue(c.table, c.setsu, c.kiso, c.Qw), c.expected, 1e-12)
        << "T" << c.table << " Qw " << c.Qw << " joint " << c.setsu << " foundation " << c.kiso;
}

TEST(SetsuReduceTables, ClassesOutsideTheTableStayInside) {
  // Joint class 7 reads 接合部Ⅳ, foundation −1 reads 基礎Ⅰ: T0 at 7.0 → 0.2.
  EXPECT_DOUBLE_EQ(SetsuTableValue(0, 7, -1, 7.0), 0.2);
}

SetsuTeigenInput Input(KabeIchi ichi, int setsu, int kiso, double Qw) {
  SetsuTeigenInput in;
  in.ichi = ichi;
  in.setsuClass = setsu;
  in.kisoClass = kiso;
  in.Qw = Qw;
  return in;
}

TEST(SetsuTeigen2012, TablesByPosition) {
  // Top storey of two: T0; lower: T1; one storey and 下屋 on storey 0: T2.
  EXPECT_NEAR(SetsuTeigen2012(Input(KabeIchi::TopLikeAbove, III, K1, 4.0)).factor, 0.525, 1e-12);
  EXPECT_NEAR(SetsuTeigen2012(Input(KabeIchi::LowerOnBase, I, K2, 6.0)).factor, 0.825, 1e-12);
  EXPECT_NEAR(SetsuTeigen2012(Input(KabeIchi::Middle, I, K2, 6.0)).factor, 0.825, 1e-12);
  EXPECT_NEAR(SetsuTeigen2012(Input(KabeIchi::Hiraya, II, K2, 2.5)).factor, 0.8, 1e-12);
  EXPECT_NEAR(SetsuTeigen2012(Input(KabeIchi::TopLikeOnBase, II, K2, 2.5)).factor, 0.8, 1e-12);
  EXPECT_FALSE(SetsuTeigen2012(Input(KabeIchi::Hiraya, II, K2, 2.5)).snowComputed);
}

TEST(SetsuTeigen2012, TwoKilonewtonRule) {
  SetsuTeigenInput in = Input(KabeIchi::TopLikeAbove, III, K1, 1.5);
  // Plain table: the value at 2.0, 0.7.
  in.ShindanHou = 2;
  EXPECT_NEAR(SetsuTeigen2012(in).factor, 0.7, 1e-12);
  // Interpolated towards 1: 0.7 + 0.3 × (2 − 1.5).
  in.Teigen2knMode = 1;
  EXPECT_NEAR(SetsuTeigen2012(in).factor, 0.85, 1e-12);
  in.Teigen2knMode = 0;
  in.ShindanHou = 3;
  EXPECT_NEAR(SetsuTeigen2012(in).factor, 0.85, 1e-12);
  // One storey, T2 接合部Ⅰ 基礎Ⅲ: 0.7 + 0.3 × 0.8 at Qw 1.2.
  SetsuTeigenInput h = Input(KabeIchi::Hiraya, I, K3, 1.2);
  h.Teigen2knMode = 1;
  EXPECT_NEAR(SetsuTeigen2012(h).factor, 0.94, 1e-12);
  // Lower walls keep the table value: T1 接合部Ⅰ 基礎Ⅲ has 1 at 2.0, and
  // the rule would give 1 too; at 3.0 the lower table reads 0.8 while the
  // rule never applies above 2.
  SetsuTeigenInput l = Input(KabeIchi::LowerOnBase, I, K3, 3.0);
  l.Teigen2knMode = 1;
  EXPECT_NEAR(SetsuTeigen2012(l).factor, 0.8, 1e-12);
  // At Qw 2 the rule stops: T0 接合部Ⅲ reads 0.7.
  in.Qw = 2.0;
  EXPECT_NEAR(SetsuTeigen2012(in).factor, 0.7, 1e-12);
}

TEST(SetsuTeigen2012, BelowOneKilonewtonNoReduction) {
  SetsuTeigenInput in = Input(KabeIchi::TopLikeAbove, IV, K3, 0.8);
  in.SnowLoad = 0.26 * 2;
  const SetsuTeigenResult r = SetsuTeigen2012(in);
  EXPECT_DOUBLE_EQ(r.factor, 1.0);
  EXPECT_DOUBLE_EQ(r.factorSnow, 1.0);
  in.Teigen2knMode = 1;
  in.Qw = 0.999;
  EXPECT_DOUBLE_EQ(SetsuTeigen2012(in).factor, 1.0);
}

TEST(SetsuTeigen2012, SnowDepths) {
  // Top-like above storey 0, 接合部Ⅱ, 基礎Ⅰ, Qw 7: T3 0.75, T6 0.8, T9 0.55.
  struct S {
    double depth, expected;
  };
  const S cases[] = {
      {1.0, 0.75},
      {1.5, 0.775},                         // halfway between 1 m and 2 m
      {2.0, 0.8},
      {2.25, 0.8 + (0.55 - 0.8) * 0.25 * 2},  // 0.675
      {2.5, 0.55},
      {3.0, 0.55},                          // deeper than 2.5 m: the 2.5 m value
      {0.5, 0.75 + (0.8 - 0.75) * -0.5},    // below 1 m continues the 1-2 m line
  };
  for (const S& c : cases) {
    SetsuTeigenInput in = Input(KabeIchi::TopLikeAbove, II, K1, 7.0);
    in.SnowLoad = 0.26 * c.depth;
    const SetsuTeigenResult r = SetsuTeigen2012(in);
    EXPECT_TRUE(r.snowComputed);
    EXPECT_NEAR(r.factorSnow, c.expected, 1e-9) << "depth " << c.depth;
    EXPECT_NEAR(r.factor, 0.5, 1e-12);  // T0 at 7.0, 接合部Ⅱ
  }
  // Lower wall, 接合部Ⅰ, 基礎Ⅱ, Qw 6: T4 0.875, T7 0.95 → 1.5 m: 0.9125.
  SetsuTeigenInput l = Input(KabeIchi::LowerOnBase, I, K2, 6.0);
  l.SnowLoad = 0.26 * 1.5;
  EXPECT_NEAR(SetsuTeigen2012(l).factorSnow, 0.9125, 1e-9);
  // One storey, 接合部Ⅱ, 基礎Ⅲ, Qw 3: T5 0.75, T8 0.85, T11 1 → 2.25 m: 0.925.
  SetsuTeigenInput h = Input(KabeIchi::Hiraya, II, K3, 3.0);
  h.SnowLoad = 0.26 * 2.25;
  EXPECT_NEAR(SetsuTeigen2012(h).factorSnow, 0.925, 1e-9);
}

class SetsuTeigen2025Test : public ::testing::Test {
 protected:
  void SetUp() override { test::FillWallTables(t); }
  SpecTables t{};
};

TEST_F(SetsuTeigen2025Test, OneStoreyByFoundation) {
  // 接合部Ⅰ (Ta 10), no deterioration, Qw 5: A = 6.5,
  // F1 = 1 + 0.01 (100 − 42.25) > 1 → 1.0.
  SetsuTeigenInput in = Input(KabeIchi::Hiraya, I, K1, 5.0);
  SetsuTeigenResult r = SetsuTeigen2025(t, in);
  EXPECT_DOUBLE_EQ(r.factor, 1.0);
  EXPECT_DOUBLE_EQ(r.joint, 6.5);
  EXPECT_DOUBLE_EQ(r.jointSnow, 6.5);
  // 基礎Ⅲ: Ta limited to 5, F2 = 1 + 0.07 (5 − 9.75) = 0.6675.
  in.kisoClass = K3;
  EXPECT_NEAR(SetsuTeigen2025(t, in).factor, 0.6675, 1e-12);
  // 接合部Ⅲ (Ta 2.5), 基礎Ⅱ: mean of F1 = 1 + 0.01 (6.25 − 42.25) = 0.64
  // and F2 = 1 + 0.07 (2.5 − 9.75) = 0.4925.
  in = Input(KabeIchi::Hiraya, III, K2, 5.0);
  EXPECT_NEAR(SetsuTeigen2025(t, in).factor, (0.64 + 0.4925) / 2, 1e-12);
  // A 下屋 wall on storey 0 follows the same rules.
  in.ichi = KabeIchi::TopLikeOnBase;
  EXPECT_NEAR(SetsuTeigen2025(t, in).factor, (0.64 + 0.4925) / 2, 1e-12);
}

TEST_F(SetsuTeigen2025Test, FrameDeteriorationScalesTheJoint) {
  // 劣化 at Qw 5: f = 0.58, P = 5.8; top storey: F1(6.5) = 1 + 0.01 (33.64 − 42.25).
  SetsuTeigenInput in = Input(KabeIchi::TopLikeAbove, I, K1, 5.0);
  in.frameRekka = 0;
  EXPECT_NEAR(SetsuTeigen2025(t, in).factor, 0.9139, 1e-12);
  // Qw 4: f = 0.65 + (0.58 − 0.65) / 2 = 0.615, P = 6.15, A = 6.2.
  in.Qw = 4.0;
  EXPECT_NEAR(SetsuTeigen2025(t, in).factor, 1 + 0.01 * (6.15 * 6.15 - 6.2 * 6.2), 1e-12);
  // 部分 at Qw 12: f = 0.61 + (0.4 − 0.61) / 4 × 2 = 0.505, P = 5.05, A = 8.6.
  in.frameRekka = 1;
  in.Qw = 12.0;
  EXPECT_NEAR(SetsuTeigen2025(t, in).factor, 1 + 0.01 * (5.05 * 5.05 - 8.6 * 8.6), 1e-12);
  // Beyond 14 the last point: 劣化 0.15 at Qw 16, P = 1.5, A = 9.8.
  in.frameRekka = 0;
  in.Qw = 16.0;
  EXPECT_NEAR(SetsuTeigen2025(t, in).factor, 1 + 0.01 * (1.5 * 1.5 - 9.8 * 9.8), 1e-12);
  // Below 1 kN/m no deterioration: f = 1, P = 10, A = 5.15 → 1.0.
  in.Qw = 0.5;
  EXPECT_DOUBLE_EQ(SetsuTeigen2025(t, in).factor, 1.0);
}

TEST_F(SetsuTeigen2025Test, MiddleStoreyAndLowerStorey) {
  // Storey 1 of three, 接合部Ⅱ (Ta 5), Qw 4, no snow: A = 6.2, B = 5.4;
  // normal F1(A) = 1 + 0.01 (25 − 38.44); snow F1(Bs = B) = 1 + 0.01 (25 − 29.16).
  SetsuTeigenInput in = Input(KabeIchi::Middle, II, K1, 4.0);
  SetsuTeigenResult r = SetsuTeigen2025(t, in);
  EXPECT_NEAR(r.factor, 0.8656, 1e-12);
  EXPECT_NEAR(r.factorSnow, 0.9584, 1e-12);
  EXPECT_NEAR(r.joint, 5.4, 1e-12);
  EXPECT_NEAR(r.jointSnow, 5.4, 1e-12);
  // Storey 0 below another, 接合部Ⅲ (Ta 2.5), Qw 5, B = 5.75:
  // 基礎Ⅰ F1(B) = 1 + 0.01 (6.25 − 33.0625); 基礎Ⅲ F3(B) = 1 + 0.01 (6.25 − 6.325²);
  // 基礎Ⅱ their mean.
  const double f1 = 1 + 0.01 * (6.25 - 33.0625), f3 = 1 + 0.01 * (6.25 - 40.005625);
  in = Input(KabeIchi::LowerOnBase, III, K1, 5.0);
  EXPECT_NEAR(SetsuTeigen2025(t, in).factor, f1, 1e-12);
  in.kisoClass = K3;
  EXPECT_NEAR(SetsuTeigen2025(t, in).factor, f3, 1e-12);
  in.kisoClass = K2;
  r = SetsuTeigen2025(t, in);
  EXPECT_NEAR(r.factor, (f1 + f3) / 2, 1e-12);
  EXPECT_NEAR(r.joint, 5.75, 1e-12);
  // 接合部Ⅰ on 基礎Ⅲ: Ta 10 limited to 5, F3 = 1 + 0.01 (25 − 40.005625).
  in = Input(KabeIchi::LowerOnBase, I, K3, 5.0);
  EXPECT_NEAR(SetsuTeigen2025(t, in).factor, 0.84994375, 1e-12);
}

TEST_F(SetsuTeigen2025Test, SnowLowersTheDemand) {
  // Top storey, 接合部Ⅱ, Qw 4, 1 m of snow: As = 6.2 − 14 / 4 = 2.7, J snow = As.
  SetsuTeigenInput in = Input(KabeIchi::TopLikeAbove, II, K1, 4.0);
  in.SnowLoad = 0.26;
  SetsuTeigenResult r = SetsuTeigen2025(t, in);
  EXPECT_NEAR(r.jointSnow, 2.7, 1e-9);
  EXPECT_NEAR(r.joint, 6.2, 1e-12);
  EXPECT_DOUBLE_EQ(r.factorSnow, 1.0);  // 1 + 0.01 (25 − 7.29) > 1
  // Middle storey: snow with Bs = 5.4 − 3.5 = 1.9.
  in.ichi = KabeIchi::Middle;
  r = SetsuTeigen2025(t, in);
  EXPECT_NEAR(r.jointSnow, 1.9, 1e-9);
  // Deep snow on a weak wall: As = 5.6 − 14 × 2.5 / 2 < 0 → 0.
  in = Input(KabeIchi::TopLikeAbove, IV, K1, 2.0);
  in.SnowLoad = 0.26 * 2.5;
  r = SetsuTeigen2025(t, in);
  EXPECT_DOUBLE_EQ(r.jointSnow, 0.0);
  EXPECT_DOUBLE_EQ(r.factorSnow, 1.0);  // 1 + 0.01 (0 − 0)
  // Qw 0: As = Bs = 0 whatever the snow; A = 5.
  in = Input(KabeIchi::TopLikeAbove, IV, K1, 0.0);
  r = SetsuTeigen2025(t, in);
  EXPECT_DOUBLE_EQ(r.joint, 5.0);
  EXPECT_DOUBLE_EQ(r.jointSnow, 0.0);
  // 接合部Ⅳ (Ta 0) on top: F1(5) = 1 − 0.25.
  EXPECT_DOUBLE_EQ(r.factor, 0.75);
}

TEST_F(SetsuTeigen2025Test, HardwareRowsByTheirTa) {
  EXPECT_DOUBLE_EQ(SetsuClassTa(t, 0), 10.0);
  EXPECT_DOUBLE_EQ(SetsuClassTa(t, 1), 5.0);
  EXPECT_DOUBLE_EQ(SetsuClassTa(t, 2), 2.5);
  EXPECT_DOUBLE_EQ(SetsuClassTa(t, 3), 0.0);
  EXPECT_DOUBLE_EQ(SetsuClassTa(t, 4), 7.5);   // row 3 接合部Ⅱ⁺
  EXPECT_DOUBLE_EQ(SetsuClassTa(t, 9), 8.5);   // row 8 ほ
  EXPECT_DOUBLE_EQ(SetsuClassTa(t, 15), 40.0); // row 14 ぬ+
  EXPECT_DOUBLE_EQ(SetsuClassTa(t, 31), 0.0);  // beyond the table
  EXPECT_DOUBLE_EQ(SetsuClassTa(t, -2), 0.0);
  // Row 8 (Ta 8.5) on one storey, 基礎Ⅲ: Ta limited to 5 → F2 of Qw 5 = 0.6675.
  SetsuTeigenInput in = Input(KabeIchi::Hiraya, 9, K3, 5.0);
  EXPECT_NEAR(SetsuTeigen2025(t, in).factor, 0.6675, 1e-12);
  // 基礎Ⅰ: P = 8.5, F1(6.5) = 1 + 0.01 (72.25 − 42.25) → 1.
  in.kisoClass = K1;
  EXPECT_DOUBLE_EQ(SetsuTeigen2025(t, in).factor, 1.0);
  // Row 3 (7.5): 1 + 0.01 (56.25 − 42.25) → 1; on 基礎Ⅲ 5 → 0.6675.
  in = Input(KabeIchi::Hiraya, 4, K3, 5.0);
  EXPECT_NEAR(SetsuTeigen2025(t, in).factor, 0.6675, 1e-12);
}

TEST(RekkaTeigen, TableAndWhereItApplies) {
  EXPECT_DOUBLE_EQ(RekkaTeigenOf(0, 1, 0, 0, 1, 3.0), 0.35);
  EXPECT_DOUBLE_EQ(RekkaTeigenOf(0, 1, 0, 0, 3, 7.0), 0.2);
  EXPECT_DOUBLE_EQ(RekkaTeigenOf(0, 1, 0, 1, 2, 5.0), 0.6);
  EXPECT_DOUBLE_EQ(RekkaTeigenOf(0, 0, 1, 1, 2, 5.0), 0.8);
  EXPECT_DOUBLE_EQ(RekkaTeigenOf(0, 1, 1, 0, 0, 2.0), 1.0);
  EXPECT_DOUBLE_EQ(RekkaTeigenOf(0, 1, 1, 0, 3, 8.0), 0.6);
  EXPECT_DOUBLE_EQ(RekkaTeigenOf(0, 1, 0, 2, 3, 8.0), 1.0);  // なし
  EXPECT_DOUBLE_EQ(RekkaTeigenOf(0, 1, 0, 0, 1, 0.9), 1.0);  // Qw < 1
  EXPECT_DOUBLE_EQ(RekkaTeigenOf(0, 2, 0, 0, 1, 3.0), 1.0);  // 一般診断法
  EXPECT_DOUBLE_EQ(RekkaTeigenOf(0, 3, 0, 0, 1, 3.0), 1.0);  // 検証法
  EXPECT_DOUBLE_EQ(RekkaTeigenOf(1, 1, 0, 0, 1, 3.0), 1.0);  // 2025
  EXPECT_DOUBLE_EQ(RekkaTeigenOf(2, 1, 0, 0, 1, 3.0), 1.0);  // 2004 counts as 2025 here
}

TEST(TairyokuBands, Limits) {
  EXPECT_EQ(TairyokuBandOf(2.49), 0);
  EXPECT_EQ(TairyokuBandOf(2.5), 1);
  EXPECT_EQ(TairyokuBandOf(3.99), 1);
  EXPECT_EQ(TairyokuBandOf(4.0), 2);
  EXPECT_EQ(TairyokuBandOf(5.99), 2);
  EXPECT_EQ(TairyokuBandOf(6.0), 3);
  EXPECT_EQ(TairyokuBandReportOf(1.99, 0), 0);
  EXPECT_EQ(TairyokuBandReportOf(2.0, 0), 1);
  EXPECT_EQ(TairyokuBandReportOf(3.0, 0), 2);
  EXPECT_EQ(TairyokuBandReportOf(5.0, 0), 3);
  EXPECT_EQ(TairyokuBandReportOf(7.0, 0), 4);
  EXPECT_EQ(TairyokuBandReportOf(20.0, 0), 4);
  EXPECT_EQ(TairyokuBandReportOf(9.99, 1), 4);
  EXPECT_EQ(TairyokuBandReportOf(10.0, 1), 5);
  EXPECT_EQ(TairyokuBandReportOf(13.99, 1), 5);
  EXPECT_EQ(TairyokuBandReportOf(14.0, 1), 6);
}

TEST(KabeIchi, PositionOfAWall) {
  EXPECT_EQ(KabeIchiOf(0, 0, false), KabeIchi::Hiraya);
  EXPECT_EQ(KabeIchiOf(0, 0, true), KabeIchi::Hiraya);
  EXPECT_EQ(KabeIchiOf(0, 1, false), KabeIchi::LowerOnBase);
  EXPECT_EQ(KabeIchiOf(0, 1, true), KabeIchi::TopLikeOnBase);
  EXPECT_EQ(KabeIchiOf(1, 1, false), KabeIchi::TopLikeAbove);
  EXPECT_EQ(KabeIchiOf(1, 2, false), KabeIchi::Middle);
  EXPECT_EQ(KabeIchiOf(1, 2, true), KabeIchi::TopLikeAbove);
  EXPECT_EQ(KabeIchiOf(2, 2, false), KabeIchi::TopLikeAbove);
}

}  // namespace
}  // namespace vk
