/*
 * Draws the plan figure at the top of the plan-based report pages. FigureGeometryOf fits the used
 * grid range into a square frame and fixes the metres-to-device mapping and label size. FigureView
 * passes that geometry to the sheet painters as a SheetView. DrawPlanFigure uses Figure to print
 * the scale, the frame, the grid names and the dimension chains, then runs the layer painters its
 * kind selects. Figure computes the same geometry itself, so its labels and the painted layers
 * share one mapping. The clip to the frame covers the grid and the painters, and is cleared before
 * the foundation legend beside the frame.
 */
#include "reports/figure/plan_figure.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "elements/centre_marks.h"
#include "elements/hashira.h"
#include "elements/kabe.h"
#include "elements/kiso.h"
#include "elements/moji.h"
#include "elements/sen.h"
#include "elements/yuka.h"
#include "elements/yukashiyou.h"
#include "model/colors.h"
#include "platform/number_text.h"
#include "reports/page_model.h"
#include "reports/report_rows.h"

namespace vk::reports {
namespace {

using platform::BrushStyle;
using platform::Canvas;
using platform::PenMode;
using platform::PenStyle;

constexpr platform::Color kSilver = 0xC0C0C0;

// Truncates through SheetView::Trunc, so this figure rounds coordinates the same way the sheet
// painters do.
int T(double v) { return SheetView::Trunc(v); }

// Pulls an index into 0..count-1, so for example -3 becomes 0.
int Clamped(int i, int count) { return std::clamp(i, 0, count - 1); }

// The grid range every plan and storey uses, kept inside the grid.
struct Range {
  int x0, x1, y0, y1;
};
// ToorishinnRange holds x0, x1, y0, y1 in that order, each clamped to its own direction's count.
Range UsedRange(const Document& d) {
  const int* r = d.grid.ToorishinnRange;
  return {Clamped(r[0], ToorishinnCountX), Clamped(r[1], ToorishinnCountX),
          Clamped(r[2], ToorishinnCountY), Clamped(r[3], ToorishinnCountY)};
}

class Figure {
 public:
  Figure(Canvas& c, const Document& d, PlanFigureKind kind, double scale)
      : c_(c), d_(d), kind_(kind), scale_(scale), g_(FigureGeometryOf(d, kind, scale)),
        r_(UsedRange(d)) {
    font_.face = platform::kGothic;
    font_.color = platform::kBlack;
    SetFont(3 * scale, 1.5 * scale, 0);
  }

  // U is the frame size over 150 and places everything around the frame; L only sizes labels.
  double U() const { return g_.unit; }
  // The labels' unit; where it is smaller than U the labels keep their
  // place at the figure's edge (positions stay in U, sizes follow L).
  double L() const { return g_.labelUnit; }
  double M() const { return g_.margin; }
  // Stays untruncated so callers can add offsets in device units before T.
  double PageX(double metres) const { return (metres - g_.originX) * g_.c; }
  double PageY(double metres) const { return (metres - g_.originY) * g_.c; }

  void SetFont(double height, double width, int escapement) {
    font_.height = T(height);
    font_.width = T(width);
    font_.escapement = escapement;
    c_.SetFont(font_);
  }
  void SetPen(platform::Color color, PenStyle style) {
    c_.SetPen({color, 1, style, PenMode::Copy});
  }

  void ScaleText(double fitRatio) {
    const double ratio = fitRatio > 0 ? fitRatio : 1.0;
    // The scale is device units per mm and c is device units per metre, so 1000·scale/c is the
    // paper's scale. For example, scale 10 and c 200 print 1/50, and a page shrunk to fitRatio 0.5
    // prints 1/100. A fitRatio that is not positive counts as 1.
    const std::string text = FormatC("SCALE = 1/%5.0f", 1000 * scale_ / (g_.c * ratio));
    const int w = c_.TextWidth(std::string_view(text));
    // Right-aligned to the frame's right edge and set 3.5 mm above the top margin.
    c_.TextOut(T(M() + g_.frame + 30 * U() - w), T(M() - 3.5 * scale_), std::string_view(text));
  }

