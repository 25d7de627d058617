// Grid-line usage: which grid lines carry a column or a wall end, per plan
// and storey, and per plan the lines used on any storey. The column
// elevations draw one elevation per used line.
#include <algorithm>
#include <type_traits>

#include "calc/calc_util.h"
#include "calc/chain.h"

namespace vk {

namespace {

constexpr int kUseColumn = 1;
constexpr int kUseWallEnd = 2;

void Mark(int32_t* use, int count, int index, int bit) {
  if (index >= 0 && index < count) use[index] |= bit;
}

}  // namespace

void UpdateToorishinnUse(Document& d) {
  Results& r = d.results;
  const Model& m = d.model;
  for (int p = 0; p < PlanCount; ++p)
    for (int s = 0; s < StoreyCount; ++s) {
      std::fill_n(r.ToorishinnUseX[p][s], LineCount, 0);
      std::fill_n(r.ToorishinnUseY[p][s], LineCount, 0);
    }
  // Every storey counts, also one above the plan's top storey that still
  // holds elements.
  for (int p = 0; p < PlanCount; ++p)
    for (int s = 0; s < StoreyCount; ++s) {
      int32_t* ux = r.ToorishinnUseX[p][s];
      int32_t* uy = r.ToorishinnUseY[p][s];
      const HashiraRec* h = m.Hashira.Row(p, s);
      for (int i = 0, n = calc::ElementCount(m.Hashira, p, s); i < n; ++i) {
        Mark(ux, ToorishinnCountX, h[i].x, kUseColumn);
        Mark(uy, ToorishinnCountY, h[i].y, kUseColumn);
      }
      const KabeRec* k = m.Kabe.Row(p, s);
      for (int i = 0, n = calc::ElementCount(m.Kabe, p, s); i < n; ++i) {
        Mark(ux, ToorishinnCountX, k[i].x1, kUseWallEnd);
        Mark(ux, ToorishinnCountX, k[i].x2, kUseWallEnd);
        Mark(uy, ToorishinnCountY, k[i].y1, kUseWallEnd);
        Mark(uy, ToorishinnCountY, k[i].y2, kUseWallEnd);
      }
    }
  // The lists hold every grid line of a direction, so a plan may use all
  // of them.
  static_assert(std::extent_v<decltype(Results::ToorishinnUsedListX), 1> >= ToorishinnCountX);
  static_assert(std::extent_v<decltype(Results::ToorishinnUsedListY), 1> >= ToorishinnCountY);
  for (int p = 0; p < PlanCount; ++p) {
    std::fill(std::begin(r.ToorishinnUsedListX[p]), std::end(r.ToorishinnUsedListX[p]), 0);
    std::fill(std::begin(r.ToorishinnUsedListY[p]), std::end(r.ToorishinnUsedListY[p]), 0);
    int nx = 0, ny = 0;
    for (int k = 0; k < ToorishinnCountX; ++k) {
      bool used = false;
      for (int s = 0; s < StoreyCount; ++s) used = used || r.ToorishinnUseX[p][s][k] != 0;
      if (used) r.ToorishinnUsedListX[p][nx++] = k;
    }
    for (int k = 0; k < ToorishinnCountY; ++k) {
      bool used = false;
      for (int s = 0; s < StoreyCount; ++s) used = used || r.ToorishinnUseY[p][s][k] != 0;
      if (used) r.ToorishinnUsedListY[p][ny++] = k;
    }
    r.ToorishinnUsedCountX[p] = nx;
    r.ToorishinnUsedCountY[p] = ny;
  }
}

}  // namespace vk
