// The control panel and the menus of the main window, driven as a user
// drives them: the input modes with their palettes, the plans and storeys,
// the display switches and the snow case, the menus, the report options of
// the About box, bulk edit and 戻る / 進む. After each change the result
// panel must show what the calculation gives for the new state.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <string>
#include <utility>
#include <vector>

#include "elements/palette.h"
#include "main/file_commands.h"
#include "model/colors.h"
#include "model/datafile.h"
#include "model/plan_copy.h"
#include "platform/qt_canvas.h"
#include "reports/ohoukokusho.h"
#include "settings/about_box.h"
#include "settings/gaiyou.h"
#include "settings/gaiyou_window.h"
#include "support/house.h"
#include "support/sample_houses.h"
#include "support/qt/user_session.h"
#include "support/vkcalc_run.h"

namespace vk::test {
namespace {

QString FormU(const char* s) { return QString::fromUtf8(s); }

class FormControls : public ::testing::Test {
 protected:
  Document& Doc() { return s.Doc(); }
  TvorkelanForm& Form() { return s.Form(); }
  QRadioButton& Mode(int m) { return *Form().ModeRadios[static_cast<size_t>(m)]; }

  // The palettes that are shown.
  std::vector<int> VisiblePalettes() {
    std::vector<int> v;
    for (ElementPalette* p : Form().findChildren<ElementPalette*>())
      if (p->isVisible()) v.push_back(p->Index());
    return v;
  }

  // Every result label shows the text of the core's run on the same state.
  void ExpectPanelOfTheCurrentState(const char* what) {
    SCOPED_TRACE(what);
    s.Settle();
    EXPECT_EQ(s.Panel(), s.PanelComputedNow());
  }

  // A house whose plans differ: the two-storey sample in 現況 and 改修案１
  // (a retrofit), 改修案２ a single storey of the 現況's first.
  void UseHouse() {
    BuildTwoStoreyHouse(Doc());
    CopyPlanData(Doc(), 0, 2, PlanCopyElements, 1);
    Model& m = Doc().model;
    m.TopStorey[0] = 1, m.TopStorey[1] = 1, m.TopStorey[2] = 0;
    m.Omosa[0] = 0, m.Omosa[1] = 1, m.Omosa[2] = 2;
    Doc().view.DataModified = 0;
    Form().Sheet->Invalidate();
    s.Settle();
  }

