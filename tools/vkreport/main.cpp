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
//           when the job fails); a folder, a place the user may not write,
//           or the house file itself is refused with its path named, before
//           any work;
//   --png   one PNG per page: with --scale preview (the default) the pages
//           as the preview lays them out (2100 x 2970), with --scale printer
//           the printed sheets at 200 dpi with their headers. The folder
//           (made when missing) is checked before any work; every image
//           is written whole into a part file of its own and, once all are,
//           they take their names together; a write that fails (a full
//           disk, the file size limit) removes them all, and an image that
//           would go over the house is refused.
// SIGINT, SIGTERM and SIGHUP stop the run at any moment and take with them
// every file it made (part files, the write check's file, image folders it
// made, left empty); a rename under way ends first. Part files of the same
// targets that a killed run left (no running print holds them) go when a
// print makes its own.
// Prints one line per report (tab, name, preview pages) and the number of
// printed sheets; messages go to standard error, in Japanese.
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QPrinter>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <thread>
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

// The stop signals: a run stopped by one of them leaves no file of its
// own. They are blocked in every thread (main blocks them before any other
// thread is made, and threads take their mask from the thread that makes
// them) and taken by a thread of their own, which removes what the run
// made and then lets the signal take its ordinary course, so the exit
// status still names it. The steps that must end whole (a file made and
// its name noted, a rename) hold the watch's lock, and a stop waits for
// them.
constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

struct StopWatch {
  std::mutex mutex;
  // What a stop removes: files, then folders the run made (the last made
  // first; only when empty).
  std::vector<std::filesystem::path> files, folders;
  // The stop signal taken, once one is.
  std::atomic<int> stopping{0};
};

// Never destroyed: a stop may come while the program ends.
StopWatch& Watch() {
  static StopWatch* const watch = new StopWatch;
  return *watch;
}

// A step a stop waits for, for its lifetime.
class Held {
 public:
  Held() : lock_(Watch().mutex) {}

 private:
  std::lock_guard<std::mutex> lock_;
};

// Noted (while Held) as the run's own, removed by a stop; or no longer.
void Own(const std::filesystem::path& file) { Watch().files.push_back(file); }
void Disown(const std::filesystem::path& file) { std::erase(Watch().files, file); }

void TakeStops(sigset_t stops) {
  int signal = 0;
  while (::sigwait(&stops, &signal) != 0) {
  }
  StopWatch& watch = Watch();
  watch.stopping = signal;
  // A step under way ends first; the lock is never given back, so no
  // other step begins.
  watch.mutex.lock();
  for (const std::filesystem::path& file : watch.files) ::unlink(file.c_str());
  for (auto it = watch.folders.rbegin(); it != watch.folders.rend(); ++it) ::rmdir(it->c_str());
  ::signal(signal, SIG_DFL);
  sigset_t one;
  sigemptyset(&one);
  sigaddset(&one, signal);
  ::pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
  ::raise(signal);
  ::_exit(128 + signal);
}

