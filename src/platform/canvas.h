// The one drawing interface of the program. The plan sheet's painters and
// the report pages draw on a Canvas; backends draw it with QPainter on a
// raster image or a printer (qt_canvas.h), or keep it as a list of
// operations (Recording) that tests read and the report preview replays.
//
// The canvas follows the drawing model the painters were written for:
// - a current pen (colour, width, style, raster mode), brush (colour,
//   style) and font (face, cell height, width, escapement) set before a
//   call and kept until changed;
// - Rectangle and Ellipse leave out their right and bottom edge; LineTo
//   leaves out its last pixel and moves the pen position there;
// - TextOut anchors the top-left corner of the text cell at (x, y); a solid
//   brush paints the text's background with the brush colour, the clear
//   brush leaves it transparent;
// - setting the brush colour makes a clear brush solid; pens wider than 1
//   draw solid whatever their style;
// - colours are 0x00BBGGRR values, as the colour tables hold them.
// Coordinates are device units (pixels on the sheet, printer dots or page
// units in a report). No Qt in this header.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vk::platform {

using Color = int;  // 0x00BBGGRR

constexpr Color ColorRgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }
constexpr int ColorRed(Color c) { return c & 0xFF; }
constexpr int ColorGreen(Color c) { return (c >> 8) & 0xFF; }
constexpr int ColorBlue(Color c) { return (c >> 16) & 0xFF; }
inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;

// How a pen or brush combines with what is already there: Copy paints,
// Xor inverts where the colour has bits (drawing twice restores the
// pixels), Mask keeps what both have (dest AND colour), so a light fill
// tints what lies under it instead of hiding it.
enum class PenMode : uint8_t { Copy, Xor, Mask };
enum class PenStyle : uint8_t { Solid, Dash, Dot, DashDot, DashDotDot, Clear };
enum class BrushStyle : uint8_t { Solid, Clear, Cross, DiagCross, Horizontal, Vertical, FDiagonal, BDiagonal };

struct Pen {
  Color color = kBlack;
  int width = 1;
  PenStyle style = PenStyle::Solid;
  PenMode mode = PenMode::Copy;
  bool operator==(const Pen&) const = default;
};

struct Brush {
  Color color = kWhite;
  BrushStyle style = BrushStyle::Solid;
  bool operator==(const Brush&) const = default;
};

// The two faces the program uses; a face beginning with '@' is the
// vertical variant (glyphs down the line, full-width glyphs upright).
inline constexpr const char* kGothic = "ＭＳ ゴシック";
inline constexpr const char* kMincho = "ＭＳ 明朝";
inline constexpr const char* kGothicVertical = "@ＭＳ ゴシック";

struct Font {
  std::string face = kGothic;  // UTF-8
  // Cell height in device units (ascent + descent); a negative value is
  // the em height instead. 0 takes 12.
  int height = 12;
  // Average character width; 0 = the face's own proportions.
  int width = 0;
  // Direction of the text line in tenths of a degree counter-clockwise
  // from the x axis (900: the line runs upwards).
  int escapement = 0;
  // Stroke weight 1..1000 as GDI counts it (400 regular, 700 bold); 0
  // takes 700 when `bold` is set, else 400.
  int weight = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  Color color = kBlack;
  bool operator==(const Font&) const = default;
  bool Vertical() const { return !face.empty() && face[0] == '@'; }
  int Weight() const { return weight > 0 ? weight : bold ? 700 : 400; }
};

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const Rect&) const = default;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

// Text extents of a font on a device.
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  // Advance of the text along its line, in device units.
  virtual int TextWidth(const Font& font, std::u16string_view text) const = 0;
  // Height of the text cell (ascent + descent).
  virtual int TextHeight(const Font& font) const = 0;
};

// A model of a fixed-pitch Japanese gothic: a half-width character
// (U+0000..U+00FF and the half-width katakana) takes half the cell height,
// any other character the whole cell height, or `width` and twice `width`
// when the font sets a width. Tests use it where positions are worked out
// by hand.
class FixedPitchMetrics : public TextMetrics {
 public:
  int TextWidth(const Font& font, std::u16string_view text) const override;
  int TextHeight(const Font& font) const override;
};

// True for the characters a gothic draws half-width.
bool IsHalfWidth(char16_t c);

// Cell height of a font, `height` read as GDI reads it (0 takes 12).
int CellHeight(const Font& font);

class Canvas {
 public:
  virtual ~Canvas() = default;

  // --- State -------------------------------------------------------------
  const Pen& pen() const { return pen_; }
  const Brush& brush() const { return brush_; }
  const Font& font() const { return font_; }
  Point PenPos() const { return penPos_; }

