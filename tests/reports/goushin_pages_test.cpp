// The centre of rigidity and eccentricity pages: line rows summed from the
// walls, the totals and ratios the calculation stored, storeys without
// walls, the snow pass and long tables.
#include "reports/goushin_pages.h"

#include <gtest/gtest.h>

#include <string>

#include "reports/page_record.h"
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

TEST(GoushinReport, LineRowsOfABox) {
  auto d = NewDocument();
  test::BuildBoxHouse(*d, 1);
  test::Calculate(*d);
  const RecordedReport r = PrintReport(RenderReportGoushin, *d);
  ASSERT_EQ(r.pages.size(), 1u);
  EXPECT_EQ(r.Titles(PreviewScale)[0], "現況 剛心･偏心率（ 1階）");
  const Results& res = d->results;
  // One row per grid line: the south wall (index 0) on line 10, the north
  // wall (index 2) on line 16; the west and east walls in the Y table.
  const auto rowOf = [&](int w, bool x) {
    const KabePropRec& k = res.KabeProp[0][0][w][0];
    const KabeRec& rec = d->model.Kabe.Row(0, 0)[w];
    return test::U8(x ? FormatW(" Ｘ   %-6s %10.3f  %8.3f %10.3f                                   %8.3f %10.3f",
                                {TextOf(d->grid.ToorishinnNameY[rec.y1]), k.GouseiX, k.KabeY1,
                                 k.GouseiMomY1, k.KyoriY1, k.NejiriY1})
                      : FormatW(" Ｙ   %-6s %10.3f  %8.3f %10.3f                                   %8.3f %10.3f",
                                {TextOf(d->grid.ToorishinnNameX[rec.x1]), k.GouseiY, k.KabeX1,
                                 k.GouseiMomX1, k.KyoriX1, k.NejiriX1}));
  };
  const auto xs = r.StartingWith(0, " Ｘ ");
  const auto ys = r.StartingWith(0, " Ｙ ");
  ASSERT_EQ(xs.size(), 2u);
  ASSERT_EQ(ys.size(), 2u);
  // Lines in list order: the north wall's line first.
  EXPECT_EQ(xs[0]->Utf8(), rowOf(2, true));
  EXPECT_EQ(xs[1]->Utf8(), rowOf(0, true));
  EXPECT_EQ(ys[0]->Utf8(), rowOf(3, false));
  EXPECT_EQ(ys[1]->Utf8(), rowOf(1, false));
  // A symmetric box: the centre of rigidity lies halfway, no eccentricity.
  const auto totals = r.StartingWith(0, "    計  ΣLx=");
  ASSERT_EQ(totals.size(), 1u);
  EXPECT_NE(totals[0]->Utf8().find("Ys=  2.730    ey=  0.000"), std::string::npos) << totals[0]->Utf8();
  EXPECT_EQ(r.StartingWith(0, "ねじり剛性 Kr=(Iy+Ix)=").size(), 1u);
  EXPECT_NE(r.StartingWith(0, "ねじり剛性")[0]->Utf8().find("偏心率 Rex=(ey/rex)= 0.000"), std::string::npos);
  // Rows follow the headings at 3.5 mm, the table starting at 142 mm.
  EXPECT_EQ(r.pages[0].FindText("方向  通り名     剛性　   　原点からの距離                                        剛心からの距離")[0]->pts[0].y,
            1483);  // trunc(trunc(142 x 10.2) + 3.5 x 10.2)
}

TEST(GoushinReport, StoreysWithoutWallsOrWithWallsInOneDirection) {
  auto d = NewDocument();
  test::BuildBoxHouse(*d, 2);
  d->model.Kabe.count[0][1] = 0;  // the second storey loses its walls
  d->model.Kabe.count[0][0] = 0;
  KabeRec& k = vk::test::AddKabe(*d, 0, 0, 10, 10, 18, 10);
  k.facingRowA = 12;
  test::Calculate(*d);
  const RecordedReport r = PrintReport(RenderReportGoushin, *d);
  ASSERT_EQ(r.pages.size(), 2u);
  // Only X walls: the Y table has one row of zeros on the origin line.
  const auto ys = r.StartingWith(0, " Ｙ ");
  ASSERT_EQ(ys.size(), 1u);
  EXPECT_EQ(ys[0]->Utf8(),
            test::U8(FormatW(" Ｙ   %-6s %10.3f  %8.3f %10.3f                                   %8.3f %10.3f",
                             {TextOf(d->grid.ToorishinnNameX[d->grid.ToorishinnOriginX]), 0.0, 0.0, 0.0, 0.0, 0.0})));
  // No walls: beside the figure the title and the two closing lines.
  ASSERT_EQ(test::TextOpsBesideFigure(r.pages[1], PreviewScale).size(), 3u);
  const auto kr = r.StartingWith(1, "ねじり剛性");
  ASSERT_EQ(kr.size(), 1u);
  // trunc(142 x 10.2) = 1448, then 3.5 mm steps of 35.7 units.
  EXPECT_EQ(kr[0]->pts[0].y, 1483);
  EXPECT_EQ(r.StartingWith(1, "                                   rey=")[0]->pts[0].y, 1518);
}

