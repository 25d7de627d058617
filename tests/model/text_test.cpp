// Fixed-array texts and the UTF-8 and CP932 conversions.
#include <gtest/gtest.h>

#include <string>

#include "model/text.h"

namespace vk {
namespace {

TEST(CopyText, StopsAtCapacityMinusOneAndTerminates) {
  char16_t dst[5];
  std::fill(std::begin(dst), std::end(dst), u'#');
  CopyText(dst, u"abcdefgh");
  EXPECT_EQ(std::u16string_view(dst, 4), u"abcd");
  EXPECT_EQ(dst[4], u'\0');
  EXPECT_EQ(TextOf(dst), u"abcd");

  // Exactly capacity - 1 units fit whole.
  CopyText(dst, u"wxyz");
  EXPECT_EQ(TextOf(dst), u"wxyz");
  EXPECT_EQ(dst[4], u'\0');
}

TEST(CopyText, ClearsTheRestOfTheField) {
  char16_t dst[8];
  CopyText(dst, u"1234567");
  CopyText(dst, u"ab");
  EXPECT_EQ(TextOf(dst), u"ab");
  for (int i = 2; i < 8; ++i) EXPECT_EQ(dst[i], u'\0') << i;
}

TEST(CopyText, StopsAtAnEmbeddedNul) {
  char16_t dst[8];
  const char16_t src[] = {u'a', u'b', u'\0', u'c', u'd'};
  CopyText(dst, std::u16string_view(src, 5));
  EXPECT_EQ(TextOf(dst), u"ab");
  EXPECT_EQ(dst[3], u'\0');
}

TEST(CopyText, TinyCapacities) {
  char16_t one[1] = {u'x'};
  CopyText(one, u"abc");
  EXPECT_EQ(one[0], u'\0');
  // A capacity of 0 writes nothing at all.
  char16_t guard[2] = {u'g', u'h'};
  CopyText(guard, 0, u"abc");
  EXPECT_EQ(guard[0], u'g');
  EXPECT_EQ(guard[1], u'h');
  // A smaller capacity than the array: only that many units are touched.
  CopyText(guard, 1, u"abc");
  EXPECT_EQ(guard[0], u'\0');
  EXPECT_EQ(guard[1], u'h');
}

TEST(TextOf, AFullFieldWithoutTerminatorEndsAtItsCapacity) {
  const char16_t full[4] = {u'a', u'b', u'c', u'd'};
  EXPECT_EQ(TextOf(full), u"abcd");
  EXPECT_EQ(TextOf(full, 2), u"ab");
}

TEST(Utf8, RoundTripsJapaneseAndAstralText) {
  const std::u16string texts[] = {u"接合部Ⅱ", u"4～5cm", u"ﾗｽﾎﾞｰﾄﾞ＋漆喰", u"火打負担面積2.5㎡",
                                  u"接合部Ⅱ⁺  ≧7.5kN", u"\U0001F3E0 house", u""};
  for (const auto& t : texts) EXPECT_EQ(U16FromUtf8(Utf8FromU16(t)), t);
  EXPECT_EQ(Utf8FromU16(u"～"), "\xEF\xBD\x9E");
  EXPECT_EQ(Utf8FromU16(u"\U0001F3E0"), "\xF0\x9F\x8F\xA0");
}

TEST(Utf8, MalformedInputNeverYieldsBrokenUtf16) {
  struct Case {
    const char* what;
    std::string in;
    std::u16string out;
  };
  const Case cases[] = {
      {"stray continuation", "a\x80" "b", u"a\uFFFDb"},
      {"truncated at the end", "a\xE3\x81", u"a\uFFFD\uFFFD"},
      {"overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
      {"overlong three bytes", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
      {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"five-byte lead", "\xF8\x88\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"largest code point", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
  };
  for (const auto& c : cases) EXPECT_EQ(U16FromUtf8(c.in), c.out) << c.what;
  // A lone surrogate unit becomes U+FFFD in UTF-8.
  const char16_t lone[] = {u'a', char16_t(0xD800), u'b'};
  EXPECT_EQ(Utf8FromU16(std::u16string_view(lone, 3)), "a\xEF\xBF\xBD" "b");
}

TEST(Cp932, KnownByteSequences) {
  struct Case {
    std::u16string text;
    std::string bytes;
  };
  const Case cases[] = {
      {u"接合部Ⅱ", "\x90\xDA\x8D\x87\x95\x94\x87\x55"},
      {u"～", "\x81\x60"},  // FULLWIDTH TILDE, as Windows maps it
      {u"Ⅰ", "\x87\x54"},
      {u"㎡", "\x87\x75"},
      {u"ﾋﾞｽ", "\xCB\xDE\xBD"},
      {u"9mmφ", "9mm\x83\xD3"},
      {u"\u3000", "\x81\x40"},
      {u"ABC 123", "ABC 123"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cp932FromU16(c.text), c.bytes) << Utf8FromU16(c.text);
    EXPECT_EQ(U16FromCp932(c.bytes), c.text) << Utf8FromU16(c.text);
  }
}

TEST(Cp932, RoundTripsTheTableTexts) {
  const std::u16string texts[] = {
      u"接合部Ⅲ,Ⅳ <3kN　", u"接合部Ⅰ   告示　", u"Ｎ値0.65の金物　", u"ユーザー定義10　",
      u"9cm～",             u"ｼｰｼﾞﾝｸﾞﾎﾞｰﾄﾞ外100中200SN40", u"その他５",
      u"杉12*180根太落込半欠@340"};
  for (const auto& t : texts) EXPECT_EQ(U16FromCp932(Cp932FromU16(t)), t) << Utf8FromU16(t);
}

TEST(Cp932, WaveDashFoldsIntoTheFullwidthTilde) {
  // U+301C has no code of its own: it shares 0x8160, which reads back as
  // the fullwidth tilde.
  EXPECT_EQ(Cp932FromU16(u"〜"), "\x81\x60");
  EXPECT_EQ(U16FromCp932("\x81\x60"), u"～");
}

TEST(Cp932, UnconvertibleTextBecomesQuestionMarks) {
  // One mark per character: the superscript plus and an astral character
  // (a surrogate pair) have no CP932 code.
  EXPECT_EQ(Cp932FromU16(u"Ⅱ\u207A"), "\x87\x55?");
  EXPECT_EQ(Cp932FromU16(u"a\U0001F3E0b"), "a?b");
  const char16_t lone[] = {u'a', char16_t(0xDC00), u'b'};
  EXPECT_EQ(Cp932FromU16(std::u16string_view(lone, 3)), "a?b");
  // A byte that starts no character, and a lead byte with a bad trail.
  EXPECT_EQ(U16FromCp932("a\xFF" "b"), u"a?b");
  EXPECT_EQ(U16FromCp932("\x81\x20" "c"), u"? c");
  // A lead byte cut off at the end is dropped.
  EXPECT_EQ(U16FromCp932("ab\x82"), u"ab");
  EXPECT_EQ(U16FromCp932(""), u"");
}

TEST(Cp932, LongTextsConvertWhole) {
  // More than one conversion buffer's worth.
  std::u16string t;
  for (int i = 0; i < 500; ++i) t += u"接合部Ⅱ";
  const std::string bytes = Cp932FromU16(t);
  EXPECT_EQ(bytes.size(), 500u * 8u);
  EXPECT_EQ(U16FromCp932(bytes), t);
}

}  // namespace
}  // namespace vk
