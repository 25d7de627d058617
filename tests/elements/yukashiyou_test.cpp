// Floor boards: the input routines, the areas and the result bars on the
// recorder, and the palette's lists.
#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <gtest/gtest.h>

#include "elements/yukashiyou.h"
#include "model/colors.h"
#include "model/text.h"
#include "support/calc_house.h"
#include "support/module_values.h"
#include "support/house.h"

namespace vk {
namespace {

using platform::Shape;

// Each test draws on a 1.0 grid at view.scale 10, where a metre comes out as ten pixels (4.0 m →
// 40). The view is in inputMode 4 with member bars hidden.
struct YukaShiyou : ::testing::Test {
  std::unique_ptr<Document> doc = test::MakeDocument();
  Document& d = *doc;
  platform::FixedPitchMetrics metrics;
  platform::Recording rec{metrics};
  SheetView view;

  void SetUp() override {
    test::UseGrid(d, 1.0);
    view.scale = 10;
    view.inputMode = 4;
    view.showOuka = 0;
    // Every span passes until a test says otherwise.
    for (auto& k : d.results.YukaAxisNG)
      for (auto& p : k)
        for (auto& s : p)
          for (auto& i : s)
            for (auto& c : i) c = -1;
    const int range[4] = {1, 4, 1, 3};
    for (int k = 0; k < 4; ++k) {
      d.grid.ToorishinnRange[k] = range[k];
      d.grid.StoreyRange[k][0][0] = range[k];
    }
  }
  // Areas stored in plan 0, storey 0.
  int Rects() const { return d.model.YukaShiyouRect.Count(0, 0); }
  int Tris() const { return d.model.YukaShiyouTri.Count(0, 0); }
  // Result bars are the rectangles drawn with a Mask pen, while the areas use a Copy pen. This
  // filter keeps the two apart and keeps only one fill colour.
  std::vector<const platform::Recording::Op*> Bars(platform::Color color) const {
    std::vector<const platform::Recording::Op*> out;
    for (const auto* op : rec.OfShape(Shape::Rectangle))
      if (op->pen.mode == platform::PenMode::Mask && op->brush.color == color) out.push_back(op);
    return out;
  }
};

// Spec 12 with YukaShiyouHiuchi 3 stores code 108, which the drawing test labels "12- 3". Picking
// by the other diagonal erases that rectangle and moves UndoPos by exactly one. With both settings
// at 0, the next pick stores code 0, and corners on one X line are refused.
TEST_F(YukaShiyou, PickingARectangleAgainByEitherDiagonalErasesItWithOneUndoStep) {
  d.view.YukaShiyouSpec = 12;
  d.view.YukaShiyouHiuchi = 3;
  ASSERT_EQ(PlaceYukaShiyouRect(d, 1, 1, 3, 2), 1);
  ASSERT_EQ(Rects(), 1);
  const YukaShiyouRectRec& r = d.model.YukaShiyouRect.rec[0][0][0];
  EXPECT_EQ((std::array{r.x1, r.y1, r.x2, r.y2, r.code}), (std::array{1, 1, 3, 2, 108}));
  const int before = d.view.UndoPos;
  EXPECT_EQ(PlaceYukaShiyouRect(d, 3, 1, 1, 2), 1);  // the other diagonal
  EXPECT_EQ(Rects(), 0);
  EXPECT_EQ(d.view.UndoPos, before + 1);
  d.view.YukaShiyouSpec = 0;
  d.view.YukaShiyouHiuchi = 0;
  EXPECT_EQ(PlaceYukaShiyouRect(d, 3, 2, 1, 1), 1);
  EXPECT_EQ(d.model.YukaShiyouRect.rec[0][0][0].code, 0);
  EXPECT_EQ(PlaceYukaShiyouRect(d, 1, 1, 1, 4), 0);  // a line is no area
}

// With YukaShiyouRectMax records a new area is refused. Corners (2, 4) and (1, 3) still name the
// existing rectangle 1..2 × 3..4 and erase it.
TEST_F(YukaShiyou, AFullStoreyTakesNoMoreButStillErases) {
  for (int i = 0; i < YukaShiyouRectMax; ++i)
    ASSERT_EQ(PlaceYukaShiyouRect(d, 1, i + 1, 2, i + 2), 1);
  EXPECT_EQ(PlaceYukaShiyouRect(d, 5, 5, 7, 7), 0);
  EXPECT_EQ(Rects(), YukaShiyouRectMax);
  EXPECT_EQ(PlaceYukaShiyouRect(d, 2, 4, 1, 3), 1);
  EXPECT_EQ(Rects(), YukaShiyouRectMax - 1);
}

TEST_F(YukaShiyou, TwoLinesAtOnePositionStoreNothing) {
  d.model.ToorishinnX[3] = d.model.ToorishinnX[2];
  const int before = d.view.UndoPos;
  EXPECT_EQ(PlaceYukaShiyouRect(d, 2, 1, 3, 2), 0);
  EXPECT_EQ(PlaceYukaShiyouTri(d, 2, 1, 3, 2, 2, 3), 0);
  EXPECT_EQ(Rects() + Tris(), 0);
  EXPECT_EQ(d.view.UndoPos, before);
}

TEST_F(YukaShiyou, ATriangleIsFoundByItsCornersNotByItsXAndYValuesApart) {
  // Collinear corners are refused, and so is a repeated pick, which leaves only two distinct
  // corners.
  EXPECT_EQ(PlaceYukaShiyouTri(d, 1, 1, 2, 2, 3, 3), 0);  // one line
  EXPECT_EQ(PlaceYukaShiyouTri(d, 1, 1, 1, 1, 3, 3), 0);  // two equal picks
  ASSERT_EQ(PlaceYukaShiyouTri(d, 1, 1, 2, 3, 3, 2), 1);
  // Same x values {1, 2, 3} and y values {1, 2, 3}, other corners.
  ASSERT_EQ(PlaceYukaShiyouTri(d, 1, 2, 2, 1, 3, 3), 1);
  EXPECT_EQ(Tris(), 2);
  EXPECT_EQ(PlaceYukaShiyouTri(d, 3, 2, 1, 1, 2, 3), 1);  // the first, corners reordered
  ASSERT_EQ(Tris(), 1);
  // Erasing the first triangle leaves the second at index 0, and its first corner is (1, 2).
  EXPECT_EQ(d.model.YukaShiyouTri.rec[0][0][0].x1, 1);
  EXPECT_EQ(d.model.YukaShiyouTri.rec[0][0][0].y1, 2);
}

TEST_F(YukaShiyou, AreasAreHatchedBySpecOutlinedByBraceAndNumbered) {
  // Three records in plan 0, storey 0: rectangle 1..3 × 1..2 with code 108, a triangle with code
  // 13, and rectangle 3..4 × 3..4 with code 0.
  test::AppendRecord(d.model.YukaShiyouRect, 0, 0, YukaShiyouRectRec{0, 1, 1, 3, 2, 108});
  test::AppendRecord(d.model.YukaShiyouTri, 0, 0, YukaShiyouTriRec{0, 1, 1, 4, 1, 1, 4, 13});
  test::AppendRecord(d.model.YukaShiyouRect, 0, 0, YukaShiyouRectRec{0, 3, 3, 4, 4, 0});
  DrawYukaShiyou(d, rec, view);
  const auto rects = rec.OfShape(Shape::Rectangle);
  // Returns the i-th rectangle drawn with a Copy pen, which is the i-th area, or null when fewer
  // were drawn.
  const auto copyRect = [&](int i) {
    int n = 0;
    for (const auto* op : rects)
      if (op->pen.mode == platform::PenMode::Copy && n++ == i) return op;
    return static_cast<const platform::Recording::Op*>(nullptr);
  };
  const auto* r0 = copyRect(0);
  ASSERT_NE(r0, nullptr);
  // The corner at grid (1, 1) is drawn one pixel in, at (11, 11), while the far corner lands on
  // (30, 20). The pen colour follows Hiuchi 3 and the hatch colour follows spec 12.
  EXPECT_EQ(r0->pts, (std::vector<platform::Point>{{11, 11}, {30, 20}}));
  EXPECT_EQ(r0->pen.color, YukaShiyouPenColors[3]);
  EXPECT_EQ(r0->pen.width, 2);
  EXPECT_EQ(r0->brush.style, platform::BrushStyle::DiagCross);
  EXPECT_EQ(r0->brush.color, YukaShiyouFillColors[12]);
  const auto* voidArea = copyRect(1);
  ASSERT_NE(voidArea, nullptr);
  // Code 0 is drawn with a clear brush, so the area is outlined but not hatched.
  EXPECT_EQ(voidArea->brush.style, platform::BrushStyle::Clear);
  const auto polys = rec.OfShape(Shape::Polygon);
  ASSERT_EQ(polys.size(), 1u);
  // The triangle is the only polygon, and it is hatched with a cross brush.
  EXPECT_EQ(polys[0]->brush.style, platform::BrushStyle::Cross);
  // "12- 3": five half-width characters of width 9 at the centre (20, 15).
  const auto label = rec.FindText("12- 3");
  ASSERT_EQ(label.size(), 1u);
  // The label is centred on (20, 15): 45 / 2 = 22 pixels to the left, and half of the font height
  // of 18 above.
  EXPECT_EQ(label[0]->pts[0], (platform::Point{20 - 45 / 2, 15 - 9}));
  EXPECT_EQ(label[0]->font.height, 18);
  ASSERT_EQ(rec.FindText("13- 0").size(), 1u);
  // Centre of the triangle's pixels (10,10), (40,10), (10,40).
  EXPECT_EQ(rec.FindText("13- 0")[0]->pts[0], (platform::Point{20 - 22, 20 - 9}));

  rec.Clear();
  view.inputMode = 2;  // the wall mode: bars and headings, no areas
  DrawYukaShiyou(d, rec, view);
  EXPECT_TRUE(rec.FindText("12- 3").empty());
  EXPECT_FALSE(rec.FindText("床耐力").empty());
  rec.Clear();
  // Modes 1, 3 and 5 draw nothing at all.
  for (int mode : {1, 3, 5}) {
    view.inputMode = mode;
    DrawYukaShiyou(d, rec, view);
  }
  EXPECT_TRUE(rec.ops().empty());
}

TEST_F(YukaShiyou, FloorBarsMarkTheFailingHalvesOfASpan) {
  auto& ng = d.results.YukaAxisNG;
  auto& ratio = d.results.YukaAxisRatio;
  ng[4][0][0][1][0] = 0, ratio[4][0][0][1][0] = 0.95;
  ng[5][0][0][1][0] = 0, ratio[5][0][0][1][0] = 0.05;
  ng[2][0][0][2][0] = 0, ratio[2][0][0][2][0] = -0.35;
  view.inputMode = 2;
  DrawYukaShiyou(d, rec, view);
  // Span X 1..2 below the plan (Yl = 3): inner band 4.0 .. 4.3 m.
  const auto a = Bars(RatioColorScale[1]);
  ASSERT_EQ(a.size(), 1u);
  // The first half covers x 1.0..1.5 m, which is pixels 10..15.
  EXPECT_EQ(a[0]->pts, (std::vector<platform::Point>{{10, 40}, {15, 43}}));
  EXPECT_EQ(a[0]->pen.color, RatioColorScale[1]);
  const auto b = Bars(RatioColorScale[11]);
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(b[0]->pts, (std::vector<platform::Point>{{15, 40}, {20, 43}}));
  // Span Y 2..3 left of the plan (Xf = 1): outer band -0.6 .. -0.3 m.
  const auto c = Bars(RatioColorScale[7]);
  ASSERT_EQ(c.size(), 1u);
  // Only the first half of Y 2..3 fails, at pixels 20..25, and the outer band −0.6..−0.3 m is
  // pixels −6..−3.
  EXPECT_EQ(c[0]->pts, (std::vector<platform::Point>{{-6, 20}, {-3, 25}}));
  // Three failing halves give three rectangles; the passing halves draw none.
  EXPECT_EQ(rec.OfShape(Shape::Rectangle).size(), 3u);
  // The headings: "床耐力" at ((4 + 1.2) × 10 − 6, (3 + 1.3) × 10 − 6).
  const auto h = rec.FindText("床耐力");
  ASSERT_EQ(h.size(), 2u);
  EXPECT_EQ(h[0]->pts[0], (platform::Point{46, 37}));
  // The second heading is the vertical one, in the vertical Gothic face with escapement −900.
  EXPECT_EQ(h[1]->font.face, platform::kGothicVertical);
  EXPECT_EQ(h[1]->font.escapement, -900);
  // No member headings are drawn while showOuka is 0.
  EXPECT_TRUE(rec.FindText("横架材").empty());
}

TEST_F(YukaShiyou, MemberBarsAreGradedByForceOneBandFurtherOut) {
  // Classes rise past the bounds 3.0, 7.5, 8.5, 10.1 and 15.9. So 3.0 is still class 0, 3.01 is
  // class 1, 15.9 is class 4 and 16 is class 5, while −20 gives 0.
  EXPECT_EQ(OukaClass(3.0), 0);
  EXPECT_EQ(OukaClass(3.01), 1);
  EXPECT_EQ(OukaClass(15.9), 4);
  EXPECT_EQ(OukaClass(16), 5);
  EXPECT_EQ(OukaClass(-20), 0);
  // A force at a band's upper bound by hand, a hair above it as computed,
  // stays in the band; a millimetre of the run more goes to the next.
  const double bounds[5] = {3.0, 7.5, 8.5, 10.1, 15.9};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(OukaClass(test::HairAbove(bounds[k])), k) << bounds[k];
    EXPECT_EQ(OukaClass(test::MillimetreAbove(bounds[k])), k + 1) << bounds[k];
  }
  auto& chk = d.results.YukaAxisCheck;
  chk[14][0][0][1][0] = 3.01;  // the first X line: only its right quarter
  chk[18][0][0][4][0] = -16;   // the last X line, outer band: only its left quarter
  view.inputMode = 4;
  view.showOuka = 1;
  DrawYukaShiyou(d, rec, view);
  // With showOuka 1 the member headings appear, and every line and span gets a bar, as the count
  // below shows, not only the two set here.
  EXPECT_EQ(rec.FindText("横架材").size(), 2u);
  const auto one = Bars(OukaColors[1]);
  ASSERT_EQ(one.size(), 1u);
  // A quarter of the 10-pixel span is 2.5 pixels, so the first line's right quarter ends at x 12.
  // It sits in the member band at y 53..56.
  EXPECT_EQ(one[0]->pts, (std::vector<platform::Point>{{10, 53}, {12, 56}}));
  const auto five = Bars(OukaColors[5]);
  ASSERT_EQ(five.size(), 1u);
  EXPECT_EQ(five[0]->pts, (std::vector<platform::Point>{{37, 56}, {40, 59}}));
  // X: 4 lines with 6 quarter bars and 3 spans, two bands; Y: 3 lines with
  // 4 quarter bars and 2 spans, two bands.
  EXPECT_EQ(rec.OfShape(Shape::Rectangle).size(), 2u * (6 + 3) + 2u * (4 + 2));

