// A damaged or hostile file is refused with the program's message and
// leaves the house in memory exactly as it was.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "calc/chain.h"
#include "model/datafile.h"
#include "model/text.h"
#include "support/full_house.h"
#include "support/recording_ui.h"

namespace vk {
namespace {

using test::RecordingUi;

constexpr size_t kCounts = 4 + 6250 + 5208;  // count block in the file
constexpr size_t kLines = kCounts + 540;     // element block

// A small valid house: one element of every kind on 2F of 改修案１, so
// each kind's line starts at a known offset.
std::unique_ptr<Document> SmallHouse() {
  auto d = NewDocument();
  Model& m = d->model;
  const int p = 1, s = 1;
  auto c = test::ZeroRecord<HashiraRec>();
  c.x = 1, c.y = 2, c.kind = 1, c.setsu = 4, c.deterioration = 2;
  test::AppendBytes(m.Hashira, p, s, c);
  auto w = test::ZeroRecord<KabeRec>();
  w.x1 = 1, w.y1 = 2, w.x2 = 3, w.y2 = 2, w.braceKind = 6, w.mudRow = 2, w.facingRowA = 7;
  test::AppendBytes(m.Kabe, p, s, w);
  test::AppendBytes(m.SpareLineA, p, s, test::ZeroRecord<SpareLineARec>());
  test::AppendBytes(m.Yagiri, p, s, test::ZeroRecord<YagiriRec>());
  auto r = test::ZeroRecord<YukaRectRec>();
  r.x2 = 5, r.y2 = 5, r.specCode = 3;
  test::AppendBytes(m.YukaRect, p, s, r);
  test::AppendBytes(m.YukaTri, p, s, test::ZeroRecord<YukaTriRec>());
  auto fr = test::ZeroRecord<YukaShiyouRectRec>();
  fr.code = 3;
  test::AppendBytes(m.YukaShiyouRect, p, s, fr);
  test::AppendBytes(m.YukaShiyouTri, p, s, test::ZeroRecord<YukaShiyouTriRec>());
  auto t = test::ZeroRecord<MojiRec>();
  CopyText(t.text, u"居間");
  test::AppendBytes(m.Moji, p, s, t);
  test::AppendBytes(m.Kiso, p, s, test::ZeroRecord<KisoRec>());
  test::AppendBytes(m.Sen, p, s, test::ZeroRecord<SenRec>());
  test::AppendBytes(m.SpareLineB, p, s, test::ZeroRecord<SpareLineBRec>());
  d->view.PlanMode = 1;
  return d;
}

// Offset of the first line of a kind in the small house's file, and of
// the count of a kind in the count line of plan 1, storey 1.
size_t LineOf(int kind) {
  size_t at = kLines;
  for (int k = 0; k < kind; ++k) at += ytc::kLineSize[k];
  return at;
}
size_t CountFieldOf(int plan, int storey, int kind) {
  int column = 0;
  while (ytc::kCountLineOrder[column] != kind) ++column;
  return kCounts + (plan * 3 + storey) * 60 + column * 5;
}
// The settings start after the marker and the mode block.
size_t KihonOf(const std::vector<uint8_t>& file) {
  size_t at = kLines;
  for (int k = 0; k < ElementKindCount; ++k) at += ytc::kLineSize[k];
  return at + 8 + 41;
}

void Patch(std::vector<uint8_t>& file, size_t at, std::string_view text) {
  ASSERT_LE(at + text.size(), file.size());
  std::memcpy(file.data() + at, text.data(), text.size());
}

// The house a failed load must leave alone: different from the file in
// everything, with an undo ring and a storey shown.
std::unique_ptr<Document> DamagedHouseInMemory() {
  auto d = NewDocument();
  test::FillFullHouse(*d, 2);
  d->view.UndoPos = 4;
  d->view.UndoMarks[3] = 3;
  d->view.EditStorey = 2;
  d->view.DataModified = 1;
  return d;
}

void ExpectDamagedMessage(const RecordingUi& ui) {
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "読込ファイルエラー");
  // Then what is wrong, on a line of its own.
  const std::string damaged = "データが異常です。\n\n読み込みを中止します。\n\n";
  EXPECT_TRUE(ui.messages[0].text.starts_with(damaged)) << ui.messages[0].text;
  EXPECT_GT(ui.messages[0].text.size(), damaged.size() + 10) << ui.messages[0].text;
  EXPECT_EQ(ui.messages[0].icon, MsgIcon::Question);
  EXPECT_EQ(ui.messages[0].buttons, MsgButtons::Ok);
}

struct DamageCase {
  const char* name;
  std::function<size_t(const std::vector<uint8_t>&)> at;  // where to write
  std::string text;
  LoadFault fault;
};

std::vector<DamageCase> DamageCases() {
  auto line = [](int kind, int field) {
    return [=](const std::vector<uint8_t>&) { return LineOf(kind) + 5 * field; };
  };
  auto count = [](int plan, int storey, int kind) {
    return [=](const std::vector<uint8_t>&) { return CountFieldOf(plan, storey, kind); };
  };
  auto marker = [](const std::vector<uint8_t>& f) { return KihonOf(f) - 41 - 8; };
  auto mode = [](const std::vector<uint8_t>& f) { return KihonOf(f) - 41; };
  auto topStorey = [](int p) {
    return [=](const std::vector<uint8_t>& f) { return KihonOf(f) + 1610 + 6 * p; };
  };
  using F = LoadFault;
  return {
      {"marker damaged", marker, "[kihoX]", F::Marker},
      {"marker without its NUL", [=](auto& f) { return marker(f) + 7; }, "X", F::Marker},
      {"marker shifted", marker, " [kihon", F::Marker},
      {"negative count", count(0, 0, EK_Hashira), "   -1", F::Count},
      {"count above the column capacity", count(2, 2, EK_Hashira), "  301", F::Count},
      {"count above a roof capacity", count(0, 1, EK_YukaRect), "   51", F::Count},
      {"count above the spare capacity", count(1, 0, EK_SpareLineB), "  101", F::Count},
      {"huge count", count(1, 1, EK_Moji), "99999", F::Count},
      {"very negative count", count(2, 0, EK_Kabe), "-9999", F::Count},
      {"count larger than the file", count(0, 0, EK_Kabe), "  300", F::Short},
      {"column x beyond the grid", line(EK_Hashira, 1), "  200", F::Index},
      {"column y below the grid", line(EK_Hashira, 2), "   -1", F::Index},
      {"wall end beyond the grid", line(EK_Kabe, 4), "  999", F::Index},
      {"spare line A end", line(EK_SpareLineA, 3), "  200", F::Index},
      {"gable end start", line(EK_Yagiri, 1), "   -5", F::Index},
      {"roof triangle third point", line(EK_YukaTri, 6), "  250", F::Index},
      {"text position", line(EK_Moji, 2), "  300", F::Index},
      {"free line end", line(EK_Sen, 4), "  201", F::Index},
      {"spare line B start", line(EK_SpareLineB, 0), "  200", F::Index},
      {"PlanMode 3", mode, "    3", F::Index},
      {"PlanMode -1", mode, "   -1", F::Index},
      {"TopStorey of plan 2 is 3", topStorey(1), "    3", F::Index},
      {"TopStorey of plan 3 is -1", topStorey(2), "   -1", F::Index},
      {"TopStorey of the first plan is -1", topStorey(0), "   -1", F::Index},
  };
}

// The wall's list fields, counted from its start: 8 ints and 2 reals
// (8 × 5 + 2 × 7 = 54 bytes) before flipInOut, flipSide, braceKind, ...
size_t WallField(int index) { return LineOf(EK_Kabe) + 54 + 5 * index; }

// `d` is the house in memory and `before` its bytes.
void RunDamageCase(const DamageCase& c, const std::vector<uint8_t>& clean, Document& d,
                   const std::vector<unsigned char>& before) {
  SCOPED_TRACE(c.name);
  std::vector<uint8_t> file = clean;
  Patch(file, c.at(file), c.text);
  const auto body = std::span<const uint8_t>(file).subspan(kMagicSize);

  // The reader names the fault...
  LoadFault fault = CheckDataFileYtcSize(body);
  if (fault == LoadFault::None) {
    auto staged = BeginLoad(d, false);
    fault = ParseDataFileYtc(*staged, body);
  }
  EXPECT_EQ(fault, c.fault);

  // ...and the house in memory stays exactly as it was, whichever entry
  // point reads the file.
  RecordingUi ui;
  EXPECT_FALSE(LoadDataFile(d, body, ui));
  ExpectDamagedMessage(ui);
  EXPECT_TRUE(test::DocumentBytes(d) == before);

  RecordingUi ui2;
  EXPECT_FALSE(LoadHouseBytes(file, "house.tyc", d, ui2));
  ExpectDamagedMessage(ui2);
  EXPECT_TRUE(test::DocumentBytes(d) == before);
}

TEST(DatafileDamaged, TheSmallHouseItselfLoads) {
  auto small = SmallHouse();
  const std::vector<uint8_t> file = SaveDataFile(*small);
  auto d = NewDocument();
  RecordingUi ui;
  ASSERT_TRUE(LoadDataFile(*d, std::span<const uint8_t>(file).subspan(4), ui));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(SaveDataFile(*d), file);
  // The offsets the cases below use point where they should.
  EXPECT_EQ(std::string(file.begin() + LineOf(EK_Moji) + 25, file.begin() + LineOf(EK_Moji) + 29),
            std::string("\x45\x5c\x93\x95", 4));  // 居間 in UTF-16LE
  EXPECT_EQ(std::string(file.begin() + WallField(2), file.begin() + WallField(2) + 5), "    6");
  EXPECT_EQ(std::string(file.begin() + CountFieldOf(1, 1, EK_YukaTri),
                        file.begin() + CountFieldOf(1, 1, EK_YukaTri) + 5),
            "    1");
}

TEST(DatafileDamaged, EveryDamageIsRefusedAndTheHouseIsUntouched) {
  const std::vector<uint8_t> clean = SaveDataFile(*SmallHouse());
  auto d = DamagedHouseInMemory();
  const std::vector<unsigned char> before = test::DocumentBytes(*d);
  for (const DamageCase& c : DamageCases()) RunDamageCase(c, clean, *d, before);
}

TEST(DatafileDamaged, EveryTruncationIsRefused) {
  auto small = SmallHouse();
  const std::vector<uint8_t> file = SaveDataFile(*small);
  auto d = DamagedHouseInMemory();
  const std::vector<unsigned char> before = test::DocumentBytes(*d);
  auto staged = BeginLoad(*d, false);
  const int planSentinel = d->model.Kabe.count[0][0];
  for (size_t n = 0; n < file.size() - kMagicSize; ++n) {
    const auto body = std::span<const uint8_t>(file).subspan(kMagicSize, n);
    // The size check refuses it before anything is parsed...
    ASSERT_NE(CheckDataFileYtcSize(body), LoadFault::None) << n;
    // ...and the reader alone runs into the end without reading past it.
    ASSERT_EQ(ParseDataFileYtc(*staged, body), LoadFault::Short) << n;
    RecordingUi ui;
    ASSERT_FALSE(LoadDataFile(*d, body, ui)) << n;
    ASSERT_EQ(ui.messages.size(), 1u) << n;
    ASSERT_EQ(d->model.Kabe.count[0][0], planSentinel) << n;
  }
  EXPECT_TRUE(test::DocumentBytes(*d) == before);
  // The whole file still loads.
  RecordingUi ui;
  EXPECT_TRUE(LoadDataFile(*d, std::span<const uint8_t>(file).subspan(kMagicSize), ui));
}

TEST(DatafileDamaged, HostileCountsInEveryPositionAreRefused) {
  auto small = SmallHouse();
  const std::vector<uint8_t> clean = SaveDataFile(*small);
  auto d = NewDocument();
  for (int p = 0; p < 3; ++p)
    for (int s = 0; s < 3; ++s)
      for (int kind = 0; kind < ElementKindCount; ++kind)
        for (const char* value : {"   -1", "99999", " 2000", "-9999"}) {
          std::vector<uint8_t> file = clean;
          Patch(file, CountFieldOf(p, s, kind), value);
          RecordingUi ui;
          EXPECT_FALSE(LoadDataFile(*d, std::span<const uint8_t>(file).subspan(4), ui))
              << p << s << kElementKindNames[kind] << value;
          EXPECT_EQ(d->model.Kabe.count[1][1], 0);
        }
}

// A number field that holds anything but what the writer's printf formats
// write is damage, not a value: the file is refused and the house stays.
TEST(DatafileDamaged, LettersInNumberFieldsAreRefused) {
  const std::vector<uint8_t> clean = SaveDataFile(*SmallHouse());
  const size_t grid = 4 + 6250;  // X position of line 0: "%8li"
  const size_t wallHeight = LineOf(EK_Kabe) + 54 + 5 * 10;  // "%7.3f"
  struct Case {
    const char* name;
    size_t at;
    std::string text;
  } cases[] = {
      {"a letter in a joint hardware row", LineOf(EK_Hashira) + 5 * 4, "  abc"},
      {"a letter after the digits", LineOf(EK_Hashira) + 5 * 4, "    4x"},
      {"a blank field", LineOf(EK_Hashira) + 5 * 4, "     "},
      {"a letter in a grid position", grid + 4, "M"},
      {"a blank between the digits", grid, "  1 9 0"},
      {"a decimal point in an integer field", LineOf(EK_Hashira) + 5 * 4, "  4.0"},
      {"a letter in a real", wallHeight, "  2.a00"},
      {"two points in a real", wallHeight, " 2.5.00"},
      {"a sign inside a real", wallHeight, "  2-500"},
      {"an exponent without digits", wallHeight, " 2.500e"},
      {"a real beyond a double", wallHeight, "9e99999"},
      // "%f" never writes an exponent, an infinity or a NaN.
      {"an exponent", wallHeight, "  2.5e0"},
      {"a large exponent", wallHeight, " -1e300"},
      {"an infinity", wallHeight, "   -inf"},
      {"a NaN", wallHeight, "    nan"},
      {"a NUL in a count", CountFieldOf(1, 1, EK_Kabe), std::string("   \0" "1", 5)},
  };
  auto d = DamagedHouseInMemory();
  const std::vector<unsigned char> before = test::DocumentBytes(*d);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> file = clean;
    Patch(file, c.at, c.text);
    RecordingUi ui;
    EXPECT_FALSE(LoadHouseBytes(file, "house.tyc", *d, ui));
    ExpectDamagedMessage(ui);
    EXPECT_TRUE(test::DocumentBytes(*d) == before);
  }
}

