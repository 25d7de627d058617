// The building model lies below the calculation: the calculation reads the
// model, never the other way round, so nothing of the model includes a
// calculation header.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

TEST(Layering, NothingOfTheModelIncludesTheCalculation) {
  const std::filesystem::path src = std::filesystem::path(VK_SOURCE_DIR) / "src";
  int files = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(src / "model")) {
    if (!e.is_regular_file()) continue;
    const std::string ext = e.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    ++files;
    std::ifstream in(e.path());
    std::string line;
    for (int n = 1; std::getline(in, line); ++n)
      EXPECT_EQ(line.rfind("#include \"calc/", 0), std::string::npos)
          << e.path().lexically_relative(src).string() << ":" << n << ": " << line;
  }
  EXPECT_GT(files, 30);
}

}  // namespace
