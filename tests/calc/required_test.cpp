// Short-side and storey-height factors, required strength and required
// wall quantity. Most cases set the floor areas and lines that the earlier
// steps of the load step leave and run the required-strength step alone.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "calc/chain.h"
#include "calc/loads.h"
#include "support/calc_house.h"
#include "support/recording_ui.h"

namespace vk {
namespace {

constexpr double kRequiredTol = 1e-9;

class RequiredTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::UseGrid(*d);
    Results& r = d->results;
    for (int p = 0; p < 3; ++p)
      for (int s = 0; s < 3; ++s) r.TanpenLength[p][s] = 10.0;  // factor 1.0
    // Every storey of a building from 1F up reaches over every band.
    for (int p = 0; p < 3; ++p)
      for (int s = 0; s < 3; ++s) {
        const double lines[4] = {0, 2, 6, 8};
        for (int k = 0; k < 4; ++k) r.YonbunLineX[k][p][s] = r.YonbunLineY[k][p][s] = lines[k];
      }
  }
  void Setup(int method, int top, int omosa, int koyaura = 0) {
    d->settings.HitsuyouHouhou = method;
    d->model.TopStorey[0] = top;
    d->model.Omosa[0] = omosa;
    d->model.Koyaura[0] = koyaura;
  }
  void Areas(double a0, double a1, double a2) {
    const double a[3] = {a0, a1, a2};
    for (int s = 0; s < 3; ++s) {
      d->results.HitsuyouYukamen[0][s] = a[s];
      d->results.YukamenAuto[0][s] = a[s];
    }
  }
  void Run() { CalcRequiredStrength(*d, ui); }
  double Qpa(int s, int k = 0) { return d->results.QrPerArea[k][0][s]; }
  double Kpa(int s, int k = 0) { return d->results.KaberyouPerArea[k][0][s]; }

  std::unique_ptr<Document> d = test::MakeDocument();
  test::RecordingUi ui;
};

// ---- Per-area values of the table methods ---------------------------------

struct PerAreaCase {
  const char* what;
  int method, top, omosa, koyaura;
  double a[3];
  double qr[3], kab[3];
};

TEST_F(RequiredTest, PerAreaValuesOfBothTableMethods) {
  const PerAreaCase cases[] = {
      // 簡易耐力表, 平屋 軽い with attic storage: weight column 1 -> 0.40;
      // the wall quantity keeps the 軽い column: 0.11.
      {"m3 one storey attic", 3, 0, 0, 1, {50, 0, 0}, {0.40}, {0.11}},
      {"m3 two storeys heavy", 3, 1, 1, 0, {50, 40, 0}, {1.06, 0.53}, {0.33, 0.21}},
      // Very heavy with attic storage stays in column 2.
      {"m3 three storeys", 3, 2, 2, 1, {50, 40, 30}, {2.07, 1.59, 0.91}, {0.50, 0.39, 0.24}},
      {"m2 one storey", 2, 0, 2, 0, {50, 0, 0}, {0.64}, {0.15}},
      // 必要耐力表, A1 100, A2 60, 重い: Rf 0.6, K1 = 0.4 + 0.6 x 0.6 = 0.76,
      // K2 = 1.3 + 0.07 / 0.6 = 1.41667: 0.92 x 0.76 = 0.6992, 0.40 x K2.
      {"m2 two storeys heavy", 2, 1, 1, 0, {100, 60, 0}, {0.6992, 0.4 * (1.3 + 0.07 / 0.6)},
       {0.33, 0.21}},
      // 非常に重い, A1 80, A2 40: Rf 0.5, K1 = 0.53 + 0.235 = 0.765, K2 =
      // 1.06 + 0.3 = 1.36: 1.22 x 0.765 = 0.9333, 0.64 x 1.36 = 0.8704.
      {"m2 two storeys very heavy", 2, 1, 2, 0, {80, 40, 0}, {0.9333, 0.8704}, {0.33, 0.21}},
      // A2 = 0: Rf raised to 0.1, K2 = 1.3 + 0.7 = 2.0, K1 = 0.46:
      // 0.72 x 0.46 = 0.3312, 0.28 x 2.0 = 0.56.
      {"m2 two storeys no 2F area", 2, 1, 0, 0, {100, 0, 0}, {0.3312, 0.56}, {0.29, 0.15}},
      // A1 = 0: K1 = K2 = 0.
      {"m2 two storeys no 1F area", 2, 1, 0, 0, {0, 60, 0}, {0, 0}, {0.29, 0.15}},
      // A 100, 80, 40, 軽い: Rf1 0.8, Rf2 0.5; K3 = 0.85 x 0.825 = 0.70125,
      // K4 = 0.7, K5 = 1.03 + 0.125 + 0.16 = 1.315, K6 = 1.23 + 0.125 + 0.46
      // = 1.815: 1.16 x K3 = 0.81345, 0.72 x 0.7 x 1.315 = 0.66276,
      // 0.28 x 1.815 = 0.5082.
      {"m2 three storeys", 2, 2, 0, 0, {100, 80, 40}, {0.81345, 0.66276, 0.5082},
       {0.46, 0.34, 0.18}},
      // A 100, 50, 50, 非常に重い: Rf1 0.5, Rf2 1.0; K3 = 0.68 x 1.0, K4 = 1.0,
      // K5 = 0.98 + 0.2 + 0.05 = 1.23, K6 = 1.04 + 0.26 + 0.24 = 1.54:
      // 1.8 x 0.68 = 1.224, 1.22 x 1.23 = 1.5006, 0.64 x 1.54 = 0.9856.
      {"m2 three storeys very heavy", 2, 2, 2, 0, {100, 50, 50}, {1.224, 1.5006, 0.9856},
       {0.50, 0.39, 0.24}},
      // A2 = 0 in three storeys: K3..K6 = 0.
      {"m2 three storeys no 2F area", 2, 2, 0, 0, {100, 0, 40}, {0, 0, 0}, {0.46, 0.34, 0.18}},
  };
  for (const PerAreaCase& c : cases) {
    Setup(c.method, c.top, c.omosa, c.koyaura);
    Areas(c.a[0], c.a[1], c.a[2]);
    Run();
    for (int s = 0; s <= c.top; ++s) {
      SCOPED_TRACE(testing::Message() << c.what << " storey " << s);
      EXPECT_NEAR(Qpa(s), c.qr[s], 1e-9);
      EXPECT_NEAR(d->results.QrPerAreaSnow[0][0][s], c.qr[s], 1e-9);
      EXPECT_NEAR(Kpa(s), c.kab[s], 1e-9);
    }
  }
}

