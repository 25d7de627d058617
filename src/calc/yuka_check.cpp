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
#include "model/limits.h"

namespace vk {

namespace {

constexpr int kGridLines = ToorishinnCountX;
static_assert(ToorishinnCountX == ToorishinnCountY);
static_assert(kGridLines <= LineCount);

// Floor capacity per metre of 床倍率 x width, kN/m.
constexpr double kCapacityPerBairitsu = 1.96;

// Whether a storey's lines f .. l of one direction hold a band to check (a
// single line or an empty storey has none).
bool Checked(int f, int l) { return f >= 0 && l < kGridLines && f < l; }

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
    if (!Checked(dir.f, dir.l)) return;
    // The lines the check writes, for the next run's clear.
    r_.ResultsUsed[p_][s_].lines.Add(dir.f, dir.l);
    Shears(dir);
    Moments(dir);
  }

 private:
  // Each entry is written once, also where nothing is evaluated (ratio 0,
  // flag -1), so that the clear before the checks can leave the lines
  // checked alone.
  void Check(const Direction& dir, int block, int k, double shear, double capacity) {
    double ratio = 0.0;
    int32_t ng = -1;
    // A shear of 0 within the allowance of every other judgement (1e-9 kN)
    // is no load: the band neither fails nor gets a ratio. Beyond the floor
    // areas of a balanced storey the line loads and the floor force cancel
    // exactly by hand, but in doubles they leave a remainder of a few
    // last-bit steps (1e-15 kN and more for loads of a few kN), whose size
    // changes with where the grid lines lie.
    if (Above(std::fabs(shear), 0.0)) {
      ratio = capacity * kCapacityPerBairitsu / shear;
      if (Above(ratio, -1.0) && Below(ratio, 1.0)) ng = 0;
    }
    r_.YukaAxisLoad[dir.base + block][p_][s_][k][c_] = shear;
    r_.YukaAxisRatio[dir.base + block][p_][s_][k][c_] = ratio;
    r_.YukaAxisNG[dir.base + block][p_][s_][k][c_] = ng;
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
    const int n = l - f;  // bands
    double sf[kGridLines + 1], syf[kGridLines + 1];
    double sa[kGridLines + 1], sam[kGridLines + 1];
    sf[0] = syf[0] = sa[0] = sam[0] = 0.0;
    for (int k = f; k <= l; ++k) {
      const int i = k - f + 1;
      sf[i] = sf[i - 1] + d.L[k];
      syf[i] = syf[i - 1] + y[k] * d.L[k];
      if (k == l) break;
      const double wa = w_ * d.A[k];
      sa[i] = sa[i - 1] + wa;
      sam[i] = sam[i - 1] + wa * mid[k];
    }
    // No band after the last line (+ 0 as for a band, so a -0 reads +0).
    sa[n + 1] = sa[n] + 0.0;
    sam[n + 1] = sam[n] + 0.0;
    // The sums over lines (bands) a .. b are cum[b - f + 1] − cum[a − f];
    // below, those from line f drop the "− cum[0]" (cum[0] is +0, and
    // x − 0 is x), and an empty range is 0. Each moment is
    // Σ (y_k − at) F(k) − w A(k) (m_k − at), over lines and bands, as
    // (Σ y F − at Σ F) − (Σ w A m − at Σ w A).
    double m0[kGridLines], m1[kGridLines], m2[kGridLines], m3[kGridLines];
    // m0: lines and bands f .. j − 1; m1: lines and bands f .. j.
    for (int j = f; j <= l; ++j) {
      const int i = j - f;
      m0[j] = (syf[i] - y[j] * sf[i]) - (sam[i] - y[j] * sa[i]);
    }
    for (int j = f; j < l; ++j) {
      const int i = j - f + 1;
      m1[j] = (syf[i] - mid[j] * sf[i]) - (sam[i] - mid[j] * sa[i]);
    }
    // m2: lines j .. l and bands j .. l − 1; m3: lines j + 1 .. l and bands
    // j .. l − 1.
    for (int j = f; j <= l; ++j) {
      const int i = j - f;
      const double bandsAm = j < l ? sam[n] - sam[i] : 0.0;
      const double bandsA = j < l ? sa[n] - sa[i] : 0.0;
      m2[j] = ((syf[n + 1] - syf[i]) - y[j] * (sf[n + 1] - sf[i])) - (bandsAm - y[j] * bandsA);
    }
    for (int j = f; j < l; ++j) {
      const int i = j - f;
      m3[j] = ((syf[n + 1] - syf[i + 1]) - mid[j] * (sf[n + 1] - sf[i + 1])) -
              ((sam[n] - sam[i]) - mid[j] * (sa[n] - sa[i]));
    }

    // Closed so that the moments vanish at the far line (each correction a
    // loop of its own, free of branches), then the chord forces of the
    // bands and every moment of the storey case written.
    const double span = y[l] - y[f];
    const bool close = span > 0.0;
    const double tLow = m0[l], tHigh = m2[f];
    auto row = [&](int block) { return r_.YukaAxisCheck[block][p_][s_]; };
    double(*out0)[StoreyCaseCount] = row(d.base + 0);
    double(*out1)[StoreyCaseCount] = row(d.base + 1);
    double(*out2)[StoreyCaseCount] = row(d.base + 2);
    double(*out3)[StoreyCaseCount] = row(d.base + 3);
    double(*chord0)[StoreyCaseCount] = row(d.chord[0]);
    double(*chord1)[StoreyCaseCount] = row(d.chord[1]);
    double(*chord2)[StoreyCaseCount] = row(d.chord[2]);
    double(*chord3)[StoreyCaseCount] = row(d.chord[3]);
    const int c = c_;
    if (close) {
      for (int j = f; j <= l; ++j) {
        m0[j] -= (y[j] - y[f]) * tLow / span;
        m2[j] -= (y[l] - y[j]) * tHigh / span;
      }
      for (int j = f; j < l; ++j) {
        m1[j] -= (mid[j] - y[f]) * tLow / span;
        m3[j] -= (y[l] - mid[j]) * tHigh / span;
      }
    }
    for (int j = f; j < l; ++j) {
      // A band without area (or a storey without span) has no chord force:
      // 0 is written, as the clear before leaves the lines checked alone.
      double c0 = 0.0, c1 = 0.0, c2 = 0.0, c3 = 0.0;
      if (close && d.A[j] != 0.0) {
        const double area = d.A[j], width = y[j + 1] - y[j];
        c0 = m0[j] / area * width;
        c1 = m1[j] / area * width;
        c2 = m2[j] / area * width;
        c3 = m3[j] / area * width;
      }
      chord0[j][c] = c0;
      chord1[j][c] = c1;
      chord2[j][c] = c2;
      chord3[j][c] = c3;
      out0[j][c] = m0[j];
      out1[j][c] = m1[j];
      out2[j][c] = m2[j];
      out3[j][c] = m3[j];
    }
    out0[l][c] = m0[l];
    out2[l][c] = m2[l];
  }

