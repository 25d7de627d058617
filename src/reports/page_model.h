// The page model every report shares. A report is one page function: it
// lays its pages out in millimetres of a nominal A4 page, scaled to device
// units by the caller's scale, and records each page on a Recording.
//
// - Printing (page 0): every page of the report goes to the print job's
//   sheets, each with the header line; a page function starts a new sheet
//   between its own pages and never after its last one.
// - Preview (page n >= 1): pages 1 to n are laid out in full, each
//   replacing the preview's picture, so the picture shows page n (or the
//   last page when there are fewer); the result is 1 when page n was
//   completed and more content follows, else 0.
//
// A page function only reads the document: the model, the settings, the
// view state (PlanMode) and the results the last paint of the plan sheet
// left. It keeps nothing between calls.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "model/document.h"
#include "platform/canvas.h"

namespace vk::reports {

// The preview lays pages out at this many device units per millimetre on a
// picture of 2100 x 2970 units (an A4 sheet in tenths of a millimetre).
inline constexpr double PreviewScale = 10.2;
inline constexpr int PagePictureWidth = 2100;
inline constexpr int PagePictureHeight = 2970;
// The nominal page the layout fills, and how far down a flowing table's
// text may reach on it.
inline constexpr double PageWidthMm = 204.05;
inline constexpr double PageHeightMm = 291.04;
inline constexpr double PageEndMm = 287.0;

// Device units of a length in millimetres: truncated toward zero once at
// the end (never rounded), and kept within what an int holds.
int DeviceUnits(double mm, double scale);

void TextOutMm(platform::Canvas& c, double scale, double x, double y, std::u16string_view text);
void RectangleMm(platform::Canvas& c, double scale, double x1, double y1, double x2, double y2);
void LineMm(platform::Canvas& c, double scale, double x1, double y1, double x2, double y2);
// TextOutMm for a field that ends at `rightMm`: a text that would run past
// it is drawn narrower (down to half its width), and what still does not
// fit is cut short with "…". `tail` follows the text and is never cut (a
// name's 邸 stays after the mark).
void TextInFieldMm(platform::Canvas& c, double scale, double x, double y, double rightMm,
                   std::u16string_view text, std::u16string_view tail = {});

// The first words of a page title by the plan shown: "現況 ", "補強計画 ",
// "補強計画案２ ".
std::u16string_view PlanPrefix(int planMode);

// A report font from sizes in millimetres: height and width
// trunc(mm x scale); the weight as given (700 and above counts as bold).
// Italic off, black.
platform::Font ReportFont(const char* face, double heightMm, double widthMm, int weight,
                          double scale);

// Local date and time as the page header prints it.
struct ReportTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};
// The clock the headers read: the local time unless a test has set one.
ReportTime ReportNow();
// Sets the clock (an empty function restores the local time).
void SetReportClock(std::function<ReportTime()> clock);

// The header line of a printed page: the building name, the sheet number
// within the print job and the time, in italic mincho, ending 500 device
// units left of the printable area's right edge (`pageWidth`).
void PrintPageHeader(platform::Canvas& c, double scale, std::u16string_view tatemonoMei,
                     int sheetNumber, int pageWidth);

// The sheets of one print job, as a page function sees them.
class PrintSheets {
 public:
  virtual ~PrintSheets() = default;
  // The current sheet within the job: 1 for the first, advanced by NewSheet.
  virtual int SheetNumber() const = 0;
  // Width of the printable area in device units.
  virtual int PageWidth() const = 0;
  // Draws a finished page on the current sheet, one unit per device unit.
  virtual void DrawPage(const platform::Recording& page) = 0;
  virtual void NewSheet() = 0;
};

