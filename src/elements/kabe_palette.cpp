#include "platform/named_controls.h"
#include "elements/kabe_palette.h"

#include <algorithm>
#include <tuple>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QVariant>

#include "elements/edit_number.h"
#include "elements/sheet_view.h"
#include "model/text.h"
#include "platform/number_text.h"
#include "platform/tab_stops.h"

namespace vk {

KabeRec KabeRecOf(const KabeInputSettings& s) {
  KabeRec k{};
  k.opening = s.opening, k.noStrength = s.noStrength, k.fitting = s.fitting;
  k.wingStart = s.wingStart, k.wingEnd = s.wingEnd;
  k.flipInOut = s.flipInOut, k.flipSide = s.flipSide;
  k.braceKind = s.braceKind, k.braceEnd = s.braceEnd, k.braceCross = s.braceCross;
  k.mudRow = s.mudRow, k.facingRowA = s.facingRowA, k.facingRowB = s.facingRowB;
  k.furringA = s.furringA, k.furringB = s.furringB;
  k.height = s.height, k.braceHeight = s.braceHeight, k.mudHeight = s.mudHeight;
  k.facingHeightA = s.facingHeightA, k.facingHeightB = s.facingHeightB;
  k.deterioration = s.deterioration, k.weightClass = s.weightClass, k.weight = s.weight;
  return k;
}

void StoreInSettings(KabeInputSettings& s, const KabeRec& k) {
  const int noStrength = s.noStrength;
  s.opening = k.opening, s.fitting = k.fitting;
  s.wingStart = k.wingStart, s.wingEnd = k.wingEnd;
  s.flipInOut = k.flipInOut, s.flipSide = k.flipSide;
  s.braceKind = k.braceKind, s.braceEnd = k.braceEnd, s.braceCross = k.braceCross;
  s.mudRow = k.mudRow, s.facingRowA = k.facingRowA, s.facingRowB = k.facingRowB;
  s.furringA = k.furringA, s.furringB = k.furringB;
  s.height = k.height, s.braceHeight = k.braceHeight, s.mudHeight = k.mudHeight;
  s.facingHeightA = k.facingHeightA, s.facingHeightB = k.facingHeightB;
  s.deterioration = k.deterioration, s.weightClass = k.weightClass, s.weight = k.weight;
  s.noStrength = noStrength;  // 耐力無 is not copied
}

namespace {

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

QRadioButton* Radio(const char* name, const char* caption, QWidget* parent, QLayout* into) {
  auto* rb = new QRadioButton(Q(caption), parent);
  rb->setObjectName(QString::fromLatin1(name));
  into->addWidget(rb);
  return rb;
}
QLineEdit* Edit(const char* name, QWidget* parent, int width = 48) {
  auto* e = new QLineEdit(QStringLiteral("0"), parent);
  e->setObjectName(QString::fromLatin1(name));
  e->setMaxLength(12);
  e->setFixedWidth(width);
  return e;
}
QComboBox* List(const char* name, QWidget* parent, std::initializer_list<const char*> items = {}) {
  auto* cb = new QComboBox(parent);
  cb->setObjectName(QString::fromLatin1(name));
  for (const char* it : items) cb->addItem(Q(it));
  return cb;
}
QLabel* Label(const char* text, QWidget* parent) { return new QLabel(Q(text), parent); }

// Three radios 劣化 / 部分 / なし in a group of their own.
QGroupBox* RekkaGroup(const char* name, const char* caption, QWidget* parent, const char* r2,
                      const char* r1, const char* r0, QRadioButton*& a, QRadioButton*& b,
                      QRadioButton*& z) {
  QGroupBox* g = platform::Named<QGroupBox>(name, caption, parent);
  auto* l = new QHBoxLayout(g);
  l->setContentsMargins(4, 0, 4, 0);
  a = Radio(r2, "劣化", g, l);
  b = Radio(r1, "部分", g, l);
  z = Radio(r0, "なし", g, l);
  return g;
}

// A wall's value shown with `fmt`; the edit keeps the value with its text.
void ShowNumber(QLineEdit* e, const char* fmt, double v) {
  const QString t = EditNumberText(fmt, v);
  e->setText(t);
  e->setProperty("vkShownText", t);
  e->setProperty("vkShownValue", v);
}
// The value shown while the text is as shown, unrounded; else what was
// typed (0 for an empty edit). A text that is not a number is refused
// before the values are read (KabeTypedNumbersRead), so it gives 0 only
// here.
double Number(const QLineEdit* e) {
  const QVariant t = e->property("vkShownText");
  if (t.isValid() && t.toString() == e->text()) return e->property("vkShownValue").toDouble();
  return platform::ReadTyped(e->text()).value;
}

int CheckedOf(std::initializer_list<QRadioButton*> radios) {
  int i = 0;
  for (QRadioButton* rb : radios) {
    if (rb->isChecked()) return i;
    ++i;
  }
  return -1;
}
// A radio group and a list show a stored code; they keep the code with
// what they showed, so that reading them back while the user leaves them
// alone gives the code itself, also one they have no entry for.
void CheckOf(std::initializer_list<QRadioButton*> radios, int value) {
  int i = 0;
  for (QRadioButton* rb : radios) {
    if (i == value) rb->setChecked(true);
    ++i;
  }
  QRadioButton* first = *radios.begin();
  first->setProperty("vkShownChecked", CheckedOf(radios));
  first->setProperty("vkShownCode", value);
}
int CodeOf(std::initializer_list<QRadioButton*> radios) {
  const QRadioButton* first = *radios.begin();
  const QVariant shown = first->property("vkShownChecked");
  if (shown.isValid() && shown.toInt() == CheckedOf(radios))
    return first->property("vkShownCode").toInt();
  return std::max(0, CheckedOf(radios));
}
void SetIndex(QComboBox* cb, int i) {
  cb->setCurrentIndex(i >= 0 && i < cb->count() ? i : 0);
  cb->setProperty("vkShownIndex", cb->currentIndex());
  cb->setProperty("vkShownCode", i);
}
int CodeOf(const QComboBox* cb) {
  const QVariant shown = cb->property("vkShownIndex");
  if (shown.isValid() && shown.toInt() == cb->currentIndex())
    return cb->property("vkShownCode").toInt();
  return std::max(0, cb->currentIndex());
}

// The brace list's SujiTable rows: rows 5 and 7 are the nailed variants
// of entries 4 and 5.
constexpr int kBraceRows[11] = {0, 1, 2, 3, 4, 6, 8, 9, 10, 11, 12};
// The mud-wall list's TsuchiTable rows: No.1 to No.6.
constexpr int kMudRowsListed = 6;

QString Q16(std::u16string_view s) { return QString::fromStdU16String(std::u16string(s)); }

}  // namespace

void BuildKabeControls(KabeControls& c, const SpecTables& t, QWidget* parent,
                       bool blankAfterFacingA) {
  c.Gshurui = platform::Named<QGroupBox>("Gshurui", "壁の種類", parent);
  {
    auto* l = new QGridLayout(c.Gshurui);
    // Two by two: the palette stays low.
    auto* radios = new QGridLayout;
    radios->setVerticalSpacing(0);
    auto* top = new QHBoxLayout;
    auto* bottom = new QHBoxLayout;
    c.Rmukaikou = Radio("Rmukaikou", "無開口", c.Gshurui, top);
    c.Rmado = Radio("Rmado", "窓（垂壁腰壁）", c.Gshurui, top);
    c.Rto = Radio("Rto", "戸（垂れ壁付）", c.Gshurui, bottom);
    c.Rzenkaikou = Radio("Rzenkaikou", "全開口", c.Gshurui, bottom);
    for (QHBoxLayout* r : {top, bottom}) r->addStretch();
    radios->addLayout(top, 0, 0);
    radios->addLayout(bottom, 1, 0);
    l->addLayout(radios, 0, 0, 1, 3);
    l->addWidget(Label("壁の高さ", c.Gshurui), 1, 0);
    c.Etakasa = Edit("Etakasa", c.Gshurui);
    l->addWidget(c.Etakasa, 1, 1);
    l->addWidget(Label("ｍ （0:階高）", c.Gshurui), 1, 2);
    c.Ctairyokunashi = platform::Named<QCheckBox>("Ctairyokunashi", "耐力無", c.Gshurui);
    c.Ctairyokunashi->hide();
  }
  c.Ghyouji = platform::Named<QGroupBox>("Ghyouji", "表示", parent);
  {
    auto* l = new QGridLayout(c.Ghyouji);
    l->addWidget(Label("建具", c.Ghyouji), 0, 0);
    c.Cishou = List("Cishou", c.Ghyouji,
                    {"簡易表示", "引き違い", "１本引き", "４本引違", "３本引き", "片開き", "両開き",
                     "片折れ戸", "両折れ戸", "スクリーン", "出窓2", "出窓4"});
    c.Cishou->setCurrentIndex(-1);
    l->addWidget(c.Cishou, 0, 1, 1, 3);
    l->addWidget(Label("袖壁", c.Ghyouji), 1, 0);
    l->addWidget(Label("始点側", c.Ghyouji), 1, 1);
    c.Ehidari = Edit("Ehidari", c.Ghyouji);
    l->addWidget(c.Ehidari, 1, 2);
    l->addWidget(Label("終点側", c.Ghyouji), 2, 1);
    c.Emigi = Edit("Emigi", c.Ghyouji);
    l->addWidget(c.Emigi, 2, 2);
    l->addWidget(Label("ｍ", c.Ghyouji), 2, 3);
    l->addWidget(Label("反転", c.Ghyouji), 3, 0);
    c.Cnaigai = platform::Named<QCheckBox>("Cnaigai", "内外", c.Ghyouji);
    c.Csayuu = platform::Named<QCheckBox>("Csayuu", "左右", c.Ghyouji);
    l->addWidget(c.Cnaigai, 3, 1);
    l->addWidget(c.Csayuu, 3, 2);
  }
  c.Gomosa = platform::Named<QGroupBox>("Gomosa", "壁の重さ", parent);
  c.Gomosa->setToolTip(Q("荷重拾いの場合は要設定。"));
  {
    auto* l = new QGridLayout(c.Gomosa);
    auto* radios = new QHBoxLayout;
    c.Romosa1 = Radio("Romosa1", "軽い", c.Gomosa, radios);
    c.Romosa2 = Radio("Romosa2", "重い", c.Gomosa, radios);
    c.Romosa0 = Radio("Romosa0", "個別", c.Gomosa, radios);
    c.Romosa1->setToolTip(Q("軽い壁（外周壁：600 N/㎡、間仕切り壁：200 N/㎡）"));
    c.Romosa2->setToolTip(Q("重い壁（外周壁：1,000 N/㎡、間仕切り壁：950 N/㎡）"));
    c.Romosa0->setToolTip(Q("個別の壁荷重を入力"));
    l->addLayout(radios, 0, 0, 1, 2);
    c.Eomosa = Edit("Eomosa", c.Gomosa, 60);
    c.Eomosa->setToolTip(Q("個別の壁荷重を入力"));
    l->addWidget(c.Eomosa, 1, 0);
    l->addWidget(Label("N/㎡", c.Gomosa), 1, 1);
  }
  c.Grekka = platform::Named<QGroupBox>("Grekka", "劣化", parent);
  {
    auto* l = new QVBoxLayout(c.Grekka);
    l->setSpacing(0);
    c.Gjikugumi = RekkaGroup("Gjikugumi", "軸組", c.Grekka, "Rzentai", "Rbubun", "Rnashi",
                             c.Rzentai, c.Rbubun, c.Rnashi);
    c.Gshinzai = RekkaGroup("Gshinzai", "心材(土壁･筋かい)", c.Grekka, "Rshin2", "Rshin1", "Rshin0",
                            c.Rshin2, c.Rshin1, c.Rshin0);
    c.Glmen = RekkaGroup("Glmen", "左上面材", c.Grekka, "Rlmen2", "Rlmen1", "Rlmen0", c.Rlmen2,
                         c.Rlmen1, c.Rlmen0);
    c.Grmen = RekkaGroup("Grmen", "右下面材", c.Grekka, "Rrmen2", "Rrmen1", "Rrmen0", c.Rrmen2,
                         c.Rrmen1, c.Rrmen0);
    for (QGroupBox* g : {c.Gjikugumi, c.Gshinzai, c.Glmen, c.Grmen}) l->addWidget(g);
  }
  auto facing = [&](QGroupBox*& g, const char* name, const char* caption, QComboBox*& list,
                    const char* listName, QComboBox*& furring, const char* furringName,
                    QLineEdit*& height, const char* heightName) {
    g = platform::Named<QGroupBox>(name, caption, parent);
    auto* l = new QGridLayout(g);
    list = List(listName, g);
    list->setMaxVisibleItems(20);
    l->addWidget(list, 0, 0, 1, 3);
    furring = List(furringName, g, {"直張り", "胴縁N75", "胴縁"});
    l->addWidget(furring, 1, 0, 1, 3);
    l->addWidget(Label("面材高さ", g), 2, 0);
    height = Edit(heightName, g);
    l->addWidget(height, 2, 1);
    l->addWidget(Label("ｍ （0:全高）", g), 2, 2);
  };
  facing(c.Glum, "Glum", "左上面材", c.Cmenzai1, "Cmenzai1", c.Cludoubuchi, "Cludoubuchi",
         c.Elutakasa, "Elutakasa");
  facing(c.Grdm, "Grdm", "右下面材", c.Cmenzai2, "Cmenzai2", c.Crddoubuchi, "Crddoubuchi",
         c.Erdtakasa, "Erdtakasa");
  c.Gtsuchi = platform::Named<QGroupBox>("Gtsuchi", "土壁", parent);
  {
    auto* l = new QGridLayout(c.Gtsuchi);
    c.Ctsuchi = List("Ctsuchi", c.Gtsuchi);
    l->addWidget(c.Ctsuchi, 0, 0, 1, 3);
    l->addWidget(Label("塗られている高さ", c.Gtsuchi), 1, 0);
    c.Etsuchitakasa = Edit("Etsuchitakasa", c.Gtsuchi);
    l->addWidget(c.Etsuchitakasa, 1, 1);
    l->addWidget(Label("ｍ （0:全面）", c.Gtsuchi), 1, 2);
  }
  c.Gsuji = platform::Named<QGroupBox>("Gsuji", "筋かい", parent);
  {
    auto* l = new QGridLayout(c.Gsuji);
    c.Csuji = List("Csuji", c.Gsuji);
    l->addWidget(c.Csuji, 0, 0, 1, 3);
    auto* dir = new QWidget(c.Gsuji);
    auto* dl = new QHBoxLayout(dir);
    dl->setContentsMargins(0, 0, 0, 0);
    c.Rkatasuji = Radio("Rkatasuji", "一方向", dir, dl);
    c.Rtasuki = Radio("Rtasuki", "たすき掛け", dir, dl);
    l->addWidget(dir, 1, 0, 1, 3);
    c.Gtanbu = platform::Named<QGroupBox>("Gtanbu", "端部", c.Gsuji);
    auto* tl = new QGridLayout(c.Gtanbu);
    tl->setContentsMargins(4, 0, 4, 0);
    tl->setVerticalSpacing(0);
    auto* row1 = new QHBoxLayout;
    c.Rkugi = Radio("Rkugi", "くぎ打", c.Gtanbu, row1);
    c.R15 = Radio("R15", "1.5", c.Gtanbu, row1);
    c.R20 = Radio("R20", "2.0", c.Gtanbu, row1);
    c.Rkitei = Radio("Rkitei", "規定", c.Gtanbu, row1);
    tl->addLayout(row1, 0, 0);
    l->addWidget(c.Gtanbu, 2, 0, 1, 3);
    l->addWidget(Label("筋かい高さ", c.Gsuji), 3, 0);
    c.Esujitakasa = Edit("Esujitakasa", c.Gsuji);
    l->addWidget(c.Esujitakasa, 3, 1);
    l->addWidget(Label("ｍ （0:階高）", c.Gsuji), 3, 2);
  }
  // Close margins and rows: the palette in its strip above the sheet stays
  // as low as its controls allow.
  for (QGroupBox* g : {c.Gshurui, c.Ghyouji, c.Gomosa, c.Grekka, c.Glum, c.Grdm, c.Gtsuchi,
                       c.Gsuji}) {
    g->layout()->setContentsMargins(4, 2, 4, 2);
    g->layout()->setSpacing(2);
  }
  // Long element names are shown in the open list, not in the box.
  for (QComboBox* cb : {c.Cmenzai1, c.Cmenzai2, c.Ctsuchi, c.Csuji, c.Cishou}) {
    cb->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cb->setMinimumContentsLength(8);
  }
  FillFormYousoLists(t, c, blankAfterFacingA);
  for (QComboBox* cb : {c.Cmenzai1, c.Cmenzai2, c.Ctsuchi, c.Csuji, c.Cludoubuchi, c.Crddoubuchi})
    cb->setCurrentIndex(0);
}

void FillFormYousoLists(const SpecTables& t, KabeControls& c, bool blankAfterFacingA) {
  auto U8 = [](const char* s) { return QString::fromUtf8(s); };
  // The lists' own entries until the tables first fill them (a data file
  // read or the table editor's OK): short names after a full-width space.
  auto text = [](std::u16string_view s) { return QString::fromStdU16String(std::u16string(s)); };
  QStringList facings;
  constexpr int kFormFacings = 44;
  for (int row = 0; row < kFormFacings; ++row) {
    if (row == 2) {
      facings << QString::fromUtf8("K1　木ずり");
    } else if (row >= 34) {
      // その他１ .. その他１０, numbered in full-width digits.
      const int n = row - 33;
      const QString number = n < 10 ? QString(QChar(0xFF10 + n))
                                     : QString::fromUtf8("１０");
      facings << (n < 10 ? QStringLiteral("X%1　").arg(n) : QStringLiteral("X10 ")) +
                     QString::fromUtf8("その他") + number;
    } else {
      facings << text(TextOf(t.MenzaiTable[row].symbol)).replace(QStringLiteral("  "),
                                                                  QString::fromUtf8("　")) +
                     QString::fromUtf8("　") + text(TextOf(t.MenzaiTable[row].name));
    }
  }
  QStringList facingsB = facings;
  facingsB << QString();
  const QStringList muds = {U8("無し"), U8("不明"), U8("4～5cm"), U8("5～7cm"), U8("7～9cm"),
                            U8("9cm～")};
  const QStringList braces = {U8("無し"),     U8("不明"),     U8("鉄筋9mm"), U8("90x15"),
                              U8("90x30"),    U8("90x45"),    U8("90x90"),   U8("その他１"),
                              U8("その他２"), U8("方杖添柱"), U8("方杖添無")};
  for (auto [cb, items] : {std::pair{c.Cmenzai1, blankAfterFacingA ? facingsB : facings},
                           {c.Cmenzai2, facingsB}, {c.Ctsuchi, muds}, {c.Csuji, braces}}) {
    const QSignalBlocker block(cb);
    cb->clear();
    cb->addItems(items);
  }
}

namespace {

// Facings: the symbol, a blank and the name; list position = row.
QStringList MenzaiComboEntries(const SpecTables& t) {
  QStringList out;
  for (const YousoRec& r : t.MenzaiTable) {
    const std::u16string_view symbol = TextOf(r.symbol);
    // An empty symbol keeps its place in the list's column: two blanks.
    out << (symbol.empty() ? QStringLiteral("  ") : Q16(symbol)) + QLatin1Char(' ') +
               Q16(TextOf(r.name, MenzaiNameLen));
  }
  return out;
}

// Braces: rows No.1-No.13 without the nailed rows; position = brace kind.
QStringList SujiComboEntries(const SpecTables& t) {
  QStringList out;
  for (int row : kBraceRows) out << Q16(TextOf(t.SujiTable[row].name));
  return out;
}

QStringList TsuchiComboEntries(const SpecTables& t) {
  QStringList out;
  for (int row = 0; row < kMudRowsListed; ++row) out << Q16(TextOf(t.TsuchiTable[row].name));
  return out;
}

}  // namespace

void FillYousoLists(const SpecTables& t, KabeControls& c) {
  auto refill = [](QComboBox* cb, const QStringList& items) {
    const int keep = cb->currentIndex();
    const QSignalBlocker block(cb);
    cb->clear();
    cb->addItems(items);
    cb->setCurrentIndex(keep >= 0 && keep < cb->count() ? keep : 0);
  };
  const QStringList facings = MenzaiComboEntries(t);
  refill(c.Cmenzai1, facings);
  refill(c.Cmenzai2, facings);
  refill(c.Ctsuchi, TsuchiComboEntries(t));
  refill(c.Csuji, SujiComboEntries(t));
}

bool KabeTypedNumbersRead(const KabeControls& c, UserInterface& ui,
                          const std::function<void(QWidget*)>& reveal) {
  return TypedFieldsRead(ui,
                         {{c.Etakasa, "壁の高さ", kKeptElementValue},
                          {c.Ehidari, "袖壁（始点側）", kKeptElementValue},
                          {c.Emigi, "袖壁（終点側）", kKeptElementValue},
                          {c.Eomosa, "壁の重さ", kKeptElementValue},
                          {c.Elutakasa, "左上面材の面材高さ", kKeptElementValue},
                          {c.Erdtakasa, "右下面材の面材高さ", kKeptElementValue},
                          {c.Etsuchitakasa, "土壁の塗られている高さ", kKeptElementValue},
                          {c.Esujitakasa, "筋かい高さ", kKeptElementValue}},
                         reveal);
}

bool KabeHeightsAreNumbers(const KabeControls& c) {
  for (const QLineEdit* e : {c.Etakasa, c.Esujitakasa, c.Etsuchitakasa, c.Elutakasa, c.Erdtakasa})
    if (platform::ReadTyped(e->text()).kind == TypedKind::NotANumber) return false;
  return true;
}

void ReadKabeControls(const KabeControls& c, KabeRec& k) {
  k.opening = CodeOf({c.Rmukaikou, c.Rmado, c.Rto, c.Rzenkaikou});
  k.noStrength = c.Ctairyokunashi->isChecked() ? 1 : 0;
  k.fitting = CodeOf(c.Cishou);
  k.wingStart = Number(c.Ehidari);
  k.wingEnd = Number(c.Emigi);
  k.flipInOut = c.Cnaigai->isChecked() ? 1 : 0;
  k.flipSide = c.Csayuu->isChecked() ? 1 : 0;
  k.braceKind = CodeOf(c.Csuji);
  k.braceEnd = CodeOf({c.Rkugi, c.R15, c.R20, c.Rkitei});
  k.braceCross = CodeOf({c.Rkatasuji, c.Rtasuki});
  k.mudRow = CodeOf(c.Ctsuchi);
  k.facingRowA = CodeOf(c.Cmenzai1);
  k.facingRowB = CodeOf(c.Cmenzai2);
  k.furringA = CodeOf(c.Cludoubuchi);
  k.furringB = CodeOf(c.Crddoubuchi);
  k.height = Number(c.Etakasa);
  k.braceHeight = Number(c.Esujitakasa);
  k.mudHeight = Number(c.Etsuchitakasa);
  k.facingHeightA = Number(c.Elutakasa);
  k.facingHeightB = Number(c.Erdtakasa);
  const int frame = CodeOf({c.Rzentai, c.Rbubun, c.Rnashi});
  const int core = CodeOf({c.Rshin0, c.Rshin1, c.Rshin2});
  const int facingA = CodeOf({c.Rlmen0, c.Rlmen1, c.Rlmen2});
  const int facingB = CodeOf({c.Rrmen0, c.Rrmen1, c.Rrmen2});
  // The bits above the four groups, which no control shows, stay.
  k.deterioration = (k.deterioration & ~0xFF) + frame + 4 * core + 16 * facingA + 64 * facingB;
  k.weightClass = CodeOf({c.Romosa1, c.Romosa2, c.Romosa0});
  k.weight = Number(c.Eomosa);
}

void EnableFittingControls(KabeControls& c, bool on) {
  for (QWidget* w : std::initializer_list<QWidget*>{c.Cishou, c.Ehidari, c.Emigi, c.Cnaigai,
                                                    c.Csayuu})
    w->setEnabled(on);
}

void LoadKabeControls(KabeControls& c, const KabeRec& k, bool furrings, bool noStrength) {
  CheckOf({c.Rmukaikou, c.Rmado, c.Rto, c.Rzenkaikou}, k.opening);
  if (noStrength) c.Ctairyokunashi->setChecked(k.noStrength == 1);
  SetIndex(c.Csuji, k.braceKind);
  CheckOf({c.Rkugi, c.R15, c.R20, c.Rkitei}, k.braceEnd);
  SetIndex(c.Ctsuchi, k.mudRow);
  CheckOf({c.Rkatasuji, c.Rtasuki}, k.braceCross);
  SetIndex(c.Cmenzai1, k.facingRowA);
  SetIndex(c.Cmenzai2, k.facingRowB);
  if (furrings) {
    SetIndex(c.Cludoubuchi, k.furringA);
    SetIndex(c.Crddoubuchi, k.furringB);
  }
  const int w = k.deterioration;
  CheckOf({c.Rzentai, c.Rbubun, c.Rnashi}, w & 3);
  CheckOf({c.Rshin0, c.Rshin1, c.Rshin2}, (w >> 2) & 3);
  CheckOf({c.Rlmen0, c.Rlmen1, c.Rlmen2}, (w >> 4) & 3);
  CheckOf({c.Rrmen0, c.Rrmen1, c.Rrmen2}, (w >> 6) & 3);
  CheckOf({c.Romosa1, c.Romosa2, c.Romosa0}, k.weightClass);
  ShowNumber(c.Eomosa, "%5.0f", k.weight);
  SetIndex(c.Cishou, k.fitting);
  ShowNumber(c.Ehidari, "%5.2f", k.wingStart);
  ShowNumber(c.Emigi, "%5.2f", k.wingEnd);
  c.Cnaigai->setChecked(k.flipInOut == 1);
  c.Csayuu->setChecked(k.flipSide == 1);
  ShowNumber(c.Etakasa, "%5.2f", k.height);
  ShowNumber(c.Esujitakasa, "%5.2f", k.braceHeight);
  ShowNumber(c.Etsuchitakasa, "%5.2f", k.mudHeight);
  ShowNumber(c.Elutakasa, "%5.2f", k.facingHeightA);
  ShowNumber(c.Erdtakasa, "%5.2f", k.facingHeightB);
  EnableFittingControls(c, !c.Rmukaikou->isChecked());
}

namespace {

// The label `text` among the direct children of `g`.
QLabel* LabelIn(QWidget* g, const char* text) {
  for (QLabel* l : g->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
    if (l->text() == Q(text)) return l;
  return nullptr;
}

// A new grid for a group whose controls are laid out anew (its old layout
// goes, its widgets stay), with the close margins of the palette.
QGridLayout* NewGrid(QWidget* g, int spacing = 2) {
  delete g->layout();
  auto* l = new QGridLayout(g);
  l->setContentsMargins(4, 2, 4, 2);
  l->setSpacing(spacing);
  return l;
}

}  // namespace

TDkabeDlg::TDkabeDlg(Document& d, QWidget* owner)
    : ElementPalette(PI_Kabe, "DkabeDlg", "壁の設定", QSize(kWide, 161), owner), d_(d) {
  BuildKabeControls(c, d.tables, this);
  // The palette sits in the strip above the sheet, whose height the plan
  // gives up: its groups stand side by side, each as low as its controls
  // allow, so the palette keeps its design height.
  c.Gomosa->layout()->setSpacing(0);
  {
    // The deterioration: its four groups two by two.
    QGridLayout* l = NewGrid(c.Grekka);
    l->addWidget(c.Gjikugumi, 0, 0);
    l->addWidget(c.Gshinzai, 0, 1);
    l->addWidget(c.Glmen, 1, 0);
    l->addWidget(c.Grmen, 1, 1);
  }
  // The facings: the element and the furring in one row, the height below.
  for (auto [g, list, furring, height] :
       {std::tuple{c.Glum, c.Cmenzai1, c.Cludoubuchi, c.Elutakasa},
        std::tuple{c.Grdm, c.Cmenzai2, c.Crddoubuchi, c.Erdtakasa}}) {
    QLabel* caption = LabelIn(g, "面材高さ");
    QLabel* unit = LabelIn(g, "ｍ （0:全高）");
    QGridLayout* l = NewGrid(g);
    l->addWidget(list, 0, 0, 1, 2);
    l->addWidget(furring, 0, 2);
    l->addWidget(caption, 1, 0);
    l->addWidget(height, 1, 1);
    l->addWidget(unit, 1, 2);
  }
  {
    // The mud wall in one row.
    QLabel* caption = LabelIn(c.Gtsuchi, "塗られている高さ");
    QLabel* unit = LabelIn(c.Gtsuchi, "ｍ （0:全面）");
    QGridLayout* l = NewGrid(c.Gtsuchi);
    l->addWidget(c.Ctsuchi, 0, 0);
    l->addWidget(caption, 0, 1);
    l->addWidget(c.Etsuchitakasa, 0, 2);
    l->addWidget(unit, 0, 3);
  }
  {
    // The brace: the element, its direction and its height, with the ends
    // beside them two by two.
    QLabel* caption = LabelIn(c.Gsuji, "筋かい高さ");
    QLabel* unit = LabelIn(c.Gsuji, "ｍ （0:階高）");
    QWidget* direction = c.Rkatasuji->parentWidget();
    QGridLayout* l = NewGrid(c.Gsuji);
    l->addWidget(c.Csuji, 0, 0);
    l->addWidget(direction, 1, 0);
    auto* h = new QHBoxLayout;
    h->setSpacing(2);
    h->addWidget(caption);
    h->addWidget(c.Esujitakasa);
    h->addWidget(unit);
    h->addStretch();
    l->addLayout(h, 2, 0);
    l->addWidget(c.Gtanbu, 0, 1, 3, 1, Qt::AlignTop);
    QGridLayout* t = NewGrid(c.Gtanbu, 0);
    t->setContentsMargins(4, 0, 4, 0);
    t->addWidget(c.Rkugi, 0, 0);
    t->addWidget(c.R15, 0, 1);
    t->addWidget(c.R20, 1, 0);
    t->addWidget(c.Rkitei, 1, 1);
  }
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(4, 2, 4, 2);
  row->setSpacing(4);
  // The palette's two widths are its own; the groups fit into them.
  row->setSizeConstraint(QLayout::SetNoConstraint);
  // Columns of groups, each at the top.
  const auto column = [row](std::initializer_list<QWidget*> groups) {
    auto* l = new QVBoxLayout;
    l->setSpacing(2);
    for (QWidget* g : groups) l->addWidget(g);
    l->addStretch();
    row->addLayout(l);
    return l;
  };
  column({c.Gshurui, c.Gomosa});
  column({c.Ghyouji});
  QVBoxLayout* facings = column({c.Glum, c.Grdm});
  QVBoxLayout* core = column({c.Gtsuchi, c.Gsuji});
  row->addStretch();
  Bdisp = new QPushButton(Q("耐力要素の表示　ON / OFF"), this);
  Bdisp->setObjectName(QStringLiteral("Bdisp"));
  column({c.Grekka, Bdisp});
  // The controls are made in the edit dialog's order; Tab goes as the
  // palette lays them out.
  platform::OrderTabsAsLaidOut(*this);
  c.Rnashi->setChecked(true);
  c.Rshin0->setChecked(true);
  c.Rlmen0->setChecked(true);
  c.Rrmen0->setChecked(true);
  c.Rmukaikou->setChecked(true);
  EnableFittingControls(c, false);

  // The design height is too small for the platform's controls: the
  // palette takes the height its groups need.
  ensurePolished();
  resize(width(), std::max(height(), row->sizeHint().height()));
  // The design widths suit the design's font. Where the platform's
  // controls need more room, both forms grow by one factor, so no caption
  // is cut and the two widths keep their proportion.
  const int wideNeed = row->sizeHint().width();
  for (QGroupBox* g : {c.Glum, c.Grdm, c.Gsuji, c.Gtsuchi}) g->hide();
  for (QLayout* l : {static_cast<QLayout*>(facings), static_cast<QLayout*>(core),
                     static_cast<QLayout*>(row)})
    l->invalidate();
  const int narrowNeed = row->sizeHint().width();
  KabeDispScale = std::max({width() / double(kWide), wideNeed / double(kWide),
                            narrowNeed / double(kNarrow)});
  // The narrow form at start: the element groups hidden.
  resize(SheetView::Trunc(kNarrow * KabeDispScale), height());
  KabeDispWide = 0;

  KabeInputSettings& s = settings_;
  connect(Bdisp, &QPushButton::clicked, this, &TDkabeDlg::SwitchWidth);
  connect(c.Rmukaikou, &QRadioButton::toggled, this, [this, &s](bool on) {
    if (!on) return;
    s.opening = 0;
    c.Cishou->setCurrentIndex(0);
    c.Cnaigai->setChecked(false);
    c.Csayuu->setChecked(false);
    c.Ehidari->setText(QStringLiteral("0.00"));
    c.Emigi->setText(QStringLiteral("0.00"));
    EnableFittingControls(c, false);
  });
  int kind = 1;
  for (QRadioButton* rb : {c.Rmado, c.Rto, c.Rzenkaikou}) {
    connect(rb, &QRadioButton::toggled, this, [this, &s, kind](bool on) {
      if (!on) return;
      s.opening = kind;
      EnableFittingControls(c, true);
    });
    ++kind;
  }
  connect(c.Ctairyokunashi, &QCheckBox::toggled, this, [&s](bool on) { s.noStrength = on; });
  connect(c.Cnaigai, &QCheckBox::toggled, this, [&s](bool on) { s.flipInOut = on; });
  connect(c.Csayuu, &QCheckBox::toggled, this, [&s](bool on) { s.flipSide = on; });
  connect(c.Cishou, &QComboBox::activated, this, [&s](int i) { s.fitting = i; });
  auto list = [this](QComboBox* cb, int& field) {
    connect(cb, &QComboBox::currentIndexChanged, this, [&field](int i) {
      if (i >= 0) field = i;
    });
  };
  list(c.Csuji, s.braceKind);
  list(c.Ctsuchi, s.mudRow);
  list(c.Cmenzai1, s.facingRowA);
  list(c.Cmenzai2, s.facingRowB);
  list(c.Cludoubuchi, s.furringA);
  list(c.Crddoubuchi, s.furringB);
  auto radio = [this](QRadioButton* rb, int& field, int value) {
    connect(rb, &QRadioButton::toggled, this, [&field, value](bool on) {
      if (on) field = value;
    });
  };
  radio(c.Rkatasuji, s.braceCross, 0);
  radio(c.Rtasuki, s.braceCross, 1);
  radio(c.Rkugi, s.braceEnd, 0);
  radio(c.R15, s.braceEnd, 1);
  radio(c.R20, s.braceEnd, 2);
  radio(c.Rkitei, s.braceEnd, 3);
  // A text that is not (yet) a number keeps the last value; a new wall
  // refuses it (TypedNumbersRead).
  auto edit = [this](QLineEdit* e, double& field) {
    connect(e, &QLineEdit::textChanged, this, [&field](const QString& t) {
      if (const TypedNumber n = platform::ReadTyped(t); n.kind != TypedKind::NotANumber)
        field = n.value;
    });
  };
  edit(c.Etakasa, s.height);
  edit(c.Esujitakasa, s.braceHeight);
  edit(c.Etsuchitakasa, s.mudHeight);
  edit(c.Elutakasa, s.facingHeightA);
  edit(c.Erdtakasa, s.facingHeightB);
  edit(c.Ehidari, s.wingStart);
  edit(c.Emigi, s.wingEnd);
}

void TDkabeDlg::SwitchWidth() {
  const double f = KabeDispScale;
  // The right edge stays where it is: the left edge moves by the
  // difference of the two widths (395 at the design's scale), the same
  // both ways, so the palette comes back to where it was.
  const int shift = SheetView::Trunc(kWide * f) - SheetView::Trunc(kNarrow * f);
  if (KabeDispWide == 0) {
    // Never wider than the left edge of the screen allows: then the
    // palette moves right just enough, and back again when it narrows.
    int left = x() - shift;
    pushedRight_ = 0;
    if (const QScreen* sc = screen(); sc && isVisible() && left < sc->availableGeometry().left()) {
      pushedRight_ = std::min(shift, sc->availableGeometry().left() - left);
      left += pushedRight_;
    }
    move(left, y());
    resize(SheetView::Trunc(kWide * f), height());
    KabeDispWide = 1;
    for (QGroupBox* g : {c.Glum, c.Grdm, c.Gsuji, c.Gtsuchi}) g->show();
  } else {
    for (QGroupBox* g : {c.Glum, c.Grdm, c.Gsuji, c.Gtsuchi}) g->hide();
    move(x() + shift - pushedRight_, y());
    pushedRight_ = 0;
    resize(SheetView::Trunc(kNarrow * f), height());
    KabeDispWide = 0;
  }
}

void TDkabeDlg::RefillYousoLists() {
  FillYousoLists(d_.tables, c);
  // A refill keeps the entries of the settings selected, so a new wall
  // always names a table row.
  SetIndex(c.Cmenzai1, settings_.facingRowA);
  SetIndex(c.Cmenzai2, settings_.facingRowB);
  SetIndex(c.Ctsuchi, settings_.mudRow);
  SetIndex(c.Csuji, settings_.braceKind);
}

bool TDkabeDlg::TypedNumbersRead(UserInterface& ui) {
  // A field of the element groups is refused in the wide form, where the
  // user sees it.
  return KabeTypedNumbersRead(c, ui, [this](QWidget* field) {
    if (KabeDispWide == 0)
      for (QGroupBox* g : {c.Glum, c.Grdm, c.Gsuji, c.Gtsuchi})
        if (g->isAncestorOf(field)) return SwitchWidth();
  });
}

void TDkabeDlg::ShownForMode() { LoadKabeControls(c, KabeRecOf(settings_), false, false); }

}  // namespace vk
