/*
 * Places, edits and paints walls. PlaceKabe turns a drag into one of three things: a new wall, an
 * edit of the wall with the same ends through EditKabe, or a refusal after checks against the
 * storey's walls and columns. Every change to the tables is preceded by UndoCheckpoint, and asking
 * the user always comes before that checkpoint, so a refusal leaves no undo step. The painters
 * read the model and the last calculation's per-wall results (KabeProp, KabePropSnow) row by row,
 * so a wall's table index must match its result index.
 */
#include "elements/kabe.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "calc/kabe_tairyoku.h"
#include "elements/element_input.h"
#include "elements/kabe_fittings.h"
#include "model/colors.h"
#include "model/text.h"
#include "platform/number_text.h"

namespace vk {

namespace {

// Grid-index bounds only; every coordinate lookup below is guarded by it, and an off-grid wall is
// skipped rather than drawn or measured.
bool OnGrid(int x, int y) { return x >= 0 && x < ToorishinnCountX && y >= 0 && y < ToorishinnCountY; }

}  // namespace

int GridSegmentsCross(const Document& d, int x1, int y1, int x2, int y2, int x3, int y3, int x4,
                      int y4) {
  // Axis-parallel pairs are decided on grid indices alone, without coordinates or bounds checks;
  // only mixed or diagonal pairs fall through to the coordinate test.
  if (y1 == y2) {
    if (y3 == y4) {
      if (y1 != y3) return 0;
      const int lo = std::min(x1, x2), hi = std::max(x1, x2);
      // Strict comparisons let shared ends pass: walls 0..2 and 2..4 on one row give 2<2 false for
      // both ends, so 0; walls 0..2 and 1..3 give 1<2 and 0<1, so 1.
      return (x3 < hi || x4 < hi) && (lo < x3 || lo < x4) ? 1 : 0;
    }
    // A horizontal and a vertical wall cross only when each strictly straddles the other's line; a
    // T whose stem ends on the other wall makes one product zero and passes.
    if (x3 == x4) return (x1 - x3) * (x2 - x3) < 0 && (y4 - y1) * (y3 - y1) < 0 ? 1 : 0;
  } else if (x1 == x2) {
    if (x3 == x4) {
      if (x1 != x3) return 0;
      const int lo = std::min(y1, y2), hi = std::max(y1, y2);
      return (y3 < hi || y4 < hi) && (lo < y3 || lo < y4) ? 1 : 0;
    }
    if (y3 == y4) return (y1 - y3) * (y2 - y3) < 0 && (x4 - x1) * (x3 - x1) < 0 ? 1 : 0;
  }
  // The diagonal case needs real coordinates, so any off-grid end is treated as no crossing.
  if (!OnGrid(x1, y1) || !OnGrid(x2, y2) || !OnGrid(x3, y3) || !OnGrid(x4, y4)) return 0;
  const auto& X = d.model.ToorishinnX;
  const auto& Y = d.model.ToorishinnY;
  const double a1 = X[x1], a2 = X[x2], b1 = X[x3], b2 = X[x4];
  const double c1 = Y[y1], c2 = Y[y2], d1 = Y[y3], d2 = Y[y4];
  // Bounding boxes that only touch or lie apart cannot cross, which also lets walls meeting at a
  // corner through.
  if (std::max(a1, a2) <= std::min(b1, b2) || std::min(a1, a2) >= std::max(b1, b2)) return 0;
  if (std::max(c1, c2) <= std::min(d1, d2) || std::min(c1, c2) >= std::max(d1, d2)) return 0;
  // s1 and s2 are cross products that tell which side of the first wall each end of the second
  // lies on; t1 and t2 do the same the other way round.
  const double s1 = (a1 - a2) * (d1 - c1) + (c1 - c2) * (a1 - b1);
  const double s2 = (a1 - a2) * (d2 - c1) + (c1 - c2) * (a1 - b2);
  const double t1 = (b1 - b2) * (c1 - d1) + (d1 - d2) * (b1 - a1);
  const double t2 = (b1 - b2) * (c2 - d1) + (d1 - d2) * (b1 - a2);
  // Both ends of the second wall on the first wall's line with overlapping boxes means collinear
  // overlap, which counts as a crossing.
  if (std::fabs(s1) <= 0.0001 && std::fabs(s2) <= 0.0001) return 1;
  // One end lying on the other wall (a product near zero) is a touch, not a crossing.
  if (std::fabs(s1 * s2) <= 0.0001) return 0;
  if (std::fabs(t1 * t2) <= 0.0001) return 0;
  // Opposite signs on both tests means a proper crossing of the interiors.
  return s1 * s2 < 0 && t1 * t2 < 0 ? 1 : 0;
}

namespace {

// The brace kinds whose SujiTable rows are for diagnosis only.
int ShindanBraceClass(const KabeRec& w) {
  // Returns the SujiTable row in the same numbering KabeElementLabel uses, or 0 for a brace with
  // no diagnosis-only row; only kinds 4 and 5 with end 0 qualify, not their other ends.
  if (w.braceKind == 3) return 3;
  if (w.braceKind == 4 && w.braceEnd == 0) return 5;
  if (w.braceKind == 5 && w.braceEnd == 0) return 7;
  if (w.braceKind == 10) return 12;
  return 0;
}

// Copies every attribute except the ends and `reserved`, which stay those of the target record.
void CopyAttributes(KabeRec& to, const KabeRec& from) {
  const int x1 = to.x1, y1 = to.y1, x2 = to.x2, y2 = to.y2, reserved = to.reserved;
  to = from;
  to.reserved = reserved, to.x1 = x1, to.y1 = y1, to.x2 = x2, to.y2 = y2;
}

// Sets hardware class 2 (告示) on each column of the storey standing on either end node; the count
// is clamped so a bad count cannot overrun the row.
void KokujiEndColumns(Document& d, int plan, int s, int x1, int y1, int x2, int y2) {
  const int n = std::clamp(d.model.Hashira.Count(plan, s), 0, HashiraMax);
  HashiraRec* h = d.model.Hashira.Row(plan, s);
  for (int i = 0; i < n; ++i)
    if ((h[i].x == x1 && h[i].y == y1) || (h[i].x == x2 && h[i].y == y2)) h[i].setsu = 2;
}

// Whether a column at either end of the wall has hardware other than 告示.
bool EndColumnsLackKokuji(const Document& d, int plan, int s, int x1, int y1, int x2, int y2) {
  // The count is clamped as in KokujiEndColumns; no column at either end gives false.
  const int n = std::clamp(d.model.Hashira.Count(plan, s), 0, HashiraMax);
  const HashiraRec* h = d.model.Hashira.Row(plan, s);
  for (int i = 0; i < n; ++i)
    if (((h[i].x == x1 && h[i].y == y1) || (h[i].x == x2 && h[i].y == y2)) && h[i].setsu != 2)
      return true;
  return false;
}

// Fills the edit block from the record and from the last calculation, shows the dialog and applies
// its outcome. Returns 0 only when the user refuses a diagnosis-only element in a retrofit plan,
// else 1.
int EditKabe(Document& d, UserInterface& ui, KabeInput& in, int plan, int s, int i, int x1, int y1,
             int x2, int y2) {
  auto& t = d.model.Kabe;
  KabeEditBlock b;
  b.index = i;
  b.attrs = t.rec[plan][s][i];
  // The plan index is clamped to the result table's range; only the first result slot of the wall
  // is shown.
  const KabePropRec& prop = d.results.KabeProp[std::min(plan, PlanCount - 1)][s][i][0];
  b.setsu = prop.SetsuClass;
  b.kiso = prop.KisoClassKabe;
  b.notes = prop.ChuuiBits;
  b.length = prop.KabeNagasa;
  // Without an edit callback the block keeps result KabeEditOk with written false, so only the
  // direction and 告示 path below runs.
  if (in.edit) in.edit(b);
  // With the undo checkpoint taken, a retrofit plan's end columns get 告示
  // when the change asks for it.
  auto kokuji = [&](bool wanted) {
    // 告示 end columns apply only to retrofit plans (plan != 0), never to 現況.
    if (plan != 0 && wanted) KokujiEndColumns(d, plan, s, x1, y1, x2, y2);
  };
  switch (b.result) {
    case KabeEditErase:
      UndoCheckpoint(d);
      t.Delete(plan, s, i);
      // The wall is gone, but its end nodes are still known from the picks, so their columns can
      // still get 告示.
      kokuji(d.settings.RyoutanKokujiMode == 1);
      return 1;
    case KabeEditFront: {
      // The record is copied before Delete because deleting shifts the later rows into index i.
      KabeRec w = t.rec[plan][s][i];
      UndoCheckpoint(d);
      t.Delete(plan, s, i);
      w.x1 = x1, w.y1 = y1, w.x2 = x2, w.y2 = y2;
      // Appending puts the wall last in the table, so DrawKabe, which paints in table order, draws
      // it after all the others.
      t.Append(plan, s, w);
      return 1;
    }
    case KabeEditOk: {
      // An OK whose values the dialog refused, and the close box, keep the
      // attributes, but the wall still takes the direction of the picks
      // and, in a retrofit plan with 告示 in force, its end columns get
      // 告示: one undo step when either changes something.
      if (!b.written) {
        const KabeRec& w = t.rec[plan][s][i];
        // The picks may name the ends in the reverse order of the stored wall; that counts as a
        // change.
        const bool turns = w.x1 != x1 || w.y1 != y1 || w.x2 != x2 || w.y2 != y2;
        const bool kokujiNow = plan != 0 && d.settings.RyoutanKokujiMode == 1 &&
                               EndColumnsLackKokuji(d, plan, s, x1, y1, x2, y2);
        // Nothing to change, so no undo step is taken.
        if (!turns && !kokujiNow) return 1;
        UndoCheckpoint(d);
        // The row is fetched again after the checkpoint rather than reusing the reference taken
        // before it.
        KabeRec& turned = t.rec[plan][s][i];
        turned.x1 = x1, turned.y1 = y1, turned.x2 = x2, turned.y2 = y2;
        kokuji(kokujiNow);
        return 1;
      }
      // A diagnosis-only element may not reinforce a retrofit plan: asked
      // before anything changes, so いいえ leaves neither an undo nor a
      // redo step behind.
      if (plan != 0 && UsesShindanSenyouForReinforcement(d, s, b.attrs, x1, y1, x2, y2) &&
          ui.Message(kShindanSenyouCaption, kShindanSenyouText, MsgIcon::Question,
                     MsgButtons::YesNo) != MsgAnswer::Yes)
        return 0;
      UndoCheckpoint(d);
      KabeRec& w = t.rec[plan][s][i];
      // The ends come from the picks, not from the dialog's copy, so the drag direction wins.
      CopyAttributes(w, b.attrs);
      w.x1 = x1, w.y1 = y1, w.x2 = x2, w.y2 = y2;
      kokuji(b.kokuji);
      return 1;
    }
    default:
      return 1;
  }
}

}  // namespace

// Example: a retrofit wall whose mud row is diagnosis-only and equals the 現況 wall's mud row at the
// same ends gives false; a different mud row, or no 現況 wall there, gives true.
bool UsesShindanSenyouForReinforcement(const Document& d, int storey, const KabeRec& w, int x1,
                                       int y1, int x2, int y2) {
  const SpecTables& tb = d.tables;
  const bool mud = TableRow(tb.TsuchiTable, w.mudRow).shindan != 0;
  const int brace = ShindanBraceClass(w);
  const bool facingA = TableRow(tb.MenzaiTable, w.facingRowA).shindan != 0;
  const bool facingB = TableRow(tb.MenzaiTable, w.facingRowB).shindan != 0;
  // A wall with no diagnosis-only element needs no lookup.
  if (!mud && brace == 0 && !facingA && !facingB) return false;
  const int g = FindSamePoints(d.model.Kabe, 0, storey, x1, y1, x2, y2);
  // No 現況 wall with these ends means every diagnosis-only element would be new.
  if (g < 0) return true;
  const KabeRec& G = d.model.Kabe.rec[0][storey][g];
  // Only elements that are diagnosis-only in `w` are compared; the others may differ freely.
  return (mud && G.mudRow != w.mudRow) || (brace != 0 && ShindanBraceClass(G) != brace) ||
         (facingA && G.facingRowA != w.facingRowA) || (facingB && G.facingRowB != w.facingRowB);
}

int PlaceKabe(Document& d, UserInterface& ui, KabeInput& in, int x1, int y1, int x2, int y2) {
  // A click without a drag, start and end on one node, is ignored.
  if (x1 == x2 && y1 == y2) return 0;
  const int plan = InputPlan(d), s = InputStorey(d);
  auto& t = d.model.Kabe;
  const int same = FindSamePoints(t, plan, s, x1, y1, x2, y2);
  if (same >= 0) return EditKabe(d, ui, in, plan, s, same, x1, y1, x2, y2);
  // A full table refuses silently, before any message.
  if (!HasRoom(t, plan, s)) return 0;

  const int n = t.Count(plan, s);
  const KabeRec* w = t.Row(plan, s);
  for (int i = 0; i < n; ++i) {
    // Every wall of the storey is checked, not only its neighbours; the first crossing stops the
    // input with an error.
    if (GridSegmentsCross(d, x1, y1, x2, y2, w[i].x1, w[i].y1, w[i].x2, w[i].y2)) {
      ui.Message(kKabeErrorCaption, kKabeCrossText, MsgIcon::Error, MsgButtons::Ok);
      return 0;
    }
  }

  // Typed numbers are checked before the palette is read, so a bad field stops the input with no
  // record built.
  if (in.typedNumbersRead && !in.typedNumbersRead(ui)) return 0;
  KabeRec r{};
  if (in.readPalette) in.readPalette(r);
  r.x1 = x1, r.y1 = y1, r.x2 = x2, r.y2 = y2;

  bool startHeld = false, endHeld = false, between = false;
  const auto& X = d.model.ToorishinnX;
  const auto& Y = d.model.ToorishinnY;
  const int nh = std::clamp(d.model.Hashira.Count(plan, s), 0, HashiraMax);
  const HashiraRec* h = d.model.Hashira.Row(plan, s);
  // Each column is classed as holding the start, holding the end, or lying on the wall between;
  // the else-ifs keep end columns out of the between test.
  for (int k = 0; k < nh; ++k) {
    const int cx = h[k].x, cy = h[k].y;
    if (cx == x1 && cy == y1) {
      startHeld = true;
    } else if (cx == x2 && cy == y2) {
      endHeld = true;
    } else if (OnGrid(cx, cy) && OnGrid(x1, y1) && OnGrid(x2, y2)) {
      // Cross product of the wall direction and the column's offset from the start; near zero
      // means the column lies on the wall's line.
      const double cross = (X[x1] - X[x2]) * (Y[cy] - Y[y1]) + (Y[y1] - Y[y2]) * (X[x1] - X[cx]);
      // The box test with <= keeps only columns within the wall's extent; end nodes never reach
      // here.
      if (std::fabs(cross) < 0.0001 && (X[cx] - X[x1]) * (X[cx] - X[x2]) <= 0 &&
          (Y[cy] - Y[y1]) * (Y[cy] - Y[y2]) <= 0)
        between = true;
    }
  }
  // Opening 3 skips the missing-column question; for any other opening, いいえ drops the wall.
  if ((!startHeld || !endHeld) && r.opening != 3 &&
      ui.Message(kKabeQuestionCaption, kKabeNoColumnText, MsgIcon::Question, MsgButtons::YesNo) !=
          MsgAnswer::Yes)
    return 0;
  // Checked after the missing-column question, so a user who answers はい there can still be refused
  // here.
  if (between) {
    ui.Message(kKabeQuestionCaption, kKabeOnColumnText, MsgIcon::Question, MsgButtons::Ok);
    return 0;
  }
  // Only openings 1 and 2 with a brace ask; いいえ drops the wall rather than the brace.
  if ((r.opening == 1 || r.opening == 2) && r.braceKind != 0 &&
      ui.Message(kKabeQuestionCaption, kKabeBraceText, MsgIcon::Question, MsgButtons::YesNo) !=
          MsgAnswer::Yes)
    return 0;
  return AppendElement(d, t, plan, s, r) >= 0 ? 1 : 0;
}

// Order: facing A, brace symbol, W for a crossed brace of kind 2 or more, * for a weak end, mud
// wall, facing B. Row 0 of a facing or mud entry adds nothing.
std::u16string KabeElementLabel(const SpecTables& t, const KabeRec& k) {
  std::u16string out;
  auto symbol = [](const YousoRec& r) { return std::u16string(TextOf(r.symbol)); };
  if (k.facingRowA != 0) out += symbol(TableRow(t.MenzaiTable, k.facingRowA));
  int row = -1;
  bool weak = false;
  switch (k.braceKind) {
    case 1: case 2: case 3: row = k.braceKind; break;
    // Kind 4 with end 0 takes row 5 and the star; any other end takes row 4.
    case 4: row = k.braceEnd == 0 ? 5 : 4; weak = k.braceEnd == 0; break;
    // Kind 5 with end 0 or 1 takes row 7 and the star; ends from 2 take row 6.
    case 5: row = k.braceEnd <= 1 ? 7 : 6; weak = k.braceEnd == 0 || k.braceEnd == 1; break;
    // Kind 6 always takes row 8; only end 3 is unstarred.
    case 6: row = 8; weak = k.braceEnd != 3; break;
    // Kinds 7 to 10 map to rows 9 to 12.
    case 7: case 8: case 9: case 10: row = k.braceKind + 2; break;
    default: break;
  }
  if (row >= 0) out += symbol(TableRow(t.SujiTable, row));
  if (k.braceKind > 1 && k.braceCross != 0) out += u"W";
  if (weak) out += u"*";
  if (k.mudRow != 0) out += symbol(TableRow(t.TsuchiTable, k.mudRow));
  if (k.facingRowB != 0) out += symbol(TableRow(t.MenzaiTable, k.facingRowB));
  return out;
}

std::u16string KabeSetsuLabel(const Document& d, int setsuClass) {
  // Class 0 is the 告示 class; class k from 1 is the symbol list's entry
  // k - 1.
  if (setsuClass == 0) return u"告示";
  // Classes above 30 or below 0 give an empty label; class 3, for example, shows symbol entry 2.
  if (setsuClass < 1 || setsuClass > 30) return u"";
  return std::u16string(TextOf(d.view.KabeSetsuSymbols[setsuClass - 1]));
}

// ---- Painters ---------------------------------------------------------------

namespace {

// One pen per call, so colour, width and raster mode never leak between elements.
platform::Pen SolidPen(platform::Color c, int width = 1,
                       platform::PenMode mode = platform::PenMode::Copy) {
  platform::Pen p;
  p.color = c;
  p.width = width;
  p.mode = mode;
  return p;
}

platform::Font LabelFont(int escapement = 0) {
  return CellFont(SheetView::Cell{12, 6}, escapement);
}

void Segment(platform::Canvas& c, const KabeFrame& f, KabeVec a, KabeVec b) {
  const platform::Point pa = f.Dev(a), pb = f.Dev(b);
  c.Line(pa.x, pa.y, pb.x, pb.y);
}

// A true flag in `raw` marks a point already in scaled device units: it is only truncated and
// offset instead of mapped through the frame. Points beyond the flags list are mapped.
void Polygon(platform::Canvas& c, const KabeFrame& f, std::initializer_list<KabeVec> pts,
             std::initializer_list<bool> raw = {}) {
  std::vector<platform::Point> out;
  auto r = raw.begin();
  for (const KabeVec& p : pts) {
    const bool plain = r != raw.end() && *r;
    out.push_back(plain ? platform::Point{SheetView::Trunc(p.x) + f.offX,
                                          SheetView::Trunc(p.y) + f.offY}
                        : f.Dev(p));
    if (r != raw.end()) ++r;
  }
  c.Polygon(out);
}

bool SnowShown(const Document& d, const SheetView& v) {
  // Snow values are shown only when the settings have a snow load and the view shows snow case 1.
  return d.settings.SnowLoad != 0 && v.snowCase == 1;
}

void DrawBrace(platform::Canvas& c, const KabeFrame& f, const KabeRec& k) {
  // Kind 1 and unknown kinds draw no symbol.
  if (k.braceKind < 2 || k.braceKind > 10) return;
  const platform::Color col = SujiColorOf(k.braceKind, k.braceEnd);
  c.SetPen(SolidPen(col));
  c.SetBrush({col, platform::BrushStyle::Solid});
  const KabeVec M = f.M, P1 = f.P1, P2 = f.P2;
  const KabeVec H1 = (M + P1) * 0.5, H2 = (M + P2) * 0.5;
  // Kinds 2 to 8 draw one triangle near the midpoint of the second half, or two triangles meeting
  // at the centre for a crossed brace.
  if (k.braceKind <= 8) {
    if (k.braceCross == 0) {
      Polygon(c, f, {f.At(H2, 0.75, -0.75), f.At(H1, -0.75, 0), f.At(H2, 0.75, 0.75)});
    } else {
      Polygon(c, f, {f.At(H1, 0.75, -0.75), M, f.At(H1, 0.75, 0.75)});
      Polygon(c, f, {f.At(H2, -0.75, 0.75), M, f.At(H2, -0.75, -0.75)});
    }
  } else if (k.braceKind == 9) {
    Polygon(c, f, {f.At(P1, 0.75, -0.75), f.At(P1, 2.25, -0.75), f.At(P1, 2.25, 0.75),
                   f.At(P1, 0.75, 0.75)});
    Polygon(c, f, {f.At(H1, 0, -0.75), f.At(P1, 2.25, 0), f.At(H1, 0, 0.75)}, {true, false, true});
    Polygon(c, f, {f.At(P2, -0.75, -0.75), f.At(P2, -2.25, -0.75), f.At(P2, -2.25, 0.75),
                   f.At(P2, -0.75, 0.75)});
    Polygon(c, f, {f.At(H2, 0, -0.75), f.At(P2, -2.25, 0), f.At(H2, 0, 0.75)}, {true, false, true});
  } else {
    // Kind 10 draws a triangle from each half point towards its end.
    Polygon(c, f, {f.At(H1, -0.75, -0.75), f.At(P1, 0.75, 0), f.At(H1, -0.75, 0.75)});
    Polygon(c, f, {f.At(H2, 0.75, -0.75), f.At(P2, -0.75, 0), f.At(H2, 0.75, 0.75)});
  }
}

void DrawFacings(platform::Canvas& c, const KabeFrame& f, const SpecTables& t, const KabeRec& k) {
  const int rows[2] = {k.facingRowA, k.facingRowB};
  for (int side = 0; side < 2; ++side) {
    const int row = rows[side];
    // Rows 0 and 1 draw no facing line.
    if (row < 2) continue;
    const YousoRec& y = TableRow(t.MenzaiTable, row);
    // Stronger facings draw thicker: strength above 5.0 gives width 3, above 3.0 width 2, else 1.
    const int width = y.tairyoku > 5.0 ? 3 : y.tairyoku > 3.0 ? 2 : 1;
    c.SetPen(SolidPen(ColorAt(MenzaiColors, row), width));
    // Display type 2 sits at 0.7 band widths from the axis, others at 1.3; side A goes to the
    // negative side of the wall normal, side B to the positive.
    const double off = (y.hyouji == 2 ? 0.7 : 1.3) * (side == 0 ? -1 : 1) * f.o;
    Segment(c, f, f.P1 + f.d * off, f.P2 + f.d * off);
  }
}

// The element symbols a printed wall label can hold.
constexpr std::size_t kElementLabelMax = 12;

// Chooses the label texts for the view's label rule, then sets them along the wall: number and
// elements above its middle, the value below.
void DrawLabels(const Document& d, platform::Canvas& c, const SheetView& v, const KabeFrame& f,
                const KabeRec& k, const KabePropRec& prop, const double* snow) {
  using Rule = SheetView::WallLabels;
  const Settings& st = d.settings;
  const double o = f.o;
  std::u16string upper, elements;
  std::string value;
  const std::u16string number =
      prop.KabeBangou != 0 ? U16FromUtf8(FormatC("[%2i]", prop.KabeBangou)) : std::u16string();
  if (v.wallLabels == Rule::InWallMode) {
    // The wall's strength is recalculated here from its attributes; with Kaiteiban 0 only the low
    // two bits of the deterioration code are used.
    double val = KabeTairyoku(
        d.tables, KabeFuncSettingsOf(d),
        KabeArgsOf(k, prop.NagasaEff, SujiMain, v.storey, prop.MenzaiCountL, prop.MenzaiCountR,
                   st.Kaiteiban == 0 ? (k.deterioration & 3) : k.deterioration, 0));
    // Under the general method without the opening-ratio mode, a wall with an opening shows its
    // reduced strength instead, and a wall of zero effective length shows 0.
    if (v.showTeigenchi == 1 || (st.ShindanHou == 2 && st.KaikouMode == 0 && k.opening != 0)) {
      val = prop.NagasaEff == 0 ? 0
                                : (SnowShown(d, v) ? snow[KabePropSnowField::TeigenTairyokuSnow]
                                                   : prop.TeigenTairyoku);
    }
    if (v.showKabeTairyoku == 1 && val > 0) value = FormatC("%5.2f", val);
    upper = v.showYouso == 1 ? KabeElementLabel(d.tables, k) : number;
  } else {
    // A printed wall carries its number, its element symbols (none for a
    // wall with an opening under the general method, whose openings count
    // by length) and its reduced strength or stiffness.
    if (!(st.ShindanHou == 2 && k.opening != 0)) {
      elements = KabeElementLabel(d.tables, k);
      // Truncation counts UTF-16 code units, so at most 12 symbol characters print.
      if (elements.size() > kElementLabelMax) elements.resize(kElementLabelMax);
    }
    // Strength rule prints the reduced strength; otherwise the reduced stiffness times the
    // effective length.
    const double val = v.wallLabels == Rule::Strength ? prop.TeigenTairyoku
                                                      : prop.TeigenGousei * prop.NagasaEff;
    if (val > 0) value = FormatC("%5.2f", val);
  }

  const KabeVec P1 = f.P1, P2 = f.P2;
  const double Ep = std::fabs(f.C);
  // The sign of Fp flips when the wall runs down or up both axes together, so the normal's side
  // follows the wall's direction.
  const double Fp = ((P1.x > P2.x && P1.y > P2.y) || (P1.x < P2.x && P1.y < P2.y))
                        ? -std::fabs(f.D)
                        : std::fabs(f.D);
  // Normal and along-wall vectors are scaled by 1/o; a zero o falls back to the y and x axes.
  const KabeVec nh = o > 0 ? KabeVec{Fp / o, Ep / o} : KabeVec{0, 1};
  const KabeVec th = o > 0 ? KabeVec{Ep / o, -Fp / o} : KabeVec{1, 0};
  const KabeVec mid = (P1 + P2) * 0.5;
  // Escapement is in tenths of a degree with the sign reversed: a theta of π/2 gives -900.
  const int esc = SheetView::Trunc(-f.theta * 180 / 3.141592654 * 10);

  c.SetFont(CellFont(v.sizes.wallFont, esc));
  c.SetBrushColor(SheetColors[SC_TextBrush]);
  c.SetBrushStyle(platform::BrushStyle::Clear);
  // Centres the text on the anchor by moving back half its width along the wall, plus the extra
  // offset; empty text draws nothing.
  auto put = [&](KabeVec anchor, KabeVec offsetPerHalf, KabeVec extra, std::u16string_view text) {
    if (text.empty()) return;
    const int h = c.TextWidth(text) / 2;
    const KabeVec off = offsetPerHalf * h + extra;
    const double ox = SheetView::Trunc(off.x), oy = SheetView::Trunc(off.y);
    c.TextOut(SheetView::Trunc(anchor.x - ox) + f.offX, SheetView::Trunc(anchor.y - oy) + f.offY,
              text);
  };
  const KabeVec above = mid - nh * (1.5 * o);
  if (v.wallLabels == Rule::InWallMode) {
    put(above, th, nh * v.sizes.elementGap, upper);
  } else {
    put(above, th, nh * v.sizes.numberGap, number);
    put(above, th, nh * v.sizes.elementGap, elements);
  }
  // The value sits on the other side of the wall, one band width out, nudged by 5 device units
  // each way.
  put(mid + nh * o + KabeVec{5, 5}, th, {}, U16FromUtf8(value));
}

void DrawOuterSides(const Document& d, platform::Canvas& c, const SheetView& v) {
  const int plan = v.plan, s = v.storey;
  const Results& r = d.results;
  const auto& X = d.model.ToorishinnX;
  const auto& Y = d.model.ToorishinnY;
  const int* range = d.grid.ToorishinnRange;
  // The grid's outer range is clamped so the corner lookups below stay inside the coordinate
  // tables.
  const int x0 = std::clamp(range[0], 0, ToorishinnCountX - 1);
  const int x1 = std::clamp(range[1], 0, ToorishinnCountX - 1);
  const int y0 = std::clamp(range[2], 0, ToorishinnCountY - 1);
  const int y1 = std::clamp(range[3], 0, ToorishinnCountY - 1);
  // A negative code draws no band; code k takes zoning colour k + 1, since entry 0 is the label
  // brush.
  auto band = [&](int code, double ax, double ay, double bx, double by) {
    if (code < 0) return;
    const platform::Color col = ColorAt(ZoningColors, code + 1);
    c.SetPen(SolidPen(col, 5, platform::PenMode::Mask));
    c.SetBrush({col, platform::BrushStyle::Solid});
    c.Line(v.X(ax), v.Y(ay), v.X(bx), v.Y(by));
  };
  // Sides 0 and 1 run along the top and bottom rows half a unit outside; sides 2 and 3 along the
  // left and right columns. Segments past KabeSegmentMax are not drawn.
  for (int i = x0; i < x1 && i < KabeSegmentMax; ++i) {
    band(r.GaishuKabeOpening[0][plan][s][i], X[i], Y[y0] - 0.5, X[i + 1], Y[y0] - 0.5);
    band(r.GaishuKabeOpening[1][plan][s][i], X[i], Y[y1] + 0.5, X[i + 1], Y[y1] + 0.5);
  }
  for (int j = y0; j < y1 && j < KabeSegmentMax; ++j) {
    band(r.GaishuKabeOpening[2][plan][s][j], X[x0] - 0.5, Y[j], X[x0] - 0.5, Y[j + 1]);
    band(r.GaishuKabeOpening[3][plan][s][j], X[x1] + 0.5, Y[j], X[x1] + 0.5, Y[j + 1]);
  }
  // Escapements in tenths of a degree turn each side's label to face outward: 180°, 0°, 270° and
  // 90°.
  struct Side {
    double x, y;
    int esc;
  } sides[4] = {{X[x0], Y[y0] - 0.5, 1800},
                {X[x1], Y[y1] + 0.5, 0},
                {X[x0] - 0.5, Y[y1], 2700},
                {X[x1] + 0.5, Y[y0], 900}};
  for (int side = 0; side < 4; ++side) {
    const double B = r.GaishuKabeLength[side][plan][s];
    // A side with no wall length prints nothing, which also keeps A / B from dividing by zero.
    if (B == 0) continue;
    const double A = r.GaishuMukaikouLength[side][plan][s];
    c.SetFont(LabelFont(sides[side].esc));
    c.SetBrush({ZoningColors[0], platform::BrushStyle::Solid});
    // The ratio is a percentage: the sign is printed.
    c.TextOut(v.X(sides[side].x), v.Y(sides[side].y),
              std::string_view(FormatC("%5.2f / %5.2f = %5.2f%%", A, B, A / B * 100)));
  }
}

}  // namespace

void DrawKabe(const Document& d, platform::Canvas& c, const SheetView& v) {
  const int plan = v.plan, s = v.storey;
  // An out-of-range plan or storey draws nothing, so the table indexing below stays in bounds.
  if (plan < 0 || plan >= PlanCount || s < 0 || s >= StoreyCount) return;
  const Settings& st = d.settings;
  // The outer-side bands of the opening-ratio method belong to the sheet.
  if (st.KaikouMode == 1 && !v.Figure()) DrawOuterSides(d, c, v);
  // The count is clamped to KabeMax so a corrupt count cannot read past the row.
  const int n = std::clamp(d.model.Kabe.Count(plan, s), 0, KabeMax);
  const KabeRec* rec = d.model.Kabe.Row(plan, s);
  const auto& X = d.model.ToorishinnX;
  const auto& Y = d.model.ToorishinnY;
  const double sc = v.scale;
  for (int i = 0; i < n; ++i) {
    const KabeRec& k = rec[i];
    if (!OnGrid(k.x1, k.y1) || !OnGrid(k.x2, k.y2)) continue;
    const KabePropRec& prop = d.results.KabeProp[plan][s][i][0];
    const double* snow = d.results.KabePropSnow[plan][s][i][0];
    const KabeFrame f = KabeFrameOf({X[k.x1] * sc, Y[k.y1] * sc}, {X[k.x2] * sc, Y[k.y2] * sc},
                                    k.wingStart, k.wingEnd, sc, v.offsetX, v.offsetY,
                                    v.BandHalf());

    // Band.
    int ci = k.deterioration & 3;
    if (v.showKaishu == 1 && prop.KaishuBits != 0) ci += 3;
    if (prop.KaishuBits != 0 && plan != 0 && v.showKaishuChuui == 1)
      for (int b = 0; b < 4; ++b)
        if (prop.ChuuiBits & (1 << b)) ci += 3;
    platform::Color band = ColorAt(KabeClassColors, ci);
    // A wall with brace kind 1, mud row 1 and facing rows 1 on both sides overrides that index
    // with facing colour 1.
    if (k.braceKind == 1 && k.mudRow == 1 && k.facingRowA == 1 && k.facingRowB == 1)
      band = MenzaiColors[1];
    c.SetPen(SolidPen(band, 2));
    c.SetBrush({band, platform::BrushStyle::Solid});
    Polygon(c, f, {f.At(f.P1, 1, 1), f.At(f.P2, -1, 1), f.At(f.P2, -1, -1), f.At(f.P1, 1, -1)});

    // Outline index: 8 for a no-strength wall, 4 for class 8 or more, plus the opening kind.
    // Example: no strength, class 9, opening 2 gives 14.
    const int cls = prop.KabeClass;
    // An opening kind outside the four draws its outline in the
    // out-of-range colour rather than in a neighbour's.
    const platform::Color outline =
        k.opening >= 0 && k.opening <= 3
            ? ColorAt(KabeOutlineColors, 8 * (k.noStrength != 0) + 4 * (cls >= 8) + k.opening)
            : OutOfRangeColor;
    const platform::Color symbol = ColorAt(KabeSymbolColors, cls);
    DrawKabeFitting(c, f, k.fitting, k.opening, k.flipSide != 0, k.flipInOut != 0, outline, symbol);

    if (k.mudRow >= 2 && k.mudRow <= 5) {
      // Mud rows 2 to 5 draw a centre line whose width grows with the row: row 5 is one band width
      // wide.
      c.SetPen(SolidPen(SujiColors[SujiColorMudWall], SheetView::Trunc(k.mudRow * f.o / 5)));
      Segment(c, f, f.At(f.P1, 1, 0), f.At(f.P2, -1, 0));
    }
    DrawBrace(c, f, k);
    DrawFacings(c, f, d.tables, k);

    // Labels show in wall mode or under a print label rule, except under the general method with
    // the opening-ratio mode for a wall with an opening.
    if ((v.inputMode == 2 || v.wallLabels != SheetView::WallLabels::InWallMode) &&
        !(st.ShindanHou == 2 && st.KaikouMode == 1 && k.opening != 0))
      DrawLabels(d, c, v, f, k, prop, snow);
  }
}

void DrawKabeOtherStoreys(const Document& d, platform::Canvas& c, const SheetView& v) {
  const int plan = v.plan;
  if (plan < 0 || plan >= PlanCount) return;
  const bool kisoMode = v.inputMode == 6;
  const auto& X = d.model.ToorishinnX;
  const auto& Y = d.model.ToorishinnY;
  const bool snow = SnowShown(d, v);
  for (int s = 0; s < StoreyCount; ++s) {
    // In foundation mode (6) only the current storey's walls are drawn here; otherwise every
    // storey but the current one.
    if (kisoMode ? s != v.storey : s == v.storey) continue;
    const int n = std::clamp(d.model.Kabe.Count(plan, s), 0, KabeMax);
    const KabeRec* rec = d.model.Kabe.Row(plan, s);
    auto line = [&](const KabeRec& k) {
      c.Line(v.X(X[k.x1]), v.Y(Y[k.y1]), v.X(X[k.x2]), v.Y(Y[k.y2]));
    };
    // With high walls shown in wall mode, each wall is first coloured by its larger X or Y
    // strength (snow values when snow is shown), half the scale wide, or 3 wide at zero strength.
    if (v.inputMode == 2 && v.showTakaiKabe == 1) {
      for (int i = 0; i < n; ++i) {
        const KabeRec& k = rec[i];
        if (!OnGrid(k.x1, k.y1) || !OnGrid(k.x2, k.y2)) continue;
        const KabePropRec& p = d.results.KabeProp[plan][s][i][0];
        const double* sn = d.results.KabePropSnow[plan][s][i][0];
        const double val = snow ? std::max(sn[KabePropSnowField::TairyokuSnowX],
                                           sn[KabePropSnowField::TairyokuSnowY])
                                : std::max(p.TairyokuX, p.TairyokuY);
        c.SetPen(SolidPen(ColorAt(TakaiKabeColors, TakaiKabeColorIndex(val)),
                          val > 0 ? SheetView::Trunc(v.scale / 2.0) : 3));
        line(k);
      }
    }
    // This pass draws every wall again, 3 wide, over the coloured one, so a wider coloured line
    // stays visible on both sides.
    c.SetPen(SolidPen(kisoMode ? platform::kBlack : TakaiKabeColors[0], 3));
    for (int i = 0; i < n; ++i)
      if (OnGrid(rec[i].x1, rec[i].y1) && OnGrid(rec[i].x2, rec[i].y2)) line(rec[i]);
  }
}

}  // namespace vk
