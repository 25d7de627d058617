/*
 * Lets the user switch the two report options and keeps the matching menu items in step with them.
 * The constructor builds a framed panel with the product name and an options group, puts a centred
 * OK button below it, and wires OK to Button1Click. Each programmatic showing copies the options
 * into the check boxes, where only 1 counts as on. Button1Click writes them back as 1 or 0, then
 * shows or hides the menu items under menuOwner_ before accepting. The settings are held by
 * reference, so they must outlive the dialog.
 */
#include "settings/about_box.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "model/settings.h"

void ShowReportOptionMenus(const vk::Settings& s, QAction* kaberyou, QAction* kenshouhou) {
  if (kaberyou) kaberyou->setVisible(s.OptionKaberyou == 1);
  if (kenshouhou) kenshouhou->setVisible(s.OptionKenshouhou == 1);
}

// findChild searches all descendants by object name, so the items are found even inside submenus.
void ShowReportOptionMenus(const vk::Settings& s, const QObject* window) {
  if (!window) return;
  ShowReportOptionMenus(s, window->findChild<QAction*>(QLatin1String(kKaberyouMenuItem)),
                        window->findChild<QAction*>(QLatin1String(kKenshouhouMenuItem)));
}

TAboutBox::TAboutBox(vk::Settings& settings, QWidget* parent, QObject* menuOwner)
    : QDialog(parent), settings_(settings), menuOwner_(menuOwner ? menuOwner : parent) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("バージョン情報"));
  setModal(true);

  auto* col = new QVBoxLayout(this);
  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* pcol = new QVBoxLayout(panel);
  pcol->setContentsMargins(16, 12, 16, 12);
  auto* product = new QLabel(QStringLiteral("Vorkelan2025"), panel);
  product->setObjectName(QStringLiteral("ProductName"));
  QFont big = product->font();
  big.setPointSizeF(big.pointSizeF() * 1.6);
  big.setBold(true);
  product->setFont(big);
  pcol->addWidget(product);
  auto* comments = new QLabel(QStringLiteral("木造住宅の耐震診断・耐震改修"), panel);
  comments->setObjectName(QStringLiteral("Comments"));
  pcol->addWidget(comments);
  pcol->addSpacing(10);

  auto* options = new QGroupBox(QStringLiteral("オプション"), panel);
  options->setObjectName(QStringLiteral("GroupBox1"));
  auto* ocol = new QVBoxLayout(options);
  Ckaberyou = new QCheckBox(QStringLiteral("壁量計算"), options);
  Ckaberyou->setObjectName(QStringLiteral("Ckaberyou"));
  Ckenshouhou = new QCheckBox(QStringLiteral("新耐震検証法"), options);
  Ckenshouhou->setObjectName(QStringLiteral("Ckenshouhou"));
  // Only a starting state: showEvent overwrites both boxes before the user sees them.
  Ckaberyou->setChecked(true);
  Ckenshouhou->setChecked(true);
  ocol->addWidget(Ckaberyou);
  ocol->addWidget(Ckenshouhou);
  pcol->addWidget(options);
  col->addWidget(panel);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  Button1 = new QPushButton(QStringLiteral("OK"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setDefault(true);
  buttons->addWidget(Button1);
  buttons->addStretch(1);
  col->addLayout(buttons);

  connect(Button1, &QPushButton::clicked, this, &TAboutBox::Button1Click);
}

void TAboutBox::showEvent(QShowEvent* e) {
  // Window-system shows, such as a restore from minimised, keep the boxes as the user left them.
  if (!e->spontaneous()) {
    Ckaberyou->setChecked(settings_.OptionKaberyou == 1);
    Ckenshouhou->setChecked(settings_.OptionKenshouhou == 1);
  }
  QDialog::showEvent(e);
}

void TAboutBox::Button1Click() {
  // Writes 1 or 0 back. A stored 2, for example, shows unchecked and is saved as 0 if the user
  // leaves it.
  settings_.OptionKaberyou = Ckaberyou->isChecked() ? 1 : 0;
  settings_.OptionKenshouhou = Ckenshouhou->isChecked() ? 1 : 0;
  ShowReportOptionMenus(settings_, menuOwner_);
  accept();
}
