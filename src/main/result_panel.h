// Shows the result panel the calculation computed on the main window's
// controls, found by their names: caption, font colour and, where the
// panel sets one, the background.
#pragma once

#include "calc/panel.h"

class QWidget;

namespace vk {

void ShowResultPanel(QWidget& window, const ResultPanel& panel);

}  // namespace vk
