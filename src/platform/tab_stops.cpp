#include "platform/tab_stops.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QObject>
#include <QPainter>
#include <QPen>
#include <QProxyStyle>
#include <QScrollArea>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace vk::platform {

namespace {

// What Qt counts as one group for the arrows: an exclusive button group,
// or the auto-exclusive buttons of one parent outside any group. Null for
// a button that is a Tab stop of its own.
const QObject* GroupKey(const QAbstractButton* b) {
  if (!b->isCheckable()) return nullptr;
  if (const QButtonGroup* g = b->group()) return g->exclusive() ? g : nullptr;
  return b->autoExclusive() ? b->parentWidget() : nullptr;
}

bool Usable(const QAbstractButton* b) { return b->isEnabled() && b->isVisibleTo(b->window()); }

bool TakesClicks(const QWidget* w) { return (w->focusPolicy() & Qt::ClickFocus) != 0; }

void SetTabStop(QWidget* w, bool stop) {
  // Only what can take the focus at all; a button kept out of the focus
  // stays out.
  if (!TakesClicks(w)) return;
  const int policy = stop ? (w->focusPolicy() | Qt::TabFocus) : (w->focusPolicy() & ~Qt::TabFocus);
  w->setFocusPolicy(static_cast<Qt::FocusPolicy>(policy));
}

// A window given back the focus returns it to the control that last had
// it. Where that is a radio whose group's choice has since been moved by
// code (a showing that sets the radios anew), the focus goes to the
// choice instead, so Space there does not undo what the showing set.
void KeepFocusOnChoice(QWidget& window) {
  auto* focus = qobject_cast<QAbstractButton*>(window.focusWidget());
  if (!focus || focus->isChecked()) return;
  const QObject* key = GroupKey(focus);
  if (!key) return;
  for (QAbstractButton* b : window.findChildren<QAbstractButton*>())
    if (b->isChecked() && GroupKey(b) == key && Usable(b) && TakesClicks(b)) {
      b->setFocus(Qt::OtherFocusReason);
      return;
    }
}

class RadioTabStops : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (!o->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(o);
    if (e->type() == QEvent::KeyPress) {
      // Ctrl+Tab too: a page control then moves the focus onto the page
      // it shows by the same stops.
      const int key = static_cast<QKeyEvent*>(e)->key();
      if (key == Qt::Key_Tab || key == Qt::Key_Backtab) PlaceRadioTabStops(*w->window());
    } else if (e->type() == QEvent::WindowActivate && w->isWindow()) {
      KeepFocusOnChoice(*w);
      PlaceRadioTabStops(*w);
    }
    return false;
  }
};

// Draws the keyboard focus of a push button as a dotted frame in its text
// colour inside it, which reads on the highlighted frame of a default
// button too.
class ButtonFocusStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element != CE_PushButton || !(option->state & State_HasFocus) ||
        !(option->state & State_KeyboardFocusChange))
      return;
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (!button) return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(option->palette.buttonText().color(), 1, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(subElementRect(SE_PushButtonFocusRect, button, widget).adjusted(1, 1, -2, -2));
    painter->restore();
  }
};

void CollectLaidOut(QWidget* w, std::vector<QWidget*>& out);

// The widgets of `layout` in the order it shows them.
void CollectLayout(QLayout* layout, std::vector<QWidget*>& out) {
  struct Place {
    int row, column, index;
  };
  std::vector<std::pair<Place, QLayoutItem*>> items;
  auto* grid = qobject_cast<QGridLayout*>(layout);
  for (int i = 0; i < layout->count(); ++i) {
    Place at{0, 0, i};
    if (grid) {
      // Row by row; a cell that stands beside several rows (a group beside
      // a column of controls) after what its rows hold to its left.
      int rowSpan = 0, columnSpan = 0;
      grid->getItemPosition(i, &at.row, &at.column, &rowSpan, &columnSpan);
      at.row += std::max(rowSpan, 1) - 1;
    }
    items.emplace_back(at, layout->itemAt(i));
  }
  std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
    return std::tie(a.first.row, a.first.column) < std::tie(b.first.row, b.first.column);
  });
  if (auto* box = qobject_cast<QBoxLayout*>(layout);
      box && (box->direction() == QBoxLayout::RightToLeft ||
              box->direction() == QBoxLayout::BottomToTop))
    std::reverse(items.begin(), items.end());
  for (const auto& [at, item] : items) {
    if (QWidget* w = item->widget())
      CollectLaidOut(w, out);
    else if (QLayout* l = item->layout())
      CollectLayout(l, out);
  }
}

