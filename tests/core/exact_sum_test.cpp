#include "core/exact_sum.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "support/calculator_desk.h"
#include "support/decimal_oracle.h"

namespace tallyfern {
namespace {

const std::string kRule(kSeparatorLine);
constexpr double kTiniest = std::numeric_limits<double>::denorm_min();

// One "+" or "-" through the keypad's engine, the operands entered as
// values: what the display shows after "=", and whether the tape took it.
struct Evaluation {
  std::string shown;
  std::vector<std::string> tape;
};

Evaluation evaluate(double a, const char* op, double b) {
  testing::CalculatorDesk desk;
  desk.enter(a);
  desk.press(op);
  desk.enter(b);
  desk.press("equals");
  return {desk.display.text(), desk.tape.lines()};
}

struct SumCase {
  double a;
  const char* op;
  double b;
  const char* shown;  // nullptr: beyond the double range, nothing changes
  friend std::ostream& operator<<(std::ostream& out, const SumCase& c) {
    return out << numberText(c.a) << ' ' << c.op << ' ' << numberText(c.b);
  }
};

class ExactSumOf : public ::testing::TestWithParam<SumCase> {};

TEST_P(ExactSumOf, ShowsAndRecordsTheExactSumToFifteenDigits) {
  const SumCase& c = GetParam();
  const Evaluation result = evaluate(c.a, c.op, c.b);
  if (!c.shown) {
    EXPECT_EQ(result.shown, numberText(c.b));
    EXPECT_TRUE(result.tape.empty());
    return;
  }
  EXPECT_EQ(result.shown, c.shown);
  const std::string symbol = std::string(c.op) == "plus" ? " + " : " - ";
  EXPECT_EQ(result.tape,
            (std::vector<std::string>{numberText(c.a) + symbol + numberText(c.b), kRule, c.shown}));
}

INSTANTIATE_TEST_SUITE_P(Amounts, ExactSumOf,
                         ::testing::Values(SumCase{100, "minus", 99.99, "0.01"},
                                           SumCase{10.2, "minus", 10, "0.2"},
                                           SumCase{1234567.89, "minus", 1234567, "0.89"},
                                           SumCase{0.1, "plus", 0.2, "0.3"},
                                           SumCase{0.3, "minus", 0.1, "0.2"},
                                           SumCase{-0.1, "minus", 0.2, "-0.3"},
                                           SumCase{99999999999.99, "plus", 0.01, "100000000000"}));

INSTANTIATE_TEST_SUITE_P(ZerosAndSigns, ExactSumOf,
                         ::testing::Values(SumCase{5, "minus", 5, "0"}, SumCase{-5, "plus", 5, "0"},
                                           SumCase{0, "minus", 0, "0"},
                                           SumCase{-0.0, "plus", -0.0, "0"},
                                           SumCase{0, "minus", 7.25, "-7.25"},
                                           SumCase{-7.25, "minus", -7.25, "0"}));

// The 16th digit exactly 5 goes to the even neighbour; anything beyond it
// rounds up.
INSTANTIATE_TEST_SUITE_P(
    Ties, ExactSumOf,
    ::testing::Values(SumCase{999999999999999, "plus", 0.5, "1E+15"},
                      SumCase{999999999999998, "plus", 0.5, "999999999999998"},
                      SumCase{100000000000000, "plus", 0.5, "100000000000000"},
                      SumCase{100000000000000, "minus", 0.5, "99999999999999.5"},
                      SumCase{100000000000000, "minus", 0.05, "100000000000000"},
                      SumCase{100000000000000, "minus", 0.15, "99999999999999.8"},
                      SumCase{100000000000001, "minus", 0.5, "100000000000000"},
                      SumCase{100000000000000, "plus", 0.51, "100000000000001"},
                      SumCase{1, "minus", 1e-16, "1"}, SumCase{1, "minus", 5e-16, "1"},
                      SumCase{1, "minus", 6e-16, "0.999999999999999"}));

INSTANTIATE_TEST_SUITE_P(
    RangeEnds, ExactSumOf,
    ::testing::Values(SumCase{DBL_MAX, "plus", DBL_MAX, nullptr},
                      SumCase{-DBL_MAX, "minus", DBL_MAX, nullptr},
                      SumCase{DBL_MAX, "plus", 1e294, nullptr},
                      SumCase{DBL_MAX, "minus", DBL_MAX, "0"},
                      SumCase{DBL_MAX, "minus", 1e294, "1.7976931348623E+308"},
                      SumCase{DBL_MAX, "plus", kTiniest, "1.79769313486231E+308"},
                      SumCase{kTiniest, "plus", kTiniest, "9.88131291682493E-324"},
                      SumCase{kTiniest, "minus", kTiniest, "0"},
                      SumCase{2 * kTiniest, "minus", kTiniest, "4.94065645841247E-324"},
                      SumCase{DBL_MIN, "minus", kTiniest, "2.2250738585072E-308"},
                      SumCase{1e-300, "minus", 1e300, "-1E+300"}));

// Money: amounts with up to two decimals and up to 10^13, chained with "+"
// and "-" as a bookkeeper would, the last amount bringing the sum down to a
// few cents. Every display and tape line equals integer arithmetic on cents.
std::string centsText(std::int64_t cents) {
  const bool negative = cents < 0;
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
  std::string text = std::to_string(magnitude / 100);
  const std::uint64_t fraction = magnitude % 100;
  if (fraction != 0) {
    text += '.';
    text += static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
  }
  return (negative && magnitude != 0 ? "-" : "") + text;
}

// The keys that type an amount: "1 2 point 3 4".
std::string keysOf(std::int64_t cents) {
  std::string keys;
  for (const char c : centsText(cents)) {
    keys += c == '.' ? std::string("point") : std::string(1, c);
    keys += ' ';
  }
  return keys;
}

struct Receipt {
  std::vector<std::int64_t> amounts;  // cents; the first is the opening amount
  std::vector<bool> subtracts;        // for each further amount
};

Receipt randomReceipt(std::mt19937_64& random) {
  constexpr std::int64_t kBound = 1'000'000'000'000'000;  // 10^13 in cents
  std::uniform_int_distribution<std::int64_t> amount(0, kBound - 1);
  std::uniform_int_distribution<std::int64_t> fewCents(-500, 500);
  std::uniform_int_distribution<int> length(1, 12);
  Receipt receipt;
  std::int64_t running = amount(random);
  receipt.amounts.push_back(running);
  for (int step = length(random); step > 0; --step) {
    const std::int64_t next = amount(random);
    bool subtract = random() % 2 == 0;
    // Within 15 digits, with room for the last amount's few cents.
    if (running + next >= kBound - 1000) subtract = true;
    if (running - next <= -kBound + 1000) subtract = false;
    receipt.amounts.push_back(next);
    receipt.subtracts.push_back(subtract);
    running += subtract ? -next : next;
  }
  const std::int64_t last = running - fewCents(random);  // what brings it to a few cents
  receipt.amounts.push_back(last < 0 ? -last : last);
  receipt.subtracts.push_back(last >= 0);
  return receipt;
}

TEST(ExactSum, ReceiptsReconcileToTheCent) {
  std::mt19937_64 random(20270105);
  for (int round = 0; round < 300; ++round) {
    const Receipt receipt = randomReceipt(random);
    const bool chained = round % 2 == 1;  // "a + b - c =" rather than "a + b = - c ="
    testing::CalculatorDesk desk;
    desk.type(keysOf(receipt.amounts[0]));
    std::int64_t running = receipt.amounts[0];
    std::vector<std::string> tape;
    for (std::size_t i = 1; i < receipt.amounts.size(); ++i) {
      const bool subtract = receipt.subtracts[i - 1];
      desk.press(subtract ? "minus" : "plus");
      desk.type(keysOf(receipt.amounts[i]));
      if (!chained || i + 1 == receipt.amounts.size()) desk.press("equals");
      const std::int64_t next =
          subtract ? running - receipt.amounts[i] : running + receipt.amounts[i];
      tape.insert(tape.end(),
                  {centsText(running) + (subtract ? " - " : " + ") + centsText(receipt.amounts[i]),
                   kRule, centsText(next)});
      running = next;
    }
    ASSERT_LE(std::llabs(running), 500);
    EXPECT_EQ(desk.display.text(), centsText(running)) << "round " << round;
    EXPECT_EQ(desk.tape.lines(), tape) << "round " << round;
  }
}

// Random 15-digit decimals over the whole double range, signs mixed, from
// equal exponents to any gap, against digit-by-digit arithmetic on paper.
TEST(ExactSum, AgreesWithPaperArithmeticOverTheWholeRange) {
  std::mt19937_64 random(15);
  std::uniform_int_distribution<std::int64_t> significand(1, 999'999'999'999'999);
  std::uniform_int_distribution<int> exponent(-340, 308);
  std::uniform_int_distribution<int> gap(-20, 20);
  const auto decimal = [&](int e) {
    const std::string text = (random() % 2 ? "-" : "") + std::to_string(significand(random)) + "e" +
                             std::to_string(e - 14);
    return std::strtod(text.c_str(), nullptr);
  };
  for (int round = 0; round < 20000; ++round) {
    const int e = exponent(random);
    const double a = decimal(e);
    const double b = decimal(round % 4 == 0 ? exponent(random) : e + gap(random));
    if (!std::isfinite(a) || !std::isfinite(b)) continue;
    const bool subtract = random() % 2 == 0;
    ExactSum sum;
    sum.add(a);
    if (subtract) {
      sum.subtract(b);
    } else {
      sum.add(b);
    }
    const testing::PaperDecimal right = testing::paperDecimal(numberText(b));
    const std::optional<double> expected = testing::paperRounded(testing::paperSum(
        testing::paperDecimal(numberText(a)), subtract ? testing::paperNegated(right) : right));
    ASSERT_EQ(sum.rounded(), expected)
        << numberText(a) << (subtract ? " - " : " + ") << numberText(b);
  }
}

TEST(ExactSum, AValueBeyondTheDoubleRangeFailsTheSum) {
  for (const double beyond :
       {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN()}) {
    ExactSum sum;
    sum.add(1);
    sum.add(beyond);
    sum.add(2);
    EXPECT_EQ(sum.rounded(), std::nullopt);
    EXPECT_EQ(sum.dividedBy(3), std::nullopt);
  }
}

struct QuotientCase {
  std::vector<double> values;
  int count;
  std::optional<double> nearest;
  friend std::ostream& operator<<(std::ostream& out, const QuotientCase& c) {
    return out << ::testing::PrintToString(c.values) << " / " << c.count;
  }
};

class ExactQuotient : public ::testing::TestWithParam<QuotientCase> {};

// The exact sum divided, not its rounding: the nearest double to the true
// quotient, from the smallest subnormals to the largest doubles.
TEST_P(ExactQuotient, IsTheNearestDouble) {
  ExactSum sum;
  for (const double value : GetParam().values) sum.add(value);
  EXPECT_EQ(sum.dividedBy(GetParam().count), GetParam().nearest);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ExactQuotient,
    ::testing::Values(QuotientCase{{1, 2, 2}, 3, 5.0 / 3}, QuotientCase{{0.1, 0.2, -0.3}, 3, 0},
                      QuotientCase{{10.1, 10.2, 10.3, -30.6}, 4, 0},
                      QuotientCase{{0.1, 0.2}, 2, 0.15}, QuotientCase{{1}, 10, 0.1},
                      QuotientCase{{-2}, 3, -2.0 / 3},
                      QuotientCase{{DBL_MAX}, 1, 1.79769313486231e308},
                      QuotientCase{{DBL_MAX, DBL_MAX}, 2, std::nullopt},
                      QuotientCase{{3 * kTiniest}, 2, 2 * kTiniest},  // 1.5 rounds to even 2
                      // 4.94065645841247E-324 lies above the smallest subnormal
                      QuotientCase{{kTiniest}, 2, kTiniest}, QuotientCase{{kTiniest}, 3, 0}));

// Short lists over the whole range: the quotient is the double nearest to
// the exact sum of the number texts divided by the count.
TEST(ExactSum, DividesToTheNearestDoubleOverTheWholeRange) {
  std::mt19937_64 random(1075);
  std::uniform_real_distribution<double> scale(-330, 308);
  std::uniform_int_distribution<int> count(1, 7);
  for (int round = 0; round < 300; ++round) {
    ExactSum sum;
    testing::PaperDecimal paper;
    const int n = count(random);
    const double magnitude = std::pow(10.0, scale(random));
    for (int i = 0; i < n; ++i) {
      const double value = magnitude * std::uniform_real_distribution<double>(-9, 9)(random);
      sum.add(value);
      paper = testing::paperSum(paper, testing::paperDecimal(numberText(value)));
    }
    const std::optional<double> quotient = sum.dividedBy(n);
    if (!sum.rounded()) continue;
    ASSERT_TRUE(quotient);
    ASSERT_TRUE(testing::paperIsNearestQuotient(*quotient, paper, n)) << numberText(*quotient);
  }
}

// A full memory list of cents amounts: Total is integer arithmetic on the
// cents, and Average, built to fall on a cent, shows that cent.
TEST(ExactSum, FullListTotalsAndAveragesToTheCent) {
  constexpr int kEntries = 32767;
  // Amounts of up to a hundred million, so that even the total keeps to 15
  // digits; drawn from the engine's own output, which is the same on every
  // architecture, where the standard distributions are not.
  std::mt19937_64 random(32767);
  const auto amount = [&](std::int64_t bound) {
    return static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(2 * bound + 1)) - bound;
  };
  const std::int64_t average = amount(5'000'000'000);
  std::vector<std::string> entries;
  std::int64_t sum = 0;
  for (int i = 0; i + 1 < kEntries; ++i) {
    const std::int64_t cents = average + amount(5'000'000'000);
    entries.push_back(centsText(cents));
    sum += cents;
  }
  entries.push_back(centsText(average * kEntries - sum));

  testing::CalculatorDesk desk(entries);
  desk.press("total");
  EXPECT_EQ(desk.display.text(), centsText(average * kEntries));
  desk.press("average");
  EXPECT_EQ(desk.display.text(), centsText(average));
  EXPECT_EQ(desk.calc.current(), std::strtod(centsText(average).c_str(), nullptr));
}

}  // namespace
}  // namespace tallyfern
