#include "calc/orderings.h"

#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <cstdint>
#include <cstring>
#include <utility>

#include "calc/calc_util.h"
#include "calc/chain.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vk {

namespace {

// Floor kinds (床 in every weight class) that put a node under a floor.
bool IsFloorCode(int code) { return code == 0 || code == 14 || code == 15 || code == 16; }

// Column code of a node: kind + 4 x hardware row. A kind or row outside
// its range (only a damaged file holds one) counts as 管柱 and as row 0, so
// the code stays within 1..119 and never reads as a floor flag.
int32_t ColumnCode(const HashiraRec& h) {
  const int kind = (h.kind >= 1 && h.kind <= 3) ? h.kind : 1;
  const int row = (h.setsu >= 0 && h.setsu < 30) ? h.setsu : 0;
  return kind + 4 * row;
}

// Side value of point R against the edge A-B.
double Side(double ax, double ay, double bx, double by, double rx, double ry) {
  return (ax - bx) * (ry - ay) + (ay - by) * (ax - rx);
}

void MarkFloorTriangle(const Model& m, const YukaTriRec& t, int32_t (*grid)[NodeGridSize]) {
  if (!calc::InGrid(t.x1, t.y1) || !calc::InGrid(t.x2, t.y2) || !calc::InGrid(t.x3, t.y3)) return;
  const double x1 = m.ToorishinnX[t.x1], y1 = m.ToorishinnY[t.y1];
  const double x2 = m.ToorishinnX[t.x2], y2 = m.ToorishinnY[t.y2];
  const double x3 = m.ToorishinnX[t.x3], y3 = m.ToorishinnY[t.y3];
  const int qx0 = std::min({t.x1, t.x2, t.x3}), qx1 = std::max({t.x1, t.x2, t.x3});
  const int qy0 = std::min({t.y1, t.y2, t.y3}), qy1 = std::max({t.y1, t.y2, t.y3});
  const double s12 = Side(x1, y1, x2, y2, x3, y3);
  const double s23 = Side(x2, y2, x3, y3, x1, y1);
  const double s31 = Side(x3, y3, x1, y1, x2, y2);
  for (int qx = qx0; qx <= qx1; ++qx) {
    const double xq = m.ToorishinnX[qx];
    for (int qy = qy0; qy <= qy1; ++qy) {
      const double yq = m.ToorishinnY[qy];
      if (s12 * Side(x1, y1, x2, y2, xq, yq) < -0.00001) continue;
      if (s23 * Side(x2, y2, x3, y3, xq, yq) < -0.00001) continue;
      if (s31 * Side(x3, y3, x1, y1, xq, yq) < -0.00001) continue;
      grid[qx][qy] |= NodeUnderFloor;
    }
  }
}

// Where each key's run starts in a stable counting pass over items 0..n-1
// with keys in 0..199. The counts do not depend on the order the items come
// in, so one pass by a key serves every list sorted by it.
template <typename Key>
std::array<int, ToorishinnCountX> KeyStarts(int n, Key key) {
  std::array<int, ToorishinnCountX> start{};
  for (int i = 0; i < n; ++i) ++start[key(i)];
  int at = 0;
  for (int& k : start) {
    const int count = k;
    k = at;
    at += count;
  }
  return start;
}

// Stable counting pass: out[0..n) = in[0..n) (the items 0..n-1 when in is
// null) in the order of key(item), from the starts of KeyStarts.
template <typename Key>
void CountingPass(const int32_t* in, int n, Key key, std::array<int, ToorishinnCountX> start,
                  int32_t* out) {
  for (int i = 0; i < n; ++i) {
    const int32_t item = in ? in[i] : i;
    out[start[key(item)]++] = item;
  }
}

// A wall's entry in a line list: the grid line it stands on there and its
// extent lo < hi along the line.
struct LineEntry {
  int32_t wall, line, lo, hi;
};

// The exchange passes order a line list by line, and on one line by a
// relation of the extents that is the order of their positions whenever no
// two of them overlap. Then that order is the only one the passes can give,
// and a sort finds it: SortDisjoint sorts so (lines and positions each
// ascending or descending) and returns true; it returns false, leaving the
// list as it was, when two entries on a line overlap.
bool SortDisjoint(LineEntry* e, int n, bool linesDown, bool positionsDown) {
  static_assert(ToorishinnCountX == ToorishinnCountY);
  // Extents run between grid indexes, so two on a line overlap exactly when
  // they share a span between neighbouring indexes: mark each span taken.
  std::bitset<ToorishinnCountX * ToorishinnCountY> taken;
  for (int i = 0; i < n; ++i) {
    for (int k = e[i].lo; k < e[i].hi; ++k) {
      const std::size_t span = static_cast<std::size_t>(e[i].line) * ToorishinnCountX + k;
      if (taken[span]) return false;
      taken[span] = true;
    }
  }
  std::sort(e, e + n, [&](const LineEntry& a, const LineEntry& b) {
    if (a.line != b.line) return linesDown ? a.line > b.line : a.line < b.line;
    return positionsDown ? a.lo > b.lo : a.lo < b.lo;
  });
  return true;
}

// Room after a line list's keys for the last 16-byte load of a scan.
constexpr int kKeyTail = 16;
// Words of a mask over a line list, one bit per entry.
constexpr int kMaskWords = (2 * KabeMax + 63) / 64;

// The first exchange pass of a line list, as it stands: for each i, entry i
// is exchanged with every later entry whose line comes first (higher when
// `linesDown`) than the line held at i at that moment. The exchanges move
// only one-byte keys (the line that comes first the lowest) and the
// entries' first positions; the entries are put in the order found at the
// end.
void ExchangeByLine(LineEntry* e, int n, bool linesDown) {
  static_assert(ToorishinnCountY <= 255);
  uint8_t key[2 * KabeMax + kKeyTail];
  for (int i = 0; i < n; ++i)
    key[i] = static_cast<uint8_t>(linesDown ? ToorishinnCountY - 1 - e[i].line : e[i].line);
  // Keys after the list come after every line.
  std::fill(key + n, key + n + kKeyTail, uint8_t{255});
  int16_t at[2 * KabeMax];
  for (int i = 0; i < n; ++i) at[i] = static_cast<int16_t>(i);
  for (int i = 0; i + 1 < n; ++i) {
#if defined(__SSE2__)
    // The entries exchanged with i are those whose key is below every key
    // from i up to them: sixteen at a time, each key is set against the
    // least of the held key and the keys before it in its sixteen (a
    // running minimum, taken as the maximum of the inverted keys), and the
    // exchanges of each sixteen follow from one mask.
    const __m128i invert = _mm_set1_epi8(-1);
    __m128i held = _mm_set1_epi8(static_cast<char>(~key[i]));
    // The masks of all sixteens first, four to a word, then the exchanges
    // in order: an exchange changes only the key at i and one whose bit is
    // already set, so no mask depends on the exchanges.
    uint16_t masks[4 * kMaskWords] = {};
    const int chunks = (n - i - 1 + 15) / 16;
    for (int c = 0; c < chunks; ++c) {
      const int j = i + 1 + 16 * c;
      const __m128i v =
          _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(key + j)), invert);
      __m128i upTo = _mm_max_epu8(v, _mm_slli_si128(v, 1));
      upTo = _mm_max_epu8(upTo, _mm_slli_si128(upTo, 2));
      upTo = _mm_max_epu8(upTo, _mm_slli_si128(upTo, 4));
      upTo = _mm_max_epu8(upTo, _mm_slli_si128(upTo, 8));
      const __m128i before = _mm_max_epu8(_mm_slli_si128(upTo, 1), held);
      masks[c] = static_cast<uint16_t>(
          ~_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(v, before), before)));
      // The held key after these sixteen, in every byte.
      __m128i last = _mm_max_epu8(upTo, held);
      last = _mm_unpackhi_epi8(last, last);
      last = _mm_shufflehi_epi16(last, 0xFF);
      held = _mm_unpackhi_epi64(last, last);
    }
    uint8_t heldKey = key[i];
    int16_t heldAt = at[i];
    for (int w = 0; 4 * w < chunks; ++w) {
      uint64_t below;
      std::memcpy(&below, masks + 4 * w, sizeof below);
      for (; below; below &= below - 1) {
        const int k = i + 1 + 64 * w + std::countr_zero(below);
        std::swap(heldKey, key[k]);
        std::swap(heldAt, at[k]);
      }
    }
    key[i] = heldKey;
    at[i] = heldAt;
