#pragma once

#include <cstddef>
#include <string>

#include "core/text.h"

namespace tallyfern {

// The system clipboard, as text only. text() is empty when the clipboard
// holds no text.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual std::string text() const = 0;
  virtual void setText(const std::string& text) = 0;

  // Whether the clipboard holds this text, as just after setting it: setting
  // fails while another program keeps hold of the clipboard.
  virtual bool holds(const std::string& text) const { return this->text() == text; }

  // The first `codePoints` code points of text(). A clipboard may hold
  // megabytes; a clipboard that converts its text can convert only these.
  virtual std::string textStart(std::size_t codePoints) const {
    return std::string(text::firstCodePoints(text(), codePoints));
  }
};

}  // namespace tallyfern
