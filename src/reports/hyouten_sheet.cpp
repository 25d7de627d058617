#include "reports/hyouten_sheet.h"

#include <cmath>
#include <functional>
#include <string>

#include "reports/report_format.h"
#include "reports/score_values.h"

namespace vk::reports {

namespace {

constexpr platform::Color kBlue = 0xFF0000;
constexpr platform::Color kMaroon = 0x000080;

// A value of the column of storey s in X (`y` false) or in Y.
using ColumnValue = std::function<double(int s, bool y)>;

// The continuation formats of a row: further X storeys, the first Y storey,
// further Y storeys.
struct Continuation {
  const char* furtherX;
  const char* firstY;
  const char* furtherY;
};
constexpr Continuation kDecimal = {" %10.3f", "  %10.3f", " %10.3f"};
constexpr Continuation kDrift = {"     1/%4.0f", "      1/%4.0f", "     1/%4.0f"};
constexpr Continuation kRs = {"       %4.0f", "        %4.0f", "       %4.0f"};

class SheetWriter {
 public:
  SheetWriter(ReportPages& pages, bool snow, int top)
      : pages_(pages),
        snow_(snow),
        top_(top),
        pitch_(pages.Mm(snow ? 4.0 : 7.0)),
        y_(pages.Mm(15.0)) {}

  void TableFont() { pages_.SelectFont(platform::kGothic, snow_ ? 3.0 : 4.0, 2.0, 400); }
  void TitleFont() { pages_.SelectFont(platform::kGothic, 5.0, 2.5, 800); }

  // Cursor advances: one pitch, n pitches, one and a half, ten millimetres.
  void P(int n = 1) { y_ += n * pitch_; }
  void P15() { y_ = Trunc(y_ + 1.5 * pitch_); }
  void Mm10() { y_ = Trunc(y_ + 10.0 * pages_.scale()); }

  int Y() const { return y_; }
  int Pitch() const { return pitch_; }
  // Starts a new page, the cursor back at the top, when `height` more
  // device units of lines from the cursor would reach past the page end.
  void KeepTogether(int height) { pages_.KeepOnPage(y_, height / pages_.scale(), 15.0); }

  // A line at the cursor; one that would reach past the page end goes on a
  // new page. (Once the preview has its page, drawing goes nowhere.)
  void Text(const std::u16string& text, platform::Color color = platform::kBlack) {
    pages_.KeepOnPage(y_, pages_.canvas().font().height / pages_.scale(), 15.0);
    pages_.canvas().SetFontColor(color);
    pages_.canvas().TextOut(pages_.Mm(20.0), y_, text);
  }

  // The two header lines over the value columns.
  void Header() {
    P15();
    std::u16string line = u"方向                     Ｘ";
    for (int s = 1; s <= top_; ++s) line += u"           ";
    line += u"          Ｙ";
    Text(line);
    P();
    static const char16_t* const kStorey[3] = {u"１階", u"２階", u"３階"};
    line = std::u16string(u"階                      ") + kStorey[0];
    for (int s = 1; s <= top_; ++s) line += std::u16string(u"       ") + kStorey[s];
    line += std::u16string(u"        ") + kStorey[0];
    for (int s = 1; s <= top_; ++s) line += std::u16string(u"       ") + kStorey[s];
    Text(line);
  }

  // A row of one value per storey and direction.
  void Row(const char* label, const ColumnValue& v, platform::Color color = platform::kBlack,
           const Continuation& more = kDecimal) {
    std::u16string line = FormatW(label, {v(0, false)});
    for (int s = 1; s <= top_; ++s) line += FormatW(more.furtherX, {v(s, false)});
    line += FormatW(more.firstY, {v(0, true)});
    for (int s = 1; s <= top_; ++s) line += FormatW(more.furtherY, {v(s, true)});
    Text(line, color);
  }

 private:
  static int Trunc(double v) { return static_cast<int>(std::trunc(v)); }

  ReportPages& pages_;
  bool snow_;
  int top_;
  int pitch_;
  int y_;
};

// One pass of the sheet, without snow or with it: the label of each row
// and the columns of its values.
struct Pass {
  const Settings& st;
  const Results& r;
  int p;
  int top;
  bool sn;
  bool ippan;
  double dK;
  // The variant the pass shows and the storey case its values take: the
  // governing one when the brace directions are told apart, so that the
  // sheet's overall score is the one the summary prints.
  int v;
  int c;

