// Result arrays of the seismic calculation. Indexed first by plan 0..2,
// then storey 0..2, then element, grid line, case or variant. They start as
// zeros; each is rewritten by the step that owns it.
#pragma once

#include <cstdint>

#include "model/records.h"

namespace vk {

inline constexpr int WallCaseCount = 5;
inline constexpr int StoreyCaseCount = 5;
inline constexpr int VariantCount = 17;
inline constexpr int NodeGridSize = 300;
inline constexpr int LineCount = 300;  // per-grid-line result rows
inline constexpr int KabeSegmentMax = 400;  // zoning segments per storey

// Entries of KabePropSnow per wall and wall case.
struct KabePropSnowField {
  enum : int {
    SetsuTeigenSnow = 0,
    TeigenTairyokuSnow = 1,
    TeigenGouseiSnow = 2,
    TeigenKeisuuSnow = 3,
    TairyokuSnowX = 4,
    TairyokuSnowY = 5,
    GouseiSnowX = 6,
    GouseiSnowY = 7,
    // 8..23: snow twins of the sixteen end-coordinate values of KabePropRec.
  };
};
inline constexpr int KabePropSnowCount = 25;

// Storey case c takes X values from wall case StoreyCaseWallX[c] and Y
// values from StoreyCaseWallY[c].
inline constexpr int StoreyCaseWallX[StoreyCaseCount] = {0, 1, 2, 1, 2};
inline constexpr int StoreyCaseWallY[StoreyCaseCount] = {0, 3, 3, 4, 4};

// Storey case per storey of each variant.
inline constexpr int VariantCaseTable[3][VariantCount] = {
    {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4},
    {0, 1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 4, 4},
    {0, 1, 2, 1, 2, 1, 2, 1, 2, 3, 4, 3, 4, 3, 4, 3, 4}};
// Storey case of a variant for everything but the mean rs.
inline constexpr int VariantCaseList[VariantCount] = {0, 1, 1, 1, 1, 2, 2, 2, 2,
                                                      3, 3, 3, 3, 4, 4, 4, 4};

using PS = double[PlanCount][StoreyCount];

// Per roof/floor element figures of the load step.
struct YukaElemCalcRec {
  double area;         // plan area ㎡
  double areaJushin;   // area counted for the centre of gravity
  double areaHitsuyou; // area counted for the required strength
  double areaKaberyou; // area counted for the required wall quantity
  double weight;       // N
  double weightSnow;   // N
  double cx, cy;       // centroid from the origin lines, y upward
  double momentX, momentY, momentXSnow, momentYSnow;
  double extra[8];     // room for further per-element figures
};

// One wall in one wall case.
struct KabePropRec {
  int32_t KaishuBits;
  int32_t ChuuiBits;
  int32_t KabeBangou;
  int32_t TairyokuBand, TairyokuBandReport;
  int32_t UekaiYukaFlag;
  int32_t KabeClass;
  int32_t SetsuClass, KisoClassKabe;
  int32_t YousoFlag;
  double NagasaX, NagasaY, KabeNagasa, NagasaEff, RenzokuNagasa;
  double KabeDx, KabeDy, KabeDx2, KabeDy2;
  double KijunTairyoku, KijunGousei;
  double RekkaTeigen, SetsuTeigen, TeigenTairyoku, TeigenGousei, TeigenKeisuu;
  double KaikouKeisuu;
  double TairyokuX, TairyokuY, GouseiX, GouseiY;
  double KabeChuushinX, KabeChuushinY;
  // End coordinates from the origin lines, stiffness-times-coordinate
  // products, distances of the ends from the centre of rigidity and
  // torsion terms.
  double KabeX1, KabeY1, KabeX2, KabeY2;
  double GouseiMomX1, GouseiMomY1, GouseiMomX2, GouseiMomY2;
  double KyoriX1, KyoriY1, KyoriX2, KyoriY2;
  double NejiriX1, NejiriY1, NejiriX2, NejiriY2;
  double KabeJuuryou;
  double Bairitsu, KaberyouX, KaberyouY;
  int32_t MenzaiCountL, MenzaiCountR;
  int32_t KaikouRenzokuMode;
};

// One column.
struct HashiraResultRec {
  double Pw1X, Pw1Y, A1X, A1Y;
  double Pw2X[8], Pw2Y[8], A2X[8], A2Y[8];
  int32_t UeNo2[8];
  double UePw2X[8], UePw2Y[8], UeA2X[8], UeA2Y[8], KyoriA2[8], KyoriB2[8];
  double BCoef1[8], BCoef2[8];
  int32_t UeCount2;
  double LCoef;
  double ToX, ToY;
  double NchiX, NchiY;
  double SetsuKabeY, SetsuKabeX;  // joint values of the walls along Y and X
  double Pw3X[12], Pw3Y[12], A3X[12], A3Y[12];
  int32_t UeNo3[12];
  double UePw3X[12], UePw3Y[12], UeA3X[12], UeA3Y[12], KyoriA3[12], KyoriB3[12];
  double BCoef3[12];
  int32_t UeCount3;
  // Column terms of the traditional method.
  double ToHalfLenX, ToHalfLenY;
  double HashiraTairyokuX, HashiraTairyokuY;
  double HashiraGouseiX, HashiraGouseiY;
  double HashiraKyoriX, HashiraKyoriY;
  double HashiraNejiriX, HashiraNejiriY;
  double Houhou2Extra[8];
  int32_t HashiraMinusFlag, KabeTanFlagX, KabeTanFlagY;
};

struct HashiraResultSnowRec {
  double LCoef, ToX, ToY, NchiX, NchiY;
  double SetsuKabeY, SetsuKabeX;
  double KyoriX, KyoriY, NejiriX, NejiriY;
};

struct Results {
  // ---- Loads, weights and required strength --------------------------
  YukaElemCalcRec YukaRectCalc[PlanCount][StoreyCount][YukaRectMax];
  YukaElemCalcRec YukaTriCalc[PlanCount][StoreyCount][YukaTriMax];
  PS ShindanYukamen, HitsuyouYukamen, YukamenAuto;
  PS JushinMenseki, JuuryouYaneMenseki, JuuryouKabeMenseki, JuuryouYukaMenseki;
  PS YukaJuuryou, YukaJuuryouSnow;
  PS YukaJuuryouMomentX, YukaJuuryouMomentY, YukaJuuryouMomentSnowX, YukaJuuryouMomentSnowY;
  PS JushinX, JushinY, JushinSnowX, JushinSnowY;
  double YonbunLineX[4][PlanCount][StoreyCount];
  double YonbunLineY[4][PlanCount][StoreyCount];
  double ShindanYukamenRegion[4][PlanCount][StoreyCount];
  double YukamenRegionAuto[4][PlanCount][StoreyCount];
  int32_t SaidaiKukeiFlag[PlanCount][StoreyCount];
  PS TanpenLength, TanpenFactor;
  double QrPerArea[5][PlanCount][StoreyCount], QrPerAreaSnow[5][PlanCount][StoreyCount];
  double KaberyouPerArea[5][PlanCount][StoreyCount];
  double HitsuyouTairyoku[5][PlanCount][StoreyCount];
  double HitsuyouTairyokuSnow[5][PlanCount][StoreyCount];
  double HitsuyouKaberyou[5][PlanCount][StoreyCount];
  double HitsuyouKaberyouRegion[4][PlanCount][StoreyCount];
  double RfFactors[18];
  PS KaiJuuryou, KaiJuuryouSnow;
  PS AlphaI, AlphaISnow;
  PS AiFactor, AiFactorSnow, CiFactor, CiFactorSnow;
  double TateHeight[PlanCount], TateHeightSnow[PlanCount];
  double PeriodT[PlanCount], PeriodTSnow[PlanCount];
  double RtFactor[PlanCount], RtFactorSnow[PlanCount];
  double SoilTc;

