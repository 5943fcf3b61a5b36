#pragma once

#include <cstddef>
#include <string>
#include <variant>

#include "tape/tape_text_reader.h"

namespace tallyfern {

// Why a file gave no text for the tape.
struct TapeFileProblem {
  enum class Kind {
    CannotRead,  // `reason` says why: no permission, a folder, no such file
    NotAFile,    // a device, a pipe or a socket, never read
    NotText,     // `notText` says where
  };
  Kind kind = Kind::CannotRead;
  std::string reason;  // the system's words, for CannotRead
  NotText notText;
};

// How much of a file the tape's text is read from: the tape holds at most
// `mostCharacters` UTF-16 units, and no character or line break takes more
// than three bytes for each of its units, so these last bytes hold them all.
std::size_t bytesReadForTape(const TapeLimits& limits);

// How much of a longer file's start is looked at too, so that a file that is
// not text is refused even when its end looks like text.
inline constexpr std::size_t kBytesLookedAtFirst = 64 * 1024;

// Reads the file at `path` as the tape's text (TapeTextReader), in bounded
// time and memory: only a regular file is read, a device or a pipe never
// (its end may never come, and opening some has effects), and of a file
// longer than bytesReadForTape only its first kBytesLookedAtFirst bytes
// and its last bytesReadForTape bytes are read, the start left out as the
// tape drops its oldest lines.
std::variant<ReadTape, TapeFileProblem> readTapeFile(const std::string& path,
                                                     const TapeLimits& limits);

}  // namespace tallyfern
