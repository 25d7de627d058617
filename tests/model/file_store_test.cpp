// Replacing a file: every step that can fail leaves the old file (or its
// backup) whole and no temporary file behind; links and permissions are
// kept; failures carry their reason.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "model/datafile.h"
#include "model/file_store.h"
#include "support/failing_file_calls.h"
#include "support/full_house.h"
#include "support/long_names.h"
#include "support/recording_ui.h"

namespace vk {
namespace {

namespace fs = std::filesystem;
using test::FailingCalls;

class FileStore : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("vk_file_store_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir_);
  }
  static std::string Read(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  static void Write(const fs::path& p, std::string_view s) {
    std::ofstream f(p, std::ios::binary);
    f << s;
  }
  static bool Replace(const fs::path& p, std::string_view s, int* error = nullptr) {
    return WriteFileReplacing(
        p, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(s.data()), s.size()), true,
        error);
  }
  std::size_t Entries() const {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
  }
  static mode_t Mode(const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 07777;
  }

  fs::path dir_;
};

TEST_F(FileStore, EveryFailingStepKeepsTheOldFileAndItsBackup) {
  using Step = FailingCalls::Step;
  struct Case {
    const char* name;
    Step step;
    int error;
  } cases[] = {
      {"a read-only folder", Step::Open, EACCES},
      {"a read-only file system", Step::Open, EROFS},
      {"a full disk", Step::Write, ENOSPC},
      {"a write error", Step::Write, EIO},
      {"the flush", Step::Fsync, EIO},
      {"the close", Step::Close, EDQUOT},
      {"linking the backup", Step::Link, EIO},
      {"renaming to the backup", Step::RenameToBackup, EPERM},
      {"renaming over the target", Step::RenameOver, EXDEV},
  };
  const fs::path target = dir_ / "house.tyc";
  const std::string big(200000, 'n');
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write(target, "old house");
    Write(dir_ / "house.BAK", "older backup");
    FailingCalls calls;
    calls.failAt = c.step;
    calls.error = c.error;
    calls.writeLimit = 4096;
    int error = 0;
    {
      ScopedFileSystemCalls use(calls);
      EXPECT_FALSE(Replace(target, big, &error));
    }
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(Read(target), "old house");
    // The backup is the one before, or (once it was replaced) the old
    // file itself: never lost, never half written.
    const std::string backup = Read(dir_ / "house.BAK");
    EXPECT_TRUE(backup == "older backup" || (c.step == Step::RenameOver && backup == "old house"))
        << backup;
    EXPECT_EQ(Entries(), 2u) << "a temporary file was left";
    fs::remove(dir_ / "house.BAK");
  }
}

TEST_F(FileStore, AWriteThatSucceedsInPiecesWritesEverything) {
  FailingCalls calls;  // fails nothing
  ScopedFileSystemCalls use(calls);
  const std::string big(300000, 'x');
  ASSERT_TRUE(Replace(dir_ / "big.tyc", big));
  EXPECT_EQ(Read(dir_ / "big.tyc"), big);
}

TEST_F(FileStore, SavingThroughALinkReplacesTheFileItPointsTo) {
  fs::create_directories(dir_ / "real");
  Write(dir_ / "real" / "house.tyc", "old");
  fs::create_symlink("real/house.tyc", dir_ / "link.tyc");
  ASSERT_TRUE(Replace(dir_ / "link.tyc", "new"));
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.tyc"));
  EXPECT_EQ(Read(dir_ / "real" / "house.tyc"), "new");
  // The backup lies beside the file it keeps.
  EXPECT_EQ(Read(dir_ / "real" / "house.BAK"), "old");
  EXPECT_FALSE(fs::exists(dir_ / "link.BAK"));
  // A chain of links, and a link to a file not yet there.
  fs::create_symlink(dir_ / "link.tyc", dir_ / "second.tyc");
  ASSERT_TRUE(Replace(dir_ / "second.tyc", "newer"));
  EXPECT_EQ(Read(dir_ / "real" / "house.tyc"), "newer");
  fs::create_symlink("real/fresh.tyc", dir_ / "dangling.tyc");
  ASSERT_TRUE(Replace(dir_ / "dangling.tyc", "fresh"));
  EXPECT_TRUE(fs::is_symlink(dir_ / "dangling.tyc"));
  EXPECT_EQ(Read(dir_ / "real" / "fresh.tyc"), "fresh");
}

TEST_F(FileStore, TheReplacedFileKeepsItsPermissions) {
  for (mode_t mode : {0600, 0640, 0604, 0755, 0200}) {
    SCOPED_TRACE(mode);
    const fs::path p = dir_ / "house.tyc";
    fs::remove(p);
    Write(p, "old");
    ASSERT_EQ(::chmod(p.c_str(), mode), 0);
    ASSERT_TRUE(Replace(p, "new"));
    EXPECT_EQ(Read(p), "new");
    EXPECT_EQ(Mode(p), mode);
  }
  // A new file gets what the user's mask leaves of rw for everyone.
  const mode_t mask = ::umask(022);
  ::umask(022);
  ASSERT_TRUE(Replace(dir_ / "fresh.tyc", "x"));
  EXPECT_EQ(Mode(dir_ / "fresh.tyc"), 0644u);
  ::umask(mask);
}

// Killed after any step, a save leaves the old file or the new one at
// its name, byte for byte, and a whole backup.
TEST_F(FileStore, AStopAtAnyStepLeavesTheOldOrTheNewFile) {
  const fs::path target = dir_ / "house.tyc";
  const std::string old(9000, 'o'), fresh(20000, 'n');
  test::StopAtEveryStep(target, old, fresh, [&] { Replace(target, fresh); });
}

