/*
 * Draws the deterioration reduction page: a fixed table of parts, materials and deterioration
 * events with stored scores, a sum row and the reduction factor. Positions are in millimetres,
 * turned into device units by the page scale k. Rows come from kRekkaRows in order, each adding
 * its text, its points when it names an item, and its rule. The frame lines come last. When the
 * report plan is not 0, every number is followed by a second value in brackets, taken from the
 * Kaishu arrays and factor.
 */
#include "model/text.h"
#include "reports/houkoku.h"
#include "reports/report_format.h"
#include "reports/score_values.h"

namespace vk::reports {

namespace {

// y is where the row's text goes, in mm; pointsY is where its points go, which can differ from y
// (the row at 130 writes its points at 133).
struct RekkaRow {
  double y;
  const char* text;
  // Rows with -1 carry text only; -2 prints the column sums.
  int item;  // inspection item whose points the row shows; -2 the sums
  double pointsY;
  // The rule is drawn 4.5 mm below y from ruleX1 to ruleX2.
  double ruleX1, ruleX2;  // the rule below the row (none when equal)
};

// Rows of the deterioration table, with the half-width and ideographic
// spaces that line the columns up in the fixed-pitch gothic.
const RekkaRow kRekkaRows[] = {
    {40,
     " 屋根 \u3000\u3000 "
     "金属板\u3000\u3000\u3000\u3000\u3000\u3000\u3000変退色、さび、さび穴、ずれ、めくれがある",
     0, 43, 33, 150},
    {46, "葺き材\u3000\u3000 瓦・スレート\u3000\u3000\u3000\u3000割れ、欠け、ずれ、欠落がある", -1,
     0, 18, 180},
    {52,
     "  樋\u3000\u3000\u3000 軒・呼び樋\u3000\u3000    \u3000変退色、さび、割れ、ずれ、欠落がある",
     1, 52, 33, 180},
    {58,
     "\u3000\u3000\u3000\u3000\u3000 "
     "竪樋\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000変退色、さび、割れ、ずれ、欠落がある",
     2, 58, 18, 180},
    {64,
     "\u3000\u3000\u3000\u3000\u3000 "
     "木製板、合板\u3000\u3000\u3000\u3000水浸み痕、こけ、割れ、抜け節、ずれ、腐朽がある",
     -1, 0, 33, 150},
    {70, " 外壁 \u3000\u3000 窯業系サイディング\u3000こけ、割れ、ずれ、欠落、シール切れがある", 3,
     70, 33, 150},
    {76,
     "仕上げ\u3000\u3000 "
     "金属サイディング\u3000\u3000変退色、さび、さび穴、ずれ、めくれ、目地空き、シール切れがある",
     -1, 0, 33, 150},
    {82,
     "\u3000\u3000\u3000\u3000\u3000 "
     "モルタル\u3000\u3000\u3000\u3000\u3000\u3000こけ、0.3mm以上の亀裂、剥落がある",
     -1, 0, 18, 180},
    {88, "\u3000露出した躯体\u3000               水浸み痕、こけ、腐朽、蟻道、蟻害がある", 4, 88, 18,
     180},
    {94,
     "バ\u3000\u3000\u3000\u3000 "
     "木製板、合板\u3000\u3000\u3000\u3000水浸み痕、こけ、割れ、抜け節、ずれ、腐朽がある",
     -1, 0, 33, 150},
    {100, "ル 手すり  窯業系サイディング\u3000こけ、割れ、ずれ、欠落、シール切れがある", 5, 100, 33,
     150},
    {106,
     "コ   壁\u3000  "
     "金属サイディング\u3000\u3000変退色、さび、さび穴、ずれ、めくれ、目地空き、シール切れがある",
     -1, 0, 33, 180},
    {112,
     "ニ\u3000\u3000\u3000\u3000 "
     "外壁との接合部\u3000\u3000\u3000外壁面との接合部に亀裂、隙間、緩み、シール切れ・剥離がある",
     6, 112, 23, 180},
    {118,
     "｜ 床排水\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000  "
     "壁面を伝って流れている、または排水の仕組みが無い",
     7, 118, 18, 180},
    {124, "内 一般室  内壁、窓下\u3000\u3000\u3000\u3000\u3000水浸み痕、はがれ、亀裂、カビがある",
     8, 124, 23, 180},
    {130,
     "壁 浴室\u3000  タイル壁\u3000\u3000\u3000\u3000\u3000\u3000目地の亀裂、タイルの割れがある", 9,
     133, 33, 150},
    {136,
     "\u3000\u3000\u3000\u3000   "
     "タイル以外\u3000\u3000\u3000\u3000\u3000水浸み痕、変色、亀裂、カビ、腐朽、蟻害がある",
     -1, 0, 18, 180},
    {142,
     "\u3000 床面\u3000  "
     "一般室\u3000\u3000\u3000\u3000\u3000\u3000\u3000傾斜、過度の振動、床鳴りがある",
     10, 142, 33, 180},
    {148,
     "床\u3000\u3000\u3000\u3000 "
     "廊下\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000傾斜、過度の振動、床鳴りがある",
     11, 148, 23, 180},
    {154,
     "\u3000 床下\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000  "
     "基礎の亀裂や床下部材に腐朽、蟻道、蟻害がある",
     12, 154, 18, 180},
    {160,
     "\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000"
     "\u3000\u3000\u3000\u3000\u3000\u3000\u3000合\u3000\u3000計",
     -2, 160, 18, 180},
    {168,
     "劣化度による低減係数\u3000                                   "
     "Ｄ＝１－（劣化点数／存在点数）＝",
     -1, 0, 0, 0},
};

}  // namespace

void DrawRekkaPage(ReportPages& pages) {
  const Settings& st = pages.doc().settings;
  const int p = ReportPlan(pages.doc());
  const double k = pages.scale();
  platform::Canvas& c = pages.StartPage();
  pages.SelectFont(platform::kGothic, 3.0, 1.3, 400);
  c.SetPen({platform::kBlack, pages.Mm(0.2), platform::PenStyle::Solid, platform::PenMode::Copy});

  TextOutMm(c, k, 20, 25, u"劣化度による低減係数");
  TextOutMm(c, k, 20, 34, u" 部位 \u3000\u3000 材料、部材等\u3000\u3000\u3000\u3000劣化事象");
  TextOutMm(c, k, 153, 34, u"存在点数  劣化点数");
  LineMm(c, k, 18, 38.5, 180, 38.5);

  // Example: exist 3, points 1 and kaishu 0 give "  3         1" for plan 0, and "  3         1 (
  // 0)" otherwise.
  auto points = [&](int exist, int pts, int kaishu) {
    return p == 0 ? FormatW("%3i       %3i", {exist, pts})
                  : FormatW("%3i       %3i (%2i)", {exist, pts, kaishu});
  };
  // The sums run over all RekkaItemCount items of the settings.
  int sums[3] = {0, 0, 0};
  for (int i = 0; i < RekkaItemCount; ++i) {
    sums[0] += st.RekkaExist[i];
    sums[1] += st.RekkaPoints[i];
    sums[2] += st.RekkaPointsKaishu[i];
  }
  for (const RekkaRow& row : kRekkaRows) {
    TextOutMm(c, k, 20, row.y, U16FromUtf8(row.text));
    if (row.item >= 0)
      TextOutMm(c, k, 155, row.pointsY,
                points(st.RekkaExist[row.item], st.RekkaPoints[row.item],
                       st.RekkaPointsKaishu[row.item]));
    else if (row.item == -2)
      TextOutMm(c, k, 155, row.pointsY, points(sums[0], sums[1], sums[2]));
    // Rows whose two rule ends are equal, such as the last row, draw no rule.
    if (row.ruleX1 != row.ruleX2) LineMm(c, k, row.ruleX1, row.y + 4.5, row.ruleX2, row.y + 4.5);
  }
  // The factor is printed with three decimals; a value that is not finite prints as "-----"
  // through FormatW.
  TextOutMm(c, k, 160, 168,
            p == 0 ? FormatW("%5.3f", {st.RekkaFactor})
                   : FormatW("%5.3f (%5.3f)", {st.RekkaFactor, st.RekkaFactorKaishu}));

  // The outer frame spans 18 to 180 mm across and 32.5 to 174.5 mm down. The column lines after it
  // stop and restart, leaving gaps where a part name runs over several rows.
  LineMm(c, k, 18, 32.5, 180, 32.5);
  LineMm(c, k, 18, 174.5, 180, 174.5);
  LineMm(c, k, 18, 32.5, 18, 174.5);
  LineMm(c, k, 180, 32.5, 180, 174.5);
  LineMm(c, k, 33, 32.5, 33, 86.5);
  LineMm(c, k, 33, 92.5, 33, 116.5);
  LineMm(c, k, 33, 122.5, 33, 158.5);
  LineMm(c, k, 23, 92.5, 23, 158.5);
  LineMm(c, k, 59.5, 32.5, 59.5, 158.5);
  LineMm(c, k, 150, 32.5, 150, 164.5);
  LineMm(c, k, 165, 32.5, 165, 164.5);
}

}  // namespace vk::reports
