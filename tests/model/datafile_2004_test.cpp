// The 2004 diagnosis file (".ty0"): fixture files written field by field
// at the layout's offsets load with the grid moved to line 50, the old
// wall and floor codes translated and the settings the layout implies;
// records start from zero; damaged files change nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "model/datafile.h"
#include "model/datafile_older.h"
#include "model/text.h"
#include "support/full_house.h"
#include "support/old_layouts.h"
#include "support/recording_ui.h"
#include "support/round_trip_check.h"

namespace vk {
namespace {

using test::OldElements;
using test::RecordingUi;

std::span<const uint8_t> Body(const std::vector<uint8_t>& file) {
  return std::span<const uint8_t>(file).subspan(kMagicSize);
}

std::string U8(std::u16string_view s) { return Utf8FromU16(s); }

// The house whose settings a fixture file carries: distinct values that
// fit the old fields.
std::unique_ptr<Document> SettingsHouse() {
  auto d = NewDocument();
  test::FillFullHouse(*d, 0);
  test::FitTextsToYta(*d, true);  // texts of at most 80 bytes, dates of 10
  for (int p = 0; p < PlanCount; ++p) d->model.TopStorey[p] = 2 - p;
  d->settings.Jiban[0] = 2;
  return d;
}

// The house in memory before a load.
std::unique_ptr<Document> HouseInMemory() {
  auto d = NewDocument();
  test::FillFullHouse(*d, 3);
  d->settings.HitsuyouHouhou = 0;
  d->settings.BalanceMode = 1;
  d->settings.Kouhou = 1;
  d->settings.KaikouMode = 1;
  d->settings.Jiban[1] = 1;
  d->settings.Konkouzou = 2;
  d->settings.Kaiteiban = 1;
  d->model.Koyaura[1] = 1;
  d->model.Koyaura[2] = 1;
  d->model.ModuleSize = 1.0;  // the module the reset puts lines 0..49 on
  d->view.PlanMode = 2;
  d->view.UndoPos = 3;
  return d;
}

TEST(Datafile2004, TheFixtureFieldsLieWhereTheLayoutPutsThem) {
  auto house = SettingsHouse();
  test::FieldOffsets at;
  const std::vector<uint8_t> file =
      test::BuildTy0File(*house, test::SmallOldGrid(), OldElements{}, &at);
  const std::pair<const char*, size_t> expected[] = {
      {"ShiAddr", 4},         {"ShiName", 85},       {"ShiTel", 166},       {"YoutoSonota", 200},
      {"ShozaAddr", 642},     {"TopStorey", 723},    {"Omosa", 1233},       {"ShunkouDate", 1287},
      {"ShunkouMonth", 1331}, {"ShunkouSpare", 1375}, {"ShunkouFumei", 1419},
      {"ZouchikuFlag", 1443}, {"PlanMenseki", 1467}, {"Youto", 1722},       {"ChiikiZ", 1734},
      {"SnowLoad", 1768},     {"Jiban", 2271},       {"KisoKeishiki", 2704}, {"KisoMemo", 2722},
      {"HibiGenin", 2884},    {"HibiGeninText", 2900}, {"YukaZai", 2981},   {"YaneShiage", 3068},
      {"Yane", 3149},         {"YaneBasho", 3155},   {"Toi", 3317},         {"GaiShitaji", 3328},
      {"Gaiheki", 3490},      {"GaiBasho", 3496},    {"Roshutsu", 3658},    {"BalZai", 3676},
      {"BalHaisui", 3757},    {"NaiShitaji", 3763},  {"Naiheki", 3925},     {"NaiBasho", 3931},
      {"YokuText", 4012},     {"YokuShiage", 4093},  {"YokuTile", 4105},    {"Yukamen", 4116},
      {"Koyaura", 4127},      {"Yukashita", 4479},   {"GridX", 8890},       {"GridY", 10590},
      {"KindX", 12290},       {"KindY", 12890},      {"Module", 13490},     {"Counts", 13507},
      {"Lines", 13921},       {"Tail", 13921},       {"End", 17280},
  };
  for (const auto& [name, offset] : expected) EXPECT_EQ(at.at(name), offset) << name;
  EXPECT_EQ(file.size(), 17280u);
  EXPECT_EQ(ty0::kEmptyFileSize, 17280);
}

// ---- The small fixture ----------------------------------------------------------

class Ty0Small : public ::testing::Test {
 protected:
  void SetUp() override {
    house_ = SettingsHouse();
    file_ = test::BuildTy0File(*house_, test::SmallOldGrid(), test::SmallTy0Elements());
    d_ = HouseInMemory();
    before_ = NewDocument();
    *before_ = *d_;
    RecordingUi ui;
    std::string magic;
    ASSERT_TRUE(LoadHouseBytes(file_, "HOUSE.TY0", *d_, ui, &magic));
    EXPECT_EQ(magic, "yt8");
    EXPECT_TRUE(ui.messages.empty());
  }
  std::unique_ptr<Document> house_, d_, before_;
  std::vector<uint8_t> file_;
};

TEST_F(Ty0Small, TheOldGridSitsOnLines50To149) {
  const Model& m = d_->model;
  // Old line j at 0.91 j m becomes line j + 50 at 0.91 j + 45.5 m.
  EXPECT_DOUBLE_EQ(m.ToorishinnX[50], 45.5);
  EXPECT_DOUBLE_EQ(m.ToorishinnX[60], 45.5 + 9.1);
  EXPECT_DOUBLE_EQ(m.ToorishinnY[149], 45.5 + 90.09);  // 0.91 × 99
  // Lines 150..199 continue at the file's module.
  EXPECT_DOUBLE_EQ(m.ToorishinnX[150], m.ToorishinnX[149] + 0.91);
  EXPECT_NEAR(m.ToorishinnY[199], 45.5 + 90.09 + 50 * 0.91, 1e-9);
  // Lines 0..49 keep the reset's positions at the module before the load
  // (1.0 m), so line 49 sits at 49 m, beyond line 50: as the layout has it.
  EXPECT_DOUBLE_EQ(m.ToorishinnX[0], 0.0);
  EXPECT_DOUBLE_EQ(m.ToorishinnX[49], 49.0);
  EXPECT_DOUBLE_EQ(m.ModuleSize, 0.91);
  // Kinds: old line j has j mod 3 in X and (j + 1) mod 3 in Y; the rest 0.
  EXPECT_EQ(m.ToorishinnKindX[50 + 4], 1);
  EXPECT_EQ(m.ToorishinnKindY[50 + 4], 2);
  EXPECT_EQ(m.ToorishinnKindX[49], 0);
  EXPECT_EQ(m.ToorishinnKindY[150], 0);
}

TEST_F(Ty0Small, ElementsAreShiftedAndTranslated) {
  const Model& m = d_->model;
  // Column 12, 7, 2, 5: node (62, 57), 通し柱(1-2), hardware row 5, the
  // defaults for what the layout lacks.
  ASSERT_EQ(m.Hashira.count[0][0], 1);
  const HashiraRec& c = m.Hashira.rec[0][0][0];
  EXPECT_EQ(c.x, 62);
  EXPECT_EQ(c.y, 57);
  EXPECT_EQ(c.kind, 2);
  EXPECT_EQ(c.setsu, 5);
  EXPECT_EQ(c.corner, 0);
  EXPECT_EQ(c.species, 0);
  EXPECT_EQ(c.sectionX, 0);
  EXPECT_EQ(c.sectionY, 0);
  EXPECT_EQ(c.deterioration, 2);

  // Wall 10,10 – 12,10, opening 1, brace/mud 139, facings 24 and 25,
  // packed 37: 139 = 1 × 128 + 11: brace code 11 → list position 3, たすき,
  // 規定; mud 1. Facing 24 → row 2 直張り, 25 → row 2 胴縁. 37 = 2 × 16 + 5:
  // fitting 2, 5 = 0b0101: inside/outside flipped, wing code 1: the end
  // wing takes half the length, (56.42 − 54.6) / 2 = 0.91 m.
  ASSERT_EQ(m.Kabe.count[0][0], 1);
  const KabeRec& w = m.Kabe.rec[0][0][0];
  EXPECT_EQ(w.x1, 60);
  EXPECT_EQ(w.y1, 60);
  EXPECT_EQ(w.x2, 62);
  EXPECT_EQ(w.y2, 60);
  EXPECT_EQ(w.opening, 1);
  EXPECT_EQ(w.braceKind, 3);
  EXPECT_EQ(w.braceCross, 1);
  EXPECT_EQ(w.braceEnd, 3);
  EXPECT_EQ(w.mudRow, 1);
  EXPECT_EQ(w.facingRowA, 2);
  EXPECT_EQ(w.facingRowB, 2);
  EXPECT_EQ(w.furringA, 0);
  EXPECT_EQ(w.furringB, 1);
  EXPECT_EQ(w.fitting, 2);
  EXPECT_EQ(w.flipInOut, 1);
  EXPECT_EQ(w.flipSide, 0);
  EXPECT_DOUBLE_EQ(w.wingStart, 0.0);
  EXPECT_NEAR(w.wingEnd, 0.91, 1e-9);
  EXPECT_EQ(w.deterioration, 2);
  EXPECT_EQ(w.noStrength, 0);
  EXPECT_EQ(w.height, 0.0);

  // Second wall 0,0 – 0,2 on 2F of 改修案１: brace/mud 7 → position 2,
  // たすき, くぎ打; facings 46 → row 15, 56 → row 27 胴縁; packed 0x1B =
  // 1 × 16 + 11: fitting 1, 11 = 0b1011: side flipped, wing code 3: both
  // wings a quarter of 1.82 m.
  ASSERT_EQ(m.Kabe.count[1][1], 1);
  const KabeRec& w2 = m.Kabe.rec[1][1][0];
  EXPECT_EQ(w2.braceKind, 2);
  EXPECT_EQ(w2.braceCross, 1);
  EXPECT_EQ(w2.braceEnd, 0);
  EXPECT_EQ(w2.mudRow, 0);
  EXPECT_EQ(w2.facingRowA, 15);
  EXPECT_EQ(w2.facingRowB, 27);
  EXPECT_EQ(w2.furringA, 0);
  EXPECT_EQ(w2.furringB, 1);
  EXPECT_EQ(w2.fitting, 1);
  EXPECT_EQ(w2.flipInOut, 0);
  EXPECT_EQ(w2.flipSide, 1);
  EXPECT_NEAR(w2.wingStart, 0.455, 1e-9);
  EXPECT_NEAR(w2.wingEnd, 0.455, 1e-9);

  ASSERT_EQ(m.YukaRect.count[0][1], 1);
  EXPECT_EQ(m.YukaRect.rec[0][1][0].x2, 60);
  EXPECT_EQ(m.YukaRect.rec[0][1][0].specCode, 3);
  EXPECT_EQ(m.YukaRect.rec[0][1][0].weightClass, 0);
  ASSERT_EQ(m.YukaTri.count[2][0], 1);
  EXPECT_EQ(m.YukaTri.rec[2][0][0].y3, 60);
  EXPECT_EQ(m.YukaTri.rec[2][0][0].specCode, 4);
  // A heavy roof is of the heavy class, as the current layout loads it.
  EXPECT_EQ(m.YukaTri.rec[2][0][0].weightClass, 1);
  // Floor codes: 5 stays, 1 becomes 7 × 32 + 9 = 233.
  ASSERT_EQ(m.YukaShiyouRect.count[0][1], 1);
  EXPECT_EQ(m.YukaShiyouRect.rec[0][1][0].code, 5);
  ASSERT_EQ(m.YukaShiyouTri.count[0][1], 1);
  EXPECT_EQ(m.YukaShiyouTri.rec[0][1][0].code, 233);
  EXPECT_EQ(m.YukaShiyouTri.rec[0][1][0].x3, 51);
  // The first word of the text field, its leading blanks skipped.
  ASSERT_EQ(m.Moji.count[1][0], 1);
  EXPECT_EQ(U8(TextOf(m.Moji.rec[1][0][0].text)), "居間");
  EXPECT_EQ(m.Moji.rec[1][0][0].x1, 53);
  ASSERT_EQ(m.Kiso.count[0][0], 1);
  EXPECT_EQ(m.Kiso.rec[0][0][0].kind, 2);
  ASSERT_EQ(m.Sen.count[2][2], 1);
  const SenRec& l = m.Sen.rec[2][2][0];
  EXPECT_EQ(l.x2, 70);
  EXPECT_EQ(l.style, 3);
  EXPECT_EQ(l.color, 255);
  EXPECT_EQ(l.dx1, 0.0);

  // Kinds the layout does not hold.
  for (int p = 0; p < PlanCount; ++p)
    for (int s = 0; s < StoreyCount; ++s) {
      EXPECT_EQ(m.Yagiri.count[p][s], 0);
      EXPECT_EQ(m.SpareLineA.count[p][s], 0);
      EXPECT_EQ(m.SpareLineB.count[p][s], 0);
    }
  EXPECT_EQ(m.Hashira.count[1][0], 0);
}

TEST_F(Ty0Small, SettingsAreTakenOrKeptAsTheLayoutSays) {
  const Settings& e = house_->settings;
  const Settings& a = d_->settings;
  const Settings& b = before_->settings;
  // Implied by the layout.
  EXPECT_EQ(a.Kaiteiban, 0);
  EXPECT_EQ(a.ShindanHou, 2);
  EXPECT_EQ(a.Konkouzou, 0);
  EXPECT_EQ(d_->view.PlanMode, 0);
  // Held by the file.
  for (auto f : {&Settings::ShiAddr, &Settings::ShiName, &Settings::ShozaAddr, &Settings::KisoMemo,
                 &Settings::HibiKasho, &Settings::HibiGeninText})
    EXPECT_EQ(U8(TextOf(a.*f)), U8(TextOf(e.*f)));
  EXPECT_EQ(U8(TextOf(a.ShiTel)), U8(TextOf(e.ShiTel)));
  EXPECT_EQ(U8(TextOf(a.YoutoSonota)), U8(TextOf(e.YoutoSonota)));
  for (auto f : {&RekkaTextRec::YaneShiage, &RekkaTextRec::YaneBasho, &RekkaTextRec::YaneJoukyou,
                 &RekkaTextRec::GaiShitaji, &RekkaTextRec::GaiShiage, &RekkaTextRec::GaiBasho,
                 &RekkaTextRec::GaiJoukyou, &RekkaTextRec::BalZai, &RekkaTextRec::NaiShitaji,
                 &RekkaTextRec::NaiShiage, &RekkaTextRec::NaiBasho, &RekkaTextRec::YokuText})
    EXPECT_EQ(U8(TextOf(a.RekkaText.*f)), U8(TextOf(e.RekkaText.*f)));
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(U8(TextOf(a.ShunkouDate[i])), U8(TextOf(e.ShunkouDate[i])));
    EXPECT_EQ(U8(TextOf(a.ShunkouMonth[i])), U8(TextOf(e.ShunkouMonth[i])));
    EXPECT_EQ(U8(TextOf(a.ShunkouSpare[i])), U8(TextOf(e.ShunkouSpare[i])));
    EXPECT_EQ(a.ShunkouFumei[i], e.ShunkouFumei[i]);
    EXPECT_EQ(a.ZouchikuFlag[i], e.ZouchikuFlag[i]);
  }
  for (auto f : {&Settings::Youto, &Settings::KisoKeishiki, &Settings::KisoKiretsu,
                 &Settings::KisoAshigatame, &Settings::YukaZai, &Settings::YukaHiuchi})
    EXPECT_EQ(a.*f, e.*f);
  for (auto f : {&RekkaInputRec::Yane, &RekkaInputRec::Toi, &RekkaInputRec::Tatedoi,
                 &RekkaInputRec::Gaiheki, &RekkaInputRec::Roshutsu, &RekkaInputRec::Balcony,
                 &RekkaInputRec::BalTesuri, &RekkaInputRec::BalHaisui, &RekkaInputRec::Naiheki,
                 &RekkaInputRec::YokuShiage, &RekkaInputRec::Yoku, &RekkaInputRec::YokuTile,
                 &RekkaInputRec::YokuOther, &RekkaInputRec::Yukamen, &RekkaInputRec::Rouka,
                 &RekkaInputRec::Yukashita})
    EXPECT_EQ(a.RekkaInput.*f, e.RekkaInput.*f);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(a.HibiGenin[i], e.HibiGenin[i]);
  EXPECT_EQ(a.ChiikiZ, e.ChiikiZ);
  EXPECT_EQ(a.SnowLoad, e.SnowLoad);
  EXPECT_EQ(a.Jiban[0], 2);
  const Model& m = d_->model;
  for (int p = 0; p < PlanCount; ++p) {
    EXPECT_EQ(m.TopStorey[p], 2 - p);
    EXPECT_EQ(m.Omosa[p], house_->model.Omosa[p]);
    for (int item = 0; item < 5; ++item)
      EXPECT_EQ(m.PlanMenseki[item][p], house_->model.PlanMenseki[item][p]);
  }
  EXPECT_EQ(m.Koyaura[0], house_->model.Koyaura[0]);

