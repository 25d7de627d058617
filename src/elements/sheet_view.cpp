#include "elements/sheet_view.h"

namespace vk {

SheetView SheetViewOf(const Document& d, platform::Rect clip) {
  const ViewState& v = d.view;
  SheetView s;
  s.scale = v.SheetScale;
  s.scaleValue = v.ScaleValue;
  s.clip = clip;
  s.plan = v.PlanMode;
  s.storey = v.EditStorey;
  s.inputMode = v.InputMode;
  s.snowCase = v.SnowCase;
  s.showKaishuChuui = v.ShowKaishuChuui;
  s.showOuka = v.ShowOuka;
  s.showYouso = v.ShowYouso;
  s.showKabeTairyoku = v.ShowKabeTairyoku;
  s.showTeigenchi = v.ShowTeigenchi;
  s.showHashiraN = v.ShowHashiraN;
  s.showKaishu = v.ShowKaishu;
  s.showTakaiKabe = v.ShowTakaiKabe;
  return s;
}

}  // namespace vk
