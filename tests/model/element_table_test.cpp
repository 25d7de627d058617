// Element tables: fixed capacities, append at the end, delete shifts the
// rest down, bring-to-front moves a record to the end of the drawing order.
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>
#include <vector>

#include "model/document.h"

namespace vk {
namespace {

// Fixture that gives each test a fresh document from NewDocument, so every slot and storey starts
// with a count of zero; Wall and Order let the tests follow Kabe records by their x1 alone.
class ElementTableTest : public ::testing::Test {
 protected:
  std::unique_ptr<Document> d = NewDocument();

  // Builds a wall told apart from others only by x1; x2 is set one past x1 so the two ends differ.
  static KabeRec Wall(int x1) {
    KabeRec r{};
    r.x1 = x1;
    r.x2 = x1 + 1;
    return r;
  }
  // Reads the x1 of each Kabe record in the slot and storey, from index 0 up to Count, which is
  // the drawing order the delete and bring-to-front tests compare.
  std::vector<int> Order(int slot, int storey) const {
    std::vector<int> xs;
    const auto& t = d->model.Kabe;
    for (int i = 0; i < t.Count(slot, storey); ++i) xs.push_back(t.rec[slot][storey][i].x1);
    return xs;
  }
};

TEST_F(ElementTableTest, CapacitiesOfEveryKind) {
  const Model& m = d->model;
  EXPECT_EQ(m.Hashira.kCapacity, 300);
  EXPECT_EQ(m.Kabe.kCapacity, 300);
  EXPECT_EQ(m.SpareLineA.kCapacity, 300);
  EXPECT_EQ(m.Yagiri.kCapacity, 300);
  EXPECT_EQ(m.YukaRect.kCapacity, 50);
  EXPECT_EQ(m.YukaTri.kCapacity, 50);
  EXPECT_EQ(m.YukaShiyouRect.kCapacity, 50);
  EXPECT_EQ(m.YukaShiyouTri.kCapacity, 50);
  EXPECT_EQ(m.Moji.kCapacity, 300);
  EXPECT_EQ(m.Kiso.kCapacity, 200);
  EXPECT_EQ(m.Sen.kCapacity, 200);
  EXPECT_EQ(m.SpareLineB.kCapacity, 100);
}

TEST_F(ElementTableTest, AppendBeyondCapacityDoesNothing) {
  auto& t = d->model.YukaRect;  // 50 records
  for (int i = 0; i < 50; ++i) {
    YukaRectRec r{};
    r.x1 = i;
    // Append returns the index it wrote to, so on an empty table the i-th append lands at i,
    // filling indices 0 to 49.
    ASSERT_EQ(t.Append(1, 2, r), i);
  }
  const YukaRectRec last = t.rec[1][2][49];
  YukaRectRec extra{};
  extra.x1 = 999;
  // The 51st append returns -1; the count stays 50 and record 49 keeps its x1.
  EXPECT_EQ(t.Append(1, 2, extra), -1);
  EXPECT_EQ(t.Count(1, 2), 50);
  EXPECT_EQ(t.rec[1][2][49].x1, last.x1);
  // The neighbouring storey and slot are untouched.
  EXPECT_EQ(t.Count(1, 1), 0);
  EXPECT_EQ(t.Count(2, 0), 0);
  // After a delete there is room again.
  t.Delete(1, 2, 0);
  // Deleting index 0 shifts records 1..49 down to 0..48, so the next append lands at 49 again.
  EXPECT_EQ(t.Append(1, 2, extra), 49);
  EXPECT_EQ(t.rec[1][2][49].x1, 999);
}

TEST_F(ElementTableTest, AppendToEveryKindStopsAtItsCapacity) {
  ForEachElementTable(d->model, [](auto& t) {
    using Rec = std::remove_reference_t<decltype(t.rec[0][0][0])>;
    for (int i = 0; i < t.kCapacity; ++i) ASSERT_EQ(t.Append(0, 0, Rec{}), i);
    EXPECT_EQ(t.Append(0, 0, Rec{}), -1);
    EXPECT_EQ(t.Count(0, 0), t.kCapacity);
  });
}

TEST_F(ElementTableTest, DeleteShiftsTheRestDown) {
  auto& t = d->model.Kabe;
  for (int x : {10, 11, 12, 13, 14}) t.Append(0, 1, Wall(x));
  // Deleting index 1 from {10, 11, 12, 13, 14} moves 12, 13 and 14 down one place each.
  t.Delete(0, 1, 1);
  EXPECT_EQ(Order(0, 1), (std::vector<int>{10, 12, 13, 14}));
  t.Delete(0, 1, 3);  // the last
  EXPECT_EQ(Order(0, 1), (std::vector<int>{10, 12, 13}));
  t.Delete(0, 1, 0);  // the first
  EXPECT_EQ(Order(0, 1), (std::vector<int>{12, 13}));
  // Indices outside the table change nothing.
  t.Delete(0, 1, 2);
  t.Delete(0, 1, -1);
  EXPECT_EQ(Order(0, 1), (std::vector<int>{12, 13}));
  t.Delete(0, 1, 0);
  t.Delete(0, 1, 0);
  EXPECT_EQ(t.Count(0, 1), 0);
  // A delete on an empty table leaves the count at 0 rather than going below it.
  t.Delete(0, 1, 0);
  EXPECT_EQ(t.Count(0, 1), 0);
}

TEST_F(ElementTableTest, BringToFrontMovesTheRecordToTheEnd) {
  auto& t = d->model.Kabe;
  for (int x : {10, 11, 12, 13}) t.Append(2, 0, Wall(x));
  // From {10, 11, 12, 13}, 11 is taken out, 12 and 13 shift down, and 11 lands at index 3.
  t.BringToFront(2, 0, 1);
  EXPECT_EQ(Order(2, 0), (std::vector<int>{10, 12, 13, 11}));
  t.BringToFront(2, 0, 3);  // already last: nothing moves
  EXPECT_EQ(Order(2, 0), (std::vector<int>{10, 12, 13, 11}));
  t.BringToFront(2, 0, 0);
  EXPECT_EQ(Order(2, 0), (std::vector<int>{12, 13, 11, 10}));
  // Index 4 equals the count of 4, so nothing moves.
  t.BringToFront(2, 0, 4);  // outside
  EXPECT_EQ(Order(2, 0), (std::vector<int>{12, 13, 11, 10}));
  // The whole record travels, not only its coordinates.
  t.rec[2][0][0].braceKind = 6;
  t.rec[2][0][0].height = 2.4;
  t.BringToFront(2, 0, 0);
  EXPECT_EQ(t.rec[2][0][3].x1, 12);
  EXPECT_EQ(t.rec[2][0][3].braceKind, 6);
  EXPECT_DOUBLE_EQ(t.rec[2][0][3].height, 2.4);
}

TEST_F(ElementTableTest, BringToFrontInAFullTableKeepsEveryRecord) {
  auto& t = d->model.Kiso;  // 200 records
  for (int i = 0; i < t.kCapacity; ++i) {
    KisoRec r{};
    r.x1 = i;
    t.Append(0, 2, r);
  }
  // In a table full at 200, moving index 0 to the end keeps all 200 records: record 1 shifts to
  // index 0 and the old first lands at 199.
  t.BringToFront(0, 2, 0);
  EXPECT_EQ(t.Count(0, 2), 200);
  EXPECT_EQ(t.rec[0][2][0].x1, 1);
  EXPECT_EQ(t.rec[0][2][199].x1, 0);
}

}  // namespace
}  // namespace vk
