// What every element kind's input routine shares: finding an element by
// the points picked, erasing it, and appending a new one, each change
// preceded by exactly one undo checkpoint. The routines work on the plan
// shown and the storey edited. No Qt here.
#pragma once

#include <algorithm>
#include <array>

#include "model/document.h"
#include "model/undo.h"

namespace vk {

// The plan slot and storey the input routines write.
inline int InputPlan(const Document& d) { return std::clamp(d.view.PlanMode, 0, PlanCount - 1); }
inline int InputStorey(const Document& d) {
  return std::clamp(d.view.EditStorey, 0, StoreyCount - 1);
}

// First record of the plan and storey whose two stored points are the two
// picked, in either order; -1 when there is none.
template <typename Table>
int FindSamePoints(const Table& t, int plan, int storey, int x1, int y1, int x2, int y2) {
  const int n = std::clamp(t.Count(plan, storey), 0, Table::kCapacity);
  const auto* r = t.Row(plan, storey);
  for (int i = 0; i < n; ++i) {
    if (r[i].x1 == x1 && r[i].y1 == y1 && r[i].x2 == x2 && r[i].y2 == y2) return i;
    if (r[i].x1 == x2 && r[i].y1 == y2 && r[i].x2 == x1 && r[i].y2 == y1) return i;
  }
  return -1;
}

// First triangle whose three corners are the three picked, in any order
// (the corners as points, not their x and y values apart).
template <typename Table>
int FindSameTriangle(const Table& t, int plan, int storey, int x1, int y1, int x2, int y2, int x3,
                     int y3) {
  using P = std::array<int, 2>;
  std::array<P, 3> want{P{x1, y1}, P{x2, y2}, P{x3, y3}};
  std::sort(want.begin(), want.end());
  const int n = std::clamp(t.Count(plan, storey), 0, Table::kCapacity);
  const auto* r = t.Row(plan, storey);
  for (int i = 0; i < n; ++i) {
    std::array<P, 3> have{P{r[i].x1, r[i].y1}, P{r[i].x2, r[i].y2}, P{r[i].x3, r[i].y3}};
    std::sort(have.begin(), have.end());
    if (have == want) return i;
  }
  return -1;
}

// Erases record i with one undo step; the records after it move down.
template <typename Table>
void EraseElement(Document& d, Table& t, int plan, int storey, int i) {
  if (i < 0 || i >= t.Count(plan, storey)) return;
  UndoCheckpoint(d);
  t.Delete(plan, storey, i);
}

// Whether the storey's table has room for one more record.
template <typename Table>
bool HasRoom(const Table& t, int plan, int storey) {
  const int n = t.Count(plan, storey);
  return n >= 0 && n < Table::kCapacity;
}

// Appends a record with one undo step, or does nothing (no undo step)
// when the table is full. Returns the new index or -1.
template <typename Table, typename Rec>
int AppendElement(Document& d, Table& t, int plan, int storey, const Rec& rec) {
  if (!HasRoom(t, plan, storey)) return -1;
  UndoCheckpoint(d);
  return t.Append(plan, storey, rec);
}

// The whole pattern of a two-point kind without an edit dialog (floor
// boards, foundations, free lines, gable ends): the same points as an
// existing element erase it; otherwise, if the table has room and
// `accept()` passes (it shows its own message when it refuses), the
// record `make()` builds is appended. Returns 1 when the input was
// handled, 0 when it was refused or ignored.
template <typename Table, typename Accept, typename Make>
int PlaceOrErase(Document& d, Table& t, int x1, int y1, int x2, int y2, Accept&& accept,
                 Make&& make) {
  const int plan = InputPlan(d), storey = InputStorey(d);
  const int same = FindSamePoints(t, plan, storey, x1, y1, x2, y2);
  if (same >= 0) {
    EraseElement(d, t, plan, storey, same);
    return 1;
  }
  if (!HasRoom(t, plan, storey)) return 0;
  if (!accept()) return 0;
  return AppendElement(d, t, plan, storey, make()) >= 0 ? 1 : 0;
}

}  // namespace vk
