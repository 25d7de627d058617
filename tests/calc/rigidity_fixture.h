// A small house for the storey-sum tests: a grid of 1 m cells with x = i
// and y = 10 − j (the first Y line drawn is j = 10), and walls whose
// per-wall values are set by hand in the result arrays, as the per-wall
// step would leave them.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "calc/rigidity.h"
#include "model/document.h"
#include "support/house.h"

namespace vk::test {

struct WallSpec {
  int x1, y1, x2, y2;
  double kx, ky;        // GouseiX, GouseiY
  double qx = 0, qy = 0;  // TairyokuX, TairyokuY
  double lx = 0, ly = 0;  // KaberyouX, KaberyouY
};

class RigidityFixture : public ::testing::Test {
 public:
  void SetUp() override {
    d = NewDocument();
    UsePlan(0);
    for (int i = 0; i < ToorishinnCountX; ++i) d->model.ToorishinnX[i] = i;
    for (int j = 0; j < ToorishinnCountY; ++j) d->model.ToorishinnY[j] = j;
    d->grid.ToorishinnOriginX = 0;
    d->grid.ToorishinnOriginY = 10;
    d->settings.HenshinOptions = 1;
    d->settings.SnowLoad = 0.0;
    d->settings.Kouhou = 0;
  }

  void UsePlan(int plan) {
    p = plan;
    d->view.PlanMode = plan;
    d->model.TopStorey[plan] = 0;
  }

  // Grid-index extents of a storey.
  void Range(int s, int xlo, int xhi, int ylo, int yhi) {
    d->grid.StoreyRange[0][p][s] = xlo;
    d->grid.StoreyRange[1][p][s] = xhi;
    d->grid.StoreyRange[2][p][s] = ylo;
    d->grid.StoreyRange[3][p][s] = yhi;
  }

  // A wall with the same values in all five wall cases (snow set equal to
  // the normal set). Returns its index.
  int Wall(int s, const WallSpec& w) {
    AddKabe(*d, p, s, w.x1, w.y1, w.x2, w.y2);
    const int i = d->model.Kabe.count[p][s] - 1;
    for (int c = 0; c < WallCaseCount; ++c) SetCase(s, i, c, w.kx, w.ky, w.qx, w.qy, w.lx, w.ly);
    return i;
  }

  void SetCase(int s, int w, int c, double kx, double ky, double qx = 0, double qy = 0,
               double lx = 0, double ly = 0) {
    KabePropRec& a = Prop(s, w, c);
    a.GouseiX = kx;
    a.GouseiY = ky;
    a.TairyokuX = qx;
    a.TairyokuY = qy;
    a.KaberyouX = lx;
    a.KaberyouY = ly;
    double* sn = Snow(s, w, c);
    sn[4] = qx;
    sn[5] = qy;
    sn[6] = kx;
    sn[7] = ky;
  }

  KabePropRec& Prop(int s, int w, int c) { return d->results.KabeProp[p][s][w][c]; }
  double* Snow(int s, int w, int c) { return d->results.KabePropSnow[p][s][w][c]; }
  Results& R() { return d->results; }

  void Jushin(int s, double x, double y) {
    R().JushinX[p][s] = x;
    R().JushinY[p][s] = y;
  }

  std::unique_ptr<Document> d;
  int p = 0;
};

}  // namespace vk::test
