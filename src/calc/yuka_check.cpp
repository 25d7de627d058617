// Floor-diaphragm checks: the floor shear between neighbouring grid lines
// built from the line demands of the walls and the floor's own seismic
// force, its ratio to the floor capacity, the floor moments and the
// horizontal-member (chord) forces, and the storey verdicts.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "calc/calc_util.h"
#include "calc/evaluation.h"
#include "calc/minmax.h"

namespace vk {

namespace {

constexpr int kGridLines = ToorishinnCountX;
static_assert(ToorishinnCountX == ToorishinnCountY);
static_assert(kGridLines <= LineCount);

// Floor capacity per metre of 床倍率 x width, kN/m.
constexpr double kCapacityPerBairitsu = 1.96;
// Shears below this size are not evaluated.
constexpr double kShearEpsilon = 1e-15;

// One direction of the check of one storey and case.
struct Direction {
  const double* pos;  // grid positions of the lines walked (m)
  int f, l;           // first and last line of the storey
  const double* L;    // net line load per line (kN)
  const double* A;    // floor area per band (m²)
  const double* C0;   // capacity sum against the shear at a band's start
  const double* C1;   // capacity sum against the shear at a band's end
  int base;           // first shear, ratio, flag and moment block: 0 X, 4 Y
  int chord[4];       // chord blocks from moment blocks base + 0..3
};

class StoreyCheck {
 public:
  StoreyCheck(Results& r, int p, int s, int c, double w) : r_(r), p_(p), s_(s), c_(c), w_(w) {}

  void Run(const Direction& dir) {
    // A range with no band (a single line, or an empty storey) has nothing
    // to check.
    if (dir.f < 0 || dir.l >= kGridLines || dir.f >= dir.l) return;
    // The lines the check writes, for the next run's clear.
    r_.ResultsUsed[p_][s_].lines.Add(dir.f, dir.l);
    Shears(dir);
    Moments(dir);
  }

 private:
  void Check(const Direction& dir, int block, int k, double shear, double capacity) {
    r_.YukaAxisLoad[dir.base + block][p_][s_][k][c_] = shear;
    if (std::fabs(shear) < kShearEpsilon) return;
    const double ratio = capacity * kCapacityPerBairitsu / shear;
    r_.YukaAxisRatio[dir.base + block][p_][s_][k][c_] = ratio;
    if (ratio > -1.0 && ratio < 1.0) r_.YukaAxisNG[dir.base + block][p_][s_][k][c_] = 0;
  }

  void Shears(const Direction& d) {
    const int f = d.f, l = d.l;
    // From the low side.
    double s0 = d.L[f];
    Check(d, 0, f, s0, d.C0[f]);
    for (int k = f; k < l; ++k) {
      const double s1 = s0 - w_ * d.A[k];
      Check(d, 1, k, s1, d.C1[k]);
      if (k + 1 == l) break;
      s0 = s1 + d.L[k + 1];
      Check(d, 0, k + 1, s0, d.C0[k + 1]);
    }
    // From the high side.
    double s3 = d.L[l];
    Check(d, 3, l - 1, s3, d.C1[l - 1]);
    for (int k = l - 1; k >= f; --k) {
      const double s2 = s3 - w_ * d.A[k];
      Check(d, 2, k, s2, d.C0[k]);
      if (k == f) break;
      s3 = s2 + d.L[k];
      Check(d, 3, k - 1, s3, d.C1[k - 1]);
    }
  }

