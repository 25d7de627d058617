#include "elements/sheet_view.h"

#include <algorithm>

namespace vk {

SheetView SheetViewOf(const Document& d, platform::Rect clip) {
  const ViewState& v = d.view;
  SheetView s;
  s.scale = v.SheetScale;
  s.scaleValue = v.ScaleValue;
  s.clip = clip;
  s.plan = v.PlanMode;
  s.storey = v.EditStorey;
  s.inputMode = v.InputMode;
  s.windowMode = v.InputMode;
  s.snowCase = v.SnowCase;
  s.showKaishuChuui = v.ShowKaishuChuui;
  s.showOuka = v.ShowOuka;
  s.showYouso = v.ShowYouso;
  s.showKabeTairyoku = v.ShowKabeTairyoku;
  s.showTeigenchi = v.ShowTeigenchi;
  s.showHashiraN = v.ShowHashiraN;
  s.showKaishu = v.ShowKaishu;
  s.showTakaiKabe = v.ShowTakaiKabe;
  return s;
}

SheetView::Sizes FigureSizes(double u, double pageScale) {
  auto T = SheetView::Trunc;
  SheetView::Sizes z;
  z.bandHalf = 0.06;
  z.wallFont = {T(2 * u), T(u)};
  z.elementGap = 2 * u;
  z.numberGap = 4 * u;
  z.columnFont = {T(1.5 * u), T(0.75 * u)};
  z.sectionPenWidth = 9;
  z.hardwareDrop = 0.1;
  z.numberLeft = 3 * u;
  z.numberUp = 2 * u;
  z.hardwareColourCycle = 4;
  z.textFont = {T(3 * u), T(1.5 * u)};
  z.textRaise = z.northRaise = z.verticalShift = 1.5 * u;
  z.thickLineWidth = T(u);
  z.areaPenWidth = T(u);
  z.areaFont = {T(6 * u), T(3 * u)};
  z.areaLabelRaise = 3 * u;
  z.loadFont = {T(3 * u), T(1.5 * u)};
  z.loadDrop = 5 * u;
  z.quarterPenWidth = T(u);
  z.boardPenWidth = 1;
  z.boardFont = {T(6 * u), T(3 * u)};
  z.boardLabelRaise = 3 * u;
  z.kisoReach = 0.18;
  z.kisoFont = {T(2.5 * pageScale), T(1.25 * pageScale)};
  z.kisoLabelOffset = -1 * pageScale;
  z.labelFloor = 1.5 * pageScale;
  z.markPen = T(0.5 * u);
  z.gravityCross = 1.41 * u;
  z.markRadius = 1.5 * u;
  z.rigidityCross = 2 * u;
  z.sheetMarks = false;
  return z;
}

LabelRoom RectLabelRoom(int l, int t, int r, int b, int cx, int cy) {
  // One unit of clearance from the outline on each side.
  LabelRoom room;
  room.across = 2.0 * std::min(cx - l - 1, r - 1 - cx);
  room.above = cy - t - 1;
  room.below = b - 1 - cy;
  return room;
}

namespace {

// The span [lo, hi] of the triangle along the line u = at, where u is one
// coordinate of its corners (x or y) and v the other; false when the line
// misses it.
bool Chord(const double (&u)[3], const double (&v)[3], double at, double& lo, double& hi) {
  bool hit = false;
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3;
    if (at < std::min(u[i], u[j]) || at > std::max(u[i], u[j])) continue;
    // A side along the line gives both its ends.
    const double a = u[i] == u[j] ? v[i] : v[i] + (v[j] - v[i]) * (at - u[i]) / (u[j] - u[i]);
    const double b = u[i] == u[j] ? v[j] : a;
    if (!hit) lo = hi = a, hit = true;
    lo = std::min({lo, a, b});
    hi = std::max({hi, a, b});
  }
  return hit;
}

}  // namespace

LabelRoom TriangleLabelRoom(const platform::Point (&p)[3], int cx, int cy) {
  const double xs[3] = {double(p[0].x), double(p[1].x), double(p[2].x)};
  const double ys[3] = {double(p[0].y), double(p[1].y), double(p[2].y)};
  LabelRoom room;
  double lo = 0, hi = 0;
  if (Chord(ys, xs, cy, lo, hi)) room.across = std::max(0.0, 2.0 * (std::min(cx - lo, hi - cx) - 1));
  if (Chord(xs, ys, cx, lo, hi)) {
    room.above = std::max(0.0, cy - lo - 1);
    room.below = std::max(0.0, hi - cy - 1);
  }
  return room;
}

SheetView::Cell ShrunkCell(SheetView::Cell cell, double f) {
  if (f >= 1.0) return cell;
  return {std::max(1, SheetView::Trunc(cell.height * f)), std::max(1, SheetView::Trunc(cell.width * f))};
}

platform::Font CellFont(SheetView::Cell cell, int escapement, platform::Color color) {
  platform::Font f;
  f.face = platform::kGothic;
  f.height = cell.height;
  f.width = cell.width;
  f.escapement = escapement;
  f.color = color;
  return f;
}

}  // namespace vk
