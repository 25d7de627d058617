/*
 * Implements the canvas drawing calls by packing each into a Call of shape, points and text and
 * handing it to the backend's Draw. LineTo and Polyline move the pen position that the next LineTo
 * starts from. Text extents come from the backend's TextMetrics; FixedPitchMetrics works them out
 * from the font's cell height and width only. Recording's Draw stores each call together with the
 * pen, brush, font and clip current at that moment. Its queries scan that list, and Replay sets
 * that state again on another canvas before reissuing each call, scaled and shifted.
 */
#include "platform/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/utf.h"

namespace vk::platform {

// Any other UTF-16 unit counts as full width, including each half of a surrogate pair, so a pair
// adds two full widths.
bool IsHalfWidth(char16_t c) { return c < 0x100 || (c >= 0xFF61 && c <= 0xFF9F); }

// Worked example: height -12 gives lround(12 * 1000 / 860) = lround(13.95) = 14. Height 0 gives
// 12, and a positive height is returned as is.
int CellHeight(const Font& font) {
  if (font.height == 0) return 12;
  // A negative height is the em; the gothic's cell is about 1.17 em tall
  // (ascent 0.88, descent 0.12 of 1000/860 units), which GDI rounds.
  if (font.height < 0) return static_cast<int>(std::lround(-font.height * 1000.0 / 860.0));
  return font.height;
}

// Adds one width per UTF-16 unit. With height 12 and width 0, "A" plus one kanji is 6 + 12 = 18;
// with width 5 it is 5 + 10 = 15.
int FixedPitchMetrics::TextWidth(const Font& font, std::u16string_view text) const {
  const int cell = CellHeight(font);
  const int half = font.width > 0 ? font.width : cell / 2;
  const int full = font.width > 0 ? 2 * font.width : cell;
  int w = 0;
  for (char16_t c : text) w += IsHalfWidth(c) ? half : full;
  return w;
}

int FixedPitchMetrics::TextHeight(const Font& font) const { return CellHeight(font); }

// The line starts at the current pen position, so a MoveTo or an earlier LineTo sets its start;
// the pen then rests at (x, y).
void Canvas::LineTo(int x, int y) {
  Draw({Shape::Line, {penPos_, {x, y}}, {}});
  penPos_ = {x, y};
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
  Draw({Shape::Rectangle, {{x1, y1}, {x2, y2}}, {}});
}

void Canvas::FillRect(int x1, int y1, int x2, int y2) {
  Draw({Shape::FillRect, {{x1, y1}, {x2, y2}}, {}});
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
  Draw({Shape::Ellipse, {{x1, y1}, {x2, y2}}, {}});
}

void Canvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  Draw({Shape::Arc, {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}}, {}});
}

void Canvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  Draw({Shape::Pie, {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}}, {}});
}

// Fewer than two points draws and records nothing. Unlike Polyline, Polygon leaves the pen
// position where it was.
void Canvas::Polygon(std::span<const Point> pts) {
  if (pts.size() < 2) return;
  Draw({Shape::Polygon, {pts.begin(), pts.end()}, {}});
}

void Canvas::Polyline(std::span<const Point> pts) {
  if (pts.size() < 2) return;
  Draw({Shape::Polyline, {pts.begin(), pts.end()}, {}});
  penPos_ = pts.back();
}

void Canvas::TextOut(int x, int y, std::u16string_view text) {
  if (text.empty()) return;
  Draw({Shape::Text, {{x, y}}, std::u16string(text)});
}

void Canvas::TextOut(int x, int y, std::string_view utf8) { TextOut(x, y, U16FromUtf8(utf8)); }

int Canvas::TextWidth(std::u16string_view text) const { return Metrics().TextWidth(font_, text); }

int Canvas::TextWidth(std::string_view utf8) const { return TextWidth(U16FromUtf8(utf8)); }

int Canvas::TextHeight() const { return Metrics().TextHeight(font_); }

std::string Recording::Op::Utf8() const { return Utf8FromU16(text); }

// Each op takes a copy of the pen, brush, font and clip at call time, because later Set calls
// change them only for the calls that follow.
void Recording::Draw(const Call& call) {
  ops_.push_back({call.shape, call.pts, call.text, pen(), brush(), font(), Clipped(), Clip()});
}

std::vector<std::string> Recording::Texts() const {
  std::vector<std::string> out;
  for (const Op& op : ops_)
    if (op.shape == Shape::Text) out.push_back(op.Utf8());
  return out;
}

