// One house: everything the readers, the writer, the calculation, the
// painters and the report pages work on. Allocate it on the heap (it is
// large) with NewDocument().
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <utility>

#include "model/results.h"
#include "model/model.h"
#include "model/settings.h"
#include "model/spec_tables.h"

namespace vk {

struct Document {
  Model model;
  Settings settings;
  SpecTables tables;
  ViewState view;
  GridState grid;
  Results results;

  // Every table is sized for the largest house, so a document is tens of
  // megabytes of which a house uses a small part. It lives in pages of
  // its own that the system hands out zero-filled on first touch: the
  // capacity a house never reaches costs neither time nor memory, and
  // what was never written reads as zero.
  static void* operator new(std::size_t size);
  static void operator delete(void* p, std::size_t size) noexcept;
};

// A zero-filled document (fresh pages, nothing written but what is not
// zero) with the start-up values of every setting and the
// built-in element and hardware tables, reset as at program start.
std::unique_ptr<Document> NewDocument();

enum ResetMode { ResetStartup = 0, ResetNew = 1, ResetBeforeLoad = 2 };
// Sets the house back as `mode` asks and every result to where a new
// document starts (zeros, and the evaluation's "nothing computed" values).
// The results' pages are handed back to the system rather than written.
void ResetDocument(Document& d, int mode);
// Sets every result to where a new document starts, handing the pages back
// to the system.
void ClearResults(Document& d);
// Marks the results as computed for a house changed beyond the plan shown
// (a plan copied, swapped or erased into another, the building turned or
// moved): the next run of the chain starts from cleared results.
inline void ResultsOutdated(Document& d) { d.results.Basis.Outdated = 1; }
// Runs `edit` (a table editor) and marks the results outdated when it
// changed the element or hardware tables, which every plan reads, the
// current state a retrofit plan compares itself with among them. Returns
// whether it did.
template <typename F>
bool OutdateIfTablesChange(Document& d, F&& edit) {
  const auto before = std::make_unique<SpecTables>(d.tables);
  std::forward<F>(edit)();
  if (std::memcmp(before.get(), &d.tables, sizeof(SpecTables)) == 0) return false;
  ResultsOutdated(d);
  return true;
}
// The reset without clearing the results: for a staged copy of a house
// being read, whose results nobody reads.
void ResetHouse(Document& d, int mode);

// Shows plan `plan` (0 現況, 1 改修案１, 2 改修案２) as its radio does: the
// plan shown, calculated and printed, on the storey shown unless the plan
// has fewer storeys, then on its top storey.
void ShowPlan(Document& d, int plan);

// Sets n bytes at p, which lie within one Document, to zeros: the whole
// pages inside go back to the system (they read as zeros again and cost
// nothing until written), only the part pages at either end are written.
void ZeroDocumentBytes(void* p, std::size_t n);

inline int MinInt(int a, int b) { return a < b ? a : b; }
inline int MaxInt(int a, int b) { return b < a ? a : b; }

}  // namespace vk
