/*
 * A dialog with one tab per plan shows, for each storey, the floor areas used for required
 * strength, the required and existing wall quantities, the sufficiency ratios and the wall-ratio
 * ratios, and lets the areas be typed by hand. The constructor builds the tabs through
 * BuildPlanTab, which keeps its controls in arrays indexed [part][plan][storey], where part 0 is
 * the whole storey and parts 1..4 are the regions. On each non-spontaneous show, FillAreas and
 * Refresh fill the controls, and the shown check state and area texts are remembered. OKBtnClick
 * checks, then stores only the entries that differ from what was shown.
 */
#include "settings/kaberyou.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <optional>
#include <string>

#include "model/document.h"
#include "platform/number_text.h"
#include "platform/tab_stops.h"
#include "platform/typed_number.h"
#include "settings/table_widgets.h"

namespace vk {

namespace {

using table_widgets::Q;

constexpr const char* kPlanTabs[PlanCount] = {"現況", "改修案１", "改修案２"};
constexpr const char* kStoreys[StoreyCount] = {"１階", "２階", "３階"};
// The names of parts 1..4, indexed by part minus 1.
constexpr const char* kRegionNames[4] = {"領域ａ", "領域ｂ", "領域１", "領域２"};
// Region letters in the control names; the whole storey has none.
constexpr const char* kRegionStem[TkaberyouDlg::kParts] = {"", "a", "b", "1", "2"};

// The plan stays 0-based and the storey becomes 1-based: Name("Eyukamen", "a", 1, 0) gives
// "Eyukamena11".
QString Name(const char* stem, const char* region, int p, int s) {
  return QStringLiteral("%1%2%3%4")
      .arg(QLatin1String(stem))
      .arg(QLatin1String(region))
      .arg(p)
      .arg(s + 1);
}

// A manual area as the user knows it: 「必要耐力算出用床面積（改修案１ ２階 領域ａ）」.
std::string ManualAreaField(int p, int s, int k) {
  std::string field = std::string("必要耐力算出用床面積（") + kPlanTabs[p] + " " + kStoreys[s];
  // Part 0 is the whole storey and adds no region name.
  if (k > 0) field += std::string(" ") + kRegionNames[k - 1];
  return field + "）";
}

QString Value(double v) { return platform::EditNumberText("%6.3f", v); }

QLabel* Text(const char* s, QWidget* parent, const char* style = nullptr) {
  return table_widgets::Note(s, parent, style);
}

// The fixed width of every area entry and value cell.
constexpr int kCellWidth = 64;

}  // namespace

TkaberyouDlg::TkaberyouDlg(Document& doc, UserInterface& ui, QWidget* parent)
    : QDialog(parent), doc_(doc), ui_(ui) {
  setObjectName(QStringLiteral("kaberyouDlg"));
  setWindowTitle(QStringLiteral("壁量計算"));
  auto* col = new QVBoxLayout(this);
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  // Tab index p matches plan index p, and BuildPlanTab's unparented widget is reparented by
  // addTab.
  for (int p = 0; p < PlanCount; ++p)
    PageControl1->addTab(BuildPlanTab(p), QString::fromUtf8(kPlanTabs[p]));
  col->addWidget(PageControl1);

  Cyukamenshuusei = new QCheckBox(QStringLiteral("必要耐力算出用床面積を手動で入力する。"), this);
  Cyukamenshuusei->setObjectName(QStringLiteral("Cyukamenshuusei"));
  col->addWidget(Cyukamenshuusei);
  col->addWidget(Text("オーバーハングや小屋裏収納等がある場合は修正して手動で入れて下さい。", this,
                      "color: blue;"));
  col->addWidget(Text("(４分割領域面積は修正に追随しませんのでこちらも手動で修正して下さい。)",
                      this, "color: purple;"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  OKBtn = table_widgets::Button("OKBtn", "OK", this, true);
  CancelBtn = table_widgets::Button("CancelBtn", "キャンセル", this);
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  col->addLayout(buttons);

  // toggled also fires when showEvent calls setChecked and the state changes, so
  // CyukamenshuuseiClick can run before FillAreas there.
  connect(Cyukamenshuusei, &QCheckBox::toggled, this, &TkaberyouDlg::CyukamenshuuseiClick);
  connect(OKBtn, &QPushButton::clicked, this, &TkaberyouDlg::OKBtnClick);
  // Cancel stores nothing.
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  // The size is fixed from the hint only after every tab and row exists, so it covers the largest
  // layout.
  setFixedSize(sizeHint());
  // The tables are filled from the first storey, which stands lowest: Tab
  // goes as they read, from the top.
  platform::OrderTabsAsLaidOut(*this);
}

QWidget* TkaberyouDlg::BuildPlanTab(int p) {
  auto* tab = new QWidget;
  auto* col = new QVBoxLayout(tab);

  // Columns of a group: the storey, a caption, then each value and its unit.
  auto header = [](QGridLayout* g, QWidget* parent, int column, const char* text) {
    g->addWidget(Text(text, parent), 0, column, 1, 2, Qt::AlignCenter);
  };
  // Third storey on top.
  auto rowOf = [](int s, int rowsPerStorey) { return 1 + (StoreyCount - 1 - s) * rowsPerStorey; };

  // 1. Floor areas.
  auto* areas = new QGroupBox(QStringLiteral("必要耐力算出用床面積"), tab);
  auto* ga = new QGridLayout(areas);
  ga->setVerticalSpacing(3);
  header(ga, areas, 1, "床面積");
  // The caption spans eight columns: a value and a unit column for each of the four regions.
  ga->addWidget(Text("４分割領域面積", areas), 0, 3, 1, 8, Qt::AlignCenter);
  for (int k = 0; k < 4; ++k)
    ga->addWidget(Text(kRegionNames[k], areas), 1, 3 + 2 * k, 1, 2, Qt::AlignCenter);
  for (int s = 0; s < StoreyCount; ++s) {
    // One extra row is added because row 1 holds the region captions, so the third storey lands on
    // row 2 and the first on row 4.
    const int row = rowOf(s, 1) + 1;
    ga->addWidget(Text(kStoreys[s], areas), row, 0);
    // Part k goes in column 1+2k with its unit in 2+2k, so part 0 uses columns 1..2 and part 4
    // uses 9..10.
    for (int k = 0; k < kParts; ++k) {
      auto* e = new QLineEdit(areas);
      e->setObjectName(Name("Eyukamen", kRegionStem[k], p, s));
      e->setFixedWidth(kCellWidth);
      e->setAlignment(Qt::AlignRight);
      Eyukamen[k][p][s] = e;
      ga->addWidget(e, row, 1 + 2 * k);
      ga->addWidget(Text("㎡", areas), row, 2 + 2 * k);
    }
  }
  col->addWidget(areas);

  // 2. Required wall quantity.
  auto* need = new QGroupBox(QStringLiteral("必要壁量"), tab);
  auto* gn = new QGridLayout(need);
  gn->setVerticalSpacing(3);
  header(gn, need, 1, "必要壁量");
  for (int k = 0; k < 4; ++k) header(gn, need, 3 + 2 * k, kRegionNames[k]);
  for (int s = 0; s < StoreyCount; ++s) {
    const int row = rowOf(s, 1);
    gn->addWidget(Text(kStoreys[s], need), row, 0);
    for (int k = 0; k < kParts; ++k) {
      Lhitsuyou[k][p][s] =
          table_widgets::ValueCell(Name("Lhitsuyou", kRegionStem[k], p, s), kCellWidth, need);
      gn->addWidget(Lhitsuyou[k][p][s], row, 1 + 2 * k);
      gn->addWidget(Text("ｍ", need), row, 2 + 2 * k);
    }
  }
  col->addWidget(need);

  // 3. Existing wall quantity, the sufficiency ratio under each value and
  // the wall-ratio ratio between the regions of a pair.
  auto* have = new QGroupBox(QStringLiteral("存在壁量"), tab);
  auto* gh = new QGridLayout(have);
  gh->setVerticalSpacing(3);
  // Value columns: X, Y, ａ, (ａ:ｂ), ｂ, １, (１:２), ２.
  const int cx = 2, cy = 4, ca = 6, cab = 8, cb = 9, c1 = 11, c12 = 13, c2 = 14;
  header(gh, have, cx, "Ｘ方向");
  header(gh, have, cy, "Ｙ方向");
  header(gh, have, ca, kRegionNames[0]);
  gh->addWidget(Text("(壁率比)", have), 0, cab, Qt::AlignCenter);
  header(gh, have, cb, kRegionNames[1]);
  header(gh, have, c1, kRegionNames[2]);
  gh->addWidget(Text("(壁率比)", have), 0, c12, Qt::AlignCenter);
  header(gh, have, c2, kRegionNames[3]);
  const int regionColumn[4] = {ca, cb, c1, c2};
  for (int s = 0; s < StoreyCount; ++s) {
    const int row = rowOf(s, 2);
    // The storey caption spans both the quantity row and the sufficiency row.
    gh->addWidget(Text(kStoreys[s], have), row, 0, 2, 1);
    gh->addWidget(Text("存在壁量", have), row, 1);
    gh->addWidget(Text("充足率", have), row + 1, 1);
    auto cell = [&](const QString& name, int r, int c, const char* unit) {
      QLabel* l = table_widgets::ValueCell(name, kCellWidth, have);
      gh->addWidget(l, r, c);
      if (unit) gh->addWidget(Text(unit, have), r, c + 1);
      return l;
    };
    Lsonzaix[p][s] = cell(Name("Lsonzaix", "", p, s), row, cx, "ｍ");
    Lsonzaiy[p][s] = cell(Name("Lsonzaiy", "", p, s), row, cy, "ｍ");
    Ljusokux[p][s] = cell(Name("Ljusokux", "", p, s), row + 1, cx, nullptr);
    Ljusokuy[p][s] = cell(Name("Ljusokuy", "", p, s), row + 1, cy, nullptr);
    for (int k = 0; k < 4; ++k) {
      // The region stems start at index 1, after the empty whole-storey stem.
      Lsonzai[k][p][s] =
          cell(Name("Lsonzai", kRegionStem[1 + k], p, s), row, regionColumn[k], "ｍ");
      Ljusoku[k][p][s] =
          cell(Name("Ljusoku", kRegionStem[1 + k], p, s), row + 1, regionColumn[k], nullptr);
    }
    // Ratio cells sit only on the quantity row, between the two regions they compare.
    Lkaberitsuab[p][s] = cell(Name("Lkaberitsuab", "", p, s), row, cab, nullptr);
    Lkaberitsu12[p][s] = cell(Name("Lkaberitsu12", "", p, s), row, c12, nullptr);
  }
  col->addWidget(have);
  return tab;
}

void TkaberyouDlg::showEvent(QShowEvent* e) {
  // Spontaneous shows, such as a restore by the window system, leave typed text as it is and do
  // not reload it.
  if (!e->spontaneous()) {
    const bool manual = doc_.settings.ManualYukamenFlag != 0;
    Cyukamenshuusei->setChecked(manual);
    FillAreas(manual);
    Refresh();
    // This snapshot is the baseline Stores compares against at OK.
    shownManual_ = manual;
    for (int k = 0; k < kParts; ++k)
      for (int p = 0; p < PlanCount; ++p)
        for (int s = 0; s < StoreyCount; ++s) shownText_[k][p][s] = Eyukamen[k][p][s]->text();
  }
  QDialog::showEvent(e);
}

void TkaberyouDlg::FillAreas(bool manual) {
  const Settings& st = doc_.settings;
  const Results& r = doc_.results;
  for (int p = 0; p < PlanCount; ++p)
    for (int s = 0; s < StoreyCount; ++s)
      for (int k = 0; k < kParts; ++k) {
        double v;
        // Manual mode reads the stored settings, and otherwise the computed results.
        if (k == 0)
          v = manual ? st.YukamenManual[p][s] : r.YukamenAuto[p][s];
        else
          v = manual ? st.YukamenRegionManual[k - 1][p][s] : r.YukamenRegionAuto[k - 1][p][s];
        filledText_[k][p][s] = Value(v);
        // The exact value is kept beside its formatted text, so OK can store it unrounded when the
        // text is left untouched.
        filledValue_[k][p][s] = v;
        Eyukamen[k][p][s]->setText(filledText_[k][p][s]);
      }
}

void TkaberyouDlg::Refresh() {
  const Results& r = doc_.results;
  for (int p = 0; p < PlanCount; ++p)
    for (int s = 0; s < StoreyCount; ++s) {
      for (int k = 0; k < kParts; ++k)
        Lhitsuyou[k][p][s]->setText(Value(r.HitsuyouKaberyou[k][p][s]));
      Lsonzaix[p][s]->setText(Value(r.SonzaiKaberyouX[p][s][0]));
      Lsonzaiy[p][s]->setText(Value(r.SonzaiKaberyouY[p][s][0]));
      Ljusokux[p][s]->setText(Value(r.JusokuX[p][s]));
      Ljusokuy[p][s]->setText(Value(r.JusokuY[p][s]));
      for (int k = 0; k < 4; ++k) {
        Lsonzai[k][p][s]->setText(Value(r.SonzaiKaberyouRegion[k][p][s]));
        Ljusoku[k][p][s]->setText(Value(r.JusokuRegion[k][p][s]));
      }
      // KaberitsuHi[0] is placed in the ａ:ｂ column and KaberitsuHi[1] in the １:２ column.
      Lkaberitsuab[p][s]->setText(Value(r.KaberitsuHi[0][p][s]));
      Lkaberitsu12[p][s]->setText(Value(r.KaberitsuHi[1][p][s]));
    }
}

void TkaberyouDlg::CyukamenshuuseiClick(bool checked) {
  // Clearing the box drops what was typed; ticking it keeps the areas shown
  // as the start of a manual entry.
  if (!checked) FillAreas(false);
  // Invalidate is an optional callback and is skipped when empty.
  if (Invalidate) Invalidate();
}

bool TkaberyouDlg::Stores(int k, int p, int s) const {
  // When the box differs from its state at show time, every entry counts as stored; otherwise only
  // entries whose text was edited count.
  return Cyukamenshuusei->isChecked() != shownManual_ ||
         Eyukamen[k][p][s]->text() != shownText_[k][p][s];
}

void TkaberyouDlg::OKBtnClick() {
  // Every area OK would store is a number, or none is stored: the first
  // that is not comes to the front and is named, the dialog stays open.
  for (int p = 0; p < PlanCount; ++p)
    for (int s = 0; s < StoreyCount; ++s)
      for (int k = 0; k < kParts; ++k) {
        QLineEdit* e = Eyukamen[k][p][s];
        // An entry passes if it is not stored, still shows its filled text, or parses as a number.
        if (!Stores(k, p, s) || e->text() == filledText_[k][p][s] ||
            table_widgets::TypedValue(e))
          continue;
        platform::RefuseTypedText(ui_, ManualAreaField(p, s, k), e, PageControl1);
        // Nothing has been written yet, so a refused entry leaves all the settings as they were.
        return;
      }
  Settings& st = doc_.settings;
  auto store = [&](int k, int p, int s, double& v) {
    if (!Stores(k, p, s)) return;
    // Untouched text stores the exact filled value instead of re-parsing the displayed digits. So
    // unticking the box after a manual show writes the computed areas FillAreas(false) placed into
    // the manual fields.
    if (Eyukamen[k][p][s]->text() == filledText_[k][p][s])
      v = filledValue_[k][p][s];
    else if (const std::optional<double> typed = table_widgets::TypedValue(Eyukamen[k][p][s]))
      v = *typed;
  };
  for (int p = 0; p < PlanCount; ++p)
    for (int s = 0; s < StoreyCount; ++s) {
      store(0, p, s, st.YukamenManual[p][s]);
      for (int k = 0; k < 4; ++k) store(1 + k, p, s, st.YukamenRegionManual[k][p][s]);
    }
  // The flag follows the box, as it is at OK, for the next show.
  st.ManualYukamenFlag = Cyukamenshuusei->isChecked() ? 1 : 0;
  // Invalidate runs after all the areas and the flag are stored, and before the dialog closes.
  if (Invalidate) Invalidate();
  accept();
}

}  // namespace vk
