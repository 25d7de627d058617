#include "model/undo.h"

#include <algorithm>
#include <iterator>

#include "model/plan_copy.h"

namespace vk {

// A snapshot is exchanged with its plan rather than copied over it: 戻る
// puts the state being left into the snapshot's own slot, 進む exchanges
// them back. So every slot always holds a state of the plan it is tagged
// with, and the ring never needs to keep a state of one plan where a
// state of another was. The ring's position is where the next checkpoint
// goes: the snapshots behind it are the states 戻る restores, the ones
// from it on (up to the first empty position) those 進む restores.

namespace {

int Wrap(int pos) { return ((pos % UndoRingSize) + UndoRingSize) % UndoRingSize; }
int Next(int pos) { return Wrap(pos + 1); }
int Prev(int pos) { return Wrap(pos - 1); }
int SlotOf(int pos) { return pos + PlanCount; }

bool IsPlan(int plan) { return plan >= 0 && plan < PlanCount; }

UndoStep StepAt(const ViewState& v, int pos) {
  if (v.UndoMarks[pos] == -1 || !IsPlan(v.UndoPlan[pos])) return {};
  return {v.UndoPlan[pos], v.UndoHasPlanValues[pos] != 0};
}

// Shows the snapshot's plan when another is shown, then exchanges the
// snapshot at `pos` with that plan's elements (and, when the snapshot
// holds plan data, those with the data of the plan they go back into).
// Not an edit: the callers mark the document.
void Exchange(Document& d, int pos) {
  ViewState& v = d.view;
  const int plan = v.UndoPlan[pos];
  if (v.PlanMode != plan) ShowPlan(d, plan);
  SwapWithSnapshot(d, plan, SlotOf(pos));
  const int valuesPlan = v.UndoValuesPlan[pos];
  if (v.UndoHasPlanValues[pos] != 0 && IsPlan(valuesPlan)) {
    const PlanValues kept = v.UndoPlanValues[pos];
    v.UndoPlanValues[pos] = PlanValuesOf(d.model, valuesPlan);
    // The window brings the storey shown in line with the storey count.
    SetPlanValues(d.model, valuesPlan, kept);
  }
}

// The plan a tag names after plans a and b were swapped.
void Follow(int32_t& plan, int a, int b) {
  if (plan == a)
    plan = b;
  else if (plan == b)
    plan = a;
}

}  // namespace

void UndoCheckpoint(Document& d) { UndoCheckpoint(d, d.view.PlanMode, false); }

void UndoCheckpoint(Document& d, int plan, bool withPlanValues) {
  if (!IsPlan(plan)) return;
  ViewState& v = d.view;
  int pos = Wrap(v.UndoPos);
  v.UndoMarks[pos] = pos;
  v.UndoPlan[pos] = plan;
  v.UndoHasPlanValues[pos] = withPlanValues ? 1 : 0;
  v.UndoValuesPlan[pos] = plan;
  v.UndoPlanValues[pos] = withPlanValues ? PlanValuesOf(d.model, plan) : PlanValues{};
  CopyPlanData(d, plan, SlotOf(pos), PlanCopy, AllStoreys);
  pos = Next(pos);
  v.UndoPos = pos;
  // The barrier: nothing beyond it can be redone, and the oldest snapshot
  // is given up so that the ring never wraps onto the newest.
  v.UndoMarks[pos] = -1;
  v.UndoMarks[Next(pos)] = -1;
}

UndoStep NextUndoBack(const Document& d) { return StepAt(d.view, Prev(Wrap(d.view.UndoPos))); }
UndoStep NextUndoForward(const Document& d) { return StepAt(d.view, Wrap(d.view.UndoPos)); }

bool CanUndoBack(const Document& d) { return NextUndoBack(d).plan != -1; }
bool CanUndoForward(const Document& d) { return NextUndoForward(d).plan != -1; }

bool UndoBack(Document& d) {
  if (!CanUndoBack(d)) return false;
  const int pos = Prev(Wrap(d.view.UndoPos));
  d.view.UndoPos = pos;
  // The state being left, edits since the last checkpoint included, stays
  // in the slot for 進む.
  Exchange(d, pos);
  return true;
}

bool UndoForward(Document& d) {
  if (!CanUndoForward(d)) return false;
  const int pos = Wrap(d.view.UndoPos);
  Exchange(d, pos);
  d.view.UndoPos = Next(pos);
  return true;
}

void UndoAfterPlanSwap(Document& d, int a, int b, int storeyMask, bool withPlanValues) {
  if (!IsPlan(a) || !IsPlan(b) || a == b) return;
  const int storeys = storeyMask & AllStoreys;
  if (storeys != 0 && storeys != AllStoreys) {
    EmptyUndoRing(d);
    return;
  }
  // Every position: the tags of a snapshot out of reach are never read,
  // so turning them too does no harm.
  ViewState& v = d.view;
  for (int pos = 0; pos < UndoRingSize; ++pos) {
    if (storeys == AllStoreys) Follow(v.UndoPlan[pos], a, b);
    if (withPlanValues) Follow(v.UndoValuesPlan[pos], a, b);
  }
}

void EmptyUndoRing(Document& d) {
  ViewState& v = d.view;
  v.UndoPos = 0;
  std::fill(std::begin(v.UndoMarks), std::end(v.UndoMarks), -1);
  std::fill(std::begin(v.UndoPlan), std::end(v.UndoPlan), 0);
  std::fill(std::begin(v.UndoHasPlanValues), std::end(v.UndoHasPlanValues), 0);
  std::fill(std::begin(v.UndoValuesPlan), std::end(v.UndoValuesPlan), 0);
  std::fill(std::begin(v.UndoPlanValues), std::end(v.UndoPlanValues), PlanValues{});
}

}  // namespace vk
