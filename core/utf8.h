#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tallyfern::utf8 {

// Characters (code points) in a UTF-8 text.
std::size_t characterCount(std::string_view text);

// The start of the text that holds its first `count` characters.
std::string_view firstCharacters(std::string_view text, std::size_t count);

// The text without its last character.
std::string withoutLastCharacter(std::string_view text);

}  // namespace tallyfern::utf8
