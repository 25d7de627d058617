// The one-wall functions against values worked by hand from the element
// tables and the rules for braces, mud walls and facings.
#include "calc/kabe_tairyoku.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "support/wall_tables.h"

namespace vk {
namespace {

enum Fn { T, G, B };  // KabeTairyoku, KabeGousei, KabeBairitsu

struct Case {
  std::string name;
  Fn fn;
  int shindan;
  int kaitei;
  KabeArgs args;
  double expected;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Storey heights: 2.7 m on storey 0, 2.0 m on storey 1.
KabeFuncSettings StoreySettings(int shindan, int kaitei) {
  KabeFuncSettings s;
  s.ShindanHou = shindan;
  s.Kaiteiban = kaitei;
  s.Kaidaka[0] = 2.7;
  s.Kaidaka[1] = 2.0;
  s.Kaidaka[2] = 2.8;
  return s;
}

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      // ---- Braces: kind and end select the row and factor ---------------
      // 90x90 nailed: row 8 (4.8) × 0.7; aspect 3.5 × 0.91 / 2.7 = 1.18 ≥ 1.
      {"9090_nailed", T, 1, 0, {.braceKind = 6, .braceEnd = 0, .length = 0.91}, 3.36},
      {"9090_end1", T, 1, 0, {.braceKind = 6, .braceEnd = 1, .length = 0.91}, 4.8 * 0.8},
      {"9090_end2", T, 1, 0, {.braceKind = 6, .braceEnd = 2, .length = 0.91}, 4.8 * 0.9},
      {"9090_kitei", T, 1, 0, {.braceKind = 6, .braceEnd = 3, .length = 0.91}, 4.8},
      // 45x90: end 0 → row 7 (2.6); end 1 → row 6 (3.2) × 0.8; end 2 → row 6.
      {"4590_nailed", T, 1, 0, {.braceKind = 5, .braceEnd = 0, .length = 0.91}, 2.6},
      {"4590_end1", T, 1, 0, {.braceKind = 5, .braceEnd = 1, .length = 0.91}, 2.56},
      {"4590_end2", T, 1, 0, {.braceKind = 5, .braceEnd = 2, .length = 0.91}, 3.2},
      // 30x90: end 0 → row 5 (1.9), else row 4 (2.4).
      {"3090_nailed", T, 1, 0, {.braceKind = 4, .braceEnd = 0, .length = 0.91}, 1.9},
      {"3090_kitei", T, 1, 0, {.braceKind = 4, .braceEnd = 3, .length = 0.91}, 2.4},
      {"1590", T, 1, 0, {.braceKind = 3, .braceEnd = 0, .length = 0.91}, 1.6},
      {"tekkin", T, 1, 0, {.braceKind = 2, .braceEnd = 0, .length = 0.91}, 1.6},
      {"mushi", T, 1, 0, {.braceKind = 0, .braceEnd = 3, .length = 0.91}, 0},
      {"fumei_brace", T, 1, 0, {.braceKind = 1, .braceEnd = 3, .length = 0.91}, 0},
      // 方杖: the row holds a value per wall: 1.3 / 1.82 and 0.7 / 0.91.
      {"houzue_soebashira", T, 1, 0, {.braceKind = 9, .length = 1.82}, 1.3 / 1.82},
      {"houzue_nashi", T, 1, 0, {.braceKind = 10, .length = 0.91}, 0.7 / 0.91},
      // A brace needs more than 0.89999 m: 0.9 counts, 0.89 does not.
      {"brace_0_9", T, 1, 0, {.braceKind = 6, .braceEnd = 3, .length = 0.9}, 4.8},
      {"brace_0_89", T, 1, 0, {.braceKind = 6, .braceEnd = 3, .length = 0.89}, 0},
      {"brace_short", T, 1, 0, {.braceKind = 6, .braceEnd = 0, .length = 0.5}, 0},

