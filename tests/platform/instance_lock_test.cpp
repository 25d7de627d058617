#include "platform/instance_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>

#include <cstdlib>
#include <optional>
#include <string>

extern char** environ;

namespace vk::platform {
namespace {

using State = InstanceLock::State;

// A lock folder of the test's own, so a running copy of the program is never
// disturbed and parallel tests never meet.
class InstanceLockTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  std::string folder = dir.path().toStdString();
};

// Runs a child process that takes the lock in `folder` and reports the state
// through a pipe; it then waits until the parent closes its end of the
// second pipe (or is killed) and ends.
class LockHolder {
 public:
  explicit LockHolder(const std::string& folder) {
    int up[2], down[2];
    if (pipe(up) != 0 || pipe(down) != 0) return;
    // Made before the fork so the child allocates nothing.
    InstanceLock lock(folder, "Vorkelan2025");
    pid_ = fork();
    if (pid_ == 0) {
      close(up[0]);
      close(down[1]);
      const char state = static_cast<char>(lock.TryAcquire());
      [[maybe_unused]] ssize_t w = write(up[1], &state, 1);
      char c;
      while (read(down[0], &c, 1) > 0) {
      }
      _exit(0);  // the kernel drops the lock with the process
    }
    close(up[1]);
    close(down[0]);
    release_ = down[1];
    char state;
    if (pid_ > 0 && read(up[0], &state, 1) == 1) childState_ = static_cast<State>(state);
    close(up[0]);
  }
  ~LockHolder() {
    if (pid_ > 0) {
      Kill(SIGKILL);
      Wait();
    }
    if (release_ >= 0) close(release_);
  }

  std::optional<State> ChildState() const { return childState_; }

  // Ends the child normally and waits for it.
  int ExitNormally() {
    close(release_);
    release_ = -1;
    return Wait();
  }
  void Kill(int sig) {
    if (pid_ > 0) kill(pid_, sig);
  }
  // The wait status of the child.
  int Wait() {
    int status = 0;
    if (pid_ > 0) waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
  }

 private:
  pid_t pid_ = -1;
  int release_ = -1;
  std::optional<State> childState_;
};

TEST_F(InstanceLockTest, LockFileIsNamedAfterTheProgramInTheFolder) {
  EXPECT_EQ(InstanceLock(folder, "Vorkelan2025").Path(), folder + "/Vorkelan2025.lock");
  EXPECT_EQ(InstanceLock(folder + "/", "Vorkelan2025").Path(), folder + "/Vorkelan2025.lock");
}

TEST_F(InstanceLockTest, FirstCopyAcquiresAndCreatesThePrivateFile) {
  InstanceLock lock(folder, "Vorkelan2025");
  EXPECT_FALSE(lock.Holding());
  EXPECT_EQ(lock.TryAcquire(), State::Acquired);
  EXPECT_TRUE(lock.Holding());
  struct stat st;
  ASSERT_EQ(stat(lock.Path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // Asking again while holding changes nothing.
  EXPECT_EQ(lock.TryAcquire(), State::Acquired);
}

TEST_F(InstanceLockTest, SecondCopySeesTheFirstUntilItLetsGo) {
  InstanceLock first(folder, "Vorkelan2025");
  InstanceLock second(folder, "Vorkelan2025");
  ASSERT_EQ(first.TryAcquire(), State::Acquired);
  EXPECT_EQ(second.TryAcquire(), State::HeldByAnother);
  EXPECT_FALSE(second.Holding());
  first.Release();
  EXPECT_FALSE(first.Holding());
  EXPECT_EQ(second.TryAcquire(), State::Acquired);
}

TEST_F(InstanceLockTest, OtherNamesAreOtherMarkers) {
  InstanceLock a(folder, "Vorkelan2025");
  InstanceLock b(folder, "Other");
  ASSERT_EQ(a.TryAcquire(), State::Acquired);
  EXPECT_EQ(b.TryAcquire(), State::Acquired);
}

// A copy the user started anyway keeps the marker up after the first ends.
TEST_F(InstanceLockTest, SharedHoldOutlivesTheFirstCopy) {
  InstanceLock first(folder, "Vorkelan2025");
  InstanceLock second(folder, "Vorkelan2025");
  InstanceLock third(folder, "Vorkelan2025");
  ASSERT_EQ(first.TryAcquire(), State::Acquired);
  ASSERT_EQ(second.TryAcquire(), State::HeldByAnother);
  EXPECT_TRUE(second.Share());
  EXPECT_TRUE(second.Holding());
  first.Release();
  EXPECT_EQ(third.TryAcquire(), State::HeldByAnother);
  second.Release();
  EXPECT_EQ(third.TryAcquire(), State::Acquired);
}

TEST_F(InstanceLockTest, MissingFolderIsUnavailable) {
  InstanceLock lock(folder + "/no/such/folder", "Vorkelan2025");
  EXPECT_EQ(lock.TryAcquire(), State::Unavailable);
  EXPECT_FALSE(lock.Holding());
  EXPECT_FALSE(lock.Share());
}

TEST_F(InstanceLockTest, NoFolderMeansNoMarkerInTheCurrentFolder) {
  InstanceLock lock("", "Vorkelan2025");
  EXPECT_EQ(lock.Path(), "");
  EXPECT_EQ(lock.TryAcquire(), State::Unavailable);
}

TEST_F(InstanceLockTest, AnotherProcessHoldingIsSeenAndReleasedOnExit) {
  LockHolder holder(folder);
  ASSERT_EQ(holder.ChildState(), State::Acquired);
  InstanceLock lock(folder, "Vorkelan2025");
  EXPECT_EQ(lock.TryAcquire(), State::HeldByAnother);
  const int status = holder.ExitNormally();
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(lock.TryAcquire(), State::Acquired);
}

TEST_F(InstanceLockTest, ReleasedWhenTheHolderIsKilled) {
  LockHolder holder(folder);
  ASSERT_EQ(holder.ChildState(), State::Acquired);
  InstanceLock lock(folder, "Vorkelan2025");
  EXPECT_EQ(lock.TryAcquire(), State::HeldByAnother);
  holder.Kill(SIGKILL);
  const int status = holder.Wait();
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGKILL);
  EXPECT_EQ(lock.TryAcquire(), State::Acquired);
}

TEST_F(InstanceLockTest, OtherProcessSeesThisOneHolding) {
  InstanceLock lock(folder, "Vorkelan2025");
  ASSERT_EQ(lock.TryAcquire(), State::Acquired);
  LockHolder other(folder);
  EXPECT_EQ(other.ChildState(), State::HeldByAnother);
}

// A program this one starts must not keep the marker up after this one ends.
TEST_F(InstanceLockTest, StartedProgramsDoNotInheritTheLock) {
  InstanceLock lock(folder, "Vorkelan2025");
  ASSERT_EQ(lock.TryAcquire(), State::Acquired);
  pid_t child = -1;
  char sleepPath[] = "/bin/sleep";
  char seconds[] = "600";
  char* argv[] = {sleepPath, seconds, nullptr};
  ASSERT_EQ(posix_spawn(&child, sleepPath, nullptr, nullptr, argv, environ), 0);
  lock.Release();
  // The kernel lets a vfork-style spawn return before the new program's
  // close-on-exec descriptors are closed, so allow the child a moment; an
  // inherited lock would stay held for the child's whole ten minutes.
  InstanceLock later(folder, "Vorkelan2025");
  State state = later.TryAcquire();
  for (int i = 0; i < 200 && state != State::Acquired; ++i) {
    usleep(10000);
    state = later.TryAcquire();
  }
  EXPECT_EQ(state, State::Acquired);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
}

class RuntimeFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* old = std::getenv("XDG_RUNTIME_DIR");
    if (old) saved_ = old;
  }
  void TearDown() override {
    if (saved_)
      setenv("XDG_RUNTIME_DIR", saved_->c_str(), 1);
    else
      unsetenv("XDG_RUNTIME_DIR");
  }
  QTemporaryDir dir;