// Blocks the stop signals (a signal ignored, as SIGHUP under nohup, stays
// ignored) and starts the thread that takes them. First in main.
void WatchStops() {
  sigset_t stops;
  sigemptyset(&stops);
  for (int s : kStopSignals) {
    struct sigaction old {};
    if (::sigaction(s, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    sigaddset(&stops, s);
  }
  ::pthread_sigmask(SIG_BLOCK, &stops, nullptr);
  std::thread(TakeStops, stops).detach();
}

// The run's end: a stop taken before it still ends the program by its
// signal; one that comes after waits for good, the run being done.
int EndRun(int code) {
  StopWatch& watch = Watch();
  watch.mutex.lock();
  if (watch.stopping != 0) {
    watch.mutex.unlock();
    for (;;) ::pause();
  }
  return code;
}

// The part file removed (a job that failed).
void DropPart(vk::reports::PdfPartFile& part) {
  Held held;
  Disown(part.Part());
  part.Discard();
}

// The part file renamed into place, or removed with the reason.
int FinishPart(vk::reports::PdfPartFile& part) {
  Held held;
  Disown(part.Part());
  return part.Finish();
}

// Makes the folder `dir` and the folders missing above it, each noted as
// the run's own: 0 or the errno (EEXIST where a file is in the way).
int MakeFolders(const std::filesystem::path& dir) {
  std::filesystem::path folder = dir;
  // "a/b/" is the folder "a/b".
  while (!folder.has_filename() && folder.has_relative_path()) folder = folder.parent_path();
  struct stat st {};
  if (::stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? 0 : EEXIST;
  if (errno != ENOENT) return errno;
  if (const std::filesystem::path parent = folder.parent_path(); !parent.empty() && parent != folder)
    if (const int e = MakeFolders(parent); e != 0) return e;
  if (::mkdir(folder.c_str(), 0777) != 0) {
    if (errno != EEXIST) return errno;
    // Made by another meanwhile (not ours), or a file in the way.
    return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? 0 : EEXIST;
  }
  Watch().folders.push_back(folder);
  return 0;
}

// Whether `name` is the name of a page image vkreport writes.
bool IsImageName(const std::string& name) {
  static const std::regex form(R"((tab[0-9]{2}-|sheet-)[0-9]{3,}\.png)");
  return std::regex_match(name, form);
}

// Writes all of `bytes` to `fd`: 0 or errno.
int WriteAll(int fd, const QByteArray& bytes) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? errno : ENOSPC;
    done += n;
  }
  return 0;
}

// The page images of a run: each encoded in memory and written whole into
// a part file beside its name (held by its descriptor until renamed), so a
// write error comes with its reason and a cut image never takes a name;
// once every image is written they take their names together.
class ImageFiles {
 public:
  ImageFiles(std::filesystem::path folder, std::string house)
      : folder_(std::move(folder)), house_(std::move(house)) {}
  ~ImageFiles() { Discard(); }
  ImageFiles(const ImageFiles&) = delete;
  ImageFiles& operator=(const ImageFiles&) = delete;

  // Writes `image` as `name` in the folder; after a failure, nothing.
  void Save(const std::string& name, const QImage& image) {
    if (error_ != 0 || overHouse_) return;
    // Named, in a message, as the folder and the name give it.
    failed_ = folder_ / name;
    const std::filesystem::path target = vk::FollowLinks(failed_);
    if (SameFile(house_, target.native())) {
      overHouse_ = true;
      return;
    }
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) {
      error_ = S_ISDIR(old.st_mode) ? EISDIR : EINVAL;
      return;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
      error_ = ENOMEM;
      return;
    }
    Part part{target, {}, -1};
    {
      Held held;
      part.fd = vk::CreatePartFile(target, 0666, part.part);
      if (part.fd < 0) {
        error_ = errno;
        return;
      }
      Own(part.part);
      parts_.push_back(part);
    }
    if ((error_ = WriteAll(part.fd, bytes)) != 0) return;
    // An image made again keeps who may read it.
    if (exists) ::fchmod(part.fd, old.st_mode & 07777);
    if (::fsync(part.fd) != 0) error_ = errno;
  }
  // Every image under its name: 0, or the errno of the failure (the
  // image in Failed()); then no image was renamed and none is left.
  int Finish() {
    if (error_ != 0 || overHouse_) {
      Discard();
      return error_;
    }
    Held held;
    for (Part& p : parts_) {
      if (::rename(p.part.c_str(), p.target.c_str()) != 0 && error_ == 0) {
        error_ = errno;
        failed_ = folder_ / p.target.filename();
        ::unlink(p.part.c_str());
      }
      Disown(p.part);
      ::close(p.fd);
    }
    parts_.clear();
    Watch().folders.clear();
    finished_ = true;
    const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
      ::fsync(dir);
      ::close(dir);
    }
    return error_;
  }
  bool OverHouse() const { return overHouse_; }
  const std::filesystem::path& Failed() const { return failed_; }

  // The image parts removed, and the folders the run made when empty.
  void Discard() {
    Held held;
    for (Part& p : parts_) {
      ::unlink(p.part.c_str());
      Disown(p.part);
      ::close(p.fd);
    }
    parts_.clear();
    if (finished_) return;
    StopWatch& watch = Watch();
    for (auto it = watch.folders.rbegin(); it != watch.folders.rend(); ++it) ::rmdir(it->c_str());
    watch.folders.clear();
  }

 private:
  struct Part {
    std::filesystem::path target, part;
    int fd;
  };
  std::filesystem::path folder_;
  std::string house_;
  std::vector<Part> parts_;
  std::filesystem::path failed_;
  int error_ = 0;
  bool overHouse_ = false, finished_ = false;
};

