// Four-division lines, region floor areas and the short side of every
// storey of all three plans.
#include <algorithm>
#include <cmath>

#include "calc/calc_util.h"
#include "calc/loads.h"

namespace vk {

namespace {

bool InRange(int code, int lo, int hi) { return code >= lo && code <= hi; }

// Codes 2 and 17 to 19 set no quarter line, yet they still add region area below (code 2 to the
// diagnosis sums only), so area can come from elements that did not fix the lines.
bool ExcludedFromExtentRect(int code) {
  return code == 2 || code == 5 || code == 7 || InRange(code, 10, 13) || InRange(code, 17, 19);
}
bool ExcludedFromExtentTri(int code) { return code == 6 || ExcludedFromExtentRect(code); }
// Codes 5 to 7 and 10 to 13 add to no region; code 6, the maximum rectangle, sets only the short
// side.
bool CountsInShindanRegion(int code) {
  return !(InRange(code, 5, 7) || InRange(code, 10, 13));
}
// The automatic sums take the diagnosis codes less 1 and 2, and every part is non-negative, so
// each automatic region area is at most the diagnosis area of the same storey.
bool CountsInAutoRegion(int code) {
  return CountsInShindanRegion(code) && code != 1 && code != 2;
}

struct Pt {
  double x, y;
};

// Axis of a region's quarter line and the side it keeps.
struct RegionSide {
  bool alongY;  // the line is a Y line (regions 1, 2)
  bool below;   // keeps coordinates at or below the line
  double line;
  // A point on the line counts as inside, so a triangle that only touches the line from outside
  // clips to repeated points and adds no area.
  bool Inside(const Pt& p) const {
    const double c = alongY ? p.y : p.x;
    return below ? c <= line : c >= line;
  }
  Pt Cut(const Pt& a, const Pt& b) const {
    // a and b lie on opposite sides, one of them strictly, so the
    // coordinates along the axis differ.
    const double ca = alongY ? a.y : a.x, cb = alongY ? b.y : b.x;
    const double t = (line - ca) / (cb - ca);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
};

double RectPart(double lo, double hi, double width, const RegionSide& side) {
  if (side.below) {
    if (hi <= side.line) return (hi - lo) * width;
    if (lo < side.line && side.line < hi) return (side.line - lo) * width;
  } else {
    if (lo >= side.line) return (hi - lo) * width;
    if (lo < side.line && side.line < hi) return (hi - side.line) * width;
  }
  return 0.0;
}

double TrianglePart(const Pt (&v)[3], const RegionSide& side) {
  const bool in[3] = {side.Inside(v[0]), side.Inside(v[1]), side.Inside(v[2])};
  // Whole triangle kept: half the absolute cross product of the two edges from v[2].
  if (in[0] && in[1] && in[2]) {
    return std::fabs((v[0].y - v[2].y) * (v[1].x - v[2].x) -
                     (v[1].y - v[2].y) * (v[0].x - v[2].x)) / 2;
  }
  // The part on the region's side: the small triangle at a single vertex
  // or the quadrilateral of two vertices and two cut points, walked in the
  // triangle's own order.
  Pt poly[4];
  int n = 0;
  // Each edge adds its start vertex if kept and its crossing point if its ends lie on different
  // sides, so the polygon follows the triangle's winding.
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3;
    if (in[i]) poly[n++] = v[i];
    if (in[i] != in[j]) poly[n++] = side.Cut(v[i], v[j]);
  }
  // Fewer than three points means no vertex is kept, so nothing of the triangle lies on this side.
  if (n < 3) return 0.0;
  // Shoelace sum over the clipped polygon; its sign follows the winding, hence the fabs.
  double twice = 0.0;
  for (int i = 0; i < n; ++i) {
    const Pt& a = poly[i];
    const Pt& b = poly[(i + 1) % n];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::fabs(twice) / 2;
}

}  // namespace

void CalcYonbun(Document& d) {
  const Model& m = d.model;
  Results& r = d.results;
  const double* X = m.ToorishinnX;
  const double* Y = m.ToorishinnY;
  for (int p = 0; p < PlanCount; ++p) {
    const int top = calc::TopStoreyOf(d, p);
    for (int s = 0; s < StoreyCount; ++s) {
      const int nr = calc::ElementCount(m.YukaRect, p, s);
      const int nt = calc::ElementCount(m.YukaTri, p, s);
      const YukaRectRec* rects = m.YukaRect.rec[p][s];
      const YukaTriRec* tris = m.YukaTri.rec[p][s];

      r.SaidaiKukeiFlag[p][s] = 0;
      // The extent is tracked in grid indices; the quarter lines read the positions at the extreme
      // indices.
      int minX = 199, maxX = 0, minY = 199, maxY = 0;
      double kukeiW = 0.0, kukeiH = 0.0;
      auto widen = [&](int x, int y) {
        minX = MinInt(x, minX);
        maxX = MaxInt(x, maxX);
        minY = MinInt(y, minY);
        maxY = MaxInt(y, maxY);
      };
      for (int i = 0; i < nr; ++i) {
        const YukaRectRec& f = rects[i];
        if (ExcludedFromExtentRect(f.specCode)) continue;
        if (!calc::InGrid(f.x1, f.y1) || !calc::InGrid(f.x2, f.y2)) continue;
        // A later code-6 rectangle of the same storey overwrites the sizes of an earlier one.
        if (f.specCode == 6) {
          // The maximum rectangle gives the short side; it does not move
          // the lines.
          kukeiW = MaxDouble(X[f.x1], X[f.x2]) - MinDouble(X[f.x1], X[f.x2]);
          kukeiH = MaxDouble(Y[f.y1], Y[f.y2]) - MinDouble(Y[f.y1], Y[f.y2]);
          r.SaidaiKukeiFlag[p][s] = 1;
          continue;
        }
        widen(f.x1, f.y1);
        widen(f.x2, f.y2);
      }
      for (int i = 0; i < nt; ++i) {
        const YukaTriRec& f = tris[i];
        if (ExcludedFromExtentTri(f.specCode)) continue;
        if (!calc::InGrid(f.x1, f.y1) || !calc::InGrid(f.x2, f.y2) || !calc::InGrid(f.x3, f.y3))
          continue;
        widen(f.x1, f.y1);
        widen(f.x2, f.y2);
        widen(f.x3, f.y3);
      }
      // Storeys above the plan's top get only the flag reset; their lines, short side and region
      // areas keep what they held.
      if (s > top) continue;

      const double lx = X[maxX] - X[minX];
      const double ly = Y[maxY] - Y[minY];
      const double lineX[4] = {X[minX], X[minX] + lx / 4, X[maxX] - lx / 4, X[maxX]};
      const double lineY[4] = {Y[minY], Y[minY] + ly / 4, Y[maxY] - ly / 4, Y[maxY]};
      for (int k = 0; k < 4; ++k) {
        r.YonbunLineX[k][p][s] = lineX[k];
        r.YonbunLineY[k][p][s] = lineY[k];
      }
      // E.g. extents 8 by 6 give 6; with a maximum rectangle its own sides decide instead.
      r.TanpenLength[p][s] =
          r.SaidaiKukeiFlag[p][s] == 1 ? MinDouble(kukeiW, kukeiH) : MinDouble(lx, ly);

      // Regions 0 and 1 keep the bands below the first and above the second Y quarter line,
      // regions 2 and 3 the same in X; an element can add to several regions or to none.
      const RegionSide sides[4] = {{true, true, lineY[1]},
                                   {true, false, lineY[2]},
                                   {false, true, lineX[1]},
                                   {false, false, lineX[2]}};
      double shindan[4] = {}, autoArea[4] = {};
      for (int i = 0; i < nr; ++i) {
        const YukaRectRec& f = rects[i];
        const bool toShindan = CountsInShindanRegion(f.specCode);
        const bool toAuto = CountsInAutoRegion(f.specCode);
        if (!toShindan && !toAuto) continue;
        if (!calc::InGrid(f.x1, f.y1) || !calc::InGrid(f.x2, f.y2)) continue;
        // Ordered corners keep lo at or below hi and the width non-negative, as RectPart needs.
        const double x1 = MinDouble(X[f.x1], X[f.x2]), x2 = MaxDouble(X[f.x1], X[f.x2]);
        const double y1 = MinDouble(Y[f.y1], Y[f.y2]), y2 = MaxDouble(Y[f.y1], Y[f.y2]);
        for (int k = 0; k < 4; ++k) {
          const double part = sides[k].alongY ? RectPart(y1, y2, x2 - x1, sides[k])
                                              : RectPart(x1, x2, y2 - y1, sides[k]);
          if (toShindan) shindan[k] += part;
          if (toAuto) autoArea[k] += part;
        }
      }
      for (int i = 0; i < nt; ++i) {
        const YukaTriRec& f = tris[i];
        const bool toShindan = CountsInShindanRegion(f.specCode);
        const bool toAuto = CountsInAutoRegion(f.specCode);
        if (!toShindan && !toAuto) continue;
        if (!calc::InGrid(f.x1, f.y1) || !calc::InGrid(f.x2, f.y2) || !calc::InGrid(f.x3, f.y3))
          continue;
        // The vertices may come in either winding; TrianglePart's fabs makes the area independent
        // of it.
        const Pt v[3] = {{X[f.x1], Y[f.y1]}, {X[f.x2], Y[f.y2]}, {X[f.x3], Y[f.y3]}};
        for (int k = 0; k < 4; ++k) {
          const double part = TrianglePart(v, sides[k]);
          if (toShindan) shindan[k] += part;
          if (toAuto) autoArea[k] += part;
        }
      }
      // Every region entry of a storey at or below the top is rewritten, 0 where nothing counts.
      for (int k = 0; k < 4; ++k) {
        r.ShindanYukamenRegion[k][p][s] = shindan[k];
        r.YukamenRegionAuto[k][p][s] = autoArea[k];
      }
    }
  }
}

}  // namespace vk
