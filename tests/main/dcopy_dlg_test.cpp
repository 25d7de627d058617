// The bulk-edit dialog driven by its controls, with the undo behaviour of
// each command and the 戻る / 進む buttons that follow the ring.
#include "main/dcopy_dlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

#include "main/undo_buttons.h"
#include "model/undo.h"
#include "support/house.h"
#include "support/qt/tab_round.h"
#include "support/recording_ui.h"

namespace vk::test {
namespace {

class Dcopy : public ::testing::Test {
 protected:
  void SetUp() override {
    d = NewDocument();
    // 現況: two walls on 1F and a column on 2F; 改修案１: three walls with
    // facings on 1F, one on 2F; 改修案２: one wall on 3F.
    for (int i = 0; i < 2; ++i) AddKabe(*d, 0, 0, 2 + i, 3, 6, 3);
    AddHashira(*d, 0, 1, 4, 4);
    for (int i = 0; i < 3; ++i) AddKabe(*d, 1, 0, 2, 2 + i, 6, 2 + i).facingRowA = 3 + i;
    AddKabe(*d, 1, 1, 2, 2, 2, 5);
    AddKabe(*d, 2, 2, 9, 9, 9, 12);
    Model& m = d->model;
    m.TopStorey[0] = 1, m.TopStorey[1] = 2, m.TopStorey[2] = 0;
    m.Omosa[0] = 0, m.Omosa[1] = 2, m.Omosa[2] = 1;
    m.Kaidaka[1][0] = 3.3;
    m.PlanMenseki[4][1] = 123.0;
    d->view.DataModified = 0;
  }

  // Shows the dialog on the document as the main window does, without
  // entering a modal loop.
  void Show() {
    dlg.SetDocument(d.get());
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  }
  void Click(QAbstractButton* b) {
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
  }
  int Walls(int plan, int storey) const { return d->model.Kabe.count[plan][storey]; }

