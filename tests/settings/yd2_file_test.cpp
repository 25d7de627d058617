// The joint-hardware file: its bytes for the built-in table, refusals, short
// files, round trips and saving beside a backup.
#include "settings/yd2_file.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/document.h"
#include "model/text.h"
#include "support/failing_file_calls.h"
#include "support/long_names.h"
#include "support/recording_ui.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

struct Row {
  std::u16string name;
  std::u16string symbol;
  long newtons;  // Ta × 1000
};

// The built-in table as the user sees it, blanks included.
std::vector<Row> BuiltInRows() {
  std::vector<Row> rows = {
      {u"接合部Ⅲ,Ⅳ <3kN\u3000", u"釘\u3000", 0},
      {u"接合部Ⅱ   ≧3kN\u3000", u"VP  ", 5000},
      {u"接合部Ⅰ   告示\u3000", u"告示", 10000},
      {u"接合部Ⅱ\u207A  ≧7.5kN", u"HO  ", 7500},
      {u"Ｎ値0.0の金物\u3000 ", u"い\u3000", 0},
      {u"Ｎ値0.65の金物\u3000", u"ろ\u3000", 3400},
      {u"Ｎ値1.0の金物\u3000 ", u"は\u3000", 5100},
      {u"Ｎ値1.4の金物 \u3000", u"に\u3000", 7500},
      {u"Ｎ値1.6の金物 \u3000", u"ほ\u3000", 8500},
      {u"Ｎ値1.8の金物\u3000 ", u"へ\u3000", 10000},
      {u"Ｎ値2.8の金物\u3000 ", u"と\u3000", 15000},
      {u"Ｎ値3.7の金物\u3000 ", u"ち\u3000", 20000},
      {u"Ｎ値4.7の金物\u3000 ", u"り\u3000", 25000},
      {u"Ｎ値5.6の金物\u3000 ", u"ぬ\u3000", 30000},
      {u"Ｎ値7.5の金物\u3000 ", u"ぬ+ ", 40000},
  };
  const char16_t* const digits[] = {u"1",  u"2",  u"3",  u"4",  u"5",  u"6",  u"7", u"8",
                                    u"9",  u"10", u"11", u"12", u"13", u"14", u"15"};
  for (int n = 1; n <= 15; ++n) {
    const std::u16string d = digits[n - 1];
    if (n < 10)
      rows.push_back({u"ユーザー定義" + d + u"\u3000 ", u"U" + d + u"  ", 0});
    else
      rows.push_back({u"ユーザー定義" + d + u"\u3000", u"U" + d + u" ", 0});
  }
  return rows;
}

void PutText(Bytes& out, const std::u16string& s, std::size_t field) {
  const std::size_t start = out.size();
  for (char16_t u : s) {
    out.push_back(static_cast<uint8_t>(u & 0xff));
    out.push_back(static_cast<uint8_t>(u >> 8));
  }
  out.resize(start + field, 0);
}

void PutAscii(Bytes& out, const std::string& s) { out.insert(out.end(), s.begin(), s.end()); }

// A file built field by field from rows.
Bytes FileOf(const std::vector<Row>& rows) {
  Bytes out = {'y', 'd', '2', 0};
  for (const Row& r : rows) {
    PutText(out, r.name, 66);
    PutText(out, r.symbol, 19);
    std::string ta = std::to_string(r.newtons);
    PutAscii(out, std::string(16 - ta.size(), ' ') + ta);
  }
  return out;
}

class Yd2Test : public ::testing::Test {
 protected:
  void SetUp() override { vk::InitSpecTables(tables); }
  vk::SetsuRows30 Rows() { return vk::SetsuRows30(tables.SetsuTable); }
  bool Same(const vk::SetsuRec (&a)[vk::SetsuRows], const vk::SetsuRec (&b)[vk::SetsuRows]) {
    return std::memcmp(a, b, sizeof a) == 0;
  }
  static void WriteFile(const fs::path& p, const Bytes& b) {
    std::ofstream f(p, std::ios::binary);
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  }
  static Bytes ReadFile(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), {});
  }

  vk::SpecTables tables;
  vk::test::RecordingUi ui;
};

