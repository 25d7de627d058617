// A document for the evaluation tests: grid lines one metre apart, known
// floor factors, and the results of the earlier steps set by hand.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "calc/evaluation.h"
#include "model/document.h"

namespace vk::test {

inline std::unique_ptr<Document> MakeEvalDocument() {
  auto d = NewDocument();
  for (int i = 0; i < ToorishinnCountX; ++i) d->model.ToorishinnX[i] = i;
  for (int i = 0; i < ToorishinnCountY; ++i) d->model.ToorishinnY[i] = i;
  // Floor-board factors by spec row; row 0 is the void.
  for (double& f : d->tables.YukaShiyouBai) f = 0.0;
  for (double& f : d->tables.HiuchiBai) f = 0.0;
  d->tables.YukaShiyouBai[1] = 0.5;
  d->tables.YukaShiyouBai[2] = 0.3;
  d->tables.YukaShiyouBai[3] = 1.0;
  d->tables.YukaShiyouBai[21] = 2.0;
  d->tables.HiuchiBai[2] = 0.5;
  d->tables.HiuchiBai[14] = 0.25;
  ClearEvaluationResults(d->results);
  d->model.TopStorey[0] = 0;
  return d;
}

inline void AddFloorSpecRect(Document& d, int plan, int storey, int x1, int y1, int x2, int y2,
                             int code) {
  YukaShiyouRectRec r{};
  r.x1 = x1, r.y1 = y1, r.x2 = x2, r.y2 = y2, r.code = code;
  d.model.YukaShiyouRect.Append(plan, storey, r);
}

inline void AddFloorSpecTri(Document& d, int plan, int storey, int x1, int y1, int x2, int y2,
                            int x3, int y3, int code) {
  YukaShiyouTriRec r{};
  r.x1 = x1, r.y1 = y1, r.x2 = x2, r.y2 = y2, r.x3 = x3, r.y3 = y3, r.code = code;
  d.model.YukaShiyouTri.Append(plan, storey, r);
}

// Every variant of E of one storey.
template <typename A>
void ExpectAllVariants(const A& arr, int p, int s, double expected) {
  for (int v = 0; v < VariantCount; ++v)
    EXPECT_NEAR(arr[p][s][v], expected, 1e-9) << "variant " << v;
}

}  // namespace vk::test
