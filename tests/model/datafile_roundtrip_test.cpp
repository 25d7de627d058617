// A house survives a save and a load field for field, and saving what was
// loaded gives the same bytes again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "model/datafile.h"
#include "model/text.h"
#include "support/full_house.h"
#include "support/fuzz_corpus.h"
#include "support/house_compare.h"
#include "support/old_layouts.h"
#include "support/recording_ui.h"
#include "support/round_trip_check.h"
#include "support/sample_houses.h"

namespace vk {
namespace {

using test::RecordingUi;

std::span<const uint8_t> RoundTripBody(const std::vector<uint8_t>& file) {
  return std::span<const uint8_t>(file).subspan(kMagicSize);
}

// Saves `d`, loads the file into a fresh document and returns it.
std::unique_ptr<Document> SaveAndLoad(const Document& d, RecordingUi& ui) {
  const std::vector<uint8_t> file = SaveDataFile(d);
  auto loaded = NewDocument();
  EXPECT_TRUE(LoadDataFile(*loaded, RoundTripBody(file), ui));
  return loaded;
}

TEST(DatafileRoundTrip, EveryFieldOfEveryKindAndSettingSurvives) {
  auto d = NewDocument();
  test::FillFullHouse(*d, 2);
  RecordingUi ui;
  auto loaded = SaveAndLoad(*d, ui);
  test::ExpectSameFileContents(*d, *loaded);
  EXPECT_TRUE(ui.messages.empty());
}

TEST(DatafileRoundTrip, SavingALoadedHouseGivesTheSameBytes) {
  auto d = NewDocument();
  test::FillFullHouse(*d, 3);
  const std::vector<uint8_t> first = SaveDataFile(*d);
  RecordingUi ui;
  auto loaded = NewDocument();
  ASSERT_TRUE(LoadDataFile(*loaded, RoundTripBody(first), ui));
  EXPECT_EQ(SaveDataFile(*loaded), first);
  // And the same house saved twice is the same file.
  EXPECT_EQ(SaveDataFile(*d), first);
}

TEST(DatafileRoundTrip, AStreamGetsTheSameBytes) {
  auto d = NewDocument();
  test::FillFullHouse(*d, 1);
  std::ostringstream out;
  SaveDataFile(*d, out);
  const std::vector<uint8_t> bytes = SaveDataFile(*d);
  EXPECT_EQ(out.str(), std::string(bytes.begin(), bytes.end()));
}

TEST(DatafileRoundTrip, TablesFilledToCapacity) {
  auto d = NewDocument();
  test::FillFullHouse(*d, 50);  // 50 is the capacity of the roof/floor kinds
  // The other kinds up to their capacity on 3F of 改修案２.
  auto fill = [&](auto& t, auto make) {
    while (test::AppendBytes(t, 2, 2, make()) >= 0) {
    }
    EXPECT_EQ(t.count[2][2], std::remove_reference_t<decltype(t)>::kCapacity);
  };
  int n = 0;
  fill(d->model.Hashira, [&] {
    auto r = test::ZeroRecord<HashiraRec>();
    r.x = n++ % 200;
    return r;
  });
  fill(d->model.Kabe, [&] {
    auto r = test::ZeroRecord<KabeRec>();
    r.x2 = n++ % 200;
    return r;
  });
  fill(d->model.Moji, [&] {
    auto r = test::ZeroRecord<MojiRec>();
    CopyText(r.text, u"居間");
    return r;
  });
  fill(d->model.SpareLineB, [&] { return test::ZeroRecord<SpareLineBRec>(); });
  RecordingUi ui;
  auto loaded = SaveAndLoad(*d, ui);
  test::ExpectSameFileContents(*d, *loaded);
}

TEST(DatafileRoundTrip, ColumnSectionsArePackedIntoOneField) {
  auto d = NewDocument();
  auto c = test::ZeroRecord<HashiraRec>();
  c.x = 3, c.y = 4, c.kind = 1, c.sectionX = 5, c.sectionY = 6, c.deterioration = 2;
  test::AppendBytes(d->model.Hashira, 0, 0, c);
  const std::vector<uint8_t> file = SaveDataFile(*d);
  // The column line follows the count block (offset 12002): its eighth
  // field holds 5 + 16 × 6 = 101.
  EXPECT_EQ(std::string(file.begin() + 12002 + 7 * 5, file.begin() + 12002 + 8 * 5), "  101");
  RecordingUi ui;
  auto loaded = SaveAndLoad(*d, ui);
  EXPECT_EQ(loaded->model.Hashira.rec[0][0][0].sectionX, 5);
  EXPECT_EQ(loaded->model.Hashira.rec[0][0][0].sectionY, 6);
}

TEST(DatafileRoundTrip, PlanTextsAreCutAtFortyUnitsOrTheFirstAsciiBlank) {
  const std::u16string forty(40, u'字');
  struct Case {
    std::u16string text;
    std::u16string loaded;
  } cases[] = {
      {u"居間", u"居間"},
      {u"AB CD", u"AB"},               // cut at the ASCII blank
      {u"洋室　６帖", u"洋室　６帖"},  // a full-width blank stays
      {u" 先頭", u""},                 // a leading blank leaves nothing
      {forty, forty},                  // exactly forty stays
      {forty + u"ABCDE", forty},       // cut at forty
      {forty + u" X", forty},          // a blank past forty changes nothing more
      {u"*45", u"*45"},                // orientation mark
      {u"@縦書き", u"@縦書き"},
  };
  for (const Case& c : cases) {
    auto d = NewDocument();
    auto r = test::ZeroRecord<MojiRec>();
    CopyText(r.text, c.text);
    test::AppendBytes(d->model.Moji, 1, 2, r);
    RecordingUi ui;
    auto loaded = SaveAndLoad(*d, ui);
    EXPECT_EQ(Utf8FromU16(TextOf(loaded->model.Moji.rec[1][2][0].text)), Utf8FromU16(c.loaded))
        << Utf8FromU16(c.text);
  }
}

TEST(DatafileRoundTrip, TableSymbolsAndLabelsAreCut) {
  struct Case {
    std::u16string symbol;
    std::u16string loaded;
  } cases[] = {
      {u"AB C", u"AB"},     // a blank third character ends it
      {u"ABCDE", u"ABCD"},  // five characters: the first four
      {u"ABC ", u"ABC"},    // a blank fourth character goes
      {u"AB  ", u"AB"},     // both
      {u"A BC", u"A BC"},   // a blank second character stays
      {u"", u""},          {u"構合", u"構合"},
  };
  for (const Case& c : cases) {
    auto d = NewDocument();
    CopyText(d->tables.MenzaiTable[7].symbol, c.symbol);
    RecordingUi ui;
    auto loaded = SaveAndLoad(*d, ui);
    EXPECT_EQ(Utf8FromU16(TextOf(loaded->tables.MenzaiTable[7].symbol)), Utf8FromU16(c.loaded))
        << Utf8FromU16(c.symbol);
  }
  // Labels keep 32 units; joint-hardware names 16 and symbols 8.
  auto d = NewDocument();
  const std::u16string label(40, u'壁');
  CopyText(d->tables.SujiTable[3].name, label);
  CopyText(d->tables.SetsuTable[20].name, std::u16string(25, u'金'));
  RecordingUi ui;
  auto loaded = SaveAndLoad(*d, ui);
  EXPECT_EQ(TextOf(loaded->tables.SujiTable[3].name), std::u16string(32, u'壁'));
  EXPECT_EQ(TextOf(loaded->tables.SetsuTable[20].name), std::u16string(16, u'金'));
}

TEST(DatafileRoundTrip, LoadingReplacesSlotsZeroToTwoOnly) {
  // Records beyond a count and the undo slots are not the file's business.
  auto d = NewDocument();
  test::FillFullHouse(*d, 1);
  const std::vector<uint8_t> file = SaveDataFile(*d);

  auto target = NewDocument();
  auto wall = test::ZeroRecord<KabeRec>();
  wall.x1 = 77;
  test::AppendBytes(target->model.Kabe, 5, 1, wall);  // an undo snapshot
  test::AppendBytes(target->model.Kabe, 0, 0, wall);
  test::AppendBytes(target->model.Kabe, 0, 0, wall);  // index 1: beyond the file's count of 1
  target->view.EditStorey = 2;
  target->view.InputMode = 4;
  RecordingUi ui;
  ASSERT_TRUE(LoadDataFile(*target, RoundTripBody(file), ui));
  EXPECT_EQ(target->model.Kabe.count[5][1], 1);
  EXPECT_EQ(target->model.Kabe.rec[5][1][0].x1, 77);
  EXPECT_EQ(target->model.Kabe.count[0][0], 1);
  EXPECT_EQ(target->model.Kabe.rec[0][0][1].x1, 77);
  EXPECT_EQ(target->view.EditStorey, 2);
  EXPECT_EQ(target->view.InputMode, 4);
}


// A house holding a value its file does not keep as it is (more decimals
// than the file writes, as a reader of an older layout may leave a grid
// position) saves to a file that opens again to the same bytes, but not to
// the same house: the round trip compares the two field by field and names
// the first field that differs, with both values in full.
TEST(DatafileRoundTrip, TheRoundTripNamesTheFieldTheSavedHouseDoesNotKeep) {
  struct Case {
    const char* what;
    void (*set)(Document&);
    const char* difference;
  };
  const Case cases[] = {
      // 61.88 less one unit in the last place; the file keeps millimetres.
      {"grid position",
       [](Document& d) { d.model.ToorishinnX[57] = std::nextafter(61.88, 0.0); },
       "ToorishinnX[57]: 61.879999999999995 / 61.88"},
      // A wall's height is written with three decimals.
      {"wall height", [](Document& d) { d.model.Kabe.rec[2][1][1].height = 2.7304; },
       "Kabe plan 2 storey 1 index 1 field height: 2.7304 / 2.73"},
      {"snow load", [](Document& d) { d.settings.SnowLoad = 0.5004; },
       "SnowLoad: 0.5004 / 0.5"},
      {"joint hardware Ta", [](Document& d) { d.tables.SetsuTable[16].Ta = 5.0001; },
       "SetsuTable[16].Ta: 5.0001 / 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto d = NewDocument();
    test::FillFullHouse(*d, 2);
    // As it is, the house is itself once saved.
    ASSERT_EQ(test::CheckSavedHouseOpensAsItWas(*d, SaveDataFile(*d),
                                                test::ReopenedHouseDocument()),
              "");
    c.set(*d);
    const std::vector<uint8_t> saved = SaveDataFile(*d);
    EXPECT_EQ(test::CheckSavedHouseOpensAsItWas(*d, saved, test::ReopenedHouseDocument()),
              std::string("the saved house holds another ") + c.difference);
    // The comparison the model tests report through GoogleTest is the same.
    EXPECT_EQ(test::FileContentsDifferences(*d, test::ReopenedHouseDocument()),
              std::vector<std::string>{c.difference});
  }
}

// A new house lays its grid lines a module apart; the file keeps each
// position in millimetres. 51 x 0.91 is 46.410000000000004 in doubles:
// the new house must hold 46.41, as it opens again once saved.
TEST(DatafileRoundTrip, ANewHouseIsItselfOnceSaved) {
  auto d = NewDocument();
  EXPECT_EQ(d->model.ToorishinnX[51], 46.41);
  EXPECT_EQ(d->model.ToorishinnY[199], 181.09);
  EXPECT_EQ(test::CheckSavedHouseOpensAsItWas(*d, SaveDataFile(*d), test::ReopenedHouseDocument()),
            "");
  // And after 新規作成 over another house.
  test::BuildTwoStoreyHouse(*d);
  ResetDocument(*d, ResetNew);
  EXPECT_EQ(test::CheckSavedHouseOpensAsItWas(*d, SaveDataFile(*d), test::ReopenedHouseDocument()),
            "");
}

// The document the round trip opens the saved house in is kept from house
// to house. Opening keeps the settings a file does not hold: a part load
// stored as 0 keeps the one in use. So the saved house is opened as the
// program opens it again, where the first house is open, whatever the
// document held before.
TEST(DatafileRoundTrip, TheRoundTripOpensTheSavedHouseWhereTheFirstIsOpen) {
  auto d = NewDocument();
  test::FillFullHouse(*d, 1);
  d->settings.UnitLoadTable[4][2] = 0;  // 外周壁, 非常に重い: as a new house holds it
  auto other = NewDocument();
  test::BuildTwoStoreyHouse(*other);
  other->settings.UnitLoadTable[4][2] = 1200;
  EXPECT_EQ(test::CheckSavedHouseOpensAsItWas(*d, SaveDataFile(*d), *other), "");
  EXPECT_EQ(other->settings.UnitLoadTable[4][2], 0.0);
  test::ExpectSameFileContents(*d, *other);
}

// Every fixture house, every older-layout fixture and every committed
// fuzz-corpus house that opens: saved, it opens again without a change
// told or marked, saves to the same bytes, equals the house it came from
// record for record (every field the file keeps), and computes the
// results of plans 0..2 that the file it came from computes.
TEST(DatafileRoundTrip, EveryFixtureAndCorpusHouseOpensAgainAsItWas) {
  struct File {
    std::string name;
    std::vector<uint8_t> bytes;
    bool withResults = true;
  };
  std::vector<File> files;
  // Each house once: the corpus seeds are fixture houses too.
  auto add = [&](std::string name, std::vector<uint8_t> bytes, bool withResults = true) {
    const bool known = std::any_of(files.begin(), files.end(),
                                   [&](const File& f) { return f.bytes == bytes; });
    if (!known) files.push_back({std::move(name), std::move(bytes), withResults});
  };
  for (const char* target : {"datafile", "ytb", "yta", "ty0", "ty2"})
    for (const auto& path : test::CorpusFiles(target))
      add(path.filename().string(), test::ReadBytes(path));
  for (test::SeedFile& seed : test::OldLayoutSeeds()) add(seed.name, std::move(seed.bytes));
  // The corpus holds the empty, the full and the two-storey house.
  auto two = NewDocument();
  test::BuildTwoStoreyHouse(*two);
  add("two_storey.tyc", SaveDataFile(*two));
  auto capacity = NewDocument();
  test::BuildCapacityHouse(*capacity);
  // Every table full: its results take the longest to compute (the full
  // house and the full seed hold every kind and field too).
  add("capacity.tyc", SaveDataFile(*capacity), false);
  int opened = 0;
  for (const File& f : files) {
    SCOPED_TRACE(f.name);
    bool opens = false;
    EXPECT_EQ(test::CheckHouseRoundTrip(f.bytes, f.name, f.withResults, &opens), "");
    opened += opens ? 1 : 0;
  }
  // All but the corpus's damaged findings open.
  EXPECT_GE(opened, 16);
}

}  // namespace
}  // namespace vk
