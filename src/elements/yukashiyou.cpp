/*
 * Stores and draws the roof and floor spec areas and the check results shown around the plan.
 * PlaceYukaShiyouRect and PlaceYukaShiyouTri toggle an area on the input plan and storey: picking
 * an existing one erases it, and otherwise a new one takes the palette's spec and hiuchi code.
 * DrawYukaShiyou draws the areas in input mode 4, and in modes 2 and 4 it draws headings and
 * coloured bars in bands below and left of the plan from the document's axis results.
 * TDyukashiyouDlg is the palette; its lists are refilled from the name tables on each show, and
 * its choices go straight into the document's view settings.
 */
#include "elements/yukashiyou.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

#include "elements/area_labels.h"
#include "elements/element_input.h"
#include "elements/segment_band.h"
#include "model/colors.h"
#include "model/limits.h"
#include "model/text.h"
#include "platform/number_text.h"
#include "platform/qt_canvas.h"

namespace vk {

namespace {

// Every place routine checks its corners with this before it indexes the grid positions.
bool OnGridNode(int x, int y) {
  return x >= 0 && x < ToorishinnCountX && y >= 0 && y < ToorishinnCountY;
}

int PaletteCode(const Document& d) {
  // Both palette indices are clamped to their tables, so a stale view value still yields a code;
  // drawing reads a code back as code % 32 for the spec and code / 32 for the brace.
  return YukaShiyouCode(std::clamp(d.view.YukaShiyouSpec, 0, YukaShiyouRows - 1),
                        std::clamp(d.view.YukaShiyouHiuchi, 0, HiuchiRows - 1));
}

}  // namespace

int PlaceYukaShiyouRect(Document& d, int x1, int y1, int x2, int y2) {
  // Returns 0 when nothing was done and 1 for an erase or a stored area; two picks that share an x
  // or a y index have no extent.
  if (x1 == x2 || y1 == y2) return 0;
  if (!OnGridNode(x1, y1) || !OnGridNode(x2, y2)) return 0;
  const int plan = InputPlan(d), storey = InputStorey(d);
  auto& t = d.model.YukaShiyouRect;
  // The stored count is clamped to the table size, so the loop never reads past the row.
  const int n = std::clamp(t.Count(plan, storey), 0, YukaShiyouRectMax);
  const YukaShiyouRectRec* r = t.Row(plan, storey);
  for (int i = 0; i < n; ++i) {
    // Either diagonal, picked in either direction.
    const bool xs = (r[i].x1 == x1 && r[i].x2 == x2) || (r[i].x1 == x2 && r[i].x2 == x1);
    const bool ys = (r[i].y1 == y1 && r[i].y2 == y2) || (r[i].y1 == y2 && r[i].y2 == y1);
    if (xs && ys) {
      EraseElement(d, t, plan, storey, i);
      return 1;
    }
  }
  // Two grid lines at one position make no area: nothing to store, and so
  // no undo step that would restore nothing.
  const auto& X = d.model.ToorishinnX;
  const auto& Y = d.model.ToorishinnY;
  if ((X[x2] - X[x1]) * (Y[y2] - Y[y1]) == 0) return 0;
  YukaShiyouRectRec rec{};
  rec.x1 = x1, rec.y1 = y1, rec.x2 = x2, rec.y2 = y2;
  rec.code = PaletteCode(d);
  // A negative result from AppendElement gives 0.
  return AppendElement(d, t, plan, storey, rec) >= 0 ? 1 : 0;
}

int PlaceYukaShiyouTri(Document& d, int x1, int y1, int x2, int y2, int x3, int y3) {
  // Two equal corners give no triangle.
  if ((x1 == x2 && y1 == y2) || (x2 == x3 && y2 == y3) || (x1 == x3 && y1 == y3)) return 0;
  // Corners on one line give none either. The cross products are taken in long long so large index
  // differences cannot overflow; e.g. for (0,0), (1,1), (2,2) both sides are (2−1)(2−0) = 2 and
  // (2−0)(2−1) = 2, so 0 is returned.
  if (static_cast<long long>(x3 - x2) * (y3 - y1) == static_cast<long long>(x3 - x1) * (y3 - y2))
    return 0;
  if (!OnGridNode(x1, y1) || !OnGridNode(x2, y2) || !OnGridNode(x3, y3)) return 0;
  const int plan = InputPlan(d), storey = InputStorey(d);
  auto& t = d.model.YukaShiyouTri;
  // The same triangle is the same three corners, not the same x and y
  // values taken apart (which would erase a mirrored neighbour).
  const int same = FindSameTriangle(t, plan, storey, x1, y1, x2, y2, x3, y3);
  if (same >= 0) {
    EraseElement(d, t, plan, storey, same);
    return 1;
  }
  const auto& X = d.model.ToorishinnX;
  const auto& Y = d.model.ToorishinnY;
  // Half the cross product in metres, signed by the corner order, so only zero is tested. It comes
  // after the search, so a triangle whose grid lines coincide can still be erased.
  const double area = ((X[x2] - X[x3]) * (Y[y1] - Y[y3]) - (X[x1] - X[x3]) * (Y[y2] - Y[y3])) / 2;
  if (area == 0) return 0;
  YukaShiyouTriRec rec{};
  rec.x1 = x1, rec.y1 = y1, rec.x2 = x2, rec.y2 = y2, rec.x3 = x3, rec.y3 = y3;
  rec.code = PaletteCode(d);
  return AppendElement(d, t, plan, storey, rec) >= 0 ? 1 : 0;
}

int OukaClass(double v) {
  // Six classes with the bounds the legend shows, from ≦3.0 to >15.9; e.g. 8.0 passes neither 3.0
  // nor 7.5 but does pass 8.5, giving class 2, which indexes OukaColors.
  if (AtMost(v, 3.0)) return 0;
  if (AtMost(v, 7.5)) return 1;
  if (AtMost(v, 8.5)) return 2;
  if (AtMost(v, 10.1)) return 3;
  if (AtMost(v, 15.9)) return 4;
  return 5;
}

namespace {

platform::Font LabelFont(int height, int width, const char* face = platform::kGothic,
                         int escapement = 0) {
  platform::Font f;
  f.face = face;
  f.height = height;
  f.width = width;
  f.escapement = escapement;
  f.color = platform::kBlack;
  return f;
}

// A solid brush in the sheet's text-brush colour, so labels drawn over it cover what lies beneath.
void OpaqueLabelBrush(platform::Canvas& c) {
  c.SetBrush({SheetColors[SC_TextBrush], platform::BrushStyle::Solid});
}

void AreaLabel(platform::Canvas& c, int cx, int cy, int spec, int brace) {
  c.SetFont(LabelFont(18, 9));
  OpaqueLabelBrush(c);
  // E.g. code 70 gives spec 6 and brace 2, written " 6- 2"; the text is centred on cx and raised
  // by half the 18-pixel font height.
  const std::string text = FormatC("%2i-%2i", spec, brace);
  const int w = c.TextWidth(text);
  c.TextOut(cx - w / 2, cy - 9, text);
}

void AreaPens(platform::Canvas& c, const SheetView& v, int code) {
  // The brace picks the pen colour and the spec picks the fill: a spec of 0 or below is unfilled,
  // 1 to 12 gets diagonal cross hatching, and above 12 square cross hatching.
  const int spec = code % 32, brace = code / 32;
  platform::Pen pen;
  pen.color = ColorAt(YukaShiyouPenColors, brace);
  pen.width = std::max(1, v.sizes.boardPenWidth);
  c.SetPen(pen);
  const platform::BrushStyle style = spec <= 0    ? platform::BrushStyle::Clear
                                     : spec <= 12 ? platform::BrushStyle::DiagCross
                                                  : platform::BrushStyle::Cross;
  c.SetBrush({ColorAt(YukaShiyouFillColors, spec), style});
}

}  // namespace

void DrawYukaShiyouAreas(const Document& d, platform::Canvas& c, const SheetView& v) {
  const bool numbered = v.areaLabels == SheetView::AreaLabels::Numbered;
  const int plan = v.plan, s = v.storey;
  // A plan or storey out of range draws nothing, which keeps the table rows below in bounds.
  if (plan < 0 || plan >= PlanCount || s < 0 || s >= StoreyCount) return;
  const int nr = std::clamp(d.model.YukaShiyouRect.Count(plan, s), 0, YukaShiyouRectMax);
  const YukaShiyouRectRec* r = d.model.YukaShiyouRect.Row(plan, s);
  const int nt = std::clamp(d.model.YukaShiyouTri.Count(plan, s), 0, YukaShiyouTriMax);
  const YukaShiyouTriRec* tr = d.model.YukaShiyouTri.Row(plan, s);
  const auto rectCorners = [&](int i, int& l, int& t, int& rt, int& bt) {
    platform::Point a, b;
    // Areas with a negative code, or with a corner that has no pixel position, are skipped both in
    // the label layout and in drawing, so the two passes see the same areas.
    if (r[i].code < 0 || !GridPointPixel(d, v, r[i].x1, r[i].y1, a) ||
        !GridPointPixel(d, v, r[i].x2, r[i].y2, b))
      return false;
    l = std::min(a.x, b.x), rt = std::max(a.x, b.x);
    t = std::min(a.y, b.y), bt = std::max(a.y, b.y);
    return true;
  };
  const auto triCorners = [&](int i, platform::Point (&p)[3]) {
    return tr[i].code >= 0 && GridPointPixel(d, v, tr[i].x1, tr[i].y1, p[0]) &&
           GridPointPixel(d, v, tr[i].x2, tr[i].y2, p[1]) &&
           GridPointPixel(d, v, tr[i].x3, tr[i].y3, p[2]);
  };
  // A printed board area's label: its place in the table, its spec and its
  // horizontal brace, over the hatching without a background of its own (no
  // board leaves a solid brush, so the label shows what lies under it). The
  // labels of all boards are set out together (LayOutAreaLabels).
  std::vector<PlacedAreaLabel> placed;
  std::size_t next = 0;
  if (numbered) {
    std::vector<LabelledArea> areas;
    const auto label = [](int index, int code) {
      LabelledArea a;
      // E.g. the first rectangle with code 70 reads "1(6-2)"; rectangles and triangles are counted
      // from 1 separately.
      a.number = FormatC("%i(%i-%i)", index + 1, code % 32, code / 32);
      return a;
    };
    for (int i = 0; i < nr; ++i) {
      int l, t, rt, bt;
      if (!rectCorners(i, l, t, rt, bt)) continue;
      LabelledArea a = label(i, r[i].code);
      a.outline = {{l, t}, {rt, t}, {rt, bt}, {l, bt}};
      // The +1 matches the drawn rectangle, which starts one pixel inside l and t.
      a.centre = {(l + 1 + rt) / 2, (t + 1 + bt) / 2};
      areas.push_back(std::move(a));
    }
    for (int i = 0; i < nt; ++i) {
      platform::Point p[3];
      if (!triCorners(i, p)) continue;
      LabelledArea a = label(i, tr[i].code);
      a.outline = {p[0], p[1], p[2]};
      a.centre = {(p[0].x + p[1].x + p[2].x) / 3, (p[0].y + p[1].y + p[2].y) / 3};
      areas.push_back(std::move(a));
    }
    const SheetView::Sizes& z = v.sizes;
    placed = LayOutAreaLabels(
        c, v, {z.boardFont, z.boardLabelRaise, {}, 0, std::max(1, z.boardPenWidth)}, areas);
  }
  // Takes the laid-out labels in turn. The areas were added rectangles first, then triangles, with
  // the same skips as the drawing loops, so next keeps pace with the area being drawn; it stops if
  // fewer labels came back.
  const auto numberLabel = [&]() {
    if (next >= placed.size()) return;
    c.SetBrushStyle(platform::BrushStyle::Clear);
    DrawPlacedAreaLabel(c, placed[next++]);
  };
  for (int i = 0; i < nr; ++i) {
    int l, t, rt, bt;
    if (!rectCorners(i, l, t, rt, bt)) continue;
    AreaPens(c, v, r[i].code);
    // The rectangle is inset by one pixel at its top left and crossed by both diagonals.
    c.Rectangle(l + 1, t + 1, rt, bt);
    c.Line(l + 1, t + 1, rt, bt);
    c.Line(l + 1, bt, rt, t + 1);
    const int cx = (l + 1 + rt) / 2, cy = (t + 1 + bt) / 2;
    if (numbered)
      numberLabel();
    else
      AreaLabel(c, cx, cy, r[i].code % 32, r[i].code / 32);
  }
  for (int i = 0; i < nt; ++i) {
    platform::Point p[3];
    if (!triCorners(i, p)) continue;
    AreaPens(c, v, tr[i].code);
    c.Polygon(p);
    const int cx = (p[0].x + p[1].x + p[2].x) / 3, cy = (p[0].y + p[1].y + p[2].y) / 3;
    if (numbered)
      numberLabel();
    else
      AreaLabel(c, cx, cy, tr[i].code % 32, tr[i].code / 32);
  }
}

namespace {

// One caption around the plan, at m1 metres in x and m2 in y from a grid edge, with dx and dy
// handed to SheetView::X and Y alongside; members marks a caption shown only together with the
// member pull-out bars.
struct Heading {
  const char* text;
  bool left;  // left of the plan (vertical), else below
  double m1;  // metres from the reference (x below, x left)
  double dx;
  double m2;  // y
  double dy;
  bool members;
};

void DrawHeadings(const Document& d, platform::Canvas& c, const SheetView& v) {
  const auto& X = d.model.ToorishinnX;
  const auto& Y = d.model.ToorishinnY;
  const auto& g = d.grid.ToorishinnRange;
  // The grid range indices are clamped to 0 to 199 before they index the positions.
  const auto at = [](const auto& a, int i) { return a[std::clamp(i, 0, 199)]; };
  const double xf = at(X, g[0]), xl = at(X, g[1]), yf = at(Y, g[2]), yl = at(Y, g[3]);
  static const Heading below[] = {
      {"床耐力", false, 1.2, -6, 1.3, -6, false}, {"横架材", false, 1.2, -6, 2.6, -6, true},
      {"→ 左", false, 0.4, -6, 1.15, -6, false}, {"→ 左", false, 0.4, -6, 2.45, -6, true},
      {"← 右", false, 0.4, -6, 1.45, -6, false}, {"← 右", false, 0.4, -6, 2.75, -6, true},
  };
  static const Heading left[] = {
      {"床耐力", true, -1.3, 6, -1.2, -30, false}, {"横架材", true, -2.6, 6, -1.2, -30, true},
      {"上 →", true, -1.15, 6, -0.4, -24, false}, {"上 →", true, -2.45, 6, -0.4, -24, true},
      {"下 ←", true, -1.45, 6, -0.4, -24, false}, {"下 ←", true, -2.75, 6, -0.4, -24, true},
  };
  c.SetFont(LabelFont(12, 6));
  OpaqueLabelBrush(c);
  // The captions below are measured from the last x and last y lines, the left ones from the first
  // x and first y lines; member captions follow showOuka == 1, as the member bars do.
  for (const Heading& h : below)
    if (!h.members || v.showOuka == 1) c.TextOut(v.X(xl + h.m1, h.dx), v.Y(yl + h.m2, h.dy), h.text);
  c.SetFont(LabelFont(12, 6, platform::kGothicVertical, -900));
  OpaqueLabelBrush(c);
  for (const Heading& h : left)
    if (!h.members || v.showOuka == 1) c.TextOut(v.X(xf + h.m1, h.dx), v.Y(yf + h.m2, h.dy), h.text);
}

// One bar across a band: `along` the two positions in metres along the
// grid direction, `band` the two positions across it.
void Bar(platform::Canvas& c, const SheetView& v, bool alongX, double a1, double a2, double b1,
         double b2, platform::Color color) {
  platform::Pen pen = c.pen();
  pen.color = color;
  pen.style = platform::PenStyle::Solid;
  pen.mode = platform::PenMode::Mask;
  c.SetPen(pen);
  c.SetBrush({color, platform::BrushStyle::Solid});
  // alongX decides which pair goes to x: a bar along X runs a1 to a2 across the page and b1 to b2
  // down it, and a bar along Y the other way round.
  if (alongX)
    c.Rectangle(v.X(a1), v.Y(b1), v.X(a2), v.Y(b2));
  else
    c.Rectangle(v.X(b1), v.Y(a1), v.X(b2), v.Y(a2));
}

struct Axis {
  bool alongX;
  const double* pos;  // grid positions along the axis
  int first, last;    // the storey's first and last index
  double inner[2], outer[2], memberInner[2], memberOuter[2];  // bands across
  int lineIn, lineOut, spanIn, spanOut;  // YukaAxisCheck rows
  int floorK[4];                         // YukaAxisNG rows: inner a, inner b, outer a, outer b
};

void MemberBars(const Document& d, platform::Canvas& c, const SheetView& v, const Axis& a) {
  const auto& chk = d.results.YukaAxisCheck;
  const int p = v.plan, s = v.storey;
  const auto colorOf = [](double kN) { return ColorAt(OukaColors, OukaClass(kN)); };
  const double* X = a.pos;
  // At each node i a stub a quarter of a span long on each side takes the node's value; e.g. with
  // X[i−1] = 0 and X[i] = 4 the left stub runs from 3 to 4. The first node has no left stub and
  // the last none on its right.
  for (int i = a.first; i <= a.last; ++i) {
    for (int outer = 0; outer < 2; ++outer) {
      const double* band = outer ? a.memberOuter : a.memberInner;
      // Outer band values are negated before classing, so one colour scale serves both bands.
      const double val = outer ? -chk[a.lineOut][p][s][i][0] : chk[a.lineIn][p][s][i][0];
      const platform::Color col = colorOf(val);
      if (i > a.first) Bar(c, v, a.alongX, (3 * X[i] + X[i - 1]) / 4, X[i], band[0], band[1], col);
      if (i < a.last) Bar(c, v, a.alongX, X[i], (3 * X[i] + X[i + 1]) / 4, band[0], band[1], col);
    }
  }
  for (int i = a.first; i < a.last; ++i) {
    // The middle half of each span carries the span's own value: for X[i] = 0 and X[i+1] = 4 it
    // runs from 1 to 3 and meets the two node stubs.
    const double from = (3 * X[i] + X[i + 1]) / 4, to = (X[i] + 3 * X[i + 1]) / 4;
    Bar(c, v, a.alongX, from, to, a.memberInner[0], a.memberInner[1],
        colorOf(chk[a.spanIn][p][s][i][0]));
    Bar(c, v, a.alongX, from, to, a.memberOuter[0], a.memberOuter[1],
        colorOf(-chk[a.spanOut][p][s][i][0]));
  }
}

void FloorBars(const Document& d, platform::Canvas& c, const SheetView& v, const Axis& a) {
  const auto& ng = d.results.YukaAxisNG;
  const auto& ratio = d.results.YukaAxisRatio;
  const int p = v.plan, s = v.storey;
  const double* X = a.pos;
  for (int outer = 0; outer < 2; ++outer) {
    const double* band = outer ? a.outer : a.inner;
    for (int i = a.first; i < a.last; ++i) {
      const double mid = (X[i] + X[i + 1]) / 2;
      for (int half = 0; half < 2; ++half) {
        // Each span is split at its middle, and each half reads its own row: floorK[0] and [1] for
        // the inner band, [2] and [3] for the outer.
        const int k = a.floorK[2 * outer + half];
        // A nonzero NG flag leaves that half undrawn.
        if (ng[k][p][s][i][0] != 0) continue;
        const platform::Color col = ColorAt(RatioColorScale, RatioColorIndex(ratio[k][p][s][i][0]));
        if (half == 0)
          Bar(c, v, a.alongX, X[i], mid, band[0], band[1], col);
        else
          Bar(c, v, a.alongX, mid, X[i + 1], band[0], band[1], col);
      }
    }
  }
}

}  // namespace

void DrawYukaShiyou(const Document& d, platform::Canvas& c, const SheetView& v) {
  const int plan = v.plan, s = v.storey;
  if (plan < 0 || plan >= PlanCount || s < 0 || s >= StoreyCount) return;
  // The areas appear only in mode 4; headings and bars appear in modes 2 and 4 and are drawn after
  // the areas, so they lie over them.
  if (v.inputMode == 4) DrawYukaShiyouAreas(d, c, v);
  if (v.inputMode != 2 && v.inputMode != 4) return;
  DrawHeadings(d, c, v);
  const auto& g = d.grid.ToorishinnRange;
  const auto& X = d.model.ToorishinnX;
  const auto& Y = d.model.ToorishinnY;
  const auto at = [](const auto& arr, int i) { return arr[std::clamp(i, 0, 199)]; };
  const double xf = at(X, g[0]), yl = at(Y, g[3]);
  const auto& sr = d.grid.StoreyRange;
  // A storey without elements has its first index after its last: no bars.
  const auto clampIdx = [](int i) { return std::clamp(i, 0, std::min(LineCount, ToorishinnCountX) - 1); };
  // X bars lie in bands 1.0 to 2.9 metres below the last y line and Y bars in bands left of the
  // first x line; each axis reads its own rows of YukaAxisCheck and YukaAxisNG.
  Axis ax{true, X, clampIdx(sr[0][plan][s]), clampIdx(sr[1][plan][s]),
          {yl + 1.0, yl + 1.3}, {yl + 1.3, yl + 1.6}, {yl + 2.3, yl + 2.6}, {yl + 2.6, yl + 2.9},
          14, 18, 15, 19, {4, 5, 6, 7}};
  Axis ay{false, Y, clampIdx(sr[2][plan][s]), clampIdx(sr[3][plan][s]),
          {xf - 1.3, xf - 1.0}, {xf - 1.6, xf - 1.3}, {xf - 2.6, xf - 2.3}, {xf - 2.9, xf - 2.6},
          12, 16, 13, 17, {0, 1, 2, 3}};
  // Member bars appear only with showOuka == 1; floor bars always.
  if (v.showOuka == 1) {
    MemberBars(d, c, v, ax);
    MemberBars(d, c, v, ay);
  }
  FloorBars(d, c, v, ax);
  FloorBars(d, c, v, ay);
}

// --- Palette -----------------------------------------------------------------

namespace {

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// Each caption gets a label filled with its colour, so n must not exceed the length of either
// array.
QGroupBox* Legend(const char* title, QWidget* parent, const char* const* captions, int n,
                  const int* colors) {
  auto* box = new QGroupBox(Q(title), parent);
  box->setToolTip(Q("改修計画の参考値です。"));
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(2, 2, 2, 2);
  row->setSpacing(1);
  for (int i = 0; i < n; ++i) {
    auto* l = new QLabel(Q(captions[i]), box);
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, platform::QtColorOf(static_cast<platform::Color>(colors[i])));
    l->setPalette(pal);
    row->addWidget(l);
  }
  return box;
}

}  // namespace

