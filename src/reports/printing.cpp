/*
 * Fits the nominal page onto a printer's printable area, wraps a QPrinter or an in-memory image as
 * the device a job draws on, and replays recorded pages onto that device. When progress is wanted,
 * PrintReports first runs every page function against CountSheets to learn the page total. It then
 * runs them again against JobSheets, which draws each recorded page through DrawRecordedPage and
 * opens new device sheets. On a vector device DrawRecordedPage draws copy-mode operations as
 * vectors outside the box that mask and XOR operations touch, and rasterizes that box in bands. A
 * device needs Begin before Painter or NewSheet, and End or Abort after its last sheet.
 */
#include "reports/printing.h"

#include <QPainter>
#include <QPrinter>
#include <QRegion>
#include <algorithm>
#include <cmath>

#include "platform/qt_canvas.h"

namespace vk::reports {

using platform::PenMode;
using platform::Recording;
using platform::Shape;

// Each direction's ratio is the printable size in inches over the nominal page's. For example, a
// width of 4800 at 600 dpi is 8 inches, and 8 / 2892 * 360 ≈ 0.996. The smaller of the two ratios
// wins so that the whole page fits. The scale is device units per millimetre times the ratio: 600
// / 25.4 * 0.996 ≈ 23.5.
std::optional<PrinterFit> FitToPrinter(int width, int height, int dpi) {
  if (width <= 0 || height <= 0 || dpi <= 0) return std::nullopt;
  const double fw = (static_cast<double>(width) / dpi) / 2892.0 * 360.0;
  const double fh = (static_cast<double>(height) / dpi) / 4125.0 * 360.0;
  PrinterFit fit;
  fit.ratio = fw <= fh ? fw : fh;
  fit.scale = dpi / 25.4 * fit.ratio;
  return fit;
}

// --- Devices -----------------------------------------------------------------

PrinterDevice::PrinterDevice(QPrinter& printer) : printer_(printer) {}
// The painter exists only after Begin and may already have been ended by End or Abort, so both
// conditions are checked.
PrinterDevice::~PrinterDevice() {
  if (painter_ && painter_->isActive()) painter_->end();
}
int PrinterDevice::Width() const { return printer_.width(); }
int PrinterDevice::Height() const { return printer_.height(); }
// Only the horizontal resolution is reported, and it serves both directions.
int PrinterDevice::Dpi() const { return printer_.logicalDpiX(); }

// Each job gets a fresh painter; false when QPainter cannot begin on the printer.
bool PrinterDevice::Begin() {
  painter_ = std::make_unique<QPainter>();
  return painter_->begin(&printer_);
}
QPainter& PrinterDevice::Painter() { return *painter_; }
bool PrinterDevice::NewSheet() { return printer_.newPage(); }
// False when Begin was never called or when ending the painter fails.
bool PrinterDevice::End() { return painter_ && painter_->end(); }
// Aborting the printer drops the job; the painter is then ended if still active, so the destructor
// has nothing left to do.
void PrinterDevice::Abort() {
  printer_.abort();
  if (painter_ && painter_->isActive()) painter_->end();
}

ImageDevice::ImageDevice(int width, int height, int dpi,
                         std::function<void(int, const QImage&)> sheetDone)
    : width_(width), height_(height), dpi_(dpi), sheetDone_(std::move(sheetDone)) {}

ImageDevice::~ImageDevice() {
  if (painter_ && painter_->isActive()) painter_->end();
}

// Each job starts on a white image at sheet 1. The dots per metre come from dpi (600 / 0.0254 ≈
// 23622), so a saved image carries its resolution.
bool ImageDevice::Begin() {
  if (width_ <= 0 || height_ <= 0) return false;
  image_ = QImage(width_, height_, QImage::Format_RGB32);
  if (image_.isNull()) return false;
  image_.fill(Qt::white);
  const int dpm = static_cast<int>(std::lround(dpi_ / 0.0254));
  image_.setDotsPerMeterX(dpm);
  image_.setDotsPerMeterY(dpm);
  painter_ = std::make_unique<QPainter>(&image_);
  sheet_ = 1;
  return painter_->isActive();
}

QPainter& ImageDevice::Painter() { return *painter_; }

// Ends painting so that the image is complete before the callback sees it; the painter must be
// active.
void ImageDevice::Flush() {
  painter_->end();
  if (sheetDone_) sheetDone_(sheet_, image_);
}

// Hands off the finished sheet, then clears the same image to white and restarts the painter on
// it, so the callback sees sheets numbered 1, 2, 3 and so on.
bool ImageDevice::NewSheet() {
  Flush();
  image_.fill(Qt::white);
  ++sheet_;
  return painter_->begin(&image_);
}

// Only a job whose painter is still active flushes its last sheet; End without Begin, or a second
// End, returns false.
bool ImageDevice::End() {
  if (!painter_ || !painter_->isActive()) return false;
  Flush();
  return true;
}

// --- Drawing a page -------------------------------------------------------------

namespace {

// Text and filled rectangles count as copy operations under any pen mode. This test must match
// CopyOnlyCanvas::Draw, so that the vector pass and the raster box together cover every operation.
bool UsesRasterOp(const Recording::Op& op) {
  return op.pen.mode != PenMode::Copy && op.shape != Shape::Text && op.shape != Shape::FillRect;
}

// The QPainter canvas without the mask and XOR operations, which a vector
// device cannot draw.
class CopyOnlyCanvas : public platform::QtCanvas {
 public:
  using QtCanvas::QtCanvas;

