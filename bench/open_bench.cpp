// Opening a house: a new document and the file read into it, as
// `vkcalc info` and the program's 開く do, on a typical two-storey house
// and on the capacity house (every element table of every plan full).
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVK_GUI=OFF
//   cmake --build build-bench --target vk_bench
//   taskset -c 2 build-bench/vk_bench --benchmark_filter=Open
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "model/datafile.h"
#include "model/document.h"
#include "platform/ui.h"
#include "support/sample_houses.h"

namespace {

// The house written to a file of its own under the temporary folder.
std::filesystem::path WriteHouse(void (*build)(vk::Document&), const char* name) {
  auto d = vk::NewDocument();
  build(*d);
  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("vk_open_bench_" + std::to_string(getpid()) + name);
  std::ofstream out(path, std::ios::binary);
  vk::SaveDataFile(*d, out);
  return path;
}

template <void (*Build)(vk::Document&)>
void OpenHouse(benchmark::State& state, const char* name) {
  const std::filesystem::path path = WriteHouse(Build, name);
  vk::SilentUserInterface ui;
  for (auto _ : state) {
    auto d = vk::NewDocument();
    if (!vk::LoadHouseFile(path, *d, ui)) state.SkipWithError("the house was not read");
    benchmark::DoNotOptimize(d->model.Kabe.count[0][0]);
  }
  std::filesystem::remove(path);
}

void BM_Open_typical_two_storey_house(benchmark::State& state) {
  OpenHouse<vk::test::BuildTwoStoreyHouse>(state, "_two_storey.tyc");
}
void BM_Open_capacity_house(benchmark::State& state) {
  OpenHouse<vk::test::BuildCapacityHouse>(state, "_capacity.tyc");
}

// A new, empty document alone (新規作成, and the start of every open).
void BM_NewDocument(benchmark::State& state) {
  for (auto _ : state) {
    auto d = vk::NewDocument();
    benchmark::DoNotOptimize(d->view.ScaleValue);
  }
}

}  // namespace

BENCHMARK(BM_Open_typical_two_storey_house)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Open_capacity_house)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NewDocument)->Unit(benchmark::kMicrosecond);
