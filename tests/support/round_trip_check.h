// What every house that opens must keep, shared by the round-trip test and
// the house fuzz targets: saved, it opens again without a word of change,
// saving that gives the same bytes, holding the same in every field the
// file keeps (house_compare.h); and, checked by the round-trip test only,
// `vkcalc results` of plans 0..2 of the saved file equal those of the file
// it came from (computing and comparing every result of three plans twice
// costs the fuzz targets far more than the rest of an input).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../../tools/vkcalc/results_run.h"
#include "model/datafile.h"
#include "model/document.h"
#include "platform/ui.h"
#include "house_compare.h"

namespace vk::test {

namespace round_trip_detail {

inline std::string Shown(const nlohmann::json& a, const nlohmann::json& b) {
  return " (" + a.dump() + " / " + b.dump() + ")";
}

// Whether `a` and `b` agree as FirstDifference says; where they do not,
// `where` gets the path below them and the two values. No text is made
// for values that agree: the result dumps hold hundreds of thousands.
inline bool Agree(const nlohmann::json& a, const nlohmann::json& b, std::string& where) {
  if (a.is_number() && b.is_number()) {
    const double x = a.get<double>(), y = b.get<double>();
    if (x == y || (std::isnan(x) && std::isnan(y))) return true;
    const double diff = std::fabs(x - y);
    if (diff <= 1e-12 || diff <= 1e-9 * std::max(std::fabs(x), std::fabs(y))) return true;
    where = Shown(a, b);
    return false;
  }
  if (a.type() != b.type()) {
    where = Shown(a, b);
    return false;
  }
  if (a.is_object()) {
    if (a.size() != b.size()) {
      where = " (keys)";
      return false;
    }
    for (auto it = a.begin(); it != a.end(); ++it) {
      const auto other = b.find(it.key());
      if (other == b.end()) {
        where = "." + it.key() + " (missing)";
        return false;
      }
      if (!Agree(it.value(), *other, where)) {
        where = "." + it.key() + where;
        return false;
      }
    }
    return true;
  }
  if (a.is_array()) {
    if (a.size() != b.size()) {
      where = " (length)";
      return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!Agree(a[i], b[i], where)) {
        where = "[" + std::to_string(i) + "]" + where;
        return false;
      }
    return true;
  }
  if (a == b) return true;
  where = Shown(a, b);
  return false;
}

}  // namespace round_trip_detail

// The path of the first value of `a` that differs from `b` by more than
// 1e-9 relative (NaN equals NaN; a difference below 1e-12 counts as none),
// or an empty text.
inline std::string FirstDifference(const nlohmann::json& a, const nlohmann::json& b,
                                   const std::string& path = "") {
  std::string where;
  if (round_trip_detail::Agree(a, b, where)) return {};
  return path + where;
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

// The document this thread opens saved houses into, kept from check to
// check: opening resets it, and making and handing back tens of
// megabytes for every input is what the sanitizers' allocator is slowest
// at.
inline Document& ReopenedHouseDocument() {
  thread_local const std::unique_ptr<Document> reopened = NewDocument();
  return *reopened;
}

// For the house `first` and `saved`, what it saves to: the saved file
// opens in `again` (its house and results replaced) through the open
// command with no change told or marked, saves to the same bytes and holds the same as `first` in every
// field the file keeps. Returns an empty text when all held, else what
// broke.
inline std::string CheckSavedHouseOpensAsItWas(const Document& first,
                                               const std::vector<uint8_t>& saved, Document& again) {
  SilentUserInterface ui;
  // Opened where the first house is open, as the program opens it again:
  // opening keeps the settings a file does not hold (a part load stored as
  // 0 keeps the one in use), so `again` starts with the first house's, not
  // with those of whatever house it held before.
  again.settings = first.settings;
  if (!LoadHouseBytes(saved, "saved.tyc", again, ui)) return "the saved house does not open";
  if (again.view.DataModified != 0) return "the saved house opens changed";
  if (SaveDataFile(again) != saved) return "the saved house saves to other bytes";
  const std::string difference = FirstFileContentsDifference(first, again);
  if (!difference.empty()) return "the saved house holds another " + difference;
  return {};
}

// For a file that opens: opened, saved and opened again it loads with no
// change told and nothing marked modified, saves to the same bytes, holds
// the same in every field the file keeps, and with `withResults` computes
// the results of plans 0..2 (painted in turn, as `vkcalc results` paints
// each) that the file it came from computes. Returns an empty text when
// all held (or the file does not open: `opened` tells which), else what
// broke.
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
  if (std::string broke = CheckSavedHouseOpensAsItWas(*d, saved, *again); !broke.empty())
    return broke;
  if (!withResults) return {};
  vkcalc::FinishOpen(*d);
  vkcalc::FinishOpen(*again);
  for (int plan = 0; plan < PlanCount; ++plan) {
    const std::string diff = DifferenceOfResults(*d, *again, plan);
    if (!diff.empty()) return "plan " + std::to_string(plan) + ": the saved house computes " + diff;
  }
  return {};
}

}  // namespace vk::test
