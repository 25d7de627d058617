#include "platform/on_screen.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace vk::platform {

namespace {

// The windows a user moves and closes: not menus, lists, tips or splash
// screens, which place themselves.
bool IsPlacedWindow(const QWidget& w) {
  if (!w.isWindow()) return false;
  const Qt::WindowType type = w.windowType();
  return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool;
}

bool LeftToWindowManager(const QWidget& w) {
  return (w.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) != 0;
}

// The frame the window manager has given `w` now; none while it is not
// framed (a window being framed again may tell a frame of negative sides,
// worked out from where its frame was: no frame either).
QMargins FrameGiven(const QWidget& w) {
  if (w.windowFlags() & Qt::FramelessWindowHint) return {};
  const QWindow* h = w.windowHandle();
  if (!h) return {};
  const QMargins m = h->frameMargins();
  if (m.left() < 0 || m.top() < 0 || m.right() < 0 || m.bottom() < 0) return {};
  return m;
}

QMargins Widest(const QMargins& a, const QMargins& b) {
  return {std::max(a.left(), b.left()), std::max(a.top(), b.top()), std::max(a.right(), b.right()),
          std::max(a.bottom(), b.bottom())};
}

// A frame no window has shown yet: a title bar as high as a line of the
// title font with room above and below, and a thin border.
QMargins EstimatedFrame() {
  const int line = QFontMetrics(QApplication::font()).height();
  const int bar = std::max(QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight), line + 8);
  constexpr int kBorder = 4;
  return {kBorder, bar + kBorder, kBorder, kBorder};
}

}  // namespace

QRect FitWithin(const QRect& client, const QSize& minimum, const ScreenRoom& room) {
  const QRect inner = room.available.marginsRemoved(room.frame);
  if (inner.isEmpty()) return client;
  const int w = std::max(std::min(client.width(), inner.width()), minimum.width());
  const int h = std::max(std::min(client.height(), inner.height()), minimum.height());
  // Pushed in from the right and the bottom first, so that a window larger
  // than the room keeps its title bar and its top left corner in it.
  int x = std::min(client.x(), inner.x() + inner.width() - w);
  int y = std::min(client.y(), inner.y() + inner.height() - h);
  x = std::max(x, inner.x());
  y = std::max(y, inner.y());
  return {x, y, w, h};
}

ScreenRoom RoomOf(const QWidget& window) {
  ScreenRoom room;
  const QScreen* screen = QGuiApplication::screenAt(window.geometry().center());
  if (!screen) screen = window.screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (screen) room.available = screen->availableGeometry();
  if (window.windowFlags() & Qt::FramelessWindowHint) return room;
  room.frame = FrameGiven(window);
  if (!room.frame.isNull()) return room;
  // Not framed yet: as the other windows are framed.
  room.estimated = true;
  for (const QWidget* other : QApplication::topLevelWidgets())
    if (other != &window && other->isVisible() && IsPlacedWindow(*other))
      room.frame = Widest(room.frame, FrameGiven(*other));
  // A maximized window may be framed by its title bar only; a window of
  // its own gets the border as well.
  if (room.frame.top() > 0)
    room.frame = Widest(room.frame, QMargins(1, 0, 1, 1));
  else
    room.frame = EstimatedFrame();
  return room;
}

bool PlaceWithin(QWidget& window, const ScreenRoom& room) {
  if (LeftToWindowManager(window)) return false;
  QSize minimum = window.minimumSize();
  const QSize need = window.minimumSizeHint();
  if (need.isValid()) minimum = minimum.expandedTo(need);
  const QRect now = window.geometry();
  const QRect fit = FitWithin(now, minimum, room);
  if (fit == now) return false;
  // Moving it here is no place the user chose: a dialog shown again is
  // centred again, then placed again.
  const bool moved = window.testAttribute(Qt::WA_Moved);
  window.setGeometry(fit);
  window.setAttribute(Qt::WA_Moved, moved);
  return true;
}

WindowsOnScreen::WindowsOnScreen(QObject* parent, Room room)
    : QObject(parent), room_(std::move(room)) {}

ScreenRoom WindowsOnScreen::RoomNow(const QWidget& window) {
  ScreenRoom room = room_(window);
  if (!room.estimated) {
    frames_[&window] = room.frame;
  } else if (const auto it = frames_.find(&window); it != frames_.end()) {
    room.frame = it->second;
    room.estimated = false;
  }
  return room;
}

void WindowsOnScreen::Place(QWidget& window) {
  if (placing_) return;
  placing_ = true;
  const ScreenRoom room = RoomNow(window);
  PlaceWithin(window, room);
  if (!placed_.contains(&window))
    connect(&window, &QObject::destroyed, this, [this](QObject* o) {
      placed_.erase(o);
      frames_.erase(o);
      centred_.erase(o);
    });
  placed_[&window] = room;
  placing_ = false;
}

// A dialog Qt would centre on its parent window as it shows it (after
// this filter has seen the showing, which would undo the placing): centred
// here, on its parent's window or else on its room, and kept from Qt's
// centring for this showing.
void WindowsOnScreen::Centre(QWidget& dialog) {
  QRect r = dialog.geometry();
  const QWidget* parent = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
  if (parent && parent->isVisible())
    r.moveCenter(parent->geometry().center());
  else
    r.moveCenter(room_(dialog).available.center());
  dialog.setGeometry(r);
  dialog.setAttribute(Qt::WA_Moved, true);
  centred_.insert(&dialog);
}

bool WindowsOnScreen::eventFilter(QObject* o, QEvent* e) {
  const QEvent::Type type = e->type();
  if (type != QEvent::Show && type != QEvent::ShowToParent && type != QEvent::Move &&
      type != QEvent::Resize && type != QEvent::WindowActivate && type != QEvent::Hide)
    return false;
  if (!o->isWidgetType()) return false;
  auto* w = static_cast<QWidget*>(o);
  if (!IsPlacedWindow(*w)) return false;
  if (type == QEvent::Hide) {
    // Its frame as it leaves the screen, for its next showing: a window
    // the window manager framed where it stood was neither moved nor
    // placed again since.
    RoomNow(*w);
  } else if (type == QEvent::Show) {
    // The one Qt sends before the window reaches the screen.
    if (e->spontaneous()) return false;
    if (qobject_cast<QDialog*>(w) && !w->testAttribute(Qt::WA_Moved) && !LeftToWindowManager(*w))
      Centre(*w);
    Place(*w);
  } else if (type == QEvent::ShowToParent) {
    // Shown: the next showing is centred again. A window that sizes or
    // places itself as it is shown is placed again after that.
    if (centred_.erase(w)) w->setAttribute(Qt::WA_Moved, false);
    Place(*w);
  } else if (!placing_ && w->isVisible()) {
    // The window manager has framed the window otherwise than estimated
    // (it moves the window, or framed it where it stood and activates
    // it): placed again with its frame. A window the user moves or sizes
    // keeps its frame, and is left where the user puts it.
    auto it = placed_.find(w);
    if (it != placed_.end() && !LeftToWindowManager(*w) && RoomNow(*w).frame != it->second.frame)
      Place(*w);
  }
  return false;
}

void KeepWindowsOnScreen(QApplication& app) { app.installEventFilter(new WindowsOnScreen(&app)); }

}  // namespace vk::platform
