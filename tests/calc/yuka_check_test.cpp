#include <gtest/gtest.h>

#include <ostream>

#include "calc/evaluation.h"
#include "eval_fixture.h"

namespace vk {
namespace {

using test::MakeEvalDocument;

// A storey of plan 0 whose X check walks Y lines f..l and whose Y check
// walks X lines fx..lx; grid lines are one metre apart.
struct FloorHouse {
  std::unique_ptr<Document> d = MakeEvalDocument();
  Results& r = d->results;

  void Range(int s, int fx, int lx, int fy, int ly) {
    d->grid.StoreyRange[0][0][s] = fx;
    d->grid.StoreyRange[1][0][s] = lx;
    d->grid.StoreyRange[2][0][s] = fy;
    d->grid.StoreyRange[3][0][s] = ly;
  }
  // Line demand of line k along X (block 0) or Y (block 1), all cases.
  void Demand(int block, int s, int k, double v) {
    for (int c = 0; c < 5; ++c) r.LineForce[block][0][s][k][c] = v;
  }
  double Load(int block, int s, int k, int c = 0) const {
    return r.YukaAxisLoad[block][0][s][k][c];
  }
  double Ratio(int block, int s, int k, int c = 0) const {
    return r.YukaAxisRatio[block][0][s][k][c];
  }
  int Ng(int block, int s, int k, int c = 0) const { return r.YukaAxisNG[block][0][s][k][c]; }
};

// ---- Ratio and flag of one shear -----------------------------------------------

struct ShearCase {
  double shear;
  double capacity;
  double ratio;  // 0 when not evaluated
  int flag;      // 0 fails, -1 passes or not evaluated
};

void PrintTo(const ShearCase& c, std::ostream* os) {
  *os << "shear " << c.shear << " capacity " << c.capacity;
}

class ShearCheck : public ::testing::TestWithParam<ShearCase> {};

TEST_P(ShearCheck, RatioIsCapacityTimes196OverShear) {
  const ShearCase& c = GetParam();
  FloorHouse h;
  // One band between Y lines 0 and 1; no floor force, so the shear at the
  // band start from the low side is the demand of line 0.
  h.Range(0, 0, 0, 0, 1);
  h.Demand(0, 0, 0, c.shear);
  h.r.YukaAxisSum[2][0][0][0] = c.capacity;
  CalcYukaCheck(*h.d);
  EXPECT_DOUBLE_EQ(h.Load(0, 0, 0), c.shear);
  EXPECT_NEAR(h.Ratio(0, 0, 0), c.ratio, 1e-12);
  EXPECT_EQ(h.Ng(0, 0, 0), c.flag);
}

INSTANTIATE_TEST_SUITE_P(
    Shears, ShearCheck,
    ::testing::Values(ShearCase{5.0, 2.0, 0.784, 0},        // 2 × 1.96 / 5
                      ShearCase{-5.0, 2.0, -0.784, 0},      // fails whatever the sign
                      ShearCase{3.0, 2.0, 3.92 / 3.0, -1},  // 1.307 passes
                      ShearCase{5.0, 0.0, 0.0, 0},          // no capacity under a load fails
                      ShearCase{1.96, 1.0, 1.0, -1},        // exactly 1 passes
                      ShearCase{-1.96, 1.0, -1.0, -1},      // exactly −1 passes
                      ShearCase{0.0, 2.0, 0.0, -1},         // no shear: not evaluated
                      // A shear within 1e-9 kN of 0 is no load: a band
                      // without capacity neither fails nor gets a ratio.
                      ShearCase{1e-16, 2.0, 0.0, -1},
                      ShearCase{1.8e-15, 0.0, 0.0, -1},
                      ShearCase{-1e-12, 0.0, 0.0, -1},
                      ShearCase{1e-9, 0.0, 0.0, -1},
                      ShearCase{2e-9, 0.0, 0.0, 0},         // beyond it: judged, fails
                      ShearCase{-2e-9, 0.0, 0.0, 0}));

// ---- The walks ---------------------------------------------------------------------

TEST(FloorShear, WalksFromBothSides) {
  FloorHouse h;
  // Y lines 0, 1, 2 carry 3, 4 and 3 kN; two bands of 5 m² under a floor
  // force of Qr / area = 10 / 10 = 1 kN/m².
  h.Range(0, 0, 0, 0, 2);
  h.Demand(0, 0, 0, 3.0);
  h.Demand(0, 0, 1, 4.0);
  h.Demand(0, 0, 2, 3.0);
  h.r.HitsuyouTairyoku[0][0][0] = 10.0;
  h.r.HitsuyouYukamen[0][0] = 10.0;
  h.r.YukaAxisSum[0][0][0][0] = h.r.YukaAxisSum[0][0][0][1] = 5.0;
  // Capacities: at band starts 2 and 1, at band ends 1 and 2.
  h.r.YukaAxisSum[2][0][0][0] = 2.0;
  h.r.YukaAxisSum[2][0][0][1] = 1.0;
  h.r.YukaAxisSum[3][0][0][0] = 1.0;
  h.r.YukaAxisSum[3][0][0][1] = 2.0;
  CalcYukaCheck(*h.d);
  EXPECT_DOUBLE_EQ(h.r.YukaForcePerArea[0][0], 1.0);
  // Low side: 3, then 3 − 5 = −2 at the end of band 0, −2 + 4 = 2 at the
  // start of band 1, 2 − 5 = −3 at its end.
  EXPECT_DOUBLE_EQ(h.Load(0, 0, 0), 3.0);
  EXPECT_DOUBLE_EQ(h.Load(1, 0, 0), -2.0);
  EXPECT_DOUBLE_EQ(h.Load(0, 0, 1), 2.0);
  EXPECT_DOUBLE_EQ(h.Load(1, 0, 1), -3.0);
  // High side: 3 at the end of band 1, −2 at its start, 2 at the end of
  // band 0, −3 at its start.
  EXPECT_DOUBLE_EQ(h.Load(3, 0, 1), 3.0);
  EXPECT_DOUBLE_EQ(h.Load(2, 0, 1), -2.0);
  EXPECT_DOUBLE_EQ(h.Load(3, 0, 0), 2.0);
  EXPECT_DOUBLE_EQ(h.Load(2, 0, 0), -3.0);
  // Ratios: 3.92/3 passes; 1.96/−2 = −0.98 fails; 1.96/2 = 0.98 fails;
  // 3.92/−3 passes; and the mirror images from the high side.
  struct Expect {
    int block, line;
    double ratio;
    int flag;
  };
  for (const Expect& e :
       {Expect{0, 0, 3.92 / 3, -1}, Expect{1, 0, -0.98, 0}, Expect{0, 1, 0.98, 0},
        Expect{1, 1, -3.92 / 3, -1}, Expect{3, 1, 3.92 / 3, -1}, Expect{2, 1, -0.98, 0},
        Expect{3, 0, 0.98, 0}, Expect{2, 0, -3.92 / 3, -1}}) {
    EXPECT_NEAR(h.Ratio(e.block, 0, e.line), e.ratio, 1e-12) << e.block << " " << e.line;
    EXPECT_EQ(h.Ng(e.block, 0, e.line), e.flag) << e.block << " " << e.line;
  }
  // Verdict: X fails with |trunc(−0.98 × 1000)| = 980; Y is not loaded.
  const YukaVerdictRec& v = h.r.YukaVerdict[0][0];
  EXPECT_EQ(v.failX, 1);
  EXPECT_EQ(v.minRatioX, 980);
  EXPECT_EQ(v.failY, 0);
  EXPECT_EQ(v.minRatioY, 1000);
}

TEST(FloorShear, EqualOuterDemandsRunDownLinearly) {
  FloorHouse h;
  // X lines 0..3, outer lines 3 kN each, three bands of 2 m² under 1 kN/m²:
  // the floor force 6 equals 2 × 3.
  h.Range(0, 0, 3, 0, 0);
  h.Demand(1, 0, 0, 3.0);
  h.Demand(1, 0, 3, 3.0);
  h.r.HitsuyouTairyoku[0][0][0] = 6.0;
  h.r.HitsuyouYukamen[0][0] = 6.0;
  for (int k = 0; k < 3; ++k) h.r.YukaAxisSum[1][0][0][k] = 2.0;
  CalcYukaCheck(*h.d);
  const double low[3][2] = {{3, 1}, {1, -1}, {-1, -3}};
  for (int k = 0; k < 3; ++k) {
    EXPECT_DOUBLE_EQ(h.Load(4, 0, k), low[k][0]) << k;
    EXPECT_DOUBLE_EQ(h.Load(5, 0, k), low[k][1]) << k;
    // From the high side the same shears with the opposite sign.
    EXPECT_DOUBLE_EQ(h.Load(6, 0, k), -low[k][0]) << k;
    EXPECT_DOUBLE_EQ(h.Load(7, 0, k), -low[k][1]) << k;
  }
  // Without capacity every loaded band end fails in Y.
  EXPECT_EQ(h.r.YukaVerdict[0][0].failY, 1);
  EXPECT_EQ(h.r.YukaVerdict[0][0].minRatioY, 0);
}

TEST(FloorShear, UpperStoreyDemandIsHandedDown) {
  FloorHouse h;
  h.d->model.TopStorey[0] = 1;
  for (int s = 0; s < 2; ++s) h.Range(s, 0, 0, 0, 2);
  // The same demands on both storeys and the same Qr: nothing enters the
  // 1F floor.
  for (int s = 0; s < 2; ++s) {
    h.Demand(0, s, 0, 4.0);
    h.Demand(0, s, 2, 4.0);
    h.r.HitsuyouTairyoku[0][0][s] = 8.0;
    h.r.HitsuyouYukamen[0][s] = 8.0;
    h.r.YukaAxisSum[0][0][s][0] = h.r.YukaAxisSum[0][0][s][1] = 4.0;
  }
  CalcYukaCheck(*h.d);
  EXPECT_EQ(h.r.YukaForcePerArea[0][0], 0.0);  // (8 − 8) / 8
  EXPECT_EQ(h.r.YukaForcePerArea[0][1], 1.0);  // top storey: 8 / 8
  for (int block = 0; block < 8; ++block)
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(h.Load(block, 0, k), 0.0);
      EXPECT_EQ(h.Ng(block, 0, k), -1);
    }
  EXPECT_EQ(h.r.YukaVerdict[0][0].failX, 0);
  // The top storey takes its own demands: 4 at line 0, fails without capacity.
  EXPECT_DOUBLE_EQ(h.Load(0, 1, 0), 4.0);
  EXPECT_EQ(h.r.YukaVerdict[0][1].failX, 1);
}

TEST(FloorShear, FloorForcePerArea) {
  FloorHouse h;
  h.d->model.TopStorey[0] = 1;
  h.r.HitsuyouTairyoku[0][0][0] = 30.0;
  h.r.HitsuyouTairyoku[0][0][1] = 10.0;
  h.r.HitsuyouYukamen[0][0] = 40.0;
  h.r.HitsuyouYukamen[0][1] = 0.0;
  CalcYukaCheck(*h.d);
  EXPECT_DOUBLE_EQ(h.r.YukaForcePerArea[0][0], 0.5);   // (30 − 10) / 40
  EXPECT_DOUBLE_EQ(h.r.YukaForcePerArea[0][1], 10.0);  // area 0: left undivided
}

// ---- Moments and chord forces ------------------------------------------------------

TEST(FloorMoments, ClosedAtTheFarLineWithChordForces) {
  FloorHouse h;
  // The same floor in both directions: lines 0, 1, 2 with demands 5, 4, 1,
  // bands of 5 m², 1 kN/m². Midpoints 0.5 and 1.5.
  h.Range(0, 0, 2, 0, 2);
  const double demand[3] = {5, 4, 1};
  for (int k = 0; k < 3; ++k) {
    h.Demand(0, 0, k, demand[k]);
    h.Demand(1, 0, k, demand[k]);
  }
  h.r.HitsuyouTairyoku[0][0][0] = 10.0;
  h.r.HitsuyouYukamen[0][0] = 10.0;
  for (int k = 0; k < 2; ++k) h.r.YukaAxisSum[0][0][0][k] = h.r.YukaAxisSum[1][0][0][k] = 5.0;
  CalcYukaCheck(*h.d);
  // From the low side: M0(1) = −5 + 2.5 = −2.5, M0(2) = (−10 + 7.5) + (−4 + 2.5) = −4 = T;
  // closed: M0(j) − y_j × T / 2 = 0, −0.5, 0.
  // M1(0) = −0.5 × 5 = −2.5 → −2.5 + 0.5 × 2 = −1.5;
  // M1(1) = (−7.5 + 5) + (−2) = −4.5 → −4.5 + 1.5 × 2 = −1.5.
  // From the high side: M2(1) = 1 − 2.5 = −1.5, M2(0) = 6 − 10 = −4 = T;
  // closed: M2(j) − (2 − y_j) × T / 2 = 0, 0.5, 0.
  // M3(1) = 0.5 → 0.5 + 0.5 × 2 = 1.5; M3(0) = −5 + 3.5 = −1.5 → −1.5 + 1.5 × 2 = 1.5.
  // Chords M / 5 m² × 1 m.
  struct Dir {
    int moment, chordLow0, chordLow1, chordHigh0, chordHigh1;
  };
  for (const Dir& dir : {Dir{0, 12, 13, 16, 17}, Dir{4, 14, 15, 18, 19}}) {
    auto m = [&](int block, int j) { return h.r.YukaAxisCheck[block][0][0][j][0]; };
    const double m0[3] = {0, -0.5, 0}, m1[2] = {-1.5, -1.5};
    const double m2[3] = {0, 0.5, 0}, m3[2] = {1.5, 1.5};
    for (int j = 0; j < 3; ++j) {
      EXPECT_NEAR(m(dir.moment + 0, j), m0[j], 1e-12) << dir.moment << " " << j;
      EXPECT_NEAR(m(dir.moment + 2, j), m2[j], 1e-12) << dir.moment << " " << j;
    }
    for (int j = 0; j < 2; ++j) {
      EXPECT_NEAR(m(dir.moment + 1, j), m1[j], 1e-12) << dir.moment << " " << j;
      EXPECT_NEAR(m(dir.moment + 3, j), m3[j], 1e-12) << dir.moment << " " << j;
      EXPECT_NEAR(m(dir.chordLow0, j), m0[j] / 5.0, 1e-12);
      EXPECT_NEAR(m(dir.chordLow1, j), m1[j] / 5.0, 1e-12);
      EXPECT_NEAR(m(dir.chordHigh0, j), m2[j] / 5.0, 1e-12);
      EXPECT_NEAR(m(dir.chordHigh1, j), m3[j] / 5.0, 1e-12);
    }
    // Nothing beyond the storey's lines.
    EXPECT_EQ(m(dir.chordLow0, 2), 0.0);
    EXPECT_EQ(m(dir.moment + 1, 2), 0.0);
  }
}

TEST(FloorMoments, BandWithoutAreaHasNoChordForce) {
  FloorHouse h;
  h.Range(0, 0, 0, 0, 2);
  h.Demand(0, 0, 0, 5.0);
  h.Demand(0, 0, 2, 1.0);
  h.r.YukaAxisSum[0][0][0][1] = 5.0;  // band 0 has no floor
  h.r.HitsuyouTairyoku[0][0][0] = 5.0;
  h.r.HitsuyouYukamen[0][0] = 5.0;
  CalcYukaCheck(*h.d);
  EXPECT_EQ(h.r.YukaAxisCheck[12][0][0][0][0], 0.0);
  EXPECT_EQ(h.r.YukaAxisCheck[13][0][0][0][0], 0.0);
  EXPECT_NE(h.r.YukaAxisCheck[13][0][0][1][0], 0.0);
}

// ---- Ranges without bands ----------------------------------------------------------

TEST(FloorShear, StoreyWithoutBandsIsSkipped) {
  struct Case {
    int f, l;
  };
  for (const Case& c : {Case{199, 0}, Case{5, 5}, Case{0, 0}, Case{-3, 4}, Case{190, 250}}) {
    FloorHouse h;
    h.Range(0, c.f, c.l, c.f, c.l);
    for (int k = 0; k < 200; ++k) {
      h.Demand(0, 0, k, 7.0);
      h.Demand(1, 0, k, 7.0);
    }
    h.r.HitsuyouTairyoku[0][0][0] = 10.0;
    CalcYukaCheck(*h.d);
    for (int block = 0; block < 8; ++block)
      for (int k = 0; k < LineCount; ++k)
        for (int cs = 0; cs < 5; ++cs) {
          ASSERT_EQ(h.Load(block, 0, k, cs), 0.0) << c.f << " " << c.l;
          ASSERT_EQ(h.Ng(block, 0, k, cs), -1) << c.f << " " << c.l;
        }
    for (int block = 0; block < 20; ++block)
      for (int k = 0; k < LineCount; ++k) ASSERT_EQ(h.r.YukaAxisCheck[block][0][0][k][0], 0.0);
    EXPECT_EQ(h.r.YukaVerdict[0][0].failX, 0);
    EXPECT_EQ(h.r.YukaVerdict[0][0].failY, 0);
  }
}

TEST(FloorShear, LastGridBandIsChecked) {
  FloorHouse h;
  h.Range(0, 0, 0, 198, 199);
  h.Demand(0, 0, 198, 2.0);
  h.Demand(0, 0, 199, -2.0);
  h.r.YukaAxisSum[0][0][0][198] = 4.0;
  h.r.YukaAxisSum[2][0][0][198] = 1.0;
  CalcYukaCheck(*h.d);
  EXPECT_DOUBLE_EQ(h.Load(0, 0, 198), 2.0);
  EXPECT_DOUBLE_EQ(h.Load(3, 0, 198), -2.0);
  EXPECT_EQ(h.Load(0, 0, 199), 0.0);
  EXPECT_NEAR(h.Ratio(0, 0, 198), 0.98, 1e-12);
}

// ---- Cases and the verdict ---------------------------------------------------------

TEST(FloorVerdict, FlagsAreKeptPerCase) {
  FloorHouse h;
  h.Range(0, 0, 0, 0, 1);
  // Case 0 passes (19.6 / 5 = 3.92); case 3 fails (19.6 / 40 = 0.49).
  for (int c = 0; c < 5; ++c) h.r.LineForce[0][0][0][0][c] = c == 3 ? 40.0 : 5.0;
  h.r.YukaAxisSum[2][0][0][0] = h.r.YukaAxisSum[3][0][0][0] = 10.0;

  h.d->settings.SujikaiDirMode = 0;
  CalcYukaCheck(*h.d);
  EXPECT_EQ(h.Ng(0, 0, 0, 0), -1);
  EXPECT_EQ(h.Ng(0, 0, 0, 3), 0);
  EXPECT_NEAR(h.Ratio(0, 0, 0, 3), 0.49, 1e-12);
  EXPECT_NEAR(h.Ratio(0, 0, 0, 0), 3.92, 1e-12);
  // Only case 0 counts without direction-dependent braces.
  EXPECT_EQ(h.r.YukaVerdict[0][0].failX, 0);

  h.d->settings.SujikaiDirMode = 1;
  CalcYukaCheck(*h.d);
  EXPECT_EQ(h.r.YukaVerdict[0][0].failX, 1);
  EXPECT_EQ(h.r.YukaVerdict[0][0].minRatioX, 490);
  // The painter's and reports' case 0 still passes.
  EXPECT_EQ(h.Ng(0, 0, 0, 0), -1);
}

TEST(FloorVerdict, SmallestFailingRatioPerDirection) {
  FloorHouse h;
  h.d->model.TopStorey[0] = 1;
  h.Range(1, 0, 1, 0, 1);
  // 2F: X 19.6/43 = 0.4558 and Y 1.96/4 = 0.49 at the band start from the low side.
  h.Demand(0, 1, 0, 43.0);
  h.r.YukaAxisSum[2][0][1][0] = 10.0;
  h.r.YukaAxisSum[3][0][1][0] = 100.0;
  h.Demand(1, 1, 0, 4.0);
  h.r.YukaAxisSum[4][0][1][0] = 1.0;
  h.r.YukaAxisSum[5][0][1][0] = 100.0;
  CalcYukaCheck(*h.d);
  const YukaVerdictRec& v = h.r.YukaVerdict[0][1];
  EXPECT_EQ(v.failX, 1);
  EXPECT_EQ(v.minRatioX, 455);  // 0.45581... × 1000 truncated
  EXPECT_EQ(v.failY, 1);
  EXPECT_EQ(v.minRatioY, 490);
  EXPECT_EQ(h.r.YukaVerdict[0][0].failX, 0);
}

// ---- Retrofit note -------------------------------------------------------------------

TEST(LineForceNote, UpperWallOnALineLoadedMoreThanBelow) {
  for (int plan : {0, 1}) {
    FloorHouse h;
    h.d->view.PlanMode = plan;
    h.d->model.TopStorey[plan] = 1;
    KabeRec upper{};
    upper.x1 = 0, upper.y1 = 5, upper.x2 = 3, upper.y2 = 5;  // along X on line 5
    KabeRec vertical{};
    vertical.x1 = 2, vertical.y1 = 0, vertical.x2 = 2, vertical.y2 = 3;  // along Y on line 2
    h.d->model.Kabe.Append(plan, 1, upper);
    h.d->model.Kabe.Append(plan, 1, vertical);
    h.d->model.Kabe.Append(plan, 0, upper);
    Results& r = h.r;
    r.LineForce[0][plan][1][5][0] = 12.0;
    r.LineForce[0][plan][0][5][0] = 10.0;
    r.LineForce[1][plan][1][2][0] = 3.0;
    r.LineForce[1][plan][0][2][0] = 3.0;
    for (int s = 0; s < 2; ++s)
      for (int i = 0; i < 2; ++i) r.KabeProp[plan][s][i][0].ChuuiBits = 8;
    CalcYukaCheck(*h.d);
    if (plan == 0) {
      // The current state is not touched.
      EXPECT_EQ(r.KabeProp[0][1][0][0].ChuuiBits, 8);
      continue;
    }
    EXPECT_EQ(r.KabeProp[1][1][0][0].ChuuiBits, 2);  // 12 > 10
    EXPECT_EQ(r.KabeProp[1][1][1][0].ChuuiBits, 0);  // 3 is not above 3
    EXPECT_EQ(r.KabeProp[1][0][0][0].ChuuiBits, 0);  // 1F walls never
  }
}

}  // namespace
}  // namespace vk
