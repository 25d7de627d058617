/*
 * Renders the required-strength report pages: first one page per storey, from the first storey up
 * to the top one, then one derivation page per pass. Each storey page has the plan figure and
 * either the element weight tables (building-standard method, HitsuyouHouhou 0) or the floor-area
 * tables (any other method). There is a pass without snow and, when a snow load is set, a second
 * pass with it. HitsuyouReport reads the document's results and settings and writes every row
 * through one LineWriter that carries the vertical position across tables. The weight tables add
 * up per-storey sums in sums_, and the building-standard derivation reads those sums, so the
 * storey pages must be rendered before the derivation pages. A false return from any row or page
 * ends the run at once, and pages_.Result() is returned either way.
 */
#include "reports/hitsuyou_pages.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "calc/loads.h"
#include "model/text.h"
#include "reports/figure/plan_figure.h"
#include "reports/report_format.h"
#include "reports/report_labels.h"

namespace vk::reports {

namespace {

using std::u16string;

// Converts a UTF-8 literal to the UTF-16 strings the pages print; most headings are written as
// narrow literals and pass through here.
u16string U(const char* s) { return U16FromUtf8(s); }

// Printed cells of a text in the fixed-pitch table font: two for a
// full-width character.
int Cells(std::u16string_view text) {
  // For example, two half-width digits followed by one full-width character count 1 + 1 + 2 = 4
  // cells.
  int n = 0;
  for (const char16_t c : text) n += platform::IsHalfWidth(c) ? 1 : 2;
  return n;
}

// The opening of a weight row: the number ("%2i"), the kind name and the
// grid names, each starting at the printed cell of its column (the name
// at cell 7, the grid names at `starts`), then blanks up to cell `end`
// where the rest of the row goes on. Cells are counted as printed, a
// full-width character taking two, so that every value stands under its
// heading whatever its characters. A name too wide for its column starts
// earlier, down to one blank after the number; whatever is still too wide
// pushes what follows one blank after it.
u16string WeightRowHead(int number, std::u16string_view name,
                        std::initializer_list<std::u16string_view> grid,
                        std::initializer_list<int> starts, int end) {
  // "%2i" pads numbers 1 to 9 with a blank, so for numbers below 100 `at` starts at cell 2.
  u16string row = FormatW("%2i", {number});
  int at = Cells(row);
  // Each text starts at its column or one blank past the text before it, whichever is later, so
  // two texts never touch; `at` then moves past the text by its printed width.
  auto put = [&](std::u16string_view text, int start) {
    const int col = std::max(start, at + 1);
    row.append(static_cast<std::size_t>(col - at), u' ');
    row += text;
    at = col + Cells(text);
  };
  // The name's start is min(7, first grid start − 1 − name width), so it ends at least one blank
  // before the first grid name; put still keeps it one blank after the number. Example: with
  // starts beginning at 27, a 22-cell name gives min(7, 4) = 4, ends at cell 26, and the first
  // grid name stays at 27.
  put(name, std::min(7, *starts.begin() - 1 - Cells(name)));
  // Grid names take their starts in order, so `starts` must have at least as many entries as
  // `grid`; every call here passes equal counts (4 and 4, or 6 and 6).
  const int* start = starts.begin();
  for (const std::u16string_view g : grid) put(g, *start++);
  // Padding to `end` lines up the numeric columns appended by the caller; a row already past `end`
  // gets no padding and its numbers shift right.
  if (at < end) row.append(static_cast<std::size_t>(end - at), u' ');
  return row;
}

// Sums of the storey pages under the building-standard method (kN), read
// by the derivation page.
struct WeightSums {
  // Each array is indexed by storey and starts at zero. Every storey page runs once, so each sum
  // holds one storey's weights in kN: floors and roofs, the same with snow, walls, and gable ends.
  double yuka[StoreyCount] = {};
  double yukaSnow[StoreyCount] = {};
  double kabe[StoreyCount] = {};
  double yagiri[StoreyCount] = {};
};

// Renders one report. The constructor reads the plan and settings once; Run then draws the storey
// pages and the derivation pages in order.
class HitsuyouReport {
 public:
  // omosa_ is clamped to 0..2 because it indexes three-entry tables (WeightWord, QrTable,
  // TsuikaKajuuDivisor). snow_ is on for any nonzero SnowLoad. top_ is the 0-based top storey, and
  // StoreyWord indexes a three-entry table with it.
  explicit HitsuyouReport(ReportPages& pages)
      : pages_(pages),
        d_(pages.doc()),
        r_(d_.results),
        st_(d_.settings),
        p_(ShownPlan(d_)),
        top_(TopStoreyOf(d_, p_)),
        omosa_(std::clamp(d_.model.Omosa[p_], 0, 2)),
        snow_(st_.SnowLoad != 0),
        w_(pages, 270) {}

  // The storey loop must come first because the weight tables fill sums_, which the derivation of
  // pass 0 and pass 1 reads. The pass loop runs pass 1 only when snow_ is set.
  int Run() {
    for (int s = 0; s <= top_; ++s)
      if (!StoreyGroup(s)) return pages_.Result();
    for (int pass = 0; pass <= (snow_ ? 1 : 0); ++pass)
      if (!Derivation(pass)) return pages_.Result();
    return pages_.Result();
  }

 private:
  // Every row of the report goes through here with the same fixed third argument 20. A false
  // return is passed straight up so the caller stops.
  bool Line(double step, const u16string& text) { return w_.Line(step, text, 20); }

  // ---- Storey pages ---------------------------------------------------

  bool StoreyGroup(int s) {
    // Draws the plan figure of storey s. The 20-entry floor-kind legend goes at x 150, and the
    // tables start from row position 147 below it.
    platform::Canvas& c = pages_.StartPage();
    DrawPlanFigure(c, d_, pfHitsuyou, s, pages_.scale(), pages_.page(), pages_.FitRatio());
    pages_.SelectFont(platform::kGothic, 6, 3, 800);
    // Storeys are 0-based internally, so the title prints s + 1.
    const char* title = st_.HitsuyouHouhou == 0 ? "%s必要耐力（%2i階重量）" : "%s必要耐力（%2i階床面積）";
    TextOutMm(c, pages_.scale(), 20, 10, FormatW(title, {PlanPrefix(p_), s + 1}));
    pages_.SelectFont(platform::kGothic, 3, 1.5, 400);
    for (int i = 0; i < 20; ++i) TextOutMm(c, pages_.scale(), 150, 40 + 5 * i, YukaKindLegend(i));
    w_.y = pages_.RowStart(147);
    // With snow the weight rows end in the snow weight, up to 136 cells
    // with the longest kind name: a narrower cell keeps them on the page.
    if (st_.HitsuyouHouhou == 0 && snow_) pages_.SelectFont(platform::kGothic, 3, 1.3, 400);
    // Only the building-standard method (0) lists element weights; every other method lists floor
    // areas.
    const bool ok = st_.HitsuyouHouhou == 0 ? WeightTables(s) : AreaTables(s);
    if (!ok) return false;
    return !pages_.FinishPage(true);  // the derivation always follows
  }

