#include "calc/chain.h"

#include <cstring>

#include "calc/grid.h"

namespace vk {

namespace {

template <typename T>
bool SameBytes(const T& kept, const T& now) {
  return std::memcmp(&kept, &now, sizeof(T)) == 0;
}
template <typename T>
void KeepBytes(T& kept, const T& now) {
  std::memcpy(&kept, &now, sizeof(T));
}

// Whether the results were computed from the settings, plan data and grid
// the house has now. Compared as bytes: a difference that is none (a
// setting's padding, say) costs a recomputation, never a stale result.
bool BasisHolds(const ResultsBasisRec& b, const Document& d) {
  const Model& m = d.model;
  return std::memcmp(b.SettingsBytes, &d.settings, sizeof(Settings)) == 0 &&
         SameBytes(b.TopStorey, m.TopStorey) && SameBytes(b.Koyaura, m.Koyaura) &&
         SameBytes(b.Omosa, m.Omosa) && SameBytes(b.PlanSpare, m.PlanSpare) &&
         SameBytes(b.JuuryouChoice, m.JuuryouChoice) && SameBytes(b.PlanMenseki, m.PlanMenseki) &&
         SameBytes(b.Kaidaka, m.Kaidaka) && SameBytes(b.ToorishinnX, m.ToorishinnX) &&
         SameBytes(b.ToorishinnY, m.ToorishinnY) &&
         SameBytes(b.ToorishinnKindX, m.ToorishinnKindX) &&
         SameBytes(b.ToorishinnKindY, m.ToorishinnKindY) && b.ModuleSize == m.ModuleSize &&
         b.ToorishinnRefX == m.ToorishinnRefX && b.ToorishinnRefY == m.ToorishinnRefY;
}

void KeepBasis(ResultsBasisRec& b, const Document& d) {
  const Model& m = d.model;
  std::memcpy(b.SettingsBytes, &d.settings, sizeof(Settings));
  KeepBytes(b.TopStorey, m.TopStorey);
  KeepBytes(b.Koyaura, m.Koyaura);
  KeepBytes(b.Omosa, m.Omosa);
  KeepBytes(b.PlanSpare, m.PlanSpare);
  KeepBytes(b.JuuryouChoice, m.JuuryouChoice);
  KeepBytes(b.PlanMenseki, m.PlanMenseki);
  KeepBytes(b.Kaidaka, m.Kaidaka);
  KeepBytes(b.ToorishinnX, m.ToorishinnX);
  KeepBytes(b.ToorishinnY, m.ToorishinnY);
  KeepBytes(b.ToorishinnKindX, m.ToorishinnKindX);
  KeepBytes(b.ToorishinnKindY, m.ToorishinnKindY);
  b.ModuleSize = m.ModuleSize;
  b.ToorishinnRefX = m.ToorishinnRefX;
  b.ToorishinnRefY = m.ToorishinnRefY;
}

}  // namespace

void SettleResults(Document& d) {
  ResultsBasisRec& b = d.results.Basis;
  if (b.Outdated || (b.Held && !BasisHolds(b, d))) ClearResults(d);
  if (!b.Held) {
    KeepBasis(b, d);
    b.Held = 1;
  }
  if (d.view.PlanMode == 0)
    b.CurrentStateHeld = 1;  // this run computes it
  else if (!b.CurrentStateHeld)
    RunOpenFileCurrentStatePass(d);
}

void RunCalculationChain(Document& d, UserInterface& ui) {
  SettleResults(d);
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
  d.results.Basis.CurrentStateHeld = 1;
}

void ComputeOpenedHouse(Document& d, int plan, UserInterface& ui) {
  DeriveGaiyouValues(d.settings);
  d.view.ClosePairWarn = 1;
  CheckToorishinn(d);
  RunSheetPaintCalculation(d, ui);
  if (plan == d.view.PlanMode) return;
  ShowPlan(d, plan);
  RunSheetPaintCalculation(d, ui);
}

}  // namespace vk