TEST_F(FileStore, AStoppedHouseSaveLeavesTheOldOrTheNewHouse) {
  const fs::path target = dir_ / "house.tyc";
  auto before = NewDocument();
  const std::vector<uint8_t> oldBytes = SaveDataFile(*before);
  auto d = NewDocument();
  d->model.Kaidaka[0][0] = 2.75;
  d->model.ModuleSize = 1.0;
  const std::vector<uint8_t> newBytes = SaveDataFile(*d);
  ASSERT_NE(oldBytes, newBytes);
  SilentUserInterface ui;
  test::StopAtEveryStep(target, std::string(oldBytes.begin(), oldBytes.end()),
                        std::string(newBytes.begin(), newBytes.end()),
                        [&] { SaveDataFileToPath(*d, target, ui); });
}

TEST_F(FileStore, AReadOnlyFileIsNotReplaced) {
  const fs::path p = dir_ / "house.tyc";
  Write(p, "old");
  Write(dir_ / "house.BAK", "older");
  ASSERT_EQ(::chmod(p.c_str(), 0444), 0);
  int error = 0;
  EXPECT_FALSE(Replace(p, "new", &error));
  EXPECT_EQ(error, EACCES);
  EXPECT_EQ(Read(p), "old");
  EXPECT_EQ(Mode(p), 0444u);
  EXPECT_EQ(Read(dir_ / "house.BAK"), "older");
  EXPECT_EQ(Entries(), 2u);
  test::RecordingUi ui;
  auto d = NewDocument();
  EXPECT_FALSE(SaveDataFileToPath(*d, p, ui));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "ファイルを保存できませんでした。\n\n" + p.string() + "\nアクセス権がありません。");
}

// Records the ownership changes a save asks for; refuses to give a file
// away, as the system does for anyone but root.
class NoGiveAwayCalls : public FileSystemCalls {
 public:
  std::vector<std::pair<uid_t, gid_t>> asked;
  int Fchown(int fd, uid_t owner, gid_t group) override {
    asked.emplace_back(owner, group);
    if (owner != static_cast<uid_t>(-1)) {
      errno = EPERM;
      return -1;
    }
    return FileSystemCalls::Fchown(fd, owner, group);
  }
};

TEST_F(FileStore, AGroupSharedFileKeepsItsGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "setting a file's group to any group needs root";
  const fs::path p = dir_ / "house.tyc";
  Write(p, "old");
  const gid_t group = 4242;
  ASSERT_EQ(::chown(p.c_str(), ::geteuid(), group), 0);
  ASSERT_EQ(::chmod(p.c_str(), 0660), 0);
  NoGiveAwayCalls calls;
  {
    ScopedFileSystemCalls use(calls);
    ASSERT_TRUE(Replace(p, "new"));
  }
  struct stat st {};
  ASSERT_EQ(::stat(p.c_str(), &st), 0);
  EXPECT_EQ(st.st_gid, group);
  EXPECT_EQ(Mode(p), 0660u);
  ASSERT_EQ(calls.asked.size(), 2u);
  EXPECT_EQ(calls.asked[1], std::make_pair(static_cast<uid_t>(-1), group));
}

// A file with a second name (a hard link) is written through: both names
// show the new house, and the backup is a copy of the old one.
TEST_F(FileStore, AFileWithSeveralNamesKeepsThem) {
  const fs::path p = dir_ / "house.tyc", other = dir_ / "shared.tyc";
  Write(p, "old house");
  ASSERT_EQ(::link(p.c_str(), other.c_str()), 0);
  ASSERT_TRUE(Replace(p, "new"));
  EXPECT_EQ(Read(p), "new");
  EXPECT_EQ(Read(other), "new");
  EXPECT_TRUE(fs::equivalent(p, other));
  EXPECT_EQ(fs::hard_link_count(p), 2u);
  EXPECT_EQ(Read(dir_ / "house.BAK"), "old house");
  EXPECT_FALSE(fs::equivalent(p, dir_ / "house.BAK"));
  EXPECT_EQ(Entries(), 3u);
}

// Where the file system has no hard links the backup is a copy.
TEST_F(FileStore, WithoutLinksTheBackupIsACopy) {
  const fs::path p = dir_ / "house.tyc";
  Write(p, "old house");
  ASSERT_EQ(::chmod(p.c_str(), 0640), 0);
  FailingCalls calls;
  calls.failAt = FailingCalls::Step::Link;
  calls.error = EPERM;
  {
    ScopedFileSystemCalls use(calls);
    ASSERT_TRUE(Replace(p, "new"));
  }
  EXPECT_EQ(Read(p), "new");
  EXPECT_EQ(Read(dir_ / "house.BAK"), "old house");
  EXPECT_EQ(Mode(dir_ / "house.BAK"), 0640u);
  EXPECT_EQ(Entries(), 2u);
}

// Reading never waits on a FIFO and never reads a device or a folder.
TEST_F(FileStore, OnlyRegularFilesAreRead) {
  const fs::path fifo = dir_ / "pipe.tyc";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::vector<uint8_t> bytes;
  int error = 0;
  EXPECT_FALSE(ReadWholeFile(fifo, 1000, bytes, &error));
  EXPECT_EQ(error, EINVAL);
  EXPECT_FALSE(ReadWholeFile(dir_, 1000, bytes, &error));
  EXPECT_EQ(error, EISDIR);
  EXPECT_FALSE(ReadWholeFile("/dev/null", 1000, bytes, &error));
  EXPECT_EQ(error, EINVAL);
  test::RecordingUi ui;
  auto d = NewDocument();
  EXPECT_FALSE(LoadHouseFile(fifo, *d, ui));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "読み込み出来ないファイルです。\n\n" + fifo.string() + "\n通常のファイルではありません。");
}

// Every reason is told in Japanese, never in the system's English.
TEST(FileStoreReasons, NoReasonIsTheSystemsEnglish) {
  for (int e = 1; e < 134; ++e) {
    const std::string reason = FileErrorReason(e);
    SCOPED_TRACE(e);
    EXPECT_FALSE(reason.empty());
    EXPECT_NE(reason, std::generic_category().message(e));
    for (char c : reason) EXPECT_FALSE(c >= 'a' && c <= 'z') << reason;
  }
  EXPECT_EQ(FileErrorReason(EEXIST), "同じ名前のファイルがあります。");
}

