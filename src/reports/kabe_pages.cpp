/*
 * Prints the wall strength and stiffness pages of the shown plan, with the columns too when Kouhou
 * is 1. There is one page per storey, and a second round of pages with the snow values when
 * SnowLoad is set. Run drives the rounds, and Group writes a page's title, headings, the X and Y
 * blocks and the storey totals. Direction writes one block: a row per listed wall with a subtotal
 * at each change of grid line, then the column rows and the direction total. The single LineWriter
 * carries the vertical position, which Group resets at the top of each page.
 */
#include "reports/kabe_pages.h"

#include <algorithm>
#include <string>

#include "model/text.h"
#include "reports/report_format.h"
#include "reports/report_labels.h"

namespace vk::reports {

namespace {

using std::u16string;

constexpr const char* kHead1 =
    " 方 補強 通り   始点   終点  　　　　　　　　 　　　    　　　   　        基準  基準 開口  修正   　柱脚接合部　　　　　劣化　　 最小低  低減修  耐力";
constexpr const char* kHead2 =
    " 向 番号  名    座標   座標   壁タイプ   　     　　仕様記号      　 壁長  耐力  剛性 係数  耐力 　仕様  　基礎 低減　　程度 係数 減係数  正耐力 有効長  耐力   剛性";
constexpr const char* kRowTail =
    " %4s %-6s %-6s %-6s %-10ls%-16s  %-6.3f %-5.2f%5.0f%5.2f %-6.3f%4s%1i%5s%6.3f%4s%1i%5.2f %6.3f  %-6.3f  %-6.3f%6.3f %5.0f";
// Sloping walls of the Y part in the snow pass print the two factors with
// two decimals; the row keeps its width.
constexpr const char* kRowTailSnowSlopingY =
    " %4s %-6s %-6s %-6s %-10ls%-16s  %-6.3f %-5.2f%5.0f%5.2f %-6.3f%4s%1i%5s%5.2f %4s%1i%5.2f %5.2f   %-6.3f  %-6.3f%6.3f %5.0f";
constexpr const char* kColumnTail =
    "      %-6s %-6s        %-16s%-16s             %-5.2f%5.0f                                %4s %5.2f %5.2f   %-6.3f        %6.3f %5.0f";

// The brace symbol's row of the brace table and whether its end fixing is
// weak, by the brace kind and end.
struct BraceSymbol {
  // A row of -1 means no brace symbol; Symbol then yields an empty string.
  int row = -1;
  bool weak = false;
};

// Kinds 0–3 keep their own row. Kind 4 takes row 4, or row 5 marked weak when end is 0. Kind 5
// takes row 6 when end exceeds 1, else row 7 marked weak. Kind 6 always takes row 8, weak when end
// is 2 or less. Kinds 7–10 shift two rows down to 9–12, and any other kind has no symbol.
BraceSymbol BraceOf(int kind, int end) {
  if (kind >= 0 && kind <= 3) return {kind, false};
  if (kind == 4) return {end != 0 ? 4 : 5, end == 0};
  if (kind == 5) return {end > 1 ? 6 : 7, end <= 1};
  if (kind == 6) return {8, end <= 2};
  if (kind >= 7 && kind <= 10) return {kind + 2, false};
  return {};
}

// A row outside the table gives an empty symbol instead of a read past it.
u16string Symbol(const YousoRec* table, int rows, int row) {
  if (row < 0 || row >= rows) return {};
  return u16string(TextOf(table[row].symbol));
}

// Each note starts with two spaces. A zero height, or a furring value other than 1 or 2, adds
// nothing, so a plain wall has no notes.
u16string Notes(const KabeRec& k) {
  u16string n;
  if (k.furringA == 1) n += u"  左上面材胴縁75下地";
  if (k.furringA == 2) n += u"  左上面材胴縁下地";
  if (k.furringB == 1) n += u"  右下面材胴縁75下地";
  if (k.furringB == 2) n += u"  右下面材胴縁下地";
  if (k.height != 0) n += FormatW("  壁の高さ＝%5.3f", {k.height});
  if (k.braceHeight != 0) n += FormatW("  筋かいの高さ＝%5.3f", {k.braceHeight});
  if (k.mudHeight != 0) n += FormatW("  土塗り壁の高さ＝%5.3f", {k.mudHeight});
  if (k.facingHeightA != 0) n += FormatW("  左上面材の高さ＝%5.3f", {k.facingHeightA});
  if (k.facingHeightB != 0) n += FormatW("  右下面材の高さ＝%5.3f", {k.facingHeightB});
  return n;
}

class KabeReport {
 public:
  explicit KabeReport(ReportPages& pages)
      : pages_(pages),
        d_(pages.doc()),
        r_(d_.results),
        p_(ShownPlan(d_)),
        top_(TopStoreyOf(d_, p_)),
        w_(pages, 260) {}

