/*
 * Works out the rough retrofit cost of one plan. CountShuukei walks the walls of each storey up to
 * the plan's top storey and tallies work from each wall's change code and length in the
 * calculation results. It counts core, brace-hardware and facing work by storey row and length
 * band, plus the first storey's foundation length, with BandOfLength sorting facing walls into
 * three bands. The dialog builds one grid row per ShuukeiRow from kRows. Refresh runs at each
 * non-spontaneous showing and on 再計算, and turns the counts, the typed roof area and the typed
 * prices into amounts, a total, 10% tax and the grand total.
 */
#include "settings/shuukei.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "model/document.h"
#include "platform/number_text.h"
#include "settings/table_widgets.h"

namespace vk {

namespace {

using table_widgets::Q;

constexpr double kModule = 0.91;  // 3 尺
// Grid positions are sums and differences of reals; a wall of exactly one
// or two modules can come out a hair shorter or longer.
constexpr double kBandTolerance = 1e-6;

// Chooses only a row's unit caption; Refresh picks the quantity format by row index.
enum class Unit { Places, Area, Length };

// An empty part or sub leaves its cell blank, so a group's caption appears only at its first row.
struct RowSpec {
  const char* part;     // 改修部位 (first row of a group only)
  const char* sub;      // 心材 / 面材 (first row of a subgroup only)
  const char* content;  // 改修内容
  const char* stem;     // control names: L<stem>, E<stem>, Lg<stem>
  const char* price;    // default unit price
  Unit unit;
};

// Must follow the ShuukeiRow order: the array index is the row the enum names, and Refresh places
// counts by those enum values. Prices are the edits' starting texts.
constexpr RowSpec kRows[ShuukeiRowCount] = {
    {"柱", "", "新設・撤去", "hashira", "100000", Unit::Places},
    {"", "", "柱頭・柱脚金物", "hashira2", "17000", Unit::Places},
    {"１階壁", "心材", "新規・取替", "shinzai11", "50000", Unit::Places},
    {"", "", "筋かい金物のみ", "shinzai12", "17000", Unit::Places},
    {"", "面材", "片側（<３尺）", "menzaiS11", "100000", Unit::Places},
    {"", "", "片側（３～６尺）", "menzaiS12", "150000", Unit::Places},
    {"", "", "片側（＞６尺）", "menzaiS13", "175000", Unit::Places},
    {"", "", "両側（<３尺）", "menzaiW11", "195000", Unit::Places},
    {"", "", "両側（３～６尺）", "menzaiW12", "259000", Unit::Places},
    {"", "", "両側（＞６尺）", "menzaiW13", "318000", Unit::Places},
    {"２階壁", "心材", "新規・取替", "shinzai21", "70000", Unit::Places},
    {"", "", "筋かい金物のみ", "shinzai22", "20000", Unit::Places},
    {"", "面材", "片側（<３尺）", "menzaiS21", "119000", Unit::Places},
    {"", "", "片側（３～６尺）", "menzaiS22", "183000", Unit::Places},
    {"", "", "片側（＞６尺）", "menzaiS23", "205000", Unit::Places},
    {"", "", "両側（<３尺）", "menzaiW21", "215000", Unit::Places},
    {"", "", "両側（３～６尺）", "menzaiW22", "286000", Unit::Places},
    {"", "", "両側（＞６尺）", "menzaiW23", "353000", Unit::Places},
    {"屋根", "", "葺き替え", "yane", "25000", Unit::Area},
    {"基礎", "", "補強", "kiso", "30000", Unit::Length},
};

const char* UnitText(Unit u) {
  switch (u) {
    case Unit::Places:
      return "ヶ所　×";
    case Unit::Area:
      return "㎡　  ×";
    case Unit::Length:
      return "ｍ　　×";
  }
  return "";
}

QLabel* Text(const char* s, QWidget* parent) { return table_widgets::Note(s, parent); }

QString Stemmed(const char* prefix, const char* stem) {
  return QString::fromLatin1(prefix) + QString::fromLatin1(stem);
}

}  // namespace

// Worked: 0.91 m is BandShort, 1.2 m is BandMiddle and 1.82 m is BandLong; 1.8199999 m still
// counts as long through the tolerance.
LengthBand BandOfLength(double metres) {
  if (metres <= kModule + kBandTolerance) return BandShort;
  if (metres >= 2 * kModule - kBandTolerance) return BandLong;
  return BandMiddle;
}

ShuukeiWork CountShuukei(const Document& d, int plan) {
  ShuukeiWork w;
  // A plan outside the range gives all counts zero.
  if (plan < 0 || plan >= PlanCount) return w;
  // Clamped so that a bad stored top storey cannot index past the storeys.
  const int top = std::clamp(d.model.TopStorey[plan], 0, StoreyCount - 1);
  for (int s = 0; s <= top; ++s) {
    const int f = s == 0 ? 0 : 1;  // the second storey's rows take the third storey too
    const int n = std::clamp(d.model.Kabe.count[plan][s], 0, KabeMax);
    for (int i = 0; i < n; ++i) {
      // Only the first result entry of a wall is read. In KaishuBits, c % 4 picks core work, (c /
      // 4) % 4 the facing, and 16 and up foundation work. For example, c = 22 gives core 2 (one
      // 新規・取替), facing 1 (one side) and c / 16 = 1 (foundation).
      const KabePropRec& p = d.results.KabeProp[plan][s][i][0];
      const int c = p.KaishuBits;
      const double length = p.KabeNagasa;
      // Brace hardware only counts two places per wall.
      if (c % 4 == 1) w.kanamono[f] += 2;
      if (c % 4 == 2 || c % 4 == 3) w.shinzai[f] += 1;
      const int facing = (c / 4) % 4;
      if (facing == 1 || facing == 2) w.menzaiS[f][BandOfLength(length)] += 1;
      if (facing == 3) w.menzaiW[f][BandOfLength(length)] += 1;
      // Any code of 16 or more adds the wall's whole length, and only for the first storey.
      if (s == 0 && c / 16 >= 1) w.kisoLength += length;
    }
  }
  return w;
}

TShuukeiDlg::TShuukeiDlg(Document& doc, QWidget* parent) : QDialog(parent), doc_(doc) {
  setObjectName(QStringLiteral("ShuukeiDlg"));
  // Stays above the main window while it is open.
  setWindowFlag(Qt::WindowStaysOnTopHint);
  auto* col = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(2);
  col->addLayout(grid);
  // Columns: part, sub-part, work, quantity, unit, unit price, "=", amount.
  grid->addWidget(Text("改修部位", this), 0, 0, 1, 2, Qt::AlignCenter);
  grid->addWidget(Text("改修内容", this), 0, 2, Qt::AlignCenter);
  grid->addWidget(Text("数量", this), 0, 3, 1, 2, Qt::AlignCenter);
  grid->addWidget(Text("単価（円／数量）", this), 0, 5, Qt::AlignCenter);
  grid->addWidget(Text("金額(円）", this), 0, 7, Qt::AlignCenter);

  // An amount is as high as an edit, also in the rows of 計, 消費税 and
  // 概算額 that hold no edit to give them their height: its figures show
  // whole.
  const int cellHeight = QLineEdit(this).sizeHint().height();
  auto amountCell = [this, cellHeight](const QString& name) {
    QLabel* cell = table_widgets::ValueCell(name, 100, this);
    cell->setMinimumHeight(cellHeight);
    return cell;
  };
  auto edit = [this](const QString& name, const char* text, int width) {
    auto* e = new QLineEdit(QString::fromUtf8(text), this);
    e->setObjectName(name);
    e->setAlignment(Qt::AlignRight);
    e->setFixedWidth(width);
    return e;
  };

  // r counts grid rows: row 0 holds the headings, and after the loop r goes on through the その他
  // rows.
  int r = 1;
  for (int i = 0; i < ShuukeiRowCount; ++i, ++r) {
    const RowSpec& s = kRows[i];
    if (*s.part) grid->addWidget(Text(s.part, this), r, 0);
    if (*s.sub) grid->addWidget(Text(s.sub, this), r, 1);
    grid->addWidget(Text(s.content, this), r, 2);
    // Only the roof row has a typed quantity, so Quantity[RowYane] stays null and Refresh skips
    // it.
    if (i == RowYane) {
      Eyanes = edit(QStringLiteral("Eyanes"), "0.0", 70);
      grid->addWidget(Eyanes, r, 3);
    } else {
      Quantity[i] = table_widgets::ValueCell(Stemmed("L", s.stem), 70, this);
      grid->addWidget(Quantity[i], r, 3);
    }
    grid->addWidget(Text(UnitText(s.unit), this), r, 4);
    Price[i] = edit(Stemmed("E", s.stem), s.price, 90);
    grid->addWidget(Price[i], r, 5);
    grid->addWidget(Text("　=　", this), r, 6);
    Amount[i] = amountCell(Stemmed("Lg", s.stem));
    grid->addWidget(Amount[i], r, 7);
  }
  grid->addWidget(Text("その他", this), r, 0);
  grid->addWidget(Text("設備工事・リフォーム工事等", this), r, 1, 1, 2);
  // The other costs are typed straight into the amount column, with no quantity or price.
  Esonota1 = edit(QStringLiteral("Esonota1"), "0", 100);
  grid->addWidget(Esonota1, r++, 7);
  grid->addWidget(Text("設計費等", this), r, 1, 1, 2);
  Esonota2 = edit(QStringLiteral("Esonota2"), "0", 100);
  grid->addWidget(Esonota2, r++, 7);
  grid->addWidget(Text("計", this), r, 5, Qt::AlignRight);
  Lgkei = amountCell(QStringLiteral("Lgkei"));
  grid->addWidget(Lgkei, r++, 7);
  grid->addWidget(Text("消費税", this), r, 5, Qt::AlignRight);
  Lgzei = amountCell(QStringLiteral("Lgzei"));
  grid->addWidget(Lgzei, r++, 7);
  grid->addWidget(Text("概算額", this), r, 5, Qt::AlignRight);
  Lggoukei = amountCell(QStringLiteral("Lggoukei"));
  grid->addWidget(Lggoukei, r++, 7);

  auto* bottom = new QHBoxLayout;
  auto* note = new QVBoxLayout;
  note->addWidget(Text("単価及びその他・設計費等を変更して", this));
  note->addWidget(Text("再計算ボタンを押して下さい。", this));
  bottom->addLayout(note);
  bottom->addStretch(1);
  Button2 = table_widgets::Button("Button2", "閉じる", this, true);
  Button3 = table_widgets::Button("Button3", "単価設定", this);
  Button3->setEnabled(false);
  Button1 = table_widgets::Button("Button1", "再計算", this);
  for (QPushButton* b : {Button2, Button3, Button1}) bottom->addWidget(b);
  col->addLayout(bottom);

  // 再計算 recounts as well as recomputes. 閉じる accepts, and neither button writes to the document.
  connect(Button1, &QPushButton::clicked, this, &TShuukeiDlg::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &QDialog::accept);
}

void TShuukeiDlg::showEvent(QShowEvent* e) {
  // Prices and other costs live in the edits and are never reset, so each showing only recounts.
  if (!e->spontaneous()) Refresh();
  QDialog::showEvent(e);
}

void TShuukeiDlg::Refresh() {
  const int plan = doc_.view.PlanMode;
  static const char* const kCaptions[PlanCount] = {"概算集計（現況）－－改修案を選択して下さい。",
                                                   "概算集計（改修案１）", "概算集計（改修案２）"};
  // CountShuukei already gives zero counts for a plan out of range; the clamp keeps the caption
  // index valid.
  setWindowTitle(QString::fromUtf8(kCaptions[std::clamp(plan, 0, PlanCount - 1)]));

  const ShuukeiWork w = CountShuukei(doc_, plan);
  double qty[ShuukeiRowCount] = {};
  // base is the 新規・取替 row and base + 1 the hardware-only row, followed by three one-side bands and
  // three two-side bands. For example, the second storey's two-side middle band is RowShinzai21 +
  // 5 + 1 = RowMenzaiW22. The 柱 rows get no count and stay 0.
  for (int f = 0; f < 2; ++f) {
    const int base = f == 0 ? RowShinzai11 : RowShinzai21;
    qty[base] = w.shinzai[f];
    qty[base + 1] = w.kanamono[f];
    for (int b = 0; b < 3; ++b) {
      qty[base + 2 + b] = w.menzaiS[f][b];
      qty[base + 5 + b] = w.menzaiW[f][b];
    }
  }
  qty[RowKiso] = w.kisoLength;
  // The roof area is typed: a text that is not a number gives no quantity.
  const std::optional<double> yane = table_widgets::TypedValue(Eyanes);
  qty[RowYane] = yane.value_or(0.0);

  // A price or an amount that is not a number shows no sum: its row (or the
  // total it feeds) stays blank until the text is mended, rather than
  // counting as 0 and showing a cost too low.
  std::optional<double> kei = 0.0;
  for (int i = 0; i < ShuukeiRowCount; ++i) {
    // The foundation length shows two decimals, and the other counts show as whole places.
    if (i == RowKiso)
      Quantity[i]->setText(Q(FormatC("%7.2f", qty[i])));
    else if (Quantity[i])
      Quantity[i]->setText(Q(FormatC("%6i", static_cast<int>(qty[i]))));
    const std::optional<double> price = table_widgets::TypedValue(Price[i]);
    std::optional<double> amount;
    // The roof amount also needs a readable area; in the other rows, only a bad price blanks the
    // amount.
    if (price && (i != RowYane || yane)) amount = qty[i] * *price;
    Amount[i]->setText(amount ? Q(FormatC("%10.0f", *amount)) : QString());
    // Once any amount is missing, kei stays empty through the rest of the rows and the other
    // costs.
    kei = kei && amount ? std::optional<double>(*kei + *amount) : std::nullopt;
  }
  for (const QLineEdit* other : {Esonota1, Esonota2}) {
    const std::optional<double> v = table_widgets::TypedValue(other);
    kei = kei && v ? std::optional<double>(*kei + *v) : std::nullopt;
  }
  if (!kei) {
    for (QLabel* sum : {Lgkei, Lgzei, Lggoukei}) sum->clear();
    return;
  }
  // Tax is 10% of the total: a kei of 1000000 gives 100000 tax and a 概算額 of 1100000.
  const double zei = *kei * 0.1;
  Lgkei->setText(Q(FormatC("%10.0f", *kei)));
  Lgzei->setText(Q(FormatC("%10.0f", zei)));
  Lggoukei->setText(Q(FormatC("%10.0f", *kei + zei)));
}

}  // namespace vk