#else
    for (int j = i + 1; j < n; ++j)
      if (key[j] < key[i]) {
        std::swap(key[i], key[j]);
        std::swap(at[i], at[j]);
      }
#endif
  }
  LineEntry sorted[2 * KabeMax];
  for (int i = 0; i < n; ++i) sorted[i] = e[at[i]];
  std::copy(sorted, sorted + n, e);
}

// The second exchange pass of a line list sorted by line: on each line,
// entry i is exchanged with every later entry of the line for which
// swaps(entry held at i, later entry). Whether an exchange happens differs
// from pair to pair in every house, so the exchange is a selection rather
// than a branch.
template <typename Swaps>
void ExchangeOnLines(LineEntry* e, int n, Swaps swaps) {
  for (int first = 0; first < n;) {
    int end = first + 1;
    while (end < n && e[end].line == e[first].line) ++end;
    for (int i = first; i + 1 < end; ++i) {
      LineEntry held = e[i];
      for (int j = i + 1; j < end; ++j) {
        const LineEntry later = e[j];
        const bool swap = swaps(held, later);
        e[j].wall = swap ? held.wall : later.wall;
        e[j].lo = swap ? held.lo : later.lo;
        e[j].hi = swap ? held.hi : later.hi;
        held.wall = swap ? later.wall : held.wall;
        held.lo = swap ? later.lo : held.lo;
        held.hi = swap ? later.hi : held.hi;
      }
      e[i] = held;
    }
    first = end;
  }
}

}  // namespace

