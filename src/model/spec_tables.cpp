/*
 * Fills a SpecTables value with the built-in rows of the element, joint and floor tables. Constant
 * row lists in the anonymous namespace hold each symbol, name and value as literals.
 * InitSpecTables first zeroes the whole struct, then copies each list into its table through
 * SetRow or CopyText, and generates the numbered user rows that follow the built-in ones. The
 * brace list is copied three times; the B and C copies take their tairyoku and gousei from a
 * parallel list. SujiRowOfBrace maps a brace list position and an end fixing to a row of that
 * brace table.
 */
#include "model/spec_tables.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <type_traits>

#include "model/text.h"

namespace vk {

namespace {

// One built-in element row as literals, with fields in the order of the brace initialisers below;
// SetRow copies it into a YousoRec.
struct YousoRow {
  const char16_t* symbol;
  const char16_t* name;
  double tairyoku;
  double gousei;
  double bairitsu;
  int32_t shindan;
  int32_t hyouji;
};

// Cuts the symbol to YousoSymbolLen - 1 units and the name to nameCap - 1 units, capped at the
// record's field. With nameCap 64, CopyText writes only units 0..63 of the 66-unit name field, so
// units 64 and 65 keep what was there, which is zero after InitSpecTables' memset.
void SetRow(YousoRec& r, const YousoRow& v, std::size_t nameCap) {
  CopyText(r.symbol, v.symbol);
  CopyText(r.name, std::min<std::size_t>(nameCap, YousoNameLen), v.name);
  r.tairyoku = v.tairyoku;
  r.gousei = v.gousei;
  r.bairitsu = v.bairitsu;
  r.shindan = v.shindan;
  r.hyouji = v.hyouji;
}

// The first row of every element table is 無し; its symbol is two blanks.
constexpr YousoRow kMenzaiRows[] = {
    {u"  ", u"無し", 0, 0, 0, 0, 0},
    {u"??", u"不明", 0, 0, 0, 0, 0},
    {u"K1", u"木ずり釘打ち", 0.8, 70, 0.5, 1, 0},
    {u"P1", u"構造用合板大壁四周N50", 5.2, 860, 2.5, 0, 0},
    {u"Pa", u"構造用合板大壁四周FN50", 4.5, 760, 2.5, 1, 0},
    {u"Pb", u"構造用合板大壁四周ﾋﾞｽ", 3.4, 1040, 2.5, 0, 0},
    {u"P3", u"構造用合板大壁川の字N50", 3.1, 470, 0, 0, 1},
    {u"Q1", u"構造用パネル四周N50", 5, 920, 2.5, 0, 0},
    {u"PB", u"ﾊﾟｰﾃｨｸﾙﾎﾞｰﾄﾞ四周N50", 5, 1060, 0, 0, 0},
    {u"HB", u"ﾊｰﾄﾞﾎﾞｰﾄﾞ四周N50", 3.9, 1140, 0, 0, 0},
    {u"HW", u"硬質木片ｾﾒﾝﾄ板四周N50", 4.1, 1020, 1.5, 0, 0},
    {u"KK", u"けい酸ｶﾙｼｳﾑ板四周GNF40", 3.1, 780, 2, 0, 0},
    {u"FB", u"ﾌﾚｷｼﾌﾞﾙ板四周GNF40", 3.8, 930, 2, 0, 0},
    {u"SB", u"ｼｰｼﾞﾝｸﾞﾎﾞｰﾄﾞ外100中200SN40", 3, 790, 1, 0, 0},
    {u"MS", u"ﾗｽｼｰﾄ＋ﾓﾙﾀﾙ塗り", 2.5, 810, 1, 0, 0},
    {u"MK", u"木ずり＋ﾓﾙﾀﾙ塗り", 2.2, 610, 0.5, 0, 0},
    {u"SH", u"窯業系ｻｲﾃﾞｨﾝｸﾞ横張", 0.8, 200, 0, 1, 0},
    {u"SV", u"窯業系ｻｲﾃﾞｨﾝｸﾞ12縦張", 1.2, 260, 0, 1, 0},
    {u"Sv", u"窯業系ｻｲﾃﾞｨﾝｸﾞ縦張", 1.7, 260, 0, 1, 0},
    {u"P5", u"構造用合板真壁四周N50", 5, 910, 2.5, 0, 2},
    {u"P2", u"構造用合板真壁貫N50", 3, 430, 1.5, 0, 2},
    {u"G1", u"石膏ﾎﾞｰﾄﾞ12大壁四周GN40", 2.6, 450, 0.9, 0, 0},
    {u"Ga", u"石膏ﾎﾞｰﾄﾞ12大壁四周GNF25", 1.6, 310, 0.9, 1, 0},
    {u"Gb", u"石膏ﾎﾞｰﾄﾞ12大壁四周ﾋﾞｽ", 2.2, 510, 0, 0, 0},
    {u"G3", u"石膏ﾎﾞｰﾄﾞ12大壁川の字ﾋﾞｽ", 2, 340, 0, 0, 1},
    {u"Gc", u"石膏ﾎﾞｰﾄﾞ12胴縁ﾋﾞｽ", 1.3, 350, 0, 0, 3},
    {u"Gd", u"石膏ﾎﾞｰﾄﾞ12胴縁GN40", 1.1, 180, 0, 0, 3},
    {u"L1", u"合板3mm大壁四周N25", 0.9, 200, 0, 1, 0},
    {u"G4", u"石膏ﾎﾞｰﾄﾞ12真壁川の字GNF40", 1.3, 290, 0, 0, 2},
    {u"G5", u"石膏ﾎﾞｰﾄﾞ12真壁貫ﾋﾞｽ", 1.6, 440, 0, 0, 2},
    {u"P4", u"構造用合板真壁川の字N50", 4, 730, 0, 0, 2},
    {u"RB", u"ﾗｽﾎﾞｰﾄﾞ真壁貫", 1, 200, 0, 0, 2},
    {u"RS", u"ﾗｽﾎﾞｰﾄﾞ＋漆喰", 1.3, 250, 0, 0, 2},
    {u"RM", u"ﾗｽﾎﾞｰﾄﾞ＋ﾓﾙﾀﾙ塗り", 1.8, 340, 0, 0, 2},
};
// Rows from 34 up to MenzaiRows - 1 (34..44) are generated in InitSpecTables; the static_assert
// keeps the literal list exactly this long.
constexpr int kMenzaiUserFirst = 34;  // その他1 .. その他11
static_assert(std::size(kMenzaiRows) == kMenzaiUserFirst);
// One symbol per generated row, indexed by the row number minus kMenzaiUserFirst.
constexpr const char16_t* kMenzaiUserSymbols[MenzaiRows - kMenzaiUserFirst] = {
    u"X1", u"X2", u"X3", u"X4", u"X5", u"X6", u"X7", u"X8", u"X9", u"Xa", u"Xb"};

constexpr YousoRow kSujiRows[] = {
    {u"  ", u"無し", 0, 0, 0, 0, 0},
    {u"??", u"不明", 0, 0, 0, 0, 0},
    {u"BT", u"9mmφ", 1.6, 210, 1, 0, 0},
    {u"B1", u"15x90", 1.6, 320, 1, 1, 0},
    {u"B2", u"30x90", 2.4, 480, 1.5, 0, 0},
    {u"B2", u"30x90くぎ打ち", 1.9, 390, 1.5, 1, 0},
    {u"B3", u"45x90", 3.2, 650, 2, 0, 0},
    {u"B3", u"45x90くぎ打ち", 2.6, 520, 2, 1, 0},
    {u"B4", u"90x90", 4.8, 830, 3, 0, 0},
    {u"Ba", u"その他1", 0, 0, 0, 0, 0},
    {u"Bb", u"その他2", 0, 0, 0, 0, 0},
    {u"B5", u"方杖添柱", 1.3, 220, 0, 0, 0},
    {u"B5", u"方杖添無", 0.7, 70, 0, 1, 0},
};
// SujiRows is 15, so SujiTable rows 13 and 14 and their B and C copies stay zeroed.
constexpr int kSujiRowsUsed = 13;
static_assert(std::size(kSujiRows) == kSujiRowsUsed);

// One-way brace values: 耐力 and 剛性 for a brace loaded in compression
// (B) and in tension (C), by SujiTable row; the other columns are those of
// SujiTable.
struct OneWayValues {
  double tairyokuB, gouseiB, tairyokuC, gouseiC;
};
// Row i here pairs with row i of kSujiRows, and more entries than kSujiRowsUsed would not compile.
// For example, row 3 (B1) gives SujiTableB 1.7 and 320, and SujiTableC 1.3 and 320.
constexpr OneWayValues kSujiOneWay[kSujiRowsUsed] = {
    {0, 0, 0, 0},          {0, 0, 0, 0},           {0, 0, 3.1, 430},
    {1.7, 320, 1.3, 320},  {2.9, 510, 1.8, 450},   {2.32, 408, 1.44, 360},
    {3.7, 670, 2.6, 640},  {2.96, 536, 2.08, 512}, {6.9, 1010, 2.7, 640},
    {0, 0, 0, 0},          {0, 0, 0, 0},           {1.3, 220, 1.3, 220},
    {0.7, 70, 0.7, 70},
};

// Six built-in rows, so TsuchiTable rows 6..14 stay zeroed.
constexpr YousoRow kTsuchiRows[] = {
    {u"  ", u"無し", 0, 0, 0, 0, 0},
    {u"??", u"不明", 0, 0, 0, 0, 0},
    {u"T1", u"4～5cm", 2.4, 480, 0, 1, 0},
    {u"T2", u"5～7cm", 2.8, 560, 0.5, 1, 0},
    {u"T3", u"7～9cm", 3.5, 680, 0.5, 0, 0},
    {u"T4", u"9cm～", 3.9, 750, 0.5, 0, 0},
};

// A floor or horizontal-brace row: a name and its bai value, copied into the parallel name and
// value arrays of SpecTables at the same index.
struct FloorRow {
  const char16_t* name;
  double bai;
};

constexpr FloorRow kYukaShiyouRows[] = {
    {u"吹抜", 0},
    {u"床合板12mm根太落込@340", 2},
    {u"床合板12mm根太半欠@340", 1.6},
    {u"床合板12mm根太転ばし@340", 1},
    {u"床合板12mm根太落込@500", 1.4},
    {u"床合板12mm根太半欠@500", 1.12},
    {u"床合板12mm根太転ばし@500", 0.7},
    {u"構造用合板厚24mm4周釘打", 3},
    {u"構造用合板厚24mm川字釘打", 1.2},
    {u"杉12*180根太落込半欠@340", 0.39},
    {u"杉12*180根太転ばし@340", 0.3},
    {u"杉12*180根太落込@500", 0.26},
    {u"杉12*180根太半欠転ばし", 0.24},
    {u"屋根5寸勾配合板厚9mm", 0.7},
    {u"屋根矩勾配合板厚9mm", 0.5},
    {u"屋根5寸勾配杉板厚9*180", 0.2},
    {u"屋根矩勾配杉板厚9*180", 0.1},
    {u"その他１", 0},
    {u"その他２", 0},
    {u"その他３", 0},
    {u"その他４", 0},
    {u"その他５", 0},
};
static_assert(std::size(kYukaShiyouRows) == YukaShiyouRows);

constexpr FloorRow kHiuchiRows[] = {
    {u"火打なし", 0},
    {u"火打負担面積2.5㎡梁成240", 0.8},
    {u"火打負担面積2.5㎡梁成150", 0.6},
    {u"火打負担面積2.5㎡梁成105", 0.5},
    {u"火打負担面積3.3㎡梁成240", 0.48},
    {u"火打負担面積3.3㎡梁成150", 0.36},
    {u"火打負担面積3.3㎡梁成105", 0.3},
    {u"火打負担面積5.0㎡梁成240", 0.24},
    {u"火打負担面積5.0㎡梁成150", 0.18},
    {u"火打負担面積5.0㎡梁成105", 0.15},
    {u"その他１", 0},
    {u"その他２", 0},
    {u"その他３", 0},
    {u"その他４", 0},
    {u"その他５", 0},
};
static_assert(std::size(kHiuchiRows) == HiuchiRows);

// The blanks are part of the names and symbols: ASCII spaces and
// ideographic spaces (U+3000) line the list columns up.
struct SetsuRow {
  const char16_t* name;
  const char16_t* symbol;
  double Ta;
};
// Built-in rows in table order. Ta is copied unchanged, and the user rows from 15 on get 0.
constexpr SetsuRow kSetsuRows[] = {
    {u"接合部Ⅲ,Ⅳ <3kN\u3000", u"釘\u3000", 0.0},
    {u"接合部Ⅱ   ≧3kN\u3000", u"VP  ", 5.0},
    {u"接合部Ⅰ   告示\u3000", u"告示", 10.0},
    {u"接合部Ⅱ\u207A  ≧7.5kN", u"HO  ", 7.5},
    {u"Ｎ値0.0の金物\u3000 ", u"い\u3000", 0.0},
    {u"Ｎ値0.65の金物\u3000", u"ろ\u3000", 3.4},
    {u"Ｎ値1.0の金物\u3000 ", u"は\u3000", 5.1},
    {u"Ｎ値1.4の金物 \u3000", u"に\u3000", 7.5},
    {u"Ｎ値1.6の金物 \u3000", u"ほ\u3000", 8.5},
    {u"Ｎ値1.8の金物\u3000 ", u"へ\u3000", 10.0},
    {u"Ｎ値2.8の金物\u3000 ", u"と\u3000", 15.0},
    {u"Ｎ値3.7の金物\u3000 ", u"ち\u3000", 20.0},
    {u"Ｎ値4.7の金物\u3000 ", u"り\u3000", 25.0},
    {u"Ｎ値5.6の金物\u3000 ", u"ぬ\u3000", 30.0},
    {u"Ｎ値7.5の金物\u3000 ", u"ぬ+ ", 40.0},
};
constexpr int kSetsuUserFirst = 15;
static_assert(std::size(kSetsuRows) == kSetsuUserFirst);

// Builds the decimal digits of n from the lowest digit up, inserting each at the front: 11 gives
// "1", then "11". The do-while makes 0 give "0". It is called here only with positive counts.
std::u16string Number(int n) {
  std::u16string s;
  do {
    s.insert(s.begin(), static_cast<char16_t>(u'0' + n % 10));
    n /= 10;
  } while (n > 0);
  return s;
}

}  // namespace

void InitSpecTables(SpecTables& t) {
  // The static_assert allows the memset to clear the struct bytewise. Every row past the built-in
  // ones, and every unit past each copied text, ends up zero.
  static_assert(std::is_trivially_copyable_v<SpecTables>);
  std::memset(&t, 0, sizeof t);

  // Facing names are copied with MenzaiNameLen, so at most 63 units of the name field are written.
  for (int i = 0; i < kMenzaiUserFirst; ++i) SetRow(t.MenzaiTable[i], kMenzaiRows[i], MenzaiNameLen);
  for (int i = kMenzaiUserFirst; i < MenzaiRows; ++i) {
    // Row 34 gets その他1 and row 44 gets その他11; all their values are zero.
    std::u16string name = u"その他" + Number(i - kMenzaiUserFirst + 1);
    SetRow(t.MenzaiTable[i], {kMenzaiUserSymbols[i - kMenzaiUserFirst], name.c_str(), 0, 0, 0, 0, 0},
           MenzaiNameLen);
  }

  for (int i = 0; i < kSujiRowsUsed; ++i) {
    SetRow(t.SujiTable[i], kSujiRows[i], YousoNameLen);
    // B and C start as full copies of the row, including symbol, name and the other values, and
    // only tairyoku and gousei are replaced. For example, row 8 (B4) keeps bairitsu 3 in all three
    // copies, but has tairyoku 4.8, 6.9 and 2.7.
    t.SujiTableB[i] = t.SujiTable[i];
    t.SujiTableB[i].tairyoku = kSujiOneWay[i].tairyokuB;
    t.SujiTableB[i].gousei = kSujiOneWay[i].gouseiB;
    t.SujiTableC[i] = t.SujiTable[i];
    t.SujiTableC[i].tairyoku = kSujiOneWay[i].tairyokuC;
    t.SujiTableC[i].gousei = kSujiOneWay[i].gouseiC;
  }

  for (std::size_t i = 0; i < std::size(kTsuchiRows); ++i)
    SetRow(t.TsuchiTable[i], kTsuchiRows[i], YousoNameLen);

  for (int i = 0; i < kSetsuUserFirst; ++i) {
    // SetsuRec fields are filled directly rather than through SetRow; name and symbol are cut to
    // SetsuNameLen - 1 and SetsuSymbolLen - 1 units.
    CopyText(t.SetsuTable[i].name, kSetsuRows[i].name);
    CopyText(t.SetsuTable[i].symbol, kSetsuRows[i].symbol);
    t.SetsuTable[i].Ta = kSetsuRows[i].Ta;
  }
  // User rows: ユーザー定義1 .. 15 and U1 .. U15, padded to the width of
  // the predefined rows.
  for (int i = kSetsuUserFirst; i < SetsuRows; ++i) {
    const int n = i - kSetsuUserFirst + 1;
    const std::u16string digits = Number(n);
    // Worked example: n = 3 gives ユーザー定義3 plus an ideographic and an ASCII space, and the symbol
    // "U3" plus two spaces. n = 12 gives one ideographic space and "U12 ". So every generated name
    // is nine units and every symbol four.
    const std::u16string name = u"ユーザー定義" + digits + (n < 10 ? u"\u3000 " : u"\u3000");
    const std::u16string symbol = u"U" + digits + (n < 10 ? u"  " : u" ");
    CopyText(t.SetsuTable[i].name, name);
    CopyText(t.SetsuTable[i].symbol, symbol);
    t.SetsuTable[i].Ta = 0.0;
  }

  // Floor and horizontal-brace names go into the FloorNameLen-wide arrays, at most 31 units each,
  // and their bai values into the parallel arrays at the same index.
  for (int i = 0; i < YukaShiyouRows; ++i) {
    CopyText(t.YukaShiyouNames[i], kYukaShiyouRows[i].name);
    t.YukaShiyouBai[i] = kYukaShiyouRows[i].bai;
  }
  for (int i = 0; i < HiuchiRows; ++i) {
    CopyText(t.HiuchiNames[i], kHiuchiRows[i].name);
    t.HiuchiBai[i] = kHiuchiRows[i].bai;
  }
}

// Only positions 4 and 5 depend on braceEnd. With BraceEndKugi, position 4 (row 4, 30x90) gives
// row 5 and position 5 (row 6, 45x90) gives row 7. Any other end value gives the plain row.
int SujiRowOfBrace(int braceKind, int braceEnd) {
  // Brace list positions 0..10 against SujiTable rows: the list leaves out
  // the nailed rows 5 and 7.
  static constexpr int kRowOfKind[BraceKindCount] = {0, 1, 2, 3, 4, 6, 8, 9, 10, 11, 12};
  if (braceKind < 0 || braceKind >= BraceKindCount) return 0;
  const int row = kRowOfKind[braceKind];
  if (braceEnd == BraceEndKugi && (braceKind == 4 || braceKind == 5)) return row + 1;
  return row;
}

}  // namespace vk
