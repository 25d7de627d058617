#include "main/toorishinn_palette.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "main/dmodule_dlg.h"
#include "main/sheet_input.h"
#include "model/grid_edit.h"
#include "model/grid_move.h"
#include "model/modified.h"
#include "platform/named_controls.h"

namespace vk {

TDtoorishinnDlg::TDtoorishinnDlg(Document& d, SheetInput& in, UserInterface& ui, QWidget* owner,
                                 std::function<void()> gridChanged)
    : ElementPalette(PI_Toorishinn, "DtoorishinnDlg", "通り芯の設定", QSize(515, 50), owner),
      d_(d),
      in_(in),
      gridChanged_(std::move(gridChanged)) {
  Label2 = platform::Named<QLabel>("Label2", "Ｙ座標", this);
  Label4 = platform::Named<QLabel>("Label4", "←", this);
  Ryadd = platform::Named<QRadioButton>("Ryadd", "追加", this);
  Rychange = platform::Named<QRadioButton>("Rychange", "変更", this);
  Label1 = platform::Named<QLabel>("Label1", "Ｘ座標", this);
  Label5 = platform::Named<QLabel>("Label5", "↓", this);
  Rxadd = platform::Named<QRadioButton>("Rxadd", "追加", this);
  Rxchange = platform::Named<QRadioButton>("Rxchange", "変更", this);
  Rdel = platform::Named<QRadioButton>("Rdel", "削除・通り芯変更", this);
  Label3 = platform::Named<QLabel>("Label3", "(L)変更・(R)削除", this);
  QPalette red = Label3->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  Label3->setPalette(red);
  GroupBox1 = new QGroupBox(QString::fromUtf8("モジュール"), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  Lmodule = platform::Named<QLabel>("Lmodule", "", GroupBox1);
  Bikkatsu = platform::NamedButton("Bikkatsu", "変更", GroupBox1);
  GroupBox2 = new QGroupBox(QString::fromUtf8("建物回転"), this);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  Label6 = platform::Named<QLabel>("Label6", "90°左回転", GroupBox2);
  Bkaiten = platform::NamedButton("Bkaiten", "実行", GroupBox2);
  module_ = new TDmoduleDlg(ui, this);

  auto* radios = new QGridLayout;
  radios->addWidget(Label2, 0, 0);
  radios->addWidget(Label4, 0, 1);
  radios->addWidget(Ryadd, 0, 2);
  radios->addWidget(Rychange, 0, 3);
  radios->addWidget(Label1, 1, 0);
  radios->addWidget(Label5, 1, 1);
  radios->addWidget(Rxadd, 1, 2);
  radios->addWidget(Rxchange, 1, 3);
  auto* m = new QHBoxLayout(GroupBox1);
  m->addWidget(Lmodule);
  m->addWidget(Bikkatsu);
  auto* r = new QHBoxLayout(GroupBox2);
  r->addWidget(Label6);
  r->addWidget(Bkaiten);
  // One row, as flat as the palette's design: the sub-mode radios, the
  // delete radio over its hint, the module and the rotation.
  auto* del = new QVBoxLayout;
  del->addWidget(Rdel);
  del->addWidget(Label3);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(4, 2, 4, 2);
  row->addLayout(radios);
  row->addLayout(del);
  row->addWidget(GroupBox1);
  row->addWidget(GroupBox2);

  // The module dialog lives inside the palette and has radios of its own;
  // a group keeps these five exclusive among themselves (a click on the
  // checked one would otherwise uncheck it, and checking another could
  // uncheck the module dialog's rule instead of the palette's radio).
  auto* subModes = new QButtonGroup(this);
  for (QRadioButton* b : {Rxadd, Rxchange, Ryadd, Rychange, Rdel}) subModes->addButton(b);

  const std::pair<QRadioButton*, int> modes[] = {
      {Rxadd, GS_InsertX}, {Rxchange, GS_ChangeX}, {Ryadd, GS_InsertY},
      {Rychange, GS_ChangeY}, {Rdel, GS_DeleteOrKind}};
  // Bound to the state, not to the click: the keyboard and a screen
  // reader's press check a radio without a click of the mouse.
  for (auto [radio, mode] : modes)
    connect(radio, &QRadioButton::toggled, this, [this, mode = mode](bool on) {
      if (on) in_.ToorishinnSubMode = mode;
    });
  connect(Bikkatsu, &QPushButton::clicked, this, [this] { BikkatsuClick(); });
  connect(Bkaiten, &QPushButton::clicked, this, [this] { BkaitenClick(); });
}

void TDtoorishinnDlg::showEvent(QShowEvent* e) {
  FormActivate();
  ElementPalette::showEvent(e);
}

void TDtoorishinnDlg::FormActivate() {
  Lmodule->setText(QString::fromStdString(ModuleText(d_.model.ModuleSize)));
  switch (in_.ToorishinnSubMode) {
    case GS_InsertX: Rxadd->setChecked(true); break;
    case GS_ChangeX: Rxchange->setChecked(true); break;
    case GS_InsertY: Ryadd->setChecked(true); break;
    case GS_ChangeY: Rychange->setChecked(true); break;
    default: Rdel->setChecked(true); break;
  }
}

void TDtoorishinnDlg::BikkatsuClick() {
  bool changed = false;
  MarkIfFileChanges(d_, [&] { changed = module_->Execute(d_.model); });
  Lmodule->setText(QString::fromStdString(ModuleText(d_.model.ModuleSize)));
  if (changed && gridChanged_) gridChanged_();
}

void TDtoorishinnDlg::BkaitenClick() {
  MarkIfFileChanges(d_, [this] { RotateBuildingLeft(d_); });
  if (gridChanged_) gridChanged_();
}

}  // namespace vk
