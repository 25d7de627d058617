// The column, retrofit and grid-line arrays in the result dump of vkcalc.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "calc/chain.h"
#include "hikinuki_fixture.h"

// The dump is part of the command-line tool; its one source file is built
// into this test as it stands.
#include "../../tools/vkcalc/dump_columns.cpp"

namespace vk::test {
namespace {

using nlohmann::json;

class DumpColumnsTest : public HikinukiFixture {};

TEST_F(DumpColumnsTest, ArraysUnderTheirOwnNames) {
  d.model.TopStorey[0] = 1;
  const int low = Column(0, 3, 7);
  Column(0, 9, 7);
  Column(1, 5, 7);
  r.HashiraResult[0][1][0].Pw1X = 6.0;  // as the wall step would leave it
  AddKabe(d, 0, 1, 5, 7, 5, 9);
  Extents();
  SortHashiraOrders(d);
  CarryHashiraForceDown(d);
  UpdateToorishinnUse(d);
  r.KabeProp[0][1][0][0].KabeBangou = 3;

  json out = {{"panel", {{"Lqflag", {{"text", "OK"}}}}}, {"HashiraResult", json::array()}};
  vkcalc::DumpColumns(d, 0, out);

  ASSERT_EQ(out["HashiraResult"].size(), 3u);
  ASSERT_EQ(out["HashiraResult"][0].size(), 2u);
  const json& c = out["HashiraResult"][0][low];
  EXPECT_EQ(c["UeCount2"], 1);
  EXPECT_EQ(c["UeNo2"], json({1}));
  // 6 × 3.64 / 5.46 = 4
  EXPECT_NEAR(c["Pw2X"][0].get<double>(), 4.0, 1e-9);
  EXPECT_NEAR(c["KyoriA2"][0].get<double>(), 1.82, 1e-9);
  EXPECT_EQ(c["UeCount3"], 0);
  EXPECT_TRUE(c["Pw3X"].empty());
  EXPECT_TRUE(out["HashiraResult"][2].empty());
  EXPECT_EQ(out["HashiraOrder"][0], json({0, 1}));
  EXPECT_EQ(out["KabeBangou"][1], json({3}));
  EXPECT_EQ(out["KaishuBits"][0], json::array());
  EXPECT_EQ(out["ToorishinnUseX"][1][5], 3);
  EXPECT_EQ(out["ToorishinnUsedListX"], json({3, 5, 9}));
  EXPECT_EQ(out["ToorishinnUsedCountY"], 2);
  EXPECT_EQ(out["HikinukiNG"], json({0, 0, 0}));
  // The panel keeps what another dump put there.
  EXPECT_EQ(out["panel"]["Lqflag"]["text"], "OK");
  EXPECT_EQ(out["panel"]["Lnflag"]["text"], "OK");
  EXPECT_EQ(out["panel"]["Lnflag"]["color"], "#000000");
}

TEST_F(DumpColumnsTest, FailingNodeAndRedLabel) {
  d.model.TopStorey[0] = 1;
  Column(0, 1, 1);
  Column(1, 5, 7);
  r.HashiraResult[0][1][0].Pw1Y = 1.0;
  Extents();
  SortHashiraOrders(d);
  CarryHashiraForceDown(d);
  json out;
  vkcalc::DumpColumns(d, 0, out);
  EXPECT_EQ(out["HikinukiNG"], json({0, 1, 0}));
  EXPECT_EQ(out["HikinukiNGX"][1], 5);
  EXPECT_EQ(out["HikinukiNGY"][1], 7);
  EXPECT_EQ(out["panel"]["Lnflag"]["text"], "NG [X5]-[Y7]");
  EXPECT_EQ(out["panel"]["Lnflag"]["color"], "#ff0000");
}

}  // namespace
}  // namespace vk::test
