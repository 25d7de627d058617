// Column pull-out elevations: elevations per page and the breaks between
// them, the SCALE text of a print, wall tints by strength band (clamped),
// column classes and their red hardware symbol.
#include "reports/jikugumi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "calc/joint_class.h"
#include "model/colors.h"
#include "reports/page_record.h"
#include "support/calc_house.h"

namespace vk::reports {
namespace {

using platform::ColorRgb;
using platform::Point;
using platform::Recording;
using test::TextOps;
using test::TextStarting;

class Jikugumi : public test::PageTest {
 protected:
  void SetUp() override {
    vk::test::UseGrid(*doc, 1.0);
    NameGrid();
    doc->model.TopStorey[0] = 0;
    SetWallRange(0, 10, 0, 4);
  }
  void SetWallRange(int x0, int x1, int y0, int y1) {
    int32_t* r = doc->grid.ToorishinnRangeKabe;
    r[0] = x0, r[1] = x1, r[2] = y0, r[3] = y1;
  }
  void UseYLines(int n) {
    for (int k = 0; k < n; ++k) doc->results.ToorishinnUsedListY[0][k] = k;
    doc->results.ToorishinnUsedCountY[0] = n;
  }
  static int Frames(const Recording& page) {
    int n = 0;
    for (const auto* op : page.OfShape(Recording::Shape::Rectangle))
      n += op->pen.color == ColorRgb(192, 192, 192);
    return n;
  }
};

TEST_F(Jikugumi, ElevationsPerPageByStoreyCount) {
  struct Case {
    int top;
    std::vector<int> framesPerPage;  // the Y pass, then the X pass (no lines)
  };
  // One storey: rows 38 mm apart from 20 mm, the seventh (248 mm) breaks:
  // 12 per page. Two storeys: 51 mm apart, 10 per page. Three: 8.
  const Case cases[] = {{0, {12, 1, 0}}, {1, {10, 3, 0}}, {2, {8, 5, 0}}};
  UseYLines(13);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.top);
    doc->model.TopStorey[0] = c.top;
    for (double scale : {PreviewScale, test::kPrinterScale}) {
      SCOPED_TRACE(scale);
      const std::vector<Recording> pages = scale == PreviewScale
                                               ? PreviewAll(RenderReportJikugumi)
                                               : Print(RenderReportJikugumi, scale).pages;
      ASSERT_EQ(pages.size(), c.framesPerPage.size());
      for (std::size_t k = 0; k < pages.size(); ++k)
        EXPECT_EQ(Frames(pages[k]), c.framesPerPage[k]);
      EXPECT_NE(TextStarting(pages[0], "現況 柱Ｎ値軸組図（Ｙ通り）"), nullptr);
      EXPECT_EQ(TextStarting(pages[1], "現況"), nullptr) << "a continuation page has no title";
      EXPECT_NE(TextStarting(pages[2], "現況 柱Ｎ値軸組図（Ｘ通り）"), nullptr);
      // Highest grid index first; the continuation starts in the left slot.
      EXPECT_NE(TextStarting(pages[0], "Y12 通り"), nullptr);
      const auto* label = TextStarting(pages[1], "Y0 通り");
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->pts[0].x, DeviceUnits(test::Mm(20, scale) + 40 * scale, 1.0));
    }
  }
  EXPECT_EQ(Preview(RenderReportJikugumi, 1).more, 1);
  EXPECT_EQ(Preview(RenderReportJikugumi, 2).more, 1) << "the end of the Y pass ends a page";
  EXPECT_EQ(Preview(RenderReportJikugumi, 3).more, 0);
}

