// The page protocol: the preview's page n and its result, printing every
// page with its header and the sheets between pages, the millimetre
// positions, the row advance and the page break.
#include "reports/page_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/text.h"
#include "reports/stand_in.h"

namespace vk::reports {
namespace {

using platform::FixedPitchMetrics;
using platform::Recording;
using test::StandIn;

// The sheets of a print job as a list of events: "page:<texts>" and "new".
class FakeSheets : public PrintSheets {
 public:
  std::vector<std::string> events;
  std::vector<Recording> pages;
  int sheet = 1;
  int width = 3000;
  int SheetNumber() const override { return sheet; }
  int PageWidth() const override { return width; }
  void DrawPage(const Recording& page) override {
    std::string texts;
    for (const std::string& t : page.Texts()) texts += (texts.empty() ? "" : "|") + t;
    events.push_back("page:" + texts);
    pages.push_back(page);
  }
  void NewSheet() override {
    events.push_back("new");
    ++sheet;
  }
};

class PageModel : public ::testing::Test {
 protected:
  std::unique_ptr<Document> doc = NewDocument();
  FixedPitchMetrics metrics;

  // The preview's call for page n: the texts of the picture and the result.
  std::pair<std::vector<std::string>, int> Preview(const ReportPageFunc& f, int n) {
    Recording picture(metrics);
    ReportPages pages(*doc, n, &picture, 1.0, metrics);
    const int more = f(pages);
    return {picture.Texts(), more};
  }
};

TEST_F(PageModel, PreviewShowsPageNAndTellsWhetherMoreFollows) {
  test::LayoutCount count;
  const ReportPageFunc three = StandIn("r", 3, &count);
  struct Case {
    int n;
    const char* shown;
    int more;
    int laidOut;  // pages laid out by the call
  };
  const Case cases[] = {{1, "r-1", 1, 1}, {2, "r-2", 1, 2}, {3, "r-3", 0, 3}, {7, "r-3", 0, 3}};
  for (const Case& c : cases) {
    count.started = 0;
    auto [texts, more] = Preview(three, c.n);
    EXPECT_EQ(texts, std::vector<std::string>{c.shown}) << "n=" << c.n;
    EXPECT_EQ(more, c.more) << "n=" << c.n;
    EXPECT_EQ(count.started, c.laidOut) << "n=" << c.n;
  }
  // A single page report always shows its page and never has more.
  for (int n : {1, 2, 5}) {
    auto [texts, more] = Preview(StandIn("one", 1), n);
    EXPECT_EQ(texts, std::vector<std::string>{"one-1"});
    EXPECT_EQ(more, 0);
  }
}

TEST_F(PageModel, APageFunctionThatIgnoresTheStopStillShowsPageN) {
  // Draws on after the preview stopped it: nothing of that reaches the
  // picture and the result stays "more follows".
  const ReportPageFunc careless = [](ReportPages& p) {
    for (int k = 1; k <= 4; ++k) {
      platform::Canvas& c = p.StartPage();
      c.TextOut(0, 0, std::u16string(1, static_cast<char16_t>(u'0' + k)));
      (void)p.FinishPage(k < 4);
    }
    return p.Result();
  };
  auto [texts, more] = Preview(careless, 2);
  EXPECT_EQ(texts, std::vector<std::string>{"2"});
  EXPECT_EQ(more, 1);
}

TEST_F(PageModel, PrintingDrawsEveryPageWithItsHeaderAndSheetsOnlyBetweenPages) {
  test::FixedClock clock({2026, 3, 4, 5, 6, 7});
  CopyText(doc->settings.TatemonoMei, u"山田");
  FakeSheets sheets;
  sheets.sheet = 4;  // an earlier report of the job printed three sheets
  ReportPages pages(*doc, 10.0, sheets, 1.0, metrics);
  EXPECT_EQ(StandIn("r", 3)(pages), 0);
  const std::vector<std::string> want = {
      "page:Vorkelan2025 Ver5.0.5 [ 山田  P. 4 ] 2026/ 3/ 4  5: 6: 7|r-1", "new",
      "page:Vorkelan2025 Ver5.0.5 [ 山田  P. 5 ] 2026/ 3/ 4  5: 6: 7|r-2", "new",
      "page:Vorkelan2025 Ver5.0.5 [ 山田  P. 6 ] 2026/ 3/ 4  5: 6: 7|r-3"};
  EXPECT_EQ(sheets.events, want);
}

TEST_F(PageModel, PreviewPagesHaveNoHeader) {
  test::FixedClock clock({2026, 3, 4, 5, 6, 7});
  auto [texts, more] = Preview(StandIn("r", 1), 1);
  EXPECT_EQ(texts, std::vector<std::string>{"r-1"});
}

TEST_F(PageModel, HeaderEndsFiveHundredUnitsLeftOfThePrintableEdge) {
  test::FixedClock clock({2026, 3, 4, 5, 6, 7});
  Recording page(metrics);
  PrintPageHeader(page, 10.0, u"山田", 3, 3000);
  ASSERT_EQ(page.ops().size(), 1u);
  const Recording::Op& op = page.ops()[0];
  EXPECT_EQ(op.Utf8(), "Vorkelan2025 Ver5.0.5 [ 山田  P. 3 ] 2026/ 3/ 4  5: 6: 7");
  // 52 half-width characters of 15 units and two full-width of 30 at 3 x
  // 1.5 mm and 10 units per mm: 840 units wide, so x = 3000 - 840 - 500.
  EXPECT_EQ(op.pts[0].x, 1660);
  EXPECT_EQ(op.pts[0].y, 0);
  EXPECT_EQ(op.font.face, platform::kMincho);
  EXPECT_TRUE(op.font.italic);
  EXPECT_FALSE(op.font.bold);
  EXPECT_EQ(op.font.height, 30);
  EXPECT_EQ(op.font.width, 15);
  EXPECT_EQ(op.brush.style, platform::BrushStyle::Clear);
}

// A name too long for the line is cut short with "…": the line still
// starts on the page and ends 500 units before its right edge, with its
// page number and time.
TEST_F(PageModel, HeaderCutsALongNameToStayOnThePage) {
  test::FixedClock clock({2026, 3, 4, 5, 6, 7});
  Recording page(metrics);
  PrintPageHeader(page, 10.0, std::u16string(79, u'邸'), 3, 3000);
  ASSERT_EQ(page.ops().size(), 1u);
  const Recording::Op& op = page.ops()[0];
  const std::string tail = "…  P. 3 ] 2026/ 3/ 4  5: 6: 7";
  ASSERT_GT(op.Utf8().size(), tail.size());
  EXPECT_EQ(op.Utf8().substr(op.Utf8().size() - tail.size()), tail);
  EXPECT_GE(op.pts[0].x, 0);
  EXPECT_LT(op.pts[0].x, 30) << "no more of the name is cut than needed";
  EXPECT_EQ(op.pts[0].x + metrics.TextWidth(op.font, op.text), 3000 - 500);
}

TEST_F(PageModel, MillimetresAreTruncatedTowardZero) {
  Recording c(metrics);
  TextOutMm(c, PreviewScale, 20, 4, u"a");             // 204, 40.8
  LineMm(c, PreviewScale, -1.5, 0.1, 204.05, 291.04);  // -15.3, 1.02, 2081.31, 2968.6
  RectangleMm(c, PreviewScale, 10, 10, 10.05, 19.99);  // 102, 102, 102.51, 203.898
  ASSERT_EQ(c.ops().size(), 3u);
  EXPECT_EQ(c.ops()[0].pts[0], (platform::Point{204, 40}));
  EXPECT_EQ(c.ops()[1].pts[0], (platform::Point{-15, 1}));
  EXPECT_EQ(c.ops()[1].pts[1], (platform::Point{2081, 2968}));
  EXPECT_EQ(c.ops()[2].pts[0], (platform::Point{102, 102}));
  EXPECT_EQ(c.ops()[2].pts[1], (platform::Point{102, 203}));
  // A damaged value never wraps around.
  EXPECT_EQ(DeviceUnits(1e300, 10.2), 1000000000);
  EXPECT_EQ(DeviceUnits(-1e300, 10.2), -1000000000);
}

TEST(PlanPrefix, ByPlanShown) {
  EXPECT_EQ(PlanPrefix(0), u"現況 ");
  EXPECT_EQ(PlanPrefix(1), u"補強計画 ");
  EXPECT_EQ(PlanPrefix(2), u"補強計画案２ ");
  EXPECT_EQ(PlanPrefix(3), u"");
}

// A table of `rows` rows at a 4 mm pitch from 20 mm, breaking past 270 mm:
// row r is the text "<r>".
ReportPageFunc Table(int rows) {
  return [rows](ReportPages& p) {
    p.StartPage();
    p.SelectFont(platform::kGothic, 3.5, 1.75, 400);
    int y = p.RowStart(20);
    for (int r = 1; r <= rows; ++r) {
      p.AdvanceRow(y, 4);
      p.canvas().TextOut(p.Mm(20), y, std::to_string(r));
      if (r < rows && p.BreakIfPast(y, 270)) return p.Result();
    }
    (void)p.FinishPage(false);
    return p.Result();
  };
}

// The rows of each printed page: their texts and positions.
struct PrintedRows {
  std::vector<std::vector<int>> ys;  // per page
  std::vector<std::vector<std::string>> texts;
};
PrintedRows PrintTable(const Document& d, double scale, int rows) {
  FixedPitchMetrics metrics;
  FakeSheets sheets;
  ReportPages pages(d, scale, sheets, 1.0, metrics);
  Table(rows)(pages);
  PrintedRows out;
  for (const Recording& page : sheets.pages) {
    out.ys.emplace_back();
    out.texts.emplace_back();
    for (const Recording::Op& op : page.ops())
      if (op.shape == platform::Shape::Text && op.font.face != platform::kMincho) {
        out.ys.back().push_back(op.pts[0].y);
        out.texts.back().push_back(op.Utf8());
      }
  }
  return out;
}

TEST_F(PageModel, RowsAdvanceByTheTruncatedPitchAndBreakPastTheThreshold) {
  // Preview scale: 204 + 40.8 truncates to 244, and every row adds 40; the
  // tenth row lies at 604, not 612. Row 64 (at 2764) is the first past
  // 270 mm (2754), so the first page holds rows 1 to 64.
  const PrintedRows preview = PrintTable(*doc, PreviewScale, 100);
  ASSERT_EQ(preview.ys.size(), 2u);
  ASSERT_EQ(preview.ys[0].size(), 64u);
  EXPECT_EQ(preview.ys[0][9], 604);
  EXPECT_EQ(preview.ys[0].back(), 2764);
  // The continuation starts at 20 mm again: row 65 at 204 + 40.
  ASSERT_EQ(preview.ys[1].size(), 36u);
  EXPECT_EQ(preview.texts[1].front(), "65");
  EXPECT_EQ(preview.ys[1].front(), 244);
  EXPECT_EQ(preview.ys[1].size(), 36u);

  // At 600 dpi fitted by 0.98755 (23.328 units per mm) each row adds 93:
  // 466 + 93 r passes 6298.6 at row 63, one row earlier than the preview.
  const PrintedRows printed = PrintTable(*doc, 600 / 25.4 * 0.98755, 100);
  ASSERT_EQ(printed.ys.size(), 2u);
  ASSERT_EQ(printed.ys[0].size(), 63u);
  ASSERT_FALSE(printed.texts[1].empty());
  EXPECT_EQ(printed.ys[0][0], 559);
  EXPECT_EQ(printed.texts[1].front(), "64");
}

TEST_F(PageModel, ReportFontSizesFromMillimetres) {
  const platform::Font title = ReportFont(platform::kGothic, 5, 2.5, 800, PreviewScale);
  EXPECT_EQ(title.height, 51);
  EXPECT_EQ(title.width, 25);
  EXPECT_TRUE(title.bold);
  EXPECT_FALSE(title.italic);
  const platform::Font body = ReportFont(platform::kGothic, 3.5, 1.75, 400, PreviewScale);
  EXPECT_EQ(body.height, 35);
  EXPECT_EQ(body.width, 17);
  EXPECT_FALSE(body.bold);
}

}  // namespace
}  // namespace vk::reports
