#include <cstdio>

#include "commands.h"

namespace vkcalc {

int CmdInfo(const Args&) {
  std::fprintf(stderr, "vkcalc info: not available in this build\n");
  return 2;
}

int CmdResave(const Args&) {
  std::fprintf(stderr, "vkcalc resave: not available in this build\n");
  return 2;
}

}  // namespace vkcalc
