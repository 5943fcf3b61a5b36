#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tallyfern {

// The character codes window turns a typed code into its character and a
// typed character into its code, in code page 1252 (see code_page_1252.h).
// Texts are UTF-8. A result of none means: the label keeps its caption.

// The character of the code that the code box's text rounds to (halves to
// even), as shownCharacterOfCode writes it; none for values of 255 and up
// and for those that round below 0.
std::optional<std::string> characterForCodeText(std::string_view codeText);

// The number text of the code of the character box's first character;
// none when the box is empty.
std::optional<std::string> codeForCharacterText(std::string_view characterText);

// The character of a code.
std::string characterOfCode(std::uint8_t code);

// How the window shows the character of a code: always one visible
// character. The control characters 0 to 31 and 127 show as their Unicode
// control pictures ("␀" to "␟", "␡"), the five unassigned codes as the
// replacement character "�", and the soft hyphen (173), which draws nothing
// within a line, as the hyphen it prints as at a line's end. Space (32) and
// the no-break space (160) are blanks and show as such.
std::string shownCharacterOfCode(std::uint8_t code);

// The code of a text's first code point. A character the page
// lacks ("あ", an emoji), like a malformed text, gets 63, the "?" a
// conversion to the page puts in its place.
std::uint8_t codeOfCharacter(std::string_view text);

inline constexpr std::uint8_t kCodeOfMissingCharacter = 63;

}  // namespace tallyfern
