// Roof and floor areas: the input routines' questions and rules (overlap,
// top storey, attic copies, maximum rectangle) and the edit path.
#include <gtest/gtest.h>

#include "elements/yuka.h"
#include "support/calc_house.h"
#include "support/house.h"
#include "support/recording_ui.h"

namespace vk {
namespace {

// Each test gets a fresh document on a 1.0 grid. Plan 0's top storey is index 1, so storey 0 is a
// lower floor and storey 1 is the top. hooks.edit records each block and answers with `answer` as
// the dialog's result.
struct YukaInput : ::testing::Test {
  std::unique_ptr<Document> doc = test::MakeDocument();
  Document& d = *doc;
  test::RecordingUi ui;
  YukaInputHooks hooks;
  // Copies of the blocks the edit hook received, taken before `change` runs, so they hold the
  // record's values as they were handed in.
  std::vector<YukaEditBlock> edits;
  int answer = 0;  // the edit dialog's result
  // Optional change made to the block before its result is set; it decides what an applied edit
  // writes back.
  std::function<void(YukaEditBlock&)> change;

  void SetUp() override {
    test::UseGrid(d, 1.0);
    d.model.TopStorey[0] = 1;
    d.settings.ShindanHou = 1;
    // The order matters: the block is copied into `edits` first, then changed, then given the
    // result that the placement routine acts on.
    hooks.edit = [this](YukaEditBlock& b) {
      edits.push_back(b);
      if (change) change(b);
      b.result = answer;
    };
  }
  // Number of records in plan 0 on the given storey.
  int Rects(int storey = 0) const { return d.model.YukaRect.Count(0, storey); }
  int Tris(int storey = 0) const { return d.model.YukaTri.Count(0, storey); }
  // Returns what PlaceYukaRect returns. In these tests that is 0 whenever a pick was refused or
  // its question answered No, and 1 otherwise.
  int Rect(int x1, int y1, int x2, int y2) { return PlaceYukaRect(d, ui, hooks, x1, y1, x2, y2); }
};

// A question of whether to enter an area: `text`, then the choices.
std::string Question(const char* text) {
  // The question text followed by the yes/no choice lines, in the form every routine here uses.
  std::string s = text;
  s += "\n\n入力する --- はい\n\n入力しない --- いいえ\n\n";
  return s;
}

TEST_F(YukaInput, OverlappingFloorsAreQuestionedAndTouchingOnesAreNot) {
  ASSERT_EQ(Rect(1, 1, 4, 4), 1);
  ui.answers = {MsgAnswer::No};
  EXPECT_EQ(Rect(3, 3, 6, 6), 0);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "屋根床等入力エラー");
  EXPECT_EQ(ui.messages[0].text, Question("領域が重なっています。"));
  EXPECT_EQ(Rects(), 1);
  EXPECT_EQ(Rect(4, 1, 6, 4), 1);  // shares an edge only
  EXPECT_EQ(ui.messages.size(), 1u);
  ui.answers = {MsgAnswer::Yes};
  EXPECT_EQ(Rect(3, 3, 6, 6), 1);
  EXPECT_EQ(Rects(), 3);
}

// With specCode 5, a rectangle inside the floor 1..4 is stored without a question. A triangle with
// corners (6, 6), (10, 6), (6, 10) still makes rectangle 5..8 an overlap under the same specCode.
TEST_F(YukaInput, AtticAndMaximumRectangleIgnoreFloorRectanglesButNotFloorTriangles) {
  ASSERT_EQ(Rect(1, 1, 4, 4), 1);
  d.view.YukaInput.specCode = 5;
  EXPECT_EQ(Rect(2, 2, 3, 3), 1);
  EXPECT_TRUE(ui.messages.empty());
  test::AddYukaTri(d, 0, 0, 6, 6, 10, 6, 6, 10, 0);
  ui.answers = {MsgAnswer::No};
  EXPECT_EQ(Rect(5, 5, 8, 8), 0);  // the corner (6, 6) lies inside
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "屋根床等入力エラー");
}

