// The program's windows on a laptop's screen: 1366 × 768 with a panel
// across its top 20 pixels, under a window manager whose title bar is 24
// pixels high. The report preview opens whole, its page's scroll bars on
// the screen, and so does every dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLayout>
#include <QMoveEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <string>

#include "platform/on_screen.h"
#include "reports/ohoukokusho.h"
#include "reports/report_set.h"
#include "support/qt/user_session.h"

namespace vk::test {
namespace {

const platform::ScreenRoom kLaptop{QRect(0, 20, 1366, 748), QMargins(4, 24, 4, 4)};

// Where `w` is on the screen.
QRect OnScreen(const QWidget& w) { return {w.mapToGlobal(QPoint(0, 0)), w.size()}; }

// Whether `w` is shown whole: on the screen's room and inside its window
// and every widget around it.
void ExpectWhole(const QWidget& w) {
  SCOPED_TRACE(w.objectName().toStdString());
  EXPECT_TRUE(w.isVisible());
  const QRect r = OnScreen(w);
  EXPECT_TRUE(kLaptop.available.contains(r));
  for (const QWidget* p = w.parentWidget(); p; p = p->parentWidget())
    EXPECT_TRUE(OnScreen(*p).contains(r)) << "cut by " << p->objectName().toStdString();
}

class WindowFit : public ::testing::Test {
 protected:
  UserSession s;
  // Installed once the main window is up: the room stands for every
  // window shown from here on.
  platform::WindowsOnScreen placement{nullptr, [](const QWidget&) { return kLaptop; }};
  void SetUp() override { qApp->installEventFilter(&placement); }
};

TEST_F(WindowFit, ThePreviewOpensWholeWithItsPageScrollBars) {
  bool shown = false;
  s.WhenDialog("TOhoukokushoDlg", [&](QWidget& w) {
    shown = true;
    auto& preview = static_cast<TOhoukokushoDlg&>(w);
    const QRect frame = preview.geometry().marginsAdded(kLaptop.frame);
    EXPECT_TRUE(kLaptop.available.contains(frame))
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    // Its 984 × 762 shrinks to the room's 748 − 24 − 4 = 720 in height and
    // keeps its width.
    EXPECT_EQ(preview.size(), QSize(984, 720));
    // The page, as wide as the page view, is taller than it: it scrolls,
    // its scroll bar and its down arrow on the screen.
    QScrollArea* page = preview.Sheets[vk::reports::TabHoukoku];
    QScrollBar* bar = page->verticalScrollBar();
    ExpectWhole(*bar);
    EXPECT_GT(bar->maximum(), 0);
    const int before = bar->value();
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 3));
    EXPECT_GT(bar->value(), before) << "the down arrow";
    // The panel whole, down to 閉じる and the page buttons.
    for (QWidget* b : {static_cast<QWidget*>(preview.OKBtn), static_cast<QWidget*>(preview.Bnext)})
      ExpectWhole(*b);
    // The outer scroll box need not scroll: the window holds its panel.
    EXPECT_FALSE(preview.ScrollBox1->verticalScrollBar()->isVisible());
    UserSession::PressIn(w, "OKBtn");
  });
  s.Command(s.Form().ReportItems[vk::reports::TabHoukoku]);
  ASSERT_TRUE(s.AllDialogsAnswered());
  EXPECT_TRUE(shown);
}

TEST_F(WindowFit, EveryDialogOpensWithinTheScreen) {
  const QList<QDialog*> dialogs = s.Form().findChildren<QDialog*>();
  ASSERT_GE(dialogs.size(), 15);
  for (QDialog* d : dialogs) {
    SCOPED_TRACE(d->objectName().toStdString());
    d->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
    const QRect frame = d->geometry().marginsAdded(kLaptop.frame);
    EXPECT_TRUE(kLaptop.available.contains(frame))
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    // Its controls whole: never smaller than its layout needs.
    if (d->layout()) {
      EXPECT_GE(d->width(), d->layout()->minimumSize().width());
      EXPECT_GE(d->height(), d->layout()->minimumSize().height());
    }
    d->hide();
  }
}

// Under a window manager that frames a window anew each time it is shown
// and tells its frame only once it has framed it: the same screen, a
// maximized main window framed by its 24-pixel title bar alone (from which
// a dialog not yet framed is estimated to take a border of 1 around it),
// and a dialog's real frame with a 4-pixel handle below its border, as
// openbox draws it.
constexpr QMargins kEstimated(1, 24, 1, 1);
constexpr QMargins kDialogFrame(1, 24, 1, 5);

TEST(WindowFitFramed, OverviewOpenedAgainAndAgainLiesWithinTheScreen) {
  UserSession s;
  bool framed = false;
  platform::WindowsOnScreen placement{nullptr, [&framed](const QWidget&) {
    return framed ? platform::ScreenRoom{kLaptop.available, kDialogFrame}
                  : platform::ScreenRoom{kLaptop.available, kEstimated, true};
  }};
  qApp->installEventFilter(&placement);
  for (int opening = 1; opening <= 10; ++opening) {
    SCOPED_TRACE(opening);
    bool shown = false;
    s.WhenDialog("gaiyouDlg", [&](QWidget& w) {
      shown = true;
      const auto within = [&](const char* when) {
        const QRect frame = w.geometry().marginsAdded(kDialogFrame);
        EXPECT_TRUE(kLaptop.available.contains(frame))
            << when << ": " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
            << frame.height();
      };
      // Shown again, it reaches the screen where the frame it had before
      // lies whole: placing it again once the window manager has framed it
      // would race with the window manager's own placing.
      if (opening > 1) within("as shown");
      // The window manager frames it: it says so by moving the window.
      framed = true;
      QMoveEvent moved(w.pos(), w.pos());
      QCoreApplication::sendEvent(&w, &moved);
      within("framed");
      UserSession::PressIn(w, "OKBtn");
    });
    s.Press("Bgaiyou");
    ASSERT_TRUE(s.AllDialogsAnswered());
    EXPECT_TRUE(shown);
    // Hidden, it is no longer framed.
    framed = false;
  }
}

}  // namespace
}  // namespace vk::test
