#include "settings/gaiyou.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <span>

#include "model/document.h"
#include "platform/number_text.h"
#include "platform/tab_stops.h"
#include "platform/typed_number.h"
#include "platform/ui.h"
#include "settings/gaiyou_apply.h"
#include "settings/gaiyou_controls.h"
#include "settings/gaiyou_window.h"

using namespace gaiyou;

QWidget* TgaiyouDlg::Build::BottomPanel() {
  auto* panel = new QFrame;
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameShape(QFrame::StyledPanel);
  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(8, 4, 8, 4);
  auto* legend = new QGridLayout;
  legend->setHorizontalSpacing(0);
  legend->setVerticalSpacing(2);
  legend->addWidget(Label(panel, "注） "), 0, 0);
  QLabel* green = Label(panel, "緑の項目");
  Tint(green, kGreen);
  legend->addWidget(green, 0, 1);
  legend->addWidget(Label(panel, "の入力は劣化度入力にも連動します。"), 0, 2);
  QLabel* blue = Label(panel, "水色の項目");
  Tint(blue, kBlue);
  legend->addWidget(blue, 1, 1);
  legend->addWidget(Label(panel, "の入力は計算条件設定に必要です。"), 1, 2);
  row->addLayout(legend);
  row->addStretch(1);
  d.OKBtn = Reg(new QPushButton(QStringLiteral("OK"), panel), "OKBtn");
  d.CancelBtn = Reg(new QPushButton(U("キャンセル"), panel), "CancelBtn");
  d.OKBtn->setDefault(true);
  d.OKBtn->setMinimumWidth(96);
  d.CancelBtn->setMinimumWidth(96);
  row->addWidget(d.OKBtn);
  row->addWidget(d.CancelBtn);
  return panel;
}

// ============================================================================

