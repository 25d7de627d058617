/*
 * Implements FormatW by scanning the UTF-8 format, copying literal runs as UTF-16 and handing each
 * directive to ParseSpec, which splits it into flags, width, precision and conversion. Numbers are
 * rebuilt into a narrow printf directive and formatted by FormatC. Texts and characters are padded
 * here, counting UTF-16 units. Arguments are taken strictly in order whatever their kind, and
 * converted through IntOf or RealOf where a number is needed.
 */
#include "reports/report_format.h"

#include <cmath>
#include <string>
#include <vector>

#include "model/text.h"
#include "platform/number_text.h"

namespace vk::reports {

namespace {

bool IsFlag(char c) { return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The conversion of a format directive, after its flags, width, precision and
// length; 0 when the characters after "%" form no conversion.
struct Spec {
  std::string flags;
  int width = -1;
  int precision = -1;
  char conv = 0;
  std::size_t end = 0;  // index after the conversion character
};

// Example: "%-5.2f" gives flags "-", width 5, precision 2 and conv 'f', with end just after the
// 'f'. Width and precision are capped at 4096.
Spec ParseSpec(std::string_view f, std::size_t i) {
  Spec s;
  while (i < f.size() && IsFlag(f[i])) s.flags += f[i++];
  if (i < f.size() && IsDigit(f[i])) {
    s.width = 0;
    while (i < f.size() && IsDigit(f[i])) s.width = s.width * 10 + (f[i++] - '0');
    if (s.width > 4096) s.width = 4096;
  }
  if (i < f.size() && f[i] == '.') {
    ++i;
    s.precision = 0;
    while (i < f.size() && IsDigit(f[i])) s.precision = s.precision * 10 + (f[i++] - '0');
    if (s.precision > 4096) s.precision = 4096;
  }
  // Length modifiers change nothing here: every integer is long long and
  // every text wide.
  while (i < f.size() && (f[i] == 'h' || f[i] == 'l' || f[i] == 'L' || f[i] == 'I' || f[i] == 'q' ||
                          f[i] == 'j' || f[i] == 'z' || f[i] == 't'))
    ++i;
  if (i < f.size()) {
    const char c = f[i];
    if (c == 'd' || c == 'i' || c == 'u' || c == 'x' || c == 'X' || c == 'o' || c == 'f' ||
        c == 'F' || c == 'e' || c == 'E' || c == 'g' || c == 'G' || c == 's' || c == 'S' ||
        c == 'c' || c == 'C') {
      s.conv = c;
      s.end = i + 1;
    }
  }
  return s;
}

// Integers get the length "ll" because IntOf yields long long; reals are passed with no length.
std::string NumberSpec(const Spec& s, const char* length, char conv) {
  std::string out("%");
  out += s.flags;
  if (s.width >= 0) out += std::to_string(s.width);
  if (s.precision >= 0) out.append(".").append(std::to_string(s.precision));
  out += length;
  out += conv;
  return out;
}

// Pads with spaces, after the text when the flags hold '-' and before it otherwise; a '0' flag
// does not apply here.
std::u16string Pad(std::u16string text, const Spec& s) {
  if (s.width < 0 || static_cast<int>(text.size()) >= s.width) return text;
  const std::u16string fill(static_cast<std::size_t>(s.width) - text.size(), u' ');
  return s.flags.find('-') != std::string::npos ? text + fill : fill + text;
}

long long IntOf(const FormatArg& a) {
  if (a.kind == FormatArg::Kind::Int) return a.i;
  if (a.kind == FormatArg::Kind::Real) {
    // NaN compares unequal to itself and gives 0. Values beyond about ±9.2e18 are clamped before
    // the cast, which keeps the conversion in range.
    if (!(a.d == a.d)) return 0;
    if (a.d >= 9.2e18) return 9200000000000000000LL;
    if (a.d <= -9.2e18) return -9200000000000000000LL;
    return static_cast<long long>(a.d);
  }
  return 0;
}

double RealOf(const FormatArg& a) {
  if (a.kind == FormatArg::Kind::Real) return a.d;
  if (a.kind == FormatArg::Kind::Int) return static_cast<double>(a.i);
  return 0.0;
}

// A real in its field. A value that is not finite prints as "-----"; a
// negative value that prints as zero loses its sign, so every page shows a
// zero as the score pages do ("0.000", never "-0.000").
std::u16string RealText(const Spec& s, double v) {
  if (!std::isfinite(v)) return Pad(u"-----", s);
  const std::string spec = NumberSpec(s, "", s.conv);
  std::string text = FormatC(spec.c_str(), v);
  // Example: -0.0004 with "%5.3f" prints "-0.000", which holds no nonzero digit, so it is
  // formatted again from 0.0 as "0.000".
  if (std::signbit(v) && text.find_first_of("123456789") == std::string::npos)
    text = FormatC(spec.c_str(), 0.0);
  return U16FromUtf8(text);
}

}  // namespace

std::u16string FormatW(std::string_view fmt, std::initializer_list<FormatArg> args) {
  std::u16string out;
  auto next = args.begin();
  std::size_t lit = 0;  // start of the pending literal run
  std::size_t i = 0;
  // Literal text is kept as a byte range and converted in one piece, so a multibyte UTF-8 sequence
  // is never split.
  auto flush = [&](std::size_t upto) {
    if (upto > lit) out += U16FromUtf8(fmt.substr(lit, upto - lit));
  };
  while (i < fmt.size()) {
    if (fmt[i] != '%') {
      ++i;
      continue;
    }
    flush(i);
    if (i + 1 < fmt.size() && fmt[i + 1] == '%') {
      out += u'%';
      i += 2;
      lit = i;
      continue;
    }
    const Spec s = ParseSpec(fmt, i + 1);
    if (s.conv == 0) {
      // No conversion follows: the percent sign is text.
      out += u'%';
      ++i;
      lit = i;
      continue;
    }
    i = s.end;
    lit = i;
    // The directive is consumed even without an argument, so it prints nothing.
    if (next == args.end()) continue;
    const FormatArg& a = *next++;
    switch (s.conv) {
      case 's':
      case 'S': {
        std::u16string text;
        if (a.kind == FormatArg::Kind::Text) {
          text = std::u16string(a.s);
        } else if (a.kind == FormatArg::Kind::Int) {
          text = U16FromUtf8(FormatC("%lld", a.i));
        } else {
          text = U16FromUtf8(FormatC("%g", a.d));
        }
        // Precision truncates a text to that many UTF-16 units; for example, "%.2s" of "abc" gives
        // "ab".
        if (s.precision >= 0 && static_cast<int>(text.size()) > s.precision)
          text.resize(static_cast<std::size_t>(s.precision));
        out += Pad(std::move(text), s);
        break;
      }
      case 'c':
      case 'C': {
        std::u16string text;
        if (a.kind == FormatArg::Kind::Text) {
          if (!a.s.empty()) text.assign(1, a.s.front());
        } else {
          // A number keeps only its low 16 bits as one UTF-16 unit; for example, 65 prints "A".
          text = std::u16string(1, static_cast<char16_t>(IntOf(a) & 0xFFFF));
        }
        out += Pad(std::move(text), s);
        break;
      }
      case 'f':
      case 'F':
      case 'e':
      case 'E':
      case 'g':
      case 'G':
        out += RealText(s, RealOf(a));
        break;
      default:
        // Covers d, i, u, x, X and o.
        out += U16FromUtf8(FormatC(NumberSpec(s, "ll", s.conv).c_str(), IntOf(a)));
        break;
    }
  }
  // Writes the literal run after the last directive.
  flush(i);
  return out;
}

}  // namespace vk::reports
