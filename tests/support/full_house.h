// A house with something in every field a data file holds, and checks
// that two houses agree on all of it. Values are distinct from field to
// field (a field read into its neighbour shows) and within the widths the
// file gives each field.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "model/document.h"

namespace vk::test {

// At least `perStorey` elements of every kind in every plan and storey,
// every setting, per-plan value, grid line and stored table row set.
void FillFullHouse(Document& d, int perStorey = 2);

// Every field the data file holds agrees (FileContentsDifferences of
// house_compare.h): each difference is reported through GoogleTest with
// the field's name.
void ExpectSameFileContents(const Document& expected, const Document& actual);

// The bytes of a whole document, to check that a refused load changed
// nothing at all.
std::vector<unsigned char> DocumentBytes(const Document& d);
// The bytes of everything in a document but its results: what an edit and
// its reversal must give back (the results are computed again).
std::vector<unsigned char> HouseBytes(const Document& d);

// A record set field by field on a zeroed record (padding included), so
// houses built here compare byte for byte.
template <typename Rec>
Rec ZeroRecord() {
  Rec r;
  std::memset(&r, 0, sizeof r);
  return r;
}

// Appends a record by bytes; returns its index or -1 when full.
template <typename Table, typename Rec>
int AppendBytes(Table& t, int slot, int storey, const Rec& r) {
  int& n = t.count[slot][storey];
  if (n < 0 || n >= Table::kCapacity) return -1;
  std::memcpy(&t.rec[slot][storey][n], &r, sizeof r);
  return n++;
}

}  // namespace vk::test
