// Factors: divisors made from the prime factors against the
// literal loop that tests every candidate up to n.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "core/number_theory/listed_divisors.h"
#include "support/calculator_desk.h"
#include "support/literal_algorithms.h"

namespace tallyfern {
namespace {

using Divisors = std::optional<std::vector<std::int32_t>>;

void BM_Divisors(benchmark::State& state, Divisors (*divisors)(double)) {
  const auto n = static_cast<double>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(divisors(n));
}
BENCHMARK_CAPTURE(BM_Divisors, from_prime_factors, listedDivisors)
    ->Arg(1'000)
    ->Arg(100'000)
    ->Arg(10'000'000)
    ->Arg(1'000'000'000)
    ->Arg(2'095'133'040)  // the most divisors: 1600
    ->Arg(2'147'483'647)  // the largest operand, a prime
    ->Unit(benchmark::kMicrosecond);
// The literal loop grows with n itself: at the largest operand it would
// take over a minute per call.
BENCHMARK_CAPTURE(BM_Divisors, literal, testing::literalDivisors)
    ->Arg(1'000)
    ->Arg(100'000)
    ->Arg(10'000'000)
    ->Arg(100'000'000)
    ->Unit(benchmark::kMicrosecond);

// The whole command: 1600 divisors appended to the memory list in one batch.
void BM_FactorsToMem(benchmark::State& state) {
  for (auto _ : state) {
    testing::CalculatorDesk desk;
    desk.enter(static_cast<double>(state.range(0)));
    DivisorCommands(desk.calc, desk.tape, desk.list, desk.focus).factorsToMemory();
    benchmark::DoNotOptimize(desk.list.count());
  }
}
BENCHMARK(BM_FactorsToMem)->Arg(2'095'133'040)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tallyfern
