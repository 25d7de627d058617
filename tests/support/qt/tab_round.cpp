#include "support/qt/tab_round.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <map>
#include <set>

namespace vk::test {

namespace {

bool Usable(const QWidget* w) { return w->isVisible() && w->isEnabled(); }

// The radios of `r`'s group in the order Tab visits the window: those of
// its button group, or the auto-exclusive radios of its parent.
std::vector<QRadioButton*> GroupOf(QRadioButton* r) {
  std::vector<QRadioButton*> group;
  QWidget* window = r->window();
  for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
    auto* x = qobject_cast<QRadioButton*>(w);
    if (!x) continue;
    const bool same = r->group() ? x->group() == r->group()
                                 : !x->group() && x->autoExclusive() &&
                                       x->parentWidget() == r->parentWidget();
    if (same) group.push_back(x);
  }
  return group;
}

std::map<const QRadioButton*, bool> Checks(QWidget& window) {
  std::map<const QRadioButton*, bool> checks;
  for (QRadioButton* r : window.findChildren<QRadioButton*>()) checks[r] = r->isChecked();
  return checks;
}

// What the reader takes as one group: a group box, a page control or a
// scrolled box.
bool IsGroup(const QWidget* w) {
  return qobject_cast<const QGroupBox*>(w) || qobject_cast<const QTabWidget*>(w) ||
         qobject_cast<const QScrollArea*>(w);
}

// The groups around `w`, from the window inwards.
std::vector<QWidget*> GroupsAround(QWidget* w, QWidget& window) {
  std::vector<QWidget*> groups;
  for (QWidget* p = w->parentWidget(); p && p != &window; p = p->parentWidget())
    if (IsGroup(p)) groups.push_back(p);
  std::reverse(groups.begin(), groups.end());
  return groups;
}

QRect RectIn(const QWidget* w, QWidget& window) {
  return {w->mapTo(&window, QPoint(0, 0)), w->size()};
}

// The part of `w` the reader sees of it within `outer`: the widgets
// between them (a scrolled box's view) cut it.
QRect SeenIn(const QWidget* w, const QWidget* outer, QWidget& window) {
  QRect r = RectIn(w, window);
  for (const QWidget* p = w->parentWidget(); p && p != outer && p != &window; p = p->parentWidget())
    r &= RectIn(p, window);
  return r;
}

// Where the reader comes to a stop and where they leave it: a radio's
// group is entered at its first radio and left at its last.
std::pair<QRect, QRect> PlaceOf(QWidget* stop, const QWidget* outer, QWidget& window) {
  const QRect r = SeenIn(stop, outer, window);
  auto* radio = qobject_cast<QRadioButton*>(stop);
  if (!radio) return {r, r};
  std::vector<QRect> members;
  for (QRadioButton* x : GroupOf(radio))
    if (x->isVisible()) members.push_back(SeenIn(x, outer, window));
  if (members.empty()) return {r, r};
  const auto reads = [](const QRect& a, const QRect& b) {
    return std::pair(a.top(), a.left()) < std::pair(b.top(), b.left());
  };
  return {*std::min_element(members.begin(), members.end(), reads),
          *std::max_element(members.begin(), members.end(), reads)};
}

// Whether `next` comes after `before` in reading order: below it, or
// beside it to the right. A few pixels of overlap are the frames'.
bool ReadsAfter(const QRect& before, const QRect& next) {
  constexpr int kSlack = 3;
  return next.top() >= before.top() + before.height() - kSlack ||
         next.left() >= before.left() + before.width() - kSlack;
}

}  // namespace

void ExpectReadingOrder(QWidget& window, const std::vector<QWidget*>& stops) {
  // Per group (the window is the outermost), the items its stops fall in,
  // in the order of the round: the stop itself, or the group within the
  // group it lies in.
  struct Item {
    const QWidget* key;
    QRect entry, exit;
    std::string name;
  };
  std::map<const QWidget*, std::vector<Item>> items;
  const std::set<const QWidget*> all(stops.begin(), stops.end());
  for (QWidget* stop : stops) {
    if (!stop || stop->window() != &window) continue;
    // A part of a control that is a stop of its own (the scroll buttons of
    // a tab row) reads as that control.
    for (QWidget* p = stop->parentWidget(); p && p != &window && !IsGroup(p); p = p->parentWidget())
      if (all.contains(p)) stop = p;
    const std::vector<QWidget*> groups = GroupsAround(stop, window);
    const QWidget* outer = &window;
    for (std::size_t i = 0; i <= groups.size(); ++i) {
      const bool last = i == groups.size();
      const QWidget* key = last ? stop : groups[i];
      const auto [entry, exit] = last ? PlaceOf(stop, outer, window)
                                      : std::pair(SeenIn(groups[i], outer, window),
                                                  SeenIn(groups[i], outer, window));
      Item item{key, entry, exit, last ? StopName(stop) : "group " + StopName(groups[i])};
      std::vector<Item>& seq = items[outer];
      if (seq.empty() || seq.back().key != key) seq.push_back(item);
      if (!last) outer = groups[i];
    }
  }
  for (const auto& [group, seq] : items) {
    const std::string in = group == &window ? "the window" : StopName(group);
    std::set<const QWidget*> left;
    for (std::size_t i = 0; i < seq.size(); ++i) {
      EXPECT_FALSE(left.contains(seq[i].key))
          << "in " << in << ", Tab comes back to " << seq[i].name << " after leaving it";
      if (i > 0) {
        left.insert(seq[i - 1].key);
        EXPECT_TRUE(ReadsAfter(seq[i - 1].exit, seq[i].entry))
            << "in " << in << ", Tab goes from " << seq[i - 1].name << " to " << seq[i].name
            << ", which stands above it or to its left";
      }
    }
  }
}

