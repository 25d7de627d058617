// The summary sheet and its deterioration page: verdicts and score cuts,
// the result table at its positions at the preview and a printer scale,
// the snow lines, the governing variant, the building texts, and the
// second page under 一般診断法.
#include "reports/houkoku.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

#include "model/text.h"
#include "reports/page_reader.h"
#include "reports/score_values.h"
#include "support/house.h"
#include "support/module_values.h"

namespace vk::reports {
namespace {

using test::At;
using test::kFitPrinterScale;
using test::PreviewLaidOut;
using test::PrintPages;
using test::TextAt;

TEST(HyoutenRank, BandsAndVerdictTexts) {
  const struct {
    double score;
    int rank;
  } cases[] = {{2.0, 0},    {1.5, 0}, {1.4999, 1}, {1.0, 1},  {0.9999, 2},      {0.7, 2},
               {0.6999, 3}, {0.0, 3}, {-0.001, 4}, {-5.0, 4}, {std::nan(""), 4}};
  for (const auto& c : cases) EXPECT_EQ(HyoutenRank(c.score), c.rank) << c.score;
  // Scores at a limit by hand, computed from a run of grid modules a hair
  // below it, take the better verdict; a millimetre below, the worse.
  for (const auto& c : {std::pair{1.5, 0}, std::pair{1.0, 1}, std::pair{0.7, 2}}) {
    EXPECT_EQ(HyoutenRank(vk::test::HairBelow(c.first)), c.second) << c.first;
    EXPECT_EQ(HyoutenRank(vk::test::MillimetreBelow(c.first)), c.second + 1) << c.first;
  }

  const VerdictTexts& v2012 = HyoutenVerdictTexts(0);
  EXPECT_EQ(v2012[0], u"倒壊しない");
  EXPECT_EQ(v2012[1], u"一応倒壊しない");
  EXPECT_EQ(v2012[2], u"倒壊する可能性がある");
  EXPECT_EQ(v2012[3], u"倒壊する可能性が高い");
  EXPECT_EQ(v2012[4], u" ");
  EXPECT_EQ(HyoutenVerdictTexts(1)[1], u"倒壊する可能性が低い");
  EXPECT_EQ(HyoutenVerdictTexts(2)[1], u"一応倒壊しない");
}

// A two-storey 現況 whose results are set by hand.
class SummarySheet : public ::testing::Test {
 protected:
  void SetUp() override {
    d->model.TopStorey[0] = 1;
    Results& r = d->results;
    r.HitsuyouTairyoku[0][0][0] = 20.0;
    r.HitsuyouTairyoku[0][0][1] = 8.0;
    r.TairyokuSumX[0][0][0] = 25.0;
    r.TairyokuSumY[0][0][0] = 19.5;
    r.FsFactorX[0][0][0] = 1.0;
    r.HaichiFactorX[0][0][0] = 0.8;
    r.HoyuTairyokuX[0][0][0] = 20.0;
    r.HyoutenX[0][0][0] = 1.0;     // prints 1.000, verdict 1
    r.HyoutenY[0][0][0] = 0.9999;  // prints 0.999, verdict 2
    r.HyoutenX[0][1][0] = 1.2349;  // prints 1.234
    r.HyoutenY[0][1][0] = 1.5;     // verdict 0
    r.Hyouten[0][0] = 0.9999;      // overall 0.99, verdict 2
    r.TanpenFactor[0][0] = 1.0;
    r.TanpenFactor[0][1] = 1.13;
    r.ShindanYukamen[0][0] = 39.7488;
  }
  std::unique_ptr<Document> d = NewDocument();
};

// y of the value line of result row `row` (0 = 3階 X ... 5 = 1階 Y).
double RowY(int row, double offset = 1.25) { return 225 + 8.5 * row + offset; }

TEST_F(SummarySheet, ResultRowsAtPreviewAndPrinterScale) {
  const test::LaidOut preview = PreviewLaidOut(RenderReportHoukoku, *d, 1);
  EXPECT_EQ(preview.result, 0);  // one page
  const test::LaidOut printed = PrintPages(RenderReportHoukoku, *d, kFitPrinterScale);
  ASSERT_EQ(printed.pages.size(), 1u);
  // The 1階 X score, worked out by hand: 156 mm x 10.2 = 1591.2, 260.25 mm
  // x 10.2 = 2654.55; at the printer 156 x 22.4409... = 3500.8 and 5840.3.
  EXPECT_EQ(TextAt(preview.pages[0], {1591, 2654}), "1.000");
  EXPECT_EQ(TextAt(printed.pages[0], {3500, 5840}), "1.000");

  for (const auto& [page, scale] :
       {std::pair{&preview.pages[0], 10.2}, std::pair{&printed.pages[0], kFitPrinterScale}}) {
    auto at = [&](double x, double y) { return TextAt(*page, At(scale, x, y)); };
    // 1階 X: strength Qr x D + Qu, factors, Pd, Qr, score and verdict.
    EXPECT_EQ(at(46, RowY(4)), "  25.000");
    EXPECT_EQ(at(68, RowY(4)), "1.000");
    EXPECT_EQ(at(80, RowY(4)), "0.800");
    EXPECT_EQ(at(121, RowY(4)), "  20.000");
    EXPECT_EQ(at(138, RowY(4)), "  20.000");
    EXPECT_EQ(at(167, RowY(4)), "一応倒壊しない");
    EXPECT_EQ(at(156, RowY(5)), "0.999");
    EXPECT_EQ(at(167, RowY(5)), "倒壊する可能性がある");
    EXPECT_EQ(at(46, RowY(5)), "  19.500");
    EXPECT_EQ(at(156, RowY(2)), "1.234");
    EXPECT_EQ(at(167, RowY(3)), "倒壊しない");
    // No 3階 rows in a two-storey plan; the labels of the others.
    EXPECT_EQ(at(156, RowY(0)), "");
    EXPECT_EQ(at(25, 231.5), "");
    EXPECT_EQ(at(25, 248.5), "２階");
    EXPECT_EQ(at(25, 265.5), "１階");
    EXPECT_EQ(at(37, RowY(4, 2.5)), "Ｘ");
    // The overall score is cut to two decimals; the verdict from the value.
    EXPECT_EQ(at(154.25, 284.25), " 0.99");
    EXPECT_EQ(at(167, 284.5), "倒壊する可能性がある");
    // Required strength, shape factor and floor areas.
    EXPECT_EQ(at(155, 195), "  20.000 kN");
    EXPECT_EQ(at(155, 189), "   8.000 kN");
    EXPECT_EQ(at(121, 189), "  1.130");
    EXPECT_EQ(at(135, 86), "１階＝1.00");
    EXPECT_EQ(at(108, 147), "  39.749 ㎡");
    EXPECT_EQ(at(37, 135), "");  // no ３階床面積 row
    EXPECT_EQ(at(43, 203), "");  // no snow note
  }
  // Result values use the 3.5 mm font without snow, verdicts 2.5 mm.
  const auto* score = test::OpAt(printed.pages[0], At(kFitPrinterScale, 156, RowY(4)));
  ASSERT_NE(score, nullptr);
  EXPECT_EQ(score->font.height, DeviceUnits(3.5, kFitPrinterScale));
  const auto* verdict = test::OpAt(printed.pages[0], At(kFitPrinterScale, 167, RowY(4)));
  ASSERT_NE(verdict, nullptr);
  EXPECT_EQ(verdict->font.height, DeviceUnits(2.5, kFitPrinterScale));
  EXPECT_EQ(verdict->font.width, DeviceUnits(1.25, kFitPrinterScale));
}

TEST_F(SummarySheet, SnowAddsASecondLineAndTheOverallTakesTheSmaller) {
  d->settings.SnowLoad = 0.52;
  Results& r = d->results;
  r.HitsuyouTairyokuSnow[0][0][0] = 26.0;
  r.HyoutenSnowX[0][0][0] = 0.5;
  r.HyoutenSnow[0][0] = 0.5;
  const auto page = PreviewLaidOut(RenderReportHoukoku, *d, 1).pages[0];
  auto at = [&](double x, double y) { return TextAt(page, At(10.2, x, y)); };
  EXPECT_EQ(at(156, RowY(4, 1.5)), "1.000");
  EXPECT_EQ(at(156, RowY(4, 5.0)), "0.500");
  EXPECT_EQ(at(167, RowY(4, 5.0)), "倒壊する可能性が高い");
  EXPECT_EQ(at(138, RowY(4, 5.0)), "  26.000");
  EXPECT_EQ(at(154.25, 284.25), " 0.50");
  EXPECT_EQ(at(167, 284.5), "倒壊する可能性が高い");
  EXPECT_EQ(at(43, 203), "（上段：雪なし時、下段：積雪時）");
  EXPECT_EQ(at(135, 66), "   2.0 ｍ");
  EXPECT_EQ(at(175, 195), "( 26.000 kN)");
  const auto* op = test::OpAt(page, At(10.2, 156, RowY(4, 1.5)));
  ASSERT_NE(op, nullptr);
  EXPECT_EQ(op->font.height, 25);  // 2.5 mm
}

TEST_F(SummarySheet, GoverningVariantChoosesTheLoadCase) {
  d->settings.SujikaiDirMode = 1;
  Results& r = d->results;
  r.HyoutenWorst.X[0][0] = 5;  // storey case 2 on the first storey
  r.TairyokuSumX[0][0][2] = 30.0;
  r.HyoutenX[0][0][5] = 0.75;
  r.HyoutenWorst.Overall[0] = 5;
  r.Hyouten[0][5] = 0.75;
  const auto page = PreviewLaidOut(RenderReportHoukoku, *d, 1).pages[0];
  auto at = [&](double x, double y) { return TextAt(page, At(10.2, x, y)); };
  EXPECT_EQ(at(46, RowY(4)), "  30.000");
  EXPECT_EQ(at(156, RowY(4)), "0.750");
  EXPECT_EQ(at(154.25, 284.25), " 0.75");
  EXPECT_EQ(at(165, 129), "考慮する");
}

// The texts the user types keep to their cells: the building name (54 to
// 102 mm, clear of the 構法 label at 105 mm), the address (54 mm to the
// form's edge at 196 mm), the use and the designer (135 to 196 mm). A short
// text prints as it is, a longer one narrower (never below half width),
// and what still does not fit is cut with "…", a name's 邸 kept after it.
TEST_F(SummarySheet, LongTextsKeepToTheirCells) {
  struct Case {
    const char* field;
    std::u16string text;
    bool tei;
    bool narrower, cut;
  };
  const std::u16string longest(79, u'邸');
  const Case cases[] = {
      {"name", u"山田", false, false, false},
      {"name", u"山田", true, false, false},
      {"name", u"山田太郎様の二階建て住宅の耐震", false, true, false},
      {"name", u"山田太郎様の二階建て住宅の耐震診断および補強計画（第二案）について", false, true, true},
      {"name", longest, true, true, true},
      {"address", u"東京都千代田区", false, false, false},
      {"address", u"北海道札幌市中央区北一条西二丁目一番地　札幌市役所本庁舎別館の北隣の敷地（旧北海道庁赤れんが庁舎の向かい）", false, true, false},
      {"address", longest, false, true, false},  // the longest address fits at half width
      {"use", longest, false, true, true},
      {"designer", u"株式会社　山田設計事務所", false, false, false},
      {"designer", longest, false, true, true},
  };
  struct Field {
    double x, y, right;
    char16_t* dest;
  };
  Settings& st = d->settings;
  auto field = [&](const std::string& f) {
    if (f == "name") return Field{54, 34, 102, st.TatemonoMei};
    if (f == "address") return Field{54, 40, 196, st.ShozaChiban};
    if (f == "use") return Field{135, 46, 196, st.HijuutakuYouto};
    return Field{135, 52, 196, st.Sekkeisha};
  };
  st.HijuutakuFlag = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + Utf8FromU16(c.text));
    const Field f = field(c.field);
    CopyText(f.dest, 80, c.text);
    st.TeiSuffix = c.tei ? 1 : 0;
    const std::u16string tail = c.tei ? u" 邸" : u"";
    for (const double scale : {10.2, kFitPrinterScale}) {
      const test::LaidOut out = scale == 10.2 ? PreviewLaidOut(RenderReportHoukoku, *d, 1)
                                              : PrintPages(RenderReportHoukoku, *d, scale);
      const auto* op = test::OpAt(out.pages[0], At(scale, f.x, f.y));
      ASSERT_NE(op, nullptr);
      const int normal = DeviceUnits(1.75, scale);
      EXPECT_EQ(op->font.width < normal, c.narrower);
      EXPECT_GE(op->font.width, normal / 2);
      if (c.cut) {
        // A leading part of the text, the mark, then the tail.
        const std::u16string mark = u"…" + tail;
        ASSERT_GT(op->text.size(), mark.size());
        EXPECT_EQ(op->text.substr(op->text.size() - mark.size()), mark);
        const std::u16string head = op->text.substr(0, op->text.size() - mark.size());
        EXPECT_EQ(c.text.substr(0, head.size()), head);
        EXPECT_GT(head.size(), 5u) << "as much of the text as the cell holds";
      } else {
        EXPECT_EQ(op->text, c.text + tail);
      }
      static platform::FixedPitchMetrics metrics;
      EXPECT_FALSE(op->clipped);
      EXPECT_LE(op->pts[0].x + metrics.TextWidth(op->font, op->text), DeviceUnits(f.right, scale));
      // The 構法 label stands where it stood.
      EXPECT_EQ(test::TextAt(out.pages[0], At(scale, 105, 34)), "構法");
    }
    CopyText(f.dest, 80, u"");
  }
}

