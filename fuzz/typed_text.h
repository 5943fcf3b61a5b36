#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace tallyfern::fuzzing {

// The text of a box that holds at most `limit` characters: mostly the
// characters of numbers, as the user types them, and at times any byte.
inline std::string boxText(FuzzedDataProvider& input, std::size_t limit) {
  constexpr std::string_view kTyped = "0123456789.-+eE ";
  const auto length = input.ConsumeIntegralInRange<std::size_t>(0, limit);
  std::string text;
  for (std::size_t i = 0; i < length; ++i) {
    text += input.ConsumeBool()
                ? kTyped[input.ConsumeIntegralInRange<std::size_t>(0, kTyped.size() - 1)]
                : static_cast<char>(input.ConsumeIntegral<unsigned char>());
  }
  return text;
}

// Any text at all, as one set through other means than typing: up to 64
// bytes of the input, at times repeated into a long text.
inline std::string anyText(FuzzedDataProvider& input) {
  const std::string piece = input.ConsumeRandomLengthString(64);
  const int copies = input.ConsumeBool() ? 1 : input.ConsumeIntegralInRange(1, 1'000);
  std::string text;
  for (int i = 0; i < copies; ++i) text += piece;
  return text;
}

// A box's text: mostly as typed, within its limit, and at times any text.
inline std::string boxOrAnyText(FuzzedDataProvider& input, std::size_t limit) {
  return input.ConsumeIntegralInRange(0, 7) == 0 ? anyText(input) : boxText(input, limit);
}

}  // namespace tallyfern::fuzzing
