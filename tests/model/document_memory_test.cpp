// A document pays for what its house holds: it starts as zeros without
// being written, a reset leaves nothing of an earlier house where the
// program reads, a house read after a larger one reads as in a fresh
// document, and the undo ring brings back exactly a snapshot's records.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "calc/chain.h"
#include "model/datafile.h"
#include "model/document.h"
#include "model/undo.h"
#include "support/full_house.h"
#include "support/recording_ui.h"
#include "support/sample_houses.h"

namespace vk {
namespace {

bool SameResults(const Document& a, const Document& b) {
  return std::memcmp(&a.results, &b.results, sizeof a.results) == 0;
}

template <typename T>
bool AllZeroBytes(const T& v) {
  const auto* b = reinterpret_cast<const unsigned char*>(&v);
  for (std::size_t i = 0; i < sizeof v; ++i)
    if (b[i] != 0) return false;
  return true;
}

// The calculation of every plan, as the sheet runs it when each is shown.
void RunEveryPlan(Document& d) {
  test::RecordingUi ui;
  for (int p = 0; p < PlanCount; ++p) {
    d.view.PlanMode = p;
    d.view.EditStorey = 0;
    RunSheetPaintCalculation(d, ui);
  }
  d.view.PlanMode = 0;
}

void ExpectNoElements(const Document& d) {
  ForEachElementTable(d.model, [&](const auto& t) {
    for (int slot = 0; slot < PlanSlotCount; ++slot)
      for (int s = 0; s < StoreyCount; ++s) EXPECT_EQ(t.count[slot][s], 0);
  });
}

TEST(DocumentMemory, ANewDocumentIsZerosBeyondItsStartValues) {
  auto d = NewDocument();
  ExpectNoElements(*d);
  EXPECT_TRUE(AllZeroBytes(d->model.Kabe.rec[PlanSlotCount - 1][2][KabeMax - 1]));
  EXPECT_TRUE(AllZeroBytes(d->model.SpareLineB.rec[0][0][0]));
  const Results& r = d->results;
  EXPECT_EQ(r.NodeSujiGrid[3][2][2][NodeGridSize - 1][NodeGridSize - 1], 0);
  EXPECT_TRUE(AllZeroBytes(r.KabeProp[2][2][KabeMax - 1][WallCaseCount - 1]));
  EXPECT_TRUE(AllZeroBytes(r.HashiraUe3[2][HashiraUeMax3 - 1]));
  EXPECT_TRUE(AllZeroBytes(r.Panel));
  // The evaluation's "nothing computed": floor checks passed, full ratios
  // over the storey below.
  EXPECT_EQ(r.YukaAxisNG[0][0][0][0][0], -1);
  EXPECT_EQ(r.YukaAxisNG[7][2][2][LineCount - 1][4], -1);
  EXPECT_EQ(r.YukaVerdict[2][2].minRatioY, 1000);
  EXPECT_DOUBLE_EQ(r.Chokka[2].KabeWariai, 100.0);
}

TEST(DocumentMemory, AResetLeavesNoResultOfTheHouseBefore) {
  const auto fresh = NewDocument();
  for (int mode : {ResetNew, ResetBeforeLoad}) {
    SCOPED_TRACE(mode);
    auto d = NewDocument();
    test::BuildCapacityHouse(*d);
    RunEveryPlan(*d);
    ASSERT_FALSE(SameResults(*d, *fresh));
    ResetDocument(*d, mode);
    EXPECT_TRUE(SameResults(*d, *fresh));
    ExpectNoElements(*d);
  }
}

TEST(DocumentMemory, AHouseReadAfterALargerOneReadsAsInAFreshDocument) {
  auto big = NewDocument();
  test::BuildCapacityHouse(*big);
  auto small = NewDocument();
  test::BuildTwoStoreyHouse(*small);
  const std::vector<uint8_t> bigFile = SaveDataFile(*big);
  const std::vector<uint8_t> smallFile = SaveDataFile(*small);

  test::RecordingUi ui;
  auto used = NewDocument();
  ASSERT_TRUE(LoadHouseBytes(bigFile, "big.tyc", *used, ui));
  RunEveryPlan(*used);
  ASSERT_TRUE(LoadHouseBytes(smallFile, "small.tyc", *used, ui));
  auto fresh = NewDocument();
  ASSERT_TRUE(LoadHouseBytes(smallFile, "small.tyc", *fresh, ui));
  EXPECT_TRUE(ui.messages.empty());

  test::ExpectSameFileContents(*fresh, *used);
  EXPECT_TRUE(SaveDataFile(*used) == SaveDataFile(*fresh));
  EXPECT_TRUE(SameResults(*fresh, *used));
  // The larger house's records stay beyond the new counts, where nothing
  // reads them: the calculation gives the same results to the last byte.
  RunEveryPlan(*used);
  RunEveryPlan(*fresh);
  EXPECT_TRUE(SameResults(*fresh, *used));
}

TEST(DocumentMemory, UndoBringsBackExactlyTheRecordsOfASnapshotAfterTablesShrank) {
  auto d = NewDocument();
  test::FillFullHouse(*d, 5);
  d->view.PlanMode = 1;
  const std::vector<uint8_t> before = SaveDataFile(*d);

  UndoCheckpoint(*d);
  for (int i = 0; i < 3; ++i) d->model.Kabe.Delete(1, 0, 0);
  d->model.Hashira.count[1][1] = 0;
  d->model.Moji.count[1][2] = 1;
  d->model.Sen.Append(1, 2, test::ZeroRecord<SenRec>());
  const std::vector<uint8_t> after = SaveDataFile(*d);
  ASSERT_FALSE(after == before);

  ASSERT_TRUE(UndoBack(*d));
  EXPECT_TRUE(SaveDataFile(*d) == before);
  ASSERT_TRUE(UndoForward(*d));
  EXPECT_TRUE(SaveDataFile(*d) == after);
  ASSERT_TRUE(UndoBack(*d));
  EXPECT_TRUE(SaveDataFile(*d) == before);
}

}  // namespace
}  // namespace vk
