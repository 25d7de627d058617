#include "reports/figure/plan_figure.h"

#include <cmath>

namespace vk::reports {

void DrawPlanFigure(const Document& d, platform::Canvas& c, int kind, int storey, double scale,
                    int page) {
  // The frame: a silver square from the 20 mm margin, 180 figure units on
  // each side (150 mm figures for the plan, 100 mm for the others).
  const double margin = 20.0 * scale;
  const double frame = (kind == pfPlan || kind == 3 ? 150.0 : 100.0) * scale;
  const double unit = frame / 150.0;
  const int lo = static_cast<int>(std::trunc(margin));
  const int hi = static_cast<int>(std::trunc(margin + frame + 30.0 * unit));
  c.SetPen(
      {platform::ColorRgb(192, 192, 192), 1, platform::PenStyle::Solid, platform::PenMode::Copy});
  c.SetBrush({platform::kWhite, platform::BrushStyle::Clear});
  c.Rectangle(lo, lo, hi, hi);
  c.SetBrushColor(platform::kWhite);
  c.SetBrushStyle(platform::BrushStyle::Clear);
}

}  // namespace vk::reports
