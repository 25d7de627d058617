// The superstructure score sheet: its rows and columns by method and
// storeys, the cursor advances at the preview and a printer scale, the snow
// pass and the governing line.
#include "reports/hyouten_sheet.h"

#include <gtest/gtest.h>

#include <string>

#include "reports/page_reader.h"

namespace vk::reports {
namespace {

using test::At;
using test::kFitPrinterScale;
using test::PreviewLaidOut;
using test::PrintPages;
using test::TextAt;

class ScoreSheet : public ::testing::Test {
 protected:
  void SetUp() override {
    d->model.TopStorey[0] = 1;
    Results& r = d->results;
    r.HitsuyouTairyoku[0][0][0] = 20.0;
    r.HitsuyouTairyoku[0][0][1] = 8.0;
    r.InvDriftX[0][0][0] = 120.4;
    r.InvDriftY[0][0][0] = 99.6;
    r.InvDriftAvgX[0][0] = 110.0;
    r.InvDriftAvgY[0][0] = 90.0;
    r.TairyokuSumX[0][0][0] = 25.0;
    r.HyoutenX[0][0][0] = 1.2349;
    r.HyoutenY[0][1][0] = 1.0;
    r.Hyouten[0][0] = 1.2349;
  }
  std::unique_ptr<Document> d = NewDocument();
};

// Every text of a page with its device y, in drawing order.
std::vector<std::pair<int, std::string>> Lines(const platform::Recording& page) {
  std::vector<std::pair<int, std::string>> out;
  for (const auto& op : page.ops())
    if (op.shape == platform::Shape::Text) out.emplace_back(op.pts.at(0).y, op.Utf8());
  return out;
}

TEST_F(ScoreSheet, RowsAndAdvancesWithoutSnow) {
  for (const double scale : {10.2, kFitPrinterScale}) {
    const test::LaidOut out = scale == 10.2 ? PreviewLaidOut(RenderReportHyouten, *d, 1)
                                            : PrintPages(RenderReportHyouten, *d, scale);
    ASSERT_EQ(out.pages.size(), 1u);
    EXPECT_EQ(out.result, 0);
    const platform::Recording& page = out.pages[0];
    EXPECT_EQ(TextAt(page, At(scale, 10, 10)), "現況 低減係数･上部構造評点");
    const int P = DeviceUnits(7, scale);
    const int x = DeviceUnits(20, scale);
    int y = DeviceUnits(15, scale) + 2 * P;
    EXPECT_EQ(TextAt(page, {x, y}), "[ 剛性率による低減係数 ]");
    y = static_cast<int>(y + 1.5 * P);
    EXPECT_EQ(TextAt(page, {x, y}), "方向                     Ｘ                     Ｙ");
    y += P;
    EXPECT_EQ(TextAt(page, {x, y}),
              "階                      １階       ２階        １階       ２階");
    y += P;
    EXPECT_EQ(TextAt(page, {x, y}),
              "必要耐力               20.000      8.000      20.000      8.000");
    y += 2 * P;  // 剛性, then 層間変形角
    EXPECT_EQ(TextAt(page, {x, y}),
              "層間変形角             1/ 120     1/   0      1/ 100     1/   0");
    y += P;
    EXPECT_EQ(TextAt(page, {x, y}),
              "rs    \u3000\u3000\u3000\u3000           120          0         100          0");
    y += P;
    EXPECT_EQ(TextAt(page, {x, y}), "rsの平均                      110                     90");
  }
  // The blue and maroon rows, the score rows and the overall row.
  const auto page = PreviewLaidOut(RenderReportHyouten, *d, 2).pages[0];
  const auto lines = Lines(page);
  auto find = [&](const std::string& prefix) -> const platform::Recording::Op* {
    for (const auto& op : page.ops())
      if (op.shape == platform::Shape::Text && op.Utf8().rfind(prefix, 0) == 0) return &op;
    return nullptr;
  };
  ASSERT_NE(find("[ 剛性率"), nullptr);
  EXPECT_EQ(find("[ 剛性率")->font.color, 0xFF0000);
  EXPECT_EQ(find("[ 偏心率と床仕様")->font.color, 0x000080);
  EXPECT_EQ(find("低減係数(Fe)")->font.color, 0x000080);
  EXPECT_EQ(find("必要耐力(kN)")->font.color, 0x000000);
  EXPECT_EQ(find("[ 剛性率")->font.height, 40);  // 4 mm without snow
  EXPECT_EQ(find("評点 ")->Utf8(),
            "評点                    1.234      0.000       0.000      1.000");
  EXPECT_EQ(find("上部構造評点 ")->Utf8(),
            "上部構造評点            1.234 ＝ 各階各方向評点の最小値");
  // No 一般診断法 rows, no governing line; the overall row ends the page.
  EXPECT_EQ(find("強さ"), nullptr);
  EXPECT_EQ(find("低減係数Ｅ"), nullptr);
  EXPECT_EQ(find("当該建物"), nullptr);
  EXPECT_EQ(lines.back().second.rfind("上部構造評点", 0), 0u);
}

TEST_F(ScoreSheet, IppanRowsAndTheOpeningFactor) {
  Settings& st = d->settings;
  st.ShindanHou = 2;
  st.KaikouMode = 1;
  st.RekkaFactor = 0.9;
  d->results.KaikouFactorX[0][0] = 0.5;
  d->results.HaichiFactorX[0][0][0] = 0.85;
  auto texts = PreviewLaidOut(RenderReportHyouten, *d, 1).pages[0].Texts();
  auto has = [&](const std::string& t) {
    return std::find(texts.begin(), texts.end(), t) != texts.end();
  };
  EXPECT_TRUE(has("[ 配置などによる低減係数 ]"));
  EXPECT_FALSE(has("[ 剛性率による低減係数 ]"));
  EXPECT_TRUE(has("偏心率(Re)              0.000      0.000       0.000      0.000"));
  EXPECT_TRUE(has("低減係数Ｅ              0.850      0.000       0.000      0.000"));
  EXPECT_TRUE(has("無開口壁率による耐力   10.000      0.000       0.000      0.000"));
  // 強さ = Qr x D + Qu = 20 x 0.5 + 25.
  EXPECT_TRUE(has("強さ\u3000\u3000               35.000      0.000       0.000      0.000"));
  EXPECT_TRUE(has("劣化度\u3000\u3000              0.900      0.900       0.900      0.900"));

  // The 四分割法 drops 偏心率; 方法２ drops the opening-factor row.
  st.BalanceMode = 1;
  st.Kouhou = 1;
  texts = PreviewLaidOut(RenderReportHyouten, *d, 1).pages[0].Texts();
  for (const std::string& t : texts) {
    EXPECT_NE(t.rfind("偏心率(Re)", 0), 0u) << t;
    EXPECT_NE(t.rfind("無開口壁率", 0), 0u) << t;
  }
}

TEST_F(ScoreSheet, RetrofitPlanTitleAndDeteriorationFactor) {
  d->view.PlanMode = 2;
  d->model.TopStorey[2] = 0;
  d->settings.ShindanHou = 2;
  d->settings.RekkaFactor = 0.8;
  d->settings.RekkaFactorKaishu = 0.95;
  d->results.HitsuyouTairyoku[0][2][0] = 12.5;
  const auto page = PreviewLaidOut(RenderReportHyouten, *d, 1).pages[0];
  EXPECT_EQ(TextAt(page, At(10.2, 10, 10)), "補強計画案２ 低減係数･上部構造評点");
  const auto texts = page.Texts();
  auto has = [&](const std::string& t) {
    return std::find(texts.begin(), texts.end(), t) != texts.end();
  };
  EXPECT_TRUE(has("劣化度\u3000\u3000              0.950       0.950"));
  EXPECT_TRUE(has("必要耐力(kN)           12.500      12.500"));
}

TEST_F(ScoreSheet, OneStoreyColumns) {
  d->model.TopStorey[0] = 0;
  const auto page = PreviewLaidOut(RenderReportHyouten, *d, 1).pages[0];
  const auto texts = page.Texts();
  auto has = [&](const std::string& t) {
    return std::find(texts.begin(), texts.end(), t) != texts.end();
  };
  EXPECT_TRUE(has("方向                     Ｘ          Ｙ"));
  EXPECT_TRUE(has("階                      １階        １階"));
  EXPECT_TRUE(has("必要耐力               20.000      20.000"));
  for (const std::string& t : texts) EXPECT_NE(t.rfind("rsの平均", 0), 0u);
}

// When the brace directions are told apart, the sheet shows the
// combination of directions that governs (the one the summary's overall
// score comes from) and names it: every value of the variant, the storey
// case it takes (case 2 for variant 5) and the mean rs of the variant.
TEST_F(ScoreSheet, GoverningDirectionCombination) {
  d->settings.SujikaiDirMode = 1;
  Results& r = d->results;
  r.HyoutenWorst.Overall[0] = 5;
  r.TairyokuSumX[0][0][2] = 12.5;
  r.InvDriftX[0][0][2] = 62.0;
  r.InvDriftAvgX[0][5] = 81.0;
  r.HoyuTairyokuX[0][0][5] = 7.2;
  r.HyoutenX[0][0][5] = 0.36;
  r.HyoutenY[0][1][5] = 1.0;
  r.Hyouten[0][5] = 0.36;
  const auto texts = PreviewLaidOut(RenderReportHyouten, *d, 1).pages[0].Texts();
  auto has = [&](const std::string& t) {
    return std::find(texts.begin(), texts.end(), t) != texts.end();
  };
  EXPECT_TRUE(has("壁の耐力               12.500      0.000       0.000      0.000"));
  EXPECT_TRUE(has("層間変形角             1/  62     1/   0      1/   0     1/   0"));
  EXPECT_TRUE(has("rsの平均                       81                      0"));
  EXPECT_TRUE(has("保有する耐力            7.200      0.000       0.000      0.000"));
  EXPECT_TRUE(has("評点                    0.360      0.000       0.000      1.000"));
  EXPECT_TRUE(has("上部構造評点            0.360 ＝ 各階各方向評点の最小値（筋かい方向の組合せ  5）"));

  // Directions not told apart: variant 0, named by nothing.
  d->settings.SujikaiDirMode = 0;
  r.HyoutenWorst.Overall[0] = 0;
  const auto plain = PreviewLaidOut(RenderReportHyouten, *d, 1).pages[0].Texts();
  EXPECT_NE(std::find(plain.begin(), plain.end(),
                      "上部構造評点            1.234 ＝ 各階各方向評点の最小値"),
            plain.end());
}

TEST_F(ScoreSheet, SnowPassAndGoverningLine) {
  d->settings.SnowLoad = 0.26;
  Results& r = d->results;
  r.HitsuyouTairyokuSnow[0][0][0] = 26.0;
  r.HyoutenSnow[0][0] = 1.0;
  const double scale = kFitPrinterScale;
  const auto print = PrintPages(RenderReportHyouten, *d, scale);
  // The snow pass does not fit under the first on this printer's page: it
  // takes the next page, laid out from the same top.
  ASSERT_EQ(print.pages.size(), 2u);
  const auto& page = print.pages[0];
  const int P = DeviceUnits(4, scale);
  const int x = DeviceUnits(20, scale);
  const int y0 = static_cast<int>(DeviceUnits(15, scale) + 10 * scale);
  EXPECT_EQ(TextAt(page, {x, y0}), "雪なし時");
  EXPECT_EQ(TextAt(page, {x, y0 + 2 * P}), "[ 剛性率による低減係数 ]");
  EXPECT_EQ(TextAt(print.pages[1], {x, y0}), "積雪時");
  EXPECT_EQ(TextAt(print.pages[1], {x, y0 + 2 * P}), "[ 剛性率による低減係数 ]");
  auto lines = Lines(page);
  for (const auto& l : Lines(print.pages[1])) lines.push_back(l);
  std::vector<std::string> texts;
  for (const auto& l : lines) texts.push_back(l.second);
  auto index = [&](const std::string& t) {
    return std::find(texts.begin(), texts.end(), t) - texts.begin();
  };
  ASSERT_LT(index("積雪時"), static_cast<long>(texts.size()));
  EXPECT_LT(index("雪なし時"), index("積雪時"));
  EXPECT_LT(static_cast<std::size_t>(index("必要耐力(積雪時)       26.000      0.000      "
                                           "26.000      0.000")),
            texts.size());
  // The snow overall is smaller: it governs.
  EXPECT_EQ(lines.back().second, "当該建物の耐震診断評点  1.000 ＜－－ 積雪時の上部構造評点");
  const auto& overallSnow = lines[lines.size() - 2];
  EXPECT_EQ(overallSnow.second, "上部構造評点(積雪時)    1.000 ＝ 各階各方向評点の最小値");
  EXPECT_EQ(lines.back().first, overallSnow.first + 2 * P);

  // Equal scores name the case without snow.
  r.HyoutenSnow[0][0] = 1.2349;
  EXPECT_EQ(PreviewLaidOut(RenderReportHyouten, *d, 1).result, 1) << "the snow pass follows";

  // Under 一般診断法 the sheet is short: both passes share the page.
  d->settings.ShindanHou = 2;
  const auto shortSheet = PrintPages(RenderReportHyouten, *d, scale);
  ASSERT_EQ(shortSheet.pages.size(), 1u);
  EXPECT_EQ(Lines(shortSheet.pages[0]).back().second.rfind("当該建物の耐震診断評点", 0), 0u);
  d->settings.ShindanHou = 1;
  const auto again = Lines(PreviewLaidOut(RenderReportHyouten, *d, 2).pages[0]);
  EXPECT_EQ(again.back().second, "当該建物の耐震診断評点  1.234 ＜－－ 雪なし時の上部構造評点");
}

}  // namespace
}  // namespace vk::reports
