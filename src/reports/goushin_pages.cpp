#include "reports/goushin_pages.h"

#include <algorithm>
#include <string>

#include "calc/calc_util.h"
#include "calc/rigidity.h"
#include "model/text.h"
#include "reports/figure/plan_figure.h"
#include "reports/report_format.h"
#include "reports/report_labels.h"

namespace vk::reports {

namespace {

using std::u16string;

constexpr const char* kHead1 =
    "方向  通り名     剛性　   　原点からの距離                                        剛心からの距離";

// What differs between the two tables and the two passes.
struct TableSpec {
  bool x;
  const char* head2;
  const char* row;
  const char* totals;
};

constexpr TableSpec kTables[2] = {
    {true, "                  Lx 　      Y        LxY                                          Y'      LxY'Y'",
     " Ｘ   %-6s %10.3f  %8.3f %10.3f                                   %8.3f %10.3f",
     "    計  ΣLx=%10.3f     ΣLxY=%10.3f      Ys=%7.3f    ey=%7.3f          Iy=%11.3f"},
    {false, "                  Ly   　    X        LyX                                          X'      LyX'X'",
     " Ｙ   %-6s %10.3f  %8.3f %10.3f                                   %8.3f %10.3f",
     "    計  ΣLy=%10.3f     ΣLyX=%10.3f      Xs=%7.3f    ex=%7.3f          Ix=%11.3f"}};

// A column's row: the line row's columns, with the column's position
// along its line in the blank between the moment and the distance from
// the centre of rigidity.
constexpr const char* kColumnRowX =
    " Ｘ   %-6s %10.3f  %8.3f %10.3f    柱 %-6s                      %8.3f %10.3f";
constexpr const char* kColumnRowY =
    " Ｙ   %-6s %10.3f  %8.3f %10.3f    柱 %-6s                      %8.3f %10.3f";

class GoushinReport {
 public:
  explicit GoushinReport(ReportPages& pages)
      : pages_(pages),
        d_(pages.doc()),
        r_(d_.results),
        p_(ShownPlan(d_)),
        top_(TopStoreyOf(d_, p_)),
        snow_(d_.settings.SnowLoad != 0),
        w_(pages, 270) {}

  int Run() {
    const int passes = snow_ ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass)
      for (int s = 0; s <= top_; ++s) {
        if (!Group(pass, s)) return pages_.Result();
        if (pages_.FinishPage(!(pass == passes - 1 && s == top_))) return pages_.Result();
      }
    return pages_.Result();
  }

 private:
  bool Group(int pass, int s) {
    platform::Canvas& c = pages_.StartPage();
    DrawPlanFigure(c, d_, pfGoushin, s, pages_.scale(), pages_.page(), pages_.FitRatio());
    pages_.SelectFont(platform::kGothic, 5, 2.5, 800);
    u16string title = FormatW("%s剛心･偏心率（%2i階）", {PlanPrefix(p_), s + 1});
    if (snow_) title += pass == 0 ? u"  雪なし時" : u"  積雪時";
    TextOutMm(c, pages_.scale(), 20, 10, title);
    pages_.SelectFont(platform::kGothic, 3, 1.5, 400);
    w_.y = pages_.RowStart(142);
    const bool sn = pass == 1;
    if (d_.model.Kabe.Count(p_, s) != 0) {
      if (!Table(kTables[0], sn, s)) return false;
      w_.Step(3.5);
      if (!Table(kTables[1], sn, s)) return false;
      w_.Step(4);
    }
    const double kr = (sn ? r_.NejiriGouseiSnow : r_.NejiriGousei)[p_][s][0];
    const double rex = (sn ? r_.DanryokuHankeiSnowX : r_.DanryokuHankeiX)[p_][s][0];
    const double rey = (sn ? r_.DanryokuHankeiSnowY : r_.DanryokuHankeiY)[p_][s][0];
    const double Rex = (sn ? r_.HenshinRitsuSnowX : r_.HenshinRitsuX)[p_][s][0];
    const double Rey = (sn ? r_.HenshinRitsuSnowY : r_.HenshinRitsuY)[p_][s][0];
    return w_.Line(3.5, FormatW("ねじり剛性 Kr=(Iy+Ix)=%11.3f  rex=(Kr/ΣLx)**1/2=%6.3f   偏心率 Rex=(ey/rex)=%6.3f",
                                {kr, rex, Rex})) &&
           w_.Line(3.5, FormatW("                                   rey=(Kr/ΣLy)**1/2=%6.3f   偏心率 Rey=(ex/rey)=%6.3f",
                                {rey, Rey}));
  }

