// Retrofit differences: every wall of the two retrofit plans is compared
// with the current state's walls on the same end points; changed walls get
// change bits, notes for the retrofit designer, and the changed walls of
// the plan shown a running number.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "calc/calc_util.h"
#include "calc/chain.h"
#include "calc/kaishu.h"
#include "calc/node_index.h"
#include "model/limits.h"

namespace vk {

namespace {

// The current state's walls of one storey by their two end points, in
// either order; walls on the same points stay in table order.
class WallEndIndex {
 public:
  void Build(const KabeRec* rows, int count) {
    rows_ = rows;
    count_ = count;
    index_.Clear();
    for (int i = count - 1; i >= 0; --i) {
      shared_[i] = false;
      if (const int other = index_.Add(KeyOf(rows[i]), i); other >= 0)
        shared_[i] = shared_[other] = true;
    }
  }

  // Calls f(k) for every current wall k on the same end points as wall w of
  // a retrofit plan (its row `row` there), in table order. A plan mostly
  // keeps the current state's walls in their rows, so the current wall of
  // the same row is tried first: when it stands on w's points and shares
  // its key with no other wall, it is the only match and the lookup is
  // saved.
  template <typename F>
  void ForEachMatch(const KabeRec& w, int row, F&& f) const {
    if (row < count_ && !shared_[row] && SameEnds(rows_[row], w)) {
      f(row);
      return;
    }
    for (int k = index_.First(KeyOf(w)); k >= 0; k = index_.Next(k))
      if (SameEnds(rows_[k], w)) f(k);
  }

 private:
  static bool SameEnds(const KabeRec& k, const KabeRec& w) {
    return (k.x1 == w.x1 && k.y1 == w.y1 && k.x2 == w.x2 && k.y2 == w.y2) ||
           (k.x1 == w.x2 && k.y1 == w.y2 && k.x2 == w.x1 && k.y2 == w.y1);
  }
  // The two end points in a fixed order, packed; indexes beyond 16 bits may
  // share a key, which SameEnds sorts out.
  static uint64_t KeyOf(const KabeRec& w) {
    auto a = std::pair{w.x1, w.y1}, b = std::pair{w.x2, w.y2};
    if (b < a) std::swap(a, b);
    auto u = [](int v) { return static_cast<uint64_t>(static_cast<uint16_t>(v)); };
    return u(a.first) << 48 | u(a.second) << 32 | u(b.first) << 16 | u(b.second);
  }

