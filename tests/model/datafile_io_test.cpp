// The field writer and reader every data-file layout goes through.
#include "model/datafile_io.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vk::io {
namespace {

// Raw bytes as a string, byte for byte and embedded NULs kept, so field text compares directly.
std::string Str(const std::vector<uint8_t>& b) { return std::string(b.begin(), b.end()); }

// Each value fills exactly its width with no separator between fields. 42 in width 5 gives "
// 42", and 12345678 in width 8 leaves no space before it.
TEST(DatafileIoWriter, IntegersAreRightAlignedInTheirWidth) {
  FieldWriter w;
  w.Int(42, 5);
  w.Int(-7, 5);
  w.Int(12345678, 8);
  EXPECT_EQ(Str(w.bytes()), "   42   -712345678");
}

// A value too wide becomes the largest value of its sign that fits, so the field keeps its width
// and every later field stays at its offset. With width 2, -55 gives -9, since only one digit
// remains after the sign.
TEST(DatafileIoWriter, IntegerTooLongForItsFieldIsClampedNotShifted) {
  struct Case {
    int64_t v;
    int width;
    const char* text;
  } cases[] = {
      {123456, 5, "99999"},  // 5 digits at most
      {-12345, 5, "-9999"},  // the sign takes one character
      {99999, 5, "99999"},   // the largest that fits stays
      {-9999, 5, "-9999"},  {7, 2, " 7"}, {-5, 2, "-5"}, {-55, 2, "-9"},
  };
  for (const Case& c : cases) {
    FieldWriter w;
    w.Int(c.v, c.width);
    EXPECT_EQ(Str(w.bytes()), c.text) << c.v;
  }
}

// Scaled multiplies by scale, rounds half away from zero and writes an integer field, clamped like
// Int. 1e9 × 1000 is held to 2147483647 although 16 characters could show more. 100000 × 1000
// needs 9 digits, so 8 characters give 99999999.
TEST(DatafileIoWriter, ScaledRealsRoundHalfAwayFromZero) {
  struct Case {
    double v;
    int width;
    int scale;
    const char* text;
  } cases[] = {
      {0.91, 8, 1000, "     910"},
      {2.7, 8, 1000, "    2700"},
      {1.2345, 8, 1000, "    1235"},  // 1234.5 + 0.5 cut to 1235
      {-1.5, 8, 1000, "   -1500"},    // not -1499: reads back as the same value
      {-1.499, 8, 1000, "   -1499"},
      {4.8, 4, 10, "  48"},                 // 壁倍率 × 10
      {2.25, 4, 10, "  23"},                // 22.5 + 0.5 cut to 23
      {1e9, 16, 1000, "      2147483647"},  // stays within 32 bits
      {100000.0, 8, 1000, "99999999"},      // too large for 8 characters
  };
  for (const Case& c : cases) {
    FieldWriter w;
    w.Scaled(c.v, c.width, c.scale);
    EXPECT_EQ(Str(w.bytes()), c.text) << c.v;
  }
}

// Fixed tries the given decimals first and drops one at a time until the text fits; it clamps only
// when no decimals fit. 10000.5 with 2 decimals is "10000.50", 8 characters, so one decimal goes.
// With left set, the padding goes after the text.
TEST(DatafileIoWriter, FixedDropsDecimalsUntilTheValueFits) {
  struct Case {
    double v;
    int width;
    int decimals;
    bool left;
    const char* text;
  } cases[] = {
      {2.5, 7, 3, false, "  2.500"},          {999.999, 7, 3, false, "999.999"},
      {1000.0, 7, 3, false, "1000.00"},  // "1000.000" would take 8
      {12345.678, 7, 3, false, "12345.7"},    {1234567.0, 7, 3, false, "1234567"},
      {123456789.0, 7, 3, false, "9999999"},  // clamped: nothing else fits
      {-123456789.0, 7, 3, false, "-999999"}, {-0.5, 7, 3, true, "-0.500 "},
      {10000.5, 7, 2, false, "10000.5"},      {600.0, 5, 0, false, "  600"},
  };
  for (const Case& c : cases) {
    FieldWriter w;
    w.Fixed(c.v, c.width, c.decimals, c.left);
    EXPECT_EQ(Str(w.bytes()), c.text) << c.v;
    EXPECT_EQ(w.size(), static_cast<size_t>(c.width));
  }
}

TEST(DatafileIoWriter, Text16IsLittleEndianZeroFilledAndCut) {
  FieldWriter w;
  w.Text16(u"木A", 8);
  // 木 = U+6728.
  const std::vector<uint8_t> expected = {0x28, 0x67, 'A', 0, 0, 0, 0, 0};
  EXPECT_EQ(w.bytes(), expected);

  FieldWriter cut;
  cut.Text16(u"ABCDEF", 10);  // five units fit, no room for a NUL
  const std::vector<uint8_t> five = {'A', 0, 'B', 0, 'C', 0, 'D', 0, 'E', 0};
  EXPECT_EQ(cut.bytes(), five);

  FieldWriter stop;
  stop.Text16(std::u16string_view(u"AB\0CD", 5), 8);  // nothing after the NUL
  const std::vector<uint8_t> two = {'A', 0, 'B', 0, 0, 0, 0, 0};
  EXPECT_EQ(stop.bytes(), two);
}

// Widths 5+6+7+5+4 = 27 take the whole text. Scaled divides by 1000 here, so "  2700" reads 2.7,
// and Text8 keeps the padding spaces.
TEST(DatafileIoReader, ReadsFieldsInOrder) {
  const std::string text = "   42  2700  1.500-0.25   X";
  FieldReader r({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
  EXPECT_EQ(r.Int(5), 42);
  EXPECT_DOUBLE_EQ(r.Scaled(6), 2.7);
  EXPECT_DOUBLE_EQ(r.Fixed(7), 1.5);
  EXPECT_DOUBLE_EQ(r.Fixed(5), -0.25);
  EXPECT_EQ(r.Text8(4), "   X");
  EXPECT_TRUE(r.ok());
  EXPECT_EQ(r.remaining(), 0u);
}

// Int(8) asks for 8 bytes where only 5 exist, so it fails. The failure sticks: later reads return
// 0 or empty, and ok() stays false.
TEST(DatafileIoReader, ReadingPastTheEndFailsAndYieldsZero) {
  const std::string text = "  123";
  FieldReader r({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
  EXPECT_EQ(r.Int(8), 0);
  EXPECT_FALSE(r.ok());
  // Once failed, nothing more is read.
  EXPECT_EQ(r.Int(1), 0);
  EXPECT_TRUE(r.Text16(2).empty());
  EXPECT_FALSE(r.ok());
}

// A failing reader tells what failed and where: the message names it.
TEST(DatafileIoReader, AFailureKeepsItsKindAndPlace) {
  struct Case {
    const char* text;
    FieldFault fault;
    std::size_t at;
    int fields;
  } cases[] = {
      {"   42 -1e3", FieldFault::NotNumber, 5, 2},  // an exponent in "%5.0f"
      {"   42   inf", FieldFault::NotNumber, 5, 2},
      {"   42    12345678901", FieldFault::OutOfRange, 5, 2},  // beyond 32 bits
      {"   42   1", FieldFault::Short, 9, 2},                  // cut inside the field
      {"   42  2.5", FieldFault::None, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string text = c.text;
    FieldReader r({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    r.Int(5);
    // Only the out-of-range text is longer than 16 characters; its 15 characters after the integer
    // go through Scaled. The others go through Fixed over the rest of the text, except Short,
    // which asks for 6 characters where only 4 remain.
    if (text.size() > 16) {
      r.Scaled(static_cast<int>(text.size() - 5));
    } else {
      r.Fixed(static_cast<int>(c.fault == FieldFault::Short ? 6 : text.size() - 5));
    }
    EXPECT_EQ(r.ok(), c.fault == FieldFault::None);
    EXPECT_EQ(r.fault(), c.fault);
    // The content faults are placed at the field's start, 5, and the Short case at 9, the end of
    // its 9-byte text. fieldsRead counts the failing field too, so it is 2 in every case.
    EXPECT_EQ(r.faultAt(), c.at);
    EXPECT_EQ(r.fieldsRead(), c.fields);
  }
}

// Eight bytes are four UTF-16 units: 'A', 木, NUL and 'Z'. Reading stops at the NUL, so 'Z' is
// dropped, and the read still succeeds.
TEST(DatafileIoReader, Text16StopsAtTheFirstNul) {
  const uint8_t bytes[] = {'A', 0, 0x28, 0x67, 0, 0, 'Z', 0};
  FieldReader r(bytes);
  EXPECT_EQ(r.Text16(8), u"A木");
  EXPECT_TRUE(r.ok());
}

// ParseIntField reads optional spaces, a sign and digits up to the first other character, and
// gives 0 when there are no digits. A space after the sign gives 0, "0x10" reads only the 0, a
// leading zero is still decimal, and overflow saturates at the int64 limits.
TEST(DatafileIoParse, IntegerFieldsAreLenient) {
  struct Case {
    const char* text;
    int64_t value;
  } cases[] = {
      {"   12", 12},
      {"  -12", -12},
      {"+7", 7},
      {"12abc", 12},
      {"abc", 0},
      {"", 0},
      {"  - 3", 0},
      {"0x10", 0},
      {"  010", 10},
      {"1.9", 1},
      {"99999999999999999999999", INT64_MAX},
      {"-99999999999999999999999", INT64_MIN},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseIntField(c.text), c.value) << c.text;
}

// Only a plain decimal is read. inf and nan give 0, an exponent is ignored so "1e5" reads 1, and a
// lone "." or "-" gives 0.
TEST(DatafileIoParse, RealFieldsAreDecimalOnly) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"  1.250", 1.25}, {"-0.500 ", -0.5}, {".5", 0.5},  {"12.", 12.0}, {"7", 7.0},
      {"  inf", 0.0},    {"nan", 0.0},      {"1e5", 1.0}, {"abc", 0.0},  {"1000.00", 1000.0},
      {"+2.5", 2.5},     {".", 0.0},        {"-", 0.0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(ParseFixedField(c.text), c.value) << c.text;
}

// What the writers' printf formats produce, and nothing else.
TEST(DatafileIoParse, StrictFieldsTakeOnlyPrintfNumbers) {
  struct IntCase {
    const char* text;
    std::optional<int64_t> value;
  } ints[] = {
      {"   12", 12}, {"  -12", -12}, {"+7   ", 7},       {"0", 0},
      {"12abc", {}}, {"abc", {}},    {"", {}},          {"     ", {}},
      {"  - 3", {}}, {"1 2", {}},    {"1.0", {}},       {"0x10", {}},
      {"\t12", {}},  {"-", {}},      {"99999999999999999999", {}},
  };
  for (const IntCase& c : ints) EXPECT_EQ(StrictIntField(c.text), c.value) << c.text;
  struct RealCase {
    const char* text;
    std::optional<double> value;
  } reals[] = {
      {"  1.250", 1.25}, {"-0.500 ", -0.5}, {".5", 0.5},     {"12.", 12.0},
      {"7", 7.0},        {"1e5", {}},       {"2.5E-1", {}},   {"+2.5", 2.5},
      {"1e300", {}},     {"-1e300", {}},    {"1E0", {}},      {"9999999", 9999999.0},
      {"  inf", {}},     {"nan", {}},       {".", {}},        {"-", {}},
      {"1e", {}},        {"1.2.3", {}},     {"1e999", {}},    {"2,5", {}},
      {"   ", {}},       {"1 .5", {}},
  };
  for (const RealCase& c : reals) EXPECT_EQ(StrictRealField(c.text), c.value) << c.text;
}

// The range is inclusive: 5 lies within 0 to 59 and is kept, while 60 and -1 fall outside and give
// 0.
TEST(DatafileIoParse, CodesOutsideTheirTableCountAsZero) {
  EXPECT_EQ(CodeOrZero(5, 0, 59), 5);
  EXPECT_EQ(CodeOrZero(60, 0, 59), 0);
  EXPECT_EQ(CodeOrZero(-1, 0, 59), 0);
}

}  // namespace
}  // namespace vk::io
