// Helpers for the calculation tests: a grid in round metres, roof/floor
// triangles and foundations, the grid preparation a paint does and the
// paint's calculation itself. With support/house.h a house takes a few
// lines; support/vkcalc_run.h runs `vkcalc` on one.
#pragma once

#include "model/document.h"
#include "support/house.h"

namespace vk::test {

// Puts every grid line i at i x `module` metres with kind 0.
void UseGrid(Document& d, double module = 1.0);

YukaTriRec& AddYukaTri(Document& d, int plan, int storey, int x1, int y1, int x2, int y2, int x3,
                       int y3, int specCode);
KisoRec& AddKiso(Document& d, int plan, int storey, int x1, int y1, int x2, int y2, int kind = 1);

// The grid half of a paint, as the grid step does it: extents, close
// pairs, names and origin lines.
void PrepareGrid(Document& d);

// What `runs` paints of the plan shown compute: the grid step and the
// whole chain, messages answered silently.
void Paint(Document& d, int runs = 1);

}  // namespace vk::test
