// The building model: element tables of every plan slot, grid and per-plan
// data.
#pragma once

#include <cstdint>

#include "model/limits.h"
#include "model/records.h"

namespace vk {

inline constexpr int ToorishinnCountX = 200;
inline constexpr int ToorishinnCountY = 200;
inline constexpr int ToorishinnNameLen = 12;

template <typename Rec, int Capacity>
struct ElementTable {
  static constexpr int kCapacity = Capacity;
  int32_t count[PlanSlotCount][StoreyCount];
  Rec rec[PlanSlotCount][StoreyCount][Capacity];

  int Count(int slot, int storey) const { return count[slot][storey]; }
  Rec* Row(int slot, int storey) { return rec[slot][storey]; }
  const Rec* Row(int slot, int storey) const { return rec[slot][storey]; }

  // Appends at the end; a full table takes nothing. Returns the new
  // record's index or -1.
  int Append(int slot, int storey, const Rec& r) {
    int& n = count[slot][storey];
    if (n < 0 || n >= Capacity) return -1;
    rec[slot][storey][n] = r;
    return n++;
  }
  // Deletes record i; the rest move down by one.
  void Delete(int slot, int storey, int i) {
    int& n = count[slot][storey];
    if (i < 0 || i >= n) return;
    for (int k = i; k + 1 < n; ++k) rec[slot][storey][k] = rec[slot][storey][k + 1];
    --n;
  }
  // Moves record i to the end so it is drawn last.
  void BringToFront(int slot, int storey, int i) {
    int n = count[slot][storey];
    if (i < 0 || i >= n) return;
    Rec r = rec[slot][storey][i];
    Delete(slot, storey, i);
    Append(slot, storey, r);
  }
};

struct Model {
  // Element tables in storage order.
  ElementTable<HashiraRec, HashiraMax> Hashira;
  ElementTable<KabeRec, KabeMax> Kabe;
  ElementTable<SpareLineARec, SpareLineAMax> SpareLineA;
  ElementTable<YagiriRec, YagiriMax> Yagiri;
  ElementTable<YukaRectRec, YukaRectMax> YukaRect;
  ElementTable<YukaTriRec, YukaTriMax> YukaTri;
  ElementTable<YukaShiyouRectRec, YukaShiyouRectMax> YukaShiyouRect;
  ElementTable<YukaShiyouTriRec, YukaShiyouTriMax> YukaShiyouTri;
  ElementTable<MojiRec, MojiMax> Moji;
  ElementTable<KisoRec, KisoMax> Kiso;
  ElementTable<SenRec, SenMax> Sen;
  ElementTable<SpareLineBRec, SpareLineBMax> SpareLineB;

  // Grid (通り芯), metres.
  double ToorishinnX[ToorishinnCountX];
  double ToorishinnY[ToorishinnCountY];
  int32_t ToorishinnKindX[ToorishinnCountX];  // 0 main, 1 sub, 2 hidden
  int32_t ToorishinnKindY[ToorishinnCountY];
  double ModuleSize = 0.91;
  int32_t ToorishinnRefX = 50;
  int32_t ToorishinnRefY = 50;

  // Per-plan data.
  int32_t TopStorey[PlanCount] = {};
  int32_t Koyaura[PlanCount] = {};
  int32_t Omosa[PlanCount] = {};
  int32_t PlanSpare[PlanCount] = {};
  int32_t JuuryouChoice[PlanCount][5] = {};
  double PlanMenseki[5][PlanCount] = {};
  double Kaidaka[PlanCount][StoreyCount] = {{3.0, 2.8, 2.8}, {3.0, 2.8, 2.8}, {3.0, 2.8, 2.8}};
};

// The data of one plan besides its elements, as Model keeps it per plan:
// what a copy between plans with 階数・重さ・面積も編集する moves.
struct PlanValues {
  int32_t TopStorey = 0;
  int32_t Koyaura = 0;
  int32_t Omosa = 0;
  int32_t PlanSpare = 0;
  double PlanMenseki[5] = {};
  double Kaidaka[StoreyCount] = {};
  int32_t JuuryouChoice[5] = {};
  bool operator==(const PlanValues&) const = default;
};

// Calls f(table) for each of the twelve element tables in storage order.
template <typename M, typename F>
void ForEachElementTable(M& m, F&& f) {
  f(m.Hashira);
  f(m.Kabe);
  f(m.SpareLineA);
  f(m.Yagiri);
  f(m.YukaRect);
  f(m.YukaTri);
  f(m.YukaShiyouRect);
  f(m.YukaShiyouTri);
  f(m.Moji);
  f(m.Kiso);
  f(m.Sen);
  f(m.SpareLineB);
}

// Plan, storey, undo and display state that the calculation, the file and
// the main window share.
struct ViewState {
  int32_t PlanMode = 0;
  int32_t EditStorey = 0;
  int32_t DataModified = 0;
  int32_t SnowCase = 0;
  int32_t UndoPos = 0;
  int32_t UndoMarks[UndoRingSize];
  // Per ring position: the plan its snapshot belongs to (it is restored
  // into that plan only), whether the snapshot holds plan data as well
  // (taken before a bulk copy that moved it), and the plan those data go
  // back into: the same plan until a swap of elements only parts a
  // drawing from its data.
  int32_t UndoPlan[UndoRingSize] = {};
  int32_t UndoHasPlanValues[UndoRingSize] = {};
  int32_t UndoValuesPlan[UndoRingSize] = {};
  PlanValues UndoPlanValues[UndoRingSize] = {};

