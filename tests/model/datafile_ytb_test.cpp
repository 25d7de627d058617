// The older layouts "ytb" and "yta": fixture files written field by field
// in each layout's widths load into the house they were written from;
// what the layouts lack keeps its value; a damaged file changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "model/datafile.h"
#include "model/datafile_older.h"
#include "model/text.h"
#include "support/full_house.h"
#include "support/old_layouts.h"
#include "support/recording_ui.h"
#include "support/round_trip_check.h"

namespace vk {
namespace {

using test::RecordingUi;

std::span<const uint8_t> YtbBody(const std::vector<uint8_t>& file) {
  return std::span<const uint8_t>(file).subspan(kMagicSize);
}

std::unique_ptr<Document> Copy(const Document& d) {
  auto c = NewDocument();
  *c = d;
  return c;
}

// The house in memory before a load: its designer's name and
// joint-hardware table are what an older file leaves in place.
std::unique_ptr<Document> YtbHouseInMemory() {
  auto d = NewDocument();
  test::FillFullHouse(*d, 3);
  CopyText(d->settings.Sekkeisha, u"前の設計者");
  for (int r = 0; r < SetsuRows; ++r) {
    CopyText(d->tables.SetsuTable[r].name, u"金物" + std::u16string(1, u'A' + r % 26));
    d->tables.SetsuTable[r].Ta = 0.5 * r;
  }
  d->view.UndoPos = 4;
  d->view.EditStorey = 2;
  return d;
}

// What a house read from an older file must hold: the file's house with
// the designer's name and the joint-hardware table of the house before.
std::unique_ptr<Document> Expected(const Document& file, const Document& before) {
  auto e = Copy(file);
  std::memcpy(e->settings.Sekkeisha, before.settings.Sekkeisha, sizeof e->settings.Sekkeisha);
  std::memcpy(e->tables.SetsuTable, before.tables.SetsuTable, sizeof e->tables.SetsuTable);
  return e;
}

TEST(DatafileYtb, TheBuilderWritesTheCurrentLayoutUpToItsLastOption) {
  // "ytb" is "ytc" byte for byte from the wall-element tables up to
  // Houhou2HashiraMode; the designer's name (162 bytes) and the
  // joint-hardware table (30 rows of 56 bytes) do not follow.
  for (int perStorey : {0, 1, 2}) {
    auto d = NewDocument();
    if (perStorey > 0) test::FillFullHouse(*d, perStorey);
    std::vector<uint8_t> ytc = SaveDataFile(*d);
    ytc.resize(ytc.size() - 162 - 30 * 56);
    ytc[2] = 'b';
    EXPECT_EQ(test::BuildYtbFile(*d), ytc) << perStorey;
  }
}

TEST(DatafileYtb, EmptyFilesHaveTheLengthsOfTheirFields) {
  auto d = NewDocument();
  // 20713 − 162 − 1680.
  EXPECT_EQ(test::BuildYtbFile(*d).size(), 18871u);
  EXPECT_EQ(ytb::kEmptyFileSize, 18871);
  // 4 magic + 3856 tables (6 × 58 + 13 × 60 + 44 × 62) + 5208 grid + 540
  // counts + 8 marker + 41 modes + 3342 + 1001 settings.
  EXPECT_EQ(test::BuildYtaFile(*d).size(), 14000u);
  EXPECT_EQ(yta::kEmptyFileSize, 14000);
}

struct Layout {
  const char* name;
  std::vector<uint8_t> (*build)(const Document&);
  bool (*load)(Document&, std::span<const uint8_t>, UserInterface&);
  LoadFault (*check)(std::span<const uint8_t>);
  LoadFault (*parse)(Document&, std::span<const uint8_t>);
  const char* magic;
};

const Layout kLayouts[] = {
    {"ytb", test::BuildYtbFile, LoadDataFileYtb, CheckDataFileYtbSize, ParseDataFileYtb, "ytb"},
    {"yta", test::BuildYtaFile, LoadDataFileYta, CheckDataFileYtaSize, ParseDataFileYta, "yta"},
};

TEST(DatafileYtb, AFullHouseLoadsFieldForField) {
  for (const Layout& l : kLayouts) {
    SCOPED_TRACE(l.name);
    auto src = NewDocument();
    test::FillFullHouse(*src, 2);
    test::FitTextsToYta(*src);  // texts within the narrower fields of "yta"
    const std::vector<uint8_t> file = l.build(*src);

    // Through the reader alone, and through the open command, which resets
    // the document first and chooses the reader by the magic.
    for (bool throughOpen : {false, true}) {
      SCOPED_TRACE(throughOpen ? "open" : "reader");
      auto d = YtbHouseInMemory();
      auto expected = Expected(*src, *d);
      RecordingUi ui;
      std::string magic;
      ASSERT_TRUE(throughOpen ? LoadHouseBytes(file, "house.dat", *d, ui, &magic)
                              : l.load(*d, YtbBody(file), ui));
      EXPECT_TRUE(ui.messages.empty());
      test::ExpectSameFileContents(*expected, *d);
      if (throughOpen) {
        EXPECT_EQ(magic, l.magic);
        EXPECT_EQ(d->view.UndoPos, 0);
        EXPECT_EQ(d->view.EditStorey, 0);
      }
    }
  }
}

TEST(DatafileYtb, OlderMagicsAreReadWhateverTheExtension) {
  auto src = test::SmallYtHouse();
  for (const Layout& l : kLayouts)
    for (const char* name : {"a.tyc", "a.TY0", "a.ty2", "a", "a.txt", "a.yta"}) {
      SCOPED_TRACE(std::string(l.name) + " " + name);
      auto d = NewDocument();
      RecordingUi ui;
      ASSERT_TRUE(LoadHouseBytes(l.build(*src), name, *d, ui));
      EXPECT_EQ(d->model.Kabe.count[2][2], 1);
      EXPECT_EQ(0, std::memcmp(&d->model.Kabe.rec[2][2][0], &src->model.Kabe.rec[2][2][0],
                               sizeof(KabeRec)));
    }
}

// A real field may hold more decimals than the current layout writes
// ("%7.3f"), in an older file or in a current one the program did not
// write: the house keeps the value its own file keeps, and the load tells
// each value it changed.
TEST(DatafileYtb, ARealFieldWithMoreDecimalsIsKeptAsTheCurrentLayoutWritesIt) {
  struct Written {
    const char* name;
    std::vector<uint8_t> (*build)(const Document&);
    const char* headline;
  };
  const Written layouts[] = {
      {"ytb", test::BuildYtbFile, "古い形式の値を次のように直して読み込みました。\n"},
      {"yta", test::BuildYtaFile, "古い形式の値を次のように直して読み込みました。\n"},
      {"ytc", [](const Document& d) { return SaveDataFile(d); },
       "ファイルの値を次のように直して読み込みました。\n"},
  };
  struct Case {
    const char* stored;  // the added load of the first area, as stored
    double kept;
    const char* told;  // the change told, or "" for none
  };
  const Case cases[] = {
      {" 37.125", 37.125, ""},
      {"37.1254", 37.125, "の値 37.1254 を 37.125 にしました。"},
      {"1.99999", 2.0, "の値 1.99999 を 2 にしました。"},
  };
  for (const Written& l : layouts)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(l.name) + " " + c.stored);
      auto src = test::SmallYtHouse();
      ASSERT_EQ(src->model.YukaRect.count[0][1], 1);
      src->model.YukaRect.rec[0][1][0].addedLoad = 37.125;
      std::vector<uint8_t> file = l.build(*src);
      const std::string written = " 37.125";
      auto at = std::search(file.begin(), file.end(), written.begin(), written.end());
      ASSERT_NE(at, file.end());
      ASSERT_EQ(std::search(at + 1, file.end(), written.begin(), written.end()), file.end());
      std::copy_n(c.stored, written.size(), at);

