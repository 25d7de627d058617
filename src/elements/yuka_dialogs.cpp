/*
 * Builds the forms for roof and floor areas. BuildYukaControls makes one control set that serves
 * both the palette TDyukaDlg and the modal edit dialog TDyukachangeDlg, and a double click on
 * either load edit opens a shared load picker, which hands its text back only on OK. The palette
 * writes each change straight into the document's palette settings and redraws its controls from
 * them in ShowValues, with loading_ holding back the handlers while it sets controls itself. The
 * edit dialog works on one YukaEditBlock given to Edit: Load fills the controls and records what
 * they showed, and OK, cancel and erase each leave their outcome in the block's result.
 * YukaInputHooksOf hands both to the placing code.
 */
#include "elements/yuka_dialogs.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "elements/edit_number.h"
#include "elements/element_input.h"
#include "model/undo.h"
#include "platform/number_text.h"

namespace vk {

// Index i of this table, SeismicLoadKinds and SeismicLoadShown describes one room kind; choosing
// row i in a picker proposes SeismicLoadTable[i], so the last row proposes 0.
const double SeismicLoadTable[8] = {600, 800, 1100, 1300, 1600, 2100, 3900, 0};
const char* const SeismicLoadKinds[8] = {"住宅の居室等",   "事務室",         "教室", "店舗の売り場",
                                         "客席（固定席）", "客室（その他）", "倉庫", "無し・その他"};
const char* const SeismicLoadShown[8] = {"   600", "   800", "1,100",     "1,300",
                                         "1,600",  "2,100",  "3,900以上", "数値入力"};

namespace {

// Every caption here is a UTF-8 literal and passes through this so its Japanese text is read as
// UTF-8.
QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// Names a widget and returns it, so creating, naming and storing a control fit in one expression.
template <typename W>
W* Named(W* w, const char* name) {
  w->setObjectName(QString::fromLatin1(name));
  return w;
}

// The number a text holds as typed, 0 for an empty one; false for a text
// that is not a number, which leaves `value` alone.
bool TypedInto(const QString& text, double& value) {
  const TypedNumber n = platform::ReadTyped(text);
  if (n.kind == TypedKind::NotANumber) return false;
  value = n.value;
  return true;
}

// The palette refreshes the slope only while its text reads as a number, so a text the user is
// still typing stays as it is.
bool IsNumberText(const QString& text) {
  return platform::ReadTyped(text).kind != TypedKind::NotANumber;
}

// Whether the typed numbers of the palette or the edit dialog read, the
// first that does not refused by the name the user reads beside it.
bool YukaTypedNumbersRead(UserInterface& ui, const YukaControls& c) {
  // Both dialogs build the same YukaControls, so one list serves them; the loads come first, so a
  // bad load is named before the own weight or the slope.
  return TypedFieldsRead(ui, {{c.Etsuika, "追加荷重", kKeptElementValue, true},
                              {c.Ekaju, "積載荷重", kKeptElementValue, true},
                              {c.Eomosa, "個別の固定荷重", kKeptElementValue},
                              {c.Ckoubai, "勾配", kKeptElementValue}});
}

// Marks the controls the note beside them says matter only for the load-pickup method; the weight
// group and the live-load picker use the same colour written out.
constexpr const char* kTint = "background-color: #9eeddb;";

// Runs `f` on a double click in a line edit.
class DoubleClickFilter : public QObject {
 public:
  DoubleClickFilter(QObject* parent, std::function<void()> f) : QObject(parent), f_(std::move(f)) {}
  // The double click is consumed by returning true, so the line edit never sees it and does not
  // also select a word; every other event goes on as usual.
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonDblClick) {
      f_();
      return true;
    }
    return QObject::eventFilter(o, e);
  }

 private:
  std::function<void()> f_;
};

void OnDoubleClick(QLineEdit* e, std::function<void()> f) {
  // The filter is parented to the edit, so it is deleted with it and needs no other owner.
  e->installEventFilter(new DoubleClickFilter(e, std::move(f)));
}

