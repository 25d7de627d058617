/*
 * Paints the sheet's element layers in a fixed order, so later painters cover earlier ones, and
 * some layers are drawn again in their own input modes.
 */
#include "elements/sheet_painters.h"

namespace vk {

namespace {
// The input modes that give areas, foundations and gable ends their extra runs.
constexpr int kModeYuka = 3;
constexpr int kModeKiso = 6;
constexpr int kModeYagiri = 9;
}  // namespace

void DrawSheetElements(const Document& d, platform::Canvas& c, const SheetView& v,
                       const PainterTable& t) {
  using S = PainterSlot;
  // The foundations lie at the bottom unless they are set one by one or tall walls are shown.
  if (d.settings.KisoKobetsu == 0 && v.showTakaiKabe == 0) t.Draw(S::Kiso, d, c, v);
  t.Draw(S::Yuka, d, c, v);
  t.Draw(S::KabeOtherStoreys, d, c, v);
  t.Draw(S::HashiraOtherStoreys, d, c, v);
  t.Draw(S::Kabe, d, c, v);
  t.Draw(S::Hashira, d, c, v);
  if (d.settings.BalanceMode == 0) t.Draw(S::JushinGoushin, d, c, v);
  t.Draw(S::Moji, d, c, v);
  t.Draw(S::Sen, d, c, v);
  if (v.inputMode == kModeYuka) {
    SheetView again = v;
    // Marks the second run, so once-per-paint drawing such as XOR lines is skipped.
    again.repeat = true;
    t.Draw(S::Yuka, d, c, again);
  }
  if (v.inputMode == kModeYagiri) t.Draw(S::Yagiri, d, c, v);
  t.Draw(S::YukaShiyou, d, c, v);
  // On the first storey in foundation mode, the foundations and the other storeys are drawn again
  // over everything else.
  if (v.storey == 0 && v.inputMode == kModeKiso) {
    t.Draw(S::Kiso, d, c, v);
    t.Draw(S::KabeOtherStoreys, d, c, v);
    t.Draw(S::HashiraOtherStoreys, d, c, v);
  }
}

}  // namespace vk
