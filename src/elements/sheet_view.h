// What a painter needs to know besides the house: how metres become device
// units, where the drawing sits on the device and what is to be drawn.
// The plan sheet and the report plan figure call the same painters with
// two views. No Qt here.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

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
  // Which labels the painters write. The sheet writes the labels of the
  // input mode and display switches; a printed figure writes its own set
  // whatever the input mode.
  enum class WallLabels : uint8_t {
    InWallMode,  // the sheet: in wall mode, the upper label by ShowYouso
    Strength,    // number, element symbols and reduced strength
    Stiffness,   // number, element symbols and reduced stiffness x length
  };
  enum class ColumnLabels : uint8_t {
    InColumnModes,   // the sheet: class symbols in column and wall mode
    Hardware,        // the figure: the hardware's class under every column
    HardwareIfShown, // the same while the N values are shown
  };
  enum class AreaLabels : uint8_t {
    InAreaMode,  // the sheet: outlines, diagonals and kind names in area mode
    None,        // fills only
    Numbered,    // outlines, diagonals and "n(code)" with the added load
  };
  WallLabels wallLabels = WallLabels::InWallMode;
  ColumnLabels columnLabels = ColumnLabels::InColumnModes;
  AreaLabels areaLabels = AreaLabels::InAreaMode;
  // Foundations: the sheet draws the entered ones, labelled with their
  // class name in foundation mode; a printed figure draws those under the
  // bearing walls too, each class under the walls before the entered
  // ones, the entered in the colours after the wall ones, labelled "K1".."K3".
  enum class KisoLabels : uint8_t { InKisoMode, Classes, None };
  KisoLabels kisoLabels = KisoLabels::InKisoMode;
  bool kisoUnderWalls = false;
  bool kisoEntered = true;
  int kisoEnteredColour = 0;  // KisoColors entry of class 0 entered
  // The centre of rigidity even where it is (0, 0) (the centre-of-rigidity
  // figure, where walls without bearing values put it there).
  bool rigidityAlways = false;
  // Column numbers whatever the input mode.
  bool columnNumbers = false;
  // The four-division lines whenever the storey has areas, whatever the
  // method.
  bool quarterLinesAlways = false;
  // The main window's input mode, for what a figure prints only while the
  // window is in a mode (the columns' required classes).
  int windowMode = -1;

  // Sizes of the symbols and labels, in device units unless named. The
  // defaults are the sheet's pixel sizes; a report figure sets sizes in
  // its own unit (FigureSizes).
  struct Cell {
    int height = 12, width = 6;
    bool operator==(const Cell&) const = default;
  };
  struct Sizes {
    // Half a wall band and half a column square, metres (0: the sheet's
    // ninth of the scale).
    double bandHalf = 0;
    // Walls: label font; distance of the element symbols and of the
    // number beyond one and a half band halves.
    Cell wallFont{12, 6};
    double elementGap = 12, numberGap = 12;
    // Columns: label font, outline pen of a larger section, drop of the
    // hardware class below the required class (metres), offset of the
    // column number up and left of the square, and how many hardware
    // colours repeat (0: each row its own).
    Cell columnFont{8, 4};
    int sectionPenWidth = 3;
    double hardwareDrop = 0.2;
    double numberLeft = 16, numberUp = 12;
    int hardwareColourCycle = 0;
    // Texts: font, how far a horizontal text, the north mark's "北" and a
    // vertical text sit above or right of their point.
    Cell textFont{12, 6};
    double textRaise = 5, northRaise = 6, verticalShift = 7;
    // Free lines of kind 1.
    int thickLineWidth = 3;
    // Roof and floor areas: outline pen, label font and raise, added-load
    // font and its drop, four-division pen.
    int areaPenWidth = 2;
    Cell areaFont{10, 5};
    double areaLabelRaise = 5;
    Cell loadFont{10, 5};
    double loadDrop = 5;
    int quarterPenWidth = 3;
    // Floor boards: outline pen, label font and raise.
    int boardPenWidth = 2;
    Cell boardFont{18, 9};
    double boardLabelRaise = 9;
    // Foundations: reach of the band beside and beyond the segment
    // (metres), label font and the label's distance from the segment
    // towards its lower side in device units (negative: towards the upper).
    double kisoReach = 0;  // 0: two symbol sizes, the sheet's
    Cell kisoFont{12, 6};
    double kisoLabelOffset = 0;  // 0: 2.5 symbol sizes, the sheet's
    // The smallest cell height, in device units, to which an area's or a
    // floor board's label (its number and its load alike) shrinks to stay
    // inside its area (0: labels keep their size, as on the sheet).
    double labelFloor = 0;
    // The leader from a label set outside its area into the area.
    int leaderPenWidth = 1;
    // Centre marks: pen width, half the gravity cross, the mark's circle,
    // half the rigidity cross; the sheet's circles reach one unit further
    // right and down, and its 0.15 box is drawn solid one unit larger.
    int markPen = 3;
    double gravityCross = 7.1, markRadius = 7, rigidityCross = 10;
    bool sheetMarks = true;
  };
  Sizes sizes;
  // A report figure's unit (device units per figure millimetre); 0 on
  // the sheet.
  double unit = 0;
  // Where a figure may set an area's label that its area cannot hold
  // beside the area (its frame, clear of the grid's names); empty:
  // nowhere.
  platform::Rect labelBounds;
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
  // Half a wall band and half a column square in device units.
  double BandHalf() const { return sizes.bandHalf > 0 ? sizes.bandHalf * scale : scale / 9.0; }
  bool Figure() const { return unit > 0; }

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

// The sizes of a report figure of unit `unit` (device units per figure
// millimetre) on a page of `pageScale` device units per millimetre.
SheetView::Sizes FigureSizes(double unit, double pageScale);

// A font of the gothic face with the cell of the view.
platform::Font CellFont(SheetView::Cell cell, int escapement = 0,
                        platform::Color color = platform::kBlack);

}  // namespace vk
