#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>

namespace tallyfern::fuzzing {

// One window under the command-sequence fuzzer: its toolkit-free commands on
// in-memory parts, and the invariants that must hold after each command.
// Each window of the program adds its own case beside the main window's.
class FuzzedWindow {
 public:
  virtual ~FuzzedWindow() = default;

  virtual std::size_t commandCount() const = 0;

  // Runs one command, taking whatever it needs (a key, a text, an entry)
  // from the input, then checks the invariants; a broken one aborts.
  virtual void run(std::size_t command, FuzzedDataProvider& input) = 0;
};

}  // namespace tallyfern::fuzzing