  // Not in the layout: kept.
  EXPECT_EQ(m.Koyaura[1], 1);
  EXPECT_EQ(m.Koyaura[2], 1);
  EXPECT_EQ(a.Jiban[1], 1);
  EXPECT_EQ(a.HitsuyouHouhou, 0);
  EXPECT_EQ(a.BalanceMode, 1);
  EXPECT_EQ(a.Kouhou, 1);
  EXPECT_EQ(a.KaikouMode, 1);
  EXPECT_EQ(a.RekkaInput.BalSetsugou, b.RekkaInput.BalSetsugou);
  EXPECT_EQ(U8(TextOf(a.ShoAddr)), U8(TextOf(b.ShoAddr)));
  EXPECT_EQ(U8(TextOf(a.TatemonoMei)), U8(TextOf(b.TatemonoMei)));
  EXPECT_EQ(U8(TextOf(a.Sekkeisha)), U8(TextOf(b.Sekkeisha)));
  EXPECT_EQ(a.Gareiji, b.Gareiji);
  EXPECT_EQ(a.KisoKobetsu, b.KisoKobetsu);
  EXPECT_EQ(a.Fukinuke, b.Fukinuke);
  for (int p = 0; p < PlanCount; ++p)
    for (int s = 0; s < StoreyCount; ++s) EXPECT_EQ(m.Kaidaka[p][s], before_->model.Kaidaka[p][s]);
  EXPECT_EQ(0, std::memcmp(&d_->tables, &before_->tables, sizeof d_->tables));
}

// ---- Walls, one line each ---------------------------------------------------------

// Loads a .ty0 file of one wall on 1F of 現況 and returns it.
KabeRec LoadWall(std::vector<int32_t> line) {
  OldElements e;
  e.Add(EK_Kabe, 0, 0, std::move(line));
  auto house = NewDocument();
  const std::vector<uint8_t> file = test::BuildTy0File(*house, test::SmallOldGrid(), e);
  auto d = NewDocument();
  RecordingUi ui;
  EXPECT_TRUE(LoadDataFile2004Shindan(*d, Body(file), ui));
  EXPECT_EQ(d->model.Kabe.count[0][0], 1);
  return d->model.Kabe.rec[0][0][0];
}

TEST(Datafile2004, WallCodesAreTranslatedByTheirTables) {
  struct Case {
    int32_t braceMud, facingA, facingB;
    int braceKind, braceCross, braceEnd, mudRow, facingRowA, facingRowB, furringA, furringB;
  } cases[] = {
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1},       // 不明, facing 1 row 1 胴縁
      {6, 28, 29, 2, 0, 0, 0, 7, 7, 0, 1},     // 鉄筋
      {12 + 5 * 128, 30, 31, 4, 0, 0, 5, 10, 10, 0, 1},
      {15, 32, 33, 4, 1, 3, 0, 12, 12, 0, 1},  // 15: たすき, 規定
      {18, 36, 37, 5, 0, 3, 0, 11, 11, 0, 1},
      {23, 42, 43, 6, 1, 3, 0, 13, 13, 0, 1},
      {22, 44, 45, 6, 0, 3, 0, 14, 14, 0, 1},
      {2, 47, 48, 0, 0, 0, 0, 16, 16, 0, 1},   // codes 2..5 are not listed
      {24, 49, 50, 0, 0, 0, 0, 26, 26, 0, 1},  // nor brace codes beyond 23
      {59, 51, 52, 0, 0, 0, 0, 27, 27, 0, 1},
      {6 * 128, 53, 54, 0, 0, 0, 0, 6, 6, 0, 0},  // mud codes 6..59 give 0
      {3, 55, 56, 0, 0, 0, 0, 27, 27, 0, 1},
      // Outside the 60-entry tables: 0.
      {60, 60, 99999, 0, 0, 0, 0, 0, 0, 0, 0},
      {127 + 60 * 128, -1, -9999, 0, 0, 0, 0, 0, 0, 0, 0},
      {99999, 59, 2, 0, 0, 0, 0, 0, 0, 0, 0},  // 99999 = 781 × 128 + 31
      {-139, 34, 35, 0, 0, 0, 0, 0, 0, 0, 0},  // remainder and quotient negative
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.braceMud);
    const KabeRec w = LoadWall({1, 1, 3, 1, 0, c.braceMud, c.facingA, c.facingB, 0, 0, 0});
    EXPECT_EQ(w.braceKind, c.braceKind);
    EXPECT_EQ(w.braceCross, c.braceCross);
    EXPECT_EQ(w.braceEnd, c.braceEnd);
    EXPECT_EQ(w.mudRow, c.mudRow);
    EXPECT_EQ(w.facingRowA, c.facingRowA);
    EXPECT_EQ(w.facingRowB, c.facingRowB);
    EXPECT_EQ(w.furringA, c.furringA);
    EXPECT_EQ(w.furringB, c.furringB);
  }
}