  // Floor moments at the lines and band midpoints, walked from both sides,
  // closed so that they vanish at the far line, and the chord forces.
  void Moments(const Direction& d) {
    const int f = d.f, l = d.l;
    const double* y = d.pos;
    // The arrays below are written on the storey's lines (bands) f .. l
    // before they are read there, and never read elsewhere.
    double mid[kGridLines];
    for (int k = f; k < l; ++k) mid[k] = (y[k] + y[k + 1]) / 2.0;

    // Running sums from line f: of F, y F, w A and w A m; index k - f + 1
    // holds the sum over lines (bands) f .. k.
    double sf[kGridLines + 1], syf[kGridLines + 1];
    double sa[kGridLines + 1], sam[kGridLines + 1];
    sf[0] = syf[0] = sa[0] = sam[0] = 0.0;
    for (int k = f; k <= l; ++k) {
      const int i = k - f + 1;
      const double wa = k < l ? w_ * d.A[k] : 0.0;
      sf[i] = sf[i - 1] + d.L[k];
      syf[i] = syf[i - 1] + y[k] * d.L[k];
      sa[i] = sa[i - 1] + wa;
      sam[i] = sam[i - 1] + (k < l ? wa * mid[k] : 0.0);
    }
    // Sums over lines (bands) a .. b.
    auto range = [f](const double* cum, int a, int b) {
      return b < a ? 0.0 : cum[b - f + 1] - cum[a - f];
    };
    // Σ (y_k − at) F(k) − w A(k) (m_k − at) over lines ka..kb and bands
    // ba..bb.
    auto moment = [&](double at, int ka, int kb, int ba, int bb) {
      return (range(syf, ka, kb) - at * range(sf, ka, kb)) -
             (range(sam, ba, bb) - at * range(sa, ba, bb));
    };

    double m0[kGridLines], m1[kGridLines], m2[kGridLines], m3[kGridLines];
    for (int j = f; j <= l; ++j) m0[j] = moment(y[j], f, j - 1, f, j - 1);
    for (int j = f; j < l; ++j) m1[j] = moment(mid[j], f, j, f, j);
    for (int j = l; j >= f; --j) m2[j] = moment(y[j], j, l, j, l - 1);
    for (int j = l - 1; j >= f; --j) m3[j] = moment(mid[j], j + 1, l, j, l - 1);

    const double span = y[l] - y[f];
    if (span > 0.0) {
      auto chord = [&](int block, int j, double m) {
        if (d.A[j] != 0.0) r_.YukaAxisCheck[block][p_][s_][j][c_] = m / d.A[j] * (y[j + 1] - y[j]);
      };
      const double tLow = m0[l];
      for (int j = f; j <= l; ++j) {
        m0[j] -= (y[j] - y[f]) * tLow / span;
        if (j == l) break;
        chord(d.chord[0], j, m0[j]);
        m1[j] -= (mid[j] - y[f]) * tLow / span;
        chord(d.chord[1], j, m1[j]);
      }
      const double tHigh = m2[f];
      for (int j = l; j >= f; --j) {
        m2[j] -= (y[l] - y[j]) * tHigh / span;
        if (j == l) continue;
        chord(d.chord[2], j, m2[j]);
        m3[j] -= (y[l] - mid[j]) * tHigh / span;
        chord(d.chord[3], j, m3[j]);
      }
    }
    for (int j = f; j <= l; ++j) {
      r_.YukaAxisCheck[d.base + 0][p_][s_][j][c_] = m0[j];
      r_.YukaAxisCheck[d.base + 2][p_][s_][j][c_] = m2[j];
      if (j < l) {
        r_.YukaAxisCheck[d.base + 1][p_][s_][j][c_] = m1[j];
        r_.YukaAxisCheck[d.base + 3][p_][s_][j][c_] = m3[j];
      }
    }
  }