int Run(const std::vector<std::string>& args) {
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
  if (!pdf.empty()) {
    Held held;
    if (const int e = vk::FileWriteRefusal(PathArg(pdf)); e != 0) return PdfRefused(pdf, e);
  }
  // So is a folder for the images that cannot be made or written into.
  std::optional<ImageFiles> images;
  if (!pngDir.empty()) {
    Held held;
    images.emplace(PathArg(pngDir), house);
    if (const int e = MakeFolders(PathArg(pngDir)); e != 0)
      return PrintFailed(vk::FileMessageText("画像の保存先フォルダを作成できませんでした。",
                                             PathArg(pngDir), e));
    if (const int e = vk::FolderWriteRefusal(PathArg(pngDir)); e != 0)
      return PrintFailed(
          vk::FileMessageText("画像ファイルを保存できませんでした。", PathArg(pngDir), e));
  }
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
    {
      Held held;
      if (const int e = part.Create(PathArg(pdf)); e != 0) return PdfRefused(pdf, e);
      Own(part.Part());
    }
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

  if (images) {
    // What runs that were killed left beside the images.
    const std::filesystem::path folder = PathArg(pngDir);
    vk::RemoveUnheldPartFiles(folder, [&folder](const std::string& name) {
      constexpr std::size_t kAround = 1 + 1 + 16 + 5;  // "." NAME "." 16 digits ".part"
      if (name.size() <= kAround || name[0] != '.') return false;
      const std::string image = name.substr(1, name.size() - kAround);
      return IsImageName(image) && vk::IsPartFileOf(folder / image, name);
    });
    if (scaleMode == "printer") {
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setPageSize(QPageSize(QPageSize::A4));
      printer.setResolution(200);
      vk::reports::ImageDevice inner(printer.width(), printer.height(), printer.logicalDpiX(),
                                     [&](int sheet, const QImage& image) {
                                       images->Save(vk::FormatC("sheet-%03d.png", sheet), image);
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
      if (images && scaleMode == "preview")
        images->Save(vk::FormatC("tab%02d-%03d.png", t, n),
                     vk::reports::RenderPicture(r.picture, vk::reports::PagePictureWidth,
                                                vk::reports::PagePictureHeight));
      if (!r.more) break;
    }
    std::printf("report\t%d\t%s\t%d pages\n", t, vk::reports::ReportNames[t], pages);
  }
  if (images) {
    const int e = images->Finish();
    if (images->OverHouse()) return OutputIsTheHouse(images->Failed().native());
    if (e != 0)
      return PrintFailed(
          vk::FileMessageText("画像ファイルを保存できませんでした。", images->Failed(), e));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  WatchStops();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // A write past the file size limit fails (EFBIG), and the print says so,
  // rather than ending the program on the spot.
  std::signal(SIGXFSZ, SIG_IGN);
  // The arguments as bytes (Qt has taken its own options out of argv): a
  // file name need not be valid UTF-8.
  return EndRun(Run(std::vector<std::string>(argv, argv + argc)));
}