      // ---- One-way brace tables and cross bracing ------------------------
      {"tekkin_compression", T, 1, 0,
       {.braceKind = 2, .length = 0.91, .selector = SujiCompression}, 0},
      {"tekkin_tension", T, 1, 0, {.braceKind = 2, .length = 0.91, .selector = SujiTension},
       3.1},
      {"4590_compression", T, 1, 0,
       {.braceKind = 5, .braceEnd = 3, .length = 0.91, .selector = SujiCompression}, 3.7},
      {"4590_tension", T, 1, 0,
       {.braceKind = 5, .braceEnd = 3, .length = 0.91, .selector = SujiTension}, 2.6},
      // Nailed 30x90 compression: SujiTableB row 5 = 2.32.
      {"3090_nailed_compression", T, 1, 0,
       {.braceKind = 4, .braceEnd = 0, .length = 0.91, .selector = SujiCompression}, 2.32},
      // Nailed 90x90 tension: SujiTableC row 8 (2.7) × 0.7 = 1.89.
      {"9090_nailed_tension", T, 1, 0,
       {.braceKind = 6, .braceEnd = 0, .length = 0.91, .selector = SujiTension}, 1.89},
      // Cross bracing takes SujiTable whatever the selector, doubled: 3.2 × 2.
      {"4590_cross_selector1", T, 1, 0,
       {.braceKind = 5, .braceEnd = 3, .braceCross = 1, .length = 0.91,
        .selector = SujiCompression},
       6.4},
      {"4590_cross", T, 1, 0, {.braceKind = 5, .braceEnd = 3, .braceCross = 1, .length = 0.91},
       6.4},

      // ---- Aspect limit ----------------------------------------------------
      // Wall height 3.5: r = 3.5 × 0.91 / 3.5 = 0.91 → 4.8 × 0.91.
      {"aspect_wall_height", T, 1, 0,
       {.braceKind = 6, .braceEnd = 3, .height = 3.5, .length = 0.91}, 4.368},
      // Brace height 4.0 rules over the storey height: r = 3.185 / 4 = 0.79625.
      {"aspect_brace_height", T, 1, 0,
       {.braceKind = 6, .braceEnd = 3, .braceHeight = 4.0, .length = 0.91}, 4.8 * 0.79625},

      // ---- Mud walls -------------------------------------------------------
      {"mud_full", T, 1, 0, {.mudRow = 4, .length = 0.91}, 3.5},
      // Entered at the wall height: q = 1 → × 0.9.
      {"mud_at_height", T, 1, 0, {.mudRow = 4, .mudHeight = 2.7, .length = 0.91}, 3.15},
      // q = 1.89 / 2.7 = 0.7 → × 0.63.
      {"mud_0_7", T, 1, 0, {.mudRow = 4, .mudHeight = 1.89, .length = 0.91}, 3.5 * 0.7 * 0.9},
      {"mud_below_0_7", T, 1, 0, {.mudRow = 4, .mudHeight = 1.8, .length = 0.91}, 0},
      {"mud_0_6", T, 1, 0, {.mudRow = 5, .length = 0.6}, 3.9},
      {"mud_0_59", T, 1, 0, {.mudRow = 5, .length = 0.59}, 0},
      {"mud_gousei", G, 1, 0, {.mudRow = 4, .mudHeight = 2.7, .length = 0.91}, 612},

