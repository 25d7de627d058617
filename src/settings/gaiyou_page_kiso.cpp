// The overview dialog's tab 「基礎・床仕様・軟弱な地盤」: foundation form and
// class, the floors' make-up and class, ground and very soft ground.

#include "settings/gaiyou_controls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <span>

#include "model/document.h"

using namespace gaiyou;

// Builds the foundation, floor and ground tab in one column: the foundation form with a free-text
// "other" entry, crack and 足固め radios, a large label for the foundation class, then the floor
// make-up radios with their class label, and finally the ground and very-soft-ground choices.
// After the layout, each control is bound by name to a field of d.doc_.settings, and ground
// quality and the very-soft flag share the two-element Jiban array. One hand-written load step
// calls d.OnKisoForm for the checked form radio, so the controls that depend on the form match the
// loaded value.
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
  // The fourth form radio shares a row with the memo edit that holds the text for その他.
  other->addWidget(f3);
  other->addWidget(Edit(form, "Ekisomemo", 32, 20));
  fl->addLayout(other);
  kg->addWidget(form, 0, 0, 2, 1);
  kg->addWidget(Radios(kiso, "亀裂", {{"Ekisoh0", "無"}, {"Ekisoh1", "有"}}, false), 0, 1);
  kg->addWidget(Radios(kiso, "足固め", {{"Ekisoa0", "無"}, {"Ekisoa1", "有"}}, false), 1, 1);
  QGroupBox* kisoShu = Group(kiso, "基礎の種類");
  auto* ksl = new QHBoxLayout(kisoShu);
  // The text 基礎Ⅲ is only the label's starting text; the label is given the name Lkisoshu.
  QLabel* lkisoshu = Label(kisoShu, "基礎Ⅲ", "Lkisoshu");
  QFont big = lkisoshu->font();
  // The label font is scaled by 1.4 and made bold (a 9-point font becomes 12.6 points); the same
  // font is reused for the floor-class label below.
  big.setPointSizeF(big.pointSizeF() * 1.4);
  big.setBold(true);
  lkisoshu->setFont(big);
  ksl->addWidget(lkisoshu);
  // The class group spans both rows of column 2, next to the crack and 足固め groups stacked in
  // column 1.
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
    // The four form radios are one exclusive set, so at most one of Ekisok0 to Ekisok3 is checked
    // and OnKisoForm runs at most once per load.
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