void NegateExternalCorners(int32_t (*grid)[NodeGridSize], int x0, int x1, int y0, int y1) {
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, ToorishinnCountX - 1);
  y1 = std::min(y1, ToorishinnCountY - 1);
  if (x0 > x1 || y0 > y1) return;
  // A quadrant towards lower y of a column at (x, y) holds no other column
  // exactly when y is the lowest column of its grid line x and lies below
  // every column of the lines on that side of x; so only the lowest and the
  // highest column of each line can be corners, each judged against the
  // least and greatest of those on the lines to either side.
  constexpr int kNone = -1;
  int low[ToorishinnCountX], high[ToorishinnCountX];
  for (int x = x0; x <= x1; ++x) {
    const int32_t* line = grid[x];
    int y = y0;
    while (y <= y1 && !NodeHasColumn(line[y])) ++y;
    if (y > y1) {
      low[x] = high[x] = kNone;
      continue;
    }
    low[x] = y;
    y = y1;
    while (!NodeHasColumn(line[y])) --y;
    high[x] = y;
  }
  // Least low and greatest high of the lines after x, from the right.
  int lowAfter[ToorishinnCountX], highAfter[ToorishinnCountX];
  int least = ToorishinnCountY, greatest = -1;
  for (int x = x1; x >= x0; --x) {
    lowAfter[x] = least;
    highAfter[x] = greatest;
    if (low[x] != kNone) {
      least = std::min(least, low[x]);
      greatest = std::max(greatest, high[x]);
    }
  }
  // Negation keeps a node a column, and each line's low and high were
  // found before any was negated, so every node is judged on the same
  // column set whatever the order.
  least = ToorishinnCountY;
  greatest = -1;
  for (int x = x0; x <= x1; ++x) {
    if (low[x] == kNone) continue;
    const bool lowCorner = low[x] < least || low[x] < lowAfter[x];
    const bool highCorner = high[x] > greatest || high[x] > highAfter[x];
    least = std::min(least, low[x]);
    greatest = std::max(greatest, high[x]);
    if (low[x] == high[x]) {
      if (lowCorner || highCorner) grid[x][low[x]] = -grid[x][low[x]];
      continue;
    }
    if (lowCorner) grid[x][low[x]] = -grid[x][low[x]];
    if (highCorner) grid[x][high[x]] = -grid[x][high[x]];
  }
}