TEST_F(RequiredTest, RfRecordHoldsBothSetsOfTheLastRun) {
  Setup(2, 2, 0);
  Areas(100, 80, 40);
  Run();
  const double* rf = d->results.RfFactors;
  // K (of the 1F, computed last), K1, K2, K3..K6, Rf1, Rf2 as worked above.
  const double expected[9] = {0.70125, 0, 0, 0.70125, 0.7, 1.315, 1.815, 0.8, 0.5};
  for (int i = 0; i < 9; ++i) {
    EXPECT_NEAR(rf[i], expected[i], 1e-12) << i;
    EXPECT_NEAR(rf[9 + i], expected[i], 1e-12) << i;
  }
  // Two storeys, then no 1F area: no ratio is left from the run before.
  Setup(2, 1, 1);
  Areas(100, 60, 0);
  Run();
  EXPECT_NEAR(rf[RfRf1], 0.6, 1e-12);
  EXPECT_NEAR(rf[RfK], 0.76, 1e-12);
  EXPECT_EQ(rf[RfK3], 0.0);
  Areas(0, 60, 0);
  Run();
  for (int i = 0; i < 18; ++i) EXPECT_EQ(rf[i], 0.0) << i;
  // Another method computes no record.
  Areas(100, 60, 0);
  Setup(3, 1, 1);
  Run();
  for (int i = 0; i < 18; ++i) EXPECT_EQ(rf[i], 0.0) << i;
}

// ---- Storey-height factor --------------------------------------------------

TEST_F(RequiredTest, StoreyHeightFactorOnlyIn2025) {
  struct Case {
    const char* what;
    int kaiteiban, method, top, omosa;
    double qr0, kab0;
  };
  // 1F height 3.08 m: 3.08 / 2.8 = 1.1; the other storeys 2.8 m.
  const Case cases[] = {
      {"2025 m3 one storey", 1, 3, 0, 0, 0.28 * 1.1, 0.11 * 1.1},
      {"2025 m2 one storey", 1, 2, 0, 0, 0.28 * 1.1, 0.11 * 1.1},
      // A 100, 60, 重い: 0.6992 x 1.1 = 0.76912; wall 0.33 x 1.1 = 0.363.
      {"2025 m2 two storeys", 1, 2, 1, 1, 0.76912, 0.363},
      {"2025 m3 two storeys", 1, 3, 1, 1, 1.06, 0.33},
      // Three storeys, method 2: the strength takes the factor, the wall
      // quantity does not. A 100, 60, 0 with 軽い: 3F area 0 gives Rf2 0.1.
      // K3 = (0.25 + 0.45)(0.65 + 0.035) = 0.4795: 1.16 x 0.4795 x 1.1.
      {"2025 m2 three storeys", 1, 2, 2, 0, 1.16 * 0.4795 * 1.1, 0.46},
      {"2025 m3 three storeys", 1, 3, 2, 0, 1.34, 0.46},
      {"2012 m3 one storey", 0, 3, 0, 0, 0.28, 0.11},
      {"2004 m2 one storey", 2, 2, 0, 0, 0.28, 0.11},
  };
  for (const Case& c : cases) {
    Setup(c.method, c.top, c.omosa);
    d->settings.Kaiteiban = c.kaiteiban;
    d->model.Kaidaka[0][0] = 3.08;
    d->model.Kaidaka[0][1] = 2.8;
    d->model.Kaidaka[0][2] = 2.8;
    Areas(100, 60, 0);
    Run();
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(Qpa(0), c.qr0, 1e-12);
    EXPECT_NEAR(Kpa(0), c.kab0, 1e-12);
    EXPECT_NEAR(d->results.KaidakaFactor[0], c.kaiteiban == 1 ? 1.1 : 1.0, 1e-12);
    EXPECT_EQ(d->results.KaidakaFactor[1], 1.0);
  }
}

