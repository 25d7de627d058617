// The whole chain on the sample houses: a second run with nothing changed
// leaves every result as it was, and no result is NaN or infinite.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "calc/chain.h"
#include "calc/hikinuki.h"
#include "support/calc_house.h"
#include "support/house.h"
#include "support/recording_ui.h"
#include "support/sample_houses.h"

namespace vk::test {
namespace {

template <typename T>
int NonFinite(const T& a) {
  // Reads the whole array as one flat run of doubles, so a `double[3][4]` gives 12 entries; the
  // static_assert stops an array of ints or structs from being read this way.
  static_assert(std::is_same_v<std::remove_all_extents_t<T>, double>);
  const double* p = reinterpret_cast<const double*>(&a);
  int bad = 0;
  for (std::size_t i = 0; i < sizeof(T) / sizeof(double); ++i) bad += !std::isfinite(p[i]);
  return bad;
}

// Result arrays of doubles by their own names: every one must be finite.
int NonFiniteResults(const Results& r) {
  int bad = 0;
// Each use reports the array by name through `#name` and adds its count to `bad`; the do-while
// makes the macro one statement, so it can stand before a semicolon.
#define VK_CHECK(name)                                        \
  do {                                                        \
    const int n = NonFinite(r.name);                          \
    EXPECT_EQ(n, 0) << #name " holds NaN or infinite values"; \
    bad += n;                                                 \
  } while (0)
  VK_CHECK(ShindanYukamen);
  VK_CHECK(HitsuyouYukamen);
  VK_CHECK(YukamenAuto);
  VK_CHECK(YukaJuuryou);
  VK_CHECK(YukaJuuryouSnow);
  VK_CHECK(JushinX);
  VK_CHECK(JushinY);
  VK_CHECK(JushinSnowX);
  VK_CHECK(JushinSnowY);
  VK_CHECK(YonbunLineX);
  VK_CHECK(YonbunLineY);
  VK_CHECK(HitsuyouTairyoku);
  VK_CHECK(HitsuyouTairyokuSnow);
  VK_CHECK(HitsuyouKaberyou);
  VK_CHECK(AiFactor);
  VK_CHECK(CiFactor);
  VK_CHECK(KabePropSnow);
  VK_CHECK(TairyokuSumX);
  VK_CHECK(TairyokuSumY);
  VK_CHECK(GoushinX);
  VK_CHECK(GoushinY);
  VK_CHECK(HenshinRitsuX);
  VK_CHECK(HenshinRitsuY);
  VK_CHECK(HenshinRitsuSnowX);
  VK_CHECK(HenshinRitsuSnowY);
  VK_CHECK(LineForce);
  VK_CHECK(GouseiRitsuX);
  VK_CHECK(GouseiRitsuY);
  VK_CHECK(FsFactorX);
  VK_CHECK(FsFactorY);
  VK_CHECK(HaichiFactorX);
  VK_CHECK(HaichiFactorY);
  VK_CHECK(HyoutenX);
  VK_CHECK(HyoutenY);
  VK_CHECK(Hyouten);
  VK_CHECK(HyoutenSnow);
  VK_CHECK(JusokuX);
  VK_CHECK(JusokuY);
  VK_CHECK(YukaAxisLoad);
  VK_CHECK(YukaAxisCheck);
  VK_CHECK(YukaAxisRatio);
#undef VK_CHECK
  // Column results are records, so only their listed double fields are checked, in every slot up
  // to HashiraMax rather than only up to each storey's column count; a bad field here adds to
  // `bad` without its own message.
  for (int p = 0; p < PlanCount; ++p)
    for (int s = 0; s < StoreyCount; ++s)
      for (int i = 0; i < HashiraMax; ++i) {
        const HashiraResultRec& c = r.HashiraResult[p][s][i];
        const HashiraResultSnowRec& w = r.HashiraResultSnow[p][s][i];
        for (double v : {c.Pw1X, c.Pw1Y, c.A1X, c.A1Y, c.BCoef1, c.LCoef, c.ToX, c.ToY, c.NchiX,
                         c.NchiY, w.LCoef, w.ToX, w.ToY, w.NchiX, w.NchiY})
          bad += !std::isfinite(v);
      }
  // The column-top entries are checked only up to their counts, per storey for HashiraUe2 and per
  // plan for HashiraUe3, so slots past the counts are not read.
  for (int p = 0; p < PlanCount; ++p) {
    for (int s = 0; s < StoreyCount; ++s)
      for (int k = 0; k < r.HashiraUeCount2[p][s]; ++k) {
        const HashiraUeEntryRec& e = r.HashiraUe2[p][s][k];
        for (double v : {e.PwX, e.PwY, e.AX, e.AY, e.KyoriA, e.KyoriB, e.BCoef})
          bad += !std::isfinite(v);
      }
    for (int k = 0; k < r.HashiraUeCount3[p]; ++k) {
      const HashiraUeEntryRec& e = r.HashiraUe3[p][k];
      for (double v : {e.PwX, e.PwY, e.AX, e.AY, e.KyoriA, e.KyoriB, e.BCoef})
        bad += !std::isfinite(v);
    }
  }
  // The caller expects 0; any NaN or infinity above makes it positive.
  return bad;
}

// `name` becomes the test's name, `build` fills a new document and `plan` is set as PlanMode
// before the grid is prepared.
struct HouseCase {
  const char* name;
  std::function<void(Document&)> build;
  int plan;
};

class SecondRun : public ::testing::TestWithParam<HouseCase> {};

TEST_P(SecondRun, ChangesNothing) {
  const HouseCase& c = GetParam();
  auto d = MakeDocument();
  c.build(*d);
  d->view.PlanMode = c.plan;
  PrepareGrid(*d);
  RecordingUi ui;
  RunCalculationChain(*d, ui);
  // The first run's results are copied to the heap and compared byte for byte after the second
  // run, so any byte the second run writes differently fails the test.
  auto first = std::make_unique<Results>(d->results);
  RunCalculationChain(*d, ui);
  EXPECT_EQ(std::memcmp(first.get(), &d->results, sizeof(Results)), 0);
  EXPECT_EQ(NonFiniteResults(d->results), 0);
  // The label too.
  const LnflagLabel a = ComputeLnflag(*d, c.plan);
  RunCalculationChain(*d, ui);
  EXPECT_EQ(ComputeLnflag(*d, c.plan).caption, a.caption);
}

// Leaves the document as MakeDocument made it, so the chain runs with no elements.
void Empty(Document& d) {}

// The sample houses under the 2025 edition, whose opening-wall chains
// compare strengths.
void TwoStorey2025(Document& d) {
  BuildTwoStoreyHouse(d);
  d.settings.Kaiteiban = 1;
}
void Capacity2025(Document& d) {
  BuildCapacityHouse(d);
  d.settings.Kaiteiban = 1;
}

// Three storeys in plan 0, each with one column one grid line further along x than the storey
// below; the only wall is on the top storey.
void OneColumnPerStorey(Document& d) {
  d.model.TopStorey[0] = 2;
  for (int s = 0; s < StoreyCount; ++s) AddHashira(d, 0, s, 10 + s, 10);
  AddKabe(d, 0, 2, 10, 10, 12, 10);
}

// Each case's name becomes its test's name; plans 0, 1 and 2 are all run.
INSTANTIATE_TEST_SUITE_P(
    Houses, SecondRun,
    ::testing::Values(HouseCase{"EmptyCurrentState", Empty, 0},
                      HouseCase{"ColumnsOffsetPerStorey", OneColumnPerStorey, 0},
                      HouseCase{"TwoStoreyCurrentState", BuildTwoStoreyHouse, 0},
                      HouseCase{"TwoStoreyRetrofit", BuildTwoStoreyHouse, 1},
                      HouseCase{"CapacityCurrentState", BuildCapacityHouse, 0},
                      HouseCase{"CapacityRetrofit", BuildCapacityHouse, 2},
                      HouseCase{"TwoStorey2025Retrofit", TwoStorey2025, 1},
                      HouseCase{"Capacity2025CurrentState", Capacity2025, 0},
                      HouseCase{"Capacity2025Retrofit", Capacity2025, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Every plan of the capacity house has storeys 0 to 2, and every element table holds exactly its
// capacity on every storey, so the runs above use full tables.
TEST(SampleHouses, CapacityHouseFillsEveryTable) {
  auto d = MakeDocument();
  BuildCapacityHouse(*d);
  for (int p = 0; p < PlanCount; ++p) {
    EXPECT_EQ(d->model.TopStorey[p], 2);
    for (int s = 0; s < StoreyCount; ++s)
      ForEachElementTable(d->model, [&](const auto& t) {
        EXPECT_EQ(t.count[p][s], t.kCapacity) << "plan " << p << " storey " << s;
      });
  }
}

}  // namespace
}  // namespace vk::test
