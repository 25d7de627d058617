// The undo ring: fifteen snapshots, a barrier of two, at most 13 steps;
// after bulk copies and swaps every step restores into the plan that holds
// what its snapshot was taken of.
#include "model/undo.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <utility>
#include <vector>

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
int StateIn(const Document& d, int p) {
  EXPECT_EQ(d.model.Kabe.count[p][2], d.model.Hashira.rec[p][0][0].x % 7);
  return d.model.Hashira.rec[p][0][0].x;
}
int StateOf(const Document& d) { return StateIn(d, d.view.PlanMode); }
std::array<int, PlanCount> States(const Document& d) {
  return {StateIn(d, 0), StateIn(d, 1), StateIn(d, 2)};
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

TEST(Undo, ASnapshotGoesBackOnlyIntoThePlanItWasTakenFrom) {
  auto d = NewDocument();
  d->view.PlanMode = 1;
  SetState(*d, 20);
  d->view.PlanMode = 0;
  SetState(*d, 10);
  Edit(*d, 11);  // 現況: 10 is in the ring
  d->view.PlanMode = 1;
  SetState(*d, 21);  // 改修案１ changed without a checkpoint
  EXPECT_EQ(NextUndoBack(*d).plan, 0);
  ASSERT_TRUE(UndoBack(*d));
  // 現況 is shown and gets its own older elements; 改修案１ is untouched.
  EXPECT_EQ(d->view.PlanMode, 0);
  EXPECT_EQ(States(*d), (std::array<int, PlanCount>{10, 21, 0}));
  d->view.PlanMode = 2;
  EXPECT_EQ(NextUndoForward(*d).plan, 0);
  ASSERT_TRUE(UndoForward(*d));
  EXPECT_EQ(d->view.PlanMode, 0);
  EXPECT_EQ(States(*d), (std::array<int, PlanCount>{11, 21, 0}));
}

TEST(Undo, EditsOfSeveralPlansAreUndoneAndRedoneEachInItsOwnPlan) {
  auto d = NewDocument();
  std::array<int, PlanCount> now{100, 200, 300};
  for (int p = 0; p < PlanCount; ++p) {
    d->view.PlanMode = p;
    SetState(*d, now[p]);
  }
  const std::pair<int, int> edits[] = {{0, 101}, {1, 201}, {1, 202}, {0, 102},
                                       {2, 301}, {0, 103}, {1, 203}};
  std::vector<std::array<int, PlanCount>> seen{now};
  for (auto [plan, state] : edits) {
    d->view.PlanMode = plan;
    Edit(*d, state);
    now[plan] = state;
    seen.push_back(now);
  }
  const int n = static_cast<int>(std::size(edits));
  // Twice all the way back and forward: each step changes the plan of its
  // edit only, and shows it.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    for (int k = n - 1; k >= 0; --k) {
      d->view.PlanMode = (edits[k].first + 1) % PlanCount;
      ASSERT_TRUE(UndoBack(*d)) << k;
      EXPECT_EQ(d->view.PlanMode, edits[k].first) << k;
      EXPECT_EQ(States(*d), seen[k]) << k;
    }
    EXPECT_FALSE(CanUndoBack(*d));
    for (int k = 0; k < n; ++k) {
      ASSERT_TRUE(UndoForward(*d)) << k;
      EXPECT_EQ(d->view.PlanMode, edits[k].first) << k;
      EXPECT_EQ(States(*d), seen[k + 1]) << k;
    }
    EXPECT_FALSE(CanUndoForward(*d));
  }
  // Back and forth in the middle: undoing 改修案１'s second edit after
  // 現況's was redone gives 改修案１ its own state, not 現況's.
  for (int k = 0; k < 4; ++k) ASSERT_TRUE(UndoBack(*d));
  EXPECT_EQ(States(*d), seen[3]);
  ASSERT_TRUE(UndoForward(*d));
  ASSERT_TRUE(UndoBack(*d));
  ASSERT_TRUE(UndoBack(*d));
  EXPECT_EQ(d->view.PlanMode, 1);
  EXPECT_EQ(States(*d), seen[2]);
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

