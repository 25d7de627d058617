#include "reports/jikugumi.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calc/joint_class.h"
#include "model/colors.h"
#include "model/text.h"
#include "reports/figure/plan_figure.h"
#include "reports/report_format.h"
#include "reports/report_rows.h"

namespace vk::reports {

namespace {

using platform::BrushStyle;
using platform::Canvas;
using platform::ColorRgb;
using platform::kBlack;
using platform::kWhite;
using platform::PenMode;
using platform::PenStyle;

int Trunc(double v) { return DeviceUnits(v, 1.0); }

void SetPen(Canvas& c, int color, int width) {
  c.SetPen({color, width, PenStyle::Solid, PenMode::Copy});
}

int ClampIndex(int i, int count) { return MinInt(MaxInt(i, 0), count - 1); }

// The layout of one call: the drawing scale and the positions along the
// elevations.
class Elevations {
 public:
  explicit Elevations(ReportPages& pages) : pages_(pages), d_(pages.doc()), scale_(pages.scale()) {
    p_ = ShownPlan(d_);
    top_ = TopStoreyOf(d_, p_);
    const int32_t* range = d_.grid.ToorishinnRangeKabe;
    firstX_ = ClampIndex(range[0], ToorishinnCountX);
    lastX_ = ClampIndex(range[1], ToorishinnCountX);
    firstY_ = ClampIndex(range[2], ToorishinnCountY);
    lastY_ = ClampIndex(range[3], ToorishinnCountY);
    const double* gx = d_.model.ToorishinnX;
    const double* gy = d_.model.ToorishinnY;
    const double spanX = gx[lastX_] - gx[firstX_], spanY = gy[lastY_] - gy[firstY_];
    const double span = spanX < spanY ? spanY : spanX;
    f_ = 75 * scale_ / span;
    // Never larger than 1:50; an empty wall range (no span, or an
    // inverted one) draws at that scale too.
    if (!(f_ <= 20 * scale_) || f_ < 0) f_ = 20 * scale_;
    xOrigin_ = gx[firstX_] - 10 * scale_ / f_;
    yOrigin_ = gy[lastY_] + 10 * scale_ / f_;
    // The class symbols are about 3.5 mm wide: where the grid's usual
    // spacing on the drawing is narrower (a long house) they shrink with
    // it, to half their size at most, so neighbouring columns' symbols
    // stay apart.
    const double spacing = TypicalGridSpacing(d_.model, firstX_, lastX_, firstY_, lastY_);
    if (spacing > 0) {
      const double module = spacing * f_ / scale_;
      if (module < 3.5) symbolScale_ = std::max(0.5, module / 3.5);
    }
    h_ = pages.Mm((top_ + 1) * 13.0);
    snow_ = JointClassesUseSnow(d_);
  }

  int Run() {
    if (Pass(true)) return pages_.Result();
    if (Pass(false)) return pages_.Result();
    return pages_.Result();
  }

 private:
  // Horizontal position of grid index g.
  int Hx(int g) const {
    return alongY_ ? Trunc((d_.model.ToorishinnX[g] - xOrigin_) * f_ + x0_)
                   : Trunc((yOrigin_ - d_.model.ToorishinnY[g]) * f_ + x0_);
  }
  int At(int base, double mm) const { return Trunc(base + mm * scale_); }
  Canvas& C() { return pages_.canvas(); }
  void Font(double h, double w, int weight, int escapement = 0) {
    platform::Font f = ReportFont(platform::kGothic, h, w, weight, scale_);
    f.escapement = escapement;
    C().SetFont(f);
  }

  // The grid indices along the elevation, in drawing order.
  std::vector<int> Ruler() const {
    std::vector<int> g;
    if (alongY_)
      for (int i = firstX_; i <= lastX_; ++i) g.push_back(i);
    else
      for (int i = lastY_; i >= firstY_; --i) g.push_back(i);
    return g;
  }

  // One pass; true when the page function must return at once.
  bool Pass(bool alongY) {
    alongY_ = alongY;
    Canvas& c = pages_.StartPage();
    const std::u16string_view dir = alongY ? u"Ｙ" : u"Ｘ";
    pages_.SelectFont(platform::kGothic, 5, 2.5, 800);
    c.SetBrushStyle(BrushStyle::Clear);
    TextOutMm(c, scale_, 20, 10,
              FormatW(d_.settings.HikinukiMethod == 1 ? "%s柱変換Ｎ値軸組図（%s通り）"
                                                      : "%s柱Ｎ値軸組図（%s通り）",
                      {PlanPrefix(p_), dir}));
    pages_.SelectFont(platform::kGothic, 3, 1.2, 400);
    TextOutMm(c, scale_, 120, 10, u"（上段）：柱接合部の必要耐力　告示表３の記号で表示");
    TextOutMm(c, scale_, 120, 15, u"（下段）：柱接合部の許容耐力");
    // The scale stands beside the shorter second legend line: at the
    // first line's height it would be drawn over the long first one.
    if (pages_.Printing()) {
      pages_.SelectFont(platform::kGothic, 3, 1.5, 400);
      TextOutMm(c, scale_, 160, 15,
                FormatW("SCALE = 1/%5.0f", {scale_ / f_ * 1000 / pages_.FitRatio()}));
    }

    const int count = MinInt(
        MaxInt(alongY ? d_.results.ToorishinnUsedCountY[p_] : d_.results.ToorishinnUsedCountX[p_],
               0),
        200);
    const int32_t* used =
        alongY ? d_.results.ToorishinnUsedListY[p_] : d_.results.ToorishinnUsedListX[p_];
    int y = pages_.RowStart(20);
    for (int i = 0; i < count; ++i) {
      const int line = used[alongY ? count - 1 - i : i];
      x0_ = pages_.Mm(i % 2 == 0 ? 20 : 110);
      if (y > 235 * scale_) {
        if (pages_.FinishPage(true)) return true;
        pages_.StartPage();
        y = pages_.RowStart(20);
      }
      if (line >= 0 && line < (alongY ? ToorishinnCountY : ToorishinnCountX)) One(line, y);
      if (i % 2 == 1) y = Trunc(y + h_ + 25 * scale_);
    }
    return pages_.FinishPage(alongY);
  }

