#include "main/vorkelan_form.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QFileInfo>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>

#include "calc/grid.h"
#include "main/file_commands.h"
#include "main/program_palettes.h"
#include "model/document.h"
#include "model/format.h"
#include "model/modified.h"
#include "model/text.h"
#include "platform/ui.h"
#include "platform/file_dialog.h"
#include "platform/instance_lock.h"
#include "platform/named_controls.h"
#include "platform/shell_open.h"
#include "settings/gaiyou_window.h"
#include "settings/about_box.h"
#include "settings/setsu_dlg.h"
#include "reports/ohoukokusho.h"
#include "reports/report_menu.h"
#include "settings/kaberyou.h"
#include "settings/kabetsuika.h"
#include "settings/shuukei.h"
#include "settings/gaiyou.h"
#include "settings/rekkado.h"

namespace {

constexpr const char* kUntitled = "無題";
constexpr const char* kTitleFormat = "Vorkelan2025 [%s]";
constexpr const char* kSecondCopyCaption = "終了";
constexpr const char* kSecondCopyText =
    "既に起動されています。複数起動しますか？\n\n起動する　　　はい\n\n起動しない　　いいえ";

// The scroll box of the sheet; tells the window when its size changed, after
// the scroll bars have taken the new size.
class ScrollBox : public QScrollArea {
 public:
  using QScrollArea::QScrollArea;
  std::function<void()> onResized;

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QScrollArea::resizeEvent(e);
    if (onResized) onResized();
  }
};

// A panel that answers a click, as the method panel opens the overview.
class ClickPanel : public QFrame {
 public:
  using QFrame::QFrame;
  std::function<void()> onClick;

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override {
    QFrame::mouseReleaseEvent(e);
    if (onClick) onClick();
  }
};

// Opens the list of an editable combo box when its number is clicked, as a
// click on its arrow does.
class PopupOnClick : public QObject {
 public:
  explicit PopupOnClick(QComboBox* box) : QObject(box), box_(box) {
    if (box->lineEdit()) box->lineEdit()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonPress && o == box_->lineEdit()) {
      box_->lineEdit()->setFocus(Qt::MouseFocusReason);
      box_->showPopup();
      return true;
    }
    return false;
  }

 private:
  QComboBox* box_;
};

// A result cell: right-aligned in a sunken frame, wide enough for "100.00".
QLabel* ValueLabel(const char* name, const char* caption, QWidget* parent) {
  QLabel* l = vk::platform::Named<QLabel>(name, caption, parent);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("100.000")) + 8);
  return l;
}

}  // namespace

bool TakeCmdLinePath(const QStringList& args, char16_t (&path)[kCmdLinePathCap]) {
  std::fill(std::begin(path), std::end(path), u'\0');
  if (args.size() < 2) return false;
  QString arg = args[1];
  if (arg == QStringLiteral("--")) {
    if (args.size() < 3) return false;
    arg = args[2];
  } else if (arg.startsWith(QStringLiteral("--"))) {
    return false;
  }
  if (arg.isEmpty()) return false;
  if (arg.size() >= kCmdLinePathCap) return true;
  vk::CopyText(path, arg.toStdU16String());
  return true;
}

TvorkelanForm::TvorkelanForm(vk::UserInterface& ui, vk::platform::InstanceLock& lock,
                             const QStringList& args, QWidget* parent)
    : QMainWindow(parent), ui_(ui), lock_(lock) {
  setObjectName(QStringLiteral("vorkelanForm"));
  fileDialogs_ = std::make_unique<vk::platform::QtFileDialogs>(this);
  files_ = std::make_unique<FileCommands>(*this, ui_, *fileDialogs_);
  BuildControls();
  FormCreate(args);
}

TvorkelanForm::~TvorkelanForm() = default;

