// The wall palette and the wall edit dialog on real widgets: the narrow
// and wide forms, the settings a showing restores, the element lists after
// a table change, and every outcome of the edit dialog.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstring>

#include "elements/kabe_change_dlg.h"
#include "elements/kabe_palette.h"
#include "model/text.h"
#include "model/undo.h"
#include "support/calc_house.h"
#include "support/house.h"
#include "support/recording_ui.h"

namespace vk {
namespace {

TEST(KabePalette, StartsNarrowAndWidensToTheLeft) {
  auto doc = test::MakeDocument();
  TDkabeDlg p(*doc, nullptr);
  EXPECT_EQ(p.windowTitle(), QString::fromUtf8("壁の設定"));
  // The design widths, 490 narrow and 885 wide, grow by one factor where
  // the platform's controls need more room than the design's font did, so
  // that no caption is cut in either form.
  const double f = p.KabeDispScale;
  EXPECT_GE(f, 1.0);
  EXPECT_EQ(p.width(), static_cast<int>(490 * f));
  p.move(600, 100);
  // Shown for wall mode.
  p.ShownForMode();
  p.show();
  EXPECT_FALSE(p.c.Glum->isVisible());
  EXPECT_TRUE(p.c.Grekka->isVisible());
  EXPECT_TRUE(p.c.Rmukaikou->isChecked());
  EXPECT_FALSE(p.c.Cishou->isEnabled());
  EXPECT_EQ(p.c.Cishou->currentText(), QString::fromUtf8("簡易表示"));
  EXPECT_EQ(p.c.Ehidari->text(), QString::fromUtf8(" 0.00"));
  EXPECT_TRUE(p.c.Romosa1->isChecked());
  EXPECT_EQ(p.c.Eomosa->text(), QString::fromUtf8("    0"));
  EXPECT_GE(p.width(), p.layout()->sizeHint().width());
  const int left = p.x();
  p.Bdisp->click();
  EXPECT_EQ(p.width(), static_cast<int>(885 * f));
  // The right edge stays: 395 to the left at the design's scale.
  EXPECT_EQ(p.x(), left - (static_cast<int>(885 * f) - static_cast<int>(490 * f)));
  EXPECT_TRUE(p.c.Glum->isVisible());
  EXPECT_TRUE(p.c.Gsuji->isVisible());
  EXPECT_GE(p.width(), p.layout()->sizeHint().width());
  p.Bdisp->click();
  EXPECT_EQ(p.width(), static_cast<int>(490 * f));
  EXPECT_EQ(p.x(), left);
  EXPECT_FALSE(p.c.Gtsuchi->isVisible());
}

TEST(KabePalette, WidensNoFurtherLeftThanTheScreen) {
  auto doc = test::MakeDocument();
  TDkabeDlg p(*doc, nullptr);
  const int screenLeft = p.screen()->availableGeometry().left();
  p.move(screenLeft + 100, 100);
  p.show();
  p.Bdisp->click();
  // Its left edge would be 395 design units further left, off the screen.
  EXPECT_EQ(p.x(), screenLeft);
  EXPECT_EQ(p.width(), static_cast<int>(885 * p.KabeDispScale));
  p.Bdisp->click();
  EXPECT_EQ(p.x(), screenLeft + 100);
}

TEST(KabePalette, ControlsWriteTheSettingsAndAShowingRestoresThem) {
  auto doc = test::MakeDocument();
  TDkabeDlg p(*doc, nullptr);
  p.show();
  p.c.Rmado->setChecked(true);
  EXPECT_TRUE(p.c.Cishou->isEnabled());
  EXPECT_EQ(p.Settings().opening, 1);
  p.c.Etakasa->setText(QString::fromUtf8("１．５"));
  EXPECT_DOUBLE_EQ(p.Settings().height, 1.5);
  // A text that is not a number keeps the last value (a new wall refuses
  // it).
  p.c.Etakasa->setText(QStringLiteral("2.9m"));
  EXPECT_DOUBLE_EQ(p.Settings().height, 1.5);
  p.c.Esujitakasa->setText(QStringLiteral("abc"));
  EXPECT_DOUBLE_EQ(p.Settings().braceHeight, 0);
  p.c.Etakasa->setText(QStringLiteral("1.5"));
  p.c.Csuji->setCurrentIndex(6);
  p.c.R20->setChecked(true);
  p.c.Cmenzai2->setCurrentIndex(19);
  p.c.Rzentai->setChecked(true);  // not a setting: a showing resets it
  KabeRec r{};
  ReadKabeControls(p.c, r);
  EXPECT_EQ(r.opening, 1);
  EXPECT_EQ(r.braceKind, 6);
  EXPECT_EQ(r.braceEnd, 2);
  EXPECT_EQ(r.facingRowB, 19);
  EXPECT_EQ(r.deterioration & 3, 0);
  EXPECT_DOUBLE_EQ(r.height, 1.5);
  // Shown again for wall mode.
  p.hide();
  p.ShownForMode();
  p.show();
  EXPECT_TRUE(p.c.Rnashi->isChecked());
  EXPECT_TRUE(p.c.Rmado->isChecked());
  EXPECT_EQ(p.c.Etakasa->text(), QStringLiteral(" 1.50"));
  EXPECT_EQ(p.c.Csuji->currentIndex(), 6);
  EXPECT_TRUE(p.c.R20->isChecked());
  // 無開口 clears and disables the fitting controls.
  p.c.Cishou->setCurrentIndex(5);
  p.c.Cnaigai->setChecked(true);
  p.c.Rmukaikou->setChecked(true);
  EXPECT_EQ(p.c.Cishou->currentIndex(), 0);
  EXPECT_FALSE(p.c.Cnaigai->isChecked());
  EXPECT_EQ(p.c.Emigi->text(), QStringLiteral("0.00"));
  EXPECT_FALSE(p.c.Csayuu->isEnabled());
}

TEST(KabePalette, ElementListsFollowTheTablesAndKeepTheirRow) {
  auto doc = test::MakeDocument();
  TDkabeDlg p(*doc, nullptr);
  // Until the tables fill them, the lists' own entries: 44 facings (and a
  // blank 45th on the 右下 list), short names.
  EXPECT_EQ(p.c.Cmenzai1->count(), 44);
  EXPECT_EQ(p.c.Cmenzai2->count(), 45);
  EXPECT_EQ(p.c.Cmenzai2->itemText(44), QString());
  EXPECT_EQ(p.c.Cmenzai1->itemText(0), QString::fromUtf8("　　無し"));
  EXPECT_EQ(p.c.Cmenzai1->itemText(1), QString::fromUtf8("??　不明"));
  EXPECT_EQ(p.c.Cmenzai1->itemText(2), QString::fromUtf8("K1　木ずり"));
  EXPECT_EQ(p.c.Cmenzai1->itemText(43), QString::fromUtf8("X10 その他１０"));
  EXPECT_EQ(p.c.Csuji->itemText(2), QString::fromUtf8("鉄筋9mm"));
  EXPECT_EQ(p.c.Csuji->itemText(7), QString::fromUtf8("その他１"));
  EXPECT_EQ(p.c.Ctsuchi->itemText(5), QString::fromUtf8("9cm～"));
  p.RefillYousoLists();
  EXPECT_EQ(p.c.Cmenzai1->count(), 45);
  EXPECT_EQ(p.c.Ctsuchi->count(), 6);
  ASSERT_EQ(p.c.Csuji->count(), 11);
  EXPECT_EQ(p.c.Cmenzai1->itemText(3), QString::fromUtf8("P1 構造用合板大壁四周N50"));
  EXPECT_EQ(p.c.Csuji->itemText(5), QString::fromUtf8("45x90"));  // row 6
  EXPECT_EQ(p.c.Csuji->itemText(10), QString::fromUtf8("方杖添無"));
  EXPECT_EQ(p.c.Ctsuchi->itemText(2), QString::fromUtf8("4～5cm"));
  p.show();
  p.c.Cmenzai1->setCurrentIndex(40);
  CopyText(doc->tables.MenzaiTable[40].name, u"自作面材");
  CopyText(doc->tables.MenzaiTable[40].symbol, u"Z9");
  CopyText(doc->tables.SujiTable[9].name, u"鋼製");
  p.RefillYousoLists();
  EXPECT_EQ(p.c.Cmenzai1->itemText(40), QString::fromUtf8("Z9 自作面材"));
  EXPECT_EQ(p.c.Csuji->itemText(7), QString::fromUtf8("鋼製"));
  EXPECT_EQ(p.c.Cmenzai1->currentIndex(), 40);
  EXPECT_EQ(p.Settings().facingRowA, 40);
}

struct KabeChange : ::testing::Test {
  std::unique_ptr<Document> doc = test::MakeDocument();
  Document& d = *doc;
  test::RecordingUi ui;
  KabeInputSettings clip;
  TDkabeChangeDlg dlg{d, ui, clip, nullptr};
  KabeEditBlock b;

