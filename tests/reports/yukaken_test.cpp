// Floor strength check pages: the storey line, the grid-line and band rows
// of both tables with their stored ratios and NG marks, page breaks and
// no blank page at the end.
#include "reports/yukaken.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "reports/page_record.h"

namespace vk::reports {
namespace {

using platform::Point;
using platform::Recording;
using test::TextOps;
using test::TextStarting;

class Yukaken : public test::PageTest {
 protected:
  void SetUp() override {
    NameGrid();
    doc->model.TopStorey[0] = 1;
    Results& r = doc->results;
    r.HitsuyouTairyoku[0][0][0] = 44.126;
    r.HitsuyouTairyoku[0][0][1] = 28.691;
    r.HitsuyouYukamen[0][0] = 40.411;
    r.YukaForcePerArea[0][0] = 0.4;
    // Storey 1: X table over Y lines 2..3, no Y table (inverted range).
    SetRange(0, 5, 4, 2, 3);
    r.LineForce[0][0][0][2][0] = 12.5;
    r.LineForce[0][0][1][2][0] = 6.25;
    r.LineForce[0][0][0][3][0] = 3.25;
    r.YukaAxisSum[0][0][0][2] = 6.5;
    r.YukaAxisSum[2][0][0][2] = 2.0;
    r.YukaAxisSum[3][0][0][2] = 1.5;
    const double load[4] = {5.0, 2.4, 3.0, 0.4};
    const double ratio[4] = {1500, -2000, 0.5, 3.75};
    const int ng[4] = {-1, -1, 0, -1};  // only the first check from above fails
    for (int b = 0; b < 4; ++b) {
      r.YukaAxisLoad[b][0][0][2][0] = load[b];
      r.YukaAxisRatio[b][0][0][2][0] = ratio[b];
      r.YukaAxisNG[b][0][0][2][0] = ng[b];
    }
    // Storey 2: one line of each direction.
    SetRange(1, 1, 1, 6, 6);
    r.LineForce[0][0][1][6][0] = 1.5;
    r.LineForce[1][0][1][1][0] = 2.75;
  }
  void SetRange(int s, int x0, int x1, int y0, int y1) {
    doc->grid.StoreyRange[0][0][s] = x0;
    doc->grid.StoreyRange[1][0][s] = x1;
    doc->grid.StoreyRange[2][0][s] = y0;
    doc->grid.StoreyRange[3][0][s] = y1;
  }
};

TEST_F(Yukaken, RowsShowStoredValuesRatiosLimitedAndNgFromTheFlags) {
  const test::PreviewCall first = Preview(RenderReportYukaken, 1);
  EXPECT_EQ(first.more, 1);
  const auto texts = TextOps(first.picture);
  ASSERT_GE(texts.size(), 10u);
  EXPECT_EQ(texts[0]->Utf8(), "現況 床耐力検定（ 1階）");
  EXPECT_EQ(texts[1]->Utf8(),
            " 1階　(必要耐力  44.126－上階必要耐力  28.691)／(床面積  40.411)＝"
            "(単位面積あたりの層せん断力   0.400)");
  EXPECT_EQ(texts[1]->pts[0], (Point{204, 224}));
  // 20 mm, +2, +4 (nothing), +3.6 and +3.2 for the headings, then the rows
  // at +3.6, +1.8, +1.8, +1.8 (all in units of 10.2 per mm, truncated).
  EXPECT_EQ(texts[2]->pts[0].y, 300);
  EXPECT_EQ(texts[3]->pts[0].y, 332);
  struct Row {
    const char* text;
    Point at;
  };
  const Row rows[] = {
      {" 1  Ｘ  Y2     12.500   6.250", {204, 368}},
      {"    3.920  ( 2.000)      5.000   999.999         3.000     0.500  <-- NG", {816, 386}},
      {"                                 6.500     2.600", {204, 404}},
      {"    2.940  ( 1.500)      2.400  -999.999         0.400     3.750", {816, 422}},
      {" 1  Ｘ  Y3      3.250   0.000", {204, 458}},
  };
  for (std::size_t k = 0; k < std::size(rows); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(texts[4 + k]->Utf8(), rows[k].text);
    EXPECT_EQ(texts[4 + k]->pts[0], rows[k].at);
  }
  // The Y table's headings follow; its range is empty.
  ASSERT_EQ(texts.size(), 11u);
  EXPECT_EQ(texts[10]->Utf8().rfind("階　向　軸名", 0), 0u);
}

// A band without capacity under a negative shear has the ratio -0: it
// prints as the score pages print a zero. A value that is not finite
// (from a damaged file) prints as dashes, never as "nan" or "inf".
TEST_F(Yukaken, ZeroRatioPrintsUnsignedAndNonFiniteAsDashes) {
  Results& r = doc->results;
  r.YukaAxisSum[3][0][0][2] = 0.0;
  r.YukaAxisLoad[1][0][0][2][0] = -3.0;
  r.YukaAxisRatio[1][0][0][2][0] = 0.0 / -3.0;
  r.YukaAxisRatio[3][0][0][2][0] = std::numeric_limits<double>::quiet_NaN();
  r.YukaAxisLoad[3][0][0][2][0] = std::numeric_limits<double>::infinity();
  const test::PreviewCall call = Preview(RenderReportYukaken, 1);
  const auto texts = TextOps(call.picture);
  ASSERT_GE(texts.size(), 8u);
  EXPECT_EQ(texts[7]->Utf8(), "    0.000  ( 0.000)     -3.000     0.000         -----     -----");
  for (const auto* op : texts) {
    const std::string t = op->Utf8();
    EXPECT_EQ(t.find("-0.000"), std::string::npos) << t;
    EXPECT_EQ(t.find("nan"), std::string::npos) << t;
    EXPECT_EQ(t.find("inf"), std::string::npos) << t;
  }
}

TEST_F(Yukaken, TopStoreyLeavesTheUpperStoreyOut) {
  const test::PreviewCall second = Preview(RenderReportYukaken, 2);
  EXPECT_EQ(second.more, 0);
  EXPECT_NE(TextStarting(second.picture, " 2階　(必要耐力  28.691)／(床面積"), nullptr);
  EXPECT_NE(TextStarting(second.picture, " 2  Ｘ  Y6      1.500  ------"), nullptr);
  EXPECT_NE(TextStarting(second.picture, " 2  Ｙ  X1      2.750  ------"), nullptr);
  EXPECT_EQ(TextStarting(second.picture, "    "), nullptr) << "a range of one line has no bands";
}

TEST_F(Yukaken, LongTablesBreakAndNeverLeaveABlankPage) {
  // The top storey's Y table grows line by line, so that its last line
  // lands at every position of a page, also just past the bottom limit.
  for (int n = 1; n <= 70; ++n) {
    SCOPED_TRACE(n);
    SetRange(1, 0, n - 1, 6, 6);
    for (double scale : {PreviewScale, test::kPrinterScale}) {
      const std::vector<Recording> pages = scale == PreviewScale
                                               ? PreviewAll(RenderReportYukaken)
                                               : Print(RenderReportYukaken, scale).pages;
      ASSERT_GE(pages.size(), 2u);
      for (const Recording& page : pages) EXPECT_FALSE(TextOps(page).empty());
      EXPECT_NE(TextStarting(pages.back(), " 2  Ｙ  X" + std::to_string(n - 1)), nullptr);
    }
  }
}

TEST_F(Yukaken, ContinuationPageGoesOnWithTheNextLineAt20mm) {
  SetRange(1, 0, 39, 6, 6);
  const std::vector<Recording> pages = Print(RenderReportYukaken).pages;
  ASSERT_EQ(pages.size(), 3u);
  const auto cont = TextOps(pages[2]);
  ASSERT_FALSE(cont.empty());
  EXPECT_EQ(cont[0]->Utf8().rfind(" 2  Ｙ  X", 0), 0u);
  // trunc(20 x 23.62) = 472, then the line's own advance of 3.6 mm.
  EXPECT_EQ(cont[0]->pts[0].y, 472 + 85);
  EXPECT_EQ(TextStarting(pages[2], "現況"), nullptr);
  EXPECT_EQ(TextStarting(pages[2], "　　方"), nullptr);
}

}  // namespace
}  // namespace vk::reports