// ---- Short-side factor -----------------------------------------------------

TEST_F(RequiredTest, ShortSideFactorByMethodAndStoreys) {
  struct Case {
    const char* what;
    int kaiteiban, method, top;
    double len[3];
    double factor[3];
  };
  const Case cases[] = {
      // 簡易耐力表: 1.13 under 4 m, the top storey 1.0.
      {"m3 two storeys 3.9", 0, 3, 1, {3.9, 3.9, 3.9}, {1.13, 1.0}},
      {"m3 one storey 3.9", 0, 3, 0, {3.9}, {1.0}},
      {"m3 three storeys 4.0", 0, 3, 2, {4.0, 3.0, 3.0}, {1.0, 1.13, 1.0}},
      // 必要耐力表: two storeys take the 2F's factor on the 1F.
      {"m2 two storeys 3.9", 0, 2, 1, {3.9, 3.9}, {1.3, 1.0}},
      {"m2 two storeys 2F wide", 0, 2, 1, {3.9, 8.0}, {1.0, 1.0}},
      {"m2 one storey", 0, 2, 0, {3.0}, {1.0}},
      // Three storeys with the 3F factor above 1: F1 = max(f1, f2), F0 = F1.
      {"m2 three storeys f2", 0, 2, 2, {8.0, 5.0, 3.0}, {1.3, 1.3, 1.0}},
      // Otherwise F0 = f1 when f1 > 1, F1 = F2 = 1.
      {"m2 three storeys f1", 0, 2, 2, {8.0, 5.0, 8.0}, {1.15, 1.0, 1.0}},
      {"m2 three storeys f0 only", 0, 2, 2, {3.0, 8.0, 8.0}, {1.3, 1.0, 1.0}},
      // Methods 0 and 1 keep the factors: 1.15 under 6 m, 1.3 under 4 m.
      {"m1 boundaries", 0, 1, 2, {6.0, 5.99, 4.0}, {1.0, 1.15, 1.15}},
      {"m0 two storeys", 0, 0, 1, {3.99, 3.9}, {1.3, 1.3}},
      {"2025", 1, 2, 1, {3.0, 3.0}, {1.0, 1.0}},
      {"2004", 2, 1, 1, {3.0, 3.0}, {1.0, 1.0}},
  };
  for (const Case& c : cases) {
    Setup(c.method, c.top, 0);
    d->settings.Kaiteiban = c.kaiteiban;
    for (int s = 0; s <= c.top; ++s) d->results.TanpenLength[0][s] = c.len[s];
    Run();
    for (int s = 0; s <= c.top; ++s)
      EXPECT_NEAR(d->results.TanpenFactor[0][s], c.factor[s], 1e-12) << c.what << " " << s;
  }
}

TEST_F(RequiredTest, ShortSideFactorForEveryPlan) {
  Setup(0, 1, 0);
  d->model.TopStorey[2] = 0;
  d->results.TanpenLength[2][0] = 3.0;
  d->results.TanpenFactor[2][1] = 42;  // above plan 2's top storey
  d->view.PlanMode = 0;
  Run();
  EXPECT_NEAR(d->results.TanpenFactor[2][0], 1.3, 1e-12);
  EXPECT_EQ(d->results.TanpenFactor[2][1], 42.0);
}

// ---- Required strength and wall quantity ------------------------------------

