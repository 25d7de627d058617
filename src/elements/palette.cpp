#include "elements/palette.h"

#include <QApplication>
#include <QEvent>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLayout>
#include <QMainWindow>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace vk {

namespace {

// What a dock holds: the palette at its own size at the right end. Docked,
// the holder is as tall as the strip, whichever palette it holds, and a
// palette wider than the room beside the control panel scrolls sideways
// rather than widen the window off the screen. Floated, the holder is the
// palette's own size, and a palette that widens (the wall palette) keeps
// its right edge.
class PaletteHolder : public QScrollArea {
 public:
  PaletteHolder(ElementPalette* palette, QDockWidget* dock)
      : palette_(palette), dock_(dock), body_(new QWidget) {
    // The room beside the control panel changes with the window.
    if (QWidget* main = dock->parentWidget()) main->installEventFilter(this);
    // A double click on its title floats it as its button does.
    dock->installEventFilter(this);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidget(body_);
    palette->setParent(body_);
    palette->show();
    palette->installEventFilter(this);
    Fit();
  }

  // Floated, the palette's own size.
  QSize sizeHint() const override {
    return dock_->isFloating() ? palette_->size() : QScrollArea::sizeHint();
  }

  // Whether the dock's title is being double clicked (which toggles it
  // between floated and docked with the button still held).
  bool DoubleClicked() const { return doubleClicked_; }
  // Floated or docked anew: no push from the screen's edge to undo.
  void Unpush() { pushedRight_ = 0; }

  void SetRoom(int height) {
    room_ = height;
    Fit();
  }
  // The sizes for the dock's state: the strip's height docked, the
  // palette's own size floated.
  void Fit() {
    body_->setMinimumWidth(palette_->width());
    body_->setFixedHeight(palette_->height());
    if (dock_->isFloating()) {
      dock_->setMinimumHeight(0);
      dock_->setMaximumHeight(QWIDGETSIZE_MAX);
      // Its own size; it may give up width down to the strip's room, so
      // that docking it again never widens the window.
      setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
      const QSize own = palette_->size();
      setMinimumSize(std::min(own.width(), Room()), own.height());
      setMaximumSize(own);
      resize(own);
    } else {
      // The palette's width where the room allows, the strip's empty part
      // taking the rest; less only in a window too narrow for it.
      setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
      setMinimumWidth(std::min(palette_->width(), Room()));
      setMaximumWidth(palette_->width());
      setMinimumHeight(0);
      setMaximumHeight(QWIDGETSIZE_MAX);
      // Exactly as tall as the strip beside it.
      if (room_ > 0) dock_->setFixedHeight(room_);
    }
    Place();
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == palette_ && (e->type() == QEvent::Resize || e->type() == QEvent::Move)) Follow();
    if (o == dock_->parentWidget() && e->type() == QEvent::Resize && !dock_->isFloating())
      Fit();
    if (o == dock_) {
      if (e->type() == QEvent::MouseButtonDblClick)
        doubleClicked_ = true;
      else if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease)
        doubleClicked_ = false;
    }
    return QScrollArea::eventFilter(o, e);
  }
  void resizeEvent(QResizeEvent* e) override {
    QScrollArea::resizeEvent(e);
    Place();
  }

 private:
  // The width the strip's row has for a palette: the window's, less the
  // docks at its sides (the control panel), leaving a little of the strip
  // beside it.
  int Room() const {
    auto* main = qobject_cast<QMainWindow*>(dock_->parentWidget());
    if (!main) return palette_->width();
    int w = main->width();
    for (QDockWidget* d : main->findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly)) {
      const Qt::DockWidgetArea area = main->dockWidgetArea(d);
      if (!d->isHidden() && !d->isFloating() &&
          (area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea))
        // Its least width: while the window lays a palette docked again
        // out, the panel may for a moment be shown narrower.
        w -= std::max(d->width(), d->minimumSizeHint().width());
    }
    return std::max(0, w - kStripLeast);
  }
  static constexpr int kStripLeast = 40;
  void Place() {
    const QPoint at(std::max(0, body_->width() - palette_->width()), 0);
    if (palette_->pos() != at) palette_->move(at);
  }
  void Follow() {
    if (following_) return;
    following_ = true;
    if (body_->minimumWidth() != palette_->width() || body_->height() != palette_->height()) {
      if (dock_->isFloating()) {
        // The right edge stays where it is, unless the screen's left edge
        // stops a widening palette: then it moves right just enough, and
        // back again when it narrows.
        const int right = dock_->frameGeometry().right() - pushedRight_;
        Fit();
        if (dock_->layout()) {
          dock_->layout()->invalidate();
          dock_->layout()->activate();
        }
        dock_->resize(dock_->sizeHint());
        int left = right + 1 - dock_->frameGeometry().width();
        pushedRight_ = 0;
        if (const QScreen* sc = dock_->screen(); sc && left < sc->availableGeometry().left()) {
          pushedRight_ = sc->availableGeometry().left() - left;
          left += pushedRight_;
        }
        dock_->move(left, dock_->y());
      } else {
        Fit();
        // The window lays its docks out again at once: the strip's empty
        // part gives the palette its new width.
        if (auto* main = qobject_cast<QMainWindow*>(dock_->parentWidget());
            main && main->layout() && !dock_->isHidden()) {
          if (dock_->layout()) {
            dock_->layout()->invalidate();
            dock_->layout()->activate();
          }
          main->layout()->invalidate();
          main->layout()->activate();
        }
      }
    }
    Place();
    following_ = false;
  }
  ElementPalette* palette_;
  QDockWidget* dock_;
  QWidget* body_;
  int room_ = 0;
  bool following_ = false;
  bool doubleClicked_ = false;
  int pushedRight_ = 0;
};

