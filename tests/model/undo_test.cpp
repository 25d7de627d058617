// The undo ring: fifteen snapshots, a barrier of two, at most 13 steps.
#include "model/undo.h"

#include <gtest/gtest.h>

#include "model/plan_copy.h"
#include "support/full_house.h"

namespace vk {
namespace {

// A state of the plan shown, told by the x of its only column on 1F and
// by a wall count on 3F.
void SetState(Document& d, int state) {
  const int p = d.view.PlanMode;
  d.model.Hashira.count[p][0] = 1;
  d.model.Hashira.rec[p][0][0].x = state;
  d.model.Kabe.count[p][2] = state % 7;
}
int StateOf(const Document& d) {
  const int p = d.view.PlanMode;
  EXPECT_EQ(d.model.Kabe.count[p][2], d.model.Hashira.rec[p][0][0].x % 7);
  return d.model.Hashira.rec[p][0][0].x;
}

// Editing as the editors do: a checkpoint just before each change.
void Edit(Document& d, int state) {
  UndoCheckpoint(d);
  SetState(d, state);
}

TEST(Undo, NothingToUndoOrRedoAfterAReset) {
  auto d = NewDocument();
  EXPECT_FALSE(CanUndoBack(*d));
  EXPECT_FALSE(CanUndoForward(*d));
  SetState(*d, 5);
  EXPECT_FALSE(UndoBack(*d));
  EXPECT_FALSE(UndoForward(*d));
  EXPECT_EQ(StateOf(*d), 5);
  EXPECT_EQ(d->view.UndoPos, 0);
}

TEST(Undo, AtMostThirteenStepsBack) {
  // After n checkpoints n steps back are possible, but never more than 13.
  for (int n : {1, 2, 5, 12, 13, 14, 15, 16, 29, 30, 100}) {
    SCOPED_TRACE(n);
    auto d = NewDocument();
    SetState(*d, 0);
    for (int i = 1; i <= n; ++i) Edit(*d, i);
    EXPECT_TRUE(CanUndoBack(*d));
    EXPECT_FALSE(CanUndoForward(*d));
    int steps = 0;
    while (CanUndoBack(*d)) {
      ASSERT_TRUE(UndoBack(*d));
      ++steps;
      EXPECT_EQ(StateOf(*d), n - steps);  // each step one state older
      EXPECT_TRUE(CanUndoForward(*d));
      ASSERT_LE(steps, 15);
    }
    EXPECT_EQ(steps, std::min(n, 13));
    EXPECT_FALSE(UndoBack(*d));  // 戻る disabled: nothing happens
    EXPECT_EQ(StateOf(*d), n - steps);
    // And all the way forward again.
    int forward = 0;
    while (CanUndoForward(*d)) {
      ASSERT_TRUE(UndoForward(*d));
      ++forward;
      EXPECT_EQ(StateOf(*d), n - steps + forward);
    }
    EXPECT_EQ(forward, steps);
    EXPECT_EQ(StateOf(*d), n);
  }
}

TEST(Undo, RedoReturnsToTheNewestStateWithEditsAfterTheLastCheckpoint) {
  auto d = NewDocument();
  SetState(*d, 0);
  Edit(*d, 1);
  Edit(*d, 2);
  SetState(*d, 3);  // changed without a checkpoint of its own
  ASSERT_TRUE(UndoBack(*d));
  EXPECT_EQ(StateOf(*d), 1);
  ASSERT_TRUE(UndoForward(*d));
  EXPECT_EQ(StateOf(*d), 3);
  EXPECT_FALSE(CanUndoForward(*d));
  EXPECT_TRUE(CanUndoBack(*d));
}

TEST(Undo, ACheckpointAfterUndoingCutsOffRedo) {
  auto d = NewDocument();
  SetState(*d, 0);
  for (int i = 1; i <= 5; ++i) Edit(*d, i);
  ASSERT_TRUE(UndoBack(*d));
  ASSERT_TRUE(UndoBack(*d));
  EXPECT_EQ(StateOf(*d), 3);
  EXPECT_TRUE(CanUndoForward(*d));
  Edit(*d, 30);
  EXPECT_FALSE(CanUndoForward(*d));
  EXPECT_FALSE(UndoForward(*d));
  // Back through the new branch: 30, then 3, 2, 1, 0; states 4 and 5 are gone.
  std::vector<int> seen;
  while (UndoBack(*d)) seen.push_back(StateOf(*d));
  EXPECT_EQ(seen, (std::vector<int>{3, 2, 1, 0}));
  std::vector<int> again;
  while (UndoForward(*d)) again.push_back(StateOf(*d));
  EXPECT_EQ(again, (std::vector<int>{1, 2, 3, 30}));
}

TEST(Undo, TheRingIsNotTiedToAPlan) {
  auto d = NewDocument();
  d->view.PlanMode = 0;
  SetState(*d, 10);
  Edit(*d, 11);  // 現況: 10 is in the ring
  d->view.PlanMode = 1;
  SetState(*d, 20);  // 改修案１
  ASSERT_TRUE(UndoBack(*d));
  EXPECT_EQ(StateOf(*d), 10);  // the older 現況 elements land in 改修案１
  d->view.PlanMode = 0;
  EXPECT_EQ(StateOf(*d), 11);  // 現況 itself is untouched
  d->view.PlanMode = 1;
  ASSERT_TRUE(UndoForward(*d));
  EXPECT_EQ(StateOf(*d), 20);  // the state of 改修案１ was kept in the ring
}

TEST(Undo, SettingsAndPlanDataAreNotPartOfASnapshot) {
  auto d = NewDocument();
  SetState(*d, 0);
  d->model.TopStorey[0] = 1;
  d->model.Omosa[0] = 0;
  d->model.Kaidaka[0][0] = 3.0;
  d->settings.ShindanHou = 1;
  Edit(*d, 1);
  d->model.TopStorey[0] = 2;
  d->model.Omosa[0] = 2;
  d->model.Kaidaka[0][0] = 2.75;
  d->settings.ShindanHou = 2;
  ASSERT_TRUE(UndoBack(*d));
  EXPECT_EQ(StateOf(*d), 0);
  EXPECT_EQ(d->model.TopStorey[0], 2);
  EXPECT_EQ(d->model.Omosa[0], 2);
  EXPECT_EQ(d->model.Kaidaka[0][0], 2.75);
  EXPECT_EQ(d->settings.ShindanHou, 2);
}

TEST(Undo, SnapshotsHoldEveryKindOfEveryStorey) {
  auto d = NewDocument();
  test::FillFullHouse(*d, 2);
  d->view.PlanMode = 2;
  std::vector<unsigned char> before;
  auto bytes = [&] {
    std::vector<unsigned char> out;
    ForEachElementTable(d->model, [&](const auto& t) {
      for (int s = 0; s < StoreyCount; ++s) {
        const int n = t.count[2][s];
        out.push_back(static_cast<unsigned char>(n));
        const auto* r = reinterpret_cast<const unsigned char*>(t.rec[2][s]);
        out.insert(out.end(), r, r + n * sizeof t.rec[2][s][0]);
      }
    });
    return out;
  };
  before = bytes();
  UndoCheckpoint(*d);
  EraseStoreyData(*d);  // EditStorey 0
  d->view.EditStorey = 2;
  EraseStoreyData(*d);
  d->model.Kabe.rec[2][1][0].x1 = 123;
  ASSERT_TRUE(UndoBack(*d));
  EXPECT_EQ(bytes(), before);
}

TEST(Undo, UndoAndRedoDoNotMarkThePlanCopyAsAnEdit) {
  // The ring's own copies are not edits; the 戻る and 進む buttons mark the
  // document modified themselves.
  auto d = NewDocument();
  Edit(*d, 1);
  EXPECT_EQ(d->view.DataModified, 0);
  UndoBack(*d);
  UndoForward(*d);
  EXPECT_EQ(d->view.DataModified, 0);
}

}  // namespace
}  // namespace vk
