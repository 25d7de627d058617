// A list made to show its entries whole, on its own: its open list keeps to
// the screen at the screen's right edge, and its closed box's tip follows
// the entry shown, the box's size, a refill made with its signals blocked
// and a hint its form gives it later.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <memory>

#include "platform/whole_lists.h"
#include "support/qt/app_style.h"

namespace vk::platform {
namespace {

const QString kLong = QString::fromUtf8("SB　ｼｰｼﾞﾝｸﾞﾎﾞｰﾄﾞ外100中200SN40");
const QString kShort = QString::fromUtf8("無し");

// A window holding one narrow list with a short and a long entry.
struct OneList {
  std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
  QComboBox* list = new QComboBox(window.get());
  explicit OneList(int width = 90) {
    auto* row = new QHBoxLayout(window.get());
    row->setContentsMargins(0, 0, 0, 0);
    list->addItems({kShort, kLong});
    list->setFixedWidth(width);
    row->addWidget(list);
    ShowEntriesWhole(*list);
  }
  bool Cut() const {
    return QFontMetrics(list->font()).horizontalAdvance(list->currentText()) >
           list->width() / 2;  // far more than the box: no doubt about it
  }
};

// The tip a user who points at the list is shown.
QString TipShown(QComboBox& list) {
  QHelpEvent help(QEvent::ToolTip, QPoint(4, 4), list.mapToGlobal(QPoint(4, 4)));
  QApplication::sendEvent(&list, &help);
  return list.toolTip();
}

TEST(AWholeList, OpensAtTheScreensRightEdgeAsWideAsItsEntriesAndOnTheScreen) {
  for (const char* style : {"Fusion", "Windows"}) {
    SCOPED_TRACE(style);
    const test::AppStyle use(style);
    ASSERT_TRUE(test::AppStyle::Is(style));
    OneList l;
    const QRect screen = l.window->screen()->availableGeometry();
    l.window->show();
    l.window->move(screen.right() - l.window->width() + 1, screen.top() + 40);
    QApplication::processEvents();
    l.list->showPopup();
    QAbstractItemView* view = l.list->view();
    QWidget* popup = view->window();
    ASSERT_TRUE(popup->isVisible());
    EXPECT_GE(view->viewport()->width(), QFontMetrics(view->font()).horizontalAdvance(kLong));
    EXPECT_TRUE(screen.contains(popup->frameGeometry()))
        << popup->frameGeometry().left() << ".." << popup->frameGeometry().right() << " of "
        << screen.left() << ".." << screen.right();
    l.list->hidePopup();
  }
}

TEST(AWholeList, TipsItsCutEntryWholeAndFollowsEveryChange) {
  OneList l;
  l.window->show();
  QApplication::processEvents();
  EXPECT_EQ(TipShown(*l.list), QString());  // the short entry is shown whole
  l.list->setCurrentIndex(1);
  ASSERT_TRUE(l.Cut());
  EXPECT_EQ(l.list->toolTip(), kLong);

  // As wide as its text: no tip.
  l.list->setFixedWidth(l.list->sizeHint().width() + 40);
  QApplication::processEvents();
  EXPECT_EQ(l.list->toolTip(), QString());
  l.list->setFixedWidth(90);
  QApplication::processEvents();
  EXPECT_EQ(l.list->toolTip(), kLong);

  // A hint the form gives it is kept while the entry is whole.
  const QString hint = QString::fromUtf8("面材を選びます。");
  l.list->setToolTip(hint);
  EXPECT_EQ(l.list->toolTip(), kLong);
  l.list->setCurrentIndex(0);
  EXPECT_EQ(l.list->toolTip(), hint);

  // Refilled and set with its signals blocked: the tip the user is shown
  // is the entry's.
  {
    const QSignalBlocker block(l.list);
    l.list->clear();
    l.list->addItems({kShort, kLong + QString::fromUtf8("改")});
    l.list->setCurrentIndex(1);
  }
  EXPECT_EQ(TipShown(*l.list), kLong + QString::fromUtf8("改"));
  {
    const QSignalBlocker block(l.list);
    l.list->setCurrentIndex(0);
  }
  EXPECT_EQ(TipShown(*l.list), hint);
}

}  // namespace
}  // namespace vk::platform
