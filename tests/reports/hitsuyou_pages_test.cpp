// The required-strength report: the storey pages of every method, the
// weights the building-standard method works out, and the derivation of
// Qr without and with snow.
#include "reports/hitsuyou_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/text.h"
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

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The first text of page k that ends with `tail`, "" when none.
std::string LineEndingWith(const RecordedReport& r, std::size_t k, const std::string& tail) {
  for (const std::string& t : r.Texts(k))
    if (EndsWith(t, tail)) return t;
  return {};
}

TEST(HitsuyouReport, PagesAndTitlesOfEveryMethodWithAndWithoutSnow) {
  for (int method = 0; method <= 3; ++method)
    for (double snow : {0.0, 0.26})
      for (int storeys : {1, 3}) {
        SCOPED_TRACE("method " + std::to_string(method) + " snow " + std::to_string(snow) +
                     " storeys " + std::to_string(storeys));
        auto d = NewDocument();
        test::BuildBoxHouse(*d, storeys);
        d->settings.HitsuyouHouhou = method;
        d->settings.SnowLoad = snow;
        test::Calculate(*d);
        const RecordedReport r = PrintReport(RenderReportHitsuyou, *d);
        std::vector<std::string> titles;
        const char* word = method == 0 ? "重量" : "床面積";
        for (int s = 1; s <= storeys; ++s)
          titles.push_back(std::string("現況 必要耐力（ ") + std::to_string(s) + "階" + word + "）");
        if (snow == 0) {
          titles.push_back("現況 必要耐力");
        } else {
          titles.push_back("現況 必要耐力　雪なし時");
          titles.push_back("現況 必要耐力　積雪時");
        }
        EXPECT_EQ(r.Titles(PreviewScale), titles);
        EXPECT_EQ(r.newSheets, static_cast<int>(titles.size()) - 1);
        EXPECT_EQ(r.result, 0);
        // The preview: every page but the last has more after it.
        const int n = static_cast<int>(titles.size());
        EXPECT_EQ(test::PreviewPage(RenderReportHitsuyou, *d, n - 1).second, 1);
        EXPECT_EQ(test::PreviewPage(RenderReportHitsuyou, *d, n).second, 0);
        // Each storey page carries the legend of the twenty kinds.
        EXPECT_TRUE(r.Has(0, "(19):個別荷重の跳出バルコニー"));
        EXPECT_TRUE(r.Has(0, "(0):軽い床"));
      }
}

// Grid lines at irregular spacings: 3.64 m walls and gable ends, and roof
// and floor rectangles of 10 ㎡.
void BuildWeighedHouse(Document& d) {
  vk::test::UseGrid(d, 10.0);
  d.model.TopStorey[0] = 0;
  d.model.ToorishinnX[51] = 503.64;
  d.model.ToorishinnX[52] = 505.0;
  d.model.ToorishinnY[51] = 502.0;
  d.model.ToorishinnY[52] = 503.64;
  d.model.Kaidaka[0][0] = 2.9;
  const int pts[5][2] = {{50, 50}, {51, 50}, {51, 52}, {50, 52}, {50, 50}};
  for (int i = 0; i < 4; ++i) vk::test::AddKabe(d, 0, 0, pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1]);
  vk::test::AddYukaRect(d, 0, 0, 50, 50, 52, 51, 3);  // 軽い屋根 10 ㎡
  vk::test::AddYukaRect(d, 0, 0, 52, 51, 50, 50, 0);  // 軽い床 10 ㎡, drawn the other way
  YagiriRec g{};
  g.x1 = 50;
  g.y1 = 50;
  g.x2 = 51;
  g.y2 = 50;
  g.weightClass = 0;  // 個別
  g.weight = 600;
  g.shape = 2;  // ﾊﾟﾗﾍﾟｯﾄ
  g.height = 0.5;
  vk::test::AppendRecord(d.model.Yagiri, 0, 0, g);
  d.settings.HitsuyouHouhou = 0;
  d.settings.SnowLoad = 0.26;
  test::Calculate(d);
}

