#include "elements/centre_marks.h"

#include <gtest/gtest.h>

#include "elements/sheet_painters.h"
#include "main/sheet.h"
#include "model/colors.h"
#include "support/calc_house.h"
#include "support/house.h"

namespace {

using vk::platform::FixedPitchMetrics;
using vk::platform::Point;
using vk::platform::Recording;
using vk::platform::Shape;

// Storey 1 of plan 0 on a grid of whole metres, the origin lines at X 10
// and Y 20, drawn at 1/75 (53 px/m).
struct Marks {
  std::unique_ptr<vk::Document> d = vk::test::MakeDocument();
  FixedPitchMetrics metrics;
  Recording rec{metrics};
  vk::SheetView v;

  Marks() {
    vk::test::UseGrid(*d, 1.0);
    d->grid.ToorishinnOriginX = 10;
    d->grid.ToorishinnOriginY = 20;
    vk::Results& r = d->results;
    r.JushinX[0][0] = 2.0;  // pixel (12 x 53, 17 x 53) = (636, 901)
    r.JushinY[0][0] = 3.0;
    r.GoushinX[0][0][0] = 2.5;  // (662.5, 874.5)
    r.GoushinY[0][0][0] = 3.5;
    r.DanryokuHankeiX[0][0][0] = 4.0;  // rex: 0.15 x 4 x 53 = 31.8 px up and down
    r.DanryokuHankeiY[0][0][0] = 6.0;  // rey: 47.7 px left and right
  }
  void Draw() { vk::DrawJushinGoushin(*d, rec, v); }
  std::vector<const Recording::Op*> OfColor(int role) const {
    std::vector<const Recording::Op*> out;
    for (const auto& op : rec.ops())
      if (op.pen.color == vk::SheetColors[role]) out.push_back(&op);
    return out;
  }
};

TEST(DrawJushinGoushin, GravityAndTheDirectionBlindCentreWithItsRectangle) {
  Marks m;
  m.Draw();
  const auto red = m.OfColor(vk::SC_Gravity);
  ASSERT_EQ(red.size(), 3u);
  EXPECT_EQ(red[0]->shape, Shape::Line);
  EXPECT_EQ(red[0]->pts[0], (Point{628, 893}));  // 636 - 7.1, 901 - 7.1
  EXPECT_EQ(red[0]->pts[1], (Point{643, 908}));
  EXPECT_EQ(red[1]->pts[0], (Point{643, 893}));
  EXPECT_EQ(red[1]->pts[1], (Point{628, 908}));
  EXPECT_EQ(red[2]->shape, Shape::Ellipse);
  EXPECT_EQ(red[2]->pts[0], (Point{629, 894}));
  EXPECT_EQ(red[2]->pts[1], (Point{643, 908}));
  EXPECT_EQ(red[0]->pen.width, 3);
  EXPECT_EQ(red[2]->brush.style, vk::platform::BrushStyle::Clear);

  const auto blue = m.OfColor(vk::SC_Rigidity0);
  ASSERT_EQ(blue.size(), 4u);
  EXPECT_EQ(blue[0]->pts[0], (Point{652, 874}));
  EXPECT_EQ(blue[0]->pts[1], (Point{672, 874}));
  EXPECT_EQ(blue[1]->pts[0], (Point{662, 864}));
  EXPECT_EQ(blue[1]->pts[1], (Point{662, 884}));
  EXPECT_EQ(blue[2]->pts[0], (Point{655, 867}));
  EXPECT_EQ(blue[2]->pts[1], (Point{670, 882}));
  EXPECT_EQ(blue[0]->pen.width, 3);
  // The rectangle around the centre of gravity, one pixel wide.
  EXPECT_EQ(blue[3]->shape, Shape::Rectangle);
  EXPECT_EQ(blue[3]->pen.width, 1);
  EXPECT_EQ(blue[3]->pts[0], (Point{588, 869}));  // 636 - 47.7, 901 - 31.8
  EXPECT_EQ(blue[3]->pts[1], (Point{684, 933}));  // 683 + 1, 932 + 1
  // The centre of gravity lies under the marks of rigidity.
  EXPECT_LT(red[2], blue[0]);
}

TEST(DrawJushinGoushin, SnowSetMovesTheRigidityMarkAndKeepsTheRest) {
  Marks m;
  m.d->results.GoushinSnowX[0][0][0] = 1.0;  // (583, 1007)
  m.d->results.GoushinSnowY[0][0][0] = 1.0;
  m.d->results.DanryokuHankeiSnowX[0][0][0] = 100;  // never used for the rectangle
  m.v.snowCase = 1;
  m.Draw();
  EXPECT_TRUE(m.OfColor(vk::SC_Rigidity0).empty());
  const auto snow = m.OfColor(vk::SC_Rigidity0Snow);
  ASSERT_EQ(snow.size(), 4u);
  EXPECT_EQ(snow[0]->pts[0], (Point{573, 1007}));
  EXPECT_EQ(snow[3]->pts[0], (Point{588, 869}));
  EXPECT_EQ(snow[3]->pts[1], (Point{684, 933}));
  EXPECT_EQ(m.OfColor(vk::SC_Gravity).size(), 3u);
}

TEST(DrawJushinGoushin, DirectionalCasesEachWithArrowsAndRectangle) {
  Marks m;
  m.d->settings.SujikaiDirMode = 1;
  vk::Results& r = m.d->results;
  // Cases 1 and 3 present; 2 and 4 absent (0, 0).
  r.GoushinX[0][0][1] = 1.0;  // (583, 901)
  r.GoushinY[0][0][1] = 3.0;
  r.GoushinX[0][0][3] = 2.0;  // (636, 954)
  r.GoushinY[0][0][3] = 2.0;
  r.DanryokuHankeiX[0][0][1] = r.DanryokuHankeiY[0][0][1] = 2.0;  // 15.9 px
  r.DanryokuHankeiX[0][0][3] = r.DanryokuHankeiY[0][0][3] = 1.0;  // 7.95 px
  m.Draw();
  EXPECT_TRUE(m.OfColor(vk::SC_Rigidity0).empty());
  EXPECT_TRUE(m.OfColor(vk::SC_Rigidity1 + 1).empty());
  EXPECT_TRUE(m.OfColor(vk::SC_Rigidity1 + 3).empty());

  const auto one = m.OfColor(vk::SC_Rigidity1);
  ASSERT_EQ(one.size(), 6u);  // cross, circle, two arrowheads, rectangle
  EXPECT_EQ(one[0]->pen.width, 1);
  EXPECT_EQ(one[2]->pts[0], (Point{577, 895}));
  EXPECT_EQ(one[2]->pts[1], (Point{590, 908}));
  // Case 1 points left and up.
  EXPECT_EQ(one[3]->pts, (std::vector<Point>{{577, 899}, {573, 901}, {578, 904}}));
  EXPECT_EQ(one[4]->pts, (std::vector<Point>{{581, 895}, {583, 891}, {586, 896}}));
  EXPECT_EQ(one[5]->pts[0], (Point{620, 885}));  // 636 - 15.9, 901 - 15.9
  EXPECT_EQ(one[5]->pts[1], (Point{652, 917}));  // 651 + 1, 916 + 1

  const auto three = m.OfColor(vk::SC_Rigidity1 + 2);
  ASSERT_EQ(three.size(), 6u);
  // Case 3 points left and down.
  EXPECT_EQ(three[3]->pts, (std::vector<Point>{{630, 952}, {626, 954}, {631, 957}}));
  EXPECT_EQ(three[4]->pts, (std::vector<Point>{{634, 960}, {636, 964}, {639, 959}}));
  EXPECT_EQ(three[5]->pts[0], (Point{628, 893}));  // 636 - 7.95
  EXPECT_EQ(three[5]->pts[1], (Point{644, 909}));  // 643 + 1
}

TEST(DrawJushinGoushin, AbsentCentresDrawNothingOfTheirOwn) {
  // No centre of gravity: no red mark, and no rectangle, which has no
  // place without it; the centre of rigidity is still marked.
  Marks m;
  m.d->results.JushinX[0][0] = 0;
  m.d->results.JushinY[0][0] = 0;
  m.Draw();
  EXPECT_TRUE(m.OfColor(vk::SC_Gravity).empty());
  const auto blue = m.OfColor(vk::SC_Rigidity0);
  ASSERT_EQ(blue.size(), 3u);
  EXPECT_TRUE(m.rec.OfShape(Shape::Rectangle).empty());

  // No centre of rigidity (no bearing wall): neither cross nor rectangle.
  Marks w;
  w.d->results.GoushinX[0][0][0] = 0;
  w.d->results.GoushinY[0][0][0] = 0;
  w.Draw();
  EXPECT_EQ(w.rec.ops().size(), 3u);

  // Another storey shown reads that storey's centres.
  Marks s;
  s.v.storey = 1;
  s.Draw();
  EXPECT_TRUE(s.rec.ops().empty());
}

TEST(DrawJushinGoushin, DrawnWithTheEccentricityMethodOnly) {
  Marks m;
  const vk::PainterTable painters = vk::DefaultSheetPainters();
  vk::DrawSheetElements(*m.d, m.rec, m.v, painters);
  EXPECT_EQ(m.rec.ops().size(), 7u);
  m.rec.Clear();
  m.d->settings.BalanceMode = 1;
  vk::DrawSheetElements(*m.d, m.rec, m.v, painters);
  EXPECT_TRUE(m.rec.ops().empty());
}

}  // namespace
