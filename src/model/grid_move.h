// Moving the whole building on the fixed grid of 200 × 200 lines:
// re-centring a house that lies off the middle of the grid, and turning
// it by 90° to the left. Both rewrite the grid and the grid points of
// every element of the three plans, take no undo step and leave
// DataModified to their callers. Both also move the undo snapshots, so
// that undoing across them brings elements back where they were drawn
// (re-centring can run with edits behind it: after a cancelled 開く).
#pragma once

#include <functional>

#include "model/document.h"
#include "platform/ui.h"

namespace vk {

// Calls f(x, y) with references to every grid point (x index, y index) of
// every element record of plans 0..2, all storeys, all twelve kinds, in
// storage order.
void ForEachPlanGridPoint(Model& m, const std::function<void(int32_t& x, int32_t& y)>& f);
// The same over plan slots firstSlot .. endSlot − 1 (the undo snapshots
// live in slots PlanCount and up).
void ForEachSlotGridPoint(Model& m, int firstSlot, int endSlot,
                          const std::function<void(int32_t& x, int32_t& y)>& f);

// Where the drawn building lies against the middle of the grid, from the
// extent ToorishinnRange that CheckToorishinn computed.
struct CentreCheck {
  bool offCentre = false;  // 2 m or more from the middle in X or in Y
  int shiftX = 0;          // lines to shift by: the first line beyond the
  int shiftY = 0;          // distance, never 0 once off centre
  bool fits = true;        // the shifted extent, and every snapshot 戻る or
                           // 進む can bring back, stays on the grid
};
CentreCheck CheckCentre(const Document& d);

// Shifts the grid lines and every element point by (bx, by) lines, of the
// plans and of the undo snapshots, fills the lines freed at the edge one
// ModuleSize apart (kind 0) and moves line 0 of both directions to 0 m.
void ShiftBuilding(Document& d, int bx, int by);

inline constexpr const char* kCentreQuestionCaption = "データ位置の問い合わせ";
inline constexpr const char* kCentreQuestionText =
    "データ位置が偏っています。中央付近に移動しますか？\n\n移動する --- はい\n\n"
    "そのまま続ける --- いいえ\n\n注）'はい'で表示位置がずれる場合は、\n\n"
    "   読み直して'いいえ'を押して下さい。";
inline constexpr const char* kCentreRefusedCaption = "データ移動不可";
inline constexpr const char* kCentreRefusedText =
    "データの範囲が大き過ぎて位置の移動が出来ません。\n\n移動しないで続けます。";

// After a file is read and CheckToorishinn has run: when the building lies
// off centre, runs `beforeAsking` (the sheet repaints), asks whether to
// move it and, on はい, shifts it or tells that it does not fit. Returns
// whether the building moved.
bool CenterToorishinn(Document& d, UserInterface& ui,
                      const std::function<void()>& beforeAsking = {});

// Turns the building by 90° to the left: the Y lines become the X lines,
// the X lines, counted from the far end, the Y lines; every point (x, y)
// becomes (y, 199 − x); column sections swap their directions, walls that
// were not along X swap the facings of their two sides, free-line offsets
// turn with the building, in the plans and in the undo snapshots alike.
// Four turns give the house back.
void RotateBuildingLeft(Document& d);

}  // namespace vk
