// Every report of a house laid out as the preview does and printed to a
// PDF as the print dialog does, on the typical two-storey house; each
// report of the capacity house printed to a PDF on its own.
//
//   cmake --build build --target vk_sheet_bench
//   build/vk_sheet_bench --benchmark_filter=Reports
//
// VK_REPORTS_PDF=out.pdf keeps the printed PDF there to look at.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "platform/ui.h"
#include "reports/printing.h"
#include "reports/report_set.h"
#include "support/calc_house.h"
#include "support/sample_houses.h"

namespace {

// Fonts and printers need an application object; the program's benchmark
// main may have made one already.
void EnsureApplication() {
  if (QGuiApplication::instance()) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "vk_reports_bench";
  static char* argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
}

// Lays out the reports of the house built by `build`, for the plan
// `plan`: with `preview`, every page as the preview's buttons step through
// them; then printed to one PDF as the print dialog does. `tab` -1 takes
// every report shown, else that report alone.
void RunReports(benchmark::State& state, void (*build)(vk::Document&), int plan, bool preview,
                int tab = -1) {
  EnsureApplication();
  auto d = vk::NewDocument();
  build(*d);
  d->view.PlanMode = plan;
  vk::test::Paint(*d);
  vk::SilentUserInterface ui;

  const vk::reports::ReportSet& set = vk::reports::DefaultReportSet();
  std::vector<const vk::reports::ReportPageFunc*> funcs;
  for (int k = 0; k < vk::reports::ReportCount; ++k)
    if ((tab < 0 && vk::reports::ReportShown(*d, k)) || k == tab)
      funcs.push_back(&set[static_cast<std::size_t>(k)]);

  QTemporaryDir dir;
  const QString kept = qEnvironmentVariable("VK_REPORTS_PDF");
  const QString pdf = kept.isEmpty() ? dir.filePath(QStringLiteral("reports.pdf")) : kept;
  int previewPages = 0;
  for (auto _ : state) {
    previewPages = 0;
    if (preview)
      for (const vk::reports::ReportPageFunc* f : funcs) {
        int n = 1;
        while (vk::reports::PreviewPage(*f, *d, n, 1.0).more == 1) ++n;
        previewPages += n;
      }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    vk::reports::PrinterDevice device(printer);
    if (!vk::reports::PrintReports(device, *d, funcs, ui)) state.SkipWithError("print failed");
  }
  if (preview) state.counters["preview_pages"] = previewPages;
}

void BM_Reports_typical_two_storey_house(benchmark::State& state) {
  RunReports(state, vk::test::BuildTwoStoreyHouse, static_cast<int>(state.range(0)), true);
}

// One report of the capacity house (every element table full, three
// storeys, snow) printed to a PDF; the argument is the report's tab.
void BM_Reports_capacity_house_pdf(benchmark::State& state) {
  RunReports(state, vk::test::BuildCapacityHouse, 0, false, static_cast<int>(state.range(0)));
  state.SetLabel(vk::reports::ReportNames[state.range(0)]);
}

}  // namespace

// The argument is the plan shown: the current state, then a retrofit plan.
BENCHMARK(BM_Reports_typical_two_storey_house)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reports_capacity_house_pdf)
    ->DenseRange(0, vk::reports::ReportCount - 1)
    ->Unit(benchmark::kMillisecond);
