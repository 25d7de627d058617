// The undo ring: fifteen snapshots of one plan's element tables kept in
// plan slots 3..17. Settings and per-plan data are not part of a snapshot.
// A checkpoint cuts off whatever could have been redone and keeps a
// barrier of two empty positions, so at most 13 earlier states can be
// reached.
#pragma once

#include "model/document.h"

namespace vk {

// Stores the element tables of the plan shown before an edit changes it.
void UndoCheckpoint(Document& d);
// 戻る: keeps the state being left for redo and restores the previous one.
// Does nothing and returns false when there is none.
bool UndoBack(Document& d);
// 進む: restores the state that was left by the last undo. Does nothing
// and returns false when there is none.
bool UndoForward(Document& d);

// Whether 戻る and 進む are enabled.
bool CanUndoBack(const Document& d);
bool CanUndoForward(const Document& d);

}  // namespace vk
