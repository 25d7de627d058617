// Whole houses built in code for the calculation tests and the benchmark.
#pragma once

#include "model/document.h"

namespace vk::test {

// Three storeys in every plan, every element table of every plan and storey
// full (300 columns, 300 walls, 300 gable ends, 50 of each roof/floor and
// floor-board shape, 300 texts, 200 foundations, 200 free lines and
// both spare kinds), spread over a 0.91 m grid: columns on a 20 × 15 net of
// nodes two lines apart, walls between neighbouring columns with every kind
// of element and opening, floors and roofs tiling the building. The
// retrofit plans differ from the current state in some walls and columns.
void BuildCapacityHouse(Document& d);

// A typical two-storey house of 7.28 m × 5.46 m: columns at the corners and
// every 1.82 m, bearing and opening walls with facings and braces, the
// second-storey floor, a roof, foundations under the outer walls. Plan 1 is
// a retrofit with added facings and stronger joints.
void BuildTwoStoreyHouse(Document& d);

// The typical two-storey house with its second storey repeated as a third
// in every plan.
void BuildThreeStoreyHouse(Document& d);

// A one-storey house of 8 × 6 modules (lines X1..X9 from the left, Y1..Y7
// from below) near the middle of the grid: columns every two modules,
// faced outer walls and one faced inner wall, a roof. 改修案１ is the same
// house with one faced wall added on X2 from Y6 to Y4; 現況 is the plan
// shown.
void BuildAddedWallHouse(Document& d);

}  // namespace vk::test
