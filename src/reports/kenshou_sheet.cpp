/*
 * Draws the single-page result sheet of the verification method: fixed frames, lines and labels
 * from millimetre tables, then the scores. For each of storeys 2 and 1 and each direction, it
 * recomputes a score from stored results with Score. It prints that score beside the reduction
 * factor dK and the score multiplied by dK. Drawing runs in order: solid lines, dotted lines,
 * labels grouped by font size, then values. Each font is selected before its group, because
 * SelectFont applies to every later text.
 */
#include "reports/kenshou_sheet.h"

#include "reports/report_format.h"
#include "reports/score_values.h"

namespace vk::reports {

namespace {

// Two corners in millimetres. The same shape serves rectangles, solid lines and dotted lines.
struct Box {
  double x1, y1, x2, y2;
};
// Outer frames of the sheet: the header block, the two score tables, the multiplier box, the
// verdict table, the comment field and the signature block.
constexpr Box kRects[] = {{15, 45, 196, 168.5}, {32, 86, 75, 114},   {95, 96, 116, 103},
                          {141, 86, 184, 114},  {40, 119, 171, 153}, {17, 189, 192.5, 231},
                          {15, 246, 191, 273}};
constexpr Box kLines[] = {
    {39, 93, 75, 93},     {32, 100, 75, 100},   {39, 107, 75, 107},   {148, 93, 184, 93},
    {141, 100, 184, 100}, {148, 107, 184, 107}, {39, 86, 39, 114},    {53, 86, 53, 114},
    {148, 86, 148, 114},  {162, 86, 162, 114},  {40, 129, 171, 129},  {40, 135, 171, 135},
    {40, 141, 171, 141},  {40, 147, 171, 147},  {97, 119, 97, 153},   {15, 255, 103, 255},
    {113, 255, 191, 255}, {15, 264, 191, 264},  {42, 246, 42, 273},   {103, 246, 103, 264},
    {113, 246, 113, 264}, {139, 246, 139, 264}, {22, 53.5, 139, 53.5}};
// The writing lines of the comment field, drawn after the pen style is switched to dots.
constexpr Box kDotted[] = {{41, 196, 190, 196},
                           {20, 203, 190, 203},
                           {20, 210, 190, 210},
                           {20, 217, 190, 217},
                           {20, 224, 190, 224}};

struct Label {
  double x, y;
  const char16_t* text;
};
// Style S3 (3.5 x 1.75 mm).
constexpr Label kS3[] = {{23, 56,
                          u"※一般診断法の診断表に示された各階・各方向の評点に、一般診断法に準じた方"
                          u"法における劣化度による低"},
                         {23, 62,
                          u"  減係数     （0.7、0.85、1.0 "
                          u"のいずれか）を乗じ、その最小値を一般診断法に準じた方法による上部構"},
                         {23, 68, u"  造評点とする。"},
                         {38, 76, u"一般診断法の診断表"},
                         {45, 80, u"による評点"},
                         {82, 76, u"一般診断法に準じた方法における"},
                         {89, 80, u"劣化度による低減係数"},
                         {146, 76, u"一般診断法に準じた方法"},
                         {154, 80, u"による評点"},
                         {34, 88, u"２"},
                         {34, 95, u"階"},
                         {143, 88, u"２"},
                         {143, 95, u"階"},
                         {34, 102, u"１"},
                         {34, 108, u"階"},
                         {143, 102, u"１"},
                         {143, 108, u"階"},
                         {41, 88, u"Ｘ方向"},
                         {41, 95, u"Ｙ方向"},
                         {41, 102, u"Ｘ方向"},
                         {41, 108, u"Ｙ方向"},
                         {150, 88, u"Ｘ方向"},
                         {150, 95, u"Ｙ方向"},
                         {150, 102, u"Ｘ方向"},
                         {150, 108, u"Ｙ方向"},
                         {84, 98, u"×"},
                         {128, 98, u"＝"},
                         {70, 115, u"一般診断法に準じた方法による評点と判定"},
                         {49, 121, u"一般診断法に準じた方法による"},
                         {110, 121, u"一般診断法に準じた方法による"},
                         {63, 125, u"評 点"},
                         {129, 125, u"判 定"},
                         {42, 130, u"1.5 以上"},
                         {99, 130, u"倒壊しない"},
                         {42, 136, u"1.0 以上"},
                         {99, 136, u"一応倒壊しない"},
                         {42, 142, u"0.7 以上1.0 未満"},
                         {99, 142, u"倒壊する可能性がある"},
                         {42, 148, u"0.7 未満"},
                         {99, 148, u"倒壊する可能性が高い"},
                         {20, 192, u"コメント欄："},
                         {19, 249, u"検証実施者"},
                         {121, 249, u"主催者"},
                         {23, 258, u"所 属"},
                         {115, 258, u"講習修了番号"},
                         {23, 267, u"連絡先"},
                         {44, 267, u"〒"},
                         {140, 267, u"TEL："},
                         {107, 250, u"講"},
                         {107, 254, u"習"},
                         {107, 258, u"会"}};
// Style S4 (3.5 x 1.8 mm).
constexpr Label kS4[] = {{20, 171,
                          u"  "
                          u"この新耐震木造住宅検証法は、昭和５６年６月から平成１２年５月までに建築"
                          u"された木造住宅で、リーフ"},
                         {20, 177,
                          u"レット（木造住宅の耐震性能チェック）により本検証法の対象となった建物に"
                          u"ついて、効率的に耐震性能を"},
                         {20, 183, u"検証することを目的として作成されたものです。"}};
// Style S5 (3 x 1.5 mm).
constexpr Label kS5[] = {
    {55, 38,
     u"※本表に一般診断法の診断表とリーフレット（木造住宅の耐震性能チェック）等を添付してください"},
    {32, 158,
     u"※１ チェック４やチェック６から判定した一般診断法に準じた方法における劣化度による低減係数"},
    {32, 162, u"※２ 小数点第３位を切り捨て"},
    {17, 240, u"必要に応じて以下の欄をご使用ください。"}};

// The score of a storey along X (`dirY` false) or Y from its stored parts,
// variant 0 and storey case 0: (Qr × D + Qu) × E / Qr; 0 where Qr is 0.
double Score(const Document& d, int p, int s, bool dirY, bool snow) {
  const Results& r = d.results;
  const double qr = snow ? r.HitsuyouTairyokuSnow[0][p][s] : r.HitsuyouTairyoku[0][p][s];
  // A storey with no required strength scores 0 instead of dividing by zero.
  if (qr == 0.0) return 0.0;
  const double kyousa = dirY ? KyousaY(d, p, s, 0, snow) : KyousaX(d, p, s, 0, snow);
  const double e = snow ? (dirY ? r.HaichiFactorSnowY : r.HaichiFactorSnowX)[p][s][0]
                        : (dirY ? r.HaichiFactorY : r.HaichiFactorX)[p][s][0];
  return kyousa * e / qr;
}

}  // namespace

// The score passes through CutScore2 and is then printed in a 7-wide, 2-decimal field.
std::u16string KenshouScoreText(double score) { return FormatW("%7.2f", {CutScore2(score)}); }

int RenderReportKenshou(ReportPages& pages) {
  const Document& d = pages.doc();
  const Settings& st = d.settings;
  const int p = ReportPlan(d);
  const double k = pages.scale();

  // dK stays 1.0 unless ShindanHou is 2 or 3. In that case, plans other than 0 use
  // RekkaFactorKaishu when KaishuRekkaMode is 1; otherwise RekkaFactor is used.
  double dK = 1.0;
  if (st.ShindanHou == 2 || st.ShindanHou == 3)
    dK = st.KaishuRekkaMode == 1 && p != 0 ? st.RekkaFactorKaishu : st.RekkaFactor;
  // Under ShindanHou 3, a non-zero ShinRekkado overrides the factor above as a percentage. For
  // example, 85 gives 0.85.
  if (st.ShindanHou == 3 && st.ShinRekkado != 0) dK = st.ShinRekkado / 100.0;
  // The snow case is used only when a snow load is set and the view has SnowCase 1. Both the
  // scores and the comment note follow it.
  const bool snow = st.SnowLoad != 0.0 && d.view.SnowCase == 1;

  platform::Canvas& c = pages.StartPage();
  // A 0.2 mm solid pen with a clear brush, so the rectangles are drawn as outlines only.
  c.SetPen({platform::kBlack, pages.Mm(0.2), platform::PenStyle::Solid, platform::PenMode::Copy});
  c.SetBrushStyle(platform::BrushStyle::Clear);
  for (const Box& b : kRects) RectangleMm(c, k, b.x1, b.y1, b.x2, b.y2);
  for (const Box& b : kLines) LineMm(c, k, b.x1, b.y1, b.x2, b.y2);
  // Only the dotted lines are drawn after this switch.
  c.SetPenStyle(platform::PenStyle::Dot);
  for (const Box& b : kDotted) LineMm(c, k, b.x1, b.y1, b.x2, b.y2);

  auto labels = [&](const auto& list) {
    for (const Label& l : list) TextOutMm(c, k, l.x, l.y, l.text);
  };
  pages.SelectFont(platform::kGothic, 7.0, 3.5, 400);
  TextOutMm(c, k, 57, 28, u"新耐震木造住宅検証法 結果表");
  pages.SelectFont(platform::kGothic, 4.0, 2.0, 400);
  TextOutMm(c, k, 22, 49, u"一般診断法に準じた方法（専門家による検証）による評点と判定");
  pages.SelectFont(platform::kGothic, 3.5, 1.75, 400);
  labels(kS3);
  pages.SelectFont(platform::kGothic, 3.5, 1.8, 400);
  labels(kS4);
  pages.SelectFont(platform::kGothic, 3.0, 1.5, 400);
  labels(kS5);
  pages.SelectFont(platform::kGothic, 2.5, 1.25, 400);
  TextOutMm(c, k, 37, 61.5, u"※１");
  TextOutMm(c, k, 172, 80, u"※２");

  pages.SelectFont(platform::kGothic, 3.5, 1.75, 400);
  TextOutMm(c, k, 95, 98, FormatW("%7.2f", {dK}));
  // Rows top to bottom: 2階 X, 2階 Y, 1階 X, 1階 Y.
  const double rowY[4] = {88, 95, 102, 109};
  for (int row = 0; row < 4; ++row) {
    // Rows 0 and 1 are storey index 1 (2階); rows 2 and 3 are index 0. Odd rows are the Y
    // direction.
    const int storey = row < 2 ? 1 : 0;
    const double score = Score(d, p, storey, row % 2 == 1, snow);
    TextOutMm(c, k, 57, rowY[row], KenshouScoreText(score));
    // The right column is the same score scaled by dK, for example 1.20 × 0.85 = 1.02 before
    // CutScore2.
    TextOutMm(c, k, 166, rowY[row], KenshouScoreText(score * dK));
  }
  // The comment field shows SnowLoad divided by 0.26, labelled in metres.
  if (snow) TextOutMm(c, k, 42, 192, FormatW("積雪 %4.2fｍ", {st.SnowLoad / 0.26}));

  // When FinishPage reports true, the accumulated page result is returned; otherwise the sheet
  // returns 0.
  if (pages.FinishPage(false)) return pages.Result();
  return 0;
}

}  // namespace vk::reports
