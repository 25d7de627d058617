// The layers of the report plan figure at the figure's own sizes, at the
// preview scale and at a printer scale: wall labels, columns with their
// joint classes, texts and free lines, areas, floor boards, foundations
// and the centre marks; the plan page's legend and its make-up list.
// Positions are worked out by hand from a grid of 1 m spacings over 7 m,
// which every page fits at 1:50: c = 20 mm per metre, U = 1 mm (kind 0),
// Ox = -2.25 m and Oy = -1.75 m.
#include <gtest/gtest.h>

#include <algorithm>

#include "calc/joint_class.h"
#include "elements/kabe.h"
#include "model/colors.h"
#include "reports/figure/plan_figure.h"
#include "reports/page_record.h"
#include "reports/plan_pages.h"
#include "support/calc_house.h"
#include "support/full_house.h"
#include "support/house.h"
#include "support/sample_houses.h"

namespace vk::reports {
namespace {

using platform::Point;
using platform::Recording;
using Shape = Recording::Shape;
using test::Mm;

constexpr double kLayersPreview = 10.2;
int T(double v) { return SheetView::Trunc(v); }

class FigureLayers : public test::PageTest {
 protected:
  void SetUp() override {
    vk::test::UseGrid(*doc, 1.0);
    int* r = doc->grid.ToorishinnRange;
    r[0] = 0, r[1] = 7, r[2] = 0, r[3] = 7;
    doc->grid.ToorishinnOriginX = 0;
    doc->grid.ToorishinnOriginY = 7;
  }
  Recording Figure(PlanFigureKind kind, double scale = kLayersPreview, int storey = 0) {
    Recording rec(metrics);
    DrawPlanFigure(rec, *doc, kind, storey, scale, 1, 1.0);
    return rec;
  }
  // Device position of a grid point in metres on the kind-0 figure of
  // `scale` (the mapping itself is checked by hand in plan_figure_test).
  int PX(double m, double scale) { return FigureView(*doc, pfPlan, 0, scale).X(m); }
  int PY(double m, double scale) { return FigureView(*doc, pfPlan, 0, scale).Y(m); }
  const Recording::Op* Text(const Recording& r, const char* text) {
    const auto found = r.FindText(text);
    return found.empty() ? nullptr : found.front();
  }
  KabePropRec& Prop(int i, int storey = 0) { return doc->results.KabeProp[0][storey][i][0]; }
};

// ---- Sizes at both scales --------------------------------------------------

TEST_F(FigureLayers, LabelsSymbolsAndMarksTakeTheFiguresSizesAtEveryScale) {
  KabeRec& k = vk::test::AddKabe(*doc, 0, 0, 1, 1, 4, 1);
  k.facingRowA = 12;
  Prop(0).KabeBangou = 3;
  Prop(0).TeigenTairyoku = 3.5;
  HashiraRec& h = vk::test::AddHashira(*doc, 0, 0, 2, 3);
  h.sectionX = 2;
  auto text = [&](int x, int y, const char16_t* t) {
    MojiRec r = vk::test::ZeroRecord<MojiRec>();
    r.x1 = r.x2 = x, r.y1 = r.y2 = y;
    CopyText(r.text, t);
    vk::test::AppendRecord(doc->model.Moji, 0, 0, r);
  };
  text(5, 5, u"居間");
  text(6, 2, u"@押入");
  text(2, 6, u"*");
  SenRec s = vk::test::ZeroRecord<SenRec>();
  s.x1 = 1, s.y1 = 6, s.x2 = 3, s.y2 = 6, s.style = 1, s.color = 0x0000FF;
  vk::test::AppendRecord(doc->model.Sen, 0, 0, s);

  for (double S : {kLayersPreview, test::kPrinterScale}) {
    SCOPED_TRACE(S);
    const Recording fig = Figure(pfPlan, S);
    const double U = S, c = 20 * S;  // kind 0: U = 150 S / 150; 7 m fit at 1:50
    // Wall labels in 2 U x U along the wall.
    const auto* number = Text(fig, "[ 3]");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->font.height, T(2 * U));
    EXPECT_EQ(number->font.width, T(U));
    EXPECT_EQ(number->font.escapement, 0);
    ASSERT_NE(Text(fig, " 3.50"), nullptr);
    EXPECT_EQ(Text(fig, " 3.50")->font, number->font);
    // The column: half side trunc(0.06 c), the outline of a larger section
    // 9 units wide, its hardware class in 1.5 U x 0.75 U.
    const int I = T(0.06 * c);
    const Recording::Op* square = nullptr;
    for (const auto* op : fig.OfShape(Shape::Rectangle))
      if (op->pen.width == 9) square = op;
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->pts[0], (Point{PX(2, S) - I, PY(3, S) - I}));
    EXPECT_EQ(square->pts[1], (Point{PX(2, S) + I + 2, PY(3, S) + I + 2}));
    const auto* hw = Text(fig, "(い)");
    ASSERT_NE(hw, nullptr);
    EXPECT_EQ(hw->font.height, T(1.5 * U));
    EXPECT_EQ(hw->font.width, T(0.75 * U));
    EXPECT_EQ(hw->pts[0], (Point{PX(2, S) + I + 4, T(PY(3, S) + I + 4 + 0.1 * c)}));
    // Texts in 3 U x 1.5 U, 1.5 U above their point; a vertical one 1.5 U
    // right of it, running down; the north mark's circle of half a metre.
    const auto* room = Text(fig, "居間");
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->font.height, T(3 * U));
    EXPECT_EQ(room->font.width, T(1.5 * U));
    EXPECT_EQ(room->pts[0], (Point{PX(5, S) - T(1.5 * U) * 2, T(PY(5, S) - 1.5 * U)}));
    (void)c;
    const auto* upright = Text(fig, "押入");
    ASSERT_NE(upright, nullptr);
    EXPECT_TRUE(upright->font.Vertical());
    EXPECT_EQ(upright->font.escapement, -900);
    EXPECT_EQ(upright->pts[0], (Point{T(PX(6, S) + 1.5 * U), PY(2, S) - T(1.5 * U) * 2}));
    const auto* north = Text(fig, "北");
    ASSERT_NE(north, nullptr);
    EXPECT_EQ(north->pts[0].y, T(PY(6, S) - 1.5 * U - 1.4 * c / 2));
    bool circle = false;
    for (const auto* op : fig.OfShape(Shape::Ellipse))
      circle |= op->pts[0] == Point{T(PX(2, S) - c / 2), T(PY(6, S) - c / 2)} &&
                op->pen.width == 2;
    EXPECT_TRUE(circle);
    // The thick free line is one figure millimetre wide.
    bool thick = false;
    for (const auto* op : fig.OfShape(Shape::Line))
      thick |= op->pen.color == 0x0000FF && op->pen.width == T(U);
    EXPECT_TRUE(thick);
  }
}

