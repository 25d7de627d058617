// 壁量計算: the wall-quantity calculation of the plan shown, in four page
// groups: per storey the floor areas with the plan figure, the required
// wall quantity, per storey the existing walls, and the judgement page
// with the overall and the four-division verdicts.
#pragma once

#include "reports/page_model.h"

namespace vk::reports {

int RenderReportKaberyou(ReportPages& pages);

}  // namespace vk::reports
