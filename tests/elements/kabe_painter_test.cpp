// The wall painter on the recorder: band colours, outline and fitting
// symbols, mud wall, braces, facings, labels, the outer-side ratios and
// the walls of other storeys. Scale 90 px/m makes the band's half-width
// o = 10, and a wall from grid (1, 1) to (3, 1) runs from (90, 90) to
// (270, 90); every drawn point is shifted by 1.
#include <gtest/gtest.h>

#include "elements/kabe.h"
#include "elements/kabe_fittings.h"
#include "model/colors.h"
#include "support/calc_house.h"
#include "support/house.h"

namespace vk {
namespace {

using platform::Point;
using platform::Shape;

struct KabePainter : ::testing::Test {
  std::unique_ptr<Document> doc = test::MakeDocument();
  Document& d = *doc;
  platform::FixedPitchMetrics metrics;
  platform::Recording rec{metrics};
  SheetView view;

  void SetUp() override {
    test::UseGrid(d, 1.0);
    view.scale = 90;
    view.inputMode = 1;  // no labels unless a test asks
    view.showTeigenchi = 0;
  }
  KabeRec& Wall(int opening = 0, int fitting = 0) {
    KabeRec& w = test::AddKabe(d, view.plan, 0, 1, 1, 3, 1);
    w.opening = opening;
    w.fitting = fitting;
    w.deterioration = 2;
    return w;
  }
  KabePropRec& Prop(int i = 0) { return d.results.KabeProp[view.plan][0][i][0]; }
  std::vector<std::array<int, 4>> LinesIn(platform::Color c) const {
    std::vector<std::array<int, 4>> out;
    for (const auto* op : rec.OfShape(Shape::Line))
      if (op->pen.color == c) out.push_back({op->pts[0].x, op->pts[0].y, op->pts[1].x, op->pts[1].y});
    return out;
  }
  bool HasLine(platform::Color c, std::array<int, 4> l) const {
    for (auto& x : LinesIn(c))
      if (x == l) return true;
    return false;
  }
};

TEST_F(KabePainter, BandStopsShortOfTheColumnsAndAPlainWallDrawsItsTwoEdgesOnly) {
  Wall(0, 7);  // a fitting stored on a wall without opening is not drawn
  DrawKabe(d, rec, view);
  const auto polys = rec.OfShape(Shape::Polygon);
  ASSERT_EQ(polys.size(), 1u);
  EXPECT_EQ(polys[0]->pts, (std::vector<Point>{{101, 101}, {261, 101}, {261, 81}, {101, 81}}));
  EXPECT_EQ(polys[0]->brush.color, KabeClassColors[2]);
  EXPECT_EQ(polys[0]->pen.width, 2);
  const auto lines = rec.OfShape(Shape::Line);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->pen.color, KabeOutlineColors[0]);
  EXPECT_TRUE(HasLine(KabeOutlineColors[0], {101, 81, 261, 81}));
  EXPECT_TRUE(HasLine(KabeOutlineColors[0], {101, 101, 261, 101}));
  EXPECT_TRUE(rec.OfShape(Shape::Arc).empty());
}

TEST_F(KabePainter, BandColourCountsTheMarks) {
  struct Case {
    int plan, showKaishu, chuui, kaishu, chuuiBits, det;
    int brace, mud, fa, fb;
    platform::Color want;
  } cases[] = {
      {1, 0, 1, 1, 5, 2, 0, 0, 0, 0, RgbColor(0x6a, 0xff, 0xb5)},  // 2 + 6
      {1, 1, 1, 1, 5, 2, 0, 0, 0, 0, RgbColor(0x9b, 0x9b, 0xff)},  // 11
      {1, 1, 1, 1, 15, 2, 0, 0, 0, 0, RgbColor(0xff, 0xbc, 0x9b)}, // 17
      {1, 1, 1, 1, 15, 0, 0, 0, 0, 0, RgbColor(0xff, 0, 0)},       // 15
      {0, 1, 1, 0, 15, 1, 0, 0, 0, 0, KabeClassColors[1]},         // no change: no marks
      {0, 1, 1, 1, 15, 2, 0, 0, 0, 0, KabeClassColors[5]},         // notes only in a plan
      {1, 1, 1, 1, 15, 0, 1, 1, 1, 1, RgbColor(0xf0, 0xc8, 0xf0)}, // all 不明
  };
  for (const Case& c : cases) {
    rec.Clear();
    d.model.Kabe.count[c.plan][0] = 0;
    view.plan = c.plan;
    view.showKaishu = c.showKaishu;
    view.showKaishuChuui = c.chuui;
    KabeRec& w = Wall();
    w.deterioration = c.det;
    w.braceKind = c.brace, w.mudRow = c.mud, w.facingRowA = c.fa, w.facingRowB = c.fb;
    Prop().KaishuBits = c.kaishu;
    Prop().ChuuiBits = c.chuuiBits;
    DrawKabe(d, rec, view);
    EXPECT_EQ(rec.OfShape(Shape::Polygon).at(0)->brush.color, c.want) << c.chuuiBits << " " << c.det;
  }
}

TEST_F(KabePainter, WindowAndDoorOfTheSimpleDisplay) {
  Wall(1, 0);
  Prop().KabeClass = 9;  // inside the outline: the other colour set
  DrawKabe(d, rec, view);
  const platform::Color sym = KabeSymbolColors[9], out = KabeOutlineColors[4 + 1];
  EXPECT_TRUE(HasLine(out, {101, 81, 261, 81}));
  EXPECT_TRUE(HasLine(sym, {101, 89, 187, 89}));   // P1[u, -0.2n] to M[2/3u, -0.2n]
  EXPECT_TRUE(HasLine(sym, {174, 93, 261, 93}));   // M[-2/3u, 0.2n] to P2[-u, 0.2n]
  EXPECT_TRUE(HasLine(sym, {181, 81, 181, 101}));  // cross ±o at M
  EXPECT_EQ(LinesIn(sym).size(), 3u);
  EXPECT_EQ(LinesIn(out).size(), 2u);  // no jambs for kind 0

  rec.Clear();
  d.model.Kabe.rec[0][0][0].opening = 2;
  DrawKabe(d, rec, view);
  EXPECT_TRUE(HasLine(sym, {101, 91, 261, 91}));   // centre line P1[c] to P2[-c]
  EXPECT_TRUE(HasLine(sym, {181, 71, 181, 111}));  // cross ±2o
  EXPECT_EQ(LinesIn(sym).size(), 2u);

  rec.Clear();
  d.model.Kabe.rec[0][0][0].opening = 3;
  DrawKabe(d, rec, view);
  EXPECT_TRUE(LinesIn(sym).empty());
}

TEST_F(KabePainter, WingWallsShortenTheOpeningPartAndJambsMarkIt) {
  KabeRec& w = Wall(1, 1);
  w.wingStart = 0.5;  // 45 px
  w.wingEnd = 0.5;
  DrawKabe(d, rec, view);
  const platform::Color out = KabeOutlineColors[1];
  // Q1 = (135, 90), Q2 = (225, 90): jambs at Q1[u] and Q2[-u].
  EXPECT_TRUE(HasLine(out, {146, 81, 146, 101}));
  EXPECT_TRUE(HasLine(out, {216, 81, 216, 101}));
  const platform::Color sym = KabeSymbolColors[0];
  // 引き違い: S[u', -0.2n'] to M[2/3u', -0.2n'].
  EXPECT_TRUE(HasLine(sym, {146, 89, 187, 89}));
  EXPECT_TRUE(HasLine(sym, {174, 93, 216, 93}));
}

TEST_F(KabePainter, SwingDoorHingesAtTheEndAndFlipsMoveIt) {
  struct Case {
    int flipSide, flipInOut;
    Point hinge, leafEnd;
    std::array<int, 8> arc;
  } cases[] = {
      // R = 180 - 20 = 160, B = T[-u', -n'], A = M - (o + R sin 60°) n'
      {0, 0, {261, 81}, {181, -57}, {101, -79, 422, 242, 181, -57, 91, 81}},
      {1, 0, {101, 81}, {181, -57}, {-59, -79, 262, 242, 271, 81, 181, -57}},
      {0, 1, {261, 101}, {181, 239}, {101, -59, 422, 262, 91, 101, 181, 239}},
  };
  for (const Case& c : cases) {
    rec.Clear();
    d.model.Kabe.count[0][0] = 0;
    KabeRec& w = Wall(2, 5);
    w.flipSide = c.flipSide, w.flipInOut = c.flipInOut;
    DrawKabe(d, rec, view);
    const platform::Color sym = KabeSymbolColors[0];
    EXPECT_TRUE(HasLine(sym, {c.leafEnd.x, c.leafEnd.y, c.hinge.x, c.hinge.y}))
        << c.flipSide << c.flipInOut;
    const auto arcs = rec.OfShape(Shape::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    std::array<int, 8> got{};
    for (int i = 0; i < 4; ++i) got[2 * i] = arcs[0]->pts[i].x, got[2 * i + 1] = arcs[0]->pts[i].y;
    EXPECT_EQ(got, c.arc) << c.flipSide << c.flipInOut;
    EXPECT_TRUE(HasLine(sym, {181, 71, 181, 111}));  // a door's cross
  }
  // A window with the same fitting: no cross.
  rec.Clear();
  d.model.Kabe.rec[0][0][0].opening = 1;
  DrawKabe(d, rec, view);
  EXPECT_FALSE(HasLine(KabeSymbolColors[0], {181, 81, 181, 101}));
}

TEST_F(KabePainter, EveryFittingKindDrawsItsCrossesByOpeningKind) {
  // Number of cross lines (lines across the wall through the band's
  // whole width ±o or ±2o) for window and door.
  const int windowCrosses[12] = {1, 1, 0, 3, 2, 0, 0, 0, 0, 0, 1, 3};
  const int doorCrosses[12] = {1, 1, 1, 3, 2, 1, 1, 1, 1, 1, 1, 3};
  for (int kind = 0; kind < 12; ++kind) {
    for (int opening : {1, 2}) {
      rec.Clear();
      d.model.Kabe.count[0][0] = 0;
      Wall(opening, kind);
      DrawKabe(d, rec, view);
      const int k = opening == 1 ? 10 : 20;
      int crosses = 0;
      for (auto& l : LinesIn(KabeSymbolColors[0]))
        if (l[0] == l[2] && l[3] - l[1] == 2 * k) ++crosses;
      EXPECT_EQ(crosses, opening == 1 ? windowCrosses[kind] : doorCrosses[kind])
          << "kind " << kind << " opening " << opening;
    }
  }
}

TEST_F(KabePainter, BayWindowSashesStandOffTheWall) {
  Wall(1, 10);
  DrawKabe(d, rec, view);
  const platform::Color sym = KabeSymbolColors[0], out = KabeOutlineColors[1];
  // S[u', -(25/6)n'] = (100, 48.33), M[2/3u', -(25/6)n'] = (186.67, 48.33)
  EXPECT_TRUE(HasLine(sym, {101, 49, 187, 49}));
  // the window's extra line P1[u, n'] to P2[-u, n']
  EXPECT_TRUE(HasLine(sym, {101, 101, 261, 101}));
  // the cross at M[-4n'], ±o
  EXPECT_TRUE(HasLine(sym, {181, 41, 181, 61}));
  // projected band edges 4.5 o and 3.5 o off the wall, the side lines
  EXPECT_TRUE(HasLine(out, {101, 46, 261, 46}));
  EXPECT_TRUE(HasLine(out, {101, 56, 261, 56}));
  EXPECT_TRUE(HasLine(out, {101, 46, 101, 81}));
}

TEST_F(KabePainter, MudWallBraceAndFacings) {
  KabeRec& w = Wall();
  w.mudRow = 3;
  w.braceKind = 3, w.braceEnd = 0;
  w.facingRowA = 3;   // P1: 5.2 kN/m, 大壁
  w.facingRowB = 19;  // P5: 5.0 kN/m, 真壁
  DrawKabe(d, rec, view);
  // mud wall: width trunc(3 o / 5) = 6 from P1[u] to P2[-u]
  const auto mud = LinesIn(SujiColors[11]);
  ASSERT_EQ(mud.size(), 1u);
  EXPECT_EQ(mud[0], (std::array{101, 91, 261, 91}));
  for (const auto* op : rec.OfShape(Shape::Line))
    if (op->pen.color == SujiColors[11]) {
      EXPECT_EQ(op->pen.width, 6);
    }
  // one-way brace: H2[0.75u, -0.75n], H1[-0.75u], H2[0.75u, 0.75n]
  const auto polys = rec.OfShape(Shape::Polygon);
  ASSERT_EQ(polys.size(), 2u);
  EXPECT_EQ(polys[1]->brush.color, SujiColors[1]);
  EXPECT_EQ(polys[1]->pts, (std::vector<Point>{{233, 83}, {128, 91}, {233, 98}}));
  // facings: 左上 1.3 o above, width 3; 右下 真壁 0.7 o below, width 2
  bool upper = false, lower = false;
  for (const auto* op : rec.OfShape(Shape::Line)) {
    if (op->pen.color == MenzaiColors[3] && op->pts[0] == Point{91, 78} && op->pts[1] == Point{271, 78})
      upper = op->pen.width == 3;
    if (op->pen.color == MenzaiColors[19] && op->pts[0] == Point{91, 98} && op->pts[1] == Point{271, 98})
      lower = op->pen.width == 2;
  }
  EXPECT_TRUE(upper);
  EXPECT_TRUE(lower);
}

TEST_F(KabePainter, CrossBracesAndKneeBraces) {
  KabeRec& w = Wall();
  w.braceKind = 5, w.braceEnd = 3, w.braceCross = 1;
  DrawKabe(d, rec, view);
  auto polys = rec.OfShape(Shape::Polygon);
  ASSERT_EQ(polys.size(), 3u);
  EXPECT_EQ(polys[1]->brush.color, SujiColors[4]);
  // H1[0.75u, -0.75n], M, H1[0.75u, 0.75n]
  EXPECT_EQ(polys[1]->pts, (std::vector<Point>{{143, 83}, {181, 91}, {143, 98}}));
  rec.Clear();
  w.braceKind = 9;
  DrawKabe(d, rec, view);
  polys = rec.OfShape(Shape::Polygon);
  ASSERT_EQ(polys.size(), 5u);
  EXPECT_EQ(polys[1]->pts, (std::vector<Point>{{98, 83}, {113, 83}, {113, 98}, {98, 98}}));
  // the triangle's quarter-point corners are not shifted
  EXPECT_EQ(polys[2]->pts, (std::vector<Point>{{135, 82}, {113, 91}, {135, 97}}));
}

TEST_F(KabePainter, LabelsInWallMode) {
  view.inputMode = 2;
  KabeRec& w = Wall();
  w.facingRowA = 3;
  w.braceKind = 6, w.braceEnd = 2;
  Prop().NagasaEff = 2.0;
  Prop().TeigenTairyoku = 3.456;
  view.showTeigenchi = 1;
  DrawKabe(d, rec, view);
  // "P1B4*": 5 half-width characters of 6 px, h = 15; anchor mid - 1.5 o n^
  // = (180, 75), offset (15, 12)
  auto t = rec.FindText("P1B4*");
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0]->pts[0], (Point{165, 63}));
  EXPECT_EQ(t[0]->font.height, 12);
  EXPECT_EQ(t[0]->font.width, 6);
  EXPECT_EQ(t[0]->brush.style, platform::BrushStyle::Clear);
  // strength: anchor mid + o n^ + (5, 5) = (185, 105), offset (15, 0)
  t = rec.FindText(" 3.46");
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0]->pts[0], (Point{170, 105}));
  // 規定 end: no star; the retrofit number instead of the elements
  rec.Clear();
  w.braceEnd = 3;
  view.showYouso = 0;
  Prop().KabeBangou = 7;
  DrawKabe(d, rec, view);
  EXPECT_TRUE(rec.FindText("P1B4*").empty());
  t = rec.FindText("[ 7]");
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0]->pts[0], (Point{168, 63}));
  // no number, no strength: nothing printed
  rec.Clear();
  Prop().KabeBangou = 0;
  Prop().NagasaEff = 0;
  DrawKabe(d, rec, view);
  EXPECT_TRUE(rec.Texts().empty());
  // 一般診断法 with the 無開口壁率 method: a window gets no labels at all
  rec.Clear();
  view.showYouso = 1;
  d.settings.ShindanHou = 2;
  d.settings.KaikouMode = 1;
  w.opening = 1;
  DrawKabe(d, rec, view);
  EXPECT_TRUE(rec.FindText("P1B4").empty());
}

