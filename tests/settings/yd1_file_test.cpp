// The wall-element table file: its layout byte by byte for the built-in
// tables, the round trip, the lock boxes on reading, and files that are not
// ours or are cut off.
#include "settings/yd1_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "model/text.h"
#include "support/failing_file_calls.h"
#include "support/long_names.h"
#include "support/recording_ui.h"

namespace vk {
namespace {

namespace fs = std::filesystem;

std::string BytesAt(const std::vector<uint8_t>& v, std::size_t at, std::size_t n) {
  return std::string(reinterpret_cast<const char*>(v.data()) + at, n);
}
std::string Pad(const std::string& s, std::size_t n, char c) {
  return s + std::string(n - s.size(), c);
}
std::string Right(const std::string& s, std::size_t n) {
  return std::string(n - s.size(), ' ') + s;
}

// The built-in tables, without a whole house around them.
std::unique_ptr<SpecTables> Tables() {
  auto t = std::make_unique<SpecTables>();
  InitSpecTables(*t);
  return t;
}

class Yd1 : public ::testing::Test {
 protected:
  std::unique_ptr<SpecTables> tables = Tables();
  SpecTables& t = *tables;
  YousoWork work{};
  void SetUp() override { CopyTablesToWork(t, work); }
  std::vector<uint8_t> File() const { return WriteYd1(work, t); }
};

TEST_F(Yd1, BuiltInTablesGiveTheLayoutByteForByte) {
  const std::vector<uint8_t> f = File();
  ASSERT_EQ(f.size(), 7099u);
  EXPECT_EQ(BytesAt(f, 0, 4), std::string("yd1\0", 4));

  // Facing row No.3, as the layout's example spells it out.
  const std::size_t row3 = 4 + 2 * 89;
  const std::string name = Cp932FromU16(u"木ずり釘打ち");
  ASSERT_EQ(name.size(), 12u);
  EXPECT_EQ(BytesAt(f, row3, 89), Pad("K1", 5, '\0') + Right("800", 16) + Right("70000", 16) +
                                    Right("500", 16) + " 1" + " 0" + Pad(name, 32, '\0'));
  // Facing row No.1: the symbol is two blanks.
  EXPECT_EQ(BytesAt(f, 4, 5), std::string("  \0\0\0", 5));
  // Facing row No.20 is drawn as 真壁 (表示 2).
  EXPECT_EQ(BytesAt(f, 4 + 19 * 89 + 53, 4), " 0 2");

  // Brace row No.7 (45x90) at 4009 + 6 × 87: no 表示 field.
  const std::size_t brace7 = 4009 + 6 * 87;
  EXPECT_EQ(BytesAt(f, brace7, 87), Pad("B3", 5, '\0') + Right("3200", 16) + Right("650000", 16) +
                                      Right("2000", 16) + " 0" + Pad("45x90", 32, '\0'));
  // Brace row No.14 is spare: empty texts and zeros.
  EXPECT_EQ(BytesAt(f, 4009 + 13 * 87, 87), Pad("", 5, '\0') + Right("0", 16) + Right("0", 16) +
                                              Right("0", 16) + " 0" + Pad("", 32, '\0'));
  // Mud row No.4 (T2) at 5314 + 3 × 87.
  EXPECT_EQ(BytesAt(f, 5314 + 3 * 87, 87), Pad("T2", 5, '\0') + Right("2800", 16) +
                                             Right("560000", 16) + Right("500", 16) + " 1" +
                                             Pad(Cp932FromU16(u"5～7cm"), 32, '\0'));
  // Floor row 0: board row 17 and horizontal-brace row 10.
  EXPECT_EQ(BytesAt(f, 6619, 96), Pad(Cp932FromU16(u"その他１"), 32, '\0') + Right("0", 16) +
                                    Pad(Cp932FromU16(u"その他１"), 32, '\0') + Right("0", 16));
}

TEST_F(Yd1, ValuesKeepThreeDecimalsThroughAWriteAndARead) {
  work.Menzai[40].tairyoku = 1.12;
  work.Menzai[40].gousei = 0.0005;
  work.Menzai[40].bairitsu = 123.4;
  work.Menzai[40].shindan = 10;
  work.Menzai[40].hyouji = 2;
  CopyText(work.Menzai[40].symbol, u"木A");
  CopyText(work.Menzai[40].name, MenzaiNameLen, u"構造用合板ﾃｽﾄ");
  t.YukaShiyouBai[19] = 2.345;
  CopyText(t.HiuchiNames[14], u"火打ﾃｽﾄ");
  t.HiuchiBai[14] = 0.15;
  const std::vector<uint8_t> f = File();
  EXPECT_EQ(BytesAt(f, 4 + 40 * 89 + 5, 16), Right("1120", 16));

  auto other = Tables();
  YousoWork back{};
  CopyTablesToWork(*other, back);
  ASSERT_EQ(ReadYd1(f, {}, back, *other), Yd1Fault::None);
  const YousoRec& r = back.Menzai[40];
  EXPECT_DOUBLE_EQ(r.tairyoku, 1.12);
  EXPECT_DOUBLE_EQ(r.gousei, 0.001);
  EXPECT_DOUBLE_EQ(r.bairitsu, 123.4);
  EXPECT_EQ(r.shindan, 10);
  EXPECT_EQ(r.hyouji, 2);
  EXPECT_EQ(TextOf(r.symbol), u"木A");
  EXPECT_EQ(TextOf(r.name), u"構造用合板ﾃｽﾄ");
  EXPECT_DOUBLE_EQ(other->YukaShiyouBai[19], 2.345);
  EXPECT_EQ(TextOf(other->HiuchiNames[14]), u"火打ﾃｽﾄ");
  EXPECT_DOUBLE_EQ(other->HiuchiBai[14], 0.15);
  // Written again, the same bytes.
  EXPECT_EQ(WriteYd1(back, *other), f);
}

// A value the house file cannot keep (耐力 and 剛性 up to 99,999.999, 壁倍率
// up to 999.9, none below 0), which no editor of the program takes, would
// change when a house is saved: such a table file is refused, naming the
// row and the field, and nothing is taken.
TEST_F(Yd1, ValuesAHouseFileCannotHoldRefuseTheFile) {
  struct Case {
    const char* name;
    double tairyoku, gousei, bairitsu;
    const char* text;
  } cases[] = {
      {"耐力 2,147,483.647", 2147483.647, 1, 1, "面材 No.41 の耐力 2147483.647 が範囲（0 〜 99999.999）の外です。"},
      {"剛性 123,456.789", 1, 123456.789, 1, "面材 No.41 の剛性 123456.789 が範囲（0 〜 99999.999）の外です。"},
      {"a negative 壁倍率", 1, 1, -0.25, "面材 No.41 の壁倍率 -0.25 が範囲（0 〜 999.9）の外です。"},
      // In tenths it would be 1000: beyond the field, refused as the file
      // holds it.
      {"壁倍率 999.96", 1, 1, 999.96, "面材 No.41 の壁倍率 999.96 が範囲（0 〜 999.9）の外です。"},
      {"壁倍率 1000", 1, 1, 1000, "面材 No.41 の壁倍率 1000 が範囲（0 〜 999.9）の外です。"},
      {"a negative 耐力", -1.5, 1, 1, "面材 No.41 の耐力 -1.5 が範囲（0 〜 99999.999）の外です。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    YousoWork w = work;
    w.Menzai[40].tairyoku = c.tairyoku;
    w.Menzai[40].gousei = c.gousei;
    w.Menzai[40].bairitsu = c.bairitsu;
    const std::vector<uint8_t> f = WriteYd1(w, t);
    auto other = Tables();
    YousoWork back{};
    CopyTablesToWork(*other, back);
    const YousoWork kept = back;
    std::string reason;
    EXPECT_EQ(ReadYd1(f, {}, back, *other, &reason), Yd1Fault::Field);
    EXPECT_EQ(reason, c.text);
    EXPECT_EQ(std::memcmp(&back, &kept, sizeof back), 0);
  }
  // At the limits, the file is taken.
  YousoWork w = work;
  w.Menzai[40].tairyoku = 99999.999;
  w.Menzai[40].gousei = 0;
  w.Menzai[40].bairitsu = 999.9;
  YousoWork back{};
  CopyTablesToWork(t, back);
  EXPECT_EQ(ReadYd1(WriteYd1(w, t), {}, back, t), Yd1Fault::None);
  EXPECT_DOUBLE_EQ(back.Menzai[40].bairitsu, 999.9);
}

// The file keeps 壁倍率 in thousandths, a house in tenths: a row taken gets
// the tenths a house saves it as (the integer part of v × 10 + 0.5), each
// change told; a row the locks keep is neither changed nor told.
TEST_F(Yd1, BairitsuInFinerStepsIsTakenInTenths) {
  struct Case {
    int row;  // facing row index, user rows from 34
    double file, taken;
  } cases[] = {
      {34, 1.25, 1.3}, {35, 1.249, 1.2}, {36, 0.05, 0.1}, {37, 0.049, 0},
      {38, 999.94, 999.9}, {39, 2.5, 2.5}, {40, 0.001, 0},
  };
  YousoWork w = work;
  for (const Case& c : cases) w.Menzai[c.row].bairitsu = c.file;
  // Predefined rows: taken only with their lock box checked.
  w.Menzai[3].bairitsu = 2.55;
  w.Suji[9].bairitsu = 0.75;  // user brace row No.10
  const std::vector<uint8_t> f = WriteYd1(w, t);
  EXPECT_EQ(BytesAt(f, 4 + 34 * 89 + 37, 16), Right("1250", 16));

  auto other = Tables();
  YousoWork back{};
  CopyTablesToWork(*other, back);
  std::vector<std::string> rounded{"left from before"};
  ASSERT_EQ(ReadYd1(f, {}, back, *other, nullptr, &rounded), Yd1Fault::None);
  for (const Case& c : cases) EXPECT_EQ(back.Menzai[c.row].bairitsu, c.taken) << c.file;
  EXPECT_EQ(back.Menzai[3].bairitsu, 2.5);  // locked: the table's own
  EXPECT_EQ(back.Suji[9].bairitsu, 0.8);
  EXPECT_EQ(rounded, (std::vector<std::string>{
                         "面材 No.35 の壁倍率 1.25 を 1.3 にしました。",
                         "面材 No.36 の壁倍率 1.249 を 1.2 にしました。",
                         "面材 No.37 の壁倍率 0.05 を 0.1 にしました。",
                         "面材 No.38 の壁倍率 0.049 を 0 にしました。",
                         "面材 No.39 の壁倍率 999.94 を 999.9 にしました。",
                         "面材 No.41 の壁倍率 0.001 を 0 にしました。",
                         "筋かい No.10 の壁倍率 0.75 を 0.8 にしました。",
                     }));

  // Saved, the rows hold the tenths; read again, nothing changes and
  // nothing is told; saved again, the same bytes.
  const std::vector<uint8_t> saved = WriteYd1(back, *other);
  EXPECT_EQ(BytesAt(saved, 4 + 34 * 89 + 37, 16), Right("1300", 16));
  YousoWork again{};
  CopyTablesToWork(*other, again);
  ASSERT_EQ(ReadYd1(saved, {}, again, *other, nullptr, &rounded), Yd1Fault::None);
  EXPECT_TRUE(rounded.empty());
  EXPECT_EQ(std::memcmp(&again, &back, sizeof again), 0);
  EXPECT_EQ(WriteYd1(again, *other), saved);

  // With the facing lock open, row No.4 is taken and told too.
  CopyTablesToWork(*other, back);
  ASSERT_EQ(ReadYd1(f, {true, false, false}, back, *other, nullptr, &rounded), Yd1Fault::None);
  EXPECT_EQ(back.Menzai[3].bairitsu, 2.6);
  ASSERT_FALSE(rounded.empty());
  EXPECT_EQ(rounded[0], "面材 No.4 の壁倍率 2.55 を 2.6 にしました。");
}

TEST_F(Yd1, TextsAreCutToTheirFieldsAsTheReaderTakesThem) {
  // Three double-byte characters do not fit five bytes: the third goes
  // whole.
  CopyText(work.Menzai[35].symbol, u"木木木");
  // A blank as third byte ends a symbol; the fifth byte is never read.
  CopyText(work.Menzai[36].symbol, u"AB CD");
  CopyText(work.Menzai[37].symbol, u"ABCDE");
  // A name longer than its field keeps 32 bytes, never half a character.
  CopyText(work.Menzai[38].name, MenzaiNameLen, u"ｱ" + std::u16string(20, u'石'));
  const std::vector<uint8_t> f = File();
  EXPECT_EQ(BytesAt(f, 4 + 35 * 89, 5), Cp932FromU16(u"木木") + std::string(1, '\0'));

  auto other = Tables();
  YousoWork back{};
  CopyTablesToWork(*other, back);
  ASSERT_EQ(ReadYd1(f, {}, back, *other), Yd1Fault::None);
  EXPECT_EQ(TextOf(back.Menzai[35].symbol), u"木木");
  EXPECT_EQ(TextOf(back.Menzai[36].symbol), u"AB");
  EXPECT_EQ(TextOf(back.Menzai[37].symbol), u"ABCD");
  EXPECT_EQ(TextOf(back.Menzai[38].name), u"ｱ" + std::u16string(15, u'石'));
  // The blanks that are the symbol of row No.1 stay (the facing lock open).
  ASSERT_EQ(ReadYd1(f, {true, false, false}, back, *other), Yd1Fault::None);
  EXPECT_EQ(TextOf(back.Menzai[0].symbol), u"  ");
}

TEST_F(Yd1, FloorNamesKeepTheirTerminator) {
  std::vector<uint8_t> f = File();
  // 32 single-byte characters and no NUL in the first floor name.
  std::memset(f.data() + 6619, 'N', 32);
  ASSERT_EQ(ReadYd1(f, {}, work, t), Yd1Fault::None);
  EXPECT_EQ(TextOf(t.YukaShiyouNames[17]), std::u16string(31, u'N'));
  EXPECT_EQ(t.YukaShiyouNames[17][FloorNameLen - 1], u'\0');
}

// Which rows a read may change, by the lock boxes checked.
struct LockCase {
  const char* name;
  YousoLocks locks;
};

void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }

class Yd1Locks : public Yd1, public ::testing::WithParamInterface<LockCase> {};

TEST_P(Yd1Locks, ReadChangesOnlyTheOpenRows) {
  const YousoLocks locks = GetParam().locks;
  // A file in which every row differs from the built-in tables.
  YousoWork changed = work;
  auto bump = [](YousoRec& r, int i) {
    r.tairyoku = 50 + i;
    std::u16string name = u"F";
    name += static_cast<char16_t>(u'a' + i % 26);
    CopyText(r.name, name);
  };
  for (int i = 0; i < MenzaiRows; ++i) bump(changed.Menzai[i], i);
  for (int i = 0; i < SujiRows; ++i) bump(changed.Suji[i], i);
  for (int i = 0; i < TsuchiRows; ++i) bump(changed.Tsuchi[i], i);
  auto fileTables = Tables();
  for (int i = 17; i < 22; ++i) fileTables->YukaShiyouBai[i] = i;
  for (int i = 10; i < 15; ++i) fileTables->HiuchiBai[i] = i;
  const std::vector<uint8_t> f = WriteYd1(changed, *fileTables);

  const YousoWork before = work;
  ASSERT_EQ(ReadYd1(f, locks, work, t), Yd1Fault::None);
  auto expectRow = [](const YousoRec& got, const YousoRec& was, bool open, const char* table,
                      int i) {
    SCOPED_TRACE(std::string(table) + " No." + std::to_string(i + 1));
    EXPECT_EQ(got.tairyoku, open ? 50.0 + i : was.tairyoku);
    EXPECT_EQ(TextOf(got.name) != TextOf(was.name), open);
  };
  for (int i = 0; i < MenzaiRows; ++i)
    expectRow(work.Menzai[i], before.Menzai[i], i >= 34 || locks.menzai, "facing", i);
  for (int i = 0; i < SujiRows; ++i)
    expectRow(work.Suji[i], before.Suji[i], i == 9 || i == 10 || locks.suji, "brace", i);
  for (int i = 0; i < TsuchiRows; ++i)
    expectRow(work.Tsuchi[i], before.Tsuchi[i], locks.tsuchi, "mud", i);
  // Floor rows always.
  for (int i = 17; i < 22; ++i) EXPECT_EQ(t.YukaShiyouBai[i], i);
  for (int i = 10; i < 15; ++i) EXPECT_EQ(t.HiuchiBai[i], i);
}

INSTANTIATE_TEST_SUITE_P(Boxes, Yd1Locks,
                         ::testing::Values(LockCase{"None", {}},
                                           LockCase{"Facings", {true, false, false}},
                                           LockCase{"Braces", {false, true, false}},
                                           LockCase{"MudWalls", {false, false, true}},
                                           LockCase{"All", {true, true, true}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Yd1, FilesThatAreNotOursOrCutOffChangeNothing) {
  work.Menzai[40].tairyoku = 7.5;
  t.YukaShiyouBai[17] = 1.5;
  const std::vector<uint8_t> good = File();
  auto fresh = Tables();
  YousoWork untouched{};
  CopyTablesToWork(*fresh, untouched);

  auto check = [&](std::vector<uint8_t> f, Yd1Fault fault, const std::string& what) {
    SCOPED_TRACE(what);
    auto d = Tables();
    YousoWork w = untouched;
    // An exact-size copy: a read past the end shows under the sanitizers.
    EXPECT_EQ(ReadYd1(f, {true, true, true}, w, *d), fault);
    EXPECT_EQ(std::memcmp(&w, &untouched, sizeof w), 0);
    EXPECT_EQ(std::memcmp(d.get(), fresh.get(), sizeof *d), 0);
  };
  std::vector<uint8_t> yd2 = good;
  yd2[2] = '2';
  check(yd2, Yd1Fault::Magic, "hardware-table magic");
  std::vector<uint8_t> noNul = good;
  noNul[3] = ' ';
  check(noNul, Yd1Fault::Magic, "magic without its NUL");
  for (std::size_t n : {0u, 3u, 4u, 92u, 4009u, 6618u, 7000u, 7098u})
    check(std::vector<uint8_t>(good.begin(), good.begin() + n),
          n < 4 ? Yd1Fault::Magic : Yd1Fault::Size, "cut at " + std::to_string(n));
  std::vector<uint8_t> longer = good;
  longer.push_back(0);
  check(longer, Yd1Fault::Size, "one byte more");
  // Letters in a number field: the writer never writes them, so the file
  // is damaged and nothing is taken from it.
  std::vector<uint8_t> garbled = good;
  std::memcpy(garbled.data() + 4 + 40 * 89 + 5, "xyz", 3);
  check(garbled, Yd1Fault::Field, "letters in a number field");
}

class Yd1Files : public Yd1 {
 protected:
  fs::path dir = fs::temp_directory_path() /
                 ("yd1_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  test::RecordingUi ui;
  void SetUp() override {
    Yd1::SetUp();
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  static void Put(const fs::path& p, const std::string& s) {
    std::ofstream(p, std::ios::binary) << s;
  }
  static std::string Get(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
};

TEST_F(Yd1Files, SavingOverAFileKeepsItAsTheBackup) {
  const fs::path target = dir / "report.yd1";
  Put(target, "previous");
  Put(dir / "report.BAK", "older");
  ASSERT_TRUE(SaveYd1File(target, work, t, ui));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(Get(dir / "report.BAK"), "previous");
  const std::vector<uint8_t> bytes = File();
  EXPECT_EQ(Get(target), std::string(bytes.begin(), bytes.end()));
  // Nothing else is left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

TEST_F(Yd1Files, AFailedSaveIsReportedAndLeavesTheTarget) {
  ASSERT_FALSE(SaveYd1File(dir / "missing" / "t.yd1", work, t, ui));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "保存エラー");
  // A folder of that name is never replaced.
  fs::create_directories(dir / "t.yd1");
  ASSERT_FALSE(SaveYd1File(dir / "t.yd1", work, t, ui));
  EXPECT_TRUE(fs::is_directory(dir / "t.yd1"));
  EXPECT_EQ(ui.messages.size(), 2u);
}

// Every refusal names the file and says why.
TEST_F(Yd1Files, LoadingTellsWhyAFileWasRefused) {
  const std::vector<uint8_t> bytes = File();
  std::string hardware(bytes.begin(), bytes.end());
  hardware[2] = '2';
  Put(dir / "joints.yd2", hardware);
  Put(dir / "short.yd1", std::string(bytes.begin(), bytes.begin() + 100));
  std::string garbled(bytes.begin(), bytes.end());
  // 面材 No.41: its 剛性 (after the symbol and 耐力), "1e300".
  const std::size_t gousei = 4 + 40 * 89 + 5 + 16;
  garbled.replace(gousei, 16, "           1e300");
  Put(dir / "garbled.yd1", garbled);
  std::string floorRow(bytes.begin(), bytes.end());
  // The 床倍率 of the third floor row, beyond 32 bits.
  const std::size_t floorBai = yd1::kFloorOffset + 2 * yd1::kFloorRow + 32;
  floorRow.replace(floorBai, 16, "     99999999999");
  Put(dir / "floor.yd1", floorRow);
  Put(dir / "good.yd1", std::string(bytes.begin(), bytes.end()));
  const std::string foreign = "Quellin2012の\n\nデータファイルではありません。\n\n";
  const std::string damaged = "データが異常です。\n\n読み込みを中止します。\n\n";
  const struct {
    fs::path path;
    std::string caption, text;
  } cases[] = {
      {dir / "joints.yd2", "読み込みエラー",
       foreign + (dir / "joints.yd2").string() + "\n先頭の 4 バイトが「yd1」ではありません。"},
      {dir / "nowhere.yd1", "読み込みエラー",
       "読み込み出来ないファイルです。\n\n" + (dir / "nowhere.yd1").string() +
           "\nファイルまたはフォルダがありません。"},
      {dir, "読み込みエラー", "読み込み出来ないファイルです。\n\n" + dir.string() + "\nフォルダです。"},
      {dir / "short.yd1", "読込ファイルエラー",
       damaged + (dir / "short.yd1").string() +
           "\nファイルが途中で切れています（ファイルは 100 バイト、正しくは 7099 バイト）。"},
      {dir / "garbled.yd1", "読込ファイルエラー",
       damaged + (dir / "garbled.yd1").string() + "\n面材 No.41 の剛性の欄（ファイルの " +
           std::to_string(gousei + 1) + " バイト目）が数値ではありません。"},
      {dir / "floor.yd1", "読込ファイルエラー",
       damaged + (dir / "floor.yd1").string() + "\n床のユーザー定義 3 行目 の床倍率の欄（ファイルの " +
           std::to_string(floorBai + 1) + " バイト目）の値が大きすぎます。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    ui.messages.clear();
    YousoWork before = work;
    EXPECT_FALSE(LoadYd1File(c.path, {}, work, t, ui));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].caption, c.caption);
    EXPECT_EQ(ui.messages[0].text, c.text);
    EXPECT_EQ(std::memcmp(&before, &work, sizeof work), 0);
  }
  ui.messages.clear();
  EXPECT_TRUE(LoadYd1File(dir / "good.yd1", {}, work, t, ui));
  EXPECT_TRUE(ui.messages.empty());
}

// Loading a file with 壁倍率 in finer steps tells each row rounded, with the
// file's path; the rows hold the tenths.
TEST_F(Yd1Files, LoadingTellsTheRowsWhoseBairitsuWasRounded) {
  for (int i = 34; i < 45; ++i) work.Menzai[i].bairitsu = 0.25 + (i - 34);
  work.Suji[10].bairitsu = 1.25;
  const std::vector<uint8_t> bytes = File();
  Put(dir / "fine.yd1", std::string(bytes.begin(), bytes.end()));
  YousoWork back{};
  CopyTablesToWork(t, back);
  ASSERT_TRUE(LoadYd1File(dir / "fine.yd1", {}, back, t, ui));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "読込ファイル確認");
  std::string text = "壁倍率を次のように 0.1 刻みに直して読み込みました。";
  for (int n = 35; n <= 44; ++n)
    text += "\n面材 No." + std::to_string(n) + " の壁倍率 " + std::to_string(n - 35) + ".25 を " +
            std::to_string(n - 35) + ".3 にしました。";
  text += "\nほかに 2 件あります。\n\n" + (dir / "fine.yd1").string();
  EXPECT_EQ(ui.messages[0].text, text);
  EXPECT_EQ(back.Menzai[44].bairitsu, 10.3);
  EXPECT_EQ(back.Suji[10].bairitsu, 1.3);
  // Saved and loaded again: the same rows, without a word.
  ASSERT_TRUE(SaveYd1File(dir / "tenths.yd1", back, t, ui));
  ui.messages.clear();
  YousoWork again{};
  CopyTablesToWork(t, again);
  ASSERT_TRUE(LoadYd1File(dir / "tenths.yd1", {}, again, t, ui));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(std::memcmp(&again, &back, sizeof again), 0);
}

// Stopped after any step, a save leaves the old file or the new one.
TEST_F(Yd1Files, AStoppedSaveLeavesTheOldOrTheNewFile) {
  const fs::path target = dir / "walls.yd1";
  const std::vector<uint8_t> old = File();
  work.Menzai[40].tairyoku = 9.25;
  const std::vector<uint8_t> fresh = File();
  ASSERT_NE(old, fresh);
  test::StopAtEveryStep(target, std::string(old.begin(), old.end()),
                        std::string(fresh.begin(), fresh.end()),
                        [&] { SaveYd1File(target, work, t, ui); });
}

// A table file with a second name, its save in place stopped while its
// magic was zero: the backup holds the table from before. The next save
// keeps that backup byte for byte, writes the table, which loads, and
// says that the backup was kept.
TEST_F(Yd1Files, ASaveOverAStoppedSaveKeepsItsBackup) {
  const fs::path target = dir / "walls.yd1", other = dir / "shared.yd1";
  const std::vector<uint8_t> old = File();
  work.Menzai[40].tairyoku = 9.25;
  const std::vector<uint8_t> fresh = File();
  ASSERT_TRUE(test::StopWhileTheMagicIsZero(target, std::string(old.begin(), old.end()), other,
                                            [&] { SaveYd1File(target, work, t, ui); }));
  const std::string before = Get(dir / "walls.BAK");
  ASSERT_EQ(before, std::string(old.begin(), old.end()));
  work.Menzai[40].tairyoku = 7.5;
  const std::vector<uint8_t> next = File();
  ui.messages.clear();
  ASSERT_TRUE(SaveYd1File(target, work, t, ui));
  EXPECT_EQ(Get(dir / "walls.BAK"), before);
  EXPECT_EQ(Get(target), std::string(next.begin(), next.end()));
  EXPECT_EQ(Get(other), std::string(next.begin(), next.end()));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "保存");
  EXPECT_EQ(ui.messages[0].text,
            test::KeptBackupNote(dir / "walls.BAK"));
  YousoWork back{};
  CopyTablesToWork(t, back);
  ui.messages.clear();
  ASSERT_TRUE(LoadYd1File(target, {}, back, t, ui));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(back.Menzai[40].tairyoku, 7.5);
}

// Table files named with 250 and 255 bytes (ASCII and Japanese) save
// twice, the second save keeping the first as its backup, and load again;
// nothing is left beside them.
TEST_F(Yd1Files, NamesOfTheFullLengthSaveTwiceAndLoadAgain) {
  if (::pathconf(dir.c_str(), _PC_NAME_MAX) != 255) GTEST_SKIP() << "names not limited to 255 bytes";
  for (const std::size_t bytes : {250u, 255u})
    for (const bool japanese : {false, true}) {
      SCOPED_TRACE(std::to_string(bytes) + (japanese ? " bytes, Japanese" : " bytes"));
      fs::remove_all(dir);
      fs::create_directories(dir);
      const std::string name = test::NameOfBytes(bytes, japanese, ".yd1");
      const fs::path target = dir / name;
      ui.messages.clear();
      work.Menzai[40].tairyoku = 5.5;
      ASSERT_TRUE(SaveYd1File(target, work, t, ui)) << (ui.messages.empty() ? "" : ui.messages.back().text);
      const std::string first = Get(target);
      work.Menzai[40].tairyoku = 6.5;
      ASSERT_TRUE(SaveYd1File(target, work, t, ui)) << (ui.messages.empty() ? "" : ui.messages.back().text);
      EXPECT_TRUE(ui.messages.empty());
      EXPECT_EQ(Get(dir / (name.substr(0, name.size() - 4) + ".BAK")), first);
      YousoWork back{};
      CopyTablesToWork(t, back);
      ASSERT_TRUE(LoadYd1File(target, {}, back, t, ui));
      EXPECT_EQ(back.Menzai[40].tairyoku, 6.5);
      EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
    }
}

}  // namespace
}  // namespace vk
