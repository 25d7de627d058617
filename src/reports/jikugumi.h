// 柱引抜軸組図: an elevation along every used grid line of the plan shown,
// storeys as bands, walls tinted by strength with their braces, columns in
// the colour of the joint class they need and, at each column, the
// required class above the class of the hardware fitted.
#pragma once

#include "reports/page_model.h"

namespace vk::reports {

int RenderReportJikugumi(ReportPages& pages);

}  // namespace vk::reports
