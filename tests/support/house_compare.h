// Whether two houses hold the same in every field a data file keeps:
// settings, table rows, grid, per-plan data, PlanMode, SnowCase, display
// switches and the records of slots 0..2 in use, each field compared as
// stored (a double bit for bit). Shared by the model tests, which report
// every difference, and the fuzz targets, which stop at the first.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "model/document.h"

namespace vk::test {

// What differs between `expected` and `actual`, one text a field ("Kabe
// plan 0 storey 1 index 3 field x1: 5 / 6"), at most `limit` of them, in
// the order the fields are listed here.
std::vector<std::string> FileContentsDifferences(const Document& expected, const Document& actual,
                                                 std::size_t limit = static_cast<std::size_t>(-1));

// The first of them, or an empty text when the houses agree.
std::string FirstFileContentsDifference(const Document& expected, const Document& actual);

}  // namespace vk::test
