// Element-table rows the wall tests use, with the built-in values (mud
// walls, braces and their two one-way tables, facings, joint hardware),
// set explicitly so that the tests do not depend on who fills the
// built-in tables.
#pragma once

#include "model/document.h"

namespace vk::test {

void FillWallTables(SpecTables& t);

// Appends a column and writes its NodeGrid code (kind + 4 × hardware row,
// + 256 under a floor above, negated at an external corner) for the plan
// and storey.
HashiraRec& AddColumnNode(Document& d, int plan, int storey, int x, int y, int kind = 1,
                          int setsuRow = 0, bool underFloor = false, bool corner = false);

}  // namespace vk::test
