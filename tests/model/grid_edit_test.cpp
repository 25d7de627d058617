// Inserting, moving and deleting grid lines, and changing the module.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "calc/grid.h"
#include "model/grid_edit.h"
#include "model/grid_move.h"
#include "model/undo.h"
#include "support/full_house.h"
#include "support/house.h"
#include "support/recording_ui.h"

namespace vk {
namespace {

using test::RecordingUi;

// A point of an element in metres, with where it was found.
struct MetrePoint {
  double x, y;
};

std::vector<MetrePoint> PointsInMetres(Document& d, int firstSlot, int endSlot) {
  std::vector<MetrePoint> pts;
  Model& m = d.model;
  ForEachSlotGridPoint(m, firstSlot, endSlot, [&](int32_t& x, int32_t& y) {
    pts.push_back({m.ToorishinnX[x], m.ToorishinnY[y]});
  });
  return pts;
}

std::vector<std::pair<int, int>> Indices(Document& d, int firstSlot, int endSlot) {
  std::vector<std::pair<int, int>> v;
  ForEachSlotGridPoint(d.model, firstSlot, endSlot,
                       [&](int32_t& x, int32_t& y) { v.emplace_back(x, y); });
  return v;
}

// Every plan and storey holds a column, a wall, a roof triangle, a text
// and a free line, around lines 40..80 (line i at i × 0.91 m).
std::unique_ptr<Document> ThreePlanHouse() {
  auto d = NewDocument();
  for (int p = 0; p < PlanCount; ++p)
    for (int s = 0; s < StoreyCount; ++s) {
      test::AddHashira(*d, p, s, 50 + p, 60 + s);
      test::AddKabe(*d, p, s, 45, 70, 80, 70);
      auto t = test::ZeroRecord<YukaTriRec>();
      t.x1 = 40, t.y1 = 40, t.x2 = 60, t.y2 = 40, t.x3 = 40, t.y3 = 75;
      test::AppendRecord(d->model.YukaTri, p, s, t);
      auto mj = test::ZeroRecord<MojiRec>();
      mj.x1 = 59, mj.y1 = 61, mj.x2 = 59, mj.y2 = 61;
      test::AppendRecord(d->model.Moji, p, s, mj);
      auto l = test::ZeroRecord<SenRec>();
      l.x1 = 42 + s, l.y1 = 44 + p, l.x2 = 77, l.y2 = 78;
      test::AppendRecord(d->model.Sen, p, s, l);
    }
  return d;
}

// The dialog answers with a value and an outcome.
std::function<void(AxisExchange&)> Answer(double value, int result = 1,
                                          AxisExchange* seen = nullptr) {
  return [=](AxisExchange& x) {
    if (seen) *seen = x;
    x.AxisValue = value;
    x.AxisResult = result;
  };
}

// The one refusal a grid edit gives: "データ確認", a question icon and OK.
void ExpectRefusal(const RecordingUi& ui, const char* text) {
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "データ確認");
  EXPECT_EQ(ui.messages[0].text, text);
  EXPECT_EQ(ui.messages[0].icon, MsgIcon::Question);
  EXPECT_EQ(ui.messages[0].buttons, MsgButtons::Ok);
}

void ExpectSameMetres(const std::vector<MetrePoint>& a, const std::vector<MetrePoint>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_NEAR(a[i].x, b[i].x, 1e-9) << i;
    EXPECT_NEAR(a[i].y, b[i].y, 1e-9) << i;
  }
}

TEST(GridInsert, ShiftsEveryElementOnOrBehindTheNewLineInAllPlansAndStoreys) {
  for (int sub : {GS_InsertX, GS_InsertY}) {
    SCOPED_TRACE(sub);
    auto d = ThreePlanHouse();
    const auto before = Indices(*d, 0, PlanCount);
    const auto metres = PointsInMetres(*d, 0, PlanCount);
    ASSERT_EQ(before.size(), 3u * 3u * (1 + 2 + 3 + 2 + 2));
    RecordingUi ui;
    AxisExchange seen;
    const Model& m = d->model;
    const double left = sub == GS_InsertX ? m.ToorishinnX[59] : m.ToorishinnY[59];
    const double lower = sub == GS_InsertX ? m.ToorishinnX[60] : m.ToorishinnY[60];
    EXPECT_EQ(EditToorishinn(*d, sub, 60, 60, ui, Answer(0.3, 2, &seen)), 1);
    EXPECT_TRUE(ui.messages.empty());
    // The dialog is preset with the cell's spacing and half a module.
    EXPECT_NEAR(seen.AxisSpacing, 0.91, 1e-12);
    EXPECT_NEAR(seen.AxisValue, 0.455, 1e-12);
    const double* pos = sub == GS_InsertX ? m.ToorishinnX : m.ToorishinnY;
    const int32_t* kinds = sub == GS_InsertX ? m.ToorishinnKindX : m.ToorishinnKindY;
    // X: 0.3 m right of the left line; Y: 0.3 m up from the lower line.
    EXPECT_NEAR(pos[60], sub == GS_InsertX ? left + 0.3 : lower - 0.3, 1e-12);
    EXPECT_EQ(kinds[60], 1);  // neither box ticked: a sub line
    EXPECT_NEAR(pos[61], lower, 1e-12);
    const auto after = Indices(*d, 0, PlanCount);
    for (size_t i = 0; i < before.size(); ++i) {
      const int was = sub == GS_InsertX ? before[i].first : before[i].second;
      const int is = sub == GS_InsertX ? after[i].first : after[i].second;
      const int other = sub == GS_InsertX ? after[i].second : after[i].first;
      const int otherWas = sub == GS_InsertX ? before[i].second : before[i].first;
      EXPECT_EQ(is, was >= 60 ? was + 1 : was) << i;
      EXPECT_EQ(other, otherWas) << i;
    }
    ExpectSameMetres(metres, PointsInMetres(*d, 0, PlanCount));
  }
}

