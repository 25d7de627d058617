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
//           written whole or not at all: printed into a part file beside
//           it, which takes its name only when it is a whole PDF (removed
//           when the job fails or SIGINT, SIGTERM or SIGHUP stop it); a
//           folder, a place the user may not write, or the house file
//           itself is refused with its path named, before any work;
//   --png   one PNG per page: with --scale preview (the default) the pages
//           as the preview lays them out (2100 x 2970), with --scale printer
//           the printed sheets at 200 dpi with their headers.
// Prints one line per report (tab, name, preview pages) and the number of
// printed sheets; messages go to standard error, in Japanese.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <string>
#include <string_view>
#include <vector>

#include "calc/chain.h"
#include "model/datafile.h"
#include "model/document.h"
#include "model/file_store.h"
#include "platform/number_text.h"
#include "platform/ui.h"
#include "reports/pdf_file.h"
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
               "使い方: vkreport データファイル [--plan 0|1|2] [--tabs 報告書,...] "
               "[--pdf 出力.pdf] [--png フォルダ] [--scale preview|printer]\n");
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

// A file name as the command line gave it: the system's bytes, whatever
// they hold.
std::filesystem::path PathArg(const std::string& bytes) { return std::filesystem::path(bytes); }

// A print error as the window shows it: its caption, then the text.
int PrintFailed(const std::string& text) {
  std::fprintf(stderr, "vkreport: %s: %s\n", vk::reports::kPrintErrorCaption, text.c_str());
  return 1;
}

int PdfRefused(const std::filesystem::path& pdf, int error) {
  return PrintFailed(vk::FileMessageText(vk::reports::kPdfNotSavedText, pdf, error));
}

// Whether `out` names the very file `house` names (through symbolic links
// and hard links): writing there would put the report in place of the
// house.
bool SameFile(const std::string& house, const std::string& out) {
  struct stat a {}, b {};
  return ::stat(house.c_str(), &a) == 0 && ::stat(out.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
         a.st_ino == b.st_ino;
}

int OutputIsTheHouse(const std::string& out) {
  return PrintFailed(vk::FileMessageText(
      "報告書の出力先が、読み込んだデータファイルと同じファイルです。", PathArg(out)));
}

// The part file of the PDF being printed, removed when a signal stops the
// job: its path is kept where the handler may read it, and the handler
// does only what a signal handler may (unlink), then lets the signal take
// its ordinary course, so the exit status still names it.
constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};
char g_partPath[8192];
volatile std::sig_atomic_t g_hasPart = 0;

extern "C" void RemovePartAndStop(int signal) {
  if (g_hasPart) ::unlink(g_partPath);
  g_hasPart = 0;
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

// Blocks the stop signals for its lifetime, so the part file is never made
// without its path kept for the handler, nor renamed while the handler
// might remove it.
class StopSignalsHeld {
 public:
  StopSignalsHeld() {
    sigset_t set;
    sigemptyset(&set);
    for (int s : kStopSignals) sigaddset(&set, s);
    ::sigprocmask(SIG_BLOCK, &set, &previous_);
  }
  ~StopSignalsHeld() { ::sigprocmask(SIG_SETMASK, &previous_, nullptr); }
  StopSignalsHeld(const StopSignalsHeld&) = delete;
  StopSignalsHeld& operator=(const StopSignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

// Makes the part file of `pdf` and hands its path to the handler.
int CreatePart(vk::reports::PdfPartFile& part, const std::string& pdf) {
  for (int s : kStopSignals) {
    // A signal ignored (SIGHUP under nohup) stays ignored.
    struct sigaction old {};
    if (::sigaction(s, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    struct sigaction sa {};
    sa.sa_handler = RemovePartAndStop;
    sigemptyset(&sa.sa_mask);
    ::sigaction(s, &sa, nullptr);
  }
  StopSignalsHeld held;
  if (const int e = part.Create(PathArg(pdf)); e != 0) return e;
  const std::string& path = part.Part().native();
  if (path.size() < sizeof g_partPath) {
    std::memcpy(g_partPath, path.c_str(), path.size() + 1);
    g_hasPart = 1;
  }
  return 0;
}

// The part file removed (a job that failed).
void DropPart(vk::reports::PdfPartFile& part) {
  StopSignalsHeld held;
  g_hasPart = 0;
  part.Discard();
}

// The part file renamed into place, or removed with the reason.
int FinishPart(vk::reports::PdfPartFile& part) {
  StopSignalsHeld held;
  g_hasPart = 0;
  return part.Finish();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // A write past the file size limit fails (EFBIG), and the print says so,
  // rather than ending the program on the spot.
  std::signal(SIGXFSZ, SIG_IGN);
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
  // The reports never go in place of the house they are read from.
  for (const std::string* out : {&pdf, &pngDir})
    if (!out->empty() && SameFile(house, *out)) return OutputIsTheHouse(*out);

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
    // The PDF's name holds the earlier file or the whole new one, whatever
    // bytes the name holds.
    vk::reports::PdfPartFile part;
    if (const int e = CreatePart(part, pdf); e != 0) return PdfRefused(pdf, e);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QFile::decodeName(QByteArray::fromStdString(part.WritePath().native())));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(QStringLiteral("Vorkelan2025"));
    vk::reports::PrinterDevice inner(printer);
    CountingDevice device(inner);
    if (!vk::reports::PrintReports(device, *d, FuncsOf(tabs), ui, &fitRatio)) {
      DropPart(part);
      std::fprintf(stderr, "vkreport: %s\n", ui.last.c_str());
      return 1;
    }
    if (const int e = FinishPart(part); e != 0) return PdfRefused(pdf, e);
    std::printf("pdf\t%s\t%d sheets\n", pdf.c_str(), device.sheets);
  }

  bool saved = true;
  const QString dir = QFile::decodeName(QByteArray::fromStdString(pngDir));
  if (!pngDir.empty()) {
    std::error_code made;
    std::filesystem::create_directories(PathArg(pngDir), made);
    if (!std::filesystem::is_directory(PathArg(pngDir))) {
      // A file of that name is in the way, or the folder could not be made.
      const int e = std::filesystem::exists(PathArg(pngDir)) || !made ? EEXIST : made.value();
      return PrintFailed(vk::FileMessageText("画像の保存先フォルダを作成できませんでした。",
                                             PathArg(pngDir), e));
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
  if (!saved)
    return PrintFailed(
        vk::FileMessageText("画像ファイルを保存できませんでした。", PathArg(pngDir)));
  return 0;
}
