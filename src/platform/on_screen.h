// Windows that open whole on the screen. A window is shown where its
// frame, title bar included, lies within its screen's available area (the
// screen less the panels a desktop keeps there): moved in as far as it
// must, and shrunk where it is larger, never below the size its controls
// need (a window whose content scrolls, as the report preview's page
// view, gives up the most). A window manager tells the size of its frame
// only once it has framed a window: before that the frame of another
// shown window stands for it, or an estimate from the title bar's height,
// and a window placed by an estimate is placed again when the window
// manager gives its frame.
#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

#include <functional>
#include <unordered_map>
#include <unordered_set>

class QApplication;
class QWidget;

namespace vk::platform {

// What a window may take: the available area of its screen and the frame
// the window manager draws around it (zero where there is none).
// `estimated`: the window manager has not framed this window now (it is
// not shown yet, or shown again and not yet framed again), so `frame`
// stands in for its frame.
struct ScreenRoom {
  QRect available;
  QMargins frame;
  bool estimated = false;
  bool operator==(const ScreenRoom&) const = default;
};

// Where a window whose client area is `client` goes so that its frame lies
// within `room.available`: the same place and size where it fits, else
// moved in, and shrunk to the room (not below `minimum`) where it is
// larger. A window larger than the room even at its minimum keeps its top
// left corner in the room.
QRect FitWithin(const QRect& client, const QSize& minimum, const ScreenRoom& room);

// The room of `window` now: the available area of the screen it is on and
// its frame (see above).
ScreenRoom RoomOf(const QWidget& window);

// Places `window` within `room` now (a maximized or full-screen window is
// the window manager's to place). Returns whether it moved or shrank.
bool PlaceWithin(QWidget& window, const ScreenRoom& room);
inline bool PlaceOnScreen(QWidget& window) { return PlaceWithin(window, RoomOf(window)); }

// Places every window (main window, dialog, floating palette) as it is
// shown, before it reaches the screen; again once it is shown, for a
// window that sizes itself as it is shown; and again when its frame turns
// out otherwise than it was placed with (the window manager has framed
// it). A window shown again is placed with the frame the window manager
// gave it before: it frames the window anew at each showing and tells
// nothing of the frame until then, and placing it again once it is framed
// races with the window manager's own placing of it.
class WindowsOnScreen final : public QObject {
 public:
  using Room = std::function<ScreenRoom(const QWidget&)>;
  // `room` stands for RoomOf: a test gives the room of a screen and window
  // manager it does not have.
  explicit WindowsOnScreen(QObject* parent = nullptr, Room room = RoomOf);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Place(QWidget& window);
  void Centre(QWidget& dialog);
  // The room of `window` now, with the frame it was given before where the
  // window manager has not framed it now.
  ScreenRoom RoomNow(const QWidget& window);
  Room room_;
  // The frame the window manager last gave each window.
  std::unordered_map<const QObject*, QMargins> frames_;
  // The room each window was last placed in.
  std::unordered_map<const QObject*, ScreenRoom> placed_;
  // Dialogs centred here for the showing under way.
  std::unordered_set<const QObject*> centred_;
  bool placing_ = false;
};

// Keeps every window of `app` on the screen, as above.
void KeepWindowsOnScreen(QApplication& app);

}  // namespace vk::platform