      // ---- Facings, furring, heights, counts --------------------------------
      {"P1_one_side", T, 1, 0, {.facingRowA = 3, .length = 0.91}, 5.2},
      {"P1_both_sides", T, 1, 0, {.facingRowA = 3, .facingRowB = 3, .length = 0.91}, 10.4},
      // 0.6 m counts a facing but not a brace.
      {"brace_and_facing_0_6", T, 1, 0,
       {.braceKind = 6, .braceEnd = 3, .facingRowA = 3, .length = 0.6}, 5.2},
      {"facing_short", T, 1, 0, {.facingRowA = 3, .length = 0.5}, 0},
      {"facing_short_counted", T, 1, 0, {.facingRowB = 3, .length = 0.5, .countB = 2}, 5.2},
      {"facing_short_other_side_counted", T, 1, 0,
       {.facingRowB = 3, .length = 0.5, .countA = 1}, 0},
      // 胴縁N75: above 4 → 3.0; 3.8 → 3.8 × (1.25 − 0.475); 2.0 unchanged.
      {"furring_n75_over4", T, 1, 0, {.facingRowA = 3, .furringA = 1, .length = 0.91}, 3.0},
      {"furring_n75_3_8", T, 1, 0, {.facingRowA = 12, .furringA = 1, .length = 0.91}, 2.945},
      {"furring_n75_2_0", T, 1, 0, {.facingRowA = 24, .furringA = 1, .length = 0.91}, 2.0},
      // 胴縁: above 2 → 1.5, else × 0.75 (0.9 → 0.675).
      {"furring_douen_over2", T, 1, 0, {.facingRowB = 3, .furringB = 2, .length = 0.91}, 1.5},
      {"furring_douen_0_9", T, 1, 0, {.facingRowB = 27, .furringB = 2, .length = 0.91}, 0.675},
      // Stiffness: 860 × 800 / 1660 and 860 × 500 / 1360.
      {"furring_n75_gousei", G, 1, 0, {.facingRowA = 3, .furringA = 1, .length = 0.91},
       860.0 * 800 / 1660},
      {"furring_douen_gousei", G, 1, 0, {.facingRowA = 3, .furringA = 2, .length = 0.91},
       860.0 * 500 / 1360},
      // Wall factor 2.5 with 胴縁N75: 2.5 × (1.25 − 0.3125).
      {"furring_n75_bairitsu", B, 1, 0, {.facingRowA = 3, .furringA = 1, .length = 0.91},
       2.34375},
      // Facing height 2.16 of 2.7: q = 0.8 → 5.2 × 0.72.
      {"facing_height", T, 1, 0, {.facingRowA = 3, .facingHeightA = 2.16, .length = 0.91},
       3.744},
      // A wall with an opening skips the facing-height rule.
      {"facing_height_opening", T, 1, 0,
       {.opening = 1, .facingRowA = 3, .facingHeightA = 2.16, .length = 0.91}, 5.2},
      // Partial-facing mode: 5.2 × 0.6 × 1.35 / 2.7.
      {"partial_facing", T, 1, 0,
       {.opening = 1, .facingRowA = 3, .facingHeightA = 1.35, .length = 0.91,
        .partialFacing = 1},
       1.56},
      {"partial_facing_no_height", T, 1, 0,
       {.opening = 1, .facingRowA = 3, .length = 0.91, .partialFacing = 1}, 0},
      // Facing taller than the wall: min(3.0, 2.7) / 2.7 = 1 → 5.2 × 0.6.
      {"partial_facing_tall", T, 1, 0,
       {.opening = 1, .facingRowA = 3, .facingHeightA = 3.0, .length = 0.91,
        .partialFacing = 1},
       3.12},
      // A wall lower than 0.36 m keeps nothing of its facings.
      {"partial_facing_low_wall", T, 1, 0,
       {.opening = 1, .facingRowA = 3, .height = 0.3, .facingHeightA = 0.3, .length = 0.91,
        .partialFacing = 1},
       0},
      // Storey 1 (2.0 m): q = 1.8 / 2.0 = 0.9 → 5.2 × 0.81; on storey 0
      // (2.7 m) q = 0.667 gives nothing; a wall height of 2.0 acts as the
      // storey height.
      {"storey_height", T, 1, 0,
       {.facingRowA = 3, .facingHeightA = 1.8, .length = 0.91, .storey = 1}, 4.212},
      {"storey_height_base", T, 1, 0, {.facingRowA = 3, .facingHeightA = 1.8, .length = 0.91},
       0},
      {"wall_height", T, 1, 0,
       {.facingRowA = 3, .height = 2.0, .facingHeightA = 1.8, .length = 0.91}, 4.212},