// EditStorey 1 is the top storey here, so a floor is refused with a notice that offers no choice.
// With specCode 12 the same rectangle goes onto storey 1.
TEST_F(YukaInput, TheTopStoreyTakesRoofsAndEavesButNoFloor) {
  d.view.EditStorey = 1;
  EXPECT_EQ(Rect(1, 1, 4, 4), 0);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "床入力問い合わせ");
  EXPECT_EQ(ui.messages[0].text, "最上階には入力出来ません。\n\n屋根に切り替えて下さい。\n");
  d.view.YukaInput.specCode = 12;
  EXPECT_EQ(Rect(1, 1, 4, 4), 1);
  EXPECT_EQ(Rects(1), 1);
}

// The attic picked on storey 2 is copied to storeys 1 and 0 with the same corners and the input
// values, as the record at plan 0, storey 0 shows.
TEST_F(YukaInput, AnAtticOnTheTopStoreyIsCopiedDownOnRequest) {
  d.model.TopStorey[0] = 2;
  d.view.EditStorey = 2;
  d.view.YukaInput = {5, 1, 2, 600, 100, 0.5, 800};
  ASSERT_EQ(Rect(1, 1, 4, 4), 1);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "下の階の小屋裏入力問い合わせ");
  EXPECT_EQ(ui.messages[0].text, Question("下の階にも小屋裏を入力する必要があります。"));
  ASSERT_EQ(Rects(1), 1);
  ASSERT_EQ(Rects(0), 1);
  const YukaRectRec& c = d.model.YukaRect.rec[0][0][0];
  EXPECT_EQ((std::array{c.x1, c.y1, c.x2, c.y2, c.specCode, c.outside}),
            (std::array{1, 1, 4, 4, 5, 1}));
  EXPECT_DOUBLE_EQ(c.liveLoad, 600);
  EXPECT_DOUBLE_EQ(c.addedLoad, 100);

  // A full storey below stops the copying there.
  for (int i = 0; i < YukaRectMax - 1; ++i) test::AddYukaRect(d, 0, 1, 20, i, 21, i + 1, 1);
  // Storey 1 already holds 1 + (YukaRectMax − 1) = YukaRectMax records, so it takes no copy and
  // storey 0 keeps its single record.
  ASSERT_EQ(Rect(6, 6, 8, 8), 1);
  EXPECT_EQ(Rects(1), YukaRectMax);
  EXPECT_EQ(Rects(0), 1);
}

// Under ShindanHou 2 with HitsuyouHouhou 3 an attic is questioned. No leaves nothing stored and
// Yes stores it; both questions read the same.
TEST_F(YukaInput, AnAtticUnderTheSimpleTableIsQuestioned) {
  d.settings.ShindanHou = 2;
  d.settings.HitsuyouHouhou = 3;
  d.view.YukaInput.specCode = 5;
  ui.answers = {MsgAnswer::No, MsgAnswer::Yes};
  EXPECT_EQ(Rect(1, 1, 4, 4), 0);
  EXPECT_EQ(Rects(), 0);
  EXPECT_EQ(Rect(1, 1, 4, 4), 1);
  EXPECT_EQ(Rects(), 1);
  ASSERT_EQ(ui.messages.size(), 2u);
  for (const auto& m : ui.messages) {
    EXPECT_EQ(m.caption, "小屋裏入力問い合わせ");
    EXPECT_EQ(m.text,
              Question("一般診断（簡易耐力表）では、小屋裏入力は無視されます。\n\nそれでも入力しますか？"));
  }
}

