// Printing: the fit of the nominal page, the print dialog's selection and
// order as one PDF job with its headers, the printer set-up rules, and a
// clear message instead of a silent failure.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QComboBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <unistd.h>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/document.h"
#include "model/text.h"
#include "platform/qt_canvas.h"
#include "reports/dprint.h"
#include "reports/printing.h"
#include "reports/stand_in.h"
#include "support/long_names.h"
#include "support/recording_ui.h"
#include "support/short_disk.h"

namespace vk::reports {
namespace {

TEST(FitToPrinter, FitsByTheTighterDirection) {
  // A4 portrait at 600 dpi with margins: (4760 / 600) / 2892 x 360 =
  // 0.987552 across, (6814 / 600) / 4125 x 360 = 0.991127 down: by width.
  auto a4 = FitToPrinter(4760, 6814, 600);
  ASSERT_TRUE(a4);
  EXPECT_NEAR(a4->ratio, 0.987552, 1e-6);
  EXPECT_NEAR(a4->scale, 600 / 25.4 * 0.987552, 1e-5);
  // Relatively wider than 204.05 : 291.04, fitted by height: 4960 / 300 /
  // 4125 x 360 = 1.442909.
  auto wide = FitToPrinter(3508, 4960, 300);
  ASSERT_TRUE(wide);
  EXPECT_NEAR(wide->ratio, 1.442909, 1e-6);
  // No printable area or no resolution: nothing to divide by.
  EXPECT_FALSE(FitToPrinter(4760, 6814, 0));
  EXPECT_FALSE(FitToPrinter(0, 6814, 600));
  EXPECT_FALSE(FitToPrinter(4760, -1, 600));
}

// A device that reports what it is given and records the job.
class FakeDevice : public PrintDevice {
 public:
  int w = 1000, h = 1400, dpi = 100;
  bool canBegin = true;
  int begun = 0, sheets = 0;
  QImage image{10, 10, QImage::Format_RGB32};
  QPainter painter;
  int Width() const override { return w; }
  int Height() const override { return h; }
  int Dpi() const override { return dpi; }
  bool Raster() const override { return true; }
  bool Begin() override {
    ++begun;
    if (!canBegin) return false;
    sheets = 1;
    return painter.begin(&image);
  }
  QPainter& Painter() override { return painter; }
  bool NewSheet() override { return ++sheets > 0; }
  bool End() override { return painter.end(); }
};

TEST(PrintReports, NoResolutionOrNoBeginIsReported) {
  auto doc = NewDocument();
  const ReportPageFunc one = test::StandIn("r", 1);
  const ReportPageFunc* funcs[] = {&one};
  for (int dpi : {0, -300}) {
    vk::test::RecordingUi ui;
    FakeDevice dev;
    dev.dpi = dpi;
    EXPECT_FALSE(PrintReports(dev, *doc, funcs, ui));
    EXPECT_EQ(dev.begun, 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].caption, "印刷エラー");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Error);
  }
  vk::test::RecordingUi ui;
  FakeDevice dev;
  dev.canBegin = false;
  EXPECT_FALSE(PrintReports(dev, *doc, funcs, ui));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "印刷エラー");
}

TEST(PrintReports, EachReportStartsASheet) {
  auto doc = NewDocument();
  vk::test::RecordingUi ui;
  FakeDevice dev;
  dev.h = 1500;  // relatively taller than the nominal page: fitted by width
  const ReportPageFunc a = test::StandIn("a", 2), b = test::StandIn("b", 3);
  const ReportPageFunc* funcs[] = {&a, &b};
  double ratio = 0;
  EXPECT_TRUE(PrintReports(dev, *doc, funcs, ui, &ratio));
  EXPECT_EQ(dev.sheets, 5);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_NEAR(ratio, (1000.0 / 100) / 2892 * 360, 1e-9);
}

TEST(DrawRecordedPage, MaskRegionOnAVectorDeviceMatchesTheRasterDrawing) {
  // A page with a mask-mode fill over text and a yellow band, drawn once
  // directly on an image and once as a vector device draws it (the mask
  // region made at the device's resolution, in bands): the same pixels.
  platform::Recording page(platform::SharedQtMetrics());
  page.SetBrush({platform::ColorRgb(255, 255, 0), platform::BrushStyle::Solid});
  page.SetPen({platform::kBlack, 1});
  page.Rectangle(10, 10, 300, 60);
  platform::Font f;
  f.height = 30;
  page.SetFont(f);
  page.SetBrushStyle(platform::BrushStyle::Clear);
  page.TextOut(20, 100, std::string_view("Mask"));
  page.SetPen(
      {platform::ColorRgb(0, 255, 255), 1, platform::PenStyle::Solid, platform::PenMode::Mask});
  page.SetBrush({platform::ColorRgb(0, 255, 255), platform::BrushStyle::Solid});
  page.Rectangle(40, 20, 200, 140);
  page.SetPen({platform::kBlack, 1});
  page.TextOut(220, 150, std::string_view("out"));

  auto draw = [&](bool raster, double rasterScale) {
    QImage img(320, 200, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    DrawRecordedPage(p, page, img.width(), img.height(), raster, rasterScale);
    return img;
  };
  const QImage direct = draw(true, 1.0), banded = draw(false, 1.0);
  EXPECT_EQ(direct, banded);
  // The mask kept green where it covered the yellow band.
  EXPECT_EQ(direct.pixel(100, 40), qRgb(0, 255, 0));

  // At half the device's resolution the region is made of 2 × 2 blocks:
  // the same colours inside the fills, nothing changed outside the region
  // (the mask box 40..200 × 20..140, padded by 3).
  const QImage half = draw(false, 0.5);
  EXPECT_EQ(half.pixel(100, 40), qRgb(0, 255, 0));
  EXPECT_EQ(half.pixel(150, 120), direct.pixel(150, 120));
  int inside = 0, same = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x) {
      const bool inBox = x >= 37 && x <= 203 && y >= 17 && y <= 143;
      if (!inBox) {
        ASSERT_EQ(half.pixel(x, y), direct.pixel(x, y)) << x << "," << y;
        continue;
      }
      ++inside;
      same += half.pixel(x, y) == direct.pixel(x, y);
    }
  EXPECT_GT(same, inside * 9 / 10);
}

