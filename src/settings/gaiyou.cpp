#include "settings/gaiyou.h"

#include <QAbstractButton>
#include <QButtonGroup>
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
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <span>

#include "model/document.h"
#include "model/format.h"
#include "model/text.h"
#include "platform/ui.h"
#include "settings/gaiyou_apply.h"
#include "settings/gaiyou_window.h"

namespace {

using vk::Document;
using IntRef = std::function<int32_t&(Document&)>;
using DblRef = std::function<double&(Document&)>;
using TextRef = std::function<std::span<char16_t>(Document&)>;

// How a radio group shows and stores its setting.
//  Last: values 0..n-2 check their radio, any other value the last; OK
//        stores the first checked radio's value, else the last value.
//  Each: every value checks its own radio, any other value none; OK stores
//        the checked radio's value, and nothing when none is checked.
//  EachShowLast: shown as Last, stored as Each.
enum class Code { Last, Each, EachShowLast };
// Check boxes: checked when the value is non-zero, when it is 1, or (Tri)
// 0 unchecked, 1 checked and any other value leaves the box as it is.
enum class CheckCode { NonZero, One, Tri };

// Colours of the dialog's colour language.
const QColor kGreen(0xB1, 0xEB, 0xB1);
const QColor kBlue(0xD8, 0xE4, 0xF8);
const QColor kYellow(0xFF, 0xFF, 0x80);
const QColor kAqua(0x00, 0xFF, 0xFF);
const QColor kLime(0x00, 0xFF, 0x00);
const QColor kPink(0xFF, 0xD0, 0xFF);
const QColor kKijun(0x9E, 0xED, 0xDB);
const QColor kJuuryou(0xFF, 0xE9, 0xDF);
const QColor kSky(0xA6, 0xCA, 0xF0);

QString U(const char* s) { return QString::fromUtf8(s); }

// Buttons fill their background with the Button role, other widgets
// with Window.
void Tint(QWidget* w, const QColor& c) {
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, c);
  p.setColor(w->backgroundRole(), c);
  w->setPalette(p);
}

// Unchecks radios of exclusive groups, which Qt otherwise refuses.
void Uncheck(QRadioButton* r) {
  if (!r->isChecked()) return;
  QButtonGroup* g = r->group();
  const bool exclusive = g && g->exclusive();
  if (exclusive) g->setExclusive(false);
  r->setAutoExclusive(false);
  r->setChecked(false);
  r->setAutoExclusive(true);
  if (exclusive) g->setExclusive(true);
}

// Checks a radio; its handler runs only when that changes its state.
void Check(QRadioButton* r) {
  if (r) r->setChecked(true);
}

// A two-way choice: 0 checks the first radio, 1 the second, anything
// else neither.
void ShowChoice(int value, QRadioButton* r0, QRadioButton* r1) {
  if (value == 0) {
    Check(r0);
  } else if (value == 1) {
    Check(r1);
  } else {
    Uncheck(r0);
    Uncheck(r1);
  }
}

std::string Utf8(const QString& s) { return s.toStdString(); }

QString FromText(std::span<const char16_t> t) {
  const std::u16string_view v = vk::TextOf(t.data(), t.size());
  return QString::fromUtf16(v.data(), static_cast<qsizetype>(v.size()));
}

void ToText(std::span<char16_t> dst, const QString& s) {
  vk::CopyText(dst.data(), dst.size(), s.toStdU16String());
}

constexpr const char* kPlanTabs[3] = {"現況", "改修案１", "改修案２"};
constexpr const char* kRegionNames[4] = {"a", "b", "1", "2"};

// Names with the plan folded in as the form spells them: plan 0 adds
// nothing, plans 1 and 2 add their number.
std::string PlanName(const char* base, int plan, const std::string& tail) {
  std::string s = base;
  if (plan > 0) s += std::to_string(plan);
  return s + tail;
}

}  // namespace

// Builds the controls and binds them to the settings, page by page in the
// order of the tables, so showing and OK walk them in that order.
struct TgaiyouDlg::Build {
  TgaiyouDlg& d;

  template <typename T>
  T* Reg(T* w, const std::string& name) {
    if (!name.empty()) {
      w->setObjectName(QString::fromStdString(name));
      d.controls_[name] = w;
    }
    return w;
  }

  QRadioButton* Radio(QWidget* parent, const std::string& name, const char* caption) {
    return Reg(new QRadioButton(U(caption), parent), name);
  }
  QCheckBox* CheckBox(QWidget* parent, const std::string& name, const char* caption) {
    return Reg(new QCheckBox(U(caption), parent), name);
  }
  QLabel* Label(QWidget* parent, const char* text, const std::string& name = {}) {
    return Reg(new QLabel(U(text), parent), name);
  }
  QLineEdit* Edit(QWidget* parent, const std::string& name, int maxLen, int chars) {
    auto* e = Reg(new QLineEdit(parent), name);
    if (maxLen > 0) e->setMaxLength(maxLen);
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QChar(0x3042)) * chars / 2 + 12);
    return e;
  }
  QGroupBox* Group(QWidget* parent, const char* caption, const std::string& name = {},
                   QColor tint = QColor()) {
    auto* g = Reg(new QGroupBox(U(caption), parent), name);
    if (tint.isValid()) Tint(g, tint);
    return g;
  }
  QButtonGroup* Exclusive(std::initializer_list<QRadioButton*> rs) {
    auto* g = new QButtonGroup(&d);
    for (QRadioButton* r : rs) g->addButton(r);
    return g;
  }
  // A group box of radios in a row or a column, all in one exclusive group.
  QGroupBox* Radios(QWidget* parent, const char* caption,
                    std::vector<std::pair<std::string, const char*>> radios, bool vertical,
                    QColor tint = QColor(), const std::string& groupName = {}) {
    QGroupBox* g = Group(parent, caption, groupName, tint);
    QBoxLayout* lay = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(g))
                               : static_cast<QBoxLayout*>(new QHBoxLayout(g));
    lay->setContentsMargins(6, 2, 6, 4);
    lay->setSpacing(vertical ? 1 : 10);
    auto* bg = new QButtonGroup(&d);
    for (auto& [name, caption2] : radios) {
      QRadioButton* r = Radio(g, name, caption2);
      bg->addButton(r);
      lay->addWidget(r);
    }
    if (!vertical) lay->addStretch(1);
    return g;
  }

  // A group of one check box and its notes below it.
  QGroupBox* CheckWithNotes(QWidget* parent, const char* caption, const std::string& name,
                            const char* checkCaption, std::initializer_list<const char*> notes) {
    QGroupBox* g = Group(parent, caption);
    auto* lay = new QVBoxLayout(g);
    lay->setContentsMargins(6, 2, 6, 4);
    lay->setSpacing(1);
    lay->addWidget(CheckBox(g, name, checkCaption));
    for (const char* n : notes) lay->addWidget(Label(g, n));
    return g;
  }

  // ---- Bindings ----------------------------------------------------------

  void BindRadios(std::vector<std::string> names, IntRef ref, Code code,
                  std::vector<int> values = {}) {
    std::vector<QRadioButton*> rs;
    for (const std::string& n : names) rs.push_back(d.R(n.c_str()));
    if (values.empty())
      for (int i = 0; i < static_cast<int>(rs.size()); ++i) values.push_back(i);
    const int n = static_cast<int>(rs.size());
    d.load_.push_back([this, rs, ref, code, values, n] {
      const int v = ref(d.doc_);
      int idx = -1;
      for (int i = 0; i < n; ++i)
        if (values[i] == v) idx = i;
      if (code != Code::Each) {
        // Values 0..n-2 by their radio, anything else the last.
        idx = -1;
        for (int i = 0; i < n - 1; ++i)
          if (values[i] == v) idx = i;
        if (idx < 0) idx = n - 1;
      }
      if (idx < 0) {
        for (QRadioButton* r : rs) Uncheck(r);
      } else {
        Check(rs[idx]);
      }
    });
    d.store_.push_back([this, rs, ref, code, values, n] {
      if (std::all_of(rs.begin(), rs.end(), [this](QRadioButton* r) { return d.Untouched(r); }))
        return;
      int checked = -1;
      for (int i = 0; i < n && checked < 0; ++i)
        if (rs[i]->isChecked()) checked = i;
      if (code == Code::Last) {
        ref(d.doc_) = values[checked >= 0 ? checked : n - 1];
      } else if (checked >= 0) {
        ref(d.doc_) = values[checked];
      }
    });
  }

  void BindCheck(QCheckBox* box, IntRef ref, CheckCode code) {
    d.load_.push_back([this, box, ref, code] {
      const int v = ref(d.doc_);
      switch (code) {
        case CheckCode::NonZero:
          box->setChecked(v != 0);
          break;
        case CheckCode::One:
          box->setChecked(v == 1);
          break;
        case CheckCode::Tri:
          if (v == 0) box->setChecked(false);
          if (v == 1) box->setChecked(true);
          break;
      }
    });
    d.store_.push_back([this, box, ref] {
      if (!d.Untouched(box)) ref(d.doc_) = box->isChecked() ? 1 : 0;
    });
  }

  // A text edit of at most `maxLen` characters. A stored text longer than
  // that (from a file) is shown whole, so OK does not cut it.
  void BindText(QLineEdit* e, TextRef ref, int maxLen) {
    d.load_.push_back([this, e, ref, maxLen] {
      const QString t = FromText(ref(d.doc_));
      e->setMaxLength(std::max<int>(maxLen, static_cast<int>(t.size())));
      e->setText(t);
    });
    d.store_.push_back([this, e, ref] {
      if (!d.Untouched(e)) ToText(ref(d.doc_), e->text());
    });
  }

  void BindNumber(QLineEdit* e, DblRef ref, const char* format) {
    d.load_.push_back([this, e, ref, format] {
      e->setText(QString::fromStdString(vk::FormatC(format, ref(d.doc_))));
    });
    d.store_.push_back([this, e, ref] {
      if (!d.Untouched(e)) ref(d.doc_) = vk::ParseDoubleLenient(Utf8(e->text()));
    });
  }

  // ---- Pages ---------------------------------------------------------------

  QWidget* Page0();
  QWidget* Page1();
  QWidget* Page2();
  QWidget* Page3();
  QWidget* Page4();
  QWidget* Page5();
  QWidget* BottomPanel();
  QWidget* PlanPage(int p);
  QWidget* PartLoads(QWidget* parent);
  QWidget* FloorAreaPlan(int p);
};

