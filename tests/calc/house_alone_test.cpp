// What the chain leaves is a function of the house: computed in a document
// that computed another house before, or after a change made in place (the
// storey count, an overview switch, a table, a plan copied or swapped,
// 戻る and 進む, a turn, an empty grid line), a house's results equal those
// of the same house saved and opened in a new document showing the same
// plan and storey, down to the storeys the plan no longer has and the
// calculations no longer made.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "calc/chain.h"
#include "model/datafile.h"
#include "model/grid_edit.h"
#include "model/text.h"
#include "model/grid_move.h"
#include "model/plan_copy.h"
#include "model/undo.h"
#include "support/round_trip_check.h"
#include "support/sample_houses.h"

namespace vk::test {
namespace {

// The grid values a paint derives, names compared as texts.
bool SameGridValues(const GridState& a, const GridState& b) {
  auto sameNames = [](const auto& x, const auto& y) {
    for (std::size_t i = 0; i < std::size(x); ++i)
      if (TextOf(x[i]) != TextOf(y[i])) return false;
    return true;
  };
  return std::memcmp(a.ToorishinnRange, b.ToorishinnRange, sizeof a.ToorishinnRange) == 0 &&
         std::memcmp(a.ToorishinnRangeKabe, b.ToorishinnRangeKabe,
                     sizeof a.ToorishinnRangeKabe) == 0 &&
         std::memcmp(a.StoreyRange, b.StoreyRange, sizeof a.StoreyRange) == 0 &&
         a.ClosePairIndex == b.ClosePairIndex && a.ToorishinnOriginX == b.ToorishinnOriginX &&
         a.ToorishinnOriginY == b.ToorishinnOriginY &&
         sameNames(a.ToorishinnNameX, b.ToorishinnNameX) &&
         sameNames(a.ToorishinnNameY, b.ToorishinnNameY);
}

// A house opened anew, and what `vkcalc results` prints of the plan it
// shows, made when first asked for.
struct OpenedAnew {
  std::unique_ptr<Document> d;
  nlohmann::json dump;
  const nlohmann::json& Dump() {
    if (dump.is_null()) dump = vkcalc::DumpAllResults(*d, d->view.PlanMode);
    return dump;
  }
};

// Where the results of the plan `d` shows differ from those of the same
// house opened anew (every result array of `vkcalc results`, the grid
// values and the panel), or an empty text. The same bytes need no dump.
std::string DifferenceFrom(const Document& d, OpenedAnew& fresh) {
  if (std::memcmp(&d.results, &fresh.d->results, sizeof d.results) == 0 &&
      SameGridValues(d.grid, fresh.d->grid))
    return {};
  return FirstDifference(vkcalc::DumpAllResults(d, d.view.PlanMode), fresh.Dump());
}

// The house of `d` saved, then opened in a new document and computed as
// the window computes a house it opens, showing the plan and storey `d`
// shows.
OpenedAnew ReopenedHouse(const Document& d) {
  auto fresh = NewDocument();
  SilentUserInterface ui;
  EXPECT_TRUE(LoadHouseBytes(SaveDataFile(d), "house.tyc", *fresh, ui));
  fresh->view.EditStorey = d.view.EditStorey;
  ComputeOpenedHouse(*fresh, d.view.PlanMode, ui);
  return {std::move(fresh), {}};
}

void PaintShown(Document& d) {
  SilentUserInterface ui;
  RunSheetPaintCalculation(d, ui);
}

struct SweepHouse {
  std::string name;
  std::vector<uint8_t> bytes;
};

SweepHouse Built(std::string name, const std::function<void(Document&)>& build) {
  auto d = NewDocument();
  build(*d);
  return {std::move(name), SaveDataFile(*d)};
}

// The typical house under other settings: each switches a calculation on
// or off, or changes what a step writes.
SweepHouse TwoStoreysWith(std::string name, const std::function<void(Settings&)>& set) {
  return Built(std::move(name), [&](Document& d) {
    BuildTwoStoreyHouse(d);
    set(d.settings);
  });
}

std::vector<SweepHouse> SweepHouses() {
  std::vector<SweepHouse> houses = {
      Built("two storeys", BuildTwoStoreyHouse),
      Built("three storeys", BuildThreeStoreyHouse),
      Built("one storey", BuildAddedWallHouse),
      // A two-storey drawing whose plans count one storey.
      Built("two-storey drawing, one storey counted",
            [](Document& d) {
              BuildTwoStoreyHouse(d);
              for (int p = 0; p < PlanCount; ++p) d.model.TopStorey[p] = 0;
            }),
      TwoStoreysWith("wall quantity off", [](Settings& s) { s.OptionKaberyou = 0; }),
      TwoStoreysWith("general method", [](Settings& s) { s.ShindanHou = 2; }),
      TwoStoreysWith("weights by the building standard", [](Settings& s) { s.HitsuyouHouhou = 0; }),
      TwoStoreysWith("simple strength table", [](Settings& s) { s.HitsuyouHouhou = 3; }),
      TwoStoreysWith("snow and four-division",
                     [](Settings& s) {
                       s.SnowLoad = 1.0;
                       s.BalanceMode = 1;
                     }),
      TwoStoreysWith("2025 edition, pull-out by force",
                     [](Settings& s) {
                       s.Kaiteiban = 1;
                       s.HikinukiMethod = 1;
                     }),
  };
  const std::filesystem::path corpus =
      std::filesystem::path(VK_SOURCE_DIR) / "tests/fuzz/corpus/datafile";
  for (const char* seed : {"seed_empty_house", "seed_heights_not_entered", "seed_one_of_each_kind"}) {
    std::ifstream in(corpus / (std::string(seed) + ".tyc"), std::ios::binary);
    houses.push_back({seed, std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {})});
  }
  return houses;
}

void Open(Document& d, const SweepHouse& h, int plan) {
  SilentUserInterface ui;
  ASSERT_TRUE(LoadHouseBytes(h.bytes, h.name + ".tyc", d, ui)) << h.name;
  ShowPlan(d, plan);
}

// An order of n houses in which each follows each (itself too) exactly
// once: an Euler circuit of the complete directed graph with loops, n² + 1
// visits.
std::vector<int> EveryHouseAfterEveryHouse(int n) {
  std::vector<int> nextAfter(n, 0), path{0}, circuit;
  while (!path.empty()) {
    const int v = path.back();
    if (nextAfter[v] < n) {
      path.push_back(nextAfter[v]++);
    } else {
      circuit.push_back(v);
      path.pop_back();
    }
  }
  return {circuit.rbegin(), circuit.rend()};
}

// Each house after each other house in one document, every plan of the
// house before shown: the next house put in place as 戻る and 一括編集 put
// drawings back and 概要's OK puts settings in place (the results kept),
// then the plan shown painted, its results compared with the house's
// opened anew, then the house's other plans shown.
TEST(HouseAlone, EveryHouseAfterEveryOtherReadsAsOpenedAnew) {
  const std::vector<SweepHouse> houses = SweepHouses();
  const int n = static_cast<int>(houses.size());
  const std::vector<int> order = EveryHouseAfterEveryHouse(n);
  ASSERT_EQ(order.size(), static_cast<std::size_t>(n * n + 1));
  // The current state and a retrofit plan, which compares itself with the
  // current state.
  for (int plan : {0, 2}) {
    std::vector<std::unique_ptr<Document>> opened;
    std::vector<OpenedAnew> fresh;
    for (const SweepHouse& h : houses) {
      opened.push_back(NewDocument());
      Open(*opened.back(), h, plan);
      fresh.push_back(ReopenedHouse(*opened.back()));
    }
    auto d = NewDocument();
    for (std::size_t k = 0; k < order.size(); ++k) {
      const int b = order[k];
      const Document& house = *opened[b];
      SCOPED_TRACE("plan " + std::to_string(plan) + ": " + houses[b].name +
                   (k == 0 ? std::string() : " after " + houses[order[k - 1]].name));
      d->model = house.model;
      d->settings = house.settings;
      d->tables = house.tables;
      d->view = house.view;
      DeriveGaiyouValues(d->settings);
      PaintShown(*d);
      EXPECT_EQ(DifferenceFrom(*d, fresh[b]), "");
      for (int other : {2, 1, 0}) {
        if (other == plan) continue;
        ShowPlan(*d, other);
        PaintShown(*d);
      }
    }
  }
}

// ---- Changes made in place ---------------------------------------------

struct Step {
  const char* name;
  std::function<void(Document&)> change;
};

// As 概要's OK leaves a plan's storey count: the sheet on a storey the
// plan has.
Step Storeys(const char* name, int plan, int top) {
  return {name, [plan, top](Document& d) {
            d.model.TopStorey[plan] = top;
            ShowPlan(d, d.view.PlanMode);
          }};
}

// As 概要's OK leaves a setting.
Step Setting(const char* name, std::function<void(Settings&)> set) {
  return {name, [set = std::move(set)](Document& d) {
            set(d.settings);
            DeriveGaiyouValues(d.settings);
          }};
}

Step Copy(const char* name, int source, int destination, bool swap, bool withPlanData,
          int storeyMask = AllStoreys) {
  return {name, [=](Document& d) {
            PlanCopyRequest request;
            request.source = source;
            request.destination = destination;
            request.swap = swap;
            request.withPlanData = withPlanData;
            request.storeyMask = storeyMask;
            RunPlanCopy(d, request);
          }};
}

// An empty grid line inserted in the middle of the house's extent, half
// way across its cell, as the grid mode's click and its dialog do.
Step InsertLine(const char* name, int subMode) {
  return {name, [subMode](Document& d) {
            const int* r = d.grid.ToorishinnRange;
            const int x = (r[0] + r[1]) / 2 + 1, y = (r[2] + r[3]) / 2 + 1;
            SilentUserInterface ui;
            ASSERT_EQ(EditToorishinn(d, subMode, x, y, ui,
                                     [](AxisExchange& a) {
                                       a.AxisValue = a.AxisSpacing / 2;
                                       a.AxisResult = 1;
                                     }),
                      1);
          }};
}

Step Back() {
  return {"戻る", [](Document& d) { UndoBack(d); }};
}
Step Forward() {
  return {"進む", [](Document& d) { UndoForward(d); }};
}

// Runs `steps` in turn on the house `build` makes, shown on plan `plan`:
// after each the paint, and every result of the plan shown as the same
// house opened anew gives it.
void ExpectEachStepAsOpenedAnew(const std::function<void(Document&)>& build, int plan,
                                const std::vector<Step>& steps) {
  auto d = NewDocument();
  build(*d);
  ShowPlan(*d, plan);
  SilentUserInterface ui;
  ComputeOpenedHouse(*d, plan, ui);
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string("plan ") + std::to_string(plan) + ", after " + step.name);
    step.change(*d);
    PaintShown(*d);
    OpenedAnew fresh = ReopenedHouse(*d);
    EXPECT_EQ(DifferenceFrom(*d, fresh), "");
  }
}