TEST_F(YukaInput, MaximumRectangleIsAskedForAndFoundOnlyAsOne) {
  ASSERT_EQ(Rect(1, 1, 4, 4), 1);
  d.view.YukaInput.specCode = 6;
  ui.answers = {MsgAnswer::No};
  // specCode 6 over the floor's exact corners asks whether a maximum rectangle is meant; answering
  // No returns 0 without calling the edit hook.
  EXPECT_EQ(Rect(1, 1, 4, 4), 0);
  EXPECT_EQ(ui.messages.back().text, "最大矩形の入力ですか？\n\n");
  EXPECT_TRUE(edits.empty());
  EXPECT_EQ(Rect(4, 4, 1, 1), 1);  // not the floor's edit: a new maximum
  EXPECT_EQ(Rects(), 2);
  EXPECT_TRUE(edits.empty());
  // A second maximum still returns 1, together with a notice that only one is allowed.
  EXPECT_EQ(Rect(0, 0, 5, 5), 1);
  EXPECT_EQ(ui.messages.back().text,
            "複数の最大矩形が入力されています。\n\n最大矩形の入力は一つのみです。\n");
  // A triangle is refused while specCode 6 is chosen.
  EXPECT_EQ(PlaceYukaTri(d, ui, hooks, 1, 1, 4, 1, 1, 4), 0);
  EXPECT_EQ(ui.messages.back().caption, "最大矩形入力問い合わせ");
}

TEST_F(YukaInput, TheEditPathAppliesErasesOrKeeps) {
  ASSERT_EQ(Rect(1, 1, 4, 4), 1);
  d.model.YukaRect.rec[0][0][0].liveLoad = 1300;
  change = [](YukaEditBlock& b) { b.specCode = 3, b.slope = 0.4; };
  answer = 1;
  // Picking the floor by its other diagonal opens the edit hook with the record's values. With
  // `answer` 1 the record keeps specCode 0, although `change` set 3 in the block.
  EXPECT_EQ(Rect(4, 1, 1, 4), 1);
  ASSERT_EQ(edits.size(), 1u);
  EXPECT_DOUBLE_EQ(edits[0].liveLoad, 1300);
  EXPECT_EQ(edits[0].isTri, 0);
  EXPECT_EQ(d.model.YukaRect.rec[0][0][0].specCode, 0);
  answer = 0;
  // With `answer` 0 the changed block is written back into the record.
  EXPECT_EQ(Rect(4, 4, 1, 1), 1);
  EXPECT_EQ(d.model.YukaRect.rec[0][0][0].specCode, 3);
  EXPECT_DOUBLE_EQ(d.model.YukaRect.rec[0][0][0].slope, 0.4);
  answer = 100;
  // With `answer` 100 the picked record is erased.
  EXPECT_EQ(Rect(1, 4, 4, 1), 1);
  EXPECT_EQ(Rects(), 0);
}

// Corners (1, 1), (2, 2), (3, 3) lie on one line and are refused. The next two triangles share
// their x and y values but have different corners, so both are stored. Picking the first one's
// corners in another order opens its edit, and answer 100 erases it, leaving the second, whose
// first corner is (1, 2).
TEST_F(YukaInput, ATriangleIsFoundByItsCornersNotByItsXAndYValuesApart) {
  EXPECT_EQ(PlaceYukaTri(d, ui, hooks, 1, 1, 2, 2, 3, 3), 0);  // one line
  ASSERT_EQ(PlaceYukaTri(d, ui, hooks, 1, 1, 2, 3, 3, 2), 1);
  ASSERT_EQ(PlaceYukaTri(d, ui, hooks, 1, 2, 2, 1, 3, 3), 1);
  EXPECT_TRUE(edits.empty());
  EXPECT_EQ(Tris(), 2);
  answer = 100;
  EXPECT_EQ(PlaceYukaTri(d, ui, hooks, 3, 2, 1, 1, 2, 3), 1);
  ASSERT_EQ(edits.size(), 1u);
  EXPECT_EQ(edits[0].isTri, 1);
  EXPECT_EQ(edits[0].index, 0);
  ASSERT_EQ(Tris(), 1);
  EXPECT_EQ(d.model.YukaTri.rec[0][0][0].y1, 2);
}

}  // namespace
}  // namespace vk
