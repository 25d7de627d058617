#include "model/spec_tables.h"

namespace vk {

void InitSpecTables(SpecTables& t) {}

int SujiRowOfBrace(int braceKind, int braceEnd) { return 0; }

}  // namespace vk