  const KabeRec* rows_ = nullptr;
  int count_ = 0;
  ChainIndex<KabeMax, 1024> index_;
  // Whether a wall's key is shared with another wall (on the same points,
  // or one whose indexes beyond 16 bits give the same key).
  std::array<bool, KabeMax> shared_;
};

bool ReversedOf(const KabeRec& k, const KabeRec& w) {
  return k.x1 == w.x2 && k.y1 == w.y2 && k.x2 == w.x1 && k.y2 == w.y1;
}

// A brace that acts one way only: drawn from the other end it resists the
// other sense of loading.
bool OneWayBrace(const KabeRec& w) { return w.braceKind > 1 && w.braceCross == 0; }

int ChangeBits(const KabeRec& w, const KabePropRec& wp, const KabeRec& k, const KabePropRec& kp) {
  int bits = 0;
  if (k.opening != w.opening) bits |= KaishuOpening;
  if (k.braceKind != w.braceKind || k.braceCross != w.braceCross || k.braceEnd != w.braceEnd ||
      k.mudRow != w.mudRow)
    bits |= KaishuBrace;
  if (kp.SetsuClass != wp.SetsuClass) bits |= KaishuSetsu;
  if (k.facingRowA != w.facingRowA) bits |= KaishuFacingA;
  if (k.facingRowB != w.facingRowB) bits |= KaishuFacingB;
  if (k.deterioration != w.deterioration) bits |= KaishuRekka;
  if (kp.KisoClassKabe != wp.KisoClassKabe) bits |= KaishuKiso;
  if (OneWayBrace(w) && ReversedOf(k, w)) bits |= KaishuBrace;
  return bits;
}

bool HighPullOut(const HashiraResultRec& c, int method) {
  if (method == 1) return Above(c.ToX, 9.53) || Above(c.ToY, 9.53);
  if (method == 0) return Above(c.NchiX, 1.800001) || Above(c.NchiY, 1.800001);
  return false;  // 許容応力度計算: no limit of this kind
}

// Asks for what the comparison reads of wall w of plan a: the fields of its
// case-0 record (within its first 64 bytes, which straddle two cache lines
// unless the record starts on one) and those of the current state's wall
// of the same row, the one it is most often compared with.
void Prefetch(const Results& r, int a, int s, int w) {
  const auto* mine = reinterpret_cast<const char*>(&r.KabeProp[a][s][w][0]);
  __builtin_prefetch(mine, 1);
  __builtin_prefetch(mine + offsetof(KabePropRec, KabeNagasa), 1);
  const auto* current = reinterpret_cast<const char*>(&r.KabeProp[0][s][w][0]);
  __builtin_prefetch(current + offsetof(KabePropRec, SetsuClass));
  __builtin_prefetch(current + offsetof(KabePropRec, KisoClassKabe));
}

void MarkPlan(Document& d, int a, const std::array<WallEndIndex, StoreyCount>& current) {
  Results& r = d.results;
  const Model& m = d.model;
  const int top = calc::TopStoreyOf(d, a);
  const int method = d.settings.HikinukiMethod;
  // The nodes holding one of the plan's columns, by storey, and the ground
  // storey's nodes holding a column of high pull-out force: each built
  // when a changed wall first asks, since a storey without changed walls
  // needs none.
  std::array<NodeSet, StoreyCount> columns;
  std::array<bool, StoreyCount> columnsBuilt{};
  auto columnsOf = [&](int storey) -> const NodeSet& {
    if (!columnsBuilt[storey]) {
      columns[storey].Clear();
      const HashiraRec* rows = m.Hashira.Row(a, storey);
      const int count = std::min(calc::ElementCount(m.Hashira, a, storey), HashiraMax);
      for (int c = 0; c < count; ++c) columns[storey].Add(rows[c].x, rows[c].y);
      columnsBuilt[storey] = true;
    }
    return columns[storey];
  };
  NodeSet highGround;
  bool highGroundBuilt = false;
  auto highGroundNodes = [&]() -> const NodeSet& {
    if (!highGroundBuilt) {
      highGround.Clear();
      const HashiraRec* rows = m.Hashira.Row(a, 0);
      const int count = std::min(calc::ElementCount(m.Hashira, a, 0), HashiraMax);
      for (int c = 0; c < count; ++c)
        if (HighPullOut(r.HashiraResult[a][0][c], method)) highGround.Add(rows[c].x, rows[c].y);
      highGroundBuilt = true;
    }
    return highGround;
  };
  for (int s = 0; s <= top; ++s) {
    const KabeRec* walls = m.Kabe.Row(a, s);
    const KabeRec* currentWalls = m.Kabe.Row(0, s);
    const int nw = calc::ElementCount(m.Kabe, a, s);
    // The records read below are seldom in the cache (the plan is not the
    // one shown): ask for them all first so that they arrive together.
    constexpr int kAhead = 8;
    for (int w = 0; w < std::min(nw, kAhead); ++w) Prefetch(r, a, s, w);
    if (s == 0)
      for (int c = 0; c < calc::ElementCount(m.Hashira, a, 0); ++c)
        __builtin_prefetch(&r.HashiraResult[a][0][c].NchiX);
    for (int w = 0; w < nw; ++w) {
      if (w + kAhead < nw) Prefetch(r, a, s, w + kAhead);
      const KabeRec& wall = walls[w];
      KabePropRec& wp = r.KabeProp[a][s][w][0];
      int bits = 0;
      bool matched = false;
      current[s].ForEachMatch(wall, w, [&](int k) {
        matched = true;
        bits |= ChangeBits(wall, wp, currentWalls[k], r.KabeProp[0][s][k][0]);
      });
      if (!matched) bits |= KaishuNew;
      wp.KaishuBits = bits;
      if (bits == 0) continue;

      if (wall.braceKind > 5 && wall.braceEnd == 2 && Above(wp.KabeNagasa, 1.5))
        wp.ChuuiBits |= ChuuiSujiKanamono;
      if (s >= 1) {
        const NodeSet& columnsBelow = columnsOf(s - 1);
        if (!columnsBelow.Holds(wall.x1, wall.y1) || !columnsBelow.Holds(wall.x2, wall.y2))
          wp.ChuuiBits |= ChuuiNoColumnBelow;
      } else {
        const NodeSet& high = highGroundNodes();
        if (high.Holds(wall.x1, wall.y1) || high.Holds(wall.x2, wall.y2))
          wp.ChuuiBits |= ChuuiKiso;
      }
    }
  }
}

void NumberWalls(Document& d) {
  const int p = d.view.PlanMode;
  Results& r = d.results;
  const Model& m = d.model;
  const int top = calc::TopStoreyOf(d, p);
  int n = 0;
  for (int s = 0; s <= top; ++s) {
    const int nw = calc::ElementCount(m.Kabe, p, s);
    // A wall in neither list (no length) is not numbered either.
    for (int w = 0; w < nw; ++w) r.KabeProp[p][s][w][0].KabeBangou = 0;
    if (nw == 0) continue;
    const KabeRec* walls = m.Kabe.Row(p, s);
    // A sloping wall stands twice in the Y list; it takes one number.
    std::array<bool, KabeMax> numbered{};
    auto pass = [&](const int32_t* list, int count, bool alongX) {
      for (int e = 0; e < std::clamp(count, 0, 2 * KabeMax); ++e) {
        const int w = list[e];
        if (w < 0 || w >= nw) continue;
        KabePropRec& kp = r.KabeProp[p][s][w][0];
        if (kp.KijunTairyoku == 0) {
          kp.KabeBangou = 0;
        } else if (alongX && walls[w].y1 != walls[w].y2) {
          // numbered with the walls along Y
        } else if (kp.KaishuBits != 0) {
          if (!numbered[w]) {
            kp.KabeBangou = ++n;
            numbered[w] = true;
          }
        } else {
          kp.KabeBangou = 0;
        }
      }
    };
    pass(r.KabeListX[p][s], r.KabeListCountX[p][s], true);
    pass(r.KabeListY[p][s], r.KabeListCountY[p][s], false);
  }
}

}  // namespace

void MarkKaishuKabe(Document& d) {
  const int p = d.view.PlanMode;
  if (p < 0 || p >= PlanCount) return;
  std::array<WallEndIndex, StoreyCount> current;
  for (int s = 0; s < StoreyCount; ++s)
    current[s].Build(d.model.Kabe.Row(0, s), calc::ElementCount(d.model.Kabe, 0, s));
  for (int a = 1; a < PlanCount; ++a) MarkPlan(d, a, current);
  NumberWalls(d);
}

}  // namespace vk
