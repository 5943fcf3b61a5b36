// Reading the leading number of any text: it never crashes, and agrees with
// the C library's strtod on the part of the text that its grammar takes.
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/number_text.h"
#include "require.h"

namespace {

using tallyfern::fuzzing::require;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The leading number as the grammar describes it, found independently: blanks
// and tabs, a sign, digits with at most one point, then an exponent that has
// digits. Empty when there is no digit before the exponent.
std::string grammarSpan(std::string_view text) {
  std::size_t i = text.find_first_not_of(" \t");
  if (i == std::string_view::npos) return {};
  const std::size_t begin = i;
  if (text[i] == '+' || text[i] == '-') ++i;
  const std::size_t mantissa = i;
  while (i < text.size() && isDigit(text[i])) ++i;
  if (i < text.size() && text[i] == '.') ++i;
  while (i < text.size() && isDigit(text[i])) ++i;
  if (text.substr(mantissa, i - mantissa).find_first_of("0123456789") == std::string_view::npos) {
    return {};
  }
  std::size_t end = i;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && isDigit(text[j])) {
      while (j < text.size() && isDigit(text[j])) ++j;
      end = j;
    }
  }
  return std::string(text.substr(begin, end - begin));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const double read = tallyfern::leadingNumber(text);
  require(!std::isnan(read), "a leading number is never NaN", "leadingNumber");

  const std::string span = grammarSpan(text);
  if (span.empty()) {
    require(read == 0 && !std::signbit(read), "no number reads as 0", "leadingNumber");
    return 0;
  }
  errno = 0;
  char* end = nullptr;
  const double expected = std::strtod(span.c_str(), &end);
  require(end == span.c_str() + span.size(), "strtod takes the whole span", "grammarSpan");
  const bool outOfRange = errno == ERANGE;
  if (outOfRange && std::isinf(expected)) {
    require(read == expected, "a number too large reads as infinity", "leadingNumber");
  } else if (outOfRange) {
    require(read == expected || read == 0, "a number too small reads as 0", "leadingNumber");
    require(std::signbit(read) == std::signbit(expected), "the sign stays", "leadingNumber");
  } else {
    require(read == expected && std::signbit(read) == std::signbit(expected),
            "the number reads as strtod reads it", "leadingNumber");
  }
  return 0;
}
