// The per-wall dump: KabeProp and KabePropSnow fields by their names, the
// zoning outline, the outer sides and the joint values on the columns,
// sliced to the plan computed. The tool's sources are not a library, so
// the dump unit is compiled into this test.
#include "../../tools/vkcalc/dump_walls.cpp"  // NOLINT(build/include)

#include <gtest/gtest.h>

#include "calc/kabe_props.h"
#include "support/calc_house.h"
#include "support/house.h"
#include "support/wall_tables.h"

namespace vk {
namespace {

TEST(DumpWalls, FieldsByTheirNamesForThePlanComputed) {
  auto d = test::MakeDocument();
  test::FillWallTables(d->tables);
  test::UseGrid(*d, 1.0);
  d->view.PlanMode = 2;
  d->model.TopStorey[2] = 0;
  d->settings.Kaiteiban = 1;
  d->settings.SnowLoad = 0.26;
  test::AddColumnNode(*d, 2, 0, 0, 0, 1, 2);
  test::AddColumnNode(*d, 2, 0, 2, 0, 1, 2);
  KabeRec& k = test::AddKabe(*d, 2, 0, 0, 0, 2, 0);
  k.braceKind = 5;
  k.braceEnd = 3;
  test::AddKabe(*d, 0, 0, 0, 0, 1, 0);  // plan 0: not in the dump of plan 2
  test::PrepareGrid(*d);
  CalcKabeProps(*d);
  nlohmann::json out = nlohmann::json::object();
  vkcalc::DumpWalls(*d, 2, out);

  ASSERT_EQ(out["KabeProp"].size(), 3u);
  ASSERT_EQ(out["KabeProp"][0].size(), 1u);  // one wall on storey 0 of plan 2
  ASSERT_EQ(out["KabeProp"][0][0].size(), 5u);
  EXPECT_TRUE(out["KabeProp"][1].empty());
  const auto& c0 = out["KabeProp"][0][0][0];
  // 45x90: 3.2 kN/m, 2 m long, joint class 0 (告示 at both ends).
  EXPECT_DOUBLE_EQ(c0["KijunTairyoku"].get<double>(), 3.2);
  EXPECT_DOUBLE_EQ(c0["KabeNagasa"].get<double>(), 2.0);
  EXPECT_EQ(c0["SetsuClass"].get<int>(), 0);
  EXPECT_EQ(c0["KaikouRenzokuMode"].get<int>(), 0);
  EXPECT_DOUBLE_EQ(out["KabeProp"][0][0][1]["KijunTairyoku"].get<double>(), 3.7);
  for (const char* f :
       {"TairyokuBand", "UekaiYukaFlag", "KabeClass",      "KisoClassKabe", "YousoFlag",
        "NagasaX",      "NagasaEff",     "RenzokuNagasa",  "KabeDx2",       "KijunGousei",
        "RekkaTeigen",  "SetsuTeigen",   "TeigenTairyoku", "TeigenKeisuu",  "KaikouKeisuu",
        "TairyokuX",    "GouseiY",       "KabeChuushinX",  "KabeJuuryou",   "Bairitsu",
        "KaberyouX",    "MenzaiCountL",  "NejiriY2"})
    EXPECT_TRUE(c0.contains(f)) << f;
  const auto& s0 = out["KabePropSnow"][0][0][0];
  for (const char* f : {"SetsuTeigenSnow", "TeigenTairyokuSnow", "TeigenGouseiSnow",
                        "TeigenKeisuuSnow", "TairyokuSnowX", "TairyokuSnowY", "GouseiSnowX",
                        "GouseiSnowY", "KabeX1Snow", "NejiriY2Snow"})
    EXPECT_TRUE(s0.contains(f)) << f;
  // The wall alone on the plan is its own outline.
  ASSERT_EQ(out["KabeSegment"][0].size(), 1u);
  EXPECT_EQ(out["KabeSegment"][0][0], nlohmann::json({0, 0, 2, 0, 0}));
  EXPECT_EQ(out["KabeSegmentCount"][0].get<int>(), 1);
  EXPECT_DOUBLE_EQ(out["GaishuKabeLength"][0][0].get<double>(), 2.0);
  EXPECT_EQ(out["GaishuKabeOpening"][0][0], nlohmann::json({{0, 0}, {1, 0}}));
  // 2025 edition: the joint value A = 0.3 × 3.7 + 5 on both columns along X.
  ASSERT_EQ(out["SetsuKabeX"][0].size(), 2u);
  EXPECT_NEAR(out["SetsuKabeX"][0][1].get<double>(), 6.11, 1e-12);
  EXPECT_DOUBLE_EQ(out["SetsuKabeY"][0][1].get<double>(), 0.0);
  EXPECT_TRUE(out.contains("SetsuKabeSnowX"));
}

}  // namespace
}  // namespace vk
