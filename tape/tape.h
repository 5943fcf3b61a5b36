#pragma once

#include <string_view>

namespace tallyfern {

// The line that rules off an operation from its result: five macrons.
inline constexpr std::string_view kSeparatorLine = "\u00AF\u00AF\u00AF\u00AF\u00AF";

// The paper tape: an append-only log of calculations.
class Tape {
 public:
  virtual ~Tape() = default;

  // Appends txt and a line break after whatever text the tape holds (a line
  // the user typed without a final break is continued), then puts the caret
  // just before that final break so the new line scrolls into view.
  virtual void MyPrint(std::string_view txt) = 0;
};

}  // namespace tallyfern
