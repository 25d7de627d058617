// The report plan figure: its geometry and grid, drawn by the plan sheet's
// own painters through a view onto the page; the plan page's legend and
// wall make-up list; the foundation plan page.
#include "reports/figure/plan_figure.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>

#include "elements/hashira.h"
#include "elements/kabe.h"
#include "reports/page_record.h"
#include "platform/qt_canvas.h"
#include "reports/plan_pages.h"
#include "reports/report_houses.h"
#include "support/calc_house.h"
#include "support/house.h"

namespace vk::reports {
namespace {

using platform::Recording;
using test::Mm;
using test::PreviewCall;
using test::RecordedPrint;
using vk::test::AddHashira;
using vk::test::AddKabe;

constexpr double kPreview = 10.2;

class PlanFigure : public test::PageTest {
 protected:
  // Grid lines every `module` metres, the used range 0..n both ways.
  void Grid(double module, int n) {
    vk::test::UseGrid(*doc, module);
    int* r = doc->grid.ToorishinnRange;
    r[0] = 0, r[1] = n, r[2] = 0, r[3] = n;
  }
  Recording Figure(PlanFigureKind kind, double scale = kPreview, int page = 1,
                   double fit = 1.0, int storey = 0) {
    Recording rec(metrics);
    DrawPlanFigure(rec, *doc, kind, storey, scale, page, fit);
    return rec;
  }
};

// Fonts count for texts only: the other shapes record whatever font the
// canvas held before.
bool SameOp(const Recording::Op& a, const Recording::Op& b) {
  return a.shape == b.shape && a.pts == b.pts && a.text == b.text && a.pen == b.pen &&
         a.brush == b.brush && (a.shape != Recording::Shape::Text || a.font == b.font);
}

// Whether the ops of `part` occur in `whole` one after the other.
bool Contains(const Recording& whole, const Recording& part) {
  const auto& w = whole.ops();
  const auto& p = part.ops();
  if (p.empty() || p.size() > w.size()) return false;
  for (std::size_t i = 0; i + p.size() <= w.size(); ++i) {
    std::size_t k = 0;
    while (k < p.size() && SameOp(w[i + k], p[k])) ++k;
    if (k == p.size()) return true;
  }
  return false;
}

TEST_F(PlanFigure, ScaleFitsTheUsedSpanButNeverExceedsOneToFifty) {
  struct Case {
    double module;
    int n;
    PlanFigureKind kind;
    double c;
  } cases[] = {
      {0.91, 8, pfPlan, 204},               // 7.28 m: 1530 / 7.28 = 210.16, capped
      {0.91, 12, pfPlan, 1530 / 10.92},     // 10.92 m
      {0.91, 12, pfJushin, 1020 / 10.92},   // the smaller frame
      {0.91, 0, pfPlan, 204},               // a single line: 1:50
  };
  for (const Case& k : cases) {
    Grid(k.module, k.n);
    const FigureGeometry g = FigureGeometryOf(*doc, k.kind, kPreview);
    EXPECT_NEAR(g.c, k.c, 1e-9) << k.n;
    EXPECT_DOUBLE_EQ(g.margin, 204);
    // The first used X line at M + 25 U, the last used Y line at M + 155 U.
    EXPECT_NEAR((0 - g.originX) * g.c, 204 + 25 * g.unit, 1e-6);
    EXPECT_NEAR((k.module * k.n - g.originY) * g.c, 204 + 155 * g.unit, 1e-6);
  }
}

// The labels keep their full size while the grid's module on the figure
// is 16 units or more (an ordinary house), and shrink with the module
// below it, to 0.4 of the full size at least. Module on the figure in units:
// module x c / U, with c = frame / span (at most 20 mm per metre) and U =
// frame / 150, whichever the frame.
TEST_F(PlanFigure, LabelsShrinkOnlyWhereTheModuleIsNarrow) {
  struct Case {
    double module;
    int n;
    PlanFigureKind kind;
    double ratio;
  };
  const Case cases[] = {
      {0.91, 8, pfPlan, 1.0},             // 7.28 m at 1:50: 18.2 units
      {0.91, 8, pfGoushin, 1.0},          // 13.74 mm/m of 0.667 mm units: 18.75
      {1.0, 10, pfPlan, 0.9375},          // 15 units
      {0.91, 16, pfPlan, 0.5859375},      // 14.56 m: 9.375 units
      {0.91, 16, pfGoushin, 0.5859375},   // the same on the smaller frame
      {0.91, 30, pfYukatai, 0.4},         // 27.3 m: 5 units, held at 0.4
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.module * c.n);
    SCOPED_TRACE(c.kind);
    doc = NewDocument();
    Grid(c.module, c.n);
    const FigureGeometry g = FigureGeometryOf(*doc, c.kind, kPreview);
    EXPECT_NEAR(g.labelUnit / g.unit, c.ratio, 1e-9);
    const SheetView v = FigureView(*doc, c.kind, 0, kPreview);
    EXPECT_EQ(v.sizes.wallFont.height, static_cast<int>(2 * g.labelUnit));
    EXPECT_EQ(v.sizes.columnFont.height, static_cast<int>(1.5 * g.labelUnit));
    EXPECT_EQ(v.unit, g.unit) << "positions keep the figure's unit";
  }
}

TEST_F(PlanFigure, FrameAndPrintedScaleText) {
  Grid(0.91, 12);
  const Recording preview = Figure(pfPlan);
  const auto* frame = preview.ops().front().shape == Recording::Shape::Rectangle
                          ? &preview.ops().front()
                          : nullptr;
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->pts[0], (platform::Point{204, 204}));
  EXPECT_EQ(frame->pts[1], (platform::Point{2040, 2040}));  // 20 to 200 mm
  EXPECT_TRUE(preview.FindText("SCALE").empty()) << "no scale text on the preview";
  EXPECT_EQ(Figure(pfJushin).ops().front().pts[1], (platform::Point{1428, 1428}));  // 140 mm