TEST(GridInsert, KindOfTheNewLineFollowsTheCheckBoxes) {
  for (auto [result, kind] : {std::pair{1, 0}, {2, 1}, {3, 2}}) {
    auto d = ThreePlanHouse();
    RecordingUi ui;
    ASSERT_EQ(EditToorishinn(*d, GS_InsertX, 10, 10, ui, Answer(0.455, result)), 1);
    EXPECT_EQ(d->model.ToorishinnKindX[10], kind);
  }
  EXPECT_EQ(AxisResultOf(true, true), 1);
  EXPECT_EQ(AxisResultOf(true, false), 1);
  EXPECT_EQ(AxisResultOf(false, true), 3);
  EXPECT_EQ(AxisResultOf(false, false), 2);
}

TEST(GridInsert, AnUndoAfterwardsKeepsElementsOnTheirLines) {
  auto d = ThreePlanHouse();
  d->view.PlanMode = 1;
  UndoCheckpoint(*d);  // the house as drawn so far
  const auto drawn = PointsInMetres(*d, 1, 2);
  test::AddHashira(*d, 1, 0, 70, 70);
  RecordingUi ui;
  ASSERT_EQ(EditToorishinn(*d, GS_InsertX, 45, 1, ui, Answer(0.2)), 1);
  ASSERT_EQ(EditToorishinn(*d, GS_InsertY, 1, 41, ui, Answer(0.2)), 1);
  ASSERT_EQ(EditToorishinn(*d, GS_DeleteOrKind, 30, 130, ui, nullptr), 1);
  ASSERT_TRUE(ui.messages.empty());
  ASSERT_TRUE(UndoBack(*d));
  // The column is gone again; everything else is back where it was drawn.
  ExpectSameMetres(drawn, PointsInMetres(*d, 1, 2));
  ASSERT_TRUE(UndoForward(*d));
  EXPECT_EQ(d->model.Hashira.count[1][0], 2);
  const HashiraRec& c = d->model.Hashira.rec[1][0][1];
  EXPECT_NEAR(d->model.ToorishinnX[c.x], 70 * 0.91, 1e-9);
  EXPECT_NEAR(d->model.ToorishinnY[c.y], 70 * 0.91, 1e-9);
}

TEST(GridInsert, RefusedWhenAnElementLiesOnTheLastLine) {
  for (bool inSnapshot : {false, true}) {
    auto d = ThreePlanHouse();
    if (inSnapshot) {
      test::AddHashira(*d, 0, 2, 199, 100);
      UndoCheckpoint(*d);
      d->model.Hashira.count[0][2] -= 1;  // erased since
    } else {
      test::AddKabe(*d, 2, 1, 190, 100, 199, 100);
    }
    const auto grid = std::vector<double>(d->model.ToorishinnX, d->model.ToorishinnX + 200);
    const auto before = Indices(*d, 0, PlanSlotCount);
    RecordingUi ui;
    EXPECT_EQ(EditToorishinn(*d, GS_InsertX, 100, 100, ui, Answer(0.455)), 0);
    ExpectRefusal(ui, "最後の軸にデータが在るため軸を追加出来ません。");
    EXPECT_EQ(std::vector<double>(d->model.ToorishinnX, d->model.ToorishinnX + 200), grid);
    EXPECT_EQ(Indices(*d, 0, PlanSlotCount), before);
    // The other direction has nothing on its last line.
    EXPECT_EQ(EditToorishinn(*d, GS_InsertY, 100, 100, ui, Answer(0.455)), 1);
  }
}

// Sets the grid points of any element record: x, y for a column; x1 .. y2
// (and x3, y3 for a triangle) for the others.
template <typename Rec>
void SetPoints(Rec& r, const int (&v)[6]) {
  if constexpr (requires { r.x; }) {
    r.x = v[0], r.y = v[1];
  } else {
    r.x1 = v[0], r.y1 = v[1], r.x2 = v[2], r.y2 = v[3];
    if constexpr (requires { r.x3; }) r.x3 = v[4], r.y3 = v[5];
  }
}

