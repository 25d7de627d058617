// Saving to and loading from files: the backup, the temporary file, and
// failures that must be told and must not count as saved.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "model/datafile.h"
#include "model/file_store.h"
#include "model/text.h"
#include "support/failing_file_calls.h"
#include "support/full_house.h"
#include "support/recording_ui.h"

namespace vk {
namespace {

namespace fs = std::filesystem;
using test::RecordingUi;

class DatafileFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("vk_datafile_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  static std::string Read(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  static void Write(const fs::path& p, std::string_view s) {
    std::ofstream f(p, std::ios::binary);
    f << s;
  }
  static std::string Str(const std::vector<uint8_t>& b) { return std::string(b.begin(), b.end()); }

  fs::path dir_;
};

TEST_F(DatafileFiles, SaveWritesTheFileAndClearsTheModifiedFlag) {
  auto d = NewDocument();
  test::FillFullHouse(*d, 1);
  d->view.DataModified = 1;
  RecordingUi ui;
  const fs::path path = dir_ / "house.tyc";
  ASSERT_TRUE(SaveDataFileToPath(*d, path, ui));
  EXPECT_EQ(Read(path), Str(SaveDataFile(*d)));
  EXPECT_EQ(d->view.DataModified, 0);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_FALSE(fs::exists(dir_ / "house.BAK"));
  // Nothing but the file is left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(DatafileFiles, SavingOverAFileKeepsTheOldOneAsBackup) {
  const fs::path path = dir_ / "house.tyc";
  Write(path, "previous house");
  Write(dir_ / "house.BAK", "older backup");
  auto d = NewDocument();
  RecordingUi ui;
  ASSERT_TRUE(SaveDataFileToPath(*d, path, ui));
  EXPECT_EQ(Read(dir_ / "house.BAK"), "previous house");
  EXPECT_EQ(Read(path), Str(SaveDataFile(*d)));

  // A name without extension gets .BAK appended.
  const fs::path bare = dir_ / "house2";
  Write(bare, "bare");
  ASSERT_TRUE(SaveDataFileToPath(*d, bare, ui));
  EXPECT_EQ(Read(dir_ / "house2.BAK"), "bare");
}

TEST_F(DatafileFiles, AFailedSaveIsToldAndLeavesTheHouseUnsaved) {
  auto d = NewDocument();
  d->view.DataModified = 1;
  struct Case {
    const char* name;
    fs::path path;
  } cases[] = {
      {"missing folder", dir_ / "no such folder" / "house.tyc"},
      {"a folder of that name", dir_},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingUi ui;
    EXPECT_FALSE(SaveDataFileToPath(*d, c.path, ui));
    EXPECT_EQ(d->view.DataModified, 1);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].caption, "保存エラー");
    EXPECT_EQ(ui.messages[0].text.rfind("ファイルを保存できませんでした。", 0), 0u);
  }
  EXPECT_TRUE(fs::is_directory(dir_));
  EXPECT_FALSE(fs::exists(fs::path(dir_.string() + ".BAK")));
}

TEST_F(DatafileFiles, OpeningAFileResetsTheDocumentAndReadsIt) {
  auto src = NewDocument();
  test::FillFullHouse(*src, 1);
  const fs::path path = dir_ / "HOUSE.TYC";
  RecordingUi ui;
  ASSERT_TRUE(SaveDataFileToPath(*src, path, ui));

  auto d = NewDocument();
  d->view.UndoPos = 6;
  d->view.UndoMarks[5] = 5;
  d->model.Kabe.count[8][0] = 3;  // an undo snapshot
  d->view.EditStorey = 2;
  d->view.DataModified = 1;
  d->settings.KisoClass = 0;  // not in the file: kept
  d->results.SoilTc = 0.6;    // the previous house's results go
  std::string magic;
  ASSERT_TRUE(LoadHouseFile(path, *d, ui, &magic));
  EXPECT_EQ(magic, "ytc");
  test::ExpectSameFileContents(*src, *d);
  EXPECT_EQ(d->view.UndoPos, 0);
  EXPECT_EQ(d->view.UndoMarks[5], -1);
  EXPECT_EQ(d->model.Kabe.count[8][0], 0);
  EXPECT_EQ(d->view.EditStorey, 0);
  EXPECT_EQ(d->view.DataModified, 0);
  EXPECT_EQ(d->settings.KisoClass, 0);
  EXPECT_EQ(d->results.SoilTc, 0.0);
}

