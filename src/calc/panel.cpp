// The result panel of the main window, computed as captions and colours
// from the results of the plan shown.
#include "calc/panel.h"

#include "model/colors.h"

#include <algorithm>
#include <cstring>

#include "calc/calc_util.h"
#include "calc/evaluation.h"
#include "platform/number_text.h"

namespace vk {

namespace {

constexpr std::string_view kControlNames[PanelControlCount] = {
    "Pkoumen",    "Lqflag",     "Lqflag2",    "Lqflag3",    "Lqflag4",    "L1hyox",
    "L1hyoy",     "L2hyox",     "L2hyoy",     "L3hyox",     "L3hyoy",     "L1henx",
    "L1heny",     "L2henx",     "L2heny",     "L3henx",     "L3heny",     "Label4",
    "Label12",    "Label19",    "Lnflag",     "Ljuusokux1", "Ljuusokux2", "Ljuusokux3",
    "Ljuusokuy1", "Ljuusokuy2", "Ljuusokuy3", "Lshibunok",  "Lkabecho",   "Lhashiracho",
    "Lkabewariai"};

// Score colours by colour rank; row 0 for the storey shown, row 1 greyed
// for the others.
constexpr int32_t kScoreColors[2][4] = {
    {PanelRgb(0, 0, 183), PanelRgb(0, 183, 0), PanelRgb(183, 165, 0), PanelRgb(183, 0, 0)},
    {PanelRgb(74, 74, 108), PanelRgb(74, 108, 74), PanelRgb(106, 103, 77), PanelRgb(106, 77, 77)}};

constexpr int32_t kEccentricityColors[2][3] = {
    {PanelRgb(0, 183, 0), PanelRgb(183, 165, 0), PanelRgb(183, 0, 0)},
    {PanelRgb(74, 108, 74), PanelRgb(106, 103, 77), PanelRgb(106, 77, 77)}};

// Writes the caption and colour, then clears the background fields, so a label that
// SetWithBackground gave a background loses it when it is next written this way.
void Set(ResultPanel& panel, int control, std::string_view text, int32_t color) {
  PanelItem& item = panel[control];
  SetPanelText(item, text);
  item.color = color;
  item.hasBackground = 0;
  item.background = 0;
}

// Set has to run first because it clears the background; setting the background before it would be
// overwritten.
void SetWithBackground(ResultPanel& panel, int control, std::string_view text, int32_t color,
                       int32_t background) {
  Set(panel, control, text, color);
  panel[control].hasBackground = 1;
  panel[control].background = background;
}

}  // namespace

// Returns an empty view for a control outside 0..PanelControlCount-1 instead of indexing past the
// name table.
std::string_view PanelControlName(int control) {
  if (control < 0 || control >= PanelControlCount) return {};
  return kControlNames[control];
}

void SetPanelText(PanelItem& item, std::string_view utf8) {
  // Copies at most sizeof text - 1 bytes, so at least the last byte of the buffer is always the
  // terminating zero.
  size_t n = std::min(utf8.size(), sizeof item.text - 1);
  // Never cut inside a multi-byte character.
  if (n < utf8.size())
    while (n > 0 && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80) --n;
  // When the cut lands on a UTF-8 continuation byte (10xxxxxx), n has already moved back to that
  // character's lead byte, so the whole character is dropped. For example, a three-byte character
  // whose first byte sits at n-1 makes n back up by one.
  std::memcpy(item.text, utf8.data(), n);
  // Zero-fills the rest so no bytes of a longer earlier caption remain after the new one.
  std::memset(item.text + n, 0, sizeof item.text - n);
}

// Does nothing when PlanMode is out of range; an out-of-range EditStorey is clamped to a valid
// storey rather than rejected.
void BuildResultPanel(Document& d) {
  const int p = d.view.PlanMode;
  if (p < 0 || p >= PlanCount) return;
  const int shown = std::clamp(d.view.EditStorey, 0, StoreyCount - 1);
  const int top = calc::TopStoreyOf(d, p);
  const Settings& st = d.settings;
  Results& r = d.results;
  ResultPanel& panel = r.Panel;

  // Floor verdicts.
  bool anyFail = false;
  // The overall verdict looks at every storey, whether or not it lies above the top storey.
  for (int s = 0; s < StoreyCount; ++s) {
    const YukaVerdictRec& v = r.YukaVerdict[p][s];
    anyFail = anyFail || v.failX || v.failY;
  }
  {
    // The floor-type caption reflects only the storey being edited.
    const YukaVerdictRec& v = r.YukaVerdict[p][shown];
    if (v.failX || v.failY)
      Set(panel, PC_Pkoumen, "柔床", PanelYellow);
    else
      Set(panel, PC_Pkoumen, "剛床", PanelLime);
  }
  if (anyFail)
    Set(panel, PC_Lqflag, "NG ", PanelRed);
  else
    Set(panel, PC_Lqflag, "OK", PanelBlack);
  static constexpr int kStoreyFlags[3] = {PC_Lqflag2, PC_Lqflag3, PC_Lqflag4};
  for (int s = 0; s < StoreyCount; ++s) {
    const YukaVerdictRec& v = r.YukaVerdict[p][s];
    // Each failing storey's flag is shaded by the smaller minimum ratio of its failing directions,
    // divided by 100 and clamped to 0..10. For example, a failX storey with minRatioX 430 gives n
    // = 4 and colour RatioColorScale[6]. Storeys that do not fail get an empty caption on the
    // button-face colour.
    if (anyFail && (v.failX || v.failY)) {
      int n = 10;
      if (v.failX) n = std::min(n, v.minRatioX / 100);
      if (v.failY) n = std::min(n, v.minRatioY / 100);
      n = std::clamp(n, 0, 10);
      const char* dirs = v.failX && v.failY ? "XY" : (v.failX ? "X" : "Y");
      SetWithBackground(panel, kStoreyFlags[s], FormatC("%dF%s", s + 1, dirs), PanelBlack,
                        RatioColorScale[10 - n]);
    } else {
      SetWithBackground(panel, kStoreyFlags[s], "", PanelBlack, PanelBtnFace);
    }
  }

  // Scores, with the governing variants.
  const HyoutenDisplay display = SelectGoverningVariants(d);
  static constexpr int kScoreLabels[3][2] = {
      {PC_L1hyox, PC_L1hyoy}, {PC_L2hyox, PC_L2hyoy}, {PC_L3hyox, PC_L3hyoy}};
  for (int s = 0; s < StoreyCount; ++s)
    for (int dir = 0; dir < 2; ++dir) {
      // A nonzero SnowCase shows the snow set instead of the normal one.
      const double value = d.view.SnowCase != 0 ? display.snow[s][dir] : display.value[s][dir];
      // Row 1 greys out every storey except the one shown.
      const int row = s == shown ? 0 : 1;
      Set(panel, kScoreLabels[s][dir], FormatC("%6.2f", value),
          kScoreColors[row][HyoutenColorRank(value)]);
    }

  // Eccentricity ratios, or a dash under the four-division method.
  static constexpr int kEccLabels[3][3] = {{PC_L1henx, PC_L1heny, PC_Label4},
                                           {PC_L2henx, PC_L2heny, PC_Label12},
                                           {PC_L3henx, PC_L3heny, PC_Label19}};
  for (int s = 0; s < StoreyCount; ++s) {
    // These pointer tables let dir pick the X or Y result array without duplicating the loop body.
    const double(*ratio[2])[StoreyCount][5] = {r.HenshinRitsuX, r.HenshinRitsuY};
    const double(*snowRatio[2])[StoreyCount][5] = {r.HenshinRitsuSnowX, r.HenshinRitsuSnowY};
    for (int dir = 0; dir < 2; ++dir) {
      // Under the four-division method (BalanceMode nonzero) both directions show a dash, and
      // their values are never read.
      if (st.BalanceMode != 0) {
        Set(panel, kEccLabels[s][dir], "  -.--", PanelBlack);
        continue;
      }
      double value = ratio[dir][p][s][0];
      double snow = snowRatio[dir][p][s][0];
      // With SujikaiDirMode 1, the largest ratio over all storey cases is shown; otherwise only
      // case 0 is used.
      if (st.SujikaiDirMode == 1)
        for (int c = 1; c < StoreyCaseCount; ++c) {
          if (ratio[dir][p][s][c] > value) value = ratio[dir][p][s][c];
          if (snowRatio[dir][p][s][c] > snow) snow = snowRatio[dir][p][s][c];
        }
      const double shownValue = d.view.SnowCase != 0 ? snow : value;
      const int row = s == shown ? 0 : 1;
      Set(panel, kEccLabels[s][dir], FormatC("%6.2f", shownValue),
          kEccentricityColors[row][HenshinColorRank(shownValue)]);
    }
    // The third label names the method currently in effect.
    Set(panel, kEccLabels[s][2], st.BalanceMode == 0 ? "偏心率" : "４分割法", PanelBlack);
  }

  // Wall quantity.
  static constexpr int kJusokuX[3] = {PC_Ljuusokux1, PC_Ljuusokux2, PC_Ljuusokux3};
  static constexpr int kJusokuY[3] = {PC_Ljuusokuy1, PC_Ljuusokuy2, PC_Ljuusokuy3};
  for (int s = 0; s < StoreyCount; ++s)
    Set(panel, kJusokuX[s], FormatC("%6.3f", r.JusokuX[p][s]), PanelBlack);
  for (int s = 0; s < StoreyCount; ++s)
    Set(panel, kJusokuY[s], FormatC("%6.3f", r.JusokuY[p][s]), PanelBlack);

  bool yonbunFails = false;
  for (int s = 0; s < StoreyCount; ++s) {
    // Storeys above the top storey are recorded as passing, and YonbunFails is not called for
    // them. This loop also stores each verdict in r.YonbunNG.
    r.YonbunNG[p][s] = s <= top && YonbunFails(d, p, s) ? 1 : 0;
    yonbunFails = yonbunFails || r.YonbunNG[p][s];
  }
  Set(panel, PC_Lshibunok, yonbunFails ? "NG" : "OK", PanelBlack);

  // Ratios over the storey below (a group the main window keeps hidden).
  const ChokkaRec& ch = r.Chokka[p];
  // "%%" prints a literal percent sign after each ratio.
  Set(panel, PC_Lhashiracho, FormatC("%6.2f %%", ch.HashiraChokka), PanelBlack);
  Set(panel, PC_Lkabecho, FormatC("%6.2f %%", ch.KabeChokka), PanelBlack);
  Set(panel, PC_Lkabewariai, FormatC("%6.2f %%", ch.KabeWariai), PanelBlack);
}

}  // namespace vk
