#include "model/file_store.h"

#include <fcntl.h>
#include <sys/file.h>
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
  // FNV-1a (64 bits) of the whole name: the cut part still tells one name
  // from another, and no two names that share a mark are found by trying.
  uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : name) hash = (hash ^ c) * 1099511628211ull;
  char mark[18];
  std::snprintf(mark, sizeof mark, "~%016llx", static_cast<unsigned long long>(hash));
  const std::size_t fixed = prefix.size() + suffix.size() + 17;
  std::size_t keep = limit > fixed ? std::min(limit - fixed, name.size()) : 0;
  // Never half a character: back to the first byte of the one cut.
  while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
  std::string cut;
  cut.append(prefix).append(name.substr(0, keep)).append(mark).append(suffix);
  return folder / cut;
}

namespace {

// The end of every temporary name a save writes.
constexpr std::string_view kTemporarySuffix = ".vktmp";
// The lock file the saves of a folder take in it (see FolderLock).
constexpr const char* kFolderLockName = ".vklock";

// Sixteen hex digits' worth of random bits (from the clock, the process
// and a counter where the system gives no random bytes).
uint64_t RandomBits() {
  uint64_t bits = 0;
  if (::getrandom(&bits, sizeof bits, 0) != static_cast<ssize_t>(sizeof bits)) {
    static std::atomic<uint64_t> counter{0};
    bits = (static_cast<uint64_t>(::getpid()) << 32) ^ static_cast<uint64_t>(::time(nullptr)) ^
           (++counter * 0x9E3779B97F4A7C15ull);
  }
  return bits;
}

// The name `prefix` + `name` + "." + the sixteen hex digits of `bits` +
// `suffix` in `folder`, cut to fit as NameThatFits cuts. Where it is cut
// depends on the lengths alone, so every `bits` gives a name of one form.
fs::path NameWithRandomPart(const fs::path& folder, std::string_view prefix, std::string_view name,
                            std::string_view suffix, uint64_t bits) {
  char mark[18];
  std::snprintf(mark, sizeof mark, ".%016llx", static_cast<unsigned long long>(bits));
  std::string tail(mark);
  tail.append(suffix);
  return NameThatFits(folder, prefix, name, tail);
}

// The names of the folder `folder` (empty: the current one), `visit`ed in
// turn.
template <class Visit>
void ForEachName(const fs::path& folder, Visit visit) {
  std::error_code ec;
  for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end;
       !ec && it != end; it.increment(ec))
    visit(it->path().filename().native());
}