  std::unique_ptr<Document> d;
  RecordingUi ui;
  TDcopyDlg dlg{ui};
};

TEST_F(Dcopy, TabEntersEachGroupAtTheChoiceTheShowingMade) {
  // The user chose 入替 with the mouse at the last showing; this showing
  // puts コピー back, and Tab must enter the method group there.
  Show();
  QTest::mouseClick(dlg.Rmp, Qt::LeftButton);
  ASSERT_TRUE(dlg.Rmp->isChecked());
  dlg.reject();
  d->view.PlanMode = 1;
  Show();
  dlg.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
  ASSERT_TRUE(dlg.Rmc->isChecked());
  // Where the keyboard starts, Space changes nothing either.
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_NE(QApplication::focusWidget(), dlg.Rmp);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_TRUE(dlg.Rmc->isChecked());
  const std::vector<std::string> stops = StopNames(TabRound(dlg, dlg.CancelBtn));
  const auto has = [&stops](const char* n) {
    return std::find(stops.begin(), stops.end(), n) != stops.end();
  };
  EXPECT_TRUE(has("Rmc")) << ::testing::PrintToString(stops);
  EXPECT_FALSE(has("Rmp"));
  // 編集先 is the plan shown, 編集元 the default other plan.
  EXPECT_TRUE(has("Rd1"));
  EXPECT_TRUE(has(dlg.Rs0->isChecked() ? "Rs0" : "Rs2"));
  EXPECT_TRUE(dlg.Rmc->isChecked());
}

TEST_F(Dcopy, ControlsCarryTheirCaptions) {
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("データの一括編集（先に診断対象を指示します）"));
  EXPECT_EQ(dlg.Rmc->text(), QStringLiteral("コピー　（ ←  ）"));
  EXPECT_EQ(dlg.Rmp->text(), QStringLiteral("入替　（←→）"));
  EXPECT_EQ(dlg.Ck3->text(), QStringLiteral("3階"));
  EXPECT_EQ(dlg.CheckBox1->text(), QStringLiteral("階数・重さ・面積も編集する"));
  EXPECT_EQ(dlg.Bdelete->text(), QStringLiteral("データ削除"));
  EXPECT_EQ(dlg.Byousodelete->text(), QStringLiteral("壁耐力要素削除"));
  EXPECT_TRUE(dlg.OKBtn->isDefault());
  for (QCheckBox* c : {dlg.Ck1, dlg.Ck2, dlg.Ck3, dlg.CheckBox1}) EXPECT_TRUE(c->isChecked());
  EXPECT_NE(dlg.findChild<QRadioButton*>(QStringLiteral("Rs2")), nullptr);
}

TEST_F(Dcopy, ShowingTakesThePlanShownAsDestination) {
  struct Case {
    int shown, source;
  } cases[] = {{0, 1}, {1, 0}, {2, 0}};
  for (const Case& c : cases) {
    d->view.PlanMode = c.shown;
    dlg.Rmp->setChecked(true);
    Show();
    QRadioButton* dest[3] = {dlg.Rd0, dlg.Rd1, dlg.Rd2};
    QRadioButton* src[3] = {dlg.Rs0, dlg.Rs1, dlg.Rs2};
    for (int p = 0; p < 3; ++p) {
      EXPECT_EQ(dest[p]->isEnabled(), p == c.shown);
      EXPECT_EQ(dest[p]->isChecked(), p == c.shown);
      EXPECT_EQ(src[p]->isEnabled(), p != c.shown);
      EXPECT_EQ(src[p]->isChecked(), p == c.source);
    }
    EXPECT_TRUE(dlg.Rmc->isChecked());
    dlg.reject();
  }
}

TEST_F(Dcopy, CopyOfCheckedStoreysWithPlanDataTakesOneUndoStep) {
  Show();  // 現況 shown: 改修案１ into 現況
  dlg.Ck2->setChecked(false);
  dlg.Ck3->setChecked(false);
  Click(dlg.OKBtn);
  EXPECT_EQ(Walls(0, 0), 3);
  EXPECT_EQ(d->model.Kabe.rec[0][0][2].facingRowA, 5);
  EXPECT_EQ(d->model.Hashira.count[0][1], 1);  // 2F not checked
  EXPECT_EQ(Walls(0, 1), 0);
  // The plan data of the whole plan, whatever the storeys.
  EXPECT_EQ(d->model.TopStorey[0], 2);
  EXPECT_EQ(d->model.Omosa[0], 2);
  EXPECT_DOUBLE_EQ(d->model.Kaidaka[0][0], 3.3);
  EXPECT_DOUBLE_EQ(d->model.PlanMenseki[4][0], 123.0);
  EXPECT_EQ(d->view.DataModified, 1);
  ASSERT_TRUE(dlg.LastOutcome().changed);
  ASSERT_TRUE(dlg.LastOutcome().colors.has_value());
  EXPECT_EQ((*dlg.LastOutcome().colors)[0], (*dlg.LastOutcome().colors)[1]);
  // One step back undoes all the copy did: the elements and the plan data.
  ASSERT_TRUE(CanUndoBack(*d));
  ASSERT_TRUE(UndoBack(*d));
  EXPECT_EQ(Walls(0, 0), 2);
  EXPECT_EQ(d->model.Kabe.rec[0][0][1].x1, 3);
  EXPECT_EQ(d->model.TopStorey[0], 1);
  EXPECT_EQ(d->model.Omosa[0], 0);
  EXPECT_DOUBLE_EQ(d->model.Kaidaka[0][0], 3.0);
  EXPECT_DOUBLE_EQ(d->model.PlanMenseki[4][0], 0.0);
  EXPECT_FALSE(CanUndoBack(*d));
  // 進む: both as after the copy.
  ASSERT_TRUE(UndoForward(*d));
  EXPECT_EQ(Walls(0, 0), 3);
  EXPECT_EQ(d->model.TopStorey[0], 2);
  EXPECT_EQ(d->model.Omosa[0], 2);
  EXPECT_DOUBLE_EQ(d->model.Kaidaka[0][0], 3.3);
  EXPECT_DOUBLE_EQ(d->model.PlanMenseki[4][0], 123.0);
}

TEST_F(Dcopy, CopyWithoutPlanDataOrStoreysStillTakesAStep) {
  d->view.PlanMode = 2;
  Show();
  dlg.Rs1->setChecked(true);
  for (QCheckBox* c : {dlg.Ck1, dlg.Ck2, dlg.Ck3, dlg.CheckBox1}) c->setChecked(false);
  Click(dlg.OKBtn);
  EXPECT_EQ(Walls(2, 0), 0);
  EXPECT_EQ(d->model.TopStorey[2], 0);
  EXPECT_FALSE(dlg.LastOutcome().colors.has_value());
  EXPECT_TRUE(CanUndoBack(*d));
  // The check boxes keep their state for the next showing.
  Show();
  EXPECT_FALSE(dlg.Ck1->isChecked());
  EXPECT_FALSE(dlg.CheckBox1->isChecked());
  dlg.reject();
}

TEST_F(Dcopy, SwapTakesNoStepAndSwappingAgainUndoesIt) {
  d->view.PlanMode = 2;
  Show();
  dlg.Rmp->setChecked(true);  // 現況 ↔ 改修案２
  Click(dlg.OKBtn);
  EXPECT_EQ(Walls(2, 0), 2);
  EXPECT_EQ(Walls(0, 2), 1);
  EXPECT_EQ(d->model.TopStorey[2], 1);
  EXPECT_EQ(d->model.TopStorey[0], 0);
  EXPECT_EQ(d->view.DataModified, 1);
  EXPECT_FALSE(CanUndoBack(*d));
  Show();
  dlg.Rmp->setChecked(true);
  Click(dlg.OKBtn);
  EXPECT_EQ(Walls(0, 0), 2);
  EXPECT_EQ(Walls(2, 2), 1);
  EXPECT_EQ(d->model.TopStorey[0], 1);
}

TEST_F(Dcopy, CancelChangesNothing) {
  Show();
  Click(dlg.CancelBtn);
  EXPECT_EQ(Walls(0, 0), 2);
  EXPECT_EQ(d->view.DataModified, 0);
  EXPECT_FALSE(dlg.LastOutcome().changed);
  EXPECT_FALSE(CanUndoBack(*d));
}

TEST_F(Dcopy, EraseStoreyAsksAndOneStepBringsItBack) {
  d->view.PlanMode = 1;
  d->view.EditStorey = 0;
  Show();
  ui.answers.push_back(MsgAnswer::Yes);
  Click(dlg.Bdelete);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "データ消去の確認");
  EXPECT_EQ(ui.messages[0].text,
            "この階の全てのデータを消去します。\n\n消去する --- はい\n\n消去しない --- いいえ");
  EXPECT_EQ(ui.messages[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(ui.messages[0].icon, MsgIcon::Question);
  EXPECT_EQ(Walls(1, 0), 0);
  EXPECT_EQ(Walls(1, 1), 1);  // other storeys and plans stay
  EXPECT_EQ(Walls(0, 0), 2);
  EXPECT_EQ(d->view.DataModified, 1);
  EXPECT_TRUE(dlg.LastOutcome().changed);
  ASSERT_TRUE(UndoBack(*d));
  EXPECT_EQ(Walls(1, 0), 3);
}

TEST_F(Dcopy, AnsweringNoErasesNothingButClosesTheDialog) {
  Show();
  ui.answers.push_back(MsgAnswer::No);
  Click(dlg.Bdelete);
  EXPECT_EQ(Walls(0, 0), 2);
  EXPECT_EQ(d->view.DataModified, 0);
  EXPECT_FALSE(CanUndoBack(*d));
  Show();
  ui.answers.push_back(MsgAnswer::No);
  Click(dlg.Byousodelete);
  EXPECT_EQ(d->view.DataModified, 0);
}

TEST_F(Dcopy, EraseWallElementsKeepsTheWalls) {
  d->view.PlanMode = 1;
  KabeRec& w = d->model.Kabe.rec[1][0][1];
  w.braceKind = 5, w.mudRow = 2, w.facingRowB = 7, w.opening = 2, w.height = 2.4;
  w.deterioration = 1;
  Show();
  Click(dlg.Byousodelete);
  EXPECT_EQ(ui.messages.at(0).text,
            "この階の壁耐力要素を全て消去します。\n\n消去する --- はい\n\n消去しない --- いいえ");
  ASSERT_EQ(Walls(1, 0), 3);
  EXPECT_EQ(w.braceKind, 0);
  EXPECT_EQ(w.mudRow, 0);
  EXPECT_EQ(w.facingRowA, 0);
  EXPECT_EQ(w.facingRowB, 0);
  EXPECT_EQ(w.opening, 2);
  EXPECT_DOUBLE_EQ(w.height, 2.4);
  EXPECT_EQ(w.deterioration, 1);
  EXPECT_EQ(d->view.DataModified, 1);
  ASSERT_TRUE(UndoBack(*d));
  EXPECT_EQ(w.facingRowA, 4);
  EXPECT_EQ(w.braceKind, 5);
}

// ---- 戻る / 進む ------------------------------------------------------------

TEST(UndoButtons, FollowTheRing) {
  auto d = NewDocument();
  QPushButton back, forward;
  int changes = 0;
  BindUndoButtons(
      &back, &forward, [&] { return d.get(); }, [](int) { FAIL() << "one plan only"; },
      [&](const UndoStep&) { ++changes; });
  UpdateUndoButtons(*d, &back, &forward);
  EXPECT_FALSE(back.isEnabled());
  EXPECT_FALSE(forward.isEnabled());

  // Sixteen edits, each after a checkpoint: 13 steps back at most.
  for (int i = 1; i <= 16; ++i) {
    UndoCheckpoint(*d);
    d->model.Hashira.count[0][0] = i;
  }
  UpdateUndoButtons(*d, &back, &forward);
  EXPECT_TRUE(back.isEnabled());
  EXPECT_FALSE(forward.isEnabled());
  int steps = 0;
  while (back.isEnabled() && steps < 20) {
    QTest::mouseClick(&back, Qt::LeftButton);
    ++steps;
  }
  EXPECT_EQ(steps, 13);
  EXPECT_EQ(changes, 13);
  EXPECT_EQ(d->model.Hashira.count[0][0], 3);
  EXPECT_TRUE(forward.isEnabled());
  EXPECT_EQ(d->view.DataModified, 1);

  // Redo to the newest state, edits after the last checkpoint included.
  while (forward.isEnabled() && steps < 40) {
    QTest::mouseClick(&forward, Qt::LeftButton);
    ++steps;
  }
  EXPECT_EQ(steps, 26);
  EXPECT_EQ(d->model.Hashira.count[0][0], 16);
  EXPECT_TRUE(back.isEnabled());

  // A checkpoint after two undo steps cuts off the redo.
  QTest::mouseClick(&back, Qt::LeftButton);
  QTest::mouseClick(&back, Qt::LeftButton);
  EXPECT_TRUE(forward.isEnabled());
  UndoCheckpoint(*d);
  UpdateUndoButtons(*d, &back, &forward);
  EXPECT_FALSE(forward.isEnabled());
  EXPECT_TRUE(back.isEnabled());
}

TEST(UndoButtons, CommandsMarkTheDocumentModified) {
  auto d = NewDocument();
  UndoCheckpoint(*d);
  d->view.DataModified = 0;
  EXPECT_TRUE(UndoBackCommand(*d));
  EXPECT_EQ(d->view.DataModified, 1);
  d->view.DataModified = 0;
  EXPECT_TRUE(UndoForwardCommand(*d));
  EXPECT_EQ(d->view.DataModified, 1);
  d->view.DataModified = 0;
  EXPECT_FALSE(UndoForwardCommand(*d));
  EXPECT_EQ(d->view.DataModified, 1);
}

}  // namespace
}  // namespace vk::test
