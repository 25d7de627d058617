// libFuzzer target for the reader of the "yta" house files. Build and
// run it with scripts/fuzz yta; the committed corpus under
// tests/fuzz/corpus/yta is replayed by the model tests.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "../support/chain_fuzz_check.h"
#include "../support/older_fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // One house for the whole run, as in the program: loads replace it.
  static vk::Document* doc = vk::NewDocument().release();
  static const vk::test::OlderLayoutReader& reader = vk::test::OlderLayoutReaderNamed("yta");
  static vk::test::KeptHouse kept = [] {
    vk::test::KeptHouse k;
    k.Take(*doc);
    return k;
  }();
  const std::span<const uint8_t> input(data, size);
  // A house the input loaded also opens again as it was once saved.
  const std::string broken = vk::test::CheckOlderLayoutInput(input, *doc, reader, &kept);
  if (!broken.empty()) {
    std::fprintf(stderr, "%s_fuzz: %s\n", reader.name, broken.c_str());
    std::abort();
  }
  // A house the input loaded goes through the whole calculation, once.
  const std::string nonFinite = vk::test::CheckChainOnNewHouse(*doc, kept);
  if (!nonFinite.empty()) {
    std::fprintf(stderr, "%s\n", nonFinite.c_str());
    std::abort();
  }
  return 0;
}
