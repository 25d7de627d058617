// What every house that opens must keep, shared by the round-trip test and
// the house fuzz targets: saved, it opens again without a word of change,
// saving that gives the same bytes, and `vkcalc results` of plans 0..2
// of the saved file equal those of the file it came from.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../../tools/vkcalc/results_run.h"
#include "model/datafile.h"
#include "model/document.h"
#include "platform/ui.h"

namespace vk::test {

// The path of the first value of `a` that differs from `b` by more than
// 1e-9 relative (NaN equals NaN; a difference below 1e-12 counts as none),
// or an empty text.
inline std::string FirstDifference(const nlohmann::json& a, const nlohmann::json& b,
                                   const std::string& path = "") {
  if (a.is_number() && b.is_number()) {
    const double x = a.get<double>(), y = b.get<double>();
    if (std::isnan(x) && std::isnan(y)) return {};
    if (x == y) return {};
    const double diff = std::fabs(x - y);
    if (diff <= 1e-12 || diff <= 1e-9 * std::max(std::fabs(x), std::fabs(y))) return {};
    return path + " (" + a.dump() + " / " + b.dump() + ")";
  }
  if (a.type() != b.type()) return path + " (" + a.dump() + " / " + b.dump() + ")";
  if (a.is_object()) {
    if (a.size() != b.size()) return path + " (keys)";
    for (auto it = a.begin(); it != a.end(); ++it) {
      if (!b.contains(it.key())) return path + "." + it.key() + " (missing)";
      std::string d = FirstDifference(it.value(), b.at(it.key()), path + "." + it.key());
      if (!d.empty()) return d;
    }
    return {};
  }
  if (a.is_array()) {
    if (a.size() != b.size()) return path + " (length)";
    for (std::size_t i = 0; i < a.size(); ++i) {
      std::string d = FirstDifference(a[i], b[i], path + "[" + std::to_string(i) + "]");
      if (!d.empty()) return d;
    }
    return {};
  }
  return a == b ? std::string() : path + " (" + a.dump() + " / " + b.dump() + ")";
}

// Paints plan `plan` of two houses just read (FinishOpen done) as `vkcalc
// results` does, and returns where their results differ by more than
// 1e-9 relative, or an empty text. Results that are the same bytes are
// not dumped: dumping every array costs far more than the paint.
inline std::string DifferenceOfResults(Document& a, Document& b, int plan) {
  SilentUserInterface ui;
  vkcalc::RunAsPaint(a, plan, 1, ui);
  vkcalc::RunAsPaint(b, plan, 1, ui);
  if (std::memcmp(&a.results, &b.results, sizeof a.results) == 0) return {};
  return FirstDifference(vkcalc::DumpAllResults(a, plan), vkcalc::DumpAllResults(b, plan));
}

// For a file that opens: opened, saved and opened again it loads with no
// change told and nothing marked modified, saves to the same bytes, and
// with `withResults` computes the results of plans 0..2 (painted in turn,
// as `vkcalc results` paints each) that the file it came from computes.
// Returns an empty text when all held (or the file does not open:
// `opened` tells which), else what broke.
inline std::string CheckHouseRoundTrip(std::span<const uint8_t> file,
                                       const std::filesystem::path& name, bool withResults = true,
                                       bool* opened = nullptr) {
  if (opened) *opened = false;
  SilentUserInterface ui;
  auto d = NewDocument();
  if (!LoadHouseBytes(file, name, *d, ui)) return {};
  const std::vector<uint8_t> saved = SaveDataFile(*d);
  if (opened) *opened = true;
  auto again = NewDocument();
  if (!LoadHouseBytes(saved, "saved.tyc", *again, ui)) return "the saved house does not open";
  if (again->view.DataModified != 0) return "the saved house opens changed";
  if (SaveDataFile(*again) != saved) return "the saved house saves to other bytes";
  if (!withResults) return {};
  vkcalc::FinishOpen(*d);
  vkcalc::FinishOpen(*again);
  for (int plan = 0; plan < PlanCount; ++plan) {
    const std::string diff = DifferenceOfResults(*d, *again, plan);
    if (!diff.empty()) return "plan " + std::to_string(plan) + ": the saved house computes " + diff;
  }
  return {};
}

// For a fuzz target, once per house an input loaded: the round trip of
// the input as the file `name` (the whole file, magic included). A body
// without a magic of its own is checked as a current-layout file.
inline std::string CheckRoundTripOfLoadedInput(std::span<const uint8_t> input,
                                               const std::filesystem::path& name,
                                               bool bodyOnly = false) {
  std::string broke;
  if (bodyOnly) {
    std::vector<uint8_t> file(kMagicYtc, kMagicYtc + kMagicSize);
    file.insert(file.end(), input.begin() + std::min<std::size_t>(input.size(), kMagicSize),
                input.end());
    broke = CheckHouseRoundTrip(file, "input.tyc");
  } else {
    broke = CheckHouseRoundTrip(input, name);
  }
  return broke.empty() ? broke : "round trip: " + broke;
}

}  // namespace vk::test