void TvorkelanForm::BuildControls() {
  auto* central = new QWidget(this);
  auto* row = new QHBoxLayout(central);
  row->setContentsMargins(2, 2, 2, 2);
  row->setSpacing(4);

  auto* gamen = new ScrollBox(central);
  gamen->onResized = [this] {
    if (keepCentred_ && doc_) CentreSheet();
  };
  Gamen = gamen;
  Gamen->setObjectName(QStringLiteral("Gamen"));
  Gamen->setWidgetResizable(false);
  Gamen->setBackgroundRole(QPalette::Dark);
  Sheet = new PlanSheet(*this);
  // White paper on the grey of the scroll box (the sheet would otherwise
  // take the scroll box's background role).
  Sheet->setAutoFillBackground(true);
  Sheet->setBackgroundRole(QPalette::Base);
  QPalette white = Sheet->palette();
  white.setColor(QPalette::Base, Qt::white);
  Sheet->setPalette(white);
  Sheet->setFixedSize(0, 0);
  Gamen->setWidget(Sheet);
  // Once the user has scrolled, the view stays where the user left it.
  for (QScrollBar* bar : {Gamen->horizontalScrollBar(), Gamen->verticalScrollBar()})
    connect(bar, &QAbstractSlider::actionTriggered, this, [this] { keepCentred_ = false; });
  row->addWidget(Gamen, 1);

  auto* panelBox = new QScrollArea(central);
  panelBox->setObjectName(QStringLiteral("PanelBox"));
  panelBox->setWidgetResizable(true);
  panelBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  panelBox->setFrameShape(QFrame::NoFrame);
  QWidget* panel = BuildPanel();
  panelBox->setWidget(panel);
  panelBox->setFixedWidth(panel->sizeHint().width() +
                          panelBox->verticalScrollBar()->sizeHint().width() + 4);
  setCentralWidget(central);
  // The panel is a fixed dock on the right, so the palettes can dock
  // between it and the sheet.
  PanelDock = new QDockWidget(this);
  PanelDock->setObjectName(QStringLiteral("PanelDock"));
  PanelDock->setFeatures(QDockWidget::NoDockWidgetFeatures);
  PanelDock->setTitleBarWidget(new QWidget(PanelDock));
  PanelDock->setWidget(panelBox);
  setDockOptions(dockOptions() | QMainWindow::AllowNestedDocks);
  addDockWidget(Qt::RightDockWidgetArea, PanelDock);

  BuildMenu();
  StatusBar = new QStatusBar(this);
  StatusBar->setObjectName(QStringLiteral("StatusBar"));
  setStatusBar(StatusBar);
}

