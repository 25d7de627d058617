/*
 * Draws the one-page summary form: the frame from fixed millimetre tables, then blocks filled from
 * the settings, the model and the results of the plan the report covers. RenderReportHoukoku
 * builds one Sheet holding the canvas, the scale, the plan index, the top storey and the snow
 * flag, and every block function reads only that Sheet. DrawRekka must run before DrawResults,
 * because it returns the deterioration factor and the number of storey rows that show it. Under
 * ShindanHou 2 a second page with the deterioration table is drawn after the first is finished.
 */
#include "reports/houkoku.h"

#include <string>

#include "model/text.h"
#include "reports/report_format.h"
#include "reports/score_values.h"

namespace vk::reports {

namespace {

// An interval a..b in millimetres along a rule; for a horizontal rule it runs in x, for a vertical
// one in y.
struct Span {
  double a, b;
};

// The form's frame: outer boxes and rules in the wide pen, inner rules in
// the narrow one (millimetres).
struct FrameRect {
  double x1, y1, x2, y2;
};
// Each box is drawn as a rectangle from (x1, y1) to (x2, y2); only the title box starts at x 17,
// and the others start at x 22.
constexpr FrameRect kBoxes[] = {{17, 6, 196, 26},   {22, 33, 196, 57},   {22, 65, 196, 77},
                                {22, 85, 196, 109}, {22, 116, 196, 200}, {22, 207, 196, 276},
                                {22, 283, 196, 289}};
struct Rule {
  double at;  // y of a horizontal rule, x of a vertical one
  Span span;
};
constexpr Rule kWideH[] = {{39, {22, 196}},  {51, {22, 196}},  {122, {22, 196}},
                           {158, {22, 196}}, {182, {22, 196}}, {225, {22, 196}}};
constexpr Rule kWideV[] = {
    {102, {33, 39}}, {102, {51, 57}}, {102, {65, 77}}, {102, {85, 109}}, {132, {122, 158}}};
// Rules whose span starts at 34 or 102 stop at inner columns instead of crossing the whole form.
constexpr Rule kThinH[] = {
    {45, {22, 196}},    {71, {22, 196}},    {91, {22, 196}},    {97, {22, 196}},  {103, {22, 196}},
    {164, {22, 196}},   {188, {22, 196}},   {194, {22, 196}},   {242, {22, 196}}, {259, {22, 196}},
    {128, {34, 196}},   {134, {34, 196}},   {140, {34, 196}},   {146, {34, 196}}, {152, {34, 196}},
    {233.5, {34, 196}}, {250.5, {34, 196}}, {267.5, {34, 196}}, {170, {102, 154}}};
constexpr Rule kThinV[] = {
    {34, {122, 158}},  {34, {164, 200}},  {34, {207, 276}},  {43, {207, 276}},  {51, {33, 57}},
    {51, {65, 77}},    {51, {85, 109}},   {51, {158, 200}},  {67, {116, 158}},  {67, {207, 276}},
    {84, {51, 57}},    {84, {164, 200}},  {102, {45, 51}},   {102, {122, 158}}, {102, {164, 200}},
    {102, {207, 276}}, {120, {170, 200}}, {120, {207, 276}}, {132, {33, 39}},   {132, {45, 57}},
    {132, {65, 77}},   {132, {85, 109}},  {137, {170, 200}}, {137, {207, 276}}, {154, {164, 200}},
    {154, {207, 276}}, {154, {283, 289}}, {162, {128, 158}}, {166, {225, 276}}, {166, {283, 289}}};

// Where the texts of a row may reach: just inside the form's right edge.
constexpr double kFormRight = 195;

// The wide pen is set first for the boxes and wide rules; the thin rules then reuse that pen with
// only its width changed, so the order of the loops matters.
void DrawFrame(ReportPages& pages) {
  platform::Canvas& c = pages.canvas();
  const double k = pages.scale();
  // A clear brush makes RectangleMm outline the boxes without painting over their inside.
  c.SetBrushStyle(platform::BrushStyle::Clear);
  c.SetPen({platform::kBlack, pages.Mm(0.4), platform::PenStyle::Solid, platform::PenMode::Copy});
  for (const FrameRect& r : kBoxes) RectangleMm(c, k, r.x1, r.y1, r.x2, r.y2);
  for (const Rule& r : kWideH) LineMm(c, k, r.span.a, r.at, r.span.b, r.at);
  for (const Rule& r : kWideV) LineMm(c, k, r.at, r.span.a, r.at, r.span.b);
  c.SetPenWidth(pages.Mm(0.1));
  for (const Rule& r : kThinH) LineMm(c, k, r.span.a, r.at, r.span.b, r.at);
  for (const Rule& r : kThinV) LineMm(c, k, r.at, r.span.a, r.at, r.span.b);
}

// The completion date: era, year text and month.
std::u16string ShunkouText(const Settings& st) {
  // The era is an index into this table; index 6 is the blank full-width pair used when the date
  // gives no valid era.
  static const char16_t* const kEras[7] = {u"西暦", u"明治", u"大正",        u"昭和",
                                           u"平成", u"令和", u"\u3000\u3000"};
  const std::u16string date(TextOf(st.ShunkouDate[0]));
  int era = 6;
  std::u16string year;
  // The date field starts with a digit that picks the era. For "4 15", era is 4 and year is "15";
  // a field that does not start with a digit keeps the blank era and an empty year.
  if (!date.empty() && date[0] >= u'0' && date[0] <= u'9') {
    // Digits 7 to 9 keep era 6, so the index always stays inside kEras.
    if (date[0] - u'0' <= 6) era = date[0] - u'0';
    // The year is the next word after the digit, at most eight characters.
    std::size_t i = 1;
    while (i < date.size() && (date[i] == u' ' || date[i] == u'\t')) ++i;
    // The year ends at the next blank or tab, or after eight characters: "3 1234567890" gives
    // "12345678".
    while (i < date.size() && date[i] != u' ' && date[i] != u'\t' && year.size() < 8)
      year += date[i++];
  }
  const std::u16string month(TextOf(st.ShunkouMonth[0]));
  // A nonzero ShunkouFumei selects the format with 頃 appended; the month text is printed as typed.
  return FormatW(st.ShunkouFumei[0] != 0 ? "%4s %4s 年 %4s 月 頃" : "%4s %4s 年 %4s 月",
                 {kEras[era], year, month});
}

// 基礎Ⅰ..Ⅲ from the foundation fields.
const char16_t* KisoClassName(const Settings& st) {
  const int k = st.KisoKeishiki;
  // Traced: KisoKeishiki 0 with KisoKiretsu 0 gives Ⅰ; 0 with 1, 1 with 0, or 2 with
  // KisoAshigatame 1 gives Ⅱ; any other combination, for example 1 with 1, falls through to Ⅲ.
  if (k == 0 && st.KisoKiretsu == 0) return u"基礎Ⅰ";
  if ((k == 0 && st.KisoKiretsu == 1) || (k == 1 && st.KisoKiretsu == 0) ||
      (k == 2 && st.KisoAshigatame == 1))
    return u"基礎Ⅱ";
  return u"基礎Ⅲ";
}

const char16_t* YukaClassName(const Settings& st) {
  // YukaZai 0 gives Ⅰ whatever YukaHiuchi is; YukaZai 1 with YukaHiuchi 1 gives Ⅱ; every other
  // case, including YukaZai 2, gives Ⅲ.
  if (st.YukaZai == 0) return u"Ⅰ 合板";
  if (st.YukaZai == 1 && st.YukaHiuchi == 1) return u"Ⅱ 火打ち＋荒板";
  return u"Ⅲ 火打ち無";
}

// The joint classes and the brace-end kinds present in the walls of the
// plan's storeys.
void JointTexts(const Document& d, int p, int top, std::u16string& joints, std::u16string& braces) {
  // One flag per joint class; codes outside 0..3 are skipped, so they add no name.
  bool cls[4] = {};
  bool nailed = false, fixed = false;
  for (int s = 0; s <= top; ++s) {
    const int n = d.model.Kabe.Count(p, s);
    // The wall count is capped at KabeMax, so a larger count reads only the first KabeMax rows.
    for (int w = 0; w < n && w < KabeMax; ++w) {
      const int code = d.results.KabeProp[p][s][w][0].SetsuClass;
      if (code >= 0 && code <= 3) cls[code] = true;
      const KabeRec& k = d.model.Kabe.Row(p, s)[w];
      // Only brace kinds 3 and up are counted; braceEnd 0 counts as without hardware (金物 無し), and
      // any other end counts as with it.
      if (k.braceKind >= 3) (k.braceEnd == 0 ? nailed : fixed) = true;
    }
  }
  static const char16_t* const kNames[4] = {u" Ⅰ ", u" Ⅱ ", u" Ⅲ ", u" Ⅳ "};
  joints.clear();
  // Names come out in class order and once each: classes 2 and 0 found give " Ⅰ  Ⅲ ".
  for (int i = 0; i < 4; ++i)
    if (cls[i]) joints += kNames[i];
  braces.clear();
  if (nailed) braces += u"金物 無し\u3000";
  if (fixed) braces += u"金物 有り\u3000";
  // When no wall of any storey has a counted brace, the cell shows the no-brace text instead of
  // staying empty.
  if (braces.empty()) braces = u"筋カイ無し（不明）";
}

// What the blocks of the page read: the house, the plan shown, and the
// page's canvas with its fonts.
struct Sheet {
  // The members are references into the pages and the document, so a Sheet is only valid while the
  // render that built it runs.
  ReportPages& pages;
  platform::Canvas& c;
  const Document& d;
  const Settings& st;
  const Model& m;
  const Results& r;
  int p;
  int top;
  // True when SnowLoad is nonzero; it adds the snow columns and a second row per direction.
  bool snow;
  double k;