// ============================================================================
// Subtab 0: 基本事項（診断法）

QWidget* TgaiyouDlg::Build::Page0() {
  auto* page = new QWidget;
  auto* cols = new QHBoxLayout(page);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  cols->addLayout(left, 1);
  cols->addLayout(right, 1);

  // Revision. 2004 comes only from files: its radio is never shown.
  QGroupBox* mode =
      Radios(page, "動作モード", {{"Rmodeb0", "2012年改訂版"}, {"Rmodeb2", "2025年改訂版"}}, false);
  QRadioButton* rev2004 = Radio(mode, "Rmodeb4", "2004年改訂版");
  d.R("Rmodeb0")->group()->addButton(rev2004);
  rev2004->setVisible(false);
  rev2004->setEnabled(false);
  left->addWidget(mode);

  // Method.
  QGroupBox* method = Group(page, "診断法", "Gshindan", kBlue);
  auto* mg = new QGridLayout(method);
  mg->setContentsMargins(6, 2, 6, 4);
  mg->setVerticalSpacing(1);
  mg->addWidget(Label(method, "計算方法"), 0, 0, 1, 2);
  QRadioButton* s1 = Radio(method, "Rmode_shindan1", "精密診断法１");
  QRadioButton* s2 = Radio(method, "Rmode_shindan2", "一般診断法");
  QRadioButton* s3 = Radio(method, "Rmode_shindan3", "新耐震木造住宅検証法");
  Tint(s1, kAqua);
  Tint(s2, kYellow);
  Tint(s3, kPink);
  QLabel* s0 = Label(method, "精密診断法２");
  QRadioButton* s00 = Radio(method, "Rmode_shindan00", "保有水平耐力計算１");
  QRadioButton* s01 = Radio(method, "Rmode_shindan01", "保有水平耐力計算２");
  QRadioButton* s02 = Radio(method, "Rmode_shindan02", "限界耐力計算");
  QRadioButton* s03 = Radio(method, "Rmode_shindan03", "時刻歴応答計算");
  s00->setToolTip(U("層の荷重変形関係に基づき、保有水平耐力を求める場合"));
  s01->setToolTip(U("単体壁の終局耐力の累加により、保有水平耐力を求める場合"));
  for (QRadioButton* r : {s00, s01, s02, s03}) r->setEnabled(false);
  Exclusive({s1, s2, s3, s00, s01, s02, s03});
  mg->addWidget(s0, 1, 0);
  mg->addWidget(s00, 1, 1);
  mg->addWidget(s01, 2, 1);
  mg->addWidget(s02, 3, 1);
  mg->addWidget(s03, 4, 1);
  mg->addWidget(s1, 5, 0, 1, 2);
  mg->addWidget(s2, 6, 0, 1, 2);
  mg->addWidget(s3, 7, 0, 1, 2);
  auto* note = new QHBoxLayout;
  note->setSpacing(0);
  QLabel* yellowItems = Label(method, "黄色の項目");
  Tint(yellowItems, kYellow);
  note->addWidget(yellowItems);
  note->addWidget(Label(method, "は一般診断法のみ選択可能"));
  note->addStretch(1);
  mg->addLayout(note, 8, 0, 1, 2);
  left->addWidget(method);

  // Required strength.
  QGroupBox* hitsuyou = Group(page, "必要耐力算出");
  auto* hg = new QVBoxLayout(hitsuyou);
  hg->setContentsMargins(6, 2, 6, 4);
  hg->setSpacing(1);
  QRadioButton* h0 = Radio(hitsuyou, "Rhitsuyou0", "建築基準法に準拠");
  QRadioButton* h1 = Radio(hitsuyou, "Rhitsuyou1", "簡易重量表を用いる方法");
  QRadioButton* h2 = Radio(hitsuyou, "Rhitsuyou2", "必要耐力表を用いる方法");
  QRadioButton* h3 = Radio(hitsuyou, "Rhitsuyou3", "簡易耐力表を用いる方法");
  Tint(h0, kKijun);
  Tint(h1, kJuuryou);
  Tint(h2, kBlue);
  Tint(h3, kYellow);
  Exclusive({h0, h1, h2, h3});
  hg->addWidget(h0);
  hg->addWidget(Label(hitsuyou, "↑荷重拾いによる方法"));
  hg->addWidget(h1);
  hg->addWidget(Label(hitsuyou, "↑階高＆部位別重量が必要！"));
  hg->addWidget(h2);
  hg->addWidget(h3);
  left->addWidget(hitsuyou);

  QGroupBox* balance = Radios(page, "耐力要素の配置等による低減係数",
                              {{"Rbalance0", "偏心率法"}, {"Rbalance1", "４分割法"}}, false);
  Tint(d.R("Rbalance0"), kBlue);
  Tint(d.R("Rbalance1"), kYellow);
  left->addWidget(balance);

  QGroupBox* houhou = Radios(
      page, "その他の耐震要素の耐力",
      {{"Rhouhou1", "方法１（在来軸組構法及び枠組壁工法）"}, {"Rhouhou2", "方法２（伝統的構法）"}},
      true);
  Tint(d.R("Rhouhou1"), kAqua);
  Tint(d.R("Rhouhou2"), kLime);
  left->addWidget(houhou);

  left->addWidget(
      Radios(page, "その他の耐震要素の耐力",
             {{"Ryuukaikou", "有開口壁長による算定"}, {"Rmukaikou", "無開口壁率による算定"}}, false,
             kYellow, "Gkaikou"));
  left->addStretch(1);

  // Right column: structure, snow, region, 新耐震 deterioration, cover.
  QGroupBox* konkou = Group(page, "混構造の有無", {}, kBlue);
  auto* kg = new QHBoxLayout(konkou);
  kg->setContentsMargins(6, 2, 6, 4);
  QRadioButton* k0 = Radio(konkou, "Rkonkouzou0", "なし");
  QRadioButton* k1 = Radio(konkou, "Rkonkouzou1", "ＲＣ造");
  QRadioButton* k2 = Radio(konkou, "Rkonkouzou2", "Ｓ造");
  Exclusive({k0, k1, k2});
  kg->addWidget(k0);
  kg->addSpacing(12);
  kg->addWidget(Label(konkou, "ありの場合の１階構造"));
  kg->addWidget(k1);
  kg->addWidget(k2);
  kg->addStretch(1);
  right->addWidget(konkou);

  auto* snowRegion = new QHBoxLayout;
  QGroupBox* snow = Group(page, "積雪深さ（ｍ）", {}, kBlue);
  auto* sg = new QHBoxLayout(snow);
  sg->setContentsMargins(6, 2, 6, 4);
  auto* sekiset = Reg(new QComboBox(snow), "Csekiset");
  sekiset->addItem(U("無し（1.0ｍ未満）"));
  for (int i = 10; i <= 25; ++i)
    sekiset->addItem(QString::fromStdString(vk::FormatC("%d.%dｍ", i / 10, i % 10)));
  sg->addWidget(sekiset);
  snowRegion->addWidget(snow);
  QGroupBox* region = Group(page, "地域係数Ｚ", {}, kBlue);
  auto* rg = new QHBoxLayout(region);
  rg->setContentsMargins(6, 2, 6, 4);
  rg->addWidget(Label(region, "Ｚ ＝"));
  auto* chiiki = Reg(new QComboBox(region), "CchiikiZ");
  for (const char* z : {"1.2 （静岡）", "1.0", "0.9", "0.8", "0.7"}) chiiki->addItem(U(z));
  rg->addWidget(chiiki);
  snowRegion->addWidget(region);
  right->addLayout(snowRegion);

  QGroupBox* rekkado = Group(page, "劣化度", "Grekkado", kPink);
  auto* rkg = new QGridLayout(rekkado);
  rkg->setContentsMargins(6, 2, 6, 4);
  rkg->setVerticalSpacing(0);
  rkg->addWidget(Label(rekkado, "新耐震木造住宅"), 0, 0);
  rkg->addWidget(Label(rekkado, "検証法における"), 1, 0);
  rkg->addWidget(Label(rekkado, "劣化度の値"), 2, 0);
  QRadioButton* rk0 = Radio(rekkado, "Rshinrekka0", "1.0");
  QRadioButton* rk1 = Radio(rekkado, "Rshinrekka1", "0.85");
  QRadioButton* rk2 = Radio(rekkado, "Rshinrekka2", "0.7");
  QRadioButton* rk3 = Radio(rekkado, "Rshinrekka3", "劣化計算値");
  Exclusive({rk0, rk1, rk2, rk3});
  rkg->addWidget(rk0, 0, 1);
  rkg->addWidget(rk1, 1, 1);
  rkg->addWidget(rk2, 2, 1);
  rkg->addWidget(rk3, 0, 2);
  rkg->setColumnStretch(3, 1);
  right->addWidget(rekkado);

  QGroupBox* cover = Group(page, "表紙印刷設定");
  auto* cg = new QGridLayout(cover);
  cg->setContentsMargins(6, 2, 6, 4);
  cg->setVerticalSpacing(2);
  cg->addWidget(Label(cover, "建物名"), 0, 0);
  cg->addWidget(Edit(cover, "Eshoname", 20, 20), 0, 1);
  cg->addWidget(CheckBox(cover, "Cteifuka", "邸を付ける"), 0, 2);
  cg->addWidget(Label(cover, "（建物所有者＋邸）　または　建物の名称"), 1, 1, 1, 2);
  cg->addWidget(Label(cover, "建物所在地"), 2, 0);
  cg->addWidget(Edit(cover, "Eshozachiban", 48, 36), 2, 1, 1, 2);
  right->addWidget(cover);

  QGroupBox* date = Group(page, "竣工年月　（数字を含め全角文字で入力）");
  auto* dg = new QHBoxLayout(date);
  dg->setContentsMargins(6, 2, 6, 4);
  dg->addWidget(Label(date, "竣工年月"));
  auto* era = Reg(new QComboBox(date), "Ekouyearn0");
  for (const char* e : {"西暦", "明治", "大正", "昭和", "平成", "令和", ""}) era->addItem(U(e));
  dg->addWidget(era);
  dg->addWidget(Edit(date, "Ekouyear0", 4, 6));
  dg->addWidget(Label(date, "年"));
  dg->addWidget(Edit(date, "Ekoumon0", 4, 4));
  dg->addWidget(Label(date, "月"));
  dg->addStretch(1);
  right->addWidget(date);

  QGroupBox* youto = Group(page, "建物用途");
  youto->setToolTip(U("専用住宅で無い場合はチェックを入れ、表示する用途を入力する。"));
  auto* yg = new QHBoxLayout(youto);
  yg->setContentsMargins(6, 2, 6, 4);
  QCheckBox* hijuutaku = CheckBox(youto, "Chijuutaku", "専用住宅では無い");
  hijuutaku->setToolTip(U("チェックが無い時は「専用住宅」と表示"));
  yg->addWidget(hijuutaku);
  yg->addWidget(Label(youto, "表示する用途"));
  yg->addWidget(Edit(youto, "Ehijuutakuyouto", 40, 24));
  right->addWidget(youto);

  auto* sekkei = new QHBoxLayout;
  sekkei->addWidget(Label(page, "設計者"));
  // The field holds 79 characters and its terminator.
  sekkei->addWidget(Edit(page, "Esekname1", 79, 36), 1);
  right->addLayout(sekkei);
  right->addStretch(1);

  // Bindings of subtab 0 after the revision and the method, which the
  // show step sets first.
  BindRadios(
      {"Rhitsuyou0", "Rhitsuyou1", "Rhitsuyou2", "Rhitsuyou3"},
      [](Document& x) -> int32_t& { return x.settings.HitsuyouHouhou; }, Code::EachShowLast);
  BindRadios(
      {"Rbalance0", "Rbalance1"}, [](Document& x) -> int32_t& { return x.settings.BalanceMode; },
      Code::EachShowLast);
  BindRadios(
      {"Rhouhou1", "Rhouhou2"}, [](Document& x) -> int32_t& { return x.settings.Kouhou; },
      Code::Last);
  BindRadios(
      {"Ryuukaikou", "Rmukaikou"}, [](Document& x) -> int32_t& { return x.settings.KaikouMode; },
      Code::EachShowLast);
  BindRadios(
      {"Rkonkouzou0", "Rkonkouzou1", "Rkonkouzou2"},
      [](Document& x) -> int32_t& { return x.settings.Konkouzou; }, Code::Last);
  // Snow: a load no item shows leaves the list without a selection, and
  // OK then keeps the load.
  d.load_.push_back(
      [this, sekiset] { sekiset->setCurrentIndex(vk::SnowItemOf(d.doc_.settings.SnowLoad)); });
  d.store_.push_back([this, sekiset] {
    if (d.Untouched(sekiset)) return;
    const int i = sekiset->currentIndex();
    if (i >= 0) d.doc_.settings.SnowLoad = vk::SnowLoadOfItem(i);
  });
  d.load_.push_back([this, chiiki] {
    const int i = vk::ChiikiItemOf(d.doc_.settings.ChiikiZ);
    if (i >= 0) chiiki->setCurrentIndex(i);
  });
  d.store_.push_back([this, chiiki] {
    if (d.Untouched(chiiki)) return;
    const int i = chiiki->currentIndex();
    if (i >= 0) d.doc_.settings.ChiikiZ = vk::ChiikiZOfItem(i);
  });
  BindRadios({"Rshinrekka0", "Rshinrekka1", "Rshinrekka2", "Rshinrekka3"},
             [](Document& x) -> int32_t& { return x.settings.ShinRekkado; }, Code::Each,
             {100, 85, 70, 0});
  BindText(
      d.Control<QLineEdit>("Eshoname"),
      [](Document& x) { return std::span<char16_t>(x.settings.TatemonoMei); }, 20);
  BindCheck(
      d.Control<QCheckBox>("Cteifuka"),
      [](Document& x) -> int32_t& { return x.settings.TeiSuffix; }, CheckCode::NonZero);
  BindText(
      d.Control<QLineEdit>("Eshozachiban"),
      [](Document& x) { return std::span<char16_t>(x.settings.ShozaChiban); }, 48);
  QLineEdit* year = d.Control<QLineEdit>("Ekouyear0");
  d.load_.push_back([this, era, year] {
    int e = 0;
    std::u16string y;
    vk::ParseShunkouDate(vk::TextOf(d.doc_.settings.ShunkouDate[0]), e, y);
    era->setCurrentIndex(e);
    year->setMaxLength(std::max<int>(4, static_cast<int>(y.size())));
    year->setText(QString::fromStdU16String(y));
  });
  d.store_.push_back([this, era, year] {
    // An entry that reads back as shown stays as stored (the start value
    // is the era alone, without the year's padding).
    auto& entry = d.doc_.settings.ShunkouDate[0];
    int storedEra = 0;
    std::u16string storedYear;
    vk::ParseShunkouDate(vk::TextOf(entry), storedEra, storedYear);
    const std::u16string y = year->text().toStdU16String();
    if (storedEra == era->currentIndex() && storedYear == y) return;
    vk::CopyText(entry, vk::FormatShunkouDate(era->currentIndex(), y));
  });
  BindText(
      d.Control<QLineEdit>("Ekoumon0"),
      [](Document& x) { return std::span<char16_t>(x.settings.ShunkouMonth[0]); }, 4);
  BindCheck(
      hijuutaku, [](Document& x) -> int32_t& { return x.settings.HijuutakuFlag; },
      CheckCode::NonZero);
  BindText(
      d.Control<QLineEdit>("Ehijuutakuyouto"),
      [](Document& x) { return std::span<char16_t>(x.settings.HijuutakuYouto); }, 40);
  BindText(
      d.Control<QLineEdit>("Esekname1"),
      [](Document& x) { return std::span<char16_t>(x.settings.Sekkeisha); }, 79);
  return page;
}

