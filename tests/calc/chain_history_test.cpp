// What the chain leaves for the plan shown never depends on what the
// document computed before: after another house, after the other plans or
// after a reset, every storey of the plan reads as in a fresh document.
// The large grid- and line-indexed arrays are cleared only where earlier
// runs wrote, so these cases check that nothing an earlier run wrote shows
// through.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "calc/chain.h"
#include "platform/ui.h"
#include "support/calc_house.h"
#include "support/house.h"
#include "support/sample_houses.h"

namespace vk::test {
namespace {

using Build = std::function<void(Document&)>;

void Show(Document& d, int plan) {
  d.view.PlanMode = plan;
  PrepareGrid(d);
  SilentUserInterface ui;
  RunCalculationChain(d, ui);
}

std::unique_ptr<Document> Fresh(const Build& build, int plan) {
  auto d = MakeDocument();
  build(*d);
  Show(*d, plan);
  return d;
}

// Puts another house into the document as editing would: the model and
// settings change, the results stay.
void Replace(Document& d, const Build& build) {
  auto other = MakeDocument();
  build(*other);
  d.model = other->model;
  d.settings = other->settings;
}

template <typename T>
bool Same(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}
template <typename T>
bool SameFirst(const T* a, const T* b, int n) {
  return n <= 0 || std::memcmp(a, b, sizeof(T) * n) == 0;
}

// Every array of plan p and storey s that the chain writes, against a
// fresh document's; `what` names the first that differs.
void ExpectStoreyAsFresh(const Document& d, const Document& fresh, int p, int s) {
  const Results& a = d.results;
  const Results& b = fresh.results;
  SCOPED_TRACE("plan " + std::to_string(p) + " storey " + std::to_string(s));
  EXPECT_TRUE(Same(a.NodeGrid[p][s], b.NodeGrid[p][s]));
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(Same(a.NodeSujiGrid[k][p][s], b.NodeSujiGrid[k][p][s]));
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE("block " + std::to_string(k));
    EXPECT_TRUE(Same(a.LineForce[k][p][s], b.LineForce[k][p][s]));
    EXPECT_TRUE(Same(a.YukaAxisLoad[k][p][s], b.YukaAxisLoad[k][p][s]));
    EXPECT_TRUE(Same(a.YukaAxisRatio[k][p][s], b.YukaAxisRatio[k][p][s]));
    EXPECT_TRUE(Same(a.YukaAxisNG[k][p][s], b.YukaAxisNG[k][p][s]));
  }
  for (int k = 0; k < 20; ++k)
    EXPECT_TRUE(Same(a.YukaAxisCheck[k][p][s], b.YukaAxisCheck[k][p][s])) << "block " << k;
  for (int k = 0; k < 6; ++k)
    EXPECT_TRUE(Same(a.YukaAxisSum[k][p][s], b.YukaAxisSum[k][p][s])) << "block " << k;
  for (int k = 0; k < 4; ++k) {
    EXPECT_TRUE(Same(a.GaishuKabeExtent[k][p][s], b.GaishuKabeExtent[k][p][s]));
    EXPECT_TRUE(Same(a.GaishuKabeOpening[k][p][s], b.GaishuKabeOpening[k][p][s]));
  }
  EXPECT_TRUE(Same(a.KabeSegment[p][s], b.KabeSegment[p][s]));
  EXPECT_EQ(a.KabeSegmentCount[s], b.KabeSegmentCount[s]);
  EXPECT_TRUE(Same(a.ToorishinnUseX[p][s], b.ToorishinnUseX[p][s]));
  EXPECT_TRUE(Same(a.ToorishinnUseY[p][s], b.ToorishinnUseY[p][s]));

