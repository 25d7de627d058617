// The input pattern every element kind shares: same points in either
// order, triangles by their corner set, one undo step per change, a full
// table ignoring new input while erasing still works.
#include <gtest/gtest.h>

#include "elements/element_input.h"
#include "support/calc_house.h"
#include "support/house.h"

namespace vk {
namespace {

struct ElementInput : ::testing::Test {
  std::unique_ptr<Document> doc = test::MakeDocument();
  Document& d = *doc;
  void SetUp() override {
    d.view.PlanMode = 1;
    d.view.EditStorey = 1;
  }
  // Returns what PlaceOrErase returns: 1 when the table changed, 0 when nothing did. The accept
  // flag answers its check callback. The second lambda builds the record, of kind 2, to place when
  // no record has these points.
  int PlaceKiso(int x1, int y1, int x2, int y2, bool accept = true) {
    return PlaceOrErase(
        d, d.model.Kiso, x1, y1, x2, y2, [&] { return accept; },
        [&] {
          KisoRec r{};
          r.x1 = x1, r.y1 = y1, r.x2 = x2, r.y2 = y2, r.kind = 2;
          return r;
        });
  }
};

// FindSamePoints returns the index of the record on that plan and storey whose two ends equal the
// given ends in either order, or -1. The query in the last-but-one check shares one end with each
// record but matches neither.
TEST_F(ElementInput, SamePointsMatchInEitherOrder) {
  test::AddKiso(d, 1, 1, 10, 10, 14, 10);
  test::AddKiso(d, 1, 1, 14, 10, 14, 13);
  EXPECT_EQ(FindSamePoints(d.model.Kiso, 1, 1, 10, 10, 14, 10), 0);
  EXPECT_EQ(FindSamePoints(d.model.Kiso, 1, 1, 14, 10, 10, 10), 0);
  EXPECT_EQ(FindSamePoints(d.model.Kiso, 1, 1, 14, 13, 14, 10), 1);
  EXPECT_EQ(FindSamePoints(d.model.Kiso, 1, 1, 10, 10, 14, 13), -1);
  EXPECT_EQ(FindSamePoints(d.model.Kiso, 0, 1, 10, 10, 14, 10), -1);  // another plan
}

// The triangle is matched by its set of three corners, in any order, so rotated or reflected
// listings find index 0.
TEST_F(ElementInput, TrianglesMatchByTheirCornersNotTheirCoordinatesApart) {
  test::AddYukaTri(d, 1, 1, 10, 10, 14, 10, 10, 14, 3);
  EXPECT_EQ(FindSameTriangle(d.model.YukaTri, 1, 1, 14, 10, 10, 14, 10, 10), 0);
  // The same x values and y values, paired otherwise: another triangle.
  EXPECT_EQ(FindSameTriangle(d.model.YukaTri, 1, 1, 10, 14, 14, 10, 10, 10), 0);
  // Pairing the same coordinates differently gives other corners, such as (10, 10), (14, 14), (10,
  // 10), so no match.
  EXPECT_EQ(FindSameTriangle(d.model.YukaTri, 1, 1, 10, 10, 14, 14, 10, 10), -1);
  EXPECT_EQ(FindSameTriangle(d.model.YukaTri, 1, 1, 14, 10, 10, 10, 14, 14), -1);
}

// Each call is one undo step: the first undo brings back the erased record and the second removes
// the placed one, leaving nothing to undo.
TEST_F(ElementInput, PlaceThenPickAgainErasesEachWithOneUndoStep) {
  EXPECT_EQ(PlaceKiso(10, 10, 14, 10), 1);
  ASSERT_EQ(d.model.Kiso.Count(1, 1), 1);
  EXPECT_EQ(d.model.Kiso.rec[1][1][0].kind, 2);
  EXPECT_EQ(PlaceKiso(14, 10, 10, 10), 1);  // picked again, reversed: erased
  EXPECT_EQ(d.model.Kiso.Count(1, 1), 0);
  EXPECT_TRUE(UndoBack(d));
  EXPECT_EQ(d.model.Kiso.Count(1, 1), 1);
  EXPECT_TRUE(UndoBack(d));
  EXPECT_EQ(d.model.Kiso.Count(1, 1), 0);
  EXPECT_FALSE(CanUndoBack(d));
}

TEST_F(ElementInput, ErasingKeepsTheOthersInOrder) {
  for (int i = 0; i < 4; ++i) test::AddKiso(d, 1, 1, 10 + i, 10, 10 + i, 12);
  // Erasing the second of four records (x1 10 to 13) closes the gap without reordering the rest.
  EXPECT_EQ(PlaceKiso(11, 10, 11, 12), 1);
  ASSERT_EQ(d.model.Kiso.Count(1, 1), 3);
  EXPECT_EQ(d.model.Kiso.rec[1][1][0].x1, 10);
  EXPECT_EQ(d.model.Kiso.rec[1][1][1].x1, 12);
  EXPECT_EQ(d.model.Kiso.rec[1][1][2].x1, 13);
}

TEST_F(ElementInput, AFullTableIgnoresNewInputButStillErases) {
  // i % 150 and i / 150 give each record distinct ends until KisoMax records fill plan 1, storey
  // 1.
  for (int i = 0; i < KisoMax; ++i) test::AddKiso(d, 1, 1, 1 + i % 150, 5, 1 + i % 150, 6 + i / 150);
  EXPECT_EQ(PlaceKiso(20, 20, 21, 20), 0);
  EXPECT_EQ(d.model.Kiso.Count(1, 1), KisoMax);
  EXPECT_FALSE(CanUndoBack(d));  // no undo step for an ignored input
  // The first record's ends still erase it while the table is full.
  EXPECT_EQ(PlaceKiso(1, 5, 1, 6), 1);
  EXPECT_EQ(d.model.Kiso.Count(1, 1), KisoMax - 1);
}

TEST_F(ElementInput, ARefusedCheckChangesNothing) {
  EXPECT_EQ(PlaceKiso(10, 10, 14, 10, false), 0);
  EXPECT_EQ(d.model.Kiso.Count(1, 1), 0);
  EXPECT_FALSE(CanUndoBack(d));
}

}  // namespace
}  // namespace vk
