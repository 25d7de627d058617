// What a painter needs to know besides the house: how metres become device
// units, where the drawing sits on the device and what is to be drawn.
// The plan sheet and the report plan figure call the same painters with
// two views. No Qt here.
#pragma once

#include <cmath>

#include "model/document.h"
#include "platform/canvas.h"

namespace vk {

struct SheetView {
  // Device units per metre: SheetScale on the sheet (53 at 1/75); a
  // report figure fits the used grid into its frame, so not whole there.
  double scale = 53;
  // The scale denominator last chosen (ScaleValue): the dimension chains
  // and the turning of their texts depend on it.
  int scaleValue = 75;
  // Added to every device position after truncation (0 on the sheet,
  // whose view scrolls by moving the painter instead).
  int offsetX = 0;
  int offsetY = 0;
  // The device area that will be seen; painters may skip what lies
  // outside. Empty = everything.
  platform::Rect clip;

  // Plan and storey drawn, the input mode (some painters draw only in
  // their own mode; -1 for a report figure) and the result set shown.
  int plan = 0;
  int storey = 0;
  int inputMode = -1;
  int snowCase = 0;
  // The labels a printed figure carries whatever the input mode: the
  // walls' numbers, element symbols and values, and the column numbers.
  bool wallLabels = false;
  bool columnNumbers = false;
  // Display switches, as the main window's check boxes set them.
  int showKaishuChuui = 1;
  int showOuka = 1;
  int showYouso = 1;
  int showKabeTairyoku = 1;
  int showTeigenchi = 1;
  int showHashiraN = 1;
  int showKaishu = 1;
  int showTakaiKabe = 1;

  // Set on a painter's second run in the same paint (the areas drawn again
  // over everything in their own mode), so what must be drawn once per
  // paint, such as XOR lines, is drawn once.
  bool repeat = false;

  // Size of the painters' symbols (SheetScale / 9 on the sheet).
  double SymbolSize() const { return scale / 9.0; }

  // Device position of a length in metres plus an offset in device units:
  // the sum truncated toward zero, then shifted.
  int X(double metres, double plus = 0) const { return Trunc(metres * scale + plus) + offsetX; }
  int Y(double metres, double plus = 0) const { return Trunc(metres * scale + plus) + offsetY; }

  // Whether the device rectangle (x1, y1)-(x2, y2) can be seen.
  bool Visible(int x1, int y1, int x2, int y2) const {
    if (clip.right <= clip.left || clip.bottom <= clip.top) return true;
    return x2 >= clip.left && x1 < clip.right && y2 >= clip.top && y1 < clip.bottom;
  }

  // Truncation toward zero, kept within int for values far off the sheet.
  static int Trunc(double v) {
    if (!(v == v)) return 0;
    if (v > 1e9) return 1000000000;
    if (v < -1e9) return -1000000000;
    return static_cast<int>(v);
  }
};

// The view of the plan sheet: the scale, the plan, storey, mode, snow
// case and display switches of the document's view state.
SheetView SheetViewOf(const Document& d, platform::Rect clip = {});

}  // namespace vk
