#include "calc/kabe_props.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>

#include "calc/calc_util.h"
#include "calc/kabe_chain.h"
#include "calc/kabe_juuryou.h"
#include "calc/kabe_tairyoku.h"
#include "calc/kabe_teigen.h"
#include "calc/node_index.h"
#include "model/limits.h"

namespace vk {

namespace {

// Brace-end mark by SujiTable row: 30x90 → 2, 45x90 → 4, 90x90 → 6.
constexpr int kSujiMarkTable[SujiRows] = {0, 0, 0, 0, 2, 2, 4, 4, 6, 0, 0, 0, 0, 0, 0};

// Opening-wall tables by wall class (the inner-wall classes repeat the
// outer ones).
constexpr double kOpeningStrengthTable[16] = {0, 0.6, 0.6, 0.6, 0.3, 0.3, 0.3, 0,
                                              0, 0.6, 0.6, 0.6, 0.3, 0.3, 0.3, 0};
constexpr double kOpeningFactorTable2012[16] = {1.0, 0.4, 0.4, 0.4, 0.2, 0.2, 0.2, 0,
                                                1.0, 0.4, 0.4, 0.4, 0.2, 0.2, 0.2, 0};
constexpr double kOpeningFactorTable2025[16] = {1.0, 0.3, 0.3, 0.3, 0.15, 0.15, 0.15, 0,
                                                1.0, 0.3, 0.3, 0.3, 0.15, 0.15, 0.15, 0};

// NodeSujiGrid sides.
enum { kMinusX = 0, kPlusX = 1, kMinusY = 2, kPlusY = 3 };

// Slopes of a wall within 1e-8 m count as 45°.
constexpr double kNanameTolerance = 1e-8;

double OpeningTable(const double (&t)[16], int cls) { return cls >= 0 && cls < 16 ? t[cls] : 0.0; }

bool HasColumn(int v) { return std::abs(v) % 256 != 0; }
bool ThroughColumn(int v) {
  const int code = std::abs(v) % 256;
  return code != 0 && ((code & 3) == 2 || (code & 3) == 3);
}
int HardwareRow(int v) { return (std::abs(v) % 256) / 4; }

double SetsuTa(const SpecTables& t, int row) {
  return row >= 0 && row < SetsuRows ? t.SetsuTable[row].Ta : 0.0;
}

int DeteriorationWord(const Settings& s, const KabeRec& k) {
  return s.Kaiteiban == 0 ? (k.deterioration & 3) : k.deterioration;
}

// Everything one storey's walls need beyond their geometry.
struct StoreyWork {
  int endValue[KabeMax][2];  // NodeGrid at the sorted ends where a column stands, else 0
  int rawEnd[KabeMax][2];    // NodeGrid at the ends as drawn
  bool geya[KabeMax];
};

// 1. Brace-end marks at the nodes.
void MarkBraceEnds(KabeStorey& ks) {
  Results& r = ks.d.results;
  // The box of the nodes marked, added once to the storey's used box: the
  // node grid step clears the marks where they were written.
  int minX = ToorishinnCountX, maxX = -1, minY = ToorishinnCountY, maxY = -1;
  // A walkable wall has both ends on the grid.
  auto raise = [&](int side, int x, int y, int value) {
    int& m = r.NodeSujiGrid[side][ks.plan][ks.storey][x][y];
    if (value > m) m = value;
    minX = std::min(minX, x), maxX = std::max(maxX, x);
    minY = std::min(minY, y), maxY = std::max(maxY, y);
  };
  for (int w = 0; w < ks.count; ++w) {
    const KabeRec& k = ks.Wall(w);
    if (k.braceKind <= 1 || !ks.Walkable(w)) continue;
    const int row = SujiRowForBairitsu(k.braceKind, k.braceEnd);
    int m = row >= 0 && row < SujiRows ? kSujiMarkTable[row] : 0;
    if (k.braceCross == 1) m += 1;
    const int a = 2 * m + 1;
    const int b = 2 * (m / 2 + 1) + m;
    const bool sloping = k.x1 != k.x2 && k.y1 != k.y2;
    if (k.y1 == k.y2 || sloping) {
      if (k.x1 < k.x2) {
        raise(kPlusX, k.x1, k.y1, a);
        raise(kMinusX, k.x2, k.y2, b);
      } else {
        raise(kMinusX, k.x1, k.y1, a);
        raise(kPlusX, k.x2, k.y2, b);
      }
    }
    if (k.x1 == k.x2 || sloping) {
      if (k.y1 < k.y2) {
        raise(kPlusY, k.x1, k.y1, a);
        raise(kMinusY, k.x2, k.y2, b);
      } else {
        raise(kMinusY, k.x1, k.y1, a);
        raise(kPlusY, k.x2, k.y2, b);
      }
    }
  }
  if (maxX >= 0) {
    r.ResultsUsed[ks.plan][ks.storey].nodeX.Add(minX, maxX);
    r.ResultsUsed[ks.plan][ks.storey].nodeY.Add(minY, maxY);
  }
}

// 4. Bearing flag, and 5. geometry, end columns, floor above: one pass,
// so that each wall's record is fetched once for both.
void SetGeometry(KabeStorey& ks, StoreyWork& work) {
  // The current state counts 不明 rows as elements, the retrofit plans do
  // not.
  const bool current = ks.plan == 0;
  for (int w = 0; w < ks.count; ++w) {
    KabePropRec& p = ks.Prop(w);
    const KabeGeo& g = ks.geo[w];
    const KabeRec& k = ks.Wall(w);
    const bool has =
        current ? (k.braceKind != 0 || k.mudRow != 0 || k.facingRowA != 0 || k.facingRowB != 0)
                : (k.braceKind > 1 || k.mudRow > 1 || k.facingRowA > 1 || k.facingRowB > 1);
    p.YousoFlag = has ? 1 : 0;
    p.NagasaX = p.KabeDx = p.KabeDx2 = std::fabs(g.dx);
    p.NagasaY = p.KabeDy = p.KabeDy2 = std::fabs(g.dy);
    p.KabeNagasa = p.NagasaEff = g.length;
    int ends[2] = {0, 0};
    if (g.valid) {
      const int v1 = ks.NodeValue(g.x1, g.y1), v2 = ks.NodeValue(g.x2, g.y2);
      ends[0] = HasColumn(v1) ? v1 : 0;
      ends[1] = HasColumn(v2) ? v2 : 0;
    }
    work.endValue[w][0] = ends[0];
    work.endValue[w][1] = ends[1];
    work.rawEnd[w][0] = ks.NodeValue(k.x1, k.y1);
    work.rawEnd[w][1] = ks.NodeValue(k.x2, k.y2);
    if (ends[0] % 256 == 0 || ends[1] % 256 == 0) p.NagasaX = p.NagasaY = p.NagasaEff = 0;
    p.UekaiYukaFlag = (std::abs(ends[0]) >= 256 && std::abs(ends[1]) >= 256) ? 1 : 0;
    p.MenzaiCountL = p.MenzaiCountR = 0;
    p.RenzokuNagasa = 0;  // set by the opening lengths for the walls of a chain
  }
}

// 6.1 Facing count flags of short walls continued by a bearing wall that
// carries the same facing.
void SetCountFlags(KabeStorey& ks) {
  bool anyShort = false;
  for (int w = 0; w < ks.count && !anyShort; ++w)
    anyShort = ks.geo[w].valid && Below(ks.geo[w].length, 0.6);
  if (!anyShort) return;
  // The walls on the grid by the node of their sorted start and of their
  // sorted end: a wall joined to a short wall has an end on one of its two.
  // The flags are or-ed, so the order of the walls found does not matter.
  auto index = std::make_unique<std::array<ChainIndex<KabeMax, 1024>, 2>>();
  ChainIndex<KabeMax, 1024>& starts = (*index)[0];
  ChainIndex<KabeMax, 1024>& ends = (*index)[1];
  starts.Clear();
  ends.Clear();
  for (int o = ks.count - 1; o >= 0; --o) {
    if (!ks.geo[o].valid) continue;
    starts.Add(KabeStorey::NodeKey(ks.geo[o].x1, ks.geo[o].y1), o);
    ends.Add(KabeStorey::NodeKey(ks.geo[o].x2, ks.geo[o].y2), o);
  }
  for (int w = 0; w < ks.count; ++w) {
    const KabeGeo& g = ks.geo[w];
    if (!g.valid || AtLeast(g.length, 0.6)) continue;
    KabePropRec& p = ks.Prop(w);
    const KabeRec& k = ks.Wall(w);
    auto consider = [&](int o) {
      if (o == w) return;
      const int cls = ks.Prop(o).KabeClass;
      if (cls != 0 && cls != 8) return;
      const KabeGeo& h = ks.geo[o];
      if (!SlopesMatch(g.slope, h.slope)) return;
      if (Below(g.length + h.length, 0.6)) return;
      const KabeRec& ko = ks.Wall(o);
      if (ko.facingRowA == k.facingRowA) p.MenzaiCountL |= 1;
      if (ko.facingRowB == k.facingRowB) p.MenzaiCountR |= 2;
    };
    for (const auto* list : {&starts, &ends})
      for (uint64_t node : {KabeStorey::NodeKey(g.x1, g.y1), KabeStorey::NodeKey(g.x2, g.y2)})
        for (int o = list->First(node); o >= 0; o = list->Next(o)) consider(o);
  }
}

bool IsChainClass(int cls) { return cls != 0 && cls != 7 && cls != 8 && cls != 15; }

// Whether an opening wall (class not 0, 7, 8, 15) takes the opening-wall
// strength table in place of its elements' strengths.
bool TakesOpeningTable(const Settings& st, const KabePropRec& p0) {
  if (st.ShindanHou != 2 && st.ShindanHou != 3) return false;
  if (st.Kouhou == 1 || st.KaikouMode == 1) return false;
  return !(st.Kaiteiban == 1 && p0.KaikouRenzokuMode == 1);
}

// Opening factor of an opening wall (class not 0, 7, 8, 15).
double OpeningFactor(const Settings& st, const KabePropRec& p0) {
  if (st.ShindanHou == 2 || st.ShindanHou == 3) {
    if (st.Kouhou == 1 || st.KaikouMode == 1) return 0.0;
    if (st.Kaiteiban == 1 && p0.KaikouRenzokuMode == 1) return 1.0;
    return (p0.YousoFlag != 1 && p0.KaikouRenzokuMode != 0) ? 0.0 : 1.0;
  }
  if (st.Kouhou == 1) return 0.0;
  if (st.Kaiteiban == 0)
    return p0.RenzokuNagasa != 0
               ? OpeningTable(kOpeningFactorTable2012, p0.KabeClass) / p0.RenzokuNagasa
               : 0.0;
  return p0.KaikouRenzokuMode == 2 ? OpeningTable(kOpeningFactorTable2025, p0.KabeClass) : 1.0;
}

// Base strength of wall w in case 0 with the class and chain mode it holds:
// what the case loop writes, and what the 2025 edition compares along a
// run of openings.
double CaseZeroStrength(KabeStorey& ks, const KabeFuncSettings& fs, int w) {
  const Document& d = ks.d;
  const KabePropRec& p = ks.Prop(w);
  if (IsChainClass(p.KabeClass) && TakesOpeningTable(d.settings, p))
    return OpeningTable(kOpeningStrengthTable, p.KabeClass);
  const KabeRec& k = ks.Wall(w);
  return KabeTairyoku(d.tables, fs,
                      KabeArgsOf(k, p.KabeNagasa, SujiMain, ks.storey, p.MenzaiCountL,
                                 p.MenzaiCountR, DeteriorationWord(d.settings, k),
                                 p.KaikouRenzokuMode));
}

// At most this many walks of the chains in one run; a storey whose classes
// and modes still change keeps the last walk.
constexpr int kMaxChainPasses = 8;

// 6.2: the opening-wall chains of the storey. In the 2025 edition a bearing
// wall bounds a run only when it is at least as strong as the run's wall,
// and each wall's strength follows from its own chain: the chains are
// walked first with the strengths a fresh document holds (none), then
// again with the strengths the last walk gives, until no class or mode
// changes. So one run gives what repeated runs settle to, and no run
// depends on what an earlier one left.
void WalkOpeningChains(KabeStorey& ks, const KabeFuncSettings& fs, KabeChainResult* chains) {
  const bool comparesStrengths = ks.d.settings.Kaiteiban == 1;
  int zoned[KabeMax];  // classes as the zoning gave them
  int lastClass[KabeMax], lastMode[KabeMax];
  for (int w = 0; w < ks.count; ++w) {
    KabePropRec& p = ks.Prop(w);
    zoned[w] = p.KabeClass;
    p.KijunTairyoku = 0;
  }
  for (int pass = 0; pass < kMaxChainPasses; ++pass) {
    for (int w = 0; w < ks.count; ++w) {
      KabePropRec& p = ks.Prop(w);
      lastClass[w] = p.KabeClass;
      lastMode[w] = p.KaikouRenzokuMode;
      p.KabeClass = zoned[w];
      p.KaikouRenzokuMode = 0;
      chains[w] = KabeChainResult{};
    }
    for (int w = 0; w < ks.count; ++w) {
      KabePropRec& p = ks.Prop(w);
      if (IsChainClass(p.KabeClass) && ks.geo[w].valid)
        chains[w] = CalcKabeChain(ks, w, p.KijunTairyoku);
    }
    if (!comparesStrengths) return;
    bool changed = false;
    for (int w = 0; w < ks.count && !changed; ++w) {
      const KabePropRec& p = ks.Prop(w);
      changed = pass == 0 || p.KabeClass != lastClass[w] || p.KaikouRenzokuMode != lastMode[w];
    }
    if (!changed) return;
    for (int w = 0; w < ks.count; ++w) ks.Prop(w).KijunTairyoku = CaseZeroStrength(ks, fs, w);
  }
}

// 6.2 to 6.5: opening-wall chains and the effective lengths.
void SetOpeningLengths(KabeStorey& ks, const KabeFuncSettings& fs, const StoreyWork& work) {
  Document& d = ks.d;
  const Settings& st = d.settings;
  auto chains = std::make_unique<KabeChainResult[]>(KabeMax);
  WalkOpeningChains(ks, fs, chains.get());
  for (int w = 0; w < ks.count; ++w) {
    KabePropRec& p = ks.Prop(w);
    const KabeRec& k = ks.Wall(w);
    const KabeGeo& g = ks.geo[w];
    if (p.KabeClass == 0 || p.KabeClass == 8) continue;
    if (!IsChainClass(p.KabeClass) || !g.valid) {
      p.NagasaX = p.NagasaY = p.NagasaEff = 0;
      continue;
    }
    const KabeChainResult& chain = chains[w];
    const double Lc = chain.length;
    const double R = KabeTairyoku(d.tables, fs,
                                  KabeArgsOf(k, Lc, SujiMain, ks.storey, p.MenzaiCountL,
                                             p.MenzaiCountR, k.deterioration, p.KaikouRenzokuMode));
    const bool bothSides = p.KaikouRenzokuMode == 1;
    const bool endColumns = work.endValue[w][0] != 0 && work.endValue[w][1] != 0;
    double scale = 1.0;
    if (st.Kaiteiban == 1 && Lc > 2 && R > 2 && (bothSides || st.ShindanHou == 1)) {
      p.RenzokuNagasa = 2.0;
      scale = Lc != 0 ? 2.0 / Lc : 0.0;
    } else {
      p.RenzokuNagasa = std::min(Lc, 3.0);
      if (Lc > 3) scale = 3.0 / Lc;
    }
    if (chain.anySide && endColumns) {
      p.NagasaX = std::fabs(g.dx) * scale;
      p.NagasaY = std::fabs(g.dy) * scale;
      p.NagasaEff = g.length * scale;
    } else {
      p.NagasaX = p.NagasaY = p.NagasaEff = 0;
    }
  }
}

// Whether one side of a straight wall along a grid line is closed by a
// through column: the nodes from the wall's end `from` out to `limit`,
// stepping by `step` along x (horizontal wall) or y.
bool ToushiSide(const KabeStorey& ks, bool horizontal, int line, int from, int limit, int step,
                int toushiMode) {
  auto value = [&](int pos) {
    return horizontal ? ks.NodeValue(pos, line) : ks.NodeValue(line, pos);
  };
  // The stretch runs from the wall's end out to the storey's extent, and
  // always holds the end node itself.
  const int last = step < 0 ? std::min(from, limit) : std::max(from, limit);
  if (toushiMode == 1) {
    // Only the outermost column of the stretch counts.
    for (int pos = last;; pos -= step) {
      const int v = value(pos);
      if (HasColumn(v)) return ThroughColumn(v);
      if (pos == from) break;
    }
    return false;
  }
  for (int pos = from;; pos += step) {
    if (ThroughColumn(value(pos))) return true;
    if (pos == last) break;
  }
  return false;
}

// Whether the sides of straight walls along grid lines are closed by a
// through column: the nodes from a wall's end out to the storey's extent
// `lo` or `hi` (and always the end node itself) hold one, or with
// ToushiMode 1, the outermost column among them is one. The nearest columns
// seen from each extent are found once for each line a wall asks about,
// instead of walking from every wall's end.
class ToushiLines {
 public:
  // lo and hi: the storey's extent along x (index 0) and y (index 1).
  ToushiLines(const KabeStorey& ks, const int lo[2], const int hi[2], int toushiMode)
      : ks_(ks), mode_(toushiMode) {
    for (int i = 0; i < 2; ++i) lo_[i] = lo[i], hi_[i] = hi[i];
  }

