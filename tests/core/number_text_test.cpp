/*
 * Checks both directions between doubles and the calculator's number texts. numberText writes up
 * to 15 significant digits, switching to an exponent for very large and very small values, and
 * leadingNumber reads the longest number at the start of a text, giving 0 where there is none. Two
 * tables fix single cases, and a random round trip then ties the functions together: a written
 * text must read back finite and be written the same again.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <ostream>
#include <random>
#include <string>

namespace tallyfern {
namespace {

struct TextCase {
  double value;
  const char* text;
  // Lets GoogleTest print a failing case as its text instead of as raw bytes.
  friend std::ostream& operator<<(std::ostream& out, const TextCase& c) { return out << c.text; }
};

class NumberTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(NumberTextTest, WritesTheValue) { EXPECT_EQ(numberText(GetParam().value), GetParam().text); }

// The plain form ends between 999999999999999 and 1E+15 and, at the small end, between 0.0001 and
// 1E-05. DBL_MAX is 1.7976931348623157E+308, whose nearest 15-digit text would end in 232 and read
// back as infinity, so the text expected here ends in 231.
INSTANTIATE_TEST_SUITE_P(
    Values, NumberTextTest,
    ::testing::Values(
        TextCase{0.0, "0"}, TextCase{-0.0, "0"}, TextCase{15.0, "15"}, TextCase{-3.0, "-3"},
        TextCase{0.5, "0.5"}, TextCase{0.1 + 0.2, "0.3"}, TextCase{2.0 / 3.0, "0.666666666666667"},
        TextCase{5.0 / 3.0, "1.66666666666667"}, TextCase{123456789012345.0, "123456789012345"},
        TextCase{1234567890123456.0, "1.23456789012346E+15"}, TextCase{1e15, "1E+15"},
        TextCase{999999999999999.0, "999999999999999"}, TextCase{0.0001, "0.0001"},
        TextCase{0.00001, "1E-05"}, TextCase{-1.5e-7, "-1.5E-07"}, TextCase{1e100, "1E+100"},
        TextCase{DBL_MAX, "1.79769313486231E+308"}, TextCase{-DBL_MAX, "-1.79769313486231E+308"},
        TextCase{DBL_MIN, "2.2250738585072E-308"},
        TextCase{std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        TextCase{std::numeric_limits<double>::infinity(), "Infinity"},
        TextCase{-std::numeric_limits<double>::infinity(), "-Infinity"},
        TextCase{std::numeric_limits<double>::quiet_NaN(), "NaN"}));

// An empty Value is not zero: it writes "", where 0.0 writes "0".
TEST(NumberText, EmptyValueIsEmptyText) {
  EXPECT_EQ(numberText(Value{}), "");
  EXPECT_EQ(numberText(Value{12.0}), "12");
}

struct ReadCase {
  const char* text;
  double value;
  friend std::ostream& operator<<(std::ostream& out, const ReadCase& c) {
    return out << '"' << c.text << '"';
  }
};

class LeadingNumberTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(LeadingNumberTest, ReadsTheLeadingNumber) {
  const double read = leadingNumber(GetParam().text);
  // EXPECT_DOUBLE_EQ allows a few units in the last place, which would let DBL_MAX pass for
  // infinity, so infinities are compared exactly.
  if (std::isinf(GetParam().value)) {
    EXPECT_EQ(read, GetParam().value);
  } else {
    EXPECT_DOUBLE_EQ(read, GetParam().value) << '"' << GetParam().text << '"';
  }
}

// An exponent counts only with digits, so "1e+" reads as 1. Reading stops at the first character
// that cannot continue the number: "0x1A" gives the 0 before the x, and "1.2.3" gives 1.2. Words
// such as "inf" and "nan" are not numbers here.
INSTANTIATE_TEST_SUITE_P(
    Texts, LeadingNumberTest,
    ::testing::Values(ReadCase{"", 0}, ReadCase{"Error", 0}, ReadCase{".", 0}, ReadCase{"0.", 0},
                      ReadCase{"-", 0}, ReadCase{"+", 0}, ReadCase{"-.", 0}, ReadCase{"12abc", 12},
                      ReadCase{"1e3", 1000}, ReadCase{"1E+3x", 1000}, ReadCase{"2.5e-1", 0.25},
                      ReadCase{"1e", 1}, ReadCase{"1e+", 1}, ReadCase{"7E-", 7},
                      ReadCase{".5", 0.5}, ReadCase{"-.25", -0.25}, ReadCase{"+4", 4},
                      ReadCase{"5.", 5}, ReadCase{"1.2.3", 1.2}, ReadCase{"  42", 42},
                      ReadCase{"\t-3", -3}, ReadCase{"- 3", 0}, ReadCase{"0x1A", 0},
                      ReadCase{"inf", 0}, ReadCase{"nan", 0}, ReadCase{"Infinity", 0},
                      ReadCase{"12\r\n34", 12}, ReadCase{"0.50", 0.5}, ReadCase{"007", 7},
                      ReadCase{"1e400", HUGE_VAL}, ReadCase{"-1e400", -HUGE_VAL},
                      ReadCase{"1e-400", 0}, ReadCase{"0.000e999999", 0},
                      ReadCase{"1e99999999999999999999999", HUGE_VAL},
                      ReadCase{"1.79769313486232E+308", HUGE_VAL},
                      ReadCase{"4.94065645841247E-324", 4.94065645841247E-324}));

// -0.0 equals 0.0 in a comparison, so the sign bit is asked for directly.
TEST(LeadingNumber, UnderflowKeepsTheSign) { EXPECT_TRUE(std::signbit(leadingNumber("-1e-400"))); }

TEST(LeadingNumber, ReadsVeryLongTextsWhole) {
  EXPECT_DOUBLE_EQ(leadingNumber(std::string(100000, '9')), HUGE_VAL);
  EXPECT_DOUBLE_EQ(leadingNumber("0." + std::string(1000000, '0') + "1"), 0.0);
  // Every zero counts towards the size: a reader that stopped early would return a smaller power
  // of ten.
  EXPECT_DOUBLE_EQ(leadingNumber("1" + std::string(300, '0')), 1e300);
}

// Reading a number text back gives the value to 15 significant digits.
TEST(NumberText, RoundTripsToFifteenSignificantDigits) {
  std::mt19937_64 random(20261213);
  // The largest product stays below 10 times 1E+307, so it is finite; the smallest reach into the
  // subnormal range.
  std::uniform_int_distribution<int> exponent(-320, 307);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  for (int i = 0; i < 20000; ++i) {
    const double value = (i % 2 ? -1 : 1) * mantissa(random) * std::pow(10.0, exponent(random));
    const std::string text = numberText(value);
    const double read = leadingNumber(text);
    ASSERT_TRUE(std::isfinite(read)) << text;
    EXPECT_EQ(numberText(read), text);
    // Rounding to 15 digits moves a value by at most half a unit of the last digit, which is 5e-15
    // of it when the first digit is 1. For the smallest subnormals the bound itself underflows to
    // 0, so those must read back exactly.
    EXPECT_LE(std::fabs(read - value), std::fabs(value) * 5e-15) << text;
  }
  for (double edge : {DBL_MAX, -DBL_MAX, DBL_MIN, std::numeric_limits<double>::denorm_min(),
                      9007199254740993.0, 0.1, 1e-5, 1e15}) {
    EXPECT_TRUE(std::isfinite(leadingNumber(numberText(edge)))) << edge;
    EXPECT_EQ(numberText(leadingNumber(numberText(edge))), numberText(edge));
  }
}

}  // namespace
}  // namespace tallyfern
