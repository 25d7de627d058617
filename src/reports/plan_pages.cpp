/*
 * Lays out the plan report pages. RenderReportPlan gives each storey one page with the plan
 * figure, a title and a legend drawn by PlanPage; RenderReportKiso gives a single foundation page.
 * KabeShiyouList packs each wall make-up of a storey into an int code: 1 and 2 are special, a
 * brace is kind*8 + end*2 + cross, a mud wall is row*128 and a facing is row*2048. ShiyouSample
 * draws a legend sample by decoding that code, and KabeShiyouSampleOf decodes it the same way to
 * get the symbol, name and strength.
 */
#include "reports/plan_pages.h"

#include <algorithm>

#include "model/colors.h"
#include "model/text.h"
#include "platform/number_text.h"
#include "reports/figure/plan_figure.h"
#include "reports/report_format.h"
#include "reports/report_rows.h"

namespace vk::reports {
namespace {

using platform::BrushStyle;
using platform::Canvas;
using platform::PenMode;
using platform::PenStyle;

// Rounds a device coordinate computed in doubles to an int through SheetView::Trunc.
int T(double v) { return SheetView::Trunc(v); }

// Samples places the first 8 codes in legend column 2 and the rest in column 4, so 16 fills both
// columns.
constexpr int kShiyouMax = 16;

// Indexed by the SujiTable row that BraceRowOf returns.
const char* const kSujiKindLabels[SujiRows] = {
    "無し",        "不明",        "鉄筋9mmφ",   "筋かい15x90",        "筋かい30x90",
    "筋かい30x90", "筋かい45x90", "筋かい45x90", "筋かい90x90",        "その他1",
    "その他2",     "方杖90x90添柱付き",          "方杖90x90添柱無し", "",   ""};
// Indexed by the brace end fixing, 0 to 3, that the code carries in bits 1 and 2.
const char* const kSujiEndLabels[4] = {"くぎ打ち", "金物1.5", "金物2.0", "金物告示"};

const char* const kKisoLegendNames[6] = {"基礎Ⅰ（耐力壁下）", "基礎Ⅱ（耐力壁下）",
                                         "基礎Ⅲ（耐力壁下）", "基礎Ⅰ（個別入力）",
                                         "基礎Ⅱ（個別入力）", "基礎Ⅲ（個別入力）"};

// The SujiTable row a listed brace shows and whether its symbol is marked:
// the nailed 30x90 and the weaker-fixed 45x90 and 90x90 braces.
struct BraceRow {
  int row = -1;
  bool marked = false;
};
// `b` is the brace kind and `e` its end fixing. Some kinds split by fixing: b=5 with e=1 gives row
// 7, marked; with e=2 it gives row 6. Kinds outside 2..10 give row -1, which KabeShiyouSampleOf
// treats as nothing to show.
BraceRow BraceRowOf(int b, int e) {
  switch (b) {
    case 2: return {2, false};
    case 3: return {3, false};
    case 4: return e >= 1 ? BraceRow{4, false} : BraceRow{5, true};
    case 5: return e >= 2 ? BraceRow{6, false} : BraceRow{7, true};
    case 6: return {8, e <= 2};
    case 7: return {9, false};
    case 8: return {10, false};
    case 9: return {11, false};
    case 10: return {12, false};
    default: return {};
  }
}

// Skips duplicates and keeps first-seen order; KabeShiyouList sorts afterwards.
void AddCode(std::vector<int>& list, int code) {
  if (std::find(list.begin(), list.end(), code) == list.end()) list.push_back(code);
}

// Draws the legend of one storey's plan page on the shared canvas. Positions are given in
// millimetres on the sheet, and X turns them into device units for both axes.
class PlanPage {
 public:
  PlanPage(ReportPages& pages, int storey)
      : pages_(pages), c_(pages.canvas()), d_(pages.doc()), s_(storey), S_(pages.scale()) {
    const FigureGeometry g = FigureGeometryOf(d_, pfPlan, S_);
    // H_ is half a wall's thickness and half a column square's side; every symbol below is sized
    // from it, so it scales with the figure.
    u_ = g.c;
    H_ = 0.06 * u_;
    // A sample wall is one module long at the figure's scale, but never so
    // short that its symbol runs into its 柱脚 and 柱頭 labels (the figure
    // of a long house).
    M_ = std::max(0.91 * u_, 9 * S_);
  }

