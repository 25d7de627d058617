// The boxes that a report's recorded texts cover on the page, and the
// pages of a report tab printed on sheets of the nominal page width: what
// the tests of where texts stand (on the page, apart from each other,
// under their headings) read.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <utility>
#include <vector>

#include "reports/recorded_report.h"
#include "reports/report_set.h"

namespace vk::reports::test {

inline constexpr double kPageWidthMm = 204.05;
inline constexpr double kPageHeightMm = 291.04;

// The box a text covers in device units: its cell from the anchor, turned
// counter-clockwise by the escapement as the canvas draws it.
// Blanks at the end of a text print nothing and are left out.
inline platform::Rect TextBox(const platform::Recording::Op& op, const platform::TextMetrics& m) {
  std::u16string_view text = op.text;
  while (!text.empty() && (text.back() == u' ' || text.back() == u'\u3000')) text.remove_suffix(1);
  const double w = m.TextWidth(op.font, text);
  const double h = platform::CellHeight(op.font);
  const double a = op.font.escapement / 10.0 * std::numbers::pi / 180.0;
  const double ca = std::cos(a), sa = std::sin(a);
  double x0 = 1e18, y0 = 1e18, x1 = -1e18, y1 = -1e18;
  for (const auto [u, v] : {std::pair{0.0, 0.0}, {w, 0.0}, {0.0, h}, {w, h}}) {
    const double x = op.pts[0].x + u * ca + v * sa;
    const double y = op.pts[0].y - u * sa + v * ca;
    x0 = std::min(x0, x), x1 = std::max(x1, x);
    y0 = std::min(y0, y), y1 = std::max(y1, y);
  }
  auto round = [](double v) { return static_cast<int>(std::floor(v + 0.5)); };
  platform::Rect box{round(x0), round(y0), round(x1), round(y1)};
  if (op.clipped) {
    box.left = std::max(box.left, op.clip.left);
    box.top = std::max(box.top, op.clip.top);
    box.right = std::min(box.right, op.clip.right);
    box.bottom = std::min(box.bottom, op.clip.bottom);
  }
  return box;
}

// Whether two boxes share more than an edge.
inline bool BoxesOverlap(const platform::Rect& a, const platform::Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// A print job whose sheets are the nominal page at `scale`.
struct PageSheets : CollectSheets {
  int width = 0;
  int PageWidth() const override { return width; }
};

// The metrics the recorded pages are measured with: every cell of the
// fixed-pitch gothic, full-width characters two.
inline const platform::FixedPitchMetrics& BoxMetrics() {
  static const platform::FixedPitchMetrics metrics;
  return metrics;
}

// Every page of report tab `tab` printed at `scale`.
inline std::vector<platform::Recording> PrintTab(const Document& d, int tab, double scale) {
  PageSheets sheets;
  sheets.width = DeviceUnits(kPageWidthMm, scale);
  ReportPages pages(d, scale, sheets, 1.0, BoxMetrics());
  DefaultReportSet()[static_cast<std::size_t>(tab)](pages);
  return std::move(sheets.pages);
}

}  // namespace vk::reports::test
