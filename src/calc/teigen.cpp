#include "calc/chain.h"

namespace vk {

void CalcTeigenKeisuu(Document& d) {}

}  // namespace vk
