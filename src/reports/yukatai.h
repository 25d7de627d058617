// 床耐力: per storey the plan figure with the floor-board areas and the
// list of those areas with their 床倍率, corners, areas and capacities,
// the storey totals and the mean 床倍率.
#pragma once

#include "reports/page_model.h"

namespace vk::reports {

int RenderReportYukatai(ReportPages& pages);

}  // namespace vk::reports