// The grid points a record holds, as SetPoints sets them (unused: -1).
template <typename Rec>
std::vector<int> PointsOf(const Rec& r) {
  if constexpr (requires { r.x; }) {
    return {r.x, r.y};
  } else if constexpr (requires { r.x3; }) {
    return {r.x1, r.y1, r.x2, r.y2, r.x3, r.y3};
  } else {
    return {r.x1, r.y1, r.x2, r.y2};
  }
}

// A house holding one record of the element kind `kind` (0..11, in storage
// order) in every plan and storey, at points that straddle the lines the
// cases below insert and delete.
constexpr int kKindPoints[6] = {20, 61, 60, 40, 150, 120};
std::unique_ptr<Document> OneKindHouse(int kind) {
  auto d = NewDocument();
  int k = 0;
  ForEachElementTable(d->model, [&](auto& table) {
    if (k++ != kind) return;
    using Rec = std::remove_reference_t<decltype(table.rec[0][0][0])>;
    for (int p = 0; p < PlanCount; ++p)
      for (int s = 0; s < StoreyCount; ++s) {
        auto r = test::ZeroRecord<Rec>();
        SetPoints(r, kKindPoints);
        ASSERT_GE(table.Append(p, s, r), 0);
      }
  });
  return d;
}

// The points of that record in every plan and storey, by the record's own
// field names.
std::vector<std::vector<int>> KindPoints(Document& d, int kind) {
  std::vector<std::vector<int>> out;
  int k = 0;
  ForEachElementTable(d.model, [&](auto& table) {
    if (k++ != kind) return;
    for (int p = 0; p < PlanCount; ++p)
      for (int s = 0; s < StoreyCount; ++s) {
        EXPECT_EQ(table.count[p][s], 1);
        out.push_back(PointsOf(table.rec[p][s][0]));
      }
  });
  return out;
}

TEST(GridEdit, EveryElementKindFollowsItsLinesInEveryPlanAndStorey) {
  // What each edit does to the points (20, 61), (60, 40), (150, 120):
  // an insert shifts the fields on or behind the new line; a delete in the
  // lower half (line <= 100) raises the fields before the line, one in the
  // upper half lowers the fields behind it.
  struct Case {
    int subMode, x, y;
    int want[6];
  };
  const Case cases[] = {
      {GS_InsertX, 60, 1, {20, 61, 61, 40, 151, 120}},
      {GS_InsertY, 1, 61, {20, 62, 60, 40, 150, 121}},
      {GS_DeleteOrKind, 30, 200, {21, 61, 60, 40, 150, 120}},
      {GS_DeleteOrKind, 200, 100, {20, 62, 60, 41, 150, 120}},
      {GS_DeleteOrKind, 130, 110, {20, 61, 60, 40, 149, 119}},
  };
  for (int kind = 0; kind < 12; ++kind)
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "kind " << kind << " sub-mode " << c.subMode << " at "
                                      << c.x << "," << c.y);
      auto d = OneKindHouse(kind);
      RecordingUi ui;
      ASSERT_EQ(EditToorishinn(*d, c.subMode, c.x, c.y, ui, Answer(0.3)), 1);
      EXPECT_TRUE(ui.messages.empty());
      for (const std::vector<int>& pts : KindPoints(*d, kind))
        for (size_t i = 0; i < pts.size(); ++i) EXPECT_EQ(pts[i], c.want[i]) << i;
    }
}

TEST(GridDelete, EveryElementKindHoldsItsLines) {
  // Lines the record uses, each direction: X 20, 60 and Y 61, 40 always;
  // X 150 and Y 120 only for the triangles.
  for (int kind = 0; kind < 12; ++kind) {
    const auto pts = KindPoints(*OneKindHouse(kind), kind);
    const bool column = pts[0].size() == 2;
    const bool triangle = pts[0].size() == 6;
    struct Line {
      int x, y;
      bool used;
    };
    const Line lines[] = {{20, 200, true},       {200, 61, true},       {60, 200, !column},
                          {200, 40, !column},    {150, 200, triangle},  {200, 120, triangle}};
    for (const Line& l : lines) {
      SCOPED_TRACE(testing::Message() << "kind " << kind << " line " << l.x << "," << l.y);
      auto d = OneKindHouse(kind);
      // Only one plan and storey keeps the record: it still holds the line.
      ForEachElementTable(d->model, [](auto& t) {
        for (int p = 0; p < PlanCount; ++p)
          for (int s = 0; s < StoreyCount; ++s)
            if (p != 2 || s != 1) t.count[p][s] = 0;
      });
      RecordingUi ui;
      EXPECT_EQ(EditToorishinn(*d, GS_DeleteOrKind, l.x, l.y, ui, nullptr), l.used ? 0 : 1);
      EXPECT_EQ(ui.messages.size(), l.used ? 1u : 0u);
      if (l.used) {
        EXPECT_EQ(ui.messages.at(0).text, "データの在る軸は消去出来ません。");
      }
    }
  }
}