 protected:
  void Draw(const Call& call) override {
    // Operations skipped here lie inside the raster box and are drawn by the band pass instead.
    if (pen().mode != PenMode::Copy && call.shape != Shape::Text && call.shape != Shape::FillRect)
      return;
    QtCanvas::Draw(call);
  }
};

// The box the raster operations of a page touch, within the page. An
// operation drawn under a clip touches nothing outside it: a line of a
// figure that runs far beyond the figure's frame (a four-division line of a
// storey without areas that fix them) leaves the rest of the page, and its
// text, to be drawn as vectors.
QRect RasterOpBounds(const Recording& page, int width, int height) {
  QRect box;
  for (const Recording::Op& op : page.ops()) {
    if (!UsesRasterOp(op) || op.pts.empty()) continue;
    // Long long keeps the padding and clipping arithmetic from overflowing int coordinates.
    long long x1 = op.pts[0].x, x2 = x1, y1 = op.pts[0].y, y2 = y1;
    for (const platform::Point& p : op.pts) {
      x1 = std::min<long long>(x1, p.x);
      x2 = std::max<long long>(x2, p.x);
      y1 = std::min<long long>(y1, p.y);
      y2 = std::max<long long>(y2, p.y);
    }
    // The pad covers the pen width plus two units of margin around the stroke.
    const long long pad = op.pen.width + 2;
    long long l = x1 - pad, t = y1 - pad, r = x2 + pad, b = y2 + pad;  // inclusive
    if (op.clipped) {
      l = std::max<long long>(l, op.clip.left);
      t = std::max<long long>(t, op.clip.top);
      // The clip's right and bottom edges are exclusive while the box is inclusive, hence the
      // minus one.
      r = std::min<long long>(r, op.clip.right - 1);
      b = std::min<long long>(b, op.clip.bottom - 1);
    }
    l = std::max(l, 0LL), t = std::max(t, 0LL);
    r = std::min<long long>(r, width - 1), b = std::min<long long>(b, height - 1);
    if (r < l || b < t) continue;
    // The union is a single bounding rectangle, so separate raster operations far apart also
    // enclose everything between them.
    box |= QRect(QPoint(static_cast<int>(l), static_cast<int>(t)),
                 QPoint(static_cast<int>(r), static_cast<int>(b)));
  }
  return box;
}

}  // namespace

// For example, 600 dpi gives 400 / 600 ≈ 0.667 pixels per device unit, while 300 dpi gives 1.
double RasterScaleFor(int dpi) {
  constexpr int kRasterDpi = 400;
  return dpi > kRasterDpi ? static_cast<double>(kRasterDpi) / dpi : 1.0;
}

void DrawRecordedPage(QPainter& painter, const Recording& page, int width, int height,
                      bool raster, double rasterScale) {
  painter.save();
  // A raster device draws every operation, mask and XOR included, directly.
  if (raster) {
    platform::QtCanvas c(painter);
    page.Replay(c);
    painter.restore();
    return;
  }
  const QRect box = RasterOpBounds(page, width, height);
  // The band pass replays the whole page inside the box, copy operations too, so the vector pass
  // leaves the box out to avoid drawing there twice.
  if (!box.isEmpty()) painter.setClipRegion(QRegion(0, 0, width, height).subtracted(box));
  {
    CopyOnlyCanvas c(painter);
    page.Replay(c);
  }
  painter.restore();
  if (box.isEmpty()) return;
  // The region with raster operations, drawn on images of k pixels per
  // device unit in bands of about four million pixels, each placed over
  // its part of the box.
  const double k = rasterScale > 0 && rasterScale < 1 ? rasterScale : 1.0;
  // Example with k = 0.5 and a box from 100 to 299: left is 50 and right is ceil(300 * 0.5) = 150,
  // giving w = 100. The band height is then 4194304 / 100 = 41943 rows, capped at the box's scaled
  // height.
  const int left = static_cast<int>(box.left() * k), top = static_cast<int>(box.top() * k);
  const int right = static_cast<int>(std::ceil((box.right() + 1) * k));
  const int bottom = static_cast<int>(std::ceil((box.bottom() + 1) * k));
  const int w = std::max(1, right - left);
  // 4 << 20 is 4194304 pixels; the band is at least one row high even for a box wider than that.
  const int bandHeight = std::max(1, std::min(bottom - top, (4 << 20) / w));
  painter.save();
  // Bands are rounded outward, so clipping to the box keeps their white edges from painting over
  // the vector drawing around it.
  painter.setClipRect(box);
  // Bands are scaled with nearest-neighbour sampling rather than smoothing.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  for (int y = top; y < bottom; y += bandHeight) {
    const int h = std::min(bandHeight, bottom - y);
    QImage band(w, h, QImage::Format_RGB32);
    if (band.isNull()) break;
    band.fill(Qt::white);
    {
      QPainter bp(&band);
      platform::QtCanvas bc(bp);
      // The replay is scaled by k and shifted so that the band's top-left corner is (left, y) in
      // scaled pixels.
      page.Replay(bc, k, -left, -y);
    }
    // At k = 1 pixels map one to one; otherwise the band is stretched back to device units by 1 /
    // k.
    if (k == 1.0)
      painter.drawImage(left, y, band);
    else
      painter.drawImage(QRectF(left / k, y / k, w / k, h / k), band);
  }
  painter.restore();
}

