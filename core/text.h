#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Text as the program holds it: UTF-8 in the logic, UTF-16 in Qt's strings.
//
// A *character* is what a reader takes for one: a grapheme cluster, such as
// a letter with its accents, an emoji or a flag. The limits of the text boxes
// count characters; finding their boundaries takes Unicode's segmentation
// tables, which only the toolkit carries, so ui/character_limit counts them.
// Everything here works on *code points*, the pieces a character is made of,
// and on code units, and never splits a code point.
namespace tallyfern::text {

// The UTF-8 encoding of a code point.
std::string utf8Of(char32_t codePoint);

// The first code point of a UTF-8 text; none when the text is empty or does
// not begin with a well-formed sequence.
std::optional<char32_t> firstCodePoint(std::string_view utf8);

std::size_t codePointCount(std::string_view utf8);

// The start of the text that holds its first `count` code points.
std::string_view firstCodePoints(std::string_view utf8, std::size_t count);
std::u16string_view firstCodePoints(std::u16string_view utf16, std::size_t count);

// The longest start or end of a text that has at most `units` code units
// and does not split a code point.
std::string_view firstUnits(std::string_view utf8, std::size_t units);
std::string_view lastUnits(std::string_view utf8, std::size_t units);
std::u16string_view firstUnits(std::u16string_view utf16, std::size_t units);
std::u16string_view lastUnits(std::u16string_view utf16, std::size_t units);

// The text without its last code point.
std::string withoutLastCodePoint(std::string_view utf8);

// The Unicode control picture that stands for an ASCII control character
// ("␀" to "␟" for codes 0 to 31, "␡" for 127); none for other codes.
std::optional<char32_t> controlPictureOf(std::uint8_t code);

// The abbreviation a control picture stands for ("LF" for "␊", "SP" for
// "␠"); empty for any other code point.
std::string_view controlAbbreviation(char32_t picture);

}  // namespace tallyfern::text
