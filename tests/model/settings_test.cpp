// Derived settings: the deterioration factors and the foundation class.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numeric>
#include <string>

#include "model/settings.h"

namespace vk {
namespace {

// Every item present and sound: 露出した躯体 1 (無), a balcony, a tiled
// bathroom. Existing points 2+2+2+4+2+1+1+1+2+2+2+1+2 = 24.
RekkaInputRec AllPresentSound() {
  RekkaInputRec r{};
  r.Roshutsu = 1;
  r.Balcony = 1;
  r.YokuShiage = 0;
  return r;
}

struct RekkaCase {
  const char* what;
  std::function<void(RekkaInputRec&)> set;
  int mode;  // KaishuRekkaMode
  int exist, points, existKaishu, pointsKaishu;
  double factor, factorKaishu;
};

TEST(CalcRekkaFactor, HandWorkedCases) {
  const RekkaCase cases[] = {
      {"all sound", [](RekkaInputRec&) {}, 0, 24, 0, 24, 0, 1.0, 1.0},
      // 外壁 有 (4) + 屋根 有 (2) = 6: 1 - 6/24 = 0.75 for both; the cap
      // 0.9 does not raise it.
      {"roof and wall deteriorated",
       [](RekkaInputRec& r) { r.Gaiheki = 1; r.Yane = 1; }, 0, 24, 6, 24, 6, 0.75, 0.75},
      // Both repaired: retrofit 1 - 0/24 = 1.0, capped at max(0.75, 0.9) = 0.9.
      {"roof and wall repaired, mode 0",
       [](RekkaInputRec& r) { r.Gaiheki = 2; r.Yane = 2; }, 0, 24, 6, 24, 0, 0.75, 0.9},
      {"roof and wall repaired, mode 1",
       [](RekkaInputRec& r) { r.Gaiheki = 2; r.Yane = 2; }, 1, 24, 6, 24, 0, 0.75, 0.9},
      // 4 + 2 + 2 + 1 = 9 of 24: 1 - 9/24 = 0.625, floored to 0.7.
      {"nine of twenty-four",
       [](RekkaInputRec& r) { r.Gaiheki = 1; r.Yane = 1; r.Toi = 1; r.Rouka = 1; }, 0, 24, 9,
       24, 9, 0.7, 0.7},
      // No gutters or downpipe: 24 - 4 = 20; 廊下 有: 1 - 1/20 = 0.95; the
      // mode-0 limit is 0.95 itself.
      {"no gutters, corridor deteriorated",
       [](RekkaInputRec& r) { r.Toi = 3; r.Tatedoi = 3; r.Rouka = 1; }, 0, 20, 1, 20, 1, 0.95,
       0.95},
      {"no gutters, corridor repaired, mode 0",
       [](RekkaInputRec& r) { r.Toi = 3; r.Tatedoi = 3; r.Rouka = 2; }, 0, 20, 1, 20, 0, 0.95,
       0.95},
      {"no gutters, corridor repaired, mode 1",
       [](RekkaInputRec& r) { r.Toi = 3; r.Tatedoi = 3; r.Rouka = 2; }, 1, 20, 1, 20, 0, 0.95,
       0.9},
      // Without gutters, downpipe, exposed frame, balcony and bathroom:
      // 24 - 2 - 2 - 2 - 3 - 2 = 13; 床下 有: 1 - 2/13 = 11/13 (above the cap).
      {"smallest house",
       [](RekkaInputRec& r) {
         r.Toi = 3; r.Tatedoi = 3; r.Roshutsu = 0; r.Balcony = 0; r.YokuShiage = 2;
         r.Yukashita = 1;
       },
       0, 13, 2, 13, 2, 11.0 / 13.0, 11.0 / 13.0},
      // No deterioration in 現況: no cap in either mode.
      {"sound, mode 1", [](RekkaInputRec&) {}, 1, 24, 0, 24, 0, 1.0, 1.0},
      // 露出した躯体 counts one below its value: 2 is 有, 3 改, 7 unknown → 改.
      {"exposed frame deteriorated", [](RekkaInputRec& r) { r.Roshutsu = 2; }, 0, 24, 2, 24, 2,
       1.0 - 2.0 / 24.0, 1.0 - 2.0 / 24.0},
      // 1 - 2/24 = 0.91666…; repaired, the retrofit 1.0 is capped at 0.91666….
      {"exposed frame repaired", [](RekkaInputRec& r) { r.Roshutsu = 3; }, 0, 24, 2, 24, 0,
       1.0 - 2.0 / 24.0, 1.0 - 2.0 / 24.0},
      {"exposed frame unknown value", [](RekkaInputRec& r) { r.Roshutsu = 7; }, 1, 24, 2, 24, 0,
       1.0 - 2.0 / 24.0, 0.9},
      // Balcony items do not count without a balcony, whatever they hold.
      {"no balcony",
       [](RekkaInputRec& r) { r.Balcony = 0; r.BalTesuri = 1; r.BalSetsugou = 1; r.BalHaisui = 1; },
       0, 21, 0, 21, 0, 1.0, 1.0},
      // With a balcony: 3 of 24 → 0.875, capped at 0.9 (no effect).
      {"balcony deteriorated",
       [](RekkaInputRec& r) { r.BalTesuri = 1; r.BalSetsugou = 1; r.BalHaisui = 1; }, 0, 24, 3,
       24, 3, 0.875, 0.875},
      // Gutter values other than 0..2 mean there is none.
      {"gutter value out of range", [](RekkaInputRec& r) { r.Toi = -1; r.Tatedoi = 9; }, 0, 20, 0,
       20, 0, 1.0, 1.0},
      // No bathroom: its 劣化 choice does not count; with a bathroom of any
      // finish it does (浴室 有: 1 - 2/24).
      {"no bathroom", [](RekkaInputRec& r) { r.YokuShiage = 2; r.Yoku = 1; }, 0, 22, 0, 22, 0, 1.0,
       1.0},
      {"bathroom deteriorated", [](RekkaInputRec& r) { r.YokuShiage = 1; r.Yoku = 1; }, 0, 24, 2,
       24, 2, 1.0 - 2.0 / 24.0, 1.0 - 2.0 / 24.0},
      // The tile check boxes do not enter the factor.
      {"tile flags", [](RekkaInputRec& r) { r.YokuTile = 1; r.YokuOther = 1; }, 0, 24, 0, 24, 0,
       1.0, 1.0},
      // Unknown choice of a plain item counts as 改; a mode other than 0
      // caps as mode 1. 外壁 5: 1 - 4/24 = 0.8333…, retrofit 1.0 → 0.9.
      {"unknown choice and mode", [](RekkaInputRec& r) { r.Gaiheki = 5; }, 2, 24, 4, 24, 0,
       1.0 - 4.0 / 24.0, 0.9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto s = std::make_unique<Settings>();
    s->RekkaInput = AllPresentSound();
    c.set(s->RekkaInput);
    s->KaishuRekkaMode = c.mode;
    // Leftovers of an earlier survey must not survive.
    s->RekkaSums[0] = 99;
    s->RekkaPointsKaishu[3] = 99;
    CalcRekkaFactor(*s);
    EXPECT_EQ(s->RekkaSums[0], c.exist);
    EXPECT_EQ(s->RekkaSums[1], c.points);
    EXPECT_EQ(s->RekkaSums[2], c.existKaishu);
    EXPECT_EQ(s->RekkaSums[3], c.pointsKaishu);
    EXPECT_EQ(std::accumulate(std::begin(s->RekkaExist), std::end(s->RekkaExist), 0), c.exist);
    EXPECT_EQ(std::accumulate(std::begin(s->RekkaPointsKaishu), std::end(s->RekkaPointsKaishu), 0),
              c.pointsKaishu);
    EXPECT_DOUBLE_EQ(s->RekkaFactor, c.factor);
    EXPECT_DOUBLE_EQ(s->RekkaFactorKaishu, c.factorKaishu);
  }
}

TEST(CalcRekkaFactor, PerItemPoints) {
  auto s = std::make_unique<Settings>();
  s->RekkaInput = AllPresentSound();
  s->RekkaInput.Yane = 1;      // 有: counts in both
  s->RekkaInput.Gaiheki = 2;   // 改: current only
  s->RekkaInput.Tatedoi = 3;   // none
  s->RekkaInput.Roshutsu = 0;  // none exposed
  CalcRekkaFactor(*s);
  const int exist[RekkaItemCount] = {2, 2, 0, 4, 0, 1, 1, 1, 2, 2, 2, 1, 2};
  const int points[RekkaItemCount] = {2, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  const int pointsKaishu[RekkaItemCount] = {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  for (int i = 0; i < RekkaItemCount; ++i) {
    SCOPED_TRACE("item " + std::to_string(i));
    EXPECT_EQ(s->RekkaExist[i], exist[i]);
    EXPECT_EQ(s->RekkaExistKaishu[i], exist[i]);
    EXPECT_EQ(s->RekkaPoints[i], points[i]);
    EXPECT_EQ(s->RekkaPointsKaishu[i], pointsKaishu[i]);
  }
  // Existing 20, points 6: 1 - 6/20 = 0.7 exactly; retrofit 1 - 2/20 = 0.9.
  EXPECT_DOUBLE_EQ(s->RekkaFactor, 0.7);
  EXPECT_DOUBLE_EQ(s->RekkaFactorKaishu, 0.9);
}

TEST(CalcRekkaFactor, DefaultSurveyOfANewHouse) {
  // The survey as a new document holds it (all choices 0): no exposed
  // frame, no balcony, a tiled bathroom: 2,2,2,4,0,0,0,0,2,2,2,1,2 = 19.
  auto s = std::make_unique<Settings>();
  CalcRekkaFactor(*s);
  const int exist[RekkaItemCount] = {2, 2, 2, 4, 0, 0, 0, 0, 2, 2, 2, 1, 2};
  for (int i = 0; i < RekkaItemCount; ++i) EXPECT_EQ(s->RekkaExist[i], exist[i]) << i;
  EXPECT_EQ(s->RekkaSums[0], 19);
  EXPECT_DOUBLE_EQ(s->RekkaFactor, 1.0);
}

TEST(DeriveKisoClass, EveryFoundationCombination) {
  struct Case {
    int keishiki, kiretsu, ashigatame, expected;
  };
  const Case cases[] = {
      // 鉄筋コンクリート: 基礎Ⅰ without a crack, Ⅱ with one.
      {0, 0, 0, 0}, {0, 0, 1, 0}, {0, 1, 0, 1}, {0, 1, 1, 1},
      // 無筋コンクリート: Ⅱ without a crack, Ⅲ with one.
      {1, 0, 0, 1}, {1, 0, 1, 1}, {1, 1, 0, 2}, {1, 1, 1, 2},
      // 玉石基礎: Ⅱ with 足固め, Ⅲ without, whatever the crack.
      {2, 0, 0, 2}, {2, 0, 1, 1}, {2, 1, 0, 2}, {2, 1, 1, 1},
      // その他: always Ⅲ.
      {3, 0, 0, 2}, {3, 0, 1, 2}, {3, 1, 0, 2}, {3, 1, 1, 2},
      // Values no dialog writes fall to Ⅲ.
      {4, 0, 1, 2}, {-1, 0, 0, 2}, {0, 2, 0, 2}, {1, -1, 0, 2},
  };
  for (const auto& c : cases) {
    Settings s;
    s.KisoKeishiki = c.keishiki;
    s.KisoKiretsu = c.kiretsu;
    s.KisoAshigatame = c.ashigatame;
    EXPECT_EQ(DeriveKisoClass(s), c.expected)
        << c.keishiki << "," << c.kiretsu << "," << c.ashigatame;
  }
}

}  // namespace
}  // namespace vk
