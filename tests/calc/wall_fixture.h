// A small house for the per-wall tests: a fresh document with the element
// tables set, a uniform grid, one-storey plan 0 by default, and helpers
// to place walls and columns.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "calc/kabe_props.h"
#include "model/document.h"
#include "support/calc_house.h"
#include "support/house.h"
#include "support/wall_tables.h"

namespace vk::test {

class WallHouse : public ::testing::Test {
 protected:
  void SetUp() override {
    doc = MakeDocument();
    FillWallTables(doc->tables);
    UseGrid(*doc, 1.0);
    doc->model.TopStorey[0] = 0;
    doc->model.Kaidaka[0][0] = 2.7;
    doc->settings.KisoClass = 0;
  }
  Document& d() { return *doc; }
  Results& r() { return doc->results; }

  KabeRec& Wall(int x1, int y1, int x2, int y2, int plan = 0, int storey = 0) {
    return AddKabe(*doc, plan, storey, x1, y1, x2, y2);
  }
  // A 45x90 brace with regular ends (3.2 kN/m in case 0).
  KabeRec& Braced(int x1, int y1, int x2, int y2, int plan = 0, int storey = 0) {
    KabeRec& k = Wall(x1, y1, x2, y2, plan, storey);
    k.braceKind = 5;
    k.braceEnd = 3;
    return k;
  }
  KabeRec& Opening(int kind, int x1, int y1, int x2, int y2, int plan = 0, int storey = 0) {
    KabeRec& k = Wall(x1, y1, x2, y2, plan, storey);
    k.opening = kind;
    return k;
  }
  // Columns (管柱, 告示) on every node of a horizontal line.
  void ColumnsAlongX(int y, int x1, int x2, int plan = 0, int storey = 0, int setsuRow = 2) {
    for (int x = x1; x <= x2; ++x) AddColumnNode(*doc, plan, storey, x, y, 1, setsuRow);
  }
  void Run() {
    PrepareGrid(*doc);
    CalcKabeProps(*doc);
  }
  const KabePropRec& P(int w, int c = 0, int plan = 0, int storey = 0) {
    return doc->results.KabeProp[plan][storey][w][c];
  }

  std::unique_ptr<Document> doc;
};

}  // namespace vk::test
