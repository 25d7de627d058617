/*
 * Renders the wall-quantity report of the plan chosen by ShownPlan, reading stored results and
 * settings and drawing them through ReportPages. The Kaberyou class holds the plan, the top
 * storey, the soft-ground factor and the manual-area flag for every page. Run calls the page
 * groups in a fixed order: floor areas per storey, the required quantity, the walls per storey,
 * then the judgement. Every row goes through Line, which advances the shared cursor y_ and lets
 * ReportPages start a new page. When a page function returns true, Run stops at once and returns
 * pages_.Result().
 */
#include "reports/kaberyou.h"

#include <string>

#include "calc/loads.h"
#include "model/limits.h"
#include "model/text.h"
#include "reports/figure/plan_figure.h"
#include "reports/report_format.h"
#include "reports/report_rows.h"
#include "reports/kabe_pages.h"
#include "reports/report_labels.h"

namespace vk::reports {

namespace {

constexpr const char* kLegend[20] = {"(0):軽い床",
                                     "(1):吹抜部",
                                     "(2):軽い跳出ﾊﾞﾙｺﾆｰ",
                                     "(3):軽い屋根",
                                     "(4):重い屋根",
                                     "(5):小屋裏収納",
                                     "(6):最大矩形",
                                     "(7):独立荷重",
                                     "(8):非常に重い屋根",
                                     "(9):個別荷重の屋根",
                                     "(10):軽い軒庇",
                                     "(11):重い軒庇",
                                     "(12):非常に重い軒庇",
                                     "(13):個別荷重の軒庇",
                                     "(14):重い床",
                                     "(15):非常に重い床",
                                     "(16):個別荷重の床",
                                     "(17):重い跳出ﾊﾞﾙｺﾆｰ",
                                     "(18):非常に重い跳出ﾊﾞﾙｺﾆｰ",
                                     "(19):個別荷重の跳出ﾊﾞﾙｺﾆｰ"};

constexpr const char16_t* kWeightWords[5] = {u"個別荷重の", u"軽い", u"重い", u"非常に重い", u""};
constexpr const char16_t* kBaseWords[8] = {u"床",   u"吹抜部",     u"跳出バルコニー", u"屋根",
                                           u"軒庇", u"小屋裏収納", u"最大矩形",       u"独立荷重"};
// Each spec code maps to a weight word and a base word. For example, code 4 gives weight 2 (重い)
// and base 3 (屋根), which yields 重い屋根 as in legend entry (4). Code 1 gives weight 4, the empty
// word, and base 1, which yields plain 吹抜部.
constexpr int kKindWeightCode[20] = {1, 4, 1, 1, 2, 4, 4, 4, 3, 0, 1, 2, 3, 0, 2, 3, 0, 2, 3, 0};
constexpr int kKindBaseCode[20] = {0, 1, 2, 3, 3, 5, 6, 7, 3, 3, 4, 4, 4, 4, 0, 0, 0, 2, 2, 2};

constexpr const char* kRectHead1 =
    "矩形                       　　　重付     左下      左下      右上      右上        矩形     "
    "算定用   　追加   　追加";
constexpr const char* kRectHead2 =
    "No.      種類              　　　係数      (X)       (Y)       (X)       (Y)        面積      "
    "面積      荷重 　　面積";
constexpr const char* kTriHead1 =
    "三角                       　　　重付   No.1   No.1   No.2   No.2   No.3   No.3     三角     "
    "算定用   　追加   　追加";
constexpr const char* kTriHead2 =
    "No.      種類              　　　係数    (X)    (Y)    (X)    (Y)    (X)    (Y)     面積      "
    "面積      荷重 　　面積";
constexpr const char* kRectRow =
    "%2i     %-13ls%4.2f     %-6s    %-6s    %-6s    %-6s   %8.3f  %8.3f  %7.0f  %8.3f";
constexpr const char* kTriRow =
    "%2i     %-13ls%4.2f   %-6s %-6s %-6s %-6s %-6s %-6s%8.3f  %8.3f  %7.0f  %8.3f";

constexpr const char16_t* kPass = u"Ｏ";
constexpr const char16_t* kFail = u"Ｘ";

// The kind name of a roof/floor spec code: weight word and base word.
std::u16string KindName(int code) {
  // Codes outside the 20 legend entries give an empty name, which keeps the table lookups in
  // range.
  if (code < 0 || code >= 20) return {};
  return std::u16string(kWeightWords[kKindWeightCode[code]]) + kBaseWords[kKindBaseCode[code]];
}

double KaberyouFactor(int code) {
  // Reads row 2 of YukaKindFactors. A code outside 0..YukaKindFactorCount-1 gives 0.
  return code >= 0 && code < YukaKindFactorCount ? YukaKindFactors[2][code] : 0.0;
}

// "Ｏ" when the ratio is 1 or more; a ratio that is not a number fails.
const char16_t* Mark(double ratio) { return AtLeast(ratio, 1) ? kPass : kFail; }

class Kaberyou {
 public:
  // p_ and top_ must be set before any page runs, because every result lookup is indexed by the
  // plan and loops up to the top storey. alpha_ is 1.5 only when Jiban[1] is 1.
  explicit Kaberyou(ReportPages& pages)
      : pages_(pages), d_(pages.doc()), r_(d_.results), scale_(pages.scale()) {
    p_ = ShownPlan(d_);
    top_ = TopStoreyOf(d_, p_);
    alpha_ = d_.settings.Jiban[1] == 1 ? 1.5 : 1.0;
    manual_ = d_.settings.ManualYukamenFlag == 1;
  }