  // The side below `from` (towards lo) and above it (towards hi) of a wall
  // along x (horizontal) or y on grid line `line`.
  bool Lower(bool horizontal, int line, int from) {
    const int a = horizontal ? 0 : 1;
    if (from < lo_[a]) return ThroughColumn(Value(horizontal, line, from));
    if (from > hi_[a]) return ToushiSide(ks_, horizontal, line, from, lo_[a], -1, mode_);
    const Line& l = Get(horizontal, line);
    return mode_ == 1 ? l.firstColumn <= from && l.firstColumn == l.firstThrough
                      : l.firstThrough <= from;
  }
  bool Upper(bool horizontal, int line, int from) {
    const int a = horizontal ? 0 : 1;
    if (from > hi_[a]) return ThroughColumn(Value(horizontal, line, from));
    if (from < lo_[a]) return ToushiSide(ks_, horizontal, line, from, hi_[a], 1, mode_);
    const Line& l = Get(horizontal, line);
    return mode_ == 1 ? l.lastColumn >= from && l.lastColumn == l.lastThrough
                      : l.lastThrough >= from;
  }

 private:
  static constexpr int kLines = std::max(ToorishinnCountX, ToorishinnCountY);
  struct Line {
    // From lo upwards the first column and the first through column, from
    // hi downwards the last ones; past the grid's end when there is none.
    int firstColumn, firstThrough, lastColumn, lastThrough;
  };

