// Grid-line usage marks and the lists of used lines.
#include <gtest/gtest.h>

#include <memory>

#include "calc/chain.h"
#include "support/house.h"

namespace vk::test {
namespace {

// Each test gets a fresh document from MakeDocument. The members are declared in this order so
// that doc exists before d and r are bound to it; reordering them would bind the references to a
// null pointer.
class ToorishinnUse : public ::testing::Test {
 protected:
  std::unique_ptr<Document> doc = MakeDocument();
  Document& d = *doc;
  Results& r = d.results;
};

TEST_F(ToorishinnUse, ColumnAndWallEndMarks) {
  AddHashira(d, 0, 0, 4, 7);
  AddKabe(d, 0, 0, 4, 7, 9, 7);  // starts on the column's lines
  AddKabe(d, 0, 1, 2, 3, 6, 11);  // sloping
  UpdateToorishinnUse(d);
  EXPECT_EQ(r.ToorishinnUseX[0][0][4], 3);  // column 1 + wall end 2
  EXPECT_EQ(r.ToorishinnUseY[0][0][7], 3);
  EXPECT_EQ(r.ToorishinnUseX[0][0][9], 2);
  EXPECT_EQ(r.ToorishinnUseX[0][0][5], 0);
  // The sloping wall marks the X and Y lines of both ends.
  EXPECT_EQ(r.ToorishinnUseX[0][1][2], 2);
  EXPECT_EQ(r.ToorishinnUseX[0][1][6], 2);
  EXPECT_EQ(r.ToorishinnUseY[0][1][3], 2);
  EXPECT_EQ(r.ToorishinnUseY[0][1][11], 2);
  // The column at X 4 is on storey 0, so storey 1 keeps its own marks at 0.
  EXPECT_EQ(r.ToorishinnUseX[0][1][4], 0);
  // Lists over every storey, ascending.
  ASSERT_EQ(r.ToorishinnUsedCountX[0], 4);
  const int xs[4] = {2, 4, 6, 9};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(r.ToorishinnUsedListX[0][i], xs[i]);
  ASSERT_EQ(r.ToorishinnUsedCountY[0], 3);
  const int ys[3] = {3, 7, 11};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(r.ToorishinnUsedListY[0][i], ys[i]);
}

// With TopStorey 1, the column sits on storey 2, above the top, yet it is still marked and listed.
TEST_F(ToorishinnUse, StoreyAboveTheTopStillCounts) {
  d.model.TopStorey[1] = 1;
  AddHashira(d, 1, 2, 30, 40);
  UpdateToorishinnUse(d);
  EXPECT_EQ(r.ToorishinnUseX[1][2][30], 1);
  ASSERT_EQ(r.ToorishinnUsedCountX[1], 1);
  EXPECT_EQ(r.ToorishinnUsedListX[1][0], 30);
  EXPECT_EQ(r.ToorishinnUsedListY[1][0], 40);
}

// Stale marks, counts and list entries on plan 2 must be reset even when the plan has no elements.
TEST_F(ToorishinnUse, EmptyPlanAndEarlierMarksCleared) {
  r.ToorishinnUseX[2][0][5] = 3;
  r.ToorishinnUsedCountX[2] = 9;
  r.ToorishinnUsedListX[2][0] = 5;
  UpdateToorishinnUse(d);
  EXPECT_EQ(r.ToorishinnUseX[2][0][5], 0);
  EXPECT_EQ(r.ToorishinnUsedCountX[2], 0);
  EXPECT_EQ(r.ToorishinnUsedCountY[2], 0);
  EXPECT_EQ(r.ToorishinnUsedListX[2][0], 0);
}

TEST_F(ToorishinnUse, EveryGridLineOfADirectionIsListed) {
  // Columns on the diagonal, two storeys: 200 X and 200 Y lines used.
  for (int k = 0; k < 200; ++k) AddHashira(d, 0, k % 2, k, 199 - k);
  UpdateToorishinnUse(d);
  ASSERT_EQ(r.ToorishinnUsedCountX[0], 200);
  ASSERT_EQ(r.ToorishinnUsedCountY[0], 200);
  for (int k = 0; k < 200; ++k) {
    EXPECT_EQ(r.ToorishinnUsedListX[0][k], k);
    EXPECT_EQ(r.ToorishinnUsedListY[0][k], k);
  }
}

TEST_F(ToorishinnUse, IndexesOffTheGridMarkNothing) {
  AddHashira(d, 0, 0, 250, -3);
  AddKabe(d, 0, 0, -1, 5, 200, 5);
  UpdateToorishinnUse(d);
  EXPECT_EQ(r.ToorishinnUsedCountX[0], 0);
  ASSERT_EQ(r.ToorishinnUsedCountY[0], 1);
  EXPECT_EQ(r.ToorishinnUsedListY[0][0], 5);
}

}  // namespace
}  // namespace vk::test