TEST_F(RequiredTest, StrengthTakesZoneSoilShapeAndMixedStructureFactors) {
  Setup(3, 0, 0);
  Areas(50, 0, 0);
  d->results.YukamenAuto[0][0] = 40;
  const double shindanRegion[4] = {10, 12, 14, 16};
  const double autoRegion[4] = {5, 6, 7, 8};
  for (int k = 0; k < 4; ++k) {
    d->results.ShindanYukamenRegion[k][0][0] = shindanRegion[k];
    d->results.YukamenRegionAuto[k][0][0] = autoRegion[k];
  }
  d->settings.ChiikiZ = 0.9;
  d->settings.Jiban[1] = 1;      // 1.5
  d->settings.Konkouzou = 1;     // 1.2
  d->settings.SnowLoad = 0.26;
  Run();
  const Results& r = d->results;
  // 0.28 x 0.9 x 1.5 x 1.2 = 0.4536 per ㎡; x 50 = 22.68.
  EXPECT_NEAR(r.HitsuyouTairyoku[0][0][0], 22.68, kRequiredTol);
  // Snow: (0.28 + 0.26) x 1.62 x 50 = 43.74.
  EXPECT_NEAR(r.HitsuyouTairyokuSnow[0][0][0], 43.74, kRequiredTol);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_NEAR(r.QrPerArea[k][0][0], 0.28, kRequiredTol);
    EXPECT_NEAR(r.HitsuyouTairyoku[k][0][0], 0.4536 * shindanRegion[k - 1], kRequiredTol);
    EXPECT_NEAR(r.HitsuyouTairyokuSnow[k][0][0], 0.54 * 1.62 * shindanRegion[k - 1], kRequiredTol);
    // Wall quantity: 0.11 x 1.5 per ㎡, neither zone nor mixed structure.
    EXPECT_NEAR(r.HitsuyouKaberyou[k][0][0], 0.165 * autoRegion[k - 1], kRequiredTol);
    EXPECT_EQ(r.HitsuyouKaberyouRegion[k - 1][0][0], r.HitsuyouKaberyou[k][0][0]);
  }
  // 0.11 x 1.5 x 40 = 6.6.
  EXPECT_NEAR(r.HitsuyouKaberyou[0][0][0], 6.6, kRequiredTol);

  // Manual areas replace the computed ones for the wall quantity only.
  d->settings.ManualYukamenFlag = 1;
  d->settings.YukamenManual[0][0] = 30;
  d->settings.YukamenRegionManual[2][0][0] = 4;
  Run();
  EXPECT_NEAR(r.HitsuyouKaberyou[0][0][0], 0.165 * 30, kRequiredTol);
  EXPECT_NEAR(r.HitsuyouKaberyou[3][0][0], 0.165 * 4, kRequiredTol);
  EXPECT_NEAR(r.HitsuyouKaberyou[1][0][0], 0.0, kRequiredTol);
  EXPECT_NEAR(r.HitsuyouTairyoku[0][0][0], 22.68, kRequiredTol);
}

TEST_F(RequiredTest, ShortSideFactorEntersTheStrength) {
  Setup(2, 1, 1);
  Areas(100, 60, 0);
  d->results.TanpenLength[0][0] = 3.9;
  d->results.TanpenLength[0][1] = 3.9;
  Run();
  // 1F: 0.6992 x 1.3 (taken from the 2F) x 100; 2F: factor 1.0.
  EXPECT_NEAR(d->results.HitsuyouTairyoku[0][0][0], 0.6992 * 1.3 * 100, 1e-9);
  EXPECT_NEAR(d->results.HitsuyouTairyoku[0][0][1], 0.4 * (1.3 + 0.07 / 0.6) * 60, 1e-9);
}

TEST_F(RequiredTest, RegionsOutsideTheUpperStoreyTakeFewerStoreysValues) {
  Setup(3, 1, 0);
  Areas(64, 40, 0);
  // 1F lines Y 0, 2, 6, 8; the 2F spans Y 3..8, so it does not reach over
  // region 1 (2 < 3) but does over region 2; X 0..8 on both.
  const double upperY[4] = {3, 4.25, 6.75, 8};
  for (int k = 0; k < 4; ++k) d->results.YonbunLineY[k][0][1] = upperY[k];
  Run();
  EXPECT_NEAR(Qpa(0, 1), 0.28, kRequiredTol);  // 平屋 row
  EXPECT_NEAR(Kpa(0, 1), 0.11, kRequiredTol);
  EXPECT_NEAR(d->results.QrPerAreaSnow[1][0][0], 0.28, kRequiredTol);
  for (int k : {2, 3, 4}) {
    EXPECT_NEAR(Qpa(0, k), 0.83, kRequiredTol);
    EXPECT_NEAR(Kpa(0, k), 0.29, kRequiredTol);
  }
  for (int k = 1; k <= 4; ++k) EXPECT_NEAR(Qpa(1, k), 0.37, kRequiredTol);

  // With attic storage the reduced region takes the weight column, for
  // the strength and for the wall quantity alike: 0.40 and 0.15.
  d->model.Koyaura[0] = 1;
  Run();
  EXPECT_NEAR(Qpa(0, 1), 0.40, kRequiredTol);
  EXPECT_NEAR(Kpa(0, 1), 0.15, kRequiredTol);
  EXPECT_NEAR(Kpa(0, 0), 0.29, kRequiredTol);

  // Region 4 (x >= 6) of the 1F when the 2F ends at x = 5.
  d->model.Koyaura[0] = 0;
  const double upperX[4] = {0, 1.25, 3.75, 5};
  for (int k = 0; k < 4; ++k) d->results.YonbunLineX[k][0][1] = upperX[k];
  Run();
  EXPECT_NEAR(Qpa(0, 4), 0.28, kRequiredTol);
  EXPECT_NEAR(Qpa(0, 3), 0.83, kRequiredTol);
}