// ---- Walls -------------------------------------------------------------------

TEST_F(FigureLayers, WallLabelsOfThePlanAndTheRigidityFigures) {
  KabeRec& k = vk::test::AddKabe(*doc, 0, 0, 1, 1, 4, 1);
  k.facingRowA = 12;
  k.braceKind = 4;  // 30x90 nailed: row 5 and the mark
  Prop(0).KabeBangou = 3;
  Prop(0).TeigenTairyoku = 3.5;
  Prop(0).TeigenGousei = 0.8;
  Prop(0).NagasaEff = 3.0;
  const std::u16string elements = KabeElementLabel(doc->tables, k);
  ASSERT_TRUE(elements.ends_with(u"*"));

  // m = (969, 561); 1.5 C = 18.36, U = 10.2: the number 4 U and the
  // element symbols 2 U further up, the value 5 units below the band.
  const Recording plan = Figure(pfPlan);
  const auto* number = Text(plan, "[ 3]");
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->pts[0], (Point{969 - 20, 502}));
  const auto els = plan.FindText(Utf8FromU16(elements));
  ASSERT_EQ(els.size(), 1u);
  EXPECT_EQ(els.front()->pts[0].y, 522);
  EXPECT_EQ(els.front()->pts[0].x, 969 - metrics.TextWidth(els.front()->font, elements) / 2);
  const auto* value = Text(plan, " 3.50");
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->pts[0], (Point{969 - 25 + 5, 578}));
  EXPECT_EQ(value->brush.style, platform::BrushStyle::Clear);

  // The rigidity figure prints the stiffness times the effective length.
  const Recording goushin = Figure(pfGoushin);
  EXPECT_NE(Text(goushin, " 2.40"), nullptr);
  EXPECT_EQ(Text(goushin, " 3.50"), nullptr);

  // The general method: a wall with a window keeps its number and value
  // but not its elements when openings count by length, and has no
  // label at all under the opening ratio.
  k.opening = 1;
  doc->settings.ShindanHou = 2;
  doc->settings.KaikouMode = 0;
  const Recording byLength = Figure(pfPlan);
  EXPECT_NE(Text(byLength, "[ 3]"), nullptr);
  EXPECT_NE(Text(byLength, " 3.50"), nullptr);
  EXPECT_TRUE(byLength.FindText(Utf8FromU16(elements)).empty());
  doc->settings.KaikouMode = 1;
  const Recording byRatio = Figure(pfPlan);
  EXPECT_EQ(Text(byRatio, "[ 3]"), nullptr);
  EXPECT_EQ(Text(byRatio, " 3.50"), nullptr);
  EXPECT_TRUE(byRatio.FindText("%").empty()) << "no outer-side ratios on paper";
}

