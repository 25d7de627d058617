// Fields of the house data files. A data file is one stream of
// printf-style number fields of fixed width and fixed-size text fields,
// without separators; every reader and the writer go through these two
// classes so that each field keeps its width and no read runs past the
// end of the data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vk::io {

// Appends fields to a byte buffer. Every field takes exactly its width: a
// real whose text would be too long loses decimals until it fits, and a
// value too large for its field even then is clamped to the largest value
// the field can show, so a field never shifts the ones after it.
class FieldWriter {
 public:
  // "%<width>i": decimal, right-aligned, blank-padded.
  void Int(int64_t v, int width);
  // "%<width>li" of v × scale rounded half away from zero: how the files
  // store most reals. The integer also stays within 32 bits.
  void Scaled(double v, int width, int scale = 1000);
  // "%<width>.<decimals>f", or "%-<width>.<decimals>f" with leftAlign.
  void Fixed(double v, int width, int decimals, bool leftAlign = false);
  // UTF-16LE text in a field of `bytes` bytes: the units before the text's
  // first NUL, at most bytes / 2 of them; the rest of the field is zero,
  // so the same text always gives the same bytes.
  void Text16(std::u16string_view text, int bytes);
  // 8-bit text, already encoded, in a field of `bytes` bytes, zero-filled.
  void Text8(std::string_view text, int bytes);
  // Bytes as they are.
  void Raw(std::string_view bytes);
  // The NUL that follows a number field or group in parts of the layout.
  void Nul() { out_.push_back(0); }

  const std::vector<uint8_t>& bytes() const { return out_; }
  std::vector<uint8_t> Take() { return std::move(out_); }
  std::size_t size() const { return out_.size(); }

 private:
  void PutPadded(std::string_view s, int width, bool leftAlign);
  std::vector<uint8_t> out_;
};

// Why a FieldReader failed.
enum class FieldFault {
  None,
  Short,       // the data ends inside a field
  NotNumber,   // a number field holds what no printf format writes
  OutOfRange,  // an integer beyond the 32 bits every writer keeps to
  NoNul,       // the byte that ends a number field or group is not a NUL
};

// Reads fields in order from a byte span. A read that would run past the
// end takes nothing, returns 0 or an empty text and marks the reader
// failed; so does a number field that holds anything but a number as the
// writers' printf formats write it (StrictIntField, StrictRealField): such
// a file is damaged, not a house with invented values. Callers check ok()
// once a whole block or file is read.
class FieldReader {
 public:
  explicit FieldReader(std::span<const uint8_t> data) : data_(data) {}

  bool ok() const { return ok_; }
  // Whether a number field failed the check (the reader is then failed).
  bool malformed() const { return malformed_; }
  std::size_t pos() const { return pos_; }
  // What failed first, where that field starts, and how many fields were
  // begun up to the failure (the failing one included): a place to name
  // in a message.
  FieldFault fault() const { return fault_; }
  std::size_t faultAt() const { return faultAt_; }
  int fieldsRead() const { return fields_; }
  std::size_t remaining() const { return data_.size() - pos_; }

  // A decimal integer field of `width` bytes (see StrictIntField); a value
  // beyond 32 bits fails the reader (OutOfRange).
  int32_t Int(int width);
  int64_t Int64(int width);
  // A scaled integer field: its value divided by `divisor`.
  double Scaled(int width, double divisor = 1000.0);
  // A real field of `width` bytes (see ParseFixedField).
  double Fixed(int width);
  // A UTF-16LE text field of `bytes` bytes: the units before the first NUL
  // unit of the field, or all of them.
  std::u16string Text16(int bytes);
  // An 8-bit text field: the bytes before the first NUL, or all of them.
  std::string Text8(int bytes);
  // The next n bytes; empty (and failed) when fewer are left.
  std::span<const uint8_t> Raw(std::size_t n);
  void Skip(std::size_t n) { Raw(n); }
  // The NUL that ends a number field or a group of them: any other byte
  // is a number longer than its field, or damage (NoNul).
  void Nul();

 private:
  std::span<const uint8_t> data_;
  void Malformed(std::size_t at, FieldFault fault);
  void Short();
  std::size_t pos_ = 0;
  std::size_t faultAt_ = 0;
  int fields_ = 0;
  FieldFault fault_ = FieldFault::None;
  bool ok_ = true;
  bool malformed_ = false;
};

// The value of an integer field's text as the files' readers have always
// taken it: leading white space, an optional sign and decimal digits; the
// first other character ends the number, and a text without digits is 0.
// Saturates at the 64-bit limits.
int64_t ParseIntField(std::string_view s);
// The same for a real: an optional sign, digits with an optional decimal
// point and fraction; no exponent, no "inf" or "nan"; otherwise 0.
double ParseFixedField(std::string_view s);

// The value of a number field of a data file, only when the field holds
// what a printf format writes: blanks, an optional sign and decimal
// digits, blanks ("%5i", "%8li", also left-aligned). Nothing else, not even
// an all-blank field; beyond 64 bits is refused too.
std::optional<int64_t> StrictIntField(std::string_view s);
// The same for a real ("%7.3f", "%-7.3f"): blanks, an optional sign,
// digits with an optional decimal point and fraction (at least one digit),
// blanks. No exponent, no "inf" or "nan": "%f" writes none, so a field's
// value stays within what its width can show.
std::optional<double> StrictRealField(std::string_view s);

// A lead byte of a CP932 double-byte character; the byte after it belongs
// to the same character (it is never a NUL, a blank or other white space).
inline bool IsCp932LeadByte(uint8_t b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}
// The longest start of the CP932 text `s` of at most maxBytes bytes that
// does not end inside a double-byte character: a cut that would keep a
// lead byte without its second byte drops that lead byte too.
std::string_view Cp932Prefix(std::string_view s, std::size_t maxBytes);
// The first word of an 8-bit text, as a "%s" scan of at most maxBytes
// bytes takes it: white space before it skipped, ended by white space or
// the end of the text; cut as Cp932Prefix cuts.
std::string_view FirstWord(std::string_view s, std::size_t maxBytes);

// What the current layout keeps of a real: the value its field gives
// back once written and read ("%<width>li" of v × scale; "%<width>.<decimals>f").
// A house read from an older layout, or a value derived while reading
// one, is kept so, so that what is computed after the load is what is
// computed after a save. A value the field cannot hold (the writer would
// clamp it) is returned as it is, for the house's range check to refuse.
double KeptScaled(double v, int width, int scale = 1000);
double KeptFixed(double v, int width, int decimals, bool leftAlign = false);

// A value read from a file lies within [lo, hi].
inline bool InRange(int64_t v, int64_t lo, int64_t hi) { return v >= lo && v <= hi; }
// A code whose table lists lo..hi and counts every other code as 0.
inline int32_t CodeOrZero(int32_t v, int32_t lo, int32_t hi) { return InRange(v, lo, hi) ? v : 0; }

}  // namespace vk::io
