#include "elements/palette.h"

namespace vk {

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
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint),
      index_(index) {
  setObjectName(QString::fromLatin1(objectName));
  setWindowTitle(QString::fromUtf8(caption));
  // Shown beside the sheet without taking the keyboard from it.
  setAttribute(Qt::WA_ShowWithoutActivating);
  resize(clientSize);
  hide();
}

void ElementPalette::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (set_) set_->Dock(*this);
}

void PaletteSet::Add(ElementPalette* p) {
  palettes_[p->Index()] = p;
  p->set_ = this;
}

void PaletteSet::ShowInputDialog(int inputMode) {
  const int want = PaletteOfMode(inputMode);
  for (int i = 0; i < PaletteCount; ++i)
    if (palettes_[i] && i != want) palettes_[i]->hide();
  if (want >= 0 && palettes_[want]) {
    palettes_[want]->show();
    palettes_[want]->raise();
  }
}

void PaletteSet::Dock(ElementPalette& p) {
  int& docked = PaletteDocked[p.Index()];
  if (docked != 0 || !main_ || !gamen_) return;
  const QRect mainFrame = main_->frameGeometry();
  // The scroll box's top within the main window's client area.
  const int gamenTop = gamen_->mapTo(main_, QPoint(0, 0)).y();
  const int top = mainFrame.top() + gamenTop + 30;
  const int left = mainFrame.left() + gamen_->width() - p.frameGeometry().width() - 15;
  p.move(left, top);
  p.raise();
  docked = 1;
}

}  // namespace vk
