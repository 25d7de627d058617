// 平面図: per storey the plan figure with its legend (column symbols and
// joint colours, centre marks, foundations, sample walls by opening and
// the wall make-ups the storey uses). 基礎: the foundation plan of
// the first storey with the names of the six foundation keys.
#pragma once

#include <string>
#include <vector>

#include "model/document.h"
#include "reports/page_model.h"

namespace vk::reports {

// The distinct wall make-ups of a storey's walls, at most 16, in
// ascending code order: 1 all 不明, 2 facing 不明 (検証法 only), braces
// b * 8 + end * 2 + cross, mud walls row * 128, facings row * 2048.
std::vector<int> KabeShiyouList(const Document& d, int plan, int storey);

// The symbol, name and strength a make-up code is listed with.
struct KabeShiyouSample {
  std::u16string symbol, name;
  double strength = 0;
};
KabeShiyouSample KabeShiyouSampleOf(const SpecTables& t, int code);

int RenderReportPlan(ReportPages& pages);
int RenderReportKiso(ReportPages& pages);

}  // namespace vk::reports