// One call of a page function: the document, the scale and the page asked
// for, and where finished pages go. Page functions follow this frame:
//
//   platform::Canvas& c = pages.StartPage();
//   ... draw the title and headings ...
//   for each row:
//     pages.AdvanceRow(y, 4);
//     ... draw the row at y ...
//     if (pages.BreakIfPast(y, 270)) return pages.Result();
//   if (pages.FinishPage(moreGroupsFollow)) return pages.Result();
//   ... the next group ...
//   return pages.Result();
class ReportPages {
 public:
  // Printing: every page to `sheets`.
  ReportPages(const Document& doc, double scale, PrintSheets& sheets, double fitRatio,
              const platform::TextMetrics& metrics);
  // Preview of page n: finished pages replace *picture.
  ReportPages(const Document& doc, int n, platform::Recording* picture, double fitRatio,
              const platform::TextMetrics& metrics);

  ReportPages(const ReportPages&) = delete;
  ReportPages& operator=(const ReportPages&) = delete;

  const Document& doc() const { return doc_; }
  double scale() const { return scale_; }
  // 0 when printing, else the page the preview asks for.
  int page() const { return page_; }
  bool Printing() const { return page_ == 0; }
  // The fit ratio of the last print (for the pages that print the scale of
  // their figure).
  double FitRatio() const { return fitRatio_; }

  // Starts a page: a fresh recording, the page font record reset, a white
  // page, and the header when printing. Returns the page's canvas.
  platform::Canvas& StartPage();
  // The canvas of the page being drawn.
  platform::Canvas& canvas() { return *current_; }

  // Finishes the page. `more`: more content of this report follows (a new
  // sheet is then started when printing). Returns true when the preview has
  // finished its page n and more follows: the page function returns
  // Result() at once. After that, drawing goes nowhere.
  [[nodiscard]] bool FinishPage(bool more);

  // Pages finished so far in this call.
  int PagesDone() const { return pagesDone_; }
  // True once the preview has its page and more follows.
  bool Stopped() const { return stopped_; }
  // The page function's result: 1 when the preview stopped with more to
  // come, else 0.
  int Result() const { return stopped_ ? 1 : 0; }

  // Row layout: the start position trunc(y0 x scale) and the advance
  // y := trunc(y + pitch x scale), in device units.
  int RowStart(double y0Mm) const { return DeviceUnits(y0Mm, scale_); }
  void AdvanceRow(int& y, double pitchMm) const;
  // The page break: when y > threshold x scale the page is finished (more
  // follows) and a new one started with y := trunc(restart x scale); the
  // new page draws on with the pen, brush and font of the old one.
  // Returns true when the page function must return Result() at once.
  [[nodiscard]] bool BreakIfPast(int& y, double thresholdMm, double restartMm = 20.0);
  // The guard of a line the layout places without a break of its own:
  // when a text `heightMm` tall at y would reach past `PageEndMm`, the page
  // is finished and a new one started as BreakIfPast does, with the line at
  // y := trunc(restart x scale). The result as BreakIfPast's; once the
  // preview has its page, drawing goes nowhere and the next FinishPage
  // ends the page function, so a caller may draw on before returning.
  bool KeepOnPage(int& y, double heightMm, double restartMm = 20.0);
  // A line of text `pitchMm` below the last, at x: the row advance, the
  // guard of KeepOnPage for the canvas font's height, then the text. The
  // result as KeepOnPage's.
  bool LineBelow(int& y, double pitchMm, int x, std::u16string_view text);

  // Selects a report font on the page's canvas.
  void SelectFont(const char* face, double heightMm, double widthMm, int weight);

  // Device units of a length in millimetres at this call's scale.
  int Mm(double mm) const { return DeviceUnits(mm, scale_); }

 private:
  bool ContinueOnNewPage(int& y, double restartMm);

  const Document& doc_;
  double scale_;
  int page_;
  PrintSheets* sheets_ = nullptr;
  platform::Recording* picture_ = nullptr;
  double fitRatio_;
  platform::Recording page_rec_;
  platform::Recording discard_;
  platform::Recording* current_;
  int pagesDone_ = 0;
  bool stopped_ = false;
};

// A report page function; the result as ReportPages::Result() says.
using ReportPageFunc = std::function<int(ReportPages& pages)>;

}  // namespace vk::reports
