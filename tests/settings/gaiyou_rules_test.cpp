// The options the overview dialog offers by revision and method, and where
// a check goes when the radio holding it is withdrawn.
#include <string>
#include <vector>

#include "settings/gaiyou_fixture.h"

namespace vk::test {
namespace {

const char* const kOptions[8] = {"Rhitsuyou0", "Rhitsuyou1", "Rhitsuyou2", "Rhitsuyou3",
                                 "Rbalance0",  "Rbalance1",  "Ryuukaikou", "Rmukaikou"};

// The enabled options after showing, as 8 characters (E enabled, - not)
// and whether the 劣化度 group is shown.
struct ShownSet {
  int revision;
  int method;
  int kouhou;
  const char* options;
  bool rekkado;
};

class GaiyouRules : public GaiyouTest {
 protected:
  std::string Options() {
    std::string s;
    for (const char* o : kOptions) s += Enabled(o) ? 'E' : '-';
    return s;
  }
  void Show(int revision, int method, int kouhou = 0) {
    doc->settings.Kaiteiban = revision;
    doc->settings.ShindanHou = method;
    doc->settings.Kouhou = kouhou;
    Open();
  }
};

TEST_F(GaiyouRules, ShowingAppliesTheSetOfTheRevisionAndMethod) {
  // Worked out from the enabling table; under 方法２ the openings of
  // 一般診断法 are withdrawn.
  const ShownSet cases[] = {
      {0, 1, 0, "EEE-E---", false}, {0, 2, 0, "--EEEEEE", false}, {0, 2, 1, "--EEEE--", false},
      {0, 3, 0, "---E-EE-", true},  {0, 0, 0, "EE--E---", false}, {1, 1, 0, "EE--E---", false},
      {1, 2, 0, "E-E-E-E-", false}, {1, 2, 1, "E-E-E---", false}, {1, 3, 0, "E-E-E-E-", true},
      {1, 0, 0, "EE--E---", false},
  };
  for (const ShownSet& c : cases) {
    Show(c.revision, c.method, c.kouhou);
    SCOPED_TRACE(testing::Message()
                 << "revision " << c.revision << " method " << c.method << " kouhou " << c.kouhou);
    EXPECT_EQ(Options(), c.options);
    EXPECT_EQ(Shown("Grekkado"), c.rekkado);
    Ok();
  }
}

TEST_F(GaiyouRules, ShowingKeepsStoredChecksOnWithdrawnRadios) {
  doc->settings.ShindanHou = 2;
  doc->settings.HitsuyouHouhou = 0;
  Show(0, 2);
  EXPECT_TRUE(On("Rhitsuyou0"));
  EXPECT_FALSE(Enabled("Rhitsuyou0"));
  EXPECT_TRUE(Shown("Gkajuu"));
  Ok();
  EXPECT_EQ(doc->settings.HitsuyouHouhou, 0);

  doc->settings.BalanceMode = 1;
  Show(1, 2);
  EXPECT_TRUE(On("Rbalance1"));
  EXPECT_FALSE(Enabled("Rbalance1"));
}

// A click on a method radio from a given check state.
struct MethodClick {
  int revision;
  int startMethod;
  int hitsuyou, balance, kaikou;
  const char* click;
  const char* options;  // enabled after the click
  bool rekkado;
  const char* checked[3];  // checks after it: required strength, balance, openings
};

TEST_F(GaiyouRules, MethodRadiosApplyTheirOwnSetAndHandOverChecks) {
  // clang-format off
  const MethodClick cases[] = {
      // 一般 with 簡易耐力 checked: 精密１ passes it to 耐力表, under 2025
      // on to 重量表; 無開口 goes to 有開口.
      {0, 2, 3, 0, 1, "Rmode_shindan1", "EEE-E---", false, {"Rhitsuyou2", "Rbalance0", "Ryuukaikou"}},
      {1, 2, 3, 0, 0, "Rmode_shindan1", "EEE-E---", false, {"Rhitsuyou1", "Rbalance0", "Ryuukaikou"}},
      // 新耐震 from 偏心率法 and 必要耐力表.
      {0, 1, 2, 0, 0, "Rmode_shindan3", "---E-EE-", true, {"Rhitsuyou3", "Rbalance1", "Ryuukaikou"}},
      // 一般 from 基準法 or 重量表: to 耐力表, also under 2025, where 基準法
      // stays offered.
      {0, 1, 0, 0, 0, "Rmode_shindan2", "--EEEEEE", false, {"Rhitsuyou2", "Rbalance0", "Ryuukaikou"}},
      {1, 1, 0, 0, 0, "Rmode_shindan2", "E-EEEEEE", false, {"Rhitsuyou2", "Rbalance0", "Ryuukaikou"}},
      {0, 1, 1, 0, 0, "Rmode_shindan2", "--EEEEEE", false, {"Rhitsuyou2", "Rbalance0", "Ryuukaikou"}},
      // 新耐震 under 2025 applies the 2012 set of the method radio.
      {1, 2, 2, 0, 0, "Rmode_shindan3", "---E-EE-", true, {"Rhitsuyou3", "Rbalance1", "Ryuukaikou"}},
  };
  // clang-format on
  for (const MethodClick& c : cases) {
    doc->settings.HitsuyouHouhou = c.hitsuyou;
    doc->settings.BalanceMode = c.balance;
    doc->settings.KaikouMode = c.kaikou;
    Show(c.revision, c.startMethod);
    SCOPED_TRACE(testing::Message()
                 << "revision " << c.revision << " from " << c.startMethod << " click " << c.click);
    Click(c.click);
    EXPECT_EQ(Options(), c.options);
    EXPECT_EQ(Shown("Grekkado"), c.rekkado);
    for (const char* r : c.checked) EXPECT_TRUE(On(r)) << r;
    Ok();
  }
}

TEST_F(GaiyouRules, RevisionRadiosApplyTheRevisionRowAndHandOverChecks) {
  // 2012, 一般, 基準法 shown checked: clicking 2012 again runs nothing;
  // 2025 offers 基準法 and keeps it checked.
  doc->settings.HitsuyouHouhou = 0;
  Show(0, 2);
  Click("Rmodeb0");
  EXPECT_EQ(Options(), "--EEEEEE");
  EXPECT_TRUE(On("Rhitsuyou0"));
  Click("Rmodeb2");
  EXPECT_EQ(Options(), "E-E-E-E-");
  EXPECT_TRUE(On("Rhitsuyou0"));
  // Back to 2012: the check on 基準法 passes to 耐力表.
  Click("Rmodeb0");
  EXPECT_EQ(Options(), "--EEEEEE");
  EXPECT_TRUE(On("Rhitsuyou2"));
  Ok();

  // 2012 with ４分割法 and 無開口: 2025 moves them to 偏心率法 and 有開口, and
  // under 一般 a checked 簡易耐力 to 耐力表.
  doc->settings.HitsuyouHouhou = 3;
  doc->settings.BalanceMode = 1;
  doc->settings.KaikouMode = 1;
  Show(0, 2);
  Click("Rmodeb2");
  EXPECT_TRUE(On("Rbalance0"));
  EXPECT_TRUE(On("Ryuukaikou"));
  EXPECT_TRUE(On("Rhitsuyou2"));
  Ok();
  EXPECT_EQ(doc->settings.Kaiteiban, 1);
  EXPECT_EQ(doc->settings.BalanceMode, 0);
  EXPECT_EQ(doc->settings.KaikouMode, 0);
  EXPECT_EQ(doc->settings.HitsuyouHouhou, 2);

  // 精密１ under 2025: a checked 耐力表 passes to 重量表.
  doc->settings.HitsuyouHouhou = 2;
  Show(0, 1);
  Click("Rmodeb2");
  EXPECT_TRUE(On("Rhitsuyou1"));
  EXPECT_EQ(Options(), "EE--E---");
}

TEST_F(GaiyouRules, HouhouRadiosSwitchTheOpeningsOnlyUnderIppan) {
  for (int revision : {0, 1}) {
    Show(revision, 2);
    SCOPED_TRACE(revision);
    Click("Rhouhou2");
    EXPECT_FALSE(Enabled("Ryuukaikou"));
    EXPECT_FALSE(Enabled("Rmukaikou"));
    Click("Rhouhou1");
    EXPECT_TRUE(Enabled("Ryuukaikou"));
    EXPECT_TRUE(Enabled("Rmukaikou"));
    Cancel();
  }
  Show(0, 1);
  Click("Rhouhou2");
  Click("Rhouhou1");
  EXPECT_FALSE(Enabled("Ryuukaikou"));
  EXPECT_FALSE(Enabled("Rmukaikou"));
  // 方法２ itself is offered by 精密１ and 一般, not by 新耐震.
  Click("Rmode_shindan3");
  EXPECT_FALSE(Enabled("Rhouhou2"));
  Click("Rmode_shindan2");
  EXPECT_TRUE(Enabled("Rhouhou2"));
}

TEST_F(GaiyouRules, RequiredStrengthRadiosShowThePartLoadsOfKijunOnly) {
  Show(0, 1);
  Click("Rhitsuyou0");
  EXPECT_TRUE(Shown("Gkajuu"));
  Click("Rhitsuyou1");
  EXPECT_FALSE(Shown("Gkajuu"));
}

TEST_F(GaiyouRules, FoundationFormSwitchesItsSubChoices) {
  Show(0, 2);
  struct Case {
    const char* form;
    bool crack, ashi;
  };
  for (Case c : {Case{"Ekisok0", true, false}, Case{"Ekisok2", false, true},
                 Case{"Ekisok1", true, false}, Case{"Ekisok3", false, false}}) {
    Click(c.form);
    EXPECT_EQ(Enabled("Ekisoh0"), c.crack) << c.form;
    EXPECT_EQ(Enabled("Ekisoh1"), c.crack) << c.form;
    EXPECT_EQ(Enabled("Ekisoa0"), c.ashi) << c.form;
    EXPECT_EQ(Enabled("Ekisoa1"), c.ashi) << c.form;
  }
}

TEST_F(GaiyouRules, FoundationAndFloorClassLabels) {
  struct Kiso {
    int form, crack, ashi, revision;
    const char* label;
  };
  const Kiso kiso[] = {
      {0, 0, 0, 0, "基礎Ⅰ"}, {0, 1, 0, 0, "基礎Ⅱ"}, {1, 0, 0, 0, "基礎Ⅱ"}, {1, 1, 0, 0, "基礎Ⅲ"},
      {1, 1, 0, 1, "基礎Ⅱ"}, {2, 0, 1, 0, "基礎Ⅱ"}, {2, 0, 0, 1, "基礎Ⅲ"}, {3, 0, 0, 0, "基礎Ⅲ"},
  };
  for (const Kiso& k : kiso) {
    doc->settings.KisoKeishiki = k.form;
    doc->settings.KisoKiretsu = k.crack;
    doc->settings.KisoAshigatame = k.ashi;
    Show(k.revision, 2);
    EXPECT_EQ(LabelText("Lkisoshu").toStdString(), k.label)
        << k.form << k.crack << k.ashi << " revision " << k.revision;
    Ok();
    // The stored class follows the 2012 rule under every revision.
    EXPECT_EQ(doc->settings.KisoClass,
              k.form == 1 && k.crack == 1 ? 2 : DeriveKisoClass(doc->settings));
  }
  struct Yuka {
    int zai, hiuchi, fukinuke;
    const char* label;
  };
  const Yuka yuka[] = {{0, 0, 0, "床仕様Ⅰ"},
                       {1, 1, 0, "床仕様Ⅱ"},
                       {2, 0, 1, "床仕様Ⅲ"},
                       {0, 0, 1, "床仕様Ⅱ"},
                       {1, 0, 0, "床仕様Ⅲ"}};
  for (const Yuka& y : yuka) {
    doc->settings.YukaZai = y.zai;
    doc->settings.YukaHiuchi = y.hiuchi;
    doc->settings.Fukinuke = y.fukinuke;
    Show(0, 2);
    EXPECT_EQ(LabelText("Lyukashu").toStdString(), y.label) << y.zai << y.hiuchi << y.fukinuke;
    Ok();
  }
}

TEST_F(GaiyouRules, StoreyRowsFollowTheStoreyRadios) {
  doc->model.TopStorey[1] = 2;
  doc->model.PlanMenseki[3][1] = 12.5;
  Show(0, 2);
  EXPECT_TRUE(E("Eyuka31")->isEnabled());
  EXPECT_TRUE(E("Etakasa13")->isEnabled());
  Click("Rkaisu10");
  EXPECT_FALSE(E("Eyuka21")->isEnabled());
  EXPECT_FALSE(E("Eyuka31")->isEnabled());
  EXPECT_FALSE(E("Etakasa12")->isEnabled());
  EXPECT_FALSE(E("Etakasa13")->isEnabled());
  Click("Rkaisu11");
  EXPECT_TRUE(E("Eyuka21")->isEnabled());
  EXPECT_FALSE(E("Eyuka31")->isEnabled());
  Click("Rkaisu10");
  Ok();
  // The values of the disabled rows are kept.
  EXPECT_EQ(doc->model.TopStorey[1], 0);
  EXPECT_DOUBLE_EQ(doc->model.PlanMenseki[3][1], 12.5);
}

}  // namespace
}  // namespace vk::test
