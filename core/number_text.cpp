/*
 * Writes doubles as text of at most 15 significant digits and reads back the number at the front
 * of a text. Reading takes two steps: scanLeadingNumber finds where the number ends and about how
 * large it is, then from_chars converts just that stretch. A text without a number reads as 0 and
 * one too large as an infinity, so a caller that needs a finite number has to test for it.
 * shownDecimal gives the digits of numberText as an integer and a power of ten.
 */
#include "core/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace tallyfern {
namespace {

constexpr int kSignificantDigits = 15;

// The smallest magnitude whose 15-digit rounding no longer fits in a double.
constexpr double kLargestReadableRounding = 1.797693134862315e308;
// What the number text shows from there up: the largest double, truncated rather than rounded up.
constexpr double kLargestShown = 1.79769313486231e308;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Where a leading decimal number starts and ends in a text, and roughly how
// large it is, for telling overflow from underflow.
struct NumberSpan {
  std::size_t begin = 0;
  std::size_t end = 0;  // end == begin: no number
  bool negative = false;
  long long decimalExponent = 0;  // position of the first significant digit
  bool hasSignificantDigit = false;
};

NumberSpan scanLeadingNumber(std::string_view text) {
  NumberSpan span;
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  span.begin = span.end = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    span.negative = text[i] == '-';
    ++i;
  }
  long long integerDigits = 0;  // significant digits before the point
  long long leadingFractionZeros = 0;
  bool digitSeen = false;
  bool pointSeen = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.' && !pointSeen) {
      pointSeen = true;
    } else if (isDigit(c)) {
      digitSeen = true;
      if (c != '0') span.hasSignificantDigit = true;
      if (!pointSeen && span.hasSignificantDigit) ++integerDigits;
      if (pointSeen && !span.hasSignificantDigit) ++leadingFractionZeros;
    } else {
      break;
    }
  }
  // A lone sign or point leaves end equal to begin, which counts as no number.
  if (!digitSeen) return span;
  span.end = i;
  // The power of ten of the first non-zero digit: 1234 gives 3 and 0.005 gives -3.
  span.decimalExponent = integerDigits > 0 ? integerDigits - 1 : -leadingFractionZeros - 1;

  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    std::size_t j = i + 1;
    bool negativeExponent = false;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
      negativeExponent = text[j] == '-';
      ++j;
    }
    // An E counts only with a digit after it, so 1E+, as left by backspacing over 1E+30, reads as
    // 1.
    if (j < text.size() && isDigit(text[j])) {
      long long exponent = 0;
      for (; j < text.size() && isDigit(text[j]); ++j) {
        // The cap keeps a long run of exponent digits from overflowing, and is still far outside
        // the double range.
        exponent = std::min(exponent * 10 + (text[j] - '0'), 1'000'000'000LL);
      }
      span.decimalExponent += negativeExponent ? -exponent : exponent;
      span.end = j;
    }
  }
  return span;
}

}  // namespace

std::string numberText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (value == 0) return "0";
  if (std::fabs(value) >= kLargestReadableRounding) value = std::copysign(kLargestShown, value);
  std::array<char, 32> buffer{};
  // General format drops trailing zeros, so 0.1 + 0.2 gives 0.3, and turns to an exponent from
  // 1E+15 up and below 0.0001.
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::general, kSignificantDigits);
  std::string text(buffer.data(), result.ptr);
  std::replace(text.begin(), text.end(), 'e', 'E');
  return text;
}

ShownDecimal shownDecimal(double finiteValue) {
  ShownDecimal shown;
  if (finiteValue == 0 || !std::isfinite(finiteValue)) return shown;
  shown.negative = finiteValue < 0;
  double magnitude = std::fabs(finiteValue);
  if (magnitude >= kLargestReadableRounding) magnitude = kLargestShown;

  // "d.dddddddddddddde+ddd": the 15 significant digits the number text rounds to.
  std::array<char, 32> buffer{};
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                     std::chars_format::scientific, kSignificantDigits - 1);
  const char* c = buffer.data();
  int digits = 0;
  for (; *c != 'e'; ++c) {
    if (isDigit(*c)) {
      shown.significand = shown.significand * 10 + static_cast<std::uint64_t>(*c - '0');
      ++digits;
    }
  }
  int exponent = 0;
  // from_chars takes a minus sign but no plus, so only the plus is skipped.
  std::from_chars(c + (c[1] == '+' ? 2 : 1), written.ptr, exponent);
  shown.exponent = exponent - (digits - 1);
  // 1500 arrives as 150000000000000 with exponent 3 - 14 = -11, and the loop strips it to 15 with
  // exponent 2. The loop ends because zero has already returned above.
  while (shown.significand % 10 == 0) {
    shown.significand /= 10;
    ++shown.exponent;
  }
  return shown;
}

std::string numberText(const Value& value) { return value ? numberText(*value) : std::string(); }

double leadingNumber(std::string_view text) {
  const NumberSpan span = scanLeadingNumber(text);
  if (span.end == span.begin) return 0.0;

  std::string_view number = text.substr(span.begin, span.end - span.begin);
  if (number.front() == '+') number.remove_prefix(1);  // from_chars takes no plus sign

  double value = 0.0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // from_chars reports both directions with the same code: 1E+400 has decimalExponent 400 and
    // becomes infinity, while 1E-400 has -400 and becomes 0.
    const bool overflow = span.hasSignificantDigit && span.decimalExponent > 0;
    const double magnitude = overflow ? std::numeric_limits<double>::infinity() : 0.0;
    return span.negative ? -magnitude : magnitude;
  }
  if (result.ec != std::errc()) return 0.0;
  return value;
}

}  // namespace tallyfern
