// Tab through the overview dialog as a keyboard user does: on every page
// each stop is a control on the screen that can be used, the stops follow
// the reading order, and a radio group is entered at its checked radio,
// so Space there changes no choice. Where the checked radio is disabled
// the group is entered at its first radio that can be used.
#include <QApplication>
#include <QButtonGroup>
#include <QImage>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "settings/gaiyou_fixture.h"
#include "support/qt/tab_round.h"

namespace vk::test {
namespace {

// 基本事項 in reading order, the left column before the right one: a
// control by its name, a radio group by all its radios.
const std::vector<std::vector<const char*>> kKihon = {
    {"Rmodeb0", "Rmodeb2", "Rmodeb4"},
    {"Rmode_shindan00", "Rmode_shindan01", "Rmode_shindan02", "Rmode_shindan03", "Rmode_shindan1",
     "Rmode_shindan2", "Rmode_shindan3"},
    {"Rhitsuyou0", "Rhitsuyou1", "Rhitsuyou2", "Rhitsuyou3"},
    {"Rbalance0", "Rbalance1"},
    {"Rhouhou1", "Rhouhou2"},
    {"Ryuukaikou", "Rmukaikou"},
    {"Rkonkouzou0", "Rkonkouzou1", "Rkonkouzou2"},
    {"Csekiset"},
    {"CchiikiZ"},
    {"Rshinrekka0", "Rshinrekka1", "Rshinrekka2", "Rshinrekka3"},
    {"Eshoname"},
    {"Cteifuka"},
    {"Eshozachiban"},
    {"Ekouyearn0"},
    {"Ekouyear0"},
    {"Ekoumon0"},
    {"Chijuutaku"},
    {"Ehijuutakuyouto"},
    {"Esekname1"},
};

struct TabCase {
  const char* name;
  // At start-up the dialog is left only with OK: キャンセル is disabled.
  TgaiyouDlg::Showing showing;
  int revision, method, hitsuyou, balance, kouhou;
  // The first stops of 基本事項, by hand from the codings and the enabling
  // rules: revision, method, required strength, balance.
  std::vector<const char*> kihonStart;
};

using Showing = TgaiyouDlg::Showing;

const TabCase kCases[] = {
    // The user's house at start-up: 2025, 一般診断法, 必要耐力表.
    {"Ippan2025", Showing::Startup, 1, 2, 2, 0, 0,
     {"Rmodeb2", "Rmode_shindan2", "Rhitsuyou2", "Rbalance0"}},
    // 2012, 一般診断法, 簡易耐力表 and ４分割法, 方法２.
    {"Ippan2012", Showing::Free, 0, 2, 3, 1, 1,
     {"Rmodeb0", "Rmode_shindan2", "Rhitsuyou3", "Rbalance1"}},
    // 精密診断法１ with 建築基準法: the part loads are shown on the next page.
    {"Seimitsu2012", Showing::Free, 0, 1, 0, 0, 0,
     {"Rmodeb0", "Rmode_shindan1", "Rhitsuyou0", "Rbalance0"}},
    {"Seimitsu2025", Showing::AfterLoad, 1, 1, 1, 0, 1,
     {"Rmodeb2", "Rmode_shindan1", "Rhitsuyou1", "Rbalance0"}},
    // 新耐震木造住宅検証法 showing stored choices it does not offer: 必要耐力表
    // and 偏心率法 checked but disabled, so the groups are entered at
    // their only enabled radios, 簡易耐力表 and ４分割法.
    {"Kenshou", Showing::Free, 0, 3, 2, 0, 0,
     {"Rmodeb0", "Rmode_shindan3", "Rhitsuyou3", "Rbalance1"}},
};

class GaiyouTab : public GaiyouTest, public ::testing::WithParamInterface<TabCase> {
 protected:
  void SetUp() override {
    const TabCase& c = GetParam();
    Settings& s = doc->settings;
    s.Kaiteiban = c.revision;
    s.ShindanHou = c.method;
    s.HitsuyouHouhou = c.hitsuyou;
    s.BalanceMode = c.balance;
    s.Kouhou = c.kouhou;
    // Three storeys in 現況 and one in 改修案１: the storey rows of both.
    doc->model.TopStorey[0] = 2;
    doc->model.TopStorey[1] = 0;
    Open(c.showing);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Dlg()));
    Dlg().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Dlg()));
  }

  // The radio a group should be entered at: its checked radio, or where
  // that cannot be used its first radio that can; none when no radio can.
  static QRadioButton* Entry(const std::vector<QRadioButton*>& group) {
    auto usable = [](QRadioButton* r) { return r->isVisible() && r->isEnabled(); };
    for (QRadioButton* r : group)
      if (r->isChecked() && usable(r)) return r;
    for (QRadioButton* r : group)
      if (usable(r)) return r;
    return nullptr;
  }

  // The radio groups of the dialog: the radios of one button group, or the
  // auto-exclusive radios of one parent.
  std::vector<std::vector<QRadioButton*>> Groups() {
    std::map<const QObject*, std::vector<QRadioButton*>> byKey;
    for (QRadioButton* r : Dlg().findChildren<QRadioButton*>())
      byKey[r->group() ? static_cast<const QObject*>(r->group()) : r->parentWidget()].push_back(r);
    std::vector<std::vector<QRadioButton*>> groups;
    for (auto& [key, radios] : byKey) groups.push_back(radios);
    return groups;
  }

  std::map<std::string, bool> Checks() {
    std::map<std::string, bool> checks;
    for (QRadioButton* r : Dlg().findChildren<QRadioButton*>())
      checks[r->objectName().toStdString()] = r->isChecked();
    return checks;
  }

  // The stops Tab (or Shift+Tab) reaches from `start` round to it again.
  // With `space`, the user also presses Space on every radio Tab reaches
  // in a group whose choice can be made.
  // With `looks`, how each stop looks as Tab reaches it.
  std::vector<QWidget*> Round(QWidget* start, bool forward, bool space = false,
                              std::vector<QImage>* looks = nullptr) {
    start->setFocus(Qt::TabFocusReason);
    std::vector<QWidget*> stops;
    QWidget* f = start;
    do {
      QTest::keyClick(f, forward ? Qt::Key_Tab : Qt::Key_Backtab);
      f = QApplication::focusWidget();
      stops.push_back(f);
      if (looks && f) looks->push_back(f->grab().toImage());
      if (auto* r = qobject_cast<QRadioButton*>(f); r && space && ChoiceUsable(r))
        QTest::keyClick(r, Qt::Key_Space);
    } while (f && f != start && stops.size() < 300);
    return stops;
  }

  // Whether the checked radio of `r`'s group can be used.
  bool ChoiceUsable(const QRadioButton* r) {
    for (const auto& g : Groups())
      if (std::find(g.begin(), g.end(), r) != g.end())
        return std::any_of(g.begin(), g.end(), [](const QRadioButton* x) {
          return x->isChecked() && x->isVisible() && x->isEnabled();
        });
    return false;
  }
};

