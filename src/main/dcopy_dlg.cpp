/*
 * Builds the bulk-edit dialog and turns its choices into a copy, swap or erase on the plans of one
 * document. Execute stores the document and runs the dialog modally, then returns outcome_. Each
 * showing calls FormShow first, which resets outcome_, fixes the destination to the plan shown and
 * picks a default source. OK packs the radios and check boxes into a PlanCopyRequest for
 * RunPlanCopy. The two erase buttons each ask for confirmation first. OK and both erase buttons
 * close the dialog; cancel leaves outcome_ as FormShow reset it.
 */
#include "main/dcopy_dlg.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "model/document.h"
#include "platform/named_controls.h"
#include "platform/ui.h"

namespace {

constexpr const char* kCaption = "データの一括編集（先に診断対象を指示します）";
// Indexed by plan number 0 to 2, the same index as the Rd and Rs radios.
const char* const kPlanNames[3] = {"現況", "改修案１", "改修案２"};

// The dialog's boxes start ticked.
QCheckBox* Check(const char* name, const char* text, QWidget* parent) {
  QCheckBox* c = vk::platform::Named<QCheckBox>(name, text, parent);
  c->setChecked(true);
  return c;
}

}  // namespace

TDcopyDlg::TDcopyDlg(vk::UserInterface& ui, QWidget* parent) : QDialog(parent), ui_(ui) {
  setObjectName(QStringLiteral("DcopyDlg"));
  setWindowTitle(QString::fromUtf8(kCaption));

  auto* col = new QVBoxLayout(this);
  Label3 = vk::platform::Named<QLabel>("Label3", "データのコピー・入替・一括削除を行います。", this);
  col->addWidget(Label3);

  auto* groups = new QHBoxLayout;
  GroupBox1 = vk::platform::Named<QGroupBox>("GroupBox1", "編集方法", this);
  {
    auto* v = new QVBoxLayout(GroupBox1);
    Rmc = vk::platform::Named<QRadioButton>("Rmc", "コピー　（ ←  ）", GroupBox1);
    Rmp = vk::platform::Named<QRadioButton>("Rmp", "入替　（←→）", GroupBox1);
    Rmc->setChecked(true);
    v->addWidget(Rmc);
    v->addWidget(Rmp);
    v->addStretch(1);
  }
  GroupBox3 = vk::platform::Named<QGroupBox>("GroupBox3", "編集先", this);
  GroupBox2 = vk::platform::Named<QGroupBox>("GroupBox2", "編集元", this);
  // Pointers to the member pointers let one loop create and store all six plan radios.
  QRadioButton** const dest[3] = {&Rd0, &Rd1, &Rd2};
  QRadioButton** const src[3] = {&Rs0, &Rs1, &Rs2};
  const char* const destNames[3] = {"Rd0", "Rd1", "Rd2"};
  const char* const srcNames[3] = {"Rs0", "Rs1", "Rs2"};
  auto* vd = new QVBoxLayout(GroupBox3);
  auto* vs = new QVBoxLayout(GroupBox2);
  // For each plan p, a destination radio and a source radio with the same caption are created.
  for (int p = 0; p < 3; ++p) {
    *dest[p] = vk::platform::Named<QRadioButton>(destNames[p], kPlanNames[p], GroupBox3);
    *src[p] = vk::platform::Named<QRadioButton>(srcNames[p], kPlanNames[p], GroupBox2);
    vd->addWidget(*dest[p]);
    vs->addWidget(*src[p]);
  }
  GroupBox4 = vk::platform::Named<QGroupBox>("GroupBox4", "対象階", this);
  {
    auto* v = new QVBoxLayout(GroupBox4);
    Ck1 = Check("Ck1", "１階", GroupBox4);
    Ck2 = Check("Ck2", "２階", GroupBox4);
    Ck3 = Check("Ck3", "3階", GroupBox4);
    v->addWidget(Ck1);
    v->addWidget(Ck2);
    v->addWidget(Ck3);
  }
  groups->addWidget(GroupBox1);
  // Destination on the left, source on the right: the arrows of the
  // method captions point from 編集元 to 編集先.
  groups->addWidget(GroupBox3);
  groups->addWidget(GroupBox2);
  groups->addWidget(GroupBox4);
  col->addLayout(groups);

  StaticText1 = vk::platform::Named<QLabel>("StaticText1", "チェックされた階のみ編集する↑", this);
  StaticText1->setAlignment(Qt::AlignRight);
  col->addWidget(StaticText1);
  CheckBox1 = Check("CheckBox1", "階数・重さ・面積も編集する", this);
  col->addWidget(CheckBox1);
  Label1 = vk::platform::Named<QLabel>("Label1", "コピーの場合は、編集先のデータは上書きされます。", this);
  Label2 = vk::platform::Named<QLabel>("Label2",
                 "入替の場合は、データが入れ替わります。（取止める場合は再度入替します。）", this);
  col->addWidget(Label1);
  col->addWidget(Label2);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  OKBtn = vk::platform::NamedButton("OKBtn", "OK", this);
  OKBtn->setDefault(true);
  CancelBtn = vk::platform::NamedButton("CancelBtn", "キャンセル", this);
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  col->addLayout(buttons);

  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  col->addWidget(line);

  auto* erase = new QGridLayout;
  Label4 = vk::platform::Named<QLabel>("Label4", "編集階のデータを全て削除します。", this);
  Bdelete = vk::platform::NamedButton("Bdelete", "データ削除", this);
  Label5 = vk::platform::Named<QLabel>("Label5", "編集階の壁耐力要素を全て削除します。", this);
  Byousodelete = vk::platform::NamedButton("Byousodelete", "壁耐力要素削除", this);
  erase->addWidget(Label4, 0, 0);
  erase->addWidget(Bdelete, 0, 1);
  erase->addWidget(Label5, 1, 0);
  erase->addWidget(Byousodelete, 1, 1);
  erase->setColumnStretch(0, 1);
  col->addLayout(erase);

  connect(OKBtn, &QPushButton::clicked, this, &TDcopyDlg::OKBtnClick);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(Bdelete, &QPushButton::clicked, this, &TDcopyDlg::BdeleteClick);
  connect(Byousodelete, &QPushButton::clicked, this, &TDcopyDlg::ByousodeleteClick);
}

