// Retrofit differences: change bits against the current state, notes for
// the retrofit designer and the running numbers of changed walls.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "calc/chain.h"
#include "calc/kaishu.h"
#include "support/house.h"
#include "support/module_values.h"

namespace vk::test {
namespace {

class Kaishu : public ::testing::Test {
 protected:
  std::unique_ptr<Document> doc = MakeDocument();
  Document& d = *doc;
  Results& r = d.results;

  void SetUp() override {
    for (int p = 0; p < PlanCount; ++p) d.model.TopStorey[p] = 0;
  }

  // A wall with every element field set, the same in any plan.
  KabeRec& BaseWall(int plan, int storey, int x1, int y1, int x2, int y2) {
    KabeRec& w = AddKabe(d, plan, storey, x1, y1, x2, y2);
    w.opening = 0;
    w.braceKind = 4;
    w.braceEnd = 1;
    w.braceCross = 0;
    w.mudRow = 1;
    w.facingRowA = 3;
    w.facingRowB = 4;
    w.deterioration = 2;
    KabePropRec& kp = Prop(plan, storey, d.model.Kabe.Count(plan, storey) - 1);
    kp.SetsuClass = 1;
    kp.KisoClassKabe = 1;
    kp.KabeNagasa = 3.64;
    kp.KijunTairyoku = 2.0;
    return w;
  }
  KabePropRec& Prop(int plan, int storey, int w) { return r.KabeProp[plan][storey][w][0]; }
};

struct ChangeCase {
  const char* name;
  std::function<void(KabeRec&, KabePropRec&)> change;
  bool reversed;  // the retrofit wall is drawn from the other end
  int bits;
};

class ChangeBits : public Kaishu, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ChangeBits, AgainstTheCurrentState) {
  const ChangeCase& c = GetParam();
  d.view.PlanMode = 1;
  BaseWall(0, 0, 2, 2, 6, 2);
  KabeRec& w = c.reversed ? BaseWall(1, 0, 6, 2, 2, 2) : BaseWall(1, 0, 2, 2, 6, 2);
  if (c.change) c.change(w, Prop(1, 0, 0));
  MarkKaishuKabe(d);
  EXPECT_EQ(Prop(1, 0, 0).KaishuBits, c.bits);
}

INSTANTIATE_TEST_SUITE_P(
    Walls, ChangeBits,
    ::testing::Values(
        ChangeCase{"Unchanged", nullptr, false, 0},
        ChangeCase{"Opening", [](KabeRec& w, KabePropRec&) { w.opening = 2; }, false, 0x40},
        ChangeCase{"BraceKind", [](KabeRec& w, KabePropRec&) { w.braceKind = 5; }, false, 0x02},
        ChangeCase{"BraceEnd", [](KabeRec& w, KabePropRec&) { w.braceEnd = 2; }, false, 0x02},
        ChangeCase{"BraceCross", [](KabeRec& w, KabePropRec&) { w.braceCross = 1; }, false,
                   0x02},
        ChangeCase{"MudRow", [](KabeRec& w, KabePropRec&) { w.mudRow = 2; }, false, 0x02},
        ChangeCase{"FacingA", [](KabeRec& w, KabePropRec&) { w.facingRowA = 7; }, false, 0x04},
        ChangeCase{"FacingB", [](KabeRec& w, KabePropRec&) { w.facingRowB = 7; }, false, 0x08},
        ChangeCase{"Deterioration", [](KabeRec& w, KabePropRec&) { w.deterioration = 6; },
                   false, 0x20},
        ChangeCase{"JointClass", [](KabeRec&, KabePropRec& p) { p.SetsuClass = 2; }, false,
                   0x01},
        ChangeCase{"FoundationClass", [](KabeRec&, KabePropRec& p) { p.KisoClassKabe = 0; },
                   false, 0x10},
        ChangeCase{"OpeningAndFacing",
                   [](KabeRec& w, KabePropRec&) {
                     w.opening = 1;
                     w.facingRowA = 0;
                   },
                   false, 0x44},
        // A one-way brace drawn from the other end now acts the other way.
        ChangeCase{"ReversedOneWayBrace", nullptr, true, 0x02},
        ChangeCase{"NewWall", [](KabeRec& w, KabePropRec&) { w.x2 = 7; }, false, 0xff}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Kaishu, ReversedWallsWithoutAOneWayBraceAreUnchanged) {
  BaseWall(0, 0, 2, 2, 6, 2).braceCross = 1;
  BaseWall(1, 0, 6, 2, 2, 2).braceCross = 1;
  BaseWall(2, 0, 6, 2, 2, 2).braceKind = 0;  // no brace, reversed
  Prop(2, 0, 0).KaishuBits = 0x7f;           // whatever an earlier run left
  BaseWall(0, 0, 8, 2, 9, 2).braceKind = 0;
  BaseWall(2, 0, 9, 2, 8, 2).braceKind = 0;
  MarkKaishuKabe(d);
  EXPECT_EQ(Prop(1, 0, 0).KaishuBits, 0);
  EXPECT_EQ(Prop(2, 0, 0).KaishuBits, 0x02);  // kind 4 → 0
  EXPECT_EQ(Prop(2, 0, 1).KaishuBits, 0);
}

TEST_F(Kaishu, DifferencesFromSeveralMatchingWallsAccumulate) {
  BaseWall(0, 0, 2, 2, 6, 2).opening = 1;
  BaseWall(0, 0, 6, 2, 2, 2).facingRowB = 9;
  BaseWall(1, 0, 2, 2, 6, 2);
  MarkKaishuKabe(d);
  // Opening against the first; facing 右下 and the reversed one-way brace
  // against the second.
  EXPECT_EQ(Prop(1, 0, 0).KaishuBits, 0x40 | 0x08 | 0x02);
}

TEST_F(Kaishu, WallsMatchWhateverTheirRowsInThePlan) {
  BaseWall(0, 0, 2, 2, 6, 2);
  BaseWall(0, 0, 6, 2, 6, 8).braceCross = 1;
  BaseWall(1, 0, 6, 8, 6, 2).braceCross = 1;  // the second wall, first and reversed
  BaseWall(1, 0, 2, 2, 6, 2).facingRowA = 0;  // the first wall, second
  BaseWall(1, 0, 2, 2, 3, 2);                 // on the first's row in neither plan
  MarkKaishuKabe(d);
  EXPECT_EQ(Prop(1, 0, 0).KaishuBits, 0);
  EXPECT_EQ(Prop(1, 0, 1).KaishuBits, 0x04);
  EXPECT_EQ(Prop(1, 0, 2).KaishuBits, 0xff);
}

TEST_F(Kaishu, WallsOfAnotherStoreyDoNotMatch) {
  d.model.TopStorey[0] = d.model.TopStorey[1] = 1;
  BaseWall(0, 0, 2, 2, 6, 2);
  BaseWall(1, 1, 2, 2, 6, 2);
  MarkKaishuKabe(d);
  EXPECT_EQ(Prop(1, 1, 0).KaishuBits, 0xff);
}

// ---- Notes --------------------------------------------------------------------

TEST_F(Kaishu, UnchangedWallGetsNoNotes) {
  // A heavy brace with 2.0 ends over 1.5 m on a column with a high
  // pull-out: notes 4 and 8 would apply, but nothing changed.
  d.settings.HikinukiMethod = 1;
  for (int plan : {0, 1}) {
    KabeRec& w = BaseWall(plan, 0, 2, 2, 2, 6);
    w.braceKind = 6;
    w.braceEnd = 2;
  }
  AddHashira(d, 1, 0, 2, 2);
  r.HashiraResult[1][0][0].ToX = 20.0;
  MarkKaishuKabe(d);
  EXPECT_EQ(Prop(1, 0, 0).KaishuBits, 0);
  EXPECT_EQ(Prop(1, 0, 0).ChuuiBits, 0);
}

struct BraceNoteCase {
  const char* name;
  int braceKind, braceEnd;
  double length;
  bool note;
};

class BraceNote : public Kaishu, public ::testing::WithParamInterface<BraceNoteCase> {};

TEST_P(BraceNote, ForHeavyBracesWithTwoMillimetreEnds) {
  const BraceNoteCase& c = GetParam();
  KabeRec& w = BaseWall(1, 0, 2, 2, 6, 2);  // new wall: 0xff
  w.braceKind = c.braceKind;
  w.braceEnd = c.braceEnd;
  Prop(1, 0, 0).KabeNagasa = c.length;
  MarkKaishuKabe(d);
  EXPECT_EQ(Prop(1, 0, 0).KaishuBits, 0xff);
  EXPECT_EQ((Prop(1, 0, 0).ChuuiBits & ChuuiSujiKanamono) != 0, c.note);
}

INSTANTIATE_TEST_SUITE_P(
    Walls, BraceNote,
    ::testing::Values(BraceNoteCase{"Brace9045", 5, 2, 2.0, false},
                      BraceNoteCase{"Brace9090", 6, 2, 2.0, true},
                      BraceNoteCase{"Brace9090OtherEnd", 6, 1, 2.0, false},
                      BraceNoteCase{"Brace9090Exactly1_5m", 6, 2, 1.5, false},
                      BraceNoteCase{"Other1Over1_5m", 7, 2, 1.51, true},
                      BraceNoteCase{"KneeBrace", 10, 2, 1.82, true},
                      // 1.5 m by hand, from a run of grid modules a hair above.
                      BraceNoteCase{"Brace9090At1_5mByHand", 6, 2, HairAbove(1.5), false},
                      BraceNoteCase{"Brace9090AMillimetreOver1_5m", 6, 2, MillimetreAbove(1.5),
                                    true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Kaishu, NewUpperWallWithoutColumnsBelowBothEnds) {
  d.model.TopStorey[1] = 1;
  AddHashira(d, 1, 0, 2, 2);  // below the start only
  BaseWall(1, 1, 2, 2, 6, 2);
  AddHashira(d, 1, 0, 2, 8);
  AddHashira(d, 1, 0, 6, 8);
  BaseWall(1, 1, 2, 8, 6, 8);  // columns below both ends
  AddHashira(d, 0, 0, 6, 2);   // a current-state column does not count
  MarkKaishuKabe(d);
  EXPECT_EQ(Prop(1, 1, 0).KaishuBits, 0xff);
  EXPECT_EQ(Prop(1, 1, 0).ChuuiBits, ChuuiNoColumnBelow);
  EXPECT_EQ(Prop(1, 1, 1).KaishuBits, 0xff);
  EXPECT_EQ(Prop(1, 1, 1).ChuuiBits, 0);
}

struct PullOutNoteCase {
  const char* name;
  int method;
  double toX, toY, nX, nY;
  bool note;
};

class PullOutNote : public Kaishu, public ::testing::WithParamInterface<PullOutNoteCase> {};

TEST_P(PullOutNote, ForGroundWallsOnHighColumns) {
  const PullOutNoteCase& c = GetParam();
  d.settings.HikinukiMethod = c.method;
  BaseWall(0, 0, 2, 2, 6, 2);
  BaseWall(1, 0, 2, 2, 6, 2).facingRowA = 9;  // changed
  AddHashira(d, 1, 0, 9, 9);
  AddHashira(d, 1, 0, 6, 2);  // at the wall's end
  HashiraResultRec& h = r.HashiraResult[1][0][1];
  h.ToX = c.toX;
  h.ToY = c.toY;
  h.NchiX = c.nX;
  h.NchiY = c.nY;
  MarkKaishuKabe(d);
  EXPECT_EQ((Prop(1, 0, 0).ChuuiBits & ChuuiKiso) != 0, c.note);
}

INSTANTIATE_TEST_SUITE_P(
    Walls, PullOutNote,
    ::testing::Values(PullOutNoteCase{"ConvertedAtLimit", 1, 9.53, 0, 0, 0, false},
                      PullOutNoteCase{"ConvertedOverX", 1, 9.54, 0, 0, 0, true},
                      // 9.53 kN by hand, computed a hair above; a millimetre of the run more.
                      PullOutNoteCase{"ConvertedAtLimitByHand", 1, HairAbove(9.53), 0, 0, 0, false},
                      PullOutNoteCase{"ConvertedJustOver", 1, MillimetreAbove(9.53), 0, 0, 0, true},
                      PullOutNoteCase{"ConvertedOverY", 1, 0, 9.54, 0, 0, true},
                      PullOutNoteCase{"ConvertedIgnoresN", 1, 0, 0, 5.0, 5.0, false},
                      PullOutNoteCase{"NValueAtLimit", 0, 0, 0, 1.800001, 0, false},
                      PullOutNoteCase{"NValueOverY", 0, 0, 0, 0, 1.81, true},
                      PullOutNoteCase{"NValueIgnoresTo", 0, 50, 50, 0, 0, false},
                      PullOutNoteCase{"AllowableStressNever", 2, 50, 50, 5, 5, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Kaishu, NotesAreAddedNeverCleared) {
  d.view.PlanMode = 0;
  BaseWall(1, 0, 2, 2, 6, 2);
  Prop(1, 0, 0).ChuuiBits = ChuuiWeakBelow;  // left by the floor checks
  MarkKaishuKabe(d);
  EXPECT_EQ(Prop(1, 0, 0).ChuuiBits, ChuuiWeakBelow);
}

// ---- Numbers ------------------------------------------------------------------

TEST_F(Kaishu, ChangedWallsOfThePlanShownAreNumbered) {
  d.view.PlanMode = 1;
  d.model.TopStorey[1] = 1;
  // Storey 0 of plan 1: w0 along X changed, w1 along Y changed, w2 along X
  // unchanged, w3 along X changed without strength, w4 sloping changed,
  // w5 of no length changed (in neither list).
  BaseWall(0, 0, 2, 9, 6, 9);
  BaseWall(1, 0, 2, 2, 6, 2);
  BaseWall(1, 0, 2, 2, 2, 6);
  BaseWall(1, 0, 2, 9, 6, 9);
  BaseWall(1, 0, 8, 2, 9, 2);
  Prop(1, 0, 3).KijunTairyoku = 0.0;
  BaseWall(1, 0, 6, 6, 8, 8);
  BaseWall(1, 0, 4, 4, 4, 4);
  Prop(1, 0, 5).KabeBangou = 77;  // left from an earlier run
  // Storey 1: w0 along Y changed, w1 along X changed.
  BaseWall(1, 1, 3, 3, 3, 5);
  BaseWall(1, 1, 3, 3, 5, 3);
  // The wall lists as the wall order would leave them.
  auto set = [&](int s, std::initializer_list<int> xs, std::initializer_list<int> ys) {
    int n = 0;
    for (int w : xs) r.KabeListX[1][s][n++] = w;
    r.KabeListCountX[1][s] = n;
    n = 0;
    for (int w : ys) r.KabeListY[1][s][n++] = w;
    r.KabeListCountY[1][s] = n;
  };
  set(0, {2, 0, 4, 3, 4}, {4, 1, 4});
  set(1, {1}, {0});
  MarkKaishuKabe(d);

  EXPECT_EQ(Prop(1, 0, 2).KaishuBits, 0);
  EXPECT_EQ(Prop(1, 0, 2).KabeBangou, 0);
  EXPECT_EQ(Prop(1, 0, 0).KabeBangou, 1);  // along X first
  EXPECT_EQ(Prop(1, 0, 3).KabeBangou, 0);  // no strength
  EXPECT_EQ(Prop(1, 0, 4).KabeBangou, 2);  // sloping: with the Y walls, once
  EXPECT_EQ(Prop(1, 0, 1).KabeBangou, 3);
  EXPECT_EQ(Prop(1, 0, 5).KabeBangou, 0);
  EXPECT_EQ(Prop(1, 1, 1).KabeBangou, 4);  // the count runs on over storeys
  EXPECT_EQ(Prop(1, 1, 0).KabeBangou, 5);
}

TEST_F(Kaishu, CurrentStateHasNoNumbers) {
  d.view.PlanMode = 0;
  BaseWall(0, 0, 2, 2, 6, 2);
  r.KabeListX[0][0][0] = 0;
  r.KabeListCountX[0][0] = 1;
  MarkKaishuKabe(d);
  EXPECT_EQ(Prop(0, 0, 0).KaishuBits, 0);
  EXPECT_EQ(Prop(0, 0, 0).KabeBangou, 0);
}

TEST_F(Kaishu, OutOfRangeListEntriesAreSkipped) {
  d.view.PlanMode = 2;
  BaseWall(2, 0, 2, 2, 6, 2);
  r.KabeListX[2][0][0] = 250;
  r.KabeListX[2][0][1] = -1;
  r.KabeListX[2][0][2] = 0;
  r.KabeListCountX[2][0] = 3;
  MarkKaishuKabe(d);
  EXPECT_EQ(Prop(2, 0, 0).KabeBangou, 1);
}

}  // namespace
}  // namespace vk::test
