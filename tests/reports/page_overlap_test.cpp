// No page prints a word over another: every tab of the sample house and of
// houses that stretch the pages (a large grid, three storeys with snow and
// the longest rows, a sloping wall with the longest texts, three dense
// storeys, a long narrow house, the sample house read from a file of the
// older layout) is printed and the boxes of the recorded words are compared
// pairwise. On the summary sheet every text also stays inside the ruled
// cell it starts in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "calc/chain.h"
#include "calc/grid.h"
#include "elements/area_labels.h"
#include "elements/sheet_view.h"
#include "model/datafile.h"
#include "platform/number_text.h"
#include "platform/ui.h"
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
// "n(spec-火打)") and the added load below it (in one line, or broken after
// its number), each with the corners of the area drawn just before them:
// a rectangle's four, a triangle's three. A label set outside its area has
// its leader drawn just before its number: a line that is not one of the
// area's diagonals.
struct AreaLabel {
  const platform::Recording::Op* text;
  std::vector<platform::Point> area;
  bool number;
  const platform::Recording::Op* leader = nullptr;  // the number's
};
bool IsAreaNumber(const std::string& t) {
  return !t.empty() && std::isdigit(static_cast<unsigned char>(t[0])) &&
         t.find('(') != std::string::npos && t.back() == ')';
}
bool IsAreaLoad(const std::string& t) { return t.starts_with("+") || t == "N/㎡"; }
std::vector<AreaLabel> AreaLabels(const platform::Recording& page) {
  const std::vector<platform::Rect> figures = Figures(page);
  std::vector<AreaLabel> out;
  std::vector<platform::Point> area;
  const platform::Recording::Op* before = nullptr;
  const auto atCorner = [&](platform::Point p) {
    return std::any_of(area.begin(), area.end(), [&](platform::Point q) {
      return std::abs(p.x - q.x) <= 1 && std::abs(p.y - q.y) <= 1;
    });
  };
  for (const auto& op : page.ops()) {
    const platform::Recording::Op* last = std::exchange(before, &op);
    if (op.shape == platform::Shape::Rectangle && op.pts.size() == 2 &&
        op.pen.color != 0xC0C0C0) {
      const int l = std::min(op.pts[0].x, op.pts[1].x), r = std::max(op.pts[0].x, op.pts[1].x);
      const int t = std::min(op.pts[0].y, op.pts[1].y), b = std::max(op.pts[0].y, op.pts[1].y);
      area = {{l, t}, {r, t}, {r, b}, {l, b}};
      continue;
    }
    if (op.shape == platform::Shape::Polygon) {
      area = op.pts;
      continue;
    }
    if (op.shape != platform::Shape::Text || area.empty() || figures.empty()) continue;
    const std::string t = op.Utf8();
    if (!IsAreaNumber(t) && !IsAreaLoad(t)) continue;
    const bool leader = IsAreaNumber(t) && last && last->shape == platform::Shape::Line &&
                        last->pts.size() == 2 &&
                        !(atCorner(last->pts[0]) && atCorner(last->pts[1]));
    out.push_back({&op, area, IsAreaNumber(t), leader ? last : nullptr});
  }
  return out;
}

// Whether the point lies inside the convex polygon or on its sides.
bool InsideConvex(const std::vector<platform::Point>& p, double x, double y) {
  int turn = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const platform::Point a = p[i], b = p[(i + 1) % p.size()];
    const double cross = double(b.x - a.x) * (y - a.y) - double(b.y - a.y) * (x - a.x);
    if (cross == 0) continue;
    const int s = cross > 0 ? 1 : -1;
    if (turn == 0) turn = s;
    if (s != turn) return false;
  }
  return true;
}

// The least distance from a corner of the box to a side of the convex
// polygon, measured square to the side's line.
double LeastDistanceToSides(const std::vector<platform::Point>& p, const platform::Rect& box) {
  double least = 1e18;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const platform::Point a = p[i], b = p[(i + 1) % p.size()];
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    if (len == 0) continue;
    for (const auto& [x, y] : {std::pair{box.left, box.top}, {box.right, box.top},
                               {box.right, box.bottom}, {box.left, box.bottom}})
      least = std::min(least, std::abs(double(b.x - a.x) * (y - a.y) - double(b.y - a.y) * (x - a.x)) / len);
  }
  return least;
}