      auto d = NewDocument();
      RecordingUi ui;
      ASSERT_TRUE(LoadHouseBytes(file, "a.tyc", *d, ui));
      EXPECT_EQ(d->model.YukaRect.rec[0][1][0].addedLoad, c.kept);
      if (*c.told == '\0') {
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_EQ(d->view.DataModified, 0);
      } else {
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].caption, "読込ファイル確認");
        EXPECT_TRUE(ui.messages[0].text.starts_with(l.headline)) << ui.messages[0].text;
        EXPECT_NE(ui.messages[0].text.find(c.told), std::string::npos) << ui.messages[0].text;
        EXPECT_EQ(d->view.DataModified, 1);
      }
      // Saved in the current layout, the house opens again as it was.
      EXPECT_EQ(test::CheckHouseRoundTrip(file, "a.tyc"), "");
    }
}

// ---- "yta" texts -----------------------------------------------------------------

// A house whose first mud-wall row, first text and first user floor row
// carry the texts of a case.
struct TextCase {
  const char* name;
  std::u16string symbol, label, moji, floorName;  // as written
  std::u16string wantSymbol, wantLabel, wantMoji, wantFloorName;
};

TEST(DatafileYta, TextsAreCutInBytesAndDecoded) {
  const std::u16string k16 = u"木造住宅耐震診断改修木造住宅耐震";  // 16 kanji, 32 bytes
  const TextCase cases[] = {
      // ASCII texts are decoded too, and come back whole.
      {"ascii", u"AB", u"label", u"abc", u"floor", u"AB", u"label", u"abc", u"floor"},
      // A blank as third or fourth byte ends a symbol; a plan text ends at
      // its first blank, and a leading blank empties it.
      {"blank third", u"AB C", u"x", u"abc def", u"y", u"AB", u"x", u"abc", u"y"},
      {"blank fourth", u"ABC D", u"x", u" abc", u"y", u"ABC", u"x", u"", u"y"},
      // The fifth byte of a symbol and the 33rd of a label are not read.
      {"full fields", u"ABCDE", u"0123456789012345678901234567890123", u"x",
       u"01234567890123456789012345678901", u"ABCD", u"01234567890123456789012345678901", u"x",
       u"0123456789012345678901234567890"},
      // Double-byte texts: 居間 is 4 bytes.
      {"kanji", u"居間", k16, u"居間　和室", u"床", u"居間", k16, u"居間　和室", u"床"},
      // A cut that ends on a lead byte drops it: "A居間" is 5 bytes and the
      // symbol keeps 4, "A" and 16 kanji are 33 bytes and the label keeps
      // 32, and a plan text of 40 bytes keeps them all.
      {"lead byte at the cut", u"A居間", std::u16string(u"A").append(k16),
       u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCD", u"x", u"A居",
       std::u16string(u"A").append(k16, 0, 15), u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCD",
       u"x"},
      // An empty field empties the text.
      {"empty", u"", u"", u"", u"", u"", u"", u"", u""},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto src = NewDocument();
    CopyText(src->tables.TsuchiTable[0].symbol, c.symbol);
    CopyText(src->tables.TsuchiTable[0].name, c.label);
    CopyText(src->tables.YukaShiyouNames[17], c.floorName);
    auto t = test::ZeroRecord<MojiRec>();
    CopyText(t.text, c.moji);
    test::AppendBytes(src->model.Moji, 0, 0, t);
    const std::vector<uint8_t> file = test::BuildYtaFile(*src);

    auto d = NewDocument();
    RecordingUi ui;
    ASSERT_TRUE(LoadDataFileYta(*d, YtbBody(file), ui));
    EXPECT_EQ(Utf8FromU16(TextOf(d->tables.TsuchiTable[0].symbol)), Utf8FromU16(c.wantSymbol));
    EXPECT_EQ(Utf8FromU16(TextOf(d->tables.TsuchiTable[0].name)), Utf8FromU16(c.wantLabel));
    EXPECT_EQ(Utf8FromU16(TextOf(d->model.Moji.rec[0][0][0].text)), Utf8FromU16(c.wantMoji));
    EXPECT_EQ(Utf8FromU16(TextOf(d->tables.YukaShiyouNames[17])), Utf8FromU16(c.wantFloorName));
  }
}

