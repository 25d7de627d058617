// Copying, swapping and erasing plans and storeys.
#include "model/plan_copy.h"

#include <gtest/gtest.h>

#include <cstring>

#include "model/undo.h"
#include "support/full_house.h"
#include "support/recording_ui.h"

namespace vk {
namespace {

using test::RecordingUi;

// The bytes of one plan slot's storey of every kind, records beyond the
// count included.
std::vector<unsigned char> StoreyBytes(const Document& d, int slot, int storey) {
  // Collects, for every element kind, the count and then the whole fixed record array of that slot
  // and storey, so two results match only if the unused records beyond the count match too.
  std::vector<unsigned char> out;
  // The lambda is generic because the tables it visits hold different record types.
  ForEachElementTable(d.model, [&](const auto& t) {
    const auto* c = reinterpret_cast<const unsigned char*>(&t.count[slot][storey]);
    out.insert(out.end(), c, c + sizeof t.count[slot][storey]);
    // Here sizeof is taken on the array itself, not on the pointer given to the cast, so it gives
    // the storey's full record capacity.
    const auto* r = reinterpret_cast<const unsigned char*>(t.rec[slot][storey]);
    out.insert(out.end(), r, r + sizeof t.rec[slot][storey]);
  });
  return out;
}

// Builds a house whose three plans have Omosa values 0, 2 and 1, all different, so that value
// alone shows which plan's data reached a destination.
std::unique_ptr<Document> ThreePlans() {
  auto d = NewDocument();
  test::FillFullHouse(*d, 2);
  d->model.Omosa[0] = 0, d->model.Omosa[1] = 2, d->model.Omosa[2] = 1;
  // A different number of records per plan so counts matter.
  d->model.Kabe.count[1][0] = 3;
  // Plan 0's first storey gets its own Moji count, so equal counts after a copy show the count was
  // overwritten.
  d->model.Moji.count[0][0] = 1;
  // Cleared so each test can see that the operation under test, and not the fixture, set the
  // modified flag.
  d->view.DataModified = 0;
  return d;
}

// Mask 1 selects only the first storey, yet the PlanCopy mode also carries every per-plan value of
// the source, here plan 1 into plan 0.
TEST(PlanCopy, CopyingOneStoreyWithPlanDataCopiesTheWholePlansData) {
  auto d = ThreePlans();
  Model& m = d->model;
  const auto source1F = StoreyBytes(*d, 1, 0);
  const auto target2F = StoreyBytes(*d, 0, 1);
  const auto target3F = StoreyBytes(*d, 0, 2);
  auto colors = CopyPlanData(*d, 1, 0, PlanCopy, 1);  // 1F of 改修案１ into 現況
  // 1F copied; the records beyond the count may differ, so compare what counts.
  EXPECT_EQ(m.Kabe.count[0][0], 3);
  // Only the first three walls are compared, because a copy writes records up to the source's
  // count and no further.
  EXPECT_EQ(0, std::memcmp(m.Kabe.rec[0][0], m.Kabe.rec[1][0], 3 * sizeof(KabeRec)));
  EXPECT_EQ(m.Moji.count[0][0], m.Moji.count[1][0]);
  // The source, and the destination's second and third storeys outside mask 1, must come through
  // byte for byte.
  EXPECT_EQ(StoreyBytes(*d, 1, 0), source1F);
  EXPECT_EQ(StoreyBytes(*d, 0, 1), target2F);
  EXPECT_EQ(StoreyBytes(*d, 0, 2), target3F);
  // The plan data of the whole plan.
  EXPECT_EQ(m.TopStorey[0], m.TopStorey[1]);
  EXPECT_EQ(m.Koyaura[0], m.Koyaura[1]);
  // Plan 1's Omosa of 2 has replaced plan 0's 0.
  EXPECT_EQ(m.Omosa[0], 2);
  EXPECT_EQ(m.PlanSpare[0], m.PlanSpare[1]);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(m.PlanMenseki[i][0], m.PlanMenseki[i][1]);
  for (int s = 0; s < 3; ++s) EXPECT_EQ(m.Kaidaka[0][s], m.Kaidaka[1][s]);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(m.JuuryouChoice[0][i], m.JuuryouChoice[1][i]);
  // Buttons by weight class 2, 2, 1: #ffd0d0, #ffd0d0, #d0ffd0 as
  // red | green << 8 | blue << 16.
  ASSERT_TRUE(colors.has_value());
  // Worked: #ffd0d0 gives 0xff | 0xd0 << 8 | 0xd0 << 16 = 0xd0d0ff, the value for Omosa 2 that
  // plans 0 and 1 now hold; plan 2 with Omosa 1 gets #d0ffd0, which reads the same in either byte
  // order.
  EXPECT_EQ((*colors)[0], 0xd0d0ff);
  EXPECT_EQ((*colors)[1], 0xd0d0ff);
  EXPECT_EQ((*colors)[2], 0xd0ffd0);
  EXPECT_EQ(d->view.DataModified, 1);
}

// A request with storeyMask 0 still copies plan 2's per-plan values into plan 0 and still returns
// button colours.
TEST(PlanCopy, WithNoStoreyCheckedOnlyThePlanDataMoves) {
  auto d = ThreePlans();
  const auto before = StoreyBytes(*d, 0, 0);
  PlanCopyRequest req;
  req.source = 2, req.destination = 0, req.storeyMask = 0;
  const int marksBefore = d->view.UndoMarks[0];
  auto colors = RunPlanCopy(*d, req);
  EXPECT_EQ(StoreyBytes(*d, 0, 0), before);
  EXPECT_EQ(d->model.Omosa[0], 1);
  EXPECT_EQ(d->model.Kaidaka[0][2], d->model.Kaidaka[2][2]);
  EXPECT_TRUE(colors.has_value());
  // A copy takes a checkpoint even so.
  EXPECT_EQ(marksBefore, -1);
  EXPECT_EQ(d->view.UndoMarks[0], 0);
  EXPECT_TRUE(CanUndoBack(*d));
}

TEST(PlanCopy, ElementsOnlyModesLeaveThePlanData) {
  // Each mode starts from a fresh house, because a swap and a copy leave different states behind.
  for (int mode : {PlanCopyElements, PlanSwapElements}) {
    auto d = ThreePlans();
    const int omosa = d->model.Omosa[2], top = d->model.TopStorey[2];
    const double kaidaka = d->model.Kaidaka[2][0];
    auto colors = CopyPlanData(*d, 1, 2, mode, AllStoreys);
    // Without plan data these modes return no colours, and plan 2's Omosa, TopStorey and Kaidaka
    // stay as they were.
    EXPECT_FALSE(colors.has_value());
    EXPECT_EQ(d->model.Omosa[2], omosa);
    EXPECT_EQ(d->model.TopStorey[2], top);
    EXPECT_EQ(d->model.Kaidaka[2][0], kaidaka);
    EXPECT_EQ(d->model.Kabe.count[2][0], 3);  // the elements moved
    EXPECT_EQ(d->view.DataModified, 1);
  }
}

// A swap exchanges whole storeys of both plans, so running the same request twice must give back
// every byte of the house.
TEST(PlanCopy, SwappingTwiceRestoresBothPlansExactly) {
  auto d = ThreePlans();
  d->view.DataModified = 1;
  const std::vector<unsigned char> before = test::HouseBytes(*d);
  const auto plan0 = StoreyBytes(*d, 0, 1);
  const auto plan2 = StoreyBytes(*d, 2, 1);
  PlanCopyRequest req;
  req.source = 2, req.destination = 0, req.swap = true;
  RunPlanCopy(*d, req);
  // Whole storeys, records beyond the counts included, changed places.
  EXPECT_EQ(StoreyBytes(*d, 0, 1), plan2);
  EXPECT_EQ(StoreyBytes(*d, 2, 1), plan0);
  RunPlanCopy(*d, req);
  EXPECT_TRUE(test::HouseBytes(*d) == before);  // a swap takes no checkpoint either
}

// A source with one wall is copied over a destination with at least two: the count drops to 1
// while the second record stays byte for byte.
TEST(PlanCopy, ACopyLeavesTheDestinationsRecordsBeyondTheNewCount) {
  auto d = ThreePlans();
  auto& kabe = d->model.Kabe;
  kabe.count[2][0] = 1;  // the source has one wall
  ASSERT_GE(kabe.count[0][0], 2);
  const KabeRec second = kabe.rec[0][0][1];
  CopyPlanData(*d, 2, 0, PlanCopyElements, 1);
  EXPECT_EQ(kabe.count[0][0], 1);
  EXPECT_EQ(0, std::memcmp(&kabe.rec[0][0][1], &second, sizeof second));
}

// Here slot 7 takes no plan data: PlanCopyElements into it exchanges the storeys, PlanSwap
// exchanges them back, and PlanCopy copies the counts.
TEST(PlanCopy, UndoSlotsTakeNoPlanDataAndSwapInEveryModeButZero) {
  auto d = ThreePlans();
  const auto plan1 = StoreyBytes(*d, 1, 0);
  const auto slot = StoreyBytes(*d, 7, 0);
  d->model.Omosa[1] = 2;
  EXPECT_FALSE(CopyPlanData(*d, 1, 7, PlanCopyElements, AllStoreys).has_value());  // swaps
  EXPECT_EQ(StoreyBytes(*d, 7, 0), plan1);
  EXPECT_EQ(StoreyBytes(*d, 1, 0), slot);
  EXPECT_EQ(d->view.DataModified, 0);  // the ring is not an edit
  CopyPlanData(*d, 1, 7, PlanSwap, AllStoreys);
  EXPECT_EQ(StoreyBytes(*d, 7, 0), slot);
  CopyPlanData(*d, 1, 7, PlanCopy, AllStoreys);
  EXPECT_EQ(d->model.Kabe.count[7][0], d->model.Kabe.count[1][0]);
}

TEST(PlanCopy, SlotsAndModesOutOfRangeDoNothing) {
  auto d = ThreePlans();
  const std::vector<unsigned char> before = test::DocumentBytes(*d);
  // Slots -1, 18 and 99 and modes 4 and -1 are each refused with no colours, and the whole
  // document, view included, must stay byte-equal.
  for (auto [a, b, mode] : {std::tuple{-1, 0, 0}, {0, 18, 0}, {0, 1, 4}, {0, 1, -1}, {99, 2, 1}})
    EXPECT_FALSE(CopyPlanData(*d, a, b, mode, AllStoreys).has_value());
  EXPECT_TRUE(test::DocumentBytes(*d) == before);
}

TEST(PlanCopy, EraseEmptiesOneStoreyOfOnePlanAndOneUndoBringsItBack) {
  auto d = ThreePlans();
  // PlanMode and EditStorey pick plan 2, storey 1 as the storey to erase; the queued Yes answers
  // the single confirmation.
  d->view.PlanMode = 2;
  d->view.EditStorey = 1;
  const auto erased = StoreyBytes(*d, 2, 1);
  const auto others = StoreyBytes(*d, 2, 0);
  const auto plan1 = StoreyBytes(*d, 1, 1);
  RecordingUi ui;
  ui.answers.push_back(MsgAnswer::Yes);
  EXPECT_TRUE(ConfirmEraseStorey(*d, ui));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "データ消去の確認");
  EXPECT_EQ(ui.messages[0].text,
            "この階の全てのデータを消去します。\n\n消去する --- はい\n\n消去しない --- いいえ");
  EXPECT_EQ(ui.messages[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(ui.messages[0].icon, MsgIcon::Question);
  ForEachElementTable(d->model, [&](const auto& t) { EXPECT_EQ(t.count[2][1], 0); });
  EXPECT_EQ(StoreyBytes(*d, 2, 0), others);
  EXPECT_EQ(StoreyBytes(*d, 1, 1), plan1);
  EXPECT_EQ(d->view.DataModified, 1);
  // One UndoBack restores the erased storey exactly, so the erase took a checkpoint before
  // emptying it.
  ASSERT_TRUE(UndoBack(*d));
  EXPECT_EQ(StoreyBytes(*d, 2, 1), erased);
}

TEST(PlanCopy, AnsweringNoErasesNothing) {
  auto d = ThreePlans();
  const std::vector<unsigned char> before = test::DocumentBytes(*d);
  RecordingUi ui;
  // One No for each of the two confirmations asked below.
  ui.answers = {MsgAnswer::No, MsgAnswer::No};
  EXPECT_FALSE(ConfirmEraseStorey(*d, ui));
  EXPECT_FALSE(ConfirmClearKabeYouso(*d, ui));
  EXPECT_EQ(ui.messages.size(), 2u);
  EXPECT_TRUE(test::DocumentBytes(*d) == before);
}

TEST(PlanCopy, ClearingWallElementsKeepsTheWalls) {
  auto d = ThreePlans();
  // With plan 1, storey 0 selected, the wall count and every field but braceKind, mudRow,
  // facingRowA and facingRowB must stay; those four become 0.
  d->view.PlanMode = 1;
  d->view.EditStorey = 0;
  auto& kabe = d->model.Kabe;
  const int n = kabe.count[1][0];
  std::vector<KabeRec> before(kabe.rec[1][0], kabe.rec[1][0] + n);
  const auto otherStorey = StoreyBytes(*d, 1, 1);
  RecordingUi ui;
  EXPECT_TRUE(ConfirmClearKabeYouso(*d, ui));
  EXPECT_EQ(ui.messages[0].text,
            "この階の壁耐力要素を全て消去します。\n\n消去する --- はい\n\n消去しない --- いいえ");
  ASSERT_EQ(kabe.count[1][0], n);
  for (int i = 0; i < n; ++i) {
    KabeRec expected = before[i];
    // The four cleared fields are zeroed in the saved copy, so the rest of each record is compared
    // byte for byte.
    expected.braceKind = 0, expected.mudRow = 0, expected.facingRowA = 0, expected.facingRowB = 0;
    EXPECT_EQ(0, std::memcmp(&kabe.rec[1][0][i], &expected, sizeof expected)) << i;
  }
  EXPECT_EQ(StoreyBytes(*d, 1, 1), otherStorey);
  EXPECT_EQ(d->view.DataModified, 1);
}

TEST(PlanCopy, TheDialogOpensOnTheOtherPlan) {
  EXPECT_EQ(CopyDialogDefaultSource(0), 1);  // 現況 shown: 改修案１
  // When plan 1 or plan 2 is shown, the default source is plan 0.
  EXPECT_EQ(CopyDialogDefaultSource(1), 0);
  EXPECT_EQ(CopyDialogDefaultSource(2), 0);
}

// Omosa values 0 to 6 index a seven-entry table stored with red in the low byte, so 0xffffd0 is
// #d0ffff.
TEST(PlanCopy, PlanButtonColoursFollowTheWeightClass) {
  auto d = NewDocument();
  const int32_t expected[7] = {0xffffd0, 0xd0ffd0, 0xd0d0ff, 0xffffd0,
                               0xd0d0aa, 0xd0ffd0, 0xaad0aa};  // #d0ffff ... #aad0aa
  for (int w = 0; w < 7; ++w) {
    d->model.Omosa[1] = w;
    EXPECT_EQ(PlanButtonColor(*d, 1), expected[w]) << w;
  }
  d->model.Omosa[1] = 9;  // outside the table: never read past it
  EXPECT_EQ(PlanButtonColor(*d, 1), 0x808080);
}

}  // namespace
}  // namespace vk
