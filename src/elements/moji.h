// Texts (文字(室名)): room names and notes on the plan of a storey, drawn
// centred on the box of two picked points. A text beginning with "@" is
// written vertically; one beginning with "*" is the orientation mark, an
// arrow towards north at the angle that follows. Texts take no part in
// the calculation.
#pragma once

#include <QDialog>

#include <functional>
#include <string>

#include "elements/palette.h"
#include "elements/sheet_view.h"
#include "model/document.h"
#include "platform/ui.h"
#include "platform/canvas.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace vk {

inline constexpr const char* kMojiMarkCaption = "方位入力エラー";
inline constexpr const char* kMojiOneMarkText =
    "方位は一つのみ入力出来ます。\n\n入力済みの方位を消去して下さい。";
inline constexpr const char* kMojiOtherMarkText = "他階の方位が異なります。\n\n確認して下さい。";
inline constexpr const char* kMojiClearCaption = "全て消去の確認";
inline constexpr const char* kMojiClearText =
    "この階の全ての室名等を消去します。\n\n本当に消去しますか？";

// The longest text a data file keeps, in characters.
inline constexpr int kMojiKeptLength = 40;

// A text as the data file can keep it: at most 40 characters, and no ASCII
// blank (a file ends a text at its first one), each turned into the
// full-width blank so nothing after it is lost.
std::u16string KeepableMojiText(std::u16string_view text);

// The text input's state: the current text (the palette's field), the
// chooser shown before each placement (false when cancelled; it may change
// the text) and a notice that the current text changed.
struct MojiInput {
  std::u16string current;
  std::function<bool(std::u16string& text)> choose;
  std::function<void()> changed;
};

// The input routine of mode 5: takes back the text whose box the two picks
// span (any two opposite corners) into the current text, or places the
// chosen text. Returns 1 when the input was handled.
int PlaceMoji(Document& d, UserInterface& ui, MojiInput& in, int x1, int y1, int x2, int y2);

// Erases every text of the storey edited after the question; one undo
// step; marks the document modified. Returns whether it erased.
bool ClearAllMoji(Document& d, UserInterface& ui);

// The texts of the view's plan and storey; in their own mode with their
// dotted boxes.
void DrawMoji(const Document& d, platform::Canvas& c, const SheetView& v);

// The angle of an orientation mark "*d", in whole degrees: the number
// after the "*" as typed (full-width digits included), truncated toward
// zero; 0 when there is none or the rest is no number.
int MojiNorthAngle(std::u16string_view text);

// The chooser "文字の変更". OK refuses an orientation mark whose angle is
// no number, the chooser staying open with the text as typed.
class TDmojiChangeDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TDmojiChangeDlg(QWidget* parent, UserInterface* ui = nullptr);
  QComboBox* name = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

 private:
  SilentUserInterface silent_;
  UserInterface& ui_;
};

// The palette "文字の入力".
class TDmojiDlg : public ElementPalette {
  Q_OBJECT

 public:
  TDmojiDlg(Document& d, UserInterface& ui, QWidget* owner);

  // The state PlaceMoji works with; its chooser is `chooser`.
  MojiInput& Input() { return input_; }
  TDmojiChangeDlg* Chooser() { return chooser_; }
  // Called after the erase-all button changed the storey.
  std::function<void()> onCleared;

  QLineEdit* name = nullptr;
  QPushButton* Ballclear = nullptr;

 private:
  Document& d_;
  UserInterface& ui_;
  MojiInput input_;
  TDmojiChangeDlg* chooser_ = nullptr;
};

}  // namespace vk
