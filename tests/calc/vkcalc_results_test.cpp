// `vkcalc results FILE [--plan N] [--runs N]` run as a program.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "support/calc_house.h"

#if __has_include("model/datafile.h")
#include "support/vkcalc_run.h"
#define VK_TEST_HAVE_DATAFILE 1
#endif

namespace vk {
namespace {

#ifdef VK_TEST_HAVE_DATAFILE

using test::RunVkcalc;

TEST(VkcalcResults, RefusesBadArguments) {
  EXPECT_EQ(RunVkcalc("results").status, 2);
  EXPECT_EQ(RunVkcalc("results some.tyc --plan 3").status, 2);
  EXPECT_EQ(RunVkcalc("results some.tyc --plan").status, 2);
  EXPECT_EQ(RunVkcalc("results some.tyc --runs 0").status, 2);
  EXPECT_EQ(RunVkcalc("results some.tyc --runs x").status, 2);
}

class VkcalcResultsFile : public ::testing::Test {
 protected:
  void SetUp() override {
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
    SilentUserInterface ui;
    ASSERT_TRUE(SaveDataFileToPath(*d, file.path(), ui, false));
  }
  test::TempFile file{".tyc"};
};

TEST_F(VkcalcResultsFile, PrintsThePlanTheFileWasSavedWith) {
  const test::VkcalcOutput o = RunVkcalc("results " + file.Quoted());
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
  const test::VkcalcOutput o = RunVkcalc("results " + file.Quoted() + " --plan 0");
  ASSERT_EQ(o.status, 0);
  const auto j = nlohmann::json::parse(o.out);
  // 平屋 軽い: 0.28 x 30 = 8.4.
  EXPECT_NEAR(j["HitsuyouTairyoku"][0][0].get<double>(), 8.4, 1e-9);
  const test::VkcalcOutput twice = RunVkcalc("results " + file.Quoted() + " --plan 0 --runs 3");
  ASSERT_EQ(twice.status, 0);
  EXPECT_EQ(nlohmann::json::parse(twice.out), j);
}

TEST_F(VkcalcResultsFile, PrintsTheGridNamesAndTheClosePair) {
  const test::VkcalcOutput o = RunVkcalc("results " + file.Quoted());
  ASSERT_EQ(o.status, 0);
  const auto j = nlohmann::json::parse(o.out);
  // The extent over all plans, X 0..10 and Y 0..8: X named from the left,
  // Y from the bottom line 8.
  ASSERT_EQ(j["ToorishinnNameX"].size(), 200u);
  EXPECT_EQ(j["ToorishinnNameX"][0], "X 0");
  EXPECT_EQ(j["ToorishinnNameX"][10], "X10");
  EXPECT_EQ(j["ToorishinnNameX"][11], "");
  EXPECT_EQ(j["ToorishinnNameY"][8], "Y 0");
  EXPECT_EQ(j["ToorishinnNameY"][0], "Y 8");
  EXPECT_EQ(j["ClosePairIndex"], 0);
}

TEST(VkcalcResultsHouse, PrintsAClosePair) {
  auto d = test::MakeDocument();
  test::UseGrid(*d);
  test::AddYukaRect(*d, 0, 0, 0, 0, 4, 4, 0);
  d->model.ToorishinnY[3] = 2.05;  // Y lines 2 and 3 only 0.05 m apart
  const nlohmann::json j = test::VkcalcResults(*d, 0);
  EXPECT_EQ(j["ClosePairIndex"], 202);
  EXPECT_EQ(j["ToorishinnNameY"][3], "Y 1");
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
