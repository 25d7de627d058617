// Printed to a PDF, every page of the wall-quantity report keeps its text
// as text, so the pages can be searched, copied and read aloud. The figure's mask and XOR drawing is
// placed as an image; what lies outside the figure stays vector. With
// VK_FIGURE_OUT set to a folder, the PDFs are kept there to be looked at.
#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

#include "calc/chain.h"
#include "calc/grid.h"
#include "model/datafile.h"
#include "platform/ui.h"
#include "reports/printing.h"
#include "reports/report_houses.h"
#include "reports/report_set.h"
#include "reports/stand_in.h"
#include "support/house.h"
#include "support/old_layouts.h"
#include "support/sample_houses.h"

namespace vk::reports {
namespace {

struct PdfHouse {
  std::string name;
  std::function<std::unique_ptr<Document>()> build;
};
void PrintTo(const PdfHouse& h, std::ostream* os) { *os << h.name; }

std::unique_ptr<Document> Calculated(std::unique_ptr<Document> d, int plan) {
  d->view.PlanMode = plan;
  d->settings.OptionKaberyou = 1;
  test::Calculate(*d);
  return d;
}

// A three-storey house of 8 x 6 modules in a 2004 retrofit file, every
// plan alike: a floor over the first and second storeys; the third holds
// only an attic store (小屋裏収納) and eaves, areas that do not bound the
// four-division lines, so the figure draws them from the grid's far ends.
std::unique_ptr<Document> OpenRetrofit2004File() {
  auto house = NewDocument();
  for (int p = 0; p < PlanCount; ++p) {
    house->model.TopStorey[p] = 2;
    house->model.Omosa[p] = 1;
    for (int s = 0; s < 3; ++s) house->model.Kaidaka[p][s] = 2.9;
  }
  vk::test::OldGrid grid;
  for (int j = 0; j < 100; ++j) grid.x[j] = grid.y[j] = 0.91 * j;
  vk::test::OldElements e;
  for (int p = 0; p < PlanCount; ++p) {
    e.Add(EK_YukaRect, p, 0, {10, 10, 18, 16, 0});
    e.Add(EK_YukaRect, p, 1, {10, 10, 18, 16, 0});
    e.Add(EK_YukaRect, p, 2, {11, 11, 17, 15, 5});
    e.Add(EK_YukaRect, p, 2, {9, 9, 19, 10, 10});
  }
  auto d = NewDocument();
  SilentUserInterface ui;
  const std::vector<uint8_t> file =
      vk::test::BuildTy2File(*house, grid, e, vk::test::SmallFacingRows(), {2, 0, 1});
  if (!LoadHouseBytes(file, "house.ty2", *d, ui)) return nullptr;
  d->view.ClosePairWarn = 1;
  CheckToorishinn(*d);
  d->settings.KisoClass = DeriveKisoClass(d->settings);
  CalcRekkaFactor(d->settings);
  d->view.GaiyouMustOk = 0;
  RunOpenFileCurrentStatePass(*d);
  return d;
}

// Where a storey of the shown plan has such areas only, the page used to
// be one picture: the lines' reach, cut to the figure's frame on paper,
// made the whole page a raster region.
std::vector<PdfHouse> Houses() {
  return {
      {"three_storey_2004_retrofit_file_kaishu2",
       [] {
         auto d = OpenRetrofit2004File();
         return d ? Calculated(std::move(d), 2) : nullptr;
       }},
      // 方法２, the retrofit plan's second storey under an attic store.
      {"two_storey_houhou2_kaishu1",
       [] {
         auto d = NewDocument();
         vk::test::BuildTwoStoreyHouse(*d);
         d->settings.Kouhou = 1;
         d->model.YukaRect.rec[1][1][0].specCode = 5;
         return Calculated(std::move(d), 1);
       }},
  };
}

class KaberyouPdf : public ::testing::TestWithParam<PdfHouse> {};

TEST_P(KaberyouPdf, EveryPageHoldsItsTextAsText) {
  const std::unique_ptr<Document> d = GetParam().build();
  ASSERT_TRUE(d);
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("kaberyou.pdf"));
  {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    PrinterDevice device(printer);
    const ReportPageFunc* funcs[] = {&DefaultReportSet()[TabKaberyou]};
    SilentUserInterface ui;
    ASSERT_TRUE(PrintReports(device, *d, funcs, ui));
  }
  // A page drawn as one picture has no text to extract; each page holds
  // its header (with its sheet number) and its title, all of which name
  // 壁量.
  const int pages = test::PdfPages(pdf);
  ASSERT_GT(pages, 0);
  const QStringList texts = test::PdfPageTexts(pdf);
  ASSERT_EQ(texts.size(), pages);
  for (int n = 1; n <= pages; ++n) {
    const QString& t = texts[n - 1];
    EXPECT_TRUE(t.contains(QStringLiteral("P. %1 ]").arg(n)) && t.contains(QStringLiteral("壁量")))
        << "page " << n << ": \"" << t.toStdString() << "\"";
  }

  const QByteArray keep = qgetenv("VK_FIGURE_OUT");
  if (!keep.isEmpty()) {
    const QString out = QString::fromUtf8(keep) + QStringLiteral("/kaberyou_") +
                        QString::fromStdString(GetParam().name) + QStringLiteral(".pdf");
    QFile::remove(out);
    QFile::copy(pdf, out);
  }
}

INSTANTIATE_TEST_SUITE_P(Houses, KaberyouPdf, ::testing::ValuesIn(Houses()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vk::reports