  int32_t ShowKaishuChuui = 1;
  int32_t ShowOuka = 1;
  int32_t ShowYouso = 1;
  int32_t ShowKabeTairyoku = 1;
  int32_t ShowTeigenchi = 1;
  int32_t ShowHashiraN = 1;
  int32_t ShowKaishu = 1;
  int32_t ShowTakaiKabe = 1;

  int32_t ClosePairWarn = 1;
  int32_t ScaleValue = 75;
  int32_t SheetScale = 53;
  int32_t InputMode = -1;
  int32_t AreaShapeTri = 0;

  // Values of the next element the palettes place.
  // The next roof or floor area: spec code (YukaSpecTable[weight][kind]),
  // 外周壁に囲まれない部分, weight class 0 軽い .. 3 個別, loads in N/㎡,
  // slope. A reset sets only the spec code back.
  struct YukaInputSettings {
    int32_t specCode = 0;
    int32_t outside = 0;
    int32_t weightClass = 0;
    double liveLoad = 0.0;
    double addedLoad = 0.0;
    double slope = 0.0;
    double ownLoad = 0.0;
  } YukaInput;
  int32_t YukaShiyouSpec = 12;
  int32_t YukaShiyouHiuchi = 0;
  int32_t KisoKind = 1;
  int32_t SenStyle = 0;
  int32_t SenColor = 0;
  // Free lines: ask the end offsets before each new line; the offsets of
  // the next line (m; dy stored negated), cleared after each placed line
  // unless they are to be kept.
  int32_t SenAskOffset = 0;
  int32_t SenKeepOffset = 0;
  double SenOffset[4] = {};
  // Hardware symbols as the column dialogs last listed them: per
  // SetsuTable row for columns, and the wall joint symbols (entries 0..3
  // fixed, 4..29 following the table's rows).
  char16_t HashiraSetsuSymbols[30][8] = {
      u"釘打ち", u"ＶＰ", u"告示", u"ＨＤ", u"い", u"ろ", u"は", u"に", u"ほ", u"へ",
      u"と",     u"ち",   u"り",   u"ぬ",   u"ぬ+", u"U1", u"U2", u"U3", u"U4", u"U5",
      u"U6",     u"U7",   u"U8",   u"U9",   u"U10", u"U11", u"U12", u"U13", u"U14", u"U15"};
  char16_t KabeSetsuSymbols[30][8] = {
      u"ＶＰ", u"釘通", u"釘打", u"ＨＤ", u"い　", u"ろ　", u"は　", u"に　", u"ほ　", u"へ　",
      u"と　", u"ち　", u"り　", u"ぬ　", u"ぬ+ ", u"Ｕ１", u"Ｕ２", u"Ｕ３", u"Ｕ４", u"Ｕ５",
      u"Ｕ６", u"Ｕ７", u"Ｕ８", u"Ｕ９", u"ＵＡ", u"ＵＢ", u"ＵＣ", u"ＵＤ", u"ＵＥ", u"ＵＦ"};
  // The next gable end; kept across new documents and loads.
  struct YagiriSettings {
    int32_t shape = 0;        // 0 片流れ, 1 両流れ, 2 パラペット
    int32_t weightClass = 1;  // 1 軽い, 2 重い, 0 個別
    double slope = 0.0;
    double weight = 0.0;
    double height = 0.0;
  } Yagiri;

  static constexpr int ReportTabCount = 14;
  int32_t PreviewPage[ReportTabCount];
  int32_t PreviewPageCount[ReportTabCount];

  int32_t GaiyouMustOk = 0;
};

// Neighbouring grid lines closer than this are taken for an input mistake:
// the sheet warns of such a pair ("0.1未満"), and the grid dialogs question
// a value that would make one.
inline constexpr double kCloseLineSpacing = 0.1;

// Whether neighbouring lines `spacing` apart (the later position minus the
// earlier: 0 or less for equal or out-of-order lines) are too close. The
// spacing is the difference of two absolute positions, which binary
// floating point rounds a hair to either side of what their millimetres
// give by hand, differently wherever the pair lies; judged with the
// allowance every limit has, a spacing of exactly 0.1 m is not too close
// anywhere on the grid, and 0.099 m is everywhere.
inline bool LinesTooClose(double spacing) { return Below(spacing, kCloseLineSpacing); }

// Grid values the sheet derives at every paint; the calculation reads them.
struct GridState {
  // First X, last X, first Y, last Y grid index used by any element, and
  // the same over walls only; {199, 0, 199, 0} when nothing is drawn.
  int32_t ToorishinnRange[4] = {};
  int32_t ToorishinnRangeKabe[4] = {};
  // [value][plan][storey]: values 0..3 over the elements of the storey,
  // 4..7 over its walls only.
  int32_t StoreyRange[8][PlanCount][StoreyCount] = {};
  // Last adjacent pair of lines closer than kCloseLineSpacing (see
  // LinesTooClose): X pair i as i, Y pair i as 200 + i; 0 when none.
  int32_t ClosePairIndex = 0;
  int32_t ToorishinnOriginX = 0;
  int32_t ToorishinnOriginY = 0;
  char16_t ToorishinnNameX[ToorishinnCountX][ToorishinnNameLen] = {};
  char16_t ToorishinnNameY[ToorishinnCountY][ToorishinnNameLen] = {};
};

}  // namespace vk
