/*
 * Joint classes are found by counting how many steps of a fixed table lie below a value, so a
 * class is an index into the symbol and name arrays. ColumnJointValuesOf gathers one column's T,
 * N, D and Ta from the results and the hardware table. The figure, elevation and table functions
 * then choose from HikinukiMethod, Kaiteiban and the view flags which of those values, and which
 * step table, applies. Nothing is cached, so each call reflects the current settings and results.
 */
#include "calc/joint_class.h"

#include "calc/minmax.h"
#include "model/limits.h"

namespace vk {

const char16_t* const JointClassSymbols[kJointClassCount] = {
    u"(い)", u"(ろ)", u"(は)", u"(に)", u"(ほ)", u"(へ)",
    u"(と)", u"(ち)", u"(り)", u"(ぬ)", u"(ぬ+)", u"(\u00D7)"};

const char16_t* const JointClassNames[kJointClassCount] = {
    u"(い)カスガイ",        u"(ろ)ＣＰＬ",          u"(は)ＶＰ",
    u"(に)羽子板(釘なし)",  u"(ほ)羽子板(釘あり)",  u"(へ)Ｓ－ＨＤ１０",
    u"(と)Ｓ－ＨＤ１５",    u"(ち)Ｓ－ＨＤ２０",    u"(り)Ｓ－ＨＤ２５",
    u"(ぬ)Ｓ－ＨＤ１５×２", u"(ぬ+)Ｓ－ＨＤ２０×２", u"不可"};

const double JointClassNSteps[11] = {0.000001, 0.650001, 1.000001, 1.400001, 1.600001, 1.800001,
                                     2.800001, 3.700001, 4.700001, 5.600001, 7.500001};
const double JointClassForceSteps[11] = {0, 3.4, 5.1, 7.5, 8.5, 10, 15, 20, 25, 30, 40};
const double JointClassConvertedSteps[10] = {0,     3.44,  5.29,  7.41,  8.47,
                                             9.53, 14.82, 19.58, 24.87, 29.64};

namespace {

// How many of the steps lie strictly below v (or at or below it); a value
// at a step is at it. A NaN compares false with every step and so counts
// none.
template <int N>
int StepsBelow(const double (&steps)[N], double v, bool orEqual) {
  int k = 0;
  for (double s : steps)
    if (orEqual ? AtLeast(v, s) : Above(v, s)) ++k;
  return k;
}

}  // namespace

int JointClassOfForce(double kn) { return StepsBelow(JointClassForceSteps, kn, false); }

int JointClassOfN(double n, bool stepCountsAbove) {
  return StepsBelow(JointClassNSteps, n, stepCountsAbove);
}

// With ten steps the result is at most 10, so a converted force never maps to (×).
int JointClassConvertedOf(double kn) { return StepsBelow(JointClassConvertedSteps, kn, false); }

// Only the first ten N steps count, so the class tops out at 10 and never reaches (×); an N value
// of 8 gives 10.
int JointClassNTableOf(double n) {
  int k = 0;
  for (int i = 0; i < 10; ++i)
    if (AtLeast(n, JointClassNSteps[i])) ++k;
  return k;
}

ColumnJointValues ColumnJointValuesOf(const Document& d, int plan, int s, int h, bool snow) {
  ColumnJointValues v;
  // Out-of-range indices give all zeroes. Each value is the larger of its X and Y results.
  if (plan < 0 || plan > 2 || s < 0 || s > 2 || h < 0 || h >= HashiraMax) return v;
  if (snow) {
    const auto& r = d.results.HashiraResultSnow[plan][s][h];
    v.T = MaxDouble(r.ToX, r.ToY);
    v.N = MaxDouble(r.NchiX, r.NchiY);
    v.D = MaxDouble(r.SetsuKabeX, r.SetsuKabeY);
  } else {
    const auto& r = d.results.HashiraResult[plan][s][h];
    v.T = MaxDouble(r.ToX, r.ToY);
    v.N = MaxDouble(r.NchiX, r.NchiY);
    v.D = MaxDouble(r.SetsuKabeX, r.SetsuKabeY);
  }
  const int row = d.model.Hashira.rec[plan][s][h].setsu;
  if (row >= 0 && row < SetsuRows) v.Ta = d.tables.SetsuTable[row].Ta;
  return v;
}

bool JointClassesUseSnow(const Document& d) {
  return d.settings.SnowLoad != 0 && d.view.SnowCase == 1;
}

int FigureColourClass(const Document& d, const ColumnJointValues& v) {
  // The N branch counts only steps strictly below the value. With the N values hidden under
  // Kaiteiban 1, the D demand replaces whichever class was found.
  int k = d.settings.HikinukiMethod == 1 ? JointClassOfForce(v.T) : JointClassOfN(v.N, false);
  if (d.view.ShowHashiraN == 0 && d.settings.Kaiteiban == 1) k = JointClassOfForce(v.D);
  return k;
}

int FigureRequiredClass(const Document& d, const ColumnJointValues& v) {
  if (d.view.ShowHashiraN == 1) {
    if (d.settings.HikinukiMethod == 1) return JointClassOfForce(v.T);
    // Unlike the colour class, this counts a step the N value equals, so an N value exactly at a
    // step gets a required class one above its colour class.
    if (d.settings.HikinukiMethod == 0) return JointClassOfN(v.N, true);
    return -1;  // 許容応力度計算 defines no required class
  }
  if (d.settings.Kaiteiban == 1) return JointClassOfForce(v.D);
  return -1;
}

int FigureSymbolClass(const Document& d, const ColumnJointValues& v) {
  if (d.view.InputMode != 1 && d.view.InputMode != 2) return -1;
  return FigureRequiredClass(d, v);
}

bool HardwareClassShort(const Document& d, const ColumnJointValues& v) {
  const int required = FigureRequiredClass(d, v);
  // T 12 kN needs class 6, while hardware with Ta 10 kN reaches only 5 because 10 is not above the
  // step 10, so that column is short.
  return required >= 0 && required > JointClassOfForce(v.Ta);
}

int ElevationRequiredClass(const Document& d, const ColumnJointValues& v, bool alongY) {
  int k = 0;
  if (d.settings.HikinukiMethod == 1) k = JointClassOfForce(v.T);
  else if (d.settings.HikinukiMethod == 0) k = JointClassOfN(v.N, false);
  if (alongY && d.view.ShowHashiraN == 0 && d.settings.Kaiteiban == 1) k = JointClassOfForce(v.D);
  return k;
}

int ElevationPenIndex(int jointClass) {
  // Class (ぬ+) shares pen 9 with (ぬ), and (×) or any higher class takes 10.
  if (jointClass <= 0) return 1;
  if (jointClass <= 9) return jointClass;
  if (jointClass == 10) return 9;
  return 10;
}

const char16_t* TableJointClassName(const Document& d, const ColumnJointValues& v) {
  // The names are indexed by table class 0..10, so 不可 is never returned here.
  if (d.settings.HikinukiMethod == 1) return JointClassNames[JointClassConvertedOf(v.T)];
  if (d.settings.HikinukiMethod == 0) return JointClassNames[JointClassNTableOf(v.N)];
  return nullptr;
}

}  // namespace vk
