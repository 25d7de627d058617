/*
 * Enters, edits and draws roof and floor areas (rectangles and triangles) that are kept in
 * d.model.YukaRect and d.model.YukaTri, per plan and storey. Spec codes join a weight class and a
 * kind through YukaSpecTable, and the two lookup tables split a code back into both. Each placing
 * routine first looks for an identical area, which opens the edit dialog through the hooks.
 * Otherwise it runs a fixed chain of checks and dialogs, copies d.view.YukaInput into a new record
 * and may copy an attic area to the storeys below. DrawYuka fills areas with mask pens, and in
 * area mode or numbered views adds outlines, diagonals and labels, then the XOR quarter lines.
 */
#include "elements/yuka.h"

#include <cmath>

#include "elements/area_labels.h"
#include "elements/element_input.h"
#include "elements/segment_band.h"
#include "model/colors.h"
#include "platform/number_text.h"

namespace vk {

// Rows are weight classes and columns are kinds. For example, class 1 (重い) with kind 0 (床) gives
// code 14. Then YukaCodeKind[14] = 0 and YukaCodeWeightRadio[14] = 2, and
// YukaWeightClassOfRadio(2) = 1, so the round trip is closed. Kinds 1, 5, 6 and 7 have a single
// code in every row.
const int YukaSpecTable[4][8] = {
    {0, 1, 2, 3, 10, 5, 6, 7},
    {14, 1, 17, 4, 11, 5, 6, 7},
    {15, 1, 18, 8, 12, 5, 6, 7},
    {16, 1, 19, 9, 13, 5, 6, 7},
};
const int YukaCodeKind[20] = {0, 1, 2, 3, 3, 5, 6, 7, 3, 3, 4, 4, 4, 4, 0, 0, 0, 2, 2, 2};
const int YukaCodeWeightRadio[20] = {1, 4, 1, 1, 2, 4, 4, 4, 3, 0, 1, 2, 3, 0, 2, 3, 0, 2, 3, 0};

// Radio 0 (個別) is class 3, and radios 1 to 3 are classes 0 to 2; for example, radio 2 gives class
// 1, and class 1 gives radio 2.
int YukaWeightClassOfRadio(int radio) { return radio == 0 ? 3 : radio - 1; }
int YukaRadioOfWeightClass(int weightClass) { return weightClass == 3 ? 0 : weightClass + 1; }

const char* const YukaWeightLabels[5] = {"個別荷重の", "軽い", "重い", "非常に重い", ""};
const char* const YukaKindLabels[8] = {"床",   "吹抜部",     "跳出バルコニー", "屋根",
                                       "軒庇", "小屋裏収納", "最大矩形",       "独立荷重"};

std::string YukaLabel(int specCode) {
  // Codes outside 0 to 19 would index past both lookup tables, so they give an empty label. For
  // example, code 14 gives "重い床"; code 1 has weight radio 4, so its label is just "吹抜部".
  if (specCode < 0 || specCode >= 20) return "";
  return std::string(YukaWeightLabels[YukaCodeWeightRadio[specCode]]) +
         YukaKindLabels[YukaCodeKind[specCode]];
}

bool HasMaximumRectangle(const Document& d, int plan, int storey) {
  // The stored count is clamped to the row's capacity, so the loop never reads past YukaRectMax
  // records; the same clamp is used wherever a table is walked.
  const int n = std::clamp(d.model.YukaRect.Count(plan, storey), 0, YukaRectMax);
  const YukaRectRec* r = d.model.YukaRect.Row(plan, storey);
  for (int i = 0; i < n; ++i)
    if (r[i].specCode == 6) return true;
  return false;
}

namespace {

constexpr const char* kQuestion = "\n\n入力する --- はい\n\n入力しない --- いいえ\n\n";

bool Ask(UserInterface& ui, const char* caption, const std::string& text) {
  // True only on the Yes answer; closing the box counts as No.
  return ui.Message(caption, text, MsgIcon::Question, MsgButtons::YesNo) == MsgAnswer::Yes;
}

// `text` with the choices of entering or not after it. Built in place:
// GCC 12 warns falsely of bounds on std::string(text) + kQuestion inlined.
bool AskToEnter(UserInterface& ui, const char* caption, const char* text) {
  std::string question = text;
  question += kQuestion;
  return Ask(ui, caption, question);
}

void Tell(UserInterface& ui, const char* caption, const char* text) {
  // The answer is ignored; the box only informs.
  ui.Message(caption, text, MsgIcon::Question, MsgButtons::Ok);
}

bool OnGridNode(int x, int y) {
  // Bounds-checks grid indices before they are used to index ToorishinnX and ToorishinnY.
  return x >= 0 && x < ToorishinnCountX && y >= 0 && y < ToorishinnCountY;
}

bool TopStoreyRefuses(Document& d, UserInterface& ui, int storey, int code) {
  // On the top storey only codes 3 to 13 pass: roofs (3, 4, 8, 9), eaves (10 to 13), and codes 5,
  // 6 and 7. Floors, openings and balconies (0, 1, 2 and 14 to 19) are refused with a message.
  if (storey == d.model.TopStorey[InputPlan(d)] && !(code >= 3 && code <= 13)) {
    Tell(ui, "床入力問い合わせ", "最上階には入力出来ません。\n\n屋根に切り替えて下さい。\n");
    return true;
  }
  return false;
}

bool AtticDeclined(Document& d, UserInterface& ui, int code) {
  // Asks only in that one combination of settings and only for code 5; returns true when the user
  // answers No, so the caller stores nothing.
  return d.settings.ShindanHou == 2 && d.settings.HitsuyouHouhou == 3 && code == 5 &&
         !AskToEnter(ui, "小屋裏入力問い合わせ",
                     "一般診断（簡易耐力表）では、小屋裏入力は無視されます。\n\nそれでも入力しますか？");
}

template <typename Rec>
void WriteFrom(Rec& r, const ViewState::YukaInputSettings& in) {
  r.specCode = in.specCode;
  r.outside = in.outside;
  r.liveLoad = in.liveLoad;
  r.weightClass = in.weightClass;
  // The palette's ownLoad is stored as the record's deadLoad; FillBlock maps it back the other
  // way.
  r.deadLoad = in.ownLoad;
  r.slope = in.slope;
  r.addedLoad = in.addedLoad;
}

template <typename Rec>
void FillBlock(YukaEditBlock& b, const Rec& r) {
  b.specCode = r.specCode, b.outside = r.outside, b.weightClass = r.weightClass;
  b.liveLoad = r.liveLoad, b.ownLoad = r.deadLoad, b.slope = r.slope, b.addedLoad = r.addedLoad;
}

// The edit path: the dialog's buttons take the checkpoint; a dialog
// closed by its frame writes the unchanged values back.
template <typename Table>
int EditArea(Document& d, const YukaInputHooks& hooks, Table& t, int plan, int storey, int i,
             int isTri) {
  // The result starts at 0, so when there is no edit hook the unchanged values are written back.
  // Result 100 deletes the record, and any other value leaves it as it was. The function returns 1
  // even on cancel, because the dialog was shown.
  YukaEditBlock b;
  b.index = i;
  b.isTri = isTri;
  FillBlock(b, t.rec[plan][storey][i]);
  if (hooks.edit) hooks.edit(b);
  if (b.result == 100) {
    t.Delete(plan, storey, i);
  } else if (b.result == 0) {
    auto& r = t.rec[plan][storey][i];
    r.specCode = b.specCode, r.outside = b.outside, r.liveLoad = b.liveLoad;
    r.weightClass = b.weightClass, r.deadLoad = b.ownLoad, r.slope = b.slope;
    r.addedLoad = b.addedLoad;
  }
  if (hooks.paletteChanged) hooks.paletteChanged();
  return 1;
}

// Copies an attic area placed on the top storey to the storeys below on
// request; a full lower table stops the copying there.
template <typename Table, typename Rec>
void AtticCopy(Document& d, UserInterface& ui, Table& t, const Rec& rec) {
  const int plan = InputPlan(d), storey = InputStorey(d);
  // Runs only for code 5 placed on the top storey (or above it); other codes and lower storeys are
  // never copied.
  if (rec.specCode != 5 || storey < d.model.TopStorey[plan]) return;
  if (!AskToEnter(ui, "下の階の小屋裏入力問い合わせ", "下の階にも小屋裏を入力する必要があります。"))
    return;
  // Walks down storey by storey; the first full table ends the loop, so the storeys below it get
  // no copy either.
  for (int s = storey - 1; s >= 0; --s) {
    if (!HasRoom(t, plan, s)) return;
    Rec copy{};
    copy = rec;
    // Only points, code, flag and the two loads travel; the rest of a copy
    // is left empty (an attic carries no dead load of its own).
    copy.weightClass = 0;
    copy.deadLoad = 0;
    copy.slope = 0;
    t.Append(plan, s, copy);
  }
}

int Sorted(int a, int b, bool low) { return low ? std::min(a, b) : std::max(a, b); }

// The doubled signed area of (p, a, b) in metres, truncated to whole ㎡.
long long DoubledArea(double px, double py, double xa, double ya, double xb, double yb) {
  // The cast truncates toward zero. For example, a doubled area of 0.6 becomes 0, so a point that
  // close to an edge lies on no side.
  return static_cast<long long>(px * (ya - yb) + xa * (yb - py) + xb * (py - ya));
}

bool InsideTriangle(const Document& d, double px, double py, const YukaTriRec& t) {
  const auto& X = d.model.ToorishinnX;
  const auto& Y = d.model.ToorishinnY;
  const double vx[3] = {X[t.x1], X[t.x2], X[t.x3]}, vy[3] = {Y[t.y1], Y[t.y2], Y[t.y3]};
  const long long a = DoubledArea(px, py, vx[0], vy[0], vx[1], vy[1]);
  const long long b = DoubledArea(px, py, vx[1], vy[1], vx[2], vy[2]);
  const long long c = DoubledArea(px, py, vx[2], vy[2], vx[0], vy[0]);
  // Inside means strictly inside: all three results are at least 1 in the same sign. A point on an
  // edge gives 0, so triangles that only touch a rectangle do not count as overlapping.
  return (a >= 1 && b >= 1 && c >= 1) || (a <= -1 && b <= -1 && c <= -1);
}

bool Overlaps(const Document& d, int plan, int storey, int x1, int y1, int x2, int y2, int code) {
  const int xmin = std::min(x1, x2), xmax = std::max(x1, x2);
  const int ymin = std::min(y1, y2), ymax = std::max(y1, y2);
  // Codes 5 to 7 (attic storage, maximum rectangle, independent load) may overlap anything: a new
  // area with such a code skips the rectangle check, and any stored area with such a code is
  // ignored.
  const auto noOverlapCode = [](int c) { return c >= 5 && c <= 7; };
  if (!noOverlapCode(code)) {
    const int n = std::clamp(d.model.YukaRect.Count(plan, storey), 0, YukaRectMax);
    const YukaRectRec* r = d.model.YukaRect.Row(plan, storey);
    for (int i = 0; i < n; ++i) {
      if (noOverlapCode(r[i].specCode)) continue;
      const int rx0 = Sorted(r[i].x1, r[i].x2, true), rx1 = Sorted(r[i].x1, r[i].x2, false);
      const int ry0 = Sorted(r[i].y1, r[i].y2, true), ry1 = Sorted(r[i].y1, r[i].y2, false);
      // A strict test on grid indices, so rectangles that share only an edge do not overlap. For
      // example, x 0 to 2 and x 2 to 4 give 2 < 2, which is false.
      if (rx0 < xmax && xmin < rx1 && ry0 < ymax && ymin < ry1) return true;
    }
  }
  const int n = std::clamp(d.model.YukaTri.Count(plan, storey), 0, YukaTriMax);
  const YukaTriRec* t = d.model.YukaTri.Row(plan, storey);
  const auto& X = d.model.ToorishinnX;
  const auto& Y = d.model.ToorishinnY;
  for (int i = 0; i < n; ++i) {
    if (noOverlapCode(t[i].specCode)) continue;
    // A triangle with a corner off the grid is skipped before its corners index the coordinate
    // arrays.
    if (!OnGridNode(t[i].x1, t[i].y1) || !OnGridNode(t[i].x2, t[i].y2) ||
        !OnGridNode(t[i].x3, t[i].y3))
      continue;
    const int vx[3] = {t[i].x1, t[i].x2, t[i].x3}, vy[3] = {t[i].y1, t[i].y2, t[i].y3};
    // Two tests: a triangle corner strictly inside the rectangle by index, or a rectangle corner
    // strictly inside the triangle by position.
    for (int k = 0; k < 3; ++k)
      if (xmin < vx[k] && vx[k] < xmax && ymin < vy[k] && vy[k] < ymax) return true;
    const int cx[4] = {xmin, xmax, xmax, xmin}, cy[4] = {ymin, ymin, ymax, ymax};
    for (int k = 0; k < 4; ++k)
      if (InsideTriangle(d, X[cx[k]], Y[cy[k]], t[i])) return true;
  }
  return false;
}

}  // namespace

int PlaceYukaRect(Document& d, UserInterface& ui, const YukaInputHooks& hooks, int x1, int y1,
                  int x2, int y2) {
  // A rectangle needs distinct x and distinct y indices, both picks on the grid.
  if (x1 == x2 || y1 == y2) return 0;
  if (!OnGridNode(x1, y1) || !OnGridNode(x2, y2)) return 0;
  const int plan = InputPlan(d), storey = InputStorey(d);
  auto& t = d.model.YukaRect;
  const ViewState::YukaInputSettings& in = d.view.YukaInput;
  const int code = in.specCode;
  {
    const int n = std::clamp(t.Count(plan, storey), 0, YukaRectMax);
    const YukaRectRec* r = t.Row(plan, storey);
    for (int i = 0; i < n; ++i) {
      const bool xs = (r[i].x1 == x1 && r[i].x2 == x2) || (r[i].x1 == x2 && r[i].x2 == x1);
      const bool ys = (r[i].y1 == y1 && r[i].y2 == y2) || (r[i].y1 == y2 && r[i].y2 == y1);
      // The same corners in either order open the edit dialog, but only for the same kind of code
      // 6: a maximum rectangle and an ordinary area may share corners.
      if (xs && ys && (r[i].specCode == 6) == (code == 6))
        return EditArea(d, hooks, t, plan, storey, i, 0);
    }
  }
  // The order of the checks matters. Confirming a maximum rectangle, room in the table and
  // readable typed numbers all come before any warning. An overlap is only a warning that Yes
  // overrides, while a top-storey or attic refusal always stops the entry.
  if (code == 6 && !Ask(ui, "屋根床等入力仕様の確認", "最大矩形の入力ですか？\n\n")) return 0;
  if (!HasRoom(t, plan, storey)) return 0;
  if (hooks.typedNumbersRead && !hooks.typedNumbersRead(ui)) return 0;
  if (Overlaps(d, plan, storey, x1, y1, x2, y2, code) &&
      !AskToEnter(ui, "屋根床等入力エラー", "領域が重なっています。"))
    return 0;
  if (TopStoreyRefuses(d, ui, storey, code)) return 0;
  if (AtticDeclined(d, ui, code)) return 0;
  // Two grid lines at one position make no area: nothing to store, and so
  // no undo step that would restore nothing.
  const auto& X = d.model.ToorishinnX;
  const auto& Y = d.model.ToorishinnY;
  if ((X[x2] - X[x1]) * (Y[y2] - Y[y1]) == 0) return 0;
  YukaRectRec rec{};
  rec.x1 = x1, rec.y1 = y1, rec.x2 = x2, rec.y2 = y2;
  WriteFrom(rec, in);
  AppendElement(d, t, plan, storey, rec);
  // Runs after the append, so the top storey keeps its area even when the copying stops early.
  AtticCopy(d, ui, t, rec);
  int maxima = 0;
  const int n = std::clamp(t.Count(plan, storey), 0, YukaRectMax);
  for (int i = 0; i < n; ++i) maxima += t.rec[plan][storey][i].specCode == 6;
  // The new rectangle is kept; the user is only told that more than one maximum rectangle exists.
  if (maxima >= 2)
    Tell(ui, "床入力問い合わせ",
         "複数の最大矩形が入力されています。\n\n最大矩形の入力は一つのみです。\n");
  if (hooks.paletteChanged) hooks.paletteChanged();
  return 1;
}

int PlaceYukaTri(Document& d, UserInterface& ui, const YukaInputHooks& hooks, int x1, int y1,
                 int x2, int y2, int x3, int y3) {
  // Any two coincident corners make no triangle.
  if ((x1 == x2 && y1 == y2) || (x2 == x3 && y2 == y3) || (x1 == x3 && y1 == y3)) return 0;
  // Products of grid indices (below 200) fit an int; in 64 bits all the same.
  if (static_cast<long long>(x3 - x2) * (y3 - y1) == static_cast<long long>(x3 - x1) * (y3 - y2))
    return 0;
  if (!OnGridNode(x1, y1) || !OnGridNode(x2, y2) || !OnGridNode(x3, y3)) return 0;
  const int plan = InputPlan(d), storey = InputStorey(d);
  auto& t = d.model.YukaTri;
  const ViewState::YukaInputSettings& in = d.view.YukaInput;
  const int code = in.specCode;
  // These refusals come before the code-6 message; a code 6 on the top storey still reaches that
  // message, since code 6 is inside the allowed range.
  if (TopStoreyRefuses(d, ui, storey, code)) return 0;
  if (AtticDeclined(d, ui, code)) return 0;
  if (code == 6) {
    Tell(ui, "最大矩形入力問い合わせ", "三角形では入力出来ません。\n\n矩形入力に切り替えて下さい。\n\n");
    return 0;
  }
  // The same triangle: its three corners, whatever their order.
  const int same = FindSameTriangle(t, plan, storey, x1, y1, x2, y2, x3, y3);
  // The edit dialog opens even when the table is full or the typed numbers do not read.
  if (same >= 0) return EditArea(d, hooks, t, plan, storey, same, 1);
  if (!HasRoom(t, plan, storey)) return 0;
  if (hooks.typedNumbersRead && !hooks.typedNumbersRead(ui)) return 0;
  const auto& X = d.model.ToorishinnX;
  const auto& Y = d.model.ToorishinnY;
  // The signed area by grid position: distinct indices whose grid lines lie at the same position
  // still give 0, and nothing is stored.
  const double area = ((X[x2] - X[x3]) * (Y[y1] - Y[y3]) - (X[x1] - X[x3]) * (Y[y2] - Y[y3])) / 2;
  if (area == 0) return 0;
  YukaTriRec rec{};
  rec.x1 = x1, rec.y1 = y1, rec.x2 = x2, rec.y2 = y2, rec.x3 = x3, rec.y3 = y3;
  WriteFrom(rec, in);
  AppendElement(d, t, plan, storey, rec);
  AtticCopy(d, ui, t, rec);
  if (hooks.paletteChanged) hooks.paletteChanged();
  return 1;
}

namespace {

void AreaLabel(platform::Canvas& c, int cx, int cy, int code) {
  platform::Font f;
  f.face = platform::kGothic;
  f.height = 10;
  f.width = 5;
  f.color = platform::kBlack;
  c.SetFont(f);
  c.SetBrush({SheetColors[SC_TextBrush], platform::BrushStyle::Solid});
  const std::string text = YukaLabel(code);
  const int w = c.TextWidth(text);
  // Centred on the measured width and raised by half the font height of 10.
  c.TextOut(cx - w / 2, cy - 5, text);
}

}  // namespace

void DrawYuka(const Document& d, platform::Canvas& c, const SheetView& v) {
  const int plan = v.plan, s = v.storey;
  // The guard protects the per-plan, per-storey table indexing below.
  if (plan < 0 || plan >= PlanCount || s < 0 || s >= StoreyCount) return;
  const bool areaMode = v.inputMode == 3;
  if (areaMode) {
    // The zoning segments are drawn only in area mode, their count clamped to 400. seg[0..3] are
    // two grid points and seg[4] picks the zoning colour.
    const int n = std::clamp(d.results.KabeSegmentCount[s], 0, 400);
    for (int i = 0; i < n; ++i) {
      const auto& seg = d.results.KabeSegment[plan][s][i];
      platform::Point p1, p2;
      if (!GridPointPixel(d, v, seg[0], seg[1], p1) || !GridPointPixel(d, v, seg[2], seg[3], p2))
        continue;
      platform::Pen pen;
      pen.color = ColorAt(ZoningColors, seg[4]);
      pen.width = 10;
      pen.mode = platform::PenMode::Mask;
      c.SetPen(pen);
      c.SetBrush({pen.color, platform::BrushStyle::Solid});
      c.Line(p1.x, p1.y, p2.x, p2.y);
    }
  }
  using Labels = SheetView::AreaLabels;
  const bool numbered = v.areaLabels == Labels::Numbered;
  const bool outlined = areaMode || numbered;
  const auto setPens = [&](int code) {
    const platform::Color fill = ColorAt(YukaColors[YukaFill], code);
    platform::Pen pen;
    // Without outlines the pen takes the fill colour, so the edge blends into the area.
    pen.color = outlined ? ColorAt(YukaColors[YukaPen], code) : fill;
    pen.width = std::max(1, v.sizes.areaPenWidth);
    pen.mode = platform::PenMode::Mask;
    c.SetPen(pen);
    c.SetBrush({fill, platform::BrushStyle::Solid});
  };
  const auto skipped = [&](int code) {
    // Eaves codes 10 to 13 are hidden unless HitsuyouHouhou is 0; the corner lambdas then report
    // them as not drawn.
    return code >= 10 && code <= 13 && d.settings.HitsuyouHouhou != 0;
  };
  const int nr = std::clamp(d.model.YukaRect.Count(plan, s), 0, YukaRectMax);
  const YukaRectRec* r = d.model.YukaRect.Row(plan, s);
  const int nt = std::clamp(d.model.YukaTri.Count(plan, s), 0, YukaTriMax);
  const YukaTriRec* tr = d.model.YukaTri.Row(plan, s);
  // The largest rectangle (code 6) only marks a region: a printed figure
  // leaves it unfilled and outlines it after the other areas.
  const bool apartLargest = v.areaLabels != Labels::InAreaMode;
  // The corners of rectangle i on the device; false where it is not drawn.
  const auto rectCorners = [&](int i, int& l, int& t, int& rt, int& bt) {
    platform::Point a, b;
    if (skipped(r[i].specCode) || !GridPointPixel(d, v, r[i].x1, r[i].y1, a) ||
        !GridPointPixel(d, v, r[i].x2, r[i].y2, b))
      return false;
    l = std::min(a.x, b.x), rt = std::max(a.x, b.x);
    t = std::min(a.y, b.y), bt = std::max(a.y, b.y);
    return true;
  };
  const auto triCorners = [&](int i, platform::Point (&p)[3]) {
    return !skipped(tr[i].specCode) && GridPointPixel(d, v, tr[i].x1, tr[i].y1, p[0]) &&
           GridPointPixel(d, v, tr[i].x2, tr[i].y2, p[1]) &&
           GridPointPixel(d, v, tr[i].x3, tr[i].y3, p[2]);
  };
  // A printed area's label: its place in the table and its code, and
  // below them any added load; drawn on the brush the area left. The
  // labels of all areas are set out together before any is drawn, so that
  // none is set over another (LayOutAreaLabels).
  std::vector<PlacedAreaLabel> placed;
  // next walks placed in step with the drawing. The label list is built with non-6 rectangles
  // first, then triangles, then code-6 rectangles, which is the order the drawing loops consume
  // labels in when numbered. Both skip the same undrawable areas through rectCorners and
  // triCorners.
  std::size_t next = 0;
  if (numbered) {
    std::vector<LabelledArea> areas;
    const auto label = [](int index, int code, double load) {
      LabelledArea a;
      // For example, the third record with code 14 and an added load of 300 gives "3(14)" and,
      // below it, "+ 300N/㎡".
      a.number = FormatC("%i(%i)", index + 1, code);
      if (load > 0) a.load = FormatC("+%4.0fN/㎡", load);
      return a;
    };
    const auto rectSpec = [&](int i) {
      int l, t, rt, bt;
      if (!rectCorners(i, l, t, rt, bt)) return;
      LabelledArea a = label(i, r[i].specCode, r[i].addedLoad);
      a.outline = {{l, t}, {rt, t}, {rt, bt}, {l, bt}};
      // The +1 matches the drawn rectangle, which starts one pixel inside its left and top
      // corners.
      a.centre = {(l + 1 + rt) / 2, (t + 1 + bt) / 2};
      areas.push_back(std::move(a));
    };
    for (int i = 0; i < nr; ++i)
      if (r[i].specCode != 6) rectSpec(i);
    for (int i = 0; i < nt; ++i) {
      platform::Point p[3];
      if (!triCorners(i, p)) continue;
      LabelledArea a = label(i, tr[i].specCode, tr[i].addedLoad);
      a.outline = {p[0], p[1], p[2]};
      a.centre = {(p[0].x + p[1].x + p[2].x) / 3, (p[0].y + p[1].y + p[2].y) / 3};
      areas.push_back(std::move(a));
    }
    for (int i = 0; i < nr; ++i)
      if (r[i].specCode == 6) rectSpec(i);
    const SheetView::Sizes& z = v.sizes;
    placed = LayOutAreaLabels(
        c, v, {z.areaFont, z.areaLabelRaise, z.loadFont, z.loadDrop, std::max(1, z.areaPenWidth)},
        areas);
  }
  const auto numberLabel = [&]() {
    if (next < placed.size()) DrawPlacedAreaLabel(c, placed[next++]);
  };
  const auto rectangle = [&](int i, bool largest) {
    int l, t, rt, bt;
    if (!rectCorners(i, l, t, rt, bt)) return;
    setPens(r[i].specCode);
    // A clear brush leaves only the outline and the diagonals, so the areas drawn before it stay
    // visible.
    if (largest) c.SetBrushStyle(platform::BrushStyle::Clear);
    c.Rectangle(l + 1, t + 1, rt, bt);
    if (outlined) {
      c.Line(l + 1, t + 1, rt, bt);
      c.Line(l + 1, bt, rt, t + 1);
      const int cx = (l + 1 + rt) / 2, cy = (t + 1 + bt) / 2;
      if (numbered)
        numberLabel();
      else
        AreaLabel(c, cx, cy, r[i].specCode);
    }
  };
  // In area mode code-6 rectangles are drawn and filled here with the rest; when numbered they
  // wait for the loop below.
  for (int i = 0; i < nr; ++i)
    if (!apartLargest || r[i].specCode != 6) rectangle(i, false);
  for (int i = 0; i < nt; ++i) {
    platform::Point p[3];
    if (!triCorners(i, p)) continue;
    setPens(tr[i].specCode);
    c.Polygon(p);
    const int cx = (p[0].x + p[1].x + p[2].x) / 3, cy = (p[0].y + p[1].y + p[2].y) / 3;
    if (numbered)
      numberLabel();
    else if (areaMode)
      AreaLabel(c, cx, cy, tr[i].specCode);
  }
  if (numbered)
    for (int i = 0; i < nr; ++i)
      if (r[i].specCode == 6) rectangle(i, true);
  // The four-division lines are XOR lines: once per paint, on the areas'
  // last run (a second run would take them away again).
  const bool lastRun = !areaMode || v.repeat;
  const bool quarters = v.quarterLinesAlways || ((d.settings.ShindanHou == 2 ||
                                                   d.settings.ShindanHou == 3) &&
                                                  d.settings.BalanceMode == 1);
  // With no areas on the storey, no quarter lines are drawn.
  if (lastRun && quarters && nr + nt > 0) {
    platform::Pen pen;
    pen.color = platform::ColorRgb(255, 0, 0);
    pen.width = std::max(1, v.sizes.quarterPenWidth);
    pen.mode = platform::PenMode::Xor;
    c.SetPen(pen);
    const auto& lx = d.results.YonbunLineX;
    const auto& ly = d.results.YonbunLineY;
    for (int k : {1, 2})
      c.Line(v.X(lx[0][plan][s]), v.Y(ly[k][plan][s]), v.X(lx[3][plan][s]), v.Y(ly[k][plan][s]));
    for (int k : {1, 2})
      c.Line(v.X(lx[k][plan][s]), v.Y(ly[0][plan][s]), v.X(lx[k][plan][s]), v.Y(ly[3][plan][s]));
  }
}

}  // namespace vk
