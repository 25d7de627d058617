// Walls (壁): a drag between two grid nodes appends a wall with the wall
// palette's settings after checking it against the storey's walls and
// columns; the same two ends as an existing wall open its edit dialog.
// The painter draws each wall as a band with its outline, fitting symbol,
// mud-wall line, brace symbol, facing lines and, in wall mode, its
// labels; walls of the other storeys are plain lines. No Qt here.
#pragma once

#include <functional>

#include "elements/sheet_view.h"
#include "model/document.h"
#include "platform/ui.h"
#include "platform/canvas.h"

namespace vk {

inline constexpr const char* kKabeErrorCaption = "壁入力エラー";
inline constexpr const char* kKabeQuestionCaption = "壁入力問い合わせ";
inline constexpr const char* kKabeCrossText = "壁が交差しているか重なっています。\n\n";
inline constexpr const char* kKabeNoColumnText =
    "両端に柱が無い壁は耐力無しとなります。\n\n入力する --- はい\n\n入力しない --- いいえ\n\n";
inline constexpr const char* kKabeOnColumnText =
    "柱に重なります。\n\n柱を消すか壁を分けて入力して下さい\n\n";
inline constexpr const char* kKabeBraceText =
    "有開口壁に筋かいを入れますか。\n\n入力する --- はい\n\n入力しない --- いいえ\n\n";
inline constexpr const char* kKabeNoStrengthText = "耐力無壁には耐力要素は入れられません。\n\n";
inline constexpr const char* kShindanSenyouCaption = "診断専用壁要素";
inline constexpr const char* kShindanSenyouText =
    "診断専用壁要素は改修時の補強に使えません。\n\nそれでも入力する --- はい\n\n"
    "　　　入力しない --- いいえ\n\n";

// Outcomes of the wall edit dialog.
enum KabeEditOutcome : int {
  KabeEditOk = 0,
  KabeEditCancel = 1,  // キャンセル, 要素の取得, the close box
  KabeEditErase = 100,
  KabeEditFront = 200,
};

// What the edit dialog is shown and what it answers.
struct KabeEditBlock {
  KabeRec attrs{};  // the wall's attributes (its ends are not edited)
  int index = 0;    // the wall's position in the storey's table
  int result = KabeEditOk;
  // Set by an OK whose values passed the dialog's checks: only then is
  // the wall rewritten.
  bool written = false;
  // Set by that OK when the end columns get 告示 with this change.
  bool kokuji = false;
  // From the last calculation: joint class, foundation class (0 基Ⅰ, 1 基Ⅱ,
  // 2 基Ⅲ), retrofit note bits and the wall's length (m).
  int setsu = 0;
  int kiso = 0;
  int notes = 0;
  double length = 0;
};

struct KabeInput {
  // Whether the palette's typed numbers read; the first that does not is
  // refused with its field named, and no wall is entered.
  std::function<bool(UserInterface&)> typedNumbersRead;
  // Copies the palette's controls into the attributes of a new wall.
  std::function<void(KabeRec&)> readPalette;
  // Shows the edit dialog on the block; its buttons set the outcome.
  std::function<void(KabeEditBlock&)> edit;
};

// Whether the wall (x1, y1)-(x2, y2) crosses or overlaps the wall
// (x3, y3)-(x4, y4), grid indices; walls meeting end to end, at a corner
// or in a T pass.
int GridSegmentsCross(const Document& d, int x1, int y1, int x2, int y2, int x3, int y3, int x4,
                      int y4);

// The input routine of mode 2. Returns 1 after a wall was added and after
// every handled edit, 0 when the input was ignored or refused.
int PlaceKabe(Document& d, UserInterface& ui, KabeInput& in, int x1, int y1, int x2, int y2);

// Whether the attributes `w` of the wall (x1, y1)-(x2, y2) in a retrofit
// plan use a diagnosis-only element that 現況 does not already have there.
bool UsesShindanSenyouForReinforcement(const Document& d, int storey, const KabeRec& w, int x1,
                                       int y1, int x2, int y2);

// Texts of the wall labels: the elements (facing, brace with W and *,
// mud wall, facing) and the joint class as the edit dialog shows it
// (class 0 included; empty outside the table).
std::u16string KabeElementLabel(const SpecTables& t, const KabeRec& k);
std::u16string KabeSetsuLabel(const Document& d, int setsuClass);

void DrawKabe(const Document& d, platform::Canvas& c, const SheetView& v);
void DrawKabeOtherStoreys(const Document& d, platform::Canvas& c, const SheetView& v);

}  // namespace vk
