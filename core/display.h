#pragma once

#include <string>

namespace tallyfern {

// The calculator's display: the entry being typed, the last result, or
// "Error". Text is UTF-8.
class Display {
 public:
  virtual ~Display() = default;
  virtual std::string text() const = 0;
  virtual void setText(const std::string& text) = 0;
};

}  // namespace tallyfern
