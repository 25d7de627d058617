#include "calc/kabe_chain.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <utility>

#include "calc/calc_util.h"
#include "model/limits.h"

namespace vk {

namespace {

constexpr double kCrossTolerance = 1e-7;
constexpr double kTriangleTolerance = 1e-6;

bool IsFloorOrRoofEdgeCode(int code) {
  switch (code) {
    case 0:
    case 14:
    case 15:
    case 16:  // 床
    case 1:   // 吹抜部
    case 3:
    case 4:
    case 8:
    case 9:  // 屋根
      return true;
    default:
      return false;
  }
}

bool IsOpeningClass(int cls) { return cls != 0 && cls != 8; }
bool IsZenkaikouClass(int cls) { return cls == 7 || cls == 15; }

// Cross product of (b − a) and (p − a) in metres.
double Cross(const Model& m, int ax, int ay, int bx, int by, int px, int py) {
  const double axm = m.ToorishinnX[ax], aym = m.ToorishinnY[ay];
  return (m.ToorishinnX[bx] - axm) * (m.ToorishinnY[py] - aym) -
         (m.ToorishinnY[by] - aym) * (m.ToorishinnX[px] - axm);
}

bool SegmentValid(const int32_t* s) { return calc::InGrid(s[0], s[1]) && calc::InGrid(s[2], s[3]); }

bool InTriangle(const Model& m, const YukaTriRec& t, int x, int y) {
  if (!calc::InGrid(t.x1, t.y1) || !calc::InGrid(t.x2, t.y2) || !calc::InGrid(t.x3, t.y3)) return false;
  auto side = [&](int ax, int ay, int bx, int by) {
    const double c = Cross(m, ax, ay, bx, by, x, y);
    return std::fabs(c) <= kTriangleTolerance ? 0.0 : c;
  };
  const double s1 = side(t.x1, t.y1, t.x2, t.y2);
  const double s2 = side(t.x2, t.y2, t.x3, t.y3);
  const double s3 = side(t.x3, t.y3, t.x1, t.y1);
  return (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
}

// The roof/floor areas of a storey that are not marked as lying outside
// the outer walls: the nodes the rectangles cover, marked once, and the
// triangles.
class InsideAreas {
 public:
  InsideAreas(const Model& m, int plan, int storey) : m_(m) {
    const int nr = calc::ElementCount(m.YukaRect, plan, storey);
    for (int i = 0; i < nr; ++i) {
      const YukaRectRec& r = m.YukaRect.rec[plan][storey][i];
      if (r.outside == 1) continue;
      // Nodes off the grid are never asked about.
      const int x0 = std::max(std::min(r.x1, r.x2), 0);
      const int x1 = std::min(std::max(r.x1, r.x2), ToorishinnCountX - 1);
      const int y0 = std::max(std::min(r.y1, r.y2), 0);
      const int y1 = std::min(std::max(r.y1, r.y2), ToorishinnCountY - 1);
      if (x0 > x1 || y0 > y1) continue;
      const Column span = ~Column() >> (ToorishinnCountY - 1 - (y1 - y0)) << y0;
      for (int x = x0; x <= x1; ++x) inRect_[x] |= span;
    }
    const int nt = calc::ElementCount(m.YukaTri, plan, storey);
    for (int i = 0; i < nt; ++i) {
      const YukaTriRec& t = m.YukaTri.rec[plan][storey][i];
      if (t.outside != 1) tris_[triCount_++] = &t;
    }
  }

  // Whether a node on the grid lies inside one of the areas.
  bool Holds(int x, int y) const {
    if (inRect_[x][y]) return true;
    for (int i = 0; i < triCount_; ++i)
      if (InTriangle(m_, *tris_[i], x, y)) return true;
    return false;
  }

 private:
  using Column = std::bitset<ToorishinnCountY>;  // the nodes of one x index
  const Model& m_;
  Column inRect_[ToorishinnCountX];
  const YukaTriRec* tris_[YukaTriMax];
  int triCount_ = 0;
};

bool ThroughColumnValue(int v) {
  const int code = std::abs(v) % 256;
  const int kind = code & 3;
  return code != 0 && (kind == 2 || kind == 3);
}

// The first wall after which a walk goes on: not `skip`, walkable, of a
// matching slope, joined to the given end; `skipZenkaikou` passes over
// full-opening walls.
int NextChainWall(const KabeStorey& ks, int skip, int direction, int x1, int y1, int x2, int y2,
                  double slope, bool skipZenkaikou) {
  // Backwards the walk goes on at a wall ending at (x1, y1), forwards at one
  // starting at (x2, y2).
  const bool backward = direction == ChainBackward;
  const int nx = backward ? x1 : x2, ny = backward ? y1 : y2;
  if (!calc::InGrid(nx, ny)) return -1;  // no wall ends off the grid
  const ChainIndex<KabeMax, 1024>& joined = backward ? ks.endsAt : ks.startsAt;
  for (int k = joined.First(KabeStorey::NodeKey(nx, ny)); k >= 0; k = joined.Next(k)) {
    if (k == skip) continue;
    const KabeGeo& g = ks.geo[k];
    if (skipZenkaikou &&
        IsZenkaikouClass(ks.d.results.KabeProp[ks.plan][ks.storey][k][0].KabeClass))
      continue;
    if (!SlopesMatch(g.slope, slope)) continue;
    return k;
  }
  return -1;
}

// Whether a bearing wall `k` bounds a run of openings whose wall has the
// given strength.
bool BoundsRun(const KabeStorey& ks, int k, double strength) {
  const KabePropRec& p = ks.d.results.KabeProp[ks.plan][ks.storey][k][0];
  if (p.YousoFlag != 1) return false;
  const int kaitei = ks.d.settings.Kaiteiban;
  if (kaitei == 0) return true;
  return kaitei == 1 && strength <= p.KijunTairyoku;
}

// Class of the starting wall after meeting an opening wall of class `next`.
void TakeLongerBand(KabePropRec& start, int next) {
  if ((next & 7) > (start.KabeClass & 7)) start.KabeClass = (start.KabeClass & 8) + (next & 7);
}

}  // namespace

KabeGeo KabeGeoOf(const Model& m, const KabeRec& k) {
  KabeGeo g;
  if (!calc::InGrid(k.x1, k.y1) || !calc::InGrid(k.x2, k.y2)) return g;
  g.valid = true;
  g.x1 = k.x1, g.y1 = k.y1, g.x2 = k.x2, g.y2 = k.y2;
  if (g.x1 > g.x2 || (g.x1 == g.x2 && g.y1 > g.y2)) {
    std::swap(g.x1, g.x2);
    std::swap(g.y1, g.y2);
  }
  g.dx = m.ToorishinnX[g.x2] - m.ToorishinnX[g.x1];
  g.dy = m.ToorishinnY[g.y2] - m.ToorishinnY[g.y1];
  g.slope = g.dx == 0 ? VerticalSlope : g.dy / g.dx;
  g.length = std::sqrt(g.dx * g.dx + g.dy * g.dy);
  return g;
}

bool SlopesMatch(double s, double t) {
  if (s == 0 && t == 0) return true;
  if (s == 0 || t == 0) return false;
  const double r = s / t;
  return r >= 0.99 && r <= 1.01;
}

KabeStorey::KabeStorey(Document& doc, int p, int s) : d(doc), plan(p), storey(s) { Load(s); }

void KabeStorey::Load(int s) {
  storey = s;
  count = calc::ElementCount(d.model.Kabe, plan, storey);
  for (int w = 0; w < count; ++w) geo[w] = KabeGeoOf(d.model, Wall(w));
  startsAt.Clear();
  endsAt.Clear();
  // Added from the last wall down, so that each node's walls come in table
  // order.
  for (int w = count - 1; w >= 0; --w) {
    if (!Walkable(w)) continue;
    startsAt.Add(NodeKey(geo[w].x1, geo[w].y1), w);
    endsAt.Add(NodeKey(geo[w].x2, geo[w].y2), w);
  }
}

void AddKabeSegment(Document& d, int storey, int x1, int y1, int x2, int y2) {
  Results& r = d.results;
  if (storey < 0) {
    for (auto& n : r.KabeSegmentCount) n = 0;
    for (auto& plan : r.KabeSegment)
      for (auto& st : plan)
        for (auto& seg : st)
          for (auto& v : seg) v = 0;
    return;
  }
  if (storey >= StoreyCount) return;
  const int plan = d.view.PlanMode;
  if (plan < 0 || plan >= PlanCount) return;
  int& n = r.KabeSegmentCount[storey];
  if (n < 0 || n >= KabeSegmentMax) return;
  int32_t* seg = r.KabeSegment[plan][storey][n];
  seg[0] = x1, seg[1] = y1, seg[2] = x2, seg[3] = y2, seg[4] = 0;
  ++n;
}

bool KabeOnSegment(const Model& m, const KabeRec& k, const int32_t seg[5]) {
  if (!SegmentValid(seg) || !calc::InGrid(k.x1, k.y1) || !calc::InGrid(k.x2, k.y2)) return false;
  const int sx1 = seg[0], sy1 = seg[1], sx2 = seg[2], sy2 = seg[3];
  const int symin = std::min(sy1, sy2), symax = std::max(sy1, sy2);
  if (k.x1 == k.x2) {
    if (sx1 != sx2 || sx1 != k.x1) return false;
    return std::min(k.y1, k.y2) >= symin && std::max(k.y1, k.y2) <= symax;
  }
  if (k.y1 == k.y2) {
    if (sy1 != sy2 || sy1 != k.y1) return false;
    return std::min(k.x1, k.x2) >= std::min(sx1, sx2) && std::max(k.x1, k.x2) <= std::max(sx1, sx2);
  }
  if (std::fabs(Cross(m, sx1, sy1, sx2, sy2, k.x1, k.y1)) > kCrossTolerance) return false;
  if (std::fabs(Cross(m, sx1, sy1, sx2, sy2, k.x2, k.y2)) > kCrossTolerance) return false;
  return std::min(k.y1, k.y2) >= symin && std::max(k.y1, k.y2) <= symax;
}

void BuildKabeSegments(KabeStorey& ks) {
  Document& d = ks.d;
  const Model& m = d.model;
  const int plan = ks.plan, storey = ks.storey;
  Results& r = d.results;

  // 1. Edges of the floor, void and roof areas inside the outer walls.
  const int nr = calc::ElementCount(m.YukaRect, plan, storey);
  for (int i = 0; i < nr; ++i) {
    const YukaRectRec& a = m.YukaRect.rec[plan][storey][i];
    if (!IsFloorOrRoofEdgeCode(a.specCode) || a.outside == 1) continue;
    AddKabeSegment(d, storey, a.x1, a.y1, a.x2, a.y1);
    AddKabeSegment(d, storey, a.x1, a.y2, a.x2, a.y2);
    AddKabeSegment(d, storey, a.x1, a.y1, a.x1, a.y2);
    AddKabeSegment(d, storey, a.x2, a.y1, a.x2, a.y2);
  }
  const int nt = calc::ElementCount(m.YukaTri, plan, storey);
  for (int i = 0; i < nt; ++i) {
    const YukaTriRec& a = m.YukaTri.rec[plan][storey][i];
    if (!IsFloorOrRoofEdgeCode(a.specCode) || a.outside == 1) continue;
    AddKabeSegment(d, storey, a.x1, a.y1, a.x2, a.y2);
    AddKabeSegment(d, storey, a.x2, a.y2, a.x3, a.y3);
    AddKabeSegment(d, storey, a.x3, a.y3, a.x1, a.y1);
  }

  // 2. Walls standing outside the areas and on no listed segment.
  const InsideAreas areas(m, plan, storey);
  for (int w = 0; w < ks.count; ++w) {
    if (!ks.Walkable(w)) continue;
    const KabeRec& k = ks.Wall(w);
    if (areas.Holds(k.x1, k.y1) && areas.Holds(k.x2, k.y2)) continue;
    bool onSegment = false;
    const int n = std::clamp(r.KabeSegmentCount[storey], 0, KabeSegmentMax);
    for (int i = 0; i < n && !onSegment; ++i)
      onSegment = KabeOnSegment(m, k, r.KabeSegment[plan][storey][i]);
    if (!onSegment) AddKabeSegment(d, storey, k.x1, k.y1, k.x2, k.y2);
  }

  // 3. Symmetric difference of the listed segments. Removed segments carry
  // a flag of their own, so that a real edge on grid line 0 stays.
  const int n = std::clamp(r.KabeSegmentCount[storey], 0, KabeSegmentMax);
  int32_t(*seg)[5] = r.KabeSegment[plan][storey];
  bool removed[KabeSegmentMax] = {};
  for (int i = 0; i < n; ++i) {
    // A segment without length outlines nothing; one off the grid is
    // dropped.
    if (!SegmentValid(seg[i]) || (seg[i][0] == seg[i][2] && seg[i][1] == seg[i][3]))
      removed[i] = true;
  }
  // Two segments change each other only when they lie on one line: both
  // along the same X line, both along the same Y line, or both sloping
  // (those are compared with one another as before). Every change keeps a
  // segment on its line, so the pairs of each such group are taken in the
  // order of the full double loop, and other pairs are skipped. Should a
  // sloping pair ever leave a segment along a grid line (two collinear
  // sloping segments from one point), the whole list is taken again pair
  // by pair from a copy.
  int32_t saved[KabeSegmentMax][5];
  bool savedRemoved[KabeSegmentMax];
  std::copy(&seg[0][0], &seg[0][0] + 5 * n, &saved[0][0]);
  std::copy(removed, removed + n, savedRemoved);
  // The groups: segments along Y at each x index, along X at each y index,
  // and the sloping ones.
  constexpr int kVertical = 0, kHorizontal = ToorishinnCountX,
                kSloping = ToorishinnCountX + ToorishinnCountY, kGroups = kSloping + 1;
  static_assert(ToorishinnCountX == ToorishinnCountY);
  int groupOf[KabeSegmentMax];
  int groupCount[kGroups + 1] = {};
  for (int i = 0; i < n; ++i) {
    groupOf[i] = -1;
    if (removed[i]) continue;
    const int32_t* a = seg[i];
    groupOf[i] = a[0] == a[2] ? kVertical + a[0] : a[1] == a[3] ? kHorizontal + a[1] : kSloping;
    ++groupCount[groupOf[i] + 1];
  }
  for (int g = 0; g < kGroups; ++g) groupCount[g + 1] += groupCount[g];
  int member[KabeSegmentMax];
  {
    int fill[kGroups];
    std::copy(groupCount, groupCount + kGroups, fill);
    for (int i = 0; i < n; ++i)
      if (groupOf[i] >= 0) member[fill[groupOf[i]]++] = i;
  }
  auto pair = [&](int i, int j) {
    int32_t* a = seg[i];
    int32_t* b = seg[j];
    const bool same = a[0] == b[0] && a[1] == b[1] && a[2] == b[2] && a[3] == b[3];
    const bool reversed = a[0] == b[2] && a[1] == b[3] && a[2] == b[0] && a[3] == b[1];
    if (same || reversed) {
      removed[i] = removed[j] = true;
      return;
    }
    const bool aVert = a[0] == a[2], bVert = b[0] == b[2];
    const bool aHorz = a[1] == a[3], bHorz = b[1] == b[3];
    // Along one grid line: keep the parts covered by exactly one of the
    // two. `c` is the coordinate along the line, `fixed` the line.
    auto alongLine = [&](int c, int fixed) {
      int v[4] = {a[c], a[c + 2], b[c], b[c + 2]};
      std::sort(v, v + 4);
      const int line = a[fixed];
      auto set = [&](int32_t* s, int from, int to) {
        s[fixed] = line, s[fixed + 2] = line, s[c] = from, s[c + 2] = to;
      };
      if (v[1] == v[2]) {
        set(a, v[0], v[3]);
        removed[j] = true;
        if (v[0] == v[3]) removed[i] = true;
      } else {
        set(a, v[0], v[1]);
        set(b, v[2], v[3]);
        if (v[0] == v[1]) removed[i] = true;
        if (v[2] == v[3]) removed[j] = true;
      }
    };
    if (aVert && bVert) {
      if (a[0] == b[0]) alongLine(1, 0);
      return;
    }
    if (aHorz && bHorz) {
      if (a[1] == b[1]) alongLine(0, 1);
      return;
    }
    if (aVert || bVert || aHorz || bHorz) return;
    // Two sloping segments on one line.
    if (std::fabs(Cross(m, a[0], a[1], a[2], a[3], b[0], b[1])) > kCrossTolerance) return;
    if (std::fabs(Cross(m, a[0], a[1], a[2], a[3], b[2], b[3])) > kCrossTolerance) return;
    std::pair<int, int> p[4] = {{a[0], a[1]}, {a[2], a[3]}, {b[0], b[1]}, {b[2], b[3]}};
    std::stable_sort(p, p + 4,
                     [](const auto& l, const auto& r2) { return l.second < r2.second; });
    a[0] = p[0].first, a[1] = p[0].second, a[2] = p[1].first, a[3] = p[1].second;
    b[0] = p[2].first, b[1] = p[2].second, b[2] = p[3].first, b[3] = p[3].second;
  };
  bool leftLine = false;
  for (int i = 0; i < n && !leftLine; ++i) {
    if (groupOf[i] < 0) continue;
    const int g = groupOf[i];
    for (int k = groupCount[g]; k < groupCount[g + 1] && !removed[i]; ++k) {
      const int j = member[k];
      if (i == j || removed[j]) continue;
      pair(i, j);
      if (g == kSloping && ((seg[i][0] == seg[i][2] || seg[i][1] == seg[i][3]) ||
                            (seg[j][0] == seg[j][2] || seg[j][1] == seg[j][3]))) {
        leftLine = true;
        break;
      }
    }
  }
  if (leftLine) {
    std::copy(&saved[0][0], &saved[0][0] + 5 * n, &seg[0][0]);
    std::copy(savedRemoved, savedRemoved + n, removed);
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n && !removed[i]; ++j) {
        if (i == j || removed[j]) continue;
        pair(i, j);
      }
  }

