// Wall and gable-end weights and the building-standard seismic
// distribution (W, αi, T, Rt, Ai, Ci, Qr) of the required-strength method
// 建築基準法に準拠.
#pragma once

#include "model/document.h"

namespace vk {

// The per-wall step calls this at its end: with the building-standard
// method it computes the required strength of the plan shown from the
// roof and floor weights of this run and the walls just computed, so that
// the line demands of the same run read the final value. It leaves the
// storey weights and the centre of gravity to the wall-weight step, except
// where the load step leaves the centre of gravity to it. No message.
void PrepareKijunHouQr(Document& d);

}  // namespace vk
