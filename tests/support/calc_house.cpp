#include "support/calc_house.h"

#include <stdexcept>

#include "calc/chain.h"
#include "calc/grid.h"
#include "model/ui_hooks.h"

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
  const int i = d.model.YukaTri.Append(plan, storey, r);
  if (i < 0) throw std::runtime_error("table full");
  return d.model.YukaTri.rec[plan][storey][i];
}

KisoRec& AddKiso(Document& d, int plan, int storey, int x1, int y1, int x2, int y2, int kind) {
  KisoRec r{};
  r.x1 = x1;
  r.y1 = y1;
  r.x2 = x2;
  r.y2 = y2;
  r.kind = kind;
  const int i = d.model.Kiso.Append(plan, storey, r);
  if (i < 0) throw std::runtime_error("table full");
  return d.model.Kiso.rec[plan][storey][i];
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
