// vkreport renders a saved house's reports to a PDF that poppler reads and
// to page images, through the print path of the program.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "model/datafile.h"
#include "model/document.h"
#include "reports/stand_in.h"
#include "support/recording_ui.h"
#include "support/short_disk.h"
#include "support/sample_houses.h"
#include "support/vkcalc_run.h"

namespace vk::reports {
namespace {

struct ToolRun {
  int code = -1;
  QString out, err;
};

ToolRun VkReport(const QStringList& args) {
  QProcess p;
  p.start(QStringLiteral(VKREPORT_PATH), args);
  ToolRun r;
  if (!p.waitForFinished(120000)) return r;
  r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = QString::fromUtf8(p.readAllStandardOutput());
  r.err = QString::fromUtf8(p.readAllStandardError());
  return r;
}

// For the shell: `s` in single quotes, whatever bytes it holds.
std::string Quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Runs vkreport with arguments of any bytes (a file name need not be
// UTF-8): its exit status and what it wrote on standard error. It runs
// with a runtime folder of its own, as in a desktop session (without one
// Qt says so on standard error).
struct ByteRun {
  int code = -1;
  std::string err;
};
// The runtime folder vkreport runs with.
std::string RuntimeFolder() {
  static const QTemporaryDir runtime;
  return QFile::encodeName(runtime.path()).toStdString();
}
// `before` goes before the program on the command line: variables of its
// environment, or a program that starts it (prlimit).
ByteRun VkReportBytes(const std::vector<std::string>& args, const std::string& before = "",
                      const std::string& program = VKREPORT_PATH) {
  std::string cmd =
      "XDG_RUNTIME_DIR=" + Quoted(RuntimeFolder()) + " " + before + Quoted(program);
  for (const std::string& a : args) cmd.append(" ").append(Quoted(a));
  const vk::test::VkcalcOutput o = vk::test::RunShellCommand(cmd + " 2>&1 >/dev/null");
  return {o.status, o.out};
}

std::vector<std::string> Entries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::recursive_directory_iterator(
           folder, std::filesystem::directory_options::skip_permission_denied))
    names.push_back(e.path().string());
  std::sort(names.begin(), names.end());
  return names;
}

class VkReportTool : public ::testing::Test {
 protected:
  void SetUp() override {
    auto d = NewDocument();
    vk::test::BuildTwoStoreyHouse(*d);
    CopyText(d->settings.TatemonoMei, u"試験住宅");
    house = dir.filePath(QStringLiteral("house.tyc"));
    vk::test::RecordingUi ui;
    ASSERT_TRUE(SaveDataFileToPath(*d, house.toStdString(), ui, false));
  }
  QTemporaryDir dir;
  QString house;
};

TEST_F(VkReportTool, WritesAPdfThatPopplerReads) {
  const QString pdf = dir.filePath(QStringLiteral("r.pdf"));
  const ToolRun r =
      VkReport({house, QStringLiteral("--plan"), QStringLiteral("1"), QStringLiteral("--tabs"),
                QStringLiteral("0,柱引抜力,11"), QStringLiteral("--pdf"), pdf});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  // 柱引抜力 prints a page per storey of the two-storey house.
  EXPECT_TRUE(r.out.contains(QStringLiteral("4 sheets"))) << r.out.toStdString();
  EXPECT_EQ(test::PdfPages(pdf), 4);
  const QStringList pages = test::PdfPageTexts(pdf);
  ASSERT_EQ(pages.size(), 4);
  EXPECT_TRUE(pages[1].contains(QStringLiteral("補強計画 柱Ｎ値（ 1階）"))) << pages[1].toStdString();
  EXPECT_TRUE(pages[2].contains(QStringLiteral("補強計画 柱Ｎ値（ 2階）"))) << pages[2].toStdString();
  for (int i = 0; i < 4; ++i)
    EXPECT_TRUE(
        pages[i].contains(QStringLiteral("Vorkelan2025 Ver5.0.5 [ 試験住宅 P. %1 ]").arg(i + 1)))
        << pages[i].toStdString();
}

TEST_F(VkReportTool, WritesPreviewAndPrinterImages) {
  const QString png = dir.filePath(QStringLiteral("png"));
  ToolRun r = VkReport(
      {house, QStringLiteral("--tabs"), QStringLiteral("2"), QStringLiteral("--png"), png});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  EXPECT_TRUE(r.out.contains(QStringLiteral("report\t2\t基礎\t1 pages"))) << r.out.toStdString();
  const QImage preview(png + QStringLiteral("/tab02-001.png"));
  EXPECT_EQ(preview.size(), QSize(2100, 2970));

  r = VkReport({house, QStringLiteral("--tabs"), QStringLiteral("2,3"), QStringLiteral("--png"),
                png, QStringLiteral("--scale"), QStringLiteral("printer")});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  const QImage sheet(png + QStringLiteral("/sheet-002.png"));
  ASSERT_FALSE(sheet.isNull());
  // An A4 printable area at 200 dpi: about 8 x 11 inches.
  EXPECT_GT(sheet.width(), 1500);
  EXPECT_LT(sheet.width(), 1654);
  // The header's ink lies in the top lines.
  int ink = 0;
  for (int x = 0; x < sheet.width(); ++x)
    for (int y = 0; y < 30; ++y) ink += qGray(sheet.pixel(x, y)) < 128;
  EXPECT_GT(ink, 50);
}

TEST_F(VkReportTool, BadArgumentsAndFiles) {
  EXPECT_EQ(VkReport({}).code, 2);
  EXPECT_EQ(VkReport({house, QStringLiteral("--plan"), QStringLiteral("3")}).code, 2);
  EXPECT_EQ(VkReport({house, QStringLiteral("--tabs"), QStringLiteral("14")}).code, 2);
  EXPECT_EQ(VkReport({house, QStringLiteral("--scale"), QStringLiteral("big")}).code, 2);
  const ToolRun missing = VkReport({dir.filePath(QStringLiteral("none.tyc"))});
  EXPECT_EQ(missing.code, 1);
  EXPECT_FALSE(missing.err.isEmpty());
  // A PDF that cannot be written is reported, not passed over.
  const ToolRun unwritable =
      VkReport({house, QStringLiteral("--pdf"), dir.filePath(QStringLiteral("no/such/r.pdf"))});
  EXPECT_EQ(unwritable.code, 1);
  EXPECT_TRUE(unwritable.err.contains(QStringLiteral("印刷エラー")))
      << unwritable.err.toStdString();
}

// A name that is not UTF-8 (bytes of another code page) opens as vkcalc
// opens it, and a PDF may take such a name too.
TEST_F(VkReportTool, OpensAHouseWhoseNameIsNotUtf8) {
  const std::string folder = QFile::encodeName(dir.path()).toStdString();
  const std::string name = folder + "/\x89\xc6\xff.tyc";  // 家 in CP932, then 0xff
  std::filesystem::copy_file(QFile::encodeName(house).toStdString(), name);
  EXPECT_EQ(vk::test::RunVkcalc("info " + Quoted(name)).status, 0);

  const std::string pdf = folder + "/\x95\xf1\x8d\x90.pdf";  // 報告 in CP932
  const ByteRun r = VkReportBytes({name, "--tabs", "2", "--pdf", pdf});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // 基礎 is one page; read through a name poppler can take.
  const QString readable = dir.filePath(QStringLiteral("copy.pdf"));
  std::filesystem::copy_file(pdf, QFile::encodeName(readable).toStdString());
  EXPECT_EQ(test::PdfPages(readable), 1);
  // Qt cannot take away names it cannot spell.
  std::filesystem::remove(name);
  std::filesystem::remove(pdf);
}

// A PDF that cannot go where it is asked for is refused before anything is
// printed, in the program's words with the path and the reason, and
// nothing is written: not onto a folder, nor into a folder that is not
// there, nor under a file, nor over a PDF nobody may write.
TEST_F(VkReportTool, RefusesAPdfItCannotWrite) {
  const std::filesystem::path root = QFile::encodeName(dir.path()).toStdString();
  std::filesystem::create_directory(root / "folder.pdf");
  {
    std::ofstream(root / "kept.pdf") << "kept";
  }
  std::filesystem::permissions(root / "kept.pdf", std::filesystem::perms::owner_read |
                                                      std::filesystem::perms::group_read |
                                                      std::filesystem::perms::others_read);
  struct Case {
    std::filesystem::path pdf;
    const char* reason;
  };
  const Case cases[] = {
      {root / "folder.pdf", "フォルダです。"},
      {root / "no" / "such" / "r.pdf", "ファイルまたはフォルダがありません。"},
      {root / "house.tyc" / "r.pdf", "フォルダがありません。"},
      {root / "kept.pdf", "アクセス権がありません。"},
  };
  const std::vector<std::string> before = Entries(root);
  for (const Case& c : cases) {
    const ByteRun r = VkReportBytes({QFile::encodeName(house).toStdString(), "--plan", "1",
                                     "--tabs", "0", "--pdf", c.pdf.string()});
    EXPECT_EQ(r.code, 1) << c.pdf;
    EXPECT_EQ(r.err, "vkreport: 印刷エラー: ＰＤＦファイルを保存できませんでした。\n\n" +
                         c.pdf.string() + "\n" + c.reason + "\n");
  }
  EXPECT_EQ(Entries(root), before);
  EXPECT_TRUE(std::filesystem::is_empty(root / "folder.pdf"));
  std::ifstream kept(root / "kept.pdf");
  std::string content;
  kept >> content;
  EXPECT_EQ(content, "kept");
}

// A folder this user may not write into: refused with the reason. (Root
// writes into any folder, so the case needs another user.)
TEST_F(VkReportTool, RefusesAPdfInAFolderItMayNotWrite) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write into any folder";
  const std::filesystem::path folder =
      std::filesystem::path(QFile::encodeName(dir.path()).toStdString()) / "closed";
  std::filesystem::create_directory(folder);
  std::filesystem::permissions(folder, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_exec);
  const std::filesystem::path pdf = folder / "r.pdf";
  const ByteRun r = VkReportBytes(
      {QFile::encodeName(house).toStdString(), "--tabs", "0", "--pdf", pdf.string()});
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "vkreport: 印刷エラー: ＰＤＦファイルを保存できませんでした。\n\n" +
                       pdf.string() + "\nアクセス権がありません。\n");
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