TEST_F(KabePainter, VerticalLabelsReadUpwards) {
  view.inputMode = 2;
  view.showKabeTairyoku = 0;
  KabeRec& w = test::AddKabe(d, 0, 0, 1, 1, 1, 3);
  w.facingRowA = 3;  // "P1", 12 px, h = 6
  DrawKabe(d, rec, view);
  const auto t = rec.FindText("P1");
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0]->font.escapement, 900);
  // n^ = (1, 0), t^ = (0, -1); anchor (90 - 15, 180), offset (12, -6).
  // The rounded right angle leaves n^ a hair off (1, 0): the anchor falls
  // just short of 180 and the offset just above -6, so truncation gives
  // 63, 184 rather than 186.
  EXPECT_EQ(t[0]->pts[0], (Point{63, 184}));
}

TEST_F(KabePainter, OuterSideRatiosPrintTheirPercentSign) {
  d.settings.KaikouMode = 1;
  d.grid.ToorishinnRange[0] = 1, d.grid.ToorishinnRange[1] = 3;
  d.grid.ToorishinnRange[2] = 1, d.grid.ToorishinnRange[3] = 3;
  auto& r = d.results;
  for (int side = 0; side < 4; ++side)
    for (int i = 0; i < KabeSegmentMax; ++i) r.GaishuKabeOpening[side][0][0][i] = -1;
  r.GaishuKabeOpening[1][0][0][1] = 0;
  r.GaishuKabeOpening[1][0][0][2] = 1;
  r.GaishuKabeLength[1][0][0] = 2.0;
  r.GaishuMukaikouLength[1][0][0] = 1.0;
  DrawKabe(d, rec, view);
  const auto lines = rec.OfShape(Shape::Line);
  ASSERT_EQ(lines.size(), 2u);  // the bottom side only
  EXPECT_EQ(lines[0]->pen.mode, platform::PenMode::Mask);
  EXPECT_EQ(lines[0]->pen.width, 5);
  EXPECT_EQ(lines[0]->pen.color, ZoningColors[1]);
  EXPECT_EQ(lines[1]->pen.color, ZoningColors[2]);
  EXPECT_EQ(lines[0]->pts[0], (Point{90, 315}));
  EXPECT_EQ(lines[0]->pts[1], (Point{180, 315}));
  const auto t = rec.FindText(" 1.00 /  2.00 = 50.00%");
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0]->pts[0], (Point{270, 315}));
  EXPECT_EQ(t[0]->brush.style, platform::BrushStyle::Solid);
  EXPECT_EQ(t[0]->brush.color, ZoningColors[0]);
}

