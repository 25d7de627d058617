#include "calc/orderings.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "calc/chain.h"
#include "calc/grid.h"
#include "support/calc_house.h"

namespace vk {
namespace {

using test::AddHashira;
using test::AddKabe;
using test::AddYukaRect;
using test::AddYukaTri;

class OrderingsTest : public ::testing::Test {
 protected:
  void SetUp() override { test::UseGrid(*d); }
  std::vector<int> ColumnOrder(int p, int s) {
    const int n = d->model.Hashira.count[p][s];
    return std::vector<int>(d->results.HashiraOrder[p][s], d->results.HashiraOrder[p][s] + n);
  }
  std::vector<int> ListX(int p, int s) {
    const int n = d->results.KabeListCountX[p][s];
    return std::vector<int>(d->results.KabeListX[p][s], d->results.KabeListX[p][s] + n);
  }
  std::vector<int> LinesX(int p, int s) {
    const int n = d->results.KabeListCountX[p][s];
    return std::vector<int>(d->results.KabeListLineX[p][s], d->results.KabeListLineX[p][s] + n);
  }
  std::vector<int> ListY(int p, int s) {
    const int n = d->results.KabeListCountY[p][s];
    return std::vector<int>(d->results.KabeListY[p][s], d->results.KabeListY[p][s] + n);
  }
  std::vector<int> LinesY(int p, int s) {
    const int n = d->results.KabeListCountY[p][s];
    return std::vector<int>(d->results.KabeListLineY[p][s], d->results.KabeListLineY[p][s] + n);
  }
  int32_t Node(int s, int x, int y) { return d->results.NodeGrid[0][s][x][y]; }
  void NodeGridOf() {
    CheckToorishinn(*d);
    UpdateNodeGrid(*d);
  }

  std::unique_ptr<Document> d = test::MakeDocument();
};

// ---- Column order ---------------------------------------------------------

TEST_F(OrderingsTest, ColumnsByAscendingXThenDescendingYInExchangeOrder) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> columns;
    std::vector<int> order;
  };
  const Case cases[] = {
      {"one column", {{4, 4}}, {0}},
      // Same x, y 4 and 9: 9 first (upwards on the sheet).
      {"same x", {{3, 4}, {3, 9}}, {1, 0}},
      // x 2, 1, 2, 1, all y 5. Pass 1: i=0: j=1 swaps (2 > 1) -> 1 0 2 3;
      // i=1: entry 0 (x 2) against entry 3 (x 1) swaps -> 1 3 2 0. Equal
      // keys end as 2 before 0: the exchange order, not the table order.
      {"equal keys", {{2, 5}, {1, 5}, {2, 5}, {1, 5}}, {1, 3, 2, 0}},
      // x 2, 1, 2, 1 with y 5, 4, 5, 9: pass 1 as above -> 1 3 2 0; pass 2
      // swaps entries 0 and 1 (same x 1, y 4 < 9) -> 3 1 2 0.
      {"both passes", {{2, 5}, {1, 4}, {2, 5}, {1, 9}}, {3, 1, 2, 0}},
  };
  for (const Case& c : cases) {
    d->model.Hashira.count[0][0] = 0;
    for (auto [x, y] : c.columns) AddHashira(*d, 0, 0, x, y);
    SortHashiraByNode(*d);
    EXPECT_EQ(ColumnOrder(0, 0), c.order) << c.what;
  }
}

TEST_F(OrderingsTest, ColumnOrderOnlyForThePlanShownUpToItsTopStorey) {
  for (int p = 0; p < 3; ++p)
    for (int s = 0; s < 3; ++s) {
      AddHashira(*d, p, s, 5, 1);
      AddHashira(*d, p, s, 1, 1);
      d->results.HashiraOrder[p][s][0] = 77;
      d->results.HashiraOrder[p][s][1] = 78;
    }
  d->view.PlanMode = 1;
  d->model.TopStorey[1] = 1;
  SortHashiraByNode(*d);
  EXPECT_EQ(ColumnOrder(1, 0), (std::vector<int>{1, 0}));
  EXPECT_EQ(ColumnOrder(1, 1), (std::vector<int>{1, 0}));
  EXPECT_EQ(ColumnOrder(1, 2), (std::vector<int>{77, 78}));
  EXPECT_EQ(ColumnOrder(0, 0), (std::vector<int>{77, 78}));
  EXPECT_EQ(ColumnOrder(2, 0), (std::vector<int>{77, 78}));
}