TEST_F(FigureLayers, ElementSymbolsAreCutToTwelveCharacters) {
  CopyText(doc->tables.MenzaiTable[12].symbol, u"ABCDEFG");
  CopyText(doc->tables.MenzaiTable[13].symbol, u"HIJKLMN");
  KabeRec& k = vk::test::AddKabe(*doc, 0, 0, 1, 1, 4, 1);
  k.facingRowA = 12, k.facingRowB = 13;
  EXPECT_EQ(KabeElementLabel(doc->tables, k), u"ABCDEFGHIJKLMN");
  const Recording fig = Figure(pfPlan);
  EXPECT_EQ(fig.FindText("ABCDEFGHIJKL").size(), 1u);
  EXPECT_TRUE(fig.FindText("ABCDEFGHIJKLMN").empty());
}

// ---- Columns and their joint classes ----------------------------------------

struct ClassCase {
  const char* what;
  int method, showN, kaiteiban, mode;
  double T, N, Ta;
  int colour;            // RatioColorScale entry of the fill
  const char* required;  // symbol at the label point, nullptr: none
  const char* hardware;  // symbol below it
  bool red;
};

TEST_F(FigureLayers, ColumnClassesAtTheirBoundaries) {
  const ClassCase cases[] = {
      {"T 5.2 on Ta 5.0 needs (に)", 1, 1, 0, 1, 5.2, 0, 5.0, 3, "(に)", "(は)", true},
      {"T 5.1 is (は) on (は)", 1, 1, 0, 1, 5.1, 0, 5.0, 2, "(は)", "(は)", false},
      {"T 3.4 is (ろ)", 1, 1, 0, 2, 3.4, 0, 3.4, 1, "(ろ)", "(ろ)", false},
      {"T 3.42 is (は)", 1, 1, 0, 2, 3.42, 0, 3.4, 2, "(は)", "(ろ)", true},
      {"T 0 is (い)", 1, 1, 0, 1, 0, 0, 0, 0, "(い)", "(い)", false},
      {"N 0.65 is (ろ)", 0, 1, 0, 1, 0, 0.65, 10, 1, "(ろ)", "(へ)", false},
      {"N 0.6500015 is (は)", 0, 1, 0, 1, 0, 0.6500015, 10, 2, "(は)", "(へ)", false},
      {"N 1.000001: colour (は), symbol (に)", 0, 1, 0, 1, 0, 1.000001, 10, 2, "(に)", "(へ)",
       false},
      {"N 8 is (×)", 0, 1, 0, 1, 0, 8.0, 45, 11, "(\u00D7)", "(\u00D7)", false},
      {"no symbol in area mode", 1, 1, 0, 3, 5.2, 0, 5.0, 3, nullptr, "(は)", true},
      {"allowable stress: no required class", 2, 1, 0, 1, 5.2, 0.7, 5.0, 2, nullptr, "(は)",
       false},
  };
  HashiraRec& h = vk::test::AddHashira(*doc, 0, 0, 2, 3);
  h.setsu = 6;
  for (const ClassCase& k : cases) {
    SCOPED_TRACE(k.what);
    doc->settings.HikinukiMethod = k.method;
    doc->settings.Kaiteiban = k.kaiteiban;
    doc->view.ShowHashiraN = k.showN;
    doc->view.InputMode = k.mode;
    auto& r = doc->results.HashiraResult[0][0][0];
    r.ToX = k.T, r.ToY = 0, r.NchiX = 0, r.NchiY = k.N;
    doc->tables.SetsuTable[6].Ta = k.Ta;
    const Recording fig = Figure(pfPlan);
    // I = 12: the label point (883, 985), the hardware 0.1 c = 20.4 lower.
    const Recording::Op* square = nullptr;
    for (const auto* op : fig.OfShape(Shape::Rectangle))
      if (op->pts[0] == Point{855, 957}) square = op;
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->brush.color, RatioColorScale[k.colour]);
    const Recording::Op *required = nullptr, *hardware = nullptr;
    for (const auto& op : fig.ops()) {
      if (op.shape != Shape::Text) continue;
      if (op.pts[0] == Point{883, 985}) required = &op;
      if (op.pts[0] == Point{883, 1005}) hardware = &op;
    }
    if (k.required) {
      ASSERT_NE(required, nullptr);
      EXPECT_EQ(required->Utf8(), k.required);
      EXPECT_EQ(required->font.color, platform::kBlack);
    } else {
      EXPECT_EQ(required, nullptr);
    }
    ASSERT_NE(hardware, nullptr);
    EXPECT_EQ(hardware->Utf8(), k.hardware);
    EXPECT_EQ(hardware->font.color, k.red ? platform::ColorRgb(255, 0, 0) : platform::kBlack);
  }
  // Row 6 (N-value hardware は) has its dot in the colour of row 2.
  const Recording fig = Figure(pfPlan);
  bool dot = false;
  for (const auto* op : fig.OfShape(Shape::Ellipse))
    dot |= op->brush.color == SetsuColors[2] && op->pts[0] == Point{855 - 6 - 1, 957 - 6 - 1};
  EXPECT_TRUE(dot);
  // The rigidity figure shows the hardware class only while the N values
  // are shown, and numbers no column.
  doc->view.ShowHashiraN = 0;
  const Recording goushin = Figure(pfGoushin);
  for (const auto& op : goushin.ops())
    if (op.shape == Shape::Text) {
      EXPECT_FALSE(op.Utf8().starts_with("(")) << op.Utf8();
    }
  EXPECT_TRUE(goushin.FindText("  1").empty());
}

