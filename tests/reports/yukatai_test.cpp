// Floor strength pages: one page group per storey with the figure frame,
// the title and the list of floor-board areas; long lists continue on
// pages without figure, title or headings.
#include "reports/yukatai.h"

#include <gtest/gtest.h>

#include "reports/page_record.h"
#include "support/house.h"

namespace vk::reports {
namespace {

using platform::Recording;
using test::Mm;
using test::TextOps;
using test::TextStarting;

class Yukatai : public test::PageTest {
 protected:
  void SetUp() override {
    NameGrid();
    // The used grid covers the areas, so the figure draws them (and their
    // labels) inside its frame.
    int* range = doc->grid.ToorishinnRange;
    range[1] = 7, range[3] = 7;
    // Storey index 1 is the top, so a second page group follows the first.
    doc->model.TopStorey[0] = 1;
    CopyText(doc->tables.YukaShiyouNames[5], u"吹抜");
    doc->tables.YukaShiyouBai[5] = 0.5;
    CopyText(doc->tables.HiuchiNames[1], u"火打");
    doc->tables.HiuchiBai[1] = 0.25;
  }
  // Appends n equal rectangles to a storey, each with area 12.25 and capacity 9.19, which print as
  // 12.250 and 9.190.
  void AddRects(int storey, int n) {
    for (int i = 0; i < n; ++i) {
      YukaShiyouRectRec r{};
      // The corners are stored with the larger X first. The expected row lists X1 before X3, while
      // Y keeps its stored order of 7 then 2.
      r.x1 = 3, r.y1 = 7, r.x2 = 1, r.y2 = 2, r.code = 32 + 5;
      vk::test::AppendRecord(doc->model.YukaShiyouRect, 0, storey, r);
      doc->results.YukaShiyouElemCalc[0][0][storey][i] = 12.25;
      doc->results.YukaShiyouElemCalc[1][0][storey][i] = 9.19;
    }
  }
};

// Runs of n full-width (U+3000) or n ASCII blanks, used to build the padded name fields of the
// expected rows.
std::u16string YukataiIdeo(int n) { return std::u16string(static_cast<std::size_t>(n), u'\u3000'); }
std::u16string YukataiSp(int n) { return std::u16string(static_cast<std::size_t>(n), u' '); }

TEST_F(Yukatai, StoreyWithoutAreasHasFrameTitleAndTotalsInTheTableFont) {
  doc->results.YukaShiyouAreaSum[0][1] = 20.5;
  doc->results.YukaShiyouCapSum[0][1] = 15.375;
  doc->results.YukaBairitsuAvg[0][1] = 0.75;
  // Storey 1 has no areas but still makes a page, and more is 1 because storey 2 follows; more is
  // 0 after the last storey.
  const test::PreviewCall first = Preview(RenderReportYukatai, 1);
  EXPECT_EQ(first.more, 1) << "the second storey follows";
  const test::PreviewCall second = Preview(RenderReportYukatai, 2);
  EXPECT_EQ(second.more, 0);

  const Recording& page = second.picture;
  const double s = PreviewScale;
  const auto* title = TextStarting(page, "現況 平均床倍率（ 2階）");
  ASSERT_NE(title, nullptr);
  // 20 mm across and 10 mm down, converted by Mm at the preview scale.
  EXPECT_EQ(title->pts[0], (platform::Point{Mm(20, s), Mm(10, s)}));
  EXPECT_TRUE(title->font.bold);
  // Frame of the figure: 20 to 140 mm.
  bool frame = false;
  // The frame spans 20 × 10.2 = 204 to 140 × 10.2 = 1428 on both axes, and any rectangle with
  // those corners counts.
  for (const auto* op : page.OfShape(Recording::Shape::Rectangle))
    frame = frame ||
            (op->pts[0] == platform::Point{204, 204} && op->pts[1] == platform::Point{1428, 1428});
  EXPECT_TRUE(frame);
  // 142 mm, then one pitch (4 x 10.2 = 40.8, truncated) per line.
  const std::vector<const Recording::Op*> texts = test::TextOpsBesideFigure(page, s);
  ASSERT_EQ(texts.size(), 4u);
  // The table's rule is 67 box-drawing horizontals.
  EXPECT_EQ(texts[1]->text, std::u16string(67, u'\u2500'));
  EXPECT_EQ(texts[1]->pts[0], (platform::Point{204, 1488}));
  // Sixteen positions after 計, a three-decimal area and capacity: 20.5 becomes 20.500 and 15.375
  // prints unchanged.
  EXPECT_EQ(texts[2]->text, u"　計" + YukataiSp(108) + u"  20.500    15.375");
  EXPECT_EQ(texts[2]->pts[0].y, 1528);
  EXPECT_EQ(texts[3]->Utf8(), "           2階平均床倍率=   0.750");
  EXPECT_EQ(texts[3]->pts[0].y, 1568);
  // The average line uses the 2.5 mm regular table font, not the bold title font.
  EXPECT_EQ(texts[3]->font.height, Mm(2.5, s));
  EXPECT_FALSE(texts[3]->font.bold);
}

TEST_F(Yukatai, RowPadsShortNamesWithFullWidthBlanksAndOrdersTheCorners) {
  AddRects(0, 1);
  const Recording page = Preview(RenderReportYukatai, 1).picture;
  const auto* row = TextStarting(page, " 1   ");
  ASSERT_NE(row, nullptr);
  const std::u16string expected = u" 1   吹抜" + YukataiIdeo(6) + YukataiSp(9) + u"+火打" + YukataiSp(2) + YukataiIdeo(5) +
                                  YukataiSp(8) +
                                  u" 0.50+0.25 = 0.75    X1       Y7       X3       Y2       12.250"
                                  u"     9.190";
  EXPECT_EQ(row->text, expected);
  EXPECT_EQ(row->pts[0], (platform::Point{204, 1568})) << "two header lines, then the row";
}

TEST_F(Yukatai, LongListContinuesWithoutFigureTitleOrHeadings) {
  AddRects(0, 40);
  struct Case {
    double scale;
    int continuationRow;  // y of row 32, the first on the continuation page
  };
  // Preview: rows from 1568 every 40 units; row 31 at 2768 is the first
  // past 270 mm (2754) and still drawn. Printer: rows from 3636 every 94,
  // row 31 at 6456 > 6377.9.
  for (const Case& c : {Case{PreviewScale, 244}, Case{test::kPrinterScale, 566}}) {
    SCOPED_TRACE(c.scale);
    std::vector<Recording> pages;
    if (c.scale == PreviewScale) {
      pages = PreviewAll(RenderReportYukatai);
    } else {
      test::RecordedPrint print = Print(RenderReportYukatai, c.scale);
      // Three pages mean two new sheets after the first.
      EXPECT_EQ(print.newSheets, 2);
      pages = print.pages;
    }
    ASSERT_EQ(pages.size(), 3u) << "storey 1, its continuation, storey 2";
    EXPECT_NE(TextStarting(pages[0], "31   "), nullptr);
    EXPECT_EQ(TextStarting(pages[0], "32   "), nullptr);
    const auto cont = TextOps(pages[1]);
    ASSERT_FALSE(cont.empty());
    // Row 32 opens the continuation page.
    EXPECT_EQ(cont.front()->Utf8().substr(0, 5), "32   ");
    // The continuation row sits at 20 mm plus one pitch: preview 204 + 40 = 244, and printer
    // trunc(20 × 23.62) = 472 plus 94 gives 566.
    EXPECT_EQ(cont.front()->pts[0].y, c.continuationRow);
    EXPECT_EQ(TextStarting(pages[1], "現況"), nullptr);
    EXPECT_EQ(TextStarting(pages[1], "矩形"), nullptr);
    // One rectangle at most is allowed, which rules out the figure frame.
    EXPECT_TRUE(pages[1].OfShape(Recording::Shape::Rectangle).size() <= 1u) << "no figure frame";
    // The storey's average line closes its last page, even when that page is a continuation.
    EXPECT_NE(TextStarting(pages[1], "           1階平均床倍率="), nullptr);
  }
}

TEST_F(Yukatai, TrianglesOnlyStartAtTheTableAndLeaveAnEmptyLine) {
  YukaShiyouTriRec t{};
  t.x1 = 1, t.y1 = 2, t.x2 = 3, t.y2 = 2, t.x3 = 3, t.y3 = 4, t.code = 5;
  vk::test::AppendRecord(doc->model.YukaShiyouTri, 0, 0, t);
  // Triangle areas and capacities live in slots 2 and 3, and print as 2.000 and 1.000.
  doc->results.YukaShiyouElemCalc[2][0][0][0] = 2;
  doc->results.YukaShiyouElemCalc[3][0][0][0] = 1;
  const Recording page = Preview(RenderReportYukatai, 1).picture;
  const auto texts = test::TextOpsBesideFigure(page, PreviewScale);
  ASSERT_GE(texts.size(), 5u);
  // With no rectangles, the triangle heading 三角 takes the first table line at 1488. Six bytes are
  // the two three-byte UTF-8 characters.
  EXPECT_EQ(texts[1]->Utf8().substr(0, 6), "三角");
  EXPECT_EQ(texts[1]->pts[0].y, 1488);
  EXPECT_EQ(texts[3]->text,
            u" 1   吹抜" + YukataiIdeo(6) + YukataiSp(9) + u"+火打なし" + YukataiIdeo(5) + YukataiSp(8) +
                u" 0.50+0.00 = 0.50  X1    Y2    X3    Y2    X3    Y4       2.000     1.000");
  EXPECT_EQ(texts[4]->text, std::u16string(67, u'\u2500'));
  // 80 is two pitches of 40: one blank line, then the rule.
  EXPECT_EQ(texts[4]->pts[0].y, texts[3]->pts[0].y + 80) << "one empty line between";
}

// Code -7 selects no floor or brace entry, so the name is blank and both multipliers print as
// 0.00.
TEST_F(Yukatai, CodeOutsideTheTablesPrintsNoNameAndZeros) {
  YukaShiyouRectRec r{};
  r.code = -7;
  vk::test::AppendRecord(doc->model.YukaShiyouRect, 0, 0, r);
  const Recording page = Preview(RenderReportYukatai, 1).picture;
  const auto* row = TextStarting(page, " 1   ");
  ASSERT_NE(row, nullptr);
  EXPECT_NE(row->Utf8().find("0.00+0.00 = 0.00"), std::string::npos);
}

}  // namespace
}  // namespace vk::reports
