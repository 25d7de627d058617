#include "calc/kabe_props.h"

namespace vk {

void CalcKabeProps(Document& d) {}

}  // namespace vk