TEST_F(FileStore, AFolderOfThatNameIsNeverReplaced) {
  fs::create_directories(dir_ / "house.tyc");
  int error = 0;
  EXPECT_FALSE(Replace(dir_ / "house.tyc", "x", &error));
  EXPECT_EQ(error, EISDIR);
  EXPECT_TRUE(fs::is_directory(dir_ / "house.tyc"));
}

TEST_F(FileStore, AReadOnlyFolderRefusesTheSave) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
  Write(dir_ / "house.tyc", "old");
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  int error = 0;
  EXPECT_FALSE(Replace(dir_ / "house.tyc", "new", &error));
  EXPECT_EQ(error, EACCES);
  EXPECT_EQ(Read(dir_ / "house.tyc"), "old");
}

TEST_F(FileStore, SaveMessagesNameThePathAndTheReason) {
  auto d = NewDocument();
  d->view.DataModified = 1;
  FailingCalls calls;
  calls.failAt = FailingCalls::Step::Write;
  calls.error = ENOSPC;
  test::RecordingUi ui;
  const fs::path path = dir_ / "家屋.tyc";
  {
    ScopedFileSystemCalls use(calls);
    EXPECT_FALSE(SaveDataFileToPath(*d, path, ui));
  }
  EXPECT_EQ(d->view.DataModified, 1);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "保存エラー");
  EXPECT_EQ(ui.messages[0].text, "ファイルを保存できませんでした。\n\n" + path.string() +
                                     "\nディスクの空き容量が足りません。");
  EXPECT_FALSE(fs::exists(path));
}

// A house with a second name is written through in place. Two houses for
// it: the old one smaller, the new one larger than the 32,768 bytes a
// full disk lets through below.
struct WriteThroughHouses {
  std::vector<uint8_t> oldBytes, newBytes;
  std::unique_ptr<Document> fresh;
  WriteThroughHouses() : fresh(NewDocument()) {
    oldBytes = SaveDataFile(*NewDocument());
    test::FillFullHouse(*fresh, 2);
    newBytes = SaveDataFile(*fresh);
  }
  std::string Old() const { return {oldBytes.begin(), oldBytes.end()}; }
  std::string New() const { return {newBytes.begin(), newBytes.end()}; }
};

// Stopped after each of its file-system calls in turn, as a kill would: both
// names are always one file, holding the old house whole, the new one
// whole, or (only while the bytes are written in place) a file without its
// magic, which no reader opens, while the backup holds the old house whole.
TEST_F(FileStore, AStoppedWriteThroughNeverLeavesAHouseThatOpensDamaged) {
  const WriteThroughHouses h;
  const fs::path target = dir_ / "house.tyc", other = dir_ / "shared.tyc";
  const fs::path backup = dir_ / "house.BAK";
  int stops = 0;
  for (int stop = 0;; ++stop) {
    SCOPED_TRACE("stopped after " + std::to_string(stop) + " steps");
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    Write(target, h.Old());
    ASSERT_EQ(::link(target.c_str(), other.c_str()), 0);
    Write(backup, "older backup");
    test::CrashingCalls calls;
    calls.stopAfter = stop;
    bool stopped = false;
    {
      ScopedFileSystemCalls use(calls);
      SilentUserInterface ui;
      try {
        SaveDataFileToPath(*h.fresh, target, ui);
      } catch (const test::CrashingCalls::Crash&) {
        stopped = true;
      }
    }
    EXPECT_TRUE(fs::equivalent(target, other));
    const std::string now = Read(target);
    if (now != h.Old() && now != h.New()) {
      ++stops;
      EXPECT_TRUE(Read(backup) == h.Old());
      const std::vector<uint8_t> bytes(now.begin(), now.end());
      ASSERT_GE(bytes.size(), 4u);
      EXPECT_EQ(std::string(now, 0, 4), std::string(4, '\0'));
      auto d = NewDocument();
      SilentUserInterface ui;
      EXPECT_FALSE(LoadHouseBytes(bytes, target, *d, ui));
    } else {
      const std::string kept = Read(backup);
      EXPECT_TRUE(kept == "older backup" || kept == h.Old());
    }
    if (!stopped) {
      EXPECT_TRUE(now == h.New());
      EXPECT_TRUE(Read(backup) == h.Old());
      break;
    }
    ASSERT_LT(stop, 200) << "the save never ends";
  }
  // The in-place write was stopped half-way at least once.
  EXPECT_GT(stops, 0);
}

// A full disk or a failing call while the house is written in place: the
// save fails with its reason, and the old bytes are put back, so both
// names hold the old house whole.
TEST_F(FileStore, AFailedWriteThroughPutsTheOldHouseBackUnderBothNames) {
  const WriteThroughHouses h;
  using Step = FailingCalls::Step;
  struct Case {
    const char* name;
    Step step;
    int error;
    std::size_t writeLimit;
  } cases[] = {
      {"a full disk after 32,768 bytes", Step::Write, ENOSPC, 32768},
      {"no room to reserve", Step::Fallocate, ENOSPC, 0},
      {"cutting the file", Step::Ftruncate, EIO, 0},
  };
  const fs::path target = dir_ / "house.tyc", other = dir_ / "shared.tyc";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    Write(target, h.Old());
    ASSERT_EQ(::link(target.c_str(), other.c_str()), 0);
    FailingCalls calls;
    calls.failAt = c.step;
    calls.error = c.error;
    calls.writeLimit = c.writeLimit;
    calls.failures = 1;
    test::RecordingUi ui;
    {
      ScopedFileSystemCalls use(calls);
      EXPECT_FALSE(SaveDataFileToPath(*h.fresh, target, ui));
    }
    EXPECT_TRUE(fs::equivalent(target, other));
    EXPECT_TRUE(Read(target) == h.Old()) << Read(target).size() << " bytes";
    EXPECT_TRUE(Read(dir_ / "house.BAK") == h.Old());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "ファイルを保存できませんでした。\n\n" + target.string() + "\n" +
                                       FileErrorReason(c.error));
  }
}

