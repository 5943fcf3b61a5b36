/*
 * Checks factorPairs, which looks for whole pairs with product n whose sum or difference is s,
 * against a reference: candidate quotients filtered by qualifyingPairs. skippingWholeQuotients is
 * first compared with literalWholeQuotients, then takes its place for the larger sets of n. Near
 * 2^53 the expected entries are written out by hand. A result without a value means that n was
 * refused, which differs from an empty list.
 */
#include "windows/factor_pairs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/number_text.h"
#include "support/literal_algorithms.h"

namespace tallyfern {
namespace {

using testing::literalWholeQuotients;
using testing::qualifyingPairs;
using testing::skippingWholeQuotients;
using testing::WholeQuotient;
using Entries = std::optional<std::vector<double>>;
// Searched, and no pair found.
const Entries kNone{std::in_place};

constexpr double k2To26 = 67108864.0;
constexpr double k2To27 = 134217728.0;
constexpr double k2To52 = 4503599627370496.0;
constexpr double k2To53 = 9007199254740992.0;

// Every s that some candidate pair matches, and some that none can: a
// negative s, zero (a square's equal pair), a fraction, and n + 2, which
// lies above every sum i + q.
std::set<double> sToTry(double n, const std::vector<WholeQuotient>& found) {
  // For n = 12 the greatest sum is 1 + 12 = 13, so n + 2 = 14 matches nothing.
  std::set<double> s = {-1.0, -0.0, 0.0, 0.5, n + 2};
  // Both orders of a pair give the same s because of fabs, and the set drops repeats: for 12, the
  // pair 3 and 4 adds 7 and 1, and the pair 2 and 6 adds 8 and 4.
  for (const auto& [i, q] : found) s.insert({std::fabs(i + q), std::fabs(i - q)});
  return s;
}

// Compares the search for n with the loop's candidates for every s to try.
void expectTheLoopsEntries(double n, const std::vector<WholeQuotient>& found) {
  for (const double s : sToTry(n, found)) {
    // Wrapping the expected list in Entries makes a refused search fail even where no pair
    // qualifies. A failed ASSERT leaves only this function, so callers that loop must check
    // HasFatalFailure.
    ASSERT_EQ(factorPairs(n, s), Entries(qualifyingPairs(found, s)))
        << "n " << numberText(n) << ", s " << numberText(s);
  }
}

// Every value a text of at most four characters reads as. Any character
// other than these ends the number, so a longer text reads as one of them.
std::set<double> fourCharacterValues() {
  const std::string alphabet = "0123456789.+-eE ";
  std::set<double> values = {leadingNumber("")};
  std::vector<std::string> texts = {""};
  // Each round lengthens the texts of the round before by one of 16 characters, so the last holds
  // 16^4 = 65536 texts. The set merges those that read as the same number, such as 1e1 and 10.
  for (int length = 1; length <= 4; ++length) {
    std::vector<std::string> longer;
    for (const std::string& text : texts) {
      for (const char c : alphabet) longer.push_back(text + c);
    }
    for (const std::string& text : longer) values.insert(leadingNumber(text));
    texts = std::move(longer);
  }
  return values;
}

TEST(SkippingWholeQuotients, FindTheLiteralLoopsCandidates) {
  std::vector<double> numbers;
  for (int whole = 1; whole <= 2000; ++whole) {
    for (const double fraction : {0.0, 0.5, 0.25, 1.0 / 3, 0.999999999}) {
      numbers.push_back(whole + fraction);
    }
  }
  for (const double n : fourCharacterValues()) {
    // Huge values such as 9e99 stay out, since the literal candidates are worked out for each
    // number here.
    if (n <= 100000) numbers.push_back(n);
  }
  for (const double n : numbers) {
    const std::vector<WholeQuotient> literal = literalWholeQuotients(n);
    const std::vector<WholeQuotient> skipping = skippingWholeQuotients(n);
    // The sizes must agree first, as the loop below indexes both lists by the length of one.
    ASSERT_EQ(skipping.size(), literal.size()) << numberText(n);
    for (std::size_t k = 0; k < literal.size(); ++k) {
      ASSERT_EQ(skipping[k].i, literal[k].i) << numberText(n);
      ASSERT_EQ(skipping[k].q, literal[k].q) << numberText(n);
    }
  }
}

// Ranges of about equal work, so that test runners can spread them.
class WholeNumbers : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(WholeNumbers, GiveTheLiteralLoopsEntries) {
  for (int n = GetParam().first; n <= GetParam().second; ++n) {
    expectTheLoopsEntries(n, skippingWholeQuotients(n));
    // Stops at the first n that fails instead of reporting the rest of the range.
    if (HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(UpTo100000, WholeNumbers,
                         ::testing::Values(std::pair{1, 40000}, std::pair{40001, 75000},
                                           std::pair{75001, 100000}));

TEST(FactorPairs, GiveTheLiteralLoopsEntriesForEveryFourCharacterN) {
  for (const double n : fourCharacterValues()) {
    if (n > 1e8) continue;
    expectTheLoopsEntries(n, skippingWholeQuotients(n));
    if (HasFatalFailure()) return;
  }
}

TEST(FactorPairs, GiveTheLiteralLoopsEntriesForFractionalN) {
  // The fixed seed repeats the same numbers on each run, so a failure can be reproduced.
  std::mt19937 random(10);
  std::uniform_real_distribution<double> fraction(0.0, 1.0);
  for (int k = 0; k < 300; ++k) {
    const double magnitude = std::pow(10.0, fraction(random) * 10);  // 1 to 1e10
    const double n = std::floor(magnitude) + fraction(random);
    expectTheLoopsEntries(n, skippingWholeQuotients(n));
    if (HasFatalFailure()) return;
  }
  // 36 itself has the equal pair 6 and 6 with difference 0. Its close neighbours must not be
  // rounded to it, so s = 0 finds no pair.
  for (const double n : {12.5, 4.5, 1.5, 36.000000000001, 35.99999999999999}) {
    expectTheLoopsEntries(n, literalWholeQuotients(n));
    EXPECT_EQ(factorPairs(n, 0), kNone) << numberText(n);
  }
}

// One n and s with the expected entries: no value for a refused n, kNone for a search that finds
// nothing. The test output describes the case by the text in why.
struct Boundary {
  const char* why;
  double n;
  double s;
  Entries entries;
  friend std::ostream& operator<<(std::ostream& out, const Boundary& b) { return out << b.why; }
};

class LargeN : public ::testing::TestWithParam<Boundary> {};

// Up to 2^53 the search must answer, as for 2^53 = 2^26 * 2^27, where the difference 2^27 - 2^26
// is again 2^26. The next double, 2^53 + 2, is already refused.
TEST_P(LargeN, GiveTheLoopsEntriesUpTo2To53AndNothingAbove) {
  EXPECT_EQ(factorPairs(GetParam().n, GetParam().s), GetParam().entries);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Around2To52And2To53, LargeN,
    ::testing::Values(
        // 1 + 2^53 rounds to 2^53 in the loop's sum, so both match.
        Boundary{"2^53, s = 1 + 2^53 rounded", k2To53, k2To53, {{1, k2To53, k2To53, 1}}},
        Boundary{"2^53, s = 2^53 - 1", k2To53, k2To53 - 1, {{1, k2To53, k2To53, 1}}},
        Boundary{"2^53, s above every rounded sum", k2To53, k2To53 + 2, kNone},
        Boundary{"2^53, difference 2^26", k2To53, k2To26, {{k2To26, k2To27, k2To27, k2To26}}},
        Boundary{"2^53 - 1 = 6361 * 69431 * 20394401, a sum",
                 k2To53 - 1, 462044992, {{20394401, 441650591, 441650591, 20394401}}},
        Boundary{"2^53 - 1, s = n + 1", k2To53 - 1, k2To53, {{1, k2To53 - 1, k2To53 - 1, 1}}},
        Boundary{"2^53 - 111, a prime, s = n - 1",
                 k2To53 - 111, k2To53 - 112, {{1, k2To53 - 111, k2To53 - 111, 1}}},
        Boundary{"94906247 * 94906249, two primes near the square root", 94906247.0 * 94906249.0, 2,
                 {{94906247, 94906249, 94906249, 94906247}}},
        Boundary{"9e15, the largest n of four characters", 9e15, 1e7, {{9e7, 1e8, 1e8, 9e7}}},
        Boundary{"2^52 + 1 = 17 * 858001 * 308761441", k2To52 + 1, 5249802498,
                 {{858001, 5248944497, 5248944497, 858001}}},
        Boundary{"2^52, the equal pair once", k2To52, k2To27, {{k2To26, k2To26}}},
        Boundary{"2^52, difference 0", k2To52, 0, {{k2To26, k2To26}}},
        Boundary{"2^52 - 1/2, the largest n with a fraction", k2To52 - 0.5, 1, kNone},
        Boundary{"2^51 + 1/2", 2251799813685248.5, 3, kNone},
        Boundary{"above 2^53", k2To53 + 2, 3, std::nullopt},
        Boundary{"1e16", 1e16, 2e8, std::nullopt},
        Boundary{"9e99", 9e99, 1, std::nullopt},
        Boundary{"beyond the double range", INFINITY, 1, std::nullopt}));
// clang-format on

}  // namespace
}  // namespace tallyfern