TgaiyouDlg::TgaiyouDlg(vk::Document& doc, vk::UserInterface& ui, QWidget* mainWindow)
    : QDialog(mainWindow), doc_(doc), ui_(ui), mainWindow_(mainWindow) {
  setObjectName(QStringLiteral("gaiyouDlg"));
  setWindowTitle(U("概要"));
  setModal(true);
  // A close box and nothing else in the title bar.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);

  vk::UseReadableDisabledText(*this);

  build_.reset(new Build{*this});
  Build& b = *build_;
  auto* col = new QVBoxLayout(this);
  col->setContentsMargins(4, 4, 4, 4);
  ScrollBox1 = b.Reg(new QScrollArea(this), "ScrollBox1");
  ScrollBox1->setWidgetResizable(true);
  PageControl1 = b.Reg(new QTabWidget, "PageControl1");
  PageControl1->setDocumentMode(true);
  PageControl2 = b.Reg(new QTabWidget, "PageControl2");
  PageControl2->setDocumentMode(true);
  PageControl1->addTab(PageControl2, U("計算"));
  ScrollBox1->setWidget(PageControl1);
  col->addWidget(ScrollBox1, 1);

  // Pages in their order: each binds its controls as it builds them, so
  // the bindings follow the tables page by page.
  PageControl2->addTab(b.Page0(), U("基本事項（診断法）"));
  PageControl2->addTab(b.Page1(), U("建物概要・階数・重さ・面積"));
  PageControl2->addTab(b.Page2(), U("基礎・床仕様・軟弱な地盤"));
  PageControl2->addTab(b.Page3(), U("劣化"));
  PageControl2->addTab(b.Page4(), U("計算条件"));
  PageControl2->addTab(b.Page5(), U("壁量計算・画面表示"));
  col->addWidget(b.BottomPanel());

  // Tab runs through the shown page's controls in reading order (each
  // page creates them in that order), then OK and キャンセル. The scroll box
  // and the tab rows of the two page controls show no focus and take no
  // Tab stop; Ctrl+Tab and Ctrl+Shift+Tab change the subtab.
  ScrollBox1->setFocusPolicy(Qt::NoFocus);
  PageControl1->tabBar()->setFocusPolicy(Qt::NoFocus);
  PageControl2->tabBar()->setFocusPolicy(Qt::NoFocus);

  // Handlers. Code that checks a radio runs its handler as a click does,
  // once, when the state changes.
  auto onChecked = [this](const char* name, std::function<void()> f) {
    connect(R(name), &QRadioButton::toggled, this, [f](bool on) {
      if (on) f();
    });
  };
  onChecked("Rmodeb0", [this] { OnRevision2012(); });
  onChecked("Rmodeb2", [this] { OnRevision2025(); });
  for (const char* n : {"Rmode_shindan00", "Rmode_shindan01", "Rmode_shindan02", "Rmode_shindan03"})
    onChecked(n, [this] { OnMethod(0); });
  onChecked("Rmode_shindan1", [this] { OnMethod(1); });
  onChecked("Rmode_shindan2", [this] { OnMethod(2); });
  onChecked("Rmode_shindan3", [this] { OnMethod(3); });
  onChecked("Rhouhou1", [this] { OnHouhou(true); });
  onChecked("Rhouhou2", [this] { OnHouhou(false); });
  for (int i = 0; i < 4; ++i)
    onChecked(("Rhitsuyou" + std::to_string(i)).c_str(), [this, i] {
      Control<QGroupBox>("Gkajuu")->setVisible(i == 0);
      refresh();
    });
  connect(Control<QComboBox>("Csekiset"), &QComboBox::currentIndexChanged, this,
          [this](int i) { R("Rseki1")->setEnabled(i != 0); });
  for (int f = 0; f < 4; ++f)
    onChecked(("Ekisok" + std::to_string(f)).c_str(), [this, f] {
      OnKisoForm(f);
      refresh();
    });
  for (const char* n :
       {"Ekisoh0", "Ekisoh1", "Ekisoa0", "Ekisoa1", "Ryukashi0", "Ryukashi1", "Ryukashi2",
        "Rhiuchi0", "Rhiuchi1", "Rhiuchi2", "Rfukinuke0", "Rfukinuke1"})
    onChecked(n, [this] { refresh(); });
  // The storey radios: the rows of the plan follow at once.
  for (int p = 0; p < 3; ++p)
    for (int i = 0; i < 3; ++i)
      onChecked(PlanName("Rkaisu", p, std::to_string(i)).c_str(), [this] { refresh(); });
  onChecked("Eroshutsu0", [this] { OnRoshutsu(false); });
  onChecked("Eroshutsu1", [this] { OnRoshutsu(true); });
  onChecked("Ebaruko0", [this] { OnBalcony(false); });
  onChecked("Ebaruko1", [this] { OnBalcony(true); });
  onChecked("Eyokutaix", [this] { Check(R("Eyokurek0")); });
  connect(Control<QCheckBox>("Cyukamenshuusei"), &QCheckBox::clicked, this,
          [this](bool checked) { OnManualYukamen(checked); });
  connect(OKBtn, &QPushButton::clicked, this, [this] { OnOk(); });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { QDialog::reject(); });

  // The form's own defaults until the first showing sets them. 方法１ is
  // checked without its handler, as a later showing of a 方法１ house finds
  // it: the first showing then enables what every later one does.
  R("Rmodeb0")->setChecked(true);
  R("Rmode_shindan2")->setChecked(true);
  {
    const QSignalBlocker quiet(R("Rhouhou1"));
    R("Rhouhou1")->setChecked(true);
  }
  PageControl2->setCurrentIndex(kKihon);

  // Wide enough for the widest page without a horizontal scroll bar.
  const QSize hint = PageControl1->sizeHint();
  resize(std::min(hint.width() + 40, 1400), 700);
}

TgaiyouDlg::~TgaiyouDlg() = default;

QRadioButton* TgaiyouDlg::R(const char* name) const { return Control<QRadioButton>(name); }

QRadioButton* TgaiyouDlg::Opt(int option) const {
  static const char* const kNames[vk::kGaiyouOptionCount] = {
      "Rhitsuyou0", "Rhitsuyou1", "Rhitsuyou2", "Rhitsuyou3",
      "Rbalance0",  "Rbalance1",  "Ryuukaikou", "Rmukaikou"};
  return R(kNames[option]);
}