// When even the old bytes cannot be put back, the message says where the
// old house is: in the backup, which holds it whole.
TEST_F(FileStore, AWriteThroughThatCannotPutTheOldHouseBackNamesTheBackup) {
  const WriteThroughHouses h;
  const fs::path target = dir_ / "house.tyc", other = dir_ / "shared.tyc";
  Write(target, h.Old());
  ASSERT_EQ(::link(target.c_str(), other.c_str()), 0);
  FailingCalls calls;
  calls.failAt = FailingCalls::Step::Write;
  calls.error = ENOSPC;
  calls.writeLimit = 32768;
  test::RecordingUi ui;
  {
    ScopedFileSystemCalls use(calls);
    EXPECT_FALSE(SaveDataFileToPath(*h.fresh, target, ui));
  }
  EXPECT_TRUE(Read(dir_ / "house.BAK") == h.Old());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "ファイルを保存できませんでした。\n\n" + target.string() +
                "\nディスクの空き容量が足りません。\n\nファイルを元に戻せませんでした。"
                "保存前のデータはバックアップにあります。\n" +
                (dir_ / "house.BAK").string());
  // What is left under both names opens as no house.
  const std::string now = Read(other);
  auto d = NewDocument();
  SilentUserInterface silent;
  EXPECT_FALSE(LoadHouseBytes(std::vector<uint8_t>(now.begin(), now.end()), other, *d, silent));
}

// A house with two names whose save in place was stopped while its magic
// was zero: both names hold a file no reader takes, and the old house is
// only in the backup. The next save onto it, by either way the file is
// named, keeps that backup byte for byte, writes the new house (under
// every name the file has) and says that the backup was kept. Where no
// backup stands beside the name saved, the stopped file itself becomes
// the backup: nothing is lost either way.
TEST_F(FileStore, ASaveOverAStoppedSaveNeverReplacesItsBackup) {
  const WriteThroughHouses h;
  auto next = NewDocument();
  next->model.Kaidaka[0][0] = 3.25;
  const std::vector<uint8_t> nextBytes = SaveDataFile(*next);
  const fs::path target = dir_ / "a.tyc", other = dir_ / "b.tyc", link = dir_ / "link.tyc";
  const fs::path backup = dir_ / "a.BAK";
  struct Case {
    const char* name;
    fs::path saveAs;    // the name the next save writes
    bool secondName;    // the other hard link still there
    fs::path keptAt;    // the backup that must stay, or empty
  } cases[] = {
      {"the name saved, two names", target, true, backup},
      {"the name saved, the other name removed", target, false, backup},
      {"a symbolic link to it", link, true, backup},
      {"its other name, no backup beside", other, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SilentUserInterface silent;
    ASSERT_TRUE(test::StopWhileTheMagicIsZero(target, h.Old(), other, [&] {
      SaveDataFileToPath(*h.fresh, target, silent);
    }));
    ASSERT_TRUE(Read(backup) == h.Old());
    fs::remove(dir_ / "b.BAK");
    fs::remove(link);
    fs::create_symlink("a.tyc", link);
    if (!c.secondName) fs::remove(other);
    const std::string stopped = Read(target);
    ASSERT_EQ(stopped.substr(0, 4), std::string(4, '\0'));

    test::RecordingUi ui;
    ASSERT_TRUE(SaveDataFileToPath(*next, c.saveAs, ui));
    EXPECT_TRUE(Read(backup) == h.Old()) << "the backup of the house before the stop was lost";
    EXPECT_TRUE(Read(target) == std::string(nextBytes.begin(), nextBytes.end()));
    if (c.secondName) {
      EXPECT_TRUE(fs::equivalent(target, other));
    }
    auto opened = NewDocument();
    test::RecordingUi openUi;
    ASSERT_TRUE(LoadHouseFile(c.saveAs, *opened, openUi));
    EXPECT_TRUE(SaveDataFile(*opened) == nextBytes);
    EXPECT_TRUE(openUi.messages.empty());
    if (!c.keptAt.empty()) {
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_EQ(ui.messages[0].caption, "保存");
      EXPECT_EQ(ui.messages[0].icon, MsgIcon::Information);
      EXPECT_EQ(ui.messages[0].text, test::KeptBackupNote(c.keptAt));
    } else {
      EXPECT_TRUE(ui.messages.empty());
      EXPECT_TRUE(Read(dir_ / "b.BAK") == stopped);
    }
    // The save after it is an ordinary one: the house it replaces, whole,
    // becomes the backup.
    if (c.saveAs == target) {
      test::RecordingUi again;
      ASSERT_TRUE(SaveDataFileToPath(*h.fresh, target, again));
      EXPECT_TRUE(Read(backup) == std::string(nextBytes.begin(), nextBytes.end()));
      EXPECT_TRUE(again.messages.empty());
    }
  }
}

// The same for a file of another kind written through the same way: the
// rule is the file's first four bytes, whatever the file holds after.
TEST_F(FileStore, AStoppedSaveOfAnyFileKeepsItsBackup) {
  const fs::path p = dir_ / "t.yd2", other = dir_ / "u.yd2";
  Write(p, std::string(4, '\0') + "half written");
  ASSERT_EQ(::link(p.c_str(), other.c_str()), 0);
  Write(dir_ / "t.BAK", "yd2 before the stop");
  ReplaceResult result;
  const std::string fresh = "yd2 new";
  ASSERT_TRUE(WriteFileReplacing(
      p, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(fresh.data()), fresh.size()),
      true, result));
  EXPECT_EQ(Read(dir_ / "t.BAK"), "yd2 before the stop");
  EXPECT_EQ(Read(p), "yd2 new");
  EXPECT_EQ(Read(other), "yd2 new");
  EXPECT_TRUE(result.keptBackup);
  EXPECT_EQ(result.backup, dir_ / "t.BAK");
  EXPECT_EQ(SaveNoteText(result), test::KeptBackupNote(dir_ / "t.BAK"));
  // A file that merely holds zeros further on is an ordinary file.
  Write(p, std::string("yd2") + std::string(8, '\0'));
  ASSERT_TRUE(Replace(p, "yd2 newer"));
  EXPECT_EQ(Read(dir_ / "t.BAK"), std::string("yd2") + std::string(8, '\0'));
}

