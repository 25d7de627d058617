#include "dump.h"

namespace vkcalc {

void DumpRigidity(const vk::Document& d, int plan, nlohmann::json& out) {}

}  // namespace vkcalc