  const int columns = fresh.model.Hashira.count[p][s];
  const int walls = fresh.model.Kabe.count[p][s];
  EXPECT_TRUE(SameFirst(a.HashiraOrder[p][s], b.HashiraOrder[p][s], columns));
  EXPECT_TRUE(SameFirst(a.HashiraOrderY[p][s], b.HashiraOrderY[p][s], columns));
  EXPECT_TRUE(SameFirst(a.HashiraResult[p][s], b.HashiraResult[p][s], columns));
  EXPECT_TRUE(SameFirst(a.HashiraResultSnow[p][s], b.HashiraResultSnow[p][s], columns));
  EXPECT_EQ(a.KabeListCountX[p][s], b.KabeListCountX[p][s]);
  EXPECT_EQ(a.KabeListCountY[p][s], b.KabeListCountY[p][s]);
  EXPECT_TRUE(SameFirst(a.KabeListX[p][s], b.KabeListX[p][s], b.KabeListCountX[p][s]));
  EXPECT_TRUE(SameFirst(a.KabeListY[p][s], b.KabeListY[p][s], b.KabeListCountY[p][s]));
  EXPECT_TRUE(SameFirst(a.KabeProp[p][s], b.KabeProp[p][s], walls));
  EXPECT_TRUE(SameFirst(a.KabePropSnow[p][s], b.KabePropSnow[p][s], walls));
  EXPECT_TRUE(Same(a.YukaVerdict[p][s], b.YukaVerdict[p][s]));
}

void ExpectPlanAsFresh(const Document& d, const Document& fresh, int p) {
  const int top = fresh.model.TopStorey[p];
  ASSERT_EQ(d.model.TopStorey[p], top);
  for (int s = 0; s <= top; ++s) ExpectStoreyAsFresh(d, fresh, p, s);
  const Results& a = d.results;
  const Results& b = fresh.results;
  EXPECT_TRUE(Same(a.Hyouten[p], b.Hyouten[p]));
  EXPECT_TRUE(Same(a.ToorishinnUsedListX[p], b.ToorishinnUsedListX[p]));
  EXPECT_TRUE(Same(a.ToorishinnUsedListY[p], b.ToorishinnUsedListY[p]));
  EXPECT_TRUE(Same(a.Panel, b.Panel));
}

struct HistoryCase {
  const char* name;
  Build before;  // the house computed first
  int beforePlan;
  Build house;  // the house then shown
  int plan;
};
void PrintTo(const HistoryCase& c, std::ostream* os) { *os << c.name; }

class AfterAnotherHouse : public ::testing::TestWithParam<HistoryCase> {};

TEST_P(AfterAnotherHouse, ReadsAsFresh) {
  const HistoryCase& c = GetParam();
  auto d = MakeDocument();
  c.before(*d);
  Show(*d, c.beforePlan);
  Replace(*d, c.house);
  Show(*d, c.plan);
  ExpectPlanAsFresh(*d, *Fresh(c.house, c.plan), c.plan);
}

// Moves the columns and walls of every plan on the grid, and the floors
// with them when `floors` is set.
void Move(Document& d, int dx, int dy, bool floors = true) {
  for (int p = 0; p < PlanCount; ++p)
    for (int s = 0; s < StoreyCount; ++s) {
      for (int i = 0; i < d.model.Hashira.count[p][s]; ++i) {
        d.model.Hashira.rec[p][s][i].x += dx;
        d.model.Hashira.rec[p][s][i].y += dy;
      }
      for (int i = 0; i < d.model.Kabe.count[p][s]; ++i) {
        KabeRec& w = d.model.Kabe.rec[p][s][i];
        w.x1 += dx, w.x2 += dx, w.y1 += dy, w.y2 += dy;
      }
      for (int i = 0; floors && i < d.model.YukaRect.count[p][s]; ++i) {
        YukaRectRec& f = d.model.YukaRect.rec[p][s][i];
        f.x1 += dx, f.x2 += dx, f.y1 += dy, f.y2 += dy;
      }
    }
}

// The typical house moved 37 lines right and 11 down on the grid.
void ShiftedTwoStoreyHouse(Document& d) {
  BuildTwoStoreyHouse(d);
  Move(d, 37, 11);
  for (int p = 0; p < PlanCount; ++p)
    for (int s = 0; s < StoreyCount; ++s) {
      d.model.YukaTri.count[p][s] = 0;
      d.model.Kiso.count[p][s] = 0;
      d.model.Yagiri.count[p][s] = 0;
    }
}

// Columns and braced walls on a storey without floors, far from the
// sample houses.
void LooseColumnsAndWalls(Document& d) {
  d.model.TopStorey[0] = 1;
  for (int s = 0; s < 2; ++s) {
    for (int x : {120, 150, 190}) AddHashira(d, 0, s, x, 20 + 30 * s, 1 + s);
    KabeRec& w = AddKabe(d, 0, s, 120, 20 + 30 * s, 150, 20 + 30 * s);
    w.braceKind = 4;
    w.braceEnd = 3;
    // And one without columns at its ends.
    KabeRec& free = AddKabe(d, 0, s, 100, 70, 100, 80);
    free.braceKind = 5;
    free.braceEnd = 2;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Houses, AfterAnotherHouse,
    ::testing::Values(
        HistoryCase{"TwoStoreyAfterCapacity", BuildCapacityHouse, 0, BuildTwoStoreyHouse, 0},
        HistoryCase{"TwoStoreyRetrofitAfterCapacityRetrofit", BuildCapacityHouse, 2,
                    BuildTwoStoreyHouse, 1},
        HistoryCase{"CapacityAfterTwoStorey", BuildTwoStoreyHouse, 0, BuildCapacityHouse, 0},
        HistoryCase{"TwoStoreyMovedOnTheGrid", BuildTwoStoreyHouse, 0, ShiftedTwoStoreyHouse, 0},
        HistoryCase{"CapacityAfterItsOtherPlan", BuildCapacityHouse, 2, BuildCapacityHouse, 0},
        HistoryCase{"TwoStoreyAfterLooseColumns", LooseColumnsAndWalls, 0, BuildTwoStoreyHouse, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The chain run on moved elements before the grid values were derived
// again: the grid ranges are stale, and what the walls (off their floors)
// and floor boards wrote at their new lines must still be cleared.
TEST(AfterAnotherHouse, ElementsMovedBeforeTheGridValues) {
  auto d = MakeDocument();
  BuildTwoStoreyHouse(*d);
  Show(*d, 0);
  Move(*d, 37, 11, false);
  SilentUserInterface ui;
  RunCalculationChain(*d, ui);
  Replace(*d, BuildCapacityHouse);
  Show(*d, 0);
  ExpectPlanAsFresh(*d, *Fresh(BuildCapacityHouse, 0), 0);
}

TEST(AfterAnotherHouse, FloorSpecificationsMovedBeforeTheGridValues) {
  auto d = MakeDocument();
  BuildCapacityHouse(*d);
  Show(*d, 2);
  for (int s = 0; s < StoreyCount; ++s) {
    for (int i = 0; i < d->model.YukaShiyouRect.count[2][s]; ++i) {
      YukaShiyouRectRec& e = d->model.YukaShiyouRect.rec[2][s][i];
      e.x1 += 100, e.x2 += 100, e.y1 += 120, e.y2 += 120;
    }
    d->model.YukaShiyouTri.count[2][s] = 0;
  }
  SilentUserInterface ui;
  RunCalculationChain(*d, ui);
  Replace(*d, BuildTwoStoreyHouse);
  Show(*d, 2);
  ExpectPlanAsFresh(*d, *Fresh(BuildTwoStoreyHouse, 2), 2);
}

// A reset leaves nothing of the house before: the whole result block is
// what a document reset the same way computes.
TEST(AfterReset, ResultsAsFresh) {
  for (int plan : {0, 2}) {
    SCOPED_TRACE("plan " + std::to_string(plan));
    auto fresh = MakeDocument();
    ResetDocument(*fresh, ResetNew);
    BuildCapacityHouse(*fresh);
    Show(*fresh, plan);

    auto d = MakeDocument();
    BuildTwoStoreyHouse(*d);
    Show(*d, 1);
    Replace(*d, BuildCapacityHouse);
    Show(*d, 0);
    ResetDocument(*d, ResetNew);
    BuildCapacityHouse(*d);
    Show(*d, plan);
    EXPECT_TRUE(Same(d->results, fresh->results));
  }
}

// Fewer storeys than before: the storeys still shown read as fresh.
TEST(AfterAnotherHouse, StoreysRemoved) {
  auto lower = [](Document& d) {
    BuildCapacityHouse(d);
    for (int p = 0; p < PlanCount; ++p) d.model.TopStorey[p] = 1;
  };
  auto d = MakeDocument();
  BuildCapacityHouse(*d);
  Show(*d, 0);
  Replace(*d, lower);
  Show(*d, 0);
  ExpectPlanAsFresh(*d, *Fresh(lower, 0), 0);
}

}  // namespace
}  // namespace vk::test
