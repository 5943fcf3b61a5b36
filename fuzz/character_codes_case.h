#pragma once

#include <memory>

#include "fuzzed_window.h"

namespace tallyfern::fuzzing {

// Typing, deleting and pasting in the character codes window's two boxes,
// each edit converted as the window converts it.
std::unique_ptr<FuzzedWindow> openCharacterCodesWindow();

}  // namespace tallyfern::fuzzing
