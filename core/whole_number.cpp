/*
 * Rounds doubles to 32-bit integers and computes on the results; each operation rounds both
 * operands first and returns empty if either has no result.
 */
#include "core/whole_number.h"

#include <cmath>

namespace tallyfern {

std::optional<std::int32_t> roundToInt32(double value) {
  double rounded = std::round(value);  // halves away from zero...
  if (std::fabs(value - std::trunc(value)) == 0.5) {
    // Halving a tie leaves .25 or .75, never another tie: 2.5 gives 2 * round(1.25) = 2, and 3.5
    // gives 2 * round(1.75) = 4.
    rounded = 2.0 * std::round(value / 2.0);  // ...except that halves go to even
  }
  // NaN fails both comparisons, so the negated test rejects it before the cast.
  if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) return std::nullopt;
  return static_cast<std::int32_t>(rounded);
}

std::optional<double> Mod(double left, double right) {
  const auto a = roundToInt32(left);
  const auto b = roundToInt32(right);
  if (!a || !b || *b == 0) return std::nullopt;
  // In 64 bits, so that -2147483648 Mod -1 cannot overflow.
  return static_cast<double>(static_cast<std::int64_t>(*a) % static_cast<std::int64_t>(*b));
}

std::optional<double> And(double left, double right) {
  const auto a = roundToInt32(left);
  const auto b = roundToInt32(right);
  if (!a || !b) return std::nullopt;
  return static_cast<double>(*a & *b);
}

std::optional<double> Or(double left, double right) {
  const auto a = roundToInt32(left);
  const auto b = roundToInt32(right);
  if (!a || !b) return std::nullopt;
  return static_cast<double>(*a | *b);
}

}  // namespace tallyfern
