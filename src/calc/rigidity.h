// Storey half of the rigidity step: storey sums of the per-wall values,
// centre of rigidity, eccentricity, four-division side sums, line demands,
// stiffness-ratio factor, and the column terms of the traditional method
// (方法２). Everything works on the plan shown (view.PlanMode) and reads the
// per-wall values that CalcKabeProps left in KabeProp / KabePropSnow, so
// each piece can also be run on hand-made per-wall values.
#pragma once

#include "model/document.h"

namespace vk {

// LineForce blocks.
enum LineForceBlock : int {
  LF_DemandX = 0,       // demand on the X walls of each Y grid line, kN
  LF_DemandY = 1,       // demand on the Y walls of each X grid line, kN
  LF_DemandSnowX = 2,
  LF_DemandSnowY = 3,
  LF_StiffnessX = 4,    // Σ Kx of the walls (and columns) on each Y grid line
  LF_StiffnessY = 5,    // Σ Ky on each X grid line
  LF_StiffnessSnowX = 6,
  LF_StiffnessSnowY = 7,
};

// YonbunTairyoku blocks: X strength of the side bands a and b, Y strength
// of the side bands 1 and 2, then the same four for the snow set.
enum YonbunBlock : int {
  YB_XBandA = 0, YB_XBandB = 1, YB_YBand1 = 2, YB_YBand2 = 3,
  YB_SnowXBandA = 4, YB_SnowXBandB = 5, YB_SnowYBand1 = 6, YB_SnowYBand2 = 7,
};

// HenshinOptions bits.
inline constexpr int HenshinOptInfinite = 1;   // Re of a direction without stiffness: 99.99
inline constexpr int HenshinOptTorsion = 4;    // Ce from the torsion factor α
inline constexpr int HenshinOptLimitMask = 48;  // 0 both limits, 16 lower, 32 upper, 48 none

// Eccentricity ratio of a direction without a usable elastic radius.
inline constexpr double HenshinRitsuInfinite = 99.99;

// Everything after the per-wall values, in order: the method-2 column
// preparation, the clearing, the storey loop (column sums, wall sums,
// centre of rigidity, eccentricity, line demands, side sums) and the
// stiffness ratio.
void CalcStoreyRigidity(Document& d);

// --- Pieces, callable on their own --------------------------------------

// Clears every result written below for the plan shown (all storeys).
void ClearRigidityResults(Document& d);

// Storey s: wall sums, centres, eccentricity, torsion, line demands of
// every storey case (and the snow set when SnowLoad ≠ 0), then the side
// sums. Column terms are added when Kouhou = 1. Expects cleared sums.
void CalcStoreySums(Document& d, int s);

// Eccentricity factor Ce = 0.5 + 10/3 × Re under the limit choice
// (HenshinOptions & 48).
double CeFactor(double henshinRitsu, int limitChoice);

// Demands of storey s, storey case c, from the sums already in place.
void CalcLineForce(Document& d, int s, int c);
void CalcLineForceSnow(Document& d, int s, int c);

// rs, mean rs, Rs and G of every storey and variant, normal and snow.
void CalcGouseiRitsu(Document& d);

// Stiffness-ratio factor G of a stiffness ratio Rs.
double FsFactor(double gouseiRitsu);

// --- Column terms of the traditional method ------------------------------

// Deterioration factor of a column by its deterioration field.
inline constexpr double HashiraRekkaFactor[3] = {0.0, 0.5, 1.0};
double HashiraRekka(int deterioration);

// Strength column of the method-2 tables for a base strength K.
int Houhou2Column(double kijun);

struct Houhou2Entry {
  double tairyoku = 0.0;
  double gousei = 0.0;
  bool minus = false;  // the strength entry read was negative
};
// One lookup: method (ShindanHou), mado (窓 rather than 戸), species,
// half-length sum (m), base strength K (kN/m), section-class row 0..5.
// Methods other than 1 and 2 and out-of-range rows give zeros.
Houhou2Entry LookupHouhou2(int shindanHou, bool mado, int species, double halfLen,
                           double kijun, int row);

// Combination of a 戸 value and a 窓 value by Houhou2HashiraMode.
double CombineHouhou2(double to, double mado, int mode);

// Section classes of a column as used by the tables (0..5, 0 also for
// values out of range).
int HashiraClassX(const HashiraRec& h);
int HashiraClassY(const HashiraRec& h);

// Clears the method-2 fields of every column of the plan shown.
void ClearHouhou2Fields(Document& d);
void AddOpeningKabeToHashira(Document& d);
void AddHashiraToSums(Document& d, int s);
void AddHashiraToSumsSnow(Document& d, int s);
void SetHashiraOffsets(Document& d, int s, int c);
void SetHashiraOffsetsSnow(Document& d, int s, int c);
void AddHashiraToYonbunkatsu(Document& d, int s);

}  // namespace vk
