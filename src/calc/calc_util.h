// Small guards shared by the calculation steps: counts, storey numbers and
// grid indices come from records and files, so each is checked before it
// indexes an array.
#pragma once

#include <algorithm>
#include <utility>

#include "model/document.h"

namespace vk::calc {

// Number of records of a table that a step may read: the stored count
// bounded by the table's capacity.
template <typename Table>
int ElementCount(const Table& t, int slot, int storey) {
  return std::clamp(static_cast<int>(t.count[slot][storey]), 0, Table::kCapacity);
}

// Index of the top storey of a real plan, 0..2.
inline int TopStoreyOf(const Document& d, int plan) {
  return std::clamp(static_cast<int>(d.model.TopStorey[plan]), 0, StoreyCount - 1);
}

// The plan shown, or -1 when PlanMode holds no real plan: then a step
// computes nothing.
inline int ShownPlan(const Document& d) {
  const int p = d.view.PlanMode;
  return p >= 0 && p < PlanCount ? p : -1;
}

// Whether grid indices lie on the grid.
inline bool InGridX(int x) { return x >= 0 && x < ToorishinnCountX; }
inline bool InGridY(int y) { return y >= 0 && y < ToorishinnCountY; }
inline bool InGrid(int x, int y) { return InGridX(x) && InGridY(y); }
inline bool KabeOnGrid(const KabeRec& k) { return InGrid(k.x1, k.y1) && InGrid(k.x2, k.y2); }
inline bool HashiraOnGrid(const HashiraRec& h) { return InGrid(h.x, h.y); }

// An index clamped into 0..n-1, for codes and classes read from records
// that select a table row.
inline int ClampIndex(int i, int n) { return std::clamp(i, 0, n - 1); }

// Sorts a few items stably: the order std::stable_sort gives, without the
// buffer it allocates.
template <typename T, typename Less>
void StableSortFew(T* first, T* last, Less less) {
  for (T* i = first + 1; i < last; ++i)
    for (T* j = i; j > first && less(*j, *(j - 1)); --j) std::swap(*j, *(j - 1));
}

// Origin lines of the calculation coordinates, kept on the grid.
inline int OriginX(const Document& d) {
  return ClampIndex(d.grid.ToorishinnOriginX, ToorishinnCountX);
}
inline int OriginY(const Document& d) {
  return ClampIndex(d.grid.ToorishinnOriginY, ToorishinnCountY);
}

}  // namespace vk::calc
