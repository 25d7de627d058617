/*
 * Paints the plan sheet's grid in two passes. DrawGridLines draws every grid line dotted in its
 * kind's colour, limited to the view's clip when there is one. DrawToorishinn draws the numbered
 * bubbles, extension lines and dimension chains for the lines of the used extent in GridState,
 * below and left of the building. Both read line positions and kinds from the model and map them
 * to pixels through the SheetView, and neither changes the document. The canvas keeps the pen,
 * brush and font that the last drawing set.
 */
#include "main/grid_painter.h"

#include <string>

#include "model/colors.h"
#include "platform/number_text.h"

namespace vk {

namespace {

using platform::Canvas;
using platform::Font;
using platform::Pen;
using platform::PenMode;
using platform::PenStyle;

// Dots restart at every line's first pixel; starting each line on a
// multiple of the pattern keeps strips painted apart (after a scroll) in
// step with each other.
constexpr int kDotPeriod = 6;

// Rounds down to a multiple of kDotPeriod, also for negative values, where % gives a negative
// remainder: 13 gives 12, -1 gives -6 (r is -1, so -1 + 1 - 6), and -6 stays -6.
int AlignDown(int v) {
  const int r = v % kDotPeriod;
  return r < 0 ? v - r - kDotPeriod : v - r;
}

// Kinds 0 to 2 pick their own colour; any other kind keeps the colour of the line drawn before it.
int GridColor(int kind, int previous) {
  switch (kind) {
    case 0: return SheetColors[SC_GridMain];
    case 1: return SheetColors[SC_GridSub];
    case 2: return SheetColors[SC_GridFaint];
    default: return previous;
  }
}

// Black gothic font; this painter passes escapement 0 for level text and 900 for the turned labels
// of the chains.
Font NameFont(int height, int width, int escapement) {
  Font f;
  f.face = platform::kGothic;
  f.height = height;
  f.width = width;
  f.escapement = escapement;
  f.color = platform::kBlack;
  return f;
}

// The range holds the first and last X line (r[0], r[1]) and the first and last Y line (r[2],
// r[3]); the extent is drawn only when all four lie on the grid and each pair spans at least two
// lines.
bool ExtentDrawn(const GridState& g) {
  const int* r = g.ToorishinnRange;
  return r[0] >= 0 && r[1] < ToorishinnCountX && r[2] >= 0 && r[3] < ToorishinnCountY &&
         r[0] < r[1] && r[2] < r[3];
}

}  // namespace

void DrawGridLines(const Document& d, Canvas& c, const SheetView& v) {
  const Model& m = d.model;
  const platform::Rect& clip = v.clip;
  const bool clipped = clip.right > clip.left && clip.bottom > clip.top;
  // With a clip, the lines start on the dot period at or before its top and left edges and end at
  // its far edges; without one they run from the view offset to one pixel past the last line.
  const int top = clipped ? AlignDown(clip.top) : v.offsetY;
  const int bottom = clipped ? clip.bottom : v.Y(m.ToorishinnY[ToorishinnCountY - 1]) + 1;
  const int left = clipped ? AlignDown(clip.left) : v.offsetX;
  const int right = clipped ? clip.right : v.X(m.ToorishinnX[ToorishinnCountX - 1]) + 1;

  c.SetPen(Pen{c.pen().color, 1, PenStyle::Dot, PenMode::Copy});
  // The colour carries on from the X lines into the Y lines, so a first Y line of an unknown kind
  // takes the last X line's colour.
  int color = c.pen().color;
  for (int i = 0; i < ToorishinnCountX; ++i) {
    // The colour is taken before the clip test, so lines skipped outside the clip still pass their
    // colour on to the next line.
    color = GridColor(m.ToorishinnKindX[i], color);
    const int x = v.X(m.ToorishinnX[i]);
    if (clipped && (x < clip.left || x >= clip.right)) continue;
    c.SetPenColor(color);
    c.Line(x, top, x, bottom);
  }
  for (int j = 0; j < ToorishinnCountY; ++j) {
    color = GridColor(m.ToorishinnKindY[j], color);
    const int y = v.Y(m.ToorishinnY[j]);
    if (clipped && (y < clip.top || y >= clip.bottom)) continue;
    c.SetPenColor(color);
    c.Line(left, y, right, y);
  }
}

void DrawToorishinn(const Document& d, Canvas& c, const SheetView& v) {
  const GridState& g = d.grid;
  if (!ExtentDrawn(g)) return;
  const Model& m = d.model;
  const int* r = g.ToorishinnRange;
  const int base = d.settings.ToorishinnNameBase;
  const double s = v.scale;
  const double xMin = m.ToorishinnX[r[0]];
  const double yMax = m.ToorishinnY[r[3]];
  // Chains are drawn only at scale values up to 100. A gap wider than scaleValue / 119 gets level
  // text above the X chain; at 100 that limit is about 0.84, so a gap of 0.910 reads level and one
  // of 0.455 is turned.
  const bool chains = v.scaleValue <= 100;
  const double turnBelow = v.scaleValue / 119.0;

  c.SetPen(Pen{SheetColors[SC_GridNamePen], 1, PenStyle::Solid, PenMode::Copy});
  c.SetBrush({SheetColors[SC_GridNameLightBrush], platform::BrushStyle::Solid});
  c.SetFont(NameFont(16, 6, 0));

  const int lightBrush = SheetColors[SC_GridNameLightBrush];
  const int darkBrush = SheetColors[SC_GridNameDarkBrush];

  // X lines, left to right, below the building.
  {
    // Bit 1 of the name base starts X numbers at 1 instead of 0; only kind 0 lines take a number,
    // so the numbers stay consecutive across lines of other kinds.
    int number = (base & 1) ? 1 : 0;
    // Bubbles sit 2 units past the extent's last Y line and the chain 1.3 units past it; these
    // values are scaled to pixels here and go through the two-argument X and Y of the view.
    const double bubbleY = (yMax + 2) * s;
    const double chainY = (yMax + 1.3) * s;
    bool havePrevious = false;
    double previous = 0;
    for (int t = r[0]; t <= r[1]; ++t) {
      const int kind = m.ToorishinnKindX[t];
      const double x = m.ToorishinnX[t];
      const double px = x * s;
      std::string label;
      if (kind == 0) label = FormatC("X%i", number++);
      // Kind 2 lines get no extension line; the others run from one unit past the building to the
      // top of the bubble, whose radius is 15 pixels.
      if (kind != 2) c.Line(v.X(x), v.Y(yMax + 1), v.X(x), v.Y(0, bubbleY - 15));
      if (kind == 0) {
        c.SetBrushColor(lightBrush);
        c.Ellipse(v.X(0, px - 15), v.Y(0, bubbleY - 15), v.X(0, px + 15), v.Y(0, bubbleY + 15));
        c.SetFont(NameFont(16, 6, 0));
        const int w = c.TextWidth(label) / 2;
        c.TextOut(v.X(0, px - w), v.Y(0, bubbleY - 6), label);
      }
      // Kind 0 and 1 lines each put a dot on the chain; from the second dot on, the segment back
      // to the previous dot is drawn and labelled with its length to three decimals.
      if (chains && (kind == 0 || kind == 1)) {
        c.SetBrushColor(darkBrush);
        c.Ellipse(v.X(0, px - 2), v.Y(0, chainY - 2), v.X(0, px + 3), v.Y(0, chainY + 3));
        if (havePrevious) {
          c.Line(v.X(previous), v.Y(0, chainY), v.X(x), v.Y(0, chainY));
          const double gap = x - previous;
          const std::string text = FormatC("%5.3f", gap);
          c.SetBrushColor(lightBrush);
          const double mid = (x + previous) / 2 * s;
          if (gap > turnBelow) {
            c.SetFont(NameFont(12, 6, 0));
            const int w = c.TextWidth(text) / 2;
            c.TextOut(v.X(0, mid - w), v.Y(0, chainY - 13), text);
          } else {
            c.SetFont(NameFont(12, 6, 900));
            c.TextOut(v.X(0, mid - 6), v.Y(0, chainY - 1), text);
          }
        }
        havePrevious = true;
        previous = x;
      }
    }
  }

  // Y lines, bottom to top, left of the building.
  {
    // Bit 2 of the name base starts Y numbers at 1.
    int number = (base & 2) ? 1 : 0;
    const double bubbleX = (xMin - 2) * s;
    const double chainX = (xMin - 1.3) * s;
    bool havePrevious = false;
    double previous = 0;
    // Walks from the extent's last Y index down to its first, so previous - y is the gap to the
    // line walked just before.
    for (int t = r[3]; t >= r[2]; --t) {
      const int kind = m.ToorishinnKindY[t];
      const double y = m.ToorishinnY[t];
      const double py = y * s;
      std::string label;
      if (kind == 0) label = FormatC("Y%i", number++);
      if (kind != 2) c.Line(v.X(xMin - 1), v.Y(y), v.X(0, bubbleX + 15), v.Y(y));
      if (kind == 0) {
        c.SetBrushColor(lightBrush);
        c.Ellipse(v.X(0, bubbleX - 15), v.Y(0, py - 15), v.X(0, bubbleX + 15), v.Y(0, py + 15));
        c.SetFont(NameFont(16, 6, 0));
        const int w = c.TextWidth(label) / 2;
        c.TextOut(v.X(0, bubbleX - w), v.Y(0, py - 6), label);
      }
      if (chains && (kind == 0 || kind == 1)) {
        c.SetBrushColor(darkBrush);
        c.Ellipse(v.X(0, chainX - 2), v.Y(0, py - 2), v.X(0, chainX + 3), v.Y(0, py + 3));
        if (havePrevious) {
          c.Line(v.X(0, chainX), v.Y(previous), v.X(0, chainX), v.Y(y));
          const double gap = previous - y;
          const std::string text = FormatC("%5.3f", gap);
          c.SetBrushColor(lightBrush);
          const double mid = (y + previous) / 2 * s;
          // On this chain the choice is reversed: wide gaps get turned text along the chain, and
          // narrow ones get level text beside it.
          if (gap > turnBelow) {
            c.SetFont(NameFont(12, 6, 900));
            const int w = c.TextWidth(text) / 2;
            c.TextOut(v.X(0, chainX - 13), v.Y(0, mid + w), text);
          } else {
            c.SetFont(NameFont(12, 6, 0));
            c.TextOut(v.X(0, chainX + 1), v.Y(0, mid - 6), text);
          }
        }
        havePrevious = true;
        previous = y;
      }
    }
  }
}

}  // namespace vk
