#include "calc/chain.h"

namespace vk {

void CalcGoushinHenshin(Document& d) {}

}  // namespace vk
