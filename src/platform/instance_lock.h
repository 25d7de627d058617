// The single-instance marker: a lock file in the user's runtime folder that
// every running copy of the program holds. The kernel drops a process's hold
// when the process ends, however it ends, so a crashed copy never leaves a
// stale marker behind.
#pragma once

#include <string>
#include <string_view>

namespace vk::platform {

// The user's runtime folder: $XDG_RUNTIME_DIR when it names a folder, else
// /tmp/vorkelan-<uid>, created readable by the user alone. Empty when neither
// can be used safely (the /tmp folder exists but is not a private folder of
// this user).
std::string RuntimeFolder();

// Creates `path` as a folder that only this user can enter, or accepts an
// existing one that is exactly that (not a link, owned by this user, closed
// to group and others). Returns `path`, or empty when it cannot be used.
std::string PrivateFolder(const std::string& path);

class InstanceLock {
 public:
  enum class State {
    Acquired,       // no other copy holds the marker; this one holds it now
    HeldByAnother,  // another copy is running
    Unavailable,    // the lock file cannot be opened or locked
  };

  // The lock file `folder`/`name`.lock; none when `folder` is empty (every
  // attempt is then Unavailable). Nothing is opened yet.
  InstanceLock(std::string folder, std::string_view name);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // Checks for another running copy and, when there is none, takes the
  // marker. After HeldByAnother the file stays open so that Share() can join.
  State TryAcquire();

  // Holds the marker alongside the copies already running (a copy the user
  // chose to start anyway), so that a later start still sees a copy running
  // after the first one has ended. Returns whether the hold was taken.
  bool Share();

  // Lets go of the marker and closes the file.
  void Release();

  bool Holding() const { return holding_; }
  const std::string& Path() const { return path_; }

 private:
  bool Open();

  std::string path_;
  int fd_ = -1;
  bool holding_ = false;
};

}  // namespace vk::platform
