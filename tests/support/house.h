// Helpers that build a house in a few lines.
#pragma once

#include <memory>
#include <stdexcept>

#include "model/document.h"

namespace vk::test {

// Appends a record to plan slot `plan`, storey `storey` of a table; a full
// table throws, so a test house never loses an element silently.
template <typename Table, typename Rec>
Rec& AppendRecord(Table& t, int plan, int storey, const Rec& r) {
  const int i = t.Append(plan, storey, r);
  if (i < 0) throw std::runtime_error("table full");
  return t.rec[plan][storey][i];
}

// A fresh document as at program start.
inline std::unique_ptr<Document> MakeDocument() { return NewDocument(); }

// Appends a column or wall to plan slot `plan`, storey `storey`.
HashiraRec& AddHashira(Document& d, int plan, int storey, int x, int y, int kind = 1);
KabeRec& AddKabe(Document& d, int plan, int storey, int x1, int y1, int x2, int y2);
YukaRectRec& AddYukaRect(Document& d, int plan, int storey, int x1, int y1, int x2, int y2,
                         int specCode);

}  // namespace vk::test
