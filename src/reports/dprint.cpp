/*
 * Holds the printer set-up for the run and drives the print dialog. PrintState decides where each
 * PrintJob goes: to the printer, to the PDF the user chose for that job and house, or to a PDF
 * named by PdfFileName beside the house file, asking through the set-up dialog only when neither
 * exists. TDprintDlg reads its check boxes into PrintPageFlags and asks PrintState for the
 * destination. It writes a PDF first into a PdfPartFile and lets PrintReports draw the pages,
 * while PrintJobWindow shows progress and carries cancellation. Each showing runs Refresh first,
 * and a PDF job that does not finish whole renews the printer.
 */
#include "reports/dprint.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPointer>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "model/document.h"
#include "model/file_store.h"
#include "model/text.h"
#include "platform/named_controls.h"
#include "platform/ui.h"
#include "reports/pdf_file.h"
#include "reports/printing.h"

namespace vk::reports {

namespace {

// Copies exactly s.size() UTF-16 units, so the view needs no terminating zero.
QString QStr(std::u16string_view s) {
  return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

// The plans as the dialog shows them, by PlanMode.
constexpr const char* kPlanNames[] = {"現況", "改修案１", "改修案２"};
// The plan index is clamped to this count, so a PlanMode of 5 names its PDF after plan 2 (改修案２).
constexpr int kPlans = static_cast<int>(std::size(kPlanNames));

}  // namespace

// Example: house "A/B" with job {1, -1} gives the tail "_改修案１.pdf", since tab -1 adds no report,
// and the name "A_B", so the result is "A_B_改修案１.pdf".
QString PdfFileName(const QString& house, const PrintJob& job) {
  const int plan = std::clamp(job.plan, 0, kPlans - 1);
  QString tail = QLatin1Char('_') + QString::fromUtf8(kPlanNames[plan]);
  // Any tab outside the report range, -1 among them, leaves the report out of the name.
  if (job.tab >= 0 && job.tab < ReportCount)
    tail += QLatin1Char('_') + QString::fromUtf8(ReportNames[job.tab]);
  tail += QStringLiteral(".pdf");
  // A building name may hold what no file name can.
  QString name = house;
  name.replace(QLatin1Char('/'), QLatin1Char('_'));
  name.remove(QChar(u'\0'));
  // A file name holds at most 255 bytes, and a print first writes the file
  // under a longer name (".NAME.<16 hex digits>.part", see PdfPartFile):
  // the house's name gives way, character by character, so every job keeps
  // its own whole tail.
  constexpr qsizetype kNameMax = 255 - 24;
  // The limit is checked on the bytes QFile::encodeName gives for name and tail together, not on
  // characters, so a character may cost several bytes. Only the name shrinks; the tail is kept
  // whole.
  while (!name.isEmpty() && QFile::encodeName(name + tail).size() > kNameMax) {
    name.chop(1);
    // A high surrogate left at the end would be half of a split character, so it goes with its
    // partner.
    if (!name.isEmpty() && name.back().isHighSurrogate()) name.chop(1);
  }
  return name + tail;
}

// The printer starts as a high-resolution A4 portrait printer. By default the set-up is a modal
// QPrintDialog, and only Accepted counts as OK.
PrintState::PrintState() : printer(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  printer->setPageSize(QPageSize(QPageSize::A4));
  printer->setPageOrientation(QPageLayout::Portrait);
  setupPrinter = [](QPrinter& p, QWidget* parent) {
    QPrintDialog dlg(&p, parent);
    dlg.setWindowTitle(QStringLiteral("プリンタの設定"));
    return dlg.exec() == QDialog::Accepted;
  };
}

// Defined here, where QPrinter is complete, because the unique_ptr must delete it.
PrintState::~PrintState() = default;

bool PrintState::PrintsToFile() const { return printer->outputFormat() == QPrinter::PdfFormat; }

// Only the settings listed below pass to the new printer; the printer name passes only for native
// output.
void PrintState::RenewPrinter() {
  auto fresh = std::make_unique<QPrinter>(QPrinter::HighResolution);
  fresh->setOutputFormat(printer->outputFormat());
  if (printer->outputFormat() == QPrinter::NativeFormat)
    fresh->setPrinterName(printer->printerName());
  fresh->setOutputFileName(printer->outputFileName());
  fresh->setResolution(printer->resolution());
  fresh->setPageLayout(printer->pageLayout());
  fresh->setFullPage(printer->fullPage());
  fresh->setColorMode(printer->colorMode());
  fresh->setPdfVersion(printer->pdfVersion());
  fresh->setCopyCount(printer->copyCount());
  fresh->setDocName(printer->docName());
  fresh->setCreator(printer->creator());
  printer = std::move(fresh);
}

// With no document set, the plan is 0; tab -1 means the selection.
PrintJob PrintState::ShownPlanJob() const { return {doc ? doc->view.PlanMode : 0, -1}; }

// Example: for "/work/house.v1.dat" and job {0, -1}, completeBaseName keeps "house.v1", giving
// "/work/house.v1_現況.pdf".
QString PrintState::Beside(const PrintJob& job) const {
  const QString file = HouseFile();
  if (file.isEmpty()) return {};
  const QFileInfo house(file);
  return QDir(house.absolutePath()).filePath(PdfFileName(house.completeBaseName(), job));
}

// A choice counts only under the house file it was made under, so once the house is saved
// elsewhere this returns empty and Beside takes over.
QString PrintState::ChosenFor(const PrintJob& job) const {
  const QString file = HouseFile();
  for (const Chosen& c : chosen_)
    if (c.job == job && c.houseFile == file) return c.file;
  return {};
}

void PrintState::Remember(const PrintJob& job, const QString& pdf) {
  // Erasing by job alone keeps at most one choice per job, even across house files.
  std::erase_if(chosen_, [&job](const Chosen& c) { return c.job == job; });
  chosen_.push_back({HouseFile(), job, pdf});
  lastFolder_ = QFileInfo(pdf).absolutePath();
}

void PrintState::OfferPdf(const PrintJob& job) {
  // Preference order: the file chosen for this job, then the job's own name beside the house file.
  QString pdf = ChosenFor(job);
  if (pdf.isEmpty()) pdf = Beside(job);
  if (pdf.isEmpty()) {
    // A house without a file: named after the building, in the folder of
    // the last PDF chosen, else the home folder; never another house's PDF.
    const QString folder = lastFolder_.isEmpty() ? QDir::homePath() : lastFolder_;
    // Beside came back empty, so the house has no file and Title can only give the building name
    // or an empty string.
    QString name = Title(QString());
    if (name.isEmpty()) name = QStringLiteral("無題");
    pdf = QDir(folder).filePath(PdfFileName(name, job));
  }
  printer->setOutputFileName(pdf);
}

bool PrintState::RunPrinterSetup(QWidget* parent) {
  // With no job given, the set-up is for the selection of the plan shown.
  return RunPrinterSetup(parent, ShownPlanJob());
}

bool PrintState::RunPrinterSetup(QWidget* parent, const PrintJob& job) {
  // Printing to a file is offered the file meant for this job.
  if (PrintsToFile() || printer->printerName().isEmpty()) OfferPdf(job);
  // The document name is taken from the output file as it stands before the dialog.
  printer->setDocName(Title(printer->outputFileName()));
  // A missing setupPrinter counts as a cancel. Each cancel sets PrinterChosen back to 0, so the
  // next 印刷 asks for set-up again.
  PrinterChosen = setupPrinter && setupPrinter(*printer, parent) ? 1 : 0;
  // A file is kept only when the user pressed OK and the output is still a PDF; choosing a real
  // printer keeps nothing.
  if (PrinterChosen == 1 && PrintsToFile()) Remember(job, printer->outputFileName());
  return PrinterChosen == 1;
}

std::optional<QString> PrintState::Destination(QWidget* parent, const PrintJob& job) {
  if (!PrintsToFile()) return QString();
  if (QString chosen = ChosenFor(job); !chosen.isEmpty()) return chosen;
  if (QString beside = Beside(job); !beside.isEmpty()) return beside;
  // A house without a file: the user says where this job's PDF goes.
  if (!RunPrinterSetup(parent, job)) return std::nullopt;
  // In the set-up the user may have switched to a real printer, which makes this a printer job.
  if (!PrintsToFile()) return QString();
  return printer->outputFileName();
}

QString PrintState::Title(const QString& pdf) const {
  if (doc) {
    // Trimming means a building name made only of blanks counts as none.
    const QString name = QStr(TextOf(doc->settings.TatemonoMei)).trimmed();
    if (!name.isEmpty()) return name;
  }
  const QString file = HouseFile();
  if (!file.isEmpty()) return QFileInfo(file).completeBaseName();
  return pdf.isEmpty() ? QString() : QFileInfo(pdf).completeBaseName();
}

}  // namespace vk::reports

using vk::platform::NamedButton;

TDprintDlg::TDprintDlg(const vk::Document& doc, vk::UserInterface& ui,
                       vk::reports::PrintState& state, const vk::reports::ReportSet& reports,
                       QWidget* parent)
    : QDialog(parent), doc_(doc), ui_(ui), state_(state), reports_(reports) {
  setObjectName(QStringLiteral("TDprintDlg"));
  setWindowTitle(QStringLiteral("印刷"));
  // PrintState reads the house through this pointer for PDF titles and for the plan shown.
  state_.doc = &doc_;
  setModal(true);

  auto* top = new QHBoxLayout(this);
  GroupBox2 = vk::platform::Named<QGroupBox>("GroupBox2", "計算書", this);
  auto* g2 = new QGridLayout(GroupBox2);
  struct Box {
    QCheckBox** box;
    const char* name;
    const char* caption;
    int item;
  };
  // `item` is the index into Checks and PrintPageFlags. 柱引抜力 is item 8 but is listed before 柱引抜軸組図
  // (item 7), so the order on screen differs from the item order there.
  const Box boxes[] = {
      {&Choukoku, "Choukoku", "表紙", 0},
      {&Cplan, "Cplan", "平面図", 1},
      {&Ckiso, "Ckiso", "基礎", 2},
      {&Chitsuyou, "Chitsuyou", "必要耐力", 3},
      {&Ckabe, "Ckabe", "壁耐力剛性", 4},
      {&Cjushin, "Cjushin", "重心", 5},
      {&Cgoushin, "Cgoushin", "剛心･偏心率", 6},
      {&Chikinuki, "Chikinuki", "柱引抜力", 8},
      {&Cjikugumi, "Cjikugumi", "柱引抜軸組図", 7},
      {&Cyukatai, "Cyukatai", "床耐力", 9},
      {&Cyukaken, "Cyukaken", "床耐力検定", 10},
      {&Chyouten, "Chyouten", "上部構造評点", 11},
  };
  // Each item from 0 to 11 appears once, so Checks[0..11] are all set. With i % 6 and i / 6 the
  // boxes fill two columns of six; for example, i = 7 goes to row 1, column 1.
  for (int i = 0; i < 12; ++i) {
    auto* c = new QCheckBox(QString::fromUtf8(boxes[i].caption), GroupBox2);
    c->setObjectName(QString::fromLatin1(boxes[i].name));
    *boxes[i].box = c;
    Checks[boxes[i].item] = c;
    g2->addWidget(c, i % 6, i / 6);
  }
  GroupBox3 = vk::platform::Named<QGroupBox>("GroupBox3", "印刷対象 （ここでは変更出来ません）", GroupBox2);
  auto* g3 = new QHBoxLayout(GroupBox3);
  R1 = new QRadioButton(QString::fromUtf8(vk::reports::kPlanNames[0]), GroupBox3);
  R2 = new QRadioButton(QString::fromUtf8(vk::reports::kPlanNames[1]), GroupBox3);
  R3 = new QRadioButton(QString::fromUtf8(vk::reports::kPlanNames[2]), GroupBox3);
  R1->setObjectName(QStringLiteral("R1"));
  R2->setObjectName(QStringLiteral("R2"));
  R3->setObjectName(QStringLiteral("R3"));
  // Disabled because the plan printed is always the plan shown; Refresh checks the matching
  // button.
  for (QRadioButton* r : {R1, R2, R3}) {
    r->setEnabled(false);
    g3->addWidget(r);
  }
  // Rows 6 and 7 lie under the six rows of boxes and span both columns.
  g2->addWidget(GroupBox3, 6, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  CancelBtn = NamedButton("CancelBtn", "キャンセル", GroupBox2);
  Button1 = NamedButton("Button1", "全て選択", GroupBox2);
  Button2 = NamedButton("Button2", "全て解除", GroupBox2);
  OKBtn = NamedButton("OKBtn", "印刷", GroupBox2);
  OKBtn->setDefault(true);
  for (QPushButton* b : {CancelBtn, Button1, Button2, OKBtn}) buttons->addWidget(b);
  g2->addLayout(buttons, 7, 0, 1, 2);
  top->addWidget(GroupBox2, 1);

  auto* side = new QVBoxLayout;
  GroupBox1 = vk::platform::Named<QGroupBox>("GroupBox1", "壁量計算", this);
  auto* g1 = new QVBoxLayout(GroupBox1);
  Bkaberyou = NamedButton("Bkaberyou", "印刷", GroupBox1);
  g1->addWidget(Bkaberyou);
  GroupBox4 = vk::platform::Named<QGroupBox>("GroupBox4", "検証法表紙", this);
  auto* g4 = new QVBoxLayout(GroupBox4);
  Bkenshou = NamedButton("Bkenshou", "印刷", GroupBox4);
  g4->addWidget(Bkenshou);
  Bprinter = NamedButton("Bprinter", "プリンタの設定", this);
  side->addWidget(GroupBox1);
  side->addWidget(GroupBox4);
  side->addStretch(1);
  side->addWidget(Bprinter);
  top->addLayout(side);

  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(Button1, &QPushButton::clicked, this, [this] {
    for (QCheckBox* c : Checks) c->setChecked(true);
  });
  connect(Button2, &QPushButton::clicked, this, [this] {
    for (QCheckBox* c : Checks) c->setChecked(false);
  });
  connect(OKBtn, &QPushButton::clicked, this, &TDprintDlg::OKBtnClick);
  connect(Bkaberyou, &QPushButton::clicked, this, &TDprintDlg::BkaberyouClick);
  connect(Bkenshou, &QPushButton::clicked, this, &TDprintDlg::BkenshouClick);
  // The set-up from this button is for the selection of the plan shown.
  connect(Bprinter, &QPushButton::clicked, this, [this] { state_.RunPrinterSetup(this); });
  // The size is fixed while every group is shown, and it does not change when Refresh later hides
  // a group.
  setFixedSize(sizeHint());
}

void TDprintDlg::showEvent(QShowEvent* e) {
  // Refresh runs before the base event, so every showing matches the kept flags, the current plan
  // and the reports that apply.
  Refresh();
  QDialog::showEvent(e);
}

void TDprintDlg::Refresh() {
  for (int i = 0; i < vk::reports::PrintItemCount; ++i)
    Checks[i]->setChecked(PrintPageFlags[i] == 1);
  const int plan = doc_.view.PlanMode;
  (plan == 0 ? R1 : plan == 1 ? R2 : R3)->setChecked(true);
  GroupBox1->setVisible(vk::reports::ReportShown(doc_, vk::reports::TabKaberyou));
  GroupBox4->setVisible(vk::reports::ReportShown(doc_, vk::reports::TabKenshou));
}

namespace {

// What the user sees while a job runs: a busy cursor, and the pages
// printed of the pages to print once the job lasts longer than a moment,
// with a キャンセル button. A message of the job comes with the ordinary
// cursor and without the progress over it.
class PrintJobWindow : public vk::reports::PrintProgress, public vk::UserInterface {
 public:
  // busy_ starts true, so Close restores the override cursor once and only once.
  PrintJobWindow(QWidget* parent, vk::UserInterface& ui, int delayMs)
      : parent_(parent), ui_(ui), delayMs_(delayMs) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  }
  ~PrintJobWindow() override { Close(); }
  PrintJobWindow(const PrintJobWindow&) = delete;
  PrintJobWindow& operator=(const PrintJobWindow&) = delete;

  // With autoClose and autoReset off, reaching the maximum neither hides nor resets the dialog. It
  // appears only after delayMs_ milliseconds, so a short job shows just the busy cursor.
  void Start(int pages) override {
    pages_ = pages;
    progress_ = new QProgressDialog(Label(0), QStringLiteral("キャンセル"), 0, pages, parent_);
    progress_->setObjectName(QStringLiteral("PrintProgress"));
    progress_->setWindowTitle(QStringLiteral("印刷"));
    progress_->setWindowModality(Qt::WindowModal);
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    progress_->setMinimumDuration(delayMs_);
    // The dialog's own push button, its キャンセル, is watched below to see whether it is held down.
    cancel_ = progress_->findChild<QPushButton*>();
    // キャンセル clicked in any way (mouse, Space, a screen reader's press)
    // and Esc, which closes the window without a close event, all stop
    // the job.
    QObject::connect(progress_, &QProgressDialog::canceled, progress_,
                     [this] { cancelled_ = true; });
    // The connections use progress_ as their context, so they go with the dialog when Close
    // deletes it.
    QObject::connect(progress_, &QDialog::rejected, progress_, [this] { cancelled_ = true; });
    progress_->setValue(0);
  }
  bool Drawn(int pages) override {
    // With no progress window (Start not called, or Close ran for a message), only an earlier
    // cancel stops the job.
    if (!progress_) return !cancelled_;
    progress_->setLabelText(Label(pages));
    progress_->setValue(pages);  // lets the キャンセル button be clicked
    // A キャンセル held down holds the job until it is let go: a press
    // through the accessibility interface lets go a moment later, and only
    // then clicks, which must stop the job before another page.
    while (!cancelled_ && cancel_ && cancel_->isDown() && progress_->isVisible())
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Both are checked because either the signals or the dialog's own flag may carry the cancel.
    return !cancelled_ && !progress_->wasCanceled();
  }
  vk::MsgAnswer Message(std::string_view caption, std::string_view text, vk::MsgIcon icon,
                        vk::MsgButtons buttons) override {
    // The progress window is gone and the cursor normal before the box shows; Drawn then finds
    // progress_ null.
    Close();
    return ui_.Message(caption, text, icon, buttons);
  }
  void RequestRepaint() override { ui_.RequestRepaint(); }

  // The progress gone and the cursor back.
  void Close() {
    // QPointer turns null on deletion and deleting null does nothing, so a second Close does
    // nothing.
    delete progress_.data();
    if (busy_) QApplication::restoreOverrideCursor();
    busy_ = false;
  }

 private:
  // Example: done 3 of 10 pages reads "印刷しています。" and then "3 / 10 ページ" on the next line.
  QString Label(int done) const {
    return QStringLiteral("印刷しています。\n%1 / %2 ページ")
        .arg(QString::number(done), QString::number(pages_));
  }

  QWidget* parent_;
  vk::UserInterface& ui_;
  int delayMs_;
  int pages_ = 0;
  QPointer<QProgressDialog> progress_;
  QPointer<QPushButton> cancel_;
  bool cancelled_ = false;
  bool busy_ = true;
};

std::filesystem::path PathOf(const QString& path) {
  // The path is given the bytes QFile::encodeName makes, and decodeName in PrintTabs turns them
  // back.
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}

}  // namespace

void TDprintDlg::PrintTabs(std::span<const int> tabs, const vk::reports::PrintJob& job) {
  const std::optional<QString> destination = state_.Destination(this, job);
  // No value means the user cancelled the set-up: nothing is printed.
  if (!destination) return;
  std::vector<const vk::reports::ReportPageFunc*> funcs;
  // Each tab indexes reports_ directly and must lie within the ReportSet.
  for (int t : tabs) funcs.push_back(&reports_[static_cast<std::size_t>(t)]);
  QPrinter& printer = *state_.printer;
  printer.setDocName(state_.Title(*destination));
  // A PDF is printed into a part file beside it, which takes its name
  // only when whole.
  vk::reports::PdfPartFile part;
  if (!destination->isEmpty()) {
    // If the part file cannot be made, the target path with links followed is reported and nothing
    // is printed.
    if (const int error = part.Create(PathOf(*destination)); error != 0) {
      PdfNotSaved(vk::FollowLinks(PathOf(*destination)), error);
      return;
    }
    printer.setOutputFileName(QFile::decodeName(QByteArray::fromStdString(part.WritePath().native())));
  }
  bool printed = false;
  {
    PrintJobWindow job(this, ui_, state_.progressDelayMs);
    vk::reports::PrinterDevice device(printer);
    // The job window serves both as the progress and as the interface for the job's messages.
    printed = vk::reports::PrintReports(device, doc_, funcs, job, &state_.PrinterFitRatio, &job);
  }
  if (destination->isEmpty()) return;
  // The printer is pointed back at the real file, so the next set-up offers that file and not the
  // part file.
  printer.setOutputFileName(*destination);
  // A job that did not print reports no error of its own. Finish runs only for a printed job.
  const int error = printed ? part.Finish() : 0;
  if (printed && error == 0) {
    ui_.Message("印刷", vk::FileMessageText("報告書をＰＤＦファイルに保存しました。", part.Target()),
                vk::MsgIcon::Information, vk::MsgButtons::Ok);
    return;
  }
  // A cancelled or failed job: the part file goes with `part`.
  state_.RenewPrinter();
  if (error != 0) PdfNotSaved(part.Target(), error);
}

void TDprintDlg::PdfNotSaved(const std::filesystem::path& pdf, int error) {
  ui_.Message(vk::reports::kPrintErrorCaption,
              vk::FileMessageText(vk::reports::kPdfNotSavedText, pdf, error), vk::MsgIcon::Error,
              vk::MsgButtons::Ok);
}

// The flags are stored whatever happens next. An empty selection prints nothing, and the set-up is
// asked for only when none was accepted before. The dialog closes with accept in every case.
void TDprintDlg::OKBtnClick() {
  std::vector<int> tabs;
  for (int i = 0; i < vk::reports::PrintItemCount; ++i) {
    PrintPageFlags[i] = Checks[i]->isChecked() ? 1 : 0;
    if (PrintPageFlags[i]) tabs.push_back(vk::reports::PrintItemTabs[i]);
  }
  const vk::reports::PrintJob job{doc_.view.PlanMode, -1};
  if (!tabs.empty() && (state_.PrinterChosen == 1 || state_.RunPrinterSetup(this, job)))
    PrintTabs(tabs, job);
  accept();
}

void TDprintDlg::BkaberyouClick() {
  const int tab = vk::reports::TabKaberyou;
  // No set-up is shown unless Destination needs one (a PDF with no house file). The job's tab
  // gives this report a PDF of its own.
  PrintTabs({&tab, 1}, {doc_.view.PlanMode, tab});
  accept();
}

void TDprintDlg::BkenshouClick() {
  const int tab = vk::reports::TabKenshou;
  PrintTabs({&tab, 1}, {doc_.view.PlanMode, tab});
  accept();
}
