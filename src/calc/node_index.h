// Small lookup tables the column and retrofit steps build at every run:
// the columns of a storey by grid node, and walls by their end points.
// Built in time proportional to the elements, without sorting.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "calc/calc_util.h"

namespace vk {

// Open-addressed table from a key to a chain of item indexes in ascending
// order. kSlots is a power of two well above kMaxItems.
template <int kMaxItems, int kSlots>
class ChainIndex {
  static_assert((kSlots & (kSlots - 1)) == 0 && kSlots >= 2 * kMaxItems);

 public:
  void Clear() { head_.fill(-1); }
  // Items must be added in descending index order so that chains ascend.
  // Returns the item that was first of the key's chain, or -1 when the key
  // is new.
  int Add(uint64_t key, int item) {
    int slot = Slot(key);
    while (head_[slot] >= 0 && keys_[slot] != key) slot = (slot + 1) & (kSlots - 1);
    if (head_[slot] < 0) keys_[slot] = key;
    const int before = head_[slot];
    next_[item] = head_[slot];
    head_[slot] = static_cast<int16_t>(item);
    return before;
  }
  // First item of the key's chain, or -1; Next gives the following one.
  int First(uint64_t key) const {
    for (int slot = Slot(key); head_[slot] >= 0; slot = (slot + 1) & (kSlots - 1))
      if (keys_[slot] == key) return head_[slot];
    return -1;
  }
  int Next(int item) const { return next_[item]; }

 private:
  static int Slot(uint64_t key) {
    return static_cast<int>((key * 0x9E3779B97F4A7C15ull) >> 40) & (kSlots - 1);
  }
  std::array<uint64_t, kSlots> keys_;
  std::array<int16_t, kSlots> head_;
  std::array<int16_t, kMaxItems> next_;
};

// The columns of one storey by node. Columns off the grid are left out.
class HashiraNodeIndex {
 public:
  void Build(const HashiraRec* rows, int count) {
    index_.Clear();
    for (int i = std::min(count, HashiraMax) - 1; i >= 0; --i)
      if (calc::InGrid(rows[i].x, rows[i].y)) index_.Add(Key(rows[i].x, rows[i].y), i);
  }
  // The first column in table order on the node, or -1.
  int First(int x, int y) const { return calc::InGrid(x, y) ? index_.First(Key(x, y)) : -1; }
  // The next column on the same node after column i, or -1.
  int Next(int i) const { return index_.Next(i); }
  bool Holds(int x, int y) const { return First(x, y) >= 0; }
  // Calls f(i) for every column on the node, in table order.
  template <typename F>
  void ForEachAt(int x, int y, F&& f) const {
    for (int i = First(x, y); i >= 0; i = Next(i)) f(i);
  }

 private:
  static uint64_t Key(int x, int y) { return static_cast<uint64_t>(x * ToorishinnCountY + y); }
  ChainIndex<HashiraMax, 1024> index_;
};

// A set of grid nodes, one bit each: cheaper to fill and to ask than the
// index above where only whether a node is in the set matters. Nodes off
// the grid are never in it.
class NodeSet {
 public:
  void Clear() { bits_.fill(0); }
  void Add(int x, int y) {
    if (!calc::InGrid(x, y)) return;
    const int i = Bit(x, y);
    bits_[i >> 6] |= uint64_t{1} << (i & 63);
  }
  bool Holds(int x, int y) const {
    if (!calc::InGrid(x, y)) return false;
    const int i = Bit(x, y);
    return (bits_[i >> 6] >> (i & 63) & 1) != 0;
  }

 private:
  static int Bit(int x, int y) { return x * ToorishinnCountY + y; }
  std::array<uint64_t, (ToorishinnCountX * ToorishinnCountY + 63) / 64> bits_;
};

}  // namespace vk
