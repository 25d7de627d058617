// The evaluation part of `vkcalc results`, built into the test directly.
#include "../../tools/vkcalc/dump_evaluation.cpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "panel_house.h"

namespace vk {
namespace {

using nlohmann::json;

// Starts from an empty object so that every key the tests read was written by DumpEvaluation for
// the given plan alone.
json Dump(const Document& d, int plan) {
  json out = json::object();
  vkcalc::DumpEvaluation(d, plan, out);
  return out;
}

TEST(DumpEvaluation, PanelAsTheMainWindowShowsIt) {
  auto d = test::MakePanelHouse(0);
  test::RunEvaluation(*d);
  const json out = Dump(*d, 0);
  const json& panel = out.at("panel");
  // The panel holds exactly PanelControlCount entries, so every control is written once and no
  // extra key appears.
  EXPECT_EQ(panel.size(), static_cast<size_t>(PanelControlCount));
  EXPECT_EQ(panel.at("L1hyox"), (json{{"text", "  1.08"}, {"color", "#00b700"}}));
  EXPECT_EQ(panel.at("L2hyoy"), (json{{"text", "  0.63"}, {"color", "#6a4d4d"}}));
  EXPECT_EQ(panel.at("L1heny"), (json{{"text", "  0.20"}, {"color", "#b7a500"}}));
  EXPECT_EQ(panel.at("Lqflag"), (json{{"text", "NG "}, {"color", "#ff0000"}}));
  EXPECT_EQ(panel.at("Lqflag3"),
            (json{{"text", "2FX"}, {"color", "#000000"}, {"background", "#f68e56"}}));
  EXPECT_EQ(panel.at("Lqflag2"),
            (json{{"text", ""}, {"color", "#000000"}, {"background", "#f0f0f0"}}));
  EXPECT_EQ(panel.at("Pkoumen"), (json{{"text", "剛床"}, {"color", "#00ff00"}}));
  EXPECT_EQ(panel.at("Label4").at("text"), "偏心率");
  EXPECT_EQ(panel.at("Lhashiracho").at("text"), "100.00 %");
  // A control gets a "background" key only when the dump gives it one, as for Lqflag2 and Lqflag3
  // above.
  EXPECT_FALSE(panel.at("Ljuusokux1").contains("background"));
}

TEST(DumpEvaluation, ArraysUnderTheirOwnNamesSlicedToThePlan) {
  auto d = test::MakePanelHouse(0);
  test::RunEvaluation(*d);
  const json out = Dump(*d, 0);
  // [storey][variant]
  ASSERT_EQ(out.at("HaichiFactorY").size(), 3u);
  // Each storey row holds 17 variants, the same count the Hyouten array has.
  ASSERT_EQ(out.at("HaichiFactorY")[0].size(), 17u);
  EXPECT_NEAR(out.at("HaichiFactorY")[0][0].get<double>(), 1.0 / 1.166, 1e-12);
  EXPECT_NEAR(out.at("HyoutenX")[0][0].get<double>(), 1.08, 1e-12);
  EXPECT_NEAR(out.at("HoyuTairyokuX")[1][16].get<double>(), 72.0, 1e-9);
  EXPECT_EQ(out.at("Hyouten").size(), 17u);
  EXPECT_EQ(out.at("HyoutenWorst").at("X").size(), 3u);
  EXPECT_DOUBLE_EQ(out.at("JusokuX")[0].get<double>(), 1.2);
  EXPECT_DOUBLE_EQ(out.at("JusokuRegion")[1][0].get<double>(), 1.6);
  EXPECT_DOUBLE_EQ(out.at("KaberitsuHi")[0][0].get<double>(), 0.5);
  EXPECT_DOUBLE_EQ(out.at("YukaBairitsuAvg")[1].get<double>(), 1.0);
  EXPECT_DOUBLE_EQ(out.at("KabeChokka").get<double>(), 100.0);
  EXPECT_EQ(out.at("YukaShiyouElemCalc").size(), 4u);
  // Sparse rows [block, storey, line, case, value]: the failing 2F band
  // start of case 0 is one of them.
  bool found = false;
  // YukaAxisNG keeps only some rows, so the test searches for the row instead of relying on its
  // position.
  for (const json& row : out.at("YukaAxisNG"))
    if (row == json{0, 1, 0, 0, 0}) found = true;
  EXPECT_TRUE(found);
  found = false;
  for (const json& row : out.at("YukaAxisRatio"))
    if (row[0] == 0 && row[1] == 1 && row[2] == 0 && row[3] == 0) {
      EXPECT_NEAR(row[4].get<double>(), 0.49, 1e-12);
      found = true;
    }
  EXPECT_TRUE(found);
  // Index 1 is the 2F entry; its minRatioX of 490 is the 0.49 ratio found above, scaled by 1000.
  const json verdict = out.at("YukaVerdict")[1];
  EXPECT_EQ(verdict.at("failX"), 1);
  EXPECT_EQ(verdict.at("minRatioX"), 490);
}

TEST(DumpEvaluation, OtherPlanSlice) {
  auto d = test::MakePanelHouse(0);
  test::RunEvaluation(*d);
  // The house is made with argument 0, so the slice for plan 2 holds zeros and no failing floor
  // rows.
  const json out = Dump(*d, 2);
  EXPECT_EQ(out.at("HyoutenX")[0][0].get<double>(), 0.0);
  EXPECT_TRUE(out.at("YukaAxisNG").empty());
}

}  // namespace
}  // namespace vk
