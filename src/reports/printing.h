// Printing reports: the fit of the nominal page onto the printer's
// printable area, one print job over any number of reports, and the
// devices a job prints on (a QPrinter for paper and PDF, or images).
#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "platform/ui.h"
#include "reports/page_model.h"

class QPainter;
class QPrinter;

namespace vk::reports {

// The ratio that maps the nominal page (2892/360 x 4125/360 inches) onto a
// printable area of width x height device units at `dpi` (the smaller of
// the two directions' ratios), and the layout scale dpi / 25.4 x ratio.
struct PrinterFit {
  double ratio = 0;
  double scale = 0;
};
// Nothing when the area or the resolution is not positive.
std::optional<PrinterFit> FitToPrinter(int width, int height, int dpi);

inline constexpr const char* kPrintErrorCaption = "印刷エラー";

// What a print job prints on.
class PrintDevice {
 public:
  virtual ~PrintDevice() = default;
  virtual int Width() const = 0;  // printable area, device units
  virtual int Height() const = 0;
  virtual int Dpi() const = 0;  // horizontal resolution
  // Whether the device is a raster image (mask and XOR draw directly).
  virtual bool Raster() const = 0;
  // Starts the job; false when the device cannot print.
  virtual bool Begin() = 0;
  virtual QPainter& Painter() = 0;
  virtual bool NewSheet() = 0;
  virtual bool End() = 0;
  // Ends a job that was cancelled: a printer drops it.
  virtual void Abort() { End(); }
};

// Told how a job goes: the pages it will print once they are counted, then
// the pages drawn so far after each page. Returning false from Drawn
// cancels the job: nothing more is drawn and the device drops it.
class PrintProgress {
 public:
  virtual ~PrintProgress() = default;
  virtual void Start(int pages) = 0;
  virtual bool Drawn(int pages) = 0;
};

// The printer (paper or PDF, as its set-up says).
class PrinterDevice : public PrintDevice {
 public:
  explicit PrinterDevice(QPrinter& printer);
  ~PrinterDevice() override;
  int Width() const override;
  int Height() const override;
  int Dpi() const override;
  bool Raster() const override { return false; }
  bool Begin() override;
  QPainter& Painter() override;
  bool NewSheet() override;
  bool End() override;
  void Abort() override;

 private:
  QPrinter& printer_;
  std::unique_ptr<QPainter> painter_;
};

// Sheets as images of a printable area at a resolution; each finished
// sheet is handed to `sheetDone` (numbered from 1).
class ImageDevice : public PrintDevice {
 public:
  ImageDevice(int width, int height, int dpi,
              std::function<void(int sheet, const QImage& image)> sheetDone);
  ~ImageDevice() override;
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  int Dpi() const override { return dpi_; }
  bool Raster() const override { return true; }
  bool Begin() override;
  QPainter& Painter() override;
  bool NewSheet() override;
  bool End() override;

 private:
  void Flush();
  int width_, height_, dpi_;
  std::function<void(int, const QImage&)> sheetDone_;
  QImage image_;
  std::unique_ptr<QPainter> painter_;
  int sheet_ = 0;
};

// Draws a recorded page 1:1 on a device's painter. On a vector device the
// region that uses mask or XOR operations is drawn on images (in bands, so
// memory stays small) and placed there; the rest stays vector. The images
// have `rasterScale` pixels per device unit: 1 draws them at the device's
// resolution.
void DrawRecordedPage(QPainter& painter, const platform::Recording& page, int width, int height,
                      bool raster, double rasterScale = 1.0);
// Pixels per device unit of the raster regions a printer gets: its own
// resolution up to 400 dpi, which prints the colour fills and the lines
// over them as sharply as the eye sees them on paper; finer would only
// cost time and megabytes (a full plan page to PDF at 600 dpi takes twice
// as long).
double RasterScaleFor(int dpi);

// Prints the reports `funcs` in order as one job on `device`: each report
// starts on a new sheet and the header's sheet numbers run on through the
// job. Returns false, after a "印刷エラー" message through `ui`, when the
// device reports no printable area or resolution or the job cannot start.
// `fitRatio` receives the ratio used. With `progress` the pages are
// counted first and each drawn page reported; a job cancelled there
// returns false without a message.
bool PrintReports(PrintDevice& device, const Document& d,
                  std::span<const ReportPageFunc* const> funcs, UserInterface& ui,
                  double* fitRatio = nullptr, PrintProgress* progress = nullptr);

// The preview's page n of a report: the picture the page function leaves
// and its result (1 when more follows).
struct PreviewResult {
  platform::Recording picture;
  int more = 0;
};
PreviewResult PreviewPage(const ReportPageFunc& func, const Document& d, int n, double fitRatio);

// Replays a preview picture onto an image of w x h (stretched, keeping the
// page's proportions) on white.
QImage RenderPicture(const platform::Recording& picture, int w, int h);

}  // namespace vk::reports
