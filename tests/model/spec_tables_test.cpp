// Built-in rows of the wall-element, joint-hardware and floor tables, spot-checked
// against the published table values, and the brace-list to brace-row rule.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "model/spec_tables.h"
#include "model/text.h"

namespace vk {
namespace {

// Each test gets a freshly built SpecTables. SetUp fills it with a nonzero byte pattern before
// InitSpecTables runs, so every field the tests read, including text padding, must have been
// written by InitSpecTables.
class SpecTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t = std::make_unique<SpecTables>();
    // Garbage first, so a row that InitSpecTables forgets shows up.
    std::memset(t.get(), 0x5A, sizeof *t);
    // InitSpecTables must overwrite every byte the tests inspect. Any field it leaves alone still
    // holds the fill pattern and fails the value or zero-padding checks below.
    InitSpecTables(*t);
  }
  std::unique_ptr<SpecTables> t;
};

// One expected row of an element table. The table string is resolved by RowOf, and row is the
// zero-based index into that table.
struct YousoCase {
  const char* table;
  int row;  // index, "No." minus one
  const char16_t* symbol;
  const char16_t* name;
  // Compared with EXPECT_DOUBLE_EQ, so literals like 2.32 must match the stored doubles to within
  // a few ULPs, not merely to the printed digits.
  double tairyoku, gousei, bairitsu;
  // Integer flags are compared exactly. In the menzai cases hyouji takes the values 0 to 3, per
  // the comment on the cases.
  int shindan, hyouji;
};

// Picks the table named by c.table. Any string other than the four matched here, including
// "tsuchi", selects TsuchiTable.
const YousoRec& RowOf(const SpecTables& t, const YousoCase& c) {
  // Copying into std::string makes the comparisons below compare contents; comparing the raw const
  // char* would compare addresses.
  std::string table = c.table;
  if (table == "menzai") return t.MenzaiTable[c.row];
  if (table == "suji") return t.SujiTable[c.row];
  if (table == "sujiB") return t.SujiTableB[c.row];
  if (table == "sujiC") return t.SujiTableC[c.row];
  return t.TsuchiTable[c.row];
}