// ---- Wall lists -------------------------------------------------------------

TEST_F(OrderingsTest, WallListsHoldSlopingWallsTwiceAndSortByLine) {
  AddKabe(*d, 0, 0, 0, 5, 4, 5);  // 0: along X on line 5
  AddKabe(*d, 0, 0, 2, 3, 5, 7);  // 1: sloping
  AddKabe(*d, 0, 0, 4, 5, 8, 5);  // 2: along X on line 5
  AddKabe(*d, 0, 0, 6, 2, 6, 6);  // 3: along Y on line 6
  SortKabeByLine(*d);
  // X list before sorting: (0, 5), (1, 3), (1, 7), (2, 5). Pass 1
  // (descending line): i=0 swaps with j=2 -> (1,7) (1,3) (0,5) (2,5); i=1
  // swaps with j=2 -> (1,7) (0,5) (1,3) (2,5); i=2 swaps with j=3 ->
  // (1,7) (0,5) (2,5) (1,3). Pass 2: walls 0 (x 0..4) and 2 (x 4..8) on
  // line 5 stay (no end of 0 lies right of an end of 2).
  EXPECT_EQ(ListX(0, 0), (std::vector<int>{1, 0, 2, 1}));
  EXPECT_EQ(LinesX(0, 0), (std::vector<int>{7, 5, 5, 3}));
  // Y list: (1, 2), (1, 5), (3, 6), already ascending.
  EXPECT_EQ(ListY(0, 0), (std::vector<int>{1, 1, 3}));
  EXPECT_EQ(LinesY(0, 0), (std::vector<int>{2, 5, 6}));
}

TEST_F(OrderingsTest, WallsAlongOneLineKeepTheExchangeOrder) {
  struct Case {
    const char* what;
    std::vector<std::vector<int>> walls;
    std::vector<int> x, y;
  };
  const Case cases[] = {
      // Right to left on line 5: exchanged into ascending x.
      {"reversed", {{4, 5, 8, 5}, {0, 5, 4, 5}}, {1, 0}, {}},
      // Overlapping walls: 0 (x 0..6), 1 (2..4), 2 (1..3). i=0, j=1: 6 > 2
      // swaps -> 1 0 2; i=0, j=2: wall 1 ends at 4 > 1 swaps -> 2 0 1; i=1,
      // j=2: wall 0 ends at 6 > 2 swaps -> 2 1 0.
      {"overlapping", {{0, 5, 6, 5}, {2, 5, 4, 5}, {1, 5, 3, 5}}, {2, 1, 0}, {}},
      // Along Y on line 3: y 0..2 then 4..6; min 0 < max 6 swaps, so the
      // upper wall (larger index is lower on the sheet) comes first.
      {"along y", {{3, 0, 3, 2}, {3, 4, 3, 6}}, {}, {1, 0}},
      // Along Y, one wall drawn downwards and one upwards.
      {"along y drawn both ways", {{3, 6, 3, 4}, {3, 2, 3, 0}}, {}, {0, 1}},
  };
  for (const Case& c : cases) {
    d->model.Kabe.count[0][0] = 0;
    for (const auto& w : c.walls) AddKabe(*d, 0, 0, w[0], w[1], w[2], w[3]);
    SortKabeByLine(*d);
    EXPECT_EQ(ListX(0, 0), c.x) << c.what;
    EXPECT_EQ(ListY(0, 0), c.y) << c.what;
  }
}