std::vector<std::uint8_t> FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void WriteFileBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The part files a print leaves in `folder`.
std::vector<std::filesystem::path> PartFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> parts;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    if (e.path().extension() == ".part") parts.push_back(e.path());
  return parts;
}

// The reports never go in place of the house they are read from: not
// under its own name, nor through a symbolic or a hard link to it, nor as
// the folder of the images, nor as an image in it (the house under a page
// image's name), named in the message.
TEST_F(VkReportTool, RefusesToWriteOverTheHouseItReads) {
  const std::filesystem::path root = QFile::encodeName(dir.path()).toStdString();
  const std::filesystem::path file = QFile::encodeName(house).toStdString();
  std::filesystem::create_symlink("house.tyc", root / "link.tyc");
  std::filesystem::create_hard_link(file, root / "hard.tyc");
  std::filesystem::create_directory(root / "pages");
  std::filesystem::create_hard_link(file, root / "pages" / "tab00-001.png");
  const std::vector<std::uint8_t> bytes = FileBytes(file);
  const std::vector<std::string> before = Entries(root);
  struct Case {
    const char* option;
    std::filesystem::path out, named;
  };
  for (const Case& c :
       {Case{"--pdf", file, file}, Case{"--pdf", root / "link.tyc", root / "link.tyc"},
        Case{"--pdf", root / "hard.tyc", root / "hard.tyc"}, Case{"--png", file, file},
        Case{"--png", root / "pages", root / "pages" / "tab00-001.png"}}) {
    const ByteRun r = VkReportBytes({file.string(), "--tabs", "0", c.option, c.out.string()});
    EXPECT_EQ(r.code, 1) << c.out;
    EXPECT_EQ(r.err, "vkreport: 印刷エラー: 報告書の出力先が、読み込んだデータファイルと同じファイルです。\n\n" +
                         c.named.string() + "\n");
    EXPECT_EQ(FileBytes(file), bytes);
    EXPECT_EQ(Entries(root), before);
  }
}