TDyukashiyouDlg::TDyukashiyouDlg(Document& d, QWidget* owner)
    : ElementPalette(PI_YukaShiyou, "DyukashiyouDlg", "屋根床仕様の設定", QSize(570, 88), owner),
      d_(d) {
  auto* g = new QGridLayout(this);
  g->setContentsMargins(4, 2, 4, 2);
  GroupBox1 = new QGroupBox(Q("入力形状"), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  auto* shape = new QVBoxLayout(GroupBox1);
  shape->setContentsMargins(4, 2, 4, 2);
  Rkukei = new QRadioButton(Q("矩形"), GroupBox1);
  Rkukei->setObjectName(QStringLiteral("Rkukei"));
  Rsankaku = new QRadioButton(Q("三角形"), GroupBox1);
  Rsankaku->setObjectName(QStringLiteral("Rsankaku"));
  Rkukei->setChecked(true);
  shape->addWidget(Rkukei);
  shape->addWidget(Rsankaku);
  g->addWidget(GroupBox1, 0, 0, 2, 1);
  g->addWidget(new QLabel(Q("仕様"), this), 0, 1);
  Cshiyou = new QComboBox(this);
  Cshiyou->setObjectName(QStringLiteral("Cshiyou"));
  g->addWidget(Cshiyou, 1, 1);
  g->addWidget(new QLabel(Q("火打ち"), this), 0, 2);
  Chiuchi = new QComboBox(this);
  Chiuchi->setObjectName(QStringLiteral("Chiuchi"));
  g->addWidget(Chiuchi, 1, 2);
  // Wide enough for the names, user rows included: the lists follow
  // their entries at every refill.
  for (QComboBox* cb : {Cshiyou, Chiuchi}) {
    cb->setMinimumWidth(150);
    cb->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  }
  static const char* const kRatio[11] = {"≧1.0", "≧0.9", "≧0.8", "≧0.7", "≧0.6", "≧0.5",
                                         "≧0.4", "≧0.3", "≧0.2", "≧0.1", "＜0.1"};
  int ratioColors[11];
  // The eleven captions take scale entries 0 to 9 and entry 11, skipping entry 10.
  for (int i = 0; i < 10; ++i) ratioColors[i] = RatioColorScale[i];
  ratioColors[10] = RatioColorScale[11];
  GroupBox2 = Legend("床耐力の検証（存在耐力／必要耐力）", this, kRatio, 11, ratioColors);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  static const char* const kOuka[6] = {"≦3.0", "≦7.5", "≦8.5", "≦10.1", "≦15.9", ">15.9"};
  GroupBox3 = Legend("横架材引抜力（最大の推定値 ｋN）", this, kOuka, 6, OukaColors);
  GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
  g->addWidget(GroupBox2, 0, 3, 1, 1);
  g->addWidget(GroupBox3, 1, 3, 1, 1);

  // toggled reaches both radios, and only the one turning on stores the shape; shapeChanged runs
  // only outside loading_.
  const auto shapeClick = [this](int tri) {
    return [this, tri](bool on) {
      if (!on) return;
      d_.view.AreaShapeTri = tri;
      if (!loading_ && shapeChanged) shapeChanged();
    };
  };
  connect(Rkukei, &QRadioButton::toggled, this, shapeClick(0));
  connect(Rsankaku, &QRadioButton::toggled, this, shapeClick(1));
  // The index is -1 while a list is empty; that guard and loading_ keep the refill in showEvent
  // from overwriting the stored choice.
  connect(Cshiyou, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (!loading_ && i >= 0) d_.view.YukaShiyouSpec = i;
  });
  connect(Chiuchi, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (!loading_ && i >= 0) d_.view.YukaShiyouHiuchi = i;
  });
}

