// Column pull-out forces (Ｎ値計算) of the plan shown.
//
// For every column and direction: the difference of the wall strengths
// (Pw, kN/m) and of the wall multipliers (A) on its two sides, with the
// brace-end correction; the same carried down from the columns of the
// storeys above; then
//   To = (Pw1·B1 + ΣPw2·B2 + ΣPw3·B3 − 1.96·L) × 2.7   (kN)
//   N  =  A1·B1  + ΣA2·B2  + ΣA3·B3  − L
// each for the normal and the snow case.
#include "calc/hikinuki.h"

#include "calc/panel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "calc/chain.h"
#include "calc/node_index.h"
#include "calc/orderings.h"
#include "model/text.h"
#include "platform/number_text.h"

namespace vk {

const double SujiHoseiTable[16][16] = {
    // 0
    {0, 0, 0, 0, 0, -0.5, 0.5, 0, 0, -0.5, 0.5, 0, 0, -2, 2, 0},
    // 1
    {0, 0, 0, 0, 0, 0.5, 0.5, 0.5, 0, 0.5, 0.5, 0.5, 0, 2, 2, 2},
    // 2
    {0, 0, 0, 0, 0, 0.5, 0.5, 0.5, 0, 0.5, 0.5, 0.5, 0, 2, 2, 2},
    // 3
    {0, 0, 0, 0, 0, 0.5, 0.5, 0, 0, 0.5, 0.5, 0, 0, 2, 2, 0},
    // 4
    {0, 0, 0, 0, 0, -0.5, 0.5, 0, 0, -0.5, 0.5, 0, 0, -2, 2, 0},
    // 5
    {-0.5, 0, 0.5, 0.5, -0.5, 0, 1, 0.5, -0.5, 0, 1, 0.5, -0.5, 0, 2.5, 2},
    // 6
    {0.5, 0.5, 0.5, 0.5, 0.5, 1, 1, 0.5, 0.5, 1, 1, 0.5, 0.5, 2.5, 2.5, 2},
    // 7
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    // 8
    {0, 0, 0, 0, 0, -0.5, 0.5, 0, 0, -0.5, 0.5, 0, 0, -2, 2, 0},
    // 9
    {-0.5, 0, 0.5, 0.5, -0.5, 0, 1, 0.5, -0.5, 0, 1, 0.5, -0.5, 0, 2.5, 2},
    // 10
    {0.5, 0.5, 0.5, 0.5, 0.5, 1, 1, 0.5, 0.5, 1, 1, 0.5, 0.5, 2.5, 2.5, 2},
    // 11
    {0, 0.5, 0.5, 0, 0, 0.5, 0.5, 0, 0, 0, 0, 0, 0, 2, 2, 0},
    // 12
    {0, 0, 0, 0, 0, -0.5, 0.5, 0, 0, -0.5, 0.5, 0, 0, -2, 2, 0},
    // 13
    {-2, 2, 2, 2, 0, 0, 2.5, 2, 0, 0, 2.5, 2, 0, 0, 4, 2},
    // 14
    {2, 2, 2, 2, 0, 2.5, 2.5, 2, 0, 2.5, 2.5, 2, 0, 4, 4, 2},
    // 15
    {0, 0, 0, 0, 0, 0.5, 0.5, 0, 0, 0.5, 0.5, 0, 0, 2, 2, 0},
};

int HikinukiSujiRow(int braceKind, int braceEnd) {
  switch (braceKind) {
    case 2: return 2;
    case 3: return 3;
    case 4: return braceEnd == 0 ? 5 : 4;
    case 5: return braceEnd == 0 ? 7 : 6;
    case 6: return 8;
    case 7: return 9;
    case 8: return 10;
    case 9: return 11;
    case 10: return 12;
    default: return -1;  // 無し, 不明 and anything unknown
  }
}

namespace {

// Strength per metre of one unit of wall multiplier.
constexpr double kBairitsuUnit = 1.96;
// Scales the strength balance (kN/m) into a force at the joint (kN).
constexpr double kToScale = 2.7;

int NodeValue(const Results& r, int p, int s, int x, int y) {
  return calc::InGrid(x, y) ? r.NodeGrid[p][s][x][y] : 0;
}

int SujiMark(const Results& r, int side, int p, int s, int x, int y) {
  if (!calc::InGrid(x, y)) return 0;
  int m = r.NodeSujiGrid[side][p][s][x][y];
  return m >= 0 && m < 16 ? m : 0;
}

double TableValue(const YousoRec* table, int rows, int row, bool bairitsu) {
  if (row < 0 || row >= rows) return 0.0;
  return bairitsu ? table[row].bairitsu : table[row].tairyoku;
}

// Wall multiplier term M of one wall.
double WallMultiplier(const Document& d, const KabeRec& w, const KabePropRec& kp) {
  const SpecTables& t = d.tables;
  const bool defined = d.settings.KabeBairitsuMode != 0;
  const int braces = w.braceCross == 1 ? 2 : 1;
  const double brace = TableValue(t.SujiTable, SujiRows, HikinukiSujiRow(w.braceKind, w.braceEnd),
                                  defined);
  const double sum = braces * brace + TableValue(t.TsuchiTable, TsuchiRows, w.mudRow, defined) +
                     TableValue(t.MenzaiTable, MenzaiRows, w.facingRowA, defined) +
                     TableValue(t.MenzaiTable, MenzaiRows, w.facingRowB, defined);
  // Defined multipliers count in full whatever the opening; strengths are
  // taken through the opening factor.
  return defined ? sum : kp.KaikouKeisuu * sum / kBairitsuUnit;
}

// ---- Carrying forces down ------------------------------------------------

struct Sender {
  int x, y;
  double pwX, pwY, aX, aY, b;
  int number;
};

// The receiving storey: its columns by node and its element extent.
class ReceivingStorey {
 public:
  ReceivingStorey(const Document& d, int p, int r) : d_(d), p_(p), r_(r) {
    index_.Build(d.model.Hashira.Row(p, r), calc::ElementCount(d.model.Hashira, p, r));
    const GridState& g = d.grid;
    minX_ = std::max(g.StoreyRange[0][p][r], 0);
    maxX_ = std::min(g.StoreyRange[1][p][r], ToorishinnCountX - 1);
    minY_ = std::max(g.StoreyRange[2][p][r], 0);
    maxY_ = std::min(g.StoreyRange[3][p][r], ToorishinnCountY - 1);
  }

