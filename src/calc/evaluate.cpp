// The evaluation step of the chain: wall-quantity ratios of all plans, the
// scores, the floor checks, the ratios over the storey below and the
// result panel of the plan shown.
#include "calc/chain.h"
#include "calc/evaluation.h"

namespace vk {

void EvaluateResults(Document& d) {
  CalcJusoku(d);
  CalcHyouten(d);
  CalcYukaCheck(d);
  CalcChokkaRitsu(d);
  BuildResultPanel(d);
}

}  // namespace vk
