#include "model/grid_move.h"

#include <utility>

namespace vk {

namespace {

constexpr int N = ToorishinnCountX;
static_assert(ToorishinnCountX == ToorishinnCountY);

template <typename Table, typename F>
void EachRecord(Table& t, int firstSlot, int endSlot, F&& f) {
  for (int p = firstSlot; p < endSlot; ++p)
    for (int s = 0; s < StoreyCount; ++s) {
      const int n = t.count[p][s] < 0 ? 0 : (t.count[p][s] > Table::kCapacity ? Table::kCapacity
                                                                               : t.count[p][s]);
      for (int i = 0; i < n; ++i) f(t.rec[p][s][i]);
    }
}

template <typename Table, typename F>
void EachRecord(Table& t, F&& f) {
  EachRecord(t, 0, PlanCount, f);
}

template <typename R>
void Ends(R& r, const std::function<void(int32_t&, int32_t&)>& f) {
  f(r.x1, r.y1);
  f(r.x2, r.y2);
}
template <typename R>
void Corners(R& r, const std::function<void(int32_t&, int32_t&)>& f) {
  Ends(r, f);
  f(r.x3, r.y3);
}

// The first line beyond a distance d (in metres) from line 0 going up
// (d >= 0), or from line 199 going down (d < 0), as a signed count of
// lines; ±200 when the grid is not long enough.
int LinesBeyond(const double* pos, double d) {
  if (d >= 0) {
    for (int i = 0; i < N; ++i)
      if (pos[i] - pos[0] > d) return i;
    return N;
  }
  for (int i = 0; i >= -(N - 1); --i)
    if (pos[N - 1 + i] - pos[N - 1] < d) return i;
  return -N;
}

// Shifts the lines of one direction by b lines (steps 7 and 8).
void ShiftLines(double* pos, int32_t* kind, int b, double module) {
  if (b > 0) {
    for (int k = N - 1; k >= b; --k) {
      pos[k] = pos[k - b];
      kind[k] = kind[k - b];
    }
    for (int l = b - 1; l >= 0; --l) {
      pos[l] = pos[l + 1] - module;
      kind[l] = 0;
    }
  } else if (b < 0) {
    for (int l = 0; l <= N - 1 + b; ++l) {
      pos[l] = pos[l - b];
      kind[l] = kind[l - b];
    }
    for (int l = N + b; l <= N - 1; ++l) {
      pos[l] = pos[l - 1] + module;
      kind[l] = 0;
    }
  }
  const double origin = pos[0];
  for (int i = 0; i < N; ++i) pos[i] -= origin;
}

// Swaps the two 2-bit fields of a wall's deterioration word that describe
// its 左上 (bits 4-5) and 右下 (bits 6-7) facings.
int32_t SwapFacingDeterioration(int32_t w) {
  const uint32_t u = static_cast<uint32_t>(w);
  const uint32_t a = (u >> 4) & 3u, b = (u >> 6) & 3u;
  return static_cast<int32_t>((u & ~0xF0u) | (b << 4) | (a << 6));
}

}  // namespace

void ForEachSlotGridPoint(Model& m, int firstSlot, int endSlot,
                          const std::function<void(int32_t& x, int32_t& y)>& f) {
  const int a = firstSlot, b = endSlot;
  EachRecord(m.Hashira, a, b, [&](HashiraRec& r) { f(r.x, r.y); });
  EachRecord(m.Kabe, a, b, [&](KabeRec& r) { Ends(r, f); });
  EachRecord(m.SpareLineA, a, b, [&](SpareLineARec& r) { Ends(r, f); });
  EachRecord(m.Yagiri, a, b, [&](YagiriRec& r) { Ends(r, f); });
  EachRecord(m.YukaRect, a, b, [&](YukaRectRec& r) { Ends(r, f); });
  EachRecord(m.YukaTri, a, b, [&](YukaTriRec& r) { Corners(r, f); });
  EachRecord(m.YukaShiyouRect, a, b, [&](YukaShiyouRectRec& r) { Ends(r, f); });
  EachRecord(m.YukaShiyouTri, a, b, [&](YukaShiyouTriRec& r) { Corners(r, f); });
  EachRecord(m.Moji, a, b, [&](MojiRec& r) { Ends(r, f); });
  EachRecord(m.Kiso, a, b, [&](KisoRec& r) { Ends(r, f); });
  EachRecord(m.Sen, a, b, [&](SenRec& r) { Ends(r, f); });
  EachRecord(m.SpareLineB, a, b, [&](SpareLineBRec& r) { Ends(r, f); });
}

void ForEachPlanGridPoint(Model& m, const std::function<void(int32_t& x, int32_t& y)>& f) {
  ForEachSlotGridPoint(m, 0, PlanCount, f);
}

namespace {

// Whether every point of the snapshots 戻る or 進む can still bring back
// stays on the grid when shifted by (bx, by) lines. Snapshots cut off
// from the ring are never restored and do not count.
bool ReachableSnapshotsFit(const Document& d, int bx, int by) {
  // Only read: the walk hands out references to the points.
  Model& m = const_cast<Model&>(d.model);
  bool fits = true;
  for (int pos = 0; pos < UndoRingSize && fits; ++pos) {
    if (d.view.UndoMarks[pos] == -1) continue;
    ForEachSlotGridPoint(m, PlanCount + pos, PlanCount + pos + 1, [&](int32_t& x, int32_t& y) {
      const int64_t sx = int64_t{x} + bx, sy = int64_t{y} + by;
      if (sx < 0 || sx > N - 1 || sy < 0 || sy > N - 1) fits = false;
    });
  }
  return fits;
}

}  // namespace

CentreCheck CheckCentre(const Document& d) {
  const Model& m = d.model;
  const int32_t* r = d.grid.ToorishinnRange;
  auto at = [](const double* pos, int32_t i) { return pos[i < 0 ? 0 : (i > N - 1 ? N - 1 : i)]; };
  const double cx = (at(m.ToorishinnX, r[1]) + at(m.ToorishinnX, r[0])) / 2;
  const double cy = (at(m.ToorishinnY, r[3]) + at(m.ToorishinnY, r[2])) / 2;
  const double gx = (m.ToorishinnX[0] + m.ToorishinnX[N - 1]) / 2;
  const double gy = (m.ToorishinnY[0] + m.ToorishinnY[N - 1]) / 2;
  CentreCheck c;
  if (gx - 2 < cx && cx < gx + 2 && gy - 2 < cy && cy < gy + 2) return c;
  c.offCentre = true;
  c.shiftX = LinesBeyond(m.ToorishinnX, gx - cx);
  c.shiftY = LinesBeyond(m.ToorishinnY, gy - cy);
  // The undo snapshots move with the plans: what 戻る can bring back must
  // stay on the grid as well.
  c.fits = r[0] + c.shiftX >= 0 && r[1] + c.shiftX <= N - 1 && r[2] + c.shiftY >= 0 &&
           r[3] + c.shiftY <= N - 1 && ReachableSnapshotsFit(d, c.shiftX, c.shiftY);
  return c;
}

void ShiftBuilding(Document& d, int bx, int by) {
  Model& m = d.model;
  ShiftLines(m.ToorishinnX, m.ToorishinnKindX, bx, m.ModuleSize);
  ShiftLines(m.ToorishinnY, m.ToorishinnKindY, by, m.ModuleSize);
  // The undo snapshots move with the plans, so that 戻る and 進む bring
  // elements back where they were drawn on the shifted grid.
  ForEachSlotGridPoint(m, 0, PlanSlotCount, [&](int32_t& x, int32_t& y) {
    x += bx;
    y += by;
  });
  ResultsOutdated(d);
}

bool CenterToorishinn(Document& d, UserInterface& ui, const std::function<void()>& beforeAsking) {
  const CentreCheck c = CheckCentre(d);
  if (!c.offCentre) return false;
  if (beforeAsking) beforeAsking();
  if (ui.Message(kCentreQuestionCaption, kCentreQuestionText, MsgIcon::Question,
                 MsgButtons::YesNo) != MsgAnswer::Yes)
    return false;
  if (!c.fits) {
    ui.Message(kCentreRefusedCaption, kCentreRefusedText, MsgIcon::Error, MsgButtons::Ok);
    return false;
  }
  ShiftBuilding(d, c.shiftX, c.shiftY);
  return true;
}

void RotateBuildingLeft(Document& d) {
  Model& m = d.model;
  // Every plan turns, the ones not shown too; on a grid the same both ways
  // the lines stay as they were.
  ResultsOutdated(d);
  // The undo snapshots turn with the plans, so that 戻る and 進む bring
  // elements back where they were drawn on the turned grid.
  const int a = 0, b = PlanSlotCount;
  double x[N], y[N];
  int32_t kx[N], ky[N];
  for (int i = 0; i < N; ++i) {
    x[i] = m.ToorishinnX[i];
    y[i] = m.ToorishinnY[i];
    kx[i] = m.ToorishinnKindX[i];
    ky[i] = m.ToorishinnKindY[i];
  }
  for (int i = 0; i < N; ++i) {
    m.ToorishinnX[i] = y[i];
    m.ToorishinnKindX[i] = ky[i];
    m.ToorishinnY[i] = x[N - 1] - x[N - 1 - i];
    m.ToorishinnKindY[i] = kx[N - 1 - i];
  }
  // Walls are told apart by their direction before the turn.
  EachRecord(m.Kabe, a, b, [](KabeRec& w) {
    if (w.y1 == w.y2) return;
    std::swap(w.facingRowA, w.facingRowB);
    std::swap(w.furringA, w.furringB);
    std::swap(w.facingHeightA, w.facingHeightB);
    w.deterioration = SwapFacingDeterioration(w.deterioration);
  });
  ForEachSlotGridPoint(m, a, b, [](int32_t& px, int32_t& py) {
    const int32_t ox = px;
    px = py;
    py = N - 1 - ox;
  });
  EachRecord(m.Hashira, a, b, [](HashiraRec& h) {
    if (h.sectionY == 0) return;  // as X: square, stays
    const int32_t ox = h.sectionX;
    h.sectionX = h.sectionY - 1;
    h.sectionY = ox + 1;
  });
  EachRecord(m.Sen, a, b, [](SenRec& l) {
    const double dx1 = l.dx1, dx2 = l.dx2;
    l.dx1 = l.dy1;
    l.dy1 = -dx1;
    l.dx2 = l.dy2;
    l.dy2 = -dx2;
  });
}

}  // namespace vk
