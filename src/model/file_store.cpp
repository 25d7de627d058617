#include "model/file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace vk {

namespace fs = std::filesystem;

int FileSystemCalls::Open(const char* path, int flags, mode_t mode) {
  return ::open(path, flags, mode);
}
ssize_t FileSystemCalls::Write(int fd, const void* data, std::size_t n) {
  return ::write(fd, data, n);
}
int FileSystemCalls::Fsync(int fd) { return ::fsync(fd); }
int FileSystemCalls::Close(int fd) { return ::close(fd); }
int FileSystemCalls::Rename(const char* from, const char* to) { return ::rename(from, to); }

namespace {

FileSystemCalls& SystemCalls() {
  static FileSystemCalls calls;
  return calls;
}
FileSystemCalls* g_calls = nullptr;

// At most this many links are followed, as the system itself does.
constexpr int kMaxLinks = 40;

}  // namespace

FileSystemCalls& CurrentFileSystemCalls() { return g_calls ? *g_calls : SystemCalls(); }

ScopedFileSystemCalls::ScopedFileSystemCalls(FileSystemCalls& calls) : previous_(g_calls) {
  g_calls = &calls;
}
ScopedFileSystemCalls::~ScopedFileSystemCalls() { g_calls = previous_; }

fs::path FollowLinks(const fs::path& path) {
  fs::path p = path;
  for (int i = 0; i < kMaxLinks; ++i) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(p, ec))) return p;
    const fs::path target = fs::read_symlink(p, ec);
    if (ec) return p;
    p = target.is_absolute() ? target : p.parent_path() / target;
  }
  return p;
}

fs::path BackupPathOf(const fs::path& path) {
  fs::path backup = path;
  backup.replace_extension(".BAK");
  return backup;
}

bool WriteFileReplacing(const fs::path& path, std::span<const uint8_t> bytes, bool makeBackup,
                        int* error) {
  FileSystemCalls& sys = CurrentFileSystemCalls();
  int dummy = 0;
  int& err = error ? *error : dummy;
  err = 0;
  const fs::path target = FollowLinks(path);

  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) {
    err = errno;
    return false;
  }
  // Only a file is ever replaced; a folder of that name stays.
  if (exists && !S_ISREG(old.st_mode)) {
    err = S_ISDIR(old.st_mode) ? EISDIR : EINVAL;
    return false;
  }

  fs::path tmp = target;
  tmp += ".vktmp";
  // A temporary file left by a crash is ours to replace; never follow a
  // link of that name.
  ::unlink(tmp.c_str());
  const int fd = sys.Open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                          exists ? 0600 : 0666);
  if (fd < 0) {
    err = errno;
    return false;
  }
  auto fail = [&](int e) {
    err = e;
    ::unlink(tmp.c_str());
    return false;
  };
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = sys.Write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int e = n < 0 ? errno : ENOSPC;
      sys.Close(fd);
      return fail(e);
    }
    done += static_cast<std::size_t>(n);
  }
  if (exists) {
    // The new file keeps the permissions (and, where we may, the owner)
    // of the one it replaces.
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
      // Not ours to give away: the permissions alone.
    }
    if (::fchmod(fd, old.st_mode & 07777) != 0) {
      const int e = errno;
      sys.Close(fd);
      return fail(e);
    }
  }
  if (sys.Fsync(fd) != 0) {
    const int e = errno;
    sys.Close(fd);
    return fail(e);
  }
  if (sys.Close(fd) != 0) return fail(errno);

  fs::path backup;
  if (makeBackup && exists) {
    backup = BackupPathOf(target);
    if (backup == target) {
      backup.clear();
    } else if (sys.Rename(target.c_str(), backup.c_str()) != 0) {
      // The rename replaces an older backup in one step, so a failure
      // leaves that backup as it was.
      return fail(errno);
    }
  }
  if (sys.Rename(tmp.c_str(), target.c_str()) != 0) {
    const int e = errno;
    // Put the old file back where it was.
    if (!backup.empty()) ::rename(backup.c_str(), target.c_str());
    return fail(e);
  }
  return true;
}

bool ReadWholeFile(const fs::path& path, std::size_t maxBytes, std::vector<uint8_t>& out,
                   int* error) {
  int dummy = 0;
  int& err = error ? *error : dummy;
  err = 0;
  out.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    err = errno;
    return false;
  }
  uint8_t buf[1 << 16];
  while (out.size() < maxBytes) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      err = errno;
      ::close(fd);
      out.clear();
      return false;
    }
    if (n == 0) break;
    out.insert(out.end(), buf, buf + n);
  }
  ::close(fd);
  if (out.size() > maxBytes) out.resize(maxBytes);
  return true;
}

std::string FileErrorReason(int error) {
  switch (error) {
    case 0:
      return {};
    case ENOENT:
      return "ファイルまたはフォルダがありません。";
    case ENOTDIR:
      return "フォルダがありません。";
    case EISDIR:
      return "フォルダです。";
    case EACCES:
    case EPERM:
      return "アクセス権がありません。";
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return "ディスクの空き容量が足りません。";
    case EROFS:
      return "読み取り専用の場所です。";
    case ENAMETOOLONG:
      return "ファイル名が長すぎます。";
    case ELOOP:
      return "リンクが多すぎます。";
    case EIO:
      return "入出力エラーが起きました。";
    case EINVAL:
      return "通常のファイルではありません。";
    default:
      return std::generic_category().message(error);
  }
}

std::string FileMessageText(std::string_view text, const fs::path& path, int error) {
  const std::u8string name = path.u8string();
  std::string s(text);
  s += "\n\n";
  s.append(name.begin(), name.end());
  const std::string reason = FileErrorReason(error);
  if (!reason.empty()) {
    s += '\n';
    s += reason;
  }
  return s;
}

}  // namespace vk
