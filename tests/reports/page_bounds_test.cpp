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
#include "reports/text_boxes.h"

namespace vk::reports::test {
namespace {

// The texts of every page of `tab` at `scale` that leave the page, one
// line each.
std::string TextsOffPage(const Document& d, int tab, double scale) {
  const std::vector<platform::Recording> sheets = PrintTab(d, tab, scale);
  const platform::TextMetrics& metrics = BoxMetrics();
  const platform::Rect page{0, 0, DeviceUnits(PageWidthMm, scale),
                            DeviceUnits(PageHeightMm, scale)};
  std::ostringstream out;
  for (std::size_t k = 0; k < sheets.size(); ++k)
    for (const auto& op : sheets[k].ops()) {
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
