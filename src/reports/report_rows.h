// Small helpers the table pages share: grid-line names read safely from a
// record's indices, and the full-width padding of name columns.
#pragma once

#include <string>
#include <string_view>

#include "model/document.h"

namespace vk::reports {

// The plan shown and its top storey, each kept inside its arrays.
int ShownPlan(const Document& d);
int TopStoreyOf(const Document& d, int plan);

// The display name of X / Y grid line i; an index outside the grid (a
// damaged record) gives an empty name.
std::u16string_view GridNameX(const Document& d, int i);
std::u16string_view GridNameY(const Document& d, int i);

// Replaces every ASCII space at positions first..last (counted from 0) of
// `line` by U+3000, so that full-width names keep the columns after them
// aligned.
void IdeographicBlanks(std::u16string& line, int first, int last);

// `n` spaces, then `text`: a row set under a column of its table. Built in
// place: GCC 12 warns falsely of bounds (-Warray-bounds) on the inlined
// temporaries of std::string(n, ' ') + text.
std::string Indented(int n, std::string_view text);
std::u16string Indented(int n, std::u16string_view text);

// A value limited to -999.999 .. 999.999 for a fixed-width column; a value
// that is not a number stays as it is.
double ClampRatio(double v);

}  // namespace vk::reports
