/*
 * Checks rounding to 32-bit integers and the Mod, And and Or operations that round both operands
 * that way before combining them. A value that does not fit after rounding, or a zero divisor,
 * gives no result instead of a number.
 */
#include "core/whole_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace tallyfern {
namespace {

TEST(RoundToInt32, TakesHalvesToTheEvenNeighbour) {
  // The range is judged after rounding. 2147483647.5 goes to the even 2147483648 and is out, while
  // -2147483648.5 goes to the even -2147483648 and is still in.
  const struct {
    double value;
    std::optional<std::int32_t> rounded;
  } cases[] = {
      {0.5, 0},
      {1.5, 2},
      {2.5, 2},
      {-2.5, -2},
      {-0.5, 0},
      {7.5, 8},
      {6.5, 6},
      {2.4999, 2},
      {-1.5, -2},
      {2147483647.0, 2147483647},
      {2147483647.4, 2147483647},
      {2147483647.5, std::nullopt},
      {-2147483648.0, -2147483648},
      {-2147483648.5, -2147483648},
      {-2147483648.6, std::nullopt},
      {1e300, std::nullopt},
      {NAN, std::nullopt},
      {INFINITY, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(roundToInt32(c.value), c.rounded) << c.value;
}

TEST(IntegerOperations, RoundThenCombine) {
  // Mod takes the sign of its left operand, and a divisor of 0.4 counts as zero because it rounds
  // to 0. The lowest integer with -1 needs care: its quotient does not fit in 32 bits, so the
  // plain C++ remainder is undefined there.
  const struct {
    std::optional<double> (*operation)(double, double);
    double left, right;
    std::optional<double> result;
  } cases[] = {
      {Mod, 7.5, 2, 0},
      {Mod, -7, 2, -1},
      {Mod, 7, -2, 1},
      {Mod, 10, 3, 1},
      {Mod, 7, 0, std::nullopt},
      {Mod, 7, 0.4, std::nullopt},
      {Mod, -2147483648.0, -1, 0},
      {Mod, 3e9, 2, std::nullopt},
      {And, 12, 10, 8},
      {And, -1, 255, 255},
      {And, -2, -3, -4},
      {Or, 12, 3, 15},
      {Or, -8, 1, -7},
      {Or, 1, 1e10, std::nullopt},
      {And, 2.5, 3.5, 0},  // 2 & 4
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.operation(c.left, c.right), c.result) << c.left << " with " << c.right;
  }
}

}  // namespace
}  // namespace tallyfern