      // ---- 不明 ---------------------------------------------------------------
      // 新耐震木造住宅検証法: a 不明 facing counts 1.0 each.
      {"kenshou_fumei_facings", T, 3, 0, {.facingRowA = 1, .facingRowB = 1, .length = 0.91},
       2.0},
      {"kenshou_fumei_furring", T, 3, 0, {.facingRowA = 1, .furringA = 2, .length = 0.91},
       0.75},
      {"seimitsu_fumei_facings", T, 1, 0, {.facingRowA = 1, .facingRowB = 1, .length = 0.91},
       0},
      // 一般診断法, everything 不明: 2.0 exactly on a wall of 0.6 m and more.
      {"ippan_all_fumei", T, 2, 0,
       {.braceKind = 1, .mudRow = 1, .facingRowA = 1, .facingRowB = 1, .length = 0.91}, 2.0},
      {"ippan_all_fumei_short", T, 2, 0,
       {.braceKind = 1, .mudRow = 1, .facingRowA = 1, .facingRowB = 1, .length = 0.5}, 0},
      // The stiffness gives 2.0 without the length condition.
      {"ippan_all_fumei_short_gousei", G, 2, 0,
       {.braceKind = 1, .mudRow = 1, .facingRowA = 1, .facingRowB = 1, .length = 0.5}, 2.0},

      // ---- Caps ---------------------------------------------------------------
      // 一般診断法: 9.6 (cross 90x90) + 3.9 (mud) = 13.5 → 10.
      {"ippan_cap", T, 2, 0,
       {.braceKind = 6, .braceEnd = 3, .braceCross = 1, .mudRow = 5, .length = 0.91}, 10},
      {"kenshou_cap", T, 3, 0,
       {.braceKind = 6, .braceEnd = 3, .braceCross = 1, .mudRow = 5, .length = 0.91}, 10},
      // 精密診断法１: 9.6 + 5.2 + 5.2 = 20 → 14; 精密診断法２ likewise.
      {"seimitsu_cap", T, 1, 0,
       {.braceKind = 6, .braceEnd = 3, .braceCross = 1, .facingRowA = 3, .facingRowB = 3,
        .length = 0.91},
       14},
      {"seimitsu2_cap", T, 0, 0,
       {.braceKind = 6, .braceEnd = 3, .braceCross = 1, .facingRowA = 3, .facingRowB = 3,
        .length = 0.91},
       14},
      // Below the cap nothing changes: 9.6 + 3.5 = 13.1.
      {"seimitsu_below_cap", T, 1, 0,
       {.braceKind = 6, .braceEnd = 3, .braceCross = 1, .mudRow = 4, .length = 0.91}, 13.1},
      // Stiffness and wall factor are never capped: 1660 + 860 + 860; 6 + 2.5 + 2.5.
      {"gousei_no_cap", G, 1, 0,
       {.braceKind = 6, .braceEnd = 3, .braceCross = 1, .facingRowA = 3, .facingRowB = 3,
        .length = 0.91},
       3380},
      {"bairitsu_no_cap", B, 2, 0,
       {.braceKind = 6, .braceEnd = 3, .braceCross = 1, .facingRowA = 3, .facingRowB = 3,
        .length = 0.91},
       11},
      // Under 一般診断法 the stiffness is the (capped) strength.
      {"ippan_gousei_is_strength", G, 2, 0,
       {.braceKind = 6, .braceEnd = 3, .braceCross = 1, .mudRow = 5, .length = 0.91}, 10},
      {"kenshou_gousei_is_strength", G, 3, 0, {.facingRowA = 1, .length = 0.91}, 1.0},