  const double s = test::kPrinterScale * 0.98;
  const Recording printed = Figure(pfPlan, s, 0, 0.98);
  const auto texts = printed.Texts();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front(), "SCALE = 1/   74");
  const auto& op = *printed.FindText("SCALE = 1/   74").front();
  // Right end at the frame's right edge, 3.5 mm above the frame.
  EXPECT_EQ(op.pts[0].x + metrics.TextWidth(op.font, op.text),
            SheetView::Trunc(20 * s + 180 * (150 * s / 150)));
  EXPECT_EQ(op.pts[0].y, SheetView::Trunc(20 * s - 3.5 * s));
}

TEST_F(PlanFigure, GridNamesCountMainLinesOnlyAndChainsSkipHiddenLines) {
  Grid(1.0, 4);
  doc->settings.ToorishinnNameBase = 3;
  doc->model.ToorishinnKindX[1] = 1;  // sub: no bubble, but a dimension
  doc->model.ToorishinnKindX[3] = 2;  // hidden: the chain spans it
  const Recording rec = Figure(pfPlan);
  const auto texts = rec.Texts();
  auto has = [&](const char* t) { return !rec.FindText(t).empty(); };
  EXPECT_TRUE(has("X1"));
  EXPECT_TRUE(has("X2"));  // line 2
  EXPECT_TRUE(has("X3"));  // line 4
  EXPECT_FALSE(has("X4"));
  EXPECT_TRUE(has("Y1"));
  EXPECT_TRUE(has("Y5"));
  EXPECT_EQ(rec.FindText("1.000").size(), 2u + 4u);  // X 0-1, 1-2; Y four spacings
  EXPECT_EQ(rec.FindText("2.000").size(), 1u);       // X 2-4 over the hidden line
  // Y1 is the lowest line on the page: Y grid index 4, at M + 155 U.
  const auto& y1 = *rec.FindText("Y1").front();
  const double u = 10.2, c = 204;  // span 4 m: 1530 / 4 > 204
  EXPECT_EQ(y1.pts[0].y, SheetView::Trunc(204 + 155 * u - 2 * u));
  EXPECT_EQ(y1.pts[0].x, SheetView::Trunc(204 + 4.5 * u - y1.font.width));  // "Y1": 2 halves
  const auto& x1 = *rec.FindText("X1").front();
  EXPECT_EQ(x1.pts[0].x, SheetView::Trunc(204 + 25 * u - x1.font.width));
  // The wide X spacings lie flat; c = 204 units per metre > 8.9 U.
  EXPECT_EQ(rec.FindText("1.000").front()->font.escapement, 0);
  (void)c;
}

