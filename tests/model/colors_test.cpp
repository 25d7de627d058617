// The colour tables, checked against the colour values as the report
// figures list them (already in 0x00BBGGRR form) and as RGB triples, and
// the lookups that must never leave a table.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "model/colors.h"
#include "support/module_values.h"

namespace vk {
namespace {

// N is deduced from the table's own declared extent, so the size check fails first when a table
// gains or loses entries. Only after that are the entries compared one by one. A mismatch prints
// its index and the value found, in hex, for easy comparison with the packed literals below.
template <std::size_t N>
void ExpectTable(const int (&table)[N], const std::vector<int>& expected) {
  // ASSERT rather than EXPECT: with the sizes unequal, the loop below would index past one of the
  // two.
  ASSERT_EQ(N, expected.size());
  for (std::size_t i = 0; i < N; ++i)
    EXPECT_EQ(table[i], expected[i]) << "entry " << i << std::hex << " got 0x" << table[i];
}

// Red goes in bits 0–7, green in 8–15 and blue in 16–23, and the top byte stays zero. For example
// (0x80, 0x80, 0xc0) packs as 0xc0 << 16 | 0x80 << 8 | 0x80 = 0x00c08080.
TEST(Colors, RgbColorPutsRedInTheLowByte) {
  EXPECT_EQ(RgbColor(0x80, 0x80, 0xc0), 0x00c08080);
  EXPECT_EQ(RgbColor(255, 0, 0), 0x000000ff);
  EXPECT_EQ(RgbColor(0, 0, 255), 0x00ff0000);
}

// Each of the 12 entries is checked two ways: built from its triple through RgbColor, and against
// a literal. For example {109, 207, 246} gives 0x00f6cf6d.
TEST(Colors, RatioColorScaleFromItsRgbTriples) {
  const int rgb[12][3] = {{255, 255, 255}, {109, 207, 246}, {130, 202, 156}, {206, 255, 153},
                          {255, 242, 0},   {254, 211, 133}, {246, 142, 86},  {244, 154, 193},
                          {236, 0, 140},   {237, 28, 36},   {128, 28, 255},  {150, 150, 150}};
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(RatioColorScale[i], RgbColor(rgb[i][0], rgb[i][1], rgb[i][2])) << i;
  // The literal list pins the table without RgbColor, so a change to RgbColor's byte order can't
  // make both sides agree.
  ExpectTable(RatioColorScale, {0x00ffffff, 0x00f6cf6d, 0x009cca82, 0x0099ffce, 0x0000f2ff,
                                0x0085d3fe, 0x00568ef6, 0x00c19af4, 0x008c00ec, 0x00241ced,
                                0x00ff1c80, 0x00969696});
}

TEST(Colors, TablesMatchTheReportListing) {
  ExpectTable(KabeClassColors,
              {0x004040ff, 0x0040ffff, 0x00ffffe6, 0x000000ff, 0x0000ffff, 0x00ffff40,
               0x000000ff, 0x0000ffff, 0x00b5ff6a, 0x000000ff, 0x0000ffff, 0x00ff9b9b,
               0x000000ff, 0x0000ffff, 0x00ff68e4, 0x000000ff, 0x0000ffff, 0x009bbcff});
  ExpectTable(KabeOutlineColors,
              {0x00000000, 0x00401000, 0x00802000, 0x00c8b8b5, 0x0000002b, 0x00000040,
               0x00000055, 0x00b4b4c8, 0x00000000, 0x00401000, 0x00802000, 0x00c8b8b5,
               0x0000002b, 0x00000040, 0x00000055, 0x00b4b4c8});
  // KabeSymbolColors has 16 entries: eight of one colour, then eight of another.
  std::vector<int> symbols(8, 0x0055002b);
  symbols.insert(symbols.end(), 8, 0x00004055);
  ExpectTable(KabeSymbolColors, symbols);
  ExpectTable(KisoColors,
              {0x00a0a0a0, 0x00c0c0c0, 0x00e0e0e0, 0x008080a0, 0x00a0a0c0, 0x00c0c0e0});
  std::vector<int> setsu = {0x00b4b4f6, 0x0028daff, 0x00f6cf6d, 0x006afb51, 0x006868ff,
                            0x0068bbff, 0x0068fff0, 0x0068ff9d, 0x0086ff68, 0x00daff68,
                            0x00ffd168, 0x00ff7e68, 0x00ff68a5, 0x00ff68f8, 0x00b468ff};
  // 15 listed colours and then 15 of grey, so SetsuColors has 30 entries. This is why ColorAt
  // reads index 29 as grey and treats 30 as out of range.
  setsu.insert(setsu.end(), 15, 0x00c0c0c0);
  ExpectTable(SetsuColors, setsu);
  ExpectTable(SujiColors, {0x00c0c0c0, 0x003ce38f, 0x003cbae3, 0x00b5e4f4, 0x003c3ce3,
                           0x00b5b5f4, 0x00e33ce3, 0x00f4b5f4, 0x00ff8000, 0x009f009f,
                           0x00e33ce3, 0x00244c75});
  std::vector<int> menzai = {0x00ffffff, 0x00f0c8f0, 0x00f48000, 0x00241ced, 0x0022a0f2,
                             0x00808000, 0x00408000, 0x00808040, 0x00ff8080, 0x00ff0080,
                             0x00800080, 0x00008080, 0x00004080, 0x000e0b9e, 0x007996f6,
                             0x0000a0ab, 0x0000a0ab, 0x00241ced, 0x00241ced, 0x0022a0f2,
                             0x000080ff, 0x0000a0ab, 0x00f48000, 0x0000a0ab, 0x00527ca6,
                             0x009a95f7, 0x0095d0f9};
  // These three inserts bring MenzaiColors to 27 + 5 + 2 + 11 = 45 entries, indexes 0..44, which
  // the ColorAt checks below rely on.
  menzai.insert(menzai.end(), 5, 0x0000a0ab);  // rows 27..31
  menzai.insert(menzai.end(), 2, 0x00527ca6);  // rows 32, 33
  menzai.insert(menzai.end(), 11, 0x00808080);  // user rows 34..44
  ExpectTable(MenzaiColors, menzai);
  // YukaColors is indexed first by YukaPen or YukaFill, and each row has 20 entries. That is why
  // ColorAt(..., 19) is valid and 20 is not.
  ExpectTable(YukaColors[YukaPen],
              {0x00b4c3b4, 0x00c3c3b4, 0x00b4b4b4, 0x00b4b4c3, 0x00aaaac3, 0x00aaaaaa,
               0x000000ff, 0x000080ff, 0x00a0a0c3, 0x009696c3, 0x00b4b4c3, 0x00aaaac3,
               0x00a0a0c3, 0x009696c3, 0x00aac3aa, 0x00a0c3a0, 0x0096c396, 0x000000ff,
               0x00f0fff0, 0x00fffff0});
  ExpectTable(YukaColors[YukaFill],
              {0x00f0fff0, 0x00fffff0, 0x00f0f0f0, 0x00f0f0ff, 0x00e6e6ff, 0x00dcdcdc,
               0x00ffffff, 0x00ffffff, 0x00d2d2ff, 0x00c8c8ff, 0x00e6e6ff, 0x00dcdcff,
               0x00d2d2ff, 0x00c8c8ff, 0x00dcffdc, 0x00d2ffd2, 0x00c8ffc8, 0x00ffffff,
               0x00f0f0f0, 0x008000ff});
  std::vector<int> fill = {0x00f0f0f0, 0x008000ff, 0x00aa55ff, 0x00c68dff, 0x00ff00ff,
                           0x00ff55ff, 0x00ff99ff, 0x000080ff, 0x0088c3ff, 0x00408000,
                           0x007faa55, 0x00a9c68d, 0x00c5d9b3, 0x00000080, 0x008888c3,
                           0x00008080, 0x0088c3c3};
  // 17 listed entries plus 5 of grey make 22 fill colours.
  fill.insert(fill.end(), 5, 0x00c8c8c8);
  ExpectTable(YukaShiyouFillColors, fill);
  std::vector<int> pen = {0x00d2d2d2, 0x000000ff, 0x006464ff, 0x009696ff, 0x0000ff00,
                          0x0064ff64, 0x0096ff96, 0x00ff0000, 0x00ff6464, 0x00ff9696};
  // 10 listed entries plus 5 of grey make 15 pen colours.
  pen.insert(pen.end(), 5, 0x00646464);
  ExpectTable(YukaShiyouPenColors, pen);
  // The reports' strength tints are the other-storey wall colours.
  ExpectTable(TakaiKabeColors,
              {0x00e0e0e0, 0x00e7e2c5, 0x00d6e7c5, 0x00c5e7de, 0x00c5dae7, 0x00c5c5e7});
}

// SheetColors is checked at fixed positions and through its named role constants.
// SC_ColumnOutline0 is 37, so the six column outline classes take entries 37..42, and entry 43
// follows them.
TEST(Colors, SheetColorsAtTheirReportPositions) {
  EXPECT_EQ(SheetColors[0], 0x00ffffff);
  EXPECT_EQ(SheetColors[19], 0x00ff0000);  // centre of rigidity: blue
  EXPECT_EQ(SheetColors[25], 0x000000ff);  // centre of gravity: red
  const int outline[6] = {0x00000000, 0x009c0a0a, 0x009c0a53, 0x009c0a9c, 0x00530a9c, 0x000a0a9c};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(SheetColors[37 + k], outline[k]) << "class " << k;
  EXPECT_EQ(SC_ColumnOutline0, 37);
  EXPECT_EQ(SheetColors[43], 0x00969696);
  // Roles from #RRGGBB by hand: #8080c0 is red 0x80, green 0x80, blue 0xc0.
  EXPECT_EQ(SheetColors[SC_GridMain], 0x00c08080);
  EXPECT_EQ(SheetColors[SC_GridSub], 0x00c0c080);
  // #0080ff is red 0x00, green 0x80, blue 0xff, which packs as 0x00ff8000.
  EXPECT_EQ(SheetColors[SC_Rigidity0Snow], 0x00ff8000);  // #0080ff
  EXPECT_EQ(SheetColors[SC_Rigidity1 + 3], 0x00009600);  // case 4 #009600
  EXPECT_EQ(SheetColors[SC_HoverHashira], 0x0000ffff);   // #ffff00
  EXPECT_EQ(SheetColors[SC_CornerSetDisc], 0x00ff80ff);
  EXPECT_EQ(SheetColors[SC_MarkerLine], 0x00c000ff);     // #ff00c0
}

// Each #RRGGBB in the comments is written out with its red and blue bytes swapped. For example
// #d0ffff becomes 0x00ffffd0, and #aad0d0 becomes 0x00d0d0aa.
TEST(Colors, SmallTablesFromRgbByHand) {
  // #d0ffff, #d0ffd0, #ffd0d0, #d0ffff, #aad0d0, #d0ffd0, #aad0aa.
  ExpectTable(WeightClassColors,
              {0x00ffffd0, 0x00d0ffd0, 0x00d0d0ff, 0x00ffffd0, 0x00d0d0aa, 0x00d0ffd0, 0x00aad0aa});
  // #c0c0a0, #c0a0a0, #c0a0c0.
  ExpectTable(YagiriColors, {0x00a0c0c0, 0x00a0a0c0, 0x00c0a0c0});
  // #d2a2ec, #ecb5a2, #a2c7ec, #ececa2, #a2ecb5.
  ExpectTable(ZoningColors, {0x00eca2d2, 0x00a2b5ec, 0x00ecc7a2, 0x00a2ecec, 0x00b5eca2});
  // #4ab5b5, #4ab54a, #b5b54a, #b5834a, #b54a4a, #b5b5b5.
  ExpectTable(OukaColors,
              {0x00b5b54a, 0x004ab54a, 0x004ab5b5, 0x004a83b5, 0x004a4ab5, 0x00b5b5b5});
}

// The wall class index is a base of 0..2 plus three times the mark count. The 18 entries therefore
// cover marks 0..5; with base 0 and five marks the index is 15, pure red.
TEST(Colors, LookupsOfTheWallPainter) {
  // A wall without deterioration (なし = 2) with five marks: 2 + 3 x 5 = 17.
  EXPECT_EQ(KabeClassColors[2 + 3 * 5], RgbColor(0xff, 0xbc, 0x9b));
  EXPECT_EQ(KabeClassColors[0 + 3 * 5], RgbColor(0xff, 0x00, 0x00));
  // 30x90 nailed: entry 3 (#f4e4b5); with any other end entry 2 (#e3ba3c).
  EXPECT_EQ(SujiColorOf(4, 0), RgbColor(0xf4, 0xe4, 0xb5));
  for (int end = 1; end < 4; ++end) EXPECT_EQ(SujiColorOf(4, end), RgbColor(0xe3, 0xba, 0x3c));
  // SujiColorIndex has room for kind 10 and end 3. Kind 11 and end 4 are the first values that
  // fall outside it, as the out-of-range checks below use.
  EXPECT_EQ(SujiColorIndex[6][3], 6);
  EXPECT_EQ(SujiColorIndex[10][0], 10);
  // 不明 facing: #f0c8f0.
  EXPECT_EQ(MenzaiColors[1], RgbColor(0xf0, 0xc8, 0xf0));
}

// The ratio rule traced from the cases below: t = trunc(10 × r), entry = 10 − |t|, and t = 0 gives
// entry 11. A hair below 0.5 still reads as t 5, so a computed ratio that lands a hair short of
// its step is not dropped a band. A millimetre below drops to t 4, entry 6.
TEST(Colors, AValueAtABandStepByHandIsInThatBand) {
  // Ratios and heights from a run of grid modules, a hair below the step
  // as computed: 0.5 is t 5 (entry 5), 0.1 is t 1 (entry 9), 2.4 m is
  // band 2; a millimetre of the run less falls a band.
  EXPECT_EQ(RatioColorIndex(test::HairBelow(0.5)), 5);
  EXPECT_EQ(RatioColorIndex(test::MillimetreBelow(0.5)), 6);
  EXPECT_EQ(RatioColorIndex(-test::HairBelow(0.5)), 5);
  EXPECT_EQ(RatioColorIndex(test::HairBelow(0.1)), 9);
  EXPECT_EQ(RatioColorIndex(test::MillimetreBelow(0.1)), 11);
  EXPECT_EQ(RatioColorIndex(test::HairBelow(1.0)), 0);
  EXPECT_EQ(TakaiKabeColorIndex(test::HairBelow(2.4)), 2);
  EXPECT_EQ(TakaiKabeColorIndex(test::MillimetreBelow(2.4)), 1);
}

// For example 1.19 / 1.2 truncates to 0 and 1.2 / 1.2 to 1. A negative value or NaN gives 0, and
// 1e300 is held at the cap of 5.
TEST(Colors, BandIndexesStayInsideTheirTables) {
  // Other-storey walls: min(trunc(v / 1.2), 5).
  EXPECT_EQ(TakaiKabeColorIndex(7.5), 5);  // trunc(6.25) = 6, capped
  EXPECT_EQ(TakaiKabeColorIndex(1.19), 0);
  EXPECT_EQ(TakaiKabeColorIndex(1.2), 1);
  EXPECT_EQ(TakaiKabeColorIndex(5.0), 4);  // trunc(4.1666)
  EXPECT_EQ(TakaiKabeColorIndex(-3.0), 0);
  EXPECT_EQ(TakaiKabeColorIndex(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(TakaiKabeColorIndex(1e300), 5);

  // Ratio scale: 0.95 → t 9 → entry 1; 0.456 → t 4 → entry 6; 0.05 → t 0 →
  // entry 11; −0.35 → t −3 → entry 7.
  EXPECT_EQ(RatioColorIndex(0.95), 1);
  EXPECT_EQ(RatioColorIndex(0.456), 6);
  EXPECT_EQ(RatioColorIndex(0.05), 11);
  // 0.0 gives t 0 and so entry 11, the same as 0.05.
  EXPECT_EQ(RatioColorIndex(0.0), 11);
  EXPECT_EQ(RatioColorIndex(-0.35), 7);
  // Outside −1 < r < 1 the plain rule would leave the table.
  EXPECT_EQ(RatioColorIndex(1.0), 0);
  EXPECT_EQ(RatioColorIndex(2.5), 0);
  EXPECT_EQ(RatioColorIndex(-7.0), 0);
  EXPECT_EQ(RatioColorIndex(std::numeric_limits<double>::infinity()), 0);
  // NaN goes to entry 11, like zero, while infinity goes to entry 0, like every other value of |r|
  // ≥ 1.
  EXPECT_EQ(RatioColorIndex(std::numeric_limits<double>::quiet_NaN()), 11);
}

// ColorAt checks the index against the array's own extent: a negative index or one of N or more
// gives OutOfRangeColor instead of a read. SujiColorOf instead falls back to SujiColors[0] when
// the kind or the end leaves SujiColorIndex.
TEST(Colors, OutOfRangeCodesNeverReadOutsideATable) {
  EXPECT_EQ(ColorAt(MenzaiColors, 44), MenzaiColors[44]);
  EXPECT_EQ(ColorAt(MenzaiColors, 45), OutOfRangeColor);
  EXPECT_EQ(ColorAt(MenzaiColors, -1), OutOfRangeColor);
  EXPECT_EQ(ColorAt(YukaColors[YukaFill], 19), 0x008000ff);
  EXPECT_EQ(ColorAt(YukaColors[YukaPen], 20), OutOfRangeColor);
  EXPECT_EQ(ColorAt(WeightClassColors, 7), OutOfRangeColor);
  EXPECT_EQ(ColorAt(KabeClassColors, 18), OutOfRangeColor);
  EXPECT_EQ(ColorAt(SetsuColors, 29), 0x00c0c0c0);
  EXPECT_EQ(ColorAt(SetsuColors, 30), OutOfRangeColor);
  EXPECT_EQ(SujiColorOf(11, 0), SujiColors[0]);
  EXPECT_EQ(SujiColorOf(-1, 0), SujiColors[0]);
  EXPECT_EQ(SujiColorOf(5, 4), SujiColors[0]);
  EXPECT_EQ(SujiColorOf(5, -1), SujiColors[0]);
}

}  // namespace
}  // namespace vk