  // Method 3 reads the second row of the factor table and every other method reads the first. A
  // code outside 0..YukaKindFactorCount − 1 prints 0.0 rather than reading outside the table.
  double Factor(int code) const {
    const int table = st_.HitsuyouHouhou == 3 ? 1 : 0;
    return code >= 0 && code < YukaKindFactorCount ? YukaKindFactors[table][code] : 0.0;
  }

  // Turns an added load over an area into an added area: area × load / 1000, divided by the
  // divisor of the building's weight class. Example: 10 m² with 600 added gives 6 / divisor.
  double AddedArea(double area, double added) const {
    return area * added / 1000.0 / TsuikaKajuuDivisor[omosa_];
  }

  // Kind codes 10 to 13 are skipped in the area tables, but the weight tables still list and weigh
  // them.
  static bool IsEave(int code) { return code >= 10 && code <= 13; }

  bool AreaTables(int s) {
    const Model& m = d_.model;
    // Counts are clamped to the array bounds, so a bad stored count can neither index past the
    // rows nor go negative.
    const int nr = std::clamp(m.YukaRect.Count(p_, s), 0, YukaRectMax);
    const int nt = std::clamp(m.YukaTri.Count(p_, s), 0, YukaTriMax);
    if (nr > 0) {
      // The steps passed here are those of the two heading lines and the gap below them, in the
      // same order.
      if (!w_.KeepWithFirstRow({5, 3.5, 1})) return false;
      if (!Line(5, U("矩形　　　                       重付     左下      左下      右上      右上        矩形     算定用   　追加   　追加")) ||
          !Line(3.5, U("No.　     種類　　　             係数      (X)       (Y)       (X)       (Y)        面積      面積      荷重 　　面積")))
        return false;
      w_.Step(1);
      for (int i = 0; i < nr; ++i) {
        const YukaRectRec& e = m.YukaRect.Row(p_, s)[i];
        // Skipped rows keep their index, so the printed numbers (i + 1) can have gaps.
        if (IsEave(e.specCode)) continue;
        const YukaElemCalcRec& c = r_.YukaElemCalc.Rect[p_][s][i];
        // The corners print as the smallest x with the largest y and the largest x with the
        // smallest y, whatever order the two points were entered in.
        const u16string row = FormatW(
            "%2i     %-13ls%4.2f     %-6s    %-6s    %-6s    %-6s   %8.3f  %8.3f  %7.0f  %8.3f",
            {i + 1, YukaKindName(e.specCode), Factor(e.specCode),
             GridNameX(d_, std::min(e.x1, e.x2)), GridNameY(d_, std::max(e.y1, e.y2)),
             GridNameX(d_, std::max(e.x1, e.x2)), GridNameY(d_, std::min(e.y1, e.y2)),
             c.ShindanArea, c.SanteiArea, e.addedLoad, AddedArea(c.ShindanArea, e.addedLoad)});
        if (!Line(4, WidenSpaces(row, 7, 19))) return false;
      }
    }
    if (nt > 0) {
      if (!w_.KeepWithFirstRow({5, 3.5, 1})) return false;
      if (!Line(5, U("三角　　　                       重付   No.1   No.1   No.2   No.2   No.3   No.3     三角     算定用   　追加   　追加")) ||
          !Line(3.5, U("No.      種類　　　              係数    (X)    (Y)    (X)    (Y)    (X)    (Y)     面積      面積      荷重 　　面積")))
        return false;
      w_.Step(1);
      for (int i = 0; i < nt; ++i) {
        const YukaTriRec& e = m.YukaTri.Row(p_, s)[i];
        if (IsEave(e.specCode)) continue;
        const YukaElemCalcRec& c = r_.YukaElemCalc.Tri[p_][s][i];
        const u16string row = FormatW(
            "%2i     %-13ls%4.2f   %-6s %-6s %-6s %-6s %-6s %-6s%8.3f  %8.3f  %7.0f  %8.3f",
            {i + 1, YukaKindName(e.specCode), Factor(e.specCode), GridNameX(d_, e.x1),
             GridNameY(d_, e.y1), GridNameX(d_, e.x2), GridNameY(d_, e.y2), GridNameX(d_, e.x3),
             GridNameY(d_, e.y3), c.ShindanArea, c.SanteiArea, e.addedLoad,
             AddedArea(c.ShindanArea, e.addedLoad)});
        if (!Line(4, WidenSpaces(row, 7, 19))) return false;
      }
    }
    // The total shows the diagnosis-area sum and the calculation-area sum of the storey, taken
    // from the results rather than added up from the rows above.
    if (!Line(5, FormatW("　計　　　                                                                       %8.3f  %8.3f",
                         {r_.ShindanYukamen[p_][s], r_.HitsuyouYukamen[p_][s]})))
      return false;
    // Method 1 also prints the roof, wall and floor area totals; WeightTableMethod later
    // multiplies these same result arrays by unit weights.
    if (st_.HitsuyouHouhou == 1) {
      if (!Line(5, FormatW("　屋根計                                                                             %8.3f",
                           {r_.JuuryouYaneMenseki[p_][s]})) ||
          !Line(5, FormatW("　壁計  　                                                                           %8.3f",
                           {r_.JuuryouKabeMenseki[p_][s]})) ||
          !Line(5, FormatW("　床計  　                                                                           %8.3f",
                           {r_.JuuryouYukaMenseki[p_][s]})))
        return false;
    }
    // Under balance mode 1 the four region areas follow: index 0 and 1 are regions a and b in X,
    // and 2 and 3 are regions イ and ロ in Y, as the heading shows.
    if (st_.BalanceMode == 1) {
      if (!w_.KeepWithFirstRow({4, 4, 4, 4})) return false;
      w_.Step(4);
      const double(&a)[4][PlanCount][StoreyCount] = r_.ShindanYukamenRegion;
      if (!Line(4, U("領域毎の床面積")) || !Line(4, FormatW("%i 階", {s + 1})) ||
          !Line(4, U("方向Ｘ　　領域ａ　　領域ｂ　　方向Ｙ　領域イ　　領域ロ")) ||
          !Line(4, FormatW("　　　　%8.3f  %8.3f  　　　　%8.3f  %8.3f",
                           {a[0][p_][s], a[1][p_][s], a[2][p_][s], a[3][p_][s]})))
        return false;
    }
    return true;
  }

