/*
 * Builds the モジュールの変更 dialog and hands its choice to ChangeModule. Execute stores the model,
 * clears changed_ and runs the dialog modally. It returns changed_ as ChangeModule left it and
 * clears m_ afterwards. Each showing puts the model's current module text into the editable box.
 * OK refuses a non-number before anything else. Otherwise it maps the three radios to a rule and
 * applies the typed text through ChangeModule.
 */
#include "main/dmodule_dlg.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/grid_edit.h"
#include "model/model.h"
#include "platform/named_controls.h"
#include "platform/typed_number.h"

TDmoduleDlg::TDmoduleDlg(vk::UserInterface& ui, QWidget* parent) : QDialog(parent), ui_(ui) {
  setObjectName(QStringLiteral("DmoduleDlg"));
  setWindowTitle(QString::fromUtf8("モジュールの変更"));
  Label1 = vk::platform::Named<QLabel>("Label1", "モジュール寸法", this);
  Cmodule = new QComboBox(this);
  Cmodule->setObjectName(QStringLiteral("Cmodule"));
  vk::platform::MakeEditableList(*Cmodule);
  // The preset sizes fill the list; the box is made editable, so other values can be typed.
  for (const std::string& s : vk::ModuleItems()) Cmodule->addItem(QString::fromStdString(s));
  Label2 = vk::platform::Named<QLabel>("Label2", "間隔がモジュールと同じ場合は変更されます。", this);
  GroupBox1 = new QGroupBox(
      QString::fromUtf8("通り芯間隔変更の指示（モジュール寸法以外の間隔）"), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setToolTip(QString::fromUtf8("変更・追加をした所の変更を指示します。"));
  Rchokusetsu = vk::platform::Named<QRadioButton>("Rchokusetsu", "モジュール寸法に変更", GroupBox1);
  Rhirei = vk::platform::Named<QRadioButton>("Rhirei", "新旧モジュールの寸法比に比例して変更", GroupBox1);
  Rnone = vk::platform::Named<QRadioButton>("Rnone", "変更しない", GroupBox1);
  // Set only here, so the rule chosen last is kept between showings.
  Rnone->setChecked(true);
  Label3 = vk::platform::Named<QLabel>("Label3", "注）モジュール寸法を変更すると、画面表示位置が移動します。", this);
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(QString::fromUtf8("キャンセル"), this);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  CancelBtn->setAutoDefault(false);

  auto* radios = new QVBoxLayout(GroupBox1);
  radios->addWidget(Rchokusetsu);
  radios->addWidget(Rhirei);
  radios->addWidget(Rnone);
  auto* top = new QHBoxLayout;
  top->addWidget(Label1);
  top->addWidget(Cmodule);
  top->addStretch();
  auto* col = new QVBoxLayout(this);
  col->addLayout(top);
  col->addWidget(Label2);
  col->addWidget(GroupBox1);
  col->addWidget(Label3);
  col->addLayout(vk::platform::ButtonRow({OKBtn, CancelBtn}));

  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { reject(); });
}

bool TDmoduleDlg::Execute(vk::Model& m) {
  m_ = &m;
  changed_ = false;
  exec();
  // Cleared so that OK outside Execute does not reach a stale model.
  m_ = nullptr;
  return changed_;
}

void TDmoduleDlg::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  FormShow();
}

void TDmoduleDlg::FormShow() {
  changed_ = false;
  // Shows the current module size as text even when it is not one of the list entries.
  if (m_) Cmodule->setEditText(QString::fromStdString(vk::ModuleText(m_->ModuleSize)));
}

void TDmoduleDlg::OKBtnClick() {
  // A text that is not a number is refused before the limits, the dialog
  // staying open; empty, it counts as 0 and the lower limit refuses it.
  if (vk::platform::ReadTyped(Cmodule->currentText()).kind == vk::TypedKind::NotANumber) {
    // The message names the field モジュール寸法, and the return keeps the dialog open for correction.
    vk::platform::RefuseTypedText(ui_, "モジュール寸法", Cmodule);
    return;
  }
  if (m_) {
    // Rnone, or no radio checked, gives MR_Keep, which leaves spacings that differ from the module
    // as they are.
    const int rule = Rchokusetsu->isChecked() ? vk::MR_Direct
                     : Rhirei->isChecked()    ? vk::MR_Proportional
                                              : vk::MR_Keep;
    // A refused value closes the dialog as well, after its message.
    changed_ = vk::ChangeModule(*m_, Cmodule->currentText().toStdString(), rule, ui_);
  }
  // Closes even without a model, in which case changed_ stays false.
  accept();
}