TEST(GridInsert, RefusedAlongYWithTheSameMessageAsADeleteOfALineInUse) {
  auto d = ThreePlanHouse();
  auto f = test::ZeroRecord<KisoRec>();
  f.x1 = 50, f.y1 = 150, f.x2 = 50, f.y2 = 199;
  test::AppendRecord(d->model.Kiso, 1, 2, f);
  const auto bytes = test::DocumentBytes(*d);
  RecordingUi ui;
  EXPECT_EQ(EditToorishinn(*d, GS_InsertY, 10, 120, ui, Answer(0.455)), 0);
  ExpectRefusal(ui, "最後の軸にデータが在るため軸を追加出来ません。");
  EXPECT_EQ(test::DocumentBytes(*d), bytes);
  // Along X the last line is free: the foundation moves with its line.
  EXPECT_EQ(EditToorishinn(*d, GS_InsertX, 30, 120, ui, Answer(0.455)), 1);
  EXPECT_EQ(d->model.Kiso.rec[1][2][0].x1, 51);
  EXPECT_EQ(d->model.Kiso.rec[1][2][0].y2, 199);
}

TEST(GridDelete, ALineAnUndoWouldBringAnElementBackOnStays) {
  // A column on X line 70 drawn, then erased: 戻る would bring it back.
  auto d = ThreePlanHouse();
  test::AddHashira(*d, 0, 0, 70, 90);
  UndoCheckpoint(*d);
  d->model.Hashira.count[0][0] -= 1;
  const auto bytes = test::DocumentBytes(*d);
  RecordingUi ui;
  EXPECT_EQ(EditToorishinn(*d, GS_DeleteOrKind, 70, 200, ui, nullptr), 0);
  // Nothing is drawn on the line: the message says what holds it.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "データ確認");
  EXPECT_EQ(ui.messages[0].text,
            "「戻る」で元に戻せる要素がこの軸上に在るため、軸は消去出来ません。");
  EXPECT_EQ(test::DocumentBytes(*d), bytes);
  // Drawn on as well: the message of a line in use.
  test::AddHashira(*d, 2, 1, 70, 10);
  ui.messages.clear();
  EXPECT_EQ(EditToorishinn(*d, GS_DeleteOrKind, 70, 200, ui, nullptr), 0);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "データの在る軸は消去出来ません。");
  d->model.Hashira.count[2][1] -= 1;
  // A free line beside it goes; the undo then puts the column back on
  // the very position it was drawn at.
  const double x70 = d->model.ToorishinnX[70], y90 = d->model.ToorishinnY[90];
  EXPECT_EQ(EditToorishinn(*d, GS_DeleteOrKind, 71, 91, ui, nullptr), 1);
  ASSERT_TRUE(UndoBack(*d));
  const HashiraRec& c = d->model.Hashira.rec[0][0][d->model.Hashira.count[0][0] - 1];
  EXPECT_DOUBLE_EQ(d->model.ToorishinnX[c.x], x70);
  EXPECT_DOUBLE_EQ(d->model.ToorishinnY[c.y], y90);

  // A snapshot the ring has given up (cut off by a later checkpoint) holds
  // nothing back.
  auto e = ThreePlanHouse();
  UndoCheckpoint(*e);
  test::AddHashira(*e, 0, 0, 70, 90);
  ASSERT_TRUE(UndoBack(*e));  // the column is gone, kept for 進む
  ASSERT_TRUE(CanUndoForward(*e));
  EXPECT_EQ(EditToorishinn(*e, GS_DeleteOrKind, 70, 200, ui, nullptr), 0);
  UndoCheckpoint(*e);  // cuts off the redo
  ASSERT_FALSE(CanUndoForward(*e));
  ui.messages.clear();
  EXPECT_EQ(EditToorishinn(*e, GS_DeleteOrKind, 70, 200, ui, nullptr), 1);
  EXPECT_TRUE(ui.messages.empty());
}

// The checks of the entered value, on a 0.910 m cell (cell 50).
struct ValueCase {
  int subMode;
  double value;
  std::vector<MsgAnswer> answers;
  int result;
  std::vector<const char*> texts;
  double spacingAfter;  // of cell 50 (insert: line 50 from line 49)
};

