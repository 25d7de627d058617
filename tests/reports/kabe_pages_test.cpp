// The wall strength and stiffness pages: the wall rows and their
// symbols, the line subtotals, the direction totals, sloping walls, the
// snow pass and the page break.
#include "reports/kabe_pages.h"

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

TEST(KabeShiyouKigou, SymbolsOfFacingsBraceAndMudWall) {
  auto d = NewDocument();
  KabeRec k{};
  k.braceKind = 6;  // 90x90
  k.braceEnd = 3;   // 規定
  EXPECT_EQ(test::U8(KabeShiyouKigou(d->tables, k)).substr(0, 8), "    B4  ");
  k.braceEnd = 2;
  EXPECT_EQ(test::U8(KabeShiyouKigou(d->tables, k)).substr(0, 8), "    B4 *");
  k.braceCross = 1;
  EXPECT_EQ(test::U8(KabeShiyouKigou(d->tables, k)).substr(0, 8), "    B4W*");
  // A nailed 30x90 brace shows the symbol of its nailed row, weak.
  KabeRec b2{};
  b2.braceKind = 4;
  b2.braceEnd = 0;
  const std::u16string nailed = KabeShiyouKigou(d->tables, b2);
  EXPECT_EQ(nailed.substr(4, 2), u"B2");
  EXPECT_NE(test::U8(nailed).find('*'), std::string::npos);
  // Facings on both sides and a mud wall, in their places.
  KabeRec f{};
  f.facingRowA = 12;
  f.facingRowB = 20;
  f.mudRow = 2;
  const std::u16string s = KabeShiyouKigou(d->tables, f);
  const std::u16string a(TextOf(d->tables.MenzaiTable[12].symbol));
  const std::u16string m(TextOf(d->tables.TsuchiTable[2].symbol));
  const std::u16string bb(TextOf(d->tables.MenzaiTable[20].symbol));
  EXPECT_EQ(s, (u" " + a + u"      " + m + u" " + bb).substr(0, 16));
}

TEST(KabeReport, WallRowsSubtotalsAndTotalsOfABox) {
  auto d = NewDocument();
  test::BuildBoxHouse(*d, 1);
  test::Calculate(*d);
  const Results& res = d->results;
  const RecordedReport r = PrintReport(RenderReportKabe, *d);
  ASSERT_EQ(r.pages.size(), 1u);
  EXPECT_EQ(r.Titles(PreviewScale)[0], "現況 壁耐力剛性（ 1階）");
  // Two X walls on two lines and two Y walls on two lines.
  const auto x = r.StartingWith(0, " Ｘ");
  const auto y = r.StartingWith(0, " Ｙ");
  ASSERT_EQ(x.size(), 2u);
  ASSERT_EQ(y.size(), 2u);
  // Each row ends with the strength and stiffness the wall counts.
  const KabePropRec& south = res.KabeProp[0][0][0][0];  // (10,10)-(18,10)
  const std::string xrow = x[0]->Utf8();
  const std::string tail = test::U8(FormatW("%6.3f %5.0f", {south.TairyokuX, south.GouseiX}));
  EXPECT_EQ(xrow.substr(xrow.size() - tail.size()), tail) << xrow;
  // The wall of 8 modules is 7.28 m; its base strength and the corrected
  // strength follow.
  EXPECT_NE(xrow.find(test::U8(FormatW("  %-6.3f %-5.2f", {7.28, south.KijunTairyoku}))),
            std::string::npos)
      << xrow;
  EXPECT_NE(xrow.find("外周壁無開口壁　　　"), std::string::npos) << xrow;
  // One subtotal at the change of line, one closing subtotal, per direction.
  const auto change = r.StartingWith(0, std::string(121, ' ') + "　" + std::string(23, ' ') + "小計-");
  const auto closing = r.StartingWith(0, std::string(146, ' ') + "小計-");
  ASSERT_EQ(change.size(), 2u);
  ASSERT_EQ(closing.size(), 2u);
  EXPECT_EQ(change[0]->Utf8(), std::string(121, ' ') + "　" + std::string(23, ' ') +
                                   test::U8(FormatW("小計- %6.3f %5.0f", {south.TairyokuX, south.GouseiX})));
  EXPECT_TRUE(r.Has(0, std::string(139, ' ') + test::U8(FormatW("Ｘ方向　計= %7.3f %5.0f",
                                                                {res.TairyokuSumX[0][0][0], res.GouseiSumX[0][0][0]}))));
  EXPECT_TRUE(r.Has(0, test::U8(FormatW("　  Ｘ方向耐力計＝ %8.3f      Ｙ方向耐力計＝ %8.3f　  Ｘ方向剛性計＝ %8.3f      Ｙ方向剛性計＝ %8.3f",
                                        {res.TairyokuSumX[0][0][0], res.TairyokuSumY[0][0][0],
                                         res.GouseiSumX[0][0][0], res.GouseiSumY[0][0][0]}))));
  EXPECT_TRUE(r.Has(0, test::U8(std::u16string(82, u'─'))));
}

