#include "calc/chain.h"

namespace vk {

void EvaluateResults(Document& d) {}

}  // namespace vk
