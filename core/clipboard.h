#pragma once

#include <cstddef>
#include <string>

#include "core/utf8.h"

namespace tallyfern {

// The system clipboard, as text only. text() is empty when the clipboard
// holds no text.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual std::string text() const = 0;
  virtual void setText(const std::string& text) = 0;

  // The first `characters` characters of text(). A clipboard may hold
  // megabytes; a clipboard that converts its text can convert only these.
  virtual std::string textStart(std::size_t characters) const {
    return std::string(utf8::firstCharacters(text(), characters));
  }
};

}  // namespace tallyfern
