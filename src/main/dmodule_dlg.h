// モジュールの変更: the modal dialog that changes the grid module and
// rebuilds every line position by one of three rules. Its radios keep
// their state between showings.
#pragma once

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vk {
struct Model;
class UserInterface;
}  // namespace vk

class TDmoduleDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TDmoduleDlg(vk::UserInterface& ui, QWidget* parent = nullptr);

  // Shows the dialog modally on `m`; returns whether the grid changed
  // (the caller repaints the sheet; the document is not marked modified).
  bool Execute(vk::Model& m);
  void SetModel(vk::Model* m) { m_ = m; }
  bool Changed() const { return changed_; }

  // Handlers.
  void FormShow();
  void OKBtnClick();

  QLabel* Label1 = nullptr;
  QComboBox* Cmodule = nullptr;
  QLabel* Label2 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QRadioButton* Rchokusetsu = nullptr;
  QRadioButton* Rhirei = nullptr;
  QRadioButton* Rnone = nullptr;
  QLabel* Label3 = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  vk::UserInterface& ui_;
  vk::Model* m_ = nullptr;
  bool changed_ = false;
};
