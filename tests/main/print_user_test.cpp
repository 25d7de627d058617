// Printing as a user meets it on the real main window: each house's PDF
// lies beside that house and carries its name, whatever was printed
// before; each print job of a house (a plan's reports, a report printed
// on its own) has its own PDF; a house without a file asks where its PDF
// goes; the user is told where the PDF went. Enter in the preview's zoom box zooms, and
// ヘルプ says so when there is no help file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <string>

#include "model/datafile.h"
#include "model/document.h"
#include "model/plan_copy.h"
#include "model/text.h"
#include "reports/dprint.h"
#include "reports/ohoukokusho.h"
#include "reports/report_set.h"
#include "reports/stand_in.h"
#include "support/qt/user_session.h"
#include "support/sample_houses.h"
#include "support/short_disk.h"

namespace vk::test {
namespace {

QString PrintU(const char* s) { return QString::fromUtf8(s); }

QByteArray PrintedBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The page texts of a PDF with the date and time of each page's header
// taken out: two prints made at different moments compare.
QStringList UndatedPageTexts(const QString& pdf) {
  static const QRegularExpression kWhen(
      QStringLiteral(R"(\d{4}/ ?\d{1,2}/ ?\d{1,2} +\d{1,2}: ?\d{1,2}: ?\d{1,2})"));
  QStringList pages = vk::reports::test::PdfPageTexts(pdf);
  for (QString& page : pages) page.replace(kWhen, QStringLiteral("(date)"));
  return pages;
}

// Every PDF under `folder`, relative to it, sorted.
QStringList PdfsUnder(const QString& folder) {
  QStringList found;
  QDirIterator it(folder, {QStringLiteral("*.pdf"), QStringLiteral("*.part")},
                  QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) found << QDir(folder).relativeFilePath(it.next());
  found.sort();
  return found;
}

class PrintUser : public ::testing::Test {
 protected:
  // A two-storey house with its building name, written to `path`; with
  // `retrofit`, 改修案１ holds the same house.
  QString House(const char* path, const char* name, bool retrofit = false) {
    auto d = NewDocument();
    BuildTwoStoreyHouse(*d);
    if (retrofit) {
      EXPECT_TRUE(CopyPlanData(*d, 0, 1, 0, 0b111));
    }
    CopyText(d->settings.TatemonoMei, U16FromUtf8(name));
    const QString file = dir.filePath(PrintU(path));
    QDir().mkpath(QFileInfo(file).absolutePath());
    EXPECT_TRUE(SaveDataFileToPath(*d, std::filesystem::path(file.toStdString()), s.ui, false));
    return file;
  }
  void OkOverview() {
    s.WhenDialog("gaiyouDlg", [](QWidget& d) { UserSession::PressIn(d, "OKBtn"); });
  }
  void Open(const QString& house) {
    s.WhenDialog("OpenDialog", [house](QWidget& w) { UserSession::TypeFileName(w, house); });
    OkOverview();
    // The sample house lies off the middle of the grid: the re-centring
    // question is answered そのまま続ける, so the house stays as its file has it.
    s.ui.answers = {MsgAnswer::No};
    s.Command(s.Form().FileOpen1);
    ASSERT_TRUE(s.AllDialogsAnswered());
    s.ui.answers.clear();
    s.ui.messages.clear();
  }
  // 報告書 from the report menu, 印刷, 表紙 alone ticked, 印刷; then 閉じる.
  void PrintSummary() {
    s.WhenDialog("TOhoukokushoDlg", [](QWidget& w) {
      UserSession::PressIn(w, "Bprint");
      UserSession::PressIn(w, "OKBtn");
    });
    s.WhenDialog("TDprintDlg", [](QWidget& w) {
      UserSession::PressIn(w, "Button2");  // 全て解除
      UserSession::Tick(w, "Choukoku");
      UserSession::PressIn(w, "OKBtn");
    });
  }
  // 報告書 from the report menu, 印刷, then in the print dialog 全て選択
  // and 印刷 (`button` "OKBtn"), or the 印刷 of a report printed on its
  // own ("Bkaberyou", "Bkenshou"); then 閉じる.
  void PrintJob(const char* button) {
    s.WhenDialog("TOhoukokushoDlg", [](QWidget& w) {
      UserSession::PressIn(w, "Bprint");
      UserSession::PressIn(w, "OKBtn");
    });
    s.WhenDialog("TDprintDlg", [button](QWidget& w) {
      UserSession::PressIn(w, "Button1");  // 全て選択
      UserSession::PressIn(w, button);
    });
  }
  // Qt's printer set-up answered as a user does: the PDF file offered is
  // read, `typed` typed over it when given, and 印刷 pressed.
  void SetUpAnswers(QString* offered, const QString& typed = {}) {
    s.WhenDialog("QPrintDialog", [offered, typed](QWidget& w) {
      auto* name = w.findChild<QLineEdit*>(QStringLiteral("filename"));
      ASSERT_NE(name, nullptr);
      *offered = name->text();
      if (!typed.isEmpty()) name->setText(typed);
      auto* box = w.findChild<QDialogButtonBox*>();
      ASSERT_NE(box, nullptr);
      box->button(QDialogButtonBox::Ok)->click();
    });
  }
  void Run() {
    s.Command(s.Form().ReportItems[TabIndex()]);
    ASSERT_TRUE(s.AllDialogsAnswered());
  }
  static std::size_t TabIndex() { return vk::reports::TabHoukoku; }
  // The message that tells where the PDF went.
  static std::string SavedText(const QString& pdf) {
    return "報告書をＰＤＦファイルに保存しました。\n\n" + pdf.toStdString();
  }

