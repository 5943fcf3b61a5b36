#include "core/exact_sum.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "core/number_text.h"

namespace tallyfern {
namespace {

constexpr std::int64_t kLimbBase = 1'000'000'000;
constexpr int kLimbDigits = 9;
constexpr int kShownDigits = 15;

// Every midpoint between two neighbouring doubles has at most 767 significant
// digits. A quotient cut after more digits than that, with a non-zero digit
// after them wherever something was cut, therefore lies on the same side of
// every midpoint as the exact quotient, and reads as the same nearest double.
constexpr std::size_t kDigitsForNearestDouble = 770;

constexpr std::array<std::uint64_t, kLimbDigits> kPowersOfTen{
    1, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000, 100'000'000};

// The value of a decimal digits * 10^exponent, read by from_chars, which
// rounds correctly for any number of digits. Nothing when it lies beyond the
// double range; too small for a double, it is zero.
std::optional<double> readDecimal(bool negative, const std::string& digits, long exponent) {
  std::string text = digits + 'e' + std::to_string(exponent);
  double magnitude = 0;
  const auto read = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (read.ec == std::errc::result_out_of_range) {
    const long leadingDigitExponent = exponent + static_cast<long>(digits.size()) - 1;
    if (leadingDigitExponent > 0) return std::nullopt;
    magnitude = 0;
  } else if (read.ec != std::errc()) {
    return std::nullopt;
  }
  return negative ? -magnitude : magnitude;
}

// Rounds a digit string to kShownDigits digits, halves to even; the string
// keeps kShownDigits digits, or one more when rounding up carried out of all
// nines. Returns how many digits were dropped.
long roundToShownDigits(std::string& digits) {
  if (digits.size() <= kShownDigits) return 0;
  const char next = digits[kShownDigits];
  const bool beyond =
      std::any_of(digits.begin() + kShownDigits + 1, digits.end(), [](char c) { return c != '0'; });
  const bool odd = (digits[kShownDigits - 1] - '0') % 2 == 1;
  const long dropped = static_cast<long>(digits.size()) - kShownDigits;
  digits.resize(kShownDigits);
  if (next > '5' || (next == '5' && (beyond || odd))) {
    auto c = digits.rbegin();
    for (; c != digits.rend() && *c == '9'; ++c) *c = '0';
    if (c == digits.rend()) {
      digits.insert(digits.begin(), '1');
    } else {
      ++*c;
    }
  }
  return dropped;
}

}  // namespace

// |sum| = text * 10^exponent, text without leading zeros ("" for zero).
struct ExactSum::Digits {
  bool negative = false;
  std::string text;
  long exponent = 0;
};

void ExactSum::add(double value) {
  if (!std::isfinite(value)) {
    failed_ = true;
    return;
  }
  const ShownDecimal shown = shownDecimal(value);
  if (shown.significand != 0) accumulate(shown.negative, shown.significand, shown.exponent);
}

void ExactSum::subtract(double value) { add(-value); }

void ExactSum::accumulate(bool negative, std::uint64_t significand, int exponent) {
  // significand * 10^exponent spread over three limbs, each part below the
  // limb base, so that carries can wait until the sum is read.
  const int shift = exponent - kLowestExponent;
  const int limb = shift / kLimbDigits;
  const std::uint64_t scale = kPowersOfTen[static_cast<std::size_t>(shift % kLimbDigits)];
  const std::uint64_t base = kLimbBase;
  const std::uint64_t low = significand % base * scale;   // below 10^18
  const std::uint64_t high = significand / base * scale;  // below 10^15
  const std::array<std::int64_t, 3> parts{static_cast<std::int64_t>(low % base),
                                          static_cast<std::int64_t>(low / base + high % base),
                                          static_cast<std::int64_t>(high / base)};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    std::int64_t& target = limbs_[static_cast<std::size_t>(limb) + i];
    target += negative ? -parts[i] : parts[i];
  }
  lowestLimb_ = std::min(lowestLimb_, limb);
  highestLimb_ = std::max(highestLimb_, limb + 2);
}

ExactSum::Digits ExactSum::digits() const {
  Digits result;
  if (highestLimb_ < 0) return result;

  // Carries up from the lowest touched limb; a negative sum ends with a
  // negative top limb and is negated, then carried again.
  std::array<std::int64_t, kLimbCount> limbs = limbs_;
  const auto begin = static_cast<std::size_t>(lowestLimb_);
  const auto carry = [&] {
    for (std::size_t i = begin; i + 1 < limbs.size(); ++i) {
      std::int64_t up = limbs[i] / kLimbBase;
      if (limbs[i] - up * kLimbBase < 0) --up;
      limbs[i] -= up * kLimbBase;
      limbs[i + 1] += up;
    }
  };
  carry();
  if (limbs.back() < 0) {
    result.negative = true;
    for (std::size_t i = begin; i < limbs.size(); ++i) limbs[i] = -limbs[i];
    carry();
  }

  std::size_t top = limbs.size() - 1;
  while (top > begin && limbs[top] == 0) --top;
  if (limbs[top] == 0) return {};
  result.text = std::to_string(limbs[top]);
  for (std::size_t i = top; i-- > begin;) {
    const std::string limb = std::to_string(limbs[i]);
    result.text.append(kLimbDigits - limb.size(), '0').append(limb);
  }
  result.exponent = static_cast<long>(begin) * kLimbDigits + kLowestExponent;
  return result;
}

std::optional<double> ExactSum::rounded() const {
  if (failed_) return std::nullopt;
  return roundedOf(digits());
}

std::optional<double> ExactSum::roundedOf(Digits sum) {
  if (sum.text.empty()) return 0.0;
  sum.exponent += roundToShownDigits(sum.text);
  return readDecimal(sum.negative, sum.text, sum.exponent);
}

std::optional<double> ExactSum::dividedBy(int count) const {
  if (failed_ || count < 1) return std::nullopt;
  const Digits sum = digits();
  if (!roundedOf(sum)) return std::nullopt;
  if (sum.text.empty()) return 0.0;

  // Long division, digit by digit, until the quotient holds enough
  // significant digits to tell its nearest double.
  std::string quotient;
  long exponent = sum.exponent + static_cast<long>(sum.text.size());  // of the next digit, plus 1
  std::int64_t remainder = 0;
  std::size_t next = 0;
  while (quotient.size() < kDigitsForNearestDouble && (next < sum.text.size() || remainder != 0)) {
    const int digit = next < sum.text.size() ? sum.text[next] - '0' : 0;
    ++next;
    --exponent;
    remainder = remainder * 10 + digit;
    const auto q = static_cast<char>('0' + remainder / count);
    remainder %= count;
    if (!quotient.empty() || q != '0') quotient += q;
  }
  const bool cut =
      remainder != 0 ||
      std::any_of(sum.text.begin() + static_cast<long>(std::min(next, sum.text.size())),
                  sum.text.end(), [](char c) { return c != '0'; });
  if (cut) {
    quotient += '1';
    --exponent;
  }
  return readDecimal(sum.negative, quotient, exponent);
}

}  // namespace tallyfern
