#include "model/text.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace vk {

void CopyText(char16_t* dst, std::size_t cap, std::u16string_view src) {
  if (cap == 0) return;
  std::size_t n = std::min(src.size(), cap - 1);
  // Stop at an embedded NUL as a C string copy would.
  for (std::size_t i = 0; i < n; ++i) {
    if (src[i] == u'\0') {
      n = i;
      break;
    }
  }
  std::copy(src.begin(), src.begin() + static_cast<std::ptrdiff_t>(n), dst);
  std::fill(dst + n, dst + cap, u'\0');
}

std::u16string_view TextOf(const char16_t* s, std::size_t cap) {
  std::size_t n = 0;
  while (n < cap && s[n] != u'\0') ++n;
  return {s, n};
}

namespace {

// Converts with iconv, replacing what does not convert by '?' one unit at a
// time. in_unit is the size of one input unit in bytes.
std::string Convert(const char* to, const char* from, const char* data, std::size_t size,
                    std::size_t in_unit, const char* replacement, std::size_t repl_size) {
  std::string out;
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return out;
  char* in = const_cast<char*>(data);
  std::size_t in_left = size;
  char buf[256];
  while (in_left > 0) {
    char* o = buf;
    std::size_t o_left = sizeof buf;
    std::size_t r = iconv(cd, &in, &in_left, &o, &o_left);
    out.append(buf, static_cast<std::size_t>(o - buf));
    if (r == static_cast<std::size_t>(-1)) {
      if (errno == E2BIG) continue;
      if (errno == EINVAL) break;  // incomplete sequence at the end: dropped
      // Unconvertible: emit the replacement and skip one unit (both units
      // of a UTF-16 surrogate pair, which stand for one character).
      out.append(replacement, repl_size);
      std::size_t skip = std::min(in_unit, in_left);
      if (in_unit == 2 && in_left >= 4) {
        const auto unit = [&](std::size_t k) {
          return static_cast<unsigned>(static_cast<unsigned char>(in[k])) |
                 (static_cast<unsigned>(static_cast<unsigned char>(in[k + 1])) << 8);
        };
        if (unit(0) >= 0xD800 && unit(0) < 0xDC00 && unit(2) >= 0xDC00 && unit(2) < 0xE000)
          skip = 4;
      }
      in += skip;
      in_left -= skip;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  iconv_close(cd);
  return out;
}

}  // namespace

std::u16string U16FromCp932(std::string_view s) {
  static const char16_t q = u'?';
  std::string bytes = Convert("UTF-16LE", "CP932", s.data(), s.size(), 1,
                              reinterpret_cast<const char*>(&q), 2);
  std::u16string out(bytes.size() / 2, u'\0');
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                   (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  }
  return out;
}

std::string Cp932FromU16(std::u16string_view s) {
  std::string le(s.size() * 2, '\0');
  for (std::size_t i = 0; i < s.size(); ++i) {
    le[2 * i] = static_cast<char>(s[i] & 0xFF);
    le[2 * i + 1] = static_cast<char>(s[i] >> 8);
  }
  return Convert("CP932", "UTF-16LE", le.data(), le.size(), 2, "?", 1);
}

}  // namespace vk
