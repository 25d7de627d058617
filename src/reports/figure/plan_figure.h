// The plan of one storey drawn at the top of the plan-based report pages.
#pragma once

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

// Draws the figure of `storey` of the plan shown onto a report page.
// `scale` and `page` are the page function's own (device units per mm, 0
// when printing); `fitRatio` is the shrink of the printed page, for the
// printed scale text. Leaves the brush white and clear.
void DrawPlanFigure(platform::Canvas& canvas, const Document& doc, PlanFigureKind kind,
                    int storey, double scale, int page, double fitRatio);

}  // namespace vk::reports
