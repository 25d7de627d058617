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
#include <vector>

#include "calc/chain.h"
#include "elements/palette.h"
#include "main/dcopy_dlg.h"
#include "main/file_commands.h"
#include "model/colors.h"
#include "model/datafile.h"
#include "model/plan_copy.h"
#include "model/result_panel.h"
#include "platform/qt_canvas.h"
#include "reports/ohoukokusho.h"
#include "settings/about_box.h"
#include "settings/gaiyou.h"
#include "settings/gaiyou_window.h"
#include "support/house.h"
#include "support/sample_houses.h"
#include "support/vkcalc_run.h"
#include "form_test_fixture.h"

namespace vk::test {
namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// The names of the result labels, by panel control.
constexpr const char* kPanelNames[PanelControlCount] = {
    "Pkoumen",    "Lqflag",     "Lqflag2",    "Lqflag3",    "Lqflag4",    "L1hyox",
    "L1hyoy",     "L2hyox",     "L2hyoy",     "L3hyox",     "L3hyoy",     "L1henx",
    "L1heny",     "L2henx",     "L2heny",     "L3henx",     "L3heny",     "Label4",
    "Label12",    "Label19",    "Lnflag",     "Ljuusokux1", "Ljuusokux2", "Ljuusokux3",
    "Ljuusokuy1", "Ljuusokuy2", "Ljuusokuy3", "Lshibunok",  "Lkabecho",   "Lhashiracho",
    "Lkabewariai"};

class FormControls : public FormSession {
 protected:
  QRadioButton* Mode(int m) { return form->ModeRadios[static_cast<size_t>(m)]; }

  // The palettes that are shown.
  std::vector<int> VisiblePalettes() {
    std::vector<int> v;
    for (ElementPalette* p : form->findChildren<ElementPalette*>())
      if (p->isVisible()) v.push_back(p->Index());
    return v;
  }

  // The panel as the calculation of the same document and view gives it.
  ResultPanel ExpectedPanel() {
    auto copy = NewDocument();
    *copy = Doc();
    SilentUserInterface silent;
    RunSheetPaintCalculation(*copy, silent);
    return copy->results.Panel;
  }