  int Run() {
    const int passes = d_.settings.SnowLoad != 0 ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass)
      for (int s = 0; s <= top_; ++s) {
        if (!Group(pass, s)) return pages_.Result();
        // FinishPage is told that another page follows, except after the last storey of the last
        // round; a true answer ends the report.
        if (pages_.FinishPage(!(pass == passes - 1 && s == top_))) return pages_.Result();
      }
    return pages_.Result();
  }

 private:
  bool Group(int pass, int s) {
    platform::Canvas& c = pages_.StartPage();
    pages_.SelectFont(platform::kGothic, 5, 2.5, 800);
    u16string title = FormatW(d_.settings.Kouhou == 1 ? "%s壁・柱耐力剛性（%2i階）" : "%s壁耐力剛性（%2i階）",
                              {PlanPrefix(p_), s + 1});
    if (pass == 1) title += u"   積雪時";
    TextOutMm(c, pages_.scale(), 20, 10, title);
    pages_.SelectFont(platform::kGothic, 3, 1.2, 400);
    w_.y = pages_.RowStart(20);
    if (!w_.Line(4, U16FromUtf8(kHead1), 5) || !w_.Line(3.5, U16FromUtf8(kHead2), 5)) return false;
    if (!Direction(pass, s, true)) return false;
    w_.Step(6);
    if (!Direction(pass, s, false)) return false;
    w_.Step(4);
    if (!w_.Line(6, u16string(82, u'─'), 5)) return false;
    return w_.Line(4, FormatW("　  Ｘ方向耐力計＝ %8.3f      Ｙ方向耐力計＝ %8.3f　  Ｘ方向剛性計＝ %8.3f      Ｙ方向剛性計＝ %8.3f",
                              {r_.TairyokuSumX[p_][s][0], r_.TairyokuSumY[p_][s][0],
                               r_.GouseiSumX[p_][s][0], r_.GouseiSumY[p_][s][0]}),
                      5);
  }

