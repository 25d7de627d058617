// The report menu: fourteen items in their order, the two optional ones
// following the report options, and an item opening the preview window
// modally on its report.
#include "reports/report_menu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <vector>

#include "main/vorkelan_form.h"
#include "model/document.h"
#include "platform/instance_lock.h"
#include "reports/ohoukokusho.h"
#include "support/recording_ui.h"

namespace vk::reports {
namespace {

TEST(ReportMenu, FourteenItemsInOrder) {
  QMenuBar bar;
  std::vector<int> opened;
  QMenu* menu = nullptr;
  // The callback receives the index of the triggered item, and the menu comes back through the
  // last argument.
  const ReportMenuItems items = AddReportMenu(
      &bar, nullptr, [&](int k) { opened.push_back(k); }, &menu);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->title().toStdString(), "報告書・印刷(&R)");
  const char* const want[][2] = {
      {"CutItem", "報告書(&R)"},    {"CopyItem", "プランニングシート(&P)"},
      {"PasteItem", "基礎(&K)"},    {"H1", "必要耐力(&H)"},
      {"U1", "壁耐力剛性(&U)"},     {"W1", "重心(&W)"},
      {"S1", "剛心(&S)"},           {"N2", "柱引抜力(&N)"},
      {"J1", "柱引抜力軸組図(&J)"}, {"F1", "床耐力(&F)"},
      {"Y1", "床耐力検定(&Y)"},     {"T1", "上部構造評点(&T)"},
      {"E1", "壁量計算(&E)"},       {"B1", "検証法表紙(&I)"},
  };
  // The menu holds exactly the fourteen items, and item k must also be action k of the menu, so
  // the returned list and the visible order agree.
  ASSERT_EQ(menu->actions().size(), 14);
  for (int k = 0; k < 14; ++k) {
    EXPECT_EQ(items[k]->objectName().toStdString(), want[k][0]);
    EXPECT_EQ(items[k]->text().toStdString(), want[k][1]);
    EXPECT_EQ(menu->actions()[k], items[k]);
    items[k]->trigger();
  }
  // Triggering items 0 to 13 in turn must report 0 to 13 in that order; for example 必要耐力 gives 3.
  std::vector<int> all(14);
  for (int k = 0; k < 14; ++k) all[k] = k;
  EXPECT_EQ(opened, all);

  // Each optional item follows its own report option; after only 壁量 is cleared, the 検証法 item is
  // still expected to be visible.
  auto doc = NewDocument();
  doc->settings.OptionKaberyou = 0;
  UpdateReportMenu(items, *doc);
  EXPECT_FALSE(items[TabKaberyou]->isVisible());
  EXPECT_TRUE(items[TabKenshou]->isVisible());
  doc->settings.OptionKaberyou = 1;
  doc->settings.OptionKenshouhou = 0;
  UpdateReportMenu(items, *doc);
  EXPECT_TRUE(items[TabKaberyou]->isVisible());
  EXPECT_FALSE(items[TabKenshou]->isVisible());
}

TEST(ReportMenu, MainWindowItemOpensThePreviewModallyOnItsReport) {
  QTemporaryDir dir;
  platform::InstanceLock lock(dir.path().toStdString(), "Vorkelan2025");
  vk::test::RecordingUi ui;
  TvorkelanForm form(ui, lock, {"vorkelan"});
  ASSERT_TRUE(form.Started());
  ASSERT_NE(form.OhoukokushoDlg, nullptr);
  int shownTab = -1;
  bool modal = false;
  // The trigger below blocks while the modal dialog runs its own event loop, so this zero-delay
  // timer fires inside that loop, records the dialog's tab and accepts it so the trigger returns;
  // with no modal dialog, `modal` stays false and the test fails.
  QTimer::singleShot(0, [&] {
    auto* dlg = qobject_cast<TOhoukokushoDlg*>(QApplication::activeModalWidget());
    if (!dlg) return;
    modal = true;
    shownTab = dlg->PageControl1->currentIndex();
    dlg->accept();
  });
  form.ReportItems[TabJushin]->trigger();
  EXPECT_TRUE(modal);
  EXPECT_EQ(shownTab, TabJushin);
  // Accepting closes the dialog, so it is hidden again afterwards.
  EXPECT_FALSE(form.OhoukokushoDlg->isVisible());
}

}  // namespace
}  // namespace vk::reports