TEST_F(FigureLayers, RecordFieldsOutsideTheirTablesDrawInTheOutOfRangeColour) {
  KabeRec& k = vk::test::AddKabe(*doc, 0, 0, 1, 1, 4, 1);
  k.opening = 7, k.fitting = 40, k.facingRowA = 90, k.mudRow = -3, k.braceKind = 31;
  k.deterioration = 3;
  Prop(0).KabeClass = 77;
  HashiraRec& h = vk::test::AddHashira(*doc, 0, 0, 2, 3);
  h.sectionX = 9, h.setsu = -5, h.deterioration = 7;
  const Recording fig = Figure(pfPlan);
  bool outline = false, section = false, hardware = false, decay = false;
  for (const auto* op : fig.OfShape(Shape::Line)) outline |= op->pen.color == OutOfRangeColor;
  for (const auto* op : fig.OfShape(Shape::Rectangle))
    section |= op->pen.color == OutOfRangeColor && op->pen.width == 9;
  for (const auto* op : fig.OfShape(Shape::Ellipse))
    hardware |= op->brush.color == OutOfRangeColor && op->pts[0] == Point{855 - 6 - 1, 957 - 6 - 1};
  // The deterioration disc reaches 1.3 I beyond the square.
  for (const auto* op : fig.OfShape(Shape::Ellipse))
    decay |= op->brush.color == OutOfRangeColor && op->pts[0] == Point{T(855 - 15.6 - 1), T(957 - 15.6 - 1)};
  EXPECT_TRUE(outline) << "the wall's outline";
  EXPECT_TRUE(section) << "the column's section outline";
  EXPECT_TRUE(hardware) << "a negative hardware row stays out of the table under the cycle";
  EXPECT_TRUE(decay) << "a deterioration of 7 has no disc colour";
}

// ---- Areas, boards and foundations --------------------------------------------

TEST_F(FigureLayers, AreasAreNumberedOnTheWeightFiguresAndPlainOnThePlan) {
  // Drawn from the lower right to the upper left corner.
  // Below the label the added load; the live load is not printed.
  YukaRectRec& a = vk::test::AddYukaRect(*doc, 0, 0, 3, 2, 1, 1, 3);
  a.addedLoad = 600;
  a.liveLoad = 1800;
  vk::test::AddYukaRect(*doc, 0, 0, 1, 1, 5, 5, 6);    // the largest rectangle
  vk::test::AddYukaRect(*doc, 0, 0, 5, 5, 6, 6, 11);   // eaves
  doc->settings.HitsuyouHouhou = 2;

  // Kind 7: U = 6.8, c = 20 S = 204 (7 m fit into 100 mm at 1:50 too).
  const Recording fig = Figure(pfKaberyou);
  const double U = 1020.0 / 150;
  const auto* label = Text(fig, "1(3)");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->font.height, T(6 * U));
  EXPECT_EQ(label->font.width, T(3 * U));
  // Corners: x 204 + ox + 1 .. 612 + ox, y 204 + oy + 1 .. 408 + oy.
  const int ox = T(-(204 - 1e-9 + 25 * U) / 204 * -204), oy = 0;
  (void)ox, (void)oy;
  const auto rects = fig.OfShape(Shape::Rectangle);
  const Recording::Op* area = nullptr;
  for (const auto* op : rects)
    if (op->brush.color == YukaColors[YukaFill][3] && op->brush.style == platform::BrushStyle::Solid)
      area = op;
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->pen.width, T(U));
  EXPECT_EQ(area->pen.color, YukaColors[YukaPen][3]);
  EXPECT_EQ(area->pen.mode, platform::PenMode::Mask);
  const int xm = (area->pts[0].x + area->pts[1].x) / 2, ym = (area->pts[0].y + area->pts[1].y) / 2;
  EXPECT_EQ(label->pts[0], (Point{xm - metrics.TextWidth(label->font, label->text) / 2,
                                  T(ym - 3 * U)}));
  const auto* load = Text(fig, "+ 600N/㎡");
  ASSERT_NE(load, nullptr);
  EXPECT_EQ(Text(fig, "+1800N/㎡"), nullptr);
  EXPECT_EQ(load->font.height, T(3 * U));
  EXPECT_EQ(load->pts[0].y, T(ym + 5 * U));
  // The largest rectangle: an outline with its label, never filled, after
  // the other areas; the eaves only under the building-code method.
  const auto* largest = Text(fig, "2(6)");
  ASSERT_NE(largest, nullptr);
  EXPECT_GT(largest - &fig.ops().front(), label - &fig.ops().front());
  for (const auto* op : rects)
    if (op->pen.color == YukaColors[YukaPen][6] && op->pen.mode == platform::PenMode::Mask) {
      EXPECT_EQ(op->brush.style, platform::BrushStyle::Clear);
    }
  EXPECT_EQ(Text(fig, "3(11)"), nullptr);
  doc->settings.HitsuyouHouhou = 0;
  EXPECT_NE(Text(Figure(pfKaberyou), "3(11)"), nullptr);

  // The plan: tints without labels, outlined in the fill colour 1 unit wide.
  const Recording plan = Figure(pfPlan);
  for (const auto& op : plan.ops())
    if (op.shape == Shape::Text) {
      EXPECT_EQ(op.Utf8().find('('), std::string::npos) << op.Utf8();
    }
  bool tint = false;
  for (const auto* op : plan.OfShape(Shape::Rectangle))
    tint |= op->brush.color == YukaColors[YukaFill][3] && op->pen.width == 1 &&
            op->pen.color == YukaColors[YukaFill][3];
  EXPECT_TRUE(tint);
}

