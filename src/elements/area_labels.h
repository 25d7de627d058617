// Where a printed figure sets the numbers of its areas (roof and floor
// areas, floor boards). Each label stands at its area's centre, as large as
// the area allows and no smaller than the figure's legible cell (the added
// load too). Only where the centre would hide it (no size down to that cell
// fits there, the label of another area already stands there, or the side
// of another area runs through it there) is it set apart, in this order:
// its load broken after the number at the centre; elsewhere in its area, as
// near the centre as it fits; beside the area, near it, with a short leader
// into it; wherever the figure has room outside every area, with a leader
// into it over the areas between. Every corner of a label's box is
// measured against every side of the area, so a label keeps inside a
// triangle as well as a rectangle; no label is set over an area's side,
// another label or a leader, and no leader over a label.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "elements/sheet_view.h"
#include "platform/canvas.h"

namespace vk {

// One area's label: its number and, for a roof or floor area that carries
// an added load, the load's line below it.
struct LabelledArea {
  std::vector<platform::Point> outline;  // the corners of the (convex) area, in order
  platform::Point centre;
  std::string number;
  std::string load;  // empty: none
};

// A layer's labels at their full size: the number's cell and how far its
// top stands above the centre, the load's cell and how far its top stands
// below the centre, and the width of the areas' outline pen.
struct AreaLabelStyle {
  SheetView::Cell number;
  double raise = 0;
  SheetView::Cell load;
  double drop = 0;
  int penWidth = 1;
};

struct PlacedText {
  int x = 0, y = 0;
  SheetView::Cell cell;
  std::string text;
};
// The texts of one label as drawn: the number, then its load in one line
// or two. A label set outside its area has a leader from its box into the
// area, `leaderWidth` device units wide.
struct PlacedAreaLabel {
  std::vector<PlacedText> texts;
  bool beside = false;
  platform::Point leaderFrom, leaderTo;
  int leaderWidth = 1;
};

// The labels of a layer of areas, in the order given (an earlier label
// keeps the centre that a later one would share). Sizes are measured with
// the canvas's text widths; the canvas's font is left as it was.
std::vector<PlacedAreaLabel> LayOutAreaLabels(platform::Canvas& c, const SheetView& v,
                                              const AreaLabelStyle& style,
                                              const std::vector<LabelledArea>& areas);

// Draws a placed label's texts (the number's font stays set) and, for a
// label set outside its area, its leader in a black line first.
void DrawPlacedAreaLabel(platform::Canvas& c, const PlacedAreaLabel& label);

// A box in device units, not truncated.
struct LabelBox {
  double left = 0, top = 0, right = 0, bottom = 0;
};
// Whether every corner of `box` lies inside the convex polygon at least
// `clear` device units from each of its sides (measured square to the
// side). A polygon without area holds nothing.
bool BoxInsidePolygon(const LabelBox& box, std::span<const platform::Point> polygon, double clear);
// Whether the segment a-b passes through the inside of `box`.
bool SegmentCrossesBox(platform::Point a, platform::Point b, const LabelBox& box);

}  // namespace vk
