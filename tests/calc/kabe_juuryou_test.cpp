// Wall and gable-end weights, the centre of all masses and the
// building-standard seismic distribution, worked by hand.
#include "calc/kabe_juuryou.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/chain.h"
#include "support/calc_house.h"
#include "support/house.h"
#include "support/recording_ui.h"
#include "support/wall_tables.h"

namespace vk {
namespace {

// Each test starts from a fresh document with a 1.0 grid, required-strength method 0, and plan 0
// set to two storeys of 3.0 and 2.8 m. Kaidaka[0][2] gives the 2.8 m used for walls drawn above
// the top storey. The helpers write results straight into the slots the earlier steps would fill,
// so CalcKabeJuuryouAi runs on its own.
class KabeJuuryouTest : public ::testing::Test {
 protected:
  void SetUp() override {
    doc = test::MakeDocument();
    test::UseGrid(*doc, 1.0);
    d().settings.HitsuyouHouhou = 0;
    d().model.TopStorey[0] = 1;  // two storeys, 3.0 and 2.8 m
    d().model.Kaidaka[0][0] = 3.0;
    d().model.Kaidaka[0][1] = 2.8;
    d().model.Kaidaka[0][2] = 2.8;
    d().grid.ToorishinnOriginX = 0;
    d().grid.ToorishinnOriginY = 10;  // y counts upwards from line 10
  }
  Document& d() { return *doc; }
  Results& r() { return doc->results; }

  // A wall with the length and class the per-wall step left for it.
  KabeRec& Wall(int storey, int x1, int y1, int x2, int y2, int weightClass, double length,
                int kabeClass, int plan = 0) {
    KabeRec& k = test::AddKabe(d(), plan, storey, x1, y1, x2, y2);
    k.weightClass = weightClass;
    // The new wall's index is taken as the last one, so AddKabe must append. Its length and class
    // go into case 0 of its property record, the slot the weight step reads.
    const int i = d().model.Kabe.Count(plan, storey) - 1;
    r().KabeProp[plan][storey][i][0].KabeNagasa = length;
    r().KabeProp[plan][storey][i][0].KabeClass = kabeClass;
    return k;
  }
  YagiriRec& Gable(int storey, int x1, int y1, int x2, int y2, int weightClass, int shape,
                   double slope, double height, int plan = 0) {
    // Value-initialised, so every field not set here is zero. The returned reference points at the
    // stored record, so later edits such as a weight reach the calculation.
    YagiriRec g{};
    g.x1 = x1, g.y1 = y1, g.x2 = x2, g.y2 = y2;
    g.weightClass = weightClass;
    g.shape = shape;
    g.slope = slope;
    g.height = height;
    const int i = d().model.Yagiri.Append(plan, storey, g);
    return d().model.Yagiri.rec[plan][storey][i];
  }
  // Roof and floor weights as the load step leaves them.
  void Floors(int plan, int storey, double w, double wSnow, double cx, double cy) {
    r().YukaJuuryou[plan][storey] = w;
    r().YukaJuuryouSnow[plan][storey] = wSnow;
    // Moments are weight times centre, so the step recovers the centre as moment / weight. The
    // snow set keeps the same centre with its own weight.
    r().YukaJuuryouMomentX[plan][storey] = w * cx;
    r().YukaJuuryouMomentY[plan][storey] = w * cy;
    r().YukaJuuryouMomentSnowX[plan][storey] = wSnow * cx;
    r().YukaJuuryouMomentSnowY[plan][storey] = wSnow * cy;
  }
  // The house of the first test.
  void Build() {
    Wall(0, 0, 0, 2, 0, 0, 2.0, 0);                 // 3.0 × 2 × 600 = 3600 N at (1, 10)
    Wall(1, 0, 4, 0, 6, 1, 2.0, 8);                 // 2.8 × 2 × 950 = 5320 N at (0, 5)
    // Weight class 2 takes its own weight per square metre and its own height in place of the
    // storey height: 2.5 × 3 × 400.
    KabeRec& own = Wall(1, 5, 4, 2, 4, 2, 3.0, 0);  // 2.5 × 3 × 400 = 3000 N at (3.5, 6)
    own.weight = 400;
    own.height = 2.5;
    // Storey 2 lies above TopStorey 1 yet is still weighed: half of its 1680 N goes to storey 1.
    Wall(2, 0, 0, 1, 0, 0, 1.0, 0);  // above the top storey: 2.8 × 1 × 600 = 1680 N at (0.5, 10)
    Gable(1, 0, 4, 4, 4, 1, 0, 0.5, 0.3);  // 片流れ: (4 × 0.5 / 2 + 0.3) × 4 × 600 = 3120 at (2, 6)
    Gable(0, 0, 0, 0, 3, 2, 2, 0, 0.5);  // パラペット: 1000 × 3 × 0.5 = 1500 at (0, 8.5)
    YagiriRec& g =
        Gable(0, 0, 0, 4, 0, 0, 1, 0.5, 0);  // 両流れ, own 200: 0.5 × 4 × 200 = 400 at (2, 10)
    // Set after Gable returns, through the reference to the stored record.
    g.weight = 200;
    Floors(0, 0, 10000, 10000, 4, 5);
    Floors(0, 1, 8000, 12000, 3, 6);
  }

