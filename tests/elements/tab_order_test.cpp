// Tab through every element dialog and palette as a keyboard user does:
// each group from its top to its bottom, then the group beside it, a radio
// group entered at its choice, and Shift+Tab the same way back.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "elements/hashira.h"
#include "elements/kabe_change_dlg.h"
#include "elements/kabe_palette.h"
#include "elements/kiso.h"
#include "elements/moji.h"
#include "elements/sen.h"
#include "elements/yagiri.h"
#include "elements/yuka_dialogs.h"
#include "elements/yukashiyou.h"
#include "support/house.h"
#include "support/qt/tab_round.h"
#include "support/recording_ui.h"

namespace vk {
namespace {

using test::StopNames;

// The round from the first stop, checked; the names of its stops.
std::vector<std::string> ExpectTabInReadingOrder(QWidget& window) {
  SCOPED_TRACE(window.objectName().toStdString());
  return StopNames(test::ExpectTabInReadingOrder(window));
}

// The stops of `round` that are among `names`, in the round's order.
std::vector<std::string> Among(const std::vector<std::string>& round,
                               std::initializer_list<const char*> names) {
  std::vector<std::string> out;
  for (const std::string& stop : round)
    if (std::find(names.begin(), names.end(), stop) != names.end()) out.push_back(stop);
  return out;
}

// Runs `check` once the dialog a modal showing opens is up, then closes it.
void WhileShown(QDialog& dialog, std::function<void()> check, std::function<void()> show) {
  QTimer::singleShot(0, [&dialog, check] {
    check();
    dialog.reject();
  });
  show();
}

struct TabOrder : ::testing::Test {
  std::unique_ptr<Document> doc = test::MakeDocument();
  Document& d = *doc;
  test::RecordingUi ui;
};

TEST_F(TabOrder, WallEditDialogGoesDownEachGroupThenToTheNext) {
  KabeInputSettings clip;
  TDkabeChangeDlg dlg{d, ui, clip, nullptr};
  KabeEditBlock b;
  b.attrs.opening = 1;            // 窓: the fitting controls are enabled
  b.attrs.deterioration = 2 + 16;  // 軸組 なし, 左上面材 部分
  b.length = 2.0;
  for (int plan : {0, 1}) {
    SCOPED_TRACE(plan);
    d.view.PlanMode = plan;  // a retrofit plan shows 改修案入力時の両端柱
    std::vector<std::string> round;
    WhileShown(dlg, [&] { round = ExpectTabInReadingOrder(dlg); }, [&] { dlg.Edit(b); });
    // Each facing from its list down to its deterioration (entered at
    // 部分 on the left, なし on the right), then the deterioration groups
    // below.
    EXPECT_EQ(Among(round, {"Cmenzai1", "Cludoubuchi", "Elutakasa", "Rlmen1", "Cmenzai2",
                            "Crddoubuchi", "Erdtakasa", "Rrmen0", "Rnashi", "Rshin0"}),
              (std::vector<std::string>{"Cmenzai1", "Cludoubuchi", "Elutakasa", "Rlmen1",
                                        "Cmenzai2", "Crddoubuchi", "Erdtakasa", "Rrmen0",
                                        "Rnashi", "Rshin0"}));
  }
}

TEST_F(TabOrder, AreaEditDialogAndLoadPickers) {
  TDsekisaiDlg live;
  TDtsuikaDlg added;
  TDyukachangeDlg edit{d, live, added, nullptr};
  YukaEditBlock b;
  WhileShown(edit, [&] { ExpectTabInReadingOrder(edit); }, [&] { edit.Edit(b); });
  for (YukaLoadPicker* picker : {static_cast<YukaLoadPicker*>(&live), static_cast<YukaLoadPicker*>(&added)}) {
    QLineEdit target;
    WhileShown(*picker, [&] { ExpectTabInReadingOrder(*picker); },
               [&] { picker->Pick(&target); });
  }
}

TEST_F(TabOrder, ColumnEditDialog) {
  ThashiraChangeDlg dlg(d, nullptr);
  HashiraEditBlock b;
  WhileShown(dlg, [&] { ExpectTabInReadingOrder(dlg); }, [&] { dlg.Edit(b); });
}

TEST_F(TabOrder, TextChooserAndFreeLineOffsets) {
  TDmojiChangeDlg chooser(nullptr);
  WhileShown(chooser, [&] { ExpectTabInReadingOrder(chooser); },
             [&] { chooser.exec(); });
  TDsenoffDlg offsets(d, nullptr);
  WhileShown(offsets, [&] { ExpectTabInReadingOrder(offsets); },
             [&] { offsets.exec(); });
}

TEST_F(TabOrder, ElementPalettes) {
  TDsekisaiDlg live;
  TDtsuikaDlg added;
  TDhashiraDlg hashira(d, nullptr);
  TDkabeDlg kabe(d, nullptr);
  TDmojiDlg moji(d, ui, nullptr);
  TDkisoDlg kiso(d, nullptr);
  TDsenDlg sen(d, nullptr);
  TDyukaDlg yuka(d, live, added, nullptr);
  TDyukashiyouDlg yukashiyou(d, nullptr);
  TDyagiriDlg yagiri(d, nullptr);
  for (ElementPalette* p : std::initializer_list<ElementPalette*>{
           &hashira, &kabe, &moji, &kiso, &sen, &yuka, &yukashiyou, &yagiri}) {
    p->ShownForMode();
    p->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p));
    ExpectTabInReadingOrder(*p);
    p->hide();
  }
  // The wall palette's wide form.
  kabe.ShownForMode();
  kabe.show();
  kabe.Bdisp->click();
  ExpectTabInReadingOrder(kabe);
}

}  // namespace
}  // namespace vk