// Offsets in an empty "yta" file: the settings begin after the tables,
// grid, counts, marker and modes.
constexpr size_t kYtaKihon = 4 + 3856 + 5208 + 540 + 8 + 41;  // 9657

TEST(DatafileYta, TextFieldsAreTakenToTheirLastByteAndCutToTheirArrays) {
  auto src = NewDocument();
  std::vector<uint8_t> file = test::BuildYtaFile(*src);
  // ShiTel (17 bytes, after ShiAddr and ShiName of 81 each) filled to its
  // last byte, which is a lead byte: it is dropped. ShiAddr filled with 81
  // letters keeps the 79 its array holds.
  const size_t shiAddr = kYtaKihon, shiTel = kYtaKihon + 81 + 81;
  std::memset(file.data() + shiAddr, 'a', 81);
  std::memcpy(file.data() + shiTel, "0123456789012345\x8a", 17);
  auto d = NewDocument();
  RecordingUi ui;
  ASSERT_TRUE(LoadDataFileYta(*d, YtbBody(file), ui));
  EXPECT_EQ(Utf8FromU16(TextOf(d->settings.ShiTel)), "0123456789012345");
  EXPECT_EQ(Utf8FromU16(TextOf(d->settings.ShiAddr)), std::string(79, 'a'));
}