// Whether a side of the polygon runs through the box more than `slack`
// inside its edges (walked in steps of one device unit).
bool SideThrough(const std::vector<platform::Point>& p, const platform::Rect& box, int slack) {
  for (std::size_t i = 0; i < p.size(); ++i) {
    const platform::Point a = p[i], b = p[(i + 1) % p.size()];
    const int steps = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
    for (int k = 0; k <= steps; ++k) {
      const double x = a.x + double(b.x - a.x) * k / std::max(1, steps);
      const double y = a.y + double(b.y - a.y) * k / std::max(1, steps);
      if (x > box.left + slack && x < box.right - slack && y > box.top + slack &&
          y < box.bottom - slack)
        return true;
    }
  }
  return false;
}

// Prints the numbered figures of a house and checks every page of them:
// no word covers another; each area's labels stand inside the area (every
// corner of their boxes) or beside it (through no area's side, inside the
// figure) with a leader at least 0.1 mm wide from the label into the area;
// no area's side runs through a label; none is set in a cell under 1.5 mm;
// and every area is numbered once. Counts the numbers of each tab, the
// labels set beside and the leaders.
struct LabelCount {
  int numbers[ReportCount] = {};
  int loads[ReportCount] = {};
  int beside = 0;
  int leaders = 0;
};
LabelCount CheckAreaLabels(const Document& d) {
  const platform::TextMetrics& metrics = BoxMetrics();
  const double scale = kPrinterScale;
  const int slack = DeviceUnits(0.1, scale);
  const int smallest = SheetView::Trunc(1.5 * scale);
  LabelCount count;
  for (const int tab : kNumberedAreaTabs) {
    const std::vector<platform::Recording> pages = PrintTab(d, tab, scale);
    for (std::size_t k = 0; k < pages.size(); ++k) {
      SCOPED_TRACE(std::string(ReportNames[tab]) + " page " + std::to_string(k + 1));
      std::ostringstream found;
      for (const auto& [a, b] : CoveringWords(pages[k], metrics, slack))
        found << "\"" << a.word << "\" of \"" << a.line << "\" and \"" << b.word << "\" of \""
              << b.line << "\"\n";
      EXPECT_EQ(found.str(), "");
      const std::vector<AreaLabel> labels = AreaLabels(pages[k]);
      std::vector<std::vector<platform::Point>> areas;
      for (const AreaLabel& l : labels)
        if (l.number) areas.push_back(l.area);
      const std::vector<platform::Rect> figures = Figures(pages[k]);
      // A label smaller than the figure's full size keeps half a character
      // from its area's sides.
      const PlanFigureKind kind = tab == TabHitsuyou ? pfHitsuyou
                                  : tab == TabJushin ? pfJushin
                                  : tab == TabYukatai ? pfYukatai
                                                      : pfKaberyou;
      const double unit = FigureGeometryOf(d, kind, scale).labelUnit;
      std::ostringstream misplaced, small, crowded, crossed, unleadered;
      for (std::size_t i = 0; i < labels.size(); ++i) {
        const AreaLabel& l = labels[i];
        count.numbers[tab] += l.number;
        count.loads[tab] += l.text->Utf8().starts_with("+");
        // Each area's number comes first, just after the area.
        if (!l.number) {
          EXPECT_TRUE(i > 0 && labels[i - 1].area == l.area) << l.text->Utf8();
        }
        if (platform::CellHeight(l.text->font) < smallest)
          small << "\"" << l.text->Utf8() << "\" in a cell of " << platform::CellHeight(l.text->font)
                << "\n";
        const platform::Rect box = TextBox(*l.text, metrics);
        // No area's side is drawn through a label, wherever it stands.
        for (const auto& a : areas)
          if (SideThrough(a, box, slack)) {
            crossed << "\"" << l.text->Utf8() << "\" at " << box.left << "," << box.top << "-"
                    << box.right << "," << box.bottom << " crossed by a side of the area at "
                    << a[0].x << "," << a[0].y << "\n";
            break;
          }
        if (l.leader) {
          ++count.leaders;
          // At least 0.1 mm wide, from the edge of the label's texts to a
          // point inside its area.
          if (l.leader->pen.width < 0.1 * scale)
            unleadered << "the leader of \"" << l.text->Utf8() << "\" is " << l.leader->pen.width
                       << " units wide\n";
          std::vector<platform::Rect> boxes{box};
          for (std::size_t j = i + 1; j < labels.size() && !labels[j].number; ++j)
            boxes.push_back(TextBox(*labels[j].text, metrics));
          const platform::Point from = l.leader->pts[0], to = l.leader->pts[1];
          // From the edge of the box round the label's texts.
          platform::Rect all = box;
          for (const auto& b : boxes)
            all = {std::min(all.left, b.left), std::min(all.top, b.top),
                   std::max(all.right, b.right), std::max(all.bottom, b.bottom)};
          const bool fromLabel = from.x >= all.left - 1 && from.x <= all.right + 1 &&
                                 from.y >= all.top - 1 && from.y <= all.bottom + 1;
          if (!fromLabel || !InsideConvex(l.area, to.x, to.y) ||
              InsideConvex(l.area, from.x, from.y))
            unleadered << "the leader of \"" << l.text->Utf8() << "\" runs from " << from.x << ","
                       << from.y << " to " << to.x << "," << to.y
                       << ", not from its label (at " << box.left << "," << box.top << "-"
                       << box.right << "," << box.bottom << ") into its area\n";
        }
        // A label outside its area has a leader into it: the number's own,
        // or its number's for a load.
        const AreaLabel* number = &l;
        for (std::size_t j = i; !number->number && j > 0; --j) number = &labels[j - 1];
        const bool inside = InsideConvex(l.area, box.left, box.top) &&
                            InsideConvex(l.area, box.right, box.top) &&
                            InsideConvex(l.area, box.right, box.bottom) &&
                            InsideConvex(l.area, box.left, box.bottom);
        if (inside) {
          const int full = SheetView::Trunc((l.number ? 6 : 3) * unit);
          const double clear = l.text->font.width / 2.0;
          if (l.text->font.height < full && LeastDistanceToSides(l.area, box) < clear)
            crowded << "\"" << l.text->Utf8() << "\" " << LeastDistanceToSides(l.area, box)
                    << " from a side of its area, less than half a character (" << clear << ")\n";
          continue;
        }
        const bool acrossSide = std::any_of(areas.begin(), areas.end(), [&](const auto& a) {
          return SideThrough(a, box, slack);
        });
        const bool inFigure = std::any_of(figures.begin(), figures.end(), [&](const auto& f) {
          return box.left >= f.left && box.right <= f.right && box.top >= f.top &&
                 box.bottom <= f.bottom;
        });
        if (acrossSide || !inFigure)
          misplaced << "\"" << l.text->Utf8() << "\" at " << box.left << "," << box.top << "-"
                    << box.right << "," << box.bottom << " neither inside its area nor beside it\n";
        else
          count.beside += l.number;
        if (!number->leader)
          unleadered << "\"" << l.text->Utf8() << "\" stands outside its area without a leader\n";
      }
      EXPECT_EQ(misplaced.str(), "");
      EXPECT_EQ(crossed.str(), "");
      EXPECT_EQ(unleadered.str(), "");
      EXPECT_EQ(small.str(), "");
      EXPECT_EQ(crowded.str(), "");
    }
  }
  return count;
}