  // The && chain stops after the first table that fails, so the later tables and sums are not
  // touched.
  bool WeightTables(int s) { return FloorWeights(s) && WallWeights(s) && YagiriWeights(s); }

  // The weight of one floor element, added to the storey's sums, and the
  // snow weight that ends its row.
  struct FloorWeightRow {
    double unit, wt;
    u16string tail;
  };
  // Each call adds to sums_, so it must be called exactly once per element.
  FloorWeightRow FloorWeight(int s, int code, double live, double dead, double added,
                             double area) {
    // The dead load is truncated toward zero before it picks the unit weight.
    const double unit = YukaUnitLoad(st_, code, std::trunc(dead));
    // N/m² times m² gives N, and the division by 1000 gives kN. Example: unit 600, live 1300,
    // added 0, area 10 m² gives 1900 × 10 / 1000 = 19 kN.
    const double wt = (unit + live + added) * area / 1000.0;
    sums_.yuka[s] += wt;
    u16string tail;
    if (snow_) {
      // Only kinds that carry snow get SnowLoad × 5 (kN/m², no /1000) times the area. Example:
      // SnowLoad 0.3 on 10 m² adds 15 kN.
      const double ws = wt + (YukaKindCarriesSnow(code) ? st_.SnowLoad * 5 * area : 0.0);
      sums_.yukaSnow[s] += ws;
      tail = FormatW("   (%8.3f)", {ws});
    }
    return FloorWeightRow{unit, wt, tail};
  }

  // The rectangles and triangles of roofs and floors, and their total.
  bool FloorWeights(int s) {
    const Model& m = d_.model;
    // The snow heading and unit columns are appended only with snow, so the headings stay as wide
    // as the rows.
    const u16string snowHead = snow_ ? u"      積雪時" : u"";
    const u16string unitSnow = snow_ ? u"       (kN)" : u"";
    const u16string unitLine =
        U("                                                                        (㎡)    (N/㎡)  (N/㎡)  (N/㎡)    (KN)") + unitSnow;

    const int nr = std::clamp(m.YukaRect.Count(p_, s), 0, YukaRectMax);
    if (nr > 0) {
      if (!w_.KeepWithFirstRow({5, 3.5, 1, 3.5, 1})) return false;
      if (!Line(5, U("矩形                       左下       左下       右上       右上        矩形     単位面積当たりの重量　　 矩形") + snowHead) ||
          !Line(3.5, U("No.      種類              (X)        (Y)        (X)        (Y)         面積     固定    積載    追加　　 重量") +
                         (snow_ ? u"    (矩形重量)" : u"")))
        return false;
      w_.Step(1);
      if (!Line(3.5, unitLine)) return false;
      w_.Step(1);
      for (int i = 0; i < nr; ++i) {
        const YukaRectRec& e = m.YukaRect.Row(p_, s)[i];
        // The weight uses the element's Area from the results, not the ShindanArea printed in the
        // area tables.
        const double area = r_.YukaElemCalc.Rect[p_][s][i].Area;
        // Every rectangle is weighed and summed here, eave kinds included.
        const auto o = FloorWeight(s, e.specCode, e.liveLoad, e.deadLoad, e.addedLoad, area);
        const u16string row =
            WeightRowHead(i + 1, YukaKindName(e.specCode),
                          {GridNameX(d_, std::min(e.x1, e.x2)), GridNameY(d_, std::max(e.y1, e.y2)),
                           GridNameX(d_, std::max(e.x1, e.x2)), GridNameY(d_, std::min(e.y1, e.y2))},
                          {27, 38, 49, 60}, 66) +
            FormatW("   %8.3f %7.0f %7.0f %7.0f　%8.3f", {area, o.unit, e.liveLoad, e.addedLoad, o.wt});
        if (!Line(4, row + o.tail)) return false;
      }
    }
    const int nt = std::clamp(m.YukaTri.Count(p_, s), 0, YukaTriMax);
    if (nt > 0) {
      if (!w_.KeepWithFirstRow({10, 3.5, 1, 3.5, 1})) return false;
      if (!Line(10, U("三角                      No.1   No.1   No.2   No.2   No.3   No.3       三角     単位面積当たりの重量　　 三角") + snowHead) ||
          !Line(3.5, U("No.      種類              (X)    (Y)    (X)    (Y)    (X)    (Y)       面積     固定    積載    追加　　 重量") +
                         (snow_ ? u"    (三角重量)" : u"")))
        return false;
      w_.Step(1);
      if (!Line(3.5, unitLine)) return false;
      w_.Step(1);
      for (int i = 0; i < nt; ++i) {
        const YukaTriRec& e = m.YukaTri.Row(p_, s)[i];
        const double area = r_.YukaElemCalc.Tri[p_][s][i].Area;
        const auto o = FloorWeight(s, e.specCode, e.liveLoad, e.deadLoad, e.addedLoad, area);
        const u16string row =
            WeightRowHead(i + 1, YukaKindName(e.specCode),
                          {GridNameX(d_, e.x1), GridNameY(d_, e.y1), GridNameX(d_, e.x2),
                           GridNameY(d_, e.y2), GridNameX(d_, e.x3), GridNameY(d_, e.y3)},
                          {27, 34, 41, 48, 55, 62}, 68) +
            FormatW(" %8.3f %7.0f %7.0f %7.0f　%8.3f", {area, o.unit, e.liveLoad, e.addedLoad, o.wt});
        if (!Line(4, row + o.tail)) return false;
      }
    }
    // The total line is skipped when the sum is exactly zero; the snow total follows the same test
    // even if snow made it nonzero.
    if (sums_.yuka[s] != 0) {
      u16string text = FormatW("　                                                                                 %2i階屋根床等計  ＝  %8.3f",
                               {s + 1, sums_.yuka[s]});
      if (snow_) text += FormatW("   (%8.3f)", {sums_.yukaSnow[s]});
      if (!Line(10, text)) return false;
    }
    return true;
  }