TEST(HouseAlone, StoreyCountsChangedInPlace) {
  for (int plan : {0, 1}) {
    ExpectEachStepAsOpenedAnew(BuildThreeStoreyHouse, plan,
                               {Storeys("平屋", plan, 0), Storeys("３階建", plan, 2),
                                Storeys("２階建", plan, 1), Storeys("平屋", plan, 0),
                                Storeys("２階建", plan, 1), Storeys("３階建", plan, 2),
                                // The current state's count while a retrofit plan is shown.
                                Storeys("現況 平屋", 0, 0), Storeys("現況 ３階建", 0, 2)});
  }
}

TEST(HouseAlone, OverviewSwitchesChangedInPlace) {
  for (int plan : {0, 2}) {
    ExpectEachStepAsOpenedAnew(
        BuildTwoStoreyHouse, plan,
        {Setting("壁量計算 off", [](Settings& s) { s.OptionKaberyou = 0; }),
         Setting("壁量計算 on", [](Settings& s) { s.OptionKaberyou = 1; }),
         Setting("一般診断法", [](Settings& s) { s.ShindanHou = 2; }),
         Setting("精密診断法２", [](Settings& s) { s.ShindanHou = 0; }),
         Setting("検証法", [](Settings& s) { s.ShindanHou = 3; }),
         Setting("精密診断法１", [](Settings& s) { s.ShindanHou = 1; }),
         Setting("基準法", [](Settings& s) { s.HitsuyouHouhou = 0; }),
         Setting("簡易重量表", [](Settings& s) { s.HitsuyouHouhou = 1; }),
         Setting("簡易耐力表", [](Settings& s) { s.HitsuyouHouhou = 3; }),
         Setting("必要耐力表", [](Settings& s) { s.HitsuyouHouhou = 2; }),
         Setting("四分割法", [](Settings& s) { s.BalanceMode = 1; }),
         Setting("偏心率", [](Settings& s) { s.BalanceMode = 0; }),
         Setting("積雪 1m", [](Settings& s) { s.SnowLoad = 1.0; }),
         Setting("積雪 none", [](Settings& s) { s.SnowLoad = 0.0; }),
         Setting("2025", [](Settings& s) { s.Kaiteiban = 1; }),
         Setting("2012", [](Settings& s) { s.Kaiteiban = 0; }),
         Setting("引抜 by force", [](Settings& s) { s.HikinukiMethod = 1; }),
         Setting("引抜 none", [](Settings& s) { s.HikinukiMethod = 2; }),
         Setting("引抜 by N", [](Settings& s) { s.HikinukiMethod = 0; }),
         Setting("方法２", [](Settings& s) { s.Kouhou = 1; }),
         Setting("方法１", [](Settings& s) { s.Kouhou = 0; })});
  }
}

