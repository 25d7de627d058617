// The required-strength report: per storey the plan figure, the roof and
// floor kinds and the storey's area or weight tables; then the derivation
// of the required strength Qr by the method chosen, without and with snow.
#pragma once

#include "reports/page_model.h"

namespace vk::reports {

int RenderReportHitsuyou(ReportPages& pages);

}  // namespace vk::reports