  void SetPen(const Pen& p) { pen_ = p; }
  void SetPenColor(Color c) { pen_.color = c; }
  void SetPenWidth(int w) { pen_.width = w < 1 ? 1 : w; }
  void SetPenStyle(PenStyle s) { pen_.style = s; }
  void SetPenMode(PenMode m) { pen_.mode = m; }
  void SetBrush(const Brush& b) { brush_ = b; }
  // Giving a clear brush a colour makes it solid.
  void SetBrushColor(Color c) {
    brush_.color = c;
    if (brush_.style == BrushStyle::Clear) brush_.style = BrushStyle::Solid;
  }
  void SetBrushStyle(BrushStyle s) { brush_.style = s; }
  void SetFont(const Font& f) { font_ = f; }
  void SetFontColor(Color c) { font_.color = c; }

  // Limits every later drawing call to [left, right) x [top, bottom) until
  // ClearClip (a figure kept inside its frame).
  void SetClip(const Rect& r) {
    clip_ = r;
    clipped_ = true;
    ClipChanged();
  }
  void ClearClip() {
    if (!clipped_) return;
    clipped_ = false;
    ClipChanged();
  }
  bool Clipped() const { return clipped_; }
  const Rect& Clip() const { return clip_; }

  // --- Drawing -----------------------------------------------------------
  void MoveTo(int x, int y) { penPos_ = {x, y}; }
  void LineTo(int x, int y);
  void Line(int x1, int y1, int x2, int y2) {
    MoveTo(x1, y1);
    LineTo(x2, y2);
  }
  // Outline with the pen, inside filled with the brush; the right and
  // bottom edges (x2, y2) are left out.
  void Rectangle(int x1, int y1, int x2, int y2);
  void Rectangle(const Rect& r) { Rectangle(r.left, r.top, r.right, r.bottom); }
  // The brush alone over [x1, x2) x [y1, y2).
  void FillRect(int x1, int y1, int x2, int y2);
  void Ellipse(int x1, int y1, int x2, int y2);
  // The arc of the ellipse in the box (x1, y1)-(x2, y2), counter-clockwise
  // from the ray towards (x3, y3) to the ray towards (x4, y4).
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  // The same, closed to the centre and filled.
  void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  void Polygon(std::span<const Point> pts);
  void Polyline(std::span<const Point> pts);
  void TextOut(int x, int y, std::u16string_view text);
  void TextOut(int x, int y, std::string_view utf8);
  int TextWidth(std::u16string_view text) const;
  int TextWidth(std::string_view utf8) const;
  int TextHeight() const;

 protected:
  enum class Shape : uint8_t { Line, Rectangle, FillRect, Ellipse, Arc, Pie, Polygon, Polyline, Text };
  // One drawing call with every point it needs, in device units. For Line
  // the two ends; Rectangle, FillRect and Ellipse the two corners; Arc and
  // Pie the two corners then the two ray points; Text the anchor.
  struct Call {
    Shape shape;
    std::vector<Point> pts;
    std::u16string text;
  };
  virtual void Draw(const Call& call) = 0;
  virtual const TextMetrics& Metrics() const = 0;
  // Called after SetClip and ClearClip; a backend limits its drawing.
  virtual void ClipChanged() {}

 private:
  Pen pen_;
  Brush brush_;
  Font font_;
  Point penPos_;
  Rect clip_;
  bool clipped_ = false;
};

// A canvas that keeps every call with the state it was made in. A report
// page is recorded once and replayed on the preview (scaled) and the
// printer (1:1); tests read the operations.
class Recording : public Canvas {
 public:
  struct Op {
    Shape shape;
    std::vector<Point> pts;
    std::u16string text;
    Pen pen;
    Brush brush;
    Font font;
    bool clipped = false;  // drawn inside `clip` only
    Rect clip;
    std::string Utf8() const;  // text as UTF-8
  };

  explicit Recording(const TextMetrics& metrics) : metrics_(&metrics) {}

  const std::vector<Op>& ops() const { return ops_; }
  void Clear() { ops_.clear(); }

  // Every text drawn, in order, as UTF-8.
  std::vector<std::string> Texts() const;
  // The text ops whose text equals `utf8`.
  std::vector<const Op*> FindText(std::string_view utf8) const;
  // Ops of one shape.
  std::vector<const Op*> OfShape(Shape s) const;

  // Draws every op on `target`, coordinates, pen widths and font sizes
  // multiplied by `scale` (pens stay at least 1 wide), then shifted by
  // (dx, dy).
  void Replay(Canvas& target, double scale = 1.0, int dx = 0, int dy = 0) const;

  using Canvas::Shape;

 protected:
  void Draw(const Call& call) override;
  const TextMetrics& Metrics() const override { return *metrics_; }

 private:
  const TextMetrics* metrics_;
  std::vector<Op> ops_;
};

using Shape = Recording::Shape;

}  // namespace vk::platform
