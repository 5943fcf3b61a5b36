// The cost of MyPrint on the window's tape box, with the box already holding
// 1,000 to 100,000 lines: it should not grow with the tape.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QString>

#include "ui/widgets/tape_view.h"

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

// One command writing many lines, as Factors to Tape does for the operand
// with the most divisors: the box repaints once, after the command.
void PrintTheLinesOfOneCommand(benchmark::State& state) {
  tallyfern::TapeView tape;
  tape.resize(194, 227);
  tape.show();
  for (auto _ : state) {
    for (int64_t line = 0; line < state.range(0); ++line) tape.MyPrint("1047566520");
    QApplication::processEvents();
  }
}
BENCHMARK(PrintTheLinesOfOneCommand)->Arg(1'600)->Unit(benchmark::kMillisecond);

}  // namespace