TEST_F(RequiredTest, ThreeStoreyRegionsStepDownStoreyByStorey) {
  Setup(3, 2, 0);
  Areas(64, 64, 30);
  // The 3F spans Y 0..5: it reaches over region 1 of the storeys below but
  // not over their region 2 (5 < 6). The 2F spans the whole 1F.
  const double topY[4] = {0, 1.25, 3.75, 5};
  for (int k = 0; k < 4; ++k) d->results.YonbunLineY[k][0][2] = topY[k];
  Run();
  // 1F: region 2 as the 1F of a two-storey building, the rest its own row.
  EXPECT_NEAR(Qpa(0, 1), 1.34, kRequiredTol);
  EXPECT_NEAR(Qpa(0, 2), 0.83, kRequiredTol);
  EXPECT_NEAR(Kpa(0, 2), 0.29, kRequiredTol);
  // 2F: region 2 as the 2F of a two-storey building.
  EXPECT_NEAR(Qpa(1, 1), 0.98, kRequiredTol);
  EXPECT_NEAR(Qpa(1, 2), 0.37, kRequiredTol);
  EXPECT_NEAR(Kpa(1, 2), 0.15, kRequiredTol);
  // 3F keeps its own value everywhere.
  for (int k = 0; k <= 4; ++k) EXPECT_NEAR(Qpa(2, k), 0.43, kRequiredTol);

  // The 2F ends at x = 5: region 4 of the 1F is one storey high.
  const double midX[4] = {0, 1.25, 3.75, 5};
  for (int k = 0; k < 4; ++k) d->results.YonbunLineX[k][0][1] = midX[k];
  Run();
  EXPECT_NEAR(Qpa(0, 4), 0.28, kRequiredTol);
  EXPECT_NEAR(Kpa(0, 4), 0.11, kRequiredTol);
}

// An upper storey whose edge lies on the lower storey's quarter line
// reaches over the band, as by hand; computed from grid positions the two
// land a last-bit step apart, so an edge within 0.00001 m counts as on the
// line. For each region, the edge of the storey above that bounds it is
// moved to the quarter line (2 or 6) and `beyond` further in (negative:
// past the line).
TEST_F(RequiredTest, UpperStoreyEdgeAtTheQuarterLine) {
  const struct {
    double beyond;
    bool reaches;
  } cases[] = {{-0.01, true},    {-1e-14, true},    {0.0, true}, {1e-14, true},
               {0.000009, true}, {0.00002, false}, {0.01, false}};
  auto edge = [&](int upper, int region, double beyond) {
    Results& r = d->results;
    switch (region) {
      case 0: r.YonbunLineY[0][0][upper] = 2 + beyond; break;
      case 1: r.YonbunLineY[3][0][upper] = 6 - beyond; break;
      case 2: r.YonbunLineX[0][0][upper] = 2 + beyond; break;
      default: r.YonbunLineX[3][0][upper] = 6 - beyond; break;
    }
  };
  for (const auto& c : cases)
    for (int region = 0; region < 4; ++region) {
      SCOPED_TRACE(testing::Message() << "region " << region + 1 << " beyond " << c.beyond);
      // Two storeys: the 2F's edge. ２階建 1F 0.83 and 0.29, else the 平屋
      // row 0.28 and 0.11; the other regions keep the storey's value.
      SetUp();
      Setup(3, 1, 0);
      Areas(64, 40, 0);
      edge(1, region, c.beyond);
      Run();
      EXPECT_NEAR(Qpa(0, region + 1), c.reaches ? 0.83 : 0.28, kRequiredTol);
      EXPECT_NEAR(Kpa(0, region + 1), c.reaches ? 0.29 : 0.11, kRequiredTol);
      for (int k = 1; k <= 4; ++k) {
        if (k != region + 1) {
          EXPECT_NEAR(Qpa(0, k), 0.83, kRequiredTol) << k;
        }
      }
      // Three storeys: the 3F's edge, the 2F over the whole 1F. 1F: its own
      // row 1.34, else that of a two-storey 1F 0.83; 2F: its own 0.98, else
      // that of a two-storey 2F 0.37.
      SetUp();
      Setup(3, 2, 0);
      Areas(64, 64, 30);
      edge(2, region, c.beyond);
      Run();
      EXPECT_NEAR(Qpa(0, region + 1), c.reaches ? 1.34 : 0.83, kRequiredTol);
      EXPECT_NEAR(Qpa(1, region + 1), c.reaches ? 0.98 : 0.37, kRequiredTol);
    }
}

// ---- 簡易重量表 ----------------------------------------------------------------

class WeightTableTest : public RequiredTest {
 protected:
  void SetUp() override {
    RequiredTest::SetUp();
    Setup(1, 1, 0);
    // Roof 重い 1.3, outer walls 軽い 0.75, inner walls 非重 0.45, floor and
    // live load 0.6 each.
    const int choice[5] = {1, 0, 2, 0, 0};
    for (int i = 0; i < 5; ++i) d->model.JuuryouChoice[0][i] = choice[i];
    Results& r = d->results;
    r.JuuryouYaneMenseki[0][0] = 20;
    r.JuuryouYaneMenseki[0][1] = 60;
    r.JuuryouKabeMenseki[0][0] = 100;
    r.JuuryouKabeMenseki[0][1] = 60;
    r.JuuryouYukaMenseki[0][0] = 0;
    r.JuuryouYukaMenseki[0][1] = 60;
    d->model.Kaidaka[0][0] = 3.0;
    d->model.Kaidaka[0][1] = 2.8;
    d->settings.Jiban[0] = 1;  // Tc 0.6
  }
};