TEST(GridEdit, ValueChecksAskOrRefuseInOrder) {
  const char* zero = "入力値（＝０ or 空白）は無効です。";
  const char* big = "入力値が大きすぎです。\n\n入力値を直します　－－　はい\n\nこのまま入力する　－－　いいえ";
  const char* small = "入力値が小さすぎです。\n\n入力値を直します　－－　はい\n\nこのまま入力する　－－　いいえ";
  const char* beyond = "軸間距離より大きい入力値は無効です。";
  const char* minus = "マイナス値は入力出来ません。";
  const double keep = 0.91;
  const std::vector<ValueCase> cases = {
      {GS_InsertX, 0, {}, 0, {zero}, keep},
      {GS_InsertX, -0.2, {}, 1, {}, 0.71},
      {GS_InsertX, -0.05, {MsgAnswer::Yes}, 0, {big}, keep},
      {GS_InsertX, -0.05, {MsgAnswer::No}, 1, {big}, 0.86},
      {GS_InsertX, 0.91, {}, 0, {beyond}, keep},
      {GS_InsertX, 0.05, {MsgAnswer::No}, 1, {small}, 0.05},
      {GS_InsertX, 0.05, {MsgAnswer::Yes}, 0, {small}, keep},
      {GS_InsertX, -1.0, {MsgAnswer::No}, 1, {small}, -0.09},
      {GS_ChangeX, 4.5, {MsgAnswer::Yes}, 0, {big}, keep},
      {GS_ChangeX, 4.5, {MsgAnswer::No}, 1, {big}, 4.5},
      {GS_ChangeX, -1, {}, 0, {minus}, keep},
      {GS_ChangeX, 0, {}, 0, {zero}, keep},
      {GS_ChangeX, 0.05, {MsgAnswer::No}, 1, {small}, 0.05},
      {GS_ChangeX, 1.82, {}, 1, {}, 1.82},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.subMode << " " << c.value);
    auto d = ThreePlanHouse();
    RecordingUi ui;
    ui.answers.assign(c.answers.begin(), c.answers.end());
    EXPECT_EQ(EditToorishinn(*d, c.subMode, 50, 50, ui, Answer(c.value)), c.result);
    ASSERT_EQ(ui.messages.size(), c.texts.size());
    for (size_t i = 0; i < c.texts.size(); ++i) {
      EXPECT_EQ(ui.messages[i].caption, "入力値確認");
      EXPECT_EQ(ui.messages[i].text, c.texts[i]);
      EXPECT_EQ(ui.messages[i].icon, MsgIcon::Information);
    }
    EXPECT_NEAR(d->model.ToorishinnX[50] - d->model.ToorishinnX[49], c.spacingAfter, 1e-9);
  }
}

// An insert that leaves two lines exactly 0.1 m apart is no mistake in any
// cell of a new house's grid (line i at i × 0.91 m, as the file keeps it):
// no question, and no close pair the sheet warns of. One millimetre
// closer, the question comes, and once the value is kept (いいえ) the
// sheet's warning too. Each cell's spacing is the difference of two
// absolute positions, a hair to either side of 0.91 as the cell lies.
TEST(GridInsert, ALineTooCloseIsQuestionedInEveryCellAsTheSheetWarnsOfIt) {
  struct Case {
    double value;
    const char* question;  // none when null
  };
  const Case cases[] = {
      {0.81, nullptr},             // 0.1 m short of the far line
      {-0.81, nullptr},            // 0.1 m from the near line
      {0.82, kAxisTooLargeText},   // 0.09 m short of the far line
      {-0.82, kAxisTooSmallText},  // 0.09 m from the near line
  };
  auto d = NewDocument();
  Model& m = d->model;
  const std::vector<double> x(std::begin(m.ToorishinnX), std::end(m.ToorishinnX));
  const std::vector<double> y(std::begin(m.ToorishinnY), std::end(m.ToorishinnY));
  for (const Case& c : cases)
    for (const int sub : {GS_InsertX, GS_InsertY}) {
      SCOPED_TRACE(testing::Message() << "sub-mode " << sub << ", " << c.value);
      std::vector<int> wrong;
      // The first X pair (0/1) is never warned of, and an insert into the
      // last cell drops the cell's far line.
      for (int cell = 2; cell + 1 < ToorishinnCountX; ++cell) {
        std::copy(x.begin(), x.end(), m.ToorishinnX);
        std::copy(y.begin(), y.end(), m.ToorishinnY);
        RecordingUi ui;
        ui.answers = {MsgAnswer::No};
        const int done = EditToorishinn(*d, sub, cell, cell, ui, Answer(c.value));
        CheckToorishinn(*d);
        const bool asked =
            c.question && ui.messages.size() == 1 && ui.messages[0].text == c.question;
        const bool agrees = done == 1 && (c.question ? asked : ui.messages.empty()) &&
                            (d->grid.ClosePairIndex != 0) == (c.question != nullptr);
        if (!agrees) wrong.push_back(cell);
      }
      EXPECT_TRUE(wrong.empty()) << "otherwise in " << wrong.size() << " cells, the first "
                                 << wrong.front();
    }
}

