// The wall-quantity dialog (壁量計算): floor areas, required and existing
// wall quantities, sufficiency ratios and wall-ratio ratios of the three
// plans side by side, as the last calculation left them; its only input is
// the floor areas entered by hand.
#pragma once

#include <QDialog>
#include <functional>

#include "model/model.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace vk {

struct Document;
class UserInterface;

class TkaberyouDlg : public QDialog {
  Q_OBJECT

 public:
  // Messages (an area typed that is not a number) go through `ui`.
  TkaberyouDlg(Document& doc, UserInterface& ui, QWidget* parent = nullptr);

  // Index of the whole storey and of the regions ａ, ｂ, １, ２ in the arrays
  // of edits and labels below.
  static constexpr int kParts = 5;

  // Sets the 171 labels from the result arrays.
  void Refresh();

  void CyukamenshuuseiClick(bool checked);
  void OKBtnClick();

  // Asks the main window (and the overview dialog) to repaint.
  std::function<void()> Invalidate;

  // --- Controls: [part][plan][storey]; named stem + region + plan + storey
  // digit, as Eyukamena12 (region ａ, 改修案１, ２階) ---
  QTabWidget* PageControl1 = nullptr;
  QLineEdit* Eyukamen[kParts][PlanCount][StoreyCount] = {};
  QLabel* Lhitsuyou[kParts][PlanCount][StoreyCount] = {};
  QLabel* Lsonzaix[PlanCount][StoreyCount] = {};
  QLabel* Lsonzaiy[PlanCount][StoreyCount] = {};
  QLabel* Lsonzai[4][PlanCount][StoreyCount] = {};
  QLabel* Ljusokux[PlanCount][StoreyCount] = {};
  QLabel* Ljusokuy[PlanCount][StoreyCount] = {};
  QLabel* Ljusoku[4][PlanCount][StoreyCount] = {};
  QLabel* Lkaberitsuab[PlanCount][StoreyCount] = {};
  QLabel* Lkaberitsu12[PlanCount][StoreyCount] = {};
  QCheckBox* Cyukamenshuusei = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  QWidget* BuildPlanTab(int p);
  void FillAreas(bool manual);
  // Whether OK stores the edit of part k, plan p, storey s: the box or the
  // edit's text changed since the showing.
  bool Stores(int k, int p, int s) const;

  Document& doc_;
  UserInterface& ui_;
  // What the showing put into the box and the edits, and the value each
  // edit was last filled with: an area the user leaves alone stays as it
  // is stored (or, adopted by ticking the box, as computed), unrounded.
  bool shownManual_ = false;
  QString shownText_[kParts][PlanCount][StoreyCount];
  QString filledText_[kParts][PlanCount][StoreyCount];
  double filledValue_[kParts][PlanCount][StoreyCount] = {};
};

}  // namespace vk