  // Pages come out in this order. A true from any page function ends the report with the pages
  // made so far.
  int Run() {
    for (int s = 0; s <= top_; ++s)
      if (FloorAreas(s)) return pages_.Result();
    if (Required()) return pages_.Result();
    for (int s = 0; s <= top_; ++s)
      if (Walls(s)) return pages_.Result();
    Judgement();
    return pages_.Result();
  }

 private:
  platform::Canvas& C() { return pages_.canvas(); }
  void Title(double h, double w, std::u16string_view text, double yMm = 10) {
    pages_.SelectFont(platform::kGothic, h, w, 800);
    TextOutMm(C(), scale_, 20, yMm, text);
  }
  void Body() { pages_.SelectFont(platform::kGothic, 3, 1.5, 400); }
  // A body line `advance` mm below the last, on a new page when it would
  // reach past the page end. (Once the preview has its page the drawing
  // goes nowhere and the next FinishPage ends the report.)
  void Line(double advance, std::u16string_view text) {
    pages_.LineBelow(y_, advance, pages_.Mm(20), text);
  }
  void Line(double advance, std::string_view utf8) { Line(advance, U16FromUtf8(utf8)); }
  // Picks the manually entered storey area when ManualYukamenFlag is 1, otherwise the
  // automatically computed one. The same choice applies to RegionArea for the four regions.
  double StoreyArea(int s) const {
    return manual_ ? d_.settings.YukamenManual[p_][s] : r_.YukamenAuto[p_][s];
  }
  double RegionArea(int k, int s) const {
    return manual_ ? d_.settings.YukamenRegionManual[k][p_][s] : r_.YukamenRegionAuto[k][p_][s];
  }
  double AddedArea(double area, double load) const {
    // Omosa is clamped to 0..2 so that the divisor table is never indexed outside its three
    // entries. For example, an area of 10 with a load of 600 gives 6 divided by the chosen
    // divisor.
    const int omosa = MinInt(MaxInt(d_.model.Omosa[p_], 0), 2);
    return area * load / 1000 / TsuikaKajuuDivisor[omosa];
  }
  // The 軒庇 kinds are listed only under the method 建築基準法に準拠.
  bool Listed(int code) const { return d_.settings.HitsuyouHouhou == 0 || code < 10 || code > 13; }
  static std::u16string PadKind(std::u16string row) {
    // Positions 7 to 19 are the %-13ls kind field after "%2i" and five spaces.
    IdeographicBlanks(row, 7, 19);
    return row;
  }

