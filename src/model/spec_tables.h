// Element and hardware tables: wall elements (mud walls, braces, facings), joint
// hardware, floor boards and horizontal braces. Rows are referred to by
// index from the element records.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vk {

inline constexpr int TsuchiRows = 15;
inline constexpr int SujiRows = 15;
inline constexpr int MenzaiRows = 45;
inline constexpr int SetsuRows = 30;
inline constexpr int YukaShiyouRows = 22;
inline constexpr int HiuchiRows = 15;

inline constexpr int YousoSymbolLen = 8;
inline constexpr int YousoNameLen = 66;   // mud and brace rows
inline constexpr int MenzaiNameLen = 64;  // facing rows use this much of the field
inline constexpr int SetsuNameLen = 32;
inline constexpr int SetsuSymbolLen = 8;
inline constexpr int FloorNameLen = 32;

struct YousoRec {
  char16_t symbol[YousoSymbolLen];  // 記号
  double tairyoku;                  // 耐力 kN/m
  double gousei;                    // 剛性
  double bairitsu;                  // 壁倍率
  int32_t shindan;                  // 1 = 診断専用
  int32_t hyouji;                   // facing rows: 2 = 真壁
  char16_t name[YousoNameLen];      // 名称
};

struct SetsuRec {
  char16_t name[SetsuNameLen];
  char16_t symbol[SetsuSymbolLen];
  double Ta;  // kN
};

struct SpecTables {
  YousoRec TsuchiTable[TsuchiRows];
  YousoRec SujiTable[SujiRows];
  YousoRec MenzaiTable[MenzaiRows];
  // Constant one-way brace tables for the two senses of loading; never
  // edited or stored.
  YousoRec SujiTableB[SujiRows];
  YousoRec SujiTableC[SujiRows];
  SetsuRec SetsuTable[SetsuRows];
  char16_t YukaShiyouNames[YukaShiyouRows][FloorNameLen];
  double YukaShiyouBai[YukaShiyouRows];
  char16_t HiuchiNames[HiuchiRows][FloorNameLen];
  double HiuchiBai[HiuchiRows];
};

// Fills every table with its built-in rows; every other row and field is
// cleared.
void InitSpecTables(SpecTables& t);

inline constexpr int BraceKindCount = 11;  // positions in the brace list
inline constexpr int BraceEndKugi = 0;     // くぎ打

// SujiTable row of a brace list position (0..10) and end fixing: the
// nailed variants of 30x90 and 45x90 sit in their own rows. A position
// outside the list gives row 0 (無し).
int SujiRowOfBrace(int braceKind, int braceEnd);

// Row i of a table, or row 0 (無し, all values 0 in the built-in tables)
// when i comes from a record and lies outside the table.
template <typename T, std::size_t N>
const T& TableRow(const T (&table)[N], int i) {
  return i >= 0 && static_cast<std::size_t>(i) < N ? table[i] : table[0];
}

}  // namespace vk
