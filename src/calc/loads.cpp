#include "calc/chain.h"

namespace vk {

void CalcHitsuyouTairyoku(Document& d, UserInterface& ui) {}

}  // namespace vk
