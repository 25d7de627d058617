// データの一括編集: copies or swaps the element tables (and on request the
// storey count, weight class and areas) of two plans, or erases all data or
// all bearing wall elements of the storey edited. Created once at start-up
// and shown modally by the main window's button 一括編集; its storey check
// boxes and 階数・重さ・面積も編集する keep the last choice.
#pragma once

#include <QDialog>
#include <optional>

#include "model/plan_copy.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vk {
struct Document;
class UserInterface;
}  // namespace vk

class TDcopyDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TDcopyDlg(vk::UserInterface& ui, QWidget* parent = nullptr);

  // What the last showing did. Every change marks the document modified;
  // the caller repaints the sheet, sets the plan buttons' colours when
  // `colors` holds them and brings 戻る / 進む in line with the ring.
  struct Outcome {
    bool changed = false;
    std::optional<vk::PlanButtonColors> colors;
  };

  // Shows the dialog modally on `d` (the plan shown is the destination).
  Outcome Execute(vk::Document& d);

  // The document the next showing works on (Execute sets it).
  void SetDocument(vk::Document* d) { doc_ = d; }
  const Outcome& LastOutcome() const { return outcome_; }

  // Handlers.
  void FormShow();
  void OKBtnClick();
  void BdeleteClick();
  void ByousodeleteClick();

  QLabel* Label3 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QRadioButton* Rmc = nullptr;
  QRadioButton* Rmp = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QRadioButton* Rs0 = nullptr;
  QRadioButton* Rs1 = nullptr;
  QRadioButton* Rs2 = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  QRadioButton* Rd0 = nullptr;
  QRadioButton* Rd1 = nullptr;
  QRadioButton* Rd2 = nullptr;
  QGroupBox* GroupBox4 = nullptr;
  QCheckBox* Ck1 = nullptr;
  QCheckBox* Ck2 = nullptr;
  QCheckBox* Ck3 = nullptr;
  QLabel* StaticText1 = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
  QLabel* Label4 = nullptr;
  QPushButton* Bdelete = nullptr;
  QLabel* Label5 = nullptr;
  QPushButton* Byousodelete = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  vk::UserInterface& ui_;
  vk::Document* doc_ = nullptr;
  Outcome outcome_;
};
