#include "calc/chain.h"

namespace vk {

void SortHashiraByNode(Document& d) {}
void UpdateNodeGrid(Document& d) {}
void SortKabeByLine(Document& d) {}

}  // namespace vk
