/*
 * Checks primeFactors against a table of known factorisations, and wholeDivisors against a plain
 * trial division that lists divisors in ascending order. The trial version is slow but simple
 * enough to serve as the reference for random, small and chosen large numbers.
 */
#include "core/number_theory/prime_factors.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace tallyfern {
namespace {

using Factors = std::vector<std::uint64_t>;

TEST(PrimeFactors, OfNumbersThatPassThroughEachStage) {
  // Factors are expected in ascending order and repeated by multiplicity, with an empty list for 0
  // and 1. Factors(53, 2) means 53 copies of 2, for 2^53; braces would make it the two elements 53
  // and 2.
  const std::vector<std::pair<std::uint64_t, Factors>> cases = {
      {0, {}},
      {1, {}},
      {2, {2}},
      {997 * 997, {997, 997}},  // divided out by trial
      {1009, {1009}},           // left over by trial, prime
      {1009 * 1013, {1009, 1013}},
      {1009ULL * 1009 * 1009, {1009, 1009, 1009}},
      {999983ULL * 999983, {999983, 999983}},
      {9007199254740881, {9007199254740881}},  // the largest prime below 2^53
      {9007199254740991, {6361, 69431, 20394401}},
      {94906247ULL * 94906249, {94906247, 94906249}},
      {9007199254740992, Factors(53, 2)},
      // Strong pseudoprimes: they fool Miller-Rabin for the first few witnesses.
      {3215031751, {151, 751, 28351}},
      {3825123056546413051, {149491, 747451, 34233211}},
  };
  for (const auto& [n, factors] : cases) EXPECT_EQ(primeFactors(n), factors) << n;
}

Factors divisorsByTrial(std::uint64_t n) {
  Factors small;
  Factors large;
  // Comparing d with n / d avoids the overflow that d * d could reach. For 12, d = 1, 2, 3 fills
  // small, and large becomes 4, 6, 12.
  for (std::uint64_t d = 1; d <= n / d; ++d) {
    if (n % d != 0) continue;
    small.push_back(d);
    // For a square such as 36, the root 6 is its own partner and must be listed once.
    if (d != n / d) large.insert(large.begin(), n / d);
  }
  small.insert(small.end(), large.begin(), large.end());
  return small;
}

TEST(WholeDivisors, AreEveryDivisorAscending) {
  std::mt19937_64 random(53);
  // The bound of 10^10 keeps the reference to at most 100,000 divisions per number.
  std::uniform_int_distribution<std::uint64_t> number(1, 10'000'000'000);
  for (int k = 0; k < 200; ++k) {
    const std::uint64_t n = number(random);
    ASSERT_EQ(wholeDivisors(n), divisorsByTrial(n)) << n;
  }
  for (std::uint64_t n = 1; n <= 3000; ++n) ASSERT_EQ(wholeDivisors(n), divisorsByTrial(n)) << n;
  for (const std::uint64_t n : {1009ULL * 1013, 999983ULL * 999983, 2147483647ULL * 3})
    ASSERT_EQ(wholeDivisors(n), divisorsByTrial(n)) << n;
}

}  // namespace
}  // namespace tallyfern