// A change moves the lines on the nearer side of the middle: it may not
// move one beyond what the file keeps of a line's place (−9999.999 to
// 99999.999), with lines i at i × 0.91 m. Cell 50 moves lines 0..49 down by
// 0.91 − v, line 0 from 0: v up to 10000.909. Cell 150 moves lines
// 150..199 up by v − 0.91, line 199 from 181.09: v up to 99819.819.
TEST(GridChange, ASpacingMovingALineBeyondWhatTheFileKeepsIsRefused) {
  const char* big = "入力値が大きすぎです。\n\n入力値を直します　－－　はい\n\nこのまま入力する　－－　いいえ";
  struct Case {
    int cell;
    double value;
    const char* refused;  // the range named, or null when kept
    double lineMoved;     // where line 0 (cell 50) or 199 (cell 150) goes
  };
  const Case cases[] = {
      {50, 10000.91, "変更後の軸間距離 10000.91 が範囲（0 〜 10000.909）の外です。", 0},
      {50, 1e9, "変更後の軸間距離 1000000000 が範囲（0 〜 10000.909）の外です。", 0},
      {50, 10000.9, nullptr, -9999.99},
      {150, 99819.82, "変更後の軸間距離 99819.82 が範囲（0 〜 99819.819）の外です。", 181.09},
      {150, 99819.8, nullptr, 99999.98},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cell << " " << c.value);
    auto d = ThreePlanHouse();
    const double* X = d->model.ToorishinnX;
    const std::vector<double> lines(X, X + ToorishinnCountX);
    RecordingUi ui;
    ui.answers.push_back(MsgAnswer::No);  // 4 m and more: keep it
    const int done = EditToorishinn(*d, GS_ChangeX, c.cell, 50, ui, Answer(c.value));
    ASSERT_EQ(ui.messages.size(), 1u);
    const double moved = X[c.cell == 50 ? 0 : 199];
    if (c.refused) {
      EXPECT_EQ(done, 0);
      EXPECT_EQ(ui.messages[0].text, std::string(c.refused) + "\n\n値を入力し直して下さい。");
      EXPECT_EQ(std::vector<double>(X, X + ToorishinnCountX), lines);
    } else {
      EXPECT_EQ(done, 1);
      EXPECT_EQ(ui.messages[0].text, big);
      EXPECT_NEAR(moved, c.lineMoved, 1e-9);
    }
    EXPECT_NEAR(X[c.cell] - X[c.cell - 1], c.refused ? 0.91 : c.value, 1e-9);
  }
}

TEST(GridEdit, CancelAndPicksOutsideTheCellsChangeNothing) {
  auto d = ThreePlanHouse();
  const auto bytes = test::DocumentBytes(*d);
  RecordingUi ui;
  EXPECT_EQ(EditToorishinn(*d, GS_InsertX, 50, 50, ui, Answer(0.3, 0)), 0);
  int asked = 0;
  auto count = [&](AxisExchange& x) { ++asked, x.AxisValue = 0.3, x.AxisResult = 1; };
  // A pick on a line or beyond the last line comes as 201; never a cell
  // past line 199, never cell 0.
  for (int idx : {0, 200, 201, -1}) {
    EXPECT_EQ(EditToorishinn(*d, GS_InsertX, idx, 50, ui, count), 0);
    EXPECT_EQ(EditToorishinn(*d, GS_ChangeY, 50, idx, ui, count), 0);
  }
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(test::DocumentBytes(*d), bytes);
  // Cell 199 is the last one there is.
  EXPECT_EQ(EditToorishinn(*d, GS_ChangeX, 199, 50, ui, count), 1);
  EXPECT_EQ(asked, 1);
}

TEST(GridChange, MovesTheLinesOnTheNearerSideOfTheMiddle) {
  for (int cell : {100, 101}) {
    auto d = ThreePlanHouse();
    const std::vector<double> old(d->model.ToorishinnY, d->model.ToorishinnY + 200);
    const auto idx = Indices(*d, 0, PlanSlotCount);
    RecordingUi ui;
    AxisExchange seen;
    ASSERT_EQ(EditToorishinn(*d, GS_ChangeY, 1, cell, ui, Answer(1.5, 1, &seen)), 1);
    // Changing is preset with the whole module.
    EXPECT_EQ(seen.subMode, GS_ChangeY);
    EXPECT_NEAR(seen.AxisSpacing, 0.91, 1e-12);
    EXPECT_DOUBLE_EQ(seen.AxisValue, 0.91);
    EXPECT_DOUBLE_EQ(seen.ModuleSize, 0.91);
    const double* y = d->model.ToorishinnY;
    EXPECT_NEAR(y[cell] - y[cell - 1], 1.5, 1e-9);
    for (int i = 0; i < 200; ++i) {
      const bool moved = cell == 100 ? i <= 99 : i >= 101;
      const double shift = cell == 100 ? 0.91 - 1.5 : -(0.91 - 1.5);
      EXPECT_NEAR(y[i], old[i] + (moved ? shift : 0), 1e-9) << i;
    }
    EXPECT_EQ(Indices(*d, 0, PlanSlotCount), idx);
  }
}