TEST_F(Jikugumi, ScaleTextOnlyWhenPrinting) {
  struct Case {
    int lastX;
    double fit;
    const char* text;
  };
  // Span 10 m: 7.5 mm per metre, 1/133 (1/140 at a fit of 0.95); span 3 m
  // would be 25 mm per metre and is held at 1:50; an empty range too.
  const Case cases[] = {
      {10, 1.0, "SCALE = 1/  133"}, {10, 0.95, "SCALE = 1/  140"}, {3, 1.0, "SCALE = 1/   50"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SetWallRange(0, c.lastX, 0, 2);
    const std::vector<Recording> pages =
        Print(RenderReportJikugumi, test::kPrinterScale, c.fit).pages;
    ASSERT_EQ(pages.size(), 2u);
    const auto* scaleText = TextStarting(pages[0], "SCALE");
    ASSERT_NE(scaleText, nullptr);
    EXPECT_EQ(scaleText->Utf8(), c.text);
    // Beside the shorter second legend line, clear of its end: at the
    // first line's height it would cover "告示表３の記号で表示".
    EXPECT_EQ(scaleText->pts[0],
              (Point{test::Mm(160, test::kPrinterScale), test::Mm(15, test::kPrinterScale)}));
    const auto* legend = TextStarting(pages[0], "（下段）");
    ASSERT_NE(legend, nullptr);
    static platform::FixedPitchMetrics metrics;
    EXPECT_EQ(legend->pts[0].y, scaleText->pts[0].y);
    EXPECT_LT(legend->pts[0].x + metrics.TextWidth(legend->font, legend->text),
              scaleText->pts[0].x);
    EXPECT_NE(TextStarting(pages[1], c.text), nullptr) << "each pass has its head";
  }
  SetWallRange(199, 0, 199, 0);
  EXPECT_EQ(TextStarting(Print(RenderReportJikugumi).pages[0], "SCALE")->Utf8(), "SCALE = 1/   50");
  EXPECT_EQ(TextStarting(Preview(RenderReportJikugumi, 1).picture, "SCALE"), nullptr);
}

TEST_F(Jikugumi, WallTintsByClampedStrengthBand) {
  UseYLines(3);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double values[] = {0, 1.19, 1.2, 7.2, 50, -3, nan};
  const int tints[] = {ColorRgb(230, 230, 230), TakaiKabeColors[0], TakaiKabeColors[1],
                       TakaiKabeColors[5],      TakaiKabeColors[5], TakaiKabeColors[0],
                       TakaiKabeColors[0]};
  for (int k = 0; k < 7; ++k) {
    vk::test::AddKabe(*doc, 0, 0, k, 2, k + 1, 2);
    doc->results.KabeProp[0][0][k][0].TairyokuX = values[k];
    doc->results.KabeProp[0][0][k][0].TairyokuY = values[k];
  }
  const Recording page = Preview(RenderReportJikugumi, 1).picture;
  std::vector<int> fills;
  for (const auto* op : page.OfShape(Recording::Shape::Rectangle))
    if (op->pen.color == platform::kBlack && op->brush.style == platform::BrushStyle::Solid &&
        op->pts[0].y != 0)
      fills.push_back(op->brush.color);
  ASSERT_EQ(fills.size(), 7u) << "the walls of line Y2, in the elevation of Y2 only";
  for (int k = 0; k < 7; ++k) EXPECT_EQ(fills[k], tints[k]) << k;
}

// On a dense grid a column's symbols reach over its neighbour's column
// line and beam, and the upper storey's band, and a grid line's bubble over
// its neighbour's name: the symbols are drawn last in each elevation (in
// their weight 600) and the ruler's texts after its bubbles, so nothing
// covers them.
TEST_F(Jikugumi, SymbolsAreDrawnOverEverythingElseOfTheirElevation) {
  UseYLines(1);
  doc->model.TopStorey[0] = 1;
  for (int s = 0; s < 2; ++s)
    for (int x = 2; x <= 4; ++x) {
      vk::test::AddHashira(*doc, 0, s, x, 0).setsu = 1;
      if (x < 4) vk::test::AddKabe(*doc, 0, s, x, 0, x + 1, 0).braceKind = 4;
    }
  const test::PreviewCall call = Preview(RenderReportJikugumi, 1);
  const auto& ops = call.picture.ops();
  std::size_t firstSymbol = ops.size(), lastShape = 0;
  int symbols = 0;
  for (std::size_t i = 0; i < ops.size(); ++i) {
    const bool symbol = ops[i].shape == Recording::Shape::Text && ops[i].font.Weight() == 600;
    if (symbol) {
      firstSymbol = std::min(firstSymbol, i);
      ++symbols;
      EXPECT_EQ(ops[i].font.weight, 600);
    } else if (ops[i].shape != Recording::Shape::Text) {
      lastShape = i;
    }
  }
  EXPECT_EQ(symbols, 12) << "two symbols of three columns on two storeys";
  EXPECT_GT(firstSymbol, lastShape);
  // The ruler's names and spacings come after all its bubbles.
  std::size_t lastBubble = 0, firstName = ops.size();
  for (std::size_t i = 0; i < ops.size(); ++i) {
    if (ops[i].shape == Recording::Shape::Ellipse && ops[i].brush.color == platform::kWhite)
      lastBubble = i;
    const bool name = ops[i].Utf8() == "X0" || ops[i].Utf8() == "1.000";
    if (ops[i].shape == Recording::Shape::Text && name) firstName = std::min(firstName, i);
  }
  EXPECT_GT(lastBubble, 0u);
  EXPECT_LT(lastBubble, firstName);
}

// The class symbols (about 3.5 mm wide) keep their 1.5 mm height while
// the grid's spacing on the drawing leaves room for them, and shrink with
// the spacing below 3.5 mm, to half at most: a 1 m grid whose wall range
// spans 10 m draws 7.5 mm per metre; 30 m draws 2.5 mm, 5/7 of the size;
// 60 m draws 1.25 mm, held at half.
TEST_F(Jikugumi, ClassSymbolsShrinkWithANarrowGridSpacing) {
  UseYLines(3);
  vk::test::AddHashira(*doc, 0, 0, 3, 2).setsu = 1;
  struct Case {
    int lastX;
    double heightMm;
  };
  const Case cases[] = {{10, 1.5}, {30, 1.5 * 2.5 / 3.5}, {60, 0.75}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lastX);
    SetWallRange(0, c.lastX, 0, 4);
    const Recording page = Print(RenderReportJikugumi).pages.at(0);
    const auto symbols = page.FindText("(は)");
    ASSERT_FALSE(symbols.empty());
    for (const auto* op : symbols)
      EXPECT_NEAR(op->font.height, c.heightMm * test::kPrinterScale, 1.0);
  }
}

