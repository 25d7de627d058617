// The element palettes: small panels beside the plan sheet that hold the
// settings of the next element. One per input mode but 梁等; they are
// created once, hidden, and shown only for their own mode. Each sits in a
// dock of the main window above the sheet, at its right beside the control
// panel, so it never covers the sheet or a dialog; the user may float it (it then stays
// with the main window, below its dialogs) or close it with its ×, which
// hides it until its mode is chosen again.
#pragma once

#include <QDockWidget>
#include <QSize>
#include <QWidget>

#include <array>

class QMainWindow;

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
  // A palette with the caption and the client size (pixels) of its kind;
  // `owner` is the main window it stays beside. Without an owner it is a
  // window of its own.
  ElementPalette(PaletteIndex index, const char* objectName, const char* caption, QSize clientSize,
                 QWidget* owner);

  PaletteIndex Index() const { return index_; }
  // The dock that holds the palette in the main window, or null.
  QDockWidget* Dock() const { return dock_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  friend class PaletteSet;
  PaletteIndex index_;
  PaletteSet* set_ = nullptr;
  QDockWidget* dock_ = nullptr;
};

class PaletteSet {
 public:
  // `mainWindow` is the window the palettes dock to (its control panel in
  // its right dock area); without one a palette is a window of its own.
  explicit PaletteSet(QMainWindow* mainWindow) : main_(mainWindow) {}

  // Puts the palette into a dock of its own beside the sheet, hidden.
  void Add(ElementPalette* p);
  ElementPalette* Get(PaletteIndex i) const { return palettes_[i]; }

  // Shows the palette of `inputMode` (also one the user closed) and hides
  // the other eight.
  void ShowInputDialog(int inputMode);

 private:
  QMainWindow* main_;
  std::array<ElementPalette*, PaletteCount> palettes_{};
};

}  // namespace vk