  // The square of the frame, in device units.
  platform::Rect FrameRect() const {
    // Each side spans the frame size B plus 30 U from the margin, which leaves room for the grid
    // names and chains.
    const double far = M() + g_.frame + 30 * U();
    return {T(M()), T(M()), T(far), T(far)};
  }
  void Frame() {
    SetPen(kSilver, PenStyle::Solid);
    c_.SetBrush({platform::kWhite, BrushStyle::Clear});
    c_.Rectangle(FrameRect());
  }

  void GridX() {
    const Model& m = d_.model;
    const int base = d_.settings.ToorishinnNameBase;
    // With naming base 1 or 3 the X names start at X1, otherwise at X0; GridY uses bases 2 or 3
    // for Y.
    int counter = base == 1 || base == 3 ? 1 : 0;
    int prev = -1;
    for (int i = r_.x0; i <= r_.x1; ++i) {
      const int k = m.ToorishinnKindX[i];
      // A kind-2 line gets no line, name or chain stop, and prev stays where it was, so the chain
      // bridges across it.
      if (k == 2) continue;
      const double xr = PageX(m.ToorishinnX[i]);
      const int x = T(xr);
      SetPen(kSilver, k == 1 ? PenStyle::Dot : PenStyle::DashDot);
      c_.SetBrushColor(platform::kWhite);
      // The silver grid line runs from the y0 line down to 160 U. A black tick then crosses the
      // chain at 168 U and reaches the name circle at 172 U.
      c_.Line(x, T(PageY(m.ToorishinnY[r_.y0])), x, T(M() + 160 * U()));
      SetPen(platform::kBlack, PenStyle::Solid);
      c_.Line(x, T(M() + 160 * U()), x, T(M() + 172 * U()));
      if (k == 0) {
        const std::string name = FormatC("X%i", counter++);
        c_.SetBrushColor(platform::kWhite);
        // The circle is 7 L wide and 6 L tall, and stays centred in the band from 172 U to 178 U
        // whatever L is.
        c_.Ellipse(T(xr - 3.5 * L()), T(M() + 172 * U() + 3 * (U() - L())), T(xr + 3.5 * L()),
                   T(M() + 178 * U() - 3 * (U() - L())));
        SetFont(4 * L(), 1.5 * L(), 0);
        c_.TextOut(T(xr - c_.TextWidth(std::string_view(name)) / 2),
                   T(M() + 173 * U() + 2 * (U() - L())), std::string_view(name));
      }
      if (kind_ == pfPlan) {
        const double y = M() + 168 * U();
        Dot(xr, y);
        if (prev >= 0) {
          const double len = m.ToorishinnX[i] - m.ToorishinnX[prev];
          c_.Line(T(PageX(m.ToorishinnX[prev])), T(y), x, T(y));
          const std::string text = FormatC("%5.3f", len);
          c_.SetBrushColor(platform::kWhite);
          const double xm = PageX((m.ToorishinnX[i] + m.ToorishinnX[prev]) / 2);
          // Text lies flat when the gap on paper exceeds 8.9 L, and is otherwise turned 90°
          // (escapement 900). With c 20 and L 2, a gap of 0.91 m gives 18.2 and lies flat; a gap
          // of 0.455 m gives 9.1 and is turned.
          if (len * g_.c > 8.9 * L()) {
            SetFont(3 * L(), 1.5 * L(), 0);
            c_.TextOut(T(xm - c_.TextWidth(std::string_view(text)) / 2),
                       T(M() + 164.9 * U() + 3 * (U() - L())), std::string_view(text));
          } else {
            SetFont(3 * L(), 1.5 * L(), 900);
            c_.TextOut(T(xm - 1.5 * L()), T(M() + 167.5 * U()), std::string_view(text));
          }
        }
        prev = i;
      }
    }
  }

