/*
 * Computes a wall's drawing frame on the sheet and draws its outline and fitting symbol on a
 * platform canvas. KabeFrameOf moves the opening's ends Q1 and Q2 inwards from the wall ends by
 * the wing lengths. It derives the band half-width o and the scaled along and across vectors ou
 * and on from the segment's slope. DrawKabeFitting wraps the canvas and frame in a local Painter
 * whose vectors can be mirrored. It draws the outline lines in the outline colour, then the kind's
 * symbol lines, then a short cross at each point the kind collects.
 */
#include "elements/kabe_fittings.h"

#include <cmath>
#include <vector>

#include "elements/sheet_view.h"

namespace vk {

platform::Point KabeFrame::Dev(KabeVec A) const {
  return {SheetView::Trunc(A.x + 1) + offX, SheetView::Trunc(A.y + 1) + offY};
}

KabeFrame KabeFrameOf(KabeVec p1, KabeVec p2, double w1, double w2, double s, int offX,
                      int offY, double half) {
  KabeFrame f;
  f.offX = offX, f.offY = offY;
  f.P1 = p1, f.P2 = p2;
  const KabeVec d = p2 - p1;
  const double L = std::hypot(d.x, d.y);
  // A positive half wins; otherwise o = s / 9, so s = 45 gives o = 5.
  f.o = half > 0 ? half : s / 9.0;
  // Q1 moves from p1 towards p2 by w1·s pixels. For example, on a 100-pixel wall with s = 50 and
  // w1 = 0.5, Q1 lies 25 pixels from p1. A zero wing or a zero-length wall keeps the end.
  f.Q1 = (w1 != 0 && L > 0) ? p1 + d * (w1 * s / L) : p1;
  f.Q2 = (w2 != 0 && L > 0) ? p2 - d * (w2 * s / L) : p2;
  f.M = (f.Q1 + f.Q2) * 0.5;
  const double dx = f.Q2.x - f.Q1.x, dy = f.Q2.y - f.Q1.y;
  // Outside the horizontal and vertical cases, atan keeps cos θ positive, so C has o's sign
  // whatever the drawing direction. The direction comes back through the signs of E and F.
  f.theta = dy == 0 ? 0.0 : dx == 0 ? -1.570796327 : std::atan(dy / dx);
  f.C = f.o * std::cos(f.theta);
  f.D = -f.o * std::sin(f.theta);
  // E gets its sign from whether the wall runs rightward, and F from whether it runs upward. F is
  // negated again when x and y both grow or both shrink.
  const double E = p1.x <= p2.x ? f.C : -f.C;
  double F = p1.y >= p2.y ? f.D : -f.D;
  if ((p1.x < p2.x && p1.y < p2.y) || (p1.x > p2.x && p1.y > p2.y)) F = -F;
  f.ou = {E, -F};
  f.on = {F, E};
  // c and d depend only on θ, not on which end the wall starts from.
  f.c = {std::cos(f.theta), std::sin(f.theta)};
  f.d = {-std::sin(f.theta), std::cos(f.theta)};
  return f;
}

namespace {

struct Painter {
  platform::Canvas& c;
  const KabeFrame& f;
  // These are the frame's ou and on, each negated by its flip. Painter::At places points in the
  // mirrored frame, while f.At keeps the unmirrored one.
  KabeVec up, np;  // o·u' and o·n'
  platform::Color outline, symbol;

  void Pen(platform::Color col, platform::PenStyle style = platform::PenStyle::Solid) {
    platform::Pen p;
    p.color = col;
    p.style = style;
    c.SetPen(p);
  }
  void Line(KabeVec a, KabeVec b) {
    const platform::Point pa = f.Dev(a), pb = f.Dev(b);
    c.Line(pa.x, pa.y, pb.x, pb.y);
  }
  // A[a·u', b·n']
  KabeVec At(KabeVec A, double a, double b) const { return A + up * a + np * b; }
  // A segment of length 2k·o along d, centred on A. Mirroring leaves it unchanged.
  void Cross(KabeVec A, double k) { Line(A - f.d * (k * f.o), A + f.d * (k * f.o)); }

