// The factor-pair search, from the divisors of n, against the literal loop
// that tests every i up to n. The window's n holds four characters; its
// slowest values are those with the most divisors (9e14, 9e15). The hardest
// n up to 2^53 for finding divisors are a prime and a product of two primes
// near the square root.

#include <benchmark/benchmark.h>

#include "core/number_text.h"
#include "support/literal_algorithms.h"
#include "windows/factor_pairs.h"

namespace tallyfern {
namespace {

void BM_FactorPairs(benchmark::State& state, const char* nText) {
  const double n = leadingNumber(nText);
  for (auto _ : state) benchmark::DoNotOptimize(factorPairs(n, 7));
}
BENCHMARK_CAPTURE(BM_FactorPairs, 9999, "9999")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FactorPairs, 9973_prime, "9973")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FactorPairs, 9e14, "9e14")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FactorPairs, 9e15, "9e15")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FactorPairs, 8e15, "8e15")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FactorPairs, 2_to_53, "9007199254740992")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FactorPairs, prime_below_2_to_53, "9007199254740881")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FactorPairs, two_primes_near_2_to_26_5, "9007195909437503")
    ->Unit(benchmark::kMicrosecond);

// The literal loop grows with n itself: at 9e15 it would take the better part of a year.
void BM_LiteralFactorPairs(benchmark::State& state, const char* nText) {
  const double n = leadingNumber(nText);
  for (auto _ : state) benchmark::DoNotOptimize(testing::literalFactorPairs(n, 7));
}
BENCHMARK_CAPTURE(BM_LiteralFactorPairs, 9999, "9999")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LiteralFactorPairs, 1e6, "1e6")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LiteralFactorPairs, 1e8, "1e8")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tallyfern
