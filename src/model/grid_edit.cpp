#include "model/grid_edit.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/grid_move.h"
#include "model/house_ranges.h"
#include "platform/number_text.h"

namespace vk {

namespace {

constexpr int N = ToorishinnCountX;

// Every element point, of the plans and of the undo snapshots.
void EachGridPoint(Model& m, const std::function<void(int32_t& x, int32_t& y)>& f) {
  ForEachSlotGridPoint(m, 0, PlanSlotCount, f);
}

// Whether any element of plan slots first .. end − 1 has a field of the
// direction (X when alongX) equal to `line`.
bool LineUsed(Model& m, int first, int end, bool alongX, int line) {
  bool used = false;
  ForEachSlotGridPoint(m, first, end, [&](int32_t& x, int32_t& y) {
    if ((alongX ? x : y) == line) used = true;
  });
  return used;
}

// Which step can still bring back an element with a field of the
// direction equal to `line`: the snapshots that 進む restores lie from the
// ring's position on, up to the first empty entry; every other snapshot
// in the ring is one 戻る reaches. Snapshots cut off from the ring are
// never restored again and do not count.
enum class HeldBy { None, Back, Forward };
HeldBy LineUsedInReachableSnapshot(Document& d, bool alongX, int line) {
  const auto used = [&](int pos) {
    return d.view.UndoMarks[pos] != -1 &&
           LineUsed(d.model, PlanCount + pos, PlanCount + pos + 1, alongX, line);
  };
  bool forward[UndoRingSize] = {};
  const int at = ((d.view.UndoPos % UndoRingSize) + UndoRingSize) % UndoRingSize;
  for (int k = 0, pos = at; k < UndoRingSize && d.view.UndoMarks[pos] != -1;
       ++k, pos = (pos + 1) % UndoRingSize)
    forward[pos] = true;
  bool back = false, ahead = false;
  for (int pos = 0; pos < UndoRingSize; ++pos)
    if (used(pos)) (forward[pos] ? ahead : back) = true;
  return back ? HeldBy::Back : ahead ? HeldBy::Forward : HeldBy::None;
}

// Adds `delta` to every field of the direction that `pick` selects.
void Renumber(Model& m, bool alongX, const std::function<bool(int32_t)>& pick, int delta) {
  EachGridPoint(m, [&](int32_t& x, int32_t& y) {
    int32_t& v = alongX ? x : y;
    if (pick(v)) v += delta;
  });
}

// Asks the question of a value that looks wrong; はい means "let me
// correct it".
bool WantsToCorrect(UserInterface& ui, const char* text) {
  return ui.Message(kAxisCheckCaption, text, MsgIcon::Information, MsgButtons::YesNo) ==
         MsgAnswer::Yes;
}

void Refuse(UserInterface& ui, const char* text) {
  ui.Message(kAxisCheckCaption, text, MsgIcon::Information, MsgButtons::Ok);
}

// The spacings a change of cell c (now `spacing` wide) may take: the lines
// it moves stay within what the file keeps of a line's place.
std::pair<double, double> SpacingsKept(const Model& m, bool alongX, int c, double spacing) {
  const double* pos = alongX ? m.ToorishinnX : m.ToorishinnY;
  // ChangeSpacing moves the lines before the cell by spacing − v, or those
  // from the cell on back by it.
  if (c <= 100) return {spacing - (kScaled8Max - pos[c - 1]), spacing - (kScaled8Min - pos[0])};
  return {spacing - (pos[c] - kScaled8Min), spacing - (pos[N - 1] - kScaled8Max)};
}

void InsertLine(Model& m, bool alongX, int c, double v, int kind) {
  double* pos = alongX ? m.ToorishinnX : m.ToorishinnY;
  int32_t* kinds = alongX ? m.ToorishinnKindX : m.ToorishinnKindY;
  for (int i = N - 1; i >= c + 1; --i) {
    pos[i] = pos[i - 1];
    kinds[i] = kinds[i - 1];
  }
  // X grows to the right from the left line of the cell; Y is entered
  // upwards from the lower line, which is line c.
  pos[c] = alongX ? pos[c - 1] + v : pos[c] - v;
  kinds[c] = kind;
  Renumber(m, alongX, [c](int32_t f) { return f >= c; }, +1);
}

void ChangeSpacing(Model& m, bool alongX, int c, double spacing, double v) {
  double* pos = alongX ? m.ToorishinnX : m.ToorishinnY;
  const double d = spacing - v;
  if (c <= 100) {
    for (int i = 0; i <= c - 1; ++i) pos[i] += d;
  } else {
    for (int i = c; i < N; ++i) pos[i] -= d;
  }
}

void DeleteLine(Model& m, bool alongX, int l) {
  double* pos = alongX ? m.ToorishinnX : m.ToorishinnY;
  int32_t* kinds = alongX ? m.ToorishinnKindX : m.ToorishinnKindY;
  if (l <= 100) {
    for (int i = l; i >= 1; --i) {
      pos[i] = pos[i - 1];
      kinds[i] = kinds[i - 1];
    }
    pos[0] = pos[1] - m.ModuleSize;
    kinds[0] = 0;
    Renumber(m, alongX, [l](int32_t f) { return f < l; }, +1);
  } else {
    for (int i = l; i <= N - 2; ++i) {
      pos[i] = pos[i + 1];
      kinds[i] = kinds[i + 1];
    }
    pos[N - 1] = pos[N - 2] + m.ModuleSize;
    kinds[N - 1] = 0;
    Renumber(m, alongX, [l](int32_t f) { return f > l; }, -1);
  }
}

}  // namespace

AxisDialogTexts AxisDialogTextsOf(int subMode) {
  switch (subMode) {
    case GS_InsertX:
      return {"Ｘ座標追加", "追加前の軸間距離　　＝", "新軸の左側からの距離＝",
              "マイナス値は右側からの距離↑", "追加", true};
    case GS_ChangeX:
      return {"Ｘ座標変更", "変更前の軸間距離　　＝", "変更後の軸間距離　　＝",
              "マイナス値は無効", "変更", false};
    case GS_InsertY:
      return {"Ｙ座標追加", "追加前の軸間距離　　＝", "新軸の下からの距離　＝",
              "　マイナス値は上からの距離↑", "追加", true};
    default:
      return {"Ｙ座標変更", "変更前の軸間距離　　＝", "変更後の軸間距離　　＝",
              "マイナス値は無効", "変更", false};
  }
}

std::vector<std::string> AxisValueList(double module) {
  static constexpr double kFractions[10] = {0.83333333,  0.66666666,  0.5,         0.33333333,
                                            0.16666666,  -0.16666666, -0.33333333, -0.5,
                                            -0.66666666, -0.83333333};
  std::vector<std::string> list;
  for (double f : kFractions) list.push_back(FormatShownNumber("%6.3f", module * f));
  return list;
}

std::string AxisNumberText(double v) { return FormatShownNumber("%.5g", v); }

int AxisResultOf(bool toorishinSet, bool showSize) {
  if (toorishinSet) return 1;
  return showSize ? 3 : 2;
}

int InsertedLineKind(int axisResult) {
  switch (axisResult) {
    case 1: return 0;
    case 3: return 2;
    default: return 1;
  }
}

int EditToorishinn(Document& d, int subMode, int xIndex, int yIndex, UserInterface& ui,
                   const std::function<void(AxisExchange&)>& askAxis) {
  Model& m = d.model;
  if (subMode == GS_DeleteOrKind || subMode < 0 || subMode > 4) {
    // Deleting: a line of the current grid, X first. A refused X line
    // spares the Y line as well.
    for (int dir = 0; dir < 2; ++dir) {
      const bool alongX = dir == 0;
      const int l = alongX ? xIndex : yIndex;
      if (l < 0 || l >= N) continue;
      // A line an undo step would put an element back on stays as well:
      // that element would otherwise come back on a neighbouring line.
      // Nothing drawn on it but a snapshot uses it: say which step would
      // bring the element back, or the refusal of an empty-looking line
      // makes no sense.
      const bool drawn = LineUsed(m, 0, PlanCount, alongX, l);
      const HeldBy held = drawn ? HeldBy::None : LineUsedInReachableSnapshot(d, alongX, l);
      if (drawn || held != HeldBy::None) {
        ui.Message(kAxisInUseCaption,
                   drawn                       ? kAxisInUseText
                   : held == HeldBy::Forward ? kAxisInRedoText
                                             : kAxisInUndoText,
                   MsgIcon::Question, MsgButtons::Ok);
        return 0;
      }
      DeleteLine(m, alongX, l);
    }
    return 1;
  }

  const bool alongX = subMode == GS_InsertX || subMode == GS_ChangeX;
  const bool insert = subMode == GS_InsertX || subMode == GS_InsertY;
  const int c = alongX ? xIndex : yIndex;
  // A pick on a line or outside the lines is no cell.
  if (c < 1 || c >= N) return 0;
  const double* pos = alongX ? m.ToorishinnX : m.ToorishinnY;

  AxisExchange x;
  x.subMode = subMode;
  x.AxisSpacing = pos[c] - pos[c - 1];
  x.AxisValue = insert ? m.ModuleSize / 2 : m.ModuleSize;
  x.ModuleSize = m.ModuleSize;
  x.AxisResult = 0;
  if (askAxis) askAxis(x);
  if (x.AxisResult == 0) return 0;

  double v = x.AxisValue;
  const double spacing = x.AxisSpacing;
  if (v == 0) {
    Refuse(ui, kAxisZeroText);
    return 0;
  }
  if (!insert && v > 0) {
    // A spacing that would move a line beyond what the file keeps of its
    // place is refused before any question, naming the range it may take.
    const auto [lo, hi] = SpacingsKept(m, alongX, c, spacing);
    if (v < lo || v > hi) {
      Refuse(ui, (TypedValueOutOfRange("変更後の軸間距離", v, std::max(lo, 0.0), hi) +
                  "\n\n値を入力し直して下さい。").c_str());
      return 0;
    }
  }
  if (insert && v < 0) v = spacing + v;
  if (!insert && v > 4.0 && WantsToCorrect(ui, kAxisTooLargeText)) return 0;
  if (insert && v >= spacing) {
    Refuse(ui, kAxisBeyondSpacingText);
    return 0;
  }
  // The new line would lie too close to the far line of the cell, or (below)
  // to the near one: the pair the sheet would warn of, judged alike.
  if (insert && LinesTooClose(spacing - v) && WantsToCorrect(ui, kAxisTooLargeText)) return 0;
  if (!insert && v < 0) {
    Refuse(ui, kAxisNegativeText);
    return 0;
  }
  if (LinesTooClose(v) && WantsToCorrect(ui, kAxisTooSmallText)) return 0;

  if (insert) {
    // The last line is dropped: refuse rather than push an element off
    // the grid, in the plans or in a snapshot an undo would bring back.
    if (LineUsed(m, 0, PlanCount, alongX, N - 1) ||
        LineUsedInReachableSnapshot(d, alongX, N - 1) != HeldBy::None) {
      ui.Message(kAxisInUseCaption, kAxisLastLineInUseText, MsgIcon::Question, MsgButtons::Ok);
      return 0;
    }
    InsertLine(m, alongX, c, v, InsertedLineKind(x.AxisResult));
  } else {
    ChangeSpacing(m, alongX, c, spacing, v);
  }
  return 1;
}

std::vector<std::string> ModuleItems() {
  return {"0.909", "0.910", "0.955", "0.985", "1.000", "1.220"};
}

std::string ModuleText(double module) { return FormatShownNumber("%5.3f", module); }

bool ChangeModule(Model& m, std::string_view text, int rule, UserInterface& ui) {
  // The text the dialog shows for the module stands for the module itself,
  // with the digits the text does not show. A typed text is read as typed;
  // one that is not a number changes nothing (the dialog refuses it with
  // its field named before), an empty one counts as 0.
  double nm = m.ModuleSize;
  if (text != ModuleText(m.ModuleSize)) {
    const TypedNumber typed = ReadTypedNumber(text);
    if (typed.kind == TypedKind::NotANumber) return false;
    nm = typed.value;
  }
  if (nm < 0.6) {
    ui.Message(kAxisCheckCaption, kModuleTooSmallText, MsgIcon::Information, MsgButtons::Ok);
    return false;
  }
  if (nm > 1.82) {
    ui.Message(kAxisCheckCaption, kModuleTooLargeText, MsgIcon::Information, MsgButtons::Ok);
    return false;
  }
  const double old = m.ModuleSize;
  // The same module keeps every spacing but under the rule that makes
  // them all the module.
  if (nm == old && rule != MR_Direct) return false;
  m.ModuleSize = nm;
  for (double* pos : {m.ToorishinnX, m.ToorishinnY}) {
    double prevOld = pos[0];
    for (int i = 0; i + 1 < N; ++i) {
      const double gap = pos[i + 1] - prevOld;
      prevOld = pos[i + 1];
      double step = nm;
      // A damaged file can hold no module at all: nothing to scale by.
      if (rule == MR_Proportional && std::fabs(gap - old) >= 1e-9)
        step = old > 0 ? gap * nm / old : gap;
      if (rule == MR_Keep && std::fabs(gap - old) >= 1e-9) step = gap;
      pos[i + 1] = pos[i] + step;
    }
  }
  return true;
}

}  // namespace vk