void SortColumnOrder(const HashiraRec* h, int n, int32_t* order, bool byY,
                     ColumnOrderMethod method) {
  static_assert(ToorishinnCountX == ToorishinnCountY);
  if (method == ColumnOrderMethod::kCounting) {
    // Every key is distinct: the exchange passes yield the sorted order.
    auto x = [h](int i) { return h[i].x; };
    auto yDown = [h](int i) { return ToorishinnCountY - 1 - h[i].y; };
    // Least significant key first.
    int32_t first[HashiraMax];
    if (byY) {
      CountingPass(nullptr, n, x, KeyStarts(n, x), first);
      CountingPass(first, n, yDown, KeyStarts(n, yDown), order);
    } else {
      CountingPass(nullptr, n, yDown, KeyStarts(n, yDown), first);
      CountingPass(first, n, x, KeyStarts(n, x), order);
    }
    return;
  }
  for (int i = 0; i < n; ++i) order[i] = i;
  if (method == ColumnOrderMethod::kSort) {
    std::sort(order, order + n, [h, byY](int a, int b) {
      if (byY) return h[a].y != h[b].y ? h[a].y > h[b].y : h[a].x < h[b].x;
      return h[a].x != h[b].x ? h[a].x < h[b].x : h[a].y > h[b].y;
    });
    return;
  }
  for (int i = 0; i + 1 < n; ++i)
    for (int j = i + 1; j < n; ++j) {
      const HashiraRec& a = h[order[i]];
      const HashiraRec& b = h[order[j]];
      if (byY ? a.y < b.y : a.x > b.x) std::swap(order[i], order[j]);
    }
  for (int i = 0; i + 1 < n; ++i)
    for (int j = i + 1; j < n; ++j) {
      const HashiraRec& a = h[order[i]];
      const HashiraRec& b = h[order[j]];
      if (byY ? (a.y == b.y && b.x < a.x) : (a.x == b.x && a.y < b.y))
        std::swap(order[i], order[j]);
    }
}

void SortColumnOrders(const HashiraRec* h, int n, int32_t* orderX, int32_t* orderY) {
  static_assert(ToorishinnCountX == ToorishinnCountY);
  n = std::clamp(n, 0, HashiraMax);
  bool onGrid = true;
  for (int i = 0; i < n; ++i)
    onGrid &= static_cast<unsigned>(h[i].x) < ToorishinnCountX &&
              static_cast<unsigned>(h[i].y) < ToorishinnCountY;
  ColumnOrderMethod method = ColumnOrderMethod::kExchange;
  if (onGrid) {
    // Two counting passes per order, least significant key first, with the
    // counts of each key taken once for both orders.
    auto x = [h](int i) { return h[i].x; };
    auto yDown = [h](int i) { return ToorishinnCountY - 1 - h[i].y; };
    const auto startX = KeyStarts(n, x), startY = KeyStarts(n, yDown);
    int32_t first[HashiraMax];
    CountingPass(nullptr, n, yDown, startY, first);
    CountingPass(first, n, x, startX, orderX);
    // Columns on one node now stand next to each other. Without any, every
    // key is distinct and the exchange passes give this order; with one,
    // only the passes themselves give theirs.
    bool shared = false;
    for (int i = 0, px = -1, py = -1; i < n; ++i) {
      const HashiraRec& c = h[orderX[i]];
      shared |= (c.x == px) & (c.y == py);
      px = c.x;
      py = c.y;
    }
    if (!shared) {
      if (orderY) {
        CountingPass(nullptr, n, x, startX, first);
        CountingPass(first, n, yDown, startY, orderY);
      }
      return;
    }
  } else {
    method = ChooseColumnOrderMethod(h, n);
  }
  SortColumnOrder(h, n, orderX, false, method);
  if (orderY) SortColumnOrder(h, n, orderY, true, method);
}

ColumnOrderMethod ChooseColumnOrderMethod(const HashiraRec* h, int n) {
  bool onGrid = true;
  for (int i = 0; i < n && onGrid; ++i) onGrid = calc::InGrid(h[i].x, h[i].y);
  if (onGrid) {
    std::bitset<ToorishinnCountX * ToorishinnCountY> seen;
    for (int i = 0; i < n; ++i) {
      const int k = h[i].x * ToorishinnCountY + h[i].y;
      if (seen[k]) return ColumnOrderMethod::kExchange;
      seen[k] = true;
    }
    return ColumnOrderMethod::kCounting;
  }
  std::array<std::pair<int, int>, HashiraMax> nodes;
  for (int i = 0; i < n; ++i) nodes[i] = {h[i].x, h[i].y};
  std::sort(nodes.begin(), nodes.begin() + n);
  for (int i = 1; i < n; ++i)
    if (nodes[i] == nodes[i - 1]) return ColumnOrderMethod::kExchange;
  return ColumnOrderMethod::kSort;
}

