#pragma once

#include <cstdint>
#include <vector>

namespace tallyfern {

// The prime factors of n, ascending, each as often as it divides n; none
// for n below 2. Small primes are divided out first; what is left is split
// with Pollard's rho and tested with Miller-Rabin, so even a product of two
// primes near 2^26.5 or a prime near 2^53 takes milliseconds, where trial
// division up to the square root would take most of a second.
std::vector<std::uint64_t> primeFactors(std::uint64_t n);

// Every whole divisor of n (n at least 1), ascending.
std::vector<std::uint64_t> wholeDivisors(std::uint64_t n);

}  // namespace tallyfern
