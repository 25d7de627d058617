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
  // Sets the four moment products of every case of one set to 0.
  template <bool kSnow>
  void ClearMoments() const {
    Clear<kSnow>(std::integer_sequence<int, kMomX1, kMomY1, kMomX2, kMomY2>{});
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

// Adds one wall to the sums of each storey case of one set and keeps its
// end coordinates and moment products.
template <bool kSnow>
void AddWall(const StoreySet& set, double* sonzaiX, double* sonzaiY, const WallRecords& rec,
             const KabeRec& k, double x1, double y1, double x2, double y2) {
  const bool sloping = k.x1 != k.x2 && k.y1 != k.y2;
  double(*lineX)[StoreyCaseCount] = set.lineX;
  double(*lineY)[StoreyCaseCount] = set.lineY;
  for (int c = 0; c < StoreyCaseCount; ++c) {
    const int wx = StoreyCaseWallX[c], wy = StoreyCaseWallY[c];
    double vxq, vxk, vyq, vyk;
    if constexpr (kSnow) {
      vxq = rec.snow[wx][kSnowTairyokuX];
      vxk = rec.snow[wx][kSnowGouseiX];
      vyq = rec.snow[wy][kSnowTairyokuY];
      vyk = rec.snow[wy][kSnowGouseiY];
    } else {
      vxq = rec.normal[wx].TairyokuX;
      vxk = rec.normal[wx].GouseiX;
      vyq = rec.normal[wy].TairyokuY;
      vyk = rec.normal[wy].GouseiY;
    }
    set.qx[c] += vxq;
    set.kx[c] += vxk;
    set.qy[c] += vyq;
    set.ky[c] += vyk;
    if constexpr (!kSnow) {
      sonzaiX[c] += rec.normal[wx].KaberyouX;
      sonzaiY[c] += rec.normal[wy].KaberyouY;
    }
    rec.Sixteen<kSnow, kX1>(c) = x1;
    rec.Sixteen<kSnow, kY1>(c) = y1;
    rec.Sixteen<kSnow, kX2>(c) = x2;
    rec.Sixteen<kSnow, kY2>(c) = y2;
    const double kx = vxk, ky = vyk;
    if (!sloping) {
      lineX[k.y1][c] += kx;
      lineY[k.x1][c] += ky;
      set.momY[c] += ky * x1;
      set.momX[c] += kx * y1;
      rec.Sixteen<kSnow, kMomX1>(wx) = ky * x1;
      rec.Sixteen<kSnow, kMomY1>(wy) = kx * y1;
    } else {
      // A sloping wall stands on two lines in each direction and counts
      // half at each.
      lineX[k.y1][c] += kx / 2;
      lineX[k.y2][c] += kx / 2;
      lineY[k.x1][c] += ky / 2;
      lineY[k.x2][c] += ky / 2;
      set.momY[c] += ky * x1 / 2;
      set.momY[c] += ky * x2 / 2;
      set.momX[c] += kx * y1 / 2;
      set.momX[c] += kx * y2 / 2;
      rec.Sixteen<kSnow, kMomX1>(wx) = ky * x1 / 2;
      rec.Sixteen<kSnow, kMomX2>(wx) = ky * x2 / 2;
      rec.Sixteen<kSnow, kMomY1>(wy) = kx * y1 / 2;
      rec.Sixteen<kSnow, kMomY2>(wy) = kx * y2 / 2;
    }
  }
}

// Adds every wall of the storey to the sums of each storey case and keeps
// the end coordinates and moment products on the wall. Of a set's sixteen
// doubles of a wall on the grid, this walk and the torsion walk write the
// end coordinates, distances and torsion terms of every case, but the
// moment products only in some cases and only for sloping walls: those are
// cleared first, and all sixteen of a set that is not computed and of a
// wall off the grid, so that none is left from an earlier run. One walk
// over the walls does both sets, each set's sums in wall order.
void WallPass(Document& d, int p, int s, int n, bool snowActive) {
  Results& r = d.results;
  const StoreySet normal = SetOf(r, p, s, false), snow = SetOf(r, p, s, true);
  double* sonzaiX = r.SonzaiKaberyouX[p][s];
  double* sonzaiY = r.SonzaiKaberyouY[p][s];
  for (int w = 0; w < n; ++w) {
    const WallRecords rec(r, p, s, w);
    const KabeRec& k = d.model.Kabe.rec[p][s][w];
    if (!KabeOnGrid(k)) {
      rec.ClearSixteen<false>();
      rec.ClearSixteen<true>();
      continue;
    }
    rec.ClearMoments<false>();
    if (snowActive)
      rec.ClearMoments<true>();
    else
      rec.ClearSixteen<true>();
    const double x1 = CoordX(d, k.x1), y1 = CoordY(d, k.y1);
    const double x2 = CoordX(d, k.x2), y2 = CoordY(d, k.y2);
    AddWall<false>(normal, sonzaiX, sonzaiY, rec, k, x1, y1, x2, y2);
    if (snowActive) AddWall<true>(snow, sonzaiX, sonzaiY, rec, k, x1, y1, x2, y2);
  }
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

// One wall's distances from the centre of rigidity and torsion terms in
// storey case c of one set. The torsion takes the wall's own record of the
// case for both directions.
template <bool kSnow>
void AddWallTorsion(const StoreySet& set, const WallRecords& rec, int c, double x1, double y1,
                    double x2, double y2) {
  const double xs = set.goushinX[c], ys = set.goushinY[c];
  double kx, ky;
  if constexpr (kSnow) {
    kx = rec.snow[c][kSnowGouseiX];
    ky = rec.snow[c][kSnowGouseiY];
  } else {
    kx = rec.normal[c].GouseiX;
    ky = rec.normal[c].GouseiY;
  }
  const double dx1 = x1 - xs, dx2 = x2 - xs, dy1 = y1 - ys, dy2 = y2 - ys;
  rec.Sixteen<kSnow, kDx1>(c) = dx1;
  rec.Sixteen<kSnow, kDy1>(c) = dy1;
  rec.Sixteen<kSnow, kDx2>(c) = dx2;
  rec.Sixteen<kSnow, kDy2>(c) = dy2;
  double n1x, n1y, n2x = 0.0, n2y = 0.0;
  if (x1 == x2 || y1 == y2) {
    n1x = ky * dx1 * dx1;
    n1y = kx * dy1 * dy1;
  } else {
    n1x = ky * dx1 * dx1 / 2;
    n1y = kx * dy1 * dy1 / 2;
    n2x = ky * dx2 * dx2 / 2;
    n2y = kx * dy2 * dy2 / 2;
  }
  set.ix[c] += n1x + n2x;
  set.iy[c] += n1y + n2y;
  rec.Sixteen<kSnow, kNejiriX1>(c) = n1x;
  rec.Sixteen<kSnow, kNejiriY1>(c) = n1y;
  rec.Sixteen<kSnow, kNejiriX2>(c) = n2x;
  rec.Sixteen<kSnow, kNejiriY2>(c) = n2y;
}

// The walls' distances from the centre of rigidity and torsion terms, of
// every storey case of both sets in one walk over the walls (each case's
// sums still in wall order).
void TorsionPass(Document& d, int p, int s, int n, bool snowActive) {
  Results& r = d.results;
  const StoreySet normal = SetOf(r, p, s, false), snow = SetOf(r, p, s, true);
  for (int w = 0; w < n; ++w) {
    const KabeRec& k = d.model.Kabe.rec[p][s][w];
    if (!KabeOnGrid(k)) continue;
    const double x1 = CoordX(d, k.x1), y1 = CoordY(d, k.y1);
    const double x2 = CoordX(d, k.x2), y2 = CoordY(d, k.y2);
    const WallRecords rec(r, p, s, w);
    for (int c = 0; c < StoreyCaseCount; ++c) {
      AddWallTorsion<false>(normal, rec, c, x1, y1, x2, y2);
      if (snowActive) AddWallTorsion<true>(snow, rec, c, x1, y1, x2, y2);
    }
  }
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
void SideSums(Document& d, int p, int s) {
  Results& r = d.results;
  const Model& m = d.model;
  const bool snow = SnowActive(d);
  const int n = ElementCount(m.Kabe, p, s);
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
      const KabePropRec& a = r.KabeProp[p][s][w][0];
      const double q = (alongX ? a.TairyokuX : a.TairyokuY) * share;
      const double l = (alongX ? a.KaberyouX : a.KaberyouY) * share;
      const double qs =
          r.KabePropSnow[p][s][w][0][alongX ? kSnowTairyokuX : kSnowTairyokuY] * share;
      const bool side[2] = {lineLow >= at, lineHigh <= at};
      for (int b = 0; b < 2; ++b) {
        if (!side[b]) continue;
        r.YonbunTairyoku[band[b]][p][s] += q;
        r.SonzaiKaberyouRegion[region[b]][p][s] += l;
        if (snow) r.YonbunTairyoku[snowBand[b]][p][s] += qs;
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
  }
  // Every demand and line stiffness block of the plan, so that nothing a
  // run adds survives into the next one.
  for (auto& block : r.LineForce) Zero(block[p]);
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

  WallPass(d, p, s, n, snow);
  for (int c = 0; c < StoreyCaseCount; ++c) {
    Centre(d, p, s, c, false);
    if (snow) Centre(d, p, s, c, true);
  }
  TorsionPass(d, p, s, n, snow);
  for (int c = 0; c < StoreyCaseCount; ++c) {
    Torsion(d, p, s, c, false);
    CalcLineForce(d, s, c);
    if (snow) {
      Torsion(d, p, s, c, true);
      CalcLineForceSnow(d, s, c);
    }
  }
  if (houhou2) AddHashiraToYonbunkatsu(d, s);
  SideSums(d, p, s);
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
