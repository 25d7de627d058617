// Storey sums, centre of rigidity, eccentricity and the four-division side
// sums, from the per-wall values of the plan shown.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <utility>

#include "calc/rigidity.h"
#include "calc/rigidity_internal.h"

namespace vk {

using namespace rigidity;

namespace {

// Values come in X/Y pairs: the per-wall records keep each X value next to
// its Y value, and the sums of the two directions go the same way. A pair is
// worked as one two-lane vector; each lane is the same IEEE operation as the
// scalar one, so the results are the same to the bit.
using Pair = double __attribute__((vector_size(16)));

Pair LoadPair(const void* at) {
  Pair v;
  std::memcpy(&v, at, sizeof v);
  return v;
}
void StorePair(void* at, Pair v) { std::memcpy(at, &v, sizeof v); }

// Where the X value of a pair of adjacent fields of a record starts.
template <typename T>
const unsigned char* FieldAt(const T& rec, std::size_t offset) {
  return reinterpret_cast<const unsigned char*>(&rec) + offset;
}

#define VK_ADJACENT(a, b) \
  static_assert(offsetof(KabePropRec, b) == offsetof(KabePropRec, a) + sizeof(double))
VK_ADJACENT(TairyokuX, TairyokuY);
VK_ADJACENT(TairyokuY, GouseiX);
VK_ADJACENT(GouseiX, GouseiY);
VK_ADJACENT(KaberyouX, KaberyouY);
// The sixteen per-wall doubles of the storey sums, adjacent in record
// order: end coordinates, moment products, distances from the centre of
// rigidity and torsion terms, each an X/Y pair of the first end and one of
// the second. The snow set keeps the same sixteen at KabePropSnow[8 + i].
VK_ADJACENT(KabeX1, KabeY1);
VK_ADJACENT(KabeY1, KabeX2);
VK_ADJACENT(KabeX2, KabeY2);
VK_ADJACENT(KabeY2, GouseiMomX1);
VK_ADJACENT(GouseiMomX1, GouseiMomY1);
VK_ADJACENT(GouseiMomY1, GouseiMomX2);
VK_ADJACENT(GouseiMomX2, GouseiMomY2);
VK_ADJACENT(GouseiMomY2, KyoriX1);
VK_ADJACENT(KyoriX1, KyoriY1);
VK_ADJACENT(KyoriY1, KyoriX2);
VK_ADJACENT(KyoriX2, KyoriY2);
VK_ADJACENT(KyoriY2, NejiriX1);
VK_ADJACENT(NejiriX1, NejiriY1);
VK_ADJACENT(NejiriY1, NejiriX2);
VK_ADJACENT(NejiriX2, NejiriY2);
#undef VK_ADJACENT
constexpr int kSixteenCount = 16;
static_assert(int{KPS_KabeX1} + kSixteenCount - 1 == int{KPS_NejiriY2});
static_assert(KabePropSnowField::TairyokuSnowY == KabePropSnowField::TairyokuSnowX + 1 &&
              KabePropSnowField::GouseiSnowX == KabePropSnowField::TairyokuSnowX + 2 &&
              KabePropSnowField::GouseiSnowY == KabePropSnowField::TairyokuSnowX + 3);

// The five wall-case records of one wall, normal and snow.
struct WallRecords {
  KabePropRec* normal;
  double (*snow)[KabePropSnowCount];
  WallRecords(Results& r, int p, int s, int w)
      : normal(r.KabeProp[p][s][w]), snow(r.KabePropSnow[p][s][w]) {}
  // {TairyokuX, TairyokuY} and {GouseiX, GouseiY} of wall case k.
  template <bool kSnow>
  Pair Tairyoku(int k) const {
    if constexpr (kSnow) return LoadPair(&snow[k][kSnowTairyokuX]);
    return LoadPair(FieldAt(normal[k], offsetof(KabePropRec, TairyokuX)));
  }
  template <bool kSnow>
  Pair Gousei(int k) const {
    if constexpr (kSnow) return LoadPair(&snow[k][kSnowGouseiX]);
    return LoadPair(FieldAt(normal[k], offsetof(KabePropRec, GouseiX)));
  }
  // {KaberyouX, KaberyouY} of wall case k.
  Pair Kaberyou(int k) const {
    return LoadPair(FieldAt(normal[k], offsetof(KabePropRec, KaberyouX)));
  }
  // The sixteen of wall case k of one set.
  template <bool kSnow>
  unsigned char* Sixteen(int k) const {
    if constexpr (kSnow) return reinterpret_cast<unsigned char*>(&snow[k][KPS_KabeX1]);
    return reinterpret_cast<unsigned char*>(&normal[k]) + offsetof(KabePropRec, KabeX1);
  }
  // Sets the sixteen of every case of one set to 0.
  template <bool kSnow>
  void ClearSixteen() const {
    for (int k = 0; k < WallCaseCount; ++k)
      std::memset(Sixteen<kSnow>(k), 0, kSixteenCount * sizeof(double));
  }
};

// The storey results of one set (normal or snow) of one plan and storey,
// each indexed by storey case.
struct StoreySet {
  double* qx;
  double* qy;
  double* kx;
  double* ky;
  double* momX;  // Σ Kx·y
  double* momY;  // Σ Ky·x
  double* goushinX;
  double* goushinY;
  double* henshinX;
  double* henshinY;
  double* ix;
  double* iy;
  double* kr;
  double* radiusX;
  double* radiusY;
  double* ratioX;
  double* ratioY;
  double (*lineX)[StoreyCaseCount];  // line stiffness on each Y grid line
  double (*lineY)[StoreyCaseCount];  // line stiffness on each X grid line
};

StoreySet SetOf(Results& r, int p, int s, bool snow) {
  if (!snow) {
    return {r.TairyokuSumX[p][s],    r.TairyokuSumY[p][s],    r.GouseiSumX[p][s],
            r.GouseiSumY[p][s],      r.GouseiMomentX[p][s],   r.GouseiMomentY[p][s],
            r.GoushinX[p][s],        r.GoushinY[p][s],        r.HenshinX[p][s],
            r.HenshinY[p][s],        r.NejiriIx[p][s],        r.NejiriIy[p][s],
            r.NejiriGousei[p][s],    r.DanryokuHankeiX[p][s], r.DanryokuHankeiY[p][s],
            r.HenshinRitsuX[p][s],   r.HenshinRitsuY[p][s],   r.LineForce[LF_StiffnessX][p][s],
            r.LineForce[LF_StiffnessY][p][s]};
  }
  return {r.TairyokuSumSnowX[p][s],    r.TairyokuSumSnowY[p][s],
          r.GouseiSumSnowX[p][s],      r.GouseiSumSnowY[p][s],
          r.GouseiMomentSnowX[p][s],   r.GouseiMomentSnowY[p][s],
          r.GoushinSnowX[p][s],        r.GoushinSnowY[p][s],
          r.HenshinSnowX[p][s],        r.HenshinSnowY[p][s],
          r.NejiriIxSnow[p][s],        r.NejiriIySnow[p][s],
          r.NejiriGouseiSnow[p][s],    r.DanryokuHankeiSnowX[p][s],
          r.DanryokuHankeiSnowY[p][s], r.HenshinRitsuSnowX[p][s],
          r.HenshinRitsuSnowY[p][s],   r.LineForce[LF_StiffnessSnowX][p][s],
          r.LineForce[LF_StiffnessSnowY][p][s]};
}

// What the two walks over a storey's walls share of one wall, gathered in
// the first walk: the records are large and far apart, so the second walk
// reads only this and writes each record's sixteen doubles once.
struct WallTerms {
  Pair p1, p2;                 // {x, y} of the two ends
  Pair k[WallCaseCount];       // {Kx, Ky} of each wall case
  Pair kSnow[WallCaseCount];
  // Case-0 {TairyokuX, TairyokuY} and {KaberyouX, KaberyouY}, for the side
  // sums.
  Pair sideQ, sideL, sideQSnow;
  bool onGrid;
  bool sloping;  // stands on two grid lines in each direction
};

// Storey case c's pair of a wall: the X value of its X wall case and the Y
// value of its Y wall case.
Pair OfCase(const Pair* byWallCase, int c) {
  return Pair{byWallCase[StoreyCaseWallX[c]][0], byWallCase[StoreyCaseWallY[c]][1]};
}

Pair Swapped(Pair v) { return Pair{v[1], v[0]}; }

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The running sums of one set, kept on the stack while the walls are added:
// the result arrays could alias the records, so summing into them would
// store every partial sum. Each pair holds the X and Y sums of one case.
struct SetSums {
  Pair q[StoreyCaseCount];    // {Σ Qx, Σ Qy}
  Pair k[StoreyCaseCount];    // {Σ Kx, Σ Ky}
  Pair mom[StoreyCaseCount];  // {Σ Kx·y, Σ Ky·x}
  Pair len[StoreyCaseCount];  // {Σ Lx, Σ Ly}, the wall quantities
  SetSums(const StoreySet& set, const double* lenX, const double* lenY) {
    for (int c = 0; c < StoreyCaseCount; ++c) {
      q[c] = Pair{set.qx[c], set.qy[c]};
      k[c] = Pair{set.kx[c], set.ky[c]};
      mom[c] = Pair{set.momX[c], set.momY[c]};
      len[c] = Pair{lenX[c], lenY[c]};
    }
  }
  void Store(const StoreySet& set) const {
    for (int c = 0; c < StoreyCaseCount; ++c) {
      set.qx[c] = q[c][0], set.qy[c] = q[c][1];
      set.kx[c] = k[c][0], set.ky[c] = k[c][1];
      set.momX[c] = mom[c][0], set.momY[c] = mom[c][1];
    }
  }
  void StoreLengths(double* lenX, double* lenY) const {
    for (int c = 0; c < StoreyCaseCount; ++c) lenX[c] = len[c][0], lenY[c] = len[c][1];
  }
  // Storey cases 2 and 3 take their X and Y values from the wall cases of
  // cases 1 and 4 crossed over (see kShared below). When their starting
  // sums equal, to the bit, those of the cases they share a wall case with,
  // they receive the same terms in the same order and end equal to the bit:
  // only cases 0, 1 and 4 need summing, and Spread copies the rest.
  bool SharesCases() const {
    for (const Pair* v : {q, k, mom, len})
      if (!SameBits(v[2][0], v[4][0]) || !SameBits(v[2][1], v[1][1]) ||
          !SameBits(v[3][0], v[1][0]) || !SameBits(v[3][1], v[4][1]))
        return false;
    return true;
  }
  void Spread() {
    for (Pair* v : {q, k, mom, len}) {
      v[2] = Pair{v[4][0], v[1][1]};
      v[3] = Pair{v[1][0], v[4][1]};
    }
  }
};
// The crossing Spread relies on.
static_assert(StoreyCaseWallX[2] == StoreyCaseWallX[4] && StoreyCaseWallY[2] == StoreyCaseWallY[1] &&
              StoreyCaseWallX[3] == StoreyCaseWallX[1] && StoreyCaseWallY[3] == StoreyCaseWallY[4]);

// Whether storey case c is summed on its own when the sums are shared.
constexpr bool SummedWhenShared(int c) { return c == 0 || c == 1 || c == 4; }

// The line stiffness rows share cases 2 and 3 the same way when, on every
// line, they start equal to the bit to the rows they are copied from. Lines
// outside `used` (those no step of this run has written yet) hold zeros.
bool LinesShareCases(const StoreySet& set, IndexSpan used) {
  const int lo = std::max(used.lo, 0), hi = std::min(used.hi, LineCount);
  for (int i = lo; i < hi; ++i) {
    const double* x = set.lineX[i];
    const double* y = set.lineY[i];
    if (!SameBits(x[2], x[4]) || !SameBits(x[3], x[1]) || !SameBits(y[2], y[1]) ||
        !SameBits(y[3], y[4]))
      return false;
  }
  return true;
}
void SpreadLines(const StoreySet& set, IndexSpan lines) {
  for (int i = lines.lo; i < lines.hi; ++i) {
    double* x = set.lineX[i];
    double* y = set.lineY[i];
    x[2] = x[4], x[3] = x[1];
    y[2] = y[1], y[3] = y[4];
  }
}

// Adds one wall to the sums of each storey case of one set.
template <bool kSnow, bool kShared>
void AddWall(SetSums& sum, double (*lineX)[StoreyCaseCount], double (*lineY)[StoreyCaseCount],
             const WallRecords& rec, const KabeRec& k, const WallTerms& t) {
  const Pair* g = kSnow ? t.kSnow : t.k;
  Pair q[WallCaseCount], len[WallCaseCount];
  for (int wc = 0; wc < WallCaseCount; ++wc) {
    q[wc] = rec.Tairyoku<kSnow>(wc);
    if constexpr (!kSnow) len[wc] = rec.Kaberyou(wc);
  }
  // {y, x} of the ends, for the moments {Kx·y, Ky·x}.
  const Pair yx1 = Swapped(t.p1), yx2 = Swapped(t.p2);
#pragma GCC unroll 5
  for (int c = 0; c < StoreyCaseCount; ++c) {
    // Cases 2 and 3 are copied from 1 and 4 afterwards when shared.
    if (kShared && !SummedWhenShared(c)) continue;
    const Pair kc = OfCase(g, c);
    sum.q[c] += OfCase(q, c);
    sum.k[c] += kc;
    if constexpr (!kSnow) sum.len[c] += OfCase(len, c);
    if (!t.sloping) {
      lineX[k.y1][c] += kc[0];
      lineY[k.x1][c] += kc[1];
      sum.mom[c] += kc * yx1;
    } else {
      // A sloping wall stands on two lines in each direction and counts
      // half at each.
      const Pair half = kc / 2;
      lineX[k.y1][c] += half[0];
      lineX[k.y2][c] += half[0];
      lineY[k.x1][c] += half[1];
      lineY[k.x2][c] += half[1];
      sum.mom[c] += kc * yx1 / 2;
      sum.mom[c] += kc * yx2 / 2;
    }
  }
}

// Gathers each wall's terms and adds every wall to the sums of each storey
// case of both sets, each set's sums in wall order. Returns the span of
// grid lines whose line stiffness it wrote.
template <bool kShared>
IndexSpan AddWalls(Document& d, int p, int s, int n, bool snowActive, WallTerms* terms,
                   SetSums& normalSum, SetSums& snowSum) {
  Results& r = d.results;
  const StoreySet normal = SetOf(r, p, s, false), snow = SetOf(r, p, s, true);
  IndexSpan lines = {};
  for (int w = 0; w < n; ++w) {
    WallTerms& t = terms[w];
    const KabeRec& k = d.model.Kabe.rec[p][s][w];
    t.onGrid = KabeOnGrid(k);
    if (!t.onGrid) continue;
    const WallRecords rec(r, p, s, w);
    t.sloping = k.x1 != k.x2 && k.y1 != k.y2;
    t.p1 = Pair{CoordX(d, k.x1), CoordY(d, k.y1)};
    t.p2 = Pair{CoordX(d, k.x2), CoordY(d, k.y2)};
    for (int c = 0; c < WallCaseCount; ++c) t.k[c] = rec.Gousei<false>(c);
    t.sideQ = rec.Tairyoku<false>(0);
    t.sideL = rec.Kaberyou(0);
    lines.Add(std::min(k.x1, k.x2), std::max(k.x1, k.x2));
    lines.Add(std::min(k.y1, k.y2), std::max(k.y1, k.y2));
    AddWall<false, kShared>(normalSum, normal.lineX, normal.lineY, rec, k, t);
    if (snowActive) {
      for (int c = 0; c < WallCaseCount; ++c) t.kSnow[c] = rec.Gousei<true>(c);
      t.sideQSnow = rec.Tairyoku<true>(0);
      AddWall<true, kShared>(snowSum, snow.lineX, snow.lineY, rec, k, t);
    }
  }
  return lines;
}

IndexSpan WallPass(Document& d, int p, int s, int n, bool snowActive, WallTerms* terms) {
  Results& r = d.results;
  const StoreySet normal = SetOf(r, p, s, false), snow = SetOf(r, p, s, true);
  double* lenX = r.SonzaiKaberyouX[p][s];
  double* lenY = r.SonzaiKaberyouY[p][s];
  SetSums normalSum(normal, lenX, lenY), snowSum(snow, lenX, lenY);
  const IndexSpan used = r.ResultsUsed[p][s].lineForce;
  const bool shared = normalSum.SharesCases() && LinesShareCases(normal, used) &&
                      (!snowActive || (snowSum.SharesCases() && LinesShareCases(snow, used)));
  IndexSpan lines;
  if (shared) {
    lines = AddWalls<true>(d, p, s, n, snowActive, terms, normalSum, snowSum);
    normalSum.Spread();
    snowSum.Spread();
    SpreadLines(normal, lines);
    if (snowActive) SpreadLines(snow, lines);
  } else {
    lines = AddWalls<false>(d, p, s, n, snowActive, terms, normalSum, snowSum);
  }
  normalSum.Store(normal);
  normalSum.StoreLengths(lenX, lenY);
  if (snowActive) snowSum.Store(snow);
  return lines;
}

// Centre of rigidity and eccentricities of storey case c, and the columns'
// torsion terms under the traditional method.
void Centre(Document& d, int p, int s, int c, bool snow) {
  Results& r = d.results;
  StoreySet set = SetOf(r, p, s, snow);
  const double xs = set.ky[c] != 0.0 ? set.momY[c] / set.ky[c] : 0.0;
  const double ys = set.kx[c] != 0.0 ? set.momX[c] / set.kx[c] : 0.0;
  set.goushinX[c] = xs;
  set.goushinY[c] = ys;
  // Both sets measure the eccentricity from the normal centre of gravity.
  set.henshinX[c] = std::fabs(r.JushinX[p][s] - xs);
  set.henshinY[c] = std::fabs(r.JushinY[p][s] - ys);

  if (d.settings.Kouhou == 1) {
    if (snow)
      SetHashiraOffsetsSnow(d, s, c);
    else
      SetHashiraOffsets(d, s, c);
  }
}

// The storey case whose moment products a wall case's record keeps: the
// last storey case taking its X (Y) values from that wall case, -1 for none.
// The products are written by storey case in turn, so the last one stays.
constexpr int LastStoreyCase(const int (&table)[StoreyCaseCount], int wallCase) {
  int last = -1;
  for (int c = 0; c < StoreyCaseCount; ++c)
    if (table[c] == wallCase) last = c;
  return last;
}
constexpr int kMomentCaseX[WallCaseCount] = {
    LastStoreyCase(StoreyCaseWallX, 0), LastStoreyCase(StoreyCaseWallX, 1),
    LastStoreyCase(StoreyCaseWallX, 2), LastStoreyCase(StoreyCaseWallX, 3),
    LastStoreyCase(StoreyCaseWallX, 4)};
constexpr int kMomentCaseY[WallCaseCount] = {
    LastStoreyCase(StoreyCaseWallY, 0), LastStoreyCase(StoreyCaseWallY, 1),
    LastStoreyCase(StoreyCaseWallY, 2), LastStoreyCase(StoreyCaseWallY, 3),
    LastStoreyCase(StoreyCaseWallY, 4)};

// The running torsion sums of one set (see SetSums).
struct TorsionSums {
  Pair centre[StoreyCaseCount];  // {xs, ys}
  Pair i[StoreyCaseCount];       // {Ix, Iy}
  explicit TorsionSums(const StoreySet& set) {
    for (int c = 0; c < StoreyCaseCount; ++c) {
      centre[c] = Pair{set.goushinX[c], set.goushinY[c]};
      i[c] = Pair{set.ix[c], set.iy[c]};
    }
  }
  void Store(const StoreySet& set) const {
    for (int c = 0; c < StoreyCaseCount; ++c) set.ix[c] = i[c][0], set.iy[c] = i[c][1];
  }
};

// One wall's sixteen doubles of one set in every wall case: end
// coordinates, moment products, distances from the centre of rigidity and
// torsion terms; and its torsion terms into the sums. The torsion of
// storey case c takes the wall's own record c for both directions.
template <bool kSnow>
void WriteWall(TorsionSums& sum, const WallRecords& rec, const WallTerms& t) {
  const Pair* g = kSnow ? t.kSnow : t.k;
  const Pair p1 = t.p1, p2 = t.p2;
  const bool straight = p1[0] == p2[0] || p1[1] == p2[1];
  const Pair zero = {0.0, 0.0};
#pragma GCC unroll 5
  for (int c = 0; c < StoreyCaseCount; ++c) {
    // {Ky·x, Kx·y} in the record of the storey case's X and Y wall case:
    // record c keeps those of the last storey case naming it.
    double momX1 = 0.0, momX2 = 0.0, momY1 = 0.0, momY2 = 0.0;
    if (const int m = kMomentCaseX[c]; m >= 0) {
      const double ky = g[StoreyCaseWallY[m]][1];
      if (!t.sloping) {
        momX1 = ky * p1[0];
      } else {
        momX1 = ky * p1[0] / 2;
        momX2 = ky * p2[0] / 2;
      }
    }
    if (const int m = kMomentCaseY[c]; m >= 0) {
      const double kx = g[StoreyCaseWallX[m]][0];
      if (!t.sloping) {
        momY1 = kx * p1[1];
      } else {
        momY1 = kx * p1[1] / 2;
        momY2 = kx * p2[1] / 2;
      }
    }
    // Torsion terms {Ky·dx², Kx·dy²}, halved at each end of a sloping wall.
    const Pair ky_kx = Swapped(g[c]);
    const Pair d1 = p1 - sum.centre[c], d2 = p2 - sum.centre[c];
    Pair n1, n2;
    if (straight) {
      n1 = ky_kx * d1 * d1;
      n2 = zero;
    } else {
      n1 = ky_kx * d1 * d1 / 2;
      n2 = ky_kx * d2 * d2 / 2;
    }
    sum.i[c] += n1 + n2;
    unsigned char* out = rec.Sixteen<kSnow>(c);
    StorePair(out + 0 * sizeof(Pair), p1);
    StorePair(out + 1 * sizeof(Pair), p2);
    StorePair(out + 2 * sizeof(Pair), Pair{momX1, momY1});
    StorePair(out + 3 * sizeof(Pair), Pair{momX2, momY2});
    StorePair(out + 4 * sizeof(Pair), d1);
    StorePair(out + 5 * sizeof(Pair), d2);
    StorePair(out + 6 * sizeof(Pair), n1);
    StorePair(out + 7 * sizeof(Pair), n2);
  }
}

// The second walk, once the centres of rigidity are known: the torsion sums
// of every storey case of both sets (each case's sums still in wall order)
// and every wall's sixteen doubles of both sets. Those of a set that is not
// computed and of a wall off the grid are set to 0, so that none is left
// from an earlier run.
void TorsionPass(Document& d, int p, int s, int n, bool snowActive, const WallTerms* terms) {
  Results& r = d.results;
  const StoreySet normal = SetOf(r, p, s, false), snow = SetOf(r, p, s, true);
  TorsionSums normalSum(normal), snowSum(snow);
  for (int w = 0; w < n; ++w) {
    const WallTerms& t = terms[w];
    const WallRecords rec(r, p, s, w);
    if (!t.onGrid) {
      rec.ClearSixteen<false>();
      rec.ClearSixteen<true>();
      continue;
    }
    WriteWall<false>(normalSum, rec, t);
    if (snowActive)
      WriteWall<true>(snowSum, rec, t);
    else
      rec.ClearSixteen<true>();
  }
  normalSum.Store(normal);
  if (snowActive) snowSum.Store(snow);
}

// Torsional stiffness, elastic radii and eccentricity ratios of storey
// case c.
void Torsion(Document& d, int p, int s, int c, bool snow) {
  StoreySet set = SetOf(d.results, p, s, snow);
  const double kr = set.ix[c] + set.iy[c];
  set.kr[c] = kr;
  const double rex = set.kx[c] != 0.0 ? std::sqrt(std::max(0.0, kr / set.kx[c])) : 0.0;
  const double rey = set.ky[c] != 0.0 ? std::sqrt(std::max(0.0, kr / set.ky[c])) : 0.0;
  set.radiusX[c] = rex;
  set.radiusY[c] = rey;
  const double none =
      (d.settings.HenshinOptions & HenshinOptInfinite) ? HenshinRitsuInfinite : 0.0;
  set.ratioX[c] = rex > 0.00001 ? set.henshinY[c] / rex : none;
  set.ratioY[c] = rey > 0.00001 ? set.henshinX[c] / rey : none;
}

// Four-division side sums of storey s from the case-0 values of the walls
// without opening: the walls along X against the Y quarter lines, those
// along Y against the X quarter lines.
void SideSums(Document& d, int p, int s, int n, const WallTerms* terms) {
  Results& r = d.results;
  const Model& m = d.model;
  const bool snow = SnowActive(d);
  for (const bool alongX : {true, false}) {
    const double(&lines)[4][PlanCount][StoreyCount] = alongX ? r.YonbunLineY : r.YonbunLineX;
    const double lineLow = lines[1][p][s] + 0.00001;
    const double lineHigh = lines[2][p][s] - 0.00001;
    // Side bands A and B, their snow twins and their regions.
    const int band[2] = {alongX ? YB_XBandA : YB_YBand1, alongX ? YB_XBandB : YB_YBand2};
    const int snowBand[2] = {alongX ? YB_SnowXBandA : YB_SnowYBand1,
                             alongX ? YB_SnowXBandB : YB_SnowYBand2};
    const int region[2] = {alongX ? 0 : 2, alongX ? 1 : 3};
    const int32_t* list = alongX ? r.KabeListX[p][s] : r.KabeListY[p][s];
    const int count =
        std::clamp(alongX ? r.KabeListCountX[p][s] : r.KabeListCountY[p][s], 0, 2 * KabeMax);
    for (int i = 0; i < count; ++i) {
      const int w = list[i];
      if (w < 0 || w >= n) continue;
      const KabeRec& k = m.Kabe.rec[p][s][w];
      if (k.opening != 0 || !KabeOnGrid(k)) continue;
      const double share = (k.x1 != k.x2 && k.y1 != k.y2) ? 0.5 : 1.0;
      const double at = alongX ? m.ToorishinnY[k.y1] : m.ToorishinnX[k.x1];
      const WallTerms& t = terms[w];
      const int dir = alongX ? 0 : 1;
      const double q = t.sideQ[dir] * share;
      const double l = t.sideL[dir] * share;
      const bool side[2] = {lineLow >= at, lineHigh <= at};
      for (int b = 0; b < 2; ++b) {
        if (!side[b]) continue;
        r.YonbunTairyoku[band[b]][p][s] += q;
        r.SonzaiKaberyouRegion[region[b]][p][s] += l;
        if (snow) r.YonbunTairyoku[snowBand[b]][p][s] += t.sideQSnow[dir] * share;
      }
    }
  }
}

}  // namespace

void ClearRigidityResults(Document& d) {
  const int p = ShownPlan(d);
  if (p < 0) return;
  Results& r = d.results;
  for (bool snow : {false, true}) {
    for (int s = 0; s < StoreyCount; ++s) {
      StoreySet set = SetOf(r, p, s, snow);
      for (double* a : {set.qx, set.qy, set.kx, set.ky, set.momX, set.momY, set.goushinX,
                        set.goushinY, set.henshinX, set.henshinY, set.ix, set.iy, set.kr,
                        set.radiusX, set.radiusY, set.ratioX, set.ratioY})
        std::fill(a, a + StoreyCaseCount, 0.0);
    }
  }
  for (int s = 0; s < StoreyCount; ++s) {
    Zero(r.SonzaiKaberyouX[p][s]);
    Zero(r.SonzaiKaberyouY[p][s]);
    for (auto& region : r.SonzaiKaberyouRegion) region[p][s] = 0.0;
    for (auto& block : r.YonbunTairyoku) block[p][s] = 0.0;
    // Every demand and line stiffness block, on the lines where earlier
    // runs wrote (the others hold zeros), so that nothing a run adds
    // survives into the next one.
    IndexSpan& used = r.ResultsUsed[p][s].lineForce;
    const int lo = std::max(used.lo, 0), hi = std::min(used.hi, LineCount);
    for (auto& block : r.LineForce)
      for (int k = lo; k < hi; ++k) Zero(block[p][s][k]);
    used = {};
  }
}

void CalcStoreySums(Document& d, int s) {
  const int p = ShownPlan(d);
  if (p < 0 || s < 0 || s >= StoreyCount) return;
  const bool houhou2 = d.settings.Kouhou == 1;
  const bool snow = SnowActive(d);

  if (houhou2) {
    AddHashiraToSums(d, s);
    if (snow) AddHashiraToSumsSnow(d, s);
  }
  // A storey without walls keeps only the column sums.
  const int n = ElementCount(d.model.Kabe, p, s);
  if (n == 0) return;

  WallTerms terms[KabeMax];
  const IndexSpan lines = WallPass(d, p, s, n, snow, terms);
  if (!lines.Empty()) d.results.ResultsUsed[p][s].lineForce.Add(lines.lo, lines.hi - 1);
  for (int c = 0; c < StoreyCaseCount; ++c) {
    Centre(d, p, s, c, false);
    if (snow) Centre(d, p, s, c, true);
  }
  TorsionPass(d, p, s, n, snow, terms);
  for (int c = 0; c < StoreyCaseCount; ++c) {
    Torsion(d, p, s, c, false);
    CalcLineForce(d, s, c);
    if (snow) {
      Torsion(d, p, s, c, true);
      CalcLineForceSnow(d, s, c);
    }
  }
  if (houhou2) AddHashiraToYonbunkatsu(d, s);
  SideSums(d, p, s, n, terms);
}

void CalcStoreyRigidity(Document& d) {
  const int p = ShownPlan(d);
  if (p < 0) return;
  // The method-2 column fields are rebuilt on every run, and left at zero
  // under the other method so no column mark outlives a change of method.
  ClearHouhou2Fields(d);
  if (d.settings.Kouhou == 1) AddOpeningKabeToHashira(d);
  ClearRigidityResults(d);
  const int top = TopStoreyOf(d, p);
  for (int s = 0; s <= top; ++s) CalcStoreySums(d, s);
  CalcGouseiRitsu(d);
}

}  // namespace vk
