#include "model/file_store.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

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
int FileSystemCalls::Link(const char* from, const char* to) { return ::link(from, to); }
int FileSystemCalls::Ftruncate(int fd, off_t length) { return ::ftruncate(fd, length); }
int FileSystemCalls::Fallocate(int fd, off_t length) {
#ifdef FALLOC_FL_KEEP_SIZE
  // The blocks only: the file keeps its length (and its old bytes whole)
  // until the new bytes are written.
  return ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, length);
#else
  const int e = ::posix_fallocate(fd, 0, length);
  if (e == 0) return 0;
  errno = e;
  return -1;
#endif
}
int FileSystemCalls::Fchown(int fd, uid_t owner, gid_t group) {
  return ::fchown(fd, owner, group);
}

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

std::size_t FileNameLimit(const fs::path& folder) {
  const fs::path dir = folder.empty() ? fs::path(".") : folder;
  const long limit = ::pathconf(dir.c_str(), _PC_NAME_MAX);
  return limit > 0 ? static_cast<std::size_t>(limit) : 255;
}

fs::path NameThatFits(const fs::path& folder, std::string_view prefix, std::string_view name,
                      std::string_view suffix) {
  const std::size_t limit = FileNameLimit(folder);
  std::string whole;
  whole.append(prefix).append(name).append(suffix);
  if (whole.size() <= limit) return folder / whole;
  // FNV-1a of the whole name: the cut part still tells one name from
  // another.
  uint32_t hash = 2166136261u;
  for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
  char mark[10];
  std::snprintf(mark, sizeof mark, "~%08x", static_cast<unsigned>(hash));
  const std::size_t fixed = prefix.size() + suffix.size() + 9;
  std::size_t keep = limit > fixed ? std::min(limit - fixed, name.size()) : 0;
  // Never half a character: back to the first byte of the one cut.
  while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
  std::string cut;
  cut.append(prefix).append(name.substr(0, keep)).append(mark).append(suffix);
  return folder / cut;
}

