// `vkcalc results FILE [--plan N] [--runs N]` run as a program.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "support/calc_house.h"

#if __has_include("model/datafile.h")
#include "model/datafile.h"
#include "support/recording_ui.h"
#define VK_TEST_HAVE_DATAFILE 1
#endif

namespace vk {
namespace {

struct Output {
  int status = -1;
  std::string out;
};

// Runs vkcalc with `args`, standard error discarded.
Output RunVkcalc(const std::string& args) {
  Output o;
  const std::string cmd = std::string(VKCALC_PATH) + " " + args + " 2>/dev/null";
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return o;
  char buf[4096];
  std::size_t n;
  while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) o.out.append(buf, n);
  const int st = pclose(pipe);
  o.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return o;
}

TEST(VkcalcResults, RefusesBadArguments) {
  EXPECT_EQ(RunVkcalc("results").status, 2);
  EXPECT_EQ(RunVkcalc("results some.tyc --plan 3").status, 2);
  EXPECT_EQ(RunVkcalc("results some.tyc --plan").status, 2);
  EXPECT_EQ(RunVkcalc("results some.tyc --runs 0").status, 2);
  EXPECT_EQ(RunVkcalc("results some.tyc --runs x").status, 2);
}

#ifdef VK_TEST_HAVE_DATAFILE

class VkcalcResultsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    path = std::filesystem::temp_directory_path() /
           ("vkcalc_results_" + std::to_string(::getpid()) + ".tyc");
    auto d = test::MakeDocument();
    test::UseGrid(*d);
    // Plan 1, two storeys of 床 軽い: 10 x 8 m and 8 x 6 m, 簡易耐力表.
    test::AddYukaRect(*d, 1, 0, 0, 0, 10, 8, 0);
    test::AddYukaRect(*d, 1, 1, 0, 0, 8, 6, 0);
    // Plan 0: one storey 6 x 5 m.
    d->model.TopStorey[0] = 0;
    test::AddYukaRect(*d, 0, 0, 0, 0, 6, 5, 0);
    d->settings.HitsuyouHouhou = 3;
    d->view.PlanMode = 1;
    test::RecordingUi ui;
    ASSERT_TRUE(SaveDataFileToPath(*d, path, ui, false));
  }
  void TearDown() override { std::filesystem::remove(path); }
  std::filesystem::path path;
};

TEST_F(VkcalcResultsFile, PrintsThePlanTheFileWasSavedWith) {
  const Output o = RunVkcalc("results " + path.string());
  ASSERT_EQ(o.status, 0);
  const auto j = nlohmann::json::parse(o.out);
  // 1F: 0.83 kN/㎡ x 80 ㎡ = 66.4; 2F: 0.37 x 48 = 17.76.
  EXPECT_NEAR(j["HitsuyouTairyoku"][0][0].get<double>(), 66.4, 1e-9);
  EXPECT_NEAR(j["HitsuyouTairyoku"][0][1].get<double>(), 17.76, 1e-9);
  // Lines of the 10 m x 8 m 1F: X 0, 2.5, 7.5, 10.
  EXPECT_NEAR(j["YonbunLineX"][1][0].get<double>(), 2.5, 1e-12);
  // Centre of gravity of the whole building from the origin lines X 0 and
  // Y 8: 1F 80 ㎡ x 2.15 at (5, 4), 2F 48 ㎡ x 2.15 at (4, 5).
  EXPECT_NEAR(j["JushinX"][0].get<double>(), (80 * 5 + 48 * 4) / 128.0, 1e-12);
  EXPECT_NEAR(j["JushinY"][1].get<double>(), 5.0, 1e-12);
}

TEST_F(VkcalcResultsFile, PlanChosenAndRunsRepeatedGiveTheSameResults) {
  const Output o = RunVkcalc("results " + path.string() + " --plan 0");
  ASSERT_EQ(o.status, 0);
  const auto j = nlohmann::json::parse(o.out);
  // 平屋 軽い: 0.28 x 30 = 8.4.
  EXPECT_NEAR(j["HitsuyouTairyoku"][0][0].get<double>(), 8.4, 1e-9);
  const Output twice = RunVkcalc("results " + path.string() + " --plan 0 --runs 3");
  ASSERT_EQ(twice.status, 0);
  EXPECT_EQ(nlohmann::json::parse(twice.out), j);
}

TEST(VkcalcResultsMissing, UnreadableFileFails) {
  EXPECT_EQ(RunVkcalc("results /nonexistent/house.tyc").status, 1);
}

#else

TEST(VkcalcResults, SaysReadingFilesIsNotAvailable) {
  const std::string cmd = std::string(VKCALC_PATH) + " results house.tyc 2>&1";
  FILE* pipe = popen(cmd.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char buf[512] = {};
  const std::size_t n = fread(buf, 1, sizeof buf - 1, pipe);
  const int st = pclose(pipe);
  EXPECT_EQ(std::string(buf, n), "vkcalc results: reading files is not available in this build\n");
  EXPECT_EQ(WEXITSTATUS(st), 2);
}

#endif

}  // namespace
}  // namespace vk
