// The opening-wall chains of the 2025 edition settle within one run: a run
// gives what repeated runs give, whatever the runs before it left.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/calc_house.h"
#include "support/vkcalc_run.h"
#include "support/wall_tables.h"

namespace vk {
namespace {

// One storey of 3 × 2 m, 2025 edition. Along the front (y = 0) a 無開口
// wall with one facing of 0.8 kN/m, then a window with a 5.2 kN/m facing
// on each side over 0.27 m of its height: 2 × 5.2 × 0.6 × 0.27 / 2.7 =
// 0.624 kN/m in a run bounded on both sides, 10.4 kN/m otherwise. The
// other sides carry 45x90 braces.
std::unique_ptr<Document> WeakWallBesideAStrongWindow() {
  auto d = test::MakeDocument();
  test::FillWallTables(d->tables);
  test::UseGrid(*d);
  d->settings.Kaiteiban = 1;
  d->model.TopStorey[0] = 0;
  d->model.Kaidaka[0][0] = 2.7;
  test::AddYukaRect(*d, 0, 0, 0, 0, 3, 2, 0);
  for (int x = 0; x <= 3; ++x) test::AddHashira(*d, 0, 0, x, 0);
  test::AddHashira(*d, 0, 0, 0, 2);
  test::AddHashira(*d, 0, 0, 3, 2);
  test::AddKabe(*d, 0, 0, 0, 0, 1, 0).facingRowA = 2;
  KabeRec& w = test::AddKabe(*d, 0, 0, 1, 0, 2, 0);
  w.opening = 1;
  w.facingRowA = w.facingRowB = 3;
  w.facingHeightA = w.facingHeightB = 0.27;
  for (auto [x1, y1, x2, y2] : {std::array{0, 0, 0, 2}, {3, 0, 3, 2}, {0, 2, 3, 2}}) {
    KabeRec& b = test::AddKabe(*d, 0, 0, x1, y1, x2, y2);
    b.braceKind = 5;
    b.braceEnd = 3;
  }
  return d;
}

// Compared as a 無開口 wall bounding the run, the window is the stronger:
// it stands alone (mode 0) and keeps its elements' strength whole with an
// opening factor of 1.0; alone it adds nothing to the storey.
TEST(OpeningChainSettles, StrongWindowBesideAWeakWallIsNotBounded) {
  auto d = WeakWallBesideAStrongWindow();
  test::Paint(*d);
  const KabePropRec& window = d->results.KabeProp[0][0][1][0];
  EXPECT_EQ(window.KabeClass, 1);
  EXPECT_EQ(window.KaikouRenzokuMode, 0);
  EXPECT_NEAR(window.KijunTairyoku, 10.4, 1e-12);
  EXPECT_DOUBLE_EQ(window.KaikouKeisuu, 1.0);
  EXPECT_DOUBLE_EQ(window.NagasaX, 0.0);
  EXPECT_DOUBLE_EQ(window.TairyokuX, 0.0);
}

// One run of the whole calculation against ten, as `vkcalc` prints them:
// every result agrees, eccentricity, scores, line forces, columns and
// panel included.
TEST(OpeningChainSettles, OneRunGivesWhatTenRunsGive) {
  auto d = WeakWallBesideAStrongWindow();
  const nlohmann::json once = test::VkcalcResults(*d, 0, 1);
  const nlohmann::json tenTimes = test::VkcalcResults(*d, 0, 10);
  ASSERT_TRUE(once.is_object());
  EXPECT_EQ(once["KabeProp"][0][1][0]["KaikouRenzokuMode"], 0);
  EXPECT_EQ(once["KabeProp"][0][1][0]["KaikouKeisuu"], 1.0);
  for (const auto& [name, value] : once.items()) EXPECT_EQ(value, tenTimes[name]) << name;
  EXPECT_EQ(once, tenTimes);
}

// A document that still holds the results of a run in which the window was
// bounded gives the same as a fresh one: no strength of an earlier run
// takes part.
TEST(OpeningChainSettles, EarlierResultsTakeNoPart) {
  auto fresh = WeakWallBesideAStrongWindow();
  test::Paint(*fresh);
  auto reused = WeakWallBesideAStrongWindow();
  // An earlier paint with a front wall as strong as the window, 10.4 kN/m:
  // the window was bounded by it.
  KabeRec& front = reused->model.Kabe.rec[0][0][0];
  front.facingRowA = front.facingRowB = 3;
  test::Paint(*reused);
  EXPECT_EQ(reused->results.KabeProp[0][0][1][0].KaikouRenzokuMode, 2);
  front.facingRowA = 2;
  front.facingRowB = 0;
  test::Paint(*reused);
  const KabePropRec& a = fresh->results.KabeProp[0][0][1][0];
  const KabePropRec& b = reused->results.KabeProp[0][0][1][0];
  EXPECT_EQ(b.KaikouRenzokuMode, a.KaikouRenzokuMode);
  EXPECT_EQ(b.KaikouKeisuu, a.KaikouKeisuu);
  EXPECT_EQ(reused->results.HenshinRitsuX[0][0][0], fresh->results.HenshinRitsuX[0][0][0]);
  EXPECT_EQ(reused->results.Hyouten[0][0], fresh->results.Hyouten[0][0]);
}

}  // namespace
}  // namespace vk
