// Verdicts of whole houses run through the calculation as a paint runs it:
// the floor check and the four-division check depend on the house alone,
// not on where an empty grid line lies or where the house sits on the grid.
// Each case builds one document and moves or edits it, since a document is
// the costly part of a case.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "calc/chain.h"
#include "calc/evaluation.h"
#include "model/grid_edit.h"
#include "model/grid_move.h"
#include "support/calc_house.h"
#include "support/recording_ui.h"

namespace vk {
namespace {

// Moves every element of the three plans `by` lines along both axes: the
// same house elsewhere on the grid.
void MoveElements(Document& d, int by) {
  ForEachPlanGridPoint(d.model, [by](int32_t& x, int32_t& y) {
    x += by;
    y += by;
  });
}

// ---- 床耐力 -------------------------------------------------------------------

// A balanced two-storey house of 6 × 4 modules (0.91 m) with its
// south-west corner at lines (ox, oy): faced walls all round both storeys
// and across the middle, columns every two modules, the second-storey
// floor and the roof over the whole house with plywood floor boards
// (床倍率 3), and a porch: an eave area one module deep in front of the
// south wall, on two columns.
struct PorchHouse {
  std::unique_ptr<Document> d = test::MakeDocument();
  int ox, oy;

  PorchHouse(int x, int y) : ox(x), oy(y) {
    d->model.TopStorey[0] = 1;
    for (int s = 0; s < 2; ++s) {
      for (int i = 0; i <= 6; i += 2)
        for (int j = 0; j <= 4; j += 2) test::AddHashira(*d, 0, s, ox + i, oy + j);
      for (int i = 0; i < 6; i += 2)
        for (int j : {0, 2, 4}) Faced(s, ox + i, oy + j, ox + i + 2, oy + j);
      for (int j = 0; j < 4; j += 2)
        for (int i : {0, 2, 4, 6}) Faced(s, ox + i, oy + j, ox + i, oy + j + 2);
      YukaShiyouRectRec boards{};
      boards.x1 = ox, boards.y1 = oy, boards.x2 = ox + 6, boards.y2 = oy + 4, boards.code = 7;
      test::AppendRecord(d->model.YukaShiyouRect, 0, s, boards);
    }
    test::AddYukaRect(*d, 0, 0, ox, oy, ox + 6, oy + 4, 0);       // 2F floor, light
    test::AddYukaRect(*d, 0, 1, ox, oy, ox + 6, oy + 4, 3);       // roof, light
    test::AddYukaRect(*d, 0, 0, ox + 2, oy - 1, ox + 4, oy, 10);  // porch eave
    test::AddHashira(*d, 0, 0, ox + 2, oy - 1);
    test::AddHashira(*d, 0, 0, ox + 4, oy - 1);
  }
  void Faced(int s, int x1, int y1, int x2, int y2) {
    test::AddKabe(*d, 0, s, x1, y1, x2, y2).facingRowA = 12;
  }
  void Move(int by) {
    MoveElements(*d, by);
    ox += by;
    oy += by;
  }

  // Inserts an empty X line in the middle of the cell ending at line
  // `cell`, paints, then deletes the line again.
  void PaintWithLineIn(int cell) {
    test::RecordingUi ui;
    ASSERT_EQ(EditToorishinn(*d, GS_InsertX, cell, cell, ui,
                             [](AxisExchange& a) {
                               a.AxisValue = a.AxisSpacing / 2;
                               a.AxisResult = 2;
                             }),
              1);
    Shift(cell, 1);
    test::Paint(*d);
    ASSERT_EQ(EditToorishinn(*d, GS_DeleteOrKind, cell, 200, ui, {}), 1);
    Shift(cell, -1);
  }
  void Shift(int cell, int by) {
    if (cell <= ox) ox += by;
  }