TEST(Datafile2004, WingWallsShareTheWallsLengthByTheirCode) {
  // The wall from old node (1, 1) to (3, 1) is 1.82 m long on the grid of
  // 0.91 m; from (1, 1) to (4, 5) it is √(2.73² + 3.64²) = 4.55 m. A wing
  // is kept to the millimetre, as the house's own file keeps it: a
  // quarter of 4.55 m, 1.1375 m, is 1.138 m.
  struct Case {
    int32_t x2, y2, packed;
    double wingStart, wingEnd;
    int fitting, flipInOut, flipSide;
  } cases[] = {
      {3, 1, 0, 0.0, 0.0, 0, 0, 0},
      {3, 1, 1, 0.0, 0.91, 0, 0, 0},
      {3, 1, 2, 0.91, 0.0, 0, 0, 0},
      {3, 1, 3, 0.455, 0.455, 0, 0, 0},
      {3, 1, 4 + 8, 0.0, 0.0, 0, 1, 1},
      {4, 5, 11 * 16 + 11, 1.138, 1.138, 11, 0, 1},
      {4, 5, 16 * 9 + 2, 2.275, 0.0, 9, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.packed);
    const KabeRec w = LoadWall({1, 1, c.x2, c.y2, 2, 0, 0, 0, 0, c.packed, 0});
    EXPECT_NEAR(w.wingStart, c.wingStart, 1e-9);
    EXPECT_NEAR(w.wingEnd, c.wingEnd, 1e-9);
    EXPECT_EQ(w.fitting, c.fitting);
    EXPECT_EQ(w.flipInOut, c.flipInOut);
    EXPECT_EQ(w.flipSide, c.flipSide);
    EXPECT_EQ(w.opening, 2);
  }
}