      // ---- Stiffness ------------------------------------------------------------
      {"gousei_9090_nailed", G, 1, 0, {.braceKind = 6, .braceEnd = 0, .length = 0.91}, 581},
      {"gousei_9090_tension", G, 1, 0,
       {.braceKind = 6, .braceEnd = 3, .length = 0.91, .selector = SujiTension}, 640},
      {"gousei_houzue", G, 1, 0, {.braceKind = 9, .length = 1.82}, 220 / 1.82},
      {"gousei_fumei_facing", G, 1, 0, {.facingRowA = 1, .length = 0.91}, 0},

      // ---- Wall factor -----------------------------------------------------------
      {"bairitsu_3090_nailed", B, 1, 0, {.braceKind = 4, .braceEnd = 0, .length = 0.91}, 1.5},
      // No end factors and always SujiTable: row 6 (2) and row 8 (3).
      {"bairitsu_4590_end1", B, 1, 0, {.braceKind = 5, .braceEnd = 1, .length = 0.91}, 2},
      {"bairitsu_9090_nailed", B, 1, 0, {.braceKind = 6, .braceEnd = 0, .length = 0.91}, 3},
      {"bairitsu_tekkin_selector", B, 1, 0,
       {.braceKind = 2, .length = 0.91, .selector = SujiCompression}, 1},
      {"bairitsu_cross", B, 1, 0, {.braceKind = 5, .braceEnd = 3, .braceCross = 1, .length = 0.91},
       4},
      // 方杖 without the division: row 11 has wall factor 0.
      {"bairitsu_houzue", B, 1, 0, {.braceKind = 9, .length = 1.82}, 0},
      {"bairitsu_elements", B, 1, 0,
       {.braceKind = 6, .braceEnd = 3, .mudRow = 3, .facingRowA = 3, .length = 0.91}, 6},
      // With an opening only the brace term: 3 of 3 + 0.5 + 2.5.
      {"bairitsu_opening", B, 1, 0,
       {.opening = 2, .braceKind = 6, .braceEnd = 3, .mudRow = 3, .facingRowA = 3,
        .length = 0.91},
       3},
      // The wall factor ignores the count flags.
      {"bairitsu_short_counted", B, 1, 0, {.facingRowA = 3, .length = 0.5, .countA = 1}, 0},

      // ---- 2025 edition -----------------------------------------------------------
      // Core deteriorated (bits 2-3 = 2): brace and mud gone, facing stays.
      {"2025_core_rekka", T, 1, 1,
       {.braceKind = 6, .braceEnd = 3, .mudRow = 4, .facingRowA = 3, .length = 0.91,
        .deterioration = 2 << 2},
       5.2},
      // Core partly (1): 4.8 × 0.5 + 3.5 × 0.5 + 5.2.
      {"2025_core_bubun", T, 1, 1,
       {.braceKind = 6, .braceEnd = 3, .mudRow = 4, .facingRowA = 3, .length = 0.91,
        .deterioration = 1 << 2},
       9.35},
      // Facing 左上 deteriorated (2): 5.2 × 0.5; 右下 partly (1): 5.2 × 0.8.
      {"2025_facing_rekka", T, 1, 1, {.facingRowA = 3, .length = 0.91, .deterioration = 2 << 4},
       2.6},
      {"2025_facing_bubun", T, 1, 1, {.facingRowB = 3, .length = 0.91, .deterioration = 1 << 6},
       4.16},
      // A value of 3 counts as 2.
      {"2025_core_value3", T, 1, 1,
       {.braceKind = 6, .braceEnd = 3, .length = 0.91, .deterioration = 3 << 2}, 0},
      // The wall factor takes the same factors: 3 × 0.5.
      {"2025_bairitsu", B, 1, 1,
       {.braceKind = 6, .braceEnd = 3, .length = 0.91, .deterioration = 1 << 2}, 1.5},
      // 2012 and 2004 apply no factors.
      {"2012_no_factor", T, 1, 0,
       {.braceKind = 6, .braceEnd = 3, .length = 0.91, .deterioration = 2 << 2}, 4.8},
      {"2004_no_factor", T, 1, 2,
       {.braceKind = 6, .braceEnd = 3, .facingRowA = 3, .length = 0.91,
        .deterioration = (2 << 2) | (2 << 4)},
       10.0},