  // ---- Orderings, per-wall and per-storey strength -------------------
  int32_t NodeGrid[PlanCount][StoreyCount][NodeGridSize][NodeGridSize];
  int32_t NodeSujiGrid[4][PlanCount][StoreyCount][NodeGridSize][NodeGridSize];
  int32_t HashiraOrder[PlanCount][StoreyCount][HashiraMax];
  int32_t HashiraOrderY[PlanCount][StoreyCount][HashiraMax];
  // A sloping wall stands on both lists, so each holds up to two entries
  // per wall.
  int32_t KabeListX[PlanCount][StoreyCount][2 * KabeMax];
  int32_t KabeListY[PlanCount][StoreyCount][2 * KabeMax];
  int32_t KabeListLineX[PlanCount][StoreyCount][2 * KabeMax];
  int32_t KabeListLineY[PlanCount][StoreyCount][2 * KabeMax];
  int32_t KabeListCountX[PlanCount][StoreyCount];
  int32_t KabeListCountY[PlanCount][StoreyCount];
  // Zoning outline: x1, y1, x2, y2 and a fifth int (0). The counts are per
  // storey of the plan last calculated.
  int32_t KabeSegment[PlanCount][StoreyCount][KabeSegmentMax][5];
  int32_t KabeSegmentCount[StoreyCount];
  // Outermost wall per grid span on the sides y-min, y-max, x-min, x-max:
  // its extreme grid index and its opening kind (-1 = no wall).
  int32_t GaishuKabeExtent[4][PlanCount][StoreyCount][KabeSegmentMax];
  int32_t GaishuKabeOpening[4][PlanCount][StoreyCount][KabeSegmentMax];
  double GaishuKabeLength[4][PlanCount][StoreyCount];
  double GaishuMukaikouLength[4][PlanCount][StoreyCount];
  KabePropRec KabeProp[PlanCount][StoreyCount][KabeMax][WallCaseCount];
  double KabePropSnow[PlanCount][StoreyCount][KabeMax][WallCaseCount][KabePropSnowCount];
  double TairyokuSumX[PlanCount][StoreyCount][5], TairyokuSumY[PlanCount][StoreyCount][5];
  double TairyokuSumSnowX[PlanCount][StoreyCount][5], TairyokuSumSnowY[PlanCount][StoreyCount][5];
  double GouseiSumX[PlanCount][StoreyCount][5], GouseiSumY[PlanCount][StoreyCount][5];
  double GouseiSumSnowX[PlanCount][StoreyCount][5], GouseiSumSnowY[PlanCount][StoreyCount][5];
  double GouseiMomentX[PlanCount][StoreyCount][5], GouseiMomentY[PlanCount][StoreyCount][5];
  double GouseiMomentSnowX[PlanCount][StoreyCount][5], GouseiMomentSnowY[PlanCount][StoreyCount][5];
  double GoushinX[PlanCount][StoreyCount][5], GoushinY[PlanCount][StoreyCount][5];
  double GoushinSnowX[PlanCount][StoreyCount][5], GoushinSnowY[PlanCount][StoreyCount][5];
  double NejiriIx[PlanCount][StoreyCount][5], NejiriIy[PlanCount][StoreyCount][5];
  double NejiriGousei[PlanCount][StoreyCount][5];
  double NejiriIxSnow[PlanCount][StoreyCount][5], NejiriIySnow[PlanCount][StoreyCount][5];
  double NejiriGouseiSnow[PlanCount][StoreyCount][5];
  double DanryokuHankeiX[PlanCount][StoreyCount][5], DanryokuHankeiY[PlanCount][StoreyCount][5];
  double DanryokuHankeiSnowX[PlanCount][StoreyCount][5], DanryokuHankeiSnowY[PlanCount][StoreyCount][5];
  double HenshinX[PlanCount][StoreyCount][5], HenshinY[PlanCount][StoreyCount][5];
  double HenshinSnowX[PlanCount][StoreyCount][5], HenshinSnowY[PlanCount][StoreyCount][5];
  double HenshinRitsuX[PlanCount][StoreyCount][5], HenshinRitsuY[PlanCount][StoreyCount][5];
  double HenshinRitsuSnowX[PlanCount][StoreyCount][5], HenshinRitsuSnowY[PlanCount][StoreyCount][5];
  double SonzaiKaberyouX[PlanCount][StoreyCount][5], SonzaiKaberyouY[PlanCount][StoreyCount][5];
  double SonzaiKaberyouRegion[4][PlanCount][StoreyCount];
  double YonbunTairyoku[8][PlanCount][StoreyCount];
  double LineForce[8][PlanCount][StoreyCount][LineCount][5];
  double InvDriftX[PlanCount][StoreyCount][5], InvDriftY[PlanCount][StoreyCount][5];
  double InvDriftSnowX[PlanCount][StoreyCount][5], InvDriftSnowY[PlanCount][StoreyCount][5];
  double InvDriftAvgX[PlanCount][VariantCount], InvDriftAvgY[PlanCount][VariantCount];
  double InvDriftAvgSnowX[PlanCount][VariantCount], InvDriftAvgSnowY[PlanCount][VariantCount];
  double GouseiRitsuX[PlanCount][StoreyCount][VariantCount], GouseiRitsuY[PlanCount][StoreyCount][VariantCount];
  double GouseiRitsuSnowX[PlanCount][StoreyCount][VariantCount], GouseiRitsuSnowY[PlanCount][StoreyCount][VariantCount];
  double FsFactorX[PlanCount][StoreyCount][VariantCount], FsFactorY[PlanCount][StoreyCount][VariantCount];
  double FsFactorSnowX[PlanCount][StoreyCount][VariantCount], FsFactorSnowY[PlanCount][StoreyCount][VariantCount];
  HashiraResultRec HashiraResult[PlanCount][StoreyCount][HashiraMax];
  HashiraResultSnowRec HashiraResultSnow[PlanCount][StoreyCount][HashiraMax];
  // Column whose carried force finds no column below: flag and node.
  int32_t HikinukiNG[PlanCount][StoreyCount];
  int32_t HikinukiNGX[PlanCount][StoreyCount];
  int32_t HikinukiNGY[PlanCount][StoreyCount];