  // Swatches runs only on the first storey, to match the [基礎] labels that Texts writes only when
  // s_ is 0.
  void Draw() {
    Texts();
    Columns();
    Centres();
    if (s_ == 0) Swatches();
    Samples();
  }

 private:
  // The same conversion serves x and y.
  int X(double mm) const { return pages_.Mm(mm); }
  void Font(double h, double w, int weight = 400) {
    pages_.SelectFont(platform::kGothic, h, w, weight);
  }
  // A clear brush keeps the text background from blanking what lies under it.
  void Text(double x, double y, const char* text) {
    c_.SetBrushStyle(BrushStyle::Clear);
    TextOutMm(c_, S_, x, y, U16FromUtf8(text));
  }
  void Pen(platform::Color color, int width = 1, PenStyle style = PenStyle::Solid) {
    c_.SetPen({color, width, style, PenMode::Copy});
  }

  void Texts() {
    Font(3.5, 1.75);
    Text(20, 202, "凡例");
    Text(20, 208, "[柱]");
    Font(3, 1.5);
    Text(20, 214, "管柱(最上階)");
    Text(20, 220, "管柱(階下)");
    Text(50, 214, "出隅柱");
    Text(50, 220, "通し柱");
    Text(74, 214, "接合部Ⅰ");
    Text(91, 214, "Ⅱ");
    Text(100, 214, "Ⅲ、Ⅳ");
    Text(135, 203, "剛心");
    Text(155, 203, "重心");
    Font(2.5, 1.25);
    Text(181, 205, "偏心率0.15の範囲");
    if (s_ == 0) {
      Font(3.5, 1.75);
      Text(125, 215, "[基礎]");
      Font(3, 1.5);
      Text(145, 215, "基礎Ⅰ");
      Text(165, 215, "基礎Ⅱ");
      Text(185, 215, "基礎Ⅲ");
      Font(2.5, 1.25);
      Text(143, 226, "基礎の表示は耐力のある壁下のみ");
    }
    Font(3.5, 1.75);
    Text(20, 228, "[壁]");
    Font(3, 1.5);
    static const char* const kRows[8] = {"無開口の壁", "マド(＜1m)", "マド(＜2m)", "マド(≧2m)",
                                         " 戸 (＜1m)", " 戸 (＜2m)", " 戸 (≧2m)", "耐力無の壁"};
    // Rows are 7 mm apart, the same step At uses for the sample walls.
    for (int r = 0; r < 8; ++r) Text(20, 234 + 7 * r, kRows[r]);
    Text(41, 230, "外周壁");
    Text(64, 230, " 間仕切壁");
  }

  // The column square of half side H around (x, y), black, white inside.
  void Square(int x, int y, int width) {
    Pen(platform::kBlack, width);
    c_.SetBrush({platform::kWhite, BrushStyle::Solid});
    c_.Rectangle(T(x - H_ - 1), T(y - H_ - 1), T(x + H_ + 2), T(y + H_ + 2));
  }

  void Columns() {
    const int y1 = X(216), y2 = X(222);
    // Left to right, top to bottom, these are plain, crossed, square-in-square and circled column
    // symbols, beside the labels written at 20 and 50 mm.
    Square(X(43), y1, 2);
    Square(X(43), y2, 2);
    Pen(platform::kBlack);
    c_.Line(T(X(43) - H_), T(y2 - H_), T(X(43) + H_), T(y2 + H_));
    c_.Line(T(X(43) - H_), T(y2 + H_), T(X(43) + H_), T(y2 - H_));
    Square(X(64), y1, 2);
    Pen(platform::kBlack);
    c_.Rectangle(T(X(64) - H_ / 2), T(y1 - H_ / 2), T(X(64) + H_ / 2 + 1), T(y1 + H_ / 2 + 1));
    Square(X(64), y2, 2);
    Pen(platform::kBlack);
    c_.SetBrushStyle(BrushStyle::Clear);
    c_.Ellipse(T(X(64) - 2 * H_ - 1), T(y2 - 2 * H_ - 1), T(X(64) + 2 * H_ + 2),
               T(y2 + 2 * H_ + 2));
    // The discs sit under the 接合部 labels Ⅰ, Ⅱ and Ⅲ/Ⅳ, using SetsuColors 2, 1 and 0. Each column
    // square is drawn after its disc so it shows on top.
    const int discs[3][2] = {{80, 2}, {93, 1}, {106, 0}};
    for (const auto& e : discs) {
      const int x = X(e[0]);
      const platform::Color col = SetsuColors[e[1]];
      Pen(col);
      c_.SetBrush({col, BrushStyle::Solid});
      const double r = 1.5 * H_ + 2;
      c_.Ellipse(T(x - r), T(y2 - r), T(x + r), T(y2 + r));
      Square(x, y2, 2);
    }
  }