TEST_F(Yd2Test, BuiltInTableIsByteExact) {
  const Bytes file = vk::SaveSetsuFile(tables.SetsuTable);
  ASSERT_EQ(file.size(), 3034u);
  EXPECT_EQ(file, FileOf(BuiltInRows()));
  // Row 3 (No.4): its name begins at 4 + 303, Ta 7.5 kN is 12 blanks and 7500.
  const std::string ta(file.begin() + 89 + 303, file.begin() + 89 + 303 + 16);
  EXPECT_EQ(ta, "            7500");
  EXPECT_EQ(file[307], 0xA5);  // 接 = U+63A5, low byte first
  EXPECT_EQ(file[308], 0x63);
}

TEST_F(Yd2Test, ReadsTheBuiltInFileIntoAnyTable) {
  vk::SpecTables other;
  vk::InitSpecTables(other);
  for (auto& r : other.SetsuTable) {
    vk::CopyText(r.name, u"x");
    vk::CopyText(r.symbol, u"y");
    r.Ta = 99;
  }
  EXPECT_EQ(vk::LoadSetsuFile(FileOf(BuiltInRows()), other.SetsuTable), vk::SetsuFileFault::None);
  EXPECT_TRUE(Same(other.SetsuTable, tables.SetsuTable));
}

TEST_F(Yd2Test, RefusesWhatIsNotAHardwareFile) {
  Bytes wallFile = FileOf(BuiltInRows());
  wallFile[2] = '1';  // "yd1": a wall-element file
  Bytes noNul = FileOf(BuiltInRows());
  noNul[3] = 'x';
  Bytes upper = FileOf(BuiltInRows());
  upper[0] = 'Y';
  const Bytes cases[] = {wallFile, noNul, upper, Bytes{'y', 'd', '2'}, Bytes{}};
  for (const Bytes& file : cases) {
    vk::SpecTables t;
    vk::InitSpecTables(t);
    t.SetsuTable[20].Ta = 12.5;
    vk::SpecTables before = t;
    EXPECT_EQ(vk::LoadSetsuFile(file, t.SetsuTable), vk::SetsuFileFault::Magic) << file.size();
    EXPECT_TRUE(Same(t.SetsuTable, before.SetsuTable));
  }
}

