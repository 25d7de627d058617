// Tab in reading order in every dialog of the program: each group from its
// top to its bottom, then the group beside it; a radio group entered at
// its choice; Shift+Tab the same way back.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QTest>

#include <string>

#include "support/qt/tab_round.h"
#include "support/qt/user_session.h"

namespace vk::test {
namespace {

TEST(DialogTabOrder, EveryDialogOfTheProgramReadsInOrder) {
  UserSession s;
  int rounds = 0;
  for (QDialog* d : s.Form().findChildren<QDialog*>()) {
    SCOPED_TRACE(d->objectName().toStdString());
    d->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
    if (!ExpectTabInReadingOrder(*d).empty()) ++rounds;
    d->hide();
  }
  EXPECT_GE(rounds, 15);
}

}  // namespace
}  // namespace vk::test
