#include "calc/chain.h"

namespace vk {

void MarkKaishuKabe(Document& d) {}

}  // namespace vk
