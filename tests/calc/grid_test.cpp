#include "calc/grid.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/text.h"
#include "support/calc_house.h"
#include "support/recording_ui.h"

namespace vk {
namespace {

using test::AddHashira;
using test::AddKabe;
using test::AddKiso;
using test::AddYukaRect;
using test::AddYukaTri;

std::string NameX(const Document& d, int i) {
  return Utf8FromU16(TextOf(d.grid.ToorishinnNameX[i]));
}
std::string NameY(const Document& d, int i) {
  return Utf8FromU16(TextOf(d.grid.ToorishinnNameY[i]));
}

std::vector<int> Range(const int32_t* r) { return {r[0], r[1], r[2], r[3]}; }
std::vector<int> StoreyRange(const Document& d, int first, int p, int s) {
  return {d.grid.StoreyRange[first][p][s], d.grid.StoreyRange[first + 1][p][s],
          d.grid.StoreyRange[first + 2][p][s], d.grid.StoreyRange[first + 3][p][s]};
}

const std::vector<int> kEmpty = {199, 0, 199, 0};

class GridTest : public ::testing::Test {
 protected:
  void SetUp() override { test::UseGrid(*d); }
  std::unique_ptr<Document> d = test::MakeDocument();
  test::RecordingUi ui;
};

TEST_F(GridTest, EmptyDocumentHasEmptyExtentsAndNoNames) {
  d->grid.ToorishinnOriginX = 7;
  d->grid.ToorishinnOriginY = 9;
  CheckToorishinn(*d);
  EXPECT_EQ(Range(d->grid.ToorishinnRange), kEmpty);
  EXPECT_EQ(Range(d->grid.ToorishinnRangeKabe), kEmpty);
  for (int p = 0; p < 3; ++p)
    for (int s = 0; s < 3; ++s) {
      EXPECT_EQ(StoreyRange(*d, 0, p, s), kEmpty);
      EXPECT_EQ(StoreyRange(*d, 4, p, s), kEmpty);
    }
  d->grid.ToorishinnNameX[3][0] = u'Q';
  DrawToorishinnNames(*d, ui);
  EXPECT_EQ(NameX(*d, 3), "");
  // The origins of a new document, not those of a house drawn before.
  EXPECT_EQ(d->grid.ToorishinnOriginX, 0);
  EXPECT_EQ(d->grid.ToorishinnOriginY, 0);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(GridTest, ExtentsFoldEveryCountedKindOfEveryPlanAndStorey) {
  AddHashira(*d, 0, 0, 3, 4);
  AddKabe(*d, 1, 1, 6, 5, 2, 5);
  AddYukaRect(*d, 2, 2, 4, 8, 1, 2, 3);
  AddYukaTri(*d, 0, 2, 5, 3, 9, 3, 5, 6, 0);
  AddKiso(*d, 0, 0, 2, 4, 7, 4);
  // Gable ends, texts, free lines and floor boards do not count.
  YagiriRec y{};
  y.x1 = 40;
  y.y1 = 40;
  y.x2 = 41;
  y.y2 = 41;
  d->model.Yagiri.Append(0, 0, y);
  MojiRec t{};
  t.x1 = t.x2 = 50;
  t.y1 = t.y2 = 50;
  d->model.Moji.Append(0, 0, t);
  // A column off the grid (only a damaged file holds one) widens nothing.
  AddHashira(*d, 0, 1, 250, -3);

  CheckToorishinn(*d);
  EXPECT_EQ(Range(d->grid.ToorishinnRange), (std::vector<int>{1, 9, 2, 8}));
  EXPECT_EQ(Range(d->grid.ToorishinnRangeKabe), (std::vector<int>{2, 6, 5, 5}));
  // 1F of plan 0: column (3, 4) and foundation (2, 4)-(7, 4).
  EXPECT_EQ(StoreyRange(*d, 0, 0, 0), (std::vector<int>{2, 7, 4, 4}));
  EXPECT_EQ(StoreyRange(*d, 4, 0, 0), kEmpty);
  EXPECT_EQ(StoreyRange(*d, 0, 0, 1), kEmpty);
  EXPECT_EQ(StoreyRange(*d, 0, 1, 1), (std::vector<int>{2, 6, 5, 5}));
  EXPECT_EQ(StoreyRange(*d, 4, 1, 1), (std::vector<int>{2, 6, 5, 5}));
  EXPECT_EQ(StoreyRange(*d, 0, 2, 2), (std::vector<int>{1, 4, 2, 8}));
  EXPECT_EQ(StoreyRange(*d, 0, 0, 2), (std::vector<int>{5, 9, 3, 6}));
}

TEST_F(GridTest, NamesCountMainAndSubLinesFromTheBase) {
  // X kinds 1, 0, 1, 2, 0 from the first line of the extent (lines 2..6).
  const int kinds[] = {1, 0, 1, 2, 0};
  for (int i = 0; i < 5; ++i) d->model.ToorishinnKindX[2 + i] = kinds[i];
  // Y lines 3..7, counted from the bottom (index 7): kinds 0, 1, 0, 0, 1.
  const int kindsY[] = {0, 1, 0, 0, 1};
  for (int i = 0; i < 5; ++i) d->model.ToorishinnKindY[7 - i] = kindsY[i];
  AddYukaRect(*d, 0, 0, 2, 3, 6, 7, 0);
  CheckToorishinn(*d);

  struct Case {
    int base;
    std::vector<std::string> x, y;
  };
  const Case cases[] = {
      {0, {"XX-1", "X 0", "X 0-1", "X 0-2", "X 1"}, {"Y 0", "Y 0-1", "Y 1", "Y 2", "Y 2-1"}},
      {1, {"XX-1", "X 1", "X 1-1", "X 1-2", "X 2"}, {"Y 0", "Y 0-1", "Y 1", "Y 2", "Y 2-1"}},
      {2, {"XX-1", "X 0", "X 0-1", "X 0-2", "X 1"}, {"Y 1", "Y 1-1", "Y 2", "Y 3", "Y 3-1"}},
      {3, {"XX-1", "X 1", "X 1-1", "X 1-2", "X 2"}, {"Y 1", "Y 1-1", "Y 2", "Y 3", "Y 3-1"}},
  };
  for (const Case& c : cases) {
    d->settings.ToorishinnNameBase = c.base;
    EXPECT_TRUE(UpdateToorishinnNames(*d));
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(NameX(*d, 2 + i), c.x[i]) << "base " << c.base << " x " << i;
      EXPECT_EQ(NameY(*d, 7 - i), c.y[i]) << "base " << c.base << " y " << i;
    }
    // Lines outside the extent have no name.
    EXPECT_EQ(NameX(*d, 1), "");
    EXPECT_EQ(NameX(*d, 7), "");
    EXPECT_EQ(NameY(*d, 2), "");
    // Origins: the first main X line from the left, the first main Y line
    // from the bottom.
    EXPECT_EQ(d->grid.ToorishinnOriginX, 3);
    EXPECT_EQ(d->grid.ToorishinnOriginY, 7);
  }
}

TEST_F(GridTest, TenthSubLineTakesTwoDigits) {
  for (int i = 4; i <= 13; ++i) d->model.ToorishinnKindX[i] = 1;
  // Main lines 0..3 at indexes 0..3, ten sub lines after main line 3.
  AddYukaRect(*d, 0, 0, 0, 0, 13, 2, 0);
  test::PrepareGrid(*d);
  EXPECT_EQ(NameX(*d, 3), "X 3");
  EXPECT_EQ(NameX(*d, 12), "X 3-9");
  EXPECT_EQ(NameX(*d, 13), "X 3-10");
}

// Without a main line in the extent, or with an extent of one line, an
// origin is line 0, as in a new document: never one a house drawn before
// left.
TEST_F(GridTest, OriginIsLineZeroWithoutMainLineOrWithOneLineExtent) {
  d->grid.ToorishinnOriginX = 11;
  d->grid.ToorishinnOriginY = 12;
  for (int i = 2; i <= 5; ++i) d->model.ToorishinnKindX[i] = 2;
  AddYukaRect(*d, 0, 0, 2, 2, 5, 6, 0);
  test::PrepareGrid(*d);
  EXPECT_EQ(NameX(*d, 2), "XX-1");
  EXPECT_EQ(NameX(*d, 5), "XX-4");
  EXPECT_EQ(d->grid.ToorishinnOriginX, 0);
  EXPECT_EQ(d->grid.ToorishinnOriginY, 6);

  // Every element on one X line: nothing is named.
  auto e = test::MakeDocument();
  test::UseGrid(*e);
  e->grid.ToorishinnOriginX = 11;
  e->grid.ToorishinnOriginY = 12;
  AddKabe(*e, 0, 0, 3, 1, 3, 8);
  CheckToorishinn(*e);
  EXPECT_FALSE(UpdateToorishinnNames(*e));
  EXPECT_EQ(NameX(*e, 3), "");
  EXPECT_EQ(NameY(*e, 8), "");
  EXPECT_EQ(e->grid.ToorishinnOriginX, 0);
  EXPECT_EQ(e->grid.ToorishinnOriginY, 0);
}

TEST_F(GridTest, ClosePairScanKeepsTheLastPairAndYWins) {
  AddYukaRect(*d, 0, 0, 2, 2, 8, 8, 0);
  struct Case {
    std::vector<std::pair<int, double>> x, y;  // line index, position
    int expected;
  };
  const Case cases[] = {
      {{}, {}, 0},
      // X[5] - X[4] = 4.05 - 4 = 0.05, less than 0.1.
      {{{5, 4.05}}, {}, 4},
      // Two X pairs: the later one.
      {{{3, 2.0}, {9, 8.0}}, {}, 8},
      // Out of order counts as close.
      // X[7] = 5 lies before X[6] = 6: the pair 6/7.
      {{{7, 5.0}}, {}, 6},
      // The pair 0/1 is stored as 0, which means none.
      {{{1, 0.0}}, {}, 0},
      // A Y pair wins over every X pair.
      {{{5, 4.05}}, {{6, 5.02}}, 205},
  };
  for (const Case& c : cases) {
    test::UseGrid(*d);
    for (auto [i, v] : c.x) d->model.ToorishinnX[i] = v;
    for (auto [i, v] : c.y) d->model.ToorishinnY[i] = v;
    CheckToorishinn(*d);
    EXPECT_EQ(d->grid.ClosePairIndex, c.expected);
  }
}

// Every line of one direction in whole millimetres, as the house file keeps
// positions: line i at i × moduleMm, the lines after `pairAt` moved back so
// that lines pairAt and pairAt + 1 lie pairMm apart; the other direction
// one metre apart.
void PlaceOnePairInMillimetres(Document& d, bool alongX, int moduleMm, int pairAt, int pairMm) {
  test::UseGrid(d);
  double* pos = alongX ? d.model.ToorishinnX : d.model.ToorishinnY;
  for (int i = 0; i < ToorishinnCountX; ++i) {
    const int mm = i * moduleMm - (i > pairAt ? moduleMm - pairMm : 0);
    pos[i] = mm / 1000.0;
  }
}

TEST_F(GridTest, ClosePairVerdictIsTheSameWhereverThePairLies) {
  // The spacing is the difference of two absolute positions: 0.100 m is
  // 0.1 by hand but comes out a hair above or below it depending on
  // where the pair lies (45.6 − 45.5 is 0.10000000000000142, 4.1 − 4.0 is
  // 0.09999999999999964). The warning reads "0.1未満": a spacing of
  // exactly 0.1 m is no close pair at any place, one millimetre less is
  // one at every place.
  struct Case {
    int pairMm;
    bool close;
  };
  const Case cases[] = {{100, false}, {99, true}, {101, false}, {0, true}};
  for (const Case& c : cases)
    for (const bool alongX : {true, false})
      for (const int moduleMm : {910, 455}) {
        SCOPED_TRACE(testing::Message() << (alongX ? "X" : "Y") << ", lines " << moduleMm
                                        << " mm apart, a pair " << c.pairMm << " mm apart");
        // Pair 0 of X would be stored as 0, which means none.
        std::vector<double> wrong;
        int places = 0;
        for (int at = 1; at + 1 < ToorishinnCountX; ++at) {
          ++places;
          PlaceOnePairInMillimetres(*d, alongX, moduleMm, at, c.pairMm);
          CheckToorishinn(*d);
          const int expected = !c.close ? 0 : alongX ? at : 200 + at;
          if (d->grid.ClosePairIndex != expected)
            wrong.push_back((alongX ? d->model.ToorishinnX : d->model.ToorishinnY)[at]);
        }
        EXPECT_TRUE(wrong.empty()) << "judged otherwise at " << wrong.size() << " of " << places
                                   << " places, the first at " << wrong.front() << " m";
      }
}

TEST_F(GridTest, ClosePairWarningShowsOnceWithTheNamesLowerNumberFirst) {
  AddYukaRect(*d, 0, 0, 2, 2, 8, 8, 0);
  d->model.ToorishinnX[5] = 4.05;
  d->view.ClosePairWarn = 1;
  CheckToorishinn(*d);
  DrawToorishinnNames(*d, ui);
  CheckToorishinn(*d);
  DrawToorishinnNames(*d, ui);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "通り芯データの確認");
  EXPECT_EQ(ui.messages[0].icon, MsgIcon::Information);
  EXPECT_EQ(ui.messages[0].buttons, MsgButtons::Ok);
  // X lines 2..8 are main lines X 0..X 6: lines 4 and 5 are "X 2", "X 3",
  // each right-aligned in five places.
  EXPECT_EQ(ui.messages[0].text,
            "(  X 2 )-(  X 3 )の間隔が0.1未満です。\n\n入力ミスの場合は削除して下さい。"
            "\n\n通り芯の設定まで、このメッセージは表示されません。");
  EXPECT_EQ(d->view.ClosePairWarn, 0);