  // ---- Evaluation -----------------------------------------------------
  PS KaikouFactorX, KaikouFactorY;
  PS YukaShiyouAreaSum, YukaShiyouCapSum, YukaBairitsuAvg;
  double YukaShiyouElemCalc[4][PlanCount][StoreyCount][50];
  double YukaAxisSum[6][PlanCount][StoreyCount][LineCount];
  double HaichiFactorX[PlanCount][StoreyCount][VariantCount], HaichiFactorY[PlanCount][StoreyCount][VariantCount];
  double HaichiFactorSnowX[PlanCount][StoreyCount][VariantCount], HaichiFactorSnowY[PlanCount][StoreyCount][VariantCount];
  double HoyuTairyokuX[PlanCount][StoreyCount][VariantCount], HoyuTairyokuY[PlanCount][StoreyCount][VariantCount];
  double HoyuTairyokuSnowX[PlanCount][StoreyCount][VariantCount], HoyuTairyokuSnowY[PlanCount][StoreyCount][VariantCount];
  double HyoutenX[PlanCount][StoreyCount][VariantCount], HyoutenY[PlanCount][StoreyCount][VariantCount];
  double HyoutenSnowX[PlanCount][StoreyCount][VariantCount], HyoutenSnowY[PlanCount][StoreyCount][VariantCount];
  double Hyouten[PlanCount][VariantCount], HyoutenSnow[PlanCount][VariantCount];
  int32_t HyoutenWorst[8];
  PS JusokuX, JusokuY;
  double JusokuRegion[4][PlanCount][StoreyCount];
  double KaberitsuHi[2][PlanCount][StoreyCount];
  PS YukaForcePerArea;
  double YukaAxisLoad[8][PlanCount][StoreyCount][LineCount][5];
  double YukaAxisCheck[20][PlanCount][StoreyCount][LineCount][5];
  double YukaAxisRatio[8][PlanCount][StoreyCount][LineCount];
  int32_t YukaAxisNG[8][PlanCount][StoreyCount][LineCount];
  int32_t KabeBelowList[PlanCount][StoreyCount][KabeMax][4];
  int32_t ToorishinnUseX[PlanCount][StoreyCount][LineCount];
  int32_t ToorishinnUseY[PlanCount][StoreyCount][LineCount];
  int32_t ToorishinnUsedListX[PlanCount][200], ToorishinnUsedListY[PlanCount][200];
  int32_t ToorishinnUsedCountX[PlanCount], ToorishinnUsedCountY[PlanCount];
};

}  // namespace vk
