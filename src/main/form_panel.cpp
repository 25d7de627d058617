// The control panel on the right of the sheet: the file buttons, the plan
// and storey groups, the results of the plan shown (計算結果, 壁量計算), the
// method panel and the hidden remarks, in two columns. The input group and
// the display switches have units of their own; the values the calculation
// writes into the result labels are shown by result_panel.cpp.
#include <QCheckBox>
#include <QDockWidget>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

#include "main/file_commands.h"
#include "main/vorkelan_form.h"
#include "model/document.h"
#include "model/modified.h"
#include "platform/named_controls.h"
#include "settings/gaiyou.h"
#include "settings/kaberyou.h"

namespace {

// A panel that answers a click, as the method panel opens the overview.
class ClickPanel : public QFrame {
 public:
  using QFrame::QFrame;
  // Runs after the base class has handled every release; while it is empty, a click on the panel
  // does nothing.
  std::function<void()> onClick;

 protected:
  // Qt delivers the release to the widget that took the press, so onClick runs even if the pointer
  // left the panel before the button came up.
  void mouseReleaseEvent(QMouseEvent* e) override {
    QFrame::mouseReleaseEvent(e);
    if (onClick) onClick();
  }
};

// A result cell: right-aligned in a sunken frame, wide enough for "100.00".
QLabel* ValueLabel(const char* name, const char* caption, QWidget* parent) {
  QLabel* l = vk::platform::Named<QLabel>(name, caption, parent);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // The minimum width is the font's advance for a seven-character sample plus 8 pixels for the
  // sunken frame, so a grid column holding these cells never narrows below it.
  l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("100.000")) + 8);
  return l;
}

}  // namespace

QScrollArea* TvorkelanForm::BuildPanelBox(QWidget* central) {
  // The panel sits in a scroll area so it can scroll vertically on a short screen; widgetResizable
  // lets the panel follow the viewport's height.
  auto* panelBox = new QScrollArea(central);
  panelBox->setObjectName(QStringLiteral("PanelBox"));
  panelBox->setWidgetResizable(true);
  panelBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  panelBox->setFrameShape(QFrame::NoFrame);
  // The panel must be built before the width is fixed, because its sizeHint depends on every group
  // inside it.
  QWidget* panel = BuildPanel();
  panelBox->setWidget(panel);
  // The fixed width reserves room for the vertical scroll bar plus 4 pixels, so when the bar
  // appears the panel is neither squeezed nor given a horizontal bar (that bar is switched off).
  panelBox->setFixedWidth(panel->sizeHint().width() +
                          panelBox->verticalScrollBar()->sizeHint().width() + 4);
  return panelBox;
}

void TvorkelanForm::DockPanel(QScrollArea* panelBox) {
  // The panel is a fixed dock on the right, so the palettes' strip lies
  // between it and the sheet.
  PanelDock = new QDockWidget(this);
  PanelDock->setObjectName(QStringLiteral("PanelDock"));
  // With no features the dock cannot be moved, floated or closed, and the empty title-bar widget
  // removes its title strip.
  PanelDock->setFeatures(QDockWidget::NoDockWidgetFeatures);
  PanelDock->setTitleBarWidget(new QWidget(PanelDock));
  PanelDock->setWidget(panelBox);
  addDockWidget(Qt::RightDockWidgetArea, PanelDock);
}