// What vkreport says is said in Japanese, its options named as they are.
TEST_F(VkReportTool, SpeaksJapanese) {
  const ByteRun usage = VkReportBytes({});
  EXPECT_EQ(usage.code, 2);
  EXPECT_EQ(usage.err,
            "使い方: vkreport データファイル [--plan 0|1|2] [--tabs 報告書,...] [--pdf 出力.pdf] "
            "[--png フォルダ] [--scale preview|printer]\n");
  const std::filesystem::path plain =
      std::filesystem::path(QFile::encodeName(dir.path()).toStdString()) / "plain.txt";
  std::ofstream(plain) << "text";
  const ByteRun png = VkReportBytes(
      {QFile::encodeName(house).toStdString(), "--tabs", "2", "--png", plain.string()});
  EXPECT_EQ(png.code, 1);
  EXPECT_EQ(png.err, "vkreport: 印刷エラー: 画像の保存先フォルダを作成できませんでした。\n\n" +
                         plain.string() + "\n同じ名前のファイルがあります。\n");
}

// A PDF that cannot be written whole (the writes fail after kRoom bytes,
// well inside it) fails with the path and the reason; the earlier PDF is
// as it was and no part file is left.
class VkReportUnwritten : public VkReportTool {
 protected:
  static constexpr int kRoom = 8192;
  // Prints 表紙 to `pdf` (with `before` on the command line): the run.
  ByteRun Print(const std::filesystem::path& pdf, const std::string& plan,
                const std::string& before = "") {
    return VkReportBytes(
        {QFile::encodeName(house).toStdString(), "--plan", plan, "--tabs", "0", "--pdf",
         pdf.string()},
        before);
  }
  // The earlier PDF printed whole into `folder`, then `failing` done and
  // the print run again, with `before` on its command line.
  void ExpectFailedAndKept(const std::filesystem::path& folder, const std::string& before,
                           const char* reason, const std::function<void()>& failing = {}) {
    const std::filesystem::path pdf = folder / "r.pdf";
    ASSERT_EQ(Print(pdf, "0").code, 0);
    const std::vector<std::uint8_t> earlier = FileBytes(pdf);
    ASSERT_GT(earlier.size(), 2u * kRoom);
    if (failing) failing();
    const std::vector<std::string> entries = Entries(folder);
    const ByteRun r = Print(pdf, "1", before);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "vkreport: 印刷エラー: ＰＤＦファイルを保存できませんでした。\n\n" +
                         pdf.string() + "\n" + reason + "\n");
    EXPECT_EQ(FileBytes(pdf), earlier);
    EXPECT_EQ(Entries(folder), entries);
  }
};

