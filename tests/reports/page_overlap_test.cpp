// No page prints a word over another: every tab of the sample house and of
// houses that stretch the pages (a large grid, three storeys with snow and
// the longest rows, a sloping wall with the longest texts, three dense
// storeys, a long narrow house, the sample house read from a file of the
// older layout) is printed and the boxes of the recorded words are compared
// pairwise. On the summary sheet every text also stays inside the ruled
// cell it starts in.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "calc/chain.h"
#include "calc/grid.h"
#include "model/datafile.h"
#include "platform/ui.h"
#include "elements/sheet_view.h"
#include "reports/figure/plan_figure.h"
#include "reports/page_record.h"
#include "reports/recorded_report.h"
#include "reports/report_set.h"
#include "reports/stress_houses.h"
#include "reports/text_boxes.h"
#include "support/old_layouts.h"
#include "support/sample_houses.h"

namespace vk::reports::test {
namespace {

// The sample house with its retrofit plan, written in the layout before
// the current one and opened as the program opens a file.
void OpenOlderFile(Document& d) {
  auto house = NewDocument();
  vk::test::BuildTwoStoreyHouse(*house);
  SilentUserInterface ui;
  ASSERT_TRUE(LoadHouseBytes(vk::test::BuildYtbFile(*house), "house.tyb", d, ui));
  d.view.ClosePairWarn = 1;
  CheckToorishinn(d);
  d.settings.KisoClass = DeriveKisoClass(d.settings);
  CalcRekkaFactor(d.settings);
  d.view.GaiyouMustOk = 0;
  RunOpenFileCurrentStatePass(d);
}

// The box house whose first-storey walls carry heights of their own, so
// the wall-strength pages print their notes lines.
void BuildWallNotesHouse(Document& d) {
  BuildBoxHouse(d, 2);
  for (int i = 0; i < 4; ++i) {
    KabeRec& k = d.model.Kabe.rec[0][0][i];
    k.height = 2.5;
    k.braceHeight = 1.2;
    k.facingHeightA = 2.4;
  }
}

// The sample house and the stress houses. The house with every table full
// is left out: its 300 texts and 200 foundations stand where a filler puts
// them, over each other as the user placed them, and it prints 60 pages.
std::vector<NamedHouse> OverlapHouses() {
  std::vector<NamedHouse> out;
  for (NamedHouse& h : BoundaryHouses())
    if (h.name != "capacity") out.push_back(std::move(h));
  out.push_back({"three_storey_135_walls", BuildThreeStoreyDenseHouse});
  out.push_back({"long_narrow", BuildLongNarrowHouse});
  out.push_back({"older_layout_file", OpenOlderFile});
  out.push_back({"wall_notes", BuildWallNotesHouse});
  return out;
}

// The ruled lines of a page: recorded lines and the edges of rectangles.
struct Rule {
  bool vertical;
  int at, from, to;
};
std::vector<Rule> Rules(const platform::Recording& page) {
  std::vector<Rule> out;
  auto add = [&](platform::Point a, platform::Point b) {
    if (a.x == b.x) out.push_back({true, a.x, std::min(a.y, b.y), std::max(a.y, b.y)});
    if (a.y == b.y) out.push_back({false, a.y, std::min(a.x, b.x), std::max(a.x, b.x)});
  };
  for (const auto& op : page.ops()) {
    if (op.shape == platform::Shape::Line && op.pts.size() == 2) add(op.pts[0], op.pts[1]);
    // A filled rectangle blanks the page or a patch of it; only outlines
    // rule.
    if (op.shape == platform::Shape::Rectangle && op.pts.size() == 2 &&
        op.brush.style == platform::BrushStyle::Clear) {
      const platform::Point a = op.pts[0], b = op.pts[1];
      add(a, {b.x, a.y}), add({b.x, a.y}, b), add(b, {a.x, b.y}), add({a.x, b.y}, a);
    }
  }
  return out;
}

// The words of a page that a ruled line runs through (more than `slack`
// inside the word's box).
std::string WordsAcrossRules(const platform::Recording& page, const platform::TextMetrics& m,
                             int slack) {
  const std::vector<Rule> rules = Rules(page);
  std::ostringstream out;
  for (const WordBox& w : PageWords(page, m)) {
    const platform::Rect& b = w.box;
    for (const Rule& r : rules) {
      const bool across =
          r.vertical ? r.at > b.left + slack && r.at < b.right - slack && r.from < b.bottom - slack &&
                           r.to > b.top + slack
                     : r.at > b.top + slack && r.at < b.bottom - slack && r.from < b.right - slack &&
                           r.to > b.left + slack;
      if (across) {
        out << "\"" << w.word << "\" of \"" << w.line << "\" crossed by the "
            << (r.vertical ? "vertical" : "horizontal") << " rule at " << r.at << "\n";
        break;
      }
    }
  }
  return out.str();
}

// The figures of a page: the frames drawn in silver round the plan
// figures and the elevations.
std::vector<platform::Rect> Figures(const platform::Recording& page) {
  std::vector<platform::Rect> out;
  for (const auto& op : page.ops())
    if (op.shape == platform::Shape::Rectangle && op.pts.size() == 2 &&
        op.brush.style == platform::BrushStyle::Clear && op.pen.color == 0xC0C0C0)
      out.push_back({std::min(op.pts[0].x, op.pts[1].x), std::min(op.pts[0].y, op.pts[1].y),
                     std::max(op.pts[0].x, op.pts[1].x), std::max(op.pts[0].y, op.pts[1].y)});
  return out;
}

// The figure a word stands in, -1 for none.
int FigureOf(const std::vector<platform::Rect>& figures, const WordBox& w) {
  const int x = (w.box.left + w.box.right) / 2, y = (w.box.top + w.box.bottom) / 2;
  for (std::size_t i = 0; i < figures.size(); ++i)
    if (x >= figures[i].left && x < figures[i].right && y >= figures[i].top && y < figures[i].bottom)
      return static_cast<int>(i);
  return -1;
}

// In a figure, labels sit where the drawing puts them (a column's symbol at
// its corner, a wall's value at its middle) and a short wall's label may
// touch its neighbour's; a figure stays legible while no more than this
// share of its words touch another. Everywhere else no word may.
constexpr double kFigureTouching = 0.08;

class PageOverlap : public ::testing::TestWithParam<NamedHouse> {};

TEST_P(PageOverlap, NoWordCoversAnotherOnAnyPage) {
  const platform::TextMetrics& metrics = BoxMetrics();
  const auto d = BuiltHouse(GetParam());
  // The printer's scale: the scale texts print only on paper.
  const double scale = kPrinterScale;
  const int slack = DeviceUnits(0.1, scale);
  const platform::Rect sheet{0, 0, DeviceUnits(PageWidthMm, scale),
                             DeviceUnits(PageHeightMm, scale)};
  for (int tab = 0; tab < ReportCount; ++tab) {
    const std::vector<platform::Recording> pages = PrintTab(*d, tab, scale);
    for (std::size_t k = 0; k < pages.size(); ++k) {
      SCOPED_TRACE(std::string(ReportNames[tab]) + " page " + std::to_string(k + 1));
      const std::vector<platform::Rect> figures = Figures(pages[k]);
      std::ostringstream found;
      int count = 0;
      std::vector<int> touching(figures.size()), words(figures.size());
      for (const WordBox& w : PageWords(pages[k], metrics))
        if (const int f = FigureOf(figures, w); f >= 0) ++words[f];
      for (const auto& [a, b] : CoveringWords(pages[k], metrics, slack)) {
        const int fa = FigureOf(figures, a), fb = FigureOf(figures, b);
        if (fa >= 0 && fa == fb) {
          ++touching[fa];
          continue;
        }
        if (++count <= 8)
          found << "\"" << a.word << "\" of \"" << a.line << "\" and \"" << b.word << "\" of \""
                << b.line << "\"\n";
      }
      EXPECT_EQ(count, 0) << found.str();
      for (std::size_t f = 0; f < figures.size(); ++f)
        EXPECT_LE(touching[f], kFigureTouching * words[f])
            << "figure " << f + 1 << ": " << touching[f] << " touching pairs among " << words[f]
            << " words";
      std::ostringstream off;
      for (const WordBox& w : PageWords(pages[k], metrics)) {
        const platform::Rect& b = w.box;
        if (b.left < sheet.left || b.top < sheet.top || b.right > sheet.right ||
            b.bottom > sheet.bottom)
          off << "\"" << w.word << "\" of \"" << w.line << "\" leaves the page\n";
      }
      EXPECT_EQ(off.str(), "");
      if (tab == TabHoukoku) {
        EXPECT_EQ(WordsAcrossRules(pages[k], metrics, slack), "");
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Houses, PageOverlap, ::testing::ValuesIn(OverlapHouses()),
                         [](const auto& info) { return info.param.name; });

// The tabs whose figures number their areas: roof and floor areas on the
// required-strength, centre-of-gravity and wall-quantity figures, floor
// boards on the floor-strength figure.
constexpr int kNumberedAreaTabs[] = {TabHitsuyou, TabJushin, TabYukatai, TabKaberyou};

// An area's labels as a page records them: its number label ("n(code)" or
// "n(spec-火打)") and the added load below it, each with the outline of the
// area drawn just before them.
struct AreaLabel {
  const platform::Recording::Op* text;
  platform::Rect cell;
};
std::vector<AreaLabel> AreaLabels(const platform::Recording& page) {
  const std::vector<platform::Rect> figures = Figures(page);
  std::vector<AreaLabel> out;
  std::optional<platform::Rect> cell;
  for (const auto& op : page.ops()) {
    if (op.shape == platform::Shape::Rectangle && op.pts.size() == 2 &&
        op.pen.color != 0xC0C0C0) {
      cell = platform::Rect{std::min(op.pts[0].x, op.pts[1].x), std::min(op.pts[0].y, op.pts[1].y),
                            std::max(op.pts[0].x, op.pts[1].x), std::max(op.pts[0].y, op.pts[1].y)};
      continue;
    }
    if (op.shape != platform::Shape::Text || !cell || figures.empty()) continue;
    const std::string t = op.Utf8();
    const bool number = !t.empty() && std::isdigit(static_cast<unsigned char>(t[0])) &&
                        t.find('(') != std::string::npos && t.back() == ')';
    const bool load = t.starts_with("+") && t.ends_with("N/㎡");
    if (number || load) out.push_back({&op, *cell});
  }
  return out;
}

// A house of many small areas, printed at about 1/150: on every page of
// the figures that number their areas, no word covers another and every
// area's labels stay inside the area.
TEST(AreaLabels, StayInsideTheirAreasOnAFigureOfSmallAreas) {
  const platform::TextMetrics& metrics = BoxMetrics();
  const auto d = BuiltHouse({"metre_areas", BuildMetreAreasHouse});
  const double scale = kPrinterScale;
  const int slack = DeviceUnits(0.1, scale);
  for (const int tab : kNumberedAreaTabs) {
    const std::vector<platform::Recording> pages = PrintTab(*d, tab, scale);
    int labelled = 0;
    for (std::size_t k = 0; k < pages.size(); ++k) {
      SCOPED_TRACE(std::string(ReportNames[tab]) + " page " + std::to_string(k + 1));
      std::ostringstream found;
      for (const auto& [a, b] : CoveringWords(pages[k], metrics, slack))
        found << "\"" << a.word << "\" of \"" << a.line << "\" and \"" << b.word << "\" of \""
              << b.line << "\"\n";
      EXPECT_EQ(found.str(), "");
      std::ostringstream outside;
      for (const AreaLabel& l : AreaLabels(pages[k])) {
        ++labelled;
        const platform::Rect box = TextBox(*l.text, metrics);
        if (box.left < l.cell.left || box.right > l.cell.right || box.top < l.cell.top ||
            box.bottom > l.cell.bottom)
          outside << "\"" << l.text->Utf8() << "\" at " << box.left << "," << box.top << "-"
                  << box.right << "," << box.bottom << " outside its area " << l.cell.left << ","
                  << l.cell.top << "-" << l.cell.right << "," << l.cell.bottom << "\n";
      }
      EXPECT_EQ(outside.str(), "");
    }
    // Every storey's 50 areas are labelled, and a quarter of the roof and
    // floor areas carry a load.
    EXPECT_EQ(labelled, tab == TabYukatai ? 3 * 50 : 3 * (50 + 12)) << ReportNames[tab];
  }
  // With VK_FIGURE_OUT set to a folder, the house is kept there to be
  // printed and looked at.
  if (const char* keep = std::getenv("VK_FIGURE_OUT"); keep && *keep) {
    SilentUserInterface ui;
    SaveDataFileToPath(*d, std::filesystem::path(keep) / "metre_areas.tyc", ui, false);
  }
}

// The room of a label: inside a rectangle one unit clear of the outline;
// inside a triangle along the row and the column through the anchor.
TEST(AreaLabels, RoomIsTheAreaAroundTheAnchor) {
  const LabelRoom rect = RectLabelRoom(100, 200, 301, 261, 201, 231);
  EXPECT_DOUBLE_EQ(rect.across, 2 * 99.0);  // 201 - 100 - 1 and 301 - 1 - 201
  EXPECT_DOUBLE_EQ(rect.above, 30.0);
  EXPECT_DOUBLE_EQ(rect.below, 29.0);
  // A right triangle of 300 units' legs: at its centroid (100, 100) the
  // row runs from x = 0 to 200, the column from y = 0 to 200.
  const platform::Point right[3] = {{0, 0}, {300, 0}, {0, 300}};
  const LabelRoom tri = TriangleLabelRoom(right, 100, 100);
  EXPECT_DOUBLE_EQ(tri.across, 2 * 99.0);
  EXPECT_DOUBLE_EQ(tri.above, 99.0);
  EXPECT_DOUBLE_EQ(tri.below, 99.0);
  // Off centre, the nearer side limits the width: at (50, 100) the row
  // reaches x = 0 on the left.
  EXPECT_DOUBLE_EQ(TriangleLabelRoom(right, 50, 100).across, 2 * 49.0);
  // Outside the triangle there is no room.
  EXPECT_DOUBLE_EQ(TriangleLabelRoom(right, 250, 250).across, 0.0);
}

// Where an area is wide enough, its labels keep the figure's full size.
TEST(AreaLabels, KeepTheirSizeWhereTheAreaIsWideEnough) {
  // The sample house with a floor board over half its first storey.
  auto d = BuiltHouse({"typical_two_storey_boards", [](Document& h) {
                         vk::test::BuildTwoStoreyHouse(h);
                         YukaShiyouRectRec b{};
                         b.x1 = 50, b.y1 = 50, b.x2 = 54, b.y2 = 53, b.code = 2 * 32 + 6;
                         vk::test::AppendRecord(h.model.YukaShiyouRect, 0, 0, b);
                       }});
  for (const int tab : kNumberedAreaTabs) {
    const PlanFigureKind kind = tab == TabHitsuyou ? pfHitsuyou
                                : tab == TabJushin ? pfJushin
                                : tab == TabYukatai ? pfYukatai
                                                    : pfKaberyou;
    const double scale = kPrinterScale;
    const FigureGeometry g = FigureGeometryOf(*d, kind, scale);
    const int full = SheetView::Trunc(6 * g.labelUnit), load = SheetView::Trunc(3 * g.labelUnit);
    int labels = 0;
    for (const platform::Recording& page : PrintTab(*d, tab, scale))
      for (const AreaLabel& l : AreaLabels(page)) {
        ++labels;
        EXPECT_EQ(l.text->font.height, l.text->Utf8().starts_with("+") ? load : full)
            << ReportNames[tab] << ": " << l.text->Utf8();
      }
    EXPECT_GT(labels, 0) << ReportNames[tab];
  }
}

}  // namespace
}  // namespace vk::reports::test
