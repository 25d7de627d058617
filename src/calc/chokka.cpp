// Ratios of the storey shown over the storey below: the share of its
// columns that stand on a column (柱直下率), the share of its wall length
// that stands on walls (壁直下率), and its partition-to-exterior wall
// length ratio.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "calc/calc_util.h"
#include "calc/evaluation.h"

namespace vk {

namespace {

constexpr int kGridLines = ToorishinnCountX;
static_assert(ToorishinnCountX == ToorishinnCountY);

// The opening-kind field value that leaves a wall out of these ratios, and
// the first value that counts as a partition wall.
constexpr int kExcludedKind = 14;
constexpr int kFirstPartitionKind = 7;
constexpr double kOnLine = 1e-7;

struct Seg {
  int x1, y1, x2, y2;
  bool removed;
};

bool ValidWall(const KabeRec& k) {
  return k.x1 >= 0 && k.x1 < kGridLines && k.x2 >= 0 && k.x2 < kGridLines && k.y1 >= 0 &&
         k.y1 < kGridLines && k.y2 >= 0 && k.y2 < kGridLines;
}

bool Counted(const KabeRec& k, const Settings& st) {
  return ValidWall(k) && (k.opening != kExcludedKind || st.ChokkaOption != 0);
}

// Cross product that is 0 when (xp, yp) lies on the line through the two
// ends of a segment (metres).
double OffLine(const Model& m, const Seg& a, double xp, double yp) {
  const double xa1 = m.ToorishinnX[a.x1], xa2 = m.ToorishinnX[a.x2];
  const double ya1 = m.ToorishinnY[a.y1], ya2 = m.ToorishinnY[a.y2];
  return (xa1 - xa2) * (yp - ya1) + (ya1 - ya2) * (xa1 - xp);
}

bool OnLine(const Model& m, const Seg& line, int x, int y) {
  const double c = OffLine(m, line, m.ToorishinnX[x], m.ToorishinnY[y]);
  return c > -kOnLine && c < kOnLine;
}

// Whether w lies between the bounds b1 and b2, bounds included.
bool Between(int b1, int b2, int w) { return static_cast<long long>(b1 - w) * (b2 - w) <= 0; }

double Length(const Model& m, int x1, int y1, int x2, int y2) {
  return std::hypot(m.ToorishinnX[x1] - m.ToorishinnX[x2], m.ToorishinnY[y1] - m.ToorishinnY[y2]);
}

// Joins touching collinear segments, lets equal segments cancel and cuts
// overlapping ones to their outer pieces.
void Normalise(const Model& m, Seg* list, int n) {
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        if (i == j || list[i].removed || list[j].removed) continue;
        Seg a = list[i];
        Seg b = list[j];
        const bool same = a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
        const bool swapped = a.x1 == b.x2 && a.y1 == b.y2 && a.x2 == b.x1 && a.y2 == b.y1;
        if (same || swapped) {
          a.removed = b.removed = true;
        } else if (a.x1 == a.x2 && b.x1 == b.x2 && a.x1 == b.x1) {
          int v[4] = {a.y1, a.y2, b.y1, b.y2};
          std::sort(v, v + 4);
          a.y1 = v[0], a.y2 = v[1], b.y1 = v[2], b.y2 = v[3];
          if (a.y1 == a.y2) a.removed = true;
          if (b.y1 == b.y2) b.removed = true;
          if (!a.removed && !b.removed && a.y2 == b.y1) {
            a.y2 = b.y2;
            b.removed = true;
          }
        } else if (a.y1 == a.y2 && b.y1 == b.y2 && a.y1 == b.y1) {
          int v[4] = {a.x1, a.x2, b.x1, b.x2};
          std::sort(v, v + 4);
          a.x1 = v[0], a.x2 = v[1], b.x1 = v[2], b.x2 = v[3];
          if (a.x1 == a.x2) a.removed = true;
          if (b.x1 == b.x2) b.removed = true;
          if (!a.removed && !b.removed && a.x2 == b.x1) {
            a.x2 = b.x2;
            b.removed = true;
          }
        } else if (a.x1 != a.x2 && a.y1 != a.y2 && OnLine(m, a, b.x1, b.y1) &&
                   OnLine(m, a, b.x2, b.y2)) {
          // Collinear sloping segments: order the four ends by y and give
          // the lower two to A and the upper two to B.
          int ex[4] = {a.x1, a.x2, b.x1, b.x2};
          int ey[4] = {a.y1, a.y2, b.y1, b.y2};
          for (int round = 0; round < 3; ++round)
            for (int k = 0; k + 1 < 4 - round; ++k)
              if (ey[k] > ey[k + 1]) {
                std::swap(ey[k], ey[k + 1]);
                std::swap(ex[k], ex[k + 1]);
              }
          a.x1 = ex[0], a.y1 = ey[0], a.x2 = ex[1], a.y2 = ey[1];
          b.x1 = ex[2], b.y1 = ey[2], b.x2 = ex[3], b.y2 = ey[3];
        }
        list[i] = a;
        list[j] = b;
      }
    }
  }
}

