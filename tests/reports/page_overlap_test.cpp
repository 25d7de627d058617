// No page prints a word over another: every tab of the sample house and of
// houses that stretch the pages (a large grid, three storeys with snow and
// the longest rows, a sloping wall with the longest texts, three dense
// storeys, a long narrow house, the sample house read from a file of the
// older layout) is printed and the boxes of the recorded words are compared
// pairwise. On the summary sheet every text also stays inside the ruled
// cell it starts in.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "calc/chain.h"
#include "calc/grid.h"
#include "model/datafile.h"
#include "platform/ui.h"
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

}  // namespace
}  // namespace vk::reports::test