// Houses of many small areas, printed at about 1/150 (areas of 1 m are
// 6.6 mm on the paper): the labels of every area on every numbered figure
// stay inside their area or beside it, apart from each other and legible.
TEST(AreaLabels, StayInsideTheirAreasOnAFigureOfSmallAreas) {
  {
    SCOPED_TRACE("metre_areas");
    const auto d = BuiltHouse({"metre_areas", BuildMetreAreasHouse});
    const LabelCount n = CheckAreaLabels(*d);
    // Every storey's 50 areas are labelled, and a quarter of the roof and
    // floor areas carry a load.
    for (const int tab : kNumberedAreaTabs) {
      EXPECT_EQ(n.numbers[tab], 3 * 50) << ReportNames[tab];
      EXPECT_EQ(n.loads[tab], tab == TabYukatai ? 0 : 3 * 12) << ReportNames[tab];
    }
    // With VK_FIGURE_OUT set to a folder, the house is kept there to be
    // printed and looked at.
    if (const char* keep = std::getenv("VK_FIGURE_OUT"); keep && *keep) {
      SilentUserInterface ui;
      SaveDataFileToPath(*d, std::filesystem::path(keep) / "metre_areas.tyc", ui, false);
    }
  }
  {
    SCOPED_TRACE("metre_triangles");
    const auto d = BuiltHouse({"metre_triangles", BuildMetreTrianglesHouse});
    const LabelCount n = CheckAreaLabels(*d);
    // 50 triangles and 50 rectangles a storey, of each kind a quarter
    // with a load.
    for (const int tab : kNumberedAreaTabs) {
      EXPECT_EQ(n.numbers[tab], 3 * 100) << ReportNames[tab];
      EXPECT_EQ(n.loads[tab], tab == TabYukatai ? 0 : 3 * 24) << ReportNames[tab];
    }
    if (const char* keep = std::getenv("VK_FIGURE_OUT"); keep && *keep) {
      SilentUserInterface ui;
      SaveDataFileToPath(*d, std::filesystem::path(keep) / "metre_triangles.tyc", ui, false);
    }
  }
}

