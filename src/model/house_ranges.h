// What a house can hold: the range of every stored number the calculation
// or the sheet uses, and the set of every stored code. The readers of all
// layouts refuse a file holding a value outside them as damaged (its text
// names the field and its place), the table files refuse a row the house
// file could not keep, and the fuzz targets stop on a house that got
// through with one.
#pragma once

#include <string>
#include <vector>

#include "model/document.h"

namespace vk {

// Largest value of a "%8li" field scaled by 1000 (a table's 耐力, 剛性, a
// joint's Ta).
inline constexpr double kScaled8Max = 99999.999;
// Largest 壁倍率 a house file keeps ("%4i" of the value × 10).
inline constexpr double kBairitsuMax = 999.9;

// The first value of `d` outside what a house can hold, as the text of the
// message of a damaged file ("現況 1階 壁 3 件目の高さ -5 が範囲外です（0 〜
// 99.999）。"), or an empty text. Looks at the element records of plans
// 0..2, the per-plan data, the settings a file keeps, the stored rows of the
// tables and the view fields a file keeps.
std::string FirstValueOutOfRange(const Document& d);

// The numbers the edit boxes of the program take without a limit (storey
// heights, part loads, areas, the loads, weights, heights and slopes of
// elements, the strengths of table rows): a file may hold one below 0 (or
// a storey height of 0) that the program itself wrote. Such a value is set
// back to a sound one (0; a storey height to the height a new house has)
// rather than the file refused; returns one line per value set back
// ("現況 2階の階高 0 を 2.8 にしました。").
std::vector<std::string> SetBackUnlimitedValues(Document& d);

// The same for one row of a wall-element table (耐力, 剛性, 壁倍率: a value
// a house file keeps exactly) and for a joint's Ta; `place` names the row.
std::string YousoRowOutOfRange(const YousoRec& r, const std::string& place);
std::string SetsuTaOutOfRange(double ta, const std::string& place);

}  // namespace vk