// Page images that cannot be written whole fail the same way: with the
// image and the reason, in Japanese alone (no English line of the PNG
// library); the earlier image is as it was and no part file or cut image
// is left.
class VkReportUnwrittenImages : public VkReportUnwritten {
 protected:
  void ExpectFailedAndKept(const std::filesystem::path& folder, const std::string& before,
                           const char* reason, const std::function<void()>& failing = {}) {
    const std::filesystem::path image = folder / "tab02-001.png";
    const std::string file = QFile::encodeName(house).toStdString();
    std::filesystem::create_directories(folder);
    const std::vector<std::uint8_t> earlier = {'p', 'n', 'g'};
    WriteFileBytes(image, earlier);
    if (failing) failing();
    const std::vector<std::string> entries = Entries(folder);
    const ByteRun r =
        VkReportBytes({file, "--plan", "1", "--tabs", "2", "--png", folder.string()}, before);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "vkreport: 印刷エラー: 画像ファイルを保存できませんでした。\n\n" +
                         image.string() + "\n" + reason + "\n");
    EXPECT_EQ(FileBytes(image), earlier);
    EXPECT_EQ(Entries(folder), entries);
  }
};

// A PDF and the page images alike: a write past the file size limit or
// onto a full disk is told with its reason and keeps the earlier file.
template <class Target>
class VkReportUnwrittenTarget : public Target {};
using UnwrittenTargets = ::testing::Types<VkReportUnwritten, VkReportUnwrittenImages>;
TYPED_TEST_SUITE(VkReportUnwrittenTarget, UnwrittenTargets);