TEST(DrawRecordedPage, PrintersGetTheRasterRegionsAtNoMoreThan400Dpi) {
  EXPECT_DOUBLE_EQ(RasterScaleFor(1200), 1.0 / 3);
  EXPECT_DOUBLE_EQ(RasterScaleFor(2400), 1.0 / 6);
  EXPECT_DOUBLE_EQ(RasterScaleFor(800), 0.5);
  EXPECT_DOUBLE_EQ(RasterScaleFor(400), 1.0);
  EXPECT_DOUBLE_EQ(RasterScaleFor(300), 1.0);
}

// The print dialog over a stand-in report set, printing to a PDF.
class PrintDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    set = test::StandInSet({1, 1, 1, 1, 1, 1, 1, 2, 3});
    CopyText(doc->settings.TatemonoMei, u"見本");
    dlg = std::make_unique<TDprintDlg>(*doc, ui, state, set);
    pdf = dir.filePath(QStringLiteral("out.pdf"));
    state.setupPrinter = [this](QPrinter& p, QWidget*) {
      ++setups;
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(pdf);
      return setupAnswer;
    };
  }
  void Tick(std::initializer_list<QCheckBox*> boxes) {
    for (QCheckBox* c : boxes) c->setChecked(true);
  }
  void Print() {
    dlg->show();
    QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
  }
  // The house has the file 家.tyc in the test's folder.
  void HouseWithAFile() {
    const QString house = dir.filePath(QStringLiteral("家.tyc"));
    state.houseFile = [house] { return house; };
  }
  // A house with a file, printed to the PDF beside it with its progress
  // window shown from the first page; returns that PDF's path.
  QString LongPrintBesideTheHouse() {
    HouseWithAFile();
    state.printer->setOutputFormat(QPrinter::PdfFormat);
    state.PrinterChosen = 1;
    state.progressDelayMs = 0;
    return dir.filePath(QStringLiteral("家_現況.pdf"));
  }
  // The files in the test's folder, hidden ones too.
  QStringList Files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }
  std::string SavedText(const QString& file) const {
    return "報告書をＰＤＦファイルに保存しました。\n\n" + file.toStdString();
  }

  std::unique_ptr<Document> doc = NewDocument();
  vk::test::RecordingUi ui;
  PrintState state;
  ReportSet set;
  std::unique_ptr<TDprintDlg> dlg;
  QTemporaryDir dir;
  QString pdf;
  int setups = 0;
  bool setupAnswer = true;
  test::FixedClock clock{{2026, 7, 8, 9, 10, 11}};
};

TEST_F(PrintDialog, PrintsTheSelectionInPrintOrderAsOneJob) {
  dlg->show();
  Tick({dlg->Chikinuki, dlg->Cjikugumi, dlg->Choukoku});
  QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
  EXPECT_FALSE(dlg->isVisible());
  EXPECT_EQ(setups, 1);  // the first print of the run asks for a printer
  // The user is told where the PDF went.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "印刷");
  EXPECT_EQ(ui.messages[0].text,
            "報告書をＰＤＦファイルに保存しました。\n\n" + pdf.toStdString());
  ASSERT_EQ(test::PdfPages(pdf), 6);
  // 表紙 (1 page), then 柱引抜軸組図 (tab 8, 3 pages) before 柱引抜力 (tab 7,
  // 2 pages); the sheet numbers run on through the job.
  const QStringList pages = test::PdfPageTexts(pdf);
  const char* const bodies[] = {"T0-1", "T8-1", "T8-2", "T8-3", "T7-1", "T7-2"};
  ASSERT_EQ(pages.size(), 6);
  for (int i = 0; i < 6; ++i) {
    const std::string header =
        "Vorkelan2025 Ver5.0.5 [ 見本 P. " + std::to_string(i + 1) + " ] 2026/ 7/ 8 9:10:11";
    EXPECT_TRUE(pages[i].contains(QString::fromStdString(header))) << pages[i].toStdString();
    EXPECT_TRUE(pages[i].contains(QString::fromLatin1(bodies[i]))) << pages[i].toStdString();
  }
  EXPECT_NEAR(
      state.PrinterFitRatio,
      FitToPrinter(state.printer->width(), state.printer->height(), state.printer->logicalDpiX())
          ->ratio,
      1e-12);
}

