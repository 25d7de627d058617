// The overview dialog's tab 「計算条件」: the calculation conditions.

#include "settings/gaiyou_controls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/document.h"
#include "settings/gaiyou_apply.h"

using namespace gaiyou;

// Builds the tab as one group box split into two equal columns and fills it from a table of two-
// and three-way choices. It then binds each group in a fixed order, which sets the group's place
// in load_ and store_.
QWidget* TgaiyouDlg::Build::Page4() {
  auto* page = new QWidget;
  auto* outer = new QVBoxLayout(page);
  QGroupBox* jouken = Group(page, "計算条件");
  outer->addWidget(jouken);
  outer->addStretch(1);
  // Every choice below becomes a radio group, placed in the left or right column by its table row.
  auto [left, right] = TwoColumns(jouken);

  // One table row: the group's caption, its radios as name and caption, a tint (an invalid colour
  // for none), an optional note under the radios, and the column.
  struct Choice {
    const char* caption;
    std::vector<std::pair<std::string, const char*>> radios;
    QColor tint;
    const char* note;
    bool rightColumn;
  };
  // The table order is the top-down order within each column. The radio names are the keys passed
  // to the tooltip and binding calls below, so a renamed radio must change in both places.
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
    // Each group is vertical, and Group tints it only when the colour is valid.
    QGroupBox* g = Radios(jouken, c.caption, c.radios, true, c.tint);
    // The note goes into the group's own layout, below the last radio.
    if (c.note) g->layout()->addWidget(Label(g, c.note));
    (c.rightColumn ? right : left)->addWidget(g);
  }
  // The stretches keep both columns' groups at the top.
  left->addStretch(1);
  right->addStretch(1);
  d.R("Rrmode0")->setToolTip(U("全ての劣化部位の内部を確認・修繕した場合"));
  d.R("Rrmode1")->setToolTip(U("劣化部位の内部確認・補修を行わない場合"));
  d.R("Rtoflag0")->setToolTip(U("2012年改訂版・Kestria版での取り扱い"));
  d.R("Rtoflag1")->setToolTip(U("2004年改訂版での取り扱い"));
  // The radio is disabled but still bound. A stored 2 still checks it at load, and an untouched
  // group keeps 2 on OK.
  d.R("Rnmode2")->setEnabled(false);

  // Binds a two-radio group with Code::Each. A value other than 0 or 1 shows neither radio and
  // stays as stored unless the user picks one.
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
    // A value of 5 checks Rhmode1 and Rhmode11. A value of 2 checks Rhmode0 and Rhmode10, because
    // bit 1 is not shown.
    show(v % 2, "Rhmode0", "Rhmode1");
    show((v / 4) % 2, "Rhmode10", "Rhmode11");
  });
  d.store_.push_back([this] {
    int& v = d.doc_.settings.HenshinOptions;
    // Nothing is rewritten while all four radios are untouched, so bits 1 and 3, which
    // ComposeHenshinOptions drops, survive such an OK.
    if (d.Untouched(d.R("Rhmode0")) && d.Untouched(d.R("Rhmode1")) &&
        d.Untouched(d.R("Rhmode10")) && d.Untouched(d.R("Rhmode11")))
      return;
    // A group with neither radio checked gives 0 for its bit.
    v = vk::ComposeHenshinOptions(d.R("Rhmode1")->isChecked() ? 1 : 0, d.R("Rhmode11")->isChecked(),
                                  v);
  });
  two("Rgeya0", "Rgeya1", [](Document& x) -> int32_t& { return x.settings.GeyaMode; });
  two("Ryuukaikou0", "Ryuukaikou1",
      [](Document& x) -> int32_t& { return x.settings.YuukaikouMode; });
  two("Rteigen2kn0", "Rteigen2kn1",
      [](Document& x) -> int32_t& { return x.settings.Teigen2knMode; });
  two("Rmuyuna0", "Rmuyuna1", [](Document& x) -> int32_t& { return x.settings.MukaikouMode; });
  // Three values, 0 to 2, each on its own radio.
  BindRadios(
      {"Rhouhou2hashira0", "Rhouhou2hashira1", "Rhouhou2hashira2"},
      [](Document& x) -> int32_t& { return x.settings.Houhou2HashiraMode; }, Code::Each);
  return page;
}