  UserSession s;
};

QColor WeightColour(int omosa) { return platform::QtColorOf(ColorAt(WeightClassColors, omosa)); }

TEST_F(FormControls, EachInputModeShowsExactlyItsOwnPalette) {
  const int order[] = {2, 0, 9, 1, 3, 4, 5, 6, 7, 1};
  for (int m : order) {
    SCOPED_TRACE(m);
    s.Press(Mode(m));
    EXPECT_EQ(Doc().view.InputMode, m);
    EXPECT_EQ(VisiblePalettes(), std::vector<int>{PaletteOfMode(m)});
  }
  // 梁等 cannot be chosen: its radio is disabled and a click changes nothing.
  EXPECT_FALSE(Mode(8).isEnabled());
  s.PressAnyway(Mode(8));
  EXPECT_EQ(Doc().view.InputMode, 1);
  EXPECT_FALSE(Mode(8).isChecked());
  // A point picked in one mode carries over to the next.
  s.Press(Mode(2));
  s.ClickNode(100, 100);
  ASSERT_EQ(Form().Sheet->Input().ClickCount, 1);
  s.Press(Mode(3));
  EXPECT_EQ(Form().Sheet->Input().ClickCount, 1);
  EXPECT_EQ(VisiblePalettes(), std::vector<int>{PI_Yuka});
}

TEST_F(FormControls, StoreyControlsFollowTheTopStoreyOfThePlanShown) {
  UseHouse();
  Model& m = Doc().model;
  m.TopStorey[0] = 2;
  s.Press("Rkaishu2");
  s.Press("Rgenkyou");  // the storey controls of three storeys
  ASSERT_TRUE(Form().R3kai->isEnabled());
  s.Press("R3kai");
  ASSERT_EQ(Doc().view.EditStorey, 2);

  const char* third[] = {"R3kai",  "Label18", "Label19", "Label20",    "L3henx",    "L3heny",
                         "L3hyox", "L3hyoy",  "Label22", "Ljuusokux3", "Ljuusokuy3"};
  const char* second[] = {"R2kai",  "Label11", "Label12", "Label13",    "L2henx",    "L2heny",
                          "L2hyox", "L2hyoy",  "Label21", "Ljuusokux2", "Ljuusokuy2"};
  auto enabled = [&](const char* name) {
    QWidget* w = Form().findChild<QWidget*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w && w->isEnabled();
  };
  for (const char* n : third) EXPECT_TRUE(enabled(n)) << n;

  // 改修案１ has two storeys: the view moves down to ２階.
  s.Press("Rkaishu1");
  EXPECT_EQ(Doc().view.PlanMode, 1);
  EXPECT_EQ(Doc().view.EditStorey, 1);
  EXPECT_TRUE(Form().R2kai->isChecked());
  for (const char* n : third) EXPECT_FALSE(enabled(n)) << n;
  for (const char* n : second) EXPECT_TRUE(enabled(n)) << n;
  // 改修案２ has one: down to １階, and the second storey's controls go too.
  s.Press("Rkaishu2");
  EXPECT_EQ(Doc().view.EditStorey, 0);
  EXPECT_TRUE(Form().R1kai->isChecked());
  for (const char* n : second) EXPECT_FALSE(enabled(n)) << n;
  // Back on 現況 the storey stays where it is and the radios come back.
  s.Press("Rgenkyou");
  EXPECT_EQ(Doc().view.EditStorey, 0);
  for (const char* n : third) EXPECT_TRUE(enabled(n)) << n;
}

TEST_F(FormControls, ThePlanPanelShowsThePlansWeightAndTheSwatchesEveryPlans) {
  UseHouse();
  struct Case {
    const char *radio, *title, *line2, *line3;
  };
  const Case cases[] = {{"Rkaishu2", "改修案２", "非常に　", "重い建物"},
                        {"Rkaishu1", "改修案１", "重い建物", "　　　　"},
                        {"Rgenkyou", "現　況", "軽い建物", "　　　　"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    s.Press(c.radio);
    const int p = Doc().view.PlanMode;
    EXPECT_EQ(Form().StaticText1->text(), FormU(c.title));
    EXPECT_EQ(Form().StaticText2->text(), FormU(c.line2));
    EXPECT_EQ(Form().StaticText3->text(), FormU(c.line3));
    EXPECT_EQ(Form().Panel2->palette().color(QPalette::Window),
              WeightColour(Doc().model.Omosa[p]));
    const QLabel* swatch[PlanCount] = {Form().Lgenkyou, Form().Lkaishu1, Form().Lkaishu2};
    for (int q = 0; q < PlanCount; ++q)
      EXPECT_EQ(swatch[q]->palette().color(QPalette::Window), WeightColour(Doc().model.Omosa[q]))
          << q;
  }
}

// The panel shows the results of the state just chosen. (These fail while
// the window repaints without recomputing after a plan, storey, switch or
// snow change.)
TEST_F(FormControls, APlanChangeShowsTheNewPlansResults) {
  UseHouse();
  ExpectPanelOfTheCurrentState("現況 at the start");
  const std::pair<const char*, const char*> steps[] = {
      {"Rkaishu1", "改修案１"}, {"Rkaishu2", "改修案２"}, {"Rgenkyou", "現況 again"}};
  for (auto [radio, what] : steps) {
    s.Press(radio);
    ExpectPanelOfTheCurrentState(what);
  }
}

TEST_F(FormControls, AStoreyChangeShowsTheResultsOfTheStateShown) {
  UseHouse();
  // A change the paint has not yet computed (two walls of 2F gone), then
  // the storey changes.
  Doc().model.Kabe.count[0][1] -= 2;
  s.Press("R2kai");
  ExpectPanelOfTheCurrentState("２階");
  s.Press("R1kai");
  ExpectPanelOfTheCurrentState("１階");
}

TEST_F(FormControls, DisplaySwitchesSetTheirFlagsAndRepaintWithTheirResults) {
  UseHouse();
  struct Switch {
    const char* box;
    int32_t ViewState::*flag;
    const char* caption;
  };
  const Switch switches[] = {
      {"Ccnchi", &ViewState::ShowHashiraN, "柱Ｎ値"},
      {"Ckaishu", &ViewState::ShowKaishu, "改修箇所"},
      {"CtakaiW", &ViewState::ShowTakaiKabe, "他階壁"},
      {"Cwouka", &ViewState::ShowOuka, "横架材"},
      {"Cwyouso", &ViewState::ShowYouso, "壁要素"},
      {"Cwtairyoku", &ViewState::ShowKabeTairyoku, "壁耐力"},
      {"Cwteigenchi", &ViewState::ShowTeigenchi, "壁低減値"},
      {"Cwkaishu", &ViewState::ShowKaishuChuui, "改修注意"},
  };
  for (const Switch& sw : switches) {
    SCOPED_TRACE(sw.caption);
    auto& box = s.Window<QCheckBox>(sw.box);
    EXPECT_EQ(box.text(), FormU(sw.caption));
    const bool was = box.isChecked();
    s.Press(sw.box);
    EXPECT_NE(box.isChecked(), was);
    EXPECT_EQ(Doc().view.*sw.flag, box.isChecked() ? 1 : 0);
    s.Press(sw.box);
    EXPECT_EQ(Doc().view.*sw.flag, was ? 1 : 0);
  }
  // A change the paint has not yet computed (four walls of 1F gone) must
  // be on the panel after a switch.
  Doc().model.Kabe.count[0][0] -= 4;
  s.Press("Ccnchi");
  ExpectPanelOfTheCurrentState("柱Ｎ値");
}

TEST_F(FormControls, TheSnowCaseShowsTheSnowResults) {
  UseHouse();
  Doc().settings.SnowLoad = 1.5;  // a snowy region as the overview sets it
  ApplyGaiyouToMainWindow(Doc(), Form());
  ASSERT_TRUE(Form().Rseki1->isEnabled());
  s.Press("Rseki1");
  EXPECT_EQ(Doc().view.SnowCase, 1);
  ExpectPanelOfTheCurrentState("積雪時");
  s.Press("Rseki0");
  EXPECT_EQ(Doc().view.SnowCase, 0);
  ExpectPanelOfTheCurrentState("雪なし時");
}

// ---- Menus ----------------------------------------------------------------

struct MenuItem {
  const char* name;
  const char* caption;
};

// The items of a menu, separators left out.
std::vector<QAction*> ItemsOf(const QMenu& menu) {
  std::vector<QAction*> items;
  for (QAction* a : menu.actions())
    if (!a->isSeparator()) items.push_back(a);
  return items;
}

// Each item has the object name and caption of its row and no shortcut.
void ExpectItems(const std::vector<QAction*>& items, const std::vector<MenuItem>& want) {
  ASSERT_EQ(items.size(), want.size());
  for (size_t k = 0; k < items.size(); ++k) {
    EXPECT_EQ(items[k]->objectName(), QString::fromLatin1(want[k].name)) << k;
    EXPECT_EQ(items[k]->text(), FormU(want[k].caption)) << k;
    EXPECT_TRUE(items[k]->shortcut().isEmpty()) << k;
  }
}

TEST_F(FormControls, TheMenuTreeCarriesItsCaptionsAndShortcuts) {
  TvorkelanForm& form = Form();
  std::vector<QString> top;
  for (QAction* a : form.menuBar()->actions())
    if (!a->isSeparator()) top.push_back(a->text());
  EXPECT_EQ(top, (std::vector<QString>{FormU("ファイル(&F)"), FormU("報告書・印刷(&R)"), FormU("概算(&G)"),
                                       FormU("設定(&S)"), FormU("ヘルプ(&H)")}));

  ASSERT_NE(form.ReportMenu, nullptr);
  const std::vector<QAction*> items = ItemsOf(*form.ReportMenu);
  ExpectItems(items, {{"CutItem", "報告書(&R)"},     {"CopyItem", "プランニングシート(&P)"},
                      {"PasteItem", "基礎(&K)"},     {"H1", "必要耐力(&H)"},
                      {"U1", "壁耐力剛性(&U)"},      {"W1", "重心(&W)"},
                      {"S1", "剛心(&S)"},            {"N2", "柱引抜力(&N)"},
                      {"J1", "柱引抜力軸組図(&J)"},  {"F1", "床耐力(&F)"},
                      {"Y1", "床耐力検定(&Y)"},      {"T1", "上部構造評点(&T)"},
                      {"E1", "壁量計算(&E)"},        {"B1", "検証法表紙(&I)"}});
  ASSERT_EQ(items.size(), 14u);
  for (size_t k = 0; k < items.size(); ++k) EXPECT_EQ(form.ReportItems[k], items[k]) << k;

  auto menuOf = [&](const char* title) -> QMenu* {
    for (QAction* a : form.menuBar()->actions())
      if (a->text() == FormU(title)) return a->menu();
    return nullptr;
  };
  QMenu* settings = menuOf("設定(&S)");
  ASSERT_NE(settings, nullptr);
  ExpectItems(ItemsOf(*settings),
              {{"G1", "概要(&G)"}, {"A1", "計算条件(&A)"}, {"D1", "画面表示(&D)"}});
  QMenu* help = menuOf("ヘルプ(&H)");
  ASSERT_NE(help, nullptr);
  const std::vector<QAction*> h = ItemsOf(*help);
  ASSERT_EQ(h.size(), 2u) << "ヘルプ(&H)... and バージョン情報(&A)...";
  EXPECT_EQ(h[0]->objectName(), QStringLiteral("H2"));
  EXPECT_EQ(h[0]->text(), FormU("ヘルプ(&H)..."));
  EXPECT_EQ(h[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
  EXPECT_EQ(h[1], form.HelpAbout1);
  EXPECT_EQ(form.N3->text(), FormU("概算(&G)"));
}

TEST_F(FormControls, OverviewItemDoesNothingAndTheConditionItemsOpenTheConditionsPage) {
  // No dialog at all opens for 概要.
  s.IfDialog("*", [](QWidget& w) { w.close(); });
  s.Command(&s.Window<QAction>("G1"));
  EXPECT_TRUE(s.NoDialogOpened());

  TgaiyouDlg& overview = *Form().GaiyouDlg;
  for (const char* name : {"A1", "D1"}) {
    SCOPED_TRACE(name);
    overview.PageControl2->setCurrentIndex(1);
    int tab = -1, page = -1;
    s.WhenDialog("gaiyouDlg", [&](QWidget& w) {
      auto* g = qobject_cast<TgaiyouDlg*>(&w);
      ASSERT_NE(g, nullptr);
      tab = g->PageControl1->currentIndex();
      page = g->PageControl2->currentIndex();
      UserSession::PressIn(w, "CancelBtn");
    });
    s.Command(&s.Window<QAction>(name));
    ASSERT_TRUE(s.AllDialogsAnswered());
    EXPECT_EQ(tab, 0);
    EXPECT_EQ(page, 4);
    EXPECT_EQ(overview.PageControl2->tabText(4), FormU("計算条件"));
    // The page shown before comes back.
    EXPECT_EQ(overview.PageControl2->currentIndex(), 1);
  }
}

// ---- Report options ---------------------------------------------------------

// バージョン情報: the box's two options set as given and OK pressed; what
// the box showed when it opened is kept.
void About(UserSession& s, bool kaberyou, bool kenshouhou, bool* shownK = nullptr,
           bool* shownV = nullptr) {
  s.WhenDialog("AboutBox", [=](QWidget& w) {
    auto* box = qobject_cast<TAboutBox*>(&w);
    ASSERT_NE(box, nullptr);
    if (shownK) *shownK = box->Ckaberyou->isChecked();
    if (shownV) *shownV = box->Ckenshouhou->isChecked();
    UserSession::Tick(w, "Ckaberyou", kaberyou);
    UserSession::Tick(w, "Ckenshouhou", kenshouhou);
    UserSession::PressIn(w, "Button1");
  });
  s.Command(s.Form().HelpAbout1);
  ASSERT_TRUE(s.AllDialogsAnswered());
}

TEST_F(FormControls, TheAboutBoxOptionsHideAndShowTheirReportItems) {
  QAction* e1 = Form().ReportItems[12];
  QAction* b1 = Form().ReportItems[13];
  for (auto [k, v] : {std::pair{false, true}, {true, false}, {false, false}, {true, true}}) {
    About(s, k, v);
    EXPECT_EQ(Doc().settings.OptionKaberyou, k ? 1 : 0);
    EXPECT_EQ(Doc().settings.OptionKenshouhou, v ? 1 : 0);
    EXPECT_EQ(e1->isVisible(), k);
    EXPECT_EQ(b1->isVisible(), v);
  }

  // A file saved with both options off: after reading it the box shows
  // them off, and its OK decides the items again.
  Doc().settings.OptionKaberyou = 0;
  Doc().settings.OptionKenshouhou = 0;
  TempFile file(".tyc");
  SilentUserInterface silent;
  ASSERT_TRUE(SaveDataFileToPath(Doc(), file.path(), silent, false));
  Doc().settings.OptionKaberyou = 1;
  Doc().settings.OptionKenshouhou = 1;
  ASSERT_TRUE(Form().Files().ReadFile(QString::fromStdString(file.path().string())));
  EXPECT_EQ(Doc().settings.OptionKaberyou, 0);
  EXPECT_EQ(Doc().settings.OptionKenshouhou, 0);
  bool shownK = true, shownV = true;
  About(s, false, true, &shownK, &shownV);
  EXPECT_FALSE(shownK);
  EXPECT_FALSE(shownV);
  EXPECT_FALSE(e1->isVisible());
  EXPECT_TRUE(b1->isVisible());

  // 新規作成 turns 壁量計算 on and keeps 新耐震検証法 as the box left it.
  Form().ResetDocument(ResetNew);
  EXPECT_EQ(Doc().settings.OptionKaberyou, 1);
  EXPECT_EQ(Doc().settings.OptionKenshouhou, 1);
  About(s, true, false, &shownK, &shownV);
  EXPECT_TRUE(shownK);
  EXPECT_TRUE(shownV);
  EXPECT_TRUE(e1->isVisible());
  EXPECT_FALSE(b1->isVisible());
}

// ---- Bulk edit and undo -----------------------------------------------------

class FormBulkEdit : public FormControls {
 protected:
  // Opens 一括編集, ticks the boxes and radios named in `tick` and presses
  // `press`.
  void Bulk(std::vector<const char*> tick, const char* press) {
    s.WhenDialog("DcopyDlg", [=](QWidget& w) {
      for (const char* name : tick) UserSession::Tick(w, name);
      UserSession::PressIn(w, press);
    });
    s.Press("Bgennkyou");
    ASSERT_TRUE(s.AllDialogsAnswered());
  }
  int Walls(int p, int st) { return Doc().model.Kabe.count[p][st]; }
};

TEST_F(FormBulkEdit, CopyWithPlanDataRecoloursThePanelAndOneStepUndoesItAll) {
  UseHouse();
  ASSERT_FALSE(Form().Bmodoru->isEnabled());
  s.Press("Rkaishu2");
  const int walls1 = Walls(1, 0);
  const int ownOmosa = Doc().model.Omosa[2], ownTop = Doc().model.TopStorey[2];
  // 改修案１ into 改修案２, every storey, with storeys, weight and areas.
  Bulk({"Rmc", "Rs1", "CheckBox1", "Ck1", "Ck2", "Ck3"}, "OKBtn");
  EXPECT_EQ(Walls(2, 0), walls1);
  EXPECT_EQ(Doc().model.Omosa[2], 1);
  EXPECT_EQ(Doc().model.TopStorey[2], 1);
  EXPECT_EQ(Form().StaticText2->text(), FormU("重い建物"));
  EXPECT_EQ(Form().Panel2->palette().color(QPalette::Window), WeightColour(1));
  EXPECT_EQ(Form().Lkaishu2->palette().color(QPalette::Window), WeightColour(1));
  EXPECT_TRUE(Form().R2kai->isEnabled());  // two storeys now
  EXPECT_EQ(Doc().view.DataModified, 1);
  ExpectPanelOfTheCurrentState("after the copy");
  // One step back undoes all the copy did: the elements and the plan data,
  // which the panel shows again.
  ASSERT_TRUE(Form().Bmodoru->isEnabled());
  EXPECT_FALSE(Form().Bsusumu->isEnabled());
  s.Press("Bmodoru");
  EXPECT_EQ(Walls(2, 0), Walls(0, 0));
  EXPECT_EQ(Walls(2, 1), 0);
  EXPECT_EQ(Doc().model.Omosa[2], ownOmosa);
  EXPECT_EQ(Doc().model.TopStorey[2], ownTop);
  EXPECT_EQ(Form().Lkaishu2->palette().color(QPalette::Window), WeightColour(ownOmosa));
  EXPECT_EQ(Form().R2kai->isEnabled(), ownTop > 0);
  EXPECT_FALSE(Form().Bmodoru->isEnabled());
  EXPECT_TRUE(Form().Bsusumu->isEnabled());
  ExpectPanelOfTheCurrentState("after 戻る");
}

TEST_F(FormBulkEdit, SwapWithPlanDataTakesNoStepAndMovesTheStoreys) {
  UseHouse();
  s.Press("Rkaishu2");
  const int walls1 = Walls(1, 0), walls2 = Walls(2, 0);
  // 改修案１ ↔ 改修案２ with storeys, weight and areas.
  Bulk({"Rmp", "Rs1", "CheckBox1"}, "OKBtn");
  EXPECT_EQ(Walls(2, 0), walls1);
  EXPECT_EQ(Walls(1, 0), walls2);
  EXPECT_EQ(Doc().model.TopStorey[2], 1);
  EXPECT_EQ(Doc().model.TopStorey[1], 0);
  EXPECT_EQ(Doc().model.Omosa[2], 1);
  EXPECT_EQ(Doc().model.Omosa[1], 2);
  EXPECT_EQ(Form().StaticText2->text(), FormU("重い建物"));
  EXPECT_EQ(Form().Lkaishu1->palette().color(QPalette::Window), WeightColour(2));
  EXPECT_TRUE(Form().R2kai->isEnabled());
  EXPECT_FALSE(Form().Bmodoru->isEnabled());
  ExpectPanelOfTheCurrentState("after the swap");
}

TEST_F(FormBulkEdit, ErasingTheStoreyOrItsWallElementsIsOneStepBack) {
  UseHouse();
  const int walls = Walls(0, 0);
  ASSERT_GT(walls, 0);
  Bulk({}, "Bdelete");  // はい to the question
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].caption, "データ消去の確認");
  EXPECT_EQ(Walls(0, 0), 0);
  EXPECT_EQ(Doc().model.Hashira.count[0][0], 0);
  EXPECT_GT(Walls(0, 1), 0);
  ExpectPanelOfTheCurrentState("storey erased");
  ASSERT_TRUE(Form().Bmodoru->isEnabled());
  s.Press("Bmodoru");
  EXPECT_EQ(Walls(0, 0), walls);
  ExpectPanelOfTheCurrentState("storey back");

  Bulk({}, "Byousodelete");
  ASSERT_EQ(s.ui.messages.size(), 2u);
  EXPECT_EQ(Walls(0, 0), walls);
  for (int i = 0; i < walls; ++i) {
    EXPECT_EQ(Doc().model.Kabe.rec[0][0][i].facingRowA, 0) << i;
    EXPECT_EQ(Doc().model.Kabe.rec[0][0][i].braceKind, 0) << i;
  }
  ExpectPanelOfTheCurrentState("wall elements erased");
  ASSERT_TRUE(Form().Bmodoru->isEnabled());
  s.Press("Bmodoru");
  EXPECT_EQ(Doc().model.Kabe.rec[0][0][0].facingRowA, 12);
  EXPECT_EQ(Doc().model.Kabe.rec[0][0][0].braceKind, 4);
  ExpectPanelOfTheCurrentState("wall elements back");
}

TEST_F(FormControls, BackAndForwardFollowTheRingOfEditsOnTheSheet) {
  s.Press(Mode(1));
  // Sixteen columns, each a step: 13 of them can be taken back.
  for (int k = 0; k < 16; ++k) s.ClickNode(80 + k, 90);
  ASSERT_EQ(Doc().model.Hashira.count[0][0], 16);
  EXPECT_TRUE(Form().Bmodoru->isEnabled());
  EXPECT_FALSE(Form().Bsusumu->isEnabled());
  int back = 0;
  while (Form().Bmodoru->isEnabled() && back < 20) {
    Doc().view.DataModified = 0;
    s.Press("Bmodoru");
    EXPECT_EQ(Doc().view.DataModified, 1);
    ++back;
  }
  EXPECT_EQ(back, 13);
  EXPECT_EQ(Doc().model.Hashira.count[0][0], 3);
  EXPECT_TRUE(Form().Bsusumu->isEnabled());
  int forward = 0;
  while (Form().Bsusumu->isEnabled() && forward < 20) {
    s.Press("Bsusumu");
    ++forward;
  }
  EXPECT_EQ(forward, 13);
  EXPECT_EQ(Doc().model.Hashira.count[0][0], 16);
  // A new column after two steps back cuts off 進む.
  s.Press("Bmodoru");
  s.Press("Bmodoru");
  ASSERT_TRUE(Form().Bsusumu->isEnabled());
  s.ClickNode(70, 70);
  EXPECT_FALSE(Form().Bsusumu->isEnabled());
  EXPECT_EQ(Doc().model.Hashira.count[0][0], 15);
}

}  // namespace
}  // namespace vk::test
