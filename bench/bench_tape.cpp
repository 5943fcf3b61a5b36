// The cost of writing one line to the tape, with the tape already holding
// 1,000 to 100,000 lines: it should not grow with the tape.
#include <benchmark/benchmark.h>

#include "tape/tape_buffer.h"

namespace {

void PrintOneLine(benchmark::State& state) {
  tallyfern::TapeBuffer tape;
  for (int64_t i = 0; i < state.range(0); ++i) tape.MyPrint("123456.789 + 42");
  for (auto _ : state) {
    tape.MyPrint("123456.789 + 42");
    benchmark::DoNotOptimize(tape.caret());
  }
}
BENCHMARK(PrintOneLine)->Arg(1'000)->Arg(10'000)->Arg(100'000);

}  // namespace