  std::unique_ptr<Document> doc;
  // Messages pile up across runs within one test, which is how a second run is seen adding one
  // more.
  test::RecordingUi ui;
};

TEST_F(KabeJuuryouTest, WallsAndGablesOnTheStoreys) {
  Build();
  CalcKabeJuuryouAi(d(), ui);
  const KabePropRec* w0 = &r().KabeProp[0][0][0][0];
  EXPECT_DOUBLE_EQ(w0->KabeJuuryou, 3600);
  EXPECT_DOUBLE_EQ(w0->KabeChuushinX, 1);
  EXPECT_DOUBLE_EQ(w0->KabeChuushinY, 10);
  EXPECT_DOUBLE_EQ(r().KabeProp[0][1][0][0].KabeJuuryou, 5320);
  EXPECT_DOUBLE_EQ(r().KabeProp[0][1][1][0].KabeJuuryou, 3000);
  EXPECT_DOUBLE_EQ(r().KabeProp[0][1][1][0].KabeChuushinX, 3.5);
  EXPECT_DOUBLE_EQ(r().KabeProp[0][1][1][0].KabeChuushinY, 6);
  EXPECT_NEAR(r().KabeProp[0][2][0][0].KabeJuuryou, 1680, 1e-9);
  // Storey 0: floors 10000 + half of its wall 1800 + half of the storey-1
  // walls 2660 + 1500 + its gables 1500 + 400.
  EXPECT_NEAR(r().YukaJuuryou[0][0], 17860, 1e-9);
  // Storey 1: 8000 + 2660 + 1500 + gable 3120 + half of the storey-2 wall 840.
  EXPECT_NEAR(r().YukaJuuryou[0][1], 16120, 1e-9);
  // The other half of the storey-2 wall stays on storey 2 as its own total.
  EXPECT_NEAR(r().YukaJuuryou[0][2], 840, 1e-9);
  EXPECT_NEAR(r().YukaJuuryouSnow[0][1], 20120, 1e-9);
  // Moments: 40000 + 1800 + 5250 + 800; 24000 + 5250 + 6240 + 420.
  EXPECT_NEAR(r().YukaJuuryouMomentX[0][0], 47850, 1e-9);
  EXPECT_NEAR(r().YukaJuuryouMomentX[0][1], 35910, 1e-9);
  // Storey 0: 50000 + 1800 × 10 + 2660 × 5 + 1500 × 6 + 1500 × 8.5 + 400 × 10 = 107050.
  EXPECT_NEAR(r().YukaJuuryouMomentY[0][0], 107050, 1e-9);
  EXPECT_NEAR(r().YukaJuuryouMomentY[0][1], 97420, 1e-9);
  // Centre of all masses of each storey and those above it.
  EXPECT_NEAR(r().JushinX[0][0], 84180.0 / 34820, 1e-12);
  EXPECT_NEAR(r().JushinY[0][0], 212870.0 / 34820, 1e-12);
  EXPECT_NEAR(r().JushinX[0][1], 36330.0 / 16960, 1e-12);
  EXPECT_NEAR(r().JushinY[0][1], 105820.0 / 16960, 1e-12);
  // Storey 2 alone: 420 / 840.
  EXPECT_NEAR(r().JushinX[0][2], 0.5, 1e-12);
  // Snow: 12000 × 3 + the same walls on storey 1.
  EXPECT_NEAR(r().JushinSnowX[0][1], (36000 + 11910 + 420.0) / (20120 + 840), 1e-12);
}

TEST_F(KabeJuuryouTest, BuildingStandardDistribution) {
  Build();
  CalcKabeJuuryouAi(d(), ui);
  // W: storey 1 16.12 kN, storey 0 17.86 + 16.12 = 33.98 kN.
  EXPECT_NEAR(r().KaiJuuryou[0][1], 16.12, 1e-12);
  EXPECT_NEAR(r().KaiJuuryou[0][0], 33.98, 1e-12);
  // αi is each storey's W over storey 0's W, so storey 0 gets 1.
  const double a1 = 16.12 / 33.98;
  EXPECT_NEAR(r().AlphaI[0][0], 1.0, 1e-12);
  EXPECT_NEAR(r().AlphaI[0][1], a1, 1e-12);
  // H = 5.8, T = 0.174 below Tc 0.6: Rt = 1.
  EXPECT_NEAR(r().TateHeight[0], 5.8, 1e-12);
  // T = 0.03 × H = 0.03 × 5.8, and the fixture's soil gives Tc 0.6.
  EXPECT_NEAR(r().PeriodT[0], 0.174, 1e-12);
  EXPECT_DOUBLE_EQ(r().SoilTc, 0.6);
  EXPECT_DOUBLE_EQ(r().RtFactor[0], 1.0);
  // Ai = 1 + (1/√α − α) × 2T / (1 + 3T), with 2T = 0.348 and 1 + 3T = 1.522.
  const double ai1 = 1 + (1 / std::sqrt(a1) - a1) * 0.348 / 1.522;
  EXPECT_NEAR(r().AiFactor[0][0], 1.0, 1e-12);
  EXPECT_NEAR(r().AiFactor[0][1], ai1, 1e-12);
  // Ci = 0.2 × Rt × Ai with Z 1 and Rt 1, and Qr = Ci × W in kN.
  EXPECT_NEAR(r().CiFactor[0][1], 0.2 * ai1, 1e-12);
  EXPECT_NEAR(r().HitsuyouTairyoku[0][0][0], 0.2 * 33.98, 1e-12);
  EXPECT_NEAR(r().HitsuyouTairyoku[0][0][1], 0.2 * ai1 * 16.12, 1e-12);
  // Snow set: storey 1 20.12 kN, storey 0 37.98 kN.
  const double s1 = 20.12 / 37.98;
  const double si1 = 1 + (1 / std::sqrt(s1) - s1) * 0.348 / 1.522;
  EXPECT_NEAR(r().KaiJuuryouSnow[0][0], 37.98, 1e-12);
  // The snow set repeats the same formula with its own weights, so its αi and Ai differ from the
  // plain set.
  EXPECT_NEAR(r().HitsuyouTairyokuSnow[0][0][1], 0.2 * si1 * 20.12, 1e-12);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(KabeJuuryouTest, RegionSoilAndMixedStructure) {
  Floors(0, 0, 30000, 30000, 0, 0);
  Floors(0, 1, 20000, 20000, 0, 0);
  d().settings.ChiikiZ = 0.8;
  d().settings.Jiban[1] = 1;   // 著しく軟弱な地盤: × 1.5
  d().settings.Konkouzou = 1;  // ＲＣ造: × 1.2, T = 5.8 × (2.8 × 0.01 / 5.8 + 0.02) = 0.144
  CalcKabeJuuryouAi(d(), ui);
  EXPECT_NEAR(r().PeriodT[0], 0.144, 1e-12);
  // With no walls, W is 30 + 20 = 50 kN on storey 0 and 20 kN on storey 1. Here 2T = 0.288 and 1 +
  // 3T = 1.432.
  const double a1 = 20.0 / 50.0;
  const double ai1 = 1 + (1 / std::sqrt(a1) - a1) * 0.288 / 1.432;
  // Qr = Z × C0 × W, then × 1.5 for the soil and × 1.2 for the RC mix; storey 1 also takes its Ai.
  EXPECT_NEAR(r().HitsuyouTairyoku[0][0][0], 0.8 * 0.2 * 50 * 1.5 * 1.2, 1e-12);
  EXPECT_NEAR(r().HitsuyouTairyoku[0][0][1], 0.8 * ai1 * 0.2 * 20 * 1.5 * 1.2, 1e-12);
}

TEST_F(KabeJuuryouTest, VibrationFactorOverThePeriod) {
  // One storey, so H is Kaidaka[0][0] alone and T = 0.03 × that height.
  d().model.TopStorey[0] = 0;
  Floors(0, 0, 10000, 10000, 0, 0);
  struct C {
    int soil;
    double height, rt;
  };
  // Rt is 1 below Tc, 1 − 0.2 (T/Tc − 1)² from Tc up to 2 Tc, and 1.6 Tc / T beyond. At T = 2 Tc
  // both forms give 0.8.
  const C cases[] = {
      {0, 20.0, 0.95},             // T 0.6, Tc 0.4: 1 − 0.2 × 0.5²
      {0, 40.0, 1.6 * 0.4 / 1.2},  // T 1.2 ≥ 2 Tc
      {0, 40.0 / 3, 1.0},          // T = Tc
      {0, 80.0 / 3, 0.8},          // T = 2 Tc: 1.6 / 2
      {2, 20.0, 1.0},              // Tc 0.8
      {2, 40.0, 1 - 0.2 * 0.25},   // T 1.2, Tc 0.8
      {1, 3.0, 1.0},
  };
  // The cases share one document, so each run must rewrite Rt, Tc and Qr from scratch.
  for (const C& c : cases) {
    d().settings.Jiban[0] = c.soil;
    d().model.Kaidaka[0][0] = c.height;
    CalcKabeJuuryouAi(d(), ui);
    EXPECT_NEAR(r().RtFactor[0], c.rt, 1e-9) << c.soil << " " << c.height;
    EXPECT_NEAR(r().RtFactorSnow[0], c.rt, 1e-9);
    // With one storey Ai is 1, so Qr = 0.2 × Rt × 10 kN.
    EXPECT_NEAR(r().HitsuyouTairyoku[0][0][0], 0.2 * c.rt * 10, 1e-9);
    EXPECT_DOUBLE_EQ(r().SoilTc, c.soil == 0 ? 0.4 : c.soil == 1 ? 0.6 : 0.8);
  }
}

TEST_F(KabeJuuryouTest, ZeroHeightAsksForTheHeightAndGoesOn) {
  // Both storeys at zero make H and T zero.
  d().model.Kaidaka[0][0] = d().model.Kaidaka[0][1] = 0;
  Floors(0, 0, 30000, 30000, 0, 0);
  Floors(0, 1, 20000, 20000, 0, 0);
  CalcKabeJuuryouAi(d(), ui);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "建物階高");
  EXPECT_EQ(ui.messages[0].text, "建物階高を入力して下さい。");
  EXPECT_EQ(ui.messages[0].icon, MsgIcon::Information);
  // T = 0: Rt = 1, Ai = 1.
  EXPECT_DOUBLE_EQ(r().AiFactor[0][1], 1.0);
  EXPECT_NEAR(r().HitsuyouTairyoku[0][0][1], 0.2 * 20, 1e-12);
  CalcKabeJuuryouAi(d(), ui);
  EXPECT_EQ(ui.messages.size(), 2u);  // once per run
}

TEST_F(KabeJuuryouTest, NoWeightOnTheFirstStorey) {
  CalcKabeJuuryouAi(d(), ui);
  // With no weight anywhere, αi is floored at 1e-7 in place of 0 / 0, which keeps Ai finite. The
  // centre falls back to 0.
  EXPECT_DOUBLE_EQ(r().AlphaI[0][0], 1e-7);
  EXPECT_DOUBLE_EQ(r().AlphaI[0][1], 1e-7);
  EXPECT_DOUBLE_EQ(r().HitsuyouTairyoku[0][0][0], 0.0);
  EXPECT_DOUBLE_EQ(r().JushinX[0][0], 0.0);
  EXPECT_FALSE(std::isnan(r().AiFactor[0][1]));
}

TEST_F(KabeJuuryouTest, GablesNeedAWallOnTheirStorey) {
  // A parapet on storey 0 with no wall on that storey adds no weight.
  Gable(0, 0, 0, 4, 0, 1, 2, 0, 1.0);
  Floors(0, 0, 1000, 1000, 0, 0);
  CalcKabeJuuryouAi(d(), ui);
  EXPECT_DOUBLE_EQ(r().YukaJuuryou[0][0], 1000);
  // Weight class 2 with its own load 0: weight 0, the centre still kept.
  Floors(0, 0, 1000, 1000, 0, 0);
  // A zero weight still puts a wall on the storey, with its centre at x 3. That is enough for the
  // parapet to count.
  KabeRec& k = Wall(0, 2, 0, 4, 0, 2, 2.0, 0);
  k.weight = 0;
  CalcKabeJuuryouAi(d(), ui);
  EXPECT_DOUBLE_EQ(r().KabeProp[0][0][0][0].KabeJuuryou, 0.0);
  EXPECT_DOUBLE_EQ(r().KabeProp[0][0][0][0].KabeChuushinX, 3.0);
  EXPECT_DOUBLE_EQ(r().YukaJuuryou[0][0], 1000 + 600 * 4 * 1.0);  // the parapet now counts
}

TEST_F(KabeJuuryouTest, EveryPlanIsWeighedButOnlyTheShownOneDistributed) {
  Floors(1, 0, 5000, 5000, 0, 0);
  Wall(0, 0, 0, 2, 0, 0, 2.0, 8, 1);  // plan 1, inner wall: 3.0 × 2 × 350 = 2100
  // Plan 1 has its own storey heights, which SetUp leaves unset.
  d().model.Kaidaka[1][0] = 3.0;
  CalcKabeJuuryouAi(d(), ui);
  // Half of the 2100 N wall goes to storey 0. With the floor centre at 0, the centre x is 1050 × 1
  // / 6050.
  EXPECT_NEAR(r().YukaJuuryou[1][0], 5000 + 1050, 1e-9);
  EXPECT_NEAR(r().JushinX[1][0], 1050.0 / 6050, 1e-12);
  // The view shows plan 0, so plan 1 gets weights and centres but its required-strength slot stays
  // 0.
  EXPECT_DOUBLE_EQ(r().HitsuyouTairyoku[0][1][0], 0.0);
}

TEST_F(KabeJuuryouTest, OtherMethodsLeaveEverything) {
  Build();
  // Under method 2 the run skips weighing and distribution, and even zero heights raise no
  // message.
  d().settings.HitsuyouHouhou = 2;
  d().model.Kaidaka[0][0] = d().model.Kaidaka[0][1] = 0;
  CalcKabeJuuryouAi(d(), ui);
  EXPECT_DOUBLE_EQ(r().YukaJuuryou[0][0], 10000);
  EXPECT_DOUBLE_EQ(r().KabeProp[0][0][0][0].KabeJuuryou, 0.0);
  EXPECT_DOUBLE_EQ(r().HitsuyouTairyoku[0][0][0], 0.0);
  EXPECT_TRUE(ui.messages.empty());
  // PrepareKijunHouQr also writes nothing under method 2.
  PrepareKijunHouQr(d());
  EXPECT_DOUBLE_EQ(r().HitsuyouTairyoku[0][0][0], 0.0);
}

TEST_F(KabeJuuryouTest, TheRequiredStrengthIsFinalBeforeTheLineDemands) {
  // The per-wall step ends by computing this run's Qr, without touching
  // the storey weights or the centre of gravity the eccentricity uses.
  Build();
  r().JushinX[0][0] = 4.25;  // as the load step left it
  // Run alone, this already yields Qr 0.2 × 33.98, so it counts the walls and gables. Meanwhile
  // YukaJuuryou keeps the bare 10000 N and JushinX keeps 4.25.
  PrepareKijunHouQr(d());
  const double qr0 = r().HitsuyouTairyoku[0][0][0], qr1 = r().HitsuyouTairyoku[0][0][1];
  const double qs1 = r().HitsuyouTairyokuSnow[0][0][1];
  EXPECT_DOUBLE_EQ(r().YukaJuuryou[0][0], 10000);
  EXPECT_DOUBLE_EQ(r().JushinX[0][0], 4.25);
  EXPECT_TRUE(ui.messages.empty());
  // The full run then reproduces the same three Qr values within EXPECT_DOUBLE_EQ.
  CalcKabeJuuryouAi(d(), ui);
  EXPECT_DOUBLE_EQ(r().HitsuyouTairyoku[0][0][0], qr0);
  EXPECT_DOUBLE_EQ(r().HitsuyouTairyoku[0][0][1], qr1);
  EXPECT_DOUBLE_EQ(r().HitsuyouTairyokuSnow[0][0][1], qs1);
  EXPECT_NEAR(qr0, 0.2 * 33.98, 1e-12);
}

TEST_F(KabeJuuryouTest, ACentreModeTheLoadStepSkipsGetsTheFinalCentreAtOnce) {
  Build();
  d().settings.JushinMode = 5;  // from a damaged file
  r().JushinX[0][0] = 4.25;
  // With a centre mode the load step does not handle, the prepare step writes the final centre at
  // once, replacing 4.25 with 84180 / 34820. The full run keeps that value.
  PrepareKijunHouQr(d());
  const double early = r().JushinX[0][0];
  CalcKabeJuuryouAi(d(), ui);
  EXPECT_NEAR(early, 84180.0 / 34820, 1e-12);
  EXPECT_DOUBLE_EQ(r().JushinX[0][0], early);
}

}  // namespace
}  // namespace vk
