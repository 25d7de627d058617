// The status-line texts that describe the element under the pointer, and
// the label tables they share with the painters. Texts are UTF-8. A value
// outside the ranges the input routines write shows as an empty word.
#pragma once

#include <string>

#include "model/document.h"

namespace vk {

// Grid mode: a strip between lines cell - 1 and cell (X lines when
// `xStrip`), under sub-mode 0..3.
std::string HoverTextGridStrip(const Document& d, bool xStrip, int subMode, int cell);
// Grid mode, sub-mode 4: grid line m (an X line when `xLine`).
std::string HoverTextGridLine(const Document& d, bool xLine, int m);

// Elements of the plan and storey shown, by index in their table.
std::string HoverTextHashira(const Document& d, int index, const char16_t (*setsuSymbols)[8]);
std::string HoverTextKabe(const Document& d, int index);
std::string HoverTextYukaRect(const Document& d, int index);
std::string HoverTextYukaTri(const Document& d, int index);
std::string HoverTextYukaShiyouRect(const Document& d, int index);
std::string HoverTextYukaShiyouTri(const Document& d, int index);
std::string HoverTextMoji(const Document& d, int index);
std::string HoverTextKiso(const Document& d, int index);
std::string HoverTextSen(const Document& d, int index);
std::string HoverTextYagiri(const Document& d, int index);

// Required hardware of a column's pull-out value v: the number of steps v
// exceeds, under the converted N-value method (`byForce`, kN) or the N
// values; 0..11.
int RequiredJointClass(double v, bool byForce);

}  // namespace vk