TEST_F(WeightTableTest, WeightsDistributionAndStrength) {
  d->settings.SnowLoad = 0.26;
  Run();
  const Results& r = d->results;
  // W2 = 1.3 x 60 + (0.75 + 0.45) x 60 / 2 + 1.2 x 60 = 78 + 36 + 72 = 186.
  // W1 = 1.3 x 20 + 1.2 x 100 / 2 + 1.2 x 60 / 2 + 0 + 186 = 308.
  EXPECT_NEAR(r.KaiJuuryou[0][1], 186.0, kRequiredTol);
  EXPECT_NEAR(r.KaiJuuryou[0][0], 308.0, kRequiredTol);
  EXPECT_NEAR(r.AlphaI[0][0], 1.0, kRequiredTol);
  EXPECT_NEAR(r.AlphaI[0][1], 186.0 / 308.0, kRequiredTol);
  // H = 5.8, T = 0.174 < Tc = 0.6: Rt = 1.
  EXPECT_NEAR(r.TateHeight[0], 5.8, kRequiredTol);
  EXPECT_NEAR(r.PeriodT[0], 0.174, kRequiredTol);
  EXPECT_NEAR(r.RtFactor[0], 1.0, kRequiredTol);
  EXPECT_NEAR(r.SoilTc, 0.6, kRequiredTol);
  // Ai2 = 1 + (1/√0.6038961 - 0.6038961) x 0.348 / 1.522
  //     = 1 + (1.2868230 - 0.6038961) x 0.2286465 = 1.156149.
  EXPECT_NEAR(r.AiFactor[0][0], 1.0, kRequiredTol);
  EXPECT_NEAR(r.AiFactor[0][1], 1.156149, 1e-6);
  EXPECT_NEAR(r.CiFactor[0][0], 0.2, kRequiredTol);
  // Qr = Ci x W: 0.2 x 308 = 61.6; 0.2 x 1.156149 x 186 = 43.00874.
  EXPECT_NEAR(r.HitsuyouTairyoku[0][0][0], 61.6, kRequiredTol);
  EXPECT_NEAR(r.HitsuyouTairyoku[0][0][1], 43.00874, 1e-5);
  // Snow: roof 1.3 + 0.26 x 5 = 2.6; W2 = 156 + 108 = 264, W1 = 52 + 96 +
  // 264 = 412; α = 0.6407767, Ai = 1 + (1.2492422 - 0.6407767) x 0.2286465
  // = 1.139124; Qr 0.2 x 412 = 82.4 and 0.2 x 1.139124 x 264 = 60.1457.
  EXPECT_NEAR(r.KaiJuuryouSnow[0][1], 264.0, kRequiredTol);
  EXPECT_NEAR(r.KaiJuuryouSnow[0][0], 412.0, kRequiredTol);
  EXPECT_NEAR(r.AiFactorSnow[0][1], 1.139124, 1e-6);
  EXPECT_NEAR(r.HitsuyouTairyokuSnow[0][0][0], 82.4, kRequiredTol);
  EXPECT_NEAR(r.HitsuyouTairyokuSnow[0][0][1], 60.1457, 1e-4);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(WeightTableTest, ShortSideFactorWeighsTheWalls) {
  d->results.TanpenLength[0][1] = 5.0;  // 1.15 on the 2F walls
  Run();
  // W2 = 78 + 36 x 1.15 + 72 = 191.4; W1 = 26 + 60 + 36 x 1.15 + 191.4.
  EXPECT_NEAR(d->results.KaiJuuryou[0][1], 191.4, kRequiredTol);
  EXPECT_NEAR(d->results.KaiJuuryou[0][0], 26 + 60 + 41.4 + 191.4, kRequiredTol);
}

TEST_F(WeightTableTest, MixedStructureSoftSoilAndPeriod) {
  d->settings.Konkouzou = 2;  // Ｓ造: 1.2
  d->settings.Jiban[1] = 1;   // 1.5
  Run();
  // T = (0.02 + 0.01 x (5.8 - 3.0) / 5.8) x 5.8 = 0.116 + 0.028 = 0.144.
  EXPECT_NEAR(d->results.PeriodT[0], 0.144, kRequiredTol);
  // Qr1 = 0.2 x 308 x 1.5 x 1.2 = 110.88.
  EXPECT_NEAR(d->results.HitsuyouTairyoku[0][0][0], 110.88, kRequiredTol);
}

TEST_F(WeightTableTest, ZeroHeightRaisesTheMessageOncePerRun) {
  d->model.Kaidaka[0][0] = 0;
  d->model.Kaidaka[0][1] = 0;
  d->results.HitsuyouKaberyou[0][0][0] = 123;
  d->results.HitsuyouTairyoku[2][0][0] = 123;
  Run();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "建物階高");
  EXPECT_EQ(ui.messages[0].text, "建物階高を入力して下さい。");
  EXPECT_EQ(ui.messages[0].icon, MsgIcon::Information);
  EXPECT_EQ(ui.messages[0].buttons, MsgButtons::Ok);
  // T = 0: Rt = 1 and Ai = 1.
  EXPECT_EQ(d->results.PeriodT[0], 0.0);
  EXPECT_NEAR(d->results.AiFactor[0][1], 1.0, kRequiredTol);
  EXPECT_NEAR(d->results.HitsuyouTairyoku[0][0][1], 0.2 * 186, kRequiredTol);
  // The weight-table method leaves the wall quantity and region values.
  EXPECT_EQ(d->results.HitsuyouKaberyou[0][0][0], 123.0);
  EXPECT_EQ(d->results.HitsuyouTairyoku[2][0][0], 123.0);
  Run();
  EXPECT_EQ(ui.messages.size(), 2u);
}

