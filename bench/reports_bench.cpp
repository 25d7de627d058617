// Every report of a house laid out as the preview does and printed to a
// PDF as the print dialog does, on the typical two-storey house.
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

void BM_Reports_typical_two_storey_house(benchmark::State& state) {
  EnsureApplication();
  auto d = vk::NewDocument();
  vk::test::BuildTwoStoreyHouse(*d);
  d->view.PlanMode = static_cast<int>(state.range(0));
  vk::test::Paint(*d);
  vk::SilentUserInterface ui;

  const vk::reports::ReportSet& set = vk::reports::DefaultReportSet();
  std::vector<const vk::reports::ReportPageFunc*> funcs;
  for (int tab = 0; tab < vk::reports::ReportCount; ++tab)
    if (vk::reports::ReportShown(*d, tab)) funcs.push_back(&set[static_cast<std::size_t>(tab)]);

  QTemporaryDir dir;
  const QString kept = qEnvironmentVariable("VK_REPORTS_PDF");
  const QString pdf = kept.isEmpty() ? dir.filePath(QStringLiteral("reports.pdf")) : kept;
  int previewPages = 0;
  for (auto _ : state) {
    // The preview: every page of every report, page by page as its
    // buttons step through them.
    previewPages = 0;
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
  state.counters["preview_pages"] = previewPages;
}

}  // namespace

// The argument is the plan shown: the current state, then a retrofit plan.
BENCHMARK(BM_Reports_typical_two_storey_house)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