TYPED_TEST(VkReportUnwrittenTarget, OverTheFileSizeLimit) {
  const std::filesystem::path folder =
      std::filesystem::path(QFile::encodeName(this->dir.path()).toStdString()) / "limited";
  std::filesystem::create_directory(folder);
  this->ExpectFailedAndKept(folder, "prlimit --fsize=" + std::to_string(TypeParam::kRoom) + " ",
                            "ファイルが大きすぎます。");
}

TYPED_TEST(VkReportUnwrittenTarget, OnAFullDisk) {
  const std::filesystem::path folder =
      std::filesystem::path(QFile::encodeName(this->dir.path()).toStdString()) / "disk";
  vk::test::SmallDisk disk(folder, 1 << 20);
  if (!disk.Mounted()) GTEST_SKIP() << "a disk of its own needs root and a system that mounts";
  this->ExpectFailedAndKept(folder, "", "ディスクの空き容量が足りません。",
                            [&disk] { disk.LeaveFree(TypeParam::kRoom); });
}

// The system's temporary folder plays no part: missing, or full, the PDF
// is printed whole beside its name.
TEST_F(VkReportUnwritten, TheTemporaryFolderFullOrMissingIsNoMatter) {
  const std::filesystem::path root = QFile::encodeName(dir.path()).toStdString();
  vk::test::SmallDisk disk(root / "tmp", 64 << 10);
  if (disk.Mounted()) disk.LeaveFree(0);
  std::vector<std::filesystem::path> folders = {root / "missing"};
  if (disk.Mounted()) folders.push_back(root / "tmp");
  for (const std::filesystem::path& tmp : folders) {
    SCOPED_TRACE(tmp);
    const std::filesystem::path pdf = root / "r.pdf";
    const ByteRun r = Print(pdf, "0", "TMPDIR=" + Quoted(tmp.string()) + " ");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(test::PdfPages(QFile::decodeName(pdf.c_str())), 1);
    EXPECT_TRUE(PartFiles(root).empty());
    std::filesystem::remove(pdf);
  }
}

// vkreport run as a process of the test's own, so a signal can stop it.
class Stoppable {
 public:
  // `env` ("NAME=value") is added to the test's environment.
  explicit Stoppable(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e;
      const std::string name = entry.substr(0, entry.find('=') + 1);
      if (std::none_of(env.begin(), env.end(),
                       [&name](const std::string& own) { return own.rfind(name, 0) == 0; }))
        env_.push_back(entry);
    }
    env_.insert(env_.end(), env.begin(), env.end());
    std::vector<char*> envp;
    for (std::string& e : env_) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<char*> argv;
    std::string program = VKREPORT_PATH;
    argv.push_back(program.data());
    args_ = args;
    for (std::string& a : args_) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // The stop signals as a terminal leaves them, whatever the test's own.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t stops;
    sigemptyset(&stops);
    for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stops, s);
    posix_spawnattr_setsigdefault(&attr, &stops);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    if (posix_spawn(&pid_, VKREPORT_PATH, &actions, &attr, argv.data(), envp.data()) != 0)
      pid_ = -1;
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
  }
  ~Stoppable() {
    if (pid_ > 0 && !done_) {
      ::kill(pid_, SIGKILL);
      Wait();
    }
  }
  Stoppable(const Stoppable&) = delete;
  Stoppable& operator=(const Stoppable&) = delete;

  // Waits until a part file appears in `folder` (true) or the program
  // ends first (false).
  bool AwaitPart(const std::filesystem::path& folder) {
    while (pid_ > 0) {
      if (!PartFiles(folder).empty()) return true;
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        done_ = true;
        status_ = status;
        return false;
      }
      ::usleep(200);
    }
    return false;
  }
  // Waits until the program stops itself (true; see StopAt) or ends
  // first (false).
  bool AwaitStop() {
    int status = 0;
    while (pid_ > 0 && ::waitpid(pid_, &status, WUNTRACED) < 0 && errno == EINTR) {
    }
    if (pid_ > 0 && WIFSTOPPED(status)) return true;
    done_ = true;
    status_ = status;
    return false;
  }
  // Sends `signal`, lets a stopped program go on and waits for the end:
  // the wait status.
  int Stop(int signal) {
    ::kill(pid_, signal);
    return Go();
  }
  // Lets a stopped program go on and waits for the end: the wait status.
  int Go() {
    ::kill(pid_, SIGCONT);
    return Wait();
  }

 private:
  int Wait() {
    if (!done_) {
      while (::waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
      }
      done_ = true;
    }
    return status_;
  }
  std::vector<std::string> args_, env_;
  pid_t pid_ = -1;
  bool done_ = false;
  int status_ = 0;
};