// Records the names a save makes beside the file: the files it creates
// and the links it makes.
class NameRecorder : public FileSystemCalls {
 public:
  std::vector<std::string> made;
  int Open(const char* path, int flags, mode_t mode) override {
    if (flags & O_CREAT) made.push_back(fs::path(path).filename().string());
    return FileSystemCalls::Open(path, flags, mode);
  }
  int Link(const char* from, const char* to) override {
    made.push_back(fs::path(to).filename().string());
    return FileSystemCalls::Link(from, to);
  }
};

// Whether `made` is `base` + "." + sixteen hex digits + ".vktmp", with
// `base` + "." as NameCutToFit cuts it for the 23 bytes after it.
bool IsTemporaryNameOf(const std::string& made, const std::string& base) {
  const std::string start = test::NameCutToFit(base, std::string(23, '.'));
  const std::string head = start.substr(0, start.size() - 23) + ".";
  if (made.size() != head.size() + 16 + 6 || !made.starts_with(head) || !made.ends_with(".vktmp"))
    return false;
  for (char c : made.substr(head.size(), 16))
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

// The names a save makes beside a file (its temporary file, the backup's
// link or copy, the backup) fit the folder whatever the length of the
// file's own name, UTF-8 characters whole, each temporary name the
// file's (or the backup's) with a random part; names that fit as they
// are stay as they were. Nothing is left beside the file.
TEST_F(FileStore, NamesBesideALongNameFitTheFolder) {
  if (FileNameLimit(dir_) != 255) GTEST_SKIP() << "a folder whose names are not 255 bytes at most";
  for (const std::size_t bytes : {200u, 232u, 233u, 240u, 249u, 250u, 251u, 252u, 253u, 255u})
    for (const bool japanese : {false, true})
      for (const std::string_view ext : {".tyc", "", ".x"})
        for (const bool linked : {false, true}) {
          const std::string name = test::NameOfBytes(bytes, japanese, ext);
          SCOPED_TRACE(std::to_string(bytes) + " bytes, extension \"" + std::string(ext) + "\"" +
                       (japanese ? ", Japanese" : "") + (linked ? ", two names" : ""));
          fs::remove_all(dir_);
          fs::create_directories(dir_);
          const fs::path p = dir_ / name;
          Write(p, "old");
          if (linked) {
            ASSERT_EQ(::link(p.c_str(), (dir_ / "second").c_str()), 0);
          }
          const std::string stem = name.substr(0, name.size() - ext.size());
          const std::string bak = test::NameCutToFit(stem, ".BAK");
          EXPECT_EQ(BackupPathOf(p), dir_ / bak);
          NameRecorder calls;
          {
            ScopedFileSystemCalls use(calls);
            ASSERT_TRUE(Replace(p, "new"));
          }
          EXPECT_EQ(Read(p), "new");
          EXPECT_EQ(Read(dir_ / bak), "old");
          // An ordinary file: its temporary file, then the backup's link;
          // a file with two names: the backup's copy.
          ASSERT_EQ(calls.made.size(), linked ? 1u : 2u);
          for (const std::string& made : calls.made) {
            EXPECT_LE(made.size(), 255u);
            EXPECT_TRUE(test::IsWholeUtf8(made)) << made;
          }
          if (!linked) {
            EXPECT_TRUE(IsTemporaryNameOf(calls.made[0], name)) << calls.made[0];
          }
          EXPECT_TRUE(IsTemporaryNameOf(calls.made.back(), bak)) << calls.made.back();
          EXPECT_EQ(Entries(), linked ? 3u : 2u) << "a temporary file was left";
        }
}

// Two long names whose cut names had the same mark under a 32-bit hash
// (FNV-1a of 245 'h's then "5yzlaaaa" or "g6apaaaa", both 0x80d3c3ff):
// each house keeps a backup of its own, two saves of each leaving each
// one's first house in its own backup.
TEST_F(FileStore, TwoLongNamesWhose32BitHashesMeetKeepBackupsOfTheirOwn) {
  if (FileNameLimit(dir_) != 255) GTEST_SKIP() << "a folder whose names are not 255 bytes at most";
  const std::string a = std::string(245, 'h') + "5yzlaaaa", b = std::string(245, 'h') + "g6apaaaa";
  const auto fnv32 = [](std::string_view s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
  };
  ASSERT_EQ(fnv32(a), 0x80d3c3ffu);
  ASSERT_EQ(fnv32(b), 0x80d3c3ffu);
  const fs::path pa = dir_ / (a + ".x"), pb = dir_ / (b + ".x");
  EXPECT_EQ(BackupPathOf(pa), dir_ / test::NameCutToFit(a, ".BAK"));
  EXPECT_EQ(BackupPathOf(pb), dir_ / test::NameCutToFit(b, ".BAK"));
  EXPECT_NE(BackupPathOf(pa), BackupPathOf(pb));
  for (const char* text : {"a first", "a second", "a third"}) ASSERT_TRUE(Replace(pa, text));
  for (const char* text : {"b first", "b second", "b third"}) ASSERT_TRUE(Replace(pb, text));
  EXPECT_EQ(Read(BackupPathOf(pa)), "a second");
  EXPECT_EQ(Read(BackupPathOf(pb)), "b second");
  EXPECT_EQ(Entries(), 4u);
}

// Houses whose names are 250 and 255 bytes long (ASCII and Japanese, with
// the extension .tyc and without; one with a second name, so that it is
// written in place): each opens, is saved twice (the second save keeps the
// first as its backup) and opens again as it was saved; nothing is left
// beside it. A backup whose name had to be cut is named to the user.
TEST_F(FileStore, HousesWithNamesOfTheFullLengthOpenSaveTwiceAndOpenAgain) {
  if (FileNameLimit(dir_) != 255) GTEST_SKIP() << "a folder whose names are not 255 bytes at most";
  struct Case {
    std::size_t bytes;
    bool japanese;
    const char* ext;
    bool linked;
  } cases[] = {
      {250, false, ".tyc", false}, {255, false, ".tyc", false}, {250, true, ".tyc", false},
      {255, true, ".tyc", false},  {255, true, ".tyc", true},   {255, false, "", false},
      {253, true, "", true},
  };
  for (const Case& c : cases) {
    const std::string name = test::NameOfBytes(c.bytes, c.japanese, c.ext);
    SCOPED_TRACE(std::to_string(c.bytes) + " bytes " + c.ext + (c.linked ? ", two names" : ""));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    const fs::path p = dir_ / name;
    ASSERT_EQ(p.filename().string().size(), c.bytes);
    auto first = NewDocument();
    first->model.Kaidaka[0][0] = 2.75;
    Write(p, [&] {
      const std::vector<uint8_t> b = SaveDataFile(*first);
      return std::string(b.begin(), b.end());
    }());
    if (c.linked) {
      ASSERT_EQ(::link(p.c_str(), (dir_ / "second.tyc").c_str()), 0);
    }
    const std::size_t names = c.linked ? 2 : 1;

    auto d = NewDocument();
    test::RecordingUi ui;
    ASSERT_TRUE(LoadHouseFile(p, *d, ui));
    const std::string opened = Read(p);
    d->model.Kaidaka[0][0] = 3.0;
    ASSERT_TRUE(SaveDataFileToPath(*d, p, ui)) << (ui.messages.empty() ? "" : ui.messages[0].text);
    const std::string saved = Read(p);
    d->model.Kaidaka[0][0] = 3.5;
    ASSERT_TRUE(SaveDataFileToPath(*d, p, ui)) << (ui.messages.empty() ? "" : ui.messages[0].text);
    const fs::path backup = BackupPathOf(p);
    EXPECT_EQ(Read(backup), saved);
    auto again = NewDocument();
    test::RecordingUi openUi;
    ASSERT_TRUE(LoadHouseFile(p, *again, openUi));
    EXPECT_TRUE(openUi.messages.empty());
    EXPECT_EQ(again->model.Kaidaka[0][0], 3.5);
    EXPECT_TRUE(SaveDataFile(*again) == SaveDataFile(*d));
    if (c.linked) {
      EXPECT_TRUE(fs::equivalent(p, dir_ / "second.tyc"));
    }
    EXPECT_EQ(Entries(), names + 1) << "a temporary file was left";
    const std::string stem = name.substr(0, name.size() - std::string_view(c.ext).size());
    if (stem.size() + 4 <= 255) {
      EXPECT_EQ(backup, dir_ / (stem + ".BAK"));
      EXPECT_TRUE(ui.messages.empty());
    } else {
      // Both saves made a backup of the cut name and said where.
      ASSERT_EQ(ui.messages.size(), 2u);
      for (const auto& m : ui.messages) {
        EXPECT_EQ(m.caption, "保存");
        EXPECT_EQ(m.text, "ファイル名が長いため、バックアップ（ＢＡＫファイル）の名前を短くしました。\n" +
                              backup.string());
      }
    }
    EXPECT_NE(opened, saved);
  }
}

// Threads saving one name at once, with backups, for an ordinary file and
// a file with a second name: every save succeeds, the name ends holding
// one of the files whole (under both names), the backup a whole file, and
// no temporary file is left.
TEST_F(FileStore, SavesOfOneNameAtOnceAllSucceedAndLeaveOneWholeFile) {
  constexpr int kThreads = 4, kSaves = 10;
  const auto content = [](int t, int i) {
    return std::string(3000 + 100 * t, static_cast<char>('a' + t)) + std::to_string(i);
  };
  for (const bool linked : {false, true}) {
    SCOPED_TRACE(linked ? "two names" : "one name");
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    const fs::path p = dir_ / "h.tyc";
    Write(p, "original");
    if (linked) {
      ASSERT_EQ(::link(p.c_str(), (dir_ / "other.tyc").c_str()), 0);
    }
    std::atomic<int> failed{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
      threads.emplace_back([&, t] {
        for (int i = 0; i < kSaves; ++i)
          if (!Replace(p, content(t, i))) ++failed;
      });
    for (std::thread& th : threads) th.join();
    EXPECT_EQ(failed.load(), 0);
    std::vector<std::string> whole{"original"};
    for (int t = 0; t < kThreads; ++t)
      for (int i = 0; i < kSaves; ++i) whole.push_back(content(t, i));
    const auto isWhole = [&](const std::string& s) {
      return std::find(whole.begin(), whole.end(), s) != whole.end();
    };
    const std::string now = Read(p);
    EXPECT_TRUE(isWhole(now) && now != "original") << now.size() << " bytes";
    EXPECT_TRUE(isWhole(Read(dir_ / "h.BAK")));
    EXPECT_NE(Read(dir_ / "h.BAK"), now);
    if (linked) {
      EXPECT_TRUE(fs::equivalent(p, dir_ / "other.tyc"));
    }
    EXPECT_EQ(Entries(), linked ? 3u : 2u) << "a temporary file was left";
  }
}

// Holds the first write of the saves that use it until let go.
class FirstWriteHeld : public FileSystemCalls {
 public:
  ssize_t Write(int fd, const void* data, std::size_t n) override {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!arrived_) {
      arrived_ = true;
      changed_.notify_all();
      changed_.wait(lock, [this] { return go_; });
    }
    lock.unlock();
    return FileSystemCalls::Write(fd, data, n);
  }
  void AwaitArrival() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return arrived_; });
  }
  void LetGo() {
    const std::lock_guard<std::mutex> lock(mutex_);
    go_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool arrived_ = false, go_ = false;
};

