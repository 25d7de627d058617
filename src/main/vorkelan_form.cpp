#include "main/vorkelan_form.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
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

#include "model/document.h"
#include "model/format.h"
#include "model/text.h"
#include "model/ui_hooks.h"
#include "platform/instance_lock.h"
#include "settings/about_box.h"
#include "settings/setsu_dlg.h"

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

QLabel* NamedLabel(const char* name, const char* caption, QWidget* parent) {
  auto* l = new QLabel(QString::fromUtf8(caption), parent);
  if (name) l->setObjectName(QString::fromLatin1(name));
  return l;
}

// A result cell: right-aligned in a sunken frame, wide enough for "100.00".
QLabel* ValueLabel(const char* name, const char* caption, QWidget* parent) {
  QLabel* l = NamedLabel(name, caption, parent);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("100.000")) + 8);
  return l;
}

QRadioButton* NamedRadio(const char* name, const char* caption, QWidget* parent) {
  auto* r = new QRadioButton(QString::fromUtf8(caption), parent);
  r->setObjectName(QString::fromLatin1(name));
  return r;
}

QGroupBox* NamedGroup(const char* name, const char* caption, QWidget* parent) {
  auto* g = new QGroupBox(QString::fromUtf8(caption), parent);
  g->setObjectName(QString::fromLatin1(name));
  return g;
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
  row->addWidget(panelBox);
  setCentralWidget(central);

  BuildMenu();
  StatusBar = new QStatusBar(this);
  StatusBar->setObjectName(QStringLiteral("StatusBar"));
  setStatusBar(StatusBar);
}

QWidget* TvorkelanForm::BuildPanel() {
  auto* panel = new QWidget;
  panel->setObjectName(QStringLiteral("Panel"));
  auto* col = new QVBoxLayout(panel);
  col->setContentsMargins(2, 2, 2, 2);
  col->setSpacing(6);

  // Plan shown.
  G3 = NamedGroup("G3", "診断対象", panel);
  auto* g3 = new QHBoxLayout(G3);
  Rgenkyou = NamedRadio("Rgenkyou", "現況", G3);
  Rkaishu1 = NamedRadio("Rkaishu1", "改修案１", G3);
  Rkaishu2 = NamedRadio("Rkaishu2", "改修案２", G3);
  for (QRadioButton* r : {Rgenkyou, Rkaishu1, Rkaishu2}) g3->addWidget(r);
  col->addWidget(G3);

  // Storey shown and edited.
  G4 = NamedGroup("G4", "階（入力・表示）", panel);
  auto* g4 = new QHBoxLayout(G4);
  R1kai = NamedRadio("R1kai", "１階", G4);
  R2kai = NamedRadio("R2kai", "２階", G4);
  R3kai = NamedRadio("R3kai", "３階", G4);
  for (QRadioButton* r : {R1kai, R2kai, R3kai}) g4->addWidget(r);
  col->addWidget(G4);

  // Input: undo and redo for now.
  G5 = NamedGroup("G5", "入力", panel);
  auto* g5 = new QGridLayout(G5);
  Bmodoru = new QPushButton(QStringLiteral("戻る"), G5);
  Bmodoru->setObjectName(QStringLiteral("Bmodoru"));
  Bsusumu = new QPushButton(QStringLiteral("進む"), G5);
  Bsusumu->setObjectName(QStringLiteral("Bsusumu"));
  g5->addWidget(Bmodoru, 0, 0);
  g5->addWidget(Bsusumu, 0, 1);
  QLabel* undoNote = NamedLabel(nullptr, "↓13手前まで", G5);
  undoNote->setAlignment(Qt::AlignCenter);
  g5->addWidget(undoNote, 1, 0, 1, 2);
  col->addWidget(G5);

  // Display: the scale.
  G6 = NamedGroup("G6", "画面表示", panel);
  auto* g6 = new QHBoxLayout(G6);
  g6->addWidget(NamedLabel(nullptr, "表示サイズ ＝ １／", G6));
  SCALE = new QComboBox(G6);
  SCALE->setObjectName(QStringLiteral("SCALE"));
  SCALE->setEditable(true);
  SCALE->addItems({QStringLiteral("30"), QStringLiteral("50"), QStringLiteral("75"),
                   QStringLiteral("100"), QStringLiteral("150"), QStringLiteral("200")});
  SCALE->setCurrentText(QStringLiteral("75"));
  // Every selection and every keystroke in the edit field.
  connect(SCALE, &QComboBox::currentTextChanged, this,
          [this](const QString& text) { Sheet->SCALEChange(text); });
  g6->addWidget(SCALE, 1);
  col->addWidget(G6);

  // Results of the plan shown.
  Gkekka = NamedGroup("Gkekka", "計算結果", panel);
  auto* gk = new QGridLayout(Gkekka);
  gk->setHorizontalSpacing(6);
  gk->setVerticalSpacing(3);
  gk->addWidget(NamedLabel(nullptr, "Ｘ方向", Gkekka), 0, 2, Qt::AlignCenter);
  gk->addWidget(NamedLabel(nullptr, "Ｙ方向", Gkekka), 0, 3, Qt::AlignCenter);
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
    *s.storey = NamedLabel(s.storeyName, s.storeyCaption, Gkekka);
    *s.hen = NamedLabel(s.henName, "偏心率", Gkekka);
    *s.hyo = NamedLabel(s.hyoName, "評点", Gkekka);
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
  gk->addWidget(NamedLabel(nullptr, "床耐力", Gkekka), r, 0, 1, 2);
  Lqflag = NamedLabel("Lqflag", "OK", Gkekka);
  Lqflag->setAlignment(Qt::AlignCenter);
  gk->addWidget(Lqflag, r, 2);
  Pkoumen = NamedLabel("Pkoumen", "剛床", Gkekka);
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
  gk->addWidget(NamedLabel(nullptr, "柱軸力：", Gkekka), r, 0, 1, 2);
  Lnflag = NamedLabel("Lnflag", "OK", Gkekka);
  gk->addWidget(Lnflag, r, 2, 1, 2);
  col->addWidget(Gkekka);

  // Wall quantity: fill ratios and the four-division verdict.
  GroupBox3 = NamedGroup("GroupBox3", "壁量計算", panel);
  auto* gw = new QGridLayout(GroupBox3);
  gw->setHorizontalSpacing(6);
  gw->setVerticalSpacing(3);
  gw->addWidget(NamedLabel(nullptr, "充足率", GroupBox3), 0, 0);
  gw->addWidget(NamedLabel(nullptr, "Ｘ方向", GroupBox3), 0, 1, Qt::AlignCenter);
  gw->addWidget(NamedLabel(nullptr, "Ｙ方向", GroupBox3), 0, 2, Qt::AlignCenter);
  Label21 = NamedLabel("Label21", "２階", GroupBox3);
  Label22 = NamedLabel("Label22", "３階", GroupBox3);
  QLabel* const storeyLabels[] = {NamedLabel(nullptr, "１階", GroupBox3), Label21, Label22};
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
  gw->addWidget(NamedLabel(nullptr, "四分割法", GroupBox3), 4, 0);
  Lshibunok = NamedLabel("Lshibunok", "OK", GroupBox3);
  Lshibunok->setAlignment(Qt::AlignCenter);
  gw->addWidget(Lshibunok, 4, 1);
  col->addWidget(GroupBox3);

  // Ratios over the storey below: computed and written, never shown.
  GroupBox2 = NamedGroup("GroupBox2", "備考", panel);
  auto* gb = new QGridLayout(GroupBox2);
  Lkabecho = ValueLabel("Lkabecho", "100.00 %", GroupBox2);
  Lhashiracho = ValueLabel("Lhashiracho", "100.00 %", GroupBox2);
  Lkabewariai = ValueLabel("Lkabewariai", "100.00 %", GroupBox2);
  gb->addWidget(NamedLabel(nullptr, "壁直下率", GroupBox2), 0, 0);
  gb->addWidget(Lkabecho, 0, 1);
  gb->addWidget(NamedLabel(nullptr, "柱直下率", GroupBox2), 1, 0);
  gb->addWidget(Lhashiracho, 1, 1);
  gb->addWidget(NamedLabel(nullptr, "内壁／外壁", GroupBox2), 2, 0);
  gb->addWidget(Lkabewariai, 2, 1);
  Ccho = new QCheckBox(QStringLiteral("耐力無壁も考慮する"), GroupBox2);
  Ccho->setObjectName(QStringLiteral("Ccho"));
  gb->addWidget(Ccho, 3, 0, 1, 2);
  GroupBox2->setVisible(false);
  col->addWidget(GroupBox2);

  col->addStretch(1);
  return panel;
}

