// The canvas: the recorder keeps calls with their state, replays them
// scaled; the raster backend keeps the pixel rules painters rely on.
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "platform/qt_canvas.h"

namespace vk::platform {
namespace {

QImage White(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(Qt::white);
  return img;
}

bool IsWhite(const QImage& img, int x, int y) { return img.pixel(x, y) == qRgb(255, 255, 255); }

int NonWhite(const QImage& img) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += !IsWhite(img, x, y);
  return n;
}

TEST(Recording, KeepsEachCallWithItsState) {
  FixedPitchMetrics metrics;
  Recording rec(metrics);
  rec.SetPenColor(ColorRgb(255, 0, 0));
  rec.SetPenMode(PenMode::Xor);
  rec.Line(1, 2, 30, 40);
  rec.SetBrushStyle(BrushStyle::Clear);
  rec.SetBrushColor(ColorRgb(0, 0, 255));  // a colour makes the clear brush solid
  rec.Rectangle(0, 0, 10, 10);
  Font f;
  f.height = 16;
  f.width = 6;
  rec.SetFont(f);
  rec.TextOut(5, 6, std::string_view("Ｘ1"));

  ASSERT_EQ(rec.ops().size(), 3u);
  EXPECT_EQ(rec.ops()[0].shape, Shape::Line);
  EXPECT_EQ(rec.ops()[0].pts, (std::vector<Point>{{1, 2}, {30, 40}}));
  EXPECT_EQ(rec.ops()[0].pen.mode, PenMode::Xor);
  EXPECT_EQ(rec.ops()[1].brush.style, BrushStyle::Solid);
  EXPECT_EQ(rec.ops()[1].brush.color, 0xFF0000);
  EXPECT_EQ(rec.Texts(), std::vector<std::string>{"Ｘ1"});
  EXPECT_EQ(rec.PenPos(), (Point{30, 40}));
  // Width 6 per half-width character, 12 per full-width one.
  EXPECT_EQ(rec.TextWidth(std::string_view("Ｘ1")), 18);
}

TEST(Recording, ReplayScalesPointsFontsAndWidePens) {
  FixedPitchMetrics metrics;
  Recording page(metrics), preview(metrics);
  page.SetPenWidth(4);
  page.Line(10, 20, 110, 20);
  page.SetPenWidth(1);
  page.Rectangle(0, 0, 50, 30);
  Font f;
  f.height = 40;
  page.SetFont(f);
  page.TextOut(100, 200, std::string_view("A"));
  page.Replay(preview, 0.5, 3, 4);
  ASSERT_EQ(preview.ops().size(), 3u);
  EXPECT_EQ(preview.ops()[0].pts, (std::vector<Point>{{8, 14}, {58, 14}}));
  EXPECT_EQ(preview.ops()[0].pen.width, 2);
  EXPECT_EQ(preview.ops()[1].pen.width, 1);
  EXPECT_EQ(preview.ops()[2].font.height, 20);
  EXPECT_EQ(preview.ops()[2].pts[0], (Point{53, 104}));
}

TEST(QtCanvas, RectangleLeavesOutRightAndBottomEdge) {
  QImage img = White(20, 20);
  {
    QPainter p(&img);
    QtCanvas c(p);
    c.SetBrushStyle(BrushStyle::Clear);
    c.Rectangle(2, 3, 10, 8);
  }
  EXPECT_FALSE(IsWhite(img, 2, 3));
  EXPECT_FALSE(IsWhite(img, 9, 7));
  EXPECT_TRUE(IsWhite(img, 10, 7));
  EXPECT_TRUE(IsWhite(img, 9, 8));
  EXPECT_TRUE(IsWhite(img, 5, 5));  // clear brush: inside untouched
  // Outline of an 8 x 5 box.
  EXPECT_EQ(NonWhite(img), 2 * 8 + 2 * 3);
}

TEST(QtCanvas, LineToLeavesOutItsLastPixel) {
  QImage img = White(20, 20);
  {
    QPainter p(&img);
    QtCanvas c(p);
    c.Line(2, 5, 12, 5);
  }
  EXPECT_FALSE(IsWhite(img, 2, 5));
  EXPECT_FALSE(IsWhite(img, 11, 5));
  EXPECT_TRUE(IsWhite(img, 12, 5));
  EXPECT_EQ(NonWhite(img), 10);
}

TEST(QtCanvas, XorTwiceLeavesNoPixelBehind) {
  QImage img = White(60, 60);
  {
    QPainter p(&img);
    QtCanvas c(p);
    c.SetBrushColor(ColorRgb(200, 220, 10));
    c.Rectangle(5, 5, 40, 30);  // something under the highlight
  }
  const QImage before = img.copy();
  for (int pass = 0; pass < 2; ++pass) {
    QPainter p(&img);
    QtCanvas c(p);
    c.SetPenMode(PenMode::Xor);
    c.SetPenColor(ColorRgb(255, 255, 0));
    c.SetPenWidth(3);
    c.Line(0, 0, 59, 45);
    c.SetPenWidth(1);
    c.SetBrushStyle(BrushStyle::Clear);
    c.Rectangle(10, 10, 50, 50);
    const Point tri[] = {{3, 50}, {30, 20}, {55, 55}};
    c.Polyline(tri);
    if (pass == 0) {
      EXPECT_NE(img, before);
    }
  }
  EXPECT_EQ(img, before);
}

// Tall shapes are drawn in bands of rows on an image: exactly the pixels
// of one pass, for every shape, pen width and mode, and also under a
// shifted painter and a clip, as the sheet and the printed pages draw.
TEST(QtCanvas, TallShapesInBandsGiveTheSamePixels) {
  // 0: as drawn; 1: the painter shifted and clipped; 2: shifted far, as
  // the sheet's view of a part away from its origin.
  const auto picture = [](int bandRows, PenMode mode, int shifted) {
    SetQtCanvasBandRows(bandRows);
    QImage img(300, 420, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        img.setPixel(x, y, qRgb((x * 5) & 255, (y * 3) & 255, (x ^ y) & 255));
    QPainter p(&img);
    if (shifted == 1) {
      p.translate(-7, -130);
      p.setClipRect(QRect(20, 140, 250, 300));
    } else if (shifted == 2) {
      p.translate(-5000, -6000);
    }
    QtCanvas c(p);
    const int dx = shifted == 2 ? 5000 : 0, dy = shifted == 2 ? 6000 : 0;
    c.SetBrush({ColorRgb(0, 200, 120), BrushStyle::Solid});
    for (int width : {1, 2, 15}) {
      c.SetPen({ColorRgb(200, 40, 90), width, PenStyle::Solid, mode});
      c.Line(dx + 10 + width, dy + 5, dx + 30 + width, dy + 400);  // steep line
      c.Line(dx + 45, dy + 2, dx + 45, dy + 410);                  // vertical line
      c.Rectangle(dx + 60, dy + 10 + width, dx + 120, dy + 390);   // filled box
      c.Ellipse(dx + 130, dy + 20, dx + 200, dy + 380 - width);    // tall ellipse
      const Point tri[] = {{dx + 210, dy + 8}, {dx + 290, dy + 200 + width}, {dx + 220, dy + 410}};
      c.Polygon(tri);
      const Point zig[] = {{dx + 240, dy + 5}, {dx + 280, dy + 100}, {dx + 240, dy + 200},
                           {dx + 280, dy + 300}, {dx + 240, dy + 415}};
      c.Polyline(zig);
    }
    c.SetBrush({ColorRgb(0, 0, 255), BrushStyle::DiagCross});
    c.SetPen({kBlack, 1, PenStyle::Dash, mode});
    c.Rectangle(dx + 30, dy + 30, dx + 280, dy + 400);
    p.end();
    SetQtCanvasBandRows(24);
    return img;
  };
  for (PenMode mode : {PenMode::Copy, PenMode::Xor, PenMode::Mask})
    for (int shifted : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(mode) << " shifted " << shifted);
      const QImage whole = picture(0, mode, shifted);
      EXPECT_EQ(whole, picture(24, mode, shifted));
      EXPECT_EQ(whole, picture(5, mode, shifted));
      // The shapes landed on the image, shifted or not.
      int drawn = 0;
      for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x)
          drawn += whole.pixel(x, y) != qRgb((x * 5) & 255, (y * 3) & 255, (x ^ y) & 255);
      EXPECT_GT(drawn, 10000);
    }
}

