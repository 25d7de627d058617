// The wall-element table editor (壁耐力要素の編集): facings, braces and mud
// walls with their lock boxes, the user rows of the floor-board and
// horizontal-brace tables, and the table file. Its OK has the wall
// dialogs' element lists rebuilt from the tables it committed.
#pragma once

#include <QDialog>
#include <functional>

#include "model/spec_tables.h"
#include "platform/message_box.h"
#include "settings/yd1_file.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace vk {

struct Document;
class UserInterface;

// ---- The editor ------------------------------------------------------------

// Caption of the message that refuses a value at OK or 保存.
inline constexpr const char* kYousoInputErrorCaption = "壁耐力要素入力エラー";

class TDkabetsuikaDlg : public QDialog {
  Q_OBJECT

 public:
  TDkabetsuikaDlg(Document& doc, UserInterface& ui, QWidget* parent = nullptr);

  // The edits of one element row; `hyouji` only on facing rows.
  struct RowEdits {
    QLineEdit* name = nullptr;
    QLineEdit* symbol = nullptr;
    QLineEdit* tairyoku = nullptr;
    QLineEdit* gousei = nullptr;
    QLineEdit* bairitsu = nullptr;
    QLineEdit* shindan = nullptr;
    QLineEdit* hyouji = nullptr;
  };

  // Fills every element edit from the working copy and the floor tab from
  // the floor tables; changes no enabled state.
  void ShowYousoTables();
  // Reads the element edits of the rows shown back into the working copy
  // (a value whose text is not a number is left as it was).
  void ReadYousoTables();

  void CmcClick(bool checked);
  void CscClick(bool checked);
  void CtcClick(bool checked);
  void OKBtnClick();
  void BloadClick();
  void BsaveClick();

  YousoWork& Work() { return work_; }
  YousoLocks Locks() const;

  // Rebuilds the wall dialogs' element lists from the tables; OK calls it
  // once the tables hold the rows it committed.
  std::function<void()> RefillYousoCombos;

  // The file dialogs; tests put their own chooser in. An empty path means
  // the dialog was cancelled.
  std::function<QString()> ChooseOpenFile;
  std::function<QString()> ChooseSaveFile;

  // --- Controls ---
  QTabWidget* PageControl1 = nullptr;
  RowEdits Menzai[MenzaiRows];           // Emn1.. Emk1.. Emt1.. Emg1.. Emb1.. Ems1.. Emd1..
  RowEdits Suji[SujiRows];               // Esn1.. (rows No.14, No.15 hidden)
  RowEdits Tsuchi[TsuchiRows];           // Etn1.. (rows No.7 .. No.15 hidden)
  QLineEdit* Eyn[yd1::kFloorRows] = {};  // Eyn17 .. Eyn21
  QLineEdit* Eyb[yd1::kFloorRows] = {};  // Eyb17 .. Eyb21
  QLineEdit* Ehn[yd1::kFloorRows] = {};  // Ehn10 .. Ehn14
  QLineEdit* Ehb[yd1::kFloorRows] = {};  // Ehb10 .. Ehb14
  QCheckBox* Cmc = nullptr;
  QCheckBox* Csc = nullptr;
  QCheckBox* Ctc = nullptr;
  QPushButton* Bload = nullptr;
  QPushButton* Bsave = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void BuildControls();
  QWidget* BuildElementTab(RowEdits* rows, int first, int last, int shown, char prefix,
                           bool withHyouji);
  QWidget* BuildFloorTab();
  // Tells the first value of the element rows read back or of the floor
  // edits that a house or a table file could not keep, shows its edit and
  // returns true; false when every value is sound.
  bool RefuseUnkeptValues();
  // Tells the first number edit of the element rows read or of the floor
  // tab whose text is not a number, shows it and returns true; false when
  // every one reads.
  bool RefuseNotNumbers();

  Document& doc_;
  UserInterface& ui_;
  YousoWork work_{};
};

}  // namespace vk