QWidget* TvorkelanForm::BuildPanel() {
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

  // The two file buttons.
  auto* fileRow = new QHBoxLayout;
  Buwagaki = new QPushButton(QStringLiteral("上書"), panel);
  Buwagaki->setObjectName(QStringLiteral("Buwagaki"));
  Bhozon = new QPushButton(QStringLiteral("保存"), panel);
  Bhozon->setObjectName(QStringLiteral("Bhozon"));
  fileRow->addWidget(Buwagaki);
  fileRow->addWidget(Bhozon);
  connect(Buwagaki, &QPushButton::clicked, this, [this] { files_->OverwriteSave(); });
  connect(Bhozon, &QPushButton::clicked, this, [this] { files_->SaveAs(); });
  col->addLayout(fileRow);

  // Plan shown.
  G3 = vk::platform::Named<QGroupBox>("G3", "診断対象", panel);
  auto* g3col = new QVBoxLayout(G3);
  g3col->setSpacing(0);
  auto* g3 = new QHBoxLayout;
  g3col->addLayout(g3);
  Rgenkyou = vk::platform::Named<QRadioButton>("Rgenkyou", "現況", G3);
  Rkaishu1 = vk::platform::Named<QRadioButton>("Rkaishu1", "改修案１", G3);
  Rkaishu2 = vk::platform::Named<QRadioButton>("Rkaishu2", "改修案２", G3);
  for (QRadioButton* r : {Rgenkyou, Rkaishu1, Rkaishu2}) g3->addWidget(r);
  Bgennkyou = new QPushButton(QStringLiteral("一括編集"), G3);
  Bgennkyou->setObjectName(QStringLiteral("Bgennkyou"));
  g3->addWidget(Bgennkyou);
  AddWeightClassControls(g3col);
  col->addWidget(G3);

  // Storey shown and edited.
  G4 = vk::platform::Named<QGroupBox>("G4", "階（入力・表示）", panel);
  auto* g4 = new QHBoxLayout(G4);
  R1kai = vk::platform::Named<QRadioButton>("R1kai", "１階", G4);
  R2kai = vk::platform::Named<QRadioButton>("R2kai", "２階", G4);
  R3kai = vk::platform::Named<QRadioButton>("R3kai", "３階", G4);
  for (QRadioButton* r : {R1kai, R2kai, R3kai}) g4->addWidget(r);
  col->addWidget(G4);

  // Input: undo and redo for now.
  G5 = vk::platform::Named<QGroupBox>("G5", "入力", panel);
  auto* g5 = new QGridLayout(G5);
  Bmodoru = new QPushButton(QStringLiteral("戻る"), G5);
  Bmodoru->setObjectName(QStringLiteral("Bmodoru"));
  Bsusumu = new QPushButton(QStringLiteral("進む"), G5);
  Bsusumu->setObjectName(QStringLiteral("Bsusumu"));
  g5->addWidget(Bmodoru, 0, 0);
  g5->addWidget(Bsusumu, 0, 1);
  QLabel* undoNote = vk::platform::Named<QLabel>(nullptr, "↓13手前まで", G5);
  undoNote->setAlignment(Qt::AlignCenter);
  g5->addWidget(undoNote, 1, 0, 1, 2);
  Bkabetsuika = new QPushButton(QStringLiteral("耐力要素編集"), G5);
  Bkabetsuika->setObjectName(QStringLiteral("Bkabetsuika"));
  g5->addWidget(Bkabetsuika, 2, 1);
  connect(Bkabetsuika, &QPushButton::clicked, this, [this] {
    vk::MarkIfFileChanges(*doc_, [this] { DkabetsuikaDlg->exec(); });
    if (RefillYousoCombos) RefillYousoCombos();
    InvalidateSheet();
    if (ShowInputDialog) ShowInputDialog();
  });
  AddSettingsButtons(g5);
  BuildInputModes(g5);
  col->addWidget(G5);
  col->addWidget(BuildDisplaySwitches(panel));

  // Results of the plan shown.
  Gkekka = vk::platform::Named<QGroupBox>("Gkekka", "計算結果", panel);
  auto* gk = new QGridLayout(Gkekka);
  gk->setHorizontalSpacing(6);
  gk->setVerticalSpacing(3);
  gk->addWidget(vk::platform::Named<QLabel>(nullptr, "Ｘ方向", Gkekka), 0, 2, Qt::AlignCenter);
  gk->addWidget(vk::platform::Named<QLabel>(nullptr, "Ｙ方向", Gkekka), 0, 3, Qt::AlignCenter);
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
  gk->addWidget(vk::platform::Named<QLabel>(nullptr, "床耐力", Gkekka), r, 0, 1, 2);
  Lqflag = vk::platform::Named<QLabel>("Lqflag", "OK", Gkekka);
  Lqflag->setAlignment(Qt::AlignCenter);
  gk->addWidget(Lqflag, r, 2);
  Pkoumen = vk::platform::Named<QLabel>("Pkoumen", "剛床", Gkekka);
  Pkoumen->setAlignment(Qt::AlignCenter);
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
  results->addWidget(Gkekka);

  // Wall quantity: fill ratios and the four-division verdict.
  GroupBox3 = vk::platform::Named<QGroupBox>("GroupBox3", "壁量計算", panel);
  auto* gw = new QGridLayout(GroupBox3);
  gw->setHorizontalSpacing(6);
  gw->setVerticalSpacing(3);
  gw->addWidget(vk::platform::Named<QLabel>(nullptr, "充足率", GroupBox3), 0, 0);
  gw->addWidget(vk::platform::Named<QLabel>(nullptr, "Ｘ方向", GroupBox3), 0, 1, Qt::AlignCenter);
  gw->addWidget(vk::platform::Named<QLabel>(nullptr, "Ｙ方向", GroupBox3), 0, 2, Qt::AlignCenter);
  Label21 = vk::platform::Named<QLabel>("Label21", "２階", GroupBox3);
  Label22 = vk::platform::Named<QLabel>("Label22", "３階", GroupBox3);
  QLabel* const storeyLabels[] = {vk::platform::Named<QLabel>(nullptr, "１階", GroupBox3), Label21, Label22};
  QLabel** const xs[] = {&Ljuusokux1, &Ljuusokux2, &Ljuusokux3};
  QLabel** const ys[] = {&Ljuusokuy1, &Ljuusokuy2, &Ljuusokuy3};
  const char* const xNames[] = {"Ljuusokux1", "Ljuusokux2", "Ljuusokux3"};
  const char* const yNames[] = {"Ljuusokuy1", "Ljuusokuy2", "Ljuusokuy3"};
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
    kaberyouDlg->PageControl1->setCurrentIndex(std::clamp(doc_->view.PlanMode, 0, 2));
    vk::MarkIfFileChanges(*doc_, [this] { kaberyouDlg->exec(); });
    Sheet->Invalidate();
    if (ShowInputDialog) ShowInputDialog();
  });
  results->addWidget(GroupBox3);
  results->addWidget(BuildMethodPanel(panel));

  // Ratios over the storey below: computed and written, never shown.
  GroupBox2 = vk::platform::Named<QGroupBox>("GroupBox2", "備考", panel);
  auto* gb = new QGridLayout(GroupBox2);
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
  GroupBox2->setVisible(false);
  results->addWidget(GroupBox2);
  results->addStretch(1);

  col->addStretch(1);
  return panel;
}

