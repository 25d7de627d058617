#include "dump.h"

namespace vkcalc {

void DumpLoads(const vk::Document& d, int plan, nlohmann::json& out) {}

}  // namespace vkcalc