  void GridY() {
    const Model& m = d_.model;
    const int base = d_.settings.ToorishinnNameBase;
    int counter = base == 2 || base == 3 ? 1 : 0;
    int prev = -1;
    // Runs from y1 down to y0, so Y names count from the line of the highest index, and prev holds
    // the larger Y.
    for (int j = r_.y1; j >= r_.y0; --j) {
      const int k = m.ToorishinnKindY[j];
      if (k == 2) continue;
      const double yr = PageY(m.ToorishinnY[j]);
      const int y = T(yr);
      SetPen(kSilver, k == 1 ? PenStyle::Dot : PenStyle::DashDot);
      c_.SetBrushColor(platform::kWhite);
      // Each Y grid line runs from the x1 line left to 20 U, with its black tick from 8 U to 20 U.
      c_.Line(T(PageX(m.ToorishinnX[r_.x1])), y, T(M() + 20 * U()), y);
      SetPen(platform::kBlack, PenStyle::Solid);
      c_.Line(T(M() + 8 * U()), y, T(M() + 20 * U()), y);
      if (k == 0) {
        const std::string name = FormatC("Y%i", counter++);
        c_.SetBrushColor(platform::kWhite);
        c_.Ellipse(T(M() + 1 * U() + 3.5 * (U() - L())), T(yr - 3 * L()),
                   T(M() + 8 * U() - 3.5 * (U() - L())), T(yr + 3 * L()));
        SetFont(4 * L(), 1.5 * L(), 0);
        c_.TextOut(T(M() + 4.5 * U() - c_.TextWidth(std::string_view(name)) / 2), T(yr - 2 * L()),
                   std::string_view(name));
      }
      if (kind_ == pfPlan) {
        const double x = M() + 12 * U();
        Dot(x, yr);
        if (prev >= 0) {
          const double len = m.ToorishinnY[prev] - m.ToorishinnY[j];
          c_.Line(T(x), T(PageY(m.ToorishinnY[prev])), T(x), y);
          const std::string text = FormatC("%5.3f", len);
          c_.SetBrushColor(platform::kWhite);
          const double ym = PageY((m.ToorishinnY[j] + m.ToorishinnY[prev]) / 2);
          if (len * g_.c > 8.9 * L()) {
            SetFont(3 * L(), 1.5 * L(), 900);
            // Turned text runs upward from its start point, so starting at half its width below
            // the midpoint centres it on the gap.
            c_.TextOut(T(x - 3.5 * U() + 3 * (U() - L())),
                       T(ym + c_.TextWidth(std::string_view(text)) / 2), std::string_view(text));
          } else {
            SetFont(3 * L(), 1.5 * L(), 0);
            c_.TextOut(T(M() + 12.5 * U()), T(ym - 1.5 * L()), std::string_view(text));
          }
        }
        prev = j;
      }
    }
  }

 private:
  // A dot of the dimension chain: black, one unit across.
  void Dot(double x, double y) {
    c_.SetBrushColor(platform::kBlack);
    SetPen(platform::kBlack, PenStyle::Solid);
    c_.Ellipse(T(x - 0.5 * U()), T(y - 0.5 * U()), T(x + 0.5 * U() + 1), T(y + 0.5 * U() + 1));
  }

