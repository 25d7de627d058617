#include "main/vorkelan_form.h"

#include <QFileInfo>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>

#include <algorithm>
#include <cmath>
#include <functional>

#include "calc/grid.h"
#include "main/file_commands.h"
#include "main/program_palettes.h"
#include "model/document.h"
#include "model/modified.h"
#include "model/text.h"
#include "platform/file_dialog.h"
#include "platform/instance_lock.h"
#include "platform/named_controls.h"
#include "platform/number_text.h"
#include "platform/shell_open.h"
#include "platform/ui.h"
#include "platform/whole_lists.h"
#include "reports/ohoukokusho.h"
#include "reports/report_menu.h"
#include "settings/about_box.h"
#include "settings/gaiyou.h"
#include "settings/gaiyou_window.h"
#include "settings/kaberyou.h"
#include "settings/kabetsuika.h"
#include "settings/rekkado.h"
#include "settings/setsu_dlg.h"
#include "settings/shuukei.h"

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

  QScrollArea* panelBox = BuildPanelBox(central);
  setCentralWidget(central);
  DockPanel(panelBox);

  BuildMenu();
  StatusBar = new QStatusBar(this);
  StatusBar->setObjectName(QStringLiteral("StatusBar"));
  setStatusBar(StatusBar);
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
  OhoukokushoDlg->Printing().houseFile = [this] {
    if (DataFileName == kUntitled) return QString();
    return QFileInfo(QString::fromUtf8(DataFileName.c_str())).absoluteFilePath();
  };
  ResetDocument(vk::ResetStartup);
  DkabetsuikaDlg = new vk::TDkabetsuikaDlg(*doc_, ui_, this);
  kaberyouDlg = new vk::TkaberyouDlg(*doc_, ui_, this);
  kaberyouDlg->Invalidate = [this] { Sheet->Invalidate(); };
  ShuukeiDlg = new vk::TShuukeiDlg(*doc_, this);
  GaiyouDlg = new TgaiyouDlg(*doc_, ui_, this);
  GaiyouDlg->InvalidateSheet = [this] { Sheet->Invalidate(); };
  DrekkadoDlg = new TDrekkadoDlg(*doc_, this);
  WireProgram();
  // Every list of the window, its palettes and its dialogs shows its
  // entries whole, however narrow its box.
  vk::platform::ShowListsWhole(*this);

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
  // A PDF chosen for the house before is not this one's.
  if (OhoukokushoDlg) OhoukokushoDlg->Printing().HouseChanged();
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

void TvorkelanForm::closeEvent(QCloseEvent* e) {
  if (!files_->MayClose()) {
    e->ignore();
    return;
  }
  // The marker of a running copy goes with the window.
  lock_.Release();
  e->accept();
}
