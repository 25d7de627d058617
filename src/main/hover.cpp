/*
 * Tracks the pointer over the plan sheet and builds the XOR shapes that mark what lies under it.
 * HoverMove converts the pointer pixel to model units and snaps it to a grid node. It then either
 * moves the following corner of an unfinished pick or, with no pick under way, looks up the
 * element of the current input mode under the pointer. In that case it records the element's
 * highlight, hover state and status text. The marks go in and come back by value, so the caller
 * keeps them between calls. HoverOverlay merges the highlight with the pick's band, DrawOverlay
 * paints the shapes, and OverlayBounds gives the pixel rectangle they cover.
 */
#include "main/hover.h"

#include <algorithm>
#include <cmath>

#include "main/hover_text.h"
#include "main/sheet_input.h"
#include "model/colors.h"

namespace vk {

using platform::Point;

namespace {

// Pixel coordinates are clamped to plus or minus 2^29, so the conversion to int stays defined for
// any model value.
constexpr int kPixelLimit = 1 << 29;

// Input modes.
enum : int {
  // No mode 8 is listed here; such a mode takes the default colour and FindHighlight finds nothing
  // for it.
  ModeGrid = 0,
  ModeHashira = 1,
  ModeKabe = 2,
  ModeYuka = 3,
  ModeYukaShiyou = 4,
  ModeMoji = 5,
  ModeKiso = 6,
  ModeSen = 7,
  ModeYagiri = 9,
};

// Grid mode uses the line colour only for sub-mode 4 and the strip colour otherwise; an unknown
// mode falls back to the wall colour.
int HoverColor(int mode, int subMode) {
  switch (mode) {
    case ModeGrid: return SheetColors[subMode == 4 ? SC_HoverGridLine : SC_HoverGridStrip];
    case ModeHashira: return SheetColors[SC_HoverHashira];
    case ModeKabe: return SheetColors[SC_HoverKabe];
    case ModeYuka: return SheetColors[SC_HoverYuka];
    case ModeYukaShiyou: return SheetColors[SC_HoverYukaShiyou];
    case ModeMoji: return SheetColors[SC_HoverMoji];
    case ModeKiso: return SheetColors[SC_HoverKiso];
    case ModeSen: return SheetColors[SC_HoverSen];
    case ModeYagiri: return SheetColors[SC_HoverYagiri];
    default: return SheetColors[SC_HoverKabe];
  }
}

OverlayShape Shape(OverlayShape::Kind kind, int color, int width,
                   std::initializer_list<Point> pts) {
  OverlayShape s;
  s.kind = kind;
  s.n = 0;
  for (const Point& p : pts) s.pts[s.n++] = p;
  // Every shape draws in XOR, so painting it a second time restores the pixels beneath; a width
  // below 1 becomes 1.
  s.pen = platform::Pen{color, width < 1 ? 1 : width, platform::PenStyle::Solid,
                        platform::PenMode::Xor};
  s.brush = platform::Brush{color, platform::BrushStyle::Solid};
  return s;
}

OverlayShape LineShape(int color, int width, Point a, Point b) {
  return Shape(OverlayShape::Kind::Line, color, width, {a, b});
}
OverlayShape RectShape(int color, int width, Point a, Point b) {
  return Shape(OverlayShape::Kind::Rectangle, color, width, {a, b});
}
OverlayShape TriShape(int color, int width, Point a, Point b, Point c) {
  return Shape(OverlayShape::Kind::Polygon, color, width, {a, b, c});
}

// The pixel corner of grid point (i, j); false when a record's index lies
// off the grid, so that record is never hit.
bool GridPixel(const Model& m, int scale, int i, int j, Point& out) {
  if (i < 0 || i >= ToorishinnCountX || j < 0 || j >= ToorishinnCountY) return false;
  out = {SheetPixel(m.ToorishinnX[i], scale), SheetPixel(m.ToorishinnY[j], scale)};
  return true;
}

// Pointer M within r of the segment P1-P2 (strictly); a segment of no
// length is never hit.
bool SegmentHit(Point p1, Point p2, Point m, int r) {
  // Projects M onto the line, clamps the parameter to the segment and compares squared distances.
  // For P1 (0,0), P2 (10,0) and r 4, M (5,3) gives t 0.5, nearest point (5,0) and 9 < 16, a hit. M
  // (14,0) clamps to (10,0), and 16 is not below 16, so it misses.
  const double dx = static_cast<double>(p2.x) - p1.x, dy = static_cast<double>(p2.y) - p1.y;
  const double len2 = dx * dx + dy * dy;
  if (len2 == 0) return false;
  double t =
      -((static_cast<double>(p1.x) - m.x) * dx + (static_cast<double>(p1.y) - m.y) * dy) / len2;
  t = std::clamp(t, 0.0, 1.0);
  const double qx = p1.x + t * dx, qy = p1.y + t * dy;
  const double ex = m.x - qx, ey = m.y - qy;
  return ex * ex + ey * ey < static_cast<double>(r) * r;
}

// Strictly inside the rectangle with corners a and b. Pixel differences can
// exceed 16 bits, so their products are taken in 64 bits.
bool RectHit(Point a, Point b, Point m) {
  // Each product is negative only when M lies strictly between the two corners on that axis, in
  // either order: a.x 10, b.x 20 and m.x 15 give -5 * 5.
  const int64_t px = (int64_t{a.x} - m.x) * (int64_t{b.x} - m.x);
  const int64_t py = (int64_t{a.y} - m.y) * (int64_t{b.y} - m.y);
  return px < 0 && py < 0;
}

// The z component of (a - o) × (b - o) in 64 bits; its sign tells which side of line o-a point b
// lies on, and it is zero when the three are in line.
int64_t Cross(Point o, Point a, Point b) {
  return (int64_t{a.x} - o.x) * (int64_t{b.y} - o.y) - (int64_t{a.y} - o.y) * (int64_t{b.x} - o.x);
}

bool Collinear(Point a, Point b, Point c) { return Cross(a, b, c) == 0; }

// Inside or on the edge of a triangle that is not flat: for each edge the
// pointer is not strictly on the other side than the third corner.
bool TriangleHit(Point a, Point b, Point c, Point m) {
  // Holds for either winding of the corners. A flat triangle would accept every pointer, since st
  // is zero for all edges, so FindTri drops those first.
  const Point corners[3] = {a, b, c};
  for (int e = 0; e < 3; ++e) {
    const Point& p = corners[e];
    const Point& q = corners[(e + 1) % 3];
    const Point& third = corners[(e + 2) % 3];
    const int64_t sm = Cross(p, q, m);
    const int64_t st = Cross(p, q, third);
    if ((sm < 0 && st > 0) || (sm > 0 && st < 0)) return false;
  }
  return true;
}

bool AnchorHit(Point a, Point b, Point m, int r) {
  // A square of half-side r around the midpoint of a and b, strict on all sides; the midpoint is
  // summed in 64 bits and truncates toward zero.
  const int64_t mx = (int64_t{a.x} + b.x) / 2, my = (int64_t{a.y} + b.y) / 2;
  return mx - r < m.x && m.x < mx + r && my - r < m.y && m.y < my + r;
}

// Shared by the lookups: p and s index the plan and storey tables, scale is pixels per model unit,
// r is the hit radius in pixels and m is the pointer pixel.
struct Ctx {
  const Document& d;
  const HoverInput& in;
  int p, s, scale, r;
  Point m;
};

// pixels[2..5] keep the end pixels of the highlighted segment.
void SetLineHighlight(HoverMarks& k, int color, int width, Point a, Point b) {
  k.pixels[2] = a.x, k.pixels[3] = a.y, k.pixels[4] = b.x, k.pixels[5] = b.y;
  k.highlight.push_back(LineShape(color, width, a, b));
}

// Walls, foundations, free lines and gable ends: the first record whose
// segment passes within r of the pointer. Returns the index or the count.
template <typename Table>
int FindSegment(const Ctx& c, const Table& t, Point& a, Point& b) {
  // The count is clamped to the table's capacity. The first hit wins, so where records overlap the
  // lowest index is chosen; n means nothing was hit.
  const int n = std::clamp<int>(t.count[c.p][c.s], 0, Table::kCapacity);
  const auto* rec = t.rec[c.p][c.s];
  for (int i = 0; i < n; ++i) {
    if (!GridPixel(c.d.model, c.scale, rec[i].x1, rec[i].y1, a)) continue;
    if (!GridPixel(c.d.model, c.scale, rec[i].x2, rec[i].y2, b)) continue;
    if (SegmentHit(a, b, c.m, c.r)) return i;
  }
  return n;
}

template <typename Table>
int FindRect(const Ctx& c, const Table& t, bool skipSaidaiKukei, Point& a, Point& b) {
  const int n = std::clamp<int>(t.count[c.p][c.s], 0, Table::kCapacity);
  const auto* rec = t.rec[c.p][c.s];
  for (int i = 0; i < n; ++i) {
    // Only tables whose records have specCode can skip; floor areas pass true and floor boards
    // pass false.
    if constexpr (requires { rec[i].specCode; }) {
      if (skipSaidaiKukei && rec[i].specCode == 6) continue;  // 最大矩形
    }
    if (!GridPixel(c.d.model, c.scale, rec[i].x1, rec[i].y1, a)) continue;
    if (!GridPixel(c.d.model, c.scale, rec[i].x2, rec[i].y2, b)) continue;
    if (RectHit(a, b, c.m)) return i;
  }
  return n;
}

template <typename Table>
int FindTri(const Ctx& c, const Table& t, Point& a, Point& b, Point& e) {
  const int n = std::clamp<int>(t.count[c.p][c.s], 0, Table::kCapacity);
  const auto* rec = t.rec[c.p][c.s];
  for (int i = 0; i < n; ++i) {
    if (!GridPixel(c.d.model, c.scale, rec[i].x1, rec[i].y1, a)) continue;
    if (!GridPixel(c.d.model, c.scale, rec[i].x2, rec[i].y2, b)) continue;
    if (!GridPixel(c.d.model, c.scale, rec[i].x3, rec[i].y3, e)) continue;
    // A flat triangle would pass TriangleHit for any pointer, so it is never hit.
    if (Collinear(a, b, e)) continue;
    if (TriangleHit(a, b, e, c.m)) return i;
  }
  return n;
}

// Roof and floor areas or floor boards (屋根床仕様): rectangles first, then
// triangles.
template <typename RectTable, typename TriTable, typename RectText, typename TriText>
void HoverAreas(const Ctx& c, HoverMarks& k, std::string& status, const RectTable& rects,
                const TriTable& tris, bool skipSaidaiKukei, int color, RectText rectText,
                TriText triText) {
  // Highlight pens are half again as wide as the hit radius: at radius 10 they are 15 pixels wide.
  const int width = c.r * 3 / 2;
  Point a, b, e;
  k.index = FindRect(c, rects, skipSaidaiKukei, a, b);
  const int nRects = std::clamp<int>(rects.count[c.p][c.s], 0, RectTable::kCapacity);
  const int nTris = std::clamp<int>(tris.count[c.p][c.s], 0, TriTable::kCapacity);
  // A rectangle wins over a triangle under the same pointer; indexTri is set to the triangle count
  // so that only index names a record.
  if (k.index < nRects) {
    k.indexTri = nTris;
    status = rectText(c.d, k.index);
    k.pixels[2] = a.x, k.pixels[3] = a.y, k.pixels[4] = b.x, k.pixels[5] = b.y;
    k.highlight.push_back(RectShape(color, width, a, b));
    k.state = HoverShown;
    return;
  }
  // When neither is hit, index holds the rectangle count, indexTri the triangle count, and the
  // state stays as the caller left it.
  k.indexTri = FindTri(c, tris, a, b, e);
  if (k.indexTri < nTris) {
    status = triText(c.d, k.indexTri);
    k.pixels[2] = a.x, k.pixels[3] = a.y, k.pixels[4] = b.x, k.pixels[5] = b.y;
    k.pixels[6] = e.x, k.pixels[7] = e.y;
    k.highlight.push_back(TriShape(color, width, a, b, e));
    k.state = HoverShownTri;
  }
}

template <typename Table, typename Text>
void HoverSegments(const Ctx& c, HoverMarks& k, std::string& status, const Table& t, int color,
                   Text text) {
  Point a, b;
  k.index = FindSegment(c, t, a, b);
  if (k.index < std::clamp<int>(t.count[c.p][c.s], 0, Table::kCapacity)) {
    status = text(c.d, k.index);
    SetLineHighlight(k, color, c.r * 3 / 2, a, b);
    k.state = HoverShown;
  }
}

// The highlight of the element under the pointer in the current mode; the
// previous one has been dropped.
void FindHighlight(const Ctx& c, int i, int j, Point node, int cellX, int cellY, HoverMarks& k,
                   std::string& status) {
  const Document& d = c.d;
  const Model& m = d.model;
  const int mode = d.view.InputMode;
  const int sub = c.in.subMode;
  const int color = HoverColor(mode, sub);
  const int wide = c.r * 3 / 2;
  const int w = c.in.sheetWidth, h = c.in.sheetHeight;
  switch (mode) {
    case ModeGrid: {
      // Sub-modes 0 and 1 mark the column between lines cellX - 1 and cellX over the sheet's
      // height; GridCell returns at least 1, so cellX - 1 stays on the grid. Only the x pixels are
      // stored.
      if (sub == 0 || sub == 1) {
        const int left = SheetPixel(m.ToorishinnX[cellX - 1], c.scale);
        const int right = SheetPixel(m.ToorishinnX[cellX], c.scale);
        k.pixels[2] = left, k.pixels[4] = right;
        k.highlight.push_back(RectShape(color, 1, {left, 0}, {right, h}));
        status = HoverTextGridStrip(d, true, sub, cellX);
        k.state = HoverShownTri;
      } else if (sub == 2 || sub == 3) {
        // Sub-modes 2 and 3 mark the row between lines cellY - 1 and cellY across the sheet's
        // width; only the y pixels are stored.
        const int top = SheetPixel(m.ToorishinnY[cellY - 1], c.scale);
        const int bottom = SheetPixel(m.ToorishinnY[cellY], c.scale);
        k.pixels[3] = top, k.pixels[5] = bottom;
        k.highlight.push_back(RectShape(color, 1, {0, top}, {w, bottom}));
        status = HoverTextGridStrip(d, false, sub, cellY);
        k.state = HoverShown;
      } else if (sub == 4) {
        // Sub-mode 4 marks a single line within t model units of the pointer, testing X lines
        // before Y lines, with the first match winning. At SheetScale 50 and ScaleValue 100, t is
        // 50 / 40000 * 100 = 0.125.
        const double x = c.m.x / static_cast<double>(c.scale);
        const double y = c.m.y / static_cast<double>(c.scale);
        const double t = c.scale / 40000.0 * d.view.ScaleValue;
        for (int n = 0; n < ToorishinnCountX; ++n) {
          if (m.ToorishinnX[n] - t < x && x < m.ToorishinnX[n] + t) {
            const int px = SheetPixel(m.ToorishinnX[n], c.scale);
            k.pixels[2] = px;
            k.highlight.push_back(LineShape(color, 3, {px, 0}, {px, h}));
            status = HoverTextGridLine(d, true, n);
            k.state = HoverShownTri;
            return;
          }
        }
        for (int n = 0; n < ToorishinnCountY; ++n) {
          if (m.ToorishinnY[n] - t < y && y < m.ToorishinnY[n] + t) {
            const int py = SheetPixel(m.ToorishinnY[n], c.scale);
            k.pixels[3] = py;
            k.highlight.push_back(LineShape(color, 3, {0, py}, {w, py}));
            status = HoverTextGridLine(d, false, n);
            k.state = HoverShown;
            return;
          }
        }
      }
      return;
    }
    case ModeHashira: {
      const auto& t = m.Hashira;
      const int n = std::clamp<int>(t.count[c.p][c.s], 0, HashiraMax);
      int found = n;
      // A column is hit only at exactly the snapped node (i, j), not by distance. Its square
      // reaches r - 1 pixels left and up and r pixels right and down.
      for (int q = 0; q < n; ++q) {
        if (t.rec[c.p][c.s][q].x == i && t.rec[c.p][c.s][q].y == j) {
          found = q;
          break;
        }
      }
      k.index = found;
      if (found < n) {
        status = HoverTextHashira(d, found, c.in.setsuSymbols);
        k.pixels[0] = node.x, k.pixels[1] = node.y;
        k.highlight.push_back(RectShape(color, 1, {node.x - c.r + 1, node.y - c.r + 1},
                                        {node.x + c.r, node.y + c.r}));
        k.state = HoverShown;
      }
      return;
    }
    case ModeKabe: HoverSegments(c, k, status, m.Kabe, color, HoverTextKabe); return;
    case ModeKiso: HoverSegments(c, k, status, m.Kiso, color, HoverTextKiso); return;
    case ModeSen: HoverSegments(c, k, status, m.Sen, color, HoverTextSen); return;
    case ModeYagiri: HoverSegments(c, k, status, m.Yagiri, color, HoverTextYagiri); return;
    case ModeYuka:
      HoverAreas(c, k, status, m.YukaRect, m.YukaTri, true, color, HoverTextYukaRect,
                 HoverTextYukaTri);
      return;
    case ModeYukaShiyou:
      HoverAreas(c, k, status, m.YukaShiyouRect, m.YukaShiyouTri, false, color,
                 HoverTextYukaShiyouRect, HoverTextYukaShiyouTri);
      return;
    case ModeMoji: {
      const auto& t = m.Moji;
      const int n = std::clamp<int>(t.count[c.p][c.s], 0, MojiMax);
      Point a, b;
      int found = n;
      // A text is hit near the midpoint of its two anchor points; the first hit wins.
      for (int q = 0; q < n; ++q) {
        const MojiRec& r = t.rec[c.p][c.s][q];
        if (!GridPixel(m, c.scale, r.x1, r.y1, a) || !GridPixel(m, c.scale, r.x2, r.y2, b))
          continue;
        if (AnchorHit(a, b, c.m, c.r)) {
          found = q;
          break;
        }
      }
      k.index = found;
      if (found < n) {
        status = HoverTextMoji(d, found);
        k.pixels[2] = a.x, k.pixels[3] = a.y, k.pixels[4] = b.x, k.pixels[5] = b.y;
        // Anchors lying on one horizontal or vertical line are marked by a segment, and others by
        // the rectangle they span.
        if (a.x == b.x || a.y == b.y)
          k.highlight.push_back(LineShape(color, wide, a, b));
        else
          k.highlight.push_back(RectShape(color, wide, a, b));
        k.state = HoverShown;
      }
      return;
    }
    default: return;
  }
}

// The band from the picked points, and which point follows the pointer
// (0 none, 2 the second, 3 the third).
Overlay Band(int mode, int areaShapeTri, int clickCount, const std::array<int, 6>& px,
             int* follower) {
  // Only these pick states draw a band. One click in a line mode or a triangle area gives line
  // p1-p2, and two clicks on a triangle give the triangle. One click on a rectangle area gives the
  // rectangle, and one text click gives the rectangle's outline closed back to p1. Any other state
  // gives no shape and follower 0.
  Overlay out;
  int f = 0;
  const bool area = mode == ModeYuka || mode == ModeYukaShiyou;
  const bool lineMode =
      mode == ModeKabe || mode == ModeKiso || mode == ModeSen || mode == ModeYagiri;
  const Point p1{px[0], px[1]}, p2{px[2], px[3]}, p3{px[4], px[5]};
  const int color = HoverColor(mode, 0);
  if (clickCount == 1 && (lineMode || (area && areaShapeTri == 1))) {
    out.push_back(LineShape(color, 1, p1, p2));
    f = 2;
  } else if (clickCount == 2 && area && areaShapeTri == 1) {
    out.push_back(TriShape(color, 1, p1, p2, p3));
    f = 3;
  } else if (clickCount == 1 && area && areaShapeTri == 0) {
    out.push_back(RectShape(color, 1, p1, p2));
    f = 2;
  } else if (clickCount == 1 && mode == ModeMoji) {
    out.push_back(
        Shape(OverlayShape::Kind::Polyline, color, 1, {p1, {p1.x, p2.y}, p2, {p2.x, p1.y}, p1}));
    f = 2;
  }
  if (follower) *follower = f;
  return out;
}

// Guards the division by SheetScale and the plan and storey indexes used below.
bool ValidView(const Document& d) {
  return d.view.SheetScale > 0 && d.view.PlanMode >= 0 && d.view.PlanMode < PlanCount &&
         d.view.EditStorey >= 0 && d.view.EditStorey < StoreyCount;
}

}  // namespace

int SheetPixel(double metres, int scale) {
  // Truncates toward zero, turns NaN into 0 and clamps to the pixel limit: 1.234 at scale 100
  // gives 123.
  const double v = std::trunc(metres * scale);
  if (v != v) return 0;
  if (v > kPixelLimit) return kPixelLimit;
  if (v < -kPixelLimit) return -kPixelLimit;
  return static_cast<int>(v);
}

int GridCell(const double (&lines)[ToorishinnCountX], double v) {
  for (int k = 1; k <= 198; ++k)
    if (lines[k - 1] < v && v < lines[k]) return k;
  return 199;
}

Overlay HoverOverlay(const Document& d, const HoverInput& in) {
  Overlay out;
  const HoverMarks& k = in.marks;
  // A highlight drawn at another scale no longer matches the sheet.
  if ((k.state == HoverShown || k.state == HoverShownTri) && k.highlightScale == d.view.SheetScale)
    out = k.highlight;
  // The band goes after the highlight, so it is drawn over it.
  if (in.clickCount != 0) {
    Overlay band =
        Band(d.view.InputMode, d.view.AreaShapeTri, in.clickCount, in.clickPixels, nullptr);
    out.insert(out.end(), band.begin(), band.end());
  }
  return out;
}

HoverOutput HoverMove(const Document& d, const HoverInput& in) {
  HoverOutput out;
  // The output starts as a copy of the input state; finish rebuilds the overlay from that state as
  // changed.
  out.marks = in.marks;
  out.clickPixels = in.clickPixels;
  HoverMarks& k = out.marks;
  auto finish = [&]() -> HoverOutput {
    HoverInput now = in;
    now.marks = out.marks;
    now.clickPixels = out.clickPixels;
    out.overlay = HoverOverlay(d, now);
    return std::move(out);
  };
  // An invalid view changes nothing but still returns the overlay of the state as given.
  if (!ValidView(d)) return finish();

  // The sheet was repainted by a click: this move only ends that.
  if (k.state == HoverAfterClick) {
    k.state = HoverNone;
    k.highlight.clear();
    return finish();
  }

  const Model& m = d.model;
  const int scale = d.view.SheetScale;
  const double x = in.x / static_cast<double>(scale);
  const double y = in.y / static_cast<double>(scale);
  // The same node a click there enters.
  const int i = SnapToLine(m.ToorishinnX, x);
  const int j = SnapToLine(m.ToorishinnY, y);
  const Point node{SheetPixel(m.ToorishinnX[i], scale), SheetPixel(m.ToorishinnY[j], scale)};
  const int cellX = GridCell(m.ToorishinnX, x);
  const int cellY = GridCell(m.ToorishinnY, y);
  // From here every path reports a status, empty when nothing is under the pointer; the early
  // returns above leave it unset.
  out.status = std::string();

  if (in.clickCount != 0) {
    int follower = 0;
    // Band is called only for its follower: follower 2 writes the node into clickPixels[2] and
    // [3], follower 3 into [4] and [5]. No element is looked up while a pick is under way.
    Band(d.view.InputMode, d.view.AreaShapeTri, in.clickCount, in.clickPixels, &follower);
    if (follower != 0) {
      out.clickPixels[2 * follower - 2] = node.x;
      out.clickPixels[2 * follower - 1] = node.y;
    }
    return finish();
  }

  // The previous highlight goes first, whatever the mode: one left from
  // another mode would otherwise stay on the sheet.
  if (k.state == HoverShown || k.state == HoverShownTri) k.state = HoverNone;
  k.highlight.clear();
  // The hit radius is a fifth of the scale: 10 pixels at SheetScale 50.
  const Ctx c{d, in, d.view.PlanMode, d.view.EditStorey, scale, scale / 5, {in.x, in.y}};
  FindHighlight(c, i, j, node, cellX, cellY, k, *out.status);
  // The scale is recorded so HoverOverlay drops this highlight once the sheet is drawn at another
  // scale.
  k.highlightScale = scale;
  return finish();
}

HoverMarks HoverLeave(const Document& d, const HoverInput& in) {
  // Only a shown highlight is dropped; the after-click state is kept for the next move to end.
  HoverMarks k = in.marks;
  if (k.state == HoverShown || k.state == HoverShownTri) {
    k.state = HoverNone;
    k.highlight.clear();
  }
  return k;
}

void DrawOverlay(platform::Canvas& canvas, const Overlay& overlay) {
  // The pen, brush and pen position are saved and restored, so painting the overlay leaves the
  // canvas as the caller set it.
  const platform::Pen pen = canvas.pen();
  const platform::Brush brush = canvas.brush();
  const Point at = canvas.PenPos();
  for (const OverlayShape& s : overlay) {
    canvas.SetPen(s.pen);
    canvas.SetBrush(s.brush);
    // Polygons and polylines use the first n points; lines and rectangles use the first two.
    const std::span<const Point> pts(s.pts.data(), static_cast<std::size_t>(s.n));
    switch (s.kind) {
      case OverlayShape::Kind::Line:
        canvas.Line(s.pts[0].x, s.pts[0].y, s.pts[1].x, s.pts[1].y);
        break;
      case OverlayShape::Kind::Rectangle:
        canvas.Rectangle(s.pts[0].x, s.pts[0].y, s.pts[1].x, s.pts[1].y);
        break;
      case OverlayShape::Kind::Polygon: canvas.Polygon(pts); break;
      case OverlayShape::Kind::Polyline: canvas.Polyline(pts); break;
    }
  }
  canvas.SetPen(pen);
  canvas.SetBrush(brush);
  canvas.MoveTo(at.x, at.y);
}

platform::Rect OverlayBounds(const Overlay& overlay) {
  bool any = false;
  int64_t l = 0, t = 0, r = 0, b = 0;
  for (const OverlayShape& s : overlay) {
    // Each point grows by half the pen width plus 2, and the right and bottom edges lie one past.
    // Pen width 15 grows by 9, so (100, 50) gives 91, 41, 110, 60. Sums are taken in 64 bits, and
    // an empty overlay gives an empty rectangle.
    const int grow = s.pen.width / 2 + 2;
    for (int q = 0; q < s.n; ++q) {
      const int64_t x = s.pts[q].x, y = s.pts[q].y;
      if (!any || x - grow < l) l = x - grow;
      if (!any || y - grow < t) t = y - grow;
      if (!any || x + grow + 1 > r) r = x + grow + 1;
      if (!any || y + grow + 1 > b) b = y + grow + 1;
      any = true;
    }
  }
  if (!any) return {};
  return {static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b)};
}

}  // namespace vk