PaletteHolder* HolderOf(const ElementPalette* p) {
  return p && p->Dock() ? static_cast<PaletteHolder*>(p->Dock()->widget()) : nullptr;
}

}  // namespace

int PaletteOfMode(int inputMode) {
  switch (inputMode) {
    case 0: return PI_Toorishinn;
    case 1: return PI_Hashira;
    case 2: return PI_Kabe;
    case 3: return PI_Yuka;
    case 4: return PI_YukaShiyou;
    case 5: return PI_Moji;
    case 6: return PI_Kiso;
    case 7: return PI_Sen;
    case 9: return PI_Yagiri;
    default: return -1;
  }
}

ElementPalette::ElementPalette(PaletteIndex index, const char* objectName, const char* caption,
                               QSize clientSize, QWidget* owner)
    // A window of its own until a dock of the main window takes it.
    : QWidget(owner, Qt::Tool), index_(index), design_(clientSize) {
  setObjectName(QString::fromLatin1(objectName));
  setWindowTitle(QString::fromUtf8(caption));
  // Shown beside the sheet without taking the keyboard from it.
  setAttribute(Qt::WA_ShowWithoutActivating);
  resize(clientSize);
  hide();
}

void ElementPalette::Compact() {
  // The palette stands in the strip above the sheet, whose height the plan
  // gives up: rows close together, narrow margins above and below, so it
  // keeps to its design height where the platform's controls allow.
  for (QLayout* l : findChildren<QLayout*>()) {
    // Its own controls only, not those of a dialog it owns.
    bool own = true;
    for (QWidget* w = l->parentWidget(); w && w != this; w = w->parentWidget())
      if (w->isWindow()) own = false;
    if (!own) continue;
    const QMargins m = l->contentsMargins();
    const int most = l == layout() ? 1 : 2;
    l->setContentsMargins(m.left(), std::min(m.top(), most), m.right(),
                          std::min(m.bottom(), most));
    if (auto* grid = qobject_cast<QGridLayout*>(l)) {
      grid->setVerticalSpacing(std::min(grid->verticalSpacing(), 2));
    } else if (auto* box = qobject_cast<QBoxLayout*>(l)) {
      if (box->direction() == QBoxLayout::TopToBottom || box->direction() == QBoxLayout::BottomToTop)
        box->setSpacing(std::min(box->spacing(), 2));
    }
  }
}

