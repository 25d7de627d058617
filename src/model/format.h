// printf-style formatting and lenient number parsing that never follow
// the user's locale: a Japanese architect's numbers always use a decimal
// point, whatever LC_NUMERIC says (Qt sets the locale from the
// environment at start-up).
#pragma once

#include <string>
#include <string_view>

namespace vk {

std::string FormatC(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// A leading number of the text, else 0 (no message), as typed into dialogs.
double ParseDoubleLenient(std::string_view s);
int ParseIntLenient(std::string_view s);

}  // namespace vk