  // An X in a circle marks the centre of gravity and a plus in a circle marks the centre of
  // rigidity. The dash-dot rectangle is the sample for the "偏心率0.15の範囲" label. The pen goes back
  // to black at the end.
  void Centres() {
    const int w = T(0.5 * S_);
    c_.SetBrushStyle(BrushStyle::Clear);
    const int gx = X(172), gy = X(207);
    Pen(SheetColors[SC_Gravity], w);
    const double a = 0.106 * u_, r = 0.1 * u_;
    c_.Line(T(gx - a), T(gy - a), T(gx + a), T(gy + a));
    c_.Line(T(gx + a), T(gy - a), T(gx - a), T(gy + a));
    c_.Ellipse(T(gx - r), T(gy - r), T(gx + r), T(gy + r));
    const int rx = X(147), ry = X(207);
    const double l = 0.15 * u_;
    Pen(SheetColors[SC_Rigidity0], w);
    c_.Line(T(rx - l), ry, T(rx + l), ry);
    c_.Line(rx, T(ry - l), rx, T(ry + l));
    c_.Ellipse(T(rx - r), T(ry - r), T(rx + r), T(ry + r));
    Pen(SheetColors[SC_Rigidity0], 1, PenStyle::DashDotDot);
    c_.Rectangle(X(165), X(202), X(179), X(212));
    Pen(platform::kBlack);
  }

  void Swatches() {
    for (int k = 0; k < 3; ++k) {
      c_.SetBrush({KisoColors[k], BrushStyle::Solid});
      // Each swatch sits under its 基礎Ⅰ–Ⅲ label at 145, 165 and 185 mm.
      c_.FillRect(X(143 + 20 * k), X(220), X(157 + 20 * k), X(224));
    }
  }

  struct Sample {
    int x0, x1, xm, y;
  };
  // Columns 0 and 1 hold the opening samples, and columns 2 and 4 hold the make-up samples. For
  // example, col 2, row 1 gives x0 = X(95) and y = X(243).
  Sample At(int col, int row) const {
    static constexpr double kLeft[6] = {40, 65, 95, 0, 150, 0};
    Sample s;
    s.x0 = X(kLeft[col]);
    s.x1 = T(s.x0 + M_);
    s.xm = (s.x0 + s.x1) / 2;
    s.y = X(236 + 7 * row);
    return s;
  }

  void Outline(const Sample& s, platform::Color color) {
    Pen(color);
    c_.Line(T(s.x0 + H_), T(s.y - H_), T(s.x1 - H_), T(s.y - H_));
    c_.Line(T(s.x0 + H_), T(s.y + H_), T(s.x1 - H_), T(s.y + H_));
  }

