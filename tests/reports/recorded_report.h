// A report's pages as recorded: every page of a print run (the pages the
// printer would get, in order), the preview's call for page n, and ways to
// find a page's lines by their text.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/text.h"
#include "platform/canvas.h"
#include "reports/page_model.h"

namespace vk::reports::test {

class CollectSheets : public PrintSheets {
 public:
  std::vector<platform::Recording> pages;
  int newSheets = 0;
  int SheetNumber() const override { return newSheets + 1; }
  int PageWidth() const override { return 2000; }
  void DrawPage(const platform::Recording& page) override { pages.push_back(page); }
  void NewSheet() override { ++newSheets; }
};

struct RecordedReport {
  std::vector<platform::Recording> pages;
  int newSheets = 0;
  int result = -1;

  // The text at (20, 10) mm of each page ("" when the page has none).
  std::vector<std::string> Titles(double scale) const {
    std::vector<std::string> out;
    for (const platform::Recording& p : pages) {
      std::string title;
      for (const auto& op : p.ops())
        if (op.shape == platform::Recording::Shape::Text && op.pts.size() == 1 &&
            op.pts[0].x == DeviceUnits(20, scale) && op.pts[0].y == DeviceUnits(10, scale))
          title = op.Utf8();
      out.push_back(title);
    }
    return out;
  }
  // The texts of page k (0-based).
  std::vector<std::string> Texts(std::size_t k) const {
    return k < pages.size() ? pages[k].Texts() : std::vector<std::string>{};
  }
  // The text ops of page k that start with `prefix`.
  std::vector<const platform::Recording::Op*> StartingWith(std::size_t k,
                                                           const std::string& prefix) const {
    std::vector<const platform::Recording::Op*> out;
    if (k >= pages.size()) return out;
    for (const auto& op : pages[k].ops())
      if (op.shape == platform::Recording::Shape::Text && op.Utf8().rfind(prefix, 0) == 0)
        out.push_back(&op);
    return out;
  }
  // Whether page k has exactly this text.
  bool Has(std::size_t k, const std::string& text) const {
    return k < pages.size() && !pages[k].FindText(text).empty();
  }
  // The index of the text `text` on page k, -1 when missing.
  int IndexOf(std::size_t k, const std::string& text) const {
    const std::vector<std::string> t = Texts(k);
    for (std::size_t i = 0; i < t.size(); ++i)
      if (t[i] == text) return static_cast<int>(i);
    return -1;
  }
};

// Every page of a report as printing lays it out, at `scale`.
inline RecordedReport PrintReport(const ReportPageFunc& f, const Document& d,
                                  double scale = PreviewScale) {
  static platform::FixedPitchMetrics metrics;
  CollectSheets sheets;
  ReportPages pages(d, scale, sheets, 1.0, metrics);
  RecordedReport r;
  r.result = f(pages);
  r.pages = std::move(sheets.pages);
  r.newSheets = sheets.newSheets;
  return r;
}

// The preview's call for page n: the picture's texts and the result.
inline std::pair<std::vector<std::string>, int> PreviewPage(const ReportPageFunc& f,
                                                            const Document& d, int n) {
  static platform::FixedPitchMetrics metrics;
  platform::Recording picture(metrics);
  ReportPages pages(d, n, &picture, 1.0, metrics);
  const int more = f(pages);
  return {picture.Texts(), more};
}

// UTF-8 of a printf-style wide format, for expected lines.
inline std::string U8(const std::u16string& s) { return Utf8FromU16(s); }

}  // namespace vk::reports::test
