#include "model/datafile_io.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace vk::io {

namespace {

// Largest and smallest integers a right-aligned field of `width`
// characters can show (the minus sign takes one of them).
// 10^0 .. 10^18: the largest power of ten within 64 bits.
constexpr auto kPowersOfTen = [] {
  std::array<int64_t, 19> p{};
  p[0] = 1;
  for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
  return p;
}();

int64_t FieldMax(int width) {
  const int digits = std::clamp(width, 0, static_cast<int>(kPowersOfTen.size()) - 1);
  return kPowersOfTen[static_cast<std::size_t>(digits)] - 1;
}
int64_t FieldMin(int width) { return width <= 1 ? 0 : -FieldMax(width - 1); }

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view AsChars(std::span<const uint8_t> s) {
  return {reinterpret_cast<const char*>(s.data()), s.size()};
}

}  // namespace

// ---- Writer ---------------------------------------------------------------

void FieldWriter::PutPadded(std::string_view s, int width, bool leftAlign) {
  const std::size_t w = width > 0 ? static_cast<std::size_t>(width) : 0;
  if (s.size() > w) s = s.substr(0, w);  // callers make it fit; never more than the width
  const std::size_t pad = w - s.size();
  // Grown once and filled in place: a house file is tens of thousands of
  // such fields.
  const std::size_t at = out_.size();
  out_.resize(at + w);
  uint8_t* field = out_.data() + at;
  std::memset(leftAlign ? field + s.size() : field, ' ', pad);
  if (!s.empty()) std::memcpy(leftAlign ? field : field + pad, s.data(), s.size());
}

namespace {

// The decimal digits of v, with its sign, written to end at `end`; returns
// where they start. 20 characters hold every 64-bit value.
char* FormatInt(int64_t v, char* end) {
  char* p = end;
  uint64_t u = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
  do {
    *--p = static_cast<char>('0' + u % 10);
    u /= 10;
  } while (u != 0);
  if (v < 0) *--p = '-';
  return p;
}

}  // namespace

void FieldWriter::Int(int64_t v, int width) {
  v = std::clamp(v, FieldMin(width), FieldMax(width));
  char buf[24];
  const char* digits = FormatInt(v, buf + sizeof buf);
  PutPadded(std::string_view(digits, static_cast<std::size_t>(buf + sizeof buf - digits)), width,
            false);
}

void FieldWriter::Scaled(double v, int width, int scale) {
  double x = std::isfinite(v) ? v * scale : 0.0;
  // The stored integer stays within 32 bits as well as within the field.
  const double hi =
      static_cast<double>(std::min<int64_t>(FieldMax(width), std::numeric_limits<int32_t>::max()));
  const double lo =
      static_cast<double>(std::max<int64_t>(FieldMin(width), std::numeric_limits<int32_t>::min()));
  // Half away from zero: the value read back (integer / scale) is written
  // again as the same integer, for negative values too.
  x = x >= 0 ? std::trunc(x + 0.5) : std::trunc(x - 0.5);
  x = std::clamp(x, lo, hi);
  // Within the field already: written as Int writes it.
  char buf[24];
  const char* digits = FormatInt(static_cast<int64_t>(x), buf + sizeof buf);
  PutPadded(std::string_view(digits, static_cast<std::size_t>(buf + sizeof buf - digits)), width,
            false);
}

void FieldWriter::Fixed(double v, int width, int decimals, bool leftAlign) {
  if (!std::isfinite(v)) v = 0.0;
  // to_chars with a precision writes exactly what printf's "%.*f" writes
  // in the C locale, whatever the locale of the program.
  char buf[400];
  for (int d = decimals; d >= 0; --d) {
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, d);
    const std::size_t n = r.ec == std::errc() ? static_cast<std::size_t>(r.ptr - buf) : sizeof buf;
    if (n <= static_cast<std::size_t>(width)) {
      PutPadded(std::string_view(buf, n), width, leftAlign);
      return;
    }
  }
  // Too large even without decimals: the largest value the field shows.
  const int64_t limit = v < 0 ? FieldMin(width) : FieldMax(width);
  const auto r = std::to_chars(buf, buf + sizeof buf, limit);
  PutPadded(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)), width, leftAlign);
}

