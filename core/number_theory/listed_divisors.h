#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tallyfern {

// The whole-number divisors that Factors lists for an operand, ascending.
// n is the operand's magnitude and r is n as its number text reads (15
// significant digits); Mod rounds r to a whole number, halves to even. The
// list holds every i from 1 up to n with r Mod i = 0, so for a whole n it is
// exactly the divisors of n, while 7.5 gives 1, 2, 4 (r becomes 8 but the
// candidates stop at 7) and 6.5 gives 1, 2, 3, 6.
//
// No list at all (nullopt) when Mod cannot take r: r rounds outside the
// 32-bit range (from 2147483647.5 on), or the operand is not finite.
//
// They come from the prime factors of r (prime_factors.h), so even the
// largest operand takes microseconds rather than two billion tests.
std::optional<std::vector<std::int32_t>> listedDivisors(double operand);

// The divisors' number texts, one per listed divisor; none where there is
// no list.
std::vector<std::string> divisorTexts(double operand);

}  // namespace tallyfern