// `w` and the controls in it. A widget that lays out no controls of its
// own (an edit, a list, a button) is one control with whatever makes it up.
void CollectLaidOut(QWidget* w, std::vector<QWidget*>& out) {
  if (auto* pages = qobject_cast<QTabWidget*>(w)) {
    out.push_back(pages->tabBar());
    for (int i = 0; i < pages->count(); ++i) CollectLaidOut(pages->widget(i), out);
    return;
  }
  if (auto* scroll = qobject_cast<QScrollArea*>(w)) {
    out.push_back(scroll);
    if (scroll->widget()) CollectLaidOut(scroll->widget(), out);
    return;
  }
  if (QLayout* l = w->layout()) {
    if (w->focusPolicy() != Qt::NoFocus && !w->isWindow()) out.push_back(w);
    CollectLayout(l, out);
    return;
  }
  out.push_back(w);
}

}  // namespace

void OrderTabsAsLaidOut(QWidget& root) {
  std::vector<QWidget*> order;
  if (QLayout* l = root.layout()) CollectLayout(l, order);
  std::erase_if(order, [](const QWidget* w) { return w->focusPolicy() == Qt::NoFocus; });
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void PlaceRadioTabStops(QWidget& window) {
  // Members in the order Tab visits them, which is the reading order of
  // the window's controls.
  std::unordered_map<const QWidget*, int> order;
  int n = 0;
  for (QWidget* w = window.nextInFocusChain(); w && w != &window; w = w->nextInFocusChain()) {
    if (order.contains(w)) break;
    order[w] = n++;
  }
  auto rank = [&order](const QWidget* w) {
    auto it = order.find(w);
    return it == order.end() ? -1 : it->second;
  };

  std::map<const QObject*, std::vector<QAbstractButton*>> groups;
  for (QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
    if (b->window() != &window) continue;
    if (const QObject* key = GroupKey(b)) {
      groups[key].push_back(b);
    } else if (b->isCheckable() && b->group()) {
      // Qt takes the stop from the other buttons of any group one of them
      // had the focus in; the check boxes of a group that is not exclusive
      // are each a stop.
      SetTabStop(b, true);
    }
  }

  QWidget* focus = QApplication::focusWidget();
  if (!focus || focus->window() != &window) focus = window.focusWidget();
  for (auto& [key, members] : groups) {
    std::stable_sort(members.begin(), members.end(),
                     [&rank](const QWidget* a, const QWidget* b) { return rank(a) < rank(b); });
    // The radio with the focus stays the stop while the focus is in the
    // group, so Shift+Tab leaves the group rather than landing in it.
    QAbstractButton* stop = nullptr;
    QAbstractButton* checked = nullptr;
    for (QAbstractButton* b : members) {
      if (b == focus) stop = b;
      if (b->isChecked() && !checked) checked = b;
    }
    if (!stop && checked && Usable(checked)) stop = checked;
    if (!stop) {
      auto first = std::find_if(members.begin(), members.end(), Usable);
      if (first != members.end()) stop = *first;
    }
    if (!stop) stop = checked ? checked : members.front();
    for (QAbstractButton* b : members) SetTabStop(b, b == stop);
  }
}

void KeepTabStopsInSight(QApplication& app) {
  app.installEventFilter(new RadioTabStops(&app));
  // Over the style in use (the application takes it over).
  app.setStyle(new ButtonFocusStyle(QApplication::style()->name()));
}

}  // namespace vk::platform
