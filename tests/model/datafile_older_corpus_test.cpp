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

}  // namespace
}  // namespace vk
