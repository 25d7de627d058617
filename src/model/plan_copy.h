// Copying, swapping and erasing the element tables of plans and storeys
// (データの一括編集), and the colours of the plan buttons that follow a
// plan's weight class.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "model/colors.h"
#include "model/document.h"

namespace vk {

class UserInterface;

// Storey mask: bit 0 1F, bit 1 2F, bit 2 3F.
inline constexpr int AllStoreys = 7;

// Modes of CopyPlanData.
enum PlanCopyMode {
  PlanCopy = 0,          // copy, with the plan data between real plans
  PlanSwap = 1,          // swap, with the plan data between real plans
  PlanCopyElements = 2,  // copy the element tables only
  PlanSwapElements = 3,  // swap the element tables only
};

// The colours of the three plan buttons (現況, 改修案１, 改修案２).
using PlanButtonColors = std::array<int32_t, PlanCount>;

// The colour of plan p's button: WeightClassColors of its weight class
// (OutOfRangeColor for a class outside the table).
int32_t PlanButtonColor(const Document& d, int plan);

// Plan p's data besides its elements (p 0..2), and setting it.
PlanValues PlanValuesOf(const Model& m, int plan);
void SetPlanValues(Model& m, int plan, const PlanValues& v);

// Copies or swaps the element tables of the storeys in `storeyMask` from
// plan slot a to plan slot b (slots 0..17; 3..17 are the undo ring).
// Between real plans (both below 3) modes 0 and 1 also copy or swap the
// plan data (storey count, weight class, attic, areas, storey heights,
// weight choices) whatever the mask, and the plan buttons then take the
// colours returned; a real-plan copy or swap marks the document modified.
// With an undo slot involved no plan data moves and any mode but 0 swaps.
// A copy leaves the destination's records beyond the new count as they
// were; a swap exchanges every record up to the capacity. Slots or modes
// out of range do nothing.
std::optional<PlanButtonColors> CopyPlanData(Document& d, int a, int b, int mode, int storeyMask);

// Exchanges the element tables of every storey of plan `plan` (0..2) with
// those of undo slot `slot` (3..17): the counts, and the records up to the
// larger of the two. Not an edit.
void SwapWithSnapshot(Document& d, int plan, int slot);

// Empties every element table of plan PlanMode, storey EditStorey.
void EraseStoreyData(Document& d);
// Sets the brace, mud wall and both facings of every wall of plan
// PlanMode, storey EditStorey to row 0 (無し); the walls stay.
void ClearKabeYouso(Document& d);

// ---- The copy dialog's commands ---------------------------------------------

struct PlanCopyRequest {
  int source = 0;       // plan 0..2
  int destination = 0;  // plan 0..2, the plan shown
  bool swap = false;
  bool withPlanData = true;  // 階数・重さ・面積も編集する
  int storeyMask = AllStoreys;
};

// OK of the copy dialog: a copy first takes an undo checkpoint of the
// destination, with its plan data when that moves too, then CopyPlanData.
// A swap takes none (it is undone by swapping again) and brings the undo
// ring in line with what it moved (UndoAfterPlanSwap).
std::optional<PlanButtonColors> RunPlanCopy(Document& d, const PlanCopyRequest& request);

// データ削除 and 壁耐力要素削除: ask, and unless the answer is いいえ take a
// checkpoint and erase the storey or clear its walls' elements. Return
// whether anything was done.
bool ConfirmEraseStorey(Document& d, UserInterface& ui);
bool ConfirmClearKabeYouso(Document& d, UserInterface& ui);

// The source plan checked when the dialog opens: 改修案１ while 現況 is
// shown, else 現況.
inline int CopyDialogDefaultSource(int planMode) { return planMode == 0 ? 1 : 0; }

}  // namespace vk
