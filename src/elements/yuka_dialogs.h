// The forms of the roof and floor areas: the palette "屋根床等の設定" with
// the values of the next area, the edit dialog "屋根床等の変更" that
// changes or erases one area, and the two load pickers that fill a load
// field from a table of room kinds.
#pragma once

#include <QDialog>

#include <functional>

#include "elements/palette.h"
#include "elements/yuka.h"
#include "model/document.h"
#include "platform/ui.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace vk {

// Seismic live loads of the room kinds, N/㎡; the last row is for a value
// typed by hand.
extern const double SeismicLoadTable[8];
extern const char* const SeismicLoadKinds[8];
extern const char* const SeismicLoadShown[8];

// The controls the palette and the edit dialog share.
struct YukaControls {
  QGroupBox* GroupBox1 = nullptr;
  QRadioButton* Rkukei = nullptr;
  QRadioButton* Rsankaku = nullptr;
  QComboBox* Cshiyou = nullptr;
  QCheckBox* Cgaishu = nullptr;
  QLabel* chuui = nullptr;
  QLineEdit* Etsuika = nullptr;
  QLabel* Label6 = nullptr;
  QLineEdit* Ekaju = nullptr;
  QLabel* Label7 = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QRadioButton* Romosa0 = nullptr;
  QRadioButton* Romosa1 = nullptr;
  QRadioButton* Romosa2 = nullptr;
  QRadioButton* Romosa3 = nullptr;
  QLineEdit* Eomosa = nullptr;
  QComboBox* Ckoubai = nullptr;
};

// A load picker: 積載荷重 (live) or 追加荷重 (added). Opens with the
// selection and text of its last use; OK hands the typed text on, and
// refuses one that is not a number (the picker stays open).
class YukaLoadPicker : public QDialog {
  Q_OBJECT

 public:
  QListWidget* Lkind = nullptr;
  QListWidget* Lkajuu = nullptr;
  QLineEdit* Evalue = nullptr;  // Ekajuu or Etsuika
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

  // Shows the picker modally; on OK gives the value text to `target`.
  void Pick(QLineEdit* target);

 protected:
  YukaLoadPicker(const char* objectName, const char* caption, const char* valueHeading,
                 const char* editName, const char* editHeading, const char* okCaption,
                 bool tinted, QWidget* parent, UserInterface* ui);

 private:
  void Ok();
  SilentUserInterface silent_;
  UserInterface& ui_;
  const char* field_;
};

class TDsekisaiDlg : public YukaLoadPicker {
  Q_OBJECT

 public:
  explicit TDsekisaiDlg(QWidget* parent = nullptr, UserInterface* ui = nullptr);
};

class TDtsuikaDlg : public YukaLoadPicker {
  Q_OBJECT

 public:
  explicit TDtsuikaDlg(QWidget* parent = nullptr, UserInterface* ui = nullptr);
};

// The palette of input mode 3.
class TDyukaDlg : public ElementPalette {
  Q_OBJECT

 public:
  TDyukaDlg(Document& d, TDsekisaiDlg& live, TDtsuikaDlg& added, QWidget* owner);

  // Refreshes the controls from the palette values: shape, outside flag,
  // the loads as whole numbers, the maximum-rectangle status and slope.
  // The sheet asks for it after every paint. An edit holding a text that
  // is not a number keeps it, to be mended or refused.
  void Repaint();

  // Where a new area takes the palette's values: whether every enabled
  // typed number reads, the first that does not refused with its field
  // named.
  bool TypedNumbersRead(UserInterface& ui);

  // Called after a shape radio was clicked: the main window drops the
  // picks made so far and repaints the sheet.
  std::function<void()> shapeChanged;

  YukaControls c;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void KindChanged();
  void WeightClicked(int radio);
  void ShowValues(bool loadsAsStored);
  Document& d_;
  TDsekisaiDlg& live_;
  TDtsuikaDlg& added_;
  bool loading_ = false;
};

// The modal edit dialog of one area.
class TDyukachangeDlg : public QDialog {
  Q_OBJECT

 public:
  TDyukachangeDlg(Document& d, TDsekisaiDlg& live, TDtsuikaDlg& added, QWidget* parent = nullptr,
                  UserInterface* ui = nullptr);

  // Shows the dialog on `block` and leaves the outcome in it.
  void Edit(YukaEditBlock& block);

  YukaControls c;
  QPushButton* Bshoukyo = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

  // Escape is キャンセル, never 消去.
  void reject() override;

 protected:
  // Closing by the frame leaves the block as it came: the values go back
  // unchanged and no undo step is taken.
  void closeEvent(QCloseEvent* e) override;

 private:
  void Load(const YukaEditBlock& b);
  void Ok();
  Document& d_;
  TDsekisaiDlg& live_;
  TDtsuikaDlg& added_;
  SilentUserInterface silent_;
  UserInterface& ui_;
  YukaEditBlock* block_ = nullptr;
  // The element as shown and what the controls showed of it: OK keeps a
  // value whose control the user left alone, with its digits and codes.
  YukaEditBlock shown_{};
  int shownKind_ = 0, shownWeight_ = 0;
  QString shownTexts_[4];
};

// The hooks PlaceYukaRect and PlaceYukaTri call: the palette's typed
// numbers, the edit dialog, and the palette's repaint after a change.
YukaInputHooks YukaInputHooksOf(TDyukaDlg& palette, TDyukachangeDlg& edit);

}  // namespace vk
