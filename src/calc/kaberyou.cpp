// Wall-quantity sufficiency (充足率) of every storey and direction, the fill
// ratios of the four side portions, their 壁率比 and the four-division
// check (四分割法).
#include <algorithm>

#include "calc/calc_util.h"
#include "calc/evaluation.h"
#include "model/limits.h"

namespace vk {

namespace {

double Ratio(double existing, double required) {
  return required != 0.0 ? existing / required : 0.0;
}

// The smaller side ratio over the larger; 0 when both are 0.
double KaberitsuHiOf(double a, double b) {
  if (a > b && a != 0.0) return b / a;
  if (a <= b && b != 0.0) return a / b;
  return 0.0;
}

}  // namespace

void CalcJusoku(Document& d) {
  Results& r = d.results;
  for (int p = 0; p < PlanCount; ++p) {
    const int top = calc::TopStoreyOf(d, p);
    for (int s = StoreyCount - 1; s >= 0; --s) {
      if (s > top) {
        // Storeys the plan does not have read 0, not an earlier house's values.
        r.JusokuX[p][s] = r.JusokuY[p][s] = 0.0;
        for (auto& region : r.JusokuRegion) region[p][s] = 0.0;
        for (auto& pair : r.KaberitsuHi) pair[p][s] = 0.0;
        continue;
      }
      r.JusokuX[p][s] = Ratio(r.SonzaiKaberyouX[p][s][0], r.HitsuyouKaberyou[0][p][s]);
      r.JusokuY[p][s] = Ratio(r.SonzaiKaberyouY[p][s][0], r.HitsuyouKaberyou[0][p][s]);
      // The regions' required quantities are entries 1 to 4 of the storey's.
      for (int k = 0; k < 4; ++k)
        r.JusokuRegion[k][p][s] =
            Ratio(r.SonzaiKaberyouRegion[k][p][s], r.HitsuyouKaberyou[1 + k][p][s]);
      r.KaberitsuHi[0][p][s] = KaberitsuHiOf(r.JusokuRegion[0][p][s], r.JusokuRegion[1][p][s]);
      r.KaberitsuHi[1][p][s] = KaberitsuHiOf(r.JusokuRegion[2][p][s], r.JusokuRegion[3][p][s]);
    }
  }
}

bool YonbunFails(const Document& d, int p, int s) {
  const Results& r = d.results;
  for (int pair = 0; pair < 2; ++pair) {
    const int ka = 2 * pair;
    const int kb = ka + 1;
    const double a = r.JusokuRegion[ka][p][s];
    const double b = r.JusokuRegion[kb][p][s];
    if (a == 0.0 && b == 0.0) {
      // Both sides at 0: either nothing is required of them or they have
      // no walls at all. Only the first passes.
      if (r.HitsuyouKaberyou[1 + ka][p][s] != 0.0 || r.HitsuyouKaberyou[1 + kb][p][s] != 0.0)
        return true;
      continue;
    }
    if ((Below(a, 1.0) || Below(b, 1.0)) && Below(r.KaberitsuHi[pair][p][s], 0.5)) return true;
  }
  return false;
}

}  // namespace vk