// A file cut short, one too long, or with one bad Ta field is refused
// whole: the table never mixes rows of the file with rows it held.
TEST_F(Yd2Test, AFileIsTakenWholeOrNotAtAll) {
  std::vector<Row> rows(30, Row{u"読込", u"R", 2500});
  const Bytes whole = FileOf(rows);
  const std::size_t ta10 = 4 + 101 * 9 + 85;  // Ta of No.10
  auto cut = [&](std::size_t n) { return Bytes(whole.begin(), whole.begin() + static_cast<long>(n)); };
  auto with = [&](std::size_t at, const std::string& text) {
    Bytes b = whole;
    std::memcpy(b.data() + at, text.data(), text.size());
    return b;
  };
  Bytes longer = whole;
  longer.push_back(0);
  const struct {
    const char* name;
    Bytes file;
    vk::SetsuFileFault fault;
    std::string reason;
  } cases[] = {
      {"the magic alone", cut(4), vk::SetsuFileFault::Size,
       "ファイルが途中で切れています（ファイルは 4 バイト、正しくは 3034 バイト）。"},
      {"ten rows and a half", cut(4 + 101 * 10 + 60), vk::SetsuFileFault::Size,
       "ファイルが途中で切れています（ファイルは 1074 バイト、正しくは 3034 バイト）。"},
      {"one byte short", cut(3033), vk::SetsuFileFault::Size,
       "ファイルが途中で切れています（ファイルは 3033 バイト、正しくは 3034 バイト）。"},
      {"one byte more", longer, vk::SetsuFileFault::Size,
       "ファイルが長すぎます（ファイルは 3035 バイト、正しくは 3034 バイト）。"},
      {"a letter in Ta", with(ta10, "            25x0"), vk::SetsuFileFault::Field,
       "No.10 の Taの欄（ファイルの 999 バイト目）が数値ではありません。"},
      {"a blank Ta", with(ta10, std::string(16, ' ')), vk::SetsuFileFault::Field,
       "No.10 の Taの欄（ファイルの 999 バイト目）が数値ではありません。"},
      {"a point in Ta", with(ta10, "             9.9"), vk::SetsuFileFault::Field,
       "No.10 の Taの欄（ファイルの 999 バイト目）が数値ではありません。"},
      {"an exponent in Ta", with(ta10, "           1e300"), vk::SetsuFileFault::Field,
       "No.10 の Taの欄（ファイルの 999 バイト目）が数値ではありません。"},
      {"Ta beyond 32 bits", with(ta10, "     99999999999"), vk::SetsuFileFault::Field,
       "No.10 の Taの欄（ファイルの 999 バイト目）の値が大きすぎます。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    vk::SpecTables t;
    vk::InitSpecTables(t);
    const vk::SpecTables before = t;
    std::string reason;
    EXPECT_EQ(vk::LoadSetsuFile(c.file, t.SetsuTable, &reason), c.fault);
    EXPECT_EQ(reason, c.reason);
    EXPECT_TRUE(Same(t.SetsuTable, before.SetsuTable));
  }
  vk::SpecTables t;
  vk::InitSpecTables(t);
  EXPECT_EQ(vk::LoadSetsuFile(whole, t.SetsuTable), vk::SetsuFileFault::None);
  EXPECT_EQ(t.SetsuTable[29].Ta, 2.5);
}

// Names and symbols end at their NUL or at 32 and 8 units, and a row keeps
// its terminator; the padding means nothing; Ta is newtons.
TEST_F(Yd2Test, ReadsEachFieldAsTheFormatDefinesIt) {
  Bytes file = {'y', 'd', '2', 0};
  // Row 0: a name of 33 units without a NUL, a symbol of 9 units, Ta "12".
  PutText(file, std::u16string(33, u'あ'), 66);
  PutText(file, u"ABCDEFGHI", 19);
  PutAscii(file, "              12");
  // Row 1: garbage after each NUL, a Ta with blanks before it.
  Bytes name = {};
  PutText(name, u"名前", 66);
  name[6] = 0xFF;  // after the NUL unit
  name[65] = 0x41;
  file.insert(file.end(), name.begin(), name.end());
  Bytes symbol;
  PutText(symbol, u"S", 19);
  symbol[18] = 0x7F;  // the odd last byte
  symbol[10] = 0x33;
  file.insert(file.end(), symbol.begin(), symbol.end());
  PutAscii(file, "            1500");
  // Row 2: an empty name.
  PutText(file, u"", 66);
  PutText(file, u"Z", 19);
  PutAscii(file, "               0");
  // The other rows as built in.
  const std::vector<Row> rest = BuiltInRows();
  const Bytes builtIn = FileOf(rest);
  file.insert(file.end(), builtIn.begin() + 4 + 101 * 3, builtIn.end());

  EXPECT_EQ(vk::LoadSetsuFile(file, Rows()), vk::SetsuFileFault::None);
  EXPECT_EQ(vk::TextOf(tables.SetsuTable[0].name), std::u16string(31, u'あ'));
  EXPECT_EQ(tables.SetsuTable[0].name[31], u'\0');
  EXPECT_EQ(vk::TextOf(tables.SetsuTable[0].symbol), u"ABCDEFG");
  EXPECT_EQ(tables.SetsuTable[0].symbol[7], u'\0');
  EXPECT_DOUBLE_EQ(tables.SetsuTable[0].Ta, 0.012);
  EXPECT_EQ(vk::TextOf(tables.SetsuTable[1].name), u"名前");
  EXPECT_EQ(vk::TextOf(tables.SetsuTable[1].symbol), u"S");
  EXPECT_DOUBLE_EQ(tables.SetsuTable[1].Ta, 1.5);
  EXPECT_EQ(vk::TextOf(tables.SetsuTable[2].name), u"");
  EXPECT_EQ(tables.SetsuTable[2].Ta, 0.0);
  EXPECT_EQ(vk::TextOf(tables.SetsuTable[3].symbol), u"HO  ");
}

// Every Ta a house file keeps ("%8li" of the newtons: -9,999.999 to
// 99,999.999 kN, whatever its sign) is taken as it stands, as the house
// reader takes it; one past either end refuses the file, naming the row,
// and nothing is taken.
TEST_F(Yd2Test, TakesEveryTaAHouseFileKeepsAndRefusesTheRest) {
  struct Case {
    long newtons;
    double ta;         // taken
    const char* text;  // else refused so
  } cases[] = {
      {-5000, -5.0, nullptr},
      {-9999999, -9999.999, nullptr},
      {99999999, 99999.999, nullptr},
      {-10000000, 0, "No.3 の Ta -10000 が範囲（-9999.999 〜 99999.999）の外です。"},
      {100000000, 0, "No.3 の Ta 100000 が範囲（-9999.999 〜 99999.999）の外です。"},
      {2147483647, 0, "No.3 の Ta 2147483.647 が範囲（-9999.999 〜 99999.999）の外です。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.newtons);
    std::vector<Row> rows = BuiltInRows();
    rows[2].newtons = c.newtons;
    const Bytes file = FileOf(rows);
    vk::InitSpecTables(tables);
    std::string reason;
    if (c.text) {
      EXPECT_EQ(vk::LoadSetsuFile(file, Rows(), &reason), vk::SetsuFileFault::Field);
      EXPECT_EQ(reason, c.text);
      EXPECT_EQ(tables.SetsuTable[2].Ta, 10.0);
    } else {
      EXPECT_EQ(vk::LoadSetsuFile(file, Rows(), &reason), vk::SetsuFileFault::None);
      EXPECT_EQ(reason, "");
      EXPECT_EQ(tables.SetsuTable[2].Ta, c.ta);
      EXPECT_EQ(vk::SaveSetsuFile(tables.SetsuTable), file);
    }
  }
}

TEST_F(Yd2Test, RoundTripKeepsEveryRow) {
  for (int r = 0; r < 30; ++r) {
    vk::SetsuRec& row = tables.SetsuTable[r];
    vk::CopyText(row.name, std::u16string(static_cast<std::size_t>(r + 2), u'金'));  // up to 31
    vk::CopyText(row.symbol, std::u16string(static_cast<std::size_t>(r % 8), u'S'));
    row.Ta = r * 7.125;
  }
  const vk::SpecTables saved = tables;
  const Bytes file = vk::SaveSetsuFile(saved.SetsuTable);
  EXPECT_EQ(file.size(), 3034u);
  vk::SpecTables loaded;
  vk::InitSpecTables(loaded);
  EXPECT_EQ(vk::LoadSetsuFile(file, loaded.SetsuTable), vk::SetsuFileFault::None);
  EXPECT_TRUE(Same(loaded.SetsuTable, saved.SetsuTable));
  // A 31-unit name still ends with its NUL in the file: byte 4 + 62.
  EXPECT_EQ(file[4 + 101 * 29 + 62], 0);
  EXPECT_EQ(file[4 + 101 * 29 + 63], 0);
}

TEST_F(Yd2Test, SavingOverAFileKeepsItAsTheBackup) {
  QTemporaryDir dir;
  const fs::path target = fs::path(dir.path().toStdString()) / "a.yd2";
  const fs::path backup = fs::path(dir.path().toStdString()) / "a.BAK";
  WriteFile(target, Bytes{'o', 'l', 'd'});
  WriteFile(backup, Bytes{'o', 'l', 'd', 'e', 'r'});
  ASSERT_TRUE(vk::SaveSetsuFileToPath(target, tables.SetsuTable, ui));
  EXPECT_EQ(ReadFile(target), FileOf(BuiltInRows()));
  EXPECT_EQ(ReadFile(backup), (Bytes{'o', 'l', 'd'}));
  EXPECT_TRUE(ui.messages.empty());
  // Only the two files remain: no temporary file is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(target.parent_path()), fs::directory_iterator()),
            2);
}

TEST_F(Yd2Test, FailedSaveIsReportedAndChangesNothing) {
  QTemporaryDir dir;
  const fs::path root(dir.path().toStdString());
  const fs::path folder = root / "b.yd2";
  fs::create_directory(folder);
  const fs::path targets[] = {root / "missing" / "a.yd2", folder};
  for (const fs::path& target : targets) {
    ui.messages.clear();
    EXPECT_FALSE(vk::SaveSetsuFileToPath(target, tables.SetsuTable, ui));
    ASSERT_EQ(ui.messages.size(), 1u) << target;
    EXPECT_EQ(ui.messages[0].caption, "保存エラー");
    EXPECT_EQ(ui.messages[0].text.rfind("ファイルを保存できませんでした。", 0), 0u);
  }
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 1);
}