TEST_F(FigureLayers, QuarterLinesOnTheWallQuantityFigureAlways) {
  vk::test::AddYukaRect(*doc, 0, 0, 1, 1, 5, 5, 0);
  for (int k = 0; k < 4; ++k) {
    doc->results.YonbunLineX[k][0][0] = 1 + k;
    doc->results.YonbunLineY[k][0][0] = 1 + k;
  }
  auto xorLines = [](const Recording& r) {
    std::vector<const Recording::Op*> out;
    for (const auto* op : r.OfShape(Shape::Line))
      if (op->pen.mode == platform::PenMode::Xor) out.push_back(op);
    return out;
  };
  doc->settings.ShindanHou = 0;
  const Recording quantity = Figure(pfKaberyou);
  const auto lines = xorLines(quantity);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]->pen.width, T(1020.0 / 150));
  EXPECT_EQ(lines[0]->pen.color, platform::ColorRgb(255, 0, 0));
  EXPECT_TRUE(xorLines(Figure(pfPlan)).empty());
  doc->settings.ShindanHou = 2;
  doc->settings.BalanceMode = 1;
  const Recording planFigure = Figure(pfPlan);
  const auto plan = xorLines(planFigure);
  ASSERT_EQ(plan.size(), 4u);
  EXPECT_EQ(plan[0]->pen.width, T(kLayersPreview));
  // Horizontal lines at the quarter and three-quarter Y from X0 to X3.
  EXPECT_EQ(plan[0]->pts[0], (Point{PX(1, kLayersPreview), PY(2, kLayersPreview)}));
  EXPECT_EQ(plan[0]->pts[1], (Point{PX(4, kLayersPreview), PY(2, kLayersPreview)}));
}

TEST_F(FigureLayers, FloorBoardsOnTheFloorStrengthFigure) {
  for (int i = 0; i < 3; ++i) {
    YukaShiyouRectRec r = vk::test::ZeroRecord<YukaShiyouRectRec>();
    r.x1 = 1 + i, r.y1 = 1, r.x2 = 2 + i, r.y2 = 3;
    r.code = i == 2 ? 70 : 0;
    vk::test::AppendRecord(doc->model.YukaShiyouRect, 0, 0, r);
  }
  const Recording fig = Figure(pfYukatai);
  const auto* label = Text(fig, "3(6-2)");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->brush.style, platform::BrushStyle::Clear) << "no opaque background";
  EXPECT_EQ(label->font.height, T(6 * 1020.0 / 150));
  bool hatched = false;
  for (const auto* op : fig.OfShape(Shape::Rectangle))
    hatched |= op->brush.style == platform::BrushStyle::DiagCross &&
               op->brush.color == YukaShiyouFillColors[6] &&
               op->pen.color == YukaShiyouPenColors[2] && op->pen.width == 1;
  EXPECT_TRUE(hatched);
  EXPECT_NE(Text(fig, "1(0-0)"), nullptr);
  EXPECT_EQ(Text(Figure(pfPlan), "3(6-2)"), nullptr);
}

