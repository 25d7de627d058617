// The print dialog "印刷": chooses which of twelve reports of the plan shown
// to print and prints them as one print job; 壁量計算 and 検証法表紙 print on
// their own buttons.
#pragma once

#include <QDialog>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "reports/report_set.h"

class QCheckBox;
class QGroupBox;
class QPrinter;
class QPushButton;
class QRadioButton;

namespace vk {
class UserInterface;
}

namespace vk::reports {

// One print job: every chosen report of a plan, or one report printed on
// its own (壁量計算, 検証法表紙). A job's PDF is named after it, so no job
// writes over another's.
struct PrintJob {
  int plan = 0;  // the plan printed (PlanMode)
  int tab = -1;  // the report printed on its own; -1 for the selection
  bool operator==(const PrintJob&) const = default;
};

// The PDF file name of a job for the house named `house` (its file's name
// without the extension, or its building name): "<house>_<plan>.pdf" for
// the selection, "<house>_<plan>_<report>.pdf" for a report on its own,
// with the plan and report as the program names them. A house name too
// long for a file name with these is shortened.
QString PdfFileName(const QString& house, const PrintJob& job);

// Printer state kept for the run, shared by the preview window and the
// print dialog.
struct PrintState {
  PrintState();
  ~PrintState();
  std::unique_ptr<QPrinter> printer;
  // 1 when the last printer set-up was closed with OK.
  int PrinterChosen = 0;
  // The fit ratio of the last print.
  double PrinterFitRatio = 1.0;
  // The printer set-up dialog; returns whether it was closed with OK.
  // Tests replace it.
  std::function<bool(QPrinter& printer, QWidget* parent)> setupPrinter;

  // The file of the house shown; empty while the house has no file. A
  // print to a PDF file writes beside it by default.
  std::function<QString()> houseFile;
  // The house shown (its building name is a PDF's title, its plan shown
  // the plan printed); the print dialog sets it.
  const Document* doc = nullptr;
  // How long a print runs before its progress shows, in milliseconds.
  int progressDelayMs = 400;

  // Another house is shown (new, opened): a PDF file chosen for the one
  // before is not this house's.
  void HouseChanged() { chosen_.clear(); }

  // Runs the set-up dialog and sets PrinterChosen from its result. Printing
  // to a file, it offers the PDF of `job`, by default every chosen report
  // of the plan shown, and a file chosen there is kept for that job.
  bool RunPrinterSetup(QWidget* parent);
  bool RunPrinterSetup(QWidget* parent, const PrintJob& job);

  // Whether the printer writes a PDF file rather than to a printer.
  bool PrintsToFile() const;
  // Makes the printer afresh with the same set-up. Qt's PDF engine keeps a
  // failed write in its stream for good, so every later job on the same
  // printer would write nothing: a PDF job that did not end whole renews
  // the printer.
  void RenewPrinter();
  // Where a print job of the house shown goes: "" for a printer, else the
  // PDF file: the one chosen for this job of this house, else the job's
  // own beside the house; a house without a file asks through the set-up
  // dialog. Nothing when the user cancelled that.
  std::optional<QString> Destination(QWidget* parent, const PrintJob& job);
  // The title a PDF of the house shown carries: the building name, else
  // the name of the house's file, else that of the PDF.
  QString Title(const QString& pdf) const;

 private:
  // The selection of the plan shown.
  PrintJob ShownPlanJob() const;
  // The PDF file meant for a job of the shown house, offered in the set-up
  // dialog.
  void OfferPdf(const PrintJob& job);
  // The file chosen for a job of the shown house; empty when none was.
  QString ChosenFor(const PrintJob& job) const;
  void Remember(const PrintJob& job, const QString& pdf);
  QString HouseFile() const { return houseFile ? houseFile() : QString(); }
  // The job's PDF beside the house's file; empty while it has none.
  QString Beside(const PrintJob& job) const;

  // The PDF files chosen for the jobs of the shown house, each with the
  // house file it was chosen under (a house saved under another name has
  // its PDFs beside that).
  struct Chosen {
    QString houseFile;
    PrintJob job;
    QString file;
  };
  std::vector<Chosen> chosen_;
  // The folder of the last PDF chosen, where a house without a file is
  // offered its PDF.
  QString lastFolder_;
};

}  // namespace vk::reports

class TDprintDlg : public QDialog {
  Q_OBJECT

 public:
  TDprintDlg(const vk::Document& doc, vk::UserInterface& ui, vk::reports::PrintState& state,
             const vk::reports::ReportSet& reports, QWidget* parent = nullptr);

  // Kept between openings; written only by 印刷.
  int PrintPageFlags[vk::reports::PrintItemCount] = {};

  // Sets the controls from the kept selection, the plan and the options, as
  // every showing does.
  void Refresh();

  QCheckBox* Checks[vk::reports::PrintItemCount] = {};  // by print item
  QCheckBox *Choukoku, *Cplan, *Ckiso, *Chitsuyou, *Ckabe, *Cjushin, *Cgoushin, *Chikinuki,
      *Cjikugumi, *Cyukatai, *Cyukaken, *Chyouten;
  QGroupBox* GroupBox1 = nullptr;  // 壁量計算
  QGroupBox* GroupBox2 = nullptr;  // 計算書
  QGroupBox* GroupBox3 = nullptr;  // 印刷対象
  QGroupBox* GroupBox4 = nullptr;  // 検証法表紙
  QRadioButton *R1, *R2, *R3;
  QPushButton *CancelBtn, *Button1, *Button2, *OKBtn, *Bkaberyou, *Bkenshou, *Bprinter;

  // The button handlers.
  void OKBtnClick();
  void BkaberyouClick();
  void BkenshouClick();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  // Prints the reports of `tabs` as the print job `job`.
  void PrintTabs(std::span<const int> tabs, const vk::reports::PrintJob& job);
  // Tells the user the PDF `pdf` could not be written, and why.
  void PdfNotSaved(const std::filesystem::path& pdf, int error);

  const vk::Document& doc_;
  vk::UserInterface& ui_;
  vk::reports::PrintState& state_;
  const vk::reports::ReportSet& reports_;
};
