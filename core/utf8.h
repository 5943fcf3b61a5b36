#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tallyfern::utf8 {

// Characters (code points) in a UTF-8 text.
std::size_t characterCount(std::string_view text);

// The text without its last character.
std::string withoutLastCharacter(std::string_view text);

}  // namespace tallyfern::utf8
