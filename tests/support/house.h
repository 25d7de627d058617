// Helpers that build a house in a few lines.
#pragma once

#include <memory>

#include "model/document.h"

namespace vk::test {

// A fresh document as at program start.
inline std::unique_ptr<Document> MakeDocument() { return NewDocument(); }

// Appends a column or wall to plan slot `plan`, storey `storey`.
HashiraRec& AddHashira(Document& d, int plan, int storey, int x, int y, int kind = 1);
KabeRec& AddKabe(Document& d, int plan, int storey, int x1, int y1, int x2, int y2);
YukaRectRec& AddYukaRect(Document& d, int plan, int storey, int x1, int y1, int x2, int y2,
                         int specCode);

}  // namespace vk::test
