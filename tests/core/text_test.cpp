/*
 * Checks the text helpers on UTF-8 and UTF-16: encoding and decoding single code points, cutting a
 * text to a number of units or code points, and naming the ASCII controls. The cuts share one
 * rule: a code point that does not fit whole is left out, so a result may be shorter than the
 * bound.
 */
#include "core/text.h"

#include <gtest/gtest.h>

#include <string>

namespace tallyfern {
namespace {

TEST(Text, EncodesAndDecodesEveryLengthOfUtf8) {
  for (const char32_t c : {U'A', U'\u00E9', U'\u20AC', U'\U0001F600', U'\0', U'\U0010FFFF'}) {
    const std::string encoded = text::utf8Of(c);
    EXPECT_EQ(text::firstCodePoint(encoded + "x"), c);
    EXPECT_EQ(text::codePointCount(encoded), 1u);
  }
  // In order: nothing at all, a continuation byte alone, a lead byte without its continuation, an
  // overlong zero, a surrogate, and a value just above U+10FFFF.
  for (const char* malformed : {"", "\x80", "\xC3", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80"})
    EXPECT_EQ(text::firstCodePoint(malformed), std::nullopt) << malformed;
}

// Cuts at a unit bound keep whole code points: "é" is two bytes, "😀" four
// bytes and two UTF-16 units.
TEST(Text, CutsNeverSplitACodePoint) {
  const std::string utf8 = "a\u00E9\U0001F600b";  // bytes: 1, 2, 4, 1
  EXPECT_EQ(text::firstUnits(utf8, 2), "a");
  EXPECT_EQ(text::firstUnits(utf8, 3), "a\u00E9");
  // The first two characters take 3 bytes and the next needs 4 more, so a bound of 6 still gives 3
  // bytes.
  EXPECT_EQ(text::firstUnits(utf8, 6), "a\u00E9");
  EXPECT_EQ(text::firstUnits(utf8, 99), utf8);
  EXPECT_EQ(text::lastUnits(utf8, 4), "b");
  EXPECT_EQ(text::lastUnits(utf8, 5), "\U0001F600b");
  EXPECT_EQ(text::lastUnits(utf8, 6), "\U0001F600b");

  const std::u16string utf16 = u"a\U0001F600b";  // units: 1, 2, 1
  EXPECT_EQ(text::firstUnits(utf16, 2), u"a");
  EXPECT_EQ(text::firstUnits(utf16, 3), u"a\U0001F600");
  EXPECT_EQ(text::lastUnits(utf16, 2), u"b");
  EXPECT_EQ(text::lastUnits(utf16, 3), u"\U0001F600b");
  EXPECT_EQ(text::firstCodePoints(utf16, 2), u"a\U0001F600");
  EXPECT_EQ(text::firstCodePoints(utf8, 2), "a\u00E9");
  EXPECT_EQ(text::withoutLastCodePoint(utf8), "a\u00E9\U0001F600");
  EXPECT_EQ(text::withoutLastCodePoint("\U0001F600"), "");
}

TEST(Text, ControlPicturesStandForTheAsciiControls) {
  EXPECT_EQ(text::controlPictureOf(0), U'\u2400');
  EXPECT_EQ(text::controlPictureOf(31), U'\u241F');
  // DEL breaks the pattern of U+2400 plus the code: its picture is U+2421, since U+2420 belongs to
  // the space.
  EXPECT_EQ(text::controlPictureOf(127), U'\u2421');
  EXPECT_EQ(text::controlPictureOf(32), std::nullopt);
  EXPECT_EQ(text::controlPictureOf(128), std::nullopt);
  EXPECT_EQ(text::controlAbbreviation(U'\u240A'), "LF");
  EXPECT_EQ(text::controlAbbreviation(U'\u2420'), "SP");
  EXPECT_EQ(text::controlAbbreviation(U'\u2421'), "DEL");
  EXPECT_EQ(text::controlAbbreviation(U'\u2422'), "");
  EXPECT_EQ(text::controlAbbreviation(U'A'), "");
}

}  // namespace
}  // namespace tallyfern
