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
#include <functional>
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

// The longest file name the folder takes (its file system's limit; 255
// where the system does not say).
std::size_t FileNameLimit(const std::filesystem::path& folder);

// The name `prefix` + `name` + `suffix` in `folder`. Where that is longer
// than the folder's file names may be, `name` is cut (never inside a UTF-8
// character) and followed by "~" and sixteen hex digits of a 64-bit hash
// of the whole of it (FNV-1a), so the name fits, and two long names that
// begin alike still get names of their own; the same name always gives
// the same result.
std::filesystem::path NameThatFits(const std::filesystem::path& folder, std::string_view prefix,
                                   std::string_view name, std::string_view suffix);

// Creates a new, empty file in `folder` named `prefix` + `name` + "." +
// sixteen random hex digits + `suffix` (cut as NameThatFits cuts where the
// folder's names are shorter), never taking a name that exists: no other
// save, of this program or another copy of it, writes the same file.
// Returns the descriptor, open for writing, and the file's path in
// `created`; -1 with errno set on failure.
int CreateUniqueFile(const std::filesystem::path& folder, std::string_view prefix,
                     std::string_view name, std::string_view suffix, mode_t mode,
                     std::filesystem::path& created);

// Creates the part file of `target`: the file a writer fills before it
// takes the target's name (a printed PDF, a page image), beside it and
// hidden, ".NAME.<16 random hex digits>.part" (cut as NameThatFits cuts
// where the folder's names are shorter), made afresh as CreateUniqueFile
// makes it. The file is locked (flock) for as long as the descriptor
// returned (open for writing) stays open, so that RemoveUnheldPartFiles
// tells a running writer's part file from one a stopped writer left.
// Returns the descriptor and the file's path in `created`; -1 with errno
// set on failure.
int CreatePartFile(const std::filesystem::path& target, mode_t mode,
                   std::filesystem::path& created);

// Whether the file name `name` has the form of the part files of `target`.
bool IsPartFileOf(const std::filesystem::path& target, std::string_view name);

// Removes the part files of `folder` whose names `ours` takes (names
// ending in ".part") and no running writer holds: what writers stopped for
// good (killed, the power lost) left beside their targets. Returns how
// many it removed.
int RemoveUnheldPartFiles(const std::filesystem::path& folder,
                          const std::function<bool(const std::string&)>& ours);

// The backup name of a file: its extension replaced by ".BAK" (for a name
// too long for that, the base name cut as NameThatFits cuts it).
std::filesystem::path BackupPathOf(const std::filesystem::path& path);

// A file whose first four bytes are zero: a write in place (below) that
// was stopped before it wrote them last. No file the program writes
// begins so.
bool IsStoppedSave(const std::filesystem::path& path);

// What a replacing write did beside the file itself.
struct ReplaceResult {
  int error = 0;  // errno of a failure, else 0
  // The backup made or kept beside the file (empty when none).
  std::filesystem::path backup;
  // The file replaced was a save stopped half-way, and the backup beside
  // it, made before the stop, was left as it was: not replaced by a file
  // no reader takes.
  bool keptBackup = false;
  // A file of the folder that shares the backup (the same name with
  // another extension: a house and its table files) is a save stopped
  // half-way, and the backup, holding the last good copy of it, was left as
  // it was: no backup was made of the file saved.
  std::filesystem::path stoppedSibling;
  // The backup's name is not the file's with ".BAK": cut to fit the folder.
  bool backupNameCut = false;
  // On a failure about another path than the file saved (the backup that
  // could not be made, e.g. a folder of the backup's name): that path.
  std::filesystem::path errorPath;
  // On a failure after which the file could not be put back: the backup
  // that holds the old file (empty when there is none).
  std::filesystem::path damagedBackup;
};

// What the user should be told after a save that succeeded, in the
// program's words, or empty: that the backup was kept as it was (the
// file replaced was a stopped save; or another file sharing the backup
// was, named too, and no backup was made), or that the backup has a name
// cut to fit; each with the backup's path.
std::string SaveNoteText(const ReplaceResult& result);

// Writes `bytes` as the file `path` names (through symbolic links, so a
// link keeps pointing at the new file). At every moment the name holds the
// old file or the new one, whole:
// - with makeBackup an existing target first gets its backup (BackupPathOf)
//   without leaving its name: a hard link to it (a copy where the file
//   system has no links), put in place of an older backup by one rename;
// - the bytes go to a temporary file in the target's folder, of a name no
//   other save takes (CreateUniqueFile: the file's name, a random part and
//   ".vktmp"; the backup's link or copy is made the same way), which takes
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
// The file replaced may be a save stopped half-way (IsStoppedSave): then a
// backup already beside it holds the file from before the stop and is left
// as it is (result.keptBackup); only where there is none is the stopped
// file itself kept as the backup. The same backup is kept, and no backup
// made, where another file of the folder sharing it (BackupPathOf) is a
// stopped save (result.stoppedSibling).
// A failure in making the backup (a folder of its name) names the backup in
// result.errorPath.
// The saves of one folder, of this program in any process, wait for each
// other (advisory locks: on the folder where the user may list it, and on
// a lock file ".vklock" in it, removed again, where the user may write
// there; whichever the folder's permissions allow): two saves
// of one name at once both succeed, one after the other, each leaving its
// file whole. Names of the form of a backup's temporary link left on the
// file by a stopped save go, so that the file is not taken for one with
// hard links.
// Every name a save writes besides the target (the temporary files, the
// backup) fits the folder's limit on names (NameThatFits, BackupPathOf).
bool WriteFileReplacing(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                        bool makeBackup, ReplaceResult& result);
bool WriteFileReplacing(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                        bool makeBackup, int* error = nullptr,
                        std::filesystem::path* damagedBackup = nullptr);

// Whether WriteFileReplacing may write the file `path` names: 0, or the
// error it would refuse it with (a folder, no file, a file the user may
// not write) or meet making a file in its folder (a missing or read-only
// folder, as FolderWriteRefusal tells). Nothing is left behind.
int FileWriteRefusal(const std::filesystem::path& path);

// Whether a file may be made in `folder` (empty: the current one): 0, or
// the error met making one (a missing or read-only folder, no
// permission). The file made to tell, of a name never used before
// (".vkprobe.<16 random hex digits>"), is removed again at once.
int FolderWriteRefusal(const std::filesystem::path& folder);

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
