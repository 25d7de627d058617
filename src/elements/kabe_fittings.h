// The frame of a wall on the sheet and the symbols of its fitting (建具):
// the outline lines and the window or door drawn in the wall's opening
// part, mirrored along the wall by its 左右 flag and across it by its 内外
// flag. No Qt here.
#pragma once

#include "platform/canvas.h"

namespace vk {

struct KabeVec {
  double x = 0, y = 0;
  KabeVec operator+(KabeVec b) const { return {x + b.x, y + b.y}; }
  KabeVec operator-(KabeVec b) const { return {x - b.x, y - b.y}; }
  KabeVec operator*(double k) const { return {x * k, y * k}; }
  KabeVec operator-() const { return {-x, -y}; }
};

// A wall's frame in sheet pixels (reals, before the shift of 1 that
// every drawn point gets).
struct KabeFrame {
  KabeVec P1, P2;  // wall ends
  KabeVec Q1, Q2;  // ends of the opening part
  KabeVec M;       // middle of the opening part
  double o = 0;    // half-width of the band
  double theta = 0;
  double C = 0, D = 0;
  KabeVec ou, on;  // o·u along the wall, o·n across it (right of the drawing direction)
  KabeVec c, d;    // (cos θ, sin θ) and (−sin θ, cos θ), d down or right
  int offX = 0, offY = 0;

  // A[a·u, b·n]
  KabeVec At(KabeVec A, double a, double b) const { return A + ou * a + on * b; }
  // A drawn: 1 added to each coordinate, truncated, shifted.
  platform::Point Dev(KabeVec A) const;
};

// The frame of the wall (p1)-(p2) with the 袖壁 lengths w1, w2 in metres
// and s pixels per metre.
// `half` is the band's half-width in pixels (0: the sheet's s / 9).
KabeFrame KabeFrameOf(KabeVec p1, KabeVec p2, double w1, double w2, double s, int offX = 0,
                      int offY = 0, double half = 0);

// Fitting kinds of the 表示 list.
inline constexpr int KabeFittingCount = 12;

// Draws the outline lines (in `outline`) and the fitting symbol with its
// cross lines (in `symbol`) of a wall with opening kind `opening` (0..3);
// a wall without opening draws kind 0's two edges only.
void DrawKabeFitting(platform::Canvas& c, const KabeFrame& f, int kind, int opening, bool flipSide,
                     bool flipInOut, platform::Color outline, platform::Color symbol);

}  // namespace vk
