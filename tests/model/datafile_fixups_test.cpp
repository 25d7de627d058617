// What a load fixes up or keeps, field by field.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "model/datafile.h"
#include "model/text.h"
#include "support/full_house.h"
#include "support/recording_ui.h"

namespace vk {
namespace {

using test::RecordingUi;

// Offsets in an empty house's file (no elements before the settings).
constexpr size_t kKihon = 4 + 6250 + 5208 + 540 + 8 + 41;  // 12051
// Within the first settings part: 8 texts (1104), 2 ints, YoutoSonota,
// 2 ints, 12 date texts, 8 ints, Konkouzou, SnowLoad, ChiikiZ = 1610.
constexpr size_t kTopStorey = kKihon + 1610;
// Start of the five-character soil field in the same file. SoilFieldHoldsTwoValues overwrites
// exactly those five bytes, since each text it stores there is five characters with no NUL.
constexpr size_t kSoil = kKihon + 1937;

// Overwrites bytes of a saved file in place without growing it. When the text would run past the
// end, ASSERT_LE fails the test and returns from this helper before memcpy, so nothing is written
// outside the vector.
void FixupsPatch(std::vector<uint8_t>& file, size_t at, std::string_view text) {
  ASSERT_LE(at + text.size(), file.size());
  std::memcpy(file.data() + at, text.data(), text.size());
}

// LoadDataFile is given the file without its leading magic, so the first kMagicSize bytes are
// dropped here. The span only views the vector, which must stay alive while the span is read.
std::span<const uint8_t> FixupsBody(const std::vector<uint8_t>& file) {
  return std::span<const uint8_t>(file).subspan(kMagicSize);
}

// Only the first plan's stored value decides. 3 or 9 there loads every plan's TopStorey as 2,
// whatever the other two fields hold; 2 leaves the three values as stored, 2, 1 and 0.
TEST(DatafileFixups, TopStoreyAboveTwoInTheFirstPlanMakesEveryPlanThreeStoreys) {
  struct Case {
    const char* stored;  // three "%5i" fields with their NULs
    int expected[3];
  } cases[] = {
      {"    3\0    0\0    0", {2, 2, 2}},
      {"    9\0    1\0    0", {2, 2, 2}},
      {"    2\0    1\0    0", {2, 1, 0}},
  };
  for (const Case& c : cases) {
    auto src = NewDocument();
    std::vector<uint8_t> file = SaveDataFile(*src);
    // 17 bytes are three five-character fields with a NUL after each of the first two (5+1+5+1+5).
    // The explicit length matters: built from the char pointer alone, the view would stop at the
    // first NUL and only the first field would be patched.
    FixupsPatch(file, kTopStorey, std::string_view(c.stored, 17));
    auto d = NewDocument();
    RecordingUi ui;
    ASSERT_TRUE(LoadDataFile(*d, FixupsBody(file), ui)) << c.stored;
    for (int p = 0; p < 3; ++p) EXPECT_EQ(d->model.TopStorey[p], c.expected[p]) << p;
  }
}

TEST(DatafileFixups, SoilFieldHoldsTwoValues) {
  // v = Jiban[0] + 8 × Jiban[1]: 10 → 2 and 1; 1 → 1 and 0; 8 → 0 and 1.
  struct Case {
    const char* stored;
    int jiban0, jiban1;
  } cases[] = {{"   10", 2, 1}, {"    1", 1, 0}, {"    8", 0, 1}, {"    0", 0, 0}};
  for (const Case& c : cases) {
    auto src = NewDocument();
    std::vector<uint8_t> file = SaveDataFile(*src);
    FixupsPatch(file, kSoil, c.stored);
    auto d = NewDocument();
    RecordingUi ui;
    ASSERT_TRUE(LoadDataFile(*d, FixupsBody(file), ui));
    EXPECT_EQ(d->settings.Jiban[0], c.jiban0) << c.stored;
    EXPECT_EQ(d->settings.Jiban[1], c.jiban1) << c.stored;
  }
}

// Spec code 4 forces weight class 1 on load, whatever was stored (0, 3 or 1). Codes 3, 8 and 16
// keep the class they were saved with, and rectangles and triangles follow the same rule.
TEST(DatafileFixups, HeavyRoofAreasLoadWithTheHeavyClass) {
  struct Case {
    int specCode, storedClass, loadedClass;
  } cases[] = {{4, 0, 1}, {4, 3, 1}, {4, 1, 1}, {3, 0, 0}, {8, 2, 2}, {16, 3, 3}};
  for (const Case& c : cases) {
    auto src = NewDocument();
    auto rect = test::ZeroRecord<YukaRectRec>();
    rect.specCode = c.specCode;
    rect.weightClass = c.storedClass;
    // The rectangle goes into slot [0][1] and the triangle into [2][0]. On a new document each is
    // the first record there, so it is read back below as element 0 of its slot.
    test::AppendBytes(src->model.YukaRect, 0, 1, rect);
    auto tri = test::ZeroRecord<YukaTriRec>();
    tri.specCode = c.specCode;
    tri.weightClass = c.storedClass;
    test::AppendBytes(src->model.YukaTri, 2, 0, tri);
    auto d = NewDocument();
    RecordingUi ui;
    const std::vector<uint8_t> file = SaveDataFile(*src);
    ASSERT_TRUE(LoadDataFile(*d, FixupsBody(file), ui));
    EXPECT_EQ(d->model.YukaRect.rec[0][1][0].weightClass, c.loadedClass) << c.specCode;
    EXPECT_EQ(d->model.YukaTri.rec[2][0][0].weightClass, c.loadedClass) << c.specCode;
  }
}

// A part load saved as 0 is not loaded: the document keeps what it held (975, 555). A non-zero
// stored value, 1234, replaces the 600 set before loading.
TEST(DatafileFixups, PartLoadStoredAsZeroKeepsTheCurrentValue) {
  auto src = NewDocument();
  src->settings.UnitLoadTable[2][1] = 0;     // 屋根 重い stored as 0
  src->settings.UnitLoadTable[4][2] = 0;     // 外周壁 非常に重い
  src->settings.UnitLoadTable[0][0] = 1234;  // 床 軽い
  const std::vector<uint8_t> file = SaveDataFile(*src);
  auto d = NewDocument();
  d->settings.UnitLoadTable[2][1] = 975;
  d->settings.UnitLoadTable[4][2] = 555;
  d->settings.UnitLoadTable[0][0] = 600;
  RecordingUi ui;
  ASSERT_TRUE(LoadDataFile(*d, FixupsBody(file), ui));
  EXPECT_EQ(d->settings.UnitLoadTable[2][1], 975);
  EXPECT_EQ(d->settings.UnitLoadTable[4][2], 555);
  EXPECT_EQ(d->settings.UnitLoadTable[0][0], 1234);
}

// Unlike part loads, an empty stored name is loaded and clears the name set before loading. A
// 40-unit name comes back cut to 31 units.
TEST(DatafileFixups, UserFloorRowNamesFollowTheFileEvenWhenEmpty) {
  auto src = NewDocument();
  CopyText(src->tables.YukaShiyouNames[17], u"");  // stored empty
  CopyText(src->tables.HiuchiNames[10], u"");
  CopyText(src->tables.YukaShiyouNames[18], u"その他２の床");
  CopyText(src->tables.HiuchiNames[14], std::u16string(40, u'火'));  // longer than a name keeps
  src->tables.YukaShiyouBai[18] = 1.25;
  const std::vector<uint8_t> file = SaveDataFile(*src);
  auto d = NewDocument();
  CopyText(d->tables.YukaShiyouNames[17], u"消える名前");
  CopyText(d->tables.HiuchiNames[10], u"消える火打");
  RecordingUi ui;
  ASSERT_TRUE(LoadDataFile(*d, FixupsBody(file), ui));
  EXPECT_TRUE(TextOf(d->tables.YukaShiyouNames[17]).empty());
  EXPECT_TRUE(TextOf(d->tables.HiuchiNames[10]).empty());
  EXPECT_EQ(TextOf(d->tables.YukaShiyouNames[18]), u"その他２の床");
  EXPECT_EQ(d->tables.YukaShiyouBai[18], 1.25);
  EXPECT_EQ(TextOf(d->tables.HiuchiNames[14]), std::u16string(31, u'火'));
}

TEST(DatafileFixups, WhatTheFileDoesNotHoldKeepsItsValue) {
  auto src = NewDocument();
  test::FillFullHouse(*src, 1);
  const std::vector<uint8_t> file = SaveDataFile(*src);

  // Every value set here before loading lies outside what the file holds, so the load must leave
  // each of them unchanged.
  auto d = NewDocument();
  CopyText(d->tables.MenzaiTable[44].symbol, u"U11");
  CopyText(d->tables.MenzaiTable[44].name, u"その他１１");
  d->tables.MenzaiTable[44].tairyoku = 3.3;
  d->tables.TsuchiTable[9].tairyoku = 1.1;
  d->tables.TsuchiTable[2].shindan = 1;  // mud-wall rows keep no 診断 flag in the file
  d->tables.SujiTable[14].gousei = 77;
  d->tables.SujiTable[4].hyouji = 2;
  d->tables.YukaShiyouBai[3] = 2.5;  // built-in floor rows are not stored
  d->settings.KisoClass = 0;
  d->settings.RyoutanKokujiMode = 1;
  d->settings.ChokkaOption = 1;
  d->settings.RekkaFactor = 0.8;
  d->view.EditStorey = 1;
  RecordingUi ui;
  ASSERT_TRUE(LoadDataFile(*d, FixupsBody(file), ui));
  EXPECT_EQ(TextOf(d->tables.MenzaiTable[44].symbol), u"U11");
  EXPECT_EQ(TextOf(d->tables.MenzaiTable[44].name), u"その他１１");
  EXPECT_EQ(d->tables.MenzaiTable[44].tairyoku, 3.3);
  EXPECT_EQ(d->tables.TsuchiTable[9].tairyoku, 1.1);
  EXPECT_EQ(d->tables.TsuchiTable[2].shindan, 1);
  EXPECT_EQ(d->tables.SujiTable[14].gousei, 77);
  EXPECT_EQ(d->tables.SujiTable[4].hyouji, 2);
  EXPECT_EQ(d->tables.YukaShiyouBai[3], 2.5);
  EXPECT_EQ(d->settings.KisoClass, 0);
  EXPECT_EQ(d->settings.RyoutanKokujiMode, 1);
  EXPECT_EQ(d->settings.ChokkaOption, 1);
  EXPECT_EQ(d->settings.RekkaFactor, 0.8);
  EXPECT_EQ(d->view.EditStorey, 1);
  // And what it holds came from the file.
  EXPECT_EQ(d->view.PlanMode, src->view.PlanMode);
  // Fields the file does hold are taken from src, which shows the load ran over these settings and
  // did not skip them.
  EXPECT_EQ(d->settings.YuukaikouMode, src->settings.YuukaikouMode);
  EXPECT_EQ(d->model.YukaTri.rec[1][1][0].addedLoad, src->model.YukaTri.rec[1][1][0].addedLoad);
}

TEST(DatafileFixups, LargeValuesKeepTheFieldsAfterThem) {
  // Values whose "%7.3f" text takes more than 7 characters lose decimals;
  // the field after them reads back unchanged.
  struct Case {
    double deadLoad, loadedDeadLoad;
  } cases[] = {
      {999.999, 999.999},    // fits as it is
      {1000.0, 1000.0},      // "1000.00"
      {1500.25, 1500.25},    // "1500.25"
      {12345.678, 12345.7},  // "12345.7"
      {2500000.4, 2500000},  // "2500000"
      {5e7, 9999999},        // nothing fits: the largest value the field shows
  };
  for (const Case& c : cases) {
    auto src = NewDocument();
    auto rect = test::ZeroRecord<YukaRectRec>();
    // Comma-separated assignments set several fields in one statement. slope and addedLoad are
    // checked below to show that deadLoad's long text did not overrun them.
    rect.specCode = 9, rect.weightClass = 3, rect.deadLoad = c.deadLoad, rect.slope = 0.45;
    rect.addedLoad = 1234.5;  // "1234.50"
    test::AppendBytes(src->model.YukaRect, 0, 0, rect);
    auto wall = test::ZeroRecord<KabeRec>();
    // The wall weight takes the same value, so Kabe's field is expected to lose the same decimals
    // at the checks below.
    wall.weightClass = 2, wall.weight = c.deadLoad;
    test::AppendBytes(src->model.Kabe, 0, 0, wall);
    auto roofTri = test::ZeroRecord<YukaTriRec>();
    roofTri.specCode = 9, roofTri.deadLoad = c.deadLoad, roofTri.slope = 0.3;
    roofTri.addedLoad = 7.5;
    test::AppendBytes(src->model.YukaTri, 0, 0, roofTri);
    auto d = NewDocument();
    RecordingUi ui;
    const std::vector<uint8_t> file = SaveDataFile(*src);
    ASSERT_TRUE(LoadDataFile(*d, FixupsBody(file), ui)) << c.deadLoad;
    const YukaRectRec& r = d->model.YukaRect.rec[0][0][0];
    // EXPECT_DOUBLE_EQ tolerates a few units in the last place between the value parsed from text
    // and the expected literal.
    EXPECT_DOUBLE_EQ(r.deadLoad, c.loadedDeadLoad);
    EXPECT_EQ(r.slope, 0.45);
    EXPECT_EQ(r.addedLoad, 1234.5);
    EXPECT_DOUBLE_EQ(d->model.Kabe.rec[0][0][0].weight, c.loadedDeadLoad);
    EXPECT_EQ(d->model.YukaTri.rec[0][0][0].slope, 0.3);
    EXPECT_EQ(d->model.YukaTri.rec[0][0][0].addedLoad, 7.5);
    // Saving the loaded house again gives the same file.
    EXPECT_EQ(SaveDataFile(*d), file);
  }
}

// Each round loads the previous round's file and saves it again, so a rounding bias in negatives,
// such as -1.5 turning into -1.499, would show by the later rounds. The values are checked exactly
// every time.
TEST(DatafileFixups, NegativeScaledValuesDoNotDriftFromSaveToSave) {
  auto src = NewDocument();
  src->model.ToorishinnY[0] = -1.5;
  src->model.ToorishinnY[1] = -0.001;
  src->model.ToorishinnX[2] = -12.345;
  std::vector<uint8_t> file = SaveDataFile(*src);
  for (int round = 0; round < 3; ++round) {
    auto d = NewDocument();
    RecordingUi ui;
    ASSERT_TRUE(LoadDataFile(*d, FixupsBody(file), ui));
    EXPECT_EQ(d->model.ToorishinnY[0], -1.5);
    EXPECT_EQ(d->model.ToorishinnY[1], -0.001);
    EXPECT_EQ(d->model.ToorishinnX[2], -12.345);
    file = SaveDataFile(*d);
  }
}

// Bytes after the end of a house are damage, as a cut file is: the file
// is refused, naming where the house ends and how much follows.
TEST(DatafileFixups, TrailingBytesAfterTheLastBlockAreRefused) {
  auto src = NewDocument();
  test::FillFullHouse(*src, 1);
  std::vector<uint8_t> file = SaveDataFile(*src);
  // size counts the magic too, and the message must name it: the end is given as an offset in the
  // whole file, although LoadDataFile received only the body.
  const std::size_t size = file.size();
  // Four extra bytes, one of them NUL, so the message must say that 4 bytes follow.
  file.insert(file.end(), {'x', 'y', 0, 'z'});
  auto d = NewDocument();
  // Snapshot of the document before the refused load; the last check shows that a refused file
  // changes nothing in it.
  const std::vector<uint8_t> before = SaveDataFile(*d);
  RecordingUi ui;
  EXPECT_FALSE(LoadDataFile(*d, FixupsBody(file), ui));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find(std::to_string(size) + " バイト目で終わりますが、その後ろに 4 バイト"),
            std::string::npos)
      << ui.messages[0].text;
  EXPECT_TRUE(SaveDataFile(*d) == before);
}

}  // namespace
}  // namespace vk
