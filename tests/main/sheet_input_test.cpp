#include "main/sheet_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elements/sheet_painters.h"
#include "support/calc_house.h"
#include "support/house.h"

namespace {

using vk::InputPoints;
using vk::InputRoutineId;
using vk::MouseButton;
using vk::SheetRepaint;

TEST(SnapToLine, NearestLineByTheMidpointsAtEveryScale) {
  auto d = vk::test::MakeDocument();  // lines every 0.91 m
  const auto& X = d->model.ToorishinnX;
  struct Case {
    int scale;  // pixels per metre
    int px;     // pointer
    int line;   // snapped
  };
  const Case cases[] = {
      // 1/75, 53 px/m: line 10 at 9.1 m = 482.3 px, midpoints 9.555 m
      // (506.4 px) and 8.645 m (458.2 px).
      {53, 482, 10},
      {53, 506, 10},
      {53, 507, 11},
      {53, 459, 10},
      {53, 458, 9},
      // Left of the first midpoint (0.455 m = 24.1 px): line 1, never 0
      // and never the far line 199.
      {53, 0, 1},
      {53, 24, 1},
      {53, 25, 1},
      {53, 49, 1},
      {53, 73, 2},  // 1.377 m, past the midpoint 1.365 m
      // 1/200, 20 px/m: midpoint between lines 1 and 2 at 1.365 m = 27.3 px.
      {20, 27, 1},
      {20, 28, 2},
      {20, 0, 1},
      // 1/30, 133 px/m: line 100 at 91 m = 12103 px.
      {133, 12103, 100},
      {133, 12163, 100},  // 91.45 m, below the midpoint 91.455 m
      {133, 12164, 101},  // 91.459 m
      // Beyond the last midpoint (180.635 m): line 199.
      {53, 9597, 199},
      {53, 9574, 199},
      {53, 9573, 198},
  };
  for (const Case& c : cases)
    EXPECT_EQ(vk::SnapToLine(X, static_cast<double>(c.px) / c.scale), c.line)
        << c.px << " px at " << c.scale;
}

TEST(SnapToLine, ExactlyOnAMidpointTakesTheLowerLine) {
  auto d = vk::test::MakeDocument();
  vk::test::UseGrid(*d, 1.0);
  const auto& X = d->model.ToorishinnX;
  EXPECT_EQ(vk::SnapToLine(X, 10.5), 10);
  EXPECT_EQ(vk::SnapToLine(X, 10.5000001), 11);
  EXPECT_EQ(vk::SnapToLine(X, 0.5), 1);   // line 0 is never chosen
  EXPECT_EQ(vk::SnapToLine(X, 1.5), 1);
  EXPECT_EQ(vk::SnapToLine(X, 198.5), 198);
  EXPECT_EQ(vk::SnapToLine(X, -3), 1);
}

TEST(GridModeIndices, GapsAndLinesNeverPastTheLastLine) {
  auto d = vk::test::MakeDocument();
  vk::test::UseGrid(*d, 1.0);
  const auto& X = d->model.ToorishinnX;
  EXPECT_EQ(vk::GridGap(X, 10.5), 11);  // the strip between lines 10 and 11
  EXPECT_EQ(vk::GridGap(X, 0.1), 1);
  EXPECT_EQ(vk::GridGap(X, 198.9), 199);
  // Exactly on a line, or outside the grid: no strip.
  for (double x : {10.0, 0.0, 199.0, 250.0, -1.0}) EXPECT_EQ(vk::GridGap(X, x), vk::kNoGap) << x;
  EXPECT_EQ(vk::GridLineNear(X, 10.09, 0.1), 10);
  EXPECT_EQ(vk::GridLineNear(X, 0.0, 0.1), 0);
  EXPECT_EQ(vk::GridLineNear(X, 199.05, 0.1), 199);
  EXPECT_EQ(vk::GridLineNear(X, 10.5, 0.1), vk::kNoLine);
}

// A house on a metre grid with recording routines in every slot; each
// enters something (a column at its first point, a step of a line's kind),
// as the real ones do.
struct Clicks {
  std::unique_ptr<vk::Document> d = vk::test::MakeDocument();
  vk::SheetInput in;
  vk::InputRoutines routines;
  std::vector<std::pair<InputRoutineId, std::vector<int>>> calls;
  std::vector<std::pair<int, int>> gridEdits;