// ---- Showing -----------------------------------------------------------------

void TgaiyouDlg::BeginShowing(Showing kind) {
  showing_ = kind;
  if (kind != Showing::Free) doc_.view.GaiyouMustOk = 1;
}

int TgaiyouDlg::ShowAtStartup() {
  BeginShowing(Showing::Startup);
  return exec();
}

int TgaiyouDlg::ShowAfterLoad() {
  BeginShowing(Showing::AfterLoad);
  return exec();
}

int TgaiyouDlg::ShowAfterNew() {
  BeginShowing(Showing::AfterLoad);
  return exec();
}

int TgaiyouDlg::ShowFree() {
  BeginShowing(Showing::Free);
  return exec();
}

int TgaiyouDlg::ShowOnSubtab(int subtab) {
  const int outer = PageControl1->currentIndex();
  const int inner = PageControl2->currentIndex();
  PageControl1->setCurrentIndex(0);
  PageControl2->setCurrentIndex(subtab);
  const int result = ShowFree();
  PageControl1->setCurrentIndex(outer);
  PageControl2->setCurrentIndex(inner);
  return result;
}

void TgaiyouDlg::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (e->spontaneous()) return;
  // As tall as the tallest page where the screen allows; a low main
  // window makes it lower, and the pages scroll inside the dialog.
  if (QScreen* s = screen()) {
    const QRect avail = s->availableGeometry();
    const int want =
        PageControl1->sizeHint().height() + OKBtn->parentWidget()->sizeHint().height() + 24;
    resize(width(), std::min(want, avail.height() - 40));
  }
  if (mainWindow_ && mainWindow_->height() < 676) resize(width(), mainWindow_->height());
  if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
  LoadControls();
  FocusFirstControl();
}

void TgaiyouDlg::FocusFirstControl() {
  // Every showing starts the keyboard at the top of the page shown, not
  // where the last showing left it.
  QWidget* page = PageControl2->currentWidget();
  if (!page) return;
  // The radios were just set: each group's stop goes to its checked radio
  // before the first stop is sought.
  if (QWidget* f = focusWidget()) f->clearFocus();
  vk::platform::PlaceRadioTabStops(*this);
  for (QWidget* w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain())
    if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() &&
        w->isVisibleTo(this) && w->isEnabled()) {
      w->setFocus(Qt::TabFocusReason);
      return;
    }
}

void TgaiyouDlg::LoadControls() {
  const vk::Settings& s = doc_.settings;
  // 2. Optional parts.
  Control<QGroupBox>("Gkaberyou")->setVisible(s.OptionKaberyou == 1);
  R("Rmode_shindan3")->setVisible(s.OptionKenshouhou == 1);

  // 3. Revision, then method with its set; the handlers these checks run
  // may move other checks, which step 4 puts back.
  method_ = s.ShindanHou;
  const int revision = s.Kaiteiban;
  Check(R(revision == 0 ? "Rmodeb0" : revision == 1 ? "Rmodeb2" : "Rmodeb4"));
  // 2004 comes only from files: shown with the 2012 rules.
  const int row = revision == 1 ? 1 : 0;
  static const char* const kMethodRadios[4] = {"Rmode_shindan00", "Rmode_shindan1",
                                               "Rmode_shindan2", "Rmode_shindan3"};
  if (method_ >= 0 && method_ <= 3) Check(R(kMethodRadios[method_]));
  method_ = s.ShindanHou;
  ApplySet(vk::RevisionEnableSet(row, method_));

  // 4. Every other control, page by page.
  for (const auto& load : load_) load();
  R("Rseki1")->setEnabled(s.SnowLoad != 0.0);
  if (mainWindow_) vk::EnableMainSnowCase(*mainWindow_, s.SnowLoad != 0.0);

  // 5.
  CancelBtn->setEnabled(doc_.view.GaiyouMustOk != 1);
  refresh();
  RememberShown();
}