// A PDF whose name is 250 or 255 bytes long (ASCII and Japanese) is
// printed whole, the user told where it went, and nothing else is left in
// its folder: the file it is first written under fits the folder too.
TEST_F(PrintDialog, APdfNamedWithTheFullLengthIsPrinted) {
  if (::pathconf(QFile::encodeName(dir.path()).constData(), _PC_NAME_MAX) != 255)
    GTEST_SKIP() << "names not limited to 255 bytes";
  for (const std::size_t bytes : {250u, 255u})
    for (const bool japanese : {false, true}) {
      SCOPED_TRACE(std::to_string(bytes) + (japanese ? " bytes, Japanese" : " bytes"));
      const std::string name = vk::test::NameOfBytes(bytes, japanese, ".pdf");
      pdf = dir.filePath(QString::fromStdString(name));
      ASSERT_EQ(QFile::encodeName(QFileInfo(pdf).fileName()).size(), static_cast<qsizetype>(bytes));
      PrintState fresh;
      fresh.setupPrinter = state.setupPrinter;
      TDprintDlg print(*doc, ui, fresh, set);
      print.show();
      Tick({print.Choukoku});
      ui.messages.clear();
      QTest::mouseClick(print.OKBtn, Qt::LeftButton);
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_EQ(ui.messages[0].text, SavedText(pdf));
      EXPECT_EQ(test::PdfPages(pdf), 1);
      EXPECT_EQ(Files(), QStringList({QString::fromStdString(name)}));
      QFile::remove(pdf);
    }
}

TEST_F(PrintDialog, SelectionIsKeptByPrintAndNotByCancel) {
  dlg->show();
  QTest::mouseClick(dlg->Button1, Qt::LeftButton);  // 全て選択
  for (QCheckBox* c : dlg->Checks) EXPECT_TRUE(c->isChecked());
  QTest::mouseClick(dlg->Button2, Qt::LeftButton);  // 全て解除
  Tick({dlg->Cplan});
  QTest::mouseClick(dlg->CancelBtn, Qt::LeftButton);
  dlg->show();
  EXPECT_FALSE(dlg->Cplan->isChecked());
  // Nothing ticked: nothing printed, no printer asked for.
  QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
  EXPECT_EQ(setups, 0);
  EXPECT_FALSE(QFile::exists(pdf));
  dlg->show();
  for (QCheckBox* c : dlg->Checks) EXPECT_FALSE(c->isChecked());
  Tick({dlg->Cplan, dlg->Chyouten});
  QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
  dlg->show();
  EXPECT_TRUE(dlg->Cplan->isChecked());
  EXPECT_TRUE(dlg->Chyouten->isChecked());
  EXPECT_FALSE(dlg->Ckiso->isChecked());
  EXPECT_EQ(dlg->PrintPageFlags[1], 1);
  EXPECT_EQ(dlg->PrintPageFlags[11], 1);
  EXPECT_EQ(test::PdfPages(pdf), 2);
}

TEST_F(PrintDialog, PrinterSetUpIsAskedUntilConfirmed) {
  dlg->show();
  Tick({dlg->Choukoku});
  setupAnswer = false;  // cancelled: nothing printed
  Print();
  EXPECT_EQ(setups, 1);
  EXPECT_EQ(state.PrinterChosen, 0);
  EXPECT_FALSE(QFile::exists(pdf));
  setupAnswer = true;
  Print();
  EXPECT_EQ(setups, 2);
  EXPECT_EQ(state.PrinterChosen, 1);
  EXPECT_EQ(test::PdfPages(pdf), 1);
  Print();  // confirmed once: not asked again
  EXPECT_EQ(setups, 2);
  // Cancelling プリンタの設定 clears the choice: the next print asks again.
  dlg->show();
  setupAnswer = false;
  QTest::mouseClick(dlg->Bprinter, Qt::LeftButton);
  EXPECT_EQ(state.PrinterChosen, 0);
  setupAnswer = true;
  Print();
  EXPECT_EQ(setups, 4);
}

TEST_F(PrintDialog, WallQuantityPrintsAloneWithoutAskingForAPrinter) {
  // A house with a file: each report's own PDF beside it, no set-up asked
  // for.
  HouseWithAFile();
  const QString kaberyou = dir.filePath(QStringLiteral("家_現況_壁量計算.pdf"));
  const QString kenshou = dir.filePath(QStringLiteral("家_現況_検証法表紙.pdf"));
  state.printer->setOutputFormat(QPrinter::PdfFormat);
  dlg->show();
  QTest::mouseClick(dlg->Bkaberyou, Qt::LeftButton);
  EXPECT_EQ(setups, 0);
  EXPECT_FALSE(dlg->isVisible());
  const QStringList pages = test::PdfPageTexts(kaberyou);
  ASSERT_EQ(pages.size(), 1);
  EXPECT_TRUE(pages[0].contains(QStringLiteral("T12-1")));
  dlg->show();
  QTest::mouseClick(dlg->Bkenshou, Qt::LeftButton);
  EXPECT_TRUE(test::PdfPageTexts(kenshou).value(0).contains(QStringLiteral("T13-1")));
  EXPECT_TRUE(test::PdfPageTexts(kaberyou).value(0).contains(QStringLiteral("T12-1")));
  EXPECT_EQ(setups, 0);
  // A house without a file asks where its PDF goes, even here.
  state.houseFile = nullptr;
  state.HouseChanged();
  dlg->show();
  QTest::mouseClick(dlg->Bkaberyou, Qt::LeftButton);
  EXPECT_EQ(setups, 1);
  EXPECT_TRUE(test::PdfPageTexts(pdf).value(0).contains(QStringLiteral("T12-1")));
}

