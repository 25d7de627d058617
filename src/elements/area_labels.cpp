#include "elements/area_labels.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>
#include <utility>

namespace vk {

using platform::Point;

bool BoxInsidePolygon(const LabelBox& box, std::span<const Point> polygon, double clear) {
  const std::size_t n = polygon.size();
  if (n < 3) return false;
  double twiceArea = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Point& p = polygon[i];
    const Point& q = polygon[(i + 1) % n];
    twiceArea += double(p.x) * q.y - double(q.x) * p.y;
  }
  if (twiceArea == 0) return false;
  const double turn = twiceArea > 0 ? 1.0 : -1.0;
  const std::pair<double, double> corners[4] = {
      {box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}};
  for (std::size_t i = 0; i < n; ++i) {
    const Point& p = polygon[i];
    const Point& q = polygon[(i + 1) % n];
    const double ex = q.x - p.x, ey = q.y - p.y;
    const double len = std::hypot(ex, ey);
    if (len == 0) continue;  // a corner given twice
    for (const auto& [x, y] : corners)
      if (turn * (ex * (y - p.y) - ey * (x - p.x)) / len < clear) return false;
  }
  return true;
}

bool SegmentCrossesBox(Point a, Point b, const LabelBox& box) {
  // The part of the segment inside the box (clipped by each edge in turn);
  // a segment along an edge does not enter it.
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x - box.left, box.right - a.x, a.y - box.top, box.bottom - a.y};
  double t0 = 0, t1 = 1;
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] <= 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
  }
  return t0 < t1;
}

