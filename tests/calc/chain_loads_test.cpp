// The paint's calculation as a whole, for the results of the orderings,
// the node grid and the load step: one run is final, and computing one
// plan leaves the slices of the others as they were.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "calc/chain.h"
#include "calc/grid.h"
#include "support/calc_house.h"
#include "support/recording_ui.h"
#include "support/sample_houses.h"

namespace vk {
namespace {

using test::AddHashira;
using test::AddKabe;
using test::AddYukaRect;
using test::AddYukaTri;

// A two-storey house on a 0.91 m grid with columns, walls (one sloping),
// floors, a roof, a balcony and a triangle, in every plan.
void BuildHouse(Document& d) {
  for (int p = 0; p < 3; ++p) {
    d.model.TopStorey[p] = 1;
    for (int s = 0; s < 2; ++s) {
      const int w = 10 - 2 * s + p;  // plans differ in width
      for (int x = 2; x <= 2 + w; x += 2)
        for (int y = 2; y <= 10; y += 4) AddHashira(d, p, s, x, y, s == 0 ? 1 : 2).setsu = 5;
      AddKabe(d, p, s, 2, 2, 2 + w, 2);
      AddKabe(d, p, s, 2, 10, 2 + w, 10);
      AddKabe(d, p, s, 2, 2, 2, 10);
      AddKabe(d, p, s, 2 + w, 10, 2 + w, 2);
      AddKabe(d, p, s, 4, 6, 6, 8);
      AddYukaRect(d, p, s, 2, 2, 2 + w, 10, s == 0 ? 0 : 3);
      AddYukaRect(d, p, s, 2 + w, 4, 4 + w, 6, 17);
      AddYukaTri(d, p, s, 2, 10, 6, 10, 2, 13, 14);
    }
  }
  d.settings.SnowLoad = 0.26;
}

// The arrays these steps write, copied as bytes.
std::vector<unsigned char> Snapshot(const Results& r) {
  std::vector<unsigned char> out;
  auto add = [&](const auto& a) {
    const auto* b = reinterpret_cast<const unsigned char*>(&a);
    out.insert(out.end(), b, b + sizeof a);
  };
  add(r.NodeGrid);
  add(r.NodeSujiGrid);
  add(r.HashiraOrder);
  add(r.KabeListX);
  add(r.KabeListY);
  add(r.KabeListLineX);
  add(r.KabeListLineY);
  add(r.KabeListCountX);
  add(r.KabeListCountY);
  add(r.YukaElemCalc);
  add(r.ShindanYukamen);
  add(r.HitsuyouYukamen);
  add(r.YukamenAuto);
  add(r.YukaJuuryouSnow);
  add(r.JushinMenseki);
  add(r.JuuryouYaneMenseki);
  add(r.JuuryouKabeMenseki);
  add(r.JuuryouYukaMenseki);
  add(r.YonbunLineX);
  add(r.YonbunLineY);
  add(r.ShindanYukamenRegion);
  add(r.YukamenRegionAuto);
  add(r.SaidaiKukeiFlag);
  add(r.TanpenLength);
  add(r.TanpenFactor);
  add(r.QrPerArea);
  add(r.QrPerAreaSnow);
  add(r.KaberyouPerArea);
  add(r.HitsuyouTairyokuSnow);
  add(r.HitsuyouKaberyou);
  add(r.HitsuyouKaberyouRegion);
  add(r.RfFactors);
  add(r.KaidakaFactor);
  add(r.KaiJuuryou);
  add(r.AlphaI);
  add(r.AiFactor);
  add(r.CiFactor);
  add(r.PeriodT);
  add(r.RtFactor);
  return out;
}

TEST(ChainLoads, ASecondRunChangesNothing) {
  for (int method : {1, 2, 3}) {
    for (int jushin : {0, 1}) {
      auto d = test::MakeDocument();
      BuildHouse(*d);
      d->settings.HitsuyouHouhou = method;
      d->settings.JushinMode = jushin;
      test::RecordingUi ui;
      RunSheetPaintCalculation(*d, ui);
      const auto first = Snapshot(d->results);
      RunSheetPaintCalculation(*d, ui);
      EXPECT_TRUE(Snapshot(d->results) == first) << "method " << method << " mode " << jushin;
      // And the second run saw the same house: storeys were computed.
      EXPECT_GT(d->results.HitsuyouYukamen[0][1], 0.0);
      EXPECT_EQ(d->results.KabeListCountX[0][0], 4);  // two walls, the sloping one twice
    }
  }
}

TEST(ChainLoads, ComputingOnePlanLeavesTheOtherPlansSlices) {
  auto d = test::MakeDocument();
  BuildHouse(*d);
  test::RecordingUi ui;
  // The current state computed first, as a retrofit plan needs it: its
  // records are the house's and are not computed again.
  RunSheetPaintCalculation(*d, ui);
  // Mark every slice of the arrays that only the plan shown rewrites.
  Results& r = d->results;
  for (int p : {0, 2}) {
    for (int s = 0; s < 3; ++s) {
      r.NodeGrid[p][s][4][2] = 12345;
      r.HashiraOrder[p][s][0] = 12345;
      r.KabeListCountX[p][s] = 12345;
      for (int k = 0; k < 5; ++k) {
        r.QrPerArea[k][p][s] = 12345;
        r.HitsuyouTairyoku[k][p][s] = 12345;
        r.HitsuyouKaberyou[k][p][s] = 12345;
      }
    }
  }
  d->view.PlanMode = 1;
  RunSheetPaintCalculation(*d, ui);
  for (int p : {0, 2}) {
    for (int s = 0; s < 3; ++s) {
      EXPECT_EQ(r.NodeGrid[p][s][4][2], 12345);
      EXPECT_EQ(r.HashiraOrder[p][s][0], 12345);
      EXPECT_EQ(r.KabeListCountX[p][s], 12345);
      for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(r.QrPerArea[k][p][s], 12345);
        EXPECT_EQ(r.HitsuyouTairyoku[k][p][s], 12345);
        EXPECT_EQ(r.HitsuyouKaberyou[k][p][s], 12345);
      }
    }
  }
  // Plan 1 itself was computed; the load sums of every plan were.
  EXPECT_NE(r.NodeGrid[1][0][4][2], 0);
  EXPECT_GT(r.HitsuyouTairyoku[0][1][0], 0.0);
  EXPECT_GT(r.ShindanYukamen[0][0], 0.0);
  EXPECT_GT(r.ShindanYukamen[2][1], 0.0);
}

// The load step clears the line arrays only where earlier runs wrote: after
// a larger house on other lines has been computed in every plan, a paint of
// a smaller house leaves in them what a paint of it in a new document does.
TEST(ChainLoads, ARunAfterALargerHouseLeavesTheLineArraysOfANewDocument) {
  auto fresh = test::MakeDocument();
  test::BuildTwoStoreyHouse(*fresh);
  fresh->view.PlanMode = 1;
  test::Paint(*fresh);

  auto d = test::MakeDocument();
  test::BuildCapacityHouse(*d);
  for (int p : {0, 2, 1}) {
    d->view.PlanMode = p;
    test::Paint(*d);
  }
  auto house = test::MakeDocument();
  test::BuildTwoStoreyHouse(*house);
  d->model = house->model;
  d->settings = house->settings;
  test::Paint(*d);

  const Results& a = d->results;
  const Results& b = fresh->results;
  EXPECT_EQ(std::memcmp(a.YukaAxisLoad, b.YukaAxisLoad, sizeof a.YukaAxisLoad), 0);
  EXPECT_EQ(std::memcmp(a.YukaAxisSum, b.YukaAxisSum, sizeof a.YukaAxisSum), 0);
  // The demand and stiffness blocks of every plan; the snow blocks of the
  // plans not shown keep what their own last paint left.
  for (int block : {0, 1, 4, 5})
    EXPECT_EQ(std::memcmp(a.LineForce[block], b.LineForce[block], sizeof a.LineForce[block]), 0)
        << block;
  // The house was computed.
  EXPECT_GT(b.YukaAxisSum[0][1][0][55], 0.0);
  EXPECT_NE(b.LineForce[0][1][0][50][0], 0.0);
}

TEST(ChainLoads, PaintRebuildsTheOriginsBeforeTheCentreOfGravity) {
  auto d = test::MakeDocument();
  test::UseGrid(*d);
  test::RecordingUi ui;
  // Floor 4..8 x 3..5: origin lines X 4 and Y 5 (the bottom of the extent).
  AddYukaRect(*d, 0, 0, 4, 3, 8, 5, 0);
  d->settings.JushinMode = 1;
  RunSheetPaintCalculation(*d, ui);
  EXPECT_EQ(d->grid.ToorishinnOriginX, 4);
  EXPECT_EQ(d->grid.ToorishinnOriginY, 5);
  EXPECT_NEAR(d->results.JushinX[0][0], 2.0, 1e-12);
  EXPECT_NEAR(d->results.JushinY[0][0], 1.0, 1e-12);
}

TEST(ChainLoads, OpenFilePassBuildsTheCurrentStatesNodeGrid) {
  auto d = test::MakeDocument();
  test::UseGrid(*d);
  AddHashira(*d, 0, 0, 3, 3);
  AddHashira(*d, 1, 0, 5, 5);
  CheckToorishinn(*d);
  d->view.PlanMode = 1;
  RunOpenFileCurrentStatePass(*d);
  EXPECT_EQ(d->view.PlanMode, 1);
  EXPECT_EQ(d->results.NodeGrid[0][0][3][3], -1);
  EXPECT_EQ(d->results.NodeGrid[1][0][5][5], 0);
}

}  // namespace
}  // namespace vk
