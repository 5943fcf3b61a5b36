// A clipboard of 10 MB pasted onto the main window's display, then Add pressed
// a hundred times: the time of each command, and the resident memory after.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <fstream>
#include <string>

#include "ui/windows/main_window.h"

namespace {

double residentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// A number, then megabytes of what a clipboard may hold.
QString tenMegabytes() { return QStringLiteral("12345 ") + QString(10'000'000, QLatin1Char('x')); }

void PasteTenMegabytesOntoTheDisplay(benchmark::State& state) {
  tallyfern::MainWindow window;
  window.show();
  QApplication::clipboard()->setText(tenMegabytes());
  for (auto _ : state) {
    window.commands().clipboard.pasteDisplay();
    QApplication::processEvents();
  }
}
BENCHMARK(PasteTenMegabytesOntoTheDisplay)->Unit(benchmark::kMillisecond)->Iterations(10);

void AddTheDisplayAHundredTimes(benchmark::State& state) {
  tallyfern::MainWindow window;
  window.show();
  QApplication::clipboard()->setText(tenMegabytes());
  window.commands().clipboard.pasteDisplay();
  QApplication::clipboard()->clear();
  QApplication::processEvents();
  for (auto _ : state) {
    window.run("add");
    QApplication::processEvents();
  }
  state.counters["resident_MB"] = residentMegabytes();
}
BENCHMARK(AddTheDisplayAHundredTimes)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
