#include "calc/chain.h"

#include <cstddef>
#include <cstring>

#include "calc/grid.h"

namespace vk {

namespace {

// Calls f(kept, now, size) for each part of the basis: the settings, every
// plan's data and the grid.
template <typename Basis, typename F>
void ForEachBasisPart(Basis& b, const Document& d, F&& f) {
  const Model& m = d.model;
  f(b.SettingsBytes, &d.settings, sizeof(Settings));
  auto part = [&f](auto& kept, const auto& now) {
    static_assert(sizeof kept == sizeof now);
    f(&kept, &now, sizeof kept);
  };
  part(b.TopStorey, m.TopStorey);
  part(b.Koyaura, m.Koyaura);
  part(b.Omosa, m.Omosa);
  part(b.PlanSpare, m.PlanSpare);
  part(b.JuuryouChoice, m.JuuryouChoice);
  part(b.PlanMenseki, m.PlanMenseki);
  part(b.Kaidaka, m.Kaidaka);
  part(b.ToorishinnX, m.ToorishinnX);
  part(b.ToorishinnY, m.ToorishinnY);
  part(b.ToorishinnKindX, m.ToorishinnKindX);
  part(b.ToorishinnKindY, m.ToorishinnKindY);
  part(b.ModuleSize, m.ModuleSize);
  part(b.ToorishinnRefX, m.ToorishinnRefX);
  part(b.ToorishinnRefY, m.ToorishinnRefY);
}

// Whether the results were computed from the settings, plan data and grid
// the house has now. Compared as bytes: a difference that is none (a
// setting's padding, say) costs a recomputation, never a stale result.
bool BasisHolds(const ResultsBasisRec& b, const Document& d) {
  bool same = true;
  ForEachBasisPart(b, d, [&same](const void* kept, const void* now, std::size_t size) {
    same = same && std::memcmp(kept, now, size) == 0;
  });
  return same;
}

void KeepBasis(ResultsBasisRec& b, const Document& d) {
  ForEachBasisPart(b, d, [](void* kept, const void* now, std::size_t size) {
    std::memcpy(kept, now, size);
  });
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
