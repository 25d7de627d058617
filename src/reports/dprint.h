// The print dialog "印刷": chooses which of twelve reports of the plan shown
// to print and prints them as one print job; 壁量計算 and 検証法表紙 print on
// their own buttons.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>
#include <span>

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

  // Where printing to a PDF file writes by default (beside the house,
  // named after it); empty while the house has no file.
  std::function<QString()> pdfBesideHouse;
  // The house shown (its building name is a PDF's title); the print
  // dialog sets it.
  const Document* doc = nullptr;
  // How long a print runs before its progress shows, in milliseconds.
  int progressDelayMs = 400;

  // Another house is shown (new, opened): a PDF file chosen for the one
  // before is not this house's.
  void HouseChanged() { ++house_; }

  // Runs the set-up dialog and sets PrinterChosen from its result.
  bool RunPrinterSetup(QWidget* parent);

  // Whether the printer writes a PDF file rather than to a printer.
  bool PrintsToFile() const;
  // Where a print of the house shown goes: "" for a printer, else the PDF
  // file: the one chosen for this house, else the one beside it; a house
  // without a file asks through the set-up dialog. Nothing when the user
  // cancelled that.
  std::optional<QString> Destination(QWidget* parent);
  // The title a PDF of the house shown carries: the building name, else
  // the name of the house's file, else that of the PDF.
  QString Title(const QString& pdf) const;

 private:
  // The PDF file meant for the shown house, offered in the set-up dialog.
  void OfferPdf();
  bool ChosenForThisHouse() const;
  void Remember(const QString& pdf);
  QString Beside() const { return pdfBesideHouse ? pdfBesideHouse() : QString(); }

  int house_ = 0;
  // The PDF file last chosen and the house it was chosen for.
  struct {
    int house = -1;
    QString beside;
    QString file;
  } chosen_;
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
  void PrintTabs(std::span<const int> tabs);
  // After a print to a PDF file: the file is put in its place and the user
  // told where it went; a cancelled or failed print leaves no file behind.
  void FinishPdf(const QString& temp, const QString& pdf, bool printed);

  const vk::Document& doc_;
  vk::UserInterface& ui_;
  vk::reports::PrintState& state_;
  const vk::reports::ReportSet& reports_;
};
