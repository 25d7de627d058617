/*
 * Turns millimetre layouts into device units and runs the page life cycle that every report
 * function uses. DeviceUnits truncates once and clamps, and the drawing helpers all go through it.
 * ReportPages starts each page on a fresh recording, then sends finished pages to the print sheets
 * when printing or to the preview picture otherwise. Once a preview has finished page n with more
 * content after it, the object stops: further pages are drawn into a discarded recording and
 * FinishPage keeps returning true.
 */
#include "reports/page_model.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <utility>

#include "model/text.h"
#include "reports/report_format.h"

namespace vk::reports {

using platform::Canvas;
using platform::Font;

namespace {

int TruncDevice(double value) {
  // The value is truncated toward zero: 12.3 mm x 10.2 = 125.46 gives 125, and −0.5 gives 0. NaN
  // fails the self-comparison.
  const double v = std::trunc(value);
  if (!(v == v)) return 0;  // NaN
  // A layout position never comes near this; a value read from a damaged
  // file must still not wrap around.
  constexpr double kLimit = 1.0e9;
  // The clamp comes before the cast, because converting a double outside int's range is undefined
  // behaviour.
  if (v > kLimit) return static_cast<int>(kLimit);
  if (v < -kLimit) return static_cast<int>(-kLimit);
  return static_cast<int>(v);
}

}  // namespace

// The product is truncated only once: 287 mm x 10.2 = 2927.4 gives 2927.
int DeviceUnits(double mm, double scale) { return TruncDevice(mm * scale); }

void TextOutMm(Canvas& c, double scale, double x, double y, std::u16string_view text) {
  c.TextOut(DeviceUnits(x, scale), DeviceUnits(y, scale), text);
}

void RectangleMm(Canvas& c, double scale, double x1, double y1, double x2, double y2) {
  c.Rectangle(DeviceUnits(x1, scale), DeviceUnits(y1, scale), DeviceUnits(x2, scale),
              DeviceUnits(y2, scale));
}

void LineMm(Canvas& c, double scale, double x1, double y1, double x2, double y2) {
  c.MoveTo(DeviceUnits(x1, scale), DeviceUnits(y1, scale));
  // The pen is left at the line's end point.
  c.LineTo(DeviceUnits(x2, scale), DeviceUnits(y2, scale));
}

void TextInFieldMm(Canvas& c, double scale, double x, double y, double rightMm,
                   std::u16string_view text, std::u16string_view tail) {
  const int left = DeviceUnits(x, scale), right = DeviceUnits(rightMm, scale);
  std::u16string whole(text);
  whole += tail;
  const int width = c.TextWidth(whole);
  // The text is measured with the canvas's current font, tail included.
  if (left + width <= right) {
    TextOutMm(c, scale, x, y, whole);
    return;
  }
  const Font font = c.font();
  Font narrow = font;
  // A font width of 0 has no explicit width, so half the cell height stands in for it. The shrink
  // is the share of the width that fits, never below 0.5. Example: a field of 300 units, a text
  // 400 units wide and a cell of 15 give 15 x 0.75 = 11.
  const int cell = narrow.width > 0 ? narrow.width : platform::CellHeight(narrow) / 2;
  const double shrink = std::max(0.5, static_cast<double>(right - left) / std::max(width, 1));
  narrow.width = std::max(1, static_cast<int>(cell * shrink));
  c.SetFont(narrow);
  // What the narrower font still cannot hold is cut at a whole character
  // and marked, the tail kept after the mark.
  std::u16string head(text);
  // The first test is on the unmarked text with the narrow font; the mark appears only once
  // something is cut.
  while (!head.empty() && left + c.TextWidth(whole) > right) {
    head.pop_back();
    // After the low half of a surrogate pair is removed, its high half goes too, so no character
    // is left split.
    if (!head.empty() && head.back() >= 0xD800 && head.back() <= 0xDBFF) head.pop_back();
    whole = head + u"…" + std::u16string(tail);
  }
  const int top = DeviceUnits(y, scale);
  const bool clip = left + c.TextWidth(whole) > right;  // not even the mark and the tail fit
  // The clip is one cell high, from the field's left edge to its right edge.
  if (clip) c.SetClip({left, top, right, top + platform::CellHeight(narrow)});
  c.TextOut(left, top, whole);
  if (clip) c.ClearClip();
  // The caller's font is restored.
  c.SetFont(font);
}

std::u16string_view PlanPrefix(int planMode) {
  switch (planMode) {
    case 0:
      return u"現況 ";
    case 1:
      return u"補強計画 ";
    case 2:
      return u"補強計画案２ ";
    default:
      // Any other mode has no prefix.
      return u"";
  }
}

Font ReportFont(const char* face, double heightMm, double widthMm, int weight, double scale) {
  Font f;
  f.face = face;
  f.height = DeviceUnits(heightMm, scale);
  f.width = DeviceUnits(widthMm, scale);
  f.weight = weight;
  f.bold = weight >= 700;
  f.italic = false;
  f.color = platform::kBlack;
  return f;
}

namespace {

std::function<ReportTime()>& ClockSlot() {
  // One clock for the whole program, empty until SetReportClock sets it.
  static std::function<ReportTime()> clock;
  return clock;
}

ReportTime LocalNow() {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  // tm counts years from 1900 and months from 0, hence the corrections.
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

// The header line takes the building name, the sheet number and the six date and time fields, in
// that order.
constexpr const char* kHeaderFormat = "Vorkelan2025 Ver5.0.5 [ %s  P.%2i ] %4d/%2d/%2d %2d:%2d:%2d";

}  // namespace

ReportTime ReportNow() {
  const auto& clock = ClockSlot();
  return clock ? clock() : LocalNow();
}

void SetReportClock(std::function<ReportTime()> clock) { ClockSlot() = std::move(clock); }

void PrintPageHeader(Canvas& c, double scale, std::u16string_view tatemonoMei, int sheetNumber,
                     int pageWidth) {
  Font f = ReportFont(platform::kMincho, 3.0, 1.5, 400, scale);
  f.italic = true;
  c.SetFont(f);
  c.SetBrushStyle(platform::BrushStyle::Clear);
  const ReportTime t = ReportNow();
  auto line = [&](std::u16string_view name) {
    return FormatW(kHeaderFormat,
                   {name, sheetNumber, t.year, t.month, t.day, t.hour, t.minute, t.second});
  };
  std::u16string text = line(tatemonoMei);
  // A name too long for the line is cut short ("…"), so that the line
  // starts on the page and keeps its page number and time.
  for (std::size_t keep = tatemonoMei.size(); keep > 0 && c.TextWidth(text) > pageWidth - 500;)
    text = line(std::u16string(tatemonoMei.substr(0, --keep)) + u"…");
  // The line is aligned to the right: with pageWidth 4800 and a text 3000 wide, it starts at x =
  // 1300.
  c.TextOut(pageWidth - c.TextWidth(text) - 500, 0, text);
}

ReportPages::ReportPages(const Document& doc, double scale, PrintSheets& sheets, double fitRatio,
                         const platform::TextMetrics& metrics)
    : doc_(doc),
      scale_(scale),
      page_(0),
      sheets_(&sheets),
      fitRatio_(fitRatio),
      page_rec_(metrics),
      discard_(metrics),
      current_(&page_rec_) {}

ReportPages::ReportPages(const Document& doc, int n, platform::Recording* picture, double fitRatio,
                         const platform::TextMetrics& metrics)
    : doc_(doc),
      scale_(PreviewScale),
      page_(n < 1 ? 1 : n),
      picture_(picture),
      fitRatio_(fitRatio),
      page_rec_(metrics),
      discard_(metrics),
      current_(&page_rec_) {}

Canvas& ReportPages::StartPage() {
  if (stopped_) {
    // After the stop, drawing goes to an emptied throwaway recording, and the preview picture
    // keeps page n.
    discard_.Clear();
    current_ = &discard_;
    return discard_;
  }
  current_ = &page_rec_;
  page_rec_.Clear();
  Canvas& c = page_rec_;
  c.MoveTo(0, 0);
  // The page's font record starts italic with the default face; each text
  // style sets its own face, sizes and weight.
  Font record;
  record.italic = true;
  c.SetFont(record);
  c.SetFontColor(platform::kBlack);
  c.SetBrush({platform::kWhite, platform::BrushStyle::Solid});
  c.SetPen({platform::kWhite, 1, platform::PenStyle::Solid, platform::PenMode::Copy});
  // A white pen and brush clear the whole picture before anything is drawn.
  c.Rectangle(0, 0, PagePictureWidth, PagePictureHeight);
  if (Printing())
    PrintPageHeader(c, scale_, TextOf(doc_.settings.TatemonoMei), sheets_->SheetNumber(),
                    sheets_->PageWidth());
  return c;
}

bool ReportPages::FinishPage(bool more) {
  // After the stop this keeps returning true, so the page function returns at its next check.
  if (stopped_) return true;
  ++pagesDone_;
  if (Printing()) {
    sheets_->DrawPage(page_rec_);
    // A new sheet is started only when more follows, so none is left blank after the last page.
    if (more) sheets_->NewSheet();
    return false;
  }
  // Each finished page replaces the picture, so a report shorter than n shows its last page.
  if (picture_) *picture_ = page_rec_;
  // Example for n = 2: page 1 with more continues; page 2 with more stops and Result() is 1. If
  // page 2 ends the report, nothing stops and the result is 0.
  if (pagesDone_ == page_ && more) {
    stopped_ = true;
    return true;
  }
  return false;
}

void ReportPages::AdvanceRow(int& y, double pitchMm) const {
  // Truncating at every step adds up: ten 4 mm rows from y = 0 end at 400, not 408.
  y = TruncDevice(y + pitchMm * scale_);
}

bool ReportPages::BreakIfPast(int& y, double thresholdMm, double restartMm) {
  // The comparison is in doubles and strictly greater: a threshold of 270 mm breaks past 2754
  // units.
  if (!(y > thresholdMm * scale_)) return false;
  return ContinueOnNewPage(y, restartMm);
}

bool ReportPages::KeepOnPage(int& y, double heightMm, double restartMm) {
  if (!(y + heightMm * scale_ > PageEndMm * scale_)) return false;
  return ContinueOnNewPage(y, restartMm);
}

bool ReportPages::LineBelow(int& y, double pitchMm, int x, std::u16string_view text) {
  AdvanceRow(y, pitchMm);
  // The font height is turned back into millimetres for the guard. The text is drawn even after a
  // stop, but it then lands on the discarded page.
  const bool stop = KeepOnPage(y, canvas().font().height / scale_);
  canvas().TextOut(x, y, text);
  return stop;
}

bool ReportPages::ContinueOnNewPage(int& y, double restartMm) {
  // The drawing continues on the new page with the pen, brush and font it
  // had.
  const platform::Pen pen = canvas().pen();
  // The state is saved before FinishPage, because StartPage resets the font, brush and pen.
  const platform::Brush brush = canvas().brush();
  const Font font = canvas().font();
  // When the preview stops, y is left unchanged.
  if (FinishPage(true)) return true;
  platform::Canvas& c = StartPage();
  c.SetPen(pen);
  c.SetBrush(brush);
  c.SetFont(font);
  y = DeviceUnits(restartMm, scale_);
  return false;
}

void ReportPages::SelectFont(const char* face, double heightMm, double widthMm, int weight) {
  canvas().SetFont(ReportFont(face, heightMm, widthMm, weight, scale_));
}

}  // namespace vk::reports
