// `vkcalc eval CASES.json` run as a program, with the built-in element
// tables.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace vk {
namespace {

struct Output {
  int status = -1;
  std::string out;
};

class VkcalcEval : public ::testing::Test {
 protected:
  void SetUp() override {
    path = std::filesystem::temp_directory_path() /
           ("vkcalc_eval_" + std::to_string(::getpid()) + ".json");
  }
  void TearDown() override { std::filesystem::remove(path); }

  Output Eval(const std::string& cases) {
    {
      std::ofstream f(path);
      f << cases;
    }
    Output o;
    const std::string cmd = std::string(VKCALC_PATH) + " eval " + path.string() + " 2>/dev/null";
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return o;
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) o.out.append(buf, n);
    const int st = pclose(pipe);
    o.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return o;
  }

  std::filesystem::path path;
};

TEST_F(VkcalcEval, EvaluatesEachCaseWithTheBuiltInTables) {
  const std::string cases = R"([
    {"function": "KabeTairyoku",
     "args": [0,0,6,0,0,0,0,0,0,0, 0,0,0,0,0, 0.91, 0,0, 0,0, 0,0],
     "settings": {"ShindanHou": 1, "Kaiteiban": 0, "Kaidaka": 2.7}},
    {"function": "KabeGousei",
     "args": [0,0,6,0,0,0,0,0,0,0, 0,0,0,0,0, 0.91, 0,0, 0,0, 0,0],
     "settings": {"ShindanHou": 1, "Kaiteiban": 0, "Kaidaka": 2.7}},
    {"function": "KabeBairitsu",
     "args": [0,0,6,0,0,0,0,0,0,0, 0,0,0,0,0, 0.91, 0,0, 0,0, 0,0],
     "settings": {"ShindanHou": 1, "Kaiteiban": 0, "Kaidaka": 2.7}},
    {"function": "KabeTairyoku",
     "args": [0,0,1,0,0,1,1,1,0,0, 0,0,0,0,0, 0.91, 0,0, 0,0, 0,0],
     "settings": {"ShindanHou": 2, "Kaiteiban": 0, "Kaidaka": 2.7}},
    {"function": "KabeTairyoku",
     "args": [0,0,0,0,0,0,3,0,0,0, 0,0,0,1.8,0, 0.91, 0,1, 0,0, 0,0],
     "settings": {"ShindanHou": 1, "Kaiteiban": 0, "Kaidaka": 2.0}},
    {"function": "KabeTairyoku",
     "args": [0,0,6,3,0,0,0,0,0,0, 0,0,0,0,0, 0.91, 2,0, 0,0, 8,0],
     "settings": {"ShindanHou": 1, "Kaiteiban": 1, "Kaidaka": 2.7}},
    {"function": "KabeTairyoku",
     "args": [0,0,6,3,0,0,0,0,0,0, 0,0,0,0,0, 0.91, 2,0, 0,0, 0,0],
     "settings": {"ShindanHou": 1, "Kaiteiban": 0, "Kaidaka": 2.7}},
    {"function": "KabeTairyoku", "tag": "defaults",
     "args": [0,0,0,0,0,0,1,1,0,0, 0,0,0,0,0, 0.91, 0,0, 0,0, 0,0]}
  ])";
  const Output o = Eval(cases);
  ASSERT_EQ(o.status, 0);
  const nlohmann::json j = nlohmann::json::parse(o.out);
  ASSERT_EQ(j.size(), 8u);
  // 90x90 nailed on 0.91 m in 2.7 m: 4.8 × 0.7; stiffness 830 × 0.7; factor 3.
  EXPECT_NEAR(j[0]["result"].get<double>(), 3.36, 1e-12);
  EXPECT_NEAR(j[1]["result"].get<double>(), 581, 1e-9);
  EXPECT_NEAR(j[2]["result"].get<double>(), 3, 1e-12);
  // 一般診断法, everything 不明: 2.0.
  EXPECT_NEAR(j[3]["result"].get<double>(), 2.0, 1e-12);
  // Storey 1 of 2.0 m, P1 at 1.8 m: 5.2 × 0.9 × 0.9.
  EXPECT_NEAR(j[4]["result"].get<double>(), 4.212, 1e-12);
  // 2025, core deteriorated: the brace counts nothing; 2012: tension table
  // row 8, 2.7.
  EXPECT_NEAR(j[5]["result"].get<double>(), 0.0, 1e-12);
  EXPECT_NEAR(j[6]["result"].get<double>(), 2.7, 1e-12);
  // Without settings: 精密診断法１, where 不明 facings count nothing.
  EXPECT_NEAR(j[7]["result"].get<double>(), 0.0, 1e-12);
  // The cases come back as they went in.
  EXPECT_EQ(j[7]["tag"], "defaults");
  EXPECT_EQ(j[0]["function"], "KabeTairyoku");
  EXPECT_EQ(j[0]["args"].size(), 22u);
}

TEST_F(VkcalcEval, RefusesMalformedCases) {
  EXPECT_EQ(
      Eval(R"([{"function": "KabeX", "args": [0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0]}])")
          .status,
      1);
  EXPECT_EQ(Eval(R"([{"function": "KabeTairyoku", "args": [0, 1]}])").status, 1);
  EXPECT_EQ(Eval(R"({"function": "KabeTairyoku"})").status, 1);
  EXPECT_EQ(Eval("not json").status, 1);
  EXPECT_EQ(Eval("[]").status, 0);
}

TEST(VkcalcEvalUsage, NeedsOneFile) {
  const std::string cmd = std::string(VKCALC_PATH) + " eval 2>/dev/null";
  const int st = std::system(cmd.c_str());
  EXPECT_EQ(WIFEXITED(st) ? WEXITSTATUS(st) : -1, 2);
  const std::string missing =
      std::string(VKCALC_PATH) + " eval /nonexistent/cases.json 2>/dev/null";
  const int st2 = std::system(missing.c_str());
  EXPECT_EQ(WIFEXITED(st2) ? WEXITSTATUS(st2) : -1, 1);
}

}  // namespace
}  // namespace vk
