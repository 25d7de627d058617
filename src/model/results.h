// Result arrays of the seismic calculation. Indexed first by plan 0..2,
// then storey 0..2, then element, grid line, case or variant. They start as
// zeros; each is rewritten by the step that owns it.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "model/model.h"
#include "model/records.h"
#include "model/result_panel.h"
#include "model/settings.h"

namespace vk {

inline constexpr int WallCaseCount = 5;
inline constexpr int StoreyCaseCount = 5;
inline constexpr int VariantCount = 17;
inline constexpr int NodeGridSize = 300;
inline constexpr int LineCount = 300;  // per-grid-line result rows
inline constexpr int KabeSegmentMax = 400;  // zoning segments per storey

// A half-open index range [lo, hi); zero-filled it is empty.
struct IndexSpan {
  int32_t lo, hi;
  bool Empty() const { return lo >= hi; }
  // Widens the span to hold a and b.
  void Add(int a, int b) {
    const int first = a < b ? a : b, last = a < b ? b : a;
    if (Empty()) {
      lo = first;
      hi = last + 1;
    } else {
      if (first < lo) lo = first;
      if (last + 1 > hi) hi = last + 1;
    }
  }
};

// Where the chain has written into the large grid- and line-indexed result
// arrays of one plan and storey, so that a run clears only there. Outside
// the box NodeGrid and NodeSujiGrid hold 0; outside `lines` the floor-check
// arrays YukaAxisLoad, YukaAxisCheck and YukaAxisRatio hold 0 and
// YukaAxisNG -1; outside `bands` YukaAxisSum holds 0; outside `lineForce`
// every LineForce block holds 0; outside `columns` the method-2 column
// fields of HashiraResult and HashiraResultSnow hold 0.
struct ResultsUsedRec {
  IndexSpan nodeX, nodeY;  // grid nodes, x and y indexes
  IndexSpan lines;         // grid lines of either direction
  IndexSpan bands;         // floor bands (between lines) of either direction
  IndexSpan lineForce;     // grid lines of either direction
  IndexSpan columns;       // column table indexes
};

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

// Per roof/floor element figures of the load step. The snow set has no
// areas of its own: only the weight and its moments differ.
struct YukaElemCalcRec {
  double Area;          // plan area ㎡
  double ShindanArea;   // area counted as 診断上の床面積
  double SanteiArea;    // 算定用面積 of the required strength
  double KaberyouArea;  // area of the required wall quantity
  double JushinArea;    // area x weight ratio (JushinMode 1, 2)
  double Weight;        // N
  double WeightSnow;    // N
  double CentroidX, CentroidY;  // m from the origin lines, y upward
  double SanteiMomentX, SanteiMomentY;
  double JushinMomentX, JushinMomentY;
  double WeightMomentX, WeightMomentY;
  double WeightMomentSnowX, WeightMomentSnowY;
};

// YukaElemCalc: one block for the rectangles and one for the triangles of
// every plan and storey.
struct YukaElemCalcArrays {
  YukaElemCalcRec Rect[PlanCount][StoreyCount][YukaRectMax];
  YukaElemCalcRec Tri[PlanCount][StoreyCount][YukaTriMax];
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
  // Sixteen doubles of the storey sums, for the reports. End coordinates
  // from the origin lines (record c of storey case c); Ky·x1 and Ky·x2/2 in
  // the record of the storey case's X wall case, Kx·y1 and Kx·y2/2 in that
  // of its Y wall case (first ends halved and second ends written only for
  // sloping walls); distances of the ends from the centre of rigidity and
  // torsion terms Ky·dx1², Kx·dy1², Ky·dx2²/2, Kx·dy2²/2 (record c).
  double KabeX1, KabeY1, KabeX2, KabeY2;
  double GouseiMomX1, GouseiMomY1, GouseiMomX2, GouseiMomY2;
  double KyoriX1, KyoriY1, KyoriX2, KyoriY2;
  double NejiriX1, NejiriY1, NejiriX2, NejiriY2;
  double KabeJuuryou;
  double Bairitsu, KaberyouX, KaberyouY;
  int32_t MenzaiCountL, MenzaiCountR;
  int32_t KaikouRenzokuMode;
};

// A force handed down to a column from a column of a storey above: the
// sender's number (its 1-based position in HashiraOrder of its storey) and
// its own values before the share, the lever distances of a split (0 when
// the force went whole to one column), the share this column takes and the
// sender's B.
struct HashiraUeEntryRec {
  int32_t Hashira;  // receiving column, table index
  int32_t UeNo;
  double UePwX, UePwY, UeAX, UeAY;
  double KyoriA, KyoriB;
  double PwX, PwY, AX, AY;
  double BCoef;
};

// A sender hands on at most four entries (two halves of a split along X and
// two along Y), so a storey receives at most four per column above it; the
// first storey of a three-storey plan receives up to four per entry that its
// second storey holds.
inline constexpr int HashiraUeMax2 = 4 * HashiraMax;
inline constexpr int HashiraUeMax3 = 4 * HashiraUeMax2;

// One column.
struct HashiraResultRec {
  double Pw1X, Pw1Y, A1X, A1Y;
  // Entries carried from the storey directly above: UeCount2 entries of
  // HashiraUe2[plan][storey] from index UeStart2, in the order they arrived.
  int32_t UeStart2, UeCount2;
  double BCoef1;
  double LCoef;
  double ToX, ToY;
  double NchiX, NchiY;
  double SetsuKabeY, SetsuKabeX;  // joint values of the walls along Y and X
  // Entries carried from the third storey to a first-storey column through a
  // second-storey column: UeCount3 entries of HashiraUe3[plan] from UeStart3.
  int32_t UeStart3, UeCount3;
  // Column terms of the traditional method (方法２).
  double ToHalfLenX, ToHalfLenY;      // Σ half extents of the 戸 walls ending here, m
  double ToKijunX, ToKijunY;          // smallest base strength of those walls, kN/m
  double MadoHalfLenX, MadoHalfLenY;  // the same for 窓 walls
  double MadoKijunX, MadoKijunY;
  double ToTairyokuX, ToTairyokuY, ToGouseiX, ToGouseiY;          // from the 戸 tables
  double MadoTairyokuX, MadoTairyokuY, MadoGouseiX, MadoGouseiY;  // from the 窓 tables
  double HashiraTairyokuX, HashiraTairyokuY, HashiraGouseiX, HashiraGouseiY;  // combined
  double HashiraX, HashiraY;               // position from the origin lines, y upward
  double HashiraMomentY, HashiraMomentX;   // stiffness·coordinate added to the moments
  double HashiraDx, HashiraDy;             // offsets from the centre of rigidity
  double HashiraNejiriX, HashiraNejiriY;   // torsion terms added to NejiriIx / NejiriIy
  int32_t HashiraMinusFlag;                // a negative table entry was used
  int32_t KabeTanFlagX, KabeTanFlagY;      // at an end of a 無開口 bearing wall
};

struct HashiraResultSnowRec {
  double LCoef, ToX, ToY, NchiX, NchiY;
  double SetsuKabeY, SetsuKabeX;
  // Offsets from the snow centre of rigidity and torsion terms (方法２).
  double HashiraDx, HashiraDy, HashiraNejiriX, HashiraNejiriY;
};

// KabePropSnow entries 8..23: the snow twins of the sixteen doubles of
// KabePropRec, in the same order.
enum KabePropSnowRigidity : int {
  KPS_KabeX1 = 8, KPS_KabeY1, KPS_KabeX2, KPS_KabeY2,
  KPS_GouseiMomX1, KPS_GouseiMomY1, KPS_GouseiMomX2, KPS_GouseiMomY2,
  KPS_KyoriX1, KPS_KyoriY1, KPS_KyoriX2, KPS_KyoriY2,
  KPS_NejiriX1, KPS_NejiriY1, KPS_NejiriX2, KPS_NejiriY2,
};
static_assert(KPS_NejiriY2 == 23);

// Governing variants of the scores: the overall one per plan, then per plan
// and storey in X and Y, then the same for the snow set (42 ints).
struct HyoutenWorstRec {
  int32_t Overall[PlanCount];
  int32_t X[PlanCount][StoreyCount];
  int32_t Y[PlanCount][StoreyCount];
  int32_t SnowOverall[PlanCount];
  int32_t SnowX[PlanCount][StoreyCount];
  int32_t SnowY[PlanCount][StoreyCount];
};
static_assert(sizeof(HyoutenWorstRec) == 42 * sizeof(int32_t));

// Floor-diaphragm verdict of one storey: failing directions and the
// smallest failing ratio of each in thousandths (1000 = none).
struct YukaVerdictRec {
  int32_t failX, failY;
  int32_t minRatioX, minRatioY;
};

// Ratios of the storey shown over the storey below, per cent.
struct ChokkaRec {
  double HashiraChokka;  // 柱直下率
  double KabeChokka;     // 壁直下率
  double KabeWariai;     // partition to exterior wall length
};

// What the results in hand were computed from besides the element tables:
// the settings, every plan's data and the grid. A step writes only what
// its switches and the plan's storey count call for, so a run under
// another basis starts from cleared results (SettleResults of
// calc/chain.h); otherwise a storey no longer counted or a calculation no
// longer made would keep what was computed before.
struct ResultsBasisRec {
  int32_t Held;      // results were computed since they were last cleared
  int32_t Outdated;  // a plan not shown was changed (a copy, a turn)
  // The current state's per-wall records, which a retrofit plan compares
  // itself with, are this house's.
  int32_t CurrentStateHeld;
  int32_t Spare;
  unsigned char SettingsBytes[sizeof(Settings)];
  int32_t TopStorey[PlanCount], Koyaura[PlanCount], Omosa[PlanCount], PlanSpare[PlanCount];
  int32_t JuuryouChoice[PlanCount][5];
  double PlanMenseki[5][PlanCount];
  double Kaidaka[PlanCount][StoreyCount];
  double ToorishinnX[ToorishinnCountX], ToorishinnY[ToorishinnCountY];
  int32_t ToorishinnKindX[ToorishinnCountX], ToorishinnKindY[ToorishinnCountY];
  double ModuleSize;
  int32_t ToorishinnRefX, ToorishinnRefY;
};

struct Results {
  // ---- Loads, weights and required strength --------------------------
  YukaElemCalcArrays YukaElemCalc;
  PS ShindanYukamen, HitsuyouYukamen, YukamenAuto;
  PS JushinMenseki, JuuryouYaneMenseki, JuuryouKabeMenseki, JuuryouYukaMenseki;
  // Storey sums of the element moments (m³).
  PS JushinMomentX, JushinMomentY, SanteiMomentX, SanteiMomentY;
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
  // K, K1..K6, Rf1, Rf2 of the 必要耐力表 method: normal set, then snow set.
  double RfFactors[18];
  // Storey-height factor of the plan shown, by storey (2025 edition).
  double KaidakaFactor[StoreyCount];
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
  ResultsUsedRec ResultsUsed[PlanCount][StoreyCount];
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
  // Forces carried down, grouped by receiving column (see HashiraResultRec).
  // Storey s receives from storey s + 1; only the first storey receives
  // third-storey entries.
  HashiraUeEntryRec HashiraUe2[PlanCount][StoreyCount][HashiraUeMax2];
  int32_t HashiraUeCount2[PlanCount][StoreyCount];
  HashiraUeEntryRec HashiraUe3[PlanCount][HashiraUeMax3];
  int32_t HashiraUeCount3[PlanCount];
  // A column whose carried force found no column below: flag (1 = set) and
  // its node's grid indexes. Slot s = 1, 2: carrying storey s down to s - 1;
  // slot 0: third-storey entries carried on to the first storey.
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
  HyoutenWorstRec HyoutenWorst;
  PS JusokuX, JusokuY;
  double JusokuRegion[4][PlanCount][StoreyCount];
  double KaberitsuHi[2][PlanCount][StoreyCount];
  PS YukaForcePerArea;
  double YukaAxisLoad[8][PlanCount][StoreyCount][LineCount][5];
  double YukaAxisCheck[20][PlanCount][StoreyCount][LineCount][5];
  // Floor check ratio and flag (0 fails, -1 passes or not evaluated) per
  // band end and storey case; the painter and the reports read case 0.
  double YukaAxisRatio[8][PlanCount][StoreyCount][LineCount][5];
  int32_t YukaAxisNG[8][PlanCount][StoreyCount][LineCount][5];
  YukaVerdictRec YukaVerdict[PlanCount][StoreyCount];
  int32_t YonbunNG[PlanCount][StoreyCount];  // four-division check fails
  int32_t KabeBelowList[PlanCount][StoreyCount][KabeMax][4];
  int32_t KabeBelowCount[PlanCount][StoreyCount];
  ChokkaRec Chokka[PlanCount];
  int32_t ToorishinnUseX[PlanCount][StoreyCount][LineCount];
  int32_t ToorishinnUseY[PlanCount][StoreyCount][LineCount];
  int32_t ToorishinnUsedListX[PlanCount][200], ToorishinnUsedListY[PlanCount][200];
  int32_t ToorishinnUsedCountX[PlanCount], ToorishinnUsedCountY[PlanCount];

  // ---- Result panel of the main window --------------------------------
  ResultPanel Panel;

  // What the results above were computed from.
  ResultsBasisRec Basis;
};

// Sets a result array or record to zeros.
template <typename T>
void Zero(T& a) {
  static_assert(std::is_trivially_copyable_v<T>);
  std::memset(static_cast<void*>(&a), 0, sizeof a);
}

// Sets every result the evaluation writes to what means "nothing
// computed" (zeros, passed floor checks, full ratios over the storey
// below) and empties the result panel: where a new or loaded document
// starts.
void ClearEvaluationResults(Results& r);
// The part of ClearEvaluationResults that is not zeros, for results that
// are all zeros already.
void SetEvaluationStartValues(Results& r);

}  // namespace vk
