#include "reports/figure/plan_figure.h"

#include "reports/page_model.h"

namespace vk::reports {

// For now the figure shows its frame only: the square the plan is drawn in.
void DrawPlanFigure(platform::Canvas& canvas, const Document& doc, PlanFigureKind kind,
                    int storey, double scale, int page, double fitRatio) {
  (void)doc, (void)storey, (void)page, (void)fitRatio;
  const double m = 20 * scale;
  const double b = (kind == pfPlan || kind == pfUnused ? 150 : 100) * scale;
  const double u = b / 150;
  constexpr platform::Color kSilver = 0xC0C0C0;
  canvas.SetPen({kSilver, 1, platform::PenStyle::Solid, platform::PenMode::Copy});
  canvas.SetBrush({platform::kWhite, platform::BrushStyle::Clear});
  const int lo = static_cast<int>(m);
  const int hi = static_cast<int>(m + b + 30 * u);
  canvas.Rectangle(lo, lo, hi, hi);
  canvas.SetBrush({platform::kWhite, platform::BrushStyle::Clear});
}

}  // namespace vk::reports