  // The column that receives at a node: the node code says a column stands
  // there and the first such column in table order takes it.
  int ColumnAt(int x, int y) const {
    if (!calc::InGrid(x, y)) return -1;
    if (std::abs(d_.results.NodeGrid[p_][r_][x][y]) % 256 == 0) return -1;
    return index_.First(x, y);
  }

  // Nearest column from (x, y) along X (dx = ±1) or Y (dy = ±1) within the
  // storey's extent, or -1; its grid index goes to *at.
  int Nearest(int x, int y, int dx, int dy, int* at) const {
    // Towards smaller indexes the extent's minimum bounds the walk, towards
    // larger ones its maximum.
    const bool alongX = dx != 0;
    const int step = alongX ? dx : dy;
    const int from = alongX ? x : y;
    const int lo = alongX ? minX_ : minY_;
    const int hi = alongX ? maxX_ : maxY_;
    for (int i = from; step < 0 ? i >= lo : i <= hi; i += step) {
      const int c = alongX ? ColumnAt(i, y) : ColumnAt(x, i);
      if (c >= 0) {
        *at = i;
        return c;
      }
    }
    return -1;
  }

 private:
  const Document& d_;
  int p_, r_;
  HashiraNodeIndex index_;
  int minX_, maxX_, minY_, maxY_;
};

// Entries handed down, in the order they arrive.
using EntryList = std::vector<HashiraUeEntryRec>;

class Carrier {
 public:
  Carrier(Document& d, int p, int r, int ngSlot, EntryList& out)
      : d_(d), p_(p), ngSlot_(ngSlot), recv_(d, p, r), out_(out) {}