// Every refusal names the file and says why.
TEST_F(Yd2Test, RefusedFilesAreNamedWithTheReason) {
  QTemporaryDir dir;
  const fs::path root(dir.path().toStdString());
  Bytes wall = FileOf(BuiltInRows());
  wall[2] = '1';
  WriteFile(root / "w.yd1", wall);
  WriteFile(root / "empty.yd2", Bytes{'y', 'd', '2', 0});
  Bytes bad = FileOf(BuiltInRows());
  std::memcpy(bad.data() + 4 + 85, "   x", 4);
  WriteFile(root / "bad.yd2", bad);
  std::vector<Row> rows(30, Row{u"読込", u"R", 2500});
  WriteFile(root / "good.yd2", FileOf(rows));
  const fs::path fifo = root / "pipe.yd2";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string unreadable = "読み込み出来ないファイルです。\n\n";
  const std::string foreign = "Quellin2025の\n\n金物データファイルではありません。\n\n";
  const std::string damaged = "データが異常です。\n\n読み込みを中止します。\n\n";
  const struct {
    fs::path path;
    std::string caption, text;
  } cases[] = {
      {root / "none.yd2", "読み込みエラー",
       unreadable + (root / "none.yd2").string() + "\nファイルまたはフォルダがありません。"},
      {root, "読み込みエラー", unreadable + root.string() + "\nフォルダです。"},
      {fifo, "読み込みエラー", unreadable + fifo.string() + "\n通常のファイルではありません。"},
      {root / "w.yd1", "読み込みエラー",
       foreign + (root / "w.yd1").string() + "\n先頭の 4 バイトが「yd2」ではありません。"},
      {root / "empty.yd2", "読込ファイルエラー",
       damaged + (root / "empty.yd2").string() +
           "\nファイルが途中で切れています（ファイルは 4 バイト、正しくは 3034 バイト）。"},
      {root / "bad.yd2", "読込ファイルエラー",
       damaged + (root / "bad.yd2").string() +
           "\nNo.1 の Taの欄（ファイルの 90 バイト目）が数値ではありません。"},
  };
  const vk::SpecTables before = tables;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    ui.messages.clear();
    EXPECT_FALSE(vk::LoadSetsuFileFromPath(c.path, Rows(), ui));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].caption, c.caption);
    EXPECT_EQ(ui.messages[0].text, c.text);
    EXPECT_EQ(ui.messages[0].buttons, vk::MsgButtons::Ok);
    EXPECT_TRUE(Same(tables.SetsuTable, before.SetsuTable));
  }
  ui.messages.clear();
  EXPECT_TRUE(vk::LoadSetsuFileFromPath(root / "good.yd2", Rows(), ui));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(tables.SetsuTable[0].Ta, 2.5);
}

