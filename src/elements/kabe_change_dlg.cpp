/*
 * Builds the wall edit dialog from the shared wall controls and runs one edit for each Edit call
 * on a KabeEditBlock that receives the outcome. Edit sets block_, loads the block's attributes,
 * shows the retrofit notes from its bit mask and blocks in exec. The buttons and the close box
 * then write result, written, attrs and kokuji into the block, and block_ is cleared afterwards.
 * Refresh recomputes the strength and stiffness labels from the controls whenever an element list,
 * a height or a brace radio changes. Codes outside a list's range survive through extra entries
 * marked with kStoredCodeRole, which CodeOf reads back through the vkShownIndex and vkShownCode
 * properties.
 */
#include "elements/kabe_change_dlg.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "calc/kabe_tairyoku.h"
#include "platform/number_text.h"
#include "platform/tab_stops.h"

namespace vk {

namespace {

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// The text is taken as UTF-8 and the object name as Latin-1, which suits the ASCII names passed
// here.
QLabel* Named(const char* name, const char* text, QWidget* parent) {
  auto* l = new QLabel(Q(text), parent);
  l->setObjectName(QString::fromLatin1(name));
  return l;
}

QPushButton* Button(const char* name, const char* text, QWidget* parent, QLayout* into) {
  auto* b = new QPushButton(Q(text), parent);
  b->setObjectName(QString::fromLatin1(name));
  // autoDefault is off on every button, so a focused button does not take Enter from OK, the one
  // button made default in the constructor.
  b->setAutoDefault(false);
  into->addWidget(b);
  return b;
}

// Marks a list entry that stands for a stored code the list does not
// offer (a row past its table, kept as the file held it).
constexpr int kStoredCodeRole = Qt::UserRole + 1;

// Walks backwards so that removing an entry does not shift the indexes still to visit. Signals are
// blocked so a removal does not run Refresh through currentIndexChanged.
void DropStoredCodeEntries(QComboBox* cb) {
  const QSignalBlocker quiet(cb);
  for (int i = cb->count() - 1; i >= 0; --i)
    if (cb->itemData(i, kStoredCodeRole).isValid()) cb->removeItem(i);
}

// When `code` is no entry of the list, the list shows it as an entry of
// its own, chosen, so that the dialog shows what the wall holds and an
// OK without a change keeps it.
void ShowStoredCode(QComboBox* cb, int code) {
  // Codes 0 to count−1 already have an entry. Anything else gets one, negative codes included: for
  // example, code 50 on a 45-entry list becomes entry 45, showing the code.
  if (code >= 0 && code < cb->count()) return;
  const QSignalBlocker quiet(cb);
  cb->addItem(QString::fromUtf8("%1（表の範囲外）").arg(code));
  const int at = cb->count() - 1;
  cb->setItemData(at, code, kStoredCodeRole);
  cb->setCurrentIndex(at);
  // These properties replace what SetIndex stored (index 0 for an out-of-range code), so CodeOf
  // returns `code` for as long as this entry stays chosen.
  cb->setProperty("vkShownIndex", at);
  cb->setProperty("vkShownCode", code);
}

}  // namespace

TDkabeChangeDlg::TDkabeChangeDlg(Document& d, UserInterface& ui, KabeInputSettings& clipboard,
                                 QWidget* parent)
    : QDialog(parent), d_(d), ui_(ui), clipboard_(clipboard) {
  setObjectName(QStringLiteral("DkabeChangeDlg"));
  setWindowTitle(Q("壁の変更"));
  // Passing true also appends a blank entry to the facing A list.
  BuildKabeControls(c, d.tables, this, true);
  // Here the deterioration of each facing sits in its facing's group.
  c.Grekka->setTitle(Q("軸組劣化"));
  c.Gshinzai->setTitle(Q("心材劣化"));
  c.Glmen->setTitle(Q("面材劣化"));
  c.Grmen->setTitle(Q("面材劣化"));
  // The facing deterioration groups move out of Grekka into row 3 of their facing groups' grids,
  // spanning three columns.
  c.Glmen->setParent(c.Glum);
  c.Grmen->setParent(c.Grdm);
  static_cast<QGridLayout*>(c.Glum->layout())->addWidget(c.Glmen, 3, 0, 1, 3);
  static_cast<QGridLayout*>(c.Grdm->layout())->addWidget(c.Grmen, 3, 0, 1, 3);
  // The core group also leaves Grekka and stands beneath it in the bottom row's left column.
  c.Gshinzai->setParent(this);

  auto* col = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* first = new QVBoxLayout;
  first->addWidget(c.Gshurui);
  first->addWidget(c.Gomosa);
  top->addLayout(first);
  top->addWidget(c.Ghyouji);
  top->addWidget(c.Glum);
  top->addWidget(c.Grdm);
  auto* mid = new QVBoxLayout;
  mid->addWidget(c.Gtsuchi);
  mid->addWidget(c.Gsuji);
  top->addLayout(mid);
  col->addLayout(top);

  auto* bottom = new QHBoxLayout;
  auto* rekka = new QVBoxLayout;
  rekka->addWidget(c.Grekka);
  rekka->addWidget(c.Gshinzai);
  bottom->addLayout(rekka);
  auto* values = new QGridLayout;
  values->addWidget(new QLabel(Q("基準耐力"), this), 0, 0);
  Ltairyoku = Named("Ltairyoku", "", this);
  values->addWidget(Ltairyoku, 0, 1);
  values->addWidget(new QLabel(Q("kN/m"), this), 0, 2);
  values->addWidget(new QLabel(Q("基準剛性"), this), 1, 0);
  Lgousei = Named("Lgousei", "", this);
  values->addWidget(Lgousei, 1, 1);
  values->addWidget(new QLabel(Q("接合部金物"), this), 2, 0);
  Lsetsu = Named("Lsetsu", "", this);
  values->addWidget(Lsetsu, 2, 1);
  values->addWidget(new QLabel(Q("基礎ランク"), this), 3, 0);
  Lkiso = Named("Lkiso", "", this);
  values->addWidget(Lkiso, 3, 1);
  bottom->addLayout(values);
  // Each note label is shown or hidden per edit from one bit of the block's notes.
  Gchuui = new QGroupBox(Q("改修時の注意"), this);
  Gchuui->setObjectName(QStringLiteral("Gchuui"));
  auto* cl = new QVBoxLayout(Gchuui);
  Lchuui1 = Named("Lchuui1", "下階に柱無し", Gchuui);
  Lchuui2 = Named("Lchuui2", "下階の耐力が小さい", Gchuui);
  Lchuui3 = Named("Lchuui3", "筋かい金物の選択", Gchuui);
  Lchuui4 = Named("Lchuui4", "基礎の補強が必要", Gchuui);
  for (QLabel* l : {Lchuui1, Lchuui2, Lchuui3, Lchuui4}) {
    l->setStyleSheet(QStringLiteral("color: red;"));
    cl->addWidget(l);
  }
  bottom->addWidget(Gchuui);
  // Refresh shows this group only when PlanMode is 1 or 2, and Ok turns the choice into
  // RyoutanKokujiMode.
  GroupBox2 = new QGroupBox(Q("改修案入力時の両端柱"), this);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  GroupBox2->setStyleSheet(QStringLiteral("QGroupBox { color: red; }"));
  GroupBox2->setToolTip(Q("改修案１・改修案２入力時に両端柱の金物仕様を告示にするか否かを指定します。"));
  auto* gl = new QVBoxLayout(GroupBox2);
  RadioButton1 = new QRadioButton(Q("変更しない"), GroupBox2);
  RadioButton2 = new QRadioButton(Q("告示にする（今回のみ）"), GroupBox2);
  RadioButton3 = new QRadioButton(Q("常に告示にする"), GroupBox2);
  RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
  RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
  RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
  for (QRadioButton* rb : {RadioButton1, RadioButton2, RadioButton3}) {
    rb->setStyleSheet(QStringLiteral("color: black;"));
    gl->addWidget(rb);
  }
  RadioButton1->setChecked(true);
  bottom->addWidget(GroupBox2);
  col->addLayout(bottom);

  auto* buttons = new QHBoxLayout;
  Bget = Button("Bget", "要素の取得", this, buttons);
  Bput = Button("Bput", "要素の貼付", this, buttons);
  buttons->addStretch();
  Button3 = Button("Button3", "手前に表示", this, buttons);
  Bshoukyo = Button("Bshoukyo", "消去", this, buttons);
  OKBtn = Button("OKBtn", "OK", this, buttons);
  OKBtn->setDefault(true);
  CancelBtn = Button("CancelBtn", "キャンセル", this, buttons);
  col->addLayout(buttons);
  // The controls are made as the palette orders them; Tab goes as this
  // dialog lays them out.
  platform::OrderTabsAsLaidOut(*this);

  connect(OKBtn, &QPushButton::clicked, this, &TDkabeChangeDlg::Ok);
  connect(CancelBtn, &QPushButton::clicked, this, &TDkabeChangeDlg::reject);
  // Erase and bring-to-front set their result and accept. Without a block, they only close.
  connect(Bshoukyo, &QPushButton::clicked, this, [this] {
    if (block_) block_->result = KabeEditErase;
    accept();
  });
  connect(Button3, &QPushButton::clicked, this, [this] {
    if (block_) block_->result = KabeEditFront;
    accept();
  });
  // Copies the shown values into the palette's settings, which keep their own 耐力無. KabeEditCancel
  // leaves the wall unchanged, and a refused typed number keeps the dialog open.
  connect(Bget, &QPushButton::clicked, this, [this] {
    if (!KabeTypedNumbersRead(c, ui_)) return;
    KabeRec k{};
    ReadKabeControls(c, k);
    StoreInSettings(clipboard_, k);
    if (block_) block_->result = KabeEditCancel;
    accept();
  });
  connect(Bput, &QPushButton::clicked, this, [this] {
    // Refresh is called explicitly because loading values equal to the current ones emits no
    // change signal.
    Load(KabeRecOf(clipboard_), false);  // 耐力無 stays
    Refresh();
  });

  // The strength follows the bearing elements and heights at once; the
  // opening radios only switch the fitting controls.
  for (QComboBox* cb : {c.Cmenzai1, c.Cmenzai2, c.Ctsuchi, c.Csuji, c.Cludoubuchi, c.Crddoubuchi})
    connect(cb, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });
  for (QLineEdit* e : {c.Etakasa, c.Esujitakasa, c.Etsuchitakasa, c.Elutakasa, c.Erdtakasa})
    connect(e, &QLineEdit::textChanged, this, [this] { Refresh(); });
  // Only the radio being turned on refreshes, so each switch gives one Refresh and not two.
  for (QRadioButton* rb : {c.Rkugi, c.R15, c.R20, c.Rkitei, c.Rkatasuji, c.Rtasuki})
    connect(rb, &QRadioButton::toggled, this, [this](bool on) {
      if (on) Refresh();
    });
  // No opening resets the fitting, the flips and the wing lengths, then disables those controls.
  // Unlike the palette's handler, it writes no setting.
  connect(c.Rmukaikou, &QRadioButton::toggled, this, [this](bool on) {
    if (!on) return;
    c.Cishou->setCurrentIndex(0);
    c.Cnaigai->setChecked(false);
    c.Csayuu->setChecked(false);
    c.Ehidari->setText(QStringLiteral("0.00"));
    c.Emigi->setText(QStringLiteral("0.00"));
    EnableFittingControls(c, false);
  });
  for (QRadioButton* rb : {c.Rmado, c.Rto, c.Rzenkaikou})
    connect(rb, &QRadioButton::toggled, this, [this](bool on) {
      if (on) EnableFittingControls(c, true);
    });
}

