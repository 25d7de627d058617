#include "elements/centre_marks.h"

#include "model/colors.h"

namespace vk {

namespace {

using platform::Canvas;
using platform::Point;

struct Pixel {
  int x = 0, y = 0;
  bool present = false;
};

// A centre in metres (X to the right of the origin X line, Y upwards from
// the origin Y line) on the device; (0, 0) counts as no centre.
Pixel CentrePixel(const Document& d, const SheetView& v, double cx, double cy) {
  Pixel p;
  if (cx == 0 && cy == 0) return p;
  const GridState& g = d.grid;
  const int ox = g.ToorishinnOriginX, oy = g.ToorishinnOriginY;
  if (ox < 0 || ox >= ToorishinnCountX || oy < 0 || oy >= ToorishinnCountY) return p;
  p.x = v.X(cx + d.model.ToorishinnX[ox]);
  p.y = v.Y(d.model.ToorishinnY[oy] - cy);
  p.present = true;
  return p;
}

void SetPen(Canvas& c, int color, int width) {
  c.SetPen({color, width, platform::PenStyle::Solid, platform::PenMode::Copy});
}

void Cross(Canvas& c, const Pixel& r) {
  c.Line(r.x - 10, r.y, r.x + 10, r.y);
  c.Line(r.x, r.y - 10, r.x, r.y + 10);
}

// The rectangle of one load case around the centre of gravity g; without
// a centre of gravity it has no place and is left out.
void CaseRectangle(Canvas& c, const SheetView& v, const Pixel& g, double rex, double rey) {
  if (!g.present) return;
  const double s = v.scale;
  c.Rectangle(SheetView::Trunc(g.x - 0.15 * rey * s), SheetView::Trunc(g.y - 0.15 * rex * s),
              SheetView::Trunc(g.x + 0.15 * rey * s) + 1, SheetView::Trunc(g.y + 0.15 * rex * s) + 1);
}

void Arrow(Canvas& c, Point a, Point b, Point e) {
  const Point pts[] = {a, b, e};
  c.Polyline(pts);
}

}  // namespace

void DrawJushinGoushin(const Document& d, Canvas& c, const SheetView& v) {
  const int p = v.plan, s = v.storey;
  if (p < 0 || p >= PlanCount || s < 0 || s >= StoreyCount) return;
  const Results& r = d.results;
  const SheetView::Sizes& z = v.sizes;
  const bool snow = v.snowCase != 0;
  c.SetBrushStyle(platform::BrushStyle::Clear);

  // Centre of gravity: an X in a circle. The sheet shows the normal one;
  // a printed figure the one of the load set it prints.
  SetPen(c, SheetColors[SC_Gravity], z.markPen);
  const bool snowGravity = snow && !z.sheetMarks;
  const Pixel g = CentrePixel(d, v, snowGravity ? r.JushinSnowX[p][s] : r.JushinX[p][s],
                              snowGravity ? r.JushinSnowY[p][s] : r.JushinY[p][s]);
  if (g.present) {
    const double a = z.gravityCross;
    c.Line(SheetView::Trunc(g.x - a), SheetView::Trunc(g.y - a), SheetView::Trunc(g.x + a),
           SheetView::Trunc(g.y + a));
    c.Line(SheetView::Trunc(g.x + a), SheetView::Trunc(g.y - a), SheetView::Trunc(g.x - a),
           SheetView::Trunc(g.y + a));
    const double m = z.markRadius;
    c.Ellipse(SheetView::Trunc(g.x - m), SheetView::Trunc(g.y - m), SheetView::Trunc(g.x + m),
              SheetView::Trunc(g.y + m));
  }

  const auto& gx = snow ? r.GoushinSnowX : r.GoushinX;
  const auto& gy = snow ? r.GoushinSnowY : r.GoushinY;
  const auto& rex = r.DanryokuHankeiX;
  const auto& rey = r.DanryokuHankeiY;

  if (!z.sheetMarks) {
    // The printed figure: the centre of rigidity of the direction-blind
    // case, and the 0.15 box around the centre of gravity (none without
    // one: the box would have no place).
    Pixel o = CentrePixel(d, v, gx[p][s][0], gy[p][s][0]);
    if (!o.present && v.rigidityAlways) {
      const int ox = d.grid.ToorishinnOriginX, oy = d.grid.ToorishinnOriginY;
      if (ox >= 0 && ox < ToorishinnCountX && oy >= 0 && oy < ToorishinnCountY)
        o = {v.X(d.model.ToorishinnX[ox]), v.Y(d.model.ToorishinnY[oy]), true};
    }
    if (!o.present) return;
    SetPen(c, SheetColors[SC_Rigidity0], z.markPen);
    const double k = z.rigidityCross, m = z.markRadius;
    c.Line(SheetView::Trunc(o.x - k), o.y, SheetView::Trunc(o.x + k), o.y);
    c.Line(o.x, SheetView::Trunc(o.y - k), o.x, SheetView::Trunc(o.y + k));
    c.Ellipse(SheetView::Trunc(o.x - m), SheetView::Trunc(o.y - m), SheetView::Trunc(o.x + m),
              SheetView::Trunc(o.y + m));
    if (!g.present) return;
    c.SetPen({SheetColors[SC_Rigidity0], 1, platform::PenStyle::DashDotDot,
              platform::PenMode::Copy});
    const double hx = 0.15 * rey[p][s][0] * v.scale, hy = 0.15 * rex[p][s][0] * v.scale;
    c.Rectangle(SheetView::Trunc(g.x - hx), SheetView::Trunc(g.y - hy), SheetView::Trunc(g.x + hx),
                SheetView::Trunc(g.y + hy));
    return;
  }

  if (d.settings.SujikaiDirMode == 1) {
    for (int k = 1; k <= 4; ++k) {
      SetPen(c, SheetColors[SC_Rigidity1 + k - 1], 1);
      const Pixel o = CentrePixel(d, v, gx[p][s][k], gy[p][s][k]);
      if (!o.present) continue;
      const int x = o.x, y = o.y;
      Cross(c, o);
      c.Ellipse(x - 6, y - 6, x + 7, y + 7);
      const bool left = k == 1 || k == 3;
      const bool upper = k == 1 || k == 2;
      if (left)
        Arrow(c, {x - 6, y - 2}, {x - 10, y}, {x - 5, y + 3});
      else
        Arrow(c, {x + 6, y - 2}, {x + 10, y}, {x + 5, y + 3});
      if (upper)
        Arrow(c, {x - 2, y - 6}, {x, y - 10}, {x + 3, y - 5});
      else
        Arrow(c, {x - 2, y + 6}, {x, y + 10}, {x + 3, y + 5});
      CaseRectangle(c, v, g, rex[p][s][k], rey[p][s][k]);
    }
  } else {
    SetPen(c, SheetColors[snow ? SC_Rigidity0Snow : SC_Rigidity0], 3);
    const Pixel o = CentrePixel(d, v, gx[p][s][0], gy[p][s][0]);
    if (o.present) {
      Cross(c, o);
      c.Ellipse(o.x - 7, o.y - 7, o.x + 8, o.y + 8);
      c.SetPenWidth(1);
      CaseRectangle(c, v, g, rex[p][s][0], rey[p][s][0]);
    }
  }
}

}  // namespace vk
