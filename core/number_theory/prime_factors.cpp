#include "core/number_theory/prime_factors.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <numeric>

#include "core/number_theory/montgomery.h"

namespace tallyfern {
namespace {

constexpr std::uint64_t kTrialBound = 1000;

// base^exponent, base in the modulus' form, in the form.
std::uint64_t modularPower(const MontgomeryModulus& modulus, std::uint64_t base,
                           std::uint64_t exponent) {
  std::uint64_t result = modulus.one();
  for (; exponent > 0; exponent >>= 1) {
    if (exponent & 1) result = modulus.multiply(result, base);
    base = modulus.multiply(base, base);
  }
  return result;
}

// Miller-Rabin with the first twelve primes as witnesses, which decides
// every n below 3.3e24. Only called for odd n above kTrialBound.
bool isPrime(std::uint64_t n) {
  const MontgomeryModulus modulus(n);
  const std::uint64_t one = modulus.one();
  const std::uint64_t minusOne = n - one;
  std::uint64_t odd = n - 1;
  int twos = 0;
  for (; odd % 2 == 0; odd /= 2) ++twos;
  for (const std::uint64_t witness : {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37}) {
    std::uint64_t x = modularPower(modulus, modulus.toForm(witness), odd);
    if (x == one || x == minusOne) continue;
    bool composite = true;
    for (int k = 1; k < twos && composite; ++k) {
      x = modulus.multiply(x, x);
      composite = x != minusOne;
    }
    if (composite) return false;
  }
  return true;
}

// A divisor of the odd composite n other than 1 and n: Pollard's rho on
// x -> x^2 + c, with Floyd's cycle finding; a cycle that closes without a
// factor is tried again with the next c. The walk runs in the modulus' form,
// where x^2 + c is still a polynomial map and a difference shares with n
// the divisors it has outside it.
std::uint64_t properDivisor(std::uint64_t n) {
  const MontgomeryModulus modulus(n);
  for (std::uint64_t c = 1;; ++c) {
    const auto next = [&modulus, c](std::uint64_t x) {
      return modulus.add(modulus.multiply(x, x), c);
    };
    std::uint64_t slow = 2;
    std::uint64_t fast = 2;
    std::uint64_t divisor = 1;
    while (divisor == 1) {
      slow = next(slow);
      fast = next(next(fast));
      divisor = std::gcd(slow > fast ? slow - fast : fast - slow, n);
    }
    if (divisor != n) return divisor;
  }
}

// Adds the prime factors of n, which has no prime factor below kTrialBound.
void splitLargeFactors(std::uint64_t n, std::vector<std::uint64_t>& factors) {
  if (n == 1) return;
  if (n < kTrialBound * kTrialBound || isPrime(n)) {
    factors.push_back(n);
    return;
  }
  const std::uint64_t divisor = properDivisor(n);
  splitLargeFactors(divisor, factors);
  splitLargeFactors(n / divisor, factors);
}

}  // namespace

std::vector<std::uint64_t> primeFactors(std::uint64_t n) {
  std::vector<std::uint64_t> factors;
  if (n < 2) return factors;
  for (std::uint64_t p = 2; p < kTrialBound && p <= n / p; p += p == 2 ? 1 : 2) {
    for (; n % p == 0; n /= p) factors.push_back(p);
  }
  if (n < kTrialBound) {
    if (n > 1) factors.push_back(n);
    return factors;
  }
  splitLargeFactors(n, factors);
  std::sort(factors.begin(), factors.end());
  return factors;
}

std::vector<std::uint64_t> wholeDivisors(std::uint64_t n) {
  std::vector<std::uint64_t> divisors = {1};
  const std::vector<std::uint64_t> factors = primeFactors(n);
  for (std::size_t k = 0; k < factors.size();) {
    const std::uint64_t p = factors[k];
    const std::size_t before = divisors.size();
    std::uint64_t power = 1;
    for (; k < factors.size() && factors[k] == p; ++k) {
      power *= p;
      for (std::size_t d = 0; d < before; ++d) divisors.push_back(divisors[d] * power);
    }
  }
  std::sort(divisors.begin(), divisors.end());
  return divisors;
}

}  // namespace tallyfern