  // 4. Compaction.
  int kept = 0;
  for (int i = 0; i < n; ++i) {
    if (removed[i]) continue;
    if (kept != i)
      for (int f = 0; f < 5; ++f) seg[kept][f] = seg[i][f];
    ++kept;
  }
  for (int i = kept; i < n; ++i)
    for (int f = 0; f < 5; ++f) seg[i][f] = 0;
  r.KabeSegmentCount[storey] = kept;

  // 5. Wall classes: opening band, + 8 for a wall inside the outline. A
  // wall along Y can lie only on a segment along Y on its own x index, one
  // along X only on a segment along X on its y index: those are listed by
  // their index. Sloping walls are tried on every segment.
  int alongYStart[ToorishinnCountX + 1] = {}, alongXStart[ToorishinnCountY + 1] = {};
  int alongY[KabeSegmentMax], alongX[KabeSegmentMax];
  for (int i = 0; i < kept; ++i) {
    if (!SegmentValid(seg[i])) continue;
    if (seg[i][0] == seg[i][2]) ++alongYStart[seg[i][0] + 1];
    if (seg[i][1] == seg[i][3]) ++alongXStart[seg[i][1] + 1];
  }
  for (int x = 0; x < ToorishinnCountX; ++x) alongYStart[x + 1] += alongYStart[x];
  for (int y = 0; y < ToorishinnCountY; ++y) alongXStart[y + 1] += alongXStart[y];
  {
    int fillY[ToorishinnCountX], fillX[ToorishinnCountY];
    std::copy(alongYStart, alongYStart + ToorishinnCountX, fillY);
    std::copy(alongXStart, alongXStart + ToorishinnCountY, fillX);
    for (int i = 0; i < kept; ++i) {
      if (!SegmentValid(seg[i])) continue;
      if (seg[i][0] == seg[i][2]) alongY[fillY[seg[i][0]]++] = i;
      if (seg[i][1] == seg[i][3]) alongX[fillX[seg[i][1]]++] = i;
    }
  }
  for (int w = 0; w < ks.count; ++w) {
    const KabeRec& k = ks.Wall(w);
    int opening = k.opening;
    if (opening < 0) opening = 0;
    if (opening > 3) opening = 3;  // unknown kinds count as full openings
    bool onOutline = false;
    if (calc::InGrid(k.x1, k.y1) && calc::InGrid(k.x2, k.y2)) {
      if (k.x1 == k.x2) {
        for (int e = alongYStart[k.x1]; e < alongYStart[k.x1 + 1] && !onOutline; ++e)
          onOutline = KabeOnSegment(m, k, seg[alongY[e]]);
      } else if (k.y1 == k.y2) {
        for (int e = alongXStart[k.y1]; e < alongXStart[k.y1 + 1] && !onOutline; ++e)
          onOutline = KabeOnSegment(m, k, seg[alongX[e]]);
      } else {
        for (int i = 0; i < kept && !onOutline; ++i) onOutline = KabeOnSegment(m, k, seg[i]);
      }
    }
    ks.Prop(w).KabeClass = std::max(0, 3 * opening - 2) + (onOutline ? 0 : 8);
  }
}

void CalcGaishuKabe(KabeStorey& ks) {
  Document& d = ks.d;
  const Model& m = d.model;
  Results& r = d.results;
  const int plan = ks.plan, storey = ks.storey;
  auto& ext = r.GaishuKabeExtent;
  auto& op = r.GaishuKabeOpening;
  for (int i = 0; i < KabeSegmentMax; ++i) {
    ext[0][plan][storey][i] = ext[2][plan][storey][i] = KabeSegmentMax;
    ext[1][plan][storey][i] = ext[3][plan][storey][i] = 0;
    for (int side = 0; side < 4; ++side) op[side][plan][storey][i] = -1;
  }
  for (int w = 0; w < ks.count; ++w) {
    if (!ks.geo[w].valid) continue;
    const KabeRec& k = ks.Wall(w);
    const int xa = std::min(k.x1, k.x2), xb = std::max(k.x1, k.x2);
    const int ya = std::min(k.y1, k.y2), yb = std::max(k.y1, k.y2);
    const int opening = std::clamp(k.opening, 0, 3);
    for (int i = xa; i < xb; ++i) {
      if (ya <= ext[0][plan][storey][i])
        ext[0][plan][storey][i] = ya, op[0][plan][storey][i] = opening;
      if (yb >= ext[1][plan][storey][i])
        ext[1][plan][storey][i] = yb, op[1][plan][storey][i] = opening;
    }
    for (int j = ya; j < yb; ++j) {
      if (xa <= ext[2][plan][storey][j])
        ext[2][plan][storey][j] = xa, op[2][plan][storey][j] = opening;
      if (xb >= ext[3][plan][storey][j])
        ext[3][plan][storey][j] = xb, op[3][plan][storey][j] = opening;
    }
  }
  for (int side = 0; side < 4; ++side) {
    r.GaishuKabeLength[side][plan][storey] = 0;
    r.GaishuMukaikouLength[side][plan][storey] = 0;
  }
  const int* range = d.grid.ToorishinnRange;
  const int x0 = std::max(0, range[0]), x1 = std::min(ToorishinnCountX - 1, range[1]);
  const int y0 = std::max(0, range[2]), y1 = std::min(ToorishinnCountY - 1, range[3]);
  for (int i = x0; i < x1; ++i) {
    const double width = m.ToorishinnX[i + 1] - m.ToorishinnX[i];
    for (int side = 0; side < 2; ++side) {
      const int o = op[side][plan][storey][i];
      if (o < 0) continue;
      r.GaishuKabeLength[side][plan][storey] += width;
      if (o == 0) r.GaishuMukaikouLength[side][plan][storey] += width;
    }
  }
  for (int j = y0; j < y1; ++j) {
    const double width = m.ToorishinnY[j + 1] - m.ToorishinnY[j];
    for (int side = 2; side < 4; ++side) {
      const int o = op[side][plan][storey][j];
      if (o < 0) continue;
      r.GaishuKabeLength[side][plan][storey] += width;
      if (o == 0) r.GaishuMukaikouLength[side][plan][storey] += width;
    }
  }
}

int KabeChainReachesToushi(const KabeStorey& ks, int skip, int direction, int x1, int y1, int x2,
                           int y2, double slope) {
  // A line of walls of nonzero length moves on at every step; the bound
  // guards against anything else.
  for (int step = 0; step <= ks.count; ++step) {
    const int nx = direction == ChainBackward ? x1 : x2;
    const int ny = direction == ChainBackward ? y1 : y2;
    if (ThroughColumnValue(ks.NodeValue(nx, ny))) return 1;
    const int k = NextChainWall(ks, skip, direction, x1, y1, x2, y2, slope, false);
    if (k < 0) return 0;
    skip = k;
    x1 = ks.geo[k].x1, y1 = ks.geo[k].y1, x2 = ks.geo[k].x2, y2 = ks.geo[k].y2;
  }
  return 0;
}

int SumKabeChainLength(KabeStorey& ks, int skip, double& length, int direction, int x1, int y1,
                       int x2, int y2, double slope, double strength, int wall) {
  KabePropRec& start = ks.Prop(wall);
  for (int step = 0; step <= ks.count; ++step) {
    const int k = NextChainWall(ks, skip, direction, x1, y1, x2, y2, slope, true);
    if (k < 0) return 0;
    const int cls = ks.Prop(k).KabeClass;
    if (IsOpeningClass(cls)) {
      TakeLongerBand(start, cls);
      length += ks.geo[k].length;
    } else {
      if (BoundsRun(ks, k, strength)) return 1;
      if (ks.d.settings.MukaikouMode == 0) length += ks.geo[k].length;
    }
    skip = k;
    x1 = ks.geo[k].x1, y1 = ks.geo[k].y1, x2 = ks.geo[k].x2, y2 = ks.geo[k].y2;
  }
  return 0;
}

KabeChainResult CalcKabeChain(KabeStorey& ks, int w, double strength) {
  KabeChainResult res;
  KabePropRec& self = ks.Prop(w);
  const KabeGeo& g = ks.geo[w];
  res.length = g.length;
  if (ks.Walkable(w)) {
    bool ended[3] = {};  // by direction
    // The walls joined to this one: ending at its start or starting at its
    // end, in table order (a wall on both lists comes once).
    const uint64_t startNode = KabeStorey::NodeKey(g.x1, g.y1);
    const uint64_t endNode = KabeStorey::NodeKey(g.x2, g.y2);
    int before = ks.endsAt.First(startNode), after = ks.startsAt.First(endNode);
    while (before >= 0 || after >= 0) {
      int k;
      if (after < 0 || (before >= 0 && before <= after)) {
        k = before;
        before = ks.endsAt.Next(before);
        if (after == k) after = ks.startsAt.Next(after);
      } else {
        k = after;
        after = ks.startsAt.Next(after);
      }
      if (k == w) continue;
      const int cls = ks.Prop(k).KabeClass;
      if (IsZenkaikouClass(cls)) continue;
      const KabeGeo& n = ks.geo[k];
      if (!SlopesMatch(g.slope, n.slope)) continue;
      int dir = 0;
      if (n.x2 == g.x1 && n.y2 == g.y1)
        dir = ChainBackward;
      else if (n.x1 == g.x2 && n.y1 == g.y2)
        dir = ChainForward;
      if (dir == 0 || ended[dir]) continue;
      bool& side = dir == ChainBackward ? res.startSide : res.endSide;
      if (IsOpeningClass(cls)) {
        res.length += n.length;
        TakeLongerBand(self, cls);
      } else if (BoundsRun(ks, k, strength)) {
        res.anySide = side = true;
        ended[dir] = true;
        continue;
      } else if (ks.d.settings.MukaikouMode == 0) {
        res.length += n.length;
      }
      const int reached =
          SumKabeChainLength(ks, k, res.length, dir, n.x1, n.y1, n.x2, n.y2, g.slope, strength, w);
      if (reached) res.anySide = side = true;
    }
  }
  self.KaikouRenzokuMode = 0;
  if (res.anySide) self.KaikouRenzokuMode = 2;
  if (res.startSide && res.endSide) self.KaikouRenzokuMode = 1;

  int cls = self.KabeClass;
  if (cls >= 1 && cls <= 3) cls = 1;
  if (cls >= 4 && cls <= 6) cls = 4;
  if (cls >= 9 && cls <= 11) cls = 9;
  if (cls >= 12 && cls <= 14) cls = 12;
  if (cls != 0 && cls != 7 && cls != 8 && cls != 15) {
    if (Above(res.length, 2))
      cls += 2;
    else if (Above(res.length, 1))
      cls += 1;
  }
  self.KabeClass = cls;
  return res;
}

}  // namespace vk
