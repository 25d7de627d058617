// The undo ring: fifteen snapshots of one plan's element tables kept in
// plan slots 3..17. Each snapshot knows the plan it was taken from and is
// only ever restored into that plan. Settings are never part of a
// snapshot, and a plan's data (storey count, weight class, areas, storey
// heights) only in one taken before a bulk copy that moved it. A
// checkpoint cuts off whatever could have been redone and keeps a barrier
// of two empty positions, so at most 13 earlier states can be reached.
// A bulk swap of two plans takes no checkpoint (swapping again undoes
// it); the snapshots follow what it moved, or the ring ends where they
// cannot (UndoAfterPlanSwap).
#pragma once

#include "model/document.h"

namespace vk {

// Stores the element tables of the plan shown before an edit changes it.
void UndoCheckpoint(Document& d);
// Stores the element tables of plan `plan` (0..2), and its plan data when
// `withPlanValues`, before a change of them: 戻る brings back all of it.
void UndoCheckpoint(Document& d, int plan, bool withPlanValues);

// What the next 戻る or 進む restores: the plan it restores into (−1 when
// there is no step) and whether that plan's data comes back with it.
struct UndoStep {
  int plan = -1;
  bool planValues = false;
};
UndoStep NextUndoBack(const Document& d);
UndoStep NextUndoForward(const Document& d);

// 戻る: restores the previous snapshot into the plan it was taken from,
// showing that plan first (as its radio does) when another is shown, and
// keeps the state it replaces for redo. Does nothing and returns false
// when there is no earlier state.
bool UndoBack(Document& d);
// 進む: brings back the state the last 戻る replaced, into its plan, shown
// first. Does nothing and returns false when there is none.
bool UndoForward(Document& d);

// Whether 戻る and 進む are enabled.
bool CanUndoBack(const Document& d);
bool CanUndoForward(const Document& d);

// Brings the ring in line with a bulk swap of plans a and b (0..2) just
// done: the storeys in `storeyMask`, and their plan data when
// `withPlanValues`. A snapshot holds every storey of one plan, so it can
// follow a drawing only when the drawing moves whole: a swap of every
// storey gives the snapshots of a to b and those of b to a, and a swap
// of the plan data does the same with the plan data the snapshots hold.
// Each step then restores into the plan that now holds what its snapshot
// was taken of. A swap of some storeys only leaves each drawing split
// between the two plans, which no snapshot can follow: it empties the
// ring, as opening a file does.
void UndoAfterPlanSwap(Document& d, int a, int b, int storeyMask, bool withPlanValues);

// Empties the ring: nothing to undo or redo.
void EmptyUndoRing(Document& d);

}  // namespace vk
