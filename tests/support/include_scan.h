// The direction of the includes between the folders of src/: a test names
// the folders that must not include another one's headers.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

namespace vk::test {

// Fails for every line of a source or header under src/<folder> for each
// of `folders` that includes a header of src/<included>; returns how many
// files it read.
inline int ExpectNoIncludeOf(std::initializer_list<const char*> folders, const std::string& included) {
  const std::filesystem::path src = std::filesystem::path(VK_SOURCE_DIR) / "src";
  const std::string directive = "#include \"" + included + "/";
  int files = 0;
  for (const char* folder : folders)
    for (const auto& e : std::filesystem::recursive_directory_iterator(src / folder)) {
      if (!e.is_regular_file()) continue;
      const std::string ext = e.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      ++files;
      std::ifstream in(e.path());
      std::string line;
      for (int n = 1; std::getline(in, line); ++n)
        EXPECT_EQ(line.rfind(directive, 0), std::string::npos)
            << e.path().lexically_relative(src).string() << ":" << n << ": " << line;
    }
  return files;
}

}  // namespace vk::test
