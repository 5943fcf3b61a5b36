// Random sequences of the commands of a window, through the toolkit-free
// logic, with the window's invariants checked after every command.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>

#include "character_codes_case.h"
#include "factoring_window_case.h"
#include "fuzzed_window.h"
#include "graph_window_case.h"
#include "main_window_case.h"

namespace {

using tallyfern::fuzzing::FuzzedWindow;

// The windows under the fuzzer; the input picks one, then its commands.
using Opener = std::unique_ptr<FuzzedWindow> (*)();
constexpr Opener kWindows[] = {
    tallyfern::fuzzing::openMainWindow, tallyfern::fuzzing::openFactoringWindow,
    tallyfern::fuzzing::openCharacterCodesWindow, tallyfern::fuzzing::openGraphWindow};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const Opener open =
      kWindows[input.ConsumeIntegralInRange<std::size_t>(0, std::size(kWindows) - 1)];
  const std::unique_ptr<FuzzedWindow> window = open();
  while (input.remaining_bytes() > 0) {
    window->run(input.ConsumeIntegralInRange<std::size_t>(0, window->commandCount() - 1), input);
  }
  return 0;
}