namespace {
// What a control shows: an edit's text, a list's entry, a button's check.
QString ShownState(const QWidget* w) {
  if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
  if (auto* c = qobject_cast<const QComboBox*>(w))
    return QString::number(c->currentIndex()) + QChar(0x1f) + c->currentText();
  if (auto* b = qobject_cast<const QAbstractButton*>(w))
    return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
  return {};
}
}  // namespace

void TgaiyouDlg::RememberShown() {
  shown_.clear();
  for (const auto& [name, w] : controls_) shown_[w] = ShownState(w);
  for (int p = 0; p < 3; ++p)
    for (int st = 0; st < 3; ++st) {
      shown_[yukamen_[p][st]] = ShownState(yukamen_[p][st]);
      for (int r = 0; r < 4; ++r)
        shown_[yukamenRegion_[r][p][st]] = ShownState(yukamenRegion_[r][p][st]);
    }
}

bool TgaiyouDlg::Untouched(const QWidget* w) const {
  auto it = shown_.find(w);
  return it != shown_.end() && it->second == ShownState(w);
}

bool TgaiyouDlg::Reachable(const QWidget* w) const {
  if (!w->isEnabled()) return false;
  for (; w && w != this; w = w->parentWidget())
    if (w->isHidden() && !qobject_cast<const QStackedWidget*>(w->parentWidget())) return false;
  return true;
}

void TgaiyouDlg::refresh() {
  for (int p = 0; p < 3; ++p) {
    const bool two = R(PlanName("Rkaisu", p, "1").c_str())->isChecked();
    const bool three = R(PlanName("Rkaisu", p, "2").c_str())->isChecked();
    for (QWidget* w : storeyRows_[p][0]) w->setEnabled(two || three);
    for (QWidget* w : storeyRows_[p][1]) w->setEnabled(three);
  }

  // Foundation class as the revision checked judges it.
  auto on = [this](const char* n) { return R(n)->isChecked(); };
  const bool rc = on("Ekisok0"), plain = on("Ekisok1"), stones = on("Ekisok2");
  const bool crackNone = on("Ekisoh0"), crack = on("Ekisoh1"), ashi = on("Ekisoa1");
  const char* kiso = "基礎Ⅲ";
  if (rc && crackNone) {
    kiso = "基礎Ⅰ";
  } else if (on("Rmodeb0")) {
    if ((rc && crack) || (plain && crackNone) || (stones && ashi)) kiso = "基礎Ⅱ";
  } else if ((rc && crack) || plain || (stones && ashi)) {
    kiso = "基礎Ⅱ";
  }
  Control<QLabel>("Lkisoshu")->setText(U(kiso));

  const bool notPlywood = !on("Ryukashi0");
  int n =
      (notPlywood ? 1 : 0) + (notPlywood && !on("Rhiuchi1") ? 1 : 0) + (on("Rfukinuke1") ? 1 : 0);
  if (n > 2) n = 2;
  static const char* const kYuka[3] = {"床仕様Ⅰ", "床仕様Ⅱ", "床仕様Ⅲ"};
  Control<QLabel>("Lyukashu")->setText(U(kYuka[n]));
}

// ---- Enabling rules --------------------------------------------------------

bool TgaiyouDlg::Is2025() const { return R("Rmodeb2")->isChecked(); }

void TgaiyouDlg::ApplySet(const vk::EnableSet& set) {
  for (int o = 0; o < vk::kGaiyouOptionCount; ++o)
    Opt(o)->setEnabled(vk::IsOn(set.opt[o], doc_.settings.Kouhou));
  Control<QGroupBox>("Grekkado")->setVisible(set.rekkadoShown);
}

void TgaiyouDlg::HandOverChecks(std::span<const vk::HandOver> handOvers) {
  const bool is2025 = Is2025();
  for (const vk::HandOver& h : handOvers) {
    if (h.only2025 && !is2025) continue;
    if (h.from < 0 || Opt(h.from)->isChecked()) Check(Opt(h.to));
  }
}

void TgaiyouDlg::OnRevision2012() {
  static const char* const kMethodRadios[4] = {nullptr, "Rmode_shindan1", "Rmode_shindan2",
                                               "Rmode_shindan3"};
  if (method_ >= 1 && method_ <= 3) Check(R(kMethodRadios[method_]));
  ApplySet(vk::RevisionEnableSet(0, method_));
  HandOverChecks(vk::Revision2012HandOvers(method_));
  refresh();
}