// ============================================================================
// Subtab 1: 建物概要・階数・重さ・面積

QWidget* TgaiyouDlg::Build::PlanPage(int p) {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  grid->setContentsMargins(4, 4, 4, 4);

  auto planName = [p](const char* base, int i) { return PlanName(base, p, std::to_string(i)); };

  QGroupBox* kaisu = Radios(page, "建物階数",
                            {{planName("Rkaisu", 0), "平屋"},
                             {planName("Rkaisu", 1), "２階建"},
                             {planName("Rkaisu", 2), "３階建"}},
                            true, kBlue);
  grid->addWidget(kaisu, 0, 0);
  QGroupBox* omosa = Radios(page, "建物の重さの区分",
                            {{planName("Rishiyou", 0), "軽い建物"},
                             {planName("Rishiyou", 1), "重い建物"},
                             {planName("Rishiyou", 2), "非常に重い建物"}},
                            true, kBlue);
  grid->addWidget(omosa, 0, 1);
  QGroupBox* koyaura =
      Radios(page, "小屋裏収納", {{planName("Rkoyaura", 1), "有"}, {planName("Rkoyaura", 0), "無"}},
             true, kYellow);
  koyaura->setToolTip(U("簡易耐力表以外の場合は無視されます。"));
  grid->addWidget(koyaura, 0, 2);

  // Areas.
  QGroupBox* menseki = Group(page, "基準法上の面積 ");
  auto* mg = new QGridLayout(menseki);
  mg->setContentsMargins(6, 2, 6, 4);
  mg->setVerticalSpacing(1);
  const char* captions[5] = {"建 築 面 積", "１ 階床面積", "２ 階床面積", "３ 階床面積",
                             "延べ床面積"};
  const std::string names[5] = {PlanName("Ekenmen", p, ""), PlanName("Eyuka1", p, ""),
                                PlanName("Eyuka2", p, ""), PlanName("Eyuka3", p, ""),
                                PlanName("Enobe", p, "")};
  for (int part = 0; part < 5; ++part) {
    QLabel* l = Label(menseki, captions[part]);
    QLineEdit* e = Edit(menseki, names[part], 0, 8);
    QLabel* u = Label(menseki, "㎡");
    mg->addWidget(l, part, 0);
    mg->addWidget(e, part, 1);
    mg->addWidget(u, part, 2);
    if (part == 2 || part == 3)
      for (QWidget* w :
           {static_cast<QWidget*>(l), static_cast<QWidget*>(e), static_cast<QWidget*>(u)})
        d.storeyRows_[p][part - 2].push_back(w);
    BindNumber(
        e, [part, p](Document& x) -> double& { return x.model.PlanMenseki[part][p]; }, "%6.3f");
  }
  grid->addWidget(menseki, 1, 0, 1, 2);

  QGroupBox* kaidaka = Group(page, "階高", {}, kJuuryou);
  auto* kg = new QGridLayout(kaidaka);
  kg->setContentsMargins(6, 2, 6, 4);
  kg->setVerticalSpacing(1);
  const char* heights[3] = {"１階階高", "２階階高", "３階階高"};
  for (int s = 0; s < 3; ++s) {
    QLabel* l = Label(kaidaka, heights[s]);
    QLineEdit* e = Edit(kaidaka, "Etakasa" + std::to_string(p) + std::to_string(s + 1), 0, 8);
    QLabel* u = Label(kaidaka, "m");
    kg->addWidget(l, s, 0);
    kg->addWidget(e, s, 1);
    kg->addWidget(u, s, 2);
    if (s > 0)
      for (QWidget* w :
           {static_cast<QWidget*>(l), static_cast<QWidget*>(e), static_cast<QWidget*>(u)})
        d.storeyRows_[p][s - 1].push_back(w);
    BindNumber(
        e, [p, s](Document& x) -> double& { return x.model.Kaidaka[p][s]; }, "%6.3f");
  }
  kg->addWidget(Label(kaidaka, "←階高の入力単位はｍです。"), 3, 0, 1, 3);
  grid->addWidget(kaidaka, 1, 2);

  // Weight table choices.
  QGroupBox* juuryou = Group(page, "住宅の簡易重量表における部位別重量", {}, kJuuryou);
  auto* jg = new QGridLayout(juuryou);
  jg->setContentsMargins(6, 2, 6, 4);
  jg->setVerticalSpacing(1);
  const char* columns[5] = {"屋根", "外壁", "内壁", "床", "積載荷重"};
  const char* weights[3] = {"軽い", "重い", "非重"};
  for (int c = 0; c < 5; ++c) {
    QGroupBox* col = Group(juuryou, columns[c]);
    auto* cl = new QVBoxLayout(col);
    cl->setContentsMargins(4, 0, 4, 2);
    cl->setSpacing(0);
    auto* bg = new QButtonGroup(&d);
    std::vector<std::string> rnames;
    for (int v = 0; v < 3; ++v) {
      const std::string name =
          "Rjuuryou" + std::to_string(p) + std::to_string(c) + std::to_string(v);
      QRadioButton* r = Radio(col, name, weights[v]);
      bg->addButton(r);
      cl->addWidget(r);
      rnames.push_back(name);
    }
    jg->addWidget(col, 0, c);
  }
  jg->addWidget(Label(juuryou, "非重：非常に重い"), 1, 0, 1, 2);
  jg->addWidget(Label(juuryou, "代表する仕様で重量を決める"), 1, 2, 1, 3);
  grid->addWidget(juuryou, 2, 0, 1, 3);

  BindRadios(
      {planName("Rkaisu", 0), planName("Rkaisu", 1), planName("Rkaisu", 2)},
      [p](Document& x) -> int32_t& { return x.model.TopStorey[p]; }, Code::Last);
  BindRadios(
      {planName("Rishiyou", 0), planName("Rishiyou", 1), planName("Rishiyou", 2)},
      [p](Document& x) -> int32_t& { return x.model.Omosa[p]; }, Code::Last);
  BindRadios(
      {planName("Rkoyaura", 0), planName("Rkoyaura", 1)},
      [p](Document& x) -> int32_t& { return x.model.Koyaura[p]; }, Code::Last);
  for (int c = 0; c < 5; ++c) {
    std::vector<std::string> rnames;
    for (int v = 0; v < 3; ++v)
      rnames.push_back("Rjuuryou" + std::to_string(p) + std::to_string(c) + std::to_string(v));
    BindRadios(
        rnames, [p, c](Document& x) -> int32_t& { return x.model.JuuryouChoice[p][c]; },
        Code::Each);
  }
  // The areas and heights bound above come before the storeys in the
  // table order only in the layout; their values do not depend on it.
  return page;
}