  void Hand(const Sender& s) {
    const int below = recv_.ColumnAt(s.x, s.y);
    if (below >= 0) {
      HashiraUeEntryRec& e = Blank(s, below);
      e.UePwX = e.PwX = s.pwX;
      e.UePwY = e.PwY = s.pwY;
      e.UeAX = e.AX = s.aX;
      e.UeAY = e.AY = s.aY;
      return;
    }
    Around a = Search(s.x, s.y);
    if (s.pwX != 0) {
      if (a.xl >= 0 && a.xr >= 0) {
        SplitX(s, a, false);
      } else if (a.yl >= 0 && a.yr >= 0) {
        SplitY(s, a, false);
      } else if (int c = FirstFound({a.xl, a.xr, a.yl, a.yr}); c >= 0) {
        Push(s, c, 1.0, 0.0, 0.0, false);
      } else {
        Fail(s);
      }
    }
    if (s.pwY != 0) {
      if (a.yl >= 0 && a.yr >= 0) {
        SplitY(s, a, true);
      } else if (a.xl >= 0 && a.xr >= 0) {
        SplitX(s, a, true);
      } else if (int c = FirstFound({a.yl, a.yr, a.xl, a.xr}); c >= 0) {
        Push(s, c, 1.0, 0.0, 0.0, true);
      } else {
        Fail(s);
      }
    }
  }

 private:
  struct Around {
    int xl = -1, xr = -1, yl = -1, yr = -1;          // receiving columns
    int xlAt = 0, xrAt = 0, ylAt = 0, yrAt = 0;      // their grid indexes
  };

  Around Search(int x, int y) const {
    Around a;
    a.xl = recv_.Nearest(x, y, -1, 0, &a.xlAt);
    a.xr = recv_.Nearest(x, y, +1, 0, &a.xrAt);
    a.yl = recv_.Nearest(x, y, 0, -1, &a.ylAt);
    a.yr = recv_.Nearest(x, y, 0, +1, &a.yrAt);
    return a;
  }

  static int FirstFound(std::array<int, 4> cs) {
    for (int c : cs)
      if (c >= 0) return c;
    return -1;
  }

  // A new entry at the end of the list, zero but for the receiver and the
  // sender's number and B. Written where it stays: a copy of a record just
  // written field by field would wait on those writes.
  HashiraUeEntryRec& Blank(const Sender& s, int receiver) {
    HashiraUeEntryRec& e = out_.emplace_back();
    e.Hashira = receiver;
    e.UeNo = s.number;
    e.BCoef = s.b;
    return e;
  }

  void Push(const Sender& s, int receiver, double share, double a, double b, bool alongY) {
    HashiraUeEntryRec& e = Blank(s, receiver);
    e.KyoriA = a;
    e.KyoriB = b;
    if (alongY) {
      e.UePwY = s.pwY;
      e.UeAY = s.aY;
      e.PwY = s.pwY * share;
      e.AY = s.aY * share;
    } else {
      e.UePwX = s.pwX;
      e.UeAX = s.aX;
      e.PwX = s.pwX * share;
      e.AX = s.aX * share;
    }
  }

  // Lever rule between the columns on both sides at distances dl and dr.
  // Grid lines at one position leave no lever: the two columns then share
  // the force equally, so none of it is lost.
  void Split(const Sender& s, int left, int right, double dl, double dr, bool alongY) {
    const double span = dl + dr;
    const double shareLeft = span > 0 ? dr / span : 0.5;
    const double shareRight = span > 0 ? dl / span : 0.5;
    Push(s, left, shareLeft, dl, dr, alongY);
    Push(s, right, shareRight, dr, dl, alongY);
  }

  void SplitX(const Sender& s, const Around& a, bool forceY) {
    const double* gx = d_.model.ToorishinnX;
    Split(s, a.xl, a.xr, std::fabs(gx[s.x] - gx[a.xlAt]), std::fabs(gx[a.xrAt] - gx[s.x]), forceY);
  }

