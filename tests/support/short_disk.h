// Writes that fail for real, partway through a file: a small disk of its
// own (a tmpfs mounted on a folder, for root where the system lets it
// mount) that can be filled to a given free room, and a file size limit on
// the process (RLIMIT_FSIZE, with SIGXFSZ ignored so a write past it fails
// with EFBIG instead of ending the process).
#pragma once

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace vk::test {

class SmallDisk {
 public:
  // A tmpfs of `bytes` on `folder` (made when missing); Mounted() says
  // whether the system allowed it.
  SmallDisk(const std::filesystem::path& folder, std::uintmax_t bytes) : folder_(folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::string options = "size=" + std::to_string(bytes);
    mounted_ = ::geteuid() == 0 &&
               ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool Mounted() const { return mounted_; }
  // The room left on the disk, in bytes.
  std::uintmax_t Free() const {
    struct statvfs vfs {};
    if (::statvfs(folder_.c_str(), &vfs) != 0) return 0;
    return static_cast<std::uintmax_t>(vfs.f_bfree) * vfs.f_frsize;
  }
  // Fills the disk with a file of its own until only about `left` bytes
  // are free (the disk counts in whole blocks).
  void LeaveFree(std::uintmax_t left) {
    const std::uintmax_t now = Free();
    if (now <= left) return;
    std::ofstream filler(folder_ / "filler", std::ios::binary | std::ios::app);
    const std::vector<char> block(now - left, 'x');
    filler.write(block.data(), static_cast<std::streamsize>(block.size()));
  }

 private:
  std::filesystem::path folder_;
  bool mounted_ = false;
};

// The process may write no file beyond `bytes` while this lives.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    struct rlimit limit = previous_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  struct rlimit previous_ {};
  void (*previousHandler_)(int) = SIG_DFL;
};

}  // namespace vk::test