QWidget* TvorkelanForm::BuildPanel() {
  // Created without a parent; setWidget in BuildPanelBox takes it over into the scroll area.
  auto* panel = new QWidget;
  panel->setObjectName(QStringLiteral("Panel"));
  // Two columns, so the whole panel fits a 1280 x 800 screen: what the user
  // sets on the left, the results of the plan shown on the right.
  auto* columns = new QHBoxLayout(panel);
  columns->setContentsMargins(2, 2, 2, 2);
  columns->setSpacing(4);
  auto* col = new QVBoxLayout;
  col->setSpacing(0);
  auto* results = new QVBoxLayout;
  results->setSpacing(0);
  columns->addLayout(col);
  columns->addLayout(results);

  // The left column is filled top to bottom in this order; its trailing stretch keeps the groups
  // packed at the top.
  col->addLayout(BuildFileButtons(panel));
  col->addWidget(BuildPlanGroup(panel));
  col->addWidget(BuildStoreyGroup(panel));
  col->addWidget(BuildInputGroup(panel));
  col->addWidget(BuildDisplaySwitches(panel));

  results->addWidget(BuildResultGroup(panel));
  results->addWidget(BuildWallQuantityGroup(panel));
  results->addWidget(BuildMethodPanel(panel));
  results->addWidget(BuildRemarksGroup(panel));
  // The stretch keeps the result groups at the top when the panel is taller than they need.
  results->addStretch(1);

  col->addStretch(1);
  return panel;
}

// The two file buttons.
QBoxLayout* TvorkelanForm::BuildFileButtons(QWidget* panel) {
  auto* fileRow = new QHBoxLayout;
  Buwagaki = new QPushButton(QStringLiteral("上書"), panel);
  Buwagaki->setObjectName(QStringLiteral("Buwagaki"));
  Bhozon = new QPushButton(QStringLiteral("保存"), panel);
  Bhozon->setObjectName(QStringLiteral("Bhozon"));
  fileRow->addWidget(Buwagaki);
  fileRow->addWidget(Bhozon);
  // The same handlers as the menu's 上書き保存 and 保存 items.
  connect(Buwagaki, &QPushButton::clicked, this, [this] { files_->OverwriteSave(); });
  connect(Bhozon, &QPushButton::clicked, this, [this] { files_->SaveAs(); });
  return fileRow;
}

// Plan shown.
QWidget* TvorkelanForm::BuildPlanGroup(QWidget* panel) {
  G3 = vk::platform::Named<QGroupBox>("G3", "診断対象", panel);
  auto* g3col = new QVBoxLayout(G3);
  g3col->setSpacing(0);
  auto* g3 = new QHBoxLayout;
  g3col->addLayout(g3);
  // The radio order 現況, 改修案１, 改修案２ matches the plans[] array in FileCommands::AfterOpen, which
  // checks plans[PlanMode], so PlanMode 0 to 2 maps to these three radios in turn.
  Rgenkyou = vk::platform::Named<QRadioButton>("Rgenkyou", "現況", G3);
  Rkaishu1 = vk::platform::Named<QRadioButton>("Rkaishu1", "改修案１", G3);
  Rkaishu2 = vk::platform::Named<QRadioButton>("Rkaishu2", "改修案２", G3);
  for (QRadioButton* r : {Rgenkyou, Rkaishu1, Rkaishu2}) g3->addWidget(r);
  Bgennkyou = new QPushButton(QStringLiteral("一括編集"), G3);
  Bgennkyou->setObjectName(QStringLiteral("Bgennkyou"));
  g3->addWidget(Bgennkyou);
  // Receives the group's vertical column, so the swatches and the note row go beneath the row of
  // radios.
  AddWeightClassControls(g3col);
  return G3;
}

