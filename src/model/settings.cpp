#include "model/settings.h"

namespace vk {

int DeriveKisoClass(const Settings& s) { return 2; }

void CalcRekkaFactor(Settings& s) {}

}  // namespace vk
