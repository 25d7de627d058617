// The superstructure score sheet (上部構造評点): how the score of every
// storey and direction is built, without and, with a snow load, with snow.
#pragma once

#include "reports/page_model.h"

namespace vk::reports {

// One page whatever page is asked for; the result is always 0.
int RenderReportHyouten(ReportPages& pages);

}  // namespace vk::reports