  // The walls and their total.
  bool WallWeights(int s) {
    const Model& m = d_.model;
    const int nk = std::clamp(m.Kabe.Count(p_, s), 0, KabeMax);
    if (nk > 0) {
      if (!w_.KeepWithFirstRow({10, 3.5, 1, 3.5, 1})) return false;
      if (!Line(10, U("壁　                       始点       始点       終点       終点             　　　　　　　    単位面積　  壁")) ||
          !Line(3.5, U("No.      種類              (X)        (Y)        (X)        (Y)         長さ    高さ    面積    の重量    重量")))
        return false;
      w_.Step(1);
      if (!Line(3.5, U("                                                                        (ｍ)    (ｍ)    (㎡)    (N/㎡)    (KN)")))
        return false;
      w_.Step(1);
      for (int i = 0; i < nk; ++i) {
        const KabeRec& k = m.Kabe.Row(p_, s)[i];
        // Only the first property record of each wall is read.
        const KabePropRec& kp = r_.KabeProp[p_][s][i][0];
        const double len = kp.KabeNagasa;
        // A wall height of 0 means the storey height from Kaidaka.
        const double h = k.height != 0 ? k.height : m.Kaidaka[p_][s];
        // Weight class 2 uses the wall's own weight. Classes 0 and 1 read UnitLoadTable row 5 when
        // KabeClass is 8 or more, and row 4 otherwise; out-of-range classes are clamped first.
        const int cls = std::clamp(k.weightClass, 0, 2);
        const double unit = cls == 2 ? k.weight
                                     : st_.UnitLoadTable[kp.KabeClass >= 8 ? 5 : 4][cls];
        // Height (m) × length (m) × N/m² / 1000 gives kN. Example: 2.7 × 3.64 × 500 / 1000 = 4.914
        // kN.
        const double wt = h * len * unit / 1000.0;
        sums_.kabe[s] += wt;
        if (!Line(4, WeightRowHead(i + 1, KabeTypeName(kp.KabeClass),
                                   {GridNameX(d_, k.x1), GridNameY(d_, k.y1), GridNameX(d_, k.x2),
                                    GridNameY(d_, k.y2)},
                                   {27, 38, 49, 60}, 66) +
                         FormatW("     %6.3f  %6.3f  %6.3f  %6.0f    %6.3f", {len, h, len * h, unit, wt})))
          return false;
      }
      // The wall total is printed only when the storey has walls.
      if (!Line(10, FormatW("　                                                                                       %2i階壁計  ＝  %8.3f",
                            {s + 1, sums_.kabe[s]})))
        return false;
    }
    return true;
  }

  // The gable ends and their total.
  bool YagiriWeights(int s) {
    const Model& m = d_.model;
    const int ny = std::clamp(m.Yagiri.Count(p_, s), 0, YagiriMax);
    if (ny > 0) {
      if (!w_.KeepWithFirstRow({10, 3.5, 1, 3.5, 1})) return false;
      if (!Line(10, U("矢切等                     始点       始点       終点       終点             　　　　　　　　　単位面積　矢切等")) ||
          !Line(3.5, U("No.      種類              (X)        (Y)        (X)        (Y)         長さ  　高さ  　勾配  　の重量  　重量")))
        return false;
      w_.Step(1);
      if (!Line(3.5, U("                                                                        (ｍ)  　(ｍ)  　(分)    (N/㎡)    (KN)")))
        return false;
      w_.Step(1);
      for (int i = 0; i < ny; ++i) {
        const YagiriRec& g = m.Yagiri.Row(p_, s)[i];
        // Grid indices are clamped, so an out-of-range index reads the edge grid line instead of
        // outside the arrays.
        const auto gx = [&](int i2) { return m.ToorishinnX[std::clamp(i2, 0, ToorishinnCountX - 1)]; };
        const auto gy = [&](int i2) { return m.ToorishinnY[std::clamp(i2, 0, ToorishinnCountY - 1)]; };
        const double dx = gx(g.x2) - gx(g.x1), dy = gy(g.y2) - gy(g.y1);
        // The length is the straight distance between the two grid intersections, so a sloping
        // edge counts its full length.
        const double len = std::sqrt(dx * dx + dy * dy);
        // The unit weight is held in kN/m². Classes 1 and 2 read UnitLoadTable row 4 at index
        // class − 1; any other class uses the element's own weight.
        const double unit = g.weightClass == 1 || g.weightClass == 2
                                ? st_.UnitLoadTable[4][g.weightClass - 1] / 1000.0
                                : g.weight / 1000.0;
        double wt = 0;
        // Shape 0 is length × (length × slope / 2 + height) × unit, shape 1 uses slope / 4
        // instead, and shape 2 is a plain rectangle. Unknown shapes weigh 0 but are still listed.
        // Example for shape 0: length 4, slope 0.5, height 0.2, unit 0.5 gives (1 + 0.2) × 4 × 0.5
        // = 2.4 kN.
        switch (g.shape) {
          case 0: wt = (len * g.slope / 2 + g.height) * len * unit; break;
          case 1: wt = (len * g.slope / 4 + g.height) * len * unit; break;
          case 2: wt = unit * len * g.height; break;
          default: break;
        }
        sums_.yagiri[s] += wt;
        if (!Line(4, WeightRowHead(i + 1, YagiriShapeName(g.shape),
                                   {GridNameX(d_, g.x1), GridNameY(d_, g.y1), GridNameX(d_, g.x2),
                                    GridNameY(d_, g.y2)},
                                   {27, 38, 49, 60}, 66) +
                         FormatW("     %6.3f  %6.3f  %6.3f  %6.0f    %6.3f",
                                 {len, g.height, g.slope, unit * 1000, wt})))
          return false;
      }
      if (!Line(10, FormatW("　                                                                                   %2i階矢切等計  ＝  %8.3f",
                            {s + 1, sums_.yagiri[s]})))
        return false;
    }
    return true;
  }

