// Showing the overview dialog and pressing OK: every setting comes back,
// the OK steps write what the codings say, the close refusals, the modified
// mark and the main window's labels.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QPalette>
#include <QTemporaryDir>
#include <QTimer>

#include "main/vorkelan_form.h"
#include "model/datafile.h"
#include "platform/instance_lock.h"
#include "settings/gaiyou_apply.h"
#include "settings/gaiyou_fixture.h"

namespace vk::test {
namespace {

template <std::size_t N>
void Put(char16_t (&dst)[N], const char16_t* text) {
  CopyText(dst, text);
}

// Every setting of the dialog away from its start value, within what the
// dialog shows exactly (three decimals, whole part loads, listed snow
// depths and region factors).
void FillEverySetting(Document& d, int revision, int method) {
  Settings& s = d.settings;
  Model& m = d.model;
  ViewState& v = d.view;
  s.Kaiteiban = revision;
  s.ShindanHou = method;
  s.HitsuyouHouhou = 3;
  s.BalanceMode = 1;
  s.Kouhou = 1;
  s.KaikouMode = 1;
  s.Konkouzou = 2;
  s.SnowLoad = SnowLoadOfItem(4);
  s.ChiikiZ = 0.8;
  s.ShinRekkado = 85;
  Put(s.TatemonoMei, u"山田");
  s.TeiSuffix = 0;
  Put(s.ShozaChiban, u"静岡県静岡市葵区１－２－３");
  Put(s.ShunkouDate[0], FormatShunkouDate(4, u"１５").c_str());
  Put(s.ShunkouMonth[0], u"１２");
  s.HijuutakuFlag = 1;
  Put(s.HijuutakuYouto, u"店舗併用住宅");
  Put(s.Sekkeisha, u"設計　太郎");
  s.Youto = 3;
  Put(s.YoutoSonota, u"倉庫");
  s.Gareiji = 2;
  s.Chika = 1;
  const int top[3] = {2, 0, 1}, omosa[3] = {2, 1, 0}, koyaura[3] = {1, 0, 1};
  for (int p = 0; p < 3; ++p) {
    m.TopStorey[p] = top[p];
    m.Omosa[p] = omosa[p];
    m.Koyaura[p] = koyaura[p];
    for (int part = 0; part < 5; ++part) m.PlanMenseki[part][p] = 10.125 * (part + 1) + p;
    for (int st = 0; st < 3; ++st) m.Kaidaka[p][st] = 2.5 + 0.125 * st + 0.01 * p;
    for (int c = 0; c < 5; ++c) m.JuuryouChoice[p][c] = (p + c) % 3;
  }
  for (int part = 0; part < 6; ++part)
    for (int w = 0; w < 3; ++w) s.UnitLoadTable[part][w] = 100 * part + 10 * w + 5;
  s.KisoKeishiki = 2;
  s.KisoKiretsu = 1;
  s.KisoAshigatame = 1;
  Put(s.KisoMemo, u"布基礎");
  s.KisoKobetsu = 1;
  s.YukaZai = 2;
  s.YukaHiuchi = 1;
  s.Fukinuke = 1;
  s.YukaKobetsu = 1;
  s.Jiban[0] = 2;
  s.Jiban[1] = 1;
  RekkaInputRec& r = s.RekkaInput;
  r = {1, 3, 2, 2, 3, 1, 1, 2, 0, 1, 1, 2, 1, 1, 1, 2, 1};
  RekkaTextRec& t = s.RekkaText;
  Put(t.YaneShiage, u"瓦");
  Put(t.YaneBasho, u"北面");
  Put(t.YaneJoukyou, u"ずれ");
  Put(t.GaiShitaji, u"ラス");
  Put(t.GaiShiage, u"モルタル");
  Put(t.GaiBasho, u"西面");
  Put(t.GaiJoukyou, u"亀裂");
  Put(t.BalZai, u"木製");
  Put(t.NaiShiage, u"クロス");
  Put(t.NaiShitaji, u"石膏ボード");
  Put(t.NaiBasho, u"和室");
  s.KaishuRekkaMode = 1;
  s.SujikaiDirMode = 1;
  s.NanameKabeMode = 1;
  s.ToushiMode = 1;
  s.JushinMode = 0;
  s.KijunTairyokuMode = 1;
  s.HikinukiMethod = 1;
  s.KabeBairitsuMode = 1;
  s.HenshinOptions = 0 + 4 + 16;
  s.GeyaMode = 0;
  s.YuukaikouMode = 1;
  s.Teigen2knMode = 1;
  s.MukaikouMode = 0;
  s.Houhou2HashiraMode = 2;
  s.ManualYukamenFlag = 1;
  for (int p = 0; p < 3; ++p)
    for (int st = 0; st < 3; ++st) {
      s.YukamenManual[p][st] = 20.5 + p + 0.25 * st;
      for (int reg = 0; reg < 4; ++reg)
        s.YukamenRegionManual[reg][p][st] = 5.125 * (reg + 1) + p + st;
    }
  v.SnowCase = 1;
  s.ToorishinnNameBase = 3;
  v.ShowHashiraN = 0;
  v.ShowKaishu = 1;
  v.ShowTakaiKabe = 0;
  v.ShowOuka = 1;
  v.ShowYouso = 0;
  v.ShowKabeTairyoku = 1;
  v.ShowTeigenchi = 0;
  v.ShowKaishuChuui = 0;
}

TEST_F(GaiyouTest, ShowThenOkKeepsEverySettingForEveryRevisionAndMethod) {
  for (int revision : {0, 1, 2}) {
    for (int method : {0, 1, 2, 3}) {
      SCOPED_TRACE(testing::Message() << "revision " << revision << " method " << method);
      // Alternate between the start values and the filled house, so every
      // control has to change at each showing.
      ResetDocument(*doc, ResetNew);
      doc->settings = Settings{};
      Open();
      Ok();
      FillEverySetting(*doc, revision, method);
      const std::vector<uint8_t> before = SaveDataFile(*doc);
      Open();
      Ok();
      EXPECT_TRUE(SaveDataFile(*doc) == before);
      EXPECT_EQ(doc->settings.Kaiteiban, revision);
      EXPECT_EQ(doc->settings.ShindanHou, method);
      EXPECT_EQ(doc->settings.HitsuyouHouhou, 3);
      EXPECT_EQ(doc->settings.BalanceMode, 1);
      EXPECT_EQ(doc->settings.KaikouMode, 1);
      EXPECT_EQ(doc->settings.HenshinOptions, 20);
      EXPECT_EQ(doc->settings.ToorishinnNameBase, 3);
      EXPECT_EQ(doc->settings.RekkaInput.Roshutsu, 3);
      EXPECT_EQ(doc->settings.RekkaInput.YokuShiage, 1);
      EXPECT_EQ(doc->view.SnowCase, 1);
      EXPECT_EQ(doc->view.ShowHashiraN, 0);
      EXPECT_EQ(doc->view.ShowOuka, 1);
      EXPECT_EQ(TextOf(doc->settings.ShunkouDate[0]), u"4      １５");
      EXPECT_EQ(TextOf(doc->settings.RekkaText.NaiShitaji), u"石膏ボード");
      // 玉石基礎 with 足固め.
      EXPECT_EQ(doc->settings.KisoClass, 1);
    }
  }
}

TEST_F(GaiyouTest, NumbersAreReadAsTypedAndUntouchedOnesKeepTheirDigits) {
  doc->model.PlanMenseki[0][0] = 12.34567;
  doc->model.Kaidaka[1][2] = 2.8125;
  doc->settings.UnitLoadTable[2][1] = 950.4;
  doc->settings.UnitLoadTable[0][0] = 600.6;
  Open();
  EXPECT_EQ(E("Ekenmen")->text(), QStringLiteral("12.346"));
  EXPECT_EQ(E("Ewfl")->text(), QStringLiteral(" 601"));
  // Typed: the text counts, rounded or not, full-width or with spaces
  // around it; an empty text is 0.
  E("Ewrw")->setText(QStringLiteral("950"));
  E("Eyuka1")->setText(QStringLiteral("12.5"));
  E("Eyuka2")->setText(QStringLiteral("  "));
  E("Eyuka3")->setText(QString());
  E("Enobe")->setText(QStringLiteral("１２"));
  E("Etakasa01")->setText(QStringLiteral("  3.25 "));
  Ok();
  // Shown rounded and left alone: stored as they were, every digit.
  EXPECT_EQ(doc->model.PlanMenseki[0][0], 12.34567);
  EXPECT_EQ(doc->model.Kaidaka[1][2], 2.8125);
  EXPECT_EQ(doc->settings.UnitLoadTable[0][0], 600.6);
  EXPECT_DOUBLE_EQ(doc->model.PlanMenseki[1][0], 12.5);
  EXPECT_DOUBLE_EQ(doc->model.PlanMenseki[2][0], 0.0);
  EXPECT_DOUBLE_EQ(doc->model.PlanMenseki[3][0], 0.0);
  EXPECT_DOUBLE_EQ(doc->model.PlanMenseki[4][0], 12.0);
  EXPECT_DOUBLE_EQ(doc->model.Kaidaka[0][0], 3.25);
  EXPECT_DOUBLE_EQ(doc->settings.UnitLoadTable[2][1], 950.0);
}

// Values that no control shows as they are: codes beyond the radios (from
// older files), a factor or a depth the lists do not hold, digits beyond
// the edits' formats, bits without a control. An OK that the user gives
// without touching anything keeps the whole house file as it was.
TEST_F(GaiyouTest, AnUntouchedOkKeepsWhatNoControlShows) {
  Settings& s = doc->settings;
  Model& m = doc->model;
  s.Jiban[0] = 9;
  s.Jiban[1] = 3;
  s.Gareiji = 7;
  s.Konkouzou = 5;
  s.Youto = 9;
  s.HitsuyouHouhou = 6;
  s.Kouhou = 3;
  s.BalanceMode = 4;
  s.KisoKeishiki = 8;
  s.YukaZai = 5;
  s.ShinRekkado = 50;
  s.SnowLoad = 0.1;
  s.ChiikiZ = 0.85;
  s.HenshinOptions = 2 + 8 + 32;
  s.ToorishinnNameBase = 7;
  s.RekkaInput.Roshutsu = 6;
  s.RekkaInput.Yane = 5;
  s.UnitLoadTable[0][0] = 600.6;
  s.ManualYukamenFlag = 0;
  s.YukamenManual[1][2] = 12.3456;
  s.YukamenRegionManual[3][0][1] = 4.56789;
  doc->results.YukamenAuto[1][2] = 99.0;
  m.PlanMenseki[4][2] = 123.4567;
  m.Kaidaka[0][0] = 2.9999;
  m.Omosa[1] = 4;
  m.Koyaura[2] = 3;
  m.JuuryouChoice[0][1] = 5;
  for (int method : {0, 1, 2, 3})
    for (int revision : {0, 1, 2, 5}) {
      SCOPED_TRACE(testing::Message() << "revision " << revision << " method " << method);
      s.Kaiteiban = revision;
      s.ShindanHou = method;
      doc->view.DataModified = 0;
      const std::vector<uint8_t> before = SaveDataFile(*doc);
      Open(TgaiyouDlg::Showing::AfterLoad);
      Ok();
      EXPECT_TRUE(SaveDataFile(*doc) == before);
      EXPECT_EQ(s.Jiban[0], 9);
      EXPECT_EQ(s.UnitLoadTable[0][0], 600.6);
      EXPECT_EQ(s.YukamenManual[1][2], 12.3456);
      EXPECT_EQ(doc->view.DataModified, 0);
    }
  // A snow case without a snow depth, as a file may hold it, stays too.
  s.SnowLoad = 0;
  doc->view.SnowCase = 1;
  const std::vector<uint8_t> before = SaveDataFile(*doc);
  Open(TgaiyouDlg::Showing::AfterLoad);
  Ok();
  EXPECT_EQ(doc->view.SnowCase, 1);
  EXPECT_TRUE(SaveDataFile(*doc) == before);
  // The user's choice is stored as the control shows it.
  Open();
  Click("Rjibann1");
  Ok();
  EXPECT_EQ(s.Jiban[0], 1);
  EXPECT_EQ(doc->view.DataModified, 1);
}

TEST_F(GaiyouTest, SnowListCodings) {
  struct Case {
    double stored;
    int item;
  };
  for (Case c : {Case{0.0, 0}, Case{0.26, 1}, Case{0.338, 4}, Case{0.3, 2}, Case{0.65, 16}}) {
    doc->settings.SnowLoad = c.stored;
    Open();
    EXPECT_EQ(Combo("Csekiset")->currentIndex(), c.item) << c.stored;
    EXPECT_EQ(Combo("Csekiset")->currentText().toStdString().empty(), false);
    Ok();
  }
  EXPECT_EQ(Combo("Csekiset")->count(), 17);
  EXPECT_EQ(Combo("Csekiset")->itemText(4), QStringLiteral("1.3ｍ"));
  const struct {
    int item;
    double load;
  } stores[] = {{1, 0.26}, {16, 0.65}, {0, 0.0}};
  for (auto s : stores) {
    Open();
    Combo("Csekiset")->setCurrentIndex(s.item);
    Ok();
    EXPECT_NEAR(doc->settings.SnowLoad, s.load, 1e-12) << s.item;
  }
}

TEST_F(GaiyouTest, NoSnowForcesTheSnowFreeCase) {
  doc->settings.SnowLoad = 0.26;
  doc->view.SnowCase = 1;
  Open();
  EXPECT_TRUE(Enabled("Rseki1"));
  EXPECT_TRUE(On("Rseki1"));
  Combo("Csekiset")->setCurrentIndex(0);
  EXPECT_FALSE(Enabled("Rseki1"));
  EXPECT_TRUE(On("Rseki1"));
  Ok();
  EXPECT_EQ(doc->settings.SnowLoad, 0.0);
  EXPECT_EQ(doc->view.SnowCase, 0);
}

TEST_F(GaiyouTest, ASnowDepthNoItemShowsKeepsTheLoad) {
  // Only a file gives a load between none and 1.0 m.
  doc->settings.SnowLoad = 0.1;
  Open();
  EXPECT_EQ(Combo("Csekiset")->currentIndex(), -1);
  Ok();
  EXPECT_DOUBLE_EQ(doc->settings.SnowLoad, 0.1);
}

TEST_F(GaiyouTest, RegionFactorNotListedKeepsThePreviousChoice) {
  doc->settings.ChiikiZ = 0.9;
  Open();
  Ok();
  doc->settings.ChiikiZ = 0.85;
  Open();
  EXPECT_EQ(Combo("CchiikiZ")->currentIndex(), 2);
  Ok();
  // Left alone, the factor no item shows stays as read.
  EXPECT_EQ(doc->settings.ChiikiZ, 0.85);
  Open();
  Combo("CchiikiZ")->setCurrentIndex(3);
  Ok();
  EXPECT_DOUBLE_EQ(doc->settings.ChiikiZ, 0.8);
}

TEST_F(GaiyouTest, OptionBitsAndGridNames) {
  doc->settings.HenshinOptions = 17;
  doc->settings.ToorishinnNameBase = 3;
  Open();
  EXPECT_TRUE(On("Rhmode1"));
  EXPECT_TRUE(On("Rhmode10"));
  Click("Rhmode11");
  Ok();
  EXPECT_EQ(doc->settings.HenshinOptions, 21);
  EXPECT_EQ(doc->settings.ToorishinnNameBase, 3);

  doc->settings.HenshinOptions = 1 + 2 + 8;  // bits 1 and 3 have no control
  Open();
  Click("Rshinmeix0");
  Click("Rshinmeiy1");
  Ok();
  // Its choices left alone, the value stays as read.
  EXPECT_EQ(doc->settings.HenshinOptions, 11);
  EXPECT_EQ(doc->settings.ToorishinnNameBase, 2);
  // A choice changed composes it anew: bits 1 and 3 go.
  Open();
  Click("Rhmode11");
  Ok();
  EXPECT_EQ(doc->settings.HenshinOptions, 5);
}

TEST_F(GaiyouTest, ManualFloorAreasComeFromTheLastCalculationUntilChecked) {
  doc->results.YukamenAuto[2][1] = 33.3333;
  doc->results.YukamenRegionAuto[1][2][0] = 7.0;
  doc->settings.YukamenManual[2][1] = 50.0;
  doc->settings.ManualYukamenFlag = 0;
  Open();
  EXPECT_EQ(E("Eyukamen22")->text(), QStringLiteral("33.333"));
  EXPECT_EQ(E("Eyukamenb21")->text(), QStringLiteral(" 7.000"));
  Ok();
  // Untouched: the stored manual areas stay, though the edits showed the
  // computed ones.
  EXPECT_EQ(doc->settings.ManualYukamenFlag, 0);
  EXPECT_EQ(doc->settings.YukamenManual[2][1], 50.0);
  EXPECT_EQ(doc->settings.YukamenRegionManual[1][2][0], 0.0);

  // Ticked: the computed areas the edits show become the manual ones, as
  // computed, not as rounded for the edit.
  Open();
  C("Cyukamenshuusei")->click();
  Ok();
  EXPECT_EQ(doc->settings.ManualYukamenFlag, 1);
  EXPECT_EQ(doc->settings.YukamenManual[2][1], 33.3333);
  EXPECT_EQ(doc->settings.YukamenRegionManual[1][2][0], 7.0);

  // Checked: the edits stay as they are and become the manual areas.
  doc->settings.ManualYukamenFlag = 1;
  doc->settings.YukamenManual[2][1] = 40.0;
  Open();
  EXPECT_EQ(E("Eyukamen22")->text(), QStringLiteral("40.000"));
  C("Cyukamenshuusei")->click();  // unchecked: the computed areas return
  EXPECT_EQ(E("Eyukamen22")->text(), QStringLiteral("33.333"));
  C("Cyukamenshuusei")->click();
  E("Eyukamen22")->setText(QStringLiteral("41"));
  Ok();
  EXPECT_EQ(doc->settings.ManualYukamenFlag, 1);
  EXPECT_DOUBLE_EQ(doc->settings.YukamenManual[2][1], 41.0);
}

TEST_F(GaiyouTest, DeteriorationPageWritesTheFactors) {
  Open();
  // 屋根 and 外壁 有 with everything else present and sound: 1 - 6/24.
  Click("Eroshutsu1");
  EXPECT_TRUE(On("Eroshutsu10"));
  Click("Ebaruko1");
  EXPECT_TRUE(On("Ebaltes0"));
  EXPECT_TRUE(On("Ebalhai0"));
  Click("Eyanerekka1");
  Click("Egairekka1");
  Ok();
  EXPECT_EQ(doc->settings.RekkaSums[0], 24);
  EXPECT_DOUBLE_EQ(doc->settings.RekkaFactor, 0.75);
  EXPECT_DOUBLE_EQ(doc->settings.RekkaFactorKaishu, 0.75);
  // Both repaired in the retrofit: 1.0 before the cap, 0.9 after.
  Open();
  Click("Eyanerekka2");
  Click("Egairekka2");
  Ok();
  EXPECT_DOUBLE_EQ(doc->settings.RekkaFactor, 0.75);
  EXPECT_DOUBLE_EQ(doc->settings.RekkaFactorKaishu, 0.9);
  // Without a balcony the nine radios are unchecked and the three items
  // keep their values.
  doc->settings.RekkaInput.BalSetsugou = 1;
  Open();
  Click("Ebaruko0");
  EXPECT_FALSE(On("Ebalgai1"));
  EXPECT_FALSE(Enabled("Ebalgai1"));
  Click("Eyokutaix");
  EXPECT_TRUE(On("Eyokurek0"));
  Ok();
  EXPECT_EQ(doc->settings.RekkaInput.Balcony, 0);
  EXPECT_EQ(doc->settings.RekkaInput.BalSetsugou, 1);
  EXPECT_EQ(doc->settings.RekkaInput.YokuShiage, 2);
  EXPECT_EQ(doc->settings.RekkaSums[0], 24 - 3 - 2);
}

TEST_F(GaiyouTest, ABalconyOffShowsItsStoredItemChoicesDisabled) {
  doc->settings.RekkaInput.Balcony = 0;
  doc->settings.RekkaInput.BalTesuri = 2;
  doc->settings.RekkaInput.Roshutsu = 0;
  Open();
  EXPECT_TRUE(On("Ebaruko0"));
  EXPECT_TRUE(On("Ebaltes2"));
  EXPECT_FALSE(Enabled("Ebaltes2"));
  EXPECT_FALSE(On("Eroshutsu10"));
  EXPECT_FALSE(Enabled("Eroshutsu10"));
}

TEST_F(GaiyouTest, ReportOptionsShowTheWallQuantityAreasAndTheVerificationMethod) {
  doc->settings.OptionKaberyou = 0;
  doc->settings.OptionKenshouhou = 0;
  Open();
  EXPECT_FALSE(Shown("Gkaberyou"));
  EXPECT_FALSE(Shown("Rmode_shindan3"));
  Ok();
  doc->settings.OptionKaberyou = 1;
  doc->settings.OptionKenshouhou = 1;
  Open();
  EXPECT_TRUE(Shown("Gkaberyou"));
  EXPECT_TRUE(Shown("Rmode_shindan3"));
}

TEST_F(GaiyouTest, ALowMainWindowMakesTheDialogAsLow) {
  QWidget main;
  main.resize(900, 500);
  window = &main;
  Open();
  EXPECT_EQ(Dlg().height(), 500);
  Ok();
  dlg.reset();
}

// ---- Texts -----------------------------------------------------------------

TEST_F(GaiyouTest, TextsStayWithinTheirFields) {
  Open();
  EXPECT_EQ(E("Eshoname")->maxLength(), 20);
  EXPECT_EQ(E("Eyouto_sonota")->maxLength(), 30);
  EXPECT_EQ(E("Ekouyear0")->maxLength(), 4);
  // The designer and the balcony material had no limit; their fields hold 79.
  const QString longText(120, QChar(0x6728));
  E("Esekname1")->setText(longText);
  E("Ebalzai")->setText(longText);
  Ok();
  EXPECT_EQ(TextOf(doc->settings.Sekkeisha).size(), 79u);
  EXPECT_EQ(TextOf(doc->settings.RekkaText.BalZai).size(), 79u);
}

TEST_F(GaiyouTest, ALongerStoredTextIsShownWhole) {
  const std::u16string name(60, u'邸');
  CopyText(doc->settings.TatemonoMei, name);
  Open();
  Ok();
  EXPECT_EQ(TextOf(doc->settings.TatemonoMei), name);
}

TEST_F(GaiyouTest, CompletionDateIsFormattedWithinItsEntry) {
  CopyText(doc->settings.ShunkouDate[0], u"5    ２０");
  Open();
  EXPECT_EQ(Combo("Ekouyearn0")->currentText(), QStringLiteral("令和"));
  EXPECT_EQ(E("Ekouyear0")->text(), QStringLiteral("２０"));
  Combo("Ekouyearn0")->setCurrentIndex(-1);
  Ok();
  EXPECT_EQ(TextOf(doc->settings.ShunkouDate[0]), u"0      ２０");
  // Eras beyond the list and years beyond eight units are kept in the entry.
  EXPECT_EQ(FormatShunkouDate(9, u"123456789"), u"612345678");
  EXPECT_EQ(FormatShunkouDate(-3, u""), u"0        ");
  int era = -1;
  std::u16string year;
  ParseShunkouDate(u"8 1990", era, year);
  EXPECT_EQ(era, 6);
  EXPECT_EQ(year, u"1990");
  ParseShunkouDate(u"3", era, year);
  EXPECT_EQ(era, 3);
  EXPECT_EQ(year, u"");
}

// ---- Closing ---------------------------------------------------------------

TEST_F(GaiyouTest, StartUpShowingClosesOnlyWithOk) {
  Open(TgaiyouDlg::Showing::Startup);
  EXPECT_EQ(doc->view.GaiyouMustOk, 1);
  EXPECT_FALSE(Dlg().CancelBtn->isEnabled());
  EXPECT_FALSE(Dlg().close());
  EXPECT_TRUE(Dlg().isVisible());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "データ設定が完了しません。");
  EXPECT_EQ(ui.messages[0].text, "起動時はＯＫボタンで閉じて下さい。");
  EXPECT_EQ(ui.messages[0].icon, MsgIcon::Question);
  EXPECT_EQ(ui.messages[0].buttons, MsgButtons::Ok);
  QTest::keyClick(&Dlg(), Qt::Key_Escape);
  EXPECT_TRUE(Dlg().isVisible());
  Ok();
  EXPECT_FALSE(Dlg().isVisible());
  EXPECT_EQ(Dlg().result(), QDialog::Accepted);
  EXPECT_EQ(doc->view.GaiyouMustOk, 0);
}

TEST_F(GaiyouTest, AfterLoadingClosesOnlyWithOk) {
  Open(TgaiyouDlg::Showing::AfterLoad);
  EXPECT_FALSE(Dlg().close());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "データ読込が完了しません。");
  EXPECT_EQ(ui.messages[0].text, "データ読込時はＯＫボタンで閉じて下さい。");
  Ok();
  // Shown freely, it closes with the close box and stores nothing.
  Open();
  EXPECT_TRUE(Dlg().CancelBtn->isEnabled());
  Click("Rhitsuyou1");
  EXPECT_TRUE(Dlg().close());
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(doc->settings.HitsuyouHouhou, 2);
}