  // Floor-area pages of storey s; true when the page function must return.
  bool FloorAreas(int s) {
    platform::Canvas& c = pages_.StartPage();
    DrawPlanFigure(c, d_, pfKaberyou, s, scale_, pages_.page(), pages_.FitRatio());
    Title(6, 3, FormatW("%s必要壁量（%2i階床面積）", {PlanPrefix(p_), s + 1}));
    Body();
    for (int k = 0; k < 20; ++k) TextOutMm(C(), scale_, 150, 40 + 5 * k, U16FromUtf8(kLegend[k]));
    // Rows start below the plan figure. The legend occupies x = 150 mm, from 40 to 135 mm down.
    y_ = pages_.RowStart(147);

    // The stored count is clamped to 0..YukaRectMax. A negative count prints no rectangle block.
    const int rects = MinInt(MaxInt(d_.model.YukaRect.Count(p_, s), 0), YukaRectMax);
    if (rects > 0) {
      Line(5, kRectHead1);
      Line(3.5, kRectHead2);
      pages_.AdvanceRow(y_, 1);
      for (int i = 0; i < rects; ++i) {
        const YukaRectRec& e = d_.model.YukaRect.Row(p_, s)[i];
        const YukaElemCalcRec& calc = r_.YukaElemCalc.Rect[p_][s][i];
        // Unlisted kinds print no row, but the page-break check below still runs for them.
        if (Listed(e.specCode))
          Line(4,
               PadKind(FormatW(
                   kRectRow,
                   {i + 1, KindName(e.specCode), KaberyouFactor(e.specCode),
                    GridNameX(d_, MinInt(e.x1, e.x2)), GridNameY(d_, MaxInt(e.y1, e.y2)),
                    GridNameX(d_, MaxInt(e.x1, e.x2)), GridNameY(d_, MinInt(e.y1, e.y2)), calc.Area,
                    calc.KaberyouArea, e.addedLoad, AddedArea(calc.Area, e.addedLoad)})));
        if (pages_.BreakIfPast(y_, 270)) return true;
      }
    }
    const int tris = MinInt(MaxInt(d_.model.YukaTri.Count(p_, s), 0), YukaTriMax);
    if (tris > 0) {
      Line(5, kTriHead1);
      Line(3.5, kTriHead2);
      pages_.AdvanceRow(y_, 1);
      for (int i = 0; i < tris; ++i) {
        const YukaTriRec& e = d_.model.YukaTri.Row(p_, s)[i];
        const YukaElemCalcRec& calc = r_.YukaElemCalc.Tri[p_][s][i];
        if (Listed(e.specCode))
          Line(4, PadKind(FormatW(
                      kTriRow,
                      {i + 1, KindName(e.specCode), KaberyouFactor(e.specCode), GridNameX(d_, e.x1),
                       GridNameY(d_, e.y1), GridNameX(d_, e.x2), GridNameY(d_, e.y2),
                       GridNameX(d_, e.x3), GridNameY(d_, e.y3), calc.Area,
                       d_.settings.HitsuyouHouhou == 3 ? calc.KaberyouArea : calc.SanteiArea,
                       e.addedLoad, AddedArea(calc.Area, e.addedLoad)})));
        if (pages_.BreakIfPast(y_, 270)) return true;
      }
    }
    // The 77 blanks place the two totals under the area and calculation-area columns.
    Line(5, FormatW("　計" + std::string(77, ' ') + "%8.3f  %8.3f",
                    {r_.ShindanYukamen[p_][s], r_.HitsuyouYukamen[p_][s]}));
    pages_.AdvanceRow(y_, 4);
    // The region block's four lines stay together.
    pages_.KeepOnPage(y_, 4 * 4 + 3);
    Line(4, "領域毎の床面積");
    Line(4, FormatW("%i 階", {s + 1}));
    Line(4, "方向Ｘ　　領域ａ　　領域ｂ　　方向Ｙ　領域イ　　領域ロ");
    Line(4, FormatW("　　　　%8.3f  %8.3f  　　　　%8.3f  %8.3f",
                    {r_.ShindanYukamenRegion[0][p_][s], r_.ShindanYukamenRegion[1][p_][s],
                     r_.ShindanYukamenRegion[2][p_][s], r_.ShindanYukamenRegion[3][p_][s]}));
    return pages_.FinishPage(true);
  }

