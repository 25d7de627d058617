/*
 * Read-only accessors for the score pages. Each one clamps its plan, storey and case indices with
 * Clamp before reading results or settings, so an out-of-range index reads the nearest edge entry
 * instead of outside the arrays. The two verdict text sets are function-local statics chosen by
 * edition.
 */
#include "reports/score_values.h"

#include "calc/loads.h"
#include "model/limits.h"

namespace vk::reports {

namespace {

// Pins v to 0..n-1: with n = 3, -1 gives 0 and 5 gives 2.
int Clamp(int v, int n) { return v < 0 ? 0 : v >= n ? n - 1 : v; }

}  // namespace

int HyoutenRank(double score) {
  // The bounds are tested from the highest down, so the first one reached decides: 1.2 fails 1.5,
  // passes 1.0 and gets rank 1.
  if (AtLeast(score, 1.5)) return 0;
  if (AtLeast(score, 1.0)) return 1;
  if (AtLeast(score, 0.7)) return 2;
  if (AtLeast(score, 0.0)) return 3;
  return 4;
}

double CutScore(double v, double offset) {
  const double cut = v - offset;
  // For example, CutScore3(1.2345) gives 1.2340000000001, which prints 1.234. CutScore3(0.0002)
  // gives -0.0003, which is raised to 0. A negative v is left below zero.
  return v >= 0.0 && cut < 0.0 ? 0.0 : cut;
}

const VerdictTexts& HyoutenVerdictTexts(int kaiteiban) {
  static const VerdictTexts kTexts = {
      {u"倒壊しない", u"一応倒壊しない", u"倒壊する可能性がある", u"倒壊する可能性が高い", u" "}};
  static const VerdictTexts kTexts2025 = {{u"倒壊しない", u"倒壊する可能性が低い",
                                           u"倒壊する可能性がある", u"倒壊する可能性が高い", u" "}};
  // Only edition 1 selects the later texts; any other value, including out-of-range ones, gets the
  // first set.
  return kaiteiban == 1 ? kTexts2025 : kTexts;
}

int ReportPlan(const Document& d) { return Clamp(d.view.PlanMode, PlanCount); }

int ReportTop(const Document& d, int plan) {
  return Clamp(d.model.TopStorey[Clamp(plan, PlanCount)], StoreyCount);
}

double KeijouKeisuu(const Document& d, int plan, int storey) {
  return d.results.TanpenFactor[Clamp(plan, PlanCount)][Clamp(storey, StoreyCount)];
}

// Only Jiban[1] == 1 picks entry 1; every other value picks entry 0.
double NanjakuKeisuu(const Settings& s) { return NanjakuFactor[s.Jiban[1] == 1 ? 1 : 0]; }

// Konkouzou is pinned to 0..2 before it indexes the three-entry factor table.
double KonkouzouKeisuu(const Settings& s) { return KonkouzouFactor[Clamp(s.Konkouzou, 3)]; }

double PlanRekkaFactor(const Settings& s, int plan) {
  // Plan 0 reads RekkaFactor; every other plan number, in range or not, reads RekkaFactorKaishu.
  return plan == 0 ? s.RekkaFactor : s.RekkaFactorKaishu;
}

double KyousaX(const Document& d, int plan, int storey, int storeyCase, bool snow) {
  const Results& r = d.results;
  const int p = Clamp(plan, PlanCount), s = Clamp(storey, StoreyCount);
  const int c = Clamp(storeyCase, StoreyCaseCount);
  const double qr = snow ? r.HitsuyouTairyokuSnow[0][p][s] : r.HitsuyouTairyoku[0][p][s];
  const double qu = snow ? r.TairyokuSumSnowX[p][s][c] : r.TairyokuSumX[p][s][c];
  // Block 0 of the required strength, times the storey's X factor, plus the case's summed
  // strength; for example, 10.0 × 0.9 + 2.0 = 11.0.
  return qr * r.KaikouFactorX[p][s] + qu;
}

double KyousaY(const Document& d, int plan, int storey, int storeyCase, bool snow) {
  const Results& r = d.results;
  const int p = Clamp(plan, PlanCount), s = Clamp(storey, StoreyCount);
  const int c = Clamp(storeyCase, StoreyCaseCount);
  const double qr = snow ? r.HitsuyouTairyokuSnow[0][p][s] : r.HitsuyouTairyoku[0][p][s];
  const double qu = snow ? r.TairyokuSumSnowY[p][s][c] : r.TairyokuSumY[p][s][c];
  return qr * r.KaikouFactorY[p][s] + qu;
}

}  // namespace vk::reports
