#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tallyfern {

// What the tape holds at most, counted as the tape counts: in UTF-16 units,
// each line break one unit.
struct TapeLimits {
  std::size_t longestLine = 0;     // without its break; a longer line keeps its end
  std::size_t mostCharacters = 0;  // breaks included; beyond it the oldest lines go
  std::size_t mostLines = 0;       // beyond it the oldest lines go
};

// A text read for the tape, within its limits.
struct ReadTape {
  std::string text;           // UTF-8, each line ended by CR LF, as the tape's text is
  std::size_t lines = 0;      // each ended by a break, the last one too
  bool startLeftOut = false;  // the text held more than the tape does: its oldest part is left out
  std::size_t linesCut = 0;   // lines longer than the longest, each cut down to its end
  bool operator==(const ReadTape&) const = default;
};

// Why bytes are not a text the tape takes.
struct NotText {
  enum class Reason { ZeroByte, NotUtf8 };
  Reason reason = Reason::NotUtf8;
  std::uint64_t offset = 0;  // of the first byte at fault, counted from the file's start
  bool operator==(const NotText&) const = default;
};

// Reads a file's bytes, given in pieces of any size, as the tape's text:
// UTF-8 (a leading byte-order mark dropped), lines ended by LF, CR LF, CR or
// the Unicode line and paragraph separators. Bytes that are not UTF-8, or
// a zero byte, make it no text. What it keeps never exceeds the limits, so
// a text of any length is read in bounded memory: the tape's rules apply as
// the text goes, the oldest lines dropped and long lines cut to their end.
class TapeTextReader {
 public:
  // Where the bytes given start: the file's start, or somewhere within its
  // text, at `offset`; there the first line is taken as cut and left out.
  enum class From { Start, Within };

  explicit TapeTextReader(TapeLimits limits, From from = From::Start, std::uint64_t offset = 0);

  // Takes the next bytes; false once the bytes are found not to be text,
  // after which any further bytes are ignored.
  bool take(std::string_view bytes);

  // The text after the last bytes, or why it is none. `endIsCut` when the
  // bytes stop before the text does: a character cut at the end is no fault.
  std::variant<ReadTape, NotText> finish(bool endIsCut = false);

 private:
  struct Line {
    std::string bytes;
    std::size_t units = 0;
    bool cut = false;
  };

  void takeByte(unsigned char byte);
  void takeCharacter(char32_t character);
  void endLine();
  void keepEndOfLine(Line& line, std::size_t units);
  void holdLimits();

  TapeLimits limits_;
  std::uint64_t offset_;
  std::optional<NotText> fault_;
  bool skippingCutCharacter_;  // continuation bytes of a character cut at the start
  bool droppingCutLine_;
  bool atStart_;  // where a byte-order mark may stand
  bool afterCarriageReturn_ = false;

  // The UTF-8 sequence being read.
  char32_t character_ = 0;
  int bytesToCome_ = 0;
  unsigned char lowest_ = 0x80;   // the range of the next continuation byte, which
  unsigned char highest_ = 0xBF;  // rules out overlong forms, surrogates and > U+10FFFF
  std::uint64_t sequenceStart_ = 0;
  std::string sequence_;  // its bytes so far

  std::deque<Line> lines_;
  std::size_t units_ = 0;  // of lines_, a unit for each break included
  Line line_;              // the line being read
  bool lineCut_ = false;
  bool lineHasText_ = false;
  ReadTape read_;
};

}  // namespace tallyfern
