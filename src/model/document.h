// One house: everything the readers, the writer, the calculation, the
// painters and the report pages work on. Allocate it on the heap (it is
// large) with NewDocument().
#pragma once

#include <memory>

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
};

// A zero-filled document with the start-up values of every setting and the
// built-in element and hardware tables, reset as at program start.
std::unique_ptr<Document> NewDocument();

enum ResetMode { ResetStartup = 0, ResetNew = 1, ResetBeforeLoad = 2 };
void ResetDocument(Document& d, int mode);
// The reset without clearing the results: for a staged copy of a house
// being read, whose results nobody reads.
void ResetHouse(Document& d, int mode);

inline int MinInt(int a, int b) { return a < b ? a : b; }
inline int MaxInt(int a, int b) { return b < a ? a : b; }

}  // namespace vk
