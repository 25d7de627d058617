// The per-wall step on small houses: the five load cases, geometry and
// slopes, facing counts, joint and foundation classes, opening factors,
// reductions, snow, brace marks and the joint values on the columns.
#include "calc/kabe_props.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "wall_fixture.h"

namespace vk {
namespace {

using KabePropsTest = test::WallHouse;

// ---- The five load cases ------------------------------------------------

struct DrawnCase {
  const char* name;
  int x1, y1, x2, y2;
  double kijun[5];
  double gousei[5];
};

TEST_F(KabePropsTest, OneWayBraceInTheFiveCases) {
  // 45x90 with regular ends: SujiTable 3.2 / 650, compression table 3.7 /
  // 670, tension table 2.6 / 640. One storey, 接合部Ⅰ at both ends,
  // 基礎Ⅰ: no reduction.
  const DrawnCase cases[] = {
      {"left_to_right", 0, 0, 1, 0, {3.2, 3.7, 2.6, 3.7, 2.6}, {650, 670, 640, 670, 640}},
      {"right_to_left", 1, 0, 0, 0, {3.2, 2.6, 3.7, 3.7, 2.6}, {650, 640, 670, 670, 640}},
      {"down_the_sheet", 0, 0, 0, 1, {3.2, 3.7, 2.6, 3.7, 2.6}, {650, 670, 640, 670, 640}},
      {"up_the_sheet", 0, 1, 0, 0, {3.2, 3.7, 2.6, 2.6, 3.7}, {650, 670, 640, 640, 670}},
  };
  for (const DrawnCase& c : cases) {
    SetUp();
    test::AddColumnNode(d(), 0, 0, c.x1, c.y1, 1, 2);
    test::AddColumnNode(d(), 0, 0, c.x2, c.y2, 1, 2);
    Braced(c.x1, c.y1, c.x2, c.y2);
    Run();
    const bool alongX = c.y1 == c.y2;
    for (int k = 0; k < WallCaseCount; ++k) {
      const KabePropRec& p = P(0, k);
      EXPECT_NEAR(p.KijunTairyoku, c.kijun[k], 1e-12) << c.name << " case " << k;
      EXPECT_NEAR(p.KijunGousei, c.gousei[k], 1e-12) << c.name << " case " << k;
      EXPECT_DOUBLE_EQ(p.Bairitsu, 2.0) << c.name;
      EXPECT_DOUBLE_EQ(p.SetsuTeigen, 1.0) << c.name;
      EXPECT_DOUBLE_EQ(p.TeigenKeisuu, 1.0) << c.name;
      EXPECT_NEAR(p.TeigenTairyoku, c.kijun[k], 1e-12) << c.name;
      // 1 m long: the strength counts 1 m in its own direction only.
      EXPECT_NEAR(alongX ? p.TairyokuX : p.TairyokuY, c.kijun[k], 1e-12) << c.name;
      EXPECT_DOUBLE_EQ(alongX ? p.TairyokuY : p.TairyokuX, 0.0) << c.name;
      EXPECT_NEAR(alongX ? p.GouseiX : p.GouseiY, c.gousei[k], 1e-9) << c.name;
      EXPECT_DOUBLE_EQ(alongX ? p.KaberyouX : p.KaberyouY, 2.0) << c.name;
    }
    // Bands of case 1 (3.7): 1 and 2; of case 2 (2.6): 1 and 1.
    EXPECT_EQ(P(0, 0).TairyokuBand, 1);
    EXPECT_EQ(P(0, 0).TairyokuBandReport, 2);
  }
}

TEST_F(KabePropsTest, CrossBracingIsTheSameInEveryCase) {
  test::AddColumnNode(d(), 0, 0, 0, 0, 1, 2);
  test::AddColumnNode(d(), 0, 0, 1, 0, 1, 2);
  KabeRec& k = Braced(1, 0, 0, 0);
  k.braceCross = 1;
  Run();
  for (int c = 0; c < WallCaseCount; ++c) EXPECT_NEAR(P(0, c).KijunTairyoku, 6.4, 1e-12);
}

// ---- Geometry --------------------------------------------------------------

TEST_F(KabePropsTest, SlopingWallsByNanameKabeMode) {
  test::AddColumnNode(d(), 0, 0, 0, 0, 1, 2);
  test::AddColumnNode(d(), 0, 0, 1, 2, 1, 2);
  test::AddColumnNode(d(), 0, 0, 3, 0, 1, 2);
  test::AddColumnNode(d(), 0, 0, 4, 1, 1, 2);
  Wall(0, 0, 1, 2).facingRowA = 3;  // 63° from the X axis
  Wall(3, 0, 4, 1).facingRowA = 3;  // 45°
  Run();
  const double L = std::sqrt(5.0);
  const KabePropRec& s = P(0);
  EXPECT_DOUBLE_EQ(s.KabeNagasa, L);
  EXPECT_DOUBLE_EQ(s.KabeDx, 1.0);
  EXPECT_DOUBLE_EQ(s.KabeDy, 2.0);
  EXPECT_DOUBLE_EQ(s.KabeDx2, 1.0);
  EXPECT_DOUBLE_EQ(s.KabeDy2, 2.0);
  // Steeper than 45°: only along Y. 2 × 5.2; 2 × 860 × 2 / √5; 2 × 2.5.
  EXPECT_DOUBLE_EQ(s.TairyokuX, 0.0);
  EXPECT_DOUBLE_EQ(s.GouseiX, 0.0);
  EXPECT_DOUBLE_EQ(s.KaberyouX, 0.0);
  EXPECT_NEAR(s.TairyokuY, 10.4, 1e-12);
  EXPECT_NEAR(s.GouseiY, 2 * 860 * 2 / L, 1e-9);
  EXPECT_NEAR(s.KaberyouY, 5.0, 1e-12);
  // Exactly 45° counts both ways.
  EXPECT_NEAR(P(1).TairyokuX, 5.2, 1e-12);
  EXPECT_NEAR(P(1).TairyokuY, 5.2, 1e-12);
  EXPECT_NEAR(P(1).GouseiX, 860 / std::sqrt(2.0), 1e-9);
  // With NanameKabeMode 1 every wall counts by its projections.
  d().settings.NanameKabeMode = 1;
  Run();
  EXPECT_NEAR(P(0).TairyokuX, 5.2, 1e-12);
  EXPECT_NEAR(P(0).GouseiX, 860 / L, 1e-9);
  EXPECT_NEAR(P(0).KaberyouX, 2.5, 1e-12);
  EXPECT_NEAR(P(0).TairyokuY, 10.4, 1e-12);
}

TEST_F(KabePropsTest, WallWithoutAColumnAtAnEndCountsNothing) {
  test::AddColumnNode(d(), 0, 0, 0, 0, 1, 2);
  Braced(0, 0, 2, 0);
  Run();
  EXPECT_DOUBLE_EQ(P(0).KabeNagasa, 2.0);
  EXPECT_DOUBLE_EQ(P(0).NagasaX, 0.0);
  EXPECT_DOUBLE_EQ(P(0).NagasaEff, 0.0);
  EXPECT_DOUBLE_EQ(P(0).KabeDx, 2.0);
  EXPECT_NEAR(P(0).KijunTairyoku, 3.2, 1e-12);
  EXPECT_NEAR(P(0, 1).KijunTairyoku, 3.7, 1e-12);
  EXPECT_DOUBLE_EQ(P(0).TairyokuX, 0.0);
  EXPECT_DOUBLE_EQ(P(0).KaberyouX, 0.0);
}

// ---- Facing counts of short walls --------------------------------------------

TEST_F(KabePropsTest, ShortWallCountsTheFacingItShares) {
  test::UseGrid(d(), 0.5);
  KabeRec& s = Wall(0, 0, 1, 0);  // 0.5 m
  s.facingRowA = 3;
  s.facingRowB = 21;
  KabeRec& n = Wall(1, 0, 2, 0);  // 0.5 m, together 1.0 ≥ 0.6
  n.facingRowA = 3;
  Run();
  EXPECT_EQ(P(0).MenzaiCountL, 1);
  EXPECT_EQ(P(0).MenzaiCountR, 0);
  EXPECT_NEAR(P(0).KijunTairyoku, 5.2, 1e-12);  // 左上 counted, 右下 not
  EXPECT_EQ(P(1).MenzaiCountL, 1);
  EXPECT_EQ(P(1).MenzaiCountR, 0);
  // Same facing 右下 too.
  d().model.Kabe.rec[0][0][1].facingRowB = 21;
  Run();
  EXPECT_EQ(P(0).MenzaiCountR, 2);
  EXPECT_NEAR(P(0).KijunTairyoku, 5.2 + 2.6, 1e-12);
}

TEST_F(KabePropsTest, ShortWallsTogetherBelowSixtyCentimetres) {
  test::UseGrid(d(), 0.25);
  Wall(0, 0, 1, 0).facingRowA = 3;  // 0.25 m
  Wall(1, 0, 2, 0).facingRowA = 3;  // 0.25 m: 0.5 together
  Wall(5, 0, 6, 0).facingRowA = 3;  // 0.25 m
  Wall(6, 0, 8, 0).facingRowA = 3;  // 0.5 m: 0.75 together
  Opening(1, 10, 0, 11, 0).facingRowA = 3;
  Wall(11, 0, 12, 0).facingRowA = 3;  // next to a window only
  Wall(12, 0, 12, 1).facingRowA = 3;  // and across: another slope
  Run();
  EXPECT_EQ(P(0).MenzaiCountL, 0);
  EXPECT_EQ(P(2).MenzaiCountL, 1);
  EXPECT_EQ(P(3).MenzaiCountL, 1);
  EXPECT_EQ(P(5).MenzaiCountL, 0);
}

// ---- Joint classes --------------------------------------------------------------

struct JointCase {
  int kaitei, shindan, rowStart, rowEnd, expected;
};

TEST_F(KabePropsTest, JointClassesOfBothEditions) {
  const JointCase cases[] = {
      // 2012: rows 0..2 rank as their number, others by Ta (≥ 10 → 2, ≥ 3 → 1).
      {0, 1, 8, 8, 1},  // ほ 8.5 kN at both ends: 接合部Ⅱ
      {0, 1, 2, 2, 0},
      {0, 1, 9, 5, 1},  // へ 10 → 2, ろ 3.4 → 1
      {0, 1, 3, 3, 1},  // 接合部Ⅱ⁺ 7.5 → 1
      {0, 1, 4, 2, 2},  // い 0 → 0: 接合部Ⅲ, through columns beyond both ends
      {0, 2, 1, 2, 1},
      // 2025, 一般診断法 and 検証法: rows 0..3 keep their number, others by Ta.
      {1, 2, 2, 3, 0},  // smaller rank 2
      {1, 2, 6, 8, 1},  // は 5.1 → 1, ほ 8.5 → 4
      {1, 2, 9, 9, 0},  // へ 10 → 2
      {1, 2, 5, 5, 2},  // ろ 3.4 → 0: 接合部Ⅲ
      {1, 2, 8, 3, 4},  // both ≥ 3: the weaker end, row 3 (7.5 < 8.5), as row + 1
      {1, 3, 3, 7, 8},  // 7.5 both: the end node's row 7
      {1, 3, 7, 3, 4},
      // 2025, 精密診断法: the weaker end's row.
      {1, 1, 2, 8, 9},  // 10 vs 8.5: row 8 + 1
      {1, 1, 1, 2, 1},
      {1, 0, 0, 4, 5},  // both 0 kN: the end node's row 4
      {1, 1, 3, 2, 4},
      {1, 1, 2, 2, 0},
      // 2004 files follow the 2025 rules here.
      {2, 1, 2, 8, 9},
  };
  for (const JointCase& c : cases) {
    SetUp();
    d().settings.Kaiteiban = c.kaitei;
    d().settings.ShindanHou = c.shindan;
    test::AddColumnNode(d(), 0, 0, 0, 0, 2, 0);  // through columns at the extent's ends
    test::AddColumnNode(d(), 0, 0, 5, 0, 2, 0);
    test::AddColumnNode(d(), 0, 0, 2, 0, 1, c.rowStart);
    test::AddColumnNode(d(), 0, 0, 3, 0, 1, c.rowEnd);
    Braced(2, 0, 3, 0);
    r().KabeProp[0][0][0][0].SetsuClass = 77;  // nothing survives from before
    Run();
    EXPECT_EQ(P(0).SetsuClass, c.expected) << "edition " << c.kaitei << " method " << c.shindan
                                           << " rows " << c.rowStart << "/" << c.rowEnd;
  }
}

TEST_F(KabePropsTest, JointClassThreeWithoutThroughColumns) {
  // 告示 at one end, row 0 at the other: 接合部Ⅲ when through columns stand
  // beyond both ends along the line, else 接合部Ⅳ.
  test::AddColumnNode(d(), 0, 0, 2, 0, 1, 2);
  test::AddColumnNode(d(), 0, 0, 3, 0, 1, 0);
  test::AddColumnNode(d(), 0, 0, 0, 0, 1, 0);
  test::AddColumnNode(d(), 0, 0, 5, 0, 1, 0);
  Braced(2, 0, 3, 0);
  Run();
  EXPECT_EQ(P(0).SetsuClass, 3);
  test::AddColumnNode(d(), 0, 0, 1, 0, 3, 0);  // through column on the lower side
  Run();
  EXPECT_EQ(P(0).SetsuClass, 3);
  test::AddColumnNode(d(), 0, 0, 5, 0, 2, 0);  // and on the upper side, at the extent
  Run();
  EXPECT_EQ(P(0).SetsuClass, 2);
  // Only the outermost column of each stretch counts with ToushiMode 1:
  // (0, 0) is a 管柱.
  d().settings.ToushiMode = 1;
  Run();
  EXPECT_EQ(P(0).SetsuClass, 3);
  test::AddColumnNode(d(), 0, 0, 0, 0, 2, 0);
  Run();
  EXPECT_EQ(P(0).SetsuClass, 2);
}

TEST_F(KabePropsTest, WallsOnOneLineEachLookFromTheirOwnEnds) {
  // Two walls on grid line y = 0, each 告示 at its start and row 0 at its
  // end; 通し柱 at x = 0 and x = 4, 管柱 elsewhere, the extent 0..7.
  test::AddColumnNode(d(), 0, 0, 0, 0, 2, 0);
  test::AddColumnNode(d(), 0, 0, 1, 0, 1, 0);
  test::AddColumnNode(d(), 0, 0, 2, 0, 1, 2);
  test::AddColumnNode(d(), 0, 0, 3, 0, 1, 0);
  test::AddColumnNode(d(), 0, 0, 4, 0, 3, 0);
  test::AddColumnNode(d(), 0, 0, 5, 0, 1, 2);
  test::AddColumnNode(d(), 0, 0, 6, 0, 1, 0);
  test::AddColumnNode(d(), 0, 0, 7, 0, 1, 0);
  Braced(2, 0, 3, 0);
  Braced(5, 0, 6, 0);
  Run();
  // Any through column out to the extent: the first wall has x = 0 below
  // and x = 4 above, the second nothing above.
  EXPECT_EQ(P(0).SetsuClass, 2);
  EXPECT_EQ(P(1).SetsuClass, 3);
  // Only the outermost column counts: x = 7 above both is a 管柱.
  d().settings.ToushiMode = 1;
  Run();
  EXPECT_EQ(P(0).SetsuClass, 3);
  EXPECT_EQ(P(1).SetsuClass, 3);
  test::AddColumnNode(d(), 0, 0, 7, 0, 2, 0);
  Run();
  EXPECT_EQ(P(0).SetsuClass, 2);
  EXPECT_EQ(P(1).SetsuClass, 2);
  d().settings.ToushiMode = 0;
  Run();
  EXPECT_EQ(P(0).SetsuClass, 2);
  EXPECT_EQ(P(1).SetsuClass, 2);
}

TEST_F(KabePropsTest, ThroughColumnAtTheWallsOwnEnd) {
  test::AddColumnNode(d(), 0, 0, 0, 2, 2, 2);  // 通し柱, 告示, at the lower end
  test::AddColumnNode(d(), 0, 0, 0, 4, 3, 0);  // 通し柱, row 0, at the upper end
  Braced(0, 2, 0, 4);                          // vertical
  Run();
  EXPECT_EQ(P(0).SetsuClass, 2);
}

TEST_F(KabePropsTest, SlopingWallLooksAlongItsLine) {
  test::AddColumnNode(d(), 0, 0, 2, 2, 2, 2);  // 通し柱, 告示
  test::AddColumnNode(d(), 0, 0, 3, 3, 1, 0);
  test::AddColumnNode(d(), 0, 0, 4, 4, 1, 0);
  Braced(2, 2, 3, 3);
  Wall(3, 3, 4, 4);  // continues it at its end
  Run();
  EXPECT_EQ(P(0).SetsuClass, 3);
  test::AddColumnNode(d(), 0, 0, 4, 4, 3, 0);  // a through column where the line ends
  Run();
  EXPECT_EQ(P(0).SetsuClass, 2);
}

// ---- Foundation classes ------------------------------------------------------------

TEST_F(KabePropsTest, FoundationUnderTheWall) {
  d().settings.KisoClass = 2;
  Braced(0, 0, 2, 0);
  Braced(0, 0, 3, 3);
  Braced(5, 0, 7, 0);
  auto kiso = [&](int x1, int y1, int x2, int y2, int kind, int plan = 0) {
    KisoRec k{};
    k.x1 = x1, k.y1 = y1, k.x2 = x2, k.y2 = y2, k.kind = kind;
    d().model.Kiso.Append(plan, 0, k);
  };
  kiso(1, 0, 4, 0, 1);  // misses x 0 of the first wall
  kiso(0, 0, 4, 0, 0);  // carries the first wall
  kiso(0, 0, 4, 4, 1);  // carries the sloping wall
  kiso(6, 0, 9, 0, 0);  // misses the third
  Run();
  EXPECT_EQ(P(0).KisoClassKabe, 0);
  EXPECT_EQ(P(1).KisoClassKabe, 1);
  EXPECT_EQ(P(2).KisoClassKabe, 2);
  // 一般診断法 with the individual foundations switched off in 現況.
  d().settings.ShindanHou = 2;
  d().settings.KisoKobetsu = 1;
  Run();
  EXPECT_EQ(P(0).KisoClassKabe, 2);
  // The retrofit plans keep their individual foundations.
  d().view.PlanMode = 1;
  d().model.TopStorey[1] = 0;
  Braced(0, 0, 2, 0, 1);
  kiso(0, 0, 4, 0, 0, 1);
  Run();
  EXPECT_EQ(P(0, 0, 1).KisoClassKabe, 0);
}

TEST_F(KabePropsTest, UpperStoreysStandOnFoundationClassOne) {
  d().settings.KisoClass = 2;
  d().model.TopStorey[0] = 1;
  Braced(0, 0, 2, 0, 0, 1);
  Run();
  EXPECT_EQ(P(0, 0, 0, 1).KisoClassKabe, 0);
}

// ---- Opening factors ------------------------------------------------------------------

TEST_F(KabePropsTest, WindowUnderTheGeneralMethod) {
  d().settings.ShindanHou = 2;
  test::UseGrid(d(), 0.6);
  ColumnsAlongX(0, 0, 6);
  Braced(0, 0, 2, 0);
  KabeRec& w = Opening(1, 2, 0, 4, 0);  // 1.2 m
  w.facingRowA = 3;
  Braced(4, 0, 6, 0);
  Run();
  EXPECT_EQ(P(1).KabeClass, 2);
  for (int c = 0; c < WallCaseCount; ++c) {
    EXPECT_DOUBLE_EQ(P(1, c).KijunTairyoku, 0.6);
    EXPECT_DOUBLE_EQ(P(1, c).KijunGousei, 0.6);
  }
  EXPECT_DOUBLE_EQ(P(1).KaikouKeisuu, 1.0);
  EXPECT_NEAR(P(1).TairyokuX, 0.72, 1e-12);  // 1.2 × 0.6
  // Without a bearing element the window counts nothing.
  d().model.Kabe.rec[0][0][1].facingRowA = 0;
  Run();
  EXPECT_DOUBLE_EQ(P(1).KaikouKeisuu, 0.0);
  EXPECT_DOUBLE_EQ(P(1).TairyokuX, 0.0);
  // A door of the same run: 0.3.
  d().model.Kabe.rec[0][0][1].opening = 2;
  Run();
  EXPECT_EQ(P(1).KabeClass, 5);
  EXPECT_DOUBLE_EQ(P(1).KijunTairyoku, 0.3);
}

TEST_F(KabePropsTest, OpeningsCountNothingUnderTheTraditionalMethodOrByWallRatio) {
  d().settings.ShindanHou = 2;
  ColumnsAlongX(0, 0, 3);
  Braced(0, 0, 1, 0);
  Opening(1, 1, 0, 2, 0).facingRowA = 3;  // bounded on one side: facings unreduced
  d().settings.KaikouMode = 1;
  Run();
  EXPECT_EQ(P(1).KaikouRenzokuMode, 2);
  EXPECT_DOUBLE_EQ(P(1).KaikouKeisuu, 0.0);
  EXPECT_NEAR(P(1).KijunTairyoku, 5.2, 1e-12);  // the element strength stays
  d().settings.KaikouMode = 0;
  d().settings.Kouhou = 1;
  Run();
  EXPECT_DOUBLE_EQ(P(1).KaikouKeisuu, 0.0);
  d().settings.ShindanHou = 1;
  Run();
  EXPECT_DOUBLE_EQ(P(1).KaikouKeisuu, 0.0);
  EXPECT_DOUBLE_EQ(P(1).TeigenTairyoku, 0.0);
}

TEST_F(KabePropsTest, DoorsUnderTheDetailedMethod2012) {
  test::UseGrid(d(), 0.5);
  ColumnsAlongX(0, 0, 9);
  Braced(0, 0, 2, 0);
  KabeRec& door = Opening(2, 2, 0, 5, 0);  // 1.5 m
  door.facingRowA = 3;
  door.facingHeightA = 1.35;  // bounded run: 5.2 × 0.6 × 1.35 / 2.7 = 1.56
  Opening(2, 5, 0, 7, 0);     // 1.0 m
  Braced(7, 0, 9, 0);
  Run();
  // Run of 2.5 m: class 6, factor 0.2 / 2.5.
  EXPECT_EQ(P(1).KabeClass, 6);
  EXPECT_EQ(P(1).KaikouRenzokuMode, 1);
  EXPECT_DOUBLE_EQ(P(1).RenzokuNagasa, 2.5);
  EXPECT_NEAR(P(1).KaikouKeisuu, 0.08, 1e-12);
  EXPECT_NEAR(P(1).KijunTairyoku, 1.56, 1e-12);
  // Qw = 0.1248 below 1: no joint or deterioration reduction.
  EXPECT_NEAR(P(1).TeigenTairyoku, 1.56 * 0.08, 1e-12);
  EXPECT_NEAR(P(1).TairyokuX, 1.5 * 1.56 * 0.08, 1e-12);
}

TEST_F(KabePropsTest, OpeningsUnderTheDetailedMethod2025) {
  d().settings.Kaiteiban = 1;
  ColumnsAlongX(0, 0, 3);
  Braced(0, 0, 1, 0);
  KabeRec& w = Opening(1, 1, 0, 2, 0);
  w.facingRowA = 2;  // 0.8 kN/m
  w.facingHeightA = 1.35;
  Run();
  // Bounded on one side: the 2025 table, 0.3 for a window.
  EXPECT_EQ(P(1).KaikouRenzokuMode, 2);
  EXPECT_DOUBLE_EQ(P(1).KaikouKeisuu, 0.3);
  EXPECT_NEAR(P(1).KijunTairyoku, 0.8, 1e-12);  // mode 2 does not reduce the facings
  // A 5.2 kN/m facing counts whole on one side, above the 45x90 wall's 3.2:
  // the run is not bounded and the window keeps its factor of 1.0.
  w.facingRowA = 3;
  Run();
  EXPECT_EQ(P(1).KaikouRenzokuMode, 0);
  EXPECT_DOUBLE_EQ(P(1).KaikouKeisuu, 1.0);
  EXPECT_NEAR(P(1).KijunTairyoku, 5.2, 1e-12);
  EXPECT_DOUBLE_EQ(P(1).NagasaX, 0.0);
  Braced(2, 0, 3, 0);
  Run();
  EXPECT_EQ(P(1).KaikouRenzokuMode, 1);
  EXPECT_DOUBLE_EQ(P(1).KaikouKeisuu, 1.0);
  EXPECT_NEAR(P(1).KijunTairyoku, 1.56, 1e-12);  // 5.2 × 0.6 × 1.35 / 2.7
}

TEST_F(KabePropsTest, TwoMetreRuleOf2025) {
  d().settings.Kaiteiban = 1;
  test::UseGrid(d(), 0.5);
  ColumnsAlongX(0, 0, 10);
  Braced(0, 0, 2, 0);
  for (int x : {2, 5}) {
    KabeRec& w = Opening(1, x, 0, x + 3, 0);  // two windows of 1.5 m
    w.facingRowA = w.facingRowB = 3;
    w.facingHeightA = w.facingHeightB = 1.35;  // 3.12 kN/m in a bounded run
  }
  Braced(8, 0, 10, 0);
  Run();
  // Lc = 3 > 2 and R = 3.12 > 2, bounded on both sides: 2 m of the run count.
  EXPECT_EQ(P(1).KaikouRenzokuMode, 1);
  EXPECT_DOUBLE_EQ(P(1).RenzokuNagasa, 2.0);
  EXPECT_NEAR(P(1).NagasaX, 1.0, 1e-12);  // 1.5 × 2 / 3
  EXPECT_NEAR(P(1).NagasaEff, 1.0, 1e-12);
  EXPECT_NEAR(P(1).TairyokuX, 3.12, 1e-12);
  // The 2012 edition keeps up to 3 m.
  d().settings.Kaiteiban = 0;
  Run();
  EXPECT_DOUBLE_EQ(P(1).RenzokuNagasa, 3.0);
  EXPECT_NEAR(P(1).NagasaX, 1.5, 1e-12);
}

// ---- Reductions ---------------------------------------------------------------------------

TEST_F(KabePropsTest, FrameDeteriorationByFloorAbove) {
  test::AddColumnNode(d(), 0, 0, 0, 0, 1, 2);
  test::AddColumnNode(d(), 0, 0, 1, 0, 1, 2);
  KabeRec& k = Wall(0, 0, 1, 0);
  k.facingRowA = 3;
  k.deterioration = 0;  // frame 劣化
  Run();
  // 5.2 kN/m: band 2; no floor above: 0.25.
  EXPECT_EQ(P(0).TairyokuBand, 2);
  EXPECT_EQ(P(0).UekaiYukaFlag, 0);
  EXPECT_DOUBLE_EQ(P(0).RekkaTeigen, 0.25);
  EXPECT_DOUBLE_EQ(P(0).TeigenKeisuu, 0.25);
  EXPECT_NEAR(P(0).TeigenTairyoku, 1.3, 1e-12);
  // Both ends under a floor above: 0.7.
  d().results.NodeGrid[0][0][0][0] += 256;
  d().results.NodeGrid[0][0][1][0] += 256;
  Run();
  EXPECT_EQ(P(0).UekaiYukaFlag, 1);
  EXPECT_DOUBLE_EQ(P(0).RekkaTeigen, 0.7);
  // One end only: 0.25 again.
  d().results.NodeGrid[0][0][1][0] -= 256;
  Run();
  EXPECT_DOUBLE_EQ(P(0).RekkaTeigen, 0.25);
  // 一般診断法 does not apply it.
  d().settings.ShindanHou = 2;
  Run();
  EXPECT_DOUBLE_EQ(P(0).RekkaTeigen, 1.0);
}

TEST_F(KabePropsTest, JointTablesByPositionAndGeya) {
  // Two storeys; 接合部Ⅱ (VP at both ends), 基礎Ⅰ, facing 5.2 kN/m.
  d().model.TopStorey[0] = 1;
  test::AddColumnNode(d(), 0, 0, 0, 0, 1, 1);
  test::AddColumnNode(d(), 0, 0, 1, 0, 1, 1);
  Wall(0, 0, 1, 0).facingRowA = 3;
  test::AddColumnNode(d(), 0, 1, 0, 0, 1, 1);
  test::AddColumnNode(d(), 0, 1, 1, 0, 1, 1);
  Wall(0, 0, 1, 0, 0, 1).facingRowA = 3;
  Run();
  // Storey 0 not under the floor above, GeyaMode 1: 下屋, T2 at 5.2:
  // 0.85 + (0.8 − 0.85) / 2 × 0.2 = 0.845.
  EXPECT_EQ(P(0).SetsuClass, 1);
  EXPECT_NEAR(P(0).SetsuTeigen, 0.845, 1e-12);
  // Top storey: T0, 0.65 + (0.5 − 0.65) / 2 × 0.2 = 0.635.
  EXPECT_NEAR(P(0, 0, 0, 1).SetsuTeigen, 0.635, 1e-12);
  // Under the floor at both ends: lower wall, T1: 0.9 − 0.05 × 0.2 = 0.89.
  d().results.NodeGrid[0][0][0][0] += 256;
  d().results.NodeGrid[0][0][1][0] += 256;
  Run();
  EXPECT_NEAR(P(0).SetsuTeigen, 0.89, 1e-12);
  // GeyaMode 0 makes every storey-0 wall a lower wall.
  d().results.NodeGrid[0][0][0][0] -= 256;
  d().results.NodeGrid[0][0][1][0] -= 256;
  d().settings.GeyaMode = 0;
  Run();
  EXPECT_NEAR(P(0).SetsuTeigen, 0.89, 1e-12);
}

TEST_F(KabePropsTest, SnowSetOf2012) {
  d().settings.KisoClass = 1;
  test::AddColumnNode(d(), 0, 0, 0, 0, 1, 1);
  test::AddColumnNode(d(), 0, 0, 1, 0, 1, 1);
  Wall(0, 0, 1, 0).facingRowA = 3;
  d().settings.SnowLoad = 0.26 * 1.5;
  Run();
  // T2 接合部Ⅱ 基礎Ⅱ at 5.2: 0.7. Snow: T5 0.7, T8 0.8 − 0.05 × 0.1 = 0.795,
  // halfway at 1.5 m: 0.7475.
  EXPECT_NEAR(P(0).SetsuTeigen, 0.7, 1e-12);
  const double* s = r().KabePropSnow[0][0][0][0];
  EXPECT_NEAR(s[KabePropSnowField::SetsuTeigenSnow], 0.7475, 1e-9);
  EXPECT_NEAR(s[KabePropSnowField::TeigenKeisuuSnow], 0.7475, 1e-9);
  EXPECT_NEAR(s[KabePropSnowField::TeigenTairyokuSnow], 5.2 * 0.7475, 1e-9);
  EXPECT_NEAR(s[KabePropSnowField::TeigenGouseiSnow], 860 * 0.7475, 1e-9);
  EXPECT_NEAR(s[KabePropSnowField::TairyokuSnowX], 5.2 * 0.7475, 1e-9);
  EXPECT_DOUBLE_EQ(s[KabePropSnowField::TairyokuSnowY], 0.0);
  EXPECT_NEAR(s[KabePropSnowField::GouseiSnowX], 860 * 0.7475, 1e-9);
  // Without snow the snow set holds nothing.
  d().settings.SnowLoad = 0;
  Run();
  for (int i = 0; i < 8; ++i) EXPECT_DOUBLE_EQ(s[i], 0.0) << i;
}

// ---- Joint values on the columns (2025) ---------------------------------------------------

TEST_F(KabePropsTest, JointValuesOnTheColumnsAreRaisedWithinTheRun) {
  d().settings.Kaiteiban = 1;
  test::AddColumnNode(d(), 0, 0, 0, 0, 1, 2);  // h0
  test::AddColumnNode(d(), 0, 0, 1, 0, 1, 2);  // h1
  test::AddColumnNode(d(), 0, 0, 0, 1, 1, 2);  // h2
  Braced(0, 0, 1, 0);                          // along X, Qw up to 3.7: A = 0.3 × 3.7 + 5
  Wall(0, 0, 0, 1).facingRowA = 3;             // along Y, Qw 5.2: A = 6.56
  // Left over from an earlier house.
  for (int h = 0; h < 3; ++h) {
    r().HashiraResult[0][0][h].SetsuKabeX = r().HashiraResult[0][0][h].SetsuKabeY = 99;
    r().HashiraResultSnow[0][0][h].SetsuKabeX = 99;
  }
  Run();
  const HashiraResultRec* h = r().HashiraResult[0][0];
  EXPECT_NEAR(h[0].SetsuKabeX, 6.11, 1e-12);
  EXPECT_NEAR(h[0].SetsuKabeY, 6.56, 1e-12);
  EXPECT_NEAR(h[1].SetsuKabeX, 6.11, 1e-12);
  EXPECT_DOUBLE_EQ(h[1].SetsuKabeY, 0.0);
  EXPECT_DOUBLE_EQ(h[2].SetsuKabeX, 0.0);
  EXPECT_NEAR(h[2].SetsuKabeY, 6.56, 1e-12);
  // No snow: the snow joint value equals A.
  EXPECT_NEAR(r().HashiraResultSnow[0][0][0].SetsuKabeX, 6.11, 1e-12);
  // The wall along Y is deleted: its values go with it.
  d().model.Kabe.Delete(0, 0, 1);
  Run();
  EXPECT_DOUBLE_EQ(h[0].SetsuKabeY, 0.0);
  EXPECT_DOUBLE_EQ(h[2].SetsuKabeY, 0.0);
  EXPECT_NEAR(h[0].SetsuKabeX, 6.11, 1e-12);
  // Snow of 1 m: As = A − 14 / Qw, largest for the strongest case:
  // 6.11 − 14 / 3.7.
  d().settings.SnowLoad = 0.26;
  Run();
  EXPECT_NEAR(r().HashiraResultSnow[0][0][0].SetsuKabeX, 6.11 - 14 / 3.7, 1e-9);
  // The 2012 edition sets none.
  d().settings.Kaiteiban = 0;
  Run();
  EXPECT_DOUBLE_EQ(h[0].SetsuKabeX, 0.0);
  EXPECT_DOUBLE_EQ(r().HashiraResultSnow[0][0][0].SetsuKabeX, 0.0);
}

// ---- Flags written on every run ------------------------------------------------------------

TEST_F(KabePropsTest, ChainFieldsAreWrittenForEveryWall) {
  ColumnsAlongX(0, 0, 3);
  Braced(0, 0, 1, 0);
  Opening(1, 1, 0, 2, 0).facingRowA = 3;
  Braced(2, 0, 3, 0);
  Wall(0, 0, 0, 2);
  std::memset(static_cast<void*>(r().KabeProp[0][0]), 0x5a, sizeof(r().KabeProp[0][0]));
  Run();
  for (int w : {0, 2, 3}) {
    EXPECT_EQ(P(w).KaikouRenzokuMode, 0) << w;
    EXPECT_DOUBLE_EQ(P(w).RenzokuNagasa, 0.0) << w;
    EXPECT_DOUBLE_EQ(P(w).KaikouKeisuu, 1.0) << w;
  }
  EXPECT_EQ(P(1).KaikouRenzokuMode, 1);
  EXPECT_DOUBLE_EQ(P(1).RenzokuNagasa, 1.0);
}

TEST_F(KabePropsTest, BearingFlagOfUnknownElements) {
  Wall(0, 0, 1, 0).facingRowA = 1;  // 不明 only
  Wall(0, 1, 1, 1).mudRow = 2;
  Run();
  EXPECT_EQ(P(0).YousoFlag, 1);
  EXPECT_EQ(P(1).YousoFlag, 1);
  d().view.PlanMode = 1;
  d().model.TopStorey[1] = 0;
  Wall(0, 0, 1, 0, 1).facingRowA = 1;
  Wall(0, 1, 1, 1, 1).mudRow = 2;
  Run();
  EXPECT_EQ(P(0, 0, 1).YousoFlag, 0);
  EXPECT_EQ(P(1, 0, 1).YousoFlag, 1);
}

TEST_F(KabePropsTest, RecordsOutsideTheirRangesIndexNothingOutside) {
  d().settings.Kaiteiban = 1;
  d().settings.KisoClass = 7;
  test::AddColumnNode(d(), 0, 0, 0, 0, 1, 40);  // a hardware row beyond the table
  test::AddColumnNode(d(), 0, 0, 1, 0, 1, 2);
  KabeRec& k = Wall(0, 0, 1, 0);
  k.opening = 9;
  k.braceKind = 14;
  k.braceEnd = -3;
  k.mudRow = 40;
  k.facingRowA = 3;
  k.furringA = 7;
  k.deterioration = 0xff;
  k.weightClass = 5;
  KabeRec& off = Wall(0, 0, 250, 0);  // off the grid
  off.braceKind = 6;
  KisoRec f{};
  f.x1 = 0, f.y1 = 0, f.x2 = 2, f.y2 = 0, f.kind = 9;
  d().model.Kiso.Append(0, 0, f);
  d().model.TopStorey[0] = 7;  // three storeys at most
  Run();
  // An unknown opening counts as a full opening.
  EXPECT_EQ(P(0).KabeClass, 7);
  EXPECT_DOUBLE_EQ(P(0).NagasaX, 0.0);
  // Facing 5.2 × 0.5 (deterioration 3 counts as 2); nothing else.
  EXPECT_NEAR(P(0).KijunTairyoku, 2.6, 1e-12);
  EXPECT_EQ(P(0).KisoClassKabe, 2);
  // Weaker end: row 40 has no Ta → 0 < 10, its class row + 1.
  EXPECT_EQ(P(0).SetsuClass, 41);
  EXPECT_FALSE(std::isnan(P(0).SetsuTeigen));
  EXPECT_DOUBLE_EQ(P(1).KabeNagasa, 0.0);
  EXPECT_DOUBLE_EQ(P(1).TairyokuX, 0.0);
}

// ---- Brace-end marks --------------------------------------------------------------------------

TEST_F(KabePropsTest, BraceEndMarksAtTheNodes) {
  auto mark = [&](int side, int x, int y) { return r().NodeSujiGrid[side][0][0][x][y]; };
  enum { MX = 0, PX = 1, MY = 2, PY = 3 };
  KabeRec& a = Wall(0, 0, 1, 0);  // 90x90 one-way: m = 6 → 13 at the start, 14 at the end
  a.braceKind = 6;
  KabeRec& b = Wall(3, 0, 2, 0);  // drawn leftwards, 90x90 crossed: m = 7 → 15 and 15
  b.braceKind = 6;
  b.braceCross = 1;
  KabeRec& c = Wall(5, 0, 5, 1);  // 45x90 nailed (row 7): m = 4 → 9 and 10
  c.braceKind = 5;
  KabeRec& e = Wall(7, 0, 8, 1);  // sloping 15x90: m = 0 → 1 and 2 both ways
  e.braceKind = 3;
  KabeRec& f = Wall(0, 0, 0, 1);  // 不明 brace: no mark
  f.braceKind = 1;
  KabeRec& g = Wall(1, 0, 2, 0);  // 30x90 (m 2: 5, 6) at nodes already marked higher
  g.braceKind = 4;
  g.braceEnd = 3;
  Run();
  EXPECT_EQ(mark(PX, 0, 0), 13);
  EXPECT_EQ(mark(MX, 1, 0), 14);
  EXPECT_EQ(mark(MX, 3, 0), 15);
  EXPECT_EQ(mark(PX, 2, 0), 15);
  EXPECT_EQ(mark(PY, 5, 0), 9);
  EXPECT_EQ(mark(MY, 5, 1), 10);
  EXPECT_EQ(mark(PX, 7, 0), 1);
  EXPECT_EQ(mark(PY, 7, 0), 1);
  EXPECT_EQ(mark(MX, 8, 1), 2);
  EXPECT_EQ(mark(MY, 8, 1), 2);
  EXPECT_EQ(mark(PY, 0, 0), 0);
  EXPECT_EQ(mark(PX, 1, 0), 5);  // new side of node (1, 0)
  EXPECT_EQ(mark(MX, 2, 0), 6);
}

}  // namespace
}  // namespace vk