void FieldWriter::Text16(std::u16string_view text, int bytes) {
  const std::size_t size = bytes > 0 ? static_cast<std::size_t>(bytes) : 0;
  const std::size_t at = out_.size();
  out_.resize(at + size, 0);
  uint8_t* field = out_.data() + at;
  const char16_t* units = text.data();
  const std::size_t limit = std::min(text.size(), size / 2);
  std::size_t n = 0;
  while (n < limit && units[n] != u'\0') ++n;
  if constexpr (std::endian::native == std::endian::little) {
    if (n > 0) std::memcpy(field, units, 2 * n);
  } else {
    for (std::size_t i = 0; i < n; ++i) {
      field[2 * i] = static_cast<uint8_t>(units[i] & 0xff);
      field[2 * i + 1] = static_cast<uint8_t>(units[i] >> 8);
    }
  }
}

void FieldWriter::Text8(std::string_view text, int bytes) {
  const std::size_t cap = bytes > 0 ? static_cast<std::size_t>(bytes) : 0;
  const std::size_t at = out_.size();
  out_.resize(at + cap, 0);
  uint8_t* field = out_.data() + at;
  for (std::size_t n = 0; n < text.size() && n < cap && text[n] != '\0'; ++n)
    field[n] = static_cast<uint8_t>(text[n]);
}

void FieldWriter::Raw(std::string_view bytes) {
  out_.insert(out_.end(), bytes.begin(), bytes.end());
}

// ---- Parsing --------------------------------------------------------------

int64_t ParseIntField(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && IsSpace(s[i])) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  int64_t v = 0;
  bool saturated = false;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
    const int digit = s[i] - '0';
    if (v > (std::numeric_limits<int64_t>::max() - digit) / 10) saturated = true;
    if (!saturated) v = v * 10 + digit;
  }
  if (saturated)
    return negative ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  return negative ? -v : v;
}

double ParseFixedField(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && IsSpace(s[i])) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  const std::size_t start = i;
  std::size_t digits = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  }
  if (digits == 0) return 0.0;
  double v = 0.0;
  // A lone trailing point ("12.") is not accepted by from_chars; the
  // digits before it are the value.
  std::size_t end = i;
  if (s[end - 1] == '.') --end;
  const char* first = s.data() + start;
  if (*first == '.') {
    // ".5": from_chars wants a digit first.
    std::string tmp = "0";
    tmp.append(first, s.data() + end);
    std::from_chars(tmp.data(), tmp.data() + tmp.size(), v, std::chars_format::fixed);
  } else {
    std::from_chars(first, s.data() + end, v, std::chars_format::fixed);
  }
  return negative ? -v : v;
}

// ---- Strict parsing ---------------------------------------------------------

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The field without the blanks a printf width adds on either side.
std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

std::optional<int64_t> StrictIntField(std::string_view s) {
  s = TrimBlanks(s);
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  if (i == s.size()) return std::nullopt;
  for (std::size_t k = i; k < s.size(); ++k)
    if (!IsDigit(s[k])) return std::nullopt;
  int64_t v = 0;
  // from_chars takes a minus but no plus.
  std::string_view digits = s[0] == '+' ? s.substr(1) : s;
  const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), v);
  if (r.ec != std::errc() || r.ptr != digits.data() + digits.size()) return std::nullopt;
  return v;
}

std::optional<double> StrictRealField(std::string_view s) {
  s = TrimBlanks(s);
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  // Rebuilt in the form from_chars takes: digits first, no lone point.
  std::string text;
  std::size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) text.push_back(s[i++]), ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    std::string fraction;
    while (i < s.size() && IsDigit(s[i])) fraction.push_back(s[i++]), ++digits;
    if (text.empty()) text.push_back('0');
    if (!fraction.empty()) text.append(".").append(fraction);
  }
  // No exponent: "%f" never writes one, and with it a field of seven
  // characters could hold 1e300.
  if (digits == 0) return std::nullopt;
  if (i != s.size()) return std::nullopt;
  double v = 0.0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v,
                                 std::chars_format::fixed);
  if (r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(v))
    return std::nullopt;
  return negative ? -v : v;
}

// ---- What the current layout keeps ------------------------------------------

double KeptScaled(double v, int width, int scale) {
  FieldWriter w;
  w.Scaled(v, width, scale);
  FieldReader r(w.bytes());
  const double kept = r.Scaled(width, scale);
  // Rounding moves a value by half a step at most; more is the clamp.
  return r.ok() && std::fabs(kept - v) * scale <= 0.5 + 1e-6 ? kept : v;
}

