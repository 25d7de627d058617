// libFuzzer target for the reader of the joint-hardware files (.yd2). Build and
// run it with scripts/fuzz yd2; the committed corpus under
// tests/fuzz/corpus/yd2 is replayed by the settings tests.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "../support/table_fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string broken =
      vk::test::CheckYd2Input(std::span<const uint8_t>(data, size));
  if (!broken.empty()) {
    std::fprintf(stderr, "yd2_fuzz: %s\n", broken.c_str());
    std::abort();
  }
  return 0;
}
