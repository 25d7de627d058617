#include <gtest/gtest.h>

#include <ostream>

#include "calc/evaluation.h"
#include "eval_fixture.h"

namespace vk {
namespace {

using test::MakeEvalDocument;

TEST(Jusoku, ExistingOverRequired) {
  auto d = MakeEvalDocument();
  Results& r = d->results;
  d->model.TopStorey[0] = 1;
  r.SonzaiKaberyouX[0][0][0] = 12.0;
  r.SonzaiKaberyouY[0][0][0] = 9.0;
  r.SonzaiKaberyouX[0][0][1] = 99.0;  // only case 0 counts
  r.HitsuyouKaberyou[0][0][0] = 10.0;
  r.SonzaiKaberyouX[0][1][0] = 5.0;  // required 0 on 2F
  CalcJusoku(*d);
  EXPECT_DOUBLE_EQ(r.JusokuX[0][0], 1.2);
  EXPECT_DOUBLE_EQ(r.JusokuY[0][0], 0.9);
  EXPECT_EQ(r.JusokuX[0][1], 0.0);
}

TEST(Jusoku, EveryPlanIsComputedAndStoreysAboveTheTopReadZero) {
  auto d = MakeEvalDocument();
  Results& r = d->results;
  d->model.TopStorey[2] = 0;
  r.SonzaiKaberyouY[2][0][0] = 6.0;
  r.HitsuyouKaberyou[0][2][0] = 4.0;
  r.JusokuX[2][2] = 0.4;  // from an earlier three-storey house
  r.KaberitsuHi[1][2][1] = 0.2;
  CalcJusoku(*d);
  EXPECT_DOUBLE_EQ(r.JusokuY[2][0], 1.5);
  EXPECT_EQ(r.JusokuX[2][2], 0.0);
  EXPECT_EQ(r.KaberitsuHi[1][2][1], 0.0);
}

struct PairCase {
  const char* name;
  double existingA, existingB;  // 存在壁量 of the two sides, m
  double requiredA, requiredB;  // 必要壁量 of the two sides, m
  double ratioA, ratioB;        // expected side fill ratios
  double kaberitsuHi;           // expected 壁率比
  bool fails;
};

void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

class FourDivision : public ::testing::TestWithParam<PairCase> {};

TEST_P(FourDivision, PairVerdict) {
  const PairCase& c = GetParam();
  for (int pair = 0; pair < 2; ++pair) {
    auto d = MakeEvalDocument();
    Results& r = d->results;
    // The other pair is comfortably satisfied.
    for (int k = 0; k < 4; ++k) {
      r.SonzaiKaberyouRegion[k][0][0] = 20.0;
      r.HitsuyouKaberyou[1 + k][0][0] = 10.0;
    }
    const int ka = 2 * pair, kb = ka + 1;
    r.SonzaiKaberyouRegion[ka][0][0] = c.existingA;
    r.SonzaiKaberyouRegion[kb][0][0] = c.existingB;
    r.HitsuyouKaberyou[1 + ka][0][0] = c.requiredA;
    r.HitsuyouKaberyou[1 + kb][0][0] = c.requiredB;
    CalcJusoku(*d);
    EXPECT_NEAR(r.JusokuRegion[ka][0][0], c.ratioA, 1e-12);
    EXPECT_NEAR(r.JusokuRegion[kb][0][0], c.ratioB, 1e-12);
    EXPECT_NEAR(r.KaberitsuHi[pair][0][0], c.kaberitsuHi, 1e-12);
    EXPECT_EQ(YonbunFails(*d, 0, 0), c.fails) << "pair " << pair;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sides, FourDivision,
    ::testing::Values(
        // 0.8 and 1.6: 壁率比 0.8/1.6 = 0.5 exactly, the pair passes.
        PairCase{"HalfPasses", 8, 16, 10, 10, 0.8, 1.6, 0.5, false},
        // 0.8 and 1.7: 0.8/1.7 = 0.4706, the pair fails.
        PairCase{"BelowHalfFails", 8, 17, 10, 10, 0.8, 1.7, 0.8 / 1.7, true},
        // The larger side first: 1.7 and 0.8 likewise.
        PairCase{"Mirrored", 17, 8, 10, 10, 1.7, 0.8, 0.8 / 1.7, true},
        // 1.0 and 3.0: both sides satisfied, the pair passes whatever the 壁率比.
        PairCase{"BothSatisfied", 10, 30, 10, 10, 1.0, 3.0, 1.0 / 3.0, false},
        // 0.99 and 3.0: a side below 1 with 壁率比 0.33 fails.
        PairCase{"OneSideShort", 9.9, 30, 10, 10, 0.99, 3.0, 0.33, true},
        // Both sides without walls where walls are required: fails.
        PairCase{"NoWallsFail", 0, 0, 10, 10, 0.0, 0.0, 0.0, true},
        // Both sides without walls and without any requirement: passes.
        PairCase{"NothingRequiredPasses", 0, 0, 0, 0, 0.0, 0.0, 0.0, false},
        PairCase{"WallsButNothingRequired", 5, 5, 0, 0, 0.0, 0.0, 0.0, false},
        // One side required, both at 0: fails.
        PairCase{"OneSideRequired", 0, 3, 10, 0, 0.0, 0.0, 0.0, true}));

TEST(FourDivision, BothZeroDoesNotKeepAnEarlierRatio) {
  auto d = MakeEvalDocument();
  Results& r = d->results;
  for (int k = 0; k < 4; ++k) r.HitsuyouKaberyou[1 + k][0][0] = 10.0;
  r.KaberitsuHi[0][0][0] = 0.9;  // an earlier house
  CalcJusoku(*d);
  EXPECT_EQ(r.KaberitsuHi[0][0][0], 0.0);
  EXPECT_TRUE(YonbunFails(*d, 0, 0));
}

}  // namespace
}  // namespace vk
