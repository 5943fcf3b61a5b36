// Rebuilding and extending the memory list box in one batch: a full list of
// 32,767 entries after a sort, and 1,536 divisors appended at once.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>
#include <vector>

#include "ui/memory_list_view.h"

namespace {

std::vector<std::string> numbers(int count) {
  std::vector<std::string> texts;
  texts.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) texts.push_back(std::to_string(i * 7919 % 100003));
  return texts;
}

void ReplaceAllEntries(benchmark::State& state) {
  tallyfern::MemoryListView list;
  list.resize(177, 56);
  list.show();
  const auto texts = numbers(static_cast<int>(state.range(0)));
  list.replaceAll(texts);
  for (auto _ : state) {
    list.replaceAll(texts);
    QApplication::processEvents();
  }
}
BENCHMARK(ReplaceAllEntries)->Arg(1'000)->Arg(8'000)->Arg(32'767)->Unit(benchmark::kMillisecond);

void AppendDivisorsInOneBatch(benchmark::State& state) {
  tallyfern::MemoryListView list;
  list.resize(177, 56);
  list.show();
  const auto texts = numbers(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    list.replaceAll({});
    QApplication::processEvents();
    state.ResumeTiming();
    list.appendAll(texts);
    QApplication::processEvents();
  }
}
BENCHMARK(AppendDivisorsInOneBatch)->Arg(1'536)->Unit(benchmark::kMillisecond);

}  // namespace