QWidget* TgaiyouDlg::Build::PartLoads(QWidget* parent) {
  QGroupBox* g = Group(parent, "荷重拾いによる方法における各部位の荷重", "Gkajuu", kKijun);
  auto* grid = new QGridLayout(g);
  grid->setContentsMargins(6, 2, 6, 4);
  grid->setVerticalSpacing(1);
  const char* parts[6] = {"床", "ﾊﾞﾙｺﾆｰ床", "屋根", "軒庇", "外周壁", "間仕切壁"};
  const char* codes[6] = {"f", "b", "r", "n", "g", "m"};
  const char* weights[3] = {"軽い", "重い", "非重"};
  const char* wcodes[3] = {"l", "w", "h"};
  for (int part = 0; part < 6; ++part) {
    QGroupBox* pg = Group(g, parts[part]);
    auto* pl = new QGridLayout(pg);
    pl->setContentsMargins(4, 0, 4, 2);
    pl->setVerticalSpacing(0);
    for (int w = 0; w < 3; ++w) {
      QLabel* l = Label(pg, weights[w]);
      QLineEdit* e = Edit(pg, std::string("Ew") + codes[part] + wcodes[w], 0, 6);
      QLabel* u = Label(pg, "N/㎡");
      pl->addWidget(l, w, 0);
      pl->addWidget(e, w, 1);
      pl->addWidget(u, w, 2);
      // Walls have no 非常に重い load of their own: kept, never shown.
      if (w == 2 && part >= 4)
        for (QWidget* x :
             {static_cast<QWidget*>(l), static_cast<QWidget*>(e), static_cast<QWidget*>(u)})
          x->setVisible(false);
      BindNumber(
          e, [part, w](Document& x) -> double& { return x.settings.UnitLoadTable[part][w]; },
          "%4.0f");
    }
    grid->addWidget(pg, 0, part);
  }
  grid->addWidget(Label(g, "※荷重は任意の値に設定可能"), 1, 0, 1, 2);
  grid->addWidget(Label(g, "（データファイルに記憶される。）"), 1, 2, 1, 2);
  grid->addWidget(Label(g, "個別荷重の値は要素毎に設定。"), 2, 0, 1, 2);
  grid->addWidget(Label(g, "非重：非常に重い"), 2, 2, 1, 2);
  return g;
}

QWidget* TgaiyouDlg::Build::Page1() {
  auto* page = new QWidget;
  auto* col = new QVBoxLayout(page);

  auto* top = new QHBoxLayout;
  QGroupBox* youto = Group(page, "用途");
  auto* yg = new QHBoxLayout(youto);
  yg->setContentsMargins(6, 2, 6, 4);
  QRadioButton* y0 = Radio(youto, "Rtatemonoyouto0", "専用住宅");
  QRadioButton* y1 = Radio(youto, "Rtatemonoyouto1", "店舗");
  QRadioButton* y2 = Radio(youto, "Rtatemonoyouto2", "事務所");
  QRadioButton* y3 = Radio(youto, "Rtatemonoyouto3", "その他");
  Exclusive({y0, y1, y2, y3});
  yg->addWidget(y0);
  yg->addSpacing(8);
  yg->addWidget(Label(youto, "併用住宅"));
  yg->addWidget(y1);
  yg->addWidget(y2);
  yg->addWidget(y3);
  yg->addWidget(Edit(youto, "Eyouto_sonota", 30, 16));
  top->addWidget(youto);
  top->addWidget(Radios(page, "地上階ガレージ",
                        {{"Rgareiji0", "なし"}, {"Rgareiji1", "組込"}, {"Rgareiji2", "別棟"}},
                        false));
  top->addWidget(Radios(page, "地階・地下車庫",
                        {{"Rchika1", "あり"}, {"Rchika0", "なし または 別棟"}}, false));
  top->addStretch(1);
  col->addLayout(top);

  BindRadios(
      {"Rtatemonoyouto0", "Rtatemonoyouto1", "Rtatemonoyouto2", "Rtatemonoyouto3"},
      [](Document& x) -> int32_t& { return x.settings.Youto; }, Code::Last);
  BindText(
      d.Control<QLineEdit>("Eyouto_sonota"),
      [](Document& x) { return std::span<char16_t>(x.settings.YoutoSonota); }, 30);
  BindRadios(
      {"Rgareiji0", "Rgareiji1", "Rgareiji2"},
      [](Document& x) -> int32_t& { return x.settings.Gareiji; }, Code::Last);
  BindRadios(
      {"Rchika0", "Rchika1"}, [](Document& x) -> int32_t& { return x.settings.Chika; }, Code::Last);

  auto* middle = new QHBoxLayout;
  auto* plans = Reg(new QTabWidget(page), "PageControl3");
  for (int p = 0; p < 3; ++p) plans->addTab(PlanPage(p), U(kPlanTabs[p]));
  middle->addWidget(plans, 1);
  auto* notes = new QVBoxLayout;
  QLabel* copyNote = Label(
      page, "現状のデータを改修案にコピーする場合は、\n診断対象のデータコピーを行って下さい。");
  notes->addWidget(copyNote);
  notes->addWidget(Label(page, "旧データ読み込みの場合は階高に注意！"));
  auto* koyauraNote = new QFrame(page);
  Tint(koyauraNote, kYellow);
  auto* kn = new QVBoxLayout(koyauraNote);
  kn->setContentsMargins(4, 2, 4, 2);
  kn->addWidget(Label(koyauraNote, "[建物の重さの区分]にある[小屋裏収納]の有無は"));
  kn->addWidget(Label(koyauraNote, "簡易耐力表の場合以外は無視されます。"));
  notes->addWidget(koyauraNote);
  notes->addStretch(1);
  middle->addLayout(notes);
  col->addLayout(middle);

  col->addWidget(PartLoads(page));
  col->addStretch(1);
  // The part-load group is shown exactly while 建築基準法に準拠 is checked.
  d.load_.push_back(
      [this] { d.Control<QGroupBox>("Gkajuu")->setVisible(d.R("Rhitsuyou0")->isChecked()); });
  return page;
}

// ============================================================================
// Subtab 2: 基礎・床仕様・軟弱な地盤

