// Small helpers shared by the storey-sum, line-demand and method-2 column
// code. Every index that comes from the model is checked here before it
// reaches an array.
#pragma once

#include <algorithm>

#include "calc/calc_util.h"
#include "model/document.h"

namespace vk::rigidity {

// KabePropSnow entries written by the per-wall step that the sums read.
inline constexpr int kSnowTairyokuX = 4;
inline constexpr int kSnowTairyokuY = 5;
inline constexpr int kSnowGouseiX = 6;
inline constexpr int kSnowGouseiY = 7;

using calc::ElementCount;
using calc::HashiraOnGrid;
using calc::InGridX;
using calc::InGridY;
using calc::KabeOnGrid;
using calc::ShownPlan;
using calc::TopStoreyOf;

// Calculation coordinates: x from the first X line drawn, y upwards from
// the first Y line drawn. Callers check the index with InGridX / InGridY.
inline double CoordX(const Document& d, int i) {
  const int o = InGridX(d.grid.ToorishinnOriginX) ? d.grid.ToorishinnOriginX : 0;
  return d.model.ToorishinnX[i] - d.model.ToorishinnX[o];
}
inline double CoordY(const Document& d, int j) {
  const int o = InGridY(d.grid.ToorishinnOriginY) ? d.grid.ToorishinnOriginY : 0;
  return d.model.ToorishinnY[o] - d.model.ToorishinnY[j];
}

inline bool SnowActive(const Document& d) { return d.settings.SnowLoad != 0.0; }

}  // namespace vk::rigidity
