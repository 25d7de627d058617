/*
 * Holds the 2012 reduction tables and deterioration tables that the header's inline functions
 * read, plus the 2025 formula path. SetsuTableValue finds where Qw falls among the 2012 strength
 * points with SpotOf, then reads one table with ValueAt. SetsuTeigen2025 takes the joint capacity
 * Ta from the joint class and scales it by a deterioration coefficient interpolated over Qw. It
 * then forms joint values from Qw and the snow depth, and picks a formula by wall position and
 * foundation class.
 */
#include "calc/kabe_teigen.h"

#include <algorithm>

#include "model/spec_tables.h"

namespace vk {

namespace {

// Strength points in kN/m. They index the six columns of Rekka2025Coef.
constexpr double kRekka2025Points[6] = {2.0, 3.0, 5.0, 7.0, 10.0, 14.0};
constexpr double kSnowUnit = SetsuSnowUnit;

int ClampInt(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

// clang-format off
#define S3(v) {v, v, v}
// Indexed [table][strength point][joint class][foundation class]. S3 repeats one value for all
// three foundation classes.
const double SetsuReduceTables[SetsuReduceTableCount][4][4][3] = {
  // T0: top-like above storey 0
  {{S3(1), S3(1), S3(0.7), S3(0.7)},
   {S3(1), S3(0.8), S3(0.6), S3(0.35)},
   {S3(1), S3(0.65), S3(0.45), S3(0.25)},
   {S3(1), S3(0.5), S3(0.35), S3(0.2)}},
  // T1: lower
  {{S3(1), S3(1), S3(1), S3(1)},
   {{1, 0.9, 0.8}, {1, 0.9, 0.8}, S3(0.8), S3(0.8)},
   {{1, 0.85, 0.7}, {0.9, 0.8, 0.7}, S3(0.7), S3(0.7)},
   {{1, 0.8, 0.6}, {0.8, 0.7, 0.6}, S3(0.6), S3(0.6)}},
  // T2: one storey, or top-like on storey 0
  {{{1, 0.85, 0.7}, {1, 0.85, 0.7}, S3(0.7), S3(0.7)},
   {{1, 0.85, 0.7}, {0.9, 0.75, 0.7}, S3(0.6), S3(0.6)},
   {{1, 0.8, 0.7}, {0.85, 0.7, 0.65}, S3(0.5), S3(0.5)},
   {{1, 0.8, 0.7}, {0.8, 0.7, 0.6}, S3(0.3), S3(0.3)}},
  // T3: snow 1 m, top-like above storey 0
  {{S3(1), S3(1), S3(1), S3(1)},
   {S3(1), S3(0.9), S3(0.75), S3(0.75)},
   {S3(1), S3(0.85), S3(0.65), S3(0.6)},
   {S3(1), S3(0.75), S3(0.55), S3(0.5)}},
  // T4: snow 1 m, lower
  {{S3(1), S3(1), S3(1), S3(1)},
   {S3(1), S3(1), S3(1), S3(1)},
   {{1, 0.9, 0.85}, {0.95, 0.9, 0.85}, S3(0.85), S3(0.85)},
   {{1, 0.85, 0.75}, {0.95, 0.85, 0.75}, S3(0.75), S3(0.75)}},
  // T5: snow 1 m, one storey or top-like on storey 0
  {{S3(1), S3(1), S3(1), S3(1)},
   {{1, 0.85, 0.75}, {0.9, 0.8, 0.75}, S3(0.75), S3(0.75)},
   {{1, 0.8, 0.7}, {0.85, 0.7, 0.65}, S3(0.65), S3(0.65)},
   {{1, 0.8, 0.7}, {0.8, 0.7, 0.6}, S3(0.35), S3(0.35)}},
  // T6: snow 2 m, top-like above storey 0
  {{S3(1), S3(1), S3(1), S3(1)},
   {S3(1), S3(0.95), S3(0.85), S3(0.85)},
   {S3(1), S3(0.85), S3(0.75), S3(0.75)},
   {S3(1), S3(0.8), S3(0.7), S3(0.7)}},
  // T7: snow 2 m, lower
  {{S3(1), S3(1), S3(1), S3(1)},
   {S3(1), S3(1), S3(1), S3(1)},
   {{1, 0.95, 0.95}, S3(0.95), S3(0.95), S3(0.95)},
   {{1, 0.95, 0.9}, {1, 0.95, 0.9}, S3(0.9), S3(0.9)}},
  // T8: snow 2 m, one storey or top-like on storey 0
  {{S3(1), S3(1), S3(1), S3(1)},
   {{1, 0.9, 0.85}, {0.95, 0.9, 0.85}, S3(0.85), S3(0.85)},
   {{1, 0.85, 0.75}, {0.85, 0.8, 0.75}, {0.8, 0.8, 0.75}, {0.8, 0.8, 0.75}},
   {{1, 0.85, 0.75}, {0.8, 0.75, 0.7}, S3(0.5), S3(0.5)}},
  // T9: snow 2.5 m, top-like above storey 0 (0.55 at 7.0, 接合部Ⅱ, 基礎Ⅰ as published)
  {{S3(1), S3(1), S3(1), S3(1)},
   {S3(1), S3(0.95), S3(0.9), S3(0.9)},
   {S3(1), S3(0.9), S3(0.8), S3(0.8)},
   {S3(1), {0.55, 0.85, 0.85}, S3(0.75), S3(0.75)}},
  // T10: snow 2.5 m, lower
  {{S3(1), S3(1), S3(1), S3(1)},
   {S3(1), S3(1), S3(1), S3(1)},
   {{1, 0.95, 0.95}, {1, 0.95, 0.95}, S3(0.95), S3(0.95)},
   {{1, 0.95, 0.9}, {1, 0.95, 0.9}, S3(0.9), S3(0.9)}},
  // T11: snow 2.5 m, one storey or top-like on storey 0
  {{S3(1), S3(1), S3(1), S3(1)},
   {S3(1), S3(1), S3(1), S3(1)},
   {{1, 0.95, 0.95}, {1, 0.95, 0.95}, S3(0.9), S3(0.9)},
   {{1, 0.9, 0.8}, {1, 0.75, 0.7}, S3(0.6), S3(0.6)}},
};
#undef S3

// Read only by RekkaTeigenOf in the header.
const double RekkaTeigenTable[2][3][4] = {
  {{0.7, 0.35, 0.25, 0.2}, {0.85, 0.7, 0.6, 0.6}, {1.0, 1.0, 1.0, 1.0}},
  {{1.0, 0.8, 0.7, 0.6}, {1.0, 0.9, 0.8, 0.8}, {1.0, 1.0, 1.0, 1.0}},
};

const double Rekka2025Coef[3][6] = {
  {0.69, 0.65, 0.58, 0.5, 0.36, 0.15},
  {0.94, 0.9, 0.83, 0.75, 0.61, 0.4},
  {1.0, 1.0, 1.0, 1.0, 1.0, 1.0},
};
// clang-format on

double InterpolateOverPoints(const double* points, const double* values, int n, double q) {
  // An empty point list gives 0 rather than reading out of range.
  if (n <= 0) return 0.0;
  if (q < points[0]) return values[0];
  // Example with the points 2, 3, 5, 7, 10, 14 and row 0 of Rekka2025Coef at q = 6: the loop stops
  // at k = 2, since 6 < 7, giving 0.58 + (0.5 − 0.58) / 2 × 1 = 0.54.
  for (int k = 0; k + 1 < n; ++k) {
    if (q < points[k + 1]) {
      const double span = points[k + 1] - points[k];
      // Two equal points would divide by zero; the later value is taken instead.
      if (span == 0) return values[k + 1];
      return values[k] + (values[k + 1] - values[k]) / span * (q - points[k]);
    }
  }
  return values[n - 1];
}

double SetsuTableValue(int table, int setsu, int kiso, double Qw) {
  // SpotOf clamps the joint and foundation classes, and the table index is clamped here, so every
  // read stays inside SetsuReduceTables.
  return setsu_detail::ValueAt(setsu_detail::SpotOf(setsu, kiso, Qw),
                               ClampInt(table, 0, SetsuReduceTableCount - 1));
}

double SetsuClassTa(const SpecTables& t, int setsuClass) {
  switch (setsuClass) {
    case 0:
      return 10.0;
    case 1:
      return 5.0;
    case 2:
      return 2.5;
    case 3:
      return 0.0;
    default: {
      // Classes 4 and up map to SetsuTable row class − 1. Negative classes fall here too and give
      // 0 through the range check.
      const int row = setsuClass - 1;
      if (row < 0 || row >= SetsuRows) return 0.0;
      return t.SetsuTable[row].Ta;
    }
  }
}

SetsuTeigenResult SetsuTeigen2025(const SpecTables& t, const SetsuTeigenInput& in) {
  SetsuTeigenResult r;
  double Ta = SetsuClassTa(t, in.setsuClass);
  // Foundation class 2 caps the joint capacity at 5.
  if (in.kisoClass == 2 && Ta > 5.0) Ta = 5.0;
  const int rekka = ClampInt(in.frameRekka, 0, 2);
  const double f =
      in.Qw < 1 ? 1.0 : InterpolateOverPoints(kRekka2025Points, Rekka2025Coef[rekka], 6, in.Qw);
  const double P = Ta * f;

  const double Qw = in.Qw;
  // Example at Qw = 5: A = 6.5 and B = 5.75.
  const double A = 0.3 * Qw + 5;
  const double B = 0.35 * Qw + 4;
  // d is the snow depth in metres. With SnowLoad = 0.26 and Qw = 5, d = 1 and As = 6.5 − 2.8 =
  // 3.7. The floor at 0 keeps deep snow from making the joint values negative. When Qw = 0, As and
  // Bs stay 0.
  const double d = in.SnowLoad / kSnowUnit;
  double As = 0.0, Bs = 0.0;
  if (Qw != 0) {
    As = std::max(0.0, A - 14 * d / Qw);
    Bs = std::max(0.0, B - 14 * d / Qw);
  }
  auto F1 = [P](double a) { return 1 + 0.01 * (P * P - a * a); };
  auto F2 = [P](double a) { return 1 + 0.07 * (P - 1.5 * a); };
  auto F3 = [P](double b) { return 1 + 0.01 * (P * P - (1.1 * b) * (1.1 * b)); };

  // Foundation class 0 uses F1 alone, class 2 uses the alternative formula, and any other class
  // averages the two.
  switch (in.ichi) {
    case KabeIchi::TopLikeAbove:
      r.factor = F1(A), r.factorSnow = F1(As), r.joint = A, r.jointSnow = As;
      break;
    case KabeIchi::Middle:
      r.factor = F1(A), r.factorSnow = F1(Bs), r.joint = B, r.jointSnow = Bs;
      break;
    case KabeIchi::LowerOnBase:
      if (in.kisoClass == 0)
        r.factor = F1(B), r.factorSnow = F1(Bs);
      else if (in.kisoClass == 2)
        r.factor = F3(B), r.factorSnow = F3(Bs);
      else
        r.factor = (F1(B) + F3(B)) / 2, r.factorSnow = (F1(Bs) + F3(Bs)) / 2;
      r.joint = B, r.jointSnow = Bs;
      break;
    case KabeIchi::Hiraya:
    case KabeIchi::TopLikeOnBase:
      if (in.kisoClass == 0)
        r.factor = F1(A), r.factorSnow = F1(As);
      else if (in.kisoClass == 2)
        r.factor = F2(A), r.factorSnow = F2(As);
      else
        r.factor = (F1(A) + F2(A)) / 2, r.factorSnow = (F1(As) + F2(As)) / 2;
      r.joint = A, r.jointSnow = As;
      break;
  }
  // Example of the cap: Ta = 10 and f = 1 give P = 10, so F1(6.5) = 1 + 0.01 × (100 − 42.25) =
  // 1.5775, which is limited to 1.
  if (r.factor > 1.0) r.factor = 1.0;
  if (r.factorSnow > 1.0) r.factorSnow = 1.0;
  // Set on every call, even when SnowLoad is 0, in which case factorSnow comes from As or Bs equal
  // to A or B.
  r.snowComputed = true;
  return r;
}

}  // namespace vk
