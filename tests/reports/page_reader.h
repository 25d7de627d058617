// Lays a report out as the preview and as a printer do and reads the
// recorded pages back: the texts with their anchors, so tests check exact
// strings at exact device positions.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/document.h"
#include "reports/page_model.h"

namespace vk::reports::test {

// A printer of 600 dpi with a fit ratio of 0.95: device units per mm.
inline constexpr double kFitPrinterScale = 600.0 / 25.4 * 0.95;

// The pages of one call of a page function.
struct LaidOut {
  std::vector<platform::Recording> pages;
  int result = -1;
};

// The preview's call for page n: the picture it leaves and the result.
inline LaidOut PreviewLaidOut(const ReportPageFunc& f, const Document& d, int n) {
  static platform::FixedPitchMetrics metrics;
  LaidOut out;
  platform::Recording picture(metrics);
  ReportPages pages(d, n, &picture, 1.0, metrics);
  out.result = f(pages);
  out.pages.push_back(picture);
  return out;
}

// A print job at `scale`: every page it prints.
inline LaidOut PrintPages(const ReportPageFunc& f, const Document& d, double scale) {
  static platform::FixedPitchMetrics metrics;
  struct Sheets : PrintSheets {
    std::vector<platform::Recording>* out;
    int sheet = 1;
    int SheetNumber() const override { return sheet; }
    int PageWidth() const override { return 4800; }
    void DrawPage(const platform::Recording& page) override { out->push_back(page); }
    void NewSheet() override { ++sheet; }
  } sheets;
  LaidOut out;
  sheets.out = &out.pages;
  ReportPages pages(d, scale, sheets, 0.95, metrics);
  out.result = f(pages);
  return out;
}

// Device position of a millimetre point.
inline platform::Point At(double scale, double xMm, double yMm) {
  return {DeviceUnits(xMm, scale), DeviceUnits(yMm, scale)};
}

// The anchors of every text op equal to `utf8`.
inline std::vector<platform::Point> Anchors(const platform::Recording& page,
                                            const std::string& utf8) {
  std::vector<platform::Point> out;
  for (const platform::Recording::Op* op : page.FindText(utf8)) out.push_back(op->pts.at(0));
  return out;
}

// The one text op at a position ("" when none, the texts joined by "|"
// when several).
inline std::string TextAt(const platform::Recording& page, platform::Point at) {
  std::string out;
  for (const platform::Recording::Op& op : page.ops())
    if (op.shape == platform::Shape::Text && op.pts.at(0) == at)
      out.append(out.empty() ? "" : "|").append(op.Utf8());
  return out;
}

// The text op at a position, or null.
inline const platform::Recording::Op* OpAt(const platform::Recording& page, platform::Point at) {
  for (const platform::Recording::Op& op : page.ops())
    if (op.shape == platform::Shape::Text && op.pts.at(0) == at) return &op;
  return nullptr;
}

}  // namespace vk::reports::test