TEST(DatafileDamaged, NumbersAsPrintfWritesThemAreRead) {
  const std::vector<uint8_t> clean = SaveDataFile(*SmallHouse());
  const size_t wallHeight = LineOf(EK_Kabe) + 54 + 5 * 10;
  struct Case {
    std::string text;
    double height;
  } cases[] = {
      {"  2.500", 2.5}, {"2.5    ", 2.5},  {" +2.500", 2.5},          {"9999999", 9999999.0},
      {"-99.999", -99.999}, {"    .25", 0.25}, {"     3.", 3.0}, {" -0.000", 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<uint8_t> file = clean;
    Patch(file, wallHeight, c.text);
    auto d = NewDocument();
    RecordingUi ui;
    // Whatever the field shows is the height: a wall's height edit takes
    // any number, so nothing is set back or told.
    ASSERT_TRUE(LoadHouseBytes(file, "house.tyc", *d, ui));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_DOUBLE_EQ(d->model.Kabe.rec[1][1][0].height, c.height);
  }
}

// A magic followed by junk is refused in every layout, whatever the length.
TEST(DatafileDamaged, JunkAfterEveryMagicIsRefused) {
  struct Case {
    const char* magic;
    const char* name;
  } cases[] = {
      {"ytc", "junk.tyc"}, {"ytb", "junk.tyb"}, {"yta", "junk.tyc"},
      {"yt8", "junk.ty0"}, {"yt8", "junk.TY2"},
  };
  auto d = DamagedHouseInMemory();
  const std::vector<unsigned char> before = test::DocumentBytes(*d);
  for (const Case& c : cases)
    for (char fill : {'A', 'z', ' '}) {
      SCOPED_TRACE(std::string(c.name) + " " + fill);
      std::vector<uint8_t> file(40004, static_cast<uint8_t>(fill));
      std::memcpy(file.data(), c.magic, 4);
      RecordingUi ui;
      EXPECT_FALSE(LoadHouseBytes(file, c.name, *d, ui));
      ExpectDamagedMessage(ui);
      EXPECT_TRUE(test::DocumentBytes(*d) == before);
    }
}

// Codes past their tables are what older programs wrote and opened: the
// file opens with one message, the house computes with every lookup
// inside its table, and saving writes the same bytes back.
TEST(DatafileOutsideTables, CodesPastTheirTablesOpenComputeAndSaveUnchanged) {
  const std::vector<uint8_t> clean = SaveDataFile(*SmallHouse());
  auto line = [](int kind, int field) { return LineOf(kind) + 5 * field; };
  struct Case {
    const char* name;
    size_t at;
    const char* text;
  } cases[] = {
      {"joint hardware row 30", line(EK_Hashira, 4), "   30"},
      {"joint hardware row -1", line(EK_Hashira, 4), "   -1"},
      {"section X 6", line(EK_Hashira, 7), "    6"},
      {"section Y 7", line(EK_Hashira, 7), "  112"},
      {"negative packed section", line(EK_Hashira, 7), "   -1"},
      {"huge packed section", line(EK_Hashira, 7), "99999"},
      {"brace kind 11", WallField(2), "   11"},
      {"brace kind -1", WallField(2), "   -1"},
      {"mud-wall row 6", WallField(5), "    6"},
      {"facing row 45", WallField(6), "   45"},
      {"facing row -2", WallField(7), "   -2"},
      {"facing row 9999", WallField(7), " 9999"},
      {"roof code 20", line(EK_YukaRect, 5), "   20"},
      {"roof code -1", line(EK_YukaRect, 5), "   -1"},
      {"floor board row 22", line(EK_YukaShiyouRect, 5), "   22"},
      {"horizontal brace row 15", line(EK_YukaShiyouRect, 5), "  480"},
      {"negative floor code", line(EK_YukaShiyouRect, 5), "   -3"},
      {"floor triangle code", line(EK_YukaShiyouTri, 7), "   31"},
      {"foundation class 3", line(EK_Kiso, 5), "    3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> file = clean;
    Patch(file, c.at, c.text);
    auto d = NewDocument();
    RecordingUi ui;
    ASSERT_TRUE(LoadHouseBytes(file, "old.tyc", *d, ui));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].caption, "読込ファイル確認");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Information);
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::Ok);
    EXPECT_TRUE(HasValuesOutsideTables(*d));
    // Written back byte for byte...
    EXPECT_TRUE(SaveDataFile(*d) == file);
    // ...and computes on every plan (under the sanitizers: no lookup
    // leaves a table).
    for (int plan = 0; plan < PlanCount; ++plan) {
      d->view.PlanMode = plan;
      RunSheetPaintCalculation(*d, ui);
    }
    EXPECT_TRUE(HasValuesOutsideTables(*d));
  }
}