  bool Direction(int pass, int s, bool x) {
    const Model& m = d_.model;
    // The list count is clamped to twice KabeMax, and an entry naming no wall of the storey is
    // skipped.
    const int count = std::clamp(x ? r_.KabeListCountX[p_][s] : r_.KabeListCountY[p_][s], 0, 2 * KabeMax);
    const int32_t* list = x ? r_.KabeListX[p_][s] : r_.KabeListY[p_][s];
    const int32_t* lines = x ? r_.KabeListLineX[p_][s] : r_.KabeListLineY[p_][s];
    const int nk = std::clamp(m.Kabe.Count(p_, s), 0, KabeMax);
    const char16_t* mark = x ? u" Ｘ" : u" Ｙ";
    double sumQ = 0, sumK = 0;
    bool listed = false;
    int lastLine = 0;
    for (int i = 0; i < count; ++i) {
      const int w = list[i];
      if (w < 0 || w >= nk) continue;
      const KabeRec& k = m.Kabe.Row(p_, s)[w];
      const KabePropRec& kp = r_.KabeProp[p_][s][w][0];
      // A wall with no base strength is left out, and under Kouhou 1 so is a wall with an opening.
      if (kp.KijunTairyoku == 0) continue;
      if (d_.settings.Kouhou == 1 && k.opening != 0) continue;
      const bool straight = x ? k.y1 == k.y2 : k.x1 == k.x2;
      // A straight wall's line is its own shared coordinate; a sloping wall takes the line stored
      // beside its list entry.
      const int line = straight ? (x ? k.y1 : k.x1) : lines[i];
      // Only walls with KaishuBits set get their number in brackets; the others keep the column
      // width with two spaces.
      const u16string number = kp.KaishuBits != 0 ? FormatW("(%2i)", {kp.KabeBangou}) : u"  ";
      if (listed && line != lastLine) {
        u16string subtotal = Indented(121, u"\u3000");
        subtotal.append(23, u' ');
        subtotal += Subtotal(sumQ, sumK);
        if (!w_.Line(4, subtotal, 5)) return false;
        sumQ = sumK = 0;
      }
      listed = true;
      lastLine = line;

      const double* snow = r_.KabePropSnow[p_][s][w][0];
      const bool sn = pass == 1;
      // Pass 1 reads these reduced values from the snow record, other rounds from KabeProp; the
      // remaining columns of the row come from KabeProp in both.
      const double setsuTeigen = sn ? snow[KabePropSnowField::SetsuTeigenSnow] : kp.SetsuTeigen;
      const double teigenTairyoku = sn ? snow[KabePropSnowField::TeigenTairyokuSnow] : kp.TeigenTairyoku;
      const double saishou = sn ? snow[KabePropSnowField::TeigenKeisuuSnow] : kp.TeigenKeisuu;
      double q = x ? (sn ? snow[KabePropSnowField::TairyokuSnowX] : kp.TairyokuX)
                   : (sn ? snow[KabePropSnowField::TairyokuSnowY] : kp.TairyokuY);
      double kk = x ? (sn ? snow[KabePropSnowField::GouseiSnowX] : kp.GouseiX)
                    : (sn ? snow[KabePropSnowField::GouseiSnowY] : kp.GouseiY);
      // A sloping wall prints and adds half its strength and stiffness, so 3.000 and 400 become
      // 1.500 and 200.
      if (!straight) q /= 2, kk /= 2;

      const int rekka = KabeRekkaJikugumi(k.deterioration);
      const char* fmt = (sn && !x && !straight) ? kRowTailSnowSlopingY : kRowTail;
      u16string row = mark + FormatW(fmt,
          {number, GridName(x, line), x ? GridNameX(d_, k.x1) : GridNameY(d_, k.y1),
           x ? GridNameX(d_, k.x2) : GridNameY(d_, k.y2), KabeTypeName(kp.KabeClass),
           KabeShiyouKigou(d_.tables, k), kp.KabeNagasa, kp.KijunTairyoku, kp.KijunGousei,
           kp.KaikouKeisuu, kp.KijunTairyoku * kp.KaikouKeisuu, SetsuKigou(d_, kp.SetsuClass),
           kp.TairyokuBandReport + 1, KisoLabel(kp.KisoClassKabe), setsuTeigen, RekkaLabel(rekka),
           kp.TairyokuBand + 1, kp.RekkaTeigen, saishou, teigenTairyoku, kp.NagasaEff, q, kk});
      row = WidenSpaces(std::move(row), 29, 38);
      if (!w_.Line(4, row, 5)) return false;
      // The notes take a line of their own under the row, on the row's
      // page: no break test between them.
      const u16string notes = Notes(k);
      if (!notes.empty()) {
        w_.Step(4);
        if (!w_.At(38, notes)) return false;
      }
      sumQ += q;
      sumK += kk;
    }
    // This is the last line's subtotal; a block without walls still prints a zero subtotal.
    if (!w_.Line(4, Indented(146, Subtotal(sumQ, sumK)), 5)) return false;

    if (d_.settings.Kouhou == 1) {
      const int nh = std::clamp(m.Hashira.Count(p_, s), 0, HashiraMax);
      const int32_t* order = x ? r_.HashiraOrderY[p_][s] : r_.HashiraOrder[p_][s];
      // The block's heading stands on the page of its first row, or of the
      // direction total under a block without rows.
      bool rows = false;
      // Any column with strength in this direction means the block has rows.
      for (int h = 0; h < nh; ++h) {
        const HashiraResultRec& hr = r_.HashiraResult[p_][s][h];
        rows = rows || (x ? hr.HashiraTairyokuX : hr.HashiraTairyokuY) != 0;
      }
      if (!(rows ? w_.KeepWithFirstRow({5}) : w_.KeepWithFirstRow({5, 4}))) return false;
      if (!w_.Line(5, u"柱の耐力", 5)) return false;
      for (int j = 0; j < nh; ++j) {
        const int h = order[j];
        if (h < 0 || h >= nh) continue;
        const HashiraRec& col = m.Hashira.Row(p_, s)[h];
        const HashiraResultRec& hr = r_.HashiraResult[p_][s][h];
        const double q = x ? hr.HashiraTairyokuX : hr.HashiraTairyokuY;
        const double kk = x ? hr.HashiraGouseiX : hr.HashiraGouseiY;
        // Columns with no strength in this direction print no row.
        if (q == 0) continue;
        // The deterioration factor is 0.0 for 0, 0.5 for 1 and 1.0 for any other value. It applies
        // to both reduced strengths and the stiffness, so a column of 2.000 at deterioration 1
        // prints 1.000.
        const double f = col.deterioration == 0 ? 0.0 : col.deterioration == 1 ? 0.5 : 1.0;
        const u16string row = mark + FormatW(kColumnTail,
            {x ? GridNameY(d_, col.y) : GridNameX(d_, col.x),
             x ? GridNameX(d_, col.x) : GridNameY(d_, col.y), u"", u"", q, kk,
             RekkaLabel(col.deterioration), f, f, q * f, q * f, kk * f});
        if (!w_.Line(4, row, 5)) return false;
      }
    }
    w_.Step(4);
    const bool sn = pass == 1;
    // The direction total is the stored sum, taken from the snow arrays in pass 1, not the sum of
    // the printed rows.
    const double qSum = x ? (sn ? r_.TairyokuSumSnowX : r_.TairyokuSumX)[p_][s][0]
                          : (sn ? r_.TairyokuSumSnowY : r_.TairyokuSumY)[p_][s][0];
    const double kSum = x ? (sn ? r_.GouseiSumSnowX : r_.GouseiSumX)[p_][s][0]
                          : (sn ? r_.GouseiSumSnowY : r_.GouseiSumY)[p_][s][0];
    return w_.Line(
        4, Indented(139, FormatW(x ? "Ｘ方向　計= %7.3f %5.0f" : "Ｙ方向　計= %7.3f %5.0f", {qSum, kSum})),
        5);
  }