  UserSession s;
  QTemporaryDir dir;
};

TEST_F(PrintUser, EachHousesPdfIsItsOwnBesideIt) {
  const QString a = House("甲/甲.tyc", "甲野邸"), b = House("乙/乙.tyc", "乙川邸");
  const QString pdfA = dir.filePath(PrintU("甲/甲_現況.pdf")), pdfB = dir.filePath(PrintU("乙/乙_現況.pdf"));

  // House A: the first print of the run asks for the printer, offering
  // the PDF beside the house.
  Open(a);
  QString offered;
  PrintSummary();
  SetUpAnswers(&offered);
  Run();
  EXPECT_EQ(offered, pdfA);
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].caption, "印刷");
  EXPECT_EQ(s.ui.messages[0].text, SavedText(pdfA));
  EXPECT_EQ(s.ui.messages[0].icon, MsgIcon::Information);
  const QByteArray firstA = PrintedBytes(pdfA);
  ASSERT_FALSE(firstA.isEmpty());
  EXPECT_EQ(vk::reports::test::PdfTitle(pdfA), PrintU("甲野邸"));
  EXPECT_TRUE(vk::reports::test::PdfPageTexts(pdfA).value(0).contains(PrintU("甲野邸")));

  // House B: no set-up this time; B's PDF beside B, A's untouched.
  Open(b);
  PrintSummary();
  Run();
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].text, SavedText(pdfB));
  EXPECT_EQ(vk::reports::test::PdfTitle(pdfB), PrintU("乙川邸"));
  const QStringList pagesB = vk::reports::test::PdfPageTexts(pdfB);
  ASSERT_FALSE(pagesB.isEmpty());
  EXPECT_TRUE(pagesB[0].contains(PrintU("乙川邸")));
  EXPECT_FALSE(pagesB.join(u' ').contains(PrintU("甲野邸")));
  EXPECT_EQ(PrintedBytes(pdfA), firstA);

  // B again: only B's PDF is written.
  s.ui.messages.clear();
  QFile::remove(pdfB);
  PrintSummary();
  Run();
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].text, SavedText(pdfB));
  EXPECT_TRUE(QFile::exists(pdfB));
  EXPECT_EQ(PrintedBytes(pdfA), firstA);
  EXPECT_EQ(PdfsUnder(dir.path()), QStringList({PrintU("乙/乙_現況.pdf"), PrintU("甲/甲_現況.pdf")}));

  // A house without a file: the set-up asks where, offering neither
  // house's PDF; the PDF goes where the user says and carries the name.
  s.ui.messages.clear();
  OkOverview();
  s.Command(s.Form().FileNew1);
  ASSERT_TRUE(s.AllDialogsAnswered());
  CopyText(s.Doc().settings.TatemonoMei, u"丙田邸");
  const QString pdfC = dir.filePath(PrintU("丙/新しい家.pdf"));
  QDir().mkpath(dir.filePath(PrintU("丙")));
  PrintSummary();
  SetUpAnswers(&offered, pdfC);
  Run();
  EXPECT_TRUE(offered.endsWith(PrintU("/丙田邸_現況.pdf"))) << offered.toStdString();
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].text, SavedText(pdfC));
  EXPECT_EQ(vk::reports::test::PdfTitle(pdfC), PrintU("丙田邸"));
  EXPECT_EQ(PrintedBytes(pdfA), firstA);
  EXPECT_EQ(PdfsUnder(dir.path()),
            QStringList({PrintU("丙/新しい家.pdf"), PrintU("乙/乙_現況.pdf"), PrintU("甲/甲_現況.pdf")}));
}

