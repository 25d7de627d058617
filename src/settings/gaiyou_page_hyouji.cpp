// The overview dialog's tab 「壁量計算・画面表示」: the floor areas for the
// required wall quantities, and the display switches (heavy-snow display,
// grid-line names, what the wall input shows).

#include "settings/gaiyou_controls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "model/document.h"
#include "platform/number_text.h"
#include "platform/typed_number.h"

using namespace gaiyou;

// One plan's tab. Row 0 holds the headings, row 1 the region names and rows 2 to 4 the storeys.
// Column 1 is the floor area, columns 2 to 5 are regions a, b, 1 and 2, and column 6 is the unit.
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
    // The tail is the plan, then the storey: plan 1, storey 2 gives "12", so "Eyukamen12", and for
    // region b "Eyukamenb12".
    const std::string tail = std::to_string(p) + std::to_string(s + 1);
    // Kept in d.yukamen_ so the closures at the end of Page5 reach every area edit by index. A max
    // length of 0 sets no limit.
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
  // Each tab holds one plan's grid from FloorAreaPlan, in kPlanTabs order: 現況, 改修案１, 改修案２.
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
    // A pointer to the ViewState member lets one loop bind every switch.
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
    // Fills down columns of four: i = 4, the fifth switch, goes to row 0 of column 1.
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
    // The box shows any non-zero flag as checked, but FillYukamenEdits gets true only for a flag
    // of exactly 1.
    d.FillYukamenEdits(d.doc_.settings.ManualYukamenFlag == 1);
  });
  d.store_.push_back([this, manual] {
    vk::Settings& s = d.doc_.settings;
    // Records whether the manual box kept its loaded state. When it changed, every area edit is
    // stored, not only the touched ones.
    const bool sameBox = d.Untouched(manual);
    if (!sameBox) s.ManualYukamenFlag = manual->isChecked() ? 1 : 0;
    // An area shown and left alone stays as stored; one the box's change
    // refilled, or that only its ticking adopts, takes the area it was
    // shown with, unrounded; a typed one its number (checked before).
    auto store = [&](QLineEdit* e, double& v) {
      if (sameBox && d.Untouched(e)) return;
      // d.filled_ maps an edit to the text it was filled with and the exact value behind it. An
      // unchanged text takes that value, so rounding in the shown text never reaches the setting.
      auto it = d.filled_.find(e);
      if (it != d.filled_.end() && it->second.first == e->text())
        v = it->second.second;
      else
        v = vk::platform::ReadTyped(e->text()).value;
    };
    for (int p = 0; p < 3; ++p)
      for (int st = 0; st < 3; ++st) {
        store(d.yukamen_[p][st], s.YukamenManual[p][st]);
        for (int r = 0; r < 4; ++r)
          store(d.yukamenRegion_[r][p][st], s.YukamenRegionManual[r][p][st]);
      }
  });
  // Before anything is stored: every area OK would take from its text is a
  // number.
  d.check_.push_back([this, manual] {
    const bool sameBox = d.Untouched(manual);
    // Accepts exactly the edits that store would not read with ReadTyped, so the check closure and
    // the store closure must keep the same tests.
    auto reads = [&](QLineEdit* e, const std::string& field) {
      if (sameBox && d.Untouched(e)) return true;
      auto it = d.filled_.find(e);
      if (it != d.filled_.end() && it->second.first == e->text()) return true;
      if (vk::platform::ReadTyped(e->text()).kind != vk::TypedKind::NotANumber) return true;
      d.RefuseTyped(field, e);
      return false;
    };
    static const char* const kStoreys[3] = {"１階", "２階", "３階"};
    static const char* const kRegions[4] = {"領域ａ", "領域ｂ", "領域１", "領域２"};
    for (int p = 0; p < 3; ++p)
      for (int st = 0; st < 3; ++st) {
        // Names the field as the user sees it, for example 必要耐力算出用床面積（改修案１ ２階 領域ａ）.
        const std::string at = std::string("必要耐力算出用床面積（") + kPlanTabs[p] + " " + kStoreys[st];
        // The first unreadable area ends the check, so only one field is refused per OK.
        if (!reads(d.yukamen_[p][st], at + "）")) return false;
        for (int r = 0; r < 4; ++r)
          if (!reads(d.yukamenRegion_[r][p][st], at + " " + kRegions[r] + "）")) return false;
      }
    return true;
  });
  BindRadios(
      {"Rseki0", "Rseki1"}, [](Document& x) -> int32_t& { return x.view.SnowCase; }, Code::Each);
  // BindRadios pushes its load closure and then its store closure. This pop removes the store just
  // added and keeps the load.
  d.store_.pop_back();  // OK derives the snow case from the load as well
  d.load_.push_back([this] {
    // Bit 0 picks the X names and the rest picks the Y names. A value of 3 checks X1～ and Y1～, and
    // 2 checks X0～ and Y1～. A value of 4 checks neither Y radio, because 4 / 2 is 2.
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
    // Once any radio is touched, both bits are rewritten. A group with neither radio checked gives
    // 0.
    d.doc_.settings.ToorishinnNameBase =
        (d.R("Rshinmeix1")->isChecked() ? 1 : 0) + (d.R("Rshinmeiy1")->isChecked() ? 2 : 0);
  });
  // Tri leaves a box as it is for flags other than 0 and 1, and store writes only a touched box.
  for (auto [box, flag] : bound)
    BindCheck(
        box, [flag](Document& x) -> int32_t& { return x.view.*flag; }, CheckCode::Tri);
  return page;
}