// A PDF with two names, printed over and stopped midway: every name keeps
// the earlier PDF whole. A signal that can be caught takes the part file
// with it (the status still names the signal); after SIGKILL the part file
// beside the PDF is the only trace. A whole print replaces the name
// printed, and the other name keeps the earlier PDF.
TEST_F(VkReportTool, StoppedOverAHardLinkedPdfLeavesItWhole) {
  const std::filesystem::path root = QFile::encodeName(dir.path()).toStdString();
  const std::filesystem::path pdf = root / "a.pdf", other = root / "b.pdf";
  const std::string file = QFile::encodeName(house).toStdString();
  ASSERT_EQ(VkReportBytes({file, "--tabs", "0", "--pdf", pdf.string()}).code, 0);
  std::filesystem::create_hard_link(pdf, other);
  const std::vector<std::uint8_t> earlier = FileBytes(pdf);
  ASSERT_FALSE(earlier.empty());
  ::setenv("XDG_RUNTIME_DIR", RuntimeFolder().c_str(), 1);
  // The plan page, the longest to print, over 表紙.
  for (const int signal : {SIGKILL, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    Stoppable run({file, "--tabs", "1", "--pdf", pdf.string()});
    ASSERT_TRUE(run.AwaitPart(root)) << "the print ended before it could be stopped";
    const int status = run.Stop(signal);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), signal);
    EXPECT_EQ(FileBytes(pdf), earlier);
    EXPECT_EQ(FileBytes(other), earlier);
    const std::vector<std::filesystem::path> parts = PartFiles(root);
    EXPECT_EQ(parts.size(), signal == SIGKILL ? 1u : 0u);
    for (const std::filesystem::path& part : parts) std::filesystem::remove(part);
  }
  const ByteRun whole = VkReportBytes({file, "--tabs", "1", "--pdf", pdf.string()});
  ASSERT_EQ(whole.code, 0) << whole.err;
  EXPECT_TRUE(test::PdfPageTexts(QFile::decodeName(pdf.c_str())).value(0).contains(
      QStringLiteral("現況 平面図")));
  EXPECT_NE(FileBytes(pdf), earlier);
  EXPECT_EQ(FileBytes(other), earlier);
  EXPECT_EQ(test::PdfPages(QFile::decodeName(other.c_str())), 1);
  EXPECT_TRUE(PartFiles(root).empty());
}

// The environment in which vkreport stops itself (SIGSTOP) at the
// file-system step `at` ("CALL:TEXT", see
// tests/support/preload/stop_at_calls.cpp), as a disk that takes its time
// over that step would hold it there.
std::vector<std::string> StopAt(const std::string& at) {
  const char* asan = std::getenv("ASAN_OPTIONS");
  std::string options = asan && *asan ? std::string(asan) + ":" : std::string();
  // The preloaded calls come before the sanitizer's runtime.
  options += "verify_asan_link_order=0";
  return {std::string("LD_PRELOAD=") + VK_STOP_AT_CALLS_PATH, "VK_STOP_AT=" + at,
          "ASAN_OPTIONS=" + options, "XDG_RUNTIME_DIR=" + RuntimeFolder()};
}

