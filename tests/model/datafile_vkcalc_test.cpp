// vkcalc info and vkcalc resave, run as the built tool.
#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "model/datafile.h"
#include "support/failing_file_calls.h"
#include "support/full_house.h"
#include "support/long_names.h"
#include "support/recording_ui.h"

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
