// The window's tape box after the user pasted one line of 2 MB into it: the
// paste itself, the first "=" after it (whose first line continues the pasted
// one) and the later ones, which should cost what three short lines cost
// whatever else the tape holds. Arg 0 is the same without the paste.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QString>

#include "tape/tape.h"
#include "ui/widgets/tape_view.h"

namespace {

void pasteTwoMegabytes(tallyfern::TapeView& tape) {
  QApplication::clipboard()->setText(QString(2'000'000, QLatin1Char('7')));
  tape.moveCursor(QTextCursor::End);
  tape.paste();
  QApplication::processEvents();
}

void showSmall(tallyfern::TapeView& tape) {
  tape.resize(194, 227);
  tape.show();
  QApplication::processEvents();
}

// One "=": its operation, the separator line and the result.
void printEquals(tallyfern::TapeView& tape) {
  tape.MyPrint("1 + 2");
  tape.MyPrint(tallyfern::kSeparatorLine);
  tape.MyPrint("3");
  QApplication::processEvents();
}

void PasteATwoMegabyteLine(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    tallyfern::TapeView tape;
    showSmall(tape);
    tape.MyPrint("1 + 2");
    state.ResumeTiming();
    pasteTwoMegabytes(tape);
  }
}
BENCHMARK(PasteATwoMegabyteLine)->Unit(benchmark::kMillisecond)->Iterations(3);

void FirstEqualsAfterATwoMegabyteLine(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    tallyfern::TapeView tape;
    showSmall(tape);
    if (state.range(0) != 0) pasteTwoMegabytes(tape);
    state.ResumeTiming();
    printEquals(tape);
  }
}
BENCHMARK(FirstEqualsAfterATwoMegabyteLine)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void LaterEqualsAfterATwoMegabyteLine(benchmark::State& state) {
  tallyfern::TapeView tape;
  showSmall(tape);
  if (state.range(0) != 0) pasteTwoMegabytes(tape);
  printEquals(tape);
  for (auto _ : state) printEquals(tape);
}
BENCHMARK(LaterEqualsAfterATwoMegabyteLine)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Factors to Tape of 2095133040: one line for each of its 1,536 divisors.
void FactorsToTapeAfterATwoMegabyteLine(benchmark::State& state) {
  tallyfern::TapeView tape;
  showSmall(tape);
  pasteTwoMegabytes(tape);
  printEquals(tape);
  for (auto _ : state) {
    for (int line = 0; line < 1'536; ++line) tape.MyPrint("1047566520");
    QApplication::processEvents();
  }
}
BENCHMARK(FactorsToTapeAfterATwoMegabyteLine)->Unit(benchmark::kMillisecond);

}  // namespace