namespace {

SheetView::Cell Scaled(SheetView::Cell cell, double f) {
  if (f == 1.0) return cell;
  return {std::max(1, SheetView::Trunc(cell.height * f)),
          std::max(1, SheetView::Trunc(cell.width * f))};
}

bool Overlap(const LabelBox& a, const LabelBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Texts' widths in a cell, each measured once.
class Widths {
 public:
  explicit Widths(platform::Canvas& c) : c_(c), saved_(c.font()) {}
  ~Widths() { c_.SetFont(saved_); }
  Widths(const Widths&) = delete;
  Widths& operator=(const Widths&) = delete;
  int operator()(const std::string& text, SheetView::Cell cell) {
    auto key = std::make_tuple(cell.height, cell.width, text);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    c_.SetFont(CellFont(cell));
    const int w = c_.TextWidth(text);
    cache_.emplace(std::move(key), w);
    return w;
  }

 private:
  platform::Canvas& c_;
  platform::Font saved_;
  std::map<std::tuple<int, int, std::string>, int> cache_;
};

// One text of a label at one size: its top is `offset` (not truncated)
// plus `extra` (whole units) from the anchor's y; it is centred across.
struct Line {
  std::string text;
  SheetView::Cell cell;
  int width = 0;
  double offset = 0;
  int extra = 0;
};
struct Block {
  std::vector<Line> lines;
  // Half a character of its widest cell: kept from other labels, and with
  // half the outline pen from the area's sides once it is no longer
  // drawn at its full size at the centre.
  double gap = 0, clear = 0;
};

LabelBox BoxOf(const Line& l, Point a, double grow) {
  const double top = a.y + l.offset + l.extra;
  return {a.x - l.width / 2.0 - grow, top - grow, a.x + l.width / 2.0 + grow,
          top + l.cell.height + grow};
}

LabelBox UnionOf(const Block& b, Point a, double grow) {
  LabelBox u = BoxOf(b.lines.front(), a, grow);
  for (const Line& l : b.lines) {
    const LabelBox x = BoxOf(l, a, grow);
    u = {std::min(u.left, x.left), std::min(u.top, x.top), std::max(u.right, x.right),
         std::max(u.bottom, x.bottom)};
  }
  return u;
}

// Anchors over [x0, x1] x [y0, y1] at most `most` apart in each direction
// and no closer than `step`, nearest to `from` first (below before above,
// left before right among equals).
std::vector<Point> Anchors(double x0, double y0, double x1, double y1, double step, int most,
                           Point from) {
  step = std::max({1.0, step, (x1 - x0) / most, (y1 - y0) / most});
  // The lattice runs through the centre, so that a label moved straight
  // down or up stays on the area's axis.
  struct Anchor {
    double distance;
    Point at;
  };
  std::vector<Anchor> near;
  const int i0 = static_cast<int>(std::ceil((x0 - from.x) / step));
  const int i1 = static_cast<int>(std::floor((x1 - from.x) / step));
  const int j0 = static_cast<int>(std::ceil((y0 - from.y) / step));
  const int j1 = static_cast<int>(std::floor((y1 - from.y) / step));
  for (int j = j0; j <= j1; ++j)
    for (int i = i0; i <= i1; ++i) {
      const Point a{from.x + SheetView::Trunc(i * step), from.y + SheetView::Trunc(j * step)};
      near.push_back({std::hypot(a.x - from.x, a.y - from.y), a});
    }
  std::sort(near.begin(), near.end(), [](const Anchor& a, const Anchor& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    if (a.at.y != b.at.y) return a.at.y > b.at.y;
    return a.at.x < b.at.x;
  });
  std::vector<Point> out;
  out.reserve(near.size());
  for (const Anchor& a : near) out.push_back(a.at);
  return out;
}

}  // namespace

std::vector<PlacedAreaLabel> LayOutAreaLabels(platform::Canvas& c, const SheetView& v,
                                              const AreaLabelStyle& st,
                                              const std::vector<LabelledArea>& areas) {
  Widths widths(c);
  const double floor = v.sizes.labelFloor;
  const bool shrinks = v.Figure() && floor > 0 && st.number.height > 0;
  const double kmin = shrinks ? std::min(1.0, floor / st.number.height) : 1.0;

  // The label of `a` at size k; `split` breaks the load after its number.
  const auto make = [&](const LabelledArea& a, double k, bool split) {
    Block b;
    const SheetView::Cell n = Scaled(st.number, k);
    b.lines.push_back({a.number, n, widths(a.number, n), -st.raise * k, 0});
    int widest = n.width;
    if (!a.load.empty()) {
      // The load shrinks with the number, but no further than the legible
      // cell either.
      const double kl =
          shrinks && st.load.height > 0 ? std::max(k, floor / st.load.height) : k;
      const SheetView::Cell l = Scaled(st.load, kl);
      std::vector<std::string> parts{a.load};
      if (const std::size_t unit = a.load.find("N/"); split && unit != std::string::npos)
        parts = {a.load.substr(0, unit), a.load.substr(unit)};
      for (std::size_t i = 0; i < parts.size(); ++i)
        b.lines.push_back({parts[i], l, widths(parts[i], l), st.drop * k,
                           static_cast<int>(i) * l.height});
      widest = std::max(widest, l.width);
    }
    b.gap = widest / 2.0;
    b.clear = b.gap + st.penWidth / 2.0;
    return b;
  };

  std::vector<LabelBox> placed;
  std::vector<std::pair<Point, Point>> leaders;
  // Every area's sides, which no label may cross, each with its extent.
  std::vector<std::pair<Point, Point>> sides;
  std::vector<LabelBox> sideBoxes;
  for (const LabelledArea& s : areas)
    for (std::size_t k = 0; k < s.outline.size(); ++k) {
      const Point p = s.outline[k], q = s.outline[(k + 1) % s.outline.size()];
      sides.emplace_back(p, q);
      sideBoxes.push_back({double(std::min(p.x, q.x)), double(std::min(p.y, q.y)),
                           double(std::max(p.x, q.x)), double(std::max(p.y, q.y))});
    }
  // Whether a side of any area passes through the label's texts: its
  // outline would be drawn through them.
  const auto crossed = [&](const Block& b, Point a) {
    for (const Line& l : b.lines) {
      const LabelBox x = BoxOf(l, a, 0);
      for (std::size_t k = 0; k < sides.size(); ++k) {
        const LabelBox& e = sideBoxes[k];
        if (e.right > x.left && e.left < x.right && e.bottom > x.top && e.top < x.bottom &&
            SegmentCrossesBox(sides[k].first, sides[k].second, x))
          return true;
      }
    }
    return false;
  };
  struct Leader {
    Point from, to;
    std::pair<double, double> entry;  // where it enters its area
  };
  std::vector<PlacedAreaLabel> out(areas.size());
  const int leaderWidth = std::max(1, v.sizes.leaderPenWidth);
  std::vector<bool> done(areas.size(), false);
  const auto place = [&](std::size_t i, const Block& b, Point a) {
    PlacedAreaLabel& p = out[i];
    p.texts.clear();
    for (const Line& l : b.lines) {
      p.texts.push_back(
          {a.x - l.width / 2, SheetView::Trunc(a.y + l.offset) + l.extra, l.cell, l.text});
      placed.push_back(BoxOf(l, a, 0));
    }
    done[i] = true;
  };
  const auto inside = [&](const LabelledArea& s, const Block& b, Point a, double clear) {
    return std::all_of(b.lines.begin(), b.lines.end(), [&](const Line& l) {
      return BoxInsidePolygon(BoxOf(l, a, clear), s.outline, 1.0);
    });
  };
  const auto apart = [&](const Block& b, Point a) {
    for (const Line& l : b.lines) {
      const LabelBox x = BoxOf(l, a, b.gap);
      for (const LabelBox& p : placed)
        if (Overlap(x, p)) return false;
      for (const auto& [p, q] : leaders)
        if (SegmentCrossesBox(p, q, x)) return false;
    }
    return true;
  };
  // The leader of a label set beside its area: from the point of its box
  // nearest to the area's centre towards the centre, ending a cell's
  // height inside the area (short of the centre, where the area's own
  // label or another of the same centre may stand).
  const double reachIn = Scaled(st.number, kmin).height;
  // A label in a column has its leader from the middle of its edge that
  // faces the areas (`side` -1 left, 1 right).
  const auto leaderOf = [&](const Block& b, Point a, const LabelledArea& s, int side = 0) {
    const LabelBox u = UnionOf(b, a, 0);
    const Point from =
        side == 0 ? Point{SheetView::Trunc(std::clamp(double(s.centre.x), u.left, u.right)),
                          SheetView::Trunc(std::clamp(double(s.centre.y), u.top, u.bottom))}
                  : Point{SheetView::Trunc(side < 0 ? u.left : u.right),
                          SheetView::Trunc((u.top + u.bottom) / 2)};
    const auto at = [&](double t) {
      return LabelBox{from.x + (s.centre.x - from.x) * t, from.y + (s.centre.y - from.y) * t,
                      from.x + (s.centre.x - from.x) * t, from.y + (s.centre.y - from.y) * t};
    };
    double lo = 0, hi = 1;  // outside at lo, inside at hi
    for (int n = 0; n < 20; ++n) {
      const double mid = (lo + hi) / 2;
      (BoxInsidePolygon(at(mid), s.outline, 0) ? hi : lo) = mid;
    }
    const double length = std::hypot(s.centre.x - from.x, s.centre.y - from.y);
    const double t = length > 0 ? std::min(hi + (1 - hi) / 2, hi + reachIn / length) : 1;
    const LabelBox end = at(t);
    return Leader{from, Point{SheetView::Trunc(end.left), SheetView::Trunc(end.top)},
                  {at(hi).left, at(hi).top}};
  };
  // Whether two leaders meet.
  const auto meet = [](Point a, Point b, Point p, Point q) {
    const auto side = [](Point o, Point u, Point w) {
      const double cross = double(u.x - o.x) * (w.y - o.y) - double(u.y - o.y) * (w.x - o.x);
      return (cross > 0) - (cross < 0);
    };
    const int d1 = side(a, b, p), d2 = side(a, b, q), d3 = side(p, q, a), d4 = side(p, q, b);
    if (d1 != d2 && d3 != d4 && d1 * d2 <= 0 && d3 * d4 <= 0 && (d1 || d2) && (d3 || d4))
      return true;
    if (d1 || d2 || d3 || d4) return false;
    // On one line: whether their extents overlap.
    return std::max(std::min(a.x, b.x), std::min(p.x, q.x)) <=
               std::min(std::max(a.x, b.x), std::max(p.x, q.x)) &&
           std::max(std::min(a.y, b.y), std::min(p.y, q.y)) <=
               std::min(std::max(a.y, b.y), std::max(p.y, q.y));
  };
  // A leader passes over no label (kept half its width from each), and,
  // `crossing` false, over no other leader. Set near its area it passes
  // over no side but where it enters its area (a side the area shares with
  // the one the label stands in); from the figure's open room it may pass
  // over the areas between.
  const auto leaderClear = [&](const Leader& leader, bool overSides, bool crossing,
                               bool overLabels = false) {
    const Point a = leader.from, b = leader.to;
    const double half = leaderWidth / 2.0;
    // (Its own label's box, on whose edge it starts, aside.)
    if (!overLabels && std::any_of(placed.begin(), placed.end(), [&](const LabelBox& p) {
          const LabelBox grown{p.left - half, p.top - half, p.right + half, p.bottom + half};
          const bool own = a.x >= grown.left - 1 && a.x <= grown.right + 1 &&
                           a.y >= grown.top - 1 && a.y <= grown.bottom + 1;
          return !own && SegmentCrossesBox(a, b, grown);
        }))
      return false;
    if (!crossing && std::any_of(leaders.begin(), leaders.end(), [&](const auto& l) {
          return meet(a, b, l.first, l.second);
        }))
      return false;
    if (overSides) return true;
    const double rx = b.x - a.x, ry = b.y - a.y;
    for (const auto& [p, q] : sides) {
      const double sx = q.x - p.x, sy = q.y - p.y;
      const double den = rx * sy - ry * sx;
      const double t = den != 0 ? ((p.x - a.x) * sy - (p.y - a.y) * sx) / den : -1;
      const double u = den != 0 ? ((p.x - a.x) * ry - (p.y - a.y) * rx) / den : -1;
      if (den == 0 || t < 0 || t > 1 || u < 0 || u > 1) continue;
      if (std::hypot(a.x + t * rx - leader.entry.first, a.y + t * ry - leader.entry.second) > 2)
        return false;
    }
    return true;
  };

  if (!shrinks) {
    for (std::size_t i = 0; i < areas.size(); ++i) place(i, make(areas[i], 1.0, false), areas[i].centre);
    return out;
  }

  // At the centre: as large as the area allows, the load on one line
  // before it is broken, while no earlier label stands there. A label that
  // must shrink keeps clear of the sides.
  for (std::size_t i = 0; i < areas.size(); ++i) {
    const LabelledArea& s = areas[i];
    const auto fits = [&](double k, bool clear, bool split) {
      const Block b = make(s, k, split);
      return inside(s, b, s.centre, clear ? b.clear : 0) && apart(b, s.centre) &&
             !crossed(b, s.centre);
    };
    for (const bool split : {false, true}) {
      if (split && s.load.empty()) break;
      double k = 1.0;
      if (!fits(1.0, split, split)) {
        if (!fits(kmin, true, split)) continue;
        double lo = kmin, hi = 1.0;  // fits at lo, not at hi
        for (int n = 0; n < 12; ++n) {
          const double mid = (lo + hi) / 2;
          (fits(mid, true, split) ? lo : hi) = mid;
        }
        k = lo;
      }
      place(i, make(s, k, split), s.centre);
      break;
    }
  }

  // Labels the centre would hide: elsewhere in the area, as large and as
  // near the centre as they fit; else beside it, over no area's side.
  const platform::Rect& bounds = v.labelBounds;
  const bool beside = bounds.right > bounds.left && bounds.bottom > bounds.top;
  const double smallest = Scaled(st.number, kmin).height;
  constexpr int kLevels = 6;
  const auto setBeside = [&](std::size_t i, const Block& b, Point a, const Leader& leader) {
    place(i, b, a);
    leaders.emplace_back(leader.from, leader.to);
    out[i].beside = true;
    out[i].leaderFrom = leader.from;
    out[i].leaderTo = leader.to;
    out[i].leaderWidth = leaderWidth;
  };
  const auto clearOfSides = [&](const Block& b, Point a) {
    const LabelBox u = UnionOf(b, a, b.clear);
    if (u.left < bounds.left || u.top < bounds.top || u.right > bounds.right ||
        u.bottom > bounds.bottom)
      return false;
    for (std::size_t k = 0; k < sides.size(); ++k) {
      const LabelBox& e = sideBoxes[k];
      if (e.right > u.left && e.left < u.right && e.bottom > u.top && e.top < u.bottom &&
          SegmentCrossesBox(sides[k].first, sides[k].second, u))
        return false;
    }
    // A box that crosses no side of its own area and is not inside it
    // lies wholly outside it.
    return true;
  };
  for (std::size_t i = 0; i < areas.size(); ++i) {
    if (done[i]) continue;
    const LabelledArea& s = areas[i];
    if (s.outline.empty()) continue;
    double x0 = s.outline[0].x, x1 = x0, y0 = s.outline[0].y, y1 = y0;
    for (const Point& p : s.outline) {
      x0 = std::min(x0, double(p.x)), x1 = std::max(x1, double(p.x));
      y0 = std::min(y0, double(p.y)), y1 = std::max(y1, double(p.y));
    }
    const std::vector<Point> within = Anchors(x0, y0, x1, y1, smallest / 4, 40, s.centre);
    for (const bool split : {false, true}) {
      if (done[i] || (split && s.load.empty())) break;
      for (int level = 0; level < kLevels && !done[i]; ++level) {
        const Block b = make(s, 1.0 - (1.0 - kmin) * level / (kLevels - 1), split);
        for (const Point& a : within)
          if (inside(s, b, a, b.clear) && apart(b, a) && !crossed(b, a)) {
            place(i, b, a);
            break;
          }
      }
    }
  }
  // The state the labels set outside their areas start from.
  const auto placedWithin = placed;
  const auto leadersWithin = leaders;
  const auto outWithin = out;
  const auto doneWithin = done;
  std::vector<std::size_t> outside;
  for (std::size_t i = 0; i < areas.size(); ++i)
    if (!done[i] && beside && !areas[i].outline.empty()) outside.push_back(i);
  const auto boundsOf = [&](std::size_t i) {
    const LabelledArea& s = areas[i];
    LabelBox e{double(s.outline[0].x), double(s.outline[0].y), double(s.outline[0].x),
               double(s.outline[0].y)};
    for (const Point& p : s.outline) {
      e.left = std::min(e.left, double(p.x)), e.right = std::max(e.right, double(p.x));
      e.top = std::min(e.top, double(p.y)), e.bottom = std::max(e.bottom, double(p.y));
    }
    return e;
  };
  const auto nearPass = [&](const std::vector<std::size_t>& which) {
    for (const std::size_t i : which) {
      if (done[i]) continue;
      const LabelledArea& s = areas[i];
      const LabelBox e = boundsOf(i);
      // Near the area with a short leader to it that passes over no label,
      // no other leader and no other side; the load on one line before it
      // is broken.
      for (const bool split : {false, true}) {
        if (done[i] || (split && s.load.empty())) break;
        const Block b = make(s, kmin, split);
        const LabelBox u = UnionOf(b, {0, 0}, b.clear);
        const double reach = 2 * std::max(u.right - u.left, u.bottom - u.top);
        for (const Point& a : Anchors(e.left - reach, e.top - reach, e.right + reach,
                                      e.bottom + reach, smallest / 2, 60, s.centre)) {
          if (!clearOfSides(b, a) || !apart(b, a) ||
              BoxInsidePolygon(UnionOf(b, a, 0), s.outline, 0))
            continue;
          const auto leader = leaderOf(b, a, s);
          if (!leaderClear(leader, false, false)) continue;
          setBeside(i, b, a, leader);
          break;
        }
      }
    }
  };
  nearPass(outside);
  std::vector<std::size_t> farOff;
  for (std::size_t i = 0; i < areas.size(); ++i)
    if (!done[i] && !areas[i].outline.empty()) farOff.push_back(i);
  if (!beside) farOff.clear();

  // The labels no area nor its neighbourhood holds, from a cluster of small
  // areas: in a column in the figure's open room right of them (else left),
  // one under another, each with a leader into its area over the areas
  // between. Each label takes the place that makes the leaders shortest
  // together, so that no two leaders cross and the column lists the areas
  // in their order across the cluster. The column is set only if every
  // label finds its place, and no leader passes over another label.
  const auto inColumn = [&](const std::vector<std::size_t>& group, bool right) {
    std::vector<Block> blocks;
    double height = 0, gap = 0;
    double left = areas[group[0]].outline[0].x, rightEdge = left, meanY = 0;
    for (const std::size_t i : group) {
      blocks.push_back(make(areas[i], kmin, false));
      const LabelBox u = UnionOf(blocks.back(), {0, 0}, 0);
      height = std::max(height, u.bottom - u.top);
      gap = std::max(gap, blocks.back().gap);
      for (const Point& q : areas[i].outline)
        left = std::min(left, double(q.x)), rightEdge = std::max(rightEdge, double(q.x));
      meanY += areas[i].centre.y;
    }
    const std::size_t n = group.size();
    meanY /= n;
    const double pitch = std::ceil(height + gap) + 1;
    const double edge = right ? rightEdge + 2 * height : left - 2 * height;
    // The anchor of block b with its box's top at `top` and its near edge
    // at the column's edge.
    const auto anchorOf = [&](const Block& b, double top) {
      const LabelBox u = UnionOf(b, {0, 0}, 0);
      return Point{SheetView::Trunc(right ? edge - u.left : edge - u.right),
                   SheetView::Trunc(top - u.top)};
    };
    const auto free = [&](double top) {
      return std::all_of(blocks.begin(), blocks.end(), [&](const Block& b) {
        const Point a = anchorOf(b, top);
        if (!clearOfSides(b, a) || !apart(b, a)) return false;
        const LabelBox box = UnionOf(b, a, 0);
        return std::none_of(areas.begin(), areas.end(), [&](const LabelledArea& x) {
          return BoxInsidePolygon(box, x.outline, 0);
        });
      });
    };
    // The places nearest the areas' mean height, downward and upward.
    std::vector<double> tops;
    const double start = std::clamp(meanY - n * pitch / 2, double(bounds.top),
                                     std::max(double(bounds.top), bounds.bottom - n * pitch));
    for (double t = start; t + height <= bounds.bottom && tops.size() < n; t += pitch)
      if (free(t)) tops.push_back(t);
    for (double t = start - pitch; t >= bounds.top && tops.size() < n; t -= pitch)
      if (free(t)) tops.push_back(t);
    if (tops.size() < n) return false;
    std::sort(tops.begin(), tops.end());
    // The assignment of labels to places of least total leader length
    // (Hungarian method, with potentials).
    const auto cost = [&](std::size_t i, std::size_t k) {
      const Point c = areas[group[i]].centre;
      return std::hypot(edge - c.x, tops[k] + height / 2 - c.y);
    };
    constexpr double kInf = std::numeric_limits<double>::infinity();
    std::vector<double> pu(n + 1, 0), pv(n + 1, 0);
    std::vector<std::size_t> match(n + 1, 0), way(n + 1, 0);
    for (std::size_t i = 1; i <= n; ++i) {
      match[0] = i;
      std::size_t k0 = 0;
      std::vector<double> least(n + 1, kInf);
      std::vector<bool> used(n + 1, false);
      do {
        used[k0] = true;
        const std::size_t i0 = match[k0];
        double delta = kInf;
        std::size_t k1 = 0;
        for (std::size_t k = 1; k <= n; ++k) {
          if (used[k]) continue;
          const double c = cost(i0 - 1, k - 1) - pu[i0] - pv[k];
          if (c < least[k]) least[k] = c, way[k] = k0;
          if (least[k] < delta) delta = least[k], k1 = k;
        }
        for (std::size_t k = 0; k <= n; ++k)
          if (used[k])
            pu[match[k]] += delta, pv[k] -= delta;
          else
            least[k] -= delta;
        k0 = k1;
      } while (match[k0] != 0);
      do {
        const std::size_t k1 = way[k0];
        match[k0] = match[k1];
        k0 = k1;
      } while (k0 != 0);
    }
    const auto placedBefore = placed;
    const auto leadersBefore = leaders;
    const auto outBefore = out;
    const auto doneBefore = done;
    // Every label first, then their leaders, each clear of every label.
    std::vector<std::pair<std::size_t, Point>> set;
    for (std::size_t k = 1; k <= n; ++k) {
      const std::size_t j = match[k] - 1;
      const Point a = anchorOf(blocks[j], tops[k - 1]);
      place(group[j], blocks[j], a);
      set.emplace_back(j, a);
    }
    for (const auto& [j, a] : set) {
      const Leader leader = leaderOf(blocks[j], a, areas[group[j]], right ? -1 : 1);
      if (!leaderClear(leader, true, true)) {
        placed = placedBefore, leaders = leadersBefore, out = outBefore, done = doneBefore;
        return false;
      }
      leaders.emplace_back(leader.from, leader.to);
      PlacedAreaLabel& p = out[group[j]];
      p.beside = true;
      p.leaderFrom = leader.from;
      p.leaderTo = leader.to;
      p.leaderWidth = leaderWidth;
    }
    return true;
  };
  // Where some find no place near their areas, the labels of each
  // cluster of areas (whose extents lie within a label's height of one
  // another) that holds one of them go to a column, all those the cluster
  // sets outside: the labels near the cluster's edge would stand in the
  // way of the leaders from within it. The others are set near their areas
  // again.
  if (farOff.size() > 1) {
    const auto placedNear = placed;
    const auto leadersNear = leaders;
    const auto outNear = out;
    const auto doneNear = done;
    const std::vector<std::size_t> rest = farOff;
    placed = placedWithin, leaders = leadersWithin, out = outWithin, done = doneWithin;
    const double near = Scaled(st.number, kmin).height;
    std::vector<std::size_t> group(outside.size());
    for (std::size_t k = 0; k < outside.size(); ++k) group[k] = k;
    const auto root = [&](std::size_t k) {
      while (group[k] != k) k = group[k] = group[group[k]];
      return k;
    };
    for (std::size_t k = 0; k < outside.size(); ++k)
      for (std::size_t j = k + 1; j < outside.size(); ++j) {
        const LabelBox a = boundsOf(outside[k]), b = boundsOf(outside[j]);
        if (a.left - near <= b.right && b.left - near <= a.right && a.top - near <= b.bottom &&
            b.top - near <= a.bottom)
          group[root(k)] = root(j);
      }
    bool any = false;
    for (std::size_t k = 0; k < outside.size(); ++k) {
      if (root(k) != k) continue;
      std::vector<std::size_t> members;
      bool needs = false;
      for (std::size_t j = 0; j < outside.size(); ++j)
        if (root(j) == k) {
          members.push_back(outside[j]);
          needs |= std::find(rest.begin(), rest.end(), outside[j]) != rest.end();
        }
      if (members.size() > 1 && needs && (inColumn(members, true) || inColumn(members, false)))
        any = true;
    }
    if (any) {
      nearPass(outside);
      farOff.clear();
      for (const std::size_t i : outside)
        if (!done[i]) farOff.push_back(i);
    } else {
      placed = placedNear, leaders = leadersNear, out = outNear, done = doneNear;
      farOff = rest;
    }
  }

  // Otherwise each where the figure has room outside every area, with a
  // leader into its area. The label with the shortest way out is set
  // first, so that the areas at the edge of a cluster take the places next
  // to it; leaders first cross no other, and only a label that finds no
  // such place lets its leader cross another.
  struct Candidate {
    const LabelledArea* area = nullptr;
    std::vector<Point> anchors;  // nearest to the area's centre first
    Block blocks[2];             // the load on one line, then broken
    std::size_t next = 0;        // the first untried of anchors x blocks
    bool found = false;
    double distance = 0;
    Point at;
    Leader leader;
  };
  const auto usable = [&](const Candidate& f, const Block& b, Point a, int tier,
                          Leader& leader) {
    if (!clearOfSides(b, a) || !apart(b, a)) return false;
    const LabelBox box = UnionOf(b, a, 0);
    if (tier < 2 ? std::any_of(areas.begin(), areas.end(),
                               [&](const LabelledArea& o) {
                                 return BoxInsidePolygon(box, o.outline, 0);
                               })
                 : BoxInsidePolygon(box, f.area->outline, 0))
      return false;
    const bool crossing = tier > 0;
    leader = leaderOf(b, a, *f.area);
    return leaderClear(leader, true, crossing, tier > 2);
  };
  // The tiers: in the open room, no leader crossing another; then leaders
  // may cross; then, where the open room holds none, in any room of the
  // frame, over other areas too; last, where every way in is barred by
  // other labels, the leader passes over them (a label tied to its area
  // all the same, rather than left at a centre too small for it).
  for (const int tier : {0, 1, 2, 3}) {
    if (farOff.empty()) break;
    std::vector<std::pair<std::size_t, Candidate>> open;
    for (const std::size_t i : farOff) {
      Candidate f;
      f.area = &areas[i];
      const auto& s = areas[i];
      f.blocks[0] = make(s, kmin, false);
      f.blocks[1] = s.load.empty() ? f.blocks[0] : make(s, kmin, true);
      const LabelBox u = UnionOf(f.blocks[0], {0, 0}, f.blocks[0].clear);
      if (tier < 2) {
        f.anchors = Anchors(bounds.left, bounds.top, bounds.right, bounds.bottom,
                            u.bottom - u.top, 80, s.centre);
      } else {
        // Any room of the frame, sought closely.
        f.anchors = Anchors(bounds.left, bounds.top, bounds.right, bounds.bottom, smallest / 2,
                            200, s.centre);
      }
      open.emplace_back(i, std::move(f));
    }
    farOff.clear();
    // The next usable place of each label from where its search stopped:
    // places passed over stay unusable as labels are added.
    const auto seek = [&](Candidate& f) {
      const std::size_t n = f.anchors.size();
      const std::size_t kinds = f.area->load.empty() ? 1 : 2;
      for (; f.next < n * kinds; ++f.next) {
        const Block& b = f.blocks[f.next / n];
        const Point a = f.anchors[f.next % n];
        if (usable(f, b, a, tier, f.leader)) {
          f.found = true;
          f.at = a;
          // A broken load comes after every place for the unbroken one.
          f.distance = std::hypot(a.x - f.area->centre.x, a.y - f.area->centre.y) +
                       (f.next >= n ? 1e12 : 0);
          return;
        }
      }
      f.found = false;
    };
    for (auto& [i, f] : open) seek(f);
    while (!open.empty()) {
      std::size_t best = open.size();
      for (std::size_t k = 0; k < open.size(); ++k)
        if (open[k].second.found &&
            (best == open.size() || open[k].second.distance < open[best].second.distance))
          best = k;
      if (best == open.size()) {
        for (const auto& [i, f] : open) farOff.push_back(i);
        break;
      }
      auto [i, f] = std::move(open[best]);
      open.erase(open.begin() + static_cast<std::ptrdiff_t>(best));
      setBeside(i, f.blocks[f.next / f.anchors.size()], f.at, f.leader);
      // A place another label had found may now be taken or crossed.
      for (auto& [j, g] : open) {
        if (!g.found) continue;
        const Block& b = g.blocks[g.next / g.anchors.size()];
        if (!usable(g, b, g.at, tier, g.leader)) {
          ++g.next;
          seek(g);
        }
      }
    }
  }
  if (!beside)
    for (std::size_t i = 0; i < areas.size(); ++i)
      if (!done[i] && !areas[i].outline.empty()) farOff.push_back(i);
  // Nowhere free on the figure: at the centre at the smallest size, as
  // before.
  for (const std::size_t i : farOff) place(i, make(areas[i], kmin, false), areas[i].centre);
  return out;
}

void DrawPlacedAreaLabel(platform::Canvas& c, const PlacedAreaLabel& label) {
  if (label.beside) {
    const platform::Pen pen = c.pen();
    c.SetPen({platform::kBlack, std::max(1, label.leaderWidth), platform::PenStyle::Solid,
              platform::PenMode::Copy});
    c.Line(label.leaderFrom.x, label.leaderFrom.y, label.leaderTo.x, label.leaderTo.y);
    c.SetPen(pen);
  }
  for (const PlacedText& t : label.texts) {
    c.SetFont(CellFont(t.cell));
    c.TextOut(t.x, t.y, t.text);
  }
  if (label.texts.size() > 1) c.SetFont(CellFont(label.texts.front().cell));
}

}  // namespace vk
