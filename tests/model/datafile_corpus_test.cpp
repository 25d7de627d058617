// Replays the fuzz corpus of the data-file readers: the seeds and every
// input that once broke a reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/datafile_fuzz_check.h"

namespace vk {
namespace {

namespace fs = std::filesystem;

TEST(DatafileCorpus, EveryInputKeepsItsPromises) {
  const fs::path dir = fs::path(VK_SOURCE_DIR) / "tests" / "fuzz" / "corpus" / "datafile";
  ASSERT_TRUE(fs::is_directory(dir));
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.is_regular_file()) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  ASSERT_GE(files.size(), 3u);
  auto doc = NewDocument();
  for (const fs::path& p : files) {
    std::ifstream f(p, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), {});
    EXPECT_EQ(test::CheckDataFileInput(bytes, *doc), "") << p.filename();
  }
}

TEST(DatafileCorpus, TheSeedsAreHousesThatLoad) {
  const fs::path dir = fs::path(VK_SOURCE_DIR) / "tests" / "fuzz" / "corpus" / "datafile";
  for (const char* name :
       {"seed_empty_house.tyc", "seed_one_of_each_kind.tyc", "seed_full_house.tyc"}) {
    std::ifstream f(dir / name, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), {});
    auto d = NewDocument();
    SilentUserInterface ui;
    // (A plan text with a blank in it comes back cut, so a seed need not
    // save to its own bytes; the replay above checks the second save.)
    EXPECT_TRUE(LoadHouseBytes(bytes, name, *d, ui)) << name;
  }
}

}  // namespace
}  // namespace vk