void SortHashiraByNode(Document& d) {
  const int p = calc::ShownPlan(d);
  if (p < 0) return;
  const Model& m = d.model;
  for (int s = 0; s <= calc::TopStoreyOf(d, p); ++s) {
    const int n = calc::ElementCount(m.Hashira, p, s);
    if (n <= 0) continue;
    SortColumnOrders(m.Hashira.rec[p][s], n, d.results.HashiraOrder[p][s], nullptr);
  }
}

void UpdateNodeGrid(Document& d) {
  const int p = calc::ShownPlan(d);
  if (p < 0) return;
  const Model& m = d.model;
  Results& r = d.results;
  for (int s = 0; s <= calc::TopStoreyOf(d, p); ++s) {
    int32_t(*grid)[NodeGridSize] = r.NodeGrid[p][s];
    const int nh = calc::ElementCount(m.Hashira, p, s);
    const int nr = calc::ElementCount(m.YukaRect, p, s);
    const int nt = calc::ElementCount(m.YukaTri, p, s);
    const int nk = calc::ElementCount(m.Kabe, p, s);

    // Both grids are cleared where an earlier run wrote and where this run
    // writes (the nodes of the columns, floors and walls): everywhere else
    // they hold zeros already.
    ResultsUsedRec& used = r.ResultsUsed[p][s];
    int minX = ToorishinnCountX, maxX = -1, minY = ToorishinnCountY, maxY = -1;
    auto add = [&](int x, int y) {
      if (!calc::InGrid(x, y)) return;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
    };
    for (int i = 0; i < nh; ++i) add(m.Hashira.rec[p][s][i].x, m.Hashira.rec[p][s][i].y);
    for (int i = 0; i < nr; ++i) {
      const YukaRectRec& f = m.YukaRect.rec[p][s][i];
      add(f.x1, f.y1);
      add(f.x2, f.y2);
    }
    for (int i = 0; i < nt; ++i) {
      const YukaTriRec& f = m.YukaTri.rec[p][s][i];
      add(f.x1, f.y1);
      add(f.x2, f.y2);
      add(f.x3, f.y3);
    }
    for (int i = 0; i < nk; ++i) {  // brace-end marks
      const KabeRec& k = m.Kabe.rec[p][s][i];
      add(k.x1, k.y1);
      add(k.x2, k.y2);
    }
    IndexSpan nowX = {}, nowY = {};
    if (maxX >= 0) {
      nowX = {minX, maxX + 1};
      nowY = {minY, maxY + 1};
    }
    IndexSpan clearX = used.nodeX, clearY = used.nodeY;
    if (clearX.Empty() || clearY.Empty()) clearX = clearY = {};
    if (!nowX.Empty()) {
      clearX.Add(nowX.lo, nowX.hi - 1);
      clearY.Add(nowY.lo, nowY.hi - 1);
    }
    const int y0 = std::max(clearY.lo, 0), y1 = std::min(clearY.hi, ToorishinnCountY);
    for (int x = std::max(clearX.lo, 0); x < std::min(clearX.hi, ToorishinnCountX); ++x) {
      std::fill(grid[x] + y0, grid[x] + y1, 0);
      for (int k = 0; k < 4; ++k)
        std::fill(r.NodeSujiGrid[k][p][s][x] + y0, r.NodeSujiGrid[k][p][s][x] + y1, 0);
    }
    used.nodeX = nowX;
    used.nodeY = nowY;

    for (int i = 0; i < nh; ++i) {
      const HashiraRec& h = m.Hashira.rec[p][s][i];
      if (calc::InGrid(h.x, h.y)) grid[h.x][h.y] = ColumnCode(h);
    }

    for (int i = 0; i < nr; ++i) {
      const YukaRectRec& f = m.YukaRect.rec[p][s][i];
      if (!IsFloorCode(f.specCode)) continue;
      if (!calc::InGrid(f.x1, f.y1) || !calc::InGrid(f.x2, f.y2)) continue;
      const int fy0 = std::min(f.y1, f.y2), fy1 = std::max(f.y1, f.y2);
      for (int x = std::min(f.x1, f.x2); x <= std::max(f.x1, f.x2); ++x)
        for (int y = fy0; y <= fy1; ++y) grid[x][y] |= NodeUnderFloor;
    }

    for (int i = 0; i < nt; ++i) {
      const YukaTriRec& f = m.YukaTri.rec[p][s][i];
      if (IsFloorCode(f.specCode)) MarkFloorTriangle(m, f, grid);
    }

    const auto& range = d.grid.StoreyRange;
    NegateExternalCorners(grid, range[0][p][s], range[1][p][s], range[2][p][s], range[3][p][s]);

    for (int i = 0; i < nh; ++i) {
      const HashiraRec& h = m.Hashira.rec[p][s][i];
      if (!calc::InGrid(h.x, h.y)) continue;
      int32_t& v = grid[h.x][h.y];
      if ((h.corner == 1 && v > 0) || (h.corner == 2 && v < 0)) v = -v;
    }
  }
}

