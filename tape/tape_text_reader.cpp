#include "tape/tape_text_reader.h"

namespace tallyfern {
namespace {

constexpr char32_t kByteOrderMarkCharacter = 0xFEFF;
constexpr char32_t kLineSeparator = 0x2028;
constexpr char32_t kParagraphSeparator = 0x2029;

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the UTF-8 sequence that `lead` starts, in valid UTF-8.
std::size_t sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  return 4;
}

// Characters beyond the Basic Multilingual Plane take two UTF-16 units.
std::size_t unitsOf(std::size_t sequence) { return sequence == 4 ? 2 : 1; }

}  // namespace

TapeTextReader::TapeTextReader(TapeLimits limits, From from, std::uint64_t offset)
    : limits_(limits),
      offset_(offset),
      skippingCutCharacter_(from == From::Within),
      droppingCutLine_(from == From::Within),
      atStart_(from == From::Start),
      sequenceStart_(offset) {}

bool TapeTextReader::take(std::string_view bytes) {
  for (const char byte : bytes) {
    if (fault_) return false;
    takeByte(static_cast<unsigned char>(byte));
  }
  return !fault_;
}

void TapeTextReader::takeByte(unsigned char byte) {
  const std::uint64_t at = offset_++;
  if (bytesToCome_ > 0) {
    if (byte < lowest_ || byte > highest_) {
      fault_ = NotText{NotText::Reason::NotUtf8, sequenceStart_};
      return;
    }
    character_ = (character_ << 6) | (byte & 0x3F);
    sequence_ += static_cast<char>(byte);
    lowest_ = 0x80;
    highest_ = 0xBF;
    if (--bytesToCome_ == 0) takeCharacter(character_);
    return;
  }
  // Bytes read from within the text may start inside a character.
  if (skippingCutCharacter_ && isContinuation(byte) && at < sequenceStart_ + 3) return;
  skippingCutCharacter_ = false;
  sequenceStart_ = at;
  sequence_.assign(1, static_cast<char>(byte));
  if (byte == 0) {
    fault_ = NotText{NotText::Reason::ZeroByte, at};
  } else if (byte < 0x80) {
    takeCharacter(byte);
  } else if (byte >= 0xC2 && byte <= 0xDF) {
    character_ = byte & 0x1F;
    bytesToCome_ = 1;
  } else if (byte >= 0xE0 && byte <= 0xEF) {
    character_ = byte & 0x0F;
    bytesToCome_ = 2;
    if (byte == 0xE0) lowest_ = 0xA0;   // no overlong form
    if (byte == 0xED) highest_ = 0x9F;  // no surrogate
  } else if (byte >= 0xF0 && byte <= 0xF4) {
    character_ = byte & 0x07;
    bytesToCome_ = 3;
    if (byte == 0xF0) lowest_ = 0x90;   // no overlong form
    if (byte == 0xF4) highest_ = 0x8F;  // nothing beyond U+10FFFF
  } else {
    fault_ = NotText{NotText::Reason::NotUtf8, at};
  }
}

void TapeTextReader::takeCharacter(char32_t character) {
  const bool first = atStart_;
  atStart_ = false;
  if (first && character == kByteOrderMarkCharacter) return;
  const bool lineFeedOfCrLf = afterCarriageReturn_ && character == U'\n';
  afterCarriageReturn_ = character == U'\r';
  if (lineFeedOfCrLf) return;
  if (character == U'\n' || character == U'\r' || character == kLineSeparator ||
      character == kParagraphSeparator) {
    endLine();
    return;
  }
  line_.bytes += sequence_;
  line_.units += character >= 0x10000 ? 2 : 1;
  lineHasText_ = true;
  // A line of any length is read in bounded memory, cut to its end as it grows.
  if (line_.units > 2 * limits_.longestLine + 64) {
    keepEndOfLine(line_, limits_.longestLine);
    lineCut_ = true;
  }
}

void TapeTextReader::keepEndOfLine(Line& line, std::size_t units) {
  std::size_t cut = 0;
  while (line.units > units && cut < line.bytes.size()) {
    const std::size_t length = sequenceLength(static_cast<unsigned char>(line.bytes[cut]));
    line.units -= unitsOf(length);
    cut += length;
  }
  line.bytes.erase(0, cut);
}

void TapeTextReader::endLine() {
  if (line_.units > limits_.longestLine) {
    keepEndOfLine(line_, limits_.longestLine);
    lineCut_ = true;
  }
  if (droppingCutLine_) {
    droppingCutLine_ = false;
    read_.startLeftOut = true;
  } else {
    line_.cut = lineCut_;
    if (lineCut_) ++read_.linesCut;
    units_ += line_.units + 1;
    lines_.push_back(std::move(line_));
    holdLimits();
  }
  line_ = Line{};
  lineCut_ = false;
  lineHasText_ = false;
}

// Drops the oldest lines, as the tape does; a line that alone exceeds the
// tape's size keeps its end.
void TapeTextReader::holdLimits() {
  while (!lines_.empty() &&
         (units_ > limits_.mostCharacters || lines_.size() > limits_.mostLines)) {
    read_.startLeftOut = true;
    Line& oldest = lines_.front();
    if (lines_.size() == 1 && limits_.mostCharacters > 0 && limits_.mostLines > 0) {
      keepEndOfLine(oldest, limits_.mostCharacters - 1);
      units_ = oldest.units + 1;
      break;
    }
    units_ -= oldest.units + 1;
    if (oldest.cut) --read_.linesCut;
    lines_.pop_front();
  }
}

std::variant<ReadTape, NotText> TapeTextReader::finish(bool endIsCut) {
  if (fault_) return *fault_;
  if (bytesToCome_ > 0 && !endIsCut) return NotText{NotText::Reason::NotUtf8, sequenceStart_};
  if (lineHasText_) {
    // Text read from within a line that never ended: the end of that line.
    if (droppingCutLine_) read_.startLeftOut = true;
    droppingCutLine_ = false;
    endLine();  // a last line without its break gets one
  }
  ReadTape read = read_;
  read.lines = lines_.size();
  std::size_t bytes = 0;
  for (const Line& line : lines_) bytes += line.bytes.size() + 2;
  read.text.reserve(bytes);
  for (const Line& line : lines_) {
    read.text += line.bytes;
    read.text += "\r\n";
  }
  return read;
}

}  // namespace tallyfern
