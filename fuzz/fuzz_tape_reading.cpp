// Reading any bytes as the tape's text: it never crashes; in whatever pieces
// the bytes come the outcome is the same; what it keeps is UTF-8 within the
// tape's bounds; a text read and saved reads back as it was; and a saved
// tape's text (UTF-8, lines ended by LF, the last one too) comes out as it
// went in.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "require.h"
#include "tape/tape_file.h"
#include "tape/tape_text_reader.h"

namespace {

using tallyfern::NotText;
using tallyfern::ReadTape;
using tallyfern::TapeLimits;
using tallyfern::TapeTextReader;
using tallyfern::fuzzing::require;
using Outcome = std::variant<ReadTape, NotText>;

Outcome readInPieces(std::string_view bytes, std::size_t piece, TapeLimits limits,
                     TapeTextReader::From from) {
  TapeTextReader reader(limits, from);
  for (std::size_t at = 0; at < bytes.size(); at += piece) reader.take(bytes.substr(at, piece));
  return reader.finish();
}

// The UTF-16 units of each of a line's characters, or none if it is not
// UTF-8: worked out here on its own, by the code points' ranges.
std::optional<std::size_t> utf16Units(std::string_view line) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < line.size();) {
    const auto lead = static_cast<unsigned char>(line[i]);
    if ((lead & 0xC0) == 0x80) return std::nullopt;  // a continuation byte first
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (i + length > line.size()) return std::nullopt;
    std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(line[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      code = (code << 6) | (next & 0x3F);
    }
    const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) || code == 0)
      return std::nullopt;
    units += code >= 0x10000 ? 2 : 1;
    i += length;
  }
  return units;
}

void requireWithinBounds(const ReadTape& read, const TapeLimits& limits) {
  const std::string_view text = read.text;
  require(text.empty() || text.ends_with("\r\n"), "every line ends with its break", "reading");
  std::size_t lines = 0;
  std::size_t units = 0;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find("\r\n", start);
    const std::string_view line = text.substr(start, end - start);
    require(line.find_first_of("\r\n") == std::string_view::npos, "no break within a line",
            "reading");
    const std::optional<std::size_t> lineUnits = utf16Units(line);
    require(lineUnits.has_value(), "the text kept is UTF-8 without zero bytes", "reading");
    require(*lineUnits <= limits.longestLine, "no line beyond the longest", "reading");
    units += *lineUnits + 1;
    ++lines;
    start = end + 2;
  }
  require(lines == read.lines, "the lines counted are the lines kept", "reading");
  require(lines <= limits.mostLines, "no more lines than the tape holds", "reading");
  require(units <= limits.mostCharacters, "no more characters than the tape holds", "reading");
  require(read.linesCut <= lines, "no more lines cut than kept", "reading");
}

// What a tape saved and read back must give back whole.
bool isSavedTapeText(std::string_view bytes) {
  if (!bytes.empty() && !bytes.ends_with('\n')) return false;
  if (bytes.starts_with(tallyfern::kByteOrderMark)) return false;
  return bytes.find('\r') == std::string_view::npos &&
         bytes.find("\xE2\x80\xA8") == std::string_view::npos &&
         bytes.find("\xE2\x80\xA9") == std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  const std::size_t piece = 1 + data[0] % 17;
  const auto from = data[1] % 2 ? TapeTextReader::From::Within : TapeTextReader::From::Start;
  const TapeLimits small{data[2] % 12u, 1 + data[3] % 64u, 1 + data[3] % 7u};
  const TapeLimits roomy{10'000, 300'000, 200'000};
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 4, size - 4);

  for (const bool isRoomy : {false, true}) {
    const TapeLimits& limits = isRoomy ? roomy : small;
    const Outcome whole = readInPieces(bytes, bytes.size() + 1, limits, from);
    require(readInPieces(bytes, piece, limits, from) == whole,
            "the outcome does not depend on the pieces the bytes come in", "reading in pieces");
    if (const auto* notText = std::get_if<NotText>(&whole)) {
      require(notText->offset < bytes.size(), "the byte at fault is one of those given",
              "refusing");
      continue;
    }
    const ReadTape& read = std::get<ReadTape>(whole);
    requireWithinBounds(read, limits);

    const std::string saved = tallyfern::tapeFileText(read.text);
    const Outcome again = readInPieces(saved, piece, limits, TapeTextReader::From::Start);
    require(std::holds_alternative<ReadTape>(again) &&
                std::get<ReadTape>(again).text == read.text &&
                !std::get<ReadTape>(again).startLeftOut && std::get<ReadTape>(again).linesCut == 0,
            "a text read and saved reads back as it was", "reading what was saved");

    if (isRoomy && from == TapeTextReader::From::Start && isSavedTapeText(bytes)) {
      require(saved == bytes, "a saved tape's text comes out as it went in", "saving again");
    }
  }
  return 0;
}
