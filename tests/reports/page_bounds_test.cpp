// Every text of every page of every report stays on the page: the box of
// each recorded text (anchor, advance and cell height, turned by its
// escapement) lies inside the nominal page, for the sample houses and for
// houses that stretch the tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>

#include "reports/report_set.h"
#include "reports/recorded_report.h"
#include "reports/stress_houses.h"

namespace vk::reports::test {
namespace {

constexpr double kPageWidthMm = 204.05;
constexpr double kPageHeightMm = 291.04;

// The box a text covers in device units: its cell from the anchor, turned
// counter-clockwise by the escapement as the canvas draws it.
// Blanks at the end of a text print nothing and are left out.
platform::Rect TextBox(const platform::Recording::Op& op, const platform::TextMetrics& m) {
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

// A print job whose sheets are the nominal page at `scale`.
struct PageSheets : CollectSheets {
  int width = 0;
  int PageWidth() const override { return width; }
};

// The texts of every page of `tab` at `scale` that leave the page, one
// line each.
std::string TextsOffPage(const Document& d, int tab, double scale) {
  static platform::FixedPitchMetrics metrics;
  PageSheets sheets;
  sheets.width = DeviceUnits(kPageWidthMm, scale);
  ReportPages pages(d, scale, sheets, 1.0, metrics);
  DefaultReportSet()[static_cast<std::size_t>(tab)](pages);
  const platform::Rect page{0, 0, DeviceUnits(kPageWidthMm, scale),
                            DeviceUnits(kPageHeightMm, scale)};
  std::ostringstream out;
  for (std::size_t k = 0; k < sheets.pages.size(); ++k)
    for (const auto& op : sheets.pages[k].ops()) {
      if (op.shape != platform::Shape::Text) continue;
      const platform::Rect b = TextBox(op, metrics);
      if (b.right <= b.left || b.bottom <= b.top) continue;  // blank or clipped away
      if (b.left < page.left || b.top < page.top || b.right > page.right ||
          b.bottom > page.bottom)
        out << ReportNames[tab] << " page " << k + 1 << ": \"" << op.Utf8() << "\" at ("
            << b.left << "," << b.top << ")-(" << b.right << "," << b.bottom << ") of "
            << page.right << "x" << page.bottom << "\n";
    }
  return out.str();
}

class PageBounds : public ::testing::TestWithParam<NamedHouse> {};

TEST_P(PageBounds, EveryTextOfEveryPageStaysOnThePage) {
  const auto d = BuiltHouse(GetParam());
  // The sample houses' retrofit plan too; the stress houses have one plan.
  const int plans = GetParam().name == "typical_two_storey" ? 2 : 1;
  for (int plan = 0; plan < plans; ++plan) {
    d->view.PlanMode = plan;
    Calculate(*d);
    for (int tab = 0; tab < ReportCount; ++tab)
      for (const double scale : {PreviewScale, 600 / 25.4}) {
        const std::string off = TextsOffPage(*d, tab, scale);
        EXPECT_TRUE(off.empty()) << "plan " << plan << ", scale " << scale << ":\n" << off;
      }
  }
}

INSTANTIATE_TEST_SUITE_P(Houses, PageBounds, ::testing::ValuesIn(BoundaryHouses()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vk::reports::test
