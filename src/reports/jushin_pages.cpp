/*
 * Prints the centre-of-gravity pages of the shown plan, one per storey from the lowest up.
 * RenderReportJushin starts each page and draws the plan figure, the title and the twenty-entry
 * kind legend. It then hands the rest of the page to JushinTable, which writes the rectangle and
 * triangle rows, the storey sum, the sums of this storey and every storey above it, and the
 * centre. JushinSet decides once per table whether the weighted Jushin fields or the calculated
 * Santei fields are printed, and which factor row is used. A false from the table or a true from
 * FinishPage ends the report with pages.Result().
 */
#include "reports/jushin_pages.h"

#include <algorithm>
#include <string>

#include "calc/loads.h"
#include "model/text.h"
#include "reports/figure/plan_figure.h"
#include "reports/report_format.h"
#include "reports/report_labels.h"

namespace vk::reports {

namespace {

constexpr const char* kRectHead1 =
    "矩形   　　     　　　         重付     左下     左下     右上     右上     矩形      面積*     図心   面*係*位置   図心   面*係*位置";
constexpr const char* kRectHead2 =
    "No.    種類     　　　         係数      (X)      (Y)      (X)      (Y)     面積      係数       (X)       (X)       (Y)       (Y)";
constexpr const char* kRectRow =
    "%2i   %-13ls%4.2f    %-6s   %-6s   %-6s   %-6s %8.3f %8.3f  %8.3f  %8.3f  %8.3f  %8.3f";
constexpr const char* kTriHead1 =
    "三角   屋根     　　　         重付  No.1  No.1  No.2  No.2  No.3  No.3     矩形      面積*     図心   面*係*位置   図心   面*係*位置";
constexpr const char* kTriHead2 =
    "No.    ・床     　　　         係数   (X)   (Y)   (X)   (Y)   (X)   (Y)     面積      係数       (X)       (X)       (Y)       (Y)";
constexpr const char* kTriRow =
    "%2i   %-13ls%4.2f  %-6s%-6s%-6s%-6s%-6s%-6s%8.3f %8.3f  %8.3f  %8.3f  %8.3f  %8.3f";

// The weighting the page prints: set 1 (the floors, light and heavy roofs
// distinguished) unless JushinMode is 0.
struct JushinSet {
  bool weighted;  // set 1
  int factorTable;

