// The program's colour scheme: fixed tables shared by the plan-sheet
// painters, the main window's result panel and plan buttons, and the
// report figures. Colours are ints in the 0x00BBGGRR layout (red in the
// low byte), as the Windows RGB macro builds them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vk {

constexpr int RgbColor(int r, int g, int b) {
  return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}

// The colour a lookup gives for a code outside its table: a neutral grey
// that shows something is off without hiding the drawing.
inline constexpr int OutOfRangeColor = RgbColor(0x80, 0x80, 0x80);

// Entry i of a colour table, or OutOfRangeColor when i (which often comes
// from a record or a computed class) lies outside it.
template <std::size_t N>
constexpr int ColorAt(const int (&table)[N], int i) {
  return i >= 0 && static_cast<std::size_t>(i) < N ? table[i] : OutOfRangeColor;
}

// Single colours of the plan sheet, by role. The positions of the label
// brush, the centre marks and the column outlines are those the report
// figures refer to by number; the unused positions hold black.
enum SheetColorRole : int {
  SC_TextBrush = 0,  // brush set before text output (then made transparent)
  SC_GridMain = 1,   // grid line kind 0
  SC_GridSub = 2,    // grid line kind 1
  SC_GridFaint = 3,  // grid line kind 2
  SC_GridNamePen = 4,
  SC_GridNameDarkBrush = 5,
  SC_GridNameLightBrush = 6,
  SC_HoverGridStrip = 7,  // grid mode, sub-modes 0..3
  SC_HoverGridLine = 8,   // grid mode, sub-mode 4
  SC_HoverHashira = 9,
  SC_HoverKabe = 10,
  SC_HoverYuka = 11,
  SC_HoverYukaShiyou = 12,
  SC_HoverMoji = 13,
  SC_HoverKiso = 14,
  SC_HoverSen = 15,
  SC_HoverYagiri = 16,
  SC_Rigidity0 = 19,  // centre of rigidity, load case 0
  SC_Rigidity0Snow = 20,
  SC_Rigidity1 = 21,  // load cases 1..4 follow
  SC_Gravity = 25,    // centre of gravity
  SC_ThroughColumnRing = 26,
  SC_UnderAreaCross = 27,   // cross inside a column under a floor area
  SC_CornerSetDisc = 28,    // column whose corner mode is set by hand
  SC_OtherStoreyCross = 29, // column of another storey
  SC_MarkerLine = 30,       // dotted marker lines of texts and free lines
  SC_ColumnOutline0 = 37,   // section classes 0..5 follow
  SC_StrengthFlagDisc = 43, // column carrying the traditional-method flag
  SheetColorCount = 44
};
extern const int SheetColors[SheetColorCount];

// Ten-step scale of ratios and joint classes 0..11.
extern const int RatioColorScale[12];
// RatioColorScale entry of a ratio r: t = trunc(10 r), entry 10 - |t|, or 11
// when t is 0. Ratios of 1 or more in magnitude give entry 0, and a ratio
// that is not a number entry 11, so the entry always lies in the table.
int RatioColorIndex(double r);

// Walls of other storeys by strength band min(trunc(v / 1.2), 5); the
// reports call the same colours the strength tints.
extern const int TakaiKabeColors[6];
int TakaiKabeColorIndex(double v);

// Wall outline: 8 x 耐力無 + 4 x (wall class >= 8) + opening kind 0..3.
extern const int KabeOutlineColors[16];
// Fitting symbols by wall class 0..15.
extern const int KabeSymbolColors[16];
// Foundation kinds 基礎Ⅰ..Ⅲ, then their report variants.
extern const int KisoColors[6];
// Gable ends by shape 0 片流れ, 1 両流れ, 2 パラペット.
extern const int YagiriColors[3];
// Wall band fill: frame deterioration (0 劣化, 1 部分, 2 なし) + 3 x marks.
extern const int KabeClassColors[18];
// Column hardware disc by SetsuTable row.
extern const int SetsuColors[30];
// Brace symbols (entries 0..10 through SujiColorIndex) and the mud-wall
// line (entry 11).
extern const int SujiColors[12];
inline constexpr int SujiColorMudWall = 11;
extern const int SujiColorIndex[11][4];  // [brace kind][brace end]
// SujiColors entry of a brace kind and end; entry 0 for values outside
// the list.
int SujiColorOf(int braceKind, int braceEnd);
// Facing lines by MenzaiTable row 0..44 (row 44, その他11, like the other
// user rows).
extern const int MenzaiColors[45];
// Roof and floor areas by spec code 0..19: pen and fill.
enum YukaColorPart : int { YukaPen = 0, YukaFill = 1 };
extern const int YukaColors[2][20];
// Floor-board areas: fill by spec (code mod 32), pen by horizontal
// brace (code / 32).
extern const int YukaShiyouFillColors[22];
extern const int YukaShiyouPenColors[15];
// Zoning segments by class; outer-side bands by opening kind + 1.
extern const int ZoningColors[5];
// Horizontal-member force classes.
extern const int OukaColors[6];
// Plan buttons and plan panel by the plan's weight class Omosa.
extern const int WeightClassColors[7];

}  // namespace vk