TEST(Datafile2004, FloorCodesAreTranslated) {
  // 0 → spec row 3; 1 → 7 × 32 + 9 = 233; 2 → 9; others as read.
  const std::pair<int32_t, int32_t> cases[] = {{0, 3}, {1, 233}, {2, 9}, {5, 5}, {21, 21},
                                               {14 * 32 + 3, 14 * 32 + 3}};
  for (const auto& [old, code] : cases) {
    OldElements e;
    e.Add(EK_YukaShiyouRect, 1, 2, {0, 0, 1, 1, old});
    e.Add(EK_YukaShiyouTri, 2, 1, {0, 0, 1, 0, 0, 1, old});
    const std::vector<uint8_t> file =
        test::BuildTy0File(*NewDocument(), test::SmallOldGrid(), e);
    auto d = NewDocument();
    RecordingUi ui;
    ASSERT_TRUE(LoadDataFile2004Shindan(*d, Body(file), ui)) << old;
    EXPECT_EQ(d->model.YukaShiyouRect.rec[1][2][0].code, code) << old;
    EXPECT_EQ(d->model.YukaShiyouTri.rec[2][1][0].code, code) << old;
  }
}

TEST(Datafile2004, ATextIsTheFirstWordOfItsField) {
  const std::u16string k15 = u"木造住宅耐震診断改修木造住宅耐";  // 15 kanji, 30 bytes
  const std::pair<std::string, std::u16string> cases[] = {
      {"LDK", u"LDK"},
      {"  \t DK  room", u"DK"},
      {Cp932FromU16(u"居間\t和室"), u"居間"},
      {"", u""},
      {"      ", u""},
      // 30 bytes are the most a word takes: "A" and 15 kanji are 31 bytes,
      // the cut ends on the lead byte of the 15th, which goes with it.
      {Cp932FromU16(k15), k15},
      {std::string("A").append(Cp932FromU16(k15)), u"A" + k15.substr(0, 14)},
      {std::string(30, 'x'), std::u16string(30, u'x')},
  };
  for (const auto& [bytes, text] : cases) {
    SCOPED_TRACE(bytes);
    OldElements e;
    e.Add(EK_Moji, 0, 2, {0, 0, 0, 0}).text = bytes;
    const std::vector<uint8_t> file =
        test::BuildTy0File(*NewDocument(), test::SmallOldGrid(), e);
    auto d = NewDocument();
    RecordingUi ui;
    ASSERT_TRUE(LoadDataFile2004Shindan(*d, Body(file), ui));
    EXPECT_EQ(U8(TextOf(d->model.Moji.rec[0][2][0].text)), U8(text));
  }
}