// ---- Mended faults ---------------------------------------------------------

TEST_F(GaiyouTest, CancelKeepsTheMethodChosenInTheDialog) {
  doc->settings.ShindanHou = 1;
  Open();
  Click("Rmode_shindan2");
  Cancel();
  EXPECT_EQ(doc->settings.ShindanHou, 1);
  // The next showing starts from the stored method again.
  Open();
  EXPECT_TRUE(On("Rmode_shindan1"));
  Click("Rmode_shindan3");
  Ok();
  EXPECT_EQ(doc->settings.ShindanHou, 3);
}

TEST_F(GaiyouTest, OkMarksTheHouseModifiedWhenItChangedSomething) {
  Open();
  const std::vector<uint8_t> before = SaveDataFile(*doc);
  Ok();
  // An OK that changes nothing leaves the house as it was, and unmarked.
  EXPECT_TRUE(SaveDataFile(*doc) == before);
  EXPECT_EQ(doc->view.DataModified, 0);
  Open();
  Click("Rgareiji1");
  Ok();
  EXPECT_EQ(doc->view.DataModified, 1);
  // The forced OK after 開く: untouched it leaves the house as read and
  // unmarked; a change makes it differ from its file.
  doc->view.DataModified = 0;
  Open(TgaiyouDlg::Showing::AfterLoad);
  Ok();
  EXPECT_EQ(doc->view.DataModified, 0);
  Open(TgaiyouDlg::Showing::AfterLoad);
  Click("Rgareiji2");
  Ok();
  EXPECT_EQ(doc->settings.Gareiji, 2);
  EXPECT_EQ(doc->view.DataModified, 1);
  doc->view.DataModified = 0;
  // At start-up a change counts.
  Open(TgaiyouDlg::Showing::Startup);
  Click("Rgareiji0");
  Ok();
  EXPECT_EQ(doc->view.DataModified, 1);
}

