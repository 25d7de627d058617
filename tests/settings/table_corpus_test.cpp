// The fuzz corpora of the table-file readers (.yd1, .yd2): their seeds are
// the files the writers write for the built-in tables (regenerate them with
//   VK_WRITE_FUZZ_SEEDS=1 build/test/test_settings --gtest_filter='TableCorpus.*'
// after a writer changes), and every input in them, seeds and inputs that
// once broke a reader alike, keeps the readers' promises.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/fuzz_corpus.h"
#include "support/table_fuzz_check.h"

namespace vk {
namespace {

struct Seed {
  std::string target, name;
  std::vector<uint8_t> bytes;
};

std::vector<Seed> Seeds() {
  auto t = std::make_unique<SpecTables>();
  InitSpecTables(*t);
  YousoWork work{};
  CopyTablesToWork(*t, work);
  std::vector<Seed> seeds = {
      {"yd1", "seed_builtin.yd1", WriteYd1(work, *t)},
      {"yd2", "seed_builtin.yd2", SaveSetsuFile(t->SetsuTable)},
  };
  // User rows with values of every sign and size the fields hold.
  work.Menzai[40].tairyoku = -12.345;
  work.Menzai[44].gousei = 2147483.647;
  work.Suji[10].bairitsu = 4.5;
  t->YukaShiyouBai[17] = 0.39;
  t->SetsuTable[29].Ta = 2147483.647;
  t->SetsuTable[15].Ta = -7.5;
  seeds.push_back({"yd1", "seed_user_rows.yd1", WriteYd1(work, *t)});
  seeds.push_back({"yd2", "seed_user_rows.yd2", SaveSetsuFile(t->SetsuTable)});
  // Files the readers take, at either end of what a house keeps: floor
  // rows and Ta of both signs.
  InitSpecTables(*t);
  CopyTablesToWork(*t, work);
  t->YukaShiyouBai[17] = -2147483.648;
  t->HiuchiBai[14] = 2147483.647;
  t->SetsuTable[15].Ta = -9999.999;
  t->SetsuTable[29].Ta = 99999.999;
  seeds.push_back({"yd1", "seed_limits.yd1", WriteYd1(work, *t)});
  seeds.push_back({"yd2", "seed_limits.yd2", SaveSetsuFile(t->SetsuTable)});
  return seeds;
}

TEST(TableCorpus, TheSeedsAreWhatTheWritersWrite) {
  for (const Seed& s : Seeds()) test::ExpectCommittedSeed(s.target, s.name, s.bytes);
}

TEST(TableCorpus, EveryInputKeepsItsPromises) {
  for (const char* target : {"yd1", "yd2"}) {
    const std::vector<std::filesystem::path> files = test::CorpusFiles(target);
    ASSERT_GE(files.size(), 2u) << target;
    for (const std::filesystem::path& p : files) {
      const std::vector<uint8_t> bytes = test::ReadBytes(p);
      EXPECT_EQ(std::string(target) == "yd1" ? test::CheckYd1Input(bytes)
                                             : test::CheckYd2Input(bytes),
                "")
          << target << "/" << p.filename();
    }
  }
}

}  // namespace
}  // namespace vk
