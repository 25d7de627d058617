#include "calc/panel.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/evaluation.h"
#include "eval_fixture.h"
#include "panel_house.h"

namespace vk {
namespace {

using test::MakeEvalDocument;
using test::MakePanelHouse;
using test::RunEvaluation;

constexpr int32_t kBlue = PanelRgb(0, 0, 183);
constexpr int32_t kGreen = PanelRgb(0, 183, 0);
constexpr int32_t kDarkYellow = PanelRgb(183, 165, 0);
constexpr int32_t kDarkRed = PanelRgb(183, 0, 0);
constexpr int32_t kGreyGreen = PanelRgb(74, 108, 74);
constexpr int32_t kGreyYellow = PanelRgb(106, 103, 77);
constexpr int32_t kGreyRed = PanelRgb(106, 77, 77);
constexpr int32_t kNoBackground = -1;

void Expect(const Document& d, int control, const std::string& text, int32_t color,
            int32_t background = kNoBackground) {
  const PanelItem& item = d.results.Panel[control];
  const std::string name(PanelControlName(control));
  EXPECT_EQ(std::string(item.text), text) << name;
  EXPECT_EQ(item.color, color) << name;
  if (background == kNoBackground) {
    EXPECT_EQ(item.hasBackground, 0) << name;
  } else {
    EXPECT_EQ(item.hasBackground, 1) << name;
    EXPECT_EQ(item.background, background) << name;
  }
}

TEST(PanelColours, AreWindowsColourValues) {
  EXPECT_EQ(PanelBlack, 0x000000);
  EXPECT_EQ(PanelRed, 0x0000FF);
  EXPECT_EQ(PanelLime, 0x00FF00);
  EXPECT_EQ(PanelYellow, 0x00FFFF);
  EXPECT_EQ(PanelRgb(246, 142, 86), 0x568EF6);
}

TEST(ResultPanel, EccentricityMode) {
  auto d = MakePanelHouse(0);
  RunEvaluation(*d);

  // Floor: 2F fails in X with 0.49 (n = 490 / 100 = 4, background entry 6);
  // the storey shown, 1F, does not fail.
  Expect(*d, PC_Pkoumen, "剛床", PanelLime);
  Expect(*d, PC_Lqflag, "NG ", PanelRed);
  Expect(*d, PC_Lqflag2, "", PanelBlack, PanelBtnFace);
  Expect(*d, PC_Lqflag3, "2FX", PanelBlack, PanelRgb(246, 142, 86));
  Expect(*d, PC_Lqflag4, "", PanelBlack, PanelBtnFace);

  // Scores (dK 0.9, D 0):
  // 1F X: E 1.0 (Re 0.1): 120 × 0.9 / 100 = 1.08, rank 1, storey shown.
  Expect(*d, PC_L1hyox, "  1.08", kGreen);
  // 1F Y: E = 1/(3.33 × 0.2 + 0.5) = 1/1.166: 90 × 0.857633 × 0.9 / 100 = 0.6947 → 0.69, rank 3.
  Expect(*d, PC_L1hyoy, "  0.69", kDarkRed);
  // 2F X: 80 × 0.9 / 50 = 1.44, rank 1, greyed.
  Expect(*d, PC_L2hyox, "  1.44", kGreyGreen);
  // 2F Y: Re 0.35, mean 1.0: k = 1.6655, E = 2.95 / 4.9965 = 0.590413;
  // 60 × 0.590413 × 0.9 / 50 = 0.6376 → 0.63, rank 3, greyed.
  Expect(*d, PC_L2hyoy, "  0.63", kGreyRed);
  // 3F is above the top storey: 0.00.
  Expect(*d, PC_L3hyox, "  0.00", kGreyRed);
  Expect(*d, PC_L3hyoy, "  0.00", kGreyRed);

  // Eccentricity ratios of case 0.
  Expect(*d, PC_L1henx, "  0.10", kGreen);
  Expect(*d, PC_L1heny, "  0.20", kDarkYellow);
  Expect(*d, PC_L2henx, "  0.05", kGreyGreen);
  Expect(*d, PC_L2heny, "  0.35", kGreyRed);
  Expect(*d, PC_L3henx, "  0.00", kGreyGreen);
  Expect(*d, PC_L3heny, "  0.00", kGreyGreen);
  Expect(*d, PC_Label4, "偏心率", PanelBlack);
  Expect(*d, PC_Label12, "偏心率", PanelBlack);
  Expect(*d, PC_Label19, "偏心率", PanelBlack);

  // Fill ratios: 12/10, 5/4, 0; 9/10, 3/4, 0.
  Expect(*d, PC_Ljuusokux1, " 1.200", PanelBlack);
  Expect(*d, PC_Ljuusokux2, " 1.250", PanelBlack);
  Expect(*d, PC_Ljuusokux3, " 0.000", PanelBlack);
  Expect(*d, PC_Ljuusokuy1, " 0.900", PanelBlack);
  Expect(*d, PC_Ljuusokuy2, " 0.750", PanelBlack);
  Expect(*d, PC_Ljuusokuy3, " 0.000", PanelBlack);
  // 1F sides 0.8 / 1.6 (壁率比 0.5) and 1 / 1; 2F requires nothing.
  Expect(*d, PC_Lshibunok, "OK", PanelBlack);

  // 1F shown: both ratios 100 %, every wall exterior.
  Expect(*d, PC_Lhashiracho, "100.00 %", PanelBlack);
  Expect(*d, PC_Lkabecho, "100.00 %", PanelBlack);
  Expect(*d, PC_Lkabewariai, "  0.00 %", PanelBlack);
}

TEST(ResultPanel, SecondStoreyShown) {
  auto d = MakePanelHouse(0);
  d->view.EditStorey = 1;
  RunEvaluation(*d);
  Expect(*d, PC_Pkoumen, "柔床", PanelYellow);
  Expect(*d, PC_L1hyox, "  1.08", kGreyGreen);
  Expect(*d, PC_L1hyoy, "  0.69", kGreyRed);
  Expect(*d, PC_L2hyox, "  1.44", kGreen);
  Expect(*d, PC_L2hyoy, "  0.63", kDarkRed);
  Expect(*d, PC_L1heny, "  0.20", kGreyYellow);
  Expect(*d, PC_L2heny, "  0.35", kDarkRed);
  // Columns: (0,0) and (4,0) stand on columns, (2,2) only over a floor: 2/3.
  Expect(*d, PC_Lhashiracho, " 66.67 %", PanelBlack);
  // Walls: 4 m and 2 m of 10 m stand on walls of 1F, two of them on grid line 0.
  Expect(*d, PC_Lkabecho, " 60.00 %", PanelBlack);
  Expect(*d, PC_Lkabewariai, "  0.00 %", PanelBlack);
}

TEST(ResultPanel, SnowCase) {
  auto d = MakePanelHouse(0);
  d->view.SnowCase = 1;
  RunEvaluation(*d);
  // 1F X: E(0.16) = 1/1.0328: 130 × 0.968242 × 0.9 / 120 = 0.9440 → 0.94, rank 2.
  Expect(*d, PC_L1hyox, "  0.94", kDarkYellow);
  // 1F Y: 100 × 0.857633 × 0.9 / 120 = 0.6432 → 0.64, rank 3.
  Expect(*d, PC_L1hyoy, "  0.64", kDarkRed);
  // 2F X: 80 × 0.9 / 60 = 1.20; Y: 60 × 0.590413 × 0.9 / 60 = 0.5314 → 0.53.
  Expect(*d, PC_L2hyox, "  1.20", kGreyGreen);
  Expect(*d, PC_L2hyoy, "  0.53", kGreyRed);
  // The snow eccentricity ratio of 1F X.
  Expect(*d, PC_L1henx, "  0.16", kDarkYellow);
  Expect(*d, PC_L1heny, "  0.20", kDarkYellow);
  Expect(*d, PC_L2heny, "  0.35", kGreyRed);
  // Nothing else depends on the snow case.
  Expect(*d, PC_Lqflag3, "2FX", PanelBlack, PanelRgb(246, 142, 86));
  Expect(*d, PC_Ljuusokux1, " 1.200", PanelBlack);
}

TEST(ResultPanel, FourDivisionMode) {
  auto d = MakePanelHouse(1);
  RunEvaluation(*d);
  // 1F: mean 0 → floor class Ⅲ; X sides 0.4 / 1.0: EⅢ = 1.4 / 2.5 = 0.56;
  // 120 × 0.56 × 0.9 / 100 = 0.6048 → 0.60; Y sides satisfied: 90 × 0.9 / 100 = 0.81.
  Expect(*d, PC_L1hyox, "  0.60", kDarkRed);
  Expect(*d, PC_L1hyoy, "  0.81", kDarkYellow);
  // 2F: mean 1.0 → class Ⅰ; Y sides 0.4 / 0.8 → EⅠ = 1.0: 60 × 0.9 / 50 = 1.08.
  Expect(*d, PC_L2hyox, "  1.44", kGreyGreen);
  Expect(*d, PC_L2hyoy, "  1.08", kGreyGreen);
  for (int control : {PC_L1henx, PC_L1heny, PC_L2henx, PC_L2heny, PC_L3henx, PC_L3heny})
    Expect(*d, control, "  -.--", PanelBlack);
  for (int control : {PC_Label4, PC_Label12, PC_Label19})
    Expect(*d, control, "４分割法", PanelBlack);
  Expect(*d, PC_Lqflag, "NG ", PanelRed);
  Expect(*d, PC_Lshibunok, "OK", PanelBlack);

  // Snow: 1F X 130 × 0.56 × 0.9 / 120 = 0.546 → 0.54; Y 100 × 0.9 / 120 = 0.75;
  // 2F X 80 × 0.9 / 60 = 1.2, Y 60 × 0.9 / 60 = 0.9.
  d->view.SnowCase = 1;
  RunEvaluation(*d);
  Expect(*d, PC_L1hyox, "  0.54", kDarkRed);
  Expect(*d, PC_L1hyoy, "  0.75", kDarkYellow);
  Expect(*d, PC_L2hyox, "  1.20", kGreyGreen);
  Expect(*d, PC_L2hyoy, "  0.90", kGreyYellow);
  Expect(*d, PC_L1henx, "  -.--", PanelBlack);

  // A 2F side that requires walls but has none fails the check.
  d->results.HitsuyouKaberyou[1][0][1] = 5.0;
  RunEvaluation(*d);
  Expect(*d, PC_Lshibunok, "NG", PanelBlack);
}

TEST(ResultPanel, FourDivisionSideFullByHandIsOK) {
  // 1F north band of 7.28 × 2 m needs 7.28 × 2 × 0.15 = 2.184 m and holds a
  // wall from grid position 90.0 to 92.184 at 1.0: its ratio is 1, so the
  // pair passes with a 壁率比 of 1/3 (the other side holds three times its
  // need). A millimetre less and the pair fails.
  for (const double end : {92.184, 92.183}) {
    auto d = MakePanelHouse(1);
    Results& r = d->results;
    const double need = 7.28 * 2 * 0.15;
    r.SonzaiKaberyouRegion[0][0][0] = (end - 90.0) * 1.0;
    r.SonzaiKaberyouRegion[1][0][0] = 3 * need;
    r.HitsuyouKaberyou[1][0][0] = r.HitsuyouKaberyou[2][0][0] = need;
    RunEvaluation(*d);
    Expect(*d, PC_Lshibunok, end == 92.184 ? "OK" : "NG", PanelBlack);
  }
}

TEST(ResultPanel, NoFloorFailure) {
  auto d = MakePanelHouse(0);
  for (int c = 0; c < 5; ++c) d->results.LineForce[0][0][1][0][c] = 1.0;  // 7.84 / 1 passes
  for (int c = 0; c < 5; ++c) d->results.LineForce[0][0][0][0][c] = 1.0;
  RunEvaluation(*d);
  Expect(*d, PC_Lqflag, "OK", PanelBlack);
  Expect(*d, PC_Pkoumen, "剛床", PanelLime);
  for (int control : {PC_Lqflag2, PC_Lqflag3, PC_Lqflag4})
    Expect(*d, control, "", PanelBlack, PanelBtnFace);
}

TEST(ResultPanel, FloorLabelShadesByTheSmallestFailingRatio) {
  struct Case {
    double demand;  // on Y line 0 of 2F, capacity 1.0 × 4 m × 1.96 = 7.84 kN
    int scale;      // RatioColorScale entry
  };
  // 7.84/16 = 0.49 → n 4 → 6; 7.84/8 = 0.98 → n 9 → 1; 7.84/156.8 = 0.05 → n 0 → 10.
  for (const Case& c : {Case{16.0, 6}, Case{8.0, 1}, Case{156.8, 10}}) {
    auto d = MakePanelHouse(0);
    for (int k = 0; k < 5; ++k)
      d->results.LineForce[0][0][1][0][k] = d->results.LineForce[0][0][0][0][k] = c.demand;
    RunEvaluation(*d);
    static constexpr int32_t kScale[12] = {
        PanelRgb(255, 255, 255), PanelRgb(109, 207, 246), PanelRgb(130, 202, 156),
        PanelRgb(206, 255, 153), PanelRgb(255, 242, 0),   PanelRgb(254, 211, 133),
        PanelRgb(246, 142, 86),  PanelRgb(244, 154, 193), PanelRgb(236, 0, 140),
        PanelRgb(237, 28, 36),   PanelRgb(128, 28, 255),  PanelRgb(150, 150, 150)};
    Expect(*d, PC_Lqflag3, "2FX", PanelBlack, kScale[c.scale]);
  }
}

TEST(ResultPanel, BothDirectionsFailing) {
  auto d = MakePanelHouse(0);
  // 1F gets its own demands along both directions without capacity.
  for (int c = 0; c < 5; ++c) {
    d->results.LineForce[0][0][0][0][c] = 20.0;
    d->results.LineForce[1][0][0][0][c] = 3.0;
  }
  RunEvaluation(*d);
  // Ratios 0: n = 0, background entry 10.
  Expect(*d, PC_Lqflag2, "1FXY", PanelBlack, PanelRgb(128, 28, 255));
  Expect(*d, PC_Pkoumen, "柔床", PanelYellow);
}

TEST(ResultPanel, LargestEccentricityWithDirectionalBraces) {
  auto d = MakePanelHouse(0);
  d->settings.SujikaiDirMode = 1;
  d->results.HenshinRitsuX[0][0][3] = 0.31;
  d->results.HenshinRitsuSnowY[0][0][2] = 0.5;
  RunEvaluation(*d);
  Expect(*d, PC_L1henx, "  0.31", kDarkRed);
  Expect(*d, PC_L1heny, "  0.20", kDarkYellow);
  d->view.SnowCase = 1;
  RunEvaluation(*d);
  Expect(*d, PC_L1henx, "  0.16", kDarkYellow);
  Expect(*d, PC_L1heny, "  0.50", kDarkRed);
}

TEST(ResultPanel, ScoreColoursByRank) {
  // Blue for rank 0 on the storey shown: 1F X of 1.5 and more.
  auto d = MakePanelHouse(0);
  for (int c = 0; c < 5; ++c) d->results.TairyokuSumX[0][0][c] = 200.0;  // 200 × 0.9 / 100 = 1.8
  RunEvaluation(*d);
  Expect(*d, PC_L1hyox, "  1.80", kBlue);
}

TEST(ResultPanel, LnflagIsLeftToTheColumnStep) {
  auto d = MakePanelHouse(0);
  SetPanelText(d->results.Panel[PC_Lnflag], "OK");
  RunEvaluation(*d);
  EXPECT_STREQ(d->results.Panel[PC_Lnflag].text, "OK");
}

TEST(ResultPanel, ClearingEmptiesEverything) {
  auto d = MakePanelHouse(0);
  RunEvaluation(*d);
  ClearEvaluationResults(d->results);
  for (int i = 0; i < PanelControlCount; ++i) EXPECT_STREQ(d->results.Panel[i].text, "") << i;
  EXPECT_EQ(d->results.YukaAxisNG[0][0][1][0][0], -1);
  EXPECT_EQ(d->results.HyoutenX[0][0][0], 0.0);
  EXPECT_EQ(d->results.Chokka[0].KabeChokka, 100.0);
}

TEST(PanelText, CutAtACharacterBoundary) {
  PanelItem item{};
  std::string text;
  for (int i = 0; i < 30; ++i) text += "壁";  // 90 bytes
  SetPanelText(item, text);
  EXPECT_EQ(std::string(item.text).size(), 63u);  // 21 whole characters
  SetPanelText(item, "a" + text);
  EXPECT_EQ(std::string(item.text).size(), 61u);  // "a" and 20 whole characters
  SetPanelText(item, "OK");
  EXPECT_STREQ(item.text, "OK");
}

TEST(PanelText, ControlNames) {
  EXPECT_EQ(PanelControlName(PC_Pkoumen), "Pkoumen");
  EXPECT_EQ(PanelControlName(PC_L3heny), "L3heny");
  EXPECT_EQ(PanelControlName(PC_Label19), "Label19");
  EXPECT_EQ(PanelControlName(PC_Lnflag), "Lnflag");
  EXPECT_EQ(PanelControlName(PC_Lkabewariai), "Lkabewariai");
  EXPECT_EQ(PanelControlName(PanelControlCount), "");
}

}  // namespace
}  // namespace vk
