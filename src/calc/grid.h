// What the plan sheet derives from the grid at every paint, without the
// drawing: the used extents, the line names, the origin lines of the
// calculation coordinates and the close-pair warning.
#pragma once

#include <string>

#include "model/document.h"
#include "platform/ui.h"

namespace vk {

// Scans for adjacent lines closer than 0.1 m (LinesTooClose; the last pair
// in ClosePairIndex) and rebuilds ToorishinnRange, ToorishinnRangeKabe and
// StoreyRange from the columns, walls, roof/floor areas and foundations of
// plans 0..2.
void CheckToorishinn(Document& d);

// The part of the grid drawing that the calculation and the reports read:
// scans for close pairs, clears every name and, when ToorishinnRange spans
// more than one line in both directions, names the lines of the extent and
// sets ToorishinnOriginX / ToorishinnOriginY to its first main X line from
// the left and its first main Y line from the bottom. Returns whether the
// extent was named (the sheet draws bubbles and dimensions only then).
bool UpdateToorishinnNames(Document& d);

// Text of the close-pair warning for the current ClosePairIndex and names
// (UTF-8), or empty when there is no close pair.
std::string ClosePairMessage(const Document& d);
inline constexpr const char* ClosePairCaption = "通り芯データの確認";

// The close-pair warning, the last step of the grid drawing: shown through
// `ui` when the extent was named, a close pair is pending and
// ClosePairWarn is 1, which it then clears.
void WarnClosePair(Document& d, UserInterface& ui);

// The grid half of a paint before the calculation, without the drawing:
// UpdateToorishinnNames, then WarnClosePair. CheckToorishinn must have run.
void DrawToorishinnNames(Document& d, UserInterface& ui);

}  // namespace vk