  int Value(bool horizontal, int line, int pos) const {
    return horizontal ? ks_.NodeValue(pos, line) : ks_.NodeValue(line, pos);
  }

  const Line& Get(bool horizontal, int line) {
    const int a = horizontal ? 0 : 1;
    Line& l = lines_[a][line];
    if (known_[a][line]) return l;
    known_[a][line] = true;
    // Queries reach here only from ends within lo..hi: one pass over them
    // finds the first and the last of both kinds.
    const int n = horizontal ? ToorishinnCountX : ToorishinnCountY;
    l.firstColumn = l.firstThrough = n;
    l.lastColumn = l.lastThrough = -1;
    const auto& grid = ks_.d.results.NodeGrid[ks_.plan][ks_.storey];
    for (int pos = lo_[a]; pos <= hi_[a]; ++pos) {
      const int v = horizontal ? grid[pos][line] : grid[line][pos];
      if (!HasColumn(v)) continue;
      if (l.firstColumn == n) l.firstColumn = pos;
      l.lastColumn = pos;
      if (ThroughColumn(v)) {
        if (l.firstThrough == n) l.firstThrough = pos;
        l.lastThrough = pos;
      }
    }
    return l;
  }

  const KabeStorey& ks_;
  int mode_;
  int lo_[2], hi_[2];
  bool known_[2][kLines] = {};
  Line lines_[2][kLines];
};

bool SlopingToushiSide(const KabeStorey& ks, int w, int direction) {
  const KabeGeo& g = ks.geo[w];
  const int nx = direction == ChainBackward ? g.x1 : g.x2;
  const int ny = direction == ChainBackward ? g.y1 : g.y2;
  if (ThroughColumn(ks.NodeValue(nx, ny))) return true;
  if (!calc::InGrid(nx, ny)) return false;  // no wall ends off the grid
  // The walls that continue it: ending at its start, or starting at its end.
  const auto& joined = direction == ChainBackward ? ks.endsAt : ks.startsAt;
  for (int o = joined.First(KabeStorey::NodeKey(nx, ny)); o >= 0; o = joined.Next(o)) {
    if (o == w) continue;
    const KabeGeo& h = ks.geo[o];
    if (!SlopesMatch(g.slope, h.slope)) continue;
    if (KabeChainReachesToushi(ks, o, direction, h.x1, h.y1, h.x2, h.y2, g.slope)) return true;
  }
  return false;
}

// The foundations of the plan's first storey on the grid, as the walls
// look them up: a wall takes the first foundation in table order whose box
// holds the wall's box and whose line holds its two ends. A box flat in y
// (along an X line) can hold only walls along that same line, one flat in
// x only walls along its Y line; so those are kept by their line, the
// others in one list, each in table order.
class KisoLookup {
 public:
  KisoLookup(const Model& m, int plan) : m_(m), plan_(plan) {
    const int nk = calc::ElementCount(m.Kiso, plan, 0);
    std::array<int, ToorishinnCountY + 1> alongXCount{};
    std::array<int, ToorishinnCountX + 1> alongYCount{};
    for (int i = 0; i < nk; ++i) {
      const KisoRec& f = m.Kiso.rec[plan][0][i];
      if (!calc::InGrid(f.x1, f.y1) || !calc::InGrid(f.x2, f.y2)) continue;
      const Box box = {i, std::min(f.x1, f.x2), std::max(f.x1, f.x2), std::min(f.y1, f.y2),
                       std::max(f.y1, f.y2)};
      boxes_[boxCount_++] = box;
      if (box.y0 == box.y1)
        ++alongXCount[box.y0 + 1];
      else if (box.x0 == box.x1)
        ++alongYCount[box.x0 + 1];
    }
    for (int y = 0; y < ToorishinnCountY; ++y) alongXCount[y + 1] += alongXCount[y];
    for (int x = 0; x < ToorishinnCountX; ++x) alongYCount[x + 1] += alongYCount[x];
    alongXStart_ = alongXCount;
    alongYStart_ = alongYCount;
    for (int b = 0; b < boxCount_; ++b) {
      const Box& box = boxes_[b];
      if (box.y0 == box.y1)
        alongX_[alongXCount[box.y0]++] = b;
      else if (box.x0 == box.x1)
        alongY_[alongYCount[box.x0]++] = b;
      else
        others_[otherCount_++] = b;
    }
  }