void TvorkelanForm::BuildMenu() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
  file->setObjectName(QStringLiteral("FileMenu"));
  FileExit1 = file->addAction(QStringLiteral("終了(&X)"));
  FileExit1->setObjectName(QStringLiteral("FileExit1"));
  connect(FileExit1, &QAction::triggered, this, &TvorkelanForm::FileExit1Execute);

  QMenu* help = menuBar()->addMenu(QStringLiteral("ヘルプ(&H)"));
  help->setObjectName(QStringLiteral("HelpMenu"));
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
  ResetDocument(vk::ResetStartup);

  UpdateSheetSize();
  CentreSheet();

  CmdLinePending = 0;
  if (TakeCmdLinePath(args, CmdLinePath)) CmdLinePending = 1;
}

void TvorkelanForm::ResetDocument(int mode) {
  if (!doc_) return;
  vk::ResetDocument(*doc_, mode);
  ShowReportOptionMenus(doc_->settings, this);
  const vk::ViewState& v = doc_->view;

  Bmodoru->setEnabled(false);
  Bsusumu->setEnabled(false);

  Rgenkyou->setChecked(true);
  const int plan = std::clamp(v.PlanMode, 0, vk::PlanCount - 1);
  const int top = doc_->model.TopStorey[plan];
  R3kai->setEnabled(top >= 2);
  R2kai->setEnabled(top >= 1);
  R1kai->setChecked(true);

  if (mode != vk::ResetBeforeLoad) DataFileName = kUntitled;
  UpdateCaption();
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
  Sheet->setFixedSize(vk::SheetPixels(m.ToorishinnX[vk::ToorishinnCountX - 1], scale),
                      vk::SheetPixels(m.ToorishinnY[vk::ToorishinnCountY - 1], scale));
}

void TvorkelanForm::CentreSheet() {
  QScrollBar* v = Gamen->verticalScrollBar();
  QScrollBar* h = Gamen->horizontalScrollBar();
  const QSize view = Gamen->viewport()->size();
  // Integer division truncates toward zero; the bars clamp to their range.
  v->setValue((Sheet->height() - view.height()) / 2);
  h->setValue((Sheet->width() - view.width()) / 2);
  ScrollPos[0] = v->value();
  ScrollPos[1] = h->value();
}

void TvorkelanForm::FileExit1Execute() { close(); }

void TvorkelanForm::HelpAbout1Execute() {
  if (AboutBox) AboutBox->exec();
}