// --- The job ----------------------------------------------------------------------

namespace {

// Drives the real job: it draws each page at the device's full size and reports the running count
// to the progress callback. Once the callback returns false, every later DrawPage and NewSheet
// does nothing.
class JobSheets : public PrintSheets {
 public:
  JobSheets(PrintDevice& device, PrintProgress* progress) : device_(device), progress_(progress) {}
  int SheetNumber() const override { return sheet_; }
  int PageWidth() const override { return device_.Width(); }
  void DrawPage(const Recording& page) override {
    // Once cancelled, the page function runs to its end drawing nothing.
    if (cancelled_) return;
    DrawRecordedPage(device_.Painter(), page, device_.Width(), device_.Height(), device_.Raster(),
                     RasterScaleFor(device_.Dpi()));
    ++drawn_;
    if (progress_ && !progress_->Drawn(drawn_)) cancelled_ = true;
  }
  void NewSheet() override {
    if (cancelled_) return;
    device_.NewSheet();
    ++sheet_;
  }
  bool Cancelled() const { return cancelled_; }

 private:
  PrintDevice& device_;
  PrintProgress* progress_;
  // Sheets are numbered from 1, the sheet a device opens at Begin.
  int sheet_ = 1;
  int drawn_ = 0;
  bool cancelled_ = false;
};

// Counts the pages a job will print: the page functions laid out at the
// printer's scale, nothing drawn.
class CountSheets : public PrintSheets {
 public:
  // The width is the device's, so page functions lay out exactly as in the drawing pass and the
  // count matches the pages drawn.
  explicit CountSheets(int width) : width_(width) {}
  int SheetNumber() const override { return sheet_; }
  int PageWidth() const override { return width_; }
  void DrawPage(const Recording&) override { ++pages_; }
  void NewSheet() override { ++sheet_; }
  int Pages() const { return pages_; }