void TDkabeChangeDlg::Refresh() {
  static const char* const kKiso[3] = {"基Ⅰ", "基Ⅱ", "基Ⅲ"};
  // Without a block, the foundation class and the joint label use 0. A kiso outside 0..2 leaves
  // the label empty.
  const int kiso = block_ ? block_->kiso : 0;
  Lkiso->setText(kiso >= 0 && kiso < 3 ? Q(kKiso[kiso]) : QString());
  Lsetsu->setText(QString::fromStdU16String(KabeSetsuLabel(d_, block_ ? block_->setsu : 0)));
  GroupBox2->setVisible(d_.view.PlanMode == 1 || d_.view.PlanMode == 2);
  // A height that is not a number gives no strength until it is mended.
  if (!KabeHeightsAreNumbers(c)) {
    Ltairyoku->clear();
    Lgousei->clear();
    return;
  }
  KabeRec k{};
  ReadKabeControls(c, k);
  // Without a block, the length is 0.
  const double length = block_ ? block_->length : 0;
  // The strength of the elements shown, whatever the deterioration.
  const KabeArgs a = KabeArgsOf(k, length, SujiMain, std::clamp(d_.view.EditStorey, 0, 2), 1, 1, 0, 0);
  const KabeFuncSettings fs = KabeFuncSettingsOf(d_);
  // The strength is shown with two decimals in a field five characters wide (3.5 becomes " 3.50");
  // the stiffness is shown with no decimals.
  Ltairyoku->setText(QString::fromStdString(FormatC("%5.2f", KabeTairyoku(d_.tables, fs, a))));
  Lgousei->setText(QString::fromStdString(FormatC("%5.0f", KabeGousei(d_.tables, fs, a))));
}