TEST(Datafile2004, SettingTextsAreCutBeforeALoneLeadByte) {
  auto house = NewDocument();
  test::FieldOffsets at;
  std::vector<uint8_t> file = test::BuildTy0File(*house, test::SmallOldGrid(), {}, &at);
  // ShiTel: 17 bytes without a NUL, the last a lead byte; ShiAddr: 81
  // letters, cut to the 79 its array holds.
  std::memcpy(file.data() + at.at("ShiTel"), "0123456789abcdef\x88", 17);
  std::memset(file.data() + at.at("ShiAddr"), 'a', 81);
  auto d = NewDocument();
  RecordingUi ui;
  ASSERT_TRUE(LoadDataFile2004Shindan(*d, Body(file), ui));
  EXPECT_EQ(U8(TextOf(d->settings.ShiTel)), "0123456789abcdef");
  EXPECT_EQ(U8(TextOf(d->settings.ShiAddr)), std::string(79, 'a'));
}

TEST(Datafile2004, RecordsStartFromZero) {
  // A house of full records read first leaves its records in the staging
  // copy the next load reuses; the fields the 2004 layout does not hold
  // must still come out 0.
  auto full = NewDocument();
  test::FillFullHouse(*full, 2);
  const std::vector<uint8_t> ytc = SaveDataFile(*full);
  const std::vector<uint8_t> ty0 =
      test::BuildTy0File(*NewDocument(), test::SmallOldGrid(), test::SmallTy0Elements());
  auto d = NewDocument();
  RecordingUi ui;
  ASSERT_TRUE(LoadDataFile(*d, Body(ytc), ui));
  ASSERT_TRUE(LoadDataFile2004Shindan(*d, Body(ty0), ui));
  const Model& m = d->model;
  const KabeRec& w = m.Kabe.rec[0][0][0];
  EXPECT_EQ(w.reserved, 0);
  EXPECT_EQ(w.weightClass, 0);
  EXPECT_EQ(w.weight, 0.0);
  EXPECT_EQ(w.braceHeight, 0.0);
  EXPECT_EQ(w.mudHeight, 0.0);
  EXPECT_EQ(w.facingHeightA, 0.0);
  EXPECT_EQ(w.facingHeightB, 0.0);
  EXPECT_EQ(m.Hashira.rec[0][0][0].reserved, 0);
  const YukaRectRec& r = m.YukaRect.rec[0][1][0];
  EXPECT_EQ(r.reserved, 0);
  EXPECT_EQ(r.outside, 0);
  EXPECT_EQ(r.liveLoad, 0.0);
  EXPECT_EQ(r.weightClass, 0);
  EXPECT_EQ(r.deadLoad, 0.0);
  EXPECT_EQ(r.slope, 0.0);
  EXPECT_EQ(r.addedLoad, 0.0);
  const YukaTriRec& t = m.YukaTri.rec[2][0][0];
  EXPECT_EQ(t.weightClass, 1);  // a heavy roof (code 4)
  EXPECT_EQ(t.outside, 0);
  EXPECT_EQ(t.liveLoad, 0.0);
  EXPECT_EQ(t.addedLoad, 0.0);
  EXPECT_EQ(m.YukaShiyouRect.rec[0][1][0].reserved, 0);
  EXPECT_EQ(m.Moji.rec[1][0][0].reserved, 0);
  EXPECT_EQ(m.Kiso.rec[0][0][0].reserved, 0);
  const SenRec& l = m.Sen.rec[2][2][0];
  EXPECT_EQ(l.reserved, 0);
  EXPECT_EQ(l.dx1, 0.0);
  EXPECT_EQ(l.dy2, 0.0);
  // The whole record, padding included, is what a zeroed record filled
  // with the file's values gives.
  auto zero = test::ZeroRecord<YukaRectRec>();
  zero.x1 = 50, zero.y1 = 50, zero.x2 = 60, zero.y2 = 60, zero.specCode = 3;
  EXPECT_EQ(0, std::memcmp(&r, &zero, sizeof zero));
}

