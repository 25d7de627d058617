// vkreport renders a saved house's reports to a PDF that poppler reads and
// to page images, through the print path of the program.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/datafile.h"
#include "model/document.h"
#include "reports/stand_in.h"
#include "support/recording_ui.h"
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
ByteRun VkReportBytes(const std::vector<std::string>& args) {
  static const QTemporaryDir runtime;
  std::string cmd = "XDG_RUNTIME_DIR=" + Quoted(QFile::encodeName(runtime.path()).toStdString()) +
                    " " + Quoted(VKREPORT_PATH);
  for (const std::string& a : args) cmd.append(" ").append(Quoted(a));
  const vk::test::VkcalcOutput o = vk::test::RunShellCommand(cmd + " 2>&1 >/dev/null");
  return {o.status, o.out};
}

std::vector<std::string> Entries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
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

}  // namespace
}  // namespace vk::reports
