// Editing the grid lines one at a time: inserting a line inside a cell,
// changing the spacing of a cell, deleting a line no element uses, and
// changing the module of the whole grid. Element records store grid
// indices, so an insert or delete renumbers every element point of the
// three plans and of the undo snapshots alike: undoing after a grid edit
// brings elements back on the lines they were drawn on. Grid edits take
// no undo step themselves.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/document.h"
#include "platform/ui.h"

namespace vk {

// Grid sub-modes of the grid input mode.
enum GridSubMode : int {
  GS_InsertX = 0,
  GS_ChangeX = 1,
  GS_InsertY = 2,
  GS_ChangeY = 3,
  GS_DeleteOrKind = 4,  // right click deletes a line, left click cycles its kind
};

// What the distance dialog is given and what it gives back.
struct AxisExchange {
  int subMode = 0;
  double AxisSpacing = 0;  // spacing of the picked cell
  double AxisValue = 0;    // preset, then the value entered (m)
  double ModuleSize = 0.91;
  // 0 cancelled, 1 "通り芯に設定" ticked, 2 neither ticked, 3 only "寸法表示"
  int AxisResult = 0;
};

// The fixed texts of the distance dialog for a sub-mode.
struct AxisDialogTexts {
  const char* caption;
  const char* memo1;
  const char* memo2;
  const char* memo3;
  const char* okButton;
  bool checksEnabled;  // the two check boxes (only when inserting)
};
AxisDialogTexts AxisDialogTextsOf(int subMode);
// The drop-down list of the value box: ten fractions of the module, ±.
std::vector<std::string> AxisValueList(double module);
// A value as the dialog shows it: five significant digits, shortest form.
std::string AxisNumberText(double v);
// The outcome of OK from the two check boxes.
int AxisResultOf(bool toorishinSet, bool showSize);
// The kind of an inserted line from the dialog's outcome (1, 2, 3).
int InsertedLineKind(int axisResult);

inline constexpr const char* kAxisCheckCaption = "入力値確認";
inline constexpr const char* kAxisZeroText = "入力値（＝０ or 空白）は無効です。";
inline constexpr const char* kAxisTooLargeText =
    "入力値が大きすぎです。\n\n入力値を直します　－－　はい\n\nこのまま入力する　－－　いいえ";
inline constexpr const char* kAxisBeyondSpacingText = "軸間距離より大きい入力値は無効です。";
inline constexpr const char* kAxisNegativeText = "マイナス値は入力出来ません。";
inline constexpr const char* kAxisTooSmallText =
    "入力値が小さすぎです。\n\n入力値を直します　－－　はい\n\nこのまま入力する　－－　いいえ";
inline constexpr const char* kAxisInUseCaption = "データ確認";
inline constexpr const char* kAxisInUseText = "データの在る軸は消去出来ません。";
// A line nothing is drawn on, but that an element 戻る can bring back lies
// on; and one that only 進む can bring an element back on.
inline constexpr const char* kAxisInUndoText =
    "「戻る」で元に戻せる要素がこの軸上に在るため、軸は消去出来ません。";
inline constexpr const char* kAxisInRedoText =
    "「進む」で元に戻せる要素がこの軸上に在るため、軸は消去出来ません。";
// An insert shifts every line behind it by one and drops the last line;
// an element on the last line would fall off the grid.
inline constexpr const char* kAxisLastLineInUseText =
    "最後の軸にデータが在るため軸を追加出来ません。";

// Applies one grid edit. Sub-modes 0..3 take the cells under the pointer
// (1..199; any other index is ignored) and ask `askAxis` for the value;
// sub-mode 4 deletes the X line xIndex and then the Y line yIndex (0..199;
// 200 or more for none). Returns 1 when applied, 0 when cancelled, refused
// or corrected by the user.
int EditToorishinn(Document& d, int subMode, int xIndex, int yIndex, UserInterface& ui,
                   const std::function<void(AxisExchange&)>& askAxis);

// Module change rules for the spacings that differ from the old module.
enum ModuleRule : int {
  MR_Direct = 0,        // every spacing becomes the new module
  MR_Proportional = 1,  // other spacings scale by new / old
  MR_Keep = 2,          // other spacings stay
};

inline constexpr const char* kModuleTooSmallText = "モジュール値は'0.600'以上にして下さい。";
inline constexpr const char* kModuleTooLargeText = "モジュール値は'1.820'以下にして下さい。";
// The module dialog's items and the text it shows for a module.
std::vector<std::string> ModuleItems();
std::string ModuleText(double module);

// Reads the new module from `text` (a leading number; the text ModuleText
// gives for the module is the module, unrounded) and rebuilds every line
// position from line 0 by `rule`; an out-of-range module is refused with
// its message, and the same module under a rule that keeps spacings
// changes nothing. Returns whether the grid changed.
bool ChangeModule(Model& m, std::string_view text, int rule, UserInterface& ui);

}  // namespace vk
