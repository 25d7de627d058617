// The element palettes: small modeless windows beside the plan sheet that
// hold the settings of the next element. One per input mode but 梁等; they
// are created once, hidden, and shown only for their own mode. A palette
// lands near the top right of the sheet at its first showing in the run
// and afterwards stays wherever the user moved it.
#pragma once

#include <QSize>
#include <QWidget>

#include <array>

namespace vk {

// Palette indexes (PaletteDocked) in their fixed order.
enum PaletteIndex : int {
  PI_Hashira = 0,
  PI_Toorishinn = 1,
  PI_Kabe = 2,
  PI_Moji = 3,
  PI_Kiso = 4,
  PI_Sen = 5,
  PI_Yuka = 6,
  PI_YukaShiyou = 7,
  PI_Yagiri = 8,
  PaletteCount = 9
};

// The palette index of an input mode, or -1 (梁等 and no mode have none).
int PaletteOfMode(int inputMode);

class PaletteSet;

class ElementPalette : public QWidget {
  Q_OBJECT

 public:
  // A palette window with the caption and the client size (pixels) of its
  // kind; `owner` is the main window it stays beside.
  ElementPalette(PaletteIndex index, const char* objectName, const char* caption, QSize clientSize,
                 QWidget* owner);

  PaletteIndex Index() const { return index_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  friend class PaletteSet;
  PaletteIndex index_;
  PaletteSet* set_ = nullptr;
};

class PaletteSet {
 public:
  // `mainWindow` is the window the palettes dock to, `gamen` its scroll box
  // holding the sheet.
  PaletteSet(QWidget* mainWindow, QWidget* gamen) : main_(mainWindow), gamen_(gamen) {}

  void Add(ElementPalette* p);
  ElementPalette* Get(PaletteIndex i) const { return palettes_[i]; }

  // Shows the palette of `inputMode` and hides the other eight.
  void ShowInputDialog(int inputMode);

  // The docking rule, run at a palette's first showing: top at the main
  // window's top + the scroll box's top in its client area + 30, right
  // edge 15 pixels left of the main window's left + the scroll box's
  // width. Later showings keep the palette where it is.
  void Dock(ElementPalette& p);

  std::array<int, PaletteCount> PaletteDocked{};

 private:
  QWidget* main_;
  QWidget* gamen_;
  std::array<ElementPalette*, PaletteCount> palettes_{};
};

}  // namespace vk
