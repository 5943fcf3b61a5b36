#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace tallyfern {

// The tape's text (lines ended by CR LF) split at its line breaks; the empty
// text after the last break is not a line, so a tape that ends in a break has
// as many lines as breaks.
std::vector<std::string> tapeLines(std::string_view tapeText);

// What a saved tape's file holds: the tape's lines exactly as they stand,
// UTF-8 as the tape holds them, each ended by a line feed, as a text file on
// Linux is; the last line gets its break too, if the user left it without one.
// An empty tape gives an empty file. A tape that starts with U+FEFF gets a
// byte-order mark before it, since the file's first U+FEFF is read as one.
std::string tapeFileText(std::string_view tapeText);

// U+FEFF in UTF-8: at a file's start, the byte-order mark.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The name a tape is first offered under when saved on `day`: "Tape 2026-12-14.txt".
std::string proposedTapeFileName(std::chrono::year_month_day day);

}  // namespace tallyfern
