// The smaller and the larger of two doubles, shared by the calculation
// steps and the report pages.
#pragma once

namespace vk {

inline double MinDouble(double a, double b) { return a < b ? a : b; }
inline double MaxDouble(double a, double b) { return b < a ? a : b; }

}  // namespace vk
