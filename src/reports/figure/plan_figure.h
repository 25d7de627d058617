// The plan of one storey drawn at the top of the plan-based report pages.
// It is drawn by the plan sheet's own painters through a view that maps
// metres onto the figure's frame.
#pragma once

#include "elements/sheet_view.h"
#include "model/document.h"
#include "platform/canvas.h"

namespace vk::reports {

// The figure's kind: which page draws it and so which layers it shows.
enum PlanFigureKind : int {
  pfPlan = 0,
  pfJushin = 1,
  pfHitsuyou = 2,
  pfUnused = 3,
  pfYukatai = 4,
  pfKiso = 5,
  pfGoushin = 6,
  pfKaberyou = 7,
};

// Where and how large the figure of `kind` lies on a page of `scale`
// device units per mm: margin M, frame size B, unit U = B / 150, device
// units per metre c and the origin (Ox, Oy) in metres, so that a point
// (X, Y) in metres lies at (trunc((X - Ox) c), trunc((Y - Oy) c)).
//
// `labelUnit` sizes the labels (grid names and spacings, the painters'
// texts and symbols): the unit itself, or less where the grid's module on
// the figure is too narrow for labels of the full size (a large or long
// house), so that neighbouring labels stay apart.
struct FigureGeometry {
  double margin = 0, frame = 0, unit = 0, c = 0, originX = 0, originY = 0;
  double labelUnit = 0;
};
FigureGeometry FigureGeometryOf(const Document& doc, PlanFigureKind kind, double scale);

// The spacing most neighbouring grid lines of a range have (the median of
// the spacings between consecutive shown lines, both ways), in metres; 0
// without two shown lines. Labels and symbols shrink where it is narrow on
// the paper.
double TypicalGridSpacing(const Model& m, int x0, int x1, int y0, int y1);

// The view the sheet's painters draw the figure through.
SheetView FigureView(const Document& doc, PlanFigureKind kind, int storey, double scale);

// Draws the figure of `storey` of the plan shown onto a report page.
// `scale` and `page` are the page function's own (device units per mm, 0
// when printing); `fitRatio` is the shrink of the printed page, for the
// printed scale text. Leaves the brush white and clear.
void DrawPlanFigure(platform::Canvas& canvas, const Document& doc, PlanFigureKind kind,
                    int storey, double scale, int page, double fitRatio);

}  // namespace vk::reports