// Stopped after any step, a save leaves the old file or the new one.
TEST_F(Yd2Test, AStoppedSaveLeavesTheOldOrTheNewFile) {
  QTemporaryDir dir;
  const fs::path target = fs::path(dir.path().toStdString()) / "a.yd2";
  const Bytes fresh = vk::SaveSetsuFile(tables.SetsuTable);
  std::vector<Row> rows(30, Row{u"旧", u"O", 1000});
  const Bytes old = FileOf(rows);
  vk::test::StopAtEveryStep(target, std::string(old.begin(), old.end()),
                            std::string(fresh.begin(), fresh.end()),
                            [&] { vk::SaveSetsuFileToPath(target, tables.SetsuTable, ui); });
}

// A hardware file with a second name, its save in place stopped while
// its magic was zero: the next save keeps the backup byte for byte,
// writes the table, which loads, and says that the backup was kept.
TEST_F(Yd2Test, ASaveOverAStoppedSaveKeepsItsBackup) {
  QTemporaryDir dir;
  const fs::path root(dir.path().toStdString());
  const fs::path target = root / "a.yd2", other = root / "b.yd2", backup = root / "a.BAK";
  std::vector<Row> rows(30, Row{u"旧", u"O", 1000});
  const Bytes old = FileOf(rows);
  ASSERT_TRUE(vk::test::StopWhileTheMagicIsZero(
      target, std::string(old.begin(), old.end()), other,
      [&] { vk::SaveSetsuFileToPath(target, tables.SetsuTable, ui); }));
  ASSERT_EQ(ReadFile(backup), old);
  tables.SetsuTable[0].Ta = 4.25;
  ui.messages.clear();
  ASSERT_TRUE(vk::SaveSetsuFileToPath(target, tables.SetsuTable, ui));
  EXPECT_EQ(ReadFile(backup), old);
  EXPECT_EQ(ReadFile(target), vk::SaveSetsuFile(tables.SetsuTable));
  EXPECT_TRUE(fs::equivalent(target, other));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "保存");
  EXPECT_EQ(ui.messages[0].text,
            vk::test::KeptBackupNote(backup.string()));
  vk::SpecTables loaded;
  vk::InitSpecTables(loaded);
  ui.messages.clear();
  ASSERT_TRUE(vk::LoadSetsuFileFromPath(target, loaded.SetsuTable, ui));
  EXPECT_EQ(loaded.SetsuTable[0].Ta, 4.25);
}