  void SetUp() override {
    b.attrs.opening = 1;
    b.attrs.fitting = 2;
    b.attrs.wingStart = 0.455;
    b.attrs.facingRowA = 3;
    b.attrs.furringB = 2;
    b.attrs.deterioration = 2 + 4 * 2 + 64;
    b.length = 2.0;
    b.setsu = 0;
    b.kiso = 1;
    b.notes = 5;
  }
  void Run(std::function<void()> script) {
    QTimer::singleShot(0, [&, script] { script(); });
    dlg.Edit(b);
  }
};

TEST_F(KabeChange, ShowsTheWallAndOkWritesWhatItShows) {
  Run([&] {
    EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("壁の変更"));
    EXPECT_TRUE(dlg.c.Rmado->isChecked());
    EXPECT_EQ(dlg.c.Ehidari->text(), QStringLiteral(" 0.46"));
    EXPECT_EQ(dlg.c.Cishou->currentIndex(), 2);
    EXPECT_TRUE(dlg.c.Cishou->isEnabled());
    EXPECT_EQ(dlg.c.Crddoubuchi->currentIndex(), 2);
    EXPECT_TRUE(dlg.c.Rnashi->isChecked());
    EXPECT_TRUE(dlg.c.Rshin2->isChecked());
    EXPECT_TRUE(dlg.c.Rrmen1->isChecked());
    // The joint class 0 has its label; the foundation class 1 is 基Ⅱ.
    EXPECT_EQ(dlg.Lsetsu->text(), QString::fromUtf8("告示"));
    EXPECT_EQ(dlg.Lkiso->text(), QString::fromUtf8("基Ⅱ"));
    EXPECT_TRUE(dlg.Lchuui1->isVisibleTo(&dlg));
    EXPECT_FALSE(dlg.Lchuui2->isVisibleTo(&dlg));
    EXPECT_TRUE(dlg.Lchuui3->isVisibleTo(&dlg));
    EXPECT_FALSE(dlg.Lchuui4->isVisibleTo(&dlg));
    EXPECT_FALSE(dlg.GroupBox2->isVisibleTo(&dlg));  // 現況
    dlg.OKBtn->click();
  });
  EXPECT_EQ(b.result, KabeEditOk);
  EXPECT_TRUE(b.written);
  EXPECT_FALSE(b.kokuji);
  // Shown as " 0.46" and left alone: the wing stays as it was.
  EXPECT_EQ(b.attrs.wingStart, 0.455);
  EXPECT_EQ(b.attrs.deterioration, 2 + 8 + 64);
  EXPECT_EQ(b.attrs.furringB, 2);
  EXPECT_TRUE(ui.messages.empty());
}

// Codes no control shows (from a file) and values beyond the edits'
// digits: OK without a change keeps them; a changed control writes its own.
TEST_F(KabeChange, OkWithoutChangesKeepsWhatTheControlsCouldNotShow) {
  b.attrs.facingRowA = 50;
  b.attrs.mudRow = 9;
  b.attrs.fitting = 30;
  b.attrs.braceCross = 2;
  b.attrs.braceEnd = 6;
  b.attrs.weightClass = 5;
  b.attrs.deterioration = 0x300 + 3 + 4 * 1;
  b.attrs.height = 2.7345;
  b.attrs.weight = 600.6;
  const KabeRec shown = b.attrs;
  Run([&] { dlg.OKBtn->click(); });
  EXPECT_EQ(b.result, KabeEditOk);
  EXPECT_EQ(std::memcmp(&b.attrs, &shown, sizeof shown), 0);
  Run([&] {
    dlg.c.Cmenzai1->setCurrentIndex(4);
    dlg.c.Rzentai->setChecked(true);
    dlg.OKBtn->click();
  });
  EXPECT_EQ(b.attrs.facingRowA, 4);
  EXPECT_EQ(b.attrs.deterioration, 0x300 + 0 + 4 * 1);
  EXPECT_EQ(b.attrs.mudRow, 9);
  EXPECT_EQ(b.attrs.weight, 600.6);
}

TEST_F(KabeChange, StrengthFollowsTheElementsButNotTheDeterioration) {
  b.attrs.opening = 0;
  b.attrs.facingRowA = 0;
  Run([&] {
    EXPECT_EQ(dlg.Ltairyoku->text(), QStringLiteral(" 0.00"));
    dlg.c.Cmenzai1->setCurrentIndex(3);  // P1: 5.2 kN/m, stiffness 860
    EXPECT_EQ(dlg.Ltairyoku->text(), QStringLiteral(" 5.20"));
    EXPECT_EQ(dlg.Lgousei->text(), QStringLiteral("  860"));
    dlg.c.Rlmen2->setChecked(true);
    dlg.Refresh();
    EXPECT_EQ(dlg.Ltairyoku->text(), QStringLiteral(" 5.20"));
    dlg.reject();
  });
}

TEST_F(KabeChange, TheCloseBoxIsAnOkThatWritesNothingEscapeAndCancelAreCancel) {
  Run([&] { dlg.close(); });
  EXPECT_EQ(b.result, KabeEditOk);
  EXPECT_FALSE(b.written);
  Run([&] { dlg.reject(); });  // Esc
  EXPECT_EQ(b.result, KabeEditCancel);
  Run([&] { dlg.close(); });
  EXPECT_EQ(b.result, KabeEditOk);
  Run([&] { dlg.CancelBtn->click(); });
  EXPECT_EQ(b.result, KabeEditCancel);
  Run([&] { dlg.Bshoukyo->click(); });
  EXPECT_EQ(b.result, KabeEditErase);
  Run([&] { dlg.Button3->click(); });
  EXPECT_EQ(b.result, KabeEditFront);
}

TEST_F(KabeChange, OkChecksTheOpeningAgainstTheElements) {
  // 全開口 with a 30x90 brace: refused, nothing written.
  Run([&] {
    dlg.c.Rzenkaikou->setChecked(true);
    dlg.c.Cmenzai1->setCurrentIndex(0);
    dlg.c.Csuji->setCurrentIndex(4);
    dlg.OKBtn->click();
  });
  EXPECT_EQ(b.result, KabeEditOk);
  EXPECT_FALSE(b.written);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "耐力無壁には耐力要素は入れられません。\n\n");
  EXPECT_EQ(ui.messages[0].buttons, MsgButtons::Ok);
  // 全開口 with a furring only: written.
  ui.messages.clear();
  b.attrs.opening = 3;
  b.attrs.facingRowA = 0;
  Run([&] {
    dlg.c.Cludoubuchi->setCurrentIndex(2);
    dlg.OKBtn->click();
  });
  EXPECT_TRUE(b.written);
  EXPECT_TRUE(ui.messages.empty());
  // 窓 with brace 不明: no question; with 45x90 the question, いいえ refuses.
  b.attrs.opening = 1;
  Run([&] {
    dlg.c.Csuji->setCurrentIndex(1);
    dlg.OKBtn->click();
  });
  EXPECT_TRUE(b.written);
  EXPECT_TRUE(ui.messages.empty());
  ui.answers = {MsgAnswer::No};
  Run([&] {
    dlg.c.Csuji->setCurrentIndex(5);
    dlg.OKBtn->click();
  });
  EXPECT_FALSE(b.written);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].buttons, MsgButtons::YesNo);
}

