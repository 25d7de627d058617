// A printed PDF takes its name only when it is whole. A print writes a
// part file beside the PDF (same folder, so the rename stays on one file
// system) under a name no other print takes; when the job ends the part
// file is flushed to the disk and checked by the PDF's own structure,
// because Qt's PDF engine drops its write errors without a word (a full
// disk, a file size limit or an I/O error leave a short file behind and
// QPrinter reports success). Only a whole file is renamed over the PDF;
// otherwise it is removed and the earlier PDF stays as it was. A PDF with
// other hard links is replaced like any other: the other names keep the
// earlier PDF.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace vk::reports {

inline constexpr const char* kPdfNotSavedText = "ＰＤＦファイルを保存できませんでした。";

// Whether `bytes` are a whole PDF as its own structure says: "%PDF-" at
// the start, "startxref N" then "%%EOF" at the end, N the offset of the
// cross-reference table ("xref"), and every in-use entry of the table
// pointing at "<number> <generation> obj" of that object. A file cut short
// or with a chunk missing fails.
bool IsWholePdf(std::span<const std::uint8_t> bytes);

// The likeliest reason a file of `size` bytes in `folder` was not written
// whole when the system gave none: the process's file size limit reached
// (EFBIG), no room left on the file system (ENOSPC), else EIO.
int LikelyShortWriteError(const std::filesystem::path& folder, std::uintmax_t size);

// The file a print writes before it becomes the PDF.
class PdfPartFile {
 public:
  PdfPartFile() = default;
  ~PdfPartFile() { Discard(); }
  PdfPartFile(const PdfPartFile&) = delete;
  PdfPartFile& operator=(const PdfPartFile&) = delete;

  // Makes an empty part file beside the file `pdf` names (through
  // symbolic links), hidden and fitting the folder's limit on names:
  // ".NAME.<16 hex digits>.part" (CreatePartFile: held, by a lock, until
  // Finish or Discard). A PDF that may not be written (a folder, a file the
  // user may not write, a missing or read-only folder) is refused first,
  // as a save refuses it. Then the part files of the same PDF that no
  // running print holds (left by a print that was killed) are removed.
  // Returns 0 or the errno.
  int Create(const std::filesystem::path& pdf);
  // The part file; empty before Create and after Finish or Discard.
  const std::filesystem::path& Part() const { return part_; }
  // A name of the part file that a writer which cannot spell every file
  // name (Qt, for bytes that are not UTF-8) can open: the process's own
  // descriptor of it under /proc, or Part() where there is none.
  std::filesystem::path WritePath() const;
  // The PDF the part file becomes (symbolic links followed).
  const std::filesystem::path& Target() const { return target_; }
  // Flushes the part file, checks it is a whole PDF, gives it the earlier
  // PDF's permissions and renames it over the PDF. Returns 0, or the errno
  // of what failed (the reason from LikelyShortWriteError for a file that
  // is not whole); then the part file is removed and the PDF untouched.
  int Finish();
  // Removes the part file (a cancelled or failed print).
  void Discard();

 private:
  std::filesystem::path part_, target_;
  int fd_ = -1;  // open from Create to Finish or Discard
};

}  // namespace vk::reports