void TvorkelanForm::AddWeightClassControls(QBoxLayout* g3) {
  // Swatches under the plan radios in the colour of each plan's weight.
  auto* swatches = new QHBoxLayout;
  // The swatches have no text and are 4 pixels high; auto-fill is needed for their palette's
  // Window colour to be painted at all.
  Lgenkyou = vk::platform::Named<QLabel>("Lgenkyou", "", G3);
  Lkaishu1 = vk::platform::Named<QLabel>("Lkaishu1", "", G3);
  Lkaishu2 = vk::platform::Named<QLabel>("Lkaishu2", "", G3);
  swatches->setContentsMargins(0, 0, 0, 0);
  for (QLabel* l : {Lgenkyou, Lkaishu1, Lkaishu2}) {
    l->setFixedHeight(4);
    l->setAutoFillBackground(true);
    swatches->addWidget(l);
  }
  g3->addLayout(swatches);
  auto* row = new QHBoxLayout;
  auto* notes = new QVBoxLayout;
  notes->setSpacing(0);
  notes->addWidget(vk::platform::Named<QLabel>(nullptr, "建物重量変更は", G3));
  notes->addWidget(vk::platform::Named<QLabel>(nullptr, "下の概要で設定", G3));
  row->addLayout(notes);
  Panel2 = new QFrame(G3);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel2->setAutoFillBackground(true);
  auto* texts = new QVBoxLayout(Panel2);
  texts->setContentsMargins(6, 0, 6, 0);
  texts->setSpacing(0);
  StaticText1 = vk::platform::Named<QLabel>("StaticText1", "現　況", Panel2);
  StaticText2 = vk::platform::Named<QLabel>("StaticText2", "軽い建物", Panel2);
  // Starts as full-width spaces and is overwritten with the weight text along with the other two
  // lines.
  StaticText3 = vk::platform::Named<QLabel>("StaticText3", "　　　　", Panel2);
  for (QLabel* t : {StaticText1, StaticText2, StaticText3}) texts->addWidget(t);
  row->addWidget(Panel2);
  g3->addLayout(row);
}

// Storey shown and edited.
QWidget* TvorkelanForm::BuildStoreyGroup(QWidget* panel) {
  G4 = vk::platform::Named<QGroupBox>("G4", "階（入力・表示）", panel);
  auto* g4 = new QHBoxLayout(G4);
  // These radios have G4 as their parent, so they are exclusive among themselves and independent
  // of the plan radios in G3.
  R1kai = vk::platform::Named<QRadioButton>("R1kai", "１階", G4);
  R2kai = vk::platform::Named<QRadioButton>("R2kai", "２階", G4);
  R3kai = vk::platform::Named<QRadioButton>("R3kai", "３階", G4);
  for (QRadioButton* r : {R1kai, R2kai, R3kai}) g4->addWidget(r);
  return G4;
}

// Results of the plan shown.
QWidget* TvorkelanForm::BuildResultGroup(QWidget* panel) {
  Gkekka = vk::platform::Named<QGroupBox>("Gkekka", "計算結果", panel);
  auto* gk = new QGridLayout(Gkekka);
  gk->setHorizontalSpacing(6);
  gk->setVerticalSpacing(3);
  gk->addWidget(vk::platform::Named<QLabel>(nullptr, "Ｘ方向", Gkekka), 0, 2, Qt::AlignCenter);
  gk->addWidget(vk::platform::Named<QLabel>(nullptr, "Ｙ方向", Gkekka), 0, 3, Qt::AlignCenter);
  const int r = AddStoreyResults(gk);
  AddFloorAndColumnVerdicts(gk, r);
  return Gkekka;
}

