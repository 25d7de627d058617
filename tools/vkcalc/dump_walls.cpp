#include "dump.h"

namespace vkcalc {

void DumpWalls(const vk::Document& d, int plan, nlohmann::json& out) {}

}  // namespace vkcalc
