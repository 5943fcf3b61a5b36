#pragma once

#include <string>

namespace tallyfern {

// The system clipboard, as text only. text() is empty when the clipboard
// holds no text.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual std::string text() const = 0;
  virtual void setText(const std::string& text) = 0;
};

}  // namespace tallyfern
