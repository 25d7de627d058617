// Tab round a window as a keyboard user goes: every stop is a control on
// the screen that can be used, and a radio group is entered at its choice.
#pragma once

#include <string>
#include <vector>

class QWidget;

namespace vk::test {

// A stop as a message names it: the control's name, "tabs of X" for the
// tab row of the page control X.
std::string StopName(const QWidget* w);

// The stops Tab reaches in `window` from `start` round to `start` again,
// `start` last. Each stop is checked (as test failures) as the user needs
// it: shown, enabled and inside the window; a radio only where its group
// is entered: at the checked radio, or where that cannot be used at the
// first radio that can. Space on each radio stop changes no choice.
std::vector<QWidget*> TabRound(QWidget& window, QWidget* start);

// The names of `stops`.
std::vector<std::string> StopNames(const std::vector<QWidget*>& stops);

}  // namespace vk::test
