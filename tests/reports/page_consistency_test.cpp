// A page never contradicts itself: the numbers it prints agree with each
// other (rows add up to the total printed under them, strengths times
// factors give the printed held strength, the printed quotient is the
// quotient of the printed sums).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "reports/goushin_pages.h"
#include "reports/houkoku.h"
#include "reports/hyouten_sheet.h"
#include "reports/jushin_pages.h"
#include "reports/kaberyou.h"
#include "reports/recorded_report.h"
#include "reports/stress_houses.h"

namespace vk::reports::test {
namespace {

// The decimal numbers of a printed line, in order ("12.500", "-0.250").
std::vector<double> Numbers(const std::string& line) {
  std::vector<double> out;
  for (std::size_t i = 0; i < line.size();) {
    const bool sign = line[i] == '-' && i + 1 < line.size() && std::isdigit(line[i + 1]);
    if (!sign && !std::isdigit(static_cast<unsigned char>(line[i]))) {
      ++i;
      continue;
    }
    std::size_t j = i + (sign ? 1 : 0);
    while (j < line.size() && (std::isdigit(static_cast<unsigned char>(line[j])) || line[j] == '.'))
      ++j;
    const std::string token = line.substr(i, j - i);
    if (token.find('.') != std::string::npos) out.push_back(std::strtod(token.c_str(), nullptr));
    i = j;
  }
  return out;
}

// The existing-wall page of storey 1: every X row's 存在壁量 adds up to the
// printed Ｘ方向 total, and likewise for Y, with a sloping wall that stands
// twice in each list. Each of its rows shows half its quantity along the
// direction: 3 modules of 0.91 m times the printed 倍率, halved.
TEST(PageConsistency, WallRowsAddUpToTheDirectionTotalWithASlopingWall) {
  auto d = NewDocument();
  BuildSlopingWallHouse(*d);
  Calculate(*d);
  const RecordedReport r = PrintReport(RenderReportKaberyou, *d);
  std::size_t page = 0;
  while (page < r.pages.size() && !r.Has(page, "現況 存在壁量（ 1階）")) ++page;
  ASSERT_LT(page, r.pages.size());
  int sloping = 0;
  for (const char* dir : {" Ｘ ", " Ｙ "}) {
    SCOPED_TRACE(dir);
    double sum = 0;
    int rows = 0;
    for (const auto* op : r.StartingWith(page, dir)) {
      const std::vector<double> v = Numbers(op->Utf8());
      ASSERT_EQ(v.size(), 3u) << op->Utf8();  // length, 倍率, quantity
      sum += v[2];
      ++rows;
      // The sloping wall is the only one 3.861 m long.
      if (std::fabs(v[0] - 3.861) < 0.001) {
        ++sloping;
        EXPECT_NEAR(v[2], 0.5 * 3 * 0.91 * v[1], 0.0015) << op->Utf8();
      }
    }
    ASSERT_GT(rows, 0);
    const std::string total = std::string(dir) == " Ｘ " ? "Ｘ方向　計=" : "Ｙ方向　計=";
    const std::vector<const platform::Recording::Op*> totals =
        r.StartingWith(page, std::string(69, ' ') + total);
    ASSERT_EQ(totals.size(), 1u);
    const std::vector<double> t = Numbers(totals[0]->Utf8());
    ASSERT_EQ(t.size(), 1u);
    EXPECT_NEAR(sum, t[0], 0.0005 * (rows + 1));
  }
  EXPECT_EQ(sloping, 4) << "twice in each list";
}

// The summary sheet under 筋かいの方向を考慮する: a row's strength P is the
// one of the load case its score took, so P x eKfl x D is the printed Pd.
// The second storey's governing variant is set to one whose case differs
// between the storey tables; the calculation's values stand as they are.
TEST(PageConsistency, SummaryRowStrengthIsTheCaseTheScoreTook) {
  auto d = NewDocument();
  BuildBoxHouse(*d, 2);
  d->settings.SujikaiDirMode = 1;
  d->settings.ShindanHou = 2;
  // One braced wall along X on the second storey: the brace leans one way,
  // so the two senses along X differ.
  d->model.Kabe.rec[0][1][2].braceKind = 0;
  Calculate(*d);
  Results& res = d->results;
  constexpr int v = 3;  // case 1 by the score's list, 2 by the second storey's table
  ASSERT_NE(VariantCaseList[v], VariantCaseTable[1][v]);
  const double(&qu)[5] = res.TairyokuSumX[0][1];
  ASSERT_NE(qu[VariantCaseList[v]], qu[VariantCaseTable[1][v]])
      << "one-way braces: the two senses differ";
  res.HyoutenWorst.X[0][1] = v;
  const RecordedReport printed = PrintReport(RenderReportHoukoku, *d, PreviewScale);
  const platform::Recording& page = printed.pages.at(0);
  int checked = 0;
  for (int row = 2; row < 6; ++row) {  // storey 2 X, Y, storey 1 X, Y
    SCOPED_TRACE(row);
    const double t = 225 + 8.5 * row;
    // The one number printed at (x, y) mm.
    auto number = [&](double x, double y) {
      const platform::Point at{DeviceUnits(x, PreviewScale), DeviceUnits(y, PreviewScale)};
      std::vector<double> n;
      for (const auto& op : page.ops())
        if (op.shape == platform::Shape::Text && op.pts[0] == at)
          for (double value : Numbers(op.Utf8())) n.push_back(value);
      return n.size() == 1 ? n[0] : std::nan("");
    };
    const double p = number(46, t + 1.25), e = number(77, t + 1.25), dk = number(102, t + 2.5),
                 pd = number(121, t + 1.25);
    ASSERT_TRUE(std::isfinite(p) && std::isfinite(e) && std::isfinite(dk) && std::isfinite(pd));
    EXPECT_NEAR(p * e * dk, pd, 0.0005 * (1 + e * dk + p * dk + p * e)) << p << " " << e << " " << dk;
    ++checked;
  }
  EXPECT_EQ(checked, 4);
}

// The centre-of-gravity page: the printed Xg and Yg equations hold for the
// printed sums, under every required-strength method; under 建築基準法に準拠
// the stored centre (walls weighed in) stands labelled on its own line.
TEST(PageConsistency, CentreEquationsHoldForThePrintedSums) {
  for (const int method : {0, 2}) {
    SCOPED_TRACE(method);
    auto d = NewDocument();
    BuildBoxHouse(*d, 2);
    d->settings.HitsuyouHouhou = method;
    // Heavier walls on one side move the weighed centre off the areas'.
    for (int i = 0; i < 4; ++i) d->model.Kabe.rec[0][0][i].weightClass = i == 1 ? 1 : 0;
    Calculate(*d);
    const RecordedReport r = PrintReport(RenderReportJushin, *d);
    ASSERT_EQ(r.pages.size(), 2u);
    for (std::size_t page = 0; page < 2; ++page) {
      const auto eq = r.StartingWith(page, "           Xg= ");
      ASSERT_EQ(eq.size(), 1u);
      const std::vector<double> n = Numbers(eq[0]->Utf8());
      ASSERT_EQ(n.size(), 6u) << eq[0]->Utf8();
      for (int k : {0, 3}) {
        const double a = n[k + 1];
        ASSERT_GT(a, 0);
        EXPECT_NEAR(n[k] / a, n[k + 2], 0.0005 + (0.0005 + 0.0005 * std::fabs(n[k + 2])) / a)
            << eq[0]->Utf8();
      }
      const auto stored = r.StartingWith(page, "           重心（壁等の重量を含む）");
      if (method != 0) {
        EXPECT_TRUE(stored.empty());
        continue;
      }
      ASSERT_EQ(stored.size(), 1u);
      const int s = static_cast<int>(page);
      EXPECT_EQ(Numbers(stored[0]->Utf8()),
                (std::vector<double>{std::round(d->results.JushinX[0][s] * 1000) / 1000,
                                     std::round(d->results.JushinY[0][s] * 1000) / 1000}));
    }
  }
}


// The rigidity pages: in each table every line row and every column row
// shows its own distance D from the origin, its moment M = L x D and its
// distance D' = D - (centre of rigidity) from the centre printed under it,
// and the rows' L, M and torsion terms add up to the printed ΣL, ΣM and
// I. Sloping walls stand on two lines in each table; under method 2 the
// columns carry stiffness of their own; with snow the second pass prints
// the snow values.
struct RigidityHouse {
  const char* name;
  std::function<void(Document&)> build;
};
void PrintTo(const RigidityHouse& h, std::ostream* os) { *os << h.name; }

// A sloping wall with a column at each end (a wall counts between
// columns).
void AddSlopingWall(Document& d, int x1, int y1, int x2, int y2) {
  d.settings.NanameKabeMode = 1;
  AddBracedWall(d, 0, x1, y1, x2, y2);
  for (const auto& [x, y] : {std::pair{x1, y1}, {x2, y2}})
    if (std::none_of(d.model.Hashira.rec[0][0], d.model.Hashira.rec[0][0] + d.model.Hashira.Count(0, 0),
                     [&](const HashiraRec& h) { return h.x == x && h.y == y; }))
      vk::test::AddHashira(d, 0, 0, x, y);
}

class RigidityRows : public ::testing::TestWithParam<RigidityHouse> {};

TEST_P(RigidityRows, EverySumIsTheSumOfItsRows) {
  auto d = NewDocument();
  GetParam().build(*d);
  Calculate(*d);
  // A sloping wall is there to be counted.
  for (int w = 0; w < d->model.Kabe.Count(0, 0); ++w) {
    const KabeRec& k = d->model.Kabe.rec[0][0][w];
    if (k.x1 != k.x2 && k.y1 != k.y2) {
      ASSERT_NE(d->results.KabeProp[0][0][w][0].GouseiX, 0.0);
    }
  }
  const RecordedReport r = PrintReport(RenderReportGoushin, *d);
  int tables = 0, columnRows = 0;
  // The rows read since the last totals line, by table.
  struct Row {
    double L, D, M, Dg, N;
    std::string text;
  };
  std::vector<Row> rows;
  for (std::size_t k = 0; k < r.pages.size(); ++k)
    for (const std::string& text : r.Texts(k)) {
      const bool row = text.rfind(" Ｘ   ", 0) == 0 || text.rfind(" Ｙ   ", 0) == 0;
      if (row) {
        const std::vector<double> n = Numbers(text);
        ASSERT_EQ(n.size(), 5u) << text;
        rows.push_back({n[0], n[1], n[2], n[3], n[4], text});
        if (text.find("柱") != std::string::npos) ++columnRows;
        continue;
      }
      if (text.rfind("    計  Σ", 0) != 0) continue;
      SCOPED_TRACE(text);
      const std::vector<double> t = Numbers(text);
      ASSERT_EQ(t.size(), 5u);  // ΣL, ΣM, centre, eccentricity, I
      ASSERT_FALSE(rows.empty());
      double sumL = 0, sumM = 0, sumN = 0;
      for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        sumL += row.L, sumM += row.M, sumN += row.N;
        EXPECT_NEAR(row.M, row.L * row.D,
                    0.0005 * (1 + std::fabs(row.L) + std::fabs(row.D)));
        EXPECT_NEAR(row.Dg, row.D - t[2], 0.0015);
      }
      const double n = static_cast<double>(rows.size());
      EXPECT_NEAR(sumL, t[0], 0.0005 * (n + 1));
      EXPECT_NEAR(sumM, t[1], 0.0005 * (n + 1));
      EXPECT_NEAR(sumN, t[4], 0.0005 * (n + 1));
      rows.clear();
      ++tables;
    }
  const int passes = d->settings.SnowLoad != 0 ? 2 : 1;
  EXPECT_EQ(tables, 2 * passes * (d->model.TopStorey[0] + 1));
  if (d->settings.Kouhou == 1)
    EXPECT_GT(columnRows, 0);
  else
    EXPECT_EQ(columnRows, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Houses, RigidityRows,
    ::testing::Values(
        RigidityHouse{"sloping_wall", BuildSlopingWallHouse},
        RigidityHouse{"sloping_wall_snow",
                      [](Document& d) {
                        BuildSlopingWallHouse(d);
                        d.settings.SnowLoad = 0.26;
                      }},
        RigidityHouse{"method2",
                      [](Document& d) {
                        vk::test::BuildTwoStoreyHouse(d);
                        d.settings.Kouhou = 1;
                      }},
        // Columns and a sloping wall, with snow; under 筋かいの方向を考慮する
        // the storey cases differ, and the page prints case 0.
        RigidityHouse{"method2_sloping_wall_snow",
                      [](Document& d) {
                        vk::test::BuildTwoStoreyHouse(d);
                        d.settings.Kouhou = 1;
                        d.settings.SnowLoad = 0.39;
                        d.settings.SujikaiDirMode = 1;
                        AddSlopingWall(d, 52, 51, 54, 53);
                      }}),
    [](const auto& info) { return std::string(info.param.name); });


// One house has one overall score: the summary sheet and the score sheet
// print the same one, also when the brace directions are told apart and a
// directional combination governs, with and without snow. The score sheet
// prints it to three decimals, the summary to two, both cut.
TEST(PageConsistency, OverallScoreIsTheSameOnEveryPageThatPrintsIt) {
  for (const double snowLoad : {0.0, 0.26 * 1.5}) {
    SCOPED_TRACE(snowLoad);
    auto d = NewDocument();
    BuildBoxHouse(*d, 2);
    d->settings.SujikaiDirMode = 1;
    d->settings.SnowLoad = snowLoad;
    // The second storey along Y governs: with one of its two one-way
    // braces taken out and the other a heavier one, one sense of Y is
    // clearly weaker than the direction-blind case.
    d->model.Kabe.rec[0][1][1].braceKind = 0;
    d->model.Kabe.rec[0][1][3].braceKind = 6;
    Calculate(*d);
    const Results& r = d->results;
    const int governing = r.HyoutenWorst.Overall[0];
    ASSERT_NE(governing, 0) << "a directional combination governs";
    ASSERT_LT(r.Hyouten[0][governing] + 0.01, r.Hyouten[0][0]) << "and prints differently";

    const RecordedReport summary = PrintReport(RenderReportHoukoku, *d);
    const platform::Point at{DeviceUnits(154.25, PreviewScale), DeviceUnits(284.25, PreviewScale)};
    double printed = std::nan("");
    for (const auto& op : summary.pages.at(0).ops())
      if (op.shape == platform::Shape::Text && op.pts[0] == at) printed = Numbers(op.Utf8()).at(0);
    ASSERT_TRUE(std::isfinite(printed));

    const RecordedReport sheet = PrintReport(RenderReportHyouten, *d);
    std::vector<std::string> lines;
    for (std::size_t k = 0; k < sheet.pages.size(); ++k)
      for (const std::string& t : sheet.Texts(k)) lines.push_back(t);
    // Without snow the pass's overall line; with snow the governing line
    // under both passes.
    const std::string lead = snowLoad == 0 ? "上部構造評点       " : "当該建物の耐震診断評点";
    std::vector<double> overall;
    for (const std::string& t : lines)
      if (t.rfind(lead, 0) == 0) overall.push_back(Numbers(t).at(0));
    ASSERT_EQ(overall.size(), 1u);
    EXPECT_NEAR(std::floor(overall[0] * 100 + 1e-6) / 100, printed, 1e-9)
        << overall[0] << " on the score sheet, " << printed << " on the summary";
  }
}

}  // namespace
}  // namespace vk::reports::test
