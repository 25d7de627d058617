// Wide printf formatting: texts padded in UTF-16 units, numbers without
// the locale, and a lone "%" printed as itself.
#include "reports/report_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "model/text.h"

namespace vk::reports {
namespace {

std::string F(std::string_view fmt, std::initializer_list<FormatArg> args) {
  return Utf8FromU16(FormatW(fmt, args));
}

TEST(FormatW, Conversions) {
  EXPECT_EQ(F("%s重心（%2i階）", {u"現況 ", 1}), "現況 重心（ 1階）");
  EXPECT_EQ(F("[%i/%i]", {3, 12}), "[3/12]");
  EXPECT_EQ(F("%4d/%2d/%2d", {2026, 3, 4}), "2026/ 3/ 4");
  EXPECT_EQ(F("%8.3f|%-6.2f|%e", {3.14159, 2.5, 1000.0}), "   3.142|2.50  |1.000000e+03");
  EXPECT_EQ(F("%ls and %S", {u"wide", u"also"}), "wide and also");
  EXPECT_EQ(F("%05d %x %X", {42, 255, 255}), "00042 ff FF");
  // Widths of texts count UTF-16 units: a full-width character is one.
  EXPECT_EQ(F("%-4s|%4s|%.2s", {u"壁", u"柱", u"通し柱"}), "壁   |   柱|通し");
}

// A zero prints without a sign whatever rounded to it, and a value that
// is not finite prints as "-----" in its field.
TEST(FormatW, ZeroUnsignedAndNonFiniteAsDashes) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(F("%8.3f|%5.3f|%6.2f", {-0.0, -0.0004, -0.004}), "   0.000|0.000|  0.00");
  EXPECT_EQ(F("%8.3f|%5.3f", {-0.0005, -1e-9}), "  -0.001|0.000");
  EXPECT_EQ(F("%8.3f|%-8.3f|%5.3f", {std::nan(""), inf, -inf}), "   -----|-----   |-----");
  EXPECT_EQ(F("%3.0f%%", {-0.4}), "  0%");
  EXPECT_EQ(F("%7.0f", {-12.0}), "    -12");
}

TEST(FormatW, LonePercentIsText) {
  EXPECT_EQ(F("%3.0f%", {119.31}), "119%");
  EXPECT_EQ(F("%3.0f%", {25.0}), " 25%");
  EXPECT_EQ(F("100%", {}), "100%");
  EXPECT_EQ(F("50%, %d", {3}), "50%, 3");
  EXPECT_EQ(F("%3.0f%%", {7.0}), "  7%");
  EXPECT_EQ(F("%%d", {}), "%d");
  EXPECT_EQ(F("%", {}), "%");
}

TEST(FormatW, ArgumentsMissingOrOfAnotherKind) {
  EXPECT_EQ(F("%d-%d", {7}), "7-");
  EXPECT_EQ(F("%d %s", {u"text", 5}), "0 5");
  EXPECT_EQ(F("%.1f", {3}), "3.0");
  EXPECT_EQ(F("%d", {2.9}), "2");
}

TEST(FormatW, LongResultsAreNotCut) {
  const std::u16string longText(5000, u'あ');
  const std::u16string out = FormatW("<%s>%300d", {longText, 1});
  EXPECT_EQ(out.size(), 5000u + 2u + 300u);
  EXPECT_EQ(out.substr(0, 2), u"<あ");
  // A width beyond any page is capped rather than allocated.
  EXPECT_EQ(FormatW("%999999d", {1}).size(), 4096u);
}

}  // namespace
}  // namespace vk::reports
