#include "support/qt/tab_round.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include <map>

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

}  // namespace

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

}  // namespace vk::test