// The plan data a bulk copy moves, all of it different from `seed` on.
void GivePlanValues(Document& d, int plan, int seed) {
  Model& m = d.model;
  m.TopStorey[plan] = seed % 3;
  m.Koyaura[plan] = seed % 2;
  m.Omosa[plan] = (seed + 1) % 3;
  m.PlanSpare[plan] = seed;
  for (int i = 0; i < 5; ++i) m.PlanMenseki[i][plan] = seed + i * 0.5;
  for (int s = 0; s < StoreyCount; ++s) m.Kaidaka[plan][s] = 2.5 + seed * 0.01 + s * 0.1;
  for (int i = 0; i < 5; ++i) m.JuuryouChoice[plan][i] = seed + i;
}

TEST(Undo, ACheckpointWithPlanDataBringsItBackWithTheElements) {
  auto d = NewDocument();
  Model& m = d->model;
  for (int p = 0; p < PlanCount; ++p) GivePlanValues(*d, p, 10 * p + 1);
  d->view.PlanMode = 2;
  SetState(*d, 5);
  const PlanValues before = PlanValuesOf(m, 2);
  // A bulk copy: elements and plan data of 改修案２ change.
  UndoCheckpoint(*d, 2, true);
  SetState(*d, 6);
  GivePlanValues(*d, 2, 44);
  const PlanValues copied = PlanValuesOf(m, 2);
  ASSERT_NE(copied, before);
  // An element edit after it, then a change of 概要.
  Edit(*d, 7);
  m.Omosa[2] = 0;
  const PlanValues edited = PlanValuesOf(m, 2);
  const PlanValues others[2] = {PlanValuesOf(m, 0), PlanValuesOf(m, 1)};

  EXPECT_FALSE(NextUndoBack(*d).planValues);
  ASSERT_TRUE(UndoBack(*d));  // the element edit: the plan data stays
  EXPECT_EQ(StateOf(*d), 6);
  EXPECT_EQ(PlanValuesOf(m, 2), edited);
  EXPECT_TRUE(NextUndoBack(*d).planValues);
  ASSERT_TRUE(UndoBack(*d));  // the copy: elements and plan data
  EXPECT_EQ(StateOf(*d), 5);
  EXPECT_EQ(PlanValuesOf(m, 2), before);
  EXPECT_TRUE(NextUndoForward(*d).planValues);
  ASSERT_TRUE(UndoForward(*d));  // as left: after the copy, 概要's change too
  EXPECT_EQ(StateOf(*d), 6);
  EXPECT_EQ(PlanValuesOf(m, 2), edited);
  ASSERT_TRUE(UndoBack(*d));  // and back again
  EXPECT_EQ(PlanValuesOf(m, 2), before);
  ASSERT_TRUE(UndoForward(*d));
  ASSERT_TRUE(UndoForward(*d));
  EXPECT_EQ(StateOf(*d), 7);
  EXPECT_EQ(PlanValuesOf(m, 2), edited);
  EXPECT_EQ(PlanValuesOf(m, 0), others[0]);
  EXPECT_EQ(PlanValuesOf(m, 1), others[1]);

  // An element edit that takes the copy's place in the ring leaves the
  // plan data alone again.
  ASSERT_TRUE(UndoBack(*d));
  ASSERT_TRUE(UndoBack(*d));
  Edit(*d, 8);
  GivePlanValues(*d, 2, 55);
  const PlanValues later = PlanValuesOf(m, 2);
  ASSERT_TRUE(UndoBack(*d));
  EXPECT_EQ(StateOf(*d), 5);
  EXPECT_EQ(PlanValuesOf(m, 2), later);
  EXPECT_FALSE(CanUndoBack(*d));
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

// Random edits, plan switches, bulk copies and swaps (any storeys, with or
// without plan data), 戻る and 進む. Every storey of every plan carries a
// marker column: x names the drawing it belongs to, y its version. A swap
// moves the drawings of the storeys it swaps, and plan data move only
// with 階数・重さ・面積も編集する (PlanSpare names them); an edit, a copy
// or a step never moves a drawing to another plan. So after every command
// each plan's storeys hold markers of the drawings the test says they
// hold, and its plan data are the ones it says: a step that restored a
// snapshot into a plan other than the one now holding that drawing, or
// plan data into the wrong plan, shows as a marker out of place. At the
// end, 戻る as far as it goes then 進む as far as it goes gives back every
// plan's latest drawing and data.
struct SwapRingWorld {
  Document* d;
  std::array<std::array<int, StoreyCount>, PlanCount> drawing{};
  std::array<int, PlanCount> data{};
  int version = 0;

  void Stamp(int plan, int storey) {
    d->model.Hashira.count[plan][storey] = 1;
    d->model.Hashira.rec[plan][storey][0].x = drawing[plan][storey];
    d->model.Hashira.rec[plan][storey][0].y = ++version;
  }
  void StampData(int plan) { d->model.PlanSpare[plan] = data[plan] * 100000 + ++version; }

  // On a document just reset: one for every run, as a new one costs more
  // than the run.
  explicit SwapRingWorld(Document& doc) : d(&doc) {
    ResetDocument(doc, 1);
    for (int p = 0; p < PlanCount; ++p) {
      data[p] = p;
      StampData(p);
      for (int s = 0; s < StoreyCount; ++s) {
        drawing[p][s] = p * StoreyCount + s;
        Stamp(p, s);
      }
    }
  }

  // Empty when every plan holds what it should.
  std::string Misplaced() const {
    std::string out;
    for (int p = 0; p < PlanCount; ++p) {
      for (int s = 0; s < StoreyCount; ++s)
        if (d->model.Hashira.count[p][s] != 1 ||
            d->model.Hashira.rec[p][s][0].x != drawing[p][s])
          out += " plan " + std::to_string(p) + " storey " + std::to_string(s);
      if (d->model.PlanSpare[p] / 100000 != data[p]) out += " data of plan " + std::to_string(p);
    }
    return out;
  }
  std::array<int32_t, PlanCount * (StoreyCount + 1)> Latest() const {
    std::array<int32_t, PlanCount*(StoreyCount + 1)> v{};
    for (int p = 0; p < PlanCount; ++p) {
      for (int s = 0; s < StoreyCount; ++s) v[p * 4 + s] = d->model.Hashira.rec[p][s][0].y;
      v[p * 4 + 3] = d->model.PlanSpare[p];
    }
    return v;
  }

  std::string Run(std::mt19937& random, int commands) {
    std::string done;
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int k = 0; k < commands; ++k) {
      const int command = pick(6);
      if (command == 0) {  // an element edit on the plan and storey shown
        d->view.EditStorey = pick(StoreyCount);
        UndoCheckpoint(*d);
        Stamp(d->view.PlanMode, d->view.EditStorey);
        done += 'e';
      } else if (command == 1) {
        ShowPlan(*d, pick(PlanCount));
        done += 'p';
      } else if (command == 2) {
        PlanCopyRequest r;
        r.destination = d->view.PlanMode;
        r.source = (r.destination + 1 + pick(PlanCount - 1)) % PlanCount;
        r.swap = pick(2) == 1;
        r.withPlanData = pick(2) == 1;
        // Every storey or none half the time, so that the ring lives long.
        const int masks[] = {AllStoreys, AllStoreys, 0, 1, 2, 3, 4, 5, 6};
        r.storeyMask = masks[pick(9)];
        RunPlanCopy(*d, r);
        const int a = r.source, b = r.destination;
        for (int s = 0; s < StoreyCount; ++s) {
          if (((r.storeyMask >> s) & 1) == 0) continue;
          if (r.swap)
            std::swap(drawing[a][s], drawing[b][s]);
          else
            Stamp(b, s);  // the copy is the destination's own from now on
        }
        if (r.withPlanData) {
          if (r.swap)
            std::swap(data[a], data[b]);
          else
            StampData(b);
        }
        done += std::string(r.swap ? "S" : "C") + std::to_string(a) + std::to_string(b) +
                std::to_string(r.storeyMask) + (r.withPlanData ? "+" : "") + " ";
      } else {
        const bool back = command < 5;
        (back ? UndoBack : UndoForward)(*d);
        done += back ? 'B' : 'F';
      }
      const std::string wrong = Misplaced();
      if (!wrong.empty()) return done + ":" + wrong;
    }
    const auto latest = Latest();
    int steps = 0;
    while (UndoBack(*d)) ++steps;
    const std::string oldest = Misplaced();
    if (!oldest.empty()) return done + ": back " + std::to_string(steps) + ":" + oldest;
    for (int k = 0; k < steps; ++k)
      if (!UndoForward(*d)) return done + ": fewer steps forward than back";
    if (Latest() != latest) return done + ": not back to the latest state";
    return Misplaced();
  }
};

