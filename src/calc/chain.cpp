#include "calc/chain.h"

#include "calc/grid.h"

namespace vk {

void RunCalculationChain(Document& d, UserInterface& ui) {
  SortHashiraByNode(d);
  UpdateNodeGrid(d);
  CalcHitsuyouTairyoku(d, ui);
  SortKabeByLine(d);
  CalcGoushinHenshin(d);
  CalcHashiraHikinuki(d);
  CalcTeigenKeisuu(d);
  CalcKabeJuuryouAi(d, ui);
  EvaluateResults(d);
  MarkKaishuKabe(d);
  UpdateToorishinnUse(d);
}

void RunSheetPaintCalculation(Document& d, UserInterface& ui) {
  CheckToorishinn(d);
  DrawToorishinnNames(d, ui);
  RunCalculationChain(d, ui);
}

void RunOpenFileCurrentStatePass(Document& d) {
  if (d.view.PlanMode == 0) return;
  const int shown = d.view.PlanMode;
  d.view.PlanMode = 0;
  UpdateNodeGrid(d);
  CalcGoushinHenshin(d);
  d.view.PlanMode = shown;
}

void ComputeOpenedHouse(Document& d, int plan, UserInterface& ui) {
  DeriveGaiyouValues(d.settings);
  d.view.ClosePairWarn = 1;
  CheckToorishinn(d);
  RunOpenFileCurrentStatePass(d);
  RunSheetPaintCalculation(d, ui);
  if (plan == d.view.PlanMode) return;
  ShowPlan(d, plan);
  RunSheetPaintCalculation(d, ui);
}

}  // namespace vk