// Eccentricity and score of each storey, X and Y; returns the next free row.
int TvorkelanForm::AddStoreyResults(QGridLayout* gk) {
  // One row per storey: each field points at the member that receives a label, and the name fields
  // hold the object names it gets.
  struct StoreyRow {
    QLabel** storey;
    const char* storeyName;
    const char* storeyCaption;
    QLabel** hen;
    const char* henName;
    QLabel** hyo;
    const char* hyoName;
    QLabel** henx;
    QLabel** heny;
    QLabel** hyox;
    QLabel** hyoy;
    const char* names[4];
  };
  // The first storey's caption and its 評点 label go into these locals with null names, so they are
  // not kept as members the way the second and third storeys' labels are.
  QLabel* storey1 = nullptr;
  QLabel* hyo1 = nullptr;
  const StoreyRow rows[] = {
      {&storey1, nullptr, "１階", &Label4, "Label4", &hyo1, nullptr, &L1henx, &L1heny, &L1hyox,
       &L1hyoy, {"L1henx", "L1heny", "L1hyox", "L1hyoy"}},
      {&Label11, "Label11", "２階", &Label12, "Label12", &Label13, "Label13", &L2henx, &L2heny,
       &L2hyox, &L2hyoy, {"L2henx", "L2heny", "L2hyox", "L2hyoy"}},
      {&Label18, "Label18", "３階", &Label19, "Label19", &Label20, "Label20", &L3henx, &L3heny,
       &L3hyox, &L3hyoy, {"L3henx", "L3heny", "L3hyox", "L3hyoy"}},
  };
  // Row 0 holds the X and Y headers. Each storey takes two rows, 偏心率 at r and 評点 at r + 1, with
  // its caption spanning both: rows 1 to 2, 3 to 4 and 5 to 6, so the function returns 7.
  int r = 1;
  for (const StoreyRow& s : rows) {
    *s.storey = vk::platform::Named<QLabel>(s.storeyName, s.storeyCaption, Gkekka);
    *s.hen = vk::platform::Named<QLabel>(s.henName, "偏心率", Gkekka);
    *s.hyo = vk::platform::Named<QLabel>(s.hyoName, "評点", Gkekka);
    *s.henx = ValueLabel(s.names[0], "99.99", Gkekka);
    *s.heny = ValueLabel(s.names[1], "99.99", Gkekka);
    *s.hyox = ValueLabel(s.names[2], "99.99", Gkekka);
    *s.hyoy = ValueLabel(s.names[3], "99.99", Gkekka);
    gk->addWidget(*s.storey, r, 0, 2, 1, Qt::AlignCenter);
    gk->addWidget(*s.hen, r, 1);
    gk->addWidget(*s.henx, r, 2);
    gk->addWidget(*s.heny, r, 3);
    gk->addWidget(*s.hyo, r + 1, 1);
    gk->addWidget(*s.hyox, r + 1, 2);
    gk->addWidget(*s.hyoy, r + 1, 3);
    r += 2;
  }
  return r;
}

// The floor verdict with its three flags, and the column axial force.
void TvorkelanForm::AddFloorAndColumnVerdicts(QGridLayout* gk, int r) {
  // With r = 7 from AddStoreyResults, 床耐力 is placed in row 7, the three flags in row 8 and 柱軸力 in
  // row 9.
  gk->addWidget(vk::platform::Named<QLabel>(nullptr, "床耐力", Gkekka), r, 0, 1, 2);
  Lqflag = vk::platform::Named<QLabel>("Lqflag", "OK", Gkekka);
  Lqflag->setAlignment(Qt::AlignCenter);
  gk->addWidget(Lqflag, r, 2);
  Pkoumen = vk::platform::Named<QLabel>("Pkoumen", "剛床", Gkekka);
  Pkoumen->setAlignment(Qt::AlignCenter);
  // Auto-fill lets the black Window colour below be painted behind the text.
  Pkoumen->setAutoFillBackground(true);
  Pkoumen->setFrameStyle(QFrame::Panel | QFrame::Raised);
  {
    // Lime or yellow text on a dark face, as the floor verdict writes it.
    QPalette p = Pkoumen->palette();
    p.setColor(QPalette::Window, QColor(0, 0, 0));
    p.setColor(QPalette::WindowText, QColor(0, 255, 0));
    Pkoumen->setPalette(p);
  }
  gk->addWidget(Pkoumen, r, 3);
  ++r;
  auto* flags = new QHBoxLayout;
  flags->setSpacing(4);
  // ValueLabel gives the flags their sunken frame and minimum width; each one is then re-centred
  // in the loop.
  Lqflag2 = ValueLabel("Lqflag2", "", Gkekka);
  Lqflag3 = ValueLabel("Lqflag3", "", Gkekka);
  Lqflag4 = ValueLabel("Lqflag4", "", Gkekka);
  for (QLabel* l : {Lqflag2, Lqflag3, Lqflag4}) {
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    flags->addWidget(l);
  }
  gk->addLayout(flags, r, 0, 1, 4);
  ++r;
  gk->addWidget(vk::platform::Named<QLabel>(nullptr, "柱軸力：", Gkekka), r, 0, 1, 2);
  Lnflag = vk::platform::Named<QLabel>("Lnflag", "OK", Gkekka);
  gk->addWidget(Lnflag, r, 2, 1, 2);
}

