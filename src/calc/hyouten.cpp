// Superstructure scores: the strength P each storey holds, the score P / Qr
// per storey, direction and variant, the overall score of each variant and
// the governing variants the result panel shows.
#include <algorithm>
#include <cmath>

#include "calc/calc_util.h"
#include "calc/evaluation.h"
#include "calc/minmax.h"
#include "model/limits.h"

namespace vk {

// The thresholds are tried from the lowest up, and the first one the score lies below sets the
// rank: 0.65 gives 3, 0.8 gives 2, 1.2 gives 1 and 2.0 gives 0.
int HyoutenColorRank(double score) {
  if (Below(score, 0.7)) return 3;
  if (Below(score, 1.0)) return 2;
  if (Below(score, 1.5)) return 1;
  return 0;
}

int HenshinColorRank(double ratio) {
  if (Above(ratio, 0.3)) return 2;
  if (Above(ratio, 0.15)) return 1;
  return 0;
}

// For example, 1.237 becomes 123.7, which floors to 123 and shows as 1.23.
double HyoutenDisplayValue(double score) {
  // Truncated to hundredths; a score that is a whole number of hundredths
  // (0.57, whose double is 0.56999...) keeps its hundredth.
  return FloorSteps(score * 100.0) / 100.0;
}

// Methods 2 and 3 take RekkaFactor in plan 0 and RekkaFactorKaishu in other plans, and method 3
// with a nonzero ShinRekkado replaces that with its percentage, so 85 gives 0.85; every other
// method keeps 1.
double HyoutenRekkaFactor(const Document& d) {
  const Settings& st = d.settings;
  double dk = 1.0;
  if (st.ShindanHou == 2 || st.ShindanHou == 3)
    dk = d.view.PlanMode == 0 ? st.RekkaFactor : st.RekkaFactorKaishu;
  if (st.ShindanHou == 3 && st.ShinRekkado != 0) dk = st.ShinRekkado / 100.0;
  return dk;
}

void CalcHyouten(Document& d) {
  const int p = d.view.PlanMode;
  // An out-of-range plan mode leaves every result as it was.
  if (p < 0 || p >= PlanCount) return;
  const int top = calc::TopStoreyOf(d, p);
  const Settings& st = d.settings;
  Results& r = d.results;
  const double dk = HyoutenRekkaFactor(d);
  const bool seimitsu = st.ShindanHou == 0 || st.ShindanHou == 1;

  // Every storey of the plan is cleared, including those above the top storey, so they read 0
  // afterwards.
  for (int s = 0; s < StoreyCount; ++s)
    for (int v = 0; v < VariantCount; ++v) {
      r.HoyuTairyokuX[p][s][v] = r.HoyuTairyokuY[p][s][v] = 0.0;
      r.HoyuTairyokuSnowX[p][s][v] = r.HoyuTairyokuSnowY[p][s][v] = 0.0;
      r.HyoutenX[p][s][v] = r.HyoutenY[p][s][v] = 0.0;
      r.HyoutenSnowX[p][s][v] = r.HyoutenSnowY[p][s][v] = 0.0;
    }

  struct Set {
    const double (*qr)[StoreyCount];     // required strength, block 0
    const double (*d)[StoreyCount];      // D
    const double (*qu)[StoreyCount][5];  // strength sums
    const double (*e)[StoreyCount][VariantCount];
    const double (*g)[StoreyCount][VariantCount];
    double (*pOut)[StoreyCount][VariantCount];
    double (*score)[StoreyCount][VariantCount];
  };
  // The four sets are X, Y, snow X and snow Y. The snow sets have their own required strength,
  // strength sums and E, but they share D and G with the ordinary sets.
  const Set sets[4] = {
      {r.HitsuyouTairyoku[0], r.KaikouFactorX, r.TairyokuSumX, r.HaichiFactorX, r.FsFactorX,
       r.HoyuTairyokuX, r.HyoutenX},
      {r.HitsuyouTairyoku[0], r.KaikouFactorY, r.TairyokuSumY, r.HaichiFactorY, r.FsFactorY,
       r.HoyuTairyokuY, r.HyoutenY},
      {r.HitsuyouTairyokuSnow[0], r.KaikouFactorX, r.TairyokuSumSnowX, r.HaichiFactorSnowX,
       r.FsFactorX, r.HoyuTairyokuSnowX, r.HyoutenSnowX},
      {r.HitsuyouTairyokuSnow[0], r.KaikouFactorY, r.TairyokuSumSnowY, r.HaichiFactorSnowY,
       r.FsFactorY, r.HoyuTairyokuSnowY, r.HyoutenSnowY},
  };

  for (int v = 0; v < VariantCount; ++v) {
    // The variant's case picks which of the five strength sums is used.
    const int c = VariantCaseList[v];
    for (int s = top; s >= 0; --s) {
      for (const Set& set : sets) {
        const double qr = set.qr[p][s];
        // Qr 10, D 0.2, a strength sum of 8, E 0.9 and a factor of 1 give (2 + 8) × 0.9 = 9 held,
        // which is a score of 0.9 when G is 1. G applies only under methods 0 and 1.
        double held = (qr * set.d[p][s] + set.qu[p][s][c]) * set.e[p][s][v] * dk;
        if (seimitsu) held *= set.g[p][s][v];
        // P is held strength whatever is required; the score needs Qr.
        set.pOut[p][s][v] = held;
        set.score[p][s][v] = qr != 0.0 ? held / qr : 0.0;
      }
    }
  }

  for (int v = 0; v < VariantCount; ++v) {
    // 100 lies above any real score, so the first storey that is taken replaces it.
    double overall = 100.0;
    double overallSnow = 100.0;
    for (int s = top; s >= 0; --s) {
      // With Konkouzou set, a storey below the top that has a zero or negative score in any of the
      // four sets is left out of both minima. The top storey is always taken.
      if (s < top && st.Konkouzou != 0 &&
          (r.HyoutenX[p][s][v] <= 0.0 || r.HyoutenY[p][s][v] <= 0.0 ||
           r.HyoutenSnowX[p][s][v] <= 0.0 || r.HyoutenSnowY[p][s][v] <= 0.0))
        continue;  // a lower storey of another structure without wooden elements
      // X 1.2 and Y 0.9 on one storey and 1.1 and 1.4 on the other give an overall score of 0.9.
      overall = MinDouble(MinDouble(overall, r.HyoutenX[p][s][v]), r.HyoutenY[p][s][v]);
      overallSnow =
          MinDouble(MinDouble(overallSnow, r.HyoutenSnowX[p][s][v]), r.HyoutenSnowY[p][s][v]);
    }
    r.Hyouten[p][v] = overall;
    r.HyoutenSnow[p][v] = overallSnow;
  }
}

namespace {

// Variants scanned for the smallest display value of a storey.
int ScanLimit(int s, int top) {
  static constexpr int kFirst[3] = {5, 9, 17};
  static constexpr int kSecond[3] = {0, 5, 9};
  // The table is indexed by the top storey (0 to 2). The ground storey scans 5, 9 or 17 variants,
  // storey 1 scans 0, 5 or 9, and higher storeys scan 5. A limit of 0 or 1 leaves only variant 0.
  if (s == 0) return kFirst[top];
  if (s == 1) return kSecond[top];
  return 5;
}

}  // namespace

HyoutenDisplay SelectGoverningVariants(Document& d) {
  HyoutenDisplay out{};
  const int p = d.view.PlanMode;
  if (p < 0 || p >= PlanCount) return out;
  const int top = calc::TopStoreyOf(d, p);
  Results& r = d.results;
  HyoutenWorstRec& w = r.HyoutenWorst;
  // Only with SujikaiDirMode 1 are variants other than 0 compared. Otherwise every governing index
  // stays 0 and the values shown are variant 0's.
  const bool scan = d.settings.SujikaiDirMode == 1;

  for (int s = 0; s < StoreyCount; ++s) {
    const int limit = ScanLimit(s, top);
    const double(*scores[2])[StoreyCount][VariantCount] = {r.HyoutenX, r.HyoutenY};
    const double(*snowScores[2])[StoreyCount][VariantCount] = {r.HyoutenSnowX, r.HyoutenSnowY};
    int32_t* worst[2] = {&w.X[p][s], &w.Y[p][s]};
    int32_t* worstSnow[2] = {&w.SnowX[p][s], &w.SnowY[p][s]};
    for (int dir = 0; dir < 2; ++dir) {
      double value = HyoutenDisplayValue(scores[dir][p][s][0]);
      double snow = HyoutenDisplayValue(snowScores[dir][p][s][0]);
      *worst[dir] = 0;
      *worstSnow[dir] = 0;
      if (scan) {
        for (int v = 1; v < limit; ++v) {
          const double dv = HyoutenDisplayValue(scores[dir][p][s][v]);
          // The comparison is on truncated values with a strict less-than, so variants that
          // truncate alike keep the earlier one: 0.874 and 0.871 both show 0.87, and the earlier
          // variant stays governing.
          if (dv < value) {
            value = dv;
            *worst[dir] = v;
          }
          const double ds = HyoutenDisplayValue(snowScores[dir][p][s][v]);
          if (ds < snow) {
            snow = ds;
            *worstSnow[dir] = v;
          }
        }
      }
      out.value[s][dir] = value;
      out.snow[s][dir] = snow;
    }
  }

  w.Overall[p] = 0;
  w.SnowOverall[p] = 0;
  if (scan) {
    double m = 100.0;
    double mSnow = 100.0;
    // The overall governing variant compares raw overall scores across all variants. Ties keep the
    // lower index, and if no score is below 100 the index stays 0.
    for (int v = 0; v < VariantCount; ++v) {
      if (r.Hyouten[p][v] < m) {
        m = r.Hyouten[p][v];
        w.Overall[p] = v;
      }
      if (r.HyoutenSnow[p][v] < mSnow) {
        mSnow = r.HyoutenSnow[p][v];
        w.SnowOverall[p] = v;
      }
    }
  }
  return out;
}

}  // namespace vk
