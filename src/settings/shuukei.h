// The cost summary (概算集計): a rough cost of the retrofit plan shown,
// counted wall by wall from the retrofit marks of the last calculation and
// multiplied by unit prices the user can edit.
#pragma once

#include <QDialog>

#include "model/model.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vk {

struct Document;

// Wall-length bands of the facing rows: up to 3 尺 (one module), from 3 to
// 6 尺, 6 尺 (two modules) and more.
enum LengthBand { BandShort = 0, BandMiddle = 1, BandLong = 2 };
// A wall's band; lengths within a small tolerance of 0.91 m or 1.82 m count
// as those lengths, so a wall of one or two modules is always in its band
// whatever rounding its grid positions carry.
LengthBand BandOfLength(double metres);

// The counts of one plan: [0] the first storey's rows, [1] the second
// storey's rows, which take the walls of the second and third storeys.
struct ShuukeiWork {
  int shinzai[2] = {};      // 心材 新規・取替, places
  int kanamono[2] = {};     // 筋かい金物のみ, places
  int menzaiS[2][3] = {};   // 面材 片側, places by length band
  int menzaiW[2][3] = {};   // 面材 両側, places by length band
  double kisoLength = 0.0;  // 基礎 補強, m (first storey only)
};

// Counts the retrofit work of plan `plan` from the change codes and wall
// lengths the last calculation left in the results.
ShuukeiWork CountShuukei(const Document& d, int plan);

// The cost summary rows in their order, 20 with a unit price.
enum ShuukeiRow {
  RowHashira,
  RowHashira2,
  RowShinzai11,
  RowShinzai12,
  RowMenzaiS11,
  RowMenzaiS12,
  RowMenzaiS13,
  RowMenzaiW11,
  RowMenzaiW12,
  RowMenzaiW13,
  RowShinzai21,
  RowShinzai22,
  RowMenzaiS21,
  RowMenzaiS22,
  RowMenzaiS23,
  RowMenzaiW21,
  RowMenzaiW22,
  RowMenzaiW23,
  RowYane,
  RowKiso,
  ShuukeiRowCount
};

class TShuukeiDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TShuukeiDlg(Document& doc, QWidget* parent = nullptr);

  // Sets the caption, recounts the plan shown and recomputes every amount
  // from the edits' current texts.
  void Refresh();
  void Button1Click() { Refresh(); }

  // Quantity label (the roof row has the edit Eyanes instead), unit-price
  // edit and amount label of each row; named as Lshinzai11, Eshinzai11,
  // Lgshinzai11.
  QLabel* Quantity[ShuukeiRowCount] = {};
  QLineEdit* Price[ShuukeiRowCount] = {};
  QLabel* Amount[ShuukeiRowCount] = {};
  QLineEdit* Eyanes = nullptr;
  QLineEdit* Esonota1 = nullptr;
  QLineEdit* Esonota2 = nullptr;
  QLabel* Lgkei = nullptr;
  QLabel* Lgzei = nullptr;
  QLabel* Lggoukei = nullptr;
  QPushButton* Button1 = nullptr;  // 再計算
  QPushButton* Button2 = nullptr;  // 閉じる
  QPushButton* Button3 = nullptr;  // 単価設定 (never enabled)

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  Document& doc_;
};

}  // namespace vk
