// A sheet for the pointer tests: grid lines one metre apart at 1/75 (53
// pixels per metre, so line i lies at pixel 53 i and r = 10), lines named
// "x<i>" and "y<j>", and a HoverInput that carries its marks from move to
// move as the sheet does.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "main/hover.h"
#include "model/colors.h"
#include "model/text.h"
#include "support/calc_house.h"

namespace vk::test {

class HoverSheet : public ::testing::Test {
 protected:
  void SetUp() override {
    d = NewDocument();
    UseGrid(*d, 1.0);
    for (int i = 0; i < ToorishinnCountX; ++i) {
      CopyText(d->grid.ToorishinnNameX[i], U16FromUtf8(std::string("x").append(std::to_string(i))));
      CopyText(d->grid.ToorishinnNameY[i], U16FromUtf8(std::string("y").append(std::to_string(i))));
    }
    d->view.ScaleValue = 75;
    d->view.SheetScale = 53;
    in.sheetWidth = 199 * 53;
    in.sheetHeight = 199 * 53;
  }

  // Pixel of grid line i at 1/75.
  static int Px(int i) { return 53 * i; }

  void Mode(int mode) { d->view.InputMode = mode; }

  // One move; the marks and picked points carry over to the next.
  HoverOutput Move(int x, int y) {
    in.x = x;
    in.y = y;
    HoverOutput out = HoverMove(*d, in);
    in.marks = out.marks;
    in.clickPixels = out.clickPixels;
    return out;
  }

  std::string Status(int x, int y) {
    HoverOutput out = Move(x, y);
    EXPECT_TRUE(out.status.has_value());
    return out.status.value_or("<kept>");
  }

  std::unique_ptr<Document> d;
  HoverInput in;
};

}  // namespace vk::test
