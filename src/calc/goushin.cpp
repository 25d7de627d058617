#include "calc/chain.h"
#include "calc/kabe_props.h"

namespace vk {

void CalcGoushinHenshin(Document& d) { CalcKabeProps(d); }

}  // namespace vk
