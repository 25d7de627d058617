// Wide texts in fixed arrays, and conversions between UTF-16, UTF-8 and
// the Japanese code page CP932.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Utf8FromU16 and U16FromUtf8 live below both the model and the canvas.
#include "platform/utf.h"

namespace vk {

// Copies at most cap - 1 units of src into dst and terminates it; the rest
// of dst is zero-filled so equal texts give equal bytes.
void CopyText(char16_t* dst, std::size_t cap, std::u16string_view src);
template <std::size_t N>
void CopyText(char16_t (&dst)[N], std::u16string_view src) {
  CopyText(dst, N, src);
}

// The text of a fixed array: up to its first NUL or its capacity.
std::u16string_view TextOf(const char16_t* s, std::size_t cap);
template <std::size_t N>
std::u16string_view TextOf(const char16_t (&s)[N]) {
  return TextOf(s, N);
}

// CP932. A byte sequence that does not convert becomes '?' (one per byte,
// or one per character going the other way), and a lead byte cut off at
// the end of the input is dropped.
std::u16string U16FromCp932(std::string_view s);
std::string Cp932FromU16(std::u16string_view s);

}  // namespace vk