double KeptFixed(double v, int width, int decimals, bool leftAlign) {
  FieldWriter w;
  w.Fixed(v, width, decimals, leftAlign);
  const std::vector<uint8_t> text = w.Take();
  const std::optional<double> kept = StrictRealField(AsChars(text));
  // Fewer decimals move a value by half a unit at most; more is the clamp.
  return kept && std::fabs(*kept - v) <= 0.5 ? *kept : v;
}

// ---- 8-bit texts -----------------------------------------------------------

std::string_view Cp932Prefix(std::string_view s, std::size_t maxBytes) {
  const std::size_t limit = std::min(s.size(), maxBytes);
  std::size_t n = 0;
  while (n < limit) {
    const std::size_t len = IsCp932LeadByte(static_cast<uint8_t>(s[n])) ? 2 : 1;
    if (n + len > limit) break;
    n += len;
  }
  return s.substr(0, n);
}

std::string_view FirstWord(std::string_view s, std::size_t maxBytes) {
  std::size_t i = 0;
  while (i < s.size() && IsSpace(s[i])) ++i;
  std::size_t end = i;
  while (end < s.size() && !IsSpace(s[end])) ++end;
  return Cp932Prefix(s.substr(i, end - i), maxBytes);
}

// ---- Reader ---------------------------------------------------------------

std::span<const uint8_t> FieldReader::Raw(std::size_t n) {
  if (!ok_ || n > remaining()) {
    if (ok_) Short();
    ok_ = false;
    pos_ = data_.size();
    return {};
  }
  auto s = data_.subspan(pos_, n);
  pos_ += n;
  return s;
}

void FieldReader::Nul() {
  const std::size_t at = pos_;
  auto s = Raw(1);
  if (ok_ && s[0] != 0) Malformed(at, FieldFault::NoNul);
}

void FieldReader::Malformed(std::size_t at, FieldFault fault) {
  malformed_ = true;
  ok_ = false;
  fault_ = fault;
  faultAt_ = at;
  pos_ = data_.size();
}

void FieldReader::Short() {
  if (fault_ == FieldFault::None) {
    fault_ = FieldFault::Short;
    faultAt_ = data_.size();
  }
}

int64_t FieldReader::Int64(int width) {
  if (ok_) ++fields_;
  const std::size_t at = pos_;
  auto s = Raw(width > 0 ? static_cast<std::size_t>(width) : 0);
  if (!ok_) return 0;
  const std::optional<int64_t> v = StrictIntField(AsChars(s));
  if (!v) {
    Malformed(at, FieldFault::NotNumber);
    return 0;
  }
  return *v;
}

int32_t FieldReader::Int(int width) {
  const std::size_t at = pos_;
  const int64_t v = Int64(width);
  // The writers keep every integer within 32 bits.
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
    Malformed(at, FieldFault::OutOfRange);
    return 0;
  }
  return static_cast<int32_t>(v);
}

double FieldReader::Scaled(int width, double divisor) {
  const int32_t v = Int(width);
  return divisor != 0.0 ? static_cast<double>(v) / divisor : 0.0;
}

double FieldReader::Fixed(int width) {
  if (ok_) ++fields_;
  const std::size_t at = pos_;
  auto s = Raw(width > 0 ? static_cast<std::size_t>(width) : 0);
  if (!ok_) return 0.0;
  const std::optional<double> v = StrictRealField(AsChars(s));
  if (!v) {
    Malformed(at, FieldFault::NotNumber);
    return 0.0;
  }
  return *v;
}

std::u16string FieldReader::Text16(int bytes) {
  if (ok_) ++fields_;
  auto s = Raw(bytes > 0 ? static_cast<std::size_t>(bytes) : 0);
  std::u16string out;
  for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
    const char16_t u = static_cast<char16_t>(s[i] | (s[i + 1] << 8));
    if (u == u'\0') break;
    out.push_back(u);
  }
  return out;
}

std::string FieldReader::Text8(int bytes) {
  if (ok_) ++fields_;
  auto s = Raw(bytes > 0 ? static_cast<std::size_t>(bytes) : 0);
  std::string out;
  for (uint8_t b : s) {
    if (b == 0) break;
    out.push_back(static_cast<char>(b));
  }
  return out;
}

}  // namespace vk::io
