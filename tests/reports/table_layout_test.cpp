// Where the texts of the table pages stand, read from the recorded text
// boxes: no text covers another, a wall's notes line stands under its row
// on the row's page, a table's heading stands on the page of its first
// row, and every value stands under its own column heading.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "model/text.h"
#include "reports/recorded_report.h"
#include "reports/report_set.h"
#include "reports/stress_houses.h"
#include "reports/text_boxes.h"

namespace vk::reports::test {
namespace {

constexpr double kPrinter = 600 / 25.4;
constexpr double kScales[] = {PreviewScale, kPrinter};

const platform::Recording::Op* const kNone = nullptr;

// The text ops of a page in drawing order.
std::vector<const platform::Recording::Op*> TextOpsOf(const platform::Recording& page) {
  std::vector<const platform::Recording::Op*> out;
  for (const auto& op : page.ops())
    if (op.shape == platform::Shape::Text) out.push_back(&op);
  return out;
}

// The pairs of texts of a page whose boxes overlap, among those `keep`
// keeps, one line each.
std::string Overlaps(const platform::Recording& page,
                     const std::function<bool(const platform::Recording::Op&)>& keep) {
  std::vector<std::pair<const platform::Recording::Op*, platform::Rect>> boxes;
  for (const auto* op : TextOpsOf(page)) {
    if (!keep(*op)) continue;
    const platform::Rect b = TextBox(*op, BoxMetrics());
    if (b.right > b.left && b.bottom > b.top) boxes.push_back({op, b});
  }
  std::ostringstream out;
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (std::size_t j = i + 1; j < boxes.size(); ++j)
      if (BoxesOverlap(boxes[i].second, boxes[j].second))
        out << "\"" << boxes[i].first->Utf8() << "\" and \"" << boxes[j].first->Utf8() << "\"\n";
  return out.str();
}

bool Any(const platform::Recording::Op&) { return true; }

// A word of a line (a run of printing characters; an opening parenthesis
// takes the blanks and the word after it, as "(  12.345)") and the device
// x span of its cells.
struct Word {
  std::u16string text;
  int x0 = 0, x1 = 0;
};

// The words of a text op with where they stand. A control character has
// no cell of its own (a printer expands a TAB to stops of its own), so a
// text that holds one fails here.
std::vector<Word> WordsOf(const platform::Recording::Op& op) {
  const std::u16string_view t = op.text;
  for (char16_t c : t)
    if (c < 0x20) ADD_FAILURE() << "control character in \"" << op.Utf8() << "\"";
  auto blank = [](char16_t c) { return c == u' ' || c == u'\u3000'; };
  auto x = [&](std::size_t i) { return op.pts[0].x + BoxMetrics().TextWidth(op.font, t.substr(0, i)); };
  std::vector<Word> words;
  for (std::size_t i = 0; i < t.size();) {
    if (blank(t[i])) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < t.size() && !blank(t[j])) ++j;
    if (j == i + 1 && t[i] == u'(') {
      while (j < t.size() && blank(t[j])) ++j;
      while (j < t.size() && !blank(t[j])) ++j;
    }
    words.push_back({std::u16string(t.substr(i, j - i)), x(i), x(j)});
    i = j;
  }
  return words;
}

bool Meet(const Word& a, const Word& b) { return a.x0 < b.x1 && b.x0 < a.x1; }

// Each word of `row` stands under the heading word of the same place and
// under no other.
std::string UnderHeadings(const platform::Recording::Op& heading, const platform::Recording::Op& row) {
  const std::vector<Word> h = WordsOf(heading), r = WordsOf(row);
  std::ostringstream out;
  if (h.size() != r.size()) {
    out << r.size() << " values under " << h.size() << " headings: \"" << row.Utf8() << "\"\n";
    return out.str();
  }
  for (std::size_t k = 0; k < r.size(); ++k)
    for (std::size_t m = 0; m < h.size(); ++m)
      if (Meet(r[k], h[m]) != (k == m))
        out << "\"" << Utf8FromU16(r[k].text) << "\" " << (k == m ? "not under" : "under") << " \""
            << Utf8FromU16(h[m].text) << "\" in \"" << row.Utf8() << "\"\n";
  return out.str();
}

bool StartsWith(const platform::Recording::Op& op, std::string_view prefix) {
  return op.Utf8().rfind(prefix, 0) == 0;
}

// A table row that opens with its number ("%2i" or "%3i", then a blank).
bool NumberedRow(const platform::Recording::Op& op) {
  const std::string t = op.Utf8();
  std::size_t i = 0;
  while (i < t.size() && t[i] == ' ') ++i;
  if (i > 2) return false;
  const std::size_t digits = i;
  while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
  return i > digits && i < t.size() && t[i] == ' ';
}

std::unique_ptr<Document> Built(const std::function<void(Document&)>& build) {
  auto d = NewDocument();
  build(*d);
  Calculate(*d);
  return d;
}

// ---- 壁耐力剛性 -----------------------------------------------------------

bool WallRow(const platform::Recording::Op& op) {
  return (StartsWith(op, " Ｘ ") || StartsWith(op, " Ｙ ")) && op.Utf8().find("壁") != std::string::npos;
}
bool Notes(const platform::Recording::Op& op) {
  const std::string t = op.Utf8();
  return t.rfind("  ", 0) == 0 && (t.find("の高さ＝") != std::string::npos || t.find("胴縁") != std::string::npos);
}

// The dense grid with every wall's height and brace height given, so that
// every row has a notes line and the table runs over several pages; and
// the sample house and the sloping wall as they are.
std::vector<NamedHouse> WallNotesHouses() {
  std::vector<NamedHouse> out = {
      {"dense_grid_with_notes", [](Document& d) {
         BuildDenseGridHouse(d);
         for (int s = 0; s < 2; ++s)
           for (int i = 0; i < d.model.Kabe.Count(0, s); ++i) {
             KabeRec& k = d.model.Kabe.rec[0][s][i];
             k.height = 2.5;
             k.braceHeight = 1.2;
             k.furringA = 1;
           }
       }}};
  for (const NamedHouse& h : BoundaryHouses())
    if (h.name == "typical_two_storey" || h.name == "sloping_wall") out.push_back(h);
  return out;
}

class WallStrengthPages : public ::testing::TestWithParam<NamedHouse> {};

TEST_P(WallStrengthPages, NotesStandUnderTheirRowOnItsPage) {
  const auto d = BuiltHouse(GetParam());
  for (const double scale : kScales) {
    SCOPED_TRACE(scale);
    const std::vector<platform::Recording> pages = PrintTab(*d, TabKabe, scale);
    ASSERT_FALSE(pages.empty());
    int notes = 0;
    for (std::size_t k = 0; k < pages.size(); ++k) {
      SCOPED_TRACE(k + 1);
      EXPECT_EQ(Overlaps(pages[k], Any), "");
      const auto ops = TextOpsOf(pages[k]);
      for (std::size_t i = 0; i < ops.size(); ++i) {
        if (!Notes(*ops[i])) continue;
        ++notes;
        // Drawn right after its row, on the same page, on the line below.
        ASSERT_GT(i, 0u) << ops[i]->Utf8();
        EXPECT_TRUE(WallRow(*ops[i - 1])) << ops[i - 1]->Utf8();
        EXPECT_GT(ops[i]->pts[0].y, ops[i - 1]->pts[0].y) << ops[i]->Utf8();
      }
    }
    if (GetParam().name == "dense_grid_with_notes") {
      EXPECT_GT(pages.size(), 4u);
      EXPECT_GT(notes, 260);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Houses, WallStrengthPages, ::testing::ValuesIn(WallNotesHouses()),
                         [](const auto& info) { return info.param.name; });

// The pages of `tab` in which a line starting with `heading` is not
// followed on its page by `lines` more lines, the last of them a row
// starting with one of `rows`.
std::string HeadingsAlone(const std::vector<platform::Recording>& pages, std::string_view heading,
                          std::size_t lines, std::initializer_list<std::string_view> rows) {
  std::ostringstream out;
  for (std::size_t k = 0; k < pages.size(); ++k) {
    const auto ops = TextOpsOf(pages[k]);
    for (std::size_t i = 0; i < ops.size(); ++i) {
      if (!StartsWith(*ops[i], heading)) continue;
      bool row = false;
      if (i + lines < ops.size())
        for (const std::string_view r : rows) row = row || StartsWith(*ops[i + lines], r);
      if (!row) out << "page " << k + 1 << ": \"" << ops[i]->Utf8() << "\" without its first row\n";
    }
  }
  return out.str();
}

// Under method 2 a block of column rows follows the walls of each
// direction; as walls are added its heading comes to stand at every place
// near the foot of the page.
TEST(WallStrengthPages, ColumnBlockHeadingStandsWithItsFirstRow) {
  const auto d = Built([](Document& h) {
    vk::test::BuildTwoStoreyHouse(h);
    h.settings.Kouhou = 1;
    // Walls along X beside the house, clear of the walls whose openings
    // give the columns their strength.
    for (int i = 0; i < 70; ++i) {
      const int x = 50 + i % 8, y = 60 + i / 8;
      AddBracedWall(h, 0, x, y, x + 1, y);
    }
  });
  // Between these counts the X block's heading passes the foot of the
  // first page (20 walls, 80 mm).
  const int base = d->model.Kabe.Count(0, 0);
  int blocks = 0;
  for (int walls = base - 43; walls <= base - 23; ++walls) {
    SCOPED_TRACE(walls);
    d->model.Kabe.count[0][0] = walls;
    const std::vector<platform::Recording> pages = PrintTab(*d, TabKabe, PreviewScale);
    // A column row, or the direction total under a block without rows.
    const std::string total(139, ' ');
    EXPECT_EQ(HeadingsAlone(pages, "柱の耐力", 1, {" Ｘ      ", " Ｙ      ", total}), "");
    for (const auto& page : pages) {
      const auto ops = TextOpsOf(page);
      for (std::size_t i = 0; i + 1 < ops.size(); ++i)
        blocks += StartsWith(*ops[i], "柱の耐力") && StartsWith(*ops[i + 1], " Ｘ      ");
    }
  }
  EXPECT_GT(blocks, 0);
}

// The rigidity tables: as grid lines with walls are added, the second
// table's two heading lines come to stand at every place near the foot of
// the page, and stay with its first row.
TEST(RigidityPages, TableHeadingsStandWithTheirFirstRow) {
  const auto d = Built([](Document& h) {
    BuildBoxHouse(h, 1);
    // A wall counts between columns.
    for (int i = 0; i < 40; ++i) {
      AddBracedWall(h, 0, 10, 17 + i, 11, 17 + i);
      vk::test::AddHashira(h, 0, 0, 10, 17 + i);
      vk::test::AddHashira(h, 0, 0, 11, 17 + i);
    }
  });
  const int base = d->model.Kabe.Count(0, 0);
  for (int walls = base - 14; walls <= base; ++walls) {
    SCOPED_TRACE(walls);
    d->model.Kabe.count[0][0] = walls;
    const std::vector<platform::Recording> pages = PrintTab(*d, TabGoushin, PreviewScale);
    EXPECT_EQ(HeadingsAlone(pages, "方向  通り名", 2, {" Ｘ   ", " Ｙ   "}), "");
  }
}

// ---- 柱引抜力 -------------------------------------------------------------

// The last three numbers of a column's main line: L and the two results.
std::vector<Word> ResultValues(const platform::Recording::Op& row) {
  std::vector<Word> numbers;
  for (const Word& w : WordsOf(row)) {
    bool number = !w.text.empty();
    for (char16_t c : w.text) number = number && ((c >= u'0' && c <= u'9') || c == u'.' || c == u'-');
    if (number) numbers.push_back(w);
  }
  if (numbers.size() > 3) numbers.erase(numbers.begin(), numbers.end() - 3);
  return numbers;
}

class PullOutTables : public ::testing::TestWithParam<NamedHouse> {};

TEST_P(PullOutTables, ResultsStandUnderTheirHeadings) {
  for (const int method : {0, 1}) {
    SCOPED_TRACE(method);
    auto d = NewDocument();
    GetParam().build(*d);
    d->settings.HikinukiMethod = method;
    Calculate(*d);
    for (const double scale : kScales) {
      SCOPED_TRACE(scale);
      const std::vector<platform::Recording> pages = PrintTab(*d, TabHikinuki, scale);
      int rows = 0;
      for (std::size_t k = 0; k < pages.size(); ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_EQ(Overlaps(pages[k], Any), "");
        const platform::Recording::Op* heading = kNone;
        for (const auto* op : TextOpsOf(pages[k])) {
          if (StartsWith(*op, " No.")) heading = op;
          if (!NumberedRow(*op) || heading == nullptr) continue;
          const std::vector<Word> h = WordsOf(*heading);
          ASSERT_GE(h.size(), 3u);
          const std::vector<Word> v = ResultValues(*op);
          ASSERT_EQ(v.size(), 3u) << op->Utf8();
          for (int j = 0; j < 3; ++j)
            EXPECT_TRUE(Meet(h[h.size() - 3 + j], v[j]))
                << Utf8FromU16(h[h.size() - 3 + j].text) << " over " << Utf8FromU16(v[j].text)
                << " in \"" << op->Utf8() << "\"";
          ++rows;
        }
      }
      EXPECT_GT(rows, 0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Houses, PullOutTables,
    ::testing::Values(NamedHouse{"typical_two_storey", vk::test::BuildTwoStoreyHouse},
                      NamedHouse{"three_storey_kijunhou_snow", BuildThreeStoreySnowHouse},
                      NamedHouse{"dense_grid_260_walls", BuildDenseGridHouse}),
    [](const auto& info) { return info.param.name; });

// ---- 必要耐力 -------------------------------------------------------------

// A storey page with the plan figure and the legend above 145 mm: its
// tables are what is read below that.
bool TableText(const platform::Recording& page, const platform::Recording::Op& op, double scale) {
  for (const auto* t : TextOpsOf(page))
    if (t->Utf8().find("必要耐力（") != std::string::npos)
      return op.pts[0].y >= DeviceUnits(145, scale);
  return true;
}

// The heading lines that open a table, with the number of lines that
// follow it down to its first row (a numbered row, but for the region
// block's line of values).
struct TableHeading {
  const char* prefix;
  int lines;
  bool numbered = true;
};
constexpr TableHeading kHeadings[] = {
    {"矩形                ", 3}, {"三角                ", 3}, {"壁　  ", 3}, {"矢切等  ", 3},
    {"矩形　　　", 2},          {"三角　　　", 2},          {"領域毎の床面積", 3, false}};

// Every table heading of every page is followed on its page by the rest
// of its heading and its first row.
std::string HeadingsWithoutTheirRow(const std::vector<platform::Recording>& pages) {
  std::ostringstream out;
  for (std::size_t k = 0; k < pages.size(); ++k) {
    const auto ops = TextOpsOf(pages[k]);
    for (std::size_t i = 0; i < ops.size(); ++i)
      for (const TableHeading& h : kHeadings) {
        if (!StartsWith(*ops[i], h.prefix)) continue;
        const std::size_t row = i + static_cast<std::size_t>(h.lines);
        if (row >= ops.size())
          out << "page " << k + 1 << ": \"" << ops[i]->Utf8() << "\" without its first row\n";
        else if (h.numbered && !NumberedRow(*ops[row]))
          out << "page " << k + 1 << ": \"" << ops[i]->Utf8() << "\" followed by \""
              << ops[row]->Utf8() << "\"\n";
      }
  }
  return out.str();
}

// One storey with `rows` roof and floor rectangles before a triangle, the
// box's walls and two gable ends: as `rows` grows, each heading of the
// storey page comes to stand at every place near the page's foot.
void BuildGrowingTablesHouse(Document& d, int rows, int method) {
  BuildBoxHouse(d, 1);
  d.settings.HitsuyouHouhou = method;
  d.settings.BalanceMode = 1;
  d.model.YukaRect.count[0][0] = 0;
  for (int i = 0; i < rows; ++i) {
    const int x = 10 + i % 8, y = 10 + (i / 8) % 6;
    vk::test::AddYukaRect(d, 0, 0, x, y, x + 1, y + 1, i % 2 == 0 ? 18 : 4);
  }
  vk::test::AddYukaTri(d, 0, 0, 10, 10, 18, 10, 18, 16, 19);
  vk::test::AddYukaTri(d, 0, 0, 10, 10, 10, 16, 18, 16, 0);
  for (int i = 0; i < 2; ++i) {
    YagiriRec g{};
    g.x1 = 10, g.y1 = 10 + 6 * i, g.x2 = 18, g.y2 = 10 + 6 * i;
    g.weightClass = 1;
    g.shape = 1;
    g.slope = 0.4;
    g.height = 0.3;
    vk::test::AppendRecord(d.model.Yagiri, 0, 0, g);
  }
}

TEST(RequiredStrengthPages, EveryHeadingStandsOnThePageOfItsFirstRow) {
  for (const int method : {0, 2}) {
    // Calculated once with every rectangle; the pages list the first
    // `rows` of them (the layout reads the model's count, and the values
    // do not move a line).
    const auto d = Built([&](Document& h) { BuildGrowingTablesHouse(h, 28, method); });
    for (int rows = 18; rows <= 28; ++rows) {
      SCOPED_TRACE(testing::Message() << "method " << method << ", " << rows << " rectangles");
      d->model.YukaRect.count[0][0] = rows;
      const std::vector<platform::Recording> pages = PrintTab(*d, TabHitsuyou, PreviewScale);
      ASSERT_GE(pages.size(), 2u);
      EXPECT_EQ(HeadingsWithoutTheirRow(pages), "");
    }
  }
}

// The weight tables of the building-standard method: every value stands
// under its own heading whatever the width of the kind names, and no text
// of the tables covers another.
class WeightTables : public ::testing::TestWithParam<NamedHouse> {};

TEST_P(WeightTables, ValuesStandUnderTheirHeadings) {
  auto d = NewDocument();
  GetParam().build(*d);
  d->settings.HitsuyouHouhou = 0;
  Calculate(*d);
  // Grid names without blanks, so that a row's words are its values.
  for (int i = 0; i < ToorishinnCountX; ++i)
    CopyText(d->grid.ToorishinnNameX[i], U16FromUtf8(std::string("X").append(std::to_string(i))));
  for (int i = 0; i < ToorishinnCountY; ++i)
    CopyText(d->grid.ToorishinnNameY[i], U16FromUtf8(std::string("Y").append(std::to_string(i))));
  for (const double scale : kScales) {
    SCOPED_TRACE(scale);
    const std::vector<platform::Recording> pages = PrintTab(*d, TabHitsuyou, scale);
    EXPECT_EQ(HeadingsWithoutTheirRow(pages), "");
    int rows = 0;
    // A table goes on over a page without its heading; a title starts
    // the tables anew.
    const platform::Recording::Op* heading = kNone;
    for (std::size_t k = 0; k < pages.size(); ++k) {
      SCOPED_TRACE(k + 1);
      EXPECT_EQ(Overlaps(pages[k], [&](const auto& op) { return TableText(pages[k], op, scale); }), "");
      for (const auto* op : TextOpsOf(pages[k]))
        if (op->Utf8().find("必要耐力") != std::string::npos) heading = kNone;
      for (const auto* op : TextOpsOf(pages[k])) {
        if (StartsWith(*op, "No.")) heading = op;
        if (!NumberedRow(*op) || heading == nullptr) continue;
        EXPECT_EQ(UnderHeadings(*heading, *op), "");
        ++rows;
      }
    }
    EXPECT_GT(rows, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Houses, WeightTables,
    ::testing::Values(NamedHouse{"typical_two_storey", vk::test::BuildTwoStoreyHouse},
                      NamedHouse{"three_storey_kijunhou_snow", BuildThreeStoreySnowHouse},
                      NamedHouse{"growing_tables_30", [](Document& d) { BuildGrowingTablesHouse(d, 30, 0); }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vk::reports::test