// ---- Damaged files -----------------------------------------------------------------

void ExpectDamaged(const RecordingUi& ui) {
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "読込ファイルエラー");
  // Then what is wrong, on a line of its own.
  const std::string damaged = "データが異常です。\n\n読み込みを中止します。\n\n";
  EXPECT_TRUE(ui.messages[0].text.starts_with(damaged)) << ui.messages[0].text;
  EXPECT_GT(ui.messages[0].text.size(), damaged.size() + 10) << ui.messages[0].text;
}

// Codes past their tables (after translation) open with one message and
// are kept as read.
TEST(Datafile2004, CodesPastTheirTablesOpenWithOneMessage) {
  struct Case {
    const char* name;
    int kind;
    std::vector<int32_t> line;
  } cases[] = {
      {"hardware row 30", EK_Hashira, {0, 0, 1, 30}},
      {"roof code 20", EK_YukaRect, {0, 0, 1, 1, 20}},
      {"floor board row 22", EK_YukaShiyouRect, {0, 0, 1, 1, 22}},
      {"floor code negative", EK_YukaShiyouTri, {0, 0, 1, 1, 0, 1, -3}},
      {"foundation class 3", EK_Kiso, {0, 0, 1, 0, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OldElements e;
    e.Add(c.kind, 1, 1, c.line);
    const std::vector<uint8_t> file = test::BuildTy0File(*NewDocument(), test::SmallOldGrid(), e);
    auto d = NewDocument();
    RecordingUi ui;
    ASSERT_TRUE(LoadHouseBytes(file, "a.ty0", *d, ui));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].caption, "読込ファイル確認");
    EXPECT_TRUE(HasValuesOutsideTables(*d));
  }
  auto d = NewDocument();
  OldElements e;
  e.Add(EK_Hashira, 1, 1, {0, 0, 1, 30});
  RecordingUi ui;
  ASSERT_TRUE(LoadHouseBytes(test::BuildTy0File(*NewDocument(), test::SmallOldGrid(), e),
                             "a.ty0", *d, ui));
  EXPECT_EQ(d->model.Hashira.rec[1][1][0].setsu, 30);
}

