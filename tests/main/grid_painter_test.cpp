#include "main/grid_painter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/grid.h"
#include "model/colors.h"
#include "model/text.h"
#include "support/calc_house.h"
#include "support/house.h"

namespace {

using vk::platform::FixedPitchMetrics;
using vk::platform::Point;
using vk::platform::Recording;
using vk::platform::Shape;

// A house on a grid of whole metres whose elements span X lines 10..14 and
// Y lines 10..12, the grid derived as a paint derives it.
struct SmallHouse {
  std::unique_ptr<vk::Document> d = vk::test::MakeDocument();
  FixedPitchMetrics metrics;
  Recording rec{metrics};

  explicit SmallHouse(std::vector<int> xKinds = {0, 0, 0, 0, 0}) {
    vk::test::UseGrid(*d, 1.0);
    for (int k = 0; k < 5; ++k) d->model.ToorishinnKindX[10 + k] = xKinds[k];
    vk::test::AddHashira(*d, 0, 0, 10, 10);
    vk::test::AddHashira(*d, 0, 0, 14, 12);
  }
  void Draw(int scaleValue) {
    vk::test::PrepareGrid(*d);
    vk::SheetView v;
    v.scaleValue = scaleValue;
    v.scale = 4000 / scaleValue;
    vk::DrawToorishinn(*d, rec, v);
  }
  std::vector<const Recording::Op*> Ellipses(int w) const {
    std::vector<const Recording::Op*> out;
    for (const auto* op : rec.OfShape(Shape::Ellipse))
      if (op->pts[1].x - op->pts[0].x == w) out.push_back(op);
    return out;
  }
};

TEST(DrawToorishinn, BubblesNumberTheMainLinesFromTheLeftAndFromTheBottom) {
  // X kinds 1, 0, 1, 2, 0 from the first line of the extent.
  SmallHouse h({1, 0, 1, 2, 0});
  h.Draw(75);
  // s = 53; Ymax = 12 m, bubbles at (12 + 2) x 53 = 742; Xmin = 10 m,
  // Y bubbles at (10 - 2) x 53 = 424.
  struct Bubble {
    const char* label;
    int cx, cy;
  };
  const Bubble bubbles[] = {
      {"X0", 11 * 53, 742}, {"X1", 14 * 53, 742},  // main X lines 11 and 14
      {"Y0", 424, 12 * 53}, {"Y1", 424, 11 * 53}, {"Y2", 424, 10 * 53},
  };
  const auto circles = h.Ellipses(30);
  ASSERT_EQ(circles.size(), std::size(bubbles));
  for (std::size_t k = 0; k < std::size(bubbles); ++k) {
    const Bubble& b = bubbles[k];
    EXPECT_EQ(circles[k]->pts[0], (Point{b.cx - 15, b.cy - 15})) << b.label;
    EXPECT_EQ(circles[k]->pts[1], (Point{b.cx + 15, b.cy + 15})) << b.label;
    EXPECT_EQ(circles[k]->brush.color, vk::SheetColors[vk::SC_GridNameLightBrush]);
    EXPECT_EQ(circles[k]->pen.color, vk::SheetColors[vk::SC_GridNamePen]);
    const auto texts = h.rec.FindText(b.label);
    ASSERT_EQ(texts.size(), 1u) << b.label;
    // Two half-width glyphs of width 6: 12 wide, halved to 6.
    EXPECT_EQ(texts[0]->pts[0], (Point{b.cx - 6, b.cy - 6})) << b.label;
    EXPECT_EQ(texts[0]->font.height, 16);
    EXPECT_EQ(texts[0]->font.width, 6);
    EXPECT_EQ(texts[0]->font.escapement, 0);
  }
  // Extension lines from one metre beside the building to the bubble, for
  // main and sub lines: X lines 10, 11, 12 and 14 (13 is faint).
  int extensions = 0;
  for (const auto* op : h.rec.OfShape(Shape::Line))
    if (op->pts[0].y == 13 * 53 && op->pts[1].y == 742 - 15) ++extensions;
  EXPECT_EQ(extensions, 4);
  // The names the status line and the reports use follow the same rule.
  EXPECT_EQ(vk::TextOf(h.d->grid.ToorishinnNameX[10]), u"XX-1");
  EXPECT_EQ(vk::TextOf(h.d->grid.ToorishinnNameX[11]), u"X 0");
  EXPECT_EQ(vk::TextOf(h.d->grid.ToorishinnNameX[13]), u"X 0-2");
  EXPECT_EQ(h.d->grid.ToorishinnOriginX, 11);
  EXPECT_EQ(h.d->grid.ToorishinnOriginY, 12);
}

TEST(DrawToorishinn, NameBaseStartsTheBubbleNumbersAtOne) {
  SmallHouse h;
  h.d->settings.ToorishinnNameBase = 1;  // X from 1, Y from 0
  h.Draw(75);
  EXPECT_EQ(h.rec.FindText("X1").size(), 1u);
  EXPECT_EQ(h.rec.FindText("X5").size(), 1u);
  EXPECT_TRUE(h.rec.FindText("X0").empty());
  EXPECT_EQ(h.rec.FindText("Y0").size(), 1u);
}

TEST(DrawToorishinn, DimensionChainsOfMainAndSubLinesUpTo1To100) {
  SmallHouse h({1, 0, 1, 2, 0});
  h.Draw(75);
  // Points of the X chain at lines 10, 11, 12, 14: dots of 5 pixels at
  // (12 + 1.3) x 53 = 704.9.
  std::vector<Point> dots;
  for (const auto* op : h.Ellipses(5))
    if (op->pts[0].y == 702) dots.push_back(op->pts[0]);
  const std::vector<Point> expected = {{528, 702}, {581, 702}, {634, 702}, {740, 702}};
  EXPECT_EQ(dots, expected);
  // Spacings 1, 1 and 2 m (the faint line does not break the chain); all
  // above 75 / 119 m, so written along the line, centred over the span
  // at 704.9 - 13.
  std::vector<std::pair<std::string, Point>> xTexts;
  for (const auto* op : h.rec.OfShape(Shape::Text))
    if (op->font.height == 12 && op->pts[0].y == 691) xTexts.push_back({op->Utf8(), op->pts[0]});
  const std::vector<std::pair<std::string, Point>> expectedTexts = {
      {"1.000", {541, 691}},  // 10.5 x 53 = 556.5, minus 30 / 2
      {"1.000", {594, 691}},
      {"2.000", {674, 691}},  // 13 x 53 = 689
  };
  EXPECT_EQ(xTexts, expectedTexts);
  // The Y chain turns its 1 m texts (above 0.630 m) up the line, at
  // (10 - 1.3) x 53 - 13 = 448.1.
  int turned = 0;
  for (const auto* op : h.rec.OfShape(Shape::Text))
    if (op->font.escapement == 900) {
      ++turned;
      EXPECT_EQ(op->pts[0].x, 448);
    }
  EXPECT_EQ(turned, 2);

  for (int scale : {150, 200}) {
    SmallHouse far;
    far.Draw(scale);
    EXPECT_TRUE(far.Ellipses(5).empty()) << scale;
    for (const auto* op : far.rec.OfShape(Shape::Text)) EXPECT_EQ(op->font.height, 16) << scale;
  }
  SmallHouse near;
  near.Draw(100);
  EXPECT_FALSE(near.Ellipses(5).empty());
}

TEST(DrawToorishinn, NarrowSpacingsTurnTheXTextAndNotTheYText) {
  SmallHouse h;
  // X line 11 at 10.455 m and Y line 11 at 10.455 m: 0.455 m below the
  // 75 / 119 m threshold.
  h.d->model.ToorishinnX[11] = 10.455;
  h.d->model.ToorishinnY[11] = 10.455;
  h.Draw(75);
  const auto narrow = h.rec.FindText("0.455");
  ASSERT_EQ(narrow.size(), 2u);
  // X chain: turned, at (m x s - 6, (Ymax + 1.3) x s - 1).
  EXPECT_EQ(narrow[0]->font.escapement, 900);
  EXPECT_EQ(narrow[0]->pts[0], (Point{static_cast<int>(10.2275 * 53 - 6), 703}));
  // Y chain: along the line, at ((Xmin - 1.3) x s + 1, m x s - 6).
  EXPECT_EQ(narrow[1]->font.escapement, 0);
  EXPECT_EQ(narrow[1]->pts[0], (Point{462, static_cast<int>(10.2275 * 53 - 6)}));
}

TEST(DrawToorishinn, NothingWithoutAnExtentOfTwoLinesBothWays) {
  // Empty, and all elements on one X line.
  SmallHouse empty;
  empty.d->model.Hashira.count[0][0] = 0;
  empty.Draw(75);
  EXPECT_TRUE(empty.rec.ops().empty());

  SmallHouse line;
  line.d->model.Hashira.rec[0][0][1].x = 10;
  line.Draw(75);
  EXPECT_TRUE(line.rec.ops().empty());

  // Texts and free lines do not widen the extent.
  SmallHouse h;
  vk::MojiRec moji{};
  moji.x1 = moji.x2 = 40;
  moji.y1 = moji.y2 = 40;
  h.d->model.Moji.Append(0, 0, moji);
  h.Draw(150);
  EXPECT_EQ(h.Ellipses(30).size(), 5u + 3u);
}

TEST(DrawGridLines, EveryLineInTheColourOfItsKindFaintOnesToo) {
  auto d = vk::test::MakeDocument();
  vk::test::UseGrid(*d, 1.0);
  d->model.ToorishinnKindX[3] = 1;
  d->model.ToorishinnKindX[4] = 2;
  d->model.ToorishinnKindY[5] = 7;  // no such kind: the previous colour
  d->model.ToorishinnKindY[4] = 2;
  FixedPitchMetrics metrics;
  Recording rec(metrics);
  vk::SheetView v;
  v.scale = 20;
  v.clip = {0, 0, 200, 150};  // lines 0..9 across, 0..7 down
  vk::DrawGridLines(*d, rec, v);
  const auto lines = rec.OfShape(Shape::Line);
  ASSERT_EQ(lines.size(), 10u + 8u);
  EXPECT_EQ(lines[3]->pen.color, vk::SheetColors[vk::SC_GridSub]);
  EXPECT_EQ(lines[4]->pen.color, vk::SheetColors[vk::SC_GridFaint]);
  EXPECT_EQ(lines[5]->pen.color, vk::SheetColors[vk::SC_GridMain]);
  EXPECT_EQ(lines[3]->pen.style, vk::platform::PenStyle::Dot);
  EXPECT_EQ(lines[3]->pts[0], (Point{60, 0}));
  EXPECT_EQ(lines[3]->pts[1], (Point{60, 150}));
  EXPECT_EQ(lines[10 + 4]->pen.color, vk::SheetColors[vk::SC_GridFaint]);
  EXPECT_EQ(lines[10 + 5]->pen.color, vk::SheetColors[vk::SC_GridFaint]);
  EXPECT_EQ(lines[10 + 5]->pts[0], (Point{0, 100}));
}

}  // namespace