void TgaiyouDlg::OnRevision2025() {
  Opt(vk::kOptYonbun)->setEnabled(false);
  Opt(vk::kOptMukaikou)->setEnabled(false);
  HandOverChecks(vk::Revision2025FirstHandOvers());
  static const char* const kMethodRadios[4] = {nullptr, "Rmode_shindan1", "Rmode_shindan2",
                                               "Rmode_shindan3"};
  if (method_ >= 1 && method_ <= 3) {
    Check(R(kMethodRadios[method_]));
    ApplySet(vk::RevisionEnableSet(1, method_));
    HandOverChecks(vk::Revision2025HandOvers(method_));
  }
  refresh();
}

void TgaiyouDlg::OnMethod(int method) {
  // The radios of 精密診断法２ leave the method as it is; no control ever
  // enables them.
  if (method != 0) method_ = method;
  const vk::MethodRule& rule = vk::MethodClickRule(method);
  ApplySet(Is2025() ? rule.set2025 : rule.set2012);
  R("Rhouhou2")->setEnabled(rule.houhou2Enabled);
  HandOverChecks(rule.handOvers);
}

void TgaiyouDlg::OnHouhou(bool houhou1) {
  if (!R("Rmode_shindan2")->isChecked()) return;
  Opt(vk::kOptYuukaikou)->setEnabled(houhou1);
  Opt(vk::kOptMukaikou)->setEnabled(houhou1);
}

void TgaiyouDlg::OnKisoForm(int form) {
  const bool crack = form == 0 || form == 1;
  const bool ashi = form == 2;
  for (const char* n : {"Ekisoh0", "Ekisoh1"}) R(n)->setEnabled(crack);
  for (const char* n : {"Ekisoa0", "Ekisoa1"}) R(n)->setEnabled(ashi);
}

void TgaiyouDlg::OnRoshutsu(bool present) {
  for (const char* n : {"Eroshutsu10", "Eroshutsu11", "Eroshutsu12"}) {
    if (!present) Uncheck(R(n));
    R(n)->setEnabled(present);
  }
  if (present) Check(R("Eroshutsu10"));
}

void TgaiyouDlg::OnBalcony(bool present) {
  for (const char* base : {"Ebaltes", "Ebalgai", "Ebalhai"})
    for (int i = 0; i < 3; ++i) {
      QRadioButton* r = R((base + std::to_string(i)).c_str());
      if (!present) Uncheck(r);
      r->setEnabled(present);
    }
  if (present)
    for (const char* n : {"Ebaltes0", "Ebalgai0", "Ebalhai0"}) Check(R(n));
}

void TgaiyouDlg::FillYukamenEdits(bool manual) {
  const vk::Settings& s = doc_.settings;
  const vk::Results& r = doc_.results;
  auto show = [this](QLineEdit* e, double v) {
    const QString t = vk::platform::EditNumberText("%6.3f", v);
    e->setText(t);
    filled_[e] = {t, v};
  };
  for (int p = 0; p < 3; ++p)
    for (int st = 0; st < 3; ++st) {
      show(yukamen_[p][st], manual ? s.YukamenManual[p][st] : r.YukamenAuto[p][st]);
      for (int reg = 0; reg < 4; ++reg)
        show(yukamenRegion_[reg][p][st],
             manual ? s.YukamenRegionManual[reg][p][st] : r.YukamenRegionAuto[reg][p][st]);
    }
}

void TgaiyouDlg::OnManualYukamen(bool manual) {
  // Unchecked: back to the computed areas. Checked: the edits as they are
  // become the start of a manual entry.
  if (!manual) FillYukamenEdits(false);
  if (mainWindow_) mainWindow_->update();
  refresh();
}

// ---- Closing ---------------------------------------------------------------