// A stop signal at any moment of a run (held there by a slow step): the
// run ends by the signal and leaves no file of its own (no part file, no
// write check's file, no image's part file, no folder it made); the PDF and
// the image hold what they held, or, where the stop came during a step
// that ends in their renaming, the new files whole.
TEST_F(VkReportTool, AStopAtAnyMomentLeavesNothingOfItsOwn) {
  const std::filesystem::path root = QFile::encodeName(dir.path()).toStdString();
  const std::filesystem::path pdf = root / "r.pdf", image = root / "png" / "tab02-001.png";
  const std::string file = QFile::encodeName(house).toStdString();
  std::filesystem::create_directory(root / "png");
  const std::vector<std::uint8_t> earlierPdf = {'p', 'd', 'f'}, earlierImage = {'p', 'n', 'g'};
  WriteFileBytes(pdf, earlierPdf);
  WriteFileBytes(image, earlierImage);
  const std::vector<std::string> entries = Entries(root);
  struct Case {
    const char* at;  // where the run is held
    int signal;
    const char* folder;  // of the images
    bool newPdf, newImage;
  };
  const Case cases[] = {
      {"open:.vkprobe.", SIGINT, "png", false, false},  // the PDF's write check
      {"fsync:.r.pdf.", SIGHUP, "png", true, false},    // its part file flushed,
      {"rename:.r.pdf.", SIGINT, "png", true, false},   // renamed
      {"open:.tab02-001.png.", SIGTERM, "new", true, false},  // an image's part file made,
                                                              // in a folder the run made
      {"rename:.tab02-001.png.", SIGINT, "png", true, true},  // the images renamed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.at) + " " + strsignal(c.signal) + " " + c.folder);
    Stoppable run({file, "--plan", "1", "--tabs", "2", "--pdf", pdf.string(), "--png",
                   (root / c.folder).string()},
                  StopAt(c.at));
    ASSERT_TRUE(run.AwaitStop()) << "the run ended before the step";
    const int status = run.Stop(c.signal);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), c.signal);
    if (c.newPdf) {
      EXPECT_TRUE(test::PdfPageTexts(QFile::decodeName(pdf.c_str())).value(0).contains(
          QStringLiteral("補強計画 基礎図")));  // 改修案１'s foundation plan
    } else {
      EXPECT_EQ(FileBytes(pdf), earlierPdf);
    }
    if (c.newImage) {
      EXPECT_NE(FileBytes(image), earlierImage);
      EXPECT_EQ(QImage(QFile::decodeName(image.c_str())).size(), QSize(2100, 2970));
    } else {
      EXPECT_EQ(FileBytes(image), earlierImage);
    }
    EXPECT_EQ(Entries(root), entries);
    WriteFileBytes(pdf, earlierPdf);
    WriteFileBytes(image, earlierImage);
  }
}

// A print killed for good (SIGKILL, the power lost) leaves its part file
// beside the PDF, held by no one; the next print of the PDF removes it, but
// not the part file of a print that still runs (held in its flush), which
// then ends whole. Part files of images that killed runs left go as well;
// files of the user's of like names stay.
TEST_F(VkReportTool, APrintRemovesWhatKilledPrintsLeftButNotARunningPrintsPart) {
  const std::filesystem::path root = QFile::encodeName(dir.path()).toStdString();
  const std::filesystem::path pdf = root / "r.pdf", png = root / "png";
  const std::string file = QFile::encodeName(house).toStdString();
  std::filesystem::create_directory(png);
  const std::filesystem::path left[] = {root / ".r.pdf.0123456789abcdef.part",
                                        png / ".tab02-001.png.0123456789abcdef.part"};
  const std::filesystem::path mine[] = {root / ".r.pdf.0123456789abcdeg.part",
                                        png / ".tab02-001.png.0123456789abcdeg.part",
                                        png / ".notes.0123456789abcdef.part"};
  for (const std::filesystem::path& f : left) std::ofstream(f) << "part";
  for (const std::filesystem::path& f : mine) std::ofstream(f) << "part";

  Stoppable running({file, "--tabs", "2", "--pdf", pdf.string()}, StopAt("fsync:.r.pdf."));
  ASSERT_TRUE(running.AwaitStop());
  EXPECT_FALSE(std::filesystem::exists(left[0]));
  std::vector<std::filesystem::path> held = PartFiles(root);
  std::erase(held, mine[0]);
  ASSERT_EQ(held.size(), 1u);

  const ByteRun whole =
      VkReportBytes({file, "--tabs", "2", "--pdf", pdf.string(), "--png", png.string()});
  ASSERT_EQ(whole.code, 0) << whole.err;
  EXPECT_TRUE(std::filesystem::exists(held[0]));
  EXPECT_FALSE(std::filesystem::exists(left[1]));
  for (const std::filesystem::path& f : mine) EXPECT_TRUE(std::filesystem::exists(f)) << f;

  const int status = running.Go();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(PartFiles(root), std::vector<std::filesystem::path>{mine[0]});
  EXPECT_EQ(test::PdfPages(QFile::decodeName(pdf.c_str())), 1);
}

