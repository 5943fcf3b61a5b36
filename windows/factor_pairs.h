#pragma once

#include <optional>
#include <vector>

namespace tallyfern {

// The largest n the pair search answers: 2^53. Above it, whole numbers in
// double precision are more than 1 apart, so a counter i = 1, 2, 3 ... would
// reach 2^53, where i + 1 rounds back to i, and never end.
inline constexpr double kLargestFactoredNumber = 9007199254740992.0;

// The factor-pair search: for i = 1, 2, 3 ... while i <= n, with q = n / i
// in double precision, every pair where q is whole and s equals |i + q| or
// |i - q|, as the values i then q, in the order of i. So a pair of two
// different factors comes in both orders, an equal pair once, and a
// negative s never matches.
//
// The result is exactly that loop's, found from the divisors of n rather
// than by visiting every i: see factor_pairs.cpp for why the two agree.
// Nothing (nullopt) when n is above kLargestFactoredNumber or not finite.
std::optional<std::vector<double>> factorPairs(double n, double s);

}  // namespace tallyfern