  void One(int line, int y) {
    Canvas& c = C();
    const int g0 = y + h_;
    SetPen(c, ColorRgb(192, 192, 192), 1);
    c.SetBrush({kWhite, BrushStyle::Clear});
    c.Rectangle(x0_, At(y, 5), Trunc(x0_ + 90 * scale_), At(y + h_, 30));

    Font(3, 1.5, 400);
    c.TextOut(Trunc(x0_ + 40 * scale_), At(g0, 25),
              FormatW("%s 通り", {alongY_ ? GridNameY(d_, line) : GridNameX(d_, line)}));

    DrawRuler(g0);
    for (int s = 0; s <= top_; ++s) {
      const int bandTop = At(g0, -3 - 13.0 * s), bandBottom = At(g0, 10 - 13.0 * s);
      DrawWalls(line, s, bandTop, bandBottom);
      DrawColumns(line, s, g0, bandTop, bandBottom, false);
    }
    // The class symbols last, over the ruler, the walls and the columns
    // and beams of every storey, so that on a dense grid they stay legible.
    for (int s = 0; s <= top_; ++s) DrawColumns(line, s, g0, 0, 0, true);
  }

  // The ruler in two passes: first the ticks, bubbles, dots and dimension
  // lines, then the names and spacings, so that on a dense grid no later
  // bubble covers an earlier name.
  void DrawRuler(int g0) {
    Canvas& c = C();
    const std::vector<int> ruler = Ruler();
    const int32_t* kinds = alongY_ ? d_.model.ToorishinnKindX : d_.model.ToorishinnKindY;
    const double* pos = alongY_ ? d_.model.ToorishinnX : d_.model.ToorishinnY;
    for (const bool texts : {false, true}) {
      int prev = -1;
      for (int g : ruler) {
        if (kinds[g] == 2) continue;
        const int hx = Hx(g);
        if (!texts) {
          SetPen(c, kBlack, 1);
          c.Line(hx, At(g0, 10), hx, At(g0, 18));
        }
        if (kinds[g] == 0 && !texts) {
          c.SetBrush({kWhite, BrushStyle::Solid});
          c.Ellipse(Trunc(hx - 2 * scale_), At(g0, 18), Trunc(hx + 2 * scale_), At(g0, 21));
        } else if (kinds[g] == 0) {
          Font(1.5, 0.7, 400);
          c.SetBrushStyle(BrushStyle::Clear);
          const std::u16string_view name = alongY_ ? GridNameX(d_, g) : GridNameY(d_, g);
          c.TextOut(hx - c.TextWidth(name) / 2, At(g0, 18.7), name);
        }
        if (!texts) {
          c.SetBrush({kBlack, BrushStyle::Solid});
          c.Ellipse(Trunc(hx - 0.25 * scale_), At(g0, 13.75), Trunc(hx + 0.25 * scale_) + 1,
                    At(g0, 14.25) + 1);
        }
        if (prev >= 0 && !texts) {
          SetPen(c, kBlack, 1);
          c.Line(Hx(prev), At(g0, 14), hx, At(g0, 14));
          SetPen(c, kBlack, 5);
          c.Line(Hx(ruler.front()), At(g0, 10), Hx(ruler.back()), At(g0, 10));
        } else if (prev >= 0) {
          const int hp = Hx(prev);
          const std::u16string spacing = FormatW("%5.3f", {std::fabs(pos[g] - pos[prev])});
          const int mid = (hp + hx) / 2;
          c.SetBrush({kWhite, BrushStyle::Solid});
          if (std::abs(hx - hp) > 3.5 * scale_) {
            Font(1.5, 0.5, 400);
            c.TextOut(mid - c.TextWidth(spacing) / 2, At(g0, 12.4), spacing);
          } else {
            Font(1.5, 0.5, 400, 900);
            c.TextOut(Trunc(mid - 0.75 * scale_), At(g0, 13.5), spacing);
          }
        }
        prev = g;
      }
    }
  }

