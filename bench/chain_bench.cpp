// The whole calculation chain for one plan, as every paint of the plan
// sheet runs it: on a house with every element table full and on a typical
// two-storey house.
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVK_GUI=OFF
//   cmake --build build-bench --target vk_bench
//   taskset -c 2 build-bench/vk_bench --benchmark_filter=capacity
#include <benchmark/benchmark.h>

#include "calc/chain.h"
#include "platform/ui.h"
#include "support/calc_house.h"
#include "support/sample_houses.h"

namespace {

template <void (*Build)(vk::Document&)>
void RunChain(benchmark::State& state) {
  auto d = vk::NewDocument();
  Build(*d);
  d->view.PlanMode = static_cast<int>(state.range(0));
  vk::test::PrepareGrid(*d);
  vk::SilentUserInterface ui;
  for (auto _ : state) {
    vk::RunCalculationChain(*d, ui);
    benchmark::ClobberMemory();
  }
}

void BM_Chain_capacity_house(benchmark::State& state) {
  RunChain<vk::test::BuildCapacityHouse>(state);
}
void BM_Chain_typical_two_storey_house(benchmark::State& state) {
  RunChain<vk::test::BuildTwoStoreyHouse>(state);
}

}  // namespace

// The argument is the plan shown: the current state, then a retrofit plan.
BENCHMARK(BM_Chain_capacity_house)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Chain_typical_two_storey_house)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
