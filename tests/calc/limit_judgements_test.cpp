// Judgements at their limits: a value that is exactly at a limit by hand,
// computed from a run of grid modules so that its double lies a hair off
// the limit, is judged as the hand calculation judges it; a value one
// millimetre of the run past the limit is judged past it.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <ostream>
#include <string>

#include "calc/chain.h"
#include "calc/evaluation.h"
#include "calc/joint_class.h"
#include "calc/kabe_teigen.h"
#include "calc/loads.h"
#include "calc/rigidity.h"
#include "eval_fixture.h"
#include "model/limits.h"
#include "support/module_values.h"

namespace vk {
namespace {

using test::AddFloorSpecRect;
using test::HairAbove;
using test::HairBelow;
using test::MakeEvalDocument;
using test::MillimetreAbove;
using test::MillimetreBelow;
using test::ModuleRun;

// ---- The comparisons themselves ----------------------------------------------

TEST(Limits, AValueAtTheLimitIsAtIt) {
  // The wall of the north band: 92.184 − 90.0 against 7.28 × 2 × 0.15 m.
  const double fill = (92.184 - 90.0) / (7.28 * 2 * 0.15);
  ASSERT_LT(fill, 1.0);
  EXPECT_TRUE(AtLeast(fill, 1.0));
  EXPECT_FALSE(Below(fill, 1.0));
  EXPECT_TRUE(AtMost(HairAbove(1.0), 1.0));
  EXPECT_FALSE(Above(HairAbove(1.0), 1.0));
  // A millimetre short of the wall is short.
  EXPECT_TRUE(Below((92.183 - 90.0) / (7.28 * 2 * 0.15), 1.0));
  // Limits of 0 have an allowance too, far below any printed digit.
  EXPECT_TRUE(AtMost(4.4e-16, 0.0));
  EXPECT_TRUE(Above(1e-6, 0.0));
}

TEST(Limits, NotANumberIsJudgedAsAPlainComparisonJudgesIt) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(AtLeast(nan, 1.0));
  EXPECT_FALSE(Below(nan, 1.0));
  EXPECT_FALSE(AtMost(nan, 1.0));
  EXPECT_FALSE(Above(nan, 1.0));
}

TEST(Limits, WholeStepsCountAStepReachedByHand) {
  // 0.5 × 1000 thousandths from one module: 499.99999999999807 is 500.
  EXPECT_EQ(WholeSteps(HairBelow(0.5) * 1000.0), 500.0);
  EXPECT_EQ(WholeSteps(-HairBelow(0.5) * 1000.0), -500.0);
  EXPECT_EQ(WholeSteps(MillimetreBelow(0.5) * 1000.0), 499.0);
  EXPECT_EQ(FloorSteps(HairBelow(0.57) * 100.0), 57.0);
  EXPECT_EQ(FloorSteps(-0.1), -1.0);
}

// ---- Every judgement of the calculation -----------------------------------------

// A judgement as a function of the one value it judges; what it returns
// (a verdict, a class, a factor) is compared with the hand result.
using Judge = double (*)(double);

struct LimitCase {
  const char* name;
  Judge judge;
  double value;     // as computed
  double hand;      // the value by hand
  double expected;  // the judgement by hand
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

// 四分割法 of one pair: side a at `a`, side b comfortably full (3.0), so
// the 壁率比 (a / 3) is below 0.5 and the pair stands on side a reaching 1.
double PairFailsWithSideA(double a) {
  auto d = MakeEvalDocument();
  Results& r = d->results;
  for (int k = 0; k < 4; ++k) {
    r.SonzaiKaberyouRegion[k][0][0] = 3.0;
    r.HitsuyouKaberyou[1 + k][0][0] = 1.0;
  }
  r.SonzaiKaberyouRegion[0][0][0] = a;
  CalcJusoku(*d);
  return YonbunFails(*d, 0, 0) ? 1 : 0;
}

// The house: 平屋 7.28 × 8 m, heavy roof (0.15 m/m²), walls at
// 1.0; the north band (7.28 × 2 m) holds a wall from grid position 90.0 to
// `end`.
double NorthBandFails(double end) {
  auto d = MakeEvalDocument();
  Results& r = d->results;
  for (int k = 0; k < 4; ++k) {
    r.SonzaiKaberyouRegion[k][0][0] = 7.28 * 2 * 0.15 * 3.0;
    r.HitsuyouKaberyou[1 + k][0][0] = 7.28 * 2 * 0.15;
  }
  r.SonzaiKaberyouRegion[0][0][0] = (end - 90.0) * 1.0;
  CalcJusoku(*d);
  return YonbunFails(*d, 0, 0) ? 1 : 0;
}

// 四分割法 of one pair with both sides short: side b at 0.8, side a at
// `a`; by hand 0.4 gives a 壁率比 of 0.5, which satisfies the pair.
double PairFailsWithRatio(double a) {
  auto d = MakeEvalDocument();
  Results& r = d->results;
  for (int k = 0; k < 4; ++k) {
    r.SonzaiKaberyouRegion[k][0][0] = 3.0;
    r.HitsuyouKaberyou[1 + k][0][0] = 1.0;
  }
  r.SonzaiKaberyouRegion[2][0][0] = a;
  r.SonzaiKaberyouRegion[3][0][0] = 0.8;
  CalcJusoku(*d);
  return YonbunFails(*d, 0, 0) ? 1 : 0;
}

// The short-side factor of the 基準法 method from the short side's length.
double TanpenFactorOf(double length) {
  auto d = MakeEvalDocument();
  d->settings.HitsuyouHouhou = 0;
  d->settings.Kaiteiban = 0;
  d->results.TanpenLength[0][0] = length;
  CalcTanpenFactor(*d);
  return d->results.TanpenFactor[0][0];
}

// A floor band between Y lines 0 and 1 whose capacity sum (床倍率 × width)
// at its start is `capacity` under the demand `shear` of line 0; its end
// has ample capacity. Whether the start fails under 0.91 × 1.96 kN, and the
// storey's smallest failing ratio in thousandths under twice that.
std::unique_ptr<Document> FloorBand(double capacity, double shear) {
  auto d = MakeEvalDocument();
  d->grid.StoreyRange[0][0][0] = 0, d->grid.StoreyRange[1][0][0] = 0;
  d->grid.StoreyRange[2][0][0] = 0, d->grid.StoreyRange[3][0][0] = 1;
  for (int c = 0; c < 5; ++c) d->results.LineForce[0][0][0][0][c] = shear;
  d->results.YukaAxisSum[2][0][0][0] = capacity;
  d->results.YukaAxisSum[3][0][0][0] = 100.0;  // the band's end passes
  CalcYukaCheck(*d);
  return d;
}
double FloorBandFails(double capacity) {
  return FloorBand(capacity, 0.91 * 1.96)->results.YukaAxisNG[0][0][0][0][0] == 0 ? 1 : 0;
}
double FloorBandThousandths(double capacity) {
  return FloorBand(capacity, 2 * 0.91 * 1.96)->results.YukaVerdict[0][0].minRatioX;
}

double FloorClassOfMean(double mean) {
  Settings st{};
  st.YukaKobetsu = 0;
  st.Fukinuke = 0;
  return FloorClassOf(st, mean, false);
}

// E by the four quarters on a 1F of class Ⅰ (mean 1.0) whose 2F holds a 吹抜
// without brace from grid line 12 to line 14 of a 2 m module starting at
// 100.7 m, its far end moved by `extraMetres`: a void 4 m long raises the
// class to Ⅱ, E from 0.7 to 0.63 (sides 0.4 and 1.0).
double EUnderAVoid(double extraMetres) {
  auto d = MakeEvalDocument();
  Results& r = d->results;
  d->model.TopStorey[0] = 1;
  d->settings.ShindanHou = 2;
  d->settings.BalanceMode = 1;
  for (int i = 0; i < ToorishinnCountX; ++i) d->model.ToorishinnX[i] = 100.7 + 2.0 * i;
  d->model.ToorishinnX[14] += extraMetres;
  AddFloorSpecRect(*d, 0, 1, 12, 0, 14, 1, 0);
  AddFloorSpecRect(*d, 0, 0, 0, 0, 8, 8, 3);
  for (int s = 0; s < 2; ++s) {
    for (int k = 1; k <= 4; ++k)
      r.HitsuyouTairyoku[k][0][s] = r.HitsuyouTairyokuSnow[k][0][s] = 10.0;
    const double strength[4] = {4, 10, 10, 10};
    for (int b = 0; b < 4; ++b)
      r.YonbunTairyoku[b][0][s] = r.YonbunTairyoku[b + 4][0][s] = strength[b];
  }
  CalcTeigenKeisuu(*d);
  return r.HaichiFactorX[0][0][0];
}

// The retrofit note on a 2F wall along X on line 5 whose line demand is
// `upper` over a 1F demand of 3.0 kN on the same line: set only when the
// upper demand is above the lower one.
double UpperLineNote(double upper) {
  auto d = MakeEvalDocument();
  d->view.PlanMode = 1;
  d->model.TopStorey[1] = 1;
  KabeRec wall{};
  wall.x1 = 0, wall.y1 = 5, wall.x2 = 3, wall.y2 = 5;
  d->model.Kabe.Append(1, 1, wall);
  d->results.LineForce[0][1][1][5][0] = upper;
  d->results.LineForce[0][1][0][5][0] = 3.0;
  CalcYukaCheck(*d);
  return d->results.KabeProp[1][1][0][0].ChuuiBits & 2 ? 1 : 0;
}

// The judgements as functions of the one value they judge.
double ScoreRank(double v) { return HyoutenColorRank(v); }
double EccentricityRank(double v) { return HenshinColorRank(v); }
double ERow(double re) { return HaichiFactorByEccentricity(re, 1.0); }
double EColumn(double m) { return HaichiFactorByEccentricity(0.4, m); }
double EQuartersClass3(double s) { return HaichiFactorByQuarters(s, 1.0, 2); }
double EQuartersClass1(double s) { return HaichiFactorByQuarters(s, 1.0, 0); }
double ForceClass(double t) { return JointClassOfForce(t); }
double ConvertedClass(double t) { return JointClassConvertedOf(t); }
double QwBand(double q) { return TairyokuBandOf(q); }
double FrameRekka(double q) { return RekkaTeigenOf(0, 0, 0, 0, 0, q); }
double OpeningColumn(double k) { return Houhou2Column(k); }

const LimitCase kCases[] = {
    // 四分割法, side ratio ≥ 1: the north band of 7.28 × 2 m needs
    // 7.28 × 2 × 0.15 = 2.184 m and holds a wall of 92.184 − 90.0 = 2.184 m.
    {"NorthBandFull", NorthBandFails, 92.184, 92.184, 0},
    {"NorthBandAMillimetreShort", NorthBandFails, 92.183, 92.183, 1},
    {"SideAtOne", PairFailsWithSideA, HairBelow(1.0), 1.0, 0},
    {"SideAMillimetreShort", PairFailsWithSideA, MillimetreBelow(1.0), 1.0, 1},
    // 四分割法, 壁率比 ≥ 0.5: sides 0.4 and 0.8.
    {"RatioAtHalf", PairFailsWithRatio, HairBelow(0.4), 0.4, 0},
    {"RatioAMillimetreBelowHalf", PairFailsWithRatio, MillimetreBelow(0.4), 0.4, 1},
    // Score colour ranks: < 0.7 rank 3, < 1.0 rank 2, < 1.5 rank 1, else 0.
    {"ScoreAt07", ScoreRank, HairBelow(0.7), 0.7, 2},
    {"ScoreBelow07", ScoreRank, MillimetreBelow(0.7), 0.7, 3},
    {"ScoreAt10", ScoreRank, HairBelow(1.0), 1.0, 1},
    {"ScoreBelow10", ScoreRank, MillimetreBelow(1.0), 1.0, 2},
    {"ScoreAt15", ScoreRank, HairBelow(1.5), 1.5, 0},
    {"ScoreBelow15", ScoreRank, MillimetreBelow(1.5), 1.5, 1},
    // The display value of a score truncates to hundredths: 1.0 shows 1.00.
    {"DisplayAt10", HyoutenDisplayValue, HairBelow(1.0), 1.0, 1.0},
    {"DisplayBelow10", HyoutenDisplayValue, MillimetreBelow(1.0), 1.0, 0.99},
    // Eccentricity colour ranks: > 0.3 rank 2, > 0.15 rank 1, else 0.
    {"EccentricityAt015", EccentricityRank, HairAbove(0.15), 0.15, 0},
    {"EccentricityAbove015", EccentricityRank, MillimetreAbove(0.15), 0.15, 1},
    {"EccentricityAt03", EccentricityRank, HairAbove(0.3), 0.3, 1},
    {"EccentricityAbove03", EccentricityRank, MillimetreAbove(0.3), 0.3, 2},
    // E by eccentricity: Re 0.15 starts the second row, 1 / (3.33 × 0.15 + 0.5) = 1 / 0.9995.
    {"ReAt015", ERow, HairBelow(0.15), 0.15, 1.0 / 0.9995},
    {"ReBelow015", ERow, MillimetreBelow(0.15), 0.15, 1.0},
    // Re 0.45 starts the fourth row: (3.3 − 0.45) / 6 = 0.475, where the third gives 2.85 / 5.9955.
    {"ReAt045", ERow, HairBelow(0.45), 0.45, 0.475},
    // The mean 床倍率 column: m = 1.0 and m = 0.5 take the better column; Re 0.4, k = 1.832.
    {"MeanAt10", EColumn, HairBelow(1.0), 1.0, 2.9 / 5.496},
    {"MeanBelow10", EColumn, MillimetreBelow(1.0), 1.0, 1.9 / 3.664},
    {"MeanAt05", EColumn, HairBelow(0.5), 0.5, 1.9 / 3.664},
    {"MeanBelow05", EColumn, MillimetreBelow(0.5), 0.5, 2.8 / 5.496},
    // E by the four quarters, floor class Ⅲ: both sides at 1 give 1.0; a
    // side short of 1 gives (s + l) / l / 2.5.
    {"QuartersAtOne", EQuartersClass3, HairBelow(1.0), 1.0, 1.0},
    {"QuartersBelowOne", EQuartersClass3, MillimetreBelow(1.0), 1.0, (0.909 / 0.91 + 1.0) / 2.5},
    // Floor class Ⅰ: s / l = 0.5 gives EⅠ = 1.0; below it (s + l) / l / 2.
    {"QuartersAtHalf", EQuartersClass1, HairBelow(0.5), 0.5, 1.0},
    {"QuartersBelowHalf", EQuartersClass1, MillimetreBelow(0.5), 0.5,
     (0.5 * 0.909 / 0.91 + 1.0) / 2.0},
    // Floor class from the mean 床倍率: < 0.63 Ⅲ, < 1.0 Ⅱ, else Ⅰ.
    {"FloorMeanAt063", FloorClassOfMean, HairBelow(0.63), 0.63, 1},
    {"FloorMeanBelow063", FloorClassOfMean, MillimetreBelow(0.63), 0.63, 2},
    {"FloorMeanAt10", FloorClassOfMean, HairBelow(1.0), 1.0, 0},
    {"FloorMeanBelow10", FloorClassOfMean, MillimetreBelow(1.0), 1.0, 1},
    // Short side (基準法): < 4 m 1.3, < 6 m 1.15, else 1.0.
    {"ShortSideAt4", TanpenFactorOf, HairBelow(4.0), 4.0, 1.15},
    {"ShortSideBelow4", TanpenFactorOf, MillimetreBelow(4.0), 4.0, 1.3},
    {"ShortSideAt6", TanpenFactorOf, HairBelow(6.0), 6.0, 1.0},
    {"ShortSideBelow6", TanpenFactorOf, MillimetreBelow(6.0), 6.0, 1.15},
    // Floor check: capacity × 1.96 / shear below 1 fails; 0.91 m of 床倍率
    // 1.0 under 0.91 × 1.96 kN is exactly 1.
    {"FloorRatioAtOne", FloorBandFails, ModuleRun(1), 0.91, 0},
    {"FloorRatioBelowOne", FloorBandFails, ModuleRun(1) - 0.001, 0.909, 1},
    // Its smallest failing ratio in thousandths: under twice the shear 0.5 is 500.
    {"FloorThousandthsAtHalf", FloorBandThousandths, ModuleRun(1), 0.91, 500},
    {"FloorThousandthsBelowHalf", FloorBandThousandths, ModuleRun(1) - 0.001, 0.909, 499},
    // Column joint classes by force: the number of steps the force exceeds.
    {"ForceAt34", ForceClass, HairAbove(3.4), 3.4, 1},
    {"ForceAbove34", ForceClass, MillimetreAbove(3.4), 3.4, 2},
    {"ForceAt51", ForceClass, HairAbove(5.1), 5.1, 2},
    {"ForceAt75", ForceClass, HairAbove(7.5), 7.5, 3},
    {"ForceAt10", ForceClass, HairAbove(10.0), 10.0, 5},
    {"ForceAt40", ForceClass, HairAbove(40.0), 40.0, 10},
    {"ForceAbove40", ForceClass, MillimetreAbove(40.0), 40.0, 11},
    // Pull-out tables: converted steps strictly below the force.
    {"ConvertedAt953", ConvertedClass, HairAbove(9.53), 9.53, 5},
    {"ConvertedAbove953", ConvertedClass, MillimetreAbove(9.53), 9.53, 6},
    // Frame deterioration: strength bands < 2.5, < 4, < 6 of Qw, and no
    // reduction below Qw 1 (精密診断法２, no under-floor, 劣化 band 0: 0.7).
    {"QwAt25", QwBand, HairBelow(2.5), 2.5, 1},
    {"QwBelow25", QwBand, MillimetreBelow(2.5), 2.5, 0},
    {"QwAt4", QwBand, HairBelow(4.0), 4.0, 2},
    {"QwAt6", QwBand, HairBelow(6.0), 6.0, 3},
    {"QwAt1", FrameRekka, HairBelow(1.0), 1.0, 0.7},
    {"QwBelow1", FrameRekka, MillimetreBelow(1.0), 1.0, 1.0},
    // A 吹抜 of 4 m raises the floor class: 128.7 − 124.7 = 3.999999999999986 m.
    {"VoidOf4m", EUnderAVoid, 0.0, 0.0, 0.63},
    {"VoidAMillimetreShortOf4m", EUnderAVoid, -0.001, -0.001, 0.7},
    // The retrofit note on line demands: 3 kN over 3 kN is not above.
    {"UpperDemandEqual", UpperLineNote, HairAbove(3.0), 3.0, 0},
    {"UpperDemandAbove", UpperLineNote, MillimetreAbove(3.0), 3.0, 1},
    // Column of the opening-wall tables from the wall's base strength.
    {"KijunAt2", OpeningColumn, HairBelow(2.0), 2.0, 1},
    {"KijunBelow2", OpeningColumn, MillimetreBelow(2.0), 2.0, 0},
    {"KijunAt3", OpeningColumn, HairBelow(3.0), 3.0, 2},
    {"KijunAt6", OpeningColumn, HairBelow(6.0), 6.0, 5},
};

class LimitJudgement : public ::testing::TestWithParam<LimitCase> {};

TEST_P(LimitJudgement, DecidesAsTheHandCalculation) {
  const LimitCase& c = GetParam();
  EXPECT_NEAR(c.judge(c.value), c.expected, 1e-12)
      << "value " << c.value << " (" << c.hand << " by hand)";
}

INSTANTIATE_TEST_SUITE_P(Judgements, LimitJudgement, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every at-limit value is off its limit in floating point, or the case
// would not show the judgement deciding by hand.
TEST(LimitJudgement, AtLimitValuesAreOffTheirLimit) {
  EXPECT_NE(92.184 - 90.0, 2.184);
  EXPECT_NE((92.184 - 90.0) / (7.28 * 2 * 0.15), 1.0);
  for (double limit : {0.15, 0.3, 0.4, 0.45, 0.5, 0.63, 0.7, 1.0,  1.5,  2.0,
                       2.5,  3.0, 3.4, 4.0,  5.1, 6.0,  7.5, 9.53, 10.0, 40.0}) {
    EXPECT_LT(HairBelow(limit), limit);
    EXPECT_GT(HairAbove(limit), limit);
  }
  EXPECT_NE(ModuleRun(1), 0.91);
  EXPECT_LT((100.7 + 2.0 * 14) - (100.7 + 2.0 * 12), 4.0);
}

}  // namespace
}  // namespace vk
