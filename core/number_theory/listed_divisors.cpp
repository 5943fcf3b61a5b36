#include "core/number_theory/listed_divisors.h"

#include <cmath>

#include "core/number_text.h"
#include "core/number_theory/prime_factors.h"
#include "core/whole_number.h"

namespace tallyfern {

std::optional<std::vector<std::int32_t>> listedDivisors(double operand) {
  if (!std::isfinite(operand)) return std::nullopt;
  const double n = operand < 0 ? -operand : operand;
  const std::optional<std::int32_t> rounded = roundToInt32(leadingNumber(numberText(n)));
  if (!rounded) return std::nullopt;

  // r >= 0 as n >= 0; r = 0 only for n below 1, where no candidate is tested.
  std::vector<std::int32_t> divisors;
  if (*rounded == 0) return divisors;
  for (const std::uint64_t divisor : wholeDivisors(static_cast<std::uint32_t>(*rounded))) {
    // The candidates stop at n, which may lie below the rounded r.
    if (static_cast<double>(divisor) > n) break;
    divisors.push_back(static_cast<std::int32_t>(divisor));
  }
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