 private:
  int width_;
  int sheet_ = 1;
  int pages_ = 0;
};

void PrintError(UserInterface& ui, const char* text) {
  ui.Message(kPrintErrorCaption, text, MsgIcon::Error, MsgButtons::Ok);
}

}  // namespace

bool PrintReports(PrintDevice& device, const Document& d,
                  std::span<const ReportPageFunc* const> funcs, UserInterface& ui,
                  double* fitRatio, PrintProgress* progress) {
  const std::optional<PrinterFit> fit = FitToPrinter(device.Width(), device.Height(), device.Dpi());
  if (!fit) {
    PrintError(
        ui, "プリンタの印刷範囲または解像度を取得できません。\nプリンタの設定を確認してください。");
    return false;
  }
  if (fitRatio) *fitRatio = fit->ratio;
  // The counting pass runs before Begin, with the same scale, ratio and sheet breaks as the
  // drawing pass.
  if (progress) {
    CountSheets count(device.Width());
    bool first = true;
    for (const ReportPageFunc* f : funcs) {
      // A null pointer or an empty function is skipped and uses no sheet.
      if (!f || !*f) continue;
      // Each report after the first starts on a new sheet.
      if (!first) count.NewSheet();
      first = false;
      ReportPages pages(d, fit->scale, count, fit->ratio, platform::SharedQtMetrics());
      (*f)(pages);
    }
    progress->Start(count.Pages());
  }
  if (!device.Begin()) {
    PrintError(ui, "印刷を開始できません。\nプリンタの設定を確認してください。");
    return false;
  }
  JobSheets sheets(device, progress);
  bool first = true;
  for (const ReportPageFunc* f : funcs) {
    if (!f || !*f) continue;
    // Cancellation is checked between reports; within a report, JobSheets ignores whatever the
    // page function still draws.
    if (sheets.Cancelled()) break;
    if (!first) sheets.NewSheet();
    first = false;
    ReportPages pages(d, fit->scale, sheets, fit->ratio, platform::SharedQtMetrics());
    (*f)(pages);
  }
  // A cancelled job is aborted without a message, as the header promises.
  if (sheets.Cancelled()) {
    device.Abort();
    return false;
  }
  if (!device.End()) {
    PrintError(ui, "印刷を完了できませんでした。");
    return false;
  }
  return true;
}

PreviewResult PreviewPage(const ReportPageFunc& func, const Document& d, int n, double fitRatio) {
  PreviewResult r{Recording(platform::SharedQtMetrics()), 0};
  if (!func) return r;
  // The page function gets the page index n and a recording target instead of a device; a nonzero
  // return means more pages follow.
  ReportPages pages(d, n, &r.picture, fitRatio, platform::SharedQtMetrics());
  r.more = func(pages) != 0 ? 1 : 0;
  return r;
}

QImage RenderPicture(const Recording& picture, int w, int h) {
  QImage image(std::max(1, w), std::max(1, h), QImage::Format_RGB32);
  image.fill(Qt::white);
  // The smaller ratio keeps the page's proportions. For example, if w is half of PagePictureWidth
  // and h equals PagePictureHeight, the scale is 0.5 and the bottom half of the image stays white.
  const double scale = std::min(static_cast<double>(w) / PagePictureWidth,
                                static_cast<double>(h) / PagePictureHeight);
  QPainter p(&image);
  platform::QtCanvas c(p);
  picture.Replay(c, scale);
  return image;
}

}  // namespace vk::reports