TEST_F(SummarySheet, NegativeAndMixedStructureScoresGetABlankVerdict) {
  Results& r = d->results;
  r.HyoutenX[0][1][0] = -0.2;
  d->settings.Konkouzou = 1;
  r.HyoutenX[0][0][0] = 0.0;
  const auto page = PreviewLaidOut(RenderReportHoukoku, *d, 1).pages[0];
  auto at = [&](double x, double y) { return TextAt(page, At(10.2, x, y)); };
  EXPECT_EQ(at(156, RowY(2)), "-0.200");
  EXPECT_EQ(at(167, RowY(2)), " ");
  EXPECT_EQ(at(167, RowY(4)), " ");      // 0 on the first storey of a mixed structure
  EXPECT_EQ(at(156, RowY(4)), "0.000");  // a zero score never reads -0.000
  EXPECT_EQ(at(54, 92), "   1.20");
}

TEST_F(SummarySheet, ThreeAndOneStoreyPlans) {
  d->model.TopStorey[0] = 2;
  d->results.TanpenFactor[0][2] = 1.0;
  d->results.HyoutenY[0][2][0] = 1.1;
  auto page = PreviewLaidOut(RenderReportHoukoku, *d, 1).pages[0];
  auto at = [&](double x, double y) { return TextAt(page, At(10.2, x, y)); };
  EXPECT_EQ(at(135, 86), "１階＝1.00,２階＝1.13");
  EXPECT_EQ(at(25, 231.5), "３階");
  EXPECT_EQ(at(156, RowY(1)), "1.100");  // exact at three decimals: unchanged
  EXPECT_EQ(at(25, 183), "３階");
  EXPECT_EQ(at(37, 135), "３階床面積");

  d->model.TopStorey[0] = 0;
  page = PreviewLaidOut(RenderReportHoukoku, *d, 1).pages[0];
  EXPECT_EQ(at(135, 86), "");
  EXPECT_EQ(at(25, 248.5), "");
  EXPECT_EQ(at(156, RowY(2)), "");
  EXPECT_EQ(at(37, 141), "");
  EXPECT_EQ(at(155, 189), "");
  EXPECT_EQ(at(156, RowY(4)), "1.000");
}

