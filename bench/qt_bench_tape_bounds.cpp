// The worst writes into a tape at its bounds, shown in a small box as in the
// window: a paste of 9 MB of lines (Arg 1: into a full tape), one line of
// 5 MB or 9 MB of lines set through the accessibility interface, typing at the start of a
// full line, and "=" on a full tape. Each should answer within about 100 ms.
#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QString>

#include "tape/tape.h"
#include "ui/widgets/tape_view.h"

namespace {

using tallyfern::TapeView;

void showSmall(TapeView& tape) {
  tape.resize(194, 227);
  tape.show();
  QApplication::processEvents();
}

QString manyLines(qsizetype characters) {
  return QStringLiteral("123456789 + 987654321\n").repeated(characters / 22);
}

void fill(TapeView& tape) {
  tape.setPlainText(manyLines(TapeView::kMostCharacters));
  tape.moveCursor(QTextCursor::End);
  QApplication::processEvents();
}

void PasteNineMegabytesOfLines(benchmark::State& state) {
  QApplication::clipboard()->setText(manyLines(9'100'000));
  for (auto _ : state) {
    state.PauseTiming();
    TapeView tape;
    showSmall(tape);
    if (state.range(0) != 0) fill(tape);
    state.ResumeTiming();
    tape.paste();
    QApplication::processEvents();
  }
}
BENCHMARK(PasteNineMegabytesOfLines)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// Arg 0: one line of 5 MB; Arg 1: 9 MB of lines.
void SetATextThroughAccessibility(benchmark::State& state) {
  const QString line =
      state.range(0) == 0 ? QString(5'000'000, QLatin1Char('7')) : manyLines(9'100'000);
  for (auto _ : state) {
    state.PauseTiming();
    TapeView tape;
    showSmall(tape);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&tape);
    state.ResumeTiming();
    accessible->setText(QAccessible::Value, line);
    QApplication::processEvents();
  }
}
BENCHMARK(SetATextThroughAccessibility)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void TypeAtTheStartOfAFullLine(benchmark::State& state) {
  TapeView tape;
  showSmall(tape);
  tape.setPlainText(QString(TapeView::kLongestLine, QLatin1Char('7')));
  tape.moveCursor(QTextCursor::Start);
  QApplication::processEvents();
  for (auto _ : state) {
    tape.insertPlainText(QStringLiteral("1"));
    QApplication::processEvents();
  }
}
BENCHMARK(TypeAtTheStartOfAFullLine)->Unit(benchmark::kMillisecond);

// One "=": its operation, the separator line and the result.
void EqualsOnAFullTape(benchmark::State& state) {
  TapeView tape;
  showSmall(tape);
  fill(tape);
  for (auto _ : state) {
    tape.MyPrint("1 + 2");
    tape.MyPrint(tallyfern::kSeparatorLine);
    tape.MyPrint("3");
    QApplication::processEvents();
  }
}
BENCHMARK(EqualsOnAFullTape)->Unit(benchmark::kMillisecond);

}  // namespace
