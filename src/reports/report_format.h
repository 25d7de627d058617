// printf-style formatting of wide texts for the report pages and the
// preview: "%s" (and "%ls") take a UTF-16 text whose field width counts
// UTF-16 units, numbers go through the locale-free FormatC, and the result
// grows as needed (no fixed buffer). A "%" that starts no conversion (a
// lone "%" at the end, or before a character no conversion knows) prints
// itself, so "%3.0f%" reads "119%". A real that is not finite prints as
// "-----" in its field, and a negative real that prints as zero prints
// without its sign.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace vk::reports {

// One argument of FormatW: an integer, a real or a wide text.
struct FormatArg {
  enum class Kind { Int, Real, Text } kind;
  long long i = 0;
  double d = 0;
  std::u16string_view s;

  FormatArg(int v) : kind(Kind::Int), i(v) {}
  FormatArg(long v) : kind(Kind::Int), i(v) {}
  FormatArg(long long v) : kind(Kind::Int), i(v) {}
  FormatArg(double v) : kind(Kind::Real), d(v) {}
  FormatArg(std::u16string_view v) : kind(Kind::Text), s(v) {}
  FormatArg(const std::u16string& v) : kind(Kind::Text), s(v) {}
  FormatArg(const char16_t* v) : kind(Kind::Text), s(v ? std::u16string_view(v) : u"") {}
};

// Formats `fmt` (UTF-8) with the arguments in order. An argument of the
// wrong kind is converted (a text where a number is expected counts 0, a
// number where a text is expected prints as a number); a conversion with
// no argument left prints nothing.
std::u16string FormatW(std::string_view fmt, std::initializer_list<FormatArg> args);

}  // namespace vk::reports
