// 床耐力検定: per storey the check of the floor diaphragm between
// neighbouring grid lines, along X then along Y, with the capacity ratios
// and the NG marks the calculation stored.
#pragma once

#include "reports/page_model.h"

namespace vk::reports {

int RenderReportYukaken(ReportPages& pages);

}  // namespace vk::reports
