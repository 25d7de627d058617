// Windows placed within the room a screen and its window manager leave
// them: moved in, shrunk where they must, placed again when the window
// manager's frame turns out other than estimated, and left where the user
// moves them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMoveEvent>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/on_screen.h"

namespace vk::platform {
namespace {

// A 1366×768 screen whose top 20 pixels a panel takes, and a window
// manager's frame: a title bar 24 pixels high with borders of 4.
const ScreenRoom kLaptop{QRect(0, 20, 1366, 748), QMargins(4, 24, 4, 4)};

struct FitCase {
  const char* what;
  QRect client;
  QSize minimum;
  QRect fit;
};

// The client area may take x 4..1361 and y 44..763: 1358 × 720 from (4, 44).
const FitCase kCases[] = {
    {"fits: stays", QRect(100, 100, 400, 300), QSize(0, 0), QRect(100, 100, 400, 300)},
    {"title bar under the panel: moved down", QRect(100, 30, 400, 300), QSize(0, 0),
     QRect(100, 44, 400, 300)},
    {"lower edge below the screen: moved up", QRect(100, 500, 400, 300), QSize(0, 0),
     QRect(100, 464, 400, 300)},
    {"right edge off the screen: moved left", QRect(1200, 100, 400, 300), QSize(0, 0),
     QRect(962, 100, 400, 300)},
    {"the preview's 984 × 762: shrunk to the room's height", QRect(191, 3, 984, 762),
     QSize(200, 300), QRect(191, 44, 984, 720)},
    {"wider and higher than the room", QRect(-50, -50, 1500, 900), QSize(0, 0),
     QRect(4, 44, 1358, 720)},
    {"needs more than the room: its top left corner in it", QRect(300, 300, 900, 900),
     QSize(900, 800), QRect(300, 44, 900, 800)},
};

TEST(FitWithin, MovesInAndShrinksToTheRoom) {
  for (const FitCase& c : kCases) {
    SCOPED_TRACE(c.what);
    const QRect fit = FitWithin(c.client, c.minimum, kLaptop);
    EXPECT_EQ(fit, c.fit);
    if (fit.width() >= c.minimum.width() && c.minimum.height() <= 720) {
      EXPECT_TRUE(kLaptop.available.contains(fit.marginsAdded(kLaptop.frame)));
    }
  }
}

// A dialog of fixed contents with a least size, shown as the program
// shows its dialogs.
struct Dialog : QDialog {
  Dialog() {
    auto* col = new QVBoxLayout(this);
    auto* l = new QLabel(QStringLiteral("内容"), this);
    l->setMinimumSize(300, 200);
    col->addWidget(l);
  }
};

TEST(WindowsOnScreen, ADialogOpensWithinTheRoomAndIsCentredAgainNextTime) {
  WindowsOnScreen placement(nullptr, [](const QWidget&) { return kLaptop; });
  qApp->installEventFilter(&placement);
  Dialog d;
  d.resize(900, 1000);
  QRect shown;
  QTimer::singleShot(0, [&] {
    shown = d.geometry();
    d.accept();
  });
  d.exec();
  EXPECT_EQ(shown.height(), 720);
  EXPECT_EQ(shown.width(), 900);
  EXPECT_TRUE(kLaptop.available.contains(shown.marginsAdded(kLaptop.frame))) << shown.y();
  // Placed by the program, not by the user: Qt centres it again when it
  // is shown again.
  EXPECT_FALSE(d.testAttribute(Qt::WA_Moved));
}

TEST(WindowsOnScreen, PlacedAgainWhenTheFrameIsKnownThenLeftWhereTheUserPutsIt) {
  // Shown with an estimated frame; the window manager then frames it with
  // a higher title bar.
  ScreenRoom room = kLaptop;
  WindowsOnScreen placement(nullptr, [&room](const QWidget&) { return room; });
  qApp->installEventFilter(&placement);
  Dialog d;
  d.setGeometry(100, 30, 600, 760);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  EXPECT_EQ(d.geometry(), QRect(100, 44, 600, 720));
  room.frame = QMargins(1, 30, 1, 1);
  QMoveEvent framed(d.pos(), d.pos());
  QCoreApplication::sendEvent(&d, &framed);
  EXPECT_EQ(d.geometry(), QRect(100, 50, 600, 717));
  // The user drags it half off the screen: it stays there.
  d.setGeometry(900, 400, 600, 717);
  EXPECT_EQ(d.geometry(), QRect(900, 400, 600, 717));
}

TEST(WindowsOnScreen, ADialogShownAgainIsPlacedWithTheFrameItWasGivenBefore) {
  // The window manager frames the dialog anew at each showing and tells
  // its frame only then: until it has, the frame is estimated from the
  // maximized main window's (its title bar, a border of 1 around).
  bool framed = false;
  WindowsOnScreen placement(nullptr, [&framed](const QWidget&) {
    return framed ? kLaptop : ScreenRoom{kLaptop.available, QMargins(1, 24, 1, 1), true};
  });
  qApp->installEventFilter(&placement);
  Dialog d;
  for (int showing = 1; showing <= 3; ++showing) {
    SCOPED_TRACE(showing);
    // Taller than the screen each time it is shown (it grew since, or it
    // sizes itself to the screen).
    d.resize(900, 1000);
    QRect shown, afterFraming;
    QTimer::singleShot(0, [&] {
      shown = d.geometry();
      // Framed where it stands: the window manager moves it not, and
      // activates it.
      framed = true;
      QEvent activated(QEvent::WindowActivate);
      QCoreApplication::sendEvent(&d, &activated);
      afterFraming = d.geometry();
      d.accept();
    });
    d.exec();
    framed = false;
    // 748 − 24 − 4 = 720 high from y = 20 + 24 = 44: the frame whole.
    EXPECT_EQ(afterFraming.y(), 44);
    EXPECT_EQ(afterFraming.size(), QSize(900, 720));
    // Shown again, it is placed at once with the frame it had: the
    // estimate's thinner border would put the frame's bottom below the
    // screen until the window manager framed it.
    if (showing > 1) {
      EXPECT_EQ(shown, afterFraming);
      EXPECT_TRUE(kLaptop.available.contains(shown.marginsAdded(kLaptop.frame)))
          << shown.y() << " " << shown.height();
    }
  }
}

TEST(WindowsOnScreen, MenusAndMaximizedWindowsAreLeftAlone) {
  WindowsOnScreen placement(nullptr, [](const QWidget&) { return kLaptop; });
  qApp->installEventFilter(&placement);
  QWidget popup(nullptr, Qt::Popup);
  popup.setGeometry(1300, 700, 200, 200);
  popup.show();
  EXPECT_EQ(popup.geometry(), QRect(1300, 700, 200, 200));
  popup.hide();
  QWidget window;
  window.setGeometry(0, 0, 2000, 1000);
  window.setWindowState(Qt::WindowMaximized);
  EXPECT_FALSE(PlaceWithin(window, kLaptop));
}

}  // namespace
}  // namespace vk::platform
