// One pointer move over the plan sheet: snapping, the hit test of the
// current input mode over a storey whose tables are full, the status text
// and the overlay. A move must stay well under a millisecond, since the
// sheet gets one for every mouse event.
//
//   cmake --build build-bench --target vk_bench
//   build-bench/vk_bench --benchmark_filter=Hover
#include <benchmark/benchmark.h>

#include "calc/chain.h"
#include "main/hover.h"
#include "platform/ui.h"
#include "support/calc_house.h"
#include "support/sample_houses.h"

namespace {

// The pixel halfway between two grid points of the sheet.
template <typename Rec>
void MidPixel(const vk::Document& d, const Rec& r, int& x, int& y) {
  const int s = d.view.SheetScale;
  x = (vk::SheetPixel(d.model.ToorishinnX[r.x1], s) +
       vk::SheetPixel(d.model.ToorishinnX[r.x2], s)) /
      2;
  y = (vk::SheetPixel(d.model.ToorishinnY[r.y1], s) +
       vk::SheetPixel(d.model.ToorishinnY[r.y2], s)) /
      2;
}

// The pointer alternates between the last element of the mode's table
// (every earlier record is tested first, and the status text is built)
// and a point beside the house (every record tested, none hit).
void BM_HoverMove_capacity_storey(benchmark::State& state) {
  auto d = vk::NewDocument();
  vk::test::BuildCapacityHouse(*d);
  vk::test::PrepareGrid(*d);
  vk::SilentUserInterface ui;
  vk::RunCalculationChain(*d, ui);
  const int mode = static_cast<int>(state.range(0));
  d->view.InputMode = mode;
  const int p = d->view.PlanMode, s = d->view.EditStorey;
  const vk::Model& m = d->model;
  int hx = 0, hy = 0;
  switch (mode) {
    case 1: {
      const vk::HashiraRec& h = m.Hashira.rec[p][s][m.Hashira.count[p][s] - 1];
      hx = vk::SheetPixel(m.ToorishinnX[h.x], d->view.SheetScale);
      hy = vk::SheetPixel(m.ToorishinnY[h.y], d->view.SheetScale);
      break;
    }
    case 2: MidPixel(*d, m.Kabe.rec[p][s][m.Kabe.count[p][s] - 1], hx, hy); break;
    case 3: MidPixel(*d, m.YukaRect.rec[p][s][m.YukaRect.count[p][s] - 1], hx, hy); break;
    case 5: MidPixel(*d, m.Moji.rec[p][s][m.Moji.count[p][s] - 1], hx, hy); break;
    case 7: MidPixel(*d, m.Sen.rec[p][s][m.Sen.count[p][s] - 1], hx, hy); break;
    case 9: MidPixel(*d, m.Yagiri.rec[p][s][m.Yagiri.count[p][s] - 1], hx, hy); break;
    default: break;
  }
  vk::HoverInput in;
  in.sheetWidth = vk::SheetPixel(m.ToorishinnX[199], d->view.SheetScale);
  in.sheetHeight = vk::SheetPixel(m.ToorishinnY[199], d->view.SheetScale);
  in.subMode = 4;
  const int besideX = vk::SheetPixel(m.ToorishinnX[1], d->view.SheetScale) + 3;
  const int besideY = vk::SheetPixel(m.ToorishinnY[1], d->view.SheetScale) + 3;
  bool onElement = false;
  int64_t hits = 0;
  for (auto _ : state) {
    onElement = !onElement;
    in.x = onElement ? hx : besideX;
    in.y = onElement ? hy : besideY;
    vk::HoverOutput out = vk::HoverMove(*d, in);
    hits += out.marks.state != vk::HoverNone;
    in.marks = std::move(out.marks);
    benchmark::DoNotOptimize(out.status);
    benchmark::DoNotOptimize(out.overlay);
  }
  // Half the moves find their element (all of them near grid lines).
  state.counters["found"] =
      benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kAvgIterations);
}

}  // namespace

// The argument is the input mode: grid lines, columns, walls, roof and
// floor areas, texts, free lines, gable ends.
BENCHMARK(BM_HoverMove_capacity_storey)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(5)
    ->Arg(7)
    ->Arg(9)
    ->Unit(benchmark::kMicrosecond);