// ---- The main window -------------------------------------------------------

class GaiyouWindowTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  platform::InstanceLock lock{dir.path().toStdString(), "Vorkelan2025"};
  RecordingUi ui;
  TvorkelanForm form{ui, lock, {"vorkelan"}};
  Document& doc() { return *form.Doc(); }
  TgaiyouDlg& dlg() { return *form.GaiyouDlg; }
  template <typename T = QWidget>
  T* W(const char* name) {
    for (T* w : form.findChildren<T*>(QString::fromLatin1(name)))
      if (w->window() == &form) return w;
    return nullptr;
  }
  void ShowAndOk() {
    dlg().BeginShowing(TgaiyouDlg::Showing::Free);
    dlg().show();
    QTest::mouseClick(dlg().OKBtn, Qt::LeftButton);
  }
  QColor Back(QWidget* w) { return w->palette().color(QPalette::Window); }
  QColor Fore(QWidget* w) { return w->palette().color(QPalette::WindowText); }
};

TEST_F(GaiyouWindowTest, MethodLabelsTakeTheColoursOfTheirRadios) {
  Settings& s = doc().settings;
  s.Kaiteiban = 1;
  s.ShindanHou = 3;
  s.Kouhou = 1;
  s.HitsuyouHouhou = 0;
  s.BalanceMode = 1;
  ShowAndOk();
  EXPECT_EQ(W<QLabel>("Lkaiteiban")->text(), QStringLiteral("2025年改訂版"));
  EXPECT_EQ(Back(W("Lkaiteiban")), QColor(0xFF, 0xE1, 0xFD));
  EXPECT_EQ(Fore(W("Lkaiteiban")), QColor(Qt::red));
  EXPECT_EQ(W<QLabel>("Lshindan")->text(), QStringLiteral("新耐震検証法"));
  EXPECT_EQ(Back(W("Lshindan")), QColor(0xFF, 0x00, 0xFF));
  EXPECT_EQ(W<QLabel>("Lhouhou")->text(), QStringLiteral("方法２"));
  EXPECT_EQ(Back(W("Lhouhou")), QColor(0x00, 0xFF, 0x00));
  EXPECT_EQ(W<QLabel>("Lhitsuyou")->text(), QStringLiteral("建築基準法"));
  EXPECT_EQ(Back(W("Lhitsuyou")), QColor(0x9E, 0xED, 0xDB));
  EXPECT_EQ(W<QLabel>("Lban")->text(), QStringLiteral("４分割法"));
  EXPECT_EQ(Back(W("Lban")), QColor(0xFF, 0xFF, 0x80));

  s.Kaiteiban = 0;
  s.ShindanHou = 2;
  s.Kouhou = 0;
  s.HitsuyouHouhou = 3;
  s.BalanceMode = 0;
  ShowAndOk();
  EXPECT_EQ(W<QLabel>("Lkaiteiban")->text(), QStringLiteral("2012年改訂版"));
  EXPECT_EQ(Back(W("Lkaiteiban")), QColor(0xDD, 0xFF, 0xFF));
  EXPECT_EQ(Fore(W("Lkaiteiban")), QColor(0x00, 0x3F, 0xE6));
  EXPECT_EQ(W<QLabel>("Lshindan")->text(), QStringLiteral("一般診断法"));
  EXPECT_EQ(Back(W("Lshindan")), QColor(0xFF, 0xFF, 0x00));
  EXPECT_EQ(W<QLabel>("Lhouhou")->text(), QStringLiteral("方法１"));
  EXPECT_EQ(Back(W("Lhouhou")), QColor(0x00, 0xFF, 0xFF));
  EXPECT_EQ(W<QLabel>("Lhitsuyou")->text(), QStringLiteral("簡易耐力表"));
  EXPECT_EQ(W<QLabel>("Lban")->text(), QStringLiteral("偏心率法"));
  EXPECT_EQ(Back(W("Lban")), QColor(0xD8, 0xE4, 0xF8));
}

