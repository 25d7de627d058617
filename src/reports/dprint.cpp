#include "reports/dprint.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <vector>

#include "model/document.h"
#include "platform/named_controls.h"
#include "platform/ui.h"
#include "reports/printing.h"

namespace vk::reports {

PrintState::PrintState() : printer(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  printer->setPageSize(QPageSize(QPageSize::A4));
  printer->setPageOrientation(QPageLayout::Portrait);
  setupPrinter = [](QPrinter& p, QWidget* parent) {
    QPrintDialog dlg(&p, parent);
    dlg.setWindowTitle(QStringLiteral("プリンタの設定"));
    return dlg.exec() == QDialog::Accepted;
  };
}

PrintState::~PrintState() = default;

bool PrintState::RunPrinterSetup(QWidget* parent) {
  // Printing to a file goes beside the house unless the user chose
  // another file or a printer.
  const QString pdf = pdfBesideHouse ? pdfBesideHouse() : QString();
  if (!pdf.isEmpty() && (printer->outputFileName().isEmpty() ||
                         printer->outputFileName() == pdfOffered_) &&
      (printer->outputFormat() == QPrinter::PdfFormat || printer->printerName().isEmpty())) {
    printer->setOutputFileName(pdf);
    pdfOffered_ = pdf;
  }
  PrinterChosen = setupPrinter && setupPrinter(*printer, parent) ? 1 : 0;
  return PrinterChosen == 1;
}

}  // namespace vk::reports

using vk::platform::NamedButton;