  Results& r_;
  int p_, s_, c_;
  double w_;
};

// The lines [lo, hi) of one direction whose entries the checks of a
// storey write in every storey case: the start lines of its bands. (The
// moments also write the last line; it is cleared and written again.)
IndexSpan WrittenLines(int f, int l) {
  return Checked(f, l) ? IndexSpan{f, l} : IndexSpan{};
}

// Sets the lines of one storey's block where earlier checks wrote to
// `value`, but for the lines `written` that this run's checks write anew:
// the other lines hold `value` already.
template <typename Row, typename V>
void ClearCheckedLines(Row (&block)[LineCount], const IndexSpan& used, const IndexSpan& written,
                       V value) {
  const int lo = std::max(used.lo, 0), hi = std::min(used.hi, LineCount);
  auto clear = [&](int from, int to) {
    for (int k = from; k < to; ++k) std::fill(std::begin(block[k]), std::end(block[k]), value);
  };
  if (written.Empty()) {
    clear(lo, hi);
  } else {
    clear(lo, std::min(hi, int{written.lo}));
    clear(std::max(lo, int{written.hi}), hi);
  }
}

// Clears one storey's check results before its checks, which then write
// their lines of each direction: X lines `x` (blocks of the X checks) and Y
// lines `y`. Afterwards only those lines can hold results.
void ClearStorey(Results& r, int p, int s, const IndexSpan& x, const IndexSpan& y) {
  IndexSpan& used = r.ResultsUsed[p][s].lines;
  for (int b = 0; b < 8; ++b) {
    const IndexSpan& written = b < 4 ? x : y;
    ClearCheckedLines(r.YukaAxisLoad[b][p][s], used, written, 0.0);
    ClearCheckedLines(r.YukaAxisRatio[b][p][s], used, written, 0.0);
    ClearCheckedLines(r.YukaAxisNG[b][p][s], used, written, -1);
  }
  // Moments (0..7) and chord forces (12..19) of the X and Y checks; blocks
  // 8..11 are never written and hold zeros.
  for (int b : {0, 1, 2, 3, 12, 13, 16, 17})
    ClearCheckedLines(r.YukaAxisCheck[b][p][s], used, x, 0.0);
  for (int b : {4, 5, 6, 7, 14, 15, 18, 19})
    ClearCheckedLines(r.YukaAxisCheck[b][p][s], used, y, 0.0);
  used = {};
}

