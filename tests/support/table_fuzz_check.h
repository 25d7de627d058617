// What every input to the readers of the table files (.yd1 wall elements,
// .yd2 joint hardware) must satisfy, shared by their fuzz targets and the
// test that replays their corpora: reading never crashes; a refused file
// changes nothing and says why; a file that is read gives finite values
// and saves to a file that reads back to the same bytes.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "model/spec_tables.h"
#include "settings/yd1_file.h"
#include "settings/yd2_file.h"

namespace vk::test {

inline bool RowFinite(const YousoRec& r) {
  return std::isfinite(r.tairyoku) && std::isfinite(r.gousei) && std::isfinite(r.bairitsu);
}

// Returns an empty text when the input kept every promise, else what it
// broke.
inline std::string CheckYd1Input(std::span<const uint8_t> input) {
  static const std::unique_ptr<SpecTables> fresh = [] {
    auto t = std::make_unique<SpecTables>();
    InitSpecTables(*t);
    return t;
  }();
  auto floor = std::make_unique<SpecTables>(*fresh);
  YousoWork work{};
  CopyTablesToWork(*fresh, work);
  const YousoWork before = work;
  const YousoLocks open{true, true, true};
  std::string reason;
  if (ReadYd1(input, open, work, *floor, &reason) != Yd1Fault::None) {
    if (std::memcmp(&work, &before, sizeof work) != 0 ||
        std::memcmp(floor.get(), fresh.get(), sizeof *floor) != 0)
      return "a refused file changed the tables";
    if (reason.empty()) return "a refused file gives no reason";
    return {};
  }
  for (const YousoRec& r : work.Menzai)
    if (!RowFinite(r)) return "a value read is not finite";
  for (const YousoRec& r : work.Suji)
    if (!RowFinite(r)) return "a value read is not finite";
  for (const YousoRec& r : work.Tsuchi)
    if (!RowFinite(r)) return "a value read is not finite";
  for (double v : floor->YukaShiyouBai)
    if (!std::isfinite(v)) return "a value read is not finite";
  for (double v : floor->HiuchiBai)
    if (!std::isfinite(v)) return "a value read is not finite";
  const std::vector<uint8_t> saved = WriteYd1(work, *floor);
  YousoWork again = before;
  auto floorAgain = std::make_unique<SpecTables>(*fresh);
  if (ReadYd1(saved, open, again, *floorAgain) != Yd1Fault::None)
    return "a file read and saved does not read back";
  if (WriteYd1(again, *floorAgain) != saved) return "a file read and saved does not save the same";
  return {};
}

inline std::string CheckYd2Input(std::span<const uint8_t> input) {
  SpecTables t;
  InitSpecTables(t);
  SetsuRec before[SetsuRows];
  std::memcpy(before, t.SetsuTable, sizeof before);
  std::string reason;
  if (LoadSetsuFile(input, t.SetsuTable, &reason) != SetsuFileFault::None) {
    if (std::memcmp(before, t.SetsuTable, sizeof before) != 0)
      return "a refused file changed the table";
    if (reason.empty()) return "a refused file gives no reason";
    return {};
  }
  for (const SetsuRec& r : t.SetsuTable)
    if (!std::isfinite(r.Ta)) return "a value read is not finite";
  const std::vector<uint8_t> saved = SaveSetsuFile(t.SetsuTable);
  SpecTables again;
  InitSpecTables(again);
  if (LoadSetsuFile(saved, again.SetsuTable) != SetsuFileFault::None)
    return "a file read and saved does not read back";
  if (SaveSetsuFile(again.SetsuTable) != saved) return "a file read and saved does not save the same";
  return {};
}

}  // namespace vk::test
