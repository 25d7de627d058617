#include "model/undo.h"

#include "model/plan_copy.h"

namespace vk {

namespace {

int Wrap(int pos) { return ((pos % UndoRingSize) + UndoRingSize) % UndoRingSize; }
int Next(int pos) { return Wrap(pos + 1); }
int Prev(int pos) { return Wrap(pos - 1); }
int SlotOf(int pos) { return pos + PlanCount; }

bool PlanShownOk(const Document& d) { return d.view.PlanMode >= 0 && d.view.PlanMode < PlanCount; }

}  // namespace

void UndoCheckpoint(Document& d) {
  if (!PlanShownOk(d)) return;
  ViewState& v = d.view;
  int pos = Wrap(v.UndoPos);
  v.UndoMarks[pos] = pos;
  CopyPlanData(d, v.PlanMode, SlotOf(pos), PlanCopy, AllStoreys);
  pos = Next(pos);
  v.UndoPos = pos;
  // The barrier: nothing beyond it can be redone, and the oldest snapshot
  // is given up so that the ring never wraps onto the newest.
  v.UndoMarks[pos] = -1;
  v.UndoMarks[Next(pos)] = -1;
}

bool CanUndoBack(const Document& d) { return d.view.UndoMarks[Prev(Wrap(d.view.UndoPos))] != -1; }

bool CanUndoForward(const Document& d) {
  return d.view.UndoMarks[Next(Wrap(d.view.UndoPos))] != -1;
}

bool UndoBack(Document& d) {
  if (!PlanShownOk(d) || !CanUndoBack(d)) return false;
  ViewState& v = d.view;
  int pos = Wrap(v.UndoPos);
  // Keep the state being left, edits since the last checkpoint included,
  // so that 進む can bring it back.
  v.UndoMarks[pos] = pos;
  CopyPlanData(d, v.PlanMode, SlotOf(pos), PlanCopy, AllStoreys);
  pos = Prev(pos);
  v.UndoPos = pos;
  if (v.UndoMarks[pos] != -1) CopyPlanData(d, SlotOf(pos), v.PlanMode, PlanCopy, AllStoreys);
  return true;
}

bool UndoForward(Document& d) {
  if (!PlanShownOk(d) || !CanUndoForward(d)) return false;
  ViewState& v = d.view;
  const int pos = Next(Wrap(v.UndoPos));
  v.UndoPos = pos;
  if (v.UndoMarks[pos] != -1) CopyPlanData(d, SlotOf(pos), v.PlanMode, PlanCopy, AllStoreys);
  return true;
}

}  // namespace vk
