// The fuzz corpora of the older layouts' readers: their seeds are the
// fixture files the builders write (regenerate them with
//   VK_WRITE_FUZZ_SEEDS=1 build/test/test_model --gtest_filter='OlderCorpus.*'
// after a builder changes), and every input in them, seeds and inputs that
// once broke a reader alike, keeps the readers' promises.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string_view>

#include "support/full_house.h"
#include "support/fuzz_corpus.h"
#include "support/old_layouts.h"
#include "support/older_fuzz_check.h"
#include "support/recording_ui.h"
#include "support/round_trip_check.h"

namespace vk {
namespace {

TEST(OlderCorpus, TheSeedsAreWhatTheFixtureBuildersWrite) {
  const std::vector<test::SeedFile> seeds = test::OldLayoutSeeds();
  ASSERT_EQ(seeds.size(), 12u);
  for (const test::SeedFile& s : seeds) test::ExpectCommittedSeed(s.target, s.name, s.bytes);
}

TEST(OlderCorpus, TheSeedsAreHousesThatLoad) {
  for (const test::SeedFile& s : test::OldLayoutSeeds()) {
    const test::OlderLayoutReader& reader = test::OlderLayoutReaderNamed(s.target);
    auto d = NewDocument();
    test::RecordingUi ui;
    EXPECT_TRUE(LoadHouseBytes(s.bytes, reader.file, *d, ui)) << s.name;
    // Only the seeds of values the current layout keeps otherwise tell
    // what they became.
    const bool changes = s.name.find("soil_class") != std::string::npos;
    EXPECT_EQ(ui.messages.size(), changes ? 1u : 0u) << s.name;
  }
}

TEST(OlderCorpus, EveryInputKeepsItsPromises) {
  for (const test::OlderLayoutReader& reader : test::kOlderLayoutReaders) {
    const std::vector<std::filesystem::path> files = test::CorpusFiles(reader.name);
    ASSERT_GE(files.size(), 2u) << reader.name;
    auto doc = NewDocument();
    for (const std::filesystem::path& p : files)
      EXPECT_EQ(test::CheckOlderLayoutInput(test::ReadBytes(p), *doc, reader), "")
          << reader.name << "/" << p.filename();
  }
}

// Opened, saved and opened again: the house of the second opening, and
// its file.
struct Reopened {
  std::unique_ptr<Document> first = NewDocument(), again = NewDocument();
  test::RecordingUi ui;
  bool opened = false;
};
std::unique_ptr<Reopened> OpenSaveOpen(const std::vector<uint8_t>& file, const char* name) {
  auto r = std::make_unique<Reopened>();
  r->opened = LoadHouseBytes(file, name, *r->first, r->ui);
  if (!r->opened) return r;
  test::RecordingUi again;
  EXPECT_TRUE(LoadHouseBytes(SaveDataFile(*r->first), "saved.tyc", *r->again, again));
  EXPECT_TRUE(again.messages.empty());
  return r;
}

// A 2004 file's grid positions are the file's millimetres plus 45.5 m,
// and the lines past the old grid one module on: summed in metres they
// carry rounding errors (16.38 + 45.5 gives 61.879999999999995) that the
// saved house, reading its millimetres, does not, and the floor checks
// of the house then held rows of those errors that the saved house has
// not. Read, the house keeps every position and wing wall as its own file
// keeps it: the same house record for record once saved, the same
// results, and no change told.
TEST(OlderCorpus, A2004HouseOfManyGridLinesIsTheSameHouseOnceSaved) {
  const test::OldGrid grid = test::ManyLinesOldGrid();
  auto house = test::ManyLinesHouse();
  struct Case {
    const char* name;
    std::vector<uint8_t> file;
  } cases[] = {
      {"many.ty0", test::BuildTy0File(*house, grid, test::ManyLinesElements(false))},
      {"many.ty2", test::BuildTy2File(*house, grid, test::ManyLinesElements(true),
                                      test::SmallFacingRows(), {0, 1, 1})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = OpenSaveOpen(c.file, c.name);
    ASSERT_TRUE(r->opened);
    EXPECT_TRUE(r->ui.messages.empty());
    EXPECT_EQ(r->first->view.DataModified, 0);
    const Model& m = r->first->model;
    // Old X line 24 at 16.38 m is line 74 at 61.88 m, as the saved house
    // reads "   61880"; old line 57 (28 × 1.365 + 0.91 m) is line 107; the
    // lines past the old grid go on one module apart.
    EXPECT_EQ(m.ToorishinnX[74], 61880 / 1000.0);
    EXPECT_EQ(m.ToorishinnX[107], (28 * 1365 + 910 + 45500) / 1000.0);
    EXPECT_EQ(m.ToorishinnX[150], (39130 + 42 * 910 + 45500 + 910) / 1000.0);
    EXPECT_EQ(m.ToorishinnY[199], (99 * 910 + 45500 + 50 * 910) / 1000.0);
    // A wing wall a quarter of its bay of 0.91 m, to the millimetre.
    if (std::string_view(c.name).ends_with("ty0")) {
      const double wing = m.Kabe.rec[0][0][0].wingStart;
      EXPECT_NEAR(wing, 0.2275, 0.0005 + 1e-12);
      EXPECT_EQ(wing, std::round(wing * 1000) / 1000);
    }
    test::ExpectSameFileContents(*r->first, *r->again);
    EXPECT_EQ(test::CheckHouseRoundTrip(c.file, c.name), "");
  }
}

// Every older fixture and corpus house that opens is, once saved, the
// same house record for record.
TEST(OlderCorpus, EveryOlderHouseIsTheSameHouseOnceSaved) {
  std::vector<std::pair<std::string, std::vector<uint8_t>>> files;
  for (test::SeedFile& s : test::OldLayoutSeeds())
    files.emplace_back(s.target + "/" + s.name, std::move(s.bytes));
  for (const test::OlderLayoutReader& reader : test::kOlderLayoutReaders)
    for (const std::filesystem::path& p : test::CorpusFiles(reader.name))
      files.emplace_back(std::string(reader.name) + "/" + p.filename().string(),
                         test::ReadBytes(p));
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    const test::OlderLayoutReader& reader =
        test::OlderLayoutReaderNamed(name.substr(0, name.find('/')));
    auto r = OpenSaveOpen(bytes, reader.file);
    if (r->opened) test::ExpectSameFileContents(*r->first, *r->again);
  }
}

// An added load stored as "2.26433" where the current layout writes
// "%7.3f": read as stored, the house computed another required floor
// area than once saved. It is kept as saved, and told.
TEST(OlderCorpus, AnAddedLoadWithMoreDecimalsOpensAgainWithTheSameResults) {
  const test::OlderLayoutReader& reader = test::OlderLayoutReaderNamed("yta");
  const std::vector<uint8_t> file =
      test::ReadBytes(test::CorpusOf("yta") / "finding_added_load_more_decimals.yta");
  ASSERT_FALSE(file.empty());
  EXPECT_EQ(test::CheckHouseRoundTrip(file, reader.file), "");
  auto d = NewDocument();
  test::RecordingUi ui;
  ASSERT_TRUE(LoadHouseBytes(file, reader.file, *d, ui));
  EXPECT_EQ(d->model.YukaRect.rec[2][1][0].addedLoad, 2.264);
  bool told = false;
  for (const test::RecordedMessage& m : ui.messages)
    told = told || m.text.find("の値 2.26433 を 2.264 にしました。") != std::string::npos;
  EXPECT_TRUE(told);
}

}  // namespace
}  // namespace vk