TEST_F(PlanFigure, WallAndColumnAreTheSheetPaintersThroughTheFigureView) {
  Grid(1.0, 7);
  AddKabe(*doc, 0, 0, 1, 1, 4, 1).facingRowA = 12;
  AddHashira(*doc, 0, 0, 2, 3);
  const Recording figure = Figure(pfPlan);

  // The sheet's painters with the figure's view draw what the figure holds.
  const SheetView fv = FigureView(*doc, pfPlan, 0, kPreview);
  Recording wall(metrics), column(metrics);
  DrawKabe(*doc, wall, fv);
  DrawHashira(*doc, column, fv);
  EXPECT_TRUE(Contains(figure, wall));
  EXPECT_TRUE(Contains(figure, column));

  // Worked by hand: c = 204, Ox = -2.25 m, Oy = 7 - 8.75 = -1.75 m; the
  // column at (2, 3) m lies at (867, 969), its square trunc(0.06 c) = 12
  // units either side, its right and bottom edges two further.
  const auto squares = column.OfShape(Recording::Shape::Rectangle);
  ASSERT_FALSE(squares.empty());
  EXPECT_EQ(squares.front()->pts[0], (platform::Point{855, 957}));
  EXPECT_EQ(squares.front()->pts[1], (platform::Point{881, 983}));

  // The printed figure numbers its columns whatever the input mode.
  EXPECT_EQ(figure.FindText("  1").size(), 1u);
  EXPECT_EQ(fv.wallLabels, SheetView::WallLabels::Strength);
  EXPECT_EQ(FigureView(*doc, pfGoushin, 0, kPreview).wallLabels, SheetView::WallLabels::Stiffness);

  // The sheet draws the same wall and column at its own sizes; given the
  // figure's scale, position, sizes and label rules, its view draws the
  // very same calls: the two differ by their view alone.
  SheetView sheet = SheetViewOf(*doc);
  sheet.inputMode = 2;
  Recording sheetWall(metrics), sheetColumn(metrics);
  DrawKabe(*doc, sheetWall, sheet);
  DrawHashira(*doc, sheetColumn, sheet);
  EXPECT_FALSE(Contains(wall, sheetWall));
  EXPECT_FALSE(Contains(column, sheetColumn));
  sheet.scale = fv.scale, sheet.offsetX = fv.offsetX, sheet.offsetY = fv.offsetY;
  sheet.inputMode = fv.inputMode, sheet.windowMode = fv.windowMode, sheet.unit = fv.unit;
  sheet.sizes = fv.sizes;
  sheet.wallLabels = fv.wallLabels, sheet.columnLabels = fv.columnLabels;
  sheet.columnNumbers = fv.columnNumbers;
  sheetWall.Clear();
  sheetColumn.Clear();
  DrawKabe(*doc, sheetWall, sheet);
  DrawHashira(*doc, sheetColumn, sheet);
  ASSERT_EQ(sheetWall.ops().size(), wall.ops().size());
  EXPECT_TRUE(Contains(wall, sheetWall));
  ASSERT_EQ(sheetColumn.ops().size(), column.ops().size());
  EXPECT_TRUE(Contains(column, sheetColumn));
}

