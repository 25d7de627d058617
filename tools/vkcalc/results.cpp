#include <cstdio>

#include "commands.h"

namespace vkcalc {

int CmdResults(const Args&) {
  std::fprintf(stderr, "vkcalc results: not available in this build\n");
  return 2;
}

}  // namespace vkcalc
