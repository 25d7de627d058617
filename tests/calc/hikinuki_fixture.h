// A small fixture for the column pull-out tests: columns with their node
// codes, walls with the per-wall values the strength step would leave, and
// the storey extents the plan sheet would derive. Everything the earlier
// steps compute is set here by hand.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "calc/hikinuki.h"
#include "model/text.h"
#include "support/house.h"

namespace vk::test {

class HikinukiFixture : public ::testing::Test {
 protected:
  std::unique_ptr<Document> doc = MakeDocument();
  Document& d = *doc;
  Results& r = d.results;

  void SetUp() override {
    d.view.PlanMode = 0;
    d.model.TopStorey[0] = 0;
    for (int i = 0; i < ToorishinnCountX; ++i)
      CopyText(d.grid.ToorishinnNameX[i], U16FromUtf8(std::string("X").append(std::to_string(i))));
    for (int i = 0; i < ToorishinnCountY; ++i)
      CopyText(d.grid.ToorishinnNameY[i], U16FromUtf8(std::string("Y").append(std::to_string(i))));
  }

  // A column of plan PlanMode and its node code (kind 1 + 4 × hardware row,
  // + 256 under a floor, negated at an external corner).
  int Column(int storey, int x, int y, int code = 1) {
    const int p = d.view.PlanMode;
    AddHashira(d, p, storey, x, y);
    r.NodeGrid[p][storey][x][y] = code;
    return d.model.Hashira.Count(p, storey) - 1;
  }

  HashiraResultRec& Col(int storey, int i) { return r.HashiraResult[d.view.PlanMode][storey][i]; }
  HashiraResultSnowRec& Snow(int storey, int i) {
    return r.HashiraResultSnow[d.view.PlanMode][storey][i];
  }

  // A wall with the final strength S per metre and a counted length; its
  // elements are set by the caller on the returned record.
  KabeRec& Wall(int storey, int x1, int y1, int x2, int y2, double S, double kaikou = 1.0,
                double nagasaEff = 1.82) {
    const int p = d.view.PlanMode;
    KabeRec& w = AddKabe(d, p, storey, x1, y1, x2, y2);
    KabePropRec& kp = r.KabeProp[p][storey][d.model.Kabe.Count(p, storey) - 1][0];
    kp.TeigenTairyoku = S;
    kp.KaikouKeisuu = kaikou;
    kp.NagasaEff = nagasaEff;
    return w;
  }

  // Element extent of every storey from its columns, as the plan sheet
  // derives it (smallest index 199 and largest 0 when there are none).
  void Extents() {
    const int p = d.view.PlanMode;
    for (int s = 0; s < StoreyCount; ++s) {
      int minX = 199, maxX = 0, minY = 199, maxY = 0;
      const HashiraRec* h = d.model.Hashira.Row(p, s);
      for (int i = 0; i < d.model.Hashira.Count(p, s); ++i) {
        minX = std::min(minX, h[i].x);
        maxX = std::max(maxX, h[i].x);
        minY = std::min(minY, h[i].y);
        maxY = std::max(maxY, h[i].y);
      }
      d.grid.StoreyRange[0][p][s] = minX;
      d.grid.StoreyRange[1][p][s] = maxX;
      d.grid.StoreyRange[2][p][s] = minY;
      d.grid.StoreyRange[3][p][s] = maxY;
    }
  }

  const HashiraUeEntryRec& Entry2(int storey, int col, int k) {
    return r.HashiraUe2[d.view.PlanMode][storey][Col(storey, col).UeStart2 + k];
  }
  const HashiraUeEntryRec& Entry3(int col, int k) {
    return r.HashiraUe3[d.view.PlanMode][Col(0, col).UeStart3 + k];
  }
};

}  // namespace vk::test