TEST(HitsuyouReport, BuildingStandardMethodWeighsRoofsFloorsWallsAndGableEnds) {
  auto d = NewDocument();
  BuildWeighedHouse(*d);
  const RecordedReport r = PrintReport(RenderReportHitsuyou, *d);
  ASSERT_EQ(r.pages.size(), 3u);  // one storey, then 雪なし時 and 積雪時
  // 700 N/㎡ x 10 ㎡ = 7 kN; with 1 m of snow 7 + 0.26 x 5 x 10 = 20 kN.
  EXPECT_NE(LineEndingWith(r, 0, "  10.000     700       0       0　   7.000   (  20.000)"), "");
  // A floor carries no snow.
  EXPECT_NE(LineEndingWith(r, 0, "  10.000     600       0       0　   6.000   (   6.000)"), "");
  // Both rectangles name the same corners whichever way they were drawn.
  const auto rows = r.StartingWith(0, " 1     軽い屋根");
  const auto rows2 = r.StartingWith(0, " 2     軽い床");
  ASSERT_EQ(rows.size(), 1u);
  ASSERT_EQ(rows2.size(), 1u);
  // The names are padded to 20 printed cells, a full-width character two.
  EXPECT_EQ(rows[0]->Utf8().substr(std::string(" 1     軽い屋根").size() + 12, 40),
            rows2[0]->Utf8().substr(std::string(" 2     軽い床").size() + 14, 40));
  EXPECT_NE(LineEndingWith(r, 0, " 1階屋根床等計  ＝    13.000   (  26.000)"), "");
  // A wall of height 0 takes the storey height: 3.64 m x 2.9 m x 600 N/㎡.
  const std::string wall = LineEndingWith(r, 0, " 3.640   2.900  10.556     600     6.334");
  EXPECT_EQ(wall.rfind(" 2     外周壁無開口壁", 0), 0u) << wall;
  // A partition wall weighs 350 N/㎡: 10.556 ㎡ x 350 / 1000 = 3.6946.
  double walls = 0;
  for (int i = 0; i < 4; ++i) {
    const bool outer = d->results.KabeProp[0][0][i][0].KabeClass < 8;
    walls += outer ? 6.3336 : 3.6946;
    const std::string row = LineEndingWith(r, 0, outer ? "10.556     600     6.334" : "10.556     350     3.695");
    EXPECT_NE(row, "") << i;
  }
  EXPECT_NE(LineEndingWith(r, 0, test::U8(FormatW(" 1階壁計  ＝  %8.3f", {walls}))), "");
  // A パラペット gable end of its own 600 N/㎡, 3.64 m long and 0.5 m high.
  const std::string gable = LineEndingWith(r, 0, " 3.640   0.500   0.000     600     1.092");
  EXPECT_EQ(gable.rfind(" 1     ﾊﾟﾗﾍﾟｯﾄ", 0), 0u) << gable;
  EXPECT_NE(LineEndingWith(r, 0, " 1階矢切等計  ＝     1.092"), "");

  // The derivation prints the page's own sums beside the stored storey
  // weight, the snow set on the second page.
  const Results& res = d->results;
  EXPECT_TRUE(r.Has(1, test::U8(FormatW("%2i  %8.3f　%8.3f÷2(上部)  　%8.3f  　%8.3f",
                                        {1, 13.0, walls, 1.092, res.YukaJuuryou[0][0] / 1000}))));
  EXPECT_TRUE(r.Has(2, test::U8(FormatW("%2i  %8.3f　%8.3f÷2(上部)  　%8.3f  　%8.3f",
                                        {1, 26.0, walls, 1.092, res.YukaJuuryouSnow[0][0] / 1000}))));
  EXPECT_TRUE(r.Has(2, "（積雪深さによる加算）　  1.00 ｍ × 1.3 ＝ 1.30 kＮ／㎡"));
  EXPECT_FALSE(r.Has(1, "（積雪深さによる加算）　  1.00 ｍ × 1.3 ＝ 1.30 kＮ／㎡"));
}

