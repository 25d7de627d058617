// The summary sheet (報告書): the building's data, its conditions, the
// required strength and the scores per storey and direction with the
// overall score and its verdict; under 一般診断法 a second page with the
// deterioration table.
#pragma once

#include "reports/page_model.h"

namespace vk::reports {

// One page, or two under 一般診断法 (ShindanHou 2).
int RenderReportHoukoku(ReportPages& pages);

// The deterioration table page: the thirteen inspection items with their
// points, the totals and the factor. Draws one page on `pages`.
void DrawRekkaPage(ReportPages& pages);

}  // namespace vk::reports
