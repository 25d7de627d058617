// The input group (入力): undo and redo, the element and settings buttons
// and the input-mode radios that show the palettes.
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "main/vorkelan_form.h"
#include "model/document.h"
#include "model/modified.h"
#include "platform/named_controls.h"
#include "settings/kabetsuika.h"
#include "settings/rekkado.h"

namespace {

// The position of an entry in kModeRadios is the value BuildInputModes writes into
// doc_->view.InputMode when that radio is checked, so reordering the entries changes which mode
// each radio selects.
struct ModeRadio {
  const char* name;
  const char* caption;
};
// Ten entries, matched by the loop bound of 10 in BuildInputModes and by the index 8 (梁等) that it
// disables.
constexpr ModeRadio kModeRadios[10] = {
    {"Rtoorishin", "通り芯"},   {"Rhashira", "柱"},     {"Rkabe", "壁 (柱)"},
    {"Ryaneyuka", "屋根床等"},  {"Ryukashiyou", "屋根床仕様"}, {"Rshitsumei", "文字(室名)"},
    {"Rkiso", "基礎"},          {"Rjiyu", "自由線"},    {"Rhari", "梁等"},
    {"Rdodai", "矢切等"},
};

}  // namespace

// Input: undo and redo for now.
QWidget* TvorkelanForm::BuildInputGroup(QWidget* panel) {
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
  // The element editor runs inside both wrappers from model/modified.h; once it closes, the sheet
  // is invalidated and the palette refreshed whether or not anything was edited.
  connect(Bkabetsuika, &QPushButton::clicked, this, [this] {
    vk::MarkIfFileChanges(*doc_, [this] {
      vk::OutdateIfTablesChange(*doc_, [this] { DkabetsuikaDlg->exec(); });
    });
    InvalidateSheet();
    if (ShowInputDialog) ShowInputDialog();
  });
  AddSettingsButtons(g5);
  BuildInputModes(g5);
  return G5;
}

void TvorkelanForm::AddSettingsButtons(QGridLayout* g5) {
  Brekkado = new QPushButton(QStringLiteral("劣化度確認"), G5);
  Brekkado->setObjectName(QStringLiteral("Brekkado"));
  Bgaiyou = new QPushButton(QStringLiteral("概要"), G5);
  Bgaiyou->setObjectName(QStringLiteral("Bgaiyou"));
  g5->setVerticalSpacing(2);
  g5->addWidget(Brekkado, 2, 0);
  g5->addWidget(Bgaiyou, 3, 0, 1, 2);
  // Unlike the element editor, this dialog is wrapped only in MarkIfFileChanges, and only the
  // sheet is invalidated afterwards.
  connect(Brekkado, &QPushButton::clicked, this, [this] {
    vk::MarkIfFileChanges(*doc_, [this] { DrekkadoDlg->exec(); });
    Sheet->Invalidate();
  });
  // Passes -1, where the settings menu and the method panel pass a page constant of TgaiyouDlg.
  connect(Bgaiyou, &QPushButton::clicked, this, [this] { ShowGaiyou(-1); });
}

void TvorkelanForm::BuildInputModes(QGridLayout* g5) {
  auto* modes = new QGridLayout;
  modes->setSpacing(0);
  // Three radios per row: m / 3 is the row and m % 3 the column, so m = 7 lands at row 2, column
  // 1, and the tenth radio (m = 9) sits alone in row 3.
  for (int m = 0; m < 10; ++m) {
    auto* r = new QRadioButton(QString::fromUtf8(kModeRadios[m].caption), G5);
    r->setObjectName(QString::fromLatin1(kModeRadios[m].name));
    ModeRadios[static_cast<std::size_t>(m)] = r;
    modes->addWidget(r, m / 3, m % 3);
    // Only the radio that becomes checked acts; the one losing its check gets on == false and
    // returns, so the mode is written once per change.
    connect(r, &QRadioButton::toggled, this, [this, m](bool on) {
      if (!on || !doc_) return;
      doc_->view.InputMode = m;
      if (ShowInputDialog) ShowInputDialog();
      InvalidateSheet();
    });
    // A click on the radio already checked (its toggle ran before) brings
    // back a palette the user closed, and the mode stays what it shows.
    connect(r, &QRadioButton::clicked, this, [this, m] {
      if (!doc_) return;
      if (doc_->view.InputMode != m) {
        doc_->view.InputMode = m;
        InvalidateSheet();
      }
      if (ShowInputDialog) ShowInputDialog();
    });
  }
  // 梁等 is there but enters nothing.
  ModeRadios[8]->setEnabled(false);
  // Checked for "no mode": it unchecks the ten visible radios.
  Rnull = new QRadioButton(G5);
  Rnull->setObjectName(QStringLiteral("Rnull"));
  Rnull->hide();
  // The mode grid goes in row 4, under the 概要 button in row 3, and spans both columns.
  g5->addLayout(modes, 4, 0, 1, 2);
  // There, but never enabled.
  auto* zoning = new QPushButton(QStringLiteral("ゾーニング"), G5);
  zoning->setObjectName(QStringLiteral("Bzoning"));
  zoning->setEnabled(false);
  g5->addWidget(zoning, 5, 0, 1, 2);
}

// Used by 開く before its file dialog. The visible radio that loses its check runs its toggled
// handler with on == false and returns, so InputMode stays IM_None; the sheet is not invalidated
// here.
void TvorkelanForm::ClearInputMode() {
  if (!doc_) return;
  doc_->view.InputMode = vk::IM_None;
  if (Rnull) Rnull->setChecked(true);
  if (ShowInputDialog) ShowInputDialog();
}
