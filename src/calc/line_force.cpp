// Line demands (the storey's required strength shared among the grid lines
// by line stiffness, raised for eccentricity) and the stiffness-ratio
// factor of the detailed diagnosis.
#include <algorithm>

#include "calc/rigidity.h"
#include "calc/rigidity_internal.h"
#include "model/limits.h"

namespace vk {

using namespace rigidity;

double CeFactor(double henshinRitsu, int limitChoice) {
  double ce = henshinRitsu * 10.0 / 3.0 + 0.5;
  const int limit = limitChoice & HenshinOptLimitMask;
  if ((limit == 0 || limit == 16) && ce < 1.0) ce = 1.0;
  if ((limit == 0 || limit == 32) && ce > 1.5) ce = 1.5;
  return ce;
}

namespace {

// Grid-index range [lo, hi] of the storey in one direction, clipped to the
// grid; rows 0/1 are x, rows 2/3 are y. Empty when lo > hi.
void StoreyLines(const Document& d, int p, int s, bool alongY, int& lo, int& hi) {
  const int row = alongY ? 2 : 0;
  const int count = alongY ? ToorishinnCountY : ToorishinnCountX;
  lo = std::max(d.grid.StoreyRange[row][p][s], 0);
  hi = std::min(d.grid.StoreyRange[row + 1][p][s], count - 1);
}

// demand[j] = stiffness[j] / sum × factor(j) × qr over the storey's lines.
template <typename Factor>
void Spread(Document& d, int p, int s, int c, bool alongY, double sum, double qr,
            const double (*stiffness)[StoreyCaseCount], double (*demand)[StoreyCaseCount],
            Factor factor) {
  if (sum == 0.0) return;
  int lo, hi;
  StoreyLines(d, p, s, alongY, lo, hi);
  if (lo > hi) return;
  // The lines written, for the next run's clear.
  d.results.ResultsUsed[p][s].lineForce.Add(lo, hi);
  for (int j = lo; j <= hi; ++j) demand[j][c] = stiffness[j][c] / sum * factor(j) * qr;
}

}  // namespace

void CalcLineForce(Document& d, int s, int c) {
  const int p = ShownPlan(d);
  if (p < 0 || s < 0 || s >= StoreyCount || c < 0 || c >= StoreyCaseCount) return;
  Results& r = d.results;
  const int options = d.settings.HenshinOptions;
  const int limit = options & HenshinOptLimitMask;
  const double qr = r.HitsuyouTairyoku[0][p][s];
  const double sumX = r.GouseiSumX[p][s][c], sumY = r.GouseiSumY[p][s][c];
  const double rex = r.HenshinRitsuX[p][s][c], rey = r.HenshinRitsuY[p][s][c];
  const auto& stiffX = r.LineForce[LF_StiffnessX][p][s];
  const auto& stiffY = r.LineForce[LF_StiffnessY][p][s];
  auto& demandX = r.LineForce[LF_DemandX][p][s];
  auto& demandY = r.LineForce[LF_DemandY][p][s];

  if (!(options & HenshinOptTorsion)) {
    const double ceX = CeFactor(rex, limit), ceY = CeFactor(rey, limit);
    Spread(d, p, s, c, true, sumX, qr, stiffX, demandX, [&](int) { return ceX; });
    Spread(d, p, s, c, false, sumY, qr, stiffY, demandY, [&](int) { return ceY; });
    return;
  }

  // Torsion correction α of each line. Without torsional stiffness the
  // correction cannot be formed, and every line takes α = 1.
  const double xs = r.GoushinX[p][s][c], ys = r.GoushinY[p][s][c];
  const double kr = r.NejiriGousei[p][s][c];
  double tX = kr != 0.0 ? (r.JushinY[p][s] - ys) * sumX / kr : 0.0;
  double tY = kr != 0.0 ? (r.JushinX[p][s] - xs) * sumY / kr : 0.0;
  if (limit == 0 || limit == 16) {
    if (Below(rex, 0.15)) tX = 0.0;
    if (Below(rey, 0.15)) tY = 0.0;
  }
  Spread(d, p, s, c, true, sumX, qr, stiffX, demandX,
         [&](int j) { return std::max(1.0, (CoordY(d, j) - ys) * tX + 1.0); });
  Spread(d, p, s, c, false, sumY, qr, stiffY, demandY,
         [&](int i) { return std::max(1.0, (CoordX(d, i) - xs) * tY + 1.0); });
}

void CalcLineForceSnow(Document& d, int s, int c) {
  const int p = ShownPlan(d);
  if (p < 0 || s < 0 || s >= StoreyCount || c < 0 || c >= StoreyCaseCount) return;
  Results& r = d.results;
  // The snow set always takes Ce clamped to [1.0, 1.5].
  const double ceX = CeFactor(r.HenshinRitsuSnowX[p][s][c], 0);
  const double ceY = CeFactor(r.HenshinRitsuSnowY[p][s][c], 0);
  const double qr = r.HitsuyouTairyokuSnow[0][p][s];
  Spread(d, p, s, c, true, r.GouseiSumSnowX[p][s][c], qr, r.LineForce[LF_StiffnessSnowX][p][s],
         r.LineForce[LF_DemandSnowX][p][s], [&](int) { return ceX; });
  Spread(d, p, s, c, false, r.GouseiSumSnowY[p][s][c], qr, r.LineForce[LF_StiffnessSnowY][p][s],
         r.LineForce[LF_DemandSnowY][p][s], [&](int) { return ceY; });
}

double FsFactor(double gouseiRitsu) {
  return gouseiRitsu >= 0.6 ? 1.0 : 1.0 / (2.0 - gouseiRitsu / 0.6);
}

namespace {

using StoreyCases = double[PlanCount][StoreyCount][StoreyCaseCount];
using StoreyVariants = double[PlanCount][StoreyCount][VariantCount];
using PlanVariants = double[PlanCount][VariantCount];

// rs, mean rs, Rs and G of one direction of one set. Every storey and
// variant is written: a variant whose mean rs is 0 has no stiffness ratio
// to speak of and takes Rs = 0 with G = 1.
void StiffnessRatio(int p, int top, const StoreyCases& sum, const double (&qr)[StoreyCount],
                    StoreyCases& rs, PlanVariants& mean, StoreyVariants& ratio,
                    StoreyVariants& factor) {
  for (int s = 0; s < StoreyCount; ++s)
    for (int c = 0; c < StoreyCaseCount; ++c)
      rs[p][s][c] = (s <= top && qr[s] != 0.0) ? sum[p][s][c] / qr[s] : 0.0;
  for (int v = 0; v < VariantCount; ++v) {
    double total = 0.0;
    for (int s = 0; s <= top; ++s) total += rs[p][s][VariantCaseTable[s][v]];
    const double m = total / (top + 1);
    mean[p][v] = m;
    for (int s = 0; s < StoreyCount; ++s) {
      // The storey's own rs takes the case of the first row for every
      // storey, as the scores do; the mean takes each storey's own row.
      const double rsOwn = rs[p][s][VariantCaseTable[0][v]];
      const double rsRatio = (m != 0.0 && s <= top) ? rsOwn / m : 0.0;
      ratio[p][s][v] = rsRatio;
      factor[p][s][v] = (m != 0.0 && s <= top) ? FsFactor(rsRatio) : 1.0;
    }
  }
}

}  // namespace

void CalcGouseiRitsu(Document& d) {
  const int p = ShownPlan(d);
  if (p < 0) return;
  Results& r = d.results;
  const int top = TopStoreyOf(d, p);
  double qr[StoreyCount], qrSnow[StoreyCount];
  for (int s = 0; s < StoreyCount; ++s) {
    qr[s] = r.HitsuyouTairyoku[0][p][s];
    qrSnow[s] = r.HitsuyouTairyokuSnow[0][p][s];
  }
  StiffnessRatio(p, top, r.GouseiSumX, qr, r.InvDriftX, r.InvDriftAvgX, r.GouseiRitsuX,
                 r.FsFactorX);
  StiffnessRatio(p, top, r.GouseiSumY, qr, r.InvDriftY, r.InvDriftAvgY, r.GouseiRitsuY,
                 r.FsFactorY);
  // Without snow the snow sums are zero, so the snow set comes out as
  // rs = 0 and G = 1 instead of keeping an earlier house's values.
  StiffnessRatio(p, top, r.GouseiSumSnowX, qrSnow, r.InvDriftSnowX, r.InvDriftAvgSnowX,
                 r.GouseiRitsuSnowX, r.FsFactorSnowX);
  StiffnessRatio(p, top, r.GouseiSumSnowY, qrSnow, r.InvDriftSnowY, r.InvDriftAvgSnowY,
                 r.GouseiRitsuSnowY, r.FsFactorSnowY);
}

}  // namespace vk
