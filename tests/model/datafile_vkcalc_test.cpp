// vkcalc info and vkcalc resave, run as the built tool.
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "model/datafile.h"
#include "support/failing_file_calls.h"
#include "support/full_house.h"
#include "support/long_names.h"
#include "support/recording_ui.h"
#include "support/short_disk.h"

namespace vk {
namespace {

namespace fs = std::filesystem;

struct RunResult {
  int exitCode;
  std::string out, err;
};

std::string ReadAll(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

class DatafileVkcalc : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("vk_vkcalc_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // `prefix` goes before the program (a time limit).
  RunResult Run(const std::string& args, const std::string& prefix = "") {
    const fs::path out = dir_ / "stdout", err = dir_ / "stderr";
    const std::string cmd = prefix + "'" + VKCALC_PATH + "' " + args + " >'" + out.string() +
                            "' 2>'" + err.string() + "'";
    const int status = std::system(cmd.c_str());
    RunResult r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = ReadAll(out);
    r.err = ReadAll(err);
    return r;
  }
  std::string Quote(const fs::path& p) { return std::string("'").append(p.string()).append("'"); }
  void WriteBytes(const fs::path& p, const std::vector<uint8_t>& b) {
    std::ofstream f(p, std::ios::binary);
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  }

  fs::path dir_;
};

TEST_F(DatafileVkcalc, InfoPrintsTheMagicStoreysAndCountsOfEveryKind) {
  auto d = NewDocument();
  d->model.TopStorey[0] = 0, d->model.TopStorey[1] = 1, d->model.TopStorey[2] = 2;
  // Kind k on plan p, storey s gets (k + p + s) % 4 elements.
  for (int p = 0; p < 3; ++p)
    for (int s = 0; s < 3; ++s) {
      int k = 0;
      ForEachElementTable(d->model, [&](auto& t) { t.count[p][s] = (k++ + p + s) % 4; });
    }
  const fs::path file = dir_ / "house.tyc";
  WriteBytes(file, SaveDataFile(*d));

  const RunResult r = Run("info " + Quote(file));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const nlohmann::json j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["magic"], "ytc");
  ASSERT_EQ(j["plans"].size(), 3u);
  for (int p = 0; p < 3; ++p) {
    EXPECT_EQ(j["plans"][p]["storeys"], p + 1);  // TopStorey + 1
    for (int s = 0; s < 3; ++s)
      for (int k = 0; k < ElementKindCount; ++k)
        EXPECT_EQ(j["plans"][p]["counts"][s][kElementKindNames[k]], (k + p + s) % 4)
            << p << s << kElementKindNames[k];
  }
}

TEST_F(DatafileVkcalc, ResaveOfASavedFileIsByteIdentical) {
  auto d = NewDocument();
  test::FillFullHouse(*d, 2);
  const fs::path in = dir_ / "in.tyc", out = dir_ / "out.tyc";
  const std::vector<uint8_t> bytes = SaveDataFile(*d);
  WriteBytes(in, bytes);
  const RunResult r = Run("resave " + Quote(in) + " " + Quote(out));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(ReadAll(out), std::string(bytes.begin(), bytes.end()));
}

TEST_F(DatafileVkcalc, UnreadableFilesFailWithTheProgramsMessage) {
  auto d = NewDocument();
  std::vector<uint8_t> damaged = SaveDataFile(*d);
  damaged[12002 + 1] = 'X';  // the marker
  WriteBytes(dir_ / "damaged.tyc", damaged);
  std::vector<uint8_t> truncated = SaveDataFile(*d);
  truncated.resize(5000);
  WriteBytes(dir_ / "short.tyc", truncated);
  WriteBytes(dir_ / "other.tyc", {'P', 'K', 3, 4, 0, 0});
  // Each message names the file on a line of its own, and the reason
  // where the system gives one.
  auto damagedMsg = [](const fs::path& p, const std::string& detail) {
    return "読込ファイルエラー: " +
           FileMessageText("データが異常です。\n\n読み込みを中止します。", p) + "\n" + detail +
           "\n";
  };
  const std::string marker = "区切りの「[kihon]」が決まった位置にありません。";
  // An empty house is 20,713 bytes.
  const std::string cut = "ファイルが途中で切れています（ファイルは 5000 バイト、要素がなくても 20713 バイトあります）。";
  auto unreadableMsg = [](const fs::path& p, int error) {
    return "読み込みエラー: " + FileMessageText("読み込み出来ないファイルです。", p, error) +
           "\n";
  };
  struct Case {
    std::string args, err;
  } cases[] = {
      {"info " + Quote(dir_ / "damaged.tyc"), damagedMsg(dir_ / "damaged.tyc", marker)},
      {"info " + Quote(dir_ / "short.tyc"), damagedMsg(dir_ / "short.tyc", cut)},
      {"info " + Quote(dir_ / "other.tyc"),
       "読み込みエラー: " +
           FileMessageText("読み込み出来ないファイルです。", dir_ / "other.tyc",
                           std::string_view("先頭の 4 バイトが家のデータの種類（ytc、ytb、yta、yt8）"
                                            "ではありません。")) +
           "\n"},
      {"info " + Quote(dir_ / "missing.tyc"), unreadableMsg(dir_ / "missing.tyc", ENOENT)},
      {"resave " + Quote(dir_ / "damaged.tyc") + " " + Quote(dir_ / "out.tyc"),
       damagedMsg(dir_ / "damaged.tyc", marker)},
  };
  for (const Case& c : cases) {
    const RunResult r = Run(c.args);
    EXPECT_EQ(r.exitCode, 1) << c.args;
    EXPECT_EQ(r.err, c.err) << c.args;
    EXPECT_TRUE(r.out.empty()) << c.args;
  }
  EXPECT_FALSE(fs::exists(dir_ / "out.tyc"));
}

TEST_F(DatafileVkcalc, ResaveIntoAMissingFolderFails) {
  auto d = NewDocument();
  WriteBytes(dir_ / "in.tyc", SaveDataFile(*d));
  const RunResult r =
      Run("resave " + Quote(dir_ / "in.tyc") + " " + Quote(dir_ / "no" / "out.tyc"));
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err.rfind("保存エラー: ファイルを保存できませんでした。", 0), 0u) << r.err;
}

// A resave past the file size limit, or onto a full disk, fails with the
// reason as the window's save does (vkcalc ignores SIGXFSZ, which would end
// it on the spot): the file it replaces stays as it was and nothing is
// left beside it.
TEST_F(DatafileVkcalc, ResaveThatCannotBeWrittenWholeKeepsTheFileAndLeavesNothing) {
  // An empty house is 20,713 bytes: well past the 8 KB left.
  constexpr int kRoom = 8192;
  WriteBytes(dir_ / "in.tyc", SaveDataFile(*NewDocument()));
  test::SmallDisk disk(dir_ / "disk", 1 << 20);
  struct Case {
    fs::path folder;
    std::string prefix;
    const char* reason;
  };
  std::vector<Case> cases = {
      {dir_ / "limit", "prlimit --fsize=" + std::to_string(kRoom) + " ", "ファイルが大きすぎます。"}};
  if (disk.Mounted()) cases.push_back({dir_ / "disk", "", "ディスクの空き容量が足りません。"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    fs::create_directories(c.folder);
    const fs::path out = c.folder / "out.tyc";
    WriteBytes(out, {'o', 'l', 'd'});
    if (c.prefix.empty()) disk.LeaveFree(kRoom);
    std::set<std::string> before;
    for (const auto& e : fs::directory_iterator(c.folder)) before.insert(e.path().filename());
    const RunResult r = Run("resave " + Quote(dir_ / "in.tyc") + " " + Quote(out), c.prefix);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "保存エラー: " + FileMessageText("ファイルを保存できませんでした。", out,
                                                     std::string_view(c.reason)) +
                         "\n");
    EXPECT_EQ(ReadAll(out), "old");
    std::set<std::string> after;
    for (const auto& e : fs::directory_iterator(c.folder)) after.insert(e.path().filename());
    EXPECT_EQ(after, before);
  }
}

// With --backup, resave saves as 上書き保存 does: the file it replaces
// becomes its .BAK; without, no backup is made. A read-only target is
// refused.
TEST_F(DatafileVkcalc, ResaveWithBackupKeepsTheOldFile) {
  auto d = NewDocument();
  test::FillFullHouse(*d, 2);
  const fs::path in = dir_ / "in.tyc", out = dir_ / "out.tyc";
  const std::vector<uint8_t> bytes = SaveDataFile(*d);
  WriteBytes(in, bytes);
  WriteBytes(out, {'o', 'l', 'd'});
  RunResult r = Run("resave " + Quote(in) + " " + Quote(out));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_FALSE(fs::exists(dir_ / "out.BAK"));
  WriteBytes(out, {'o', 'l', 'd'});
  r = Run("resave " + Quote(in) + " " + Quote(out) + " --backup");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(ReadAll(out), std::string(bytes.begin(), bytes.end()));
  EXPECT_EQ(ReadAll(dir_ / "out.BAK"), "old");
  // Nothing else is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 5);
  fs::permissions(out, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  r = Run("resave " + Quote(in) + " " + Quote(out) + " --backup");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "保存エラー: " +
                       FileMessageText("ファイルを保存できませんでした。", out, EACCES) + "\n");
  EXPECT_EQ(ReadAll(dir_ / "out.BAK"), "old");
}

// resave --backup onto a house with two names whose save in place was
// stopped (its magic zero, the house before only in a.BAK): the backup
// stays byte for byte, the house written opens, and the tool says that
// the backup was kept, with its path, and succeeds.
TEST_F(DatafileVkcalc, ResaveWithBackupOntoAStoppedSaveKeepsItsBackup) {
  auto before = NewDocument();
  before->model.Kaidaka[0][0] = 2.75;
  const std::vector<uint8_t> old = SaveDataFile(*before);
  auto half = NewDocument();
  test::FillFullHouse(*half, 2);
  const fs::path target = dir_ / "a.tyc", other = dir_ / "b.tyc", backup = dir_ / "a.BAK";
  SilentUserInterface silent;
  ASSERT_TRUE(test::StopWhileTheMagicIsZero(target, std::string(old.begin(), old.end()), other,
                                            [&] { SaveDataFileToPath(*half, target, silent); }));
  ASSERT_EQ(ReadAll(backup), std::string(old.begin(), old.end()));
  auto next = NewDocument();
  next->model.Kaidaka[0][0] = 3.25;
  const std::vector<uint8_t> bytes = SaveDataFile(*next);
  const fs::path in = dir_ / "in.tyc";
  WriteBytes(in, bytes);
  const RunResult r = Run("resave " + Quote(in) + " " + Quote(target) + " --backup");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "保存: " + test::KeptBackupNote(backup.string()) + "\n");
  EXPECT_EQ(ReadAll(backup), std::string(old.begin(), old.end()));
  EXPECT_EQ(ReadAll(target), std::string(bytes.begin(), bytes.end()));
  EXPECT_EQ(ReadAll(other), std::string(bytes.begin(), bytes.end()));
  const RunResult info = Run("info " + Quote(target));
  EXPECT_EQ(info.exitCode, 0) << info.err;
}