// Hardware files named with 250 and 255 bytes save twice and load again.
TEST_F(Yd2Test, NamesOfTheFullLengthSaveTwiceAndLoadAgain) {
  QTemporaryDir dir;
  const fs::path root(dir.path().toStdString());
  if (::pathconf(root.c_str(), _PC_NAME_MAX) != 255) GTEST_SKIP() << "names not limited to 255 bytes";
  for (const std::size_t bytes : {250u, 255u})
    for (const bool japanese : {false, true}) {
      SCOPED_TRACE(std::to_string(bytes) + (japanese ? " bytes, Japanese" : " bytes"));
      const std::string name = vk::test::NameOfBytes(bytes, japanese, ".yd2");
      const fs::path target = root / name;
      ui.messages.clear();
      tables.SetsuTable[1].Ta = 1.5;
      ASSERT_TRUE(vk::SaveSetsuFileToPath(target, tables.SetsuTable, ui)) << (ui.messages.empty() ? "" : ui.messages.back().text);
      const Bytes first = ReadFile(target);
      tables.SetsuTable[1].Ta = 2.5;
      ASSERT_TRUE(vk::SaveSetsuFileToPath(target, tables.SetsuTable, ui)) << (ui.messages.empty() ? "" : ui.messages.back().text);
      EXPECT_TRUE(ui.messages.empty());
      EXPECT_EQ(ReadFile(root / (name.substr(0, name.size() - 4) + ".BAK")), first);
      vk::SpecTables loaded;
      vk::InitSpecTables(loaded);
      ASSERT_TRUE(vk::LoadSetsuFileFromPath(target, loaded.SetsuTable, ui));
      EXPECT_EQ(loaded.SetsuTable[1].Ta, 2.5);
      fs::remove(target);
      fs::remove(root / (name.substr(0, name.size() - 4) + ".BAK"));
      EXPECT_TRUE(fs::is_empty(root)) << "a temporary file was left";
    }
}

}  // namespace
