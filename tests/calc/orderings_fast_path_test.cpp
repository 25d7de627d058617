// The column and wall orders take shortcuts when the keys allow only one
// order (distinct nodes, walls that do not overlap on a line). These tests
// hold the shortcuts to the exchange sorts the reports' numbering comes
// from, written out here as the rule states them, on many generated
// storeys: crowded, sparse, with duplicates, overlaps and sloping walls.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "calc/chain.h"
#include "calc/orderings.h"
#include "support/house.h"

namespace vk {
namespace {

// Identity, then exchange by ascending x, then among equal x by descending
// y (or by descending y, then among equal y by ascending x).
std::vector<int32_t> LiteralColumnOrder(const HashiraRec* h, int n, bool byY) {
  std::vector<int32_t> o(n);
  for (int i = 0; i < n; ++i) o[i] = i;
  for (int i = 0; i + 1 < n; ++i)
    for (int j = i + 1; j < n; ++j)
      if (byY ? h[o[i]].y < h[o[j]].y : h[o[i]].x > h[o[j]].x) std::swap(o[i], o[j]);
  for (int i = 0; i + 1 < n; ++i)
    for (int j = i + 1; j < n; ++j) {
      const HashiraRec& a = h[o[i]];
      const HashiraRec& b = h[o[j]];
      if (byY ? (a.y == b.y && b.x < a.x) : (a.x == b.x && a.y < b.y)) std::swap(o[i], o[j]);
    }
  return o;
}

struct WallLists {
  std::vector<int32_t> wallX, lineX, wallY, lineY;
};

// The wall lists as the rule builds them: entries in table order (a sloping
// wall on both of its lines), then an exchange pass by line (X lines from the
// highest, Y lines from the lowest) and an exchange pass among entries of one
// line by the walls' extents.
WallLists LiteralWallLists(const KabeRec* k, int n) {
  WallLists l;
  for (int w = 0; w < n; ++w) {
    const KabeRec& a = k[w];
    if (a.x1 != a.x2) l.wallX.push_back(w), l.lineX.push_back(a.y1);
    if (a.y1 != a.y2) l.wallY.push_back(w), l.lineY.push_back(a.x1);
    if (a.x1 != a.x2 && a.y1 != a.y2) {
      l.wallX.push_back(w), l.lineX.push_back(a.y2);
      l.wallY.push_back(w), l.lineY.push_back(a.x2);
    }
  }
  auto swapAt = [](std::vector<int32_t>& wall, std::vector<int32_t>& line, int i, int j) {
    std::swap(wall[i], wall[j]);
    std::swap(line[i], line[j]);
  };
  const int nx = static_cast<int>(l.wallX.size());
  for (int i = 0; i + 1 < nx; ++i)
    for (int j = i + 1; j < nx; ++j)
      if (l.lineX[i] < l.lineX[j]) swapAt(l.wallX, l.lineX, i, j);
  for (int i = 0; i + 1 < nx; ++i)
    for (int j = i + 1; j < nx; ++j) {
      if (l.lineX[i] != l.lineX[j]) continue;
      const KabeRec& a = k[l.wallX[i]];
      const KabeRec& b = k[l.wallX[j]];
      if (a.x1 > b.x1 || a.x1 > b.x2 || a.x2 > b.x1 || a.x2 > b.x2) swapAt(l.wallX, l.lineX, i, j);
    }
  const int ny = static_cast<int>(l.wallY.size());
  for (int i = 0; i + 1 < ny; ++i)
    for (int j = i + 1; j < ny; ++j)
      if (l.lineY[i] > l.lineY[j]) swapAt(l.wallY, l.lineY, i, j);
  for (int i = 0; i + 1 < ny; ++i)
    for (int j = i + 1; j < ny; ++j) {
      if (l.lineY[i] != l.lineY[j]) continue;
      const KabeRec& a = k[l.wallY[i]];
      const KabeRec& b = k[l.wallY[j]];
      if (std::min(a.y1, a.y2) < std::max(b.y1, b.y2)) swapAt(l.wallY, l.lineY, i, j);
    }
  return l;
}

// Storeys from sparse to crowded: `span` grid lines each way, so small spans
// force repeated nodes and overlapping walls.
struct Shape {
  int count;
  int span;
};
constexpr Shape kShapes[] = {{2, 3},    {12, 4},   {6, 199},  {20, 199},
                             {40, 8},   {120, 30}, {300, 20}, {300, 199}};

TEST(OrderingsFastPath, ColumnOrdersEqualTheExchangeSorts) {
  std::mt19937 rng(20261212);
  for (const Shape& shape : kShapes) {
    for (int round = 0; round < 30; ++round) {
      std::uniform_int_distribution<int> at(0, shape.span);
      std::vector<HashiraRec> h(shape.count);
      for (HashiraRec& c : h) {
        c = HashiraRec{};
        c.x = at(rng);
        c.y = at(rng);
      }
      // Now and then a column off the grid (only a damaged file holds one).
      if (round % 5 == 4) h[round % shape.count].x = 200 + round;
      const int n = shape.count;
      for (bool byY : {false, true}) {
        std::vector<int32_t> got(n);
        SortColumnOrder(h.data(), n, got.data(), byY, ChooseColumnOrderMethod(h.data(), n));
        EXPECT_EQ(got, LiteralColumnOrder(h.data(), n, byY))
            << "count " << n << " span " << shape.span << " byY " << byY;
      }
      // Both orders at once, and the first alone.
      std::vector<int32_t> gotX(n), gotY(n), alone(n);
      SortColumnOrders(h.data(), n, gotX.data(), gotY.data());
      SortColumnOrders(h.data(), n, alone.data(), nullptr);
      EXPECT_EQ(gotX, LiteralColumnOrder(h.data(), n, false)) << "count " << n;
      EXPECT_EQ(gotY, LiteralColumnOrder(h.data(), n, true)) << "count " << n;
      EXPECT_EQ(alone, gotX);
    }
  }
}

TEST(OrderingsFastPath, WallListsEqualTheExchangeSorts) {
  std::mt19937 rng(1212);
  for (const Shape& shape : kShapes) {
    for (int round = 0; round < 20; ++round) {
      auto d = test::MakeDocument();
      std::uniform_int_distribution<int> at(0, shape.span);
      std::uniform_int_distribution<int> len(1, 4);
      // Sparse storeys get no repeated walls, so their lines rarely overlap.
      std::uniform_int_distribution<int> kind(0, shape.count <= 20 ? 4 : 5);
      for (int i = 0; i < shape.count; ++i) {
        const int x = at(rng), y = at(rng), l = len(rng);
        switch (kind(rng)) {
          case 0:  // along X, drawn either way
          case 1: {
            const int x2 = std::min(x + l, 199);
            if (kind(rng) % 2) test::AddKabe(*d, 0, 0, x, y, x2, y);
            else test::AddKabe(*d, 0, 0, x2, y, x, y);
            break;
          }
          case 2:  // along Y, drawn either way
          case 3: {
            const int y2 = std::min(y + l, 199);
            if (kind(rng) % 2) test::AddKabe(*d, 0, 0, x, y, x, y2);
            else test::AddKabe(*d, 0, 0, x, y2, x, y);
            break;
          }
          case 4:  // sloping
            test::AddKabe(*d, 0, 0, x, y, std::min(x + l, 199), std::min(y + len(rng), 199));
            break;
          default:  // repeated on top of an earlier wall
            if (d->model.Kabe.count[0][0] > 0) {
              KabeRec copy = d->model.Kabe.rec[0][0][at(rng) % d->model.Kabe.count[0][0]];
              d->model.Kabe.Append(0, 0, copy);
            }
            break;
        }
      }
      SortKabeByLine(*d);
      const int n = d->model.Kabe.count[0][0];
      const WallLists want = LiteralWallLists(d->model.Kabe.rec[0][0], n);
      const Results& r = d->results;
      const int nx = r.KabeListCountX[0][0], ny = r.KabeListCountY[0][0];
      ASSERT_EQ(nx, static_cast<int>(want.wallX.size()));
      ASSERT_EQ(ny, static_cast<int>(want.wallY.size()));
      EXPECT_EQ(std::vector<int32_t>(r.KabeListX[0][0], r.KabeListX[0][0] + nx), want.wallX);
      EXPECT_EQ(std::vector<int32_t>(r.KabeListLineX[0][0], r.KabeListLineX[0][0] + nx),
                want.lineX);
      EXPECT_EQ(std::vector<int32_t>(r.KabeListY[0][0], r.KabeListY[0][0] + ny), want.wallY);
      EXPECT_EQ(std::vector<int32_t>(r.KabeListLineY[0][0], r.KabeListLineY[0][0] + ny),
                want.lineY);
    }
  }
}

}  // namespace
}  // namespace vk