TEST_F(SummarySheet, EditionsMethodsAndBuildingTexts) {
  Settings& st = d->settings;
  CopyText(st.TatemonoMei, u"山田");
  st.Kaiteiban = 1;
  CopyText(st.ShunkouDate[0], u"5 3");
  CopyText(st.ShunkouMonth[0], u"4");
  st.HenshinOptions = 2;
  auto page = PreviewLaidOut(RenderReportHoukoku, *d, 1).pages[0];
  auto at = [&](double x, double y) { return TextAt(page, At(10.2, x, y)); };
  EXPECT_EQ(at(140, 21), "Vorkelan2025");
  EXPECT_EQ(at(167, RowY(4)), "倒壊する可能性が低い");
  EXPECT_EQ(at(54, 34), "山田 邸");
  EXPECT_EQ(at(54, 46), "  令和    3 年    4 月");
  EXPECT_EQ(at(165, 147), "偏心率＝99.99");
  EXPECT_EQ(at(72, 13), "「精密診断法１」による診断");
  EXPECT_EQ(at(70, 117), "一般診断法による劣化度（建物全体）は考慮しない");
  EXPECT_EQ(at(102, RowY(4, 2.5)), "");

  st.Kaiteiban = 2;
  st.TeiSuffix = 0;
  CopyText(st.ShunkouDate[0], u"x12");
  st.ShunkouFumei[0] = 1;
  st.ShindanHou = 3;
  st.ShinRekkado = 85;
  page = PreviewLaidOut(RenderReportHoukoku, *d, 1).pages[0];
  EXPECT_EQ(at(140, 21), "");
  EXPECT_EQ(at(54, 34), "山田");
  EXPECT_EQ(at(54, 46), "  \u3000\u3000      年    4 月 頃");
  EXPECT_EQ(at(72, 13), "「一般診断法」に準ずる検証");
  EXPECT_EQ(at(70, 117), "一般診断法に準じた方法における劣化度による低減係数＝ 0.850");
  EXPECT_EQ(at(102, RowY(4, 2.5)), "   0.850");
  EXPECT_EQ(at(102, RowY(2, 2.5)), "   0.850");
}

