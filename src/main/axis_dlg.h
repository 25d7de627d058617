// 通り芯: the modal dialog that asks for the distance of a new grid line or
// the new spacing of a cell. Created once; its check boxes and the text of
// its value box keep the user's last input between showings.
#pragma once

#include <QDialog>
#include <functional>

#include "model/grid_edit.h"
#include "platform/ui.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace vk {
struct SheetInput;
}

class TaxisDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TaxisDlg(QWidget* parent = nullptr, vk::UserInterface* ui = nullptr);

  // Shows the dialog modally for `x` (sub-mode, spacing, preset value,
  // module); OK writes AxisValue and AxisResult, cancel leaves AxisResult.
  // OK refuses a value that is not a number, the dialog staying open; an
  // empty one is 0, which the grid edit refuses.
  void Execute(vk::AxisExchange& x);

  // The exchange block the next showing reads and OK writes.
  void SetExchange(vk::AxisExchange* x) { x_ = x; }

  // Handlers.
  void FormShow();
  void OKBtnClick();

  QLabel* memo1 = nullptr;
  QLabel* memo2 = nullptr;
  QLabel* memo3 = nullptr;
  QLabel* oldnum = nullptr;
  QComboBox* newnum = nullptr;
  QCheckBox* tourishinset = nullptr;
  QCheckBox* tosize = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  vk::AxisExchange* x_ = nullptr;
  vk::SilentUserInterface silent_;
  vk::UserInterface& ui_;
};

// The sheet's grid-edit routine: applies the click in the current grid
// sub-mode, asking `dlg` for the distance or spacing.
std::function<void(int, int)> EditToorishinnRoutine(vk::Document& d, vk::SheetInput& in,
                                                    vk::UserInterface& ui, TaxisDlg& dlg);