  // The foundation a wall on the grid stands on, or nullptr.
  const KisoRec* Under(const KabeRec& k) const {
    const int xa = std::min(k.x1, k.x2), xb = std::max(k.x1, k.x2);
    const int ya = std::min(k.y1, k.y2), yb = std::max(k.y1, k.y2);
    // The first in each list, then the first of those.
    int first = FirstIn(others_, otherCount_, k, xa, xb, ya, yb);
    auto earlier = [&first](int b) {
      if (b >= 0 && (first < 0 || b < first)) first = b;
    };
    if (ya == yb)
      earlier(FirstIn(alongX_ + alongXStart_[ya], alongXStart_[ya + 1] - alongXStart_[ya], k, xa,
                      xb, ya, yb));
    if (xa == xb)
      earlier(FirstIn(alongY_ + alongYStart_[xa], alongYStart_[xa + 1] - alongYStart_[xa], k, xa,
                      xb, ya, yb));
    return first >= 0 ? &m_.Kiso.rec[plan_][0][boxes_[first].i] : nullptr;
  }

 private:
  struct Box {
    int i, x0, x1, y0, y1;  // table index and box
  };

  int FirstIn(const int* list, int count, const KabeRec& k, int xa, int xb, int ya, int yb) const {
    for (int n = 0; n < count; ++n) {
      const Box& box = boxes_[list[n]];
      if (xa < box.x0 || xb > box.x1 || ya < box.y0 || yb > box.y1) continue;
      const KisoRec& f = m_.Kiso.rec[plan_][0][box.i];
      auto onLine = [&](int x, int y) {
        const double ax = m_.ToorishinnX[f.x1], ay = m_.ToorishinnY[f.y1];
        const double c = (m_.ToorishinnX[f.x2] - ax) * (m_.ToorishinnY[y] - ay) -
                         (m_.ToorishinnY[f.y2] - ay) * (m_.ToorishinnX[x] - ax);
        return std::fabs(c) < 0.0001;
      };
      if (onLine(k.x1, k.y1) && onLine(k.x2, k.y2)) return list[n];
    }
    return -1;
  }

