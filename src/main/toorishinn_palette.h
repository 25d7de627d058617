// 通り芯の設定: the grid palette of the grid input mode. It chooses what a
// click on the sheet does to the grid lines, shows the module with the
// button that changes it, and turns the building by 90° to the left.
#pragma once

#include <functional>

#include "elements/palette.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TDmoduleDlg;

namespace vk {
struct Document;
struct SheetInput;
class UserInterface;

class TDtoorishinnDlg : public ElementPalette {
  Q_OBJECT

 public:
  // `gridChanged` runs after the module change or the rotation changed the
  // grid (the main window repaints the sheet).
  TDtoorishinnDlg(Document& d, SheetInput& in, UserInterface& ui, QWidget* owner,
                  std::function<void()> gridChanged = {});

  // What the palette does each time it is shown: the module text and the
  // radio of the current sub-mode.
  void FormActivate();
  void BikkatsuClick();
  void BkaitenClick();

  TDmoduleDlg* ModuleDialog() const { return module_; }

  QLabel* Label2 = nullptr;
  QLabel* Label4 = nullptr;
  QRadioButton* Ryadd = nullptr;
  QRadioButton* Rychange = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label5 = nullptr;
  QRadioButton* Rxadd = nullptr;
  QRadioButton* Rxchange = nullptr;
  QRadioButton* Rdel = nullptr;
  QLabel* Label3 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QLabel* Lmodule = nullptr;
  QPushButton* Bikkatsu = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QLabel* Label6 = nullptr;
  QPushButton* Bkaiten = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  Document& d_;
  SheetInput& in_;
  TDmoduleDlg* module_ = nullptr;
  std::function<void()> gridChanged_;
};

}  // namespace vk