void ElementPalette::FitToControls() {
  // The design size suits the design's font; the platform's controls may
  // need more, and then every caption stays whole.
  ensurePolished();
  if (!layout()) return;
  layout()->invalidate();
  layout()->activate();
  const QSize need = size().expandedTo(layout()->sizeHint());
  if (need != size()) resize(need);
}

void PaletteSet::MakeStrip() {
  // The strip above the sheet, at its right beside the control panel,
  // which keeps the window's full height. Its room is there whether a
  // palette shows in it or not. It has no title bar and the palettes'
  // docks have theirs at their side, so a palette's dock beside it is
  // exactly as tall as it.
  main_->setCorner(Qt::TopRightCorner, Qt::RightDockWidgetArea);
  main_->setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
  // One row of docks above the sheet: no nesting, no tabs, which would
  // change the strip's height.
  main_->setDockOptions(main_->dockOptions() &
                        ~(QMainWindow::AllowNestedDocks | QMainWindow::AllowTabbedDocks));
  strip_ = new QDockWidget(QString(), main_);
  strip_->setObjectName(QStringLiteral("PaletteStrip"));
  strip_->setFeatures(QDockWidget::NoDockWidgetFeatures);
  strip_->setAllowedAreas(Qt::TopDockWidgetArea);
  strip_->setTitleBarWidget(new QWidget(strip_));
  auto* room = new QWidget(strip_);
  room->setObjectName(QStringLiteral("PaletteRoom"));
  strip_->setWidget(room);
  main_->addDockWidget(Qt::TopDockWidgetArea, strip_);
}

void PaletteSet::FitStrip() {
  // As tall as the tallest palette, with room for the scroll bar of one
  // wider than the strip.
  int h = 0;
  for (const ElementPalette* p : palettes_)
    if (p) h = std::max(h, p->height());
  h += main_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  if (strip_->height() != h || strip_->minimumHeight() != h) strip_->setFixedHeight(h);
  for (const ElementPalette* p : palettes_)
    if (PaletteHolder* holder = HolderOf(p)) holder->SetRoom(h);
}

void PaletteSet::Add(ElementPalette* p) {
  palettes_[p->Index()] = p;
  p->set_ = this;
  p->Compact();
  p->FitToControls();
  if (!main_) return;
  if (!strip_) MakeStrip();
  auto* dock = new QDockWidget(p->windowTitle(), main_);
  dock->setObjectName(p->objectName() + QStringLiteral("Dock"));
  // Movable and floatable by the user, closed by its ×; no other buttons.
  // Docked, only in the strip.
  // Its caption and buttons run down its left side, so the strip loses no
  // height to a title bar.
  dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                    QDockWidget::DockWidgetFloatable | QDockWidget::DockWidgetVerticalTitleBar);
  dock->setAllowedAreas(Qt::TopDockWidgetArea);
  dock->setAttribute(Qt::WA_ShowWithoutActivating);
  p->dock_ = dock;
  dock->setWidget(new PaletteHolder(p, dock));
  dock->hide();
  main_->addDockWidget(Qt::TopDockWidgetArea, dock);
  dock->hide();
  QObject::connect(dock, &QDockWidget::topLevelChanged, dock,
                   [this, p](bool floating) { Floated(p, floating); });
  FitStrip();
}

QPoint PaletteSet::FloatingPlace(int width) const {
  if (!main_ || !sheetBox_) return {};
  const QRect frame = main_->frameGeometry();
  const int boxTop = sheetBox_->mapTo(main_, QPoint(0, 0)).y();
  return {frame.left() + sheetBox_->width() - width - 15, frame.top() + boxTop + 30};
}

