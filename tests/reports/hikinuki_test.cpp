// Column pull-out tables: the rows of each storey with what the storeys
// above hand down, the class names, the snow lines and the page breaks.
#include "reports/hikinuki.h"

#include <gtest/gtest.h>

#include "reports/page_record.h"
#include "support/house.h"

namespace vk::reports {
namespace {

using platform::Recording;
using test::TextOps;
using test::TextStarting;

// `n` spaces, then `text`. Built in place: GCC 12 warns falsely of bounds
// (-Warray-bounds) on std::string(n, ' ') + text inlined.
std::string Sp(int n, std::string_view text = {}) {
  std::string s(static_cast<std::size_t>(n), ' ');
  s += text;
  return s;
}

// Before each test SetUp calls NameGrid. The rows then print grid names such as X1 and Y2 for a
// column's x and y.
class Hikinuki : public test::PageTest {
 protected:
  void SetUp() override { NameGrid(); }
  // Column i of storey s at (x, y), its order position i.
  HashiraResultRec& Column(int s, int i, int x, int y) {
    vk::test::AddHashira(*doc, 0, s, x, y);
    // The order position equals the index, so rows print in the order the columns were added.
    doc->results.HashiraOrder[0][s][i] = i;
    return doc->results.HashiraResult[0][s][i];
  }
  // The row prints AX as v x 0.75, so v = 0.25 gives 0.1875 and prints 0.188. With KyoriA 1 and
  // KyoriB 3, the column after the two distances prints 0.750.
  static HashiraUeEntryRec Entry(int no, double v) {
    HashiraUeEntryRec e{};
    e.UeNo = no;
    e.UeAX = v, e.UeAY = v + 0.5, e.KyoriA = 1, e.KyoriB = 3;
    e.AX = v * 0.75, e.AY = 0, e.BCoef = 0.5;
    return e;
  }
};

TEST_F(Hikinuki, RowOfOneStoreyWithClassNameAndSnowLine) {
  doc->model.TopStorey[0] = 0;
  doc->settings.SnowLoad = 0.52;
  HashiraResultRec& h = Column(0, 0, 1, 2);
  h.A1X = 4.194, h.A1Y = 3.673, h.BCoef1 = 0.8, h.LCoef = 1.0, h.NchiX = 5.131, h.NchiY = 6.0;
  HashiraResultSnowRec& snow = doc->results.HashiraResultSnow[0][0][0];
  snow.LCoef = 1.0, snow.NchiX = 0.5, snow.NchiY = 0.65;

  // Page 1 holds six texts: the title, the snow note, two headings, the column's main row and its
  // snow row.
  const Recording page = Preview(RenderReportHikinuki, 1).picture;
  const auto texts = TextOps(page);
  ASSERT_EQ(texts.size(), 6u);
  EXPECT_EQ(texts[0]->Utf8(), "現況 柱Ｎ値（ 1階）");
  EXPECT_EQ(texts[1]->Utf8(), Sp(41, "(   カッコ内の数値は積雪時   )"));
  EXPECT_EQ(texts[1]->pts[0], (platform::Point{102, 153}));
  EXPECT_EQ(texts[2]->Utf8(), "柱      通り　           A1");
  EXPECT_EQ(texts[3]->Utf8(), " No.   X     Y        X       Y      b1      L       Nx      Ny");
  // N 6.0 tops out at (ぬ+) in the table; the snow N of 0.65 is (ろ).
  EXPECT_EQ(texts[4]->Utf8(),
            "  1   X1    Y2       4.194   3.673  0.800   1.000    5.131   6.000 "
            "(ぬ+)Ｓ－ＨＤ２０×２      ");
  EXPECT_EQ(texts[5]->Utf8(), Sp(41, "(  1.000    0.500   0.650 (ろ)ＣＰＬ            )"));
  // 20 mm, then 4 and 3.5 mm for the headings and 4 mm per line.
  EXPECT_EQ(texts[2]->pts[0].y, 244);
  EXPECT_EQ(texts[3]->pts[0].y, 279);
  // The main row is one 4 mm line below the heading at 279: 279 + 40 = 319.
  EXPECT_EQ(texts[4]->pts[0], (platform::Point{102, 319}));
  EXPECT_EQ(texts[4]->font.width, 12) << "1.2 mm";
}

TEST_F(Hikinuki, FirstStoreyOfThreeCarriesBothListsOfTheStoreysAbove) {
  doc->model.TopStorey[0] = 2;
  HashiraResultRec& h = Column(0, 0, 1, 2);
  Results& r = doc->results;
  // The three storey-2 entries are numbered 1 to 3 and the five storey-3 entries 0, 11 to 14. The
  // first entry of each list shares the main line.
  for (int k = 0; k < 3; ++k) r.HashiraUe2[0][0][k] = Entry(k + 1, k + 1.0);
  // A UeNo of -1 prints as 0, as in e3a.
  for (int k = 0; k < 5; ++k) r.HashiraUe3[0][k] = Entry(k == 0 ? -1 : k + 10, 2 * k + 0.25);
  r.HashiraUe3[0][1].KyoriA = r.HashiraUe3[0][1].KyoriB = 0;  // no split: share 0
  h.UeStart2 = 0, h.UeCount2 = 3, h.UeStart3 = 0, h.UeCount3 = 5;

  const Recording page = Preview(RenderReportHikinuki, 1).picture;
  const auto texts = TextOps(page);
  ASSERT_EQ(texts.size(), 8u) << "title, two headings, main line and four more";
  EXPECT_EQ(texts[3]->font.width, 8) << "0.85 mm with two storeys above";
  const std::string e1 = "  1   1.000   1.500   1.000   3.000   0.750    0.750   0.000  0.500";
  const std::string e3a = "  0   0.250   0.750   1.000   3.000   0.750    0.188   0.000  0.500";
  EXPECT_EQ(texts[3]->Utf8(), "  1   X1    Y2       0.000   0.000  0.000    " + e1 + "    " + e3a +
                                  "   0.000    0.000   0.000 (い)カスガイ" + Sp(11));
  // While both lists still have entries, a continuation line starts 45 cells in and holds one
  // entry of each. After the three storey-2 entries run out, the storey-3 entries start 116 cells
  // in.
  EXPECT_EQ(texts[4]->Utf8(),
            Sp(45) + "  2   2.000   2.500   1.000   3.000   0.750    1.500   0.000  0.500" +
                "    " + " 11   2.250   2.750   0.000   0.000   0.000    1.688   0.000  0.500\r\n");
  // rfind(prefix, 0) == 0 tests that the text starts with the prefix.
  EXPECT_EQ(texts[5]->Utf8().rfind(Sp(45, "  3"), 0), 0u);
  EXPECT_EQ(texts[6]->Utf8(),
            Sp(116, " 13   6.250   6.750   1.000   3.000   0.750    4.688   0.000  0.500\r\n"));
  EXPECT_EQ(texts[7]->Utf8().rfind(Sp(116, " 14"), 0), 0u);
  EXPECT_NE(TextStarting(page, "柱      通り　           A1" + Sp(19, "上柱   上柱A1")), nullptr);
}

TEST_F(Hikinuki, ConvertedMethodAndAllowableStressMethod) {
  doc->model.TopStorey[0] = 0;
  HashiraResultRec& h = Column(0, 0, 1, 2);
  h.ToX = 30.1, h.ToY = 2;
  // Method 1 prints converted values: the title, the PW1 heading and the Tox/Toy columns, which
  // take ToX and ToY.
  doc->settings.HikinukiMethod = 1;
  Recording page = Preview(RenderReportHikinuki, 1).picture;
  EXPECT_NE(TextStarting(page, "現況 柱変換Ｎ値（ 1階）"), nullptr);
  EXPECT_NE(TextStarting(page, "柱      通り　           PW1"), nullptr);
  EXPECT_NE(
      TextStarting(page, " No.   X     Y        X       Y      b1      L       Tox     Toy"),
      nullptr);
  const auto* row = TextStarting(page, "  1   X1");
  ASSERT_NE(row, nullptr);
  EXPECT_NE(row->Utf8().find("  30.100   2.000 (ぬ+)Ｓ－ＨＤ２０×２"), std::string::npos);

  // Method 2 keeps the N-value title and headings but prints no column rows.
  doc->settings.HikinukiMethod = 2;
  page = Preview(RenderReportHikinuki, 1).picture;
  EXPECT_NE(TextStarting(page, "現況 柱Ｎ値（ 1階）"), nullptr);
  EXPECT_NE(TextStarting(page, " No.   X     Y        X       Y      b1      L       Nx      Ny"),
            nullptr);
  EXPECT_EQ(TextStarting(page, "  1"), nullptr) << "no column rows";
}

TEST_F(Hikinuki, BreakBeforeAColumnKeepsItsLinesTogether) {
  doc->settings.SnowLoad = 0.3;
  doc->model.TopStorey[0] = 1;
  // There are 40 columns on storey 1 of a two-storey plan. With snow each column takes two lines,
  // so storey 1 overflows one page.
  for (int i = 0; i < 40; ++i) Column(0, i, i % 20, i / 20);
  // The page break must fall before the same column at the preview and at the printer scale.
  for (double scale : {PreviewScale, test::kPrinterScale}) {
    SCOPED_TRACE(scale);
    const std::vector<Recording> pages = scale == PreviewScale
                                             ? PreviewAll(RenderReportHikinuki)
                                             : Print(RenderReportHikinuki, scale).pages;
    ASSERT_EQ(pages.size(), 3u) << "storey 1 on two pages, storey 2";
    const auto first = TextOps(pages[0]);
    // The first page ends on a snow line, so a column's main and snow lines are never split across
    // pages.
    EXPECT_EQ(first.back()->Utf8().rfind(Sp(41 + 71, "("), 0), 0u) << "ends with a snow line";
    // The last line stands within two 4 mm lines of the 260 mm limit.
    EXPECT_GT(first.back()->pts[0].y, 260 * scale - 2 * 4 * scale);
    const auto cont = TextOps(pages[1]);
    ASSERT_GE(cont.size(), 4u);
    EXPECT_EQ(cont[0]->Utf8(), "現況 柱Ｎ値（ 1階）");
    EXPECT_EQ(cont[1]->Utf8().rfind(" 柱     通り　           A1", 0), 0u);
    // Before column c the cursor stands at 279 + 80c (preview) or
    // 648 + 188c (printer): column 31 (c = 30) is the first past 260 mm
    // (2652 and 6141.7) at both.
    EXPECT_EQ(cont[3]->Utf8().rfind(" 31   X10   Y1", 0), 0u) << cont[3]->Utf8();
    // The continuation page repeats the title and headings but not the snow note. The storey-2
    // page on the third page carries the note again.
    EXPECT_EQ(TextStarting(pages[1], Sp(41 + 71, "(   カッコ")), nullptr) << "no snow note";
    EXPECT_NE(TextStarting(pages[2], Sp(41, "(   カッコ")), nullptr);
  }
}

}  // namespace
}  // namespace vk::reports
