#include "calc/chain.h"
#include "calc/kabe_props.h"
#include "calc/rigidity.h"

namespace vk {

// Per-wall strength and stiffness first, then the storey sums, centre of
// rigidity, eccentricity, line demands, stiffness ratio and the column
// terms of the traditional method.
void CalcGoushinHenshin(Document& d) {
  CalcKabeProps(d);
  CalcStoreyRigidity(d);
}

}  // namespace vk
