// Bands drawn along a segment between two grid points (foundations, gable
// ends) and the label written beside them.
#pragma once

#include <algorithm>
#include <string_view>

#include "elements/sheet_view.h"
#include "model/document.h"
#include "platform/canvas.h"

namespace vk {

// The pixel of grid node (x, y) on the view; false (and nothing to draw)
// for an index off the grid.
bool GridPointPixel(const Document& d, const SheetView& v, int x, int y, platform::Point& p);

// Calls f(record, p1, p2) for each record of the view's plan and storey in
// table order whose two ends lie on the grid, with their pixels.
template <typename Table, typename F>
void ForEachSegment(const Document& d, const SheetView& v, const Table& t, F&& f) {
  if (v.plan < 0 || v.plan >= PlanCount || v.storey < 0 || v.storey >= StoreyCount) return;
  const int n = std::clamp(t.Count(v.plan, v.storey), 0, Table::kCapacity);
  const auto* r = t.Row(v.plan, v.storey);
  for (int i = 0; i < n; ++i) {
    platform::Point p1, p2;
    if (GridPointPixel(d, v, r[i].x1, r[i].y1, p1) && GridPointPixel(d, v, r[i].x2, r[i].y2, p2))
      f(r[i], p1, p2);
  }
}

// The band around the segment p1-p2 reaching `reach` pixels to each side
// and beyond each end, every corner shifted by one pixel and truncated.
// Equal ends give a horizontal band.
struct SegmentBand {
  platform::Point corner[4];
};
SegmentBand SegmentBandOf(double x1, double y1, double x2, double y2, double reach);

// How a segment's label is written: its font cell, how many w its top
// edge lies from the segment towards the lower side (negative: towards
// the upper side) and whether it gets the label brush behind it.
struct SegmentLabelStyle {
  SheetView::Cell cell{12, 6};
  double across = 2.5;
  bool opaque = false;
};

// A label written along a segment, centred on its middle along the
// direction of writing, its top edge `across` w from the segment on the
// lower side (below a horizontal segment, right of a vertical one), in
// "ＭＳ ゴシック" turned with the segment; without background unless
// `opaque`.
void DrawSegmentLabel(platform::Canvas& c, int px1, int py1, int px2, int py2, double w,
                      std::string_view text, const SegmentLabelStyle& style = {});

// A band of one colour (pen and solid brush, copy mode) from p1 to p2 and,
// unless `label` is empty, its label.
void DrawSegmentBand(platform::Canvas& c, platform::Point p1, platform::Point p2,
                     platform::Color color, double reach, double w, std::string_view label,
                     const SegmentLabelStyle& style = {});

}  // namespace vk