 private:
  std::optional<std::string> saved_;
};

TEST_F(RuntimeFolderTest, TakesTheUsersRuntimeFolder) {
  setenv("XDG_RUNTIME_DIR", dir.path().toStdString().c_str(), 1);
  EXPECT_EQ(RuntimeFolder(), dir.path().toStdString());
}

TEST_F(RuntimeFolderTest, FallsBackToAPrivateFolderInTmp) {
  const std::string fallback = "/tmp/vorkelan-" + std::to_string(getuid());
  for (const char* xdg : {static_cast<const char*>(nullptr), "", "/no/such/runtime/folder"}) {
    if (xdg)
      setenv("XDG_RUNTIME_DIR", xdg, 1);
    else
      unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(RuntimeFolder(), fallback) << (xdg ? xdg : "(unset)");
  }
  struct stat st;
  ASSERT_EQ(lstat(fallback.c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_EQ(st.st_uid, getuid());
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(RuntimeFolderTest, PrivateFolderIsCreatedClosed) {
  const std::string path = dir.path().toStdString() + "/fresh";
  EXPECT_EQ(PrivateFolder(path), path);
  struct stat st;
  ASSERT_EQ(lstat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(PrivateFolder(path), path);  // and accepted when it exists
}

TEST_F(RuntimeFolderTest, FolderOthersCanEnterOrALinkIsRefused) {
  const std::string open = dir.path().toStdString() + "/open";
  ASSERT_EQ(mkdir(open.c_str(), 0755), 0);
  ASSERT_EQ(chmod(open.c_str(), 0755), 0);  // whatever the umask
  EXPECT_EQ(PrivateFolder(open), "");

  const std::string target = dir.path().toStdString() + "/target";
  const std::string link = dir.path().toStdString() + "/link";
  ASSERT_EQ(mkdir(target.c_str(), 0700), 0);
  ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
  EXPECT_EQ(PrivateFolder(link), "");

  const std::string file = dir.path().toStdString() + "/file";
  FILE* f = fopen(file.c_str(), "w");
  ASSERT_NE(f, nullptr);
  fclose(f);
  EXPECT_EQ(PrivateFolder(file), "");
  EXPECT_EQ(PrivateFolder(""), "");
}

}  // namespace
}  // namespace vk::platform
