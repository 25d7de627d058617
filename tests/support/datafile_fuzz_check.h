// What every input to the data-file readers must satisfy, shared by the
// fuzz target and the test that replays its corpus: reading never
// crashes; a refused file leaves the house as it was; a house that loads,
// saved, opens again as it was (round_trip_check.h); a file that loads
// holds no value outside what a house can hold (house_ranges.h).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "model/datafile.h"
#include "model/house_ranges.h"
#include "kept_house.h"
#include "platform/ui.h"
#include "round_trip_check.h"

namespace vk::test {

// Returns an empty text when the input kept every promise, else what it
// broke. `doc` is the house in memory; it is loaded into as the program
// would. `kept`, when given, holds what was kept of `doc` (KeptHouse::Take)
// and is kept so when every promise was kept: a fuzz target that changes
// its house only through these checks passes the same one each time and
// neither saves nor copies the house for an input that is refused. Each
// house is read from the input once and opened again once, in this
// thread's ReopenedHouseDocument.
inline std::string CheckDataFileInput(std::span<const uint8_t> input, Document& doc,
                                      KeptHouse* kept = nullptr) {
  SilentUserInterface ui;
  const auto body = input.subspan(input.size() < 4 ? input.size() : 4);
  KeptHouse own;
  if (kept == nullptr) {
    own.Take(doc);
    kept = &own;
  }
  // The whole file through the magic. A current-layout file that passes
  // the size check goes through the same reader as below, so it is left
  // to the body alone.
  const bool ytc = input.size() >= 4 && input[0] == 'y' && input[1] == 't' && input[2] == 'c';
  if (!ytc || CheckDataFileYtcSize(body) != LoadFault::None) {
    if (LoadHouseBytes(input, "input.tyc", doc, ui)) {
      std::vector<uint8_t> saved = SaveDataFile(doc);
      const std::string broke = CheckSavedHouseOpensAsItWas(doc, saved, ReopenedHouseDocument());
      if (!broke.empty()) return "round trip (whole file): " + broke;
      kept->saved = std::move(saved);
      kept->memory.Take(doc);
    } else if (!kept->memory.SameAs(doc)) {
      return "a refused file changed the house (whole file)";
    }
  }

  // The same bytes as the body after a magic.
  if (!LoadDataFile(doc, body, ui)) {
    if (!kept->memory.SameAs(doc)) return "a refused file changed the house (body)";
    return {};
  }
  // What loads holds only values a house can hold.
  if (std::string outside = FirstValueOutOfRange(doc); !outside.empty())
    return "a house with a value outside its range loads: " + outside;
  std::vector<uint8_t> saved = SaveDataFile(doc);
  const std::string broke = CheckSavedHouseOpensAsItWas(doc, saved, ReopenedHouseDocument());
  if (!broke.empty()) return "round trip: " + broke;
  kept->saved = std::move(saved);
  kept->memory.Take(doc);
  return {};
}

}  // namespace vk::test
