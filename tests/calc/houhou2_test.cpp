// Column terms of the traditional method: the table lookups, the columns
// that take terms from the 戸 and 窓 walls ending at them, the combination
// of the two, and how the terms enter the storey sums.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "calc/rigidity.h"
#include "rigidity_fixture.h"

namespace vk {
namespace {

using test::RigidityFixture;
using test::WallSpec;

constexpr double kHouhou2Tol = 1e-9;

TEST(Houhou2ColumnOf, TruncatesKMinusOneIntoZeroToFive) {
  const struct {
    double k;
    int col;
  } rows[] = {{1.5, 0}, {1.999, 0}, {2.0, 1}, {2.4, 1}, {3.2, 2}, {4.5, 3}, {5.5, 4},
              {5.99, 4}, {6.0, 5}, {6.5, 5}, {14.0, 5}, {0.0, 0}, {-3.0, 0}};
  for (const auto& r : rows) EXPECT_EQ(Houhou2Column(r.k), r.col) << r.k;
}

struct LookupCase {
  std::string name;
  int method;
  bool mado;
  int species;
  double halfLen, kijun;
  int row;
  double tairyoku, gousei;
  bool minus;
};

void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }

const LookupCase kLookupCases[] = {
    // 一般診断法: one table for strength and stiffness.
    {"IppanDoorRow1Col4", 2, false, 0, 0.455, 5.5, 1, 0.7, 0.7, false},
    {"IppanDoorNegative", 2, false, 0, 0.455, 6.5, 1, 0.48, 0.48, true},   // −0.48
    {"IppanDoorShort", 2, false, 0, 0.91, 2.4, 1, 0.36, 0.36, false},
    {"IppanDoorLong", 2, false, 0, 1.365, 2.4, 1, 0.48, 0.48, false},
    {"IppanWindowLongAt1200", 2, true, 0, 1.2, 4.0, 3, 3.31, 3.31, false},
    {"IppanWindowNegative", 2, true, 2, 0.5, 5.0, 1, 1.53, 1.53, true},   // −1.53
    {"IppanRowZero", 2, false, 0, 0.455, 5.5, 0, 0, 0, false},
    // 精密診断法１: strength and stiffness tables by species.
    {"SeimitsuSugiDoor", 1, false, 0, 0.91, 3.2, 2, 0.54, 84, false},
    {"SeimitsuHinokiDoorShort", 1, false, 1, 0.455, 5.5, 1, 0.75, 90, false},
    {"SeimitsuHinokiDoorLongNegative", 1, false, 1, 2.0, 5.0, 2, 0.84, 152, true},  // −0.84
    {"SeimitsuHinokiWindowNegative", 1, true, 1, 1.365, 4.0, 1, 0.75, 338, true},  // −0.75
    {"SeimitsuKeyakiWindowCol5", 1, true, 2, 1.5, 7.0, 3, 4.62, 606, false},
    {"SeimitsuKeyakiDoorCol0", 1, false, 2, 0.3, 1.0, 5, 0.24, 46, false},
    // Other methods take no column terms.
    {"SeimitsuTwo", 0, false, 0, 0.455, 5.5, 1, 0, 0, false},
    {"Kenshou", 3, false, 0, 0.455, 5.5, 1, 0, 0, false},
};

class Lookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(Lookup, TableEntry) {
  const LookupCase& k = GetParam();
  const Houhou2Entry e = LookupHouhou2(k.method, k.mado, k.species, k.halfLen, k.kijun, k.row);
  EXPECT_DOUBLE_EQ(e.tairyoku, k.tairyoku);
  EXPECT_DOUBLE_EQ(e.gousei, k.gousei);
  EXPECT_EQ(e.minus, k.minus);
}

INSTANTIATE_TEST_SUITE_P(Tables, Lookup, ::testing::ValuesIn(kLookupCases),
                         [](const auto& info) { return info.param.name; });

TEST(CombineHouhou2Of, EachMode) {
  EXPECT_DOUBLE_EQ(CombineHouhou2(0.7, 0.0, 0), 0.7);  // a zero side is not the lower one
  EXPECT_DOUBLE_EQ(CombineHouhou2(0.0, 0.9, 0), 0.9);
  EXPECT_DOUBLE_EQ(CombineHouhou2(0.7, 0.9, 0), 0.7);
  EXPECT_DOUBLE_EQ(CombineHouhou2(0.0, 0.0, 0), 0.0);
  EXPECT_DOUBLE_EQ(CombineHouhou2(0.7, 0.9, 1), 0.9);
  EXPECT_DOUBLE_EQ(CombineHouhou2(0.7, 0.0, 1), 0.7);
  EXPECT_DOUBLE_EQ(CombineHouhou2(0.7, 0.9, 2), 1.6);
}

TEST(HashiraClass, YFollowsXWhenZeroAndOutOfRangeIsZero) {
  HashiraRec h{};
  h.sectionX = 3;
  h.sectionY = 0;
  EXPECT_EQ(HashiraClassX(h), 3);
  EXPECT_EQ(HashiraClassY(h), 3);
  h.sectionY = 1;  // ＜120mm
  EXPECT_EQ(HashiraClassY(h), 0);
  h.sectionY = 6;  // ≧240mm
  EXPECT_EQ(HashiraClassY(h), 5);
  h.sectionY = 9;
  EXPECT_EQ(HashiraClassY(h), 0);
  h.sectionX = 7;
  h.sectionY = 0;
  EXPECT_EQ(HashiraClassX(h), 0);
  EXPECT_EQ(HashiraClassY(h), 0);
}

// ---- Columns at the ends of opening walls ----------------------------------

struct OpeningWall {
  int x1, y1, x2, y2;
  int opening;          // 0 無開口, 1 窓, 2 戸
  double facing;        // strength of its facing row, kN/m
  int furring = 0;
  double dx = 0, dy = 0;          // KabeDx, KabeDy (second copy)
  double nagasaX = 0, nagasaY = 0;
  int noStrength = 0;
  double mud = 0, facingB = 0;    // strength of its mud row and right facing row
};

struct ColumnCase {
  std::string name;
  int method;
  int mode;
  int sectionX, sectionY, species;
  std::vector<OpeningWall> walls;
  // Expected on the column at node (1, 10).
  double toHalfX, toKijunX, toHalfY, toKijunY, madoHalfX, madoKijunX;
  double qx, kx, qy, ky;
  int minus, tanX, tanY;
};

void PrintTo(const ColumnCase& c, std::ostream* os) { *os << c.name; }

const ColumnCase kColumnCases[] = {
    // A 戸 wall of 0.91 m and 5.5 kN/m ending at a ≧120mm column: half-length
    // 0.455, column 4 of row 1 → 0.7.
    {"Door", 2, 0, 1, 0, 0, {{0, 10, 1, 10, 2, 5.5, 0, 0.91}},
     0.455, 5.5, 0, 0, 0, 0, 0.7, 0.7, 0, 0, 0, 0, 0},
    // The column at the start of the wall takes part as well.
    {"DoorStartsAtColumn", 2, 0, 1, 0, 0, {{1, 10, 2, 10, 2, 5.5, 0, 0.91}},
     0.455, 5.5, 0, 0, 0, 0, 0.7, 0.7, 0, 0, 0, 0, 0},
    // 6.5 kN/m: column 5 holds −0.48 → 0.48 and the column is marked.
    {"DoorNegativeEntry", 2, 0, 1, 0, 0, {{0, 10, 1, 10, 2, 6.5, 0, 0.91}},
     0.455, 6.5, 0, 0, 0, 0, 0.48, 0.48, 0, 0, 1, 0, 0},
    // Two 戸 walls of 0.91 m, 3.2 and 2.4 kN/m: half-length 0.91 (short
    // table), smallest base strength 2.4 → column 1 → 0.36.
    {"TwoShortDoors", 2, 0, 1, 0, 0,
     {{0, 10, 1, 10, 2, 3.2, 0, 0.91}, {1, 10, 2, 10, 2, 2.4, 0, 0.91}},
     0.91, 2.4, 0, 0, 0, 0, 0.36, 0.36, 0, 0, 0, 0, 0},
    // 0.91 m and 1.82 m: half-length 1.365 (long table), column 1 → 0.48.
    {"LongAndShortDoor", 2, 0, 1, 0, 0,
     {{0, 10, 1, 10, 2, 3.2, 0, 0.91}, {1, 10, 3, 10, 2, 2.4, 0, 1.82}},
     1.365, 2.4, 0, 0, 0, 0, 0.48, 0.48, 0, 0, 0, 0, 0},
    // The column ends a bearing wall without opening along X: no X terms,
    // while a 戸 wall along Y still gives Y terms (Y class = X class 1).
    {"WallEndBlocksXOnly", 2, 0, 1, 0, 0,
     {{1, 10, 2, 10, 0, 2.0, 0, 0.91, 0, 0.91, 0},
      {0, 10, 1, 10, 2, 5.5, 0, 0.91},
      {1, 10, 1, 9, 2, 5.5, 0, 0, 0.91}},
     0.455, 5.5, 0.455, 5.5, 0, 0, 0, 0, 0.7, 0.7, 0, 1, 0},
    // A wall marked 耐力無 does not block.
    {"NoStrengthWallDoesNotBlock", 2, 0, 1, 0, 0,
     {{1, 10, 2, 10, 0, 2.0, 0, 0.91, 0, 0.91, 0, 1}, {0, 10, 1, 10, 2, 5.5, 0, 0.91}},
     0.455, 5.5, 0, 0, 0, 0, 0.7, 0.7, 0, 0, 0, 0, 0},
    // 戸 0.7 and 窓 (2.4 kN/m, column 1 of the short 窓 table) 0.9.
    {"DoorAndWindowLower", 2, 0, 1, 0, 0,
     {{0, 10, 1, 10, 2, 5.5, 0, 0.91}, {1, 10, 2, 10, 1, 2.4, 0, 0.91}},
     0.455, 5.5, 0, 0, 0.455, 2.4, 0.7, 0.7, 0, 0, 0, 0, 0},
    {"DoorAndWindowHigher", 2, 1, 1, 0, 0,
     {{0, 10, 1, 10, 2, 5.5, 0, 0.91}, {1, 10, 2, 10, 1, 2.4, 0, 0.91}},
     0.455, 5.5, 0, 0, 0.455, 2.4, 0.9, 0.9, 0, 0, 0, 0, 0},
    {"DoorAndWindowSum", 2, 2, 1, 0, 0,
     {{0, 10, 1, 10, 2, 5.5, 0, 0.91}, {1, 10, 2, 10, 1, 2.4, 0, 0.91}},
     0.455, 5.5, 0, 0, 0.455, 2.4, 1.6, 1.6, 0, 0, 0, 0, 0},
    // ＜120mm both ways: the column takes no part at all.
    {"SmallSection", 2, 0, 0, 0, 0, {{0, 10, 1, 10, 2, 5.5, 0, 0.91}},
     0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    // ＜120mm along X, ≧120mm along Y: a 戸 wall along Y gives Y terms.
    {"YSectionOnly", 2, 0, 0, 2, 0, {{1, 10, 1, 9, 2, 5.5, 0, 0, 0.91}},
     0, 0, 0.455, 5.5, 0, 0, 0, 0, 0.7, 0.7, 0, 0, 0},
    // 精密診断法１, ヒノキ: strength 0.75 and stiffness 90 from their tables.
    {"SeimitsuHinoki", 1, 0, 1, 0, 1, {{0, 10, 1, 10, 2, 5.5, 0, 0.91}},
     0.455, 5.5, 0, 0, 0, 0, 0.75, 90, 0, 0, 0, 0, 0},
    // 精密診断法２ and the verification method: the walls are gathered but
    // no column term is looked up.
    {"SeimitsuTwoNoTerms", 0, 0, 1, 0, 0, {{0, 10, 1, 10, 2, 5.5, 0, 0.91}},
     0.455, 5.5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"KenshouNoTerms", 3, 0, 1, 0, 0, {{0, 10, 1, 10, 2, 5.5, 0, 0.91}},
     0.455, 5.5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    // 胴縁N75 on a 5.0 facing: 3.0 → column 2 → 0.49.
    {"FurringN75Above4", 2, 0, 1, 0, 0, {{0, 10, 1, 10, 2, 5.0, 1, 0.91}},
     0.455, 3.0, 0, 0, 0, 0, 0.49, 0.49, 0, 0, 0, 0, 0},
    // 胴縁N75 on 3.0: 3 × (1.25 − 3/8) = 2.625 → column 1 → 0.36.
    {"FurringN75Between", 2, 0, 1, 0, 0, {{0, 10, 1, 10, 2, 3.0, 1, 0.91}},
     0.455, 2.625, 0, 0, 0, 0, 0.36, 0.36, 0, 0, 0, 0, 0},
    // 胴縁 on 5.0: 1.5 → column 0 → 0.2.
    {"FurringAbove2", 2, 0, 1, 0, 0, {{0, 10, 1, 10, 2, 5.0, 2, 0.91}},
     0.455, 1.5, 0, 0, 0, 0, 0.2, 0.2, 0, 0, 0, 0, 0},
    // Mud wall 1.0 + facings 2.0 + 1.5 = 4.5 → column 3 → 0.6.
    {"MudAndTwoFacings", 2, 0, 1, 0, 0,
     {{0, 10, 1, 10, 2, 2.0, 0, 0.91, 0, 0, 0, 0, 1.0, 1.5}},
     0.455, 4.5, 0, 0, 0, 0, 0.6, 0.6, 0, 0, 0, 0, 0},
    // An opening wall without base strength is left out.
    {"NoBaseStrength", 2, 0, 1, 0, 0, {{0, 10, 1, 10, 2, 0.0, 0, 0.91}},
     0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

class OpeningColumns : public RigidityFixture, public ::testing::WithParamInterface<ColumnCase> {};

TEST_P(OpeningColumns, TermsOfTheColumnAtTheWallEnds) {
  const ColumnCase& k = GetParam();
  d->settings.Kouhou = 1;
  d->settings.ShindanHou = k.method;
  d->settings.Houhou2HashiraMode = k.mode;
  d->tables.TsuchiTable[0].tairyoku = 0;
  d->tables.TsuchiTable[3].tairyoku = 1.0;
  d->tables.MenzaiTable[0].tairyoku = 0;
  HashiraRec& col = test::AddHashira(*d, p, 0, 1, 10);
  col.sectionX = k.sectionX;
  col.sectionY = k.sectionY;
  col.species = k.species;
  test::AddHashira(*d, p, 0, 0, 10);  // a small column elsewhere
  for (size_t i = 0; i < k.walls.size(); ++i) {
    const OpeningWall& ow = k.walls[i];
    const int w = Wall(0, {ow.x1, ow.y1, ow.x2, ow.y2, 0, 0});
    KabeRec& rec = d->model.Kabe.rec[p][0][w];
    rec.opening = ow.opening;
    rec.noStrength = ow.noStrength;
    rec.facingRowA = 10 + static_cast<int>(i);
    d->tables.MenzaiTable[rec.facingRowA].tairyoku = ow.facing;
    rec.furringA = ow.furring;
    rec.facingRowB = ow.facingB != 0 ? 20 + static_cast<int>(i) : 0;
    d->tables.MenzaiTable[20 + i].tairyoku = ow.facingB;
    rec.mudRow = ow.mud != 0 ? 3 : 0;
    KabePropRec& a = Prop(0, w, 0);
    a.KabeDx = a.KabeDx2 = ow.dx;
    a.KabeDy = a.KabeDy2 = ow.dy;
    a.NagasaX = ow.nagasaX;
    a.NagasaY = ow.nagasaY;
  }
  Range(0, 0, 3, 9, 10);
  CalcStoreyRigidity(*d);
  const HashiraResultRec& h = R().HashiraResult[p][0][0];
  EXPECT_NEAR(h.ToHalfLenX, k.toHalfX, kHouhou2Tol);
  EXPECT_NEAR(h.ToKijunX, k.toKijunX, kHouhou2Tol);
  EXPECT_NEAR(h.ToHalfLenY, k.toHalfY, kHouhou2Tol);
  EXPECT_NEAR(h.ToKijunY, k.toKijunY, kHouhou2Tol);
  EXPECT_NEAR(h.MadoHalfLenX, k.madoHalfX, kHouhou2Tol);
  EXPECT_NEAR(h.MadoKijunX, k.madoKijunX, kHouhou2Tol);
  EXPECT_NEAR(h.HashiraTairyokuX, k.qx, kHouhou2Tol);
  EXPECT_NEAR(h.HashiraGouseiX, k.kx, kHouhou2Tol);
  EXPECT_NEAR(h.HashiraTairyokuY, k.qy, kHouhou2Tol);
  EXPECT_NEAR(h.HashiraGouseiY, k.ky, kHouhou2Tol);
  EXPECT_EQ(h.HashiraMinusFlag, k.minus);
  EXPECT_EQ(h.KabeTanFlagX, k.tanX);
  EXPECT_EQ(h.KabeTanFlagY, k.tanY);
  // The column terms join the storey sums (no deterioration).
  EXPECT_NEAR(R().TairyokuSumX[p][0][0], k.qx, kHouhou2Tol);
  EXPECT_NEAR(R().GouseiSumY[p][0][2], k.ky, kHouhou2Tol);
  // The small column at (0, 10) takes nothing.
  const HashiraResultRec& other = R().HashiraResult[p][0][1];
  EXPECT_EQ(other.HashiraTairyokuX, 0);
  EXPECT_EQ(other.ToHalfLenX, 0);
}

INSTANTIATE_TEST_SUITE_P(Walls, OpeningColumns, ::testing::ValuesIn(kColumnCases),
                         [](const auto& info) { return info.param.name; });

// Of two columns on one node only the first in table order is marked as
// the end of a bearing wall; both take part in the opening walls.
TEST_F(RigidityFixture, OnlyTheFirstColumnOnANodeIsMarked) {
  d->settings.Kouhou = 1;
  d->settings.ShindanHou = 2;
  d->tables.TsuchiTable[0].tairyoku = 0;
  d->tables.MenzaiTable[0].tairyoku = 0;
  d->tables.MenzaiTable[2].tairyoku = 5.5;
  test::AddHashira(*d, p, 0, 1, 10).sectionX = 1;
  test::AddHashira(*d, p, 0, 1, 10).sectionX = 1;
  const int bearing = Wall(0, {1, 10, 2, 10, 0, 0});
  Prop(0, bearing, 0).NagasaX = 0.91;
  const int door = Wall(0, {0, 10, 1, 10, 0, 0});
  d->model.Kabe.rec[p][0][door].opening = 2;
  d->model.Kabe.rec[p][0][door].facingRowA = 2;
  Prop(0, door, 0).KabeDx2 = 0.91;
  Range(0, 0, 2, 10, 10);
  CalcStoreyRigidity(*d);
  const HashiraResultRec& first = R().HashiraResult[p][0][0];
  const HashiraResultRec& second = R().HashiraResult[p][0][1];
  EXPECT_EQ(first.KabeTanFlagX, 1);
  EXPECT_EQ(second.KabeTanFlagX, 0);
  EXPECT_NEAR(first.ToHalfLenX, 0.455, kHouhou2Tol);
  EXPECT_NEAR(second.ToHalfLenX, 0.455, kHouhou2Tol);
  EXPECT_EQ(first.HashiraTairyokuX, 0);
  EXPECT_DOUBLE_EQ(second.HashiraTairyokuX, 0.7);
}

// ---- Column terms in the storey sums -------------------------------------

class ColumnSums : public RigidityFixture {
 public:
  // A wall along X on y = 0 (Kx 4) and a column on (2, 6), y = 4, with the
  // given terms, placed by hand as the opening-wall pass would leave them.
  HashiraResultRec& Setup(int deterioration) {
    d->settings.Kouhou = 1;
    Wall(0, {0, 10, 4, 10, 4, 0});
    HashiraRec& col = test::AddHashira(*d, p, 0, 2, 6);
    col.deterioration = deterioration;
    HashiraResultRec& h = R().HashiraResult[p][0][0];
    h.HashiraTairyokuX = 3;
    h.HashiraGouseiX = 10;
    h.HashiraTairyokuY = 1;
    h.HashiraGouseiY = 2;
    Jushin(0, 2, 2);
    Range(0, 0, 4, 6, 10);
    R().YonbunLineY[1][p][0] = 7;  // grid metres: the column's Y 6 is in band a
    R().YonbunLineY[2][p][0] = 9;
    R().YonbunLineX[1][p][0] = 1;
    R().YonbunLineX[2][p][0] = 3;  // X 2: neither band
    ClearRigidityResults(*d);
    CalcStoreySums(*d, 0);
    return h;
  }
};

struct DeteriorationCase {
  int deterioration;
  double f;
};

void PrintTo(const DeteriorationCase& c, std::ostream* os) { *os << "f=" << c.f; }

class ColumnDeterioration : public ColumnSums,
                            public ::testing::WithParamInterface<DeteriorationCase> {};

// The deterioration factor f weighs the column everywhere its stiffness
// enters, so the centre of rigidity stays between the wall (y 0) and the
// column (y 4).
TEST_P(ColumnDeterioration, WeighsSumsLinesMomentsAndTorsion) {
  const double f = GetParam().f;
  const HashiraResultRec& h = Setup(GetParam().deterioration);
  const double kx = 4 + 10 * f;     // ΣKx
  const double ys = 10 * f * 4 / kx;  // ΣKx·y / ΣKx
  for (int c = 0; c < StoreyCaseCount; ++c) {
    SCOPED_TRACE(c);
    EXPECT_NEAR(R().TairyokuSumX[p][0][c], 3 * f, kHouhou2Tol);
    EXPECT_NEAR(R().GouseiSumX[p][0][c], kx, kHouhou2Tol);
    EXPECT_NEAR(R().GouseiSumY[p][0][c], 2 * f, kHouhou2Tol);
    EXPECT_NEAR(R().LineForce[LF_StiffnessX][p][0][6][c], 10 * f, kHouhou2Tol);
    EXPECT_NEAR(R().LineForce[LF_StiffnessY][p][0][2][c], 2 * f, kHouhou2Tol);
    EXPECT_NEAR(R().GouseiMomentX[p][0][c], 10 * f * 4, kHouhou2Tol);
    EXPECT_NEAR(R().GoushinY[p][0][c], ys, kHouhou2Tol);
    EXPECT_GE(R().GoushinY[p][0][c], 0.0);
    EXPECT_LE(R().GoushinY[p][0][c], 4.0);
    // Xs: only the column has Ky, at x = 2 (or none when f = 0).
    EXPECT_NEAR(R().GoushinX[p][0][c], f != 0 ? 2.0 : 0.0, kHouhou2Tol);
    // Iy = 4·ys² + 10f·(4 − ys)²; Ix = 2f·(2 − Xs)² = 0.
    EXPECT_NEAR(R().NejiriIy[p][0][c], 4 * ys * ys + 10 * f * (4 - ys) * (4 - ys), kHouhou2Tol);
  }
  EXPECT_NEAR(h.HashiraNejiriY, 10 * f * (4 - ys) * (4 - ys), kHouhou2Tol);
  EXPECT_NEAR(h.HashiraDy, 4 - ys, kHouhou2Tol);
  EXPECT_NEAR(h.HashiraMomentX, 10 * f * 4, kHouhou2Tol);
  EXPECT_DOUBLE_EQ(h.HashiraX, 2);
  EXPECT_DOUBLE_EQ(h.HashiraY, 4);
  // The side sums take the column's strength without the factor.
  EXPECT_DOUBLE_EQ(R().YonbunTairyoku[YB_XBandA][p][0], 3);
  EXPECT_DOUBLE_EQ(R().YonbunTairyoku[YB_XBandB][p][0], 0);
  EXPECT_DOUBLE_EQ(R().YonbunTairyoku[YB_YBand1][p][0], 0);
  EXPECT_DOUBLE_EQ(R().YonbunTairyoku[YB_YBand2][p][0], 0);
}

// 劣化 0.0: ΣKx = 4, Ys = 0; 部分 0.5: ΣKx = 9, Ys = 20/9; なし 1.0: ΣKx = 14,
// Ys = 40/14.
INSTANTIATE_TEST_SUITE_P(Factors, ColumnDeterioration,
                         ::testing::Values(DeteriorationCase{0, 0.0}, DeteriorationCase{1, 0.5},
                                           DeteriorationCase{2, 1.0}),
                         [](const auto& info) {
                           return "Deterioration" + std::to_string(info.param.deterioration);
                         });

class ColumnSumsAlone : public ColumnSums {
 protected:
  // Under the traditional method, a column at (1, 10) at the end of a
  // 0.91 m 戸 wall faced with row 2 (6.5 kN/m), the only strength there.
  void ColumnBesideADoor() {
    d->settings.Kouhou = 1;
    d->settings.ShindanHou = 2;
    d->tables.TsuchiTable[0].tairyoku = 0;
    d->tables.MenzaiTable[0].tairyoku = 0;
    d->tables.MenzaiTable[2].tairyoku = 6.5;
    test::AddHashira(*d, p, 0, 1, 10).sectionX = 1;
    const int w = Wall(0, {0, 10, 1, 10, 0, 0});
    d->model.Kabe.rec[p][0][w].opening = 2;
    d->model.Kabe.rec[p][0][w].facingRowA = 2;
    Prop(0, w, 0).KabeDx2 = 0.91;
    Range(0, 0, 1, 10, 10);
  }
};

// A storey without walls keeps the column sums; its centre and ratios stay
// zero.
TEST_F(ColumnSumsAlone, StoreyWithoutWallsKeepsColumnSums) {
  d->settings.Kouhou = 1;
  test::AddHashira(*d, p, 0, 2, 6);
  HashiraResultRec& h = R().HashiraResult[p][0][0];
  h.HashiraTairyokuX = 3;
  h.HashiraGouseiX = 10;
  Jushin(0, 2, 2);
  ClearRigidityResults(*d);
  CalcStoreySums(*d, 0);
  EXPECT_DOUBLE_EQ(R().TairyokuSumX[p][0][0], 3);
  EXPECT_DOUBLE_EQ(R().GouseiSumX[p][0][4], 10);
  EXPECT_DOUBLE_EQ(R().LineForce[LF_StiffnessX][p][0][6][0], 10);
  EXPECT_DOUBLE_EQ(R().GoushinY[p][0][0], 0);
  EXPECT_DOUBLE_EQ(R().HenshinRitsuX[p][0][0], 0);
  EXPECT_DOUBLE_EQ(R().NejiriGousei[p][0][0], 0);
}

// The snow offsets use the snow centre of rigidity.
TEST_F(ColumnSumsAlone, SnowOffsetsFromTheSnowCentre) {
  d->settings.Kouhou = 1;
  test::AddHashira(*d, p, 0, 3, 7).deterioration = 1;  // (3, 3), f 0.5
  HashiraResultRec& h = R().HashiraResult[p][0][0];
  h.HashiraGouseiX = 4;
  h.HashiraGouseiY = 6;
  R().GoushinSnowX[p][0][2] = 1;
  R().GoushinSnowY[p][0][2] = 2;
  SetHashiraOffsetsSnow(*d, 0, 2);
  const HashiraResultSnowRec& sn = R().HashiraResultSnow[p][0][0];
  EXPECT_DOUBLE_EQ(sn.HashiraDx, 2);                // 3 − 1
  EXPECT_DOUBLE_EQ(sn.HashiraDy, 1);                // 3 − 2
  EXPECT_DOUBLE_EQ(sn.HashiraNejiriX, 6 * 0.5 * 4);  // Ky f dx²
  EXPECT_DOUBLE_EQ(sn.HashiraNejiriY, 4 * 0.5 * 1);  // Kx f dy²
  EXPECT_DOUBLE_EQ(R().NejiriIxSnow[p][0][2], 12);
  EXPECT_DOUBLE_EQ(R().NejiriIySnow[p][0][2], 2);
  EXPECT_EQ(h.HashiraDx, 0);  // the normal set is not touched
}

// Switching back to the other method leaves no column term or mark from
// the earlier calculation; repeating a calculation does not pile up the
// half-lengths.
TEST_F(ColumnSumsAlone, TermsAreRebuiltOnEveryRun) {
  ColumnBesideADoor();
  CalcStoreyRigidity(*d);
  CalcStoreyRigidity(*d);
  const HashiraResultRec& h = R().HashiraResult[p][0][0];
  EXPECT_NEAR(h.ToHalfLenX, 0.455, kHouhou2Tol);
  EXPECT_DOUBLE_EQ(h.HashiraTairyokuX, 0.48);
  EXPECT_EQ(h.HashiraMinusFlag, 1);
  EXPECT_DOUBLE_EQ(R().TairyokuSumX[p][0][0], 0.48);

  d->settings.Kouhou = 0;
  CalcStoreyRigidity(*d);
  EXPECT_EQ(h.ToHalfLenX, 0);
  EXPECT_EQ(h.HashiraTairyokuX, 0);
  EXPECT_EQ(h.HashiraMinusFlag, 0);
  EXPECT_EQ(R().TairyokuSumX[p][0][0], 0);
}

// A column gone from the table leaves no term or mark behind either: the
// run clears the fields an earlier run wrote, beyond the columns it has.
TEST_F(ColumnSumsAlone, TermsOfAColumnGoneAreCleared) {
  ColumnBesideADoor();
  CalcStoreyRigidity(*d);
  const HashiraResultRec& h = R().HashiraResult[p][0][0];
  ASSERT_DOUBLE_EQ(h.HashiraTairyokuX, 0.48);
  ASSERT_NE(h.HashiraX, 0);

  d->model.Hashira.count[p][0] = 0;
  CalcStoreyRigidity(*d);
  EXPECT_EQ(h.ToHalfLenX, 0);
  EXPECT_EQ(h.ToKijunX, 0);
  EXPECT_EQ(h.HashiraTairyokuX, 0);
  EXPECT_EQ(h.HashiraGouseiX, 0);
  EXPECT_EQ(h.HashiraX, 0);
  EXPECT_EQ(h.HashiraMinusFlag, 0);
  EXPECT_EQ(R().TairyokuSumX[p][0][0], 0);
}

}  // namespace
}  // namespace vk
