// Small helpers shared by the storey-sum, line-demand and method-2 column
// code. Every index that comes from the model is checked here before it
// reaches an array.
#pragma once

#include <algorithm>

#include "model/document.h"

namespace vk::rigidity {

// KabePropSnow entries written by the per-wall step that the sums read.
inline constexpr int kSnowTairyokuX = 4;
inline constexpr int kSnowTairyokuY = 5;
inline constexpr int kSnowGouseiX = 6;
inline constexpr int kSnowGouseiY = 7;

// Plan shown, or -1 when PlanMode holds no real plan.
inline int ShownPlan(const Document& d) {
  const int p = d.view.PlanMode;
  return (p >= 0 && p < PlanCount) ? p : -1;
}

inline int TopStoreyOf(const Document& d, int plan) {
  return std::clamp(d.model.TopStorey[plan], 0, StoreyCount - 1);
}

inline bool OnGridX(int i) { return i >= 0 && i < ToorishinnCountX; }
inline bool OnGridY(int j) { return j >= 0 && j < ToorishinnCountY; }

// Calculation coordinates: x from the first X line drawn, y upwards from
// the first Y line drawn. Callers check the index with OnGridX / OnGridY.
inline double CoordX(const Document& d, int i) {
  const int o = OnGridX(d.grid.ToorishinnOriginX) ? d.grid.ToorishinnOriginX : 0;
  return d.model.ToorishinnX[i] - d.model.ToorishinnX[o];
}
inline double CoordY(const Document& d, int j) {
  const int o = OnGridY(d.grid.ToorishinnOriginY) ? d.grid.ToorishinnOriginY : 0;
  return d.model.ToorishinnY[o] - d.model.ToorishinnY[j];
}

inline int KabeCountOf(const Document& d, int plan, int s) {
  return std::clamp(d.model.Kabe.count[plan][s], 0, KabeMax);
}
inline int HashiraCountOf(const Document& d, int plan, int s) {
  return std::clamp(d.model.Hashira.count[plan][s], 0, HashiraMax);
}

inline bool KabeOnGrid(const KabeRec& k) {
  return OnGridX(k.x1) && OnGridX(k.x2) && OnGridY(k.y1) && OnGridY(k.y2);
}
inline bool HashiraOnGrid(const HashiraRec& h) { return OnGridX(h.x) && OnGridY(h.y); }

inline bool SnowActive(const Document& d) { return d.settings.SnowLoad != 0.0; }

}  // namespace vk::rigidity