  // The arc of radius R around B from the radial through `from` to the
  // radial through `to`, the short way between the leaf and the wall.
  void Arc(KabeVec B, double R, KabeVec from, KabeVec to) {
    const platform::Point b = f.Dev(B);
    const int r = SheetView::Trunc(R);
    const KabeVec a1 = from + KabeVec{1, 1}, b1 = B + KabeVec{1, 1}, c1 = to + KabeVec{1, 1};
    // The sign of this cross product picks which of the two points the canvas arc starts from. The
    // 1 added to all three points cancels in the differences.
    const double cross = (a1.x - b1.x) * (c1.y - b1.y) - (a1.y - b1.y) * (c1.x - b1.x);
    const platform::Point pa = f.Dev(from), pc = f.Dev(to);
    if (cross < 0)
      c.Arc(b.x - r, b.y - r, b.x + r + 1, b.y + r + 1, pa.x, pa.y, pc.x, pc.y);
    else
      c.Arc(b.x - r, b.y - r, b.x + r + 1, b.y + r + 1, pc.x, pc.y, pa.x, pa.y);
  }
};

}  // namespace

void DrawKabeFitting(platform::Canvas& c, const KabeFrame& f, int kind, int opening, bool flipSide,
                     bool flipInOut, platform::Color outline, platform::Color symbol) {
  // An absent or unknown opening, or an out-of-range kind, falls back to kind 0, which then draws
  // only its two edges.
  if (opening <= 0 || opening > 3) kind = 0;
  if (kind < 0 || kind >= KabeFittingCount) kind = 0;
  const bool window = opening == 1;
  Painter p{c, f, flipSide ? -f.ou : f.ou, flipInOut ? -f.on : f.on, outline, symbol};
  // flipSide swaps the symbol's start S and end T along with the along vector.
  const KabeVec S = flipSide ? f.Q2 : f.Q1, T = flipSide ? f.Q1 : f.Q2;
  const KabeVec M = f.M, Q1 = f.Q1, Q2 = f.Q2, P1 = f.P1, P2 = f.P2;
  const KabeVec dq = f.Q2 - f.Q1;
  const double Lq = std::hypot(dq.x, dq.y);
  // HS and HT are the midpoints of each half of the opening; T1 and T2 are its third points from
  // S.
  const KabeVec HS = (M + S) * 0.5, HT = (M + T) * 0.5;
  const KabeVec T1 = (S * 2 + T) * (1.0 / 3), T2 = (S + T * 2) * (1.0 / 3);
  const double o = f.o;
  // Unit along and across vectors; they are zero when o is 0 so that no division by zero happens.
  const KabeVec uh = o > 0 ? p.up * (1 / o) : KabeVec{}, nh = o > 0 ? p.np * (1 / o) : KabeVec{};

  // Outline lines.
  p.Pen(outline);
  // Kinds up to 9 draw two full-length edges at ±o. Kinds 10 and 11 draw the edges over the wings
  // only, plus two inner lines displaced four half-widths across.
  if (kind <= 9) {
    p.Line(f.At(P1, 1, -1), f.At(P2, -1, -1));
    p.Line(f.At(P1, 1, 1), f.At(P2, -1, 1));
  } else {
    for (double side : {-1.0, 1.0}) {
      p.Line(f.At(P1, 1, side), f.At(Q1, 1, side));
      p.Line(f.At(P2, -1, side), f.At(Q2, -1, side));
    }
    for (double side : {-0.5, 0.5}) {
      p.Line(f.At(Q1, 1, side) - p.np * 4, f.At(Q2, -1, side) - p.np * 4);
    }
  }
  // Kinds from 1 up mark the opening's ends with jamb lines across the band.
  if (opening > 0 && kind >= 1) {
    p.Line(f.At(Q1, 1, -1), f.At(Q1, 1, 1));
    p.Line(f.At(Q2, -1, -1), f.At(Q2, -1, 1));
  }
  if (opening > 0 && kind >= 10) {
    p.Line(f.At(Q1, 1, 0) - p.np * 4.5, f.At(Q1, 1, 0) - p.np);
    p.Line(f.At(Q2, -1, 0) - p.np * 4.5, f.At(Q2, -1, 0) - p.np);
  }
  if (opening <= 0 || opening > 3) return;

  // Symbol lines, then the cross lines.
  const double k = window ? 1 : 2;
  std::vector<KabeVec> crosses;
  p.Pen(symbol);
  switch (kind) {
    case 0:
      // A window draws two offset halves meeting at M. Opening 2 draws a centre line between the
      // wall ends, inset by o. Opening 3 draws no symbol line.
      if (window) {
        p.Line(f.At(P1, 1, -0.2), f.At(M, 2.0 / 3, -0.2));
        p.Line(f.At(M, -2.0 / 3, 0.2), f.At(P2, -1, 0.2));
        crosses = {M};
      } else if (opening == 2) {
        p.Line(P1 + f.c * o, P2 - f.c * o);
        crosses = {M};
      }
      break;
    case 1:
      p.Line(p.At(S, 1, -0.2), p.At(M, 2.0 / 3, -0.2));
      p.Line(p.At(M, -2.0 / 3, 0.2), p.At(T, -1, 0.2));
      crosses = {M};
      break;
    case 2: {
      // This kind draws in the outline colour, dotted past M. A non-window gets one cross midway
      // between M and the truncated S.
      p.Pen(outline);
      p.Line(p.At(S, 1, -0.4), p.At(M, 2.0 / 3, -0.4));
      p.Line(p.At(M, -1, 0), p.At(T, -1, 0));
      p.Line(p.At(M, -1, 0), p.At(M, -1, 1));
      p.Pen(outline, platform::PenStyle::Dot);
      p.Line(p.At(M, 2.0 / 3, -0.4), p.At(T, -1, -0.4));
      p.Pen(symbol);
      if (!window) {
        const KabeVec S0{static_cast<double>(SheetView::Trunc(S.x)),
                         static_cast<double>(SheetView::Trunc(S.y))};
        crosses = {(M + S0) * 0.5};
      }
      break;
    }
    case 3:
      p.Line(p.At(S, 1, -0.2), p.At(HS, 2.0 / 3, -0.2));
      p.Line(p.At(HT, -2.0 / 3, -0.2), p.At(T, -1, -0.2));
      p.Line(p.At(HS, -2.0 / 3, 0.2), p.At(HT, 2.0 / 3, 0.2));
      // Three crosses: at the middle and at the middles of the two halves.
      crosses = {M, (M + Q1) * 0.5, (M + Q2) * 0.5};
      break;
    case 4:
      p.Line(p.At(S, 1, -0.2), p.At(T1, 2.0 / 3, -0.2));
      p.Line(p.At(T2, -2.0 / 3, -0.2), p.At(T, -1, -0.2));
      p.Line(p.At(T1, -2.0 / 3, 0.2), p.At(T2, 2.0 / 3, 0.2));
      crosses = {T1, T2};
      break;
    case 5:
    case 6: {
      const double s60 = std::sin(1.0471975513333334);
      auto leaf = [&](KabeVec B, KabeVec A, double R, KabeVec C) {
        p.Line(A, B);
        p.Arc(B, R, A, C);
      };
      // Kind 5 hinges one leaf at T's band corner with radius Lq − 2o. Kind 6 hinges two leaves,
      // one at each end, with radius Lq/2 − o, each reaching the band edge at M. For example, with
      // Lq = 100 and o = 5 the radii are 90 and 45.
      if (kind == 5) {
        const double R = Lq - 2 * o;
        leaf(p.At(T, -1, -1), M - nh * (o + R * s60), R, p.At(S, 0, -1));
      } else {
        const double R = Lq / 2 - o;
        leaf(p.At(T, -1, -1), HT - nh * (o + R * s60), R, p.At(M, 0, -1));
        leaf(p.At(S, 1, -1), HS - nh * (o + R * s60), R, p.At(M, 0, -1));
      }
      if (!window) crosses = {M};
      break;
    }
    case 7:
    case 8: {
      const double a = 1.3089969391666667;
      // The radius is half the opening less o for kind 7 and a quarter less o for kind 8. For
      // example, with Lq = 100 and o = 5 they are 45 and 20.
      const double R = kind == 7 ? Lq / 2 - o : Lq / 4 - o;
      const double kc = o + R * std::cos(a), ks = o + R * std::sin(a);
      {
        const KabeVec X = T - uh * kc - nh * ks, B = p.At(T, -1, -1);
        p.Line(X, B);
        p.Line(X, T - uh * (2 * kc) - nh * o);
        p.Arc(B, R, X, p.At(M, 0, -1));
      }
      if (kind == 8) {
        const KabeVec X = S + uh * kc - nh * ks, B = p.At(S, 1, -1);
        p.Line(X, B);
        p.Line(X, S + uh * (2 * kc) - nh * o);
        p.Arc(B, R, X, p.At(M, 0, -1));
      }
      if (!window) crosses = {M};
      break;
    }
    case 9: {
      p.Line(p.At(M, 2.0 / 3, 0), p.At(M, -2.0 / 3, 0));
      const KabeVec Z0 = S + uh * o, Z12 = M - uh * (2.0 / 3 * o);
      static const int g[4] = {0, 1, 0, -1};
      std::vector<platform::Point> pts;
      // Point i lies i/12 of the way from Z0 to Z12 and 0.8·o·g[i % 4] across, so the offsets run
      // 0, 1, 0, −1 three times before Z12 ends the line.
      for (int i = 0; i < 12; ++i)
        pts.push_back(f.Dev(Z0 + (Z12 - Z0) * (i / 12.0) - nh * (0.8 * g[i % 4] * o)));
      pts.push_back(f.Dev(Z12));
      c.Polyline(pts);
      if (!window) crosses = {M};
      break;
    }
    case 10:
    case 11:
      // These symbols and their crosses sit four half-widths across the wall. A window adds one
      // line along the whole wall, one half-width in.
      if (kind == 10) {
        p.Line(p.At(S, 1, -25.0 / 6), p.At(M, 2.0 / 3, -25.0 / 6));
        p.Line(p.At(M, -2.0 / 3, -23.0 / 6), p.At(T, -1, -23.0 / 6));
        crosses = {p.At(M, 0, -4)};
      } else {
        p.Line(p.At(S, 1, -25.0 / 6), p.At(HS, 2.0 / 3, -25.0 / 6));
        p.Line(p.At(HT, -2.0 / 3, -25.0 / 6), p.At(T, -1, -25.0 / 6));
        p.Line(p.At(HS, -2.0 / 3, -23.0 / 6), p.At(HT, 2.0 / 3, -23.0 / 6));
        crosses = {p.At(M, 0, -4), p.At((M + Q1) * 0.5, 0, -4), p.At((M + Q2) * 0.5, 0, -4)};
      }
      if (window) p.Line(f.At(P1, 1, 0) + p.np, f.At(P2, -1, 0) + p.np);
      break;
    default:
      break;
  }
  // Each collected point gets one cross; a kind that collects none draws none.
  for (const KabeVec& A : crosses) p.Cross(A, k);
}

}  // namespace vk
