/*
 * Builds the SheetView values the painters read. SheetViewOf copies the document's view state into
 * a sheet view and keeps the struct's defaults for offsets, label sets and sizes. FigureSizes
 * derives a report figure's symbol sizes from its unit and page scale, and CellFont makes a gothic
 * font of a given cell.
 */
#include "elements/sheet_view.h"

#include <algorithm>
#include <cmath>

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
  // On the sheet the window's mode and the drawing mode are the same.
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

// Most sizes are multiples of the figure unit; with u=10, wallFont is {20,10}, textFont {30,15}
// and thickLineWidth 10.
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
  // These scale with the page rather than the figure, so they keep their printed millimetre size;
  // pageScale 4 gives {10,5}.
  z.kisoFont = {T(2.5 * pageScale), T(1.25 * pageScale)};
  z.kisoLabelOffset = -1 * pageScale;
  z.labelFloor = 1.5 * pageScale;
  // A leader of 0.15 mm: a line the printer draws several dots wide, and
  // the preview as more than a hairline.
  z.leaderPenWidth = std::max(1, static_cast<int>(std::ceil(0.15 * pageScale)));
  z.markPen = T(0.5 * u);
  z.gravityCross = 1.41 * u;
  z.markRadius = 1.5 * u;
  z.rigidityCross = 2 * u;
  // Figure marks leave out the sheet's one-unit extensions and its larger solid box.
  z.sheetMarks = false;
  return z;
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
