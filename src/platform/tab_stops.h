// Where Tab stops in every window, and that the user sees it. A radio
// group is one stop, at its checked radio, so a user who tabs in and
// presses Space changes nothing they did not choose. Where the checked
// radio cannot be used (disabled or hidden) the group's first usable radio
// is the stop, so no group is passed over; the arrows move within a group
// as Qt has them.
//
// Qt by itself keeps the Tab stop of a group at the radio that last had
// the focus, and before any had it at every radio of the group: Tab then
// enters at the first radio, checked or not, and passes over a group
// whose radio with the stop is disabled.
#pragma once

class QApplication;
class QWidget;

namespace vk::platform {

// For every window of `app`: places the stops before each Tab or
// Shift+Tab and whenever a window becomes active (when Qt gives it its
// first focus, or gives back the focus to a radio whose group's choice
// code has moved since: the focus then goes to the choice); and marks the
// push button Tab reaches with a dotted frame inside it, as the style's
// own mark is lost on the highlight of a default button.
void KeepTabStopsInSight(QApplication& app);

// Places the stops of `window` now: for a dialog that moves the focus
// itself after setting its radios.
void PlaceRadioTabStops(QWidget& window);

// Puts the Tab order of `root`'s controls in the order its layouts show
// them: a column from its top to its bottom, a row from its left to its
// right, a grid row by row (a cell beside several rows after the rows to
// its left); a group box's controls where the group stands,
// a page control's tabs before its pages. A window whose controls are made
// in another order than they are laid out (shared controls set into each
// window's own layout, a table filled from its bottom row) reads in order
// after it.
void OrderTabsAsLaidOut(QWidget& root);

}  // namespace vk::platform
