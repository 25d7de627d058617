#include "model/colors.h"

#include <cmath>

#include "model/limits.h"

namespace vk {

namespace {

// Colours below are written as #RRGGBB, the way a designer reads them.
constexpr int Hex(std::uint32_t rrggbb) {
  return RgbColor(static_cast<int>((rrggbb >> 16) & 0xFF), static_cast<int>((rrggbb >> 8) & 0xFF),
                  static_cast<int>(rrggbb & 0xFF));
}

}  // namespace

const int SheetColors[SheetColorCount] = {
    Hex(0xffffff),  // 0 text brush
    Hex(0x8080c0),  // 1 grid kind 0
    Hex(0x80c0c0),  // 2 grid kind 1
    Hex(0xe6e6e6),  // 3 grid kind 2
    Hex(0x202020),  // 4 grid names: pen
    Hex(0x000000),  // 5 grid names: dark brush
    Hex(0xffffff),  // 6 grid names: light brush
    Hex(0x322028),  // 7 hover: grid strips
    Hex(0x966078),  // 8 hover: grid lines
    Hex(0xffff00),  // 9 hover: columns
    Hex(0x00ffff),  // 10 hover: walls
    Hex(0x404000),  // 11 hover: roof and floor areas
    Hex(0x004040),  // 12 hover: floor boards
    Hex(0x404040),  // 13 hover: texts
    Hex(0x408080),  // 14 hover: foundations
    Hex(0x804080),  // 15 hover: free lines
    Hex(0xff00ff),  // 16 hover: gable ends
    0,              // 17 unused
    0,              // 18 unused
    Hex(0x0000ff),  // 19 centre of rigidity, case 0
    Hex(0x0080ff),  // 20 centre of rigidity, case 0, snow
    Hex(0x960096),  // 21 centre of rigidity, case 1
    Hex(0x969600),  // 22 case 2
    Hex(0x000096),  // 23 case 3
    Hex(0x009600),  // 24 case 4
    Hex(0xff0000),  // 25 centre of gravity
    Hex(0x000000),  // 26 ring of a through column
    Hex(0x000000),  // 27 cross of a column under a floor area
    Hex(0xff80ff),  // 28 disc of a column with its corner mode set by hand
    Hex(0xe0e0e0),  // 29 cross of a column of another storey
    Hex(0xff00c0),  // 30 dotted marker lines
    0, 0, 0, 0, 0, 0,  // 31..36 unused
    Hex(0x000000),  // 37 column outline, section class 0
    Hex(0x0a0a9c),  // 38 class 1
    Hex(0x530a9c),  // 39 class 2
    Hex(0x9c0a9c),  // 40 class 3
    Hex(0x9c0a53),  // 41 class 4
    Hex(0x9c0a0a),  // 42 class 5
    Hex(0x969696),  // 43 disc behind a column with the strength flag
};

const int RatioColorScale[12] = {
    Hex(0xffffff), Hex(0x6dcff6), Hex(0x82ca9c), Hex(0xceff99), Hex(0xfff200), Hex(0xfed385),
    Hex(0xf68e56), Hex(0xf49ac1), Hex(0xec008c), Hex(0xed1c24), Hex(0x801cff), Hex(0x969696),
};

int RatioColorIndex(double r) {
  if (!std::isfinite(r)) return std::isnan(r) ? 11 : 0;
  const double t = WholeSteps(10.0 * r);
  if (t == 0.0) return 11;
  const double magnitude = std::fabs(t);
  if (magnitude >= 10.0) return 0;
  return 10 - static_cast<int>(magnitude);
}

const int TakaiKabeColors[6] = {
    Hex(0xe0e0e0), Hex(0xc5e2e7), Hex(0xc5e7d6), Hex(0xdee7c5), Hex(0xe7dac5), Hex(0xe7c5c5),
};

int TakaiKabeColorIndex(double v) {
  if (!(v > 0.0)) return 0;  // also a value that is not a number
  const double band = WholeSteps(v / 1.2);
  return band >= 5.0 ? 5 : static_cast<int>(band);
}

const int KabeOutlineColors[16] = {
    Hex(0x000000), Hex(0x001040), Hex(0x002080), Hex(0xb5b8c8),  // class < 8
    Hex(0x2b0000), Hex(0x400000), Hex(0x550000), Hex(0xc8b4b4),  // class >= 8
    Hex(0x000000), Hex(0x001040), Hex(0x002080), Hex(0xb5b8c8),  // 耐力無
    Hex(0x2b0000), Hex(0x400000), Hex(0x550000), Hex(0xc8b4b4),
};

const int KabeSymbolColors[16] = {
    Hex(0x2b0055), Hex(0x2b0055), Hex(0x2b0055), Hex(0x2b0055),
    Hex(0x2b0055), Hex(0x2b0055), Hex(0x2b0055), Hex(0x2b0055),
    Hex(0x554000), Hex(0x554000), Hex(0x554000), Hex(0x554000),
    Hex(0x554000), Hex(0x554000), Hex(0x554000), Hex(0x554000),
};

const int KisoColors[6] = {
    Hex(0xa0a0a0), Hex(0xc0c0c0), Hex(0xe0e0e0), Hex(0xa08080), Hex(0xc0a0a0), Hex(0xe0c0c0),
};

const int YagiriColors[3] = {Hex(0xc0c0a0), Hex(0xc0a0a0), Hex(0xc0a0c0)};

// Groups of three: 劣化, 部分, なし, for 0 to 5 marks.
const int KabeClassColors[18] = {
    Hex(0xff4040), Hex(0xffff40), Hex(0xe6ffff),  // 0 marks
    Hex(0xff0000), Hex(0xffff00), Hex(0x40ffff),  // 1
    Hex(0xff0000), Hex(0xffff00), Hex(0x6affb5),  // 2
    Hex(0xff0000), Hex(0xffff00), Hex(0x9b9bff),  // 3
    Hex(0xff0000), Hex(0xffff00), Hex(0xe468ff),  // 4
    Hex(0xff0000), Hex(0xffff00), Hex(0xffbc9b),  // 5
};

const int SetsuColors[30] = {
    Hex(0xf6b4b4), Hex(0xffda28), Hex(0x6dcff6), Hex(0x51fb6a), Hex(0xff6868), Hex(0xffbb68),
    Hex(0xf0ff68), Hex(0x9dff68), Hex(0x68ff86), Hex(0x68ffda), Hex(0x68d1ff), Hex(0x687eff),
    Hex(0xa568ff), Hex(0xf868ff), Hex(0xff68b4),
    // User rows.
    Hex(0xc0c0c0), Hex(0xc0c0c0), Hex(0xc0c0c0), Hex(0xc0c0c0), Hex(0xc0c0c0), Hex(0xc0c0c0),
    Hex(0xc0c0c0), Hex(0xc0c0c0), Hex(0xc0c0c0), Hex(0xc0c0c0), Hex(0xc0c0c0), Hex(0xc0c0c0),
    Hex(0xc0c0c0), Hex(0xc0c0c0), Hex(0xc0c0c0),
};

const int SujiColors[12] = {
    Hex(0xc0c0c0), Hex(0x8fe33c), Hex(0xe3ba3c), Hex(0xf4e4b5), Hex(0xe33c3c), Hex(0xf4b5b5),
    Hex(0xe33ce3), Hex(0xf4b5f4), Hex(0x0080ff), Hex(0x9f009f), Hex(0xe33ce3), Hex(0x754c24),
};

// Columns: brace end くぎ打, 1.5, 2.0, 規定.
const int SujiColorIndex[11][4] = {
    {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},     {1, 1, 1, 1},     {3, 2, 2, 2},     {5, 5, 4, 4},
    {7, 7, 7, 6}, {8, 8, 8, 8}, {9, 9, 9, 9}, {10, 10, 10, 10}, {10, 10, 10, 10},
};

int SujiColorOf(int braceKind, int braceEnd) {
  if (braceKind < 0 || braceKind >= 11 || braceEnd < 0 || braceEnd >= 4) return SujiColors[0];
  return ColorAt(SujiColors, SujiColorIndex[braceKind][braceEnd]);
}

const int MenzaiColors[45] = {
    Hex(0xffffff), Hex(0xf0c8f0), Hex(0x0080f4), Hex(0xed1c24),  // 0..3
    Hex(0xf2a022), Hex(0x008080), Hex(0x008040), Hex(0x408080),  // 4..7
    Hex(0x8080ff), Hex(0x8000ff), Hex(0x800080), Hex(0x808000),  // 8..11
    Hex(0x804000), Hex(0x9e0b0e), Hex(0xf69679), Hex(0xaba000),  // 12..15
    Hex(0xaba000), Hex(0xed1c24), Hex(0xed1c24), Hex(0xf2a022),  // 16..19
    Hex(0xff8000), Hex(0xaba000), Hex(0x0080f4), Hex(0xaba000),  // 20..23
    Hex(0xa67c52), Hex(0xf7959a), Hex(0xf9d095), Hex(0xaba000),  // 24..27
    Hex(0xaba000), Hex(0xaba000), Hex(0xaba000), Hex(0xaba000),  // 28..31
    Hex(0xa67c52), Hex(0xa67c52),                                // 32, 33
    // User rows その他1..その他11.
    Hex(0x808080), Hex(0x808080), Hex(0x808080), Hex(0x808080), Hex(0x808080), Hex(0x808080),
    Hex(0x808080), Hex(0x808080), Hex(0x808080), Hex(0x808080), Hex(0x808080),
};

const int YukaColors[2][20] = {
    {
        // Pen.
        Hex(0xb4c3b4), Hex(0xb4c3c3), Hex(0xb4b4b4), Hex(0xc3b4b4), Hex(0xc3aaaa),
        Hex(0xaaaaaa), Hex(0xff0000), Hex(0xff8000), Hex(0xc3a0a0), Hex(0xc39696),
        Hex(0xc3b4b4), Hex(0xc3aaaa), Hex(0xc3a0a0), Hex(0xc39696), Hex(0xaac3aa),
        Hex(0xa0c3a0), Hex(0x96c396), Hex(0xff0000), Hex(0xf0fff0), Hex(0xf0ffff),
    },
    {
        // Fill.
        Hex(0xf0fff0), Hex(0xf0ffff), Hex(0xf0f0f0), Hex(0xfff0f0), Hex(0xffe6e6),
        Hex(0xdcdcdc), Hex(0xffffff), Hex(0xffffff), Hex(0xffd2d2), Hex(0xffc8c8),
        Hex(0xffe6e6), Hex(0xffdcdc), Hex(0xffd2d2), Hex(0xffc8c8), Hex(0xdcffdc),
        Hex(0xd2ffd2), Hex(0xc8ffc8), Hex(0xffffff), Hex(0xf0f0f0), Hex(0xff0080),
    },
};

const int YukaShiyouFillColors[22] = {
    Hex(0xf0f0f0), Hex(0xff0080), Hex(0xff55aa), Hex(0xff8dc6), Hex(0xff00ff), Hex(0xff55ff),
    Hex(0xff99ff), Hex(0xff8000), Hex(0xffc388), Hex(0x008040), Hex(0x55aa7f), Hex(0x8dc6a9),
    Hex(0xb3d9c5), Hex(0x800000), Hex(0xc38888), Hex(0x808000), Hex(0xc3c388),
    // User rows.
    Hex(0xc8c8c8), Hex(0xc8c8c8), Hex(0xc8c8c8), Hex(0xc8c8c8), Hex(0xc8c8c8),
};

const int YukaShiyouPenColors[15] = {
    Hex(0xd2d2d2), Hex(0xff0000), Hex(0xff6464), Hex(0xff9696), Hex(0x00ff00),
    Hex(0x64ff64), Hex(0x96ff96), Hex(0x0000ff), Hex(0x6464ff), Hex(0x9696ff),
    // User rows.
    Hex(0x646464), Hex(0x646464), Hex(0x646464), Hex(0x646464), Hex(0x646464),
};

const int ZoningColors[5] = {
    Hex(0xd2a2ec), Hex(0xecb5a2), Hex(0xa2c7ec), Hex(0xececa2), Hex(0xa2ecb5),
};

const int OukaColors[6] = {
    Hex(0x4ab5b5), Hex(0x4ab54a), Hex(0xb5b54a), Hex(0xb5834a), Hex(0xb54a4a), Hex(0xb5b5b5),
};

const int WeightClassColors[7] = {
    Hex(0xd0ffff), Hex(0xd0ffd0), Hex(0xffd0d0), Hex(0xd0ffff),
    Hex(0xaad0d0), Hex(0xd0ffd0), Hex(0xaad0aa),
};

}  // namespace vk