// Starts `vkcalc resave IN OUT --backup`, its standard error going to
// `err`: the process, not waited for.
pid_t StartResaveWithBackup(const fs::path& in, const fs::path& out, const fs::path& err) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::string program = VKCALC_PATH, resave = "resave", a = in.string(), b = out.string(),
              backup = "--backup";
  char* argv[] = {program.data(), resave.data(), a.data(), b.data(), backup.data(), nullptr};
  pid_t pid = -1;
  if (posix_spawn(&pid, program.c_str(), &files, nullptr, argv, environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&files);
  return pid;
}

int ExitCodeOf(pid_t pid) {
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Two `vkcalc resave ... h.tyc --backup` of two houses started together,
// many times, onto an ordinary file and onto one with a second name: both
// succeed and say nothing, h.tyc holds one of the two houses byte for
// byte as resave writes it alone, h.BAK the house before or one of the
// two, whole, and nothing else is left in the folder.
TEST_F(DatafileVkcalc, TwoResavesOfOneNameAtOnceBothSucceedAndLeaveOneWholeHouse) {
  auto first = NewDocument();
  first->model.Kaidaka[0][0] = 2.75;
  auto second = NewDocument();
  test::FillFullHouse(*second, 2);
  auto original = NewDocument();
  original->model.Kaidaka[0][0] = 3.25;
  const fs::path a = dir_ / "a.tyc", b = dir_ / "b.tyc";
  WriteBytes(a, SaveDataFile(*first));
  WriteBytes(b, SaveDataFile(*second));
  // What resave writes for each, alone.
  ASSERT_EQ(Run("resave " + Quote(a) + " " + Quote(dir_ / "alone_a.tyc")).exitCode, 0);
  ASSERT_EQ(Run("resave " + Quote(b) + " " + Quote(dir_ / "alone_b.tyc")).exitCode, 0);
  const std::string aloneA = ReadAll(dir_ / "alone_a.tyc"), aloneB = ReadAll(dir_ / "alone_b.tyc");
  const std::vector<uint8_t> before = SaveDataFile(*original);
  const std::string old(before.begin(), before.end());
  ASSERT_NE(aloneA, aloneB);
  const fs::path folder = dir_ / "race", target = folder / "h.tyc";
  constexpr int kPairs = 6;
  for (const bool linked : {false, true}) {
    for (int pair = 0; pair < kPairs; ++pair) {
      SCOPED_TRACE(std::string(linked ? "two names" : "one name") + ", pair " +
                   std::to_string(pair));
      fs::remove_all(folder);
      fs::create_directories(folder);
      WriteBytes(target, before);
      if (linked) {
        ASSERT_EQ(::link(target.c_str(), (folder / "other.tyc").c_str()), 0);
      }
      const pid_t pa = StartResaveWithBackup(a, target, dir_ / "err_a");
      const pid_t pb = StartResaveWithBackup(b, target, dir_ / "err_b");
      EXPECT_EQ(ExitCodeOf(pa), 0);
      EXPECT_EQ(ExitCodeOf(pb), 0);
      EXPECT_EQ(ReadAll(dir_ / "err_a"), "");
      EXPECT_EQ(ReadAll(dir_ / "err_b"), "");
      const std::string now = ReadAll(target);
      EXPECT_TRUE(now == aloneA || now == aloneB) << now.size() << " bytes";
      const std::string kept = ReadAll(folder / "h.BAK");
      EXPECT_TRUE(kept == old || kept == aloneA || kept == aloneB) << kept.size() << " bytes";
      EXPECT_NE(kept, now);
      std::set<std::string> names;
      for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
      std::set<std::string> expected{"h.tyc", "h.BAK"};
      if (linked) {
        expected.insert("other.tyc");
        EXPECT_TRUE(fs::equivalent(target, folder / "other.tyc"));
      }
      EXPECT_EQ(names, expected);
      if (HasFailure()) return;
    }
  }
}

// resave --backup where h.BAK is a folder: refused, the message names the
// folder, h.tyc stays as it was and nothing is left beside it.
TEST_F(DatafileVkcalc, ResaveWithBackupWhereTheBackupIsAFolderNamesTheFolder) {
  auto d = NewDocument();
  const fs::path in = dir_ / "in.tyc", folder = dir_ / "f", target = folder / "h.tyc";
  WriteBytes(in, SaveDataFile(*d));
  fs::create_directories(folder / "h.BAK");
  WriteBytes(target, {'o', 'l', 'd'});
  const RunResult r = Run("resave " + Quote(in) + " " + Quote(target) + " --backup");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "保存エラー: ファイルを保存できませんでした。\n\n" + (folder / "h.BAK").string() +
                       "\nフォルダです。\n");
  EXPECT_EQ(ReadAll(target), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
}

// resave --backup of foo.tyc while foo.yd1 (with a second name) is a save
// stopped half-way whose last good copy is in foo.BAK: foo.BAK stays byte
// for byte, the house is written, and the tool says that it made no
// backup and why.
TEST_F(DatafileVkcalc, ResaveWithBackupBesideAStoppedTableFileKeepsTheBackup) {
  auto d = NewDocument();
  const std::vector<uint8_t> bytes = SaveDataFile(*d);
  const fs::path in = dir_ / "in.tyc", folder = dir_ / "f";
  const fs::path house = folder / "foo.tyc", table = folder / "foo.yd1", backup = folder / "foo.BAK";
  fs::create_directories(folder);
  WriteBytes(in, bytes);
  WriteBytes(house, {'o', 'l', 'd'});
  SilentUserInterface silent;
  const std::string oldTable(5000, 't'), newTable(9000, 'n');
  ASSERT_TRUE(test::StopWhileTheMagicIsZero(table, oldTable, folder / "other.yd1", [&] {
    WriteFileReplacing(table, std::span<const uint8_t>(
                                  reinterpret_cast<const uint8_t*>(newTable.data()), newTable.size()),
                       true);
  }));
  ASSERT_EQ(ReadAll(backup), oldTable);
  const RunResult r = Run("resave " + Quote(in) + " " + Quote(house) + " --backup");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "保存: " + test::SiblingStoppedNote(table, backup) + "\n");
  EXPECT_EQ(ReadAll(backup), oldTable);
  EXPECT_EQ(ReadAll(house), std::string(bytes.begin(), bytes.end()));
}

// A FIFO is refused at once, never waited on.
TEST_F(DatafileVkcalc, AFifoIsRefusedAtOnce) {
  const fs::path fifo = dir_ / "pipe.tyc";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& cmd : {"info " + Quote(fifo), "results " + Quote(fifo),
                                 "resave " + Quote(fifo) + " " + Quote(dir_ / "o.tyc")}) {
    SCOPED_TRACE(cmd);
    const RunResult r = Run(cmd, "timeout 10 ");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find(FileMessageText("読み込み出来ないファイルです。", fifo, EINVAL)),
              std::string::npos)
        << r.err;
  }
}

}  // namespace
}  // namespace vk
