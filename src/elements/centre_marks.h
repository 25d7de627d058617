// The centre marks of the storey shown: the centre of gravity, the centre
// of rigidity of the direction-blind load case (or of the four directional
// ones) and, around the centre of gravity, one rectangle per case of half
// sizes 0.15 times the elastic radii: a centre of rigidity inside its
// rectangle means an eccentricity ratio below 0.15.
#pragma once

#include "elements/sheet_view.h"
#include "model/document.h"
#include "platform/canvas.h"

namespace vk {

void DrawJushinGoushin(const Document& d, platform::Canvas& c, const SheetView& v);

}  // namespace vk
