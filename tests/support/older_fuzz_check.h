// What every input to the readers of the older data-file layouts must
// satisfy, shared by their fuzz targets and the test that replays their
// corpora: reading never crashes; a refused file leaves the house as it
// was; a "yt8" file of another extension is refused; a house read from a
// file, saved as a current-layout file, opens again as it was
// (round_trip_check.h).
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/datafile.h"
#include "model/house_ranges.h"
#include "model/datafile_older.h"
#include "kept_house.h"
#include "platform/ui.h"
#include "round_trip_check.h"

namespace vk::test {

struct OlderLayoutReader {
  const char* name;   // fuzz target (<name>_fuzz) and corpus folder
  const char* magic;  // the magic the open command reads it by
  const char* file;   // a file name whose extension the open command accepts
  LayoutSizeCheck check;
  bool (*load)(Document&, std::span<const uint8_t>, UserInterface&);
};

inline constexpr OlderLayoutReader kOlderLayoutReaders[] = {
    {"ytb", "ytb", "input.tyc", CheckDataFileYtbSize, LoadDataFileYtb},
    {"yta", "yta", "input.tyc", CheckDataFileYtaSize, LoadDataFileYta},
    {"ty0", "yt8", "input.TY0", CheckDataFile2004ShindanSize, LoadDataFile2004Shindan},
    {"ty2", "yt8", "input.ty2", CheckDataFile2004KaishuSize, LoadDataFile2004Kaishu},
};

inline const OlderLayoutReader& OlderLayoutReaderNamed(std::string_view name) {
  for (const OlderLayoutReader& r : kOlderLayoutReaders)
    if (name == r.name) return r;
  std::abort();
}

// Returns an empty text when the input kept every promise, else what it
// broke. `doc` is the house in memory; it is loaded into as the program
// would. The input is a whole file: its first four bytes are the magic.
// `kept`, when given, holds what was kept of `doc` and is kept so when
// every promise was kept (see CheckDataFileInput).
inline std::string CheckOlderLayoutInput(std::span<const uint8_t> input, Document& doc,
                                         const OlderLayoutReader& reader,
                                         KeptHouse* kept = nullptr) {
  SilentUserInterface ui;
  const auto body = input.subspan(input.size() < 4 ? input.size() : 4);
  KeptHouse own;
  if (kept == nullptr) {
    own.Take(doc);
    kept = &own;
  }
  const bool magic = input.size() >= 4 && std::memcmp(input.data(), reader.magic, 3) == 0;

  // Through the open command, where it refuses the file before the reset
  // (which is slow under the sanitizers): a file too short for its counts,
  // and a "yt8" file of neither 2004 extension.
  if (magic && reader.check(body) != LoadFault::None) {
    if (LoadHouseBytes(input, reader.file, doc, ui)) return "a file too short for its counts loads";
    if (!kept->memory.SameAs(doc)) return "a refused file changed the house (whole file)";
  }
  if (magic && std::strcmp(reader.magic, kMagicYt8) == 0) {
    if (LoadHouseBytes(input, "input.tyc", doc, ui))
      return "a 2004 file of another extension loads";
    if (!kept->memory.SameAs(doc)) return "a 2004 file of another extension changed the house";
  }

  // The body through the layout's reader.
  if (!reader.load(doc, body, ui)) {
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
