// printf-style formatting and lenient parsing never follow LC_NUMERIC.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/number_text.h"

namespace vk {
namespace {

TEST(FormatC, PrintfFields) {
  EXPECT_EQ(FormatC("%6.2f", 1.5), "  1.50");
  EXPECT_EQ(FormatC("%5.2f", 123.456), "123.46");
  EXPECT_EQ(FormatC("%8li", 7500L), "    7500");
  EXPECT_EQ(FormatC("%1i%8s", 3, "1981"), "3    1981");
  EXPECT_EQ(FormatC("%s", ""), "");
  // Longer than the internal buffer.
  const std::string big(1000, 'x');
  EXPECT_EQ(FormatC("%s|%d", big.c_str(), 7), big + "|7");
}

TEST(ParseDoubleLenient, LeadingNumberElseZero) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {
      {"2.5", 2.5},           {"  -3.25e1xyz", -32.5}, {"12.5㎡", 12.5}, {"2.5abc", 2.5},
      {"abc2.5", 0.0},        {"", 0.0},               {"-", 0.0},        {".", 0.0},
      {".5", 0.5},            {"5.", 5.0},             {"+7", 7.0},       {"1e", 1.0},
      {"1e+", 1.0},           {"2E-1", 0.2},           {"2,5", 2.0},      {"１２", 0.0},
      // Not decimal numbers a user types: hexadecimal, infinity, NaN.
      {"0x10", 0.0},          {"inf", 0.0},            {"nan", 0.0},      {"-infinity", 0.0},
      // Overflow to infinity is no usable number either.
      {"1e999", 0.0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(ParseDoubleLenient(c.text), c.value) << c.text;
}

TEST(ParseIntLenient, LeadingIntegerElseZero) {
  EXPECT_EQ(ParseIntLenient("12"), 12);
  EXPECT_EQ(ParseIntLenient(" -4x"), -4);
  EXPECT_EQ(ParseIntLenient("2.9"), 2);
  EXPECT_EQ(ParseIntLenient("x1"), 0);
  EXPECT_EQ(ParseIntLenient(""), 0);
  EXPECT_EQ(ParseIntLenient("99999999999"), 2147483647);
  EXPECT_EQ(ParseIntLenient("-99999999999"), -2147483647 - 1);
}

TEST(ReadTypedNumber, WholeTextAsTypedFullWidthIncluded) {
  struct Case {
    const char* text;
    TypedKind kind;
    double value;
  };
  const Case cases[] = {
      {"2.9", TypedKind::Number, 2.9},
      // As a Japanese input method delivers digits, point, signs and spaces.
      {"２．９", TypedKind::Number, 2.9},
      {"３９．７４９", TypedKind::Number, 39.749},
      {"　－１．５　", TypedKind::Number, -1.5},
      {"＋７", TypedKind::Number, 7.0},
      {"−2", TypedKind::Number, -2.0},
      {"１ｅ３", TypedKind::Number, 1000.0},
      {"２Ｅ－１", TypedKind::Number, 0.2},
      {" 12 ", TypedKind::Number, 12.0},
      {".5", TypedKind::Number, 0.5},
      {"5.", TypedKind::Number, 5.0},
      {"-0", TypedKind::Number, 0.0},
      {"", TypedKind::Empty, 0.0},
      {"  　 ", TypedKind::Empty, 0.0},
      // Typos and units: nothing of them is taken.
      {"abc", TypedKind::NotANumber, 0.0},
      {"3,1", TypedKind::NotANumber, 0.0},
      {"３，１", TypedKind::NotANumber, 0.0},
      {"2.9m", TypedKind::NotANumber, 0.0},
      {"12.5㎡", TypedKind::NotANumber, 0.0},
      {"2 9", TypedKind::NotANumber, 0.0},
      {"-", TypedKind::NotANumber, 0.0},
      {".", TypedKind::NotANumber, 0.0},
      {"1e", TypedKind::NotANumber, 0.0},
      {"2。9", TypedKind::NotANumber, 0.0},
      {"0x10", TypedKind::NotANumber, 0.0},
      {"inf", TypedKind::NotANumber, 0.0},
      {"nan", TypedKind::NotANumber, 0.0},
      {"1e999", TypedKind::NotANumber, 0.0},
      {"\xff" "2", TypedKind::NotANumber, 0.0},
  };
  for (const auto& c : cases) {
    const TypedNumber n = ReadTypedNumber(c.text);
    EXPECT_EQ(n.kind, c.kind) << c.text;
    EXPECT_DOUBLE_EQ(n.value, c.value) << c.text;
  }
  // A typed "-0" is stored as a zero that prints without a sign.
  EXPECT_FALSE(std::signbit(ReadTypedNumber("-0.000").value));
}

TEST(FormatShownNumber, NoNegativeZeroWhateverTheSign) {
  EXPECT_EQ(FormatShownNumber("%6.3f", -0.0), " 0.000");
  EXPECT_EQ(FormatShownNumber("%7.3f", -0.0004), "  0.000");
  EXPECT_EQ(FormatShownNumber("%5.0f", -0.4), "    0");
  EXPECT_EQ(FormatShownNumber("%6.3f", -0.0005), "-0.001");  // shows a digit: kept
  EXPECT_EQ(FormatShownNumber("%6.3f", -2.5), "-2.500");
  EXPECT_EQ(FormatShownNumber("%.5g", -1e-9), "-1e-09");
  EXPECT_EQ(FormatShownNumber("%6.3f", -HUGE_VAL), "  -inf");
}

TEST(ReadTypedNumber, HalfWidthTextKeepsWhatIsNoNumberForm) {
  EXPECT_EQ(HalfWidthNumberText("１階 ２．９ｍ"), "1階 2.9ｍ");
  EXPECT_EQ(HalfWidthNumberText("abc"), "abc");
}

// Switches LC_NUMERIC to a locale whose decimal separator is a comma, and
// back at the end. Builds the locale into a temporary folder when the
// system has none installed.
class CommaLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"}) {
      if (std::setlocale(LC_NUMERIC, name) && IsComma()) return;
    }
    // Compile one with localedef (needs the locale sources).
    char tmpl[] = "/tmp/vk_locale_XXXXXX";
    if (!mkdtemp(tmpl)) GTEST_SKIP() << "no temporary folder";
    dir_ = tmpl;
    const std::string cmd = "localedef -i de_DE -f UTF-8 " + dir_ + "/de_DE.UTF-8 >/dev/null 2>&1";
    if (std::system(cmd.c_str()) == 0) {
      setenv("LOCPATH", dir_.c_str(), 1);
      if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && IsComma()) return;
    }
    GTEST_SKIP() << "no comma-decimal locale available";
  }
  void TearDown() override {
    std::setlocale(LC_NUMERIC, "C");
    unsetenv("LOCPATH");
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }
  static bool IsComma() {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.1f", 1.5);
    return std::string(buf) == "1,5";
  }
  std::string dir_;
};

TEST_F(CommaLocale, FormattingKeepsTheDecimalPoint) {
  // The locale is in force for plain printf...
  char buf[32];
  std::snprintf(buf, sizeof buf, "%6.2f", 1.5);
  ASSERT_EQ(std::string(buf), "  1,50");
  // ...but not for the program's formatting and parsing.
  EXPECT_EQ(FormatC("%6.2f", 1.5), "  1.50");
  EXPECT_EQ(FormatC("%8.3f|%5.2f", -1234.5, 0.25), "-1234.500| 0.25");
  EXPECT_DOUBLE_EQ(ParseDoubleLenient("2.5"), 2.5);
  EXPECT_DOUBLE_EQ(ParseDoubleLenient("2,5"), 2.0);
  EXPECT_DOUBLE_EQ(ParseDoubleLenient("-0.125e1"), -1.25);
  // And the locale is back for the caller afterwards.
  std::snprintf(buf, sizeof buf, "%.1f", 0.5);
  EXPECT_EQ(std::string(buf), "0,5");
}

}  // namespace
}  // namespace vk
