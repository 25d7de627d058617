#include "reports/pdf_file.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/file_store.h"

namespace vk::reports {

namespace fs = std::filesystem;

namespace {

bool IsPdfSpace(std::uint8_t c) {
  return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}
bool IsDigit(std::uint8_t c) { return c >= '0' && c <= '9'; }

// Reads the PDF's bytes front to back.
class Reader {
 public:
  Reader(std::span<const std::uint8_t> bytes, std::size_t at) : b_(bytes), at_(at) {}
  bool Word(std::string_view w) {
    if (b_.size() - at_ < w.size()) return false;
    for (std::size_t i = 0; i < w.size(); ++i)
      if (b_[at_ + i] != static_cast<std::uint8_t>(w[i])) return false;
    at_ += w.size();
    return true;
  }
  bool Peek(std::string_view w) {
    const std::size_t at = at_;
    const bool found = Word(w);
    at_ = at;
    return found;
  }
  // At least one white-space byte (`least` 1), or any.
  bool Space(int least = 1) {
    int n = 0;
    while (at_ < b_.size() && IsPdfSpace(b_[at_])) ++at_, ++n;
    return n >= least;
  }
  // A decimal number of at most `width` digits (exactly `width` when
  // `exact`); nothing when none is there or it would overflow.
  std::optional<std::uint64_t> Number(std::size_t width = 15, bool exact = false) {
    std::uint64_t v = 0;
    std::size_t n = 0;
    while (at_ < b_.size() && IsDigit(b_[at_]) && n < width) v = v * 10 + (b_[at_++] - '0'), ++n;
    if (n == 0 || (exact && n != width)) return std::nullopt;
    if (at_ < b_.size() && IsDigit(b_[at_])) return std::nullopt;
    return v;
  }
  bool Byte(std::uint8_t c) {
    if (at_ >= b_.size() || b_[at_] != c) return false;
    ++at_;
    return true;
  }
  std::size_t At() const { return at_; }

 private:
  std::span<const std::uint8_t> b_;
  std::size_t at_;
};

// The offset "startxref N %%EOF" at the end of the file names, read from
// the back; nothing when the end is not so.
std::optional<std::uint64_t> StartXref(std::span<const std::uint8_t> b) {
  std::size_t end = b.size();
  while (end > 0 && IsPdfSpace(b[end - 1])) --end;
  constexpr std::string_view kEof = "%%EOF";
  if (end < kEof.size() || !Reader(b, end - kEof.size()).Word(kEof)) return std::nullopt;
  std::size_t i = end - kEof.size();
  const std::size_t eof = i;
  while (i > 0 && IsPdfSpace(b[i - 1])) --i;
  if (i == eof) return std::nullopt;
  std::size_t digits = i;
  while (digits > 0 && IsDigit(b[digits - 1])) --digits;
  if (digits == i) return std::nullopt;
  std::size_t k = digits;
  while (k > 0 && IsPdfSpace(b[k - 1])) --k;
  if (k == digits) return std::nullopt;
  constexpr std::string_view kStart = "startxref";
  if (k < kStart.size() || !Reader(b, k - kStart.size()).Word(kStart)) return std::nullopt;
  return Reader(b, digits).Number();
}

// Whether object `number` of generation `generation` begins at `at`.
bool ObjectAt(std::span<const std::uint8_t> b, std::uint64_t at, std::uint64_t number,
              std::uint64_t generation) {
  if (at >= b.size()) return false;
  Reader r(b, static_cast<std::size_t>(at));
  return r.Number() == number && r.Space() && r.Number() == generation && r.Space() &&
         r.Word("obj");
}

}  // namespace

bool IsWholePdf(std::span<const std::uint8_t> b) {
  if (!Reader(b, 0).Word("%PDF-")) return false;
  const std::optional<std::uint64_t> xref = StartXref(b);
  if (!xref || *xref >= b.size()) return false;
  Reader r(b, static_cast<std::size_t>(*xref));
  if (!r.Word("xref") || !r.Space()) return false;
  // Subsections "first count" with their entries of 20 bytes:
  // "oooooooooo ggggg n" and an end of line of two bytes.
  int sections = 0;
  while (!r.Peek("trailer")) {
    const std::optional<std::uint64_t> first = r.Number();
    if (!first || !r.Space()) return false;
    const std::optional<std::uint64_t> count = r.Number();
    if (!count || !r.Space()) return false;
    if (*count > b.size() / 20) return false;
    for (std::uint64_t k = 0; k < *count; ++k) {
      const std::optional<std::uint64_t> offset = r.Number(10, true);
      if (!offset || !r.Byte(' ')) return false;
      const std::optional<std::uint64_t> generation = r.Number(5, true);
      if (!generation || !r.Byte(' ')) return false;
      const bool inUse = r.Byte('n');
      if (!inUse && !r.Byte('f')) return false;
      if (!r.Space()) return false;
      if (inUse && !ObjectAt(b, *offset, *first + k, *generation)) return false;
    }
    ++sections;
  }
  return sections > 0;
}

int LikelyShortWriteError(const fs::path& folder, std::uintmax_t size) {
  struct rlimit limit {};
  if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
      size >= limit.rlim_cur)
    return EFBIG;
  // A write stopped for want of room leaves at most a little free: less
  // than a megabyte (what root may still use where blocks are reserved).
  struct statvfs vfs {};
  const fs::path dir = folder.empty() ? fs::path(".") : folder;
  if (::statvfs(dir.c_str(), &vfs) == 0) {
    const std::uint64_t blocks = ::geteuid() == 0 ? vfs.f_bfree : vfs.f_bavail;
    if (blocks * vfs.f_frsize < (std::uint64_t{1} << 20)) return ENOSPC;
  }
  return EIO;
}