// Matches the whole UTF-16 text exactly, so a text drawn inside a longer string is not found. The
// pointers stay valid only until ops_ changes.
std::vector<const Recording::Op*> Recording::FindText(std::string_view utf8) const {
  const std::u16string want = U16FromUtf8(utf8);
  std::vector<const Op*> out;
  for (const Op& op : ops_)
    if (op.shape == Shape::Text && op.text == want) out.push_back(&op);
  return out;
}

std::vector<const Recording::Op*> Recording::OfShape(Shape s) const {
  std::vector<const Op*> out;
  for (const Op& op : ops_)
    if (op.shape == s) out.push_back(&op);
  return out;
}

namespace {

// Rounds the scaled coordinate to the nearest integer, then shifts it: v 15 at scale 0.5 with
// shift 10 gives lround(7.5) + 10 = 18.
int Scaled(int v, double scale, int shift) {
  return static_cast<int>(std::lround(v * scale)) + shift;
}

// Keeps zero at zero, and never rounds a nonzero size to zero. The sign is kept, so a negative em
// height stays negative: -3 at scale 0.1 gives -1.
int ScaledSize(int v, double scale) {
  if (v == 0) return 0;
  const int s = static_cast<int>(std::lround(v * scale));
  if (s == 0) return v > 0 ? 1 : -1;
  return s;
}

}  // namespace

void Recording::Replay(Canvas& target, double scale, int dx, int dy) const {
  std::vector<Point> pts;
  for (const Op& op : ops_) {
    Pen pen = op.pen;
    // Width 3 at scale 0.25 gives lround(0.75) = 1; width 4 at scale 2 gives 8.
    pen.width = std::max(1, ScaledSize(pen.width, scale));
    // A pen of width 1 stays 1; wider pens scale but never vanish.
    if (op.pen.width <= 1) pen.width = 1;
    target.SetPen(pen);
    target.SetBrush(op.brush);
    Font font = op.font;
    font.height = ScaledSize(font.height, scale);
    font.width = ScaledSize(font.width, scale);
    target.SetFont(font);
    if (op.clipped) {
      const Rect clip{Scaled(op.clip.left, scale, dx), Scaled(op.clip.top, scale, dy),
                      Scaled(op.clip.right, scale, dx), Scaled(op.clip.bottom, scale, dy)};
      // SetClip runs only when the clip changes, so a run of ops under one clip does not trigger
      // ClipChanged again. ClearClip does nothing when the target is already unclipped.
      if (!target.Clipped() || !(target.Clip() == clip)) target.SetClip(clip);
    } else {
      target.ClearClip();
    }
    // One points buffer is reused for every op.
    pts.clear();
    for (const Point& p : op.pts) pts.push_back({Scaled(p.x, scale, dx), Scaled(p.y, scale, dy)});
    switch (op.shape) {
      // Each case reads the points in the order Call lays them out. Line goes through target.Line,
      // which also moves the target's pen position.
      case Shape::Line:
        target.Line(pts[0].x, pts[0].y, pts[1].x, pts[1].y);
        break;
      case Shape::Rectangle:
        target.Rectangle(pts[0].x, pts[0].y, pts[1].x, pts[1].y);
        break;
      case Shape::FillRect:
        target.FillRect(pts[0].x, pts[0].y, pts[1].x, pts[1].y);
        break;
      case Shape::Ellipse:
        target.Ellipse(pts[0].x, pts[0].y, pts[1].x, pts[1].y);
        break;
      case Shape::Arc:
        target.Arc(pts[0].x, pts[0].y, pts[1].x, pts[1].y, pts[2].x, pts[2].y, pts[3].x, pts[3].y);
        break;
      case Shape::Pie:
        target.Pie(pts[0].x, pts[0].y, pts[1].x, pts[1].y, pts[2].x, pts[2].y, pts[3].x, pts[3].y);
        break;
      case Shape::Polygon:
        target.Polygon(pts);
        break;
      case Shape::Polyline:
        target.Polyline(pts);
        break;
      case Shape::Text:
        // The explicit view selects the UTF-16 overload, which avoids a UTF-8 round trip.
        target.TextOut(pts[0].x, pts[0].y, std::u16string_view(op.text));
        break;
    }
  }
  // Leaves the target unclipped, whatever the last op's clip was; pen, brush and font stay as the
  // last op set them.
  target.ClearClip();
}

}  // namespace vk::platform
