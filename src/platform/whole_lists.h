// Lists (combo boxes) that show their entries whole. The boxes keep the
// size their windows give them; what does not fit in a box is shown
// elsewhere: the open list is as wide as its widest entry (frame and
// scroll bar beside it) and stays on the screen, and a closed list too
// narrow for the text it shows gives that text whole as its tool tip,
// following every change of the entry, the entries, the text typed or the
// box's size. A list that shows its text whole keeps the tip its form gave
// it (most have none).
#pragma once

class QComboBox;
class QWidget;

namespace vk::platform {

// Makes `list` show its entries whole; a second call does nothing.
void ShowEntriesWhole(QComboBox& list);

// Every list in `root` (its children at any depth, its dialogs and
// palettes among them, and `root` itself when it is one).
void ShowListsWhole(QWidget& root);

}  // namespace vk::platform