TEST(GridDelete, ShiftsTheLinesOnTheNearerSideAndRenumbers) {
  for (int line : {30, 100, 101, 150}) {
    SCOPED_TRACE(line);
    auto d = ThreePlanHouse();
    Model& m = d->model;
    m.ToorishinnKindX[line - 1] = 2;
    m.ToorishinnKindX[line + 1] = 1;
    const std::vector<double> old(m.ToorishinnX, m.ToorishinnX + 200);
    const auto metres = PointsInMetres(*d, 0, PlanCount);
    const auto before = Indices(*d, 0, PlanCount);
    RecordingUi ui;
    ASSERT_EQ(EditToorishinn(*d, GS_DeleteOrKind, line, 200, ui, nullptr), 1);
    EXPECT_TRUE(ui.messages.empty());
    if (line <= 100) {
      for (int i = 1; i <= line; ++i) EXPECT_DOUBLE_EQ(m.ToorishinnX[i], old[i - 1]) << i;
      EXPECT_NEAR(m.ToorishinnX[0], old[0] - 0.91, 1e-12);
      EXPECT_EQ(m.ToorishinnKindX[0], 0);
      EXPECT_EQ(m.ToorishinnKindX[line], 2);
      for (int i = line + 1; i < 200; ++i) EXPECT_DOUBLE_EQ(m.ToorishinnX[i], old[i]) << i;
    } else {
      for (int i = line; i < 199; ++i) EXPECT_DOUBLE_EQ(m.ToorishinnX[i], old[i + 1]) << i;
      EXPECT_NEAR(m.ToorishinnX[199], old[199] + 0.91, 1e-9);
      EXPECT_EQ(m.ToorishinnKindX[199], 0);
      EXPECT_EQ(m.ToorishinnKindX[line], 1);
      for (int i = 0; i < line; ++i) EXPECT_DOUBLE_EQ(m.ToorishinnX[i], old[i]) << i;
    }
    const auto after = Indices(*d, 0, PlanCount);
    for (size_t i = 0; i < before.size(); ++i) {
      const int was = before[i].first;
      EXPECT_EQ(after[i].first, line <= 100 ? (was < line ? was + 1 : was)
                                            : (was > line ? was - 1 : was));
      EXPECT_EQ(after[i].second, before[i].second);
    }
    ExpectSameMetres(metres, PointsInMetres(*d, 0, PlanCount));
  }
}

TEST(GridDelete, ALineInUseAnywhereIsRefused) {
  // Lines each used by one element kind in one plan and storey only.
  struct Use {
    int line;
    bool alongX;
  };
  for (Use u : {Use{59, true}, Use{61, false}, Use{44 + 2, false}, Use{42 + 2, true},
                Use{52, true}, Use{62, false}, Use{75, false}}) {
    SCOPED_TRACE(u.line);
    auto d = ThreePlanHouse();
    const auto bytes = test::DocumentBytes(*d);
    RecordingUi ui;
    EXPECT_EQ(EditToorishinn(*d, GS_DeleteOrKind, u.alongX ? u.line : 200,
                             u.alongX ? 200 : u.line, ui, nullptr),
              0);
    ExpectRefusal(ui, "データの在る軸は消去出来ません。");
    EXPECT_EQ(test::DocumentBytes(*d), bytes);
  }
}

TEST(GridDelete, AtACrossingBothGoUnlessTheXLineIsInUse) {
  {
    auto d = ThreePlanHouse();
    const double y20 = d->model.ToorishinnY[20], x120 = d->model.ToorishinnX[120];
    RecordingUi ui;
    EXPECT_EQ(EditToorishinn(*d, GS_DeleteOrKind, 120, 20, ui, nullptr), 1);
    EXPECT_DOUBLE_EQ(d->model.ToorishinnX[120], x120 + 0.91);
    EXPECT_DOUBLE_EQ(d->model.ToorishinnY[20], y20 - 0.91);
  }
  {
    auto d = ThreePlanHouse();
    const auto bytes = test::DocumentBytes(*d);
    RecordingUi ui;
    EXPECT_EQ(EditToorishinn(*d, GS_DeleteOrKind, 45, 20, ui, nullptr), 0);  // wall end
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(test::DocumentBytes(*d), bytes);
  }
}

TEST(AxisDialog, TextsAndListFollowTheSubModeAndModule) {
  const AxisDialogTexts x0 = AxisDialogTextsOf(0);
  EXPECT_STREQ(x0.caption, "Ｘ座標追加");
  EXPECT_STREQ(x0.memo2, "新軸の左側からの距離＝");
  EXPECT_STREQ(x0.okButton, "追加");
  EXPECT_TRUE(x0.checksEnabled);
  EXPECT_STREQ(AxisDialogTextsOf(1).caption, "Ｘ座標変更");
  EXPECT_FALSE(AxisDialogTextsOf(1).checksEnabled);
  EXPECT_STREQ(AxisDialogTextsOf(2).memo3, "　マイナス値は上からの距離↑");
  EXPECT_STREQ(AxisDialogTextsOf(3).okButton, "変更");
  EXPECT_STREQ(AxisDialogTextsOf(4).caption, "Ｙ座標変更");
  const auto list = AxisValueList(0.91);
  ASSERT_EQ(list.size(), 10u);
  EXPECT_EQ(list[0], " 0.758");
  EXPECT_EQ(list[2], " 0.455");
  EXPECT_EQ(list[4], " 0.152");
  EXPECT_EQ(list[5], "-0.152");
  EXPECT_EQ(list[9], "-0.758");
  EXPECT_EQ(AxisValueList(1.0)[3], " 0.333");
  EXPECT_EQ(AxisNumberText(0.91), "0.91");
  EXPECT_EQ(AxisNumberText(0.455), "0.455");
  EXPECT_EQ(AxisNumberText(0.91 * 3 - 0.91 * 2), "0.91");
  // No negative zero in the dialog, also for a file without a module.
  EXPECT_EQ(AxisNumberText(-0.0), "0");
  for (const std::string& entry : AxisValueList(0.0)) EXPECT_EQ(entry, " 0.000");
  EXPECT_EQ(AxisValueList(0.0001)[5], " 0.000");
  EXPECT_EQ(ModuleText(-0.0), "0.000");
}