// Whether two leaders meet (an end on the other counts).
bool LeadersMeet(const platform::Recording::Op& a, const platform::Recording::Op& b) {
  const auto side = [](platform::Point o, platform::Point u, platform::Point w) {
    const double cross = double(u.x - o.x) * (w.y - o.y) - double(u.y - o.y) * (w.x - o.x);
    return (cross > 0) - (cross < 0);
  };
  const platform::Point p = a.pts[0], q = a.pts[1], r = b.pts[0], t = b.pts[1];
  return side(p, q, r) * side(p, q, t) <= 0 && side(r, t, p) * side(r, t, q) <= 0 &&
         (side(p, q, r) || side(p, q, t) || side(r, t, p) || side(r, t, q));
}

// A figure of many small areas tiled together and one far off, printed at
// 1/380: areas of 1 m are 2.6 mm on the paper, and a label of the legible
// cell (1.5 mm, "12(3)" 3.75 mm wide) fits in none. Every label stands
// outside its area, each tied to it by a leader; the leaders cross no
// label and none crosses another, so the labels round the block keep the
// order of their areas.
TEST(AreaLabels, LabelsOfTiledSmallAreasAreTiedToThemByLeaders) {
  for (const bool triangles : {true, false}) {
    const std::string name = triangles ? "tiled_triangles_48" : "tiled_squares_49";
    SCOPED_TRACE(name);
    const auto d = BuiltHouse({name, [&](Document& h) { BuildTiledAreasHouse(h, triangles); }});
    if (const char* keep = std::getenv("VK_FIGURE_OUT"); keep && *keep) {
      SilentUserInterface ui;
      SaveDataFileToPath(*d, std::filesystem::path(keep) / (name + ".tyc"), ui, false);
    }
    // 100 mm of frame over the 38 m from line 10 to line 48.
    EXPECT_NEAR(1000 * kPrinterScale / FigureGeometryOf(*d, pfJushin, kPrinterScale).c, 380, 0.5);
    const LabelCount n = CheckAreaLabels(*d);
    const int areas = triangles ? 49 : 50;
    for (const int tab : kNumberedAreaTabs) EXPECT_EQ(n.numbers[tab], areas) << ReportNames[tab];
    // The far square (2.6 mm) holds no label either: every area's label
    // on the four figures stands beside it with a leader.
    EXPECT_EQ(n.beside, 4 * areas);
    EXPECT_EQ(n.leaders, 4 * areas);
    for (const int tab : kNumberedAreaTabs)
      for (const platform::Recording& page : PrintTab(*d, tab, kPrinterScale)) {
        std::vector<const platform::Recording::Op*> leaders;
        for (const AreaLabel& l : AreaLabels(page))
          if (l.leader) leaders.push_back(l.leader);
        std::ostringstream met;
        for (std::size_t i = 0; i < leaders.size(); ++i)
          for (std::size_t j = i + 1; j < leaders.size(); ++j)
            if (LeadersMeet(*leaders[i], *leaders[j]))
              met << leaders[i]->pts[0].x << "," << leaders[i]->pts[0].y << " and "
                  << leaders[j]->pts[0].x << "," << leaders[j]->pts[0].y << "\n";
        EXPECT_EQ(met.str(), "") << ReportNames[tab];
      }
  }
}

