// The main window's 戻る and 進む: one step back or forward through the
// undo ring, and their enabled state, which follows the ring: the main
// window calls UpdateUndoButtons after every change of the model (an
// element input, a checkpoint, undo or redo, the bulk edit, a reset or a
// load).
#pragma once

#include <functional>

class QAbstractButton;

namespace vk {
struct Document;
struct UndoStep;
}  // namespace vk

// 戻る enabled while an earlier state can be reached (at most 13), 進む
// while a state left by 戻る can be brought back.
void UpdateUndoButtons(const vk::Document& d, QAbstractButton* modoru, QAbstractButton* susumu);

// The buttons' commands: step the ring and mark the document modified, as
// every step does even when nothing visible changes. Return whether the
// ring moved.
bool UndoBackCommand(vk::Document& d);
bool UndoForwardCommand(vk::Document& d);

// Connects the two buttons. A click whose step restores a plan other than
// the one shown first shows that plan through `showPlan` (as the user's
// choice of its radio does), then runs its command on the document `doc`
// returns, brings both buttons in line and calls `changed` with the step
// done (the window repaints, and shows the plan's data when it came back).
void BindUndoButtons(QAbstractButton* modoru, QAbstractButton* susumu,
                     std::function<vk::Document*()> doc, std::function<void(int plan)> showPlan,
                     std::function<void(const vk::UndoStep& step)> changed);
