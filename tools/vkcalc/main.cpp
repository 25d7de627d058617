// vkcalc: reads and checks house files from the command line.
//   vkcalc info FILE            layout and element counts as JSON
//   vkcalc resave IN OUT [--backup]
//                               rewrite IN in the current layout (with
//                               --backup as 上書き保存 saves: OUT kept as .BAK)
//   vkcalc results FILE [--plan N] [--runs N]
//                               run the calculation and print the results:
//                               of plan N computed alone right after
//                               opening (without the paint of the plan
//                               the file was saved showing), by default of
//                               the plan the file was saved showing
//   vkcalc eval CASES.json      evaluate the one-wall functions
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "commands.h"

int main(int argc, char** argv) {
  // A write past the file size limit fails (EFBIG) and resave says so,
  // the file it replaces kept and nothing left beside it, as the window's
  // save does, instead of the program ending on the spot.
  std::signal(SIGXFSZ, SIG_IGN);
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    std::fprintf(stderr, "usage: vkcalc info|resave|results|eval ...\n");
    return 2;
  }
  const std::string cmd = args.front();
  args.erase(args.begin());
  if (cmd == "info") return vkcalc::CmdInfo(args);
  if (cmd == "resave") return vkcalc::CmdResave(args);
  if (cmd == "results") return vkcalc::CmdResults(args);
  if (cmd == "eval") return vkcalc::CmdEval(args);
  std::fprintf(stderr, "vkcalc: unknown command %s\n", cmd.c_str());
  return 2;
}
