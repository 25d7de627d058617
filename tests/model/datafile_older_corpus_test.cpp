// The fuzz corpora of the older layouts' readers: their seeds are the
// fixture files the builders write (regenerate them with
//   VK_WRITE_FUZZ_SEEDS=1 build/test/test_model --gtest_filter='OlderCorpus.*'
// after a builder changes), and every input in them, seeds and inputs that
// once broke a reader alike, keeps the readers' promises.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/fuzz_corpus.h"
#include "support/old_layouts.h"
#include "support/older_fuzz_check.h"
#include "support/recording_ui.h"
#include "support/round_trip_check.h"

namespace vk {
namespace {

TEST(OlderCorpus, TheSeedsAreWhatTheFixtureBuildersWrite) {
  const std::vector<test::SeedFile> seeds = test::OldLayoutSeeds();
  ASSERT_EQ(seeds.size(), 10u);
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