void SortKabeByLine(Document& d) {
  const int p = calc::ShownPlan(d);
  if (p < 0) return;
  const Model& m = d.model;
  Results& r = d.results;
  for (int s = 0; s <= calc::TopStoreyOf(d, p); ++s) {
    LineEntry xs[2 * KabeMax], ys[2 * KabeMax];
    int nx = 0, ny = 0;
    const KabeRec* k = m.Kabe.rec[p][s];
    const int n = calc::ElementCount(m.Kabe, p, s);
    // Every wall takes at most two entries per list, and the lists hold two
    // per wall of a full table.
    for (int w = 0; w < n; ++w) {
      const KabeRec& a = k[w];
      // A wall off the grid has no line the later steps could index.
      if (!calc::InGrid(a.x1, a.y1) || !calc::InGrid(a.x2, a.y2)) continue;
      const int32_t x0 = std::min(a.x1, a.x2), x1 = std::max(a.x1, a.x2);
      const int32_t y0 = std::min(a.y1, a.y2), y1 = std::max(a.y1, a.y2);
      if (a.x1 != a.x2) xs[nx++] = {w, a.y1, x0, x1};
      if (a.y1 != a.y2) ys[ny++] = {w, a.x1, y0, y1};
      if (a.x1 != a.x2 && a.y1 != a.y2) {
        xs[nx++] = {w, a.y2, x0, x1};
        ys[ny++] = {w, a.x2, y0, y1};
      }
    }
    r.KabeListCountX[p][s] = nx;
    r.KabeListCountY[p][s] = ny;

    // Exchange sorts, as for the columns: the reports list walls in this
    // order, equal keys included. The second pass of each exchanges only
    // entries on one line, so the lines stay sorted, and the entries on
    // entry i's line follow it.
    // Along X: lines from the highest down; on a line, an entry goes after
    // one whose start it reaches beyond (left to right).
    if (!SortDisjoint(xs, nx, true, false)) {
      ExchangeByLine(xs, nx, true);
      ExchangeOnLines(xs, nx, [](const LineEntry& held, const LineEntry& later) {
        return held.hi > later.lo;
      });
    }
    // Along Y: lines from the lowest up; on a line, an entry goes after one
    // whose end its start lies below (top to bottom).
    if (!SortDisjoint(ys, ny, false, true)) {
      ExchangeByLine(ys, ny, false);
      ExchangeOnLines(ys, ny, [](const LineEntry& held, const LineEntry& later) {
        return held.lo < later.hi;
      });
    }

    for (int i = 0; i < nx; ++i) {
      r.KabeListX[p][s][i] = xs[i].wall;
      r.KabeListLineX[p][s][i] = xs[i].line;
    }
    for (int i = 0; i < ny; ++i) {
      r.KabeListY[p][s][i] = ys[i].wall;
      r.KabeListLineY[p][s][i] = ys[i].line;
    }
  }
}

}  // namespace vk