TEST(KabeReport, SlopingWallCountsHalfOnEachOfItsLines) {
  auto d = NewDocument();
  test::BuildBoxHouse(*d, 1);
  KabeRec& k = vk::test::AddKabe(*d, 0, 0, 12, 12, 14, 14);
  k.facingRowA = 12;
  vk::test::AddHashira(*d, 0, 0, 12, 12);
  vk::test::AddHashira(*d, 0, 0, 14, 14);
  test::Calculate(*d);
  const KabePropRec& kp = d->results.KabeProp[0][0][4][0];
  ASSERT_NE(kp.TairyokuX, 0.0);
  const RecordedReport r = PrintReport(RenderReportKabe, *d);
  const std::string half = test::U8(FormatW("%6.3f %5.0f", {kp.TairyokuX / 2, kp.GouseiX / 2}));
  int found = 0;
  for (const auto* op : r.StartingWith(0, " Ｘ")) {
    const std::string t = op->Utf8();
    if (t.size() >= half.size() && t.compare(t.size() - half.size(), half.size(), half) == 0) ++found;
  }
  EXPECT_EQ(found, 2);
}

TEST(KabeReport, SnowPassFollowsWithItsOwnValues) {
  for (int storeys : {1, 3}) {
    auto d = NewDocument();
    test::BuildBoxHouse(*d, storeys);
    d->settings.SnowLoad = 0.26;
    test::Calculate(*d);
    const RecordedReport r = PrintReport(RenderReportKabe, *d);
    std::vector<std::string> titles;
    for (int pass = 0; pass < 2; ++pass)
      for (int s = 1; s <= storeys; ++s)
        titles.push_back("現況 壁耐力剛性（ " + std::to_string(s) + "階）" + (pass ? "   積雪時" : ""));
    EXPECT_EQ(r.Titles(PreviewScale), titles);
    const Results& res = d->results;
    const std::size_t snowFirst = static_cast<std::size_t>(storeys);
    EXPECT_TRUE(r.Has(snowFirst, std::string(139, ' ') +
                                     test::U8(FormatW("Ｘ方向　計= %7.3f %5.0f",
                                                      {res.TairyokuSumSnowX[0][0][0], res.GouseiSumSnowX[0][0][0]}))));
    // The closing line still shows the sums without snow.
    EXPECT_EQ(r.StartingWith(snowFirst, test::U8(FormatW("　  Ｘ方向耐力計＝ %8.3f", {res.TairyokuSumX[0][0][0]}))).size(), 1u);
  }
}

TEST(KabeReport, TraditionalMethodListsColumns) {
  auto d = NewDocument();
  vk::test::BuildTwoStoreyHouse(*d);
  d->settings.Kouhou = 1;
  test::Calculate(*d);
  const RecordedReport r = PrintReport(DefaultReportSet()[TabKabe], *d);
  ASSERT_EQ(r.pages.size(), 2u);
  EXPECT_EQ(r.Titles(PreviewScale)[0], "現況 壁・柱耐力剛性（ 1階）");
  EXPECT_EQ(r.StartingWith(0, "柱の耐力").size(), 2u);
  // A column row for every column with strength in the direction.
  int columnsX = 0;
  for (int h = 0; h < d->model.Hashira.Count(0, 0); ++h)
    if (d->results.HashiraResult[0][0][h].HashiraTairyokuX != 0) ++columnsX;
  int columnRows = 0;
  for (const auto* op : r.StartingWith(0, " Ｘ      "))
    if (op->Utf8().find("壁") == std::string::npos) ++columnRows;
  EXPECT_EQ(columnRows, columnsX);
  // No wall with an opening is listed.
  for (const auto* op : r.StartingWith(0, " Ｘ "))
    EXPECT_EQ(op->Utf8().find("マド"), std::string::npos) << op->Utf8();
}