std::string StopName(const QWidget* w) {
  if (!w) return "(no focus)";
  if (auto* bar = qobject_cast<const QTabBar*>(w); bar && bar->parentWidget())
    return "tabs of " + bar->parentWidget()->objectName().toStdString();
  if (w->objectName().isEmpty())
    return std::string("(unnamed ") + w->metaObject()->className() + ")";
  return w->objectName().toStdString();
}

std::vector<std::string> StopNames(const std::vector<QWidget*>& stops) {
  std::vector<std::string> names;
  for (const QWidget* w : stops) names.push_back(StopName(w));
  return names;
}

std::vector<QWidget*> TabRound(QWidget& window, QWidget* start) {
  start->setFocus(Qt::TabFocusReason);
  const auto before = Checks(window);
  std::vector<QWidget*> stops;
  QWidget* f = start;
  do {
    QTest::keyClick(f, Qt::Key_Tab);
    f = QApplication::focusWidget();
    stops.push_back(f);
    if (!f) break;
    EXPECT_EQ(f->window(), &window) << StopName(f);
    EXPECT_TRUE(Usable(f)) << StopName(f) << " is hidden or disabled";
    const QRect r(f->mapTo(&window, QPoint(0, 0)), f->size());
    EXPECT_TRUE(window.rect().contains(r)) << StopName(f) << " lies outside the window";
    if (auto* radio = qobject_cast<QRadioButton*>(f)) {
      const std::vector<QRadioButton*> group = GroupOf(radio);
      QRadioButton* entry = nullptr;
      for (QRadioButton* x : group)
        if (!entry && x->isChecked() && Usable(x)) entry = x;
      const bool choiceUsable = entry != nullptr;
      for (QRadioButton* x : group)
        if (!entry && Usable(x)) entry = x;
      EXPECT_EQ(StopName(entry), StopName(radio)) << "the group is entered elsewhere";
      if (choiceUsable) QTest::keyClick(radio, Qt::Key_Space);
    }
  } while (f != start && stops.size() < 300);
  EXPECT_EQ(Checks(window), before) << "Space where Tab stopped changed a choice";
  return stops;
}

// The first control of the window's Tab order that Tab can stop at now.
QWidget* FirstStop(QWidget& window) {
  for (QWidget* w = window.nextInFocusChain(); w && w != &window; w = w->nextInFocusChain())
    if (w->window() == &window && Usable(w) && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
      return w;
  return nullptr;
}

std::vector<QWidget*> ExpectTabInReadingOrder(QWidget& window, QWidget* last) {
  window.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  const std::vector<QWidget*> round = TabRound(window, last);
  EXPECT_EQ(round.back(), last) << ::testing::PrintToString(StopNames(round));
  ExpectReadingOrder(window, round);

  std::vector<QWidget*> back;
  last->setFocus(Qt::TabFocusReason);
  for (QWidget* f = last; f && back.size() < round.size();) {
    QTest::keyClick(f, Qt::Key_Backtab);
    f = QApplication::focusWidget();
    back.push_back(f);
  }
  std::vector<QWidget*> forth(round.rbegin() + 1, round.rend());
  forth.push_back(last);
  EXPECT_EQ(StopNames(back), StopNames(forth)) << "Shift+Tab does not go the same way back";
  return round;
}

std::vector<QWidget*> ExpectTabInReadingOrder(QWidget& window) {
  window.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  // (Activated, each radio group has its stop.)
  QWidget* first = FirstStop(window);
  if (!first) {
    ADD_FAILURE() << "no control Tab stops at";
    return {};
  }
  first->setFocus(Qt::TabFocusReason);
  QTest::keyClick(first, Qt::Key_Backtab);
  QWidget* last = QApplication::focusWidget();
  if (!last || last->window() != &window) {
    ADD_FAILURE() << "Shift+Tab from " << StopName(first) << " leaves the window";
    return {};
  }
  return ExpectTabInReadingOrder(window, last);
}

}  // namespace vk::test