namespace {

// Runs `then` once the left mouse button is let go (a drag ends on its
// release), after the release itself has been handled.
class AfterRelease : public QObject {
 public:
  AfterRelease(QObject* context, std::function<void()> then)
      : QObject(context), then_(std::move(then)) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonRelease &&
        !(QApplication::mouseButtons() & Qt::LeftButton) && !done_) {
      done_ = true;
      qApp->removeEventFilter(this);
      QTimer::singleShot(0, parent(), [then = then_] { then(); });
      deleteLater();
    }
    return false;
  }

 private:
  std::function<void()> then_;
  bool done_ = false;
};

}  // namespace

void PaletteSet::Floated(ElementPalette* p, bool floating) {
  PaletteHolder* holder = HolderOf(p);
  if (!holder) return;
  QDockWidget* dock = p->Dock();
  // Dragged out by its title; a double click on the title toggles with
  // the button held too, but like the float button.
  const bool dragged =
      (QApplication::mouseButtons() & Qt::LeftButton) && !holder->DoubleClicked();
  holder->Unpush();
  if (floating && !dragged) {
    // Floated by its button or its title: a window of its own with its
    // caption whole in a title bar across its top (the caption down the
    // side fits the strip, not a low palette).
    dock->setFeatures(dock->features() & ~QDockWidget::DockWidgetVerticalTitleBar);
  } else if (floating) {
    // Turning the title while the pointer drags it would lose the drag:
    // it turns when the drag ends, if the palette was not docked again.
    new AfterRelease(dock, [dock, holder] {
      if (!dock->isFloating() || !(dock->features() & QDockWidget::DockWidgetVerticalTitleBar))
        return;
      const QRect was = dock->frameGeometry();
      dock->setFeatures(dock->features() & ~QDockWidget::DockWidgetVerticalTitleBar);
      holder->Fit();
      if (dock->layout()) {
        dock->layout()->invalidate();
        dock->layout()->activate();
      }
      dock->resize(dock->sizeHint());
      dock->move(was.topLeft());
    });
  } else {
    dock->setFeatures(dock->features() | QDockWidget::DockWidgetVerticalTitleBar);
  }
  holder->Fit();
  if (floating) {
    if (dock->layout()) {
        dock->layout()->invalidate();
        dock->layout()->activate();
      }
      dock->resize(dock->sizeHint());
    // Floated by its button or its title: it lands near the top right of
    // the sheet. Dragged out, it stays where the pointer takes it.
    // One wider than that room stays on the screen, its caption in view.
    if (!dragged && sheetBox_) {
      QPoint at = FloatingPlace(dock->frameGeometry().width());
      if (const QScreen* sc = main_->screen())
        at.setX(std::max(at.x(), sc->availableGeometry().left()));
      dock->move(at);
    }
  }
  // The strip stays while any palette is docked in it; with all of them
  // floated the sheet takes its room (choosing a mode changes neither).
  bool anyDocked = false;
  for (const ElementPalette* q : palettes_)
    if (q && q->Dock() && !q->Dock()->isFloating()) anyDocked = true;
  if (strip_ && strip_->isHidden() == anyDocked) strip_->setVisible(anyDocked);
}

void PaletteSet::ShowInputDialog(int inputMode) {
  const int want = PaletteOfMode(inputMode);
  for (int i = 0; i < PaletteCount; ++i) {
    ElementPalette* p = palettes_[i];
    if (!p || i == want) continue;
    if (p->dock_)
      p->dock_->hide();
    else
      p->hide();
  }
  if (want < 0 || !palettes_[want]) return;
  ElementPalette* p = palettes_[want];
  QWidget* shown = p->dock_ ? static_cast<QWidget*>(p->dock_) : p;
  // Shown by its mode: only a palette that was hidden (never one already
  // showing, as plan and storey changes find it).
  if (shown->isHidden()) p->ShownForMode();
  shown->show();
  shown->raise();
  // Texts a showing writes (the module, the lists) may need more room.
  p->FitToControls();
}

}  // namespace vk