TEST(DatafileYta, APlanTextFilledToItsLastByteDropsALoneLeadByte) {
  auto src = NewDocument();
  auto t = test::ZeroRecord<MojiRec>();
  CopyText(t.text, u"x");
  test::AppendBytes(src->model.Moji, 0, 0, t);
  std::vector<uint8_t> file = test::BuildYtaFile(*src);
  // The only element line follows the count block; its text follows its
  // five "%5i". 39 letters and the lead byte of a character cut off.
  const size_t text = 4 + yta::kYousoTableBlock + ytc::kGridBlock + ytc::kCountBlock + 25;
  ASSERT_EQ(file[text], 'x');
  std::memset(file.data() + text, 'a', 39);
  file[text + 39] = 0x8A;
  auto d = NewDocument();
  RecordingUi ui;
  ASSERT_TRUE(LoadDataFileYta(*d, YtbBody(file), ui));
  EXPECT_EQ(Utf8FromU16(TextOf(d->model.Moji.rec[0][0][0].text)), std::string(39, 'a'));
}

TEST(DatafileYta, AUserFloorRowTakesItsNameAndValue) {
  auto src = NewDocument();
  CopyText(src->tables.YukaShiyouNames[17], u"構造用合板");
  src->tables.YukaShiyouBai[17] = 1.5;
  CopyText(src->tables.HiuchiNames[14], u"鋼製火打");
  src->tables.HiuchiBai[14] = 0.08;
  std::vector<uint8_t> file = test::BuildYtaFile(*src);
  // The first row's value: 1500 right-aligned in 16 characters without a
  // NUL, after its 32-byte name. The user rows follow the storey heights
  // and weight choices (9 × 17 + 15 × 6), which end the first part less
  // these rows (10 × 32 + 10 × 16) and the 19 options (19 × 6).
  const size_t rows = kYtaKihon + yta::kKihonFirst - 19 * 6 - 10 * 48;
  EXPECT_EQ(std::string(file.begin() + rows + 32, file.begin() + rows + 48),
            "            1500");
  auto d = NewDocument();
  RecordingUi ui;
  ASSERT_TRUE(LoadDataFileYta(*d, YtbBody(file), ui));
  EXPECT_EQ(Utf8FromU16(TextOf(d->tables.YukaShiyouNames[17])), "構造用合板");
  EXPECT_EQ(d->tables.YukaShiyouBai[17], 1.5);
  EXPECT_EQ(Utf8FromU16(TextOf(d->tables.HiuchiNames[14])), "鋼製火打");
  EXPECT_EQ(d->tables.HiuchiBai[14], 0.08);
}

// ---- Damaged files -----------------------------------------------------------------

void ExpectYtbDamaged(const RecordingUi& ui) {
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "読込ファイルエラー");
  // Then what is wrong, on a line of its own.
  const std::string damaged = "データが異常です。\n\n読み込みを中止します。\n\n";
  EXPECT_TRUE(ui.messages[0].text.starts_with(damaged)) << ui.messages[0].text;
  EXPECT_GT(ui.messages[0].text.size(), damaged.size() + 10) << ui.messages[0].text;
}

// The small house of one element of every kind in every plan and storey:
// where its fields lie in each layout.
struct Offsets {
  size_t counts;  // count block
  size_t lines;   // first element line
  size_t marker;
};
Offsets OffsetsOf(const Layout& l, const Document& d) {
  const bool eightBit = std::string(l.name) == "yta";
  Offsets o;
  o.counts = 4 + (eightBit ? yta::kYousoTableBlock : ytc::kYousoTableBlock) + ytc::kGridBlock;
  o.lines = o.counts + ytc::kCountBlock;
  size_t at = o.lines;
  int kind = 0;
  ForEachElementTable(d.model, [&](const auto& t) {
    int n = 0;
    for (int p = 0; p < PlanCount; ++p)
      for (int s = 0; s < StoreyCount; ++s) n += t.count[p][s];
    at += static_cast<size_t>(n) * (eightBit ? yta::kLineSize[kind] : ytc::kLineSize[kind]);
    ++kind;
  });
  o.marker = at;
  return o;
}

