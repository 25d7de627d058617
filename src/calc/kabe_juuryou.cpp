#include "calc/chain.h"

namespace vk {

void CalcKabeJuuryouAi(Document& d, UserInterface& ui) {}

}  // namespace vk