TEST_F(KabePainter, OtherStoreysAsLinesOverStrengthHalos) {
  view.inputMode = 2;
  test::AddKabe(d, 0, 0, 1, 1, 3, 1);
  test::AddKabe(d, 0, 1, 1, 2, 3, 2);
  d.results.KabeProp[0][1][0][0].TairyokuX = 7.5;
  d.results.KabeProp[0][1][0][0].TairyokuY = 1.0;
  DrawKabeOtherStoreys(d, rec, view);
  auto lines = rec.OfShape(Shape::Line);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->pen.color, TakaiKabeColors[5]);
  EXPECT_EQ(lines[0]->pen.width, 45);
  EXPECT_EQ(lines[1]->pen.color, TakaiKabeColors[0]);
  EXPECT_EQ(lines[1]->pen.width, 3);
  EXPECT_EQ(lines[1]->pts[0], (Point{90, 180}));
  EXPECT_EQ(lines[1]->pts[1], (Point{270, 180}));
  // A wall of strength 0: a 3 px halo of the first colour.
  rec.Clear();
  d.results.KabeProp[0][1][0][0].TairyokuX = 0;
  d.results.KabeProp[0][1][0][0].TairyokuY = 0;
  DrawKabeOtherStoreys(d, rec, view);
  EXPECT_EQ(rec.OfShape(Shape::Line)[0]->pen.width, 3);
  // Outside wall mode: the plain lines only.
  rec.Clear();
  view.inputMode = 1;
  DrawKabeOtherStoreys(d, rec, view);
  EXPECT_EQ(rec.OfShape(Shape::Line).size(), 1u);
  // Foundation mode: the edited storey's walls, black, and no other.
  rec.Clear();
  view.inputMode = 6;
  DrawKabeOtherStoreys(d, rec, view);
  lines = rec.OfShape(Shape::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->pen.color, platform::kBlack);
  EXPECT_EQ(lines[0]->pts[0], (Point{90, 90}));
}