  const Model& m_;
  int plan_;
  Box boxes_[KisoMax];  // the foundations on the grid, in table order
  int boxCount_ = 0;
  std::array<int, ToorishinnCountY + 1> alongXStart_;        // alongX_ by y line
  std::array<int, ToorishinnCountX + 1> alongYStart_;        // alongY_ by x line
  int alongX_[KisoMax], alongY_[KisoMax], others_[KisoMax];  // indexes into boxes_
  int otherCount_ = 0;
};

// 8. Joint class of each wall from the hardware at its two ends, and 10.
// the foundation class under it: one pass over the walls' records.
void SetSetsuKisoClasses(KabeStorey& ks, const StoreyWork& work) {
  Document& d = ks.d;
  const Settings& st = d.settings;
  const SpecTables& t = d.tables;
  const GridState& gs = d.grid;
  const int lo[2] = {std::clamp(gs.StoreyRange[0][ks.plan][ks.storey], 0, ToorishinnCountX - 1),
                     std::clamp(gs.StoreyRange[2][ks.plan][ks.storey], 0, ToorishinnCountY - 1)};
  const int hi[2] = {std::clamp(gs.StoreyRange[1][ks.plan][ks.storey], 0, ToorishinnCountX - 1),
                     std::clamp(gs.StoreyRange[3][ks.plan][ks.storey], 0, ToorishinnCountY - 1)};
  auto toushi = std::make_unique<ToushiLines>(ks, lo, hi, st.ToushiMode);
  const bool individual =
      !(st.KisoKobetsu == 1 && (st.ShindanHou == 2 || st.ShindanHou == 3) && ks.plan == 0);
  std::unique_ptr<KisoLookup> kiso;
  if (ks.storey == 0 && individual) kiso = std::make_unique<KisoLookup>(d.model, ks.plan);
  const int kisoClass = std::clamp(st.KisoClass, 0, 2);
  for (int w = 0; w < ks.count; ++w) {
    KabePropRec& p = ks.Prop(w);
    const KabeRec& k = ks.Wall(w);
    const KabeGeo& g = ks.geo[w];
    const int rowStart = HardwareRow(work.rawEnd[w][0]);
    const int rowEnd = HardwareRow(work.rawEnd[w][1]);
    const double taStart = SetsuTa(t, rowStart), taEnd = SetsuTa(t, rowEnd);
    // The weaker end: the smaller Ta, the end node on a tie.
    const int weakRow = taStart < taEnd ? rowStart : rowEnd;
    int cls;
    if (st.Kaiteiban == 0) {
      auto rank = [&](int row) {
        if (row <= 2) return row;
        const double ta = SetsuTa(t, row);
        return AtLeast(ta, 10) ? 2 : AtLeast(ta, 3) ? 1 : 0;
      };
      cls = 2 - MinInt(rank(rowStart), rank(rowEnd));
    } else if (st.ShindanHou == 2 || st.ShindanHou == 3) {
      auto rank = [&](int row) {
        if (row <= 3) return row;
        const double ta = SetsuTa(t, row);
        return AtLeast(ta, 10) ? 2 : AtLeast(ta, 7.5) ? 4 : AtLeast(ta, 5) ? 1 : 0;
      };
      const int smaller = MinInt(rank(rowStart), rank(rowEnd));
      // Both ends at 接合部Ⅱ⁺ strength: the weaker end's hardware row,
      // which the reduction reads through its Ta.
      cls = smaller < 3 ? 2 - smaller : weakRow + 1;
    } else {
      cls = weakRow < 3 ? 2 - weakRow : weakRow + 1;
    }
    if (cls == 2 && g.valid) {
      const int xa = std::min(k.x1, k.x2), xb = std::max(k.x1, k.x2);
      const int ya = std::min(k.y1, k.y2), yb = std::max(k.y1, k.y2);
      bool lower, upper;
      if (ya == yb) {
        lower = toushi->Lower(true, ya, xa);
        upper = toushi->Upper(true, ya, xb);
      } else if (xa == xb) {
        lower = toushi->Lower(false, xa, ya);
        upper = toushi->Upper(false, xa, yb);
      } else {
        lower = SlopingToushiSide(ks, w, ChainBackward);
        upper = SlopingToushiSide(ks, w, ChainForward);
      }
      if (!lower || !upper) cls = 3;
    }
    p.SetsuClass = cls;

    if (ks.storey > 0) {
      p.KisoClassKabe = 0;
    } else {
      int kc = kisoClass;
      if (individual && g.valid) {
        if (const KisoRec* f = kiso->Under(k)) kc = std::clamp(f->kind, 0, 2);
      }
      p.KisoClassKabe = kc;
    }
  }
}

void RaiseJoint(double& v, double j) {
  if (j > v) v = j;
}

// The values the case loop below writes for one case of a wall, with
// their snow twins. They lie in runs in the same order as in KabePropRec,
// so that each case's record is written run by run.
struct CaseValues {
  int32_t TairyokuBand, TairyokuBandReport;
  double KijunTairyoku, KijunGousei, RekkaTeigen, SetsuTeigen, TeigenTairyoku, TeigenGousei,
      TeigenKeisuu;
  double TairyokuX, TairyokuY, GouseiX, GouseiY;
  double Bairitsu, KaberyouX, KaberyouY;
  double snow[KabePropSnowField::GouseiSnowY + 1];
};

// A run of fields from `first` to `last` that lies alike in both records.
#define VK_CASE_RUN(first, last)                                                              \
  static_assert(offsetof(KabePropRec, last) - offsetof(KabePropRec, first) ==                 \
                offsetof(CaseValues, last) - offsetof(CaseValues, first));                    \
  std::memcpy(reinterpret_cast<char*>(&to) + offsetof(KabePropRec, first),                    \
              reinterpret_cast<const char*>(&v) + offsetof(CaseValues, first),                \
              offsetof(CaseValues, last) - offsetof(CaseValues, first) + sizeof(v.last))

void StoreCaseValues(const CaseValues& v, KabePropRec& to, double* toSnow) {
  VK_CASE_RUN(TairyokuBand, TairyokuBandReport);
  VK_CASE_RUN(KijunTairyoku, TeigenKeisuu);
  VK_CASE_RUN(TairyokuX, GouseiY);
  VK_CASE_RUN(Bairitsu, KaberyouY);
  std::memcpy(toSnow, v.snow, sizeof(v.snow));
}
#undef VK_CASE_RUN

// 9 and 11: the five load cases with their reductions and final values.
void CalcCases(KabeStorey& ks, const KabeFuncSettings& fs, const StoreyWork& work) {
  Document& d = ks.d;
  const Settings& st = d.settings;
  Results& r = d.results;
  const int top = calc::TopStoreyOf(d, ks.plan);
  // The settings the loop reads, held in locals: the loop's stores into the
  // results could otherwise alias them and have them read again and again.
  const int kaiteiban = st.Kaiteiban, shindanHou = st.ShindanHou;
  const int teigen2knMode = st.Teigen2knMode, nanameKabeMode = st.NanameKabeMode;
  const double snowLoad = st.SnowLoad;
  const bool snow = snowLoad != 0;
  const bool gouseiIsTairyoku = shindanHou == 2 || shindanHou == 3;
  const bool geyaMode = top >= 1 && st.GeyaMode == 1;
  // The storey's columns by node, for the joint values the walls raise on
  // the columns at their ends.
  HashiraNodeIndex columns;
  if (kaiteiban != 0)
    columns.Build(d.model.Hashira.rec[ks.plan][ks.storey],
                  calc::ElementCount(d.model.Hashira, ks.plan, ks.storey));
  for (int w = 0; w < ks.count; ++w) {
    const KabeRec& k = ks.Wall(w);
    KabePropRec* props = r.KabeProp[ks.plan][ks.storey][w];
    KabePropRec& p0 = props[0];
    double(*snowVals)[KabePropSnowCount] = r.KabePropSnow[ks.plan][ks.storey][w];

    const bool fx = d.model.ToorishinnX[std::clamp(k.x2, 0, ToorishinnCountX - 1)] <
                    d.model.ToorishinnX[std::clamp(k.x1, 0, ToorishinnCountX - 1)];
    const bool fy = d.model.ToorishinnY[std::clamp(k.y2, 0, ToorishinnCountY - 1)] <
                    d.model.ToorishinnY[std::clamp(k.y1, 0, ToorishinnCountY - 1)];
    const int word = DeteriorationWord(st, k);
    const int cls = p0.KabeClass;
    const bool opening = IsChainClass(cls);
    const bool geya = geyaMode &&
                      (std::abs(work.rawEnd[w][0]) < 256 || std::abs(work.rawEnd[w][1]) < 256);
    const KabeIchi ichi = KabeIchiOf(ks.storey, top, geya);
    const int frameRekka = std::clamp(k.deterioration & 3, 0, 2);
    double joint = 0, jointSnow = 0;

    // A case's values depend on the case only through its base strength
    // and stiffness (which the brace table it selects may change): they are
    // computed once for each distinct pair of them, and written to every
    // case with that pair. The wall factor reads the main table whatever
    // the case.
    const KabeArgs args = KabeArgsOf(k, p0.KabeNagasa, SujiMain, ks.storey, p0.MenzaiCountL,
                                     p0.MenzaiCountR, word, p0.KaikouRenzokuMode);
    const KabeSelectorValues base = KabeValuesBySelector(d.tables, fs, args, !gouseiIsTairyoku);
    const double bairitsu = base.bairitsu;
    const double kaikou = opening ? OpeningFactor(st, p0) : 1.0;
    const bool openingTable = opening && TakesOpeningTable(st, p0);
    p0.KaikouKeisuu = kaikou;
    // What p0 holds that the final values read.
    const double L = p0.KabeNagasa;
    const double nagasaX = p0.NagasaX, nagasaY = p0.NagasaY;
    const double kabeDx = p0.KabeDx, kabeDy = p0.KabeDy;
    const int setsuClass = p0.SetsuClass, kisoClass = p0.KisoClassKabe;
    const int uekaiYuka = p0.UekaiYukaFlag;

    // The distinct values by selector (every selector serves some case):
    // valueOf[sel] indexes `values`.
    CaseValues values[3];
    int valueOf[3];
    uint64_t keys[3][2];
    int valueCount = 0;
    for (int sel = SujiMain; sel <= SujiTension; ++sel) {
      double kijunTairyoku = base.tairyoku[sel];
      double kijunGousei = gouseiIsTairyoku ? kijunTairyoku : base.gousei[sel];
      if (openingTable) kijunTairyoku = kijunGousei = OpeningTable(kOpeningStrengthTable, cls);
      const uint64_t keyT = std::bit_cast<uint64_t>(kijunTairyoku);
      const uint64_t keyG = std::bit_cast<uint64_t>(kijunGousei);
      int same = -1;
      for (int i = 0; i < valueCount && same < 0; ++i)
        if (keys[i][0] == keyT && keys[i][1] == keyG) same = i;
      if (same >= 0) {
        valueOf[sel] = same;
        continue;
      }
      keys[valueCount][0] = keyT;
      keys[valueCount][1] = keyG;
      valueOf[sel] = valueCount;
      CaseValues& p = values[valueCount++];
      p.KijunTairyoku = kijunTairyoku;
      p.KijunGousei = kijunGousei;
      p.Bairitsu = bairitsu;

      const double Qw = p.KijunTairyoku * kaikou;
      p.TairyokuBand = TairyokuBandOf(Qw);
      p.TairyokuBandReport = TairyokuBandReportOf(Qw, kaiteiban);

      // Joint and foundation reduction.
      SetsuTeigenInput in;
      in.ichi = ichi;
      in.setsuClass = setsuClass;
      in.kisoClass = kisoClass;
      in.Qw = Qw;
      in.frameRekka = frameRekka;
      in.ShindanHou = shindanHou;
      in.Teigen2knMode = teigen2knMode;
      in.SnowLoad = snowLoad;
      const SetsuTeigenResult red =
          kaiteiban == 0 ? SetsuTeigen2012(in) : SetsuTeigen2025(d.tables, in);
      p.SetsuTeigen = red.factor;
      double* sv = p.snow;
      sv[KabePropSnowField::SetsuTeigenSnow] = red.snowComputed ? red.factorSnow : 0.0;
      if (kaiteiban != 0) {
        RaiseJoint(joint, red.joint);
        RaiseJoint(jointSnow, red.jointSnow);
      }
      p.RekkaTeigen =
          RekkaTeigenOf(kaiteiban, shindanHou, uekaiYuka, frameRekka, p.TairyokuBand, Qw);

      // Final values.
      auto finals = [&](double keisuu, double& tairyoku, double& gousei, double& tx, double& ty,
                        double& gx, double& gy) {
        tairyoku = p.KijunTairyoku * keisuu * kaikou;
        gousei = p.KijunGousei * keisuu * kaikou;
        tx = nagasaX * tairyoku;
        ty = nagasaY * tairyoku;
        gx = L != 0 ? nagasaX * gousei * kabeDx / L : 0.0;
        gy = L != 0 ? nagasaY * gousei * kabeDy / L : 0.0;
      };
      p.TeigenKeisuu = std::min(p.RekkaTeigen, p.SetsuTeigen);
      finals(p.TeigenKeisuu, p.TeigenTairyoku, p.TeigenGousei, p.TairyokuX, p.TairyokuY, p.GouseiX,
             p.GouseiY);
      p.KaberyouX = nagasaX * p.Bairitsu;
      p.KaberyouY = nagasaY * p.Bairitsu;

      for (int i = KabePropSnowField::TeigenTairyokuSnow; i <= KabePropSnowField::GouseiSnowY; ++i)
        sv[i] = 0.0;
      if (snow) {
        sv[KabePropSnowField::TeigenKeisuuSnow] =
            std::min(p.RekkaTeigen, sv[KabePropSnowField::SetsuTeigenSnow]);
        finals(sv[KabePropSnowField::TeigenKeisuuSnow], sv[KabePropSnowField::TeigenTairyokuSnow],
               sv[KabePropSnowField::TeigenGouseiSnow], sv[KabePropSnowField::TairyokuSnowX],
               sv[KabePropSnowField::TairyokuSnowY], sv[KabePropSnowField::GouseiSnowX],
               sv[KabePropSnowField::GouseiSnowY]);
      }

      if (nanameKabeMode == 0) {
        if (kabeDx < kabeDy - kNanameTolerance) {
          p.TairyokuX = p.GouseiX = p.KaberyouX = 0;
          sv[KabePropSnowField::TairyokuSnowX] = sv[KabePropSnowField::GouseiSnowX] = 0;
        } else if (kabeDx > kabeDy + kNanameTolerance) {
          p.TairyokuY = p.GouseiY = p.KaberyouY = 0;
          sv[KabePropSnowField::TairyokuSnowY] = sv[KabePropSnowField::GouseiSnowY] = 0;
        }
      }
    }
    // Case 0 reads the main table, cases 1 and 2 the compression and
    // tension tables (in the order the wall is drawn along X), cases 3 and
    // 4 the same along Y.
    const CaseValues& main = values[valueOf[SujiMain]];
    const CaseValues& comp = values[valueOf[SujiCompression]];
    const CaseValues& tens = values[valueOf[SujiTension]];
    StoreCaseValues(main, props[0], snowVals[0]);
    StoreCaseValues(fx ? tens : comp, props[1], snowVals[1]);
    StoreCaseValues(fx ? comp : tens, props[2], snowVals[2]);
    StoreCaseValues(fy ? tens : comp, props[3], snowVals[3]);
    StoreCaseValues(fy ? comp : tens, props[4], snowVals[4]);

    // Joint values on the columns at the wall's ends (2025 edition).
    if (kaiteiban != 0 && ks.geo[w].valid) {
      const bool alongX = k.y1 == k.y2 || (k.x1 != k.x2 && k.y1 != k.y2);
      const bool alongY = k.x1 == k.x2 || (k.x1 != k.x2 && k.y1 != k.y2);
      // Raising is taking the larger value, so a column on both ends (a
      // wall without length) may be raised twice.
      auto raise = [&](int h) {
        HashiraResultRec& hr = r.HashiraResult[ks.plan][ks.storey][h];
        HashiraResultSnowRec& hs = r.HashiraResultSnow[ks.plan][ks.storey][h];
        if (alongX) RaiseJoint(hr.SetsuKabeX, joint), RaiseJoint(hs.SetsuKabeX, jointSnow);
        if (alongY) RaiseJoint(hr.SetsuKabeY, joint), RaiseJoint(hs.SetsuKabeY, jointSnow);
      };
      columns.ForEachAt(k.x1, k.y1, raise);
      columns.ForEachAt(k.x2, k.y2, raise);
    }
  }
}

}  // namespace

void CalcKabeProps(Document& d) {
  const int plan = d.view.PlanMode;
  if (plan < 0 || plan >= PlanCount) return;
  const int top = calc::TopStoreyOf(d, plan);
  Results& r = d.results;

  // The joint values on the columns are raised by the walls of this run
  // only: nothing survives from a deleted wall or an earlier house.
  for (int s = 0; s < StoreyCount; ++s) {
    for (int h = 0; h < HashiraMax; ++h) {
      r.HashiraResult[plan][s][h].SetsuKabeX = r.HashiraResult[plan][s][h].SetsuKabeY = 0;
      r.HashiraResultSnow[plan][s][h].SetsuKabeX = r.HashiraResultSnow[plan][s][h].SetsuKabeY = 0;
    }
  }

  const KabeFuncSettings fs = KabeFuncSettingsOf(d);
  AddKabeSegment(d, -1, 0, 0, 0, 0);
  auto work = std::make_unique<StoreyWork>();
  // One view, loaded storey by storey.
  auto ks = std::make_unique<KabeStorey>(d, plan, 0);
  for (int s = 0; s <= top; ++s) {
    if (s > 0) ks->Load(s);
    MarkBraceEnds(*ks);
    BuildKabeSegments(*ks);
    CalcGaishuKabe(*ks);
    SetGeometry(*ks, *work);
    SetCountFlags(*ks);
    SetOpeningLengths(*ks, fs, *work);
    SetSetsuKisoClasses(*ks, *work);
    CalcCases(*ks, fs, *work);
  }

  // With the building-standard method the line demands that follow read
  // the storey's required strength: give them this run's value.
  PrepareKijunHouQr(d);
}

}  // namespace vk
