// Values as a house drawn on a regular module gives them, for the tests of
// judgements at their limits. Grid positions are absolute (90.0 + k × 0.91
// m), so a run of walls or floor is the difference of two positions, which
// binary floating point rounds: one module is 0.9099999999999966 m, three
// are 2.730000000000004 m. A quantity proportional to such a run that is by
// hand exactly `limit` therefore comes out a hair below the limit over one
// module and a hair above it over three.
#pragma once

namespace vk::test {

inline constexpr double kModule = 0.91;
inline constexpr double kModuleOrigin = 90.0;

// The length of a run of `modules` grid modules starting at the origin,
// as the difference of the two absolute grid positions.
inline double ModuleRun(int modules) {
  volatile double from = kModuleOrigin;  // kept apart as two stored positions
  volatile double to = kModuleOrigin + modules * kModule;
  return to - from;
}

// `limit` × the run of `modules` modules (lengthened by `extraMetres`)
// over its length by hand: by hand `limit` itself (plus the share of the
// extra length).
inline double OnModule(double limit, int modules, double extraMetres = 0.0) {
  return limit * (ModuleRun(modules) + extraMetres) / (modules * kModule);
}

// A value that is `limit` by hand, computed a hair below it or a hair above.
inline double HairBelow(double limit) { return OnModule(limit, 1); }
inline double HairAbove(double limit) { return OnModule(limit, 3); }
// A value one millimetre of the run past the limit (0.11 %), above or below.
inline double MillimetreAbove(double limit) { return OnModule(limit, 1, 0.001); }
inline double MillimetreBelow(double limit) { return OnModule(limit, 1, -0.001); }

}  // namespace vk::test
