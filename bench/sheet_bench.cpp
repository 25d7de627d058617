// One repaint of the plan sheet as the program does it after an edit: the
// grid extents and names, the whole calculation chain and the drawing of
// a 1600 x 1000 view at 1/75 into an image through the Qt canvas, on a
// typical two-storey house and on a house with every element table full.
//
//   scripts/setup build/bench -DCMAKE_BUILD_TYPE=Release -DVK_SANITIZE=OFF
//   taskset -c 2 build/bench/vk_sheet_bench
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "calc/chain.h"
#include "elements/sheet_view.h"
#include "main/sheet.h"
#include "platform/ui.h"
#include "platform/qt_canvas.h"
#include "support/sample_houses.h"

namespace {

template <void (*Build)(vk::Document&)>
void Repaint(benchmark::State& state) {
  auto d = vk::NewDocument();
  Build(*d);
  d->view.PlanMode = static_cast<int>(state.range(0));
  d->view.ScaleValue = 75;
  d->view.SheetScale = 4000 / 75;
  vk::SilentUserInterface ui;
  vk::RunSheetPaintCalculation(*d, ui);
  // The view centred on the building.
  const int* r = d->grid.ToorishinnRange;
  const int s = d->view.SheetScale;
  const int cx = static_cast<int>((d->model.ToorishinnX[r[0]] + d->model.ToorishinnX[r[1]]) / 2 * s);
  const int cy = static_cast<int>((d->model.ToorishinnY[r[2]] + d->model.ToorishinnY[r[3]]) / 2 * s);
  const QRect area(cx - 800, cy - 500, 1600, 1000);
  QImage image(area.size(), QImage::Format_RGB32);
  const vk::PainterTable painters = vk::DefaultSheetPainters();
  for (auto _ : state) {
    vk::RunSheetPaintCalculation(*d, ui);
    image.fill(Qt::white);
    QPainter p(&image);
    p.translate(-area.x(), -area.y());
    vk::platform::QtCanvas c(p);
    const vk::SheetView v =
        vk::SheetViewOf(*d, {area.left(), area.top(), area.right() + 1, area.bottom() + 1});
    vk::DrawPlanSheet(*d, c, v, painters);
    p.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}

void BM_Repaint_typical_two_storey_house(benchmark::State& state) {
  Repaint<vk::test::BuildTwoStoreyHouse>(state);
}
void BM_Repaint_capacity_house(benchmark::State& state) {
  Repaint<vk::test::BuildCapacityHouse>(state);
}

}  // namespace

// The argument is the plan shown.
BENCHMARK(BM_Repaint_typical_two_storey_house)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Repaint_capacity_house)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  // Fonts need an application object; no window is shown.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
