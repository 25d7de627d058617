// Highlights and bands drawn in XOR on the raster backend: drawn once they
// show, drawn again they leave no pixel behind; a sheet that paints the
// overlay of each new state over its base image shows exactly one shape.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "hover_fixture.h"
#include "main/hover.h"
#include "platform/qt_canvas.h"
#include "support/calc_house.h"
#include "support/house.h"

namespace vk::test {
namespace {

// A base with something in every pixel, as a painted sheet has.
QImage Base(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      img.setPixel(x, y, qRgb((x * 7) & 255, (y * 5) & 255, (x ^ y) & 255));
  return img;
}

void DrawOverlay(QImage& img, const Overlay& o) {
  QPainter painter(&img);
  platform::QtCanvas canvas(painter);
  DrawOverlay(canvas, o);
}

int DifferentPixels(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

class HoverXor : public HoverSheet {
 protected:
  void SetUp() override {
    HoverSheet::SetUp();
    in.sheetWidth = 480;
    in.sheetHeight = 400;
    AddHashira(*d, 0, 0, 4, 5);
    AddKabe(*d, 0, 0, 2, 3, 6, 3);
    AddYukaRect(*d, 0, 0, 1, 1, 3, 6, 0);
    AddYukaTri(*d, 0, 0, 5, 4, 8, 4, 5, 7, 0);
    MojiRec t{};
    t.x1 = 2, t.y1 = 6, t.x2 = 6, t.y2 = 7;
    d->model.Moji.Append(0, 0, t);
  }
};

TEST_F(HoverXor, EveryShapeDrawnTwiceLeavesTheImageAsItWas) {
  struct Case {
    int mode, subMode, x, y, clicks, tri;
  } cases[] = {
      {1, 0, 212, 265, 0, 0},  // column square
      {2, 0, 200, 161, 0, 0},  // wide line
      {3, 0, 100, 200, 0, 0},  // filled rectangle, wide pen
      {3, 0, 280, 230, 0, 0},  // filled triangle, wide pen
      {5, 0, 212, 344, 0, 0},  // text rectangle
      {0, 0, 175, 300, 0, 0},  // vertical strip
      {0, 3, 175, 300, 0, 0},  // horizontal strip
      {0, 4, 162, 300, 0, 0},  // grid line
      {2, 0, 400, 300, 1, 0},  // band: line
      {3, 0, 400, 300, 1, 0},  // band: rectangle
      {3, 0, 400, 300, 2, 1},  // band: triangle
      {5, 0, 400, 300, 1, 0},  // band: outline
  };
  const QImage base = Base(480, 400);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "mode " << c.mode << " sub " << c.subMode << " clicks " << c.clicks);
    Mode(c.mode);
    in.subMode = c.subMode;
    in.marks = {};
    in.clickCount = c.clicks;
    in.clickPixels = {53, 53, 159, 53, 159, 53};
    d->view.AreaShapeTri = c.tri;
    const Overlay o = Move(c.x, c.y).overlay;
    ASSERT_FALSE(o.empty());
    QImage img = base;
    DrawOverlay(img, o);
    const int changed = DifferentPixels(img, base);
    EXPECT_GT(changed, 10);
    // Every changed pixel lies within the bounds the sheet updates.
    const platform::Rect b = OverlayBounds(o);
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        if (img.pixel(x, y) == base.pixel(x, y)) continue;
        ASSERT_TRUE(x >= b.left && x < b.right && y >= b.top && y < b.bottom) << x << "," << y;
      }
    DrawOverlay(img, o);
    EXPECT_EQ(DifferentPixels(img, base), 0);
  }
}

TEST_F(HoverXor, ErasingTheOldHighlightAndDrawingTheNewShowsOnlyTheNew) {
  Mode(2);
  AddKabe(*d, 0, 0, 2, 5, 6, 5);
  const QImage base = Base(480, 400);
  const Overlay first = Move(200, 161).overlay;   // wall 0
  const Overlay second = Move(200, 267).overlay;  // wall 1
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(second.size(), 1u);
  QImage screen = base;
  DrawOverlay(screen, first);
  DrawOverlay(screen, first);   // erased
  DrawOverlay(screen, second);  // drawn
  QImage expected = base;
  DrawOverlay(expected, second);
  EXPECT_EQ(DifferentPixels(screen, expected), 0);
  // The pointer leaves: nothing remains.
  in.marks = HoverLeave(*d, in);
  DrawOverlay(screen, second);
  EXPECT_TRUE(HoverOverlay(*d, in).empty());
  EXPECT_EQ(DifferentPixels(screen, base), 0);
}

TEST_F(HoverXor, DrawingKeepsTheCanvasPenAndBrush) {
  Mode(2);
  QImage img = Base(100, 100);
  QPainter painter(&img);
  platform::QtCanvas canvas(painter);
  canvas.SetPen({0x123456, 2, platform::PenStyle::Dash, platform::PenMode::Copy});
  canvas.SetBrush({0x654321, platform::BrushStyle::Clear});
  DrawOverlay(canvas, Move(200, 161).overlay);
  EXPECT_EQ(canvas.pen().color, 0x123456);
  EXPECT_EQ(canvas.pen().mode, platform::PenMode::Copy);
  EXPECT_EQ(canvas.brush().style, platform::BrushStyle::Clear);
}

}  // namespace
}  // namespace vk::test
