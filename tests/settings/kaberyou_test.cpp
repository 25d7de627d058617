// The wall-quantity dialog: its labels against the result arrays of every
// plan, and the floor areas entered by hand.
#include "settings/kaberyou.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "calc/chain.h"
#include "model/datafile.h"
#include "model/document.h"
#include "model/plan_copy.h"
#include "platform/number_text.h"
#include "settings/dialog_fixture.h"
#include "support/qt/typing.h"
#include "support/recording_ui.h"
#include "support/sample_houses.h"

namespace vk {
namespace {

std::string F(double v) { return FormatC("%6.3f", v); }

// The two-storey sample house; 改修案２ is 改修案１ without its first wall.
class Kaberyou : public ::testing::Test {
 protected:
  std::unique_ptr<Document> doc = NewDocument();
  Document& d = *doc;
  const Results& r = d.results;
  test::RecordingUi ui;
  std::unique_ptr<TkaberyouDlg> dlg;
  int invalidations = 0;

  void SetUp() override {
    test::BuildTwoStoreyHouse(d);
    CopyPlanData(d, 1, 2, PlanCopy, AllStoreys);
    d.model.Kabe.Delete(2, 0, 0);
    d.view.DataModified = 0;
    dlg = std::make_unique<TkaberyouDlg>(d, ui);
    dlg->Invalidate = [this] { ++invalidations; };
  }
  void Paint(int p) { test::PaintPlan(d, p, ui); }
  void Show() { test::ShowDialog(dlg.get()); }
  std::string Text(const QString& name) { return test::ControlText(dlg.get(), name); }
  static QString Name(const char* stem, const char* region, int p, int s) {
    return QStringLiteral("%1%2%3%4")
        .arg(QLatin1String(stem), QLatin1String(region))
        .arg(p)
        .arg(s + 1);
  }
};

TEST_F(Kaberyou, LabelsShowTheResultArraysOfEveryPlan) {
  for (int p = 0; p < PlanCount; ++p) Paint(p);
  // The fixture gives each plan its own, non-zero figures.
  EXPECT_GT(r.HitsuyouKaberyou[0][0][0], 0.0);
  EXPECT_GT(r.SonzaiKaberyouX[0][0][0], 0.0);
  EXPECT_GT(r.JusokuRegion[0][0][1], 0.0);
  EXPECT_NE(r.SonzaiKaberyouX[1][0][0], r.SonzaiKaberyouX[0][0][0]);
  EXPECT_NE(r.SonzaiKaberyouX[2][0][0], r.SonzaiKaberyouX[1][0][0]);
  Show();
  EXPECT_EQ(dlg->windowTitle(), QStringLiteral("壁量計算"));

  const char* regions[] = {"a", "b", "1", "2"};
  for (int p = 0; p < PlanCount; ++p)
    for (int s = 0; s < StoreyCount; ++s) {
      SCOPED_TRACE("plan " + std::to_string(p) + " storey " + std::to_string(s + 1));
      EXPECT_EQ(Text(Name("Eyukamen", "", p, s)), F(r.YukamenAuto[p][s]));
      EXPECT_EQ(Text(Name("Lhitsuyou", "", p, s)), F(r.HitsuyouKaberyou[0][p][s]));
      EXPECT_EQ(Text(Name("Lsonzaix", "", p, s)), F(r.SonzaiKaberyouX[p][s][0]));
      EXPECT_EQ(Text(Name("Lsonzaiy", "", p, s)), F(r.SonzaiKaberyouY[p][s][0]));
      EXPECT_EQ(Text(Name("Ljusokux", "", p, s)), F(r.JusokuX[p][s]));
      EXPECT_EQ(Text(Name("Ljusokuy", "", p, s)), F(r.JusokuY[p][s]));
      EXPECT_EQ(Text(Name("Lkaberitsuab", "", p, s)), F(r.KaberitsuHi[0][p][s]));
      EXPECT_EQ(Text(Name("Lkaberitsu12", "", p, s)), F(r.KaberitsuHi[1][p][s]));
      for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(Text(Name("Eyukamen", regions[k], p, s)), F(r.YukamenRegionAuto[k][p][s]));
        EXPECT_EQ(Text(Name("Lhitsuyou", regions[k], p, s)), F(r.HitsuyouKaberyou[1 + k][p][s]));
        EXPECT_EQ(Text(Name("Lsonzai", regions[k], p, s)), F(r.SonzaiKaberyouRegion[k][p][s]));
        EXPECT_EQ(Text(Name("Ljusoku", regions[k], p, s)), F(r.JusokuRegion[k][p][s]));
      }
    }
  // Every value control is there once.
  const QRegularExpression values(QStringLiteral("^L(hitsuyou|sonzai|jusoku|kaberitsu)"));
  EXPECT_EQ(dlg->findChildren<QLabel*>(values).size(), 171);
  EXPECT_EQ(dlg->findChildren<QLineEdit*>(QRegularExpression(QStringLiteral("^Eyukamen"))).size(),
            45);
}

TEST_F(Kaberyou, ManualAreasChangeTheRequiredQuantity) {
  Paint(0);
  const double area = r.YukamenAuto[0][0], required = r.HitsuyouKaberyou[0][0][0];
  ASSERT_GT(area, 0.0);
  Show();
  EXPECT_FALSE(dlg->Cyukamenshuusei->isChecked());
  dlg->Cyukamenshuusei->setChecked(true);
  EXPECT_EQ(invalidations, 1);
  QLineEdit* e = dlg->Eyukamen[0][0][0];
  e->selectAll();
  QTest::keyClicks(e, QStringLiteral("100"));
  QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
  EXPECT_EQ(dlg->result(), QDialog::Accepted);
  EXPECT_EQ(invalidations, 2);
  EXPECT_EQ(d.settings.ManualYukamenFlag, 1);
  EXPECT_EQ(d.settings.YukamenManual[0][0], 100.0);
  // The areas not typed become the manual ones as computed, not rounded
  // to the 0.001 ㎡ the edits show.
  EXPECT_EQ(d.settings.YukamenManual[0][1], r.YukamenAuto[0][1]);
  EXPECT_EQ(d.settings.YukamenRegionManual[2][1][0], r.YukamenRegionAuto[2][1][0]);
  Paint(0);
  EXPECT_NEAR(r.HitsuyouKaberyou[0][0][0], required * 100.0 / area, 1e-9);
  EXPECT_EQ(d.view.DataModified, 0);
}

// OK without a change stores nothing: manual areas beyond three decimals
// stay as they are, also those the clear box hides behind computed ones.
TEST_F(Kaberyou, AnUntouchedOkKeepsTheStoredAreas) {
  Paint(0);
  for (int manual : {0, 1}) {
    SCOPED_TRACE(manual);
    d.settings.ManualYukamenFlag = manual;
    d.settings.YukamenManual[1][2] = 12.3456;
    d.settings.YukamenRegionManual[3][0][1] = 4.56789;
    d.settings.YukamenManual[0][0] = 0.0004;
    Show();
    QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
    EXPECT_EQ(d.settings.ManualYukamenFlag, manual);
    EXPECT_EQ(d.settings.YukamenManual[1][2], 12.3456);
    EXPECT_EQ(d.settings.YukamenRegionManual[3][0][1], 4.56789);
    EXPECT_EQ(d.settings.YukamenManual[0][0], 0.0004);
  }
}

TEST_F(Kaberyou, AreasTypedWithTheBoxClearAreStoredButDoNotCount) {
  Paint(0);
  const double required = r.HitsuyouKaberyou[0][0][0];
  Show();
  dlg->Eyukamen[0][0][0]->setText(QStringLiteral("100"));
  dlg->Eyukamen[3][2][1]->setText(QString());
  QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
  EXPECT_EQ(d.settings.ManualYukamenFlag, 0);
  EXPECT_EQ(d.settings.YukamenManual[0][0], 100.0);
  EXPECT_EQ(d.settings.YukamenRegionManual[2][2][1], 0.0);
  Paint(0);
  EXPECT_EQ(r.HitsuyouKaberyou[0][0][0], required);
}

TEST_F(Kaberyou, ClearingTheBoxDropsTheTypedAreasOnEveryTab) {
  Paint(0);
  d.settings.ManualYukamenFlag = 1;
  for (auto& plan : d.settings.YukamenManual)
    for (double& a : plan) a = 5.0;
  Show();
  EXPECT_TRUE(dlg->Cyukamenshuusei->isChecked());
  EXPECT_EQ(dlg->Eyukamen[0][2][2]->text(), QStringLiteral(" 5.000"));
  invalidations = 0;
  dlg->Cyukamenshuusei->setChecked(false);
  EXPECT_EQ(invalidations, 1);
  for (int p = 0; p < PlanCount; ++p)
    for (int s = 0; s < StoreyCount; ++s) {
      EXPECT_EQ(dlg->Eyukamen[0][p][s]->text().toStdString(), F(r.YukamenAuto[p][s]));
      EXPECT_EQ(dlg->Eyukamen[4][p][s]->text().toStdString(), F(r.YukamenRegionAuto[3][p][s]));
    }
  // Ticking it again keeps what is shown.
  dlg->Eyukamen[0][1][0]->setText(QStringLiteral("7"));
  dlg->Cyukamenshuusei->setChecked(true);
  EXPECT_EQ(dlg->Eyukamen[0][1][0]->text(), QStringLiteral("7"));
  // キャンセル stores nothing.
  QTest::mouseClick(dlg->CancelBtn, Qt::LeftButton);
  EXPECT_EQ(dlg->result(), QDialog::Rejected);
  EXPECT_EQ(d.settings.ManualYukamenFlag, 1);
  EXPECT_EQ(d.settings.YukamenManual[1][0], 5.0);
}

// Areas typed as the input method delivers them are stored as typed; one
// that is not a number is refused at OK naming the plan, the storey and the
// region: its tab comes to the front with the text selected, the dialog
// stays open, and neither an area nor the box is stored.
TEST_F(Kaberyou, AnAreaThatIsNotANumberIsRefusedAndNothingIsStored) {
  Paint(0);
  d.settings.ManualYukamenFlag = 0;
  d.settings.YukamenManual[0][0] = 11.0;
  const struct {
    int k, p, s;
    const char* typed;
    const char* field;
  } cases[] = {
      {0, 0, 0, "abc", "必要耐力算出用床面積（現況 １階）"},
      {0, 1, 1, "3,1", "必要耐力算出用床面積（改修案１ ２階）"},
      {2, 2, 0, "2.9m", "必要耐力算出用床面積（改修案２ １階 領域ｂ）"},
      {4, 1, 2, "３９．７４９㎡", "必要耐力算出用床面積（改修案１ ３階 領域２）"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ui.messages.clear();
    const std::vector<uint8_t> before = SaveDataFile(d);
    Show();
    invalidations = 0;
    // Typed soundly first: the box and an area of another tab.
    dlg->Cyukamenshuusei->setChecked(true);
    dlg->PageControl1->setCurrentIndex(c.p);
    test::TypeInto(dlg->Eyukamen[c.k][c.p][c.s], QString::fromUtf8(c.typed));
    dlg->PageControl1->setCurrentIndex((c.p + 1) % PlanCount);
    test::TypeInto(dlg->Eyukamen[1][(c.p + 1) % PlanCount][0], QStringLiteral("２．９"));
    QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].caption, "入力値確認");
    EXPECT_EQ(ui.messages[0].text, std::string(c.field) + "の入力値「" + c.typed +
                                       "」は数値ではありません。\n\n数値を入力し直して下さい。");
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->PageControl1->currentIndex(), c.p);
    EXPECT_EQ(dlg->focusWidget(), dlg->Eyukamen[c.k][c.p][c.s]);
    EXPECT_EQ(dlg->Eyukamen[c.k][c.p][c.s]->selectedText(), QString::fromUtf8(c.typed));
    EXPECT_TRUE(dlg->Cyukamenshuusei->isChecked());
    EXPECT_EQ(SaveDataFile(d), before);
    EXPECT_EQ(d.settings.ManualYukamenFlag, 0);
    EXPECT_EQ(invalidations, 1);  // the box's own repaint, none of OK
    QTest::mouseClick(dlg->CancelBtn, Qt::LeftButton);
  }

  // Typed as the input method delivers them, and an empty area: stored.
  ui.messages.clear();
  Show();
  dlg->Cyukamenshuusei->setChecked(true);
  test::TypeInto(dlg->Eyukamen[0][0][0], QStringLiteral("３９．７４９"));
  test::TypeInto(dlg->Eyukamen[3][0][1], QStringLiteral("　２．９　"));
  test::TypeInto(dlg->Eyukamen[0][0][2], QString());
  QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(dlg->result(), QDialog::Accepted);
  EXPECT_EQ(d.settings.ManualYukamenFlag, 1);
  EXPECT_EQ(d.settings.YukamenManual[0][0], 39.749);
  EXPECT_EQ(d.settings.YukamenRegionManual[2][0][1], 2.9);
  EXPECT_EQ(d.settings.YukamenManual[0][2], 0.0);
}

}  // namespace
}  // namespace vk