  // A Y pair 5/6: Y names count from the bottom (line 8 is Y 0), so line 6
  // is "Y 2" and line 5 "Y 3", the lower number first.
  test::UseGrid(*d);
  d->model.ToorishinnY[6] = 5.02;
  d->view.ClosePairWarn = 1;
  CheckToorishinn(*d);
  DrawToorishinnNames(*d, ui);
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[1].text.substr(0, 17), "(  Y 2 )-(  Y 3 )");

  // Pairs outside the extent are named as the sheet's names would go on.
  struct Case {
    const char* what;
    std::function<void(Model&)> move;
    const char* names;
  };
  const Case cases[] = {
      {"beyond X 6 (line 8) the main lines count on: line 30 is X28",
       [](Model& m) { m.ToorishinnX[31] = 30.0; }, "(  X28 )-(  X29 )"},
      {"before the extent they count back from X 0 (line 2): line 1 is X-1",
       [](Model& m) { m.ToorishinnX[1] = 1.95; }, "(  X-1 )-(  X 0 )"},
      {"Y counts from the bottom (line 8 is Y 0): line 12 is Y-4, line 13 Y-5, the lower first",
       [](Model& m) { m.ToorishinnY[13] = 12.05; }, "(  Y-5 )-(  Y-4 )"},
      {"sub lines before the extent take the number of the main line before them, never a name "
       "the extent's own lines have: X lines 0 and 1 sub lines, 2 (X 0) a main line",
       [](Model& m) {
         m.ToorishinnKindX[0] = 1;
         m.ToorishinnKindX[1] = 1;
         m.ToorishinnX[1] = 1.95;
       },
       "(X-1-2 )-(  X 0 )"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::UseGrid(*d);
    c.move(d->model);
    d->view.ClosePairWarn = 1;
    ui.messages.clear();
    CheckToorishinn(*d);
    DrawToorishinnNames(*d, ui);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text.substr(0, 17), c.names);
  }
}

TEST_F(GridTest, NoWarningWhileDisarmedOrWithoutExtent) {
  d->model.ToorishinnX[5] = 4.05;
  d->view.ClosePairWarn = 1;
  // Nothing drawn: no names, no warning, the warning stays armed.
  CheckToorishinn(*d);
  DrawToorishinnNames(*d, ui);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(d->view.ClosePairWarn, 1);

  AddYukaRect(*d, 0, 0, 2, 2, 8, 8, 0);
  d->view.ClosePairWarn = 0;
  CheckToorishinn(*d);
  DrawToorishinnNames(*d, ui);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(d->grid.ClosePairIndex, 4);
}

}  // namespace
}  // namespace vk
