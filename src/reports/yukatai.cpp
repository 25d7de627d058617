/*
 * Prints the average floor multiplier, one page per storey up to the top storey: the plan figure,
 * then the storey's rectangular floor areas and its triangular ones, then the totals and the
 * storey average. Each row takes its floor and bracing names and multipliers from FloorSpecOf, its
 * corners from the grid names, and its two area columns from the results. Rows go down at a fixed
 * pitch through LineBelow. When a break test or FinishPage returns true, the report ends with
 * pages.Result().
 */
#include "reports/yukatai.h"

#include <string>

#include "model/text.h"
#include "reports/figure/plan_figure.h"
#include "reports/report_format.h"
#include "reports/report_rows.h"

namespace vk::reports {

namespace {

// Every heading, row and total line advances y by 4 mm; kBottom is the depth tested after each
// data row.
constexpr double kPitch = 4.0;
constexpr double kBottom = 270.0;

constexpr const char* kRectHead1 =
    "矩形                                                                単位      左下     左下   "
    "  "
    "右上     右上      矩形      面積*";
constexpr const char* kRectHead2 =
    "No.  床仕様                                                         床倍率    (X)      (Y)    "
    "  "
    "(X)      (Y)       面積      係数 ";
constexpr const char* kTriHead1 =
    "三角                                                                単位    No.1  No.1  No.2  "
    "No.2  No.3  No.3     矩形      面積*";
constexpr const char* kTriHead2 =
    "No.  床仕様                                                         床倍率  (X)   (Y)   (X)   "
    "(Y)   (X)   (Y)      面積      係数 ";
constexpr const char* kRectRow =
    "%2i   %-17ls+%-17ls %3.2f+%3.2f = %3.2f    %-6s   %-6s   %-6s   %-6s %8.3f  %8.3f";
constexpr const char* kTriRow =
    "%2i   %-17ls+%-17ls %3.2f+%3.2f = %3.2f  %-6s%-6s%-6s%-6s%-6s%-6s%8.3f  %8.3f";

// The floor board and the horizontal bracing a code names. A code outside
// the tables (a damaged record) names nothing and adds 0.
struct FloorSpec {
  std::u16string_view name, hiuchiName;
  double bai = 0, hiuchiBai = 0;
};

// The code packs two row indices: for example, 70 gives bracing row 70 / 32 = 2 and spec row 70 -
// 64 = 6. Division truncates toward zero, so -5 gives bracing row 0 and spec -5, which fails its
// range test and adds 0.
FloorSpec FloorSpecOf(const Document& d, int code) {
  const int hiuchi = code / 32;
  const int spec = code - 32 * hiuchi;
  FloorSpec f;
  if (spec >= 0 && spec < YukaShiyouRows) {
    f.name = TextOf(d.tables.YukaShiyouNames[spec]);
    f.bai = d.tables.YukaShiyouBai[spec];
  }
  if (hiuchi >= 0 && hiuchi < HiuchiRows) {
    f.hiuchiName = TextOf(d.tables.HiuchiNames[hiuchi]);
    f.hiuchiBai = d.tables.HiuchiBai[hiuchi];
  }
  return f;
}

// The name columns padded with full-width blanks.
std::u16string PadNames(std::u16string line) {
  // While the row number takes two digits or fewer, these positions lie inside the two 17-wide
  // name fields that kRectRow and kTriRow start with, so blanks in the numeric columns stay ASCII.
  IdeographicBlanks(line, 7, 12);
  IdeographicBlanks(line, 27, 31);
  return line;
}

}  // namespace

int RenderReportYukatai(ReportPages& pages) {
  const Document& d = pages.doc();
  const int p = ShownPlan(d);
  const int top = TopStoreyOf(d, p);
  const Results& r = d.results;

  for (int s = 0; s <= top; ++s) {
    platform::Canvas& c = pages.StartPage();
    // The figure fills the top of the page, so the table starts at 142 mm rather than under the
    // title.
    DrawPlanFigure(c, d, pfYukatai, s, pages.scale(), pages.page(), pages.FitRatio());
    pages.SelectFont(platform::kGothic, 5, 2.5, 800);
    TextOutMm(c, pages.scale(), 20, 10, FormatW("%s平均床倍率（%2i階）", {PlanPrefix(p), s + 1}));
    int y = pages.RowStart(142);
    pages.SelectFont(platform::kGothic, 2.5, 1.25, 400);
    const int x = pages.Mm(20);
    // (After the preview's page drawing goes nowhere; the next finish
    // ends the report.)
    auto line = [&](std::u16string_view text) { pages.LineBelow(y, kPitch, x, text); };

    // The count is held to 0..YukaShiyouRectMax, so a damaged count neither goes negative nor
    // reads past the row array; with 0, no headings print.
    const int rects = MinInt(MaxInt(d.model.YukaShiyouRect.Count(p, s), 0), YukaShiyouRectMax);
    if (rects > 0) {
      line(U16FromUtf8(kRectHead1));
      line(U16FromUtf8(kRectHead2));
      for (int i = 0; i < rects; ++i) {
        const YukaShiyouRectRec& e = d.model.YukaShiyouRect.Row(p, s)[i];
        const FloorSpec f = FloorSpecOf(d, e.code);
        // The first corner pairs the smaller X index with the larger Y index, the second the
        // larger X with the smaller Y, so the printed corners do not depend on the order the
        // record stores them.
        line(PadNames(FormatW(
            kRectRow, {i + 1, f.name, f.hiuchiName, f.bai, f.hiuchiBai, f.bai + f.hiuchiBai,
                       GridNameX(d, MinInt(e.x1, e.x2)), GridNameY(d, MaxInt(e.y1, e.y2)),
                       GridNameX(d, MaxInt(e.x1, e.x2)), GridNameY(d, MinInt(e.y1, e.y2)),
                       r.YukaShiyouElemCalc[0][p][s][i], r.YukaShiyouElemCalc[1][p][s][i]})));
        // After a break, the rows continue on the new page without repeated headings.
        if (pages.BreakIfPast(y, kBottom)) return pages.Result();
      }
    }
    const int tris = MinInt(MaxInt(d.model.YukaShiyouTri.Count(p, s), 0), YukaShiyouTriMax);
    if (tris > 0) {
      line(U16FromUtf8(kTriHead1));
      line(U16FromUtf8(kTriHead2));
      for (int i = 0; i < tris; ++i) {
        const YukaShiyouTriRec& e = d.model.YukaShiyouTri.Row(p, s)[i];
        const FloorSpec f = FloorSpecOf(d, e.code);
        // Triangle corners print in their stored order, with no sorting as for rectangles.
        line(PadNames(FormatW(
            kTriRow, {i + 1, f.name, f.hiuchiName, f.bai, f.hiuchiBai, f.bai + f.hiuchiBai,
                      GridNameX(d, e.x1), GridNameY(d, e.y1), GridNameX(d, e.x2),
                      GridNameY(d, e.y2), GridNameX(d, e.x3), GridNameY(d, e.y3),
                      r.YukaShiyouElemCalc[2][p][s][i], r.YukaShiyouElemCalc[3][p][s][i]})));
        if (pages.BreakIfPast(y, kBottom)) return pages.Result();
      }
      // The extra blank pitch follows the triangle table only when it has rows.
      pages.AdvanceRow(y, kPitch);
    }

    // No break test runs before the rule and the two closing lines, so they follow directly after
    // the last row drawn.
    line(std::u16string(67, u'\u2500'));
    // The 108 ASCII blanks move the two sums under the area and coefficient columns of the tables.
    line(FormatW("　計" + std::string(108, ' ') + "%8.3f  %8.3f",
                 {r.YukaShiyouAreaSum[p][s], r.YukaShiyouCapSum[p][s]}));
    line(FormatW("           %i階平均床倍率=%8.3f", {s + 1, r.YukaBairitsuAvg[p][s]}));
    // s < top tells FinishPage whether another storey page follows.
    if (pages.FinishPage(s < top)) return pages.Result();
  }
  return pages.Result();
}

}  // namespace vk::reports