TEST(HitsuyouReport, TableMethodQrLinesWorkedByHand) {
  auto d = NewDocument();
  test::BuildBoxHouse(*d, 1);  // 7.28 m x 5.46 m = 39.7488 ㎡, 重い
  d->settings.HitsuyouHouhou = 2;
  d->settings.SnowLoad = 0.26;
  d->settings.BalanceMode = 1;
  test::Calculate(*d);
  const RecordedReport r = PrintReport(RenderReportHitsuyou, *d);
  ASSERT_EQ(r.pages.size(), 3u);
  EXPECT_TRUE(r.Has(0, "　計　　　                                                                         39.749    39.749"));
  EXPECT_TRUE(r.Has(1, "床面積当り必要耐力　１階(kＮ／㎡) ＝0.40　　 ＝　  0.400"));
  // Qr = 0.40 x 39.7488 = 15.89952; with snow (0.40 + 0.26) x 39.7488.
  EXPECT_TRUE(r.Has(1, " 1   39.749　× 0.40000　×   1.000　×   1.000　×   1.000　×   1.000　＝　15.89952"));
  EXPECT_TRUE(r.Has(2, " 1   39.749　× 0.40000　×   1.000　×   1.000　×   1.000　×   1.000　+　   0.260 Z   ＝  26.23421"));
  EXPECT_TRUE(r.Has(2, "（積雪深さによる加算）　  0.26Ｚ"));
  EXPECT_FALSE(r.Has(1, "（積雪深さによる加算）　  0.26Ｚ"));
  // Region a is a quarter of the depth: 7.28 x 1.365 = 9.9372 ㎡. The page
  // without snow prints the ordinary Qr of the region, the snow page the
  // snow one.
  EXPECT_TRUE(r.Has(1, " 1  Ｘ　 ａ   9.937　× 0.40000×   1.000×   1.000×   1.000　×   1.000　＝　 3.97488"));
  EXPECT_TRUE(r.Has(2, " 1  Ｘ　 ａ   9.937　× 0.40000×   1.000×   1.000×   1.000　×   1.000　+　   0.260 Z   ＝   6.55855"));
  // The region areas of the storey page.
  EXPECT_TRUE(r.Has(0, "領域毎の床面積"));
  EXPECT_TRUE(r.Has(0, "　　　　   9.937     9.937  　　　　   9.937     9.937"));
}

TEST(HitsuyouReport, EavesAreNotListedInTheAreaTables) {
  auto d = NewDocument();
  test::BuildBoxHouse(*d, 1);
  vk::test::AddYukaRect(*d, 0, 0, 9, 9, 19, 10, 10);   // 軽い軒庇
  vk::test::AddYukaRect(*d, 0, 0, 10, 10, 12, 12, 0);  // 軽い床 of 1.82 x 1.82
  d->settings.HitsuyouHouhou = 2;
  test::Calculate(*d);
  const RecordedReport r = PrintReport(RenderReportHitsuyou, *d);
  EXPECT_EQ(r.StartingWith(0, " 1     重い屋根").size(), 1u);
  EXPECT_EQ(r.StartingWith(0, " 2 ").size(), 0u);
  const auto third = r.StartingWith(0, " 3     軽い床　　　　　　　　　　1.00");
  ASSERT_EQ(third.size(), 1u);
  EXPECT_NE(third[0]->Utf8().find("     3.312     3.312        0     0.000"), std::string::npos)
      << third[0]->Utf8();
  // The eaves add no area: 39.7488 + 3.3124.
  EXPECT_TRUE(r.Has(0, "　計　　　                                                                         43.061    43.061"));
}

