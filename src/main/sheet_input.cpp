#include "main/sheet_input.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/number_text.h"

namespace vk {

namespace {

constexpr InputRoutineId kNothing = InputRoutineId::Count;

constexpr InputModeRow kInputModes[] = {
    {IM_Hashira, InputRoutineId::Hashira, kNothing, 0},
    {IM_Kabe, InputRoutineId::Kabe, kNothing, 1},
    {IM_Yuka, InputRoutineId::YukaRect, InputRoutineId::YukaTri, 1},
    {IM_YukaShiyou, InputRoutineId::YukaShiyouRect, InputRoutineId::YukaShiyouTri, 1},
    {IM_Moji, InputRoutineId::Moji, kNothing, 1},
    {IM_Kiso, InputRoutineId::Kiso, kNothing, 1},
    {IM_Sen, InputRoutineId::Sen, kNothing, 1},
    {IM_Yagiri, InputRoutineId::Yagiri, kNothing, 1},
};

InputPoints Points(std::initializer_list<int> v) {
  InputPoints p;
  int k = 0;
  for (int x : v) p.v[k++] = x;
  p.count = k / 2;
  return p;
}

// Calls a routine when it exists; returns whether it did.
bool Call(const InputRoutines& r, InputRoutineId id, const InputPoints& pts) {
  if (id == kNothing) return false;
  const auto& f = r[id];
  if (!f) return false;
  f(pts);
  return true;
}

template <typename Table>
bool HoverRecord(const Table& t, int plan, int storey, int index) {
  return index >= 0 && index < t.count[plan][storey] && index < Table::kCapacity;
}

// Path 1: a right click re-enters the highlighted element.
void Reenter(const Document& d, const SheetInput& in, const InputRoutines& r, int i, int j) {
  const Model& m = d.model;
  const int p = d.view.PlanMode, s = d.view.EditStorey;
  if (p < 0 || p >= PlanCount || s < 0 || s >= StoreyCount) return;
  const int h = in.HoverIndex, ht = in.HoverIndexTri;
  auto four = [&](const auto& t, InputRoutineId id) {
    if (!HoverRecord(t, p, s, h)) return;
    const auto& e = t.rec[p][s][h];
    Call(r, id, Points({e.x1, e.y1, e.x2, e.y2}));
  };
  auto six = [&](const auto& t, InputRoutineId id) {
    if (!HoverRecord(t, p, s, ht)) return;
    const auto& e = t.rec[p][s][ht];
    Call(r, id, Points({e.x1, e.y1, e.x2, e.y2, e.x3, e.y3}));
  };
  const int mode = d.view.InputMode;
  if (in.HoverState == 1) {
    switch (mode) {
      case IM_Hashira: Call(r, InputRoutineId::Hashira, Points({i, j})); break;
      case IM_Kabe: four(m.Kabe, InputRoutineId::Kabe); break;
      case IM_Yuka: four(m.YukaRect, InputRoutineId::YukaRect); break;
      case IM_YukaShiyou: four(m.YukaShiyouRect, InputRoutineId::YukaShiyouRect); break;
      case IM_Moji: four(m.Moji, InputRoutineId::Moji); break;
      case IM_Kiso: four(m.Kiso, InputRoutineId::Kiso); break;
      case IM_Sen: four(m.Sen, InputRoutineId::Sen); break;
      case IM_Yagiri: four(m.Yagiri, InputRoutineId::Yagiri); break;
      default: break;
    }
  } else if (in.HoverState == 3) {
    if (mode == IM_Yuka) six(m.YukaTri, InputRoutineId::YukaTri);
    if (mode == IM_YukaShiyou) six(m.YukaShiyouTri, InputRoutineId::YukaShiyouTri);
  }
}

// Path 2: the grid mode.
void GridClick(Document& d, SheetInput& in, const InputRoutines& r, MouseButton b, double x,
               double y) {
  Model& m = d.model;
  if (b != MouseButton::Middle) {
    const double tolerance = d.view.SheetScale / 40000.0 * d.view.ScaleValue;
    const bool lines = in.ToorishinnSubMode == 4;
    const int i = lines ? GridLineNear(m.ToorishinnX, x, tolerance) : GridGap(m.ToorishinnX, x);
    const int j = lines ? GridLineNear(m.ToorishinnY, y, tolerance) : GridGap(m.ToorishinnY, y);
    if ((b == MouseButton::Left && !lines) || (b == MouseButton::Right && lines)) {
      if (r.editToorishinn) r.editToorishinn(i, j);
    } else if (b == MouseButton::Left && lines) {
      // Main, sub, faint, main again; near a crossing both lines step.
      if (i >= 0 && i < ToorishinnCountX) m.ToorishinnKindX[i] = (m.ToorishinnKindX[i] + 1) % 3;
      if (j >= 0 && j < ToorishinnCountY) m.ToorishinnKindY[j] = (m.ToorishinnKindY[j] + 1) % 3;
      d.view.ClosePairWarn = 1;
    }
  }
  in.ClickCount = 0;
  in.HoverState = 2;
}

}  // namespace

const InputModeRow* FindInputMode(int mode) {
  for (const InputModeRow& row : kInputModes)
    if (row.mode == mode) return &row;
  return nullptr;
}

int SnapToLine(const double (&lines)[ToorishinnCountX], double metres) {
  for (int i = 1; i < ToorishinnCountX - 1; ++i)
    if (metres <= (lines[i] + lines[i + 1]) / 2) return i;
  return ToorishinnCountX - 1;
}

int GridGap(const double (&lines)[ToorishinnCountX], double metres) {
  for (int k = 0; k + 1 < ToorishinnCountX; ++k)
    if (lines[k] < metres && metres < lines[k + 1]) return k + 1;
  return kNoGap;
}

int GridLineNear(const double (&lines)[ToorishinnCountX], double metres, double tolerance) {
  for (int k = 0; k < ToorishinnCountX; ++k)
    if (lines[k] - tolerance < metres && metres < lines[k] + tolerance) return k;
  return kNoLine;
}

namespace {

SheetRepaint MouseUp(Document& d, SheetInput& in, const InputRoutines& routines,
                     MouseButton button, int px, int py) {
  const Model& m = d.model;
  const double scale = d.view.SheetScale > 0 ? d.view.SheetScale : 1;
  const double x = px / scale, y = py / scale;
  const int i = SnapToLine(m.ToorishinnX, x);
  const int j = SnapToLine(m.ToorishinnY, y);
  const int pixelX = static_cast<int>(m.ToorishinnX[i] * d.view.SheetScale);
  const int pixelY = static_cast<int>(m.ToorishinnY[j] * d.view.SheetScale);
  in.ClickCells[0] = i;
  in.ClickCells[1] = j;
  const int mode = d.view.InputMode;

  if (button == MouseButton::Right && mode != IM_Toorishinn) {
    Reenter(d, in, routines, i, j);
    in.ClickCount = 0;
    in.HoverState = 2;
    return SheetRepaint::Recalculate;
  }
  if (mode == IM_Toorishinn) {
    GridClick(d, in, routines, button, x, y);
    return SheetRepaint::Recalculate;
  }

  // Path 3: left or middle button in an element mode.
  const int first[2] = {in.ClickCells[2], in.ClickCells[3]};
  const int second[2] = {in.ClickCells[4], in.ClickCells[5]};
  bool called = false;
  if (const InputModeRow* row = FindInputMode(mode)) {
    const bool tri = row->triangle != kNothing && d.view.AreaShapeTri == 1;
    if (row->pointsBefore == 0) {
      called = Call(routines, row->element, Points({i, j}));
    } else if (tri && in.ClickCount == 2) {
      called = Call(routines, row->triangle, Points({first[0], first[1], second[0], second[1], i, j}));
    } else if (!tri && in.ClickCount == 1) {
      // Two picks of one node in the wall mode place a column there.
      if (mode == IM_Kabe && i == first[0] && j == first[1])
        called = Call(routines, InputRoutineId::Hashira, Points({i, j}));
      else
        called = Call(routines, row->element, Points({first[0], first[1], i, j}));
    }
  }
  if (called) {
    in.ClickCount = 0;
    in.HoverState = 2;
    return SheetRepaint::Recalculate;
  }

  SheetRepaint repaint = SheetRepaint::None;
  if (button == MouseButton::Left) {
    switch (in.ClickCount) {
      case 0:
        in.ClickCells[2] = i;
        in.ClickCells[3] = j;
        in.HoverState = 0;
        repaint = SheetRepaint::Redraw;
        in.ClickPixels[0] = in.ClickPixels[2] = pixelX;
        in.ClickPixels[1] = in.ClickPixels[3] = pixelY;
        break;
      case 1:
        in.ClickCells[4] = i;
        in.ClickCells[5] = j;
        in.ClickPixels[2] = in.ClickPixels[4] = pixelX;
        in.ClickPixels[3] = in.ClickPixels[5] = pixelY;
        break;
      default:
        in.ClickPixels[4] = pixelX;
        in.ClickPixels[5] = pixelY;
        break;
    }
  }
  in.ClickCount = (in.ClickCount + 1) % 3;
  return repaint;
}

// What a click can change of the house file: the element records of the
// plan shown (entered, edited, erased, brought to the front) and the grid
// (a line inserted, moved, deleted or its kind stepped, which renumbers
// every plan). Copied in use only, so that a click on a full house stays
// cheap.
std::vector<uint8_t> ClickFootprint(const Document& d) {
  std::vector<uint8_t> b;
  auto put = [&b](const void* p, std::size_t n) {
    const auto* c = static_cast<const uint8_t*>(p);
    b.insert(b.end(), c, c + n);
  };
  const int plan = d.view.PlanMode;
  if (plan >= 0 && plan < PlanCount)
    ForEachElementTable(d.model, [&](const auto& t) {
      for (int s = 0; s < StoreyCount; ++s) {
        const int32_t n = t.count[plan][s];
        put(&n, sizeof n);
        if (n > 0 && n <= t.kCapacity) put(t.rec[plan][s], sizeof t.rec[plan][s][0] * n);
      }
    });
  const Model& m = d.model;
  put(m.ToorishinnX, sizeof m.ToorishinnX);
  put(m.ToorishinnY, sizeof m.ToorishinnY);
  put(m.ToorishinnKindX, sizeof m.ToorishinnKindX);
  put(m.ToorishinnKindY, sizeof m.ToorishinnKindY);
  return b;
}

}  // namespace

SheetRepaint SheetMouseUp(Document& d, SheetInput& in, const InputRoutines& routines,
                          MouseButton button, int px, int py) {
  // A click marks the house modified when it changed it: an element
  // entered, edited or erased, a grid line edited. One whose dialog was
  // cancelled, or that picked a point only, changes nothing.
  const std::vector<uint8_t> before = ClickFootprint(d);
  const SheetRepaint r = MouseUp(d, in, routines, button, px, py);
  if (ClickFootprint(d) != before) d.view.DataModified = 1;
  return r;
}

int ScaleValueOfText(std::string_view utf8) {
  // The denominator as typed, full-width digits included, in whole units
  // (a fraction truncated toward zero). A text that is not (yet) a number
  // gives 0, which leaves the drawing scale as it is: the list reads every
  // keystroke, so a partial text is no typo to refuse.
  const TypedNumber n = ReadTypedNumber(utf8);
  if (n.kind != TypedKind::Number) return 0;
  return static_cast<int>(std::clamp(std::trunc(n.value), -2147483647.0, 2147483647.0));
}

int SheetScaleOf(int value) {
  if (value < kScaleMin || value > kScaleMax) return 0;
  return 4000 / value;
}

int RescaledScroll(int position, int oldRange, int newRange) {
  if (newRange <= 0) return 0;
  if (oldRange <= 0) return newRange / 2;
  return static_cast<int>(static_cast<long long>(newRange) * position / oldRange);
}

}  // namespace vk
