/*
 * Works out the strength, stiffness and wall factor of one wall by adding a brace term, a mud-wall
 * term and one facing term per side. Each term reads a row of an element table and is then scaled
 * by height, furring, aspect and deterioration factors, and it drops to zero on walls too short
 * for that element. The flat 22-argument overloads pack their arguments into KabeArgs and forward
 * them. KabeValuesBySelector works out the same sums for all three brace tables in one pass, using
 * rows and factors prepared once in PrepareBrace and FacingSide. It applies the same operations in
 * the same order as BraceTerm, MudTerm and FacingTerm, so any change to one path must be repeated
 * in the other. Brace rows come from a table built at compile time from two rule functions.
 */
#include "calc/kabe_tairyoku.h"

#include <algorithm>
#include <array>

#include "model/document.h"
#include "model/limits.h"

namespace vk {

namespace {

// A brace counts on walls longer than 0.9 m, a mud wall or facing on walls
// of 0.6 m and more; the thresholds sit just below so that 0.9 and 0.6
// themselves count.
constexpr double kBraceMinLength = 0.89999;
constexpr double kPanelMinLength = 0.59999;

// Picks which field of a YousoRec a term reads, so a single term function can serve strength,
// stiffness and wall factor.
enum class Column { Tairyoku, Gousei, Bairitsu };

double ValueOf(const YousoRec& r, Column c) {
  switch (c) {
    case Column::Tairyoku:
      return r.tairyoku;
    case Column::Gousei:
      return r.gousei;
    case Column::Bairitsu:
      return r.bairitsu;
  }
  // Reached only for a value outside the three enumerators.
  return 0.0;
}

// Row `row` of a table of `rows` rows, or nullptr outside it.
const YousoRec* RowOf(const YousoRec* table, int rows, int row) {
  if (row < 0 || row >= rows) return nullptr;
  return &table[row];
}

// Keeps deterioration values inside the three-entry factor arrays, for example 3 gives 2 and -1
// gives 0.
int Clamp2(int v) { return v < 0 ? 0 : (v > 2 ? 2 : v); }

// The wall's own height wins when it is nonzero; otherwise the storey height is used, and a storey
// outside 0..StoreyCount-1 gives 0, which the callers take as no height and so skip every
// height-based factor.
double ReferenceHeight(const KabeFuncSettings& s, const KabeArgs& a) {
  if (a.height != 0) return a.height;
  if (a.storey < 0 || a.storey >= StoreyCount) return 0.0;
  return s.Kaidaka[a.storey];
}

// A partial height h of the full height H counts q × 0.9 with q = h / H
// (at most 1) when q reaches 0.7, else nothing.
double PartialHeightFactor(double h, double H) {
  // For example h = 2.0 and H = 2.8 give q ≈ 0.714, which reaches 0.7, so the factor is ≈ 0.643; h
  // = 1.8 gives q ≈ 0.643 and a factor of 0.
  double q = h / H;
  if (q > 1) q = 1;
  return AtLeast(q, 0.7) ? q * 0.9 : 0.0;
}

// The wall-factor column and crossed braces always read SujiTable, and otherwise selectors 1 and 2
// switch to tables B and C. Strength and stiffness use the strength row times the end factor,
// while the wall factor uses its own row with no factor.
double BraceTerm(const SpecTables& t, const KabeFuncSettings& s, const KabeArgs& a, Column col,
                 double H) {
  const bool cross = a.braceCross == 1;
  const YousoRec* table = t.SujiTable;
  if (col != Column::Bairitsu && !cross) {
    if (a.selector == SujiCompression) table = t.SujiTableB;
    if (a.selector == SujiTension) table = t.SujiTableC;
  }
  double term = 0.0;
  if (col == Column::Bairitsu) {
    const YousoRec* r = RowOf(table, SujiRows, SujiRowForBairitsu(a.braceKind, a.braceEnd));
    if (r) term = ValueOf(*r, col);
  } else {
    const SujiRowChoice ch = SujiRowForStrength(a.braceKind, a.braceEnd);
    const YousoRec* r = RowOf(table, SujiRows, ch.row);
    if (r) term = ValueOf(*r, col) * ch.factor;
    // 方杖 rows hold a value per wall, not per metre.
    if (a.braceKind == 9 || a.braceKind == 10) term = a.length != 0 ? term / a.length : 0.0;
  }
  // A crossed brace counts twice; this is applied after the per-wall division.
  if (cross) term *= 2;
  // When no brace height is given the reference height H is used; if both are 0 no aspect
  // reduction happens.
  const double Hb = a.braceHeight != 0 ? a.braceHeight : H;
  if (Hb != 0) {
    // A wall narrow for its height is scaled by 3.5 × length / height: length 0.91 with Hb 3.5
    // gives ×0.91, while Hb 3.0 gives 1.06, so no reduction.
    const double r = 3.5 * a.length / Hb;
    if (r < 1) term *= r;
  }
  // Under the 2025 edition the core factor is 1, 0.5 or 0 for deterioration 0, 1 and 2 or more.
  if (s.Kaiteiban == 1) term *= Kaitei2025CoreFactor(KabeRekkaShinzai(a.deterioration));
  // The length check comes last, so a brace on a wall of 0.9 m or less gives 0 in every column.
  return a.length > kBraceMinLength ? term : 0.0;
}

// One table row serves every column. The partial-height factor applies only when both the mud
// height and H are nonzero, and a mud height below 0.7 H removes the term.
double MudTerm(const SpecTables& t, const KabeFuncSettings& s, const KabeArgs& a, Column col,
               double H) {
  const YousoRec* r = RowOf(t.TsuchiTable, TsuchiRows, a.mudRow);
  double term = r ? ValueOf(*r, col) : 0.0;
  if (a.mudHeight != 0 && H != 0) term *= PartialHeightFactor(a.mudHeight, H);
  if (s.Kaiteiban == 1) term *= Kaitei2025CoreFactor(KabeRekkaShinzai(a.deterioration));
  return a.length > kPanelMinLength ? term : 0.0;
}

double FacingTerm(const SpecTables& t, const KabeFuncSettings& s, const KabeArgs& a, Column col,
                  double H, int row, int furring, double facingHeight, int rekka, int count) {
  const YousoRec* r = RowOf(t.MenzaiTable, MenzaiRows, row);
  double x = r ? ValueOf(*r, col) : 0.0;
  // Under method 3, row 1 has its strength fixed at 1.0 whatever the table holds; stiffness and
  // wall factor still come from the table.
  if (col == Column::Tairyoku && s.ShindanHou == 3 && row == 1) x = 1.0;
  if (col == Column::Gousei) {
    // Stiffness on furring is combined in series with 800 or 500, x·k / (x + k); for example x =
    // 800 on furring 1 gives 400.
    if (furring == 1) x = (x + 800) != 0 ? x * 800 / (x + 800) : 0.0;
    if (furring == 2) x = (x + 500) != 0 ? x * 500 / (x + 500) : 0.0;
  } else {
    // With furring 1, values above 4 become 3 and values between 2 and 4 become x(1.25 − x/8), so
    // 3 gives 2.625. The curve meets 2 at x = 2 and 3 at x = 4, so there is no jump.
    if (furring == 1) {
      if (x > 4)
        x = 3.0;
      else if (x > 2)
        x = x * (1.25 - x / 8);
    } else if (furring == 2) {
      // With furring 2, values above 2 become 1.5 and others are multiplied by 0.75, which also
      // meets 1.5 at x = 2.
      x = x > 2 ? 1.5 : x * 0.75;
    }
  }
  // The full partial-height rule applies only to walls without an opening.
  if (facingHeight != 0 && H != 0 && a.opening == 0) x *= PartialHeightFactor(facingHeight, H);
  // Partial facing multiplies on top of any factor already applied: the facing height is capped at
  // H and the factor is 0.6 h / H, so h = 1.4 and H = 2.8 give 0.3. A missing height, or H below
  // 0.36, removes the facing.
  if (a.partialFacing == 1) {
    if (facingHeight == 0 || H == 0 || Below(H, 0.36))
      x = 0.0;
    else
      x *= 0.6 * std::min(facingHeight, H) / H;
  }
  if (s.Kaiteiban == 1) x *= Kaitei2025FacingFactor(rekka);
  // A nonzero count flag lets a facing on a short wall still add strength and stiffness, but never
  // wall factor.
  const bool counts = a.length > kPanelMinLength || (col != Column::Bairitsu && count != 0);
  return counts ? x : 0.0;
}

// Each side brings its own row, furring, height, deterioration field and count flag.
double FacingTerms(const SpecTables& t, const KabeFuncSettings& s, const KabeArgs& a, Column col,
                   double H) {
  return FacingTerm(t, s, a, col, H, a.facingRowA, a.furringA, a.facingHeightA,
                    KabeRekkaMenzaiA(a.deterioration), a.countA) +
         FacingTerm(t, s, a, col, H, a.facingRowB, a.furringB, a.facingHeightB,
                    KabeRekkaMenzaiB(a.deterioration), a.countB);
}

// True when the brace kind, the mud row and both facing rows all equal 1; method 2 then gives such
// a wall a fixed 2.0.
bool AllUnknown(const KabeArgs& a) {
  return a.braceKind == 1 && a.mudRow == 1 && a.facingRowA == 1 && a.facingRowB == 1;
}

}  // namespace

KabeFuncSettings KabeFuncSettingsOf(const Document& d) {
  KabeFuncSettings s;
  s.ShindanHou = d.settings.ShindanHou;
  s.Kaiteiban = d.settings.Kaiteiban;
  // A PlanMode outside 0..PlanCount-1 falls back to plan 0, so the storey heights always come from
  // an existing plan.
  const int plan = d.view.PlanMode >= 0 && d.view.PlanMode < PlanCount ? d.view.PlanMode : 0;
  for (int i = 0; i < StoreyCount; ++i) s.Kaidaka[i] = d.model.Kaidaka[plan][i];
  return s;
}

namespace {

// The rules behind the brace-row table below.
constexpr SujiRowChoice StrengthRowRule(int braceKind, int braceEnd) {
  switch (braceKind) {
    case 2:
      return {2, 1.0};
    case 3:
      return {3, 1.0};
    case 4:
      return {braceEnd == 0 ? 5 : 4, 1.0};
    case 5:
      if (braceEnd == 0) return {7, 1.0};
      return {6, braceEnd == 1 ? 0.8 : 1.0};
    case 6:
      return {8, braceEnd == 0 ? 0.7 : braceEnd == 1 ? 0.8 : braceEnd == 2 ? 0.9 : 1.0};
    case 7:
      return {9, 1.0};
    case 8:
      return {10, 1.0};
    case 9:
      return {11, 1.0};
    case 10:
      return {12, 1.0};
    default:
      return {0, 0.0};
  }
}

// Gives the same row as StrengthRowRule for every kind and end; only the end factor is left out.
constexpr int BairitsuRowRule(int braceKind, int braceEnd) {
  switch (braceKind) {
    case 2:
      return 2;
    case 3:
      return 3;
    case 4:
      return braceEnd == 0 ? 5 : 4;
    case 5:
      return braceEnd == 0 ? 7 : 6;
    case 6:
      return 8;
    case 7:
      return 9;
    case 8:
      return 10;
    case 9:
      return 11;
    case 10:
      return 12;
    default:
      return 0;
  }
}

// The rows depend on the end fixing only through 0, 1, 2 or anything
// else: a table by kind and that class replaces the branches on them in
// every wall's step (the kinds of a storey's walls vary, and so would the
// branches).
struct BraceRows {
  SujiRowChoice strength;
  int bairitsuRow;
};
// End classes 0, 1 and 2 stand for themselves, and class 3 covers every other end value.
constexpr int kBraceKinds = 11, kBraceEndClasses = 4;
// An immediately invoked constexpr lambda fills the table at compile time, calling both rule
// functions for every kind and end class.
constexpr auto kBraceRowTable = [] {
  std::array<std::array<BraceRows, kBraceEndClasses>, kBraceKinds> t{};
  for (int kind = 0; kind < kBraceKinds; ++kind)
    for (int end = 0; end < kBraceEndClasses; ++end)
      t[kind][end] = {StrengthRowRule(kind, end), BairitsuRowRule(kind, end)};
  return t;
}();

const BraceRows& BraceRowsOf(int braceKind, int braceEnd) {
  // Static so that the returned reference stays valid after the call.
  static constexpr BraceRows kNone = {{0, 0.0}, 0};
  if (braceKind < 0 || braceKind >= kBraceKinds) return kNone;
  // Ends outside 0..2 fall into class 3; for example -1, 3 or 7 all read the same entry.
  const int end = braceEnd >= 0 && braceEnd < kBraceEndClasses - 1 ? braceEnd : kBraceEndClasses - 1;
  return kBraceRowTable[braceKind][end];
}

}  // namespace

SujiRowChoice SujiRowForStrength(int braceKind, int braceEnd) {
  return BraceRowsOf(braceKind, braceEnd).strength;
}

int SujiRowForBairitsu(int braceKind, int braceEnd) {
  return BraceRowsOf(braceKind, braceEnd).bairitsuRow;
}

// 0 gives 1.0, 1 gives 0.5, and 2 or more gives 0.0.
double Kaitei2025CoreFactor(int value) {
  static constexpr double kCore[3] = {1.0, 0.5, 0.0};
  return kCore[Clamp2(value)];
}

// 0 gives 1.0, 1 gives 0.8, and 2 or more gives 0.5.
double Kaitei2025FacingFactor(int value) {
  static constexpr double kFacing[3] = {1.0, 0.8, 0.5};
  return kFacing[Clamp2(value)];
}

double KabeTairyoku(const SpecTables& t, const KabeFuncSettings& s, const KabeArgs& a) {
  const double H = ReferenceHeight(s, a);
  double total = BraceTerm(t, s, a, Column::Tairyoku, H) + MudTerm(t, s, a, Column::Tairyoku, H) +
                 FacingTerms(t, s, a, Column::Tairyoku, H);
  // Under method 2 an all-1 wall longer than 0.6 m has its computed sum replaced by 2.0 before the
  // cap.
  if (s.ShindanHou == 2 && AllUnknown(a) && a.length > kPanelMinLength) total = 2.0;
  // The cap is 10 for methods 2 and 3 and 14 for the others.
  const double cap = (s.ShindanHou == 2 || s.ShindanHou == 3) ? 10.0 : 14.0;
  return total > cap ? cap : total;
}

double KabeGousei(const SpecTables& t, const KabeFuncSettings& s, const KabeArgs& a) {
  // Under methods 2 and 3 the stiffness is the capped strength. The all-1 case gives 2.0 here
  // whatever the length, unlike in KabeTairyoku, and the other methods apply no cap.
  if (s.ShindanHou == 2 || s.ShindanHou == 3) {
    if (s.ShindanHou == 2 && AllUnknown(a)) return 2.0;
    return KabeTairyoku(t, s, a);
  }
  const double H = ReferenceHeight(s, a);
  return BraceTerm(t, s, a, Column::Gousei, H) + MudTerm(t, s, a, Column::Gousei, H) +
         FacingTerms(t, s, a, Column::Gousei, H);
}

namespace {

// The per-wall parts of the element terms that no table column changes:
// which rows the wall reads and the factors its heights, ends and
// deterioration apply. Each column's value then goes through the same
// operations, in the same order, as in BraceTerm, MudTerm and FacingTerm,
// so that the results are the same to the bit.
struct BracePrep {
  bool counts;        // the wall is long enough for a brace
  int strengthRow;    // SujiRowForStrength
  double endFactor;   // its factor
  int bairitsuRow;    // SujiRowForBairitsu
  bool perWall;       // 方杖: divided by the length
  bool cross;         // doubled
  bool aspect;        // multiplied by aspectFactor
  double aspectFactor;
  bool core;          // multiplied by coreFactor (2025 edition)
  double coreFactor;
};

BracePrep PrepareBrace(const KabeFuncSettings& s, const KabeArgs& a, double H) {
  // Value-initialised, so aspect stays false when the height is 0, and coreFactor stays 0 when it
  // is not used.
  BracePrep b{};
  b.counts = a.length > kBraceMinLength;
  const BraceRows& rows = BraceRowsOf(a.braceKind, a.braceEnd);
  b.strengthRow = rows.strength.row;
  b.endFactor = rows.strength.factor;
  b.bairitsuRow = rows.bairitsuRow;
  b.perWall = a.braceKind == 9 || a.braceKind == 10;
  b.cross = a.braceCross == 1;
  const double Hb = a.braceHeight != 0 ? a.braceHeight : H;
  if (Hb != 0) {
    const double r = 3.5 * a.length / Hb;
    // The ratio is stored even when it is not applied; only aspect decides whether it is
    // multiplied in.
    b.aspect = r < 1;
    b.aspectFactor = r;
  }
  b.core = s.Kaiteiban == 1;
  if (b.core) b.coreFactor = Kaitei2025CoreFactor(KabeRekkaShinzai(a.deterioration));
  return b;
}

// BraceTerm for the strength or stiffness column of `table`.
double BraceValue(const BracePrep& b, const YousoRec* table, Column col, double length) {
  if (!b.counts) return 0.0;
  double term = ValueOf(table[b.strengthRow], col) * b.endFactor;
  // The division, doubling, aspect and core steps keep BraceTerm's order so that the rounding
  // matches.
  if (b.perWall) term = length != 0 ? term / length : 0.0;
  if (b.cross) term *= 2;
  if (b.aspect) term *= b.aspectFactor;
  if (b.core) term *= b.coreFactor;
  return term;
}

// BraceTerm for the wall factor column.
double BraceBairitsu(const BracePrep& b, const YousoRec* table) {
  // The caller always passes SujiTable, matching BraceTerm, which reads the main table for the
  // wall-factor column whatever the selector; there is no end factor and no per-wall division.
  if (!b.counts) return 0.0;
  double term = table[b.bairitsuRow].bairitsu;
  if (b.cross) term *= 2;
  if (b.aspect) term *= b.aspectFactor;
  if (b.core) term *= b.coreFactor;
  return term;
}

// FacingTerm of one side for the three columns at once.
struct FacingValues {
  double tairyoku, gousei, bairitsu;
};

// Inlined into its one caller: the call itself cost a third of the work.
[[gnu::always_inline]] inline FacingValues FacingSide(const SpecTables& t,
                                                      const KabeFuncSettings& s,
                                                      const KabeArgs& a, double H, int row,
                                                      int furring, double facingHeight,
                                                      int rekka, int count) {
  const YousoRec* r = RowOf(t.MenzaiTable, MenzaiRows, row);
  // Index 0 is strength, 1 is stiffness and 2 is wall factor.
  double x[3] = {r ? r->tairyoku : 0.0, r ? r->gousei : 0.0, r ? r->bairitsu : 0.0};
  if (s.ShindanHou == 3 && row == 1) x[0] = 1.0;
  // Stiffness by its own rule, strength and wall factor by theirs.
  if (furring == 1) {
    x[1] = (x[1] + 800) != 0 ? x[1] * 800 / (x[1] + 800) : 0.0;
  } else if (furring == 2) {
    x[1] = (x[1] + 500) != 0 ? x[1] * 500 / (x[1] + 500) : 0.0;
  }
  // Only strength and wall factor use the capped furring rule; stiffness was handled above.
  for (int c : {0, 2}) {
    double& v = x[c];
    if (furring == 1) {
      if (v > 4)
        v = 3.0;
      else if (v > 2)
        v = v * (1.25 - v / 8);
    } else if (furring == 2) {
      v = v > 2 ? 1.5 : v * 0.75;
    }
  }
  if (facingHeight != 0 && H != 0 && a.opening == 0) {
    const double f = PartialHeightFactor(facingHeight, H);
    for (double& v : x) v *= f;
  }
  if (a.partialFacing == 1) {
    if (facingHeight == 0 || H == 0 || Below(H, 0.36)) {
      for (double& v : x) v = 0.0;
    } else {
      const double f = 0.6 * std::min(facingHeight, H) / H;
      for (double& v : x) v *= f;
    }
  }
  if (s.Kaiteiban == 1) {
    const double f = Kaitei2025FacingFactor(rekka);
    for (double& v : x) v *= f;
  }
  const bool counts = a.length > kPanelMinLength;
  const bool countsShort = counts || count != 0;
  // As in FacingTerm, the count flag rescues strength and stiffness on a short wall but never the
  // wall factor.
  return {countsShort ? x[0] : 0.0, countsShort ? x[1] : 0.0, counts ? x[2] : 0.0};
}

}  // namespace

KabeSelectorValues KabeValuesBySelector(const SpecTables& t, const KabeFuncSettings& s,
                                        const KabeArgs& a, bool withGousei) {
  // The same sums as KabeTairyoku, KabeGousei and KabeBairitsu, term by
  // term and in the same order: only the brace term reads the selector, and
  // the rows and factors of a wall are worked out once for every column.
  KabeSelectorValues v{};
  const double H = ReferenceHeight(s, a);
  const BracePrep brace = PrepareBrace(s, a, H);

  // Mud wall: one row, the same factors for every column.
  const YousoRec* mud = RowOf(t.TsuchiTable, TsuchiRows, a.mudRow);
  const bool mudCounts = a.length > kPanelMinLength;
  const bool mudPartial = a.mudHeight != 0 && H != 0;
  // The 0.0 used when the wall is not partial is never multiplied in, because mudPartial guards
  // it.
  const double mudPartialFactor = mudPartial ? PartialHeightFactor(a.mudHeight, H) : 0.0;
  const bool mudCore = s.Kaiteiban == 1;
  const double mudCoreFactor =
      mudCore ? Kaitei2025CoreFactor(KabeRekkaShinzai(a.deterioration)) : 0.0;
  auto mudTerm = [&](Column col) {
    double term = mud ? ValueOf(*mud, col) : 0.0;
    if (mudPartial) term *= mudPartialFactor;
    if (mudCore) term *= mudCoreFactor;
    return mudCounts ? term : 0.0;
  };

  const FacingValues fa = FacingSide(t, s, a, H, a.facingRowA, a.furringA, a.facingHeightA,
                                     KabeRekkaMenzaiA(a.deterioration), a.countA);
  const FacingValues fb = FacingSide(t, s, a, H, a.facingRowB, a.furringB, a.facingHeightB,
                                     KabeRekkaMenzaiB(a.deterioration), a.countB);

  // A crossed brace reads the main table whatever the selector.
  const YousoRec* tables[3] = {t.SujiTable, brace.cross ? t.SujiTable : t.SujiTableB,
                               brace.cross ? t.SujiTable : t.SujiTableC};
  // When the brace is crossed or does not count, every selector gives the same brace term, so
  // selectors 1 and 2 copy selector 0.
  const bool oneTable = brace.cross || !brace.counts;

  const double mudT = mudTerm(Column::Tairyoku);
  const double facingT = fa.tairyoku + fb.tairyoku;
  // The same condition as in KabeTairyoku, worked out once for all three selectors.
  const bool unknown2 = s.ShindanHou == 2 && AllUnknown(a) && a.length > kPanelMinLength;
  const double cap = (s.ShindanHou == 2 || s.ShindanHou == 3) ? 10.0 : 14.0;
  for (int sel = 0; sel < 3; ++sel) {
    if (sel > 0 && oneTable) {
      v.tairyoku[sel] = v.tairyoku[0];
      continue;
    }
    double total = BraceValue(brace, tables[sel], Column::Tairyoku, a.length) + mudT + facingT;
    if (unknown2) total = 2.0;
    v.tairyoku[sel] = total > cap ? cap : total;
  }

  const double braceB = BraceBairitsu(brace, t.SujiTable);
  // As in KabeBairitsu, a wall with an opening keeps only its brace term.
  v.bairitsu = a.opening != 0 ? braceB : braceB + mudTerm(Column::Bairitsu) + (fa.bairitsu + fb.bairitsu);

  // With withGousei false the stiffnesses keep the zeros from v{}.
  if (!withGousei) return v;
  if (s.ShindanHou == 2 || s.ShindanHou == 3) {
    for (int sel = 0; sel < 3; ++sel)
      v.gousei[sel] = s.ShindanHou == 2 && AllUnknown(a) ? 2.0 : v.tairyoku[sel];
    return v;
  }
  const double mudG = mudTerm(Column::Gousei);
  const double facingG = fa.gousei + fb.gousei;
  for (int sel = 0; sel < 3; ++sel) {
    if (sel > 0 && oneTable) {
      v.gousei[sel] = v.gousei[0];
      continue;
    }
    v.gousei[sel] = BraceValue(brace, tables[sel], Column::Gousei, a.length) + mudG + facingG;
  }
  return v;
}

double KabeBairitsu(const SpecTables& t, const KabeFuncSettings& s, const KabeArgs& a) {
  const double H = ReferenceHeight(s, a);
  const double brace = BraceTerm(t, s, a, Column::Bairitsu, H);
  // A wall with an opening takes its wall factor from the brace alone; mud and facings are
  // ignored.
  if (a.opening != 0) return brace;
  return brace + MudTerm(t, s, a, Column::Bairitsu, H) + FacingTerms(t, s, a, Column::Bairitsu, H);
}

double KabeTairyoku(const SpecTables& t, const KabeFuncSettings& s, int opening, int noStrength,
                    int braceKind, int braceEnd, int braceCross, int mudRow, int facingRowA,
                    int facingRowB, int furringA, int furringB, double height, double braceHeight,
                    double mudHeight, double facingHeightA, double facingHeightB, double length,
                    int selector, int storey, int countA, int countB, int deterioration,
                    int partialFacing) {
  // The flat overloads pack their 22 arguments in order and forward to the KabeArgs versions, so
  // the results are identical.
  return KabeTairyoku(
      t, s,
      PackKabeArgs(opening, noStrength, braceKind, braceEnd, braceCross, mudRow, facingRowA,
                   facingRowB, furringA, furringB, height, braceHeight, mudHeight, facingHeightA,
                   facingHeightB, length, selector, storey, countA, countB, deterioration,
                   partialFacing));
}

double KabeGousei(const SpecTables& t, const KabeFuncSettings& s, int opening, int noStrength,
                  int braceKind, int braceEnd, int braceCross, int mudRow, int facingRowA,
                  int facingRowB, int furringA, int furringB, double height, double braceHeight,
                  double mudHeight, double facingHeightA, double facingHeightB, double length,
                  int selector, int storey, int countA, int countB, int deterioration,
                  int partialFacing) {
  return KabeGousei(
      t, s,
      PackKabeArgs(opening, noStrength, braceKind, braceEnd, braceCross, mudRow, facingRowA,
                   facingRowB, furringA, furringB, height, braceHeight, mudHeight, facingHeightA,
                   facingHeightB, length, selector, storey, countA, countB, deterioration,
                   partialFacing));
}

double KabeBairitsu(const SpecTables& t, const KabeFuncSettings& s, int opening, int noStrength,
                    int braceKind, int braceEnd, int braceCross, int mudRow, int facingRowA,
                    int facingRowB, int furringA, int furringB, double height, double braceHeight,
                    double mudHeight, double facingHeightA, double facingHeightB, double length,
                    int selector, int storey, int countA, int countB, int deterioration,
                    int partialFacing) {
  return KabeBairitsu(
      t, s,
      PackKabeArgs(opening, noStrength, braceKind, braceEnd, braceCross, mudRow, facingRowA,
                   facingRowB, furringA, furringB, height, braceHeight, mudHeight, facingHeightA,
                   facingHeightB, length, selector, storey, countA, countB, deterioration,
                   partialFacing));
}

}  // namespace vk
