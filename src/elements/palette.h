// The element palettes: small panels beside the plan sheet that hold the
// settings of the next element. One per input mode but 梁等; they are
// created once, hidden, and shown only for their own mode. Each sits in a
// dock of the main window in a strip above the sheet, at its right beside
// the control panel, so it never covers the sheet or a dialog. The strip is
// as tall as the tallest palette whichever palette it shows, or none, so
// choosing a mode never moves the plan on the screen. The user may float a
// palette (it then takes its own size, lands near the top right of the
// sheet and stays with the main window, below its dialogs) or close it with
// its ×, which hides it until its mode is chosen again.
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

  // Runs each time its mode shows the palette (ShowInputDialog making it
  // visible), before it shows. A palette in a dock is shown again by Qt
  // when it is floated, re-docked or its window restored: what a showing
  // for the mode resets belongs here, never in showEvent.
  virtual void ShownForMode() {}

  // Grows the palette to what its controls need, never below its design
  // size.
  void FitToControls();
  // Closes up its rows and its margins above and below.
  void Compact();

 private:
  friend class PaletteSet;
  PaletteIndex index_;
  QSize design_;
  PaletteSet* set_ = nullptr;
  QDockWidget* dock_ = nullptr;
};

class PaletteSet {
 public:
  // `mainWindow` is the window the palettes dock to (its control panel in
  // its right dock area); without one a palette is a window of its own.
  explicit PaletteSet(QMainWindow* mainWindow) : main_(mainWindow) {}

  // Puts the palette into a dock of its own in the strip above the sheet,
  // hidden; the strip grows to the tallest palette.
  void Add(ElementPalette* p);
  ElementPalette* Get(PaletteIndex i) const { return palettes_[i]; }
  // The scroll box of the sheet: a floated palette lands near its top
  // right.
  void SetSheetBox(QWidget* box) { sheetBox_ = box; }
  // The strip the docked palettes share (null without a main window).
  QDockWidget* Strip() const { return strip_; }

  // Shows the palette of `inputMode` (also one the user closed) and hides
  // the other eight. A palette made visible runs its ShownForMode first;
  // one already shown is left as it is.
  void ShowInputDialog(int inputMode);

  // Where a floated palette of frame width `width` lands: its top 30
  // pixels below the sheet's top, its right edge 15 pixels left of the
  // sheet's width from the window's left.
  QPoint FloatingPlace(int width) const;

 private:
  void MakeStrip();
  void FitStrip();
  void Floated(ElementPalette* p, bool floating);
  QMainWindow* main_;
  QWidget* sheetBox_ = nullptr;
  QDockWidget* strip_ = nullptr;
  std::array<ElementPalette*, PaletteCount> palettes_{};
};

}  // namespace vk
