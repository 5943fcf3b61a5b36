// The memory list's sorts: the standard library's sort against the literal
// exchange sort, which makes n(n+1)/2 comparisons.

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "memory/list_statistics.h"
#include "support/calculator_desk.h"
#include "support/literal_algorithms.h"

namespace tallyfern {
namespace {

using Entries = std::vector<std::string>;

// Number texts with duplicates, halves and some "Error" entries.
Entries randomEntries(std::size_t size) {
  std::mt19937 random(static_cast<unsigned>(size));
  std::uniform_int_distribution<int> value(-100'000, 100'000);
  std::uniform_int_distribution<int> kind(0, 9);
  Entries entries;
  entries.reserve(size);
  for (std::size_t i = 0; i < size; ++i) {
    const int k = kind(random);
    if (k == 0) {
      entries.emplace_back("Error");
    } else {
      entries.push_back(std::to_string(value(random)) + (k < 4 ? ".5" : ""));
    }
  }
  return entries;
}

void BM_Sort(benchmark::State& state, Entries (*sort)(const Entries&, SortOrder)) {
  const Entries entries = randomEntries(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(sort(entries, SortOrder::Ascending));
  state.SetComplexityN(state.range(0));
}

void listSizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->RangeMultiplier(8)->Range(64, 32'768)->Arg(ListOfEntries::kCapacity);
  benchmark->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(BM_Sort, std_sort, sortedByValue)
    ->Apply(listSizes)
    ->Complexity(benchmark::oNLogN);
BENCHMARK_CAPTURE(BM_Sort, exchange_sort, testing::literalSortedTexts)
    ->Apply(listSizes)
    ->Complexity(benchmark::oNSquared);

// The whole "Sort /\" command on a full list: reading every entry, sorting
// and rebuilding the list in one batch.
void BM_SortCommandOnAFullList(benchmark::State& state) {
  const Entries entries = randomEntries(ListOfEntries::kCapacity);
  for (auto _ : state) {
    state.PauseTiming();
    testing::CalculatorDesk desk(entries);
    state.ResumeTiming();
    ListStatisticsCommands(desk.list, desk.calc, desk.display, desk.focus).sortAscending();
    benchmark::DoNotOptimize(desk.list.count());
  }
}
BENCHMARK(BM_SortCommandOnAFullList)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tallyfern
