// The centre-of-gravity pages: one per storey, the element table, the
// storey sums weighted by storey, and the centre the calculation stored.
#include "reports/jushin_pages.h"

#include <gtest/gtest.h>

#include <string>

#include "reports/recorded_report.h"
#include "reports/report_format.h"
#include "reports/report_houses.h"
#include "reports/report_set.h"
#include "support/sample_houses.h"
#include "support/vkcalc_run.h"

namespace vk::reports {
namespace {

using test::PrintReport;
using test::RecordedReport;

// Each storey gets its own page. The weight-table factor depends on the storey: on a 重い house of
// two storeys, it is 2.6 for the first storey and 2.0 for the second.
TEST(JushinReport, OnePagePerStoreyWithStoreySumsWeightedByTheWeightTable) {
  auto d = NewDocument();
  test::BuildBoxHouse(*d, 2);  // 重い, 39.7488 ㎡ on each storey
  d->settings.JushinMode = 0;
  test::Calculate(*d);
  const RecordedReport r = PrintReport(RenderReportJushin, *d);
  EXPECT_EQ(r.Titles(PreviewScale),
            (std::vector<std::string>{"現況 重心（ 1階）", "現況 重心（ 2階）"}));
  EXPECT_EQ(r.newSheets, 1);
  // 重い, two storeys: the first storey weighs 2.6, the second 2.0.
  const auto first = r.StartingWith(0, "  1階 重量表係数=2.60　Σ面積*係数= 103.347");
  const auto second = r.StartingWith(0, "  2階 重量表係数=2.00　Σ面積*係数=  79.498");
  EXPECT_EQ(first.size(), 1u);
  EXPECT_EQ(second.size(), 1u);
  // A page lists only its own storey and the storeys above it, so the second page has no 1階 line.
  EXPECT_EQ(r.StartingWith(1, "  1階").size(), 0u);
  EXPECT_EQ(r.StartingWith(1, "  2階 重量表係数=2.00　Σ面積*係数=  79.498").size(), 1u);
  // The total comes from the unrounded products, 103.34688 + 79.4976 = 182.84448, printed as
  // 182.844.
  EXPECT_EQ(r.StartingWith(0, " 　計　Σ面積*係数= 182.844").size(), 1u);
  // The kinds listed beside the figure.
  EXPECT_TRUE(r.Has(0, "(18):非常に重い跳出バルコニー"));
  // The kinds are laid out 5 mm apart from 40 mm down, so kind 18 sits at 40 + 90 = 130 mm.
  EXPECT_EQ(r.pages[0].FindText("(18):非常に重い跳出バルコニー")[0]->pts[0].y,
            DeviceUnits(40 + 5 * 18, PreviewScale));
}

// The box house's floor is row 1 and the 最大矩形 rectangle is row 2. The row numbers skip 2 rather
// than closing the gap, so the 独立荷重 keeps number 3.
TEST(JushinReport, LargestRectangleIsNotListedAndKeepsItsNumber) {
  auto d = NewDocument();
  test::BuildBoxHouse(*d, 1);
  vk::test::AddYukaRect(*d, 0, 0, 10, 10, 18, 16, 6);  // 最大矩形
  vk::test::AddYukaRect(*d, 0, 0, 10, 10, 12, 12, 7);  // 独立荷重
  d->settings.JushinMode = 0;
  test::Calculate(*d);
  const RecordedReport r = PrintReport(RenderReportJushin, *d);
  EXPECT_EQ(r.StartingWith(0, " 1   重い屋根").size(), 1u);
  EXPECT_EQ(r.StartingWith(0, " 2 ").size(), 0u);
  // An 独立荷重 counts no area under JushinMode 0: factor 1.00, 0.000.
  const auto row = r.StartingWith(0, " 3   独立荷重　　　　　　　　　1.00");
  ASSERT_EQ(row.size(), 1u);
  // In the row's tail, 3.312 is followed by a weighted area of 0.000, because mode 0 counts no
  // area for this kind.
  EXPECT_NE(row[0]->Utf8().find("   3.312    0.000"), std::string::npos) << row[0]->Utf8();
}

TEST(JushinReport, ThreeStoreysListTheStoreysAboveOnEachPage) {
  auto d = NewDocument();
  test::BuildBoxHouse(*d, 3);
  d->settings.JushinMode = 1;
  test::Calculate(*d);
  const RecordedReport r = PrintReport(RenderReportJushin, *d);
  ASSERT_EQ(r.pages.size(), 3u);
  // Page p lists each storey k with k ≥ p + 1: page 0 lists 1–3, page 1 lists 2–3, and page 2
  // lists only 3.
  for (std::size_t page = 0; page < 3; ++page)
    for (int k = 1; k <= 3; ++k)
      EXPECT_EQ(r.StartingWith(page, "        " + std::to_string(k) + "階　Σ面積*係数=").size(),
                k >= static_cast<int>(page) + 1 ? 1u : 0u)
          << page << " " << k;
}

// The numbers of the pages are those `vkcalc results` holds.
TEST(JushinReport, PrintsWhatVkcalcHolds) {
  auto d = NewDocument();
  vk::test::BuildTwoStoreyHouse(*d);
  d->settings.JushinMode = 1;
  test::Calculate(*d);
  // These JSON values are produced apart from the report, so they serve as the reference for every
  // printed number.
  const nlohmann::json v = vk::test::VkcalcResults(*d, 0);
  ASSERT_FALSE(v.is_null());
  const auto saved = test::AsSaved(*d);
  ASSERT_TRUE(saved);
  // The report is printed from the saved copy through the default report set, which is the same
  // path the application takes.
  const RecordedReport r = PrintReport(DefaultReportSet()[TabJushin], *saved);
  ASSERT_EQ(r.pages.size(), 2u);
  for (int s = 0; s < 2; ++s) {
    double A = 0, MX = 0, MY = 0;
    // Storey s sums area and moments over itself and every storey above it, matching the pages in
    // the previous test.
    for (int k = s; k < 2; ++k) {
      A += v["JushinMenseki"][k].get<double>();
      MX += v["JushinMomentX"][k].get<double>();
      MY += v["JushinMomentY"][k].get<double>();
    }
    EXPECT_TRUE(r.Has(static_cast<std::size_t>(s),
                      test::U8(FormatW("           Xg= %8.3f ／ %8.3f =%8.3f   Yg= %8.3f ／ %8.3f =%8.3f",
                                       {MX, A, v["JushinX"][s].get<double>(), MY, A,
                                        v["JushinY"][s].get<double>()}))))
        << s;
    // Storey s's first rectangle supplies the six numbers that close its table row.
    const auto& e = v["YukaElemCalc"]["Rect"][s][0];
    const std::string tail = test::U8(FormatW(
        "%8.3f %8.3f  %8.3f  %8.3f  %8.3f  %8.3f",
        {e["Area"].get<double>(), e["JushinArea"].get<double>(), e["CentroidX"].get<double>(),
         e["JushinMomentX"].get<double>(), e["CentroidY"].get<double>(), e["JushinMomentY"].get<double>()}));
    // The first rectangle's row (a triangle row numbered 1 may follow).
    const auto rows = r.StartingWith(static_cast<std::size_t>(s), " 1   ");
    ASSERT_FALSE(rows.empty());
    // Only the tail is compared, since the row's leading columns are not taken from the JSON.
    EXPECT_EQ(rows[0]->Utf8().substr(rows[0]->Utf8().size() - tail.size()), tail);
  }
}

// The box house's floor and 40 added rectangles give 41 rows, which is more than one page holds.
TEST(JushinReport, ALongTableContinuesOnANewPage) {
  auto d = NewDocument();
  test::BuildBoxHouse(*d, 1);
  for (int i = 0; i < 40; ++i) vk::test::AddYukaRect(*d, 0, 0, 10, 10, 11, 11, 0);
  test::Calculate(*d);
  const RecordedReport r = PrintReport(RenderReportJushin, *d);
  ASSERT_EQ(r.pages.size(), 2u);
  // 291.04 mm is the bottom limit that no text on any page may reach.
  const int bottom = DeviceUnits(291.04, PreviewScale);
  for (const auto& page : r.pages) {
    for (const auto& op : page.ops()) {
      if (op.shape == platform::Recording::Shape::Text) {
        EXPECT_LT(op.pts[0].y, bottom) << op.Utf8();
      }
    }
  }
  // The continuation has no title and the result line ends it.
  EXPECT_EQ(r.Titles(PreviewScale)[1], "");
  EXPECT_EQ(r.StartingWith(1, "           Xg=").size(), 1u);
  // Row 41 is the last added rectangle, so the table runs to the continuation page and the result
  // line closes it.
  EXPECT_EQ(r.StartingWith(1, "41   軽い床").size(), 1u);
}

}  // namespace
}  // namespace vk::reports
