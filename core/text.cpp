/*
 * Measures, cuts, decodes and encodes text without parting the units of one code point. The
 * cutting functions share templates for UTF-8 and UTF-16: an overloaded test tells whether a unit
 * begins a code point, and a cut lands on such a unit or at an end of the text. The views returned
 * point into the caller's text, so they last only as long as it does.
 */
#include "core/text.h"

#include <algorithm>
#include <array>

namespace tallyfern::text {
namespace {

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// A code point starts at every unit but a UTF-8 continuation byte or the
// low half of a surrogate pair.
bool startsCodePoint(char c) { return !isContinuationByte(c); }
bool startsCodePoint(char16_t c) { return !isLowSurrogate(c); }

template <typename Char>
std::basic_string_view<Char> firstCodePointsOf(std::basic_string_view<Char> text,
                                               std::size_t count) {
  std::size_t end = 0;
  for (std::size_t started = 0; end < text.size(); ++end) {
    // The count is compared before it grows, so the loop stops where code point number count,
    // counted from 0, begins. In "aéb" with count 2, code points start at bytes 0, 1 and 3, and
    // end stops at 3.
    if (startsCodePoint(text[end]) && started++ == count) break;
  }
  return text.substr(0, end);
}

template <typename Char>
std::basic_string_view<Char> firstUnitsOf(std::basic_string_view<Char> text, std::size_t units) {
  // Past this check units is below the size, so text[units] can be read.
  if (text.size() <= units) return text;
  // The cut moves back to a start: "€" has three bytes, so with 2 units end goes from 2 down to 0
  // and nothing is kept.
  std::size_t end = units;
  while (end > 0 && !startsCodePoint(text[end])) --end;
  return text.substr(0, end);
}

template <typename Char>
std::basic_string_view<Char> lastUnitsOf(std::basic_string_view<Char> text, std::size_t units) {
  if (text.size() <= units) return text;
  // Here the cut moves forward, so the result never exceeds units: "€a" with 2 units starts at
  // byte 2, inside the euro sign, and moves on to 3, leaving "a". With 0 units start equals the
  // size and no unit is read.
  std::size_t start = text.size() - units;
  while (start < text.size() && !startsCodePoint(text[start])) ++start;
  return text.substr(start);
}

constexpr char32_t kFirstControlPicture = 0x2400;  // "␀"
constexpr char32_t kSpacePicture = 0x2420;         // "␠"
constexpr char32_t kDeletePicture = 0x2421;        // "␡"
constexpr std::uint8_t kDelete = 0x7F;

// The abbreviations of the pictures from "␀" to "␡", in order.
constexpr std::array<std::string_view, 34> kAbbreviations = {
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT",  "LF",  "VT",
    "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB",
    "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US",  "SP",  "DEL"};
// The table is indexed by the distance from the first picture, so its 34 places must end exactly
// at the delete picture.
static_assert(kFirstControlPicture + kAbbreviations.size() - 1 == kDeletePicture);
static_assert(kFirstControlPicture + 0x20 == kSpacePicture);

}  // namespace

std::string utf8Of(char32_t c) {
  std::string text;
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // The lead byte takes the top four bits and each later byte six more: 0x20AC becomes E2 82 AC.
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (c >> 18));
    text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
  return text;
}

std::optional<char32_t> firstCodePoint(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return lead;
  std::size_t length = 0;
  char32_t smallest = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    smallest = 0x10000;
  } else {
    return std::nullopt;
  }
  // Drops the length marker from the lead byte, leaving 5, 4 or 3 payload bits for lengths 2, 3
  // and 4.
  char32_t c = lead & (0xFFu >> (length + 1));
  if (text.size() < length) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (next & 0x3F);
  }
  const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
  // The lower bound rejects overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must
  // reach.
  if (c < smallest || surrogate || c > 0x10FFFF) return std::nullopt;
  return c;
}

std::size_t codePointCount(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return startsCodePoint(c); }));
}

std::string_view firstCodePoints(std::string_view utf8, std::size_t count) {
  return firstCodePointsOf(utf8, count);
}

std::u16string_view firstCodePoints(std::u16string_view utf16, std::size_t count) {
  return firstCodePointsOf(utf16, count);
}

std::string_view firstUnits(std::string_view utf8, std::size_t units) {
  return firstUnitsOf(utf8, units);
}

std::string_view lastUnits(std::string_view utf8, std::size_t units) {
  return lastUnitsOf(utf8, units);
}

std::u16string_view firstUnits(std::u16string_view utf16, std::size_t units) {
  return firstUnitsOf(utf16, units);
}

std::u16string_view lastUnits(std::u16string_view utf16, std::size_t units) {
  return lastUnitsOf(utf16, units);
}

std::string withoutLastCodePoint(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && isContinuationByte(text[end - 1])) --end;
  // The loop stops just after the lead byte, which goes too; an empty text stays empty.
  if (end > 0) --end;
  return std::string(text.substr(0, end));
}

std::optional<char32_t> controlPictureOf(std::uint8_t code) {
  if (code < 0x20) return kFirstControlPicture + code;
  if (code == kDelete) return kDeletePicture;
  return std::nullopt;
}

std::string_view controlAbbreviation(char32_t picture) {
  if (picture < kFirstControlPicture || picture > kDeletePicture) return {};
  return kAbbreviations[picture - kFirstControlPicture];
}

}  // namespace tallyfern::text