// Wall quantity: fill ratios and the four-division verdict.
QWidget* TvorkelanForm::BuildWallQuantityGroup(QWidget* panel) {
  GroupBox3 = vk::platform::Named<QGroupBox>("GroupBox3", "壁量計算", panel);
  auto* gw = new QGridLayout(GroupBox3);
  gw->setHorizontalSpacing(6);
  gw->setVerticalSpacing(3);
  gw->addWidget(vk::platform::Named<QLabel>(nullptr, "充足率", GroupBox3), 0, 0);
  gw->addWidget(vk::platform::Named<QLabel>(nullptr, "Ｘ方向", GroupBox3), 0, 1, Qt::AlignCenter);
  gw->addWidget(vk::platform::Named<QLabel>(nullptr, "Ｙ方向", GroupBox3), 0, 2, Qt::AlignCenter);
  Label21 = vk::platform::Named<QLabel>("Label21", "２階", GroupBox3);
  Label22 = vk::platform::Named<QLabel>("Label22", "３階", GroupBox3);
  // The first-storey label is unnamed and is not kept, while the 2nd and 3rd storey labels are
  // stored as Label21 and Label22.
  QLabel* const storeyLabels[] = {vk::platform::Named<QLabel>(nullptr, "１階", GroupBox3), Label21, Label22};
  QLabel** const xs[] = {&Ljuusokux1, &Ljuusokux2, &Ljuusokux3};
  QLabel** const ys[] = {&Ljuusokuy1, &Ljuusokuy2, &Ljuusokuy3};
  const char* const xNames[] = {"Ljuusokux1", "Ljuusokux2", "Ljuusokux3"};
  const char* const yNames[] = {"Ljuusokuy1", "Ljuusokuy2", "Ljuusokuy3"};
  // Storeys s = 0 to 2 take rows 1 to 3 under the header, leaving row 4 for 四分割法 and row 5 for the
  // button.
  for (int s = 0; s < 3; ++s) {
    *xs[s] = ValueLabel(xNames[s], "99.99", GroupBox3);
    *ys[s] = ValueLabel(yNames[s], "99.99", GroupBox3);
    gw->addWidget(storeyLabels[s], s + 1, 0);
    gw->addWidget(*xs[s], s + 1, 1);
    gw->addWidget(*ys[s], s + 1, 2);
  }
  gw->addWidget(vk::platform::Named<QLabel>(nullptr, "四分割法", GroupBox3), 4, 0);
  Lshibunok = vk::platform::Named<QLabel>("Lshibunok", "OK", GroupBox3);
  Lshibunok->setAlignment(Qt::AlignCenter);
  gw->addWidget(Lshibunok, 4, 1);
  Bkaberyou = new QPushButton(QStringLiteral("設定・詳細確認"), GroupBox3);
  Bkaberyou->setObjectName(QStringLiteral("Bkaberyou"));
  gw->addWidget(Bkaberyou, 5, 0, 1, 3);
  connect(Bkaberyou, &QPushButton::clicked, this, [this] {
    // The clamp keeps the tab index between 0 and 2 whatever PlanMode holds; for example 3 opens
    // tab 2 and -1 opens tab 0.
    kaberyouDlg->PageControl1->setCurrentIndex(std::clamp(doc_->view.PlanMode, 0, 2));
    vk::MarkIfFileChanges(*doc_, [this] { kaberyouDlg->exec(); });
    // The sheet is invalidated and the palette refreshed after the dialog closes, whether or not
    // anything changed.
    Sheet->Invalidate();
    if (ShowInputDialog) ShowInputDialog();
  });
  return GroupBox3;
}