  void OpeningSample(int col, int row) {
    const Sample s = At(col, row);
    // Outline colours run 0–6 for column 0 and 7–13 for column 1 (7*col+row); the 耐力無の壁 sample in
    // column 0, row 7 takes index 14.
    Outline(s, KabeOutlineColors[col == 0 && row == 7 ? 14 : 7 * col + row]);
    // Window rows 1–3 get a short divider and two offset inner lines; door rows 4–6 get a taller
    // divider and one centre line.
    if (row >= 1 && row <= 3) {
      c_.Line(s.xm, T(s.y - H_), s.xm, T(s.y + H_));
      c_.Line(T(s.x0 + H_), T(s.y - H_ / 5), T(s.xm + 2 * H_ / 3), T(s.y - H_ / 5));
      c_.Line(T(s.xm - 2 * H_ / 3), T(s.y + H_ / 5), T(s.x1 - H_), T(s.y + H_ / 5));
    } else if (row >= 4 && row <= 6) {
      c_.Line(s.xm, T(s.y - 2 * H_), s.xm, T(s.y + 2 * H_));
      c_.Line(T(s.x0 + H_), s.y, T(s.x1 - H_), s.y);
    }
    // Kept so that Samples can cap both ends with column squares after every wall is drawn.
    drawn_.push_back(s);
  }

  void Centred(int x, int top, const std::u16string& text) {
    c_.TextOut(x - c_.TextWidth(std::u16string_view(text)) / 2, top, std::u16string_view(text));
  }

  void ShiyouSample(int col, int row, int code) {
    const Sample s = At(col, row);
    // Code 1 is drawn as a filled facing band; code 2 gets only the outline and its label.
    if (code == 1) {
      Pen(MenzaiColors[1], 2);
      c_.SetBrush({MenzaiColors[1], BrushStyle::Solid});
      c_.Rectangle(T(s.x0 + H_), T(s.y - H_), T(s.x1 - H_), T(s.y + H_));
    }
    Outline(s, KabeOutlineColors[0]);
    const int low = code % 128;
    if (low >= 8) {
      // The brace code is decoded as in KabeShiyouSampleOf. Code 33, for example, gives b=4, e=0
      // and dir=1 (crossed).
      const int b = low / 8, e = (low / 2) % 4, dir = code % 2;
      const platform::Color col3 = SujiColorOf(b, e);
      Pen(col3);
      c_.SetBrush({col3, BrushStyle::Solid});
      const double q1 = (s.x0 + s.xm) / 2, q3 = (s.x1 + s.xm) / 2, a = 3 * H_ / 4;
      auto tri = [&](double ax, double ay, double bx, double by, double cx, double cy) {
        const platform::Point p[3] = {{T(ax), T(ay)}, {T(bx), T(by)}, {T(cx), T(cy)}};
        c_.Polygon(p);
      };
      // A crossed brace gets two triangles meeting at the middle. A one-way brace gets one
      // triangle, with 柱脚 and 柱頭 above its ends to show its direction.
      if (dir == 1) {
        tri(q1 + a, s.y - a, s.xm, s.y, q1 + a, s.y + a);
        tri(q3 - a, s.y + a, s.xm, s.y, q3 - a, s.y - a);
      } else {
        tri(q3 + a, s.y - a, q1 - a, s.y, q3 + a, s.y + a);
        c_.SetBrushStyle(BrushStyle::Clear);
        Font(2, 1);
        c_.TextOut(T(s.x0 - 2 * S_), T(s.y - H_ - 2.5 * S_), std::u16string_view(u"柱脚"));
        c_.TextOut(T(s.x1 - 2 * S_), T(s.y - H_ - 2.5 * S_), std::u16string_view(u"柱頭"));
      }
    } else if (code % 2048 >= 128) {
      const int m = (code % 2048) / 128;
      // The line thickens with the mud row: m*H_/5 device units, but never less than 1.
      Pen(SujiColors[SujiColorMudWall], std::max(1, T(m * H_ / 5)));
      c_.Line(T(s.x0 + H_), s.y, T(s.x1 - H_), s.y);
    } else if (code >= 2048) {
      const int f = code / 2048;
      // The facing line runs just above the wall's centre; rows 32–35 sit closer to it, and the
      // pen width comes from the row's group.
      const double k = f >= 32 && f <= 35 ? 0.7 * H_ : 1.3 * H_;
      const int w = f == 6 || f == 8 || f == 10                                        ? 3
                    : f == 7 || f == 9 || (f >= 11 && f <= 25) || f == 30 || f == 31 ||
                              (f >= 34 && f <= 41)
                        ? 2
                        : 1;
      Pen(ColorAt(MenzaiColors, f), w);
      c_.Line(s.x0, T(s.y - k), s.x1, T(s.y - k));
    }

    const KabeShiyouSample t = KabeShiyouSampleOf(d_.tables, code);
    c_.SetBrushStyle(BrushStyle::Clear);
    Font(2, 1);
    Centred(s.xm, T(s.y - H_ - 2 * S_), t.symbol);
    // The strength is printed only when positive, so a code that decodes to nothing gets just its
    // empty symbol and name.
    if (t.strength > 0) Centred(s.xm, T(s.y + H_), FormatW("%5.2f", {t.strength}));
    Font(2.5, 1);
    c_.TextOut(T(s.x1 + H_ + 2 * S_), T(s.y - 1.25 * S_), std::u16string_view(t.name));
    drawn_.push_back(s);
  }