// The controls of the palette and the edit dialog in their rows.
void BuildYukaControls(YukaControls& c, QWidget* parent, QGridLayout* g) {
  // Both dialogs call this on their own YukaControls and parent. The grid gets four columns,
  // shape, kind, loads and the weight group; the first three span rows 0 to 2, and the weight
  // group spans two rows above its note.
  c.GroupBox1 = Named(new QGroupBox(Q("入力形状"), parent), "GroupBox1");
  auto* shape = new QGridLayout(c.GroupBox1);
  shape->setContentsMargins(4, 2, 4, 2);
  c.Rkukei = Named(new QRadioButton(Q("矩形"), c.GroupBox1), "Rkukei");
  c.Rsankaku = Named(new QRadioButton(Q("三角形"), c.GroupBox1), "Rsankaku");
  c.Rkukei->setChecked(true);
  shape->addWidget(c.Rkukei, 0, 0);
  shape->addWidget(new QLabel(Q("(2点対角)"), c.GroupBox1), 0, 1);
  shape->addWidget(c.Rsankaku, 1, 0);
  shape->addWidget(new QLabel(Q("(3点)"), c.GroupBox1), 1, 1);
  g->addWidget(c.GroupBox1, 0, 0, 3, 1);

  auto* kind = new QVBoxLayout;
  kind->addWidget(new QLabel(Q("↓見上げた時の仕様"), parent));
  // The item index is the kind index KindIndex reads and the column used in YukaSpecTable, so the
  // order of these eight entries matters.
  c.Cshiyou = Named(new QComboBox(parent), "Cshiyou");
  static const char* const kKinds[8] = {"0) 床(２階床or３階床)",   "1) 吹抜部",
                                        "2) 跳ね出しバルコニー",     "3) 屋根",
                                        "4) 軒庇等（荷重拾い時のみ）", "5) 小屋裏収納等",
                                        "6) 最大矩形（指示する場合）", "7) 独立荷重"};
  for (const char* k : kKinds) c.Cshiyou->addItem(Q(k));
  c.Cshiyou->setCurrentIndex(0);
  kind->addWidget(c.Cshiyou);
  c.Cgaishu = Named(new QCheckBox(Q("外周壁に囲まれない部分"), parent), "Cgaishu");
  c.Cgaishu->setToolTip(
      Q("ポーチ屋根・オーバーハング等の外壁に囲まれていない部分の場合にチェックする。"));
  kind->addWidget(c.Cgaishu);
  auto* status = new QHBoxLayout;
  status->addWidget(new QLabel(Q("入力階の"), parent));
  // Starts red with the not-entered text; ShowMaximumStatus rewrites text and colour from the
  // document whenever the palette refreshes or the edit dialog loads.
  c.chuui = Named(new QLabel(Q("最大矩形未入力"), parent), "chuui");
  c.chuui->setStyleSheet(QStringLiteral("color: red;"));
  status->addWidget(c.chuui);
  status->addStretch();
  kind->addLayout(status);
  g->addLayout(kind, 0, 1, 3, 1);

  auto* loads = new QGridLayout;
  loads->addWidget(new QLabel(Q("追加荷重"), parent), 0, 0);
  c.Etsuika = Named(new QLineEdit(QStringLiteral("0"), parent), "Etsuika");
  c.Etsuika->setToolTip(Q("追加(割増)荷重がある場合及び独立荷重を入力する場合の荷重値（左ダブルクリック"
                          "で荷重表入力）"));
  loads->addWidget(c.Etsuika, 0, 1);
  loads->addWidget(new QLabel(Q("N/㎡"), parent), 0, 2);
  c.Label6 = Named(new QLabel(Q("積載荷重"), parent), "Label6");
  c.Ekaju = Named(new QLineEdit(QStringLiteral("0"), parent), "Ekaju");
  c.Ekaju->setToolTip(Q("積載荷重を入力する場合の荷重値（左ダブルクリックで荷重表入力）"));
  c.Label7 = Named(new QLabel(Q("N/㎡"), parent), "Label7");
  for (QWidget* w : {static_cast<QWidget*>(c.Label6), static_cast<QWidget*>(c.Ekaju),
                     static_cast<QWidget*>(c.Label7)})
    w->setStyleSheet(Q(kTint));
  loads->addWidget(c.Label6, 1, 0);
  loads->addWidget(c.Ekaju, 1, 1);
  loads->addWidget(c.Label7, 1, 2);
  auto* slopeLabel = new QLabel(Q("勾配"), parent);
  c.Ckoubai = Named(new QComboBox(parent), "Ckoubai");
  // The slope list is editable: the presets are suggestions, and the palette reads editTextChanged
  // rather than the index, so any typed slope counts.
  platform::MakeEditableList(*c.Ckoubai);
  c.Ckoubai->setMinimumWidth(80);
  for (const char* s : {"0.0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "1.0"}) c.Ckoubai->addItem(Q(s));
  c.Ckoubai->setEditText(QStringLiteral("0.0"));
  auto* run = new QLabel(Q("／1.0"), parent);
  const QString slopeHint = Q("荷重拾い時の際は、屋根及び軒庇の勾配も要設定");
  for (QWidget* w : {static_cast<QWidget*>(slopeLabel), static_cast<QWidget*>(c.Ckoubai),
                     static_cast<QWidget*>(run)}) {
    w->setStyleSheet(Q(kTint));
    w->setToolTip(slopeHint);
  }
  loads->addWidget(slopeLabel, 2, 0);
  loads->addWidget(c.Ckoubai, 2, 1);
  loads->addWidget(run, 2, 2);
  g->addLayout(loads, 0, 2, 3, 1);

  c.GroupBox2 = Named(new QGroupBox(Q("重さ（固定荷重）"), parent), "GroupBox2");
  c.GroupBox2->setToolTip(Q("固定荷重の重さを指定します。"));
  c.GroupBox2->setStyleSheet(QStringLiteral("QGroupBox { background-color: #9eeddb; }"));
  auto* weight = new QGridLayout(c.GroupBox2);
  weight->setContentsMargins(4, 2, 4, 2);
  c.Romosa1 = Named(new QRadioButton(Q("軽い"), c.GroupBox2), "Romosa1");
  c.Romosa2 = Named(new QRadioButton(Q("重い"), c.GroupBox2), "Romosa2");
  c.Romosa3 = Named(new QRadioButton(Q("非常に重い"), c.GroupBox2), "Romosa3");
  c.Romosa0 = Named(new QRadioButton(Q("個別"), c.GroupBox2), "Romosa0");
  // With the light weight ticked, TickedWeightClass starts at 0, its answer when none of Romosa0,
  // Romosa2 or Romosa3 is ticked.
  c.Romosa1->setChecked(true);
  // In the palette only Romosa0 (個別) enables this edit, through WeightClicked.
  c.Eomosa = Named(new QLineEdit(QStringLiteral("0"), c.GroupBox2), "Eomosa");
  c.Eomosa->setToolTip(Q("固定荷重を個別に入力する場合の荷重値"));
  weight->addWidget(c.Romosa1, 0, 0);
  weight->addWidget(c.Romosa2, 0, 1);
  weight->addWidget(c.Romosa3, 0, 2);
  weight->addWidget(c.Romosa0, 1, 0);
  weight->addWidget(c.Eomosa, 1, 1);
  weight->addWidget(new QLabel(Q("N/㎡"), c.GroupBox2), 1, 2);
  g->addWidget(c.GroupBox2, 0, 3, 2, 1);
  auto* note = new QLabel(Q("荷重拾いによる方法のみ必要"), parent);
  note->setStyleSheet(Q(kTint));
  note->setToolTip(slopeHint);
  g->addWidget(note, 2, 3);
}

// Maps radio numbers 0 to 3 to their buttons; any other number gives null, which callers test
// before use.
QRadioButton* WeightRadio(const YukaControls& c, int radio) {
  switch (radio) {
    case 0: return c.Romosa0;
    case 1: return c.Romosa1;
    case 2: return c.Romosa2;
    case 3: return c.Romosa3;
    default: return nullptr;
  }
}

// The weight class of the ticked weight radio.
int TickedWeightClass(const YukaControls& c) {
  // The order differs from the radio numbers: Romosa1 gives 0, Romosa2 gives 1, Romosa3 gives 2
  // and Romosa0 gives 3, the row then used in YukaSpecTable.
  if (c.Romosa0->isChecked()) return 3;
  if (c.Romosa2->isChecked()) return 1;
  if (c.Romosa3->isChecked()) return 2;
  return 0;
}

// Clamped to 0 to 7, so an empty combo (index -1) reads as kind 0 and the table lookups stay in
// range.
int KindIndex(const YukaControls& c) { return std::clamp(c.Cshiyou->currentIndex(), 0, 7); }

void ShowMaximumStatus(const Document& d, QLabel* chuui) {
  // Asks whether the document's input plan and storey already hold a maximum rectangle: black text
  // when they do, red when not.
  const bool has = HasMaximumRectangle(d, InputPlan(d), InputStorey(d));
  chuui->setText(Q(has ? "最大矩形入力済" : "最大矩形未入力"));
  chuui->setStyleSheet(has ? QStringLiteral("color: black;") : QStringLiteral("color: red;"));
}

}  // namespace

// --- Load pickers ----------------------------------------------------------

YukaLoadPicker::YukaLoadPicker(const char* objectName, const char* caption,
                               const char* valueHeading, const char* editName,
                               const char* editHeading, const char* okCaption, bool tinted,
                               QWidget* parent, UserInterface* ui)
    : QDialog(parent), ui_(ui ? *ui : silent_), field_(editHeading) {
  // The two pickers differ only in these texts and the tint. When no UserInterface is given, ui_
  // binds to the silent_ member, which is declared before ui_ and so is built first.
  setObjectName(QString::fromLatin1(objectName));
  setWindowTitle(Q(caption));
  if (tinted) setStyleSheet(QStringLiteral("QDialog { background-color: #9eeddb; }"));
  resize(264, 143);
  auto* g = new QGridLayout(this);
  g->addWidget(new QLabel(Q("部屋の種類"), this), 0, 0);
  g->addWidget(new QLabel(Q(valueHeading), this), 0, 1);
  Lkind = Named(new QListWidget(this), "Lkind");
  Lkajuu = Named(new QListWidget(this), "Lkajuu");
  // Both lists are filled in step, so row i of each is the same room kind; the value list is
  // disabled because it only follows the kind list.
  for (int i = 0; i < 8; ++i) {
    Lkind->addItem(Q(SeismicLoadKinds[i]));
    Lkajuu->addItem(Q(SeismicLoadShown[i]));
  }
  Lkajuu->setEnabled(false);
  g->addWidget(Lkind, 1, 0, 3, 1);
  g->addWidget(Lkajuu, 1, 1, 3, 1);
  g->addWidget(new QLabel(Q(editHeading), this), 0, 2);
  Evalue = Named(new QLineEdit(this), editName);
  g->addWidget(Evalue, 1, 2);
  g->addWidget(new QLabel(Q("N/㎡"), this), 1, 3);
  OKBtn = Named(new QPushButton(Q(okCaption), this), "OKBtn");
  // OK is the default button, so Enter in the value edit runs Ok and its number check instead of
  // closing the dialog directly.
  OKBtn->setDefault(true);
  CancelBtn = Named(new QPushButton(Q("キャンセル"), this), "CancelBtn");
  CancelBtn->setAutoDefault(false);
  g->addWidget(OKBtn, 2, 2, 1, 2);
  g->addWidget(CancelBtn, 3, 2, 1, 2);
  // A chosen row proposes its load; the focus alone (which makes the first
  // row current) chooses nothing, so a typed value survives reopening.
  connect(Lkind, &QListWidget::itemSelectionChanged, this, [this] {
    const QList<QListWidgetItem*> picked = Lkind->selectedItems();
    // With no selection the row is -1 and nothing changes; the upper bound of 8 is the table size.
    const int row = picked.isEmpty() ? -1 : Lkind->row(picked.front());
    if (row < 0 || row >= 8) return;
    Lkajuu->setCurrentRow(row);
    // %g writes the load without a fraction, e.g. 1100 as "1100" and the last row's 0 as "0",
    // replacing whatever was typed.
    Evalue->setText(QString::fromStdString(FormatC("%g", SeismicLoadTable[row])));
  });
  connect(OKBtn, &QPushButton::clicked, this, &YukaLoadPicker::Ok);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void YukaLoadPicker::Ok() {
  // Both loads are kept in whole N/㎡.
  if (TypedFieldsRead(ui_, {{Evalue, field_, kKeptElementValue, true}})) accept();
}

void YukaLoadPicker::Pick(QLineEdit* target) {
  // The text is copied only on acceptance and only into a non-null target; the picker keeps its
  // own text, so that text is there the next time it opens.
  if (exec() == QDialog::Accepted && target) target->setText(Evalue->text());
}

TDsekisaiDlg::TDsekisaiDlg(QWidget* parent, UserInterface* ui)
    : YukaLoadPicker("DsekisaiDlg", "積載荷重の設定", "地震時の積載荷重", "Ekajuu", "積載荷重",
                     "設定", true, parent, ui) {}

TDtsuikaDlg::TDtsuikaDlg(QWidget* parent, UserInterface* ui)
    : YukaLoadPicker("DtsuikaDlg", "追加荷重の設定", "追加荷重の入力値は㎡当たりの値", "Etsuika",
                     "追加荷重", "OK", false, parent, ui) {}

// --- Palette -----------------------------------------------------------------

TDyukaDlg::TDyukaDlg(Document& d, TDsekisaiDlg& live, TDtsuikaDlg& added, QWidget* owner)
    : ElementPalette(PI_Yuka, "DyukaDlg", "屋根床等の設定", QSize(475, 94), owner),
      d_(d),
      live_(live),
      added_(added) {
  // in is a reference into the document's palette settings, and the lambdas below capture it, so
  // every edit writes into the document directly.
  auto* g = new QGridLayout(this);
  g->setContentsMargins(4, 2, 4, 2);
  BuildYukaControls(c, this, g);
  // Stays disabled until 個別 is ticked, since WeightClicked enables it for radio 0 alone.
  c.Eomosa->setEnabled(false);
  ViewState::YukaInputSettings& in = d_.view.YukaInput;

  // Makes one handler per shape. toggled fires for the radio turning off as well as the one
  // turning on, and only the latter stores the shape; shapeChanged runs for a user's click but not
  // while ShowValues sets the radio under loading_.
  const auto shape = [this](int tri) {
    return [this, tri](bool on) {
      if (!on) return;
      d_.view.AreaShapeTri = tri;
      if (!loading_ && shapeChanged) shapeChanged();
    };
  };
  connect(c.Rkukei, &QRadioButton::toggled, this, shape(0));
  connect(c.Rsankaku, &QRadioButton::toggled, this, shape(1));
  // While showEvent sets the kind from the stored code, loading_ keeps this from running
  // KindChanged, which would zero the loads.
  connect(c.Cshiyou, &QComboBox::currentIndexChanged, this, [this] {
    if (!loading_) KindChanged();
  });
  connect(c.Cgaishu, &QCheckBox::toggled, this, [&in](bool on) { in.outside = on ? 1 : 0; });
  // Each change stores what the text holds; a text that is not (yet) a
  // number keeps the last value, and a new area refuses it.
  connect(c.Etsuika, &QLineEdit::textChanged, this,
          [&in](const QString& t) { WholeUnitsOf(t, in.addedLoad); });
  connect(c.Ekaju, &QLineEdit::textChanged, this,
          [&in](const QString& t) { WholeUnitsOf(t, in.liveLoad); });
  connect(c.Eomosa, &QLineEdit::textChanged, this,
          [&in](const QString& t) { TypedInto(t, in.ownLoad); });
  connect(c.Ckoubai, &QComboBox::editTextChanged, this,
          [&in](const QString& t) { TypedInto(t, in.slope); });
  // Each weight radio reports its own number 0 to 3, and WeightRadio gives a button for each of
  // them.
  for (int radio = 0; radio < 4; ++radio)
    connect(WeightRadio(c, radio), &QRadioButton::toggled, this, [this, radio](bool on) {
      if (on) WeightClicked(radio);
    });
  // The picker fills this same edit on OK; the resulting textChanged then stores the load through
  // the handlers above.
  OnDoubleClick(c.Etsuika, [this] { added_.Pick(c.Etsuika); });
  OnDoubleClick(c.Ekaju, [this] { live_.Pick(c.Ekaju); });
}

void TDyukaDlg::WeightClicked(int radio) {
  ViewState::YukaInputSettings& in = d_.view.YukaInput;
  // The spec code is rebuilt from the new class and the current kind, so after a click it matches
  // both.
  in.weightClass = YukaWeightClassOfRadio(radio);
  c.Eomosa->setEnabled(radio == 0);
  // Any fixed weight clears the own load; 個別 takes what its edit holds, and keeps the last value
  // if that text is not a number.
  if (radio != 0)
    in.ownLoad = 0;
  else
    TypedInto(c.Eomosa->text(), in.ownLoad);
  in.specCode = YukaSpecTable[in.weightClass][KindIndex(c)];
  Repaint();
}

void TDyukaDlg::KindChanged() {
  ViewState::YukaInputSettings& in = d_.view.YukaInput;
  // A new kind starts from zero live and added loads; the live edit is cleared here, and
  // ShowValues(true) rewrites both load edits from the zeroed values.
  in.weightClass = TickedWeightClass(c);
  c.Ekaju->setText(QStringLiteral("0"));
  in.liveLoad = 0;
  in.addedLoad = 0;
  in.specCode = YukaSpecTable[in.weightClass][KindIndex(c)];
  ShowValues(true);
}

bool TDyukaDlg::TypedNumbersRead(UserInterface& ui) { return YukaTypedNumbersRead(ui, c); }

void TDyukaDlg::showEvent(QShowEvent* e) {
  ViewState::YukaInputSettings& in = d_.view.YukaInput;
  // The stored code is clamped to 0 to 19 before it indexes YukaCodeKind and YukaCodeWeightRadio.
  const int code = std::clamp(in.specCode, 0, 19);
  // loading_ covers only the kind change, so showing the palette never zeroes the loads. Ticking
  // the weight radio below can still run WeightClicked through toggled when that radio was not
  // already ticked, and WeightClicked recomputes the spec code.
  loading_ = true;
  c.Cshiyou->setCurrentIndex(YukaCodeKind[code]);
  loading_ = false;
  const int radio = YukaCodeWeightRadio[code];
  if (QRadioButton* rb = WeightRadio(c, radio)) rb->setChecked(true);
  // Read back from the radios after they are set, so the class matches what is ticked even when no
  // toggled signal fired.
  in.weightClass = TickedWeightClass(c);
  Repaint();
  ElementPalette::showEvent(e);
}

// A plain refresh keeps a typed load that still matches its stored value; only a kind change
// forces the load texts.
void TDyukaDlg::Repaint() { ShowValues(false); }

void TDyukaDlg::ShowValues(bool loadsAsStored) {
  ViewState::YukaInputSettings& in = d_.view.YukaInput;
  loading_ = true;
  (d_.view.AreaShapeTri == 1 ? c.Rsankaku : c.Rkukei)->setChecked(true);
  loading_ = false;
  c.Cgaishu->setChecked(in.outside != 0);
  // Spec code 6 is handled as the maximum rectangle here: its live and added loads are forced to 0
  // and the live load controls are disabled.
  const bool maximum = in.specCode == 6;
  if (maximum) in.liveLoad = 0, in.addedLoad = 0;
  // The loads the kind reset, or a maximum rectangle's, replace what the
  // edits hold; otherwise a text that is not a number stays as typed.
  const bool reset = loadsAsStored || maximum;
  for (QWidget* w : {static_cast<QWidget*>(c.Label6), static_cast<QWidget*>(c.Ekaju),
                     static_cast<QWidget*>(c.Label7)})
    w->setEnabled(!maximum);
  // The shown loads are whole numbers, and so are the values they store.
  // A whole number typed stays as typed, one no house keeps included (not
  // cut to what the edit shows): the user sees what an area refuses.
  const auto whole = [](double v) {
    // A non-finite value gives 0, and the clamp keeps the cast to int in range; e.g. 1250.7 gives
    // 1250 and 1e12 gives 1000000000.
    return std::isfinite(v) ? static_cast<int>(std::clamp(std::trunc(v), -1e9, 1e9)) : 0;
  };
  // There are three cases per edit. If nothing is reset and the text reads as the stored value,
  // the edit is left alone. Otherwise the stored value is cut to a whole number and the text is
  // rewritten with %6d when reset or when it reads as a number; a text that does not read, such as
  // "12a", stays as typed.
  const auto showLoad = [&](QLineEdit* e, double& value) {
    const TypedNumber n = platform::ReadTyped(e->text());
    if (!reset && n.kind == TypedKind::Number && n.value == value) return;
    value = whole(value);
    if (reset || n.kind != TypedKind::NotANumber)
      e->setText(QString::fromStdString(FormatC("%6d", static_cast<int>(value))));
  };
  showLoad(c.Ekaju, in.liveLoad);
  showLoad(c.Etsuika, in.addedLoad);
  ShowMaximumStatus(d_, c.chuui);
  // The slope follows the same rule: a text that is not a number stays for the user to mend.
  if (IsNumberText(c.Ckoubai->currentText()))
    c.Ckoubai->setEditText(EditNumberText("%6.2f", in.slope));
}

// --- Edit dialog -------------------------------------------------------------

TDyukachangeDlg::TDyukachangeDlg(Document& d, TDsekisaiDlg& live, TDtsuikaDlg& added,
                                 QWidget* parent, UserInterface* ui)
    : QDialog(parent), d_(d), live_(live), added_(added), ui_(ui ? *ui : silent_) {
  // Uses the palette's controls with the shape group disabled, since an area's shape does not
  // change here, and adds 消去, 設定 and キャンセル; nothing is written to the block until OK or erase.
  setObjectName(QStringLiteral("DyukachangeDlg"));
  setWindowTitle(Q("屋根床等の変更"));
  resize(557, 96);
  auto* col = new QVBoxLayout(this);
  auto* g = new QGridLayout;
  BuildYukaControls(c, this, g);
  col->addLayout(g);
  c.GroupBox1->setEnabled(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  Bshoukyo = Named(new QPushButton(Q("消去"), this), "Bshoukyo");
  OKBtn = Named(new QPushButton(Q("設定"), this), "OKBtn");
  CancelBtn = Named(new QPushButton(Q("キャンセル"), this), "CancelBtn");
  Bshoukyo->setAutoDefault(false);
  CancelBtn->setAutoDefault(false);
  OKBtn->setDefault(true);
  buttons->addWidget(Bshoukyo);
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  col->addLayout(buttons);
  connect(OKBtn, &QPushButton::clicked, this, &TDyukachangeDlg::Ok);
  // Erase takes an undo step and leaves 100 in the block's result. It ends with done rather than
  // reject, so the overridden reject does not overwrite that result with 1.
  connect(Bshoukyo, &QPushButton::clicked, this, [this] {
    if (block_) {
      UndoCheckpoint(d_);
      block_->result = 100;
    }
    done(QDialog::Rejected);
  });
  connect(CancelBtn, &QPushButton::clicked, this, &TDyukachangeDlg::reject);
  // These are the same picker objects the palette uses, so a value typed in one picker's edit is
  // there when the other dialog opens it.
  OnDoubleClick(c.Ekaju, [this] { live_.Pick(c.Ekaju); });
  OnDoubleClick(c.Etsuika, [this] { added_.Pick(c.Etsuika); });
}

void TDyukachangeDlg::Load(const YukaEditBlock& b) {
  // Clamped before indexing the code tables, as in the palette; the weight class is clamped to 0
  // to 3 for the same reason.
  const int code = std::clamp(b.specCode, 0, 19);
  c.Cshiyou->setCurrentIndex(YukaCodeKind[code]);
  if (QRadioButton* rb = WeightRadio(c, YukaRadioOfWeightClass(std::clamp(b.weightClass, 0, 3))))
    rb->setChecked(true);
  c.Cgaishu->setChecked(b.outside == 1);
  c.Ekaju->setText(EditNumberText("%5.0f", b.liveLoad));
  c.Eomosa->setText(EditNumberText("%5.0f", b.ownLoad));
  c.Ckoubai->setEditText(EditNumberText("%5.2f", b.slope));
  c.Etsuika->setText(EditNumberText("%5.0f", b.addedLoad));
  (b.isTri == 1 ? c.Rsankaku : c.Rkukei)->setChecked(true);
  ShowMaximumStatus(d_, c.chuui);
  // What the controls show is recorded after all of them are set, so Ok compares against the exact
  // texts, kind and weight the user was shown.
  shown_ = b;
  shownKind_ = KindIndex(c);
  shownWeight_ = TickedWeightClass(c);
  shownTexts_[0] = c.Ekaju->text();
  shownTexts_[1] = c.Eomosa->text();
  shownTexts_[2] = c.Ckoubai->currentText();
  shownTexts_[3] = c.Etsuika->text();
}

void TDyukachangeDlg::Edit(YukaEditBlock& block) {
  // block_ is set only for the length of exec, so Ok, reject and erase outside Edit touch no
  // block.
  block_ = &block;
  Load(block);
  exec();
  block_ = nullptr;
}

void TDyukachangeDlg::Ok() {
  if (block_) {
    // A typed number that is not one keeps the dialog open, the area as
    // it was and no undo step taken.
    if (!YukaTypedNumbersRead(ui_, c)) return;
    YukaEditBlock& b = *block_;
    UndoCheckpoint(d_);
    b.result = 0;
    // When the kind and weight are unchanged, the stored codes are kept as they were instead of
    // being rebuilt from YukaSpecTable.
    if (TickedWeightClass(c) == shownWeight_ && KindIndex(c) == shownKind_) {
      b.weightClass = shown_.weightClass;
      b.specCode = shown_.specCode;
    } else {
      b.weightClass = TickedWeightClass(c);
      b.specCode = YukaSpecTable[b.weightClass][KindIndex(c)];
    }
    b.outside = c.Cgaishu->isChecked() ? 1 : 0;
    // A value the user left alone keeps its digits; a typed one is read
    // as typed, the two loads in whole N/㎡ as the palette keeps them.
    auto value = [this](const QString& text, int i, double keep, bool whole) {
      if (text == shownTexts_[i]) return keep;
      double v = 0;
      if (whole)
        WholeUnitsOf(text, v);
      else
        TypedInto(text, v);
      return v;
    };
    b.liveLoad = value(c.Ekaju->text(), 0, shown_.liveLoad, true);
    b.ownLoad = value(c.Eomosa->text(), 1, shown_.ownLoad, false);
    b.slope = value(c.Ckoubai->currentText(), 2, shown_.slope, false);
    b.addedLoad = value(c.Etsuika->text(), 3, shown_.addedLoad, true);
  }
  accept();
}

void TDyukachangeDlg::reject() {
  // Cancel and Escape leave 1 in the result and leave the block's values untouched.
  if (block_) block_->result = 1;
  QDialog::reject();
}

void TDyukachangeDlg::closeEvent(QCloseEvent* e) {
  // Calls done directly and skips the overridden reject, so the block's result is not set here.
  e->accept();
  done(QDialog::Rejected);
}

YukaInputHooks YukaInputHooksOf(TDyukaDlg& palette, TDyukachangeDlg& edit) {
  // The hooks capture the palette and the dialog by reference, so both must outlive the returned
  // hooks.
  YukaInputHooks h;
  h.typedNumbersRead = [&palette](UserInterface& ui) { return palette.TypedNumbersRead(ui); };
  h.edit = [&edit](YukaEditBlock& b) { edit.Edit(b); };
  h.paletteChanged = [&palette] { palette.Repaint(); };
  return h;
}

}  // namespace vk
