// Roof and floor areas, weights and the centre of gravity: the first steps
// of the load step, computed for all three plans and storeys on every run.
#include "calc/loads.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "calc/calc_util.h"
#include "calc/chain.h"

namespace vk {

namespace {

// Sets rows [used.lo, used.hi) of one plan's and storey's block of a
// line-indexed result to zeros.
template <typename Row>
void ZeroRows(Row (&block)[LineCount], const IndexSpan& used) {
  const int lo = std::max(used.lo, 0), hi = std::min(used.hi, LineCount);
  if (lo < hi) std::memset(static_cast<void*>(&block[lo]), 0, (hi - lo) * sizeof(Row));
}

// Whether a kind code is one of `codes` (all below 32): one bit test.
bool InCodes(int code, std::initializer_list<int> codes) {
  uint32_t mask = 0;
  for (int c : codes) mask |= uint32_t{1} << c;
  return code >= 0 && code < 32 && ((mask >> code) & 1) != 0;
}

// Kinds that count in ShindanArea (and, with their factor, in SanteiArea).
bool CountsAsFloorArea(int code) {
  return (code >= 0 && code <= 4) || code == 8 || code == 9 || (code >= 14 && code <= 19);
}
bool CountsForSantei(int code) { return CountsAsFloorArea(code) || code == 5; }
bool CountsForKaberyou(int code) {
  return code == 0 || code == 3 || code == 4 || code == 5 || code == 8 || code == 9 ||
         (code >= 14 && code <= 19);
}
// Kinds whose snow weight carries the snow load: balconies, roofs, eaves.
bool CarriesSnow(int code) {
  return (code >= 2 && code <= 4) || (code >= 8 && code <= 13) || (code >= 17 && code <= 19);
}

double KindFactor(int row, int code) {
  if (code < 0 || code >= YukaKindFactorCount) return 0.0;
  return YukaKindFactors[row][code];
}

// One roof/floor element as the element pass sees it.
struct Shape {
  double area;
  double cx, cy;  // centroid from the origin lines, y upward
  int code;
  double liveLoad, deadLoad, addedLoad;
  bool added;  // the added load enters
};

// Position on the other axis of the edge p-q at axis value t.
double EdgeAt(double pu, double pv, double qu, double qv, double t) {
  if (qu == pu) return pv;
  return pv + (qv - pv) * (t - pu) / (qu - pu);
}

// Areas of a triangle in the grid bands of one axis: u the coordinates
// along the axis, v across it, idx the vertices' grid indices along the
// axis, line the grid positions along the axis. Each band's piece times f
// is added to band[i].
void TriangleBands(const double u[3], const double v[3], const int idx[3], const double* line,
                   double f, double* band) {
  // The vertices by u, in table order where equal: three exchanges of
  // neighbours, as an insertion sort makes them, chosen without branches
  // (the order is different for every triangle).
  int a = 0, b = 1, c = 2;
  auto order = [&](int& lo, int& hi) {
    const bool swap = u[hi] < u[lo];
    const int l = swap ? hi : lo, h = swap ? lo : hi;
    lo = l;
    hi = h;
  };
  order(a, b);
  order(b, c);
  order(a, b);
  // Part cut off by the line at t, from vertex a (t between a and b) and
  // from vertex c (t between b and c).
  auto fromA = [&](double t) {
    return (t - u[a]) *
           std::fabs(EdgeAt(u[a], v[a], u[b], v[b], t) - EdgeAt(u[a], v[a], u[c], v[c], t)) / 2;
  };
  auto fromC = [&](double t) {
    return (u[c] - t) *
           std::fabs(EdgeAt(u[c], v[c], u[b], v[b], t) - EdgeAt(u[c], v[c], u[a], v[a], t)) / 2;
  };
  // Each grid line bounds two bands: its cut is computed once and kept for
  // the next band.
  if (idx[a] < idx[b]) {
    double lower = fromA(line[idx[a]]);
    for (int i = idx[a]; i < idx[b]; ++i) {
      const double upper = fromA(line[i + 1]);
      band[i] += std::fabs(upper - lower) * f;
      lower = upper;
    }
  }
  if (idx[b] < idx[c]) {
    double lower = fromC(line[idx[b]]);
    for (int i = idx[b]; i < idx[c]; ++i) {
      const double upper = fromC(line[i + 1]);
      band[i] += std::fabs(lower - upper) * f;
      lower = upper;
    }
  }
}

void Accumulate(Document& d, int p, int s, const Shape& e, YukaElemCalcRec& out) {
  const Settings& st = d.settings;
  Results& r = d.results;
  const int code = e.code;
  const double a = e.area;

  // Every field is written below (a string store clearing the record
  // first would cost more than all of them).
  static_assert(sizeof(YukaElemCalcRec) == 17 * sizeof(double), "write every field");
  out.Area = a;
  out.CentroidX = e.cx;
  out.CentroidY = e.cy;
  out.ShindanArea = CountsAsFloorArea(code) ? a : 0.0;
  out.KaberyouArea = CountsForKaberyou(code) ? a * KindFactor(2, code) : 0.0;
  out.JushinArea = 0.0;
  if (st.JushinMode == 1) out.JushinArea = a * KindFactor(3, code);
  if (st.JushinMode == 2) out.JushinArea = a * KindFactor(4, code);
  out.SanteiArea =
      CountsForSantei(code) ? a * KindFactor(st.HitsuyouHouhou == 3 ? 1 : 0, code) : 0.0;
  const int omosa = calc::ClampIndex(d.model.Omosa[p], 3);
  if (e.added) out.SanteiArea += a * e.addedLoad / 1000.0 / TsuikaKajuuDivisor[omosa];

  const double base = (YukaUnitLoad(st, code, e.deadLoad) + e.liveLoad) * a;
  out.Weight = base + (e.added ? a * e.addedLoad : 0.0);
  out.WeightSnow = base + (CarriesSnow(code) ? a * st.SnowLoad * 5.0 * 1000.0 : 0.0) +
                   (e.added ? a * e.addedLoad : 0.0);

  out.SanteiMomentX = out.SanteiArea * e.cx;
  out.SanteiMomentY = out.SanteiArea * e.cy;
  out.JushinMomentX = out.JushinArea * e.cx;
  out.JushinMomentY = out.JushinArea * e.cy;
  out.WeightMomentX = out.Weight * e.cx;
  out.WeightMomentY = out.Weight * e.cy;
  out.WeightMomentSnowX = out.WeightSnow * e.cx;
  out.WeightMomentSnowY = out.WeightSnow * e.cy;

  r.ShindanYukamen[p][s] += out.ShindanArea;
  r.HitsuyouYukamen[p][s] += out.SanteiArea;
  r.YukamenAuto[p][s] += out.KaberyouArea;
  r.YukaJuuryou[p][s] += out.Weight;
  r.YukaJuuryouSnow[p][s] += out.WeightSnow;
  r.YukaJuuryouMomentX[p][s] += out.WeightMomentX;
  r.YukaJuuryouMomentY[p][s] += out.WeightMomentY;
  r.YukaJuuryouMomentSnowX[p][s] += out.WeightMomentSnowX;
  r.YukaJuuryouMomentSnowY[p][s] += out.WeightMomentSnowY;
  r.JushinMenseki[p][s] += out.JushinArea;
  r.JushinMomentX[p][s] += out.JushinMomentX;
  r.JushinMomentY[p][s] += out.JushinMomentY;
  r.SanteiMomentX[p][s] += out.SanteiMomentX;
  r.SanteiMomentY[p][s] += out.SanteiMomentY;
  if (InCodes(code, {3, 4, 8, 9})) r.JuuryouYaneMenseki[p][s] += out.ShindanArea;
  if (InCodes(code, {0, 1, 3, 4, 8, 9, 14, 15, 16})) r.JuuryouKabeMenseki[p][s] += out.ShindanArea;
  if (InCodes(code, {0, 2, 5, 14, 15, 16})) r.JuuryouYukaMenseki[p][s] += out.SanteiArea;
}

}  // namespace

double YukaUnitLoad(const Settings& s, int code, double deadLoad) {
  const auto& t = s.UnitLoadTable;  // [床, バルコニー床, 屋根, 軒庇, ...][weight class]
  switch (code) {
    case 0: return t[0][0];
    case 14: return t[0][1];
    case 15: return t[0][2];
    case 2: return t[1][0];
    case 17: return t[1][1];
    case 18: return t[1][2];
    case 3: return t[2][0];
    case 4: return t[2][1];
    case 8: return t[2][2];
    case 10: return t[3][0];
    case 11: return t[3][1];
    case 12: return t[3][2];
    case 9:
    case 13:
    case 16:
    case 19: return deadLoad;
    case 1:
    case 5:
    case 6:
    case 7: return 0.0;
    default: return 1.0;
  }
}

void ClearLoadSums(Document& d) {
  Results& r = d.results;
  // The line arrays are zero outside the spans where the steps that write
  // them have written (see ResultsUsedRec): clearing the spans clears them
  // whole. YukaAxisSum is then zero everywhere, so its span starts empty.
  for (int p = 0; p < PlanCount; ++p) {
    for (int s = 0; s < StoreyCount; ++s) {
      ResultsUsedRec& used = r.ResultsUsed[p][s];
      for (auto& block : r.YukaAxisLoad) ZeroRows(block[p][s], used.lines);
      for (auto& block : r.YukaAxisSum) ZeroRows(block[p][s], used.bands);
      for (int block : {0, 1, 4, 5}) ZeroRows(r.LineForce[block][p][s], used.lineForce);
      used.bands = {};
    }
  }
  Zero(r.ShindanYukamen);
  Zero(r.HitsuyouYukamen);
  Zero(r.YukamenAuto);
  Zero(r.YukaJuuryou);
  Zero(r.YukaJuuryouSnow);
  Zero(r.YukaJuuryouMomentX);
  Zero(r.YukaJuuryouMomentY);
  Zero(r.YukaJuuryouMomentSnowX);
  Zero(r.YukaJuuryouMomentSnowY);
  Zero(r.JushinMenseki);
  Zero(r.JushinMomentX);
  Zero(r.JushinMomentY);
  Zero(r.SanteiMomentX);
  Zero(r.SanteiMomentY);
  Zero(r.JuuryouYaneMenseki);
  Zero(r.JuuryouKabeMenseki);
  Zero(r.JuuryouYukaMenseki);
}

void CalcYukaElements(Document& d) {
  const Model& m = d.model;
  Results& r = d.results;
  const double* X = m.ToorishinnX;
  const double* Y = m.ToorishinnY;
  const double ox = X[calc::OriginX(d)];
  const double oy = Y[calc::OriginY(d)];
  for (int p = 0; p < PlanCount; ++p) {
    for (int s = 0; s < StoreyCount; ++s) {
      double* bandY = r.YukaAxisSum[0][p][s];
      double* bandX = r.YukaAxisSum[1][p][s];
      // The bands an element adds to lie between its least and greatest
      // grid index, in either direction.
      IndexSpan& bands = r.ResultsUsed[p][s].bands;

      const int nr = calc::ElementCount(m.YukaRect, p, s);
      for (int i = 0; i < nr; ++i) {
        const YukaRectRec& f = m.YukaRect.rec[p][s][i];
        YukaElemCalcRec& out = r.YukaElemCalc.Rect[p][s][i];
        if (!calc::InGrid(f.x1, f.y1) || !calc::InGrid(f.x2, f.y2)) {
          out = {};
          continue;
        }
        const int x1 = std::min(f.x1, f.x2), x2 = std::max(f.x1, f.x2);
        const int y1 = std::min(f.y1, f.y2), y2 = std::max(f.y1, f.y2);
        bands.Add(x1, x2);
        bands.Add(y1, y2);
        Shape e;
        e.area = (X[x2] - X[x1]) * (Y[y2] - Y[y1]);
        e.cx = (X[x1] + X[x2]) / 2 - ox;
        e.cy = oy - (Y[y1] + Y[y2]) / 2;
        e.code = f.specCode;
        e.liveLoad = f.liveLoad;
        e.deadLoad = f.deadLoad;
        e.addedLoad = f.addedLoad;
        e.added = f.addedLoad != 0.0;
        Accumulate(d, p, s, e, out);

        const double factor = KindFactor(0, f.specCode);
        const double width = X[x2] - X[x1], depth = Y[y2] - Y[y1];
        for (int j = y1; j < y2; ++j) bandY[j] += width * (Y[j + 1] - Y[j]) * factor;
        for (int j = x1; j < x2; ++j) bandX[j] += depth * (X[j + 1] - X[j]) * factor;
      }

      const int nt = calc::ElementCount(m.YukaTri, p, s);
      for (int i = 0; i < nt; ++i) {
        const YukaTriRec& f = m.YukaTri.rec[p][s][i];
        YukaElemCalcRec& out = r.YukaElemCalc.Tri[p][s][i];
        if (!calc::InGrid(f.x1, f.y1) || !calc::InGrid(f.x2, f.y2) || !calc::InGrid(f.x3, f.y3)) {
          out = {};
          continue;
        }
        const int xi[3] = {f.x1, f.x2, f.x3};
        const int yi[3] = {f.y1, f.y2, f.y3};
        bands.Add(std::min({f.x1, f.x2, f.x3}), std::max({f.x1, f.x2, f.x3}));
        bands.Add(std::min({f.y1, f.y2, f.y3}), std::max({f.y1, f.y2, f.y3}));
        const double xa = X[f.x1], xb = X[f.x2], xc = X[f.x3];
        const double ya = Y[f.y1], yb = Y[f.y2], yc = Y[f.y3];
        Shape e;
        e.area = std::fabs((ya - yc) * (xb - xc) - (yb - yc) * (xa - xc)) / 2;
        e.cx = (xa + xb + xc) / 3 - ox;
        e.cy = oy - (ya + yb + yc) / 3;
        e.code = f.specCode;
        e.liveLoad = f.liveLoad;
        e.deadLoad = f.deadLoad;
        e.addedLoad = f.addedLoad;
        e.added = f.addedLoad > 0.0;
        Accumulate(d, p, s, e, out);

        const double factor = KindFactor(0, f.specCode);
        const double xs[3] = {xa, xb, xc}, ys[3] = {ya, yb, yc};
        TriangleBands(xs, ys, xi, X, factor, bandX);
        TriangleBands(ys, xs, yi, Y, factor, bandY);
      }
    }
  }
}

void CalcJushin(Document& d) {
  const Settings& st = d.settings;
  Results& r = d.results;
  for (int p = 0; p < PlanCount; ++p) {
    const int omosa = calc::ClampIndex(d.model.Omosa[p], 3);
    const int top = calc::TopStoreyOf(d, p);
    for (int s = 0; s < StoreyCount; ++s) {
      double sx = 0, sy = 0, sa = 0;
      for (int k = s; k < StoreyCount; ++k) {
        if (st.JushinMode == 0) {
          const double f = JushinStoreyFactor[omosa][top][k];
          sx += f * r.SanteiMomentX[p][k];
          sy += f * r.SanteiMomentY[p][k];
          sa += f * r.HitsuyouYukamen[p][k];
        } else if (st.JushinMode == 1 || st.JushinMode == 2) {
          sx += r.JushinMomentX[p][k];
          sy += r.JushinMomentY[p][k];
          sa += r.JushinMenseki[p][k];
        }
      }
      // A mode other than 0..2 (only from a damaged file) weighs nothing,
      // so it gives the origin like an empty building rather than a centre
      // left over from an earlier house.
      const double gx = sa != 0.0 ? sx / sa : 0.0;
      const double gy = sa != 0.0 ? sy / sa : 0.0;
      r.JushinX[p][s] = r.JushinSnowX[p][s] = gx;
      r.JushinY[p][s] = r.JushinSnowY[p][s] = gy;
    }
  }
}

void CalcHitsuyouTairyoku(Document& d, UserInterface& ui) {
  ClearLoadSums(d);
  CalcYukaElements(d);
  CalcJushin(d);
  CalcYonbun(d);
  CalcRequiredStrength(d, ui);
}

}  // namespace vk
