// Reduction factors of the evaluation: the share D of the other seismic
// elements, the floor capacity of each storey from its floor
// boards, the floor class and the placement factor E.
#include <algorithm>
#include <cmath>

#include "calc/calc_util.h"
#include "calc/chain.h"
#include "calc/evaluation.h"
#include "calc/minmax.h"
#include "model/limits.h"

namespace vk {

namespace {

constexpr int kGridLines = ToorishinnCountX;  // both directions have 200 lines
static_assert(ToorishinnCountX == ToorishinnCountY);
static_assert(kGridLines <= LineCount);

bool ValidLine(int i) { return i >= 0 && i < kGridLines; }

// Position on the line through (a0, b0) and (a1, b1) at a = t. Two corners
// on coincident grid lines give the first corner's position.
double LineAt(double a0, double b0, double a1, double b1, double t) {
  const double da = a1 - a0;
  if (da == 0.0) return b0;
  return b0 + (b1 - b0) * (t - a0) / da;
}

struct Corner {
  int idx;   // grid index in the direction the cuts are taken across
  double a;  // position of that grid line (m)
  double b;  // the other coordinate (m)
};

// Adds f times the cut length of a triangle at every grid line it spans:
// to start[i] for the band that starts at line i and to end[i - 1] for the
// band that ends at line i. `pos` holds the grid positions of the lines.
void AddTriangleCuts(Corner c[3], const double* pos, double f, double* start, double* end) {
  calc::StableSortFew(c, c + 3, [](const Corner& l, const Corner& r) { return l.idx < r.idx; });
  const Corner& p1 = c[0];
  const Corner& p2 = c[1];
  const Corner& p3 = c[2];
  for (int i = p1.idx; i <= p3.idx; ++i) {
    const double t = pos[i];
    double cut = 0.0;
    // A part whose two corners share a grid index has no extent and is
    // skipped, so a side along a grid line yields its full length there.
    if (i <= p2.idx && p1.idx != p2.idx) {
      cut = std::fabs(LineAt(p1.a, p1.b, p3.a, p3.b, t) - LineAt(p1.a, p1.b, p2.a, p2.b, t));
    } else if (i >= p2.idx && p2.idx != p3.idx) {
      cut = std::fabs(LineAt(p3.a, p3.b, p1.a, p1.b, t) - LineAt(p3.a, p3.b, p2.a, p2.b, t));
    }
    if (i < p3.idx) start[i] += cut * f;
    if (i > p1.idx) end[i - 1] += cut * f;
  }
}

double Distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

// D of one direction from its two outer sides; 0 when either side has no
// outer walls.
double KaikouFactor(double lenA, double mukaikouA, double lenB, double mukaikouB) {
  if (lenA == 0.0 || lenB == 0.0) return 0.0;
  return 0.25 - 0.2 * MinDouble(mukaikouA / lenA, mukaikouB / lenB);
}

}  // namespace

double FloorSpecFactor(const SpecTables& t, int code) {
  if (code < 0) return 0.0;
  const int spec = code % 32;
  const int hiuchi = code / 32;
  double f = 0.0;
  if (spec < YukaShiyouRows) f += t.YukaShiyouBai[spec];
  if (hiuchi < HiuchiRows) f += t.HiuchiBai[hiuchi];
  return f;
}

double HaichiFactorByEccentricity(double re, double m) {
  if (Below(re, 0.15)) return 1.0;
  const double k = 3.33 * re + 0.5;
  if (Below(re, 0.3)) return 1.0 / k;
  const int column = AtLeast(m, 1.0) ? 0 : (AtLeast(m, 0.5) ? 1 : 2);
  if (Below(re, 0.45)) {
    switch (column) {
      case 0:
        return (3.3 - re) / (3.0 * k);
      case 1:
        return (2.3 - re) / (2.0 * k);
      default:
        return (3.6 - 2.0 * re) / (3.0 * k);
    }
  }
  if (Below(re, 0.6)) {
    switch (column) {
      case 0:
        return (3.3 - re) / 6.0;
      case 1:
        return (2.3 - re) / 4.0;
      default:
        return (3.6 - 2.0 * re) / 6.0;
    }
  }
  static constexpr double kFar[3] = {0.45, 0.425, 0.4};
  return kFar[column];
}

double HaichiFactorByQuarters(double ratioA, double ratioB, int floorClass) {
  const double s = MinDouble(ratioA, ratioB);
  const double l = MaxDouble(ratioA, ratioB);
  double e1 = 1.0;
  double e3 = 1.0;
  if (AtLeast(s, 1.0)) {
    e1 = e3 = 1.0;
  } else if (AtMost(l, 0.0)) {
    e1 = 1.0;
    e3 = 0.8;
  } else {
    e1 = AtLeast(s / l, 0.5) ? 1.0 : (s + l) / l / 2.0;
    e3 = (s + l) / l / 2.5;
  }
  switch (floorClass) {
    case 0:
      return e1;
    case 1:
      return (e1 + e3) / 2.0;
    default:
      return e3;
  }
}

int FloorClassOf(const Settings& st, double mean, bool voidFlag) {
  int c = 0;
  if (st.YukaKobetsu != 1) {
    c = Below(mean, 0.63) ? 2 : (Below(mean, 1.0) ? 1 : 0);
    if (voidFlag || st.Fukinuke == 1) ++c;
  } else {
    c = st.YukaZai == 0 ? 0 : 1;
    if (st.YukaZai != 0 && st.YukaHiuchi != 1) ++c;
    if (st.Fukinuke == 1) ++c;
  }
  return std::min(c, 2);
}

void CalcTeigenKeisuu(Document& d) {
  const int p = d.view.PlanMode;
  if (p < 0 || p >= PlanCount) return;
  const int top = calc::TopStoreyOf(d, p);
  const Settings& st = d.settings;
  Results& r = d.results;
  const double* X = d.model.ToorishinnX;
  const double* Y = d.model.ToorishinnY;

  // Everything of the plan shown is rewritten: storeys above the top
  // storey read 0 rather than what an earlier house left.
  for (int s = 0; s < StoreyCount; ++s) {
    r.KaikouFactorX[p][s] = r.KaikouFactorY[p][s] = 0.0;
    r.YukaShiyouAreaSum[p][s] = r.YukaShiyouCapSum[p][s] = r.YukaBairitsuAvg[p][s] = 0.0;
    for (auto& block : r.YukaShiyouElemCalc)
      std::fill(std::begin(block[p][s]), std::end(block[p][s]), 0.0);
    // YukaAxisSum is zero outside the bands earlier runs wrote.
    const IndexSpan& bands = r.ResultsUsed[p][s].bands;
    const int lo = std::max(bands.lo, 0), hi = std::min(bands.hi, LineCount);
    for (int b = 2; b < 6; ++b)
      if (lo < hi) std::fill(r.YukaAxisSum[b][p][s] + lo, r.YukaAxisSum[b][p][s] + hi, 0.0);
    for (int v = 0; v < VariantCount; ++v) {
      r.HaichiFactorX[p][s][v] = r.HaichiFactorY[p][s][v] = 0.0;
      r.HaichiFactorSnowX[p][s][v] = r.HaichiFactorSnowY[p][s][v] = 0.0;
    }
  }

  // D = Qe / Qr.
  for (int s = top; s >= 0; --s) {
    if (st.KaikouMode != 1) continue;
    r.KaikouFactorX[p][s] =
        KaikouFactor(r.GaishuKabeLength[2][p][s], r.GaishuMukaikouLength[2][p][s],
                     r.GaishuKabeLength[3][p][s], r.GaishuMukaikouLength[3][p][s]);
    r.KaikouFactorY[p][s] =
        KaikouFactor(r.GaishuKabeLength[0][p][s], r.GaishuMukaikouLength[0][p][s],
                     r.GaishuKabeLength[1][p][s], r.GaishuMukaikouLength[1][p][s]);
  }

  // Floor capacity and E, from the top storey down: a large void on an
  // upper storey also lowers the floor class of the storeys below it.
  bool voidFlag = false;
  const auto& rects = d.model.YukaShiyouRect;
  const auto& tris = d.model.YukaShiyouTri;
  for (int s = top; s >= 0; --s) {
    double* bandStartY = r.YukaAxisSum[2][p][s];  // per Y band, across X
    double* bandEndY = r.YukaAxisSum[3][p][s];
    double* bandStartX = r.YukaAxisSum[4][p][s];  // per X band, across Y
    double* bandEndX = r.YukaAxisSum[5][p][s];
    // The bands an element adds to lie between its least and greatest grid
    // index, in either direction.
    IndexSpan& bands = r.ResultsUsed[p][s].bands;
    double areaSum = 0.0;
    double capSum = 0.0;

    const int rectCount = calc::ElementCount(rects, p, s);
    for (int t = 0; t < rectCount; ++t) {
      const YukaShiyouRectRec& e = rects.rec[p][s][t];
      if (!ValidLine(e.x1) || !ValidLine(e.x2) || !ValidLine(e.y1) || !ValidLine(e.y2)) continue;
      const int x1 = std::min(e.x1, e.x2), x2 = std::max(e.x1, e.x2);
      const int y1 = std::min(e.y1, e.y2), y2 = std::max(e.y1, e.y2);
      bands.Add(x1, x2);
      bands.Add(y1, y2);
      const double a = X[x2] - X[x1];
      const double b = Y[y2] - Y[y1];
      const double f = FloorSpecFactor(d.tables, e.code);
      if (e.code == 0 && (AtLeast(a, 4.0) || AtLeast(b, 4.0))) voidFlag = true;
      r.YukaShiyouElemCalc[0][p][s][t] = a * b;
      r.YukaShiyouElemCalc[1][p][s][t] = a * b * f;
      areaSum += a * b;
      capSum += a * b * f;
      for (int j = y1; j < y2; ++j) {
        bandStartY[j] += a * f;
        bandEndY[j] += a * f;
      }
      for (int i = x1; i < x2; ++i) {
        bandStartX[i] += b * f;
        bandEndX[i] += b * f;
      }
    }

    const int triCount = calc::ElementCount(tris, p, s);
    for (int u = 0; u < triCount; ++u) {
      const YukaShiyouTriRec& e = tris.rec[p][s][u];
      const int xs[3] = {e.x1, e.x2, e.x3};
      const int ys[3] = {e.y1, e.y2, e.y3};
      bool valid = true;
      for (int k = 0; k < 3; ++k) valid = valid && ValidLine(xs[k]) && ValidLine(ys[k]);
      if (!valid) continue;
      bands.Add(std::min({xs[0], xs[1], xs[2]}), std::max({xs[0], xs[1], xs[2]}));
      bands.Add(std::min({ys[0], ys[1], ys[2]}), std::max({ys[0], ys[1], ys[2]}));
      const double px[3] = {X[xs[0]], X[xs[1]], X[xs[2]]};
      const double py[3] = {Y[ys[0]], Y[ys[1]], Y[ys[2]]};
      const double f = FloorSpecFactor(d.tables, e.code);
      if (e.code == 0) {
        for (int k = 0; k < 3; ++k) {
          const int n = (k + 1) % 3;
          if (AtLeast(Distance(px[k], py[k], px[n], py[n]), 4.0)) voidFlag = true;
        }
      }
      const double area =
          std::fabs((px[1] - px[2]) * (py[0] - py[2]) - (px[0] - px[2]) * (py[1] - py[2])) / 2.0;
      r.YukaShiyouElemCalc[2][p][s][u] = area;
      r.YukaShiyouElemCalc[3][p][s][u] = area * f;
      areaSum += area;
      capSum += area * f;

      Corner alongX[3], alongY[3];
      for (int k = 0; k < 3; ++k) {
        alongX[k] = {xs[k], px[k], py[k]};
        alongY[k] = {ys[k], py[k], px[k]};
      }
      AddTriangleCuts(alongX, X, f, bandStartX, bandEndX);
      AddTriangleCuts(alongY, Y, f, bandStartY, bandEndY);
    }

    r.YukaShiyouAreaSum[p][s] = areaSum;
    r.YukaShiyouCapSum[p][s] = capSum;
    const double mean = areaSum != 0.0 ? capSum / areaSum : 0.0;
    r.YukaBairitsuAvg[p][s] = mean;

    const bool quarters = (st.ShindanHou == 2 || st.ShindanHou == 3) && st.BalanceMode == 1;
    if (quarters) {
      const int floorClass = FloorClassOf(st, mean, voidFlag);
      const double* qr[4] = {&r.HitsuyouTairyoku[1][p][s], &r.HitsuyouTairyoku[2][p][s],
                             &r.HitsuyouTairyoku[3][p][s], &r.HitsuyouTairyoku[4][p][s]};
      const double* qrSnow[4] = {&r.HitsuyouTairyokuSnow[1][p][s], &r.HitsuyouTairyokuSnow[2][p][s],
                                 &r.HitsuyouTairyokuSnow[3][p][s],
                                 &r.HitsuyouTairyokuSnow[4][p][s]};
      // A storey with a side region that requires no strength has nothing
      // to balance: no reduction.
      double ex = 1.0, ey = 1.0, exSnow = 1.0, eySnow = 1.0;
      if (*qr[0] != 0.0 && *qr[1] != 0.0 && *qr[2] != 0.0 && *qr[3] != 0.0) {
        double ratio[4];
        for (int k = 0; k < 4; ++k) ratio[k] = r.YonbunTairyoku[k][p][s] / *qr[k];
        ex = HaichiFactorByQuarters(ratio[0], ratio[1], floorClass);
        ey = HaichiFactorByQuarters(ratio[2], ratio[3], floorClass);
        if (*qrSnow[0] != 0.0 && *qrSnow[1] != 0.0 && *qrSnow[2] != 0.0 && *qrSnow[3] != 0.0) {
          for (int k = 0; k < 4; ++k) ratio[k] = r.YonbunTairyoku[4 + k][p][s] / *qrSnow[k];
          exSnow = HaichiFactorByQuarters(ratio[0], ratio[1], floorClass);
          eySnow = HaichiFactorByQuarters(ratio[2], ratio[3], floorClass);
        }
      }
      for (int v = 0; v < VariantCount; ++v) {
        r.HaichiFactorX[p][s][v] = ex;
        r.HaichiFactorY[p][s][v] = ey;
        r.HaichiFactorSnowX[p][s][v] = exSnow;
        r.HaichiFactorSnowY[p][s][v] = eySnow;
      }
    } else {
      for (int v = 0; v < VariantCount; ++v) {
        const int c = VariantCaseList[v];
        r.HaichiFactorX[p][s][v] = HaichiFactorByEccentricity(r.HenshinRitsuX[p][s][c], mean);
        r.HaichiFactorY[p][s][v] = HaichiFactorByEccentricity(r.HenshinRitsuY[p][s][c], mean);
        r.HaichiFactorSnowX[p][s][v] =
            HaichiFactorByEccentricity(r.HenshinRitsuSnowX[p][s][c], mean);
        r.HaichiFactorSnowY[p][s][v] =
            HaichiFactorByEccentricity(r.HenshinRitsuSnowY[p][s][c], mean);
      }
    }
  }
}

}  // namespace vk
