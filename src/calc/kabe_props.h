// Per-wall strength and stiffness of the plan shown in the five wall
// cases: wall chains and zoning, base values, joint and foundation
// reduction, final values.
#pragma once

#include "model/document.h"

namespace vk {

void CalcKabeProps(Document& d);

}  // namespace vk