TEST(DatafileOutsideTables, SeveralSuchValuesAreToldOnce) {
  std::vector<uint8_t> file = SaveDataFile(*SmallHouse());
  Patch(file, LineOf(EK_Hashira) + 5 * 4, "   30");
  Patch(file, WallField(6), "   45");
  Patch(file, LineOf(EK_YukaShiyouRect) + 5 * 5, "  480");
  auto d = NewDocument();
  RecordingUi ui;
  ASSERT_TRUE(LoadHouseBytes(file, "old.tyc", *d, ui));
  EXPECT_EQ(ui.messages.size(), 1u);
  // A house within its tables says nothing.
  RecordingUi quiet;
  ASSERT_TRUE(LoadHouseBytes(SaveDataFile(*SmallHouse()), "new.tyc", *d, quiet));
  EXPECT_TRUE(quiet.messages.empty());
  EXPECT_FALSE(HasValuesOutsideTables(*d));
}

TEST(DatafileDamaged, UnknownOrUnreadableFilesAreRefusedWithTheirOwnMessage) {
  auto small = SmallHouse();
  const std::vector<uint8_t> good = SaveDataFile(*small);
  // Each with why, on a line of its own.
  const std::string unknown = "先頭の 4 バイトが家のデータの種類（ytc、ytb、yta、yt8）ではありません。";
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* path;
    std::string reason;
  } cases[] = {
      {"unknown magic", {'x', 'y', 'z', 0, '1', '2'}, "a.tyc", unknown},
      {"empty file", {}, "a.tyc", "ファイルが空です（0 バイト）。"},
      {"shorter than the magic", {'y', 't', 'c'}, "a.tyc",
       "ファイルは 3 バイトしかなく、先頭の種類を示す 4 バイトもありません。"},
      {"magic in capitals", {'Y', 'T', 'C', 0}, "a.tyc", unknown},
  };
  auto d = DamagedHouseInMemory();
  const std::vector<unsigned char> before = test::DocumentBytes(*d);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingUi ui;
    EXPECT_FALSE(LoadHouseBytes(c.bytes, c.path, *d, ui));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].caption, "読み込みエラー");
    EXPECT_EQ(ui.messages[0].text, "読み込み出来ないファイルです。\n\n" + c.reason);
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Information);
    EXPECT_TRUE(test::DocumentBytes(*d) == before);
  }
}

