#pragma once

#include <memory>

#include "fuzzed_window.h"

namespace tallyfern::fuzzing {

// Graph on memory lists built by random edits: whatever the entries, the
// plan's scale is usable and holds the whole line.
std::unique_ptr<FuzzedWindow> openGraphWindow();

}  // namespace tallyfern::fuzzing
