// The platform layer lies below everything: the model, the calculation and
// the windows stand on it, so nothing of it includes a header of theirs.
#include "support/include_scan.h"

namespace {

TEST(Layering, NothingOfThePlatformIncludesTheLayersAboveIt) {
  for (const char* above : {"model", "calc", "main", "elements", "settings", "reports"})
    EXPECT_GT(vk::test::ExpectNoIncludeOf({"platform"}, above), 20) << above;
}

}  // namespace