void TgaiyouDlg::RefuseClose() {
  if (showing_ == Showing::Startup)
    ui_.Message(kGaiyouStartupCaption, kGaiyouStartupText, vk::MsgIcon::Question,
                vk::MsgButtons::Ok);
  else
    ui_.Message(kGaiyouLoadCaption, kGaiyouLoadText, vk::MsgIcon::Question, vk::MsgButtons::Ok);
}

void TgaiyouDlg::closeEvent(QCloseEvent* e) {
  if (doc_.view.GaiyouMustOk == 1) {
    e->ignore();
    RefuseClose();
    return;
  }
  QDialog::closeEvent(e);
}

void TgaiyouDlg::reject() {
  // Escape, like キャンセル, does nothing while only OK may close.
  if (doc_.view.GaiyouMustOk == 1) return;
  QDialog::reject();
}

// ---- OK --------------------------------------------------------------------

void TgaiyouDlg::StoreControls() {
  vk::Settings& s = doc_.settings;
  // Revision and method, unless their radios show what they were shown
  // with (a revision or method no radio shows stays as read).
  auto same = [this](std::initializer_list<const char*> names) {
    return std::all_of(names.begin(), names.end(), [this](const char* n) { return Untouched(R(n)); });
  };
  const bool sameRevision = same({"Rmodeb0", "Rmodeb2", "Rmodeb4"});
  const bool sameMethod = same({"Rmode_shindan00", "Rmode_shindan1", "Rmode_shindan2",
                                "Rmode_shindan3"});
  if (!sameRevision) {
    if (R("Rmodeb0")->isChecked())
      s.Kaiteiban = 0;
    else if (R("Rmodeb2")->isChecked())
      s.Kaiteiban = 1;
    else if (R("Rmodeb4")->isChecked())
      s.Kaiteiban = 2;
  }
  if (!sameMethod) {
    if (R("Rmode_shindan00")->isChecked())
      s.ShindanHou = 0;
    else if (R("Rmode_shindan1")->isChecked())
      s.ShindanHou = 1;
    else if (R("Rmode_shindan2")->isChecked())
      s.ShindanHou = 2;
    else if (R("Rmode_shindan3")->isChecked())
      s.ShindanHou = 3;
  }
  for (const auto& store : store_) store();
  // The snow case follows the depth and its radios once either changed.
  if (!same({"Rseki0", "Rseki1"}) || !Untouched(Control<QComboBox>("Csekiset")))
    doc_.view.SnowCase = vk::SnowCaseAfterOk(s.SnowLoad, R("Rseki0")->isChecked(),
                                             R("Rseki1")->isChecked(), doc_.view.SnowCase);
}

bool TgaiyouDlg::TypedNumbersRead() {
  for (const auto& check : check_)
    if (!check()) return false;
  return true;
}

void TgaiyouDlg::RefuseTyped(const std::string& field, QLineEdit* edit) {
  // Every page control between the dialog and the edit shows the page
  // that holds it (the plan pages sit inside the subtabs).
  for (QWidget* w = edit->parentWidget(); w && w != this; w = w->parentWidget())
    if (auto* pages = qobject_cast<QTabWidget*>(w))
      for (int i = 0; i < pages->count(); ++i)
        if (pages->widget(i)->isAncestorOf(edit)) pages->setCurrentIndex(i);
  ScrollBox1->ensureWidgetVisible(edit);
  vk::platform::RefuseTypedText(ui_, field, edit);
}

void TgaiyouDlg::OnOk() {
  // A typo is refused before the first setting is written: the house, its
  // modified mark and the main window stay as they were.
  if (!TypedNumbersRead()) return;
  const std::vector<uint8_t> before = vk::GaiyouSnapshot(doc_);
  StoreControls();
  vk::FinishGaiyouOk(doc_);
  if (mainWindow_) vk::ApplyGaiyouToMainWindow(doc_, *mainWindow_);
  // A house the OK changed differs from its file, whoever showed the
  // dialog (新規作成 clears the mark afterwards: its house has no file).
  if (vk::GaiyouSnapshot(doc_) != before) doc_.view.DataModified = 1;
  if (InvalidateSheet)
    InvalidateSheet();
  else if (mainWindow_)
    mainWindow_->update();
  showing_ = Showing::Free;
  accept();
}