  std::u16string_view GridName(bool x, int line) const {
    return x ? GridNameY(d_, line) : GridNameX(d_, line);
  }

  static u16string Subtotal(double q, double k) { return FormatW("小計- %6.3f %5.0f", {q, k}); }

  ReportPages& pages_;
  const Document& d_;
  const Results& r_;
  const int p_, top_;
  LineWriter w_;
};

}  // namespace

// The column holds a space, facing A, a space, the brace symbol, W for a crossed brace of kind 2
// or more, * for a weak end fixing, a space, the mud-wall symbol, a space and facing B. Anything
// past sixteen characters is cut.
u16string KabeShiyouKigou(const SpecTables& t, const KabeRec& k) {
  const BraceSymbol b = BraceOf(k.braceKind, k.braceEnd);
  u16string s(u" ");
  s += Symbol(t.MenzaiTable, MenzaiRows, k.facingRowA);
  s += u" ";
  s += Symbol(t.SujiTable, SujiRows, b.row);
  s += k.braceKind > 1 && k.braceCross == 1 ? u"W" : u" ";
  s += b.weak ? u"*" : u" ";
  s += u" ";
  s += Symbol(t.TsuchiTable, TsuchiRows, k.mudRow);
  s += u" ";
  s += Symbol(t.MenzaiTable, MenzaiRows, k.facingRowB);
  if (s.size() > 16) s.resize(16);  // the column holds sixteen
  return s;
}

int RenderReportKabe(ReportPages& pages) { return KabeReport(pages).Run(); }

}  // namespace vk::reports
