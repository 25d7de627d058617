/*
 * Places, erases and draws gable ends, and builds the palette that sets their values. The
 * palette's handlers write each choice straight into d.view.Yagiri. PlaceYagiri copies those
 * settings into every new record, so what the palette shows when a pick ends is what gets stored.
 * Refresh pushes the settings back into the controls, and showEvent runs it before each show. The
 * palette keeps a reference to the Document, so the Document must outlive it.
 */
#include "platform/named_controls.h"
#include "elements/yagiri.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "elements/edit_number.h"
#include "elements/element_input.h"
#include "elements/segment_band.h"
#include "model/colors.h"
#include "platform/number_text.h"

namespace vk {

int PlaceYagiri(Document& d, int x1, int y1, int x2, int y2,
                const std::function<bool()>& typedNumbersRead) {
  // Two picks on one point make no band, so the table is left untouched and 0 is returned before
  // any erase or append is tried.
  if (x1 == x2 && y1 == y2) return 0;
  return PlaceOrErase(
      d, d.model.Yagiri, x1, y1, x2, y2,
      [&] { return !typedNumbersRead || typedNumbersRead(); },
      [&] {
        // Each field is read at the moment of placing; later palette changes never touch gable
        // ends that are already stored.
        const auto& s = d.view.Yagiri;
        YagiriRec r{};
        r.x1 = x1, r.y1 = y1, r.x2 = x2, r.y2 = y2;
        r.weightClass = s.weightClass;
        r.shape = s.shape;
        r.weight = s.weight;
        r.slope = s.slope;
        r.height = s.height;
        return r;
      });
}

void DrawYagiri(const Document& d, platform::Canvas& c, const SheetView& v) {
  // Indexed by the shape number that the shape radios write (0, 1, 2), so each label matches its
  // radio's caption.
  static const char* const kLabels[3] = {"片流れ", "両流れ", "ﾊﾟﾗﾍﾟｯﾄ"};
  const double w = v.SymbolSize();
  ForEachSegment(d, v, d.model.Yagiri,
                 [&](const YagiriRec& r, platform::Point p1, platform::Point p2) {
                   const int shape = r.shape;
                   // A label is drawn only in mode 9 and only for shapes 0 to 2; any other shape
                   // gets an empty label but still gets a band.
                   const char* label =
                       v.inputMode == 9 && shape >= 0 && shape < 3 ? kLabels[shape] : "";
                   DrawSegmentBand(c, p1, p2, ColorAt(YagiriColors, shape), w, w, label);
                 });
}

namespace {

// The caption is read as UTF-8 and the object name as Latin-1, so the Japanese caption shows
// correctly while lookups by the ASCII name still match.
QRadioButton* Radio(const char* name, const char* caption, QWidget* parent) {
  auto* rb = new QRadioButton(QString::fromUtf8(caption), parent);
  rb->setObjectName(QString::fromLatin1(name));
  return rb;
}

// The list is editable, so a value can be typed as well as chosen; the presets are only a starting
// set. A minimum of six characters leaves room for the six-wide texts that Refresh writes.
QComboBox* Combo(const char* name, std::initializer_list<const char*> items, QWidget* parent) {
  auto* cb = new QComboBox(parent);
  cb->setObjectName(QString::fromLatin1(name));
  platform::MakeEditableList(*cb);
  for (const char* it : items) cb->addItem(QString::fromUtf8(it));
  cb->setMinimumContentsLength(6);
  return cb;
}

}  // namespace

TDyagiriDlg::TDyagiriDlg(Document& d, QWidget* owner)
    : ElementPalette(PI_Yagiri, "DyagiriDlg", "矢切壁の設定", QSize(373, 81), owner), d_(d) {
  auto& s = d_.view.Yagiri;
  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(4, 2, 4, 4);

  // The weight group: three exclusive radios for the weight class, and a list for the weight used
  // with the "個別" choice.
  Gomosa = new QGroupBox(QString::fromUtf8("矢切壁の重さ"), this);
  Gomosa->setObjectName(QStringLiteral("Gomosa"));
  Gomosa->setToolTip(QString::fromUtf8("荷重拾いの場合は要設定。"));
  Gomosa->setAutoFillBackground(true);
  Gomosa->setStyleSheet(QStringLiteral("QGroupBox#Gomosa { background: white; }"));
  auto* og = new QGridLayout(Gomosa);
  og->setContentsMargins(6, 2, 6, 2);
  Romosa1 = Radio("Romosa1", "軽い", Gomosa);
  Romosa1->setToolTip(QString::fromUtf8("軽い矢切壁（外周壁：600 N/㎡、間仕切り壁：200 N/㎡）"));
  Romosa2 = Radio("Romosa2", "重い", Gomosa);
  Romosa2->setToolTip(QString::fromUtf8("重い矢切壁（外周壁：1,000 N/㎡、間仕切り壁：950 N/㎡）"));
  Romosa0 = Radio("Romosa0", "個別", Gomosa);
  Romosa0->setToolTip(QString::fromUtf8("個別の壁荷重を入力"));
  Comosa = Combo("Comosa", {" 200", " 600", " 950", "1000"}, Gomosa);
  Label8 = platform::Named<QLabel>("Label8", "N/㎡", Gomosa);
  og->addWidget(Romosa1, 0, 0);
  og->addWidget(Romosa2, 0, 1);
  og->addWidget(Romosa0, 1, 0);
  og->addWidget(Comosa, 1, 1);
  og->addWidget(Label8, 1, 2);
  outer->addWidget(Gomosa);

  GroupBox1 = new QGroupBox(QString::fromUtf8("形状"), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  auto* sg = new QGridLayout(GroupBox1);
  sg->setContentsMargins(6, 2, 6, 2);
  Rkata = Radio("Rkata", "片流れ", GroupBox1);
  Rryou = Radio("Rryou", "両流れ", GroupBox1);
  Rpara = Radio("Rpara", "ﾊﾟﾗﾍﾟｯﾄ", GroupBox1);
  StaticText1 = platform::Named<QLabel>("StaticText1", "勾配", GroupBox1);
  Ckoubai = Combo("Ckoubai", {"0.0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "1.0"}, GroupBox1);
  Label9 = platform::Named<QLabel>("Label9", "／1.0", GroupBox1);
  StaticText2 = platform::Named<QLabel>("StaticText2", "高さ", GroupBox1);
  Ctakasa = Combo("Ctakasa", {"0.0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "1.0"}, GroupBox1);
  Label1 = platform::Named<QLabel>("Label1", "ｍ", GroupBox1);
  for (QWidget* w : std::initializer_list<QWidget*>{Rkata, Rryou, Rpara, StaticText1, Ckoubai,
                                                    Label9, StaticText2, Ctakasa, Label1})
    w->setToolTip(QString::fromUtf8("荷重拾い時の際は、屋根及び軒庇の勾配も要設定"));
  // Two rows, so the palette keeps its design height: the shapes, then
  // the pitch and the height side by side.
  sg->addWidget(Rkata, 0, 0, 1, 2);
  sg->addWidget(Rryou, 0, 2, 1, 2);
  sg->addWidget(Rpara, 0, 4, 1, 2);
  sg->addWidget(StaticText1, 1, 0);
  sg->addWidget(Ckoubai, 1, 1);
  sg->addWidget(Label9, 1, 2);
  sg->addWidget(StaticText2, 1, 3);
  sg->addWidget(Ctakasa, 1, 4);
  sg->addWidget(Label1, 1, 5);
  outer->addWidget(GroupBox1);

  // QRadioButton is auto-exclusive within its parent, so checking one emits toggled(false) on the
  // button it unchecks. Acting only on true keeps that second signal from overwriting the new
  // value. The two group boxes are separate parents, so weight and shape each keep their own
  // choice.
  const auto onRadio = [this](QRadioButton* rb, auto apply) {
    connect(rb, &QRadioButton::toggled, this, [apply](bool on) {
      if (on) apply();
    });
  };
  // Radio order on screen is 軽い, 重い, 個別, but the stored classes are 1, 2 and 0 in that order.
  onRadio(Romosa1, [&s] { s.weightClass = 1; });
  onRadio(Romosa2, [&s] { s.weightClass = 2; });
  onRadio(Romosa0, [&s] { s.weightClass = 0; });
  onRadio(Rkata, [&s] { s.shape = 0; });
  onRadio(Rryou, [&s] { s.shape = 1; });
  onRadio(Rpara, [&s] { s.shape = 2; });
  // Typed or chosen, the value is the number the text holds (0 when it is
  // empty); a text that is not (yet) a number keeps the last value, and a
  // new gable end refuses it.
  const auto onText = [this](QComboBox* cb, double& target) {
    // The handler keeps a reference into d_.view.Yagiri, so every edit lands in the Document at
    // once, with no apply step.
    connect(cb, &QComboBox::currentTextChanged, this, [&target](const QString& t) {
      if (const TypedNumber n = platform::ReadTyped(t); n.kind != TypedKind::NotANumber)
        target = n.value;
    });
  };
  onText(Comosa, s.weight);
  onText(Ckoubai, s.slope);
  onText(Ctakasa, s.height);
}

void TDyagiriDlg::Refresh() {
  const auto& s = d_.view.Yagiri;
  // setChecked fires the toggled handlers, which write back the same value; a setting outside the
  // handled values checks no button and leaves the current choice standing.
  if (s.shape == 0) Rkata->setChecked(true);
  if (s.shape == 1) Rryou->setChecked(true);
  if (s.weightClass == 0) Romosa0->setChecked(true);
  if (s.weightClass == 1) Romosa1->setChecked(true);
  if (s.weightClass == 2) Romosa2->setChecked(true);
  // Written from copies: setting a text runs the change handler, which
  // would write the value back through its text.
  const double weight = s.weight, slope = s.slope, height = s.height;
  // A list whose text is not a number is left alone, so TypedNumbersRead can still name it and
  // refuse it when the next gable end is placed. For example, a slope of 0.3 is written with
  // "%6.2f", which gives two decimals.
  const auto show = [](QComboBox* cb, const char* fmt, double v) {
    if (platform::ReadTyped(cb->currentText()).kind != TypedKind::NotANumber)
      cb->setEditText(EditNumberText(fmt, v));
  };
  show(Comosa, "%6.0f", weight);
  show(Ckoubai, "%6.2f", slope);
  show(Ctakasa, "%6.2f", height);
}

// Checks the three lists in this order, and each refusal names its field, so the user sees which
// list holds the bad text.
bool TDyagiriDlg::TypedNumbersRead(UserInterface& ui) {
  return TypedFieldsRead(ui, {{Comosa, "矢切壁の重さ", kKeptElementValue},
                              {Ckoubai, "勾配", kKeptElementValue},
                              {Ctakasa, "高さ", kKeptElementValue}});
}

void TDyagiriDlg::showEvent(QShowEvent* e) {
  // Refresh runs before the base show, so the controls already hold the current settings when the
  // palette first paints.
  Refresh();
  ElementPalette::showEvent(e);
}

}  // namespace vk
