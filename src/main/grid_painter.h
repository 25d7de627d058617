// The grid of the plan sheet: the 400 dotted lines, then the bubbles with
// the main lines' numbers, the extension lines and the dimension chains
// below and left of the building. Names and origins are derived before
// (UpdateToorishinnNames); these only draw.
#pragma once

#include "elements/sheet_view.h"
#include "model/document.h"
#include "platform/canvas.h"

namespace vk {

// Dotted lines, one per grid line, in the colour of its kind, across the
// view's clip (the whole grid when the clip is empty).
void DrawGridLines(const Document& d, platform::Canvas& c, const SheetView& v);

// Bubbles, extension lines and dimension chains of the lines of the used
// extent; nothing when the extent does not span two lines both ways.
// Dimension chains only at 1/100 and larger.
void DrawToorishinn(const Document& d, platform::Canvas& c, const SheetView& v);

}  // namespace vk