TEST_F(PrintDialog, OptionsAndPlanShown) {
  doc->settings.OptionKaberyou = 0;
  doc->view.PlanMode = 2;
  dlg->show();
  EXPECT_TRUE(dlg->GroupBox1->isHidden());
  EXPECT_FALSE(dlg->GroupBox4->isHidden());
  EXPECT_TRUE(dlg->R3->isChecked());
  EXPECT_FALSE(dlg->R3->isEnabled());
  dlg->close();
  doc->settings.OptionKaberyou = 1;
  doc->settings.OptionKenshouhou = 0;
  doc->view.PlanMode = 1;
  dlg->show();
  EXPECT_FALSE(dlg->GroupBox1->isHidden());
  EXPECT_TRUE(dlg->GroupBox4->isHidden());
  EXPECT_TRUE(dlg->R2->isChecked());
}

// A report of `pages` pages whose page function runs `atPage(k)` as it
// starts page k.
ReportPageFunc Watched(int pages, std::function<void(int)> atPage) {
  return [pages, atPage](ReportPages& p) {
    for (int k = 1; k <= pages; ++k) {
      atPage(k);
      platform::Canvas& c = p.StartPage();
      p.SelectFont(platform::kGothic, 5, 2.5, 800);
      TextOutMm(c, p.scale(), 20, 10, U16FromUtf8("W-" + std::to_string(k)));
      if (p.FinishPage(k < pages)) return p.Result();
    }
    return p.Result();
  };
}

QByteArray Bytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(PrintDialog, ALongPrintShowsItsProgressAndCanBeCancelled) {
  const QString beside = LongPrintBesideTheHouse();
  // 表紙 of two pages, then six pages watched: eight to print.
  struct Seen {
    bool shown, busy;
    int value, maximum;
    QString label;
  };
  std::vector<Seen> seen;
  int cancelAt = 0;
  set[TabHoukoku] = test::StandIn("T0", 2);
  set[TabPlan] = Watched(6, [&](int k) {
    auto* progress = dlg->findChild<QProgressDialog*>(QStringLiteral("PrintProgress"));
    if (!progress || (cancelAt && k > cancelAt)) return;  // counting, or cancelled
    const QCursor* cursor = QApplication::overrideCursor();
    seen.push_back({progress->isVisible(), cursor && cursor->shape() == Qt::WaitCursor,
                    progress->value(), progress->maximum(), progress->labelText()});
    if (k == cancelAt) {
      auto* cancel = progress->findChild<QPushButton*>();
      ASSERT_NE(cancel, nullptr);
      EXPECT_EQ(cancel->text(), QStringLiteral("キャンセル"));
      QTest::mouseClick(cancel, Qt::LeftButton);
    }
  });
  auto print = [&] {
    dlg->show();
    QTest::mouseClick(dlg->Button2, Qt::LeftButton);
    Tick({dlg->Choukoku, dlg->Cplan});
    QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
  };

  print();
  ASSERT_EQ(seen.size(), 6u);
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE(k);
    const Seen& at = seen[static_cast<std::size_t>(k - 1)];
    EXPECT_TRUE(at.shown);
    EXPECT_TRUE(at.busy);
    EXPECT_EQ(at.maximum, 8);
    EXPECT_EQ(at.value, 2 + k - 1);  // the pages drawn before this one
    EXPECT_TRUE(at.label.contains(QStringLiteral("%1 / 8 ページ").arg(2 + k - 1)))
        << at.label.toStdString();
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(dlg->findChild<QProgressDialog*>(), nullptr);
  ASSERT_EQ(test::PdfPages(beside), 8);
  ASSERT_EQ(ui.messages.size(), 1u);
  const QByteArray first = Bytes(beside);

  // Cancelled on the plan's third page: nothing written at the PDF's name
  // or beside it, no message, the cursor back.
  seen.clear();
  cancelAt = 3;
  print();
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(Bytes(beside), first);
  EXPECT_EQ(Files(), QStringList({QStringLiteral("家_現況.pdf")}));
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(dlg->findChild<QProgressDialog*>(), nullptr);

  // The next print runs whole again.
  cancelAt = 0;
  QFile::remove(beside);
  print();
  EXPECT_EQ(test::PdfPages(beside), 8);
  EXPECT_EQ(ui.messages.size(), 2u);
}

// The ways a user stops a print from its progress window besides the
// mouse: a screen reader's press of キャンセル, Space on the focused
// キャンセル, and Esc.
enum class CancelBy { Accessibility, Space, Escape };

void CancelPrint(QProgressDialog& progress, CancelBy way) {
  auto* cancel = progress.findChild<QPushButton*>();
  ASSERT_NE(cancel, nullptr);
  ASSERT_EQ(cancel->text(), QStringLiteral("キャンセル"));
  switch (way) {
    case CancelBy::Accessibility: {
      // As a screen reader does it: the button's accessible press action.
      QAccessibleInterface* button = QAccessible::queryAccessibleInterface(cancel);
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(button->role(), QAccessible::Button);
      EXPECT_EQ(button->text(QAccessible::Name), QStringLiteral("キャンセル"));
      QAccessibleActionInterface* actions = button->actionInterface();
      ASSERT_NE(actions, nullptr);
      const QString press = QAccessibleActionInterface::pressAction();
      ASSERT_TRUE(actions->actionNames().contains(press));
      actions->doAction(press);
      break;
    }
    case CancelBy::Space:
      ASSERT_EQ(QApplication::focusWidget(), cancel);
      QTest::keyClick(cancel, Qt::Key_Space);
      break;
    case CancelBy::Escape:
      ASSERT_NE(QApplication::focusWidget(), nullptr);
      ASSERT_EQ(QApplication::focusWidget()->window(), &progress);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
      break;
  }
}

