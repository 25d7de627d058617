// The overview dialog's tab 「建物概要・階数・重さ・面積」, one sub-page per plan
// (現況, 改修案１, 改修案２): storeys, weight class, attic storage, areas,
// storey heights, part weights and the loads of parts, use and garages.

#include "settings/gaiyou_controls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <span>
#include <string>

#include "model/document.h"

using namespace gaiyou;

// Builds the building-outline tab. Page1 lays out the use, garage and basement choices, a tab
// widget holding one PlanPage for each of the three plans, some notes, and the PartLoads group of
// unit loads. PlanPage(p) builds the storey, weight-class, attic-storage, area, storey-height and
// weight-table controls for plan p, puts p into each control name so the three sub-pages do not
// collide, and binds them to index p of the d.doc_.model arrays. It also collects the widgets of
// the second- and third-storey rows for plan p into d.storeyRows_[p]. PartLoads binds an edit for
// each part and weight to d.doc_.settings.UnitLoadTable, with messages that name the part and
// weight.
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
  // 有 (index 1) is shown before 無, but the binding below lists Rkoyaura 0 and then 1.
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
  // The captions as a message names them.
  const char* fields[5] = {"建築面積", "１階床面積", "２階床面積", "３階床面積", "延べ床面積"};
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
    // The second- and third-floor area rows go into d.storeyRows_[p][0] and [1]; the storey-height
    // loop adds its upper rows to the same slots, so each slot holds all rows of one storey.
    if (part == 2 || part == 3)
      for (QWidget* w :
           {static_cast<QWidget*>(l), static_cast<QWidget*>(e), static_cast<QWidget*>(u)})
        d.storeyRows_[p][part - 2].push_back(w);
    // The area array is indexed [part][p] while Kaidaka below is [p][s]; the message names the
    // plan and the field, for example the plan 0 tab name followed by の建築面積.
    BindNumber(
        e, [part, p](Document& x) -> double& { return x.model.PlanMenseki[part][p]; }, "%6.3f",
        std::string(kPlanTabs[p]) + "の" + fields[part]);
  }
  grid->addWidget(menseki, 1, 0, 1, 2);

  QGroupBox* kaidaka = Group(page, "階高", {}, kJuuryou);
  auto* kg = new QGridLayout(kaidaka);
  kg->setContentsMargins(6, 2, 6, 4);
  kg->setVerticalSpacing(1);
  const char* heights[3] = {"１階階高", "２階階高", "３階階高"};
  for (int s = 0; s < 3; ++s) {
    QLabel* l = Label(kaidaka, heights[s]);
    // Height edit names join the plan and storey numbers, so p = 1 and s = 0 give Etakasa11.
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
        e, [p, s](Document& x) -> double& { return x.model.Kaidaka[p][s]; }, "%6.3f",
        std::string(kPlanTabs[p]) + "の" + heights[s]);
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
    // Each column's three radios get their own QButtonGroup owned by the dialog, which makes only
    // those three exclusive with each other.
    auto* bg = new QButtonGroup(&d);
    std::vector<std::string> rnames;
    for (int v = 0; v < 3; ++v) {
      // Names join plan, column and weight digits, so p = 2, c = 4, v = 1 gives Rjuuryou241, the
      // 重い radio under 積載荷重 for plan 2.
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
      // Edit names join Ew with the part and weight codes, so 屋根 (r) with 重い (w) gives Ewrw.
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
      // Each edit binds UnitLoadTable[part][w] with whole-number formatting, and its message reads
      // like 各部位の荷重（屋根・重い）.
      BindNumber(
          e, [part, w](Document& x) -> double& { return x.settings.UnitLoadTable[part][w]; },
          "%4.0f", std::string("各部位の荷重（") + parts[part] + "・" + weights[w] + "）");
    }
    // All six part groups sit on row 0, one column each, so the note labels below span pairs of
    // those columns.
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
  // あり (Rchika1) is shown first, but the binding below lists Rchika0 and then Rchika1.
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
  // PlanPage runs once for each of plans 0, 1 and 2, and each tab is titled from kPlanTabs[p],
  // which the plan pages also use in their messages.
  for (int p = 0; p < 3; ++p) plans->addTab(PlanPage(p), U(kPlanTabs[p]));
  middle->addWidget(plans, 1);
  auto* notes = new QVBoxLayout;
  QLabel* copyNote = Label(
      page, "現状のデータを改修案にコピーする場合は、\n診断対象のデータコピーを行って下さい。");
  notes->addWidget(copyNote);
  notes->addWidget(Label(page, "旧データ読み込みの場合は階高に注意！"));
  // The yellow frame marks the attic-storage note with the same tint as the attic-storage group on
  // each plan page.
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
