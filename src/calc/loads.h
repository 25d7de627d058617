// The load step of the chain (CalcHitsuyouTairyoku): roof and floor areas,
// weights and the centre of gravity, the four-division geometry, and the
// required strength and wall quantity; with the constant tables these
// steps and the required-strength report read.
#pragma once

#include "calc/minmax.h"

#include "model/document.h"
#include "model/settings.h"
#include "platform/ui.h"

namespace vk {


// Factors per roof/floor kind code (entries 20..31 are 0):
//   0 SanteiAreaFactor (methods 0-2), 1 SanteiAreaFactor3 (method 3),
//   2 KaberyouAreaFactor, 3 and 4 JushinWeightRatio (JushinMode 1 and 2).
// These are the stored rows; the element pass applies rows 0..2 only to
// the kinds that count (see the load step).
inline constexpr int YukaKindFactorCount = 32;
inline constexpr double YukaKindFactors[5][YukaKindFactorCount] = {
    {1, 1, 0.4, 1, 1, 0.67, 0, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 0.4, 0.4, 0.4},
    {1, 1, 0.4, 1, 1, 0, 0, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1},
    {1, 0, 0, 1, 1, 0.67, 0, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 0.4, 0.4, 0.4},
    {2.15, 1, 0.86, 1.43, 2, 1.44, 0, 1, 3.23, 3.23, 1.43, 2, 3.23, 3.23, 2.6, 2.85, 2.85, 1.04,
     1.14, 1.14},
    {2.15, 1, 0.86, 1.43, 2, 1.44, 0, 1, 3.23, 3.23, 1.43, 2, 3.23, 3.23, 2.6, 2.85, 2.85, 1.04,
     1.14, 1.14}};

// Storey-weight ratio per floor area for JushinMode 0:
// [Omosa][TopStorey][storey], 0 above the top storey.
inline constexpr double JushinStoreyFactor[3][3][3] = {
    {{1.43, 0, 0}, {2.15, 1.43, 0}, {2.15, 2.15, 1.43}},
    {{2.0, 0, 0}, {2.6, 2.0, 0}, {2.6, 2.6, 2.0}},
    {{3.23, 0, 0}, {2.85, 3.23, 0}, {2.85, 2.85, 3.23}}};

// kN/㎡ by Omosa: turns an added load into an equivalent floor area.
inline constexpr double TsuikaKajuuDivisor[3] = {3.1, 3.9, 5.25};

// Required strength (kN/㎡) and wall length (m/㎡) per floor area by storey
// layout (平屋; ２階建 1F, 2F; ３階建 1F, 2F, 3F) and weight class.
inline constexpr double QrTable[6][3] = {{0.28, 0.40, 0.64}, {0.83, 1.06, 1.41},
                                         {0.37, 0.53, 0.78}, {1.34, 1.66, 2.07},
                                         {0.98, 1.25, 1.59}, {0.43, 0.62, 0.91}};
inline constexpr double KaberyouTable[6][3] = {{0.11, 0.15, 0.15}, {0.29, 0.33, 0.33},
                                               {0.15, 0.21, 0.21}, {0.46, 0.50, 0.50},
                                               {0.34, 0.39, 0.39}, {0.18, 0.24, 0.24}};
inline constexpr double QrRfTable2[2][3] = {{0.72, 0.92, 1.22}, {0.28, 0.40, 0.64}};
inline constexpr double QrRfTable3[3][3] = {
    {1.16, 1.44, 1.8}, {0.72, 0.92, 1.22}, {0.28, 0.40, 0.64}};

// 住宅の簡易重量表 (kN/㎡): [choice 軽い, 重い, 非重][屋根, 外壁, 内壁, 床, 積載荷重].
inline constexpr double JuuryouHyouTable[3][5] = {
    {0.95, 0.75, 0.2, 0.6, 0.6}, {1.3, 1.2, 0.2, 0.6, 0.6}, {2.4, 1.2, 0.45, 0.6, 0.6}};

// 混構造割増係数 by Konkouzou, 軟弱地盤割増係数 by the Jiban flag.
inline constexpr double KonkouzouFactor[3] = {1.0, 1.2, 1.2};
inline constexpr double NanjakuFactor[2] = {1.0, 1.5};

// Positions in RfFactors of one set (the snow set follows at +9).
enum RfFactorIndex { RfK = 0, RfK1, RfK2, RfK3, RfK4, RfK5, RfK6, RfRf1, RfRf2, RfSetSize };

// Unit load of a roof/floor kind (N/㎡): from the part loads, the record's
// own dead load for the 個別 kinds, 0 for kinds without weight, 1.0 for a
// code outside the kinds.
double YukaUnitLoad(const Settings& s, int code, double deadLoad);

// Ground period Tc (s) by soil class.
double SoilPeriod(int jiban);

// Vibration factor Rt for period t and ground period tc.
double RtOf(double t, double tc);

// Distribution factor Ai for the weight ratio `alpha` (above 0) and the
// period t. The divisor 1 + 3t is 0 only for a negative building height;
// the term is then 0 (Ai = 1), as every division of the chain guards
// against exactly 0.
double AiOf(double alpha, double t);

inline constexpr const char* KaidakaMessageCaption = "建物階高";
inline constexpr const char* KaidakaMessageText = "建物階高を入力して下さい。";

// The steps of CalcHitsuyouTairyoku in their order, each usable alone in
// tests once the steps before it have run.
void ClearLoadSums(Document& d);
void CalcYukaElements(Document& d);
void CalcJushin(Document& d);
void CalcYonbun(Document& d);            // four-division lines, regions, short side
void CalcTanpenFactor(Document& d);      // short-side factor of all plans
void CalcRequiredStrength(Document& d, UserInterface& ui);  // factors, Qr, wall quantity

}  // namespace vk