  // The floor verdict as the result panel shows it: "OK", or "NG " and
  // the failing storeys and directions ("1FY").
  std::string Floor() const {
    const ResultPanel& panel = d->results.Panel;
    std::string out = panel[PC_Lqflag].text;
    for (int c : {PC_Lqflag2, PC_Lqflag3, PC_Lqflag4})
      if (panel[c].text[0] != 0) out += std::string(" ") + panel[c].text;
    return out;
  }
  // Shear, ratio and flag at the start of the band from line k to k + 1,
  // walked from the low side: along X the bands between Y lines, along Y
  // those between X lines.
  double Shear(bool alongX, int s, int k) const {
    return d->results.YukaAxisLoad[alongX ? 0 : 4][0][s][k][0];
  }
  double Ratio(bool alongX, int s, int k) const {
    return d->results.YukaAxisRatio[alongX ? 0 : 4][0][s][k][0];
  }
  int Flag(bool alongX, int s, int k) const {
    return d->results.YukaAxisNG[alongX ? 0 : 4][0][s][k][0];
  }
};

TEST(FloorVerdictHouse, PorchOfABalancedHouseBearsNoLoadWhereverItSits) {
  // The band under the porch carries no floor area of the storey's floor
  // and no wall: in a balanced storey the line loads add up to the floor
  // force, so by hand its shear is exactly 0 and it is not judged.
  PorchHouse h(90, 90);
  for (int step = 0; step < 12; ++step) {
    SCOPED_TRACE(testing::Message() << "origin " << h.ox);
    test::Paint(*h.d);
    EXPECT_EQ(h.Floor(), "OK");
    EXPECT_EQ(h.Flag(true, 0, h.oy - 1), -1);
    EXPECT_EQ(h.Ratio(true, 0, h.oy - 1), 0.0);
    EXPECT_NEAR(h.Shear(true, 0, h.oy - 1), 0.0, 1e-9);
    h.Move(1);
  }
}

TEST(FloorVerdictHouse, LoneColumnBeyondTheFloorWhereverAnEmptyLineLies) {
  // A column 0.91, 1.82 or 3.64 m east of the house, on 1F or on 2F,
  // widens the storey's lines by bands without floor area; an empty X line
  // inserted in each cell of the house in turn changes how the band areas
  // round, not the house. Then the house turned by 90°.
  for (int s = 0; s < 2; ++s) {
    PorchHouse h(96, 96);
    HashiraRec& lone = test::AddHashira(*h.d, 0, s, h.ox + 7, h.oy + 2);
    for (int beyond : {1, 2, 4}) {
      lone.x = h.ox + 6 + beyond;
      for (int cell = h.ox; cell <= h.ox + 6; ++cell) {
        SCOPED_TRACE(testing::Message()
                     << "column on " << s + 1 << "F " << beyond << " modules east, line in cell "
                     << cell - h.ox);
        if (cell == h.ox) {
          test::Paint(*h.d);
        } else {
          h.PaintWithLineIn(cell);
        }
        EXPECT_EQ(h.Floor(), "OK");
        EXPECT_EQ(h.Flag(false, s, lone.x - 1), -1);
      }
    }
    RotateBuildingLeft(*h.d);
    test::Paint(*h.d);
    EXPECT_EQ(h.Floor(), "OK") << "turned, column on " << s + 1 << "F";
  }
}

TEST(FloorVerdictHouse, FloorsThatFailForRealStayNg) {
  // Beyond the floor areas a storey whose line loads do not add up to its
  // floor force leaves a shear of whole kN there: that band, with no floor
  // boards, is judged and fails (ratio 0).
  {
    // No walls along Y on 1F: nothing takes the 1F's floor force along Y
    // nor what the 2F's walls hand down into its floor, so the band beyond
    // carries the whole of both, the 1F's required strength Qr.
    PorchHouse h(96, 96);
    auto& walls = h.d->model.Kabe;
    for (int i = walls.count[0][0] - 1; i >= 0; --i)
      if (walls.rec[0][0][i].x1 == walls.rec[0][0][i].x2) walls.Delete(0, 0, i);
    const int beyond = h.ox + 8;
    test::AddHashira(*h.d, 0, 0, beyond, h.oy + 2);
    test::Paint(*h.d);
    EXPECT_EQ(h.Floor(), "NG  1FY");
    const double qr = h.d->results.HitsuyouTairyoku[0][0][0];
    EXPECT_GT(qr, 1.0);
    EXPECT_NEAR(std::fabs(h.Shear(false, 0, beyond - 1)), qr, 1e-6);
    EXPECT_EQ(h.Flag(false, 0, beyond - 1), 0);
    EXPECT_EQ(h.Ratio(false, 0, beyond - 1), 0.0);
  }
  {
    // An eccentric 1F: the walls along Y stand on the west side only, so
    // Ce > 1 raises the line loads above the floor force.
    PorchHouse h(96, 96);
    auto& walls = h.d->model.Kabe;
    for (int i = walls.count[0][0] - 1; i >= 0; --i) {
      const KabeRec& k = walls.rec[0][0][i];
      if (k.x1 == k.x2 && k.x1 != h.ox) walls.Delete(0, 0, i);
    }
    const int beyond = h.ox + 8;
    test::AddHashira(*h.d, 0, 0, beyond, h.oy + 2);
    test::Paint(*h.d);
    EXPECT_GT(h.d->results.HenshinRitsuY[0][0][0], 0.15);
    EXPECT_EQ(h.Floor(), "NG  1FY");
    EXPECT_GT(std::fabs(h.Shear(false, 0, beyond - 1)), 1.0);
    EXPECT_EQ(h.Flag(false, 0, beyond - 1), 0);
    EXPECT_EQ(h.Ratio(false, 0, beyond - 1), 0.0);
  }
}

// ---- 四分割法 -----------------------------------------------------------------

// A two-storey house on the 0.91 m grid: the 1F floor 4 × 4 modules with
// its south-west corner at lines (o, o), faced walls on three sides and a
// short one on the fourth, and the 2F (its roof) set back one module from
// side `side` (0 south, 1 north, 2 west, 3 east), so that the 2F's edge
// lies exactly on the 1F's quarter line of that side. 壁量計算 by the
// simple table method, light roof.
std::unique_ptr<Document> SetBackHouse(int o, int side) {
  auto d = test::MakeDocument();
  d->model.TopStorey[0] = 1;
  d->model.Omosa[0] = 0;
  d->settings.HitsuyouHouhou = 3;
  test::AddYukaRect(*d, 0, 0, o, o, o + 4, o + 4, 0);
  int x1 = o, y1 = o, x2 = o + 4, y2 = o + 4;
  switch (side) {
    case 0: ++y1; break;
    case 1: --y2; break;
    case 2: ++x1; break;
    default: --x2; break;
  }
  test::AddYukaRect(*d, 0, 1, x1, y1, x2, y2, 3);
  for (int i = 0; i < 4; ++i) {
    test::AddKabe(*d, 0, 0, o + i, o, o + i + 1, o).facingRowA = 12;
    test::AddKabe(*d, 0, 0, o + i, o + 4, o + i + 1, o + 4).facingRowA = 12;
    test::AddKabe(*d, 0, 0, o, o + i, o, o + i + 1).facingRowA = 12;
  }
  test::AddKabe(*d, 0, 0, o + 4, o, o + 4, o + 1).facingRowA = 12;
  return d;
}

std::array<double, 4> RegionRequirements(const Document& d) {
  std::array<double, 4> q;
  for (int k = 0; k < 4; ++k) q[k] = d.results.HitsuyouKaberyou[1 + k][0][0];
  return q;
}

TEST(YonbunHouse, StoreyEdgeOnTheQuarterLineWhereverTheHouseSits) {
  // Every band is 4 × 0.91 = 3.64 m long and 0.91 m deep, 3.3124 ㎡; the
  // 2F reaches over each band, its edge on the quarter line included, so
  // each takes the rate of a two-storey 1F, 0.29 m/㎡: 0.960596 m (a
  // one-storey band would take 0.11 m/㎡, 0.364364 m).
  const double band = 0.29 * 3.64 * 0.91;
  for (int side = 0; side < 4; ++side) {
    auto d = SetBackHouse(90, side);
    test::Paint(*d);
    const bool fails = YonbunFails(*d, 0, 0);
    for (int o = 90; o < 112; ++o) {
      SCOPED_TRACE(testing::Message() << "side " << side << " origin " << o);
      if (o > 90) {
        MoveElements(*d, 1);
        test::Paint(*d);
      }
      for (int k = 0; k < 4; ++k) EXPECT_NEAR(RegionRequirements(*d)[k], band, 1e-9) << k;
      EXPECT_EQ(YonbunFails(*d, 0, 0), fails);
    }
    // Turned by 90° the regions trade places; the verdict and the set of
    // requirements stay.
    RotateBuildingLeft(*d);
    test::Paint(*d);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(RegionRequirements(*d)[k], band, 1e-9) << k;
    EXPECT_EQ(YonbunFails(*d, 0, 0), fails);
  }
}

}  // namespace
}  // namespace vk