TEST_F(PrintDialog, KeyboardAndScreenReaderCancelAPrintAsTheMouseDoes) {
  const QString beside = LongPrintBesideTheHouse();
  // As with a screen reader running.
  struct Accessibility {
    Accessibility() { QAccessible::setActive(true); }
    ~Accessibility() { QAccessible::setActive(false); }
  } accessibility;
  // Twelve pages; cancelled as the third starts. Each page's start notes
  // what the progress says of the pages drawn before it.
  std::optional<CancelBy> way;
  std::vector<QString> drawnBefore;
  set[TabPlan] = Watched(12, [&](int k) {
    auto* progress = dlg->findChild<QProgressDialog*>(QStringLiteral("PrintProgress"));
    if (!progress) return;  // counting
    drawnBefore.push_back(progress->labelText());
    if (way && k == 3) CancelPrint(*progress, *way);
  });
  auto print = [&] {
    drawnBefore.clear();
    dlg->show();
    QTest::mouseClick(dlg->Button2, Qt::LeftButton);
    Tick({dlg->Cplan});
    QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
  };
  print();
  ASSERT_EQ(test::PdfPages(beside), 12);
  const QByteArray earlier = Bytes(beside);
  ASSERT_FALSE(earlier.isEmpty());
  const std::size_t messages = ui.messages.size();
  // A print that ran to its end would differ from the earlier PDF: its
  // headers and title carry another building name.
  CopyText(doc->settings.TatemonoMei, u"別の家");

  struct Case {
    const char* name;
    CancelBy way;
  };
  for (const Case& c : {Case{"accessible press", CancelBy::Accessibility},
                        Case{"Space", CancelBy::Space}, Case{"Esc", CancelBy::Escape}}) {
    SCOPED_TRACE(c.name);
    way = c.way;
    print();
    // The third page is the last drawn, the earlier PDF stays as it was
    // byte for byte, nothing is left beside it, and nothing is said.
    ASSERT_EQ(drawnBefore.size(), 12u);  // the page function runs to its end
    EXPECT_TRUE(drawnBefore[2].endsWith(QStringLiteral("2 / 12 ページ")))
        << drawnBefore[2].toStdString();
    EXPECT_TRUE(drawnBefore.back().endsWith(QStringLiteral("3 / 12 ページ")))
        << drawnBefore.back().toStdString();
    EXPECT_EQ(Bytes(beside), earlier);
    EXPECT_EQ(Files(), QStringList({QStringLiteral("家_現況.pdf")}));
    EXPECT_EQ(ui.messages.size(), messages);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(dlg->findChild<QProgressDialog*>(), nullptr);
  }
  // Nothing held the job up for good: the next print runs whole.
  way.reset();
  print();
  EXPECT_TRUE(drawnBefore.back().endsWith(QStringLiteral("11 / 12 ページ")));
  EXPECT_NE(Bytes(beside), earlier);
  EXPECT_EQ(ui.messages.size(), messages + 1);
}

// A print whose PDF cannot be written whole: the plan's eight pages
// printed beside the house in `folder`, first whole, then with the writes
// failing after kRoom bytes, well inside the PDF.
class UnwrittenPdf : public PrintDialog {
 protected:
  static constexpr int kRoom = 8192;
  // Prints the plan beside 家.tyc in `folder`: 家_現況.pdf.
  QString PrintPlanIn(const QString& folder) {
    const QString house = folder + QStringLiteral("/家.tyc");
    state.houseFile = [house] { return house; };
    state.printer->setOutputFormat(QPrinter::PdfFormat);
    state.PrinterChosen = 1;
    set[TabPlan] = test::StandIn("T1", 8);
    dlg->show();
    QTest::mouseClick(dlg->Button2, Qt::LeftButton);
    Tick({dlg->Cplan});
    QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
    return folder + QStringLiteral("/家_現況.pdf");
  }
  // The earlier PDF, whole and larger than twice the room, and a building
  // name that makes a print differ from it.
  QByteArray Earlier(const QString& pdf) {
    EXPECT_EQ(test::PdfPages(pdf), 8);
    const QByteArray earlier = Bytes(pdf);
    EXPECT_GT(earlier.size(), 2 * kRoom);
    CopyText(doc->settings.TatemonoMei, u"別の家");
    ui.messages.clear();
    return earlier;
  }
  // The failed print was told with the path and `reason`, the earlier PDF
  // is as it was and nothing but `files` is in the folder; then a print
  // with room runs whole.
  void ExpectNotSaved(const QString& folder, const QString& pdf, const QByteArray& earlier,
                      const char* reason, const QStringList& files) {
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].caption, "印刷エラー");
    EXPECT_EQ(ui.messages[0].text, "ＰＤＦファイルを保存できませんでした。\n\n" +
                                       pdf.toStdString() + "\n" + reason);
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Error);
    EXPECT_EQ(Bytes(pdf), earlier);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), files);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
};

