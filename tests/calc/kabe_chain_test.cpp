// Zoning outline, wall classes, outer-side spans and the walks along
// collinear walls, on small layouts worked by hand.
#include "calc/kabe_chain.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "wall_fixture.h"

namespace vk {
namespace {

using Seg = std::array<int, 4>;

// A segment with its ends in a fixed order, so lists compare as sets.
Seg Norm(const int32_t* s) {
  Seg a{s[0], s[1], s[2], s[3]};
  if (std::make_pair(a[0], a[1]) > std::make_pair(a[2], a[3])) {
    std::swap(a[0], a[2]);
    std::swap(a[1], a[3]);
  }
  return a;
}

std::set<Seg> Outline(const Document& d, int storey = 0) {
  std::set<Seg> out;
  for (int i = 0; i < d.results.KabeSegmentCount[storey]; ++i)
    out.insert(Norm(d.results.KabeSegment[d.view.PlanMode][storey][i]));
  return out;
}

using ZoningTest = test::WallHouse;

TEST_F(ZoningTest, TwoRectanglesSharingAnEdgeGiveOneOutline) {
  test::AddYukaRect(d(), 0, 0, 0, 0, 4, 3, 0);
  test::AddYukaRect(d(), 0, 0, 4, 0, 8, 3, 3);  // a roof counts as well
  Wall(0, 0, 4, 0);                             // on the outline
  Wall(4, 0, 4, 3);                             // on the shared edge: inside
  Run();
  // The shared edge x = 4 belongs to neither; the edges on grid line 0
  // stay.
  const std::set<Seg> expected = {{0, 0, 8, 0}, {0, 3, 8, 3}, {0, 0, 0, 3}, {8, 0, 8, 3}};
  EXPECT_EQ(Outline(d()), expected);
  EXPECT_EQ(r().KabeSegmentCount[0], 4);
  EXPECT_EQ(P(0).KabeClass, 0);
  EXPECT_EQ(P(1).KabeClass, 8);
  // The fifth int stays 0.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(r().KabeSegment[0][0][i][4], 0);
}

TEST_F(ZoningTest, AreasOfOtherKindsAndOutsideAreasGiveNoEdges) {
  test::AddYukaRect(d(), 0, 0, 0, 0, 2, 2, 2);   // balcony
  test::AddYukaRect(d(), 0, 0, 3, 0, 5, 2, 10);  // eaves
  test::AddYukaRect(d(), 0, 0, 6, 0, 8, 2, 6);   // largest rectangle
  YukaRectRec& out = test::AddYukaRect(d(), 0, 0, 9, 0, 11, 2, 0);
  out.outside = 1;
  Run();
  EXPECT_TRUE(Outline(d()).empty());
}

TEST_F(ZoningTest, WallClassesByOpeningAndPlace) {
  test::AddYukaRect(d(), 0, 0, 0, 0, 6, 4, 0);
  Opening(1, 0, 0, 2, 0);  // 窓 on the outline
  Opening(2, 3, 0, 5, 0);  // 戸 on the outline
  Opening(3, 0, 4, 2, 4);  // 全開口 on the outline
  Opening(1, 1, 1, 3, 1);  // 窓 inside
  Opening(2, 1, 2, 3, 2);  // 戸 inside
  Opening(3, 1, 3, 3, 3);  // 全開口 inside
  Wall(0, 0, 0, 4);        // 無開口 on the outline
  Wall(5, 1, 5, 3);        // 無開口 inside
  // Walls standing out of the areas become outline themselves.
  Wall(10, 0, 10, 3);
  Wall(6, 1, 9, 1);  // from the area's edge (inside) to outside
  Run();
  // Runs without bearing walls keep their length band: 2 m → +1.
  EXPECT_EQ(P(0).KabeClass, 2);
  EXPECT_EQ(P(1).KabeClass, 5);
  EXPECT_EQ(P(2).KabeClass, 7);
  EXPECT_EQ(P(3).KabeClass, 10);
  EXPECT_EQ(P(4).KabeClass, 13);
  EXPECT_EQ(P(5).KabeClass, 15);
  EXPECT_EQ(P(6).KabeClass, 0);
  EXPECT_EQ(P(7).KabeClass, 8);
  EXPECT_EQ(P(8).KabeClass, 0);
  EXPECT_EQ(P(9).KabeClass, 0);
  EXPECT_TRUE(Outline(d()).count({10, 0, 10, 3}));
  EXPECT_TRUE(Outline(d()).count({6, 1, 9, 1}));
}

TEST_F(ZoningTest, TrianglesShareTheirSlopingEdge) {
  // Two triangles making a square: the common diagonal disappears.
  YukaTriRec a{};
  a.x1 = 0, a.y1 = 0, a.x2 = 4, a.y2 = 0, a.x3 = 0, a.y3 = 4, a.specCode = 0;
  d().model.YukaTri.Append(0, 0, a);
  YukaTriRec b{};
  b.x1 = 4, b.y1 = 0, b.x2 = 4, b.y2 = 4, b.x3 = 0, b.y3 = 4, b.specCode = 0;
  d().model.YukaTri.Append(0, 0, b);
  Wall(1, 1, 2, 1);  // inside the first triangle
  Wall(2, 2, 3, 3);  // from the diagonal (inside) to inside the second
  Wall(1, 3, 3, 1);  // on the diagonal: inside, on no outline edge
  Run();
  const std::set<Seg> expected = {{0, 0, 4, 0}, {4, 0, 4, 4}, {0, 4, 4, 4}, {0, 0, 0, 4}};
  EXPECT_EQ(Outline(d()), expected);
  EXPECT_EQ(P(0).KabeClass, 8);
  EXPECT_EQ(P(1).KabeClass, 8);
  EXPECT_EQ(P(2).KabeClass, 8);
}

TEST_F(ZoningTest, OverlappingSlopingEdgesKeepWhatOnlyOneCovers) {
  // Hypotenuses (2,6)-(6,2) and (4,4)-(8,0) on the line x + y = 8 overlap
  // from (4,4) to (6,2).
  YukaTriRec a{};
  a.x1 = 2, a.y1 = 6, a.x2 = 6, a.y2 = 2, a.x3 = 2, a.y3 = 2, a.specCode = 3;
  d().model.YukaTri.Append(0, 0, a);
  YukaTriRec b{};
  b.x1 = 4, b.y1 = 4, b.x2 = 8, b.y2 = 0, b.x3 = 8, b.y3 = 4, b.specCode = 3;
  d().model.YukaTri.Append(0, 0, b);
  Run();
  const std::set<Seg> expected = {{2, 6, 4, 4}, {6, 2, 8, 0}, {2, 2, 6, 2},
                                  {2, 2, 2, 6}, {8, 0, 8, 4}, {4, 4, 8, 4}};
  EXPECT_EQ(Outline(d()), expected);
}

TEST_F(ZoningTest, OverlappingAndTouchingStraightEdges) {
  // Horizontal edges on y = 0: 0-4 and 2-6 overlap → 0-2 and 4-6;
  // vertical edges on x = 9: 0-2 and 2-5 touch → 0-5; 0-5 inside 0-5 of
  // a copy: gone.
  Wall(0, 0, 4, 0);
  Wall(2, 0, 6, 0);
  Wall(9, 0, 9, 2);
  Wall(9, 2, 9, 5);
  Run();
  // Walls 0 and 1: the second lies partly on the first, so it is listed
  // too; the listed pair becomes their symmetric difference.
  const std::set<Seg> expected = {{0, 0, 2, 0}, {4, 0, 6, 0}, {9, 0, 9, 5}};
  EXPECT_EQ(Outline(d()), expected);
}

TEST_F(ZoningTest, FullListDropsFurtherSegments) {
  // 50 unit squares (200 edges), 50 triangles (150 edges) and 100 walls
  // outside them, none touching another: 450 segments of which the list
  // keeps the first 400.
  for (int i = 0; i < 50; ++i) test::AddYukaRect(d(), 0, 0, 3 * i, 0, 3 * i + 1, 1, 0);
  for (int i = 0; i < 50; ++i) {
    YukaTriRec t{};
    t.x1 = 3 * i, t.y1 = 10, t.x2 = 3 * i + 1, t.y2 = 10, t.x3 = 3 * i, t.y3 = 11;
    d().model.YukaTri.Append(0, 0, t);
  }
  for (int i = 0; i < 100; ++i) Wall(2 * i, 20, 2 * i + 1, 20);
  Run();
  EXPECT_EQ(r().KabeSegmentCount[0], KabeSegmentMax);
  EXPECT_TRUE(Outline(d()).count({196, 20, 197, 20}) == 0);
  EXPECT_TRUE(Outline(d()).count({98, 20, 99, 20}) == 1);  // wall 49: segment 399
}

using GaishuTest = test::WallHouse;

TEST_F(GaishuTest, OuterSidesAndTheirOpeningFreeLength) {
  // Smallest-y side: 6 m without openings, then 4 m of windows.
  Wall(0, 0, 6, 0);
  Opening(1, 6, 0, 10, 0);
  Wall(0, 5, 10, 5);
  Wall(0, 0, 0, 5);
  Opening(2, 10, 0, 10, 5);
  Run();
  EXPECT_DOUBLE_EQ(r().GaishuKabeLength[0][0][0], 10);
  EXPECT_DOUBLE_EQ(r().GaishuMukaikouLength[0][0][0], 6);
  EXPECT_DOUBLE_EQ(r().GaishuKabeLength[1][0][0], 10);
  EXPECT_DOUBLE_EQ(r().GaishuMukaikouLength[1][0][0], 10);
  EXPECT_DOUBLE_EQ(r().GaishuKabeLength[2][0][0], 5);
  EXPECT_DOUBLE_EQ(r().GaishuMukaikouLength[2][0][0], 5);
  EXPECT_DOUBLE_EQ(r().GaishuKabeLength[3][0][0], 5);
  EXPECT_DOUBLE_EQ(r().GaishuMukaikouLength[3][0][0], 0);
  EXPECT_EQ(r().GaishuKabeExtent[0][0][0][7], 0);
  EXPECT_EQ(r().GaishuKabeOpening[0][0][0][7], 1);
  EXPECT_EQ(r().GaishuKabeOpening[0][0][0][12], -1);
}

TEST_F(GaishuTest, LaterWallsWinTiesAndSlopingWallsCoverBothWays) {
  Wall(0, 0, 4, 0);
  Opening(1, 2, 0, 4, 0);  // same line, later: spans 2 and 3 take its opening
  Wall(5, 0, 7, 3);        // sloping: x spans 5, 6 and y spans 0, 1, 2
  Run();
  // x spans 0..6 lie between the first and last X index used (0..7).
  EXPECT_DOUBLE_EQ(r().GaishuKabeLength[0][0][0], 6);
  EXPECT_DOUBLE_EQ(r().GaishuMukaikouLength[0][0][0], 4);  // spans 0, 1, 5, 6
  EXPECT_EQ(r().GaishuKabeExtent[1][0][0][6], 3);
  EXPECT_EQ(r().GaishuKabeExtent[2][0][0][1], 5);  // only the sloping wall covers y spans
  EXPECT_EQ(r().GaishuKabeExtent[3][0][0][1], 7);
  EXPECT_DOUBLE_EQ(r().GaishuKabeLength[2][0][0], 3);
  EXPECT_DOUBLE_EQ(r().GaishuKabeLength[3][0][0], 3);
}

// ---- Opening-wall chains ------------------------------------------------

class ChainTest : public test::WallHouse {
 protected:
  void SetUp() override {
    WallHouse::SetUp();
    ColumnsAlongX(0, 0, 12);
  }
};

TEST_F(ChainTest, WindowBetweenBracedWallsIsBoundedOnBothSides) {
  test::UseGrid(d(), 0.9);
  Braced(0, 0, 1, 0);
  Opening(1, 1, 0, 2, 0);
  Braced(2, 0, 3, 0);
  Run();
  EXPECT_EQ(P(1).KabeClass, 1);  // 0.9 m: no longer band
  EXPECT_EQ(P(1).KaikouRenzokuMode, 1);
  EXPECT_DOUBLE_EQ(P(1).RenzokuNagasa, 0.9);
  EXPECT_DOUBLE_EQ(P(1).NagasaX, 0.9);
}

TEST_F(ChainTest, WindowInsideTheOutlineTakesTheInnerClass) {
  test::UseGrid(d(), 0.9);
  test::AddYukaRect(d(), 0, 0, 0, 0, 3, 2, 0);
  ColumnsAlongX(1, 0, 3);
  Braced(0, 1, 1, 1);
  Opening(1, 1, 1, 2, 1);
  Braced(2, 1, 3, 1);
  Run();
  EXPECT_EQ(P(1).KabeClass, 9);
  EXPECT_EQ(P(1).KaikouRenzokuMode, 1);
}

TEST_F(ChainTest, TwoWindowsOfOneAndAHalfMetres) {
  test::UseGrid(d(), 0.5);
  Braced(0, 0, 2, 0);
  Opening(1, 2, 0, 5, 0);
  Opening(1, 5, 0, 8, 0);
  Braced(8, 0, 10, 0);
  Run();
  // Lc = 1.5 + 1.5 = 3.0 > 2: band 3 for both.
  EXPECT_EQ(P(1).KabeClass, 3);
  EXPECT_EQ(P(2).KabeClass, 3);
  EXPECT_EQ(P(1).KaikouRenzokuMode, 1);
  EXPECT_DOUBLE_EQ(P(1).RenzokuNagasa, 3.0);
  EXPECT_DOUBLE_EQ(P(1).NagasaX, 1.5);  // not above 3 m: not scaled
}

TEST_F(ChainTest, WindowAndDoorTakeTheDoorBand) {
  test::UseGrid(d(), 0.5);
  Braced(0, 0, 2, 0);
  Opening(1, 2, 0, 5, 0);
  Opening(2, 5, 0, 8, 0);
  Braced(8, 0, 10, 0);
  Run();
  EXPECT_EQ(P(1).KabeClass, 6);
  EXPECT_EQ(P(2).KabeClass, 6);
}

TEST_F(ChainTest, ElementlessWallInARunByMukaikouMode) {
  test::UseGrid(d(), 0.5);
  Braced(0, 0, 2, 0);
  Opening(1, 2, 0, 4, 0);  // 1.0 m
  Wall(4, 0, 6, 0);        // 無開口 without elements, 1.0 m
  Opening(1, 6, 0, 8, 0);  // 1.0 m
  Braced(8, 0, 10, 0);
  d().settings.MukaikouMode = 0;  // counts as an opening wall of the same length
  Run();
  EXPECT_EQ(P(1).KabeClass, 3);  // Lc = 3.0
  EXPECT_DOUBLE_EQ(P(1).RenzokuNagasa, 3.0);
  EXPECT_EQ(P(1).KaikouRenzokuMode, 1);
  d().settings.MukaikouMode = 1;  // no length, no strength: passed over
  Run();
  EXPECT_EQ(P(1).KabeClass, 2);  // Lc = 2.0
  EXPECT_DOUBLE_EQ(P(1).RenzokuNagasa, 2.0);
  EXPECT_EQ(P(3).KabeClass, 2);
  EXPECT_EQ(P(1).KaikouRenzokuMode, 1);
}

TEST_F(ChainTest, LongRunIsScaledAndUnboundedRunCountsNothing) {
  Braced(0, 0, 1, 0);
  Opening(1, 1, 0, 3, 0);
  Opening(1, 3, 0, 5, 0);
  Braced(5, 0, 6, 0);
  Run();
  // Lc = 4: RenzokuNagasa 3, projections × 3 / 4.
  EXPECT_DOUBLE_EQ(P(1).RenzokuNagasa, 3.0);
  EXPECT_DOUBLE_EQ(P(1).NagasaX, 1.5);
  EXPECT_DOUBLE_EQ(P(1).NagasaEff, 1.5);
  EXPECT_DOUBLE_EQ(P(1).NagasaY, 0.0);
  // One side bounded: mode 2, the lengths stay.
  d().model.Kabe.Delete(0, 0, 3);
  Run();
  EXPECT_EQ(P(1).KaikouRenzokuMode, 2);
  EXPECT_DOUBLE_EQ(P(1).NagasaX, 1.5);
  // No bearing wall at all: mode 0, nothing counts.
  d().model.Kabe.Delete(0, 0, 0);
  Run();
  EXPECT_EQ(P(0).KaikouRenzokuMode, 0);
  EXPECT_DOUBLE_EQ(P(0).NagasaX, 0.0);
  EXPECT_DOUBLE_EQ(P(0).NagasaEff, 0.0);
  EXPECT_DOUBLE_EQ(P(0).RenzokuNagasa, 3.0);
}

TEST_F(ChainTest, FullOpeningsBreakTheRun) {
  Braced(0, 0, 1, 0);
  Opening(1, 1, 0, 2, 0);
  Opening(3, 2, 0, 3, 0);  // 全開口: not part of any run
  Braced(3, 0, 4, 0);
  Run();
  EXPECT_EQ(P(1).KaikouRenzokuMode, 2);
  EXPECT_DOUBLE_EQ(P(1).RenzokuNagasa, 1.0);
  EXPECT_EQ(P(2).KaikouRenzokuMode, 0);
  EXPECT_DOUBLE_EQ(P(2).NagasaX, 0.0);
}

TEST_F(ChainTest, Edition2004NeverBoundsARun) {
  d().settings.Kaiteiban = 2;
  Braced(0, 0, 1, 0);
  Opening(1, 1, 0, 2, 0);
  Braced(2, 0, 3, 0);
  Run();
  EXPECT_EQ(P(1).KaikouRenzokuMode, 0);
  EXPECT_DOUBLE_EQ(P(1).NagasaX, 0.0);
}

TEST_F(ChainTest, Edition2025ComparesTheStrengths) {
  d().settings.Kaiteiban = 1;
  KabeRec& b1 = Wall(0, 0, 1, 0);
  b1.braceKind = 3;                     // 15x90: 1.6 kN/m
  KabeRec& w = Opening(1, 1, 0, 2, 0);  // window with a facing over half its height
  w.facingRowA = 3;
  w.facingHeightA = 1.35;  // counted in a bounded run: 5.2 × 0.6 × 0.5 = 1.56
  Braced(2, 0, 3, 0);      // 45x90: 3.2 kN/m
  Run();
  EXPECT_EQ(P(1).KaikouRenzokuMode, 1);
  EXPECT_NEAR(P(1).KijunTairyoku, 1.56, 1e-12);
  // A 3.0 kN/m facing: 3.0 × 0.6 = 1.8 in a bounded run, above the 15x90
  // wall, so the run is bounded by the 45x90 wall alone; bounded on one
  // side the facing counts whole, 3.0, still below 3.2.
  d().model.Kabe.rec[0][0][1].facingRowA = 13;
  d().model.Kabe.rec[0][0][1].facingHeightA = 2.7;
  Run();
  EXPECT_EQ(P(1).KaikouRenzokuMode, 2);
  EXPECT_NEAR(P(1).KijunTairyoku, 3.0, 1e-12);
  EXPECT_NEAR(P(1).NagasaX, 1.0, 1e-12);
  // 5.2 × 0.6 × 2.25 / 2.7 = 2.6 in a run bounded on both sides lies below
  // the 45x90 wall, but bounded by it alone the facing counts 5.2, above
  // both: no bearing wall bounds the run.
  d().model.Kabe.rec[0][0][1].facingRowA = 3;
  d().model.Kabe.rec[0][0][1].facingHeightA = 2.25;
  Run();
  EXPECT_EQ(P(1).KaikouRenzokuMode, 0);
  EXPECT_NEAR(P(1).KijunTairyoku, 5.2, 1e-12);
  EXPECT_DOUBLE_EQ(P(1).NagasaX, 0.0);
  // Facings on both sides over the full height: 6.24, above both.
  d().model.Kabe.rec[0][0][1].facingHeightA = 2.7;
  d().model.Kabe.rec[0][0][1].facingRowB = 3;
  d().model.Kabe.rec[0][0][1].facingHeightB = 2.7;
  Run();
  EXPECT_EQ(P(1).KaikouRenzokuMode, 0);
  EXPECT_DOUBLE_EQ(P(1).NagasaX, 0.0);
}

// 一般診断法, 2025 edition: a window counts its elements' 6.24 kN/m only
// in a run bounded on both sides, and the table's 0.6 otherwise. Between
// two 1.6 kN/m walls it never settles: the elements' strength lies above
// them and the table's below, so every walk of the chains turns the run
// over. The run keeps the eighth walk, which compares the elements'
// strength: no bearing wall bounds the run and the window counts nothing.
TEST_F(ChainTest, Edition2025RunThatNeverSettlesKeepsItsLastWalk) {
  d().settings.Kaiteiban = 1;
  d().settings.ShindanHou = 2;
  Wall(0, 0, 1, 0).braceKind = 3;  // 1.6 kN/m
  KabeRec& w = Opening(1, 1, 0, 2, 0);
  w.facingRowA = w.facingRowB = 3;
  w.facingHeightA = w.facingHeightB = 2.7;  // 2 × 5.2 × 0.6 = 6.24 in a bounded run
  Wall(2, 0, 3, 0).braceKind = 3;
  for (int run = 0; run < 3; ++run) {
    Run();
    EXPECT_EQ(P(1).KaikouRenzokuMode, 0);
    EXPECT_EQ(P(1).KabeClass, 1);
    EXPECT_NEAR(P(1).KijunTairyoku, 0.6, 1e-12);
    EXPECT_DOUBLE_EQ(P(1).KaikouKeisuu, 1.0);
    EXPECT_DOUBLE_EQ(P(1).NagasaX, 0.0);
  }
}

TEST_F(ChainTest, ZeroLengthWallsAreSkipped) {
  Braced(0, 0, 1, 0);
  Opening(1, 1, 0, 2, 0);
  Opening(1, 2, 0, 2, 0);  // zero length, twice on one node
  Opening(1, 2, 0, 2, 0);
  Wall(2, 0, 2, 0);
  Braced(2, 0, 3, 0);
  Run();
  EXPECT_EQ(P(1).KaikouRenzokuMode, 1);
  EXPECT_DOUBLE_EQ(P(1).RenzokuNagasa, 1.0);
  for (int w = 2; w <= 4; ++w) {
    for (int c = 0; c < WallCaseCount; ++c) {
      EXPECT_DOUBLE_EQ(P(w, c).TairyokuX, 0.0);
      EXPECT_DOUBLE_EQ(P(w, c).GouseiX, 0.0);
      EXPECT_FALSE(std::isnan(P(w, c).TeigenGousei));
    }
    EXPECT_EQ(P(w).KaikouRenzokuMode, 0);
  }
}

// ---- The walks themselves -------------------------------------------------

TEST_F(ZoningTest, ChainReachesAThroughColumn) {
  Wall(0, 0, 1, 0);
  Wall(1, 0, 2, 0);
  Wall(2, 0, 3, 0);
  Wall(3, 0, 3, 0);                         // zero length
  Wall(1, 0, 1, 2);                         // across the line: another slope
  test::AddColumnNode(d(), 0, 0, 0, 0, 2);  // 通し柱 at the far left
  test::AddColumnNode(d(), 0, 0, 3, 0, 1);  // 管柱 at the far right
  test::AddColumnNode(d(), 0, 0, 1, 2, 3);  // 通し柱 beyond the crossing wall
  auto ks = std::make_unique<KabeStorey>(d(), 0, 0);
  const KabeGeo g2 = ks->geo[2], g0 = ks->geo[0];
  EXPECT_EQ(KabeChainReachesToushi(*ks, 2, ChainBackward, g2.x1, g2.y1, g2.x2, g2.y2, g2.slope), 1);
  EXPECT_EQ(KabeChainReachesToushi(*ks, 0, ChainForward, g0.x1, g0.y1, g0.x2, g0.y2, g0.slope), 0);
  test::AddColumnNode(d(), 0, 0, 3, 0, 3);  // now a 通し柱 there
  EXPECT_EQ(KabeChainReachesToushi(*ks, 0, ChainForward, g0.x1, g0.y1, g0.x2, g0.y2, g0.slope), 1);
}

TEST_F(ZoningTest, SumKabeChainLengthWalksAndBounds) {
  Opening(1, 0, 0, 1, 0);  // the starting window
  Opening(2, 1, 0, 2, 0);  // a door
  Opening(1, 2, 0, 2, 0);  // zero length on the way: skipped
  Opening(1, 2, 0, 2, 0);
  Wall(2, 0, 3, 0);  // 無開口
  Opening(1, 3, 0, 4, 0);
  auto ks = std::make_unique<KabeStorey>(d(), 0, 0);
  ks->Prop(0).KabeClass = 1;
  ks->Prop(1).KabeClass = 4;
  ks->Prop(2).KabeClass = ks->Prop(3).KabeClass = 1;
  ks->Prop(4).KabeClass = 0;
  ks->Prop(5).KabeClass = 1;
  ks->Prop(4).YousoFlag = 1;
  const KabeGeo g = ks->geo[0];
  double length = 1.0;
  EXPECT_EQ(
      SumKabeChainLength(*ks, 0, length, ChainForward, g.x1, g.y1, g.x2, g.y2, g.slope, 0.0, 0), 1);
  EXPECT_DOUBLE_EQ(length, 2.0);        // the door's metre
  EXPECT_EQ(ks->Prop(0).KabeClass, 4);  // the run takes the door band
  // Without elements the 無開口 wall counts as a gap of its own length.
  ks->Prop(4).YousoFlag = 0;
  d().settings.MukaikouMode = 0;
  length = 1.0;
  EXPECT_EQ(
      SumKabeChainLength(*ks, 0, length, ChainForward, g.x1, g.y1, g.x2, g.y2, g.slope, 0.0, 0), 0);
  EXPECT_DOUBLE_EQ(length, 4.0);
  d().settings.MukaikouMode = 1;
  length = 1.0;
  SumKabeChainLength(*ks, 0, length, ChainForward, g.x1, g.y1, g.x2, g.y2, g.slope, 0.0, 0);
  EXPECT_DOUBLE_EQ(length, 3.0);
  // 2025: the bearing wall bounds only when at least as strong.
  ks->Prop(4).YousoFlag = 1;
  ks->Prop(4).KijunTairyoku = 2.0;
  d().settings.Kaiteiban = 1;
  length = 1.0;
  EXPECT_EQ(
      SumKabeChainLength(*ks, 0, length, ChainForward, g.x1, g.y1, g.x2, g.y2, g.slope, 2.0, 0), 1);
  length = 1.0;
  EXPECT_EQ(
      SumKabeChainLength(*ks, 0, length, ChainForward, g.x1, g.y1, g.x2, g.y2, g.slope, 2.5, 0), 0);
}

}  // namespace
}  // namespace vk