// A door of one leaf (片開き) in the right outer wall swings its leaf and
// arc outwards past the frame; drawn, nothing of the figure shows outside
// the frame, on the plan page's figure and on the smaller ones.
TEST_F(PlanFigure, DrawingStaysInsideTheFrame) {
  for (const int flip : {0, 1}) {
    doc = NewDocument();
    test::BuildBoxHouse(*doc, 1);
    KabeRec& door = doc->model.Kabe.rec[0][0][1];  // (18,10)-(18,16), the right wall
    door.opening = 2;
    door.fitting = 5;
    door.flipInOut = flip;
    KabeRec& top = doc->model.Kabe.rec[0][0][0];  // the wall along the top
    top.opening = 2;
    top.fitting = 5;
    top.flipInOut = flip;
    test::Calculate(*doc);
    for (const PlanFigureKind kind : {pfPlan, pfGoushin, pfKiso}) {
      const Recording rec = Figure(kind, kPreview, 1, 1.0);
      const FigureGeometry g = FigureGeometryOf(*doc, kind, kPreview);
      constexpr double kShrink = 0.25;
      const auto at = [&](double units) {
        return static_cast<int>(std::lround(std::trunc(units) * kShrink));
      };
      const int lo = at(g.margin), hi = at(g.margin + g.frame + 30 * g.unit);
      QImage img(at(PagePictureWidth), at(PagePictureHeight), QImage::Format_RGB32);
      img.fill(Qt::white);
      {
        QPainter p(&img);
        platform::QtCanvas c(p);
        rec.Replay(c, kShrink);
      }
      // The foundation keys stand right of the smaller frame, below its top.
      const int keysLeft = kind == pfKiso ? at(148 * kPreview) : img.width();
      int outside = 0, inside = 0;
      for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < std::min(img.width(), keysLeft); ++x) {
          const bool ink = img.pixel(x, y) != qRgb(255, 255, 255);
          const bool in = x >= lo - 1 && x <= hi + 1 && y >= lo - 1 && y <= hi + 1;
          (in ? inside : outside) += ink;
        }
      EXPECT_EQ(outside, 0) << "kind " << kind << ", flip " << flip;
      EXPECT_GT(inside, 0);
    }
  }
}

TEST_F(PlanFigure, LayersByKind) {
  Grid(1.0, 7);
  AddKabe(*doc, 0, 0, 1, 1, 4, 1);
  AddHashira(*doc, 0, 0, 2, 3);
  SheetView v = FigureView(*doc, pfGoushin, 0, kPreview);
  Recording column(metrics);
  DrawHashira(*doc, column, v);
  EXPECT_TRUE(Contains(Figure(pfGoushin), column));
  const SheetView hv = FigureView(*doc, pfHitsuyou, 0, kPreview);
  Recording notDrawn(metrics);
  DrawHashira(*doc, notDrawn, hv);
  EXPECT_FALSE(Contains(Figure(pfHitsuyou), notDrawn)) << "no columns on the required-strength figure";
}

TEST_F(PlanFigure, PlanPagesOnePerStoreyWithTheFoundationLegendOnTheFirst) {
  Grid(1.0, 7);
  doc->model.TopStorey[0] = 1;
  const auto pages = PreviewAll(RenderReportPlan);
  ASSERT_EQ(pages.size(), 2u);
  const double s = kPreview;
  const auto* title = pages[0].FindText("現況 平面図（ 1階）").front();
  EXPECT_EQ(title->pts[0], (platform::Point{Mm(20, s), Mm(10, s)}));
  EXPECT_TRUE(title->font.bold);
  EXPECT_EQ(pages[0].FindText("凡例").front()->pts[0], (platform::Point{Mm(20, s), Mm(202, s)}));
  EXPECT_EQ(pages[0].FindText("[基礎]").size(), 1u);
  EXPECT_EQ(pages[1].FindText("[基礎]").size(), 0u);
  EXPECT_EQ(pages[1].FindText("現況 平面図（ 2階）").size(), 1u);
  EXPECT_EQ(pages[1].FindText("マド(≧2m)").front()->pts[0],
            (platform::Point{Mm(20, s), Mm(255, s)}));

  RecordedPrint print = Print(RenderReportPlan);
  EXPECT_EQ(print.pages.size(), 2u);
  EXPECT_EQ(print.newSheets, 1);
}