void TDkabeChangeDlg::RefillYousoLists() {
  // Stored-code entries are dropped first, so FillYousoLists keeps only an index that is a real
  // row. An index past the refilled list falls back to 0.
  for (QComboBox* cb : CodeLists()) DropStoredCodeEntries(cb);
  FillYousoLists(d_.tables, c);
}

KabeInput KabeInputOf(TDkabeDlg& palette, TDkabeChangeDlg& edit) {
  KabeInput in;
  // The lambdas hold references, so the KabeInput must not outlive the palette or the dialog.
  in.typedNumbersRead = [&palette](UserInterface& ui) { return palette.TypedNumbersRead(ui); };
  in.readPalette = [&palette](KabeRec& r) { ReadKabeControls(palette.c, r); };
  in.edit = [&edit](KabeEditBlock& b) { edit.Edit(b); };
  return in;
}

QList<QComboBox*> TDkabeChangeDlg::CodeLists() const {
  // The order must match the codes array in Load, which pairs lists and codes by position.
  return {c.Cmenzai1, c.Cmenzai2, c.Ctsuchi, c.Csuji, c.Cludoubuchi, c.Crddoubuchi, c.Cishou};
}

void TDkabeChangeDlg::Load(const KabeRec& k, bool noStrength) {
  for (QComboBox* cb : CodeLists()) DropStoredCodeEntries(cb);
  // true loads the furring lists as well.
  LoadKabeControls(c, k, true, noStrength);
  // In CodeLists order: facing A, facing B, mud, brace, the two furrings, and the fitting.
  const int codes[] = {k.facingRowA, k.facingRowB, k.mudRow,  k.braceKind,
                       k.furringA,   k.furringB,   k.fitting};
  int n = 0;
  for (QComboBox* cb : CodeLists()) ShowStoredCode(cb, codes[n++]);
}