// Whether a thread of process `pid` waits for a lock (flock): the
// system's table of locks shows such a request with "->".
bool FlockWaitsIn(pid_t pid) {
  std::ifstream locks("/proc/locks");
  // Built by appending: GCC's optimiser sees an impossible length in
  // " " + std::to_string(pid) and warns (-Wstringop-overflow).
  std::string who = " ";
  who.append(std::to_string(pid)).append(" ");
  for (std::string line; std::getline(locks, line);)
    if (line.find("->") != std::string::npos && line.find("FLOCK") != std::string::npos &&
        line.find(who) != std::string::npos)
      return true;
  return false;
}

// Two saves of one name in a folder the user may write into but not list
// (mode 0300, so the folder itself cannot be opened to be locked): the
// second waits until the first is done, whose house the backup then
// holds, and no file is left beside them. The saves run as a user that
// permissions bind (root reads any folder): in a child process that drops
// root's rights where the test has them. The first save is held in its
// first write; the second either waits for a lock (the system's table of
// locks shows it) or runs through beside it.
TEST_F(FileStore, SavesInAFolderTheUserMayNotListWaitForEachOther) {
  if (!fs::exists("/proc/locks")) GTEST_SKIP() << "the system shows no table of locks";
  const fs::path folder = dir_ / "w", p = folder / "h.tyc";
  fs::create_directory(folder);
  Write(p, "original");
  constexpr uid_t kNobody = 65534;
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown(folder.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chown(p.c_str(), kNobody, kNobody), 0);
  }
  fs::permissions(folder, fs::perms::owner_write | fs::perms::owner_exec);
  enum { kBothWaited = 0, kSideBySide = 1, kSaveFailed = 2, kNoUser = 3 };
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (root && (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0 ||
                 ::setresuid(kNobody, kNobody, kNobody) != 0))
      ::_exit(kNoUser);
    FirstWriteHeld calls;
    ScopedFileSystemCalls use(calls);
    bool firstSaved = false, secondSaved = false;
    std::atomic<bool> secondDone{false};
    std::thread first([&] { firstSaved = Replace(p, "first"); });
    calls.AwaitArrival();
    std::thread second([&] {
      secondSaved = Replace(p, "second");
      secondDone = true;
    });
    bool waited = false;
    while (!secondDone && !(waited = FlockWaitsIn(::getpid()))) ::usleep(100);
    calls.LetGo();
    first.join();
    second.join();
    ::_exit(!firstSaved || !secondSaved ? kSaveFailed : waited ? kBothWaited : kSideBySide);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  fs::permissions(folder, fs::perms::owner_all);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_NE(WEXITSTATUS(status), kNoUser) << "the user nobody could not be taken";
  EXPECT_NE(WEXITSTATUS(status), kSideBySide) << "the second save went on beside the first";
  EXPECT_NE(WEXITSTATUS(status), kSaveFailed);
  EXPECT_EQ(Read(p), "second");
  EXPECT_EQ(Read(folder / "h.BAK"), "first");
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename());
  EXPECT_EQ(names, (std::set<std::string>{"h.BAK", "h.tyc"}));
}

