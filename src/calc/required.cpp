// Short-side and storey-height factors, required strength Qr and required
// wall quantity by the three table methods.
#include <cmath>
#include <cstring>

#include "calc/calc_util.h"
#include "calc/loads.h"
#include "model/limits.h"

namespace vk {

namespace {

enum Method { kKijunhou = 0, kJuuryouHyou = 1, kTairyokuHyou = 2, kKaniTairyoku = 3 };

// K of each storey and the record the report prints, for the 必要耐力表
// method.
struct RfSet {
  double k[StoreyCount] = {};
  double v[RfSetSize] = {};
};

RfSet CalcRf(const Results& r, int p, int top, int omosa) {
  RfSet rf;
  const double a1 = r.HitsuyouYukamen[p][0];
  const double a2 = r.HitsuyouYukamen[p][1];
  const double a3 = r.HitsuyouYukamen[p][2];
  const bool veryHeavy = omosa == 2;
  if (top == 1) {
    // Without a 1F area there is no ratio: K1, K2 and Rf1 stay 0.
    if (a1 != 0.0) {
      const double rf1 = MaxDouble(a2 / a1, 0.1);
      rf.v[RfRf1] = rf1;
      rf.v[RfK1] = veryHeavy ? 0.53 + 0.47 * rf1 : 0.4 + 0.6 * rf1;
      rf.v[RfK2] = veryHeavy ? 1.06 + 0.15 / rf1 : 1.3 + 0.07 / rf1;
    }
    rf.k[1] = rf.v[RfK2];
    rf.k[0] = rf.v[RfK1];
  } else if (top == 2) {
    if (a1 != 0.0 && a2 != 0.0) {
      const double rf1 = MaxDouble(a2 / a1, 0.1);
      const double rf2 = MaxDouble(a3 / a2, 0.1);
      rf.v[RfRf1] = rf1;
      rf.v[RfRf2] = rf2;
      if (veryHeavy) {
        rf.v[RfK3] = (0.36 + 0.64 * rf1) * (0.68 + 0.32 * rf2);
        rf.v[RfK4] = 0.53 + 0.47 * rf2;
        rf.v[RfK5] = 0.98 + 0.10 / rf1 + 0.05 / rf2;
        rf.v[RfK6] = 1.04 + 0.13 / rf1 + 0.24 / rf2;
      } else {
        rf.v[RfK3] = (0.25 + 0.75 * rf1) * (0.65 + 0.35 * rf2);
        rf.v[RfK4] = 0.40 + 0.60 * rf2;
        rf.v[RfK5] = 1.03 + 0.10 / rf1 + 0.08 / rf2;
        rf.v[RfK6] = 1.23 + 0.10 / rf1 + 0.23 / rf2;
      }
    }
    rf.k[2] = rf.v[RfK6];
    rf.k[1] = rf.v[RfK4] * rf.v[RfK5];
    rf.k[0] = rf.v[RfK3];
  }
  // K of the storey computed last, the 1F (0 for one storey: the table
  // method has no K there).
  rf.v[RfK] = top >= 1 ? rf.k[0] : 0.0;
  return rf;
}

// How far a storey's edge may lie beyond the lower storey's quarter line
// and still count as reaching over its band (m): the same allowance with
// which the four-division check sets walls and columns against the quarter
// lines. An edge on the quarter line reaches over it, as a person working
// by hand finds it; computed from absolute grid positions, the quarter line
// and the edge land a last-bit step on either side of each other, and
// which side would depend on where the house sits on the grid.
constexpr double kQuarterLineAllowance = 0.00001;

// Whether the storey `upper` reaches over the band of region `region`
// (0..3) of the storey `lower`.
bool ReachesOver(const Results& r, int p, int lower, int upper, int region) {
  constexpr double e = kQuarterLineAllowance;
  switch (region) {
    case 0: return !(r.YonbunLineY[1][p][lower] + e < r.YonbunLineY[0][p][upper]);
    case 1: return !(r.YonbunLineY[3][p][upper] + e < r.YonbunLineY[2][p][lower]);
    case 2: return !(r.YonbunLineX[1][p][lower] + e < r.YonbunLineX[0][p][upper]);
    default: return !(r.YonbunLineX[3][p][upper] + e < r.YonbunLineX[2][p][lower]);
  }
}

// Table row of a region of storey s of a building of top+1 storeys: the
// row of a building with fewer storeys when the storeys above do not reach
// over the region's band, else -1 (the storey's own value).
int FewerStoreysRow(const Results& r, int p, int top, int s, int region) {
  if (top == 1 && s == 0) return ReachesOver(r, p, 0, 1, region) ? -1 : 0;
  if (top == 2 && s == 0) {
    if (!ReachesOver(r, p, 0, 1, region)) return 0;   // 平屋
    if (!ReachesOver(r, p, 0, 2, region)) return 1;   // ２階建 1F
    return -1;
  }
  if (top == 2 && s == 1) return ReachesOver(r, p, 1, 2, region) ? -1 : 2;  // ２階建 2F
  return -1;
}

void TableMethods(Document& d, int p, int method) {
  const Model& m = d.model;
  const Settings& st = d.settings;
  Results& r = d.results;
  const int top = calc::TopStoreyOf(d, p);
  const int omosa = calc::ClampIndex(m.Omosa[p], 3);
  const int w = MinInt(omosa + (method == kKaniTairyoku && m.Koyaura[p] > 0 ? 1 : 0), 2);
  const double z = st.ChiikiZ;
  const double n = NanjakuFactor[st.Jiban[1] != 0 ? 1 : 0];
  const double mf = KonkouzouFactor[calc::ClampIndex(st.Konkouzou, 3)];

  RfSet rf;
  if (method == kTairyokuHyou) {
    rf = CalcRf(r, p, top, omosa);
    // The snow set's floor areas equal the normal ones.
    for (int i = 0; i < RfSetSize; ++i) r.RfFactors[i] = r.RfFactors[RfSetSize + i] = rf.v[i];
  }

  for (int s = top; s >= 0; --s) {
    const double kf = r.KaidakaFactor[s];
    double qr = 0.0, kab = 0.0;
    if (top == 0) {
      qr = QrTable[0][w] * kf;
      kab = KaberyouTable[0][omosa] * kf;
    } else if (top == 1) {
      if (method == kKaniTairyoku) {
        qr = QrTable[1 + s][w];
        kab = KaberyouTable[1 + s][omosa];
      } else {
        qr = QrRfTable2[s][omosa] * rf.k[s] * kf;
        kab = KaberyouTable[1 + s][omosa] * kf;
      }
    } else {
      if (method == kKaniTairyoku) {
        qr = QrTable[3 + s][w];
        kab = KaberyouTable[3 + s][omosa];
      } else {
        qr = QrRfTable3[s][omosa] * rf.k[s] * kf;
        kab = KaberyouTable[3 + s][omosa];
      }
    }
    r.QrPerArea[0][p][s] = qr;
    r.QrPerAreaSnow[0][p][s] = qr;
    r.KaberyouPerArea[0][p][s] = kab;
    for (int k = 1; k <= 4; ++k) {
      const int row = FewerStoreysRow(r, p, top, s, k - 1);
      const double rq = row < 0 ? qr : QrTable[row][w];
      r.QrPerArea[k][p][s] = rq;
      r.QrPerAreaSnow[k][p][s] = rq;
      r.KaberyouPerArea[k][p][s] = row < 0 ? kab : KaberyouTable[row][w];
    }

    const double factors = z * n * r.TanpenFactor[p][s] * mf;
    for (int k = 0; k <= 4; ++k) {
      const double area =
          k == 0 ? r.HitsuyouYukamen[p][s] : r.ShindanYukamenRegion[k - 1][p][s];
      r.HitsuyouTairyoku[k][p][s] = r.QrPerArea[k][p][s] * factors * area;
      r.HitsuyouTairyokuSnow[k][p][s] = (r.QrPerAreaSnow[k][p][s] + st.SnowLoad) * factors * area;
    }

    const bool manual = st.ManualYukamenFlag == 1;
    for (int k = 0; k <= 4; ++k) {
      double area;
      if (k == 0)
        area = manual ? st.YukamenManual[p][s] : r.YukamenAuto[p][s];
      else
        area = manual ? st.YukamenRegionManual[k - 1][p][s] : r.YukamenRegionAuto[k - 1][p][s];
      r.HitsuyouKaberyou[k][p][s] = r.KaberyouPerArea[k][p][s] * n * area;
      if (k > 0) r.HitsuyouKaberyouRegion[k - 1][p][s] = r.HitsuyouKaberyou[k][p][s];
    }
  }
}

void WeightTableMethod(Document& d, UserInterface& ui, int p) {
  const Model& m = d.model;
  const Settings& st = d.settings;
  Results& r = d.results;
  const int top = calc::TopStoreyOf(d, p);
  auto choice = [&](int part) {
    return JuuryouHyouTable[calc::ClampIndex(m.JuuryouChoice[p][part], 3)][part];
  };
  const double roof = choice(0), outer = choice(1), inner = choice(2);
  const double floor = choice(3), live = choice(4);
  const double n = NanjakuFactor[st.Jiban[1] != 0 ? 1 : 0];
  const double mf = KonkouzouFactor[calc::ClampIndex(st.Konkouzou, 3)];

  // Storey weights W from the top storey down; the snow set puts the snow
  // on the roofs. The snow set's areas equal the normal ones.
  auto weights = [&](double roofLoad, double (&w)[StoreyCount]) {
    for (int s = top; s >= 0; --s) {
      double v = roofLoad * r.JuuryouYaneMenseki[p][s] +
                 (outer + inner) * r.JuuryouKabeMenseki[p][s] / 2 * r.TanpenFactor[p][s];
      if (s < top) {
        v += (outer + inner) * r.JuuryouKabeMenseki[p][s + 1] / 2 * r.TanpenFactor[p][s + 1];
      }
      v += (floor + live) * r.JuuryouYukaMenseki[p][s];
      if (s < top) v += w[s + 1];
      w[s] = v;
    }
  };
  double w[StoreyCount] = {}, ws[StoreyCount] = {};
  weights(roof, w);
  weights(st.SnowLoad * 5.0 + roof, ws);

  auto alpha = [&](const double (&wt)[StoreyCount], int s) {
    double a = wt[0] != 0.0 ? wt[s] / wt[0] : 0.0;
    // A weight ratio of 0 (or below, from negative added loads) would make
    // the distribution factor infinite or undefined.
    if (a <= 0.0) a = 1e-7;
    return a;
  };

  double h = 0.0;
  for (int s = 0; s <= top; ++s) h += m.Kaidaka[p][s];
  double t = 0.03 * h;
  if (h == 0.0) {
    ui.Message(KaidakaMessageCaption, KaidakaMessageText, MsgIcon::Information, MsgButtons::Ok);
    t = 0.0;
  } else if (st.Konkouzou != 0) {
    t = (0.02 + 0.01 * (h - m.Kaidaka[p][0]) / h) * h;
  }
  const double tc = SoilPeriod(st.Jiban[0]);
  const double rt = RtOf(t, tc);
  r.TateHeight[p] = r.TateHeightSnow[p] = h;
  r.PeriodT[p] = r.PeriodTSnow[p] = t;
  r.RtFactor[p] = r.RtFactorSnow[p] = rt;
  r.SoilTc = tc;

  for (int s = 0; s <= top; ++s) {
    const double a = alpha(w, s), as = alpha(ws, s);
    r.KaiJuuryou[p][s] = w[s];
    r.KaiJuuryouSnow[p][s] = ws[s];
    r.AlphaI[p][s] = a;
    r.AlphaISnow[p][s] = as;
    const double ai = AiOf(a, t);
    const double ais = AiOf(as, t);
    r.AiFactor[p][s] = ai;
    r.AiFactorSnow[p][s] = ais;
    r.CiFactor[p][s] = st.ChiikiZ * rt * ai * 0.2;
    r.CiFactorSnow[p][s] = st.ChiikiZ * rt * ais * 0.2;
    r.HitsuyouTairyoku[0][p][s] = r.CiFactor[p][s] * w[s] * n * mf;
    r.HitsuyouTairyokuSnow[0][p][s] = r.CiFactorSnow[p][s] * ws[s] * n * mf;
  }
}

}  // namespace

double SoilPeriod(int jiban) {
  if (jiban == 0) return 0.4;
  if (jiban == 1) return 0.6;
  return 0.8;
}

double AiOf(double alpha, double t) {
  const double divisor = 1 + 3 * t;
  if (divisor == 0.0) return 1.0;
  return 1 + (1 / std::sqrt(alpha) - alpha) * 2 * t / divisor;
}

double RtOf(double t, double tc) {
  if (t < tc) return 1.0;
  if (t < 2 * tc) return 1 - 0.2 * (t / tc - 1) * (t / tc - 1);
  return t != 0.0 ? 1.6 * tc / t : 1.0;
}

void CalcTanpenFactor(Document& d) {
  const Settings& st = d.settings;
  Results& r = d.results;
  const int method = st.HitsuyouHouhou;
  for (int p = 0; p < PlanCount; ++p) {
    const int top = calc::TopStoreyOf(d, p);
    double f[StoreyCount] = {1.0, 1.0, 1.0};
    for (int s = 0; s <= top; ++s) {
      double v = 1.0;
      if (st.Kaiteiban == 0) {
        const double len = r.TanpenLength[p][s];
        if (method == kKaniTairyoku) {
          if (Below(len, 4.0)) v = 1.13;
        } else {
          if (Below(len, 6.0)) v = 1.15;
          if (Below(len, 4.0)) v = 1.3;
        }
      }
      f[s] = v;
      r.TanpenFactor[p][s] = v;
    }
    double* out = r.TanpenFactor[p];
    if (method == kKaniTairyoku) {
      out[top] = 1.0;
    } else if (method == kTairyokuHyou) {
      if (top == 0) {
        out[0] = 1.0;
      } else if (top == 1) {
        out[0] = f[1];
        out[1] = 1.0;
      } else if (f[2] > 1.0) {
        out[1] = MaxDouble(f[1], f[2]);
        out[0] = out[1];
        out[2] = 1.0;
      } else {
        out[2] = 1.0;
        if (f[1] > 1.0) out[0] = f[1];
        out[1] = 1.0;
      }
    }
  }
}

void CalcRequiredStrength(Document& d, UserInterface& ui) {
  const Settings& st = d.settings;
  Results& r = d.results;
  const int p = calc::ShownPlan(d);
  if (p < 0) return;
  const int top = calc::TopStoreyOf(d, p);

  CalcTanpenFactor(d);

  for (int s = 0; s < StoreyCount; ++s) r.KaidakaFactor[s] = 1.0;
  if (st.Kaiteiban == 1) {
    for (int s = 0; s <= top; ++s) {
      const double h = d.model.Kaidaka[p][s];
      r.KaidakaFactor[s] = h > 2.8 ? h / 2.8 : 1.0;
    }
  }

  // The Rf record always describes the last run: zero unless this run's
  // method computes it.
  std::memset(r.RfFactors, 0, sizeof r.RfFactors);

  switch (st.HitsuyouHouhou) {
    case kJuuryouHyou: WeightTableMethod(d, ui, p); break;
    case kTairyokuHyou:
    case kKaniTairyoku: TableMethods(d, p, st.HitsuyouHouhou); break;
    default: break;  // 建築基準法: the wall-weight step writes Qr.
  }
}

}  // namespace vk
