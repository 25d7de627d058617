// The building model lies below the calculation: the calculation reads the
// model, never the other way round, so nothing of the model includes a
// calculation header.
#include "support/include_scan.h"

namespace {

TEST(Layering, NothingOfTheModelIncludesTheCalculation) {
  EXPECT_GT(vk::test::ExpectNoIncludeOf({"model"}, "calc"), 30);
}

}  // namespace