  // ---- Derivation pages -----------------------------------------------

  // The values of one pass: without snow (0) or with it (1).
  struct PassSet {
    const double (*qPerArea)[PlanCount][StoreyCount];
    const double (*qr)[PlanCount][StoreyCount];
    const double* rf;
    const double (*kai)[StoreyCount];
    const double (*alpha)[StoreyCount];
    const double (*ai)[StoreyCount];
    const double (*kakai)[StoreyCount];
    const double* period;
    const double* rt;
    const double* height;
    const double* yuka;
  };

  // Pass 1 swaps in the snow arrays, and rf moves on by RfSetSize to the second set of Rf factors.
  // yuka points to the sums this object filled, so the storey pages must have run first.
  PassSet SetOf(int pass) const {
    if (pass == 0)
      return {r_.QrPerArea, r_.HitsuyouTairyoku, r_.RfFactors, r_.KaiJuuryou, r_.AlphaI,
              r_.AiFactor, r_.YukaJuuryou, r_.PeriodT, r_.RtFactor, r_.TateHeight, sums_.yuka};
    return {r_.QrPerAreaSnow, r_.HitsuyouTairyokuSnow, r_.RfFactors + RfSetSize, r_.KaiJuuryouSnow,
            r_.AlphaISnow, r_.AiFactorSnow, r_.YukaJuuryouSnow, r_.PeriodTSnow, r_.RtFactorSnow,
            r_.TateHeightSnow, sums_.yukaSnow};
  }

  // The soft-ground factor is 1.5 when the second ground setting is 1, otherwise 1.0.
  double Alpha() const { return st_.Jiban[1] == 1 ? 1.5 : 1.0; }
  // Konkouzou is clamped to 0..2 before it indexes the mixed-structure factor table.
  double Gamma() const { return KonkouzouFactor[std::clamp(st_.Konkouzou, 0, 2)]; }
  double Beta(int s) const { return r_.TanpenFactor[p_][s]; }
  // Depth = (SnowLoad − 0.26) / 0.26 + 1, never below 0. Example: SnowLoad 0.52 gives 2.00.
  double SnowDepth() const {
    const double depth = (st_.SnowLoad - 0.26) / 0.26 + 1;
    return depth < 0 ? 0.0 : depth;
  }
  u16string WeightWord() const {
    static constexpr const char16_t* kWords[3] = {u"軽い", u"重い", u"非常に重い"};
    // omosa_ is already clamped to 0..2 in the constructor, so this index stays inside the table.
    return kWords[omosa_];
  }
  u16string StoreyWord() const {
    static constexpr const char16_t* kWords[3] = {u"平屋建", u"２階建", u"３階建"};
    return kWords[top_];
  }

  // Prints the shared factor lines first, then one of three method blocks chosen by
  // HitsuyouHouhou.
  bool Derivation(int pass) {
    const int method = st_.HitsuyouHouhou;
    platform::Canvas& c = pages_.StartPage();
    pages_.SelectFont(platform::kGothic, 5, 2.5, 800);
    u16string title = FormatW("%s必要耐力", {PlanPrefix(p_)});
    if (snow_) title += pass == 0 ? u"　雪なし時" : u"　積雪時";
    TextOutMm(c, pages_.scale(), 20, 10, title);
    pages_.SelectFont(platform::kGothic, 3, 1.5, 400);
    w_.y = pages_.RowStart(20);
    w_.y += 30;  // device units, not millimetres
    w_.At(20, u"［必要耐力の算出］");
    if (!Line(6, FormatW("（軟弱地盤割り増し係数） %4.1f 倍", {Alpha()}))) return false;
    // The shape factor line appears only for two-storey buildings. Method 2 shows the second
    // storey's short side, methods 1 and 3 show the first storey's, and method 0 leaves an empty
    // step.
    if (top_ == 1) {
      u16string shape;
      int flagStorey = 0;
      if (method == 2) {
        shape = FormatW("（形状割り増し係数）　　　２階短辺長さ＝%7.3f 　１階形状係数＝%6.2f",
                        {r_.TanpenLength[p_][1], r_.TanpenFactor[p_][0]});
        flagStorey = 1;
      } else if (method == 1 || method == 3) {
        shape = FormatW("（形状割り増し係数）　　　１階短辺長さ＝%7.3f 　１階形状係数＝%6.2f",
                        {r_.TanpenLength[p_][0], r_.TanpenFactor[p_][0]});
      }
      // flagStorey follows the same choice, so the missing-rectangle note refers to the storey
      // whose short side is shown.
      if (method != 0 && r_.SaidaiKukeiFlag[p_][flagStorey] == 0)
        shape += u"    （検討階の最大矩形未入力）";
      if (shape.empty()) {
        w_.Step(6);  // the building-standard method leaves the line empty
      } else if (!Line(6, shape)) {
        return false;
      }
    }
    // Only methods 2 and 3 print the snow addition here; methods 0 and 1 print SnowDepthLine
    // inside their own blocks.
    if ((method == 2 || method == 3) && pass == 1)
      if (!Line(6, FormatW("（積雪深さによる加算）　 %5.2fＺ", {st_.SnowLoad}))) return false;
    if (!Line(6, FormatW("（混構造割り増し）　　　 %4.1f 倍", {Gamma()})) ||
        !Line(6, FormatW("（地域係数Ｚ）　　　 Ｚ＝%4.1f 倍", {st_.ChiikiZ})))
      return false;
    const PassSet set = SetOf(pass);
    bool ok = true;
    // Methods 2 and 3 share the table block and method 1 has its own; 0 and any other value fall
    // to the building-standard block.
    if (method == 2 || method == 3)
      ok = TableMethod(pass, set);
    else if (method == 1)
      ok = WeightTableMethod(pass, set);
    else
      ok = KijunMethod(pass, set);
    if (!ok) return false;
    // The argument is true only on the pass-0 page of a snowy building, when a pass-1 page
    // follows.
    return !pages_.FinishPage(snow_ && pass == 0);
  }