  // Every result label shows the text of the core's run on the same state.
  void ExpectPanelOfTheCurrentState(const char* what) {
    SCOPED_TRACE(what);
    Settle();
    const ResultPanel want = ExpectedPanel();
    for (int c = 0; c < PanelControlCount; ++c) {
      auto* l = form->findChild<QLabel*>(QString::fromLatin1(kPanelNames[c]));
      ASSERT_NE(l, nullptr) << kPanelNames[c];
      EXPECT_EQ(l->text().toStdString(), std::string(want[c].text)) << kPanelNames[c];
    }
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
    form->Sheet->Invalidate();
    Settle();
  }
};

QColor WeightColour(int omosa) { return platform::QtColorOf(ColorAt(WeightClassColors, omosa)); }

TEST_F(FormControls, EachInputModeShowsExactlyItsOwnPalette) {
  const int order[] = {2, 0, 9, 1, 3, 4, 5, 6, 7, 1};
  for (int m : order) {
    SCOPED_TRACE(m);
    ClickBox(Mode(m));
    Settle();
    EXPECT_EQ(Doc().view.InputMode, m);
    EXPECT_EQ(VisiblePalettes(), std::vector<int>{PaletteOfMode(m)});
  }
  // 梁等 cannot be chosen: its radio is disabled and a click changes nothing.
  EXPECT_FALSE(Mode(8)->isEnabled());
  QTest::mouseClick(Mode(8), Qt::LeftButton, {}, QPoint(6, Mode(8)->height() / 2));
  Settle();
  EXPECT_EQ(Doc().view.InputMode, 1);
  EXPECT_FALSE(Mode(8)->isChecked());
  // A point picked in one mode carries over to the next.
  ClickBox(Mode(2));
  Settle();
  form->Gamen->ensureVisible(LineX(100), LineY(100), 80, 80);
  QTest::mouseClick(form->Sheet, Qt::LeftButton, {}, QPoint(LineX(100), LineY(100)));
  ASSERT_EQ(form->Sheet->Input().ClickCount, 1);
  ClickBox(Mode(3));
  Settle();
  EXPECT_EQ(form->Sheet->Input().ClickCount, 1);
  EXPECT_EQ(VisiblePalettes(), std::vector<int>{PI_Yuka});
}

TEST_F(FormControls, StoreyControlsFollowTheTopStoreyOfThePlanShown) {
  UseHouse();
  Model& m = Doc().model;
  m.TopStorey[0] = 2;
  ClickBox(form->Rkaishu2);
  ClickBox(form->Rgenkyou);  // the storey controls of three storeys
  Settle();
  ASSERT_TRUE(form->R3kai->isEnabled());
  ClickBox(form->R3kai);
  Settle();
  ASSERT_EQ(Doc().view.EditStorey, 2);

  const char* third[] = {"R3kai",  "Label18", "Label19", "Label20",    "L3henx",    "L3heny",
                         "L3hyox", "L3hyoy",  "Label22", "Ljuusokux3", "Ljuusokuy3"};
  const char* second[] = {"R2kai",  "Label11", "Label12", "Label13",    "L2henx",    "L2heny",
                          "L2hyox", "L2hyoy",  "Label21", "Ljuusokux2", "Ljuusokuy2"};
  auto enabled = [&](const char* name) {
    QWidget* w = form->findChild<QWidget*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w && w->isEnabled();
  };
  for (const char* n : third) EXPECT_TRUE(enabled(n)) << n;

  // 改修案１ has two storeys: the view moves down to ２階.
  ClickBox(form->Rkaishu1);
  Settle();
  EXPECT_EQ(Doc().view.PlanMode, 1);
  EXPECT_EQ(Doc().view.EditStorey, 1);
  EXPECT_TRUE(form->R2kai->isChecked());
  for (const char* n : third) EXPECT_FALSE(enabled(n)) << n;
  for (const char* n : second) EXPECT_TRUE(enabled(n)) << n;
  // 改修案２ has one: down to １階, and the second storey's controls go too.
  ClickBox(form->Rkaishu2);
  Settle();
  EXPECT_EQ(Doc().view.EditStorey, 0);
  EXPECT_TRUE(form->R1kai->isChecked());
  for (const char* n : second) EXPECT_FALSE(enabled(n)) << n;
  // Back on 現況 the storey stays where it is and the radios come back.
  ClickBox(form->Rgenkyou);
  Settle();
  EXPECT_EQ(Doc().view.EditStorey, 0);
  for (const char* n : third) EXPECT_TRUE(enabled(n)) << n;
}

TEST_F(FormControls, ThePlanPanelShowsThePlansWeightAndTheSwatchesEveryPlans) {
  UseHouse();
  struct Case {
    QRadioButton* radio;
    const char *title, *line2, *line3;
  };
  const Case cases[] = {{form->Rkaishu2, "改修案２", "非常に　", "重い建物"},
                        {form->Rkaishu1, "改修案１", "重い建物", "　　　　"},
                        {form->Rgenkyou, "現　況", "軽い建物", "　　　　"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    ClickBox(c.radio);
    Settle();
    const int p = Doc().view.PlanMode;
    EXPECT_EQ(form->StaticText1->text(), U(c.title));
    EXPECT_EQ(form->StaticText2->text(), U(c.line2));
    EXPECT_EQ(form->StaticText3->text(), U(c.line3));
    EXPECT_EQ(form->Panel2->palette().color(QPalette::Window), WeightColour(Doc().model.Omosa[p]));
    const QLabel* swatch[PlanCount] = {form->Lgenkyou, form->Lkaishu1, form->Lkaishu2};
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
  ClickBox(form->Rkaishu1);
  ExpectPanelOfTheCurrentState("改修案１");
  ClickBox(form->Rkaishu2);
  ExpectPanelOfTheCurrentState("改修案２");
  ClickBox(form->Rgenkyou);
  ExpectPanelOfTheCurrentState("現況 again");
}

TEST_F(FormControls, AStoreyChangeShowsTheResultsOfTheStateShown) {
  UseHouse();
  // A change the paint has not yet computed (two walls of 2F gone), then
  // the storey changes.
  Doc().model.Kabe.count[0][1] -= 2;
  ClickBox(form->R2kai);
  ExpectPanelOfTheCurrentState("２階");
  ClickBox(form->R1kai);
  ExpectPanelOfTheCurrentState("１階");
}

TEST_F(FormControls, DisplaySwitchesSetTheirFlagsAndRepaintWithTheirResults) {
  UseHouse();
  struct Switch {
    QCheckBox* box;
    int32_t ViewState::*flag;
    const char* caption;
  };
  const Switch switches[] = {
      {form->Ccnchi, &ViewState::ShowHashiraN, "柱Ｎ値"},
      {form->Ckaishu, &ViewState::ShowKaishu, "改修箇所"},
      {form->CtakaiW, &ViewState::ShowTakaiKabe, "他階壁"},
      {form->Cwouka, &ViewState::ShowOuka, "横架材"},
      {form->Cwyouso, &ViewState::ShowYouso, "壁要素"},
      {form->Cwtairyoku, &ViewState::ShowKabeTairyoku, "壁耐力"},
      {form->Cwteigenchi, &ViewState::ShowTeigenchi, "壁低減値"},
      {form->Cwkaishu, &ViewState::ShowKaishuChuui, "改修注意"},
  };
  for (const Switch& s : switches) {
    SCOPED_TRACE(s.caption);
    EXPECT_EQ(s.box->text(), U(s.caption));
    const bool was = s.box->isChecked();
    ClickBox(s.box);
    Settle();
    EXPECT_NE(s.box->isChecked(), was);
    EXPECT_EQ(Doc().view.*s.flag, s.box->isChecked() ? 1 : 0);
    ClickBox(s.box);
    Settle();
    EXPECT_EQ(Doc().view.*s.flag, was ? 1 : 0);
  }
  // A change the paint has not yet computed (four walls of 1F gone) must
  // be on the panel after a switch.
  Doc().model.Kabe.count[0][0] -= 4;
  ClickBox(form->Ccnchi);
  ExpectPanelOfTheCurrentState("柱Ｎ値");
}

TEST_F(FormControls, TheSnowCaseShowsTheSnowResults) {
  UseHouse();
  Doc().settings.SnowLoad = 1.5;  // a snowy region as the overview sets it
  ApplyGaiyouToMainWindow(Doc(), *form);
  ASSERT_TRUE(form->Rseki1->isEnabled());
  ClickBox(form->Rseki1);
  EXPECT_EQ(Doc().view.SnowCase, 1);
  ExpectPanelOfTheCurrentState("積雪時");
  ClickBox(form->Rseki0);
  EXPECT_EQ(Doc().view.SnowCase, 0);
  ExpectPanelOfTheCurrentState("雪なし時");
}

// ---- Menus ----------------------------------------------------------------

struct MenuItem {
  const char* name;
  const char* caption;
  QKeySequence keys;
};

TEST_F(FormControls, TheMenuTreeCarriesItsCaptionsAndShortcuts) {
  std::vector<QString> top;
  for (QAction* a : form->menuBar()->actions())
    if (!a->isSeparator()) top.push_back(a->text());
  EXPECT_EQ(top, (std::vector<QString>{U("ファイル(&F)"), U("報告書・印刷(&R)"), U("概算(&G)"),
                                       U("設定(&S)"), U("ヘルプ(&H)")}));

  const MenuItem reports[] = {
      {"CutItem", "報告書(&R)", {}},       {"CopyItem", "プランニングシート(&P)", {}},
      {"PasteItem", "基礎(&K)", {}},       {"H1", "必要耐力(&H)", {}},
      {"U1", "壁耐力剛性(&U)", {}},        {"W1", "重心(&W)", {}},
      {"S1", "剛心(&S)", {}},              {"N2", "柱引抜力(&N)", {}},
      {"J1", "柱引抜力軸組図(&J)", {}},    {"F1", "床耐力(&F)", {}},
      {"Y1", "床耐力検定(&Y)", {}},        {"T1", "上部構造評点(&T)", {}},
      {"E1", "壁量計算(&E)", {}},          {"B1", "検証法表紙(&I)", {}},
  };
  ASSERT_NE(form->ReportMenu, nullptr);
  std::vector<QAction*> items;
  for (QAction* a : form->ReportMenu->actions())
    if (!a->isSeparator()) items.push_back(a);
  ASSERT_EQ(items.size(), 14u);
  for (size_t k = 0; k < items.size(); ++k) {
    EXPECT_EQ(items[k]->objectName(), QString::fromLatin1(reports[k].name)) << k;
    EXPECT_EQ(items[k]->text(), U(reports[k].caption)) << k;
    EXPECT_TRUE(items[k]->shortcut().isEmpty()) << k;
    EXPECT_EQ(form->ReportItems[k], items[k]) << k;
  }

  auto menuOf = [&](const char* title) -> QMenu* {
    for (QAction* a : form->menuBar()->actions())
      if (a->text() == U(title)) return a->menu();
    return nullptr;
  };
  QMenu* settings = menuOf("設定(&S)");
  ASSERT_NE(settings, nullptr);
  const MenuItem settingItems[] = {
      {"G1", "概要(&G)", {}}, {"A1", "計算条件(&A)", {}}, {"D1", "画面表示(&D)", {}}};
  std::vector<QAction*> s;
  for (QAction* a : settings->actions())
    if (!a->isSeparator()) s.push_back(a);
  ASSERT_EQ(s.size(), 3u);
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(s[k]->objectName(), QString::fromLatin1(settingItems[k].name));
    EXPECT_EQ(s[k]->text(), U(settingItems[k].caption));
  }
  QMenu* help = menuOf("ヘルプ(&H)");
  ASSERT_NE(help, nullptr);
  std::vector<QAction*> h;
  for (QAction* a : help->actions())
    if (!a->isSeparator()) h.push_back(a);
  ASSERT_EQ(h.size(), 2u) << "ヘルプ(&H)... and バージョン情報(&A)...";
  EXPECT_EQ(h[0]->objectName(), QStringLiteral("H2"));
  EXPECT_EQ(h[0]->text(), U("ヘルプ(&H)..."));
  EXPECT_EQ(h[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
  EXPECT_EQ(h[1], form->HelpAbout1);
  EXPECT_EQ(form->N3->text(), U("概算(&G)"));
}

TEST_F(FormControls, OverviewItemDoesNothingAndTheConditionItemsOpenTheConditionsPage) {
  QAction* g1 = form->findChild<QAction*>(QStringLiteral("G1"));
  ASSERT_NE(g1, nullptr);
  AnswerModal([](QWidget* w) { w->close(); });
  g1->trigger();
  Settle();
  EXPECT_FALSE(answered);

  for (const char* name : {"A1", "D1"}) {
    SCOPED_TRACE(name);
    QAction* a = form->findChild<QAction*>(QString::fromLatin1(name));
    ASSERT_NE(a, nullptr);
    form->GaiyouDlg->PageControl2->setCurrentIndex(1);
    int tab = -1, page = -1;
    AnswerModal([&](QWidget* w) {
      auto* g = qobject_cast<TgaiyouDlg*>(w);
      ASSERT_NE(g, nullptr);
      tab = g->PageControl1->currentIndex();
      page = g->PageControl2->currentIndex();
      QTest::mouseClick(g->CancelBtn, Qt::LeftButton);
    });
    a->trigger();
    Settle();
    ASSERT_TRUE(answered);
    EXPECT_EQ(tab, 0);
    EXPECT_EQ(page, 4);
    EXPECT_EQ(form->GaiyouDlg->PageControl2->tabText(4), U("計算条件"));
    // The page shown before comes back.
    EXPECT_EQ(form->GaiyouDlg->PageControl2->currentIndex(), 1);
  }
}

// ---- Report options ---------------------------------------------------------

TEST_F(FormControls, TheAboutBoxOptionsHideAndShowTheirReportItems) {
  QAction* e1 = form->ReportItems[12];
  QAction* b1 = form->ReportItems[13];
  auto about = [&](bool kaberyou, bool kenshouhou, bool* shownK = nullptr,
                   bool* shownV = nullptr) {
    AnswerModal([=](QWidget* w) {
      auto* box = qobject_cast<TAboutBox*>(w);
      ASSERT_NE(box, nullptr);
      if (shownK) *shownK = box->Ckaberyou->isChecked();
      if (shownV) *shownV = box->Ckenshouhou->isChecked();
      box->Ckaberyou->setChecked(kaberyou);
      box->Ckenshouhou->setChecked(kenshouhou);
      QTest::mouseClick(box->Button1, Qt::LeftButton);
    });
    form->HelpAbout1->trigger();
    Settle();
    ASSERT_TRUE(answered);
  };
  for (auto [k, v] : {std::pair{false, true}, {true, false}, {false, false}, {true, true}}) {
    about(k, v);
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
  ASSERT_TRUE(form->Files().ReadFile(QString::fromStdString(file.path().string())));
  EXPECT_EQ(Doc().settings.OptionKaberyou, 0);
  EXPECT_EQ(Doc().settings.OptionKenshouhou, 0);
  bool shownK = true, shownV = true;
  about(false, true, &shownK, &shownV);
  EXPECT_FALSE(shownK);
  EXPECT_FALSE(shownV);
  EXPECT_FALSE(e1->isVisible());
  EXPECT_TRUE(b1->isVisible());

  // 新規作成 turns 壁量計算 on and keeps 新耐震検証法 as the box left it.
  form->ResetDocument(ResetNew);
  EXPECT_EQ(Doc().settings.OptionKaberyou, 1);
  EXPECT_EQ(Doc().settings.OptionKenshouhou, 1);
  about(true, false, &shownK, &shownV);
  EXPECT_TRUE(shownK);
  EXPECT_TRUE(shownV);
  EXPECT_TRUE(e1->isVisible());
  EXPECT_FALSE(b1->isVisible());
}

// ---- Bulk edit and undo -----------------------------------------------------

class FormBulkEdit : public FormControls {
 protected:
  // Opens 一括編集 and lets `fill` set the dialog before it presses `press`.
  void Bulk(const std::function<void(TDcopyDlg&)>& fill, QPushButton* TDcopyDlg::*press) {
    AnswerModal([=](QWidget* w) {
      auto* dlg = qobject_cast<TDcopyDlg*>(w);
      ASSERT_NE(dlg, nullptr);
      fill(*dlg);
      QTest::mouseClick(dlg->*press, Qt::LeftButton);
    });
    Click(form->Bgennkyou);
    ASSERT_TRUE(answered);
  }
  int Walls(int p, int s) { return Doc().model.Kabe.count[p][s]; }
};

TEST_F(FormBulkEdit, CopyWithPlanDataRecoloursThePanelAndOneStepUndoesTheElements) {
  UseHouse();
  ASSERT_FALSE(form->Bmodoru->isEnabled());
  ClickBox(form->Rkaishu2);
  Settle();
  const int walls1 = Walls(1, 0);
  // 改修案１ into 改修案２, every storey, with storeys, weight and areas.
  Bulk([](TDcopyDlg& d) {
         d.Rmc->setChecked(true);
         d.Rs1->setChecked(true);
         d.CheckBox1->setChecked(true);
         for (QCheckBox* c : {d.Ck1, d.Ck2, d.Ck3}) c->setChecked(true);
       },
       &TDcopyDlg::OKBtn);
  EXPECT_EQ(Walls(2, 0), walls1);
  EXPECT_EQ(Doc().model.Omosa[2], 1);
  EXPECT_EQ(Doc().model.TopStorey[2], 1);
  EXPECT_EQ(form->StaticText2->text(), U("重い建物"));
  EXPECT_EQ(form->Panel2->palette().color(QPalette::Window), WeightColour(1));
  EXPECT_EQ(form->Lkaishu2->palette().color(QPalette::Window), WeightColour(1));
  EXPECT_TRUE(form->R2kai->isEnabled());  // two storeys now
  EXPECT_EQ(Doc().view.DataModified, 1);
  ExpectPanelOfTheCurrentState("after the copy");
  // One step back: the elements, not the plan data.
  ASSERT_TRUE(form->Bmodoru->isEnabled());
  EXPECT_FALSE(form->Bsusumu->isEnabled());
  Click(form->Bmodoru);
  EXPECT_EQ(Walls(2, 0), Walls(0, 0));
  EXPECT_EQ(Walls(2, 1), 0);
  EXPECT_EQ(Doc().model.Omosa[2], 1);
  EXPECT_FALSE(form->Bmodoru->isEnabled());
  EXPECT_TRUE(form->Bsusumu->isEnabled());
  ExpectPanelOfTheCurrentState("after 戻る");
}

TEST_F(FormBulkEdit, SwapWithPlanDataTakesNoStepAndMovesTheStoreys) {
  UseHouse();
  ClickBox(form->Rkaishu2);
  Settle();
  const int walls1 = Walls(1, 0), walls2 = Walls(2, 0);
  // 改修案１ ↔ 改修案２ with storeys, weight and areas.
  Bulk([](TDcopyDlg& d) {
         d.Rmp->setChecked(true);
         d.Rs1->setChecked(true);
         d.CheckBox1->setChecked(true);
       },
       &TDcopyDlg::OKBtn);
  EXPECT_EQ(Walls(2, 0), walls1);
  EXPECT_EQ(Walls(1, 0), walls2);
  EXPECT_EQ(Doc().model.TopStorey[2], 1);
  EXPECT_EQ(Doc().model.TopStorey[1], 0);
  EXPECT_EQ(Doc().model.Omosa[2], 1);
  EXPECT_EQ(Doc().model.Omosa[1], 2);
  EXPECT_EQ(form->StaticText2->text(), U("重い建物"));
  EXPECT_EQ(form->Lkaishu1->palette().color(QPalette::Window), WeightColour(2));
  EXPECT_TRUE(form->R2kai->isEnabled());
  EXPECT_FALSE(form->Bmodoru->isEnabled());
  ExpectPanelOfTheCurrentState("after the swap");
}

TEST_F(FormBulkEdit, ErasingTheStoreyOrItsWallElementsIsOneStepBack) {
  UseHouse();
  const int walls = Walls(0, 0);
  ASSERT_GT(walls, 0);
  Bulk([](TDcopyDlg&) {}, &TDcopyDlg::Bdelete);  // はい to the question
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "データ消去の確認");
  EXPECT_EQ(Walls(0, 0), 0);
  EXPECT_EQ(Doc().model.Hashira.count[0][0], 0);
  EXPECT_GT(Walls(0, 1), 0);
  ExpectPanelOfTheCurrentState("storey erased");
  ASSERT_TRUE(form->Bmodoru->isEnabled());
  Click(form->Bmodoru);
  EXPECT_EQ(Walls(0, 0), walls);
  ExpectPanelOfTheCurrentState("storey back");

  Bulk([](TDcopyDlg&) {}, &TDcopyDlg::Byousodelete);
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(Walls(0, 0), walls);
  for (int i = 0; i < walls; ++i) {
    EXPECT_EQ(Doc().model.Kabe.rec[0][0][i].facingRowA, 0) << i;
    EXPECT_EQ(Doc().model.Kabe.rec[0][0][i].braceKind, 0) << i;
  }
  ExpectPanelOfTheCurrentState("wall elements erased");
  ASSERT_TRUE(form->Bmodoru->isEnabled());
  Click(form->Bmodoru);
  EXPECT_EQ(Doc().model.Kabe.rec[0][0][0].facingRowA, 12);
  EXPECT_EQ(Doc().model.Kabe.rec[0][0][0].braceKind, 4);
  ExpectPanelOfTheCurrentState("wall elements back");
}

TEST_F(FormControls, BackAndForwardFollowTheRingOfEditsOnTheSheet) {
  ClickBox(Mode(1));
  Settle();
  // Sixteen columns, each a step: 13 of them can be taken back.
  for (int k = 0; k < 16; ++k) ClickSheet(LineX(80 + k), LineY(90));
  ASSERT_EQ(Doc().model.Hashira.count[0][0], 16);
  EXPECT_TRUE(form->Bmodoru->isEnabled());
  EXPECT_FALSE(form->Bsusumu->isEnabled());
  int back = 0;
  while (form->Bmodoru->isEnabled() && back < 20) {
    Doc().view.DataModified = 0;
    Click(form->Bmodoru);
    EXPECT_EQ(Doc().view.DataModified, 1);
    ++back;
  }
  EXPECT_EQ(back, 13);
  EXPECT_EQ(Doc().model.Hashira.count[0][0], 3);
  EXPECT_TRUE(form->Bsusumu->isEnabled());
  int forward = 0;
  while (form->Bsusumu->isEnabled() && forward < 20) {
    Click(form->Bsusumu);
    ++forward;
  }
  EXPECT_EQ(forward, 13);
  EXPECT_EQ(Doc().model.Hashira.count[0][0], 16);
  // A new column after two steps back cuts off 進む.
  Click(form->Bmodoru);
  Click(form->Bmodoru);
  ASSERT_TRUE(form->Bsusumu->isEnabled());
  ClickSheet(LineX(70), LineY(70));
  EXPECT_FALSE(form->Bsusumu->isEnabled());
  EXPECT_EQ(Doc().model.Hashira.count[0][0], 15);
}

}  // namespace
}  // namespace vk::test