TEST_F(SummarySheet, JointClassesAndBraceEnds) {
  auto page = PreviewLaidOut(RenderReportHoukoku, *d, 1).pages[0];
  auto at = [&](double x, double y) { return TextAt(page, At(10.2, x, y)); };
  EXPECT_EQ(at(54, 98), "");
  EXPECT_EQ(at(135, 98), "筋カイ無し（不明）");

  vk::test::AddKabe(*d, 0, 0, 0, 0, 2, 0).braceKind = 3;  // nailed
  KabeRec& fixed = vk::test::AddKabe(*d, 0, 1, 0, 0, 0, 2);
  fixed.braceKind = 5;
  fixed.braceEnd = 2;
  vk::test::AddKabe(*d, 0, 1, 2, 0, 2, 2).braceKind = 2;  // steel: no wooden brace
  d->results.KabeProp[0][0][0][0].SetsuClass = 2;
  d->results.KabeProp[0][1][0][0].SetsuClass = 0;
  d->results.KabeProp[0][1][1][0].SetsuClass = 7;  // a hardware row: no class
  page = PreviewLaidOut(RenderReportHoukoku, *d, 1).pages[0];
  EXPECT_EQ(at(54, 98), " Ⅰ  Ⅲ ");
  EXPECT_EQ(at(135, 98), "金物 無し\u3000金物 有り\u3000");
}