void TvorkelanForm::BuildMenu() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
  file->setObjectName(QStringLiteral("FileMenu"));
  struct Item {
    QAction** action;
    const char* name;
    const char* caption;
    QKeySequence keys;
    void (FileCommands::*command)();
  };
  const Item items[] = {
      {&FileNew1, "FileNew1", "新規作成(&N)", QKeySequence(Qt::CTRL | Qt::Key_N),
       &FileCommands::FileNew},
      {&FileOpen1, "FileOpen1", "開く(&O)...", QKeySequence(Qt::CTRL | Qt::Key_O),
       &FileCommands::FileOpen},
      {&FileSaveItem, "FileSaveItem", "上書き保存(&S)", QKeySequence(Qt::CTRL | Qt::Key_S),
       &FileCommands::OverwriteSave},
      {&FileSaveAs1, "FileSaveAs1", "名前を付けて保存(&A)...", QKeySequence(), nullptr},
  };
  for (const Item& i : items) {
    *i.action = file->addAction(QString::fromUtf8(i.caption));
    (*i.action)->setObjectName(QString::fromLatin1(i.name));
    (*i.action)->setShortcut(i.keys);
    if (i.command)
      connect(*i.action, &QAction::triggered, this, [this, c = i.command] { (files_.get()->*c)(); });
    else
      connect(*i.action, &QAction::triggered, this, [this] { files_->SaveAs(); });
  }
  // 保存(&S): the same handler as the button 保存, not in the menu.
  FileSave1 = new QAction(QStringLiteral("保存(&S)"), this);
  FileSave1->setObjectName(QStringLiteral("FileSave1"));
  connect(FileSave1, &QAction::triggered, this, [this] { files_->SaveAs(); });
  file->addSeparator();
  FileExit1 = file->addAction(QStringLiteral("終了(&X)"));
  FileExit1->setObjectName(QStringLiteral("FileExit1"));
  connect(FileExit1, &QAction::triggered, this, &TvorkelanForm::FileExit1Execute);

  ReportItems = vk::reports::AddReportMenu(
      menuBar(), nullptr, [this](int k) { OpenReport(k); }, &ReportMenu);
  // The report options may change between two openings of the menu.
  connect(ReportMenu, &QMenu::aboutToShow, this, [this] {
    if (doc_) vk::reports::UpdateReportMenu(ReportItems, *doc_);
  });

  // The cost summary counts what the paint leaves: paint first.
  N3 = menuBar()->addAction(QStringLiteral("概算(&G)"));
  N3->setObjectName(QStringLiteral("N3"));
  connect(N3, &QAction::triggered, this, [this] {
    Sheet->Input().ClickCount = 0;
    Sheet->Invalidate();
    if (ShowInputDialog) ShowInputDialog();
    UpdateStoreyControls();
    Sheet->repaint();
    vk::MarkIfFileChanges(*doc_, [this] { ShuukeiDlg->exec(); });
  });
  // Settings: 計算条件 and 画面表示 open the overview on its conditions page.
  QMenu* settings = menuBar()->addMenu(QStringLiteral("設定(&S)"));
  settings->setObjectName(QStringLiteral("SettingsMenu"));
  QAction* g1 = settings->addAction(QStringLiteral("概要(&G)"));
  g1->setObjectName(QStringLiteral("G1"));
  QAction* a1 = settings->addAction(QStringLiteral("計算条件(&A)"));
  a1->setObjectName(QStringLiteral("A1"));
  QAction* d1 = settings->addAction(QStringLiteral("画面表示(&D)"));
  d1->setObjectName(QStringLiteral("D1"));
  for (QAction* a : {a1, d1})
    connect(a, &QAction::triggered, this, [this] { ShowGaiyou(TgaiyouDlg::kJouken); });

  QMenu* help = menuBar()->addMenu(QStringLiteral("ヘルプ(&H)"));
  help->setObjectName(QStringLiteral("HelpMenu"));
  H2 = help->addAction(QStringLiteral("ヘルプ(&H)..."));
  H2->setObjectName(QStringLiteral("H2"));
  H2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
  connect(H2, &QAction::triggered, this, &TvorkelanForm::H2Execute);
  HelpAbout1 = help->addAction(QStringLiteral("バージョン情報(&A)..."));
  HelpAbout1->setObjectName(QStringLiteral("HelpAbout1"));
  connect(HelpAbout1, &QAction::triggered, this, &TvorkelanForm::HelpAbout1Execute);
}