void TDkabeChangeDlg::Edit(KabeEditBlock& block) {
  // block_ is set before Load and Refresh because both read the block's kiso, setsu and length.
  block_ = &block;
  Load(block.attrs, true);
  // Each bit shows one warning. For example, notes 5 shows 下階に柱無し and 筋かい金物の選択.
  Lchuui1->setVisible(block.notes & 1);
  Lchuui2->setVisible(block.notes & 2);
  Lchuui3->setVisible(block.notes & 4);
  Lchuui4->setVisible(block.notes & 8);
  Refresh();
  exec();
  // Cleared after exec, so later signals and button handlers write nothing into a finished block.
  block_ = nullptr;
}

void TDkabeChangeDlg::reject() {
  // Esc and キャンセル; the close box leaves the outcome of an OK that
  // wrote nothing (closeEvent).
  if (block_ && !closing_) block_->result = KabeEditCancel;
  QDialog::reject();
}

void TDkabeChangeDlg::closeEvent(QCloseEvent* e) {
  if (block_) {
    block_->result = KabeEditOk;
    block_->written = false;
  }
  closing_ = true;
  QDialog::closeEvent(e);
  closing_ = false;
}

void TDkabeChangeDlg::Ok() {
  // Without a block, OK only closes the dialog.
  if (!block_) return accept();
  // A typed number that is not one keeps the dialog open, the wall as it
  // was.
  if (!KabeTypedNumbersRead(c, ui_)) return;
  KabeEditBlock& b = *block_;
  // The controls are read over a copy of attrs, so the deterioration bits that no control shows
  // survive, and the block changes only after the checks.
  KabeRec k = b.attrs;
  ReadKabeControls(c, k);
  // The result is set before the checks, so each early accept leaves an OK that kept the wall's
  // attributes.
  b.result = KabeEditOk;
  b.written = false;
  // A full opening with any brace, mud or facing code of 2 or more is only reported, and the
  // dialog closes without writing.
  if (k.opening == 3 &&
      (k.braceKind >= 2 || k.mudRow >= 2 || k.facingRowA >= 2 || k.facingRowB >= 2)) {
    ui_.Message(kKabeQuestionCaption, kKabeNoStrengthText, MsgIcon::Question, MsgButtons::Ok);
    return accept();
  }
  // With any opening and a brace code of 2 or more, only Yes goes on to write; No keeps the old
  // attributes.
  if (k.opening != 0 && k.braceKind >= 2 &&
      ui_.Message(kKabeQuestionCaption, kKabeBraceText, MsgIcon::Question, MsgButtons::YesNo) !=
          MsgAnswer::Yes)
    return accept();
  b.attrs = k;
  b.written = true;
  // 今回のみ: the next showing offers 変更しない again, while the mode stays
  // in force until the next OK; 常に stays chosen.
  d_.settings.RyoutanKokujiMode = RadioButton1->isChecked() ? 0 : 1;
  // kokuji is true when either 告示 radio is chosen.
  b.kokuji = d_.settings.RyoutanKokujiMode == 1;
  if (RadioButton2->isChecked()) RadioButton1->setChecked(true);
  accept();
}

}  // namespace vk