TEST(HitsuyouReport, WeightTableMethodOneStoreyHasNoFloorRow) {
  auto d = NewDocument();
  test::BuildBoxHouse(*d, 1);
  d->settings.HitsuyouHouhou = 1;
  test::Calculate(*d);
  const RecordedReport r = PrintReport(RenderReportHitsuyou, *d);
  ASSERT_EQ(r.pages.size(), 2u);
  // 重い屋根 of choice 0: 0.95 kN/㎡ x 39.7488 ㎡.
  EXPECT_TRUE(r.Has(1, " 1     0.950　×  39.749  ＝　  37.761"));
  EXPECT_EQ(r.StartingWith(1, " 1階上部").size(), 1u);
  EXPECT_EQ(r.StartingWith(1, " 1階下部").size(), 0u);
  const int floorTitle = r.IndexOf(1, "床･積載重量");
  const int rt = r.IndexOf(1, "振動特性係数 Rt");
  ASSERT_GE(floorTitle, 0);
  EXPECT_EQ(rt, floorTitle + 3);  // title and two headings, no row
  EXPECT_TRUE(r.Has(0, "　屋根計                                                                               39.749"));
}

TEST(HitsuyouReport, ThreeStoreyRatiosAndPerAreaLines) {
  auto d = NewDocument();
  test::BuildBoxHouse(*d, 3);
  d->settings.HitsuyouHouhou = 2;
  test::Calculate(*d);
  const RecordedReport r = PrintReport(RenderReportHitsuyou, *d);
  ASSERT_EQ(r.pages.size(), 4u);
  // Equal storeys: Rf1 = Rf2 = 1; K3 = (0.25 + 0.75)(0.65 + 0.35) = 1,
  // K4 = 1, K5 = 1.03 + 0.10 + 0.08 = 1.21, K6 = 1.23 + 0.10 + 0.23 = 1.56.
  EXPECT_TRUE(r.Has(3, "　　　　　　　　　 Ｒf1 ＝ ２階床面積／１階床面積 ＝  39.749 ／ 39.749 ＝ 1.00000"));
  EXPECT_TRUE(r.Has(3, "　　　　　　　　　 Ｒf2 ＝ ３階床面積／２階床面積 ＝  39.749 ／ 39.749 ＝ 1.00000"));
  EXPECT_TRUE(r.Has(3, "　　　　　　　　　　Ｋ5 ＝1.03＋0.10／Ｒf1+0.08／Ｒf2           ＝　 1.21000"));
  EXPECT_TRUE(r.Has(3, "　　　　　　　　　　Ｋ6 ＝1.23＋0.10／Ｒf1+0.23／Ｒf2           ＝　 1.56000"));
  // 重い: 0.40 x K6 on the third storey, 0.92 x K4 x K5 on the second,
  // 1.44 x K3 on the first.
  EXPECT_TRUE(r.Has(3, "床面積当り必要耐力　３階(kＮ／㎡) ＝0.40×Ｋ6　　          ＝　 0.62400"));
  EXPECT_TRUE(r.Has(3, "床面積当り必要耐力　２階(kＮ／㎡) ＝0.92×Ｋ4×Ｋ5　　     ＝　 1.11320"));
  EXPECT_TRUE(r.Has(3, "床面積当り必要耐力　１階(kＮ／㎡) ＝1.44×Ｋ3　　          ＝　 1.44000"));
  // Rows from the top storey down.
  const auto rows = r.StartingWith(3, " 3   39.749");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_LT(rows[0]->pts[0].y, r.StartingWith(3, " 1   39.749")[0]->pts[0].y);
}