  bool PerAreaLines(const PassSet& set) {
    const int method = st_.HitsuyouHouhou;
    const double* rf = set.rf;
    auto q = [&](int s) { return set.qPerArea[0][p_][s]; };
    auto area = [&](int s) { return r_.HitsuyouYukamen[p_][s]; };
    const bool veryHeavy = omosa_ == 2;
    // A one-storey building prints a single line: the table value beside the computed per-area
    // value.
    if (top_ == 0)
      return Line(6, FormatW("床面積当り必要耐力　１階(kＮ／㎡) ＝%4.2f　　 ＝　%7.3f",
                             {QrTable[0][omosa_], q(0)}));
    if (top_ == 1) {
      // Method 2 prints Rf and K1, K2 with the very-heavy coefficients or the others; method 3
      // uses none of them.
      if (method == 2) {
        if (!Line(6, FormatW("　　　　　　　　　　Ｒf ＝ ２階床面積／１階床面積 ＝ %7.3f ／%7.3f ＝%8.5f",
                             {area(1), area(0), rf[RfRf1]})))
          return false;
        if (veryHeavy) {
          if (!Line(6, FormatW("　　　　　　　　　　Ｋ2 ＝1.06＋0.15／Ｒf         ＝　%8.5f", {rf[RfK2]})) ||
              !Line(6, FormatW("　　　　　　　　　　Ｋ1 ＝0.53＋0.47×Ｒf         ＝　%8.5f", {rf[RfK1]})))
            return false;
        } else {
          if (!Line(6, FormatW("　　　　　　　　　　Ｋ2 ＝1.3 ＋0.07／Ｒf         ＝　%8.5f", {rf[RfK2]})) ||
              !Line(6, FormatW("　　　　　　　　　　Ｋ1 ＝0.40＋0.60×Ｒf         ＝　%8.5f", {rf[RfK1]})))
            return false;
        }
      }
      // With ShindanHou 1 a two-storey building stops here and prints no per-area values.
      if (st_.ShindanHou == 1) return true;
      if (method == 2)
        return Line(6, FormatW("床面積当り必要耐力　２階(kＮ／㎡) ＝%4.2f×Ｋ2　　 ＝　%9.5f",
                               {QrRfTable2[1][omosa_], q(1)})) &&
               Line(6, FormatW("床面積当り必要耐力　１階(kＮ／㎡) ＝%4.2f×Ｋ1　　 ＝　%9.5f",
                               {QrRfTable2[0][omosa_], q(0)}));
      return Line(6, FormatW("床面積当り必要耐力　２階(kＮ／㎡) ＝%4.2f", {q(1)})) &&
             Line(6, FormatW("床面積当り必要耐力　１階(kＮ／㎡) ＝%4.2f", {q(0)}));
    }
    if (method == 2) {
      if (!Line(6, FormatW("　　　　　　　　　 Ｒf1 ＝ ２階床面積／１階床面積 ＝ %7.3f ／%7.3f ＝%8.5f",
                           {area(1), area(0), rf[RfRf1]})) ||
          !Line(6, FormatW("　　　　　　　　　 Ｒf2 ＝ ３階床面積／２階床面積 ＝ %7.3f ／%7.3f ＝%8.5f",
                           {area(2), area(1), rf[RfRf2]})))
        return false;
      // rf[RfK3 + k] assumes RfK3 to RfK6 sit next to each other in order.
      const char* const heavy[4] = {
          "　　　　　　　　　　Ｋ3 ＝(0.36＋0.64×Ｒf1)×(0.68＋0.32×Ｒf2)＝　%8.5f",
          "　　　　　　　　　　Ｋ4 ＝0.53＋0.47×Ｒf2                      ＝　%8.5f",
          "　　　　　　　　　　Ｋ5 ＝0.98＋0.10／Ｒf1+0.05／Ｒf2           ＝　%8.5f",
          "　　　　　　　　　　Ｋ6 ＝1.04＋0.13／Ｒf1+0.24／Ｒf2           ＝　%8.5f"};
      const char* const light[4] = {
          "　　　　　　　　　　Ｋ3 ＝(0.25＋0.75×Ｒf1)×(0.65＋0.35×Ｒf2)＝　%8.5f",
          "　　　　　　　　　　Ｋ4 ＝0.40＋0.60×Ｒf2                      ＝　%8.5f",
          "　　　　　　　　　　Ｋ5 ＝1.03＋0.10／Ｒf1+0.08／Ｒf2           ＝　%8.5f",
          "　　　　　　　　　　Ｋ6 ＝1.23＋0.10／Ｒf1+0.23／Ｒf2           ＝　%8.5f"};
      for (int k = 0; k < 4; ++k)
        if (!Line(6, FormatW((veryHeavy ? heavy : light)[k], {rf[RfK3 + k]}))) return false;
    }
    // Method 2 reads QrRfTable3 by storey; method 3 reads rows 3 to 5 of QrTable.
    auto tableValue = [&](int storey) {
      return method == 2 ? QrRfTable3[storey][omosa_] : QrTable[3 + storey][omosa_];
    };
    return Line(6, FormatW("床面積当り必要耐力　３階(kＮ／㎡) ＝%4.2f×Ｋ6　　          ＝　%8.5f",
                           {tableValue(2), q(2)})) &&
           Line(6, FormatW("床面積当り必要耐力　２階(kＮ／㎡) ＝%4.2f×Ｋ4×Ｋ5　　     ＝　%8.5f",
                           {tableValue(1), q(1)})) &&
           Line(6, FormatW("床面積当り必要耐力　１階(kＮ／㎡) ＝%4.2f×Ｋ3　　          ＝　%8.5f",
                           {tableValue(0), q(0)}));
  }