TEST_F(DatafileFiles, AFileThatCannotBeOpenedIsUnreadableWithItsPathAndReason) {
  const fs::path locked = dir_ / "locked.tyc";
  Write(locked, "ytc");
  fs::permissions(locked, fs::perms::none);
  const bool root = ::geteuid() == 0;  // root reads it anyway
  struct Case {
    fs::path path;
    const char* reason;
  } cases[] = {
      {dir_ / "missing.tyc", "ファイルまたはフォルダがありません。"},
      {dir_, "フォルダです。"},
      {dir_ / "missing" / "house.tyc", "ファイルまたはフォルダがありません。"},
      {locked, "アクセス権がありません。"},
  };
  for (const Case& c : cases) {
    if (root && c.path == locked) continue;
    SCOPED_TRACE(c.path);
    auto d = NewDocument();
    const std::vector<unsigned char> before = test::DocumentBytes(*d);
    RecordingUi ui;
    EXPECT_FALSE(LoadHouseFile(c.path, *d, ui));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].caption, "読み込みエラー");
    EXPECT_EQ(ui.messages[0].text,
              "読み込み出来ないファイルです。\n\n" + c.path.string() + "\n" + c.reason);
    EXPECT_TRUE(test::DocumentBytes(*d) == before);
  }
}

TEST_F(DatafileFiles, ADamagedFileIsNamedInItsMessage) {
  const fs::path path = dir_ / "壊れた家.tyc";
  Write(path, "ytc");
  auto d = NewDocument();
  RecordingUi ui;
  EXPECT_FALSE(LoadHouseFile(path, *d, ui));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "読み込み出来ないファイルです。\n\n" + path.string() +
                                     "\nファイルは 3 バイトしかなく、先頭の種類を示す 4 バイトもありません。");
}

