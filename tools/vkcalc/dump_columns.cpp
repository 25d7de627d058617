#include "dump.h"

namespace vkcalc {

void DumpColumns(const vk::Document& d, int plan, nlohmann::json& out) {}

}  // namespace vkcalc
