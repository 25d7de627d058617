// The plan drawing of one storey at the top of a report page. Every page
// that shows a plan calls this one routine, right after the page is
// blanked and its header drawn, before its own title and tables.
#pragma once

#include "model/document.h"
#include "platform/canvas.h"

namespace vk::reports {

// What the figure shows, one kind per calling page.
enum PlanFigureKind : int {
  pfPlan = 0,
  pfJushin = 1,
  pfHitsuyou = 2,
  pfYukatai = 4,
  pfKiso = 5,
  pfGoushin = 6,
  pfKaberyou = 7,
};

// Draws the figure of `storey` of the plan shown onto the page canvas.
// `scale` is the page's device units per millimetre and `page` the page
// function's own page argument (0 when printing).
void DrawPlanFigure(const Document& d, platform::Canvas& canvas, int kind, int storey, double scale,
                    int page);

}  // namespace vk::reports