  bool Required() {
    pages_.StartPage();
    Title(5, 2.5, FormatW("%s必要壁量", {PlanPrefix(p_)}));
    y_ = pages_.RowStart(20);
    Body();
    y_ += 30;  // device units, not millimetres
    // Draws directly at the cursor without advancing it, so the next Line lands 6 mm below this
    // heading.
    C().TextOut(pages_.Mm(20), y_, u"［必要壁量の算出］");
    Line(6, FormatW("（軟弱地盤割り増し係数） %4.1f 倍", {alpha_}));
    Line(6, "〈単位面積あたりの必要壁量の算出〉");
    const int omosa = MinInt(MaxInt(d_.model.Omosa[p_], 0), 2);
    constexpr const char16_t* kStoreyWords[3] = {u"平屋建", u"２階建", u"３階建"};
    Line(6, FormatW("　　　　　　　　　　建物の重さ区分  %-10s　　　建物階数　%-8s",
                    {omosa == 0 ? u"軽い" : u"重い", kStoreyWords[top_]}));
    // Rows of the wall-length table by storey layout, top storey first.
    constexpr int kRows[3][3] = {{0, -1, -1}, {2, 1, -1}, {5, 4, 3}};
    for (int k = 0; k <= top_; ++k) {
      const int storey = top_ - k;
      Line(6, FormatW(storey == 2   ? "床面積当り必要壁量　３階(kＮ／㎡) ＝%4.2f"
                      : storey == 1 ? "床面積当り必要壁量　２階(kＮ／㎡) ＝%4.2f"
                                    : "床面積当り必要壁量　１階(kＮ／㎡) ＝%4.2f",
                      {KaberyouTable[kRows[top_][k]][omosa]}));
    }

    const char* suffix = manual_ ? " 床面積修正入力" : "";
    Line(10, std::string("〈建物全体の必要壁量〉") + suffix);
    Line(6, "　　 算出用　　床面積当たり　軟弱地盤");
    Line(4, "　　 床面積　　　必要壁量　　割増係数　　 必要壁量");
    // With manual areas the unit column reads (ｍ) instead of (ｍ/㎡); the row values are the same
    // fields either way.
    Line(4, manual_ ? "階　 Ａ(㎡)　　　　(ｍ)　 　　  α 　　　　 (ｍ)"
                    : "階　 Ａ(㎡)　　　 (ｍ/㎡) 　　  α 　　　　 (ｍ)");
    // Storeys are listed from the top down. Each row shows area × per-area quantity × α = the
    // stored required quantity.
    for (int s = top_; s >= 0; --s)
      Line(6, FormatW("%2i %8.3f　×%8.3f　×%8.3f　＝　%8.3f",
                      {s + 1, StoreyArea(s), r_.KaberyouPerArea[0][p_][s], alpha_,
                       r_.HitsuyouKaberyou[0][p_][s]}));

    Line(10, std::string("〈領域毎の必要壁量〉") + suffix);
    Line(6, "　　 　　　　　算出用　 床面積当たり 軟弱地盤");
    Line(4, "　　 　　　　　床面積　　必要壁量　　割増係数　　必要壁量");
    Line(4, "階 方向 領域　 Ａ(㎡)　　　(ｍ)　　　　 α 　　　　(ｍ)");
    constexpr const char* kRegionRows[4] = {"%2i  Ｘ　 ａ%8.3f　×%8.3f　×%8.3f　＝ %8.3f",
                                            "%2i  Ｘ　 ｂ%8.3f　×%8.3f　×%8.3f　＝ %8.3f",
                                            "%2i  Ｙ　 イ%8.3f　×%8.3f　×%8.3f　＝ %8.3f",
                                            "%2i  Ｙ　 ロ%8.3f　×%8.3f　×%8.3f　＝ %8.3f"};
    for (int s = top_; s >= 0; --s)
      for (int k = 0; k < 4; ++k)
        Line(6, FormatW(kRegionRows[k], {s + 1, RegionArea(k, s), r_.KaberyouPerArea[k + 1][p_][s],
                                         alpha_, r_.HitsuyouKaberyou[k + 1][p_][s]}));
    return pages_.FinishPage(true);
  }