TEST_F(SummarySheet, IppanAddsTheDeteriorationPage) {
  Settings& st = d->settings;
  st.ShindanHou = 2;
  for (int i = 0; i < RekkaItemCount; ++i)
    st.RekkaExist[i] = st.RekkaPoints[i] = st.RekkaPointsKaishu[i] = 0;
  st.RekkaExist[0] = 2;
  st.RekkaPoints[0] = 1;
  st.RekkaExist[9] = 3;
  st.RekkaPointsKaishu[9] = 1;
  st.RekkaSums[0] = 5;
  st.RekkaSums[1] = 1;
  st.RekkaFactor = 0.8;
  st.RekkaFactorKaishu = 1.0;

  test::LaidOut first = PreviewLaidOut(RenderReportHoukoku, *d, 1);
  EXPECT_EQ(first.result, 1);
  auto at1 = [&](double x, double y) { return TextAt(first.pages[0], At(10.2, x, y)); };
  EXPECT_EQ(at1(72, 13), "「一般診断法」による診断");
  EXPECT_EQ(at1(77, 214), "低減係数");
  EXPECT_EQ(at1(77, RowY(4)), "   0.800");
  EXPECT_EQ(at1(70, 117),
            "存在点数:  5\u3000劣化点数:  1\u3000(1.0 -   1/  5 ＝)\u3000劣化度低減係数＝ 0.800");
  EXPECT_EQ(at1(102, RowY(4, 2.5)), "   0.800");

  for (int n : {2, 3}) {
    test::LaidOut second = PreviewLaidOut(RenderReportHoukoku, *d, n);
    EXPECT_EQ(second.result, 0);
    auto at = [&](double x, double y) { return TextAt(second.pages[0], At(10.2, x, y)); };
    EXPECT_EQ(at(20, 25), "劣化度による低減係数");
    EXPECT_EQ(at(155, 43), "  2         1");   // item 0, two text rows
    EXPECT_EQ(at(155, 133), "  3         0");  // item 9
    EXPECT_EQ(at(155, 160), "  5         1");  // sums
    EXPECT_EQ(at(160, 168), "0.800");
  }
  EXPECT_EQ(PrintPages(RenderReportHoukoku, *d, kFitPrinterScale).pages.size(), 2u);

  // A retrofit plan shows the points left after the retrofit and both factors.
  d->view.PlanMode = 1;
  d->model.TopStorey[1] = 0;
  st.RekkaSums[2] = 5;
  st.RekkaSums[3] = 1;
  const test::LaidOut printed = PrintPages(RenderReportHoukoku, *d, kFitPrinterScale);
  ASSERT_EQ(printed.pages.size(), 2u);
  auto at = [&](int page, double x, double y) {
    return TextAt(printed.pages[page], At(kFitPrinterScale, x, y));
  };
  EXPECT_EQ(at(0, 87, 52), "改修案１");
  EXPECT_EQ(at(0, 70, 111),
            "                                現況調査における劣化度低減係数＝ 0.800");
  EXPECT_EQ(at(0, 102, RowY(4, 2.5)), "   1.000");
  EXPECT_EQ(at(1, 155, 133), "  3         0 ( 1)");
  EXPECT_EQ(at(1, 155, 160), "  5         1 ( 1)");
  EXPECT_EQ(at(1, 160, 168), "0.800 (1.000)");
}

}  // namespace
}  // namespace vk::reports