  bool TableMethod(int pass, const PassSet& set) {
    // Koyaura 1 adds the note that the building is treated one weight class heavier.
    const u16string note = d_.model.Koyaura[p_] == 1 ? u"１ランク上の重量の建物とする。" : u"";
    if (!Line(6, u"〈単位面積あたりの必要耐力の算出〉") ||
        !Line(6, FormatW("　　　　　　　　　　建物の重さ区分  %-10s　　　建物階数　%-8s　%-40s",
                         {WeightWord(), StoreyWord(), note})) ||
        !PerAreaLines(set) || !Line(6, u"〈建物全体の必要耐力〉"))
      return false;
    const double z = st_.ChiikiZ, a = Alpha(), g = Gamma();
    if (pass == 0) {
      if (!Line(6, U("　　 算出用　　床面積当たり　　　　　　　軟弱地盤　　　形状　　 　混構造")) ||
          !Line(6, U("　　 床面積　　　必要耐力　　地域係数　　割増係数　　割増係数　　割増係数　　 必要耐力")) ||
          !Line(6, U("階　 Ａ(㎡)　　　(kＮ／㎡)　　  Ｚ 　　　　 α 　　　　 β 　　　　 γ　　　  Ｑr(kＮ)")))
        return false;
    } else {
      if (!Line(6, U("　　 算出用　　床面積当たり　　　　　　　軟弱地盤　　　形状　　 　混構造        積雪用　 　    積雪用")) ||
          !Line(6, U("　　 床面積　　　必要耐力　　地域係数　　割増係数　　割増係数　　割増係数　　   荷重    　   必要耐力")) ||
          !Line(6, U("階　 Ａ(㎡)　　　(kＮ／㎡)　　  Ｚ 　　　　 α 　　　　 β 　　　　 γ　　　   (kＮ／㎡)　   Ｑr(kＮ)")))
        return false;
    }
    // Storeys are printed from the top down, and each row shows area × q × Z × α × β × γ beside
    // the stored Qr.
    for (int s = top_; s >= 0; --s) {
      const double area = r_.HitsuyouYukamen[p_][s];
      const u16string row =
          pass == 0
              ? FormatW("%2i %8.3f　×%8.5f　×%8.3f　×%8.3f　×%8.3f　×%8.3f　＝　%8.5f",
                        {s + 1, area, set.qPerArea[0][p_][s], z, a, Beta(s), g, set.qr[0][p_][s]})
              : FormatW("%2i %8.3f　×%8.5f　×%8.3f　×%8.3f　×%8.3f　×%8.3f　+　%8.3f Z   ＝  %8.5f",
                        {s + 1, area, set.qPerArea[0][p_][s], z, a, Beta(s), g, st_.SnowLoad,
                         set.qr[0][p_][s]});
      if (!Line(6, row)) return false;
    }
    // The region table appears only in balance mode 1.
    if (st_.BalanceMode != 1) return true;
    if (!Line(6, u"〈領域毎の必要耐力〉")) return false;
    if (pass == 0) {
      if (!Line(6, U("　　 　　　　　算出用　　床面積当たり　　　　　軟弱地盤　　形状　　 混構造")) ||
          !Line(6, U("　　 　　　　　床面積　　必要耐力　　地域係数　割増係数　割増係数　割増係数　　必要耐力")) ||
          !Line(6, U("階 方向 領域　 Ａ(㎡)　　　Ｑy　　　　　Ｚ 　　　 α 　　　 β 　　　 γ　　　 Ｑs(kＮ)")))
        return false;
    } else {
      if (!Line(6, U("　　 　　　　　算出用　　床面積当たり　　　　　軟弱地盤　　形状　　 混構造        積雪用　 　    積雪用")) ||
          !Line(6, U("　　 　　　　　床面積　　必要耐力　　地域係数　割増係数　割増係数　割増係数　　   荷重    　   必要耐力")) ||
          !Line(6, U("階 方向 領域　 Ａ(㎡)　　　Ｑy　　　　　Ｚ 　　　 α 　　　 β 　　　 γ　　　   (kＮ／㎡)　   Ｑr(kＮ)")))
        return false;
    }
    // Region k matches index k + 1 of the qr and qPerArea arrays and index k of
    // ShindanYukamenRegion.
    static constexpr const char* kRegion[4] = {"%2i  Ｘ　 ａ", "%2i  Ｘ　 ｂ", "%2i  Ｙ　 イ",
                                               "%2i  Ｙ　 ロ"};
    for (int s = top_; s >= 0; --s) {
      for (int k = 0; k < 4; ++k) {
        const std::string fmt =
            std::string(kRegion[k]) +
            (pass == 0 ? "%8.3f　×%8.5f×%8.3f×%8.3f×%8.3f　×%8.3f　＝　%8.5f"
                       : "%8.3f　×%8.5f×%8.3f×%8.3f×%8.3f　×%8.3f　+　%8.3f Z   ＝  %8.5f");
        // Each pass prints its own Qr of the region: the case without snow
        // reads the ordinary values.
        const double qr = set.qr[k + 1][p_][s];
        const double area = r_.ShindanYukamenRegion[k][p_][s];
        const double qy = r_.QrPerArea[k + 1][p_][s];
        const u16string row =
            pass == 0 ? FormatW(fmt, {s + 1, area, qy, z, a, Beta(s), g, qr})
                      : FormatW(fmt, {s + 1, area, qy, z, a, Beta(s), g, st_.SnowLoad, qr});
        if (!Line(6, row)) return false;
      }
    }
    return true;
  }

  // Prints the snow depth from SnowDepth and the snow load SnowLoad × 5 in kN/m². Example:
  // SnowLoad 0.52 gives 2.00 m and 2.60 kN/m².
  bool SnowDepthLine() {
    return Line(6, FormatW("（積雪深さによる加算）　 %5.2f ｍ × 1.3 ＝%5.2f kＮ／㎡",
                           {SnowDepth(), st_.SnowLoad * 5}));
  }