  // The walls of one direction's list; true when the page function must
  // return.
  bool WallList(int s, bool alongX) {
    // The count is clamped to twice KabeMax, because a sloping wall occupies two list entries.
    const int count = MinInt(
        MaxInt(alongX ? r_.KabeListCountX[p_][s] : r_.KabeListCountY[p_][s], 0), 2 * KabeMax);
    const int32_t* list = alongX ? r_.KabeListX[p_][s] : r_.KabeListY[p_][s];
    const int32_t* lines = alongX ? r_.KabeListLineX[p_][s] : r_.KabeListLineY[p_][s];
    const int walls = MinInt(MaxInt(d_.model.Kabe.Count(p_, s), 0), KabeMax);
    double subtotal = 0;
    int previous = -1;
    bool first = true;
    auto subtotalLine = [&] {
      Line(4, FormatW(Indented(76, "小計- %6.3f"), {subtotal}));
      subtotal = 0;
    };
    for (int e = 0; e < count; ++e) {
      const int w = list[e];
      // List entries that do not name an existing wall are skipped.
      if (w < 0 || w >= walls) continue;
      const KabeRec& k = d_.model.Kabe.Row(p_, s)[w];
      const KabePropRec& kp = r_.KabeProp[p_][s][w][0];
      // Under 方法２ walls with an opening do not count.
      if (kp.KijunTairyoku == 0 || (k.opening != 0 && d_.settings.Kouhou == 1)) continue;
      const bool straight = alongX ? k.y1 == k.y2 : k.x1 == k.x2;
      // A straight wall's grid line is its own coordinate. A sloping wall takes the line stored
      // beside its list entry.
      const int line = straight ? (alongX ? k.y1 : k.x1) : lines[e];
      // A subtotal is printed whenever the grid line changes and something has been added since
      // the last subtotal. Walls skipped for a zero 倍率 still move previous, so they can close a
      // group.
      if (!first && line != previous && subtotal != 0) subtotalLine();
      first = false;
      previous = line;
      if (kp.Bairitsu == 0) continue;
      // The break check comes before each printed row, so a row is never drawn past 260 mm.
      if (pages_.BreakIfPast(y_, 260)) return true;
      // A sloping wall stands twice in each list, once per grid line it
      // touches; each row counts half, as the storey total does.
      const double quantity = (alongX ? kp.KaberyouX : kp.KaberyouY) * (straight ? 1.0 : 0.5);
      const std::u16string number =
          kp.KaishuBits != 0 ? FormatW("(%2i)", {kp.KabeBangou}) : std::u16string(u"  ");
      std::u16string row =
          FormatW(alongX ? " Ｘ %4s %-6s %-6s %-6s %-10ls%-16s  %-6.3f %-5.2f   %-6.3f"
                         : " Ｙ %4s %-6s %-6s %-6s %-10ls%-16s  %-6.3f %-5.2f   %-6.3f",
                  {number, alongX ? GridNameY(d_, line) : GridNameX(d_, line),
                   alongX ? GridNameX(d_, k.x1) : GridNameY(d_, k.y1),
                   alongX ? GridNameX(d_, k.x2) : GridNameY(d_, k.y2), KabeTypeName(kp.KabeClass),
                   KabeShiyouKigou(d_.tables, k), kp.KabeNagasa, kp.Bairitsu, quantity});
      // Positions 29 to 38 are the %-10ls wall-type field.
      IdeographicBlanks(row, 29, 38);
      Line(4, row);
      subtotal += quantity;
    }
    // The last group's subtotal is always printed, so an empty list still shows 小計- 0.000.
    subtotalLine();
    pages_.AdvanceRow(y_, 4);
    // The direction total is the stored SonzaiKaberyou value, not the sum of the rows above.
    Line(4, FormatW(Indented(69, alongX ? "Ｘ方向　計= %7.3f" : "Ｙ方向　計= %7.3f"),
                    {alongX ? r_.SonzaiKaberyouX[p_][s][0] : r_.SonzaiKaberyouY[p_][s][0]}));
    return false;
  }

  bool Walls(int s) {
    pages_.StartPage();
    Title(5, 2.5, FormatW("%s存在壁量（%2i階）", {PlanPrefix(p_), s + 1}));
    y_ = pages_.RowStart(20);
    Body();
    Line(4, " 方 補強 通り   始点   終点");
    Line(3.5,
         " 向 番号  名    座標   座標   壁タイプ   　     　　仕様記号      　 壁長  倍率  "
         "存在壁量");
    // The X list comes first, then the Y list. A true from either one is passed straight up to
    // Run.
    if (WallList(s, true)) return true;
    pages_.AdvanceRow(y_, 6);
    if (WallList(s, false)) return true;
    pages_.AdvanceRow(y_, 4);
    // The rule under the lists: full-width box characters as far as the
    // page reaches (60 of 3 mm from 20 mm).
    Line(6, std::u16string(60, u'\u2500'));
    Line(4, FormatW("　  Ｘ方向壁量計＝ %8.3f      Ｙ方向壁量計＝ %8.3f",
                    {r_.SonzaiKaberyouX[p_][s][0], r_.SonzaiKaberyouY[p_][s][0]}));
    // The existing-quantity totals repeat the stored per-storey values for both directions.
    return pages_.FinishPage(true);
  }

