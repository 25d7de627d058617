// Mouse input on the plan sheet without the widget: the pointer snapped to
// the grid, the clicks counted into points and handed with grid indices
// to the routine of the input mode, the grid mode's own clicks, and the
// display scale. No Qt here, so tests drive it directly.
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "model/document.h"

namespace vk {

// The click state of the sheet.
struct SheetInput {
  // Points already picked for the element being entered (0..2).
  int ClickCount = 0;
  // [0], [1]: snapped X and Y line of the pointer; [2], [3]: first picked
  // point; [4], [5]: second picked point.
  int ClickCells[6] = {};
  // Pixels of the first, second and third picked point (x, y each), for
  // the rubber band.
  int ClickPixels[6] = {};
  // The highlighted element as the last pointer move left it: 0 none, 1 a
  // rectangle-like element HoverIndex, 3 the triangle HoverIndexTri, 2 =
  // skip the next pointer move.
  int HoverState = 0;
  int HoverIndex = 0;
  int HoverIndexTri = 0;
  // Sub-mode of the grid palette: 0..3 insert or move lines at a strip, 4
  // delete lines or change their kind.
  int ToorishinnSubMode = 0;
};

// Input modes (InputMode).
enum InputModeId : int {
  IM_None = -1,
  IM_Toorishinn = 0,
  IM_Hashira = 1,
  IM_Kabe = 2,
  IM_Yuka = 3,
  IM_YukaShiyou = 4,
  IM_Moji = 5,
  IM_Kiso = 6,
  IM_Sen = 7,
  IM_Hari = 8,
  IM_Yagiri = 9,
};

// The routines that enter, edit or erase an element from picked points;
// given the points of an existing element they edit or erase it.
enum class InputRoutineId : int {
  Hashira,         // (x, y)
  Kabe,            // (x1, y1, x2, y2)
  YukaRect,        // (x1, y1, x2, y2)
  YukaTri,         // (x1, y1, x2, y2, x3, y3)
  YukaShiyouRect,  // (x1, y1, x2, y2)
  YukaShiyouTri,   // (x1, y1, x2, y2, x3, y3)
  Moji,
  Kiso,
  Sen,
  Yagiri,
  Count
};

// Grid indices of picked points: x1, y1, x2, y2, x3, y3 as far as used.
struct InputPoints {
  int count = 0;  // number of points
  int v[6] = {};
};

// Grid mode: gap and line numbers that name no strip or no line.
inline constexpr int kNoGap = 201;   // the pointer lies on a line or outside the lines
inline constexpr int kNoLine = 200;  // no line within the tolerance

// The routines the element units and the grid editor fill in. An empty
// slot enters nothing: its mode's clicks only pick points.
struct InputRoutines {
  std::array<std::function<void(const InputPoints&)>, static_cast<int>(InputRoutineId::Count)>
      routine;
  // Grid editing at gap numbers (sub-modes 0..3; the gap n is the strip
  // between lines n-1 and n, or kNoGap) or at line indices (sub-mode 4,
  // to delete; or kNoLine), X then Y.
  std::function<void(int i, int j)> editToorishinn;

  std::function<void(const InputPoints&)>& operator[](InputRoutineId id) {
    return routine[static_cast<int>(id)];
  }
  const std::function<void(const InputPoints&)>& operator[](InputRoutineId id) const {
    return routine[static_cast<int>(id)];
  }
};

// What each input mode enters: the routine its two-point (or one-point)
// element goes to, the routine of its triangle, and how many points are
// picked before the click that completes it.
struct InputModeRow {
  int mode;
  InputRoutineId element;   // Count = enters nothing
  InputRoutineId triangle;  // Count = no triangle
  int pointsBefore;         // 0: the click itself places the element
};
const InputModeRow* FindInputMode(int mode);

// The line a pointer at `metres` snaps to: among lines 1..199, the nearest
// by the midpoints between neighbours, a pointer exactly on a midpoint
// taking the lower line and a pointer left of the first midpoint line 1.
// Line 0 is never chosen.
int SnapToLine(const double (&lines)[ToorishinnCountX], double metres);

// Grid mode: 1 + the first k with lines[k] < metres < lines[k + 1], else
// kNoGap.
int GridGap(const double (&lines)[ToorishinnCountX], double metres);
// Grid mode, sub-mode 4: the first line within `tolerance` metres, else
// kNoLine.
int GridLineNear(const double (&lines)[ToorishinnCountX], double metres, double tolerance);

enum class MouseButton { Left, Right, Middle };

// What the sheet must do after a click.
enum class SheetRepaint {
  None,
  Redraw,       // the picture only (a picked point drops the highlight)
  Recalculate,  // a routine ran or the grid changed: recompute, then draw
};

// The mouse-up of the sheet at pixel (px, py): snaps, then takes one of
// three paths: a right click re-enters the highlighted element, a click in
// the grid mode edits the grid, a left or middle click picks a point or
// completes an element. The house is marked modified when the click
// changed what its file holds.
SheetRepaint SheetMouseUp(Document& d, SheetInput& in, const InputRoutines& routines, MouseButton button,
                  int px, int py);

// ---- Scale -----------------------------------------------------------------

inline constexpr int kScaleMin = 30;
inline constexpr int kScaleMax = 200;

// The scale denominator of the combo's text: the whole number it holds
// (full-width digits included, a fraction truncated), else 0.
int ScaleValueOfText(std::string_view utf8);
// Pixels per metre of a denominator (4000 / value in integers), or 0 when
// the value lies outside 30..200 and the drawing scale stays as it was.
int SheetScaleOf(int value);

// The scroll position after the sheet's scroll range changed from
// `oldRange` to `newRange`, keeping the view at the same fraction of the
// sheet; a sheet that did not scroll before (range 0 or less) is centred.
int RescaledScroll(int position, int oldRange, int newRange);

}  // namespace vk