TEST(Datafile2004, DamagedFilesAreRefusedAndChangeNothing) {
  struct Case {
    const char* name;
    int kind;
    std::vector<int32_t> line;
    LoadFault fault;
  } cases[] = {
      {"column x beyond the old grid", EK_Hashira, {100, 0, 1, 0}, LoadFault::Index},
      {"column y below it", EK_Hashira, {0, -1, 1, 0}, LoadFault::Index},
      {"wall end 150", EK_Kabe, {0, 0, 150, 0, 0, 0, 0, 0, 0, 0, 0}, LoadFault::Index},
      {"wall end huge", EK_Kabe, {0, 0, 1, 99999, 0, 0, 0, 0, 0, 0, 0}, LoadFault::Index},
      {"roof triangle point", EK_YukaTri, {0, 0, 1, 1, 0, 100, 3}, LoadFault::Index},
      {"text point", EK_Moji, {0, 0, -50, 0}, LoadFault::Index},
      {"free line point", EK_Sen, {0, 0, 0, 120, 1, 0}, LoadFault::Index},
  };
  auto d = HouseInMemory();
  const std::vector<unsigned char> before = test::DocumentBytes(*d);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OldElements e;
    e.Add(c.kind, 1, 1, c.line);
    const std::vector<uint8_t> file = test::BuildTy0File(*NewDocument(), test::SmallOldGrid(), e);
    ASSERT_EQ(CheckDataFile2004ShindanSize(Body(file)), LoadFault::None);
    auto staged = BeginLoad(*d, false);
    EXPECT_EQ(ParseDataFile2004Shindan(*staged, Body(file)), c.fault);
    staged.reset();
    RecordingUi ui;
    EXPECT_FALSE(LoadHouseBytes(file, "a.ty0", *d, ui));
    ExpectDamaged(ui);
    EXPECT_TRUE(test::DocumentBytes(*d) == before);
  }

  // TopStorey outside 0..2, and counts beyond the capacities.
  auto house = NewDocument();
  house->model.TopStorey[1] = 3;
  std::vector<uint8_t> file = test::BuildTy0File(*house, test::SmallOldGrid(), {});
  RecordingUi ui;
  EXPECT_FALSE(LoadHouseBytes(file, "a.ty0", *d, ui));
  ExpectDamaged(ui);
  test::FieldOffsets at;
  file = test::BuildTy0File(*NewDocument(), test::SmallOldGrid(), {}, &at);
  // Count lines of nine "%5i" and a NUL: Hashira, Kabe, YukaRect,
  // YukaShiyouRect, YukaTri, ...
  for (auto [at_count, value] : std::vector<std::pair<size_t, std::string>>{
           {0, "  301"}, {5, "   -1"}, {10, "   51"}, {46 * 8 + 40, "  201"}, {15, "   50"}}) {
    std::vector<uint8_t> f = file;
    std::memcpy(f.data() + at.at("Counts") + at_count, value.data(), 5);
    RecordingUi ui2;
    EXPECT_FALSE(LoadHouseBytes(f, "a.ty0", *d, ui2)) << at_count << value;
    ExpectDamaged(ui2);
  }
  EXPECT_TRUE(test::DocumentBytes(*d) == before);
}

