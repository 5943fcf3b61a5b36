// The Graph command through the main window: the list read, the graph
// window built, shown, drawn and painted, for a few entries and a full list.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <string>
#include <vector>

#include "ui/windows/main_window.h"

namespace {

// Whole and fractional numbers of both signs.
std::vector<std::string> numbers(int count) {
  std::vector<std::string> texts;
  texts.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    texts.push_back(std::to_string(i * 7919 % 100003 - 50000) + (i % 3 ? ".25" : ""));
  }
  return texts;
}

void closeGraphWindows() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == QLatin1String("frmGraphTemp")) window->close();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void GraphTheMemoryList(benchmark::State& state) {
  tallyfern::MainWindow window;
  window.show();
  window.commands().memoryList.replaceAll(numbers(static_cast<int>(state.range(0))));
  QApplication::processEvents();
  for (auto _ : state) {
    window.drawGraph();
    QApplication::processEvents();
    state.PauseTiming();
    closeGraphWindows();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(GraphTheMemoryList)->Arg(3)->Arg(32'767)->Unit(benchmark::kMillisecond);

}  // namespace