TEST_F(KabeChange, KokujiThisTimeOnlyAndAlways) {
  d.view.PlanMode = 1;
  Run([&] {
    EXPECT_TRUE(dlg.GroupBox2->isVisibleTo(&dlg));
    EXPECT_TRUE(dlg.RadioButton1->isChecked());
    dlg.RadioButton2->setChecked(true);
    dlg.OKBtn->click();
  });
  EXPECT_TRUE(b.kokuji);
  // In force until the next OK, which offers 変更しない again.
  EXPECT_EQ(d.settings.RyoutanKokujiMode, 1);
  Run([&] {
    EXPECT_TRUE(dlg.RadioButton1->isChecked());
    dlg.OKBtn->click();
  });
  EXPECT_FALSE(b.kokuji);
  EXPECT_EQ(d.settings.RyoutanKokujiMode, 0);
  Run([&] {
    dlg.RadioButton3->setChecked(true);
    dlg.OKBtn->click();
  });
  EXPECT_TRUE(b.kokuji);
  EXPECT_EQ(d.settings.RyoutanKokujiMode, 1);
  Run([&] {
    EXPECT_TRUE(dlg.RadioButton3->isChecked());
    dlg.CancelBtn->click();
  });
  // A refused OK keeps the mode as it was.
  Run([&] {
    dlg.RadioButton1->setChecked(true);
    dlg.c.Rzenkaikou->setChecked(true);
    dlg.c.Csuji->setCurrentIndex(4);
    dlg.OKBtn->click();
  });
  EXPECT_FALSE(b.written);
  EXPECT_EQ(d.settings.RyoutanKokujiMode, 1);
}

