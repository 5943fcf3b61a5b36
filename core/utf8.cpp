/*
 * Counts and cuts UTF-8 text by its code points, which it finds by passing over continuation
 * bytes; malformed sequences are not checked for.
 */
#include "core/utf8.h"

#include <algorithm>

namespace tallyfern::utf8 {
namespace {

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::size_t characterCount(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return !isContinuationByte(c); }));
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  for (std::size_t started = 0; end < text.size(); ++end) {
    // The byte that would begin one character too many ends the loop, so the last character kept
    // has its continuation bytes.
    if (!isContinuationByte(text[end]) && started++ == count) break;
  }
  return text.substr(0, end);
}

std::string withoutLastCharacter(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && isContinuationByte(text[end - 1])) --end;
  if (end > 0) --end;
  return std::string(text.substr(0, end));
}

}  // namespace tallyfern::utf8
