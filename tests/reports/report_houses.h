// Small houses for the plan-based report pages, with numbers easy to work
// out by hand.
#pragma once

#include <memory>

#include "calc/chain.h"
#include "calc/grid.h"
#include "model/datafile.h"
#include "model/document.h"
#include "platform/ui.h"
#include "support/calc_house.h"
#include "support/house.h"

namespace vk::reports::test {

// A box of 8 x 6 modules of 0.91 m (7.28 m x 5.46 m) on grid lines 10..18
// and 10..16, repeated on `storeys` storeys: four braced outer walls
// (45x90, 規定 ends, facing row 12 on the 左上 side), a column at each
// corner and a floor or roof over the whole storey (軽い床 below, 重い屋根
// on top). Omosa 重い, storey heights 2.9 m. Calculated.
inline void BuildBoxHouse(Document& d, int storeys) {
  vk::test::UseGrid(d, 0.91);
  d.model.TopStorey[0] = storeys - 1;
  d.model.Omosa[0] = 1;
  for (int s = 0; s < storeys; ++s) {
    d.model.Kaidaka[0][s] = 2.9;
    const int pts[5][2] = {{10, 10}, {18, 10}, {18, 16}, {10, 16}, {10, 10}};
    for (int i = 0; i < 4; ++i) {
      vk::test::AddHashira(d, 0, s, pts[i][0], pts[i][1]);
      KabeRec& k = vk::test::AddKabe(d, 0, s, pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1]);
      k.braceKind = 5;
      k.braceEnd = 3;
      k.facingRowA = 12;
    }
    vk::test::AddYukaRect(d, 0, s, 10, 10, 18, 16, s == storeys - 1 ? 4 : 0);
  }
}

inline void Calculate(Document& d) {
  vk::test::PrepareGrid(d);
  vk::test::Paint(d);
}

// The house as `vkcalc` sees it: saved, opened as the program opens a
// file (deriving what the file does not hold) and calculated.
inline std::unique_ptr<Document> AsSaved(const Document& d) {
  auto out = NewDocument();
  SilentUserInterface ui;
  const std::vector<uint8_t> file = SaveDataFile(d);
  if (!LoadHouseBytes(file, "house.tyc", *out, ui)) return nullptr;
  out->view.ClosePairWarn = 1;
  CheckToorishinn(*out);
  out->settings.KisoClass = DeriveKisoClass(out->settings);
  CalcRekkaFactor(out->settings);
  out->view.GaiyouMustOk = 0;
  RunOpenFileCurrentStatePass(*out);
  Calculate(*out);
  return out;
}

}  // namespace vk::reports::test
