// The calculation chain over a house a fuzz target has read: every plan
// computed as a paint computes it, and every result the chain leaves (all
// that `vkcalc results` prints) must be a finite number.
#pragma once

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../../tools/vkcalc/results_run.h"
#include "kept_house.h"
#include "model/datafile.h"
#include "model/document.h"
#include "platform/ui.h"

namespace vk::test {

// The path of the first non-finite number in `j`, or an empty text.
inline std::string FirstNonFinite(const nlohmann::json& j, const std::string& path = "") {
  if (j.is_number_float()) return std::isfinite(j.get<double>()) ? std::string() : path;
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      std::string found = FirstNonFinite(it.value(), path + "." + it.key());
      if (!found.empty()) return found;
    }
  } else if (j.is_array()) {
    for (std::size_t i = 0; i < j.size(); ++i) {
      std::string found = FirstNonFinite(j[i], path + "[" + std::to_string(i) + "]");
      if (!found.empty()) return found;
    }
  }
  return {};
}

// Opens the house as the program does after reading it and runs the chain
// for each plan; returns an empty text, or where a result is not finite.
inline std::string CheckChainFinite(Document& d) {
  SilentUserInterface ui;
  vkcalc::FinishOpen(d);
  for (int plan = 0; plan < PlanCount; ++plan) {
    // The figures the readers let in are finite and the calculation has no
    // infinite or NaN constant, so only an operation that overflowed,
    // divided by zero or was invalid can leave a result that is not
    // finite. A run that raised none of these needs no look at every
    // result, which costs far more than the run.
    std::feclearexcept(FE_ALL_EXCEPT);
    vkcalc::RunAsPaint(d, plan, 1, ui);
    if (!std::fetestexcept(FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID)) continue;
    const std::string where = FirstNonFinite(vkcalc::DumpAllResults(d, plan));
    if (!where.empty()) return "plan " + std::to_string(plan) + ": " + where + " is not finite";
  }
  return {};
}

// CheckChainFinite once for each house a target reads: an input that was
// refused left the house as it was and is not computed again. `kept` is
// the target's KeptHouse of `d`, brought up to date after the run (opening
// the house may change what it saves and holds).
inline std::string CheckChainOnNewHouse(Document& d, KeptHouse& kept) {
  static std::vector<uint8_t> last;
  if (kept.saved == last) return {};
  std::string where = CheckChainFinite(d);
  kept.Take(d);
  last = kept.saved;
  return where;
}

}  // namespace vk::test