TEST_F(GaiyouWindowTest, WeightPanelStoreysSwitchesAndSnow) {
  Model& m = doc().model;
  m.Omosa[0] = 2;
  m.Omosa[1] = 1;
  m.Omosa[2] = 0;
  m.TopStorey[0] = 0;
  doc().view.ShowOuka = 0;
  doc().view.ShowKaishu = 1;
  doc().settings.KisoKobetsu = 1;
  doc().settings.SnowLoad = 0.26;
  doc().view.SnowCase = 1;
  ShowAndOk();
  // Weight classes 2, 1, 0: #ffd0d0, #d0ffd0, #d0ffff.
  EXPECT_EQ(Back(W("Lgenkyou")), QColor(0xFF, 0xD0, 0xD0));
  EXPECT_EQ(Back(W("Lkaishu1")), QColor(0xD0, 0xFF, 0xD0));
  EXPECT_EQ(Back(W("Lkaishu2")), QColor(0xD0, 0xFF, 0xFF));
  EXPECT_EQ(Back(W("Panel2")), QColor(0xFF, 0xD0, 0xD0));
  EXPECT_EQ(W<QLabel>("StaticText1")->text(), QStringLiteral("現　況"));
  EXPECT_EQ(W<QLabel>("StaticText2")->text(), QStringLiteral("非常に　"));
  EXPECT_EQ(W<QLabel>("StaticText3")->text(), QStringLiteral("重い建物"));
  // A one-storey plan shown: neither upper storey is offered.
  EXPECT_FALSE(W("R2kai")->isEnabled());
  EXPECT_FALSE(W("R3kai")->isEnabled());
  EXPECT_FALSE(W("L2henx")->isEnabled());
  EXPECT_FALSE(W("Ljuusokuy3")->isEnabled());
  EXPECT_TRUE(W<QCheckBox>("Ckaishu")->isChecked());
  EXPECT_FALSE(W<QCheckBox>("Cwouka")->isChecked());
  EXPECT_TRUE(W<QRadioButton>("Rseki1")->isEnabled());
  EXPECT_TRUE(W<QRadioButton>("Rseki1")->isChecked());

  // Turning a switch in the dialog turns the window's box and its flag.
  dlg().BeginShowing(TgaiyouDlg::Showing::Free);
  dlg().show();
  dlg().Control<QCheckBox>("Cwouka")->setChecked(true);
  dlg().Control<QComboBox>("Csekiset")->setCurrentIndex(0);
  dlg().Control<QRadioButton>("Rkaisu2")->click();
  QTest::mouseClick(dlg().OKBtn, Qt::LeftButton);
  EXPECT_TRUE(W<QCheckBox>("Cwouka")->isChecked());
  EXPECT_EQ(doc().view.ShowOuka, 1);
  EXPECT_FALSE(W<QRadioButton>("Rseki1")->isEnabled());
  EXPECT_TRUE(W<QRadioButton>("Rseki0")->isChecked());
  EXPECT_EQ(doc().view.SnowCase, 0);
  EXPECT_TRUE(W("R2kai")->isEnabled());
  EXPECT_TRUE(W("R3kai")->isEnabled());
  EXPECT_TRUE(W("Label19")->isEnabled());
}

TEST_F(GaiyouWindowTest, MethodPanelOpensTheFirstPageAndGivesBackThePrevious) {
  dlg().PageControl2->setCurrentIndex(TgaiyouDlg::kRekka);
  bool onFirstPage = false;
  QTimer::singleShot(0, [&] {
    onFirstPage = dlg().PageControl2->currentIndex() == TgaiyouDlg::kKihon;
    dlg().reject();
  });
  QTest::mouseClick(W("Panel3"), Qt::LeftButton);
  EXPECT_TRUE(onFirstPage);
  EXPECT_EQ(dlg().PageControl2->currentIndex(), TgaiyouDlg::kRekka);
}

}  // namespace
}  // namespace vk::test
