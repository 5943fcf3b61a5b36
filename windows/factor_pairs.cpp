#include "windows/factor_pairs.h"

#include <cmath>
#include <cstdint>

#include "core/double_rounding.h"
#include "core/number_theory/prime_factors.h"

namespace tallyfern {

// Which candidates i the loop keeps: those for which the rounded quotient
// q = fl(n / i) is whole. For every n up to 2^53 (and i from 1 to n) these
// are exactly the i that divide a whole n, and there are none at all for an
// n with a fractional part:
//
// Write n = m / 2^k with m and k whole, m odd or k = 0; since n has 53
// significant bits and n <= 2^53, m <= 2^53. If i divides a whole n, n / i
// is a whole number below 2^53, held exactly, so q is whole. Otherwise n / i
// = m / (2^k i) is no whole number (for k >= 1 the odd m cannot be a
// multiple of the even 2^k i), and it lies at least 1 / (2^k i) from the
// nearest whole one, as its numerator m differs from every multiple of its
// denominator by at least 1. When n / i is held exactly, q = n / i is not
// whole. When it is not, rounding moves it by less than 2^-53 (n / i) =
// m / (2^53 2^k i) <= 1 / (2^k i): too little to reach a whole number.
//
// So a fractional n, such as 12.5 (12.5, 6.25, 4.1666..., 3.125, 2.5 ...),
// gives nothing, and a whole n gives its divisors in ascending order, each
// with its cofactor as q. The sums i + q are rounded to double precision as
// the loop's are, on every architecture: for n = 2^53 and i = 1 the sum
// 2^53 + 1 rounds to 2^53.
//
// At n = 2^53 itself the loop's counter reaches 2^53 and stays there; the
// search tests that last candidate once.
std::optional<std::vector<double>> factorPairs(double n, double s) {
  if (!(n <= kLargestFactoredNumber)) return std::nullopt;  // also infinity and NaN
  std::vector<double> entries;
  if (n < 1 || n != std::floor(n)) return entries;
  for (const std::uint64_t divisor : wholeDivisors(static_cast<std::uint64_t>(n))) {
    const auto i = static_cast<double>(divisor);
    const double q = n / i;
    if (s == std::fabs(roundedToDouble(i + q)) || s == std::fabs(roundedToDouble(i - q))) {
      entries.push_back(i);
      entries.push_back(q);
    }
  }
  return entries;
}

}  // namespace tallyfern