// Where a control lies on the page, whatever the scroll box shows.
QRect OnPage(const QWidget* w, const QWidget* page) {
  return QRect(w->mapTo(page, QPoint(0, 0)), w->size());
}

// Whether `b` comes after `a` as one reads: on along a row, down to a
// later line, or up to the top of a column further right.
bool ReadsAfter(const QRect& a, const QRect& b) {
  const bool sameRow = b.top() <= a.bottom() && a.top() <= b.bottom();
  if (sameRow) return b.left() > a.left();
  if (b.top() > a.bottom()) return true;
  return b.left() > a.right();
}

TEST_P(GaiyouTab, EveryPageStopsOnVisibleControlsInReadingOrderAndEntersGroupsAtTheirChoice) {
  TgaiyouDlg& dlg = Dlg();
  const auto groups = Groups();
  auto groupOf = [&groups](const QWidget* w) -> const std::vector<QRadioButton*>* {
    for (const auto& g : groups)
      if (std::find(g.begin(), g.end(), w) != g.end()) return &g;
    return nullptr;
  };
  const QRect viewport(dlg.ScrollBox1->viewport()->mapTo(&dlg, QPoint(0, 0)),
                       dlg.ScrollBox1->viewport()->size());
  // The start of a round: the last stop, キャンセル, disabled only while the
  // dialog must be left with OK.
  QWidget* last = dlg.CancelBtn->isEnabled() ? static_cast<QWidget*>(dlg.CancelBtn) : dlg.OKBtn;

  for (int page = 0; page < dlg.PageControl2->count(); ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    dlg.PageControl2->setCurrentIndex(page);
    QWidget* shown = dlg.PageControl2->currentWidget();
    // Space on a radio Tab reaches changes no choice: Tab reaches the
    // group's choice.
    const auto before = Checks();
    std::vector<QImage> looks;
    const std::vector<QWidget*> stops = Round(last, true, true, &looks);
    EXPECT_EQ(Checks(), before);
    ASSERT_EQ(stops.back(), last) << "Tab does not come round";
    SCOPED_TRACE(::testing::PrintToString(StopNames(stops)));

    // Each stop shows that it has the focus: it looks otherwise once Tab
    // has gone on (the default button OK too).
    ASSERT_EQ(looks.size(), stops.size());
    QTest::keyClick(last, Qt::Key_Tab);
    for (std::size_t i = 0; i < stops.size(); ++i) {
      if (stops[i] != QApplication::focusWidget()) {
        EXPECT_NE(stops[i]->grab().toImage(), looks[i]) << StopName(stops[i]) << " shows no focus";
      }
    }

    std::vector<QWidget*> onPage;
    for (QWidget* w : stops) {
      ASSERT_NE(w, nullptr);
      // On the screen and usable: shown, enabled, inside the dialog and,
      // on a page, inside the part of it the scroll box shows.
      EXPECT_TRUE(w->isVisible()) << StopName(w);
      EXPECT_TRUE(w->isEnabled()) << StopName(w);
      const QRect r(w->mapTo(&dlg, QPoint(0, 0)), w->size());
      EXPECT_TRUE(dlg.rect().contains(r)) << StopName(w);
      if (shown->isAncestorOf(w)) {
        EXPECT_TRUE(viewport.contains(r)) << StopName(w) << " is scrolled out of sight";
        onPage.push_back(w);
      } else {
        EXPECT_TRUE(w == dlg.OKBtn || w == dlg.CancelBtn) << StopName(w) << " is not on the page";
      }
      // A radio group is entered at its choice.
      if (auto* r = qobject_cast<QRadioButton*>(w)) {
        const auto* g = groupOf(r);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(StopName(Entry(*g)), StopName(r))
            << "the group of " << StopName(r) << " is entered elsewhere";
      }
    }
    // The page's stops, then OK and キャンセル.
    ASSERT_GE(stops.size(), 2u);
    EXPECT_EQ(stops.size(), onPage.size() + (last == dlg.OKBtn ? 1 : 2));
    for (std::size_t i = 1; i < onPage.size(); ++i)
      EXPECT_TRUE(ReadsAfter(OnPage(onPage[i - 1], shown), OnPage(onPage[i], shown)))
          << StopName(onPage[i]) << " comes before " << StopName(onPage[i - 1]) << " on the page";

    // Every control of the page a user can reach is a stop (each radio
    // group by one radio), and nothing is a stop twice.
    for (QWidget* w : shown->findChildren<QWidget*>()) {
      if (!w->isVisible() || !w->isEnabled() || w->focusPolicy() == Qt::NoFocus ||
          w->focusProxy() || qobject_cast<QTabBar*>(w->parentWidget()))
        continue;
      if (auto* r = qobject_cast<QRadioButton*>(w); r && Entry(*groupOf(r)) != r) continue;
      EXPECT_EQ(std::count(stops.begin(), stops.end(), w), 1) << StopName(w);
    }

    // Shift+Tab goes the same way back.
    std::vector<QWidget*> back = Round(last, false);
    std::reverse(back.begin(), back.end() - 1);
    EXPECT_EQ(back, stops);
  }
}

