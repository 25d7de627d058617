// Whole files in and out, for the house and table files: reading a file
// whole with the reason of a failure, and replacing a file safely (a
// temporary file in the same folder, renamed over the target only after
// every byte was written and the file closed). The system calls a save
// makes go through FileSystemCalls, so tests can make any step fail as a
// full disk or a failing rename would.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vk {

class FileSystemCalls {
 public:
  virtual ~FileSystemCalls() = default;
  // As the POSIX calls of the same names: -1 with errno set on failure.
  virtual int Open(const char* path, int flags, mode_t mode);
  virtual ssize_t Write(int fd, const void* data, std::size_t n);
  virtual int Fsync(int fd);
  virtual int Close(int fd);
  virtual int Rename(const char* from, const char* to);
  virtual int Link(const char* from, const char* to);
  virtual int Fchown(int fd, uid_t owner, gid_t group);
  virtual int Ftruncate(int fd, off_t length);
  // Reserves the blocks of the first `length` bytes, keeping the file's
  // length where the system can (fallocate with FALLOC_FL_KEEP_SIZE,
  // else posix_fallocate): -1 with errno set on failure (EOPNOTSUPP or
  // EINVAL where the file system cannot reserve).
  virtual int Fallocate(int fd, off_t length);
};

// The calls in use: the system's own unless a test installed others.
FileSystemCalls& CurrentFileSystemCalls();

// Installs `calls` for its lifetime (tests).
class ScopedFileSystemCalls {
 public:
  explicit ScopedFileSystemCalls(FileSystemCalls& calls);
  ~ScopedFileSystemCalls();
  ScopedFileSystemCalls(const ScopedFileSystemCalls&) = delete;
  ScopedFileSystemCalls& operator=(const ScopedFileSystemCalls&) = delete;

 private:
  FileSystemCalls* previous_;
};

// The file a path names once symbolic links are followed (a relative
// link from the folder it lies in); the path itself when it is no link.
// A link that points nowhere names the file it would create.
std::filesystem::path FollowLinks(const std::filesystem::path& path);

// The backup name of a file: its extension replaced by ".BAK".
std::filesystem::path BackupPathOf(const std::filesystem::path& path);

// Writes `bytes` as the file `path` names (through symbolic links, so a
// link keeps pointing at the new file). At every moment the name holds the
// old file or the new one, whole:
// - with makeBackup an existing target first gets its backup (BackupPathOf)
//   without leaving its name: a hard link to it (a copy where the file
//   system has no links), put in place of an older backup by one rename;
// - the bytes go to a temporary file in the target's folder, which takes
//   the permissions, the group and, where we may, the owner of the file it
//   replaces, is flushed and renamed over the target in one step; then the
//   folder is flushed.
// A file with more than one name (hard links) is written through in place
// after its backup (then a copy) is made, so every name keeps showing it:
// the room for the new bytes is reserved first, the first bytes of the
// file (a house file's magic) are zeroed while the rest is written and
// written last, so a save stopped half-way leaves a file no reader takes
// (and the backup whole), and on any failure the old bytes are put back.
// When even that fails, `damagedBackup` (when given) receives the backup
// that holds the old file.
// A file the user may not write (no write permission, also for root) is
// refused with EACCES, anything but a regular file with EISDIR or EINVAL.
// On any failure the target is as it was, an older backup stays unless the
// new one had already replaced it, temporary files are removed, `error`
// receives errno and false is returned.
bool WriteFileReplacing(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                        bool makeBackup, int* error = nullptr,
                        std::filesystem::path* damagedBackup = nullptr);

// Whether WriteFileReplacing may write the file `path` names: 0, or the
// error it would refuse it with (a folder, no file, a file the user may
// not write) or meet making a file in its folder (a missing or read-only
// folder). Nothing is left behind.
int FileWriteRefusal(const std::filesystem::path& path);

// Reads a whole file of at most maxBytes bytes (more is ignored). Only a
// regular file is read: a folder fails at once with EISDIR, a FIFO, device
// or socket with EINVAL (never waiting for a writer). On failure returns
// false with errno in `error`.
bool ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes,
                   std::vector<uint8_t>& out, int* error = nullptr);

// The reason of a failed file operation as the messages show it (a
// missing file, a folder, no permission, a full disk, a read-only place,
// ...), always in Japanese, with the error number for an error it has no
// words for; empty for 0.
std::string FileErrorReason(int error);

// A file message: the text, then the path on a line of its own and the
// reason, when there is one, on the next (UTF-8).
std::string FileMessageText(std::string_view text, const std::filesystem::path& path,
                            int error = 0);
// The same with a reason of the caller's own (what is wrong in the file).
std::string FileMessageText(std::string_view text, const std::filesystem::path& path,
                            std::string_view reason);

}  // namespace vk