  rec.Clear();
  // A first line of 199 past a last line of 0 leaves no lines, so no bars are drawn, but both
  // floor headings still are.
  d.grid.StoreyRange[0][0][0] = 199, d.grid.StoreyRange[1][0][0] = 0;  // no elements
  d.grid.StoreyRange[2][0][0] = 199, d.grid.StoreyRange[3][0][0] = 0;
  DrawYukaShiyou(d, rec, view);
  EXPECT_TRUE(rec.OfShape(Shape::Rectangle).empty());
  EXPECT_EQ(rec.FindText("床耐力").size(), 2u);
}

// The lists are filled from the tables each time the palette is shown. Choosing in them writes the
// view at once, and the shape buttons report through shapeChanged.
TEST_F(YukaShiyou, PaletteListsTheCurrentNamesAndWritesTheChoice) {
  CopyText(d.tables.YukaShiyouNames[17], u"杉板張り");
  d.view.YukaShiyouSpec = 17;
  d.view.YukaShiyouHiuchi = 2;
  d.view.AreaShapeTri = 1;
  TDyukashiyouDlg p(d, nullptr);
  p.show();
  EXPECT_EQ(p.windowTitle(), QString::fromUtf8("屋根床仕様の設定"));
  // There are 22 spec entries and 15 Hiuchi entries. Each item is numbered with its index
  // right-aligned in two places, as " 3)" and "17)".
  ASSERT_EQ(p.Cshiyou->count(), 22);
  ASSERT_EQ(p.Chiuchi->count(), 15);
  EXPECT_EQ(p.Cshiyou->currentText(), QString::fromUtf8("17)杉板張り"));
  EXPECT_TRUE(p.Cshiyou->itemText(3).startsWith(QStringLiteral(" 3)")));
  EXPECT_EQ(p.Chiuchi->currentIndex(), 2);
  EXPECT_TRUE(p.Rsankaku->isChecked());
  // Changing an index writes YukaShiyouSpec or YukaShiyouHiuchi at once, with no OK step.
  p.Cshiyou->setCurrentIndex(5);
  p.Chiuchi->setCurrentIndex(7);
  EXPECT_EQ(d.view.YukaShiyouSpec, 5);
  EXPECT_EQ(d.view.YukaShiyouHiuchi, 7);
  int told = 0;
  p.shapeChanged = [&] { ++told; };
  // The rectangle button clears AreaShapeTri and calls shapeChanged once.
  p.Rkukei->click();
  EXPECT_EQ(d.view.AreaShapeTri, 0);
  EXPECT_EQ(told, 1);
  p.hide();
  // The table changes while the palette is hidden. Showing it again refills the names and keeps
  // index 5, which it takes from the view.
  CopyText(d.tables.YukaShiyouNames[17], u"合板");
  p.show();
  EXPECT_EQ(p.Cshiyou->itemText(17), QString::fromUtf8("17)合板"));
  EXPECT_EQ(p.Cshiyou->currentIndex(), 5);
}

TEST_F(YukaShiyou, PaletteShowsEveryNameWhole) {
  // A long name typed into the table is shown whole after the next refill.
  CopyText(d.tables.YukaShiyouNames[18], u"構造用合板厚28mm根太レス4周釘打@150");
  d.view.YukaShiyouSpec = 18;
  TDyukashiyouDlg p(d, nullptr);
  p.show();
  // Lets the shown palette finish its layout before any width is measured.
  QApplication::processEvents();
  for (QComboBox* list : {p.Cshiyou, p.Chiuchi}) {
    // The room the closed list gives its text, without frame and arrow.
    QStyleOptionComboBox opt;
    opt.initFrom(list);
    const QRect text =
        list->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, list);
    // Every item's text must fit that width, so no name is cut off.
    for (int i = 0; i < list->count(); ++i)
      EXPECT_GE(text.width(), list->fontMetrics().horizontalAdvance(list->itemText(i)))
          << list->itemText(i).toStdString();
  }
}

}  // namespace
}  // namespace vk
