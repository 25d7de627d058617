// File-system calls for tests that fail at one chosen step of a save, as a
// full disk, a read-only folder or a failing rename would. Install them
// with ScopedFileSystemCalls.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "model/file_store.h"

namespace vk::test {

// Fails the chosen step with `error`; a failing Write lets writeLimit
// bytes through first.
class FailingCalls : public FileSystemCalls {
 public:
  enum class Step {
    None, Open, Write, Fsync, Close, Link, RenameToBackup, RenameOver, Fallocate, Ftruncate
  };
  Step failAt = Step::None;
  int error = EIO;
  std::size_t writeLimit = 0;  // bytes a failing Write lets through first
  std::size_t written = 0;
  // Fails the step this many times, then lets it through (a disk full
  // only while the failed save held its room); -1: every time.
  int failures = -1;

  int Open(const char* path, int flags, mode_t mode) override {
    if (failAt == Step::Open) return Fail();
    return FileSystemCalls::Open(path, flags, mode);
  }
  ssize_t Write(int fd, const void* data, std::size_t n) override {
    if (failAt == Step::Write) {
      if (written >= writeLimit) return Fail();
      n = std::min(n, writeLimit - written);
    }
    const ssize_t r = FileSystemCalls::Write(fd, data, n);
    if (r > 0) written += static_cast<std::size_t>(r);
    return r;
  }
  int Fsync(int fd) override {
    if (failAt == Step::Fsync) return Fail();
    return FileSystemCalls::Fsync(fd);
  }
  int Close(int fd) override {
    const int r = FileSystemCalls::Close(fd);
    if (failAt == Step::Close) return Fail();
    return r;
  }
  int Rename(const char* from, const char* to) override {
    const bool toBackup = std::string(to).ends_with(".BAK");
    if ((failAt == Step::RenameToBackup && toBackup) || (failAt == Step::RenameOver && !toBackup))
      return Fail();
    return FileSystemCalls::Rename(from, to);
  }
  int Link(const char* from, const char* to) override {
    if (failAt == Step::Link) return Fail();
    return FileSystemCalls::Link(from, to);
  }
  int Fallocate(int fd, off_t length) override {
    if (failAt == Step::Fallocate) return Fail();
    return FileSystemCalls::Fallocate(fd, length);
  }
  int Ftruncate(int fd, off_t length) override {
    if (failAt == Step::Ftruncate) return Fail();
    return FileSystemCalls::Ftruncate(fd, length);
  }

 private:
  int Fail() {
    // After its last failure the step goes through.
    if (failures > 0 && --failures == 0) failAt = Step::None;
    errno = error;
    return -1;
  }
};

// Stops a save for good after `stopAfter` file-system calls, as if the
// program were killed there: the next call throws Crash, and nothing after
// it (not even the clean-up of a failure) runs. `calls` counts the calls
// made, so a save that ran through tells how many steps it has.
class CrashingCalls : public FileSystemCalls {
 public:
  struct Crash {};
  int stopAfter = -1;  // -1: never
  int calls = 0;

  int Open(const char* path, int flags, mode_t mode) override {
    Step();
    return FileSystemCalls::Open(path, flags, mode);
  }
  ssize_t Write(int fd, const void* data, std::size_t n) override {
    Step();
    // Half of a large write, so that a stop between writes leaves a
    // half-written file.
    return FileSystemCalls::Write(fd, data, n > 4096 ? n / 2 : n);
  }
  int Fsync(int fd) override {
    Step();
    return FileSystemCalls::Fsync(fd);
  }
  int Close(int fd) override {
    Step();
    return FileSystemCalls::Close(fd);
  }
  int Rename(const char* from, const char* to) override {
    Step();
    return FileSystemCalls::Rename(from, to);
  }
  int Link(const char* from, const char* to) override {
    Step();
    return FileSystemCalls::Link(from, to);
  }
  int Fchown(int fd, uid_t owner, gid_t group) override {
    Step();
    return FileSystemCalls::Fchown(fd, owner, group);
  }
  int Fallocate(int fd, off_t length) override {
    Step();
    return FileSystemCalls::Fallocate(fd, length);
  }
  int Ftruncate(int fd, off_t length) override {
    Step();
    return FileSystemCalls::Ftruncate(fd, length);
  }

 private:
  void Step() {
    if (calls == stopAfter) throw Crash{};
    ++calls;
  }
};

inline std::string FileText(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// Stops `save` (which writes `newBytes` over `target`, holding `oldBytes`,
// with a backup) after each of its file-system calls in turn, as a kill
// would, and checks after every stop that the name holds the old file or
// the new one, whole, and the backup the older backup or the old file.
// Files a stopped save left behind stay for the next attempt, as after a
// real crash. Ends with a save that runs through; returns its number of
// steps.
inline int StopAtEveryStep(const std::filesystem::path& target, const std::string& oldBytes,
                           const std::string& newBytes, const std::function<void()>& save) {
  namespace fs = std::filesystem;
  const fs::path backup = BackupPathOf(target);
  int steps = 0;
  for (int stop = 0;; ++stop) {
    SCOPED_TRACE("stopped after " + std::to_string(stop) + " steps");
    // Fresh files: a name left linked to another by the stop must not
    // carry these writes over.
    fs::remove(target);
    fs::remove(backup);
    std::ofstream(target, std::ios::binary) << oldBytes;
    std::ofstream(backup, std::ios::binary) << "older backup";
    CrashingCalls calls;
    calls.stopAfter = stop;
    bool stopped = false;
    {
      ScopedFileSystemCalls use(calls);
      try {
        save();
      } catch (const CrashingCalls::Crash&) {
        stopped = true;
      }
    }
    const std::string now = FileText(target);
    EXPECT_TRUE(now == oldBytes || now == newBytes) << "the name holds " << now.size() << " bytes";
    const std::string kept = FileText(backup);
    EXPECT_TRUE(kept == "older backup" || kept == oldBytes) << "the backup holds " << kept;
    if (!stopped) {
      EXPECT_EQ(now, newBytes);
      EXPECT_EQ(kept, oldBytes);
      steps = calls.calls;
      break;
    }
    if (stop > 1000) {
      ADD_FAILURE() << "the save never ends";
      break;
    }
  }
  EXPECT_GE(steps, 8) << "a save with backup makes at least eight file-system calls";
  return steps;
}

// Stops `save` (which writes over `target`, holding `oldBytes`, while the
// file has the second name `otherName`, so that it is written in place)
// after each of its file-system calls in turn, as a kill would, until a
// stop leaves `target` with its first four bytes zero: a house without its
// magic, its backup beside it. The files stay as that stop left them.
// Returns whether such a stop was found before the save ran through.
inline bool StopWhileTheMagicIsZero(const std::filesystem::path& target,
                                    const std::string& oldBytes,
                                    const std::filesystem::path& otherName,
                                    const std::function<void()>& save) {
  namespace fs = std::filesystem;
  for (int stop = 0; stop <= 1000; ++stop) {
    fs::remove(target);
    fs::remove(otherName);
    fs::remove(BackupPathOf(target));
    std::ofstream(target, std::ios::binary) << oldBytes;
    fs::create_hard_link(target, otherName);
    CrashingCalls calls;
    calls.stopAfter = stop;
    try {
      ScopedFileSystemCalls use(calls);
      save();
      return false;
    } catch (const CrashingCalls::Crash&) {
    }
    if (FileText(target).starts_with(std::string(4, '\0'))) return true;
  }
  return false;
}

}  // namespace vk::test
