#pragma once

#include <cstdint>
#include <optional>

namespace tallyfern::codepage1252 {

// The Western single-byte character set: codes 0 to 127 are ASCII, 160 to
// 255 the Latin-1 characters of the same number, and 128 to 159 mostly
// typographic characters ("€" is 128). One table serves both directions.
//
// The page leaves five codes unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D); they
// stand for the C1 control characters of the same number, as the usual
// conversions of this page do, so that every code has a character and every
// character of the page reads back as its code.
char32_t characterOf(std::uint8_t code);

// The code of a Unicode character, or none when the page lacks it.
std::optional<std::uint8_t> codeOf(char32_t character);

bool isUnassigned(std::uint8_t code);

}  // namespace tallyfern::codepage1252