// Shapes skipped off the image and copied from kept pixels give the pixels
// of shape-by-shape drawing: every kind of shape, pen and mode, texts
// level, turned and upright, the same shapes again at other places (copied
// then), cut by the image's edge, under a shifted painter and a clip.
TEST(QtCanvas, ShortcutsGiveTheSamePixels) {
  const auto picture = [](bool shortcuts, int shifted) {
    SetQtCanvasShortcuts(shortcuts);
    QImage img(320, 240, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        img.setPixel(x, y, qRgb((x * 7) & 255, (y * 5) & 255, (x ^ y) & 255));
    QPainter p(&img);
    if (shifted == 1) p.translate(-4003, 2011);
    if (shifted == 2) p.setClipRect(QRect(13, 9, 280, 200));
    const int ox = shifted == 1 ? 4003 : 0, oy = shifted == 1 ? -2011 : 0;
    QtCanvas c(p);
    Font level, turned, upright;
    level.height = 12;
    level.width = 6;
    turned = level;
    turned.escapement = 900;
    upright = level;
    upright.face = kGothicVertical;
    upright.escapement = 2700;
    // The same set at three places, the last cut by the right and bottom
    // edges, and once more wholly off the image.
    for (const Point at : {Point{-37, -21}, Point{101, 57}, Point{233, 171}, Point{900, 40}}) {
      const int x = ox + at.x, y = oy + at.y;
      for (PenMode mode : {PenMode::Copy, PenMode::Mask, PenMode::Xor}) {
        const int m = static_cast<int>(mode) * 11;
        c.SetBrush({ColorRgb(90, 200, 160 - m), BrushStyle::Solid});
        for (int width : {1, 2, 3}) {
          c.SetPen({ColorRgb(200, 40 + m, 90), width, PenStyle::Solid, mode});
          c.Line(x + 5 * width, y + m, x + 40 + 5 * width, y + 31 + m);
          c.Line(x + 2, y + 2 + 3 * width, x + 70, y + 2 + 3 * width);
          c.Rectangle(x + 10, y + 20 + m, x + 40 + width, y + 60);
          c.Ellipse(x + 45, y + 5, x + 75 - width, y + 27 + m);
          c.Arc(x + 20, y + 40, x + 60, y + 80, x + 60, y + 40, x + 20, y + 60);
          c.Pie(x + 50, y + 45, x + 80, y + 75, x + 80, y + 60, x + 50, y + 50);
          const Point tri[] = {{x + 60, y + m}, {x + 95, y + 30}, {x + 70, y + 70 + width}};
          c.Polygon(tri);
          const Point zig[] = {{x + 80, y + 3}, {x + 90, y + 40}, {x + 85, y + 77}};
          c.Polyline(zig);
        }
        c.SetPen({ColorRgb(20, 20, 200), 1, PenStyle::Dot, mode});
        c.Line(x - 50, y + 44, x + 350, y + 44);
        c.SetPen({ColorRgb(20, 120, 20), 1, PenStyle::DashDot, mode});
        c.Line(x + 33, y - 30, x + 33, y + 300);
      }
      c.SetBrush({ColorRgb(255, 255, 180), BrushStyle::Solid});
      for (const Font& f : {level, turned, upright}) {
        c.SetFont(f);
        c.TextOut(x + 3, y + 50, std::string_view("X1 壁 0.91"));
        c.SetBrushStyle(BrushStyle::Clear);
        c.TextOut(x + 40, y + 75, std::string_view("室12"));
        c.SetBrushColor(ColorRgb(255, 255, 180));
      }
    }
    p.end();
    SetQtCanvasShortcuts(true);
    return img;
  };
  for (int shifted : {0, 1, 2}) {
    SCOPED_TRACE(testing::Message() << "shifted " << shifted);
    const QImage plain = picture(false, shifted);
    EXPECT_EQ(picture(true, shifted), plain);
    EXPECT_EQ(picture(true, shifted), plain);  // all copied now
  }
}

// A two-pixel rectangle is drawn with square corners, which must give the
// pixels of the round corners a wide pen has.
TEST(QtCanvas, TwoPixelRectangleCornersAsRound) {
  for (const QRect r : {QRect(10, 10, 40, 30), QRect(5, 60, 3, 3), QRect(30, 70, 91, 2)}) {
    QImage round = White(140, 100), drawn = White(140, 100);
    {
      QPainter p(&round);
      QPen pen(Qt::black);
      pen.setWidth(2);
      pen.setJoinStyle(Qt::RoundJoin);
      p.setPen(pen);
      p.setBrush(Qt::NoBrush);
      p.drawRect(r);
    }
    {
      QPainter p(&drawn);
      QtCanvas c(p);
      c.SetPen({kBlack, 2});
      c.SetBrush({kWhite, BrushStyle::Clear});
      c.Rectangle(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
    }
    EXPECT_EQ(drawn, round) << r.x() << "," << r.y();
  }
}

// Widths are kept by font and text: asking again, or in between for the
// same text in other fonts, gives each font its own width.
TEST(QtTextMetrics, KeptWidthsBelongToTheirFont) {
  const QtTextMetrics& m = SharedQtMetrics();
  Font small, large, narrow, bold, upright;
  small.height = 12;
  large.height = 24;
  narrow.height = 24;
  narrow.width = 4;
  bold = large;
  bold.bold = true;
  upright = large;
  upright.face = kGothicVertical;
  const std::u16string text = u"壁量 0.910";
  const int widths[] = {m.TextWidth(small, text), m.TextWidth(large, text),
                        m.TextWidth(narrow, text), m.TextWidth(upright, text)};
  EXPECT_GT(widths[1], widths[0]);
  EXPECT_LT(widths[2], widths[1]);
  EXPECT_GE(m.TextWidth(bold, text), widths[1]);
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(m.TextWidth(small, text), widths[0]);
    EXPECT_EQ(m.TextWidth(large, text), widths[1]);
    EXPECT_EQ(m.TextWidth(narrow, text), widths[2]);
    EXPECT_EQ(m.TextWidth(upright, text), widths[3]);
  }
  EXPECT_LT(m.TextWidth(large, u"壁量"), widths[1]);
}

// The gothic has one weight; as on the program's first platform, a weight
// of 600 and more draws emboldened and a weight below draws regular.
TEST(QtCanvas, WeightSixHundredDrawsHeavierThanRegular) {
  auto ink = [](int weight) {
    QImage img = White(200, 40);
    QPainter p(&img);
    QtCanvas c(p);
    Font f;
    f.height = 30;
    f.weight = weight;
    c.SetFont(f);
    c.SetBrushStyle(BrushStyle::Clear);
    c.TextOut(2, 2, std::u16string_view(u"壁量計算"));
    p.end();
    return NonWhite(img);
  };
  EXPECT_GT(ink(600), ink(400) * 11 / 10);
  EXPECT_EQ(ink(600), ink(700));
  EXPECT_EQ(ink(0), ink(400));
}

// A clip keeps every kind of drawing inside its rectangle, and replaying a
// recording clips as the recording did.
TEST(QtCanvas, ClipKeepsDrawingInsideItsRectangle) {
  FixedPitchMetrics metrics;
  Recording rec(metrics);
  rec.SetClip({10, 10, 30, 30});
  rec.SetPen({kBlack, 3});
  rec.SetBrush({kBlack, BrushStyle::Solid});
  rec.Line(0, 20, 40, 20);
  rec.Ellipse(20, 20, 40, 40);
  rec.Arc(0, 0, 40, 40, 40, 20, 0, 20);
  rec.ClearClip();
  rec.Line(0, 38, 40, 38);
  ASSERT_TRUE(rec.ops()[0].clipped);
  EXPECT_FALSE(rec.ops()[3].clipped);
  QImage img = White(40, 40);
  {
    QPainter p(&img);
    QtCanvas c(p);
    rec.Replay(c);
  }
  int outside = 0, inside = 0;
  for (int y = 0; y < 36; ++y)
    for (int x = 0; x < 40; ++x) {
      const bool in = x >= 10 && x < 30 && y >= 10 && y < 30;
      (in ? inside : outside) += !IsWhite(img, x, y);
    }
  EXPECT_EQ(outside, 0);
  EXPECT_GT(inside, 0);
  EXPECT_FALSE(IsWhite(img, 5, 38)) << "the line after the clip is cleared";
}

TEST(QtCanvas, MaskFillKeepsWhatLiesUnder) {
  QImage img = White(20, 20);
  {
    QPainter p(&img);
    QtCanvas c(p);
    c.SetPenColor(kBlack);
    c.Line(0, 10, 20, 10);
    c.SetPenMode(PenMode::Mask);
    c.SetPenStyle(PenStyle::Clear);
    c.SetBrushColor(ColorRgb(255, 200, 200));
    c.Rectangle(0, 0, 20, 20);
  }
  EXPECT_EQ(img.pixel(5, 10), qRgb(0, 0, 0));        // the line shows through
  EXPECT_EQ(img.pixel(5, 5), qRgb(255, 200, 200));   // white AND colour = colour
}

TEST(QtCanvas, TextCellAnchorsAtTopLeftAndOpaqueBrushFillsIt) {
  QImage img = White(80, 40);
  Font f;
  f.height = 16;
  f.width = 6;
  {
    QPainter p(&img);
    QtCanvas c(p);
    c.SetFont(f);
    c.SetBrushColor(ColorRgb(0, 255, 0));
    c.TextOut(10, 10, std::string_view("AB"));
  }
  const int w = SharedQtMetrics().TextWidth(f, u"AB");
  EXPECT_NEAR(w, 12, 2);
  EXPECT_EQ(img.pixel(10, 10), qRgb(0, 255, 0));
  EXPECT_TRUE(IsWhite(img, 9, 10));
  EXPECT_TRUE(IsWhite(img, 10, 9));
  EXPECT_TRUE(IsWhite(img, 10, 26));
  int ink = 0;
  for (int y = 10; y < 26; ++y)
    for (int x = 10; x < 10 + w; ++x) ink += img.pixel(x, y) == qRgb(0, 0, 0);
  EXPECT_GT(ink, 10);
}

TEST(QtCanvas, TurnedTextRunsUpwards) {
  QImage img = White(60, 80);
  Font f;
  f.height = 12;
  f.width = 6;
  f.escapement = 900;
  {
    QPainter p(&img);
    QtCanvas c(p);
    c.SetFont(f);
    c.SetBrushStyle(BrushStyle::Clear);
    c.TextOut(20, 60, std::string_view("12.345"));
  }
  // All ink lies in the column right of x = 20 and above y = 60.
  int above = 0, elsewhere = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      if (IsWhite(img, x, y)) continue;
      if (x >= 20 && x < 33 && y <= 60 && y > 15) {
        ++above;
      } else {
        ++elsewhere;
      }
    }
  EXPECT_GT(above, 20);
  EXPECT_EQ(elsewhere, 0);
}

}  // namespace
}  // namespace vk::platform
