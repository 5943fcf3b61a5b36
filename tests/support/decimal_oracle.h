#pragma once

// Exact decimal arithmetic the slow, obvious way: digit strings aligned to
// one power of ten and added or subtracted digit by digit, as on paper. The
// reference for the calculator's sums, which keep base 10^9 limbs instead.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tallyfern::testing {

// sign * digits * 10^exponent; digits without leading zeros, "" for zero.
struct PaperDecimal {
  bool negative = false;
  std::string digits;
  long exponent = 0;
};

// Reads a number text ("-12.5", "1.5E-07", "1.79769313486231E+308").
inline PaperDecimal paperDecimal(const std::string& numberText) {
  PaperDecimal d;
  std::size_t i = 0;
  if (i < numberText.size() && numberText[i] == '-') {
    d.negative = true;
    ++i;
  }
  long fractionDigits = 0;
  bool point = false;
  for (; i < numberText.size() && numberText[i] != 'E'; ++i) {
    if (numberText[i] == '.') {
      point = true;
    } else {
      d.digits += numberText[i];
      if (point) ++fractionDigits;
    }
  }
  if (i < numberText.size()) d.exponent = std::strtol(numberText.c_str() + i + 1, nullptr, 10);
  d.exponent -= fractionDigits;
  d.digits.erase(0, std::min(d.digits.find_first_not_of('0'), d.digits.size()));
  if (d.digits.empty()) d.negative = false;
  return d;
}

namespace paper {

inline std::string padded(const PaperDecimal& d, long exponent, std::size_t width) {
  std::string s = d.digits + std::string(static_cast<std::size_t>(d.exponent - exponent), '0');
  return std::string(width - s.size(), '0') + s;
}

// Both of one width: the digit-wise sum, or difference with a >= b.
inline std::string column(const std::string& a, const std::string& b, bool subtract) {
  std::string out(a.size() + 1, '0');
  int carry = 0;
  for (std::size_t i = a.size(); i-- > 0;) {
    int digit = (a[i] - '0') + (subtract ? -(b[i] - '0') : (b[i] - '0')) + carry;
    carry = digit < 0 ? -1 : digit / 10;
    digit = digit < 0 ? digit + 10 : digit % 10;
    out[i + 1] = static_cast<char>('0' + digit);
  }
  out[0] = static_cast<char>('0' + carry);
  return out;
}

}  // namespace paper

inline PaperDecimal paperSum(const PaperDecimal& a, const PaperDecimal& b) {
  if (a.digits.empty()) return b;
  if (b.digits.empty()) return a;
  const long exponent = std::min(a.exponent, b.exponent);
  const std::size_t width =
      std::max(a.digits.size() + static_cast<std::size_t>(a.exponent - exponent),
               b.digits.size() + static_cast<std::size_t>(b.exponent - exponent));
  std::string x = paper::padded(a, exponent, width);
  std::string y = paper::padded(b, exponent, width);
  PaperDecimal sum{a.negative, "", exponent};
  if (a.negative == b.negative) {
    sum.digits = paper::column(x, y, false);
  } else {
    if (x < y) {
      std::swap(x, y);
      sum.negative = b.negative;
    }
    sum.digits = paper::column(x, y, true);
  }
  sum.digits.erase(0, std::min(sum.digits.find_first_not_of('0'), sum.digits.size()));
  if (sum.digits.empty()) sum.negative = false;
  return sum;
}

inline PaperDecimal paperNegated(PaperDecimal d) {
  if (!d.digits.empty()) d.negative = !d.negative;
  return d;
}

// Rounded to 15 significant digits, halves to even, and read as a double by
// the C library; nothing beyond the double range.
inline std::optional<double> paperRounded(PaperDecimal d) {
  if (d.digits.empty()) return 0.0;
  if (d.digits.size() > 15) {
    const std::string rest = d.digits.substr(15);
    d.exponent += static_cast<long>(rest.size());
    d.digits.resize(15);
    const bool half = rest[0] == '5' && rest.find_first_not_of('0', 1) == std::string::npos;
    const bool up =
        rest[0] > '5' || (rest[0] == '5' && !half) || (half && (d.digits.back() - '0') % 2 == 1);
    if (up) {
      PaperDecimal one{d.negative, "1", d.exponent};
      d = paperSum(d, one);
    }
  }
  const std::string text = (d.negative ? "-" : "") + d.digits + "e" + std::to_string(d.exponent);
  const double value = std::strtod(text.c_str(), nullptr);
  if (value > 1.7976931348623157e308 || value < -1.7976931348623157e308) return std::nullopt;
  return value;
}

// A double's exact value: every double has a finite decimal expansion, of at
// most 767 significant digits, which the C library prints whole.
inline PaperDecimal paperOfDouble(double value) {
  char text[800];
  std::snprintf(text, sizeof text, "%.766e", value);
  std::string s(text);
  s.erase(s.find('.'), 1);
  const std::size_t e = s.find('e');
  const long exponent = std::strtol(s.c_str() + e + 1, nullptr, 10) - 766;
  s.resize(e);
  PaperDecimal d = paperDecimal(s);
  d.exponent += exponent;
  return d;
}

inline PaperDecimal paperTimes(const PaperDecimal& d, int count) {
  PaperDecimal product;
  for (int i = 0; i < count; ++i) product = paperSum(product, d);
  return product;
}

inline bool paperMagnitudeBelow(const PaperDecimal& a, const PaperDecimal& b) {
  const PaperDecimal difference =
      paperSum(PaperDecimal{false, a.digits, a.exponent}, PaperDecimal{true, b.digits, b.exponent});
  return difference.negative;
}

// Whether q is the double nearest to sum / count (ties to the even one),
// told by comparing |q * count - sum| with that of q's two neighbours.
inline bool paperIsNearestQuotient(double q, const PaperDecimal& sum, int count) {
  const auto distance = [&](double candidate) {
    return paperSum(paperTimes(paperOfDouble(candidate), count), paperNegated(sum));
  };
  const PaperDecimal own = distance(q);
  for (const double neighbour : {std::nextafter(q, -INFINITY), std::nextafter(q, INFINITY)}) {
    if (!std::isfinite(neighbour)) continue;
    const PaperDecimal other = distance(neighbour);
    if (paperMagnitudeBelow(other, own)) return false;
    const bool tie = !paperMagnitudeBelow(own, other);
    if (tie && (std::bit_cast<std::uint64_t>(q) & 1) != 0) return false;  // the even one wins
  }
  return true;
}

}  // namespace tallyfern::testing