TEST(DatafileYtb, DamagedFilesAreRefusedAndChangeNothing) {
  auto src = test::SmallYtHouse();
  for (const Layout& l : kLayouts) {
    SCOPED_TRACE(l.name);
    const std::vector<uint8_t> clean = l.build(*src);
    const Offsets o = OffsetsOf(l, *src);
    ASSERT_EQ(std::string(clean.begin() + o.marker, clean.begin() + o.marker + 8),
              std::string("[kihon]", 8));
    struct Case {
      const char* name;
      size_t at;
      std::string text;
      LoadFault fault;
    } cases[] = {
        {"marker damaged", o.marker + 1, "X", LoadFault::Marker},
        {"marker without its NUL", o.marker + 7, "!", LoadFault::Marker},
        {"negative count", o.counts, "   -1", LoadFault::Count},
        {"count above the capacity", o.counts + 5, "  301", LoadFault::Count},
        {"count longer than the file", o.counts + 5, "  300", LoadFault::Short},
        // The first column line: reserved, x, y, kind, setsu, ...
        {"column beyond the grid", o.lines + 5, "  200", LoadFault::Index},
    };
    auto d = YtbHouseInMemory();
    const std::vector<unsigned char> before = test::DocumentBytes(*d);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      std::vector<uint8_t> file = clean;
      std::memcpy(file.data() + c.at, c.text.data(), c.text.size());
      LoadFault fault = l.check(YtbBody(file));
      if (fault == LoadFault::None) {
        auto staged = BeginLoad(*d, false);
        fault = l.parse(*staged, YtbBody(file));
      }
      EXPECT_EQ(fault, c.fault);
      RecordingUi ui;
      EXPECT_FALSE(l.load(*d, YtbBody(file), ui));
      ExpectYtbDamaged(ui);
      RecordingUi ui2;
      EXPECT_FALSE(LoadHouseBytes(file, "house.tyc", *d, ui2));
      ExpectYtbDamaged(ui2);
      EXPECT_TRUE(test::DocumentBytes(*d) == before);
    }
  }
}

TEST(DatafileYtb, CodesPastTheirTablesOpenWithOneMessage) {
  auto src = test::SmallYtHouse();
  for (const Layout& l : kLayouts) {
    SCOPED_TRACE(l.name);
    std::vector<uint8_t> file = l.build(*src);
    const Offsets o = OffsetsOf(l, *src);
    // The first column line: reserved, x, y, kind, setsu, ...
    std::memcpy(file.data() + o.lines + 20, "   30", 5);
    auto d = NewDocument();
    RecordingUi ui;
    ASSERT_TRUE(LoadHouseBytes(file, "house.tyc", *d, ui));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].caption, "読込ファイル確認");
    EXPECT_TRUE(HasValuesOutsideTables(*d));
  }
}

TEST(DatafileYtb, TruncatedFilesAreRefusedAndChangeNothing) {
  auto src = NewDocument();
  // One element of every kind on 2F of 改修案１.
  test::FillFullHouse(*src, 1);
  ForEachElementTable(src->model, [](auto& t) {
    for (int p = 0; p < PlanCount; ++p)
      for (int s = 0; s < StoreyCount; ++s)
        if (p != 1 || s != 1) t.count[p][s] = 0;
  });
  test::FitTextsToYta(*src);
  for (const Layout& l : kLayouts) {
    SCOPED_TRACE(l.name);
    const std::vector<uint8_t> file = l.build(*src);
    auto d = YtbHouseInMemory();
    const std::vector<unsigned char> before = test::DocumentBytes(*d);
    auto staged = BeginLoad(*d, false);
    for (size_t n = 0; n + kMagicSize < file.size(); ++n) {
      const auto body = std::span<const uint8_t>(file).subspan(kMagicSize, n);
      // The size check refuses it before anything is staged...
      ASSERT_NE(l.check(body), LoadFault::None) << n;
      // ...and the reader alone runs into the end without reading past it
      // (every 7th length: the reader walks the whole prefix each time).
      if (n % 7 == 0 || n + kMagicSize + 64 > file.size()) {
        ASSERT_EQ(l.parse(*staged, body), LoadFault::Short) << n;
      }
    }
    RecordingUi ui;
    EXPECT_FALSE(l.load(*d, std::span<const uint8_t>(file).subspan(kMagicSize, 100), ui));
    EXPECT_TRUE(test::DocumentBytes(*d) == before);
    EXPECT_TRUE(l.load(*d, YtbBody(file), ui));
  }
}

}  // namespace
}  // namespace vk
