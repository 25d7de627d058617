/*
 * Runs the `results` command: it reads FILE and the --plan and --runs options, opens the house as
 * the window would, computes one plan through the paint's calculation and prints every result
 * array as JSON. FinishOpen runs after the reader and before RunAsPaint, and DumpAllResults reads
 * what that calculation left in the document. Without the file reader in the build, the command
 * only reports that and returns 2.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "commands.h"
#include "dump.h"
#include "results_run.h"
#include "calc/chain.h"
#include "calc/grid.h"
#include "model/settings.h"

#if __has_include("model/datafile.h")
#include "model/datafile.h"
// Defined only when the reader's header is present; CmdResults checks it to choose between
// computing and refusing.
#define VKCALC_READS_FILES 1
#endif

namespace vkcalc {

namespace {

// Messages go to standard error as "caption: text"; questions take their
// first answer.
class StderrUi : public vk::SilentUserInterface {
 public:
  vk::MsgAnswer Message(std::string_view caption, std::string_view text, vk::MsgIcon icon,
                        vk::MsgButtons buttons) override {
    std::cerr << caption << ": " << text << "\n";
    // Only the echo to standard error is added; the answer itself comes from the base class.
    return SilentUserInterface::Message(caption, text, icon, buttons);
  }
};

bool ParseInt(const std::string& s, int& out) {
  char* end = nullptr;
  const long v = std::strtol(s.c_str(), &end, 10);
  // Rejects an empty string, trailing text ("3x" leaves end on 'x') and values beyond ±1000000, so
  // the cast to int cannot overflow.
  if (s.empty() || *end != '\0' || v < -1000000 || v > 1000000) return false;
  out = static_cast<int>(v);
  return true;
}

int Usage() {
  std::fprintf(stderr,
               "usage: vkcalc results FILE [--plan N] [--runs N]\n"
               "  --plan N  plan N (0 現況, 1 改修案１, 2 改修案２) computed alone right after\n"
               "            opening, without the paint of the plan the file was saved\n"
               "            showing (vkreport computes as the window does); by default\n"
               "            the plan the file was saved showing\n"
               "  --runs N  the paint's calculation run N times\n");
  return 2;
}


}  // namespace

void FinishOpen(vk::Document& d) {
  d.view.ClosePairWarn = 1;
  vk::CheckToorishinn(d);
  vk::DeriveGaiyouValues(d.settings);
  d.view.GaiyouMustOk = 0;
}

void RunAsPaint(vk::Document& d, int plan, int runs, vk::UserInterface& ui) {
  vk::ShowPlan(d, plan);
  for (int i = 0; i < runs; ++i) vk::RunSheetPaintCalculation(d, ui);
}

nlohmann::json DumpAllResults(const vk::Document& d, int plan) {
  nlohmann::json out = nlohmann::json::object();
  DumpLoads(d, plan, out);
  DumpWalls(d, plan, out);
  DumpRigidity(d, plan, out);
  DumpEvaluation(d, plan, out);
  DumpColumns(d, plan, out);
  return out;
}

int CmdResults(const Args& args) {
  std::string path;
  int plan = -1;
  int runs = 1;
  // --plan and --runs take the next argument as their value; a second bare argument is a usage
  // error.
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--plan" || args[i] == "--runs") {
      int v = 0;
      if (i + 1 >= args.size() || !ParseInt(args[i + 1], v)) return Usage();
      if (args[i] == "--plan") {
        if (v < 0 || v >= vk::PlanCount) return Usage();
        plan = v;
      } else {
        if (v < 1) return Usage();
        runs = v;
      }
      ++i;
    } else if (path.empty()) {
      path = args[i];
    } else {
      return Usage();
    }
  }
  if (path.empty()) return Usage();

#ifdef VKCALC_READS_FILES
  auto doc = vk::NewDocument();
  StderrUi ui;
  // The reader tells the user why a file was refused.
  if (!vk::LoadHouseFile(std::filesystem::path(path), *doc, ui)) return 1;
  FinishOpen(*doc);
  if (plan < 0) {
    const int saved = doc->view.PlanMode;
    // A saved plan outside 0..PlanCount-1 (for example 5) falls back to plan 0.
    plan = saved >= 0 && saved < vk::PlanCount ? saved : 0;
  }
  RunAsPaint(*doc, plan, runs, ui);
  // The same plan number slices the dump, so it prints only the plan that was just computed.
  std::cout << DumpAllResults(*doc, plan).dump(1) << "\n";
  return 0;
#else
  (void)plan;
  (void)runs;
  std::fprintf(stderr, "vkcalc results: reading files is not available in this build\n");
  return 2;
#endif
}

}  // namespace vkcalc