  Results& r_;
  int p_, s_, c_;
  double w_;
};

// Sets the lines of one storey's block where earlier checks wrote to
// `value`: the other lines hold it already.
template <typename Row, typename V>
void ClearCheckedLines(Row (&block)[LineCount], const IndexSpan& used, V value) {
  const int lo = std::max(used.lo, 0), hi = std::min(used.hi, LineCount);
  for (int k = lo; k < hi; ++k) std::fill(std::begin(block[k]), std::end(block[k]), value);
}

void ClearPlan(Results& r, int p) {
  for (int s = 0; s < StoreyCount; ++s) {
    const IndexSpan& used = r.ResultsUsed[p][s].lines;
    for (auto& block : r.YukaAxisLoad) ClearCheckedLines(block[p][s], used, 0.0);
    for (auto& block : r.YukaAxisCheck) ClearCheckedLines(block[p][s], used, 0.0);
    for (auto& block : r.YukaAxisRatio) ClearCheckedLines(block[p][s], used, 0.0);
    for (auto& block : r.YukaAxisNG) ClearCheckedLines(block[p][s], used, -1);
  }
  for (int s = 0; s < StoreyCount; ++s) {
    r.YukaForcePerArea[p][s] = 0.0;
    r.YukaVerdict[p][s] = {0, 0, 1000, 1000};
  }
}

bool ValidLine(int i) { return i >= 0 && i < kGridLines; }

// Retrofit plans: a wall of an upper storey on a grid line whose demand is
// larger than the same line's demand in the storey below gets note 2.
void MarkLineForceNotes(Document& d, int p, int top) {
  Results& r = d.results;
  for (int s = top; s >= 0; --s) {
    const int n = calc::ElementCount(d.model.Kabe, p, s);
    for (int i = 0; i < n; ++i) {
      const KabeRec& k = d.model.Kabe.rec[p][s][i];
      int32_t& bits = r.KabeProp[p][s][i][0].ChuuiBits;
      bits = 0;
      if (s < 1) continue;
      auto above = [&](int block, int line) {
        return ValidLine(line) &&
               r.LineForce[block][p][s][line][0] > r.LineForce[block][p][s - 1][line][0];
      };
      if (k.x1 != k.x2 && (above(0, k.y1) || above(0, k.y2))) bits |= 2;
      if (k.y1 != k.y2 && (above(1, k.x1) || above(1, k.x2))) bits |= 2;
    }
  }
}

}  // namespace

void CalcYukaCheck(Document& d) {
  const int p = d.view.PlanMode;
  if (p < 0 || p >= PlanCount) return;
  const int top = calc::TopStoreyOf(d, p);
  Results& r = d.results;

  if (p == 1 || p == 2) MarkLineForceNotes(d, p, top);

  ClearPlan(r, p);
  for (int s = top; s >= 0; --s) {
    double w = r.HitsuyouTairyoku[0][p][s];
    if (s < top) w -= r.HitsuyouTairyoku[0][p][s + 1];
    if (r.HitsuyouYukamen[p][s] != 0.0) w /= r.HitsuyouYukamen[p][s];
    r.YukaForcePerArea[p][s] = w;
  }

  for (int c = 0; c < StoreyCaseCount; ++c) {
    for (int s = top; s >= 0; --s) {
      const double w = r.YukaForcePerArea[p][s];
      const auto& range = d.grid.StoreyRange;
      // The net line loads, on the storey's lines: the checks read no other.
      double netX[LineCount], netY[LineCount];
      auto net = [&](double* out, int block, int first, int last) {
        for (int k = std::max(first, 0); k <= std::min(last, LineCount - 1); ++k) {
          out[k] = r.LineForce[block][p][s][k][c];
          // The walls of the storey above hand their force down into this floor.
          if (s < top) out[k] -= r.LineForce[block][p][s + 1][k][c];
        }
      };
      net(netX, 0, range[2][p][s], range[3][p][s]);
      net(netY, 1, range[0][p][s], range[1][p][s]);
      StoreyCheck check(r, p, s, c, w);
      check.Run({d.model.ToorishinnY,
                 range[2][p][s],
                 range[3][p][s],
                 netX,
                 r.YukaAxisSum[0][p][s],
                 r.YukaAxisSum[2][p][s],
                 r.YukaAxisSum[3][p][s],
                 0,
                 {12, 13, 16, 17}});
      check.Run({d.model.ToorishinnX,
                 range[0][p][s],
                 range[1][p][s],
                 netY,
                 r.YukaAxisSum[1][p][s],
                 r.YukaAxisSum[4][p][s],
                 r.YukaAxisSum[5][p][s],
                 4,
                 {14, 15, 18, 19}});
    }
  }

  // Storey verdicts: case 0, and with direction-dependent braces every case.
  const int passes = d.settings.SujikaiDirMode != 0 ? StoreyCaseCount : 1;
  for (int s = top; s >= 0; --s) {
    YukaVerdictRec& v = r.YukaVerdict[p][s];
    // Only the lines the checks wrote can hold a failing flag.
    const IndexSpan& used = r.ResultsUsed[p][s].lines;
    const int lo = std::max(used.lo, 0), hi = std::min(used.hi, LineCount);
    for (int c = 0; c < passes; ++c) {
      for (int k = lo; k < hi; ++k)
        for (int block : {0, 2, 1, 3})
          if (r.YukaAxisNG[block][p][s][k][c] == 0) {
            const int t = std::abs(static_cast<int>(r.YukaAxisRatio[block][p][s][k][c] * 1000.0));
            v.minRatioX = std::min(v.minRatioX, t);
            v.failX = 1;
          }
      for (int k = hi - 1; k >= lo; --k)
        for (int block : {4, 6, 5, 7})
          if (r.YukaAxisNG[block][p][s][k][c] == 0) {
            const int t = std::abs(static_cast<int>(r.YukaAxisRatio[block][p][s][k][c] * 1000.0));
            v.minRatioY = std::min(v.minRatioY, t);
            v.failY = 1;
          }
    }
  }
}

}  // namespace vk
