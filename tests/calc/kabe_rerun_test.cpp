// The per-wall results are final after one run of the chain: a second run
// changes nothing, and one run on a document holding whatever an earlier
// house or run left gives what one run on a fresh document gives.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "calc/chain.h"
#include "support/calc_house.h"
#include "support/house.h"
#include "support/recording_ui.h"
#include "support/sample_houses.h"
#include "support/wall_tables.h"

namespace vk {
namespace {

// One parameter of the rerun suite: build fills a document made by Make, and sample sends Make
// down the path that gives the house no shared wall tables, grid or KisoClass of its own.
struct House {
  std::string name;
  std::function<void(Document&)> build;
  bool sample = false;  // a sample house that sets its own tables and grid
};

// Lets gtest name a failing parameter by its house name instead of dumping the struct's bytes.
void PrintTo(const House& h, std::ostream* os) { *os << h.name; }

// Adds a column node at every grid point of the inclusive rectangle x1..x2 × y1..y2. Equal x1 and
// x2, or equal y1 and y2, gives one line of nodes; row is passed through as the last argument of
// AddColumnNode.
void Columns(Document& d, int plan, int storey, int x1, int y1, int x2, int y2, int row = 2) {
  for (int x = x1; x <= x2; ++x)
    for (int y = y1; y <= y2; ++y) test::AddColumnNode(d, plan, storey, x, y, 1, row);
}

// Returns the new record so a caller can set further fields, such as braceCross, in the same
// expression.
KabeRec& Braced(Document& d, int plan, int storey, int x1, int y1, int x2, int y2) {
  KabeRec& k = test::AddKabe(d, plan, storey, x1, y1, x2, y2);
  k.braceKind = 5;
  k.braceEnd = 3;
  return k;
}

// Both sides get the same facing row and height, so facingHeight is the only input that differs
// between the windows of a house.
KabeRec& Window(Document& d, int plan, int storey, int x1, int y1, int x2, int y2,
                double facingHeight) {
  KabeRec& k = test::AddKabe(d, plan, storey, x1, y1, x2, y2);
  k.opening = 1;
  k.facingRowA = k.facingRowB = 3;
  k.facingHeightA = k.facingHeightB = facingHeight;
  return k;
}

// A box of walls on the grid lines 0..4 × 0..3 with windows and a door.
void Box(Document& d, int plan, int storey) {
  Columns(d, plan, storey, 0, 0, 4, 0);
  Columns(d, plan, storey, 0, 3, 4, 3);
  Columns(d, plan, storey, 0, 1, 0, 2);
  Columns(d, plan, storey, 4, 1, 4, 2);
  Braced(d, plan, storey, 0, 0, 1, 0);
  Window(d, plan, storey, 1, 0, 3, 0, 1.35);
  // The start x is greater than the end x here, so the chain also meets a wall entered against the
  // axis direction, as on the right-hand side below.
  Braced(d, plan, storey, 4, 0, 3, 0);
  Braced(d, plan, storey, 0, 3, 2, 3).braceCross = 1;
  test::AddKabe(d, plan, storey, 2, 3, 3, 3).opening = 2;
  test::AddKabe(d, plan, storey, 3, 3, 4, 3).facingRowA = 21;
  Braced(d, plan, storey, 0, 0, 0, 3);
  test::AddKabe(d, plan, storey, 4, 3, 4, 0).mudRow = 4;
  // One rectangular floor over the whole box, corner to corner.
  test::AddYukaRect(d, plan, storey, 0, 0, 4, 3, 0);
}

const std::vector<House>& Houses() {
  // Built once on first call and shared by the suite instantiation and by the standalone test,
  // which picks index 1; reordering this list changes the house that test uses.
  static const std::vector<House> houses = {
      {"one_storey_2012_snow",
       [](Document& d) {
         // With TopStorey 0, WallResults reads walls and storey sums of storey 0 only.
         d.model.TopStorey[0] = 0;
         d.settings.SnowLoad = 0.26 * 1.5;
         Box(d, 0, 0);
       }},
      {"two_storeys_building_standard",
       [](Document& d) {
         d.settings.HitsuyouHouhou = 0;
         Box(d, 0, 0);
         Box(d, 0, 1);
         YagiriRec g{};
         // Comma-separated assignments fill the record in one statement.
         g.x1 = 0, g.y1 = 0, g.x2 = 4, g.y2 = 0, g.weightClass = 1, g.slope = 0.5, g.height = 0.2;
         d.model.Yagiri.Append(0, 1, g);
       }},
      {"two_storeys_building_standard_odd_centre_mode",
       [](Document& d) {
         d.settings.HitsuyouHouhou = 0;
         d.settings.JushinMode = 7;
         Box(d, 0, 0);
         Box(d, 0, 1);
       }},
      {"edition_2025_strength_bounds",
       [](Document& d) {
         d.settings.Kaiteiban = 1;
         d.model.TopStorey[0] = 0;
         Columns(d, 0, 0, 0, 0, 8, 0);
         test::AddKabe(d, 0, 0, 0, 0, 1, 0).braceKind = 3;  // 1.6 kN/m
         Window(d, 0, 0, 1, 0, 2, 0, 1.35);                 // 3.12 in a bounded run
         Braced(d, 0, 0, 2, 0, 3, 0);                       // 3.2
         Window(d, 0, 0, 3, 0, 4, 0, 0.8);                  // below 0.7: nothing
         test::AddKabe(d, 0, 0, 4, 0, 5, 0).braceKind = 3;
         Window(d, 0, 0, 5, 0, 7, 0, 2.0);
         Braced(d, 0, 0, 7, 0, 8, 0);
       }},
      {"general_method_2025_strength_bounds",
       // The window's table strength (0.6) lies below the bearing walls but
       // its element strength (6.24) above: no run of the chain may count
       // it one way on one paint and the other way on the next.
       [](Document& d) {
         d.settings.Kaiteiban = 1;
         d.settings.ShindanHou = 2;
         d.model.TopStorey[0] = 0;
         Columns(d, 0, 0, 0, 0, 3, 0);
         test::AddKabe(d, 0, 0, 0, 0, 1, 0).braceKind = 3;
         Window(d, 0, 0, 1, 0, 2, 0, 2.7);
         test::AddKabe(d, 0, 0, 2, 0, 3, 0).braceKind = 3;
       }},
      {"retrofit_plan_2025_joints",
       [](Document& d) {
         // PlanMode 1 makes plan 1 the one that PresetLoads, Dirty and WallResults work on,
         // matching the Box(d, 1, …) calls and TopStorey[1].
         d.view.PlanMode = 1;
         d.model.TopStorey[1] = 1;
         d.settings.Kaiteiban = 1;
         d.settings.ShindanHou = 2;
         Box(d, 1, 0);
         Box(d, 1, 1);
         // Both ends 接合部Ⅱ⁺ strength (rows 3 and 7).
         d.results.NodeGrid[1][0][0][0] = 1 + 4 * 3;
         d.results.NodeGrid[1][0][1][0] = 1 + 4 * 7;
         // The column records get the same rows as the node-grid entries above, so the two sources
         // agree for columns 0 and 1.
         d.model.Hashira.rec[1][0][0].setsu = 3;
         d.model.Hashira.rec[1][0][1].setsu = 7;
       }},
      {"sloping_and_zero_length",
       [](Document& d) {
         d.model.TopStorey[0] = 0;
         // A full 5 × 5 block of nodes, so the diagonal walls below end on existing nodes.
         Columns(d, 0, 0, 0, 0, 4, 4);
         // A second node at (0,0) on top of the one Columns placed, with 2 where Columns passes 1.
         test::AddColumnNode(d, 0, 0, 0, 0, 2, 2);
         Braced(d, 0, 0, 0, 0, 2, 2);
         Window(d, 0, 0, 2, 2, 3, 3, 1.35);
         Braced(d, 0, 0, 3, 3, 4, 4);
         // Two walls of zero length at the same point, one with an opening and one without.
         test::AddKabe(d, 0, 0, 2, 2, 2, 2).opening = 1;
         test::AddKabe(d, 0, 0, 2, 2, 2, 2);
         // A sloping wall whose run is 1 in x and 2 in y, not at 45 degrees.
         Braced(d, 0, 0, 0, 4, 1, 2);
         YukaTriRec t{};
         t.x1 = 0, t.y1 = 0, t.x2 = 4, t.y2 = 4, t.x3 = 0, t.y3 = 4;
         d.model.YukaTri.Append(0, 0, t);
       }},
      {"sample_two_storey_2025_building_standard",
       [](Document& d) {
         // Because sample is true, Make runs this build without FillWallTables, UseGrid or
         // KisoClass, then calls PrepareGrid.
         test::BuildTwoStoreyHouse(d);
         d.settings.Kaiteiban = 1;
         d.settings.HitsuyouHouhou = 0;
         d.settings.SnowLoad = 0.26 * 2.0;
       },
       true},
      {"sample_two_storey_retrofit_general_2025",
       [](Document& d) {
         test::BuildTwoStoreyHouse(d);
         d.view.PlanMode = 1;
         d.settings.Kaiteiban = 1;
         d.settings.ShindanHou = 2;
       },
       true},
  };
  return houses;
}

// The roof and floor weights the load step leaves at the start of every
// run (the load step clears and refills them itself).
void PresetLoads(Document& d) {
  // Every plan and storey is zeroed first, then only storeys 0 and 1 of the shown plan get
  // weights; all other plans keep zeros.
  Results& r = d.results;
  for (int p = 0; p < PlanCount; ++p) {
    for (int s = 0; s < StoreyCount; ++s) {
      r.YukaJuuryou[p][s] = r.YukaJuuryouSnow[p][s] = 0;
      r.YukaJuuryouMomentX[p][s] = r.YukaJuuryouMomentY[p][s] = 0;
      r.YukaJuuryouMomentSnowX[p][s] = r.YukaJuuryouMomentSnowY[p][s] = 0;
    }
  }
  const int p = d.view.PlanMode;
  r.YukaJuuryou[p][0] = 20000, r.YukaJuuryou[p][1] = 15000;
  // The snow weight of storey 1 (25000) is larger than its plain weight (15000), so snow and plain
  // results can differ.
  r.YukaJuuryouSnow[p][0] = 20000, r.YukaJuuryouSnow[p][1] = 25000;
  r.YukaJuuryouMomentX[p][0] = 40000, r.YukaJuuryouMomentY[p][0] = 30000;
  r.YukaJuuryouMomentX[p][1] = 30000, r.YukaJuuryouMomentY[p][1] = 22500;
}

// For ordinary houses the tables, the 1.0 grid and KisoClass 1 are set before build so a build can
// override them; PrepareGrid always runs last, once walls and columns exist.
std::unique_ptr<Document> Make(const House& h) {
  auto d = test::MakeDocument();
  if (h.sample) {
    h.build(*d);
    test::PrepareGrid(*d);
    return d;
  }
  test::FillWallTables(d->tables);
  test::UseGrid(*d, 1.0);
  d->settings.KisoClass = 1;
  h.build(*d);
  test::PrepareGrid(*d);
  return d;
}

void Paint(Document& d, UserInterface& ui) {
  // Restoring the weights before every chain run means each run in these tests starts from the
  // same loads, whatever the previous run wrote there.
  PresetLoads(d);
  RunCalculationChain(d, ui);
}

// Everything this part of the calculation writes for the plan shown.
std::vector<double> WallResults(const Document& d) {
  std::vector<double> v;
  const Results& r = d.results;
  const int p = d.view.PlanMode;
  const int top = d.model.TopStorey[p];
  // The centre, weight and required-strength values are only collected under HitsuyouHouhou 0, the
  // building-standard method.
  const bool kijunHou = d.settings.HitsuyouHouhou == 0;
  for (int s = 0; s <= top; ++s) {
    for (int w = 0; w < d.model.Kabe.Count(p, s); ++w) {
      // Case 0 carries the per-wall geometry and flags; every case then adds its own strengths and
      // 8 snow values below.
      const KabePropRec& z = r.KabeProp[p][s][w][0];
      for (double x :
           {double(z.UekaiYukaFlag), double(z.KabeClass), double(z.SetsuClass),
            double(z.KisoClassKabe), double(z.YousoFlag), z.NagasaX, z.NagasaY, z.KabeNagasa,
            z.NagasaEff, z.RenzokuNagasa, z.KabeDx, z.KabeDy, z.KabeDx2, z.KabeDy2, z.KaikouKeisuu,
            double(z.MenzaiCountL), double(z.MenzaiCountR), double(z.KaikouRenzokuMode)})
        v.push_back(x);
      if (kijunHou) {
        v.push_back(z.KabeChuushinX);
        v.push_back(z.KabeChuushinY);
        v.push_back(z.KabeJuuryou);
      }
      for (int c = 0; c < WallCaseCount; ++c) {
        const KabePropRec& k = r.KabeProp[p][s][w][c];
        for (double x :
             {double(k.TairyokuBand), double(k.TairyokuBandReport), k.KijunTairyoku, k.KijunGousei,
              k.RekkaTeigen, k.SetsuTeigen, k.TeigenTairyoku, k.TeigenGousei, k.TeigenKeisuu,
              k.TairyokuX, k.TairyokuY, k.GouseiX, k.GouseiY, k.Bairitsu, k.KaberyouX, k.KaberyouY})
          v.push_back(x);
        for (int i = 0; i < 8; ++i) v.push_back(r.KabePropSnow[p][s][w][c][i]);
      }
    }
    // The count is pushed as well as the segments, so differing counts show even when the listed
    // segments match; KabeSegmentCount has no plan index.
    v.push_back(r.KabeSegmentCount[s]);
    for (int i = 0; i < r.KabeSegmentCount[s]; ++i)
      for (int f = 0; f < 5; ++f) v.push_back(r.KabeSegment[p][s][i][f]);
    for (int side = 0; side < 4; ++side) {
      v.push_back(r.GaishuKabeLength[side][p][s]);
      v.push_back(r.GaishuMukaikouLength[side][p][s]);
      for (int i = 0; i < KabeSegmentMax; ++i) {
        v.push_back(r.GaishuKabeExtent[side][p][s][i]);
        v.push_back(r.GaishuKabeOpening[side][p][s][i]);
      }
    }
  }
  // Columns are read on every storey and slot up to StoreyCount and HashiraMax, not only up to
  // top, so stale values above the top storey also count.
  for (int s = 0; s < StoreyCount; ++s) {
    for (int h = 0; h < HashiraMax; ++h) {
      v.push_back(r.HashiraResult[p][s][h].SetsuKabeX);
      v.push_back(r.HashiraResult[p][s][h].SetsuKabeY);
      v.push_back(r.HashiraResultSnow[p][s][h].SetsuKabeX);
      v.push_back(r.HashiraResultSnow[p][s][h].SetsuKabeY);
    }
  }
  if (kijunHou) {
    for (int s = 0; s <= top; ++s) {
      for (double x :
           {r.YukaJuuryou[p][s], r.YukaJuuryouSnow[p][s], r.JushinX[p][s], r.JushinY[p][s],
            r.JushinSnowX[p][s], r.KaiJuuryou[p][s], r.AlphaI[p][s], r.AiFactor[p][s],
            r.CiFactor[p][s], r.HitsuyouTairyoku[0][p][s], r.HitsuyouTairyokuSnow[0][p][s]})
        v.push_back(x);
    }
    v.push_back(r.RtFactor[p]);
    v.push_back(r.PeriodT[p]);
  }
  return v;
}

// What an earlier house or run may have left in the arrays this part
// reads back.
void Dirty(Document& d) {
  Results& r = d.results;
  const int p = d.view.PlanMode;
  // Non-zero byte fills over the shown plan's wall records; KabeSegment is filled whole, across
  // all plans.
  std::memset(static_cast<void*>(r.KabeProp[p]), 0x5a, sizeof(r.KabeProp[p]));
  std::memset(static_cast<void*>(r.KabePropSnow[p]), 0x5a, sizeof(r.KabePropSnow[p]));
  std::memset(static_cast<void*>(r.KabeSegment), 0x33, sizeof(r.KabeSegment));
  // Any code that read this count before rewriting it would walk 17 stale segments.
  for (auto& n : r.KabeSegmentCount) n = 17;
  for (int s = 0; s < StoreyCount; ++s) {
    for (int h = 0; h < HashiraMax; ++h) {
      r.HashiraResult[p][s][h].SetsuKabeX = r.HashiraResult[p][s][h].SetsuKabeY = 99;
      r.HashiraResultSnow[p][s][h].SetsuKabeX = r.HashiraResultSnow[p][s][h].SetsuKabeY = 99;
    }
    for (int b = 0; b < 5; ++b)
      r.HitsuyouTairyoku[b][p][s] = r.HitsuyouTairyokuSnow[b][p][s] = 1234.5;
    r.JushinX[p][s] = r.JushinY[p][s] = 77;
    for (int side = 0; side < 4; ++side) {
      r.GaishuKabeLength[side][p][s] = 55;
      for (int i = 0; i < KabeSegmentMax; ++i)
        r.GaishuKabeExtent[side][p][s][i] = r.GaishuKabeOpening[side][p][s][i] = 9;
    }
  }
}

class KabeRerun : public ::testing::TestWithParam<House> {};

TEST_P(KabeRerun, SecondRunChangesNothing) {
  auto d = Make(GetParam());
  test::RecordingUi ui;
  Paint(*d, ui);
  const std::vector<double> first = WallResults(*d);
  Paint(*d, ui);
  EXPECT_EQ(WallResults(*d), first);
  // Comes after the comparison but still fails the test if nothing was collected, so an empty pair
  // of vectors cannot pass.
  ASSERT_GT(first.size(), 0u);
}

TEST_P(KabeRerun, OneRunOnWhatEarlierRunsLeftEqualsOneRunOnAFreshDocument) {
  test::RecordingUi ui;
  // Both documents come from the same house; only the second gets Dirty before its first run.
  auto fresh = Make(GetParam());
  Paint(*fresh, ui);
  auto dirty = Make(GetParam());
  Dirty(*dirty);
  Paint(*dirty, ui);
  EXPECT_EQ(WallResults(*dirty), WallResults(*fresh));
  // And what many runs settle to.
  for (int i = 0; i < 4; ++i) Paint(*dirty, ui);
  EXPECT_EQ(WallResults(*dirty), WallResults(*fresh));
}

TEST(KabeRerunKijunHou, LineDemandsReadThisRunsRequiredStrength) {
  // With the building-standard method the storey's Qr is known when the
  // per-wall step ends, before the line demands of the same step use it.
  test::RecordingUi ui;
  // Index 1 is two_storeys_building_standard; the chain steps are called one by one in chain order
  // so the values can be caught between steps.
  auto d = Make(Houses()[1]);
  Dirty(*d);
  PresetLoads(*d);
  SortHashiraByNode(*d);
  UpdateNodeGrid(*d);
  CalcHitsuyouTairyoku(*d, ui);
  SortKabeByLine(*d);
  CalcGoushinHenshin(*d);
  // Required strengths as they stand once CalcGoushinHenshin has run; the three later steps must
  // leave them exactly unchanged.
  const double qr0 = d->results.HitsuyouTairyoku[0][0][0];
  const double qr1 = d->results.HitsuyouTairyoku[0][0][1];
  const double qs1 = d->results.HitsuyouTairyokuSnow[0][0][1];
  CalcHashiraHikinuki(*d);
  CalcTeigenKeisuu(*d);
  CalcKabeJuuryouAi(*d, ui);
  // Shows CalcHitsuyouTairyoku overwrote the Dirty fill on storey 0, and gave storey 1 a positive
  // value.
  EXPECT_NE(qr0, 1234.5);
  EXPECT_GT(qr1, 0.0);
  EXPECT_EQ(d->results.HitsuyouTairyoku[0][0][0], qr0);
  EXPECT_EQ(d->results.HitsuyouTairyoku[0][0][1], qr1);
  EXPECT_EQ(d->results.HitsuyouTairyokuSnow[0][0][1], qs1);
}

// Each case is named after its house, so house names must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Houses, KabeRerun, ::testing::ValuesIn(Houses()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vk
