// Storey sums, centre of rigidity, eccentricity and the four-division side
// sums, from the per-wall values of the plan shown.
#include <algorithm>
#include <cmath>
#include <utility>

#include "calc/rigidity.h"
#include "calc/rigidity_internal.h"

namespace vk {

using namespace rigidity;

namespace {

// The sixteen per-wall doubles of the storey sums, in record order. The
// snow set keeps the same sixteen at KabePropSnow[8 + i].
enum Sixteen : int {
  kX1, kY1, kX2, kY2,
  kMomX1, kMomY1, kMomX2, kMomY2,
  kDx1, kDy1, kDx2, kDy2,
  kNejiriX1, kNejiriY1, kNejiriX2, kNejiriY2,
  kSixteenCount
};
constexpr double KabePropRec::*kSixteenField[kSixteenCount] = {
    &KabePropRec::KabeX1,      &KabePropRec::KabeY1,      &KabePropRec::KabeX2,
    &KabePropRec::KabeY2,      &KabePropRec::GouseiMomX1, &KabePropRec::GouseiMomY1,
    &KabePropRec::GouseiMomX2, &KabePropRec::GouseiMomY2, &KabePropRec::KyoriX1,
    &KabePropRec::KyoriY1,     &KabePropRec::KyoriX2,     &KabePropRec::KyoriY2,
    &KabePropRec::NejiriX1,    &KabePropRec::NejiriY1,    &KabePropRec::NejiriX2,
    &KabePropRec::NejiriY2};
static_assert(int{KPS_KabeX1} + int{kSixteenCount} - 1 == int{KPS_NejiriY2});

// The five wall-case records of one wall, normal and snow.
struct WallRecords {
  KabePropRec* normal;
  double (*snow)[KabePropSnowCount];
  WallRecords(Results& r, int p, int s, int w)
      : normal(r.KabeProp[p][s][w]), snow(r.KabePropSnow[p][s][w]) {}
  template <bool kSnow, int kI>
  double& Sixteen(int k) const {
    if constexpr (kSnow)
      return snow[k][int{KPS_KabeX1} + kI];
    else
      return normal[k].*kSixteenField[kI];
  }
  // Sets the sixteen of every case of one set to 0.
  template <bool kSnow>
  void ClearSixteen() const {
    Clear<kSnow>(std::make_integer_sequence<int, kSixteenCount>{});
  }
  template <bool kSnow, int... kI>
  void Clear(std::integer_sequence<int, kI...>) const {
    for (int k = 0; k < WallCaseCount; ++k) ((Sixteen<kSnow, kI>(k) = 0.0), ...);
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
  double x1, y1, x2, y2;  // end coordinates
  double kx[WallCaseCount], ky[WallCaseCount];  // Kx, Ky of each wall case
  double kxSnow[WallCaseCount], kySnow[WallCaseCount];
  // Case-0 strength and wall quantity along X (0) and Y (1), for the side
  // sums.
  double sideQ[2], sideL[2], sideQSnow[2];
  bool onGrid;
  bool sloping;  // stands on two grid lines in each direction
};

// The running sums of one set, kept in registers or on the stack while the
// walls are added: the result arrays could alias the records written
// between the additions, so summing into them would store every partial sum.
struct SetSums {
  double qx[StoreyCaseCount], qy[StoreyCaseCount];
  double kx[StoreyCaseCount], ky[StoreyCaseCount];
  double momX[StoreyCaseCount], momY[StoreyCaseCount];
  explicit SetSums(const StoreySet& set) {
    std::copy_n(set.qx, StoreyCaseCount, qx);
    std::copy_n(set.qy, StoreyCaseCount, qy);
    std::copy_n(set.kx, StoreyCaseCount, kx);
    std::copy_n(set.ky, StoreyCaseCount, ky);
    std::copy_n(set.momX, StoreyCaseCount, momX);
    std::copy_n(set.momY, StoreyCaseCount, momY);
  }
  void Store(const StoreySet& set) const {
    std::copy_n(qx, StoreyCaseCount, set.qx);
    std::copy_n(qy, StoreyCaseCount, set.qy);
    std::copy_n(kx, StoreyCaseCount, set.kx);
    std::copy_n(ky, StoreyCaseCount, set.ky);
    std::copy_n(momX, StoreyCaseCount, set.momX);
    std::copy_n(momY, StoreyCaseCount, set.momY);
  }
};

// Adds one wall to the sums of each storey case of one set.
template <bool kSnow>
void AddWall(SetSums& sum, double* sonzaiX, double* sonzaiY, double (*lineX)[StoreyCaseCount],
             double (*lineY)[StoreyCaseCount], const WallRecords& rec, const KabeRec& k,
             const WallTerms& t) {
  const double* gx = kSnow ? t.kxSnow : t.kx;
  const double* gy = kSnow ? t.kySnow : t.ky;
  const double x1 = t.x1, y1 = t.y1, x2 = t.x2, y2 = t.y2;
#pragma GCC unroll 5
  for (int c = 0; c < StoreyCaseCount; ++c) {
    const int wx = StoreyCaseWallX[c], wy = StoreyCaseWallY[c];
    double vxq, vyq;
    if constexpr (kSnow) {
      vxq = rec.snow[wx][kSnowTairyokuX];
      vyq = rec.snow[wy][kSnowTairyokuY];
    } else {
      vxq = rec.normal[wx].TairyokuX;
      vyq = rec.normal[wy].TairyokuY;
    }
    const double kx = gx[wx], ky = gy[wy];
    sum.qx[c] += vxq;
    sum.kx[c] += kx;
    sum.qy[c] += vyq;
    sum.ky[c] += ky;
    if constexpr (!kSnow) {
      sonzaiX[c] += rec.normal[wx].KaberyouX;
      sonzaiY[c] += rec.normal[wy].KaberyouY;
    }
    if (!t.sloping) {
      lineX[k.y1][c] += kx;
      lineY[k.x1][c] += ky;
      sum.momY[c] += ky * x1;
      sum.momX[c] += kx * y1;
    } else {
      // A sloping wall stands on two lines in each direction and counts
      // half at each.
      lineX[k.y1][c] += kx / 2;
      lineX[k.y2][c] += kx / 2;
      lineY[k.x1][c] += ky / 2;
      lineY[k.x2][c] += ky / 2;
      sum.momY[c] += ky * x1 / 2;
      sum.momY[c] += ky * x2 / 2;
      sum.momX[c] += kx * y1 / 2;
      sum.momX[c] += kx * y2 / 2;
    }
  }
}

// Gathers each wall's terms and adds every wall to the sums of each storey
// case of both sets, each set's sums in wall order. Returns the span of
// grid lines whose line stiffness it wrote.
IndexSpan WallPass(Document& d, int p, int s, int n, bool snowActive, WallTerms* terms) {
  Results& r = d.results;
  const StoreySet normal = SetOf(r, p, s, false), snow = SetOf(r, p, s, true);
  SetSums normalSum(normal), snowSum(snow);
  double sonzaiX[StoreyCaseCount], sonzaiY[StoreyCaseCount];
  std::copy_n(r.SonzaiKaberyouX[p][s], StoreyCaseCount, sonzaiX);
  std::copy_n(r.SonzaiKaberyouY[p][s], StoreyCaseCount, sonzaiY);
  IndexSpan lines = {};
  for (int w = 0; w < n; ++w) {
    WallTerms& t = terms[w];
    const KabeRec& k = d.model.Kabe.rec[p][s][w];
    t.onGrid = KabeOnGrid(k);
    if (!t.onGrid) continue;
    const WallRecords rec(r, p, s, w);
    t.sloping = k.x1 != k.x2 && k.y1 != k.y2;
    t.x1 = CoordX(d, k.x1);
    t.y1 = CoordY(d, k.y1);
    t.x2 = CoordX(d, k.x2);
    t.y2 = CoordY(d, k.y2);
    for (int c = 0; c < WallCaseCount; ++c) {
      t.kx[c] = rec.normal[c].GouseiX;
      t.ky[c] = rec.normal[c].GouseiY;
    }
    t.sideQ[0] = rec.normal[0].TairyokuX;
    t.sideQ[1] = rec.normal[0].TairyokuY;
    t.sideL[0] = rec.normal[0].KaberyouX;
    t.sideL[1] = rec.normal[0].KaberyouY;
    lines.Add(std::min(k.x1, k.x2), std::max(k.x1, k.x2));
    lines.Add(std::min(k.y1, k.y2), std::max(k.y1, k.y2));
    AddWall<false>(normalSum, sonzaiX, sonzaiY, normal.lineX, normal.lineY, rec, k, t);
    if (snowActive) {
      for (int c = 0; c < WallCaseCount; ++c) {
        t.kxSnow[c] = rec.snow[c][kSnowGouseiX];
        t.kySnow[c] = rec.snow[c][kSnowGouseiY];
      }
      t.sideQSnow[0] = rec.snow[0][kSnowTairyokuX];
      t.sideQSnow[1] = rec.snow[0][kSnowTairyokuY];
      AddWall<true>(snowSum, sonzaiX, sonzaiY, snow.lineX, snow.lineY, rec, k, t);
    }
  }
  normalSum.Store(normal);
  if (snowActive) snowSum.Store(snow);
  std::copy_n(sonzaiX, StoreyCaseCount, r.SonzaiKaberyouX[p][s]);
  std::copy_n(sonzaiY, StoreyCaseCount, r.SonzaiKaberyouY[p][s]);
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
  double xs[StoreyCaseCount], ys[StoreyCaseCount];
  double ix[StoreyCaseCount], iy[StoreyCaseCount];
  explicit TorsionSums(const StoreySet& set) {
    std::copy_n(set.goushinX, StoreyCaseCount, xs);
    std::copy_n(set.goushinY, StoreyCaseCount, ys);
    std::copy_n(set.ix, StoreyCaseCount, ix);
    std::copy_n(set.iy, StoreyCaseCount, iy);
  }
  void Store(const StoreySet& set) const {
    std::copy_n(ix, StoreyCaseCount, set.ix);
    std::copy_n(iy, StoreyCaseCount, set.iy);
  }
};

// One wall's sixteen doubles of one set in every wall case: end
// coordinates, moment products, distances from the centre of rigidity and
// torsion terms; and its torsion terms into the sums. The torsion of
// storey case c takes the wall's own record c for both directions.
template <bool kSnow>
void WriteWall(TorsionSums& sum, const WallRecords& rec, const WallTerms& t) {
  const double* gx = kSnow ? t.kxSnow : t.kx;
  const double* gy = kSnow ? t.kySnow : t.ky;
  const double x1 = t.x1, y1 = t.y1, x2 = t.x2, y2 = t.y2;
  const bool straight = x1 == x2 || y1 == y2;
#pragma GCC unroll 5
  for (int c = 0; c < StoreyCaseCount; ++c) {
    // Ky·x products in the record of the storey case's X wall case, Kx·y in
    // that of its Y wall case: record c keeps those of the last storey case
    // naming it.
    double momX1 = 0.0, momX2 = 0.0, momY1 = 0.0, momY2 = 0.0;
    if (const int m = kMomentCaseX[c]; m >= 0) {
      const double ky = gy[StoreyCaseWallY[m]];
      if (!t.sloping) {
        momX1 = ky * x1;
      } else {
        momX1 = ky * x1 / 2;
        momX2 = ky * x2 / 2;
      }
    }
    if (const int m = kMomentCaseY[c]; m >= 0) {
      const double kx = gx[StoreyCaseWallX[m]];
      if (!t.sloping) {
        momY1 = kx * y1;
      } else {
        momY1 = kx * y1 / 2;
        momY2 = kx * y2 / 2;
      }
    }
    const double kx = gx[c], ky = gy[c];
    const double xs = sum.xs[c], ys = sum.ys[c];
    const double dx1 = x1 - xs, dx2 = x2 - xs, dy1 = y1 - ys, dy2 = y2 - ys;
    double n1x, n1y, n2x = 0.0, n2y = 0.0;
    if (straight) {
      n1x = ky * dx1 * dx1;
      n1y = kx * dy1 * dy1;
    } else {
      n1x = ky * dx1 * dx1 / 2;
      n1y = kx * dy1 * dy1 / 2;
      n2x = ky * dx2 * dx2 / 2;
      n2y = kx * dy2 * dy2 / 2;
    }
    sum.ix[c] += n1x + n2x;
    sum.iy[c] += n1y + n2y;
    rec.Sixteen<kSnow, kX1>(c) = x1;
    rec.Sixteen<kSnow, kY1>(c) = y1;
    rec.Sixteen<kSnow, kX2>(c) = x2;
    rec.Sixteen<kSnow, kY2>(c) = y2;
    rec.Sixteen<kSnow, kMomX1>(c) = momX1;
    rec.Sixteen<kSnow, kMomY1>(c) = momY1;
    rec.Sixteen<kSnow, kMomX2>(c) = momX2;
    rec.Sixteen<kSnow, kMomY2>(c) = momY2;
    rec.Sixteen<kSnow, kDx1>(c) = dx1;
    rec.Sixteen<kSnow, kDy1>(c) = dy1;
    rec.Sixteen<kSnow, kDx2>(c) = dx2;
    rec.Sixteen<kSnow, kDy2>(c) = dy2;
    rec.Sixteen<kSnow, kNejiriX1>(c) = n1x;
    rec.Sixteen<kSnow, kNejiriY1>(c) = n1y;
    rec.Sixteen<kSnow, kNejiriX2>(c) = n2x;
    rec.Sixteen<kSnow, kNejiriY2>(c) = n2y;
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
      if (lo < hi) std::fill(block[p][s][lo], block[p][s][hi], 0.0);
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