TEST_F(PlanFigure, SpecificationListOfTheStorey) {
  Grid(1.0, 7);
  auto wall = [&](int brace, int end, int cross, int mud, int fa, int fb) {
    KabeRec& k = AddKabe(*doc, 0, 0, 1, 1, 2, 1);
    k.braceKind = brace, k.braceEnd = end, k.braceCross = cross;
    k.mudRow = mud, k.facingRowA = fa, k.facingRowB = fb;
  };
  wall(4, 0, 0, 0, 0, 0);  // one-way 30x90 nailed: code 32
  wall(4, 1, 1, 0, 0, 0);  // cross 30x90 with 1.5 hardware: 35
  wall(1, 0, 0, 1, 1, 1);  // all unknown: 1
  wall(0, 0, 0, 3, 5, 5);  // mud row 3 and facing 5 twice: 384, 10240
  EXPECT_EQ(KabeShiyouList(*doc, 0, 0), (std::vector<int>{1, 32, 35, 384, 10240}));
  wall(5, 9, 0, 0, 0, 0);  // an end outside the fixings: not listed
  EXPECT_EQ(KabeShiyouList(*doc, 0, 0).size(), 5u);

  const KabeShiyouSample oneWay = KabeShiyouSampleOf(doc->tables, 32);
  EXPECT_EQ(oneWay.symbol, u"B2*");
  EXPECT_EQ(oneWay.name, u"筋かい30x90一方向くぎ打ち");
  EXPECT_DOUBLE_EQ(oneWay.strength, 1.9);
  const KabeShiyouSample cross = KabeShiyouSampleOf(doc->tables, 35);
  EXPECT_EQ(cross.symbol, u"B2W");
  EXPECT_EQ(cross.name, u"筋かい30x90たすき掛け金物1.5");
  EXPECT_DOUBLE_EQ(cross.strength, 2.4);
  EXPECT_TRUE(KabeShiyouSampleOf(doc->tables, 6 * 8 + 1).symbol.ends_with(u"W*"))
      << "a cross 45x90 nailed gets both marks";
  EXPECT_DOUBLE_EQ(KabeShiyouSampleOf(doc->tables, 1).strength, 2.0);

  // The facing-unknown code is listed under the verification method only.
  wall(0, 0, 0, 0, 1, 0);
  EXPECT_EQ(KabeShiyouList(*doc, 0, 0).size(), 5u);
  doc->settings.ShindanHou = 3;
  EXPECT_EQ(KabeShiyouList(*doc, 0, 0).front(), 1);
  EXPECT_EQ(KabeShiyouList(*doc, 0, 0)[1], 2);

  // The page prints the strength of the first listed brace below it.
  const auto page = Preview(RenderReportPlan, 1).picture;
  EXPECT_EQ(page.FindText(" 1.90").size(), 1u);
  // The symbol labels the wall on the figure and heads its sample below.
  EXPECT_EQ(page.FindText("B2*").size(), 2u);
}

TEST_F(PlanFigure, SpecificationListKeepsTheFirstSixteenMet) {
  Grid(1.0, 7);
  for (int f = 2; f < 2 + 20; ++f) AddKabe(*doc, 0, 0, 1, 1, 2, 1).facingRowA = 23 - f;
  const std::vector<int> list = KabeShiyouList(*doc, 0, 0);
  ASSERT_EQ(list.size(), 16u);
  EXPECT_EQ(list.front(), 6 * 2048);  // rows 21 down to 6 met first
  EXPECT_EQ(list.back(), 21 * 2048);
}

TEST_F(PlanFigure, FoundationPageIsOnePageOfTheFirstStorey) {
  Grid(1.0, 7);
  doc->model.TopStorey[0] = 2;
  const PreviewCall second = Preview(RenderReportKiso, 2);
  EXPECT_EQ(second.more, 0);
  const double s = kPreview;
  EXPECT_EQ(second.picture.FindText("現況 基礎図").size(), 1u);
  EXPECT_EQ(second.picture.FindText("基礎Ⅲ（個別入力）").front()->pts[0],
            (platform::Point{Mm(165, s), Mm(125, s)}));
  // Each name stands right of its key, which the figure labels K1..K3.
  EXPECT_EQ(second.picture.FindText("K3").size(), 2u);
  const auto& k2 = *second.picture.FindText("K2").front();
  EXPECT_EQ(k2.pts[0], (platform::Point{Mm(154, s), Mm(105.5, s)}));
  RecordedPrint print = Print(RenderReportKiso);
  EXPECT_EQ(print.pages.size(), 1u);
  EXPECT_EQ(print.newSheets, 0);
}

}  // namespace
}  // namespace vk::reports