void TDyukashiyouDlg::showEvent(QShowEvent* e) {
  // The lists follow the tables, user rows included.
  loading_ = true;
  Cshiyou->clear();
  // Each entry is its row number followed by the name from the tables; e.g. row 3 starts " 3)".
  for (int i = 0; i < YukaShiyouRows; ++i)
    Cshiyou->addItem(QString::fromStdString(FormatC("%2i)", i)) +
                     QString::fromStdU16String(std::u16string(
                         TextOf(d_.tables.YukaShiyouNames[i], FloorNameLen))));
  Chiuchi->clear();
  for (int i = 0; i < HiuchiRows; ++i)
    Chiuchi->addItem(QString::fromStdString(FormatC("%2i)", i)) +
                     QString::fromStdU16String(
                         std::u16string(TextOf(d_.tables.HiuchiNames[i], FloorNameLen))));
  Cshiyou->setCurrentIndex(std::clamp(d_.view.YukaShiyouSpec, 0, YukaShiyouRows - 1));
  Chiuchi->setCurrentIndex(std::clamp(d_.view.YukaShiyouHiuchi, 0, HiuchiRows - 1));
  (d_.view.AreaShapeTri == 1 ? Rsankaku : Rkukei)->setChecked(true);
  // Every name shown whole: the lists take the width of their longest
  // entry, and the palette grows with them.
  for (QComboBox* cb : {Cshiyou, Chiuchi})
    cb->setMinimumWidth(std::max(150, cb->sizeHint().width()));
  FitToControls();
  // loading_ is cleared only after the shape radio is set, so restoring the shape does not run
  // shapeChanged.
  loading_ = false;
  ElementPalette::showEvent(e);
}

}  // namespace vk
