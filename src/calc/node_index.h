// The columns of one storey by grid node, for lookups by position.
#pragma once

#include <algorithm>
#include <array>
#include <utility>

#include "model/model.h"

namespace vk {

inline bool OnGrid(int x, int y) {
  return x >= 0 && x < ToorishinnCountX && y >= 0 && y < ToorishinnCountY;
}

class HashiraNodeIndex {
 public:
  // Columns off the grid are left out.
  void Build(const HashiraRec* rows, int count) {
    n_ = 0;
    for (int i = 0; i < count && i < HashiraMax; ++i) {
      if (!OnGrid(rows[i].x, rows[i].y)) continue;
      entries_[n_++] = {Key(rows[i].x, rows[i].y), i};
    }
    std::sort(entries_.begin(), entries_.begin() + n_);
  }
  // Positions of the columns standing on the node, ascending table index:
  // [first, last); ColumnAt turns a position into the column's index.
  std::pair<int, int> Range(int x, int y) const {
    if (!OnGrid(x, y)) return {0, 0};
    const int key = Key(x, y);
    auto b = entries_.begin(), e = entries_.begin() + n_;
    auto lo = std::lower_bound(b, e, std::pair<int, int>{key, -1});
    auto hi = lo;
    while (hi != e && hi->first == key) ++hi;
    return {static_cast<int>(lo - b), static_cast<int>(hi - b)};
  }
  int ColumnAt(int k) const { return entries_[k].second; }
  // The first column in table order on the node, or -1.
  int First(int x, int y) const {
    auto [lo, hi] = Range(x, y);
    return lo < hi ? entries_[lo].second : -1;
  }
  bool Holds(int x, int y) const { return First(x, y) >= 0; }

 private:
  static int Key(int x, int y) { return x * ToorishinnCountY + y; }
  int n_ = 0;
  std::array<std::pair<int, int>, HashiraMax> entries_;
};

}  // namespace vk