void TvorkelanForm::FormCreate(const QStringList& args) {
  // Another copy running: ask before anything else happens.
  if (lock_.TryAcquire() == vk::platform::InstanceLock::State::HeldByAnother) {
    if (ui_.Message(kSecondCopyCaption, kSecondCopyText, vk::MsgIcon::Question,
                    vk::MsgButtons::YesNo) != vk::MsgAnswer::Yes) {
      lock_.Release();
      return;
    }
    // Hold the marker too, so a copy started after the first one has ended
    // still sees this one. A lock that cannot be taken only weakens that.
    lock_.Share();
  }
  started_ = true;

  DataFileName = kUntitled;
  UpdateCaption();

  doc_ = vk::NewDocument();
  AboutBox = new TAboutBox(doc_->settings, this);
  SetsuDlg = new TsetsuDlg(doc_->tables, ui_, this);
  OhoukokushoDlg = new TOhoukokushoDlg(*doc_, ui_, vk::reports::DefaultReportSet(), this);
  OhoukokushoDlg->Printing().pdfBesideHouse = [this] {
    if (DataFileName == kUntitled) return QString();
    const QFileInfo house(QString::fromUtf8(DataFileName.c_str()));
    return house.absolutePath() + QLatin1Char('/') + house.completeBaseName() +
           QStringLiteral(".pdf");
  };
  ResetDocument(vk::ResetStartup);
  DkabetsuikaDlg = new vk::TDkabetsuikaDlg(*doc_, ui_, this);
  // The wall dialogs' element lists follow the tables a data file brings.
  RefillYousoCombos = [this] { vk::RefillYousoCombos(doc_->tables); };
  kaberyouDlg = new vk::TkaberyouDlg(*doc_, this);
  kaberyouDlg->Invalidate = [this] { Sheet->Invalidate(); };
  ShuukeiDlg = new vk::TShuukeiDlg(*doc_, this);
  GaiyouDlg = new TgaiyouDlg(*doc_, ui_, this);
  GaiyouDlg->InvalidateSheet = [this] { Sheet->Invalidate(); };
  DrekkadoDlg = new TDrekkadoDlg(*doc_, this);
  WireProgram();

  UpdateSheetSize();
  CentreSheet();

  CmdLinePending = 0;
  if (TakeCmdLinePath(args, CmdLinePath)) CmdLinePending = 1;
}

