/*
 * Builds whole sample houses into a Document's model, mostly by appending records made with the
 * small helpers Column, Wall, Rect, Tri and Kiso. FillCapacityPlan fills one plan storey by
 * storey. BuildCapacityHouse and BuildTwoStoreyHouse then copy plan 0 into the retrofit plans with
 * CopyPlan and only then edit those copies, so an edit made before the copy would be overwritten.
 * BuildThreeStoreyHouse builds on BuildTwoStoreyHouse and repeats its second storey.
 * BuildAddedWallHouse works through AddHashira, AddKabe and CopyPlanData instead.
 */
#include "support/sample_houses.h"

#include <algorithm>
#include <string>

#include "model/plan_copy.h"
#include "model/text.h"
#include "platform/number_text.h"
#include "support/house.h"

namespace vk::test {

namespace {

// Value-initialises the record, so every field not set here is zero. Species, sectionX and
// deterioration get the same fixed values for every column.
HashiraRec Column(int x, int y, int kind, int setsu) {
  HashiraRec h{};
  h.x = x;
  h.y = y;
  h.kind = kind;
  h.setsu = setsu;
  h.species = 1;
  h.sectionX = 1;
  h.deterioration = 2;
  return h;
}

// Only the end points and deterioration 2 are set. Openings, braces and facings stay zero until
// the caller writes them.
KabeRec Wall(int x1, int y1, int x2, int y2) {
  KabeRec w{};
  w.x1 = x1;
  w.y1 = y1;
  w.x2 = x2;
  w.y2 = y2;
  w.deterioration = 2;
  return w;
}

// weightClass is reset to 0. deadLoad, slope and addedLoad stay zero unless the caller sets them
// afterwards.
YukaRectRec Rect(int x1, int y1, int x2, int y2, int spec, double live) {
  YukaRectRec r{};
  r.x1 = x1;
  r.y1 = y1;
  r.x2 = x2;
  r.y2 = y2;
  r.specCode = spec;
  r.liveLoad = live;
  r.weightClass = 0;
  return r;
}

// Unlike Rect, the live load is not a parameter: every triangle gets 600.
YukaTriRec Tri(int x1, int y1, int x2, int y2, int x3, int y3, int spec) {
  YukaTriRec t{};
  t.x1 = x1;
  t.y1 = y1;
  t.x2 = x2;
  t.y2 = y2;
  t.x3 = x3;
  t.y3 = y3;
  t.specCode = spec;
  t.liveLoad = 600;
  return t;
}

// Only the end points and kind are set; every other field stays zero.
KisoRec Kiso(int x1, int y1, int x2, int y2, int kind) {
  KisoRec k{};
  k.x1 = x1;
  k.y1 = y1;
  k.x2 = x2;
  k.y2 = y2;
  k.kind = kind;
  return k;
}

// Copies every element table and the plan data of one plan to another.
void CopyPlan(Document& d, int from, int to) {
  Model& m = d.model;
  ForEachElementTable(m, [&](auto& t) {
    for (int s = 0; s < StoreyCount; ++s) {
      t.count[to][s] = t.count[from][s];
      // Only the first count records are copied. Slots beyond that in the target keep whatever
      // they held before.
      for (int i = 0; i < t.count[from][s]; ++i) t.rec[to][s][i] = t.rec[from][s][i];
    }
  });
  m.TopStorey[to] = m.TopStorey[from];
  m.Omosa[to] = m.Omosa[from];
  for (int s = 0; s < StoreyCount; ++s) m.Kaidaka[to][s] = m.Kaidaka[from][s];
}

// Capacity house: the net of column nodes.
constexpr int kX0 = 40, kY0 = 40;   // first line of the building
// With these values NodeX runs from 40 to 78 and NodeY from 40 to 68.
constexpr int kNx = 20, kNy = 15;   // nodes along X and Y, two lines apart

int NodeX(int i) { return kX0 + 2 * i; }
int NodeY(int j) { return kY0 + 2 * j; }

void FillCapacityPlan(Document& d, int plan) {
  Model& m = d.model;
  m.TopStorey[plan] = 2;
  m.Omosa[plan] = 1;
  for (int s = 0; s < StoreyCount; ++s) {
    // 300 columns, one on every node of the net.
    for (int j = 0; j < kNy; ++j)
      for (int i = 0; i < kNx; ++i) {
        const bool edge = i == 0 || j == 0 || i == kNx - 1 || j == kNy - 1;
        // On storey 2 every column is kind 1. Below that, edge nodes with (i + j) % 4 == 0 take
        // kind 2 on storey 0 and kind 3 on storey 1. For example, i = 0, j = 4 is such a node.
        const int kind = s == 2 ? 1 : (edge && (i + j) % 4 == 0 ? 2 + (s == 1) : 1);
        // The hardware row cycles through 0..14. For example, i = 2, j = 1, s = 0 gives (6 + 1 +
        // 0) % 15 = 7.
        HashiraRec h = Column(NodeX(i), NodeY(j), kind, (i * 3 + j + s) % 15);
        // Marks nodes with i·j ≡ 1 mod 23, such as (1, 1) or (2, 12), where 24 % 23 = 1.
        h.corner = (i * j) % 23 == 1 ? 1 : 0;
        AppendRecord(m.Hashira, plan, s, h);
      }
    // 300 walls between neighbouring nodes: 145 along X, 145 along Y and
    // 10 sloping, spread over the net by strides prime to the counts.
    int k = 0;
    // k is declared inside the storey loop, so it restarts at 0 on each storey and every storey
    // gets the same attribute sequence. The opening test order matters: k = 45 gives 3 because k %
    // 9 is checked before k % 5. k = 10 gives 1 and k = 7 gives 2. For deterioration, k = 5 gives
    // (5 % 3) | (1 << 2) = 6.
    auto dress = [&](KabeRec w) {
      w.opening = k % 9 == 0 ? 3 : k % 5 == 0 ? 1 : k % 7 == 0 ? 2 : 0;
      w.fitting = k % 12;
      w.braceKind = k % 11;
      w.braceEnd = k % 4;
      w.braceCross = (k / 11) % 2;
      w.mudRow = k % 6;
      w.facingRowA = (k * 3) % 45;
      w.facingRowB = (k * 5 + 1) % 45;
      w.furringA = k % 3;
      w.weightClass = k % 2;
      w.deterioration = (k % 3) | ((k % 2) << 2);
      if (k % 13 == 0) w.noStrength = 1;
      AppendRecord(m.Kabe, plan, s, w);
      ++k;
    };
    // hCount = 19 × 15 = 285 and vCount = 20 × 14 = 280.
    const int hCount = (kNx - 1) * kNy, vCount = kNx * (kNy - 1);
    for (int n = 0; n < 145; ++n) {
      // Stride 7 has no factor in common with 285 = 3·5·19, so the 145 values of c are all
      // different. For example, n = 41 gives 287 % 285 = 2, which is i = 2, j = 0.
      const int c = (n * 7) % hCount;
      const int i = c % (kNx - 1), j = c / (kNx - 1);
      // Every other wall is drawn from its right end.
      dress(n % 2 ? Wall(NodeX(i + 1), NodeY(j), NodeX(i), NodeY(j))
                  : Wall(NodeX(i), NodeY(j), NodeX(i + 1), NodeY(j)));
    }
    for (int n = 0; n < 145; ++n) {
      // Stride 11 is prime to 280 = 2³·5·7. j = c / 20 is at most 13, so j + 1 stays on the net.
      // For example, n = 2 gives c = 22, which is i = 2, j = 1.
      const int c = (n * 11) % vCount;
      const int i = c % kNx, j = c / kNx;
      // When n % 3 == 0, the wall is drawn from its upper node down.
      dress(n % 3 ? Wall(NodeX(i), NodeY(j), NodeX(i), NodeY(j + 1))
                  : Wall(NodeX(i), NodeY(j + 1), NodeX(i), NodeY(j)));
    }
    for (int n = 0; n < 10; ++n) {
      // The expression parses as 1 + (2n % 18), so i runs from 1 to 17 and j from 1 to 13. For
      // example, n = 9 gives i = 1, j = 10. i + 1 and j + 1 stay inside the net.
      const int i = 1 + 2 * n % (kNx - 2), j = 1 + n % (kNy - 2);
      dress(Wall(NodeX(i), NodeY(j), NodeX(i + 1), NodeY(j + 1)));
    }
    // Floors (storeys 1 and 2 carry the floor above) or roofs, 10 × 5
    // rectangles tiling the building, and a triangle over each.
    for (int n = 0; n < YukaRectMax; ++n) {
      // Each rectangle is 4 wide and 6 high, laid out ten to a row. For example, n = 23 gives x1 =
      // 52, y1 = 52.
      const int x1 = kX0 + (n % 10) * 4, y1 = kY0 + (n / 10) * 6;
      static constexpr int kFloors[4] = {0, 14, 15, 16};
      static constexpr int kRoofs[4] = {3, 4, 8, 9};
      // Storeys 0 and 1 take floor codes with live load 1800. Storey 2 takes roof codes with live
      // load 0.
      YukaRectRec r = Rect(x1, y1, x1 + 4, y1 + 6, s < 2 ? kFloors[n % 4] : kRoofs[n % 4],
                           s < 2 ? 1800 : 0);
      r.weightClass = n % 3;
      r.deadLoad = 500 + 10 * n;
      r.slope = s == 2 ? 0.4 : 0.0;
      r.addedLoad = n % 5 == 0 ? 200 : 0;
      AppendRecord(m.YukaRect, plan, s, r);
    }
    for (int n = 0; n < YukaTriMax; ++n) {
      const int x1 = kX0 + (n % 10) * 4, y1 = kY0 + (n / 10) * 6;
      static constexpr int kKinds[5] = {2, 10, 5, 17, 11};
      // Each triangle shares the rectangle's lower edge, and its third point lies 3 below at x1.
      // The kind cycles through five codes.
      AppendRecord(m.YukaTri, plan, s, Tri(x1, y1, x1 + 4, y1, x1, y1 - 3, kKinds[n % 5]));
    }
    for (int n = 0; n < YukaShiyouRectMax; ++n) {
      const int x1 = kX0 + (n % 10) * 4, y1 = kY0 + (n / 10) * 6;
      YukaShiyouRectRec r{};
      r.x1 = x1;
      r.y1 = y1;
      r.x2 = x1 + 4;
      r.y2 = y1 + 6;
      // For example, n = 23 gives 8·32 + 1 = 257.
      r.code = (n % 15) * 32 + n % 22;
      AppendRecord(m.YukaShiyouRect, plan, s, r);
    }
    for (int n = 0; n < YukaShiyouTriMax; ++n) {
      const int x1 = kX0 + (n % 10) * 4, y1 = kY0 + (n / 10) * 6;
      YukaShiyouTriRec t{};
      t.x1 = x1;
      t.y1 = y1;
      t.x2 = x1 + 4;
      t.y2 = y1 + 6;
      t.x3 = x1;
      t.y3 = y1 + 6;
      // For example, n = 4 gives 4·32 + 7 = 135.
      t.code = (n % 7) * 32 + (n + 3) % 22;
      AppendRecord(m.YukaShiyouTri, plan, s, t);
    }
    // Gable ends along the outer lines, texts in the rooms, free lines and
    // the spare kinds.
    for (int n = 0; n < YagiriMax; ++n) {
      YagiriRec g{};
      const int i = n % (kNx - 1);
      g.x1 = NodeX(i);
      g.x2 = NodeX(i + 1);
      // Odd n lie on the first Y node line (40) and even n on the last (68). i cycles through the
      // 19 spans.
      g.y1 = g.y2 = n % 2 ? NodeY(0) : NodeY(kNy - 1);
      g.weightClass = 1 + n % 2;
      g.shape = n % 3;
      g.slope = 0.5;
      g.height = 0.8;
      AppendRecord(m.Yagiri, plan, s, g);
    }
    for (int n = 0; n < MojiMax; ++n) {
      MojiRec t{};
      // Texts sit at odd offsets, between nodes. For example, n = 20 gives x = 43, y = 43.
      t.x1 = t.x2 = kX0 + 1 + (n % 19) * 2;
      t.y1 = t.y2 = kY0 + 1 + (n / 19) % 14 * 2;
      // Only the first text is "*30". Every other text is the room label followed by its number.
      CopyText(t.text, U16FromUtf8(n == 0 ? "*30" : "室" + std::to_string(n)));
      AppendRecord(m.Moji, plan, s, t);
    }
    for (int n = 0; n < KisoMax; ++n) {
      // Stride 13 is prime to 285, so up to 285 foundations land on different X spans.
      const int c = (n * 13) % ((kNx - 1) * kNy);
      const int i = c % (kNx - 1), j = c / (kNx - 1);
      AppendRecord(m.Kiso, plan, s, Kiso(NodeX(i), NodeY(j), NodeX(i + 1), NodeY(j), n % 3));
    }
    for (int n = 0; n < SenMax; ++n) {
      SenRec l{};
      l.x1 = kX0 + n % 40;
      l.y1 = kY0;
      l.x2 = l.x1;
      l.y2 = kY0 + 28;
      l.style = n % 6;
      // The shift is (n % 3)·8, so the colour cycles through 0xff0000, 0x00ff00 and 0x0000ff.
      l.color = 0x00ff0000 >> (n % 3 * 8);
      AppendRecord(m.Sen, plan, s, l);
    }
    for (int n = 0; n < SpareLineAMax; ++n) {
      SpareLineARec l{};
      // Short vertical strokes, 2 units high, stepping along x from 40 to 79.
      l.x1 = l.x2 = kX0 + n % 40;
      l.y1 = kY0;
      l.y2 = kY0 + 2;
      AppendRecord(m.SpareLineA, plan, s, l);
    }
    for (int n = 0; n < SpareLineBMax; ++n) {
      SpareLineBRec l{};
      l.x1 = l.x2 = kX0 + n % 40;
      l.y1 = kY0;
      l.y2 = kY0 + 2;
      AppendRecord(m.SpareLineB, plan, s, l);
    }
  }
}

}  // namespace

// Plans 1 and 2 start as exact copies of plan 0 and are then changed in place.
void BuildCapacityHouse(Document& d) {
  FillCapacityPlan(d, 0);
  CopyPlan(d, 0, 1);
  CopyPlan(d, 0, 2);
  // Retrofits: added facings and braces, stronger hardware, a moved wall.
  for (int plan = 1; plan <= 2; ++plan)
    for (int s = 0; s < StoreyCount; ++s) {
      // Plan 1 visits walls 0, 4, 8, … and plan 2 visits walls 1, 6, 11, … Every index in plan 1
      // is even, so only plan 2 gets the brace change.
      for (int w = plan - 1; w < KabeMax; w += 3 + plan) {
        KabeRec& k = d.model.Kabe.rec[plan][s][w];
        k.facingRowA = 9 + plan;
        if (w % 2) {
          k.braceKind = 6;
          k.braceEnd = 2;
        }
      }
      // Every fifth column in plan 1 and every sixth in plan 2 gets hardware row 2.
      for (int c = 0; c < HashiraMax; c += 4 + plan) d.model.Hashira.rec[plan][s][c].setsu = 2;
      // The last wall becomes a vertical wall rising 2 from its first end.
      KabeRec& moved = d.model.Kabe.rec[plan][s][KabeMax - 1];
      moved.x2 = moved.x1;
      moved.y2 = moved.y1 + 2;
    }
  d.settings.SnowLoad = 0.26 * 2.0;
  d.settings.KisoKobetsu = 0;
}

void BuildTwoStoreyHouse(Document& d) {
  Model& m = d.model;
  constexpr int x0 = 50, y0 = 50;  // 8 × 6 modules
  m.TopStorey[0] = 1;
  m.Omosa[0] = 1;
  // First storey: columns every two modules, with two extra posts.
  for (int y : {y0, y0 + 3, y0 + 6})
    for (int x = x0; x <= x0 + 8; x += 2) {
      // Only the four outer corners qualify. They get kind 2 and hardware row 4, and the other 13
      // columns get 1 and 1.
      const bool corner = (x == x0 || x == x0 + 8) && (y == y0 || y == y0 + 6);
      AppendRecord(m.Hashira, 0, 0, Column(x, y, corner ? 2 : 1, corner ? 4 : 1));
    }
  // These posts at x0+1 and x0+7 split off the one-module window and door walls.
  AppendRecord(m.Hashira, 0, 0, Column(x0 + 1, y0, 1, 0));
  AppendRecord(m.Hashira, 0, 0, Column(x0 + 7, y0 + 6, 1, 0));
  // Outer walls: facings and braces, a window and a door on the south.
  struct W {
    int x1, y1, x2, y2, opening, brace, facing, mud;
  };
  // The order of these rows fixes the wall indices. The plan 1 retrofit below edits walls 2, 11
  // and 13 by index, so reordering the rows changes what it edits.
  const W walls1[] = {
      {x0, y0, x0 + 1, y0, 0, 4, 12, 0},          {x0 + 1, y0, x0 + 2, y0, 2, 0, 0, 0},
      {x0 + 2, y0, x0 + 4, y0, 1, 0, 12, 0},      {x0 + 4, y0, x0 + 6, y0, 0, 5, 12, 0},
      {x0 + 8, y0, x0 + 6, y0, 1, 0, 0, 0},       {x0, y0 + 6, x0 + 2, y0 + 6, 0, 4, 12, 0},
      {x0 + 2, y0 + 6, x0 + 4, y0 + 6, 1, 0, 0, 0}, {x0 + 4, y0 + 6, x0 + 6, y0 + 6, 0, 6, 0, 0},
      {x0 + 6, y0 + 6, x0 + 7, y0 + 6, 2, 0, 0, 0}, {x0 + 7, y0 + 6, x0 + 8, y0 + 6, 0, 4, 12, 0},
      {x0, y0, x0, y0 + 3, 0, 5, 12, 0},          {x0, y0 + 3, x0, y0 + 6, 0, 4, 0, 2},
      {x0 + 8, y0 + 6, x0 + 8, y0 + 3, 0, 5, 12, 0}, {x0 + 8, y0 + 3, x0 + 8, y0, 1, 0, 12, 0},
      {x0, y0 + 3, x0 + 2, y0 + 3, 0, 0, 20, 0},  {x0 + 4, y0 + 3, x0 + 8, y0 + 3, 0, 4, 20, 0},
      {x0 + 4, y0, x0 + 4, y0 + 3, 0, 0, 20, 0},  {x0 + 4, y0 + 3, x0 + 4, y0 + 6, 2, 0, 0, 0},
  };
  int k = 0;
  for (const W& w : walls1) {
    KabeRec r = Wall(w.x1, w.y1, w.x2, w.y2);
    r.opening = w.opening;
    // Walls with an opening get fitting 1; the others keep 0.
    r.fitting = w.opening ? 1 : 0;
    r.braceKind = w.brace;
    r.braceEnd = 3;
    // k % 5 == 3 picks walls 3, 8 and 13.
    r.braceCross = k++ % 5 == 3;
    r.facingRowA = w.facing;
    r.facingRowB = w.facing ? 20 : 0;
    r.mudRow = w.mud;
    AppendRecord(m.Kabe, 0, 0, r);
  }
  // Second-storey floor over the whole first storey, a balcony triangle.
  AppendRecord(m.YukaRect, 0, 0, Rect(x0, y0, x0 + 8, y0 + 6, 0, 1800));
  // The triangle reaches y0 + 8, beyond the first-storey footprint.
  AppendRecord(m.YukaTri, 0, 0, Tri(x0 + 6, y0 + 6, x0 + 8, y0 + 6, x0 + 8, y0 + 8, 2));
  // Second storey: six modules of the first, a roof with eaves.
  for (int y : {y0, y0 + 3, y0 + 6})
    for (int x = x0; x <= x0 + 6; x += 2) {
      const bool corner = (x == x0 || x == x0 + 6) && (y == y0 || y == y0 + 6);
      // All 12 second-storey columns are kind 1. The four corners take hardware row 5.
      AppendRecord(m.Hashira, 0, 1, Column(x, y, 1, corner ? 5 : 1));
    }
  const W walls2[] = {
      {x0, y0, x0 + 2, y0, 0, 4, 12, 0},          {x0 + 2, y0, x0 + 4, y0, 1, 0, 0, 0},
      {x0 + 4, y0, x0 + 6, y0, 0, 4, 12, 0},      {x0, y0 + 6, x0 + 2, y0 + 6, 0, 0, 12, 0},
      {x0 + 2, y0 + 6, x0 + 6, y0 + 6, 1, 0, 0, 0}, {x0, y0, x0, y0 + 6, 0, 4, 12, 0},
      {x0 + 6, y0 + 6, x0 + 6, y0, 0, 5, 12, 0},  {x0 + 2, y0 + 3, x0 + 6, y0 + 3, 0, 0, 20, 0},
  };
  for (const W& w : walls2) {
    KabeRec r = Wall(w.x1, w.y1, w.x2, w.y2);
    r.opening = w.opening;
    r.braceKind = w.brace;
    // These walls keep fitting and braceCross at zero from Wall, and use braceEnd 1 where the
    // first storey uses 3.
    r.braceEnd = 1;
    r.facingRowA = w.facing;
    r.facingRowB = w.facing ? 20 : 0;
    AppendRecord(m.Kabe, 0, 1, r);
  }
  // The roof rectangle runs from x0-1 to x0+7 and y0-1 to y0+7, one module past the six-module
  // storey on every side, with live load 0.
  AppendRecord(m.YukaRect, 0, 1, Rect(x0 - 1, y0 - 1, x0 + 7, y0 + 7, 4, 0));
  // Gable ends and foundations under the outer walls.
  for (int x = x0; x < x0 + 6; x += 2) {
    // Three 2-module gable pieces along y0, from x0 to x0+6.
    YagiriRec g{};
    g.x1 = x;
    g.x2 = x + 2;
    g.y1 = g.y2 = y0;
    g.weightClass = 1;
    g.shape = 1;
    g.slope = 0.5;
    g.height = 1.2;
    AppendRecord(m.Yagiri, 0, 1, g);
  }
  // Foundations along X get kind 0 and those along Y get kind 1.
  AppendRecord(m.Kiso, 0, 0, Kiso(x0, y0, x0 + 8, y0, 0));
  AppendRecord(m.Kiso, 0, 0, Kiso(x0, y0 + 6, x0 + 8, y0 + 6, 0));
  AppendRecord(m.Kiso, 0, 0, Kiso(x0, y0, x0, y0 + 6, 1));
  AppendRecord(m.Kiso, 0, 0, Kiso(x0 + 8, y0, x0 + 8, y0 + 6, 1));
  MojiRec t{};
  t.x1 = t.x2 = x0 + 2;
  t.y1 = t.y2 = y0 + 2;
  CopyText(t.text, u"居間");
  AppendRecord(m.Moji, 0, 0, t);

  // Retrofit: plywood on two walls, a cross brace, hardware at the corners.
  CopyPlan(d, 0, 1);
  // Wall 2 is the x0+2..x0+4 wall on y0, and wall 13 is the x0+8 wall from y0+3 to y0. Wall 11 is
  // the x0 wall from y0+3 to y0+6.
  d.model.Kabe.rec[1][0][2].facingRowA = 14;
  d.model.Kabe.rec[1][0][13].facingRowA = 14;
  d.model.Kabe.rec[1][0][11].braceCross = 1;
  // Only the four corner columns have kind 2, so their hardware row drops from 4 to 2.
  for (int i = 0; i < d.model.Hashira.count[1][0]; ++i)
    if (d.model.Hashira.rec[1][0][i].kind == 2) d.model.Hashira.rec[1][0][i].setsu = 2;
  // This wall fills the gap on y0+3 between x0+2 and x0+4 that walls1 leaves open.
  KabeRec added = Wall(x0 + 2, y0 + 3, x0 + 4, y0 + 3);
  added.facingRowA = 14;
  AppendRecord(m.Kabe, 1, 0, added);
  d.settings.KisoClass = 0;
}

void BuildAddedWallHouse(Document& d) {
  Model& m = d.model;
  constexpr int x0 = 96, y0 = 97;  // X1 and Y7: the Y names count from below
  // One storey only, so only storey 0 is filled.
  m.TopStorey[0] = 0;
  for (int y : {y0, y0 + 3, y0 + 6})
    for (int x = x0; x <= x0 + 8; x += 2) AddHashira(d, 0, 0, x, y);
  // AddKabe returns the new record by reference, so the facing is set on the stored wall.
  const auto faced = [&](int plan, int x1, int y1, int x2, int y2) {
    KabeRec& k = AddKabe(d, plan, 0, x1, y1, x2, y2);
    k.facingRowA = 12;
  };
  // Four walls each along y0 and y0+6.
  for (int x = x0; x < x0 + 8; x += 2) {
    faced(0, x, y0, x + 2, y0);
    faced(0, x, y0 + 6, x + 2, y0 + 6);
  }
  for (int x : {x0, x0 + 8})
    for (int y : {y0, y0 + 3}) faced(0, x, y, x, y + 3);
  faced(0, x0 + 4, y0 + 3, x0 + 8, y0 + 3);
  AddYukaRect(d, 0, 0, x0 - 1, y0 - 1, x0 + 9, y0 + 7, 3);
  (void)CopyPlanData(d, 0, 1, PlanCopy, AllStoreys);
  // The base walls must already be copied into plan 1, so that this single wall is the only
  // difference.
  faced(1, x0 + 1, y0 + 1, x0 + 1, y0 + 3);
  d.view.PlanMode = 0;
}

void BuildThreeStoreyHouse(Document& d) {
  BuildTwoStoreyHouse(d);
  for (int p = 0; p < PlanCount; ++p) {
    d.model.TopStorey[p] = 2;
    ForEachElementTable(d.model, [p](auto& t) {
      // Counts and records of storey 1 are copied into storey 2 for every plan. A plan that
      // BuildTwoStoreyHouse left empty stays empty.
      t.count[p][2] = t.count[p][1];
      for (int i = 0; i < t.count[p][1]; ++i) t.rec[p][2][i] = t.rec[p][1][i];
    });
  }
}

}  // namespace vk::test