TDcopyDlg::Outcome TDcopyDlg::Execute(vk::Document& d) {
  SetDocument(&d);
  exec();
  return outcome_;
}

void TDcopyDlg::showEvent(QShowEvent* e) {
  // FormShow runs before the base handler, so the radios and outcome_ are set before the dialog
  // appears.
  FormShow();
  QDialog::showEvent(e);
}

void TDcopyDlg::FormShow() {
  outcome_ = Outcome{};
  // Clamped before indexing the three-radio arrays; with no document, plan 0 is taken as shown.
  const int shown = doc_ ? std::clamp<int>(doc_->view.PlanMode, 0, vk::PlanCount - 1) : 0;
  QRadioButton* const dest[3] = {Rd0, Rd1, Rd2};
  QRadioButton* const src[3] = {Rs0, Rs1, Rs2};
  // The destination is always the plan shown; the source any other plan.
  for (int p = 0; p < 3; ++p) {
    dest[p]->setEnabled(p == shown);
    src[p]->setEnabled(p != shown);
  }
  dest[shown]->setChecked(true);
  // The default source comes from CopyDialogDefaultSource for the plan shown; its result indexes
  // the three source radios.
  src[vk::CopyDialogDefaultSource(shown)]->setChecked(true);
  // The method is reset to copy on every showing, while the storey boxes and CheckBox1 keep the
  // last choice.
  Rmc->setChecked(true);
}

void TDcopyDlg::OKBtnClick() {
  if (doc_) {
    vk::PlanCopyRequest req;
    // The first checked radio from the highest index wins; with none checked, index 0 is taken.
    req.source = Rs2->isChecked() ? 2 : Rs1->isChecked() ? 1 : 0;
    req.destination = Rd2->isChecked() ? 2 : Rd1->isChecked() ? 1 : 0;
    req.swap = Rmp->isChecked();
    req.withPlanData = CheckBox1->isChecked();
    // One bit per storey: 1 for the first, 2 for the second, 4 for the third. For example, Ck1 and
    // Ck3 ticked give 5.
    req.storeyMask =
        (Ck1->isChecked() ? 1 : 0) | (Ck2->isChecked() ? 2 : 0) | (Ck3->isChecked() ? 4 : 0);
    outcome_.colors = vk::RunPlanCopy(*doc_, req);
    // OK with a document always counts as a change, whatever RunPlanCopy did.
    outcome_.changed = true;
  }
  accept();
}

void TDcopyDlg::BdeleteClick() {
  // Marked changed only when the user confirms the erase; the dialog closes either way.
  if (doc_ && vk::ConfirmEraseStorey(*doc_, ui_)) {
    outcome_.changed = true;
  }
  accept();
}

void TDcopyDlg::ByousodeleteClick() {
  if (doc_ && vk::ConfirmClearKabeYouso(*doc_, ui_)) {
    outcome_.changed = true;
  }
  accept();
}
