// `vkcalc eval CASES.json` run as a program, with the built-in element
// tables.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/vkcalc_run.h"

namespace vk {
namespace {

class VkcalcEval : public ::testing::Test {
 protected:
  // Writes the cases text to the temporary JSON file, then runs `vkcalc eval` on it and returns
  // the exit status and standard output.
  test::VkcalcOutput Eval(const std::string& cases) {
    {
      std::ofstream f(file.path());
      f << cases;
    }
    return test::RunVkcalc("eval " + file.Quoted());
  }

  // A fresh temporary .json file per test; Quoted() gives its path ready for the command line.
  test::TempFile file{".json"};
};

TEST_F(VkcalcEval, EvaluatesEachCaseWithTheBuiltInTables) {
  // Each case has 22 numeric args. The first three cases share the same args and settings and
  // differ only in the function asked for. The last case has no settings and a tag, to check that
  // defaults are applied and extra keys are echoed back.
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
  const test::VkcalcOutput o = Eval(cases);
  ASSERT_EQ(o.status, 0);
  const nlohmann::json j = nlohmann::json::parse(o.out);
  // The output is a JSON array with one object per case, in input order, each carrying a result.
  ASSERT_EQ(j.size(), 8u);
  // 90x90 nailed on 0.91 m in 2.7 m: 4.8 × 0.7; stiffness 830 × 0.7; factor 3.
  EXPECT_NEAR(j[0]["result"].get<double>(), 3.36, 1e-12);
  // The stiffness 830 × 0.7 gives 581.
  EXPECT_NEAR(j[1]["result"].get<double>(), 581, 1e-9);
  // The factor 3 is not reduced by the 0.7 that reduces strength and stiffness.
  EXPECT_NEAR(j[2]["result"].get<double>(), 3, 1e-12);
  // 一般診断法, everything 不明: 2.0.
  EXPECT_NEAR(j[3]["result"].get<double>(), 2.0, 1e-12);
  // Storey 1 of 2.0 m, P1 at 1.8 m: 5.2 × 0.9 × 0.9.
  EXPECT_NEAR(j[4]["result"].get<double>(), 4.212, 1e-12);
  // 2025, core deteriorated: the brace counts nothing; 2012: tension table
  // row 8, 2.7.
  EXPECT_NEAR(j[5]["result"].get<double>(), 0.0, 1e-12);
  // This case drops the deterioration arg to 0 and uses Kaiteiban 0, so the brace counts again.
  EXPECT_NEAR(j[6]["result"].get<double>(), 2.7, 1e-12);
  // Without settings: 精密診断法１, where 不明 facings count nothing.
  EXPECT_NEAR(j[7]["result"].get<double>(), 0.0, 1e-12);
  // The cases come back as they went in.
  EXPECT_EQ(j[7]["tag"], "defaults");
  EXPECT_EQ(j[0]["function"], "KabeTairyoku");
  EXPECT_EQ(j[0]["args"].size(), 22u);
}

TEST_F(VkcalcEval, RefusesMalformedCases) {
  // Four malformed inputs each give status 1: an unknown function name, only 2 args instead of 22,
  // a top-level object instead of an array, and text that is not JSON. An empty array is valid and
  // gives status 0.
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
  // A missing file argument is a usage error with status 2. A file that cannot be read gives
  // status 1.
  EXPECT_EQ(test::RunVkcalc("eval").status, 2);
  EXPECT_EQ(test::RunVkcalc("eval /nonexistent/cases.json").status, 1);
}

}  // namespace
}  // namespace vk
