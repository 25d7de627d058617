// The centre-of-gravity report: one page per storey with the plan figure,
// the roof and floor kinds, the table of the storey's areas with their
// weighted moments, the sums of the storeys above and the centre.
#pragma once

#include "reports/page_model.h"

namespace vk::reports {

int RenderReportJushin(ReportPages& pages);

}  // namespace vk::reports