// The verdict of storey s from the failing flags of the first `passes`
// storey cases.
void StoreyVerdict(Results& r, int p, int s, int passes) {
  YukaVerdictRec& v = r.YukaVerdict[p][s];
  // Only the lines the checks wrote can hold a failing flag.
  const IndexSpan& used = r.ResultsUsed[p][s].lines;
  const int lo = std::max(used.lo, 0), hi = std::min(used.hi, LineCount);
  for (int c = 0; c < passes; ++c) {
    for (int k = lo; k < hi; ++k)
      for (int block : {0, 2, 1, 3})
        if (r.YukaAxisNG[block][p][s][k][c] == 0) {
          const int t =
              std::abs(static_cast<int>(WholeSteps(r.YukaAxisRatio[block][p][s][k][c] * 1000.0)));
          v.minRatioX = std::min(v.minRatioX, t);
          v.failX = 1;
        }
    for (int k = hi - 1; k >= lo; --k)
      for (int block : {4, 6, 5, 7})
        if (r.YukaAxisNG[block][p][s][k][c] == 0) {
          const int t =
              std::abs(static_cast<int>(WholeSteps(r.YukaAxisRatio[block][p][s][k][c] * 1000.0)));
          v.minRatioY = std::min(v.minRatioY, t);
          v.failY = 1;
        }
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
               Above(r.LineForce[block][p][s][line][0], r.LineForce[block][p][s - 1][line][0]);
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

  // The storeys above the top keep nothing from an earlier run; each
  // storey checked is cleared just before its checks, while its lines are
  // at hand.
  for (int s = std::max(top + 1, 0); s < StoreyCount; ++s) ClearStorey(r, p, s, {}, {});
  for (int s = 0; s < StoreyCount; ++s) {
    r.YukaForcePerArea[p][s] = 0.0;
    r.YukaVerdict[p][s] = {0, 0, 1000, 1000};
  }
  for (int s = top; s >= 0; --s) {
    double w = r.HitsuyouTairyoku[0][p][s];
    if (s < top) w -= r.HitsuyouTairyoku[0][p][s + 1];
    if (r.HitsuyouYukamen[p][s] != 0.0) w /= r.HitsuyouYukamen[p][s];
    r.YukaForcePerArea[p][s] = w;
  }

  // Storey by storey, every storey case (each writes its own entries), then
  // the storey's verdict: case 0, and with direction-dependent braces every
  // case.
  const int passes = d.settings.SujikaiDirMode != 0 ? StoreyCaseCount : 1;
  for (int s = top; s >= 0; --s) {
    const auto& range = d.grid.StoreyRange;
    ClearStorey(r, p, s, WrittenLines(range[2][p][s], range[3][p][s]),
                WrittenLines(range[0][p][s], range[1][p][s]));
    for (int c = 0; c < StoreyCaseCount; ++c) {
      const double w = r.YukaForcePerArea[p][s];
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
    StoreyVerdict(r, p, s, passes);
  }
}

}  // namespace vk
