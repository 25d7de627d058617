// The result sheet of the verification method for houses of 1981 to 2000
// (新耐震木造住宅検証法 結果表): the scores of the two lower storeys by
// direction, the deterioration factor, the reduced scores and the fixed
// verdict bands, with room for comments and the verifier.
#pragma once

#include <string>

#include "reports/page_model.h"

namespace vk::reports {

// One page whatever page is asked for; the result is always 0.
int RenderReportKenshou(ReportPages& pages);

// A score as the sheet prints it: cut after its second decimal ("%7.2f" of
// the value less just under half a hundredth), a cut that reaches below
// zero from a value of zero or more reading 0.00.
std::u16string KenshouScoreText(double score);

}  // namespace vk::reports
