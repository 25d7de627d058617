// A small two-storey house for the result panel, with the results of the
// steps before the evaluation set by hand (grid lines one metre apart,
// 一般診断法, deterioration 0.9).
//
// 1F: Qr 100 (snow 120); Qu X 120, Y 90 (snow 130, 100); Re X 0.1, Y 0.2
//     (snow 0.16, 0.2); no floor boards; walls around 0..4 x 0..4.
// 2F: Qr 50 (snow 60); Qu X 80, Y 60 (snow the same); Re X 0.05, Y 0.35;
//     a floor of 床倍率 1.0 over 0..4 x 0..1 whose X band fails under a
//     demand of 16 kN on Y line 0 (1.0 x 4 m x 1.96 / 16 = 0.49).
// Four-division data for BalanceMode 1: 1F sides X 0.4 / 1.0, Y 1 / 1;
// 2F sides X 1 / 1, Y 0.4 / 0.8 (snow alike).
#pragma once

#include <memory>

#include "calc/chain.h"
#include "calc/evaluation.h"
#include "eval_fixture.h"
#include "support/house.h"

namespace vk::test {

inline std::unique_ptr<Document> MakePanelHouse(int balanceMode) {
  auto d = MakeEvalDocument();
  Model& m = d->model;
  Results& r = d->results;
  Settings& st = d->settings;
  m.TopStorey[0] = 1;
  st.ShindanHou = 2;
  st.BalanceMode = balanceMode;
  st.RekkaFactor = 0.9;
  st.YukaKobetsu = 0;

  AddFloorSpecRect(*d, 0, 1, 0, 0, 4, 1, 3);

  const double qr[2] = {100, 50}, qrSnow[2] = {120, 60};
  const double quX[2] = {120, 80}, quY[2] = {90, 60}, quSnowX[2] = {130, 80},
               quSnowY[2] = {100, 60};
  const double reX[2] = {0.1, 0.05}, reY[2] = {0.2, 0.35}, reSnowX[2] = {0.16, 0.05},
               reSnowY[2] = {0.2, 0.35};
  for (int s = 0; s < 2; ++s) {
    r.HitsuyouTairyoku[0][0][s] = qr[s];
    r.HitsuyouTairyokuSnow[0][0][s] = qrSnow[s];
    for (int c = 0; c < 5; ++c) {
      r.TairyokuSumX[0][s][c] = quX[s];
      r.TairyokuSumY[0][s][c] = quY[s];
      r.TairyokuSumSnowX[0][s][c] = quSnowX[s];
      r.TairyokuSumSnowY[0][s][c] = quSnowY[s];
      r.HenshinRitsuX[0][s][c] = reX[s];
      r.HenshinRitsuY[0][s][c] = reY[s];
      r.HenshinRitsuSnowX[0][s][c] = reSnowX[s];
      r.HenshinRitsuSnowY[0][s][c] = reSnowY[s];
    }
  }
  // Four-division strengths and requirements.
  const double region[2] = {25, 12.5}, regionSnow[2] = {30, 15};
  const double yonbun[2][4] = {{10, 25, 25, 25}, {12.5, 12.5, 5, 10}};
  const double yonbunSnow[2][4] = {{12, 30, 30, 30}, {15, 15, 6, 12}};
  for (int s = 0; s < 2; ++s)
    for (int k = 0; k < 4; ++k) {
      r.HitsuyouTairyoku[1 + k][0][s] = region[s];
      r.HitsuyouTairyokuSnow[1 + k][0][s] = regionSnow[s];
      r.YonbunTairyoku[k][0][s] = yonbun[s][k];
      r.YonbunTairyoku[4 + k][0][s] = yonbunSnow[s][k];
    }

  // Floor check: the demand on Y line 0 of 2F; 1F carries the same, so its
  // own floor receives nothing.
  d->grid.StoreyRange[0][0][0] = 0, d->grid.StoreyRange[1][0][0] = 4;
  d->grid.StoreyRange[2][0][0] = 0, d->grid.StoreyRange[3][0][0] = 4;
  d->grid.StoreyRange[0][0][1] = 0, d->grid.StoreyRange[1][0][1] = 4;
  d->grid.StoreyRange[2][0][1] = 0, d->grid.StoreyRange[3][0][1] = 1;
  for (int c = 0; c < 5; ++c) r.LineForce[0][0][0][0][c] = r.LineForce[0][0][1][0][c] = 16.0;

  // Wall quantity: 1F 12 and 9 m against 10 m, 2F 5 and 3 m against 4 m;
  // 1F sides 0.8 / 1.6 and 1 / 1, 2F sides without requirement.
  r.SonzaiKaberyouX[0][0][0] = 12, r.SonzaiKaberyouY[0][0][0] = 9;
  r.HitsuyouKaberyou[0][0][0] = 10;
  r.SonzaiKaberyouX[0][1][0] = 5, r.SonzaiKaberyouY[0][1][0] = 3;
  r.HitsuyouKaberyou[0][0][1] = 4;
  const double sides[4] = {8, 16, 10, 10};
  for (int k = 0; k < 4; ++k) {
    r.SonzaiKaberyouRegion[k][0][0] = sides[k];
    r.HitsuyouKaberyou[1 + k][0][0] = 10;
  }

  // Walls and columns for the ratios over the storey below.
  AddKabe(*d, 0, 0, 0, 0, 4, 0);
  AddKabe(*d, 0, 0, 0, 0, 0, 4);
  AddKabe(*d, 0, 0, 4, 0, 4, 4);
  AddKabe(*d, 0, 0, 0, 4, 4, 4);
  AddKabe(*d, 0, 1, 0, 0, 4, 0);  // 4 m on the 1F wall along y 0
  AddKabe(*d, 0, 1, 0, 0, 0, 2);  // 2 m on the 1F wall along x 0
  AddKabe(*d, 0, 1, 2, 0, 2, 4);  // 4 m over nothing
  AddHashira(*d, 0, 1, 0, 0);
  AddHashira(*d, 0, 1, 4, 0);
  AddHashira(*d, 0, 1, 2, 2);
  r.NodeGrid[0][0][0][0] = 1;
  r.NodeGrid[0][0][4][0] = -(1 + 256);
  r.NodeGrid[0][0][2][2] = 256;  // only under a floor
  return d;
}

inline void RunEvaluation(Document& d) {
  CalcTeigenKeisuu(d);
  EvaluateResults(d);
}

}  // namespace vk::test