TEST_F(OrderingsTest, WallListsTakeAFullStoreyOfSlopingWalls) {
  for (int i = 0; i < KabeMax; ++i) AddKabe(*d, 0, 0, i % 100, 0, i % 100 + 1, 1 + i % 3);
  SortKabeByLine(*d);
  EXPECT_EQ(d->results.KabeListCountX[0][0], 2 * KabeMax);
  EXPECT_EQ(d->results.KabeListCountY[0][0], 2 * KabeMax);
  // Every wall appears twice in each list.
  std::vector<int> seen(KabeMax, 0);
  for (int w : ListX(0, 0)) ++seen[w];
  for (int c : seen) EXPECT_EQ(c, 2);
  // The count of the next storey is untouched by the full lists.
  EXPECT_EQ(d->results.KabeListCountX[0][1], 0);
}

TEST_F(OrderingsTest, EmptiedStoreyEmptiesItsListsAndOffGridWallsAreLeftOut) {
  AddKabe(*d, 0, 0, 0, 5, 4, 5);
  SortKabeByLine(*d);
  EXPECT_EQ(d->results.KabeListCountX[0][0], 1);
  d->model.Kabe.count[0][0] = 0;
  AddKabe(*d, 0, 0, 0, 5, 400, 5);  // off the grid: only a damaged file
  SortKabeByLine(*d);
  EXPECT_EQ(d->results.KabeListCountX[0][0], 0);
  EXPECT_EQ(d->results.KabeListCountY[0][0], 0);
}

TEST_F(OrderingsTest, WallListsOnlyForThePlanShown) {
  for (int p = 0; p < 3; ++p) AddKabe(*d, p, 0, 0, 5, 4, 5);
  d->results.KabeListCountX[0][0] = 9;
  d->results.KabeListCountX[2][0] = 9;
  d->view.PlanMode = 1;
  SortKabeByLine(*d);
  EXPECT_EQ(d->results.KabeListCountX[1][0], 1);
  EXPECT_EQ(d->results.KabeListCountX[0][0], 9);
  EXPECT_EQ(d->results.KabeListCountX[2][0], 9);
}

// ---- Node grid -------------------------------------------------------------

TEST_F(OrderingsTest, SingleColumnIsACornerUnlessMarkedGeneral) {
  struct Case {
    int kind, setsu, corner;
    int32_t expected;
  };
  const Case cases[] = {
      {1, 4, 0, -17},    // 1 + 4 x 4, a lone column is a corner
      {1, 4, 1, -17},    // marked corner: stays negative
      {1, 4, 2, 17},     // marked general: back to positive
      {2, 29, 0, -118},  // 2 + 4 x 29
      {3, 0, 0, -3},
  };
  for (const Case& c : cases) {
    d->model.Hashira.count[0][0] = 0;
    HashiraRec& h = AddHashira(*d, 0, 0, 5, 6, c.kind);
    h.setsu = c.setsu;
    h.corner = c.corner;
    NodeGridOf();
    EXPECT_EQ(Node(0, 5, 6), c.expected);
    // Decoding as the readers do.
    const int32_t v = Node(0, 5, 6);
    const int code = (v < 0 ? -v : v) % 256;
    EXPECT_EQ(code % 4, c.kind);
    EXPECT_EQ(code / 4, c.setsu);
  }
}

TEST_F(OrderingsTest, FullRectangularGridNegatesOnlyTheFourCorners) {
  for (int x = 2; x <= 5; ++x)
    for (int y = 3; y <= 6; ++y) AddHashira(*d, 0, 0, x, y);
  NodeGridOf();
  for (int x = 2; x <= 5; ++x) {
    for (int y = 3; y <= 6; ++y) {
      const bool corner = (x == 2 || x == 5) && (y == 3 || y == 6);
      EXPECT_EQ(Node(0, x, y), corner ? -1 : 1) << x << "," << y;
    }
  }
}

TEST_F(OrderingsTest, FloorsSetTheFlagAndCornerModeOverrides) {
  // Floor of kind 床 (code 0) over nodes 1..6 x 1..6; columns on a 3 x 3
  // grid at 2..4 x 2..4; an interior column marked 出隅柱.
  AddYukaRect(*d, 0, 0, 6, 6, 1, 1, 0);
  for (int x = 2; x <= 4; ++x)
    for (int y = 2; y <= 4; ++y) AddHashira(*d, 0, 0, x, y).setsu = 1;  // code 1 + 4 = 5
  d->model.Hashira.rec[0][0][4].corner = 1;  // the centre column (3, 3)
  NodeGridOf();
  EXPECT_EQ(Node(0, 1, 1), 256);     // no column, under the floor
  EXPECT_EQ(Node(0, 6, 6), 256);     // the far corner of the floor
  EXPECT_EQ(Node(0, 7, 7), 0);       // outside the floor
  EXPECT_EQ(Node(0, 2, 2), -261);    // corner column under the floor
  EXPECT_EQ(Node(0, 3, 2), 261);     // edge column
  EXPECT_EQ(Node(0, 3, 3), -261);    // interior, marked 出隅柱
  EXPECT_EQ(Node(0, 4, 4), -261);
}

