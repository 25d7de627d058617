// The pointer over the sheet: hit tests, their thresholds and order, the
// highlight shapes and the rubber bands.
#include "main/hover.h"
#include "main/sheet_input.h"

#include <gtest/gtest.h>

#include "hover_fixture.h"
#include "model/colors.h"
#include "support/calc_house.h"
#include "support/house.h"

namespace vk::test {
namespace {

using platform::PenMode;
using platform::Point;
using Kind = OverlayShape::Kind;

// Each test starts from HoverSheet's one-metre grid at 53 pixels a metre, so node (i, j) lies at
// pixel (53 i, 53 j) and the hit radius r is 10; Move feeds each output's marks and picked points
// into the next call.
class Hover : public HoverSheet {};

// In mode 2 a wall counts as hit while the pointer is nearer than r to the segment; the cases sit
// one pixel either side of that limit, across the wall and beyond each end.
TEST_F(Hover, WallIsHitWithinNinePixelsAndNotAtTenAtOneTo75) {
  Mode(2);
  // Plan 0, storey 0, from node (2, 3) to node (6, 3).
  AddKabe(*d, 0, 0, 2, 3, 6, 3);  // (106,159)-(318,159)
  struct Case {
    int x, y;
    bool hit;
  } cases[] = {
      {200, 159 + 9, true},
      {200, 159 + 10, false},
      {200, 159 - 9, true},
      {200, 159 - 10, false},
      // Beyond an end the distance is to the end itself: 7² + 7² < 100,
      // 8² + 7² is not.
      {318 + 7, 159 + 7, true},
      {318 + 8, 159 + 7, false},
      {106 - 9, 159, true},
      {106 - 10, 159, false},
  };
  for (const Case& c : cases) {
    // Cleared so that each case starts with no highlight, whatever the case before it found.
    in.marks = {};
    HoverOutput out = Move(c.x, c.y);
    EXPECT_EQ(out.marks.state, c.hit ? HoverShown : HoverNone) << c.x << "," << c.y;
    // On a hit, index is the record found; on a miss it is the number of records searched, here
    // the one wall.
    EXPECT_EQ(out.marks.index, c.hit ? 0 : 1);
    if (!c.hit) continue;
    ASSERT_EQ(out.overlay.size(), 1u);
    const OverlayShape& s = out.overlay[0];
    EXPECT_EQ(s.kind, Kind::Line);
    EXPECT_EQ(s.pts[0], (Point{106, 159}));
    EXPECT_EQ(s.pts[1], (Point{318, 159}));
    EXPECT_EQ(s.pen.width, 15);  // trunc(1.5 × 10)
    EXPECT_EQ(s.pen.mode, PenMode::Xor);
    EXPECT_EQ(s.pen.color, SheetColors[SC_HoverKabe]);
    EXPECT_EQ(out.marks.pixels[2], 106);
    EXPECT_EQ(out.marks.pixels[5], 159);
  }
}

TEST_F(Hover, ThresholdFollowsTheScale) {
  // 1/50: 80 pixels per metre, r = 16; 1/200: 20, r = 4.
  Mode(6);
  AddKiso(*d, 0, 0, 2, 3, 6, 3);
  // These pairs, like 53 with 10, give r as a fifth of the pixels per metre, truncated. The
  // pointer stays on x = 4 m, inside the foundation's span, and moves r − 1 and then r pixels
  // below its line at 3 m.
  for (auto [scale, r] : {std::pair{80, 16}, std::pair{20, 4}}) {
    d->view.SheetScale = scale;
    const int y = 3 * scale;
    in.marks = {};
    EXPECT_EQ(Move(4 * scale, y + r - 1).marks.state, HoverShown) << scale;
    EXPECT_EQ(Move(4 * scale, y + r).marks.state, HoverNone) << scale;
    // The highlight pen is r × 3 / 2 wide, truncated: 24 at 1/50 and 6 at 1/200.
    EXPECT_EQ(Move(4 * scale, y + r - 1).overlay.at(0).pen.width, r * 3 / 2);
  }
}

TEST_F(Hover, EarlierRecordWinsAmongOverlappingOnes) {
  Mode(2);
  // The first wall, from 2 m to 8 m, covers the second, so a point 2 pixels off x = 4 m is near
  // both.
  AddKabe(*d, 0, 0, 0 + 2, 3, 8, 3);
  AddKabe(*d, 0, 0, 3, 3, 5, 3);
  EXPECT_EQ(Move(Px(4), Px(3) + 2).marks.index, 0);

  Mode(3);
  AddYukaRect(*d, 0, 0, 2, 2, 6, 6, 0);
  AddYukaRect(*d, 0, 0, 3, 3, 5, 5, 3);
  EXPECT_EQ(Move(Px(4), Px(4)).marks.index, 0);

  Mode(5);
  MojiRec t{};
  t.x1 = 3, t.y1 = 3, t.x2 = 5, t.y2 = 5;
  d->model.Moji.Append(0, 0, t);
  d->model.Moji.Append(0, 0, t);
  EXPECT_EQ(Move(Px(4), Px(4)).marks.index, 0);
}

// One wall in plan 1, storey 0, and one in plan 0, storey 1; the default view is neither, so the
// first move finds nothing until EditStorey shows storey 1.
TEST_F(Hover, OnlyThePlanAndStoreyShownAreSearched) {
  Mode(2);
  AddKabe(*d, 1, 0, 2, 3, 6, 3);
  AddKabe(*d, 0, 1, 2, 3, 6, 3);
  EXPECT_EQ(Move(200, 160).marks.state, HoverNone);
  d->view.EditStorey = 1;
  EXPECT_EQ(Move(200, 160).marks.state, HoverShown);
}

TEST_F(Hover, ColumnIsFoundAnywhereInItsNodesSnappingCell) {
  Mode(1);
  AddHashira(*d, 0, 0, 7, 7);
  AddHashira(*d, 0, 0, 4, 5);
  // (4, 5) at (212, 265); its cell runs from 3.5 m to 4.5 m and 4.5 to 5.5.
  for (Point p : {Point{212, 265}, Point{238, 239}, Point{186, 291}}) {
    HoverOutput out = Move(p.x, p.y);
    ASSERT_EQ(out.marks.state, HoverShown) << p.x << "," << p.y;
    // The column at (4, 5) is the second record.
    EXPECT_EQ(out.marks.index, 1);
    EXPECT_EQ(out.marks.pixels[0], 212);
    EXPECT_EQ(out.marks.pixels[1], 265);
    ASSERT_EQ(out.overlay.size(), 1u);
    EXPECT_EQ(out.overlay[0].kind, Kind::Rectangle);
    EXPECT_EQ(out.overlay[0].pts[0], (Point{203, 256}));  // sx − r + 1
    EXPECT_EQ(out.overlay[0].pts[1], (Point{222, 275}));  // sx + r
    EXPECT_EQ(out.overlay[0].pen.width, 1);
    EXPECT_EQ(out.overlay[0].brush.color, SheetColors[SC_HoverHashira]);
  }
  // Just past the midpoint the pointer belongs to node (5, 5).
  EXPECT_EQ(Move(239, 265).marks.state, HoverNone);
  // After the miss the index is the number of columns, 2.
  EXPECT_EQ(in.marks.index, 2);
}

TEST_F(Hover, RectangleNeedsThePointerStrictlyInsideTriangleTakesItsEdges) {
  Mode(3);
  // Pixels 106 and 265 are the rectangle's own edges, so they miss, while 107 and 264 hit; listing
  // the corners high first still gives the same area.
  AddYukaRect(*d, 0, 0, 6, 5, 2, 2, 0);  // corners in pick order, (318,265) and (106,106)
  EXPECT_EQ(Move(106, 200).marks.state, HoverNone);
  EXPECT_EQ(Move(107, 200).marks.state, HoverShown);
  EXPECT_EQ(Move(200, 265).marks.state, HoverNone);
  EXPECT_EQ(Move(200, 264).marks.state, HoverShown);

  // A zero count empties the rectangles so that only the triangle is searched.
  d->model.YukaRect.count[0][0] = 0;
  AddYukaTri(*d, 0, 0, 2, 2, 6, 2, 2, 6, 0);  // (106,106), (318,106), (106,318)
  // The long edge runs from (318, 106) to (106, 318), where x + y = 424; (213, 212) sums to 425
  // and lies just outside, and (105, 200) is left of x = 106.
  HoverOutput out = Move(212, 212);           // on the long edge
  EXPECT_EQ(out.marks.state, HoverShownTri);
  EXPECT_EQ(out.marks.indexTri, 0);
  EXPECT_EQ(out.marks.index, 0);  // no rectangle: the count
  ASSERT_EQ(out.overlay.size(), 1u);
  EXPECT_EQ(out.overlay[0].kind, Kind::Polygon);
  EXPECT_EQ(out.overlay[0].n, 3);
  EXPECT_EQ(out.overlay[0].pts[2], (Point{106, 318}));
  EXPECT_EQ(out.marks.pixels[6], 106);
  EXPECT_EQ(out.marks.pixels[7], 318);
  EXPECT_EQ(Move(106, 106).marks.state, HoverShownTri);  // a corner
  EXPECT_EQ(Move(213, 212).marks.state, HoverNone);
  EXPECT_EQ(Move(105, 200).marks.state, HoverNone);
}

TEST_F(Hover, RectangleHidesTriangleAndLargestRectangleIsSkipped) {
  Mode(3);
  AddYukaTri(*d, 0, 0, 2, 2, 6, 2, 2, 6, 0);
  // Point (150, 150) is inside both shapes; this rectangle, with last argument 6, is passed over,
  // so the triangle is found and index is the rectangle count, 1.
  AddYukaRect(*d, 0, 0, 2, 2, 5, 5, 6);  // 最大矩形
  HoverOutput out = Move(150, 150);
  EXPECT_EQ(out.marks.state, HoverShownTri);
  EXPECT_EQ(out.marks.index, 1);
  // A rectangle with last argument 0 over the same area is found before the triangle, as the
  // second record.
  AddYukaRect(*d, 0, 0, 2, 2, 5, 5, 0);
  out = Move(150, 150);
  EXPECT_EQ(out.marks.state, HoverShown);
  EXPECT_EQ(out.marks.index, 1);
  EXPECT_EQ(out.overlay.at(0).kind, Kind::Rectangle);

  // Floor boards skip no rectangle.
  Mode(4);
  YukaShiyouRectRec r{};
  r.x1 = 2, r.y1 = 2, r.x2 = 5, r.y2 = 5;
  d->model.YukaShiyouRect.Append(0, 0, r);
  EXPECT_EQ(Move(150, 150).marks.state, HoverShown);
}

TEST_F(Hover, FlatTriangleIsNeverHit) {
  Mode(4);
  YukaShiyouTriRec t{};
  // The three corners lie on one diagonal, so even the pointer exactly on the middle corner
  // misses, and indexTri becomes the count, 1.
  t.x1 = 2, t.y1 = 2, t.x2 = 4, t.y2 = 4, t.x3 = 6, t.y3 = 6;
  d->model.YukaShiyouTri.Append(0, 0, t);
  EXPECT_EQ(Move(Px(4), Px(4)).marks.state, HoverNone);
  EXPECT_EQ(in.marks.indexTri, 1);
}

TEST_F(Hover, FarGridLinesAreTestedIn64Bits) {
  // Line 10 at 3000 m lies at pixel 159000: the products of the tests
  // reach 3·10^9 and 8·10^9, which 32 bits would turn positive.
  d->model.ToorishinnX[10] = 3000.0;
  d->model.ToorishinnY[10] = 3000.0;
  Mode(3);
  AddYukaRect(*d, 0, 0, 2, 2, 10, 10, 0);
  // Pixel 21000 is about 396 m, well inside the rectangle from pixel 106 to 159000.
  EXPECT_EQ(Move(21000, 21000).marks.state, HoverShown);
  d->model.YukaRect.count[0][0] = 0;
  AddYukaTri(*d, 0, 0, 2, 2, 10, 2, 2, 10, 0);
  // The triangle's long edge is x + y = 159106: (50000, 50000) sums to 100000 and lies inside,
  // (90000, 90000) sums to 180000 and lies outside.
  EXPECT_EQ(Move(50000, 50000).marks.state, HoverShownTri);
  EXPECT_EQ(Move(90000, 90000).marks.state, HoverNone);
}

TEST_F(Hover, TextIsFoundNearTheMiddleOfItsTwoPoints) {
  Mode(5);
  MojiRec t{};
  t.x1 = 2, t.y1 = 2, t.x2 = 6, t.y2 = 4;  // (106,106)-(318,212): anchor (212,159)
  d->model.Moji.Append(0, 0, t);
  // The anchor is the midpoint (212, 159); a pointer 9 pixels from it, across or along, still hits
  // and 10 misses.
  EXPECT_EQ(Move(221, 159).marks.state, HoverShown);
  EXPECT_EQ(Move(222, 159).marks.state, HoverNone);
  EXPECT_EQ(Move(212, 150).marks.state, HoverShown);
  EXPECT_EQ(Move(212, 149).marks.state, HoverNone);
  HoverOutput out = Move(212, 159);
  ASSERT_EQ(out.overlay.size(), 1u);
  EXPECT_EQ(out.overlay[0].kind, Kind::Rectangle);
  EXPECT_EQ(out.overlay[0].pen.width, 15);
  // Two points on one line: the highlight is the line between them.
  d->model.Moji.rec[0][0][0].y2 = 2;
  out = Move(212, 106);
  ASSERT_EQ(out.overlay.size(), 1u);
  EXPECT_EQ(out.overlay[0].kind, Kind::Line);
}

TEST_F(Hover, FreeLineIsFoundAtItsGridPointsNotItsOffsets) {
  Mode(7);
  SenRec s{};
  s.x1 = 2, s.y1 = 3, s.x2 = 6, s.y2 = 3;
  s.dy1 = s.dy2 = -1.0;  // drawn a metre further down
  d->model.Sen.Append(0, 0, s);
  // 160 is one pixel below y = 3 m, where the grid points are; 212 is the line as drawn one metre
  // down, which misses.
  EXPECT_EQ(Move(200, 160).marks.state, HoverShown);
  EXPECT_EQ(Move(200, 212).marks.state, HoverNone);
}

TEST_F(Hover, GridModeStripsAndLines) {
  Mode(0);
  // Sub-modes 0 and 1: the X strip between lines 3 and 4.
  in.subMode = 1;
  HoverOutput out = Move(175, 300);  // 3.30 m
  EXPECT_EQ(out.marks.state, HoverShownTri);
  ASSERT_EQ(out.overlay.size(), 1u);
  EXPECT_EQ(out.overlay[0].kind, Kind::Rectangle);
  EXPECT_EQ(out.overlay[0].pts[0], (Point{159, 0}));
  EXPECT_EQ(out.overlay[0].pts[1], (Point{212, 199 * 53}));
  EXPECT_EQ(out.overlay[0].pen.color, SheetColors[SC_HoverGridStrip]);
  EXPECT_EQ(out.marks.pixels[2], 159);
  EXPECT_EQ(out.marks.pixels[4], 212);
  // Sub-modes 2 and 3: the Y strip.
  in.subMode = 2;
  out = Move(175, 300);  // 5.66 m
  EXPECT_EQ(out.marks.state, HoverShown);
  EXPECT_EQ(out.overlay.at(0).pts[0], (Point{0, 265}));
  EXPECT_EQ(out.overlay.at(0).pts[1], (Point{199 * 53, 318}));
  // Sub-mode 4: near a crossing the X line wins (t = 0.0994 m).
  in.subMode = 4;
  out = Move(162, 215);  // 3.06 m, 4.06 m
  EXPECT_EQ(out.marks.state, HoverShownTri);
  EXPECT_EQ(*out.status, "Ｙ軸変更・消去　x3");
  ASSERT_EQ(out.overlay.size(), 1u);
  EXPECT_EQ(out.overlay[0].kind, Kind::Line);
  EXPECT_EQ(out.overlay[0].pts[0], (Point{159, 0}));
  EXPECT_EQ(out.overlay[0].pts[1], (Point{159, 199 * 53}));
  EXPECT_EQ(out.overlay[0].pen.width, 3);
  EXPECT_EQ(out.overlay[0].pen.color, SheetColors[SC_HoverGridLine]);
  out = Move(185, 215);  // 3.49 m, 4.06 m
  EXPECT_EQ(out.marks.state, HoverShown);
  EXPECT_EQ(*out.status, "Ｘ軸変更・消去　y4");
  EXPECT_EQ(out.overlay.at(0).pts[1], (Point{199 * 53, 212}));
  out = Move(185, 238);  // near no line
  EXPECT_EQ(out.marks.state, HoverNone);
  EXPECT_TRUE(out.overlay.empty());
}

TEST_F(Hover, FirstMoveAfterAClickOnlyEndsTheClickState) {
  Mode(2);
  AddKabe(*d, 0, 0, 2, 3, 6, 3);
  // The state left by a click on the sheet.
  in.marks.state = HoverAfterClick;
  HoverOutput out = Move(200, 160);
  EXPECT_EQ(out.marks.state, HoverNone);
  EXPECT_FALSE(out.status.has_value());  // the status line keeps its text
  EXPECT_TRUE(out.overlay.empty());
  // The second move at the same point is an ordinary move and highlights the wall.
  out = Move(200, 160);
  EXPECT_EQ(out.marks.state, HoverShown);
  EXPECT_FALSE(out.status->empty());
}

TEST_F(Hover, MovingOffTheElementOrIntoAModeWithoutHighlightsDropsIt) {
  Mode(2);
  AddKabe(*d, 0, 0, 2, 3, 6, 3);
  ASSERT_EQ(Move(200, 160).marks.state, HoverShown);
  // Moving off clears the status text to empty rather than keeping it.
  HoverOutput out = Move(200, 300);
  EXPECT_EQ(out.marks.state, HoverNone);
  EXPECT_EQ(*out.status, "");
  EXPECT_TRUE(out.overlay.empty());
  ASSERT_EQ(Move(200, 160).marks.state, HoverShown);
  // Mode 8 highlights nothing, so a wall under the pointer no longer shows.
  Mode(8);
  out = Move(200, 160);
  EXPECT_EQ(out.marks.state, HoverNone);
  EXPECT_TRUE(out.overlay.empty());
}

TEST_F(Hover, LeavingTheSheetDropsTheHighlightButKeepsTheBand) {
  Mode(2);
  AddKabe(*d, 0, 0, 2, 3, 6, 3);
  Move(200, 160);
  // Leaving keeps the returned marks, which show no highlight, and the overlay built from them is
  // empty.
  in.marks = HoverLeave(*d, in);
  EXPECT_EQ(in.marks.state, HoverNone);
  EXPECT_TRUE(HoverOverlay(*d, in).empty());
  // A state 2 stays.
  in.marks.state = HoverAfterClick;
  EXPECT_EQ(HoverLeave(*d, in).state, HoverAfterClick);

  in.marks = {};
  in.clickCount = 1;
  // One click at node (2, 3); the second point starts as a copy of the first.
  in.clickPixels = {106, 159, 106, 159, 0, 0};
  Move(318, 159);
  in.marks = HoverLeave(*d, in);
  Overlay band = HoverOverlay(*d, in);
  ASSERT_EQ(band.size(), 1u);
  EXPECT_EQ(band[0].pts[1], (Point{318, 159}));
  // Back on the sheet the band goes on from the stored points.
  EXPECT_EQ(Move(318 + 50, 159 + 50).overlay.at(0).pts[1], (Point{371, 212}));
}

TEST_F(Hover, HighlightDrawnAtAnotherScaleIsNotDrawnAgain) {
  Mode(2);
  AddKabe(*d, 0, 0, 2, 3, 6, 3);
  Move(200, 160);
  ASSERT_EQ(HoverOverlay(*d, in).size(), 1u);
  // After the scale changes the stored highlight no longer yields a shape.
  d->view.SheetScale = 80;
  EXPECT_TRUE(HoverOverlay(*d, in).empty());
}

// ---- Rubber bands -------------------------------------------------------------

TEST_F(Hover, WhilePickingTheBandFollowsThePointerAndNothingIsHighlighted) {
  Mode(2);
  AddKabe(*d, 0, 0, 2, 3, 6, 3);
  // The first click stored p1 as p2: the first band is empty.
  in.clickCount = 1;
  in.clickPixels = {106, 159, 106, 159, 0, 0};
  // 325, 150 is 6.13 m, 2.83 m, which snaps to node (6, 3) at (318, 159); the band's end and the
  // second stored point take the node's pixels, not the pointer's.
  HoverOutput out = Move(325, 150);  // snaps to (6, 3)
  EXPECT_EQ(*out.status, "");
  EXPECT_EQ(out.marks.state, HoverNone);
  EXPECT_EQ(out.clickPixels, (std::array<int, 6>{106, 159, 318, 159, 0, 0}));
  ASSERT_EQ(out.overlay.size(), 1u);
  EXPECT_EQ(out.overlay[0].kind, Kind::Line);
  EXPECT_EQ(out.overlay[0].pts[0], (Point{106, 159}));
  EXPECT_EQ(out.overlay[0].pts[1], (Point{318, 159}));
  EXPECT_EQ(out.overlay[0].pen.width, 1);
  EXPECT_EQ(out.overlay[0].pen.color, SheetColors[SC_HoverKabe]);
}

TEST_F(Hover, BandShapesAfterOneAndTwoClicks) {
  struct Case {
    int mode, tri, clicks;
    Kind kind;
    int n;
    int follower;  // point moved to the node: 2 or 3, 0 none
    int color;
  } cases[] = {
      {2, 0, 1, Kind::Line, 2, 2, SC_HoverKabe},
      {6, 0, 1, Kind::Line, 2, 2, SC_HoverKiso},
      {7, 0, 1, Kind::Line, 2, 2, SC_HoverSen},
      {9, 0, 1, Kind::Line, 2, 2, SC_HoverYagiri},
      {3, 1, 1, Kind::Line, 2, 2, SC_HoverYuka},
      {4, 1, 1, Kind::Line, 2, 2, SC_HoverYukaShiyou},
      {3, 1, 2, Kind::Polygon, 3, 3, SC_HoverYuka},
      {4, 1, 2, Kind::Polygon, 3, 3, SC_HoverYukaShiyou},
      {3, 0, 1, Kind::Rectangle, 2, 2, SC_HoverYuka},
      {4, 0, 1, Kind::Rectangle, 2, 2, SC_HoverYukaShiyou},
      {5, 0, 1, Kind::Polyline, 5, 2, SC_HoverMoji},
      {1, 0, 1, Kind::Line, 0, 0, 0},
      {2, 0, 2, Kind::Line, 0, 0, 0},
      {3, 0, 2, Kind::Line, 0, 0, 0},
      {5, 0, 2, Kind::Line, 0, 0, 0},
      {-1, 0, 1, Kind::Line, 0, 0, 0},
      {8, 0, 2, Kind::Line, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "mode " << c.mode << " tri " << c.tri << " clicks " << c.clicks);
    Mode(c.mode);
    d->view.AreaShapeTri = c.tri;
    in.marks = {};
    in.clickCount = c.clicks;
    in.clickPixels = {106, 106, 318, 106, 318, 318};
    // Pixels (371, 424) lie exactly on node (7, 8), so the follower point takes them unchanged.
    HoverOutput out = Move(Px(7), Px(8));
    std::array<int, 6> expected = {106, 106, 318, 106, 318, 318};
    // Follower 2 writes slots 2 and 3, follower 3 slots 4 and 5; every other slot keeps the
    // clicked pixels, and in cases with no band all six stay.
    if (c.follower) {
      expected[2 * c.follower - 2] = Px(7);
      expected[2 * c.follower - 1] = Px(8);
    }
    EXPECT_EQ(out.clickPixels, expected);
    if (c.n == 0) {
      EXPECT_TRUE(out.overlay.empty());
      continue;
    }
    ASSERT_EQ(out.overlay.size(), 1u);
    const OverlayShape& s = out.overlay[0];
    EXPECT_EQ(s.kind, c.kind);
    EXPECT_EQ(s.n, c.n);
    EXPECT_EQ(s.pen.width, 1);
    EXPECT_EQ(s.pen.mode, PenMode::Xor);
    EXPECT_EQ(s.pen.color, SheetColors[c.color]);
    EXPECT_EQ(s.brush.color, SheetColors[c.color]);
    EXPECT_EQ(s.pts[0], (Point{106, 106}));
    // Mode 5 draws the band as a closed outline of five points, p1 repeated at the end.
    if (c.kind == Kind::Polyline) {
      // The outline through (p1x, p1y), (p1x, p2y), (p2x, p2y), (p2x, p1y), closed.
      const Point p2{Px(7), Px(8)};
      EXPECT_EQ(s.pts[1], (Point{106, p2.y}));
      EXPECT_EQ(s.pts[2], p2);
      EXPECT_EQ(s.pts[3], (Point{p2.x, 106}));
      EXPECT_EQ(s.pts[4], (Point{106, 106}));
    }
  }
}

TEST_F(Hover, OverlayBoundsCoverWidePens) {
  Mode(2);
  AddKabe(*d, 0, 0, 2, 3, 6, 3);
  // The 15-pixel wall pen reaches 7.5 pixels beyond the segment, so the bounds must reach at least
  // 8 pixels past each end and edge; an empty overlay gives an empty rectangle.
  const platform::Rect b = OverlayBounds(Move(200, 160).overlay);
  EXPECT_LE(b.left, 106 - 8);
  EXPECT_LE(b.top, 159 - 8);
  EXPECT_GE(b.right, 318 + 8);
  EXPECT_GE(b.bottom, 159 + 8);
  EXPECT_EQ(OverlayBounds({}), platform::Rect{});
}

TEST(HoverGrid, SnappingNeverChoosesLineZero) {
  auto d = NewDocument();
  UseGrid(*d, 1.0);
  EXPECT_EQ(SnapToLine(d->model.ToorishinnX, 0.49), 1);
  EXPECT_EQ(SnapToLine(d->model.ToorishinnX, 0.5), 1);  // on a midpoint: the lower line
  EXPECT_EQ(SnapToLine(d->model.ToorishinnX, 0.51), 1);
  EXPECT_EQ(SnapToLine(d->model.ToorishinnX, 4.49), 4);
  EXPECT_EQ(SnapToLine(d->model.ToorishinnX, 4.5), 4);
  // GridCell gives the line above the strip holding the value, 4 for 3.3 m, and 199 for a value
  // exactly on a line, so such a click names no strip.
  EXPECT_EQ(GridCell(d->model.ToorishinnX, 3.3), 4);
  EXPECT_EQ(GridCell(d->model.ToorishinnX, 3.0), 199);  // on a line
  // SheetPixel clamps huge distances to ±2^29 pixels.
  EXPECT_EQ(SheetPixel(1e300, 53), 1 << 29);
  EXPECT_EQ(SheetPixel(-1e300, 53), -(1 << 29));
}

}  // namespace
}  // namespace vk::test
