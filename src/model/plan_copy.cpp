/*
 * Copies, swaps and erases the element tables of plan slots and storeys, and moves each plan's
 * data besides its elements along with them. CopyPlanData works out from the mode, and from
 * whether both slots are real plans, whether plan data move and whether tables are swapped or
 * copied. It then runs CopyStorey or SwapStorey over all twelve tables for each storey in the
 * mask. RunPlanCopy wraps it with undo: a checkpoint before a copy, and UndoAfterPlanSwap after a
 * swap. SwapWithSnapshot exchanges a plan with an undo slot, touching only the records in use, and
 * the erase and clear commands act on the PlanMode and EditStorey position once ValidEditPosition
 * accepts it.
 */
#include "model/plan_copy.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/ui.h"
#include "model/undo.h"

namespace vk {

namespace {

bool IsSlot(int slot) { return slot >= 0 && slot < PlanSlotCount; }

void CopyPlanValues(Model& m, int from, int to) { SetPlanValues(m, to, PlanValuesOf(m, from)); }

void SwapPlanValues(Model& m, int a, int b) {
  const PlanValues va = PlanValuesOf(m, a);
  SetPlanValues(m, a, PlanValuesOf(m, b));
  SetPlanValues(m, b, va);
}

// Records move as bytes, so a copy or swap is exact whatever they hold.
template <typename Table>
void CopyStorey(Table& t, int a, int b, int s) {
  // The count is clamped into 0..capacity, so a count of 350 in a table of 300 copies 300 records
  // and a negative count copies none; the destination's records past n keep their old bytes.
  const int n = std::clamp<int>(t.count[a][s], 0, Table::kCapacity);
  t.count[b][s] = n;
  std::memcpy(t.rec[b][s], t.rec[a][s], sizeof(t.rec[a][s][0]) * n);
}

template <typename Table>
void SwapStorey(Table& t, int a, int b, int s) {
  std::swap(t.count[a][s], t.count[b][s]);
  // The whole storey, up to the capacity, through a scratch buffer.
  constexpr std::size_t bytes = sizeof(t.rec[0][0]);
  std::vector<unsigned char> buffer(bytes);
  std::memcpy(buffer.data(), t.rec[b][s], bytes);
  std::memcpy(t.rec[b][s], t.rec[a][s], bytes);
  std::memcpy(t.rec[a][s], buffer.data(), bytes);
}

// The records up to the larger count only: done twice it gives both
// sides back as they were, and the capacity neither uses stays untouched
// (pages never written cost no memory).
template <typename Table>
void SwapStoreyInUse(Table& t, int a, int b, int s) {
  // With counts 5 and 12, records 0..11 are exchanged and both sides' records from 12 up stay
  // untouched.
  const int n = std::max(std::clamp<int>(t.count[a][s], 0, Table::kCapacity),
                         std::clamp<int>(t.count[b][s], 0, Table::kCapacity));
  std::swap(t.count[a][s], t.count[b][s]);
  std::swap_ranges(t.rec[a][s], t.rec[a][s] + n, t.rec[b][s]);
}

PlanButtonColors AllPlanButtonColors(const Document& d) {
  PlanButtonColors c{};
  for (int p = 0; p < PlanCount; ++p) c[p] = PlanButtonColor(d, p);
  return c;
}

bool ValidEditPosition(const Document& d) {
  return d.view.PlanMode >= 0 && d.view.PlanMode < PlanCount && d.view.EditStorey >= 0 &&
         d.view.EditStorey < StoreyCount;
}

}  // namespace

PlanValues PlanValuesOf(const Model& m, int plan) {
  PlanValues v;
  v.TopStorey = m.TopStorey[plan];
  v.Koyaura = m.Koyaura[plan];
  v.Omosa = m.Omosa[plan];
  v.PlanSpare = m.PlanSpare[plan];
  for (int item = 0; item < 5; ++item) v.PlanMenseki[item] = m.PlanMenseki[item][plan];
  for (int s = 0; s < StoreyCount; ++s) v.Kaidaka[s] = m.Kaidaka[plan][s];
  for (int i = 0; i < 5; ++i) v.JuuryouChoice[i] = m.JuuryouChoice[plan][i];
  return v;
}

void SetPlanValues(Model& m, int plan, const PlanValues& v) {
  m.TopStorey[plan] = v.TopStorey;
  m.Koyaura[plan] = v.Koyaura;
  m.Omosa[plan] = v.Omosa;
  m.PlanSpare[plan] = v.PlanSpare;
  for (int item = 0; item < 5; ++item) m.PlanMenseki[item][plan] = v.PlanMenseki[item];
  for (int s = 0; s < StoreyCount; ++s) m.Kaidaka[plan][s] = v.Kaidaka[s];
  for (int i = 0; i < 5; ++i) m.JuuryouChoice[plan][i] = v.JuuryouChoice[i];
}

int32_t PlanButtonColor(const Document& d, int plan) {
  if (plan < 0 || plan >= PlanCount) return OutOfRangeColor;
  return ColorAt(WeightClassColors, d.model.Omosa[plan]);
}

std::optional<PlanButtonColors> CopyPlanData(Document& d, int a, int b, int mode, int storeyMask) {
  if (!IsSlot(a) || !IsSlot(b) || mode < 0 || mode > 3) return std::nullopt;
  Model& m = d.model;
  // Undo slots (3..17) never take plan data, whatever the mode.
  const bool realPlans = a < PlanCount && b < PlanCount;
  bool swap = false;
  bool movePlanData = false;
  if (realPlans) {
    // Modes 0 and 1 move plan data and odd modes swap; with an undo slot involved, modes 2 and 3
    // swap too.
    movePlanData = mode < 2;
    swap = mode % 2 == 1;
  } else {
    swap = mode != 0;
  }

  std::optional<PlanButtonColors> colors;
  // Colours are returned only when plan data moved, even for a = b; otherwise the result stays
  // nullopt.
  if (movePlanData) {
    if (a != b) {
      if (swap)
        SwapPlanValues(m, a, b);
      else
        CopyPlanValues(m, a, b);
    }
    colors = AllPlanButtonColors(d);
  }

  if (a != b) {
    for (int s = 0; s < StoreyCount; ++s) {
      if (((storeyMask >> s) & 1) == 0) continue;
      ForEachElementTable(m, [&](auto& t) {
        if (swap)
          SwapStorey(t, a, b, s);
        else
          CopyStorey(t, a, b, s);
      });
    }
  }
  // Only traffic between real plans marks the house modified and outdates the results; copies into
  // or out of the undo ring do neither.
  if (realPlans) {
    d.view.DataModified = 1;
    // Another plan than the one shown may have changed, the current state
    // a retrofit plan compares itself with among them.
    ResultsOutdated(d);
  }
  return colors;
}

void SwapWithSnapshot(Document& d, int plan, int slot) {
  // The plan must be real (0..2) and the slot must lie in the undo ring (3..17); anything else is
  // ignored.
  if (plan < 0 || plan >= PlanCount || slot < PlanCount || !IsSlot(slot)) return;
  for (int s = 0; s < StoreyCount; ++s)
    ForEachElementTable(d.model, [&](auto& t) { SwapStoreyInUse(t, plan, slot, s); });
}

void EraseStoreyData(Document& d) {
  if (!ValidEditPosition(d)) return;
  const int p = d.view.PlanMode;
  const int s = d.view.EditStorey;
  // Only the counts are zeroed; the records stay in memory but lie past the count.
  ForEachElementTable(d.model, [&](auto& t) { t.count[p][s] = 0; });
  d.view.DataModified = 1;
}

void ClearKabeYouso(Document& d) {
  if (!ValidEditPosition(d)) return;
  const int p = d.view.PlanMode;
  const int s = d.view.EditStorey;
  auto& kabe = d.model.Kabe;
  // The count is clamped so that a bad count never walks past the table.
  const int n = std::clamp<int>(kabe.count[p][s], 0, KabeMax);
  for (int i = 0; i < n; ++i) {
    KabeRec& w = kabe.rec[p][s][i];
    w.braceKind = 0;
    w.mudRow = 0;
    w.facingRowA = 0;
    w.facingRowB = 0;
  }
  d.view.DataModified = 1;
}

std::optional<PlanButtonColors> RunPlanCopy(Document& d, const PlanCopyRequest& request) {
  // For example, a swap without plan data gives 1 + 2 = 3, PlanSwapElements.
  const int mode = (request.swap ? PlanSwap : PlanCopy) + (request.withPlanData ? 0 : 2);
  // Both plans are clamped to real plans, so this command never reaches the undo ring, and the
  // mask keeps only the three storey bits.
  const int source = std::clamp(request.source, 0, PlanCount - 1);
  const int destination = std::clamp(request.destination, 0, PlanCount - 1);
  const int storeys = request.storeyMask & AllStoreys;
  // 戻る undoes all the copy does: the destination's elements and, when
  // they move, its plan data. A swap is undone by swapping again; the
  // ring's snapshots follow the drawings it moves.
  if (!request.swap) UndoCheckpoint(d, destination, request.withPlanData);
  auto colors = CopyPlanData(d, source, destination, mode, storeys);
  if (request.swap) UndoAfterPlanSwap(d, source, destination, storeys, request.withPlanData);
  return colors;
}

bool ConfirmEraseStorey(Document& d, UserInterface& ui) {
  const MsgAnswer a =
      ui.Message("データ消去の確認",
                 "この階の全てのデータを消去します。\n\n消去する --- はい\n\n消去しない --- いいえ",
                 MsgIcon::Question, MsgButtons::YesNo);
  // Only いいえ stops the command; any other answer goes on to erase.
  if (a == MsgAnswer::No) return false;
  // The checkpoint is taken before erasing so that 戻る can bring the storey back.
  UndoCheckpoint(d);
  EraseStoreyData(d);
  return true;
}

bool ConfirmClearKabeYouso(Document& d, UserInterface& ui) {
  const MsgAnswer a = ui.Message(
      "データ消去の確認",
      "この階の壁耐力要素を全て消去します。\n\n消去する --- はい\n\n消去しない --- いいえ",
      MsgIcon::Question, MsgButtons::YesNo);
  if (a == MsgAnswer::No) return false;
  // As with erasing, the checkpoint comes first so that 戻る restores the walls' element rows.
  UndoCheckpoint(d);
  ClearKabeYouso(d);
  return true;
}

}  // namespace vk