QWidget* TgaiyouDlg::Build::Page2() {
  auto* page = new QWidget;
  auto* col = new QVBoxLayout(page);

  QGroupBox* kiso = Group(page, "基礎 （ここは計算の為の入力、劣化入力とは連動しません。）");
  auto* kg = new QGridLayout(kiso);
  kg->setContentsMargins(6, 2, 6, 4);
  QGroupBox* form = Group(kiso, "形式", {}, kBlue);
  auto* fl = new QVBoxLayout(form);
  fl->setContentsMargins(6, 2, 6, 4);
  fl->setSpacing(1);
  QRadioButton* f0 = Radio(form, "Ekisok0", "鉄筋コンクリート");
  QRadioButton* f1 = Radio(form, "Ekisok1", "無筋コンクリート");
  QRadioButton* f2 = Radio(form, "Ekisok2", "玉石基礎");
  QRadioButton* f3 = Radio(form, "Ekisok3", "その他");
  Exclusive({f0, f1, f2, f3});
  for (QRadioButton* r : {f0, f1, f2}) fl->addWidget(r);
  auto* other = new QHBoxLayout;
  other->addWidget(f3);
  other->addWidget(Edit(form, "Ekisomemo", 32, 20));
  fl->addLayout(other);
  kg->addWidget(form, 0, 0, 2, 1);
  kg->addWidget(Radios(kiso, "亀裂", {{"Ekisoh0", "無"}, {"Ekisoh1", "有"}}, false), 0, 1);
  kg->addWidget(Radios(kiso, "足固め", {{"Ekisoa0", "無"}, {"Ekisoa1", "有"}}, false), 1, 1);
  QGroupBox* kisoShu = Group(kiso, "基礎の種類");
  auto* ksl = new QHBoxLayout(kisoShu);
  QLabel* lkisoshu = Label(kisoShu, "基礎Ⅲ", "Lkisoshu");
  QFont big = lkisoshu->font();
  big.setPointSizeF(big.pointSizeF() * 1.4);
  big.setBold(true);
  lkisoshu->setFont(big);
  ksl->addWidget(lkisoshu);
  kg->addWidget(kisoShu, 0, 2, 2, 1);
  kg->addWidget(
      CheckWithNotes(kiso, "基礎の個別入力", "Ckisokobetsu",
                     "基礎(Ⅰ、Ⅱ、Ⅲ)の個別入力を行わない。(全て上記の基礎にする）",
                     {"注） チェック無しの場合は下記で計算します。",
                      "個別入力のある部分－－入力された基礎", "個別入力のない部分－－上記の基礎"}),
      2, 0, 1, 3);
  col->addWidget(kiso);

  QGroupBox* yuka = Group(page, "床仕様（１階・２階 天井面）", {}, kBlue);
  auto* yg = new QGridLayout(yuka);
  yg->setContentsMargins(6, 2, 6, 4);
  yg->addWidget(
      Radios(yuka, "床材",
             {{"Ryukashi0", "全て合板"}, {"Ryukashi1", "その他"}, {"Ryukashi2", "目視不可"}}, true),
      0, 0);
  yg->addWidget(Radios(yuka, "火打ち梁",
                       {{"Rhiuchi0", "無"}, {"Rhiuchi1", "有"}, {"Rhiuchi2", "目視不可"}}, true),
                0, 1);
  yg->addWidget(
      Radios(yuka, "一辺４ｍ以上の吹抜け", {{"Rfukinuke0", "無"}, {"Rfukinuke1", "有"}}, true), 0,
      2);
  QGroupBox* yukaShu = Group(yuka, "床仕様の種類");
  auto* ysl = new QHBoxLayout(yukaShu);
  QLabel* lyukashu = Label(yukaShu, "床仕様Ⅰ", "Lyukashu");
  lyukashu->setFont(big);
  ysl->addWidget(lyukashu);
  yg->addWidget(yukaShu, 0, 3);
  yg->addWidget(
      CheckWithNotes(yuka, "床仕様の個別入力", "Cyukakobetsu",
                     "床仕様（Ⅰ、Ⅱ、Ⅲ）の個別入力を行わない。（上記床仕様で計算する）",
                     {"注） チェック無しの場合は下記で計算します。", "一般診断法－－上記の床仕様",
                      "精密診断法－－個別入力が必須　入力無しの部分は床耐力無し"}),
      1, 0, 1, 4);
  col->addWidget(yuka);

  auto* soil = new QHBoxLayout;
  QGroupBox* jiban = Group(page, "地盤", {}, kBlue);
  auto* jl = new QVBoxLayout(jiban);
  jl->setContentsMargins(6, 2, 6, 4);
  jl->addWidget(Label(jiban, "建築基準法に準拠する場合に必要です。"));
  auto* jr = new QHBoxLayout;
  QRadioButton* j0 = Radio(jiban, "Rjibann0", "良い");
  QRadioButton* j1 = Radio(jiban, "Rjibann1", "普通");
  QRadioButton* j2 = Radio(jiban, "Rjibann2", "悪い");
  Exclusive({j0, j1, j2});
  for (QRadioButton* r : {j0, j1, j2}) jr->addWidget(r);
  jr->addStretch(1);
  jl->addLayout(jr);
  soil->addWidget(jiban);
  QGroupBox* nanjaku = Group(page, "著しく軟弱な地盤の指定");
  auto* nl = new QVBoxLayout(nanjaku);
  nl->setContentsMargins(6, 2, 6, 4);
  nl->setSpacing(1);
  auto* nrow = new QHBoxLayout;
  nrow->addWidget(CheckBox(nanjaku, "Cichijiru", "著しく軟弱な地盤"));
  nrow->addWidget(Label(nanjaku, "(必要耐力×1.5)"));
  nrow->addStretch(1);
  nl->addLayout(nrow);
  nl->addWidget(Label(nanjaku, "注） 軟弱地盤割増で計算します。"));
  soil->addWidget(nanjaku);
  soil->addStretch(1);
  col->addLayout(soil);
  col->addStretch(1);

  BindRadios(
      {"Ekisok0", "Ekisok1", "Ekisok2", "Ekisok3"},
      [](Document& x) -> int32_t& { return x.settings.KisoKeishiki; }, Code::EachShowLast);
  BindText(
      d.Control<QLineEdit>("Ekisomemo"),
      [](Document& x) { return std::span<char16_t>(x.settings.KisoMemo); }, 32);
  BindRadios(
      {"Ekisoh0", "Ekisoh1"}, [](Document& x) -> int32_t& { return x.settings.KisoKiretsu; },
      Code::EachShowLast);
  BindRadios(
      {"Ekisoa0", "Ekisoa1"}, [](Document& x) -> int32_t& { return x.settings.KisoAshigatame; },
      Code::EachShowLast);
  // The form's sub-choices follow the form also when its radio was
  // already checked.
  d.load_.push_back([this] {
    for (int f = 0; f < 4; ++f)
      if (d.R(("Ekisok" + std::to_string(f)).c_str())->isChecked()) d.OnKisoForm(f);
  });
  BindCheck(
      d.Control<QCheckBox>("Ckisokobetsu"),
      [](Document& x) -> int32_t& { return x.settings.KisoKobetsu; }, CheckCode::One);
  BindRadios(
      {"Ryukashi0", "Ryukashi1", "Ryukashi2"},
      [](Document& x) -> int32_t& { return x.settings.YukaZai; }, Code::EachShowLast);
  BindRadios(
      {"Rhiuchi0", "Rhiuchi1", "Rhiuchi2"},
      [](Document& x) -> int32_t& { return x.settings.YukaHiuchi; }, Code::EachShowLast);
  BindRadios(
      {"Rfukinuke0", "Rfukinuke1"}, [](Document& x) -> int32_t& { return x.settings.Fukinuke; },
      Code::EachShowLast);
  BindCheck(
      d.Control<QCheckBox>("Cyukakobetsu"),
      [](Document& x) -> int32_t& { return x.settings.YukaKobetsu; }, CheckCode::NonZero);
  BindRadios(
      {"Rjibann0", "Rjibann1", "Rjibann2"},
      [](Document& x) -> int32_t& { return x.settings.Jiban[0]; }, Code::EachShowLast);
  BindCheck(
      d.Control<QCheckBox>("Cichijiru"),
      [](Document& x) -> int32_t& { return x.settings.Jiban[1]; }, CheckCode::NonZero);
  return page;
}

// ============================================================================
// Subtab 3: 劣化