// A 0.910 m grid with one 0.910 m cell split into 0.455 + 0.455 at line 10.
std::unique_ptr<Document> SplitGrid() {
  auto d = NewDocument();
  RecordingUi ui;
  EditToorishinn(*d, GS_InsertX, 10, 10, ui, Answer(0.455));
  EditToorishinn(*d, GS_InsertY, 10, 10, ui, Answer(0.455));
  return d;
}

TEST(ModuleChange, ThreeRulesForTheOtherSpacings) {
  struct Case {
    int rule;
    double split;  // the two former 0.455 m spacings
  };
  for (Case c : {Case{MR_Direct, 1.0}, Case{MR_Proportional, 0.5}, Case{MR_Keep, 0.455}}) {
    SCOPED_TRACE(c.rule);
    auto d = SplitGrid();
    Model& m = d->model;
    const double x0 = m.ToorishinnX[0], y0 = m.ToorishinnY[0];
    RecordingUi ui;
    ASSERT_TRUE(ChangeModule(m, "1.000", c.rule, ui));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_DOUBLE_EQ(m.ModuleSize, 1.0);
    for (const double* pos : {m.ToorishinnX, m.ToorishinnY}) {
      EXPECT_DOUBLE_EQ(pos[0], pos == m.ToorishinnX ? x0 : y0);
      for (int i = 1; i < 200; ++i) {
        const double want = (i == 10 || i == 11) ? c.split : 1.0;
        EXPECT_NEAR(pos[i] - pos[i - 1], want, 1e-9) << i;
      }
    }
  }
}

TEST(ModuleChange, TheSameModuleKeepsEveryPosition) {
  for (int rule : {MR_Proportional, MR_Keep}) {
    auto d = SplitGrid();
    const auto bytes = test::DocumentBytes(*d);
    RecordingUi ui;
    EXPECT_FALSE(ChangeModule(d->model, "0.910", rule, ui));
    EXPECT_EQ(test::DocumentBytes(*d), bytes);
    // A module with more digits than the dialog shows: its own text is
    // that module, and OK on it changes nothing.
    d->model.ModuleSize = 0.91234;
    const auto bytes2 = test::DocumentBytes(*d);
    EXPECT_EQ(ModuleText(0.91234), "0.912");
    EXPECT_FALSE(ChangeModule(d->model, ModuleText(0.91234), rule, ui));
    EXPECT_EQ(test::DocumentBytes(*d), bytes2);
    EXPECT_TRUE(ui.messages.empty());
  }
}

TEST(ModuleChange, LimitsAreInclusiveAndRefusalsChangeNothing) {
  struct Case {
    const char* text;
    const char* message;  // nullptr: accepted, or refused without a word
    bool accepted;
  };
  const char* low = "モジュール値は'0.600'以上にして下さい。";
  const char* high = "モジュール値は'1.820'以下にして下さい。";
  // A text that is not a number changes nothing here: the dialog refuses
  // it with its field named before.
  for (Case c : {Case{"0.600", nullptr, true}, Case{"1.820", nullptr, true},
                 Case{"１．０", nullptr, true}, Case{"0.599", low, false},
                 Case{"1.821", high, false}, Case{"", low, false}, Case{"abc", nullptr, false},
                 Case{"1.2m", nullptr, false}}) {
    SCOPED_TRACE(c.text);
    auto d = NewDocument();
    const auto bytes = test::DocumentBytes(*d);
    RecordingUi ui;
    EXPECT_EQ(ChangeModule(d->model, c.text, MR_Keep, ui), c.accepted);
    if (!c.accepted && !c.message) {
      EXPECT_TRUE(ui.messages.empty());
      EXPECT_EQ(test::DocumentBytes(*d), bytes);
    } else if (c.message) {
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_EQ(ui.messages[0].caption, "入力値確認");
      EXPECT_EQ(ui.messages[0].text, c.message);
      EXPECT_EQ(test::DocumentBytes(*d), bytes);
    } else {
      EXPECT_TRUE(ui.messages.empty());
      EXPECT_NEAR(d->model.ToorishinnX[5] - d->model.ToorishinnX[4], d->model.ModuleSize, 1e-12);
    }
  }
  // A file without a module: the other spacings stay when scaling.
  auto z = NewDocument();
  z->model.ModuleSize = 0;
  RecordingUi ui;
  ASSERT_TRUE(ChangeModule(z->model, "1.0", MR_Proportional, ui));
  EXPECT_NEAR(z->model.ToorishinnX[3] - z->model.ToorishinnX[2], 0.91, 1e-9);
  EXPECT_EQ(ModuleText(0.91), "0.910");
  EXPECT_EQ(ModuleItems().size(), 6u);
}

}  // namespace
}  // namespace vk
