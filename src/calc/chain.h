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

// Readies the results for a run on the house as it is now. Results
// computed under other settings, plan data or grid, or before a change to
// a plan not shown (ResultsOutdated), are cleared first: each step writes
// only what the plan's storeys and the switches call for, and what it no
// longer writes must read as in a new document, not as computed before.
// For a retrofit plan shown, the current state's per-wall records it
// compares itself with are computed when they are not the house's, as
// opening a house computes them.
void SettleResults(Document& d);

// The eleven steps in their order, after SettleResults.
void RunCalculationChain(Document& d, UserInterface& ui);

// What a paint of the plan sheet computes before its painters: the grid
// extents, the line names and origins (raising the close-pair warning
// through `ui` when it is due), then the eleven steps.
void RunSheetPaintCalculation(Document& d, UserInterface& ui);

// The current state's node grid and per-wall step, run once while a
// retrofit plan is shown so that its comparison has the current state's
// classes (SettleResults runs it when the results hold none of this house).
void RunOpenFileCurrentStatePass(Document& d);

// What the window computes for a house it has just read, up to the moment
// the user shows `plan` with its radio: the values 概要's OK derives, the
// grid check, the paint of the plan the house was saved showing (with the
// current state's pass, for a retrofit plan) and, for another plan, that
// plan's paint. The retrofit plans' marks, numbers and notes so compare
// with the current state as the window has it, and the reports print what
// the window prints.
void ComputeOpenedHouse(Document& d, int plan, UserInterface& ui);

}  // namespace vk