QWidget* TgaiyouDlg::Build::Page3() {
  auto* page = new QWidget;
  auto* cols = new QHBoxLayout(page);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  cols->addLayout(left, 1);
  cols->addLayout(right, 1);

  // A green group with a finish text, the 無/有/改 radios and notes.
  auto noteRow = [this](QGridLayout* g, int row, QWidget* parent, const char* caption,
                        const std::string& name, int maxLen, int chars,
                        const char* after = nullptr) {
    g->addWidget(Label(parent, caption), row, 0);
    g->addWidget(Edit(parent, name, maxLen, chars), row, 1);
    if (after) g->addWidget(Label(parent, after), row, 2);
  };
  auto rekkaRow = [this](QGridLayout* g, int row, QWidget* parent, const std::string& base,
                         const char* ari) {
    g->addWidget(Label(parent, "劣化"), row, 0);
    auto* line = new QHBoxLayout;
    QRadioButton* r0 = Radio(parent, base + "0", "無");
    QRadioButton* r1 = Radio(parent, base + "1", ari);
    QRadioButton* r2 = Radio(parent, base + "2", "改");
    Exclusive({r0, r1, r2});
    line->addWidget(r0);
    line->addWidget(r1);
    line->addWidget(r2);
    line->addStretch(1);
    g->addLayout(line, row, 1, 1, 2);
  };
  auto greenGroup = [this](QWidget* parent, const char* caption) {
    QGroupBox* g = Group(parent, caption, {}, kGreen);
    auto* grid = new QGridLayout(g);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setVerticalSpacing(1);
    return std::pair{g, grid};
  };

  {
    auto [g, grid] = greenGroup(page, "屋根");
    noteRow(grid, 0, g, "仕上げ", "Eyaneshiage", 79, 30);
    rekkaRow(grid, 1, g, "Eyanerekka", "有");
    noteRow(grid, 2, g, "場所", "Eyanerekkab", 32, 24);
    noteRow(grid, 3, g, "状況", "Eyanerekkaj", 32, 24);
    left->addWidget(g);
  }
  {
    auto [g, grid] = greenGroup(page, "樋");
    const char* captions[2] = {"樋・呼び樋", "竪樋"};
    const char* bases[2] = {"Etoirekka", "Etatedoirekka"};
    const char* none[2] = {"樋・呼び樋が無い", "竪樋が無い"};
    for (int k = 0; k < 2; ++k) {
      QGroupBox* sub = Group(g, captions[k]);
      auto* sl = new QGridLayout(sub);
      sl->setContentsMargins(4, 0, 4, 2);
      sl->setVerticalSpacing(0);
      const std::string b = bases[k];
      QRadioButton* r0 = Radio(sub, b + "0", "無");
      QRadioButton* r1 = Radio(sub, b + "1", "変退色、さび、割れ、ずれ、欠落がある");
      QRadioButton* r2 = Radio(sub, b + "2", "改");
      QRadioButton* rx = Radio(sub, b + "x", none[k]);
      Exclusive({r0, r1, r2, rx});
      sl->addWidget(r0, 0, 0);
      sl->addWidget(r1, 0, 1);
      sl->addWidget(r2, 0, 2);
      sl->addWidget(rx, 1, 0, 1, 2);
      grid->addWidget(sub, k, 0);
    }
    left->addWidget(g);
  }
  {
    auto [g, grid] = greenGroup(page, "外壁");
    noteRow(grid, 0, g, "仕上げ", "Egaishiage", 40, 24);
    noteRow(grid, 1, g, "下地", "Egaishitaji", 40, 24, "(不明は無記入)");
    rekkaRow(grid, 2, g, "Egairekka", "有");
    noteRow(grid, 3, g, "場所", "Egairekkab", 32, 24);
    noteRow(grid, 4, g, "状況", "Egairekkaj", 32, 24);
    left->addWidget(g);
  }
  {
    auto [g, grid] = greenGroup(page, "露出した躯体");
    QRadioButton* r0 = Radio(g, "Eroshutsu0", "露出した躯体無し");
    QRadioButton* r1 = Radio(g, "Eroshutsu1", "露出した躯体有り");
    Exclusive({r0, r1});
    grid->addWidget(r0, 0, 0);
    grid->addWidget(r1, 1, 0);
    QGroupBox* sub = Group(g, "劣化");
    auto* sl = new QVBoxLayout(sub);
    sl->setContentsMargins(4, 0, 4, 2);
    sl->setSpacing(0);
    QRadioButton* i0 = Radio(sub, "Eroshutsu10", "無");
    QRadioButton* i1 = Radio(sub, "Eroshutsu11", "水浸み痕、こけ、腐朽、蟻道、蟻害がある");
    QRadioButton* i2 = Radio(sub, "Eroshutsu12", "改");
    Exclusive({i0, i1, i2});
    for (QRadioButton* r : {i0, i1, i2}) sl->addWidget(r);
    grid->addWidget(sub, 0, 1, 2, 1);
    left->addWidget(g);
  }
  left->addStretch(1);

  {
    auto [g, grid] = greenGroup(page, "バルコニー（後付型も含む）");
    QRadioButton* r0 = Radio(g, "Ebaruko0", "バルコニー無し");
    QRadioButton* r1 = Radio(g, "Ebaruko1", "バルコニー有り");
    Exclusive({r0, r1});
    grid->addWidget(r0, 0, 0);
    grid->addWidget(r1, 0, 1);
    grid->addWidget(Label(g, "材質"), 0, 2);
    // The field holds 79 characters and its terminator.
    grid->addWidget(Edit(g, "Ebalzai", 79, 16), 0, 3);
    const char* captions[3] = {"手すり壁の劣化", "外部との接合部", "床排水の劣化"};
    const char* bases[3] = {"Ebaltes", "Ebalgai", "Ebalhai"};
    const char* ari[3] = {"こけ、割れ、ずれ、シール切れ等がある",
                          "外壁面との接合部に亀裂、隙間、緩み、シール切れがある",
                          "壁面を伝わって流れている、または排水の仕組みが無い"};
    for (int k = 0; k < 3; ++k) {
      const std::string b = bases[k];
      grid->addWidget(
          Radios(g, captions[k], {{b + "0", "無"}, {b + "1", ari[k]}, {b + "2", "改"}}, false),
          k + 1, 0, 1, 4);
    }
    right->addWidget(g);
  }
  {
    auto [g, grid] = greenGroup(page, "内壁（一般室）");
    noteRow(grid, 0, g, "仕上げ", "Enaishiage", 40, 24);
    noteRow(grid, 1, g, "下地", "Enaishitaji", 40, 24, "(不明は無記入)");
    rekkaRow(grid, 2, g, "Enairekka", "有　(水浸み痕、はがれ、亀裂、カビがある)");
    noteRow(grid, 3, g, "場所", "Enairekkab", 40, 24);
    right->addWidget(g);
  }
  {
    auto [g, grid] = greenGroup(page, "内壁（浴室）");
    QGroupBox* shiage = Group(g, "仕上げ");
    auto* shl = new QHBoxLayout(shiage);
    shl->setContentsMargins(4, 0, 4, 2);
    QRadioButton* tx = Radio(shiage, "Eyokutaix", "浴室が無い");
    QRadioButton* t0 = Radio(shiage, "Eyokutai0", "タイル壁");
    QRadioButton* t1 = Radio(shiage, "Eyokutai1", "タイル壁以外");
    Exclusive({tx, t0, t1});
    for (QRadioButton* r : {tx, t0, t1}) shl->addWidget(r);
    shl->addStretch(1);
    grid->addWidget(shiage, 0, 0, 1, 3);
    QGroupBox* rekka = Group(g, "劣化");
    auto* rl = new QGridLayout(rekka);
    rl->setContentsMargins(4, 0, 4, 2);
    rl->setVerticalSpacing(0);
    QRadioButton* k0 = Radio(rekka, "Eyokurek0", "無");
    QRadioButton* k1 = Radio(rekka, "Eyokurek1", "有");
    QRadioButton* k2 = Radio(rekka, "Eyokurek2", "改");
    Exclusive({k0, k1, k2});
    rl->addWidget(k0, 0, 0);
    rl->addWidget(k1, 0, 1);
    rl->addWidget(k2, 0, 2);
    rl->addWidget(CheckBox(rekka, "Eyokurek10", "タイル壁：目地の亀裂、タイルの割れがある"), 1, 0,
                  1, 4);
    rl->addWidget(
        CheckBox(rekka, "Eyokurek11", "タイル以外：水侵み痕、変色、亀裂、カビ、腐朽、蟻害がある"),
        2, 0, 1, 4);
    rl->setColumnStretch(3, 1);
    grid->addWidget(rekka, 1, 0, 1, 3);
    // Its text is not kept: the house has no field for it.
    noteRow(grid, 2, g, "下地", "Enairekkaj", 40, 24, "(不明は無記入)");
    right->addWidget(g);
  }
  {
    auto [g, grid] = greenGroup(page, "床面　床下");
    const char* captions[3] = {"一般室", "廊下", "基礎床下部材"};
    const char* bases[3] = {"Ryukamenrek", "Rroukarek", "Rkisoyukarek"};
    const char* ari[3] = {"傾斜、過度の振動、床鳴りがある", "傾斜、過度の振動、床鳴りがある",
                          "基礎の亀裂あり　部材に腐朽、蟻道、蟻害がある"};
    for (int k = 0; k < 3; ++k) {
      const std::string b = bases[k];
      grid->addWidget(Radios(g, captions[k],
                             {{b + "0", "劣化無し"}, {b + "1", ari[k]}, {b + "2", "改"}}, false),
                      k, 0);
    }
    right->addWidget(g);
  }
  right->addStretch(1);

  // Bindings in the order of the table.
  using Note = char16_t(vk::RekkaTextRec::*)[80];
  using Item = int32_t vk::RekkaInputRec::*;
  auto text = [this](const char* name, Note note, int maxLen) {
    BindText(
        d.Control<QLineEdit>(name),
        [note](Document& x) { return std::span<char16_t>(x.settings.RekkaText.*note); }, maxLen);
  };
  auto input = [](Item item) {
    return [item](Document& x) -> int32_t& { return x.settings.RekkaInput.*item; };
  };
  auto rekka3 = [this, input](const std::string& base, Item item) {
    BindRadios({base + "0", base + "1", base + "2"}, input(item), Code::EachShowLast);
  };
  text("Eyaneshiage", &vk::RekkaTextRec::YaneShiage, 79);
  rekka3("Eyanerekka", &vk::RekkaInputRec::Yane);
  text("Eyanerekkab", &vk::RekkaTextRec::YaneBasho, 32);
  text("Eyanerekkaj", &vk::RekkaTextRec::YaneJoukyou, 32);
  BindRadios({"Etoirekka0", "Etoirekka1", "Etoirekka2", "Etoirekkax"},
             input(&vk::RekkaInputRec::Toi), Code::EachShowLast);
  BindRadios({"Etatedoirekka0", "Etatedoirekka1", "Etatedoirekka2", "Etatedoirekkax"},
             input(&vk::RekkaInputRec::Tatedoi), Code::EachShowLast);
  text("Egaishiage", &vk::RekkaTextRec::GaiShiage, 40);
  text("Egaishitaji", &vk::RekkaTextRec::GaiShitaji, 40);
  rekka3("Egairekka", &vk::RekkaInputRec::Gaiheki);
  text("Egairekkab", &vk::RekkaTextRec::GaiBasho, 32);
  text("Egairekkaj", &vk::RekkaTextRec::GaiJoukyou, 32);

  // 露出した躯体: 0 none exposed, then 1 無, 2 有, 3 改 on the item radios.
  d.load_.push_back([this] {
    const int v = d.doc_.settings.RekkaInput.Roshutsu;
    if (v == 0) {
      Check(d.R("Eroshutsu0"));
      d.OnRoshutsu(false);
    } else {
      Check(d.R("Eroshutsu1"));
      for (const char* n : {"Eroshutsu10", "Eroshutsu11", "Eroshutsu12"}) d.R(n)->setEnabled(true);
      Check(d.R(v == 1 ? "Eroshutsu10" : v == 2 ? "Eroshutsu11" : "Eroshutsu12"));
    }
  });
  d.store_.push_back([this] {
    int& v = d.doc_.settings.RekkaInput.Roshutsu;
    if (d.Untouched(d.R("Eroshutsu0")) && d.Untouched(d.R("Eroshutsu1")) &&
        d.Untouched(d.R("Eroshutsu10")) && d.Untouched(d.R("Eroshutsu11")) &&
        d.Untouched(d.R("Eroshutsu12")))
      return;
    if (d.R("Eroshutsu0")->isChecked())
      v = 0;
    else if (d.R("Eroshutsu10")->isChecked())
      v = 1;
    else if (d.R("Eroshutsu11")->isChecked())
      v = 2;
    else if (d.R("Eroshutsu12")->isChecked())
      v = 3;
  });
  d.load_.push_back([this] {
    if (d.doc_.settings.RekkaInput.Balcony == 0) {
      Check(d.R("Ebaruko0"));
      d.OnBalcony(false);
    } else {
      Check(d.R("Ebaruko1"));
      d.OnBalcony(true);
    }
  });
  d.store_.push_back([this] {
    if (d.Untouched(d.R("Ebaruko0")) && d.Untouched(d.R("Ebaruko1"))) return;
    if (d.R("Ebaruko0")->isChecked())
      d.doc_.settings.RekkaInput.Balcony = 0;
    else if (d.R("Ebaruko1")->isChecked())
      d.doc_.settings.RekkaInput.Balcony = 1;
  });
  text("Ebalzai", &vk::RekkaTextRec::BalZai, 79);
  rekka3("Ebaltes", &vk::RekkaInputRec::BalTesuri);
  rekka3("Ebalgai", &vk::RekkaInputRec::BalSetsugou);
  rekka3("Ebalhai", &vk::RekkaInputRec::BalHaisui);
  text("Enaishiage", &vk::RekkaTextRec::NaiShiage, 40);
  text("Enaishitaji", &vk::RekkaTextRec::NaiShitaji, 40);
  rekka3("Enairekka", &vk::RekkaInputRec::Naiheki);
  text("Enairekkab", &vk::RekkaTextRec::NaiBasho, 40);
  BindRadios({"Eyokutai0", "Eyokutai1", "Eyokutaix"}, input(&vk::RekkaInputRec::YokuShiage),
             Code::EachShowLast);
  rekka3("Eyokurek", &vk::RekkaInputRec::Yoku);
  BindCheck(d.Control<QCheckBox>("Eyokurek10"), input(&vk::RekkaInputRec::YokuTile),
            CheckCode::NonZero);
  BindCheck(d.Control<QCheckBox>("Eyokurek11"), input(&vk::RekkaInputRec::YokuOther),
            CheckCode::NonZero);
  rekka3("Ryukamenrek", &vk::RekkaInputRec::Yukamen);
  rekka3("Rroukarek", &vk::RekkaInputRec::Rouka);
  rekka3("Rkisoyukarek", &vk::RekkaInputRec::Yukashita);
  return page;
}