  // The factor row: JushinMode 2 gives row 4 and any other nonzero mode row 3; with mode 0,
  // HitsuyouHouhou 3 gives row 1 and anything else row 0.
  explicit JushinSet(const Settings& st)
      : weighted(st.JushinMode != 0),
        factorTable(st.JushinMode == 2   ? 4
                    : st.JushinMode != 0 ? 3
                    : st.HitsuyouHouhou == 3 ? 1
                                             : 0) {}
  // A kind code outside the table prints a factor of 0.00 instead of reading past the row.
  double Factor(int code) const {
    return code >= 0 && code < YukaKindFactorCount ? YukaKindFactors[factorTable][code] : 0.0;
  }
  double Area(const YukaElemCalcRec& e) const { return weighted ? e.JushinArea : e.SanteiArea; }
  double MomentX(const YukaElemCalcRec& e) const {
    return weighted ? e.JushinMomentX : e.SanteiMomentX;
  }
  double MomentY(const YukaElemCalcRec& e) const {
    return weighted ? e.JushinMomentY : e.SanteiMomentY;
  }
  // Gives the storey sums through the out-parameters: the weighted set reads JushinMenseki and the
  // Jushin moments, the other set HitsuyouYukamen and the Santei moments.
  void Sums(const Results& r, int p, int s, double& a, double& mx, double& my) const {
    a = weighted ? r.JushinMenseki[p][s] : r.HitsuyouYukamen[p][s];
    mx = weighted ? r.JushinMomentX[p][s] : r.SanteiMomentX[p][s];
    my = weighted ? r.JushinMomentY[p][s] : r.SanteiMomentY[p][s];
  }
};

std::u16string KindColumn(std::u16string row) { return WidenSpaces(std::move(row), 5, 17); }

// The table and sums of storey s below the figure; false when the preview
// has its page.
bool JushinTable(ReportPages& pages, int p, int s, int top) {
  const Document& d = pages.doc();
  const Results& r = d.results;
  const JushinSet set(d.settings);
  LineWriter w(pages, 270);
  w.y = pages.RowStart(142);
  auto line = [&](std::u16string_view text) { return w.Line(4, text, 5); };

  // The count is clamped to the record array, so a negative count prints no block and a large one
  // reads no more than YukaRectMax rows.
  const int nr = std::clamp(d.model.YukaRect.Count(p, s), 0, YukaRectMax);
  if (nr > 0) {
    if (!line(U16FromUtf8(kRectHead1)) || !line(U16FromUtf8(kRectHead2))) return false;
    for (int i = 0; i < nr; ++i) {
      const YukaRectRec& e = d.model.YukaRect.Row(p, s)[i];
      if (e.specCode == 6) continue;  // 最大矩形 is no load
      const YukaElemCalcRec& c = r.YukaElemCalc.Rect[p][s][i];
      // The row number is the model index plus one, so a skipped 最大矩形 leaves a gap: rectangles 1
      // and 3 print when rectangle 2 is one. Taking the min and max of the corner indices makes
      // the left-bottom and right-top columns the same whichever corner was entered first.
      const std::u16string row = FormatW(
          kRectRow, {i + 1, YukaKindName(e.specCode), set.Factor(e.specCode),
                     GridNameX(d, std::min(e.x1, e.x2)), GridNameY(d, std::max(e.y1, e.y2)),
                     GridNameX(d, std::max(e.x1, e.x2)), GridNameY(d, std::min(e.y1, e.y2)),
                     c.Area, set.Area(c), c.CentroidX, set.MomentX(c), c.CentroidY,
                     set.MomentY(c)});
      if (!line(KindColumn(row))) return false;
    }
    // A failed break test stops the report; otherwise a 4 mm gap separates this block from the
    // next.
    if (!w.Break()) return false;
    w.Step(4);
  }
  const int nt = std::clamp(d.model.YukaTri.Count(p, s), 0, YukaTriMax);
  if (nt > 0) {
    if (!line(U16FromUtf8(kTriHead1)) || !line(U16FromUtf8(kTriHead2))) return false;
    for (int i = 0; i < nt; ++i) {
      const YukaTriRec& e = d.model.YukaTri.Row(p, s)[i];
      const YukaElemCalcRec& c = r.YukaElemCalc.Tri[p][s][i];
      const std::u16string row = FormatW(
          kTriRow, {i + 1, YukaKindName(e.specCode), set.Factor(e.specCode), GridNameX(d, e.x1),
                    GridNameY(d, e.y1), GridNameX(d, e.x2), GridNameY(d, e.y2),
                    GridNameX(d, e.x3), GridNameY(d, e.y3), c.Area, set.Area(c), c.CentroidX,
                    set.MomentX(c), c.CentroidY, set.MomentY(c)});
      if (!line(KindColumn(row))) return false;
    }
    if (!w.Break()) return false;
    w.Step(4);
  }

  if (!w.Break()) return false;
  w.At(5, std::u16string(65, u'─'));
  double a, mx, my;
  set.Sums(r, p, s, a, mx, my);
  std::u16string total = u"　計";
  // The 78 spaces after the label push the three sums under the area and moment columns of the
  // rows above.
  total.append(78, u' ');
  total += FormatW("%8.3f            %8.3f            %8.3f", {a, mx, my});
  if (!line(total)) return false;
  if (!w.Break()) return false;
  w.Step(4);

  double A = 0, MX = 0, MY = 0;
  // Omosa is clamped to 0–2 because it is the first index of JushinStoreyFactor.
  const int omosa = std::clamp(d.model.Omosa[p], 0, 2);
  // This storey and each one above it print on a line each. The unweighted set first scales a
  // storey's sums by its factor, so an area of 50.000 with a factor of 1.20 prints 60.000, and A,
  // MX and MY total the scaled values.
  for (int k = s; k <= top; ++k) {
    set.Sums(r, p, k, a, mx, my);
    std::u16string text;
    if (set.weighted) {
      text = FormatW(
          "       %2i階　Σ面積*係数=%8.3f　Σ面積*係数*位置(X)=%8.3f　Σ面積*係数*位置(Y)=%8.3f",
          {k + 1, a, mx, my});
    } else {
      const double f = JushinStoreyFactor[omosa][top][k];
      a *= f, mx *= f, my *= f;
      text = FormatW(
          " %2i階 重量表係数=%4.2f　Σ面積*係数=%8.3f　Σ面積*係数*位置(X)=%8.3f　Σ面積*係数*位置(Y)=%8.3f",
          {k + 1, f, a, mx, my});
    }
    A += a, MX += mx, MY += my;
    if (!line(text)) return false;
  }
  if (!w.Break()) return false;
  w.Step(4);
  if (!line(FormatW(set.weighted ? "       　計　Σ面積*係数=%8.3f　Σ面積*係数*位置(X)=%8.3f　Σ面積*係数*位置(Y)=%8.3f"
                                 : " 　計　Σ面積*係数=%8.3f　Σ面積*係数*位置(X)=%8.3f　Σ面積*係数*位置(Y)=%8.3f",
                    {A, MX, MY})))
    return false;
  if (!w.Break()) return false;
  w.Step(4);
  // The centre printed is the one the calculation stored. Under
  // 建築基準法に準拠 that centre weighs the walls too, so the quotient of
  // these sums is printed as such and the stored centre on a line of its
  // own: no printed equation is false.
  if (d.settings.HitsuyouHouhou != 0)
    return line(FormatW("           Xg= %8.3f ／ %8.3f =%8.3f   Yg= %8.3f ／ %8.3f =%8.3f",
                        {MX, A, r.JushinX[p][s], MY, A, r.JushinY[p][s]}));
  return line(FormatW("           Xg= %8.3f ／ %8.3f =%8.3f   Yg= %8.3f ／ %8.3f =%8.3f",
                      {MX, A, MX / A, MY, A, MY / A})) &&
         line(FormatW("           重心（壁等の重量を含む）   Xg=%8.3f   Yg=%8.3f",
                      {r.JushinX[p][s], r.JushinY[p][s]}));
}

}  // namespace

int RenderReportJushin(ReportPages& pages) {
  const Document& d = pages.doc();
  const int p = ShownPlan(d);
  const int top = TopStoreyOf(d, p);
  for (int s = 0; s <= top; ++s) {
    platform::Canvas& c = pages.StartPage();
    DrawPlanFigure(c, d, pfJushin, s, pages.scale(), pages.page(), pages.FitRatio());
    pages.SelectFont(platform::kGothic, 5, 2.5, 800);
    TextOutMm(c, pages.scale(), 20, 10, FormatW("%s重心（%2i階）", {PlanPrefix(p), s + 1}));
    pages.SelectFont(platform::kGothic, 3, 1.5, 400);
    // The legend column stands at 150 mm, one kind every 5 mm from 40 mm down.
    for (int i = 0; i < 20; ++i) TextOutMm(c, pages.scale(), 150, 40 + 5 * i, YukaKindLegend(i));
    if (!JushinTable(pages, p, s, top)) return pages.Result();
    // FinishPage is told whether another storey page follows; a true answer ends the report before
    // the next page is started.
    if (pages.FinishPage(s < top)) return pages.Result();
  }
  return pages.Result();
}

}  // namespace vk::reports
