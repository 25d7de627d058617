// The overview dialog's tab 「基本事項（診断法）」: operating mode, diagnosis method,
// required strength, reduction factors, mixed structure, snow depth, area
// factor Z, deterioration, cover page, completion date and use.

#include "settings/gaiyou_controls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <span>

#include "model/document.h"
#include "model/text.h"
#include "platform/number_text.h"
#include "settings/gaiyou_apply.h"

using namespace gaiyou;

// Builds the basic-settings tab as two columns: revision, method, required strength and
// reduction-factor choices on the left, and structure, snow depth, region factor, deterioration,
// cover text, completion date, use and designer on the right. Controls are made through the
// dialog's helpers with string names, which d.R and d.Control look up again later, so every name
// used in a binding must match the one given while building. After the layout, each control is
// bound to a field of d.doc_.settings. The snow, region and date controls use hand-written lambdas
// on d.load_ and d.store_, and each of these store lambdas returns early when d.Untouched reports
// its control, leaving the field unwritten.
QWidget* TgaiyouDlg::Build::Page0() {
  auto* page = new QWidget;
  auto [left, right] = TwoColumns(page);

  // Revision. 2004 comes only from files: its radio is never shown.
  QGroupBox* mode =
      Radios(page, "動作モード", {{"Rmodeb0", "2012年改訂版"}, {"Rmodeb2", "2025年改訂版"}}, false);
  QRadioButton* rev2004 = Radio(mode, "Rmodeb4", "2004年改訂版");
  // Adding the hidden radio to the same button group as Rmodeb0 makes the three revisions one
  // exclusive choice, so checking 2004 from a file clears the two visible radios.
  d.R("Rmodeb0")->group()->addButton(rev2004);
  rev2004->setVisible(false);
  // Being disabled as well as hidden, the 2004 radio can only be checked by code, never by the
  // user.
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
  // s0 is a plain label, not a radio; it heads the four 精密診断法２ sub-methods placed beside and below
  // it in column 1.
  QLabel* s0 = Label(method, "精密診断法２");
  QRadioButton* s00 = Radio(method, "Rmode_shindan00", "保有水平耐力計算１");
  QRadioButton* s01 = Radio(method, "Rmode_shindan01", "保有水平耐力計算２");
  QRadioButton* s02 = Radio(method, "Rmode_shindan02", "限界耐力計算");
  QRadioButton* s03 = Radio(method, "Rmode_shindan03", "時刻歴応答計算");
  s00->setToolTip(U("層の荷重変形関係に基づき、保有水平耐力を求める場合"));
  s01->setToolTip(U("単体壁の終局耐力の累加により、保有水平耐力を求める場合"));
  // The four 精密診断法２ methods are built and placed but disabled, so the user can pick only s1, s2 or
  // s3 here.
  for (QRadioButton* r : {s00, s01, s02, s03}) r->setEnabled(false);
  // One exclusive set spans both grid columns, so the seven radios give a single method even
  // though they sit in different rows and columns.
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
  // The small labels under h0 and h1 state what each of those two methods needs, so they stay
  // directly below their radios.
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
  // Items 1 to 16 cover 1.0ｍ to 2.5ｍ in 0.1ｍ steps: for i = 13, i / 10 = 1 and i % 10 = 3 give
  // "1.3ｍ", which is item 4 after the 無し item at index 0.
  for (int i = 10; i <= 25; ++i)
    sekiset->addItem(QString::fromStdString(vk::FormatC("%d.%dｍ", i / 10, i % 10)));
  sg->addWidget(sekiset);
  snowRegion->addWidget(snow);
  QGroupBox* region = Group(page, "地域係数Ｚ", {}, kBlue);
  auto* rg = new QHBoxLayout(region);
  rg->setContentsMargins(6, 2, 6, 4);
  rg->addWidget(Label(region, "Ｚ ＝"));
  auto* chiiki = Reg(new QComboBox(region), "CchiikiZ");
  // The five Z values are added in falling order, and ChiikiItemOf and ChiikiZOfItem convert
  // between a stored Z and an index in this order.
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
  // The era names are added in order, so the index parsed from the stored date (0 for 西暦, 5 for
  // 令和, 6 for the empty entry) picks the item directly.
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
    // Untouched is tested first, so closing with OK without using the list never rewrites SnowLoad
    // from an item, even when the stored load matches one.
    if (d.Untouched(sekiset)) return;
    const int i = sekiset->currentIndex();
    // With no selection the index is -1, so the i >= 0 test is what keeps an unlisted load.
    if (i >= 0) d.doc_.settings.SnowLoad = vk::SnowLoadOfItem(i);
  });
  d.load_.push_back([this, chiiki] {
    const int i = vk::ChiikiItemOf(d.doc_.settings.ChiikiZ);
    // When no item matches the stored Z, the combo keeps the index it already had; after filling,
    // a QComboBox starts on item 0, the 1.2 entry.
    if (i >= 0) chiiki->setCurrentIndex(i);
  });
  d.store_.push_back([this, chiiki] {
    if (d.Untouched(chiiki)) return;
    const int i = chiiki->currentIndex();
    if (i >= 0) d.doc_.settings.ChiikiZ = vk::ChiikiZOfItem(i);
  });
  // The list gives one stored value per radio, in order: 1.0, 0.85 and 0.7 go with 100, 85 and 70,
  // and 劣化計算値 goes with 0.
  BindRadios({"Rshinrekka0", "Rshinrekka1", "Rshinrekka2", "Rshinrekka3"},
             [](Document& x) -> int32_t& { return x.settings.ShinRekkado; }, Code::Each,
             {100, 85, 70, 0});
  // The length passed to each BindText in this page equals the maxLen given to its edit above (20
  // here, then 48, 4, 40 and 79).
  BindText(
      d.Control<QLineEdit>("Eshoname"),
      [](Document& x) { return std::span<char16_t>(x.settings.TatemonoMei); }, 20);
  BindCheck(
      d.Control<QCheckBox>("Cteifuka"),
      [](Document& x) -> int32_t& { return x.settings.TeiSuffix; }, CheckCode::NonZero);
  BindText(
      d.Control<QLineEdit>("Eshozachiban"),
      [](Document& x) { return std::span<char16_t>(x.settings.ShozaChiban); }, 48);
  // The year edit is looked up by name because the Edit call above passed it straight into the
  // layout without keeping a pointer.
  QLineEdit* year = d.Control<QLineEdit>("Ekouyear0");
  d.load_.push_back([this, era, year] {
    int e = 0;
    std::u16string y;
    // The era and year share one stored text, ShunkouDate[0]; ParseShunkouDate splits it into the
    // era index e and the year text y.
    vk::ParseShunkouDate(vk::TextOf(d.doc_.settings.ShunkouDate[0]), e, y);
    era->setCurrentIndex(e);
    // QLineEdit truncates text longer than its max length, so the limit is raised to the parsed
    // year's length (for example 6 for a six-character year) and never drops below 4.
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
    // The parsed pieces are compared rather than the formatted text, so an entry whose stored form
    // differs from what FormatShunkouDate would produce survives an unchanged OK.
    if (storedEra == era->currentIndex() && storedYear == y) return;
    vk::CopyText(entry, vk::FormatShunkouDate(era->currentIndex(), y));
  });
  // The month is a separate field, ShunkouMonth[0], bound like any other text; only the era and
  // year share a text.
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