TDprintDlg::TDprintDlg(const vk::Document& doc, vk::UserInterface& ui,
                       vk::reports::PrintState& state, const vk::reports::ReportSet& reports,
                       QWidget* parent)
    : QDialog(parent), doc_(doc), ui_(ui), state_(state), reports_(reports) {
  setObjectName(QStringLiteral("TDprintDlg"));
  setWindowTitle(QStringLiteral("印刷"));
  setModal(true);

  auto* top = new QHBoxLayout(this);
  GroupBox2 = vk::platform::Named<QGroupBox>("GroupBox2", "計算書", this);
  auto* g2 = new QGridLayout(GroupBox2);
  struct Box {
    QCheckBox** box;
    const char* name;
    const char* caption;
    int item;
  };
  const Box boxes[] = {
      {&Choukoku, "Choukoku", "表紙", 0},
      {&Cplan, "Cplan", "平面図", 1},
      {&Ckiso, "Ckiso", "基礎", 2},
      {&Chitsuyou, "Chitsuyou", "必要耐力", 3},
      {&Ckabe, "Ckabe", "壁耐力剛性", 4},
      {&Cjushin, "Cjushin", "重心", 5},
      {&Cgoushin, "Cgoushin", "剛心･偏心率", 6},
      {&Chikinuki, "Chikinuki", "柱引抜力", 8},
      {&Cjikugumi, "Cjikugumi", "柱引抜軸組図", 7},
      {&Cyukatai, "Cyukatai", "床耐力", 9},
      {&Cyukaken, "Cyukaken", "床耐力検定", 10},
      {&Chyouten, "Chyouten", "上部構造評点", 11},
  };
  for (int i = 0; i < 12; ++i) {
    auto* c = new QCheckBox(QString::fromUtf8(boxes[i].caption), GroupBox2);
    c->setObjectName(QString::fromLatin1(boxes[i].name));
    *boxes[i].box = c;
    Checks[boxes[i].item] = c;
    g2->addWidget(c, i % 6, i / 6);
  }
  GroupBox3 = vk::platform::Named<QGroupBox>("GroupBox3", "印刷対象 （ここでは変更出来ません）", GroupBox2);
  auto* g3 = new QHBoxLayout(GroupBox3);
  R1 = new QRadioButton(QStringLiteral("現況"), GroupBox3);
  R2 = new QRadioButton(QStringLiteral("改修案１"), GroupBox3);
  R3 = new QRadioButton(QStringLiteral("改修案２"), GroupBox3);
  R1->setObjectName(QStringLiteral("R1"));
  R2->setObjectName(QStringLiteral("R2"));
  R3->setObjectName(QStringLiteral("R3"));
  for (QRadioButton* r : {R1, R2, R3}) {
    r->setEnabled(false);
    g3->addWidget(r);
  }
  g2->addWidget(GroupBox3, 6, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  CancelBtn = NamedButton("CancelBtn", "キャンセル", GroupBox2);
  Button1 = NamedButton("Button1", "全て選択", GroupBox2);
  Button2 = NamedButton("Button2", "全て解除", GroupBox2);
  OKBtn = NamedButton("OKBtn", "印刷", GroupBox2);
  OKBtn->setDefault(true);
  for (QPushButton* b : {CancelBtn, Button1, Button2, OKBtn}) buttons->addWidget(b);
  g2->addLayout(buttons, 7, 0, 1, 2);
  top->addWidget(GroupBox2, 1);

  auto* side = new QVBoxLayout;
  GroupBox1 = vk::platform::Named<QGroupBox>("GroupBox1", "壁量計算", this);
  auto* g1 = new QVBoxLayout(GroupBox1);
  Bkaberyou = NamedButton("Bkaberyou", "印刷", GroupBox1);
  g1->addWidget(Bkaberyou);
  GroupBox4 = vk::platform::Named<QGroupBox>("GroupBox4", "検証法表紙", this);
  auto* g4 = new QVBoxLayout(GroupBox4);
  Bkenshou = NamedButton("Bkenshou", "印刷", GroupBox4);
  g4->addWidget(Bkenshou);
  Bprinter = NamedButton("Bprinter", "プリンタの設定", this);
  side->addWidget(GroupBox1);
  side->addWidget(GroupBox4);
  side->addStretch(1);
  side->addWidget(Bprinter);
  top->addLayout(side);

  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(Button1, &QPushButton::clicked, this, [this] {
    for (QCheckBox* c : Checks) c->setChecked(true);
  });
  connect(Button2, &QPushButton::clicked, this, [this] {
    for (QCheckBox* c : Checks) c->setChecked(false);
  });
  connect(OKBtn, &QPushButton::clicked, this, &TDprintDlg::OKBtnClick);
  connect(Bkaberyou, &QPushButton::clicked, this, &TDprintDlg::BkaberyouClick);
  connect(Bkenshou, &QPushButton::clicked, this, &TDprintDlg::BkenshouClick);
  connect(Bprinter, &QPushButton::clicked, this, [this] { state_.RunPrinterSetup(this); });
  setFixedSize(sizeHint());
}

void TDprintDlg::showEvent(QShowEvent* e) {
  Refresh();
  QDialog::showEvent(e);
}

void TDprintDlg::Refresh() {
  for (int i = 0; i < vk::reports::PrintItemCount; ++i)
    Checks[i]->setChecked(PrintPageFlags[i] == 1);
  const int plan = doc_.view.PlanMode;
  (plan == 0 ? R1 : plan == 1 ? R2 : R3)->setChecked(true);
  GroupBox1->setVisible(vk::reports::ReportShown(doc_, vk::reports::TabKaberyou));
  GroupBox4->setVisible(vk::reports::ReportShown(doc_, vk::reports::TabKenshou));
}

void TDprintDlg::PrintTabs(std::span<const int> tabs) {
  std::vector<const vk::reports::ReportPageFunc*> funcs;
  for (int t : tabs) funcs.push_back(&reports_[static_cast<std::size_t>(t)]);
  vk::reports::PrinterDevice device(*state_.printer);
  vk::reports::PrintReports(device, doc_, funcs, ui_, &state_.PrinterFitRatio);
}

void TDprintDlg::OKBtnClick() {
  std::vector<int> tabs;
  for (int i = 0; i < vk::reports::PrintItemCount; ++i) {
    PrintPageFlags[i] = Checks[i]->isChecked() ? 1 : 0;
    if (PrintPageFlags[i]) tabs.push_back(vk::reports::PrintItemTabs[i]);
  }
  if (!tabs.empty() && (state_.PrinterChosen == 1 || state_.RunPrinterSetup(this))) PrintTabs(tabs);
  accept();
}

void TDprintDlg::BkaberyouClick() {
  const int tab = vk::reports::TabKaberyou;
  PrintTabs({&tab, 1});
  accept();
}

void TDprintDlg::BkenshouClick() {
  const int tab = vk::reports::TabKenshou;
  PrintTabs({&tab, 1});
  accept();
}