  void SplitY(const Sender& s, const Around& a, bool forceY) {
    const double* gy = d_.model.ToorishinnY;
    Split(s, a.yl, a.yr, std::fabs(gy[s.y] - gy[a.ylAt]), std::fabs(gy[a.yrAt] - gy[s.y]), forceY);
  }

  void Fail(const Sender& s) {
    Results& r = d_.results;
    r.HikinukiNG[p_][ngSlot_] = 1;
    r.HikinukiNGX[p_][ngSlot_] = s.x;
    r.HikinukiNGY[p_][ngSlot_] = s.y;
  }

  Document& d_;
  int p_, ngSlot_;
  ReceivingStorey recv_;
  EntryList& out_;
};

// Groups the entries by receiving column, keeping their order of arrival,
// into pool[0..] and points each column's record at its entries.
template <bool kList3>
int StoreEntries(Document& d, int p, int r, const EntryList& in, HashiraUeEntryRec* pool,
                 int capacity) {
  const int n = calc::ElementCount(d.model.Hashira, p, r);
  HashiraResultRec* rec = d.results.HashiraResult[p][r];
  std::array<int, HashiraMax + 1> start{};
  for (const auto& e : in) ++start[e.Hashira + 1];
  for (int c = 0; c < n; ++c) start[c + 1] += start[c];
  for (int c = 0; c < n; ++c) {
    int count = start[c + 1] - start[c];
    if (kList3) {
      rec[c].UeStart3 = start[c];
      rec[c].UeCount3 = count;
    } else {
      rec[c].UeStart2 = start[c];
      rec[c].UeCount2 = count;
    }
  }
  const int total = std::min(static_cast<int>(in.size()), capacity);
  for (const auto& e : in) {
    int& at = start[e.Hashira];
    if (at < capacity) pool[at] = e;
    ++at;
  }
  return total;
}

EntryList& Scratch() {
  static thread_local EntryList list = [] {
    EntryList l;
    l.reserve(HashiraUeMax3);
    return l;
  }();
  return list;
}

// ---- Steps -----------------------------------------------------------------

// B and L of every column, with its own differences and carried lists
// emptied for the steps that follow: one walk over the column records.
void SetBAndL(Document& d, int p, int top) {
  Results& r = d.results;
  const double snow = d.settings.SnowLoad;
  for (int s = 0; s <= top; ++s) {
    const HashiraRec* h = d.model.Hashira.Row(p, s);
    for (int i = 0, n = calc::ElementCount(d.model.Hashira, p, s); i < n; ++i) {
      const int v = NodeValue(r, p, s, h[i].x, h[i].y);
      const bool corner = v < 0;
      const bool floorAbove = std::abs(v) >= 256;
      // A first-storey column of a three-storey house whose second-storey
      // node is under a floor as well holds down two floors.
      const bool twoFloors = floorAbove && top == 2 && s == 0 &&
                             std::abs(NodeValue(r, p, 1, h[i].x, h[i].y)) >= 256;
      const int level = twoFloors ? 2 : floorAbove ? 1 : 0;
      static constexpr double kCornerL[3] = {0.4, 1.0, 1.6};
      static constexpr double kGeneralL[3] = {0.6, 1.6, 2.6};
      HashiraResultRec& c = r.HashiraResult[p][s][i];
      c.BCoef1 = corner ? 0.8 : 0.5;
      c.LCoef = corner ? kCornerL[level] : kGeneralL[level];
      // The snow L adds the snow load on the same terms; without snow it
      // is the normal L, so no earlier house's value can stay behind.
      r.HashiraResultSnow[p][s][i].LCoef =
          snow * (corner ? 2.1539 : 3.8462) + (corner ? kCornerL[level] : kGeneralL[level]);
      c.Pw1X = c.Pw1Y = c.A1X = c.A1Y = 0.0;
      c.UeStart2 = c.UeCount2 = 0;
      c.UeStart3 = c.UeCount3 = 0;
    }
  }
}

void AddWallTerms(Document& d, int p, int top) {
  Results& r = d.results;
  HashiraNodeIndex index;
  for (int s = 0; s <= top; ++s) {
    const int nw = calc::ElementCount(d.model.Kabe, p, s);
    if (nw == 0) continue;
    const int nc = calc::ElementCount(d.model.Hashira, p, s);
    const HashiraRec* h = d.model.Hashira.Row(p, s);
    HashiraResultRec* col = r.HashiraResult[p][s];
    index.Build(h, nc);
    const KabeRec* walls = d.model.Kabe.Row(p, s);
    for (int w = 0; w < nw; ++w) {
      const KabeRec& k = walls[w];
      const KabePropRec& kp = r.KabeProp[p][s][w][0];
      if (kp.NagasaEff == 0) continue;
      if (k.x1 == k.x2 && k.y1 == k.y2) continue;  // no length, no sides
      const double S = kp.TeigenTairyoku;
      const double M = WallMultiplier(d, k, kp);
      // sign: +1 adds, -1 subtracts; x / y: which differences it enters.
      auto apply = [&](int x, int y, double sign, bool alongX, bool alongY) {
        index.ForEachAt(x, y, [&](int i) {
          HashiraResultRec& c = col[i];
          if (alongX) {
            c.Pw1X += sign * S;
            c.A1X += sign * M;
          }
          if (alongY) {
            c.Pw1Y += sign * S;
            c.A1Y += sign * M;
          }
        });
      };
      if (k.y1 == k.y2) {
        const bool startLow = k.x1 < k.x2;
        apply(k.x1, k.y1, startLow ? 1.0 : -1.0, true, false);
        apply(k.x2, k.y2, startLow ? -1.0 : 1.0, true, false);
      } else if (k.x1 == k.x2) {
        const bool startLow = k.y1 < k.y2;
        apply(k.x1, k.y1, startLow ? 1.0 : -1.0, false, true);
        apply(k.x2, k.y2, startLow ? -1.0 : 1.0, false, true);
      } else {
        apply(k.x1, k.y1, 1.0, true, true);
        apply(k.x2, k.y2, 1.0, true, true);
      }
    }
    for (int i = 0; i < nc; ++i) {
      HashiraResultRec& c = col[i];
      c.Pw1X = std::fabs(c.Pw1X);
      c.Pw1Y = std::fabs(c.Pw1Y);
      c.A1X = std::fabs(c.A1X);
      c.A1Y = std::fabs(c.A1Y);
      const int x = h[i].x, y = h[i].y;
      c.A1X += SujiHoseiTable[SujiMark(r, 0, p, s, x, y)][SujiMark(r, 1, p, s, x, y)];
      c.A1Y += SujiHoseiTable[SujiMark(r, 2, p, s, x, y)][SujiMark(r, 3, p, s, x, y)];
    }
  }
}

}  // namespace

void SumHashiraForces(Document& d) {
  const int p = d.view.PlanMode;
  if (p < 0 || p >= PlanCount) return;
  const int top = calc::TopStoreyOf(d, p);
  Results& r = d.results;
  for (int s = 0; s <= top; ++s) {
    for (int i = 0, n = calc::ElementCount(d.model.Hashira, p, s); i < n; ++i) {
      HashiraResultRec& c = r.HashiraResult[p][s][i];
      HashiraResultSnowRec& snow = r.HashiraResultSnow[p][s][i];
      const int start2 = std::clamp(c.UeStart2, 0, HashiraUeMax2);
      const int start3 = std::clamp(c.UeStart3, 0, HashiraUeMax3);
      HashiraUeEntryRec* list2 = r.HashiraUe2[p][s] + start2;
      HashiraUeEntryRec* list3 = r.HashiraUe3[p] + start3;
      const int n2 = std::clamp(c.UeCount2, 0, HashiraUeMax2 - start2);
      const int n3 = s == 0 ? std::clamp(c.UeCount3, 0, HashiraUeMax3 - start3) : 0;

      c.Pw1X = std::fabs(c.Pw1X);
      c.A1X = std::fabs(c.A1X);
      c.Pw1Y = std::fabs(c.Pw1Y);
      c.A1Y = std::fabs(c.A1Y);
      for (int k = 0; k < n2; ++k) {
        HashiraUeEntryRec& e = list2[k];
        e.PwX = std::fabs(e.PwX);
        e.AX = std::fabs(e.AX);
        e.PwY = std::fabs(e.PwY);
        e.AY = std::fabs(e.AY);
      }
      for (int k = 0; k < n3; ++k) {
        HashiraUeEntryRec& e = list3[k];
        e.PwX = std::fabs(e.PwX);
        e.AX = std::fabs(e.AX);
        e.PwY = std::fabs(e.PwY);
        e.AY = std::fabs(e.AY);
      }

      double px = c.Pw1X * c.BCoef1, ax = c.A1X * c.BCoef1;
      double py = c.Pw1Y * c.BCoef1, ay = c.A1Y * c.BCoef1;
      for (int k = 0; k < n2; ++k) {
        const HashiraUeEntryRec& e = list2[k];
        px += e.PwX * e.BCoef;
        ax += e.AX * e.BCoef;
        py += e.PwY * e.BCoef;
        ay += e.AY * e.BCoef;
      }
      for (int k = 0; k < n3; ++k) {
        const HashiraUeEntryRec& e = list3[k];
        px += e.PwX * e.BCoef;
        ax += e.AX * e.BCoef;
        py += e.PwY * e.BCoef;
        ay += e.AY * e.BCoef;
      }
      c.ToX = (px - c.LCoef * kBairitsuUnit) * kToScale;
      c.ToY = (py - c.LCoef * kBairitsuUnit) * kToScale;
      c.NchiX = ax - c.LCoef;
      c.NchiY = ay - c.LCoef;
      snow.ToX = (px - snow.LCoef * kBairitsuUnit) * kToScale;
      snow.ToY = (py - snow.LCoef * kBairitsuUnit) * kToScale;
      snow.NchiX = ax - snow.LCoef;
      snow.NchiY = ay - snow.LCoef;
    }
  }
}

namespace {

// First UTF-16 units of a grid-line name, never splitting a surrogate pair.
std::string ShortName(const char16_t (&name)[ToorishinnNameLen]) {
  std::u16string_view t = TextOf(name);
  std::size_t n = std::min<std::size_t>(t.size(), 5);
  if (n > 0 && n < t.size() && t[n - 1] >= 0xD800 && t[n - 1] < 0xDC00) --n;
  return Utf8FromU16(t.substr(0, n));
}

}  // namespace

void SortHashiraOrders(Document& d) {
  const int p = d.view.PlanMode;
  if (p < 0 || p >= PlanCount) return;
  const int storeys = calc::TopStoreyOf(d, p) + 1;
  for (int s = 0; s < storeys; ++s) {
    const int n = calc::ElementCount(d.model.Hashira, p, s);
    if (n == 0) continue;
    SortColumnOrders(d.model.Hashira.Row(p, s), n, d.results.HashiraOrder[p][s],
                     d.results.HashiraOrderY[p][s]);
  }
}

void CarryHashiraForceDown(Document& d) {
  const int p = d.view.PlanMode;
  if (p < 0 || p >= PlanCount) return;
  Results& r = d.results;
  const int top = calc::TopStoreyOf(d, p);
  for (int s = 0; s < StoreyCount; ++s) {
    r.HikinukiNG[p][s] = r.HikinukiNGX[p][s] = r.HikinukiNGY[p][s] = 0;
    r.HashiraUeCount2[p][s] = 0;
  }
  r.HashiraUeCount3[p] = 0;
  for (int s = 0; s <= top; ++s)
    for (int i = 0, n = calc::ElementCount(d.model.Hashira, p, s); i < n; ++i) {
      HashiraResultRec& c = r.HashiraResult[p][s][i];
      c.UeStart2 = c.UeCount2 = c.UeStart3 = c.UeCount3 = 0;
    }

  EntryList& entries = Scratch();
  // Each storey hands its columns' own values to the storey below.
  for (int s = 1; s <= top; ++s) {
    entries.clear();
    Carrier carrier(d, p, s - 1, s, entries);
    const HashiraRec* h = d.model.Hashira.Row(p, s);
    const int n = calc::ElementCount(d.model.Hashira, p, s);
    for (int i = 0; i < n; ++i) {
      const int m = r.HashiraOrder[p][s][i];
      if (m < 0 || m >= n || !calc::HashiraOnGrid(h[m])) continue;
      const HashiraResultRec& c = r.HashiraResult[p][s][m];
      carrier.Hand({h[m].x, h[m].y, c.Pw1X, c.Pw1Y, c.A1X, c.A1Y, c.BCoef1, i + 1});
    }
    r.HashiraUeCount2[p][s - 1] =
        StoreEntries<false>(d, p, s - 1, entries, r.HashiraUe2[p][s - 1], HashiraUeMax2);
  }
  if (top < 2) return;

  // Third-storey entries go on to the first storey through the
  // second-storey column that received them, every one of them.
  entries.clear();
  Carrier carrier(d, p, 0, 0, entries);
  const HashiraRec* h = d.model.Hashira.Row(p, 1);
  const int n = calc::ElementCount(d.model.Hashira, p, 1);
  for (int i = 0; i < n; ++i) {
    const int m = r.HashiraOrder[p][1][i];
    if (m < 0 || m >= n || !calc::HashiraOnGrid(h[m])) continue;
    const HashiraResultRec& c = r.HashiraResult[p][1][m];
    for (int k = 0; k < c.UeCount2; ++k) {
      const HashiraUeEntryRec& e = r.HashiraUe2[p][1][c.UeStart2 + k];
      carrier.Hand({h[m].x, h[m].y, e.PwX, e.PwY, e.AX, e.AY, e.BCoef, i + 1});
    }
  }
  r.HashiraUeCount3[p] = StoreEntries<true>(d, p, 0, entries, r.HashiraUe3[p], HashiraUeMax3);
}

void CalcHashiraHikinuki(Document& d) {
  const int p = d.view.PlanMode;
  if (p < 0 || p >= PlanCount) return;
  const int top = calc::TopStoreyOf(d, p);
  for (int s = 0; s < StoreyCount; ++s)
    d.results.HikinukiNG[p][s] = d.results.HikinukiNGX[p][s] = d.results.HikinukiNGY[p][s] = 0;
  SortHashiraOrders(d);
  SetBAndL(d, p, top);
  AddWallTerms(d, p, top);
  CarryHashiraForceDown(d);
  SumHashiraForces(d);

  // The panel's 柱軸力 label names the failing node, if any.
  const LnflagLabel label = ComputeLnflag(d, p);
  PanelItem& item = d.results.Panel[PC_Lnflag];
  SetPanelText(item, label.caption);
  item.color = label.color;
  item.hasBackground = 0;
}

LnflagLabel ComputeLnflag(const Document& d, int plan) {
  LnflagLabel label{"OK", 0x000000};
  if (plan < 0 || plan >= PlanCount) return label;
  const Results& r = d.results;
  for (int slot = StoreyCount - 1; slot >= 0; --slot) {
    if (r.HikinukiNG[plan][slot] == 0) continue;
    const int x = r.HikinukiNGX[plan][slot];
    const int y = r.HikinukiNGY[plan][slot];
    const std::string nx =
        x >= 0 && x < ToorishinnCountX ? ShortName(d.grid.ToorishinnNameX[x]) : "";
    const std::string ny =
        y >= 0 && y < ToorishinnCountY ? ShortName(d.grid.ToorishinnNameY[y]) : "";
    label.caption = FormatC("NG [%s]-[%s]", nx.c_str(), ny.c_str());
    label.color = 0x0000ff;
    break;
  }
  return label;
}

}  // namespace vk