int CreateUniqueFile(const fs::path& folder, std::string_view prefix, std::string_view name,
                     std::string_view suffix, mode_t mode, fs::path& created) {
  FileSystemCalls& sys = CurrentFileSystemCalls();
  // A name taken by a file of its own, made afresh: tried again only where
  // another file already has it.
  for (int attempt = 0; attempt < 100; ++attempt) {
    uint64_t bits = 0;
    if (::getrandom(&bits, sizeof bits, 0) != static_cast<ssize_t>(sizeof bits)) {
      static std::atomic<uint64_t> counter{0};
      bits = (static_cast<uint64_t>(::getpid()) << 32) ^ static_cast<uint64_t>(::time(nullptr)) ^
             (++counter * 0x9E3779B97F4A7C15ull);
    }
    char mark[18];
    std::snprintf(mark, sizeof mark, ".%016llx", static_cast<unsigned long long>(bits));
    std::string tail(mark);
    tail.append(suffix);
    const fs::path path = NameThatFits(folder, prefix, name, tail);
    const int fd = sys.Open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
    if (fd >= 0) {
      created = path;
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  errno = EEXIST;
  return -1;
}

fs::path BackupPathOf(const fs::path& path) {
  fs::path backup = path;
  backup.replace_extension(".BAK");
  const std::string stem = backup.stem().native();
  return NameThatFits(path.parent_path(), "", stem, ".BAK");
}

fs::path TemporaryPathOf(const fs::path& path) {
  return NameThatFits(path.parent_path(), "", path.filename().native(), ".vktmp");
}

namespace {

// Writes all of `bytes` to `fd` from where it stands; 0 or errno.
int WriteAll(FileSystemCalls& sys, int fd, std::span<const uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = sys.Write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? errno : ENOSPC;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

// Gives a new file the owner, group and permissions of the file it stands
// for. Only root may give a file away; a member of the file's group may
// still keep the group. 0 or errno.
int KeepProtections(FileSystemCalls& sys, int fd, const struct stat& old) {
  if (sys.Fchown(fd, old.st_uid, old.st_gid) != 0)
    (void)sys.Fchown(fd, static_cast<uid_t>(-1), old.st_gid);  // not ours to keep otherwise
  return ::fchmod(fd, old.st_mode & 07777) != 0 ? errno : 0;
}

// Creates `path` afresh (a file of that name left by a crash is removed,
// never followed) and writes `bytes` to it, flushed and closed; with `old`
// the file takes its protections. Removes it again on failure. 0 or errno.
int WriteNewFile(FileSystemCalls& sys, const fs::path& path, std::span<const uint8_t> bytes,
                 const struct stat* old) {
  ::unlink(path.c_str());
  const int fd = sys.Open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                          old ? 0600 : 0666);
  if (fd < 0) return errno;
  int e = WriteAll(sys, fd, bytes);
  if (e == 0 && old) e = KeepProtections(sys, fd, *old);
  if (e == 0 && sys.Fsync(fd) != 0) e = errno;
  if (e != 0) {
    sys.Close(fd);
  } else if (sys.Close(fd) != 0) {
    e = errno;
  }
  if (e != 0) ::unlink(path.c_str());
  return e;
}

// The bytes of a file, whole; 0 or errno.
int ReadAll(const fs::path& path, std::vector<uint8_t>& out) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return errno;
  out.clear();
  uint8_t buf[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int e = errno;
      ::close(fd);
      return e;
    }
    if (n == 0) break;
    out.insert(out.end(), buf, buf + n);
  }
  ::close(fd);
  return 0;
}

// A file system without hard links (or with a file at its link limit):
// the backup is then a copy.
bool NoLinkHere(int e) {
  return e == EPERM || e == EOPNOTSUPP || e == EMLINK || e == ENOSYS || e == EXDEV;
}

// Makes `backup` hold what `target` holds now, without taking the
// target's name away: a hard link (unless `copy`), else a copy, made under
// a temporary name and renamed over an older backup in one step. 0 or
// errno; on failure an older backup stays as it was.
int MakeBackup(FileSystemCalls& sys, const fs::path& target, const struct stat& old,
               const fs::path& backup, bool copy) {
  const fs::path tmp = TemporaryPathOf(backup);
  ::unlink(tmp.c_str());
  int e = 0;
  if (copy || sys.Link(target.c_str(), tmp.c_str()) != 0) {
    e = copy ? EPERM : errno;
    if (!NoLinkHere(e)) return e;
    std::vector<uint8_t> bytes;
    if ((e = ReadAll(target, bytes)) != 0) return e;
    if ((e = WriteNewFile(sys, tmp, bytes, &old)) != 0) return e;
  }
  if (sys.Rename(tmp.c_str(), backup.c_str()) != 0) {
    e = errno;
    ::unlink(tmp.c_str());
    return e;
  }
  return 0;
}

// Flushes a folder, so that the names a save changed in it are on the
// disk. A file system that cannot flush folders has nothing to flush.
void SyncFolder(FileSystemCalls& sys, const fs::path& file) {
  fs::path dir = file.parent_path();
  if (dir.empty()) dir = ".";
  const int fd = sys.Open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) return;
  (void)sys.Fsync(fd);
  sys.Close(fd);
}

// Whether `path` names the file `st` describes.
bool SameFile(const fs::path& path, const struct stat& st) {
  struct stat other {};
  return ::lstat(path.c_str(), &other) == 0 && other.st_ino == st.st_ino &&
         other.st_dev == st.st_dev;
}

// A file the user may write: a write permission for someone (root writes
// any file, but a file nobody may write is not to be replaced behind the
// user's back either) and for this user.
// 0, or why not: EACCES, or EROFS on a read-only mount.
int WriteRefusal(const fs::path& target, const struct stat& st) {
  if (::access(target.c_str(), W_OK) != 0) return errno == EROFS ? EROFS : EACCES;
  return (st.st_mode & 0222) != 0 ? 0 : EACCES;
}

// Whether the file `target` (links followed) may be replaced: 0, or why
// not. `old` and `exists` receive what is there now.
int ReplaceRefusal(const fs::path& target, struct stat& old, bool& exists) {
  exists = ::stat(target.c_str(), &old) == 0;
  if (!exists) return errno == ENOENT ? 0 : errno;
  // Only a file is ever replaced; a folder of that name stays.
  if (!S_ISREG(old.st_mode)) return S_ISDIR(old.st_mode) ? EISDIR : EINVAL;
  return WriteRefusal(target, old);
}

// Bytes at the start of a file written last by a write in place: a house
// file's magic. Until they are written they are zero, and no reader takes
// a file without its magic.
constexpr std::size_t kHeadBytes = 4;

