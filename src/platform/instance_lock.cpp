#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>

namespace vk::platform {

namespace {

bool IsFolder(const char* path) {
  struct stat st;
  return path && *path && stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

// flock() restarted after a signal interrupted it.
int FlockRetry(int fd, int op) {
  int r;
  do {
    r = flock(fd, op);
  } while (r != 0 && errno == EINTR);
  return r;
}

}  // namespace

std::string RuntimeFolder() {
  const char* xdg = std::getenv("XDG_RUNTIME_DIR");
  if (IsFolder(xdg)) return xdg;

  return PrivateFolder("/tmp/vorkelan-" + std::to_string(getuid()));
}

std::string PrivateFolder(const std::string& path) {
  if (path.empty()) return {};
  if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return {};
  // Anyone can create names in /tmp: use the folder only if it is a real
  // folder (not a link), ours, and closed to everyone else.
  struct stat st;
  if (lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid() ||
      (st.st_mode & (S_IRWXG | S_IRWXO)) != 0)
    return {};
  return path;
}

InstanceLock::InstanceLock(std::string folder, std::string_view name)
    : path_(std::move(folder)) {
  // Without a runtime folder there is no marker (never one in the current
  // folder).
  if (path_.empty()) return;
  if (path_.back() != '/') path_ += '/';
  path_ += name;
  path_ += ".lock";
}

InstanceLock::~InstanceLock() { Release(); }

bool InstanceLock::Open() {
  if (fd_ >= 0) return true;
  if (path_.empty()) return false;
  // Not inherited by programs this one starts, and never through a link.
  fd_ = open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  return fd_ >= 0;
}

InstanceLock::State InstanceLock::TryAcquire() {
  if (holding_) return State::Acquired;
  if (!Open()) return State::Unavailable;
  // Every running copy holds a shared lock, so an exclusive lock is granted
  // only when no copy runs. Once granted it is turned into a shared one for
  // the rest of the run. (Two copies starting in the same instant may both
  // pass this test, as with any check-then-create marker.)
  if (FlockRetry(fd_, LOCK_EX | LOCK_NB) == 0) {
    if (FlockRetry(fd_, LOCK_SH) != 0) {
      Release();
      return State::Unavailable;
    }
    holding_ = true;
    return State::Acquired;
  }
  if (errno == EWOULDBLOCK) return State::HeldByAnother;
  Release();
  return State::Unavailable;
}

bool InstanceLock::Share() {
  if (holding_) return true;
  if (!Open()) return false;
  // A shared lock waits only for the exclusive test of a copy that is just
  // starting, which lasts a moment.
  if (FlockRetry(fd_, LOCK_SH) != 0) return false;
  holding_ = true;
  return true;
}

void InstanceLock::Release() {
  if (fd_ >= 0) close(fd_);  // closing the file drops the lock
  fd_ = -1;
  holding_ = false;
}

}  // namespace vk::platform