TEST_F(PrintUser, EachPrintJobKeepsItsOwnPdfBesideTheHouse) {
  const QString house = House("家/家.tyc", "見本邸", true);
  const QString genkyou = dir.filePath(PrintU("家/家_現況.pdf")),
                kaishu = dir.filePath(PrintU("家/家_改修案１.pdf")),
                kenshou = dir.filePath(PrintU("家/家_改修案１_検証法表紙.pdf"));
  Open(house);

  // Every report of 現況: the first print of the run asks for the printer,
  // offering 現況's PDF.
  s.Press("Rgenkyou");
  QString offered;
  PrintJob("OKBtn");
  SetUpAnswers(&offered);
  Run();
  EXPECT_EQ(offered, genkyou);
  // Every report of 改修案１, then its 検証法表紙 alone.
  s.Press("Rkaishu1");
  PrintJob("OKBtn");
  Run();
  PrintJob("Bkenshou");
  Run();

  // Three PDFs, each told, none written over.
  ASSERT_EQ(s.ui.messages.size(), 3u);
  EXPECT_EQ(s.ui.messages[0].text, SavedText(genkyou));
  EXPECT_EQ(s.ui.messages[1].text, SavedText(kaishu));
  EXPECT_EQ(s.ui.messages[2].text, SavedText(kenshou));
  EXPECT_EQ(PdfsUnder(dir.path()),
            QStringList({PrintU("家/家_改修案１.pdf"), PrintU("家/家_改修案１_検証法表紙.pdf"),
                         PrintU("家/家_現況.pdf")}));
  // Each of the twelve reports starts a sheet of its own; the plan is in
  // the titles.
  const QString ofGenkyou = vk::reports::test::PdfPageTexts(genkyou).join(u' ');
  const QString ofKaishu = vk::reports::test::PdfPageTexts(kaishu).join(u' ');
  EXPECT_GE(vk::reports::test::PdfPages(genkyou), 12);
  EXPECT_GE(vk::reports::test::PdfPages(kaishu), 12);
  EXPECT_TRUE(ofGenkyou.contains(PrintU("現況 必要耐力")));
  EXPECT_FALSE(ofGenkyou.contains(PrintU("補強計画 必要耐力")));
  EXPECT_TRUE(ofKaishu.contains(PrintU("補強計画 必要耐力")));
  EXPECT_FALSE(ofKaishu.contains(PrintU("現況 必要耐力")));
  const QStringList cover = vk::reports::test::PdfPageTexts(kenshou);
  ASSERT_EQ(cover.size(), 1);
  EXPECT_TRUE(cover[0].contains(PrintU("新耐震木造住宅検証法"))) << cover[0].toStdString();
  const QByteArray kaishuBytes = PrintedBytes(kaishu), kenshouBytes = PrintedBytes(kenshou);

  // 現況 again, after the building name changed: its own PDF replaced,
  // the others kept byte for byte.
  s.ui.messages.clear();
  CopyText(s.Doc().settings.TatemonoMei, u"見本邸二");
  s.Press("Rgenkyou");
  PrintJob("OKBtn");
  Run();
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].text, SavedText(genkyou));
  EXPECT_TRUE(vk::reports::test::PdfPageTexts(genkyou).value(0).contains(PrintU("見本邸二")));
  EXPECT_EQ(PrintedBytes(kaishu), kaishuBytes);
  EXPECT_EQ(PrintedBytes(kenshou), kenshouBytes);
  EXPECT_EQ(PdfsUnder(dir.path()),
            QStringList({PrintU("家/家_改修案１.pdf"), PrintU("家/家_改修案１_検証法表紙.pdf"),
                         PrintU("家/家_現況.pdf")}));
}

