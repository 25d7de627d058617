// Replays the fuzz corpus of the data-file readers: the seeds and every
// input that once broke a reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/datafile_fuzz_check.h"
#include "support/full_house.h"
#include "support/kept_house.h"
#include "support/sample_houses.h"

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

// The fuzz targets tell a refused file that changed the house by the
// memory a load may write, kept from the last house: a change to anything
// the house holds shows, one to a record beyond a count or to the results
// does not.
TEST(DatafileCorpus, TheKeptHouseMemoryShowsWhatALoadCouldChange) {
  struct Case {
    const char* what;
    void (*change)(Document&);
    bool shows;
  };
  const Case cases[] = {
      {"a wall's height", [](Document& d) { d.model.Kabe.rec[2][2][1].height += 0.001; }, true},
      {"a column count", [](Document& d) { --d.model.Hashira.count[1][0]; }, true},
      {"an undo slot's count", [](Document& d) { d.model.Kabe.count[7][0] = 3; }, true},
      {"a grid position", [](Document& d) { d.model.ToorishinnY[199] = 1.5; }, true},
      {"a setting", [](Document& d) { d.settings.SnowLoad = 1.25; }, true},
      {"a joint-hardware row", [](Document& d) { d.tables.SetsuTable[29].Ta = 7.5; }, true},
      {"a display switch", [](Document& d) { d.view.ShowOuka = 0; }, true},
      {"a record beyond its count",
       [](Document& d) { d.model.Kabe.rec[0][0][d.model.Kabe.count[0][0]].height = 9; }, false},
      {"a result", [](Document& d) { d.results.KabeBelowCount[0][0] = 5; }, false},
  };
  for (const Case& c : cases) {
    auto d = NewDocument();
    test::FillFullHouse(*d, 2);
    test::HouseMemory memory;
    memory.Take(*d);
    EXPECT_TRUE(memory.SameAs(*d)) << c.what;
    c.change(*d);
    EXPECT_EQ(memory.SameAs(*d), !c.shows) << c.what;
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

// Writes `bytes` as the seed `name` when VK_WRITE_FUZZ_SEEDS is set, and
// checks the committed seed holds them.
void ExpectSeed(const char* name, const std::vector<uint8_t>& bytes) {
  const fs::path p = fs::path(VK_SOURCE_DIR) / "tests" / "fuzz" / "corpus" / "datafile" / name;
  if (std::getenv("VK_WRITE_FUZZ_SEEDS")) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::ifstream f(p, std::ios::binary);
  EXPECT_TRUE(std::vector<uint8_t>((std::istreambuf_iterator<char>(f)), {}) == bytes) << name;
}

// Every field of every kind and setting once, each within what a house can
// hold. Regenerate it with
//   VK_WRITE_FUZZ_SEEDS=1 build/test/test_model --gtest_filter='DatafileCorpus.*'
TEST(DatafileCorpus, TheFullSeedIsTheFullHouse) {
  auto d = NewDocument();
  test::FillFullHouse(*d, 1);
  ExpectSeed("seed_full_house.tyc", SaveDataFile(*d));
}

// A house the calculation computes whole (storey heights, loads, walls of
// every kind): the seed from which the fuzz target's chain check starts.
// Regenerate it with
//   VK_WRITE_FUZZ_SEEDS=1 build/test/test_model --gtest_filter='DatafileCorpus.*'
TEST(DatafileCorpus, TheComputingSeedIsTheTwoStoreyHouse) {
  const fs::path p = fs::path(VK_SOURCE_DIR) / "tests" / "fuzz" / "corpus" / "datafile" /
                     "seed_two_storey_house.tyc";
  auto d = NewDocument();
  test::BuildTwoStoreyHouse(*d);
  const std::vector<uint8_t> bytes = SaveDataFile(*d);
  if (std::getenv("VK_WRITE_FUZZ_SEEDS")) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::ifstream f(p, std::ios::binary);
  EXPECT_TRUE(std::vector<uint8_t>((std::istreambuf_iterator<char>(f)), {}) == bytes);
}

// The two-storey house before its heights are entered (every storey
// height of 現況 0) and with a negative added load, computed by the
// building-standard method: values the edits take, which a house keeps as
// they are. Regenerate it as above.
TEST(DatafileCorpus, TheUnenteredHeightsSeedIsTheTwoStoreyHouseWithoutHeights) {
  auto d = NewDocument();
  test::BuildTwoStoreyHouse(*d);
  for (double& h : d->model.Kaidaka[0]) h = 0;
  d->model.YukaRect.rec[0][1][0].addedLoad = -500;
  d->settings.HitsuyouHouhou = 0;
  ExpectSeed("seed_heights_not_entered.tyc", SaveDataFile(*d));
}

}  // namespace
}  // namespace vk