TEST_F(SpecTablesTest, ElementRowsMatchTheBuiltInTables) {
  const YousoCase cases[] = {
      // 面材 No.1 (two blanks), No.2, No.3, No.6, No.7 (川の字 = 1), No.20 (真壁 = 2),
      // No.26 (胴縁 = 3), No.34 (last predefined), No.35 and No.45 (user rows).
      {"menzai", 0, u"  ", u"無し", 0, 0, 0, 0, 0},
      {"menzai", 1, u"??", u"不明", 0, 0, 0, 0, 0},
      {"menzai", 2, u"K1", u"木ずり釘打ち", 0.8, 70, 0.5, 1, 0},
      {"menzai", 5, u"Pb", u"構造用合板大壁四周ﾋﾞｽ", 3.4, 1040, 2.5, 0, 0},
      {"menzai", 6, u"P3", u"構造用合板大壁川の字N50", 3.1, 470, 0, 0, 1},
      {"menzai", 13, u"SB", u"ｼｰｼﾞﾝｸﾞﾎﾞｰﾄﾞ外100中200SN40", 3, 790, 1, 0, 0},
      {"menzai", 18, u"Sv", u"窯業系ｻｲﾃﾞｨﾝｸﾞ縦張", 1.7, 260, 0, 1, 0},
      {"menzai", 19, u"P5", u"構造用合板真壁四周N50", 5, 910, 2.5, 0, 2},
      {"menzai", 22, u"Ga", u"石膏ﾎﾞｰﾄﾞ12大壁四周GNF25", 1.6, 310, 0.9, 1, 0},
      {"menzai", 25, u"Gc", u"石膏ﾎﾞｰﾄﾞ12胴縁ﾋﾞｽ", 1.3, 350, 0, 0, 3},
      {"menzai", 27, u"L1", u"合板3mm大壁四周N25", 0.9, 200, 0, 1, 0},
      {"menzai", 33, u"RM", u"ﾗｽﾎﾞｰﾄﾞ＋ﾓﾙﾀﾙ塗り", 1.8, 340, 0, 0, 2},
      {"menzai", 34, u"X1", u"その他1", 0, 0, 0, 0, 0},
      {"menzai", 42, u"X9", u"その他9", 0, 0, 0, 0, 0},
      {"menzai", 43, u"Xa", u"その他10", 0, 0, 0, 0, 0},
      {"menzai", 44, u"Xb", u"その他11", 0, 0, 0, 0, 0},
      // 筋かい: every used row, then the empty spares.
      {"suji", 0, u"  ", u"無し", 0, 0, 0, 0, 0},
      {"suji", 1, u"??", u"不明", 0, 0, 0, 0, 0},
      {"suji", 2, u"BT", u"9mmφ", 1.6, 210, 1, 0, 0},
      {"suji", 3, u"B1", u"15x90", 1.6, 320, 1, 1, 0},
      {"suji", 4, u"B2", u"30x90", 2.4, 480, 1.5, 0, 0},
      {"suji", 5, u"B2", u"30x90くぎ打ち", 1.9, 390, 1.5, 1, 0},
      {"suji", 6, u"B3", u"45x90", 3.2, 650, 2, 0, 0},
      {"suji", 7, u"B3", u"45x90くぎ打ち", 2.6, 520, 2, 1, 0},
      {"suji", 8, u"B4", u"90x90", 4.8, 830, 3, 0, 0},
      {"suji", 9, u"Ba", u"その他1", 0, 0, 0, 0, 0},
      {"suji", 10, u"Bb", u"その他2", 0, 0, 0, 0, 0},
      {"suji", 11, u"B5", u"方杖添柱", 1.3, 220, 0, 0, 0},
      {"suji", 12, u"B5", u"方杖添無", 0.7, 70, 0, 1, 0},
      {"suji", 13, u"", u"", 0, 0, 0, 0, 0},
      {"suji", 14, u"", u"", 0, 0, 0, 0, 0},
      // One-way tables: SujiTable's symbol, name, 壁倍率 and flag, their own values.
      {"sujiB", 2, u"BT", u"9mmφ", 0, 0, 1, 0, 0},
      {"sujiC", 2, u"BT", u"9mmφ", 3.1, 430, 1, 0, 0},
      {"sujiB", 3, u"B1", u"15x90", 1.7, 320, 1, 1, 0},
      {"sujiC", 3, u"B1", u"15x90", 1.3, 320, 1, 1, 0},
      {"sujiB", 4, u"B2", u"30x90", 2.9, 510, 1.5, 0, 0},
      {"sujiC", 4, u"B2", u"30x90", 1.8, 450, 1.5, 0, 0},
      {"sujiB", 5, u"B2", u"30x90くぎ打ち", 2.32, 408, 1.5, 1, 0},
      {"sujiC", 5, u"B2", u"30x90くぎ打ち", 1.44, 360, 1.5, 1, 0},
      {"sujiB", 6, u"B3", u"45x90", 3.7, 670, 2, 0, 0},
      {"sujiC", 6, u"B3", u"45x90", 2.6, 640, 2, 0, 0},
      {"sujiB", 7, u"B3", u"45x90くぎ打ち", 2.96, 536, 2, 1, 0},
      {"sujiC", 7, u"B3", u"45x90くぎ打ち", 2.08, 512, 2, 1, 0},
      {"sujiB", 8, u"B4", u"90x90", 6.9, 1010, 3, 0, 0},
      {"sujiC", 8, u"B4", u"90x90", 2.7, 640, 3, 0, 0},
      {"sujiB", 9, u"Ba", u"その他1", 0, 0, 0, 0, 0},
      {"sujiC", 10, u"Bb", u"その他2", 0, 0, 0, 0, 0},
      {"sujiB", 11, u"B5", u"方杖添柱", 1.3, 220, 0, 0, 0},
      {"sujiC", 12, u"B5", u"方杖添無", 0.7, 70, 0, 1, 0},
      {"sujiB", 14, u"", u"", 0, 0, 0, 0, 0},
      // 土塗り壁: every used row and the spares around the edge.
      {"tsuchi", 0, u"  ", u"無し", 0, 0, 0, 0, 0},
      {"tsuchi", 1, u"??", u"不明", 0, 0, 0, 0, 0},
      {"tsuchi", 2, u"T1", u"4～5cm", 2.4, 480, 0, 1, 0},
      {"tsuchi", 3, u"T2", u"5～7cm", 2.8, 560, 0.5, 1, 0},
      {"tsuchi", 4, u"T3", u"7～9cm", 3.5, 680, 0.5, 0, 0},
      {"tsuchi", 5, u"T4", u"9cm～", 3.9, 750, 0.5, 0, 0},
      {"tsuchi", 6, u"", u"", 0, 0, 0, 0, 0},
      {"tsuchi", 14, u"", u"", 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    // Labels each failure with its table and row, for example "sujiC row 7", since the loop checks
    // many rows under one test.
    SCOPED_TRACE(std::string(c.table) + " row " + std::to_string(c.row));
    const YousoRec& r = RowOf(*t, c);
    // TextOf reads up to the first NUL or the field's capacity. Spare rows such as suji 13
    // therefore compare equal to an empty string.
    EXPECT_EQ(TextOf(r.symbol), std::u16string_view(c.symbol));
    EXPECT_EQ(TextOf(r.name), std::u16string_view(c.name));
    EXPECT_DOUBLE_EQ(r.tairyoku, c.tairyoku);
    EXPECT_DOUBLE_EQ(r.gousei, c.gousei);
    EXPECT_DOUBLE_EQ(r.bairitsu, c.bairitsu);
    EXPECT_EQ(r.shindan, c.shindan);
    EXPECT_EQ(r.hyouji, c.hyouji);
  }
}

TEST_F(SpecTablesTest, EveryTextFieldIsTerminatedAndPaddedWithZeros) {
  // Here n is the text length before the first NUL within cap. The text must end before used_cap,
  // and every unit from n up to the full cap must be zero. A failing ASSERT returns only from this
  // lambda, so the loops go on checking later rows.
  auto check = [](const char16_t* s, std::size_t cap, std::size_t used_cap) {
    std::size_t n = TextOf(s, cap).size();
    ASSERT_LT(n, used_cap);
    for (std::size_t i = n; i < cap; ++i) ASSERT_EQ(s[i], u'\0') << "unit " << i;
  };
  for (const auto& r : t->MenzaiTable) {
    check(r.symbol, YousoSymbolLen, YousoSymbolLen);
    // Menzai names must end before MenzaiNameLen, while their zero padding is still checked across
    // the whole YousoNameLen field.
    check(r.name, YousoNameLen, MenzaiNameLen);
  }
  // These arrays decay to pointers in the initializer list, so the row count comes from SujiRows
  // instead of a range-for.
  for (const auto* table : {t->SujiTable, t->SujiTableB, t->SujiTableC}) {
    for (int i = 0; i < SujiRows; ++i) {
      check(table[i].symbol, YousoSymbolLen, YousoSymbolLen);
      check(table[i].name, YousoNameLen, YousoNameLen);
    }
  }
  for (const auto& r : t->TsuchiTable) check(r.name, YousoNameLen, YousoNameLen);
  for (const auto& r : t->SetsuTable) {
    check(r.name, SetsuNameLen, SetsuNameLen);
    check(r.symbol, SetsuSymbolLen, SetsuSymbolLen);
  }
  for (const auto& n : t->YukaShiyouNames) check(n, FloorNameLen, FloorNameLen);
  for (const auto& n : t->HiuchiNames) check(n, FloorNameLen, FloorNameLen);
}

// The expected names and symbols keep their trailing ASCII and full-width blanks. TextOf keeps
// them, so each padding character is compared exactly.
TEST_F(SpecTablesTest, JointHardwareRowsKeepTheirBlanks) {
  struct Case {
    int row;
    const char16_t* name;
    const char16_t* symbol;
    double Ta;
  };
  const Case cases[] = {
      {0, u"接合部Ⅲ,Ⅳ <3kN　", u"釘　", 0.0},
      {1, u"接合部Ⅱ   ≧3kN　", u"VP  ", 5.0},
      {2, u"接合部Ⅰ   告示　", u"告示", 10.0},
      {3, u"接合部Ⅱ⁺  ≧7.5kN", u"HO  ", 7.5},
      {4, u"Ｎ値0.0の金物　 ", u"い　", 0.0},
      {5, u"Ｎ値0.65の金物　", u"ろ　", 3.4},
      {6, u"Ｎ値1.0の金物　 ", u"は　", 5.1},
      {7, u"Ｎ値1.4の金物 　", u"に　", 7.5},
      {8, u"Ｎ値1.6の金物 　", u"ほ　", 8.5},
      {9, u"Ｎ値1.8の金物　 ", u"へ　", 10.0},
      {10, u"Ｎ値2.8の金物　 ", u"と　", 15.0},
      {11, u"Ｎ値3.7の金物　 ", u"ち　", 20.0},
      {12, u"Ｎ値4.7の金物　 ", u"り　", 25.0},
      {13, u"Ｎ値5.6の金物　 ", u"ぬ　", 30.0},
      {14, u"Ｎ値7.5の金物　 ", u"ぬ+ ", 40.0},
      {15, u"ユーザー定義1　 ", u"U1  ", 0.0},
      {23, u"ユーザー定義9　 ", u"U9  ", 0.0},
      {24, u"ユーザー定義10　", u"U10 ", 0.0},
      {29, u"ユーザー定義15　", u"U15 ", 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("row " + std::to_string(c.row));
    const SetsuRec& r = t->SetsuTable[c.row];
    EXPECT_EQ(TextOf(r.name), std::u16string_view(c.name));
    EXPECT_EQ(TextOf(r.symbol), std::u16string_view(c.symbol));
    EXPECT_DOUBLE_EQ(r.Ta, c.Ta);
  }
  // The blanks are the exact code points: U+3000 after 釘, U+207A in row 3.
  EXPECT_EQ(t->SetsuTable[0].symbol[1], u'\u3000');
  EXPECT_EQ(t->SetsuTable[3].name[4], u'\u207A');
  // Row 1 pads with an ASCII space at the same position where row 3 has U+207A, which shows that
  // the two rows use different blanks there.
  EXPECT_EQ(t->SetsuTable[1].name[4], u' ');
  // Every user row carries Ta 0 until edited.
  for (int i = 15; i < SetsuRows; ++i) EXPECT_EQ(t->SetsuTable[i].Ta, 0.0) << i;
}

TEST_F(SpecTablesTest, FloorRowsMatchTheBuiltInTables) {
  struct Case {
    int row;
    const char16_t* name;
    double bai;
  };
  const Case spec[] = {
      {0, u"吹抜", 0},
      {1, u"床合板12mm根太落込@340", 2},
      {5, u"床合板12mm根太半欠@500", 1.12},
      {7, u"構造用合板厚24mm4周釘打", 3},
      {9, u"杉12*180根太落込半欠@340", 0.39},
      {12, u"杉12*180根太半欠転ばし", 0.24},
      {16, u"屋根矩勾配杉板厚9*180", 0.1},
      {17, u"その他１", 0},
      {21, u"その他５", 0},
  };
  for (const auto& c : spec) {
    SCOPED_TRACE("spec " + std::to_string(c.row));
    EXPECT_EQ(TextOf(t->YukaShiyouNames[c.row]), std::u16string_view(c.name));
    EXPECT_DOUBLE_EQ(t->YukaShiyouBai[c.row], c.bai);
  }
  const Case hiuchi[] = {
      {0, u"火打なし", 0},
      {1, u"火打負担面積2.5㎡梁成240", 0.8},
      {4, u"火打負担面積3.3㎡梁成240", 0.48},
      {9, u"火打負担面積5.0㎡梁成105", 0.15},
      {10, u"その他１", 0},
      {14, u"その他５", 0},
  };
  for (const auto& c : hiuchi) {
    SCOPED_TRACE("hiuchi " + std::to_string(c.row));
    EXPECT_EQ(TextOf(t->HiuchiNames[c.row]), std::u16string_view(c.name));
    EXPECT_DOUBLE_EQ(t->HiuchiBai[c.row], c.bai);
  }
  // A floor-spec code 108 is 火打 3 and spec 12: 0.24 + 0.5 = 0.74.
  const int code = 108;
  // Row 3 of HiuchiBai is not among the hiuchi cases above. This sum is what pins its value to
  // 0.5, together with the TableRow check at the end.
  EXPECT_DOUBLE_EQ(t->YukaShiyouBai[code % 32] + t->HiuchiBai[code / 32], 0.74);
}

// The expected table is indexed by list position, then by end fixing 0 to 3. Only end 0 moves
// kinds 4 and 5 to their nailed rows, so end 0 is the nailed fixing.
TEST(SujiRowOfBrace, ListPositionAndEndFixingPickTheRow) {
  // Positions 0-3 are rows 0-3; 4 is 30x90 (row 4, nailed row 5); 5 is
  // 45x90 (row 6, nailed row 7); 6-10 are rows 8-12 whatever the end.
  const int expected[BraceKindCount][4] = {
      {0, 0, 0, 0},   {1, 1, 1, 1},   {2, 2, 2, 2},   {3, 3, 3, 3},
      {5, 4, 4, 4},   {7, 6, 6, 6},   {8, 8, 8, 8},   {9, 9, 9, 9},
      {10, 10, 10, 10}, {11, 11, 11, 11}, {12, 12, 12, 12},
  };
  // Checks every kind against each of the four ends. The streamed kind and end identify the
  // failing pair.
  for (int kind = 0; kind < BraceKindCount; ++kind)
    for (int end = 0; end < 4; ++end)
      EXPECT_EQ(SujiRowOfBrace(kind, end), expected[kind][end]) << kind << "," << end;
}

// A kind outside the list maps to row 0 (無し) whatever the end, whether it is -1, 11 or 1000000.
TEST(SujiRowOfBrace, OutOfRangeValuesStayInsideTheTable) {
  EXPECT_EQ(SujiRowOfBrace(-1, 0), 0);
  EXPECT_EQ(SujiRowOfBrace(11, 0), 0);
  EXPECT_EQ(SujiRowOfBrace(1000000, 3), 0);
  // An end fixing other than くぎ打 is not nailed.
  EXPECT_EQ(SujiRowOfBrace(4, 7), 4);
  // End -1 is also treated as unnailed: kind 5 gives row 6 (45x90), not row 7.
  EXPECT_EQ(SujiRowOfBrace(5, -1), 6);
}

TEST_F(SpecTablesTest, BraceRowsAsTheWallsUseThem) {
  // A nailed 90x90 brace takes 4.8 kN/m before its end factor of 0.7.
  EXPECT_DOUBLE_EQ(t->SujiTable[SujiRowOfBrace(6, 0)].tairyoku, 4.8);
  // A nailed one-way 30x90 brace is listed as B2 with 1.9 kN/m.
  const YousoRec& r = t->SujiTable[SujiRowOfBrace(4, 0)];
  EXPECT_EQ(TextOf(r.symbol), u"B2");
  EXPECT_DOUBLE_EQ(r.tairyoku, 1.9);
  // 鉄筋9mm one way: nothing in compression, 3.1 in tension.
  EXPECT_DOUBLE_EQ(t->SujiTableB[SujiRowOfBrace(2, 3)].tairyoku, 0.0);
  EXPECT_DOUBLE_EQ(t->SujiTableC[SujiRowOfBrace(2, 3)].tairyoku, 3.1);
}

// TableRow returns the element at the index when the index is in range, otherwise element 0. Index
// 44 is the last menzai row, and 45 and -1 fall back to row 0.
TEST_F(SpecTablesTest, TableRowFallsBackToRowZero) {
  EXPECT_EQ(&TableRow(t->MenzaiTable, 44), &t->MenzaiTable[44]);
  EXPECT_EQ(&TableRow(t->MenzaiTable, 45), &t->MenzaiTable[0]);
  EXPECT_EQ(&TableRow(t->TsuchiTable, -1), &t->TsuchiTable[0]);
  EXPECT_EQ(TableRow(t->YukaShiyouBai, 22), 0.0);
  EXPECT_EQ(TableRow(t->HiuchiBai, 3), 0.5);
  EXPECT_EQ(TableRow(t->SetsuTable, 30).Ta, 0.0);
  EXPECT_EQ(TableRow(t->SetsuTable, 29).Ta, 0.0);
  // Row 14 is the last predefined joint row, Ta 40, so it is read directly rather than through the
  // fallback.
  EXPECT_EQ(TableRow(t->SetsuTable, 14).Ta, 40.0);
}

}  // namespace
}  // namespace vk