TEST_F(KabeChange, TakeAndPasteGoThroughThePaletteSettings) {
  Run([&] {
    dlg.c.Csuji->setCurrentIndex(6);
    dlg.c.Rtasuki->setChecked(true);
    dlg.c.Rbubun->setChecked(true);
    dlg.c.Romosa0->setChecked(true);
    dlg.c.Eomosa->setText(QStringLiteral("850"));
    dlg.Bget->click();
  });
  EXPECT_EQ(b.result, KabeEditCancel);
  EXPECT_FALSE(b.written);
  EXPECT_EQ(clip.braceKind, 6);
  EXPECT_EQ(clip.braceCross, 1);
  EXPECT_EQ(clip.furringB, 2);
  EXPECT_EQ(clip.facingRowA, 3);
  EXPECT_EQ(clip.deterioration & 3, 1);
  EXPECT_EQ(clip.weightClass, 2);
  EXPECT_DOUBLE_EQ(clip.weight, 850);
  EXPECT_EQ(clip.wingStart, 0.455);
  // The next edit pastes them, both furrings included; only OK writes.
  b = KabeEditBlock{};
  Run([&] {
    EXPECT_EQ(dlg.c.Csuji->currentIndex(), 0);
    dlg.Bput->click();
    EXPECT_EQ(dlg.c.Csuji->currentIndex(), 6);
    EXPECT_EQ(dlg.c.Crddoubuchi->currentIndex(), 2);
    EXPECT_TRUE(dlg.c.Rbubun->isChecked());
    EXPECT_EQ(dlg.c.Eomosa->text(), QStringLiteral("  850"));
    dlg.CancelBtn->click();
  });
  EXPECT_FALSE(b.written);
}