TEST_P(GaiyouTab, KihonReadsInItsOrderFromTheChoicesOfTheHouse) {
  TgaiyouDlg& dlg = Dlg();
  ASSERT_EQ(dlg.PageControl2->currentIndex(), TgaiyouDlg::kKihon);
  // The showing puts the focus on the first stop; Tab goes on from there.
  QWidget* first = QApplication::focusWidget();
  ASSERT_NE(first, nullptr);
  std::vector<std::string> stops = {StopName(first)};
  for (QWidget* f = first; stops.size() < 60;) {
    QTest::keyClick(f, Qt::Key_Tab);
    f = QApplication::focusWidget();
    if (f == first) break;
    stops.push_back(StopName(f));
  }
  // What a user meets: the checked radio of each group (by hand, from the
  // house), then the page's controls in the order of the layout, then OK.
  const TabCase& c = GetParam();
  std::vector<std::string> expected(c.kihonStart.begin(), c.kihonStart.end());
  for (std::size_t g = 4; g < kKihon.size(); ++g) {
    std::vector<QRadioButton*> radios;
    for (const char* n : kKihon[g])
      if (auto* r = dlg.Control<QRadioButton>(n)) radios.push_back(r);
    if (radios.empty()) {
      expected.push_back(kKihon[g][0]);
    } else if (QRadioButton* r = Entry(radios)) {
      expected.push_back(StopName(r));
    }
  }
  expected.push_back("OKBtn");
  if (c.showing == Showing::Free) expected.push_back("CancelBtn");
  EXPECT_EQ(stops, expected);
  // 劣化度 is a stop exactly under 新耐震木造住宅検証法.
  const bool rekkado = std::any_of(stops.begin(), stops.end(), [](const std::string& s) {
    return s.rfind("Rshinrekka", 0) == 0;
  });
  EXPECT_EQ(rekkado, c.method == 3);
}

INSTANTIATE_TEST_SUITE_P(Houses, GaiyouTab, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TabCase>& i) { return i.param.name; });

}  // namespace
}  // namespace vk::test
