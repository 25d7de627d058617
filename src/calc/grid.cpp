#include "calc/grid.h"

#include <cstdio>

#include "calc/calc_util.h"
#include "model/text.h"

namespace vk {

namespace {

constexpr int kEmptyMin = 199;
constexpr int kEmptyMax = 0;

// First X, last X, first Y, last Y.
struct Extent {
  int v[4] = {kEmptyMin, kEmptyMax, kEmptyMin, kEmptyMax};

  // A point off the grid would widen the extent beyond the arrays that
  // are indexed with it; such a point is not part of any extent.
  void Add(int x, int y) {
    if (!calc::InGrid(x, y)) return;
    v[0] = MinInt(x, v[0]);
    v[1] = MaxInt(x, v[1]);
    v[2] = MinInt(y, v[2]);
    v[3] = MaxInt(y, v[3]);
  }
  void Add(const Extent& o) {
    v[0] = MinInt(o.v[0], v[0]);
    v[1] = MaxInt(o.v[1], v[1]);
    v[2] = MinInt(o.v[2], v[2]);
    v[3] = MaxInt(o.v[3], v[3]);
  }
};

void ScanClosePairs(Document& d) {
  const Model& m = d.model;
  int index = 0;
  for (int i = 0; i + 1 < ToorishinnCountX; ++i)
    if (LinesTooClose(m.ToorishinnX[i + 1] - m.ToorishinnX[i])) index = i;
  for (int i = 0; i + 1 < ToorishinnCountY; ++i)
    if (LinesTooClose(m.ToorishinnY[i + 1] - m.ToorishinnY[i])) index = 200 + i;
  d.grid.ClosePairIndex = index;
}

void SetName(char16_t (&dst)[ToorishinnNameLen], const char* utf8) {
  CopyText(dst, U16FromUtf8(utf8));
}

// Names of the lines first..last walked in `step` direction: main lines
// "X%2i" counted from the base, sub and faint lines "X%2i-%1i" after a
// main line and "XX-%1i" before the first.
void NameLines(const int32_t* kinds, char16_t (*names)[ToorishinnNameLen], int first, int last,
               int step, char letter, int base) {
  int main = -1;
  int sub = 0;
  char buf[32];
  for (int t = first;; t += step) {
    if (kinds[t] == 0) {
      ++main;
      sub = 0;
      std::snprintf(buf, sizeof buf, "%c%2d", letter, main + base);
    } else {
      ++sub;
      if (main < 0)
        std::snprintf(buf, sizeof buf, "%c%c-%1d", letter, letter, sub);
      else
        std::snprintf(buf, sizeof buf, "%c%2d-%1d", letter, main + base, sub);
    }
    SetName(names[t], buf);
    if (t == last) break;
  }
}

// The extent is named and drawn only when it spans more than one line in
// both directions.
bool ExtentNamed(const GridState& g) {
  const int* r = g.ToorishinnRange;
  return r[0] >= 0 && r[1] < ToorishinnCountX && r[2] >= 0 && r[3] < ToorishinnCountY &&
         r[0] < r[1] && r[2] < r[3];
}

std::u16string PadTo5(std::u16string_view name) {
  std::u16string s;
  for (std::size_t n = name.size(); n < 5; ++n) s.push_back(u' ');
  s.append(name);
  return s;
}

}  // namespace

void CheckToorishinn(Document& d) {
  ScanClosePairs(d);
  const Model& m = d.model;
  GridState& g = d.grid;
  Extent all, allKabe;
  for (int p = 0; p < PlanCount; ++p) {
    for (int s = 0; s < StoreyCount; ++s) {
      Extent e, k;
      const int nh = calc::ElementCount(m.Hashira, p, s);
      for (int i = 0; i < nh; ++i) e.Add(m.Hashira.rec[p][s][i].x, m.Hashira.rec[p][s][i].y);
      const int nk = calc::ElementCount(m.Kabe, p, s);
      for (int i = 0; i < nk; ++i) {
        const KabeRec& w = m.Kabe.rec[p][s][i];
        e.Add(w.x1, w.y1);
        e.Add(w.x2, w.y2);
        k.Add(w.x1, w.y1);
        k.Add(w.x2, w.y2);
      }
      const int nr = calc::ElementCount(m.YukaRect, p, s);
      for (int i = 0; i < nr; ++i) {
        const YukaRectRec& r = m.YukaRect.rec[p][s][i];
        e.Add(r.x1, r.y1);
        e.Add(r.x2, r.y2);
      }
      const int nt = calc::ElementCount(m.YukaTri, p, s);
      for (int i = 0; i < nt; ++i) {
        const YukaTriRec& r = m.YukaTri.rec[p][s][i];
        e.Add(r.x1, r.y1);
        e.Add(r.x2, r.y2);
        e.Add(r.x3, r.y3);
      }
      const int nf = calc::ElementCount(m.Kiso, p, s);
      for (int i = 0; i < nf; ++i) {
        const KisoRec& r = m.Kiso.rec[p][s][i];
        e.Add(r.x1, r.y1);
        e.Add(r.x2, r.y2);
      }
      for (int v = 0; v < 4; ++v) {
        g.StoreyRange[v][p][s] = e.v[v];
        g.StoreyRange[4 + v][p][s] = k.v[v];
      }
      all.Add(e);
      allKabe.Add(k);
    }
  }
  for (int v = 0; v < 4; ++v) {
    g.ToorishinnRange[v] = all.v[v];
    g.ToorishinnRangeKabe[v] = allKabe.v[v];
  }
}

bool UpdateToorishinnNames(Document& d) {
  ScanClosePairs(d);
  GridState& g = d.grid;
  const Model& m = d.model;
  for (auto& n : g.ToorishinnNameX) n[0] = 0;
  for (auto& n : g.ToorishinnNameY) n[0] = 0;

  // Without a named extent, or a main line in it, the origins are those of
  // a new document: never those of a house drawn before.
  g.ToorishinnOriginX = 0;
  g.ToorishinnOriginY = 0;
  if (!ExtentNamed(g)) return false;
  const int* r = g.ToorishinnRange;

  // Origins: the first main line of the extent from the left, and from the
  // bottom (the largest Y index is the lowest line on the sheet).
  for (int t = r[0]; t <= r[1]; ++t) {
    if (m.ToorishinnKindX[t] == 0) {
      g.ToorishinnOriginX = t;
      break;
    }
  }
  for (int t = r[3]; t >= r[2]; --t) {
    if (m.ToorishinnKindY[t] == 0) {
      g.ToorishinnOriginY = t;
      break;
    }
  }

  const int base = d.settings.ToorishinnNameBase;
  NameLines(m.ToorishinnKindX, g.ToorishinnNameX, r[0], r[1], 1, 'X', (base & 1) ? 1 : 0);
  NameLines(m.ToorishinnKindY, g.ToorishinnNameY, r[3], r[2], -1, 'Y', (base & 2) ? 1 : 0);
  return true;
}

namespace {

// The name of a line outside the named extent, in the scheme of the names
// inside it: beyond the extent's far end the counting goes on ("X10" after
// "X 9"), before its first line it counts back ("X 0", "X-1"). The extent
// is walked from `first` to `last` in `step` direction.
std::u16string OutsideLineName(const int32_t* kinds, int first, int last, int step, char letter,
                               int base, int line) {
  const bool beyond = step > 0 ? line > last : line < last;
  if (beyond) {
    char16_t names[ToorishinnCountX][ToorishinnNameLen] = {};
    NameLines(kinds, names, first, line, step, letter, base);
    return std::u16string(TextOf(names[line]));
  }
  // Before the first line: the main lines from `line` up to the extent get
  // the numbers just below its first main line, and sub lines the number
  // of the main line before them ("X-1-1" before "X-1").
  int mains = 0;
  for (int t = line; t != first; t += step) mains += kinds[t] == 0 ? 1 : 0;
  char buf[32];
  if (kinds[line] == 0)
    std::snprintf(buf, sizeof buf, "%c%2d", letter, base - mains);
  else {
    int sub = 1;
    for (int t = line - step; t >= 0 && t < ToorishinnCountX && kinds[t] != 0; t -= step) ++sub;
    std::snprintf(buf, sizeof buf, "%c%2d-%1d", letter, base - mains - 1, sub);
  }
  return U16FromUtf8(buf);
}

}  // namespace

std::string ClosePairMessage(const Document& d) {
  const int index = d.grid.ClosePairIndex;
  if (index <= 0) return {};
  const Model& m = d.model;
  const int* r = d.grid.ToorishinnRange;
  const int base = d.settings.ToorishinnNameBase;
  // Every line of the pair has a name the user can find on the sheet.
  const bool named = ExtentNamed(d.grid);
  auto nameX = [&](int t) {
    const std::u16string_view n = TextOf(d.grid.ToorishinnNameX[t]);
    if (!n.empty() || !named) return std::u16string(n);
    return OutsideLineName(m.ToorishinnKindX, r[0], r[1], 1, 'X', (base & 1) ? 1 : 0, t);
  };
  auto nameY = [&](int t) {
    const std::u16string_view n = TextOf(d.grid.ToorishinnNameY[t]);
    if (!n.empty() || !named) return std::u16string(n);
    return OutsideLineName(m.ToorishinnKindY, r[3], r[2], -1, 'Y', (base & 2) ? 1 : 0, t);
  };
  std::u16string first, second;
  if (index < 200) {
    if (index + 1 >= ToorishinnCountX) return {};
    first = nameX(index);
    second = nameX(index + 1);
  } else {
    const int i = index - 200;
    if (i < 0 || i + 1 >= ToorishinnCountY) return {};
    first = nameY(i + 1);
    second = nameY(i);
  }
  std::u16string text(u"(");
  text += PadTo5(first);
  text += u" )-(";
  text += PadTo5(second);
  text += u" )の間隔が0.1未満です。";
  text += u"\n\n入力ミスの場合は削除して下さい。\n\n通り芯の設定まで、このメッセージは表示されません。";
  return Utf8FromU16(text);
}

void WarnClosePair(Document& d, UserInterface& ui) {
  if (!ExtentNamed(d.grid)) return;
  if (d.grid.ClosePairIndex != 0 && d.view.ClosePairWarn == 1) {
    ui.Message(ClosePairCaption, ClosePairMessage(d), MsgIcon::Information, MsgButtons::Ok);
    d.view.ClosePairWarn = 0;
  }
}

void DrawToorishinnNames(Document& d, UserInterface& ui) {
  UpdateToorishinnNames(d);
  WarnClosePair(d, ui);
}

}  // namespace vk
