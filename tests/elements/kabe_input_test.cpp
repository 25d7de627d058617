// Walls: the input routine's checks against the storey's walls and
// columns, and every outcome of the edit dialog with its undo steps.
#include <gtest/gtest.h>

#include "elements/kabe.h"
#include "model/undo.h"
#include "support/calc_house.h"
#include "support/house.h"
#include "support/recording_ui.h"

namespace vk {
namespace {

struct KabeInputTest : ::testing::Test {
  std::unique_ptr<Document> doc = test::MakeDocument();
  Document& d = *doc;
  test::RecordingUi ui;
  KabeInput in;
  KabeRec palette{};           // what the palette's controls hold
  KabeEditBlock seen;          // what the edit dialog was shown
  std::function<void(KabeEditBlock&)> answer = [](KabeEditBlock& b) { b.result = KabeEditCancel; };

  void SetUp() override {
    test::UseGrid(d, 1.0);
    in.readPalette = [this](KabeRec& r) { r = palette; };
    in.edit = [this](KabeEditBlock& b) {
      seen = b;
      answer(b);
    };
  }
  int Count(int plan = 0) const { return d.model.Kabe.Count(plan, 0); }
  const KabeRec& Wall(int i, int plan = 0) const { return d.model.Kabe.rec[plan][0][i]; }
  void Columns(std::initializer_list<std::pair<int, int>> nodes, int plan = 0) {
    for (auto [x, y] : nodes) test::AddHashira(d, plan, 0, x, y);
  }
  int Place(int x1, int y1, int x2, int y2) { return PlaceKabe(d, ui, in, x1, y1, x2, y2); }
};

TEST_F(KabeInputTest, WallBetweenTwoColumnsIsAddedAtOnceWithThePaletteSettings) {
  Columns({{1, 1}, {3, 1}});
  palette.facingRowA = 3;
  palette.height = 2.5;
  palette.deterioration = 2;
  EXPECT_EQ(Place(1, 1, 3, 1), 1);
  ASSERT_EQ(Count(), 1);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ((std::array{Wall(0).x1, Wall(0).y1, Wall(0).x2, Wall(0).y2}), (std::array{1, 1, 3, 1}));
  EXPECT_EQ(Wall(0).facingRowA, 3);
  EXPECT_EQ(Wall(0).height, 2.5);
  EXPECT_TRUE(UndoBack(d));
  EXPECT_EQ(Count(), 0);
  EXPECT_FALSE(CanUndoBack(d));
}

TEST_F(KabeInputTest, SameNodeTwiceDoesNothing) {
  EXPECT_EQ(Place(2, 2, 2, 2), 0);
  EXPECT_EQ(Count(), 0);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(KabeInputTest, CrossingAndOverlappingWallsAreRefusedTouchingOnesPass) {
  struct Case {
    std::array<int, 4> existing, added;
    bool refused;
  } cases[] = {
      {{2, 0, 2, 2}, {1, 1, 3, 1}, true},   // right angles, strictly inside both
      {{1, 1, 3, 3}, {1, 3, 3, 1}, true},   // X shape
      {{1, 1, 3, 1}, {2, 1, 4, 1}, true},   // overlaps by one module
      {{1, 1, 3, 1}, {0, 1, 4, 1}, true},   // covers it
      {{1, 2, 1, 4}, {1, 3, 1, 5}, true},   // overlap along an X line
      {{1, 1, 3, 1}, {3, 1, 5, 1}, false},  // end to end
      {{2, 1, 2, 3}, {1, 1, 3, 1}, false},  // T-junction on its middle
      {{1, 1, 3, 1}, {3, 1, 3, 3}, false},  // corner
      {{1, 1, 3, 3}, {2, 2, 4, 1}, false},  // sloping wall ending on another
      {{1, 1, 3, 1}, {1, 2, 3, 2}, false},  // parallel lines
  };
  for (const Case& c : cases) {
    d.model.Kabe.count[0][0] = 0;
    ui.messages.clear();
    test::AddKabe(d, 0, 0, c.existing[0], c.existing[1], c.existing[2], c.existing[3]);
    palette.opening = 3;  // no column question
    const int r = Place(c.added[0], c.added[1], c.added[2], c.added[3]);
    EXPECT_EQ(r, c.refused ? 0 : 1) << c.added[0] << c.added[1] << c.added[2] << c.added[3];
    EXPECT_EQ(Count(), c.refused ? 1 : 2);
    if (c.refused) {
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_EQ(ui.messages[0].caption, "壁入力エラー");
      EXPECT_EQ(ui.messages[0].text, "壁が交差しているか重なっています。\n\n");
      EXPECT_EQ(ui.messages[0].icon, MsgIcon::Error);
    } else {
      EXPECT_TRUE(ui.messages.empty());
    }
  }
}

TEST_F(KabeInputTest, AnEndWithoutColumnAsksUnlessFullOpening) {
  Columns({{1, 1}});
  ui.answers = {MsgAnswer::No};
  EXPECT_EQ(Place(1, 1, 3, 1), 0);
  EXPECT_EQ(Count(), 0);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "壁入力問い合わせ");
  EXPECT_EQ(ui.messages[0].buttons, MsgButtons::YesNo);
  EXPECT_FALSE(CanUndoBack(d));
  ui.answers = {MsgAnswer::Yes};
  EXPECT_EQ(Place(1, 1, 3, 1), 1);
  EXPECT_EQ(Count(), 1);
  palette.opening = 3;
  ui.messages.clear();
  EXPECT_EQ(Place(1, 2, 3, 2), 1);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(KabeInputTest, AColumnInBetweenRefusesAfterTheColumnQuestion) {
  Columns({{1, 1}, {2, 1}, {3, 1}, {2, 2}});
  EXPECT_EQ(Place(1, 1, 3, 1), 0);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "柱に重なります。\n\n柱を消すか壁を分けて入力して下さい\n\n");
  EXPECT_EQ(ui.messages[0].buttons, MsgButtons::Ok);
  // An end without column: asked first, then refused all the same.
  ui.messages.clear();
  ui.answers = {MsgAnswer::Yes};
  EXPECT_EQ(Place(2, 0, 2, 3), 0);
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[1].text, "柱に重なります。\n\n柱を消すか壁を分けて入力して下さい\n\n");
  EXPECT_EQ(Count(), 0);
  EXPECT_FALSE(CanUndoBack(d));
  // A sloping wall through a node; a column beside the line does not count.
  ui.messages.clear();
  Columns({{4, 0}, {8, 2}});
  EXPECT_EQ(Place(4, 0, 8, 2), 1);  // passes (6, 1): no column there
  test::AddHashira(d, 0, 0, 6, 1);
  d.model.Kabe.count[0][0] = 0;
  EXPECT_EQ(Place(4, 0, 8, 2), 0);
}

TEST_F(KabeInputTest, OpeningWithABraceAsksForEveryBraceButNone) {
  Columns({{1, 1}, {3, 1}, {1, 2}, {3, 2}});
  palette.opening = 1;
  palette.braceKind = 1;  // 不明
  ui.answers = {MsgAnswer::No};
  EXPECT_EQ(Place(1, 1, 3, 1), 0);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "有開口壁に筋かいを入れますか。\n\n入力する --- はい\n\n入力しない --- いいえ\n\n");
  palette.braceKind = 0;
  ui.messages.clear();
  EXPECT_EQ(Place(1, 1, 3, 1), 1);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(KabeInputTest, AFullStoreyIgnoresNewWallsButStillEdits) {
  for (int i = 0; i < KabeMax; ++i) test::AddKabe(d, 0, 0, i % 150, 10 + i / 150, i % 150 + 1, 10 + i / 150);
  EXPECT_EQ(Place(1, 1, 3, 1), 0);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_FALSE(CanUndoBack(d));
  answer = [](KabeEditBlock& b) { b.result = KabeEditErase; };
  EXPECT_EQ(Place(1, 10, 0, 10), 1);
  EXPECT_EQ(Count(), KabeMax - 1);
}

// ---- The edit dialog's outcomes ---------------------------------------------

struct KabeEditTest : KabeInputTest {
  void SetUp() override {
    KabeInputTest::SetUp();
    Columns({{1, 1}, {3, 1}});
    KabeRec& w = test::AddKabe(d, 0, 0, 1, 1, 3, 1);
    w.facingRowA = 3, w.furringA = 1, w.furringB = 2, w.deterioration = 2;
    test::AddKabe(d, 0, 0, 3, 1, 3, 3);
    test::AddKabe(d, 0, 0, 1, 1, 1, 3);
    d.results.KabeProp[0][0][0][0].SetsuClass = 4;
    d.results.KabeProp[0][0][0][0].KisoClassKabe = 2;
    d.results.KabeProp[0][0][0][0].ChuuiBits = 5;
    d.results.KabeProp[0][0][0][0].KabeNagasa = 2.0;
  }
  static void WriteOk(KabeEditBlock& b) {
    b.result = KabeEditOk;
    b.written = true;
    b.attrs.facingRowB = 4;
  }
};

TEST_F(KabeEditTest, TheDialogIsShownTheWallAndItsLastResults) {
  EXPECT_EQ(Place(3, 1, 1, 1), 1);
  EXPECT_EQ(seen.index, 0);
  EXPECT_EQ(seen.attrs.facingRowA, 3);
  EXPECT_EQ(seen.attrs.furringB, 2);
  EXPECT_EQ(seen.setsu, 4);
  EXPECT_EQ(seen.kiso, 2);
  EXPECT_EQ(seen.notes, 5);
  EXPECT_EQ(seen.length, 2.0);
  EXPECT_FALSE(CanUndoBack(d));  // キャンセル
  EXPECT_EQ(Wall(0).x1, 1);
}

TEST_F(KabeEditTest, OkRewritesTheWallInPickOrderWithOneUndoStep) {
  answer = WriteOk;
  EXPECT_EQ(Place(3, 1, 1, 1), 1);
  EXPECT_EQ(Wall(0).facingRowB, 4);
  EXPECT_EQ((std::array{Wall(0).x1, Wall(0).y1, Wall(0).x2, Wall(0).y2}), (std::array{3, 1, 1, 1}));
  EXPECT_TRUE(UndoBack(d));
  EXPECT_EQ(Wall(0).facingRowB, 0);
  EXPECT_EQ(Wall(0).x1, 1);
  EXPECT_FALSE(CanUndoBack(d));
}

TEST_F(KabeEditTest, ARefusedOkKeepsTheAttributesButTakesThePickedDirection) {
  const KabeRec before = Wall(0);
  answer = [](KabeEditBlock& b) {
    b.result = KabeEditOk;  // the OK's own checks refused: nothing written
    b.written = false;
    b.attrs.facingRowA = 12;
  };
  EXPECT_EQ(Place(3, 1, 1, 1), 1);
  EXPECT_EQ((std::array{Wall(0).x1, Wall(0).y1, Wall(0).x2, Wall(0).y2}), (std::array{3, 1, 1, 1}));
  EXPECT_EQ(Wall(0).facingRowA, before.facingRowA);
  // One step back: the wall as it was drawn.
  EXPECT_TRUE(UndoBack(d));
  EXPECT_EQ(Wall(0).x1, 1);
  EXPECT_FALSE(CanUndoBack(d));
  // Picked in its own direction, a refused OK changes nothing at all.
  EXPECT_EQ(Place(1, 1, 3, 1), 1);
  EXPECT_FALSE(CanUndoBack(d));
}

TEST_F(KabeEditTest, TheCloseBoxChangesNothingNotEvenTheDirection) {
  answer = [](KabeEditBlock& b) { b.result = KabeEditCancel; };
  EXPECT_EQ(Place(3, 1, 1, 1), 1);
  EXPECT_EQ(Wall(0).x1, 1);
  EXPECT_FALSE(CanUndoBack(d));
}

TEST_F(KabeEditTest, EraseAndBringToFrontTakeOneUndoStepEach) {
  answer = [](KabeEditBlock& b) { b.result = KabeEditErase; };
  EXPECT_EQ(Place(1, 1, 3, 1), 1);
  EXPECT_EQ(Count(), 2);
  EXPECT_EQ(Wall(0).x1, 3);
  EXPECT_TRUE(UndoBack(d));
  EXPECT_EQ(Count(), 3);
  answer = [](KabeEditBlock& b) { b.result = KabeEditFront; };
  EXPECT_EQ(Place(3, 1, 1, 1), 1);
  ASSERT_EQ(Count(), 3);
  EXPECT_EQ((std::array{Wall(2).x1, Wall(2).y1, Wall(2).x2, Wall(2).y2}), (std::array{3, 1, 1, 1}));
  EXPECT_EQ(Wall(2).furringA, 1);
  EXPECT_EQ(Wall(2).furringB, 2);
  EXPECT_EQ(Wall(0).x2, 3);  // the second wall moved down
  EXPECT_EQ(Wall(0).y2, 3);
  EXPECT_TRUE(UndoBack(d));
  EXPECT_EQ(Wall(0).facingRowA, 3);
  EXPECT_EQ(Wall(0).x1, 1);
}

TEST_F(KabeEditTest, KokujiEndColumnsOnlyInARetrofitPlanAndOnlyWithTheChange) {
  d.view.PlanMode = 1;
  Columns({{1, 1}, {3, 1}, {3, 3}}, 1);
  test::AddKabe(d, 1, 0, 1, 1, 3, 1);
  test::AddKabe(d, 1, 0, 3, 1, 3, 3);
  // 今回のみ: this change gets 告示.
  answer = [](KabeEditBlock& b) {
    WriteOk(b);
    b.kokuji = true;
  };
  EXPECT_EQ(Place(1, 1, 3, 1), 1);
  const HashiraRec* h = d.model.Hashira.Row(1, 0);
  EXPECT_EQ(h[0].setsu, 2);
  EXPECT_EQ(h[1].setsu, 2);
  EXPECT_EQ(h[2].setsu, 0);
  // One undo step takes back the wall and the columns together.
  EXPECT_TRUE(UndoBack(d));
  EXPECT_EQ(h[0].setsu, 0);
  // The next change without it: nothing.
  answer = WriteOk;
  EXPECT_EQ(Place(3, 1, 3, 3), 1);
  EXPECT_EQ(h[2].setsu, 0);
  // Erasing follows the lasting mode (常に告示にする).
  d.settings.RyoutanKokujiMode = 1;
  answer = [](KabeEditBlock& b) { b.result = KabeEditErase; };
  EXPECT_EQ(Place(3, 1, 3, 3), 1);
  EXPECT_EQ(h[2].setsu, 2);
  EXPECT_EQ(h[1].setsu, 2);
  // Cancelling never does.
  h = d.model.Hashira.Row(1, 0);
  d.model.Hashira.rec[1][0][0].setsu = 0;
  answer = [](KabeEditBlock& b) { b.result = KabeEditCancel; };
  Place(1, 1, 3, 1);
  EXPECT_EQ(h[0].setsu, 0);
}

TEST_F(KabeEditTest, InCurrentStateNoKokujiAndNoDiagnosisCheck) {
  answer = [](KabeEditBlock& b) {
    WriteOk(b);
    b.kokuji = true;
    b.attrs.facingRowB = 2;  // K1, diagnosis only
  };
  EXPECT_EQ(Place(1, 1, 3, 1), 1);
  EXPECT_EQ(d.model.Hashira.rec[0][0][0].setsu, 0);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(Wall(0).facingRowB, 2);
}

TEST_F(KabeEditTest, DiagnosisOnlyElementsInARetrofitPlan) {
  d.view.PlanMode = 1;
  // 現況 holds the wall with a diagnosis-only mud wall (T1).
  d.model.Kabe.rec[0][0][0].mudRow = 2;
  KabeRec& w = test::AddKabe(d, 1, 0, 3, 1, 1, 1);
  w.mudRow = 2;
  test::AddKabe(d, 1, 0, 5, 1, 5, 3).mudRow = 2;  // only in the plan
  // Unchanged from 現況: no question.
  answer = [](KabeEditBlock& b) {
    b.result = KabeEditOk;
    b.written = true;
  };
  EXPECT_EQ(Place(1, 1, 3, 1), 1);
  EXPECT_TRUE(ui.messages.empty());
  // A K1 facing added: asked; いいえ leaves the wall and no undo or redo step.
  answer = [](KabeEditBlock& b) {
    b.result = KabeEditOk;
    b.written = true;
    b.attrs.facingRowB = 2;
  };
  const int before = d.model.Kabe.rec[1][0][0].facingRowB;
  const bool couldUndo = CanUndoBack(d);
  const bool couldRedo = CanUndoForward(d);
  ui.answers = {MsgAnswer::No};
  EXPECT_EQ(Place(3, 1, 1, 1), 0);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "診断専用壁要素");
  EXPECT_EQ(ui.messages[0].text,
            "診断専用壁要素は改修時の補強に使えません。\n\nそれでも入力する --- はい\n\n"
            "　　　入力しない --- いいえ\n\n");
  EXPECT_EQ(d.model.Kabe.rec[1][0][0].facingRowB, before);
  EXPECT_EQ(CanUndoBack(d), couldUndo);
  EXPECT_EQ(CanUndoForward(d), couldRedo);
  EXPECT_FALSE(CanUndoForward(d));  // nothing that would re-apply the refused change
  // The one step there is takes back the accepted edit, not the refused one.
  EXPECT_TRUE(UndoBack(d));
  EXPECT_TRUE(UndoForward(d));
  EXPECT_EQ(d.model.Kabe.rec[1][0][0].facingRowB, before);
  // はい writes it.
  ui.answers = {MsgAnswer::Yes};
  EXPECT_EQ(Place(3, 1, 1, 1), 1);
  EXPECT_EQ(d.model.Kabe.rec[1][0][0].facingRowB, 2);
  // A wall that exists only in the plan, with its diagnosis-only mud wall.
  ui.messages.clear();
  ui.answers = {MsgAnswer::No};
  answer = [](KabeEditBlock& b) {
    b.result = KabeEditOk;
    b.written = true;
  };
  EXPECT_EQ(Place(5, 1, 5, 3), 0);
  EXPECT_EQ(ui.messages.size(), 1u);
}

TEST(KabeShindanSenyou, BraceClassesAreFixedKinds) {
  auto doc = test::MakeDocument();
  KabeRec w{};
  // 30x90 nailed is diagnosis-only, with a 1.5 end it is not.
  w.braceKind = 4, w.braceEnd = 0;
  EXPECT_TRUE(UsesShindanSenyouForReinforcement(*doc, 0, w, 1, 1, 2, 1));
  w.braceEnd = 1;
  EXPECT_FALSE(UsesShindanSenyouForReinforcement(*doc, 0, w, 1, 1, 2, 1));
  for (int kind : {3, 10}) {
    w.braceKind = kind;
    EXPECT_TRUE(UsesShindanSenyouForReinforcement(*doc, 0, w, 1, 1, 2, 1)) << kind;
  }
  // 現況 with the same brace in the same place: allowed.
  KabeRec& g = test::AddKabe(*doc, 0, 0, 2, 1, 1, 1);
  g.braceKind = 10;
  EXPECT_FALSE(UsesShindanSenyouForReinforcement(*doc, 0, w, 1, 1, 2, 1));
}

}  // namespace
}  // namespace vk
