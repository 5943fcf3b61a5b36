#pragma once

#include <memory>

#include "fuzzed_window.h"

namespace tallyfern::fuzzing {

// Every command of the main window, and every way its memory list is used.
std::unique_ptr<FuzzedWindow> openMainWindow();

}  // namespace tallyfern::fuzzing