void TvorkelanForm::ResetDocument(int mode) {
  if (!doc_) return;
  vk::ResetDocument(*doc_, mode);
  ShowResetState(mode);
}

void TvorkelanForm::ShowResetState(int mode) {
  if (!doc_) return;
  Bmodoru->setEnabled(false);
  Bsusumu->setEnabled(false);

  Rgenkyou->setChecked(true);
  UpdateStoreyControls();
  R1kai->setChecked(true);
  ClearInputMode();

  if (mode != vk::ResetBeforeLoad) DataFileName = kUntitled;
  UpdateCaption();
  // The method labels and switches show the house's settings from the
  // start, not only after the overview's OK.
  vk::ApplyGaiyouToMainWindow(*doc_, *this);
  vk::reports::UpdateReportMenu(ReportItems, *doc_);
  Sheet->Invalidate();
}

void TvorkelanForm::UpdateCaption() {
  TitleText = vk::FormatC(kTitleFormat, DataFileName.c_str());
  setWindowTitle(QString::fromUtf8(TitleText.data(), static_cast<qsizetype>(TitleText.size())));
}

void TvorkelanForm::UpdateSheetSize() {
  if (!doc_) return;
  const vk::Model& m = doc_->model;
  const int scale = doc_->view.SheetScale;
  // At least one pixel: a sheet of no size never paints, and the start-up
  // dialogs wait for its first paint.
  Sheet->setFixedSize(std::max(1, vk::SheetPixels(m.ToorishinnX[vk::ToorishinnCountX - 1], scale)),
                      std::max(1, vk::SheetPixels(m.ToorishinnY[vk::ToorishinnCountY - 1], scale)));
}

void TvorkelanForm::CentreSheet() {
  QScrollBar* v = Gamen->verticalScrollBar();
  QScrollBar* h = Gamen->horizontalScrollBar();
  const QSize view = Gamen->viewport()->size();
  keepCentred_ = true;
  // The middle of what is drawn: an empty house has no extent, and the
  // sheet's middle is the grid's. Integer division truncates toward zero;
  // the bars clamp to their range.
  int top = (Sheet->height() - view.height()) / 2;
  int left = (Sheet->width() - view.width()) / 2;
  if (doc_) {
    vk::CheckToorishinn(*doc_);
    const int* r = doc_->grid.ToorishinnRange;
    const vk::Model& m = doc_->model;
    const int s = doc_->view.SheetScale;
    if (r[0] <= r[1] && r[0] >= 0 && r[1] < vk::ToorishinnCountX)
      left = vk::SheetPixels((m.ToorishinnX[r[0]] + m.ToorishinnX[r[1]]) / 2 - m.ToorishinnX[0], s) -
             view.width() / 2;
    if (r[2] <= r[3] && r[2] >= 0 && r[3] < vk::ToorishinnCountY)
      top = vk::SheetPixels((m.ToorishinnY[r[2]] + m.ToorishinnY[r[3]]) / 2 - m.ToorishinnY[0], s) -
            view.height() / 2;
  }
  v->setValue(top);
  h->setValue(left);
  ScrollPos[0] = v->value();
  ScrollPos[1] = h->value();
}

void TvorkelanForm::FileExit1Execute() { close(); }

void TvorkelanForm::HelpAbout1Execute() {
  // The report options belong to the house: a change marks it, and the
  // repaint brings 上書 in line.
  if (AboutBox && vk::MarkIfFileChanges(*doc_, [this] { AboutBox->exec(); })) InvalidateSheet();
}

void TvorkelanForm::OpenReport(int tab) {
  if (OhoukokushoDlg) OhoukokushoDlg->OpenReport(tab);
}

// ---- Controls the overview dialog's OK writes ------------------------------