// ============================================================================
// Subtab 4: 計算条件

QWidget* TgaiyouDlg::Build::Page4() {
  auto* page = new QWidget;
  auto* outer = new QVBoxLayout(page);
  QGroupBox* jouken = Group(page, "計算条件");
  outer->addWidget(jouken);
  outer->addStretch(1);
  auto* cols = new QHBoxLayout(jouken);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  cols->addLayout(left, 1);
  cols->addLayout(right, 1);

  struct Choice {
    const char* caption;
    std::vector<std::pair<std::string, const char*>> radios;
    QColor tint;
    const char* note;
    bool rightColumn;
  };
  const Choice choices[] = {
      {"改修時劣化度の取り扱い （一般診断法　改修案・改修案２）",
       {{"Rrmode0", "劣化度上限を現況時劣化度と0.9の高い方とする。"},
        {"Rrmode1", "劣化事象がある時は劣化度上限を0.9にする。"}},
       {},
       nullptr,
       false},
      {"一方向筋かいの方向",
       {{"Rsmode0", "一方向筋かいの方向を区別しない。"},
        {"Rsmode1", "一方向筋かいの方向を区別する。"}},
       {},
       "筋かいの要素を変更している場合は区別出来ません。",
       false},
      {"斜め壁の耐力・剛性",
       {{"Rnaname0", "45°を超える場合の耐力・剛性は無しとする。"},
        {"Rnaname1", "45°を超える場合でも耐力・剛性を見込む。"}},
       {},
       nullptr,
       false},
      {"接合部ⅢⅣの判断",
       {{"Rtoflag0", "通し柱に挟まれた間を接合部Ⅲにする。"},
        {"Rtoflag1", "構面の両端柱が通し柱の場合のみ接合部Ⅲにする。"}},
       kBlue,
       nullptr,
       false},
      {"重心の算定",
       {{"Rjuflag0", "床仕様の違いは考慮しない。"},
        {"Rjuflag1", "床と軽い屋根と重い屋根屋根を区別する。"}},
       kBlue,
       nullptr,
       false},
      {"壁の基準耐力",
       {{"Rtaflag0", "日本建築防災協会の基準に従って算出する。"},
        {"Rtaflag1", "Kestria市の基準に従って算出する。"}},
       {},
       nullptr,
       false},
      {"柱頭柱脚金物の算定",
       {{"Rnmode0", "Ｎ値計算に準じて求める。（壁基準耐力より算出する。）"},
        {"Rnmode1", "変換Ｎ値計算て求める。（低減後の壁耐力より算出する。）"},
        {"Rnmode2", "許容応力度計算で求める。"}},
       {},
       nullptr,
       false},
      {"Ｎ値計算における壁倍率の値",
       {{"Rnchif0", "全ての壁倍率の値を 基準耐力／1.96ｋＮ として計算する。"},
        {"Rnchif1", "定義されている壁倍率の値のみで計算する。"}},
       {},
       nullptr,
       true},
      {"耐力無し時の偏心率",
       {{"Rhmode0", "無し（計算上は0.0）とする。　　　　 →　偏心していない。"},
        {"Rhmode1", "無限大（計算上は99.99）とする。　→　大きく偏心している。"}},
       {},
       nullptr,
       true},
      {"下屋柱の柱接合部による低減係数",
       {{"Rgeya0", "下屋柱はその他の階の低減係数にする。"},
        {"Rgeya1", "下屋柱は最上階の低減係数にする。"}},
       {},
       nullptr,
       true},
      {"偏心によるねじれを考慮した割増係数",
       {{"Rhmode10", "Ce ＝ 0.5 ＋ 10/3 × 偏心率"}, {"Rhmode11", "Ce ＝ ねじれ補正係数αの値"}},
       {},
       nullptr,
       true},
      {"有開口壁の耐力（一般診断法）",
       {{"Ryuukaikou0", "耐力評価できない有開口壁でも耐力ありにする。"},
        {"Ryuukaikou1", "耐力評価できない有開口壁は耐力なしにする。"}},
       kBlue,
       nullptr,
       true},
      {"壁基準耐力2kN/m未満の壁の低減係数（診断法）",
       {{"Rteigen2kn0", "壁基準耐力2kN/mの値にする。"},
        {"Rteigen2kn1", "壁基準耐力2kN/mの値と1kN/mの値の直線補完値にする。"}},
       {},
       nullptr,
       true},
      {"耐力評価できない無開口壁の取り扱い",
       {{"Rmuyuna0", "同じ長さで耐力なしの有開口壁とみなす。"},
        {"Rmuyuna1", "長さが無く耐力も無い有開口壁とみなす。"}},
       {},
       nullptr,
       true},
      {"方法2における 柱の耐力剛性 (両側の壁種が異なる場合)",
       {{"Rhouhou2hashira0", "耐力評価の低い側の値にする"},
        {"Rhouhou2hashira1", "耐力評価の高い側の値にする"},
        {"Rhouhou2hashira2", "それぞれの評価の合算"}},
       {},
       nullptr,
       true},
  };
  for (const Choice& c : choices) {
    QGroupBox* g = Radios(jouken, c.caption, c.radios, true, c.tint);
    if (c.note) g->layout()->addWidget(Label(g, c.note));
    (c.rightColumn ? right : left)->addWidget(g);
  }
  left->addStretch(1);
  right->addStretch(1);
  d.R("Rrmode0")->setToolTip(U("全ての劣化部位の内部を確認・修繕した場合"));
  d.R("Rrmode1")->setToolTip(U("劣化部位の内部確認・補修を行わない場合"));
  d.R("Rtoflag0")->setToolTip(U("2012年改訂版・Kestria版での取り扱い"));
  d.R("Rtoflag1")->setToolTip(U("2004年改訂版での取り扱い"));
  d.R("Rnmode2")->setEnabled(false);

  auto two = [this](const char* a, const char* b, IntRef ref) {
    BindRadios({a, b}, ref, Code::Each);
  };
  two("Rrmode0", "Rrmode1", [](Document& x) -> int32_t& { return x.settings.KaishuRekkaMode; });
  two("Rsmode0", "Rsmode1", [](Document& x) -> int32_t& { return x.settings.SujikaiDirMode; });
  two("Rnaname0", "Rnaname1", [](Document& x) -> int32_t& { return x.settings.NanameKabeMode; });
  two("Rtoflag0", "Rtoflag1", [](Document& x) -> int32_t& { return x.settings.ToushiMode; });
  two("Rjuflag0", "Rjuflag1", [](Document& x) -> int32_t& { return x.settings.JushinMode; });
  two("Rtaflag0", "Rtaflag1", [](Document& x) -> int32_t& { return x.settings.KijunTairyokuMode; });
  BindRadios(
      {"Rnmode0", "Rnmode1", "Rnmode2"},
      [](Document& x) -> int32_t& { return x.settings.HikinukiMethod; }, Code::Each);
  two("Rnchif0", "Rnchif1", [](Document& x) -> int32_t& { return x.settings.KabeBairitsuMode; });
  // HenshinOptions: bit 0 and bit 2 on two groups; OK composes the value.
  d.load_.push_back([this] {
    const int v = d.doc_.settings.HenshinOptions;
    auto show = [this](int bit, const char* r0, const char* r1) {
      ShowChoice(bit, d.R(r0), d.R(r1));
    };
    show(v % 2, "Rhmode0", "Rhmode1");
    show((v / 4) % 2, "Rhmode10", "Rhmode11");
  });
  d.store_.push_back([this] {
    int& v = d.doc_.settings.HenshinOptions;
    if (d.Untouched(d.R("Rhmode0")) && d.Untouched(d.R("Rhmode1")) &&
        d.Untouched(d.R("Rhmode10")) && d.Untouched(d.R("Rhmode11")))
      return;
    v = vk::ComposeHenshinOptions(d.R("Rhmode1")->isChecked() ? 1 : 0, d.R("Rhmode11")->isChecked(),
                                  v);
  });
  two("Rgeya0", "Rgeya1", [](Document& x) -> int32_t& { return x.settings.GeyaMode; });
  two("Ryuukaikou0", "Ryuukaikou1",
      [](Document& x) -> int32_t& { return x.settings.YuukaikouMode; });
  two("Rteigen2kn0", "Rteigen2kn1",
      [](Document& x) -> int32_t& { return x.settings.Teigen2knMode; });
  two("Rmuyuna0", "Rmuyuna1", [](Document& x) -> int32_t& { return x.settings.MukaikouMode; });
  BindRadios(
      {"Rhouhou2hashira0", "Rhouhou2hashira1", "Rhouhou2hashira2"},
      [](Document& x) -> int32_t& { return x.settings.Houhou2HashiraMode; }, Code::Each);
  return page;
}