TEST(Undo, RandomCommandsKeepEveryDrawingAndItsPlanDataInThePlanThatHoldsThem) {
  const auto d = NewDocument();
  for (unsigned seed = 1; seed <= 40; ++seed) {
    std::mt19937 random(seed);
    SwapRingWorld world(*d);
    EXPECT_EQ(world.Run(random, 40), "") << "seed " << seed;
  }
}

// The reported cases in the model: each swap of every storey, with or
// without plan data, leaves 戻る and 進む restoring into the plan that holds
// the drawing; a swap of some storeys only empties the ring.
TEST(Undo, ASwapCarriesTheSnapshotsOfWholeDrawingsAndEndsTheRingOtherwise) {
  struct Case {
    int storeyMask;
    bool withPlanData;
    bool ringKept;
  };
  const Case cases[] = {{AllStoreys, true, true}, {AllStoreys, false, true},
                        {0, true, true},          {1, true, false},
                        {6, false, false},        {3, true, false}};
  const auto d = NewDocument();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.storeyMask) + (c.withPlanData ? "+" : ""));
    ResetDocument(*d, 1);
    for (int p = 0; p < PlanCount; ++p) GivePlanValues(*d, p, 10 * p + 1);
    // 現況: 10 then 11; 改修案２ copied onto 改修案１ with its plan data,
    // then 21; 改修案２ 30.
    d->view.PlanMode = 2;
    SetState(*d, 30);
    d->view.PlanMode = 0;
    SetState(*d, 10);
    Edit(*d, 11);
    ShowPlan(*d, 1);
    const PlanValues own1 = PlanValuesOf(d->model, 1);
    RunPlanCopy(*d, {2, 1, false, true, AllStoreys});
    Edit(*d, 21);
    const PlanValues copied = PlanValuesOf(d->model, 1);
    ASSERT_EQ(States(*d), (std::array<int, PlanCount>{11, 21, 30}));
    const PlanValues own0 = PlanValuesOf(d->model, 0);

    // 入替 現況 ↔ 改修案１ from 改修案１.
    RunPlanCopy(*d, {0, 1, true, c.withPlanData, c.storeyMask});
    EXPECT_EQ(CanUndoBack(*d), c.ringKept);
    EXPECT_FALSE(CanUndoForward(*d));
    if (!c.ringKept) {
      EXPECT_FALSE(UndoBack(*d));
      continue;
    }
    const bool moved = c.storeyMask == AllStoreys;
    const int plan0 = moved ? 1 : 0, plan1 = moved ? 0 : 1;  // where each drawing is
    const int data0 = c.withPlanData ? 1 : 0, data1 = c.withPlanData ? 0 : 1;
    const auto at = [&](int zero, int one) {
      std::array<int, PlanCount> s{0, 0, 30};
      s[static_cast<std::size_t>(plan0)] = zero;
      s[static_cast<std::size_t>(plan1)] = one;
      return s;
    };
    // 改修案１'s edit, its copy (with the plan data where they are now),
    // then 現況's edit.
    ASSERT_TRUE(UndoBack(*d));
    EXPECT_EQ(d->view.PlanMode, plan1);
    EXPECT_EQ(States(*d), at(11, 30));  // as copied from 改修案２
    ASSERT_TRUE(UndoBack(*d));
    EXPECT_EQ(d->view.PlanMode, plan1);
    EXPECT_EQ(States(*d), at(11, 0));
    EXPECT_EQ(PlanValuesOf(d->model, data1), own1);
    EXPECT_EQ(PlanValuesOf(d->model, data0), own0);
    ASSERT_TRUE(UndoBack(*d));
    EXPECT_EQ(d->view.PlanMode, plan0);
    EXPECT_EQ(States(*d), at(10, 0));
    EXPECT_FALSE(CanUndoBack(*d));
    for (int k = 0; k < 3; ++k) ASSERT_TRUE(UndoForward(*d));
    EXPECT_EQ(States(*d), at(11, 21));
    EXPECT_EQ(PlanValuesOf(d->model, data1), copied);
    EXPECT_EQ(PlanValuesOf(d->model, data0), own0);
  }
}

}  // namespace
}  // namespace vk
