#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/value.h"

namespace tallyfern {

// The number text of a value: its decimal text with at most 15 significant
// digits, no trailing zeros, "." as the decimal point and a leading "-" when
// negative. Zero, negative zero too, is "0"; the empty value is "".
//
// Magnitudes from 1E+15 up, and below 0.0001, are written in exponent form
// ("1E+15", "1.5E-07"), as the general format of C's printf does: beyond
// those bounds a plain decimal would show digits that are not significant.
//
// Values above 1.79769313486231E+308 in magnitude are truncated to that text
// rather than rounded up, so that every number text reads back as a finite
// value. Infinity and NaN, which no computation keeps, are "Infinity",
// "-Infinity" and "NaN".
std::string numberText(double value);
std::string numberText(const Value& value);

// The decimal a finite value's number text shows, as a whole significand of
// at most 15 digits and the power of ten of its last digit:
// value = (negative ? -1 : 1) * significand * 10^exponent. Zero has
// significand 0; 0.1 is 1 * 10^-1 and 1.5E-07 is 15 * 10^-8.
struct ShownDecimal {
  bool negative = false;
  std::uint64_t significand = 0;
  int exponent = 0;
};
ShownDecimal shownDecimal(double finiteValue);

// The leading-number value of a text: the value of its longest leading part
// that reads as a decimal number (blanks and tabs, an optional sign, digits
// with at most one "." before or among them, then optionally E or e with an
// optional sign and digits), or 0 when there is none. A number too large for
// a double reads as plus or minus infinity, one too small as zero.
double leadingNumber(std::string_view text);

}  // namespace tallyfern
