// Strength, stiffness and wall factor of one wall from its bearing elements
// (brace, mud wall, a facing on each side). Pure functions: they read only
// their arguments, the element tables and a few settings, and write
// nothing. The per-wall step calls them for every wall and load case; the
// wall painter and the wall edit dialog call them for their labels.
#pragma once

#include <cstdint>

#include "model/records.h"
#include "model/spec_tables.h"

namespace vk {

struct Document;

// The settings the one-wall functions read.
struct KabeFuncSettings {
  int32_t ShindanHou = 1;  // 0 精密2, 1 精密1, 2 一般, 3 検証法
  int32_t Kaiteiban = 0;   // 0 2012, 1 2025, 2 2004
  // Storey heights of the plan the wall belongs to, m.
  double Kaidaka[StoreyCount] = {3.0, 2.8, 2.8};
};

// The settings of the plan shown in `d`.
KabeFuncSettings KabeFuncSettingsOf(const Document& d);

// Brace table selector (argument 17).
enum SujiSelector : int { SujiMain = 0, SujiCompression = 1, SujiTension = 2 };

// The 22 arguments, in their order.
struct KabeArgs {
  int32_t opening = 0;        // 1: KabeRec[5], 0 = 無開口
  int32_t noStrength = 0;     // 2: KabeRec[6], accepted and not used
  int32_t braceKind = 0;      // 3: 0..10
  int32_t braceEnd = 0;       // 4: 0 くぎ打, 1 1.5, 2 2.0, 3 規定
  int32_t braceCross = 0;     // 5: 1 = たすき掛け
  int32_t mudRow = 0;         // 6: TsuchiTable row
  int32_t facingRowA = 0;     // 7: MenzaiTable row 左上
  int32_t facingRowB = 0;     // 8: MenzaiTable row 右下
  int32_t furringA = 0;       // 9: 0 直張り, 1 胴縁N75, 2 胴縁
  int32_t furringB = 0;       // 10
  double height = 0;          // 11: wall height m, 0 = storey height
  double braceHeight = 0;     // 12
  double mudHeight = 0;       // 13
  double facingHeightA = 0;   // 14
  double facingHeightB = 0;   // 15
  double length = 0;          // 16: wall (or chain) length m
  int32_t selector = 0;       // 17: SujiSelector
  int32_t storey = 0;         // 18: for the storey height
  int32_t countA = 0;         // 19: nonzero = count facing 左上 on a short wall
  int32_t countB = 0;         // 20
  int32_t deterioration = 0;  // 21: KabeRec[32]
  int32_t partialFacing = 0;  // 22: 1 = reduce both facings by their height
};

// The arguments in their order, as the flat functions take them.
inline KabeArgs PackKabeArgs(int opening, int noStrength, int braceKind, int braceEnd,
                             int braceCross, int mudRow, int facingRowA, int facingRowB,
                             int furringA, int furringB, double height, double braceHeight,
                             double mudHeight, double facingHeightA, double facingHeightB,
                             double length, int selector, int storey, int countA, int countB,
                             int deterioration, int partialFacing) {
  KabeArgs a;
  a.opening = opening;
  a.noStrength = noStrength;
  a.braceKind = braceKind;
  a.braceEnd = braceEnd;
  a.braceCross = braceCross;
  a.mudRow = mudRow;
  a.facingRowA = facingRowA;
  a.facingRowB = facingRowB;
  a.furringA = furringA;
  a.furringB = furringB;
  a.height = height;
  a.braceHeight = braceHeight;
  a.mudHeight = mudHeight;
  a.facingHeightA = facingHeightA;
  a.facingHeightB = facingHeightB;
  a.length = length;
  a.selector = selector;
  a.storey = storey;
  a.countA = countA;
  a.countB = countB;
  a.deterioration = deterioration;
  a.partialFacing = partialFacing;
  return a;
}

// The wall record's own fields as the first arguments; length, selector,
// storey, count flags, deterioration word and partial-facing mode as given.
inline KabeArgs KabeArgsOf(const KabeRec& k, double length, int selector, int storey, int countA,
                           int countB, int deterioration, int partialFacing) {
  return PackKabeArgs(k.opening, k.noStrength, k.braceKind, k.braceEnd, k.braceCross, k.mudRow,
                      k.facingRowA, k.facingRowB, k.furringA, k.furringB, k.height, k.braceHeight,
                      k.mudHeight, k.facingHeightA, k.facingHeightB, length, selector, storey,
                      countA, countB, deterioration, partialFacing);
}

// Base strength per metre, kN/m.
double KabeTairyoku(const SpecTables& t, const KabeFuncSettings& s, const KabeArgs& a);
// Stiffness per metre (the unit of the 剛性 column; the strength under
// 一般診断法 and 新耐震木造住宅検証法).
double KabeGousei(const SpecTables& t, const KabeFuncSettings& s, const KabeArgs& a);
// Wall factor 壁倍率.
double KabeBairitsu(const SpecTables& t, const KabeFuncSettings& s, const KabeArgs& a);

// Base strength (KabeTairyoku) and stiffness (KabeGousei) of one wall for
// each brace table selector (indexed by SujiSelector; a.selector is not
// read), and its wall factor (KabeBairitsu), computing once the terms the
// tables do not change. With `withGousei` false the stiffnesses are left
// alone.
struct KabeSelectorValues {
  double tairyoku[3];
  double gousei[3];
  double bairitsu;
};
KabeSelectorValues KabeValuesBySelector(const SpecTables& t, const KabeFuncSettings& s,
                                        const KabeArgs& a, bool withGousei);

// The same with the 22 arguments in their order.
double KabeTairyoku(const SpecTables& t, const KabeFuncSettings& s, int opening, int noStrength,
                    int braceKind, int braceEnd, int braceCross, int mudRow, int facingRowA,
                    int facingRowB, int furringA, int furringB, double height, double braceHeight,
                    double mudHeight, double facingHeightA, double facingHeightB, double length,
                    int selector, int storey, int countA, int countB, int deterioration,
                    int partialFacing);
double KabeGousei(const SpecTables& t, const KabeFuncSettings& s, int opening, int noStrength,
                  int braceKind, int braceEnd, int braceCross, int mudRow, int facingRowA,
                  int facingRowB, int furringA, int furringB, double height, double braceHeight,
                  double mudHeight, double facingHeightA, double facingHeightB, double length,
                  int selector, int storey, int countA, int countB, int deterioration,
                  int partialFacing);
double KabeBairitsu(const SpecTables& t, const KabeFuncSettings& s, int opening, int noStrength,
                    int braceKind, int braceEnd, int braceCross, int mudRow, int facingRowA,
                    int facingRowB, int furringA, int furringB, double height, double braceHeight,
                    double mudHeight, double facingHeightA, double facingHeightB, double length,
                    int selector, int storey, int countA, int countB, int deterioration,
                    int partialFacing);

// SujiTable row that a brace kind (0..10) and end fixing select, and the
// factor the end fixing applies to it in the strength and stiffness
// (1 for the wall factor). Row 0 with factor 0 for 無し, 不明 and kinds
// outside 0..10.
struct SujiRowChoice {
  int row;
  double factor;
};
SujiRowChoice SujiRowForStrength(int braceKind, int braceEnd);
int SujiRowForBairitsu(int braceKind, int braceEnd);

// Revision factors of the 2025 edition by the 2-bit deterioration value
// (a value of 3, which editors never write, counts as 2).
double Kaitei2025CoreFactor(int value);
double Kaitei2025FacingFactor(int value);

}  // namespace vk