      // ---- Rows outside the tables count nothing -----------------------------------
      {"brace_kind_11", T, 1, 0, {.braceKind = 11, .length = 0.91}, 0},
      {"mud_row_99", T, 1, 0, {.mudRow = 99, .facingRowA = 3, .length = 0.91}, 5.2},
      {"facing_row_negative", T, 1, 0, {.facingRowA = -1, .facingRowB = 45, .length = 0.91}, 0},
  };
  return cases;
}

class KabeFunctions : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override { test::FillWallTables(tables_); }
  SpecTables tables_{};
};

TEST_P(KabeFunctions, MatchesHandValue) {
  const Case& c = GetParam();
  const KabeFuncSettings s = StoreySettings(c.shindan, c.kaitei);
  double v = 0;
  switch (c.fn) {
    case T:
      v = KabeTairyoku(tables_, s, c.args);
      break;
    case G:
      v = KabeGousei(tables_, s, c.args);
      break;
    case B:
      v = KabeBairitsu(tables_, s, c.args);
      break;
  }
  EXPECT_NEAR(v, c.expected, 1e-9);
}

// The per-wall step takes every selector's strength and stiffness and the
// wall factor from one call: they must be the one-by-one values to the bit,
// in every method and edition, with the brace crossed or not.
TEST_P(KabeFunctions, AllSelectorsAtOnceMatchOneByOne) {
  const Case& c = GetParam();
  auto bits = [](double v) { return std::bit_cast<uint64_t>(v); };
  for (int shindan = 0; shindan <= 3; ++shindan) {
    for (int kaitei = 0; kaitei <= 2; ++kaitei) {
      const KabeFuncSettings s = StoreySettings(shindan, kaitei);
      for (int cross = 0; cross <= 1; ++cross) {
        KabeArgs a = c.args;
        if (cross == 1) a.braceCross = 1;
        const KabeSelectorValues all = KabeValuesBySelector(tables_, s, a, true);
        for (int sel = SujiMain; sel <= SujiTension; ++sel) {
          a.selector = sel;
          SCOPED_TRACE(::testing::Message() << "shindan " << shindan << " kaitei " << kaitei
                                            << " cross " << cross << " selector " << sel);
          EXPECT_EQ(bits(all.tairyoku[sel]), bits(KabeTairyoku(tables_, s, a)));
          EXPECT_EQ(bits(all.gousei[sel]), bits(KabeGousei(tables_, s, a)));
          EXPECT_EQ(bits(all.bairitsu), bits(KabeBairitsu(tables_, s, a)));
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(OneWall, KabeFunctions, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

TEST(KabeFunctions22, PositionalArgumentsKeepTheirOrder) {
  SpecTables t{};
  test::FillWallTables(t);
  const KabeFuncSettings s = StoreySettings(1, 0);
  // Brace 90x90 nailed (kinds 3..5 args), mud row 4 at 1.89 m (q 0.7),
  // facing 左上 P1 with 胴縁N75, facing 右下 row 12 at 2.16 m (q 0.8), on
  // storey 0 of 2.7 m, length 0.91, tension table, count flags off.
  // Brace: SujiTableC row 8 2.7 × 0.7 = 1.89; mud: 3.5 × 0.63 = 2.205;
  // 左上: 3.0; 右下: 3.8 × 0.72 = 2.736.
  const double v = KabeTairyoku(t, s, 0, 0, 6, 0, 0, 4, 3, 12, 1, 0, 0.0, 0.0, 1.89, 0.0, 2.16,
                                0.91, SujiTension, 0, 0, 0, 0, 0);
  EXPECT_NEAR(v, 1.89 + 2.205 + 3.0 + 2.736, 1e-9);
  // Stiffness of the same: 640 × 0.7 + 680 × 0.63 + 860·800/1660 + 930 × 0.72.
  const double g = KabeGousei(t, s, 0, 0, 6, 0, 0, 4, 3, 12, 1, 0, 0.0, 0.0, 1.89, 0.0, 2.16,
                              0.91, SujiTension, 0, 0, 0, 0, 0);
  EXPECT_NEAR(g, 448 + 428.4 + 860.0 * 800 / 1660 + 669.6, 1e-9);
  // Wall factor: 3 + 0.5 × 0.63 + 2.34375 + 2 × 0.72.
  const double b = KabeBairitsu(t, s, 0, 0, 6, 0, 0, 4, 3, 12, 1, 0, 0.0, 0.0, 1.89, 0.0, 2.16,
                                0.91, SujiTension, 0, 0, 0, 0, 0);
  EXPECT_NEAR(b, 3 + 0.315 + 2.34375 + 1.44, 1e-9);
  // Deterioration word (argument 21) and partial facing (22) in place.
  KabeFuncSettings s25 = StoreySettings(1, 1);
  const double d = KabeTairyoku(t, s25, 1, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0.0, 0.0, 0.0, 1.35, 0.0,
                                0.91, 0, 0, 0, 0, 1 << 4, 1);
  // 5.2 × 0.6 × 1.35 / 2.7 × 0.8.
  EXPECT_NEAR(d, 1.248, 1e-9);
}

TEST(KabeFunctions22, ChangedTablesActAtOnce) {
  SpecTables t{};
  test::FillWallTables(t);
  const KabeFuncSettings s = StoreySettings(1, 0);
  KabeArgs a{.braceKind = 7, .length = 0.91};
  EXPECT_EQ(KabeTairyoku(t, s, a), 0.0);
  t.SujiTable[9].tairyoku = 1.1;  // user row その他１
  EXPECT_NEAR(KabeTairyoku(t, s, a), 1.1, 1e-12);
  a.braceKind = 8;
  t.SujiTable[10].tairyoku = 2.3;
  EXPECT_NEAR(KabeTairyoku(t, s, a), 2.3, 1e-12);
}

TEST(KabeFunctions22, RowMappingOfBraceKinds) {
  struct M {
    int kind, end, row;
    double factor;
    int bairitsuRow;
  };
  const M cases[] = {{0, 0, 0, 0, 0},     {1, 3, 0, 0, 0},   {2, 0, 2, 1, 2},
                     {3, 1, 3, 1, 3},     {4, 0, 5, 1, 5},   {4, 2, 4, 1, 4},
                     {5, 0, 7, 1, 7},     {5, 1, 6, 0.8, 6}, {5, 3, 6, 1, 6},
                     {6, 0, 8, 0.7, 8},   {6, 1, 8, 0.8, 8}, {6, 2, 8, 0.9, 8},
                     {6, 3, 8, 1, 8},     {7, 0, 9, 1, 9},   {8, 2, 10, 1, 10},
                     {9, 0, 11, 1, 11},   {10, 3, 12, 1, 12}, {11, 0, 0, 0, 0},
                     {-1, 0, 0, 0, 0}};
  for (const M& m : cases) {
    const SujiRowChoice c = SujiRowForStrength(m.kind, m.end);
    EXPECT_EQ(c.row, m.row) << m.kind << "/" << m.end;
    EXPECT_DOUBLE_EQ(c.factor, m.factor) << m.kind << "/" << m.end;
    EXPECT_EQ(SujiRowForBairitsu(m.kind, m.end), m.bairitsuRow) << m.kind << "/" << m.end;
  }
}

}  // namespace
}  // namespace vk
