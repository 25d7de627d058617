// The distance dialog, the module dialog and the grid palette driven by
// their controls.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "main/axis_dlg.h"
#include "main/dmodule_dlg.h"
#include "main/sheet_input.h"
#include "main/toorishinn_palette.h"
#include "model/grid_edit.h"
#include "support/house.h"
#include "support/recording_ui.h"

namespace vk::test {
namespace {

// Converts a UTF-8 literal to a QString so that expected texts holding full-width characters
// compare equal to the widgets' own texts.
QString GridDlgU(const char* s) { return QString::fromUtf8(s); }

// SetExchange fills the dialog from the exchange record: the title, the prompt and the OK caption
// follow subMode, oldnum shows AxisSpacing and newnum starts at AxisValue with a list of ten
// signed offsets built from the module size.
TEST(AxisDlg, ShowsTheSubModesTextsSpacingAndModuleList) {
  TaxisDlg dlg;
  AxisExchange x;
  x.subMode = GS_InsertY;
  x.AxisSpacing = 0.91;
  x.AxisValue = 0.455;
  x.ModuleSize = 0.91;
  dlg.SetExchange(&x);
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  EXPECT_EQ(dlg.windowTitle(), GridDlgU("Ｙ座標追加"));
  EXPECT_EQ(dlg.memo2->text(), GridDlgU("新軸の下からの距離　＝"));
  EXPECT_EQ(dlg.OKBtn->text(), GridDlgU("追加"));
  EXPECT_TRUE(dlg.tourishinset->isEnabled());
  EXPECT_EQ(dlg.oldnum->text(), GridDlgU("0.91"));
  EXPECT_EQ(dlg.newnum->currentText(), GridDlgU("0.455"));
  ASSERT_EQ(dlg.newnum->count(), 10);
  EXPECT_EQ(dlg.newnum->itemText(0), GridDlgU(" 0.758"));
  EXPECT_EQ(dlg.newnum->itemText(9), GridDlgU("-0.758"));
  // OK with neither box ticked: a sub line at the typed distance.
  dlg.tourishinset->setChecked(false);
  dlg.tosize->setChecked(false);
  // Full-width minus, digits and point are read like half-width ones, so this text gives −0.2.
  dlg.newnum->setEditText(GridDlgU("－０．２"));
  QTest::mouseClick(dlg.OKBtn, Qt::LeftButton);
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_DOUBLE_EQ(x.AxisValue, -0.2);
  // OK with both boxes clear gives result 2; the change below gives 3 and Cancel gives 0.
  EXPECT_EQ(x.AxisResult, 2);

  // Changing: the boxes are disabled and keep their state; an empty text
  // reads as 0 (which the grid edit refuses).
  AxisExchange c;
  // The comma operator sets all four fields in one statement.
  c.subMode = GS_ChangeX, c.AxisSpacing = 1.365, c.AxisValue = 0.91, c.ModuleSize = 1.0;
  dlg.SetExchange(&c);
  // Ticked before showing so that the check below proves the change mode disables the box rather
  // than clearing it.
  dlg.tosize->setChecked(true);
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  EXPECT_EQ(dlg.windowTitle(), GridDlgU("Ｘ座標変更"));
  EXPECT_EQ(dlg.OKBtn->text(), GridDlgU("変更"));
  EXPECT_FALSE(dlg.tosize->isEnabled());
  EXPECT_EQ(dlg.oldnum->text(), GridDlgU("1.365"));
  EXPECT_EQ(dlg.newnum->itemText(2), GridDlgU(" 0.500"));
  dlg.newnum->setEditText(GridDlgU(""));
  QTest::mouseClick(dlg.OKBtn, Qt::LeftButton);
  EXPECT_EQ(c.AxisValue, 0);
  EXPECT_EQ(c.AxisResult, 3);

  // A default exchange record, closed with Cancel, reports result 0.
  AxisExchange k;
  dlg.SetExchange(&k);
  dlg.show();
  QTest::mouseClick(dlg.CancelBtn, Qt::LeftButton);
  EXPECT_EQ(k.AxisResult, 0);
}

// EditToorishinnRoutine returns a callable that takes the clicked node and runs the dialog
// modally; the timer answers it from inside that call.
TEST(AxisDlg, DrivesAnInsertFromTheSheet) {
  auto d = NewDocument();
  AddHashira(*d, 2, 1, 60, 40);
  TaxisDlg dlg;
  RecordingUi ui;
  const double left = d->model.ToorishinnX[59];
  SheetInput in;
  in.ToorishinnSubMode = GS_InsertX;
  const auto routine = EditToorishinnRoutine(*d, in, ui, dlg);
  // Queued before the routine runs, so it fires only once the dialog's own event loop is turning.
  QTimer::singleShot(0, &dlg, [&] {
    dlg.newnum->setEditText(GridDlgU("0.3"));
    dlg.tourishinset->setChecked(true);
    dlg.OKBtn->click();
  });
  routine(60, 40);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_NEAR(d->model.ToorishinnX[60], left + 0.3, 1e-12);
  EXPECT_EQ(d->model.ToorishinnKindX[60], 0);
  EXPECT_EQ(d->model.Hashira.rec[2][1][0].x, 61);
}

TEST(ModuleDlg, AppliesTheChosenRuleAndClosesOnRefusal) {
  auto d = NewDocument();
  RecordingUi ui;
  TDmoduleDlg dlg(ui);
  EXPECT_TRUE(dlg.Rnone->isChecked());
  ASSERT_EQ(dlg.Cmodule->count(), 6);
  EXPECT_EQ(dlg.Cmodule->itemText(5), GridDlgU("1.220"));
  dlg.SetModel(&d->model);
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  EXPECT_EQ(dlg.Cmodule->currentText(), GridDlgU("0.910"));
  dlg.Rhirei->setChecked(true);
  dlg.Cmodule->setEditText(GridDlgU("1.000"));
  QTest::mouseClick(dlg.OKBtn, Qt::LeftButton);
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_TRUE(dlg.Changed());
  EXPECT_DOUBLE_EQ(d->model.ModuleSize, 1.0);
  EXPECT_NEAR(d->model.ToorishinnX[7] - d->model.ToorishinnX[6], 1.0, 1e-9);

  dlg.show();
  EXPECT_EQ(dlg.Cmodule->currentText(), GridDlgU("1.000"));
  EXPECT_TRUE(dlg.Rhirei->isChecked());  // kept from the last showing
  // 1.821 exceeds the 1.820 limit in the message: the dialog still closes, but Changed is false
  // and ModuleSize keeps 1.0.
  dlg.Cmodule->setEditText(GridDlgU("1.821"));
  QTest::mouseClick(dlg.OKBtn, Qt::LeftButton);
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_FALSE(dlg.Changed());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "モジュール値は'1.820'以下にして下さい。");
  EXPECT_DOUBLE_EQ(d->model.ModuleSize, 1.0);
}

TEST(ToorishinnPalette, ShowsTheModuleAndSetsTheSubMode) {
  auto d = NewDocument();
  SheetInput in;
  RecordingUi ui;
  QWidget owner;
  int changed = 0;
  TDtoorishinnDlg p(*d, in, ui, &owner, [&] { ++changed; });
  EXPECT_EQ(p.windowTitle(), GridDlgU("通り芯の設定"));
  EXPECT_EQ(p.Index(), PI_Toorishinn);
  // FormActivate checks the radio for the current sub-mode; 7 and −1 both land on Rdel.
  for (auto [mode, radio] : {std::pair{3, p.Rychange}, {0, p.Rxadd}, {7, p.Rdel}, {-1, p.Rdel}}) {
    in.ToorishinnSubMode = mode;
    p.FormActivate();
    EXPECT_TRUE(radio->isChecked()) << mode;
  }
  EXPECT_EQ(p.Lmodule->text(), GridDlgU("0.910"));
  p.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&p));
  // Each click writes its own sub-mode back into the shared SheetInput.
  for (auto [radio, mode] : {std::pair{p.Ryadd, 2}, {p.Rxchange, 1}, {p.Rdel, 4}, {p.Rxadd, 0}}) {
    QTest::mouseClick(radio, Qt::LeftButton);
    EXPECT_EQ(in.ToorishinnSubMode, mode);
  }
  // A click on the checked radio keeps it; the module dialog inside the
  // palette keeps its own rule whatever the sub-mode.
  for (QRadioButton* radio : {p.Rdel, p.Rdel, p.Rychange, p.Rxadd, p.Rxadd}) {
    QTest::mouseClick(radio, Qt::LeftButton);
    EXPECT_TRUE(radio->isChecked()) << radio->objectName().toStdString();
    int checked = 0;
    // Exactly one radio in the group stays checked after every click.
    for (QRadioButton* r : {p.Rxadd, p.Rxchange, p.Ryadd, p.Rychange, p.Rdel}) checked += r->isChecked();
    EXPECT_EQ(checked, 1);
    EXPECT_TRUE(p.ModuleDialog()->Rnone->isChecked());
  }
  EXPECT_EQ(in.ToorishinnSubMode, GS_InsertX);
  // Turning: the grid changed, the sheet is told.
  AddHashira(*d, 0, 0, 10, 20);
  // Turning maps the pillar at (10, 20) to (20, 189): x takes the old y, and y becomes 199 minus
  // the old x; the palette's callback runs once.
  QTest::mouseClick(p.Bkaiten, Qt::LeftButton);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(d->model.Hashira.rec[0][0][0].x, 20);
  EXPECT_EQ(d->model.Hashira.rec[0][0][0].y, 199 - 10);
  // The module dialog, answered at once: the label follows.
  QTimer::singleShot(0, p.ModuleDialog(), [&] {
    p.ModuleDialog()->Cmodule->setEditText(GridDlgU("1.000"));
    p.ModuleDialog()->OKBtn->click();
  });
  QTest::mouseClick(p.Bikkatsu, Qt::LeftButton);
  // The label takes the new module, and the callback runs a second time.
  EXPECT_EQ(p.Lmodule->text(), GridDlgU("1.000"));
  EXPECT_EQ(changed, 2);
}

}  // namespace
}  // namespace vk::test
