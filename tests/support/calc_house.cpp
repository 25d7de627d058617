/*
 * Sets up test houses and runs the calculation on them: grid lines are written straight into the
 * model, element records are filled field by field and appended to one plan and storey, and grid
 * preparation and the sheet paint calculation run with a silently answering user interface.
 */
#include "support/calc_house.h"

#include "calc/chain.h"
#include "calc/grid.h"
#include "platform/ui.h"

namespace vk::test {

void UseGrid(Document& d, double module) {
  for (int i = 0; i < ToorishinnCountX; ++i) {
    d.model.ToorishinnX[i] = i * module;
    d.model.ToorishinnKindX[i] = 0;
  }
  for (int i = 0; i < ToorishinnCountY; ++i) {
    d.model.ToorishinnY[i] = i * module;
    d.model.ToorishinnKindY[i] = 0;
  }
}

YukaTriRec& AddYukaTri(Document& d, int plan, int storey, int x1, int y1, int x2, int y2, int x3,
                       int y3, int specCode) {
  YukaTriRec r{};
  r.x1 = x1;
  r.y1 = y1;
  r.x2 = x2;
  r.y2 = y2;
  r.x3 = x3;
  r.y3 = y3;
  r.specCode = specCode;
  return AppendRecord(d.model.YukaTri, plan, storey, r);
}

KisoRec& AddKiso(Document& d, int plan, int storey, int x1, int y1, int x2, int y2, int kind) {
  KisoRec r{};
  r.x1 = x1;
  r.y1 = y1;
  r.x2 = x2;
  r.y2 = y2;
  r.kind = kind;
  return AppendRecord(d.model.Kiso, plan, storey, r);
}

void PrepareGrid(Document& d) {
  CheckToorishinn(d);
  UpdateToorishinnNames(d);
}

void Paint(Document& d, int runs) {
  SilentUserInterface ui;
  for (int i = 0; i < runs; ++i) RunSheetPaintCalculation(d, ui);
}

}  // namespace vk::test