TEST_F(UnwrittenPdf, OverTheFileSizeLimit) {
  const QString pdf = PrintPlanIn(dir.path());
  const QByteArray earlier = Earlier(pdf);
  {
    vk::test::FileSizeLimit limit(kRoom);
    PrintPlanIn(dir.path());
  }
  ExpectNotSaved(dir.path(), pdf, earlier, "ファイルが大きすぎます。", {QStringLiteral("家_現況.pdf")});
  PrintPlanIn(dir.path());
  EXPECT_EQ(test::PdfPages(pdf), 8);
  EXPECT_NE(Bytes(pdf), earlier);
  EXPECT_EQ(ui.messages.back().text, SavedText(pdf));
}

TEST_F(UnwrittenPdf, OnAFullDisk) {
  const QString folder = dir.filePath(QStringLiteral("disk"));
  vk::test::SmallDisk disk(QFile::encodeName(folder).toStdString(), 1 << 20);
  if (!disk.Mounted()) GTEST_SKIP() << "a disk of its own needs root and a system that mounts";
  const QString pdf = PrintPlanIn(folder);
  const QByteArray earlier = Earlier(pdf);
  disk.LeaveFree(kRoom);
  PrintPlanIn(folder);
  ExpectNotSaved(folder, pdf, earlier, "ディスクの空き容量が足りません。",
                 {QStringLiteral("filler"), QStringLiteral("家_現況.pdf")});
}

TEST(PdfFileName, NamesTheHouseThePlanAndTheJob) {
  struct Case {
    const char* house;
    PrintJob job;
    const char* name;
  };
  const Case cases[] = {
      {"家", {0, -1}, "家_現況.pdf"},
      {"家", {1, -1}, "家_改修案１.pdf"},
      {"家", {2, -1}, "家_改修案２.pdf"},
      {"家", {0, TabKaberyou}, "家_現況_壁量計算.pdf"},
      {"家", {1, TabKenshou}, "家_改修案１_検証法表紙.pdf"},
      {"邸.v2", {2, TabKaberyou}, "邸.v2_改修案２_壁量計算.pdf"},
      {"甲/乙", {0, -1}, "甲_乙_現況.pdf"},  // a building name with a slash
  };
  for (const Case& c : cases)
    EXPECT_EQ(PdfFileName(QString::fromUtf8(c.house), c.job), QString::fromUtf8(c.name)) << c.name;

  // A name that fits stays whole: 190 bytes and the 33 of the longest tail.
  const QString fits(190, u'a');
  EXPECT_EQ(PdfFileName(fits, {1, TabKenshou}), fits + QStringLiteral("_改修案１_検証法表紙.pdf"));
  // A house name too long gives way to the tail, never half a character,
  // and the file and the part file a print writes first can be made.
  QTemporaryDir dir;
  for (const QString& house : {QString(300, u'あ'), QString::fromUtf8("𠮷").repeated(100)}) {
    const QString name = PdfFileName(house, {1, TabKenshou});
    SCOPED_TRACE(name.toStdString());
    EXPECT_TRUE(name.endsWith(QStringLiteral("_改修案１_検証法表紙.pdf")));
    EXPECT_TRUE(house.startsWith(name.chopped(QStringLiteral("_改修案１_検証法表紙.pdf").size())));
    EXPECT_TRUE(name.isValidUtf16());
    EXPECT_LE(QFile::encodeName(name).size(), 231);
    EXPECT_GT(QFile::encodeName(name).size(), 231 - 4);
    for (const QString& file : {name, QStringLiteral(".%1.0123456789abcdef.part").arg(name)}) {
      QFile f(dir.filePath(file));
      EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << f.errorString().toStdString();
    }
  }
}

// A report that names the plan shown on its pages: "<name>P<plan>-<k>",
// with one page more for each plan after 現況.
ReportPageFunc PlanReport(const std::string& name) {
  return [name](ReportPages& p) {
    const int plan = p.doc().view.PlanMode;
    return test::StandIn(name + "P" + std::to_string(plan), plan + 1)(p);
  };
}

