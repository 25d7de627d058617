// The document reset in its three modes: 0 at start-up, 1 for 新規作成,
// 2 before a data file is read. What each mode resets and what it keeps.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "model/document.h"
#include "model/text.h"
#include "support/house.h"

namespace vk {
namespace {

// NewDocument starts from a reset: the grid lies on the 0.91 m module, so grid entry 10 sits at 10
// × 0.91 = 9.1, each plan's TopStorey is 1 and every undo mark is -1.
TEST(ResetDocument, NewDocumentPutsGridOnModule) {
  auto d = NewDocument();
  EXPECT_DOUBLE_EQ(d->model.ToorishinnX[10], 9.1);
  EXPECT_EQ(d->model.TopStorey[2], 1);
  EXPECT_EQ(d->view.UndoMarks[14], -1);
}

TEST(ResetDocument, StartUpValues) {
  auto d = NewDocument();
  const Settings& s = d->settings;
  const ViewState& v = d->view;
  EXPECT_DOUBLE_EQ(d->model.ModuleSize, 0.91);
  // The last Y entry, index 199, is on the module as well: 199 × 0.91.
  EXPECT_DOUBLE_EQ(d->model.ToorishinnY[199], 199 * 0.91);
  // Sheet: 4000 / 75 = 53 pixels per metre (integer division).
  EXPECT_EQ(v.ScaleValue, 75);
  EXPECT_EQ(v.SheetScale, 53);
  EXPECT_EQ(s.ShindanHou, 1);
  EXPECT_EQ(s.HitsuyouHouhou, 2);
  EXPECT_EQ(s.ShinRekkado, 100);
  EXPECT_DOUBLE_EQ(s.ChiikiZ, 1.0);
  EXPECT_EQ(s.MukaikouMode, 1);
  EXPECT_EQ(s.OptionKenshouhou, 1);
  EXPECT_EQ(s.KisoClass, 2);
  EXPECT_DOUBLE_EQ(s.RekkaFactor, 1.0);
  EXPECT_DOUBLE_EQ(s.RekkaFactorKaishu, 1.0);
  EXPECT_DOUBLE_EQ(s.UnitLoadTable[2][2], 1500.0);
  EXPECT_EQ(TextOf(s.ShunkouDate[0]), u"3");
  EXPECT_EQ(TextOf(s.ShunkouDate[3]), u"6");
  // Each of the PlanCount plans starts with Kaidaka 3.0 for storey 0 and 2.8 for storey 2.
  for (int p = 0; p < PlanCount; ++p) {
    EXPECT_DOUBLE_EQ(d->model.Kaidaka[p][0], 3.0);
    EXPECT_DOUBLE_EQ(d->model.Kaidaka[p][2], 2.8);
  }
  EXPECT_EQ(v.InputMode, -1);
  EXPECT_EQ(v.YukaShiyouSpec, 12);
  EXPECT_EQ(v.KisoKind, 1);
  // The built-in tables are in place.
  EXPECT_EQ(TextOf(d->tables.MenzaiTable[2].symbol), u"K1");
  EXPECT_DOUBLE_EQ(d->tables.SetsuTable[14].Ta, 40.0);
}

// A document that has been worked on: every value the reset may touch
// differs from its reset value, and so do the ones it must keep.
class ResetModes : public ::testing::TestWithParam<int> {
 protected:
  // Moves grid, elements, per-plan data, settings, tables and view away from their reset values,
  // then snapshots settings and tables byte for byte for the later comparisons.
  void SetUp() override {
    d = NewDocument();
    Model& m = d->model;
    Settings& s = d->settings;
    ViewState& v = d->view;

    m.ModuleSize = 1.0;
    for (int i = 0; i < ToorishinnCountX; ++i) {
      // Kinds 1 and 2 and an offset spacing move the X grid off the module and off kind 0.
      m.ToorishinnX[i] = 0.5 * i + 3;
      m.ToorishinnKindX[i] = 1 + i % 2;
    }
    for (int i = 0; i < ToorishinnCountY; ++i) {
      m.ToorishinnY[i] = 0.25 * i;
      m.ToorishinnKindY[i] = 2;
    }
    m.ToorishinnRefX = 7;
    m.ToorishinnRefY = 9;
    // Elements in real plans and in undo slots, every kind.
    test::AddHashira(*d, 0, 0, 3, 4);
    test::AddKabe(*d, 1, 2, 3, 4, 5, 4).braceKind = 6;
    // Slot 17 receives a floor rectangle, so a slot beyond the three plans holds elements too.
    test::AddYukaRect(*d, 17, 1, 0, 0, 2, 2, 5);
    // Any storey still empty gets a count of 1 to 3, so every slot and storey of every kind has a
    // nonzero count for the reset to clear.
    ForEachElementTable(m, [](auto& table) {
      for (int slot = 0; slot < PlanSlotCount; ++slot)
        for (int st = 0; st < StoreyCount; ++st)
          if (table.count[slot][st] == 0) table.count[slot][st] = 1 + (slot + st) % 3;
    });
    for (int p = 0; p < PlanCount; ++p) {
      // Plan 1 differs from the others, so the before-load mode can be seen to keep TopStorey plan
      // by plan.
      m.TopStorey[p] = p == 1 ? 0 : 2;
      m.Koyaura[p] = 1;
      m.Omosa[p] = 2;
      m.PlanSpare[p] = 5;
      m.JuuryouChoice[p][4] = 2;
      m.PlanMenseki[4][p] = 88.5;
      m.Kaidaka[p][1] = 3.3;
    }

    // Settings that modes 0 and 1 reset.
    s.Kaiteiban = 1;
    s.ShindanHou = 2;
    s.HitsuyouHouhou = 0;
    s.BalanceMode = 1;
    s.Kouhou = 1;
    s.KaikouMode = 1;
    s.ModeSpare = 4;
    s.OptionKaberyou = 0;
    s.ManualYukamenFlag = 1;
    s.YukamenManual[2][1] = 45.5;
    s.YukamenRegionManual[3][0][2] = 12.25;
    s.ShinRekkado = 85;
    s.HikinukiMethod = 1;
    s.RyoutanKokujiMode = 1;
    s.KaishuRekkaMode = 1;
    s.SujikaiDirMode = 1;
    s.NanameKabeMode = 1;
    s.HenshinOptions = 21;
    s.GeyaMode = 0;
    s.ChokkaOption = 1;
    s.JushinMode = 0;
    s.ToushiMode = 1;
    s.KijunTairyokuMode = 1;
    s.KabeBairitsuMode = 1;
    s.YuukaikouMode = 1;
    s.Teigen2knMode = 1;
    // These view flags are not part of Settings, so the memcmp misses them; modes 0 and 1 must set
    // the Show flags and ClosePairWarn to 1 and SnowCase to 0.
    v.ShowKaishuChuui = v.ShowOuka = v.ShowYouso = v.ShowKabeTairyoku = 0;
    v.ShowTeigenchi = v.ShowHashiraN = v.ShowKaishu = v.ShowTakaiKabe = 0;
    v.ClosePairWarn = 0;
    v.SnowCase = 1;

    // Settings that no mode resets.
    s.OptionKenshouhou = 0;
    s.MukaikouMode = 0;
    s.Houhou2HashiraMode = 2;
    s.SnowLoad = 0.39;
    s.ChiikiZ = 0.8;
    s.Youto = 3;
    CopyText(s.YoutoSonota, u"倉庫");
    CopyText(s.TatemonoMei, u"山田");
    CopyText(s.Sekkeisha, u"接合部Ⅱ～");
    s.UnitLoadTable[0][1] = 777;
    s.KisoKeishiki = 2;
    s.KisoClass = 0;
    s.Jiban[1] = 1;
    s.RekkaInput.Gaiheki = 1;
    s.RekkaExistKaishu[0] = 7;
    s.RekkaPointsKaishu[1] = 7;
    s.RekkaSums[2] = 40;
    s.RekkaFactor = 0.75;
    s.RekkaFactorKaishu = 0.9;
    s.ToorishinnNameBase = 3;
    // Reset in every mode.
    for (int i = 0; i < RekkaItemCount; ++i) {
      s.RekkaExist[i] = 9;
      s.RekkaPoints[i] = 3;
    }

    // Edited table entries show that the reset leaves even changed tables alone.
    d->tables.SetsuTable[20].Ta = 12.5;
    CopyText(d->tables.MenzaiTable[40].name, u"自作面材");

    // Undo ring, selection, input mode, preview pages and flags all get values the reset must
    // replace, except GaiyouMustOk, which must survive.
    v.UndoPos = 4;
    for (auto& mark : v.UndoMarks) mark = 3;
    for (auto& plan : v.UndoPlan) plan = 2;
    for (auto& held : v.UndoHasPlanValues) held = 1;
    for (auto& plan : v.UndoValuesPlan) plan = 1;
    for (auto& values : v.UndoPlanValues) values.TopStorey = 2;
    v.PlanMode = 2;
    v.EditStorey = 2;
    v.DataModified = 1;
    v.ScaleValue = 100;
    v.SheetScale = 40;
    v.InputMode = 3;
    v.AreaShapeTri = 1;
    v.YukaInput.specCode = 7;
    v.YukaShiyouSpec = 3;
    v.YukaShiyouHiuchi = 2;
    v.KisoKind = 0;
    v.SenStyle = 4;
    v.SenColor = 0x00ff00;
    for (auto& page : v.PreviewPage) page = 5;
    for (auto& count : v.PreviewPageCount) count = 6;
    v.GaiyouMustOk = 1;

    // Byte copies, padding included, so the later memcmp of whole structures compares like with
    // like.
    std::memcpy(&settingsBefore, &s, sizeof s);
    std::memcpy(tablesBefore.get(), &d->tables, sizeof d->tables);
  }