TEST_F(WeightTableTest, ZeroWeightGivesTheSmallestRatio) {
  Results& r = d->results;
  std::memset(r.JuuryouYaneMenseki, 0, sizeof r.JuuryouYaneMenseki);
  std::memset(r.JuuryouKabeMenseki, 0, sizeof r.JuuryouKabeMenseki);
  std::memset(r.JuuryouYukaMenseki, 0, sizeof r.JuuryouYukaMenseki);
  Run();
  EXPECT_EQ(r.AlphaI[0][0], 1e-7);
  EXPECT_EQ(r.AlphaI[0][1], 1e-7);
  EXPECT_TRUE(std::isfinite(r.AiFactor[0][1]));
  EXPECT_EQ(r.HitsuyouTairyoku[0][0][1], 0.0);
}

TEST_F(RequiredTest, WeightTableOneAndThreeStoreys) {
  // Every part 軽い: roof 0.95, walls 0.75 + 0.2, floor and live load 0.6.
  d->settings.Jiban[0] = 1;
  Results& r = d->results;

  // One storey: W = 0.95 x 50 + 0.95 x 50 / 2 = 71.25; H = 3.0, T = 0.09:
  // Rt = 1, Ai = 1, Qr = 0.2 x 71.25 = 14.25.
  Setup(1, 0, 0);
  r.JuuryouYaneMenseki[0][0] = 50;
  r.JuuryouKabeMenseki[0][0] = 50;
  Run();
  EXPECT_NEAR(r.KaiJuuryou[0][0], 71.25, kRequiredTol);
  EXPECT_NEAR(r.PeriodT[0], 0.09, kRequiredTol);
  EXPECT_NEAR(r.HitsuyouTairyoku[0][0][0], 14.25, kRequiredTol);

  // Three storeys, areas roof {10, 10, 40}, walls {50, 50, 40}, floors
  // {0, 40, 40}:
  //   W3 = 0.95 x 40 + 0.95 x 40 / 2 + 1.2 x 40 = 38 + 19 + 48 = 105
  //   W2 = 9.5 + 23.75 + 19 + 48 + 105 = 205.25
  //   W1 = 9.5 + 23.75 + 23.75 + 0 + 205.25 = 262.25
  // H = 8.6, T = 0.258, 2T / (1 + 3T) = 0.516 / 1.774 = 0.2908681;
  // α2 = 0.7826501, 1/√α2 = 1.1303584, Ai2 = 1 + 0.3477083 x 0.2908681
  // = 1.1011372; α3 = 0.4003813, 1/√α3 = 1.5803857, Ai3 = 1 + 1.1800044
  // x 0.2908681 = 1.3432256.
  Setup(1, 2, 0);
  const double yane[3] = {10, 10, 40}, kabe[3] = {50, 50, 40}, yuka[3] = {0, 40, 40};
  for (int s = 0; s < 3; ++s) {
    r.JuuryouYaneMenseki[0][s] = yane[s];
    r.JuuryouKabeMenseki[0][s] = kabe[s];
    r.JuuryouYukaMenseki[0][s] = yuka[s];
  }
  d->model.Kaidaka[0][0] = 3.0;
  d->model.Kaidaka[0][1] = 2.8;
  d->model.Kaidaka[0][2] = 2.8;
  Run();
  EXPECT_NEAR(r.KaiJuuryou[0][2], 105.0, kRequiredTol);
  EXPECT_NEAR(r.KaiJuuryou[0][1], 205.25, kRequiredTol);
  EXPECT_NEAR(r.KaiJuuryou[0][0], 262.25, kRequiredTol);
  EXPECT_NEAR(r.TateHeight[0], 8.6, kRequiredTol);
  EXPECT_NEAR(r.AiFactor[0][1], 1.1011372, 1e-7);
  EXPECT_NEAR(r.AiFactor[0][2], 1.3432256, 1e-7);
  // Qr = 0.2 x Ai x W: 52.45, 0.2 x 1.1011372 x 205.25 = 45.20168,
  // 0.2 x 1.3432256 x 105 = 28.20774.
  EXPECT_NEAR(r.HitsuyouTairyoku[0][0][0], 52.45, kRequiredTol);
  EXPECT_NEAR(r.HitsuyouTairyoku[0][0][1], 45.20168, 1e-5);
  EXPECT_NEAR(r.HitsuyouTairyoku[0][0][2], 28.20774, 1e-5);
}

