// The memory list box over a full list of 32,767 entries: a whole Sort
// command through the main window, view included, and 1,536 divisors
// appended at once.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>
#include <vector>

#include "ui/widgets/entry_list_view.h"
#include "ui/windows/main_window.h"

namespace {

// Both 7919 and 100003 are prime, so the texts stay distinct for counts up to 100003 and come out
// of order: 12 gives 95028, 13 gives 2944. At 32,767 entries the largest product is about 259
// million, which still fits an int.
std::vector<std::string> numbers(int count) {
  std::vector<std::string> texts;
  texts.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) texts.push_back(std::to_string(i * 7919 % 100003));
  return texts;
}

void SortCommandThroughTheWindow(benchmark::State& state) {
  tallyfern::MainWindow window;
  window.show();
  auto& commands = window.commands();
  const auto texts = numbers(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    // The previous pass left the list sorted, so it is refilled in scattered order. Processing
    // events before the clock resumes keeps the refill's own repaint out of the sort's time.
    commands.memoryList.replaceAll(texts);
    QApplication::processEvents();
    state.ResumeTiming();
    commands.statistics.sortAscending();
    QApplication::processEvents();
  }
}
BENCHMARK(SortCommandThroughTheWindow)->Arg(1'000)->Arg(32'767)->Unit(benchmark::kMillisecond);

void AppendDivisorsInOneBatch(benchmark::State& state) {
  tallyfern::EntryList list;
  tallyfern::EntryListView view(list);
  view.resize(177, 56);
  view.show();
  const auto texts = numbers(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    // Emptied untimed, so each pass appends to an empty list rather than to a growing one.
    list.replaceAll({});
    QApplication::processEvents();
    state.ResumeTiming();
    list.appendAll(texts);
    QApplication::processEvents();
  }
}
BENCHMARK(AppendDivisorsInOneBatch)->Arg(1'536)->Unit(benchmark::kMillisecond);

}  // namespace
