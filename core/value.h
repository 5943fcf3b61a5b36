#pragma once

#include <optional>

namespace tallyfern {

// A calculator value: a double, or empty when it was never assigned.
// Empty counts as 0 in arithmetic and comparisons.
using Value = std::optional<double>;

constexpr double valueOf(const Value& value) { return value.value_or(0.0); }

}  // namespace tallyfern