// Areas over one another: a side of one runs through the centre of the
// other. The label there moves as one whose centre is taken: the floor of
// 8 by 6 modules has room for it at its full size elsewhere inside.
TEST(AreaLabels, NoSideOfAnotherAreaRunsThroughALabel) {
  const auto d = BuiltHouse({"overlapping_areas", BuildOverlappingAreasHouse});
  const LabelCount n = CheckAreaLabels(*d);
  EXPECT_EQ(n.beside, 0);
  for (const int tab : {TabHitsuyou, TabJushin, TabKaberyou}) {
    const FigureGeometry g = FigureGeometryOf(*d, tab == TabHitsuyou  ? pfHitsuyou
                                                  : tab == TabJushin ? pfJushin
                                                                     : pfKaberyou,
                                              kPrinterScale);
    int moved = 0;
    for (const platform::Recording& page : PrintTab(*d, tab, kPrinterScale))
      for (const AreaLabel& l : AreaLabels(page)) {
        if (l.text->Utf8() != "1(3)" && l.text->Utf8() != "1(4)") continue;
        ++moved;
        // Full size, and off the line x = 14 m through the centre (module
        // 0.91 m): the other area's right side.
        EXPECT_EQ(l.text->font.height, SheetView::Trunc(6 * g.labelUnit));
        const platform::Rect box = TextBox(*l.text, BoxMetrics());
        const double side = (14 * 0.91 - g.originX) * g.c;
        EXPECT_TRUE(box.right < side || box.left > side) << ReportNames[tab];
      }
    EXPECT_EQ(moved, 2) << ReportNames[tab];
  }
}

// The stress houses' figures: labels inside their areas or tied to them by
// leaders, and no side through any of them.
TEST(AreaLabels, StressHousesKeepEveryLabelTiedAndUncrossed) {
  for (const NamedHouse& h : OverlapHouses()) {
    SCOPED_TRACE(h.name);
    CheckAreaLabels(*BuiltHouse(h));
  }
}

