// File-system calls for tests that fail at one chosen step of a save, as a
// full disk, a read-only folder or a failing rename would. Install them
// with ScopedFileSystemCalls.
#pragma once

#include <algorithm>
#include <cerrno>
#include <string>

#include "model/file_store.h"

namespace vk::test {

// Fails the chosen step with `error`; a failing Write lets writeLimit
// bytes through first.
class FailingCalls : public FileSystemCalls {
 public:
  enum class Step { None, Open, Write, Fsync, Close, RenameToBackup, RenameOver };
  Step failAt = Step::None;
  int error = EIO;
  std::size_t writeLimit = 0;  // bytes a failing Write lets through first
  std::size_t written = 0;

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

 private:
  int Fail() {
    errno = error;
    return -1;
  }
};

}  // namespace vk::test
