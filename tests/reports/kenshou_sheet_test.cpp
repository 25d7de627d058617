// The verification-method result sheet: the score cut, the scores derived
// from their stored parts, the deterioration factor by method, the snow
// case, and the single page whatever page is asked for.
#include "reports/kenshou_sheet.h"

#include <gtest/gtest.h>

#include "model/text.h"
#include "reports/page_reader.h"

namespace vk::reports {
namespace {

using test::At;
using test::kFitPrinterScale;
using test::PreviewLaidOut;
using test::PrintPages;
using test::TextAt;

TEST(KenshouScore, CutAfterTheSecondDecimal) {
  const struct {
    double v;
    const char* text;
  } cases[] = {{1.239, "   1.23"},  {0.999, "   0.99"}, {1.0199999999999998, "   1.02"},
               {1.4999, "   1.49"}, {1.2, "   1.20"},   {0.003, "   0.00"},
               {0.0, "   0.00"},    {-0.3, "  -0.30"},  {12.345, "  12.34"}};
  for (const auto& c : cases) EXPECT_EQ(Utf8FromU16(KenshouScoreText(c.v)), c.text) << c.v;
}

class KenshouSheet : public ::testing::Test {
 protected:
  // The printed rows are 2階 X, 2階 Y, 1階 X, 1階 Y, at y = 88, 95, 102 and 109 mm, so the second
  // storey's scores come first.
  void SetUp() override {
    d->model.TopStorey[0] = 1;
    Results& r = d->results;
    // 1階: X (10 x 0 + 12) x 1.0 / 10 = 1.2; Y (10 x 0.5 + 9) x 0.9 / 10 = 1.26.
    r.HitsuyouTairyoku[0][0][0] = 10.0;
    r.TairyokuSumX[0][0][0] = 12.0;
    r.HaichiFactorX[0][0][0] = 1.0;
    r.KaikouFactorY[0][0] = 0.5;
    r.TairyokuSumY[0][0][0] = 9.0;
    r.HaichiFactorY[0][0][0] = 0.9;
    // 2階: X 4 x 1 / 4 = 1.0, Y 0.999.
    r.HitsuyouTairyoku[0][0][1] = 4.0;
    r.TairyokuSumX[0][1][0] = 4.0;
    r.HaichiFactorX[0][1][0] = 1.0;
    // 3.996 / 4 = 0.999, which the cut prints as 0.99 and not 0.00 or 1.00.
    r.TairyokuSumY[0][1][0] = 3.996;
    r.HaichiFactorY[0][1][0] = 1.0;
    // Neither the stiffness factor nor another variant enters.
    r.FsFactorX[0][0][0] = 0.5;
    r.HaichiFactorX[0][0][3] = 0.1;
    d->settings.SujikaiDirMode = 1;
    // With ShinRekkado 0, methods 2 and 3 print this factor, as the deterioration test shows.
    d->settings.RekkaFactor = 0.9;
  }
  std::unique_ptr<Document> d = NewDocument();
};

TEST_F(KenshouSheet, ScoresAndReducedScoresAtBothScales) {
  d->settings.ShindanHou = 3;
  d->settings.ShinRekkado = 85;
  // Positions are given in millimetres and At turns them into device units at the scale, so the
  // same expectations hold for the 10.2 preview and the fitted printer scale.
  for (const double scale : {10.2, kFitPrinterScale}) {
    const test::LaidOut out = scale == 10.2 ? PreviewLaidOut(RenderReportKenshou, *d, 1)
                                            : PrintPages(RenderReportKenshou, *d, scale);
    ASSERT_EQ(out.pages.size(), 1u);
    EXPECT_EQ(out.result, 0);
    auto at = [&](double x, double y) { return TextAt(out.pages[0], At(scale, x, y)); };
    EXPECT_EQ(at(57, 28), "新耐震木造住宅検証法 結果表");
    EXPECT_EQ(at(95, 98), "   0.85");
    EXPECT_EQ(at(57, 88), "   1.00");
    EXPECT_EQ(at(57, 95), "   0.99");
    EXPECT_EQ(at(57, 102), "   1.20");
    EXPECT_EQ(at(57, 109), "   1.26");
    // The reduced column at x = 166 is each score times the factor 0.85, cut the same way: 1.00 x
    // 0.85 = 0.85.
    EXPECT_EQ(at(166, 88), "   0.85");
    EXPECT_EQ(at(166, 95), "   0.84");   // 0.999 x 0.85 = 0.84915
    EXPECT_EQ(at(166, 102), "   1.02");  // 1.2 x 0.85
    EXPECT_EQ(at(166, 109), "   1.07");  // 1.26 x 0.85 = 1.071
    EXPECT_EQ(at(99, 136), "一応倒壊しない");
    // The snow label stays empty unless the view shows the snow case.
    EXPECT_EQ(at(42, 192), "");
  }
  // Preview page 2 shows the same page and nothing follows.
  const test::LaidOut two = PreviewLaidOut(RenderReportKenshou, *d, 2);
  EXPECT_EQ(two.result, 0);
  EXPECT_EQ(TextAt(two.pages[0], At(10.2, 57, 102)), "   1.20");
}

// Method 1 prints 1.00 and method 2 prints RekkaFactor. Method 3 with ShinRekkado 0 also prints
// RekkaFactor, unless the retrofit plan is shown with KaishuRekkaMode 1, where RekkaFactorKaishu
// is used. A nonzero ShinRekkado of 70 prints 0.70.
TEST_F(KenshouSheet, DeteriorationFactorByMethodAndPlan) {
  Settings& st = d->settings;
  auto dK = [&] {
    return TextAt(PreviewLaidOut(RenderReportKenshou, *d, 1).pages[0], At(10.2, 95, 98));
  };
  st.ShindanHou = 1;
  EXPECT_EQ(dK(), "   1.00");
  st.ShindanHou = 2;
  EXPECT_EQ(dK(), "   0.90");
  st.ShindanHou = 3;
  st.ShinRekkado = 0;
  EXPECT_EQ(dK(), "   0.90");
  st.RekkaFactorKaishu = 0.95;
  d->view.PlanMode = 1;
  EXPECT_EQ(dK(), "   0.90");  // KaishuRekkaMode 0
  st.KaishuRekkaMode = 1;
  EXPECT_EQ(dK(), "   0.95");
  st.ShinRekkado = 70;
  EXPECT_EQ(dK(), "   0.70");
}

// A zero required strength for the second storey prints 0.00 rather than a failed division, and
// the first storey's rows keep their values.
TEST_F(KenshouSheet, OneStoreyPlanShowsZeroForTheSecondStorey) {
  d->model.TopStorey[0] = 0;
  d->results.HitsuyouTairyoku[0][0][1] = 0.0;
  const auto page = PreviewLaidOut(RenderReportKenshou, *d, 1).pages[0];
  EXPECT_EQ(TextAt(page, At(10.2, 57, 88)), "   0.00");
  EXPECT_EQ(TextAt(page, At(10.2, 166, 95)), "   0.00");
  EXPECT_EQ(TextAt(page, At(10.2, 57, 102)), "   1.20");
}

TEST_F(KenshouSheet, SnowScoresOnlyWhenTheSheetShowsSnow) {
  d->settings.SnowLoad = 0.52;
  Results& r = d->results;
  r.HitsuyouTairyokuSnow[0][0][0] = 16.0;
  r.TairyokuSumSnowX[0][0][0] = 12.0;
  r.HaichiFactorSnowX[0][0][0] = 1.0;
  auto page = PreviewLaidOut(RenderReportKenshou, *d, 1).pages[0];
  EXPECT_EQ(TextAt(page, At(10.2, 57, 102)), "   1.20");
  EXPECT_EQ(TextAt(page, At(10.2, 42, 192)), "");
  d->view.SnowCase = 1;
  page = PreviewLaidOut(RenderReportKenshou, *d, 1).pages[0];
  // With SnowCase set, the snow arrays replace the plain ones: 12 x 1.0 / 16 = 0.75.
  EXPECT_EQ(TextAt(page, At(10.2, 57, 102)), "   0.75");  // 12 / 16
  EXPECT_EQ(TextAt(page, At(10.2, 42, 192)), "積雪 2.00ｍ");
}

}  // namespace
}  // namespace vk::reports
