// vkreport: renders the reports of a house without a screen.
//   vkreport HOUSE [--plan N] [--tabs LIST] [--pdf OUT.pdf] [--png DIR]
//            [--scale preview|printer]
// Loads HOUSE (any name the system takes) and computes it as the window
// does once it has opened the file and the user shows plan N (0 現況,
// 1 改修案１, 2 改修案２; 現況 unless asked): the open command's steps and the
// paint of the plan the file was saved showing, then that plan's paint, so
// a retrofit plan compares with the current state as the window's print
// does. Renders the reports of LIST (tab numbers 0-13 or report names,
// comma-separated; by default the print dialog's twelve in its print
// order, then 壁量計算 and 検証法表紙 when their options are on) through the
// page functions and the print path of the print dialog:
//   --pdf   one print job to a PDF file (A4, the printer's resolution),
//           written whole or not at all; a folder, or a place the user may
//           not write, is refused with its path named;
//   --png   one PNG per page: with --scale preview (the default) the pages
//           as the preview lays them out (2100 x 2970), with --scale printer
//           the printed sheets at 200 dpi with their headers.
// Prints one line per report (tab, name, preview pages) and the number of
// printed sheets.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "calc/chain.h"
#include "model/datafile.h"
#include "model/document.h"
#include "model/file_store.h"
#include "platform/number_text.h"
#include "platform/ui.h"
#include "reports/printing.h"
#include "reports/report_set.h"

namespace {

using vk::reports::ReportCount;

// Remembers the messages the program would show; questions get their first
// answer.
class StderrUi : public vk::UserInterface {
 public:
  std::string last;
  vk::MsgAnswer Message(std::string_view caption, std::string_view text, vk::MsgIcon,
                        vk::MsgButtons buttons) override {
    last = std::string(caption) + ": " + std::string(text);
    return buttons == vk::MsgButtons::Ok || buttons == vk::MsgButtons::OkCancel
               ? vk::MsgAnswer::Ok
               : vk::MsgAnswer::Yes;
  }
};

// Counts the sheets a job prints.
class CountingDevice : public vk::reports::PrintDevice {
 public:
  explicit CountingDevice(vk::reports::PrintDevice& inner) : inner_(inner) {}
  int Width() const override { return inner_.Width(); }
  int Height() const override { return inner_.Height(); }
  int Dpi() const override { return inner_.Dpi(); }
  bool Raster() const override { return inner_.Raster(); }
  bool Begin() override {
    sheets = 1;
    return inner_.Begin();
  }
  QPainter& Painter() override { return inner_.Painter(); }
  bool NewSheet() override {
    ++sheets;
    return inner_.NewSheet();
  }
  bool End() override { return inner_.End(); }
  int sheets = 0;