  // Picks the label of the pass.
  const char* L(const char* normal, const char* withSnow) const { return sn ? withSnow : normal; }
  double Qr(int s) const {
    return sn ? r.HitsuyouTairyokuSnow[0][p][s] : r.HitsuyouTairyoku[0][p][s];
  }
  ColumnValue PerCase(const double (&x)[PlanCount][StoreyCount][5],
                      const double (&y)[PlanCount][StoreyCount][5],
                      const double (&xs)[PlanCount][StoreyCount][5],
                      const double (&ys)[PlanCount][StoreyCount][5]) const {
    return ColumnValue([px = &x, py = &y, pxs = &xs, pys = &ys, p = p, sn = sn, c = c](int s,
                                                                                     bool dirY) {
      return dirY ? (*(sn ? pys : py))[p][s][c] : (*(sn ? pxs : px))[p][s][c];
    });
  }
  ColumnValue PerVariant(const double (&x)[PlanCount][StoreyCount][VariantCount],
                         const double (&y)[PlanCount][StoreyCount][VariantCount],
                         const double (&xs)[PlanCount][StoreyCount][VariantCount],
                         const double (&ys)[PlanCount][StoreyCount][VariantCount]) const {
    return ColumnValue([px = &x, py = &y, pxs = &xs, pys = &ys, p = p, sn = sn, v = v](int s,
                                                                                     bool dirY) {
      return dirY ? (*(sn ? pys : py))[p][s][v] : (*(sn ? pxs : px))[p][s][v];
    });
  }
};

// The columns more than one block shows.
struct PassColumns {
  ColumnValue qrBoth, fs, fe, qu;
};

// The reduction by the rigidity ratio, down to its factor Fsr.
void DrawRigidity(SheetWriter& w, const Pass& ps, const PassColumns& col) {
  const Results& r = ps.r;
  const int p = ps.p;
  const int top = ps.top;
  const bool sn = ps.sn;
  auto L = [&ps](const char* normal, const char* withSnow) { return ps.L(normal, withSnow); };
  auto perCase = [&ps](const auto&... a) { return ps.PerCase(a...); };
  auto perVariant = [&ps](const auto&... a) { return ps.PerVariant(a...); };
  w.Text(u"[ 剛性率による低減係数 ]", kBlue);
  w.Header();
  w.P();
  w.Row(L("必要耐力           %10.3f", "必要耐力(積雪時)   %10.3f"), col.qrBoth);
  w.P();
  w.Row(L("剛性    \u3000\u3000       %10.3f", "剛性(積雪時)       %10.3f"),
        perCase(r.GouseiSumX, r.GouseiSumY, r.GouseiSumSnowX, r.GouseiSumSnowY));
  const ColumnValue rs = perCase(r.InvDriftX, r.InvDriftY, r.InvDriftSnowX, r.InvDriftSnowY);
  w.P();
  w.Row(L("層間変形角             1/%4.0f", "層間変形角(積雪時)     1/%4.0f"), rs,
        platform::kBlack, kDrift);
  w.P();
  w.Row(L("rs    \u3000\u3000\u3000\u3000          %4.0f", "rs(積雪時)  \u3000          %4.0f"),
        rs, platform::kBlack, kRs);
  w.P();
  if (top >= 1) {
    const double avgX = sn ? r.InvDriftAvgSnowX[p][ps.v] : r.InvDriftAvgX[p][ps.v];
    const double avgY = sn ? r.InvDriftAvgSnowY[p][ps.v] : r.InvDriftAvgY[p][ps.v];
    std::u16string line = top == 1 ? FormatW(L("rsの平均                     %4.0f",
                                               "rsの平均(積雪時)             %4.0f"),
                                             {avgX})
                                   : FormatW(L("rsの平均                           %4.0f",
                                               "rsの平均(積雪時)                   %4.0f"),
                                             {avgX});
    for (int s = 1; s <= top; ++s) line += u"           ";
    line += FormatW("        %4.0f", {avgY});
    w.Text(line);
  }
  w.P();
  w.Row(L("剛性率(Rs)    \u3000   %10.3f", "剛性率(Rs)(積雪時) %10.3f"),
        perVariant(r.GouseiRitsuX, r.GouseiRitsuY, r.GouseiRitsuSnowX, r.GouseiRitsuSnowY));
  w.P15();
  w.Row(L("低減係数(Fsr)    \u3000%10.3f", "低減係数(Fsr)(積雪時)%8.3f"), col.fs, kBlue);
  w.P15();
}

// The reduction by eccentricity and floor, or by the layout.
void DrawBalance(SheetWriter& w, const Pass& ps, const PassColumns& col) {
  const Settings& st = ps.st;
  const Results& r = ps.r;
  const int p = ps.p;
  const bool ippan = ps.ippan;
  auto L = [&ps](const char* normal, const char* withSnow) { return ps.L(normal, withSnow); };
  auto perCase = [&ps](const auto&... a) { return ps.PerCase(a...); };
  if (!ippan) {
    w.Text(u"[ 偏心率と床仕様による低減係数 ]", kMaroon);
    w.Header();
  } else {
    w.Text(u"[ 配置などによる低減係数 ]");
    w.Header();
  }
  if (!ippan || st.BalanceMode == 0) {
    w.P();
    w.Row(L("偏心率(Re)         %10.3f", "偏心率(Re)(積雪時) %10.3f"),
          perCase(r.HenshinRitsuX, r.HenshinRitsuY, r.HenshinRitsuSnowX, r.HenshinRitsuSnowY));
  }
  w.P();
  w.Row("平均床倍率         %10.3f", [&](int s, bool) { return r.YukaBairitsuAvg[p][s]; });
  w.P();
  if (!ippan)
    w.Row(L("低減係数(Fe) \u3000\u3000\u3000%10.3f", "低減係数(Fe)(積雪時)%9.3f"), col.fe, kMaroon);
  else
    w.Row(L("低減係数Ｅ         %10.3f", "低減係数Ｅ(積雪時) %10.3f"), col.fe);
}

// The scores per storey and direction, from the required and held strength.
void DrawScores(SheetWriter& w, const Pass& ps, const PassColumns& col) {
  const Settings& st = ps.st;
  const Results& r = ps.r;
  const int p = ps.p;
  const bool ippan = ps.ippan;
  const double dK = ps.dK;
  auto L = [&ps](const char* normal, const char* withSnow) { return ps.L(normal, withSnow); };
  auto qr = [&ps](int s) { return ps.Qr(s); };
  auto perVariant = [&ps](const auto&... a) { return ps.PerVariant(a...); };
  w.P15();
  w.Text(u"[ 上部構造評点 ]");
  w.Header();
  w.P();
  w.Row(L("必要耐力(kN)       %10.3f", "必要耐力(kN)(積雪時)%9.3f"), col.qrBoth);
  w.P();
  w.Row(L("壁の耐力           %10.3f", "壁の耐力(積雪時)   %10.3f"), col.qu);
  const ColumnValue kaikou = [&](int s, bool dirY) {
    return qr(s) * (dirY ? r.KaikouFactorY : r.KaikouFactorX)[p][s];
  };
  if (!ippan) {
    w.P();
    w.Row(L("低減係数(Fsr)    \u3000%10.3f", "低減係数(Fsr)(積雪時)%8.3f"), col.fs, kBlue);
    w.P();
    w.Row(L("低減係数(Fe) \u3000\u3000\u3000%10.3f", "低減係数(Fe)(積雪時)%9.3f"), col.fe, kMaroon);
  } else {
    if (st.Kouhou == 0 && st.KaikouMode == 1) {
      w.P();
      w.Row("無開口壁率による耐力%9.3f", kaikou);
    }
    w.P();
    w.Row(L("強さ\u3000\u3000           %10.3f", "強さ(積雪時)       %10.3f"),
          [&](int s, bool dirY) { return kaikou(s, dirY) + col.qu(s, dirY); });
    w.P();
    w.Row(L("低減係数Ｅ         %10.3f", "低減係数Ｅ(積雪時) %10.3f"), col.fe);
    w.P();
    w.Row("劣化度\u3000\u3000         %10.3f", [&](int, bool) { return dK; });
  }
  w.P();
  w.Row(L("保有する耐力       %10.3f", "保有する耐力(積雪時)%9.3f"),
        perVariant(r.HoyuTairyokuX, r.HoyuTairyokuY, r.HoyuTairyokuSnowX, r.HoyuTairyokuSnowY));
  const ColumnValue score = perVariant(r.HyoutenX, r.HyoutenY, r.HyoutenSnowX, r.HyoutenSnowY);
  w.P15();
  w.Row(L("評点               %10.3f", "評点(積雪時)       %10.3f"),
        [&](int s, bool dirY) { return CutScore3(score(s, dirY)); });
}

// The score of the pass; after the snow pass, the one that governs. When
// the brace directions are told apart the overall line names the
// combination of directions the pass shows.
void DrawGoverning(SheetWriter& w, const Pass& ps, int normalVariant) {
  const Results& r = ps.r;
  const int p = ps.p;
  const bool sn = ps.sn;
  auto L = [&ps](const char* normal, const char* withSnow) { return ps.L(normal, withSnow); };
  w.P15();
  std::u16string line = FormatW(L("上部構造評点       %10.3f ＝ 各階各方向評点の最小値",
                                  "上部構造評点(積雪時)%9.3f ＝ 各階各方向評点の最小値"),
                                {CutScore3(sn ? r.HyoutenSnow[p][ps.v] : r.Hyouten[p][ps.v])});
  if (ps.st.SujikaiDirMode == 1) line += FormatW("（筋かい方向の組合せ%3i）", {ps.v});
  w.Text(line);
  if (sn) {
    const double normal = r.Hyouten[p][normalVariant], withSnow = r.HyoutenSnow[p][ps.v];
    const double m = normal > withSnow ? withSnow : normal;
    w.P(2);
    w.Text(FormatW("当該建物の耐震診断評点%7.3f %s",
                   {CutScore3(m), normal <= withSnow ? u"＜－－ 雪なし時の上部構造評点"
                                                     : u"＜－－ 積雪時の上部構造評点"}));
  }
}

}  // namespace

int RenderReportHyouten(ReportPages& pages) {
  const Document& d = pages.doc();
  const Settings& st = d.settings;
  const int p = ReportPlan(d);
  const int top = ReportTop(d, p);
  const bool snow = st.SnowLoad != 0.0;
  const bool ippan = st.ShindanHou == 2;
  const double dK = PlanRekkaFactor(st, p);

  platform::Canvas& c = pages.StartPage();
  SheetWriter w(pages, snow, top);
  w.TitleFont();
  TextOutMm(c, pages.scale(), 10, 10, FormatW("%s低減係数･上部構造評点", {PlanPrefix(p)}));

  // The variants that govern without and with snow (0 unless the brace
  // directions are told apart).
  const HyoutenWorstRec& hw = d.results.HyoutenWorst;
  auto variant = [](int v) { return v < 0 || v >= VariantCount ? 0 : v; };
  const int governing[2] = {variant(hw.Overall[p]), variant(hw.SnowOverall[p])};

  const int passTop = w.Y();
  for (int pass = 0; pass < (snow ? 2 : 1); ++pass) {
    const bool sn = pass == 1;
    // The snow pass is as tall as the first and ends with the governing
    // line: where it would not fit below the first it takes a page of its
    // own.
    if (sn) w.KeepTogether((w.Y() - passTop) + 2 * w.Pitch() + pages.Mm(3));
    const int v = governing[pass];
    const Pass ps{st, d.results, p, top, sn, ippan, dK, v, VariantCaseList[v]};
    const Results& r = ps.r;
    const PassColumns col{
        [&ps](int s, bool) { return ps.Qr(s); },
        ps.PerVariant(r.FsFactorX, r.FsFactorY, r.FsFactorSnowX, r.FsFactorSnowY),
        ps.PerVariant(r.HaichiFactorX, r.HaichiFactorY, r.HaichiFactorSnowX, r.HaichiFactorSnowY),
        ps.PerCase(r.TairyokuSumX, r.TairyokuSumY, r.TairyokuSumSnowX, r.TairyokuSumSnowY)};

    if (snow) {
      w.Mm10();
      w.TitleFont();
      w.Text(sn ? u"積雪時" : u"雪なし時");
    }
    w.TableFont();
    w.P(2);
    if (!ippan) DrawRigidity(w, ps, col);
    DrawBalance(w, ps, col);
    DrawScores(w, ps, col);
    DrawGoverning(w, ps, governing[0]);
  }
  if (pages.FinishPage(false)) return pages.Result();
  return 0;
}

}  // namespace vk::reports