// The house's own file keeps a grid position in "%8li" of its
// millimetres: down to -9999.999 m, the minus sign taking one of the
// eight characters. A 2004 file holds positions far beyond: one the house
// cannot keep is refused, not clamped by the next save.
TEST(Datafile2004, AGridPositionTheHouseCannotKeepIsRefused) {
  struct Case {
    double oldX0;  // old X line 0 (line 50 at 45.5 m more)
    bool loads;
    const char* told;
  } cases[] = {
      {-10045.499, true, ""},  // -9999.999 m
      {-10045.5, false, "通り芯の X 51 本目の位置 -10000 が範囲（-9999.999 〜 99999.999）の外です。"},
      {-100045.5, false, "通り芯の X 51 本目の位置 -100000 が範囲（-9999.999 〜 99999.999）の外です。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.oldX0);
    test::OldGrid g = test::SmallOldGrid();
    g.x[0] = c.oldX0;
    const std::vector<uint8_t> file = test::BuildTy0File(*NewDocument(), g, {});
    auto d = NewDocument();
    RecordingUi ui;
    ASSERT_EQ(LoadHouseBytes(file, "a.ty0", *d, ui), c.loads);
    if (!c.loads) {
      ExpectDamaged(ui);
      EXPECT_NE(ui.messages[0].text.find(c.told), std::string::npos) << ui.messages[0].text;
      continue;
    }
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(d->model.ToorishinnX[50], -9999.999);
    auto again = NewDocument();
    ASSERT_TRUE(LoadHouseBytes(SaveDataFile(*d), "saved.tyc", *again, ui));
    EXPECT_EQ(again->model.ToorishinnX[50], -9999.999);
  }
}

// A field of the header or the grid that is no number is named by its
// block, then its offset, as in the current layout.
TEST(Datafile2004, FieldsOfTheHeaderAndTheGridNameTheirBlock) {
  test::FieldOffsets at;
  const std::vector<uint8_t> file =
      test::BuildTy0File(*SettingsHouse(), test::SmallOldGrid(), {}, &at);
  struct Case {
    const char* mark;
    std::string block;
  } cases[] = {
      {"GridX", "通り芯の欄"},
      {"Module", "通り芯の欄"},
      {"TopStorey", "基本データの欄"},
      {"ChiikiZ", "基本データの欄"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mark);
    std::vector<uint8_t> f = file;
    const std::size_t offset = at.at(c.mark);
    f[offset + 2] = 'x';
    auto d = NewDocument();
    RecordingUi ui;
    EXPECT_FALSE(LoadHouseBytes(f, "a.ty0", *d, ui));
    ASSERT_EQ(ui.messages.size(), 1u);
    const std::string& text = ui.messages[0].text;
    EXPECT_EQ(text.substr(text.rfind('\n') + 1),
              c.block + "（ファイルの " + std::to_string(offset + 1) + " バイト目）が数値ではありません。");
  }
}

TEST(Datafile2004, TruncatedFilesAreRefusedAndChangeNothing) {
  const std::vector<uint8_t> file =
      test::BuildTy0File(*SettingsHouse(), test::SmallOldGrid(), test::SmallTy0Elements());
  auto d = HouseInMemory();
  const std::vector<unsigned char> before = test::DocumentBytes(*d);
  auto staged = BeginLoad(*d, false);
  for (size_t n = 0; n + kMagicSize < file.size(); ++n) {
    const auto body = std::span<const uint8_t>(file).subspan(kMagicSize, n);
    ASSERT_NE(CheckDataFile2004ShindanSize(body), LoadFault::None) << n;
    if (n % 5 == 0 || n + kMagicSize + 64 > file.size()) {
      ASSERT_EQ(ParseDataFile2004Shindan(*staged, body), LoadFault::Short) << n;
    }
  }
  staged.reset();
  RecordingUi ui;
  EXPECT_FALSE(LoadDataFile2004Shindan(*d, Body(file).first(file.size() - 5), ui));
  ExpectDamaged(ui);
  EXPECT_TRUE(test::DocumentBytes(*d) == before);
}

TEST(Datafile2004, TheExtensionDecidesWithoutRegardToCase) {
  const std::vector<uint8_t> file =
      test::BuildTy0File(*NewDocument(), test::SmallOldGrid(), test::SmallTy0Elements());
  for (const char* name : {"a.ty0", "a.TY0", "a.Ty0", "dir.x/a.tY0"}) {
    auto d = NewDocument();
    RecordingUi ui;
    EXPECT_TRUE(LoadHouseBytes(file, name, *d, ui)) << name;
    EXPECT_EQ(d->model.Hashira.rec[0][0][0].x, 62) << name;
  }
  // The same bytes as a retrofit file are read by the retrofit reader,
  // which finds another layout (and a file too short for it).
  auto d = NewDocument();
  RecordingUi ui;
  EXPECT_FALSE(LoadHouseBytes(file, "a.ty2", *d, ui));
  ExpectDamaged(ui);
}


// What the current layout cannot keep of a 2004 file loads as the value it
// keeps with the same results, each change told: a soil class past the
// three of the radios becomes 悪い (the calculation's Tc 0.8 either way)
// and never sets the 著しく軟弱 flag, which keeps what the house before
// held; a .ty2 facing row's 壁倍率 in thousandths is rounded to tenths.
// Saved, the house opens again as it was, with the same results.
TEST(Datafile2004, OldValuesTheHouseCannotKeepLoadAsItKeepsThem) {
  struct Case {
    const char* name;
    bool ty2;
    int soil;
    double bairitsu36;  // 壁倍率 of facing row 36 (the second user row)
    int softBefore;     // Jiban[1] of the house in memory
    std::vector<std::string> told;
  } cases[] = {
      {".ty0 soil 9 after 著しく軟弱", false, 9, 0, 1, {"基本データの地盤 9 を 2（悪い）にしました。"}},
      {".ty0 soil 10", false, 10, 0, 0, {"基本データの地盤 10 を 2（悪い）にしました。"}},
      {".ty0 soil 2", false, 2, 0, 1, {}},
      {".ty2 壁倍率 1.234", true, 1, 1.234, 0, {"面材の表 36 行目の壁倍率 1.234 を 1.2 にしました。"}},
      {".ty2 壁倍率 1.25 and soil 10 after 著しく軟弱", true, 10, 1.25, 1,
       {"面材の表 36 行目の壁倍率 1.25 を 1.3 にしました。",
        "基本データの地盤 10 を 2（悪い）にしました。"}},
      {".ty2 soil 9", true, 9, 0.5, 0, {"基本データの地盤 9 を 2（悪い）にしました。"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto house = SettingsHouse();
    house->settings.Jiban[0] = c.soil;
    std::vector<uint8_t> file;
    if (c.ty2) {
      auto rows = test::SmallFacingRows();
      rows[1].bairitsu = c.bairitsu36;
      file = test::BuildTy2File(*house, test::SmallOldGrid(), test::SmallTy2Elements(), rows,
                                {0, 0, 1});
    } else {
      file = test::BuildTy0File(*house, test::SmallOldGrid(), test::SmallTy0Elements());
    }
    auto d = HouseInMemory();
    d->settings.Jiban[1] = c.softBefore;
    RecordingUi ui;
    ASSERT_TRUE(LoadHouseBytes(file, c.ty2 ? "house.ty2" : "house.ty0", *d, ui));
    EXPECT_EQ(d->settings.Jiban[0], std::min(c.soil, 2));
    EXPECT_EQ(d->settings.Jiban[1], c.softBefore);
    if (c.ty2) {
      EXPECT_DOUBLE_EQ(d->tables.MenzaiTable[35].bairitsu,
                       std::round(c.bairitsu36 * 10 + 1e-9) / 10);
    }
    if (c.told.empty()) {
      EXPECT_TRUE(ui.messages.empty());
      EXPECT_EQ(d->view.DataModified, 0);
    } else {
      std::string text = "古い形式の値を次のように直して読み込みました。";
      for (const std::string& line : c.told) text += "\n" + line;
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_EQ(ui.messages[0].caption, "読込ファイル確認");
      EXPECT_EQ(ui.messages[0].text, text);
      EXPECT_EQ(d->view.DataModified, 1);
    }

    const std::vector<uint8_t> saved = SaveDataFile(*d);
    auto again = NewDocument();
    RecordingUi quiet;
    ASSERT_TRUE(LoadHouseBytes(saved, "saved.tyc", *again, quiet));
    EXPECT_TRUE(quiet.messages.empty());
    EXPECT_EQ(again->view.DataModified, 0);
    EXPECT_EQ(again->settings.Jiban[0], d->settings.Jiban[0]);
    EXPECT_EQ(again->settings.Jiban[1], d->settings.Jiban[1]);
    EXPECT_TRUE(SaveDataFile(*again) == saved);
    // The building-standard method computes Tc from the class (普通 0.6,
    // 悪い 0.8) and the required strength from the flag.
    d->settings.HitsuyouHouhou = again->settings.HitsuyouHouhou = 0;
    vkcalc::FinishOpen(*d);
    vkcalc::FinishOpen(*again);
    EXPECT_EQ(test::DifferenceOfResults(*d, *again, 0), "");
    EXPECT_EQ(d->results.SoilTc, c.soil == 1 ? 0.6 : 0.8);
  }
}

}  // namespace
}  // namespace vk
