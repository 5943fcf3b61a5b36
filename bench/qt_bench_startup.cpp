// What start-up costs: building the main window and showing it.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "ui/windows/main_window.h"

namespace {

void BuildAndShowTheMainWindow(benchmark::State& state) {
  for (auto _ : state) {
    tallyfern::MainWindow window;
    window.show();
    QApplication::processEvents();
  }
}
BENCHMARK(BuildAndShowTheMainWindow)->Unit(benchmark::kMillisecond);

}  // namespace
