// Where the results of a new or loaded document start.
#include "model/results.h"

#include <algorithm>
#include <iterator>

namespace vk {

void ClearEvaluationResults(Results& r) {
  Zero(r.KaikouFactorX);
  Zero(r.KaikouFactorY);
  Zero(r.YukaShiyouAreaSum);
  Zero(r.YukaShiyouCapSum);
  Zero(r.YukaBairitsuAvg);
  Zero(r.YukaShiyouElemCalc);
  // Only bands 2 to 5 of YukaAxisSum are cleared here; bands 0 and 1 keep what they hold.
  for (int b = 2; b < 6; ++b) Zero(r.YukaAxisSum[b]);
  Zero(r.HaichiFactorX);
  Zero(r.HaichiFactorY);
  Zero(r.HaichiFactorSnowX);
  Zero(r.HaichiFactorSnowY);
  Zero(r.HoyuTairyokuX);
  Zero(r.HoyuTairyokuY);
  Zero(r.HoyuTairyokuSnowX);
  Zero(r.HoyuTairyokuSnowY);
  Zero(r.HyoutenX);
  Zero(r.HyoutenY);
  Zero(r.HyoutenSnowX);
  Zero(r.HyoutenSnowY);
  Zero(r.Hyouten);
  Zero(r.HyoutenSnow);
  Zero(r.HyoutenWorst);
  Zero(r.JusokuX);
  Zero(r.JusokuY);
  Zero(r.JusokuRegion);
  Zero(r.KaberitsuHi);
  Zero(r.YukaForcePerArea);
  Zero(r.YukaAxisLoad);
  Zero(r.YukaAxisCheck);
  Zero(r.YukaAxisRatio);
  Zero(r.YonbunNG);
  Zero(r.KabeBelowList);
  Zero(r.KabeBelowCount);
  Zero(r.Panel);
  // The arrays whose empty state is not zero get their start values last, from
  // SetEvaluationStartValues.
  SetEvaluationStartValues(r);
}

void SetEvaluationStartValues(Results& r) {
  // Every floor-check flag starts at -1, which means passes or not evaluated, so no line shows as
  // failing.
  for (auto& block : r.YukaAxisNG)
    for (auto& plan : block)
      for (auto& storey : plan)
        for (auto& line : storey) std::fill(std::begin(line), std::end(line), -1);
  // Each storey starts with no failing direction and 1000 thousandths as the smallest ratio,
  // meaning none failed.
  for (auto& plan : r.YukaVerdict)
    for (auto& v : plan) v = {0, 0, 1000, 1000};
  // Each plan starts with all three ratios over the storey below at 100 per cent.
  for (auto& c : r.Chokka) c = {100.0, 100.0, 100.0};
}

}  // namespace vk
