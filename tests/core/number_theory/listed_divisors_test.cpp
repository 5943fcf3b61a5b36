#include "core/number_theory/listed_divisors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "support/literal_algorithms.h"

namespace tallyfern {
namespace {

using Divisors = std::optional<std::vector<std::int32_t>>;

// 2095133040 has more divisors than any other operand Mod takes.
TEST(ListedDivisors, MostDivisorsOfAnyOperand) {
  const Divisors divisors = listedDivisors(2095133040);
  ASSERT_TRUE(divisors);
  EXPECT_EQ(divisors->size(), 1600u);
  EXPECT_EQ(divisors->front(), 1);
  EXPECT_EQ(divisors->back(), 2095133040);
  EXPECT_TRUE(std::is_sorted(divisors->begin(), divisors->end()));
  for (const std::int32_t d : *divisors) EXPECT_EQ(2095133040 % d, 0) << d;
}

// The literal loop calls Mod for every candidate. For a whole operand in the
// 32-bit range, Mod(n, i) is exactly the integer remainder n % i, so the
// range up to 100,000 (five billion candidates) is checked with the same loop
// on integers, which is fast enough to run every time; the loop with Mod
// itself covers a smaller range and the negatives.
constexpr int kLiteralBound = 5000;
constexpr int kWholeBound = 100000;

TEST(ListedDivisors, MatchTheLiteralLoopForWholeOperands) {
  for (int n = 1; n <= kLiteralBound; ++n) {
    ASSERT_EQ(listedDivisors(n), testing::literalDivisors(n)) << n;
  }
  for (int n = -1; n >= -kLiteralBound / 5; --n) {
    ASSERT_EQ(listedDivisors(n), testing::literalDivisors(n)) << n;
  }
}

std::vector<std::int32_t> literalWholeDivisors(std::int32_t n) {
  std::vector<std::int32_t> divisors;
  for (std::int32_t i = 1; i <= n; ++i) {
    if (n % i == 0) divisors.push_back(i);
  }
  return divisors;
}

// Ranges of about equal work, so that test runners can spread them.
class WholeOperandRange : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(WholeOperandRange, MatchesTheLiteralLoopOnIntegers) {
  const auto [first, last] = GetParam();
  for (int n = first; n <= last; ++n) {
    ASSERT_EQ(listedDivisors(n), Divisors(literalWholeDivisors(n))) << n;
  }
}

INSTANTIATE_TEST_SUITE_P(UpTo100000, WholeOperandRange,
                         ::testing::Values(std::pair{1, 50000}, std::pair{50001, 70711},
                                           std::pair{70712, 86603}, std::pair{86604, kWholeBound}));

TEST(ListedDivisors, MatchASieveOfMultiplesForEveryWholeOperandUpTo100000) {
  std::vector<std::vector<std::int32_t>> sieve(kWholeBound + 1);
  for (int i = 1; i <= kWholeBound; ++i) {
    for (int multiple = i; multiple <= kWholeBound; multiple += i) sieve[multiple].push_back(i);
  }
  for (int n = 1; n <= kWholeBound; ++n) {
    ASSERT_EQ(listedDivisors(n), Divisors(sieve[n])) << n;
  }
}

// Halves, and operands whose 15-digit text reads as a half although they
// are not one (7.499999999999999 reads as 7.5, so r becomes 8).
TEST(ListedDivisors, MatchTheLiteralLoopAroundHalves) {
  for (int whole = 0; whole <= 1000; ++whole) {
    for (const double offset :
         {0.5, 0.5 - 1e-15, 0.5 + 1e-15, 0.5 - 1e-12, 0.49, 0.51, 0.999999999999999}) {
      for (const double sign : {1.0, -1.0}) {
        const double n = sign * (whole + offset);
        ASSERT_EQ(listedDivisors(n), testing::literalDivisors(n)) << numberText(n);
      }
    }
  }
}

TEST(ListedDivisors, MatchTheLiteralLoopForRandomFractions) {
  std::mt19937 random(4);
  std::uniform_real_distribution<double> operand(-5000.0, 5000.0);
  for (int k = 0; k < 500; ++k) {
    const double n = operand(random);
    ASSERT_EQ(listedDivisors(n), testing::literalDivisors(n)) << numberText(n);
  }
}

// Where Mod cannot take r the literal loop fails at its first candidate.
TEST(ListedDivisors, AreEmptyWhereModCannotTakeTheOperand) {
  for (const double n : {2147483647.5, 2147483647.4999999, 2147483648.0, -2147483648.0, 3e9, 1e300,
                         -1.7976931348623157e308}) {
    EXPECT_EQ(listedDivisors(n), std::nullopt) << numberText(n);
    EXPECT_EQ(testing::literalDivisors(n), std::nullopt) << numberText(n);
  }
  EXPECT_EQ(listedDivisors(INFINITY), std::nullopt);
  EXPECT_EQ(listedDivisors(NAN), std::nullopt);
}

}  // namespace
}  // namespace tallyfern