// Whether the file name `candidate` has the form `form` (a name
// NameWithRandomPart gave, ending in `suffix`) with any sixteen hex digits.
bool HasRandomPartForm(std::string_view form, std::string_view suffix,
                       std::string_view candidate) {
  if (candidate.size() != form.size() || form.size() < suffix.size() + 16) return false;
  const std::size_t digits = form.size() - suffix.size() - 16;
  if (candidate.substr(0, digits) != form.substr(0, digits) || !candidate.ends_with(suffix))
    return false;
  const std::string_view part = candidate.substr(digits, 16);
  return std::all_of(part.begin(), part.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace

int CreateUniqueFile(const fs::path& folder, std::string_view prefix, std::string_view name,
                     std::string_view suffix, mode_t mode, fs::path& created) {
  FileSystemCalls& sys = CurrentFileSystemCalls();
  // A name taken by a file of its own, made afresh: tried again only where
  // another file already has it.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path path = NameWithRandomPart(folder, prefix, name, suffix, RandomBits());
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

namespace {

constexpr std::string_view kPartSuffix = ".part";

// Takes the lock of `fd`: true, or false with errno set.
bool LockWaiting(int fd, int how) {
  while (::flock(fd, how) != 0)
    if (errno != EINTR) return false;
  return true;
}

// Whether `path` names the file open as `fd`.
bool NamesOpenFile(const fs::path& path, int fd) {
  struct stat open {}, named {};
  return ::fstat(fd, &open) == 0 && ::lstat(path.c_str(), &named) == 0 &&
         open.st_ino == named.st_ino && open.st_dev == named.st_dev;
}

}  // namespace

int CreatePartFile(const fs::path& target, mode_t mode, fs::path& created) {
  const fs::path folder = target.parent_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path part;
    const int fd = CreateUniqueFile(folder, ".", target.filename().native(), kPartSuffix, mode, part);
    if (fd < 0) return -1;
    // Between its making and its lock another writer may have taken the
    // file for a left one and removed it: then a new one is made. Where
    // the file system has no locks, neither can another writer take it.
    if (!LockWaiting(fd, LOCK_EX) || NamesOpenFile(part, fd)) {
      created = part;
      return fd;
    }
    ::close(fd);
  }
  errno = EEXIST;
  return -1;
}

bool IsPartFileOf(const fs::path& target, std::string_view name) {
  const fs::path form =
      NameWithRandomPart(target.parent_path(), ".", target.filename().native(), kPartSuffix, 0);
  return HasRandomPartForm(form.filename().native(), kPartSuffix, name);
}

int RemoveUnheldPartFiles(const fs::path& folder,
                          const std::function<bool(const std::string&)>& ours) {
  int removed = 0;
  const fs::path dir = folder.empty() ? fs::path(".") : folder;
  std::vector<std::string> names;
  ForEachName(folder, [&](const std::string& name) {
    if (name.ends_with(kPartSuffix) && ours(name)) names.push_back(name);
  });
  for (const std::string& name : names) {
    const fs::path part = dir / name;
    const int fd = ::open(part.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) continue;
    struct stat st {};
    // Held by a writer that runs: not ours to take. Taken, it is removed
    // only while the name still holds the file locked.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        NamesOpenFile(part, fd) && ::unlink(part.c_str()) == 0)
      ++removed;
    ::close(fd);
  }
  return removed;
}

fs::path BackupPathOf(const fs::path& path) {
  fs::path backup = path;
  backup.replace_extension(".BAK");
  const std::string stem = backup.stem().native();
  return NameThatFits(path.parent_path(), "", stem, ".BAK");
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

// Creates a file of a name no other save takes (`name` with a random
// part and ".vktmp", in `folder`; `created` receives its path) and writes
// `bytes` to it, flushed and closed; with `old` the file takes its
// protections. Removes it again on failure. 0 or errno.
int WriteNewFile(FileSystemCalls& sys, const fs::path& folder, std::string_view name,
                 std::span<const uint8_t> bytes, const struct stat* old, fs::path& created) {
  const int fd = CreateUniqueFile(folder, "", name, kTemporarySuffix, old ? 0600 : 0666, created);
  if (fd < 0) return errno;
  int e = WriteAll(sys, fd, bytes);
  if (e == 0 && old) e = KeepProtections(sys, fd, *old);
  if (e == 0 && sys.Fsync(fd) != 0) e = errno;
  if (e != 0) {
    sys.Close(fd);
  } else if (sys.Close(fd) != 0) {
    e = errno;
  }
  if (e != 0) ::unlink(created.c_str());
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
// a temporary name of its own and renamed over an older backup in one
// step. 0 or errno; on failure an older backup stays as it was.
int MakeBackup(FileSystemCalls& sys, const fs::path& target, const struct stat& old,
               const fs::path& backup, bool copy) {
  const fs::path folder = backup.parent_path();
  const std::string name = backup.filename().native();
  fs::path tmp;
  bool linked = false;
  int e = EPERM;
  // A link to a fresh name: another name is tried where one is taken.
  for (int attempt = 0; !copy && !linked && attempt < 100; ++attempt) {
    tmp = NameWithRandomPart(folder, "", name, kTemporarySuffix, RandomBits());
    linked = sys.Link(target.c_str(), tmp.c_str()) == 0;
    e = linked ? 0 : errno;
    if (e != EEXIST) break;
  }
  if (!linked) {
    if (!NoLinkHere(e)) return e;
    std::vector<uint8_t> bytes;
    if ((e = ReadAll(target, bytes)) != 0) return e;
    if ((e = WriteNewFile(sys, folder, name, bytes, &old, tmp)) != 0) return e;
  }
  if (sys.Rename(tmp.c_str(), backup.c_str()) != 0) {
    e = errno;
    ::unlink(tmp.c_str());
    return e;
  }
  return 0;
}

// Holds the folder's advisory locks for as long as it lives: the saves into
// one folder, of this program in any process, follow each other. Between a
// save's backup link and its rename the old file has two names, and a save
// beside it would take it for a file with hard links, write it in place
// and lose the backup's bytes; nor may it see a backup half made.
// Two locks, taken in this order, each where it can be: the folder's own
// (it must be opened, so the user must be allowed to list it), and a lock
// file in it (kFolderLockName; it must be made, so the user must be allowed
// to write there), removed again when the save is done. A save in a folder
// the user may write but not list thus waits for the others as well as one
// in a folder the user may only list, whoever saves beside it. Where
// neither can be taken the save goes on without.
class FolderLock {
 public:
  explicit FolderLock(const fs::path& folder) {
    const fs::path dir = folder.empty() ? fs::path(".") : folder;
    folderFd_ = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd_ >= 0 && !Lock(folderFd_)) {
      ::close(folderFd_);
      folderFd_ = -1;
    }
    file_ = dir / kFolderLockName;
    // The file another save made and removed again while this one waited
    // for it is no lock any more: taken again, until the lock is held on
    // the file the name holds.
    for (int attempt = 0; attempt < 100 && fileFd_ < 0; ++attempt) {
      const int fd = ::open(file_.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0444);
      if (fd < 0) break;
      // Every user who saves there opens it, whatever the maker's umask
      // (only the maker may change it).
      (void)::fchmod(fd, 0444);
      if (!Lock(fd)) {
        ::close(fd);
        break;
      }
      struct stat held {}, named {};
      if (::fstat(fd, &held) == 0 && ::lstat(file_.c_str(), &named) == 0 &&
          held.st_ino == named.st_ino && held.st_dev == named.st_dev)
        fileFd_ = fd;
      else
        ::close(fd);
    }
  }
  ~FolderLock() {
    if (fileFd_ >= 0) {
      // Removed while held: a save waiting for it takes the lock on a file
      // no longer named, and makes a new one.
      ::unlink(file_.c_str());
      ::close(fileFd_);
    }
    if (folderFd_ >= 0) ::close(folderFd_);
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  bool held() const { return folderFd_ >= 0 || fileFd_ >= 0; }

 private:
  static bool Lock(int fd) {
    while (::flock(fd, LOCK_EX) != 0)
      if (errno != EINTR) return false;
    return true;
  }
  fs::path file_;
  int folderFd_ = -1, fileFd_ = -1;
};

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

namespace {

// Removes what saves of `target` that were stopped half-way left in its
// folder: their temporary files (the file's own and its backup's, of the
// forms the saves give them, and the fixed names of earlier versions).
// None of them is a name of the user's, and a backup link left on the file
// would have every later save take it for a file with hard links. Only
// while the folder's lock is held: outside it, such a file may be another
// save's, about to take its place. Returns how many of the names removed
// were names of the file `st` describes (when given).
nlink_t RemoveStoppedSaveLeftovers(const fs::path& target, const fs::path& backup,
                                   const struct stat* st) {
  const fs::path folder = target.parent_path();
  const auto formOf = [&folder](const fs::path& file) {
    return NameWithRandomPart(folder, "", file.filename().native(), kTemporarySuffix, 0)
        .filename()
        .native();
  };
  const std::string forms[] = {formOf(target), formOf(backup)};
  const std::string oldNames[] = {target.filename().native() + std::string(kTemporarySuffix),
                                  backup.filename().native() + std::string(kTemporarySuffix)};
  nlink_t links = 0;
  ForEachName(folder, [&](const std::string& name) {
    const bool leftover =
        std::any_of(std::begin(forms), std::end(forms),
                    [&](const std::string& form) {
                      return HasRandomPartForm(form, kTemporarySuffix, name);
                    }) ||
        std::find(std::begin(oldNames), std::end(oldNames), name) != std::end(oldNames);
    if (!leftover) return;
    const fs::path file = folder / name;
    const bool link = st && SameFile(file, *st);
    if (::unlink(file.c_str()) == 0 && link) ++links;
  });
  return links;
}

// A file beside `target`, not it nor the backup, that shares `backup` (the
// same name with another extension: a house and its table files) and is a
// save stopped half-way; empty when there is none.
fs::path StoppedSaveSharing(const fs::path& target, const fs::path& backup) {
  const fs::path folder = target.parent_path();
  // A name that shares the backup begins as the backup's does (a cut
  // backup name keeps the start of the name, before its "~").
  std::string start = backup.stem().native();
  if (const std::size_t mark = start.rfind('~'); mark != std::string::npos) start.resize(mark);
  fs::path found;
  ForEachName(folder, [&](const std::string& name) {
    if (!found.empty() || !name.starts_with(start) || name == target.filename().native() ||
        name == backup.filename().native())
      return;
    const fs::path file = folder / name;
    struct stat st {};
    if (::lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && BackupPathOf(file) == backup &&
        IsStoppedSave(file))
      found = file;
  });
  return found;
}

}  // namespace

bool WriteFileReplacing(const fs::path& path, std::span<const uint8_t> bytes, bool makeBackup,
                        ReplaceResult& result) {
  FileSystemCalls& sys = CurrentFileSystemCalls();
  result = {};
  int& err = result.error;
  const fs::path target = FollowLinks(path);
  const fs::path folder = target.parent_path();
  // Held from the first look at the file to the last rename.
  const FolderLock lock(folder);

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
  if (lock.held())
    names -= RemoveStoppedSaveLeftovers(target, BackupPathOf(target), exists ? &old : nullptr);
  if (names > 1 && !backup.empty()) {
    // A backup already linked to the file (a save stopped after making it)
    // is made: the file has no other name of the user's.
    if (SameFile(backup, old)) {
      --names;
      makeBackup = false;
    }
  }
  // A save stopped half-way left a file no reader takes, and the backup
  // it made first holds the file from before: that backup is the last good
  // copy and is never replaced by the stopped file. The house and its
  // table files share one backup, so it is kept as well where one of the
  // others is the stopped save.
  struct stat beside {};
  if (makeBackup && !backup.empty() && ::lstat(backup.c_str(), &beside) == 0) {
    if (IsStoppedSave(target)) {
      makeBackup = false;
      result.keptBackup = true;
      result.backup = backup;
    } else if (S_ISREG(beside.st_mode)) {
      if (fs::path stopped = StoppedSaveSharing(target, backup); !stopped.empty()) {
        makeBackup = false;
        result.stoppedSibling = std::move(stopped);
        result.backup = backup;
      }
    }
  }
  if (!makeBackup) backup.clear();
  // Several names for one file: the backup must be a copy (a link would
  // change with the file), and the file is written in place.
  if (names > 1) {
    std::vector<uint8_t> oldBytes;
    if ((err = ReadAll(target, oldBytes)) != 0) return false;
    if (!backup.empty() && (err = MakeBackup(sys, target, old, backup, true)) != 0) {
      result.errorPath = backup;
      return false;
    }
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

  fs::path tmp;
  if ((err = WriteNewFile(sys, folder, target.filename().native(), bytes, exists ? &old : nullptr,
                          tmp)) != 0)
    return false;
  if (!backup.empty() && (err = MakeBackup(sys, target, old, backup, false)) != 0) {
    result.errorPath = backup;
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
  const auto append = [&text](const fs::path& path) {
    const std::u8string name = path.u8string();
    text += '\n';
    text.append(name.begin(), name.end());
  };
  if (result.keptBackup) {
    text = "保存先のファイルは、前の保存が途中で中断されたものでした。"
           "バックアップには中断される前のデータが残っているので、置き換えずにそのまま残しました。";
  } else if (!result.stoppedSibling.empty()) {
    text = "バックアップ（ＢＡＫファイル）を共用する次のファイルは、前の保存が途中で中断されたものです。";
    append(result.stoppedSibling);
    text += "\nバックアップにはそのファイルの中断される前のデータが残っているので、"
            "置き換えずにそのまま残しました。今回の保存ではバックアップを作っていません。";
  } else if (result.backupNameCut) {
    text = "ファイル名が長いため、バックアップ（ＢＡＫファイル）の名前を短くしました。";
  } else {
    return {};
  }
  append(result.backup);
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
  // The new file is made in the target's folder.
  return FolderWriteRefusal(target.parent_path());
}

int FolderWriteRefusal(const fs::path& folder) {
  // A file made there and taken away again tells whether that may be
  // done. Its name is new each time, so one a stopped program left is
  // never in the way.
  fs::path probe;
  const int fd = CreateUniqueFile(folder.empty() ? fs::path(".") : folder, ".vkprobe", "", "",
                                  0600, probe);
  if (fd < 0) return errno;
  ::close(fd);
  ::unlink(probe.c_str());
  return 0;
}

}  // namespace vk