bool Carries(const Model& m, const Seg& b, const KabeRec& w) {
  if (w.x1 == w.x2) {
    return b.x1 == b.x2 && b.x1 == w.x1 && Between(b.y1, b.y2, w.y1) && Between(b.y1, b.y2, w.y2);
  }
  if (w.y1 == w.y2) {
    return b.y1 == b.y2 && b.y1 == w.y1 && Between(b.x1, b.x2, w.x1) && Between(b.x1, b.x2, w.x2);
  }
  return OnLine(m, b, w.x1, w.y1) && OnLine(m, b, w.x2, w.y2) && Between(b.x1, b.x2, w.x1) &&
         Between(b.x1, b.x2, w.x2);
}

}  // namespace

void CalcChokkaRitsu(Document& d) {
  const int p = d.view.PlanMode;
  if (p < 0 || p >= PlanCount) return;
  const int s = std::clamp(d.view.EditStorey, 0, StoreyCount - 1);
  const Model& m = d.model;
  const Settings& st = d.settings;
  Results& r = d.results;
  ChokkaRec out{100.0, 100.0, 100.0};

  for (auto& list : r.KabeBelowList[p])
    for (auto& entry : list) std::fill(std::begin(entry), std::end(entry), 0);
  for (auto& n : r.KabeBelowCount[p]) n = 0;

  const int wallCount = calc::ElementCount(m.Kabe, p, s);
  const KabeRec* walls = m.Kabe.rec[p][s];

  if (s > 0) {
    const int below = s - 1;
    // Columns standing on a column of the storey below; a node that is only
    // under a floor does not count.
    const int columnCount = calc::ElementCount(m.Hashira, p, s);
    if (columnCount > 0) {
      int carried = 0;
      for (int i = 0; i < columnCount; ++i) {
        const HashiraRec& h = m.Hashira.rec[p][s][i];
        if (h.x < 0 || h.x >= NodeGridSize || h.y < 0 || h.y >= NodeGridSize) continue;
        if (std::abs(r.NodeGrid[p][below][h.x][h.y]) % 256 != 0) ++carried;
      }
      out.HashiraChokka = 100.0 * carried / columnCount;
    }

    if (wallCount > 0) {
      Seg list[KabeMax];
      int n = 0;
      const int belowCount = calc::ElementCount(m.Kabe, p, below);
      for (int i = 0; i < belowCount; ++i) {
        const KabeRec& k = m.Kabe.rec[p][below][i];
        if (!Counted(k, st)) continue;
        list[n++] = {k.x1, k.y1, k.x2, k.y2, false};
      }
      Normalise(m, list, n);
      int kept = 0;
      for (int i = 0; i < n; ++i)
        if (!list[i].removed) list[kept++] = list[i];
      n = kept;
      for (int i = 0; i < n; ++i) {
        int32_t* e = r.KabeBelowList[p][below][i];
        e[0] = list[i].x1, e[1] = list[i].y1, e[2] = list[i].x2, e[3] = list[i].y2;
      }
      r.KabeBelowCount[p][below] = n;

      double total = 0.0;
      double carried = 0.0;
      for (int i = 0; i < wallCount; ++i) {
        const KabeRec& w = walls[i];
        if (!Counted(w, st)) continue;
        const double len = Length(m, w.x1, w.y1, w.x2, w.y2);
        total += len;
        for (int k = 0; k < n; ++k)
          if (Carries(m, list[k], w)) {
            carried += len;
            break;
          }
      }
      out.KabeChokka = total != 0.0 ? carried / total * 100.0 : 0.0;
    }
  }

  if (wallCount > 0) {
    double partition = 0.0;
    double exterior = 0.0;
    for (int i = 0; i < wallCount; ++i) {
      const KabeRec& w = walls[i];
      if (!Counted(w, st)) continue;
      const double len = Length(m, w.x1, w.y1, w.x2, w.y2);
      (w.opening >= kFirstPartitionKind ? partition : exterior) += len;
    }
    if (exterior > 0.0) out.KabeWariai = partition / exterior * 100.0;
  }
  r.Chokka[p] = out;
}

}  // namespace vk
