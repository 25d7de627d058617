// The boxes recorded texts cover on a page: a whole text's box, the box of
// each of its words, and the pairs of words of a page that cover each
// other; and the pages of a report tab printed on sheets of the nominal
// page width, which the tests of where texts stand (on the page, apart
// from each other, under their headings) read.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/text.h"
#include "platform/canvas.h"
#include "reports/recorded_report.h"
#include "reports/report_set.h"

namespace vk::reports::test {

// The box of the part of a text from `from` (its advance from the anchor)
// `width` wide, in device units: its cell, turned counter-clockwise by the
// escapement as the canvas draws it, cut to the op's clip.
inline platform::Rect TextSpanBox(const platform::Recording::Op& op, double from, double width) {
  const double h = platform::CellHeight(op.font);
  const double a = op.font.escapement / 10.0 * std::numbers::pi / 180.0;
  const double ca = std::cos(a), sa = std::sin(a);
  double x0 = 1e18, y0 = 1e18, x1 = -1e18, y1 = -1e18;
  for (const auto& [u, v] :
       {std::pair{from, 0.0}, {from + width, 0.0}, {from, h}, {from + width, h}}) {
    const double x = op.pts[0].x + u * ca + v * sa;
    const double y = op.pts[0].y - u * sa + v * ca;
    x0 = std::min(x0, x), x1 = std::max(x1, x);
    y0 = std::min(y0, y), y1 = std::max(y1, y);
  }
  auto round = [](double v) { return static_cast<int>(std::floor(v + 0.5)); };
  platform::Rect box{round(x0), round(y0), round(x1), round(y1)};
  if (op.clipped) {
    box.left = std::max(box.left, op.clip.left);
    box.top = std::max(box.top, op.clip.top);
    box.right = std::min(box.right, op.clip.right);
    box.bottom = std::min(box.bottom, op.clip.bottom);
  }
  return box;
}

inline bool IsBlank(char16_t c) { return c == u' ' || c == u'\u3000'; }

// The box a text covers in device units; blanks at the end of a text print
// nothing and are left out.
inline platform::Rect TextBox(const platform::Recording::Op& op, const platform::TextMetrics& m) {
  std::u16string_view text = op.text;
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return TextSpanBox(op, 0, m.TextWidth(op.font, text));
}

struct WordBox {
  platform::Rect box;
  std::string word;
  std::string line;  // the whole text the word stands in
};

// The words of a text (runs between blanks) with their boxes; words
// clipped away are left out.
inline std::vector<WordBox> WordBoxes(const platform::Recording::Op& op,
                                      const platform::TextMetrics& m) {
  std::vector<WordBox> out;
  const std::u16string_view text = op.text;
  std::size_t i = 0;
  while (i < text.size()) {
    if (IsBlank(text[i])) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < text.size() && !IsBlank(text[j])) ++j;
    const platform::Rect box =
        TextSpanBox(op, m.TextWidth(op.font, text.substr(0, i)), m.TextWidth(op.font, text.substr(i, j - i)));
    if (box.right > box.left && box.bottom > box.top)
      out.push_back({box, Utf8FromU16(text.substr(i, j - i)), op.Utf8()});
    i = j;
  }
  return out;
}

// Every word of a page.
inline std::vector<WordBox> PageWords(const platform::Recording& page,
                                      const platform::TextMetrics& m) {
  std::vector<WordBox> out;
  for (const auto& op : page.ops())
    if (op.shape == platform::Shape::Text && !op.pts.empty())
      for (WordBox& w : WordBoxes(op, m)) out.push_back(std::move(w));
  return out;
}

// The pairs of words of a page whose boxes share more than `slack` device
// units both across and down (so that lines set at their font's height,
// and words that only touch, do not count).
inline std::vector<std::pair<WordBox, WordBox>> CoveringWords(const platform::Recording& page,
                                                              const platform::TextMetrics& m,
                                                              int slack) {
  std::vector<WordBox> words = PageWords(page, m);
  // Rules set in box-drawing characters join their neighbours on purpose.
  std::erase_if(words, [](const WordBox& w) {
    const std::u16string t = U16FromUtf8(w.word);
    return std::all_of(t.begin(), t.end(), [](char16_t c) { return c >= 0x2500 && c <= 0x257F; });
  });
  std::sort(words.begin(), words.end(),
            [](const WordBox& a, const WordBox& b) { return a.box.left < b.box.left; });
  std::vector<std::pair<WordBox, WordBox>> out;
  for (std::size_t a = 0; a < words.size(); ++a)
    for (std::size_t b = a + 1; b < words.size() && words[b].box.left < words[a].box.right - slack;
         ++b) {
      const platform::Rect& p = words[a].box;
      const platform::Rect& q = words[b].box;
      const int across = std::min(p.right, q.right) - std::max(p.left, q.left);
      const int down = std::min(p.bottom, q.bottom) - std::max(p.top, q.top);
      if (across > slack && down > slack) out.emplace_back(words[a], words[b]);
    }
  return out;
}

// Whether two boxes share more than an edge.
inline bool BoxesOverlap(const platform::Rect& a, const platform::Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// A print job whose sheets are the nominal page at `scale`.
struct PageSheets : CollectSheets {
  int width = 0;
  int PageWidth() const override { return width; }
};

// The metrics the recorded pages are measured with: every cell of the
// fixed-pitch gothic, full-width characters two.
inline const platform::FixedPitchMetrics& BoxMetrics() {
  static const platform::FixedPitchMetrics metrics;
  return metrics;
}

// Every page of report tab `tab` printed at `scale`.
inline std::vector<platform::Recording> PrintTab(const Document& d, int tab, double scale) {
  PageSheets sheets;
  sheets.width = DeviceUnits(PageWidthMm, scale);
  ReportPages pages(d, scale, sheets, 1.0, BoxMetrics());
  DefaultReportSet()[static_cast<std::size_t>(tab)](pages);
  return std::move(sheets.pages);
}

}  // namespace vk::reports::test
