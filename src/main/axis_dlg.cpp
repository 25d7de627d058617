/*
 * Builds the 通り芯 dialog and moves values between it and an AxisExchange block. Execute points x_
 * at the caller's block only for the length of the modal run. On each showing, FormShow fills the
 * captions, the old spacing and the value list from that block. OK reads the typed value and the
 * two check boxes back into it. Without a block, FormShow changes nothing and OK only closes.
 * EditToorishinnRoutine wraps the grid edit in a per-click callback that asks this dialog for its
 * value.
 */
#include "main/axis_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "main/sheet_input.h"
#include "platform/named_controls.h"
#include "platform/typed_number.h"

namespace {

// Makes an empty label with an object name; the memo labels get their text from FormShow on each
// showing.
QLabel* Label(const char* name, QWidget* parent) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(name));
  return l;
}

}  // namespace

TaxisDlg::TaxisDlg(QWidget* parent, vk::UserInterface* ui)
    : QDialog(parent), ui_(ui ? *ui : silent_) {
  setObjectName(QStringLiteral("axisDlg"));
  setWindowTitle(QString::fromUtf8("通り芯"));
  memo1 = Label("memo1", this);
  memo2 = Label("memo2", this);
  memo3 = Label("memo3", this);
  oldnum = Label("oldnum", this);
  newnum = new QComboBox(this);
  newnum->setObjectName(QStringLiteral("newnum"));
  vk::platform::MakeEditableList(*newnum);
  tourishinset = new QCheckBox(QString::fromUtf8("通り芯に設定"), this);
  tourishinset->setObjectName(QStringLiteral("tourishinset"));
  tourishinset->setChecked(true);
  tosize = new QCheckBox(QString::fromUtf8("寸法表示"), this);
  tosize->setObjectName(QStringLiteral("tosize"));
  tosize->setChecked(true);
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(QString::fromUtf8("キャンセル"), this);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  CancelBtn->setAutoDefault(false);

  auto* grid = new QGridLayout;
  grid->addWidget(memo1, 0, 0);
  grid->addWidget(oldnum, 0, 1);
  grid->addWidget(memo2, 1, 0);
  grid->addWidget(newnum, 1, 1);
  grid->addWidget(memo3, 2, 1);
  auto* checks = new QHBoxLayout;
  checks->addWidget(tourishinset);
  checks->addWidget(tosize);
  auto* col = new QVBoxLayout(this);
  col->addLayout(grid);
  col->addLayout(checks);
  col->addLayout(vk::platform::ButtonRow({OKBtn, CancelBtn}));

  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { reject(); });
}

void TaxisDlg::Execute(vk::AxisExchange& x) {
  x_ = &x;
  exec();
  // Cleared after the run so that a later showing not started by Execute does not read or write a
  // stale block.
  x_ = nullptr;
}

void TaxisDlg::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  FormShow();
}

void TaxisDlg::FormShow() {
  if (!x_) return;
  const vk::AxisDialogTexts t = vk::AxisDialogTextsOf(x_->subMode);
  setWindowTitle(QString::fromUtf8(t.caption));
  memo1->setText(QString::fromUtf8(t.memo1));
  memo2->setText(QString::fromUtf8(t.memo2));
  memo3->setText(QString::fromUtf8(t.memo3));
  OKBtn->setText(QString::fromUtf8(t.okButton));
  tourishinset->setEnabled(t.checksEnabled);
  tosize->setEnabled(t.checksEnabled);
  oldnum->setText(QString::fromStdString(vk::AxisNumberText(x_->AxisSpacing)));
  newnum->clear();
  for (const std::string& s : vk::AxisValueList(x_->ModuleSize))
    newnum->addItem(QString::fromStdString(s));
  // Leaves no list entry selected, so the edit text set next, the preset value, is what the box
  // shows.
  newnum->setCurrentIndex(-1);
  newnum->setEditText(QString::fromStdString(vk::AxisNumberText(x_->AxisValue)));
}

void TaxisDlg::OKBtnClick() {
  if (x_) {
    // The field by the words beside it: 「変更後の軸間距離」, 「新軸の左側からの距離」.
    QString field = memo2->text();
    // Trims trailing full-width equals signs (U+FF1D) and spaces from the label so the refusal
    // names the field by its words; for example, a label ending in "＝ " loses both characters.
    while (!field.isEmpty() && (field.back() == QChar(0xFF1D) || field.back().isSpace()))
      field.chop(1);
    const std::optional<double> v =
        vk::platform::TypedValueOrRefuse(ui_, field.toStdString(), newnum, 0.0);
    if (!v) return;
    x_->AxisValue = *v;
    x_->AxisResult = vk::AxisResultOf(tourishinset->isChecked(), tosize->isChecked());
  }
  accept();
}

std::function<void(int, int)> EditToorishinnRoutine(vk::Document& d, vk::SheetInput& in,
                                                    vk::UserInterface& ui, TaxisDlg& dlg) {
  // Captures everything by reference, so the document, input, user interface and dialog must
  // outlive the returned function. The sub-mode is read at each click, not when the routine is
  // made.
  return [&d, &in, &ui, &dlg](int i, int j) {
    vk::EditToorishinn(d, in.ToorishinnSubMode, i, j, ui,
                       [&dlg](vk::AxisExchange& x) { dlg.Execute(x); });
  };
}
