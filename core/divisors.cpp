#include "core/divisors.h"

#include <cmath>

#include "core/number_text.h"
#include "core/whole_number.h"

namespace tallyfern {

std::optional<std::vector<std::int32_t>> listedDivisors(double operand) {
  if (!std::isfinite(operand)) return std::nullopt;
  const double n = operand < 0 ? -operand : operand;
  const std::optional<std::int32_t> rounded = roundToInt32(leadingNumber(numberText(n)));
  if (!rounded) return std::nullopt;

  // r >= 0 as n >= 0. r = 0 only for n below 1, where no candidate is tested.
  const auto r = static_cast<std::uint32_t>(*rounded);
  std::vector<std::int32_t> divisors;
  std::vector<std::int32_t> cofactors;            // r / d for each d, descending
  const std::uint32_t step = r % 2 == 0 ? 1 : 2;  // an odd r has only odd divisors
  for (std::uint32_t d = 1; d <= r / d; d += step) {
    if (r % d != 0) continue;
    divisors.push_back(static_cast<std::int32_t>(d));
    if (d != r / d) cofactors.push_back(static_cast<std::int32_t>(r / d));
  }
  divisors.insert(divisors.end(), cofactors.rbegin(), cofactors.rend());

  // The candidates stop at n, which may lie below the rounded r.
  while (!divisors.empty() && divisors.back() > n) divisors.pop_back();
  return divisors;
}

std::vector<std::string> divisorTexts(double operand) {
  std::vector<std::string> texts;
  if (const auto divisors = listedDivisors(operand)) {
    texts.reserve(divisors->size());
    for (const std::int32_t divisor : *divisors)
      texts.push_back(numberText(static_cast<double>(divisor)));
  }
  return texts;
}

}  // namespace tallyfern
