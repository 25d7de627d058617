// Joint and foundation reduction of a wall (接合部・基礎による低減) in both
// editions, and the frame-deterioration factor: the built-in tables and
// the formulas, as pure functions of the wall's position, classes and
// strength.
#pragma once

#include <algorithm>

#include "model/limits.h"

namespace vk {

struct SpecTables;

// Where a wall stands for the reduction.
enum class KabeIchi {
  Hiraya,         // one-storey house
  TopLikeOnBase,  // 下屋 wall on storey 0 of a house of two or three storeys
  TopLikeAbove,   // top storey above storey 0, or a 下屋 wall above storey 0
  Middle,         // storey 1 of three storeys, not 下屋
  LowerOnBase,    // storey 0 below another storey, not 下屋
};

// Position of a wall on `storey` of a house whose top storey is
// `topStorey`; `geya` is set for a 下屋 wall.
inline KabeIchi KabeIchiOf(int storey, int topStorey, bool geya) {
  if (topStorey <= 0) return KabeIchi::Hiraya;
  if (storey == 0) return geya ? KabeIchi::TopLikeOnBase : KabeIchi::LowerOnBase;
  if (storey >= topStorey || geya) return KabeIchi::TopLikeAbove;
  return KabeIchi::Middle;
}

// Piecewise-linear interpolation over increasing points: the first value
// below the first point, the last at or above the last point.
double InterpolateOverPoints(const double* points, const double* values, int n, double q);

inline constexpr int SetsuReduceTableCount = 12;
// SetsuReduceTables[table][strength point 2, 3, 5, 7 kN/m][joint class][foundation class].
extern const double SetsuReduceTables[SetsuReduceTableCount][4][4][3];
// RekkaTeigenTable[under-floor flag][frame deterioration][strength band].
extern const double RekkaTeigenTable[2][3][4];
// Rekka2025Coef[frame deterioration][strength point 2, 3, 5, 7, 10, 14 kN/m].
extern const double Rekka2025Coef[3][6];

// Table T0..T11 of the 2012 edition interpolated at Qw, joint class
// `setsu` and foundation class `kiso` (each clamped into its table).
double SetsuTableValue(int table, int setsu, int kiso, double Qw);

struct SetsuTeigenInput {
  KabeIchi ichi = KabeIchi::Hiraya;
  int setsuClass = 0;  // SetsuClass of the wall
  int kisoClass = 0;   // KisoClassKabe of the wall
  double Qw = 0;       // KijunTairyoku of the case × KaikouKeisuu
  int frameRekka = 2;  // low two bits of the deterioration word
  int ShindanHou = 1;
  int Teigen2knMode = 0;
  double SnowLoad = 0;  // 0.26 × snow depth, 0 = none
};

struct SetsuTeigenResult {
  double factor = 1.0;      // SetsuTeigen
  double factorSnow = 0.0;  // SetsuTeigenSnow (0 when not computed)
  bool snowComputed = false;
  double joint = 0.0;      // joint value J of the 2025 edition
  double jointSnow = 0.0;  // its snow twin
};

inline constexpr double SetsuSnowUnit = 0.26;  // SnowLoad per metre of snow depth

namespace setsu_detail {

inline constexpr double kPoints[4] = {2.0, 3.0, 5.0, 7.0};
// 1 / (kPoints[k + 1] - kPoints[k]). The spans are powers of two, so
// multiplying by these is exact and gives the quotient to the bit, without
// a division for every wall and case.
inline constexpr double kInverseSpans[3] = {1.0, 0.5, 0.5};
static_assert(kPoints[1] - kPoints[0] == 1.0 && kPoints[2] - kPoints[1] == 2.0 &&
              kPoints[3] - kPoints[2] == 2.0);

// Where a strength falls among the points of the 2012 tables, for a joint
// and foundation class: several tables read at one strength share it. The
// values are those of InterpolateOverPoints, computed the same way.
struct Spot {
  int setsu, kiso;
  int seg;  // -1 below the first point, 3 at or above the last (or NaN)
  double Qw;
};

inline Spot SpotOf(int setsu, int kiso, double Qw) {
  Spot at;
  at.setsu = std::clamp(setsu, 0, 3);
  at.kiso = std::clamp(kiso, 0, 2);
  at.Qw = Qw;
  at.seg = Qw < kPoints[0]   ? -1
           : Qw < kPoints[1] ? 0
           : Qw < kPoints[2] ? 1
           : Qw < kPoints[3] ? 2
                             : 3;
  return at;
}

inline double ValueAt(const Spot& at, int table) {
  const auto& t = SetsuReduceTables[table];
  if (at.seg < 0) return t[0][at.setsu][at.kiso];
  if (at.seg >= 3) return t[3][at.setsu][at.kiso];
  const int k = at.seg;
  const double a = t[k][at.setsu][at.kiso], b = t[k + 1][at.setsu][at.kiso];
  return a + (b - a) * kInverseSpans[k] * (at.Qw - kPoints[k]);
}

// Tables for 1 m, 2 m and 2.5 m of snow by position.
inline const int* SnowTables(KabeIchi ichi) {
  static constexpr int kTopLikeAbove[3] = {3, 6, 9}, kLower[3] = {4, 7, 10},
                       kTopLike[3] = {5, 8, 11};
  switch (ichi) {
    case KabeIchi::TopLikeAbove:
      return kTopLikeAbove;
    case KabeIchi::Middle:
    case KabeIchi::LowerOnBase:
      return kLower;
    case KabeIchi::Hiraya:
    case KabeIchi::TopLikeOnBase:
      break;
  }
  return kTopLike;
}

}  // namespace setsu_detail

// 2012 edition (tables). Inline: the per-wall step calls it for every
// wall and load case.
inline SetsuTeigenResult SetsuTeigen2012(const SetsuTeigenInput& in) {
  using namespace setsu_detail;
  SetsuTeigenResult r;
  // Below 1 kN/m nothing is reduced: the tables are not read.
  const bool reduced = !(in.Qw < 1);
  const Spot at = SpotOf(in.setsuClass, in.kisoClass, in.Qw);
  if (reduced) {
    const bool topLike = in.ichi == KabeIchi::Hiraya || in.ichi == KabeIchi::TopLikeOnBase ||
                         in.ichi == KabeIchi::TopLikeAbove;
    int table = 1;
    if (in.ichi == KabeIchi::Hiraya || in.ichi == KabeIchi::TopLikeOnBase) table = 2;
    if (in.ichi == KabeIchi::TopLikeAbove) table = 0;
    r.factor = ValueAt(at, table);
    if (topLike && in.Qw < 2 && (in.ShindanHou == 3 || in.Teigen2knMode == 1)) {
      const double v = ValueAt(SpotOf(in.setsuClass, in.kisoClass, kPoints[0]), table);
      r.factor = v + (1 - v) * (2 - in.Qw);
    }
  } else {
    r.factor = 1.0;
  }

  if (in.SnowLoad != 0) {
    if (reduced) {
      const int* tables = SnowTables(in.ichi);
      // Only the tables the snow depth interpolates between are read.
      const double d = in.SnowLoad / SetsuSnowUnit;
      double v;
      if (d == 1) {
        v = ValueAt(at, tables[0]);
      } else if (d < 2) {
        const double s1 = ValueAt(at, tables[0]), s2 = ValueAt(at, tables[1]);
        v = s1 + (s2 - s1) * (d - 1);
      } else if (d == 2) {
        v = ValueAt(at, tables[1]);
      } else if (d < 2.5) {
        const double s2 = ValueAt(at, tables[1]), s3 = ValueAt(at, tables[2]);
        v = s2 + (s3 - s2) * (d - 2) * 2;
      } else {
        v = ValueAt(at, tables[2]);
      }
      r.factorSnow = v;
    } else {
      r.factorSnow = 1.0;
    }
    r.snowComputed = true;
  }
  return r;
}
// 2025 edition (formulas); reads Ta of the joint-hardware rows.
SetsuTeigenResult SetsuTeigen2025(const SpecTables& t, const SetsuTeigenInput& in);

// Joint capacity Ta of a joint class in the 2025 edition, before the
// foundation limit: 0 → 10, 1 → 5, 2 → 2.5, 3 → 0, 4 and up → Ta of
// SetsuTable row (class − 1) (0 outside the table).
double SetsuClassTa(const SpecTables& t, int setsuClass);

// Frame-deterioration factor RekkaTeigen. (These small functions are
// inline: the per-wall step calls them for every wall and load case.)
inline double RekkaTeigenOf(int Kaiteiban, int ShindanHou, int uekaiYuka, int frameRekka,
                            int tairyokuBand, double Qw) {
  if (Kaiteiban != 0 || Below(Qw, 1) || ShindanHou == 2 || ShindanHou == 3) return 1.0;
  return RekkaTeigenTable[uekaiYuka != 0 ? 1 : 0][std::clamp(frameRekka, 0, 2)]
                         [std::clamp(tairyokuBand, 0, 3)];
}

// Strength bands of Qw.
inline int TairyokuBandOf(double Qw) {
  if (Below(Qw, 2.5)) return 0;
  if (Below(Qw, 4)) return 1;
  if (Below(Qw, 6)) return 2;
  return 3;
}
inline int TairyokuBandReportOf(double Qw, int Kaiteiban) {
  if (Qw < 2) return 0;
  if (Qw < 3) return 1;
  if (Qw < 5) return 2;
  if (Qw < 7) return 3;
  if (Kaiteiban == 0 || Qw < 10) return 4;
  if (Qw < 14) return 5;
  return 6;
}

}  // namespace vk