TEST_F(PrintDialog, EachPrintJobHasItsOwnPdfBesideTheHouse) {
  for (int tab = 0; tab < ReportCount; ++tab) {
    std::string name = "T";
    name += std::to_string(tab);
    set[static_cast<std::size_t>(tab)] = PlanReport(name);
  }
  HouseWithAFile();
  state.printer->setOutputFormat(QPrinter::PdfFormat);
  state.PrinterChosen = 1;
  struct Job {
    int plan;
    QPushButton* TDprintDlg::*button;  // OKBtn prints every report
    const char* file;
    int pages;
    const char* firstPage;
  };
  const Job jobs[] = {
      {0, &TDprintDlg::OKBtn, "家_現況.pdf", 12, "T0P0-1"},
      {0, &TDprintDlg::Bkenshou, "家_現況_検証法表紙.pdf", 1, "T13P0-1"},
      {1, &TDprintDlg::OKBtn, "家_改修案１.pdf", 24, "T0P1-1"},
      {1, &TDprintDlg::Bkaberyou, "家_改修案１_壁量計算.pdf", 2, "T12P1-1"},
      {1, &TDprintDlg::Bkenshou, "家_改修案１_検証法表紙.pdf", 2, "T13P1-1"},
  };
  auto print = [this](const Job& job) {
    doc->view.PlanMode = job.plan;
    dlg->show();
    QTest::mouseClick(dlg->Button1, Qt::LeftButton);  // 全て選択
    QTest::mouseClick((*dlg).*job.button, Qt::LeftButton);
  };
  QStringList files;
  for (const Job& job : jobs) {
    SCOPED_TRACE(job.file);
    print(job);
    const QString file = dir.filePath(QString::fromUtf8(job.file));
    EXPECT_EQ(ui.messages.back().text, SavedText(file));
    files << QString::fromUtf8(job.file);
  }
  EXPECT_EQ(ui.messages.size(), std::size(jobs));
  EXPECT_EQ(setups, 0);
  // None written over another.
  files.sort();
  EXPECT_EQ(Files(), files);
  std::vector<QByteArray> before;
  for (const Job& job : jobs) {
    SCOPED_TRACE(job.file);
    const QString file = dir.filePath(QString::fromUtf8(job.file));
    const QStringList pages = test::PdfPageTexts(file);
    EXPECT_EQ(pages.size(), job.pages);
    EXPECT_TRUE(pages.value(0).contains(QString::fromUtf8(job.firstPage)))
        << pages.value(0).toStdString();
    before.push_back(Bytes(file));
  }

  // 現況 again, with another 表紙: its own PDF replaced, the others kept
  // byte for byte.
  set[TabHoukoku] = test::StandIn("again", 1);
  print(jobs[0]);
  EXPECT_EQ(ui.messages.back().text, SavedText(dir.filePath(QStringLiteral("家_現況.pdf"))));
  const QStringList again = test::PdfPageTexts(dir.filePath(QStringLiteral("家_現況.pdf")));
  EXPECT_EQ(again.size(), 12);
  EXPECT_TRUE(again.value(0).contains(QStringLiteral("again-1")));
  for (std::size_t i = 1; i < std::size(jobs); ++i)
    EXPECT_EQ(Bytes(dir.filePath(QString::fromUtf8(jobs[i].file))), before[i]) << jobs[i].file;
  EXPECT_EQ(Files(), files);
}

TEST_F(PrintDialog, AHouseWithoutAFileIsAskedWhereEachJobsPdfGoes) {
  // The user answers the set-up with the name offered, or one typed.
  QString offered, typed;
  state.setupPrinter = [&](QPrinter& p, QWidget*) {
    ++setups;
    offered = p.outputFileName();
    p.setOutputFormat(QPrinter::PdfFormat);
    if (!typed.isEmpty()) p.setOutputFileName(typed);
    return true;
  };
  // 印刷 of 現況: asked, offered after the building; the user's own name.
  typed = dir.filePath(QStringLiteral("mine.pdf"));
  dlg->show();
  Tick({dlg->Choukoku});
  Print();
  EXPECT_EQ(setups, 1);
  EXPECT_EQ(QFileInfo(offered).fileName(), QStringLiteral("見本_現況.pdf"));
  EXPECT_EQ(ui.messages.back().text, SavedText(typed));
  ASSERT_EQ(test::PdfPages(typed), 1);
  // Again: kept for that job, not asked.
  Print();
  EXPECT_EQ(setups, 1);
  EXPECT_EQ(ui.messages.back().text, SavedText(typed));
  const QByteArray mine = Bytes(typed);

  // 検証法表紙 alone is another job: asked, offered its own name beside the
  // last PDF chosen; the user's file kept.
  typed.clear();
  const QString kenshou = dir.filePath(QStringLiteral("見本_現況_検証法表紙.pdf"));
  dlg->show();
  QTest::mouseClick(dlg->Bkenshou, Qt::LeftButton);
  EXPECT_EQ(setups, 2);
  EXPECT_EQ(offered, kenshou);
  EXPECT_EQ(ui.messages.back().text, SavedText(kenshou));
  dlg->show();
  QTest::mouseClick(dlg->Bkenshou, Qt::LeftButton);
  EXPECT_EQ(setups, 2);
  EXPECT_EQ(ui.messages.back().text, SavedText(kenshou));

  // 改修案１: another job again; プリンタの設定 offers the shown plan's.
  doc->view.PlanMode = 1;
  const QString kaishu = dir.filePath(QStringLiteral("見本_改修案１.pdf"));
  Print();
  EXPECT_EQ(setups, 3);
  EXPECT_EQ(offered, kaishu);
  EXPECT_EQ(ui.messages.back().text, SavedText(kaishu));
  dlg->show();
  QTest::mouseClick(dlg->Bprinter, Qt::LeftButton);
  EXPECT_EQ(offered, kaishu);
  EXPECT_EQ(Bytes(dir.filePath(QStringLiteral("mine.pdf"))), mine);
  EXPECT_EQ(Files(), QStringList({QStringLiteral("mine.pdf"), QStringLiteral("見本_改修案１.pdf"),
                                  QStringLiteral("見本_現況_検証法表紙.pdf")}));
}

TEST_F(PrintDialog, EveryPdfCarriesTheBuildingNameOrTheFileNameAsItsTitle) {
  struct Case {
    const char16_t* building;
    const char* house;  // "" for a house without a file
    const char* title;
  };
  const Case cases[] = {
      {u"見本", "家.tyc", "見本"},
      {u"", "家.tyc", "家"},
      {u"  ", "別の家.tyc", "別の家"},
      {u"見本", "", "見本"},
      {u"", "", "out"},  // the PDF the set-up chose
  };
  state.printer->setOutputFormat(QPrinter::PdfFormat);
  state.PrinterChosen = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    CopyText(doc->settings.TatemonoMei, c.building);
    const QString house = *c.house ? dir.filePath(QString::fromUtf8(c.house)) : QString();
    state.houseFile = [house] { return house; };
    state.HouseChanged();
    dlg->show();
    Tick({dlg->Choukoku});
    QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
    const QString printed =
        house.isEmpty() ? pdf : house.chopped(4) + QStringLiteral("_現況.pdf");
    EXPECT_EQ(test::PdfTitle(printed), QString::fromUtf8(c.title));
  }
}