TEST(RtOf, ThreeBranches) {
  EXPECT_EQ(RtOf(0.5, 0.6), 1.0);
  EXPECT_NEAR(RtOf(0.6, 0.6), 1.0, kRequiredTol);                  // 1 - 0.2 x 0²
  EXPECT_NEAR(RtOf(0.9, 0.6), 0.95, kRequiredTol);                 // 1 - 0.2 x 0.5²
  EXPECT_NEAR(RtOf(1.2, 0.6), 0.8, kRequiredTol);                  // 1.6 x 0.6 / 1.2
  EXPECT_NEAR(RtOf(1.5, 0.4), 1.6 * 0.4 / 1.5, kRequiredTol);
  EXPECT_EQ(SoilPeriod(0), 0.4);
  EXPECT_EQ(SoilPeriod(1), 0.6);
  EXPECT_EQ(SoilPeriod(2), 0.8);
  EXPECT_EQ(SoilPeriod(7), 0.8);
}

// ---- Plan slices --------------------------------------------------------------

TEST_F(RequiredTest, OnlyThePlanShownUpToItsTopStoreyIsWritten) {
  Setup(2, 1, 0);
  d->model.TopStorey[1] = 0;
  Areas(100, 60, 0);
  for (int p = 0; p < 3; ++p)
    for (int s = 0; s < 3; ++s)
      for (int k = 0; k < 5; ++k) {
        d->results.HitsuyouTairyoku[k][p][s] = 5;
        d->results.HitsuyouKaberyou[k][p][s] = 5;
        d->results.QrPerArea[k][p][s] = 5;
      }
  d->results.HitsuyouYukamen[1][0] = 50;
  d->view.PlanMode = 1;
  Run();
  // Plan 1, one storey: 0.28 x 50.
  EXPECT_NEAR(d->results.HitsuyouTairyoku[0][1][0], 14.0, kRequiredTol);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(d->results.HitsuyouTairyoku[k][1][1], 5.0);
    EXPECT_EQ(d->results.QrPerArea[k][1][1], 5.0);
    for (int p : {0, 2})
      for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(d->results.HitsuyouTairyoku[k][p][s], 5.0);
        EXPECT_EQ(d->results.HitsuyouKaberyou[k][p][s], 5.0);
      }
  }
}

TEST_F(RequiredTest, BuildingStandardMethodWritesNoStrengthHere) {
  Setup(0, 1, 0);
  Areas(100, 60, 0);
  d->results.HitsuyouTairyoku[0][0][0] = 5;
  d->results.HitsuyouKaberyou[0][0][0] = 5;
  Run();
  EXPECT_EQ(d->results.HitsuyouTairyoku[0][0][0], 5.0);
  EXPECT_EQ(d->results.HitsuyouKaberyou[0][0][0], 5.0);
}

// ---- The whole load step on a drawn house ------------------------------------

TEST(RequiredEndToEnd, TwoStoreyHouseByTheTables) {
  auto d = test::MakeDocument();
  test::UseGrid(*d);
  test::RecordingUi ui;
  // 1F floor 10 x 8 = 80 ㎡ and 2F floor 8 x 6 = 48 ㎡ (kind 床 軽い).
  test::AddYukaRect(*d, 0, 0, 0, 0, 10, 8, 0);
  test::AddYukaRect(*d, 0, 1, 0, 0, 8, 6, 0);
  d->settings.HitsuyouHouhou = 3;
  d->model.TopStorey[0] = 1;
  d->model.Omosa[0] = 0;
  test::PrepareGrid(*d);
  CalcHitsuyouTairyoku(*d, ui);
  const Results& r = d->results;
  // Short sides 8 and 6 (not under 4): factors 1.0.
  EXPECT_NEAR(r.TanpenLength[0][0], 8.0, kRequiredTol);
  EXPECT_NEAR(r.TanpenFactor[0][0], 1.0, kRequiredTol);
  // 1F: 0.83 x 80 = 66.4; 2F: 0.37 x 48 = 17.76.
  EXPECT_NEAR(r.HitsuyouTairyoku[0][0][0], 66.4, kRequiredTol);
  EXPECT_NEAR(r.HitsuyouTairyoku[0][0][1], 17.76, kRequiredTol);
  // 1F lines X 0, 2.5, 7.5, 10 and Y 0, 2, 6, 8; the 2F spans X 0..8 and
  // Y 0..6, which reaches over every band (6 < 6 and 8 < 7.5 are false):
  // every region keeps 0.83.
  // Region 1 (y <= 2): 2 x 10 = 20 ㎡ -> 0.83 x 20 = 16.6.
  EXPECT_NEAR(r.HitsuyouTairyoku[1][0][0], 16.6, kRequiredTol);
  // Wall quantity 0.29 x 80 = 23.2 and 0.15 x 48 = 7.2.
  EXPECT_NEAR(r.HitsuyouKaberyou[0][0][0], 23.2, kRequiredTol);
  EXPECT_NEAR(r.HitsuyouKaberyou[0][0][1], 7.2, kRequiredTol);
}

}  // namespace
}  // namespace vk
