// Node grid and element orderings of the plan shown: SortHashiraByNode,
// UpdateNodeGrid and SortKabeByLine are declared with the chain.
#pragma once

#include <cstdint>

#include "calc/results.h"

namespace vk {

// NodeGrid codes.
inline constexpr int32_t NodeUnderFloor = 256;
inline bool NodeHasColumn(int32_t v) { return v != 0 && v != NodeUnderFloor; }

// The external-corner test of the node grid on one storey's grid: within
// the box {x0..x1} x {y0..y1} (bounds included) every column node none of
// whose four closed quadrants of the box holds another column is negated.
// Runs in time proportional to the box.
void NegateExternalCorners(int32_t (*grid)[NodeGridSize], int x0, int x1, int y0, int y1);

}  // namespace vk