// The reports printed again where the PDF cannot be written whole (a file
// size limit in force, then a disk nearly full): the user is told it
// failed, where and why, and the PDF printed before stays at its name byte
// for byte with no part file beside it.
TEST_F(PrintUser, APdfThatCannotBeWrittenWholeLeavesTheEarlierOne) {
  vk::test::SmallDisk disk(QFile::encodeName(dir.filePath(PrintU("disk"))).toStdString(), 8 << 20);
  const QString house = House("disk/家.tyc", "見本邸");
  const QString pdf = dir.filePath(PrintU("disk/家_現況.pdf"));
  Open(house);
  QString offered;
  PrintJob("OKBtn");
  SetUpAnswers(&offered);
  Run();
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].text, SavedText(pdf));
  const QByteArray earlier = PrintedBytes(pdf);
  // The writes fail after kRoom bytes, well inside the PDF.
  constexpr int kRoom = 65536;
  ASSERT_GT(earlier.size(), 2 * kRoom);
  CopyText(s.Doc().settings.TatemonoMei, u"別の邸");
  auto expectKept = [&](const char* reason) {
    ASSERT_EQ(s.ui.messages.size(), 1u);
    EXPECT_EQ(s.ui.messages[0].caption, "印刷エラー");
    EXPECT_EQ(s.ui.messages[0].text,
              "ＰＤＦファイルを保存できませんでした。\n\n" + pdf.toStdString() + "\n" + reason);
    EXPECT_EQ(s.ui.messages[0].icon, MsgIcon::Error);
    EXPECT_EQ(PrintedBytes(pdf), earlier);
    EXPECT_EQ(PdfsUnder(dir.path()), QStringList({PrintU("disk/家_現況.pdf")}));
    s.ui.messages.clear();
  };
  s.ui.messages.clear();
  {
    vk::test::FileSizeLimit limit(kRoom);
    PrintJob("OKBtn");
    Run();
  }
  expectKept("ファイルが大きすぎます。");
  if (!disk.Mounted()) return;  // a disk of its own needs root and a system that mounts
  disk.LeaveFree(kRoom);
  PrintJob("OKBtn");
  Run();
  expectKept("ディスクの空き容量が足りません。");
}