TEST_F(FigureLayers, FoundationsUnderBearingWallsAndEnteredOnes) {
  vk::test::AddKabe(*doc, 0, 0, 1, 1, 4, 1);  // bears, class Ⅱ
  Prop(0).KisoClassKabe = 1;
  Prop(0).TairyokuX = 2.0;
  vk::test::AddKabe(*doc, 0, 0, 1, 3, 4, 3);  // no bearing value
  Prop(1).KisoClassKabe = 1;
  KisoRec e = vk::test::ZeroRecord<KisoRec>();
  e.x1 = 5, e.y1 = 1, e.x2 = 5, e.y2 = 5, e.kind = 0;
  vk::test::AppendRecord(doc->model.Kiso, 0, 0, e);

  for (double S : {kLayersPreview, test::kPrinterScale}) {
    SCOPED_TRACE(S);
    const Recording fig = Figure(pfKiso, S);
    // Kind 5: a 100 mm frame, 7 m at 100 S / 7 units per metre.
    const SheetView fv = FigureView(*doc, pfKiso, 0, S);
    const double c = fv.scale;
    EXPECT_DOUBLE_EQ(c, 100 * S / 7);
    std::vector<const Recording::Op*> wallBands, entered;
    for (const auto* op : fig.OfShape(Shape::Polygon)) {
      if (op->brush.color == KisoColors[1]) wallBands.push_back(op);
      if (op->brush.color == KisoColors[3]) entered.push_back(op);
    }
    ASSERT_EQ(wallBands.size(), 1u) << "the wall without bearing value has none";
    EXPECT_EQ(wallBands[0]->pen.style, platform::PenStyle::Clear);
    // 0.18 m beside and beyond the wall's ends.
    int minX = 1 << 30, maxX = -(1 << 30), minY = 1 << 30, maxY = -(1 << 30);
    for (const Point& p : wallBands[0]->pts) {
      minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    EXPECT_NEAR(minX, fv.X(1) - 0.18 * c, 2);
    EXPECT_NEAR(maxX, fv.X(4) + 0.18 * c, 2);
    EXPECT_NEAR(maxY - minY, 0.36 * c, 2);
    ASSERT_EQ(entered.size(), 1u);
    // Labels in 2.5 x 1.25 mm, centred on the middle, top 1 mm above (or
    // left of) the segment; the entered one on the label brush.
    const auto k2 = fig.FindText("K2");
    ASSERT_EQ(k2.size(), 3u) << "the wall's and the legend's two";
    const auto* wallLabel = k2.front();
    EXPECT_EQ(wallLabel->font.height, T(2.5 * S));
    EXPECT_EQ(wallLabel->font.width, T(1.25 * S));
    const int mx = (fv.X(1) + fv.X(4)) / 2;
    EXPECT_EQ(wallLabel->pts[0], (Point{mx - T(1.25 * S), T(fv.Y(1) - 1 * S)}));
    EXPECT_EQ(wallLabel->brush.style, platform::BrushStyle::Clear);
    const auto k1 = fig.FindText("K1");
    ASSERT_EQ(k1.size(), 3u);
    EXPECT_EQ(k1.front()->font.escapement, 900) << "reads upwards along the vertical one";
    EXPECT_EQ(k1.front()->brush, (platform::Brush{SheetColors[SC_TextBrush],
                                                  platform::BrushStyle::Solid}));
    EXPECT_EQ(k1.front()->pts[0].x, T(fv.X(5) - 1 * S));
  }
  // The plan's first storey has the bands under the walls, unlabelled and
  // without the entered ones; its second storey none.
  const Recording plan = Figure(pfPlan);
  int bands = 0;
  for (const auto* op : plan.OfShape(Shape::Polygon)) {
    EXPECT_NE(op->brush.color, KisoColors[3]);
    bands += op->brush.color == KisoColors[1];
  }
  EXPECT_EQ(bands, 1);
  EXPECT_TRUE(plan.FindText("K2").empty());
  int upstairs = 0;
  const Recording second = Figure(pfPlan, kLayersPreview, 1);
  for (const auto* op : second.OfShape(Shape::Polygon))
    upstairs += op->brush.color == KisoColors[1];
  EXPECT_EQ(upstairs, 0);
}

// ---- Centre marks ------------------------------------------------------------

TEST_F(FigureLayers, CentreMarksAndTheBoxOfOneSixthTheRadii) {
  Results& r = doc->results;
  r.JushinX[0][0] = 2.0, r.JushinY[0][0] = 3.0;  // (2, 4) m on the page
  r.GoushinX[0][0][0] = 2.5, r.GoushinY[0][0][0] = 3.0;
  r.DanryokuHankeiX[0][0][0] = 2.0, r.DanryokuHankeiY[0][0][0] = 1.0;
  const Recording fig = Figure(pfPlan);
  // Gravity at (867, 1173), U = 10.2: pen 5, cross 1.41 U, circle 1.5 U.
  const Recording::Op *cross = nullptr, *box = nullptr, *rigid = nullptr;
  for (const auto& op : fig.ops()) {
    if (op.shape == Shape::Line && op.pen.color == SheetColors[SC_Gravity] && !cross) cross = &op;
    if (op.shape == Shape::Line && op.pen.color == SheetColors[SC_Rigidity0] && !rigid) rigid = &op;
    if (op.shape == Shape::Rectangle && op.pen.style == platform::PenStyle::DashDotDot) box = &op;
  }
  ASSERT_NE(cross, nullptr);
  EXPECT_EQ(cross->pen.width, 5);
  EXPECT_EQ(cross->pts[0], (Point{T(867 - 14.382), T(1173 - 14.382)}));
  EXPECT_EQ(cross->pts[1], (Point{T(867 + 14.382), T(1173 + 14.382)}));
  ASSERT_NE(rigid, nullptr);
  EXPECT_EQ(rigid->pts[0], (Point{T(969 - 20.4), 1173}));
  EXPECT_EQ(rigid->pts[1], (Point{T(969 + 20.4), 1173}));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->pen.color, SheetColors[SC_Rigidity0]);
  EXPECT_EQ(box->pen.width, 1);
  // Half sizes 0.15 rey c = 30.6 across and 0.15 rex c = 61.2 along y.
  EXPECT_EQ(box->pts[0], (Point{T(867 - 30.6), T(1173 - 61.2)}));
  EXPECT_EQ(box->pts[1], (Point{T(867 + 30.6), T(1173 + 61.2)}));

  // With snow the marks move to the snow centres; the box keeps the
  // normal radii.
  doc->settings.SnowLoad = 1;
  doc->view.SnowCase = 1;
  r.JushinSnowX[0][0] = 3.0, r.JushinSnowY[0][0] = 3.0;
  r.GoushinSnowX[0][0][0] = 3.0, r.GoushinSnowY[0][0][0] = 3.0;
  const Recording snow = Figure(pfJushin);
  const Recording::Op* snowBox = nullptr;
  for (const auto* op : snow.OfShape(Shape::Rectangle))
    if (op->pen.style == platform::PenStyle::DashDotDot) snowBox = op;
  ASSERT_NE(snowBox, nullptr);
  const SheetView jv = FigureView(*doc, pfJushin, 0, kLayersPreview);
  EXPECT_EQ(snowBox->pts[0].x, T(jv.X(3) - 0.15 * 1.0 * jv.scale));

  // Without a centre of gravity neither its mark nor the box is drawn.
  doc->settings.SnowLoad = 0;
  r.JushinX[0][0] = 0, r.JushinY[0][0] = 0;
  const Recording none = Figure(pfPlan);
  for (const auto& op : none.ops()) {
    EXPECT_NE(op.pen.style, platform::PenStyle::DashDotDot);
    EXPECT_NE(op.pen.color, SheetColors[SC_Gravity]);
  }
  // A centre of rigidity at (0, 0): only the rigidity figure draws it.
  r.GoushinX[0][0][0] = 0, r.GoushinY[0][0][0] = 0;
  auto blue = [](const Recording& rec) {
    int n = 0;
    for (const auto* op : rec.OfShape(Shape::Line)) n += op->pen.color == SheetColors[SC_Rigidity0];
    return n;
  };
  EXPECT_EQ(blue(Figure(pfJushin)), 0);
  EXPECT_EQ(blue(Figure(pfGoushin)), 2);
}

