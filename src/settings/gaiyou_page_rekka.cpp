// The overview dialog's tab 「劣化」: the deterioration survey of roof, gutters,
// outer walls, exposed frame, balcony, inner walls, bathroom and floors.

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

// Builds the deterioration-survey tab as two columns of green groups, using three local helpers.
// noteRow puts a caption and a text edit, plus an optional trailing label, on a grid row; rekkaRow
// puts an exclusive 無/有/改 radio triple named base+"0" to base+"2" on a row; greenGroup makes a
// tinted group with its grid. Widget names follow a base-plus-suffix scheme that the binding
// section rebuilds, so a base name must change in both places together. Text edits bind through
// member pointers to 80-element char16_t arrays in RekkaText, and radios and checkboxes bind to
// int fields of RekkaInput. The exposed-frame and balcony choices use hand-written load and store
// steps that also call d.OnRoshutsu and d.OnBalcony.
QWidget* TgaiyouDlg::Build::Page3() {
  auto* page = new QWidget;
  auto [left, right] = TwoColumns(page);

  // A green group with a finish text, the 無/有/改 radios and notes.
  auto noteRow = [this](QGridLayout* g, int row, QWidget* parent, const char* caption,
                        const std::string& name, int maxLen, int chars,
                        const char* after = nullptr) {
    g->addWidget(Label(parent, caption), row, 0);
    g->addWidget(Edit(parent, name, maxLen, chars), row, 1);
    // after is optional; when it is null, column 2 stays empty on that row.
    if (after) g->addWidget(Label(parent, after), row, 2);
  };
  auto rekkaRow = [this](QGridLayout* g, int row, QWidget* parent, const std::string& base,
                         const char* ari) {
    g->addWidget(Label(parent, "劣化"), row, 0);
    auto* line = new QHBoxLayout;
    QRadioButton* r0 = Radio(parent, base + "0", "無");
    // Only the middle radio's text varies between sections, so each caller passes it as ari, for
    // example the long 内壁 description.
    QRadioButton* r1 = Radio(parent, base + "1", ari);
    QRadioButton* r2 = Radio(parent, base + "2", "改");
    Exclusive({r0, r1, r2});
    line->addWidget(r0);
    line->addWidget(r1);
    line->addWidget(r2);
    line->addStretch(1);
    // The radio line spans columns 1 and 2, so it lines up with the edits and trailing labels of
    // the noteRow rows.
    g->addLayout(line, row, 1, 1, 2);
  };
  auto greenGroup = [this](QWidget* parent, const char* caption) {
    QGroupBox* g = Group(parent, caption, {}, kGreen);
    auto* grid = new QGridLayout(g);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setVerticalSpacing(1);
    // The group and its grid are returned together so that callers can add rows to the grid and
    // then the group to a column.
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
      // The fourth radio, suffix x, marks that the gutter does not exist and is part of the same
      // exclusive set as 無/有/改.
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
    // Two radios say whether any frame is exposed, and three item radios in the sub-group grade
    // it; the load and store steps fold all five into the single Roshutsu value.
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
    // The binding at the end lists these as Eyokutai0, Eyokutai1, Eyokutaix; the order here is
    // only the screen order, with 浴室が無い first.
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
    // The two checkboxes are separate from the 無/有/改 radios and are bound to their own fields,
    // YokuTile and YokuOther.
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
    // input returns a fresh getter for the given field, which BindRadios and BindCheck take in the
    // same form as the other pages' lambdas.
    return [item](Document& x) -> int32_t& { return x.settings.RekkaInput.*item; };
  };
  auto rekka3 = [this, input](const std::string& base, Item item) {
    // rekka3 rebuilds the three names that rekkaRow or Radios created from the same base, so the
    // bases passed here must match the ones used in the layout.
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
      // The item radios are enabled directly here instead of through OnRoshutsu, and the 有り radio
      // is checked before them.
      for (const char* n : {"Eroshutsu10", "Eroshutsu11", "Eroshutsu12"}) d.R(n)->setEnabled(true);
      // Values 1 and 2 pick the 無 and 有 item radios, and any other nonzero value picks 改; for
      // example, Roshutsu 2 checks Eroshutsu11.
      Check(d.R(v == 1 ? "Eroshutsu10" : v == 2 ? "Eroshutsu11" : "Eroshutsu12"));
    }
  });
  d.store_.push_back([this] {
    int& v = d.doc_.settings.RekkaInput.Roshutsu;
    // If none of the five radios is reported touched, Roshutsu keeps its stored value.
    if (d.Untouched(d.R("Eroshutsu0")) && d.Untouched(d.R("Eroshutsu1")) &&
        d.Untouched(d.R("Eroshutsu10")) && d.Untouched(d.R("Eroshutsu11")) &&
        d.Untouched(d.R("Eroshutsu12")))
      return;
    // When 有り is checked but no item radio is, none of the branches match, and the stored value is
    // left as it was.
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
    // Any nonzero stored Balcony counts as having a balcony and enables the balcony items through
    // OnBalcony(true).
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
    // If neither radio is checked, the store leaves Balcony unchanged.
    if (d.R("Ebaruko0")->isChecked())
      d.doc_.settings.RekkaInput.Balcony = 0;
    else if (d.R("Ebaruko1")->isChecked())
      d.doc_.settings.RekkaInput.Balcony = 1;
  });
  // The 79 limit matches the Ebalzai edit, which leaves room in the 80-element array, as the
  // comment at that edit says.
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
