#include "calc/chain.h"

namespace vk {

void UpdateToorishinnUse(Document& d) {}

}  // namespace vk
