// Judgements of computed values against their limits: the calculation's
// OK/NG and classes, and the model's colour bands, judge through the same
// functions, so they live in the model, below both.
//
// Lengths and areas come from absolute grid positions in binary floating
// point, so a value that equals its limit in exact arithmetic lands a hair
// on either side of it (92.184 − 90.0 is 2.1839999999999975, and a wall of
// that length against a requirement of 2.184 fills 0.9999999999999988 of
// it). A person working by hand from the same inputs finds the value at the
// limit. Every OK/NG, colour threshold, class and step therefore compares
// through these functions: a value within a small allowance of its limit is
// at the limit. The allowance is relative to the limit (absolute for limits
// below 1, so that limits of 0 have one too) and lies far below any digit
// the program prints, so no printed number changes and only values at a
// limit are judged differently from a plain comparison.
//
// A value that is not a number is judged as a plain comparison judges it:
// every one of these functions returns false for it.
#pragma once

#include <cmath>

namespace vk {

inline constexpr double kLimitTolerance = 1e-9;

// The allowance around a limit.
inline double LimitAllowance(double limit) {
  const double a = std::fabs(limit);
  return kLimitTolerance * (a > 1.0 ? a : 1.0);
}

// value ≥ limit, a value at the limit included.
inline bool AtLeast(double value, double limit) { return value >= limit - LimitAllowance(limit); }
// value < limit, a value at the limit excluded.
inline bool Below(double value, double limit) { return value < limit - LimitAllowance(limit); }
// value ≤ limit, a value at the limit included.
inline bool AtMost(double value, double limit) { return value <= limit + LimitAllowance(limit); }
// value > limit, a value at the limit excluded.
inline bool Above(double value, double limit) { return value > limit + LimitAllowance(limit); }

// The whole number of steps in a value, truncated towards zero (WholeSteps)
// or downwards (FloorSteps), where a value at a whole number counts that
// number (56.999999999999993 is 57): the classes, colour bands and
// truncated displays that cut a value into equal steps.
inline double WholeSteps(double value) {
  return std::trunc(value + std::copysign(LimitAllowance(value), value));
}
inline double FloorSteps(double value) { return std::floor(value + LimitAllowance(value)); }

}  // namespace vk
