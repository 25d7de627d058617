#include "calc/chain.h"

namespace vk {

void CalcHashiraHikinuki(Document& d) {}

}  // namespace vk