// An image folder that cannot be made or written into is refused before
// any work as a PDF is: the path and the reason, nothing made. A folder
// under one the user may not search, or one the user may not write into,
// needs a user whom permissions bind: as root the run takes the user
// nobody's rights.
TEST_F(VkReportTool, RefusesAnImageFolderItCannotMakeOrWrite) {
  const std::filesystem::path root = QFile::encodeName(dir.path()).toStdString();
  const std::string file = QFile::encodeName(house).toStdString();
  std::filesystem::create_directory_symlink("loop", root / "loop");
  std::filesystem::create_directory(root / "closed");
  std::filesystem::create_directory(root / "kept");
  std::filesystem::permissions(root / "closed", std::filesystem::perms::none);
  std::filesystem::permissions(root / "kept", std::filesystem::perms::owner_read |
                                                  std::filesystem::perms::owner_exec |
                                                  std::filesystem::perms::others_read |
                                                  std::filesystem::perms::others_exec);
  std::string asNobody, program = VKREPORT_PATH;
  if (::geteuid() == 0) {
    // The user nobody reads the house and has a runtime folder of its own.
    std::filesystem::permissions(root, std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add);
    std::filesystem::permissions(file, std::filesystem::perms::others_read,
                                 std::filesystem::perm_options::add);
    std::filesystem::create_directory(root / "run");
    std::filesystem::permissions(root / "run", std::filesystem::perms::owner_all);
    ASSERT_EQ(::chown((root / "run").c_str(), 65534, 65534), 0);
    asNobody = "XDG_RUNTIME_DIR=" + Quoted((root / "run").string()) +
               " setpriv --reuid=65534 --regid=65534 --clear-groups ";
    // The build may lie in a folder nobody may enter (a clone in root's
    // home): nobody runs a copy of the program.
    std::filesystem::create_directory(root / "bin");
    std::filesystem::permissions(root / "bin", std::filesystem::perms::owner_all |
                                                   std::filesystem::perms::others_read |
                                                   std::filesystem::perms::others_exec);
    program = (root / "bin" / "vkreport").string();
    std::filesystem::copy_file(VKREPORT_PATH, program);
  }
  const char* const kMake = "画像の保存先フォルダを作成できませんでした。";
  const char* const kWrite = "画像ファイルを保存できませんでした。";
  struct Case {
    std::filesystem::path folder;
    const char* text;
    const char* reason;
    bool unprivileged;
  };
  const Case cases[] = {
      {root / std::string(300, 'x'), kMake, "ファイル名が長すぎます。", false},
      {root / "loop" / "png", kMake, "リンクが多すぎます。", false},
      {root / "house.tyc" / "png", kMake, "フォルダがありません。", false},
      {root / "closed" / "png", kMake, "アクセス権がありません。", true},
      {root / "kept", kWrite, "アクセス権がありません。", true},
  };
  const std::vector<std::string> before = Entries(root);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    if (c.unprivileged && ::geteuid() == 0 && !std::filesystem::exists("/usr/bin/setpriv")) {
      ADD_FAILURE() << "setpriv is missing: the case needs a user whom permissions bind";
      continue;
    }
    const ByteRun r = c.unprivileged
                          ? VkReportBytes({file, "--tabs", "2", "--png", c.folder.string()},
                                          asNobody, program)
                          : VkReportBytes({file, "--tabs", "2", "--png", c.folder.string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, std::string("vkreport: 印刷エラー: ") + c.text + "\n\n" + c.folder.string() +
                         "\n" + c.reason + "\n");
  }
  EXPECT_EQ(Entries(root), before);
  std::filesystem::permissions(root / "closed", std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace vk::reports
