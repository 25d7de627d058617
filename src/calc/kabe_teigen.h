// Joint and foundation reduction of a wall (接合部・基礎による低減) in both
// editions, and the frame-deterioration factor: the built-in tables and
// the formulas, as pure functions of the wall's position, classes and
// strength.
#pragma once

#include <algorithm>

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

// 2012 edition (tables).
SetsuTeigenResult SetsuTeigen2012(const SetsuTeigenInput& in);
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
  if (Kaiteiban != 0 || Qw < 1 || ShindanHou == 2 || ShindanHou == 3) return 1.0;
  return RekkaTeigenTable[uekaiYuka != 0 ? 1 : 0][std::clamp(frameRekka, 0, 2)]
                         [std::clamp(tairyokuBand, 0, 3)];
}

// Strength bands of Qw.
inline int TairyokuBandOf(double Qw) {
  if (Qw < 2.5) return 0;
  if (Qw < 4) return 1;
  if (Qw < 6) return 2;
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
