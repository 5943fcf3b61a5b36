#pragma once

// The commands' loops exactly as first written, kept as the reference that
// the fast versions must match, and as the baseline of the benchmarks.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/number_text.h"
#include "core/whole_number.h"
#include "memory/list_statistics.h"

namespace tallyfern::testing {

// Factors: every candidate i from 1 while i <= n is tested with r Mod i.
// Empty when Mod fails, which then happens already for i = 1.
inline std::optional<std::vector<std::int32_t>> literalDivisors(double operand) {
  const double n = operand < 0 ? -operand : operand;
  const double r = leadingNumber(numberText(n));
  std::vector<std::int32_t> divisors;
  for (double i = 1; i <= n; i = i + 1) {
    const std::optional<double> remainder = Mod(r, i);
    if (!remainder) return std::nullopt;
    if (*remainder == 0) divisors.push_back(static_cast<std::int32_t>(i));
  }
  return divisors;
}

// The sorts: the values in list order, an exchange sort that compares each
// v(i) with every v(j), j from i on, swapping when v(j) < v(i), then the
// number texts from the first value to the last, or from the last back.
inline std::vector<std::string> literalSortedTexts(const std::vector<std::string>& entries,
                                                   SortOrder order) {
  const std::size_t n = entries.size();
  std::vector<double> v(n);
  for (std::size_t i = 0; i < n; ++i) v[i] = leadingNumber(entries[i]);
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i; j < n; ++j) {
      if (v[j] < v[i]) std::swap(v[i], v[j]);
    }
  }
  std::vector<std::string> texts;
  texts.reserve(n);
  for (std::size_t k = 0; k < n; ++k) {
    texts.push_back(numberText(order == SortOrder::Ascending ? v[k] : v[n - 1 - k]));
  }
  return texts;
}

}  // namespace tallyfern::testing