TEST_F(Jikugumi, ColumnsShowRequiredOverFittedClassRedWhenShort) {
  UseYLines(3);
  vk::test::AddHashira(*doc, 0, 0, 3, 2).setsu = 1;  // VP, Ta 5.0: (は)
  vk::test::AddHashira(*doc, 0, 0, 5, 2).setsu = 1;
  doc->results.HashiraResult[0][0][0].NchiX = 1.5;  // (ほ) needed
  doc->results.HashiraResult[0][0][1].NchiY = 0.5;  // (ろ)
  KabeRec& w = vk::test::AddKabe(*doc, 0, 0, 3, 2, 5, 2);
  w.braceKind = 4, w.braceEnd = 1, w.braceCross = 0;

  const Recording page = Preview(RenderReportJikugumi, 1).picture;
  // Y2 is the first elevation (the highest used index): top 20 mm, one
  // storey H = 132 units, G = 336; f = 76.5 units per metre, first line
  // 10 mm right of 20 mm.
  const int hx3 = 535, hx5 = 688;
  struct Sym {
    const char* text;
    Point at;
    int color;
  };
  const Sym syms[] = {{"(ほ)", {hx3, 366}, platform::kBlack},
                      {"(ろ)", {hx5, 366}, platform::kBlack},
                      {"(は)", {hx3, 397}, ColorRgb(255, 0, 0)},
                      {"(は)", {hx5, 397}, platform::kBlack}};
  for (const Sym& s : syms) {
    bool found = false;
    for (const auto* op : page.FindText(s.text))
      if (op->pts[0] == s.at) {
        found = true;
        EXPECT_EQ(op->font.color, s.color) << s.text;
        EXPECT_EQ(op->brush.style, platform::BrushStyle::Clear);
      }
    EXPECT_TRUE(found) << s.text << " at " << s.at.x << "," << s.at.y;
  }
  int columns = 0, beams = 0, braces = 0;
  for (const auto* op : page.OfShape(Recording::Shape::Line)) {
    if (op->pen.width == 5 && op->pts[0].x == op->pts[1].x && op->pts[0].y == 305 &&
        op->pts[1].y == 438) {
      ++columns;
      const int need = op->pts[0].x == hx3 ? 4 : 1;
      EXPECT_EQ(op->pen.color, RatioColorScale[ElevationPenIndex(need)]);
    }
    if (op->pen.width == 5 && op->pts[0] == Point{hx3, 305} && op->pts[1] == Point{hx5, 305})
      ++beams;
    if (op->pen.width == 5 && op->pts[0] == Point{hx3, 438} && op->pts[1] == Point{hx5, 438})
      ++beams;
    if (op->pen.width == 4) {
      ++braces;
      EXPECT_EQ(op->pts[0], (Point{hx5, 305}));
      EXPECT_EQ(op->pts[1], (Point{hx3, 438}));
      EXPECT_EQ(op->pen.color, SujiColorOf(4, 1));
    }
  }
  EXPECT_EQ(columns, 2);
  EXPECT_EQ(beams, 2);
  EXPECT_EQ(braces, 1);
}

}  // namespace
}  // namespace vk::reports
