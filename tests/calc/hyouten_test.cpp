#include <gtest/gtest.h>

#include <ostream>

#include "calc/evaluation.h"
#include "eval_fixture.h"

namespace vk {
namespace {

using test::MakeEvalDocument;

// ---- Colour ranks and display values ---------------------------------------

TEST(HyoutenColorRank, LimitsFallIntoTheBetterRank) {
  struct Case {
    double score;
    int rank;
  };
  for (const Case& c : {Case{0.6999, 3}, Case{0.7, 2}, Case{0.999, 2}, Case{1.0, 1}, Case{1.499, 1},
                        Case{1.5, 0}, Case{2.3, 0}, Case{0.0, 3}, Case{-0.01, 3}})
    EXPECT_EQ(HyoutenColorRank(c.score), c.rank) << c.score;
}

TEST(HenshinColorRank, LimitsFallIntoTheBetterRank) {
  struct Case {
    double ratio;
    int rank;
  };
  for (const Case& c : {Case{0.0, 0}, Case{0.15, 0}, Case{0.1501, 1}, Case{0.3, 1}, Case{0.3001, 2},
                        Case{99.99, 2}})
    EXPECT_EQ(HenshinColorRank(c.ratio), c.rank) << c.ratio;
}

TEST(HyoutenDisplayValue, TruncatesDownwardsToHundredths) {
  struct Case {
    double score;
    double shown;
  };
  for (const Case& c : {Case{0.999, 0.99}, Case{-0.001, -0.01}, Case{1.499, 1.49}, Case{1.5, 1.5},
                        Case{0.6999, 0.69}, Case{1.23, 1.23},
                        // Whole hundredths stay what they are although their
                        // doubles lie just below (0.57 × 100 = 56.999...).
                        Case{0.57, 0.57}, Case{0.29, 0.29}, Case{1.13, 1.13}, Case{0.0, 0.0}})
    EXPECT_DOUBLE_EQ(HyoutenDisplayValue(c.score), c.shown) << c.score;
}

// ---- P and the storey scores --------------------------------------------------------

struct ScoreCase {
  const char* name;
  int shindanHou;
  int planMode;
  int shinRekkado;
  double expectedP[4];  // X, Y, snow X, snow Y
  double expectedScore[4];
};

void PrintTo(const ScoreCase& c, std::ostream* os) { *os << c.name; }

class StoreyScores : public ::testing::TestWithParam<ScoreCase> {};

// One storey: Qr 100 (snow 120); D X 0.1, Y 0.2; Qu of case 0 X 80, Y 50,
// snow X 96, snow Y 60; E X 0.9, Y 1.0, snow X 0.75, snow Y 0.8; G X 0.5,
// Y 1.0 (the snow G arrays hold 0.1 and must not be read); 劣化 0.8 for
// 現況 and 0.9 for the retrofit plans.
TEST_P(StoreyScores, GiveHeldStrengthAndScore) {
  const ScoreCase& c = GetParam();
  auto d = MakeEvalDocument();
  Results& r = d->results;
  const int p = c.planMode;
  d->view.PlanMode = p;
  d->model.TopStorey[p] = 0;
  d->settings.ShindanHou = c.shindanHou;
  d->settings.ShinRekkado = c.shinRekkado;
  d->settings.RekkaFactor = 0.8;
  d->settings.RekkaFactorKaishu = 0.9;
  r.HitsuyouTairyoku[0][p][0] = 100.0;
  r.HitsuyouTairyokuSnow[0][p][0] = 120.0;
  r.KaikouFactorX[p][0] = 0.1;
  r.KaikouFactorY[p][0] = 0.2;
  for (int k = 0; k < 5; ++k) {
    r.TairyokuSumX[p][0][k] = 80.0;
    r.TairyokuSumY[p][0][k] = 50.0;
    r.TairyokuSumSnowX[p][0][k] = 96.0;
    r.TairyokuSumSnowY[p][0][k] = 60.0;
  }
  for (int v = 0; v < VariantCount; ++v) {
    r.HaichiFactorX[p][0][v] = 0.9;
    r.HaichiFactorY[p][0][v] = 1.0;
    r.HaichiFactorSnowX[p][0][v] = 0.75;
    r.HaichiFactorSnowY[p][0][v] = 0.8;
    r.FsFactorX[p][0][v] = 0.5;
    r.FsFactorY[p][0][v] = 1.0;
    r.FsFactorSnowX[p][0][v] = 0.1;
    r.FsFactorSnowY[p][0][v] = 0.1;
  }
  CalcHyouten(*d);
  const double* P[4] = {r.HoyuTairyokuX[p][0], r.HoyuTairyokuY[p][0], r.HoyuTairyokuSnowX[p][0],
                        r.HoyuTairyokuSnowY[p][0]};
  const double* S[4] = {r.HyoutenX[p][0], r.HyoutenY[p][0], r.HyoutenSnowX[p][0],
                        r.HyoutenSnowY[p][0]};
  for (int set = 0; set < 4; ++set)
    for (int v = 0; v < VariantCount; ++v) {
      EXPECT_NEAR(P[set][v], c.expectedP[set], 1e-9) << "set " << set << " variant " << v;
      EXPECT_NEAR(S[set][v], c.expectedScore[set], 1e-12) << "set " << set << " variant " << v;
    }
  // One storey: the overall score is the smaller direction.
  EXPECT_NEAR(r.Hyouten[p][0], std::min(c.expectedScore[0], c.expectedScore[1]), 1e-12);
  EXPECT_NEAR(r.HyoutenSnow[p][0], std::min(c.expectedScore[2], c.expectedScore[3]), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Methods, StoreyScores,
    ::testing::Values(
        // 一般診断法, dK 0.8:
        //   X (100 × 0.1 + 80) × 0.9 × 0.8 = 64.8, score 0.648
        //   Y (20 + 50) × 1.0 × 0.8 = 56, score 0.56
        //   snow X (120 × 0.1 + 96) × 0.75 × 0.8 = 64.8, score 64.8/120 = 0.54
        //   snow Y (24 + 60) × 0.8 × 0.8 = 53.76, score 0.448
        ScoreCase{"Ippan", 2, 0, 100, {64.8, 56.0, 64.8, 53.76}, {0.648, 0.56, 0.54, 0.448}},
        // The retrofit plan takes the retrofit deterioration 0.9:
        //   X 90 × 0.9 × 0.9 = 72.9, Y 70 × 0.9 = 63, snow X 108 × 0.75 × 0.9 = 72.9,
        //   snow Y 84 × 0.8 × 0.9 = 60.48.
        ScoreCase{"IppanRetrofit",
                  2,
                  1,
                  100,
                  {72.9, 63.0, 72.9, 60.48},
                  {0.729, 0.63, 72.9 / 120, 60.48 / 120}},
        // 精密診断法１: dK 1.0 and G (of the ordinary set, also for snow):
        //   X 90 × 0.9 × 0.5 = 40.5, Y 70 × 1.0 × 1.0 = 70,
        //   snow X 108 × 0.75 × 0.5 = 40.5, snow Y 84 × 0.8 × 1.0 = 67.2.
        ScoreCase{"Seimitsu1", 1, 0, 100, {40.5, 70.0, 40.5, 67.2}, {0.405, 0.7, 0.3375, 0.56}},
        // 新耐震木造住宅検証法 with ShinRekkado 85: dK 0.85 on every plan:
        //   X 90 × 0.9 × 0.85 = 68.85, Y 70 × 0.85 = 59.5, snow X 108 × 0.75 × 0.85 = 68.85,
        //   snow Y 84 × 0.8 × 0.85 = 57.12.
        ScoreCase{"KenshouFixed",
                  3,
                  2,
                  85,
                  {68.85, 59.5, 68.85, 57.12},
                  {0.6885, 0.595, 68.85 / 120, 57.12 / 120}},
        // ShinRekkado 0: the computed factor, 0.8 on 現況.
        ScoreCase{
            "KenshouComputed", 3, 0, 0, {64.8, 56.0, 64.8, 53.76}, {0.648, 0.56, 0.54, 0.448}}));

TEST(StoreyScores, EachVariantTakesItsCaseAndItsFactors) {
  auto d = MakeEvalDocument();
  Results& r = d->results;
  d->settings.ShindanHou = 1;
  r.HitsuyouTairyoku[0][0][0] = 100.0;
  const double qu[5] = {80, 70, 60, 50, 40};
  for (int c = 0; c < 5; ++c) r.TairyokuSumX[0][0][c] = qu[c];
  for (int v = 0; v < VariantCount; ++v) {
    r.HaichiFactorX[0][0][v] = 1.0;
    r.FsFactorX[0][0][v] = 1.0;
  }
  r.FsFactorX[0][0][3] = 0.5;
  CalcHyouten(*d);
  // Variants 1..4 take case 1 (70), 5..8 case 2 (60), 9..12 case 3, 13..16 case 4;
  // variant 3 has G 0.5.
  EXPECT_NEAR(r.HyoutenX[0][0][0], 0.8, 1e-12);
  EXPECT_NEAR(r.HyoutenX[0][0][1], 0.7, 1e-12);
  EXPECT_NEAR(r.HyoutenX[0][0][3], 0.35, 1e-12);
  EXPECT_NEAR(r.HyoutenX[0][0][4], 0.7, 1e-12);
  EXPECT_NEAR(r.HyoutenX[0][0][8], 0.6, 1e-12);
  EXPECT_NEAR(r.HyoutenX[0][0][12], 0.5, 1e-12);
  EXPECT_NEAR(r.HyoutenX[0][0][16], 0.4, 1e-12);
}

TEST(StoreyScores, ZeroRequiredStrengthScoresZeroButKeepsTheHeldStrength) {
  auto d = MakeEvalDocument();
  Results& r = d->results;
  d->settings.ShindanHou = 2;
  d->settings.RekkaFactor = 0.8;
  r.KaikouFactorX[0][0] = 0.1;
  for (int k = 0; k < 5; ++k) r.TairyokuSumX[0][0][k] = 80.0;
  for (int v = 0; v < VariantCount; ++v) r.HaichiFactorX[0][0][v] = 0.9;
  r.HoyuTairyokuX[0][0][0] = 123.0;  // left by an earlier run
  CalcHyouten(*d);
  EXPECT_EQ(r.HyoutenX[0][0][0], 0.0);
  // P = (0 × 0.1 + 80) × 0.9 × 0.8 = 57.6, written on this run.
  EXPECT_NEAR(r.HoyuTairyokuX[0][0][0], 57.6, 1e-9);
  // Without a mixed structure the storey makes the overall score 0.
  EXPECT_EQ(r.Hyouten[0][0], 0.0);
}

// ---- Overall score --------------------------------------------------------------------

struct OverallHouse {
  std::unique_ptr<Document> d = MakeEvalDocument();
  // Two storeys of 一般診断法 with D 0, E 1, dK 1 and Qr 100: the scores are Qu / 100.
  OverallHouse(double x1, double y1, double x2, double y2) {
    Results& r = d->results;
    d->settings.ShindanHou = 2;
    d->model.TopStorey[0] = 1;
    for (int s = 0; s < 2; ++s) {
      r.HitsuyouTairyoku[0][0][s] = r.HitsuyouTairyokuSnow[0][0][s] = 100.0;
      for (int v = 0; v < VariantCount; ++v)
        r.HaichiFactorX[0][s][v] = r.HaichiFactorY[0][s][v] = r.HaichiFactorSnowX[0][s][v] =
            r.HaichiFactorSnowY[0][s][v] = 1.0;
    }
    for (int k = 0; k < 5; ++k) {
      r.TairyokuSumX[0][0][k] = r.TairyokuSumSnowX[0][0][k] = x1;
      r.TairyokuSumY[0][0][k] = r.TairyokuSumSnowY[0][0][k] = y1;
      r.TairyokuSumX[0][1][k] = r.TairyokuSumSnowX[0][1][k] = x2;
      r.TairyokuSumY[0][1][k] = r.TairyokuSumSnowY[0][1][k] = y2;
    }
  }
};

TEST(OverallScore, IsTheSmallestStoreyScore) {
  OverallHouse h(64.8, 56.0, 120.0, 90.0);
  CalcHyouten(*h.d);
  EXPECT_NEAR(h.d->results.Hyouten[0][0], 0.56, 1e-12);
  EXPECT_NEAR(h.d->results.HyoutenSnow[0][16], 0.56, 1e-12);
}

TEST(OverallScore, MixedStructurePassesOverALowerStoreyWithoutWoodenElements) {
  OverallHouse h(0.0, 0.0, 120.0, 90.0);
  h.d->settings.Konkouzou = 1;
  CalcHyouten(*h.d);
  EXPECT_NEAR(h.d->results.Hyouten[0][0], 0.9, 1e-12);
  h.d->settings.Konkouzou = 0;
  CalcHyouten(*h.d);
  EXPECT_EQ(h.d->results.Hyouten[0][0], 0.0);
}

TEST(OverallScore, MixedStructureAlwaysTakesTheTopStorey) {
  OverallHouse h(80.0, 70.0, 0.0, 90.0);
  h.d->settings.Konkouzou = 2;
  CalcHyouten(*h.d);
  EXPECT_EQ(h.d->results.Hyouten[0][0], 0.0);
}

// ---- Governing variants -----------------------------------------------------------------

TEST(GoverningVariants, ScanTheVariantsOfEachStorey) {
  auto d = MakeEvalDocument();
  Results& r = d->results;
  d->model.TopStorey[0] = 1;
  d->settings.SujikaiDirMode = 1;
  for (int v = 0; v < VariantCount; ++v) {
    r.HyoutenX[0][0][v] = 1.0 + 0.01 * v;
    r.HyoutenX[0][1][v] = 2.0;
    r.HyoutenY[0][0][v] = r.HyoutenY[0][1][v] = 1.5;
    r.HyoutenSnowX[0][0][v] = r.HyoutenSnowY[0][0][v] = 1.2;
    r.HyoutenSnowX[0][1][v] = r.HyoutenSnowY[0][1][v] = 1.2;
    r.Hyouten[0][v] = 1.0;
    r.HyoutenSnow[0][v] = 1.0;
  }
  // 1F X: variant 6 is the smallest within 0..8; 12 lies beyond the scan.
  r.HyoutenX[0][0][6] = 0.5;
  r.HyoutenX[0][0][12] = 0.1;
  // 2F X: within 0..4 variant 3; variant 6 lies beyond.
  r.HyoutenX[0][1][3] = 0.7;
  r.HyoutenX[0][1][6] = 0.2;
  // 1F Y: 0.993 at 2 and 0.991 at 4 both show 0.99: the lower index governs.
  r.HyoutenY[0][0][2] = 0.993;
  r.HyoutenY[0][0][4] = 0.991;
  // Snow 1F X, independently of the ordinary set: variant 8.
  r.HyoutenSnowX[0][0][8] = 0.3;
  // Overall: the ties at 0.8 keep variant 5.
  r.Hyouten[0][5] = 0.8;
  r.Hyouten[0][9] = 0.8;
  r.HyoutenSnow[0][16] = 0.4;

  const HyoutenDisplay disp = SelectGoverningVariants(*d);
  const HyoutenWorstRec& w = r.HyoutenWorst;
  EXPECT_DOUBLE_EQ(disp.value[0][0], 0.5);
  EXPECT_EQ(w.X[0][0], 6);
  EXPECT_DOUBLE_EQ(disp.value[1][0], 0.7);
  EXPECT_EQ(w.X[0][1], 3);
  EXPECT_DOUBLE_EQ(disp.value[0][1], 0.99);
  EXPECT_EQ(w.Y[0][0], 2);
  EXPECT_DOUBLE_EQ(disp.snow[0][0], 0.3);
  EXPECT_EQ(w.SnowX[0][0], 8);
  EXPECT_DOUBLE_EQ(disp.snow[0][1], 1.2);
  EXPECT_EQ(w.SnowY[0][0], 0);
  EXPECT_EQ(w.Overall[0], 5);
  EXPECT_EQ(w.SnowOverall[0], 16);
  // 3F always scans variants 0..4, whatever the arrays hold.
  r.HyoutenX[0][2][4] = -1.0;
  r.HyoutenX[0][2][5] = -2.0;
  EXPECT_DOUBLE_EQ(SelectGoverningVariants(*d).value[2][0], -1.0);
  EXPECT_EQ(w.X[0][2], 4);
}

TEST(GoverningVariants, ScanLimitsFollowTheNumberOfStoreys) {
  struct Case {
    int top;
    int storey;
    int lastScanned;  // -1: no scan
  };
  for (const Case& c : {Case{0, 0, 4}, Case{1, 0, 8}, Case{2, 0, 16}, Case{0, 1, -1}, Case{1, 1, 4},
                        Case{2, 1, 8}, Case{0, 2, 4}, Case{2, 2, 4}}) {
    auto d = MakeEvalDocument();
    Results& r = d->results;
    d->model.TopStorey[0] = c.top;
    d->settings.SujikaiDirMode = 1;
    for (int v = 0; v < VariantCount; ++v) r.HyoutenX[0][c.storey][v] = 3.0 - 0.1 * v;
    const HyoutenDisplay disp = SelectGoverningVariants(*d);
    const int expected = c.lastScanned < 0 ? 0 : c.lastScanned;
    EXPECT_EQ(r.HyoutenWorst.X[0][c.storey], expected) << c.top << " " << c.storey;
    EXPECT_DOUBLE_EQ(disp.value[c.storey][0], HyoutenDisplayValue(3.0 - 0.1 * expected));
  }
}

TEST(GoverningVariants, WithoutDirectionalBracesOnlyVariantZeroCounts) {
  auto d = MakeEvalDocument();
  Results& r = d->results;
  d->settings.SujikaiDirMode = 0;
  for (int v = 0; v < VariantCount; ++v) {
    r.HyoutenX[0][0][v] = 1.0 - 0.01 * v;
    r.Hyouten[0][v] = 1.0 - 0.01 * v;
  }
  r.HyoutenWorst.X[0][0] = 7;
  r.HyoutenWorst.Overall[0] = 7;
  const HyoutenDisplay disp = SelectGoverningVariants(*d);
  EXPECT_DOUBLE_EQ(disp.value[0][0], 1.0);
  EXPECT_EQ(r.HyoutenWorst.X[0][0], 0);
  EXPECT_EQ(r.HyoutenWorst.Overall[0], 0);
}

}  // namespace
}  // namespace vk
