#pragma once

#include <cstdio>
#include <cstdlib>

namespace tallyfern::fuzzing {

// Stops the run, so that libFuzzer keeps the input, when an invariant fails.
inline void require(bool holds, const char* invariant, const char* where) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s (after %s)\n", invariant, where);
  std::abort();
}

}  // namespace tallyfern::fuzzing
