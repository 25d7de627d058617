// What every input to the data-file readers must satisfy, shared by the
// fuzz target and the test that replays its corpus: reading never
// crashes; a refused file leaves the house as it was; a file that loads
// saves to a file that loads back to the same bytes.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/datafile.h"
#include "model/ui_hooks.h"

namespace vk::test {

// Returns an empty text when the input kept every promise, else what it
// broke. `doc` is the house in memory; it is loaded into as the program
// would.
inline std::string CheckDataFileInput(std::span<const uint8_t> input, Document& doc) {
  SilentUserInterface ui;
  std::vector<uint8_t> before = SaveDataFile(doc);
  if (!LoadHouseBytes(input, "input.tyc", doc, ui) && SaveDataFile(doc) != before)
    return "a refused file changed the house (whole file)";

  // The same bytes as the body after a magic.
  before = SaveDataFile(doc);
  const auto body = input.subspan(input.size() < 4 ? input.size() : 4);
  if (!LoadDataFile(doc, body, ui)) {
    if (SaveDataFile(doc) != before) return "a refused file changed the house (body)";
    return {};
  }
  const std::vector<uint8_t> saved = SaveDataFile(doc);
  if (!LoadDataFile(doc, std::span<const uint8_t>(saved).subspan(kMagicSize), ui))
    return "a saved house does not load";
  if (SaveDataFile(doc) != saved) return "a saved house does not save to the same bytes";
  return {};
}

}  // namespace vk::test
