// Column-joint classes: the class of column-end joint (い) .. (ぬ) that a
// column's pull-out demand needs, with (ぬ+) up to 40 kN (N value 7.5) and
// (×) beyond. Classes are never stored: the sheet's column painter, the
// plan figure, the pull-out elevations and the pull-out tables class the
// column results each time they draw, through these functions.
#pragma once

#include "model/document.h"

namespace vk {

inline constexpr int kJointClassCount = 12;  // 0 (い) .. 10 (ぬ+), 11 (×)
inline constexpr int kJointClassFail = 11;

extern const char16_t* const JointClassSymbols[kJointClassCount];
extern const char16_t* const JointClassNames[kJointClassCount];
// Upper steps of the classes 0..10: N values, forces Ta of the default
// hardware rows (kN), and the tables' converted forces (N steps x 5.292).
extern const double JointClassNSteps[11];
extern const double JointClassForceSteps[11];
extern const double JointClassConvertedSteps[10];

// The number of force steps strictly below `kn`: 0 for 0 or less (and for
// NaN), 11 (×) above 40 kN.
int JointClassOfForce(double kn);
// The number of N steps strictly below `n`, or at or below it when
// `stepCountsAbove` is set.
int JointClassOfN(double n, bool stepCountsAbove);
// The pull-out tables' classes 0..10: converted steps strictly below a
// force; the first ten N steps at or below an N value.
int JointClassConvertedOf(double kn);
int JointClassNTableOf(double n);

// The classed values of one column of the plan shown.
struct ColumnJointValues {
  double T = 0;   // pull-out force by the converted N-value method, kN
  double N = 0;   // N value
  double D = 0;   // 2025 column-end joint demand, kN
  double Ta = 0;  // allowable capacity of the column's hardware, kN
};
// Column h of storey s of plan `plan`, the snow set when `snow`. A
// hardware row outside the table gives Ta 0.
ColumnJointValues ColumnJointValuesOf(const Document& d, int plan, int s, int h, bool snow);
// Whether the plan figure and the elevations take the snow set.
bool JointClassesUseSnow(const Document& d);

// The plan figure and the sheet's columns: the colour class; the required
// class its symbol shows (-1: none is defined, as under 許容応力度計算
// with the N values shown); the symbol class, which is printed only in
// the column and wall modes (-1: no symbol); whether the hardware's
// symbol prints in red (the required class is above the hardware's).
int FigureColourClass(const Document& d, const ColumnJointValues& v);
int FigureRequiredClass(const Document& d, const ColumnJointValues& v);
int FigureSymbolClass(const Document& d, const ColumnJointValues& v);
bool HardwareClassShort(const Document& d, const ColumnJointValues& v);

// The elevations: the required class on a line along X or along Y.
int ElevationRequiredClass(const Document& d, const ColumnJointValues& v, bool alongY);
// Entry of RatioColorScale an elevation column is drawn with.
int ElevationPenIndex(int jointClass);

// The pull-out tables: the class name of a column's row for the chosen
// method (nullptr under 許容応力度計算, which lists no columns).
const char16_t* TableJointClassName(const Document& d, const ColumnJointValues& v);

}  // namespace vk
