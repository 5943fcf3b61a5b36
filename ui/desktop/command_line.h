#pragma once

#include <optional>

namespace tallyfern {

// Answers the command line on the terminal before any window opens, so that none of it needs a
// display. --help and --version print their text and end the program. An unknown option or a
// missing value is named on standard error, and the exit status to end with, 1, returned.
// Returns nothing when the command line holds no more than the toolkit's own options.
std::optional<int> answerOnTerminal(int argc, char* argv[]);

}  // namespace tallyfern
