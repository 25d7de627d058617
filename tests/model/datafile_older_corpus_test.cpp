// The fuzz corpora of the older layouts' readers: their seeds are the
// fixture files the builders write (regenerate them with
//   VK_WRITE_FUZZ_SEEDS=1 build/test/test_model --gtest_filter='OlderCorpus.*'
// after a builder changes), and every input in them, seeds and inputs that
// once broke a reader alike, keeps the readers' promises.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/old_layouts.h"
#include "support/older_fuzz_check.h"
#include "support/recording_ui.h"

namespace vk {
namespace {

namespace fs = std::filesystem;

fs::path CorpusOf(const std::string& target) {
  return fs::path(VK_SOURCE_DIR) / "tests" / "fuzz" / "corpus" / target;
}

std::vector<uint8_t> ReadBytes(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(f)), {});
}

TEST(OlderCorpus, TheSeedsAreWhatTheFixtureBuildersWrite) {
  const bool write = std::getenv("VK_WRITE_FUZZ_SEEDS") != nullptr;
  const std::vector<test::SeedFile> seeds = test::OldLayoutSeeds();
  ASSERT_EQ(seeds.size(), 8u);
  for (const test::SeedFile& s : seeds) {
    const fs::path p = CorpusOf(s.target) / s.name;
    if (write) {
      fs::create_directories(p.parent_path());
      std::ofstream f(p, std::ios::binary | std::ios::trunc);
      f.write(reinterpret_cast<const char*>(s.bytes.data()),
              static_cast<std::streamsize>(s.bytes.size()));
    }
    EXPECT_TRUE(ReadBytes(p) == s.bytes) << p << " is not what the builder writes";
  }
}

TEST(OlderCorpus, TheSeedsAreHousesThatLoad) {
  for (const test::SeedFile& s : test::OldLayoutSeeds()) {
    const test::OlderLayoutReader& reader = test::OlderLayoutReaderNamed(s.target);
    auto d = NewDocument();
    test::RecordingUi ui;
    EXPECT_TRUE(LoadHouseBytes(s.bytes, reader.file, *d, ui)) << s.name;
    EXPECT_TRUE(ui.messages.empty()) << s.name;
  }
}

TEST(OlderCorpus, EveryInputKeepsItsPromises) {
  for (const test::OlderLayoutReader& reader : test::kOlderLayoutReaders) {
    const fs::path dir = CorpusOf(reader.name);
    ASSERT_TRUE(fs::is_directory(dir)) << dir;
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir))
      if (e.is_regular_file()) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    ASSERT_GE(files.size(), 2u) << dir;
    auto doc = NewDocument();
    for (const fs::path& p : files)
      EXPECT_EQ(test::CheckOlderLayoutInput(ReadBytes(p), *doc, reader), "")
          << reader.name << "/" << p.filename();
  }
}

}  // namespace
}  // namespace vk
