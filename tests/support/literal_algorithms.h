#pragma once

// The commands' loops exactly as first written, kept as the reference that
// the fast versions must match, and as the baseline of the benchmarks.

#include <algorithm>
#include <cmath>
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

// The factor-pair search: for i = 1, 2, 3 ... while i <= n, q = n / i;
// where q is whole and s equals |i + q| or |i - q|, the entries i then q.
// The loop is kept in two halves, so that one pass over the candidates can
// serve many s: the candidates with a whole quotient, then the pairs among
// them that qualify for s.
struct WholeQuotient {
  double i, q;
};

inline std::vector<WholeQuotient> literalWholeQuotients(double n) {
  std::vector<WholeQuotient> found;
  for (double i = 1; i <= n; i = i + 1) {
    const double q = n / i;
    if (q == std::floor(q)) found.push_back({i, q});
  }
  return found;
}

inline std::vector<double> qualifyingPairs(const std::vector<WholeQuotient>& found, double s) {
  std::vector<double> entries;
  for (const auto& [i, q] : found) {
    if (s == std::fabs(i + q) || s == std::fabs(i - q)) {
      entries.push_back(i);
      entries.push_back(q);
    }
  }
  return entries;
}

inline std::vector<double> literalFactorPairs(double n, double s) {
  return qualifyingPairs(literalWholeQuotients(n), s);
}

// The same candidates as literalWholeQuotients, each still tested with the
// loop's own n / i, but without testing every i, so that large n can be
// checked too. As i grows, n / i falls and its rounding keeps that order.
// So after a candidate whose quotient q is not whole, the candidates whose
// quotient stays above floor(q) all have quotients between floor(q) and q,
// none of them whole: the loop jumps to the first i whose quotient is at
// most floor(q), found by doubling the step and then halving the interval.
inline std::vector<WholeQuotient> skippingWholeQuotients(double n) {
  std::vector<WholeQuotient> found;
  const double last = std::floor(n);
  for (double i = 1; i <= last;) {
    const double q = n / i;
    if (q == std::floor(q)) {
      found.push_back({i, q});
      i = i + 1;
      continue;
    }
    const double whole = std::floor(q);
    double above = i;  // n / above > whole
    double step = 1;
    while (above + step <= last && n / (above + step) > whole) {
      above += step;
      step *= 2;
    }
    double atMost = std::min(above + step, last + 1);  // n / atMost <= whole, or past the end
    while (atMost - above > 1) {
      const double middle = std::floor((above + atMost) / 2);
      (n / middle > whole ? above : atMost) = middle;
    }
    i = atMost;
  }
  return found;
}

}  // namespace tallyfern::testing
