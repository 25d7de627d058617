// Free lines (自由線): drawing-only lines between two grid nodes with a
// kind, a colour and optional end offsets. They take no part in the
// calculation.
#pragma once

#include <functional>

#include <QDialog>

#include "elements/palette.h"
#include "elements/sheet_view.h"
#include "model/document.h"
#include "platform/ui.h"
#include "platform/canvas.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace vk {

inline constexpr const char* kSenOffsetCaption = "オフセット入力問い合わせ";
inline constexpr const char* kSenOffsetText =
    "元の位置と離れますが。\n\n入力する --- はい\n\n入力しない --- いいえ\n\n";

// The input routine of mode 7: erases the line whose ends are the two
// picks (in either order), or appends one with the palette's kind and
// colour and the offsets of SenOffset. `askOffsets` shows the offset
// dialog (when SenAskOffset is 1) and returns whether it closed with OK.
// Returns 1 when the input was handled.
int PlaceSen(Document& d, UserInterface& ui, const std::function<bool()>& askOffsets, int x1,
             int y1, int x2, int y2);

// The pen of a line kind: 0 細線, 1 太線 (3 wide), 2 点線, 3 鎖線, 4 １点鎖線,
// 5 ２点鎖線.
platform::Pen SenPen(int kind, platform::Color color);

// The free lines of the view's plan and storey; in their own mode with
// the dotted base line between the nodes.
void DrawSen(const Document& d, platform::Canvas& c, const SheetView& v);

// The offset dialog "自由線　位置の調整": every change that is a number
// goes straight into SenOffset; OK refuses a text that is not one.
class TDsenoffDlg : public QDialog {
  Q_OBJECT

 public:
  TDsenoffDlg(Document& d, QWidget* parent, UserInterface* ui = nullptr);
  void Refresh();

  QComboBox* Cox1 = nullptr;
  QComboBox* Coy1 = nullptr;
  QComboBox* Cox2 = nullptr;
  QComboBox* Coy2 = nullptr;
  QCheckBox* Coffflag = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  Document& d_;
  SilentUserInterface silent_;
  UserInterface& ui_;
  bool refreshing_ = false;
};

// The palette "自由線の設定".
class TDsenDlg : public ElementPalette {
  Q_OBJECT

 public:
  TDsenDlg(Document& d, QWidget* owner);

  // Asks for a colour; returns false when the user cancels. The colour
  // dialog by default; tests put in their own.
  std::function<bool(platform::Color& color)> chooseColor;

  QComboBox* Cshurui = nullptr;
  QLabel* sencolor = nullptr;
  QPushButton* Bcolor = nullptr;
  QCheckBox* Csenoff = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void ShowSwatch();
  Document& d_;
};

}  // namespace vk
