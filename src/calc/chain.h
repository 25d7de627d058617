// The calculation chain. There is no calculate command: every paint of the
// plan sheet runs the whole chain for the plan shown (view.PlanMode), and
// every step reads what the steps before it left in the results.
#pragma once

#include "model/document.h"
#include "platform/ui.h"

namespace vk {

void SortHashiraByNode(Document& d);
void UpdateNodeGrid(Document& d);
void CalcHitsuyouTairyoku(Document& d, UserInterface& ui);
void SortKabeByLine(Document& d);
void CalcGoushinHenshin(Document& d);
void CalcHashiraHikinuki(Document& d);
void CalcTeigenKeisuu(Document& d);
void CalcKabeJuuryouAi(Document& d, UserInterface& ui);
void EvaluateResults(Document& d);
void MarkKaishuKabe(Document& d);
void UpdateToorishinnUse(Document& d);

// The eleven steps in their order.
void RunCalculationChain(Document& d, UserInterface& ui);

// What a paint of the plan sheet computes before its painters: the grid
// extents, the line names and origins (raising the close-pair warning
// through `ui` when it is due), then the eleven steps.
void RunSheetPaintCalculation(Document& d, UserInterface& ui);

// What opening a file runs when a retrofit plan is shown: the node grid and
// the per-wall step once for the current state, so the retrofit comparison
// has the current state's classes.
void RunOpenFileCurrentStatePass(Document& d);

// What the window computes for a house it has just read, up to the moment
// the user shows `plan` with its radio: the values 概要's OK derives, the
// grid check, the open command's current-state pass (for a house saved
// showing a retrofit plan), the paint of the plan the house was saved
// showing and, for another plan, that plan's paint. The retrofit plans'
// marks, numbers and notes so compare with the current state as the
// window has it, and the reports print what the window prints.
void ComputeOpenedHouse(Document& d, int plan, UserInterface& ui);

}  // namespace vk