void TvorkelanForm::AddWeightClassControls(QBoxLayout* g3) {
  // Swatches under the plan radios in the colour of each plan's weight.
  auto* swatches = new QHBoxLayout;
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
  StaticText3 = vk::platform::Named<QLabel>("StaticText3", "　　　　", Panel2);
  for (QLabel* t : {StaticText1, StaticText2, StaticText3}) texts->addWidget(t);
  row->addWidget(Panel2);
  g3->addLayout(row);
}

void TvorkelanForm::AddSettingsButtons(QGridLayout* g5) {
  Brekkado = new QPushButton(QStringLiteral("劣化度確認"), G5);
  Brekkado->setObjectName(QStringLiteral("Brekkado"));
  Bgaiyou = new QPushButton(QStringLiteral("概要"), G5);
  Bgaiyou->setObjectName(QStringLiteral("Bgaiyou"));
  g5->setVerticalSpacing(2);
  g5->addWidget(Brekkado, 2, 0);
  g5->addWidget(Bgaiyou, 3, 0, 1, 2);
  connect(Brekkado, &QPushButton::clicked, this, [this] {
    vk::MarkIfFileChanges(*doc_, [this] { DrekkadoDlg->exec(); });
    Sheet->Invalidate();
  });
  connect(Bgaiyou, &QPushButton::clicked, this, [this] { ShowGaiyou(-1); });
}

QWidget* TvorkelanForm::BuildDisplaySwitches(QWidget* panel) {
  // Compact: the panel has to fit a 1280 × 800 screen.
  G6 = vk::platform::Named<QGroupBox>("G6", "画面表示", panel);
  auto* grid = new QGridLayout(G6);
  grid->setContentsMargins(6, 2, 6, 2);
  grid->setVerticalSpacing(0);
  auto* scaleRow = new QHBoxLayout;
  scaleRow->addWidget(vk::platform::Named<QLabel>(nullptr, "表示サイズ ＝ １／", G6));
  SCALE = new QComboBox(G6);
  SCALE->setObjectName(QStringLiteral("SCALE"));
  SCALE->setEditable(true);
  SCALE->addItems({QStringLiteral("30"), QStringLiteral("50"), QStringLiteral("75"),
                   QStringLiteral("100"), QStringLiteral("150"), QStringLiteral("200")});
  SCALE->setCurrentText(QStringLiteral("75"));
  new PopupOnClick(SCALE);
  // Every selection and every keystroke in the edit field.
  connect(SCALE, &QComboBox::currentTextChanged, this,
          [this](const QString& text) { Sheet->SCALEChange(text); });
  scaleRow->addWidget(SCALE, 1);
  grid->addLayout(scaleRow, 0, 0, 1, 3);
  grid->addWidget(vk::platform::Named<QLabel>(nullptr, "壁(柱)入力時の画面表示", G6), 1, 0, 1, 3);
  grid->setHorizontalSpacing(2);
  QWidget* boxes = G6;
  struct Switch {
    QCheckBox** box;
    const char* name;
    const char* caption;
    const char* hint;
    int32_t vk::ViewState::*flag;
  };
  const Switch switches[] = {
      {&Ccnchi, "Ccnchi", "柱Ｎ値",
       "柱N値　チェックあり：Ｎ値計算による金物ランクを表示する、チェック無し：接合部の必要引張耐力の金物ランクを表示する（2025年改訂版のみ）",
       &vk::ViewState::ShowHashiraN},
      {&Ckaishu, "Ckaishu", "改修箇所", "改修箇所　チェックあり：表示する、チェック無し：表示しない",
       &vk::ViewState::ShowKaishu},
      {&CtakaiW, "CtakaiW", "他階壁", "他階耐力壁or基礎　チェックあり：他階耐力壁、チェック無し：基礎",
       &vk::ViewState::ShowTakaiKabe},
      {&Cwouka, "Cwouka", "横架材", "横架材応力　チェックあり：表示する、チェック無し：表示しない",
       &vk::ViewState::ShowOuka},
      {&Cwyouso, "Cwyouso", "壁要素", "壁要素or補強No.　チェックあり：壁要素、チェック無し：補強No.",
       &vk::ViewState::ShowYouso},
      {&Cwtairyoku, "Cwtairyoku", "壁耐力", "壁耐力　チェックあり：表示する、チェック無し：表示しない",
       &vk::ViewState::ShowKabeTairyoku},
      {&Cwteigenchi, "Cwteigenchi", "壁低減値",
       "壁低減値or基準耐力　チェックあり：壁低減値、チェック無し：基準耐力",
       &vk::ViewState::ShowTeigenchi},
      {&Cwkaishu, "Cwkaishu", "改修注意", "改修注意　チェックあり：表示する、チェック無し：表示しない",
       &vk::ViewState::ShowKaishuChuui},
  };
  int i = 0;
  for (const Switch& s : switches) {
    auto* box = new QCheckBox(QString::fromUtf8(s.caption), boxes);
    box->setObjectName(QString::fromLatin1(s.name));
    box->setStatusTip(QString::fromUtf8(s.hint));
    *s.box = box;
    grid->addWidget(box, 2 + i / 3, i % 3);
    ++i;
    const auto flag = s.flag;
    connect(box, &QCheckBox::toggled, this, [this, flag](bool on) {
      doc_->view.*flag = on ? 1 : 0;
      Sheet->Invalidate();
    });
  }
  auto* snow = new QWidget(G6);
  snow->setStatusTip(QStringLiteral("多雪区域の場合のみ。"));
  auto* sl = new QHBoxLayout(snow);
  sl->setContentsMargins(0, 2, 0, 0);
  sl->addWidget(vk::platform::Named<QLabel>(nullptr, "多雪区域の場合", snow));
  Rseki0 = vk::platform::Named<QRadioButton>("Rseki0", "雪なし時", snow);
  Rseki1 = vk::platform::Named<QRadioButton>("Rseki1", "積雪時", snow);
  sl->addWidget(Rseki0);
  sl->addWidget(Rseki1);
  Rseki0->setChecked(true);
  Rseki1->setEnabled(false);
  for (int k = 0; k < 2; ++k)
    connect(k == 0 ? Rseki0 : Rseki1, &QRadioButton::toggled, this, [this, k](bool on) {
      if (!on) return;
      doc_->view.SnowCase = k;
      Sheet->Invalidate();
    });
  grid->addWidget(snow, 5, 0, 1, 3);
  return G6;
}

