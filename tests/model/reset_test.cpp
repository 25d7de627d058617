#include <gtest/gtest.h>

#include "model/document.h"

namespace vk {
namespace {

TEST(ResetDocument, NewDocumentPutsGridOnModule) {
  auto d = NewDocument();
  EXPECT_DOUBLE_EQ(d->model.ToorishinnX[10], 9.1);
  EXPECT_EQ(d->model.TopStorey[2], 1);
  EXPECT_EQ(d->view.UndoMarks[14], -1);
}

}  // namespace
}  // namespace vk