TEST_F(OrderingsTest, OnlyFloorKindsSetTheFlag) {
  const int floorCodes[] = {0, 14, 15, 16};
  const int otherCodes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 17, 19};
  for (int code : floorCodes) {
    d->model.YukaRect.count[0][0] = 0;
    AddYukaRect(*d, 0, 0, 1, 1, 2, 2, code);
    NodeGridOf();
    EXPECT_EQ(Node(0, 2, 2), 256) << code;
  }
  for (int code : otherCodes) {
    d->model.YukaRect.count[0][0] = 0;
    AddYukaRect(*d, 0, 0, 1, 1, 2, 2, code);
    NodeGridOf();
    EXPECT_EQ(Node(0, 2, 2), 0) << code;
  }
}

TEST_F(OrderingsTest, FloorTriangleFlagsNodesOnItsEdgesAndCorners) {
  // Triangle (0,0), (4,0), (0,4): inside where x + y <= 4.
  AddYukaTri(*d, 0, 0, 0, 0, 4, 0, 0, 4, 15);
  NodeGridOf();
  for (int x = 0; x <= 4; ++x)
    for (int y = 0; y <= 4; ++y) EXPECT_EQ(Node(0, x, y), x + y <= 4 ? 256 : 0) << x << "," << y;

  // A node a hair outside the edge still counts: the side product may go
  // down to -0.00001. With line 2 at 2.0000001 m node (2, 2) lies just
  // outside the edge x + y = 4: against edge (4,0)-(0,4) the side value is
  // 4 (x + y - 4), -16 at the opposite corner and 4e-7 at the node, so the
  // product is -6.4e-6.
  auto e = test::MakeDocument();
  test::UseGrid(*e);
  e->model.ToorishinnX[2] = 2.0000001;
  AddYukaTri(*e, 0, 0, 0, 0, 4, 0, 0, 4, 0);
  CheckToorishinn(*e);
  UpdateNodeGrid(*e);
  EXPECT_EQ(e->results.NodeGrid[0][0][2][2], 256);
  // Node (3, 2) lies a whole metre outside.
  EXPECT_EQ(e->results.NodeGrid[0][0][3][2], 0);
}

TEST_F(OrderingsTest, NodeGridClearsBraceMarksAndKeepsOtherPlans) {
  AddHashira(*d, 1, 0, 5, 5);
  d->results.NodeSujiGrid[2][1][0][5][5] = 9;
  d->results.NodeGrid[0][0][5][5] = 42;
  d->results.NodeGrid[2][0][5][5] = 42;
  d->results.NodeGrid[1][2][5][5] = 42;  // above the top storey
  d->view.PlanMode = 1;
  NodeGridOf();
  EXPECT_EQ(d->results.NodeSujiGrid[2][1][0][5][5], 0);
  EXPECT_EQ(d->results.NodeGrid[1][0][5][5], -1);
  EXPECT_EQ(d->results.NodeGrid[0][0][5][5], 42);
  EXPECT_EQ(d->results.NodeGrid[2][0][5][5], 42);
  EXPECT_EQ(d->results.NodeGrid[1][2][5][5], 42);
}