// Areas of one centre: the largest rectangle over the floor it marks (two
// boards under them likewise), and one cell given six times over in the
// house of 1 m areas. Each area keeps a number of its own, none over
// another.
TEST(AreaLabels, AreasOfOneCentreEachShowTheirNumber) {
  const auto numbers = [](const Document& d, int tab) {
    std::vector<std::string> out;
    for (const platform::Recording& page : PrintTab(d, tab, kPrinterScale))
      for (const AreaLabel& l : AreaLabels(page))
        if (l.number) out.push_back(l.text->Utf8());
    return out;
  };
  const auto has = [](const std::vector<std::string>& all, const std::string& one) {
    return std::count(all.begin(), all.end(), one);
  };
  {
    SCOPED_TRACE("largest_over_floor");
    const auto d = BuiltHouse({"largest_over_floor", BuildLargestOverFloorHouse});
    CheckAreaLabels(*d);
    for (const int tab : {TabHitsuyou, TabJushin, TabKaberyou}) {
      const std::vector<std::string> all = numbers(*d, tab);
      EXPECT_EQ(has(all, "1(0)"), 1) << ReportNames[tab];
      EXPECT_EQ(has(all, "2(6)"), 1) << ReportNames[tab];
    }
    const std::vector<std::string> boards = numbers(*d, TabYukatai);
    EXPECT_EQ(has(boards, "1(6-2)"), 1);
    EXPECT_EQ(has(boards, "2(3-1)"), 1);
    // The floor keeps its centre and its full size; the largest rectangle,
    // which shares it, stands apart in the same area.
    for (const platform::Recording& page : PrintTab(*d, TabJushin, kPrinterScale))
      for (const AreaLabel& l : AreaLabels(page)) {
        const int mid = (l.area[0].x + l.area[1].x) / 2;
        const platform::Rect box = TextBox(*l.text, BoxMetrics());
        if (l.text->Utf8() == "1(0)") {
          EXPECT_NEAR((box.left + box.right) / 2, mid, 1);
        }
      }
  }
  {
    SCOPED_TRACE("six_copies");
    const auto d = BuiltHouse({"six_copies", BuildSixCopiesHouse});
    const LabelCount n = CheckAreaLabels(*d);
    for (const int tab : kNumberedAreaTabs) {
      EXPECT_EQ(n.numbers[tab], 3 * 50) << ReportNames[tab];
      const std::vector<std::string> all = numbers(*d, tab);
      // Numbers 23 to 28 are the one cell's six copies, once a storey.
      for (int i = 23; i <= 28; ++i)
        EXPECT_EQ(std::count_if(all.begin(), all.end(),
                                [&](const std::string& t) { return t.starts_with(FormatC("%i(", i)); }),
                  3)
            << ReportNames[tab] << " " << i;
    }
  }
}

// A label's box against its area: every corner inside and clear of every
// side, the sloping one as well; a side that passes through a box.
TEST(AreaLabels, BoxesAreMeasuredAgainstEverySide) {
  // A right triangle of 300 units' legs. A box 198 wide about its centroid
  // (100, 100) lies on the row and column through it, but its lower right
  // corner (199, 110) is beyond the sloping side x + y = 300.
  const platform::Point right[3] = {{0, 0}, {300, 0}, {0, 300}};
  EXPECT_FALSE(BoxInsidePolygon({1, 90, 199, 110}, right, 1));
  // A box 100 by 20 about the centroid: its far corner (150, 110) is
  // (300 - 260) / sqrt 2 = 28.3 units from the sloping side, 50 from the
  // others.
  EXPECT_TRUE(BoxInsidePolygon({50, 90, 150, 110}, right, 28));
  EXPECT_FALSE(BoxInsidePolygon({50, 90, 150, 110}, right, 29));
  // Either order of the corners.
  const platform::Point back[3] = {{0, 300}, {300, 0}, {0, 0}};
  EXPECT_TRUE(BoxInsidePolygon({50, 90, 150, 110}, back, 28));
  // A rectangle: one unit clear of its outline.
  const platform::Point rect[4] = {{100, 200}, {301, 200}, {301, 261}, {100, 261}};
  EXPECT_TRUE(BoxInsidePolygon({101, 201, 300, 260}, rect, 1));
  EXPECT_FALSE(BoxInsidePolygon({101, 201, 300.5, 260}, rect, 1));
  // Nothing fits in a triangle without area.
  const platform::Point flat[3] = {{0, 0}, {100, 0}, {200, 0}};
  EXPECT_FALSE(BoxInsidePolygon({10, -1, 20, 1}, flat, 0));
  // Sides through a box, along its edge and beside it.
  EXPECT_TRUE(SegmentCrossesBox({0, 0}, {300, 300}, {100, 90, 200, 110}));
  EXPECT_TRUE(SegmentCrossesBox({150, 100}, {150, 100}, {100, 90, 200, 110}));
  EXPECT_FALSE(SegmentCrossesBox({0, 90}, {300, 90}, {100, 90, 200, 110}));
  EXPECT_FALSE(SegmentCrossesBox({0, 300}, {300, 200}, {100, 90, 200, 110}));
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
