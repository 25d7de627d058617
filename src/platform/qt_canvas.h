// The canvas drawn with QPainter: on a raster image (the plan sheet, the
// report preview, tests) or on a printer (paper and PDF). Mask and XOR
// modes work only on a raster image; the part of a printed page that uses
// them is drawn on an image first (see DrawRecordedPage).
#pragma once

#include <QFont>
#include <QPainter>

#include <string>
#include <unordered_map>

#include "platform/canvas.h"

namespace vk::platform {

// Maps the program's Japanese faces onto the installed IPA faces; called
// once before any font is made (QtCanvas and QtTextMetrics call it).
void InstallFontSubstitutes();

// The Qt font of a canvas font: the face mapped, the pixel size chosen so
// the cell (ascent + descent) is the font's cell height, the width as a
// stretch.
QFont QtFontOf(const Font& font);

// Text extents as QPainter draws them.
class QtTextMetrics : public TextMetrics {
 public:
  int TextWidth(const Font& font, std::u16string_view text) const override;
  int TextHeight(const Font& font) const override;

 private:
  int MeasureWidth(const Font& font, std::u16string_view text) const;
  // A plan repeats the same few labels in the same few fonts: widths are
  // kept by font and text, since shaping a text costs more than a lookup.
  mutable std::unordered_map<std::u16string, int> widths_;
};

// The metrics every Qt canvas and every recording meant for one shares.
const QtTextMetrics& SharedQtMetrics();

inline QColor QtColorOf(Color c) { return QColor(ColorRed(c), ColorGreen(c), ColorBlue(c)); }

// Rows per band in which the raster canvas draws a shape taller than two
// bands (0: never in bands). The program keeps the default; tests compare.
void SetQtCanvasBandRows(int rows);

// Whether a canvas on an image, under a painter that only shifts by whole
// pixels, skips the shapes that lie wholly off the image and draws a shape
// it has drawn before (same kind, size, pen and brush) from the pixels it
// kept of it. On by default; the picture is the same either way, which
// tests check by comparing.
void SetQtCanvasShortcuts(bool on);

class QtCanvas : public Canvas {
 public:
  // Draws through `painter` (which the caller begins and ends); antialiasing
  // is switched off, as the pixel rules of the canvas need.
  explicit QtCanvas(QPainter& painter);
  ~QtCanvas() override;

 protected:
  void Draw(const Call& call) override;
  void ClipChanged() override;
  const TextMetrics& Metrics() const override { return SharedQtMetrics(); }

 private:
  // The shape as QPainter draws it, in bands where needed.
  void DrawDirect(const Call& call);
  // Whether the painter draws on an image and shifts by whole pixels only;
  // (dx, dy) is the shift. Worked out again when the painter's transform or
  // device changed.
  bool WholePixelImage(int& dx, int& dy);
  // Whether the call cannot touch the image at all.
  bool OutOfSight(const Call& call, int dx, int dy) const;
  // Draws the call from kept pixels, keeping them first when new; false
  // when the call is not one to keep. (dx, dy) as WholePixelImage gives.
  bool DrawKept(const Call& call, int dx, int dy);
  void ApplyMode();
  QPen QtPen() const;
  QBrush QtBrush() const;
  void DrawText(const Call& call);
  void DrawShape(const Call& call);
  // fillRect in strips of rows (see DrawDirect).
  void FillInStrips(const QRect& r, const QBrush& brush);

  QPainter& p_;
  // The painter's state is saved while the canvas clips, so that clearing
  // the clip gives back the caller's own.
  bool saved_ = false;
  // Which canvas of the thread this is: kept shapes this one used stay
  // kept when room must be made.
  long long serial_;
  struct Shift {
    const QPaintDevice* device = nullptr;
    QTransform world;
    bool whole = false;
    int dx = 0, dy = 0;
  } shift_;
};

}  // namespace vk::platform