TEST(DatafileDamaged, A2004FileWithAnotherExtensionIsUnreadableAndChangesNothing) {
  // The magic "yt8" covers two layouts told apart by the extension alone;
  // with any other extension the file is read by nobody and refused before
  // the document is reset.
  auto d = DamagedHouseInMemory();
  const std::vector<unsigned char> before = test::DocumentBytes(*d);
  for (const char* name : {"old.tyc", "old.ty1", "old", "old.ty0.bak", "ty0", "old.TY"}) {
    SCOPED_TRACE(name);
    RecordingUi ui;
    std::string magic;
    EXPECT_FALSE(
        LoadHouseBytes(std::vector<uint8_t>{'y', 't', '8', 0, 1, 2}, name, *d, ui, &magic));
    EXPECT_EQ(magic, "yt8");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].caption, "読み込みエラー");
    EXPECT_EQ(ui.messages[0].text,
              "読み込み出来ないファイルです。\n\n"
              "2004年版のファイル（yt8）は拡張子 .ty0 か .ty2 で開きます。");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Information);
    EXPECT_TRUE(test::DocumentBytes(*d) == before);
  }
}

}  // namespace
}  // namespace vk

namespace vk {
namespace {

namespace fs = std::filesystem;

// The message of a damaged file says what is wrong: the record and field,
// a count beyond its table or beyond the records the file holds, a cut
// file.
TEST(DatafileDamaged, TheMessageSaysWhatIsWrong) {
  auto small = SmallHouse();
  small->model.Kaidaka[1][1] = 2.875;
  const std::vector<uint8_t> clean = SaveDataFile(*small);
  const size_t wallHeight = LineOf(EK_Kabe) + 54 + 5 * 10;  // the 21st field of the line
  const std::string heightText = "            2875";
  const auto found = std::search(clean.begin(), clean.end(), heightText.begin(), heightText.end());
  ASSERT_NE(found, clean.end());
  const size_t kaidaka = static_cast<size_t>(found - clean.begin());
  const std::string wallField = "改修案１ 2階 壁 1 件目の 21 番目の欄（ファイルの " +
                                std::to_string(wallHeight + 1) + " バイト目）";
  struct Case {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> damage;
    std::string detail;  // the whole line, or its start when it ends in "…"
  } cases[] = {
      {"a letter in a wall height", [&](auto& f) { Patch(f, wallHeight, "  2.a00"); },
       wallField + "が数値ではありません。"},
      {"an exponent in a wall height", [&](auto& f) { Patch(f, wallHeight, " -1e300"); },
       wallField + "が数値ではありません。"},
      {"a storey height beyond 32 bits",
       [&](auto& f) { Patch(f, kaidaka, "9999999999999999"); },
       "基本データの…"},
      {"a count beyond its table",
       [&](auto& f) { Patch(f, CountFieldOf(1, 1, EK_Kabe), "  301"); },
       "改修案１ 2階 壁の件数 301 が上限 300 を超えています。"},
      {"a negative count",
       [&](auto& f) { Patch(f, CountFieldOf(1, 1, EK_Kabe), "   -1"); },
       "改修案１ 2階 壁の件数 -1 が負の値です。"},
      {"a count larger than its records",
       [&](auto& f) { Patch(f, CountFieldOf(1, 1, EK_Kabe), "    2"); },
       // One more wall needs its line (144 bytes) and its weight (13).
       "要素の件数がファイルにある要素より多くなっています（件数の分で " +
           std::to_string(clean.size() + 144 + 13) + " バイト、ファイルは " +
           std::to_string(clean.size()) + " バイト）。"},
      {"a cut file", [&](auto& f) { f.resize(1000); },
       "ファイルが途中で切れています（ファイルは 1000 バイト、要素がなくても 20713 "
       "バイトあります）。"},
      {"a damaged marker", [&](auto& f) { Patch(f, KihonOf(f) - 41 - 8, "[kohin]"); },
       "区切りの「[kihon]」が決まった位置にありません。"},
      {"a wall off the grid", [&](auto& f) { Patch(f, LineOf(EK_Kabe) + 5, "  200"); },
       "改修案１ 2階 壁 1 件目の格子の番号が範囲外です。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> file = clean;
    c.damage(file);
    auto d = NewDocument();
    RecordingUi ui;
    EXPECT_FALSE(LoadHouseBytes(file, "house.tyc", *d, ui));
    ASSERT_EQ(ui.messages.size(), 1u);
    const std::string head = "データが異常です。\n\n読み込みを中止します。\n\n";
    const std::string& text = ui.messages[0].text;
    ASSERT_TRUE(text.starts_with(head)) << text;
    const std::string detail = text.substr(head.size());
    if (c.detail.ends_with("…")) {
      EXPECT_TRUE(detail.starts_with(c.detail.substr(0, c.detail.size() - 3))) << detail;
      EXPECT_TRUE(detail.ends_with("（ファイルの " + std::to_string(kaidaka + 1) +
                                   " バイト目）の値が大きすぎます。"))
          << detail;
    } else {
      EXPECT_EQ(detail, c.detail);
    }
  }
  // Opened from a file, the path comes first and what is wrong after it.
  const fs::path path = fs::temp_directory_path() / ("vk_damaged_" + std::to_string(::getpid()) + ".tyc");
  std::vector<uint8_t> cut = clean;
  cut.resize(1000);
  { std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(cut.data()), 1000); }
  auto d = NewDocument();
  RecordingUi ui;
  EXPECT_FALSE(LoadHouseFile(path, *d, ui));
  fs::remove(path);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "データが異常です。\n\n読み込みを中止します。\n\n" + path.string() +
                "\nファイルが途中で切れています（ファイルは 1000 バイト、要素がなくても 20713 "
                "バイトあります）。");
}

}  // namespace
}  // namespace vk

namespace vk {
namespace {

// The older layouts read their numbers through the same fields: an
// exponent is refused there too, with the field named. A "ytb" file is the
// current layout without the designer's name and the hardware table.
TEST(DatafileDamaged, AnExponentIsRefusedInAnOlderLayoutToo) {
  std::vector<uint8_t> ytb = SaveDataFile(*SmallHouse());
  ytb.resize(ytb.size() - 162 - ytc::kSetsuTableBlock);
  ytb[2] = 'b';
  {
    auto d = NewDocument();
    RecordingUi ui;
    ASSERT_TRUE(LoadHouseBytes(ytb, "house.tyb", *d, ui));
  }
  const size_t wallHeight = LineOf(EK_Kabe) + 54 + 5 * 10;
  Patch(ytb, wallHeight, "  1e300");
  auto d = NewDocument();
  RecordingUi ui;
  EXPECT_FALSE(LoadHouseBytes(ytb, "house.tyb", *d, ui));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "データが異常です。\n\n読み込みを中止します。\n\n改修案１ 2階 壁 1 件目の 21 番目の欄（ファイルの " +
                                     std::to_string(wallHeight + 1) +
                                     " バイト目）が数値ではありません。");
}

}  // namespace
}  // namespace vk
