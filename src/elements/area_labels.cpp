#include "elements/area_labels.h"

#include <algorithm>
#include <cmath>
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
  struct Leader {
    Point from, to;
    std::pair<double, double> entry;  // where it enters its area
  };
  std::vector<PlacedAreaLabel> out(areas.size());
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
  const auto leaderOf = [&](const Block& b, Point a, const LabelledArea& s) {
    const LabelBox u = UnionOf(b, a, 0);
    const Point from{SheetView::Trunc(std::clamp(double(s.centre.x), u.left, u.right)),
                     SheetView::Trunc(std::clamp(double(s.centre.y), u.top, u.bottom))};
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
  // A leader passes over no label, and over no side but where it enters
  // its area (a side the area shares with the one the label stands in).
  const auto leaderClear = [&](const Leader& leader) {
    const Point a = leader.from, b = leader.to;
    if (std::any_of(placed.begin(), placed.end(),
                    [&](const LabelBox& p) { return SegmentCrossesBox(a, b, p); }))
      return false;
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
      return inside(s, b, s.centre, clear ? b.clear : 0) && apart(b, s.centre);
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
          if (inside(s, b, a, b.clear) && apart(b, a)) {
            place(i, b, a);
            break;
          }
      }
    }
    if (done[i] || !beside) continue;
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
    // Near the area with a short leader to it that passes over no label;
    // failing that, wherever the figure has room outside every area,
    // without a leader (the number names the area). The load on one line
    // before it is broken.
    for (const bool far : {false, true})
      for (const bool split : {false, true}) {
        if (done[i] || (split && s.load.empty())) break;
        const Block b = make(s, kmin, split);
        const LabelBox u = UnionOf(b, {0, 0}, b.clear);
        const double reach = 2 * std::max(u.right - u.left, u.bottom - u.top);
        const std::vector<Point> around =
            far ? Anchors(bounds.left, bounds.top, bounds.right, bounds.bottom,
                          u.bottom - u.top, 80, s.centre)
                : Anchors(x0 - reach, y0 - reach, x1 + reach, y1 + reach, smallest / 2, 60,
                          s.centre);
        for (const Point& a : around) {
          if (!clearOfSides(b, a) || !apart(b, a) ||
              BoxInsidePolygon(UnionOf(b, a, 0), s.outline, 0))
            continue;
          if (far) {
            const LabelBox box = UnionOf(b, a, 0);
            if (std::any_of(areas.begin(), areas.end(), [&](const LabelledArea& o) {
                  return BoxInsidePolygon(box, o.outline, 0);
                }))
              continue;
            place(i, b, a);
            break;
          }
          const auto leader = leaderOf(b, a, s);
          if (!leaderClear(leader)) continue;
          place(i, b, a);
          leaders.emplace_back(leader.from, leader.to);
          out[i].beside = true;
          out[i].leaderFrom = leader.from;
          out[i].leaderTo = leader.to;
          break;
        }
      }
    // Nowhere free on the figure: at the centre at the smallest size, as
    // before.
    if (!done[i]) place(i, make(s, kmin, false), s.centre);
  }
  return out;
}

void DrawPlacedAreaLabel(platform::Canvas& c, const PlacedAreaLabel& label) {
  if (label.beside) {
    const platform::Pen pen = c.pen();
    c.SetPen({platform::kBlack, 1, platform::PenStyle::Solid, platform::PenMode::Copy});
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
