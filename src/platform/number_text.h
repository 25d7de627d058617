// printf-style formatting and lenient number parsing that never follow
// the user's locale: a Japanese architect's numbers always use a decimal
// point, whatever LC_NUMERIC says (Qt sets the locale from the
// environment at start-up).
#pragma once

#include <string>
#include <string_view>

namespace vk {

std::string FormatC(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// `v` with the printf format `fmt` of a number shown to the user (a single
// conversion): a value that shows as zero shows as the format's zero, never
// as "-0.000", whatever sign the zero (or tiny value) carries.
std::string FormatShownNumber(const char* fmt, double v);

// A leading number of the text, else 0 (no message), as typed into dialogs.
double ParseDoubleLenient(std::string_view s);
int ParseIntLenient(std::string_view s);

// A number as a user types it into a dialog or palette (UTF-8). Full-width
// digits, the full-width point, signs, the exponent letter and spaces, as
// a Japanese input method delivers them, are read as their half-width
// forms; spaces around the number are ignored. Anything else, a unit or a
// thousands separator included ("2.9m", "3,1"), makes the text no number:
// a typo is refused, never stored as the part of it that reads.
enum class TypedKind { Number, Empty, NotANumber };
struct TypedNumber {
  TypedKind kind = TypedKind::Empty;
  double value = 0.0;  // the number when kind is Number, else 0
};
TypedNumber ReadTypedNumber(std::string_view utf8);

// The text with the full-width forms ReadTypedNumber reads turned into
// their half-width forms, everything else kept.
std::string HalfWidthNumberText(std::string_view utf8);

}  // namespace vk
