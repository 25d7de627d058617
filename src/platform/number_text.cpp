#include "platform/number_text.h"

#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <vector>

namespace vk {

namespace {

locale_t CLocale() {
  static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return loc;
}

// Switches this thread to the C locale for the lifetime of the object.
class ScopedCLocale {
 public:
  ScopedCLocale() : old_(uselocale(CLocale())) {}
  ~ScopedCLocale() { uselocale(old_); }
  ScopedCLocale(const ScopedCLocale&) = delete;
  ScopedCLocale& operator=(const ScopedCLocale&) = delete;

 private:
  locale_t old_;
};

}  // namespace

std::string FormatC(const char* fmt, ...) {
  ScopedCLocale c;
  va_list ap;
  va_start(ap, fmt);
  va_list ap2;
  va_copy(ap2, ap);
  char buf[256];
  int n = std::vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  std::string out;
  if (n < 0) {
    va_end(ap2);
    return out;
  }
  if (static_cast<size_t>(n) < sizeof buf) {
    out.assign(buf, static_cast<size_t>(n));
  } else {
    std::vector<char> big(static_cast<size_t>(n) + 1);
    std::vsnprintf(big.data(), big.size(), fmt, ap2);
    out.assign(big.data(), static_cast<size_t>(n));
  }
  va_end(ap2);
  return out;
}

std::string FormatShownNumber(const char* fmt, double v) {
  if (!std::isfinite(v)) return FormatC(fmt, v);  // "inf", "-nan": shown as they are
  const std::string s = FormatC(fmt, v);
  for (char c : s) {
    if (c == 'e' || c == 'E') break;
    if (c >= '1' && c <= '9') return s;
  }
  return FormatC(fmt, 0.0);
}

namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the leading decimal number of s after `start`: an optional
// sign, digits with an optional decimal point (at least one digit) and an
// optional exponent; 0 when there is none. Hexadecimal forms, "inf" and
// "nan" are not numbers to a user typing into a dialog.
std::size_t DecimalPrefix(std::string_view s, std::size_t start) {
  std::size_t i = start;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j < s.size() && IsDigit(s[j])) {
      while (j < s.size() && IsDigit(s[j])) ++j;
      i = j;
    }
  }
  return i - start;
}

}  // namespace

double ParseDoubleLenient(std::string_view s) {
  std::size_t start = 0;
  while (start < s.size() && IsSpace(s[start])) ++start;
  const std::size_t n = DecimalPrefix(s, start);
  if (n == 0) return 0.0;
  ScopedCLocale c;
  const std::string tmp(s.substr(start, n));
  double v = std::strtod(tmp.c_str(), nullptr);
  // An exponent too large for a double: the number is not usable.
  if (!std::isfinite(v)) return 0.0;
  return v;
}

int ParseIntLenient(std::string_view s) {
  std::string tmp(s);
  char* end = nullptr;
  long v = std::strtol(tmp.c_str(), &end, 10);
  if (end == tmp.c_str()) return 0;
  if (v > 2147483647L) return 2147483647;
  if (v < -2147483647L - 1) return -2147483647 - 1;
  return static_cast<int>(v);
}

namespace {

// The half-width form of a full-width character a number may hold, or 0.
char HalfWidthOf(char32_t c) {
  if (c >= U'\uFF10' && c <= U'\uFF19') return static_cast<char>('0' + (c - U'\uFF10'));
  switch (c) {
    case U'\uFF0E': return '.';  // ．
    case U'\uFF0B': return '+';  // ＋
    case U'\uFF0D': return '-';  // －
    case U'\u2212': return '-';  // − (minus sign)
    case U'\uFF25': return 'E';  // Ｅ
    case U'\uFF45': return 'e';  // ｅ
    case U'\u3000': return ' ';  // ideographic space
    default: return 0;
  }
}

// Decodes one UTF-8 sequence at s[i]; returns its length (1 for a byte
// that starts no valid sequence, whose value is then 0xFFFD).
std::size_t DecodeUtf8(std::string_view s, std::size_t i, char32_t& c) {
  const auto b = static_cast<unsigned char>(s[i]);
  std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
  if (n == 0 || i + n > s.size()) {
    c = 0xFFFD;
    return 1;
  }
  c = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
  for (std::size_t k = 1; k < n; ++k) {
    const auto t = static_cast<unsigned char>(s[i + k]);
    if ((t >> 6) != 2) {
      c = 0xFFFD;
      return 1;
    }
    c = (c << 6) | (t & 0x3F);
  }
  return n;
}

}  // namespace

std::string HalfWidthNumberText(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t c = 0;
    const std::size_t n = DecodeUtf8(utf8, i, c);
    if (const char h = HalfWidthOf(c); h != 0)
      out.push_back(h);
    else
      out.append(utf8.substr(i, n));
    i += n;
  }
  return out;
}

TypedNumber ReadTypedNumber(std::string_view utf8) {
  const std::string half = HalfWidthNumberText(utf8);
  std::size_t start = 0, end = half.size();
  while (start < end && IsSpace(half[start])) ++start;
  while (end > start && IsSpace(half[end - 1])) --end;
  if (start == end) return {TypedKind::Empty, 0.0};
  const std::string_view body(half.data() + start, end - start);
  if (DecimalPrefix(body, 0) != body.size()) return {TypedKind::NotANumber, 0.0};
  ScopedCLocale c;
  const std::string tmp(body);
  const double v = std::strtod(tmp.c_str(), nullptr);
  if (!std::isfinite(v)) return {TypedKind::NotANumber, 0.0};
  // "-0" is a zero a user typed, not a negative one.
  return {TypedKind::Number, v == 0.0 ? 0.0 : v};
}

}  // namespace vk
