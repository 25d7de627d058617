#include "elements/palette.h"

#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace vk {

namespace {

// What a dock holds: the palette at its own size at the right end, so the
// palette keeps sizing itself (the wall palette widens to the left) and the
// dock is as tall as the palette. A palette wider than the room beside the
// control panel scrolls sideways rather than widen the window off the
// screen.
class PaletteHolder : public QScrollArea {
 public:
  explicit PaletteHolder(ElementPalette* palette) : palette_(palette), body_(new QWidget) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidget(body_);
    palette->setParent(body_);
    palette->show();
    palette->installEventFilter(this);
    Follow();
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == palette_ && (e->type() == QEvent::Resize || e->type() == QEvent::Move)) Follow();
    return QScrollArea::eventFilter(o, e);
  }
  void resizeEvent(QResizeEvent* e) override {
    QScrollArea::resizeEvent(e);
    FitHeight();
    Place();
  }

 private:
  void Place() {
    const QPoint at(std::max(0, body_->width() - palette_->width()), 0);
    if (palette_->pos() != at) palette_->move(at);
  }
  // The palette's height, and the scroll bar's when the palette is wider
  // than the room.
  void FitHeight() {
    const int bar = palette_->width() > width() ? horizontalScrollBar()->sizeHint().height() : 0;
    const int h = palette_->height() + bar;
    if (height() != h || minimumHeight() != h) setFixedHeight(h);
  }
  void Follow() {
    Place();
    if (body_->minimumWidth() == palette_->width() && body_->height() == palette_->height())
      return;
    body_->setMinimumWidth(palette_->width());
    body_->setFixedHeight(palette_->height());
    FitHeight();
    // The main window lays its docks out again: the sheet gives or takes
    // the room at once.
    if (auto* main = qobject_cast<QMainWindow*>(window()); main && main->layout()) {
      main->layout()->invalidate();
      main->layout()->activate();
    }
    Place();
  }
  ElementPalette* palette_;
  QWidget* body_;
};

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
    : QWidget(owner, Qt::Tool), index_(index) {
  setObjectName(QString::fromLatin1(objectName));
  setWindowTitle(QString::fromUtf8(caption));
  // Shown beside the sheet without taking the keyboard from it.
  setAttribute(Qt::WA_ShowWithoutActivating);
  resize(clientSize);
  hide();
}

void ElementPalette::showEvent(QShowEvent* e) { QWidget::showEvent(e); }

void PaletteSet::Add(ElementPalette* p) {
  palettes_[p->Index()] = p;
  p->set_ = this;
  if (!main_) return;
  auto* dock = new QDockWidget(p->windowTitle(), main_);
  dock->setObjectName(p->objectName() + QStringLiteral("Dock"));
  // Movable and floatable by the user, closed by its ×; no other buttons.
  dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                    QDockWidget::DockWidgetFloatable);
  dock->setAllowedAreas(Qt::AllDockWidgetAreas);
  dock->setAttribute(Qt::WA_ShowWithoutActivating);
  dock->setWidget(new PaletteHolder(p));
  dock->hide();
  p->dock_ = dock;
  // Above the sheet, at its right beside the control panel, which keeps
  // the window's full height.
  main_->setCorner(Qt::TopRightCorner, Qt::RightDockWidgetArea);
  main_->setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
  main_->addDockWidget(Qt::TopDockWidgetArea, dock);
  dock->hide();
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
  if (p->dock_) {
    p->dock_->show();
    p->dock_->raise();
  } else {
    p->show();
    p->raise();
  }
}

}  // namespace vk
