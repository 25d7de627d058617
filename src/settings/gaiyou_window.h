// What the overview dialog's OK shows on the main window: the method
// labels and their colours, the weight-class colours and panel of the
// plans, the storey controls, the input modes the per-element foundation
// and floor entries allow, the display switches and the snow case. The
// controls are found by their names, so a window that lacks one simply
// shows nothing for it.
#pragma once

class QWidget;

namespace vk {

struct Document;

void ApplyGaiyouToMainWindow(const Document& d, QWidget& window);
// The storey radios and the result labels of the second and third storey,
// enabled by the number of storeys of the plan shown; a storey shown above
// the plan's top storey gives way to the top storey.
void UpdateStoreyControls(const Document& d, QWidget& window);

// Darker text on disabled controls, so withdrawn options and read-only
// boxes stay readable on coloured groups; for a dialog before it builds
// its controls.
void UseReadableDisabledText(QWidget& dialog);

// The main window's 積雪時 radio is offered only with a snow load.
void EnableMainSnowCase(QWidget& window, bool enabled);

}  // namespace vk