// The numbers of the derivation are those `vkcalc results` holds for the
// house.
TEST(HitsuyouReport, DerivationPrintsWhatVkcalcHolds) {
  for (int method : {0, 1, 2}) {
    SCOPED_TRACE(method);
    auto d = NewDocument();
    vk::test::BuildTwoStoreyHouse(*d);
    d->settings.HitsuyouHouhou = method;
    test::Calculate(*d);
    const nlohmann::json v = vk::test::VkcalcResults(*d, 0);
    ASSERT_FALSE(v.is_null());
    const auto saved = test::AsSaved(*d);
    ASSERT_TRUE(saved);
    const RecordedReport r = PrintReport(RenderReportHitsuyou, *saved);
    ASSERT_GE(r.pages.size(), 3u);
    const std::size_t k = r.pages.size() - 1;  // the derivation
    EXPECT_EQ(r.Titles(PreviewScale)[k], "現況 必要耐力");
    for (int s = 1; s >= 0; --s) {
      const double qr = v["HitsuyouTairyoku"][0][s];
      if (method == 2) {
        EXPECT_TRUE(r.Has(k, test::U8(FormatW("%2i %8.3f　×%8.5f　×%8.3f　×%8.3f　×%8.3f　×%8.3f　＝　%8.5f",
                                              {s + 1, v["HitsuyouYukamen"][s].get<double>(),
                                               v["QrPerArea"][0][s].get<double>(), 1.0, 1.0,
                                               v["TanpenFactor"][s].get<double>(), 1.0, qr}))));
      } else {
        EXPECT_TRUE(r.Has(k, test::U8(FormatW("%2i  %8.3f　%8.3f　%8.3f　%8.3f",
                                              {s + 1, v["KaiJuuryou"][s].get<double>(),
                                               v["AlphaI"][s].get<double>(), v["PeriodT"].get<double>(),
                                               v["AiFactor"][s].get<double>()}))));
        EXPECT_TRUE(r.Has(k, test::U8(FormatW("%2i  %8.3f　%8.3f　%8.3f　%8.3f　    　%8.3f　　 %8.3f　 %8.3f",
                                              {s + 1, v["KaiJuuryou"][s].get<double>(), 1.0,
                                               v["RtFactor"].get<double>(), v["AiFactor"][s].get<double>(),
                                               0.2, 1.0, qr}))));
      }
    }
    if (method == 2) {
      const auto& rf = v["RfFactors"];
      EXPECT_TRUE(r.Has(k, test::U8(FormatW("　　　　　　　　　　Ｒf ＝ ２階床面積／１階床面積 ＝ %7.3f ／%7.3f ＝%8.5f",
                                            {v["HitsuyouYukamen"][1].get<double>(),
                                             v["HitsuyouYukamen"][0].get<double>(), rf[7].get<double>()}))));
    } else {
      EXPECT_TRUE(r.Has(k, test::U8(FormatW("　　　　　　　　　　Tc＝  %8.3f　　　建物の固有周期 T＝0.03 × 建物高さ %8.3f ＝ %8.3f",
                                            {v["SoilTc"].get<double>(), v["TateHeight"].get<double>(),
                                             v["PeriodT"].get<double>()}))));
    }
  }
}

// Two storeys under the building-standard method: the shape line is an
// empty line. Laid out at a printer's scale.
TEST(HitsuyouReport, BuildingStandardShapeLineIsEmptyAtPrinterScale) {
  auto d = NewDocument();
  test::BuildBoxHouse(*d, 2);
  d->settings.HitsuyouHouhou = 0;
  test::Calculate(*d);
  const double scale = 600 / 25.4;  // 600 dpi
  const RecordedReport r = PrintReport(RenderReportHitsuyou, *d, scale);
  ASSERT_EQ(r.pages.size(), 3u);
  const auto soil = r.pages[2].FindText("（軟弱地盤割り増し係数）  1.0 倍");
  const auto mixed = r.pages[2].FindText("（混構造割り増し）　　　  1.0 倍");
  ASSERT_EQ(soil.size(), 1u);
  ASSERT_EQ(mixed.size(), 1u);
  // trunc(20 x 23.622) = 472, + 30 units, then 6 mm steps of 141.73 units.
  EXPECT_EQ(soil[0]->pts[0].y, 643);
  EXPECT_EQ(mixed[0]->pts[0].y, 925);  // 643 -> 784 (empty) -> 925
  EXPECT_EQ(soil[0]->pts[0].x, 472);
  EXPECT_EQ(r.StartingWith(2, "（形状割り増し係数）").size(), 0u);
}

TEST(HitsuyouReport, RegisteredOnItsTab) {
  auto d = NewDocument();
  test::BuildBoxHouse(*d, 1);
  test::Calculate(*d);
  const RecordedReport r = PrintReport(DefaultReportSet()[TabHitsuyou], *d);
  EXPECT_EQ(r.Titles(PreviewScale).front(), "現況 必要耐力（ 1階床面積）");
}

}  // namespace
}  // namespace vk::reports
