// The modified mark follows the house file: a dialog or command that may
// change the house runs through MarkIfFileChanges, which marks the house
// modified exactly when what its file would hold differs afterwards. One
// that changes nothing, or only what the file does not hold, leaves the
// mark as it was.
#pragma once

#include <utility>

#include "model/datafile.h"
#include "model/document.h"

namespace vk {

// Runs `change` and sets DataModified when the house file's bytes differ
// afterwards. Returns whether they did.
template <typename F>
bool MarkIfFileChanges(Document& d, F&& change) {
  const std::vector<uint8_t> before = SaveDataFile(d);
  std::forward<F>(change)();
  if (SaveDataFile(d) == before) return false;
  d.view.DataModified = 1;
  return true;
}

}  // namespace vk
