// Column terms of the traditional method (方法２): a column at the end of a
// 戸 or 窓 wall gets a strength and stiffness of its own from the method-2
// column tables, which join the storey sums next to the walls.
#include <algorithm>
#include <cmath>

#include "calc/rigidity.h"
#include "calc/rigidity_internal.h"
#include "model/limits.h"

namespace vk {

using namespace rigidity;

namespace {

// [section-class row 0..5][strength column 0..5]; row 0 (＜120mm) is zero.
using ColumnTable = double[6][6];

// 一般診断法: one table gives strength and stiffness. [opening][half-length class]
constexpr ColumnTable kIppanTable[2][2] = {
    {
        // 戸, half-length below 1.2 m
        {{0, 0, 0, 0, 0, 0},
         {0.2, 0.36, 0.49, 0.6, 0.7, -0.48},
         {0.22, 0.39, 0.54, 0.68, 0.8, 0.92},
         {0.23, 0.42, 0.59, 0.75, 0.89, 1.02},
         {0.24, 0.45, 0.65, 0.84, 1.02, 1.19},
         {0.24, 0.48, 0.71, 0.93, 1.15, 1.36}},
        // 戸, 1.2 m or more
        {{0, 0, 0, 0, 0, 0},
         {0.36, 0.48, -0.45, -0.44, -0.43, -0.43},
         {0.39, 0.68, 0.71, -0.66, -0.64, -0.64},
         {0.42, 0.75, 1.02, 1.02, -0.94, -0.94},
         {0.45, 0.84, 1.19, 1.5, 1.79, 2.06},
         {0.48, 0.93, 1.36, 1.77, 2.17, 2.54}}
    },
    {
        // 窓, half-length below 1.2 m
        {{0, 0, 0, 0, 0, 0},
         {0.51, 0.9, 1.26, 1.59, -1.53, -0.66},
         {0.54, 0.98, 1.37, 1.73, 2.08, 2.42},
         {0.56, 1.05, 1.48, 1.87, 2.25, 2.61},
         {0.59, 1.13, 1.64, 2.11, 2.56, 2.98},
         {0.61, 1.2, 1.77, 2.33, 2.87, 3.4}},
        // 窓, 1.2 m or more
        {{0, 0, 0, 0, 0, 0},
         {0.9, 1.59, -0.66, -0.53, -0.5, -0.48},
         {0.98, 1.73, 2.42, -1.08, -0.85, -0.76},
         {1.05, 1.87, 2.61, 3.31, 3.97, -1.38},
         {1.13, 2.11, 2.98, 3.77, 4.52, 5.25},
         {1.2, 2.33, 3.4, 4.43, 5.43, 6.39}}
    }
};

// 精密診断法１, strength. [opening][species][half-length class]
constexpr ColumnTable kSeimitsuTairyokuTable[2][3][2] = {
    {
        {
            // 戸, スギ, half-length below 1.2 m
            {{0, 0, 0, 0, 0, 0},
             {0.2, 0.35, 0.48, 0.6, 0.7, -0.47},
             {0.21, 0.39, 0.54, 0.67, 0.8, 0.91},
             {0.22, 0.41, 0.59, 0.74, 0.88, 1.02},
             {0.23, 0.45, 0.65, 0.84, 1.02, 1.18},
             {0.24, 0.47, 0.7, 0.93, 1.15, 1.36}},
            // 戸, スギ, 1.2 m or more
            {{0, 0, 0, 0, 0, 0},
             {0.35, 0.6, -0.47, -0.44, -0.43, -0.43},
             {0.39, 0.67, 0.91, -0.7, -0.65, -0.63},
             {0.41, 0.74, 1.02, 1.26, -1.02, -0.94},
             {0.45, 0.84, 1.19, 1.5, 1.79, 2.06},
             {0.47, 0.93, 1.36, 1.77, 2.16, 2.54}}
        },
        {
            // 戸, ヒノキ, half-length below 1.2 m
            {{0, 0, 0, 0, 0, 0},
             {0.21, 0.37, 0.51, 0.64, 0.75, 0.86},
             {0.22, 0.4, 0.57, 0.71, 0.85, 0.98},
             {0.23, 0.43, 0.61, 0.78, 0.93, 1.08},
             {0.23, 0.46, 0.67, 0.86, 1.05, 1.23},
             {0.24, 0.48, 0.71, 0.94, 1.16, 1.38}},
            // 戸, ヒノキ, 1.2 m or more
            {{0, 0, 0, 0, 0, 0},
             {0.37, 0.64, 0.86, -0.56, -0.53, -0.52},
             {0.4, 0.71, 0.98, 1.21, -0.84, -0.79},
             {0.43, 0.78, 1.08, 1.35, 1.59, -1.24},
             {0.46, 0.86, 1.23, 1.57, 1.88, 2.18},
             {0.48, 0.94, 1.38, 1.81, 2.22, 2.62}}
        },
        {
            // 戸, ケヤキ, half-length below 1.2 m
            {{0, 0, 0, 0, 0, 0},
             {0.2, 0.36, 0.5, 0.62, 0.73, 0.83},
             {0.21, 0.4, 0.55, 0.7, 0.83, 0.95},
             {0.22, 0.42, 0.6, 0.76, 0.91, 1.05},
             {0.23, 0.45, 0.66, 0.85, 1.04, 1.21},
             {0.24, 0.48, 0.71, 0.93, 1.16, 1.37}},
            // 戸, ケヤキ, 1.2 m or more
            {{0, 0, 0, 0, 0, 0},
             {0.36, 0.62, 0.83, -0.62, -0.59, -0.58},
             {0.4, 0.7, 0.95, 1.17, -0.94, -0.88},
             {0.42, 0.76, 1.05, 1.31, 1.54, 1.77},
             {0.45, 0.85, 1.21, 1.54, 1.84, 2.12},
             {0.48, 0.93, 1.37, 1.79, 2.19, 2.58}}
        }
    },
    {
        {
            // 窓, スギ, half-length below 1.2 m
            {{0, 0, 0, 0, 0, 0},
             {0.5, 0.88, 1.23, 1.56, 1.82, -0.68},
             {0.53, 0.96, 1.34, 1.7, 2.04, 2.37},
             {0.55, 1.03, 1.45, 1.84, 2.2, 2.56},
             {0.57, 1.1, 1.6, 2.07, 2.51, 2.93},
             {0.59, 1.17, 1.73, 2.28, 2.81, 3.33}},
            // 窓, スギ, 1.2 m or more
            {{0, 0, 0, 0, 0, 0},
             {0.88, 1.59, -0.68, -0.54, -0.49, -0.47},
             {0.96, 1.7, 2.37, -2.3, -0.86, -0.76},
             {1.03, 1.84, 2.56, 3.25, 3.89, -1.41},
             {1.1, 2.07, 2.93, 3.7, 4.44, 5.16},
             {1.17, 2.28, 3.33, 4.35, 5.32, 6.27}}
        },
        {
            // 窓, ヒノキ, half-length below 1.2 m
            {{0, 0, 0, 0, 0, 0},
             {0.52, 0.93, 1.29, 1.64, 1.96, 2.24},
             {0.54, 1.0, 1.41, 1.78, 2.14, 2.48},
             {0.56, 1.06, 1.51, 1.92, 2.31, 2.68},
             {0.58, 1.12, 1.64, 2.13, 2.6, 3.04},
             {0.6, 1.18, 1.75, 2.31, 2.85, 3.39}},
            // 窓, ヒノキ, 1.2 m or more
            {{0, 0, 0, 0, 0, 0},
             {0.93, 1.64, 2.24, -0.75, -0.64, -0.6},
             {1.0, 1.78, 2.48, 3.15, -1.31, -1.05},
             {1.06, 1.92, 2.68, 3.39, 4.08, 4.74},
             {1.12, 2.13, 3.04, 3.87, 4.66, 5.4},
             {1.18, 2.31, 3.39, 4.43, 5.45, 6.43}}
        },
        {
            // 窓, ケヤキ, half-length below 1.2 m
            {{0, 0, 0, 0, 0, 0},
             {0.51, 0.9, 1.26, 1.6, 1.91, 2.15},
             {0.53, 0.98, 1.38, 1.74, 2.09, 2.43},
             {0.55, 1.05, 1.48, 1.88, 2.26, 2.62},
             {0.58, 1.11, 1.62, 2.1, 2.56, 2.99},
             {0.59, 1.18, 1.74, 2.29, 2.83, 3.36}},
            // 窓, ケヤキ, 1.2 m or more
            {{0, 0, 0, 0, 0, 0},
             {0.9, 1.6, 2.15, -0.84, -0.71, -0.66},
             {0.98, 1.74, 2.43, 3.06, -2.92, -1.19},
             {1.05, 1.88, 2.62, 3.32, 3.99, 4.62},
             {1.11, 2.1, 2.99, 3.8, 4.55, 5.28},
             {1.18, 2.29, 3.36, 4.39, 5.39, 6.36}}
        }
    }
};

// 精密診断法１, stiffness. [opening][species][half-length class]
constexpr ColumnTable kSeimitsuGouseiTable[2][3][2] = {
    {
        {
            // 戸, スギ, half-length below 1.2 m
            {{0, 0, 0, 0, 0, 0},
             {34.0, 54.0, 64.0, 70.0, 74.0, 78.0},
             {40.0, 66.0, 84.0, 96.0, 104.0, 110.0},
             {42.0, 74.0, 100.0, 118.0, 134.0, 144.0},
             {44.0, 86.0, 120.0, 152.0, 180.0, 202.0},
             {46.0, 92.0, 139.0, 180.0, 220.0, 260.0}},
            // 戸, スギ, 1.2 m or more
            {{0, 0, 0, 0, 0, 0},
             {54.0, 70.0, 78.0, 82.0, 84.0, 86.0},
             {66.0, 96.0, 110.0, 120.0, 126.0, 130.0},
             {74.0, 118.0, 144.0, 162.0, 174.0, 182.0},
             {86.0, 152.0, 202.0, 242.0, 272.0, 296.0},
             {92.0, 180.0, 260.0, 334.0, 402.0, 464.0}}
        },
        {
            // 戸, ヒノキ, half-length below 1.2 m
            {{0, 0, 0, 0, 0, 0},
             {38.0, 60.0, 74.0, 84.0, 90.0, 94.0},
             {40.0, 72.0, 94.0, 110.0, 122.0, 130.0},
             {44.0, 80.0, 108.0, 132.0, 150.0, 166.0},
             {46.0, 88.0, 126.0, 160.0, 192.0, 220.0},
             {48.0, 94.0, 138.0, 182.0, 226.0, 266.0}},
            // 戸, ヒノキ, 1.2 m or more
            {{0, 0, 0, 0, 0, 0},
             {60.0, 84.0, 94.0, 100.0, 104.0, 106.0},
             {72.0, 110.0, 130.0, 144.0, 152.0, 160.0},
             {80.0, 132.0, 166.0, 190.0, 206.0, 218.0},
             {88.0, 160.0, 220.0, 268.0, 306.0, 338.0},
             {94.0, 182.0, 266.0, 346.0, 418.0, 488.0}}
        },
        {
            // 戸, ケヤキ, half-length below 1.2 m
            {{0, 0, 0, 0, 0, 0},
             {36.0, 56.0, 70.0, 76.0, 82.0, 86.0},
             {40.0, 68.0, 88.0, 102.0, 114.0, 120.0},
             {42.0, 78.0, 104.0, 126.0, 142.0, 156.0},
             {46.0, 86.0, 124.0, 156.0, 186.0, 212.0},
             {46.0, 94.0, 138.0, 182.0, 224.0, 264.0}},
            // 戸, ケヤキ, 1.2 m or more
            {{0, 0, 0, 0, 0, 0},
             {56.0, 76.0, 86.0, 90.0, 94.0, 96.0},
             {68.0, 102.0, 120.0, 132.0, 140.0, 144.0},
             {78.0, 126.0, 156.0, 176.0, 190.0, 200.0},
             {86.0, 156.0, 212.0, 256.0, 290.0, 318.0},
             {94.0, 182.0, 264.0, 340.0, 412.0, 476.0}}
        }
    },
    {
        {
            // 窓, スギ, half-length below 1.2 m
            {{0, 0, 0, 0, 0, 0},
             {84.0, 136.0, 176.0, 208.0, 234.0, 258.0},
             {92.0, 158.0, 208.0, 250.0, 288.0, 320.0},
             {100.0, 176.0, 238.0, 290.0, 338.0, 380.0},
             {110.0, 202.0, 284.0, 356.0, 422.0, 482.0},
             {116.0, 226.0, 330.0, 430.0, 524.0, 614.0}},
            // 窓, スギ, 1.2 m or more
            {{0, 0, 0, 0, 0, 0},
             {136.0, 208.0, 258.0, 294.0, 322.0, 342.0},
             {158.0, 250.0, 320.0, 376.0, 422.0, 458.0},
             {176.0, 290.0, 380.0, 452.0, 516.0, 570.0},
             {202.0, 356.0, 482.0, 588.0, 684.0, 770.0},
             {226.0, 430.0, 614.0, 782.0, 938.0, 1084.0}}
        },
        {
            // 窓, ヒノキ, half-length below 1.2 m
            {{0, 0, 0, 0, 0, 0},
             {88.0, 148.0, 192.0, 230.0, 262.0, 292.0},
             {98.0, 168.0, 226.0, 274.0, 318.0, 356.0},
             {104.0, 186.0, 254.0, 314.0, 366.0, 414.0},
             {112.0, 210.0, 298.0, 376.0, 448.0, 514.0},
             {116.0, 228.0, 336.0, 440.0, 538.0, 634.0}},
            // 窓, ヒノキ, 1.2 m or more
            {{0, 0, 0, 0, 0, 0},
             {148.0, 230.0, 292.0, 338.0, 374.0, 402.0},
             {168.0, 274.0, 356.0, 422.0, 476.0, 524.0},
             {186.0, 314.0, 414.0, 498.0, 572.0, 638.0},
             {210.0, 376.0, 514.0, 636.0, 742.0, 840.0},
             {228.0, 440.0, 634.0, 814.0, 984.0, 1142.0}}
        },
        {
            // 窓, ケヤキ, half-length below 1.2 m
            {{0, 0, 0, 0, 0, 0},
             {86.0, 142.0, 184.0, 220.0, 250.0, 276.0},
             {96.0, 164.0, 218.0, 264.0, 304.0, 340.0},
             {102.0, 182.0, 246.0, 302.0, 352.0, 398.0},
             {110.0, 206.0, 292.0, 366.0, 436.0, 500.0},
             {116.0, 228.0, 334.0, 436.0, 532.0, 626.0}},
            // 窓, ケヤキ, 1.2 m or more
            {{0, 0, 0, 0, 0, 0},
             {142.0, 220.0, 276.0, 316.0, 348.0, 374.0},
             {164.0, 264.0, 340.0, 400.0, 450.0, 492.0},
             {182.0, 302.0, 398.0, 478.0, 546.0, 606.0},
             {206.0, 366.0, 500.0, 614.0, 714.0, 806.0},
             {228.0, 436.0, 626.0, 800.0, 964.0, 1116.0}}
        }
    }
};

}  // namespace

// Factors 0 to 2 come from HashiraRekkaFactor; any other deterioration code gives 1.0, so the
// column's values are not reduced. AddToSums and SetOffsets multiply the column's stiffness and
// strength by this factor.
double HashiraRekka(int deterioration) {
  if (deterioration < 0 || deterioration > 2) return 1.0;
  return HashiraRekkaFactor[deterioration];
}

// Maps the base strength of an opening wall to a column (0..5) of the method-2 tables. The count
// starts at kijun − 1. Below kijun 2.0 the result is column 0. From 6.0 up it is column 5: for
// example, kijun 7.0 gives 6 steps and is capped at 5. Values in between go through WholeSteps.
int Houhou2Column(double kijun) {
  const double steps = kijun - 1.0;
  // Column 0 falls back to the first strength column of the table. The tables only pick a column;
  // they do not scale the value by kijun.
  if (!AtLeast(steps, 1.0)) return 0;  // below 2.0, negative or NaN
  if (AtLeast(steps, 5.0)) return 5;
  return static_cast<int>(WholeSteps(steps));
}

// Only ShindanHou 1 (精密診断法１) and 2 (一般診断法) read the tables. For any other method, or for a row
// outside 0..5, the result is the default-built Houhou2Entry.
Houhou2Entry LookupHouhou2(int shindanHou, bool mado, int species, double halfLen,
                           double kijun, int row) {
  Houhou2Entry e;
  if (shindanHou != 1 && shindanHou != 2) return e;
  if (row < 0 || row > 5) return e;
  const int col = Houhou2Column(kijun);
  // A half-length of 1.2 m or more picks the second table of each pair. For example, 1.365 m reads
  // the "1.2 m or more" table.
  const int longer = AtLeast(halfLen, 1.2) ? 1 : 0;
  const int opening = mado ? 1 : 0;
  // A species code outside 0..2 reads the first species' tables, the スギ ones, instead of failing.
  const int sp = (species >= 0 && species <= 2) ? species : 0;
  double v, g;
  // 一般診断法 has a single table, so strength and stiffness take the same entry. 精密診断法１ reads them
  // from two tables with the same indexes.
  if (shindanHou == 2) {
    v = kIppanTable[opening][longer][row][col];
    g = v;
  } else {
    // Example: 窓, ヒノキ, half-length 1.0 m, row 2, column 3 reads strength 1.78 and stiffness 274.0.
    v = kSeimitsuTairyokuTable[opening][sp][longer][row][col];
    g = kSeimitsuGouseiTable[opening][sp][longer][row][col];
  }
  // A negative entry counts by its size; the column is marked.
  if (v < 0) {
    e.minus = true;
    v = -v;
  }
  if (g < 0) {
    e.minus = true;
    g = -g;
  }
  e.tairyoku = v;
  e.gousei = g;
  return e;
}

// Joins the 戸 value and the 窓 value of one column in one direction. Mode 1 takes the larger value
// and mode 2 takes their sum. Any other mode takes the smaller value, ignoring a side that is
// exactly zero. Example with 戸 0.8 and 窓 1.2: mode 1 gives 1.2, mode 2 gives 2.0, and the default
// gives 0.8. With 戸 0.0 the default gives 1.2, not 0.
double CombineHouhou2(double to, double mado, int mode) {
  switch (mode) {
    case 1:
      return std::max(to, mado);
    case 2:
      return to + mado;
    default:
      // The lower of the two, where a side without a value does not count.
      if (to == 0.0) return mado;
      if (mado == 0.0) return to;
      return std::min(to, mado);
  }
}

// The X section class is used directly as the table row. Codes outside 0..5 become row 0, whose
// entries are all zero.
int HashiraClassX(const HashiraRec& h) {
  return (h.sectionX >= 0 && h.sectionX <= 5) ? h.sectionX : 0;
}

// A sectionY of 0 means the column has the same class in Y as in X. Codes 1..6 are one above the
// row they select, so sectionY 3 reads row 2 and sectionY 1 reads row 0. Anything else becomes row
// 0.
int HashiraClassY(const HashiraRec& h) {
  if (h.sectionY == 0) return HashiraClassX(h);
  return (h.sectionY >= 1 && h.sectionY <= 6) ? h.sectionY - 1 : 0;
}

// Resets the method-2 fields of the shown plan, storey by storey. AddOpeningKabeToHashira and the
// sum steps accumulate with += and KeepSmaller, which treat zero as "nothing yet", so these fields
// have to start at zero.
void ClearHouhou2Fields(Document& d) {
  const int p = ShownPlan(d);
  if (p < 0) return;
  for (int s = 0; s < StoreyCount; ++s) {
    // Only the columns where earlier runs wrote: the others hold zeros.
    IndexSpan& used = d.results.ResultsUsed[p][s].columns;
    // The recorded span is clamped to the column table, so a span left by a larger earlier model
    // cannot index past HashiraMax.
    const int lo = std::max(used.lo, 0), hi = std::min(used.hi, HashiraMax);
    // The span is emptied after its bounds are copied into lo and hi. MarkColumnsWritten then
    // rebuilds it for the run that follows.
    used = {};
    for (int i = lo; i < hi; ++i) {
      HashiraResultRec& h = d.results.HashiraResult[p][s][i];
      h.ToHalfLenX = h.ToHalfLenY = h.ToKijunX = h.ToKijunY = 0.0;
      h.MadoHalfLenX = h.MadoHalfLenY = h.MadoKijunX = h.MadoKijunY = 0.0;
      h.ToTairyokuX = h.ToTairyokuY = h.ToGouseiX = h.ToGouseiY = 0.0;
      h.MadoTairyokuX = h.MadoTairyokuY = h.MadoGouseiX = h.MadoGouseiY = 0.0;
      h.HashiraTairyokuX = h.HashiraTairyokuY = h.HashiraGouseiX = h.HashiraGouseiY = 0.0;
      h.HashiraX = h.HashiraY = h.HashiraMomentY = h.HashiraMomentX = 0.0;
      h.HashiraDx = h.HashiraDy = h.HashiraNejiriX = h.HashiraNejiriY = 0.0;
      h.HashiraMinusFlag = 0;
      h.KabeTanFlagX = 0;
      h.KabeTanFlagY = 0;
      // The snow record gets the same offset and torsion fields from SetOffsets, so they are
      // cleared together with the normal ones.
      HashiraResultSnowRec& sn = d.results.HashiraResultSnow[p][s][i];
      sn.HashiraDx = sn.HashiraDy = sn.HashiraNejiriX = sn.HashiraNejiriY = 0.0;
    }
  }
}

namespace {

// Notes that the method-2 fields of the first n columns of storey s may be
// written, for the next run's clear.
void MarkColumnsWritten(Results& r, int p, int s, int n) {
  // A storey with no columns leaves the span unchanged. Otherwise the span covers indexes 0
  // through n − 1.
  if (n > 0) r.ResultsUsed[p][s].columns.Add(0, n - 1);
}

// Facing strength after the furring: 胴縁N75 (1) and 胴縁 (2).
double FurringTairyoku(double x, int furring) {
  if (furring == 1) {
    if (x > 4) return 3.0;
    if (x > 2) return x * (1.25 - x / 8);
    return x;
  }
  if (furring == 2) return x > 2 ? 1.5 : x * 0.75;
  return x;
}

// Base strength of an opening wall: its mud wall and its two facings.
double OpeningKabeKijun(const Document& d, const KabeRec& k) {
  const SpecTables& t = d.tables;
  double sum = 0.0;
  if (k.mudRow >= 0 && k.mudRow < TsuchiRows) sum += t.TsuchiTable[k.mudRow].tairyoku;
  if (k.facingRowA >= 0 && k.facingRowA < MenzaiRows)
    sum += FurringTairyoku(t.MenzaiTable[k.facingRowA].tairyoku, k.furringA);
  if (k.facingRowB >= 0 && k.facingRowB < MenzaiRows)
    sum += FurringTairyoku(t.MenzaiTable[k.facingRowB].tairyoku, k.furringB);
  return sum;
}

bool StandsAt(const HashiraRec& h, int x, int y) { return h.x == x && h.y == y; }

// A zero kijun means no wall has set it yet, so the first wall's value is taken and later walls
// keep the minimum. Example: 0, then 2.5 gives 2.5, then 1.8 gives 1.8. Walls with a base strength
// of zero or less never reach this call, so a real zero cannot be mistaken for "unset".
void KeepSmaller(double& kijun, double k) { kijun = kijun == 0.0 ? k : std::min(kijun, k); }

// One table lookup into the column's strength and stiffness fields.
void Lookup(const Document& d, const HashiraRec& col, HashiraResultRec& h, bool mado,
            double halfLen, double kijun, int row, int wallEndFlag, double& tairyoku,
            double& gousei) {
  // The lookup is skipped when the half-length is not positive or is NaN. It is also skipped at a
  // column that ends a bearing wall without an opening in that direction, so such a column gets no
  // 戸 or 窓 term there.
  if (!(halfLen > 0.0) || wallEndFlag != 0) return;
  const Houhou2Entry e =
      LookupHouhou2(d.settings.ShindanHou, mado, col.species, halfLen, kijun, row);
  // Adds to the field rather than overwriting it, relying on ClearHouhou2Fields having zeroed it.
  // Any lookup that meets a negative entry marks the column.
  tairyoku += e.tairyoku;
  gousei += e.gousei;
  if (e.minus) h.HashiraMinusFlag = 1;
}

}  // namespace

// Works in two passes over each storey of the shown plan. The wall pass sets the wall-end flags
// and gathers half-lengths and base strengths per column. The column pass turns those into table
// values. The column pass reads the flags, so it runs only once every wall of the storey has been
// seen.
void AddOpeningKabeToHashira(Document& d) {
  const int p = ShownPlan(d);
  if (p < 0) return;
  const int top = TopStoreyOf(d, p);
  for (int s = 0; s <= top; ++s) {
    const int nk = ElementCount(d.model.Kabe, p, s);
    if (nk == 0) continue;
    const int nh = ElementCount(d.model.Hashira, p, s);
    const HashiraRec* cols = d.model.Hashira.rec[p][s];
    HashiraResultRec* res = d.results.HashiraResult[p][s];
    // Marked before any writes, so the next ClearHouhou2Fields reaches every column this storey
    // may touch.
    MarkColumnsWritten(d.results, p, s, nh);

    // Walls: mark the ends of bearing walls without opening, and gather
    // the half extents and base strengths of 戸 and 窓 walls per column.
    for (int w = 0; w < nk; ++w) {
      const KabeRec& k = d.model.Kabe.rec[p][s][w];
      // Walls marked as having no strength neither block nor feed the column terms.
      if (k.noStrength != 0) continue;
      const KabePropRec& a = d.results.KabeProp[p][s][w][0];
      // At each end of a bearing wall, only the first column standing on that node is flagged. The
      // flag goes to each direction in which the wall has a length.
      if (k.opening == 0 || k.opening == 8) {
        for (int end = 0; end < 2; ++end) {
          const int x = end == 0 ? k.x1 : k.x2, y = end == 0 ? k.y1 : k.y2;
          for (int i = 0; i < nh; ++i) {
            if (!StandsAt(cols[i], x, y)) continue;
            if (a.NagasaX > 0) res[i].KabeTanFlagX = 1;
            if (a.NagasaY > 0) res[i].KabeTanFlagY = 1;
            break;
          }
        }
      } else if (k.opening == 1 || k.opening == 2) {
        const double kijun = OpeningKabeKijun(d, k);
        if (kijun <= 0) continue;
        const bool to = k.opening == 2;
        for (int i = 0; i < nh; ++i) {
          const HashiraRec& col = cols[i];
          // Columns whose section is below the first class in both directions read only zero rows,
          // so they are left out.
          if (HashiraClassX(col) == 0 && HashiraClassY(col) == 0) continue;
          if (!StandsAt(col, k.x1, k.y1) && !StandsAt(col, k.x2, k.y2)) continue;
          HashiraResultRec& h = res[i];
          double& halfX = to ? h.ToHalfLenX : h.MadoHalfLenX;
          double& halfY = to ? h.ToHalfLenY : h.MadoHalfLenY;
          // Half of the wall's extent goes to each column at its ends. Several walls meeting at
          // one column add up. Example: 戸 walls with KabeDx2 1.82 and 0.91 give 0.91 + 0.455 =
          // 1.365, which reads the 1.2 m-or-more table.
          halfX += a.KabeDx2 / 2;
          halfY += a.KabeDy2 / 2;
          // The base strength is kept per direction, only when the wall has an extent in that
          // direction. A wall running purely along X leaves the Y kijun unchanged.
          if (a.KabeDx2 != 0.0) KeepSmaller(to ? h.ToKijunX : h.MadoKijunX, kijun);
          if (a.KabeDy2 != 0.0) KeepSmaller(to ? h.ToKijunY : h.MadoKijunY, kijun);
        }
      }
    }

    // Columns: table lookups and the combination of the 戸 and 窓 values.
    const int mode = d.settings.Houhou2HashiraMode;
    for (int i = 0; i < nh; ++i) {
      const HashiraRec& col = cols[i];
      const int rowX = HashiraClassX(col), rowY = HashiraClassY(col);
      if (rowX == 0 && rowY == 0) continue;
      HashiraResultRec& h = res[i];
      // X lookups use the X class and the X wall-end flag, and Y lookups use the Y ones. The 戸 and
      // 窓 values are kept apart until CombineHouhou2 joins them.
      Lookup(d, col, h, false, h.ToHalfLenX, h.ToKijunX, rowX, h.KabeTanFlagX, h.ToTairyokuX,
             h.ToGouseiX);
      Lookup(d, col, h, false, h.ToHalfLenY, h.ToKijunY, rowY, h.KabeTanFlagY, h.ToTairyokuY,
             h.ToGouseiY);
      Lookup(d, col, h, true, h.MadoHalfLenX, h.MadoKijunX, rowX, h.KabeTanFlagX,
             h.MadoTairyokuX, h.MadoGouseiX);
      Lookup(d, col, h, true, h.MadoHalfLenY, h.MadoKijunY, rowY, h.KabeTanFlagY,
             h.MadoTairyokuY, h.MadoGouseiY);
      // Strength and stiffness are joined with the same mode. For the default mode this means each
      // is the smaller of its own pair; the two need not come from the same opening.
      h.HashiraTairyokuX = CombineHouhou2(h.ToTairyokuX, h.MadoTairyokuX, mode);
      h.HashiraTairyokuY = CombineHouhou2(h.ToTairyokuY, h.MadoTairyokuY, mode);
      h.HashiraGouseiX = CombineHouhou2(h.ToGouseiX, h.MadoGouseiX, mode);
      h.HashiraGouseiY = CombineHouhou2(h.ToGouseiY, h.MadoGouseiY, mode);
    }
  }
}

namespace {

// Column terms into the sums of one set. The deterioration factor weighs
// the column's stiffness everywhere it enters: sums, line stiffness and
// moments alike, so the centre of rigidity stays a weighted mean of the
// positions that carry stiffness.
void AddToSums(Document& d, int s, bool snow) {
  // Adds onto whatever the sums already hold, so running it twice for one storey counts the
  // columns twice.
  const int p = ShownPlan(d);
  if (p < 0 || s < 0 || s >= StoreyCount) return;
  Results& r = d.results;
  const int nh = ElementCount(d.model.Hashira, p, s);
  MarkColumnsWritten(r, p, s, nh);
  for (int i = 0; i < nh; ++i) {
    const HashiraRec& col = d.model.Hashira.rec[p][s][i];
    // Columns off the grid are skipped. Their indexes would be out of range for the coordinate and
    // line-force arrays.
    if (!HashiraOnGrid(col)) continue;
    HashiraResultRec& h = r.HashiraResult[p][s][i];
    const double f = HashiraRekka(col.deterioration);
    const double x = CoordX(d, col.x), y = CoordY(d, col.y);
    const double kx = h.HashiraGouseiX * f, ky = h.HashiraGouseiY * f;
    h.HashiraX = x;
    h.HashiraY = y;
    // Y stiffness times the x position and X stiffness times the y position: the moment sums that
    // the centre of rigidity is later divided out of.
    h.HashiraMomentY = ky * x;
    h.HashiraMomentX = kx * y;
    // The lines written, for the next run's clear.
    IndexSpan& used = r.ResultsUsed[p][s].lineForce;
    // Records both the column's X line and its Y line index in the one line-force span, for the
    // next run's clear.
    used.Add(col.x, col.x);
    used.Add(col.y, col.y);
    // Every storey case gets the same column terms. The column values do not depend on the case.
    for (int c = 0; c < StoreyCaseCount; ++c) {
      if (!snow) {
        r.TairyokuSumX[p][s][c] += h.HashiraTairyokuX * f;
        r.TairyokuSumY[p][s][c] += h.HashiraTairyokuY * f;
        r.GouseiSumX[p][s][c] += kx;
        r.GouseiSumY[p][s][c] += ky;
        // X stiffness is booked on the column's Y grid line and Y stiffness on its X line. These
        // are the lines the column lies on for each direction.
        r.LineForce[LF_StiffnessX][p][s][col.y][c] += kx;
        r.LineForce[LF_StiffnessY][p][s][col.x][c] += ky;
        r.GouseiMomentY[p][s][c] += h.HashiraMomentY;
        r.GouseiMomentX[p][s][c] += h.HashiraMomentX;
      } else {
        r.TairyokuSumSnowX[p][s][c] += h.HashiraTairyokuX * f;
        r.TairyokuSumSnowY[p][s][c] += h.HashiraTairyokuY * f;
        r.GouseiSumSnowX[p][s][c] += kx;
        r.GouseiSumSnowY[p][s][c] += ky;
        r.LineForce[LF_StiffnessSnowX][p][s][col.y][c] += kx;
        r.LineForce[LF_StiffnessSnowY][p][s][col.x][c] += ky;
        r.GouseiMomentSnowY[p][s][c] += h.HashiraMomentY;
        r.GouseiMomentSnowX[p][s][c] += h.HashiraMomentX;
      }
    }
  }
}

// Reads GoushinX/Y, or the snow pair, of case c, so the centre of rigidity for that case has to be
// computed before this runs. The per-column fields written here hold the values of the last case
// processed.
void SetOffsets(Document& d, int s, int c, bool snow) {
  const int p = ShownPlan(d);
  if (p < 0 || s < 0 || s >= StoreyCount || c < 0 || c >= StoreyCaseCount) return;
  Results& r = d.results;
  const double xs = snow ? r.GoushinSnowX[p][s][c] : r.GoushinX[p][s][c];
  const double ys = snow ? r.GoushinSnowY[p][s][c] : r.GoushinY[p][s][c];
  const int nh = ElementCount(d.model.Hashira, p, s);
  MarkColumnsWritten(r, p, s, nh);
  for (int i = 0; i < nh; ++i) {
    const HashiraRec& col = d.model.Hashira.rec[p][s][i];
    if (!HashiraOnGrid(col)) continue;
    const HashiraResultRec& h = r.HashiraResult[p][s][i];
    const double f = HashiraRekka(col.deterioration);
    const double dx = CoordX(d, col.x) - xs, dy = CoordY(d, col.y) - ys;
    // Torsion terms: Y stiffness weighted by dx² and X stiffness by dy², each taken through the
    // deterioration factor. Example: stiffness 100, factor 1, dx 2.0 gives 400.
    const double nx = h.HashiraGouseiY * f * dx * dx;
    const double ny = h.HashiraGouseiX * f * dy * dy;
    if (!snow) {
      HashiraResultRec& w = r.HashiraResult[p][s][i];
      w.HashiraDx = dx;
      w.HashiraDy = dy;
      w.HashiraNejiriX = nx;
      w.HashiraNejiriY = ny;
      // Adds to NejiriIx/Iy of case c, so each case must be started from its own cleared sum.
      r.NejiriIx[p][s][c] += nx;
      r.NejiriIy[p][s][c] += ny;
    } else {
      HashiraResultSnowRec& w = r.HashiraResultSnow[p][s][i];
      w.HashiraDx = dx;
      w.HashiraDy = dy;
      w.HashiraNejiriX = nx;
      w.HashiraNejiriY = ny;
      r.NejiriIxSnow[p][s][c] += nx;
      r.NejiriIySnow[p][s][c] += ny;
    }
  }
}

}  // namespace

// Entry points that pick the normal or the snow set. The normal and the snow calls write the same
// HashiraX/HashiraY and moment fields of the column record.
void AddHashiraToSums(Document& d, int s) { AddToSums(d, s, false); }
void AddHashiraToSumsSnow(Document& d, int s) { AddToSums(d, s, true); }
void SetHashiraOffsets(Document& d, int s, int c) { SetOffsets(d, s, c, false); }
void SetHashiraOffsetsSnow(Document& d, int s, int c) { SetOffsets(d, s, c, true); }

// Adds each on-grid column's combined strength to the four quarter bands of storey s. When snow is
// active it also adds to the matching snow bands.
void AddHashiraToYonbunkatsu(Document& d, int s) {
  const int p = ShownPlan(d);
  if (p < 0 || s < 0 || s >= StoreyCount) return;
  Results& r = d.results;
  const bool snow = SnowActive(d);
  const int nh = ElementCount(d.model.Hashira, p, s);
  for (int i = 0; i < nh; ++i) {
    const HashiraRec& col = d.model.Hashira.rec[p][s][i];
    if (!HashiraOnGrid(col)) continue;
    const HashiraResultRec& h = r.HashiraResult[p][s][i];
    // Band membership is tested against the grid-line positions of the column's lines.
    const double yc = d.model.ToorishinnY[col.y], xc = d.model.ToorishinnX[col.x];
    auto add = [&](int block, int snowBlock, double v) {
      r.YonbunTairyoku[block][p][s] += v;
      if (snow) r.YonbunTairyoku[snowBlock][p][s] += v;
    };
    // The 0.00001 tolerance lets a column exactly on a band line count inside. A column with y at
    // or below the first line enters band A, and one at or above the second line enters band B. If
    // the two lines coincide, a column on them enters both bands.
    if (r.YonbunLineY[1][p][s] + 0.00001 >= yc) add(YB_XBandA, YB_SnowXBandA, h.HashiraTairyokuX);
    if (r.YonbunLineY[2][p][s] - 0.00001 <= yc) add(YB_XBandB, YB_SnowXBandB, h.HashiraTairyokuX);
    // The same test in X for the Y strength: at or left of the first X line is band 1, and at or
    // right of the second X line is band 2.
    if (r.YonbunLineX[1][p][s] + 0.00001 >= xc) add(YB_YBand1, YB_SnowYBand1, h.HashiraTairyokuY);
    if (r.YonbunLineX[2][p][s] - 0.00001 <= xc) add(YB_YBand2, YB_SnowYBand2, h.HashiraTairyokuY);
  }
}

}  // namespace vk
