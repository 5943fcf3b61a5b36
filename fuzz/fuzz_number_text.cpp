// Writing any double as a number text and reading it back gives the double
// rounded to 15 significant digits, and the text has the documented form.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/number_text.h"
#include "require.h"

namespace {

using tallyfern::fuzzing::require;

// The value as printf rounds it to 15 significant digits, read back. The
// texts of values whose rounding overflows are truncated to the largest one.
double roundedTo15Digits(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.14e", value);
  const double rounded = std::strtod(text, nullptr);
  return std::isinf(rounded) ? std::copysign(1.79769313486231e308, value) : rounded;
}

// A sign, digits with at most one point and no trailing zero after it, then
// an optional exponent: at most 15 significant digits in all.
void requireNumberForm(const std::string& text, double read) {
  std::size_t i = text[0] == '-' ? 1 : 0;
  require((read < 0) == (i == 1), "a minus sign exactly for negative values", "numberText");
  const std::size_t exponent = text.find('E');
  const std::string mantissa = text.substr(i, exponent - i);
  const std::size_t point = mantissa.find('.');
  require(mantissa.find_first_not_of("0123456789.") == std::string::npos, "only digits and a point",
          "numberText");
  require(point == std::string::npos || (mantissa.back() != '0' && mantissa.back() != '.' &&
                                         mantissa.find('.', point + 1) == std::string::npos),
          "no trailing zeros after one point", "numberText");
  const std::size_t firstSignificant = mantissa.find_first_of("123456789");
  std::size_t significant = 0;
  for (std::size_t k = firstSignificant; k < mantissa.size(); ++k)
    significant += mantissa[k] != '.';
  require(significant <= 15, "at most 15 significant digits", "numberText");
  const double magnitude = std::fabs(read);
  require((exponent != std::string::npos) == (magnitude >= 1e15 || magnitude < 1e-4),
          "exponent form exactly outside 1E-4 to 1E+15", "numberText");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  double value = 0;
  std::memcpy(&value, data, std::min(size, sizeof value));
  const std::string text = tallyfern::numberText(value);

  if (std::isnan(value)) {
    require(text == "NaN", "NaN is written NaN", "numberText");
  } else if (std::isinf(value)) {
    require(text == (value < 0 ? "-Infinity" : "Infinity"), "infinities by name", "numberText");
  } else if (value == 0) {
    require(text == "0", "both zeros are written 0", "numberText");
  } else {
    const double read = tallyfern::leadingNumber(text);
    require(read == roundedTo15Digits(value), "reads back rounded to 15 digits", "numberText");
    require(tallyfern::numberText(read) == text, "the rounded value writes the same text",
            "numberText");
    requireNumberForm(text, read);
  }
  return 0;
}