  void Samples() {
    for (int r = 0; r < 8; ++r) OpeningSample(0, r);
    for (int r = 0; r < 7; ++r) OpeningSample(1, r);
    const std::vector<int> list = KabeShiyouList(d_, ShownPlan(d_), s_);
    for (std::size_t i = 0; i < list.size(); ++i)
      ShiyouSample(i < 8 ? 2 : 4, static_cast<int>(i % 8), list[i]);
    Pen(platform::kBlack);
    c_.SetBrush({platform::kWhite, BrushStyle::Solid});
    // The end squares go last so that they cover the ends of the wall lines.
    for (const Sample& s : drawn_)
      for (int x : {s.x0, s.x1})
        c_.Rectangle(T(x - H_), T(s.y - H_), T(x + H_), T(s.y + H_));
    c_.SetBrushStyle(BrushStyle::Clear);
  }

  ReportPages& pages_;
  Canvas& c_;
  const Document& d_;
  int s_;
  double S_, u_ = 0, H_ = 0, M_ = 0;
  std::vector<Sample> drawn_;
};

}  // namespace

std::vector<int> KabeShiyouList(const Document& d, int plan, int storey) {
  std::vector<int> list;
  if (plan < 0 || plan >= PlanCount || storey < 0 || storey >= StoreyCount) return list;
  const int n = std::clamp(d.model.Kabe.Count(plan, storey), 0, KabeMax);
  const KabeRec* rec = d.model.Kabe.Row(plan, storey);
  for (int i = 0; i < n && static_cast<int>(list.size()) < kShiyouMax; ++i) {
    const KabeRec& k = rec[i];
    // Each rule adds its code only while there is room, so a wall of
    // several make-ups cannot push the list past its length.
    auto add = [&](int code) {
      if (static_cast<int>(list.size()) < kShiyouMax) AddCode(list, code);
    };
    // Code 1 needs brace kind 1 and row 1 for the mud and both facings together.
    if (k.braceKind == 1 && k.mudRow == 1 && k.facingRowA == 1 && k.facingRowB == 1) add(1);
    // Code 2 is listed only under ShindanHou 3, when either facing is row 1.
    if (d.settings.ShindanHou == 3 && (k.facingRowA == 1 || k.facingRowB == 1)) add(2);
    // A brace end outside the four fixings has no code of its own (it
    // would read back as another brace): such a brace is not listed.
    if (k.braceKind >= 2 && k.braceKind < BraceKindCount && k.braceEnd >= 0 && k.braceEnd <= 3)
      add(k.braceKind * 8 + k.braceEnd * 2 + (k.braceCross != 0 ? 1 : 0));
    if (k.mudRow >= 2 && k.mudRow < TsuchiRows) add(k.mudRow * 128);
    if (k.facingRowA >= 2 && k.facingRowA < MenzaiRows) add(k.facingRowA * 2048);
    if (k.facingRowB >= 2 && k.facingRowB < MenzaiRows) add(k.facingRowB * 2048);
  }
  // The list is ordered by code value, which is also the order the legend shows.
  std::sort(list.begin(), list.end());
  return list;
}

// Strength is the sum of the brace, mud and facing tairyoku, with row 0 standing for each of the
// two kinds the code does not name. Codes 1 and 2 both show MenzaiTable row 1, with fixed
// strengths of 2.0 and 1.0.
KabeShiyouSample KabeShiyouSampleOf(const SpecTables& t, int code) {
  KabeShiyouSample s;
  const int low = code % 128;
  if (code == 1 || code == 2) {
    s.symbol = std::u16string(TextOf(t.MenzaiTable[1].symbol));
    s.name = std::u16string(TextOf(t.MenzaiTable[1].name));
    s.strength = code == 1 ? 2.0 : 1.0;
  } else if (low >= 8) {
    const int b = low / 8, e = (low / 2) % 4, dir = code % 2;
    const BraceRow br = BraceRowOf(b, e);
    if (br.row >= 0) {
      const YousoRec& r = t.SujiTable[br.row];
      s.symbol = std::u16string(TextOf(r.symbol));
      // Code 33 decodes through BraceRowOf(4, 0) to row 5, marked, so its symbol gets both 'W' and
      // '*'.
      if (dir == 1) s.symbol += u'W';
      if (br.marked) s.symbol += u'*';
      s.name = U16FromUtf8(std::string(kSujiKindLabels[br.row]) + (dir == 1 ? "たすき掛け" : "一方向") +
                           kSujiEndLabels[e]);
      s.strength = r.tairyoku + t.TsuchiTable[0].tairyoku + t.MenzaiTable[0].tairyoku;
    }
  } else if (code % 2048 >= 128) {
    // Code 384 gives low 0 and 384 % 2048 = 384, so it is a mud wall with m=3. Code 4096 gives
    // 4096 % 2048 = 0, so it falls to the facing branch with row 2.
    const int m = (code % 2048) / 128;
    const YousoRec& r = TableRow(t.TsuchiTable, m);
    s.symbol = std::u16string(TextOf(r.symbol));
    s.name = u"土壁" + std::u16string(TextOf(r.name));
    s.strength = t.SujiTable[0].tairyoku + r.tairyoku + t.MenzaiTable[0].tairyoku;
  } else if (code >= 2048) {
    const YousoRec& r = TableRow(t.MenzaiTable, code / 2048);
    s.symbol = std::u16string(TextOf(r.symbol));
    s.name = std::u16string(TextOf(r.name));
    s.strength = t.SujiTable[0].tairyoku + t.TsuchiTable[0].tairyoku + r.tairyoku;
  }
  return s;
}

// One page per storey from 0 to the top storey. It stops early when FinishPage reports true, and
// either way returns pages.Result().
int RenderReportPlan(ReportPages& pages) {
  const Document& d = pages.doc();
  const int p = ShownPlan(d);
  const int top = TopStoreyOf(d, p);
  for (int s = 0; s <= top; ++s) {
    platform::Canvas& c = pages.StartPage();
    DrawPlanFigure(c, d, pfPlan, s, pages.scale(), pages.page(), pages.FitRatio());
    pages.SelectFont(platform::kGothic, 6, 3, 800);
    TextOutMm(c, pages.scale(), 20, 10, FormatW("%s平面図（%2i階）", {PlanPrefix(p), s + 1}));
    PlanPage(pages, s).Draw();
    if (pages.FinishPage(s < top)) return pages.Result();
  }
  return pages.Result();
}

// A single page, whose legend names run down from 100 mm in 5 mm steps. FinishPage's answer is not
// used, and the function returns 0 in every case.
int RenderReportKiso(ReportPages& pages) {
  const Document& d = pages.doc();
  const int p = ShownPlan(d);
  platform::Canvas& c = pages.StartPage();
  DrawPlanFigure(c, d, pfKiso, 0, pages.scale(), pages.page(), pages.FitRatio());
  pages.SelectFont(platform::kGothic, 6, 3, 800);
  TextOutMm(c, pages.scale(), 20, 10, FormatW("%s基礎図", {PlanPrefix(p)}));
  pages.SelectFont(platform::kGothic, 3, 1.5, 400);
  c.SetBrushStyle(platform::BrushStyle::Clear);
  for (int i = 0; i < 6; ++i)
    TextOutMm(c, pages.scale(), 165, 100 + 5 * i, U16FromUtf8(kKisoLegendNames[i]));
  (void)pages.FinishPage(false);
  return 0;
}

}  // namespace vk::reports
