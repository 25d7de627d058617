/*
 * Prints the floor-strength check, one page per storey up to the top storey. After the storey's
 * shear-per-area line, a single loop over the kX and kY descriptors prints both direction tables:
 * each descriptor picks the result blocks, grid names and StoreyRange items it uses. Between
 * neighbouring grid lines, two check rows frame the band's area row, and NG is added when a stored
 * flag is 0. Whenever BreakIfPast or FinishPage returns true, the report ends at once with
 * pages.Result().
 */
#include "reports/yukaken.h"

#include <string>

#include "model/text.h"
#include "reports/report_format.h"
#include "reports/report_rows.h"

namespace vk::reports {

namespace {

// The headings are printed as is through U16FromUtf8; their full-width and ASCII blanks set the
// columns, so editing them shifts the headings over the rows.
constexpr const char* kHead1 =
    "　　方　　　　 負担せん断力Ｐ　　　　　　 軸間層 　        　　　　 　  "
    "下(Ｘ)左(Ｙ)より加算　　上(Ｘ)右(Ｙ)より加算";
constexpr const char* kHead2X =
    "階　向　軸名　　下階　  上階 　軸間面積　せん断力　 保有耐力（ 倍率 ） "
    "　必要耐力　 耐力比 　　　必要耐力　 耐力比";
constexpr const char* kHead2Y =
    "階　向　軸名　　下階　  上階 　軸間面積　せん断力　 保有耐力（ 倍率 ）   "
    "必要耐力　 耐力比 　　　必要耐力　 耐力比";
// Six values: edge capacity × 1.96 and the capacity itself in parentheses, then load and clamped
// ratio summed from below, then load and ratio summed from above.
constexpr const char* kCheckRow = " %8.3f  (%6.3f)   %8.3f  %8.3f      %8.3f  %8.3f";

// The blocks of one direction's table.
struct Direction {
  const char* lineRow;     // grid line with the shear of the storey above
  const char* lineRowTop;  // grid line of the top storey
  const char* head2;
  int force;             // LineForce block
  int area;              // YukaAxisSum block of the band area
  int cap1, cap2;        // YukaAxisSum blocks of the band's two edges
  int below1, below2;    // load, ratio and flag blocks summed from below (left)
  int above1, above2;    // ... from above (right)
  int rangeLo, rangeHi;  // StoreyRange items
  // True picks Y grid names with the Y grid count, skips the 250 mm break before the table, and
  // keeps the break test after the last line.
  bool alongX;
};

// The aggregate initialiser is positional: the values follow Direction's field order, so swapping
// two int fields silently swaps result blocks.
constexpr Direction kX = {"%2i  Ｘ  %-5s%8.3f%8.3f",
                          "%2i  Ｘ  %-5s%8.3f  ------",
                          kHead2X,
                          0,
                          0,
                          2,
                          3,
                          0,
                          1,
                          2,
                          3,
                          2,
                          3,
                          true};
// The Y table reads LineForce block 1 and area block 1, edge blocks 4 and 5, sums from below 4 and
// 5 and from above 6 and 7, and StoreyRange items 0 and 1.
constexpr Direction kY = {"%2i  Ｙ  %-5s%8.3f%8.3f",
                          "%2i  Ｙ  %-5s%8.3f  ------",
                          kHead2Y,
                          1,
                          1,
                          4,
                          5,
                          4,
                          5,
                          6,
                          7,
                          0,
                          1,
                          false};

}  // namespace

int RenderReportYukaken(ReportPages& pages) {
  const Document& d = pages.doc();
  const Results& r = d.results;
  const int p = ShownPlan(d);
  const int top = TopStoreyOf(d, p);
  const double scale = pages.scale();

  for (int s = 0; s <= top; ++s) {
    platform::Canvas& c = pages.StartPage();
    pages.SelectFont(platform::kGothic, 5, 2.5, 800);
    TextOutMm(c, scale, 20, 10, FormatW("%s床耐力検定（%2i階）", {PlanPrefix(p), s + 1}));
    int y = pages.RowStart(20);
    pages.SelectFont(platform::kGothic, 2.5, 1.25, 400);
    const int x20 = pages.Mm(20);
    // The check rows start 60 mm right of the name column, scaled like the other positions.
    const int x80 = DeviceUnits(x20 + 60 * scale, 1.0);
    // (After the preview's page drawing goes nowhere; the next finish
    // ends the report.)
    auto line = [&](double advance, int x, std::u16string_view text) {
      pages.LineBelow(y, advance, x, text);
    };

    // The per-area shear at the end is printed from YukaForcePerArea as stored, not recomputed
    // from the values before it.
    std::u16string storey = FormatW("%2i階　(必要耐力%8.3f", {s + 1, r.HitsuyouTairyoku[0][p][s]});
    // Only storeys below the top subtract the storey above; the top storey never reads index s +
    // 1.
    if (s < top) storey += FormatW("－上階必要耐力%8.3f", {r.HitsuyouTairyoku[0][p][s + 1]});
    storey += FormatW(")／(床面積%8.3f)＝(単位面積あたりの層せん断力%8.3f)",
                      {r.HitsuyouYukamen[p][s], r.YukaForcePerArea[p][s]});
    line(2, x20, storey);

    for (const Direction* dir : {&kX, &kY}) {
      // Only before the Y table does the page break at 250 mm, so its headings are not left at a
      // page foot without rows; the X table always follows the storey line directly.
      if (!dir->alongX && pages.BreakIfPast(y, 250)) return pages.Result();
      pages.AdvanceRow(y, 4);
      line(3.6, x20, U16FromUtf8(kHead1));
      line(3.2, x20, U16FromUtf8(dir->head2));
      // The grid lines the storey uses, within the grid's names.
      const int gridCount = dir->alongX ? ToorishinnCountY : ToorishinnCountX;
      // lo is raised to 0 and hi cut to the direction's last grid line; a range with lo above hi
      // prints no rows for that direction.
      const int lo = MaxInt(d.grid.StoreyRange[dir->rangeLo][p][s], 0);
      const int hi = MinInt(d.grid.StoreyRange[dir->rangeHi][p][s], gridCount - 1);
      for (int i = lo; i <= hi; ++i) {
        const std::u16string_view name = dir->alongX ? GridNameY(d, i) : GridNameX(d, i);
        const double shear = r.LineForce[dir->force][p][s][i][0];
        // Below the top, the row also shows the same line's shear on the storey above; the top
        // storey prints dashes in that column.
        if (s < top)
          line(
              3.6, x20,
              FormatW(dir->lineRow, {s + 1, name, shear, r.LineForce[dir->force][p][s + 1][i][0]}));
        else
          line(3.6, x20, FormatW(dir->lineRowTop, {s + 1, name, shear}));
        // The check rows describe the band between line i and line i + 1, so the last line of the
        // range has none.
        if (i < hi) {
          auto check = [&](int capBlock, int below, int above) {
            const double cap = r.YukaAxisSum[capBlock][p][s][i];
            std::u16string row =
                FormatW(kCheckRow, {cap * 1.96, cap, r.YukaAxisLoad[below][p][s][i][0],
                                    ClampRatio(r.YukaAxisRatio[below][p][s][i][0]),
                                    r.YukaAxisLoad[above][p][s][i][0],
                                    ClampRatio(r.YukaAxisRatio[above][p][s][i][0])});
            // A flag of 0 on either side marks the band: below 1 with above 0 still prints NG.
            if (r.YukaAxisNG[below][p][s][i][0] == 0 || r.YukaAxisNG[above][p][s][i][0] == 0)
              row += u"  <-- NG";
            line(1.8, x80, row);
          };
          check(dir->cap1, dir->below1, dir->above1);
          // The band's area and its share of the storey shear: for example, 5.000 × 0.400 prints
          // 2.000.
          const double area = r.YukaAxisSum[dir->area][p][s][i];
          line(1.8, x20,
               FormatW("                              %8.3f  %8.3f",
                       {area, area * r.YukaForcePerArea[p][s]}));
          check(dir->cap2, dir->below2, dir->above2);
        }
        // Nothing follows the last line of the Y table on this storey's
        // page: a break there would leave a blank page.
        if (dir->alongX || i < hi)
          if (pages.BreakIfPast(y, 270)) return pages.Result();
      }
    }
    // s < top tells FinishPage whether another storey page follows.
    if (pages.FinishPage(s < top)) return pages.Result();
  }
  return pages.Result();
}

}  // namespace vk::reports