// ============================================================================
// Subtab 5: 壁量計算・画面表示

QWidget* TgaiyouDlg::Build::FloorAreaPlan(int p) {
  auto* page = new QWidget;
  auto* g = new QGridLayout(page);
  g->setContentsMargins(4, 2, 4, 2);
  g->setVerticalSpacing(1);
  g->addWidget(Label(page, "床面積"), 0, 1, Qt::AlignCenter);
  g->addWidget(Label(page, "４分割領域面積"), 0, 2, 1, 4, Qt::AlignCenter);
  const char* regions[4] = {"領域ａ", "領域ｂ", "領域１", "領域２"};
  for (int r = 0; r < 4; ++r) g->addWidget(Label(page, regions[r]), 1, 2 + r, Qt::AlignCenter);
  const char* storeys[3] = {"１階", "２階", "３階"};
  for (int s = 0; s < 3; ++s) {
    g->addWidget(Label(page, storeys[s]), 2 + s, 0);
    const std::string tail = std::to_string(p) + std::to_string(s + 1);
    d.yukamen_[p][s] = Edit(page, "Eyukamen" + tail, 0, 8);
    g->addWidget(d.yukamen_[p][s], 2 + s, 1);
    for (int r = 0; r < 4; ++r) {
      d.yukamenRegion_[r][p][s] =
          Edit(page, std::string("Eyukamen") + kRegionNames[r] + tail, 0, 8);
      g->addWidget(d.yukamenRegion_[r][p][s], 2 + s, 2 + r);
    }
    g->addWidget(Label(page, "㎡"), 2 + s, 6);
  }
  return page;
}

QWidget* TgaiyouDlg::Build::Page5() {
  auto* page = new QWidget;
  auto* col = new QVBoxLayout(page);

  QGroupBox* kaberyou = Group(page, "壁量計算", "Gkaberyou", kSky);
  auto* kl = new QVBoxLayout(kaberyou);
  kl->setContentsMargins(6, 2, 6, 4);
  kl->setSpacing(2);
  kl->addWidget(Label(kaberyou,
                      "注!） 壁量計算には、必要耐力算定に於いて「必要耐力表を用いる方法」または"
                      "「簡易耐力表を用いる方法」が必要になります。"));
  kl->addWidget(Label(kaberyou,
                      " 　　 精密診断法の「建築基準法に準拠」または「簡易重量表を用いる方法」を"
                      "選択中は壁量計算が行われないので注意して下さい。"));
  QGroupBox* areas = Group(kaberyou, "必要耐力算出用床面積");
  auto* al = new QHBoxLayout(areas);
  al->setContentsMargins(6, 2, 6, 4);
  auto* plans = Reg(new QTabWidget(areas), "PageControl4");
  for (int p = 0; p < 3; ++p) plans->addTab(FloorAreaPlan(p), U(kPlanTabs[p]));
  al->addWidget(plans);
  auto* side = new QVBoxLayout;
  QCheckBox* manual = CheckBox(areas, "Cyukamenshuusei", "面積を手動で入力する。");
  side->addWidget(manual);
  side->addWidget(
      Label(areas, "オーバーハングや小屋裏収納等がある場合は\n修正して手動で入れて下さい。"));
  side->addWidget(Label(areas, "↑更新されない。!!"));
  side->addStretch(1);
  al->addLayout(side);
  kl->addWidget(areas);
  col->addWidget(kaberyou);

  QGroupBox* hyouji = Group(page, "画面表示");
  auto* hl = new QHBoxLayout(hyouji);
  hl->setContentsMargins(6, 2, 6, 4);
  QGroupBox* snow =
      Radios(hyouji, "多雪区域の場合", {{"Rseki0", "無積雪時"}, {"Rseki1", "積雪時"}}, true);
  snow->setToolTip(U("多雪区域の場合のみ。"));
  hl->addWidget(snow, 0, Qt::AlignTop);
  QGroupBox* names = Group(hyouji, "通り芯名");
  auto* nl = new QHBoxLayout(names);
  nl->setContentsMargins(6, 2, 6, 4);
  nl->addWidget(Radios(names, "Ｘ座標", {{"Rshinmeix0", "X0～"}, {"Rshinmeix1", "X1～"}}, true));
  nl->addWidget(Radios(names, "Ｙ座標", {{"Rshinmeiy0", "Y0～"}, {"Rshinmeiy1", "Y1～"}}, true));
  hl->addWidget(names, 0, Qt::AlignTop);
  QGroupBox* switches = Group(hyouji, "壁(柱)入力時の画面表示");
  auto* sl = new QGridLayout(switches);
  sl->setContentsMargins(6, 2, 6, 4);
  sl->setVerticalSpacing(1);
  struct Switch {
    const char* name;
    const char* caption;
    const char* hint;
    int32_t vk::ViewState::*flag;
  };
  const Switch boxes[] = {
      {"Ccnchi", "柱Ｎ値", "柱N値　チェックあり：表示する、チェック無し：表示しない",
       &vk::ViewState::ShowHashiraN},
      {"Ckaishu", "改修箇所", "改修箇所　チェックあり：表示する、チェック無し：表示しない",
       &vk::ViewState::ShowKaishu},
      {"CtakaiW", "他階耐力壁or基礎",
       "他階耐力壁or基礎　チェックあり：他階耐力壁、チェック無し：基礎",
       &vk::ViewState::ShowTakaiKabe},
      {"Cwouka", "横架材応力", "横架材応力　チェックあり：表示する、チェック無し：表示しない",
       &vk::ViewState::ShowOuka},
      {"Cwyouso", "壁要素or補強No.", "壁要素or補強No.　チェックあり：壁要素、チェック無し：補強No.",
       &vk::ViewState::ShowYouso},
      {"Cwtairyoku", "壁耐力", "壁耐力　チェックあり：表示する、チェック無し：表示しない",
       &vk::ViewState::ShowKabeTairyoku},
      {"Cwteigenchi", "壁低減値or基準耐力",
       "壁低減値or基準耐力　チェックあり：壁低減値、チェック無し：基準耐力",
       &vk::ViewState::ShowTeigenchi},
      {"Cwkaishu", "改修注意", "改修注意　チェックあり：表示する、チェック無し：表示しない",
       &vk::ViewState::ShowKaishuChuui},
  };
  std::vector<std::pair<QCheckBox*, int32_t vk::ViewState::*>> bound;
  int i = 0;
  for (const Switch& s : boxes) {
    QCheckBox* box = CheckBox(switches, s.name, s.caption);
    box->setToolTip(U(s.hint));
    sl->addWidget(box, i % 4, i / 4);
    bound.emplace_back(box, s.flag);
    ++i;
  }
  hl->addWidget(switches, 1, Qt::AlignTop);
  col->addWidget(hyouji);
  col->addStretch(1);

  // Bindings: the floor areas first, then the display page.
  d.load_.push_back([this, manual] {
    manual->setChecked(d.doc_.settings.ManualYukamenFlag != 0);
    d.FillYukamenEdits(d.doc_.settings.ManualYukamenFlag == 1);
  });
  d.store_.push_back([this, manual] {
    vk::Settings& s = d.doc_.settings;
    const bool sameBox = d.Untouched(manual);
    if (!sameBox) s.ManualYukamenFlag = manual->isChecked() ? 1 : 0;
    // An area shown and left alone stays as stored; one the box's change
    // refilled, or that only its ticking adopts, takes the area it was
    // shown with, unrounded; a typed one its text.
    auto store = [&](QLineEdit* e, double& v) {
      if (sameBox && d.Untouched(e)) return;
      auto it = d.filled_.find(e);
      if (it != d.filled_.end() && it->second.first == e->text())
        v = it->second.second;
      else
        v = vk::ParseDoubleLenient(Utf8(e->text()));
    };
    for (int p = 0; p < 3; ++p)
      for (int st = 0; st < 3; ++st) {
        store(d.yukamen_[p][st], s.YukamenManual[p][st]);
        for (int r = 0; r < 4; ++r)
          store(d.yukamenRegion_[r][p][st], s.YukamenRegionManual[r][p][st]);
      }
  });
  BindRadios(
      {"Rseki0", "Rseki1"}, [](Document& x) -> int32_t& { return x.view.SnowCase; }, Code::Each);
  d.store_.pop_back();  // OK derives the snow case from the load as well
  d.load_.push_back([this] {
    const int v = d.doc_.settings.ToorishinnNameBase;
    auto show = [this](int bit, const char* r0, const char* r1) {
      ShowChoice(bit, d.R(r0), d.R(r1));
    };
    show(v % 2, "Rshinmeix0", "Rshinmeix1");
    show(v / 2, "Rshinmeiy0", "Rshinmeiy1");
  });
  d.store_.push_back([this] {
    if (d.Untouched(d.R("Rshinmeix0")) && d.Untouched(d.R("Rshinmeix1")) &&
        d.Untouched(d.R("Rshinmeiy0")) && d.Untouched(d.R("Rshinmeiy1")))
      return;
    d.doc_.settings.ToorishinnNameBase =
        (d.R("Rshinmeix1")->isChecked() ? 1 : 0) + (d.R("Rshinmeiy1")->isChecked() ? 2 : 0);
  });
  for (auto [box, flag] : bound)
    BindCheck(
        box, [flag](Document& x) -> int32_t& { return x.view.*flag; }, CheckCode::Tri);
  return page;
}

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
    const QString t = QString::fromStdString(vk::FormatC("%6.3f", v));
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

void TgaiyouDlg::OnOk() {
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
