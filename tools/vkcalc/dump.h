// Result dumps of `vkcalc results`: one function per group of calculation
// steps, each adding its arrays to the JSON object under their own names,
// sliced to the plan computed.
#pragma once

#include <nlohmann/json.hpp>

#include "model/document.h"

namespace vkcalc {

// Orderings, loads, centre of gravity, four-division geometry, required
// strength, grid values.
void DumpLoads(const vk::Document& d, int plan, nlohmann::json& out);
// Per-wall strength and stiffness, wall weights, building-standard Qr.
void DumpWalls(const vk::Document& d, int plan, nlohmann::json& out);
// Storey sums, centres of rigidity, eccentricity, line forces, columns of
// the traditional method.
void DumpRigidity(const vk::Document& d, int plan, nlohmann::json& out);
// Reduction factors, scores, wall quantity, floor checks, ratios, panel.
void DumpEvaluation(const vk::Document& d, int plan, nlohmann::json& out);
// Column pull-out forces, retrofit differences, grid-line usage.
void DumpColumns(const vk::Document& d, int plan, nlohmann::json& out);

}  // namespace vkcalc