  Clicks() {
    vk::test::UseGrid(*d, 1.0);
    d->view.SheetScale = 20;  // 1/200: line i at 20 i px
    d->view.ScaleValue = 200;
    for (int k = 0; k < static_cast<int>(InputRoutineId::Count); ++k) {
      const auto id = static_cast<InputRoutineId>(k);
      routines[id] = [this, id](const InputPoints& p) {
        calls.push_back({id, std::vector<int>(p.v, p.v + 2 * p.count)});
        vk::test::AddHashira(*d, 0, 0, p.v[0], p.v[1]);
      };
    }
    routines.editToorishinn = [this](int i, int j) {
      gridEdits.push_back({i, j});
      d->model.ToorishinnKindX[0] = (d->model.ToorishinnKindX[0] + 1) % 3;
    };
  }
  SheetRepaint At(int line, int col, MouseButton b = MouseButton::Left) {
    return vk::SheetMouseUp(*d, in, routines, b, line * 20 + 3, col * 20 - 4);
  }
};

TEST(SheetMouseUp, PointsCompleteTheElementOfTheMode) {
  struct Case {
    int mode;
    int tri;
    std::vector<std::pair<int, int>> clicks;
    InputRoutineId routine;
    std::vector<int> points;
  };
  const Case cases[] = {
      {vk::IM_Hashira, 0, {{5, 6}}, InputRoutineId::Hashira, {5, 6}},
      {vk::IM_Kabe, 0, {{5, 6}, {9, 6}}, InputRoutineId::Kabe, {5, 6, 9, 6}},
      // Two picks of one node in the wall mode place a column.
      {vk::IM_Kabe, 0, {{5, 6}, {5, 6}}, InputRoutineId::Hashira, {5, 6}},
      {vk::IM_Yuka, 0, {{5, 6}, {9, 8}}, InputRoutineId::YukaRect, {5, 6, 9, 8}},
      {vk::IM_Yuka, 1, {{5, 6}, {9, 6}, {9, 8}}, InputRoutineId::YukaTri, {5, 6, 9, 6, 9, 8}},
      {vk::IM_YukaShiyou, 0, {{5, 6}, {9, 8}}, InputRoutineId::YukaShiyouRect, {5, 6, 9, 8}},
      {vk::IM_YukaShiyou, 1, {{5, 6}, {9, 6}, {9, 8}}, InputRoutineId::YukaShiyouTri,
       {5, 6, 9, 6, 9, 8}},
      {vk::IM_Moji, 0, {{5, 6}, {5, 6}}, InputRoutineId::Moji, {5, 6, 5, 6}},
      {vk::IM_Kiso, 0, {{5, 6}, {9, 6}}, InputRoutineId::Kiso, {5, 6, 9, 6}},
      {vk::IM_Sen, 0, {{5, 6}, {9, 7}}, InputRoutineId::Sen, {5, 6, 9, 7}},
      {vk::IM_Yagiri, 0, {{5, 6}, {9, 6}}, InputRoutineId::Yagiri, {5, 6, 9, 6}},
  };
  for (const Case& c : cases) {
    Clicks k;
    k.d->view.InputMode = c.mode;
    k.d->view.AreaShapeTri = c.tri;
    for (std::size_t n = 0; n + 1 < c.clicks.size(); ++n) {
      k.At(c.clicks[n].first, c.clicks[n].second);
      EXPECT_TRUE(k.calls.empty()) << c.mode;
      EXPECT_EQ(k.d->view.DataModified, 0) << c.mode;
    }
    EXPECT_EQ(k.At(c.clicks.back().first, c.clicks.back().second), SheetRepaint::Recalculate);
    ASSERT_EQ(k.calls.size(), 1u) << c.mode;
    EXPECT_EQ(k.calls[0].first, c.routine) << c.mode;
    EXPECT_EQ(k.calls[0].second, c.points) << c.mode;
    EXPECT_EQ(k.in.ClickCount, 0);
    EXPECT_EQ(k.in.HoverState, 2);
    EXPECT_EQ(k.d->view.DataModified, 1);
  }
}

TEST(SheetMouseUp, ModesThatEnterNothingOnlyCountPoints) {
  for (int mode : {vk::IM_None, vk::IM_Hari}) {
    Clicks k;
    k.d->view.InputMode = mode;
    EXPECT_EQ(k.At(3, 4), SheetRepaint::Redraw);  // the highlight goes
    EXPECT_EQ(k.in.ClickCount, 1);
    EXPECT_EQ(k.in.ClickCells[2], 3);
    EXPECT_EQ(k.in.ClickCells[3], 4);
    EXPECT_EQ(k.in.ClickPixels[0], 60);
    EXPECT_EQ(k.in.ClickPixels[3], 80);
    EXPECT_EQ(k.At(7, 8), SheetRepaint::None);
    EXPECT_EQ(k.in.ClickCells[4], 7);
    EXPECT_EQ(k.in.ClickPixels[4], 140);
    EXPECT_EQ(k.in.ClickCount, 2);
    k.At(9, 9);
    EXPECT_EQ(k.in.ClickCount, 0);
    EXPECT_EQ(k.in.ClickPixels[4], 180);
    EXPECT_TRUE(k.calls.empty());
    EXPECT_EQ(k.d->view.DataModified, 0);
    // A right click that re-enters nothing changes nothing: no mark.
    k.At(9, 9);
    EXPECT_EQ(k.At(9, 9, MouseButton::Right), SheetRepaint::Recalculate);
    EXPECT_EQ(k.in.ClickCount, 0);
    EXPECT_EQ(k.d->view.DataModified, 0);
    EXPECT_TRUE(k.calls.empty());
  }
}

TEST(SheetMouseUp, PointsCarryOverToTheNextMode) {
  Clicks k;
  k.d->view.InputMode = vk::IM_Kabe;
  k.At(2, 3);
  k.d->view.InputMode = vk::IM_Yuka;
  k.At(6, 7);
  ASSERT_EQ(k.calls.size(), 1u);
  EXPECT_EQ(k.calls[0].first, InputRoutineId::YukaRect);
  EXPECT_EQ(k.calls[0].second, (std::vector<int>{2, 3, 6, 7}));
}

TEST(SheetMouseUp, RightClickReentersTheHighlightedElement) {
  Clicks k;
  vk::test::AddKabe(*k.d, 0, 1, 4, 4, 8, 4);
  vk::test::AddKabe(*k.d, 0, 1, 8, 4, 8, 9);
  vk::test::AddYukaTri(*k.d, 0, 1, 1, 1, 5, 1, 5, 5, 0);
  k.d->view.EditStorey = 1;
  k.d->view.InputMode = vk::IM_Kabe;
  k.in.HoverState = 1;
  k.in.HoverIndex = 1;
  k.in.ClickCount = 1;
  EXPECT_EQ(k.At(20, 20, MouseButton::Right), SheetRepaint::Recalculate);
  ASSERT_EQ(k.calls.size(), 1u);
  EXPECT_EQ(k.calls[0].second, (std::vector<int>{8, 4, 8, 9}));
  EXPECT_EQ(k.in.ClickCount, 0);
  EXPECT_EQ(k.in.HoverState, 2);
  // A second right click without a pointer move re-enters nothing.
  k.At(20, 20, MouseButton::Right);
  EXPECT_EQ(k.calls.size(), 1u);
  // The triangle of the roof/floor mode; a column at the snapped node.
  k.d->view.InputMode = vk::IM_Yuka;
  k.in.HoverState = 3;
  k.in.HoverIndexTri = 0;
  k.At(20, 20, MouseButton::Right);
  ASSERT_EQ(k.calls.size(), 2u);
  EXPECT_EQ(k.calls[1].first, InputRoutineId::YukaTri);
  EXPECT_EQ(k.calls[1].second, (std::vector<int>{1, 1, 5, 1, 5, 5}));
  k.d->view.InputMode = vk::IM_Hashira;
  k.in.HoverState = 1;
  k.At(12, 13, MouseButton::Right);
  ASSERT_EQ(k.calls.size(), 3u);
  EXPECT_EQ(k.calls[2].second, (std::vector<int>{12, 13}));
  // A highlight index past the table re-enters nothing.
  k.d->view.InputMode = vk::IM_Kabe;
  k.in.HoverState = 1;
  k.in.HoverIndex = 2;
  k.At(12, 13, MouseButton::Right);
  EXPECT_EQ(k.calls.size(), 3u);
}

TEST(SheetMouseUp, GridModeEditsStripsOrStepsTheKindsOfLines) {
  Clicks k;
  k.d->view.InputMode = vk::IM_Toorishinn;
  k.d->view.ClosePairWarn = 0;
  // Sub-modes 0..3: a left click edits at the strip under the pointer
  // (line 10 at 200 px, so 203 px lies in strip 11; 236 px in strip 12).
  EXPECT_EQ(vk::SheetMouseUp(*k.d, k.in, k.routines, MouseButton::Left, 203, 236),
            SheetRepaint::Recalculate);
  ASSERT_EQ(k.gridEdits.size(), 1u);
  EXPECT_EQ(k.gridEdits[0], std::make_pair(11, 12));
  // Exactly on a line: no strip there, never an index past the grid.
  vk::SheetMouseUp(*k.d, k.in, k.routines, MouseButton::Left, 200, 236);
  EXPECT_EQ(k.gridEdits[1], std::make_pair(vk::kNoGap, 12));
  EXPECT_EQ(k.d->view.DataModified, 1);
  EXPECT_EQ(k.in.HoverState, 2);

  // Sub-mode 4: a left click near a crossing steps both lines' kinds;
  // tolerance 20 / 40000 x 200 = 0.1 m = 2 px.
  k.in.ToorishinnSubMode = 4;
  k.d->model.ToorishinnKindX[10] = 2;
  vk::SheetMouseUp(*k.d, k.in, k.routines, MouseButton::Left, 201, 239);
  EXPECT_EQ(k.d->model.ToorishinnKindX[10], 0);
  EXPECT_EQ(k.d->model.ToorishinnKindY[12], 1);
  EXPECT_EQ(k.d->view.ClosePairWarn, 1);
  // Near one line only: the other direction is left alone.
  vk::SheetMouseUp(*k.d, k.in, k.routines, MouseButton::Left, 210, 240);
  EXPECT_EQ(k.d->model.ToorishinnKindX[10], 0);
  EXPECT_EQ(k.d->model.ToorishinnKindY[12], 2);
  // Beyond the last line: nothing steps, nothing is indexed past it.
  vk::SheetMouseUp(*k.d, k.in, k.routines, MouseButton::Left, 199 * 20 + 10, 239);
  EXPECT_EQ(k.d->model.ToorishinnKindX[199], 0);
  EXPECT_EQ(k.gridEdits.size(), 2u);
  // A right click deletes through the grid editor, at line indices.
  vk::SheetMouseUp(*k.d, k.in, k.routines, MouseButton::Right, 201, 310);
  EXPECT_EQ(k.gridEdits.back(), std::make_pair(10, vk::kNoLine));
  // The middle button only ends the click.
  k.in.ClickCount = 2;
  vk::SheetMouseUp(*k.d, k.in, k.routines, MouseButton::Middle, 201, 239);
  EXPECT_EQ(k.in.ClickCount, 0);
  EXPECT_EQ(k.gridEdits.size(), 3u);
}

TEST(SheetMouseUp, EmptyRoutineSlotOnlyPicksPoints) {
  Clicks k;
  k.routines[InputRoutineId::Kabe] = nullptr;
  k.d->view.InputMode = vk::IM_Kabe;
  k.At(2, 2);
  k.At(6, 2);
  EXPECT_TRUE(k.calls.empty());
  EXPECT_EQ(k.in.ClickCount, 2);
  EXPECT_EQ(k.d->view.DataModified, 0);
}

TEST(Scale, DenominatorsAndPixelsPerMetre) {
  const struct {
    const char* text;
    int value, scale;
  } cases[] = {
      {"30", 30, 133}, {"50", 50, 80},  {"75", 75, 53},   {"100", 100, 40}, {"150", 150, 26},
      {"200", 200, 20}, {"29", 29, 0},  {"250", 250, 0},  {"1", 1, 0},      {"", 0, 0},
      {"abc", 0, 0},   {"120x", 0, 0},  {"-75", -75, 0}, {"１２０", 120, 33},
      {"75.9", 75, 53}, {" 100 ", 100, 40},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(vk::ScaleValueOfText(c.text), c.value) << c.text;
    EXPECT_EQ(vk::SheetScaleOf(c.value), c.scale) << c.text;
  }
}

TEST(Scale, ScrollKeepsItsFractionAndCentresASheetThatDidNotScroll) {
  EXPECT_EQ(vk::RescaledScroll(4000, 8000, 2000), 1000);
  EXPECT_EQ(vk::RescaledScroll(3999, 8000, 2000), 999);  // truncated
  EXPECT_EQ(vk::RescaledScroll(0, 0, 2000), 1000);       // was smaller than its view
  EXPECT_EQ(vk::RescaledScroll(0, -300, 2000), 1000);
  EXPECT_EQ(vk::RescaledScroll(500, 1000, -20), 0);  // now smaller than its view
  EXPECT_EQ(vk::RescaledScroll(2000000000, 2000000000, 2000000000), 2000000000);
}

// Painters in their slots, recording the order they were called in.
std::vector<std::string>* g_calls = nullptr;
template <int N>
void Note(const vk::Document&, vk::platform::Canvas&, const vk::SheetView&) {
  static const char* const names[] = {"Kiso",    "Yuka",          "KabeOther", "HashiraOther",
                                      "Kabe",    "Hashira",       "Jushin",    "Moji",
                                      "Sen",     "Yagiri",        "YukaShiyou"};
  g_calls->push_back(names[N]);
}

TEST(DrawSheetElements, PaintersInTheirOrderUnderTheirConditions) {
  vk::PainterTable t;
  t.Set(vk::PainterSlot::Kiso, Note<0>);
  t.Set(vk::PainterSlot::Yuka, Note<1>);
  t.Set(vk::PainterSlot::KabeOtherStoreys, Note<2>);
  t.Set(vk::PainterSlot::HashiraOtherStoreys, Note<3>);
  t.Set(vk::PainterSlot::Kabe, Note<4>);
  t.Set(vk::PainterSlot::Hashira, Note<5>);
  t.Set(vk::PainterSlot::JushinGoushin, Note<6>);
  t.Set(vk::PainterSlot::Moji, Note<7>);
  t.Set(vk::PainterSlot::Sen, Note<8>);
  t.Set(vk::PainterSlot::Yagiri, Note<9>);
  t.Set(vk::PainterSlot::YukaShiyou, Note<10>);
  auto d = vk::test::MakeDocument();
  vk::platform::FixedPitchMetrics metrics;
  vk::platform::Recording rec(metrics);
  std::vector<std::string> calls;
  g_calls = &calls;
  auto run = [&](int mode, int storey, int takai, int kobetsu, int balance) {
    calls.clear();
    vk::SheetView v;
    v.inputMode = mode;
    v.storey = storey;
    v.showTakaiKabe = takai;
    d->settings.KisoKobetsu = kobetsu;
    d->settings.BalanceMode = balance;
    vk::DrawSheetElements(*d, rec, v, t);
    return calls;
  };
  using L = std::vector<std::string>;
  EXPECT_EQ(run(-1, 0, 0, 0, 0), (L{"Kiso", "Yuka", "KabeOther", "HashiraOther", "Kabe",
                                     "Hashira", "Jushin", "Moji", "Sen", "YukaShiyou"}));
  EXPECT_EQ(run(-1, 0, 1, 0, 1), (L{"Yuka", "KabeOther", "HashiraOther", "Kabe", "Hashira",
                                     "Moji", "Sen", "YukaShiyou"}));
  EXPECT_EQ(run(3, 1, 1, 1, 0), (L{"Yuka", "KabeOther", "HashiraOther", "Kabe", "Hashira",
                                    "Jushin", "Moji", "Sen", "Yuka", "YukaShiyou"}));
  EXPECT_EQ(run(9, 0, 1, 0, 0), (L{"Yuka", "KabeOther", "HashiraOther", "Kabe", "Hashira",
                                    "Jushin", "Moji", "Sen", "Yagiri", "YukaShiyou"}));
  // Foundation mode on the first storey: foundations last, over walls and
  // columns, whatever the switches.
  EXPECT_EQ(run(6, 0, 1, 1, 0),
            (L{"Yuka", "KabeOther", "HashiraOther", "Kabe", "Hashira", "Jushin", "Moji", "Sen",
               "YukaShiyou", "Kiso", "KabeOther", "HashiraOther"}));
  EXPECT_EQ(run(6, 1, 1, 1, 0), (L{"Yuka", "KabeOther", "HashiraOther", "Kabe", "Hashira",
                                    "Jushin", "Moji", "Sen", "YukaShiyou"}));
  g_calls = nullptr;
}

}  // namespace
