// The cost of MyPrint on the window's tape box, with the box already holding
// 1,000 to 100,000 lines: it should not grow with the tape.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QString>

#include "ui/tape_view.h"

namespace {

void PrintOneLineToTheTapeBox(benchmark::State& state) {
  tallyfern::TapeView tape;
  QString prefill;
  for (int64_t i = 0; i < state.range(0); ++i) prefill += QStringLiteral("123456.789 + 42\n");
  tape.setPlainText(prefill);
  tape.resize(194, 227);
  tape.show();
  for (auto _ : state) {
    tape.MyPrint("123456.789 + 42");
    QApplication::processEvents();  // let the box lay out and repaint as it would on screen
  }
}
BENCHMARK(PrintOneLineToTheTapeBox)->Arg(1'000)->Arg(10'000)->Arg(100'000);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