  void text(double x, double y, std::u16string_view t) const { TextOutMm(c, k, x, y, t); }
  void textFont() const { pages.SelectFont(platform::kGothic, 3.5, 1.75, 400); }
  void verdictFont() const { pages.SelectFont(platform::kGothic, 2.5, 1.25, 400); }
  // With snow, two result rows share one 8.5 mm cell, so the font is 2.5 mm tall instead of 3.5
  // mm.
  void resultFont() const { pages.SelectFont(platform::kGothic, snow ? 2.5 : 3.5, 1.75, 400); }
};

const char16_t* const kStoreyNames[3] = {u"１階", u"２階", u"３階"};

// The deterioration factor the result table shows, and how many storeys'
// rows show it, from the first up.
struct RekkaShown {
  // The factor that DrawResults prints in the D column.
  double factor;
  // Storeys 0..rows-1 show the factor; 0 leaves the column blank.
  int rows;
};

// The top box and the captions of the boxes.
void DrawTitle(const Sheet& sh) {
  ReportPages& pages = sh.pages;
  const Settings& st = sh.st;
  auto text = [&](double x, double y, std::u16string_view t) { sh.text(x, y, t); };
  auto textFont = [&] { sh.textFont(); };
  pages.SelectFont(platform::kGothic, 3.5, 1.75, 400);
  // ShindanHou 3 names the verification method as its source; every other value names the
  // diagnosis method.
  text(47, 8,
       st.ShindanHou == 3
           ? u"新耐震基準の木造住宅の耐震性能検証法（財団法人\u3000日本建築防災協会）に基づく"
           : u"木造住宅の耐震診断と補強方法〈財団法人\u3000日本建築防災協会〉に基づく");
  pages.SelectFont(platform::kGothic, 6.0, 3.0, 800);
  // A ShindanHou outside 1..3 prints no method line.
  if (st.ShindanHou == 1) text(72, 13, u"「精密診断法１」による診断");
  if (st.ShindanHou == 2) text(72, 13, u"「一般診断法」による診断");
  if (st.ShindanHou == 3) text(72, 13, u"「一般診断法」に準ずる検証");
  pages.SelectFont(platform::kGothic, 4.0, 2.0, 800);
  text(23, 28, u"基本項目");
  text(23, 60, u"立地条件");
  text(23, 80, u"建物仕様");
  text(23, 111, u"評価");
  text(23, 202, u"診断結果");
  text(27, 284, u"総合評点");
  textFont();
  // A Kaiteiban other than 0 or 1 prints no edition text.
  if (st.Kaiteiban == 0) text(140, 21, u"Vorkelan2012（ﾌﾘｰﾓｰﾄﾞ）");
  if (st.Kaiteiban == 1) text(140, 21, u"Vorkelan2025");
}

// 基本項目.
void DrawBasics(const Sheet& sh) {
  const Settings& st = sh.st;
  const int p = sh.p;
  platform::Canvas& c = sh.c;
  const double k = sh.k;
  auto text = [&](double x, double y, std::u16string_view t) { sh.text(x, y, t); };
  text(25, 34, u"建物名");
  // The texts the user types keep to their cells: the name clear of the
  // 構法 label (its 邸 kept after a cut), the right-hand values and the
  // address inside the form's edge.
  TextInFieldMm(c, k, 54, 34, 101, TextOf(st.TatemonoMei), st.TeiSuffix == 1 ? u" 邸" : u"");
  text(105, 34, u"構法");
  text(135, 34, st.Kouhou == 0 ? u"在来軸組構法（方法１）" : u"伝統的構法（方法２）");
  text(25, 40, u"建物所在地");
  TextInFieldMm(c, k, 54, 40, kFormRight, TextOf(st.ShozaChiban));
  text(25, 46, u"竣工年月");
  TextInFieldMm(c, k, 54, 46, 101, ShunkouText(st));
  text(105, 46, u"建物用途");
  {
    static const char16_t* const kYouto[4] = {u"専用住宅", u"店舗付き併用住宅",
                                              u"事務所付き併用住宅", u"その他の併用住宅"};
    // A nonzero HijuutakuFlag takes precedence and prints the typed use; a Youto outside 0..3
    // leaves the cell blank.
    if (st.HijuutakuFlag != 0)
      TextInFieldMm(c, k, 135, 46, kFormRight, TextOf(st.HijuutakuYouto));
    else if (st.Youto >= 0 && st.Youto < 4)
      text(135, 46, kYouto[st.Youto]);
  }
  text(25, 52, u"診断法・対象");
  text(54, 52, st.ShindanHou == 1 ? u"精密診断法1" : u"一般診断法");
  static const char16_t* const kPlanNames[3] = {u"\u3000現況", u"改修案１", u"改修案２"};
  // p indexes kPlanNames, so it must be 0, 1 or 2.
  text(87, 52, kPlanNames[p]);
  text(105, 52, u"設計者");
  TextInFieldMm(c, k, 135, 52, kFormRight, TextOf(st.Sekkeisha));
}

// 立地条件.
void DrawSite(const Sheet& sh) {
  const Settings& st = sh.st;
  const bool snow = sh.snow;
  auto text = [&](double x, double y, std::u16string_view t) { sh.text(x, y, t); };
  text(25, 66, u"地域係数\u3000Ｚ");
  text(54, 66, FormatW("%7.2f", {st.ChiikiZ}));
  text(105, 66, u"積雪深さ");
  // The depth printed is SnowLoad divided by 0.26: a SnowLoad of 0.52 prints "   2.0 ｍ".
  text(135, 66, snow ? FormatW("%6.1f ｍ", {st.SnowLoad / 0.26}) : u"無し(１ｍ未満)");
  text(25, 72, u"地盤種別");
  {
    static const char16_t* const kJiban[3] = {u"良い", u"普通", u"悪い"};
    if (st.Jiban[0] >= 0 && st.Jiban[0] < 3) text(54, 72, kJiban[st.Jiban[0]]);
  }
  text(105, 72, u"軟弱地盤割増");
  // These are printed constants, 1.5 or 1.0; the factor that goes into the calculation comes from
  // NanjakuKeisuu in DrawHitsuyou.
  text(135, 72, st.Jiban[1] == 1 ? FormatW("軟弱地盤(係数＝%7.2f)", {1.5}) : u"無し(係数＝1.0)");
}

// 建物仕様.
void DrawSpecification(const Sheet& sh) {
  const Document& d = sh.d;
  const Settings& st = sh.st;
  const Model& m = sh.m;
  const int p = sh.p;
  const int top = sh.top;
  auto text = [&](double x, double y, std::u16string_view t) { sh.text(x, y, t); };
  text(25, 86, u"建物重量");
  {
    static const char16_t* const kOmosa[3] = {u"軽い建物", u"重い建物", u"非常に重い建物"};
    if (m.Omosa[p] >= 0 && m.Omosa[p] < 3) text(54, 86, kOmosa[m.Omosa[p]]);
  }
  text(105, 86, u"形状割増係数");
  // A one-storey plan leaves the shape factor blank; a three-storey plan still lists only the
  // first and second storeys.
  if (top >= 1) {
    std::u16string shape = FormatW("１階＝%4.2f", {KeijouKeisuu(d, p, 0)});
    if (top == 2) shape += FormatW(",２階＝%4.2f", {KeijouKeisuu(d, p, 1)});
    text(135, 86, shape);
  }
  text(25, 92, u"混構造割増");
  text(54, 92, FormatW("%7.2f", {KonkouzouKeisuu(st)}));
  text(105, 92, u"基礎形式");
  text(135, 92,
       FormatW("%-5s%6s", {KisoClassName(st), st.KisoKobetsu == 0 ? u"（個別入力）" : u""}));
  std::u16string joints, braces;
  JointTexts(d, p, top, joints, braces);
  text(25, 98, u"柱頭柱脚接合部");
  text(54, 98, joints);
  text(105, 98, u"木製筋かい");
  text(135, 98, braces);
  text(25, 104, u"床仕様");
  text(54, 104,
       FormatW("%-8s%6s", {YukaClassName(st), st.YukaKobetsu == 0 ? u"（個別入力）" : u""}));
  text(105, 104, u"吹抜け");
  text(135, 104,
       FormatW("%-24s", {st.Fukinuke == 0 ? u"４ｍ以上の吹抜け 無し" : u"４ｍ以上の吹抜け 有り"}));
}

// 評価: the deterioration and the value the result table shows for it.
RekkaShown DrawRekka(const Sheet& sh) {
  const Settings& st = sh.st;
  const int p = sh.p;
  auto text = [&](double x, double y, std::u16string_view t) { sh.text(x, y, t); };
  text(25, 117, u"劣化度低減係数");
  double rekka = 0.0;
  int rekkaRows = 0;
  // Three cases. ShindanHou 2, or ShindanHou 3 with ShinRekkado 0, prints the point sums and shows
  // the factor on three rows. Any other ShindanHou 3 prints the percentage factor on two rows. All
  // other methods print a note, and the factor stays 0 with no rows.
  if (st.ShindanHou == 2 || (st.ShindanHou == 3 && st.ShinRekkado == 0)) {
    // The sums print as 1.0 − deteriorated / existing: 20 existing and 4 deteriorated points read
    // "(1.0 -   4/ 20 ＝)".
    const char* kLong =
        "存在点数:%3i\u3000劣化点数:%3i\u3000(1.0 - %3i/%3i ＝)\u3000劣化度低減係数＝%6.3f";
    if (p == 0) {
      text(70, 117,
           FormatW(kLong, {st.RekkaSums[0], st.RekkaSums[1], st.RekkaSums[1], st.RekkaSums[0],
                           st.RekkaFactor}));
    } else {
      // A retrofit plan also shows the survey factor of the current state, one line above its own
      // sums 2 and 3.
      text(70, 111,
           FormatW("                                現況調査における劣化度低減係数＝%6.3f",
                   {st.RekkaFactor}));
      text(70, 117,
           FormatW(kLong, {st.RekkaSums[2], st.RekkaSums[3], st.RekkaSums[3], st.RekkaSums[2],
                           st.RekkaFactorKaishu}));
    }
    // The table shows PlanRekkaFactor, which may differ from the factor written in the text line
    // above.
    rekka = PlanRekkaFactor(st, p);
    rekkaRows = 3;
  } else if (st.ShindanHou == 3) {
    // ShinRekkado is in percent: 85 gives 0.850.
    rekka = st.ShinRekkado / 100.0;
    text(70, 117, FormatW("一般診断法に準じた方法における劣化度による低減係数＝%6.3f", {rekka}));
    rekkaRows = 2;
  } else {
    text(70, 117, u"一般診断法による劣化度（建物全体）は考慮しない");
  }

  return {rekka, rekkaRows};
}

// The floor areas.
void DrawFloorAreas(const Sheet& sh) {
  const Model& m = sh.m;
  const Results& r = sh.r;
  const int p = sh.p;
  const int top = sh.top;
  auto text = [&](double x, double y, std::u16string_view t) { sh.text(x, y, t); };
  text(27, 134, u"床");
  text(27, 138, u"面");
  text(27, 142, u"積");
  text(74, 123, u"基準法上の面積");
  text(107, 123, u"診断上の面積");
  text(155, 123, u"計算条件");
  auto area = [&](double v) { return FormatW("%8.3f ㎡", {v}); };
  text(37, 129, u"建築面積");
  text(75, 129, area(m.PlanMenseki[0][p]));
  // Each storey keeps a fixed row: the third storey at 135, the second at 141 and the first at
  // 147, so lower storeys never move up.
  if (top >= 2) {
    text(37, 135, u"３階床面積");
    // PlanMenseki's first index is the row kind: 0 building area, 1..3 storey floors, 4 total;
    // ShindanYukamen's last index is the 0-based storey.
    text(75, 135, area(m.PlanMenseki[3][p]));
    text(108, 135, area(r.ShindanYukamen[p][2]));
  }
  if (top >= 1) {
    text(37, 141, u"２階床面積");
    text(75, 141, area(m.PlanMenseki[2][p]));
    text(108, 141, area(r.ShindanYukamen[p][1]));
  }
  text(37, 147, u"１階床面積");
  text(75, 147, area(m.PlanMenseki[1][p]));
  text(108, 147, area(r.ShindanYukamen[p][0]));
  text(37, 153, u"延べ床面積");
  text(75, 153, area(m.PlanMenseki[4][p]));
}

// The calculation options.
void DrawOptions(const Sheet& sh) {
  const Settings& st = sh.st;
  auto text = [&](double x, double y, std::u16string_view t) { sh.text(x, y, t); };
  text(135, 129, u"筋かいの方向");
  text(165, 129, st.SujikaiDirMode == 0 ? u"考慮しない" : u"考慮する");
  text(135, 135, u"斜め壁の評価");
  text(165, 135, st.NanameKabeMode == 0 ? u"45°以下のみ" : u"全て考慮");
  text(135, 141, u"柱引抜計算");
  text(165, 141, st.HikinukiMethod == 0 ? u"Ｎ値法" : u"変換Ｎ値法");
  text(135, 147, u"耐力無し時");
  text(165, 147, st.HenshinOptions == 0 ? u"偏心率＝ 0.0" : u"偏心率＝99.99");
  text(135, 153, u"途中計算の丸め");
  // The rounding row always reads "not done"; no setting is read for it.
  text(165, 153, u"行わない");
}

// 必要耐力: the method, then one row of factors per storey.
void DrawHitsuyou(const Sheet& sh) {
  const Document& d = sh.d;
  const Settings& st = sh.st;
  const Results& r = sh.r;
  const int p = sh.p;
  const int top = sh.top;
  const bool snow = sh.snow;
  auto text = [&](double x, double y, std::u16string_view t) { sh.text(x, y, t); };
  const int hh = st.HitsuyouHouhou;
  text(25, 159, u"必要耐力");
  // HitsuyouHouhou 1 gets weight-table columns, and 2 or 3 get floor-area columns; any other value
  // prints no method and only the common columns.
  if (hh == 3) text(54, 159, u"略算による必要耐力表を用いる方法");
  if (hh == 2) text(54, 159, u"各階の床面積を考慮した必要耐力の算出法");
  if (hh == 1) text(54, 159, u"簡易重量表を用いる方法");
  text(27, 171, u"階");
  text(122, 165, u"割増係数");
  text(86, 171, u"地域係数");
  text(104, 171, u"軟弱地盤");
  text(125, 171, u"形状");
  text(140, 171, u"混構造");
  text(160, 171, u"必要耐力");
  text(163, 177, u"(kＮ)");
  if (snow) {
    text(180, 171, u"(積雪用)");
    text(183, 177, u"(kＮ)");
  }
  if (hh == 1) {
    text(35, 171, u"支持重量");
    text(39, 177, u"(kＮ)");
    text(54, 165, u"振動");
    text(52, 171, u"特性係数");
    text(56, 177, u"(Ｒt)");
    text(67, 165, u"層せん断力");
    text(68, 171, u"分布係数");
    text(72, 177, u"(Ａi)");
  } else {
    text(37, 165, u"算定用");
    text(37, 171, u"床面積");
    text(37, 177, u"Ａ(㎡)");
    text(54, 165, u"床面積あたりの");
    text(52, 171, u"必要耐力");
    text(52, 177, u"(kＮ／㎡)");
    if (snow) {
      text(70, 171, u"積雪用");
      text(68, 177, u"(kＮ／㎡)");
    }
  }
  for (int s = top; s >= 0; --s) {
    // Rows are 6 mm apart from the bottom up: storey 0 at 195, storey 1 at 189, storey 2 at 183,
    // and the top storey is drawn first.
    const double y = 195 - 6 * s;
    text(25, y, kStoreyNames[s]);
    auto v7 = [&](double x, double v) { text(x, y, FormatW("%7.3f", {v})); };
    if (hh == 2 || hh == 3) {
      text(33, y, FormatW("%8.3f", {r.HitsuyouYukamen[p][s]}));
      v7(51, r.QrPerArea[0][p][s]);
      // The snow column of the area methods prints SnowLoad itself.
      if (snow) v7(69, st.SnowLoad);
    }
    if (hh == 1) {
      v7(36, r.KaiJuuryou[p][s]);
      v7(51, r.RtFactor[p]);
      v7(69, r.AiFactor[p][s]);
    }
    v7(86, st.ChiikiZ);
    v7(104, NanjakuKeisuu(st));
    v7(121, KeijouKeisuu(d, p, s));
    v7(138, KonkouzouKeisuu(st));
    // Both strengths are taken from load case 0.
    text(155, y, FormatW("%8.3f kN", {r.HitsuyouTairyoku[0][p][s]}));
    if (snow) text(175, y, FormatW("(%7.3f kN)", {r.HitsuyouTairyokuSnow[0][p][s]}));
  }
}

// 診断結果: per storey and direction, and per load case with snow.
void DrawResults(const Sheet& sh, const VerdictTexts& verdicts, RekkaShown shown) {
  const Document& d = sh.d;
  const Settings& st = sh.st;
  const Results& r = sh.r;
  const int p = sh.p;
  const int top = sh.top;
  const bool snow = sh.snow;
  auto text = [&](double x, double y, std::u16string_view t) { sh.text(x, y, t); };
  auto textFont = [&] { sh.textFont(); };
  auto verdictFont = [&] { sh.verdictFont(); };
  auto resultFont = [&] { sh.resultFont(); };
  text(27, 214, u"階");
  text(35, 214, u"方向");
  text(50, 214, u"強さ");
  text(48, 220, u"Ｐ(kＮ)");
  if (st.ShindanHou == 2) {
    text(72, 209, u"配置などによる");
    text(77, 214, u"低減係数");
    text(82, 220, u"eＫfl");
  } else {
    text(72, 209, u"剛性率偏心率等");
    text(72, 214, u"による低減係数");
    text(71, 220, u"Fs");
    text(82, 220, u"Fe");
  }
  text(105, 209, u"全体の");
  text(105, 214, u"劣化度");
  text(109, 220, u"Ｄ");
  text(125, 209, u"建物");
  text(122, 214, u"保有耐力");
  text(123, 220, u"Ｐd(kＮ)");
  text(139, 214, u"必要耐力");
  text(140, 220, u"Ｑr(kＮ)");
  text(163, 214, u"上部構造評点");
  for (int s = top; s >= 0; --s) {
    textFont();
    // The storey label sits at 265.5 − 17·s, near the foot of its two direction rows (storey 0 at
    // 265.5).
    text(25, 265.5 - 17 * s, kStoreyNames[s]);
    for (int dir = 0; dir < 2; ++dir) {
      const bool dirY = dir == 1;
      // Cells are 8.5 mm tall, from the third storey's X at 225 downwards: storey 2 Y at 233.5,
      // storey 0 X at 259 and storey 0 Y at 267.5, which matches the thin rules.
      const double t = 225 + 8.5 * ((2 - s) * 2 + dir);
      textFont();
      text(37, t + 2.5, dirY ? u"Ｙ" : u"Ｘ");
      for (int pass = 0; pass < (snow ? 2 : 1); ++pass) {
        const bool sn = pass == 1;
        // Without snow there is one line at t+1.25; with snow the no-snow line is at t+1.5 and the
        // snow line at t+5.0.
        const double y = !snow ? t + 1.25 : sn ? t + 5.0 : t + 1.5;
        const HyoutenWorstRec& hw = r.HyoutenWorst;
        int v = sn ? (dirY ? hw.SnowY[p][s] : hw.SnowX[p][s]) : (dirY ? hw.Y[p][s] : hw.X[p][s]);
        // An index outside the variant range falls back to variant 0, so the arrays are never read
        // out of bounds.
        if (v < 0 || v >= VariantCount) v = 0;
        // The load case the score of this variant took, so that P, the
        // factors and Pd of one row agree.
        const int sc = VariantCaseList[v];
        const double kyousa = dirY ? KyousaY(d, p, s, sc, sn) : KyousaX(d, p, s, sc, sn);
        const double fe = sn ? (dirY ? r.HaichiFactorSnowY : r.HaichiFactorSnowX)[p][s][v]
                             : (dirY ? r.HaichiFactorY : r.HaichiFactorX)[p][s][v];
        const double fs = sn ? (dirY ? r.FsFactorSnowY : r.FsFactorSnowX)[p][s][v]
                             : (dirY ? r.FsFactorY : r.FsFactorX)[p][s][v];
        const double pd = sn ? (dirY ? r.HoyuTairyokuSnowY : r.HoyuTairyokuSnowX)[p][s][v]
                             : (dirY ? r.HoyuTairyokuY : r.HoyuTairyokuX)[p][s][v];
        // Qr takes load case 0 whatever variant was chosen, as in DrawHitsuyou.
        const double qr = sn ? r.HitsuyouTairyokuSnow[0][p][s] : r.HitsuyouTairyoku[0][p][s];
        const double score = sn ? (dirY ? r.HyoutenSnowY : r.HyoutenSnowX)[p][s][v]
                                : (dirY ? r.HyoutenY : r.HyoutenX)[p][s][v];
        resultFont();
        text(46, y, FormatW("%8.3f", {kyousa}));
        if (st.ShindanHou == 2) {
          text(77, y, FormatW("%8.3f", {fe}));
        } else {
          text(68, y, FormatW("%5.3f", {fs}));
          text(80, y, FormatW("%5.3f", {fe}));
        }
        text(121, y, FormatW("%8.3f", {pd}));
        text(138, y, FormatW("%8.3f", {qr}));
        text(156, y, FormatW("%5.3f", {CutScore3(score)}));
        int rank = HyoutenRank(score);
        // On the first storey of a mixed structure, a score of 0 or below takes verdict 4 instead
        // of its computed rank.
        if (s == 0 && st.Konkouzou != 0 && score <= 0) rank = 4;
        verdictFont();
        text(167, y, verdicts[rank]);
      }
      // The factor is printed once per direction, not per load case; for example, rows 2 covers
      // storeys 0 and 1 but not the third.
      if (s < shown.rows) {
        resultFont();
        text(102, t + 2.5, FormatW("%8.3f", {shown.factor}));
      }
    }
  }
}

// The overall score and its verdict.
void DrawOverall(const Sheet& sh, const VerdictTexts& verdicts) {
  const Results& r = sh.r;
  const int p = sh.p;
  const bool snow = sh.snow;
  auto text = [&](double x, double y, std::u16string_view t) { sh.text(x, y, t); };
  auto textFont = [&] { sh.textFont(); };
  auto verdictFont = [&] { sh.verdictFont(); };
  textFont();
  text(46, 284.5, u"(建築基準法の想定する大地震動での倒壊の可能性)");
  text(158, 278, u"↓最小値");
  text(142, 284.25, u"評点＝");
  const HyoutenWorstRec& hw = r.HyoutenWorst;
  auto variant = [](int v) { return v < 0 || v >= VariantCount ? 0 : v; };
  // The overall score is the no-snow score of the governing variant; with snow the lower score
  // wins: 1.12 against 0.98 prints 0.98.
  double overall = r.Hyouten[p][variant(hw.Overall[p])];
  if (snow) {
    const double withSnow = r.HyoutenSnow[p][variant(hw.SnowOverall[p])];
    if (withSnow < overall) overall = withSnow;
  }
  text(154.25, 284.25, FormatW("%5.2f", {CutScore2(overall)}));
  verdictFont();
  text(167, 284.5, verdicts[HyoutenRank(overall)]);
  // The legend for the two-row cells is only printed when snow rows exist.
  if (snow) text(43, 203, u"（上段：雪なし時、下段：積雪時）");
}

}  // namespace

int RenderReportHoukoku(ReportPages& pages) {
  const Document& d = pages.doc();
  const Settings& st = d.settings;
  const int p = ReportPlan(d);
  const VerdictTexts& verdicts = HyoutenVerdictTexts(st.Kaiteiban);

  // The page is started before DrawFrame, because DrawFrame draws on pages.canvas().
  platform::Canvas& c = pages.StartPage();
  DrawFrame(pages);
  // Snow is on for any SnowLoad that is not exactly 0.0, however small.
  const Sheet sh{pages, c, d, st, d.model, d.results, p, ReportTop(d, p), st.SnowLoad != 0.0,
                 pages.scale()};
  DrawTitle(sh);
  DrawBasics(sh);
  DrawSite(sh);
  DrawSpecification(sh);
  const RekkaShown shown = DrawRekka(sh);
  DrawFloorAreas(sh);
  DrawOptions(sh);
  DrawHitsuyou(sh);
  DrawResults(sh, verdicts, shown);
  DrawOverall(sh, verdicts);

  const bool rekkaPage = st.ShindanHou == 2;
  // FinishPage is told whether the deterioration page follows; when it returns true the render
  // stops here and the second page is not drawn.
  if (pages.FinishPage(rekkaPage)) return pages.Result();
  if (rekkaPage) {
    DrawRekkaPage(pages);
    if (pages.FinishPage(false)) return pages.Result();
  }
  return pages.Result();
}

}  // namespace vk::reports