  void Judgement() {
    // The verdicts, derived afresh from the stored ratios.
    bool pass = true;
    // One entry per storey, indexed by storey number, and filled from the top storey down.
    const char16_t* markX[3];
    const char16_t* markY[3];
    const char16_t* regionMark[3][4];
    const char16_t* yonbunX[3];
    const char16_t* yonbunY[3];
    for (int s = top_; s >= 0; --s) {
      markX[s] = Mark(r_.JusokuX[p_][s]);
      markY[s] = Mark(r_.JusokuY[p_][s]);
      // Any storey failing in either direction makes the overall verdict 不適合.
      if (markX[s] == kFail || markY[s] == kFail) pass = false;
      for (int k = 0; k < 4; ++k) regionMark[s][k] = Mark(r_.JusokuRegion[k][p_][s]);
      // The four-division check passes in a direction when both end regions reach a ratio of 1, or
      // when the wall-ratio ratio is at least 0.5. For example, regions at 0.8 and 1.2 with a
      // ratio of 0.6 still pass.
      const bool x =
          (AtLeast(r_.JusokuRegion[0][p_][s], 1) && AtLeast(r_.JusokuRegion[1][p_][s], 1)) ||
          AtLeast(r_.KaberitsuHi[0][p_][s], 0.5);
      const bool y =
          (AtLeast(r_.JusokuRegion[2][p_][s], 1) && AtLeast(r_.JusokuRegion[3][p_][s], 1)) ||
          AtLeast(r_.KaberitsuHi[1][p_][s], 0.5);
      yonbunX[s] = x ? kPass : kFail;
      yonbunY[s] = y ? kPass : kFail;
      if (!x || !y) pass = false;
    }

    pages_.StartPage();
    Title(5, 2.5, FormatW("%s壁量判定", {PlanPrefix(p_)}));
    y_ = pages_.RowStart(20);
    Body();
    Line(6, "[ 全体壁量判定 ]");
    std::string dir = "方向                     Ｘ";
    // Each storey beyond the first adds 11 blanks, the width of one " %10.3f" column, so Ｙ sits
    // over the first Y column.
    for (int s = 1; s <= top_; ++s) dir += std::string(11, ' ');
    Line(6, dir + "          Ｙ");
    constexpr const char* kStoreyNames[3] = {"１階", "２階", "３階"};
    std::string storeys = "階                      ";
    storeys += kStoreyNames[0];
    for (int s = 1; s <= top_; ++s) storeys.append("       ").append(kStoreyNames[s]);
    storeys.append("        ").append(kStoreyNames[0]);
    for (int s = 1; s <= top_; ++s) storeys.append("       ").append(kStoreyNames[s]);
    Line(6, storeys);

    // Builds one table row: head formats storey 1 of X, then the remaining X storeys upward, then
    // Y the same way. The storeys ascend here, unlike the other pages.
    auto row = [&](const char* head, auto x, auto y) {
      std::u16string text = FormatW(head, {x(0)});
      for (int s = 1; s <= top_; ++s) text += FormatW(" %10.3f", {x(s)});
      text += FormatW("  %10.3f", {y(0)});
      for (int s = 1; s <= top_; ++s) text += FormatW(" %10.3f", {y(s)});
      Line(6, text);
    };
    auto area = [&](int s) { return StoreyArea(s); };
    row("床面積(㎡)　       %10.3f", area, area);
    auto perArea = [&](int s) { return r_.KaberyouPerArea[0][p_][s]; };
    row("壁量係数(m/㎡)     %10.3f", perArea, perArea);
    auto alpha = [&](int) { return alpha_; };
    row("軟弱地盤割増係数   %10.3f", alpha, alpha);
    auto required = [&](int s) { return r_.HitsuyouKaberyou[0][p_][s]; };
    row("必要壁量(ｍ)       %10.3f", required, required);
    row(
        "存在壁量(ｍ)       %10.3f", [&](int s) { return r_.SonzaiKaberyouX[p_][s][0]; },
        [&](int s) { return r_.SonzaiKaberyouY[p_][s][0]; });
    row(
        "壁量充足率　       %10.3f", [&](int s) { return r_.JusokuX[p_][s]; },
        [&](int s) { return r_.JusokuY[p_][s]; });
    // The marks use the same column widths as the value rows so that each Ｏ/Ｘ sits under its
    // storey.
    std::u16string marks = FormatW("壁量判定　　       　　　%1ls", {markX[0]});
    for (int s = 1; s <= top_; ++s) marks += FormatW("         %1ls", {markX[s]});
    marks += FormatW("          %1ls", {markY[0]});
    for (int s = 1; s <= top_; ++s) marks += FormatW("         %1ls", {markY[s]});
    Line(6, marks);

    Line(10, "[ 四分割法判定 ]");
    Line(
        6,
        "　　　　　端部　端部面積　壁量係数　軟弱地盤　必要壁量　存在壁量　壁量充足率　判定　壁率比"
        "　判定");
    Line(4, "階　方向　位置　　(㎡)　　(ｍ／㎡)　割増係数　　(ｍ)　　　(ｍ)");
    constexpr const char* kRegionRows[4] = {
        "%2i   Ｘ　　ａ%10.3f%10.3f%10.3f%10.3f%10.3f %10.3f     %1ls",
        "%2i   Ｘ　　ｂ%10.3f%10.3f%10.3f%10.3f%10.3f %10.3f     %1ls",
        "%2i   Ｙ　　１%10.3f%10.3f%10.3f%10.3f%10.3f %10.3f     %1ls",
        "%2i   Ｙ　　２%10.3f%10.3f%10.3f%10.3f%10.3f %10.3f     %1ls"};
    // The 68 blanks move the wall-ratio value and its verdict under the 壁率比 column.
    const std::string ratioRow = "       　　" + std::string(68, ' ') + "%10.3f    %1ls";
    for (int s = top_; s >= 0; --s) {
      auto region = [&](double advance, int k) {
        Line(advance, FormatW(kRegionRows[k],
                              {s + 1, RegionArea(k, s), r_.KaberyouPerArea[k + 1][p_][s], alpha_,
                               r_.HitsuyouKaberyou[k + 1][p_][s], r_.SonzaiKaberyouRegion[k][p_][s],
                               r_.JusokuRegion[k][p_][s], regionMark[s][k]}));
      };
      // Per storey the order is: region a, the X ratio line, region b, region 2, the Y ratio line,
      // region 3. The 3 mm steps keep each ratio between its pair of regions.
      region(6, 0);
      Line(3, FormatW(ratioRow, {r_.KaberitsuHi[0][p_][s], yonbunX[s]}));
      region(3, 1);
      region(6, 2);
      Line(3, FormatW(ratioRow, {r_.KaberitsuHi[1][p_][s], yonbunY[s]}));
      region(3, 3);
    }
    pages_.AdvanceRow(y_, 20);
    pages_.SelectFont(platform::kGothic, 5, 2.5, 800);
    // Keeps the closing verdict line from being split off the page before it is drawn.
    pages_.KeepOnPage(y_, 5);
    C().TextOut(pages_.Mm(20), y_,
                FormatW("%s壁量判定", {PlanPrefix(p_)}) + (pass ? u" --- 適合" : u" --- 不適合"));
    (void)pages_.FinishPage(false);
  }

  ReportPages& pages_;
  const Document& d_;
  const Results& r_;
  // Scale for millimetre drawing, taken once from pages.
  double scale_;
  int p_ = 0, top_ = 0;
  double alpha_ = 1.0;
  bool manual_ = false;
  // Current row position in device units, shared by every page function and advanced only through
  // ReportPages calls or the direct addition in Required.
  int y_ = 0;
};

}  // namespace

// A fresh Kaberyou is built for each call, so no state carries over between reports.
int RenderReportKaberyou(ReportPages& pages) { return Kaberyou(pages).Run(); }

}  // namespace vk::reports
