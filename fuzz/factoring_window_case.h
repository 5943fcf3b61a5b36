#pragma once

#include <memory>

#include "fuzzed_window.h"

namespace tallyfern::fuzzing {

// The factoring window's commands on its own list and the main window's
// memory list, with the main window's changes to that list in between.
std::unique_ptr<FuzzedWindow> openFactoringWindow();

}  // namespace tallyfern::fuzzing
