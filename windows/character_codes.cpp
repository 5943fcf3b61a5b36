#include "windows/character_codes.h"

#include "core/number_text.h"
#include "core/text.h"
#include "core/whole_number.h"
#include "windows/code_page_1252.h"

namespace tallyfern {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kHyphen = 0x2010;
constexpr std::uint8_t kSoftHyphen = 0xAD;

}  // namespace

std::string characterOfCode(std::uint8_t code) {
  return text::utf8Of(codepage1252::characterOf(code));
}

std::string shownCharacterOfCode(std::uint8_t code) {
  if (const auto picture = text::controlPictureOf(code)) return text::utf8Of(*picture);
  if (codepage1252::isUnassigned(code)) return text::utf8Of(kReplacementCharacter);
  if (code == kSoftHyphen) return text::utf8Of(kHyphen);
  return characterOfCode(code);
}

std::uint8_t codeOfCharacter(std::string_view text) {
  const auto c = text::firstCodePoint(text);
  if (!c) return kCodeOfMissingCharacter;
  return codepage1252::codeOf(*c).value_or(kCodeOfMissingCharacter);
}

std::optional<std::string> characterForCodeText(std::string_view codeText) {
  const double value = leadingNumber(codeText);
  // Written as a negation so that NaN is refused too. The limit applies before rounding: 254.6
  // passes and becomes 255, while 255 itself gives none.
  if (!(value < 255.0)) return std::nullopt;
  const auto code = roundToInt32(value);
  if (!code || *code < 0) return std::nullopt;
  // The cast loses nothing, since a value below 255 rounds to 255 at most and negatives are gone.
  // An input of -0.5 rounds to 0 and shows that code's control picture.
  return shownCharacterOfCode(static_cast<std::uint8_t>(*code));
}

std::optional<std::string> codeForCharacterText(std::string_view characterText) {
  if (characterText.empty()) return std::nullopt;
  return numberText(static_cast<double>(codeOfCharacter(characterText)));
}

}  // namespace tallyfern