  bool WeightTableMethod(int pass, const PassSet& set) {
    // Each of the five parts picks its unit weight by its own clamped choice 0..2. Part 0 is the
    // roof, parts 1 and 2 add up to the wall weight, and parts 3 and 4 to the floor and live
    // weight.
    double u[5];
    for (int j = 0; j < 5; ++j)
      u[j] = JuuryouHyouTable[std::clamp(d_.model.JuuryouChoice[p_][j], 0, 2)][j];
    if (!Line(6, u"〈各部の重量〉") ||
        !Line(6, FormatW("　　　　　　　　　　建物の重さ区分  %-10s　　　建物階数　%-8s",
                         {WeightWord(), StoreyWord()})))
      return false;
    if (pass == 1 && !SnowDepthLine()) return false;
    if (!Line(6, u"屋根重量")) return false;
    if (pass == 0) {
      if (!Line(6, U("　　　屋根重量　    面積  　　   重量")) ||
          !Line(6, U("階  　 kＮ／㎡　     ㎡  　　　   kＮ")))
        return false;
    } else {
      if (!Line(6, U("　　　屋根重量　  積雪荷重 　　   面積 　    積雪時重量")) ||
          !Line(6, U("階  　 kＮ／㎡　   kＮ／㎡　　　   ㎡  　　　 　 kＮ")))
        return false;
    }
    // Pass 1 adds this snow load to the roof's unit weight before multiplying by the roof area.
    const double snowLoad = st_.SnowLoad * 5;
    for (int t = top_; t >= 0; --t) {
      const double a = r_.JuuryouYaneMenseki[p_][t];
      const u16string row =
          pass == 0 ? FormatW("%2i  %8.3f　×%8.3f  ＝　%8.3f", {t + 1, u[0], a, u[0] * a})
                    : FormatW("%2i (%8.3f　＋%8.3f )　×　%8.3f　＝ %8.3f",
                              {t + 1, u[0], snowLoad, a, (snowLoad + u[0]) * a});
      if (!Line(6, row)) return false;
    }
    if (!Line(6, u"壁重量") ||
        !Line(6, U("　　　     壁重量 　      形状割増　　    面積    　　       重量")) ||
        !Line(6, U("階  　     kＮ／㎡    　  　　　　　　     ㎡　    　　       kＮ")))
      return false;
    const double wall = u[1] + u[2];
    // Each storey carries the upper half of its own walls, times its own β. Below the top storey
    // it also carries the lower half of the walls of the storey above, times that storey's β and
    // area.
    for (int t = top_; t >= 0; --t) {
      if (t < top_) {
        const double a = r_.JuuryouKabeMenseki[p_][t + 1];
        if (!Line(6, FormatW("%2i階下部   %8.3f  × %8.3f  　×%8.3f　／２　＝　%8.3f",
                             {t + 2, wall, Beta(t + 1), a, wall * a * Beta(t + 1) / 2})))
          return false;
      }
      const double a = r_.JuuryouKabeMenseki[p_][t];
      if (!Line(6, FormatW("%2i階上部   %8.3f  × %8.3f  　×%8.3f　／２　＝　%8.3f",
                           {t + 1, wall, Beta(t), a, wall * a * Beta(t) / 2})))
        return false;
    }
    if (!Line(6, u"床･積載重量") || !Line(6, U("　　　床･積載重量  面積　　   重量")) ||
        !Line(6, U("階  　 kＮ／㎡　    ㎡　　　   kＮ")))
      return false;
    // The floor area at index t is printed against storey t + 2, so a one-storey building prints
    // no floor rows.
    for (int t = top_ - 1; t >= 0; --t) {
      const double f = r_.JuuryouYukaMenseki[p_][t];
      if (!Line(6, FormatW("%2i  %8.3f　×%8.3f＝　%8.3f", {t + 2, u[3] + u[4], f, (u[3] + u[4]) * f})))
        return false;
    }
    return SharedBlocks(set);
  }

  // Reuses the sums the storey pages built: floors per pass, walls split into upper and lower
  // halves, gable ends, and the stored storey weight divided by 1000.
  bool KijunMethod(int pass, const PassSet& set) {
    if (pass == 1 && !SnowDepthLine()) return false;
    if (!Line(6, u"各階重量") ||
        !Line(6, U("　　　屋根床等　     壁  　　        矢切等　　　階重量")) ||
        !Line(6, U("階  　 kＮ　　　     kＮ  　　　       kＮ  　　　 kＮ")))
      return false;
    for (int t = top_; t >= 0; --t) {
      if (!Line(6, FormatW("%2i  %8.3f　%8.3f÷2(上部)  　%8.3f  　%8.3f",
                           {t + 1, set.yuka[t], sums_.kabe[t], sums_.yagiri[t],
                            set.kakai[p_][t] / 1000.0})))
        return false;
      // The first storey gets no lower-half line.
      if (t > 0 && !Line(6, FormatW("            　%8.3f÷2(下部)", {sums_.kabe[t]}))) return false;
    }
    return SharedBlocks(set);
  }

  bool SharedBlocks(const PassSet& set) {
    if (!Line(6, u"振動特性係数 Rt") ||
        !Line(6, FormatW("　　　　　　　　　　Tc＝  %8.3f　　　建物の固有周期 T＝0.03 × 建物高さ %8.3f ＝ %8.3f",
                         {r_.SoilTc, set.height[p_], r_.PeriodT[p_]})) ||
        !Line(6, u"層せん断力分布係数 Ai") ||
        !Line(6, U("　　　支持重量  重量比　 固有周期")) ||
        !Line(6, U("階  　 kＮ　    　αi　　   T　　　   Ai")))
      return false;
    // Storeys are printed from the top down with the stored supported weight, weight ratio, period
    // and Ai of the pass.
    for (int s = top_; s >= 0; --s)
      if (!Line(6, FormatW("%2i  %8.3f　%8.3f　%8.3f　%8.3f",
                           {s + 1, set.kai[p_][s], set.alpha[p_][s], set.period[p_], set.ai[p_][s]})))
        return false;
    if (!Line(6, u"必要耐力Qr") ||
        !Line(6, U("　　　支持     地域　　　 振動　　　層せん断力　標準せん断力係数　 地盤　    必要")) ||
        !Line(4, U("　　　重量     地震係数　 特性係数　分布係数　　　×調整係数　　　 割増　    耐力")) ||
        !Line(6, U("階  　 kＮ　      Ｚ　　　   Ｒt　　　Ａi　　　　　 Ｃ0×0.2 　　　 β　　   Ｑr")))
      return false;
    // Each Qr line prints the stored result beside its factors; nothing is recomputed here.
    for (int s = top_; s >= 0; --s)
      if (!Line(6, FormatW("%2i  %8.3f　%8.3f　%8.3f　%8.3f　    　%8.3f　　 %8.3f　 %8.3f",
                           {s + 1, set.kai[p_][s], st_.ChiikiZ, set.rt[p_], set.ai[p_][s], 0.2,
                            Alpha(), set.qr[0][p_][s]})))
        return false;
    return true;
  }

  ReportPages& pages_;
  const Document& d_;
  const Results& r_;
  const Settings& st_;
  const int p_, top_, omosa_;
  const bool snow_;
  // One writer serves every page, so its y position carries over from one table to the next until
  // a new page resets it.
  LineWriter w_;
  // Filled only by the weight tables of the storey pages and read later by the derivation pages.
  WeightSums sums_;
};

}  // namespace

// Builds one report object per call and returns the result code of Run.
int RenderReportHitsuyou(ReportPages& pages) { return HitsuyouReport(pages).Run(); }

}  // namespace vk::reports
