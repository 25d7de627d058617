// Column pull-out forces by the N-value method (Ｎ値計算): wall differences
// at every column, the brace-end corrections, the forces carried down from
// the storeys above, B and L, and the column verdict of the result panel.
#pragma once

#include <cstdint>
#include <string>

#include "model/document.h"

namespace vk {

// Brace-end correction added to A1X / A1Y, indexed by the brace-end mark on
// the column's lower side (row: towards -x or -y) and on its higher side
// (column: towards +x or +y). Not symmetric.
extern const double SujiHoseiTable[16][16];

// SujiTable row whose strength and multiplier a brace adds to the wall
// multiplier term, or -1 when the brace kind adds nothing.
int HikinukiSujiRow(int braceKind, int braceEnd);

// Rebuilds HashiraOrder (by x ascending, then y descending) and HashiraOrderY
// (by y descending, then x ascending) of every storey of the plan shown.
void SortHashiraOrders(Document& d);

// Hands each column's wall differences down to the columns of the storeys
// below (the carried lists HashiraUe2 / HashiraUe3 and the record ranges
// pointing into them) and records a force that finds no column below in
// HikinukiNG. Expects Pw1X, Pw1Y, A1X, A1Y, BCoef1 and HashiraOrder of the
// plan shown to be final; clears its own outputs first.
void CarryHashiraForceDown(Document& d);

// The final values of every column of the plan shown: the magnitudes of
// its own and carried differences, To and N with their snow twins. Expects
// BCoef1, LCoef and the snow LCoef to be set and the forces carried down.
void SumHashiraForces(Document& d);

// The label beside "柱軸力：" in the result panel: "OK" in black, or
// "NG [X]-[Y]" in red naming the grid lines of a column whose force found
// no column below it.
struct LnflagLabel {
  std::string caption;  // UTF-8
  uint32_t color;       // 0x00BBGGRR
};
LnflagLabel ComputeLnflag(const Document& d, int plan);

}  // namespace vk