// Writes `bytes` at the start of the open file `fd` and cuts it to their
// length: the head zeroed first, the rest, the length, a flush, then the
// head. 0 or errno.
int WriteInPlace(FileSystemCalls& sys, int fd, std::span<const uint8_t> bytes) {
  const std::size_t head = std::min(kHeadBytes, bytes.size());
  static constexpr uint8_t kZeros[kHeadBytes] = {};
  if (::lseek(fd, 0, SEEK_SET) != 0) return errno;
  int e = WriteAll(sys, fd, std::span<const uint8_t>(kZeros, head));
  if (e == 0) e = WriteAll(sys, fd, bytes.subspan(head));
  if (e == 0 && sys.Ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) e = errno;
  if (e == 0 && sys.Fsync(fd) != 0) e = errno;
  if (e == 0 && ::lseek(fd, 0, SEEK_SET) != 0) e = errno;
  if (e == 0) e = WriteAll(sys, fd, bytes.first(head));
  if (e == 0 && sys.Fsync(fd) != 0) e = errno;
  return e;
}

// Writes `bytes` into the existing file, holding `old`, in place: every
// name of a file with several names shows the new content. The room for
// them is reserved first; on a failure after that the old bytes are put
// back, and `restored` tells whether they are. 0 or errno.
int WriteThrough(FileSystemCalls& sys, const fs::path& target, std::span<const uint8_t> bytes,
                 std::span<const uint8_t> old, bool& restored) {
  restored = true;
  const int fd = sys.Open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0);
  if (fd < 0) return errno;
  int e = 0;
  if (bytes.size() > old.size() && sys.Fallocate(fd, static_cast<off_t>(bytes.size())) != 0) {
    e = errno;
    // A file system that cannot reserve is written without.
    if (e == EOPNOTSUPP || e == EINVAL || e == ENOSYS) e = 0;
    // Nothing was written: only a length the reservation left goes.
    if (e != 0 && sys.Ftruncate(fd, static_cast<off_t>(old.size())) != 0) restored = false;
  }
  if (e == 0 && (e = WriteInPlace(sys, fd, bytes)) != 0)
    restored = WriteInPlace(sys, fd, old) == 0;
  if (e != 0) {
    sys.Close(fd);
  } else if (sys.Close(fd) != 0) {
    e = errno;
  }
  return e;
}

}  // namespace