// A backup link a stopped save left on the file (a name of the form of the
// backup's temporary link) makes the file seem to have two names only
// until the next save: it removes it and replaces the file by a rename.
TEST_F(FileStore, ABackupLinkAStoppedSaveLeftGoesAtTheNextSave) {
  const fs::path p = dir_ / "h.tyc";
  Write(p, "old");
  const fs::path left = dir_ / "h.BAK.0123456789abcdef.vktmp";
  ASSERT_EQ(::link(p.c_str(), left.c_str()), 0);
  // A user's own file of a like name, and a second name of the user's.
  const fs::path mine = dir_ / "h.BAK.0123456789abcdeg.vktmp";
  ASSERT_EQ(::link(p.c_str(), mine.c_str()), 0);
  ASSERT_TRUE(Replace(p, "new"));
  EXPECT_FALSE(fs::exists(left));
  EXPECT_TRUE(fs::equivalent(p, mine)) << "the user's second name lost the file";
  EXPECT_EQ(Read(mine), "new");
  EXPECT_EQ(Read(dir_ / "h.BAK"), "old");
  fs::remove(mine);
  ASSERT_EQ(::link(p.c_str(), left.c_str()), 0);
  struct stat before {};
  ASSERT_EQ(::stat(p.c_str(), &before), 0);
  ASSERT_TRUE(Replace(p, "newer"));
  EXPECT_FALSE(fs::exists(left));
  EXPECT_EQ(Read(p), "newer");
  EXPECT_EQ(Read(dir_ / "h.BAK"), "new");
  // Replaced by a rename, the old file linked as the backup: not written
  // in place as a file with two names would be.
  struct stat now {}, kept {};
  ASSERT_EQ(::stat(p.c_str(), &now), 0);
  ASSERT_EQ(::stat((dir_ / "h.BAK").c_str(), &kept), 0);
  EXPECT_NE(now.st_ino, before.st_ino);
  EXPECT_EQ(kept.st_ino, before.st_ino);
  EXPECT_EQ(Entries(), 2u);
}

