#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace tallyfern {

// A sum of values taken as their number texts read (15 significant digits
// each), kept exactly in decimal over the whole double range, so that
// 100 - 99.99 is 0.01 and 0.1 + 0.2 - 0.3 is 0. Only its results are
// rounded: nothing is lost in between, however many values it adds, up to
// hundreds of millions of them.
class ExactSum {
 public:
  // A value beyond the double range (infinity or NaN) makes the sum fail.
  void add(double value);
  void subtract(double value);

  // The sum rounded to 15 significant digits, halves to the even neighbour,
  // as the double that decimal reads as; nothing when that decimal lies
  // beyond the double range. A sum too small for a double is 0.
  std::optional<double> rounded() const;

  // The exact sum divided by count (at least 1), as the nearest double;
  // nothing when the rounded sum would be nothing.
  std::optional<double> dividedBy(int count) const;

 private:
  // Base 10^9 limbs; limb k holds the digits of 10^(9k + kLowestExponent).
  // kLowestExponent is the power of ten of the last digit that the number
  // text of the smallest subnormal shows (4.94065645841247E-324); the limbs
  // reach past the largest double (1.8E+308) far enough for carries.
  static constexpr int kLowestExponent = -338;
  static constexpr int kLimbCount = 75;

  struct Digits;
  Digits digits() const;
  static std::optional<double> roundedOf(Digits sum);
  void accumulate(bool negative, std::uint64_t significand, int exponent);

  std::array<std::int64_t, kLimbCount> limbs_{};
  int lowestLimb_ = kLimbCount;  // the touched limbs, for a short normalisation
  int highestLimb_ = -1;
  bool failed_ = false;
};

}  // namespace tallyfern