 private:
  vk::reports::PrintDevice& inner_;
};

int Usage() {
  std::fprintf(stderr,
               "usage: vkreport HOUSE [--plan N] [--tabs LIST] [--pdf OUT.pdf] [--png DIR] "
               "[--scale preview|printer]\n");
  return 2;
}

bool ParseTab(const std::string& item, int* tab) {
  for (int k = 0; k < ReportCount; ++k)
    if (item == vk::reports::ReportNames[k]) {
      *tab = k;
      return true;
    }
  if (item.empty() || item.find_first_not_of("0123456789") != std::string::npos) return false;
  const int k = std::atoi(item.c_str());
  if (k < 0 || k >= ReportCount) return false;
  *tab = k;
  return true;
}

bool ParseTabs(const std::string& list, std::vector<int>* tabs) {
  std::size_t start = 0;
  while (start <= list.size()) {
    const std::size_t comma = list.find(',', start);
    const std::string item =
        list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    int tab = 0;
    if (!ParseTab(item, &tab)) return false;
    tabs->push_back(tab);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return !tabs->empty();
}

std::vector<const vk::reports::ReportPageFunc*> FuncsOf(const std::vector<int>& tabs) {
  std::vector<const vk::reports::ReportPageFunc*> funcs;
  for (int t : tabs) funcs.push_back(&vk::reports::DefaultReportSet()[static_cast<std::size_t>(t)]);
  return funcs;
}

// The pages of a report as the preview shows them, one by one.
constexpr int kMaxPreviewPages = 1000;

constexpr const char* kPdfNotSaved = "ＰＤＦファイルを保存できませんでした。";

// A file name as the command line gave it: the system's bytes, whatever
// they hold.
std::filesystem::path PathArg(const std::string& bytes) { return std::filesystem::path(bytes); }

int PdfRefused(const std::filesystem::path& pdf, int error) {
  std::fprintf(stderr, "vkreport: %s: %s\n", vk::reports::kPrintErrorCaption,
               vk::FileMessageText(kPdfNotSaved, pdf, error).c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // The arguments as bytes (Qt has taken its own options out of argv): a
  // file name need not be valid UTF-8.
  const std::vector<std::string> args(argv, argv + argc);

  std::string house, pdf, pngDir, scaleMode = "preview";
  int plan = 0;
  std::vector<int> tabs;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string* out) {
      if (i + 1 >= args.size()) return false;
      *out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--plan") {
      if (!value(&v) || (v != "0" && v != "1" && v != "2")) return Usage();
      plan = v[0] - '0';
    } else if (a == "--tabs") {
      if (!value(&v) || !ParseTabs(v, &tabs)) return Usage();
    } else if (a == "--pdf") {
      if (!value(&pdf)) return Usage();
    } else if (a == "--png") {
      if (!value(&pngDir)) return Usage();
    } else if (a == "--scale") {
      if (!value(&scaleMode) || (scaleMode != "preview" && scaleMode != "printer")) return Usage();
    } else if (a.rfind("--", 0) == 0 || !house.empty()) {
      return Usage();
    } else {
      house = a;
    }
  }
  if (house.empty()) return Usage();

  auto d = vk::NewDocument();
  StderrUi ui;
  if (!vk::LoadHouseFile(PathArg(house), *d, ui)) {
    std::fprintf(stderr, "vkreport: %s\n", ui.last.c_str());
    return 1;
  }
  // A PDF that could not be written is told before the work, not after.
  if (!pdf.empty())
    if (const int e = vk::FileWriteRefusal(PathArg(pdf)); e != 0) return PdfRefused(pdf, e);
  vk::ComputeOpenedHouse(*d, plan, ui);

  if (tabs.empty()) {
    tabs.assign(std::begin(vk::reports::PrintItemTabs), std::end(vk::reports::PrintItemTabs));
    for (int k : {vk::reports::TabKaberyou, vk::reports::TabKenshou})
      if (vk::reports::ReportShown(*d, k)) tabs.push_back(k);
  }

  double fitRatio = 1.0;
  if (!pdf.empty()) {
    // The job is printed into a file of our own and then written where it
    // goes as a house is saved: the PDF's name holds the earlier file or
    // the whole new one, whatever bytes the name holds.
    QTemporaryDir work;
    if (!work.isValid()) return PdfRefused(QFile::encodeName(QDir::tempPath()).toStdString(), EACCES);
    const QString part = work.filePath(QStringLiteral("job.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(part);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(QStringLiteral("Vorkelan2025"));
    vk::reports::PrinterDevice inner(printer);
    CountingDevice device(inner);
    if (!vk::reports::PrintReports(device, *d, FuncsOf(tabs), ui, &fitRatio)) {
      std::fprintf(stderr, "vkreport: %s\n", ui.last.c_str());
      return 1;
    }
    std::vector<std::uint8_t> bytes;
    int error = 0;
    if (!vk::ReadWholeFile(QFile::encodeName(part).toStdString(), SIZE_MAX, bytes, &error) ||
        !vk::WriteFileReplacing(PathArg(pdf), bytes, false, &error))
      return PdfRefused(pdf, error);
    std::printf("pdf\t%s\t%d sheets\n", pdf.c_str(), device.sheets);
  }

  bool saved = true;
  const QString dir = QFile::decodeName(QByteArray::fromStdString(pngDir));
  if (!pngDir.empty()) {
    if (!QDir().mkpath(dir)) {
      std::fprintf(stderr, "vkreport: cannot make %s\n", pngDir.c_str());
      return 1;
    }
    if (scaleMode == "printer") {
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setPageSize(QPageSize(QPageSize::A4));
      printer.setResolution(200);
      vk::reports::ImageDevice inner(
          printer.width(), printer.height(), printer.logicalDpiX(),
          [&](int sheet, const QImage& image) {
            saved &=
                image.save(dir + QString::fromStdString(vk::FormatC("/sheet-%03d.png", sheet)));
          });
      CountingDevice device(inner);
      if (!vk::reports::PrintReports(device, *d, FuncsOf(tabs), ui, &fitRatio)) {
        std::fprintf(stderr, "vkreport: %s\n", ui.last.c_str());
        return 1;
      }
      std::printf("png\t%s\t%d sheets\n", pngDir.c_str(), device.sheets);
    }
  }
  for (int t : tabs) {
    int pages = 0;
    for (int n = 1; n <= kMaxPreviewPages; ++n) {
      vk::reports::PreviewResult r = vk::reports::PreviewPage(
          vk::reports::DefaultReportSet()[static_cast<std::size_t>(t)], *d, n, fitRatio);
      pages = n;
      if (!pngDir.empty() && scaleMode == "preview") {
        const QImage image = vk::reports::RenderPicture(r.picture, vk::reports::PagePictureWidth,
                                                        vk::reports::PagePictureHeight);
        saved &= image.save(dir + QString::fromStdString(vk::FormatC("/tab%02d-%03d.png", t, n)));
      }
      if (!r.more) break;
    }
    std::printf("report\t%d\t%s\t%d pages\n", t, vk::reports::ReportNames[t], pages);
  }
  if (!saved) {
    std::fprintf(stderr, "vkreport: cannot write the images in %s\n", pngDir.c_str());
    return 1;
  }
  return 0;
}
