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

// Checks (as test failures) that `stops`, a Tab round from the window's
// first stop, follow the reading order of `window`: a group box or page
// control is gone through whole before the next is entered, and within
// each the next stop, or group within it, lies below the one before or to
// its right, as a reader goes down a group and on to the group beside it.
// A radio stop stands for its group of radios, at the place they take.
void ExpectReadingOrder(QWidget& window, const std::vector<QWidget*>& stops);

// The Tab round of `window` (activated first) from the stop after `last`
// round to `last`, checked as TabRound checks it and in reading order as
// ExpectReadingOrder; Shift+Tab from `last` goes the same stops backwards.
// Returns the round.
std::vector<QWidget*> ExpectTabInReadingOrder(QWidget& window, QWidget* last);

// As above from the first stop of `window`'s Tab order, where its round
// starts: that stop must be the one a reader comes to first.
std::vector<QWidget*> ExpectTabInReadingOrder(QWidget& window);

// The names of `stops`.
std::vector<std::string> StopNames(const std::vector<QWidget*>& stops);

}  // namespace vk::test