  bool Table(const TableSpec& t, bool sn, int s) {
    const Model& m = d_.model;
    // The two heading lines stand on the page of the table's first row.
    if (!w_.KeepWithFirstRow({3.5, 3.5}) || !w_.Line(3.5, U16FromUtf8(kHead1)) ||
        !w_.Line(3.5, U16FromUtf8(t.head2)))
      return false;
    const int count = std::clamp(t.x ? r_.KabeListCountX[p_][s] : r_.KabeListCountY[p_][s], 0, 2 * KabeMax);
    const int32_t* list = t.x ? r_.KabeListX[p_][s] : r_.KabeListY[p_][s];
    const int32_t* lines = t.x ? r_.KabeListLineX[p_][s] : r_.KabeListLineY[p_][s];
    const int nk = std::clamp(m.Kabe.Count(p_, s), 0, KabeMax);
    double sumL = 0, sumM = 0, sumN = 0, dist = 0, distG = 0;
    bool counted = false;
    int lastLine = t.x ? d_.grid.ToorishinnOriginY : d_.grid.ToorishinnOriginX;
    auto lineRow = [&] {
      return w_.Line(3.5, FormatW(t.row, {t.x ? GridNameY(d_, lastLine) : GridNameX(d_, lastLine),
                                          sumL, dist, sumM, distG, sumN}));
    };
    for (int i = 0; i < count; ++i) {
      const int w = list[i];
      if (w < 0 || w >= nk) continue;
      const KabePropRec& kp = r_.KabeProp[p_][s][w][0];
      if ((t.x ? kp.GouseiX : kp.GouseiY) == 0) continue;
      const KabeRec& k = m.Kabe.Row(p_, s)[w];
      const bool straight = t.x ? k.y1 == k.y2 : k.x1 == k.x2;
      const int line = straight ? (t.x ? k.y1 : k.x1) : lines[i];
      if (counted && line != lastLine) {
        if (!lineRow()) return false;
        sumL = sumM = sumN = 0;
      }
      counted = true;
      lastLine = line;
      const double* snow = r_.KabePropSnow[p_][s][w][0];
      // The X table takes the walls' X stiffness with their y distances,
      // the Y table the Y stiffness with their x distances. A sloping
      // wall's entry on the line of its end point shows the end point's
      // distances and half moment, so that each line row holds its own.
      const bool end = !straight && line == (t.x ? k.y2 : k.x2);
      const double L = t.x ? (sn ? snow[KabePropSnowField::GouseiSnowX] : kp.GouseiX)
                           : (sn ? snow[KabePropSnowField::GouseiSnowY] : kp.GouseiY);
      const double D = t.x ? (end ? (sn ? snow[KPS_KabeY2] : kp.KabeY2) : (sn ? snow[KPS_KabeY1] : kp.KabeY1))
                           : (end ? (sn ? snow[KPS_KabeX2] : kp.KabeX2) : (sn ? snow[KPS_KabeX1] : kp.KabeX1));
      const double M = t.x ? (end ? (sn ? snow[KPS_GouseiMomY2] : kp.GouseiMomY2)
                                  : (sn ? snow[KPS_GouseiMomY1] : kp.GouseiMomY1))
                           : (end ? (sn ? snow[KPS_GouseiMomX2] : kp.GouseiMomX2)
                                  : (sn ? snow[KPS_GouseiMomX1] : kp.GouseiMomX1));
      const double Dg = t.x ? (end ? (sn ? snow[KPS_KyoriY2] : kp.KyoriY2) : (sn ? snow[KPS_KyoriY1] : kp.KyoriY1))
                            : (end ? (sn ? snow[KPS_KyoriX2] : kp.KyoriX2) : (sn ? snow[KPS_KyoriX1] : kp.KyoriX1));
      const double N = t.x ? (sn ? snow[KPS_NejiriY1] : kp.NejiriY1) : (sn ? snow[KPS_NejiriX1] : kp.NejiriX1);
      if (straight) {
        sumL += L;
        sumN += N;
      } else {
        const double nEnd = t.x ? (sn ? snow[KPS_NejiriY2] : kp.NejiriY2) : (sn ? snow[KPS_NejiriX2] : kp.NejiriX2);
        sumL += L / 2;
        sumN += N / 2 + nEnd / 2;
      }
      dist = D;
      distG = Dg;
      sumM += M;
    }
    if (!lineRow()) return false;
    if (d_.settings.Kouhou == 1 && !Columns(t, sn, s)) return false;
    if (!w_.Break()) return false;
    w_.Step(2);
    w_.At(20, u16string(49, u'─'));
    const double sL = (t.x ? (sn ? r_.GouseiSumSnowX : r_.GouseiSumX) : (sn ? r_.GouseiSumSnowY : r_.GouseiSumY))[p_][s][0];
    const double sM = (t.x ? (sn ? r_.GouseiMomentSnowX : r_.GouseiMomentX)
                           : (sn ? r_.GouseiMomentSnowY : r_.GouseiMomentY))[p_][s][0];
    const double c = (t.x ? (sn ? r_.GoushinSnowY : r_.GoushinY) : (sn ? r_.GoushinSnowX : r_.GoushinX))[p_][s][0];
    const double e = (t.x ? (sn ? r_.HenshinSnowY : r_.HenshinY) : (sn ? r_.HenshinSnowX : r_.HenshinX))[p_][s][0];
    const double I = (t.x ? (sn ? r_.NejiriIySnow : r_.NejiriIy) : (sn ? r_.NejiriIxSnow : r_.NejiriIx))[p_][s][0];
    return w_.Line(2, FormatW(t.totals, {sL, sM, c, e, I}));
  }

