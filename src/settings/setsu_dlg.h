// The joint-hardware table editor "柱頭・柱脚接合部金物の編集": the 30 rows of
// the hardware table as name, symbol and Ta edits, the edit range, and the
// .yd2 file. It edits a working copy; only OK writes the table. Also the
// hardware lists of the column dialogs, which show the table's symbols.
#pragma once

#include <QDialog>
#include <QString>

#include <functional>

#include "model/spec_tables.h"

class QComboBox;
class QFileDialog;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vk {
class UserInterface;

// Caption of the message that refuses a Ta at OK or 保存.
inline constexpr const char* kSetsuInputErrorCaption = "接合部金物入力エラー";
}  // namespace vk

class TsetsuDlg : public QDialog {
  Q_OBJECT

 public:
  TsetsuDlg(vk::SpecTables& tables, vk::UserInterface& ui, QWidget* parent = nullptr);

  const vk::SpecTables& Tables() const { return tables_; }

  // Copies the working copy into the edits.
  void ShowSetsuTable();
  // Reads the edits back into the working copy: rows 0-14 only while every
  // row is editable, rows 15-29 always. A Ta whose text is not a number
  // is left as it was.
  void ReadSetsuTable();

  void Rsetsu0Click();
  void Rsetsu1Click();
  void BloadClick();
  void BsaveClick();
  void OKBtnClick();

  // Runs a file dialog and returns the file chosen, empty when cancelled.
  // The file dialogs by default; tests answer in their place.
  std::function<QString(QFileDialog&)> chooseFile;

  // The editor's working copy, rebuilt from the table at each showing.
  vk::SetsuRec SetsuWork[vk::SetsuRows] = {};

  // --- Controls (object names as the code refers to them) ---
  QLineEdit* Em[vk::SetsuRows] = {};  // Em1..Em30: names
  QLineEdit* Ek[vk::SetsuRows] = {};  // Ek1..Ek30: symbols
  QLineEdit* Et[vk::SetsuRows] = {};  // Et1..Et30: Ta, kN
  QRadioButton* Rsetsu0 = nullptr;    // 全ての金物
  QRadioButton* Rsetsu1 = nullptr;    // ﾕｰｻﾞｰ定義のみ
  QPushButton* Bload = nullptr;
  QPushButton* Bsave = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
  QFileDialog* OpenDataDialog = nullptr;
  QFileDialog* SaveDataDialog = nullptr;

 protected:
  // FormShow: the working copy is taken from the table at every showing.
  void showEvent(QShowEvent* e) override;

 private:
  void BuildControls();
  void SetPredefinedEditable(bool on);
  // Tells the first Ta of the working copy that a house or a table file
  // could not keep, shows its edit and returns true; false when every Ta
  // is sound.
  bool RefuseUnkeptValues();
  // Tells the first Ta of the rows read whose text is not a number, shows
  // its edit and returns true; false when every one reads.
  bool RefuseNotNumbers();

  vk::SpecTables& tables_;
  vk::UserInterface& ui_;
};

// The column dialogs' hardware lists.

// Fills a hardware list with the 30 symbols of the table. The list is a
// choice from the list only (nothing can be typed) and keeps the row that
// was selected before the fill, row 0 when none was.
void FillSetsuList(QComboBox& list, const vk::SpecTables& tables);
// The table row a hardware list stands for: the selected row, row 0 when
// nothing is selected, never −1.
int SetsuListRow(const QComboBox& list);
// The 金物追加 button of a column dialog: edits the table modally and fills
// the dialog's list again, whatever the editor's outcome.
void EditSetsuTable(TsetsuDlg& editor, QComboBox& list);
