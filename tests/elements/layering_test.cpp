// The drawing code the sheet and the report figures share, and everything
// else below the main window, includes nothing of the main window: the
// main window uses them, not the other way round.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

TEST(Layering, NothingBelowTheMainWindowIncludesItsHeaders) {
  const std::filesystem::path src = std::filesystem::path(VK_SOURCE_DIR) / "src";
  int files = 0;
  for (const char* part : {"model", "calc", "platform", "elements", "settings", "reports"}) {
    for (const auto& e : std::filesystem::recursive_directory_iterator(src / part)) {
      if (!e.is_regular_file()) continue;
      const std::string ext = e.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      ++files;
      std::ifstream in(e.path());
      std::string line;
      for (int n = 1; std::getline(in, line); ++n)
        EXPECT_EQ(line.rfind("#include \"main/", 0), std::string::npos)
            << e.path().lexically_relative(src).string() << ":" << n << ": " << line;
    }
  }
  EXPECT_GT(files, 100);
}

}  // namespace
