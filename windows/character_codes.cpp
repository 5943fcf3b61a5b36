#include "windows/character_codes.h"

#include "core/number_text.h"
#include "core/whole_number.h"
#include "windows/code_page_1252.h"

namespace tallyfern {
namespace {

constexpr char32_t kControlPictures = 0x2400;  // "␀", followed by the pictures of codes 1 to 31
constexpr char32_t kDeletePicture = 0x2421;    // "␡"
constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kHyphen = 0x2010;
constexpr std::uint8_t kSoftHyphen = 0xAD;
constexpr std::uint8_t kDelete = 0x7F;

std::string utf8(char32_t c) {
  std::string text;
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (c >> 18));
    text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
  return text;
}

// The first code point of a UTF-8 text; none when the text is empty or
// does not begin with a well-formed sequence.
std::optional<char32_t> firstCodePoint(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return lead;
  std::size_t length = 0;
  char32_t smallest = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    smallest = 0x10000;
  } else {
    return std::nullopt;
  }
  char32_t c = lead & (0xFFu >> (length + 1));
  if (text.size() < length) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (next & 0x3F);
  }
  const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
  if (c < smallest || surrogate || c > 0x10FFFF) return std::nullopt;
  return c;
}

}  // namespace

std::string characterOfCode(std::uint8_t code) { return utf8(codepage1252::characterOf(code)); }

std::string shownCharacterOfCode(std::uint8_t code) {
  if (code < 0x20) return utf8(kControlPictures + code);
  if (code == kDelete) return utf8(kDeletePicture);
  if (codepage1252::isUnassigned(code)) return utf8(kReplacementCharacter);
  if (code == kSoftHyphen) return utf8(kHyphen);
  return characterOfCode(code);
}

std::uint8_t codeOfCharacter(std::string_view text) {
  const auto c = firstCodePoint(text);
  if (!c) return kCodeOfMissingCharacter;
  return codepage1252::codeOf(*c).value_or(kCodeOfMissingCharacter);
}

std::optional<std::string> characterForCodeText(std::string_view codeText) {
  const double value = leadingNumber(codeText);
  if (!(value < 255.0)) return std::nullopt;
  const auto code = roundToInt32(value);
  if (!code || *code < 0) return std::nullopt;
  return shownCharacterOfCode(static_cast<std::uint8_t>(*code));
}

std::optional<std::string> codeForCharacterText(std::string_view characterText) {
  if (characterText.empty()) return std::nullopt;
  return numberText(static_cast<double>(codeOfCharacter(characterText)));
}

}  // namespace tallyfern