// The table editors' OK while the retrofit plan is shown: its joints and
// facings compare themselves with the current state's, whose classes the
// tables give.
TEST(HouseAlone, TablesChangedInPlace) {
  auto edit = [](const char* name, std::function<void(SpecTables&)> change) {
    return Step{name, [change = std::move(change)](Document& d) {
                  OutdateIfTablesChange(d, [&] { change(d.tables); });
                }};
  };
  ExpectEachStepAsOpenedAnew(
      BuildTwoStoreyHouse, 1,
      {edit("no joint holds anything",
            [](SpecTables& t) {
              for (SetsuRec& row : t.SetsuTable) row.Ta = 0;
            }),
       edit("every joint holds 30 kN",
            [](SpecTables& t) {
              for (SetsuRec& row : t.SetsuTable) row.Ta = 30;
            }),
       edit("facings stronger", [](SpecTables& t) {
         for (YousoRec& row : t.MenzaiTable) row.tairyoku *= 1.5;
       })});
}

// 一括編集 copies and swaps, with and without the plan data, and 戻る and
// 進む across them; a turn of the building between.
TEST(HouseAlone, PlanCopiesSwapsAndUndoInPlace) {
  auto oneStoreyRetrofit = [](Document& d) {
    BuildThreeStoreyHouse(d);
    d.model.TopStorey[2] = 0;
  };
  for (int plan : {0, 2}) {
    ExpectEachStepAsOpenedAnew(
        oneStoreyRetrofit, plan,
        {Copy("1F and 2F of 現況 into the one-storey 改修案２", 0, 2, false, false, 3),
         Copy("改修案２ swapped with 現況, plan data too", 2, 0, true, true),
         Back(), Back(), Forward(),
         Copy("改修案１ into 現況 with its plan data", 1, 0, false, true), Back(),
         Copy("改修案２ swapped with 改修案１, drawings only", 2, 1, true, false), Back(),
         Forward(), {"90° turn", RotateBuildingLeft}, Back(),
         InsertLine("an empty X line inserted", GS_InsertX),
         InsertLine("an empty Y line inserted", GS_InsertY), Back(), Forward(),
         Copy("1F of 現況 swapped with 改修案２", 0, 2, true, false, 1)});
  }
}

}  // namespace
}  // namespace vk::test
