// The wall strength and stiffness report: per storey every wall that
// counts, grouped by grid line, with the chain from its base values to the
// strength and stiffness it counts; under the traditional method the
// columns' own strengths follow. Without and with snow.
#pragma once

#include <string>

#include "model/document.h"
#include "reports/page_model.h"

namespace vk::reports {

int RenderReportKabe(ReportPages& pages);

// The make-up symbols of a wall: facing 左上, brace (with "W" for a
// cross brace and "*" for a weak end fixing), mud wall, facing 右下.
std::u16string KabeShiyouKigou(const SpecTables& t, const KabeRec& k);

}  // namespace vk::reports
