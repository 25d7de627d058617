/*
 * Turns segments between grid nodes into pixel geometry and draws them. GridPointPixel maps a
 * node's indexes to view pixels, and SegmentBandOf widens a segment into a four-corner polygon
 * using its unit direction and the normal to it. DrawSegmentBand fills that polygon in one colour,
 * then passes the label to DrawSegmentLabel, which turns the font with the segment and places the
 * text beside its middle.
 */
#include "elements/segment_band.h"

#include <cmath>

#include "model/colors.h"

namespace vk {

namespace {

// Direction of a segment in pixels; equal ends count as horizontal.
void UnitAlong(double dx, double dy, double& tx, double& ty) {
  const double len = std::sqrt(dx * dx + dy * dy);
  // Written as a negated test so a NaN length also falls back to the horizontal direction.
  if (!(len > 0)) {
    tx = 1, ty = 0;
    return;
  }
  tx = dx / len, ty = dy / len;
}

}  // namespace

bool GridPointPixel(const Document& d, const SheetView& v, int x, int y, platform::Point& p) {
  // The indexes are checked before they index the grid position arrays.
  if (x < 0 || x >= ToorishinnCountX || y < 0 || y >= ToorishinnCountY) return false;
  p = {v.X(d.model.ToorishinnX[x]), v.Y(d.model.ToorishinnY[y])};
  return true;
}

SegmentBand SegmentBandOf(double x1, double y1, double x2, double y2, double reach) {
  double tx, ty;
  UnitAlong(x2 - x1, y2 - y1, tx, ty);
  // (nx, ny) is the direction turned a quarter, so the band reaches e to both sides as well as e
  // beyond each end.
  const double nx = -ty, ny = tx;
  const double e = reach;
  const double pts[4][2] = {{x1 - e * tx + e * nx, y1 - e * ty + e * ny},
                            {x2 + e * tx + e * nx, y2 + e * ty + e * ny},
                            {x2 + e * tx - e * nx, y2 + e * ty - e * ny},
                            {x1 - e * tx - e * nx, y1 - e * ty - e * ny}};
  SegmentBand b;
  for (int i = 0; i < 4; ++i)
    b.corner[i] = {SheetView::Trunc(pts[i][0] + 1), SheetView::Trunc(pts[i][1] + 1)};
  return b;
}

void DrawSegmentLabel(platform::Canvas& c, int px1, int py1, int px2, int py2, double w,
                      std::string_view text, const SegmentLabelStyle& style) {
  const int dx = px2 - px1, dy = py2 - py1;
  double theta = 0;
  if (dx == 0 && dy != 0) {
    theta = -3.141592654 / 2;
  } else if (dy != 0) {
    // atan keeps theta within -90..90 degrees, so the text never reads upside down.
    theta = std::atan(static_cast<double>(dy) / dx);
  }
  platform::Font f = c.font();
  f.face = platform::kGothic;
  f.height = style.cell.height;
  f.width = style.cell.width;
  f.bold = f.italic = f.underline = false;
  // The angle is in tenths of a degree, with its sign turned because y grows downwards; dx=10,
  // dy=-10 gives theta -45 degrees and 450.
  f.escapement = static_cast<int>(-theta * 180 / 3.141592654 * 10);
  f.color = platform::kBlack;
  c.SetFont(f);
  if (style.opaque)
    c.SetBrush({SheetColors[SC_TextBrush], platform::BrushStyle::Solid});
  else
    c.SetBrushStyle(platform::BrushStyle::Clear);
  // A horizontal segment gives (0, w), which is straight down; a vertical one gives about (w, 0),
  // which is to the right.
  double ny = w * std::fabs(std::cos(theta));
  double nx = w * std::fabs(std::sin(theta));
  // Towards the lower side: a segment running down-right or up-left has
  // its lower side to the left.
  if ((dx > 0 && dy > 0) || (dx < 0 && dy < 0)) nx = -nx;
  const int mx = (px1 + px2) / 2, my = (py1 + py2) / 2;
  const int rx = SheetView::Trunc(mx + style.across * nx);
  const int ry = SheetView::Trunc(my + style.across * ny);
  const int h = c.TextWidth(text) / 2;
  // With w zero or NaN nothing is written, but the font and brush are already set on the canvas.
  if (!(w > 0)) return;
  // Steps back half the text width along the writing direction; on a horizontal segment that is rx
  // - h, ry, which centres the text.
  c.TextOut(rx - SheetView::Trunc(h * ny / w), ry + SheetView::Trunc(h * nx / w), text);
}

void DrawSegmentBand(platform::Canvas& c, platform::Point p1, platform::Point p2,
                     platform::Color color, double reach, double w, std::string_view label,
                     const SegmentLabelStyle& style) {
  platform::Pen pen;
  pen.color = color;
  c.SetPen(pen);
  c.SetBrush({color, platform::BrushStyle::Solid});
  const SegmentBand band = SegmentBandOf(p1.x, p1.y, p2.x, p2.y, reach);
  c.Polygon(band.corner);
  if (!label.empty()) DrawSegmentLabel(c, p1.x, p1.y, p2.x, p2.y, w, label, style);
}

}  // namespace vk