// The temporary files saves stopped half-way left (their own, unlinked,
// and the fixed names of earlier versions, a backup link among them) go at
// the next save of the file; a user's file of a like name stays.
TEST_F(FileStore, WhatStoppedSavesLeftGoesAtTheNextSave) {
  const fs::path p = dir_ / "h.tyc";
  Write(p, "old");
  const fs::path left[] = {dir_ / "h.tyc.0123456789abcdef.vktmp",
                           dir_ / "h.BAK.fedcba9876543210.vktmp", dir_ / "h.tyc.vktmp"};
  for (const fs::path& f : left) Write(f, "half");
  const fs::path oldLink = dir_ / "h.BAK.vktmp";
  ASSERT_EQ(::link(p.c_str(), oldLink.c_str()), 0);
  const fs::path mine[] = {dir_ / "h.tyc.0123456789abcde.vktmp", dir_ / "g.tyc.0123456789abcdef.vktmp"};
  for (const fs::path& f : mine) Write(f, "mine");
  ASSERT_TRUE(Replace(p, "new"));
  for (const fs::path& f : left) EXPECT_FALSE(fs::exists(f)) << f;
  EXPECT_FALSE(fs::exists(oldLink));
  for (const fs::path& f : mine) EXPECT_EQ(Read(f), "mine") << f;
  EXPECT_EQ(Read(p), "new");
  // The old link gone, the file had one name: replaced by a rename, the
  // old file kept as the backup.
  EXPECT_EQ(Read(dir_ / "h.BAK"), "old");
  EXPECT_EQ(Entries(), 4u);
}

// A folder of the backup's name: the save is refused, the message names
// that folder, the file stays as it was and nothing is left beside it,
// for an ordinary file and one with a second name.
TEST_F(FileStore, AFolderOfTheBackupsNameIsNamedInTheRefusal) {
  for (const bool linked : {false, true}) {
    SCOPED_TRACE(linked ? "two names" : "one name");
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "h.BAK");
    Write(dir_ / "h.BAK" / "inside", "x");
    const fs::path p = dir_ / "h.tyc";
    Write(p, "old house");
    if (linked) {
      ASSERT_EQ(::link(p.c_str(), (dir_ / "other.tyc").c_str()), 0);
    }
    test::RecordingUi ui;
    auto d = NewDocument();
    EXPECT_FALSE(SaveDataFileToPath(*d, p, ui));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].caption, "保存エラー");
    EXPECT_EQ(ui.messages[0].text, "ファイルを保存できませんでした。\n\n" +
                                       (dir_ / "h.BAK").string() + "\nフォルダです。");
    EXPECT_EQ(Read(p), "old house");
    EXPECT_TRUE(fs::is_directory(dir_ / "h.BAK"));
    EXPECT_EQ(Entries(), linked ? 3u : 2u) << "a temporary file was left";
  }
}

// foo.tyc, foo.yd1 and foo.yd2 share foo.BAK. A house with a second name
// whose save in place was stopped (its magic zero) has its last good copy
// in foo.BAK; saving either table file (with one name or two) leaves
// foo.BAK byte for byte, writes the table file whole and says that no
// backup was made and why. Saving the house then keeps foo.BAK as before;
// once the house is whole, the saves rotate the backup again.
TEST_F(FileStore, TableFileSavesKeepTheBackupOfAStoppedHouse) {
  const WriteThroughHouses h;
  const fs::path house = dir_ / "foo.tyc", backup = dir_ / "foo.BAK";
  SilentUserInterface silent;
  ASSERT_TRUE(test::StopWhileTheMagicIsZero(house, h.Old(), dir_ / "shared.tyc", [&] {
    SaveDataFileToPath(*h.fresh, house, silent);
  }));
  ASSERT_TRUE(Read(backup) == h.Old());
  const std::string stopped = Read(house);
  for (const char* ext : {".yd1", ".yd2"}) {
    for (const bool linked : {false, true}) {
      SCOPED_TRACE(std::string(ext) + (linked ? ", two names" : ""));
      const fs::path table = dir_ / (std::string("foo") + ext);
      fs::remove(table);
      fs::remove(dir_ / "shared.table");
      Write(table, "old table");
      if (linked) {
        ASSERT_EQ(::link(table.c_str(), (dir_ / "shared.table").c_str()), 0);
      }
      ReplaceResult result;
      const std::string fresh = std::string("new table ") + ext;
      ASSERT_TRUE(WriteFileReplacing(
          table,
          std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(fresh.data()), fresh.size()),
          true, result));
      EXPECT_TRUE(Read(backup) == h.Old()) << "the stopped house's last good copy was replaced";
      EXPECT_EQ(Read(table), fresh);
      EXPECT_EQ(result.stoppedSibling, house);
      EXPECT_FALSE(result.keptBackup);
      EXPECT_EQ(SaveNoteText(result), test::SiblingStoppedNote(house, backup));
    }
  }
  EXPECT_TRUE(Read(house) == stopped);
  // The house itself: its own stopped save keeps the backup as before.
  test::RecordingUi ui;
  ASSERT_TRUE(SaveDataFileToPath(*h.fresh, house, ui));
  EXPECT_TRUE(Read(backup) == h.Old());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, test::KeptBackupNote(backup));
  // Whole again: a table file's save makes its backup, and so does the
  // house's.
  ui.messages.clear();
  ASSERT_TRUE(Replace(dir_ / "foo.yd1", "newer table"));
  EXPECT_EQ(Read(backup), "new table .yd1");
  ASSERT_TRUE(SaveDataFileToPath(*h.fresh, house, ui));
  EXPECT_TRUE(Read(backup) == h.New());
  EXPECT_TRUE(ui.messages.empty());
}

TEST(FileStoreNames, TheBackupReplacesTheExtension) {
  EXPECT_EQ(BackupPathOf("/a/house.tyc"), fs::path("/a/house.BAK"));
  EXPECT_EQ(BackupPathOf("/a/house"), fs::path("/a/house.BAK"));
  EXPECT_EQ(BackupPathOf("/a.b/家.ty3"), fs::path("/a.b/家.BAK"));
}

}  // namespace
}  // namespace vk
