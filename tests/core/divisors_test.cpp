#include "core/divisors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "support/calculator_desk.h"
#include "support/literal_algorithms.h"

namespace tallyfern {
namespace {

using Divisors = std::optional<std::vector<std::int32_t>>;

struct Desk : testing::CalculatorDesk {
  DivisorCommands& commands = mainWindow.divisors;
};

struct Listing {
  double operand;
  std::vector<std::string> divisors;
};

class FactorsOf : public ::testing::TestWithParam<Listing> {};

TEST_P(FactorsOf, GoToTheTapeWithTheSeparatorOnlyWhenFound) {
  Desk desk;
  desk.enter(GetParam().operand);
  desk.commands.factorsToTape();
  std::vector<std::string> expected = GetParam().divisors;
  if (!expected.empty()) expected.emplace_back(kSeparatorLine);
  EXPECT_EQ(desk.tape.lines(), expected);
  EXPECT_TRUE(desk.list.entries().empty());
  EXPECT_EQ(desk.focus.sinkCount, 1);
}

TEST_P(FactorsOf, GoToTheEndOfTheListKeepingTheSelection) {
  Desk desk;
  desk.list.appendAll({"Error", "5"});
  desk.list.select(0);
  desk.enter(GetParam().operand);
  desk.commands.factorsToMemory();
  std::vector<std::string> expected = {"Error", "5"};
  expected.insert(expected.end(), GetParam().divisors.begin(), GetParam().divisors.end());
  EXPECT_EQ(desk.list.entries(), expected);
  EXPECT_EQ(desk.list.selection(), 0);
  EXPECT_TRUE(desk.tape.text().empty());
  EXPECT_EQ(desk.focus.sinkCount, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Operands, FactorsOf,
    ::testing::Values(
        Listing{12, {"1", "2", "3", "4", "6", "12"}}, Listing{-12, {"1", "2", "3", "4", "6", "12"}},
        Listing{13, {"1", "13"}}, Listing{1, {"1"}}, Listing{0, {}}, Listing{0.5, {}},
        Listing{-0.5, {}}, Listing{-0.0, {}}, Listing{0.99, {}},
        Listing{7.5, {"1", "2", "4"}},       // r is 8, candidates stop at 7
        Listing{6.5, {"1", "2", "3", "6"}},  // r is 6: halves go to even
        Listing{2.5, {"1", "2"}}, Listing{1.4, {"1"}},
        Listing{36, {"1", "2", "3", "4", "6", "9", "12", "18", "36"}},
        Listing{2147483647, {"1", "2147483647"}}, Listing{-2147483647.4, {"1", "2147483647"}},
        // Beyond what Mod takes: nothing at all.
        Listing{2147483647.5, {}}, Listing{-2147483648, {}}, Listing{3e9, {}}, Listing{1e300, {}}));

TEST(Factors, LeaveTheCalculatorAsItWas) {
  Desk desk;
  for (const int key : {2, 15, 1, 2}) desk.calc.number_Click(key);  // 2 + 12
  desk.commands.factorsToTape();
  desk.commands.factorsToMemory();
  EXPECT_EQ(desk.tape.lines(),
            (std::vector<std::string>{"1", "2", "3", "4", "6", "12", std::string(kSeparatorLine)}));
  EXPECT_EQ(desk.display.text(), "12");
  EXPECT_EQ(desk.calc.operand(0), 2.0);
  EXPECT_EQ(desk.calc.operand(1), 12.0);
  EXPECT_EQ(desk.calc.currentIndex(), 1);
  EXPECT_EQ(desk.calc.pendingOperator(), Operator::Add);
  EXPECT_FALSE(desk.calc.decimalPointTyped());
  desk.calc.equal_Click();
  EXPECT_EQ(desk.display.text(), "14");
}

// The list takes the divisors all together or not at all, so that a full
// list never shows a listing cut short.
TEST(FactorsToMem, AppendsNothingWhenTheDivisorsDoNotAllFit) {
  for (const int room : {0, 5, 6}) {
    Desk desk;
    desk.list.replaceAll(std::vector<std::string>(MemoryList::kCapacity - room, "1"));
    desk.enter(12);  // six divisors
    EXPECT_EQ(desk.commands.factorsToMemory(), room >= 6);
    const int expected = room >= 6 ? MemoryList::kCapacity : MemoryList::kCapacity - room;
    EXPECT_EQ(desk.list.count(), expected) << "room for " << room;
    EXPECT_EQ(desk.list.entryText(desk.list.count() - 1), room >= 6 ? "12" : "1");
    EXPECT_EQ(desk.focus.sinkCount, 1);
  }
}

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