int PdfPartFile::Create(const fs::path& pdf) {
  Discard();
  const fs::path target = FollowLinks(pdf);
  if (const int e = FileWriteRefusal(target); e != 0) return e;
  fs::path part;
  const int fd = CreatePartFile(target, 0666, part);
  if (fd < 0) return errno;
  fd_ = fd;
  part_ = part;
  target_ = target;
  // What prints of this PDF that were killed left beside it; a running
  // print's part file, held as this one now is, stays.
  RemoveUnheldPartFiles(target.parent_path(),
                        [&target](const std::string& name) { return IsPartFileOf(target, name); });
  return 0;
}

fs::path PdfPartFile::WritePath() const {
  if (fd_ < 0) return part_;
  const fs::path own = "/proc/self/fd/" + std::to_string(fd_);
  return ::access(own.c_str(), W_OK) == 0 ? own : part_;
}

int PdfPartFile::Finish() {
  if (part_.empty()) return EINVAL;
  FileSystemCalls& sys = CurrentFileSystemCalls();
  int error = 0;
  // Writes the system kept back fail here, with their reason (the
  // descriptor was open before them, so it is told). The descriptor stays
  // open, and the part file held, until it has its new name: another print
  // of the PDF would take it for one a killed print left.
  if (sys.Fsync(fd_) != 0) error = errno;
  std::vector<std::uint8_t> bytes;
  if (error == 0) ReadWholeFile(part_, SIZE_MAX, bytes, &error);
  if (error == 0 && !IsWholePdf(bytes))
    error = LikelyShortWriteError(part_.parent_path(), bytes.size());
  if (error == 0) {
    // A PDF printed again keeps who may read it.
    struct stat old {};
    if (::stat(target_.c_str(), &old) == 0) ::fchmod(fd_, old.st_mode & 07777);
    if (sys.Rename(part_.c_str(), target_.c_str()) != 0) error = errno;
  }
  if (error != 0) {
    Discard();
    return error;
  }
  part_.clear();
  (void)sys.Close(fd_);
  fd_ = -1;
  // The new name itself on the disk.
  const fs::path folder = target_.parent_path().empty() ? fs::path(".") : target_.parent_path();
  if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return 0;
}

void PdfPartFile::Discard() {
  // Removed while still held.
  if (!part_.empty()) ::unlink(part_.c_str());
  part_.clear();
  if (fd_ >= 0) CurrentFileSystemCalls().Close(fd_);
  fd_ = -1;
}

}  // namespace vk::reports
