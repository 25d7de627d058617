// The main window's button and menu item for each of these dialogs.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "main/file_commands.h"
#include "main/vorkelan_form.h"
#include "model/datafile.h"
#include "model/text.h"
#include "model/document.h"
#include "platform/instance_lock.h"
#include "settings/kaberyou.h"
#include "settings/kabetsuika.h"
#include "settings/shuukei.h"
#include "support/recording_ui.h"

namespace {

class MainHooks : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  // Members are initialized in declaration order, so the lock is built only after dir exists and
  // can give it its path.
  vk::platform::InstanceLock lock{dir.path().toStdString(), "Vorkelan2025"};
  vk::test::RecordingUi ui;
  // Declared after ui and lock because its constructor is handed both, so they must already be
  // built.
  std::unique_ptr<TvorkelanForm> form =
      std::make_unique<TvorkelanForm>(ui, lock, QStringList{"vorkelan"});

  // Runs `open`, which shows a modal dialog; `check` sees the dialog on
  // screen, then the dialog is closed.
  QWidget* WhileShown(const std::function<void()>& open,
                      const std::function<void(QWidget*)>& check) {
    QWidget* seen = nullptr;
    // A zero-delay timer fires only once an event loop runs, which is the modal dialog's own loop
    // started inside open(), so check sees the dialog while it is on screen.
    QTimer::singleShot(0, [&] {
      seen = QApplication::activeModalWidget();
      if (seen) {
        check(seen);
        // Queued, so reject runs after check has returned and the timer callback has ended; that
        // closes the dialog and lets open() return.
        QMetaObject::invokeMethod(seen, "reject", Qt::QueuedConnection);
      }
    });
    open();
    // Stays null when no modal widget was active as the timer fired, so a caller comparing it with
    // a dialog then fails.
    return seen;
  }
};

TEST_F(MainHooks, WallQuantityOpensOnThePlanShown) {
  // The tab the dialog opens on is expected to follow this mode: mode 2 gives tab index 2.
  form->Doc()->view.PlanMode = 2;
  int tab = -1;
  QWidget* shown =
      WhileShown([&] { QTest::mouseClick(form->Bkaberyou, Qt::LeftButton); },
                 [&](QWidget*) { tab = form->kaberyouDlg->PageControl1->currentIndex(); });
  EXPECT_EQ(shown, form->kaberyouDlg);
  EXPECT_EQ(tab, 2);
  EXPECT_EQ(form->Bkaberyou->text(), QStringLiteral("設定・詳細確認"));
}

TEST_F(MainHooks, OpeningADataFileRefillsTheElementLists) {
  auto other = vk::NewDocument();
  // Facing row No.3 is renamed in a different document, so the item "K1 木ずり改" can only come from
  // the file read into the form, shown as symbol then name.
  vk::CopyText(other->tables.MenzaiTable[2].name, vk::MenzaiNameLen, u"木ずり改");
  const QString path = dir.filePath(QStringLiteral("house.tyc"));
  ASSERT_TRUE(vk::SaveDataFileToPath(*other, path.toStdString(), ui, false));
  ASSERT_TRUE(form->Files().ReadFile(path));
  // The wall palette's lists and the wall edit dialog's.
  for (const char* dialog : {"DkabeDlg", "DkabeChangeDlg"}) {
    SCOPED_TRACE(dialog);
    QWidget* w = form->findChild<QWidget*>(QString::fromLatin1(dialog));
    ASSERT_NE(w, nullptr);
    auto* m1 = w->findChild<QComboBox*>(QStringLiteral("Cmenzai1"));
    auto* tsuchi = w->findChild<QComboBox*>(QStringLiteral("Ctsuchi"));
    ASSERT_TRUE(m1 && tsuchi);
    ASSERT_EQ(m1->count(), 45);
    EXPECT_EQ(m1->itemText(2), QStringLiteral("K1 木ずり改"));
    EXPECT_EQ(tsuchi->count(), 6);
  }
}

TEST_F(MainHooks, TableEditorAndCostSummaryOpenFromTheirControls) {
  EXPECT_EQ(
      WhileShown([&] { QTest::mouseClick(form->Bkabetsuika, Qt::LeftButton); }, [](QWidget*) {}),
      form->DkabetsuikaDlg);
  EXPECT_EQ(form->Bkabetsuika->text(), QStringLiteral("耐力要素編集"));
  // Mode 1 is expected to put the plan name 改修案１ into the summary dialog's caption.
  form->Doc()->view.PlanMode = 1;
  QString caption;
  EXPECT_EQ(
      WhileShown([&] { form->N3->trigger(); }, [&](QWidget* w) { caption = w->windowTitle(); }),
      form->ShuukeiDlg);
  EXPECT_EQ(caption, QStringLiteral("概算集計（改修案１）"));
  EXPECT_EQ(form->N3->text(), QStringLiteral("概算(&G)"));
}

}  // namespace
