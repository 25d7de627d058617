// The drawing code the sheet and the report figures share, and everything
// else below the main window, includes nothing of the main window: the
// main window uses them, not the other way round.
#include "support/include_scan.h"

namespace {

TEST(Layering, NothingBelowTheMainWindowIncludesItsHeaders) {
  EXPECT_GT(vk::test::ExpectNoIncludeOf(
                {"model", "calc", "platform", "elements", "settings", "reports"}, "main"),
            100);
}

}  // namespace
