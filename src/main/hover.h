// What the pointer does over the plan sheet without clicking: the element
// of the current input mode under it is highlighted and described in the
// status line, and while an element is being entered a rubber band follows
// it from the picked points.
//
// A move never repaints the sheet (a paint runs the whole calculation), so
// the highlight and the band are XOR overlay shapes. This unit only
// computes them: the sheet keeps the HoverMarks and the click state,
// calls HoverMove on every pointer move and HoverLeave when the pointer
// leaves, and at every paint draws HoverOverlay on top of the base image
// with DrawOverlay. Drawing an overlay twice restores every pixel, and
// because each paint draws the overlay of the current state, a highlight
// or band that moves or ends leaves nothing behind: the sheet only has to
// update the bounds of the old and the new overlay (OverlayBounds).
//
// Plan, storey, input mode, area shape and scale are read from the
// document's view; everything else the sheet owns comes in HoverInput.
// No Qt here.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/document.h"
#include "platform/canvas.h"

namespace vk {

// One XOR shape with its pen and brush.
struct OverlayShape {
  enum class Kind : uint8_t {
    Line,       // pts[0] to pts[1]
    Rectangle,  // corners pts[0], pts[1]; filled with the brush
    Polygon,    // n corners, filled with the brush
    Polyline,   // n points, not filled
  };
  Kind kind = Kind::Line;
  int n = 0;
  std::array<platform::Point, 5> pts{};
  platform::Pen pen;
  platform::Brush brush;
  bool operator==(const OverlayShape&) const = default;
};
using Overlay = std::vector<OverlayShape>;

// HoverMarks::state.
enum HoverStateValue : int {
  HoverNone = 0,
  HoverShown = 1,       // an element, a horizontal grid strip or a horizontal grid line
  HoverAfterClick = 2,  // the sheet was repainted by a click: the next move only clears this
  HoverShownTri = 3,    // a triangle, a vertical grid strip or a vertical grid line
};

// The hover state the sheet keeps between moves. `state`, `index` and
// `indexTri` tell a right click which element to re-enter.
struct HoverMarks {
  int state = HoverNone;
  int index = 0;     // element found in its table of the plan and storey shown; the count when none
  int indexTri = 0;  // the same for the triangles of the area modes
  // [0], [1] centre of a column square; [2]..[5] the ends of a line or two
  // opposite corners (a vertical strip keeps its edges in [2] and [4], a
  // horizontal one in [3] and [5]; a vertical grid line its x in [2], a
  // horizontal one its y in [3]); [6], [7] a triangle's third corner.
  std::array<int, 8> pixels{};
  // The highlight as drawn, and the sheet scale it was drawn at.
  Overlay highlight;
  int highlightScale = 0;
};

struct HoverInput {
  int x = 0, y = 0;  // pointer, in sheet pixels
  int sheetWidth = 0, sheetHeight = 0;
  // Grid-mode sub-mode: 0 X 追加, 1 X 変更, 2 Y 追加, 3 Y 変更, 4 削除・通り芯変更.
  int subMode = 0;
  int clickCount = 0;
  std::array<int, 6> clickPixels{};  // first, second and third picked point
  HoverMarks marks;
  // Hardware symbols of the joint-hardware rows as the column dialogs last
  // listed them; null: the symbols the program starts with.
  const char16_t (*setsuSymbols)[8] = nullptr;
};

struct HoverOutput {
  HoverMarks marks;
  std::array<int, 6> clickPixels{};
  // The new status text (UTF-8), or nothing when the line keeps its text.
  std::optional<std::string> status;
  // The overlay of the new state (as HoverOverlay gives it).
  Overlay overlay;
};

// One pointer move over the sheet.
HoverOutput HoverMove(const Document& d, const HoverInput& in);
// The pointer left the sheet: the highlight goes; the status text and any
// rubber band stay.
HoverMarks HoverLeave(const Document& d, const HoverInput& in);
// The shapes that belong on the sheet now: the highlight (when drawn at
// the current scale) and the rubber band of the picked points.
Overlay HoverOverlay(const Document& d, const HoverInput& in);

// Draws the shapes with their own pens and brushes; the canvas keeps its
// pen and brush.
void DrawOverlay(platform::Canvas& canvas, const Overlay& overlay);
// The pixels the shapes can touch, wide pens included; empty for none.
platform::Rect OverlayBounds(const Overlay& overlay);

// ---- Grid helpers shared with the sheet's mouse input -----------------------

// The pixel of a position in metres: trunc(metres × scale), kept within
// ±2^29 so that products of pixel differences fit in 64 bits.
int SheetPixel(double metres, int scale);
// (The line a position snaps to is SnapToLine of main/sheet_input.h, the
// same for the pointer and the click.)
// The gap k between lines k - 1 and k that holds v strictly (1..198), else
// 199.
int GridCell(const double (&lines)[ToorishinnCountX], double v);

}  // namespace vk