  // Under method 2 the columns carry stiffness of their own, counted in
  // the totals: one row each, in the table's column order, under a line
  // of their own, so that every total is the sum of the rows above it.
  // A row shows the column's grid line, its stiffness (deterioration
  // weighed in), its distance from the origin, its moment, its position
  // along the line, its distance from the centre of rigidity of the
  // storey case the totals print and its torsion term.
  bool Columns(const TableSpec& t, bool sn, int s) {
    const Model& m = d_.model;
    const int nh = std::clamp(m.Hashira.Count(p_, s), 0, HashiraMax);
    const int32_t* order = t.x ? r_.HashiraOrderY[p_][s] : r_.HashiraOrder[p_][s];
    const double centre = (t.x ? (sn ? r_.GoushinSnowY : r_.GoushinY) : (sn ? r_.GoushinSnowX : r_.GoushinX))[p_][s][0];
    bool first = true;
    for (int j = 0; j < nh; ++j) {
      const int h = order[j];
      if (h < 0 || h >= nh) continue;
      const HashiraRec& col = m.Hashira.Row(p_, s)[h];
      if (!calc::HashiraOnGrid(col)) continue;
      const HashiraResultRec& hr = r_.HashiraResult[p_][s][h];
      const double f = HashiraRekka(col.deterioration);
      const double L = (t.x ? hr.HashiraGouseiX : hr.HashiraGouseiY) * f;
      if (L == 0) continue;
      if (first) {
        if (!w_.KeepWithFirstRow({3.5}) || !w_.Line(3.5, u"柱の剛性")) return false;
        first = false;
      }
      const double D = t.x ? hr.HashiraY : hr.HashiraX;
      const double Dg = D - centre;
      const u16string row = FormatW(t.x ? kColumnRowX : kColumnRowY,
          {t.x ? GridNameY(d_, col.y) : GridNameX(d_, col.x), L, D,
           t.x ? hr.HashiraMomentX : hr.HashiraMomentY,
           t.x ? GridNameX(d_, col.x) : GridNameY(d_, col.y), Dg, L * Dg * Dg});
      if (!w_.Line(3.5, row)) return false;
    }
    return true;
  }

  ReportPages& pages_;
  const Document& d_;
  const Results& r_;
  const int p_, top_;
  const bool snow_;
  LineWriter w_;
};

}  // namespace

int RenderReportGoushin(ReportPages& pages) { return GoushinReport(pages).Run(); }

}  // namespace vk::reports