TEST(KabeLabels, ElementLabelsAndJointClasses) {
  auto doc = test::MakeDocument();
  KabeRec k{};
  struct Case {
    int brace, end, cross;
    const char16_t* want;
  } cases[] = {
      {0, 0, 0, u""},       {1, 0, 0, u"??"},     {3, 0, 1, u"B1W"},   {4, 0, 0, u"B2*"},
      {4, 1, 0, u"B2"},     {5, 1, 0, u"B3*"},    {5, 2, 1, u"B3W"},   {6, 2, 0, u"B4*"},
      {6, 3, 0, u"B4"},     {10, 0, 0, u"B5"},    {1, 0, 1, u"??"},
  };
  for (const Case& c : cases) {
    k.braceKind = c.brace, k.braceEnd = c.end, k.braceCross = c.cross;
    EXPECT_EQ(KabeElementLabel(doc->tables, k), c.want) << c.brace << c.end;
  }
  k = {};
  k.facingRowA = 3, k.mudRow = 2, k.facingRowB = 2, k.braceKind = 2;
  EXPECT_EQ(KabeElementLabel(doc->tables, k), u"P1BTT1K1");
  EXPECT_EQ(KabeSetsuLabel(*doc, 0), u"告示");
  EXPECT_EQ(KabeSetsuLabel(*doc, 1), u"ＶＰ");
  EXPECT_EQ(KabeSetsuLabel(*doc, 4), u"ＨＤ");
  EXPECT_EQ(KabeSetsuLabel(*doc, -1), u"");
  EXPECT_EQ(KabeSetsuLabel(*doc, 31), u"");
}

}  // namespace
}  // namespace vk
