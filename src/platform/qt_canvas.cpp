#include "platform/qt_canvas.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPaintEngine>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <unordered_map>
#include <vector>

namespace vk::platform {

namespace {

const QString kGothicFace = QString::fromUtf8(kGothic);
const QString kMinchoFace = QString::fromUtf8(kMincho);

QString FaceName(const Font& font) {
  QString face = QString::fromStdString(font.face);
  if (face.startsWith(QLatin1Char('@'))) face.remove(0, 1);
  return face.isEmpty() ? kGothicFace : face;
}

// Cell height (ascent + descent) of a face per pixel of em, measured once.
double CellPerEm(const QString& face) {
  static QHash<QString, double> cache;
  auto it = cache.find(face);
  if (it != cache.end()) return *it;
  QFont f(face);
  f.setPixelSize(1000);
  QFontMetricsF m(f);
  double ratio = (m.ascent() + m.descent()) / 1000.0;
  if (!(ratio > 0.5 && ratio < 3.0)) ratio = 1.0;
  cache.insert(face, ratio);
  return ratio;
}

int RoundInt(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

void InstallFontSubstitutes() {
  static bool done = false;
  if (done) return;
  done = true;
  QFont::insertSubstitutions(kGothicFace, {QStringLiteral("IPAGothic"), QStringLiteral("IPAPGothic"),
                                           QStringLiteral("Noto Sans CJK JP")});
  QFont::insertSubstitutions(kMinchoFace, {QStringLiteral("IPAMincho"), QStringLiteral("IPAPMincho"),
                                           QStringLiteral("Noto Serif CJK JP")});
}

QFont QtFontOf(const Font& font) {
  InstallFontSubstitutes();
  const QString face = FaceName(font);
  QFont f(face);
  const int cell = CellHeight(font);
  const int em = font.height < 0 ? -font.height : RoundInt(cell / CellPerEm(face));
  f.setPixelSize(std::max(1, em));
  // The faces have one weight; a weight of 600 and more draws emboldened,
  // as the platform the reports were laid out for does for such a face.
  const int weight = std::clamp(font.Weight(), 1, 1000);
  f.setWeight(static_cast<QFont::Weight>(weight >= 600 ? std::max(weight, 700) : weight));
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setStyleStrategy(QFont::NoAntialias);
  if (font.width > 0) {
    // GDI's width is the average character width, half the em for these
    // faces.
    const double natural = std::max(1, em) / 2.0;
    f.setStretch(std::clamp(RoundInt(font.width * 100.0 / natural), 1, 4000));
  }
  return f;
}

int QtTextMetrics::TextWidth(const Font& font, std::u16string_view text) const {
  // The key: every font field that can change a width, then the text.
  std::u16string key;
  key.reserve(font.face.size() + text.size() + 8);
  for (unsigned char ch : font.face) key.push_back(ch);
  key.push_back(0);
  for (int v : {font.height, font.width, font.escapement})
    key.append({static_cast<char16_t>(v & 0xFFFF), static_cast<char16_t>((v >> 16) & 0xFFFF)});
  key.push_back(static_cast<char16_t>(font.Weight() | font.italic << 10 | font.underline << 11));
  key.append(text);
  if (const auto it = widths_.find(key); it != widths_.end()) return it->second;
  if (widths_.size() >= 8192) widths_.clear();
  const int w = MeasureWidth(font, text);
  widths_.emplace(std::move(key), w);
  return w;
}

int QtTextMetrics::MeasureWidth(const Font& font, std::u16string_view text) const {
  const QFont f = QtFontOf(font);
  QFontMetricsF m(f);
  const QString s = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
  if (!font.Vertical()) return RoundInt(m.horizontalAdvance(s));
  // Down a vertical line a full-width glyph advances by the em, a
  // half-width glyph (drawn on its side) by its own width.
  double adv = 0;
  for (QChar c : s) adv += IsHalfWidth(c.unicode()) ? m.horizontalAdvance(c) : f.pixelSize();
  return RoundInt(adv);
}

int QtTextMetrics::TextHeight(const Font& font) const { return CellHeight(font); }

const QtTextMetrics& SharedQtMetrics() {
  static const QtTextMetrics metrics;
  return metrics;
}

namespace {
thread_local long long canvasSerial = 0;
}  // namespace

QtCanvas::QtCanvas(QPainter& painter) : p_(painter), serial_(++canvasSerial) {
  InstallFontSubstitutes();
  p_.setRenderHint(QPainter::Antialiasing, false);
  p_.setRenderHint(QPainter::TextAntialiasing, false);
}

QtCanvas::~QtCanvas() {
  if (saved_) p_.restore();
}

void QtCanvas::ClipChanged() {
  if (saved_) p_.restore();
  saved_ = Clipped();
  if (!saved_) return;
  p_.save();
  const Rect& r = Clip();
  p_.setClipRect(QRect(r.left, r.top, std::max(0, r.right - r.left), std::max(0, r.bottom - r.top)),
                 Qt::IntersectClip);
}

void QtCanvas::ApplyMode() {
  switch (pen().mode) {
    case PenMode::Copy:
      p_.setCompositionMode(QPainter::CompositionMode_SourceOver);
      break;
    case PenMode::Xor:
      p_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
      break;
    case PenMode::Mask:
      p_.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
      break;
  }
}

QPen QtCanvas::QtPen() const {
  const Pen& pn = pen();
  if (pn.style == PenStyle::Clear) return QPen(Qt::NoPen);
  QPen q(QtColorOf(pn.color));
  if (pn.width <= 1) {
    q.setWidth(1);
    // A flat cap leaves out a one-pixel line's last pixel, as LineTo does.
    q.setCapStyle(Qt::FlatCap);
    switch (pn.style) {
      case PenStyle::Dash: q.setStyle(Qt::DashLine); break;
      case PenStyle::Dot: q.setStyle(Qt::DotLine); break;
      case PenStyle::DashDot: q.setStyle(Qt::DashDotLine); break;
      case PenStyle::DashDotDot: q.setStyle(Qt::DashDotDotLine); break;
      default: q.setStyle(Qt::SolidLine); break;
    }
  } else {
    q.setWidth(pn.width);
    q.setStyle(Qt::SolidLine);
    q.setCapStyle(Qt::RoundCap);
    q.setJoinStyle(Qt::RoundJoin);
  }
  return q;
}

QBrush QtCanvas::QtBrush() const {
  const Brush& b = brush();
  const QColor c = QtColorOf(b.color);
  switch (b.style) {
    case BrushStyle::Solid: return QBrush(c, Qt::SolidPattern);
    case BrushStyle::Clear: return QBrush(Qt::NoBrush);
    case BrushStyle::Cross: return QBrush(c, Qt::CrossPattern);
    case BrushStyle::DiagCross: return QBrush(c, Qt::DiagCrossPattern);
    case BrushStyle::Horizontal: return QBrush(c, Qt::HorPattern);
    case BrushStyle::Vertical: return QBrush(c, Qt::VerPattern);
    case BrushStyle::FDiagonal: return QBrush(c, Qt::FDiagPattern);
    case BrushStyle::BDiagonal: return QBrush(c, Qt::BDiagPattern);
  }
  return QBrush(Qt::NoBrush);
}

namespace {

// Angle of the ray from the box's centre towards (x, y), degrees
// counter-clockwise from the x axis, y growing downwards.
double RayAngle(const QRectF& box, const Point& p) {
  const QPointF c = box.center();
  return std::atan2(-(p.y - c.y()), p.x - c.x()) * 180.0 / std::numbers::pi;
}

}  // namespace

namespace {
int bandRows = 24;
bool shortcuts = true;
}  // namespace

void SetQtCanvasBandRows(int rows) { bandRows = rows; }

void SetQtCanvasShortcuts(bool on) { shortcuts = on; }

void QtCanvas::Draw(const Call& call) {
  if (shortcuts) {
    int dx = 0, dy = 0;
    if (WholePixelImage(dx, dy)) {
      if (OutOfSight(call, dx, dy)) return;
      if (DrawKept(call, dx, dy)) return;
    }
  }
  if (call.shape == Shape::Text) {
    DrawText(call);
    return;
  }
  DrawDirect(call);
}

bool QtCanvas::WholePixelImage(int& dx, int& dy) {
  if (p_.opacity() != 1.0) return false;
  const QPaintDevice* device = p_.device();
  if (device != shift_.device || p_.viewTransformEnabled() || p_.worldTransform() != shift_.world) {
    shift_.device = device;
    shift_.world = p_.worldTransform();
    shift_.whole = false;
    if (device == nullptr || device->devType() != QInternal::Image || p_.paintEngine() == nullptr ||
        p_.paintEngine()->type() != QPaintEngine::Raster ||
        static_cast<const QImage*>(device)->devicePixelRatio() != 1.0)
      return false;
    const QTransform t = p_.combinedTransform();
    if (t.type() > QTransform::TxTranslate) return false;
    if (!(std::abs(t.dx()) < 1e9 && std::abs(t.dy()) < 1e9)) return false;
    if (t.dx() != std::trunc(t.dx()) || t.dy() != std::trunc(t.dy())) return false;
    shift_.dx = static_cast<int>(t.dx());
    shift_.dy = static_cast<int>(t.dy());
    shift_.whole = true;
  }
  dx = shift_.dx;
  dy = shift_.dy;
  return shift_.whole;
}

namespace {

// The box of the call's points, grown by what a pen can reach beyond them.
struct Box {
  long long left, top, right, bottom;  // inclusive
};

Box PointsBox(const std::vector<Point>& pts, int grow) {
  Box b{pts[0].x, pts[0].y, pts[0].x, pts[0].y};
  for (const Point& q : pts) {
    b.left = std::min<long long>(b.left, q.x);
    b.top = std::min<long long>(b.top, q.y);
    b.right = std::max<long long>(b.right, q.x);
    b.bottom = std::max<long long>(b.bottom, q.y);
  }
  return {b.left - grow, b.top - grow, b.right + grow, b.bottom + grow};
}

// Shapes kept as pixels, by kind, size, pen and brush; shared by every
// raster canvas of the thread, so a repaint finds what the last one drew.
struct KeptShape {
  // Blocks of pixels of one colour, from the shape's top-left: runs along
  // a row, the same run in the rows below joined to it.
  struct Run {
    int x, y, length, rows;
    uint color;
  };
  std::vector<Run> runs;
  QPoint offset;  // the top-left from the call's first point
  int width = 0, height = 0;
  bool usable = true;  // false: drawn as it comes
  long long lastUsed = 0;  // the serial of the canvas that last drew it
};

struct KeptShapes {
  std::unordered_map<std::string, KeptShape> shapes;
  long long runs = 0;
};

// A shape is kept when it spans up to this many pixels, and all of them up
// to a number of runs: beyond that the shapes the current canvas has not
// drawn are dropped, and when that is not enough, the current canvas
// draws the rest of its new shapes as they come.
constexpr long long kKeptShapePixels = 1 << 17;
constexpr long long kKeptRunBudget = 1 << 18;

KeptShapes& Kept() {
  static thread_local KeptShapes kept;
  return kept;
}

// The box of a text of `advance` with room to spare for any glyph: its
// cell and two cell heights around it, or, turned, the square its line can
// sweep.
Box TextBox(const Font& f, Point at, long long advance) {
  const long long em = std::max<long long>({CellHeight(f), std::abs(f.height), 2LL * f.width, 1});
  if (f.escapement == 0 && !f.Vertical())
    return {at.x - 2 * em, at.y - 2 * em, at.x + advance + 2 * em, at.y + 3 * em};
  const long long reach = advance + 3 * em;
  return {at.x - reach, at.y - reach, at.x + reach, at.y + reach};
}

}  // namespace

bool QtCanvas::OutOfSight(const Call& call, int dx, int dy) const {
  if (call.pts.empty()) return false;
  const Box b = call.shape == Shape::Text
                    ? TextBox(font(), call.pts[0], TextWidth(std::u16string_view(call.text)))
                    : PointsBox(call.pts, pen().width + 2);
  const QPaintDevice* device = p_.device();
  return b.right + dx < 0 || b.bottom + dy < 0 || b.left + dx >= device->width() ||
         b.top + dy >= device->height();
}

bool QtCanvas::DrawKept(const Call& call, int dx, int dy) {
  const Pen& pn = pen();
  const Brush& br = brush();
  const Font& fnt = font();
  const bool text = call.shape == Shape::Text;
  // Text is written over whatever the pen's mode.
  const PenMode mode = text ? PenMode::Copy : pn.mode;
  if (mode == PenMode::Xor || call.pts.empty() || p_.testRenderHint(QPainter::Antialiasing))
    return false;
  bool usesBrush = false;
  switch (call.shape) {
    case Shape::FillRect:
      return false;
    case Shape::Rectangle:
    case Shape::Ellipse:
    case Shape::Pie:
    case Shape::Polygon:
      usesBrush = true;
      break;
    case Shape::Text:
    case Shape::Line:
    case Shape::Arc:
    case Shape::Polyline:
      break;
  }
  // A hatched brush lines up with the image's origin, not the shape's.
  if (usesBrush && br.style != BrushStyle::Solid && br.style != BrushStyle::Clear) return false;
  QImage& target = *static_cast<QImage*>(p_.device());
  const int width = target.width(), height = target.height();
  const Point at = call.pts[0];
  // The pixels the shape can touch, on the image, with room to spare.
  Box b = text ? TextBox(fnt, at, TextWidth(std::u16string_view(call.text)))
               : PointsBox(call.pts, pn.width + 2);
  b = {b.left + dx, b.top + dy, b.right + dx, b.bottom + dy};
  // A shape the image's edge cuts is drawn from where the cut falls (a
  // one-pixel pen steps and dashes from there): it is kept cut the same
  // way, for the same place on an image of the same size.
  const bool cut = b.left < 0 || b.top < 0 || b.right >= width || b.bottom >= height;
  const Box whole = b;
  if (cut) {
    b = {std::max(b.left, 0LL), std::max(b.top, 0LL), std::min<long long>(b.right, width - 1),
         std::min<long long>(b.bottom, height - 1)};
    if (b.right < b.left || b.bottom < b.top) return false;
  }
  const long long w = b.right - b.left + 1, h = b.bottom - b.top + 1;
  if (w * h > kKeptShapePixels) return false;

  // The key is built in one buffer per thread, so looking up a kept shape
  // allocates nothing.
  static thread_local std::string key;
  key.clear();
  const auto put = [](int v) { key.append(reinterpret_cast<const char*>(&v), sizeof v); };
  key.push_back(static_cast<char>(call.shape));
  if (text) {
    key.append(fnt.face);
    key.push_back(0);
    for (int v : {fnt.height, fnt.width, fnt.escapement, fnt.color}) put(v);
    put(fnt.Weight());
    key.push_back(static_cast<char>(fnt.italic | fnt.underline << 1));
    // The brush paints the text's cell unless clear.
    put(br.style == BrushStyle::Clear ? -1 : br.color);
    put(static_cast<int>(call.text.size()));
    key.append(reinterpret_cast<const char*>(call.text.data()), call.text.size() * sizeof(char16_t));
  } else {
    put(pn.color);
    put(pn.width);
    key.push_back(static_cast<char>(pn.style));
    key.push_back(static_cast<char>(pn.mode));
    if (usesBrush) {
      put(br.color);
      key.push_back(static_cast<char>(br.style));
    }
    for (const Point& q : call.pts) {
      put(q.x - at.x);
      put(q.y - at.y);
    }
  }
  if (cut) {
    put(at.x + dx);
    put(at.y + dy);
    put(width);
    put(height);
  }

  KeptShapes& kept = Kept();
  auto it = kept.shapes.find(key);
  const bool mask = mode == PenMode::Mask;
  if (it == kept.shapes.end()) {
    if (kept.runs > kKeptRunBudget) {
      std::erase_if(kept.shapes, [this](const auto& e) { return e.second.lastUsed != serial_; });
      kept.runs = 0;
      for (const auto& e : kept.shapes) kept.runs += static_cast<long long>(e.second.runs.size()) + 4;
      if (kept.runs > kKeptRunBudget) return false;
    }
    KeptShape k;
    k.offset = QPoint(static_cast<int>(b.left - (at.x + dx)), static_cast<int>(b.top - (at.y + dy)));
    QImage image(static_cast<int>(w), static_cast<int>(h), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return false;
    // Under a mask the pixels are what the shape leaves of white, which
    // masks alike whatever lies under it; otherwise the shape over nothing.
    const uint untouched = mask ? 0xFFFFFFFFu : 0u;
    image.fill(untouched);
    {
      QPainter kp(&image);
      kp.translate(static_cast<double>(dx - b.left), static_cast<double>(dy - b.top));
      QtCanvas kc(kp);
      kc.SetPen(pn);
      kc.SetBrush(br);
      kc.SetFont(fnt);
      if (text)
        kc.DrawText(call);
      else
        kc.DrawDirect(call);
    }
    // The touched pixels as runs; copied below, a pixel must be the
    // shape's or not.
    const int iw = image.width(), ih = image.height();
    int x1 = iw, y1 = ih, x2 = -1, y2 = -1;
    bool opaque = true;
    // The blocks reaching the row above, in order along it.
    std::vector<size_t> open, reaching;
    for (int y = 0; y < ih; ++y) {
      const uint* row = reinterpret_cast<const uint*>(image.constScanLine(y));
      reaching.clear();
      size_t j = 0;
      for (int x = 0; x < iw;) {
        const uint c = row[x];
        if (c == untouched) {
          ++x;
          continue;
        }
        if (!mask && c >> 24 != 255) opaque = false;
        int end = x + 1;
        while (end < iw && row[end] == c) ++end;
        while (j < open.size() && k.runs[open[j]].x < x) ++j;
        if (j < open.size() && k.runs[open[j]].x == x && k.runs[open[j]].length == end - x &&
            k.runs[open[j]].color == c) {
          ++k.runs[open[j]].rows;
          reaching.push_back(open[j++]);
        } else {
          k.runs.push_back({x, y, end - x, 1, c});
          reaching.push_back(k.runs.size() - 1);
        }
        x1 = std::min(x1, x);
        x2 = std::max(x2, end - 1);
        y1 = std::min(y1, y);
        y2 = std::max(y2, y);
        x = end;
      }
      open.swap(reaching);
    }
    // A pixel on a side the image's edge does not cut may have had
    // neighbours beyond it: such a shape is drawn as it comes.
    const bool spilled = x2 >= 0 && ((x1 == 0 && whole.left == b.left) ||
                                     (y1 == 0 && whole.top == b.top) ||
                                     (x2 == iw - 1 && whole.right == b.right) ||
                                     (y2 == ih - 1 && whole.bottom == b.bottom));
    if (!opaque || spilled) {
      k.runs.clear();
      k.usable = false;
    } else if (x2 >= 0) {
      for (KeptShape::Run& r : k.runs) {
        r.x -= x1;
        r.y -= y1;
      }
      k.offset += QPoint(x1, y1);
      k.width = x2 - x1 + 1;
      k.height = y2 - y1 + 1;
    }
    k.runs.shrink_to_fit();
    kept.runs += static_cast<long long>(k.runs.size()) + 4;
    it = kept.shapes.emplace(key, std::move(k)).first;
  }
  KeptShape& k = it->second;
  k.lastUsed = serial_;
  if (!k.usable) return false;
  if (k.runs.empty()) return true;  // the shape touches no pixel
  const int tx = at.x + dx + k.offset.x(), ty = at.y + dy + k.offset.y();
  if (tx >= 0 && ty >= 0 && tx + k.width <= width && ty + k.height <= height &&
      !p_.hasClipping() && target.isDetached() &&
      (target.format() == QImage::Format_RGB32 ||
       target.format() == QImage::Format_ARGB32_Premultiplied)) {
    // Straight into the image, as the composition would write: a copied
    // pixel takes the colour, a masked one keeps what both have.
    uchar* bits = target.bits();
    const qsizetype stride = target.bytesPerLine();
    for (const KeptShape::Run& r : k.runs) {
      const uint color = r.color;
      const int length = r.length;
      for (int y = 0; y < r.rows; ++y) {
        uint* __restrict dst = reinterpret_cast<uint*>(bits + (ty + r.y + y) * stride) + tx + r.x;
        if (mask) {
          for (int i = 0; i < length; ++i) dst[i] &= color;
        } else {
          for (int i = 0; i < length; ++i) dst[i] = color;
        }
      }
    }
    return true;
  }
  // Under a clip or on another format, through the painter.
  p_.setCompositionMode(mask ? QPainter::RasterOp_SourceAndDestination
                             : QPainter::CompositionMode_SourceOver);
  for (const KeptShape::Run& r : k.runs)
    FillInStrips(QRect(tx - dx + r.x, ty - dy + r.y, r.length, r.rows), QColor::fromRgba(r.color));
  return true;
}

void QtCanvas::DrawDirect(const Call& call) {
  // Qt's raster engine hands a fill of more than about a hundred spans to
  // worker threads and waits for them; for the many tall shapes of a plan
  // (walls, bands, outlines) that costs more than it saves. A tall shape is
  // drawn in bands of rows instead, clipped to each band: every pixel is
  // drawn by exactly one band, so the picture (XOR included) is the same.
  const int kBandRows = bandRows;
  int top = call.pts.empty() ? 0 : call.pts[0].y, bottom = top;
  int left = call.pts.empty() ? 0 : call.pts[0].x, right = left;
  for (const Point& q : call.pts) {
    top = std::min(top, q.y);
    bottom = std::max(bottom, q.y);
    left = std::min(left, q.x);
    right = std::max(right, q.x);
  }
  const int grow = pen().width + 1;
  top -= grow;
  bottom += grow;
  const bool rectangle = call.shape == Shape::FillRect ||
                         (call.shape == Shape::Rectangle && pen().width <= 1);
  if (kBandRows <= 0 || rectangle || pen().mode == PenMode::Copy ||
      bottom - top <= 2 * kBandRows || p_.device() == nullptr ||
      p_.paintEngine()->type() != QPaintEngine::Raster) {
    DrawShape(call);
    return;
  }
  // The rows that can be seen, in the painter's own coordinates.
  QRect seen = p_.worldTransform().inverted().mapRect(
      QRect(0, 0, p_.device()->width(), p_.device()->height()));
  if (p_.hasClipping()) seen &= p_.clipBoundingRect().toAlignedRect();
  top = std::max(top, seen.top());
  bottom = std::min(bottom, seen.bottom() + 1);
  const QRect columns(left - grow, top, right - left + 2 * grow + 1, 1);
  for (int y = top; y < bottom; y += kBandRows) {
    p_.save();
    p_.setClipRect(QRect(columns.left(), y, columns.width(), std::min(kBandRows, bottom - y)),
                   Qt::IntersectClip);
    DrawShape(call);
    p_.restore();
  }
}

void QtCanvas::FillInStrips(const QRect& r, const QBrush& brush) {
  if (bandRows <= 0 || r.height() <= 2 * bandRows) {
    p_.fillRect(r, brush);
    return;
  }
  for (int y = r.top(); y <= r.bottom(); y += bandRows)
    p_.fillRect(QRect(r.left(), y, r.width(), std::min(bandRows, r.bottom() + 1 - y)), brush);
}

void QtCanvas::DrawShape(const Call& call) {
  ApplyMode();
  const QPen pen = QtPen();
  const QBrush brush = QtBrush();
  const bool thinPen = this->pen().width <= 1 && this->pen().style != PenStyle::Clear;
  const auto& pts = call.pts;
  switch (call.shape) {
    case Shape::Line:
      p_.setPen(pen);
      if (thinPen && pts[0] == pts[1]) break;  // a one-pixel line of no length draws nothing
      p_.drawLine(pts[0].x, pts[0].y, pts[1].x, pts[1].y);
      break;
    case Shape::Rectangle:
    case Shape::Ellipse: {
      const int x1 = std::min(pts[0].x, pts[1].x), x2 = std::max(pts[0].x, pts[1].x);
      const int y1 = std::min(pts[0].y, pts[1].y), y2 = std::max(pts[0].y, pts[1].y);
      if (x2 - x1 < 1 || y2 - y1 < 1) break;
      // The box without its right and bottom edge; the outline of a thin
      // pen runs on its border pixels.
      const QRect box(x1, y1, x2 - x1 - 1 + (thinPen ? 0 : 1), y2 - y1 - 1 + (thinPen ? 0 : 1));
      if (call.shape == Shape::Rectangle) {
        if (thinPen || this->pen().style == PenStyle::Clear) {
          // Fill and outline apart, so no pixel is painted twice (twice
          // under XOR would be no paint at all).
          if (brush.style() != Qt::NoBrush) {
            const QRect inner = thinPen ? QRect(x1 + 1, y1 + 1, x2 - x1 - 2, y2 - y1 - 2)
                                        : QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
            if (inner.width() > 0 && inner.height() > 0) FillInStrips(inner, brush);
          }
          if (thinPen) {
            p_.setPen(pen);
            p_.setBrush(Qt::NoBrush);
            p_.drawRect(box);
          }
        } else {
          // A two-pixel outline turns its corners the same pixels square
          // as round, and square costs Qt no curves.
          QPen outline = pen;
          if (this->pen().width == 2) outline.setJoinStyle(Qt::MiterJoin);
          p_.setPen(outline);
          p_.setBrush(brush);
          p_.drawRect(box);
        }
      } else {
        p_.setPen(pen);
        p_.setBrush(brush);
        p_.drawEllipse(box);
      }
      break;
    }
    case Shape::FillRect: {
      // A fill copies the brush whatever the pen's mode.
      p_.setCompositionMode(QPainter::CompositionMode_SourceOver);
      const int x1 = std::min(pts[0].x, pts[1].x), x2 = std::max(pts[0].x, pts[1].x);
      const int y1 = std::min(pts[0].y, pts[1].y), y2 = std::max(pts[0].y, pts[1].y);
      if (x2 > x1 && y2 > y1) FillInStrips(QRect(x1, y1, x2 - x1, y2 - y1), brush);
      break;
    }
    case Shape::Arc:
    case Shape::Pie: {
      const int x1 = std::min(pts[0].x, pts[1].x), x2 = std::max(pts[0].x, pts[1].x);
      const int y1 = std::min(pts[0].y, pts[1].y), y2 = std::max(pts[0].y, pts[1].y);
      if (x2 - x1 < 1 || y2 - y1 < 1) break;
      const QRectF box(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
      const double a0 = RayAngle(box, pts[2]);
      double span = RayAngle(box, pts[3]) - a0;
      while (span <= 0) span += 360.0;
      p_.setPen(pen);
      if (call.shape == Shape::Arc) {
        p_.setBrush(Qt::NoBrush);
        p_.drawArc(box, RoundInt(a0 * 16), RoundInt(span * 16));
      } else {
        p_.setBrush(brush);
        p_.drawPie(box, RoundInt(a0 * 16), RoundInt(span * 16));
      }
      break;
    }
    case Shape::Polygon:
    case Shape::Polyline: {
      QPolygon poly;
      for (const Point& p : pts) poly << QPoint(p.x, p.y);
      p_.setPen(pen);
      if (call.shape == Shape::Polygon) {
        p_.setBrush(brush);
        p_.drawPolygon(poly, Qt::OddEvenFill);
      } else {
        p_.setBrush(Qt::NoBrush);
        p_.drawPolyline(poly);
      }
      break;
    }
    case Shape::Text:
      break;
  }
}

namespace {

// A canvas font made into a Qt font with its metrics, once per font: a plan
// writes hundreds of labels in a handful of fonts.
struct PreparedFont {
  Font key;
  QFont font;
  QFontMetricsF metrics;
  double ascent;  // of the cell of the canvas font
};

const PreparedFont& Prepared(const Font& fnt) {
  static thread_local std::vector<std::unique_ptr<PreparedFont>> fonts;
  for (const auto& f : fonts)
    if (f->key == fnt) return *f;
  if (fonts.size() >= 64) fonts.clear();
  const QFont qf = QtFontOf(fnt);
  QFontMetricsF m(qf);
  const int cell = CellHeight(fnt);
  const double ascent = m.ascent() * cell / std::max(1.0, m.ascent() + m.descent());
  fonts.push_back(std::make_unique<PreparedFont>(PreparedFont{fnt, qf, m, ascent}));
  return *fonts.back();
}

}  // namespace

void QtCanvas::DrawText(const Call& call) {
  p_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  const Font& fnt = font();
  const PreparedFont& prepared = Prepared(fnt);
  const QFont& qf = prepared.font;
  p_.setFont(qf);
  const QFontMetricsF& m = prepared.metrics;
  const QString s = QString::fromUtf16(call.text.data(), static_cast<qsizetype>(call.text.size()));
  const int cell = CellHeight(fnt);
  const double ascent = prepared.ascent;
  const int width = SharedQtMetrics().TextWidth(fnt, call.text);
  const Point at = call.pts[0];

  p_.save();
  p_.translate(at.x, at.y);
  p_.rotate(-fnt.escapement / 10.0);
  const bool opaque = brush().style != BrushStyle::Clear;
  const QColor ink = QtColorOf(fnt.color);
  if (!fnt.Vertical()) {
    if (opaque) p_.fillRect(QRectF(0, 0, width, cell), QtColorOf(brush().color));
    p_.setPen(ink);
    p_.drawText(QPointF(0, ascent), s);
  } else {
    // Glyph by glyph along the (turned) line: full-width glyphs stand
    // upright in their square of the cell, half-width glyphs lie along
    // the line as in horizontal text.
    if (opaque) p_.fillRect(QRectF(0, 0, width, cell), QtColorOf(brush().color));
    p_.setPen(ink);
    double adv = 0;
    for (QChar c : s) {
      if (IsHalfWidth(c.unicode())) {
        p_.drawText(QPointF(adv, ascent), QString(c));
        adv += m.horizontalAdvance(c);
      } else {
        const double em = qf.pixelSize();
        p_.save();
        p_.translate(adv + em / 2.0, cell / 2.0);
        p_.rotate(fnt.escapement / 10.0);
        p_.drawText(QPointF(-m.horizontalAdvance(c) / 2.0, ascent - cell / 2.0), QString(c));
        p_.restore();
        adv += em;
      }
    }
  }
  p_.restore();
}

}  // namespace vk::platform
