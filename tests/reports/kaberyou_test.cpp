// Wall-quantity calculation pages: the page groups in order, the floor-area
// rows (skipped eaves, added areas), the existing-wall rows with their
// subtotals and breaks, and the verdicts of the judgement page.
#include "reports/kaberyou.h"

#include <gtest/gtest.h>

#include <limits>

#include "reports/page_record.h"
#include "reports/kabe_pages.h"
#include "reports/report_labels.h"
#include "support/calc_house.h"
#include "support/module_values.h"

namespace vk::reports {
namespace {

using platform::Recording;
using test::TextOps;
using test::TextStarting;

// Builds a run of n ideographic spaces (U+3000), used to rebuild the full-width padding of a label
// field.
std::u16string Ideo(int n) { return std::u16string(static_cast<std::size_t>(n), u'\u3000'); }

class Kaberyou : public test::PageTest {
 protected:
  void SetUp() override {
    NameGrid();
    // TopStorey counts from 0, so 1 means two storeys.
    doc->model.TopStorey[0] = 1;
    Results& r = doc->results;
    for (int s = 0; s < 2; ++s) {
      r.JusokuX[0][s] = r.JusokuY[0][s] = 1.5;
      // The index order is [region][plan][storey], covering four regions.
      for (int k = 0; k < 4; ++k) r.JusokuRegion[k][0][s] = 1.1;
      r.KaberitsuHi[0][0][s] = r.KaberitsuHi[1][0][s] = 0.9;
    }
  }
  // The pages of the preview: two floor-area pages, the required
  // quantity, two existing-wall pages and the judgement.
  Recording Judgement() {
    // The judgement is page 6. A `more` of 0 means the report ends there.
    const test::PreviewCall c = Preview(RenderReportKaberyou, 6);
    EXPECT_EQ(c.more, 0);
    return c.picture;
  }
  // A wall on storey 0 along X that counts, listed in order.
  KabePropRec& ListWall(int x1, int y, int x2, double quantity) {
    // The count taken before adding is the index that the appended wall receives.
    const int w = doc->model.Kabe.Count(0, 0);
    vk::test::AddKabe(*doc, 0, 0, x1, y, x2, y);
    Results& r = doc->results;
    // Walls print in the order of this list, so each call both appends the wall and bumps the
    // count.
    r.KabeListX[0][0][r.KabeListCountX[0][0]++] = w;
    KabePropRec& p = r.KabeProp[0][0][w][0];
    // The length is in modules × 0.91 m; for example, 1 to 3 gives 1.82 m.
    p.KijunTairyoku = 2, p.Bairitsu = 2.5, p.KabeNagasa = (x2 - x1) * 0.91, p.KaberyouX = quantity;
    return p;
  }
};

TEST_F(Kaberyou, PageGroupsInOrderAndOnlyTheLastEndsTheReport) {
  const char* titles[] = {
      "現況 必要壁量（ 1階床面積）", "現況 必要壁量（ 2階床面積）", "現況 必要壁量",
      "現況 存在壁量（ 1階）",       "現況 存在壁量（ 2階）",       "現況 壁量判定"};
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    const test::PreviewCall c = Preview(RenderReportKaberyou, n);
    // Pages 1–5 report `more` = 1, and only the judgement page ends the report.
    EXPECT_EQ(c.more, n < 6 ? 1 : 0);
    EXPECT_EQ(test::TextOpsBesideFigure(c.picture, PreviewScale).front()->Utf8(), titles[n - 1]);
  }
  const test::RecordedPrint print = Print(RenderReportKaberyou);
  EXPECT_EQ(print.pages.size(), 6u);
  EXPECT_EQ(print.newSheets, 5) << "no new sheet after the judgement page";
}

// Each case checks the overall marks, the region-b mark, the four-division mark and the bold
// verdict line.
TEST_F(Kaberyou, VerdictsFromTheStoredRatios) {
  struct Case {
    const char* name;
    void (*set)(Results&);
    const char* markRow;  // the overall marks: X 1F, 2F, Y 1F, 2F
    const char* regionB;  // region b of storey 1, its mark at the end
    const char* yonbunX;  // the four-division mark along X, storey 1
    const char* verdict;
  };
  const Case cases[] = {
      {"all pass", [](Results&) {}, "壁量判定　　       　　　Ｏ         Ｏ          Ｏ         Ｏ",
       "Ｏ", "Ｏ", "現況 壁量判定 --- 適合"},
      {"X of storey 2 at 0.999", [](Results& r) { r.JusokuX[0][1] = 0.999; },
       "壁量判定　　       　　　Ｏ         Ｘ          Ｏ         Ｏ", "Ｏ", "Ｏ",
       "現況 壁量判定 --- 不適合"},
      {"region b short, wall ratio 0.79 saves it",
       [](Results& r) {
         // Region b at 0.95 is below 1, so its own mark is Ｘ. A wall ratio of at least 0.5 keeps
         // the four-division mark Ｏ.
         r.JusokuRegion[0][0][0] = 1.2, r.JusokuRegion[1][0][0] = 0.95;
         r.KaberitsuHi[0][0][0] = 0.79;
       },
       "壁量判定　　       　　　Ｏ         Ｏ          Ｏ         Ｏ", "Ｘ", "Ｏ",
       "現況 壁量判定 --- 適合"},
      {"region b short, wall ratio 0.3",
       [](Results& r) {
         r.JusokuRegion[1][0][0] = 0.95;
         r.KaberitsuHi[0][0][0] = 0.3;
       },
       "壁量判定　　       　　　Ｏ         Ｏ          Ｏ         Ｏ", "Ｘ", "Ｘ",
       "現況 壁量判定 --- 不適合"},
      // Ratios that are at their limit by hand, computed from a run of grid
      // modules a hair below it, pass.
      {"X of storey 2 at 1 by hand", [](Results& r) { r.JusokuX[0][1] = vk::test::HairBelow(1.0); },
       "壁量判定　　       　　　Ｏ         Ｏ          Ｏ         Ｏ", "Ｏ", "Ｏ",
       "現況 壁量判定 --- 適合"},
      {"region b at 1 by hand, wall ratio 0.3",
       [](Results& r) {
         r.JusokuRegion[1][0][0] = vk::test::HairBelow(1.0);
         r.KaberitsuHi[0][0][0] = 0.3;
       },
       "壁量判定　　       　　　Ｏ         Ｏ          Ｏ         Ｏ", "Ｏ", "Ｏ",
       "現況 壁量判定 --- 適合"},
      {"region b short, wall ratio 0.5 by hand",
       [](Results& r) {
         r.JusokuRegion[1][0][0] = 0.95;
         r.KaberitsuHi[0][0][0] = vk::test::HairBelow(0.5);
       },
       "壁量判定　　       　　　Ｏ         Ｏ          Ｏ         Ｏ", "Ｘ", "Ｏ",
       "現況 壁量判定 --- 適合"},
      {"region b short, wall ratio a millimetre below 0.5",
       [](Results& r) {
         r.JusokuRegion[1][0][0] = 0.95;
         r.KaberitsuHi[0][0][0] = vk::test::MillimetreBelow(0.5);
       },
       "壁量判定　　       　　　Ｏ         Ｏ          Ｏ         Ｏ", "Ｘ", "Ｘ",
       "現況 壁量判定 --- 不適合"},
      {"a ratio that is not a number fails",
       [](Results& r) { r.JusokuY[0][0] = std::numeric_limits<double>::quiet_NaN(); },
       "壁量判定　　       　　　Ｏ         Ｏ          Ｘ         Ｏ", "Ｏ", "Ｏ",
       "現況 壁量判定 --- 不適合"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp runs again so that the previous case's changes do not carry over.
    SetUp();
    c.set(doc->results);
    const Recording page = Judgement();
    EXPECT_NE(TextStarting(page, c.markRow), nullptr);
    const auto* b = TextStarting(page, " 1   Ｘ　　ｂ");
    ASSERT_NE(b, nullptr);
    // A full-width mark takes 3 bytes in UTF-8, so the last 3 bytes hold the region's mark.
    EXPECT_EQ(b->Utf8().substr(b->Utf8().size() - 3), c.regionB);
    const auto* ratio = TextStarting(page, "       　　" + std::string(68, ' '));
    ASSERT_NE(ratio, nullptr);  // storey 2 first; its marks always pass here
    const auto texts = TextOps(page);
    std::vector<const Recording::Op*> ratioLines;
    for (const auto* op : texts)
      if (op->Utf8().rfind("       　　", 0) == 0) ratioLines.push_back(op);
    // The lines run storey 2 first, so index 2 is the X line of storey 1.
    ASSERT_EQ(ratioLines.size(), 4u);
    EXPECT_EQ(ratioLines[2]->Utf8().substr(ratioLines[2]->Utf8().size() - 3), c.yonbunX);
    const auto* last = texts.back();
    EXPECT_EQ(last->Utf8(), c.verdict);
    EXPECT_TRUE(last->font.bold);
  }
}

TEST_F(Kaberyou, FloorAreaRowsSkipEavesButKeepTheirNumbers) {
  // Method 2 leaves eaves (kind 11) out of the floor-area rows, yet the rows keep their numbers,
  // so the floor is still row 2.
  doc->settings.HitsuyouHouhou = 2;
  YukaRectRec& eaves = vk::test::AddYukaRect(*doc, 0, 0, 0, 0, 1, 1, 11);
  (void)eaves;
  YukaRectRec& floor = vk::test::AddYukaRect(*doc, 0, 0, 3, 7, 1, 2, 0);
  floor.addedLoad = 500;
  // The figures are set straight into the second rectangle's results, so the row shows them
  // exactly: area 10 and wall-quantity area 8.
  doc->results.YukaElemCalc.Rect[0][0][1].Area = 10;
  doc->results.YukaElemCalc.Rect[0][0][1].KaberyouArea = 8;
  Recording page = Preview(RenderReportKaberyou, 1).picture;
  EXPECT_EQ(TextStarting(page, " 1     "), nullptr) << "the 軒庇 row is left out";
  const auto* row = TextStarting(page, " 2     ");
  ASSERT_NE(row, nullptr);
  // 10 ㎡ x 500 N/㎡ / 1000 / 3.1 (軽い) = 1.613.
  std::u16string expected = u" 2     軽い床";
  expected += Ideo(10);
  expected += u"1.00     X1        Y7        X3        Y2         10.000     8.000"
              u"      500     1.613";
  EXPECT_EQ(row->text, expected);
  // Under method 0, the eaves row is listed again as row 1.
  doc->settings.HitsuyouHouhou = 0;
  page = Preview(RenderReportKaberyou, 1).picture;
  const auto* listed = TextStarting(page, " 1     重い軒庇");
  ASSERT_NE(listed, nullptr);
}

TEST_F(Kaberyou, ExistingWallsWithSubtotalsAndAContinuationPage) {
  // KaishuBits marks the wall as changed, so its row shows its number as "( 3)".
  ListWall(1, 2, 3, 4.55).KaishuBits = 1;
  doc->results.KabeProp[0][0][0][0].KabeBangou = 3;
  ListWall(5, 2, 7, 4.55);
  ListWall(1, 5, 3, 1.25);
  ListWall(3, 5, 4, 0).Bairitsu = 0;  // counts, but prints no row
  // The existing total is stored directly: 4.55 + 4.55 + 1.25 = 10.35.
  doc->results.SonzaiKaberyouX[0][0][0] = 10.35;
  Recording page = Preview(RenderReportKaberyou, 4).picture;
  const auto texts = TextOps(page);
  std::vector<std::string> lines;
  for (const auto* op : texts) lines.push_back(op->Utf8());
  ASSERT_GE(lines.size(), 9u);
  EXPECT_EQ(lines[3].rfind(" Ｘ ( 3) Y2     X1     X3     外周壁無開口壁　　　", 0), 0u)
      << lines[3];
  // The row shows 2 modules × 0.91 = 1.820 m, the 2.50 multiplier and the 4.550 quantity.
  EXPECT_NE(lines[3].find("  1.820  2.50    4.550 "), std::string::npos) << lines[3];
  EXPECT_EQ(lines[4].rfind(" Ｘ      Y2     X5     X7", 0), 0u);
  // Appended in place: GCC 12 warns falsely (-Warray-bounds) on
  // std::string(n, c) + "..." in Release.
  const auto indented = [](std::size_t n, const char* text) {
    std::string s(n, ' ');
    s += text;
    return s;
  };
  // Line Y2 ends here with 4.55 + 4.55 = 9.100.
  EXPECT_EQ(lines[5], indented(76, "小計-  9.100"));
  EXPECT_EQ(lines[6].rfind(" Ｘ      Y5     X1     X3", 0), 0u);
  // The zero-multiplier wall on Y5 adds no row and nothing to the subtotal, so 1.250 stands alone.
  EXPECT_EQ(lines[7], indented(76, "小計-  1.250"));
  EXPECT_EQ(lines[8], indented(69, "Ｘ方向　計=  10.350"));

  // Sixty walls: the break comes before a row once y has passed 260 mm.
  for (int k = 0; k < 56; ++k) ListWall(k % 50, 10 + k / 50, k % 50 + 1, 1);
  const std::vector<Recording> pages = Print(RenderReportKaberyou).pages;
  // The six pages gain a continuation for storey 1, placed at index 4, right after its first
  // existing-wall page.
  ASSERT_EQ(pages.size(), 7u) << "the first storey's walls take two pages";
  const auto cont = TextOps(pages[4]);
  ASSERT_FALSE(cont.empty());
  EXPECT_EQ(cont[0]->Utf8().rfind(" Ｘ ", 0), 0u);
  // At preview scale, 472 units are 20 mm and 94 units are 4 mm.
  EXPECT_EQ(cont[0]->pts[0].y, 472 + 94) << "20 mm, then the row's 4 mm";
  // The continuation repeats no column heading, but it carries the closing direction totals.
  EXPECT_EQ(TextStarting(pages[4], " 方 補強"), nullptr);
  EXPECT_NE(TextStarting(pages[4], "　  Ｘ方向壁量計＝"), nullptr);
}

TEST(KabeShiyouKigou, BraceSymbolsAndMarks) {
  auto d = NewDocument();
  SpecTables& t = d->tables;
  // Each brace row gets the symbol S plus its row number, so the output shows which row a brace
  // kind and end select.
  for (int k = 0; k < SujiRows; ++k)
    CopyText(t.SujiTable[k].symbol, U16FromUtf8(std::string("S").append(std::to_string(k))));
  CopyText(t.MenzaiTable[3].symbol, u"P1");
  CopyText(t.MenzaiTable[0].symbol, u"  ");
  CopyText(t.TsuchiTable[2].symbol, u"T1");
  struct Case {
    int kind, end, cross;
    const char16_t* text;
  };
  const Case cases[] = {
      {5, 1, 0, u" P1 S7 * T1   "},  // B3 nailed: row 7, weak
      {5, 3, 0, u" P1 S6   T1   "},  // B3 規定: row 6
      {4, 0, 1, u" P1 S5W* T1   "},  // B2 nailed, crossed
      {6, 3, 0, u" P1 S8   T1   "},  {6, 2, 0, u" P1 S8 * T1   "},
      {9, 0, 1, u" P1 S11W  T1   "}, {1, 0, 1, u" P1 S1   T1   "},  // no W below kind 2
      {11, 0, 0, u" P1    T1   "},                                  // outside the list: no symbol
  };
  for (const Case& c : cases) {
    KabeRec k{};
    k.facingRowA = 3, k.facingRowB = 0, k.mudRow = 2;
    k.braceKind = c.kind, k.braceEnd = c.end, k.braceCross = c.cross;
    EXPECT_EQ(KabeShiyouKigou(d->tables, k), c.text) << c.kind << "/" << c.end;
  }
  // Type numbers outside the table, here 16 and -1, give an empty name.
  EXPECT_EQ(KabeTypeName(8), u"間仕切壁無開口壁");
  EXPECT_EQ(KabeTypeName(16), u"");
  EXPECT_EQ(KabeTypeName(-1), u"");
}

}  // namespace
}  // namespace vk::reports
