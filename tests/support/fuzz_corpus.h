// The committed fuzz corpora under tests/fuzz/corpus/<target>: their files,
// and the seeds the builders and writers make, checked against what is
// committed (or written there with VK_WRITE_FUZZ_SEEDS=1).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace vk::test {

inline std::filesystem::path CorpusOf(const std::string& target) {
  return std::filesystem::path(VK_SOURCE_DIR) / "tests" / "fuzz" / "corpus" / target;
}

inline std::vector<uint8_t> ReadBytes(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(f)), {});
}

// The files of a target's corpus in name order.
inline std::vector<std::filesystem::path> CorpusFiles(const std::string& target) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(CorpusOf(target), ec))
    if (e.is_regular_file()) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

// A seed as committed is what its maker makes now; with
// VK_WRITE_FUZZ_SEEDS set it is written there first.
inline void ExpectCommittedSeed(const std::string& target, const std::string& name,
                                const std::vector<uint8_t>& bytes) {
  const std::filesystem::path p = CorpusOf(target) / name;
  if (std::getenv("VK_WRITE_FUZZ_SEEDS") != nullptr) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  EXPECT_TRUE(ReadBytes(p) == bytes) << p << " is not what its maker makes";
}

}  // namespace vk::test