TEST_F(PrintDialog, AFileChosenForAHouseIsNeverAnotherHousesPdf) {
  // House A: the set-up chose out.pdf rather than the file beside it.
  const QString a = dir.filePath(QStringLiteral("a_現況.pdf")),
                b = dir.filePath(QStringLiteral("b_現況.pdf"));
  QString house = dir.filePath(QStringLiteral("a.tyc"));
  state.houseFile = [&house] { return house; };
  dlg->show();
  Tick({dlg->Choukoku});
  Print();
  EXPECT_EQ(setups, 1);
  EXPECT_EQ(test::PdfPages(pdf), 1);
  const QByteArray chosen = Bytes(pdf);
  Print();  // the same house: the same file, not asked again
  EXPECT_EQ(setups, 1);
  EXPECT_EQ(ui.messages.back().text,
            "報告書をＰＤＦファイルに保存しました。\n\n" + pdf.toStdString());
  // 壁量計算 alone is another job: its PDF beside the house, not the file
  // chosen for the selection.
  const QByteArray selection = Bytes(pdf);
  dlg->show();
  QTest::mouseClick(dlg->Bkaberyou, Qt::LeftButton);
  EXPECT_EQ(setups, 1);
  EXPECT_EQ(test::PdfPages(dir.filePath(QStringLiteral("a_現況_壁量計算.pdf"))), 1);
  EXPECT_EQ(Bytes(pdf), selection);
  // House B, opened: its PDF beside it; A's chosen file untouched.
  const QByteArray again = Bytes(pdf);
  state.HouseChanged();
  house = dir.filePath(QStringLiteral("b.tyc"));
  Print();
  EXPECT_EQ(setups, 1);
  EXPECT_EQ(test::PdfPages(b), 1);
  EXPECT_EQ(Bytes(pdf), again);
  EXPECT_FALSE(QFile::exists(a));
  EXPECT_EQ(ui.messages.back().text,
            "報告書をＰＤＦファイルに保存しました。\n\n" + b.toStdString());
  // The set-up opened for B offers B's own PDF.
  QString offered;
  state.setupPrinter = [&offered](QPrinter& p, QWidget*) {
    offered = p.outputFileName();
    return true;
  };
  QTest::mouseClick(dlg->Bprinter, Qt::LeftButton);
  EXPECT_EQ(offered, b);
  EXPECT_FALSE(chosen.isEmpty());
}

TEST_F(PrintDialog, APrinterThatCannotStartGivesAMessage) {
  // The set-up chose a file in a folder that does not exist.
  state.setupPrinter = [this](QPrinter& p, QWidget*) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(dir.filePath(QStringLiteral("missing/out.pdf")));
    return true;
  };
  dlg->show();
  Tick({dlg->Choukoku});
  QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "印刷エラー");
  EXPECT_FALSE(dlg->isVisible());
}

// Every text a dialog's widgets show or tell: captions, titles, tab and
// list entries, place holders and tool tips.
QStringList WidgetTexts(const QWidget& dialog) {
  QStringList texts;
  for (const QWidget* w : dialog.findChildren<QWidget*>()) {
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) texts << b->text();
    if (auto* l = qobject_cast<const QLabel*>(w)) texts << l->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w)) texts << g->title();
    if (auto* e = qobject_cast<const QLineEdit*>(w)) texts << e->placeholderText();
    if (auto* c = qobject_cast<const QComboBox*>(w))
      for (int i = 0; i < c->count(); ++i) texts << c->itemText(i);
    if (auto* t = qobject_cast<const QTabWidget*>(w))
      for (int i = 0; i < t->count(); ++i) texts << t->tabText(i);
    texts << w->toolTip();
  }
  texts.removeAll(QString());
  return texts;
}

TEST(PrinterSetUp, QtsPrintDialogSpeaksJapaneseUnderItsOptions) {
  PrintState state;
  state.printer->setOutputFormat(QPrinter::PdfFormat);
  QStringList texts;
  bool seen = false;
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* dlg = qobject_cast<QPrintDialog*>(w); dlg && dlg->isVisible()) {
        seen = true;
        texts = WidgetTexts(*dlg);
        dlg->reject();
      }
  });
  EXPECT_FALSE(state.RunPrinterSetup(nullptr));
  ASSERT_TRUE(seen);
  // The page list's choice and the double-sided group, which Qt's own
  // Japanese catalogue leaves in English.
  for (const char* english :
       {"Pages", "Double Sided Printing", "Off", "Long side binding", "Short side binding"})
    EXPECT_FALSE(texts.contains(QString::fromLatin1(english))) << english;
  for (const QString& t : texts) EXPECT_FALSE(t.startsWith(QStringLiteral("Specify pages"))) << t.toStdString();
  for (const char* japanese : {"ページ指定", "両面印刷", "長辺綴じ", "短辺綴じ"})
    EXPECT_TRUE(texts.contains(QString::fromUtf8(japanese))) << japanese;
  // Qt's own Japanese is still there.
  EXPECT_TRUE(texts.contains(QStringLiteral("印刷範囲")));
}

}  // namespace
}  // namespace vk::reports
