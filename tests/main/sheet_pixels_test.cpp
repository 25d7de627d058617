// The plan sheet drawn with the raster canvas's shortcuts (shapes off the
// image skipped, repeated shapes copied from kept pixels) is the sheet
// drawn shape by shape, pixel for pixel: whole houses at a few scales,
// plans, input modes and scroll positions, the kept pixels made at one
// position and used at the others.
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "calc/chain.h"
#include "elements/sheet_view.h"
#include "main/sheet.h"
#include "platform/qt_canvas.h"
#include "platform/ui.h"
#include "support/sample_houses.h"

namespace vk {
namespace {

struct ShortcutsOff {
  ShortcutsOff() { platform::SetQtCanvasShortcuts(false); }
  ~ShortcutsOff() { platform::SetQtCanvasShortcuts(true); }
};

// The part `area` of the sheet as a paint draws it.
QImage Draw(const Document& d, const QRect& area) {
  QImage image(area.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.translate(-area.x(), -area.y());
  platform::QtCanvas c(p);
  DrawPlanSheet(d, c, SheetViewOf(d, {area.left(), area.top(), area.right() + 1, area.bottom() + 1}),
                DefaultSheetPainters());
  return image;
}

int Differing(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

struct View {
  int plan, scaleValue, inputMode;
  // The area's top-left from the building's centre, and its size.
  int dx, dy, width, height;
};

void ExpectSamePixels(Document& d, const View& v) {
  SCOPED_TRACE(testing::Message() << "plan " << v.plan << " 1/" << v.scaleValue << " mode "
                                  << v.inputMode << " at " << v.dx << "," << v.dy);
  d.view.PlanMode = v.plan;
  d.view.ScaleValue = v.scaleValue;
  d.view.SheetScale = 4000 / v.scaleValue;
  d.view.InputMode = v.inputMode;
  SilentUserInterface ui;
  RunSheetPaintCalculation(d, ui);
  const int* r = d.grid.ToorishinnRange;
  const int s = d.view.SheetScale;
  const int cx = static_cast<int>((d.model.ToorishinnX[r[0]] + d.model.ToorishinnX[r[1]]) / 2 * s);
  const int cy = static_cast<int>((d.model.ToorishinnY[r[2]] + d.model.ToorishinnY[r[3]]) / 2 * s);
  const QRect area(cx + v.dx, cy + v.dy, v.width, v.height);
  QImage plain;
  {
    ShortcutsOff off;
    plain = Draw(d, area);
  }
  // Twice: the first keeps what the second copies.
  const QImage first = Draw(d, area);
  const QImage second = Draw(d, area);
  EXPECT_EQ(Differing(plain, first), 0);
  EXPECT_EQ(Differing(plain, second), 0);
  // Something was drawn besides the paper.
  int inked = 0;
  for (int y = 0; y < plain.height(); y += 3)
    for (int x = 0; x < plain.width(); x += 3) inked += plain.pixel(x, y) != qRgb(255, 255, 255);
  EXPECT_GT(inked, plain.width() * plain.height() / 9 / 10);
}

TEST(SheetPixels, CapacityHouseWithShortcutsAsShapeByShape) {
  auto d = NewDocument();
  test::BuildCapacityHouse(*d);
  const View views[] = {
      {0, 75, 2, -800, -500, 1600, 1000},  // the benchmark's view
      {2, 75, 2, -613, -377, 900, 700},    // another plan, shifted by odd amounts
      {0, 150, 3, -301, -199, 700, 500},   // areas mode, smaller scale
      {0, 30, 6, -1250, -905, 800, 600},   // foundations mode, larger scale
  };
  for (const View& v : views) ExpectSamePixels(*d, v);
}

TEST(SheetPixels, TypicalHouseWithShortcutsAsShapeByShape) {
  auto d = NewDocument();
  test::BuildTwoStoreyHouse(*d);
  // The building's edge and the grid bubbles cut by the image's border.
  const View views[] = {
      {0, 75, 2, -400, -300, 800, 600}, {1, 75, 1, -437, -251, 600, 500},
      {0, 30, 3, -517, -409, 900, 700}, {0, 100, 6, -155, -122, 500, 400},
      {1, 50, 9, -90, 37, 400, 300},
  };
  for (const View& v : views) ExpectSamePixels(*d, v);
}

}  // namespace
}  // namespace vk
