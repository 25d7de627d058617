// The centre of rigidity and eccentricity report: per storey the plan
// figure and, for each direction, the grid lines' stiffness, moments and
// torsional terms with the storey's centre of rigidity, eccentricity,
// torsional stiffness, elastic radii and eccentricity ratios. Without and
// with snow.
#pragma once

#include "reports/page_model.h"

namespace vk::reports {

int RenderReportGoushin(ReportPages& pages);

}  // namespace vk::reports
