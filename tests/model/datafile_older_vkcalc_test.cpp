// vkcalc info and vkcalc resave on files of the older layouts, run as the
// built tool.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "model/datafile.h"
#include "support/full_house.h"
#include "support/old_layouts.h"
#include "support/recording_ui.h"

namespace vk {
namespace {

namespace fs = std::filesystem;

struct OlderRunResult {
  int exitCode;
  std::string out, err;
};

std::string OlderReadAll(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// A fixture file of every older layout, with the counts its element lines
// give, per plan, storey and kind (storage order).
struct Fixture {
  std::string file, magic, layout;
  std::vector<uint8_t> bytes;
  int counts[PlanCount][StoreyCount][ElementKindCount] = {};
};

std::vector<Fixture> Fixtures() {
  std::vector<Fixture> out;
  auto house = test::SmallYtHouse();
  for (const char* layout : {"ytb", "yta"}) {
    Fixture f;
    f.file = std::string("house.") + (layout[2] == 'b' ? "tyb" : "tya");
    f.magic = f.layout = layout;
    f.bytes = layout[2] == 'b' ? test::BuildYtbFile(*house) : test::BuildYtaFile(*house);
    for (int p = 0; p < PlanCount; ++p)
      for (int s = 0; s < StoreyCount; ++s) {
        int k = 0;
        ForEachElementTable(house->model,
                            [&](const auto& t) { f.counts[p][s][k++] = t.count[p][s]; });
      }
    out.push_back(std::move(f));
  }
  auto copyCounts = [](Fixture& f, const test::OldElements& e) {
    for (int k = 0; k < ElementKindCount; ++k)
      for (int p = 0; p < PlanCount; ++p)
        for (int s = 0; s < StoreyCount; ++s)
          f.counts[p][s][k] = static_cast<int>(e.lines[k][p][s].size());
  };
  {
    Fixture f;
    f.file = "HOUSE.TY0";
    f.magic = "yt8";
    f.layout = "ty0";
    const test::OldElements e = test::SmallTy0Elements();
    f.bytes = test::BuildTy0File(*house, test::SmallOldGrid(), e);
    copyCounts(f, e);
    out.push_back(std::move(f));
  }
  {
    Fixture f;
    f.file = "house.ty2";
    f.magic = "yt8";
    f.layout = "ty2";
    const test::OldElements e = test::SmallTy2Elements();
    f.bytes = test::BuildTy2File(*house, test::SmallOldGrid(), e, test::SmallFacingRows(),
                                 {0, 1, 0});
    copyCounts(f, e);
    out.push_back(std::move(f));
  }
  return out;
}

class OlderVkcalc : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("vk_older_vkcalc_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  OlderRunResult Run(const std::string& args) {
    const fs::path out = dir_ / "stdout", err = dir_ / "stderr";
    const std::string cmd = std::string("'") + VKCALC_PATH + "' " + args + " >'" + out.string() +
                            "' 2>'" + err.string() + "'";
    const int status = std::system(cmd.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, OlderReadAll(out), OlderReadAll(err)};
  }
  // Appended, not `"'" + ...`: GCC 12 in Release, inlining that, warns of
  // an overlapping copy that cannot happen (-Wrestrict).
  std::string Quote(const fs::path& p) { return std::string("'").append(p.string()).append("'"); }
  fs::path Write(const std::string& name, const std::vector<uint8_t>& b) {
    const fs::path p = dir_ / name;
    std::ofstream f(p, std::ios::binary);
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    return p;
  }

  fs::path dir_;
};

TEST_F(OlderVkcalc, InfoPrintsTheLayoutStoreysAndCounts) {
  for (const Fixture& f : Fixtures()) {
    SCOPED_TRACE(f.layout);
    const OlderRunResult r = Run("info " + Quote(Write(f.file, f.bytes)));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const nlohmann::json j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["magic"], f.magic);
    EXPECT_EQ(j["layout"], f.layout);
    ASSERT_EQ(j["plans"].size(), 3u);
    for (int p = 0; p < PlanCount; ++p)
      for (int s = 0; s < StoreyCount; ++s)
        for (int k = 0; k < ElementKindCount; ++k)
          EXPECT_EQ(j["plans"][p]["counts"][s][kElementKindNames[k]], f.counts[p][s][k])
              << p << s << kElementKindNames[k];
  }
}

TEST_F(OlderVkcalc, ResaveWritesTheCurrentLayoutThatReadsBackToTheSameHouse) {
  for (const Fixture& f : Fixtures()) {
    SCOPED_TRACE(f.layout);
    const fs::path in = Write(f.file, f.bytes), out = dir_ / ("out_" + f.layout + ".tyc");
    const OlderRunResult r = Run("resave " + Quote(in) + " " + Quote(out));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string saved = OlderReadAll(out);
    ASSERT_GE(saved.size(), 4u);
    EXPECT_EQ(saved.substr(0, 4), std::string("ytc", 4));

    // Read into fresh documents, the older file and the resaved one hold
    // the same model, settings and tables.
    auto fromOld = NewDocument(), fromNew = NewDocument();
    test::RecordingUi ui;
    ASSERT_TRUE(LoadHouseFile(in, *fromOld, ui));
    ASSERT_TRUE(LoadHouseFile(out, *fromNew, ui));
    EXPECT_TRUE(ui.messages.empty());
    // The resaved file is what the program itself writes for the house...
    const std::vector<uint8_t> direct = SaveDataFile(*fromOld);
    EXPECT_EQ(saved, std::string(direct.begin(), direct.end()));
    // ...and holds it field for field: the house read from the older file
    // keeps its grid positions and wing walls as the current layout does.
    test::ExpectSameFileContents(*fromOld, *fromNew);
  }
}

TEST_F(OlderVkcalc, UnreadableOrDamagedOlderFilesFailWithTheProgramsMessage) {
  const std::vector<Fixture> fixtures = Fixtures();
  const std::vector<uint8_t>& ty0 = fixtures[2].bytes;
  std::vector<uint8_t> truncated = fixtures[0].bytes;
  truncated.resize(truncated.size() / 2);
  std::vector<uint8_t> offGrid = ty0;
  // The first column line's x, just after the count lines: 12 → 120.
  std::memcpy(offGrid.data() + 13921, "  120", 5);
  // Each message names the file on a line of its own.
  const std::string damaged = "読込ファイルエラー: データが異常です。\n\n読み込みを中止します。";
  const std::string unreadable = "読み込みエラー: 読み込み出来ないファイルです。";
  const std::string yt8 = "2004年版のファイル（yt8）は拡張子 .ty0 か .ty2 で開きます。\n";
  // What is wrong follows the path of a damaged or unreadable file.
  struct Case {
    std::string name;
    const std::vector<uint8_t>& bytes;
    std::string err, detail;
  } cases[] = {
      {"house.tyc", ty0, unreadable, yt8},  // a 2004 file of another extension
      {"house.ty", ty0, unreadable, yt8},
      {"short.ytb", truncated, damaged,
       "ファイルが途中で切れています（ファイルは " + std::to_string(truncated.size()) +
           " バイト、要素がなくても 18871 バイトあります）。\n"},
      {"grid.ty0", offGrid, damaged, "現況 1階 柱 1 件目の格子の番号または種類の番号が範囲外です。\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path in = Write(c.name, c.bytes);
    for (const std::string& args :
         {"info " + Quote(in), "resave " + Quote(in) + " " + Quote(dir_ / "out.tyc")}) {
      const OlderRunResult r = Run(args);
      EXPECT_EQ(r.exitCode, 1);
      EXPECT_EQ(r.err, c.err + "\n\n" + in.string() + "\n" + c.detail);
      EXPECT_TRUE(r.out.empty());
    }
  }
  EXPECT_FALSE(fs::exists(dir_ / "out.tyc"));
}

}  // namespace
}  // namespace vk
