// Recording report pages for the page tests: every page of a print at a
// printer scale, the preview's page n, and small readers of a recorded
// page (its texts below the header, the text that starts with a prefix).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "model/text.h"
#include "reports/page_model.h"

namespace vk::reports::test {

// The layout scale of an A4 printer at 600 dpi whose printable area takes
// the whole nominal page (fit ratio 1).
inline constexpr double kPrinterScale = 600 / 25.4;

// Every page a print job gets, and the sheets started between them.
class RecordedPrint : public PrintSheets {
 public:
  explicit RecordedPrint(const platform::TextMetrics& m) : metrics_(m) {}
  std::vector<platform::Recording> pages;
  int newSheets = 0;
  int SheetNumber() const override { return newSheets + 1; }
  int PageWidth() const override { return 4960; }
  void DrawPage(const platform::Recording& page) override { pages.push_back(page); }
  void NewSheet() override { ++newSheets; }

 private:
  const platform::TextMetrics& metrics_;
};

struct PreviewCall {
  platform::Recording picture;
  int more = 0;
};

class PageTest : public ::testing::Test {
 protected:
  std::unique_ptr<Document> doc = NewDocument();
  platform::FixedPitchMetrics metrics;

  RecordedPrint Print(const ReportPageFunc& f, double scale = kPrinterScale,
                      double fitRatio = 1.0) {
    RecordedPrint sheets(metrics);
    ReportPages pages(*doc, scale, sheets, fitRatio, metrics);
    EXPECT_EQ(f(pages), 0) << "printing always runs to the end";
    return sheets;
  }
  PreviewCall Preview(const ReportPageFunc& f, int n) {
    PreviewCall call{platform::Recording(metrics), 0};
    ReportPages pages(*doc, n, &call.picture, 1.0, metrics);
    call.more = f(pages);
    return call;
  }
  // Pages the preview steps through until a page says nothing follows.
  std::vector<platform::Recording> PreviewAll(const ReportPageFunc& f) {
    std::vector<platform::Recording> all;
    for (int n = 1; n < 200; ++n) {
      PreviewCall c = Preview(f, n);
      all.push_back(c.picture);
      if (c.more == 0) break;
    }
    return all;
  }
  // Names "X0".."X199" and "Y0".."Y199" on the grid.
  void NameGrid() {
    for (int i = 0; i < ToorishinnCountX; ++i)
      CopyText(doc->grid.ToorishinnNameX[i],
               U16FromUtf8(std::string("X").append(std::to_string(i))));
    for (int i = 0; i < ToorishinnCountY; ++i)
      CopyText(doc->grid.ToorishinnNameY[i],
               U16FromUtf8(std::string("Y").append(std::to_string(i))));
  }
};

// The text ops of a page (the header line of a print left out: it is the
// only italic text).
inline std::vector<const platform::Recording::Op*> TextOps(const platform::Recording& page) {
  std::vector<const platform::Recording::Op*> ops;
  for (const auto& op : page.ops())
    if (op.shape == platform::Recording::Shape::Text && !op.font.italic) ops.push_back(&op);
  return ops;
}

// The text ops of a page that has the smaller plan figure (frame from 20
// to 140 mm) without the figure's own texts: its grid names and
// dimensions inside the frame and the printed scale just above it.
inline std::vector<const platform::Recording::Op*> TextOpsBesideFigure(
    const platform::Recording& page, double scale) {
  std::vector<const platform::Recording::Op*> ops;
  const int top = DeviceUnits(16.5, scale), bottom = DeviceUnits(140, scale);
  for (const auto* op : TextOps(page))
    if (op->pts[0].y < top || op->pts[0].y >= bottom) ops.push_back(op);
  return ops;
}

// The first text of a page that starts with `prefix` (nullptr if none).
inline const platform::Recording::Op* TextStarting(const platform::Recording& page,
                                                   std::string_view prefix) {
  for (const auto* op : TextOps(page))
    if (op->Utf8().rfind(prefix, 0) == 0) return op;
  return nullptr;
}

inline int Mm(double mm, double scale) { return DeviceUnits(mm, scale); }

}  // namespace vk::reports::test