QWidget* TvorkelanForm::BuildMethodPanel(QWidget* panel) {
  // Kept as a ClickPanel pointer so onClick can be set once the labels are laid out; Panel3 holds
  // the same object.
  auto* navy = new ClickPanel(panel);
  Panel3 = navy;
  Panel3->setObjectName(QStringLiteral("Panel3"));
  Panel3->setAutoFillBackground(true);
  QPalette p = Panel3->palette();
  // Navy face behind the five white labels, which leaves a 1-pixel grid line between them (grid
  // spacing 1).
  p.setColor(QPalette::Window, QColor(0x00, 0x00, 0x80));
  Panel3->setPalette(p);
  Panel3->setCursor(Qt::PointingHandCursor);
  auto* grid = new QGridLayout(Panel3);
  grid->setContentsMargins(2, 2, 2, 2);
  grid->setSpacing(1);
  Lkaiteiban = vk::platform::Named<QLabel>("Lkaiteiban", "2012年改訂版", Panel3);
  Lshindan = vk::platform::Named<QLabel>("Lshindan", "精密診断法１", Panel3);
  Lhouhou = vk::platform::Named<QLabel>("Lhouhou", "方法１", Panel3);
  Lhitsuyou = vk::platform::Named<QLabel>("Lhitsuyou", "必要耐力表", Panel3);
  Lban = vk::platform::Named<QLabel>("Lban", "偏心率法", Panel3);
  for (QLabel* l : {Lkaiteiban, Lshindan, Lhouhou, Lhitsuyou, Lban}) {
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    l->setMargin(1);
    // White until the overview's OK colours them.
    QPalette lp = l->palette();
    lp.setColor(QPalette::Window, Qt::white);
    lp.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(lp);
  }
  // Six columns: the top row holds two labels spanning three columns each, and the bottom row
  // holds three labels spanning two columns each.
  grid->addWidget(Lkaiteiban, 0, 0, 1, 3);
  grid->addWidget(Lshindan, 0, 3, 1, 3);
  grid->addWidget(Lhouhou, 1, 0, 1, 2);
  grid->addWidget(Lhitsuyou, 1, 2, 1, 2);
  grid->addWidget(Lban, 1, 4, 1, 2);
  // Any click on the panel or its labels opens the overview on its kKihon page.
  navy->onClick = [this] { ShowGaiyou(TgaiyouDlg::kKihon); };
  return Panel3;
}

// Ratios over the storey below: computed and written, never shown.
QWidget* TvorkelanForm::BuildRemarksGroup(QWidget* panel) {
  GroupBox2 = vk::platform::Named<QGroupBox>("GroupBox2", "備考", panel);
  auto* gb = new QGridLayout(GroupBox2);
  // The cells exist so the calculation has labels to write these ratios into, even though the
  // group is never shown.
  Lkabecho = ValueLabel("Lkabecho", "100.00 %", GroupBox2);
  Lhashiracho = ValueLabel("Lhashiracho", "100.00 %", GroupBox2);
  Lkabewariai = ValueLabel("Lkabewariai", "100.00 %", GroupBox2);
  gb->addWidget(vk::platform::Named<QLabel>(nullptr, "壁直下率", GroupBox2), 0, 0);
  gb->addWidget(Lkabecho, 0, 1);
  gb->addWidget(vk::platform::Named<QLabel>(nullptr, "柱直下率", GroupBox2), 1, 0);
  gb->addWidget(Lhashiracho, 1, 1);
  gb->addWidget(vk::platform::Named<QLabel>(nullptr, "内壁／外壁", GroupBox2), 2, 0);
  gb->addWidget(Lkabewariai, 2, 1);
  Ccho = new QCheckBox(QStringLiteral("耐力無壁も考慮する"), GroupBox2);
  Ccho->setObjectName(QStringLiteral("Ccho"));
  gb->addWidget(Ccho, 3, 0, 1, 2);
  // Hiding the group also hides the Ccho check box, so it cannot be toggled from the panel.
  GroupBox2->setVisible(false);
  return GroupBox2;
}
