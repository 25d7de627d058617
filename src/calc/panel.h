// Captions of the result panel: the control names and the text setter the
// evaluation writes the panel with (the panel's data is model/result_panel.h).
#pragma once

#include <string_view>

#include "model/result_panel.h"

namespace vk {

// The control's name in the main window ("Pkoumen", "L1hyox", ...).
std::string_view PanelControlName(int control);

// Sets a caption, cut at a character boundary if it does not fit.
void SetPanelText(PanelItem& item, std::string_view utf8);

}  // namespace vk