// ---- The plan page -------------------------------------------------------------

TEST_F(FigureLayers, PlanPageLegendAtThePlansScale) {
  const Recording page = Preview(RenderReportPlan, 1).picture;
  // u = 204, H = 12.24. The plain column square at (43, 216) mm.
  const int x43 = Mm(43, kLayersPreview), y216 = Mm(216, kLayersPreview), y222 = Mm(222, kLayersPreview);
  bool square = false;
  for (const auto* op : page.OfShape(Shape::Rectangle))
    square |= op->pts[0] == Point{T(x43 - 13.24), T(y216 - 13.24)} &&
              op->pts[1] == Point{T(x43 + 14.24), T(y216 + 14.24)} && op->pen.width == 2 &&
              op->brush.color == platform::kWhite;
  EXPECT_TRUE(square);
  // The joint discs: radius 1.5 H + 2 in the colours of rows 2, 1, 0.
  const int discX[3] = {Mm(80, kLayersPreview), Mm(93, kLayersPreview), Mm(106, kLayersPreview)};
  for (int k = 0; k < 3; ++k) {
    bool disc = false;
    for (const auto* op : page.OfShape(Shape::Ellipse))
      disc |= op->brush.color == SetsuColors[2 - k] &&
              op->pts[0] == Point{T(discX[k] - 20.36), T(y222 - 20.36)};
    EXPECT_TRUE(disc) << k;
  }
  // The centre of gravity at (172, 207) mm, pen 0.5 mm; the range box.
  bool gravity = false, range = false;
  const int gx = Mm(172, kLayersPreview), gy = Mm(207, kLayersPreview);
  for (const auto* op : page.OfShape(Shape::Line))
    gravity |= op->pen.color == SheetColors[SC_Gravity] && op->pen.width == T(0.5 * kLayersPreview) &&
               op->pts[0] == Point{T(gx - 21.624), T(gy - 21.624)};
  for (const auto* op : page.OfShape(Shape::Rectangle))
    range |= op->pen.style == platform::PenStyle::DashDotDot &&
             op->pts[0] == Point{Mm(165, kLayersPreview), Mm(202, kLayersPreview)} &&
             op->pts[1] == Point{Mm(179, kLayersPreview), Mm(212, kLayersPreview)};
  EXPECT_TRUE(gravity);
  EXPECT_TRUE(range);
  // Foundation swatches under their names, without outline.
  const auto fills = page.OfShape(Shape::FillRect);
  ASSERT_GE(fills.size(), 3u);
  EXPECT_EQ(fills[0]->pts[0], (Point{Mm(143, kLayersPreview), Mm(220, kLayersPreview)}));
  EXPECT_EQ(fills[0]->brush.color, KisoColors[0]);
}