  void DrawWalls(int line, int s, int bandTop, int bandBottom) {
    Canvas& c = C();
    const int n = MinInt(MaxInt(d_.model.Kabe.Count(p_, s), 0), KabeMax);
    const KabeRec* walls = d_.model.Kabe.Row(p_, s);
    const int gridCount = alongY_ ? ToorishinnCountX : ToorishinnCountY;
    std::vector<int> on;
    for (int w = 0; w < n; ++w) {
      const KabeRec& k = walls[w];
      const bool onLine = alongY_ ? (k.y1 == line && k.y2 == line) : (k.x1 == line && k.x2 == line);
      const int a = alongY_ ? k.x1 : k.y1, b = alongY_ ? k.x2 : k.y2;
      if (onLine && a >= 0 && a < gridCount && b >= 0 && b < gridCount) on.push_back(w);
    }
    // In the order of their start along the elevation.
    std::stable_sort(on.begin(), on.end(), [&](int a, int b) {
      const int sa = alongY_ ? walls[a].x1 : -walls[a].y1;
      const int sb = alongY_ ? walls[b].x1 : -walls[b].y1;
      return sa < sb;
    });
    for (int w : on) {
      const KabeRec& k = walls[w];
      double v;
      if (snow_) {
        const double* sp = d_.results.KabePropSnow[p_][s][w][0];
        v = std::max(sp[KabePropSnowField::TairyokuSnowX], sp[KabePropSnowField::TairyokuSnowY]);
      } else {
        const KabePropRec& kp = d_.results.KabeProp[p_][s][w][0];
        v = std::max(kp.TairyokuX, kp.TairyokuY);
      }
      const int start = Hx(alongY_ ? k.x1 : k.y1), end = Hx(alongY_ ? k.x2 : k.y2);
      SetPen(c, kBlack, 1);
      // The strength band is clamped: a negative or broken value is band 0.
      c.SetBrush({v == 0 ? ColorRgb(230, 230, 230) : TakaiKabeColors[TakaiKabeColorIndex(v)],
                  BrushStyle::Solid});
      c.Rectangle(start, bandTop, end, bandBottom);
      if (k.braceKind >= 2 && k.braceKind <= 8) {
        SetPen(c, SujiColorOf(k.braceKind, k.braceEnd), 4);
        c.Line(end, bandTop, start, bandBottom);
        if (k.braceCross != 0) c.Line(start, bandTop, end, bandBottom);
      }
    }
  }

  // The column lines and beams of storey s on the line, or (`symbols`)
  // the class symbols of its columns alone.
  void DrawColumns(int line, int s, int g0, int bandTop, int bandBottom, bool symbols) {
    Canvas& c = C();
    const int n = MinInt(MaxInt(d_.model.Hashira.Count(p_, s), 0), HashiraMax);
    const HashiraRec* cols = d_.model.Hashira.Row(p_, s);
    int first = -1, last = -1, positions = 0;
    for (int g : Ruler()) {
      bool here = false;
      for (int h = 0; h < n; ++h) {
        const HashiraRec& col = cols[h];
        if (!(alongY_ ? (col.y == line && col.x == g) : (col.x == line && col.y == g))) continue;
        here = true;
        const ColumnJointValues v = ColumnJointValuesOf(d_, p_, s, h, snow_);
        const int need = ElevationRequiredClass(d_, v, alongY_);
        const int fitted = JointClassOfForce(v.Ta);
        const int hx = Hx(g);
        if (!symbols) {
          SetPen(c, RatioColorScale[ElevationPenIndex(need)], 5);
          c.Line(hx, bandTop, hx, bandBottom);
          continue;
        }
        Font(1.5 * symbolScale_, 0.75 * symbolScale_, 600);
        c.SetBrushStyle(BrushStyle::Clear);
        c.TextOut(hx, At(g0, 3 - 13.0 * s), JointClassSymbols[need]);
        c.SetFontColor(need > fitted ? ColorRgb(255, 0, 0) : kBlack);
        c.TextOut(hx, At(g0, 6 - 13.0 * s), JointClassSymbols[fitted]);
        c.SetFontColor(kBlack);
      }
      if (here) {
        if (first < 0) first = g;
        last = g;
        ++positions;
      }
    }
    if (positions >= 2 && !symbols) {
      SetPen(c, kBlack, 5);
      c.Line(Hx(first), bandTop, Hx(last), bandTop);
      c.Line(Hx(first), bandBottom, Hx(last), bandBottom);
    }
  }

  ReportPages& pages_;
  const Document& d_;
  double scale_;
  int p_ = 0, top_ = 0;
  int firstX_ = 0, lastX_ = 0, firstY_ = 0, lastY_ = 0;
  double f_ = 0, xOrigin_ = 0, yOrigin_ = 0;
  double symbolScale_ = 1;
  int h_ = 0;
  bool snow_ = false;
  bool alongY_ = true;
  int x0_ = 0;
};

}  // namespace

int RenderReportJikugumi(ReportPages& pages) { return Elevations(pages).Run(); }

}  // namespace vk::reports
