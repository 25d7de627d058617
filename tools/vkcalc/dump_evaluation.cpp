#include "dump.h"

namespace vkcalc {

void DumpEvaluation(const vk::Document& d, int plan, nlohmann::json& out) {}

}  // namespace vkcalc