// The external-corner rule as worded: a column node is negated when at
// least one of its four closed quadrants of the box holds no other column.
void LiteralCorners(std::vector<std::vector<int32_t>>& g, int x0, int x1, int y0, int y1) {
  auto column = [&](int x, int y) { return g[x][y] != 0 && g[x][y] != 256; };
  for (int x = x0; x <= x1; ++x) {
    for (int y = y0; y <= y1; ++y) {
      if (!column(x, y)) continue;
      bool anyEmpty = false;
      const int qx[4][2] = {{x0, x}, {x, x1}, {x0, x}, {x, x1}};
      const int qy[4][2] = {{y0, y}, {y0, y}, {y, y1}, {y, y1}};
      for (int q = 0; q < 4 && !anyEmpty; ++q) {
        bool empty = true;
        for (int a = qx[q][0]; a <= qx[q][1] && empty; ++a)
          for (int b = qy[q][0]; b <= qy[q][1] && empty; ++b)
            if ((a != x || b != y) && column(a, b)) empty = false;
        anyEmpty = empty;
      }
      if (anyEmpty) g[x][y] = -g[x][y];
    }
  }
}

TEST(NodeGridCorners, MatchesTheLiteralRuleOnGeneratedGrids) {
  std::mt19937 rng(20250401);
  static int32_t grid[NodeGridSize][NodeGridSize];
  for (int round = 0; round < 300; ++round) {
    const int x0 = rng() % 40, y0 = rng() % 40;
    const int x1 = x0 + rng() % 25, y1 = y0 + rng() % 25;
    const int density = 1 + rng() % 60;  // percent
    std::vector<std::vector<int32_t>> expected(ToorishinnCountX,
                                               std::vector<int32_t>(ToorishinnCountY, 0));
    for (int x = 0; x < ToorishinnCountX; ++x)
      for (int y = 0; y < ToorishinnCountY; ++y) grid[x][y] = 0;
    for (int x = x0; x <= x1; ++x) {
      for (int y = y0; y <= y1; ++y) {
        const int r = rng() % 100;
        int32_t v = 0;
        if (r < density) v = 1 + rng() % 119;
        if (rng() % 4 == 0) v += 256;  // under a floor, with or without column
        grid[x][y] = expected[x][y] = v;
      }
    }
    LiteralCorners(expected, x0, x1, y0, y1);
    NegateExternalCorners(grid, x0, x1, y0, y1);
    for (int x = x0; x <= x1; ++x)
      for (int y = y0; y <= y1; ++y)
        ASSERT_EQ(grid[x][y], expected[x][y]) << "round " << round << " node " << x << "," << y;
  }
}

TEST(NodeGridCorners, GeneratedHousesAgreeWithTheLiteralRule) {
  std::mt19937 rng(7);
  for (int round = 0; round < 40; ++round) {
    auto d = test::MakeDocument();
    test::UseGrid(*d);
    const int n = 1 + rng() % 120;
    for (int i = 0; i < n; ++i) {
      HashiraRec& h = AddHashira(*d, 0, 0, 10 + rng() % 20, 10 + rng() % 20, 1 + rng() % 3);
      h.setsu = rng() % 30;
    }
    AddYukaRect(*d, 0, 0, 12 + rng() % 5, 12 + rng() % 5, 20 + rng() % 8, 20 + rng() % 8, 0);
    CheckToorishinn(*d);
    UpdateNodeGrid(*d);
    // Rebuild the grid before the corner step and apply the literal rule.
    std::vector<std::vector<int32_t>> expected(ToorishinnCountX,
                                               std::vector<int32_t>(ToorishinnCountY, 0));
    for (int i = 0; i < n; ++i) {
      const HashiraRec& h = d->model.Hashira.rec[0][0][i];
      expected[h.x][h.y] = h.kind + 4 * h.setsu;
    }
    const YukaRectRec& f = d->model.YukaRect.rec[0][0][0];
    for (int x = f.x1; x <= f.x2; ++x)
      for (int y = f.y1; y <= f.y2; ++y) expected[x][y] |= 256;
    const auto& r = d->grid.StoreyRange;
    LiteralCorners(expected, r[0][0][0], r[1][0][0], r[2][0][0], r[3][0][0]);
    for (int x = 0; x < ToorishinnCountX; ++x)
      for (int y = 0; y < ToorishinnCountY; ++y)
        ASSERT_EQ(d->results.NodeGrid[0][0][x][y], expected[x][y]) << x << "," << y;
  }
}

}  // namespace
}  // namespace vk
