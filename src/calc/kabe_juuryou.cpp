/*
 * Weighs each plan's walls and gable ends per storey and turns storey weights into the seismic
 * distribution: cumulative weights, αi, period T, Rt, Ai, Ci and the required shear Qr, each for
 * the normal and the snow case. WeighPlan reads each wall's KabeNagasa and KabeClass as last
 * computed, so the wall steps must run first. Distribute derives the factors from a weight array
 * and StoreDistribution writes both cases into the results. PrepareKijunHouQr works on local sums
 * and leaves the floor weights as they are, while CalcKabeJuuryouAi adds the wall weights into
 * YukaJuuryou and its moments in place. Both return at once unless HitsuyouHouhou is 0.
 */
#include "calc/kabe_juuryou.h"

#include <algorithm>
#include <cmath>

#include "calc/calc_util.h"
#include "calc/chain.h"
#include "calc/loads.h"

namespace vk {

namespace {

// Weights (N) and their moments per storey, added by the walls and gable
// ends of one plan.
struct StoreySums {
  double w[StoreyCount] = {};
  double mx[StoreyCount] = {};
  double my[StoreyCount] = {};
};

// Pins an index into 0..n−1: with n = 10, −3 gives 0 and 12 gives 9.
int ClampIndex(int v, int n) { return v < 0 ? 0 : (v >= n ? n - 1 : v); }

bool ValidPoints(int x1, int y1, int x2, int y2) {
  return x1 >= 0 && x1 < ToorishinnCountX && x2 >= 0 && x2 < ToorishinnCountX && y1 >= 0 &&
         y1 < ToorishinnCountY && y2 >= 0 && y2 < ToorishinnCountY;
}

// Midpoint of two grid nodes from the origin lines, y upward.
void Centre(const Document& d, int x1, int y1, int x2, int y2, double& cx, double& cy) {
  const Model& m = d.model;
  const double ox = m.ToorishinnX[ClampIndex(d.grid.ToorishinnOriginX, ToorishinnCountX)];
  const double oy = m.ToorishinnY[ClampIndex(d.grid.ToorishinnOriginY, ToorishinnCountY)];
  cx = (m.ToorishinnX[x1] + m.ToorishinnX[x2]) / 2 - ox;
  cy = oy - (m.ToorishinnY[y1] + m.ToorishinnY[y2]) / 2;
}

// Weighs the walls and gable ends of plan p with each wall's last computed
// length and class. With `store` the wall weights and centres are kept in
// the per-wall records.
StoreySums WeighPlan(Document& d, int p, bool store) {
  StoreySums sums;
  const Model& m = d.model;
  const Settings& st = d.settings;
  for (int s = 0; s < StoreyCount; ++s) {
    const int nk = calc::ElementCount(m.Kabe, p, s);
    if (nk == 0) continue;
    for (int i = 0; i < nk; ++i) {
      const KabeRec& k = m.Kabe.rec[p][s][i];
      KabePropRec& prop = d.results.KabeProp[p][s][i][0];
      // A wall height of 0 falls back to the storey height.
      const double h = k.height != 0 ? k.height : m.Kaidaka[p][s];
      const double L = prop.KabeNagasa;
      double u = 0.0;
      // Class 2 uses the wall's own unit weight. Classes 0 and 1 use table row 4 for a wall on the
      // outline (class below 8) and row 5 for one inside it. Any other class weighs nothing.
      if (k.weightClass == 2)
        u = k.weight;
      else if (k.weightClass == 0 || k.weightClass == 1)
        u = st.UnitLoadTable[prop.KabeClass < 8 ? 4 : 5][k.weightClass];
      const double w = h * (L * u);
      double cx = 0, cy = 0;
      // A wall with a node off the grid keeps its weight but sits at the origin, so it adds no
      // moment.
      if (ValidPoints(k.x1, k.y1, k.x2, k.y2)) Centre(d, k.x1, k.y1, k.x2, k.y2, cx, cy);
      if (store) {
        prop.KabeJuuryou = w;
        prop.KabeChuushinX = cx;
        prop.KabeChuushinY = cy;
      }
      // Half of a wall weighs on the floor level above it, half on the
      // one below.
      for (int t = s; t >= 0 && t >= s - 1; --t) {
        sums.w[t] += w / 2;
        sums.mx[t] += w * cx / 2;
        sums.my[t] += w * cy / 2;
      }
    }
    const int ny = calc::ElementCount(m.Yagiri, p, s);
    for (int i = 0; i < ny; ++i) {
      const YagiriRec& g = m.Yagiri.rec[p][s][i];
      if (!ValidPoints(g.x1, g.y1, g.x2, g.y2)) continue;
      const double dx = m.ToorishinnX[g.x2] - m.ToorishinnX[g.x1];
      const double dy = m.ToorishinnY[g.y2] - m.ToorishinnY[g.y1];
      const double L = std::sqrt(dx * dx + dy * dy);
      double cx, cy;
      Centre(d, g.x1, g.y1, g.x2, g.y2, cx, cy);
      double u = 0.0;
      // Unlike walls, gable classes 1 and 2 read columns 0 and 1 of row 4, and class 0 takes the
      // record's own weight.
      if (g.weightClass == 1 || g.weightClass == 2)
        u = st.UnitLoadTable[4][g.weightClass - 1];
      else if (g.weightClass == 0)
        u = g.weight;
      double w = 0.0;
      // With L = 4, slope 0.5, height 0.2 and u = 100, shape 0 gives (1 + 0.2)·4·100 = 480 and
      // shape 1 gives (0.5 + 0.2)·4·100 = 280. Any other shape weighs 0.
      if (g.shape == 0) w = (L * g.slope / 2 + g.height) * L * u;
      if (g.shape == 1) w = (L * g.slope / 4 + g.height) * L * u;
      if (g.shape == 2) w = u * L * g.height;
      sums.w[s] += w;
      sums.mx[s] += w * cx;
      sums.my[s] += w * cy;
    }
  }
  return sums;
}

struct Distribution {
  double KaiJuuryou[StoreyCount] = {}, AlphaI[StoreyCount] = {}, AiFactor[StoreyCount] = {},
         CiFactor[StoreyCount] = {}, Qr[StoreyCount] = {};
  double H = 0, T = 0, Rt = 1, Tc = 0.6;
};

// W, αi, T, Rt, Ai, Ci and Qr of plan p from its storey weights (N).
Distribution Distribute(const Document& d, int p, const double weight[StoreyCount]) {
  Distribution r;
  const Settings& st = d.settings;
  const int top = calc::TopStoreyOf(d, p);
  // Cumulative weight in kN from the top down: 30000 N on storey 0 and 20000 N on storey 1 (top 1)
  // give 50 and 20.
  for (int i = top; i >= 0; --i)
    r.KaiJuuryou[i] = weight[i] / 1000 + (i < top ? r.KaiJuuryou[i + 1] : 0.0);
  for (int i = top; i >= 0; --i) {
    // With those weights, αi of storey 1 is 20 / 50 = 0.4. A zero base weight gives 0 and then the
    // floor ratio below.
    const double a = r.KaiJuuryou[0] != 0 ? r.KaiJuuryou[i] / r.KaiJuuryou[0] : 0.0;
    // A ratio at or below 0 (a storey weighing nothing or less, from
    // negative loads) would make the distribution factor infinite or
    // undefined: it takes the smallest ratio, as 0 does.
    r.AlphaI[i] = a <= 0 ? 1e-7 : a;
  }
  for (int i = 0; i <= top; ++i) r.H += d.model.Kaidaka[p][i];
  // For a mixed structure T = H·(0.02 + 0.01·(H − ground storey height)/H): H = 6 with a 3 m
  // ground storey gives 6·0.025 = 0.15.
  r.T = 0.03 * r.H;
  if (st.Konkouzou != 0 && r.H != 0)
    r.T = r.H * ((r.H - d.model.Kaidaka[p][0]) * 0.01 / r.H + 0.02);
  // Tc is 0.4 for Jiban[0] = 0, 0.6 for 1, and 0.8 for any other value.
  r.Tc = st.Jiban[0] == 0 ? 0.4 : st.Jiban[0] == 1 ? 0.6 : 0.8;
  // With T = 0.9 and Tc = 0.6, q = 0.5 and Rt = 1 − 0.2·0.25 = 0.95.
  if (r.T < r.Tc) {
    r.Rt = 1.0;
  } else if (r.T < 2 * r.Tc) {
    const double q = r.T / r.Tc - 1;
    r.Rt = 1 - 0.2 * q * q;
  } else {
    r.Rt = 1.6 * r.Tc / r.T;
  }
  // The soft-ground factor 1.5 and the mixed-structure factor 1.2 scale only Qr, not Ci.
  const double soft = st.Jiban[1] == 1 ? 1.5 : 1.0;
  const double mixed = (st.Konkouzou == 1 || st.Konkouzou == 2) ? 1.2 : 1.0;
  for (int i = 0; i <= top; ++i) {
    const double a = r.AlphaI[i];
    r.AiFactor[i] = AiOf(a, r.T);
    // Qr is Ci times the cumulative weight, so it is in kN.
    r.CiFactor[i] = st.ChiikiZ * r.Rt * r.AiFactor[i] * 0.2;
    r.Qr[i] = r.CiFactor[i] * r.KaiJuuryou[i] * soft * mixed;
  }
  return r;
}

void StoreDistribution(Document& d, int p, const Distribution& n, const Distribution& s) {
  Results& r = d.results;
  const int top = calc::TopStoreyOf(d, p);
  for (int i = 0; i <= top; ++i) {
    r.KaiJuuryou[p][i] = n.KaiJuuryou[i];
    r.KaiJuuryouSnow[p][i] = s.KaiJuuryou[i];
    r.AlphaI[p][i] = n.AlphaI[i];
    r.AlphaISnow[p][i] = s.AlphaI[i];
    r.AiFactor[p][i] = n.AiFactor[i];
    r.AiFactorSnow[p][i] = s.AiFactor[i];
    r.CiFactor[p][i] = n.CiFactor[i];
    r.CiFactorSnow[p][i] = s.CiFactor[i];
    r.HitsuyouTairyoku[0][p][i] = n.Qr[i];
    r.HitsuyouTairyokuSnow[0][p][i] = s.Qr[i];
  }
  r.TateHeight[p] = n.H;
  r.TateHeightSnow[p] = s.H;
  r.PeriodT[p] = n.T;
  r.PeriodTSnow[p] = s.T;
  r.RtFactor[p] = n.Rt;
  r.RtFactorSnow[p] = s.Rt;
  // Tc depends only on the settings, so the normal case's value serves both.
  r.SoilTc = n.Tc;
}

// Centre of all masses of storey n and everything above it.
void CentreOfMass(const double w[StoreyCount], const double mx[StoreyCount],
                  const double my[StoreyCount], double cx[StoreyCount], double cy[StoreyCount]) {
  // A storey whose weight and everything above it sum to 0 gets the centre (0, 0).
  for (int n = 0; n < StoreyCount; ++n) {
    double W = 0, X = 0, Y = 0;
    for (int s = n; s < StoreyCount; ++s) W += w[s], X += mx[s], Y += my[s];
    cx[n] = W != 0 ? X / W : 0.0;
    cy[n] = W != 0 ? Y / W : 0.0;
  }
}

}  // namespace

void PrepareKijunHouQr(Document& d) {
  if (d.settings.HitsuyouHouhou != 0) return;
  const int p = d.view.PlanMode;
  if (p < 0 || p >= PlanCount) return;
  Results& r = d.results;
  // Without storing, the per-wall records and the floor weights stay untouched. The sums here
  // exist only for this run.
  const StoreySums walls = WeighPlan(d, p, false);
  double w[StoreyCount], ws[StoreyCount], mx[StoreyCount], my[StoreyCount], mxs[StoreyCount],
      mys[StoreyCount];
  for (int s = 0; s < StoreyCount; ++s) {
    w[s] = r.YukaJuuryou[p][s] + walls.w[s];
    ws[s] = r.YukaJuuryouSnow[p][s] + walls.w[s];
    mx[s] = r.YukaJuuryouMomentX[p][s] + walls.mx[s];
    my[s] = r.YukaJuuryouMomentY[p][s] + walls.my[s];
    mxs[s] = r.YukaJuuryouMomentSnowX[p][s] + walls.mx[s];
    mys[s] = r.YukaJuuryouMomentSnowY[p][s] + walls.my[s];
  }
  StoreDistribution(d, p, Distribute(d, p, w), Distribute(d, p, ws));
  // A centre-of-gravity mode the load step does not know leaves the centre
  // to the wall-weight step: give this run's value at once.
  const int jm = d.settings.JushinMode;
  if (jm != 0 && jm != 1 && jm != 2) {
    CentreOfMass(w, mx, my, r.JushinX[p], r.JushinY[p]);
    CentreOfMass(ws, mxs, mys, r.JushinSnowX[p], r.JushinSnowY[p]);
  }
}

void CalcKabeJuuryouAi(Document& d, UserInterface& ui) {
  if (d.settings.HitsuyouHouhou != 0) return;
  Results& r = d.results;
  for (int p = 0; p < PlanCount; ++p) {
    // These additions are kept in the floor weights, and the centres of gravity below are taken
    // from the new totals.
    const StoreySums walls = WeighPlan(d, p, true);
    for (int s = 0; s < StoreyCount; ++s) {
      r.YukaJuuryou[p][s] += walls.w[s];
      r.YukaJuuryouSnow[p][s] += walls.w[s];
      r.YukaJuuryouMomentX[p][s] += walls.mx[s];
      r.YukaJuuryouMomentY[p][s] += walls.my[s];
      r.YukaJuuryouMomentSnowX[p][s] += walls.mx[s];
      r.YukaJuuryouMomentSnowY[p][s] += walls.my[s];
    }
    CentreOfMass(r.YukaJuuryou[p], r.YukaJuuryouMomentX[p], r.YukaJuuryouMomentY[p], r.JushinX[p],
                 r.JushinY[p]);
    CentreOfMass(r.YukaJuuryouSnow[p], r.YukaJuuryouMomentSnowX[p], r.YukaJuuryouMomentSnowY[p],
                 r.JushinSnowX[p], r.JushinSnowY[p]);
  }
  const int p = d.view.PlanMode;
  if (p < 0 || p >= PlanCount) return;
  const Distribution n = Distribute(d, p, r.YukaJuuryou[p]);
  const Distribution s = Distribute(d, p, r.YukaJuuryouSnow[p]);
  // A zero total height is reported, but the distribution is still stored.
  if (n.H == 0)
    ui.Message("建物階高", "建物階高を入力して下さい。", MsgIcon::Information, MsgButtons::Ok);
  StoreDistribution(d, p, n, s);
}

}  // namespace vk
