// 柱引抜力: per storey every column of the plan shown with the quantities
// of its pull-out calculation, what the columns above hand down to it and
// its joint class.
#pragma once

#include "reports/page_model.h"

namespace vk::reports {

int RenderReportHikinuki(ReportPages& pages);

}  // namespace vk::reports
