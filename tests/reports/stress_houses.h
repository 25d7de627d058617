// Houses that push the report pages to their limits: long tables, many
// storeys with snow, sloping walls. Each is built, then calculated as a
// paint of the plan sheet does.
#pragma once

#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "model/spec_tables.h"
#include "model/text.h"
#include "reports/report_houses.h"
#include "support/calc_house.h"
#include "support/house.h"
#include "support/sample_houses.h"

namespace vk::reports::test {

// A braced, faced wall between two grid nodes.
inline KabeRec& AddBracedWall(Document& d, int s, int x1, int y1, int x2, int y2) {
  KabeRec& k = vk::test::AddKabe(d, 0, s, x1, y1, x2, y2);
  k.braceKind = 5;
  k.braceEnd = 3;
  k.facingRowA = 12;
  return k;
}

// A 16 x 9 module grid (lines 10..26 by 10..19) with 260 walls between
// neighbouring nodes and a column on every node of the first storey; a
// box storey above.
inline void BuildDenseGridHouse(Document& d) {
  vk::test::UseGrid(d, 0.91);
  d.model.TopStorey[0] = 1;
  d.model.Kaidaka[0][0] = d.model.Kaidaka[0][1] = 2.9;
  int walls = 0;
  for (int y = 10; y <= 19 && walls < 260; ++y)
    for (int x = 10; x < 26 && walls < 260; ++x, ++walls) AddBracedWall(d, 0, x, y, x + 1, y);
  for (int x = 10; x <= 26 && walls < 260; ++x)
    for (int y = 10; y < 19 && walls < 260; ++y, ++walls) AddBracedWall(d, 0, x, y, x, y + 1);
  for (int y = 10; y <= 19; ++y)
    for (int x = 10; x <= 26; ++x) vk::test::AddHashira(d, 0, 0, x, y);
  vk::test::AddYukaRect(d, 0, 0, 10, 10, 26, 19, 0);
  const int box[5][2] = {{10, 10}, {26, 10}, {26, 19}, {10, 19}, {10, 10}};
  for (int i = 0; i < 4; ++i) AddBracedWall(d, 1, box[i][0], box[i][1], box[i + 1][0], box[i + 1][1]);
  vk::test::AddYukaRect(d, 0, 1, 10, 10, 26, 19, 4);
}

// The box house of two storeys whose first storey carries 28 roof and
// floor rectangles of one module each: the last row stands just above the
// break, so the total line and the region block follow it down the page.
inline void BuildManyAreasHouse(Document& d) {
  BuildBoxHouse(d, 2);
  d.model.YukaRect.count[0][0] = 0;
  for (int i = 0; i < 28; ++i) {
    const int x = 10 + i % 8, y = 10 + (i / 8) % 6;
    vk::test::AddYukaRect(d, 0, 0, x, y, x + 1, y + 1, i % 2 == 0 ? 0 : 14).addedLoad = 500;
  }
}

// Three storeys under 建築基準法 with 2 m of snow; the first storey has
// the kinds with the longest names and large loads, the widest rows of the
// weight tables.
inline void BuildThreeStoreySnowHouse(Document& d) {
  BuildBoxHouse(d, 3);
  d.settings.HitsuyouHouhou = 0;
  d.settings.SnowLoad = 0.26 * 2.0;
  YukaRectRec& balcony = vk::test::AddYukaRect(d, 0, 0, 10, 10, 18, 16, 19);
  balcony.deadLoad = 9999;
  balcony.liveLoad = 9999;
  balcony.addedLoad = 9999;
  vk::test::AddYukaTri(d, 0, 0, 10, 10, 18, 10, 18, 16, 18).addedLoad = 9999;
}

// The box house with a sloping wall across the first storey, and the
// longest building name (with its 邸), address and designer.
inline void BuildSlopingWallHouse(Document& d) {
  BuildBoxHouse(d, 2);
  // The longest name the field holds, in full-width characters.
  CopyText(d.settings.TatemonoMei, std::u16string(79, u'邸'));
  d.settings.TeiSuffix = 1;
  CopyText(d.settings.ShozaChiban, std::u16string(79, u'所'));
  CopyText(d.settings.Sekkeisha, std::u16string(79, u'設'));
  d.settings.NanameKabeMode = 1;
  AddBracedWall(d, 0, 12, 12, 15, 15);
  vk::test::AddHashira(d, 0, 0, 12, 12);
  vk::test::AddHashira(d, 0, 0, 15, 15);
}

// Three storeys of 135 braced walls each on a 12 x 8 module grid (lines
// 10..22 by 10..18): from the first node on, each node's wall along X and
// its wall along Y; a column on every node, a floor or roof over each
// storey.
inline void BuildThreeStoreyDenseHouse(Document& d) {
  vk::test::UseGrid(d, 0.91);
  d.model.TopStorey[0] = 2;
  for (int s = 0; s < 3; ++s) {
    d.model.Kaidaka[0][s] = 2.9;
    int walls = 0;
    for (int y = 10; y <= 18 && walls < 135; ++y)
      for (int x = 10; x <= 22 && walls < 135; ++x) {
        if (x < 22 && walls < 135) {
          AddBracedWall(d, s, x, y, x + 1, y);
          ++walls;
        }
        if (y < 18 && walls < 135) {
          AddBracedWall(d, s, x, y, x, y + 1);
          ++walls;
        }
      }
    for (int y = 10; y <= 18; ++y)
      for (int x = 10; x <= 22; ++x) vk::test::AddHashira(d, 0, s, x, y);
    vk::test::AddYukaRect(d, 0, s, 10, 10, 22, 18, s == 2 ? 4 : 0);
  }
}

// A long narrow house of one storey, 30 by 4 modules (27.3 m by 3.64 m):
// braced walls round the outside and across at every module, a column on
// every node of the outer walls.
inline void BuildLongNarrowHouse(Document& d) {
  vk::test::UseGrid(d, 0.91);
  d.model.TopStorey[0] = 0;
  d.model.Kaidaka[0][0] = 2.9;
  for (int x = 10; x < 40; ++x) {
    AddBracedWall(d, 0, x, 10, x + 1, 10);
    AddBracedWall(d, 0, x, 14, x + 1, 14);
  }
  for (int x = 10; x <= 40; ++x) {
    for (int y = 10; y < 14; ++y) AddBracedWall(d, 0, x, y, x, y + 1);
    vk::test::AddHashira(d, 0, 0, x, 10);
    vk::test::AddHashira(d, 0, 0, x, 14);
  }
  vk::test::AddYukaRect(d, 0, 0, 10, 10, 40, 14, 4);
}

// Three storeys of 15 x 10 modules of 1 m (lines 10..25 by 10..20),
// printed at about 1/150: braced walls round each storey, and on each the
// most areas a storey holds, 50 roof and floor areas and 50 floor boards of
// one module each (rows of 15 from the first node), numbered up to 50 with
// codes of two digits, every fourth area with an added load. Under
// 建築基準法, so the eaves are drawn too.
inline void BuildMetreAreasHouse(Document& d) {
  vk::test::UseGrid(d, 1.0);
  d.settings.HitsuyouHouhou = 0;
  d.model.TopStorey[0] = 2;
  d.model.Omosa[0] = 1;
  const int box[5][2] = {{10, 10}, {25, 10}, {25, 20}, {10, 20}, {10, 10}};
  for (int s = 0; s < 3; ++s) {
    d.model.Kaidaka[0][s] = 2.9;
    for (int i = 0; i < 4; ++i) {
      AddBracedWall(d, s, box[i][0], box[i][1], box[i + 1][0], box[i + 1][1]);
      vk::test::AddHashira(d, 0, s, box[i][0], box[i][1]);
    }
    for (int i = 0; i < YukaRectMax; ++i) {
      const int x = 10 + i % 15, y = 10 + i / 15;
      // Codes 0..19 but the largest rectangle, which marks a region.
      const int code = i % 19 < 6 ? i % 19 : i % 19 + 1;
      YukaRectRec& r = vk::test::AddYukaRect(d, 0, s, x, y, x + 1, y + 1, s == 2 && i == 0 ? 4 : code);
      if (i % 4 == 3) r.liveLoad = r.addedLoad = 1500;
    }
    for (int i = 0; i < YukaShiyouRectMax; ++i) {
      const int x = 10 + i % 15, y = 10 + i / 15;
      YukaShiyouRectRec b{};
      b.x1 = x, b.y1 = y, b.x2 = x + 1, b.y2 = y + 1;
      b.code = (i / 2) % HiuchiRows * 32 + (i + 1) % YukaShiyouRows;  // 火打 × 32 + spec
      vk::test::AppendRecord(d.model.YukaShiyouRect, 0, s, b);
    }
  }
}

// Three storeys on a grid of 1 m (lines 10..25 by 10..20), printed at
// about 1/150, whose areas are mostly triangles: on each storey 28 roof and
// floor triangles halving squares of 2 m (rows 10..14, the diagonals
// alternating) and 22 halving cells of 1 m (row 14..15), then 50
// rectangles of 1 m (rows from 15 down); every fourth area of each kind
// with an added load. The floor boards repeat the triangles and the
// rectangles. Under 建築基準法, so the eaves are drawn too.
inline void BuildMetreTrianglesHouse(Document& d) {
  vk::test::UseGrid(d, 1.0);
  d.settings.HitsuyouHouhou = 0;
  d.model.TopStorey[0] = 2;
  d.model.Omosa[0] = 1;
  const int box[5][2] = {{10, 10}, {25, 10}, {25, 20}, {10, 20}, {10, 10}};
  // The corners of triangle i: two per square, the second the other half.
  const auto corners = [](int i, int (&p)[6]) {
    const int sq = i / 2, half = i % 2;
    const int size = sq < 14 ? 2 : 1;
    const int x = sq < 14 ? 10 + 2 * (sq % 7) : 10 + (sq - 14);
    const int y = sq < 14 ? 10 + 2 * (sq / 7) : 14;
    const int x2 = x + size, y2 = y + size;
    const bool slash = sq % 2 == 0;
    const int a[2][6] = {{x, y, x2, y, slash ? x : x2, y2}, {slash ? x2 : x, y, x2, y2, x, y2}};
    for (int k = 0; k < 6; ++k) p[k] = a[half][k];
  };
  for (int s = 0; s < 3; ++s) {
    d.model.Kaidaka[0][s] = 2.9;
    for (int i = 0; i < 4; ++i) {
      AddBracedWall(d, s, box[i][0], box[i][1], box[i + 1][0], box[i + 1][1]);
      vk::test::AddHashira(d, 0, s, box[i][0], box[i][1]);
    }
    for (int i = 0; i < YukaTriMax; ++i) {
      int p[6];
      corners(i, p);
      const int code = i % 19 < 6 ? i % 19 : i % 19 + 1;
      YukaTriRec& t = vk::test::AddYukaTri(d, 0, s, p[0], p[1], p[2], p[3], p[4], p[5], code);
      if (i % 4 == 3) t.liveLoad = t.addedLoad = 1500;
      YukaShiyouTriRec b{};
      b.x1 = p[0], b.y1 = p[1], b.x2 = p[2], b.y2 = p[3], b.x3 = p[4], b.y3 = p[5];
      b.code = (i / 2) % HiuchiRows * 32 + (i + 1) % YukaShiyouRows;
      vk::test::AppendRecord(d.model.YukaShiyouTri, 0, s, b);
    }
    for (int i = 0; i < YukaRectMax; ++i) {
      const int x = 10 + i % 15, y = 15 + i / 15;
      const int code = i % 19 < 6 ? i % 19 : i % 19 + 1;
      YukaRectRec& r = vk::test::AddYukaRect(d, 0, s, x, y, x + 1, y + 1, code);
      if (i % 4 == 3) r.liveLoad = r.addedLoad = 1500;
      YukaShiyouRectRec b{};
      b.x1 = x, b.y1 = y, b.x2 = x + 1, b.y2 = y + 1;
      b.code = (i / 2) % HiuchiRows * 32 + (i + 1) % YukaShiyouRows;
      vk::test::AppendRecord(d.model.YukaShiyouRect, 0, s, b);
    }
  }
}

// The box house of two storeys whose first storey's floor is also marked
// as the largest rectangle (code 6) over the same grid lines, with a board
// under each: two labels of one centre on every numbered figure.
inline void BuildLargestOverFloorHouse(Document& d) {
  BuildBoxHouse(d, 2);
  vk::test::AddYukaRect(d, 0, 0, 10, 10, 18, 16, 6);
  for (const int code : {2 * 32 + 6, 1 * 32 + 3}) {
    YukaShiyouRectRec b{};
    b.x1 = 10, b.y1 = 10, b.x2 = 18, b.y2 = 16, b.code = code;
    vk::test::AppendRecord(d.model.YukaShiyouRect, 0, 0, b);
  }
}

// The house of 1 m areas with one cell of each storey's roof and floor
// areas and boards given six times over (the row's next five cells left
// bare), as a file may hold them.
inline void BuildSixCopiesHouse(Document& d) {
  BuildMetreAreasHouse(d);
  for (int s = 0; s < 3; ++s)
    for (int i = 23; i < 28; ++i) {
      d.model.YukaRect.rec[0][s][i] = d.model.YukaRect.rec[0][s][22];
      d.model.YukaShiyouRect.rec[0][s][i] = d.model.YukaShiyouRect.rec[0][s][22];
    }
}

// One storey on a grid of 1 m whose figure is printed at 1/380: a block
// of small areas tiling lines 10..17 by 10..17 inside braced walls, and
// one area of 1 m at lines 47..48, 38 m from the block's corner, that
// stretches the figure. The floor boards repeat the areas. With
// `triangles`, the block is 48 triangles halving 24 squares (6 by 4 from
// the corner, the diagonals alternating); else 49 squares (7 by 7).
inline void BuildTiledAreasHouse(Document& d, bool triangles) {
  vk::test::UseGrid(d, 1.0);
  d.model.TopStorey[0] = 0;
  d.model.Omosa[0] = 1;
  d.model.Kaidaka[0][0] = 2.9;
  const int box[5][2] = {{10, 10}, {17, 10}, {17, 17}, {10, 17}, {10, 10}};
  for (int i = 0; i < 4; ++i) {
    AddBracedWall(d, 0, box[i][0], box[i][1], box[i + 1][0], box[i + 1][1]);
    vk::test::AddHashira(d, 0, 0, box[i][0], box[i][1]);
  }
  const auto rect = [&](int x, int y, int code) {
    vk::test::AddYukaRect(d, 0, 0, x, y, x + 1, y + 1, code);
    YukaShiyouRectRec b{};
    b.x1 = x, b.y1 = y, b.x2 = x + 1, b.y2 = y + 1, b.code = 32 + code % YukaShiyouRows;
    vk::test::AppendRecord(d.model.YukaShiyouRect, 0, 0, b);
  };
  if (triangles) {
    for (int i = 0; i < 48; ++i) {
      const int sq = i / 2, x = 10 + sq % 6, y = 10 + sq / 6, x2 = x + 1, y2 = y + 1;
      const bool slash = sq % 2 == 0;
      const int a[2][6] = {{x, y, x2, y, slash ? x : x2, y2}, {slash ? x2 : x, y, x2, y2, x, y2}};
      const int* p = a[i % 2];
      vk::test::AddYukaTri(d, 0, 0, p[0], p[1], p[2], p[3], p[4], p[5], i % 4);
      YukaShiyouTriRec b{};
      b.x1 = p[0], b.y1 = p[1], b.x2 = p[2], b.y2 = p[3], b.x3 = p[4], b.y3 = p[5];
      b.code = 32 + i % YukaShiyouRows;
      vk::test::AppendRecord(d.model.YukaShiyouTri, 0, 0, b);
    }
  } else {
    for (int i = 0; i < 49; ++i) rect(10 + i % 7, 10 + i / 7, i % 4);
  }
  rect(47, 47, 1);
}

// Areas over one another on two storeys of the box house (8 by 6 modules):
// on the first storey the whole floor (code 3) and, over its left half,
// another (code 0) whose right side runs through the floor's centre; on
// the second the roof (code 4) and the largest rectangle (code 6) over its
// left half likewise.
inline void BuildOverlappingAreasHouse(Document& d) {
  BuildBoxHouse(d, 2);
  for (int s = 0; s < 2; ++s) {
    d.model.YukaRect.count[0][s] = 0;
    vk::test::AddYukaRect(d, 0, s, 10, 10, 18, 16, s == 0 ? 3 : 4);
    vk::test::AddYukaRect(d, 0, s, 10, 10, 14, 16, s == 0 ? 0 : 6);
  }
}

struct NamedHouse {
  std::string name;
  std::function<void(Document&)> build;
};
inline void PrintTo(const NamedHouse& h, std::ostream* os) { *os << h.name; }

// The sample houses and the stress houses, each with every report option on.
inline std::vector<NamedHouse> BoundaryHouses() {
  return {{"typical_two_storey", vk::test::BuildTwoStoreyHouse},
          {"capacity", vk::test::BuildCapacityHouse},
          {"dense_grid_260_walls", BuildDenseGridHouse},
          {"areas_28", BuildManyAreasHouse},
          {"three_storey_kijunhou_snow", BuildThreeStoreySnowHouse},
          {"sloping_wall", BuildSlopingWallHouse}};
}

inline std::unique_ptr<Document> BuiltHouse(const NamedHouse& h) {
  auto d = NewDocument();
  h.build(*d);
  d->settings.OptionKaberyou = 1;
  d->settings.OptionKenshouhou = 1;
  Calculate(*d);
  return d;
}

}  // namespace vk::reports::test
