// The evaluation of a calculated plan: reduction factors, superstructure
// scores, wall-quantity ratios and the four-division check, floor-diaphragm
// checks, ratios over the storey below and the result panel. The chain runs
// CalcTeigenKeisuu and EvaluateResults (calc/chain.h); the pieces are
// declared here so that tests and tools can call them one by one.
#pragma once

#include "model/document.h"

namespace vk {

// ---- Reduction factors ----------------------------------------------------

// 床倍率 of a floor-board code (spec row + 32 x horizontal-brace
// row); rows outside the tables count 0.
double FloorSpecFactor(const SpecTables& t, int code);

// Reduction factor E from an eccentricity ratio and the storey's mean
// 床倍率.
double HaichiFactorByEccentricity(double re, double meanBairitsu);

// Reduction factor E of the four-division method from the two side ratios
// of one direction and the floor class (0 Ⅰ, 1 Ⅱ, 2 Ⅲ).
double HaichiFactorByQuarters(double ratioA, double ratioB, int floorClass);

// Floor class 0 (Ⅰ), 1 (Ⅱ) or 2 (Ⅲ) from the mean 床倍率, the void flag and
// the floor settings.
int FloorClassOf(const Settings& s, double meanBairitsu, bool voidFlag);

// ---- Scores ---------------------------------------------------------------

// Colour rank of a score: 3 below 0.7, 2 below 1.0, 1 below 1.5, else 0.
int HyoutenColorRank(double score);
// Colour rank of an eccentricity ratio: 2 above 0.3, 1 above 0.15, else 0.
int HenshinColorRank(double ratio);
// A score truncated downwards to hundredths, as the panel shows it.
double HyoutenDisplayValue(double score);

// Deterioration factor dK for the plan shown.
double HyoutenRekkaFactor(const Document& d);
// P, the storey scores and the overall scores of the plan shown.
void CalcHyouten(Document& d);

// Display values of the storey scores of the plan shown ([storey][0 X,
// 1 Y]), ordinary and snow; records the governing variants of the storeys
// and of the whole building.
struct HyoutenDisplay {
  double value[StoreyCount][2];
  double snow[StoreyCount][2];
};
HyoutenDisplay SelectGoverningVariants(Document& d);

// ---- Wall quantity --------------------------------------------------------

// Fill ratios, side fill ratios and 壁率比 of all three plans.
void CalcJusoku(Document& d);
// Whether storey s of plan p fails the four-division check.
bool YonbunFails(const Document& d, int p, int s);

// ---- Floor checks ---------------------------------------------------------

// Retrofit note on line demands, floor shears, moments and chord forces of
// the plan shown, and its storey verdicts (YukaVerdict).
void CalcYukaCheck(Document& d);

// ---- Ratios over the storey below -----------------------------------------

void CalcChokkaRitsu(Document& d);

// ---- Result panel ---------------------------------------------------------

// Writes every control of the panel but Lnflag from the results of the plan
// shown.
void BuildResultPanel(Document& d);

}  // namespace vk
