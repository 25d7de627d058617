// Node grid and element orderings of the plan shown: SortHashiraByNode,
// UpdateNodeGrid and SortKabeByLine are declared with the chain.
#pragma once

#include <cstdint>

#include "model/results.h"

namespace vk {

// NodeGrid codes.
inline constexpr int32_t NodeUnderFloor = 256;
inline bool NodeHasColumn(int32_t v) { return v != 0 && v != NodeUnderFloor; }

// The external-corner test of the node grid on one storey's grid: within
// the box {x0..x1} x {y0..y1} (bounds included) every column node none of
// whose four closed quadrants of the box holds another column is negated.
// Runs in time proportional to the box.
void NegateExternalCorners(int32_t (*grid)[NodeGridSize], int x0, int x1, int y0, int y1);

// How the columns of a storey can be put in order: on distinct grid nodes
// by two counting passes, on distinct keys of any value by a sort, and with
// shared nodes only by the exchange passes themselves.
enum class ColumnOrderMethod { kCounting, kSort, kExchange };
ColumnOrderMethod ChooseColumnOrderMethod(const HashiraRec* h, int n);

// Column order by x ascending then y descending (byY false), or by y
// descending then x ascending (byY true). The reports number columns by
// this order, and columns sharing a node keep the order the two exchange
// passes give them, so that case runs the passes as they are.
void SortColumnOrder(const HashiraRec* h, int n, int32_t* order, bool byY,
                     ColumnOrderMethod method);

// Both column orders of one storey, each as SortColumnOrder gives it with
// the method ChooseColumnOrderMethod picks: by x then y into orderX and,
// unless orderY is null, by y then x into orderY.
void SortColumnOrders(const HashiraRec* h, int n, int32_t* orderX, int32_t* orderY);

}  // namespace vk