  std::unique_ptr<Document> d;
  Settings settingsBefore;
  // Allocated with the fixture; SetUp only writes into it.
  std::unique_ptr<SpecTables> tablesBefore = std::make_unique<SpecTables>();
};

TEST_P(ResetModes, EveryModeResetsGridElementsUndoAndSelection) {
  const int mode = GetParam();
  // The first wall of slot 1, storey 2 is saved to show that the reset zeroes counts but leaves
  // record bytes.
  const KabeRec wallBefore = d->model.Kabe.rec[1][2][0];
  ResetDocument(*d, mode);
  const Model& m = d->model;
  const ViewState& v = d->view;

  // Grid on the module in force (1.0 m), which itself is kept.
  EXPECT_DOUBLE_EQ(m.ModuleSize, 1.0);
  for (int i = 0; i < ToorishinnCountX; ++i) {
    ASSERT_DOUBLE_EQ(m.ToorishinnX[i], i * 1.0) << i;
    ASSERT_EQ(m.ToorishinnKindX[i], 0) << i;
  }
  for (int i = 0; i < ToorishinnCountY; ++i) {
    ASSERT_DOUBLE_EQ(m.ToorishinnY[i], i * 1.0) << i;
    ASSERT_EQ(m.ToorishinnKindY[i], 0) << i;
  }
  EXPECT_EQ(m.ToorishinnRefX, 50);
  EXPECT_EQ(m.ToorishinnRefY, 50);
  EXPECT_EQ(v.ScaleValue, 75);
  EXPECT_EQ(v.SheetScale, 53);

  // No element of any kind in any slot or storey; the records stay.
  int tables = 0;
  ForEachElementTable(m, [&](const auto& table) {
    ++tables;
    for (int slot = 0; slot < PlanSlotCount; ++slot)
      for (int st = 0; st < StoreyCount; ++st) ASSERT_EQ(table.Count(slot, st), 0);
  });
  EXPECT_EQ(tables, ElementKindCount);
  EXPECT_EQ(std::memcmp(&m.Kabe.rec[1][2][0], &wallBefore, sizeof wallBefore), 0);

  // Undo ring emptied, selection and input mode back to their start.
  EXPECT_EQ(v.UndoPos, 0);
  for (int mark : v.UndoMarks) EXPECT_EQ(mark, -1);
  // The snapshots' plans and plan data belong to the run, not to a house.
  for (int pos = 0; pos < UndoRingSize; ++pos) {
    EXPECT_EQ(v.UndoPlan[pos], 0);
    EXPECT_EQ(v.UndoHasPlanValues[pos], 0);
    EXPECT_EQ(v.UndoValuesPlan[pos], 0);
    EXPECT_EQ(v.UndoPlanValues[pos], PlanValues{});
  }
  EXPECT_EQ(v.PlanMode, 0);
  EXPECT_EQ(v.EditStorey, 0);
  EXPECT_EQ(v.InputMode, -1);
  EXPECT_EQ(v.AreaShapeTri, 0);
  EXPECT_EQ(v.YukaInput.specCode, 0);
  EXPECT_EQ(v.YukaShiyouSpec, 12);
  EXPECT_EQ(v.YukaShiyouHiuchi, 0);
  EXPECT_EQ(v.KisoKind, 1);
  EXPECT_EQ(v.SenStyle, 0);
  EXPECT_EQ(v.SenColor, 0);
  for (int page : v.PreviewPage) EXPECT_EQ(page, 1);
  for (int count : v.PreviewPageCount) EXPECT_EQ(count, 1);
  EXPECT_EQ(v.DataModified, 0);
  // The overview's must-OK flag belongs to the callers.
  EXPECT_EQ(v.GaiyouMustOk, 1);

  // Deterioration work values.
  const int exist[RekkaItemCount] = {2, 2, 2, 4, 0, 0, 0, 0, 2, 2, 2, 1, 2};
  for (int i = 0; i < RekkaItemCount; ++i) {
    EXPECT_EQ(d->settings.RekkaExist[i], exist[i]) << i;
    EXPECT_EQ(d->settings.RekkaPoints[i], 0) << i;
  }

  // Per-plan data and the tables are never reset.
  for (int p = 0; p < PlanCount; ++p) {
    EXPECT_EQ(m.Koyaura[p], 1);
    EXPECT_EQ(m.Omosa[p], 2);
    EXPECT_EQ(m.PlanSpare[p], 5);
    EXPECT_EQ(m.JuuryouChoice[p][4], 2);
    EXPECT_DOUBLE_EQ(m.PlanMenseki[4][p], 88.5);
    EXPECT_DOUBLE_EQ(m.Kaidaka[p][1], 3.3);
  }
  EXPECT_EQ(std::memcmp(&d->tables, tablesBefore.get(), sizeof d->tables), 0);
}

// Settings are first checked as one block against an expected copy, then the values a user sees
// are spelled out for each mode.
TEST_P(ResetModes, SettingsAreResetExactlyAsListed) {
  const int mode = GetParam();
  ResetDocument(*d, mode);
  const Settings& s = d->settings;
  const ViewState& v = d->view;

  // What the reset must leave, field by field, built from the state before.
  auto expected = std::make_unique<Settings>();
  std::memcpy(expected.get(), &settingsBefore, sizeof settingsBefore);
  const int exist[RekkaItemCount] = {2, 2, 2, 4, 0, 0, 0, 0, 2, 2, 2, 1, 2};
  for (int i = 0; i < RekkaItemCount; ++i) {
    expected->RekkaExist[i] = exist[i];
    expected->RekkaPoints[i] = 0;
  }
  // Only ResetStartup and ResetNew set these mode settings back; ResetBeforeLoad keeps them as
  // they were.
  if (mode != ResetBeforeLoad) {
    Settings& e = *expected;
    e.Kaiteiban = 0;
    e.ShindanHou = 1;
    e.HitsuyouHouhou = 2;
    e.BalanceMode = 0;
    e.Kouhou = 0;
    e.KaikouMode = 0;
    e.ModeSpare = 0;
    e.OptionKaberyou = 1;
    e.ManualYukamenFlag = 0;
    e.YukamenManual[2][1] = 0.0;
    e.YukamenRegionManual[3][0][2] = 0.0;
    e.ShinRekkado = 100;
    e.HikinukiMethod = 0;
    e.RyoutanKokujiMode = 0;
    e.KaishuRekkaMode = 0;
    e.SujikaiDirMode = 0;
    e.NanameKabeMode = 0;
    e.HenshinOptions = 1;
    e.GeyaMode = 1;
    e.ChokkaOption = 0;
    e.JushinMode = 1;
    e.ToushiMode = 0;
    e.KijunTairyokuMode = 0;
    e.KabeBairitsuMode = 0;
    e.YuukaikouMode = 0;
    e.Teigen2knMode = 0;
  }
  EXPECT_EQ(std::memcmp(&s, expected.get(), sizeof s), 0)
      << "a setting was reset that must be kept, or kept that must be reset";

  // The same, spelled out for the values a user notices.
  if (mode == ResetBeforeLoad) {
    EXPECT_EQ(s.ShindanHou, 2);
    EXPECT_EQ(s.ShinRekkado, 85);
    EXPECT_DOUBLE_EQ(s.YukamenManual[2][1], 45.5);
    EXPECT_EQ(v.SnowCase, 1);
    EXPECT_EQ(v.ClosePairWarn, 0);
    EXPECT_EQ(v.ShowTakaiKabe, 0);
    EXPECT_EQ(d->model.TopStorey[0], 2);
    EXPECT_EQ(d->model.TopStorey[1], 0);
  } else {
    // 精密診断法１ with 必要耐力表, 劣化度 100, whatever the house used.
    EXPECT_EQ(s.ShindanHou, 1);
    EXPECT_EQ(s.HitsuyouHouhou, 2);
    EXPECT_EQ(s.ShinRekkado, 100);
    EXPECT_DOUBLE_EQ(s.YukamenManual[2][1], 0.0);
    EXPECT_DOUBLE_EQ(s.YukamenRegionManual[3][0][2], 0.0);
    EXPECT_EQ(v.SnowCase, 0);
    EXPECT_EQ(v.ClosePairWarn, 1);
    for (int flag : {v.ShowKaishuChuui, v.ShowOuka, v.ShowYouso, v.ShowKabeTairyoku,
                     v.ShowTeigenchi, v.ShowHashiraN, v.ShowKaishu, v.ShowTakaiKabe})
      EXPECT_EQ(flag, 1);
    // Modes 0 and 1 put TopStorey back to 1 in each plan.
    for (int p = 0; p < PlanCount; ++p) EXPECT_EQ(d->model.TopStorey[p], 1);
  }
  // Kept by every mode: loads, region, snow, texts, the two options.
  EXPECT_DOUBLE_EQ(s.UnitLoadTable[0][1], 777.0);
  EXPECT_DOUBLE_EQ(s.ChiikiZ, 0.8);
  EXPECT_DOUBLE_EQ(s.SnowLoad, 0.39);
  EXPECT_EQ(TextOf(s.Sekkeisha), u"接合部Ⅱ～");
  EXPECT_EQ(TextOf(s.TatemonoMei), u"山田");
  EXPECT_EQ(s.MukaikouMode, 0);
  EXPECT_EQ(s.Houhou2HashiraMode, 2);
  EXPECT_EQ(s.OptionKenshouhou, 0);
  EXPECT_DOUBLE_EQ(s.RekkaFactor, 0.75);
  EXPECT_EQ(s.KisoClass, 0);
}

// Runs each ResetModes test once per mode, naming the cases Startup, New and BeforeLoad; any value
// other than the first two gets the last name.
INSTANTIATE_TEST_SUITE_P(AllModes, ResetModes,
                         ::testing::Values(ResetStartup, ResetNew, ResetBeforeLoad),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(info.param == ResetStartup ? "Startup"
                                              : info.param == ResetNew   ? "New"
                                                                         : "BeforeLoad");
                         });

// Equal arguments return that value, and negative values compare as signed.
TEST(MinMaxInt, PickTheSmallerAndTheLarger) {
  EXPECT_EQ(MinInt(3, 5), 3);
  EXPECT_EQ(MinInt(5, 3), 3);
  EXPECT_EQ(MinInt(-2, -2), -2);
  EXPECT_EQ(MaxInt(3, 5), 5);
  EXPECT_EQ(MaxInt(5, 3), 5);
  EXPECT_EQ(MaxInt(-7, -9), -7);
}

}  // namespace
}  // namespace vk