TEST(KabeReport, RetrofitPlanNumbersItsChangedWalls) {
  // Wall rows by their retrofit-number field: marked "(nn)" or blank.
  auto count = [](const RecordedReport& r, int& marked, int& blank) {
    marked = blank = 0;
    for (const char* dir : {" Ｘ ", " Ｙ "})
      for (const auto* op : r.StartingWith(0, dir)) {
        const std::string t = op->Utf8();
        if (t.find("壁") == std::string::npos) continue;  // a column row
        const std::string number = t.substr(std::string(dir).size(), 4);
        if (number[0] == '(' && number[3] == ')') ++marked;
        if (number == "    ") ++blank;
      }
  };
  auto d = NewDocument();
  vk::test::BuildTwoStoreyHouse(*d);
  test::Calculate(*d);
  int marked = 0, blank = 0;
  count(PrintReport(RenderReportKabe, *d), marked, blank);
  EXPECT_EQ(marked, 0);  // the current state has no changes
  EXPECT_GT(blank, 0);

  d->view.PlanMode = 1;
  test::Calculate(*d);
  const RecordedReport r = PrintReport(RenderReportKabe, *d);
  EXPECT_EQ(r.Titles(PreviewScale)[0], "補強計画 壁耐力剛性（ 1階）");
  count(r, marked, blank);
  // One row per listed entry: changed walls carry their number.
  int changed = 0, unchanged = 0;
  for (int x = 0; x < 2; ++x) {
    const int n = x ? d->results.KabeListCountX[1][0] : d->results.KabeListCountY[1][0];
    for (int i = 0; i < n; ++i) {
      const int w = x ? d->results.KabeListX[1][0][i] : d->results.KabeListY[1][0][i];
      const KabePropRec& kp = d->results.KabeProp[1][0][w][0];
      if (kp.KijunTairyoku == 0) continue;
      ++(kp.KaishuBits != 0 ? changed : unchanged);
    }
  }
  EXPECT_GT(changed, 0);
  EXPECT_EQ(marked, changed);
  EXPECT_EQ(blank, unchanged);
}

TEST(KabeReport, ManyWallsBreakTheTableOntoNewPages) {
  auto d = NewDocument();
  test::BuildBoxHouse(*d, 1);
  for (int y = 11; y <= 15; ++y)
    for (int x = 10; x < 18; ++x) vk::test::AddKabe(*d, 0, 0, x, y, x + 1, y).facingRowA = 12;
  for (int x = 11; x <= 17; ++x)
    for (int y = 10; y < 16; ++y) vk::test::AddKabe(*d, 0, 0, x, y, x, y + 1).facingRowA = 12;
  test::Calculate(*d);
  const RecordedReport r = PrintReport(RenderReportKabe, *d);
  ASSERT_GE(r.pages.size(), 2u);
  const int bottom = DeviceUnits(291.04, PreviewScale);
  for (const auto& page : r.pages) {
    for (const auto& op : page.ops()) {
      if (op.shape == platform::Recording::Shape::Text) {
        EXPECT_LT(op.pts[0].y, bottom) << op.Utf8();
      }
    }
  }
  // The continuation starts at 24 mm with a row, no title or headings.
  EXPECT_EQ(r.Titles(PreviewScale)[1], "");
  const auto& first = r.pages[1].ops();
  bool sawRowAt24 = false;
  for (const auto& op : first)
    if (op.shape == platform::Recording::Shape::Text && op.pts[0].y > 0) {  // past the header
      sawRowAt24 = op.pts[0].y == DeviceUnits(24, PreviewScale);
      break;
    }
  EXPECT_TRUE(sawRowAt24);
  // Every wall of the storey is listed once per direction it acts in.
  std::size_t rows = 0;
  for (std::size_t p = 0; p < r.pages.size(); ++p) rows += r.StartingWith(p, " Ｘ ").size() + r.StartingWith(p, " Ｙ ").size();
  EXPECT_EQ(rows, 4u + 40u + 42u);
}

}  // namespace
}  // namespace vk::reports
