// What a house can hold: the range of every stored number the calculation
// or the sheet uses, and the set of every stored code. The readers of all
// layouts refuse a file holding a value outside them as damaged (its text
// names the field and its place), the table files refuse a row the house
// file could not keep, and the fuzz targets stop on a house that got
// through with one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/document.h"

namespace vk {

// Range of a "%8li" field scaled by 1000 (a table's 耐力, 剛性, a joint's
// Ta).
inline constexpr double kScaled8Min = -9999.999;
inline constexpr double kScaled8Max = 99999.999;
// Range of a "%16li" field scaled by 1000, which keeps 32 bits (the 床倍率
// of the floor tables' user rows, a manual floor area).
inline constexpr double kScaled16Min = -2147483.648;
inline constexpr double kScaled16Max = 2147483.647;
// Range of a real field of seven characters ("%7.3f", "%7.2f": a value too
// long for its decimals keeps fewer): what a house file keeps of an
// element's length, height, load, weight, slope or offset.
inline constexpr double kElementValueMin = -999999;
inline constexpr double kElementValueMax = 9999999;
// Largest 壁倍率 a house file keeps ("%4i" of the value × 10).
inline constexpr double kBairitsuMax = 999.9;
// Range of a table's 診断 and 表示 flags ("%2i" in a house file and in a
// table file).
inline constexpr int kYousoFlagMin = -9;
inline constexpr int kYousoFlagMax = 99;

// A number as the load messages show it: up to three decimals, no
// trailing zeros ("1.234", "0", "-2.8").
std::string ShownNumber(double v);

// The first value of `d` outside what a house can hold, as the text of the
// message of a damaged file ("現況 1階 壁 3 件目の開口の種類 99 が範囲（0 〜
// 14）の外です。"), or an empty text. Looks at the element records of plans
// 0..2, the per-plan data, the settings a file keeps, the stored rows of the
// tables and the view fields a file keeps.
std::string FirstValueOutOfRange(const Document& d);

// The numbers the edit boxes take without a limit (storey heights, part
// loads, areas, the loads, weights, heights and slopes of elements, the
// strengths of table rows) are house values whatever their sign, 0
// included: their range is what their field keeps, so a house the program
// wrote with one loads as it was.

// The table values the editors and the table files take, checked against
// what a house file keeps (the text names `place` and the field, empty when
// the value is kept): one row of the wall-element tables (耐力, 剛性,
// 壁倍率: none below 0, 壁倍率 in tenths; the 診断 flag, and 表示 on a row
// `withHyouji`), a joint's Ta and a floor-table 床倍率 (what their house
// fields keep, whatever the sign).
std::string YousoRowOutOfRange(const YousoRec& r, const std::string& place,
                               bool withHyouji = true);
// A number typed into the field the user knows as `field`, which keeps
// [lo, hi]: the text that refuses it ("積載荷重 1000000000000 が範囲
// （-999999 〜 9999999）の外です。"), empty when the value is kept.
std::string TypedValueOutOfRange(std::string_view field, double v, double lo, double hi);
std::string SetsuTaOutOfRange(double ta, const std::string& place);
std::string FloorBaiOutOfRange(double bai, const std::string& place, std::string_view field);

}  // namespace vk
