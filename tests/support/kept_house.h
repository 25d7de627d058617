// What a fuzz target keeps of the house in memory between inputs, to tell
// a refused file that changed the house, and a house it has not computed
// yet, without saving the house for every input (under the sanitizers a
// save costs more than most reads).
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "model/datafile.h"
#include "model/document.h"

namespace vk::test {

// The memory a load may write: the counts of every element table, the
// records in use of slots 0..2, the rest of the model (grid and per-plan
// data), the settings, tables, view and grid state. A refused file writes
// none of it, so comparing it byte for byte is stricter than comparing
// saved files, and far cheaper.
class HouseMemory {
 public:
  void Take(const Document& d) {
    bytes_.clear();
    ForEachRegion(d, [&](const void* p, std::size_t n) {
      const auto* b = static_cast<const unsigned char*>(p);
      bytes_.insert(bytes_.end(), b, b + n);
      return true;
    });
  }
  bool SameAs(const Document& d) const {
    std::size_t at = 0;
    return ForEachRegion(d, [&](const void* p, std::size_t n) {
      if (n > bytes_.size() - at || std::memcmp(p, bytes_.data() + at, n) != 0) return false;
      at += n;
      return true;
    }) && at == bytes_.size();
  }

 private:
  // Calls f(address, size) for each region in turn until it returns false;
  // the records are those the counts of `d` put in use, so a changed count
  // shows before records are compared.
  template <typename F>
  static bool ForEachRegion(const Document& d, F&& f) {
    const Model& m = d.model;
    bool same = true;
    ForEachElementTable(m, [&](const auto& table) {
      using Table = std::remove_cvref_t<decltype(table)>;
      if (!same || !(same = f(table.count, sizeof table.count))) return;
      for (int p = 0; p < PlanCount && same; ++p)
        for (int s = 0; s < StoreyCount && same; ++s) {
          const int n = std::clamp(table.count[p][s], 0, Table::kCapacity);
          same = f(table.rec[p][s], sizeof table.rec[p][s][0] * static_cast<std::size_t>(n));
        }
    });
    const auto* model = reinterpret_cast<const unsigned char*>(&m);
    const auto* grid = reinterpret_cast<const unsigned char*>(&m.ToorishinnX);
    return same && f(grid, sizeof m - static_cast<std::size_t>(grid - model)) &&
           f(&d.settings, sizeof d.settings) && f(&d.tables, sizeof d.tables) &&
           f(&d.view, sizeof d.view) && f(&d.grid, sizeof d.grid);
  }

  std::vector<unsigned char> bytes_;
};

// A fuzz target's house as last checked: what it saves to (which tells a
// new house) and its memory (which tells a changed one).
struct KeptHouse {
  std::vector<uint8_t> saved;
  HouseMemory memory;

  void Take(const Document& d) {
    saved = SaveDataFile(d);
    memory.Take(d);
  }
};

}  // namespace vk::test