TEST(KabeDialogs, ThePaletteMakesTheWallAndTheEditDialogChangesIt) {
  auto doc = test::MakeDocument();
  Document& d = *doc;
  test::UseGrid(d, 1.0);
  test::AddHashira(d, 0, 0, 1, 1);
  test::AddHashira(d, 0, 0, 3, 1);
  test::RecordingUi ui;
  TDkabeDlg palette(d, nullptr);
  TDkabeChangeDlg edit(d, ui, palette.Settings(), nullptr);
  KabeInput in = KabeInputOf(palette, edit);
  palette.ShownForMode();
  palette.show();
  palette.c.Rto->setChecked(true);
  palette.c.Cishou->setCurrentIndex(5);
  palette.c.Cmenzai1->setCurrentIndex(3);
  EXPECT_EQ(PlaceKabe(d, ui, in, 1, 1, 3, 1), 1);
  ASSERT_EQ(d.model.Kabe.Count(0, 0), 1);
  const KabeRec& w = d.model.Kabe.rec[0][0][0];
  EXPECT_EQ(w.opening, 2);
  EXPECT_EQ(w.fitting, 5);
  EXPECT_EQ(w.facingRowA, 3);
  EXPECT_TRUE(ui.messages.empty());
  QTimer::singleShot(0, [&] {
    EXPECT_TRUE(edit.c.Rto->isChecked());
    edit.c.Cmenzai2->setCurrentIndex(21);
    edit.OKBtn->click();
  });
  EXPECT_EQ(PlaceKabe(d, ui, in, 3, 1, 1, 1), 1);
  EXPECT_EQ(w.facingRowB, 21);
  EXPECT_EQ(w.x1, 3);
  EXPECT_TRUE(UndoBack(d));
  EXPECT_EQ(w.facingRowB, 0);
  EXPECT_TRUE(UndoBack(d));
  EXPECT_EQ(d.model.Kabe.Count(0, 0), 0);
}

}  // namespace
}  // namespace vk