bool IsStoppedSave(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  uint8_t head[kHeadBytes] = {1};
  std::size_t got = 0;
  while (got < kHeadBytes) {
    const ssize_t n = ::read(fd, head + got, kHeadBytes - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return got == kHeadBytes && std::all_of(head, head + kHeadBytes, [](uint8_t b) { return b == 0; });
}

bool WriteFileReplacing(const fs::path& path, std::span<const uint8_t> bytes, bool makeBackup,
                        ReplaceResult& result) {
  FileSystemCalls& sys = CurrentFileSystemCalls();
  result = {};
  int& err = result.error;
  const fs::path target = FollowLinks(path);

  struct stat old {};
  bool exists = false;
  if ((err = ReplaceRefusal(target, old, exists)) != 0) return false;

  fs::path backup;
  if (exists && BackupPathOf(target) != target) backup = BackupPathOf(target);
  // A name too long to take ".BAK" gets a backup of a shorter name.
  fs::path plainBackup = target;
  plainBackup.replace_extension(".BAK");
  result.backupNameCut = !backup.empty() && backup != plainBackup;
  nlink_t names = exists ? old.st_nlink : 0;
  if (names > 1 && !backup.empty()) {
    // Names a stopped save of ours left on the file are not the user's: a
    // backup not yet in place goes, a backup already linked is made.
    const fs::path tmp = TemporaryPathOf(backup);
    if (SameFile(tmp, old)) {
      ::unlink(tmp.c_str());
      --names;
    }
    if (SameFile(backup, old)) {
      --names;
      makeBackup = false;
    }
  }
  // A save stopped half-way left a file no reader takes, and the backup
  // it made first holds the file from before: that backup is the last good
  // copy and is never replaced by the stopped file.
  struct stat beside {};
  if (makeBackup && !backup.empty() && ::lstat(backup.c_str(), &beside) == 0 &&
      IsStoppedSave(target)) {
    makeBackup = false;
    result.keptBackup = true;
    result.backup = backup;
  }
  if (!makeBackup) backup.clear();
  // Several names for one file: the backup must be a copy (a link would
  // change with the file), and the file is written in place.
  if (names > 1) {
    std::vector<uint8_t> oldBytes;
    if ((err = ReadAll(target, oldBytes)) != 0) return false;
    if (!backup.empty() && (err = MakeBackup(sys, target, old, backup, true)) != 0) return false;
    bool restored = true;
    if ((err = WriteThrough(sys, target, bytes, oldBytes, restored)) != 0) {
      if (!restored) result.damagedBackup = result.keptBackup ? result.backup : backup;
      return false;
    }
    if (!backup.empty()) {
      SyncFolder(sys, target);
      result.backup = backup;
    }
    return true;
  }

  const fs::path tmp = TemporaryPathOf(target);
  if ((err = WriteNewFile(sys, tmp, bytes, exists ? &old : nullptr)) != 0) return false;
  if (!backup.empty() && (err = MakeBackup(sys, target, old, backup, false)) != 0) {
    ::unlink(tmp.c_str());
    return false;
  }
  if (sys.Rename(tmp.c_str(), target.c_str()) != 0) {
    err = errno;
    ::unlink(tmp.c_str());
    return false;
  }
  SyncFolder(sys, target);
  if (!backup.empty()) result.backup = backup;
  return true;
}

bool WriteFileReplacing(const fs::path& path, std::span<const uint8_t> bytes, bool makeBackup,
                        int* error, fs::path* damagedBackup) {
  ReplaceResult result;
  const bool written = WriteFileReplacing(path, bytes, makeBackup, result);
  if (error) *error = result.error;
  if (damagedBackup && !result.damagedBackup.empty()) *damagedBackup = result.damagedBackup;
  return written;
}

std::string SaveNoteText(const ReplaceResult& result) {
  if (result.backup.empty()) return {};
  std::string text;
  if (result.keptBackup) {
    text = "保存先のファイルは、前の保存が途中で中断されたものでした。"
           "バックアップには中断される前のデータが残っているので、置き換えずにそのまま残しました。";
  } else if (result.backupNameCut) {
    text = "ファイル名が長いため、バックアップ（ＢＡＫファイル）の名前を短くしました。";
  } else {
    return {};
  }
  const std::u8string name = result.backup.u8string();
  text += '\n';
  text.append(name.begin(), name.end());
  return text;
}

bool ReadWholeFile(const fs::path& path, std::size_t maxBytes, std::vector<uint8_t>& out,
                   int* error) {
  int dummy = 0;
  int& err = error ? *error : dummy;
  err = 0;
  out.clear();
  // Opened without waiting (a FIFO would wait for a writer), then only a
  // regular file is read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    err = errno;
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    err = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    ::close(fd);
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
    case EEXIST:
      return "同じ名前のファイルがあります。";
    case EBUSY:
    case ETXTBSY:
      return "ファイルが使用中です。";
    case EFBIG:
      return "ファイルが大きすぎます。";
    case EXDEV:
      return "別のドライブへは移せません。";
    case EMFILE:
    case ENFILE:
      return "開いているファイルが多すぎます。";
    case ENOMEM:
      return "メモリが足りません。";
    case EMLINK:
      return "リンクの数が多すぎます。";
    case ENXIO:
    case ENODEV:
      return "装置がありません。";
    case EAGAIN:
      return "ファイルを開けませんでした。しばらくしてからやり直して下さい。";
    case EOPNOTSUPP:
    case ENOSYS:
      return "この場所では出来ない操作です。";
    case ESTALE:
    case ENOTCONN:
    case ETIMEDOUT:
      return "ネットワーク上のファイルに接続できません。";
    default:
      // Never the system's English text.
      return "ファイル操作のエラーです（エラー番号 " + std::to_string(error) + "）。";
  }
}

std::string FileMessageText(std::string_view text, const fs::path& path, int error) {
  return FileMessageText(text, path, std::string_view(FileErrorReason(error)));
}

std::string FileMessageText(std::string_view text, const fs::path& path, std::string_view reason) {
  const std::u8string name = path.u8string();
  std::string s(text);
  s += "\n\n";
  s.append(name.begin(), name.end());
  if (!reason.empty()) {
    s += '\n';
    s += reason;
  }
  return s;
}

int FileWriteRefusal(const fs::path& path) {
  const fs::path target = FollowLinks(path);
  struct stat old {};
  bool exists = false;
  if (const int e = ReplaceRefusal(target, old, exists); e != 0) return e;
  // The new file is made in the target's folder: a file made there and
  // taken away again tells whether that may be done.
  fs::path probe = target.parent_path();
  if (probe.empty()) probe = ".";
  probe /= ".vkprobe." + std::to_string(::getpid());
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return errno;
  ::close(fd);
  ::unlink(probe.c_str());
  return 0;
}

}  // namespace vk
