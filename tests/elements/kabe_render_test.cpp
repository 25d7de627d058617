// The wall painter on the raster backend: a small house with walls of
// every kind drawn at 1/30 and 1/100. The pictures go to the temporary
// folder to be looked at; the test checks a few pixels of them.
#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "elements/kabe.h"
#include "model/colors.h"
#include "platform/qt_canvas.h"
#include "support/calc_house.h"
#include "support/house.h"

namespace vk {
namespace {

void BuildHouse(Document& d) {
  test::UseGrid(d, 0.91);
  auto wall = [&](int x1, int y1, int x2, int y2, int opening, int fitting) -> KabeRec& {
    KabeRec& w = test::AddKabe(d, 0, 0, x1, y1, x2, y2);
    w.opening = opening;
    w.fitting = fitting;
    return w;
  };
  // Windows of every fitting along y = 1, doors along y = 4.
  for (int k = 0; k < 12; ++k) {
    wall(1 + 2 * k, 1, 3 + 2 * k, 1, 1, k);
    wall(1 + 2 * k, 4, 3 + 2 * k, 4, 2, k).flipSide = k % 2;
  }
  // Full openings and plain walls with bearing elements along y = 7.
  wall(1, 7, 3, 7, 3, 0);
  KabeRec& a = wall(3, 7, 5, 7, 0, 0);
  a.facingRowA = 3, a.facingRowB = 19, a.braceKind = 5, a.braceEnd = 3;
  KabeRec& b = wall(5, 7, 7, 7, 0, 0);
  b.braceKind = 6, b.braceCross = 1, b.mudRow = 4, b.deterioration = 0;
  KabeRec& c = wall(7, 7, 9, 7, 0, 0);
  c.braceKind = 9;
  KabeRec& e = wall(9, 7, 11, 7, 0, 0);
  e.braceKind = 10, e.deterioration = 1;
  KabeRec& u = wall(11, 7, 13, 7, 0, 0);
  u.braceKind = 1, u.mudRow = 1, u.facingRowA = 1, u.facingRowB = 1;
  // Vertical and sloping walls, a window with wing walls flipped inside out.
  KabeRec& v = wall(1, 1, 1, 7, 1, 5);
  v.wingStart = 0.91, v.wingEnd = 0.91, v.flipInOut = 1;
  wall(13, 7, 15, 9, 0, 0).braceKind = 4;
  wall(25, 1, 25, 4, 2, 9);
  // Walls of the storey above.
  test::AddKabe(d, 0, 1, 1, 9, 9, 9);
  d.results.KabeProp[0][1][0][0].TairyokuX = 4.0;
}

QImage Render(const Document& d, int scale) {
  SheetView v;
  v.scale = scale;
  v.inputMode = 2;
  v.showTeigenchi = 0;
  const int w = static_cast<int>(27 * 0.91 * scale), h = static_cast<int>(11 * 0.91 * scale);
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  platform::QtCanvas c(p);
  DrawKabeOtherStoreys(d, c, v);
  DrawKabe(d, c, v);
  p.end();
  return img;
}

TEST(KabeRender, EveryKindOfWallOnTheRasterAt30And100) {
  auto doc = test::MakeDocument();
  BuildHouse(*doc);
  for (int value : {30, 100}) {
    const int scale = 4000 / value;
    const QImage img = Render(*doc, scale);
    img.save(QDir::temp().filePath(QStringLiteral("walls_1_%1.png").arg(value)));
    // The band's fill inside the full opening at (1..3, 7) and the
    // mud-wall line of the wall at (5..7, 7).
    const double m = 0.91 * scale;
    const QColor band = img.pixelColor(static_cast<int>(2 * m) + 1,
                                       static_cast<int>(7 * m + scale / 9.0 / 2) + 1);
    EXPECT_EQ(qRgb(band.red(), band.green(), band.blue()), qRgb(0xe6, 0xff, 0xff)) << value;
    const QColor mud = img.pixelColor(static_cast<int>(6.5 * m) + 1, static_cast<int>(7 * m) + 1);
    EXPECT_EQ(qRgb(mud.red(), mud.green(), mud.blue()), qRgb(0x75, 0x4c, 0x24)) << value;
  }
}

}  // namespace
}  // namespace vk