QWidget* TvorkelanForm::BuildMethodPanel(QWidget* panel) {
  auto* navy = new ClickPanel(panel);
  Panel3 = navy;
  Panel3->setObjectName(QStringLiteral("Panel3"));
  Panel3->setAutoFillBackground(true);
  QPalette p = Panel3->palette();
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
  grid->addWidget(Lkaiteiban, 0, 0, 1, 3);
  grid->addWidget(Lshindan, 0, 3, 1, 3);
  grid->addWidget(Lhouhou, 1, 0, 1, 2);
  grid->addWidget(Lhitsuyou, 1, 2, 1, 2);
  grid->addWidget(Lban, 1, 4, 1, 2);
  navy->onClick = [this] { ShowGaiyou(TgaiyouDlg::kKihon); };
  return Panel3;
}

void TvorkelanForm::ShowGaiyou(int subtab) {
  if (subtab < 0)
    GaiyouDlg->ShowFree();
  else
    GaiyouDlg->ShowOnSubtab(subtab);
  Sheet->Invalidate();
  if (ShowInputDialog) ShowInputDialog();
}

void TvorkelanForm::InvalidateSheet() { Sheet->Invalidate(); }

void TvorkelanForm::UpdateStoreyControls() {
  if (doc_) vk::UpdateStoreyControls(*doc_, *this);
}

void TvorkelanForm::H2Execute() {
  const QString path = vk::platform::ProgramFolderFile(QStringLiteral("Vorkelan2012.chm"));
  if (OpenHelpFile)
    OpenHelpFile(path);
  else
    vk::platform::ShellOpen(path);
}

void TvorkelanForm::closeEvent(QCloseEvent* e) {
  if (!files_->MayClose()) {
    e->ignore();
    return;
  }
  // The marker of a running copy goes with the window.
  lock_.Release();
  e->accept();
}