// A house padded with zeros, a little or to many megabytes, is refused: a
// little as bytes after the house, much more without being read whole.
TEST_F(DatafileFiles, AHousePaddedWithZerosIsRefused) {
  const std::vector<uint8_t> house = SaveDataFile(*NewDocument());
  struct Case {
    std::size_t size;
    std::string reason;
  } cases[] = {
      {house.size() + 100, std::to_string(house.size()) +
                               " バイト目で終わりますが、その後ろに 100 バイトの余分なデータがあります。"},
      {(8u << 20) + 1, "ファイルが大きすぎます（8388608 バイトを超えています。家のデータはそれより"
                       "小さいものです）。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    std::string bytes(house.begin(), house.end());
    bytes.resize(c.size, '\0');
    const fs::path path = dir_ / "padded.tyc";
    Write(path, bytes);
    auto d = NewDocument();
    RecordingUi ui;
    EXPECT_FALSE(LoadHouseFile(path, *d, ui));
    ASSERT_EQ(ui.messages.size(), 1u);
    const std::string& text = ui.messages[0].text;
    EXPECT_TRUE(text.ends_with(c.reason)) << text;
  }
}

// A save over a house with a second name writes it in place; stopped
// half-way it leaves both names without their magic. Opening it says that
// a save was interrupted and names the backup, which opens whole; the
// house shown before stays as it was.
TEST_F(DatafileFiles, AnInterruptedSaveInPlaceNamesItsBackup) {
  auto d = NewDocument();
  d->model.Kaidaka[0][0] = 2.75;
  const std::vector<uint8_t> oldBytes = SaveDataFile(*d);
  // The house as edited since, saved over its file.
  d->model.Kaidaka[0][0] = 3.25;
  const fs::path path = dir_ / "家.tyc";
  const fs::path other = dir_ / "もう一つの名前.tyc";
  RecordingUi ui;
  ASSERT_TRUE(test::StopWhileTheMagicIsZero(path, Str(oldBytes), other,
                                            [&] { SaveDataFileToPath(*d, path, ui); }));
  EXPECT_TRUE(Read(other).starts_with(std::string(4, '\0')));
  const fs::path backup = dir_ / "家.BAK";
  const std::string said =
      "\n保存の途中で中断されたファイルです（先頭の 4 バイトが 0 のままです）。"
      "\n\n保存前のデータはバックアップにあります。バックアップを開いて下さい。\n" +
      backup.string();
  // Through its own name, and through a symbolic link from another folder.
  fs::create_directories(dir_ / "sub");
  fs::create_symlink(path, dir_ / "sub" / "link.tyc");
  const std::vector<uint8_t> before = SaveDataFile(*d);
  d->view.DataModified = 1;
  for (const fs::path& opened : {path, dir_ / "sub" / "link.tyc"}) {
    SCOPED_TRACE(opened);
    ui.messages.clear();
    EXPECT_FALSE(LoadHouseFile(opened, *d, ui));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].caption, "読み込みエラー");
    EXPECT_EQ(ui.messages[0].text, "読み込み出来ないファイルです。\n\n" + opened.string() + said);
  }
  EXPECT_TRUE(SaveDataFile(*d) == before);
  EXPECT_EQ(d->view.DataModified, 1);

  // The backup holds the house as it was before the save.
  ui.messages.clear();
  ASSERT_TRUE(LoadHouseFile(backup, *d, ui));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(SaveDataFile(*d), oldBytes);

  // The other name of the file, in a folder of its own, says the same
  // under every name: with a house as the .BAK beside the name opened,
  // that backup; without one (none beside it, or a .BAK that holds no
  // house) the .BAK beside the name the house was saved under.
  const std::string noBackupBeside =
      "\n保存の途中で中断されたファイルです（先頭の 4 バイトが 0 のままです）。"
      "\n\n保存前のデータは、この家を保存したときの名前の横のバックアップ"
      "（同じ名前で拡張子が .BAK のファイル）にあります。そのバックアップを開いて下さい。";
  const std::vector<uint8_t> shown = SaveDataFile(*d);
  d->view.DataModified = 1;
  fs::create_directories(dir_ / "別の場所");
  const fs::path elsewhere = dir_ / "別の場所" / "別名.tyc";
  ASSERT_EQ(::link(path.c_str(), elsewhere.c_str()), 0);
  fs::remove(other);
  ASSERT_EQ(fs::hard_link_count(path), 2u);
  struct Case {
    fs::path opened;
    std::string besideIt;  // the .BAK beside the name opened; empty: none
    std::string said;
  };
  const std::string house = Str(oldBytes);
  const fs::path elsewhereBackup = dir_ / "別の場所" / "別名.BAK";
  const Case cases[] = {
      {elsewhere, "", noBackupBeside},
      {elsewhere, "not a house", noBackupBeside},
      {elsewhere, house,
       "\n保存の途中で中断されたファイルです（先頭の 4 バイトが 0 のままです）。"
       "\n\n保存前のデータはバックアップにあります。バックアップを開いて下さい。\n" +
           elsewhereBackup.string()},
      {path, "", noBackupBeside},
      {path, "not a house", noBackupBeside},
      {path, house, said},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opened.string() + " beside: " + std::to_string(c.besideIt.size()));
    const fs::path beside = BackupPathOf(c.opened);
    fs::remove(beside);
    if (!c.besideIt.empty()) Write(beside, c.besideIt);
    ui.messages.clear();
    EXPECT_FALSE(LoadHouseFile(c.opened, *d, ui));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].caption, "読み込みエラー");
    EXPECT_EQ(ui.messages[0].text, "読み込み出来ないファイルです。\n\n" + c.opened.string() + c.said);
    EXPECT_TRUE(Read(c.opened).starts_with(std::string(4, '\0')));
  }
  EXPECT_TRUE(SaveDataFile(*d) == shown);
  EXPECT_EQ(d->view.DataModified, 1);
}

// A file too short to hold a magic, or with a magic of other bytes, is no
// interrupted save: only unreadable.
TEST_F(DatafileFiles, OnlyAZeroMagicIsAnInterruptedSave) {
  const fs::path house = dir_ / "house.tyc";
  auto d = NewDocument();
  Write(dir_ / "house.BAK", Str(SaveDataFile(*d)));
  for (const std::string& bytes : {std::string(3, '\0'), std::string("\0\0\0\x01", 4) + "rest",
                                  std::string("yt\0\0", 4) + "rest"}) {
    SCOPED_TRACE(bytes.size());
    Write(house, bytes);
    RecordingUi ui;
    EXPECT_FALSE(LoadHouseFile(house, *d, ui));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text.find("中断"), std::string::npos) << ui.messages[0].text;
  }
}

}  // namespace
}  // namespace vk
