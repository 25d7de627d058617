#include <cstdio>

#include "commands.h"

namespace vkcalc {

int CmdEval(const Args&) {
  std::fprintf(stderr, "vkcalc eval: not available in this build\n");
  return 2;
}

}  // namespace vkcalc