  Canvas& c_;
  const Document& d_;
  PlanFigureKind kind_;
  double scale_;
  FigureGeometry g_;
  Range r_;
  platform::Font font_;
};

// The six foundation keys right of the figure: under bearing walls, then
// entered one by one, each labelled with its class.
void KisoLegend(Canvas& c, double scale, double unitsPerMetre) {
  // Labels K1 to K3 serve twice through p % 3, once for the first three colours and once for the
  // last three.
  static const char* const kLabels[3] = {"K1", "K2", "K3"};
  platform::Font f;
  f.face = platform::kGothic;
  f.height = T(2.5 * scale);
  f.width = T(1.25 * scale);
  for (int p = 0; p < 6; ++p) {
    c.SetPen({KisoColors[p], 1, PenStyle::Solid, PenMode::Copy});
    c.SetBrush({KisoColors[p], BrushStyle::Solid});
    const double y = (5 * p + 101.5) * scale;
    // Each swatch is 10 mm long and 0.36 m tall at the figure's scale; the rows stand 5 mm apart.
    c.Rectangle(T(150 * scale), T(y - 0.18 * unitsPerMetre), T(160 * scale),
                T(y + 0.18 * unitsPerMetre));
    // The first three labels print on a clear background, the last three on SheetColors[0].
    if (p < 3)
      c.SetBrushStyle(BrushStyle::Clear);
    else
      c.SetBrush({SheetColors[0], BrushStyle::Solid});
    c.SetFont(f);
    c.TextOut(T(154 * scale), T((5 * p + 100.5) * scale), std::string_view(kLabels[p % 3]));
  }
}

bool Has(std::initializer_list<PlanFigureKind> kinds, PlanFigureKind k) {
  return std::find(kinds.begin(), kinds.end(), k) != kinds.end();
}

}  // namespace

double TypicalGridSpacing(const Model& m, int x0, int x1, int y0, int y1) {
  std::vector<double> gaps;
  auto collect = [&gaps](const double* at, const int32_t* kind, int from, int to) {
    int prev = -1;
    for (int i = from; i <= to; ++i) {
      if (kind[i] == 2) continue;
      // Gaps that are not positive, such as two lines at one position, are left out.
      if (prev >= 0 && at[i] - at[prev] > 0) gaps.push_back(at[i] - at[prev]);
      prev = i;
    }
  };
  collect(m.ToorishinnX, m.ToorishinnKindX, x0, x1);
  collect(m.ToorishinnY, m.ToorishinnKindY, y0, y1);
  if (gaps.empty()) return 0;
  // Takes the element at size/2, which is the upper middle for an even count. For example, gaps
  // 0.455, 0.91, 0.91, 1.82 give 0.91.
  std::nth_element(gaps.begin(), gaps.begin() + gaps.size() / 2, gaps.end());
  return gaps[gaps.size() / 2];
}

FigureGeometry FigureGeometryOf(const Document& d, PlanFigureKind kind, double scale) {
  FigureGeometry g;
  g.margin = 20 * scale;
  // The plan and pfUnused get a 150 mm frame and all other kinds 100 mm, so one unit is 1 mm or
  // 2/3 mm times the scale.
  g.frame = (kind == pfPlan || kind == pfUnused ? 150 : 100) * scale;
  g.unit = g.frame / 150;
  const Range r = UsedRange(d);
  const Model& m = d.model;
  // The larger of the two extents decides, so the whole range fits the square frame.
  const double span = std::max(m.ToorishinnX[r.x1] - m.ToorishinnX[r.x0],
                               m.ToorishinnY[r.y1] - m.ToorishinnY[r.y0]);
  // A span of 0 divides to infinity and so falls back to 1:50 as well.
  double c = span != 0 ? g.frame / span : std::numeric_limits<double>::infinity();
  // c is capped at 20 mm of paper per metre, i.e. 1:50. For example, a 150·scale frame over a 10 m
  // span gives 15·scale, which is kept. A negative c from a reversed range also falls back to
  // 1:50.
  if (20 * scale < c) c = 20 * scale;
  if (c < 0) c = 20 * scale;
  g.c = c;
  // This origin puts the x0 line at margin + 25 U and the y1 line at margin + 155 U.
  g.originX = m.ToorishinnX[r.x0] - (g.margin + 25 * g.unit) / c;
  g.originY = m.ToorishinnY[r.y1] - (g.margin + 155 * g.unit) / c;
  // Labels of the full size need a module of kLabelModule units between
  // neighbouring grid lines; below it they shrink with the module, down
  // to kLabelSmallest of the full size.
  constexpr double kLabelModule = 16.0, kLabelSmallest = 0.4;
  // The module is the typical spacing in units on paper. For example, 0.91 m with c = 10·scale and
  // unit = scale gives 9.1, so labelUnit is 0.569 U. No spacing, a module of 0 or NaN keeps the
  // full unit.
  const double module = TypicalGridSpacing(m, r.x0, r.x1, r.y0, r.y1) * c / g.unit;
  g.labelUnit = module >= kLabelModule || !(module > 0)
                    ? g.unit
                    : g.unit * std::max(kLabelSmallest, module / kLabelModule);
  return g;
}

SheetView FigureView(const Document& d, PlanFigureKind kind, int storey, double scale) {
  using V = SheetView;
  const FigureGeometry g = FigureGeometryOf(d, kind, scale);
  SheetView v = SheetViewOf(d);
  v.scale = g.c;
  // Negating the origin times c makes the painters' mapping agree with PageX and PageY up to
  // truncation.
  v.offsetX = SheetView::Trunc(-g.originX * g.c);
  v.offsetY = SheetView::Trunc(-g.originY * g.c);
  v.clip = {};
  v.plan = ShownPlan(d);
  v.storey = storey;
  // No input mode's marks on paper; what the figure prints while the main
  // window is in a mode follows the window's.
  v.inputMode = -1;
  v.windowMode = d.view.InputMode;
  // The snow case applies only when a snow load is set; otherwise case 0 is used.
  v.snowCase = d.settings.SnowLoad != 0 ? d.view.SnowCase : 0;
  v.unit = g.unit;
  v.sizes = FigureSizes(g.labelUnit, scale);
  // An area's label that its area cannot hold may stand beside it inside
  // the frame, above the X names and right of the Y names.
  v.labelBounds = {V::Trunc(g.margin + 20 * g.unit), V::Trunc(g.margin),
                   V::Trunc(g.margin + g.frame + 30 * g.unit), V::Trunc(g.margin + 160 * g.unit)};
  // The plan shows the areas as plain tints under the walls; the pages of
  // weights and quantities outline and number them.
  v.areaLabels = kind == pfPlan ? V::AreaLabels::None : V::AreaLabels::Numbered;
  if (kind == pfPlan) v.sizes.areaPenWidth = 1;
  v.quarterLinesAlways = kind == pfKaberyou;
  v.wallLabels = kind == pfGoushin ? V::WallLabels::Stiffness : V::WallLabels::Strength;
  v.columnLabels = kind == pfGoushin ? V::ColumnLabels::HardwareIfShown : V::ColumnLabels::Hardware;
  v.columnNumbers = kind == pfPlan;
  v.kisoLabels = kind == pfKiso ? V::KisoLabels::Classes : V::KisoLabels::None;
  v.kisoUnderWalls = true;
  v.kisoEntered = kind == pfKiso;
  v.kisoEnteredColour = 3;
  v.rigidityAlways = kind == pfGoushin;
  return v;
}

void DrawPlanFigure(platform::Canvas& canvas, const Document& doc, PlanFigureKind kind,
                    int storey, double scale, int page, double fitRatio) {
  Figure f(canvas, doc, kind, scale);
  f.SetPen(kSilver, PenStyle::Solid);
  canvas.SetBrush({platform::kWhite, BrushStyle::Clear});
  // The scale text is printed only on page 0.
  if (page == 0) f.ScaleText(fitRatio);
  f.Frame();
  // Nothing of the figure leaves its frame (a door swinging out of an
  // outer wall, a long label); the foundation keys beside it come after.
  canvas.SetClip(f.FrameRect());
  f.GridX();
  f.GridY();

  // For pfUnused or a storey out of range, only the frame, grid and names are drawn.
  if (kind != pfUnused && storey >= 0 && storey < StoreyCount) {
    const SheetView v = FigureView(doc, kind, storey, scale);
    if (Has({pfPlan, pfJushin, pfHitsuyou, pfKaberyou}, kind)) DrawYuka(doc, canvas, v);
    if (kind == pfYukatai) DrawYukaShiyouAreas(doc, canvas, v);
    // Foundations appear only under the ground storey.
    if (kind == pfKiso && storey == 0) DrawKiso(doc, canvas, v);
    if (Has({pfPlan, pfGoushin}, kind)) {
      if (storey == 0) DrawKiso(doc, canvas, v);
      DrawKabe(doc, canvas, v);
      DrawHashira(doc, canvas, v);
    }
    if (kind == pfPlan) {
      DrawMoji(doc, canvas, v);
      DrawSen(doc, canvas, v);
    }
    if (Has({pfPlan, pfJushin, pfGoushin}, kind)) DrawJushinGoushin(doc, canvas, v);
    // The legend sits at 150–160 mm, right of the 140 mm-wide frame, so the clip must end first.
    canvas.ClearClip();
    if (kind == pfKiso) KisoLegend(canvas, scale, v.scale);
  }
  // Clears the clip on the path where no painters ran as well.
  canvas.ClearClip();
  canvas.SetBrush({platform::kWhite, BrushStyle::Clear});
}

}  // namespace vk::reports