TEST_F(FigureLayers, PlanPageListsMakeUpsAsSampleWalls) {
  KabeRec& k = vk::test::AddKabe(*doc, 0, 0, 1, 1, 2, 1);
  k.braceKind = 4, k.braceEnd = 0;  // code 32: row 5 marked
  const Recording page = Preview(RenderReportPlan, 1).picture;
  // Column 2, row 0: x0 = 95 mm, x1 = x0 + trunc(0.91 u) with u = 204,
  // H = 12.24, the axis at 236 mm.
  const int x0 = Mm(95, kLayersPreview), x1 = T(x0 + 0.91 * 204), xm = (x0 + x1) / 2;
  const int y = Mm(236, kLayersPreview);
  const KabeShiyouSample sample = KabeShiyouSampleOf(doc->tables, 32);
  const auto names = page.FindText(Utf8FromU16(sample.name));
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names.front()->pts[0], (Point{T(x1 + 12.24 + 20.4), T(y - 12.75)}));
  EXPECT_EQ(names.front()->font.height, T(2.5 * kLayersPreview));
  EXPECT_EQ(names.front()->font.width, T(1 * kLayersPreview));
  const auto strength = page.FindText(" 1.90");
  ASSERT_EQ(strength.size(), 1u);
  EXPECT_EQ(strength.front()->pts[0].y, T(y + 12.24));
  EXPECT_EQ(strength.front()->pts[0].x,
            xm - metrics.TextWidth(strength.front()->font, strength.front()->text) / 2);
  // The one-way brace names its column foot and head.
  EXPECT_EQ(page.FindText("柱脚").front()->pts[0], (Point{T(x0 - 20.4), T(y - 12.24 - 25.5)}));
  EXPECT_EQ(page.FindText("柱頭").size(), 1u);
}

TEST_F(FigureLayers, NothingOfThePlanPagesFallsOffThePage) {
  vk::test::BuildTwoStoreyHouse(*doc);
  vk::test::Paint(*doc);
  for (double S : {kLayersPreview, test::kPrinterScale}) {
    SCOPED_TRACE(S);
    const int bottom = T(291.04 * S), right = T(204.05 * S);
    for (const auto& f : {RenderReportPlan, RenderReportKiso}) {
      test::RecordedPrint print = Print(f, S);
      ASSERT_FALSE(print.pages.empty());
      for (const Recording& page : print.pages)
        for (const auto& op : page.ops()) {
          // The blank sheet and the header line are the page model's.
          if (op.shape != Shape::Text && op.pts.back() == Point{PagePictureWidth, PagePictureHeight})
            continue;
          if (op.shape == Shape::Text && op.font.italic) continue;
          for (const Point& p : op.pts) {
            EXPECT_LT(p.y, bottom) << op.Utf8();
            EXPECT_LT(p.x, right) << op.Utf8();
          }
        }
    }
  }
}

}  // namespace
}  // namespace vk::reports
