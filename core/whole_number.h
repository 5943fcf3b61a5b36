#pragma once

#include <cstdint>
#include <optional>

namespace tallyfern {

// Rounds to a 32-bit signed whole number, halves to the even neighbour;
// empty when the rounded value lies outside the 32-bit range (or is NaN).
std::optional<std::int32_t> roundToInt32(double value);

// Integer operations on values rounded as above. Each is empty when an
// operand falls outside the 32-bit range; Mod also when the divisor rounds
// to 0. Mod's remainder takes the sign of the left operand; And and Or
// combine two's-complement bits.
std::optional<double> Mod(double left, double right);
std::optional<double> And(double left, double right);
std::optional<double> Or(double left, double right);

}  // namespace tallyfern
