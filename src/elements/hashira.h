// Columns (柱): one pick on a grid node places a column with the palette's
// settings or, on an existing column, opens its edit dialog. A through
// column (通し柱) stands on two storeys: placing it makes or converts its
// partner, erasing it leaves the partner as a 管柱. The painter shows the
// section class, the joint class of the pull-out check and the marks of
// each column.
#pragma once

#include <QDialog>

#include <functional>

#include "elements/palette.h"
#include "elements/sheet_view.h"
#include "model/document.h"
#include "platform/canvas.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vk {

// The settings of the next column. A radio group with nothing checked
// leaves its value as it was.
struct HashiraInputSettings {
  int kind = 0;  // 1 管柱, 2 通し柱(1-2), 3 通し柱(2-3)
  int setsu = 0;
  int corner = 0;
  int species = 0;
  int sectionX = 0;
  int sectionY = 0;
  int deterioration = 2;
};

// The edit dialog's transfer block: the preset result (0, or 1 when
// erasing takes the strength of a wall), then 2 erase, 5 set, 9 cancel.
struct HashiraEditBlock {
  int result = 0;
  int setsu = 0, corner = 0, species = 0, sectionX = 0, sectionY = 0, deterioration = 2;
};

struct HashiraInput {
  HashiraInputSettings settings;
  // Copies the palette's controls into `settings` before a new column.
  std::function<void(HashiraInputSettings&)> readPalette;
  // Shows the edit dialog on the block; its buttons set the result.
  std::function<void(HashiraEditBlock&)> edit;
};

// The storey a through column of `kind` on storey s shares, or -1.
int HashiraPartnerStorey(int kind, int s);

// The input routine of mode 1 (and of a wall drag back to its own node).
// Returns 0 when a full table refused a new column, else 1.
int PlaceHashira(Document& d, HashiraInput& in, int x, int y);

// Fills a hardware list with the joint-hardware table's symbols (the
// list's index is the table row), keeps a valid row selected (the one
// selected before, else row 0), and refreshes the symbol tables that the
// hover text, the wall dialogs and the reports show.
void FillHardwareList(Document& d, QComboBox* list);

void DrawHashira(const Document& d, platform::Canvas& c, const SheetView& v);
void DrawHashiraOtherStoreys(const Document& d, platform::Canvas& c, const SheetView& v);

// The controls both column dialogs share.
struct HashiraControls {
  QGroupBox* Gdesumi = nullptr;
  QRadioButton* Rdesumi0 = nullptr;
  QRadioButton* Rdesumi1 = nullptr;
  QRadioButton* Rdesumi2 = nullptr;
  QGroupBox* Gkanamono = nullptr;
  QComboBox* Csetsu = nullptr;
  QPushButton* Bsetsu = nullptr;
  QGroupBox* Gzaishu = nullptr;
  QRadioButton* Rsugi = nullptr;
  QRadioButton* Rhinoki = nullptr;
  QRadioButton* Rkeyaki = nullptr;
  QComboBox* Cxdanmen = nullptr;
  QComboBox* Cydanmen = nullptr;
  QGroupBox* Grekka = nullptr;
  QRadioButton* Rzentai = nullptr;
  QRadioButton* Rbubun = nullptr;
  QRadioButton* Rnashi = nullptr;
};

// The palette "柱の設定".
class TDhashiraDlg : public ElementPalette {
  Q_OBJECT

 public:
  TDhashiraDlg(Document& d, QWidget* owner);

  HashiraInput& Input() { return input_; }
  // Every mode, plan or storey change starts again with 管柱.
  void ResetKind();
  // Opens the joint-hardware table's editor (金物追加).
  std::function<void()> openSetsuEditor;

  QGroupBox* Gshurui = nullptr;
  QRadioButton* Rkuda = nullptr;
  QRadioButton* Rtoushi = nullptr;
  QRadioButton* Rtoushi2 = nullptr;
  HashiraControls c;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  Document& d_;
  HashiraInput input_;
};

// The edit dialog "柱の変更".
class ThashiraChangeDlg : public QDialog {
  Q_OBJECT

 public:
  ThashiraChangeDlg(Document& d, QWidget* parent);

  // Shows the dialog on `block` and leaves the outcome in it.
  void Edit(HashiraEditBlock& block);
  std::function<void()> openSetsuEditor;

  QLabel* Label1 = nullptr;
  QLabel* Lchuui = nullptr;
  HashiraControls c;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
  QPushButton* Bshoukyo = nullptr;

  // Esc and the close box are キャンセル.
  void reject() override;

 private:
  Document& d_;
  HashiraEditBlock* block_ = nullptr;
  // The column as shown and what its lists and radio groups showed of it:
  // OK keeps a code whose control the user left alone, one the control
  // has no entry for included.
  HashiraEditBlock shown_{};
  int shownChecks_[3] = {};  // 出隅, 樹種, 劣化: the radio checked, or −1
  int shownRows_[3] = {};    // 金物, X and Y sections: the list entry shown
};

}  // namespace vk
