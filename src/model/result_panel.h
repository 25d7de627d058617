// The result panel of the main window as data: for each of its controls the
// caption, the font colour and, for the storey floor labels, the background
// colour. The calculation writes it at the end of every run; the main window
// applies it to its controls. Colours are Windows COLORREF values
// (0x00BBGGRR). Plain data only, so the results stay trivially copyable.
#pragma once

#include <cstdint>

namespace vk {

inline constexpr int32_t PanelRgb(int r, int g, int b) {
  return static_cast<int32_t>((r & 0xff) | ((g & 0xff) << 8) | ((b & 0xff) << 16));
}

// The standard colours the panel uses.
inline constexpr int32_t PanelBlack = PanelRgb(0, 0, 0);          // clBlack
inline constexpr int32_t PanelRed = PanelRgb(255, 0, 0);          // clRed
inline constexpr int32_t PanelLime = PanelRgb(0, 255, 0);         // clLime
inline constexpr int32_t PanelYellow = PanelRgb(255, 255, 0);     // clYellow
inline constexpr int32_t PanelBtnFace = PanelRgb(240, 240, 240);  // clBtnFace

// Controls of the group 計算結果, the group 壁量計算 and the hidden group
// 備考, by their names in the main window.
enum PanelControl : int {
  PC_Pkoumen,
  PC_Lqflag,
  PC_Lqflag2,
  PC_Lqflag3,
  PC_Lqflag4,
  PC_L1hyox,
  PC_L1hyoy,
  PC_L2hyox,
  PC_L2hyoy,
  PC_L3hyox,
  PC_L3hyoy,
  PC_L1henx,
  PC_L1heny,
  PC_L2henx,
  PC_L2heny,
  PC_L3henx,
  PC_L3heny,
  PC_Label4,
  PC_Label12,
  PC_Label19,
  PC_Lnflag,  // written by the column pull-out step
  PC_Ljuusokux1,
  PC_Ljuusokux2,
  PC_Ljuusokux3,
  PC_Ljuusokuy1,
  PC_Ljuusokuy2,
  PC_Ljuusokuy3,
  PC_Lshibunok,
  PC_Lkabecho,
  PC_Lhashiracho,
  PC_Lkabewariai,
  PanelControlCount
};

inline constexpr int PanelTextCapacity = 64;  // UTF-8 bytes, NUL included

struct PanelItem {
  char text[PanelTextCapacity];  // caption, UTF-8, NUL-terminated
  int32_t color;                 // font colour
  int32_t background;            // background colour, when hasBackground
  int32_t hasBackground;         // 1 = the background colour is set
};

struct ResultPanel {
  PanelItem item[PanelControlCount];

  PanelItem& operator[](int control) { return item[control]; }
  const PanelItem& operator[](int control) const { return item[control]; }
};

}  // namespace vk