TEST(GoushinReport, SnowShowsEveryStoreyTwice) {
  for (int storeys : {1, 3}) {
    auto d = NewDocument();
    test::BuildBoxHouse(*d, storeys);
    d->settings.SnowLoad = 0.26;
    test::Calculate(*d);
    const RecordedReport r = PrintReport(RenderReportGoushin, *d);
    std::vector<std::string> titles;
    for (const char* pass : {"  雪なし時", "  積雪時"})
      for (int s = 1; s <= storeys; ++s) titles.push_back("現況 剛心･偏心率（ " + std::to_string(s) + "階）" + pass);
    EXPECT_EQ(r.Titles(PreviewScale), titles);
    EXPECT_EQ(r.newSheets, 2 * storeys - 1);
    const Results& res = d->results;
    const std::size_t snowPage = static_cast<std::size_t>(storeys);
    EXPECT_EQ(r.StartingWith(snowPage, test::U8(FormatW("    計  ΣLx=%10.3f", {res.GouseiSumSnowX[0][0][0]}))).size(), 1u);
    EXPECT_EQ(test::PreviewPage(RenderReportGoushin, *d, storeys).second, 1);
    EXPECT_EQ(test::PreviewPage(RenderReportGoushin, *d, 2 * storeys).second, 0);
  }
}

// The totals and ratios are those `vkcalc results` holds.
TEST(GoushinReport, PrintsWhatVkcalcHolds) {
  auto d = NewDocument();
  vk::test::BuildTwoStoreyHouse(*d);
  test::Calculate(*d);
  const nlohmann::json v = vk::test::VkcalcResults(*d, 0);
  ASSERT_FALSE(v.is_null());
  const auto saved = test::AsSaved(*d);
  ASSERT_TRUE(saved);
  const RecordedReport r = PrintReport(DefaultReportSet()[TabGoushin], *saved);
  ASSERT_EQ(r.pages.size(), 2u);
  for (int s = 0; s < 2; ++s) {
    const std::size_t page = static_cast<std::size_t>(s);
    auto val = [&](const char* name) { return v[name][s][0].get<double>(); };
    EXPECT_TRUE(r.Has(page, test::U8(FormatW("    計  ΣLx=%10.3f     ΣLxY=%10.3f      Ys=%7.3f    ey=%7.3f          Iy=%11.3f",
                                             {val("GouseiSumX"), val("GouseiMomentX"), val("GoushinY"),
                                              val("HenshinY"), val("NejiriIy")}))))
        << s;
    EXPECT_TRUE(r.Has(page, test::U8(FormatW("    計  ΣLy=%10.3f     ΣLyX=%10.3f      Xs=%7.3f    ex=%7.3f          Ix=%11.3f",
                                             {val("GouseiSumY"), val("GouseiMomentY"), val("GoushinX"),
                                              val("HenshinX"), val("NejiriIx")}))))
        << s;
    EXPECT_TRUE(r.Has(page, test::U8(FormatW("ねじり剛性 Kr=(Iy+Ix)=%11.3f  rex=(Kr/ΣLx)**1/2=%6.3f   偏心率 Rex=(ey/rex)=%6.3f",
                                             {val("NejiriGousei"), val("DanryokuHankeiX"), val("HenshinRitsuX")}))))
        << s;
    // The line rows add up to the storey's stiffness.
    double sum = 0;
    for (const auto* op : r.StartingWith(page, " Ｘ ")) sum += std::stod(op->Utf8().substr(std::string(" Ｘ   ").size() + 7, 10));
    EXPECT_NEAR(sum, val("GouseiSumX"), 0.01) << s;
  }
}

TEST(GoushinReport, ALongTableContinuesOnANewPage) {
  auto d = NewDocument();
  vk::test::UseGrid(*d, 0.91);
  d->model.TopStorey[0] = 0;
  for (int x = 10; x <= 60; ++x) {
    vk::test::AddKabe(*d, 0, 0, x, 10, x, 11).facingRowA = 12;
    vk::test::AddHashira(*d, 0, 0, x, 10);
    vk::test::AddHashira(*d, 0, 0, x, 11);
  }
  vk::test::AddKabe(*d, 0, 0, 10, 10, 60, 10).facingRowA = 12;
  vk::test::AddKabe(*d, 0, 0, 10, 11, 60, 11).facingRowA = 12;
  vk::test::AddYukaRect(*d, 0, 0, 10, 10, 60, 11, 4);
  test::Calculate(*d);
  const RecordedReport r = PrintReport(RenderReportGoushin, *d);
  ASSERT_EQ(r.pages.size(), 2u);
  EXPECT_EQ(r.Titles(PreviewScale)[1], "");
  const auto first = r.pages[1].ops();
  const auto ys = r.StartingWith(1, " Ｙ ");
  ASSERT_FALSE(ys.empty());
  EXPECT_EQ(ys[0]->pts[0].y, DeviceUnits(23.5, PreviewScale));
  EXPECT_EQ(r.StartingWith(0, " Ｙ ").size() + ys.size(), 51u);
  EXPECT_EQ(r.StartingWith(1, "    計  ΣLy=").size(), 1u);
  EXPECT_EQ(r.StartingWith(1, "ねじり剛性").size(), 1u);
  const int bottom = DeviceUnits(291.04, PreviewScale);
  for (const auto& page : r.pages) {
    for (const auto& op : page.ops()) {
      if (op.shape == platform::Recording::Shape::Text) {
        EXPECT_LT(op.pts[0].y, bottom) << op.Utf8();
      }
    }
  }
}

}  // namespace
}  // namespace vk::reports
