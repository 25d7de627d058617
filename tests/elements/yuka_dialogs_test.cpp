// The roof and floor palette, edit dialog and load pickers on real
// widgets: what the controls write, the palette's refresh, every outcome
// of the edit dialog with its undo steps, and the pickers.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "elements/yuka_dialogs.h"
#include "model/undo.h"
#include "support/calc_house.h"
#include "support/house.h"
#include "support/recording_ui.h"

namespace vk {
namespace {

// Runs `script` once the next modal loop has started.
void Later(std::function<void()> script) { QTimer::singleShot(0, std::move(script)); }

// A left double click delivered straight to the edit.
void DoubleClick(QWidget* w) {
  const QPointF at(5, 5);
  QMouseEvent e(QEvent::MouseButtonDblClick, at, w->mapToGlobal(at), Qt::LeftButton,
                Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &e);
}

struct YukaForms : ::testing::Test {
  std::unique_ptr<Document> doc = test::MakeDocument();
  Document& d = *doc;
  TDsekisaiDlg live;
  TDtsuikaDlg added;
  TDyukaDlg palette{d, live, added, nullptr};
  TDyukachangeDlg edit{d, live, added, nullptr};
  ViewState::YukaInputSettings& in = d.view.YukaInput;

  void SetUp() override { test::UseGrid(d, 1.0); }
  int UndoPos() const { return d.view.UndoPos; }
};

TEST_F(YukaForms, KindAndWeightGiveTheSpecCode) {
  palette.show();
  EXPECT_EQ(palette.windowTitle(), QString::fromUtf8("屋根床等の設定"));
  EXPECT_EQ(palette.c.Cshiyou->count(), 8);
  palette.c.Romosa2->setChecked(true);  // 重い
  EXPECT_EQ(in.weightClass, 1);
  EXPECT_EQ(in.specCode, 14);  // a heavy floor
  palette.c.Ekaju->setText(QStringLiteral("1300"));
  palette.c.Etsuika->setText(QStringLiteral("200"));
  palette.c.Cshiyou->setCurrentIndex(3);  // roof: the loads go back to 0
  EXPECT_EQ(in.specCode, 4);
  EXPECT_TRUE(palette.c.Romosa2->isChecked());
  EXPECT_DOUBLE_EQ(in.liveLoad, 0);
  EXPECT_DOUBLE_EQ(in.addedLoad, 0);
  EXPECT_EQ(palette.c.Ekaju->text().trimmed(), QStringLiteral("0"));
  palette.c.Romosa3->setChecked(true);
  EXPECT_EQ(in.specCode, 8);
  palette.c.Cshiyou->setCurrentIndex(1);  // a void has no weight
  EXPECT_EQ(in.specCode, 1);
}

TEST_F(YukaForms, MaximumRectangleClearsAndGreysTheLiveLoad) {
  palette.show();
  palette.c.Ekaju->setText(QStringLiteral("600"));
  palette.c.Cshiyou->setCurrentIndex(6);
  EXPECT_EQ(in.specCode, 6);
  EXPECT_FALSE(palette.c.Ekaju->isEnabled());
  EXPECT_FALSE(palette.c.Label6->isEnabled());
  EXPECT_TRUE(palette.c.Etsuika->isEnabled());
  palette.c.Etsuika->setText(QStringLiteral("500"));
  EXPECT_DOUBLE_EQ(in.addedLoad, 500);
  palette.Repaint();
  EXPECT_DOUBLE_EQ(in.addedLoad, 0);
  EXPECT_EQ(palette.c.Etsuika->text(), QStringLiteral("     0"));
  palette.c.Cshiyou->setCurrentIndex(0);
  EXPECT_TRUE(palette.c.Ekaju->isEnabled());
}

TEST_F(YukaForms, LoadsAreWholeNumbersAfterARepaintAndTheOwnLoadFollowsTheRadio) {
  palette.show();
  // The loads are kept in whole N/㎡ from the moment they are typed, so an
  // area entered before the next repaint gets the same value.
  palette.c.Ekaju->setText(QStringLiteral("600.7"));
  EXPECT_DOUBLE_EQ(in.liveLoad, 600);
  palette.Repaint();
  EXPECT_DOUBLE_EQ(in.liveLoad, 600);
  EXPECT_EQ(palette.c.Ekaju->text(), QStringLiteral("   600"));
  palette.c.Ckoubai->setEditText(QStringLiteral("0.45"));
  EXPECT_DOUBLE_EQ(in.slope, 0.45);
  palette.Repaint();
  EXPECT_EQ(palette.c.Ckoubai->currentText(), QStringLiteral("  0.45"));
  // A text that is not a number stores nothing and stays as typed.
  palette.c.Ckoubai->setEditText(QStringLiteral("0.6abc"));
  EXPECT_DOUBLE_EQ(in.slope, 0.45);
  palette.Repaint();
  EXPECT_EQ(palette.c.Ckoubai->currentText(), QStringLiteral("0.6abc"));
  palette.c.Ckoubai->setEditText(QStringLiteral("0.45"));

  EXPECT_FALSE(palette.c.Eomosa->isEnabled());
  palette.c.Eomosa->setText(QStringLiteral("1200"));
  palette.c.Romosa0->setChecked(true);
  EXPECT_TRUE(palette.c.Eomosa->isEnabled());
  EXPECT_EQ(in.weightClass, 3);
  EXPECT_DOUBLE_EQ(in.ownLoad, 1200);
  EXPECT_EQ(in.specCode, 16);
  palette.c.Romosa1->setChecked(true);
  EXPECT_DOUBLE_EQ(in.ownLoad, 0);
  EXPECT_FALSE(palette.c.Eomosa->isEnabled());
  EXPECT_EQ(in.specCode, 0);
}

TEST_F(YukaForms, ShowingTakesKindAndRadioFromTheSpecCode) {
  in.specCode = 12;  // very heavy eaves
  in.weightClass = 0;
  palette.show();
  EXPECT_EQ(palette.c.Cshiyou->currentIndex(), 4);
  EXPECT_TRUE(palette.c.Romosa3->isChecked());
  EXPECT_EQ(in.weightClass, 2);
  EXPECT_EQ(in.specCode, 12);
  palette.hide();
  in.specCode = 5;  // attic: the radio stays
  palette.show();
  EXPECT_EQ(palette.c.Cshiyou->currentIndex(), 5);
  EXPECT_TRUE(palette.c.Romosa3->isChecked());
  EXPECT_EQ(in.weightClass, 2);
}

TEST_F(YukaForms, StatusShowsWhetherTheStoreyHasAMaximumRectangle) {
  palette.show();
  EXPECT_EQ(palette.c.chuui->text(), QString::fromUtf8("最大矩形未入力"));
  EXPECT_TRUE(palette.c.chuui->styleSheet().contains(QStringLiteral("red")));
  test::AddYukaRect(d, 0, 0, 1, 1, 4, 4, 6);
  palette.Repaint();
  EXPECT_EQ(palette.c.chuui->text(), QString::fromUtf8("最大矩形入力済"));
  EXPECT_TRUE(palette.c.chuui->styleSheet().contains(QStringLiteral("black")));
  d.view.EditStorey = 1;
  test::AddYukaTri(d, 0, 1, 1, 1, 4, 1, 1, 4, 6);  // triangles do not count
  palette.Repaint();
  EXPECT_EQ(palette.c.chuui->text(), QString::fromUtf8("最大矩形未入力"));
}

TEST_F(YukaForms, ShapeRadiosSetTheSharedShapeAndTellTheSheet) {
  int told = 0;
  palette.shapeChanged = [&] { ++told; };
  palette.show();
  palette.c.Rsankaku->click();
  EXPECT_EQ(d.view.AreaShapeTri, 1);
  EXPECT_EQ(told, 1);
  d.view.AreaShapeTri = 0;  // the other palette switched back
  palette.Repaint();
  EXPECT_TRUE(palette.c.Rkukei->isChecked());
  EXPECT_EQ(told, 1);
}

struct YukaEdit : YukaForms {
  YukaEditBlock b;
  void SetUp() override {
    YukaForms::SetUp();
    b.specCode = 14, b.weightClass = 1, b.outside = 1;
    b.liveLoad = 1300, b.ownLoad = 0, b.slope = 0.3, b.addedLoad = 250;
  }
  void Run(std::function<void()> script) {
    Later(std::move(script));
    edit.Edit(b);
  }
};

TEST_F(YukaEdit, ShowsTheAreaAndSetteiWritesWhatItShows) {
  const int before = UndoPos();
  Run([&] {
    EXPECT_EQ(edit.windowTitle(), QString::fromUtf8("屋根床等の変更"));
    EXPECT_EQ(edit.c.Cshiyou->currentIndex(), 0);
    EXPECT_TRUE(edit.c.Romosa2->isChecked());
    EXPECT_TRUE(edit.c.Cgaishu->isChecked());
    EXPECT_EQ(edit.c.Ekaju->text(), QStringLiteral(" 1300"));
    EXPECT_EQ(edit.c.Ckoubai->currentText(), QStringLiteral(" 0.30"));
    EXPECT_EQ(edit.c.Etsuika->text(), QStringLiteral("  250"));
    EXPECT_TRUE(edit.c.Rkukei->isChecked());
    EXPECT_FALSE(edit.c.GroupBox1->isEnabled());
    edit.c.Cshiyou->setCurrentIndex(3);  // no handler: the loads stay
    EXPECT_EQ(edit.c.Ekaju->text(), QStringLiteral(" 1300"));
    edit.c.Romosa0->setChecked(true);
    edit.c.Eomosa->setText(QStringLiteral("980"));
    edit.c.Cgaishu->setChecked(false);
    edit.OKBtn->click();
  });
  EXPECT_EQ(b.result, 0);
  EXPECT_EQ(b.specCode, 9);  // an individual roof
  EXPECT_EQ(b.weightClass, 3);
  EXPECT_EQ(b.outside, 0);
  EXPECT_DOUBLE_EQ(b.ownLoad, 980);
  EXPECT_DOUBLE_EQ(b.liveLoad, 1300);
  EXPECT_DOUBLE_EQ(b.slope, 0.3);
  EXPECT_EQ(UndoPos(), before + 1);
}

TEST_F(YukaEdit, EraseCancelEscapeAndFrameEachEndTheirOwnWay) {
  const int before = UndoPos();
  Run([&] { edit.Bshoukyo->click(); });
  EXPECT_EQ(b.result, 100);
  EXPECT_EQ(UndoPos(), before + 1);

  b.result = 0;
  Run([&] { edit.CancelBtn->click(); });
  EXPECT_EQ(b.result, 1);

  // Escape is キャンセル, never 消去.
  b.result = 0;
  Run([&] { QTest::keyClick(&edit, Qt::Key_Escape); });
  EXPECT_EQ(b.result, 1);

  // The frame leaves the values as they came, with no undo step.
  b.result = 0;
  Run([&] {
    edit.c.Ekaju->setText(QStringLiteral("9999"));
    edit.close();
  });
  EXPECT_EQ(b.result, 0);
  EXPECT_DOUBLE_EQ(b.liveLoad, 1300);
  EXPECT_EQ(UndoPos(), before + 1);
}

// Shown rounded or not at all and left alone: OK keeps the values as they
// are, a code the kind list has no entry for and loads with decimals.
TEST_F(YukaEdit, SetteiWithoutChangesKeepsWhatItCouldNotShow) {
  b.specCode = 25;  // beyond the table, from a file
  b.weightClass = 7;
  b.liveLoad = 1300.4, b.ownLoad = 612.5, b.slope = 0.333, b.addedLoad = 249.6;
  const YukaEditBlock shown = b;
  Run([&] {
    EXPECT_EQ(edit.c.Ckoubai->currentText(), QStringLiteral(" 0.33"));
    edit.OKBtn->click();
  });
  EXPECT_EQ(b.result, 0);
  EXPECT_EQ(b.specCode, shown.specCode);
  EXPECT_EQ(b.weightClass, shown.weightClass);
  EXPECT_EQ(b.liveLoad, shown.liveLoad);
  EXPECT_EQ(b.ownLoad, shown.ownLoad);
  EXPECT_EQ(b.slope, shown.slope);
  EXPECT_EQ(b.addedLoad, shown.addedLoad);
  // One value typed: that one follows its text, the others stay.
  Run([&] {
    edit.c.Ekaju->setText(QStringLiteral("1800"));
    edit.OKBtn->click();
  });
  EXPECT_EQ(b.liveLoad, 1800.0);
  EXPECT_EQ(b.slope, shown.slope);
  EXPECT_EQ(b.specCode, shown.specCode);
}

TEST_F(YukaEdit, LightFloorOpensWithLightTickedAndSetteiKeepsCodeZero) {
  b = {};
  b.isTri = 1;
  Run([&] {
    EXPECT_TRUE(edit.c.Romosa1->isChecked());
    EXPECT_TRUE(edit.c.Rsankaku->isChecked());
    edit.OKBtn->click();
  });
  EXPECT_EQ(b.specCode, 0);
  EXPECT_EQ(b.weightClass, 0);
}

TEST(YukaPickers, AValueThatIsNoNumberKeepsThePickerOpen) {
  test::RecordingUi ui;
  TDsekisaiDlg live(nullptr, &ui);
  QLineEdit target;
  target.setText(QStringLiteral("600"));
  Later([&] {
    live.Evalue->setText(QStringLiteral("1,300"));
    live.OKBtn->click();
    EXPECT_TRUE(live.isVisible());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].caption, "入力値確認");
    EXPECT_EQ(ui.messages[0].text,
              "積載荷重の入力値「1,300」は数値ではありません。\n\n数値を入力し直して下さい。");
    live.Evalue->setText(QString::fromUtf8("１３００"));
    live.OKBtn->click();
  });
  live.Pick(&target);
  EXPECT_EQ(target.text(), QString::fromUtf8("１３００"));
  EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(YukaForms, PickersPutTheRoomLoadIntoTheWindowThatOpenedThem) {
  palette.show();
  Later([&] {
    EXPECT_EQ(live.windowTitle(), QString::fromUtf8("積載荷重の設定"));
    live.Lkind->setCurrentRow(6);  // 倉庫
    EXPECT_EQ(live.Lkajuu->currentRow(), 6);
    EXPECT_EQ(live.Evalue->text(), QStringLiteral("3900"));
    live.OKBtn->click();
  });
  DoubleClick(palette.c.Ekaju);
  EXPECT_EQ(palette.c.Ekaju->text(), QStringLiteral("3900"));
  EXPECT_DOUBLE_EQ(in.liveLoad, 3900);

  // Cancel copies nothing; the picker keeps its last text for next time.
  Later([&] {
    EXPECT_EQ(live.Evalue->text(), QStringLiteral("3900"));
    live.Lkind->setCurrentRow(0);
    live.CancelBtn->click();
  });
  DoubleClick(palette.c.Ekaju);
  EXPECT_DOUBLE_EQ(in.liveLoad, 3900);

  // A typed value goes through as typed, here into the edit dialog.
  YukaEditBlock b;
  Later([&] {
    Later([&] {
      EXPECT_EQ(added.windowTitle(), QString::fromUtf8("追加荷重の設定"));
      added.Evalue->setText(QStringLiteral("450"));
      added.OKBtn->click();
    });
    DoubleClick(edit.c.Etsuika);
    EXPECT_EQ(edit.c.Etsuika->text(), QStringLiteral("450"));
    EXPECT_DOUBLE_EQ(in.addedLoad, 0);  // the palette's value is untouched
    edit.OKBtn->click();
  });
  edit.Edit(b);
  EXPECT_DOUBLE_EQ(b.addedLoad, 450);
}

TEST_F(YukaForms, InputRoutinesShowTheEditDialogAndRefreshThePalette) {
  test::RecordingUi ui;
  d.model.TopStorey[0] = 1;
  palette.show();
  const YukaInputHooks hooks = YukaInputHooksOf(palette, edit);
  ASSERT_EQ(PlaceYukaRect(d, ui, hooks, 1, 1, 4, 4), 1);
  ASSERT_EQ(d.model.YukaRect.Count(0, 0), 1);
  Later([&] { edit.Bshoukyo->click(); });
  EXPECT_EQ(PlaceYukaRect(d, ui, hooks, 4, 1, 1, 4), 1);  // the other diagonal
  EXPECT_EQ(d.model.YukaRect.Count(0, 0), 0);

  palette.c.Cshiyou->setCurrentIndex(6);
  ASSERT_EQ(PlaceYukaRect(d, ui, hooks, 1, 1, 4, 4), 1);
  EXPECT_EQ(palette.c.chuui->text(), QString::fromUtf8("最大矩形入力済"));
}

}  // namespace
}  // namespace vk