// A house saved showing 現況 whose 改修案１ adds one wall: the window, opened
// on it and switched to 改修案１, prints that wall numbered alone, and
// vkreport prints for 改修案１ the same pages, their date aside.
TEST_F(PrintUser, VkreportPrintsTheRetrofitPlanAsTheWindowPrintsIt) {
  auto d = NewDocument();
  BuildAddedWallHouse(*d);
  CopyText(d->settings.TatemonoMei, u"増設邸");
  const QString house = dir.filePath(PrintU("家/家.tyc"));
  ASSERT_TRUE(QDir().mkpath(dir.filePath(PrintU("家"))));
  ASSERT_TRUE(SaveDataFileToPath(*d, std::filesystem::path(house.toStdString()), s.ui, false));

  Open(house);
  ASSERT_EQ(s.Doc().view.PlanMode, 0);
  s.Press("Rkaishu1");
  QString offered;
  PrintJob("OKBtn");
  SetUpAnswers(&offered);
  Run();
  const QString fromWindow = dir.filePath(PrintU("家/家_改修案１.pdf"));
  ASSERT_EQ(offered, fromWindow);
  ASSERT_TRUE(QFile::exists(fromWindow));

  // The print dialog's twelve reports in its print order.
  QStringList tabs;
  for (int t : vk::reports::PrintItemTabs) tabs << QString::number(t);
  const QString fromTool = dir.filePath(PrintU("vkreport.pdf"));
  QProcess tool;
  tool.start(QStringLiteral(VKREPORT_PATH), {house, QStringLiteral("--plan"), QStringLiteral("1"),
                                             QStringLiteral("--tabs"), tabs.join(u','),
                                             QStringLiteral("--pdf"), fromTool});
  ASSERT_TRUE(tool.waitForFinished(300000));
  ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();

  const QStringList windowPages = UndatedPageTexts(fromWindow);
  const QStringList toolPages = UndatedPageTexts(fromTool);
  ASSERT_GE(windowPages.size(), 12);
  // The window numbers the added wall alone, on the wall strength page:
  // the walls 改修案１ keeps from the current state are not changes.
  static const QRegularExpression kNumbered(QStringLiteral(R"(\( ?\d+\) X ?\d)"));
  const QString window = windowPages.join(u'\n');
  EXPECT_EQ(window.count(kNumbered), 1);
  EXPECT_TRUE(window.contains(PrintU("補強計画 壁耐力剛性（ 1階）")));
  EXPECT_TRUE(window.contains(PrintU("Ｙ ( 1) X 2 Y 6 Y 4 間仕切壁無開口壁")));
  ASSERT_EQ(toolPages.size(), windowPages.size());
  for (qsizetype i = 0; i < windowPages.size(); ++i)
    EXPECT_EQ(toolPages[i].toStdString(), windowPages[i].toStdString()) << "page " << i + 1;
}

TEST_F(PrintUser, EnterInTheZoomBoxZoomsAndKeepsThePreviewOpen) {
  TOhoukokushoDlg& preview = *s.Form().OhoukokushoDlg;
  bool openAfterEnter = false;
  double zoom = 0;
  s.WhenDialog("TOhoukokushoDlg", [&](QWidget& w) {
    auto& box = UserSession::Find<QComboBox>(w, "Cbairitsu");
    box.setFocus();
    QWidget* typing = QApplication::focusWidget();
    ASSERT_NE(typing, nullptr);
    box.lineEdit()->selectAll();
    QTest::keyClicks(typing, QStringLiteral("150"));
    QTest::keyClick(typing, Qt::Key_Return);
    openAfterEnter = w.isVisible();
    zoom = preview.Zoom();
    if (!openAfterEnter) return;
    // Enter on the page tabs: the default button 閉じる closes the window.
    preview.PageControl1->tabBar()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  });
  s.Command(s.Form().ReportItems[vk::reports::TabHoukoku]);
  ASSERT_TRUE(s.AllDialogsAnswered());
  EXPECT_TRUE(openAfterEnter);
  EXPECT_DOUBLE_EQ(zoom, 150.0 / 290.0);
  EXPECT_FALSE(preview.isVisible());
}

TEST_F(PrintUser, HelpWithoutItsFileSaysSo) {
  QString opened;
  s.Form().OpenHelpFile = [&](const QString& path) { opened = path; };
  const QString missing = QDir(QCoreApplication::applicationDirPath()).filePath("Vorkelan2012.chm");
  ASSERT_FALSE(QFile::exists(missing));
  s.Command(s.Form().H2);
  EXPECT_TRUE(opened.isEmpty());
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].caption, "ヘルプ");
  EXPECT_EQ(s.ui.messages[0].text,
            "ヘルプファイルが見つかりません。\n\n" + missing.toStdString());
  EXPECT_EQ(s.ui.messages[0].icon, MsgIcon::Information);
  // Once the file is there, it opens without a word.
  s.ui.messages.clear();
  const QString help = dir.filePath(QStringLiteral("help.chm"));
  QFile f(help);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  s.Form().HelpFile = help;
  s.Command(s.Form().H2);
  EXPECT_EQ(opened, help);
  EXPECT_TRUE(s.ui.messages.empty());
}

}  // namespace
}  // namespace vk::test
