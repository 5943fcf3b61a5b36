// Sums and differences kept exact to 15 digits: one "=" with "+" or "-" on
// operands over the whole double range, against the plain double sum, and
// Total and Average over a full memory list.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/exact_sum.h"
#include "core/number_text.h"
#include "memory/list_of_entries.h"
#include "support/calculator_desk.h"

namespace tallyfern {
namespace {

// 15-digit values with exponents from the smallest subnormal to the largest
// double, half of them close enough to their partner to cancel digits.
std::vector<std::pair<double, double>> operandPairs() {
  std::mt19937_64 random(308);
  std::uniform_real_distribution<double> exponent(-320, 307);
  std::uniform_real_distribution<double> digits(-9.99, 9.99);
  std::vector<std::pair<double, double>> pairs;
  for (int i = 0; i < 1024; ++i) {
    const double a = leadingNumber(numberText(digits(random) * std::pow(10.0, exponent(random))));
    const double b =
        i % 2 == 0 ? leadingNumber(numberText(a * (1 + digits(random) * 1e-9)))
                   : leadingNumber(numberText(digits(random) * std::pow(10.0, exponent(random))));
    pairs.emplace_back(a, b);
  }
  return pairs;
}

void BM_ExactSumOfTwo(benchmark::State& state) {
  const auto pairs = operandPairs();
  std::size_t i = 0;
  for (auto _ : state) {
    const auto& [a, b] = pairs[i++ % pairs.size()];
    ExactSum sum;
    sum.add(a);
    sum.subtract(b);
    benchmark::DoNotOptimize(sum.rounded());
  }
}
BENCHMARK(BM_ExactSumOfTwo);

// The double sum of the operands as their texts read, as "+" once was.
void BM_DoubleSumOfTwo(benchmark::State& state) {
  const auto pairs = operandPairs();
  std::size_t i = 0;
  for (auto _ : state) {
    const auto& [a, b] = pairs[i++ % pairs.size()];
    benchmark::DoNotOptimize(leadingNumber(numberText(a)) - leadingNumber(numberText(b)));
  }
}
BENCHMARK(BM_DoubleSumOfTwo);

// One "=" of the keypad's engine, tape lines included, alternating "+" and "-".
void BM_EqualsWithPlusOrMinus(benchmark::State& state) {
  const auto pairs = operandPairs();
  testing::CalculatorDesk desk;
  std::size_t i = 0;
  for (auto _ : state) {
    const auto& [a, b] = pairs[i % pairs.size()];
    desk.enter(a);
    desk.press(i++ % 2 == 0 ? "plus" : "minus");
    desk.enter(b);
    desk.press("equals");
  }
}
BENCHMARK(BM_EqualsWithPlusOrMinus);

// A full list of amounts, or of values over the whole range.
std::vector<std::string> fullList(bool wholeRange) {
  std::mt19937_64 random(32767);
  std::uniform_int_distribution<std::int64_t> cents(-10'000'000, 10'000'000);
  std::uniform_real_distribution<double> exponent(-300, 300);
  std::vector<std::string> entries;
  for (int i = 0; i < ListOfEntries::kCapacity; ++i) {
    entries.push_back(wholeRange ? numberText(std::pow(10.0, exponent(random)))
                                 : numberText(static_cast<double>(cents(random)) / 100));
  }
  return entries;
}

void BM_StatisticOfAFullList(benchmark::State& state, const char* command, bool wholeRange) {
  testing::CalculatorDesk desk(fullList(wholeRange));
  for (auto _ : state) desk.press(command);
  state.SetItemsProcessed(state.iterations() * ListOfEntries::kCapacity);
}
BENCHMARK_CAPTURE(BM_StatisticOfAFullList, total_of_amounts, "total", false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StatisticOfAFullList, average_of_amounts, "average", false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StatisticOfAFullList, total_over_the_range, "total", true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StatisticOfAFullList, average_over_the_range, "average", true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tallyfern
